#pragma once
// The serial link to the tool: the one link object, its frame writer and the port watcher.
//
// One frame is in flight at a time. SerialWrite writes a frame on a fresh worker thread, waits for
// the tool's answer (byte 0 = 1 acknowledges), resends once after 3 s and reports exactly one
// SigOPState(0 or 1) on the thread that owns the link; SerialWriteAbort writes and waits on the
// caller's thread and returns the answer bytes. The port watcher lists the serial ports every 0.2 s
// and reports a changed list with SigConnectedState.
//
// Every frame belongs to an operation. The end of an operation (CancelFrames) cancels the frame in
// flight: its writer stops waiting, sends no resend and its completion reaches nobody; a worker's
// blocking write returns at its next poll, and the worker writes nothing more. A frame is written
// only into the port opening its operation started on, never into a port opened later.

#include "DRV_port.h"

#include <QByteArray>
#include <QMetaObject>
#include <QMutex>
#include <QPointer>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

class SerialPort;

// Who a frame or a worker belongs to: the link's operation epoch and the port's opening at the
// start of its operation (see SerialPort::currentOwner).
struct LinkOwner {
    quint64 epoch = 0;
    quint64 session = 0;
};

// Answer wait shared by the frame writer and the link: one immediate read, then up to waittime
// polls of 10 ms, ending at the first poll that finds bytes (under a test's scale: see
// Timing::AnswerWait). ok = false when the port failed.
QByteArray ToolWaitForAck(ToolPort *port, int waittime, bool *ok = nullptr);
// The same wait, given up (empty answer, ok untouched) at the first poll where stop() holds.
QByteArray ToolWaitForAck(ToolPort *port, int waittime, bool *ok, const std::function<bool()> &stop);

// The pause after a frame whose answer is not read: the answer comes during the pause, and the
// next frame's discard throws it away. Under a test's scale the pause can end before the answer
// has come, and a late answer would be taken for the next frame's; the wait then goes on until
// the answer is there (see Timing::AnswerWait::afterPause) and reads it.
void ToolPauseAfterUnreadAnswer(ToolPort *port, int pauseMs);
// The same pause, cut short when stop() holds.
void ToolPauseAfterUnreadAnswer(ToolPort *port, int pauseMs, const std::function<bool()> &stop);

class ThreadSerialWrite : public QThread {
    Q_OBJECT
public:
    ThreadSerialWrite(ToolPort *serialport, const QByteArray &data, int waittime, bool resend = true,
                      QObject *parent = nullptr);

    ToolPort *CurrentSerial;
    QByteArray WritedData;
    int AckDelay;
    QByteArray AckBuffer; // answer of the last attempt; set before SigState is emitted
    int Attempts = 0;     // times the frame was written (1 or 2); set before SigState is emitted
    bool Resend = true;   // false: a missing or negative answer fails after the first attempt's
                          // pause, and the sender decides what goes out next
    // Set by the link before start: the frame's identity and owner. Once the owner is no longer
    // current the writer stops at its next poll, without a further write. Without a link (a
    // writer made on its own) it writes into the port's opening of its construction only.
    const SerialPort *Link = nullptr;
    LinkOwner Owner;
    quint64 Frame = 0;
    bool ended() const; // the owner's operation has ended, or the port's opening has gone

    QByteArray WaitForAck(int waittime, bool *ok = nullptr);

signals:
    void SigState(int state);

protected:
    void run() override;

private:
    bool writeOnce(); // drain, discard waiting input, write; false when the port failed
};

class ThreadScanPortChange : public QThread {
    Q_OBJECT
public:
    explicit ThreadScanPortChange(QObject *parent = nullptr);

    std::atomic<bool> FlagStopThread; // run flag: true while the watcher is to keep listing

    // The names of the latest listing (device names, in the system's order); thread-safe copy.
    QStringList listedNames() const;

signals:
    void ChangeState();

protected:
    void run() override;
    // The two looks at the system's own ports that each period starts from: the cheap fingerprint
    // and the full listing (ToolPort's), called on the watcher's thread.
    virtual QByteArray systemSignature() const;
    virtual QStringList systemPortNames() const;

private:
    mutable QMutex m_lock;
    QStringList UARTListName;       // latest listing
    QStringList UARTBackupListName; // last listing reported as a change (watcher thread only)
};

