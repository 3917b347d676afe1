/*
 * Turns two-byte forward frames into state changes and replies for one gear or a network of gears.
 * A frame enters forward(), which first settles the send-twice pairing, then the write-enable
 * state, and only then dispatches to direct level control, special() or command(). Operands travel
 * through the shared registers dtr0, dtr1 and dtr2, so a frame's effect depends on the frames
 * before it. Memory frames go through the virtual readMemory, memoryWritable and memoryWritten
 * hooks, which derived gears override. The network passes each frame to its gears in turn and
 * merges what they answer.
 */
#include "SimDali.h"

#include <algorithm>

namespace {

bool isSpecial(quint8 b0)
{
    return b0 >= 0xA1 && b0 <= 0xCB && (b0 & 1);
}

} // namespace

SimDaliGear::SimDaliGear(quint32 seed) : rng(seed)
{
    addBank(0, 0x1A);
}

void SimDaliGear::addBank(int bank, int lastLocation, const QByteArray &contentFrom3)
{
    // The lower bound guarantees that the lock byte at location 2 exists; the upper one keeps
    // location 0xFF out of the bank.
    lastLocation = std::clamp(lastLocation, 2, 0xFE);
    QByteArray b(lastLocation + 1, char(0));
    b[0] = char(lastLocation);
    if (bank != 0)
        b[2] = char(0xFF); // locked
    // Content that does not fit is dropped: with lastLocation 4 only two bytes are taken, for
    // locations 3 and 4.
    for (int i = 0; i < contentFrom3.size() && 3 + i <= lastLocation; ++i)
        b[3 + i] = contentFrom3.at(i);
    banks.insert(bank, b);
}

void SimDaliGear::setMemory(int bank, int location, quint8 value)
{
    if (!banks.contains(bank))
        addBank(bank, std::max(location, 2));
    QByteArray &b = banks[bank];
    if (location >= b.size()) {
        const int old = b.size();
        b.resize(location + 1);
        for (int i = old; i < b.size(); ++i)
            b[i] = 0;
        // Location 0 must keep naming the last location after the bank has grown.
        b[0] = char(location);
    }
    b[location] = char(value);
}

std::optional<quint8> SimDaliGear::memory(int bank, int location) const
{
    const auto it = banks.constFind(bank);
    if (it == banks.constEnd() || location < 0 || location >= it->size())
        return std::nullopt;
    return quint8(it->at(location));
}

// Pairs are required for commands 0x20..0x81 and 0xE0..0xE5, so 0xE3 needs two copies while the
// query 0xEE acts at once. Even address bytes carry a level, not a command, and therefore never
// pair.
bool SimDaliGear::needsTwice(quint8 b0, quint8 b1)
{
    if (b0 == 0xA5 || b0 == 0xA7) // INITIALISE, RANDOMISE
        return true;
    if (!(b0 & 1) || isSpecial(b0) || (b0 >= 0xA0 && b0 < 0xFD))
        return false;
    return (b1 >= 0x20 && b1 <= 0x81) || (b1 >= 0xE0 && b1 <= 0xE5);
}

bool SimDaliGear::addressed(quint8 b0) const
{
    // Setting the low bit lets level frames (even) and command frames (odd) share one decoding.
    // For example, 0x0A and 0x0B both mean short address 5, and 0x85 gives (0x85 >> 1) & 0x0F =
    // group 2.
    const quint8 a = b0 | 1;
    if (a == 0xFF)
        return true;
    if (a == 0xFD)
        return shortAddress == NoShortAddress;
    if (a <= 0x7F)
        return shortAddress == (a >> 1);
    if (a <= 0x9F)
        return groups & (1u << ((a >> 1) & 0x0F));
    return false;
}

