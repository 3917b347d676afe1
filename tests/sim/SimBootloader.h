#pragma once
// A driver's bootloader behind the simulated tool: takes the erase, block headers, raw blocks,
// information writes and the exit, acknowledges them, and keeps the flashed image.
//
// The byte stream is fed in as it arrives (feed); answers leave through the send callback, on the
// feeding thread, after the delays the knobs ask for. Frames are counted from 1 in the order they
// are completed; a raw block counts as one frame. Knobs apply to the n-th frame.

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMutex>

#include <functional>
#include <map>

class SimTool;

class SimBootloader {
public:
    enum class Kind { Erase, Header, Block, BadBlock, ModeCheck, InfoSize, InfoChecksum, InfoVersion,
                      InfoFlag, Exit, Other };
    struct Frame {
        Kind kind;
        QByteArray bytes;
        qint64 atMs; // arrival, ms since the simulator was created
    };
    // What to do with one frame instead of the normal acknowledgement.
    struct Rule {
        enum Action { Ack, Refuse, Silent, Custom, Vanish } action = Ack;
        QByteArray answer;      // Custom: the first chunk, as given
        int delayMs = 0;        // before the (first chunk of the) answer
        QByteArray secondChunk; // non-empty: sent after gapMs as a second chunk
        int gapMs = 0;
    };

    explicit SimBootloader(int areaSize = 0x20000);

    // Takes over the tool's whole input stream (raw handler), answers with SimTool::inject and
    // makes the port vanish with SimTool::vanish. The tool must outlive the bootloader's use.
    void attach(SimTool *tool);

    using Sender = std::function<void(const QByteArray &)>;
    void setSender(Sender send) { m_send = std::move(send); }
    void setVanisher(std::function<void()> vanish) { m_vanish = std::move(vanish); }

    // Knobs (set before the run).
    void setEraseDelayMs(int ms) { m_eraseDelayMs = ms; }
    void setRule(int frameNumber, const Rule &rule) { m_rules[frameNumber] = rule; }
    void refuseAt(int n) { Rule r; r.action = Rule::Refuse; setRule(n, r); }
    void silentAt(int n) { Rule r; r.action = Rule::Silent; setRule(n, r); }
    void vanishAt(int n) { Rule r; r.action = Rule::Vanish; setRule(n, r); }
    void lateAt(int n, int delayMs) { Rule r; r.delayMs = delayMs; setRule(n, r); }
    void splitAt(int n, const QByteArray &secondChunk, int gapMs)
    {
        Rule r; r.secondChunk = secondChunk; r.gapMs = gapMs; setRule(n, r);
    }
    void answerAt(int n, const QByteArray &answer) { Rule r; r.action = Rule::Custom; r.answer = answer; setRule(n, r); }
    // Bytes appended to every acknowledgement after the leading 01.
    void setAckTail(const QByteArray &tail) { m_ackTail = tail; }

    // Feeds received bytes; returns true (every byte is the bootloader's).
    bool feed(const QByteArray &bytes);
    // After a vanish: takes frames again, as behind a tool plugged in anew; the flash stays as the
    // vanish left it and half-received frames are dropped.
    void revive();

    // Results.
    QByteArray flashedImage() const; // blocks stored since the last erase, in order
    bool erased() const;
    bool exited() const;
    QList<Frame> frames() const;
    int blocksStored() const; // acknowledged blocks since the last erase
    quint32 infoSize() const;
    quint32 infoChecksum() const;
    int infoVersion() const; // -1 before a version write
    bool infoFlag() const;
    // Bytes of a raw block still expected after an accepted header (0 between frames).
    int rawBytesExpected() const;

private:
    struct Reply {
        Rule rule;
        bool good;
        int extraDelayMs;
    };
    // Records a complete frame and decides its reply (lock held).
    void completeFrame(Kind kind, const QByteArray &bytes, bool good, int extraDelayMs, QList<Reply> *out);
    void handleToolFrame(const QByteArray &frame, QList<Reply> *out);
    void perform(const Reply &reply);

    mutable QMutex m_lock;
    Sender m_send;
    std::function<void()> m_vanish;
    int m_areaSize;
    int m_eraseDelayMs = 0;
    std::map<int, Rule> m_rules;
    QByteArray m_ackTail;

    QByteArray m_pending;     // bytes of an incomplete frame
    int m_expectRaw = 0;      // raw block bytes still expected after a header
    quint16 m_expectSum = 0;
    QByteArray m_raw;

    int m_count = 0;
    bool m_erased = false;
    bool m_exited = false;
    bool m_dead = false;
    QByteArray m_image;
    int m_stored = 0;
    QList<Frame> m_frames;
    QElapsedTimer m_clock;
    quint32 m_infoSize = 0;
    quint32 m_infoChecksum = 0;
    int m_infoVersion = -1;
    bool m_infoFlag = false;
};
