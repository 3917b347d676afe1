// Source encoding: UTF-8.
// Driver detection through the simulated tool: the chain's order, its ends and what the
// connection bar shows afterwards.
#include <QtTest>

#include "DRV_modeltables.h"
#include "DRV_toolcmd.h"
#include "DRV_translation.h"
#include "DriverBench.h"
#include "FM_dalinormalfunc.h"
#include "SimDaliMultiBus.h"

namespace {
quint64 gtinOf(const char *variant)
{
    return ModelTables::DALIDriverDataBaseGTIN().value(QLatin1String(variant));
}

// DALI special commands the bus search uses and detection by itself must not send.
bool hasAddressing(const QList<QByteArray> &frames)
{
    for (const QByteArray &f : frames) {
        if (f.size() == 3 && (quint8(f[0]) == 0xA5 || quint8(f[0]) == 0xA7))
            return true;
    }
    return false;
}

// Frames from their hexadecimal forms, separated by blanks.
QList<QByteArray> framesOf(const char *hex)
{
    QList<QByteArray> frames;
    for (const QByteArray &f : QByteArray(hex).split(' '))
        frames << QByteArray::fromHex(f);
    return frames;
}

int indexOfFrom(const QList<QByteArray> &frames, const QByteArray &frame, int from)
{
    for (int i = from; i < frames.size(); ++i)
        if (frames.at(i) == frame)
            return i;
    return -1;
}
} // namespace

class TestDetect : public QObject
{
    Q_OBJECT

    // Runs Detect to its end.
    bool detect(DriverBench &bench, int timeoutMs = 60000)
    {
        QTimer::singleShot(0, bench.ui()->ButtonDetect, [&bench] { bench.ui()->ButtonDetect->click(); });
        QTest::qWait(30);
        return QTest::qWaitFor(
            [&bench] {
                return bench.ui()->ButtonDetect->isEnabled()
                       && bench.ui()->ButtonDetect->text() == TransDetect[bench.win->LanType];
            },
            timeoutMs);
    }

private slots:
    void initTestCase() { Timing::setScale(0.1); }
    void cleanup() { Timing::setScale(0.1); }

