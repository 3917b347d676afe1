/*
 * Converts levels and counter times between their shown and stored forms, and tells which counters
 * a controller's items reach. Levels and the hours text share one integer rounding function; only
 * the parsing of typed hours uses floating point. counterModel picks a rule set by class name, and
 * its methods then turn an item index into counter numbers.
 */
#include "CLO_values.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>

namespace PageValues {

qint64 divRoundHalfEven(qint64 num, qint64 den)
{
    qint64 q = num / den;
    const qint64 twice = 2 * (num % den);
    // Comparing twice the remainder with den finds the half without fractions: 5 / 2 stays 2, 7 /
    // 2 becomes 4.
    if (twice > den || (twice == den && (q & 1)))
        ++q;
    return q;
}

int levelToByte(int percent)
{
    // 50 % gives 12750 / 100, an exact half above the odd 127, so 128; byteToLevel(128) returns
    // 50.
    return int(divRoundHalfEven(qint64(qBound(0, percent, 100)) * 255, 100));
}

int byteToLevel(int byte)
{
    return int(divRoundHalfEven(qint64(qBound(0, byte, 255)) * 100, 255));
}

} // namespace PageValues

namespace CLOValues {

QString secondsToHoursText(quint32 seconds)
{
    // Ten-thousandths of an hour: seconds x 10000 / 3600 = seconds x 25 / 9 (never an exact half).
    const qint64 units = PageValues::divRoundHalfEven(qint64(seconds) * 25, 9);
    // The padding to four digits keeps the place value: 3 units must read 0.0003, not 0.3.
    QString fraction = QStringLiteral("%1").arg(units % 10000, 4, 10, QLatin1Char('0'));
    // The last digit stays even when it is 0, so 5400 s gives 1.5 and 3600 s gives 1.0.
    while (fraction.size() > 1 && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return QString::number(units / 10000) + QLatin1Char('.') + fraction;
}

bool hoursTextToSeconds(const QString &text, quint32 *seconds)
{
    static const QRegularExpression form(QStringLiteral("^(\\d+(\\.\\d*)?|\\.\\d+)$"));
    const QString t = text.trimmed();
    if (!form.match(t).hasMatch())
        return false;
    bool ok = false;
    const double hours = t.toDouble(&ok);
    if (!ok || !std::isfinite(hours) || hours < 0)
        return false;
    const double s = std::trunc(hours * 3600.0);
    // Checked before the cast, as converting a double beyond the quint32 range is undefined.
    if (s > double(MaxCounterSeconds))
        return false;
    // A null pointer only validates the text; on failure the target keeps its value.
    if (seconds)
        *seconds = quint32(s);
    return true;
}

QVector<int> counterBytes(quint32 seconds)
{
    return {int(seconds >> 24), int((seconds >> 16) & 0xFF), int((seconds >> 8) & 0xFF), int(seconds & 0xFF)};
}

quint32 counterFromBytes(const QVector<int> &bytes)
{
    quint32 v = 0;
    // Missing bytes count as 0, so {1, 2} reads as 0x01020000.
    for (int i = 0; i < 4; ++i)
        v = (v << 8) | quint32(bytes.value(i) & 0xFF);
    return v;
}

int CounterModel::readCounter(int item) const
{
    if (singleWritesAll)
        return item == 0 ? 1 : 0;
    if (hasAll && item == 0)
        return 1;
    // "All" shifts the channels by one: with {1, 3}, item 2 is index 1, counter 3. An index
    // outside the list gives 0.
    const int ch = hasAll ? item - 1 : item;
    return channelCounters.value(ch, 0);
}

QVector<int> CounterModel::writeCounters(int item) const
{
    // This list is fixed and does not follow channelCounters.
    if ((singleWritesAll && item == 0) || (hasAll && item == 0))
        return {1, 2, 3};
    const int counter = readCounter(item);
    return counter ? QVector<int>{counter} : QVector<int>{};
}

CounterModel counterModel(const QString &className)
{
    auto make = [](QVector<int> channels, bool clear = false, bool list = false) {
        CounterModel m;
        m.known = true;
        m.hasAll = true;
        m.channelCounters = channels;
        m.clearOnly = clear;
        m.listOnFlagWrite = list;
        return m;
    };
    static const QHash<QString, CounterModel> table = [&make] {
        QHash<QString, CounterModel> t;
        CounterModel single;
        single.known = true;
        single.singleWritesAll = true;
        single.channelCounters = {1};
        t.insert(QStringLiteral("MainWindow1741DALI"), make({1, 2, 3}));
        t.insert(QStringLiteral("MainWindow1767DALI"), single);
        t.insert(QStringLiteral("MainWindow1786DALI"), make({1, 2, 3}));
        t.insert(QStringLiteral("MainWindow178DDALI"), make({1, 3}));
        t.insert(QStringLiteral("MainWindow2164DALI"), make({1, 2, 3, 4}));
        t.insert(QStringLiteral("MainWindow2175DALI"), make({1, 2, 3}, false, true));
        t.insert(QStringLiteral("MainWindow218ADALI"), make({1, 2}));
        t.insert(QStringLiteral("MainWindow00A6RDM"), make({1, 2, 3}, true));
        t.insert(QStringLiteral("MainWindow00AARDM"), make({1}));
        t.insert(QStringLiteral("MainWindow1786RDM"), make({1, 2, 3}));
        t.insert(QStringLiteral("MainWindow178DRDM"), make({1, 3}, true));
        t.insert(QStringLiteral("MainWindow2164RDM"), make({1, 2, 3, 4}));
        t.insert(QStringLiteral("MainWindow2175RDM"), make({1, 2, 3}));
        t.insert(QStringLiteral("MainWindow218ARDM"), make({1, 2}));
        return t;
    }();
    // An unlisted class gets a default model: known is false and no item reaches a counter.
    return table.value(className);
}

} // namespace CLOValues
