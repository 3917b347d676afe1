#pragma once
// Values of the constant lumen output page as the drivers store them, and the per-controller
// table of the page (counter items, "Clear" controllers). Shared by the DALI and RDM controllers,
// and the level conversion also by the smart timer dimming page.

#include <QString>
#include <QVector>
#include <QtGlobal>

namespace PageValues {

// Nearest integer of num / den (den > 0, num >= 0), an exact half going to the even neighbour.
qint64 divRoundHalfEven(qint64 num, qint64 den);

// Output level in percent (0..100, clamped) to its byte, 255 meaning 100 %.
int levelToByte(int percent);
// A level byte (0..255, clamped) to the nearest whole percentage.
int byteToLevel(int byte);

} // namespace PageValues

namespace CLOValues {

constexpr quint32 MaxCounterSeconds = 0xFFFFFFFFu;

// A counter of seconds shown in hours: rounded to four decimals, shortest form, at least one
// digit after the point ("0.0", "0.0003", "3429.355").
QString secondsToHoursText(quint32 seconds);
// The hours text of the counter field to seconds (hours x 3600, truncated). Accepts a
// non-negative decimal number whose seconds fit 32 bits; anything else gives false.
bool hoursTextToSeconds(const QString &text, quint32 *seconds);

// The four bytes of a counter, most significant first, and back.
QVector<int> counterBytes(quint32 seconds);
quint32 counterFromBytes(const QVector<int> &bytes);

// What the counter controls of one page controller reach. Counters are numbered 1..4.
struct CounterModel {
    bool known = false;
    bool hasAll = false;          // first item "All": reads counter 1, writes counters 1..3
    QVector<int> channelCounters; // counter of each channel item CH01.. in item order
    bool singleWritesAll = false; // the only item reads counter 1 and writes counters 1..3
    bool clearOnly = false;       // the Write button clears (writes 0); the field stays disabled
    bool listOnFlagWrite = false; // a flag write gives the function list back

    int readCounter(int item) const;            // 0 when the item is unknown
    QVector<int> writeCounters(int item) const; // empty when the item is unknown
};

// The table entry of a controller class ("MainWindow2164DALI", "MainWindow178DRDM").
CounterModel counterModel(const QString &className);

} // namespace CLOValues
