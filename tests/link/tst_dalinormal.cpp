// DALI memory-bank chains through the real serial link, against a simulated gear on a pseudo-terminal.
#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "DRV_toolcmd.h"
#include "FM_dalinormalfunc.h"
#include "SimTool.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Gap between the two halves of a split answer. The answer wait polls every scaled 10 ms; the gap
// must outlast any stall of the test's threads under a loaded machine, or both halves arrive
// before the first poll and the answer is whole.
constexpr int SplitGapMs = 400;

// The frames the tool received, each as its three bytes in decimal, separated by ", ".
QString lineOf(const QList<QByteArray> &frames)
{
    QStringList out;
    for (const QByteArray &f : frames) {
        QStringList b;
        for (char c : f)
            b << QString::number(quint8(c));
        out << b.join(QLatin1Char(' '));
    }
    return out.join(QStringLiteral(", "));
}

using ChainOp = std::function<bool(ModuleDALInormal *)>;

// A tool whose answer to one frame is lost after the frame has reached the bus: the gear acted on
// it (a READ or WRITE MEMORY LOCATION incremented DTR0), the link sees silence.
class LossyTool : public SimTool {
public:
    ~LossyTool() override { stop(); }
    QByteArray answerFor(const QByteArray &frame) override
    {
        const QByteArray answer = SimTool::answerFor(frame);
        ++seen;
        if (shortAnswerOf.contains(seen))
            return answer.left(1);
        return dropAnswerOf.contains(seen) ? QByteArray() : answer;
    }
    QSet<int> dropAnswerOf;  // 1-based frame numbers
    QSet<int> shortAnswerOf; // these get the first byte of their answer only
    int seen = 0;
};

} // namespace

Q_DECLARE_METATYPE(ChainOp)

class TstDaliNormal : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Timing::setScale(0.1); }
    void init();
    void cleanup();

    void chains_data();
    void chains();
    void blockingWrite();
    void blockingReadWithoutAnswer();
    void failureInTheMiddle();
    void lostAnswerOfIncrementingFrame_data();
    void lostAnswerOfIncrementingFrame();
    void lostAnswerOfWrite_data();
    void lostAnswerOfWrite();
    void broadcastWriteBehindPoorTool_data();
    void broadcastWriteBehindPoorTool();
    void shortAnswerFailsTheRead_data();
    void shortAnswerFailsTheRead();
    void broadcastReadAfterAddressedRead();
    void nextOperationFromTheHandler();
    void chainStartedFromALinkCompletion();
    void refusedOperations();

private:
    // An unanswered frame waits 3 s here (the answer windows' floor).
    int runChain(const std::function<bool()> &start, int timeoutMs = 30000);

    std::unique_ptr<LossyTool> sim;
    std::unique_ptr<SimDaliGear> gear;
    std::unique_ptr<SerialPort> link;
    std::unique_ptr<ModuleDALInormal> dali;
};

void TstDaliNormal::init()
{
    sim = std::make_unique<LossyTool>();
    QVERIFY(sim->isValid());
    gear = std::make_unique<SimDaliGear>();
    gear->shortAddress = 2;
    gear->addBank(0, 0x1A, QByteArray::fromHex("0A0B0C0D0E0F"));
    gear->addBank(3, 20, QByteArray::fromHex("0710111213141516171819"));
    gear->addBank(8, 16);
    gear->addBank(205, 30);
    gear->setMemory(205, 17, 0x37);
    sim->setDaliBus(gear.get());
    link = std::make_unique<SerialPort>();
    QVERIFY(link->CurrentSerial->open(sim->portPath()));
    dali = std::make_unique<ModuleDALInormal>(link.get());
}

void TstDaliNormal::cleanup()
{
    dali.reset();
    link.reset();
    sim.reset();
    gear.reset();
}

