/*
 * Simulates a DALI driver that keeps its output settings in memory banks 3, 4 and 6. The
 * constructor fills the banks with starting values; the overrides then apply the failure knobs or
 * log a write before handing over to SimDaliDriver.
 */
#include "SimDaliOutput.h"

SimOutputDriver::SimOutputDriver(quint64 gtin, quint16 productIndex, quint8 addressMode)
    : SimDaliDriver(gtin, productIndex, addressMode)
{
    addBank(3, 0x10);
    addBank(4, 0x10);
    addBank(6, 0x40);
    setMask(0x0F);
    for (int slot = 1; slot <= 4; ++slot)
        setCurrent(slot, 1000);
    setOTP(0, 100, 0, 110);
    setNTC(1);
}

void SimOutputDriver::setCurrent(int slot, int mA)
{
    // Slots start at 1 and lie three bytes apart: slot 2 gives 4 + 3 = 7, the pair 7-8.
    const int loc = 4 + 3 * (slot - 1);
    setMemory(3, loc, quint8(mA >> 8));
    setMemory(3, loc + 1, quint8(mA));
}

int SimOutputDriver::current(int slot) const
{
    const int loc = 4 + 3 * (slot - 1);
    return byteAt(3, loc) * 256 + byteAt(3, loc + 1);
}

void SimOutputDriver::setOTP(quint8 startHigh, quint8 start, quint8 endHigh, quint8 end)
{
    setMemory(4, 10, startHigh);
    setMemory(4, 11, start);
    setMemory(4, 12, endHigh);
    setMemory(4, 13, end);
}

DaliReply SimOutputDriver::command(quint8 b1, bool repeated)
{
    // DTR0 moves on although no byte is delivered, so the next read takes the following location.
    if (b1 == 0xC5 && dtr1 == collideBank.load() && dtr0 == collideLocation.load()) {
        ++dtr0;
        return DaliReply::collision();
    }
    return SimDaliDriver::command(b1, repeated);
}

bool SimOutputDriver::memoryWritable(int bank, int location) const
{
    // A negative lockedFrom turns the lock off.
    if (bank == lockedBank.load() && location >= lockedFrom.load() && lockedFrom.load() >= 0)
        return false;
    return SimDaliDriver::memoryWritable(bank, location);
}

void SimOutputDriver::memoryWritten(int bank, int location, quint8 value)
{
    if (location != 2)
        written.insert(bank * 256 + location);
    SimDaliDriver::memoryWritten(bank, location, value);
}
