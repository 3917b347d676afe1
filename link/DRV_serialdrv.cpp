#include "DRV_serialdrv.h"

#include "DRV_timing.h"

#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QtDebug>

bool ToolAcknowledged(const QByteArray &answer)
{
    return !answer.isEmpty() && static_cast<unsigned char>(answer.at(0)) == 1;
}

namespace {

// Drain the output, throw away what is waiting in the input, write the frame: all into one
// opening of the port only.
bool writeFrame(ToolPort *port, const QByteArray &data, quint64 session)
{
    return port && port->session() == session && port->drain() && port->discardInput()
           && port->write(data, session);
}

} // namespace

QByteArray ToolWaitForAck(ToolPort *port, int waittime, bool *ok)
{
    return ToolWaitForAck(port, waittime, ok, {});
}

QByteArray ToolWaitForAck(ToolPort *port, int waittime, bool *ok, const std::function<bool()> &stop)
{
    bool good = port != nullptr;
    QByteArray answer;
    Timing::AnswerWait wait = Timing::AnswerWait::polls(waittime);
    if (good)
        answer = port->readAll(&good);
    while (good && answer.isEmpty() && wait.next()) {
        if (stop && stop())
            return QByteArray();
        answer += port->readAll(&good);
    }
    if (ok)
        *ok = good;
    return answer;
}

void ToolPauseAfterUnreadAnswer(ToolPort *port, int pauseMs)
{
    ToolPauseAfterUnreadAnswer(port, pauseMs, {});
}

void ToolPauseAfterUnreadAnswer(ToolPort *port, int pauseMs, const std::function<bool()> &stop)
{
    if (!Timing::sleepUnless(pauseMs, stop))
        return;
    bool good = port != nullptr;
    Timing::AnswerWait rest = Timing::AnswerWait::afterPause(pauseMs);
    while (good && rest.next()) {
        if ((stop && stop()) || !port->readAll(&good).isEmpty())
            break;
    }
}

// ---------------------------------------------------------------------------------------------
// ThreadSerialWrite

ThreadSerialWrite::ThreadSerialWrite(ToolPort *serialport, const QByteArray &data, int waittime, bool resend,
                                     QObject *parent)
    : QThread(parent), CurrentSerial(serialport), WritedData(data), AckDelay(waittime), Resend(resend)
{
    if (CurrentSerial)
        Owner.session = CurrentSerial->session();
}

bool ThreadSerialWrite::ended() const
{
    if (Link)
        return !Link->ownerCurrent(Owner);
    return !CurrentSerial || CurrentSerial->session() != Owner.session;
}

QByteArray ThreadSerialWrite::WaitForAck(int waittime, bool *ok)
{
    return ToolWaitForAck(CurrentSerial, waittime, ok, [this] { return ended(); });
}

bool ThreadSerialWrite::writeOnce()
{
    return !ended() && writeFrame(CurrentSerial, WritedData, Owner.session);
}

void ThreadSerialWrite::run()
{
    // A port that fails (not open, or unplugged under the frame) ends the write at once with 1:
    // a resend on a dead port cannot succeed, and the chain's owner must hear of it exactly once.
    // A cancelled frame (its operation ended) stops at the next poll and is not written again;
    // the link drops its completion.
    const auto stop = [this] { return ended(); };
    AckBuffer.clear();
    Attempts = 1;
    bool ok = writeOnce();
    if (ok)
        AckBuffer = WaitForAck(AckDelay, &ok);
    if (ok && !ended() && ToolAcknowledged(AckBuffer)) {
        emit SigState(0);
        return;
    }
    if (!ok || !Timing::sleepUnless(Timing::ResendPauseMs, stop)) {
        emit SigState(1);
        return;
    }

    if (!Resend) {
        emit SigState(1);
        return;
    }
    AckBuffer.clear();
    Attempts = 2;
    ok = writeOnce();
    if (ok)
        AckBuffer = WaitForAck(AckDelay, &ok);
    if (ok && !ended() && ToolAcknowledged(AckBuffer)) {
        emit SigState(0);
        return;
    }
    if (ok)
        Timing::sleepUnless(Timing::ResendPauseMs, stop);
    emit SigState(1);
}

// ---------------------------------------------------------------------------------------------
// ThreadScanPortChange

ThreadScanPortChange::ThreadScanPortChange(QObject *parent) : QThread(parent), FlagStopThread(true) {}

QStringList ThreadScanPortChange::listedNames() const
{
    QMutexLocker l(&m_lock);
    return UARTListName;
}

QByteArray ThreadScanPortChange::systemSignature() const
{
    return ToolPort::systemPortSignature();
}

QStringList ThreadScanPortChange::systemPortNames() const
{
    QStringList names;
    for (const ToolPort::Info &port : ToolPort::systemPorts())
        names.append(port.name);
    return names;
}