// Starts a chain, waits for its completion, checks that it came exactly once and not from inside
// the starting call, and returns the code.
int TstDaliNormal::runChain(const std::function<bool()> &start, int timeoutMs)
{
    QSignalSpy spy(dali.get(), &ModuleDALInormal::SigOPState);
    start();
    if (spy.count() != 0)
        return -2;
    if (!spy.wait(timeoutMs))
        return -1;
    QTest::qWait(30);
    if (spy.count() != 1)
        return -3;
    return spy.at(0).at(0).toInt();
}

void TstDaliNormal::chains_data()
{
    QTest::addColumn<ChainOp>("op");
    QTest::addColumn<QString>("frames");
    QTest::addColumn<QVector<int>>("output");

    using Op = ChainOp;
    QTest::newRow("addressed single read")
        << Op([](ModuleDALInormal *d) { return d->ReadSingleAddrMemoryBank(5, 205, 17); })
        << "163 17 1, 195 205 1, 5 197 3" << QVector<int>{0x37};
    QTest::newRow("broadcast single read")
        << Op([](ModuleDALInormal *d) { return d->ReadMemoryBank(3, 3); }) << "163 3 1, 195 3 1, 255 197 3"
        << QVector<int>{0x07};
    QTest::newRow("consecutive read of bank 0")
        << Op([](ModuleDALInormal *d) { return d->ReadConsecutiveMemBank(0, 3, 8); })
        << "195 0 1, 163 3 1, 255 197 3, 255 197 3, 255 197 3, 255 197 3, 255 197 3, 255 197 3"
        << QVector<int>{10, 11, 12, 13, 14, 15};
    QTest::newRow("bank 3, 4 to 11")
        << Op([](ModuleDALInormal *d) { return d->ReadConsecutiveMemBank(3, 4, 11); })
        << "195 3 1, 163 4 1, 255 197 3, 255 197 3, 255 197 3, 255 197 3, 255 197 3, 255 197 3, 255 197 3, 255 197 3"
        << QVector<int>{0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17};
    QTest::newRow("addressed consecutive read")
        << Op([](ModuleDALInormal *d) { return d->ReadSingleAddrConsecutiveMemBank(5, 0, 3, 4); })
        << "195 0 1, 163 3 1, 5 197 3, 5 197 3" << QVector<int>{10, 11};
    QTest::newRow("consecutive read, first = last")
        << Op([](ModuleDALInormal *d) { return d->ReadConsecutiveMemBank(3, 4, 4); })
        << "195 3 1, 163 4 1, 255 197 3" << QVector<int>{0x10};
    QTest::newRow("consecutive read, last < first")
        << Op([](ModuleDALInormal *d) { return d->ReadConsecutiveMemBank(3, 5, 4); })
        << "195 3 1, 163 5 1, 255 197 3" << QVector<int>{0x11};
    QTest::newRow("single write")
        << Op([](ModuleDALInormal *d) { return d->WriteMemoryBank(8, 4, 1); })
        << "195 8 1, 163 2 1, 255 129 2, 255 129 1, 199 85 3, 163 4 1, 199 1 3" << QVector<int>{};
    QTest::newRow("consecutive write")
        << Op([](ModuleDALInormal *d) { return d->WriteConsecutiveMemBank(3, 4, 5, {1, 244}); })
        << "195 3 1, 163 2 1, 255 129 2, 255 129 1, 199 85 3, 163 4 1, 199 1 3, 199 244 3" << QVector<int>{};
    QTest::newRow("consecutive write, first = last, extra data unsent")
        << Op([](ModuleDALInormal *d) { return d->WriteConsecutiveMemBank(8, 4, 4, {1, 2, 3}); })
        << "195 8 1, 163 2 1, 255 129 2, 255 129 1, 199 85 3, 163 4 1, 199 1 3" << QVector<int>{};
    QTest::newRow("consecutive write, last < first")
        << Op([](ModuleDALInormal *d) { return d->WriteConsecutiveMemBank(8, 4, 3, {9}); })
        << "195 8 1, 163 2 1, 255 129 2, 255 129 1, 199 85 3, 163 4 1, 199 9 3" << QVector<int>{};
}

