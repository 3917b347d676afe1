/*
 * Converts between the values the page shows and the numbers the drivers store. Both step-time
 * conversions share one base, so a time on a whole 6-minute step comes back unchanged. Minutes,
 * fade seconds and list indexes out of range are clamped, while an unknown mode byte gives -1.
 */
#include "STD_values.h"

#include "clo/CLO_values.h"

#include <QtGlobal>

namespace STDValues {

namespace {
constexpr int Day = 86400;
constexpr int Half = 43200;
constexpr int Step = 360;

int secondsFromBase(const QTime &time, bool midnight)
{
    const int s = time.isValid() ? time.msecsSinceStartOfDay() / 1000 : 0;
    if (!midnight)
        return s;
    // Noon is second 0 here: 18:00 gives 21600, step 60, and 06:00 gives 64800, step 180.
    return s >= Half ? s - Half : s + Half;
}
} // namespace

int timeToCount(const QTime &time, bool midnight)
{
    return int(PageValues::divRoundHalfEven(secondsFromBase(time, midnight), Step));
}

QTime countToTime(int count, bool midnight)
{
    const int base = midnight ? Half : 0;
    return QTime(0, 0).addSecs((base + qMax(0, count) * Step) % Day);
}

int shiftToByte(int minutes)
{
    // Negative minutes become two's complement in one byte: -30 is stored as 226.
    minutes = qBound(-128, minutes, 127);
    return minutes < 0 ? minutes + 256 : minutes;
}

int byteToShift(int byte)
{
    byte &= 0xFF;
    return byte >= 128 ? byte - 256 : byte;
}

int fadeToByte(int seconds, bool tenths)
{
    seconds = qBound(0, seconds, 10);
    return tenths ? seconds * 10 : seconds;
}

int byteToFade(int byte, bool tenths)
{
    byte = qBound(0, byte, 255);
    return tenths ? int(PageValues::divRoundHalfEven(byte, 10)) : byte;
}

int daliModeByte(int index)
{
    static const int bytes[] = {3, 1, 2, 5};
    return bytes[qBound(0, index, 3)];
}

int daliModeIndex(int byte)
{
    switch (byte) {
    case 3: return 0;
    case 1: return 1;
    case 2: return 2;
    case 5: return 3;
    default: return -1;
    }
}

QTime fifthStepTime(const QTime &t1, const QTime &t2, const QTime &t3, const QTime &t4)
{
    int sum = 0;
    for (const QTime &t : {t1, t2, t3, t4})
        sum += secondsFromBase(t, false);
    // With four zero times the rest is 86400 seconds, which wraps to 00:00.
    const int rest = sum >= Day ? 0 : Day - sum;
    return QTime(0, 0).addSecs(rest % Day);
}

} // namespace STDValues