void ThreadScanPortChange::run()
{
    // The system's full listing is dear, so each period first takes the cheap look at the system's
    // serial devices and walks them only when that look has changed (and once more a period later,
    // for a device still being set up at the first walk). The extra paths are looked at every period.
    QStringList systemNames;
    QByteArray signature;
    bool listed = false;
    bool recheck = false;
    while (FlagStopThread.load()) {
        Timing::sleep(Timing::PortListPeriodMs);
        if (!FlagStopThread.load())
            break;
        const QByteArray look = systemSignature();
        const bool changed = !listed || look != signature;
        if (look.isEmpty() || changed || recheck) {
            systemNames = systemPortNames();
            listed = true;
        }
        recheck = changed;
        signature = look;
        // Device names as listed; a name is never cut at a "-" of its own.
        const QStringList names = systemNames + ToolPort::extraPortNames();
        {
            QMutexLocker l(&m_lock);
            UARTListName = names;
        }
        if (names != UARTBackupListName) {
            UARTBackupListName = names;
            emit ChangeState();
        }
    }
}

// ---------------------------------------------------------------------------------------------
// SerialPort

SerialPort::SerialPort(QObject *parent) : QThread(parent), CurrentSerial(new ToolPort) {}

SerialPort::~SerialPort()
{
    StopScanSerialDetect();
    if (ThreadWrite) {
        ThreadWrite->wait();
        delete ThreadWrite;
        ThreadWrite = nullptr;
    }
    delete CurrentSerial;
}

LinkOwner SerialPort::currentOwner() const
{
    return LinkOwner{m_epoch.load(), CurrentSerial ? CurrentSerial->session() : 0};
}

bool SerialPort::ownerCurrent(const LinkOwner &owner) const
{
    return owner.epoch == m_epoch.load() && CurrentSerial && CurrentSerial->isOpen()
           && CurrentSerial->session() == owner.session;
}

void SerialPort::CancelFrames()
{
    m_epoch.fetch_add(1);
    WaitForEndedFrames();
}

void SerialPort::WaitForEndedFrames()
{
    // One bound for the whole wait, whatever is still returning.
    QDeadlineTimer deadline(Timing::LinkFreeWaitMs);
    // The writer of a cancelled frame returns within one poll; its queued completion is dropped.
    if (QThread::currentThread() == thread() && m_writerInFlight && ThreadWrite
        && ThreadWrite->Owner.epoch != m_epoch.load()) {
        if (!ThreadWrite->wait(deadline))
            return; // still in flight: the link stays busy, and the new frame is refused
        m_writerInFlight = false;
        m_inFlight.store(false);
    }
    // A blocking write of an ended operation's worker returns at its next poll.
    while (m_inFlight.load() && m_inFlightEpoch.load() != m_epoch.load() && !deadline.hasExpired())
        QThread::msleep(1);
}

bool SerialPort::SerialWrite(const QByteArray &data, int waittime, bool resend)
{
    // One frame in flight: a second write would swallow the first one's answer with its discard
    // step and take over its completion. A frame of an ended operation is only waited for; one
    // of a running operation refuses the write: nothing is written, the write in flight finishes
    // undisturbed, and only the caller hears of the refusal (the return value).
    WaitForEndedFrames();
    if (m_inFlight.exchange(true)) {
        qWarning("SerialWrite refused: another frame is in flight");
        return false;
    }
    m_inFlightEpoch.store(m_epoch.load());
    if (ThreadWrite) {
        // It has already reported, or was cancelled; only its return is left. A cancelled one's
        // completion may still wait in the event queue: it goes before the writer does.
        ThreadWrite->wait();
        ThreadWrite->deleteLater();
    }
    ThreadWrite = new ThreadSerialWrite(CurrentSerial, data, waittime, resend);
    ThreadWrite->Link = this;
    ThreadWrite->Owner = currentOwner();
    ThreadWrite->Frame = ++m_frames;
    LastFrame = ThreadWrite->Frame;
    m_writerInFlight = true;
    connect(ThreadWrite, &ThreadSerialWrite::SigState, this, &SerialPort::slot_SerialWrite, Qt::QueuedConnection);
    ThreadWrite->start();
    return true;
}

void SerialPort::slot_SerialWrite(int state)
{
    auto *writer = qobject_cast<ThreadSerialWrite *>(sender());
    if (!writer || writer != ThreadWrite)
        return;
    disconnect(writer, &ThreadSerialWrite::SigState, this, &SerialPort::slot_SerialWrite);
    if (writer->Owner.epoch != m_epoch.load()) {
        // A cancelled frame: the link is free again, and its completion reaches nobody.
        if (m_writerInFlight) {
            m_writerInFlight = false;
            m_inFlight.store(false);
        }
        return;
    }
    Timing::sleep(Timing::AfterWritePauseMs);
    AckData = writer->AckBuffer;
    AckWritten = writer->WritedData;
    AckAttempts = writer->Attempts;
    AckFrame = writer->Frame;
    m_writerInFlight = false;
    m_inFlight.store(false);
    emit SigFrameState(writer->Frame, state);
    emit SigOPState(state); // receivers may send the next frame from here
}

