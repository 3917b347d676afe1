#include "DRV_scandali.h"

#include "DRV_port.h"
#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "DRV_toolcmd.h"
#include "DRV_translation.h"

#include <QElapsedTimer>

#include <atomic>

namespace {

QString startAssignText(bool LanType)
{
    return TransStartAssignDALIAddr[LanType];
}

const char TextScanStart[] = "Start to scan all drivers in multiple addresses mode.";
const char TextFailed[] = "Failed";
const char TextSuccess[] = "Successfully";

// Set while a search runs on the link; only one may.
std::atomic<bool> g_searchRunning{false};
std::atomic<quint64> g_searchEpoch{0}; // the operation epoch of the running search

constexpr int Broadcast = 255;
constexpr int NoAddress = 255;

// A byte that QUERY SHORT ADDRESS may legally carry for an addressed device: 2A+1, A = 0..63.
bool isShortAddrByte(int v) { return v >= 1 && v <= 127 && (v & 1); }

void patch(QByteArray &row, int index, int value) { row[index] = char(quint8(value)); }

} // namespace

ThreadScanAllDALIDrivers::ThreadScanAllDALIDrivers(SerialPort *serialport, int daliaddr, int channelnum,
                                                   QObject *parent)
    : QThread(parent), CurrentSerial(serialport), RootDriverAddr(daliaddr), ChannelNum(channelnum), LanType(true)
{
    if (CurrentSerial)
        m_owner = CurrentSerial->currentOwner();
    for (int c = 0; c < 4; ++c)
        ChannelAddrBuffer.insert(c, NoAddress);
}

ThreadScanAllDALIDrivers::~ThreadScanAllDALIDrivers()
{
    wait();
}

// ---------------------------------------------------------------------------------------------
// Port access. Once the port has failed or closed under the run, or the operation that made the
// worker has ended, nothing more is sent and no further pause is taken, so the run reaches its
// failure ending at once. Frames go only into the port opening the operation started on.

bool ThreadScanAllDALIDrivers::portAlive() const
{
    return CurrentSerial && CurrentSerial->ownerCurrent(m_owner);
}

QByteArray ThreadScanAllDALIDrivers::blockingWrite(const QByteArray &frame, int waittime)
{
    if (m_portLost || !portAlive()) {
        m_portLost = true;
        return {};
    }
    const QByteArray answer = CurrentSerial->SerialWriteAbort(frame, waittime, m_owner);
    if (!portAlive()) {
        m_portLost = true;
        return {};
    }
    return answer;
}

void ThreadScanAllDALIDrivers::rawSend(const QByteArray &frame)
{
    if (m_portLost || !portAlive()) {
        m_portLost = true;
        return;
    }
    ToolPort *port = CurrentSerial->CurrentSerial;
    if (!port->drain() || !port->discardInput() || !port->write(frame, m_owner.session))
        m_portLost = true;
    m_unreadAnswer = true;
}

QByteArray ThreadScanAllDALIDrivers::rawReadAll()
{
    if (m_portLost || !portAlive()) {
        m_portLost = true;
        return {};
    }
    m_unreadAnswer = false;
    bool ok = false;
    const QByteArray data = CurrentSerial->CurrentSerial->readAll(&ok);
    if (!ok) {
        m_portLost = true;
        return {};
    }
    return data;
}

QByteArray ThreadScanAllDALIDrivers::readAnswerAfter(int realMs)
{
    m_unreadAnswer = false; // read below
    pause(realMs);
    QByteArray answer = rawReadAll();
    Timing::AnswerWait rest = Timing::AnswerWait::afterPause(realMs);
    while (answer.isEmpty() && !m_portLost && rest.next())
        answer = rawReadAll();
    return answer;
}

void ThreadScanAllDALIDrivers::pause(int realMs)
{
    if (m_portLost)
        return;
    const auto ended = [this] { return !portAlive(); };
    if (!m_unreadAnswer) {
        if (!Timing::sleepUnless(realMs, ended))
            m_portLost = true;
        return;
    }
    m_unreadAnswer = false;
    ToolPauseAfterUnreadAnswer(CurrentSerial->CurrentSerial, realMs, ended);
    if (ended())
        m_portLost = true;
}

