#pragma once
// Broadcast memory-bank writes of other DALI families, behind tools that pass every frame on to
// the driver while reporting nothing, late or negatively: the driver ends as after the answered
// run (the output current of the model the window offers first, the smart-timer schedule and the
// standby delay of the 2164 family, the lumen-output counters of the 1741 family).
#include "BroadcastRig.h"

namespace Chains {

using namespace Broadcast;

constexpr bool kDaliFrames = true;
constexpr bool kPassOnOnly = true;
constexpr const char *kClass = "MainWindow1741DALI";
constexpr const char *kVariant = "KAMRO-A40LDA";

inline const QVector<Chain> &list()
{
    // A memory-bank write is DTR1, DTR0 = 2, ENABLE WRITE MEMORY twice, the unlock, DTR0 and one
    // WRITE MEMORY LOCATION per location: 6 frames plus one per location.
    static const QVector<Chain> list = {
        {"quick configuration, output current",
         [](Rig &r) {
             r.ui.P1CheckBoxOutputCurrent->setChecked(true);
             const QList<QSpinBox *> boxes = {r.ui.P1SpinBoxCH1Current, r.ui.P1SpinBoxCH2Current,
                                              r.ui.P1SpinBoxCH3Current};
             for (int i = 0; i < boxes.size(); ++i) // no two neighbours alike
                 boxes.at(i)->setValue(boxes.at(i)->minimum() + 37 * (i + 1));
         },
         [](Ui_MainWindow &ui) { return ui.P1ButtonWriteQuickConfig; }, 3 * 8, true},
        {"CLO counters", allCountersAt10000Hours,
         [](Ui_MainWindow &ui) { return ui.P7ButtonWriteCLOCurrentTime; }, 6 + 12},
        {"STD schedule", scheduleSet, [](Ui_MainWindow &ui) { return ui.P8ButtonWriteSTD; }, 3 * (6 + 5), false, {}, -1, 0,
         "MainWindow2164DALI", "KAMRO-A46RKA"},
        {"standby", [](Rig &r) { r.ui.P6SpinBoxStandbyTime->setValue(30); },
         [](Ui_MainWindow &ui) { return ui.P6ButtonWriteStandby; }, 8, false, {}, -1, 0,
         "MainWindow2164DALI", "KAMRO-A46RKA"},
    };
    return list;
}

} // namespace Chains
