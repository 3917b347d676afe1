// The serial link against the simulated tool on a pseudo-terminal, with every wait scaled down.
#include "DRV_portbackend.h"
#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "DRV_toolcmd.h"
#include "SimTool.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMutex>
#include <QSignalSpy>
#include <QWaitCondition>
#include <QtTest>

#include <memory>

namespace {

// Gap between the two halves of a split answer. The answer wait polls every scaled 10 ms; the gap
// must outlast any stall of the test's threads under a loaded machine, or both halves arrive
// before the first poll and the answer is whole.
constexpr int SplitGapMs = 400;

constexpr double Scale = 0.1;
int scaled(int realMs)
{
    return Timing::ms(realMs);
}

QByteArray bytes(std::initializer_list<int> v)
{
    QByteArray b;
    for (int x : v)
        b.append(char(x));
    return b;
}

// A system whose own ports the test decides: the watcher's cheap look and its full listing, each
// counted since the last set(). `later`, when given, replaces the ports right after the first full
// listing that follows set(): a device that was still being set up when it was first walked.
class FakeSystemWatcher : public ThreadScanPortChange {
public:
    void set(const QByteArray &signature, const QStringList &ports, const QStringList &later = {})
    {
        QMutexLocker l(&m_lock);
        m_signature = signature;
        m_ports = ports;
        m_later = later;
        m_looks = 0;
        m_listings = 0;
    }
    int looks() const
    {
        QMutexLocker l(&m_lock);
        return m_looks;
    }
    int listings() const
    {
        QMutexLocker l(&m_lock);
        return m_listings;
    }

protected:
    QByteArray systemSignature() const override
    {
        QMutexLocker l(&m_lock);
        ++m_looks;
        return m_signature;
    }
    QStringList systemPortNames() const override
    {
        QMutexLocker l(&m_lock);
        ++m_listings;
        const QStringList ports = m_ports;
        if (!m_later.isEmpty()) {
            m_ports = m_later;
            m_later.clear();
        }
        return ports;
    }

private:
    mutable QMutex m_lock;
    QByteArray m_signature;
    mutable QStringList m_ports;
    mutable QStringList m_later;
    mutable int m_looks = 0;
    mutable int m_listings = 0;
};

// A port whose writes hang until the test opens the gate: a frame writer that does not return.
// Once open, every write is answered with an acknowledgement.
class HangingPort : public ToolPortBackend {
public:
    struct Gate {
        QMutex lock;
        QWaitCondition changed;
        bool entered = false; // a write is hanging
        bool open = false;
        bool waitEntered(int timeoutMs)
        {
            QMutexLocker l(&lock);
            QDeadlineTimer deadline(timeoutMs);
            while (!entered)
                if (!changed.wait(&lock, deadline))
                    return false;
            return true;
        }
        void release()
        {
            QMutexLocker l(&lock);
            open = true;
            changed.wakeAll();
        }
    };
    explicit HangingPort(Gate *gate) : m_gate(gate) {}
    bool open(const QString &, int, QString *) override { return m_open = true; }
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    bool drain(QString *) override { return true; }
    bool discardInput(QString *) override
    {
        m_answer.clear();
        return true;
    }
    bool read(QByteArray *out, int, int, QString *) override
    {
        out->append(m_answer);
        m_answer.clear();
        return true;
    }
    bool write(const QByteArray &, QString *) override
    {
        QMutexLocker l(&m_gate->lock);
        m_gate->entered = true;
        m_gate->changed.wakeAll();
        while (!m_gate->open)
            m_gate->changed.wait(&m_gate->lock);
        m_answer = QByteArray(1, char(1));
        return true;
    }

private:
    Gate *m_gate;
    bool m_open = false;
    QByteArray m_answer;
};

} // namespace

class TstSerialDrv : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Timing::setScale(Scale); }
    void init();
    void cleanup();

    void acknowledgedAtOnce();
    void silentToolFailsAfterTwoAttempts();
    void negativeThenPositive();
    void writeWithoutResend();
    void broadcastStepRule_data();
    void broadcastStepRule();
    void broadcastStepLinkRefusal();
    void staleInputIsDiscarded();
    void abortWithoutAnswer();
    void waitCountZero();
    void splitAnswerEndsAtFirstPiece();
    void portVanishesUnderWrite_data();
    void portVanishesUnderWrite();
    void closedPortFailsOnce();
    void secondWriteWhileInFlightIsRefused();
    void waitForEndedFrameIsBounded();
    void listenerHearsOnlyItsOwnFrame();
    void watcherReportsChanges();
    void watcherWithoutPortsStaysQuiet();
    void watcherListsSystemOnlyWhenItsLookChanges();

