// Source encoding: UTF-8.
#include "DRV_daliprofile.h"

#include "DRV_info.h"
#include "DRV_uistyle.h"

namespace {
using Access = DALIFamilyProfile::StartupAccess;
} // namespace

// With firmwareTypeByVariant unset, the whole list comes back and the variant is ignored.
// Otherwise an exact, case-sensitive match with the first entry returns that entry, and any other
// name, an empty one included, returns the second. For the 1786 profile "KAMRO-A43LCA" gives
// itself, while "SIVEN-B50TA" gives "SIVEN-B50TB".
QStringList DALIFamilyProfile::firmwareTypesFor(const QString &variant) const
{
    if (!firmwareTypeByVariant)
        return firmwareTypes;
    if (variant == firmwareTypes.value(0))
        return {firmwareTypes.value(0)};
    return {firmwareTypes.value(1)};
}

namespace DALIProfiles {

const DALIFamilyProfile &p1741()
{
    // The values are positional, so their order must follow the header: the inner braces fill
    // FamilyProfile, the rest DALIFamilyProfile. otpPoint is left out and starts at its default
    // 110 and 120. The static is built on the first call and keeps one address, so changes to that
    // mutable pair last for the whole run.
    static const DALIFamilyProfile p{
        {"1741", "MainWindow1741DALI", 3, &BasicInfo1741H, &DriverPic1741, {1250, 1250, 1250},
         "700W per channel, 2100W for all channels", "单通道输出700W，全部通道输出2100W"},
        3, {"All", "CH01", "CH02", "CH03"}, true, true, false, true,
        Access::None, 0, 0, 0, -1, QString(), QString(), {}, {}, 0,
        {"KAMRO-A40LDA", "KAMRO-A40LDB"}, false};
    return p;
}

const DALIFamilyProfile &p1767()
{
    // With one channel the CLO list has no "All" item, addressMode is off, and -1 selects no
    // channel drawing.
    static const DALIFamilyProfile p{
        {"1767", "MainWindow1767DALI", 1, &BasicInfo1767H, &DriverPic1767, {1200},
         "600W", "600W"},
        -1, {"CH01"}, true, false, false, false,
        Access::None, 0, 0, 0, -1, QString(), QString(), {}, {}, 0,
        {"KAMRO-A42LDA", "KAMRO-A42LDB", "KAMRO-A42LDD"}, false};
    return p;
}

const DALIFamilyProfile &p1786()
{
    static const DALIFamilyProfile p{
        {"1786", "MainWindow1786DALI", 3, &BasicInfo1786H, &DriverPic1786, {1200, 1200, 1200},
         "600W per channel, 1800W for all channels", "单通道输出600W，全部通道输出1800W"},
        3, {"All", "CH01", "CH02", "CH03"}, false, true, true, false,
        Access::ProbeRead, 0, 2, 1, 1, QStringLiteral("SIVEN-B50Tx"), QString(), {2, 3}, {}, 3,
        {"KAMRO-A43LCA", "SIVEN-B50TB"}, true};
    return p;
}

const DALIFamilyProfile &p178D()
{
    static const DALIFamilyProfile p{
        {"178D", "MainWindow178DDALI", 2, &BasicInfo1741H, &DriverPic1741, {1250, 1250},
         "700W per channel, 1400W for all channels", "单通道输出700W，全部通道输出1400W"},
        4, {"All", "CH01", "CH02"}, true, true, false, true,
        Access::None, 0, 0, 0, -1, QString(), QString(), {}, {}, 0,
        {"KAMRO-A41LDA", "KAMRO-A41LDB"}, false};
    return p;
}

const DALIFamilyProfile &p2164()
{
    static const DALIFamilyProfile p{
        {"2164", "MainWindow2164DALI", 4, &BasicInfo2164H, &DriverPic2164, {850, 850, 850, 850},
         "300W per channel, 1200W for all channels", "单通道输出300W，全部通道输出1200W"},
        1, {"All", "CH01", "CH02", "CH03", "CH04"}, false, true, true, false,
        Access::ProbeRead, 0, 2, 1, 1, QString(), QStringLiteral("KAMRO-A46RKB"), {2, 3, 4}, {}, 4,
        {"KAMRO-A46RKA", "KAMRO-A46RKB"}, false};
    return p;
}

const DALIFamilyProfile &p2175()
{
    // lowerLevelMax is 0 here, which still counts as a feature gate: hasFeatureGate() tests for >=
    // 0.
    static const DALIFamilyProfile p{
        {"2175", "MainWindow2175DALI", 3, &BasicInfo2175H, &DriverPic2175, {1200, 1200, 1200},
         "550W per channel, 1650W for all channels", "单通道输出550W，全部通道输出1650W"},
        3, {"All", "CH01", "CH02", "CH03"}, false, true, true, false,
        Access::ProbeRead, 0, 1, 0, 0, QStringLiteral("SIVEN-B51Tx"), QString(), {2, 3}, {}, 3,
        {"KAMRO-A44LCA", "SIVEN-B51TB"}, true};
    return p;
}

const DALIFamilyProfile &p218A()
{
    // Both levels are 1 and lowerLevelMax is -1, so hasFeatureGate() is false; diagnostics row 2
    // therefore stands in diagShown, not diagGated.
    static const DALIFamilyProfile p{
        {"218A", "MainWindow218ADALI", 2, &BasicInfo218AH, &DriverPic218A, {1200, 1200},
         "600W per channel, 1200W for all channels", "单通道输出600W，全部通道输出1200W"},
        4, {"All", "CH01", "CH02"}, true, true, true, false,
        Access::ReadOnly, 1, 1, 1, -1, QString(), QString(), {}, {2}, 2,
        {"KAMRO-A45LCA", "SIVEN-B52TB"}, true};
    return p;
}

QVector<const DALIFamilyProfile *> all()
{
    // Each call builds its static if needed, so the pointers are not null and stay valid for the
    // whole run.
    return {&p1741(), &p1767(), &p1786(), &p178D(), &p2164(), &p2175(), &p218A()};
}

} // namespace DALIProfiles
