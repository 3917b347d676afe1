#include "FM_dalinormalfunc.h"

#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "DRV_toolcmd.h"

#include <QtDebug>

namespace {

constexpr int LockByteLocation = 2;
constexpr int UnlockValue = 0x55;
constexpr int Broadcast = 255;

bool fitsByte(int v)
{
    return v >= 0 && v <= 255;
}

void setByte(QByteArray &row, int index, int value)
{
    row[index] = char(value & 0xFF);
}

} // namespace

ModuleDALInormal::ModuleDALInormal(SerialPort *serialport, QObject *parent) : QObject(parent), CurrentSerial(serialport)
{
}

bool ModuleDALInormal::refuse(const char *why)
{
    qWarning("ModuleDALInormal: operation refused: %s", why);
    return false;
}

bool ModuleDALInormal::begin(const QVector<int> &args, StepSlot step, bool writing)
{
    // The running chain's listener hears nothing of a start refused beside it.
    if (m_link.listening()) {
        qWarning("ModuleDALInormal: operation refused: a chain is still running");
        return false;
    }
    for (int v : args) {
        if (!fitsByte(v))
            return refuse("argument outside 0 to 255");
    }
    InputPara = args;
    OutputPara.clear();
    m_writing = writing;
    m_byte = ByteInFlight();
    m_dtr0Uncertain = false;
    // A frame the link refused ends the chain with that code; the chain goes on listening until
    // then, so no other chain starts on this object before this one has ended.
    m_link.listen(CurrentSerial, this, [this, step](int state) {
        if (state == FrameRefused)
            finish(state);
        else
            (this->*step)(state);
    });
    return true;
}

void ModuleDALInormal::send(QByteArray &row, bool pause, bool resend)
{
    if (pause)
        Timing::sleep(Timing::ChainStepPauseMs);
    // A refused frame (another frame is on the link) comes back as its completion, FrameRefused.
    m_link.send(row, ChainWaitCount, resend);
}

void ModuleDALInormal::finish(int state)
{
    m_byte.active = false;
    m_link.stop();
    emit SigOPState(state);
}

// A frame must be acknowledged, except in a broadcast write, where a frame counts as sent unless
// the port is gone or the tool refused a send-only frame. Reads are judged alike in every mode:
// what a read chain's silence means in broadcast is its caller's to judge.
bool ModuleDALInormal::frameTaken(int state) const
{
    if (m_writing && BroadcastWrites)
        return BroadcastWriteStepState(CurrentSerial, state) == 0;
    return state == 0;
}

bool ModuleDALInormal::portLost() const
{
    return !CurrentSerial->CurrentSerial || !CurrentSerial->CurrentSerial->isOpen();
}

bool ModuleDALInormal::answerHasByte() const
{
    return CurrentSerial->AckData.size() >= 2;
}

void ModuleDALInormal::takeAnswerByte()
{
    OutputPara.append(static_cast<unsigned char>(CurrentSerial->AckData.at(1)));
}

// ---------------------------------------------------------------------------------------------
// The frames that move the gear's DTR0 on: READ MEMORY LOCATION and WRITE MEMORY LOCATION.

void ModuleDALInormal::sendDTR0(int location, bool pause)
{
    setByte(CMDDALIDTR0, 1, location);
    m_dtr0Uncertain = false;
    send(CMDDALIDTR0, pause);
}

void ModuleDALInormal::startByte(const QString &step, int location, int value, bool read)
{
    m_byte.active = true;
    m_byte.resent = false;
    m_byte.read = read;
    m_byte.step = step;
    m_byte.location = location;
    m_byte.value = value;
    if (m_dtr0Uncertain) {
        CMDType = step + QLatin1String("_DTR0");
        sendDTR0(location);
    } else {
        sendByteFrame();
    }
}

void ModuleDALInormal::readByte(const QString &step, int location, int address)
{
    startByte(step, location, address, true);
}

void ModuleDALInormal::writeByte(const QString &step, int location, int data)
{
    startByte(step, location, data, false);
}

void ModuleDALInormal::sendByteFrame()
{
    CMDType = m_byte.step;
    if (m_byte.read) {
        setByte(CMDDALIReadMemLocation, 0, m_byte.value);
        send(CMDDALIReadMemLocation, true, false); // without the link's resend: byteStep prepares it
    } else {
        setByte(CMDDALIWriteMem, 1, m_byte.value);
        send(CMDDALIWriteMem, true, false);
    }
}