private:
    std::unique_ptr<SimTool> sim;
    std::unique_ptr<SimDaliGear> gear;
    std::unique_ptr<SerialPort> link;
};

void TstSerialDrv::init()
{
    sim = std::make_unique<SimTool>();
    QVERIFY(sim->isValid());
    gear = std::make_unique<SimDaliGear>();
    sim->setDaliBus(gear.get());
    link = std::make_unique<SerialPort>();
    QVERIFY2(link->CurrentSerial->open(sim->portPath()), qPrintable(link->CurrentSerial->errorString()));
}

void TstSerialDrv::cleanup()
{
    link.reset();
    sim.reset();
    gear.reset();
    qunsetenv("TOOL_EXTRA_PORTS");
}

void TstSerialDrv::acknowledgedAtOnce()
{
    QSignalSpy spy(link.get(), &SerialPort::SigOPState);
    const qint64 paused = Timing::pausedMs();
    link->SerialWrite(CMDDALIQueryPowerOnLevel, 20);
    QCOMPARE(spy.count(), 0); // never from inside the call
    QVERIFY(spy.wait(20000));
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
    QCOMPARE(link->AckData, bytes({1, 254}));
    QCOMPARE(sim->frameCount(), 1);
    QCOMPARE(link->AckAttempts, 1);
    QCOMPARE(Timing::pausedMs() - paused, qint64(scaled(Timing::AfterWritePauseMs))); // no resend pause
    QTest::qWait(50);
    QCOMPARE(spy.count(), 1);
}

void TstSerialDrv::silentToolFailsAfterTwoAttempts()
{
    link->AckData = "old";
    sim->setAnswerMode(SimTool::AnswerMode::Silent);
    QSignalSpy spy(link.get(), &SerialPort::SigOPState);
    QElapsedTimer t;
    t.start();
    link->SerialWrite(CMDCheckTool, 20);
    QVERIFY(spy.wait(60000));
    QVERIFY(t.elapsed() >= 2 * scaled(Timing::ResendPauseMs));
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    QCOMPARE(link->AckData, QByteArray());
    QCOMPARE(sim->frames(), (QList<QByteArray>{CMDCheckTool, CMDCheckTool}));
    QTest::qWait(50);
    QCOMPARE(spy.count(), 1);
}

void TstSerialDrv::negativeThenPositive()
{
    sim->pushAnswer(bytes({0}));
    QSignalSpy spy(link.get(), &SerialPort::SigOPState);
    link->SerialWrite(CMDDALIQueryPowerOnLevel, 20);
    QVERIFY(spy.wait(30000));
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
    QCOMPARE(sim->frameCount(), 2);
    QCOMPARE(link->AckData, bytes({1, 254})); // the second attempt's answer
}

void TstSerialDrv::writeWithoutResend()
{
    // Not acknowledged: written once, failing after the pause that would have come before the resend.
    sim->setAnswerMode(SimTool::AnswerMode::Silent);
    QSignalSpy spy(link.get(), &SerialPort::SigOPState);
    const qint64 paused = Timing::pausedMs();
    QVERIFY(link->SerialWrite(CMDDALIWriteMem, 20, false));
    QVERIFY(spy.wait(30000));
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    QCOMPARE(sim->frames(), QList<QByteArray>{CMDDALIWriteMem});
    QCOMPARE(link->AckAttempts, 1);
    QCOMPARE(Timing::pausedMs() - paused, qint64(scaled(Timing::ResendPauseMs) + scaled(Timing::AfterWritePauseMs)));

    // Acknowledged: as any write.
    sim->setAnswerMode(SimTool::AnswerMode::Normal);
    sim->clearFrames();
    QVERIFY(link->SerialWrite(CMDDALIQueryPowerOnLevel, 20, false));
    QVERIFY(spy.wait(30000));
    QCOMPARE(spy.at(1).at(0).toInt(), 0);
    QCOMPARE(link->AckData, bytes({1, 254}));
    QCOMPARE(sim->frameCount(), 1);
}

