// DALI bus search against a simulated multi-channel driver: endings, frames, fresh and addressed buses.
#include "busscan_rig.h"

#include <algorithm>

class TstBusScan : public QObject {
    Q_OBJECT
private slots:
    void init() { Timing::setScale(Scale); }
    void cleanup() { Timing::setScale(1.0); }

    void endingsWithoutSearch_data();
    void endingsWithoutSearch();
    void oneDeviceFramesAndPauses();
    void freshBus_data();
    void freshBus();
    void alreadyAddressed();
    void secondSearchRefused();
};

// The endings reached before (or instead of) a search.
void TstBusScan::endingsWithoutSearch_data()
{
    QTest::addColumn<bool>("silentTool");
    QTest::addColumn<int>("refusedFrame"); // the tool answers 00 to this frame, 0 = none
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("rootShortAddr");
    QTest::addColumn<int>("givenRoot");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("root");
    QTest::addColumn<QVector<int>>("driverAddr");
    QTest::addColumn<bool>("searched");

    QTest::newRow("tool silent") << true << 0 << 1 << -1 << 255 << QStringList{Opening, Failed} << 1 << None
                                 << noneList(3) << false;
    QTest::newRow("single-address mode") << false << 0 << 0 << 4 << 9 << QStringList{Opening, Success} << 0
                                         << None << noneList(3) << false;
    QTest::newRow("known root answers") << false << 0 << 1 << 4 << 9 << QStringList{Opening, Opening, Success}
                                        << 0 << 9 << QVector<int>{} << false;
    QTest::newRow("known root gone") << false << 0 << 1 << -1 << 9
                                     << QStringList{Opening, Opening, ScanText, Success} << 0 << 1
                                     << QVector<int>{1} << true;
    QTest::newRow("no root given") << false << 0 << 1 << 4 << 255 << QStringList{Opening, ScanText, Success} << 0
                                   << 9 << QVector<int>{9} << true;
    // Frame 12 is the first COMPARE (mode read 3, initialisation 5, search address 3).
    QTest::newRow("first COMPARE unanswered") << false << 12 << 1 << -1 << 255
                                              << QStringList{Opening, ScanText, Failed} << 1 << None
                                              << noneList(3) << true;
}

void TstBusScan::endingsWithoutSearch()
{
    QFETCH(bool, silentTool);
    QFETCH(int, refusedFrame);
    QFETCH(int, mode);
    QFETCH(int, rootShortAddr);
    QFETCH(int, givenRoot);
    Rig rig;
    rig.bus.addRoot(0x01, quint8(mode), rootShortAddr);
    if (silentTool)
        rig.tool.setAnswerMode(SimTool::AnswerMode::Silent);
    if (refusedFrame)
        rig.tool.refuseFrame(refusedFrame);
    QVERIFY(rig.open());

    const Outcome o = scan(&rig.link, givenRoot, 3);

    QTEST(o.texts, "texts");
    QFETCH(int, code);
    QCOMPARE(o.codes, QList<int>{code});
    QTEST(o.root, "root");
    QTEST(o.driverAddr, "driverAddr");
    QFETCH(bool, searched);
    QCOMPARE(rig.frames(0xA5) > 0, searched); // INITIALISE
    QCOMPARE(rig.frames(0xA7) > 0, searched); // RANDOMISE
    if (!searched)
        QCOMPARE(o.channels, channelMap(None, None, None, None));
    if (QByteArray(QTest::currentDataTag()) == "known root answers") {
        // Nothing after the root's own mode read.
        const QList<QByteArray> f = rig.tool.frames();
        QCOMPARE(f.size(), 6);
        QCOMPARE(f.last(), QByteArray("\x09\xC5\x03", 3));
    }
}