// ---------------------------------------------------------------------------------------------
// Frames

void ThreadScanAllDALIDrivers::sendDTR0(int value, int waittime)
{
    patch(CMDDALIDTR0, 1, value);
    blockingWrite(CMDDALIDTR0, waittime);
}

void ThreadScanAllDALIDrivers::sendDTR1(int value, int waittime)
{
    patch(CMDDALIDTR1, 1, value);
    blockingWrite(CMDDALIDTR1, waittime);
}

QByteArray ThreadScanAllDALIDrivers::readMemLocation(int addrbyte, int waittime)
{
    patch(CMDDALIReadMemLocation, 0, addrbyte);
    return blockingWrite(CMDDALIReadMemLocation, waittime);
}

void ThreadScanAllDALIDrivers::setSearchAddrRaw(quint32 addr)
{
    patch(CMDDALISetSearAddrH, 1, int((addr >> 16) & 0xFF));
    rawSend(CMDDALISetSearAddrH);
    pause(Timing::ScanSearchPauseMs);
    patch(CMDDALISetSearAddrM, 1, int((addr >> 8) & 0xFF));
    rawSend(CMDDALISetSearAddrM);
    pause(Timing::ScanSearchPauseMs);
    patch(CMDDALISetSearAddrL, 1, int(addr & 0xFF));
    rawSend(CMDDALISetSearAddrL);
    pause(Timing::ScanSearchPauseMs);
}

void ThreadScanAllDALIDrivers::InitScan()
{
    rawSend(CMDDALITerminate);
    pause(Timing::ScanStepPauseMs);
    rawSend(CMDDALIInit2);
    pause(Timing::ScanStepPauseMs);
    rawSend(CMDDALIInit1);
    pause(Timing::ScanStepPauseMs);
    rawSend(CMDDALIRandom2);
    pause(Timing::ScanStepPauseMs);
    rawSend(CMDDALIRandom1);
    pause(Timing::ScanRandomisePauseMs);
}

QByteArray ThreadScanAllDALIDrivers::CheckSearchAddr(quint32 addr)
{
    pause(Timing::ScanSearchPauseMs);
    setSearchAddrRaw(addr);
    rawSend(CMDDALICMP);
    return readAnswerAfter(Timing::ScanSearchPauseMs);
}

// ---------------------------------------------------------------------------------------------
// Search

int ThreadScanAllDALIDrivers::lowestFreeAddrByte() const
{
    for (int b = 1; b <= 127; b += 2) {
        if (!DriverAddr.contains(b))
            return b;
    }
    return NoAddress; // cannot happen while at most MaxDevices are recorded
}

int ThreadScanAllDALIDrivers::recordShortAddress(const QByteArray &answer)
{
    if (answer.size() < 2)
        return NoAddress;
    const int reported = quint8(answer.at(1));
    // A device without short address (255), one whose address clashes with a device found before
    // it, and one that answers with a byte that is no short address at all get the lowest address
    // not yet taken in this run. On a fresh bus that numbers the devices 0, 1, 2 ... in the order
    // found.
    if (reported == NoAddress || !isShortAddrByte(reported) || DriverAddr.contains(reported)) {
        const int given = lowestFreeAddrByte();
        if (given == NoAddress)
            return NoAddress;
        pause(Timing::ScanStepPauseMs);
        patch(CMDDALIProgramShortAddr, 1, given);
        rawSend(CMDDALIProgramShortAddr);
        return given;
    }
    return reported;
}