// Which failed frames a broadcast write takes as sent: a refused send-only DALI frame (mode 1 or 2)
// fails its step; silence, and a refusal of a frame that asks for a backward frame or of a tool
// frame, do not.
void TstSerialDrv::broadcastStepRule_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("code");
    const int silent = int(SimTool::AnswerMode::Silent), refused = int(SimTool::AnswerMode::Negative);
    QTest::newRow("DTR0 refused") << bytes({0xA3, 150, 1}) << refused << 1;
    QTest::newRow("DTR1 refused") << bytes({0xC3, 3, 1}) << refused << 1;
    QTest::newRow("DTR2 refused") << bytes({0xC5, 1, 1}) << refused << 1;
    QTest::newRow("ENABLE DEVICE TYPE refused") << bytes({0xC1, 6, 1}) << refused << 1;
    QTest::newRow("ENABLE WRITE MEMORY, first copy refused") << CMDDALIEnableMemBank2 << refused << 1;
    QTest::newRow("ENABLE WRITE MEMORY, second copy refused") << CMDDALIEnableMemBank1 << refused << 1;
    QTest::newRow("store command, first copy refused") << CMDDALISetPowerOnLevel2 << refused << 1;
    QTest::newRow("store command, second copy refused") << CMDDALISetPowerOnLevel1 << refused << 1;
    QTest::newRow("DTR0 silent") << bytes({0xA3, 150, 1}) << silent << 0;
    QTest::newRow("ENABLE WRITE MEMORY silent") << CMDDALIEnableMemBank2 << silent << 0;
    QTest::newRow("WRITE MEMORY LOCATION refused") << bytes({0xC7, 1, 3}) << refused << 0;
    QTest::newRow("query refused") << CMDDALIQueryPowerOnLevel << refused << 0;
    QTest::newRow("tool frame refused") << CMDCheckMCUMode << refused << 0;
}

void TstSerialDrv::broadcastStepRule()
{
    QFETCH(QByteArray, frame);
    QFETCH(int, mode);
    QFETCH(int, code);
    Timing::setAnswerFloorMs(0);
    sim->setAnswerMode(SimTool::AnswerMode(mode));
    QSignalSpy spy(link.get(), &SerialPort::SigOPState);
    QVERIFY(link->SerialWrite(frame, 20));
    QVERIFY(spy.wait(30000));
    Timing::setAnswerFloorMs(Timing::ScaledAnswerFloorMs);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    QCOMPARE(BroadcastWriteStepState(link.get(), 1), code);
    QCOMPARE(BroadcastWriteStepState(link.get(), 0), 0);
    link->CurrentSerial->close(); // a lost port fails every step
    QCOMPARE(BroadcastWriteStepState(link.get(), 1), 1);
}

// A frame the link refused is judged by its own completion code, not by what the link did around
// it: a silent broadcast step beside another sender's refusal is the silence (sent), and a refusal
// stays a failure whatever answer the link took afterwards.
void TstSerialDrv::broadcastStepLinkRefusal()
{
    const QByteArray dtr0 = bytes({0xA3, 150, 1});
    sim->setAnswerMode(SimTool::AnswerMode::Silent);
    Timing::setAnswerFloorMs(0);
    LinkListener step;
    LinkListener other;
    QVector<int> stepHeard, otherHeard, stepJudged;
    step.listen(link.get(), this, [&](int state) {
        stepHeard << state;
        stepJudged << BroadcastWriteStepState(link.get(), state);
    });
    other.listen(link.get(), this, [&](int state) { otherHeard << state; });

    QVERIFY(step.send(dtr0, 20, false));
    QVERIFY(!other.send(CMDCheckTool, 20));
    QTRY_COMPARE_WITH_TIMEOUT(stepHeard.size(), 1, 30000);
    QTest::qWait(50);
    QCOMPARE(otherHeard, QVector<int>{FrameRefused});
    QCOMPARE(stepHeard, QVector<int>{1});
    QCOMPARE(stepJudged, QVector<int>{0});
    QCOMPARE(BroadcastWriteStepState(link.get(), FrameRefused), FrameRefused);

    // The next frame the link takes is silent too and forgiven; the refusal heard before it is not.
    QVERIFY(step.send(dtr0, 20, false));
    QTRY_COMPARE_WITH_TIMEOUT(stepHeard.size(), 2, 30000);
    QCOMPARE(stepJudged.at(1), 0);
    QCOMPARE(BroadcastWriteStepState(link.get(), otherHeard.at(0)), FrameRefused);
    Timing::setAnswerFloorMs(Timing::ScaledAnswerFloorMs);
    QCOMPARE(sim->frames(), (QList<QByteArray>{dtr0, dtr0}));
}