DaliReply SimDaliGear::forward(quint8 b0, quint8 b1, int /*mode*/)
{
    // An absent gear returns before any state is touched, so even an armed first copy stays as it
    // was.
    if (!present)
        return DaliReply::none();

    bool repeated = false;
    if (requireTwice && needsTwice(b0, b1)) {
        const auto frame = std::make_pair(b0, b1);
        // The second copy must follow directly: a different paired command replaces the armed one,
        // and any other frame disarms it. A match also disarms, so a third copy counts as a new
        // first one.
        if (m_armed && *m_armed == frame) {
            repeated = true;
            m_armed.reset();
        } else {
            m_armed = frame; // wait for the second copy; ENABLE DEVICE TYPE stays armed too
            return DaliReply::none();
        }
    } else {
        m_armed.reset();
    }

    // Write-enable survives only the memory-access frames and the registers that steer them.
    if (!(b0 == 0xC7 || b0 == 0xA3 || b0 == 0xC3 || b0 == 0xC5 || ((b0 & 1) && !isSpecial(b0) && b1 == 0x81)))
        writeEnabled = false;

    DaliReply r;
    if (!(b0 & 1)) {
        // Direct arc power control.
        if (b0 < 0xA0 || b0 >= 0xFC) {
            // Level 0xFF leaves the current level unchanged.
            if (addressed(b0) && b1 != 0xFF)
                actualLevel = b1;
        }
    } else if (isSpecial(b0)) {
        r = special(b0, b1, repeated);
    } else if (b0 < 0xA0 || b0 >= 0xFD) {
        if (addressed(b0))
            r = command(b1, repeated);
    }
    // Cleared after the dispatch so that command() can still see the type. In C1 06, FF E3, FF E3
    // the first E3 returns early above, and the second still finds type 6.
    if (b0 != 0xC1)
        m_enabledDeviceType = -1;
    return r;
}

DaliReply SimDaliGear::command(quint8 b1, bool /*repeated*/)
{
    // Extended commands act only if the frame before them enabled type 6 and this gear is of that
    // type.
    if (b1 >= 0xE0) {
        if (m_enabledDeviceType != 6 || deviceType != 6)
            return DaliReply::none();
        switch (b1) {
        case 0xE3: // SELECT DIMMING CURVE
            if (dtr0 <= 1)
                dimmingCurve = dtr0;
            return DaliReply::none();
        case 0xEE: // QUERY DIMMING CURVE
            return DaliReply::byte(dimmingCurve);
        default:
            return DaliReply::none();
        }
    }
    // The low nibble is the group number: 0x42 sets bit 2 of the mask, and 0x52 clears it again.
    if (b1 >= 0x40 && b1 <= 0x4F) {
        groups |= quint16(1u << (b1 & 0x0F));
        return DaliReply::none();
    }
    if (b1 >= 0x50 && b1 <= 0x5F) {
        groups &= quint16(~(1u << (b1 & 0x0F)));
        return DaliReply::none();
    }
    switch (b1) {
    case 0x00: actualLevel = 0; break;
    case 0x05: actualLevel = maxLevel; break;
    case 0x06: actualLevel = minLevel; break;
    // The short address and the memory banks survive a reset.
    case 0x20: // RESET
        actualLevel = maxLevel = powerOnLevel = systemFailureLevel = 254;
        minLevel = 1;
        fadeTime = 0;
        fadeRate = 7;
        extendedFadeTime = 0;
        groups = 0;
        break;
    case 0x21: dtr0 = actualLevel; break;
    case 0x2A: maxLevel = dtr0; break;
    case 0x2B: minLevel = dtr0; break;
    case 0x2C: systemFailureLevel = dtr0; break;
    case 0x2D: powerOnLevel = dtr0; break;
    // Fade time and fade rate are limited to one nibble each, because query 0xA5 packs them into
    // one byte: time 2 and rate 7 answer 0x27.
    case 0x2E: fadeTime = std::min<quint8>(dtr0, 15); break;
    case 0x2F: fadeRate = std::clamp<quint8>(dtr0, 1, 15); break;
    case 0x30: extendedFadeTime = dtr0 <= 0x4F ? dtr0 : 0; break;
    case 0x80: // SET SHORT ADDRESS (DTR0)
        // A valid value has the form 0AAAAAA1: 0x0B sets address 5, 0xFF removes the address, and
        // anything else, such as 0x0A, is ignored.
        if (dtr0 == Mask)
            shortAddress = NoShortAddress;
        else if ((dtr0 & 0x81) == 0x01)
            shortAddress = dtr0 >> 1;
        break;
    case 0x81: writeEnabled = true; break;
    case 0x90: { // QUERY STATUS
        quint8 s = 0;
        if (actualLevel > 0)
            s |= 0x04;
        if (shortAddress == NoShortAddress)
            s |= 0x40;
        return DaliReply::byte(s);
    }
    case 0x91: return DaliReply::byte(0xFF);
    case 0x98: return DaliReply::byte(dtr0);
    case 0x99: return DaliReply::byte(deviceType);
    case 0x9C: return DaliReply::byte(dtr1);
    case 0x9D: return DaliReply::byte(dtr2);
    case 0xA0: return DaliReply::byte(actualLevel);
    case 0xA1: return DaliReply::byte(maxLevel);
    case 0xA2: return DaliReply::byte(minLevel);
    case 0xA3: return DaliReply::byte(powerOnLevel);
    case 0xA4: return DaliReply::byte(systemFailureLevel);
    case 0xA5: return DaliReply::byte(quint8((fadeTime << 4) | (fadeRate & 0x0F)));
    case 0xA8: return DaliReply::byte(extendedFadeTime);
    case 0xC0: return DaliReply::byte(quint8(groups & 0xFF));
    case 0xC1: return DaliReply::byte(quint8(groups >> 8));
    case 0xC2: return DaliReply::byte(quint8(randomAddress >> 16));
    case 0xC3: return DaliReply::byte(quint8(randomAddress >> 8));
    case 0xC4: return DaliReply::byte(quint8(randomAddress));
    // DTR0 advances after the read, so repeated frames walk through a bank; it stops at 0xFF. It
    // advances even when the location gives no answer, but not when the whole bank is missing.
    case 0xC5: { // READ MEMORY LOCATION (DTR1, DTR0)
        if (!banks.contains(dtr1))
            return DaliReply::none();
        const auto v = readMemory(dtr1, dtr0);
        if (dtr0 < 0xFF)
            ++dtr0;
        return v ? DaliReply::byte(*v) : DaliReply::none();
    }
    default: break;
    }
    return DaliReply::none();
}

