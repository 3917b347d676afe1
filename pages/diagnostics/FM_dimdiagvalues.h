#pragma once
// Values of the dimming-interface and diagnostics pages, shared by the DALI and RDM controllers:
// how the raw answer bytes become numbers and texts, the fade-parameter codes of the DALI
// configuration page, and how the protection flags of several channels are combined.
//
// Every decoder takes the bytes it needs from a given offset and reports whether they are all
// there; an answer that is too short is a failed step for the caller.

#include <QByteArray>
#include <QString>
#include <QVector>

#include <optional>

namespace DimDiag {

// --- raw values ---
// Unsigned, most significant byte first, `count` bytes (1 to 4) from `offset`.
std::optional<quint32> bigEndian(const QByteArray &bytes, int offset, int count);
std::optional<quint32> bigEndian(const QVector<int> &bytes, int offset, int count);
// The one byte at `offset` (RDM answers: offset 1 is the first data byte).
std::optional<quint8> byteAt(const QByteArray &bytes, int offset);

// --- texts ---
// Whole tenths: "230.0", "54.3", "0.5".
QString tenthsText(quint32 raw);
// raw / divisor rounded to three decimals on the double's exact value (an exact half goes to the
// even neighbour), written with one to three decimals, trailing zeros dropped: "0.25", "12.0".
QString thousandthsText(quint32 raw, double divisor);
// A whole number, no decimal point: "230".
QString wholeText(quint32 raw);

// Scales of the value map.
constexpr double ScaleMilli = 1000.0;     // currents, powers in thousandths
constexpr double ScaleDALIMains = 10000.0; // DALI mains current in 0.0001 A
constexpr double ScaleHours = 3600.0;     // operating times in seconds, shown in hours

// --- fade-parameter codes (DALI configuration page) ---
// The DTR0 byte of each parameter from the combo-box indexes; nothing when a box shows no item
// (index -1, after a read of a value beyond its list) and the code would not fit a frame.
std::optional<int> fadeTimeCode(int fadeTimeIndex);
std::optional<int> extendedFadeCode(int baseIndex, int multiplierIndex);
std::optional<int> fadeRateCode(int rateIndex);
std::optional<int> dimCurveCode(int curveIndex);

// --- protection flags ---
// The seven flags in lamp order: OVP, SCP, AC OVP, AC UVP, DOTP, LOTP, OPP.
constexpr int ProtectionFlagCount = 7;
// Bit of each flag in the RDM output-status byte (bit 7 means nothing).
constexpr quint8 RdmStatusMask[ProtectionFlagCount] = {1, 2, 4, 8, 16, 32, 64};

// Combination of the channels' values by the checked radio: selected 0 is "All" (bitwise OR of
// the channels), 1..N one channel alone. A channel the model does not have (a radio left checked
// by an earlier model) falls back to "All".
quint8 combineChannels(const QVector<quint8> &values, int selected);

} // namespace DimDiag