void TstSerialDrv::staleInputIsDiscarded()
{
    // A late answer to an earlier frame is waiting before the write; the tool answers after 5 ms.
    sim->setAnswerDelayMs(5);
    sim->inject(bytes({1, 0x99}));
    QTRY_COMPARE_WITH_TIMEOUT(sim->bytesWaitingAtPort(), 2, 20000);
    QCOMPARE(link->SerialWriteAbort(CMDDALIQueryPowerOnLevel, 20), bytes({1, 254}));

    sim->inject(bytes({1, 0x99}));
    QTRY_COMPARE_WITH_TIMEOUT(sim->bytesWaitingAtPort(), 2, 20000);
    QSignalSpy spy(link.get(), &SerialPort::SigOPState);
    link->SerialWrite(CMDDALIQueryPowerOnLevel, 20);
    QVERIFY(spy.wait(20000));
    QCOMPARE(link->AckData, bytes({1, 254}));
}

void TstSerialDrv::abortWithoutAnswer()
{
    link->AckData = "kept";
    sim->setAnswerMode(SimTool::AnswerMode::Silent);
    QElapsedTimer t;
    t.start();
    QCOMPARE(link->SerialWriteAbort(CMDCheckTool, 10), QByteArray());
    QVERIFY(t.elapsed() >= 10 * scaled(Timing::AnswerPollMs) - 1);
    QCOMPARE(link->AckData, QByteArray("kept"));
    QCOMPARE(sim->frameCount(), 1); // no second attempt
}

void TstSerialDrv::waitCountZero()
{
    // Later than any stall of the test's thread between its write and its one read.
    sim->setAnswerDelayMs(2000);
    QCOMPARE(link->SerialWriteAbort(CMDCheckTool, 0), QByteArray());

    QSignalSpy spy(link.get(), &SerialPort::SigOPState);
    link->SerialWrite(CMDCheckTool, 0);
    QVERIFY(spy.wait(30000));
    QCOMPARE(spy.at(0).at(0).toInt(), 1); // a tool that answers later counts as silent
}

void TstSerialDrv::splitAnswerEndsAtFirstPiece()
{
    sim->setSplitAnswer(true, SplitGapMs);
    QCOMPARE(link->SerialWriteAbort(CMDDALIQueryPowerOnLevel, 20), bytes({1}));
}

void TstSerialDrv::portVanishesUnderWrite_data()
{
    QTest::addColumn<bool>("inResendPause");
    QTest::newRow("during the answer wait") << false;
    QTest::newRow("during the resend pause") << true;
}

void TstSerialDrv::portVanishesUnderWrite()
{
    QFETCH(bool, inResendPause);
    sim->setAnswerMode(SimTool::AnswerMode::Silent);
    QSignalSpy spy(link.get(), &SerialPort::SigOPState);
    const qint64 paused = Timing::pausedMs();
    link->SerialWrite(CMDCheckTool, 200);
    QVERIFY(sim->waitForFrames(1, 20000));
    if (inResendPause) // the writer's only pause before its second attempt
        QTRY_VERIFY_WITH_TIMEOUT(Timing::pausedMs() - paused >= scaled(Timing::ResendPauseMs), 30000);
    sim->vanish();
    QVERIFY(spy.wait(30000));
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    QTest::qWait(3 * scaled(Timing::ResendPauseMs));
    QCOMPARE(spy.count(), 1);
    QVERIFY(!link->CurrentSerial->isOpen());
    QCOMPARE(link->SerialWriteAbort(CMDCheckTool, 10), QByteArray());
}

void TstSerialDrv::closedPortFailsOnce()
{
    link->CurrentSerial->close();
    QSignalSpy spy(link.get(), &SerialPort::SigOPState);
    const qint64 paused = Timing::pausedMs();
    link->SerialWrite(CMDCheckTool, 20);
    QCOMPARE(spy.count(), 0);
    QVERIFY(spy.wait(20000));
    // No resend on a dead port, and no resend pause.
    QCOMPARE(link->AckAttempts, 1);
    QCOMPARE(Timing::pausedMs() - paused, qint64(scaled(Timing::AfterWritePauseMs)));
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    QTest::qWait(50);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(sim->frameCount(), 0);
}