class SerialPort : public QThread {
    Q_OBJECT
public:
    explicit SerialPort(QObject *parent = nullptr);
    ~SerialPort() override;

    ToolPort *CurrentSerial;      // owned; opened and closed by the tool probe, never replaced
    QByteArray AckData;           // answer of the most recent SerialWrite, set at its completion
    // Times the frame of the most recent SerialWrite was written (2: the first answer was missing or
    // negative and the frame went out again), set with AckData. A frame whose effect on the gear is
    // not repeatable (one that increments DTR0) cannot trust an answer that needed the second write.
    int AckAttempts = 0;
    // Identity of the frame whose completion is being reported (set with AckData), and of the
    // frame the most recent accepted SerialWrite handed to its writer. Identities only grow; 0 is
    // no frame. A chain takes its completions through a LinkListener, which matches them by it.
    quint64 AckFrame = 0;
    quint64 LastFrame = 0;
    // The frame whose completion AckData answers (set with it): the broadcast rule looks at the two
    // together, whatever frame the link has taken since.
    QByteArray AckWritten;
    ThreadSerialWrite *ThreadWrite = nullptr;       // writer of the most recent SerialWrite
    ThreadScanPortChange *ThreadScanPort = nullptr; // the port watcher, once started

    // Asynchronous write: returns true at once and exactly one SigOPState follows, never from
    // inside the call. A chain sends through its LinkListener, which takes that completion for it.
    // A frame of an ended operation still returning is waited for first (bounded by
    // Timing::LinkFreeWaitMs). A call while another frame of a running operation is in flight
    // is refused: it returns false, nothing is written and no signal follows (SigOPState belongs
    // to the write in flight); the refused caller fails its own chain.
    // resend = false: the frame is written once; without an acknowledgement the write fails after
    // the pause that would have come before the resend. For a frame whose second copy would not
    // do what the first did (WRITE MEMORY LOCATION moves DTR0 on), the sender prepares its resend.
    bool SerialWrite(const QByteArray &data, int waittime, bool resend = true);
    // Blocking write on the caller's thread: drain, discard input, write, answer wait; no resend,
    // no signal, AckData untouched. Empty when nothing arrived, the port failed, or a SerialWrite
    // is in flight (then nothing is written).
    QByteArray SerialWriteAbort(const QByteArray &data, int waittime);
    // The same for a worker of an operation: nothing is written once the owner is no longer
    // current, and the answer wait stops when it ends.
    QByteArray SerialWriteAbort(const QByteArray &data, int waittime, const LinkOwner &owner);

    // The end of whatever runs on the link: the frame in flight is cancelled (no resend, its
    // completion reaches nobody), and every worker carrying the old owner stops at its next poll.
    // Returns once the link is free, or after Timing::LinkFreeWaitMs.
    void CancelFrames();
    // The owner a new operation's frames and workers carry.
    LinkOwner currentOwner() const;
    // Whether frames of that owner may still go out: no end came since it was taken, and the port
    // is open under the same opening.
    bool ownerCurrent(const LinkOwner &owner) const;
    QByteArray WaitForAck(int waittime);

    bool writeInFlight() const { return m_inFlight.load(); }

    // Creates and starts the port watcher, then blocks for 0.5 s. A second call does nothing.
    void StartScanSerialDetect();
    // Stops the watcher and waits for its thread (within one listing period).
    void StopScanSerialDetect();
    // The watcher's latest listing (empty before the first one).
    QStringList listedPortNames() const;

signals:
    // The completion of every SerialWrite, for whoever watches the link; a chain does not take its
    // own completions from here (every one hears every completion here) but through a LinkListener.
    void SigOPState(int state);
    // The same completion with the identity of the frame it answers; emitted just before
    // SigOPState. LinkListener carries it to the frame's sender.
    void SigFrameState(quint64 frame, int state);
    void SigConnectedState();

public slots:
    void CheckPortConnectedState();
    void slot_SerialWrite(int state);

private:
    // Waits, bounded, for a frame or a blocking write of an ended operation to return.
    void WaitForEndedFrames();

