// Source encoding: UTF-8.
// The RDM page controllers connected through the main window to the simulated tool and RDM device:
// feature-level gates per family, the failed read, update-only and broadcast set-up, switching
// buses, the widget links and the page switch.
#include <QtTest>

#include "DRV_uistyle.h"
#include "RdmBench.h"
#include "PressBox.h"

#include <QAction>
#include <QChartView>
#include <QElapsedTimer>
#include <QLineSeries>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTimeEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>

#include <atomic>
#include <thread>

using namespace QtCharts;

namespace {

QStringList items(QComboBox *box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

bool readButtonsAllDisabled(Ui_MainWindow *ui)
{
    for (QPushButton *b : {ui->P1ButtonReadAllData, ui->P1ButtonReadQuickConfig, ui->P10ButtonRDMModeRead,
                           ui->P11ButtonRDMFeatureRead, ui->P11ButtonReadProtecionStatus, ui->P11ButtonReadOPHours,
                           ui->P3ButtonCurrentPrgrammingRead, ui->P4ButtonOTPRead, ui->P5ButtonReadRDMAddr,
                           ui->P5ButtonReadDMXDLevel, ui->P5ButtonReadStandby, ui->P7ButtonReadCLOCurrentTime,
                           ui->P7ButtonReadCLO, ui->P8ButtonReadSTDMode, ui->P8ButtonReadSTD})
        if (b->isEnabled())
            return false;
    return true;
}

// The strips of the two-channel drawing: cleared before a set-up, and whether both show LED1.
const QString kNoPicture = QStringLiteral("border-image: none;");
void clearTwoChannelStrips(Ui_MainWindow *ui)
{
    for (QLabel *l : {ui->P2LabelLED2CH1, ui->P2LabelLED2CH2})
        l->setStyleSheet(kNoPicture);
}
QStringList twoChannelStrips(Ui_MainWindow *ui)
{
    return {ui->P2LabelLED2CH1->styleSheet(), ui->P2LabelLED2CH2->styleSheet()};
}
const QStringList kBothLED1{QStringLiteral("border-image: url(:/rc/rc/LED1.png);"),
                            QStringLiteral("border-image: url(:/rc/rc/LED1.png);")};

} // namespace

class TestRdmController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Timing::setScale(0.1); }

    // Normal mode: the firmware word read at start-up opens the family's gates.
    void featureLevel_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("productIndex");
        QTest::addColumn<int>("word");      // -1: no read expected
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("modes");     // items of both address-mode lists; -1 not checked
        QTest::addColumn<int>("standby");   // standby buttons enabled; -1 not checked
        QTest::addColumn<int>("ntcShown");  // 00A6 NTC choice; -1 not checked
        QTest::newRow("1786 S00E01") << "KAMRO-A43LCx" << 0x1786 << 1 << 1 << 2 << 0 << -1;
        QTest::newRow("1786 S00E02") << "KAMRO-A43LCx" << 0x1786 << 2 << 2 << 6 << 1 << -1;
        QTest::newRow("SIVEN-B50Tx S00E00") << "SIVEN-B50Tx" << 0x217C << 0 << 0 << 6 << 1 << -1;
        QTest::newRow("2175 S00E00") << "KAMRO-A44LCx" << 0x2175 << 0 << 0 << 2 << 0 << -1;
        QTest::newRow("2175 S00E01") << "KAMRO-A44LCx" << 0x2175 << 1 << 1 << 6 << 1 << -1;
        QTest::newRow("SIVEN-B51Tx S00E00") << "SIVEN-B51Tx" << 0x2183 << 0 << 0 << 6 << 1 << -1;
        QTest::newRow("2164 RKA S00E01") << "KAMRO-A46RKx" << 0x2164 << 1 << 1 << 2 << 0 << -1;
        QTest::newRow("2164 RKA S01E00") << "KAMRO-A46RKx" << 0x2164 << 0x100 << 0x100 << 6 << 1 << -1;
        QTest::newRow("2164 RKB S00E00") << "KAMRO-A46RKx" << 0x21E6 << 0 << 0 << 6 << 1 << -1;
        QTest::newRow("00A6 S00E02") << "KAMRO-A40LRx" << 0x00A6 << 2 << 2 << 2 << -1 << 0;
        QTest::newRow("00A6 S00E03") << "KAMRO-A40LRx" << 0x005C << 3 << 3 << 2 << -1 << 1;
        QTest::newRow("00A6 LRB S00E02") << "KAMRO-A40LRx" << 0x16DE << 2 << 2 << 2 << -1 << 0;
        QTest::newRow("178D stores only") << "KAMRO-A41LRx" << 0x178D << 5 << 5 << 2 << -1 << -1;
        QTest::newRow("00AA no read") << "KAMRO-A42LRx" << 0x179D << -1 << 1 << -1 << -1 << -1;
        QTest::newRow("218A no read") << "KAMRO-A45LCx" << 0x218A << -1 << 1 << 6 << 1 << -1;
    }
    void featureLevel()
    {
        QFETCH(QString, family);
        QFETCH(int, productIndex);
        QFETCH(int, word);
        QFETCH(int, level);
        QFETCH(int, modes);
        QFETCH(int, standby);
        QFETCH(int, ntcShown);
        RdmBench bench;
        bench.device.setFirmwareVersion(quint16(qMax(word, 0)));
        QVERIFY(bench.start());
        QVERIFY(bench.connectRDM(family, productIndex));
        QVERIFY(bench.settled());
        RDMPageController *c = bench.controller();
        QVERIFY(c);
        Ui_MainWindow *ui = bench.ui();

        QCOMPARE(bench.device.getCount(SimRdmDevice::ParamFirmwareVersion), word < 0 ? 0 : 1);
        QCOMPARE(int(c->FirmwareVersion), level);
        QCOMPARE(ui->ButtonConnect->text(), TransDisconnect[true]);
        if (modes > 0) {
            QCOMPARE(ui->P1ComBoxAddrMode->count(), modes);
            QCOMPARE(ui->P10ComBoxAddrMode->count(), modes);
            QCOMPARE(items(ui->P1ComBoxAddrMode), modes == 6 ? TransP10Mode[true] : TransP10TwoModes[true]);
            QCOMPARE(ui->P1ComBoxAddrMode->currentIndex(), 0);
            QCOMPARE(ui->P10ComBoxAddrMode->currentIndex(), 0);
            // The notice ends linked once; the refill showed none (only the power-on reminder).
            QCOMPARE(ReceiverPeek::count(ui->P1ComBoxAddrMode, SIGNAL(currentIndexChanged(int))), 1);
            QVERIFY(c->isAddrModeNoticeConnected());
        } else {
            QVERIFY(ui->P1ComBoxAddrMode->isHidden());
            QCOMPARE(ReceiverPeek::count(ui->P1ComBoxAddrMode, SIGNAL(currentIndexChanged(int))), 0);
        }
        QCOMPARE(bench.boxes->texts.size(), 1);
        if (standby >= 0) {
            QCOMPARE(ui->P5ButtonReadStandby->isEnabled(), bool(standby));
            QCOMPARE(ui->P5ButtonWriteStandby->isEnabled(), bool(standby));
            QCOMPARE(ui->P11GroupBoxProrectionStatus->isEnabled(), bool(standby));
            QCOMPARE(ui->label_271->isHidden(), !standby);  // channel-2 metering row
            QCOMPARE(ui->P11RButtonCH02Pro->isEnabled(), bool(standby));
        }
        if (ntcShown >= 0) {
            QCOMPARE(ui->P1CheckBoxNTCType->isHidden(), !ntcShown);
            QCOMPARE(ui->P4GroupBoxNTCType->isHidden(), !ntcShown);
            if (ntcShown)
                QVERIFY(ui->P1RButtonNTCType33K->isChecked());
        }
        // The read has given the page buttons back.
        QVERIFY(ui->P1ButtonReadAllData->isEnabled());
        QVERIFY(ui->ItemFunctions->isEnabled());
    }

    // An unanswered or short firmware-version answer ends the connection.
    void featureLevelFails_data()
    {
        QTest::addColumn<int>("reply");
        QTest::newRow("silent") << int(SimRdmDevice::Reply::Silent);
        QTest::newRow("short") << int(SimRdmDevice::Reply::Short);
        QTest::newRow("negative") << int(SimRdmDevice::Reply::Negative);
    }
    void featureLevelFails()
    {
        QFETCH(int, reply);
        RdmBench bench;
        bench.device.setFirmwareVersion(2);
        bench.device.setReply(SimRdmDevice::ParamFirmwareVersion, SimRdmDevice::Reply(reply));
        QVERIFY(bench.start());
        QVERIFY(bench.connectRDM("KAMRO-A43LCx", 0x1786));
        QVERIFY(QTest::qWaitFor([&] { return bench.ui()->ButtonConnect->text() == TransConnect[true]; }, 20000));
        QCOMPARE(bench.ui()->labelStatus->text(), TransCommFailed[true]);
        QVERIFY(!bench.win->RDMWindow);
        QVERIFY(!bench.ui()->ItemFunctions->isEnabled());
        QVERIFY(bench.ui()->ComboBoxModelName->isEnabled());
    }

    // Disconnect while the read is pending: the read is cancelled. No resend goes out, and no
    // completion of it reaches anybody.
    void disconnectDuringRead()
    {
        RdmBench bench;
        bench.device.setReply(SimRdmDevice::ParamFirmwareVersion, SimRdmDevice::Reply::Silent);
        QVERIFY(bench.start());
        QVERIFY(bench.connectRDM("KAMRO-A46RKx", 0x2164));
        QVERIFY(bench.controller() && bench.controller()->isChainRunning());
        // The feature-level read is issued before the Disconnect but may reach the tool after it:
        // count only once it has arrived.
        QVERIFY(QTest::qWaitFor([&] { return bench.device.getCount(SimRdmDevice::ParamFirmwareVersion) == 1; }, 5000));
        QSignalSpy done(bench.link.get(), &SerialPort::SigOPState);
        const int frames = bench.tool->frameCount();
        QVERIFY(bench.disconnect());
        const int reads = bench.toolFrames.rdmReads.load();
        const int boxes = bench.boxes->texts.size();
        QTest::qWait(Timing::ms(2 * Timing::ResendPauseMs) + 500);
        QCOMPARE(done.count(), 0);
        QCOMPARE(bench.tool->frameCount(), frames);
        QVERIFY(!bench.link->writeInFlight());
        QCOMPARE(bench.ui()->ButtonConnect->text(), TransConnect[true]);
        QCOMPARE(bench.toolFrames.rdmReads.load(), reads);
        QCOMPARE(bench.boxes->texts.size(), boxes);
        QVERIFY(bench.ui()->labelStatus->text() != TransCommFailed[true]);
    }

    // Update-only mode: the firmware page alone, the family's firmware types, no frame.
    void updateOnly_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QStringList>("types");
        QTest::newRow("2164") << "KAMRO-A46RKx" << QStringList{"KAMRO-A46RKA", "KAMRO-A46RKB"};
        QTest::newRow("00AA") << "KAMRO-A42LRx" << QStringList{"KAMRO-A42LRA", "KAMRO-A42LRB", "KAMRO-A42LRD"};
        QTest::newRow("SIVEN-B50Tx") << "SIVEN-B50Tx" << QStringList{"SIVEN-B50TB"};
        QTest::newRow("178D") << "KAMRO-A41LRx" << QStringList{"KAMRO-A41LRA", "KAMRO-A41LRB"};
    }
    void updateOnly()
    {
        QFETCH(QString, family);
        QFETCH(QStringList, types);
        RdmBench bench;
        bench.toolFrames.inBootloader = true;
        QVERIFY(bench.start());
        QVERIFY(bench.connectRDM(family, -1));
        RDMPageController *c = bench.controller();
        QVERIFY(c);
        QCOMPARE(c->GUIMode, 254);
        QVERIFY(!bench.ui()->ItemFunctions->isEnabled());
        QCOMPARE(bench.ui()->stackedWidget->currentIndex(), 8);
        QCOMPARE(items(bench.ui()->P9ComBoxUpdateDriverType), types);
        QCOMPARE(ReceiverPeek::count(bench.ui()->P1ComBoxAddrMode, SIGNAL(currentIndexChanged(int))),
                 family == QLatin1String("KAMRO-A42LRx") ? 0 : 1);
        QTest::qWait(100);
        QCOMPARE(bench.device.accesses().size(), 0);
    }

    // Broadcast: the version dialog where the family asks, the level from the index, Read buttons
    // off, and nothing sent.
    void broadcast_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pick");
        QTest::addColumn<int>("way");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("modes");
        QTest::addColumn<QStringList>("types");
        const int ok = int(VersionDialogCloser::Way::Confirm);
        const int esc = int(VersionDialogCloser::Way::Escape);
        const int close = int(VersionDialogCloser::Way::Close);
        QTest::newRow("1786 first range") << "KAMRO-A43LCx" << 0 << ok << true << 0 << 2 << QStringList{"KAMRO-A43LCA"};
        QTest::newRow("1786 later range") << "KAMRO-A43LCx" << 1 << ok << true << 2 << 6 << QStringList{"KAMRO-A43LCA"};
        QTest::newRow("SIVEN-B50Tx fixed") << "SIVEN-B50Tx" << 0 << ok << false << 2 << 6 << QStringList{"SIVEN-B50TB"};
        QTest::newRow("2175 Escape") << "KAMRO-A44LCx" << 1 << esc << true << 2 << 6 << QStringList{"KAMRO-A44LCA"};
        QTest::newRow("SIVEN-B51Tx fixed") << "SIVEN-B51Tx" << 0 << ok << false << 2 << 6 << QStringList{"SIVEN-B51TB"};
        QTest::newRow("2164 close button") << "KAMRO-A46RKx" << 0 << close << true << 0 << 2
                                           << QStringList{"KAMRO-A46RKA", "KAMRO-A46RKB"};
        QTest::newRow("00A6 first range") << "KAMRO-A40LRx" << 0 << ok << true << 2 << 2
                                          << QStringList{"KAMRO-A40LRA", "KAMRO-A40LRB"};
        QTest::newRow("00A6 later range") << "KAMRO-A40LRx" << 1 << ok << true << 4 << 2
                                          << QStringList{"KAMRO-A40LRA", "KAMRO-A40LRB"};
        QTest::newRow("218A fixed") << "KAMRO-A45LCx" << 0 << ok << false << 1 << 6 << QStringList{"KAMRO-A45LCA"};
        QTest::newRow("00AA fixed") << "KAMRO-A42LRx" << 0 << ok << false << 1 << -1
                                    << QStringList{"KAMRO-A42LRA", "KAMRO-A42LRB", "KAMRO-A42LRD"};
        QTest::newRow("178D fixed") << "KAMRO-A41LRx" << 0 << ok << false << 0 << 2
                                    << QStringList{"KAMRO-A41LRA", "KAMRO-A41LRB"};
    }
    void broadcast()
    {
        QFETCH(QString, family);
        QFETCH(int, pick);
        QFETCH(int, way);
        QFETCH(bool, dialog);
        QFETCH(int, level);
        QFETCH(int, modes);
        QFETCH(QStringList, types);
        RdmBench bench;
        QVERIFY(bench.start());
        Ui_MainWindow *ui = bench.ui();
        clearTwoChannelStrips(ui);
        VersionDialogCloser closer(pick, VersionDialogCloser::Way(way));
        QVERIFY(bench.connectRDM(family, -1, true));
        RDMPageController *c = bench.controller();
        QVERIFY(c);
        QCOMPARE(closer.shown, dialog ? 1 : 0);
        QCOMPARE(int(c->FirmwareVersion), level);
        if (modes > 0) {
            QCOMPARE(ui->P1ComBoxAddrMode->count(), modes);
            QCOMPARE(ui->P10ComBoxAddrMode->count(), modes);
            QCOMPARE(ReceiverPeek::count(ui->P1ComBoxAddrMode, SIGNAL(currentIndexChanged(int))), 1);
        }
        QCOMPARE(items(ui->P9ComBoxUpdateDriverType), types);
        if (family == QLatin1String("KAMRO-A40LRx")) {
            QVERIFY(ui->P1ButtonReadAllData->isEnabled());
            QVERIFY(ui->P1ButtonReadQuickConfig->isEnabled());
            QVERIFY(!ui->P3ButtonCurrentPrgrammingRead->isEnabled());
            QCOMPARE(ui->P1CheckBoxNTCType->isHidden(), level <= 2);
        } else if (family == QLatin1String("KAMRO-A42LRx")) {
            QVERIFY(ui->P10ButtonRDMModeRead->isEnabled());
            QVERIFY(!ui->P1ButtonReadAllData->isEnabled());
        } else if (family == QLatin1String("KAMRO-A41LRx")) {
            // The power metering of 178D stays readable; its strips show one address.
            QVERIFY(ui->P11ButtonRDMFeatureRead->isEnabled());
            for (QPushButton *b : {ui->P11ButtonReadOPHours, ui->P5ButtonReadRDMAddr, ui->P5ButtonReadDMXDLevel,
                                   ui->P1ButtonReadQuickConfig, ui->P7ButtonReadCLO})
                QVERIFY2(b->testAttribute(Qt::WA_ForceDisabled), qPrintable(b->objectName()));
            QCOMPARE(twoChannelStrips(ui), kBothLED1);
        } else {
            QVERIFY(readButtonsAllDisabled(ui));
        }
        QVERIFY(ui->ItemFunctions->isEnabled());
        QTest::qWait(100);
        QCOMPARE(bench.device.accesses().size(), 0);
        QCOMPARE(bench.tool->frameCount(), 0);
    }

    // Normal set-up: the two-channel families give their strips the LED1 picture, and the CLO
    // counter field is touched only by the families whose counter button clears.
    void setupStripsAndCounterField_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("productIndex");
        QTest::addColumn<bool>("strips");
        QTest::newRow("178D") << "KAMRO-A41LRx" << 0x178D << true;
        QTest::newRow("218A") << "KAMRO-A45LCx" << 0x218A << true;
        QTest::newRow("2164") << "KAMRO-A46RKx" << 0x2164 << false;
        QTest::newRow("1786") << "KAMRO-A43LCx" << 0x1786 << false;
    }
    void setupStripsAndCounterField()
    {
        QFETCH(QString, family);
        QFETCH(int, productIndex);
        QFETCH(bool, strips);
        RdmBench bench;
        QVERIFY(bench.start());
        Ui_MainWindow *ui = bench.ui();
        clearTwoChannelStrips(ui);
        ui->P7LineEditCLOCurrentTimes1->setEnabled(false);
        bench.device.setFirmwareVersion(1);
        QVERIFY(bench.connectRDM(family, productIndex));
        QVERIFY(bench.settled());
        QCOMPARE(twoChannelStrips(ui), strips ? kBothLED1 : (QStringList{kNoPicture, kNoPicture}));
        // Until a CLO flag write says otherwise the field stays as it was.
        QVERIFY(!ui->P7LineEditCLOCurrentTimes1->isEnabled());
    }

    // Families of both buses in turn: each set-up shows what its family uses, whatever the one
    // before it hid, and the current widgets take the new family's range and default.
    void busesInTurn()
    {
        RdmBench bench;
        QVERIFY(bench.start());
        Ui_MainWindow *ui = bench.ui();

        // A one-channel RDM family hides channels 2 to 4, the "All" row and row 1.
        QVERIFY(bench.connectRDM("KAMRO-A42LRx", -1, true));
        QVERIFY(ui->P1SpinBoxCH2Current->isHidden());
        QVERIFY(ui->ItemFunctions->item(1)->isHidden());
        QVERIFY(ui->P3HSliderProgramCurrentAll->isHidden());
        QVERIFY(bench.disconnect());

        // A DALI family hides the RDM configuration row.
        bench.chooseFamily(0, "KAMRO-A46RKx");
        pressBoxTo(ui->CheckBoxCommWay, true);
        QVERIFY(bench.pressConnect());
        QVERIFY(bench.win->DALIWindow);
        QVERIFY(ui->ItemFunctions->item(4)->isHidden());
        QVERIFY(bench.disconnect());

        VersionDialogCloser closer(1, VersionDialogCloser::Way::Confirm);
        QVERIFY(bench.connectRDM("KAMRO-A46RKx", -1, true));
        for (int row = 0; row < 10; ++row)
            QCOMPARE(ui->ItemFunctions->item(row)->isHidden(), row == 5);
        for (QWidget *w : {static_cast<QWidget *>(ui->P1SpinBoxCH2Current), static_cast<QWidget *>(ui->P1SpinBoxCH4Current),
                           static_cast<QWidget *>(ui->P3HSliderProgramCurrentAll),
                           static_cast<QWidget *>(ui->P3HSliderProgramCurrentCH04),
                           static_cast<QWidget *>(ui->P5SpinBoxAddressCH04), static_cast<QWidget *>(ui->P1ComBoxAddrMode),
                           static_cast<QWidget *>(ui->P10CheckBoxChannel4Mask)})
            QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
        QVERIFY(ui->P3HSliderProgramCurrentCH04->isEnabled());
        for (QSpinBox *b : {ui->P1SpinBoxCH1Current, ui->P1SpinBoxCH4Current, ui->P3SpinBoxProgramCurrentValueCH02,
                            ui->P3SpinBoxProgramCurrentValueAll})
            QCOMPARE(b->value(), 850);
        QCOMPARE(ui->P3HSliderProgramCurrentCH03->maximum(), 1200);
        QCOMPARE(ui->P1GroupBoxBasicInfo_2->title(), QStringLiteral("Basic information(KAMRO-A46RKx)"));
        QCOMPARE(ui->P1LabelACInput->text(), QStringLiteral("187V~528V"));
        QCOMPARE(ui->P7ComBoxCLOChannel->count(), 5);
        QVERIFY(bench.disconnect());

        // Back to a three-channel RDM family: channel 4 goes, 1200 mA in the 700 to 2000 range.
        closer.versions.clear();
        QVERIFY(bench.connectRDM("KAMRO-A43LCx", -1, true));
        QVERIFY(ui->P1SpinBoxCH4Current->isHidden());
        QVERIFY(!ui->P3HSliderProgramCurrentCH04->isEnabled());
        QCOMPARE(ui->P3SpinBoxProgramCurrentValueCH01->value(), 1200);
        QCOMPARE(ui->P3SpinBoxProgramCurrentValueCH01->minimum(), 700);
        QCOMPARE(ui->P1LabelEffciency->text(), QStringLiteral("97.5%"));
        QCOMPARE(closer.versions, (QStringList{"<=S00E01", ">=S00E02"}));
    }

    // A normal connection after a broadcast one has all thirteen Read buttons back at once, 00A6
    // after a broadcast 00A6 too; the OTP pair of a class carries over to its next controller and
    // not to another class.
    void carriedOverState()
    {
        RdmBench bench;
        QVERIFY(bench.start());
        Ui_MainWindow *ui = bench.ui();
        VersionDialogCloser closer(0, VersionDialogCloser::Way::Confirm);
        bench.device.setFirmwareVersion(3);
        for (const QString &broadcastFamily : {QStringLiteral("KAMRO-A45LCx"), QStringLiteral("KAMRO-A40LRx")}) {
            QVERIFY(bench.disconnect());
            QVERIFY(bench.connectRDM(broadcastFamily, -1, true));
            if (broadcastFamily == QLatin1String("KAMRO-A45LCx"))
                QVERIFY(readButtonsAllDisabled(ui));
            for (QPushButton *b : {ui->P7ButtonReadCLO, ui->P8ButtonReadSTDMode, ui->P3ButtonCurrentPrgrammingRead})
                QVERIFY2(!b->isEnabled(), qPrintable(broadcastFamily + QLatin1Char(' ') + b->objectName()));
            QVERIFY(bench.disconnect());

            QVERIFY(bench.connectRDM("KAMRO-A40LRx", 0x00A6));
            QVERIFY(bench.settled());
            for (QPushButton *b :
                 {ui->P1ButtonReadAllData, ui->P1ButtonReadQuickConfig, ui->P10ButtonRDMModeRead,
                  ui->P11ButtonRDMFeatureRead, ui->P11ButtonReadProtecionStatus, ui->P11ButtonReadOPHours,
                  ui->P3ButtonCurrentPrgrammingRead, ui->P4ButtonOTPRead, ui->P5ButtonReadRDMAddr,
                  ui->P5ButtonReadDMXDLevel, ui->P5ButtonReadStandby, ui->P7ButtonReadCLO, ui->P8ButtonReadSTDMode})
                // (the protection and standby groups of 00A6 are hidden; their buttons are enabled in them)
                QVERIFY2(!b->testAttribute(Qt::WA_ForceDisabled),
                         qPrintable(broadcastFamily + QLatin1Char(' ') + b->objectName()));
            // The step buttons wait for their page's reads.
            QVERIFY(ui->P8ButtonReadSTD->testAttribute(Qt::WA_ForceDisabled));
            QVERIFY(!ui->P7ButtonReadCLOCurrentTime->isEnabled());
            QCOMPARE(ui->P7ButtonWriteCLOCurrentTime->text(), QStringLiteral("Clear"));
        }

        ui->P4SpinBoxNTCStartValue->setValue(95);
        ui->P4SpinBoxNTCEndValue->setValue(105);
        bench.controller()->DrawOTPCurve();
        QVERIFY(bench.disconnect());
        QVERIFY(bench.connectRDM("KAMRO-A40LRx", 0x00A6));
        QVERIFY(bench.settled());
        QCOMPARE(ui->P1SpinBoxOTPStartPoint->value(), 95);
        QCOMPARE(ui->P1SpinBoxOTPEndPoint->value(), 105);
        QCOMPARE(ui->P4HSliderOTPEndValue->value(), 105);
        QVERIFY(bench.disconnect());
        QVERIFY(bench.connectRDM("KAMRO-A41LRx", 0x178D));
        QVERIFY(bench.settled());
        QVERIFY(!ui->P8ButtonReadSTDMode->testAttribute(Qt::WA_ForceDisabled));
        QCOMPARE(ui->P4SpinBoxNTCStartValue->value(), 110);
        QCOMPARE(ui->P1SpinBoxOTPEndPoint->value(), 120);
    }

    // The channels' on/off states of the current page belong to the form: a later controller's
    // set-up keeps them, so a channel read off stays off (and out of the chart) until the next read
    // says otherwise; a row that a smaller family hid comes back in the state of its channel box.
    void channelStatesAcrossControllers()
    {
        RdmBench bench;
        QVERIFY(bench.start());
        Ui_MainWindow *ui = bench.ui();
        bench.device.setFirmwareVersion(2);
        bench.device.setByte(40, 5); // CH01 and CH03 on, CH02 off
        QVERIFY(bench.connectRDM("KAMRO-A43LCx", 0x1786));
        QVERIFY(bench.settled());
        ui->ItemFunctions->setCurrentRow(1);
        QVERIFY(QTest::qWaitFor([&] { return ui->ItemFunctions->isEnabled() && bench.settled(); }, 20000));
        QVERIFY(!ui->P10CheckBoxChannel2Mask->isChecked());
        QVERIFY(!ui->P3SpinBoxProgramCurrentValueCH02->isEnabled());

        struct Row {
            QSlider *slider;
            QSpinBox *box;
        };
        const Row rows[] = {{ui->P3HSliderProgramCurrentCH02, ui->P3SpinBoxProgramCurrentValueCH02},
                            {ui->P3HSliderProgramCurrentCH03, ui->P3SpinBoxProgramCurrentValueCH03},
                            {ui->P3HSliderProgramCurrentCH04, ui->P3SpinBoxProgramCurrentValueCH04}};
        auto expectRows = [&rows](const QVector<int> &states) { // 1 on, 0 off, -1 hidden
            for (int i = 0; i < 3; ++i) {
                const Row &r = rows[i];
                const QString what = r.box->objectName();
                if (states[i] < 0) {
                    QVERIFY2(r.box->isHidden() && !r.box->isEnabled() && !r.slider->isEnabled(), qPrintable(what));
                    continue;
                }
                const bool on = states[i] == 1;
                QVERIFY2(!r.box->isHidden() && !r.slider->isHidden(), qPrintable(what));
                QVERIFY2(r.box->isEnabled() == on && r.slider->isEnabled() == on, qPrintable(what));
                QVERIFY2(r.slider->styleSheet() == (on ? SliderEnable : SliderDisable), qPrintable(what));
            }
        };
        auto curveColours = [ui] {
            QStringList colours;
            for (QAbstractSeries *s : ui->P3ChartViewOutputCurrent->chart()->series())
                colours << qobject_cast<QLineSeries *>(s)->pen().color().name();
            return colours;
        };
        // Envelope, CH01, CH02, CH03, CH04.
        const QString kEnvelope = "#00ff00", kCH01 = "#0055ff", kCH03 = "#aa55ff", kCH04 = "#005500";
        expectRows({0, 1, -1});

        // A reconnect, and a four-channel family of the other bus's numbering: CH02 stays off.
        QVERIFY(bench.disconnect());
        QVERIFY(bench.connectRDM("KAMRO-A43LCx", 0x1786));
        QVERIFY(bench.settled());
        expectRows({0, 1, -1});
        QCOMPARE(curveColours(), (QStringList{kEnvelope, kCH01, kCH03}));
        QVERIFY(bench.disconnect());
        QVERIFY(bench.connectRDM("KAMRO-A46RKx", 0x2164));
        QVERIFY(bench.settled());
        expectRows({0, 1, 1}); // CH04's box kept the form's "on"
        QCOMPARE(curveColours(), (QStringList{kEnvelope, kCH01, kCH03, kCH04}));
        QVERIFY(bench.disconnect());

        // A one-channel family hides the rows; the three-channel one shows them as their boxes say.
        QVERIFY(bench.connectRDM("KAMRO-A42LRx", -1, true));
        expectRows({-1, -1, -1});
        QVERIFY(bench.disconnect());
        QVERIFY(bench.connectRDM("KAMRO-A43LCx", 0x1786));
        QVERIFY(bench.settled());
        expectRows({0, 1, -1});
        QCOMPARE(curveColours(), (QStringList{kEnvelope, kCH01, kCH03}));
    }

    // At the real pace, the address-mode read-back goes out no earlier than its 3000 ms after the
    // write's completion: measured from a listener of the completion that runs before the
    // controller's, to the read-back frame's arrival at the simulated tool.
    void addrModeReadBackDelay()
    {
        RdmBench bench;
        QVERIFY(bench.start());
        Ui_MainWindow *ui = bench.ui();
        bench.device.setFirmwareVersion(3);
        bench.device.setByte(40, 7);
        QVERIFY(bench.connectRDM("KAMRO-A40LRx", 0x00A6));
        QVERIFY(bench.settled());
        ui->ItemFunctions->setCurrentRow(1);
        QVERIFY(QTest::qWaitFor([&] { return ui->ItemFunctions->isEnabled() && bench.settled(); }, 20000));
        ui->P10ComBoxAddrMode->setCurrentIndex(1);

        Timing::setScale(1.0);
        QElapsedTimer clock;
        clock.start();
        qint64 writeDoneNs = -1;
        QObject listener;
        connect(bench.link.get(), &SerialPort::SigFrameState, &listener, [&] {
            if (writeDoneNs < 0)
                writeDoneNs = clock.nsecsElapsed();
        });
        bench.tool->clearFrames();
        std::atomic<qint64> readBackNs{-1};
        std::thread watch([&] {
            if (bench.tool->waitForFrames(2, 20000))
                readBackNs = clock.nsecsElapsed();
        });
        QTest::mouseClick(ui->P10ButtonRDMModeWrite, Qt::LeftButton);
        const bool ended = QTest::qWaitFor([&] { return !bench.controller()->isChainRunning(); }, 20000);
        watch.join();
        Timing::setScale(0.1);
        QVERIFY(ended);
        QCOMPARE(ui->labelStatus->text(), TransWriteSuccessfully[true]);
        QCOMPARE(bench.tool->frames().value(0), QByteArray::fromHex("FA071500000117"));
        QCOMPARE(bench.tool->frames().value(1), QByteArray::fromHex("FA071500100026"));
        QVERIFY(writeDoneNs >= 0 && readBackNs >= 0);
        const qint64 gapMs = (readBackNs - writeDoneNs) / 1000000;
        QVERIFY2(readBackNs - writeDoneNs >= qint64(3000) * 1000000, qPrintable(QString::number(gapMs)));
    }

    // The rules for a firmware word read again later (read-all, quick configuration).
    void featureLevelFromWord()
    {
        RdmBench bench;
        QVERIFY(bench.start());
        VersionDialogCloser closer(0, VersionDialogCloser::Way::Confirm);
        QVERIFY(bench.connectRDM("KAMRO-A40LRx", -1, true));
        RDMPageController *c = bench.controller();
        QCOMPARE(int(c->FeatureLevelFromWord(2)), 2);  // product index not read yet
        c->DriverModelProductIndex = 5854;
        QCOMPARE(int(c->FeatureLevelFromWord(2)), 4);
        QVERIFY(bench.disconnect());
        QVERIFY(bench.connectRDM("KAMRO-A45LCx", -1, true));
        QCOMPARE(int(bench.controller()->FeatureLevelFromWord(0)), 1);
        QCOMPARE(int(bench.controller()->FeatureLevelFromWord(3)), 3);
    }

    // The message box title and the nameplate in Chinese.
    void chineseTexts_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("productIndex");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("efficiency");
        QTest::newRow("00A6") << "KAMRO-A40LRx" << 0x00A6 << QString::fromUtf8("提示") << "97.8%";
        QTest::newRow("178D") << "KAMRO-A41LRx" << 0x178D << QString::fromUtf8("提示") << "97.9%";
        QTest::newRow("218A") << "KAMRO-A45LCx" << 0x218A << "Tip" << "97%";
    }
    void chineseTexts()
    {
        QFETCH(QString, family);
        QFETCH(int, productIndex);
        QFETCH(QString, title);
        QFETCH(QString, efficiency);
        RdmBench bench;
        bench.device.setFirmwareVersion(3);
        QDir().mkpath("Profile");
        QSettings("Profile/lan.ini", QSettings::IniFormat).setValue("Language", 0);
        QVERIFY(bench.start());
        QVERIFY(!bench.win->LanType);
        QVERIFY(bench.connectRDM(family, productIndex));
        QVERIFY(bench.settled());
        Ui_MainWindow *ui = bench.ui();
        QCOMPARE(ui->P1GroupBoxBasicInfo_2->title(), QString::fromUtf8("基本信息(") + family + ")");
        QCOMPARE(ui->P1LabelEffciency->text(), efficiency);
        bench.boxes->titles.clear();
        bench.controller()->ShowDebugInfo("x");
        QCOMPARE(bench.boxes->titles, QStringList{title});
        QCOMPARE(ui->labelStatus->text(), QStringLiteral("x"));
    }

    // One link per linked signal, of the current controller only, after controllers of both
    // buses and of other RDM families had the form.
    void oneLinkPerSignal()
    {
        RdmBench bench;
        QVERIFY(bench.start());
        Ui_MainWindow *ui = bench.ui();
        struct Probe {
            QObject *object;
            const char *signal;
        };
        const std::vector<Probe> probes = {
            {ui->P1ButtonReadAllData, SIGNAL(released())},
            {ui->P1CheckBoxAddrMode, SIGNAL(stateChanged(int))},
            {ui->P1SpinBoxCH3Current, SIGNAL(valueChanged(int))},
            {ui->P1RButtonNTCType10K, SIGNAL(clicked(bool))},
            {ui->P10CheckBoxChannel3Mask, SIGNAL(stateChanged(int))},
            {ui->P3HSliderProgramCurrentCH02, SIGNAL(valueChanged(int))},
            {ui->P4SpinBoxNTCEndValue, SIGNAL(valueChanged(int))},
            {ui->P5HSliderLevel, SIGNAL(valueChanged(int))},
            {ui->P5ButtonWriteStandby, SIGNAL(released())},
            {ui->P7SpinBoxCLOPercent8, SIGNAL(valueChanged(int))},
            {ui->P8TimeEditSTDTime5, SIGNAL(timeChanged(QTime))},
            {ui->P9ButtonFirmwareUpdate, SIGNAL(released())},
            {ui->P11ButtonReadProtecionStatus, SIGNAL(released())},
            {ui->actionSave, SIGNAL(triggered(bool))},
            {ui->ItemFunctions, SIGNAL(itemSelectionChanged())},
        };
        QVector<int> base;
        for (const Probe &p : probes)
            base << ReceiverPeek::count(p.object, p.signal);

        VersionDialogCloser closer(1, VersionDialogCloser::Way::Confirm);
        QVERIFY(bench.connectRDM("KAMRO-A46RKx", -1, true));
        QVERIFY(bench.disconnect());
        bench.chooseFamily(0, "KAMRO-A43LCx");
        pressBoxTo(ui->CheckBoxCommWay, true);
        QVERIFY(bench.pressConnect());
        QVERIFY(bench.disconnect());
        QVERIFY(bench.connectRDM("KAMRO-A46RKx", -1, true));
        for (size_t i = 0; i < probes.size(); ++i)
            QCOMPARE(ReceiverPeek::count(probes[i].object, probes[i].signal) - base[int(i)], 1);
        QVERIFY(bench.disconnect());

        // 178D has two channels, no standby and no protection readings.
        bench.device.setFirmwareVersion(1);
        QVERIFY(bench.connectRDM("KAMRO-A41LRx", 0x178D));
        QVERIFY(bench.settled());
        const QVector<int> expected = {1, 1, 0, 1, 0, 1, 1, 1, 0, 1, 1, 1, 0, 1, 1};
        for (size_t i = 0; i < probes.size(); ++i)
            QCOMPARE(ReceiverPeek::count(probes[i].object, probes[i].signal) - base[int(i)], expected[int(i)]);
    }

    // The page switch: each row's page; four rows lock the list for their entry read.
    void pageSwitch()
    {
        RdmBench bench;
        QVERIFY(bench.start());
        VersionDialogCloser closer(0, VersionDialogCloser::Way::Confirm);
        QVERIFY(bench.connectRDM("KAMRO-A46RKx", -1, true));
        Ui_MainWindow *ui = bench.ui();
        const int pages[] = {0, 9, 2, 3, 4, -1, 6, 7, 10, 8};
        for (int row : {1, 0, 2, 3, 4, 6, 7, 8, 9, 0}) {
            ui->ItemFunctions->setCurrentRow(row);
            QCOMPARE(ui->stackedWidget->currentIndex(), pages[row]);
            QTRY_VERIFY_WITH_TIMEOUT(ui->ItemFunctions->isEnabled(), 15000);  // the entry reads give it back
        }
        // Row 5 (hidden on RDM) changes nothing.
        ui->ItemFunctions->setCurrentRow(5);
        QCOMPARE(ui->stackedWidget->currentIndex(), 0);
        QVERIFY(bench.disconnect());

        // 00AA: the Channel configuration row does nothing.
        QVERIFY(bench.connectRDM("KAMRO-A42LRx", -1, true));
        ui->ItemFunctions->setCurrentRow(1);
        QCOMPARE(ui->stackedWidget->currentIndex(), 0);
        ui->ItemFunctions->setCurrentRow(3);
        QCOMPARE(ui->stackedWidget->currentIndex(), 3);
        // The entry read's frame ends before the simulated device goes.
        QTRY_VERIFY_WITH_TIMEOUT(ui->ItemFunctions->isEnabled(), 15000);
    }
};

QTEST_MAIN(TestRdmController)
#include "tst_rdmcontroller.moc"