void TstSerialDrv::secondWriteWhileInFlightIsRefused()
{
    // The answer comes long after the refusals, well within the answer wait.
    sim->setAnswerDelayMs(Timing::answerMs(200 * Timing::AnswerPollMs) / 2);
    QSignalSpy spy(link.get(), &SerialPort::SigOPState);
    QVERIFY(link->SerialWrite(CMDDALIQueryPowerOnLevel, 200));
    QVERIFY(!link->SerialWrite(CMDCheckTool, 20)); // refused: only the caller hears of it
    QCOMPARE(link->SerialWriteAbort(CMDCheckTool, 20), QByteArray()); // refused as well
    QCOMPARE(spy.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 30000);
    QCOMPARE(spy.at(0).at(0).toInt(), 0); // the write in flight, undisturbed
    QTest::qWait(100);
    QCOMPARE(spy.count(), 1); // and nothing for the refusal on the shared signal
    QCOMPARE(link->AckData, bytes({1, 254}));
    QCOMPARE(sim->frames(), QList<QByteArray>{CMDDALIQueryPowerOnLevel});
}

void TstSerialDrv::waitForEndedFrameIsBounded()
{
    // The end of an operation whose writer hangs, and the next frame after it, each wait for that
    // writer at most LinkFreeWaitMs in all; the next frame is then refused. The margin only has to
    // stay below a second wait of the same length.
    constexpr int Margin = Timing::LinkFreeWaitMs * 3 / 4;
    HangingPort::Gate gate;
    ToolPortBackend::setMaker([&gate] { return new HangingPort(&gate); });
    auto hung = std::make_unique<SerialPort>();
    ToolPortBackend::setMaker({});
    struct Release {
        HangingPort::Gate &gate;
        ~Release() { gate.release(); } // before the link waits for its writer
    } release{gate};
    QVERIFY(hung->CurrentSerial->open(QStringLiteral("hanging")));
    QSignalSpy spy(hung.get(), &SerialPort::SigOPState);
    QVERIFY(hung->SerialWrite(CMDCheckTool, 20));
    QVERIFY(gate.waitEntered(10000));

    QElapsedTimer clock;
    clock.start();
    hung->CancelFrames();
    const qint64 cancelMs = clock.restart();
    QVERIFY(!hung->SerialWrite(CMDCheckTool, 20));
    const qint64 refusalMs = clock.elapsed();
    QVERIFY(hung->writeInFlight());
    for (const qint64 ms : {cancelMs, refusalMs})
        QVERIFY2(ms >= Timing::LinkFreeWaitMs - 10 && ms < Timing::LinkFreeWaitMs + Margin,
                 qPrintable(QStringLiteral("waited %1 ms").arg(ms)));

    // Once the writer returns, its completion reaches nobody and the link takes the next frame.
    gate.release();
    QTRY_VERIFY_WITH_TIMEOUT(!hung->writeInFlight(), 10000);
    QVERIFY(hung->SerialWrite(CMDCheckTool, 20));
    QVERIFY(spy.wait(10000));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
}