    std::atomic<bool> m_inFlight{false};
    std::atomic<quint64> m_inFlightEpoch{0}; // the operation epoch of the frame in flight
    std::atomic<quint64> m_epoch{1};         // grows with every CancelFrames
    bool m_writerInFlight = false;           // the frame in flight is ThreadWrite's
    quint64 m_frames = 0;
};

// The completion code a chain hears for a frame the link refused (another frame was in flight):
// nothing of it went out. Like 1 it fails the step, and no broadcast rule forgives it: the code
// itself says what happened to the frame, so nothing read from the link later is asked.
constexpr int FrameRefused = 2;

// How a chain takes the completions of its frames, and the only way it does: the listener sends
// the chain's frames and hands its handler the completion of the frame it sent last, once, matched
// by the frame's identity. Nothing else reaches the handler: no frame of another sender, no frame
// this listener sent before the last one, no completion of a frame sent before listen() or after
// stop(), and not the second emission (SigOPState) of a completion. So a chain started from another
// chain's completion handler never takes that completion for its own, and a late completion of an
// ended chain's frame reaches nobody. A frame the link refuses completes too: the handler hears
// FrameRefused once, from the event loop, unless the listener sent again, listened anew or stopped
// meanwhile, or its connection was cut. Everything runs on the link's thread.
class LinkListener
{
public:
    LinkListener() = default;
    ~LinkListener();
    LinkListener(const LinkListener &) = delete;
    LinkListener &operator=(const LinkListener &) = delete;

    // Starts listening on link for a chain of context: handler runs on each completion of a frame
    // send() hands the link, as long as context lives. Ends the listening before it and forgets a
    // frame still in flight. Returns the connection; cutting it ends the listening as stop() does.
    QMetaObject::Connection listen(SerialPort *link, QObject *context, std::function<void(int)> handler);
    // Ends the listening: the completion of the frame in flight reaches nobody.
    void stop();
    bool listening() const { return bool(m_conn); }
    // SerialWrite for the chain on the link of the last listen(). true: exactly one completion of
    // this frame follows, to the handler (if still listening). false: the link refused the frame
    // (or no link was given): nothing was written, and the handler hears FrameRefused once, queued,
    // if still listening then. The sender sends nothing more from there.
    bool send(const QByteArray &data, int waittime, bool resend = true);
    // The frame whose completion the handler waits for; 0 when none.
    quint64 frame() const { return m_frame; }

private:
    void deliver(quint64 frame, int state);
    void deliverRefusal(quint64 turn);

    SerialPort *m_link = nullptr;
    QPointer<QObject> m_context;
    QMetaObject::Connection m_conn;
    std::function<void(int)> m_handler;
    quint64 m_frame = 0;
    quint64 m_turn = 0; // grows with every send, listen and stop: a queued refusal of an older turn is void
    // Held while the listener lives: a queued refusal that outlives it is void.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// The completion code of one step of a broadcast write, judged when the step's completion comes.
// Several drivers or none may take a broadcast frame, so silence tells nothing about them, and
// neither does a refusal of a frame that asks for a backward frame (DALI mode 3: the drivers'
// answers may collide, or none may answer): both count as sent (0). Three things fail the step:
// - the link refused the step's frame (state FrameRefused, returned as it is): nothing went out;
// - a port that failed or vanished during it (the port closes itself on its first I/O error, so
//   a port that is no longer open tells it apart);
// - a refusal of a send-only DALI frame (mode 1 or 2: DTR0/1/2, ENABLE DEVICE TYPE, ENABLE WRITE
//   MEMORY, the configuration and store commands). The tool acknowledges such a frame once it has
//   put it on the bus, whatever the drivers do, so any other answer means that it reached nobody.
// The frame and answer looked at are those of the link's most recent completion (AckWritten and
// the answer of its last attempt, which came only after a first attempt without acknowledgement).
// A tool frame's refusal is left to the chain's own rule: the tool answers it through the driver.
int BroadcastWriteStepState(const SerialPort *link, int state);
// True for an answer of the tool that acknowledges its frame: first byte 1 (sent, or answered).
bool ToolAcknowledged(const QByteArray &answer);
// True for a DALI frame that the tool only sends, without waiting for a backward frame: three
// bytes, not a tool frame, mode 1 or 2.
bool DaliFrameSendOnly(const QByteArray &frame);
