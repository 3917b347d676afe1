/*
 * Builds a bus whose gears stand for the output channels of one driver and lets the root's memory
 * decide which of them report as present. A mask byte written over the bus is stored by the base
 * gear, logged through memoryWritten, and read back by channelEnabled() at the next presence
 * query. Devices keep a plain pointer to the bus, which owns them.
 */
#include "SimDaliMultiBus.h"

#include <QMutexLocker>

#include <memory>

namespace {
constexpr int ModeBank = 8, ModeLocation = 4;
constexpr int MaskBank = 3, MaskLocation = 3;
constexpr int RootBank = 2;
} // namespace

SimDaliChannelGear::SimDaliChannelGear(SimDaliMultiBus *bus, int ch, quint32 seed)
    : SimDaliGear(seed), channel(ch), m_bus(bus)
{
}

bool SimDaliChannelGear::channelEnabled() const
{
    // The mask has eight bits, so a channel outside 0..7 has none and counts as on. Mask 0x05
    // leaves channels 0 and 2 on.
    if (channel < 0 || channel > 7)
        return true;
    return m_bus->rootMask() & (1u << channel);
}

DaliReply SimDaliChannelGear::command(quint8 b1, bool repeated)
{
    if (b1 == 0x91 && !channelEnabled()) // QUERY CONTROL GEAR PRESENT of a switched-off channel
        return DaliReply::none();
    return SimDaliGear::command(b1, repeated);
}

DaliReply SimDaliChannelGear::special(quint8 b0, quint8 b1, bool repeated)
{
    // The gear keeps answering COMPARE, so a search finds the same address again.
    if (b0 == 0xAB && neverWithdraws) // WITHDRAW
        return DaliReply::none();
    if (b0 == 0xBB && selectedBySearch()) { // QUERY SHORT ADDRESS
        // Silence wins when a reported byte is set as well.
        if (silentOnQueryShortAddr)
            return DaliReply::none();
        if (reportedShortAddr)
            return DaliReply::byte(*reportedShortAddr);
    }
    return SimDaliGear::special(b0, b1, repeated);
}

void SimDaliChannelGear::memoryWritten(int bank, int location, quint8 value)
{
    // setMemory() does not call this hook, so the initial mask from addRoot() is not logged; only
    // writes arriving as bus frames are.
    if (this == m_bus->m_root && bank == MaskBank && location == MaskLocation)
        m_bus->noteMaskWrite(value);
}

// ---------------------------------------------------------------------------------------------

SimDaliMultiBus::SimDaliMultiBus(quint32 seed) : SimDaliNetwork(0, seed) {}

SimDaliChannelGear *SimDaliMultiBus::addRoot(quint8 mask, quint8 mode, int shortAddr)
{
    SimDaliChannelGear *g = addChannel(0, shortAddr, mode);
    g->addBank(RootBank, 0x10);
    g->addBank(MaskBank, 0x10);
    g->setMemory(MaskBank, MaskLocation, mask);
    m_root = g;
    return g;
}

SimDaliChannelGear *SimDaliMultiBus::addChannel(int channel, int shortAddr, quint8 mode)
{
    const quint32 seed = m_seed * 7919u + quint32(m_gears.size()) * 104729u + 1u;
    auto gear = std::make_unique<SimDaliChannelGear>(this, channel, seed);
    gear->shortAddress = shortAddr;
    gear->addBank(ModeBank, 0x10);
    gear->setMemory(ModeBank, ModeLocation, mode);
    // The cast holds because the gear was created just above; device() relies on all gears being
    // channel gears.
    return static_cast<SimDaliChannelGear *>(addGear(std::move(gear)));
}

quint8 SimDaliMultiBus::rootMask() const
{
    // Without a root, channels 0 to 3 count as on.
    if (!m_root)
        return 0x0F;
    return m_root->memory(MaskBank, MaskLocation).value_or(0x0F);
}

QList<quint8> SimDaliMultiBus::maskWrites() const
{
    QMutexLocker lock(&m_logLock);
    return m_maskWrites;
}

void SimDaliMultiBus::noteMaskWrite(quint8 value)
{
    QMutexLocker lock(&m_logLock);
    m_maskWrites.append(value);
}
