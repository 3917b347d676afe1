// DALI bus search against a simulated multi-channel driver behind the simulated tool (pty).
#include "DRV_scandali.h"
#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "SimDaliMultiBus.h"
#include "SimTool.h"

#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>

namespace {

const QString Opening = QStringLiteral("Start assigning DALI short addresses for multiple addresses mode");
const QString ScanText = QStringLiteral("Start to scan all drivers in multiple addresses mode.");
const QString Failed = QStringLiteral("Failed");
const QString Success = QStringLiteral("Successfully");

// The search reads COMPARE and QUERY SHORT ADDRESS answers after a fixed pause; scaled below about
// 5 ms that pause races the simulator's thread on a loaded machine.
constexpr double Scale = 0.1;
constexpr int None = 255;

using IntMap = QMap<int, int>;

QVector<int> noneList(int n) { return QVector<int>(n, None); }
IntMap channelMap(int c0, int c1, int c2, int c3) { return IntMap{{0, c0}, {1, c1}, {2, c2}, {3, c3}}; }
int addrByte(int shortAddr) { return shortAddr < 0 ? None : 2 * shortAddr + 1; }

struct Rig {
    SimDaliMultiBus bus;
    SimTool tool;
    SerialPort link;

    explicit Rig(quint32 seed = 1) : bus(seed) { tool.setDaliBus(&bus); }
    bool open() { return tool.isValid() && link.CurrentSerial->open(tool.portPath()); }

    // Frames the tool received with these bytes (b1 < 0: any second byte).
    int frames(int b0, int b1 = -1, int mode = -1) const
    {
        int n = 0;
        for (const QByteArray &f : tool.frames()) {
            if (f.size() == 3 && quint8(f[0]) == b0 && (b1 < 0 || quint8(f[1]) == b1)
                && (mode < 0 || quint8(f[2]) == mode))
                ++n;
        }
        return n;
    }
};

struct Outcome {
    QStringList texts;
    QList<int> codes;
    int root = -1;
    QVector<int> driverAddr;
    IntMap channels;
    qint64 ms = 0;
};

// Runs one search the way a caller does: connect, start, wait for the completion code, read the
// result fields in the completion slot.
Outcome scan(SerialPort *link, int root, int channels, int timeoutMs = 200000)
{
    Outcome o;
    ThreadScanAllDALIDrivers worker(link, root, channels);
    QObject context;
    QObject::connect(&worker, &ThreadScanAllDALIDrivers::SigProcess, &context,
                     [&](const QString &t) { o.texts << t; });
    QObject::connect(&worker, &ThreadScanAllDALIDrivers::SigOPState, &context, [&](int code) {
        o.codes << code;
        o.root = worker.RootDriverAddr;
        o.driverAddr = worker.DriverAddr;
        o.channels = worker.ChannelAddrBuffer;
    });
    QElapsedTimer t;
    t.start();
    worker.start();
    while (o.codes.isEmpty() && t.elapsed() < timeoutMs)
        QTest::qWait(5);
    o.ms = t.elapsed();
    worker.wait(10000);
    QTest::qWait(30); // a second completion would show up here
    return o;
}

} // namespace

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
    void addressRules_data();
    void addressRules();
    void noRootDevice();
    void neverWithdrawingDevice();
    void portVanishes_data();
    void portVanishes();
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
    // 9.35 s, final probe 0.25 s, mask read and unlock 0.6 s = 11.4 s, scaled by 0.1 (each pause
    // to whole milliseconds).
    QVERIFY2(o.ms >= 1140, qPrintable(QString::number(o.ms)));
    QVERIFY2(o.ms < 4000, qPrintable(QString::number(o.ms)));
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

// How each device is recorded; devices are found in list order, the last one is the root.
// reported: -1 the device answers QUERY SHORT ADDRESS truthfully, -2 it does not answer,
// otherwise the byte it answers whatever its short address.
void TstBusScan::addressRules_data()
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

void TstBusScan::addressRules()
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
void TstBusScan::noRootDevice()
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

// A device that stays in the search is found again and again; after 64 devices the run gives up.
void TstBusScan::neverWithdrawingDevice()
{
    Timing::setScale(0.05); // 64 passes; a missed answer here changes nothing that is checked
    Rig rig;
    rig.bus.addRoot(0x03)->neverWithdraws = true;
    QVERIFY(rig.open());

    const Outcome o = scan(&rig.link, 255, 2);

    QCOMPARE(o.texts, (QStringList{Opening, ScanText, Failed}));
    QCOMPARE(o.codes, QList<int>{1});
    QCOMPARE(o.root, None);
    QCOMPARE(o.driverAddr, noneList(2));
    QCOMPARE(rig.frames(0xAB), 64);      // 64 passes, one WITHDRAW each
    QCOMPARE(rig.frames(0xC5, 2, 1), 0); // no root choice (DTR1 = 2)
}

// The port dies under the run: one failure, promptly, and nothing sent after it.
void TstBusScan::portVanishes_data()
{
    QTest::addColumn<int>("atFrame");
    QTest::newRow("before the mode read") << 2;
    QTest::newRow("in a search pass") << 50;
    QTest::newRow("in the channel mapping") << 126;
}

void TstBusScan::portVanishes()
{
    QFETCH(int, atFrame);
    Rig rig;
    rig.bus.addRoot(0x03);
    rig.tool.setVanishAtFrame(atFrame);
    QVERIFY(rig.open());

    const Outcome o = scan(&rig.link, 255, 2);

    QCOMPARE(o.codes, QList<int>{1});
    QVERIFY(!o.texts.isEmpty());
    QCOMPARE(o.texts.last(), Failed);
    QCOMPARE(o.texts.count(Failed) + o.texts.count(Success), 1);
    QCOMPARE(o.root, None);
    QCOMPARE(o.driverAddr, noneList(2));
    QCOMPARE(o.channels, channelMap(None, None, None, None));
    QCOMPARE(rig.tool.frameCount(), atFrame);
    QVERIFY2(o.ms < 3000, qPrintable(QString::number(o.ms)));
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
