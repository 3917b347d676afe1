#pragma once
// Values of the smart timer dimming page as the drivers store them. Step times are whole 6-minute
// steps from the mode's base: 00:00 in the duration modes, 12:00 of the first day in the
// midnight-centric mode (list index 2), whose day runs from noon to noon.

#include <QTime>

namespace STDValues {

constexpr int MidnightIndex = 2; // "Midnight centric timer"

// Step count 0..240 of a step time (nearest, an exact half going to the even neighbour).
int timeToCount(const QTime &time, bool midnight);
// The time of day a step count stands for (counts past one day wrap).
QTime countToTime(int count, bool midnight);

// Midnight shift in minutes as one signed byte, and back.
int shiftToByte(int minutes);
int byteToShift(int byte);

// Fade time: whole seconds 0..10 stored as seconds or as tenths of a second.
int fadeToByte(int seconds, bool tenths);
int byteToFade(int byte, bool tenths);

// DALI bank 6 mode byte of a list index (3, 1, 2, 5), and the index of a stored byte (-1: none).
int daliModeByte(int index);
int daliModeIndex(int byte);

// The fifth step of the duration modes: the rest of the day after the first four (00:00 when
// they fill the day or more).
QTime fifthStepTime(const QTime &t1, const QTime &t2, const QTime &t3, const QTime &t4);

} // namespace STDValues