void TstDaliNormal::chains()
{
    QFETCH(ChainOp, op);
    QFETCH(QString, frames);
    QFETCH(QVector<int>, output);
    ModuleDALInormal *d = dali.get();
    QCOMPARE(runChain([&] { return op(d); }), 0);
    QCOMPARE(lineOf(sim->frames()), frames);
    QCOMPARE(dali->OutputPara, output);
    if (QByteArray(QTest::currentDataTag()).contains("write")) {
        QCOMPARE(*gear->memory(8, 2) == 0x55 || *gear->memory(3, 2) == 0x55, true);
        if (QByteArray(QTest::currentDataTag()) == "consecutive write") {
            QCOMPARE(*gear->memory(3, 4), quint8(1));
            QCOMPARE(*gear->memory(3, 5), quint8(244));
        } else if (QByteArray(QTest::currentDataTag()) == "single write") {
            QCOMPARE(*gear->memory(8, 4), quint8(1));
        }
    }
}

void TstDaliNormal::blockingWrite()
{
    QSignalSpy spy(dali.get(), &ModuleDALInormal::SigOPState);
    const QByteArray answer = dali->WriteMemoryBankAbort(8, 4, 1);
    QCOMPARE(lineOf(sim->frames()),
             QStringLiteral("195 8 1, 163 2 1, 255 129 2, 255 129 1, 199 85 3, 163 4 1, 255 129 2, 255 129 1, 199 1 3"));
    QCOMPARE(answer, QByteArray::fromHex("0101"));
    QCOMPARE(dali->OutputPara, (QVector<int>{1, 1}));
    QCOMPARE(*gear->memory(8, 4), quint8(1));

    // All nine frames go out even when none is answered; nothing is ever emitted.
    sim->clearFrames();
    sim->setAnswerMode(SimTool::AnswerMode::Silent);
    QCOMPARE(dali->WriteMemoryBankAbort(8, 4, 2), QByteArray());
    QCOMPARE(sim->frameCount(), 9);
    QTest::qWait(30);
    QCOMPARE(spy.count(), 0);
}

// The blocking read: a lost READ answer is read again in place, after a DTR0 of its location (the
// gear took the first READ and moved DTR0 on); without an answer to the second, an empty result.
void TstDaliNormal::blockingReadWithoutAnswer()
{
    QSignalSpy spy(dali.get(), &ModuleDALInormal::SigOPState);
    QCOMPARE(dali->ReadMemorybankAbort(3, 3), QByteArray::fromHex("0107"));
    QCOMPARE(lineOf(sim->frames()), QStringLiteral("163 3 1, 195 3 1, 255 197 3"));

    sim->clearFrames();
    sim->loseAnswerOf(QByteArray::fromHex("FFC503"));
    QCOMPARE(dali->ReadMemorybankAbort(3, 3), QByteArray::fromHex("0107"));
    QCOMPARE(lineOf(sim->frames()), QStringLiteral("163 3 1, 195 3 1, 255 197 3, 163 3 1, 255 197 3"));
    QCOMPARE(dali->OutputPara, (QVector<int>{1, 7}));

    sim->clearFrames();
    sim->setAnswerMode(SimTool::AnswerMode::Silent);
    QCOMPARE(dali->ReadMemorybankAbort(3, 3), QByteArray());
    QCOMPARE(lineOf(sim->frames()), QStringLiteral("163 3 1, 195 3 1, 255 197 3, 163 3 1, 255 197 3"));
    QVERIFY(dali->OutputPara.isEmpty());
    QTest::qWait(30);
    QCOMPARE(spy.count(), 0);
}

