// Source encoding: UTF-8.
// The diagnostics chains of the DALI controllers through the page's Read buttons: power metering
// on a multiple-address bus and without a bus search, the family gates of the power-metering
// chain, and the protection read of the models that read every flag once.
#include <QtTest>

#include "DRV_dalicontroller.h"
#include "DRV_modeltables.h"
#include "DRV_pagefactory.h"
#include "DRV_timing.h"
#include "DRV_translation.h"
#include "DaliAccessTrace.h"
#include "DriverBench.h"
#include "SimDaliMultiBus.h"
#include "SimDaliReadAll.h"
#include "SimDiagDriver.h"

#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

quint64 gtinOf(const QString &variant)
{
    return ModelTables::DALIDriverDataBaseGTIN().value(variant);
}

const int kRoot = 7; // short address 3

// The accesses after the bus search: from the firmware-version read on.
QStringList afterSearch(const QList<QByteArray> &frames, int root)
{
    const QStringList all = DaliAccesses(frames);
    const int from = all.indexOf(QStringLiteral("%1 0/9-10").arg(root));
    return from < 0 ? all : QStringList(all.mid(from));
}

QStringList sel(int dtr2, const QString &access)
{
    return {QStringLiteral("DTR2 %1").arg(dtr2), access};
}

} // namespace

class TestDaliDiagPaths : public QObject
{
    Q_OBJECT

    static DALIPageController *build(DriverBench &bench, const QString &className, const QString &family,
                                     const QString &variant, int addr)
    {
        bench.chooseFamily(0, family);
        auto *c = qobject_cast<DALIPageController *>(CreatePageController(
            className, bench.ui(), bench.link.get(), 0, QVariantList{true, variant, gtinOf(variant), addr}));
        if (c && !QTest::qWaitFor([c] { return !c->isChainRunning(); }, 15000))
            qWarning("start-up chain did not end");
        if (c)
            c->ui->ItemFunctions->setCurrentRow(8);
        return c;
    }
    // Presses a Read button of the page; its chain runs behind the modal busy dialog, so the press
    // returns at the chain's end. Gives the time the press took.
    static qint64 press(DALIPageController *c, QPushButton *button)
    {
        qint64 took = -1;
        QTimer::singleShot(0, button, [button, &took] {
            QElapsedTimer clock;
            clock.start();
            QTest::mouseClick(button, Qt::LeftButton);
            took = clock.elapsed();
        });
        if (!QTest::qWaitFor([&took] { return took >= 0; }, 120000) || c->isChainRunning())
            return -1;
        return took;
    }
    static void finish(DriverBench &bench, DALIPageController *c)
    {
        c->EndController();
        QTest::qWait(20);
        bench.tool->setDaliBus(nullptr);
    }

private slots:
    void initTestCase() { Timing::setScale(0.1); }

    // 218A on a bus where each channel is a device of its own, before any search: the search
    // numbers the devices, the root and the channel map it finds replace the controller's, and the
    // channel 2 values come from channel 2's own device.
    void powerMeteringMultipleAddresses()
    {
        DriverBench bench;
        SimDaliMultiBus bus(7);
        SimDaliChannelGear *root = bus.addRoot(0x03);
        SimDaliChannelGear *second = bus.addChannel(1);
        SimDriverReadings r;
        r.firmware = 0x0101;
        SimSetDriverReadings(*root, gtinOf("KAMRO-A45LCA"), r);
        SimChannelReadings ch1, ch2;
        ch1.voltage = 480;
        ch1.current = 1200;
        ch2.voltage = 470;
        ch2.current = 1100;
        SimSetChannelReadings(*root, ch1);
        SimSetChannelReadings(*second, ch2);
        bench.tool->setDaliBus(&bus);
        QVERIFY(bench.start());
        DALIPageController *c = build(bench, "MainWindow218ADALI", "KAMRO-A45LCx", "KAMRO-A45LCA", 255);
        QVERIFY(c);
        QCOMPARE(c->DALIDriverAddr, 255);
        QCOMPARE(bench.ui()->stackedWidget->currentIndex(), 10);
        bench.tool->clearFrames();

        // The search's answer windows stay well above what the simulated bus takes to answer.
        Timing::setScale(0.25);
        const bool pressed = press(c, bench.ui()->P11ButtonRDMFeatureRead) >= 0;
        Timing::setScale(0.1);
        QVERIFY(pressed);
        QCOMPARE(bench.ui()->labelStatus->text(), TransReadSuccessfully[true]);
        QVERIFY(root->shortAddress >= 0 && second->shortAddress >= 0);
        const int rootAddr = 2 * root->shortAddress + 1, secondAddr = 2 * second->shortAddress + 1;
        QCOMPARE(c->DALIDriverAddr, rootAddr);
        QCOMPARE(c->DALIChannelAddr.value(0), rootAddr);
        QCOMPARE(c->DALIChannelAddr.value(1), secondAddr);
        const QString a = QString::number(rootAddr);
        QStringList expected{a + " 0/9-10"};
        expected << sel(250, a + " 205/11-12") << "255 7/19-22" << sel(250, a + " 202/12-15")
                 << sel(250, a + " 203/12-15") << sel(250, a + " 206/18-21")
                 << sel(251, QStringLiteral("%1 206/18-21").arg(secondAddr)) << "DTR2 0";
        QCOMPARE(afterSearch(bench.tool->frames(), rootAddr), expected);
        QCOMPARE(bench.ui()->P11LabelACVoltage->text(), QStringLiteral("230.5"));
        QCOMPARE(bench.ui()->P11LabelOutputVoltage->text(), QStringLiteral("48.0"));
        QCOMPARE(bench.ui()->P11LabelOutputCurrent->text(), QStringLiteral("1.2"));
        QCOMPARE(bench.ui()->P11LabelOutputVoltage_2->text(), QStringLiteral("47.0"));
        QCOMPARE(bench.ui()->P11LabelOutputCurrent_2->text(), QStringLiteral("1.1"));
        QVERIFY(bench.ui()->P11ButtonRDMFeatureRead->isEnabled());
        finish(bench, c);
    }

