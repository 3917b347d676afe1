#include "DRV_serialdrv.h"

#include "DRV_timing.h"

#include <QMutexLocker>
#include <QtDebug>

namespace {

bool acknowledged(const QByteArray &answer)
{
    return !answer.isEmpty() && static_cast<unsigned char>(answer.at(0)) == 1;
}

// Drain the output, throw away what is waiting in the input, write the frame.
bool writeFrame(ToolPort *port, const QByteArray &data)
{
    return port && port->drain() && port->discardInput() && port->write(data);
}

} // namespace

QByteArray ToolWaitForAck(ToolPort *port, int waittime, bool *ok)
{
    bool good = port != nullptr;
    QByteArray answer;
    Timing::AnswerWait wait = Timing::AnswerWait::polls(waittime);
    if (good)
        answer = port->readAll(&good);
    while (good && answer.isEmpty() && wait.next())
        answer += port->readAll(&good);
    if (ok)
        *ok = good;
    return answer;
}

void ToolPauseAfterUnreadAnswer(ToolPort *port, int pauseMs)
{
    Timing::sleep(pauseMs);
    bool good = port != nullptr;
    Timing::AnswerWait rest = Timing::AnswerWait::afterPause(pauseMs);
    while (good && rest.next()) {
        if (!port->readAll(&good).isEmpty())
            break;
    }
}

// ---------------------------------------------------------------------------------------------
// ThreadSerialWrite

ThreadSerialWrite::ThreadSerialWrite(ToolPort *serialport, const QByteArray &data, int waittime, bool resend,
                                     QObject *parent)
    : QThread(parent), CurrentSerial(serialport), WritedData(data), AckDelay(waittime), Resend(resend)
{
}

QByteArray ThreadSerialWrite::WaitForAck(int waittime, bool *ok)
{
    return ToolWaitForAck(CurrentSerial, waittime, ok);
}

bool ThreadSerialWrite::writeOnce()
{
    return writeFrame(CurrentSerial, WritedData);
}

void ThreadSerialWrite::run()
{
    // A port that fails (not open, or unplugged under the frame) ends the write at once with 1:
    // a resend on a dead port cannot succeed, and the chain's owner must hear of it exactly once.
    AckBuffer.clear();
    Attempts = 1;
    bool ok = writeOnce();
    if (ok)
        AckBuffer = WaitForAck(AckDelay, &ok);
    if (ok && acknowledged(AckBuffer)) {
        emit SigState(0);
        return;
    }
    if (!ok) {
        emit SigState(1);
        return;
    }

    Timing::sleep(Timing::ResendPauseMs);
    if (!Resend) {
        emit SigState(1);
        return;
    }
    AckBuffer.clear();
    Attempts = 2;
    ok = writeOnce();
    if (ok)
        AckBuffer = WaitForAck(AckDelay, &ok);
    if (ok && acknowledged(AckBuffer)) {
        emit SigState(0);
        return;
    }
    if (ok)
        Timing::sleep(Timing::ResendPauseMs);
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

bool SerialPort::SerialWrite(const QByteArray &data, int waittime, bool resend)
{
    // One frame in flight: a second write would swallow the first one's answer with its discard
    // step and take over its completion. It is refused instead: nothing is written, the write in
    // flight finishes undisturbed, and only the caller hears of the refusal (the return value).
    if (m_inFlight.exchange(true)) {
        qWarning("SerialWrite refused: another frame is in flight");
        return false;
    }
    if (ThreadWrite) {
        ThreadWrite->wait(); // it has already reported; only its return is left
        delete ThreadWrite;
    }
    ThreadWrite = new ThreadSerialWrite(CurrentSerial, data, waittime, resend);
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
    Timing::sleep(Timing::AfterWritePauseMs);
    AckData = writer->AckBuffer;
    AckAttempts = writer->Attempts;
    m_inFlight.store(false);
    emit SigOPState(state); // receivers may send the next frame from here
}

QByteArray SerialPort::SerialWriteAbort(const QByteArray &data, int waittime)
{
    if (m_inFlight.exchange(true)) {
        qWarning("SerialWriteAbort refused: another frame is in flight");
        return QByteArray();
    }
    QByteArray answer;
    if (writeFrame(CurrentSerial, data))
        answer = ToolWaitForAck(CurrentSerial, waittime);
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

bool DaliFrameLoadsValue(const QByteArray &frame)
{
    constexpr unsigned char DTR0 = 0xA3, DTR1 = 0xC3, DTR2 = 0xC5, EnableDeviceType = 0xC1;
    constexpr unsigned char AskingMode = 3; // the frame expects a backward frame
    if (frame.size() != 3 || static_cast<unsigned char>(frame.at(2)) == AskingMode)
        return false;
    const auto command = static_cast<unsigned char>(frame.at(0));
    return command == DTR0 || command == DTR1 || command == DTR2 || command == EnableDeviceType;
}

int BroadcastWriteStepState(const SerialPort *link, int state)
{
    if (state == 0)
        return 0;
    const bool portThere = link && link->CurrentSerial && link->CurrentSerial->isOpen();
    if (!portThere)
        return state;
    const bool refused = !link->AckData.isEmpty() && !acknowledged(link->AckData);
    if (refused && link->ThreadWrite && DaliFrameLoadsValue(link->ThreadWrite->WritedData))
        return state;
    return 0;
}
