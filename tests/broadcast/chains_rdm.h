#pragma once
// The broadcast write chains of an RDM controller with two channels, the six DMX modes and standby.
#include "BroadcastRig.h"

namespace Chains {

using namespace Broadcast;

constexpr const char *kClass = "MainWindow218ARDM";
constexpr bool kDaliFrames = false;
constexpr bool kPassOnOnly = false;
constexpr const char *kVariant = "KAMRO-A45LCA";

inline const QVector<Chain> &list()
{
    static const QVector<Chain> list = {
        {"quick configuration", quickConfigAll(4),
         [](Ui_MainWindow &ui) { return ui.P1ButtonWriteQuickConfig; },
         // blocking mode write, its read-back, two currents, NTC, two OTP points
         1 + 1 + 2 + 1 + 2, true, {"P5SpinBoxAddressCH02", "P5SpinBoxDefaultlevelCH02"}},
        {"current", nullptr, [](Ui_MainWindow &ui) { return ui.P3ButtonCurrentPrgrammingWrite; }, 2},
        {"NTC type", nullptr, otherNTCRadio, 1},
        {"OTP points", nullptr, [](Ui_MainWindow &ui) { return ui.P4ButtonOTPWrite; }, 2},
        {"channel mask", nullptr, [](Ui_MainWindow &ui) { return ui.P10CheckBoxChannel2Mask; }, 1, true},
        // The read-back decides, in broadcast mode too: one the tool does not answer fails it.
        failingUnanswered({"address mode", [](Rig &r) { r.ui.P10ComBoxAddrMode->setCurrentIndex(4); },
                           [](Ui_MainWindow &ui) { return ui.P10ButtonRDMModeWrite; }, 2, false,
                           {"P1ComBoxAddrMode", "P5SpinBoxAddressCH02", "P5SpinBoxDefaultlevelCH02"}},
                          1),
        // No broadcast rule of their own: the standby and the startup-level writes fail at the
        // first frame the tool does not acknowledge.
        failingUnanswered({"standby", [](Rig &r) { r.ui.P12SpinBoxStandbyTime->setValue(30); },
                           [](Ui_MainWindow &ui) { return ui.P5ButtonWriteStandby; }, 1}),
        {"DMX addresses",
         [](Rig &r) {
             r.ui.P1ComBoxAddrMode->setCurrentIndex(2); // channel 2 follows at one address further
             r.ui.P5SpinBoxAddressCH01->setValue(100);
         },
         [](Ui_MainWindow &ui) { return ui.P5ButtonWriteRDMAddr; }, 2},
        failingUnanswered(
            {"DMX startup levels", nullptr, [](Ui_MainWindow &ui) { return ui.P5ButtonWriteDMXDLevel; }, 2}),
        {"CLO flag", nullptr, [](Ui_MainWindow &ui) { return ui.P7CheckBoxCLOEnable; }, 1},
        {"CLO counters", allCountersAt10000Hours,
         [](Ui_MainWindow &ui) { return ui.P7ButtonWriteCLOCurrentTime; }, 3},
        {"CLO profile", enableCLO, [](Ui_MainWindow &ui) { return ui.P7ButtonWriteCLO; }, 16, false,
         {"P7ButtonReadCLO"}},
        {"STD mode", [](Rig &r) { r.ui.P8ComBoxSTDMode->setCurrentIndex(1); },
         [](Ui_MainWindow &ui) { return ui.P8ButtonWriteSTDMode; }, 3, false,
         {"P8ButtonReadSTD", "P8ButtonWriteSTD"}},
        {"STD schedule", fixedTimerWritten,
         // Its end enables every editor, the fifth time of the duration modes too.
         [](Ui_MainWindow &ui) { return ui.P8ButtonWriteSTD; }, 15, false, {"P8TimeEditSTDTime5"}},
    };
    return list;
}

} // namespace Chains
