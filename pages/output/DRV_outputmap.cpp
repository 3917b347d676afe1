// Source encoding: UTF-8.
#include "DRV_outputmap.h"

#include "DRV_daliprofile.h"

#include <QByteArray>
#include <QLatin1String>

#include <algorithm>

namespace DALIOutput {

const Map &MapFor(const DALIFamilyProfile &profile)
{
    // channels, slots, current read run end, drawing, dimming-target radios, start mask
    static const Map m1741{3, {1, 2, 3}, 11, Drawing::ThreeStrips, 4, 7};
    static const Map m1767{1, {1}, 5, Drawing::None, 0, 1};
    static const Map m1786{3, {1, 2, 3}, 11, Drawing::ThreeStrips, 3, 7};
    static const Map m178D{2, {1, 3}, 11, Drawing::TwoStrips, 2, 5};
    static const Map m2164{4, {1, 2, 3, 4}, 14, Drawing::FourPages, 4, 15};
    static const Map m2175{3, {1, 2, 3}, 11, Drawing::ThreeStrips, 3, 7};
    static const Map m218A{2, {1, 2}, 9, Drawing::TwoStrips, 2, 7};
    const QLatin1String id(profile.id);
    if (id == QLatin1String("1741"))
        return m1741;
    if (id == QLatin1String("1767"))
        return m1767;
    if (id == QLatin1String("1786"))
        return m1786;
    if (id == QLatin1String("178D"))
        return m178D;
    if (id == QLatin1String("2164"))
        return m2164;
    if (id == QLatin1String("2175"))
        return m2175;
    return m218A;
}

int MaskFromChecked(const Map &map, const QVector<bool> &checked)
{
    int mask = map.maskBit(0);
    for (int c = 1; c < map.channels; ++c) {
        if (checked.value(c))
            mask |= map.maskBit(c);
    }
    return mask & 0xFF;
}

int CurrentFromRun(const Map &map, const QVector<int> &run, int channel)
{
    const int i = map.currentRunIndex(channel);
    if (i < 0 || i + 1 >= run.size())
        return -1;
    return ((run.at(i) & 0xFF) << 8) | (run.at(i + 1) & 0xFF);
}

QVector<int> CurrentBytes(int mA, int min, int max)
{
    const int v = std::clamp(mA, std::max(min, 0), std::min(max, 0xFFFF));
    return {(v >> 8) & 0xFF, v & 0xFF};
}

QVector<int> OTPBytes(int start, int end)
{
    return {0, std::clamp(start, OTPStartMin, OTPStartMax), 0, std::clamp(end, OTPEndMin, OTPEndMax)};
}

int AddrModeIndex(int byte)
{
    return byte == 1 ? 1 : 0;
}

QString TextAddrModeNotice(bool lan)
{
    return lan ? QStringLiteral("Please notice that the address mode will be changed.")
               : QString::fromUtf8("请注意，地址模式已变更。");
}

QString TextNTCNotice(bool lan)
{
    return lan ? QStringLiteral("Please notice that the NTC type will be changed.")
               : QString::fromUtf8("请注意，灯具NTC类型已变更。");
}

QString TextSelectOneItem(bool lan)
{
    return lan ? QStringLiteral("Please select at least one configuration item.")
               : QString::fromUtf8("请至少选择一项配置内容。");
}

} // namespace DALIOutput
