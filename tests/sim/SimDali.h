#pragma once
// DALI control gear behind the simulated tool (IEC 62386-102, with the device-type-6 dimming curve).
//
// SimDaliBus is what the tool talks to: one forward frame in, none / one byte / a collision out.
// SimDaliGear is one control gear; SimDaliNetwork is a bus of several. Every state field is public
// so that tests can set it up and look at it; the virtual hooks let other simulators extend a gear
// (multi-channel drivers, maker-specific banks) without copying it.
//
// Thread use: the tool simulator calls forward() on its own thread. Tests set a gear up before the
// tool starts answering and look at it after the chain under test has completed.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <random>
#include <vector>

struct DaliReply {
    enum Kind { None, Byte, Collision };
    Kind kind = None;
    quint8 value = 0;

    static DaliReply none() { return DaliReply{}; }
    static DaliReply byte(quint8 v) { return DaliReply{Byte, v}; }
    static DaliReply collision() { return DaliReply{Collision, 0}; }
    bool operator==(const DaliReply &o) const { return kind == o.kind && (kind != Byte || value == o.value); }
};

class SimDaliBus {
public:
    virtual ~SimDaliBus() = default;
    // One forward frame (address or command byte, data byte) as the tool puts it on the bus; mode is
    // the tool frame's mode byte (1 send, 2 first copy of a pair, 3 expect an answer).
    virtual DaliReply forward(quint8 b0, quint8 b1, int mode) = 0;
};

class SimDaliGear : public SimDaliBus {
public:
    static constexpr quint8 Mask = 0xFF;     // "no value" in DALI (no short address, ...)
    static constexpr int NoShortAddress = -1;

    explicit SimDaliGear(quint32 seed = 1);

    DaliReply forward(quint8 b0, quint8 b1, int mode) override;

    // --- memory banks ---
    // Creates (or replaces) a bank holding locations 0..lastLocation: location 0 is the last
    // accessible location, location 1 a checksum placeholder, location 2 the lock byte (banks other
    // than 0, 0xFF = locked), the rest 0 unless given.
    void addBank(int bank, int lastLocation, const QByteArray &contentFrom3 = QByteArray());
    void setMemory(int bank, int location, quint8 value); // bypasses every rule (test set-up)
    std::optional<quint8> memory(int bank, int location) const;
    QMap<int, QByteArray> banks;

    // --- state (IEC 62386-102 names) ---
    quint8 dtr0 = 0, dtr1 = 0, dtr2 = 0;
    int shortAddress = NoShortAddress; // 0..63
    quint16 groups = 0;
    quint32 randomAddress = 0xFFFFFF;
    quint32 searchAddress = 0xFFFFFF;
    bool initialised = false; // initialisation state (INITIALISE .. TERMINATE)
    bool withdrawn = false;
    bool writeEnabled = false; // after ENABLE WRITE MEMORY, sent twice
    bool present = true;       // false: the gear ignores every frame (unpowered, disabled channel)
    bool requireTwice = true;  // configuration commands take effect only on their second copy
    quint8 actualLevel = 254, maxLevel = 254, minLevel = 1;
    quint8 powerOnLevel = 254, systemFailureLevel = 254;
    quint8 fadeTime = 0, fadeRate = 7, extendedFadeTime = 0;
    quint8 dimmingCurve = 0; // device type 6: 0 standard (logarithmic), 1 linear
    quint8 deviceType = 6;
    QList<quint32> plannedRandom; // values RANDOMISE takes first, in order, before the generator
    std::mt19937 rng;

    // Counters for tests.
    int memoryWrites = 0;

protected:
    // Does this gear take a command with this address byte?
    virtual bool addressed(quint8 b0) const;
    // A command addressed to this gear (b0 odd, not a special command); b1 is the command number.
    virtual DaliReply command(quint8 b1, bool repeated);
    // Special commands 0xA1 .. 0xCB and the extended range.
    virtual DaliReply special(quint8 b0, quint8 b1, bool repeated);
    // Memory access; override to give locations of a bank a meaning of their own.
    virtual std::optional<quint8> readMemory(int bank, int location);
    virtual bool memoryWritable(int bank, int location) const;
    virtual void memoryWritten(int bank, int location, quint8 value);

    static bool needsTwice(quint8 b0, quint8 b1);
    bool selectedBySearch() const { return initialised && randomAddress == searchAddress; }

private:
    std::optional<std::pair<quint8, quint8>> m_armed; // first copy of a send-twice command
    int m_enabledDeviceType = -1;                      // ENABLE DEVICE TYPE for the next command
};

// A DALI bus with several gears. A frame reaches every present gear; answers: none, one byte when
// every answering gear gave the same byte, otherwise a collision.
class SimDaliNetwork : public SimDaliBus {
public:
    explicit SimDaliNetwork(int gears = 0, quint32 seed = 1);

    SimDaliGear *addGear(std::unique_ptr<SimDaliGear> gear);
    SimDaliGear *addGear(); // a plain gear, seeded from the network's seed
    SimDaliGear *gear(int i) const { return m_gears.at(size_t(i)).get(); }
    int count() const { return int(m_gears.size()); }

    DaliReply forward(quint8 b0, quint8 b1, int mode) override;

protected:
    std::vector<std::unique_ptr<SimDaliGear>> m_gears;
    quint32 m_seed;
};
