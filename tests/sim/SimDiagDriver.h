#pragma once
// A KAMRO/SIVEN DALI driver with the banks of the diagnostics page:
//   bank 7, 19..22           mains current (0.0001 A)
//   bank 202 / 203, 12..15   active / apparent power (0.001 W)
//   bank 205                 4..7 device seconds, 11..12 mains voltage (0.1 V), 17 AC UVP,
//                            19 AC OVP, 21 OPP (per channel), 23 DOTP
//   bank 206                 14..17 lamp seconds, 18..19 output voltage, 20..21 output current,
//                            24 SCP, 26 OVP (per channel), 28 LOTP
// Per-channel locations answer for the channel that DTR2 selects (250 + n - 1 for channel n);
// without a selection they answer for channel 1. Every read of banks 7 and 202 to 206 is logged
// with the DTR2 it was answered under.

#include "SimDaliDriver.h"

#include <QMutex>
#include <QVector>

class SimDiagDriver : public SimDaliDriver {
public:
    SimDiagDriver(quint64 gtin, quint16 productIndex, quint8 addressMode = 0, quint32 seed = 1);

    // Big-endian multi-byte values of the whole driver.
    void setValue(int bank, int location, int bytes, quint32 value);
    // A per-channel location (206: 18..21, 24, 26; 205: 21) of channel 1..4.
    void setChannelValue(int channel, int bank, int location, int bytes, quint32 value);

    struct Read {
        int bank, location, dtr2;
    };
    QVector<Read> reads() const;
    void clearReads();

    static bool perChannel(int bank, int location);

    // Reads of silentCount locations from this one (bank * 256 + location) go unanswered. A
    // READ that goes unanswered still moves DTR0 on; the DALI access loads DTR0 with the location
    // again before it reads it once more, so one silent location fails its READ and the resend.
    std::atomic<int> silentLocation{-1};
    std::atomic<int> silentCount{1};

protected:
    std::optional<quint8> readMemory(int bank, int location) override;

private:
    mutable QMutex m_lock;
    QVector<Read> m_reads;
    QMap<int, quint8> m_channel[4]; // bank * 256 + location -> byte
};