// The gear moves DTR0 on after each READ or WRITE MEMORY LOCATION it takes, and a frame without an
// answer may have been taken (only its answer got lost) or not. Its second copy therefore goes out
// only after a DTR0 of its own location, and the frame after a resent one gets its own DTR0 as
// well: each byte is read from, or lands at, its own location whichever way the first copy went.
// A READ counts only with its data byte; an acknowledgement without one is read again the same way.
ModuleDALInormal::ByteOutcome ModuleDALInormal::byteStep(int state)
{
    const bool frame = CMDType == m_byte.step;
    if (!frame) { // the DTR0 of the byte, before its first or second copy
        if (!frameTaken(state))
            return ByteOutcome::Failed;
        sendByteFrame();
        return ByteOutcome::Pending;
    }
    if (state == 0 && (!m_byte.read || answerHasByte())) {
        if (m_byte.resent)
            m_dtr0Uncertain = true;
        return ByteOutcome::Landed;
    }
    if (portLost())
        return ByteOutcome::Failed;
    if (!m_byte.resent) {
        // Without an acknowledgement the link's pause before a resend is over (the frame went out
        // without the link's resend).
        m_byte.resent = true;
        CMDType = m_byte.step + QLatin1String("_DTR0");
        sendDTR0(m_byte.location);
        return ByteOutcome::Pending;
    }
    if (m_byte.read || !BroadcastWrites)
        return ByteOutcome::Failed;
    m_dtr0Uncertain = true; // counts as sent; where the gear's DTR0 stands is not known
    return ByteOutcome::Landed;
}

