#pragma once
// DALI memory-bank access through the tool.
//
// The six chained operations turn one read or write of memory-bank locations into DALI frames sent
// one at a time with SerialWrite, each step taken from the link's completion, and report the whole
// chain once with SigOPState(0 or 1); read bytes are in OutputPara. The two blocking operations send
// with SerialWriteAbort on the calling thread and return the raw answer of their last frame.
//
// Reads go to the broadcast address or to an address byte the caller passes ready-made (2A+1 for
// short address A). Writes always go to every gear on the bus, after the bank's lock byte
// (location 2) has been set to 0x55.
//
// A chained operation is refused (returns false, nothing is sent, and no signal follows, now or
// later) when a chain of this object is still running, since SigOPState belongs to that chain,
// when an argument does not fit a byte, or when the data list of a consecutive write is shorter
// than its range: the caller ends its own chain (TakeAccessStart). A chain whose frame the link
// refuses (another frame in flight) ends with one SigOPState(FrameRefused), from the event loop;
// it counts as running until then.
//
// READ and WRITE MEMORY LOCATION make the gear move DTR0 on, so a second copy of one would act on
// the next location. Each goes out without the link's blind resend and only ever after the DTR0
// that names its location: when it is not acknowledged (a READ: or its answer lacks the data
// byte), the chain loads DTR0 with its location again and then sends it once more, and the frame
// after a resent one gets its own DTR0 too. A resend that is acknowledged lets the chain go on:
// the DTR0 before it named the location, so the byte read or written is that location's. A READ
// whose resend fails too fails the chain; so does a WRITE outside broadcast. The blocking read
// reads once more after a DTR0 in the same way.
//
// Broadcast writes (BroadcastWrites set): several gear or none may take a frame, so its answer
// mostly tells nothing; each frame counts as sent and the write goes on to its last frame, the
// bytes reaching their locations through the DTR0 rule above. A port that failed or vanished ends
// it at once with 1, and so does a send-only frame (DTR0, DTR1, ENABLE WRITE MEMORY) that the tool
// refused (BroadcastWriteStepState). Reads are judged alike in every mode; a caller in broadcast
// mode judges what their failure means.

#include "DRV_serialdrv.h"

#include <QByteArray>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QVector>

class SerialPort;

// What a chain does with the result of an access-object start made for it, its handler linked to
// SigOPState through link: a start the object refused (false) cuts link, so the end of another
// chain of the object never reaches the handler, and the handler hears 1 once, from the event
// loop (not at all once receiver is gone). Returns started.
template <class R>
bool TakeAccessStart(bool started, QMetaObject::Connection &link, R *receiver, void (R::*handler)(int))
{
    if (started)
        return true;
    QObject::disconnect(link);
    link = QMetaObject::Connection();
    QMetaObject::invokeMethod(
        receiver, [receiver, handler] { (receiver->*handler)(1); }, Qt::QueuedConnection);
    return false;
}

class ModuleDALInormal : public QObject {
    Q_OBJECT
public:
    static constexpr int ChainWaitCount = 20; // answer polls per frame of a chain
    static constexpr int AbortWaitCount = 10; // answer polls per frame of the blocking operations

    explicit ModuleDALInormal(SerialPort *serialport, QObject *parent = nullptr);

    SerialPort *CurrentSerial;
    QVector<int> InputPara;
    QVector<int> OutputPara;
    QString CMDType;
    bool BroadcastWrites = false; // set by a controller in broadcast mode

    bool ReadMemoryBank(int bank, int location);
    bool ReadSingleAddrMemoryBank(int address, int bank, int location);
    bool ReadConsecutiveMemBank(int bank, int first, int last);
    bool ReadSingleAddrConsecutiveMemBank(int address, int bank, int first, int last);
    bool WriteMemoryBank(int bank, int location, int data);
    bool WriteConsecutiveMemBank(int bank, int first, int last, const QVector<int> &data);

    QByteArray ReadMemorybankAbort(int bank, int location);
    QByteArray WriteMemoryBankAbort(int bank, int location, int data);

    bool isRunning() const { return m_link.listening(); }

signals:
    void SigOPState(int state);

public slots:
    void slot_ReadMemoryBank(int state);
    void slot_ReadSingleAddrMemoryBank(int state);
    void slot_ReadConsecutiveMemBank(int state);
    void slot_ReadSingleAddrConsecutiveMemBank(int state);
    void slot_WriteMemoryBank(int state);
    void slot_WriteConsecutiveMemBank(int state);

private:
    using StepSlot = void (ModuleDALInormal::*)(int);
    // Checks, stores the arguments, attaches the step handler; writing: a write chain.
    bool begin(const QVector<int> &args, StepSlot step, bool writing);
    bool refuse(const char *why);
    void send(QByteArray &row, bool pause = true, bool resend = true);
    void finish(int state); // detach, then emit
    void stepSingleRead(int state, bool addressed);
    void stepConsecutiveRead(int state, bool addressed);
    bool answerHasByte() const;       // the link's answer carries the data byte of a READ
    void takeAnswerByte();            // appends it to OutputPara
    bool frameTaken(int state) const; // the chain may go on after this frame's completion
    bool portLost() const;
    QByteArray abortSend(QByteArray &row, int pauseMs);

    // One byte of a read or write: its READ or WRITE MEMORY LOCATION under the step name, preceded
    // by a DTR0 of its location when the gear's DTR0 is uncertain, and resent after a DTR0 when not
    // acknowledged.
    enum class ByteOutcome { Pending, Landed, Failed };
    void sendDTR0(int location, bool pause = true); // every DTR0 of a chain; the location is certain again
    void readByte(const QString &step, int location, int address);
    void writeByte(const QString &step, int location, int data);
    void startByte(const QString &step, int location, int value, bool read);
    ByteOutcome byteStep(int state); // the completion of a frame of the byte in flight
    bool stepReady(int state);       // steps the byte in flight or checks the frame; true when the
                                     // chain goes on by CMDType (false: sent on, or finished)
    void sendByteFrame();

    LinkListener m_link; // the running chain's frames and their completions; listening while it runs
    int m_first = 0; // first location of a consecutive write
    bool m_writing = false; // the running chain is a write
    struct ByteInFlight {
        bool active = false;
        bool resent = false; // the frame in flight (or the DTR0 before it) is the second attempt
        bool read = false;   // READ (value: the address byte) or WRITE (value: the data)
        QString step;        // CMDType of the READ or WRITE itself
        int location = 0;
        int value = 0;
    } m_byte;
    bool m_dtr0Uncertain = false; // a resent frame may or may not have moved the gear's DTR0 on
};
