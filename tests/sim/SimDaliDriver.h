#pragma once
// A KAMRO/SIVEN LED driver as DALI control gear: the identity and maker banks that detection,
// connection and the page controllers' start-up read.
//   bank 0, locations 3..8   GTIN (location 3 most significant); 9, 10 firmware version
//   bank 2, locations 3, 4   product index (high byte first)
//   bank 8, location 4       addressing mode (0 single, 1 multiple addresses)
//   bank 8, locations 10, 11 standby delay; drivers of the lower feature level do not answer 11
// And the tool-frame side of a driver: the bootloader check and the RDM product index.

#include "SimDali.h"
#include "SimTool.h"

#include <atomic>

class SimDaliDriver : public SimDaliGear {
public:
    SimDaliDriver(quint64 gtin, quint16 productIndex, quint8 addressMode = 0, quint32 seed = 1);

    void setGTIN(quint64 gtin);
    void setProductIndex(quint16 productIndex);
    void setAddressMode(quint8 mode);

    // false: bank 8, location 11 goes unanswered (the standby probe of the start-up).
    std::atomic<bool> answersStandby{true};
    // Reads of these banks go unanswered (simulates a driver that stops at one step).
    std::atomic<int> silentBank{-1};

protected:
    std::optional<quint8> readMemory(int bank, int location) override;
};

// Tool frames a driver answers through the tool: the bootloader check (FA 04 01 FF) and the RDM
// product-index read (FA 07 15 36 10 00 5C). Install on a SimTool; change the fields at any time.
struct SimDriverToolFrames {
    std::atomic<bool> inBootloader{false};  // the bootloader check answers 01 ...
    std::atomic<int> bootloaderFromCheck{1}; // ... from this check on (1 = every check)
    std::atomic<int> rdmProductIndex{-1};   // -1: no RDM device answers
    std::atomic<int> bootloaderChecks{0};
    std::atomic<int> rdmReads{0};

    void install(SimTool &tool);
};