// Special frames are not filtered by addressed(); the initialised flag and the search address
// decide which gears react.
DaliReply SimDaliGear::special(quint8 b0, quint8 b1, bool /*repeated*/)
{
    switch (b0) {
    case 0xA1: // TERMINATE
        initialised = false;
        withdrawn = false;
        break;
    case 0xA3: dtr0 = b1; break;
    case 0xA5: // INITIALISE
        // 0x00 takes in every gear, 0xFF those without a short address, and 0AAAAAA1 just the gear
        // with that address.
        if (b1 == 0x00 || (b1 == 0xFF && shortAddress == NoShortAddress)
            || ((b1 & 0x81) == 0x01 && shortAddress == (b1 >> 1))) {
            initialised = true;
            withdrawn = false;
        }
        break;
    case 0xA7: // RANDOMISE
        if (initialised) {
            if (!plannedRandom.isEmpty())
                randomAddress = plannedRandom.takeFirst() & 0xFFFFFF;
            else
                randomAddress = quint32(rng()) & 0xFFFFFF;
        }
        break;
    case 0xA9: // COMPARE
        // Any random address at or below the search address answers the same 0xFF, so several
        // matches on a network still read as a plain yes and the address can be found by
        // bisection.
        if (initialised && !withdrawn && randomAddress <= searchAddress)
            return DaliReply::byte(0xFF);
        break;
    case 0xAB: // WITHDRAW
        // Withdrawing silences only COMPARE. selectedBySearch() ignores the flag, so the gear can
        // still be given or asked for its short address.
        if (selectedBySearch())
            withdrawn = true;
        break;
    // Each frame replaces one byte and keeps the other two: 0x12, 0x34 and 0x56 sent to B1, B3 and
    // B5 give 0x123456.
    case 0xB1: if (initialised) searchAddress = (searchAddress & 0x00FFFF) | (quint32(b1) << 16); break;
    case 0xB3: if (initialised) searchAddress = (searchAddress & 0xFF00FF) | (quint32(b1) << 8); break;
    case 0xB5: if (initialised) searchAddress = (searchAddress & 0xFFFF00) | quint32(b1); break;
    case 0xB7: // PROGRAM SHORT ADDRESS
        if (selectedBySearch()) {
            if (b1 == Mask)
                shortAddress = NoShortAddress;
            else if ((b1 & 0x81) == 0x01)
                shortAddress = b1 >> 1;
        }
        break;
    case 0xB9: // VERIFY SHORT ADDRESS
        if (initialised && (b1 & 0x81) == 0x01 && shortAddress == (b1 >> 1))
            return DaliReply::byte(0xFF);
        break;
    case 0xBB: // QUERY SHORT ADDRESS
        if (selectedBySearch())
            return DaliReply::byte(shortAddress == NoShortAddress ? Mask : quint8((shortAddress << 1) | 1));
        break;
    case 0xC1: m_enabledDeviceType = b1; break;
    case 0xC3: dtr1 = b1; break;
    case 0xC5: dtr2 = b1; break;
    case 0xC7: { // WRITE MEMORY LOCATION (DTR1, DTR0, data)
        // Without write-enable the frame changes nothing, and DTR0 does not advance.
        if (!writeEnabled)
            break;
        const int bank = dtr1, loc = dtr0;
        // Checked before the store, because writing location 2 can itself change the lock. A
        // refused write stays unanswered but still advances DTR0.
        const bool ok = memoryWritable(bank, loc);
        if (ok) {
            banks[bank][loc] = char(b1);
            ++memoryWrites;
            memoryWritten(bank, loc, b1);
        }
        if (dtr0 < 0xFF)
            ++dtr0;
        if (ok)
            return DaliReply::byte(b1);
        break;
    }
    default: break;
    }
    return DaliReply::none();
}

