/*
 * Plays a serial tool behind a pseudo-terminal. A reader thread takes the bytes written to the
 * port, cuts them into frames and answers each one as the knobs dictate. A frame runs from
 * readerLoop through handleInput and handleFrame to the DALI bus or a tool frame handler, and its
 * answer goes back through sendAnswer. Knobs, scripted answers and the frame log are guarded by
 * m_lock; m_stateLock is held around the hook, the raw handler and the bus, so these can call the
 * setters without blocking on m_lock.
 */
#include "SimTool.h"

#include <QDir>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMutexLocker>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

qint64 nowMs()
{
    // The clock starts at the first call, so only differences between two results mean anything.
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

void sleepMs(int ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// How long the rest of a partial frame may take before readerLoop throws the partial frame away.
constexpr int StaleInputMs = 200;

} // namespace

SimTool::SimTool()
{
    m_masterFd = ::posix_openpt(O_RDWR | O_NOCTTY);
    // On failure the object exists without a port or a reader thread, and m_masterFd stays
    // negative.
    if (m_masterFd < 0)
        return;
    char name[256] = {};
    if (::grantpt(m_masterFd) != 0 || ::unlockpt(m_masterFd) != 0 || ::ptsname_r(m_masterFd, name, sizeof name) != 0) {
        closeFds();
        return;
    }
    m_slavePath = QString::fromLocal8Bit(name);
    // Tests offer the port through a name of its own: pseudo-terminal numbers are reused by the
    // system as soon as one closes, and a vanished simulator's number may then belong to another
    // test's simulator. The link goes with the simulator, so a vanished port never comes back.
    static std::atomic<int> serial{0};
    const QByteArray link = QDir::temp()
                                .filePath(QStringLiteral("siven-sim-%1-%2").arg(::getpid()).arg(serial++))
                                .toLocal8Bit();
    ::unlink(link.constData());
    // Without the link m_linkPath stays empty and only the system's own port name is left.
    if (::symlink(name, link.constData()) == 0)
        m_linkPath = QString::fromLocal8Bit(link);
    // The simulator keeps its own descriptor on the slave side. This holds the terminal open while
    // no program has it open, and lets bytesWaitingAtPort query it.
    m_slaveFd = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_slaveFd < 0) {
        closeFds();
        return;
    }
    // Raw line discipline: no echo, no line editing, no CR/LF translation, 8 bits.
    termios tio;
    if (::tcgetattr(m_slaveFd, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(m_slaveFd, TCSANOW, &tio);
    }
    ::fcntl(m_masterFd, F_SETFL, ::fcntl(m_masterFd, F_GETFL) | O_NONBLOCK);
    ::fcntl(m_masterFd, F_SETFD, FD_CLOEXEC);
    // Started last, because the loop uses the descriptors set up above.
    m_reader = std::thread(&SimTool::readerLoop, this);
}

SimTool::~SimTool()
{
    stop();
    closeFds();
}

void SimTool::stop()
{
    m_stop.store(true);
    // A thread cannot join itself, so a call from the reader thread only sets the flag.
    if (m_reader.joinable() && m_reader.get_id() != std::this_thread::get_id())
        m_reader.join();
}

void SimTool::closeFds()
{
    if (!m_linkPath.isEmpty())
        ::unlink(m_linkPath.toLocal8Bit().constData());
    if (m_masterFd >= 0)
        ::close(m_masterFd);
    if (m_slaveFd >= 0)
        ::close(m_slaveFd);
    m_masterFd = m_slaveFd = -1;
}

void SimTool::vanish()
{
    // A hook or handler runs on the reader thread, which can neither be joined here nor lose its
    // descriptors in mid-frame. The frame being handled is still answered; later input is not.
    if (m_reader.joinable() && m_reader.get_id() == std::this_thread::get_id()) {
        QMutexLocker l(&m_lock);
        m_vanishAt = m_received; // the reader closes the port when it is back in its loop
        return;
    }
    stop();
    closeFds();
    m_vanished.store(true);
}

void SimTool::setDaliBus(SimDaliBus *bus)
{
    QMutexLocker l(&m_lock);
    m_bus = bus;
}

void SimTool::addToolFrameHandler(ToolFrameHandler handler)
{
    QMutexLocker l(&m_lock);
    m_toolHandlers.append(std::move(handler));
}

void SimTool::setRawHandler(RawHandler handler)
{
    QMutexLocker l(&m_lock);
    m_raw = std::move(handler);
}

void SimTool::setAnswerMode(AnswerMode mode)
{
    QMutexLocker l(&m_lock);
    m_mode = mode;
}

void SimTool::setAnswerDelayMs(int ms)
{
    QMutexLocker l(&m_lock);
    m_delayMs = ms;
}

void SimTool::setSplitAnswer(bool split, int gapMs)
{
    QMutexLocker l(&m_lock);
    m_split = split;
    m_splitGapMs = gapMs;
}

void SimTool::refuseFrame(int n)
{
    QMutexLocker l(&m_lock);
    // Frames are numbered from 1 over the simulator's whole life.
    m_refused.insert(n);
}

void SimTool::refuseMatching(const QByteArray &frame, int times)
{
    QMutexLocker l(&m_lock);
    m_refusedFrames.append({frame, times});
}

void SimTool::loseAnswerOf(const QByteArray &frame, int times)
{
    QMutexLocker l(&m_lock);
    m_lostAnswers.append({frame, times});
}

void SimTool::pushAnswer(const QByteArray &answer)
{
    QMutexLocker l(&m_lock);
    // Each scripted answer serves one frame, in the order pushed, and that frame does not reach
    // the bus. An empty one makes the tool stay silent once.
    m_script.append(answer);
}

void SimTool::clearAnswers()
{
    QMutexLocker l(&m_lock);
    m_script.clear();
}

void SimTool::setVanishAtFrame(int n)
{
    QMutexLocker l(&m_lock);
    m_vanishAt = n;
}

void SimTool::setFrameHook(FrameHook hook)
{
    QMutexLocker l(&m_lock);
    m_frameHook = std::move(hook);
}

void SimTool::inject(const QByteArray &bytes)
{
    if (m_masterFd >= 0) {
        QMutexLocker l(&m_lock);
        // Writing to the master side makes the bytes appear at the port as if the tool had sent
        // them unasked.
        const ssize_t n = ::write(m_masterFd, bytes.constData(), size_t(bytes.size()));
        (void)n;
    }
}

int SimTool::bytesWaitingAtPort() const
{
    // Counts bytes the simulator has sent that no reader of the port has taken yet.
    int n = 0;
    if (m_slaveFd < 0 || ::ioctl(m_slaveFd, FIONREAD, &n) != 0)
        return 0;
    return n;
}

// Returns true once the written bytes have been read, framed and handled, or the port is gone. A
// trailing partial frame holds it back until the reader discards it, so a timeout below
// StaleInputMs can then fail.
bool SimTool::waitInputTaken(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const int fd = m_masterFd;
        if (m_vanished.load() || fd < 0)
            return true;
        // In this order: once nothing waits, bytes read before were taken while busy was set.
        int waiting = 0;
        if (::ioctl(fd, FIONREAD, &waiting) != 0)
            return m_vanished.load();
        if (waiting == 0 && !m_busy.load() && m_unframed.load() == 0)
            return true;
        if (deadline.hasExpired())
            return false;
        sleepMs(1);
    }
}