bool ModuleDALInormal::stepReady(int state)
{
    if (!m_byte.active) {
        if (frameTaken(state))
            return true;
        finish(1);
        return false;
    }
    switch (byteStep(state)) {
    case ByteOutcome::Pending:
        return false;
    case ByteOutcome::Failed:
        finish(1);
        return false;
    case ByteOutcome::Landed:
        m_byte.active = false;
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Single-location reads: DTR0 = location, DTR1 = bank, READ.

bool ModuleDALInormal::ReadMemoryBank(int bank, int location)
{
    if (!begin({bank, location}, &ModuleDALInormal::slot_ReadMemoryBank, false))
        return false;
    CMDType = QStringLiteral("ReadMemBank_DTR0");
    sendDTR0(location);
    return true;
}

bool ModuleDALInormal::ReadSingleAddrMemoryBank(int address, int bank, int location)
{
    if (!begin({address, bank, location}, &ModuleDALInormal::slot_ReadSingleAddrMemoryBank, false))
        return false;
    CMDType = QStringLiteral("ReadMemBank_DTR0");
    sendDTR0(location);
    return true;
}

void ModuleDALInormal::slot_ReadMemoryBank(int state)
{
    stepSingleRead(state, false);
}

void ModuleDALInormal::slot_ReadSingleAddrMemoryBank(int state)
{
    stepSingleRead(state, true);
}

void ModuleDALInormal::stepSingleRead(int state, bool addressed)
{
    if (!stepReady(state))
        return;
    const int off = addressed ? 1 : 0;
    if (CMDType == QLatin1String("ReadMemBank_DTR0")) {
        setByte(CMDDALIDTR1, 1, InputPara.at(off));
        CMDType = QStringLiteral("ReadMemBank_DTR1");
        send(CMDDALIDTR1);
    } else if (CMDType == QLatin1String("ReadMemBank_DTR1")) {
        readByte(QStringLiteral("ReadMemBank_Read"), InputPara.at(off + 1),
                 addressed ? InputPara.at(0) : Broadcast);
    } else if (CMDType == QLatin1String("ReadMemBank_Read")) {
        takeAnswerByte();
        CMDType.clear();
        finish(0);
    } else {
        finish(1);
    }
}

// ---------------------------------------------------------------------------------------------
// Consecutive reads: DTR1 = bank, DTR0 = first, one READ per location (the gear increments DTR0).

bool ModuleDALInormal::ReadConsecutiveMemBank(int bank, int first, int last)
{
    if (!begin({bank, first, last}, &ModuleDALInormal::slot_ReadConsecutiveMemBank, false))
        return false;
    setByte(CMDDALIDTR1, 1, bank);
    CMDType = QStringLiteral("ReadMemBankc_DTR1");
    send(CMDDALIDTR1, false); // the one step that goes out without the pause
    return true;
}

bool ModuleDALInormal::ReadSingleAddrConsecutiveMemBank(int address, int bank, int first, int last)
{
    if (!begin({address, bank, first, last}, &ModuleDALInormal::slot_ReadSingleAddrConsecutiveMemBank, false))
        return false;
    setByte(CMDDALIDTR1, 1, bank);
    CMDType = QStringLiteral("ReadMemBankc_DTR1");
    send(CMDDALIDTR1);
    return true;
}

void ModuleDALInormal::slot_ReadConsecutiveMemBank(int state)
{
    stepConsecutiveRead(state, false);
}

void ModuleDALInormal::slot_ReadSingleAddrConsecutiveMemBank(int state)
{
    stepConsecutiveRead(state, true);
}

void ModuleDALInormal::stepConsecutiveRead(int state, bool addressed)
{
    if (!stepReady(state))
        return;
    const int off = addressed ? 1 : 0;
    int &running = InputPara[off + 1];
    const int last = InputPara.at(off + 2);
    const int address = addressed ? InputPara.at(0) : Broadcast;
    static const QString locPrefix = QStringLiteral("ReadMemBankc_Loc");

    if (CMDType == QLatin1String("ReadMemBankc_DTR1")) {
        CMDType = QStringLiteral("ReadMemBankc_DTR0");
        sendDTR0(running);
    } else if (CMDType == QLatin1String("ReadMemBankc_DTR0")) {
        readByte(locPrefix + QString::number(running), running, address);
    } else if (CMDType.startsWith(locPrefix)) {
        takeAnswerByte();
        ++running;
        const QString step = locPrefix + QString::number(running);
        CMDType = step;
        if (running > last)
            return finish(0);
        readByte(step, running, address);
    } else {
        finish(1);
    }
}

// ---------------------------------------------------------------------------------------------
// Writes: DTR1 = bank, DTR0 = 2, ENABLE WRITE MEMORY twice, WRITE 0x55 (unlock), DTR0 = location,
// then one WRITE per location.

bool ModuleDALInormal::WriteMemoryBank(int bank, int location, int data)
{
    if (!begin({bank, location, data}, &ModuleDALInormal::slot_WriteMemoryBank, true))
        return false;
    setByte(CMDDALIDTR1, 1, bank);
    CMDType = QStringLiteral("WriteMemoryBank_DTR1");
    send(CMDDALIDTR1);
    return true;
}

void ModuleDALInormal::slot_WriteMemoryBank(int state)
{
    if (!stepReady(state))
        return;
    if (CMDType == QLatin1String("WriteMemoryBank_DTR1")) {
        CMDType = QStringLiteral("WriteMemoryBank_DTR0_2");
        sendDTR0(LockByteLocation);
    } else if (CMDType == QLatin1String("WriteMemoryBank_DTR0_2")) {
        CMDType = QStringLiteral("WriteMemoryBank_Enable1");
        send(CMDDALIEnableMemBank2);
    } else if (CMDType == QLatin1String("WriteMemoryBank_Enable1")) {
        CMDType = QStringLiteral("WriteMemoryBank_Enable2");
        send(CMDDALIEnableMemBank1);
    } else if (CMDType == QLatin1String("WriteMemoryBank_Enable2")) {
        writeByte(QStringLiteral("WriteMemoryBank_UnLock"), LockByteLocation, UnlockValue);
    } else if (CMDType == QLatin1String("WriteMemoryBank_UnLock")) {
        CMDType = QStringLiteral("WriteMemoryBank_DTR0");
        sendDTR0(InputPara.at(1));
    } else if (CMDType == QLatin1String("WriteMemoryBank_DTR0")) {
        writeByte(QStringLiteral("WriteMemoryBank_Write"), InputPara.at(1), InputPara.at(2));
    } else if (CMDType == QLatin1String("WriteMemoryBank_Write")) {
        finish(0);
    } else {
        finish(1);
    }
}

bool ModuleDALInormal::WriteConsecutiveMemBank(int bank, int first, int last, const QVector<int> &data)
{
    const int count = last >= first ? last - first + 1 : 1;
    if (!m_link.listening() && data.size() < count)
        return refuse("data list shorter than the range");
    QVector<int> args{bank, first, last};
    args += data.mid(0, count); // elements beyond the range are never sent
    if (!begin(args, &ModuleDALInormal::slot_WriteConsecutiveMemBank, true))
        return false;
    m_first = first;
    setByte(CMDDALIDTR1, 1, bank);
    CMDType = QStringLiteral("WriteMemoryBankc_DTR1");
    send(CMDDALIDTR1);
    return true;
}

void ModuleDALInormal::slot_WriteConsecutiveMemBank(int state)
{
    if (!stepReady(state))
        return;
    int &running = InputPara[1];
    const int last = InputPara.at(2);
    static const QString writePrefix = QStringLiteral("WriteMemoryBankc_Write");

    if (CMDType == QLatin1String("WriteMemoryBankc_DTR1")) {
        CMDType = QStringLiteral("WriteMemoryBankc_DTR0_2");
        sendDTR0(LockByteLocation);
    } else if (CMDType == QLatin1String("WriteMemoryBankc_DTR0_2")) {
        CMDType = QStringLiteral("WriteMemoryBankc_Enable1");
        send(CMDDALIEnableMemBank2);
    } else if (CMDType == QLatin1String("WriteMemoryBankc_Enable1")) {
        CMDType = QStringLiteral("WriteMemoryBankc_Enable2");
        send(CMDDALIEnableMemBank1);
    } else if (CMDType == QLatin1String("WriteMemoryBankc_Enable2")) {
        writeByte(QStringLiteral("WriteMemoryBankc_UnLock"), LockByteLocation, UnlockValue);
    } else if (CMDType == QLatin1String("WriteMemoryBankc_UnLock")) {
        CMDType = QStringLiteral("WriteMemoryBankc_DTR0");
        sendDTR0(m_first);
    } else if (CMDType == QLatin1String("WriteMemoryBankc_DTR0")) {
        writeByte(writePrefix + QString::number(running), running, InputPara.at(3));
    } else if (CMDType.startsWith(writePrefix)) {
        ++running;
        if (running > last) {
            CMDType = writePrefix + QString::number(running);
            return finish(0);
        }
        writeByte(writePrefix + QString::number(running), running, InputPara.at(3 + running - m_first));
    } else {
        finish(1);
    }
}

// ---------------------------------------------------------------------------------------------
// Blocking operations.

QByteArray ModuleDALInormal::abortSend(QByteArray &row, int pauseMs)
{
    Timing::sleep(pauseMs);
    return CurrentSerial->SerialWriteAbort(row, AbortWaitCount);
}

// A READ without an acknowledged answer is read once more after a DTR0 of its location, as in the
// chains: the gear may have taken the first one and moved DTR0 on.
QByteArray ModuleDALInormal::ReadMemorybankAbort(int bank, int location)
{
    OutputPara.clear();
    setByte(CMDDALIDTR0, 1, location);
    abortSend(CMDDALIDTR0, Timing::ChainStepPauseMs);
    setByte(CMDDALIDTR1, 1, bank);
    abortSend(CMDDALIDTR1, Timing::ChainStepPauseMs);
    setByte(CMDDALIReadMemLocation, 0, Broadcast);
    QByteArray answer = abortSend(CMDDALIReadMemLocation, Timing::ChainStepPauseMs);
    if (!ToolAcknowledged(answer) && !portLost()) {
        setByte(CMDDALIDTR0, 1, location);
        abortSend(CMDDALIDTR0, Timing::ChainStepPauseMs);
        setByte(CMDDALIReadMemLocation, 0, Broadcast);
        answer = abortSend(CMDDALIReadMemLocation, Timing::ChainStepPauseMs);
    }
    for (char c : answer)
        OutputPara.append(static_cast<unsigned char>(c));
    return answer;
}

QByteArray ModuleDALInormal::WriteMemoryBankAbort(int bank, int location, int data)
{
    const int pause = Timing::AbortWriteStepPauseMs;
    OutputPara.clear();
    setByte(CMDDALIDTR1, 1, bank);
    abortSend(CMDDALIDTR1, pause);
    setByte(CMDDALIDTR0, 1, LockByteLocation);
    abortSend(CMDDALIDTR0, pause);
    abortSend(CMDDALIEnableMemBank2, pause);
    abortSend(CMDDALIEnableMemBank1, pause);
    setByte(CMDDALIWriteMem, 1, UnlockValue);
    abortSend(CMDDALIWriteMem, pause);
    setByte(CMDDALIDTR0, 1, location);
    abortSend(CMDDALIDTR0, pause);
    abortSend(CMDDALIEnableMemBank2, pause);
    abortSend(CMDDALIEnableMemBank1, pause);
    setByte(CMDDALIWriteMem, 1, data);
    const QByteArray answer = abortSend(CMDDALIWriteMem, pause);
    for (char c : answer)
        OutputPara.append(static_cast<unsigned char>(c));
    return answer;
}