    // A single-address driver with a GTIN of the tables: found by the first read, no addressing.
    void foundOverDALI_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("english");
        QTest::newRow("KAMRO-A43LCA") << "KAMRO-A43LCA" << "KAMRO-A43LCx" << true;
        QTest::newRow("SIVEN-B51TB") << "SIVEN-B51TB" << "SIVEN-B51Tx" << true;
        QTest::newRow("KAMRO-A42LDD, Chinese") << "KAMRO-A42LDD" << "KAMRO-A42LDx" << false;
    }
    void foundOverDALI()
    {
        QFETCH(QString, variant);
        QFETCH(QString, family);
        QFETCH(bool, english);
        DriverBench bench;
        bench.addDriver(gtinOf(variant.toLatin1()), 0x1234);
        if (!english) {
            QDir().mkpath("Profile");
            QSettings("Profile/lan.ini", QSettings::IniFormat).setValue("Language", 0);
        }
        QVERIFY(bench.start());
        QCOMPARE(bench.win->LanType, english);
        // Started with the other bus showing: detection puts DALI back without the handler.
        bench.ui()->ComboBoxInterface->setCurrentIndex(1);
        const int addrBefore = bench.win->DALIAddr;

        QVERIFY(detect(bench));
        QCOMPARE(bench.ui()->ComboBoxInterface->currentIndex(), 0);
        QCOMPARE(bench.ui()->ComboBoxModelName->count(), ModelTables::DriverTypesDALI().size());
        QCOMPARE(bench.ui()->ComboBoxModelName->currentText(), family);
        QCOMPARE(bench.ui()->labelStatus->text(), TransFindDALI[english] + variant);
        QVERIFY(bench.ui()->ButtonConnect->isEnabled());
        QCOMPARE(bench.win->CMDType, QStringLiteral("Connection_DALI_ReadGTIN"));
        QCOMPARE(bench.win->DALIAddr, addrBefore);
        QVERIFY(!hasAddressing(bench.tool->frames()));
        QCOMPARE(bench.toolFrames.bootloaderChecks.load(), 0);
        // Only the power-on reminder was shown.
        QCOMPARE(bench.boxes->texts.size(), 1);
        QCOMPARE(bench.boxes->texts.at(0), english ? QStringLiteral("Please make sure the driver has been powered on.")
                                                   : QStringLiteral("请确认电源已上电."));
    }

    // A driver of two channels in multiple-address mode: the broadcast GTIN read collides, the
    // search finds the root and the GTIN read at its address names the family.
    void foundThroughBusSearch()
    {
        DriverBench bench;
        SimDaliMultiBus bus(7);
        SimDaliChannelGear *root = bus.addRoot(0x03);
        bus.addChannel(1);
        const quint64 gtin = gtinOf("KAMRO-A45LCA");
        for (int i = 0; i < 6; ++i)
            root->setMemory(0, 3 + i, quint8(gtin >> (8 * (5 - i))));
        bench.tool->setDaliBus(&bus);
        QVERIFY(bench.start());

        QVERIFY(detect(bench, 120000));
        QCOMPARE(bench.ui()->ComboBoxModelName->currentText(), QStringLiteral("KAMRO-A45LCx"));
        QCOMPARE(bench.ui()->labelStatus->text(), TransFindDALI[true] + "KAMRO-A45LCA");
        QCOMPARE(bench.win->CMDType, QStringLiteral("Connection_DALI_ReadGTIN2"));
        QVERIFY(bench.win->DALIAddr != 255);
        QCOMPARE(bench.win->DALIAddr, 2 * root->shortAddress + 1);
        QCOMPARE(bench.toolFrames.bootloaderChecks.load(), 0);
        bench.tool->setDaliBus(nullptr);
    }

    // Nothing on the DALI side; an RDM device answers its product index.
    void foundOverRDM_data()
    {
        QTest::addColumn<int>("productIndex");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0x2175") << 0x2175 << "KAMRO-A44LCx" << "KAMRO-A44LCA";
        QTest::newRow("A42LRB shows the family") << 0x179D << "KAMRO-A42LRx" << "KAMRO-A42LRx";
    }
    void foundOverRDM()
    {
        QFETCH(int, productIndex);
        QFETCH(QString, family);
        QFETCH(QString, shown);
        DriverBench bench;
        bench.toolFrames.rdmProductIndex = productIndex;
        QVERIFY(bench.start());
        QVERIFY(detect(bench));
        QCOMPARE(bench.ui()->ComboBoxInterface->currentIndex(), 1);
        QCOMPARE(bench.ui()->ComboBoxModelName->count(), ModelTables::DriverTypesRDM().size());
        QCOMPARE(bench.ui()->ComboBoxModelName->currentText(), family);
        QCOMPARE(bench.ui()->labelStatus->text(), TransFindRDM[true] + shown);
        // The DALI check only, sent twice: a refused frame is resent once.
        QCOMPARE(bench.toolFrames.bootloaderChecks.load(), 2);
        QCOMPARE(bench.boxes->texts.size(), 1);
    }

    // The driver answers only from its bootloader.
    void updateMode_data()
    {
        QTest::addColumn<bool>("rdmSide");
        QTest::newRow("DALI") << false;
        QTest::newRow("RDM") << true;
    }
    void updateMode()
    {
        QFETCH(bool, rdmSide);
        DriverBench bench;
        QVERIFY(bench.start());
        bench.toolFrames.inBootloader = true;
        if (rdmSide)
            bench.toolFrames.bootloaderFromCheck = 3;  // the DALI check (and its resend) fails, the RDM one answers
        else
            bench.ui()->ComboBoxInterface->setCurrentIndex(1);
        QVERIFY(detect(bench));
        const QString text = (rdmSide ? TransDetectRDMUpdate : TransDetectDALIUpdate)[true];
        QCOMPARE(bench.boxes->texts.size(), 2);
        QCOMPARE(bench.boxes->texts.last(), text);
        QCOMPARE(bench.ui()->labelStatus->text(), text);
        QCOMPARE(bench.ui()->ComboBoxInterface->currentIndex(), rdmSide ? 1 : 0);
        QVERIFY(bench.ui()->ButtonConnect->isEnabled());
    }

    // The answer of the GTIN read's first READ is lost after the driver took it (it has moved
    // DTR0 on): that location is read again after its DTR0, the next READ gets its own DTR0, and
    // the GTIN read names the family. Lost twice, the GTIN read fails and the chain goes on with
    // the addressing mode, to its end without a driver.
    void gtinReadLosesAnAnswer_data()
    {
        QTest::addColumn<int>("lost");
        QTest::newRow("lost once") << 1;
        QTest::newRow("lost twice") << 2;
    }
    void gtinReadLosesAnAnswer()
    {
        QFETCH(int, lost);
        DriverBench bench;
        bench.addDriver(gtinOf("KAMRO-A43LCA"), 0x1786);
        QVERIFY(bench.start());
        bench.tool->loseAnswerOf(QByteArray::fromHex("FFC503"), lost);
        QVERIFY(detect(bench));
        const QList<QByteArray> frames = bench.tool->frames();
        if (lost == 1) {
            QCOMPARE(bench.ui()->labelStatus->text(), TransFindDALI[true] + "KAMRO-A43LCA");
            QCOMPARE(bench.ui()->ComboBoxModelName->currentText(), QStringLiteral("KAMRO-A43LCx"));
            QCOMPARE(
                frames,
                framesOf("C30001 A30301 FFC503 A30301 FFC503 A30401 FFC503 FFC503 FFC503 FFC503 FFC503"));
            QCOMPARE(bench.toolFrames.bootloaderChecks.load(), 0);
        } else {
            QCOMPARE(bench.ui()->labelStatus->text(), TransDetectDetectFailed[true]);
            QCOMPARE(frames.mid(0, 8), framesOf("C30001 A30301 FFC503 A30301 FFC503 A30401 C30801 FFC503"));
            QCOMPARE(frames.at(8), QByteArray::fromHex("FA0401FF"));
        }
    }

    // Nothing answers, or the only answer is a GTIN the tables list for a variant without a
    // detection row: every way is tried in order, the controls are reset and the failure shown.
    void nothingDetected_data()
    {
        QTest::addColumn<bool>("unlistedRowDriver");
        QTest::newRow("nothing attached") << false;
        QTest::newRow("GTIN listed without a row") << true;
    }
    void nothingDetected()
    {
        QFETCH(bool, unlistedRowDriver);
        DriverBench bench;
        if (unlistedRowDriver)
            bench.addDriver(gtinOf("SIVEN-B53TB"), 0x21FE);
        QVERIFY(bench.start());
        bench.ui()->ComboBoxInterface->setCurrentIndex(1);
        QVERIFY(detect(bench));

        QCOMPARE(bench.ui()->labelStatus->text(), TransDetectDetectFailed[true]);
        QCOMPARE(bench.boxes->texts.size(), 1);
        QCOMPARE(bench.win->CMDType, QStringLiteral("Connection_RDMBootloader"));
        // Reset to the start state: DALI and the first DALI family.
        QCOMPARE(bench.ui()->ComboBoxInterface->currentIndex(), 0);
        QCOMPARE(bench.ui()->ComboBoxModelName->currentText(), ModelTables::DriverTypesDALI().first());

        const QList<QByteArray> frames = bench.tool->frames();
        QVERIFY(!hasAddressing(frames));
        // GTIN read (bank 0 from location 3), mode read (bank 8 location 4), DALI bootloader
        // check, RDM product index, RDM bootloader check, in this order.
        int at = indexOfFrom(frames, QByteArray::fromHex("C30001"), 0);
        QVERIFY(at >= 0);
        at = indexOfFrom(frames, QByteArray::fromHex("A30301"), at);
        QVERIFY(at >= 0);
        at = indexOfFrom(frames, QByteArray::fromHex("A30401"), at);
        QVERIFY(at >= 0);
        at = indexOfFrom(frames, QByteArray::fromHex("C30801"), at);
        QVERIFY(at >= 0);
        at = indexOfFrom(frames, QByteArray::fromHex("FA0401FF"), at);
        QVERIFY(at >= 0);
        at = indexOfFrom(frames, QByteArray::fromHex("FA07153610005C"), at);
        QVERIFY(at >= 0);
        at = indexOfFrom(frames, QByteArray::fromHex("FA0401FF"), at);
        QVERIFY(at >= 0);
        QCOMPARE(bench.toolFrames.bootloaderChecks.load(), 4);  // two checks, each resent once
    }

    // The window's access object still runs a chain of its own, so Detect's first memory read, or
    // Connect's product-index read, is refused: the step ends once, as a read without answer
    // (Detect goes on through its other steps and fails, Connect fails), the button comes back, the
    // other chain's end reaches neither, and the next press works.
    void refusedReadEndsItsStep_data()
    {
        QTest::addColumn<bool>("detecting");
        QTest::newRow("Detect") << true;
        QTest::newRow("Connect") << false;
    }
    void refusedReadEndsItsStep()
    {
        QFETCH(bool, detecting);
        Timing::setScale(1.0); // the other chain's unanswered read holds the object for seconds
        DriverBench bench;
        SimDaliDriver *driver = bench.addDriver(gtinOf("KAMRO-A43LCA"), 0x1786);
        QVERIFY(bench.start());
        Ui_MainWindow *ui = bench.ui();
        bench.chooseFamily(0, QStringLiteral("KAMRO-A43LCx"));
        ModuleDALInormal *access = bench.win->DALINormalFunction;
        driver->silentBank.store(5);
        QVERIFY(access->ReadMemoryBank(5, 3));
        QVERIFY(access->isRunning());

        QPushButton *button = detecting ? ui->ButtonDetect : ui->ButtonConnect;
        const QString buttonText = (detecting ? TransDetect : TransConnect)[true];
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(ui->labelStatus->text(),
                                  (detecting ? TransDetectDetectFailed : TransConnectFailed)[true], 30000);
        QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled() && button->text() == buttonText, 10000);
        QVERIFY(access->isRunning()); // the refusal did not wait for the other chain
        const QString ended = QStringLiteral("ended");
        ui->labelStatus->setText(ended);
        QTRY_VERIFY_WITH_TIMEOUT(!access->isRunning(), 30000);
        QTest::qWait(100);
        QCOMPARE(ui->labelStatus->text(), ended);
        QCOMPARE(button->text(), buttonText);
        QVERIFY(!QApplication::activeModalWidget());

        driver->silentBank.store(-1);
        if (detecting) {
            QVERIFY(detect(bench));
            QCOMPARE(ui->labelStatus->text(), TransFindDALI[true] + QStringLiteral("KAMRO-A43LCA"));
        } else {
            bench.chooseFamily(0, QStringLiteral("KAMRO-A43LCx")); // the failure reset the bar
            QVERIFY(bench.pressConnect());
            QCOMPARE(ui->ButtonConnect->text(), TransDisconnect[true]);
            QVERIFY(bench.win->DALIWindow);
        }
    }
};

QTEST_MAIN(TestDetect)
#include "tst_detect.moc"
