// Arbitrary answers of the tool to the link's frames, through the real link and port layer on a
// tool in memory (MemoryTool: the answer is there when the write returns, so every wait may be at
// its shortest): the DALI memory-bank chains and their blocking forms, an RDM read, and the
// bootloader's acknowledgements of the flashing engine. Each answer is 1 to 8 bytes. The input's
// first byte picks the operation, the next ones its arguments; the rest are the answers in order
// (a length byte, then the bytes), padded with "01 00" for the frames after them.
//
// The first answers also go through the decoders of answer bytes (DALI memory-bank values, RDM
// values, GTIN and product index), which see every answer alike, wherever it stands.
//
// What the callers rely on, against a model of the link written here:
// - a chain reports exactly once; it succeeds exactly when every frame was acknowledged (answer
//   starting with 01) at the first or second attempt, a READ's acknowledgement carrying its data
//   byte; the bytes read are those data bytes; a READ or WRITE MEMORY LOCATION goes out once, and
//   its second copy only after a DTR0 (the READ or WRITE after such a second copy gets a DTR0 of
//   its own too);
// - one frame goes out per attempt, none after the end;
// - the blocking forms hand back the raw answer of their last frame; the blocking read sends a DTR0
//   and its READ once more when the first READ was not acknowledged;
// - the engine reports once: success exactly when every frame was acknowledged, one progress
//   report per acknowledged block, a reason after a failure;
// - a decoder gives a value exactly when the answer holds the bytes it reads, and that value is
//   those bytes, most significant first.
#include "DRV_bl.h"
#include "DRV_modeltables.h"
#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "DRV_toolcmd.h"
#include "FM_dalinormalfunc.h"
#include "FuzzCheck.h"
#include "MemoryTool.h"
#include "SimBootloader.h"
#include "diagnostics/FM_dimdiagvalues.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <memory>
#include <pthread.h>
#include <sched.h>

