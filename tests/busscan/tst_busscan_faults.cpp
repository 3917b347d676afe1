// DALI bus search: short-address rules, odd devices, a bus without root, a port that dies.
#include "busscan_rig.h"

#include <algorithm>

class TstBusScanFaults : public QObject {
    Q_OBJECT
private slots:
    void init() { Timing::setScale(Scale); }
    void cleanup() { Timing::setScale(1.0); }

    void addressRules_data();
    void addressRules();
    void noRootDevice();
    void portVanishes_data();
    void portVanishes();
};

// How each device is recorded; devices are found in list order, the last one is the root.
// reported: -1 the device answers QUERY SHORT ADDRESS truthfully, -2 it does not answer,
// otherwise the byte it answers whatever its short address.
void TstBusScanFaults::addressRules_data()
{
    QTest::addColumn<QList<int>>("preset");
    QTest::addColumn<QList<int>>("reported");
    QTest::addColumn<QVector<int>>("driverAddr");
    QTest::addColumn<QList<int>>("finalShort");
    QTest::addColumn<int>("root");

    QTest::newRow("fresh") << QList<int>{-1, -1, -1} << QList<int>{-1, -1, -1} << QVector<int>{1, 3, 5}
                           << QList<int>{0, 1, 2} << 5;
    QTest::newRow("clash with a device found before")
        << QList<int>{0, 0} << QList<int>{-1, -1} << QVector<int>{1, 3} << QList<int>{0, 1} << 3;
    QTest::newRow("new address is the lowest free, not the place")
        << QList<int>{1, -1} << QList<int>{-1, -1} << QVector<int>{3, 1} << QList<int>{1, 0} << 1;
    QTest::newRow("gaps filled in order") << QList<int>{0, 2, -1, -1} << QList<int>{-1, -1, -1, -1}
                                          << QVector<int>{1, 5, 3, 7} << QList<int>{0, 2, 1, 3} << 7;
    QTest::newRow("reports another's address")
        << QList<int>{2, -1} << QList<int>{-1, 5} << QVector<int>{5, 1} << QList<int>{2, 0} << 1;
    QTest::newRow("reports a byte that is no address")
        << QList<int>{-1, -1} << QList<int>{0x40, -1} << QVector<int>{1, 3} << QList<int>{0, 1} << 3;
    QTest::newRow("no answer to QUERY SHORT ADDRESS: recorded 255, root by broadcast")
        << QList<int>{-1, -1} << QList<int>{-2, -1} << QVector<int>{255, 1} << QList<int>{-1, 0} << 255;
}

void TstBusScanFaults::addressRules()
{
    QFETCH(QList<int>, preset);
    QFETCH(QList<int>, reported);
    QFETCH(QList<int>, finalShort);
    Rig rig;
    const int n = preset.size();
    for (int i = 0; i < n; ++i) {
        SimDaliChannelGear *g = i == n - 1 ? rig.bus.addRoot(0x01, 1, preset[i]) : rig.bus.addChannel(i + 1, preset[i]);
        g->plannedRandom = {quint32(0x100000 * (i + 1))};
        if (reported[i] == -2)
            g->silentOnQueryShortAddr = true;
        else if (reported[i] >= 0)
            g->reportedShortAddr = quint8(reported[i]);
    }
    QVERIFY(rig.open());

    const Outcome o = scan(&rig.link, 255, 2);

    QCOMPARE(o.codes, QList<int>{0});
    QTEST(o.driverAddr, "driverAddr");
    QTEST(o.root, "root");
    for (int i = 0; i < n; ++i)
        QCOMPARE(rig.bus.device(i)->shortAddress, finalShort[i]);
}

// Devices found, none of them answers bank 2: the failed ending; the addresses stay programmed.
void TstBusScanFaults::noRootDevice()
{
    Rig rig;
    rig.bus.addChannel(1);
    rig.bus.addChannel(2);
    QVERIFY(rig.open());

    const Outcome o = scan(&rig.link, 255, 3);

    QCOMPARE(o.texts, (QStringList{Opening, ScanText, Failed}));
    QCOMPARE(o.codes, QList<int>{1});
    QCOMPARE(o.root, None);
    QCOMPARE(o.driverAddr, noneList(3));
    QCOMPARE(o.channels, channelMap(None, None, None, None));
    QList<int> given{rig.bus.device(0)->shortAddress, rig.bus.device(1)->shortAddress};
    std::sort(given.begin(), given.end());
    QCOMPARE(given, (QList<int>{0, 1}));
}

// The port dies under the run: one failure, promptly, and nothing sent after it.
void TstBusScanFaults::portVanishes_data()
{
    QTest::addColumn<int>("atFrame");
    QTest::newRow("before the mode read") << 2;
    QTest::newRow("in a search pass") << 50;
    QTest::newRow("in the channel mapping") << 126;
}

void TstBusScanFaults::portVanishes()
{
    QFETCH(int, atFrame);
    Rig rig;
    rig.bus.addRoot(0x03);
    rig.tool.setVanishAtFrame(atFrame);
    QVERIFY(rig.open());

    const Outcome o = scan(&rig.link, 255, 2, &rig.tool);

    QCOMPARE(o.codes, QList<int>{1});
    QVERIFY(!o.texts.isEmpty());
    QCOMPARE(o.texts.last(), Failed);
    QCOMPARE(o.texts.count(Failed) + o.texts.count(Success), 1);
    QCOMPARE(o.root, None);
    QCOMPARE(o.driverAddr, noneList(2));
    QCOMPARE(o.channels, channelMap(None, None, None, None));
    QCOMPARE(rig.tool.frameCount(), atFrame);
    // Promptly: once the port is gone, no pause beyond the one under way (the longest is the
    // pause before WITHDRAW).
    QVERIFY(o.pausedAtVanish >= 0);
    QVERIFY2(o.paused - o.pausedAtVanish <= Timing::ms(Timing::ScanBeforeWithdrawPauseMs),
             qPrintable(QStringLiteral("%1 after %2").arg(o.paused - o.pausedAtVanish).arg(o.pausedAtVanish)));
}

QTEST_GUILESS_MAIN(TstBusScanFaults)
#include "tst_busscan_faults.moc"