QList<QByteArray> SimTool::frames() const
{
    QMutexLocker l(&m_lock);
    return m_frames;
}

int SimTool::frameCount() const
{
    QMutexLocker l(&m_lock);
    return m_frames.size();
}

void SimTool::clearFrames()
{
    QMutexLocker l(&m_lock);
    // m_received is left alone, so the numbers used by refuseFrame and setVanishAtFrame keep
    // counting on.
    m_frames.clear();
}

bool SimTool::waitForFrames(int count, int timeoutMs)
{
    QMutexLocker l(&m_lock);
    QDeadlineTimer deadline(timeoutMs);
    // Counts the logged frames, so after clearFrames only the new ones matter.
    while (m_frames.size() < count) {
        // The wait releases m_lock while it sleeps; otherwise the reader could not log a frame.
        if (!m_framesChanged.wait(&m_lock, deadline))
            return m_frames.size() >= count;
    }
    return true;
}

void SimTool::readerLoop()
{
    char buf[4096];
    while (!m_stop.load()) {
        pollfd p{m_masterFd, POLLIN, 0};
        // The 10 ms limit makes an idle loop come round to check m_stop and the vanish setting.
        const int r = ::poll(&p, 1, 10);
        if (r > 0 && (p.revents & POLLIN)) {
            m_busy.store(true); // before the read: the bytes are either waiting or being handled
            const ssize_t n = ::read(m_masterFd, buf, sizeof buf);
            if (n > 0) {
                m_input.append(buf, int(n));
                m_lastInputMs = nowMs();
                handleInput();
            }
            // Set before busy is cleared, so waitInputTaken cannot see an idle reader while a
            // partial frame is still held.
            m_unframed.store(m_input.size());
            m_busy.store(false);
        } else if (r > 0) {
            sleepMs(5); // no slave open at the moment
        }
        if (!m_input.isEmpty() && nowMs() - m_lastInputMs > StaleInputMs) {
            m_input.clear(); // an incomplete frame: resynchronise on the next byte
            m_unframed.store(0);
        }

        bool die;
        {
            QMutexLocker l(&m_lock);
            // A negative m_vanishAt means the port stays. The test is "at least", since vanish may
            // name a count that has already been reached.
            die = m_vanishAt >= 0 && m_received >= m_vanishAt;
        }
        if (die) {
            // The reader closes the port itself, so no read or poll of its own is running on the
            // descriptors at that moment.
            closeFds();
            m_vanished.store(true);
            return;
        }
    }
}