namespace {

constexpr int ScriptLength = 64;  // answers given to the tool: more than any operation's attempts
constexpr int DecodedAnswers = 8; // answers that go through the decoders as well
const QByteArray Padding = QByteArray::fromHex("0100");

class Input {
public:
    Input(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}
    quint8 byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    QList<QByteArray> answers()
    {
        QList<QByteArray> list;
        while (m_pos < m_size && list.size() < ScriptLength) {
            const int n = 1 + byte() % 8;
            QByteArray a;
            for (int i = 0; i < n && m_pos < m_size; ++i)
                a.append(char(byte()));
            if (a.isEmpty())
                a.append(char(1));
            list.append(a);
        }
        return list;
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

bool acknowledged(const QByteArray &a)
{
    return !a.isEmpty() && quint8(a.at(0)) == 1;
}

// --- the link's model ---
enum class Step { Plain, Read, Write }; // Read and Write make the gear increment DTR0

struct Expected {
    int state = 1;
    QVector<int> bytes;
    int frames = 0;
    QByteArray lastAnswer;
};

Expected chainModel(const QVector<Step> &steps, const QList<QByteArray> &answers)
{
    Expected e;
    // One frame with the link's resend: acknowledged at the first or second attempt.
    auto attempt = [&](bool second) {
        e.lastAnswer = answers.value(e.frames++);
        if (acknowledged(e.lastAnswer) || !second)
            return acknowledged(e.lastAnswer);
        e.lastAnswer = answers.value(e.frames++);
        return acknowledged(e.lastAnswer);
    };
    bool reload = false; // the READ or WRITE before was resent: this one gets its own DTR0 first
    for (Step step : steps) {
        if (step == Step::Plain) {
            reload = false;
            if (!attempt(true))
                return e;
            continue;
        }
        // A READ or WRITE goes out once; its second copy only after a DTR0 of its location. A READ
        // counts only with its data byte.
        auto landed = [&] { return attempt(false) && (step == Step::Write || e.lastAnswer.size() >= 2); };
        if (reload && !attempt(true))
            return e;
        reload = false;
        if (!landed()) {
            if (!attempt(true) || !landed())
                return e;
            reload = true;
        }
        if (step == Step::Read)
            e.bytes.append(quint8(e.lastAnswer.at(1)));
    }
    e.state = 0;
    return e;
}

// --- the decoders ---
quint64 bigEndianOf(const QByteArray &a, int offset, int count)
{
    quint64 v = 0;
    for (int i = 0; i < count; ++i)
        v = (v << 8) | quint8(a.at(offset + i));
    return v;
}

void checkDecoders(const QByteArray &a)
{
    QVector<int> values;
    for (char c : a)
        values.append(quint8(c));
    for (int offset = -1; offset <= a.size(); ++offset) {
        const auto b = DimDiag::byteAt(a, offset);
        FUZZ_CHECK(b.has_value() == (offset >= 0 && offset < a.size()));
        if (b)
            FUZZ_CHECK(*b == quint8(a.at(offset)));
        for (int count = 0; count <= 5; ++count) {
            const bool fits = offset >= 0 && count >= 1 && count <= 4 && offset + count <= a.size();
            const auto v = DimDiag::bigEndian(a, offset, count);
            const auto w = DimDiag::bigEndian(values, offset, count);
            FUZZ_CHECK(v.has_value() == fits && w.has_value() == fits);
            if (fits)
                FUZZ_CHECK(*v == bigEndianOf(a, offset, count) && *w == *v);
        }
    }
    const auto gtin = ModelTables::decodeGTIN(a);
    FUZZ_CHECK(gtin.has_value() == (a.size() >= 6));
    if (gtin)
        FUZZ_CHECK(*gtin == bigEndianOf(a, 0, 6) && ModelTables::decodeGTIN(values) == gtin);
    const auto dali = ModelTables::decodeProductIndexDALI(a);
    FUZZ_CHECK(dali.has_value() == (a.size() >= 2));
    if (dali)
        FUZZ_CHECK(*dali == bigEndianOf(a, 0, 2) && ModelTables::decodeProductIndexDALI(values) == dali);
    const auto rdm = ModelTables::decodeProductIndexRDM(a);
    FUZZ_CHECK(rdm.has_value() == (a.size() >= 3));
    if (rdm)
        FUZZ_CHECK(*rdm == bigEndianOf(a, 1, 2));
}

// --- the rig: one tool for the DALI and RDM frames, one for the bootloader ---
struct Rig {
    MemoryTool tool{QStringLiteral("tool")};
    SerialPort link;
    ModuleDALInormal dali{&link};
    MemoryTool blTool{QStringLiteral("bootloader")};
    ToolPort blPort;
    std::unique_ptr<SimBootloader> bootloader;

    Rig()
    {
        FUZZ_CHECK(link.CurrentSerial->open(QStringLiteral("tool")));
        FUZZ_CHECK(blPort.open(QStringLiteral("bootloader")));
    }
};
Rig *g_rig = nullptr;

// Runs the event loop until done() holds; a minute without it is a hang.
void spinUntil(const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    QTimer heartbeat;
    heartbeat.start(100);
    while (!done()) {
        FUZZ_CHECK(clock.elapsed() < 60000);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void runChain(Input &in, int op)
{
    Rig &r = *g_rig;
    // A short address goes out as 2A+1 (A = 0 to 63), the broadcast as 255.
    const int pick = in.byte() % 65;
    const int address = pick == 64 ? 255 : 2 * pick + 1;
    const int bank = in.byte(), first = in.byte(), span = in.byte(), data = in.byte();
    const int last = (span & 0x80) && first > 0 ? first - 1 : qMin(255, first + span % 8);
    const int writes = last >= first ? last - first + 1 : 1;
    const QList<QByteArray> given = in.answers();
    QList<QByteArray> answers = given;
    while (answers.size() < ScriptLength)
        answers.append(Padding);
    for (const QByteArray &a : qAsConst(answers))
        r.tool.pushAnswer(a);

    QVector<Step> steps;
    QList<int> results;
    QObject context;
    QObject::connect(&r.dali, &ModuleDALInormal::SigOPState, &context, [&](int s) { results.append(s); });
    bool started = false;
    switch (op) {
    case 0:
        steps = {Step::Plain, Step::Plain, Step::Read};
        started = r.dali.ReadMemoryBank(bank, first);
        break;
    case 1:
        steps = {Step::Plain, Step::Plain, Step::Read};
        started = r.dali.ReadSingleAddrMemoryBank(address, bank, first);
        break;
    case 2:
    case 3:
        steps = {Step::Plain, Step::Plain};
        for (int i = 0; i < writes; ++i)
            steps.append(Step::Read);
        started = op == 2 ? r.dali.ReadConsecutiveMemBank(bank, first, last)
                          : r.dali.ReadSingleAddrConsecutiveMemBank(address, bank, first, last);
        break;
    case 4:
        steps = {Step::Plain, Step::Plain, Step::Plain, Step::Plain, Step::Write, Step::Plain, Step::Write};
        started = r.dali.WriteMemoryBank(bank, first, data);
        break;
    default: {
        steps = {Step::Plain, Step::Plain, Step::Plain, Step::Plain, Step::Write, Step::Plain};
        QVector<int> values;
        for (int i = 0; i < writes; ++i) {
            values.append((data + i) & 0xFF);
            steps.append(Step::Write);
        }
        started = r.dali.WriteConsecutiveMemBank(bank, first, last, values);
        break;
    }
    }
    FUZZ_CHECK(started);
    spinUntil([&] { return !results.isEmpty(); });
    QCoreApplication::processEvents(); // a second report would be seen here
    const Expected e = chainModel(steps, answers);
    FUZZ_CHECK(results == QList<int>{e.state});
    FUZZ_CHECK(!r.dali.isRunning());
    if (e.state == 0 && op <= 3)
        FUZZ_CHECK(r.dali.OutputPara == e.bytes);
    FUZZ_CHECK(r.tool.frameCount() == e.frames);
}

void runBlocking(Input &in, bool write)
{
    Rig &r = *g_rig;
    const int bank = in.byte(), location = in.byte(), data = in.byte();
    QList<QByteArray> answers = in.answers();
    while (answers.size() < ScriptLength)
        answers.append(Padding);
    for (const QByteArray &a : qAsConst(answers))
        r.tool.pushAnswer(a);
    const QByteArray got = write ? r.dali.WriteMemoryBankAbort(bank, location, data)
                                 : r.dali.ReadMemorybankAbort(bank, location);
    const int frames = write ? 9 : acknowledged(answers.at(2)) ? 3 : 5;
    FUZZ_CHECK(got == answers.at(frames - 1));
    QVector<int> bytes;
    for (char c : got)
        bytes.append(quint8(c));
    FUZZ_CHECK(r.dali.OutputPara == bytes);
    FUZZ_CHECK(r.tool.frameCount() == frames);
}

void runRdm(Input &in)
{
    Rig &r = *g_rig;
    QList<QByteArray> answers = in.answers();
    while (answers.size() < ScriptLength)
        answers.append(Padding);
    for (const QByteArray &a : qAsConst(answers))
        r.tool.pushAnswer(a);
    QList<int> results;
    QObject context;
    QObject::connect(&r.link, &SerialPort::SigOPState, &context, [&](int s) { results.append(s); });
    r.link.SerialWrite(CMDRDMReadProductIndex, Timing::DetectToolFrameWaitPolls);
    spinUntil([&] { return !results.isEmpty(); });
    QCoreApplication::processEvents();
    const Expected e = chainModel({Step::Plain}, answers);
    FUZZ_CHECK(results == QList<int>{e.state});
    FUZZ_CHECK(r.link.AckData == e.lastAnswer);
    FUZZ_CHECK(r.tool.frameCount() == e.frames);
    const auto index = ModelTables::decodeProductIndexRDM(r.link.AckData);
    FUZZ_CHECK(index.has_value() == (r.link.AckData.size() >= 3));
}

void runFlashing(Input &in)
{
    Rig &r = *g_rig;
    const int high = in.byte();
    const int length = 1 + ((high << 8) | in.byte()) % (3 * BLFrame::BlockSize);
    QByteArray image(length, char(0));
    char *bytes = image.data();
    for (int i = 0; i < length; ++i)
        bytes[i] = char(i * 7 + 3);
    const int blocks = BLFrame::blockCount(length);
    const QList<QByteArray> given = in.answers();

    auto next = std::make_unique<SimBootloader>();
    SimBootloader *bootloader = next.get();
    bootloader->setSender([&r](const QByteArray &bytes) { r.blTool.send(bytes); });
    r.blTool.setRawHandler([bootloader](const QByteArray &bytes) { bootloader->feed(bytes); });
    r.bootloader = std::move(next); // the previous one goes once its handler is replaced
    for (int n = 0; n < given.size(); ++n)
        r.bootloader->answerAt(n + 1, given.at(n));

    ThreadDownloadAppFLash engine(&r.blPort, image, 3);
    QList<bool> results;
    int progress = 0;
    QObject context;
    QObject::connect(&engine, &ThreadDownloadAppFLash::SigUpdateProcess, &context, [&](int) { ++progress; },
                     Qt::QueuedConnection);
    QObject::connect(&engine, &ThreadDownloadAppFLash::SigUpdateState, &context,
                     [&](bool ok) { results.append(ok); }, Qt::QueuedConnection);
    engine.start();
    spinUntil([&] { return !results.isEmpty(); });
    engine.wait();
    QCoreApplication::processEvents();

    // Frame 1 the erase, then header and block of each block in turn.
    auto acked = [&](int frame) { return frame > given.size() || acknowledged(given.at(frame - 1)); };
    bool all = acked(1);
    int done = 0;
    for (int k = 0; all && k < blocks; ++k) {
        all = acked(2 + 2 * k) && acked(3 + 2 * k);
        if (all)
            ++done;
    }
    FUZZ_CHECK(results == QList<bool>{all});
    FUZZ_CHECK(progress == done);
    FUZZ_CHECK(engine.FailReason.isEmpty() == all);
    FUZZ_CHECK(!ThreadDownloadAppFLash::flashingInProgress());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static int argc = 1;
    static char name[] = "fuzz_answers";
    static char *argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
    // No pauses and no answer windows: an answer is there before its wait starts, so each wait is
    // its one immediate read.
    Timing::setScale(0.0);
    Timing::setAnswerFloorMs(0);
    MemoryTool::installBackend();
    // The link starts a thread for every frame. With the system's default stack (8 MB) the
    // address sanitizer clears a megabyte of its shadow at each thread's end, far more than the
    // frame itself costs; the link's threads need a small fraction of a smaller one.
    pthread_attr_t threads;
    if (pthread_getattr_default_np(&threads) == 0) {
        pthread_attr_setstacksize(&threads, 128 * 1024);
        pthread_setattr_default_np(&threads);
        pthread_attr_destroy(&threads);
    }
    // And every thread's end unmaps the sanitizer's record of it, which flushes the address
    // translations of every processor the program has run on; on one processor that is cheap.
    const int cpu = sched_getcpu();
    if (cpu >= 0) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        sched_setaffinity(0, sizeof one, &one);
    }
    g_rig = new Rig;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Input in(data, size);
    const int op = in.byte() % 10;
    Input decoders(data, size);
    decoders.byte();
    const QList<QByteArray> decoded = decoders.answers();
    for (int n = 0; n < decoded.size() && n < DecodedAnswers; ++n)
        checkDecoders(decoded.at(n));

    if (op <= 5)
        runChain(in, op);
    else if (op <= 7)
        runBlocking(in, op == 7);
    else if (op == 8)
        runRdm(in);
    else
        runFlashing(in);
    g_rig->tool.clearAnswers();
    g_rig->tool.clearFrames();
    // The link deletes each finished frame writer later; an event loop of the program's own would
    // do so on its next turn, this loop never enters one, so the deletions are handed over here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