void TstDaliNormal::failureInTheMiddle()
{
    // Consecutive read whose third READ fails on both attempts (frames 5 and 7, the second after
    // the DTR0 of its location).
    sim->refuseFrame(5);
    sim->refuseFrame(7);
    QCOMPARE(runChain([&] { return dali->ReadConsecutiveMemBank(3, 4, 11); }), 1);
    QCOMPARE(lineOf(sim->frames()),
             QStringLiteral("195 3 1, 163 4 1, 255 197 3, 255 197 3, 255 197 3, 163 6 1, 255 197 3"));
    QCOMPARE(dali->OutputPara, (QVector<int>{0x10, 0x11}));
    QVERIFY(!dali->isRunning());

    // A write whose WRITE of 0x55 fails on both copies (the second after its DTR0): nothing more
    // is sent, the bank stays locked.
    sim->clearFrames();
    sim->refuseMatching(QByteArray::fromHex("C75503"));
    QCOMPARE(runChain([&] { return dali->WriteMemoryBank(8, 4, 1); }), 1);
    QCOMPARE(lineOf(sim->frames()),
             QStringLiteral("195 8 1, 163 2 1, 255 129 2, 255 129 1, 199 85 3, 163 2 1, 199 85 3"));
    QCOMPARE(*gear->memory(8, 2), quint8(0xFF));
    QCOMPARE(*gear->memory(8, 4), quint8(0));
    QVERIFY(dali->OutputPara.isEmpty());
}

// A READ whose answer is lost after the gear took it (the gear has moved DTR0 on) or that the
// tool refused: read again in place, after a DTR0 of its location, and the READ after a resent one
// gets its own DTR0 too. Every byte handed back is its location's. Lost twice: the chain fails,
// with the bytes of the locations before it.
void TstDaliNormal::lostAnswerOfIncrementingFrame_data()
{
    QTest::addColumn<ChainOp>("op");
    QTest::addColumn<QList<int>>("drop");
    QTest::addColumn<QByteArray>("refused"); // the tool refuses the first copy of this frame
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("frames");
    QTest::addColumn<QVector<int>>("output");

    using Op = ChainOp;
    const Op single = [](ModuleDALInormal *d) { return d->ReadMemoryBank(3, 3); };
    const Op consecutive = [](ModuleDALInormal *d) { return d->ReadConsecutiveMemBank(3, 4, 7); };
    const QVector<int> four{0x10, 0x11, 0x12, 0x13};
    // A repeatable frame keeps the link's resend.
    QTest::newRow("DTR0 answer lost, resend is harmless")
        << single << QList<int>{1} << QByteArray() << 0 << "163 3 1, 163 3 1, 195 3 1, 255 197 3"
        << QVector<int>{0x07};
    QTest::newRow("single READ") << single << QList<int>{3} << QByteArray() << 0
                                 << "163 3 1, 195 3 1, 255 197 3, 163 3 1, 255 197 3" << QVector<int>{0x07};
    QTest::newRow("single READ refused by the tool")
        << single << QList<int>{} << QByteArray::fromHex("FFC503") << 0
        << "163 3 1, 195 3 1, 255 197 3, 163 3 1, 255 197 3" << QVector<int>{0x07};
    QTest::newRow("addressed single READ")
        << Op([](ModuleDALInormal *d) { return d->ReadSingleAddrMemoryBank(5, 205, 17); }) << QList<int>{3}
        << QByteArray() << 0 << "163 17 1, 195 205 1, 5 197 3, 163 17 1, 5 197 3" << QVector<int>{0x37};
    QTest::newRow("second READ of a consecutive read")
        << consecutive << QList<int>{4} << QByteArray() << 0
        << "195 3 1, 163 4 1, 255 197 3, 255 197 3, 163 5 1, 255 197 3, 163 6 1, 255 197 3, 255 197 3"
        << four;
    QTest::newRow("last READ of a consecutive read")
        << consecutive << QList<int>{6} << QByteArray() << 0
        << "195 3 1, 163 4 1, 255 197 3, 255 197 3, 255 197 3, 255 197 3, 163 7 1, 255 197 3" << four;
    QTest::newRow("addressed consecutive READ")
        << Op([](ModuleDALInormal *d) { return d->ReadSingleAddrConsecutiveMemBank(5, 0, 3, 4); })
        << QList<int>{3} << QByteArray() << 0
        << "195 0 1, 163 3 1, 5 197 3, 163 3 1, 5 197 3, 163 4 1, 5 197 3" << QVector<int>{10, 11};
    QTest::newRow("single READ lost twice")
        << single << QList<int>{3, 5} << QByteArray() << 1
        << "163 3 1, 195 3 1, 255 197 3, 163 3 1, 255 197 3" << QVector<int>{};
    QTest::newRow("consecutive READ lost twice")
        << consecutive << QList<int>{4, 6} << QByteArray() << 1
        << "195 3 1, 163 4 1, 255 197 3, 255 197 3, 163 5 1, 255 197 3" << QVector<int>{0x10};
    QTest::newRow("the DTR0 before the second READ fails")
        << consecutive << QList<int>{4, 5, 6} << QByteArray() << 1
        << "195 3 1, 163 4 1, 255 197 3, 255 197 3, 163 5 1, 163 5 1" << QVector<int>{0x10};
}

