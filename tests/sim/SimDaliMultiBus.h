#pragma once
// A multi-channel driver in multiple-address mode on the simulated DALI bus: one DALI device per
// output channel, each with a 24-bit random address (seeded) and a short address or none.
//
// - The root device (channel 0) alone has memory bank 2; it also holds the channel-enable mask
//   (bank 3, location 3, bit c = channel c on). Every device of the driver has bank 8 with the
//   addressing mode at location 4.
// - A device answers QUERY CONTROL GEAR PRESENT unless its channel's bit is clear in the root's mask.
// - Odd devices for tests: one that reports some other byte as its short address, one that does
//   not answer QUERY SHORT ADDRESS, one that never leaves the search on WITHDRAW.
//
// The addressing procedure itself (INITIALISE, RANDOMISE, search address, COMPARE, WITHDRAW,
// PROGRAM / QUERY SHORT ADDRESS on the selected device) is that of SimDaliGear.
//
// Thread use: the tool simulator drives forward() on its own thread. The list of mask writes is
// guarded and may be looked at while a run goes on; the devices themselves only after.

#include "SimDali.h"

#include <QList>
#include <QMutex>

#include <optional>

class SimDaliMultiBus;

class SimDaliChannelGear : public SimDaliGear {
public:
    SimDaliChannelGear(SimDaliMultiBus *bus, int channel, quint32 seed);

    int channel; // 0 = root

    // Odd behaviour.
    std::optional<quint8> reportedShortAddr; // QUERY SHORT ADDRESS answers this byte instead
    bool silentOnQueryShortAddr = false;     // QUERY SHORT ADDRESS goes unanswered
    bool neverWithdraws = false;             // WITHDRAW has no effect

    // Whether the root's mask leaves this device's channel on.
    bool channelEnabled() const;

protected:
    DaliReply command(quint8 b1, bool repeated) override;
    DaliReply special(quint8 b0, quint8 b1, bool repeated) override;
    void memoryWritten(int bank, int location, quint8 value) override;

private:
    SimDaliMultiBus *m_bus;
};

class SimDaliMultiBus : public SimDaliNetwork {
public:
    static constexpr quint8 MultipleAddressMode = 1;

    explicit SimDaliMultiBus(quint32 seed = 1);

    // The driver's root device: channel 0 with banks 2, 3 (mask) and 8 (mode).
    SimDaliChannelGear *addRoot(quint8 mask = 0x0F, quint8 mode = MultipleAddressMode,
                                int shortAddr = SimDaliGear::NoShortAddress);
    // Another channel's device: bank 8 only.
    SimDaliChannelGear *addChannel(int channel, int shortAddr = SimDaliGear::NoShortAddress,
                                   quint8 mode = MultipleAddressMode);
    SimDaliChannelGear *device(int i) const { return static_cast<SimDaliChannelGear *>(gear(i)); }
    SimDaliChannelGear *root() const { return m_root; }

    // The root's channel-enable mask; 0x0F when there is no root.
    quint8 rootMask() const;

    // Every value written into the root's bank 3 location 3, in order.
    QList<quint8> maskWrites() const;

private:
    friend class SimDaliChannelGear;
    void noteMaskWrite(quint8 value);

    SimDaliChannelGear *m_root = nullptr;
    mutable QMutex m_logLock;
    QList<quint8> m_maskWrites;
};