QByteArray SerialPort::SerialWriteAbort(const QByteArray &data, int waittime)
{
    WaitForEndedFrames();
    return SerialWriteAbort(data, waittime, currentOwner());
}

QByteArray SerialPort::SerialWriteAbort(const QByteArray &data, int waittime, const LinkOwner &owner)
{
    if (m_inFlight.exchange(true)) {
        qWarning("SerialWriteAbort refused: another frame is in flight");
        return QByteArray();
    }
    m_inFlightEpoch.store(owner.epoch);
    QByteArray answer;
    if (ownerCurrent(owner) && writeFrame(CurrentSerial, data, owner.session))
        answer = ToolWaitForAck(CurrentSerial, waittime, nullptr, [this, owner] { return !ownerCurrent(owner); });
    m_inFlight.store(false);
    return answer;
}

QByteArray SerialPort::WaitForAck(int waittime)
{
    return ToolWaitForAck(CurrentSerial, waittime);
}

void SerialPort::StartScanSerialDetect()
{
    if (ThreadScanPort)
        return;
    ThreadScanPort = new ThreadScanPortChange;
    connect(ThreadScanPort, &ThreadScanPortChange::ChangeState, this, &SerialPort::CheckPortConnectedState,
            Qt::QueuedConnection);
    ThreadScanPort->start();
    Timing::sleep(Timing::WatcherStartPauseMs);
}

void SerialPort::StopScanSerialDetect()
{
    if (!ThreadScanPort)
        return;
    ThreadScanPort->FlagStopThread.store(false);
    ThreadScanPort->wait();
    delete ThreadScanPort;
    ThreadScanPort = nullptr;
}

QStringList SerialPort::listedPortNames() const
{
    return ThreadScanPort ? ThreadScanPort->listedNames() : QStringList();
}

void SerialPort::CheckPortConnectedState()
{
    emit SigConnectedState();
}

// ---------------------------------------------------------------------------------------------
// LinkListener

LinkListener::~LinkListener()
{
    stop();
}

QMetaObject::Connection LinkListener::listen(SerialPort *link, QObject *context,
                                             std::function<void(int)> handler)
{
    stop();
    m_link = link;
    m_context = context;
    m_handler = std::move(handler);
    if (link && context)
        m_conn = QObject::connect(link, &SerialPort::SigFrameState, context,
                                  [this](quint64 frame, int state) { deliver(frame, state); });
    return m_conn;
}

void LinkListener::stop()
{
    if (m_conn)
        QObject::disconnect(m_conn);
    m_conn = QMetaObject::Connection();
    m_frame = 0;
    ++m_turn;
}

bool LinkListener::send(const QByteArray &data, int waittime, bool resend)
{
    m_frame = 0;
    const quint64 turn = ++m_turn;
    if (m_link && m_link->SerialWrite(data, waittime, resend)) {
        m_frame = m_link->LastFrame;
        return true;
    }
    // The refused frame completes like any other, once and never from inside the call; the
    // completion of the frame in flight is another sender's and does not reach the handler.
    if (m_context && listening()) {
        const std::weak_ptr<int> alive = m_alive;
        QMetaObject::invokeMethod(
            m_context,
            [this, alive, turn] {
                if (alive.lock())
                    deliverRefusal(turn);
            },
            Qt::QueuedConnection);
    }
    return false;
}

void LinkListener::deliverRefusal(quint64 turn)
{
    if (turn != m_turn || !listening())
        return;
    ++m_turn;
    const std::function<void(int)> handler = m_handler;
    if (handler)
        handler(FrameRefused);
}

void LinkListener::deliver(quint64 frame, int state)
{
    if (frame == 0 || frame != m_frame)
        return;
    m_frame = 0;
    // The handler may listen anew or stop, which replaces or drops m_handler under it.
    const std::function<void(int)> handler = m_handler;
    if (handler)
        handler(state);
}

bool DaliFrameSendOnly(const QByteArray &frame)
{
    constexpr unsigned char ToolFrameStart = 0xFA;
    if (frame.size() != 3 || static_cast<unsigned char>(frame.at(0)) == ToolFrameStart)
        return false;
    const auto mode = static_cast<unsigned char>(frame.at(2));
    return mode == 1 || mode == 2; // 3 asks for a backward frame
}

int BroadcastWriteStepState(const SerialPort *link, int state)
{
    if (state == 0)
        return 0;
    if (!link || state == FrameRefused)
        return state; // nothing of it went out, whatever an earlier frame's answer was
    const bool portThere = link->CurrentSerial && link->CurrentSerial->isOpen();
    if (!portThere)
        return state;
    const bool refused = !link->AckData.isEmpty() && !ToolAcknowledged(link->AckData);
    if (refused && DaliFrameSendOnly(link->AckWritten))
        return state;
    return 0;
}