void TstDaliNormal::lostAnswerOfIncrementingFrame()
{
    QFETCH(ChainOp, op);
    QFETCH(QList<int>, drop);
    QFETCH(QByteArray, refused);
    QFETCH(int, code);
    QFETCH(QString, frames);
    QFETCH(QVector<int>, output);
    sim->dropAnswerOf = QSet<int>(drop.cbegin(), drop.cend());
    if (!refused.isEmpty())
        sim->refuseMatching(refused, 1);
    ModuleDALInormal *d = dali.get();
    QCOMPARE(runChain([&] { return op(d); }), code);
    QCOMPARE(lineOf(sim->frames()), frames);
    QCOMPARE(dali->OutputPara, output);
    QVERIFY(!dali->isRunning());

    // The next chain loads DTR0 afresh and reads the right byte.
    sim->dropAnswerOf.clear();
    QCOMPARE(runChain([&] { return dali->ReadMemoryBank(0, 3); }), 0);
    QCOMPARE(dali->OutputPara, QVector<int>{0x0A});
}

// The first answer of a WRITE MEMORY LOCATION lost after the gear took the frame: its second copy
// goes out after a DTR0 of its own location, the byte after it gets its own DTR0, and the bank ends
// with exactly the intended bytes. When the second copy's answer is lost too, the write fails with
// nothing written outside its range. Location 3 of bank 3 (0x07) is never named, never touched.
void TstDaliNormal::lostAnswerOfWrite_data()
{
    QTest::addColumn<ChainOp>("op");
    QTest::addColumn<QList<int>>("drop");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("frames");
    QTest::addColumn<QByteArray>("bank3"); // locations 2 to 8 afterwards

    using Op = ChainOp;
    const Op consecutive = [](ModuleDALInormal *d) { return d->WriteConsecutiveMemBank(3, 4, 6, {1, 2, 3}); };
    const Op single = [](ModuleDALInormal *d) { return d->WriteMemoryBank(3, 5, 9); };
    const QString head = QStringLiteral("195 3 1, 163 2 1, 255 129 2, 255 129 1, 199 85 3, ");
    const QByteArray written = QByteArray::fromHex("55070102031314");
    QTest::newRow("consecutive, unlock") << consecutive << QList<int>{5} << 0
        << head + "163 2 1, 199 85 3, 163 4 1, 199 1 3, 199 2 3, 199 3 3" << written;
    QTest::newRow("consecutive, first data byte") << consecutive << QList<int>{7} << 0
        << head + "163 4 1, 199 1 3, 163 4 1, 199 1 3, 163 5 1, 199 2 3, 199 3 3" << written;
    QTest::newRow("consecutive, last data byte") << consecutive << QList<int>{9} << 0
        << head + "163 4 1, 199 1 3, 199 2 3, 199 3 3, 163 6 1, 199 3 3" << written;
    QTest::newRow("consecutive, first data byte and its second copy") << consecutive << QList<int>{7, 9} << 1
        << head + "163 4 1, 199 1 3, 163 4 1, 199 1 3" << QByteArray::fromHex("55070111121314");
    QTest::newRow("consecutive, unlock and its second copy") << consecutive << QList<int>{5, 7} << 1
        << head + "163 2 1, 199 85 3" << QByteArray::fromHex("55071011121314");
    QTest::newRow("single, unlock") << single << QList<int>{5} << 0
        << head + "163 2 1, 199 85 3, 163 5 1, 199 9 3" << QByteArray::fromHex("55071009121314");
    QTest::newRow("single, data byte") << single << QList<int>{7} << 0
        << head + "163 5 1, 199 9 3, 163 5 1, 199 9 3" << QByteArray::fromHex("55071009121314");
}

