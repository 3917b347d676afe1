#pragma once
// The tool box, simulated on a pseudo-terminal: open portPath() with ToolPort as if it were the
// tool's serial port. A reader thread cuts the byte stream into frames and answers each one.
//
// Framing: a tool frame starts with 0xFA and carries its length in byte 1; anything else is a
// three-byte DALI frame. A raw handler (setRawHandler) sees the input first and may take bytes that
// are not frames (bootloader blocks). Bytes of an incomplete frame are dropped after 200 ms.
//
// Answers of the tool, unless a knob says otherwise:
// - DALI frame, mode 1 or 2: 01 (sent). Mode 3: 01 nn when the bus answered nn; 00 when nothing
//   answered; collisionAnswer (01: "something answered, no readable byte") on a collision.
//   Any other mode: 00. Without a bus every mode-3 frame is answered 00.
// - Tool frame with a wrong checksum or length: 00. Otherwise the first handler added with
//   addToolFrameHandler that returns true answers; if none does, unhandledToolAnswer (00).
// Knobs apply in this order: refused frames (by number or content), scripted answers, answer mode.
// A refused frame, a scripted answer and the modes Silent, Negative, Short and Garbage stand for a
// tool that lost or garbled the frame: it does not reach the bus. The PassOn modes do reach it.

#include "SimDali.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <thread>

class SimTool {
public:
    enum class AnswerMode {
        Normal,
        Silent,   // nothing comes back
        Negative, // 00
        Short,    // 01 only, without the data byte
        Garbage,  // bytes that are no answer (first byte not 1)
        // Tools that pass every frame on to the bus but report badly about it:
        PassOnSilent,   // nothing comes back
        PassOnLate,     // the usual answer, lateAnswerMs after the frame (after the answer window)
        PassOnNegative, // 00 for every frame that asks for an answer (DALI mode 3, tool frames), as
                        // when several drivers' backward frames collide; send-only frames as usual
    };
    using ToolFrameHandler = std::function<bool(const QByteArray &frame, QByteArray *answer)>;
    // Sees the unframed input first. Returns how many leading bytes it took (their answer, if
    // any, in *answer), 0 when it wants more bytes before it can tell, -1 when they are not its.
    using RawHandler = std::function<int(const QByteArray &input, QByteArray *answer)>;

    SimTool();
    virtual ~SimTool();
    SimTool(const SimTool &) = delete;
    SimTool &operator=(const SimTool &) = delete;

    bool isValid() const { return m_masterFd >= 0; }
    // The name to open the port by: a link of this simulator's own to its pseudo-terminal, removed
    // when the simulator vanishes or ends (the terminal's own name when no link could be made).
    QString portPath() const { return m_linkPath.isEmpty() ? m_slavePath : m_linkPath; }
    QString devicePath() const { return m_slavePath; }

    void setDaliBus(SimDaliBus *bus); // not owned
    void addToolFrameHandler(ToolFrameHandler handler);
    void setRawHandler(RawHandler handler);

    // --- knobs (thread-safe) ---
    void setAnswerMode(AnswerMode mode);
    void setAnswerDelayMs(int ms);               // before every answer
    void setSplitAnswer(bool split, int gapMs = 30); // answer in two pieces, gapMs apart
    void refuseFrame(int n);                     // the n-th frame received (1-based, counted from
                                                 // construction) is answered 00
    void refuseMatching(const QByteArray &frame, int times = 2); // the next `times` frames equal
                                                 // to this one are answered 00 (both attempts)
    void loseAnswerOf(const QByteArray &frame, int times = 1); // the next `times` frames equal to
                                                 // this one reach the bus, their answers are lost
    void pushAnswer(const QByteArray &answer);   // the next frames get these answers, in order;
                                                 // an empty entry means silence
    void clearAnswers();                         // drops the answers not yet given
    void setVanishAtFrame(int n);                // the port dies on receiving the n-th frame
    // Sees each frame as it arrives, before it is answered or passed on: its number (counted as
    // refuseFrame counts) and its bytes. Runs on the reader thread with stateLock held.
    using FrameHook = std::function<void(int n, const QByteArray &frame)>;
    void setFrameHook(FrameHook hook);
    std::atomic<int> lateAnswerMs{50}; // PassOnLate
    QByteArray collisionAnswer = QByteArray(1, char(1));
    QByteArray unhandledToolAnswer = QByteArray(1, char(0));

    // Stops the reader thread (the port stays open, nothing is answered any more). A subclass that
    // overrides answerFor calls it in its destructor.
    void stop();

    // Closes the pseudo-terminal's master side: the serial port on the slave side fails.
    void vanish();
    bool vanished() const { return m_vanished.load(); }
    // Writes bytes toward the program as if the tool had sent them unasked.
    void inject(const QByteArray &bytes);
    // Bytes that have reached the program's side of the terminal and wait there to be read.
    int bytesWaitingAtPort() const;

    // --- what the tool received ---
    QList<QByteArray> frames() const;
    int frameCount() const;
    void clearFrames();
    bool waitForFrames(int count, int timeoutMs); // frames recorded since the last clearFrames
    // Waits until every byte the program has written so far has been read and handled, answers
    // (late ones too) given: what a chain sent before it ended has reached the tool and its bus.
    // True at once when the tool has vanished; false after the time-out.
    bool waitInputTaken(int timeoutMs = 10000);

    // Lock held while a frame is handled; take it to look at simulated state mid-chain.
    QMutex &stateLock() { return m_stateLock; }

    // The answer the tool gives to one frame, before knobs (overridable by subclassing).
    virtual QByteArray answerFor(const QByteArray &frame);

protected:
    QByteArray daliAnswer(const QByteArray &frame);
    QByteArray toolFrameAnswer(const QByteArray &frame);

private:
    void readerLoop();
    void handleInput();
    void handleFrame(const QByteArray &frame);
    void sendAnswer(const QByteArray &answer, int extraDelayMs = 0);
    void closeFds();

    int m_masterFd = -1;
    int m_slaveFd = -1; // kept open so the master side never sees a hang-up between opens
    QString m_slavePath;
    QString m_linkPath;
    std::thread m_reader;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_vanished{false};
    std::atomic<bool> m_busy{false}; // the reader has taken bytes it has not handled yet
    std::atomic<int> m_unframed{0};  // bytes of an incomplete frame it keeps

    QByteArray m_input;
    qint64 m_lastInputMs = 0;

    mutable QMutex m_lock; // knobs and records
    QMutex m_stateLock;    // simulated state while a frame is handled
    QWaitCondition m_framesChanged;
    SimDaliBus *m_bus = nullptr;
    QList<ToolFrameHandler> m_toolHandlers;
    RawHandler m_raw;
    FrameHook m_frameHook;
    AnswerMode m_mode = AnswerMode::Normal;
    int m_delayMs = 0;
    bool m_split = false;
    int m_splitGapMs = 30;
    QSet<int> m_refused;
    QList<QPair<QByteArray, int>> m_refusedFrames; // frame, refusals left
    QList<QPair<QByteArray, int>> m_lostAnswers;   // frame, answers still to lose
    QList<QByteArray> m_script;
    int m_vanishAt = -1;
    int m_received = 0; // frames since construction
    QList<QByteArray> m_frames;
};
