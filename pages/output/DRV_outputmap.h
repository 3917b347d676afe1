#pragma once
// Where the output settings of a DALI driver lie and how each family lays its channels out:
// the memory-bank map of the output pages (channel mask, currents, NTC type, LED OTP points,
// addressing mode) and the per-family data the quick configuration, channel, current and OTP
// pages are built from.
//
// Map (maker banks; two-byte values high byte first):
//   bank 3, location 3          channel enable mask, bit (slot - 1) per channel, bit 0 always set
//   bank 3, locations 4+3(s-1)  output current of channel slot s (pair), mA
//   bank 6, location 63         NTC type: 0 = 33K, anything else read as 10K (written 1)
//   bank 4, locations 10..13    LED OTP start, end point (pairs, high bytes written 0), °C
//   bank 8, location 4          addressing mode: 0 single, 1 multiple addresses

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QVector>

#include <functional>
#include <utility>

struct DALIFamilyProfile;
class TransTable;

namespace DALIOutput {

constexpr int MaskBank = 3;
constexpr int MaskLocation = 3;
constexpr int CurrentBank = 3;
constexpr int CurrentFirstLocation = 4;
constexpr int NTCBank = 6;
constexpr int NTCLocation = 63;
constexpr int OTPBank = 4;
constexpr int OTPFirstLocation = 10;
constexpr int OTPLastLocation = 13;
constexpr int AddrModeBank = 8;
constexpr int AddrModeLocation = 4;

constexpr int NTC33K = 0;
constexpr int NTC10K = 1;

constexpr int OTPStartMin = 80, OTPStartMax = 110;
constexpr int OTPEndMin = 80, OTPEndMax = 120;

// The channel drawing of the Channel configuration page.
enum class Drawing {
    None,         // no channel page
    ThreeStrips,  // stackedWidgetChannel 3: lamps P2ButtonConState<n>_2, strips P2LabelLED<n>_2
    TwoStrips,    // stackedWidgetChannel 4: lamps P2ButtonConState2CH<n>, strips P2LabelLED2CH<n>
    FourPages,    // stackedWidgetChannel 1 (single) / 2 (multiple), both lamp sets switched
};

struct Map {
    int channels = 1;
    QVector<int> channelSlots; // channel slot (1..4) of CH1, CH2, ...
    int currentReadLast;  // last location of the current read run
    Drawing drawing;
    int targetRadios;     // per-channel dimming-target radios set with the address mode
    int startMask;        // ChannelsState until the first mask read

    int slot(int channel) const { return channelSlots.value(channel, channel + 1); }
    // First location of the current pair of a channel (0 = CH1).
    int currentLocation(int channel) const { return CurrentFirstLocation + 3 * (slot(channel) - 1); }
    // Place of that location in the current read run.
    int currentRunIndex(int channel) const { return currentLocation(channel) - CurrentFirstLocation; }
    int currentRunLength() const { return currentReadLast - CurrentFirstLocation + 1; }
    int maskBit(int channel) const { return 1 << (slot(channel) - 1); }
};

// The map of a family (by its product index).
const Map &MapFor(const DALIFamilyProfile &profile);

// The mask a toggle writes: channel 1 plus every channel whose box is checked now.
int MaskFromChecked(const Map &map, const QVector<bool> &checked);

// Current of a channel from a read run; -1 when the run is too short for it.
int CurrentFromRun(const Map &map, const QVector<int> &run, int channel);

// The two bytes of a current, after clamping it to the family's programmable range.
QVector<int> CurrentBytes(int mA, int min, int max);

// The four OTP bytes [0, start, 0, end], each point clamped to its range.
QVector<int> OTPBytes(int start, int end);

// The address-mode index a read byte stands for: values above 1 mean single address mode.
int AddrModeIndex(int byte);

// Texts of these pages that no text table carries.
QString TextAddrModeNotice(bool lan);
QString TextNTCNotice(bool lan);
QString TextSelectOneItem(bool lan);

// Takes one signal-slot link off for its lifetime and puts it back only if it was there.
class ScopedUnlink {
public:
    template <typename Sender, typename Signal, typename Receiver, typename Slot>
    ScopedUnlink(Sender *sender, Signal signal, Receiver *receiver, Slot slot)
    {
        if (QObject::disconnect(sender, signal, receiver, slot))
            m_relink = [=] { QObject::connect(sender, signal, receiver, slot); };
    }
    ~ScopedUnlink()
    {
        if (m_relink)
            m_relink();
    }
    ScopedUnlink(const ScopedUnlink &) = delete;
    ScopedUnlink &operator=(const ScopedUnlink &) = delete;

private:
    std::function<void()> m_relink;
};

} // namespace DALIOutput
