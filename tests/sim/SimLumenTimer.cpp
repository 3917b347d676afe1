#include "SimLumenTimer.h"

#include <QMutexLocker>

namespace SimLumenTimer {
void addBanks(SimDaliGear &gear)
{
    gear.addBank(5, 35);
    gear.addBank(6, 21);
}
} // namespace SimLumenTimer

void SimRdmLumenTimer::install(SimTool &tool)
{
    tool.addToolFrameHandler([this](const QByteArray &frame, QByteArray *answer) { return handle(frame, answer); });
}

int SimRdmLumenTimer::value(int parameter, int index) const
{
    QMutexLocker l(&m_lock);
    return m_values.value({parameter, index});
}

void SimRdmLumenTimer::setValue(int parameter, int index, int value)
{
    QMutexLocker l(&m_lock);
    m_values.insert({parameter, index}, value);
}

quint32 SimRdmLumenTimer::counter(int channel) const
{
    QMutexLocker l(&m_lock);
    return m_counters.value(channel);
}

void SimRdmLumenTimer::setCounter(int channel, quint32 seconds)
{
    QMutexLocker l(&m_lock);
    m_counters.insert(channel, seconds);
}

bool SimRdmLumenTimer::handle(const QByteArray &frame, QByteArray *answer)
{
    if (frame.size() < 7 || quint8(frame.at(2)) != 0x15)
        return false;
    const int parameter = quint8(frame.at(3));
    if (parameter < 22 || parameter > 31)
        return false;
    const int mode = quint8(frame.at(4));
    QMutexLocker l(&m_lock);
    if (mode >= 0x10) { // get: channel in the low nibble, index in byte 5
        const int index = parameter == 25 ? mode - 0x10 : quint8(frame.at(5));
        *answer = QByteArray(1, char(1));
        if (shortAnswers)
            return true;
        if (parameter == 25) {
            const quint32 v = m_counters.value(index);
            for (int s = 24; s >= 0; s -= 8)
                answer->append(char((v >> s) & 0xFF));
        } else {
            answer->append(char(m_values.value({parameter, index})));
        }
        return true;
    }
    // set: channel in byte 4
    if (parameter == 25 && frame.size() == 10) {
        quint32 v = 0;
        for (int i = 5; i < 9; ++i)
            v = (v << 8) | quint8(frame.at(i));
        m_counters.insert(mode, v);
    } else if (frame.size() == 8) {
        m_values.insert({parameter, quint8(frame.at(5))}, quint8(frame.at(6)));
    } else {
        m_values.insert({parameter, 0}, quint8(frame.at(5)));
    }
    *answer = QByteArray(1, char(1));
    return true;
}