void ThreadScanAllDALIDrivers::searchPass()
{
    DALIRandomAddr = 0xFFFFFF;
    for (int bit = 23; bit >= 0; --bit) {
        const quint32 candidate = DALIRandomAddr & ~(quint32(1) << bit);
        const QByteArray answer = CheckSearchAddr(candidate);
        pause(Timing::ScanSearchPauseMs);
        if (m_portLost)
            return;
        if (answered(answer))
            DALIRandomAddr = candidate;
    }
    DALIRandomAddrBuffer.append(DALIRandomAddr);

    pause(Timing::ScanSearchPauseMs);
    setSearchAddrRaw(DALIRandomAddr);
    rawSend(CMDDALIQueryShortAddr);
    const QByteArray answer = readAnswerAfter(Timing::ScanQueryShortPauseMs);
    if (m_portLost)
        return;
    DriverAddr.append(recordShortAddress(answer));

    pause(Timing::ScanBeforeWithdrawPauseMs);
    rawSend(CMDDALIWithdraw);
    pause(Timing::ScanAfterWithdrawPauseMs);
}

// ---------------------------------------------------------------------------------------------
// Channel map

void ThreadScanAllDALIDrivers::maskWrite(int value)
{
    const int w = Timing::ScanShortWaitPolls;
    sendDTR0(3, w);
    pause(Timing::ScanStepPauseMs);
    sendDTR1(3, w);
    pause(Timing::ScanStepPauseMs);
    blockingWrite(CMDDALIEnableMemBank2, w);
    pause(Timing::ScanStepPauseMs);
    blockingWrite(CMDDALIEnableMemBank1, w);
    pause(Timing::ScanStepPauseMs);
    patch(CMDDALIWriteMem, 1, value);
    blockingWrite(CMDDALIWriteMem, w);
}

QMap<int, int> ThreadScanAllDALIDrivers::CheckTheChannelNumber(int channelnumber, int rootaddr,
                                                               const QVector<int> &addrbuffer)
{
    QMap<int, int> map;
    map.insert(0, rootaddr);
    for (int c = 1; c < 4; ++c)
        map.insert(c, NoAddress);

    const int w = Timing::ScanShortWaitPolls;
    sendDTR0(3, w);
    pause(Timing::ScanStepPauseMs);
    sendDTR1(3, w);
    const QByteArray maskAnswer = readMemLocation(rootaddr, w);
    if (!answeredWithValue(maskAnswer))
        return map;
    const int mask = quint8(maskAnswer.at(1));

    // Unlock bank 3 once; it stays unlocked.
    sendDTR0(2, w);
    pause(Timing::ScanStepPauseMs);
    sendDTR1(3, w);
    pause(Timing::ScanStepPauseMs);
    blockingWrite(CMDDALIEnableMemBank2, w);
    pause(Timing::ScanStepPauseMs);
    blockingWrite(CMDDALIEnableMemBank1, w);
    pause(Timing::ScanStepPauseMs);
    patch(CMDDALIWriteMem, 1, 0x55);
    blockingWrite(CMDDALIWriteMem, w);
    pause(Timing::ScanStepPauseMs);

    // The mask has four channel bits; channel 0 is the root and is never switched off.
    const int last = qMin(channelnumber, 4) - 1;
    for (int c = 1; c <= last; ++c) {
        if (!(mask & (1 << c)))
            continue;
        maskWrite(mask & (15 - (1 << c)));
        for (int entry : addrbuffer) {
            pause(Timing::ScanStepPauseMs);
            patch(CMDDALIQueryGearPreset, 0, entry);
            const QByteArray answer = blockingWrite(CMDDALIQueryGearPreset, w);
            if (m_portLost)
                return map;
            if (!answered(answer)) {
                maskWrite(mask);
                // Only a device that answers again once its channel is back on is that channel's
                // device; one that stays silent with the full mask (its channel switched off for
                // good, or a device that never answers this query) says nothing about channel c.
                pause(Timing::ScanStepPauseMs);
                const QByteArray again = blockingWrite(CMDDALIQueryGearPreset, w);
                if (m_portLost)
                    return map;
                if (answered(again))
                    map[c] = entry;
            }
        }
        maskWrite(mask);
        if (m_portLost)
            return map;
    }
    return map;
}

// ---------------------------------------------------------------------------------------------
// Run