void TstDaliNormal::lostAnswerOfWrite()
{
    QFETCH(ChainOp, op);
    QFETCH(QList<int>, drop);
    QFETCH(int, code);
    QFETCH(QString, frames);
    QFETCH(QByteArray, bank3);
    sim->dropAnswerOf = QSet<int>(drop.cbegin(), drop.cend());
    const QByteArray before = gear->banks.value(3);
    ModuleDALInormal *d = dali.get();
    QCOMPARE(runChain([&] { return op(d); }), code);
    QCOMPARE(lineOf(sim->frames()), frames);
    QCOMPARE(gear->banks.value(3).mid(2, 7).toHex(), bank3.toHex());
    QCOMPARE(gear->banks.value(3).mid(9), before.mid(9));
    QVERIFY(!dali->isRunning());
}

// Broadcast writes behind a tool that passes every frame on but reports badly: the gear ends as
// after a write on a tool that answers everything. A DTR0 that the tool refuses (and does not pass
// on) fails the write at once, before any byte could go to a location it did not name.
void TstDaliNormal::broadcastWriteBehindPoorTool_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("refused");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("bank3"); // locations 2 to 8 afterwards

    const QByteArray written = QByteArray::fromHex("55070102031314");
    QTest::newRow("answers everything") << int(SimTool::AnswerMode::Normal) << QByteArray() << 0 << written;
    QTest::newRow("passes on, reports nothing") << int(SimTool::AnswerMode::PassOnSilent) << QByteArray() << 0
                                                << written;
    QTest::newRow("passes on, answers late") << int(SimTool::AnswerMode::PassOnLate) << QByteArray() << 0
                                             << written;
    QTest::newRow("passes on, backward frames collide")
        << int(SimTool::AnswerMode::PassOnNegative) << QByteArray() << 0 << written;
    QTest::newRow("DTR0 of the first location refused") << int(SimTool::AnswerMode::Normal)
                                                        << QByteArray::fromHex("A30401") << 1
                                                        << QByteArray::fromHex("55071011121314");
    QTest::newRow("DTR1 refused") << int(SimTool::AnswerMode::Normal) << QByteArray::fromHex("C30301") << 1
                                  << QByteArray::fromHex("FF071011121314");
}