void SimTool::handleInput()
{
    // One read may bring several frames or part of one, so the loop runs until the input is used
    // up or a frame is incomplete. The remainder stays in m_input for the next read.
    while (!m_input.isEmpty()) {
        RawHandler raw;
        {
            QMutexLocker l(&m_lock);
            raw = m_raw;
            // Bytes behind the frame at which the port vanishes are neither logged nor answered.
            if (m_vanishAt >= 0 && m_received >= m_vanishAt)
                return;
        }
        if (raw) {
            QByteArray answer;
            int taken;
            {
                QMutexLocker st(&m_stateLock);
                // The result steers the framing: 0 waits for more bytes, a positive count consumes
                // that many as one frame, and a negative one leaves the input to the normal
                // framing below.
                taken = raw(m_input, &answer);
            }
            if (taken == 0)
                return;
            if (taken > 0) {
                taken = std::min(taken, m_input.size());
                {
                    QMutexLocker l(&m_lock);
                    ++m_received;
                    m_frames.append(m_input.left(taken));
                    m_framesChanged.wakeAll();
                }
                m_input.remove(0, taken);
                // This path bypasses handleFrame, so refusals, scripted answers, answer modes and
                // the frame hook do not apply to it.
                sendAnswer(answer);
                continue;
            }
        }
        if (quint8(m_input.at(0)) == 0xFA) {
            if (m_input.size() < 2)
                return;
            // The second byte is the length of the whole frame: FA 07 needs seven bytes in all.
            const int len = quint8(m_input.at(1));
            // Shorter than start, length, one content byte and checksum. Only the FA is dropped,
            // and framing tries again at the next byte.
            if (len < 4) {
                m_input.remove(0, 1);
                continue;
            }
            if (m_input.size() < len)
                return;
            const QByteArray frame = m_input.left(len);
            m_input.remove(0, len);
            handleFrame(frame);
        } else {
            // Anything not starting with FA is a DALI frame of three bytes: the two bus bytes and
            // the mode.
            if (m_input.size() < 3)
                return;
            const QByteArray frame = m_input.left(3);
            m_input.remove(0, 3);
            handleFrame(frame);
        }
    }
}

void SimTool::handleFrame(const QByteArray &frame)
{
    // Counts down the first entry for this frame; true when there was one.
    const auto takeMatching = [&frame](QList<QPair<QByteArray, int>> &list) {
        for (int i = 0; i < list.size(); ++i) {
            if (list.at(i).first != frame)
                continue;
            // An entry added with times 2 matches twice and is removed at the second match.
            if (--list[i].second <= 0)
                list.removeAt(i);
            return true;
        }
        return false;
    };
    bool refused = false, scripted = false, vanishNow = false, lost = false;
    QByteArray answer;
    AnswerMode mode;
    FrameHook hook;
    int index;
    {
        QMutexLocker l(&m_lock);
        index = ++m_received;
        hook = m_frameHook;
        m_frames.append(frame);
        m_framesChanged.wakeAll();
        // A frame refused by its number does not use up a count in m_refusedFrames.
        refused = m_refused.contains(index) || takeMatching(m_refusedFrames);
        // A refused frame leaves the lost-answer counts and the script untouched, so they apply to
        // a later frame, such as a resend.
        lost = !refused && takeMatching(m_lostAnswers);
        if (!refused && !m_script.isEmpty()) {
            scripted = true;
            answer = m_script.takeFirst();
        }
        mode = m_mode;
        vanishNow = m_vanishAt == index;
    }
    // The refusal, script and mode for this frame are already fixed, so a hook that changes them
    // affects the next frame. A bus change still counts for this one.
    if (hook) {
        QMutexLocker st(&m_stateLock);
        hook(index, frame);
    }
    // The frame has been logged and shown to the hook, but it gets no answer; readerLoop closes
    // the port next.
    if (vanishNow)
        return;
    // A knob stands for a tool that lost or garbled the frame: it does not reach the bus.
    int late = 0;
    if (refused) {
        answer = QByteArray(1, char(0));
    } else if (!scripted) {
        const auto passOn = [&] {
            QMutexLocker st(&m_stateLock);
            return answerFor(frame);
        };
        // Silent, Negative, Short and Garbage leave the bus untouched. The PassOn modes let the
        // frame take effect there and only alter or delay what comes back.
        switch (mode) {
        case AnswerMode::Normal: answer = passOn(); break;
        case AnswerMode::Silent: answer.clear(); break;
        case AnswerMode::Negative: answer = QByteArray(1, char(0)); break;
        case AnswerMode::Short: answer = QByteArray(1, char(1)); break;
        case AnswerMode::Garbage: answer = QByteArray("\xE5\x17\x00", 3); break;
        case AnswerMode::PassOnSilent:
            passOn();
            answer.clear();
            break;
        case AnswerMode::PassOnLate:
            answer = passOn();
            late = lateAnswerMs.load();
            break;
        case AnswerMode::PassOnNegative: {
            answer = passOn();
            // Only frames that ask for something turn negative: a tool frame or a DALI frame with
            // mode 3. A DALI frame with mode 1 keeps its 01. The size test comes before the third
            // byte is read.
            const bool asks = quint8(frame.at(0)) == 0xFA || frame.size() < 3 || quint8(frame.at(2)) == 3;
            if (asks)
                answer = QByteArray(1, char(0));
            break;
        }
        }
    }
    // Cleared only now, after the frame may have acted on the bus. That is the difference from a
    // refusal: a resend makes the command take effect a second time.
    if (lost)
        answer.clear();
    sendAnswer(answer, late);
}

