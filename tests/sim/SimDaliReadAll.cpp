/*
 * Fills a simulated gear's memory banks with the values that a full read-out of a driver asks for.
 * The two free functions write plain bank bytes, which suits a gear with one set of readings.
 * SimReadAllDriver adds a layer on top: its readMemory first looks for a silenced range, then for
 * a value of the channel selected by DTR2, and last in the banks.
 */
#include "SimDaliReadAll.h"

namespace {
void put(SimDaliGear &g, int bank, int location, quint64 value, int bytes)
{
    // The most significant byte goes to the lowest location: 0x0102 in two bytes stores 01 at
    // location and 02 behind it.
    for (int i = 0; i < bytes; ++i)
        g.setMemory(bank, location + i, quint8(value >> (8 * (bytes - 1 - i))));
}

void ensureBank(SimDaliGear &g, int bank, int last)
{
    // A bank that exists already keeps its size and contents.
    if (!g.banks.contains(bank))
        g.addBank(bank, last);
}
} // namespace

void SimSetDriverReadings(SimDaliGear &g, quint64 gtin, const SimDriverReadings &r)
{
    ensureBank(g, 0, 0x1A);
    for (int bank : {7, 202, 203, 205, 206})
        ensureBank(g, bank, 0x20);
    put(g, 0, 3, gtin, 6);
    put(g, 0, 9, r.firmware, 2);
    put(g, 0, 11, r.id, 8);
    put(g, 7, 19, r.acCurrent, 4);
    put(g, 202, 12, r.activePower, 4);
    put(g, 203, 12, r.apparentPower, 4);
    put(g, 205, 11, r.acVoltage, 2);
    g.setMemory(205, 17, r.acUVP);
    g.setMemory(205, 19, r.acOVP);
    g.setMemory(205, 21, r.powerLimit);
    g.setMemory(205, 23, r.derating);
    g.setMemory(205, 25, r.shutdown);
    g.setMemory(206, 28, r.ledDerating);
    g.setMemory(206, 30, r.ledShutdown);
}

void SimSetChannelReadings(SimDaliGear &g, const SimChannelReadings &c)
{
    ensureBank(g, 205, 0x20);
    ensureBank(g, 206, 0x20);
    put(g, 206, 18, c.voltage, 2);
    put(g, 206, 20, c.current, 2);
    g.setMemory(206, 24, c.shortCircuit);
    g.setMemory(206, 26, c.openCircuit);
    // This is the same byte as the driver-wide power limit, so whichever function runs last on a
    // gear decides it.
    g.setMemory(205, 21, c.powerLimit);
}

SimReadAllDriver::SimReadAllDriver(quint64 gtin, quint16 productIndex, const SimDriverReadings &r)
    : SimDaliDriver(gtin, productIndex, 0)
{
    SimSetDriverReadings(*this, gtin, r);
}

void SimReadAllDriver::setChannel(int index, const SimChannelReadings &c)
{
    QMutexLocker lock(&m_lock);
    // Index 2 is stored under DTR2 value 252.
    QMap<int, QMap<int, quint8>> &banks = m_channels[250 + index];
    banks[206][18] = quint8(c.voltage >> 8);
    banks[206][19] = quint8(c.voltage);
    banks[206][20] = quint8(c.current >> 8);
    banks[206][21] = quint8(c.current);
    banks[206][24] = c.shortCircuit;
    banks[206][26] = c.openCircuit;
    banks[205][21] = c.powerLimit;
}

void SimReadAllDriver::silenceAt(int dtr2, int bank, int location, int last)
{
    QMutexLocker lock(&m_lock);
    m_silentDtr2 = dtr2;
    m_silentBank = bank;
    m_silentLocation = location;
    m_silentLast = last < 0 ? location : last;
}

std::optional<quint8> SimReadAllDriver::readMemory(int bank, int location)
{
    {
        QMutexLocker lock(&m_lock);
        if (dtr2 == m_silentDtr2 && bank == m_silentBank && location >= m_silentLocation && location <= m_silentLast)
            return std::nullopt;
        // Channel-selected values of the diagnostics banks, beyond the bank header.
        const auto ch = m_channels.constFind(dtr2);
        // A location the channel has no entry for falls through to the driver-wide bank byte.
        if (ch != m_channels.constEnd()) {
            const auto b = ch->constFind(bank);
            if (b != ch->constEnd() && b->contains(location))
                return b->value(location);
        }
    }
    return SimDaliDriver::readMemory(bank, location);
}
