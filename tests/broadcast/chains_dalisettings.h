#pragma once
// The broadcast write chains of the DALI configuration, constant lumen output and smart timer
// pages of a DALI controller.
#include "BroadcastRig.h"

namespace Chains {

using namespace Broadcast;

constexpr const char *kClass = "MainWindow2175DALI";
constexpr bool kDaliFrames = true;
constexpr bool kPassOnOnly = false;
constexpr const char *kVariant = "KAMRO-A44LCA";

inline const QVector<Chain> &list()
{
    // A memory-bank write is DTR1, DTR0 = 2, ENABLE WRITE MEMORY twice, the unlock, DTR0 and one
    // WRITE MEMORY LOCATION per location: 6 frames plus one per location.
    static const QVector<Chain> list = {
        {"power-on level", nullptr, [](Ui_MainWindow &ui) { return ui.P6ButtonSetPowerOnLevel; }, 3},
        {"write all dimming parameters", nullptr,
         [](Ui_MainWindow &ui) { return ui.P6ButtonWriteAllDimPara; }, 19},
        {"standby", nullptr, [](Ui_MainWindow &ui) { return ui.P6ButtonWriteStandby; }, 8},
        {"CLO flag", nullptr, [](Ui_MainWindow &ui) { return ui.P7CheckBoxCLOEnable; }, 7},
        {"CLO counters", allCountersAt10000Hours,
         [](Ui_MainWindow &ui) { return ui.P7ButtonWriteCLOCurrentTime; }, 6 + 12},
        {"CLO profile", enableCLO, [](Ui_MainWindow &ui) { return ui.P7ButtonWriteCLO; }, 16 * 7, false,
         {"P7ButtonReadCLO"}},
        {"STD mode", [](Rig &r) { r.ui.P8ComBoxSTDMode->setCurrentIndex(1); },
         [](Ui_MainWindow &ui) { return ui.P8ButtonWriteSTDMode; }, 2 * 7, false,
         {"P8ButtonReadSTD", "P8ButtonWriteSTD"}},
        {"STD schedule", scheduleSet, [](Ui_MainWindow &ui) { return ui.P8ButtonWriteSTD; }, 3 * (6 + 5)},
    };
    return list;
}

} // namespace Chains