void TstSerialDrv::listenerHearsOnlyItsOwnFrame()
{
    QSignalSpy observed(link.get(), &SerialPort::SigOPState);
    LinkListener first;
    LinkListener second;
    QVector<int> firstHeard;
    QVector<int> secondHeard;
    QByteArray secondAnswer;
    const auto hearSecond = [&](int state) {
        secondHeard << state;
        secondAnswer = link->AckData;
    };

    // A chain started from another chain's completion handler: the completion it was started
    // from, which the link reports once more on SigOPState, is not its own.
    first.listen(link.get(), this, [&](int state) {
        firstHeard << state;
        second.listen(link.get(), this, hearSecond);
        second.send(CMDDALIQueryPowerOnLevel, 20);
    });
    QVERIFY(first.send(CMDCheckTool, 20));
    QTRY_COMPARE_WITH_TIMEOUT(secondHeard.size(), 1, 10000);
    QTest::qWait(100);
    QCOMPARE(firstHeard, QVector<int>{0});
    QCOMPARE(secondHeard, QVector<int>{0});
    QCOMPARE(secondAnswer, bytes({1, 254}));
    QCOMPARE(observed.count(), 2);
    QCOMPARE(sim->frames(), (QList<QByteArray>{CMDCheckTool, CMDDALIQueryPowerOnLevel}));

    // A frame refused beside the one in flight: its sender hears the refusal once and nothing of
    // the frame in flight, the other chain its own frame only.
    firstHeard.clear();
    secondHeard.clear();
    observed.clear();
    first.listen(link.get(), this, [&](int state) { firstHeard << state; });
    QVERIFY(first.send(CMDCheckTool, 20));
    QVERIFY(!second.send(CMDCheckTool, 20));
    QTRY_COMPARE_WITH_TIMEOUT(observed.count(), 1, 10000);
    QTest::qWait(100);
    QCOMPARE(firstHeard, QVector<int>{0});
    QCOMPARE(secondHeard, QVector<int>{FrameRefused});

    // A refusal whose chain listened anew, stopped or sent again before it came is void: only
    // the frame sent last completes.
    secondHeard.clear();
    observed.clear();
    QVERIFY(first.send(CMDCheckTool, 20));
    QVERIFY(!second.send(CMDCheckTool, 20));
    second.listen(link.get(), this, hearSecond);
    QVERIFY(!first.send(CMDCheckTool, 20)); // refused beside its own frame: the frame's completion is void
    first.stop();
    QTRY_COMPARE_WITH_TIMEOUT(observed.count(), 1, 10000);
    QTest::qWait(100);
    QCOMPARE(firstHeard, QVector<int>{0});
    QVERIFY(secondHeard.isEmpty());

    // Chains that end while their frame is in flight (without the link's cancel): the late
    // completion reaches nobody, not the next chain of the same listener, not another listener.
    firstHeard.clear();
    observed.clear();
    QVERIFY(first.send(CMDDALIQueryPowerOnLevel, 20));
    first.listen(link.get(), this, [&](int state) { firstHeard << state; }); // the owner's next chain
    second.stop();
    second.listen(link.get(), this, hearSecond);
    QTRY_COMPARE_WITH_TIMEOUT(observed.count(), 1, 10000);
    QTest::qWait(100);
    QVERIFY(firstHeard.isEmpty());
    QVERIFY(secondHeard.isEmpty());
    QCOMPARE(first.frame(), quint64(0));

    // And the next frame of a listening chain is heard as usual.
    QVERIFY(second.send(CMDDALIQueryPowerOnLevel, 20));
    QTRY_COMPARE_WITH_TIMEOUT(secondHeard.size(), 1, 10000);
    QCOMPARE(secondAnswer, bytes({1, 254}));
    QVERIFY(firstHeard.isEmpty());
}

void TstSerialDrv::watcherReportsChanges()
{
    // The pseudo-terminals come and go; the machine's own ports are expected to stay as they are.
    // Each signal records the listing it reported, so an extra signal shows what changed.
    const QStringList system = ToolPort::availablePortNames();
    SimTool second;
    const QString a = sim->portPath(), b = second.portPath();
    qputenv("TOOL_EXTRA_PORTS", a.toLocal8Bit());

    SerialPort watcher;
    QSignalSpy spy(&watcher, &SerialPort::SigConnectedState);
    QList<QStringList> reported;
    connect(&watcher, &SerialPort::SigConnectedState, &watcher,
            [&] { reported << watcher.listedPortNames(); });
    const int quiet = 5 * scaled(Timing::PortListPeriodMs);

    watcher.StartScanSerialDetect();
    QTRY_VERIFY_WITH_TIMEOUT(spy.count() >= 1, 20000);
    QTest::qWait(quiet); // an unchanged list is not reported again
    qputenv("TOOL_EXTRA_PORTS", (a + QLatin1Char(':') + b).toLocal8Bit()); // plugged in
    QTRY_VERIFY_WITH_TIMEOUT(spy.count() >= 2, 20000);
    qputenv("TOOL_EXTRA_PORTS", (b + QLatin1Char(':') + a).toLocal8Bit()); // same ports, new order
    QTRY_VERIFY_WITH_TIMEOUT(spy.count() >= 3, 20000);
    second.vanish(); // pulled out: its device disappears
    QTRY_VERIFY_WITH_TIMEOUT(spy.count() >= 4, 20000);
    QTest::qWait(quiet);

    // A port of the machine itself that came or went under the test makes the count unknowable;
    // that is the machine's doing, not the watcher's.
    for (const QStringList &listing : qAsConst(reported)) {
        QStringList own = listing;
        own.removeAll(a);
        own.removeAll(b);
        if (own != system)
            QSKIP(qPrintable(QStringLiteral("the machine's own ports changed under the test: ") + listing.join(' ')));
    }
    const QList<QStringList> expected{system + QStringList{a}, system + QStringList{a, b},
                                      system + QStringList{b, a}, system + QStringList{a}};
    QCOMPARE(reported, expected);
    QCOMPARE(spy.count(), 4);
    QCOMPARE(watcher.listedPortNames(), system + QStringList{a});

    // The stop waits out at most the listing period under way.
    const qint64 paused = Timing::pausedMs();
    watcher.StopScanSerialDetect();
    QVERIFY(Timing::pausedMs() - paused <= scaled(Timing::PortListPeriodMs));
    QVERIFY(!watcher.ThreadScanPort);
}

