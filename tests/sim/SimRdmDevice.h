#pragma once
// An RDM driver behind the simulated tool: answers the tool frames of class 21 (RDM parameter
// access) from a table of parameter values per channel and index.
//
//   get  FA 07 15 pp (10+ch) ix ck   -> 01 + the stored bytes of (pp, ch, ix)
//   set  FA nn 15 pp ch d...     ck   -> 01; the data bytes d... are stored as (pp, ch, 0)
//                                        unless a write rule for pp says otherwise
//
// A parameter without a stored value is answered 00. Values are the bytes as they travel in the
// answer: multi-byte values big-endian, except the firmware word (parameter 39), low byte first.
// Knobs per parameter: silence, a negative answer (00) or a short answer (01 alone).
// Install on a SimTool; every member is thread-safe.

#include "SimTool.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>

#include <functional>

class SimRdmDevice {
public:
    enum class Reply { Normal, Silent, Negative, Short };
    struct Access {
        int param;
        bool get;
        int channel;
        int index;        // get: byte 5 of the frame; set: 0
        QByteArray data;  // set: the data bytes
    };
    // Called for a set instead of storing the data; runs under the device's lock, so it must use
    // the *Locked accessors of the device it is given.
    using WriteRule = std::function<void(SimRdmDevice &device, int channel, const QByteArray &data)>;

    static constexpr int ParamFirmwareVersion = 39;
    static constexpr int ParamProductIndex = 54;

    // Adds the handler to the tool (before or after other handlers: it takes class-21 frames only).
    void install(SimTool &tool);

    // --- stored values ---
    void setValue(int param, const QByteArray &data, int channel = 0, int index = 0);
    void setByte(int param, quint8 value, int channel = 0, int index = 0);
    void setWord(int param, quint16 value, int channel = 0, int index = 0);  // big-endian
    void removeValue(int param, int channel = 0, int index = 0);
    QByteArray value(int param, int channel = 0, int index = 0) const;
    bool hasValue(int param, int channel = 0, int index = 0) const;
    // The firmware word: S number high byte, E number low byte (S00E02 is 2).
    void setFirmwareVersion(quint16 word);
    void setProductIndex(quint16 index);
    void clearValues();

    // For write rules (the lock is already held).
    void setValueLocked(int param, const QByteArray &data, int channel = 0, int index = 0);
    QByteArray valueLocked(int param, int channel = 0, int index = 0) const;

    // --- knobs ---
    void setReply(int param, Reply reply);  // for every access to the parameter
    void setAllReplies(Reply reply);        // for every parameter (a parameter's own knob wins)
    void clearReplies();
    void setWriteRule(int param, WriteRule rule);

    // --- what the device received ---
    QList<Access> accesses() const;
    int getCount(int param) const;
    int setCount(int param) const;
    void clearAccesses();

    // The answer to one class-21 frame (empty: silence); public for direct use in tests.
    QByteArray answer(const QByteArray &frame);

private:
    static quint32 key(int param, int channel, int index)
    {
        return quint32(param & 0xFF) << 16 | quint32(channel & 0xFF) << 8 | quint32(index & 0xFF);
    }

    mutable QMutex m_lock;
    QHash<quint32, QByteArray> m_values;
    QHash<int, Reply> m_replies;
    Reply m_allReply = Reply::Normal;
    QHash<int, WriteRule> m_rules;
    QList<Access> m_accesses;
};
