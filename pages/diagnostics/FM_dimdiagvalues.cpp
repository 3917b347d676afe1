#include "FM_dimdiagvalues.h"

#include <cmath>

namespace DimDiag {

std::optional<quint32> bigEndian(const QByteArray &bytes, int offset, int count)
{
    if (offset < 0 || count < 1 || count > 4 || bytes.size() < offset + count)
        return std::nullopt;
    quint32 v = 0;
    for (int i = 0; i < count; ++i)
        v = (v << 8) | quint8(bytes.at(offset + i));
    return v;
}

std::optional<quint32> bigEndian(const QVector<int> &bytes, int offset, int count)
{
    if (offset < 0 || count < 1 || count > 4 || bytes.size() < offset + count)
        return std::nullopt;
    quint32 v = 0;
    for (int i = 0; i < count; ++i)
        v = (v << 8) | quint32(bytes.at(offset + i) & 0xFF);
    return v;
}

std::optional<quint8> byteAt(const QByteArray &bytes, int offset)
{
    if (offset < 0 || bytes.size() <= offset)
        return std::nullopt;
    return quint8(bytes.at(offset));
}

QString tenthsText(quint32 raw)
{
    return QString::number(raw / 10) + QLatin1Char('.') + QString::number(raw % 10);
}

QString thousandthsText(quint32 raw, double divisor)
{
    const double x = double(raw) / divisor;
    // x * 1000 split into its rounded product and the exact remainder, so that the rounding
    // decision is taken on the double's exact value, not on a rounded product.
    const double y = x * 1000.0;
    const double err = std::fma(x, 1000.0, -y);
    double n = std::floor(y);
    const double frac = y - n; // exact for the magnitudes in use (below 2^52)
    bool up;
    if (frac > 0.5)
        up = true;
    else if (frac < 0.5)
        up = false;
    else if (err != 0.0)
        up = err > 0.0;
    else
        up = std::fmod(n, 2.0) != 0.0; // exact half: to the even neighbour
    const quint64 thousandths = quint64(n) + (up ? 1 : 0);

    QString text = QString::number(thousandths / 1000) + QLatin1Char('.');
    QString decimals = QStringLiteral("%1").arg(thousandths % 1000, 3, 10, QLatin1Char('0'));
    while (decimals.size() > 1 && decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);
    return text + decimals;
}

QString wholeText(quint32 raw)
{
    return QString::number(raw);
}

std::optional<int> fadeTimeCode(int fadeTimeIndex)
{
    if (fadeTimeIndex < 0 || fadeTimeIndex > 15)
        return std::nullopt;
    return fadeTimeIndex;
}

std::optional<int> extendedFadeCode(int baseIndex, int multiplierIndex)
{
    if (baseIndex < 0 || baseIndex > 15 || multiplierIndex < 0 || multiplierIndex > 15)
        return std::nullopt;
    return 16 * multiplierIndex + baseIndex;
}

std::optional<int> fadeRateCode(int rateIndex)
{
    // A box that shows no item would give code 0, which is no fade rate (1 to 15).
    if (rateIndex < 0 || rateIndex > 14)
        return std::nullopt;
    return rateIndex + 1;
}

std::optional<int> dimCurveCode(int curveIndex)
{
    if (curveIndex < 0 || curveIndex > 255)
        return std::nullopt;
    return curveIndex;
}

quint8 combineChannels(const QVector<quint8> &values, int selected)
{
    if (selected >= 1 && selected <= values.size())
        return values.at(selected - 1);
    quint8 all = 0;
    for (quint8 v : values)
        all |= v;
    return all;
}

} // namespace DimDiag
