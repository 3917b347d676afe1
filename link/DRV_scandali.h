#pragma once
// DALI bus search of a multi-channel driver.
//
// In multiple-address mode every output channel of a driver is a DALI device of its own. This
// worker finds the short address of the root device (the one that answers a read of memory bank 2,
// channel 0 of the channel map) and of every other channel's device:
//   - read the addressing mode (bank 8, location 4) by broadcast; single-address mode ends at once;
//   - when the caller already knows a root address and it still answers, keep it;
//   - otherwise run the random-address search (INITIALISE, RANDOMISE, binary search on the 24-bit
//     random address, short-address programming, WITHDRAW), pick the root through bank 2 and map
//     the channels by switching one channel at a time off in the root's channel-enable mask
//     (bank 3, location 3) and watching which device stops answering QUERY CONTROL GEAR PRESENT.
//
// One object serves one run: create it, connect SigOPState (and SigProcess for a busy dialog),
// start(). The run ends with exactly one of the texts "Failed" / "Successfully" on SigProcess,
// followed by exactly one completion code on SigOPState (0 success, 1 failure); the result fields
// are complete when the code is emitted. Nothing else may use the link while the worker runs; a
// second worker started while one runs sends nothing and ends at once with "Failed" and 1.
//
// The worker belongs to the operation that made it: once that operation has ended (the link's
// CancelFrames) or the port has been closed or opened anew, it sends nothing more and ends with
// "Failed" and 1 at its next poll. A second worker waits for one of an ended operation to stop.
//
// Where the run cannot go on (the port fails or is closed under it, or COMPARE is still answered
// after 64 devices have been recorded) it takes the failed ending. A device counts as a channel's
// device only when it falls silent with that channel off and answers again once the mask is back.
//
// Every address in here is an address byte: 2A+1 for short address A, 255 for broadcast / none.

#include "DRV_serialdrv.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QThread>
#include <QVector>

class ThreadScanAllDALIDrivers : public QThread {
    Q_OBJECT
public:
    // Address bytes of the devices of one run; one per short address.
    static constexpr int MaxDevices = 64;

    // serialport: the program's link object (shared, not owned); daliaddr: the root address byte
    // the caller uses now (255 for none); channelnum: the model's channel count (2 to 4).
    ThreadScanAllDALIDrivers(SerialPort *serialport, int daliaddr, int channelnum, QObject *parent = nullptr);
    // Waits for a run still in progress: delete the worker after its completion code (deleteLater).
    ~ThreadScanAllDALIDrivers() override;

    SerialPort *CurrentSerial;
    int RootDriverAddr;
    int ChannelNum;
    bool LanType;
    QVector<int> DriverAddr;             // devices in the order found; 255 = gave no short address
    QMap<int, int> ChannelAddrBuffer;    // channel 0..3 -> address byte, 255 = unknown
    quint32 DALIRandomAddr = 0xFFFFFF;   // search value of the current pass
    QVector<quint32> DALIRandomAddrBuffer; // random address of every device found in this run

    // TERMINATE, INITIALISE (all devices) twice, RANDOMISE twice.
    void InitScan();
    // Loads the 24-bit search address, sends COMPARE and returns what came back (possibly nothing).
    QByteArray CheckSearchAddr(quint32 addr);
    // The channel map of the root: channel 0 = rootaddr, the others found by switching channels off.
    QMap<int, int> CheckTheChannelNumber(int channelnumber, int rootaddr, const QVector<int> &addrbuffer);

signals:
    void SigProcess(const QString &text);
    void SigOPState(int state);

protected:
    void run() override;

private:
    enum class Ending { Refused, ModeNotRead, SingleAddress, KnownRoot, Found, NoneFound, PortLost, TooManyDevices };

    // Blocking write through the link; empty when nothing came or the port is gone.
    QByteArray blockingWrite(const QByteArray &frame, int waittime);
    // Drain, discard waiting input, write; the answer is not awaited (the next pause lets it come).
    void rawSend(const QByteArray &frame);
    // Everything waiting in the input, read once.
    QByteArray rawReadAll();
    // The answer to the frame just sent: the pause, then what has arrived by then.
    QByteArray readAnswerAfter(int realMs);
    void pause(int realMs);
    bool portAlive() const;

    void sendDTR0(int value, int waittime);
    void sendDTR1(int value, int waittime);
    QByteArray readMemLocation(int addrbyte, int waittime);
    void maskWrite(int value);
    void setSearchAddrRaw(quint32 addr);

    // One search pass after a successful probe: find the lowest random address, record and
    // address the device, withdraw it.
    void searchPass();
    int recordShortAddress(const QByteArray &answer);
    int lowestFreeAddrByte() const;

    void finish(Ending ending);

    static bool answered(const QByteArray &answer) { return !answer.isEmpty() && quint8(answer.at(0)) == 1; }
    static bool answeredWithValue(const QByteArray &answer) { return answer.size() >= 2 && quint8(answer.at(0)) == 1; }

    LinkOwner m_owner; // the operation the worker belongs to, taken at its construction
    bool m_portLost = false;
    bool m_unreadAnswer = false; // a frame went out by rawSend and its answer was not read
};