void TstSerialDrv::watcherWithoutPortsStaysQuiet()
{
    if (!ToolPort::availablePortNames().isEmpty())
        QSKIP("this machine has serial ports of its own");
    SerialPort watcher;
    QSignalSpy spy(&watcher, &SerialPort::SigConnectedState);
    watcher.StartScanSerialDetect();
    QTest::qWait(5 * scaled(Timing::PortListPeriodMs));
    QCOMPARE(spy.count(), 0); // an empty first listing equals the empty start list
    qputenv("TOOL_EXTRA_PORTS", sim->portPath().toLocal8Bit());
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 20000);
}

void TstSerialDrv::watcherListsSystemOnlyWhenItsLookChanges()
{
    qputenv("TOOL_EXTRA_PORTS", sim->portPath().toLocal8Bit());
    const QString extra = sim->portPath();
    FakeSystemWatcher watcher;
    std::atomic<int> changes{0};
    connect(&watcher, &ThreadScanPortChange::ChangeState, &watcher, [&] { ++changes; }, Qt::DirectConnection);
    const int timeout = 100 * scaled(Timing::PortListPeriodMs);
    // After `periods` looks since set(), the walks since set() are exactly `walks`.
    auto walksAfter = [&](int periods, int walks) {
        QTRY_VERIFY_WITH_TIMEOUT(watcher.looks() >= periods, timeout);
        QCOMPARE(watcher.listings(), walks);
    };

    // The first period walks the system, the next one walks it again, then the look alone decides;
    // the extra paths follow the system's ports in every listing.
    watcher.set("tty ttyS0", {"ttyS0"});
    watcher.start();
    walksAfter(5, 2);
    QCOMPARE(changes.load(), 1);
    QCOMPARE(watcher.listedNames(), (QStringList{"ttyS0", extra}));

    // An adapter plugged in: its look changes, the next walk sees it, one report.
    watcher.set("tty ttyS0 ttyUSB0", {"ttyS0", "ttyUSB0"});
    walksAfter(5, 2);
    QCOMPARE(changes.load(), 2);
    QCOMPARE(watcher.listedNames(), (QStringList{"ttyS0", "ttyUSB0", extra}));

    // A device that the first walk after the change missed is found by the second one.
    watcher.set("tty ttyS0 ttyUSB0 ttyACM0", {"ttyS0", "ttyUSB0"}, {"ttyS0", "ttyUSB0", "ttyACM0"});
    walksAfter(5, 2);
    QCOMPARE(changes.load(), 3);
    QCOMPARE(watcher.listedNames(), (QStringList{"ttyS0", "ttyUSB0", "ttyACM0", extra}));

    // The extra paths are looked at every period, without a walk of the system.
    sim->vanish();
    QTRY_COMPARE_WITH_TIMEOUT(changes.load(), 4, timeout);
    QCOMPARE(watcher.listedNames(), (QStringList{"ttyS0", "ttyUSB0", "ttyACM0"}));
    QCOMPARE(watcher.listings(), 2);

    // Without a cheap look, every period walks the system.
    watcher.set(QByteArray(), {"ttyS0"});
    QTRY_COMPARE_WITH_TIMEOUT(changes.load(), 5, timeout);
    QTRY_VERIFY_WITH_TIMEOUT(watcher.looks() >= 5, timeout);
    watcher.FlagStopThread.store(false);
    QVERIFY(watcher.wait(timeout));
    QCOMPARE(watcher.listings(), watcher.looks());
    QCOMPARE(changes.load(), 5);
}

QTEST_GUILESS_MAIN(TstSerialDrv)
#include "tst_serialdrv.moc"
