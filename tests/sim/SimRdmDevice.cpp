/*
 * Answers RDM parameter frames from a table keyed by parameter, channel and index. A frame comes
 * in through the handler that install adds, and answer logs it, applies the reply knobs, then
 * stores or looks up a value. One mutex guards the tables and the log; the Locked accessors exist
 * for code that already holds it.
 */
#include "SimRdmDevice.h"

#include <QMutexLocker>

void SimRdmDevice::install(SimTool &tool)
{
    // The handler keeps a pointer to this device, so the device must live as long as the tool may
    // call it. Returning false leaves the frame to other handlers; true with an empty answer means
    // silence.
    tool.addToolFrameHandler([this](const QByteArray &frame, QByteArray *out) {
        if (frame.size() < 7 || quint8(frame.at(2)) != 0x15)
            return false;
        *out = answer(frame);
        return true;
    });
}

void SimRdmDevice::setValue(int param, const QByteArray &data, int channel, int index)
{
    QMutexLocker l(&m_lock);
    setValueLocked(param, data, channel, index);
}

void SimRdmDevice::setValueLocked(int param, const QByteArray &data, int channel, int index)
{
    m_values.insert(key(param, channel, index), data);
}

void SimRdmDevice::setByte(int param, quint8 value, int channel, int index)
{
    setValue(param, QByteArray(1, char(value)), channel, index);
}

void SimRdmDevice::setWord(int param, quint16 value, int channel, int index)
{
    QByteArray data;
    data.append(char(value >> 8)).append(char(value & 0xFF));
    setValue(param, data, channel, index);
}

void SimRdmDevice::removeValue(int param, int channel, int index)
{
    QMutexLocker l(&m_lock);
    m_values.remove(key(param, channel, index));
}

QByteArray SimRdmDevice::value(int param, int channel, int index) const
{
    QMutexLocker l(&m_lock);
    return valueLocked(param, channel, index);
}

QByteArray SimRdmDevice::valueLocked(int param, int channel, int index) const
{
    return m_values.value(key(param, channel, index));
}

bool SimRdmDevice::hasValue(int param, int channel, int index) const
{
    QMutexLocker l(&m_lock);
    return m_values.contains(key(param, channel, index));
}

void SimRdmDevice::setFirmwareVersion(quint16 word)
{
    QByteArray data;
    // Low byte first, unlike setWord: 0x0102 is stored as 02 01.
    data.append(char(word & 0xFF)).append(char(word >> 8));
    setValue(ParamFirmwareVersion, data);
}

void SimRdmDevice::setProductIndex(quint16 index)
{
    setWord(ParamProductIndex, index);
}

void SimRdmDevice::clearValues()
{
    QMutexLocker l(&m_lock);
    m_values.clear();
}

void SimRdmDevice::setReply(int param, Reply reply)
{
    QMutexLocker l(&m_lock);
    m_replies.insert(param, reply);
}

void SimRdmDevice::setAllReplies(Reply reply)
{
    QMutexLocker l(&m_lock);
    m_allReply = reply;
}

void SimRdmDevice::clearReplies()
{
    QMutexLocker l(&m_lock);
    // Write rules and stored values stay in place.
    m_replies.clear();
    m_allReply = Reply::Normal;
}

void SimRdmDevice::setWriteRule(int param, WriteRule rule)
{
    QMutexLocker l(&m_lock);
    m_rules.insert(param, std::move(rule));
}

QList<SimRdmDevice::Access> SimRdmDevice::accesses() const
{
    QMutexLocker l(&m_lock);
    return m_accesses;
}

int SimRdmDevice::getCount(int param) const
{
    QMutexLocker l(&m_lock);
    int n = 0;
    for (const Access &a : m_accesses)
        n += a.get && a.param == param;
    return n;
}

int SimRdmDevice::setCount(int param) const
{
    QMutexLocker l(&m_lock);
    int n = 0;
    for (const Access &a : m_accesses)
        n += !a.get && a.param == param;
    return n;
}

void SimRdmDevice::clearAccesses()
{
    QMutexLocker l(&m_lock);
    m_accesses.clear();
}

QByteArray SimRdmDevice::answer(const QByteArray &frame)
{
    if (frame.size() < 7 || quint8(frame.at(2)) != 0x15)
        return QByteArray(1, char(0));
    QMutexLocker l(&m_lock);
    const int param = quint8(frame.at(3));
    const int op = quint8(frame.at(4));
    // One byte carries both direction and channel: 0x12 is a get on channel 2, 0x02 a set on
    // channel 2.
    const bool get = op >= 0x10;
    Access access{param, get, get ? op - 0x10 : op, get ? quint8(frame.at(5)) : 0,
                  get ? QByteArray() : frame.mid(5, frame.size() - 6)};
    // Logged ahead of the knobs, so getCount and setCount include accesses that are then refused
    // or left unanswered.
    m_accesses.append(access);

    // The parameter's own knob comes first, and the general one is only the fallback. With
    // anything but Normal a set changes no value.
    const Reply reply = m_replies.value(param, m_allReply);
    switch (reply) {
    case Reply::Silent: return QByteArray();
    case Reply::Negative: return QByteArray(1, char(0));
    case Reply::Short: return QByteArray(1, char(1));
    case Reply::Normal: break;
    }

    if (!get) {
        const auto rule = m_rules.find(param);
        // The rule replaces the storing altogether. It runs under m_lock, so calling setValue or
        // value from it would deadlock.
        if (rule != m_rules.end())
            (*rule)(*this, access.channel, access.data);
        else
            setValueLocked(param, access.data, access.channel, 0);
        return QByteArray(1, char(1));
    }
    // The lookup needs the exact index, so a value stored at index 0 does not answer for index 1.
    const auto it = m_values.constFind(key(param, access.channel, access.index));
    if (it == m_values.constEnd())
        return QByteArray(1, char(0));
    return QByteArray(1, char(1)) + *it;
}
