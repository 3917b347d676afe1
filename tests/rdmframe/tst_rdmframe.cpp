// Source encoding: UTF-8.
// The RDM page controllers' read-all chain with its driver report and record, and the
// configuration file of the toolbar, through the main window on the simulated tool and RDM device.
#include <QtTest>

#include "RdmBench.h"
#include "configfile/DRV_configfile.h"
#include "overview/DRV_drivesummary.h"
#include "overview/DRV_rdmreport.h"

#include <QAction>
#include <QListWidget>
#include "DRV_progresswin.h"
#include <QRadioButton>
#include <QSpinBox>

namespace {

QByteArray bytes(std::initializer_list<int> list)
{
    QByteArray b;
    for (int v : list)
        b.append(char(v));
    return b;
}

// The class-21 parameters sent, in order.
QList<int> rdmParams(const SimTool &tool)
{
    QList<int> out;
    for (const QByteArray &f : tool.frames()) {
        if (f.size() >= 7 && quint8(f.at(0)) == 0xFA && quint8(f.at(2)) == 0x15)
            out << quint8(f.at(3));
    }
    return out;
}

QList<QByteArray> framesOf(const SimTool &tool, int param)
{
    QList<QByteArray> out;
    for (const QByteArray &f : tool.frames()) {
        if (f.size() >= 7 && quint8(f.at(0)) == 0xFA && quint8(f.at(2)) == 0x15 && quint8(f.at(3)) == param)
            out << f;
    }
    return out;
}

constexpr quint64 kDriverID = (Q_UINT64_C(0x7FF6) << 32) | 1;

// Readings of a driver with up to four channels: CH n 230.5 V and 1.5 A plus n mA; status bytes
// 0x01 from CH01 and 0x10 from CH02.
void fillReadings(SimRdmDevice &d)
{
    d.setValue(38, bytes({0, 0, 0, 1}));
    d.setValue(46, bytes({0x00, 0xE6, 0x01, 0x2C}));
    d.setValue(48, bytes({0, 0, 0, 0}));
    d.setValue(49, bytes({0, 0, 0x30, 0x39})); // 12345
    for (int ch = 0; ch < 4; ++ch) {
        const int mA = 1500 + ch;
        d.setValue(69, bytes({0x09, 0x01, mA >> 8, mA & 0xFF}), ch); // 2305
        d.setByte(70, ch == 0 ? 0x01 : ch == 1 ? 0x10 : 0x00, ch);
    }
}

} // namespace

class TestRdmFrame : public QObject
{
    Q_OBJECT

    // Connects the family with the driver answering the given product index and firmware word.
    RDMPageController *connect(RdmBench &bench, const QString &family, int productIndex, quint16 firmware)
    {
        bench.device.setFirmwareVersion(firmware);
        fillReadings(bench.device);
        if (!bench.start() || !bench.connectRDM(family, productIndex) || !bench.settled())
            return nullptr;
        bench.tool->clearFrames();
        bench.boxes->texts.clear();
        bench.boxes->titles.clear();
        return bench.controller();
    }

    // Presses Read all and waits for the chain's end and its busy dialog to close.
    bool readAll(RDMPageController *c, int timeoutMs = 60000)
    {
        QTimer::singleShot(0, c, [c] { c->ui->P1ButtonReadAllData->click(); });
        QTest::qWait(30);
        return QTest::qWaitFor([c] { return !c->isChainRunning() && !c->ReadProgress; }, timeoutMs);
    }

private slots:
    void initTestCase() { Timing::setScale(0.1); }
    void cleanup() { ConfigDialogs::setChooser({}); }

    // ------------------------------------------------------------------ report text

    void reportText_data()
    {
        QTest::addColumn<int>("firmware");
        QTest::addColumn<int>("apparent");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("contains");
        QTest::newRow("S03E05") << 0x0305 << 0 << true << "Firmware version: S03E05\n";
        QTest::newRow("S10E05") << 0x0A05 << 0 << true << "Firmware version: S10E05\n";
        QTest::newRow("S255E00") << 0xFF00 << 0 << true << "Firmware version: S255E00\n";
        QTest::newRow("zero power") << 0 << 0 << true << "Apparent power: 0.0W \n";
        QTest::newRow("thousandths") << 0 << 12345 << true << "Apparent power: 12.345W \n";
        QTest::newRow("Chinese") << 0x0102 << 1500 << false << "固件版本: S01E02\nAC电压: 0\nAC电流: 0.0\n有功功率: 0.0W \n视在功率: 1.5W \n";
    }
    void reportText()
    {
        QFETCH(int, firmware);
        QFETCH(int, apparent);
        QFETCH(bool, english);
        QFETCH(QString, contains);
        RdmReportData d;
        d.firmware = quint16(firmware);
        d.apparentPower = quint32(apparent);
        const QString text = ComposeRdmReport(d, english);
        QVERIFY2(text.contains(contains), qPrintable(text));
        QCOMPARE(text.count(QLatin1Char('\n')), 7);
    }