// The frames of a run on a one-device bus, and its fixed pauses.
void TstBusScan::oneDeviceFramesAndPauses()
{
    Rig rig;
    rig.bus.addRoot(0x01);
    QVERIFY(rig.open());

    const Outcome o = scan(&rig.link, 255, 2);
    QCOMPARE(o.codes, QList<int>{0});
    QCOMPARE(o.root, 1);
    QCOMPARE(o.driverAddr, QVector<int>{1});
    QCOMPARE(o.channels, channelMap(1, None, None, None));

    const QList<QByteArray> f = rig.tool.frames();
    const QList<QByteArray> opening{
        QByteArray("\xA3\x04\x01", 3), QByteArray("\xC3\x08\x01", 3), QByteArray("\xFF\xC5\x03", 3), // mode read
        QByteArray("\xA1\x00\x01", 3), QByteArray("\xA5\x00\x02", 3), QByteArray("\xA5\x00\x01", 3), // TERMINATE, INITIALISE
        QByteArray("\xA7\x00\x02", 3), QByteArray("\xA7\x00\x01", 3),                               // RANDOMISE
        QByteArray("\xB1\xFF\x01", 3), QByteArray("\xB3\xFF\x01", 3), QByteArray("\xB5\xFF\x01", 3), // probe
        QByteArray("\xA9\x00\x03", 3),
        QByteArray("\xB1\x7F\x01", 3), QByteArray("\xB3\xFF\x01", 3), QByteArray("\xB5\xFF\x01", 3), // bit 23
        QByteArray("\xA9\x00\x03", 3)};
    QCOMPARE(f.mid(0, opening.size()), opening);
    QCOMPARE(rig.frames(0xB7, 0x01, 1), 1); // PROGRAM SHORT ADDRESS 0
    QCOMPARE(rig.frames(0xAB), 1);          // WITHDRAW
    QCOMPARE(rig.frames(0xA9), 2 + 24);     // probe, 24 bits, final probe
    QCOMPARE(rig.frames(0xA1), 1);          // TERMINATE only before the search
    // Read of bank 2 at the device, then its mask (bank 3, location 3).
    QVERIFY(rig.tool.frames().contains(QByteArray("\x01\xC5\x03", 3)));

    // Fixed pauses of this run: steps 1-3 0.3 s, initialisation 0.9 s, one pass with programming
    // 9.35 s, final probe 0.25 s, mask read and unlock 0.6 s = 11.4 s, scaled (every pause scales
    // to whole milliseconds).
    QCOMPARE(o.paused, qint64(11400 * Scale));
}

// Devices without short addresses get 0, 1, 2 ... in ascending order of their random addresses;
// the root is the device that answers bank 2; the channels are mapped through the mask.
void TstBusScan::freshBus_data()
{
    QTest::addColumn<int>("devices");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("channelNum");
    QTest::addColumn<bool>("rootLast");
    QTest::addColumn<QList<quint8>>("maskWrites");

    QTest::newRow("one device") << 1 << 0x01 << 2 << false << QList<quint8>{};
    QTest::newRow("four devices, root found last")
        << 4 << 0x0F << 4 << true << QList<quint8>{0x0D, 0x0F, 0x0F, 0x0B, 0x0F, 0x0F, 0x07, 0x0F, 0x0F};
    // Channel 3's device never answers the presence query: the mask is put back after it as well,
    // and it is taken for no channel.
    QTest::newRow("four devices, channel 3 off, high bits set")
        << 4 << 0xF7 << 4 << false << QList<quint8>{0x05, 0xF7, 0xF7, 0xF7, 0x03, 0xF7, 0xF7, 0xF7};
    QTest::newRow("four devices, three-channel model")
        << 4 << 0x0F << 3 << false << QList<quint8>{0x0D, 0x0F, 0x0F, 0x0B, 0x0F, 0x0F};
}