    // 1767 searches nowhere: the version read comes first, channel 1 is read by broadcast after
    // its two flags, and the busy dialog walks through its texts.
    void powerMeteringWithoutSearch()
    {
        DriverBench bench;
        SimDiagDriver gear(gtinOf("KAMRO-A42LDA"), 0x0086);
        gear.shortAddress = (kRoot - 1) / 2;
        gear.setChannelValue(1, 206, 18, 2, 431);
        gear.setChannelValue(1, 206, 20, 2, 900);
        bench.tool->setDaliBus(&gear);
        QVERIFY(bench.start());
        DALIPageController *c = build(bench, "MainWindow1767DALI", "KAMRO-A42LDx", "KAMRO-A42LDA", kRoot);
        QVERIFY(c);
        bench.tool->clearFrames();
        BusyDialogTexts shown(c);
        QVERIFY(press(c, bench.ui()->P11ButtonRDMFeatureRead) >= 0);
        QCOMPARE(bench.ui()->labelStatus->text(), TransReadSuccessfully[true]);
        QCOMPARE(DaliAccesses(bench.tool->frames()),
                 (QStringList{"7 0/9-10", "7 205/11-12", "255 7/19-22", "7 202/12-15", "7 203/12-15", "255 206/26",
                              "255 206/24", "255 206/18-21", "DTR2 0"}));
        const int first = shown.texts.indexOf(TransStatus90[true]);
        QVERIFY(first >= 0);
        QCOMPARE(shown.texts.mid(first), (QStringList{TransStatus90[true], "Reading AC current", "Reading active power",
                                                      "Reading apparent power", "Reading output parameters..."}));
        QCOMPARE(bench.ui()->P11LabelOutputVoltage->text(), QStringLiteral("43.1"));
        QCOMPARE(bench.ui()->P11LabelOutputCurrent->text(), QStringLiteral("0.9"));
        QCOMPARE(c->DALIDriverAddr, kRoot);
        finish(bench, c);
    }

