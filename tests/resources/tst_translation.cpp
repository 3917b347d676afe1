/*
 * Checks the two-language text tables from DRV_translation.h, where index true gives the English
 * text and false the Chinese one. One test walks TransAllTables and applies general rules to each
 * entry, and another compares selected texts character by character through a data table. The last
 * looks at TransP10Mode, whose halves are string lists and so are tested apart. The tests share no
 * state and can run in any order.
 */
#include "DRV_translation.h"

#include <QSet>
#include <QtTest>

class TestTranslation : public QObject
{
    Q_OBJECT

private slots:
    void everyTableHasBothTexts();
    void exactTexts_data();
    void exactTexts();
    void addressModeList();
};

void TestTranslation::everyTableHasBothTexts()
{
    // 239 tables in all: the two-text ones listed here and the address-mode list.
    QCOMPARE(TransAllTablesCount + 1, 239);
    // Names are held by content, so two entries with equal names are caught even when their
    // pointers differ. A failed check leaves the function at once, so only the first bad table is
    // reported.
    QSet<QByteArray> names;
    for (int i = 0; i < TransAllTablesCount; ++i) {
        const TransTableEntry &e = TransAllTables[i];
        QVERIFY2(!names.contains(e.name), e.name);
        names.insert(e.name);
        QVERIFY2(!(*e.table)[true].isEmpty(), e.name);
        QVERIFY2(!(*e.table)[false].isEmpty(), e.name);
        // The English half is plain ASCII (the one exception carries the degree-Celsius sign);
        // the Chinese half uses Chinese characters.
        const QString en = (*e.table)[true], cn = (*e.table)[false];
        for (const QChar c : en)
            QVERIFY2(c.unicode() < 0x80 || c == QChar(0x2103), e.name);
        // One character from U+4E00 to U+9FFF is enough, since Chinese texts may also hold Latin
        // words: "LED 过温保护点(℃): " passes because of 过. Full-width punctuation such as U+FF0C lies
        // outside this range and does not count.
        bool hasHan = false;
        for (const QChar c : cn)
            hasHan |= (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF);
        QVERIFY2(hasHan, e.name);
    }
}

