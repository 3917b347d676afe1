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

// Dimming parameters that differ from what the simulated gear starts with (254, 254, logarithmic,
// fade time 0, extended fade time 0, fade rate 7), and from each other.
inline void dimParametersSet(Rig &r)
{
    r.ui.P6SpinBoxPoweronLevel->setValue(200);
    r.ui.P6SpinBoxSysFailLevel->setValue(100);
    r.ui.P6ComboBoxDimCurve->setCurrentIndex(1);             // linear
    r.ui.P6ComboBoxFadeTime->setCurrentIndex(5);             // code 5
    r.ui.P6ComboBoxExFadeTimeBase->setCurrentIndex(4);       // base 5 ...
    r.ui.P6ComboBoxExFadeTimeMultiplier->setCurrentIndex(2); // ... times 1 s: code 36
    r.ui.P6ComboBoxFadeRateStep->setCurrentIndex(2);         // code 3
}

// A single dimming-parameter write: DTR0 and the store pair, with ENABLE DEVICE TYPE before the
// pair for the curve; no query in broadcast mode.
inline Chain dimWrite(const char *name, QPushButton *Ui_MainWindow::*button, bool deviceType6 = false)
{
    Chain chain{name, dimParametersSet, [button](Ui_MainWindow &ui) { return ui.*button; },
                deviceType6 ? 4 : 3};
    return sending(chain, SendsDTR0 | SendsStore | (deviceType6 ? unsigned(SendsDeviceType) : 0u));
}

inline const QVector<Chain> &list()
{
    // A memory-bank write is DTR1, DTR0 = 2, ENABLE WRITE MEMORY twice, the unlock, DTR0 and one
    // WRITE MEMORY LOCATION per location: 6 frames plus one per location.
    static const QVector<Chain> list = {
        dimWrite("power-on level", &Ui_MainWindow::P6ButtonSetPowerOnLevel),
        dimWrite("system failure level", &Ui_MainWindow::P6ButtonSetSysFailLevel),
        dimWrite("dimming curve", &Ui_MainWindow::P6ButtonSetDimCurve, true),
        dimWrite("fade time", &Ui_MainWindow::P6ButtonSetFadeTime),
        dimWrite("extended fade time", &Ui_MainWindow::P6ButtonSetExFadeTime),
        dimWrite("fade rate", &Ui_MainWindow::P6ButtonSetFadeRate),
        sending({"write all dimming parameters", dimParametersSet,
                 [](Ui_MainWindow &ui) { return ui.P6ButtonWriteAllDimPara; }, 19},
                SendsDTR0 | SendsStore | SendsDeviceType),
        {"standby", [](Rig &r) { r.ui.P6SpinBoxStandbyTime->setValue(30); },
         [](Ui_MainWindow &ui) { return ui.P6ButtonWriteStandby; }, 8},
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
