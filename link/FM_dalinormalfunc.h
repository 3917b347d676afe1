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
// A chained operation is refused (returns false, nothing is sent) when a chain of this object is
// still running: no signal follows, since SigOPState belongs to the running chain. It is refused
// with a queued SigOPState(1) when an argument does not fit a byte or the data list of a
// consecutive write is shorter than its range. A chain whose frame the link refuses (another
// frame in flight) fails with one queued SigOPState(1). A READ whose successful answer lacks
// the data byte fails the chain, and so does a READ or WRITE MEMORY LOCATION that the link had to
// write a second time (the gear may have incremented DTR0 on the first one).
//
// Broadcast writes (BroadcastWrites set): no frame's answer can fail a write, since several gear
// or none may take it; each frame counts as sent and the write goes on to its last frame. Only a
// port that failed or vanished ends it at once with 1. Reads are not affected.

#include <QByteArray>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QVector>

class SerialPort;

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

    bool isRunning() const { return bool(m_step); }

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
    bool begin(const QVector<int> &args, StepSlot step); // checks, stores the arguments, attaches
    bool refuse(const char *why);
    void send(QByteArray &row, bool pause = true);
    void finish(int state); // detach, then emit
    void stepSingleRead(int state, bool addressed);
    void stepConsecutiveRead(int state, bool addressed);
    bool takeAnswerByte(); // appends the data byte of the link's answer; false when it is missing
                           // or the READ had to be written twice
    bool incrementTrusted() const; // the last frame went out once: the gear's DTR0 is where we think
    bool writeFrameTaken(int state) const; // a write may go on after this frame's completion
    bool writeIncrementTrusted() const;    // incrementTrusted, or any frame of a broadcast write
    QByteArray abortSend(QByteArray &row, int pauseMs);

    QMetaObject::Connection m_step;
    int m_first = 0; // first location of a consecutive write
};
