#pragma once
// The broadcast write chains of the output pages of a DALI controller with three channels and an
// address mode.
#include "BroadcastRig.h"

namespace Chains {

using namespace Broadcast;

constexpr const char *kClass = "MainWindow2175DALI";
constexpr bool kDaliFrames = true;
constexpr bool kPassOnOnly = false;
constexpr const char *kVariant = "KAMRO-A44LCA";

// The views a confirmed address mode switches (the dimming-parameter target radios).
inline const QStringList kAddrModeViews = {"P11RButtonAllDimPara", "P11RButtonCH01DimPara",
                                           "P11RButtonCH02DimPara", "P11RButtonCH03DimPara"};

inline const QVector<Chain> &list()
{
    // A memory-bank write is DTR1, DTR0 = 2, ENABLE WRITE MEMORY twice, the unlock, DTR0 and one
    // WRITE MEMORY LOCATION per location: 6 frames plus one per location.
    static const QVector<Chain> list = {
        {"quick configuration", quickConfigAll(1),
         [](Ui_MainWindow &ui) { return ui.P1ButtonWriteQuickConfig; },
         // blocking mode write 9, its read-back 3, three currents 3 x 8, NTC 7, OTP points 10
         9 + 3 + 24 + 7 + 10, true, kAddrModeViews, 9, 9},
        {"current", nullptr, [](Ui_MainWindow &ui) { return ui.P3ButtonCurrentPrgrammingWrite; }, 3 * 8},
        {"NTC type", nullptr, otherNTCRadio, 7},
        {"OTP points", nullptr, [](Ui_MainWindow &ui) { return ui.P4ButtonOTPWrite; }, 10},
        {"channel mask", nullptr, [](Ui_MainWindow &ui) { return ui.P10CheckBoxChannel2Mask; }, 7, true},
        {"address mode", [](Rig &r) { r.ui.P10ComBoxAddrMode->setCurrentIndex(1); },
         [](Ui_MainWindow &ui) { return ui.P10ButtonRDMModeWrite; }, 7 + 3, false, {}, 7},
    };
    return list;
}

} // namespace Chains
