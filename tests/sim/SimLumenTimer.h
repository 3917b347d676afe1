#pragma once
// What a driver keeps for constant lumen output and smart timer dimming, behind the simulated
// tool: DALI memory banks 5 and 6 on a gear, and RDM parameters 22 to 31 as tool frames.
//   bank 5: 3 enable flag, 4..11 time steps, 12..19 level steps, 20..35 four current-time counters
//   bank 6: 3 mode, 4..8 step times, 10..14 levels, 16 midnight shift, 17..21 fade times
//   RDM 22 flag, 23/24 time/level step (index), 25 counter (channel), 26 timer enable,
//   27/28/29 step time/level/fade (index), 30 midnight shift, 31 timer mode

#include "SimDali.h"
#include "SimTool.h"

#include <QMap>
#include <QMutex>
#include <QPair>

namespace SimLumenTimer {
// Adds banks 5 and 6 (unlocked contents zero) to a gear.
void addBanks(SimDaliGear &gear);
} // namespace SimLumenTimer

// The RDM parameters of one driver. Values are keyed by (parameter, index or channel); counters
// are 32-bit. Thread-safe; install on a SimTool before the tool answers.
class SimRdmLumenTimer
{
public:
    void install(SimTool &tool);

    int value(int parameter, int index = 0) const;
    void setValue(int parameter, int index, int value);
    quint32 counter(int channel) const;
    void setCounter(int channel, quint32 seconds);

    // Answers of gets carry only the acknowledge (a short answer).
    bool shortAnswers = false;

private:
    bool handle(const QByteArray &frame, QByteArray *answer);

    mutable QMutex m_lock;
    QMap<QPair<int, int>, int> m_values;
    QMap<int, quint32> m_counters;
};