void SimTool::sendAnswer(const QByteArray &answer, int extraDelayMs)
{
    if (answer.isEmpty() || m_masterFd < 0)
        return;
    int delay, gap;
    bool split;
    {
        QMutexLocker l(&m_lock);
        delay = m_delayMs;
        split = m_split;
        gap = m_splitGapMs;
    }
    // The delay runs on the reader thread, so input that arrives meanwhile waits until this answer
    // is out.
    sleepMs(delay + extraDelayMs);
    auto put = [this](const QByteArray &bytes) {
        const char *p = bytes.constData();
        size_t left = size_t(bytes.size());
        // The master is non-blocking, so a write may take only some of the bytes or none. A full
        // buffer or an interrupted call is tried again; any other error drops the rest.
        while (left > 0 && m_masterFd >= 0) {
            const ssize_t n = ::write(m_masterFd, p, left);
            if (n > 0) {
                p += n;
                left -= size_t(n);
            } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
                sleepMs(1);
            } else {
                return;
            }
        }
    };
    if (split && answer.size() >= 2) {
        // Rounded down: a three-byte answer goes out as one byte, the gap, then two.
        const int half = answer.size() / 2;
        put(answer.left(half));
        sleepMs(gap);
        put(answer.mid(half));
    } else {
        put(answer);
    }
}

QByteArray SimTool::answerFor(const QByteArray &frame)
{
    if (!frame.isEmpty() && quint8(frame.at(0)) == 0xFA)
        return toolFrameAnswer(frame);
    return daliAnswer(frame);
}

QByteArray SimTool::daliAnswer(const QByteArray &frame)
{
    SimDaliBus *bus;
    {
        QMutexLocker l(&m_lock);
        bus = m_bus;
    }
    const quint8 b0 = quint8(frame.at(0)), b1 = quint8(frame.at(1));
    const int mode = quint8(frame.at(2));
    // These modes do not report the bus reply: the answer is 01 even when no bus is attached.
    if (mode == 1 || mode == 2) {
        if (bus)
            bus->forward(b0, b1, mode);
        return QByteArray(1, char(1));
    }
    // An unknown mode, or a query without a bus, gets the same 00 as a query that no gear answers.
    if (mode != 3 || !bus)
        return QByteArray(1, char(0));
    const DaliReply r = bus->forward(b0, b1, mode);
    switch (r.kind) {
    // A reply byte of 0xFE travels as 01 FE.
    case DaliReply::Byte: {
        QByteArray a(2, char(1));
        a[1] = char(r.value);
        return a;
    }
    case DaliReply::Collision: return collisionAnswer;
    case DaliReply::None: break;
    }
    return QByteArray(1, char(0));
}

QByteArray SimTool::toolFrameAnswer(const QByteArray &frame)
{
    unsigned sum = 0;
    // The last byte is the sum of all the others modulo 256: FA 07 15 27 10 00 adds up to 333, so
    // the checksum is 4D.
    for (int i = 0; i < frame.size() - 1; ++i)
        sum += quint8(frame.at(i));
    if (frame.size() < 4 || quint8(frame.at(1)) != frame.size() || quint8(sum & 0xFF) != quint8(frame.back()))
        return QByteArray(1, char(0));
    QList<ToolFrameHandler> handlers;
    {
        QMutexLocker l(&m_lock);
        // Handlers run on a copy, without m_lock, so one of them may call addToolFrameHandler.
        handlers = m_toolHandlers;
    }
    for (const auto &h : handlers) {
        QByteArray answer;
        // The first handler to return true wins, in the order they were added, and its answer may
        // be empty for silence.
        if (h(frame, &answer))
            return answer;
    }
    return unhandledToolAnswer;
}
