#pragma once
// The banks that a driver's read-all covers, for the gears of the simulator:
//   bank 0    locations 3..8 GTIN, 9/10 firmware major/minor, 11..18 identification number
//   bank 7    (maker) 19..22 mains current in 0.1 mA
//   bank 202  12..15 active power in mW;  bank 203  12..15 apparent power in mVA
//   bank 205  11..12 supply voltage in 0.1 V; flags 17 under-voltage, 19 over-voltage,
//             21 power limitation, 23 thermal derating, 25 thermal shutdown
//   bank 206  18..19 output voltage in 0.1 V, 20..21 output current in mA; flags 24 short circuit,
//             26 open circuit, 28 thermal derating, 30 thermal shutdown
// A single-address driver shows one output channel in banks 205/206 while DTR2 is 250 + channel
// index (DTR2 0: the whole driver); in multiple-address mode every channel is a device of its own.

#include "SimDaliDriver.h"

#include <QMap>
#include <QMutex>

struct SimDriverReadings {
    quint16 firmware = 0x0102;
    quint64 id = 0;
    quint16 acVoltage = 2305;
    quint32 acCurrent = 12345;
    quint32 activePower = 0;
    quint32 apparentPower = 1500;
    quint8 acUVP = 0, acOVP = 0, derating = 0, shutdown = 0, ledDerating = 0, ledShutdown = 0, powerLimit = 0;
};

struct SimChannelReadings {
    quint16 voltage = 0;
    quint16 current = 0;
    quint8 shortCircuit = 0, openCircuit = 0, powerLimit = 0;
};

// Writes the driver-wide values into the gear's banks (creating them).
void SimSetDriverReadings(SimDaliGear &gear, quint64 gtin, const SimDriverReadings &r);
// Writes one channel's values into the gear's banks 205 and 206 (creating them).
void SimSetChannelReadings(SimDaliGear &gear, const SimChannelReadings &c);

class SimReadAllDriver : public SimDaliDriver {
public:
    SimReadAllDriver(quint64 gtin, quint16 productIndex, const SimDriverReadings &r);

    // Banks 205/206 while DTR2 = 250 + index select output channel index (0..3).
    void setChannel(int index, const SimChannelReadings &c);
    // Reads of bank, locations location..last, go unanswered while DTR2 holds dtr2 (a READ that
    // goes unanswered still advances DTR0; the resend re-reads the same location after its own
    // DTR0, so one silent location fails the READ and its resend).
    void silenceAt(int dtr2, int bank, int location, int last = -1);

protected:
    std::optional<quint8> readMemory(int bank, int location) override;

private:
    mutable QMutex m_lock;
    QMap<int, QMap<int, QMap<int, quint8>>> m_channels; // DTR2 -> bank -> location -> value
    int m_silentDtr2 = -1, m_silentBank = -1, m_silentLocation = -1, m_silentLast = -1;
};