    void powerMeteringGates_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<bool>("probeAnswered"); // the start-up probe of bank 8, location 11
        QTest::addColumn<int>("word");           // firmware word read by the chain
        QTest::addColumn<int>("selection");      // DTR2 before the mains, power and channel 1 reads
        QTest::addColumn<int>("channels");       // channels read
        QTest::addColumn<bool>("hidden");        // the chain hides the labels of channels 2 and up
        QTest::newRow("2175 word 0, level 1: hidden, every channel")
            << "MainWindow2175DALI" << "KAMRO-A44LCx" << "KAMRO-A44LCA" << true << 0 << 0 << 3 << true;
        QTest::newRow("2175 word 1, level 0: channel 1 only")
            << "MainWindow2175DALI" << "KAMRO-A44LCx" << "KAMRO-A44LCA" << false << 1 << 250 << 1 << false;
        QTest::newRow("2175 SIVEN-B51Tx word 0, level 0")
            << "MainWindow2175DALI" << "SIVEN-B51Tx" << "SIVEN-B51TB" << false << 0 << 250 << 3 << false;
        QTest::newRow("218A word 0") << "MainWindow218ADALI" << "KAMRO-A45LCx" << "KAMRO-A45LCA" << true << 0 << 250
                                     << 2 << false;
    }
    // The word read by the chain decides the labels and the selection, the level set at start-up
    // (or the family) whether the chain goes beyond channel 1.
    void powerMeteringGates()
    {
        QFETCH(QString, className);
        QFETCH(QString, family);
        QFETCH(QString, variant);
        QFETCH(bool, probeAnswered);
        QFETCH(int, word);
        QFETCH(int, selection);
        QFETCH(int, channels);
        QFETCH(bool, hidden);
        DriverBench bench;
        SimDiagDriver gear(gtinOf(variant), 0x1234, 1);
        gear.shortAddress = (kRoot - 1) / 2;
        gear.answersStandby = probeAnswered;
        gear.setMemory(0, 9, quint8(word >> 8));
        gear.setMemory(0, 10, quint8(word));
        bench.tool->setDaliBus(&gear);
        QVERIFY(bench.start());
        DALIPageController *c = build(bench, className, family, variant, kRoot);
        QVERIFY(c);
        QVERIFY(!bench.ui()->P11LabelOutputVoltage_2->isHidden() || !probeAnswered);
        bench.tool->clearFrames();
        QVERIFY(press(c, bench.ui()->P11ButtonRDMFeatureRead) >= 0);
        QCOMPARE(bench.ui()->labelStatus->text(), TransReadSuccessfully[true]);
        const QString a = QString::number(kRoot);
        QStringList expected{a + " 0/9-10"};
        expected << sel(selection, a + " 205/11-12") << "255 7/19-22" << sel(selection, a + " 202/12-15")
                 << sel(selection, a + " 203/12-15") << sel(selection, "255 206/18-21");
        for (int ch = 2; ch <= channels; ++ch)
            expected << sel(249 + ch, "255 206/18-21");
        expected << "DTR2 0";
        QCOMPARE(afterSearch(bench.tool->frames(), kRoot), expected);
        if (hidden || probeAnswered) {
            QCOMPARE(bench.ui()->P11LabelOutputVoltage_2->isHidden(), hidden);
            QCOMPARE(bench.ui()->label_280->isHidden(), hidden);
        }
        finish(bench, c);
    }

    void protectionSingleRead_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("variant");
        QTest::newRow("1741") << "MainWindow1741DALI" << "KAMRO-A40LDx" << "KAMRO-A40LDA";
        QTest::newRow("1767") << "MainWindow1767DALI" << "KAMRO-A42LDx" << "KAMRO-A42LDA";
        QTest::newRow("178D") << "MainWindow178DDALI" << "KAMRO-A41LDx" << "KAMRO-A41LDA";
    }
    // One read per flag, no DTR2: the channel flags at channel entry 0 (still the broadcast
    // address), the driver's flags at its root; 0.2 s pauses around the OVP, SCP and OPP reads.
    void protectionSingleRead()
    {
        QFETCH(QString, className);
        QFETCH(QString, family);
        QFETCH(QString, variant);
        DriverBench bench;
        SimDiagDriver gear(gtinOf(variant), 0x1234);
        gear.shortAddress = (kRoot - 1) / 2;
        gear.setChannelValue(1, 206, 24, 1, 1); // SCP
        gear.setValue(205, 17, 1, 3);           // AC UVP
        bench.tool->setDaliBus(&gear);
        QVERIFY(bench.start());
        DALIPageController *c = build(bench, className, family, variant, kRoot);
        QVERIFY(c);
        QCOMPARE(c->DALIChannelAddr.value(0), 255);
        for (QRadioButton *r : {bench.ui()->P11RButtonCH01Pro_2, bench.ui()->P11RButtonCH01Pro})
            QVERIFY(r->isHidden());
        bench.tool->clearFrames();
        BusyDialogTexts shown(c);
        Timing::setScale(0.3); // pauses well above what the frames themselves take
        // Six pauses of 0.2 s besides the link's pauses before and after each of the 21 frames.
        const int least = 6 * Timing::ms(Timing::ProtectionStepPauseMs)
                          + 21 * (Timing::ms(Timing::ChainStepPauseMs) + Timing::ms(Timing::AfterWritePauseMs));
        const qint64 took = press(c, bench.ui()->P11ButtonReadProtecionStatus);
        Timing::setScale(0.1);
        QVERIFY(took >= 0);
        QCOMPARE(bench.ui()->labelStatus->text(), TransReadSuccessfully[true]);
        QCOMPARE(DaliAccesses(bench.tool->frames()), (QStringList{"255 206/26", "255 206/24", "7 205/19", "7 205/17",
                                                                  "7 205/23", "7 206/28", "255 205/21"}));
        QCOMPARE(shown.texts, (QStringList{"Reading OVP status", "Reading SCP status", "Reading AC OVP status",
                                           "Reading AC UVP status", "Reading driver temperature protection status",
                                           "Reading LED module temperature protection status",
                                           "Reading over power protection status"}));
        Ui_MainWindow *ui = bench.ui();
        QVERIFY(ui->P11ButtonStatusOVP->isEnabled());
        QVERIFY(!ui->P11ButtonStatusSCP->isEnabled());
        QVERIFY(!ui->P11ButtonStatusACUVP->isEnabled());
        QVERIFY(ui->P11ButtonStatusACOVP->isEnabled() && ui->P11ButtonStatusOPP->isEnabled());
        QVERIFY2(took >= least, qPrintable(QStringLiteral("%1 ms").arg(took)));
        QVERIFY(ui->P11ButtonReadProtecionStatus->isEnabled());
        finish(bench, c);
    }
};

QTEST_MAIN(TestDaliDiagPaths)
#include "tst_dalidiagpaths.moc"