std::optional<quint8> SimDaliGear::readMemory(int bank, int location)
{
    return memory(bank, location);
}

bool SimDaliGear::memoryWritable(int bank, int location) const
{
    const auto it = banks.constFind(bank);
    if (bank == 0 || it == banks.constEnd() || location < 2 || location >= it->size())
        return false;
    // The lock byte itself stays writable, otherwise a locked bank could never be opened. Writing
    // 0x55 there moves DTR0 to 3, so the next write lands on the first unlocked location.
    return location == 2 || quint8(it->at(2)) == 0x55;
}

// Runs after the byte is stored, so an override already sees the new bank content.
void SimDaliGear::memoryWritten(int, int, quint8) {}

// ---------------------------------------------------------------------------------------------

SimDaliNetwork::SimDaliNetwork(int gears, quint32 seed) : m_seed(seed)
{
    for (int i = 0; i < gears; ++i)
        addGear();
}

SimDaliGear *SimDaliNetwork::addGear(std::unique_ptr<SimDaliGear> gear)
{
    m_gears.push_back(std::move(gear));
    // The network owns the gear; the returned pointer stays valid when the vector grows, since
    // only the unique_ptr moves.
    return m_gears.back().get();
}

SimDaliGear *SimDaliNetwork::addGear()
{
    // The index enters the seed so that gears draw different random addresses, yet the same on
    // each run: with seed 1 the first two get 7920 and 112649.
    return addGear(std::make_unique<SimDaliGear>(m_seed * 7919u + quint32(m_gears.size()) * 104729u + 1u));
}

DaliReply SimDaliNetwork::forward(quint8 b0, quint8 b1, int mode)
{
    std::optional<quint8> answer;
    bool collision = false;
    // The loop goes on after a collision because the remaining gears must still act on the frame.
    // Answers 5, 7, 7 stay a collision, as the flag is never taken back.
    for (auto &g : m_gears) {
        const DaliReply r = g->forward(b0, b1, mode);
        if (r.kind == DaliReply::Collision) {
            collision = true;
        } else if (r.kind == DaliReply::Byte) {
            if (answer && *answer != r.value)
                collision = true;
            answer = r.value;
        }
    }
    if (collision)
        return DaliReply::collision();
    return answer ? DaliReply::byte(*answer) : DaliReply::none();
}