void TstDaliNormal::broadcastWriteBehindPoorTool()
{
    QFETCH(int, mode);
    QFETCH(QByteArray, refused);
    QFETCH(int, code);
    QFETCH(QByteArray, bank3);
    // Nothing the tool answers late decides the outcome: the answer windows need no floor.
    Timing::setScale(0.02);
    Timing::setAnswerFloorMs(0);
    sim->lateAnswerMs = 20; // after the window (4 ms), inside the pause before a resend (60 ms)
    sim->setAnswerMode(SimTool::AnswerMode(mode));
    if (!refused.isEmpty())
        sim->refuseMatching(refused);
    dali->BroadcastWrites = true;
    const QByteArray before = gear->banks.value(3);
    QCOMPARE(runChain([&] { return dali->WriteConsecutiveMemBank(3, 4, 6, {1, 2, 3}); }, 60000), code);
    QVERIFY(sim->waitInputTaken()); // the last frames may still be on their way to the bus
    QCOMPARE(gear->banks.value(3).mid(2, 7).toHex(), bank3.toHex());
    QCOMPARE(gear->banks.value(3).mid(9), before.mid(9));
    if (!refused.isEmpty()) // nothing after the refused frame
        QCOMPARE(sim->frames().mid(sim->frames().indexOf(refused)).size(), 2);
    Timing::setScale(0.1);
    Timing::setAnswerFloorMs(Timing::ScaledAnswerFloorMs);
}

void TstDaliNormal::shortAnswerFailsTheRead_data()
{
    QTest::addColumn<bool>("split");
    QTest::newRow("tool answers 01 only") << false;
    QTest::newRow("answer arrives in two pieces") << true;
}

// An acknowledgement without the data byte is no answer to a READ: it is read again in place, and
// a second one fails the chain.
void TstDaliNormal::shortAnswerFailsTheRead()
{
    QFETCH(bool, split);
    if (split)
        sim->setSplitAnswer(true, SplitGapMs);
    else
        sim->setAnswerMode(SimTool::AnswerMode::Short);
    // (A late second half may be taken for the answer of the DTR0 after it, which the link then
    // resends: only the READs are counted there.)
    const auto reads = [this] { return sim->frames().count(QByteArray::fromHex("FFC503")); };
    QCOMPARE(runChain([&] { return dali->ReadMemoryBank(3, 3); }), 1);
    if (!split)
        QCOMPARE(lineOf(sim->frames()), QStringLiteral("163 3 1, 195 3 1, 255 197 3, 163 3 1, 255 197 3"));
    QCOMPARE(reads(), 2);
    QVERIFY(dali->OutputPara.isEmpty());

    if (split)
        QTest::qWait(SplitGapMs + 200); // let the late second halves land before the next chain
    sim->clearFrames();
    QCOMPARE(runChain([&] { return dali->ReadConsecutiveMemBank(3, 4, 6); }), 1);
    if (!split)
        QCOMPARE(lineOf(sim->frames()), QStringLiteral("195 3 1, 163 4 1, 255 197 3, 163 4 1, 255 197 3"));
    QCOMPARE(reads(), 2);
    QVERIFY(dali->OutputPara.isEmpty());

    // Short once only, the gear having taken the READ: the second READ reads the same location.
    if (split)
        QTest::qWait(SplitGapMs + 200);
    sim->setSplitAnswer(false);
    sim->setAnswerMode(SimTool::AnswerMode::Normal);
    sim->clearFrames();
    sim->seen = 0;
    sim->shortAnswerOf = {3};
    QCOMPARE(runChain([&] { return dali->ReadConsecutiveMemBank(3, 4, 5); }), 0);
    QCOMPARE(lineOf(sim->frames()),
             QStringLiteral("195 3 1, 163 4 1, 255 197 3, 163 4 1, 255 197 3, 163 5 1, 255 197 3"));
    QCOMPARE(dali->OutputPara, (QVector<int>{0x10, 0x11}));
}

void TstDaliNormal::broadcastReadAfterAddressedRead()
{
    QCOMPARE(runChain([&] { return dali->ReadSingleAddrMemoryBank(5, 3, 3); }), 0);
    sim->clearFrames();
    QCOMPARE(runChain([&] { return dali->ReadConsecutiveMemBank(3, 4, 6); }), 0);
    QCOMPARE(lineOf(sim->frames()), QStringLiteral("195 3 1, 163 4 1, 255 197 3, 255 197 3, 255 197 3"));
}

