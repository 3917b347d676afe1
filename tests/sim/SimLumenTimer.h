#pragma once
// What a driver keeps for constant lumen output and smart timer dimming, behind the simulated
// tool: DALI memory banks 5 and 6 on a gear, and the RDM lumen and timer parameters on an RDM
// device.
//   bank 5: 3 enable flag, 4..11 time steps, 12..19 level steps, 20..35 four current-time counters
//   bank 6: 3 mode, 4..8 step times, 10..14 levels, 16 midnight shift, 17..21 fade times
//   RDM 22 flag, 23/24 time/level step (index), 25 counter (channel), 26 timer enable,
//   27/28/29 step time/level/fade (index), 30 midnight shift, 31 timer mode

#include "SimDali.h"
#include "SimRdmDevice.h"

namespace SimLumenTimer {
// Adds banks 5 and 6 (unlocked contents zero) to a gear.
void addBanks(SimDaliGear &gear);
// Gives the device the parameters, all 0: set frames of the indexed parameters (23, 24, 27, 28,
// 29) store their value at the index they carry, the others at channel 0 (25: its channel).
void addRdmParameters(SimRdmDevice &device);
} // namespace SimLumenTimer