void TestTranslation::exactTexts_data()
{
    // Columns must exist before the first row, and their names must match the QFETCH names in
    // exactTexts().
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
    QTest::addColumn<QString>("expectedEnglish");
    QTest::addColumn<QString>("expectedChinese");
    // Takes the actual texts from the table and the expected ones from UTF-8 literals, in the
    // column order set above. Many tags name the peculiarity that the row pins, such as a trailing
    // blank or a kept misspelling, so tidying such a text in the table makes its row fail.
    auto row = [](const char *tag, const TransTable &t, const char *en, const char *cn) {
        QTest::newRow(tag) << t[true] << t[false] << QString::fromUtf8(en) << QString::fromUtf8(cn);
    };
    row("title", TransTitle, "SIVEN/KAMRO Series Programming Tool", "SIVEN/KAMRO 系列配置工具");
    row("prefix with trailing blank", TransFindDALI, "Find DALI driver ", "发现DALI电源 ");
    row("rdm prefix", TransFindRDM, "Find RDM driver ", "发现RDM电源 ");
    row("prefix ending in colon", TransDriverConnected, "Detected DALI driver:", "侦测到DALI电源:");
    row("rdm connected", TransRDMDriverConnected, "Detected RDM driver:", "侦测到RDM电源:");
    row("typo kept", TransConnectMultipleAddr, "Try to read in multiple addresses mode", "尝试z在多地址模式下读取");
    row("full-width punctuation", TransDetectDALIUpdate,
        "Driver is in DALI update mode. Please choose the model type carefully.",
        "电源处于DALI更新模式，请仔细选择电源类型。");
    row("rdm update names rdm", TransDetectRDMUpdate,
        "Driver is in RDM update mode. Please choose the model type carefully.",
        "电源处于RDM更新模式，请仔细选择电源类型。");
    row("celsius sign", TransP1LEDOTP, "LED OTP point(℃): ", "LED 过温保护点(℃): ");
    row("blank before colon", TransCH03OutputCurrent, "CH03 Output current : ", "CH03 输出电流: ");
    row("voltage per channel", TransCH04OutputVoltage, "CH04 Output voltage: ", "CH04 输出电压: ");
    row("final full stop only in english", TransReadSuccessfully, "Read successfully.", "读取成功");
    row("no full stop", TransWriteSuccessfully, "Write successfully", "写入成功");
    row("blank before dots", TransReadingOTP, "Reading OTP parameters ...", "读取过温保护参数...");
    row("trailing blank both", TransWritingStandbyDelay, "Writing standby delay time... ", "写入待机延迟时间... ");
    row("comma without blank", TransStatus117, "Could not find firmware file,please correct the file addr",
        "无法找到固件，请确认地址是否正确");
    row("spelling kept", TransP5Strobe, "Specail setting for stobe function", "频闪特殊功能设定");
    row("ac input current", TransP11ACCurrent, "AC input Current: ", "AC输入电流: ");
    row("chinese trailing blank only", TransChangeCLOState, "Setting CLO state...", "设定CLO状态... ");
    row("tip", TransTip, "Tip", "提示");
    row("disconnect", TransDisconnect, "Disconnect", "断开连接");
    row("tool disconnected", TransToolDisconnect, "Tool disconnected", "编程工具断开连接");
    row("product index", TransReadingProductIndex, "Reading product index...", "读取电源product index...");
    row("four dots", TransReadDMXAddr, "Reading DMX512 address...", "读取DMX512地址....");
    row("server", TransUpdateConnectFailed, "Can not communicate with the server. Please check the network.",
        "无法连接服务器，请检查网络连接");
    row("output, not input, in chinese", TransReadOutputPara, "Reading output parameters...", "读取输出参数...");
    row("counter field", TransCLOTimeInvalid, "Invalid current time: enter hours from 0 to 1193046.4711",
        "当前时间无效：请输入0到1193046.4711之间的小时数");
    row("refused write", TransNoValueToWrite, "No value to write", "没有可写入的值");
}

void TestTranslation::exactTexts()
{
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    QFETCH(QString, expectedEnglish);
    QFETCH(QString, expectedChinese);
    QCOMPARE(english, expectedEnglish);
    QCOMPARE(chinese, expectedChinese);
}

void TestTranslation::addressModeList()
{
    const QStringList en = TransP10Mode[true];
    const QStringList cn = TransP10Mode[false];
    // The sizes are checked first because a mismatch returns here, before en[i] or cn[i] could
    // read past the end of a shorter list.
    QCOMPARE(en.size(), 6);
    QCOMPARE(cn.size(), 6);
    for (int i = 0; i < 6; ++i) {
        // Index 0 holds mode 1, so index 2 must begin with "Mode 3: ". The English prefix includes
        // a blank after the colon; the Chinese one is checked without it.
        QVERIFY(en[i].startsWith(QStringLiteral("Mode %1: ").arg(i + 1)));
        QVERIFY(cn[i].startsWith(QString::fromUtf8("模式%1:").arg(i + 1)));
    }
    QCOMPARE(en[2], QStringLiteral("Mode 3: Single RDM device, Multiple consecutive DMX512 addresses (8bits)"));
    QCOMPARE(en[5], QStringLiteral("Mode 6: Multiple RDM devices, Multiple independent DMX512 addresses(10bits)"));
    QCOMPARE(cn[0], QString::fromUtf8("模式1:单RDM设备，一路DMX512地址(8bits)"));
    QCOMPARE(cn[5], QString::fromUtf8("模式6:多RDM设备，多路独立DMX51地址(10bits)"));
}

// No application object is created; plain string checks need neither an event loop nor widgets.
QTEST_APPLESS_MAIN(TestTranslation)
#include "tst_translation.moc"