void ThreadScanAllDALIDrivers::run()
{
    // A search of an ended operation stops at its next poll: it is waited for, not refused.
    QElapsedTimer clock;
    clock.start();
    while (g_searchRunning.load() && g_searchEpoch.load() != m_owner.epoch && clock.elapsed() < Timing::LinkFreeWaitMs)
        QThread::msleep(1);
    if (g_searchRunning.exchange(true)) {
        finish(Ending::Refused);
        return;
    }
    g_searchEpoch.store(m_owner.epoch);
    m_portLost = false;
    const int w = Timing::ScanShortWaitPolls;
    const int wMode = Timing::ScanModeReadWaitPolls;

    const Ending ending = [&]() {
        pause(Timing::ScanStepPauseMs);
        sendDTR0(4, w);
        pause(Timing::ScanStepPauseMs);
        sendDTR1(8, w);
        pause(Timing::ScanStepPauseMs);
        emit SigProcess(startAssignText(LanType));

        const QByteArray mode = readMemLocation(Broadcast, wMode);
        if (m_portLost)
            return Ending::PortLost;
        if (!answeredWithValue(mode))
            return Ending::ModeNotRead;
        if (quint8(mode.at(1)) == 0)
            return Ending::SingleAddress;

        if (RootDriverAddr != NoAddress) {
            pause(Timing::ScanStepPauseMs);
            sendDTR0(4, w);
            pause(Timing::ScanStepPauseMs);
            sendDTR1(8, w);
            pause(Timing::ScanStepPauseMs);
            emit SigProcess(startAssignText(LanType));
            const QByteArray known = readMemLocation(RootDriverAddr, wMode);
            if (m_portLost)
                return Ending::PortLost;
            if (answered(known))
                return Ending::KnownRoot;
        }

        emit SigProcess(QString::fromLatin1(TextScanStart));
        InitScan();
        if (m_portLost)
            return Ending::PortLost;

        DriverAddr.clear();
        DALIRandomAddrBuffer.clear();
        for (;;) {
            const QByteArray probe = CheckSearchAddr(0xFFFFFF);
            if (m_portLost)
                return Ending::PortLost;
            if (!answered(probe))
                break;
            // Still an answer with every short address taken: a device that never leaves the
            // search, or a bus that answers anything. Give up rather than search for ever.
            if (DALIRandomAddrBuffer.size() >= MaxDevices)
                return Ending::TooManyDevices;
            searchPass();
            if (m_portLost)
                return Ending::PortLost;
        }

        for (int entry : qAsConst(DriverAddr)) {
            sendDTR0(0, w);
            sendDTR1(2, w);
            const QByteArray bank2 = readMemLocation(entry, w);
            if (m_portLost)
                return Ending::PortLost;
            if (answered(bank2)) {
                const QMap<int, int> map = CheckTheChannelNumber(ChannelNum, entry, DriverAddr);
                if (m_portLost)
                    return Ending::PortLost;
                RootDriverAddr = entry;
                ChannelAddrBuffer = map;
                return Ending::Found;
            }
        }
        return Ending::NoneFound;
    }();

    g_searchRunning.store(false);
    finish(ending);
}

void ThreadScanAllDALIDrivers::finish(Ending ending)
{
    bool success = false;
    switch (ending) {
    case Ending::KnownRoot:
    case Ending::Found:
        success = true;
        break;
    case Ending::SingleAddress:
        success = true;
        [[fallthrough]];
    case Ending::Refused:
    case Ending::ModeNotRead:
    case Ending::NoneFound:
    case Ending::PortLost:
    case Ending::TooManyDevices:
        RootDriverAddr = NoAddress;
        DriverAddr = QVector<int>(qMax(ChannelNum, 0), NoAddress);
        for (int c = 0; c < 4; ++c)
            ChannelAddrBuffer[c] = NoAddress;
        break;
    }
    emit SigProcess(QString::fromLatin1(success ? TextSuccess : TextFailed));
    emit SigOPState(success ? 0 : 1);
}