void TstDaliNormal::nextOperationFromTheHandler()
{
    QVector<int> codes;
    QVector<int> first;
    connect(dali.get(), &ModuleDALInormal::SigOPState, this, [&](int code) {
        codes << code;
        if (codes.size() == 1) {
            first = dali->OutputPara;
            dali->ReadMemoryBank(3, 4);
        }
    });
    dali->ReadMemoryBank(3, 3);
    QTRY_COMPARE_WITH_TIMEOUT(codes.size(), 2, 5000);
    QTest::qWait(30);
    QCOMPARE(codes, (QVector<int>{0, 0}));
    QCOMPARE(first, QVector<int>{0x07});
    QCOMPARE(dali->OutputPara, QVector<int>{0x10});
    QCOMPARE(sim->frameCount(), 6);
}

void TstDaliNormal::chainStartedFromALinkCompletion()
{
    // Another chain's frame completes, and its handler starts a memory-bank read: the read steps
    // on its own frames' completions only, not on that completion, which the link reports once
    // more on SigOPState after the handler has returned.
    QSignalSpy spy(dali.get(), &ModuleDALInormal::SigOPState);
    LinkListener other;
    int otherHeard = 0;
    other.listen(link.get(), this, [&](int) {
        ++otherHeard;
        dali->ReadMemoryBank(3, 3);
    });
    QVERIFY(other.send(CMDCheckTool, 20));
    QVERIFY(spy.wait(10000));
    QTest::qWait(100);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
    QCOMPARE(dali->OutputPara, QVector<int>{0x07});
    QCOMPARE(otherHeard, 1);
    QCOMPARE(lineOf(sim->frames()), QStringLiteral("255 144 1, 163 3 1, 195 3 1, 255 197 3"));
}

void TstDaliNormal::refusedOperations()
{
    // Arguments that do not fit a byte, and a data list shorter than its range: refused by the
    // return value alone; nothing is sent and no signal follows (the caller ends its chain).
    {
        QSignalSpy refused(dali.get(), &ModuleDALInormal::SigOPState);
        QVERIFY(!dali->ReadMemoryBank(256, 0));
        QVERIFY(!dali->WriteConsecutiveMemBank(3, 4, 7, {1, 2}));
        QTest::qWait(100);
        QCOMPARE(refused.count(), 0);
        QCOMPARE(sim->frameCount(), 0);
    }

    // A second chain while one runs: refused by the return value alone, so the running chain's
    // listener sees its own one completion and nothing else.
    QSignalSpy spy(dali.get(), &ModuleDALInormal::SigOPState);
    QVERIFY(dali->ReadMemoryBank(3, 3));
    QVERIFY(!dali->ReadMemoryBank(3, 4));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 5000);
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
    QCOMPARE(dali->OutputPara, QVector<int>{0x07});
    QCOMPARE(sim->frameCount(), 3);

    // A frame of another party on the link: the chain fails once, queued, with the link's
    // refusal, and the other party's completion does not step it. Until that end it still runs,
    // so a chain started in the gap is refused and never takes the end for its own.
    spy.clear();
    sim->setAnswerDelayMs(100);
    QVERIFY(link->SerialWrite(CMDCheckTool, 20));
    QVERIFY(dali->ReadMemoryBank(3, 3));
    QCOMPARE(spy.count(), 0);
    QVERIFY(dali->isRunning());
    QVERIFY(!dali->ReadMemoryBank(3, 4));
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 5000);
    QCOMPARE(spy.at(0).at(0).toInt(), FrameRefused);
    QVERIFY(!dali->isRunning());
    QTest::qWait(500);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(sim->frames().last(), CMDCheckTool);
}

QTEST_GUILESS_MAIN(TstDaliNormal)
#include "tst_dalinormal.moc"
