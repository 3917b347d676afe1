#pragma once
// A driver with the maker banks of the output settings, on top of SimDaliDriver:
//   bank 3, location 3           channel enable mask
//   bank 3, locations 4..14      output current pairs of channel slots 1..4 (4-5, 7-8, 10-11, 13-14)
//   bank 4, locations 10..13     LED OTP start and end point pairs
//   bank 6, location 63          NTC type (0 = 33K)
// Knobs for failures: locations from which on writes go unanswered (they do not take), and a
// location whose reads collide (the tool then answers without a data byte).

#include "SimDaliDriver.h"

#include <QSet>

#include <atomic>

class SimOutputDriver : public SimDaliDriver {
public:
    explicit SimOutputDriver(quint64 gtin = 0, quint16 productIndex = 0, quint8 addressMode = 0);

    void setMask(quint8 mask) { setMemory(3, 3, mask); }
    void setCurrent(int slot, int mA);
    int current(int slot) const;
    void setNTC(quint8 value) { setMemory(6, 63, value); }
    void setOTP(quint8 startHigh, quint8 start, quint8 endHigh, quint8 end);
    quint8 byteAt(int bank, int location) const { return memory(bank, location).value_or(0); }

    // Every (bank, location) a WRITE MEMORY LOCATION changed, as bank * 256 + location.
    QSet<int> written;
    bool wasWritten(int bank, int location) const { return written.contains(bank * 256 + location); }

    std::atomic<int> lockedBank{-1}, lockedFrom{-1};         // writes there and above are not taken
    std::atomic<int> collideBank{-1}, collideLocation{-1};   // reads there collide

protected:
    DaliReply command(quint8 b1, bool repeated) override;
    bool memoryWritable(int bank, int location) const override;
    void memoryWritten(int bank, int location, quint8 value) override;
};