    // ------------------------------------------------------------------ read all

    void readAll_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("productIndex");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<int>("channels"); // channels of the per-channel block read
        QTest::addColumn<int>("level");    // FirmwareVersion afterwards
        QTest::newRow("00AA no block") << "KAMRO-A42LRx" << 0x179D << 0x0305 << 0 << 0x0305;
        QTest::newRow("1786 KAMRO S00E01: gate shut") << "KAMRO-A43LCx" << 0x1786 << 1 << 0 << 1;
        QTest::newRow("1786 SIVEN-B50Tx S00E01") << "SIVEN-B50Tx" << 0x217C << 1 << 3 << 1;
        QTest::newRow("2164 RKA S00E01: gate shut") << "KAMRO-A46RKx" << 0x2164 << 1 << 0 << 1;
        QTest::newRow("2164 RKA S00E02") << "KAMRO-A46RKx" << 0x2164 << 2 << 4 << 2;
        QTest::newRow("2164 RKB S00E00") << "KAMRO-A46RKx" << 0x21E6 << 0 << 4 << 0;
        QTest::newRow("218A word 0 is level 1") << "KAMRO-A45LCx" << 0x218A << 0 << 2 << 1;
    }
    void readAll()
    {
        QFETCH(QString, family);
        QFETCH(int, productIndex);
        QFETCH(int, firmware);
        QFETCH(int, channels);
        QFETCH(int, level);
        RdmBench bench;
        RDMPageController *c = connect(bench, family, productIndex, 0x0909); // start-up word, replaced below
        QVERIFY(c);
        bench.device.setFirmwareVersion(quint16(firmware));

        QVERIFY(readAll(c));
        QCOMPARE(bench.ui()->labelStatus->text(), TransReadSuccessfully[true]);
        QVERIFY(bench.ui()->P1ButtonReadAllData->isEnabled());
        QVERIFY(bench.ui()->ItemFunctions->isEnabled());
        QCOMPARE(int(c->FirmwareVersion), level);
        QCOMPARE(int(c->DriverModelProductIndex), productIndex);
        QCOMPARE(c->TempDriverID, kDriverID);

        // Frames: the six driver reads, then output readings and status per channel.
        QList<int> expected{39, 54, 38, 46, 48, 49};
        for (int n = 0; n < channels; ++n)
            expected << 69;
        for (int n = 0; n < channels; ++n)
            expected << 70;
        QCOMPARE(rdmParams(*bench.tool), expected);
        const QList<QByteArray> status = framesOf(*bench.tool, 70);
        if (channels > 0) // the shared table patched per channel, checksum recomputed
            QCOMPARE(status.last(), bytes({0xFA, 7, 0x15, 0x46, 0x10 + channels - 1, 0, 0x5C + 0x10 + channels - 1}));

        // The report: shown once in a "Tip" box; OK writes no record.
        QCOMPARE(bench.boxes->texts.size(), 1);
        QCOMPARE(bench.boxes->titles.last(), QStringLiteral("Tip"));
        const QString report = bench.boxes->texts.last();
        const QString head = QStringLiteral("Driver product index: %1\nDriver ID: %2\nFirmware version: S%3E%4\n"
                                            "AC Voltage: 230\nAC Current: 0.3\nActive power: 0.0W \n"
                                            "Apparent power: 12.345W \n")
                                 .arg(productIndex)
                                 .arg(kDriverID)
                                 .arg(level >> 8, 2, 10, QLatin1Char('0'))
                                 .arg(level & 0xFF, 2, 10, QLatin1Char('0'));
        QVERIFY2(report.startsWith(head), qPrintable(report));
        QCOMPARE(report.count(QLatin1Char('\n')), channels ? 7 + 2 * channels + 7 : 7);
        if (channels) {
            QVERIFY(report.contains(QStringLiteral("CH01 Output voltage: 230.5V \nCH01 Output current : 1.5A \n")));
            QVERIFY(report.contains(QStringLiteral("CH02 Output current : 1.501A \n")));
            QVERIFY(report.endsWith(QStringLiteral("OVP: True\nSCP: False\nAC OVP: False\nAC UVP: False\n"
                                                   "Driver OTP: True\nLED module OTP: False\nOPP: False\n")));
            QVERIFY(c->TempOVP && c->TempDOTP && !c->TempSCP && !c->TempOPP);
        }
        QVERIFY(!QDir(QStringLiteral("Profile")).exists(DriverRecordFileName(c->DriverModelGTIN, kDriverID)));
    }

    // 00A6 on a driver of product index 5854: the first run reports the word as read and stores the
    // index; from the second run on the level is 4.
    void readAllLevelFromIndex()
    {
        RdmBench bench;
        RDMPageController *c = connect(bench, "KAMRO-A40LRx", 0x16DE, 2);
        QVERIFY(c);
        QVERIFY(readAll(c));
        QCOMPARE(int(c->FirmwareVersion), 2);
        QVERIFY(bench.boxes->texts.last().contains(QStringLiteral("Firmware version: S00E02\n")));
        QVERIFY(readAll(c));
        QCOMPARE(int(c->FirmwareVersion), 4);
        QVERIFY(bench.boxes->texts.last().contains(QStringLiteral("Firmware version: S00E04\n")));
    }

    void readAllFails_data()
    {
        QTest::addColumn<int>("param");   // parameter whose answer fails
        QTest::addColumn<int>("reply");
        QTest::addColumn<QString>("step"); // CMDType at the end
        QTest::addColumn<int>("frames");   // class-21 frames sent (a silent frame is sent twice)
        QTest::newRow("product index refused") << 54 << -1 << "ReadAll_Read_GTIN" << 3;
        QTest::newRow("AC answer short") << 46 << int(SimRdmDevice::Reply::Short) << "ReadAll_Read_ACVoltage" << 4;
        QTest::newRow("status silent") << 70 << int(SimRdmDevice::Reply::Silent) << "ReadAll_Read_StatusOVP1" << 10;
    }
    // A failed or short answer ends the chain: failure text and box, no report, the values of the
    // steps before it kept (the new firmware word among them), the button back; the next run works.
    void readAllFails()
    {
        QFETCH(int, param);
        QFETCH(int, reply);
        QFETCH(QString, step);
        QFETCH(int, frames);
        RdmBench bench;
        RDMPageController *c = connect(bench, "KAMRO-A45LCx", 0x218A, 1);
        QVERIFY(c);
        bench.device.setFirmwareVersion(0x0203);
        c->TempACVoltage = 77;
        if (param == 54)
            bench.toolFrames.rdmProductIndex = -1; // answered 00: not acknowledged
        else
            bench.device.setReply(param, SimRdmDevice::Reply(reply));

        QVERIFY(readAll(c));
        QCOMPARE(bench.ui()->labelStatus->text(), TransCommFailed[true]);
        QCOMPARE(bench.boxes->texts, QStringList{TransCommFailed[true]});
        QCOMPARE(c->CMDType, step);
        QCOMPARE(rdmParams(*bench.tool).size(), frames);
        QCOMPARE(int(c->FirmwareVersion), 0x0203);
        QCOMPARE(int(c->TempACVoltage), param == 70 ? 230 : 77);
        QVERIFY(bench.ui()->P1ButtonReadAllData->isEnabled());
        QVERIFY(bench.ui()->ItemFunctions->isEnabled());
        QVERIFY(!c->ReadProgress);

        bench.toolFrames.rdmProductIndex = 0x218A;
        bench.device.clearReplies();
        bench.boxes->texts.clear();
        QVERIFY(readAll(c));
        QCOMPARE(bench.ui()->labelStatus->text(), TransReadSuccessfully[true]);
        QCOMPARE(bench.boxes->texts.size(), 1);
    }

    void record_data()
    {
        QTest::addColumn<QString>("how");   // "save", "escape", "blocked"
        QTest::newRow("Save") << "save";
        QTest::newRow("Escape writes nothing") << "escape";
        QTest::newRow("name taken by a folder") << "blocked";
    }
    // Save in the report box writes the record into Profile with CR LF line ends, replacing an
    // earlier one; a record that cannot be written is shown.
    void record()
    {
        QFETCH(QString, how);
        RdmBench bench;
        RDMPageController *c = connect(bench, "KAMRO-A45LCx", 0x218A, 1);
        QVERIFY(c);
        const QString path =
            QDir::current().filePath("Profile/" + DriverRecordFileName(c->DriverModelGTIN, kDriverID));
        QVERIFY(QFileInfo(path).fileName().startsWith(QString::number(0x218A) + QString::number(kDriverID)));
        if (how == QLatin1String("blocked"))
            QVERIFY(QDir().mkpath(path));
        else {
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(QByteArray(4000, 'x'));
        }
        QString shown;
        bench.boxes->onShow = [&shown, how] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->text().startsWith(QStringLiteral("Driver product index")))
                return;
            shown = box->text();
            if (how == QLatin1String("escape")) {
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            for (QAbstractButton *b : box->buttons()) {
                if (b->text() == QStringLiteral("Save"))
                    b->click();
            }
        };

        QVERIFY(readAll(c));
        QTest::qWait(30);
        bench.boxes->onShow = nullptr;
        QVERIFY(!shown.isEmpty());
        if (how == QLatin1String("blocked")) {
            QCOMPARE(bench.boxes->texts.size(), 2);
            QCOMPARE(bench.boxes->texts.last(), TransRecordWriteFailed[true] + QDir::toNativeSeparators(path));
            return;
        }
        QCOMPARE(bench.boxes->texts.size(), 1);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        if (how == QLatin1String("escape")) {
            QCOMPARE(f.readAll(), QByteArray(4000, 'x')); // the earlier record stays as it was
            return;
        }
        QCOMPARE(QString::fromLocal8Bit(f.readAll()), QString(shown).replace("\n", "\r\n"));
    }

    // ------------------------------------------------------------------ configuration file

    void saveLoadRoundTrip_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("productIndex");
        QTest::addColumn<int>("channelKeys");
        QTest::newRow("2164 four channels") << "KAMRO-A46RKx" << 0x21E6 << 4;
        QTest::newRow("178D hidden channel 3 kept") << "KAMRO-A41LRx" << 0x178D << 3;
        QTest::newRow("00AA one channel") << "KAMRO-A42LRx" << 0x179D << 1;
    }
    // A file saved on a page and loaded back gives every box its saved value; cancelled dialogs
    // write nothing and report that no file was chosen.
    void saveLoadRoundTrip()
    {
        QFETCH(QString, family);
        QFETCH(int, productIndex);
        QFETCH(int, channelKeys);
        RdmBench bench;
        RDMPageController *c = connect(bench, family, productIndex, 2);
        QVERIFY(c);
        Ui_MainWindow *ui = bench.ui();
        QSpinBox *const boxes[] = {ui->P1SpinBoxCH1Current, ui->P1SpinBoxCH2Current, ui->P1SpinBoxCH3Current,
                                   ui->P1SpinBoxCH4Current};
        const int mode = ui->P1ComBoxAddrMode->count() > 1 ? 1 : 0;
        ui->P1ComBoxAddrMode->setCurrentIndex(mode);
        for (int n = 0; n < channelKeys; ++n)
            boxes[n]->setValue(boxes[n]->minimum() + 10 * (n + 1));
        ui->P1RButtonNTCType33K->setChecked(true);
        ui->P1SpinBoxOTPStartPoint->setValue(95);
        ui->P1SpinBoxOTPEndPoint->setValue(101);
        QVector<int> saved;
        for (int n = 0; n < channelKeys; ++n)
            saved << boxes[n]->value();

        QTemporaryDir folder;
        QString chosen = folder.path();
        ConfigDialogs::setChooser([&chosen](bool) { return chosen; });
        emit ui->actionSave->triggered(false);
        const QString path =
            folder.filePath("config" + c->DriverModelName + QString::number(c->DriverModelGTIN) + ".ini");
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QCOMPARE(ui->labelStatus->text(), TransSaveProfile[true]);
        {
            QSettings file(path, QSettings::IniFormat);
            QCOMPARE(file.value("AddressMode").toString(), QString::number(mode));
            QVERIFY(file.contains(QString("CurrentProgram/Channel0%1").arg(channelKeys)));
            QVERIFY(!file.contains(QString("CurrentProgram/Channel0%1").arg(channelKeys + 1)));
            QCOMPARE(file.value("OTPNTCType").toString(), QStringLiteral("False"));
            QCOMPARE(file.value("OTPEndPoint").toString(), QStringLiteral("101"));
        }

        ui->P1ComBoxAddrMode->setCurrentIndex(0);
        for (int n = 0; n < channelKeys; ++n)
            boxes[n]->setValue(boxes[n]->maximum());
        ui->P1RButtonNTCType10K->setChecked(true);
        ui->P1SpinBoxOTPStartPoint->setValue(110);
        ui->P1SpinBoxOTPEndPoint->setValue(120);
        bench.tool->clearFrames();
        chosen = path;
        emit ui->actionLoad->triggered(false);
        QTest::qWait(30);
        QCOMPARE(ui->P1ComBoxAddrMode->currentIndex(), mode);
        for (int n = 0; n < channelKeys; ++n)
            QCOMPARE(boxes[n]->value(), saved[n]);
        QVERIFY(ui->P1RButtonNTCType33K->isChecked());
        QCOMPARE(ui->P1SpinBoxOTPStartPoint->value(), 95);
        QCOMPARE(ui->P1SpinBoxOTPEndPoint->value(), 101);
        QVERIFY(bench.tool->frames().isEmpty()); // loading sends nothing

        chosen.clear();
        QFile::remove(path);
        emit ui->actionSave->triggered(false);
        QVERIFY(!QFile::exists(path));
        emit ui->actionLoad->triggered(false);
        QCOMPARE(ui->labelStatus->text(), TransSelectFileError[true]);
    }

    void load_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("productIndex");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QVector<int>>("currents"); // -1: the box's maximum, -2: unchanged
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<bool>("refused");
        // Before each load: mode 1, currents 1000, 100 and 100 °C.
        QTest::newRow("2164 bounded, six-item index kept out")
            << "KAMRO-A46RKx" << 0x2164
            << QByteArray("[General]\nAddressMode=5\nOTPTriggerPoint=130\nOTPEndPoint=x\n"
                          "[CurrentProgram]\nChannel01=4000\nChannel02=-5\nChannel03=12a\n")
            << 1 << QVector<int>{-1, -2, -2, 850} << 110 << 100 << false;
        QTest::newRow("178D older keys, trigger sets end")
            << "KAMRO-A41LRx" << 0x178D
            << QByteArray("[General]\nAddressMode=0\nCurrentProgrammingChannel=2\nCurrentProgrammingValue=900\n"
                          "OTPTriggerPoint=90\nOTPEndPoint=\n[OPMode]\nAddressMode=1\n")
            << 1 << QVector<int>{1200, 900} << 90 << 100 << false;
        QTest::newRow("damaged file changes nothing")
            << "KAMRO-A46RKx" << 0x2164 << QByteArray("\x00\xff\xfe garbage\x01\x02[", 14) << 1
            << QVector<int>{-2, -2, -2, -2} << 100 << 100 << true;
    }
    // Loaded values are bounded to the boxes' ranges; values that are not digits are skipped.
    void load()
    {
        QFETCH(QString, family);
        QFETCH(int, productIndex);
        QFETCH(QByteArray, content);
        QFETCH(int, mode);
        QFETCH(QVector<int>, currents);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(bool, refused);
        RdmBench bench;
        RDMPageController *c = connect(bench, family, productIndex, 1);
        QVERIFY(c);
        Ui_MainWindow *ui = bench.ui();
        QSpinBox *const boxes[] = {ui->P1SpinBoxCH1Current, ui->P1SpinBoxCH2Current, ui->P1SpinBoxCH3Current,
                                   ui->P1SpinBoxCH4Current};
        ui->P1ComBoxAddrMode->setCurrentIndex(1);
        QVector<int> before;
        for (int n = 0; n < currents.size(); ++n) {
            boxes[n]->setValue(1000);
            before << boxes[n]->value();
        }
        ui->P1SpinBoxOTPStartPoint->setValue(100);
        ui->P1SpinBoxOTPEndPoint->setValue(100);

        QTemporaryDir folder;
        const QString path = folder.filePath("config.ini");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        ConfigDialogs::setChooser([&path](bool) { return path; });
        bench.boxes->texts.clear();
        emit ui->actionLoad->triggered(false);
        QTest::qWait(30);

        QCOMPARE(ui->P1ComBoxAddrMode->currentIndex(), mode);
        for (int n = 0; n < currents.size(); ++n)
            QCOMPARE(boxes[n]->value(), currents[n] == -1 ? boxes[n]->maximum() : currents[n] == -2 ? before[n] : currents[n]);
        QCOMPARE(ui->P1SpinBoxOTPStartPoint->value(), start);
        QCOMPARE(ui->P1SpinBoxOTPEndPoint->value(), end);
        QCOMPARE(bench.boxes->texts.contains(TransConfigReadFailed[true] + QDir::toNativeSeparators(path)), refused);
    }
};

QTEST_MAIN(TestRdmFrame)
#include "tst_rdmframe.moc"