void TstBusScan::freshBus()
{
    QFETCH(int, devices);
    QFETCH(int, mask);
    QFETCH(int, channelNum);
    QFETCH(bool, rootLast);
    Rig rig(7);
    SimDaliChannelGear *root = rig.bus.addRoot(quint8(mask));
    for (int c = 1; c < devices; ++c)
        rig.bus.addChannel(c);
    if (rootLast) {
        root->plannedRandom = {0xABCDEF};
        for (int c = 1; c < devices; ++c)
            rig.bus.device(c)->plannedRandom = {quint32(0x123456 * c)};
    }
    QVERIFY(rig.open());

    const Outcome o = scan(&rig.link, 255, channelNum);

    QCOMPARE(o.texts, (QStringList{Opening, ScanText, Success}));
    QCOMPARE(o.codes, QList<int>{0});
    QCOMPARE(o.driverAddr, (QVector<int>{1, 3, 5, 7}.mid(0, devices)));

    // Short address k went to the device with the k-th lowest random address.
    QList<SimDaliChannelGear *> byRandom;
    for (int i = 0; i < devices; ++i)
        byRandom << rig.bus.device(i);
    std::sort(byRandom.begin(), byRandom.end(),
              [](SimDaliGear *a, SimDaliGear *b) { return a->randomAddress < b->randomAddress; });
    for (int k = 0; k < devices; ++k)
        QCOMPARE(byRandom[k]->shortAddress, k);
    if (rootLast)
        QCOMPARE(byRandom.last(), root);

    QCOMPARE(o.root, addrByte(root->shortAddress));
    IntMap expected = channelMap(o.root, None, None, None);
    for (int i = 0; i < devices; ++i) {
        const SimDaliChannelGear *g = rig.bus.device(i);
        if (g->channel > 0 && g->channel < channelNum && (mask & (1 << g->channel)))
            expected[g->channel] = addrByte(g->shortAddress);
    }
    QCOMPARE(o.channels, expected);

    QTEST(rig.bus.maskWrites(), "maskWrites");
    QCOMPARE(int(rig.bus.rootMask()), mask);           // put back
    QCOMPARE(int(root->memory(3, 2).value_or(0)), 0x55); // bank 3 left unlocked
}

// Devices that keep distinct short addresses are recorded as they are and never reprogrammed.
void TstBusScan::alreadyAddressed()
{
    Rig rig;
    SimDaliChannelGear *root = rig.bus.addRoot(0x07, 1, 5);
    SimDaliChannelGear *ch1 = rig.bus.addChannel(1, 9);
    SimDaliChannelGear *ch2 = rig.bus.addChannel(2, 2);
    ch1->plannedRandom = {0x100000};
    root->plannedRandom = {0x200000};
    ch2->plannedRandom = {0x300000};
    QVERIFY(rig.open());

    const Outcome o = scan(&rig.link, 255, 3);

    QCOMPARE(o.codes, QList<int>{0});
    QCOMPARE(o.driverAddr, (QVector<int>{19, 11, 5}));
    QCOMPARE(o.root, 11);
    QCOMPARE(o.channels, channelMap(11, 19, 5, None));
    QCOMPARE(rig.frames(0xB7), 0); // no PROGRAM SHORT ADDRESS
    QCOMPARE(ch1->shortAddress, 9);
    QCOMPARE(ch2->shortAddress, 2);
}

// A second worker on the link while one runs sends nothing and fails at once; the first one is
// not disturbed.
void TstBusScan::secondSearchRefused()
{
    Rig rig;
    rig.bus.addRoot(0x01);
    QVERIFY(rig.open());

    ThreadScanAllDALIDrivers first(&rig.link, 255, 2), second(&rig.link, 255, 2);
    QStringList firstTexts, secondTexts;
    QList<int> firstCodes, secondCodes;
    QObject context;
    connect(&first, &ThreadScanAllDALIDrivers::SigProcess, &context, [&](const QString &t) { firstTexts << t; });
    connect(&first, &ThreadScanAllDALIDrivers::SigOPState, &context, [&](int c) { firstCodes << c; });
    connect(&second, &ThreadScanAllDALIDrivers::SigProcess, &context, [&](const QString &t) { secondTexts << t; });
    connect(&second, &ThreadScanAllDALIDrivers::SigOPState, &context, [&](int c) { secondCodes << c; });

    first.start();
    QVERIFY(rig.tool.waitForFrames(1, 2000));
    second.start();
    QTRY_COMPARE_WITH_TIMEOUT(secondCodes, QList<int>{1}, 2000);
    QCOMPARE(secondTexts, QStringList{Failed});
    QCOMPARE(second.DriverAddr, noneList(2));
    QTRY_COMPARE_WITH_TIMEOUT(firstCodes, QList<int>{0}, 30000);
    QCOMPARE(firstTexts.last(), Success);
    QCOMPARE(first.RootDriverAddr, 1);

    // Once it has ended, the next search may run.
    const Outcome o = scan(&rig.link, 1, 2);
    QCOMPARE(o.codes, QList<int>{0});
    QCOMPARE(o.texts.last(), Success);
}

QTEST_GUILESS_MAIN(TstBusScan)
#include "tst_busscan.moc"
