// Source encoding: UTF-8.
#include "DRV_rdmprofile.h"

#include "DRV_info.h"
#include "DRV_uistyle.h"

namespace {
using Modes = RDMFamilyProfile::SetupModes;
using Gate = RDMFamilyProfile::Gate;
} // namespace

QStringList RDMFamilyProfile::firmwareTypesFor(const QString &variant) const
{
    if (variant == firmwareTypes.value(0))
        return firmwareTypes;
    if (firmwareTypeOther.isEmpty())
        return {};
    return {firmwareTypeOther};
}

QStringList RDMFamilyProfile::normalFirmwareTypes(const QString &variant) const
{
    if (normalTypesFromList)
        return firmwareTypesFor(variant);
    return {variant};
}

quint16 RDMFamilyProfile::broadcastLevel(int index, quint16 current) const
{
    if (levelIndex0 < 0)
        return current;
    return quint16(index == 0 ? levelIndex0 : levelIndexOther);
}

namespace RDMProfiles {

const RDMFamilyProfile &p00A6()
{
    static const RDMFamilyProfile p{
        {"00A6", "MainWindow00A6RDM", 3, &BasicInfo00A6H, &DriverPic00A6, {1250, 1250, 1250},
         "700W per channel, 2100W for all channels", "单通道输出700W，全部通道输出2100W"},
        true, true, Modes::Two, 3, false, true, true, false, false, false, true,
        0, Gate::NTCChoice, 2, QString(), QString(), -1, QString(), 2, 4,
        {"P1ButtonReadAllData", "P1ButtonReadQuickConfig", "P11ButtonRDMFeatureRead",
         "P11ButtonReadProtecionStatus", "P5ButtonReadStandby"},
        {"KAMRO-A40LRA", "KAMRO-A40LRB"}, QString(), false, false, false};
    return p;
}

const RDMFamilyProfile &p00AA()
{
    static const RDMFamilyProfile p{
        {"00AA", "MainWindow00AARDM", 1, &BasicInfo1767H, &DriverPic1767, {1200},
         "600W", "600W"},
        false, false, Modes::None, -1, false, true, false, false, false, false, false,
        1, Gate::None, -1, QString(), QString(), 2, QString(), -1, -1,
        {"P10ButtonRDMModeRead", "P5ButtonReadStandby"},
        {"KAMRO-A42LRA", "KAMRO-A42LRB", "KAMRO-A42LRD"}, QString(), true, false};
    return p;
}

const RDMFamilyProfile &p1786()
{
    static const RDMFamilyProfile p{
        {"1786", "MainWindow1786RDM", 3, &BasicInfo1786H, &DriverPic1786, {1200, 1200, 1200},
         "600W per channel, 1800W for all channels", "单通道输出600W，全部通道输出1800W"},
        true, true, Modes::ByLevel, 3, true, false, false, true, false, true, false,
        0, Gate::AddrMode, 1, QStringLiteral("SIVEN-B50Tx"), QString(), -1, QStringLiteral("SIVEN-B50Tx"), 0, 2,
        {}, {"KAMRO-A43LCA"}, QStringLiteral("SIVEN-B50TB"), false, false, true};
    return p;
}

const RDMFamilyProfile &p178D()
{
    static const RDMFamilyProfile p{
        {"178D", "MainWindow178DRDM", 2, &BasicInfo178DH, &DriverPic178D, {1250, 1250},
         "700W per channel, 1400W for all channels", "单通道输出700W，全部通道输出1400W"},
        true, true, Modes::Two, 4, false, true, true, false, false, false, true,
        0, Gate::StoreOnly, -1, QString(), QString(), 0, QString(), -1, -1,
        {"P11ButtonRDMFeatureRead"}, {"KAMRO-A41LRA", "KAMRO-A41LRB"}, QString(), false, false};
    return p;
}

const RDMFamilyProfile &p2164()
{
    static const RDMFamilyProfile p{
        {"2164", "MainWindow2164RDM", 4, &BasicInfo2164H, &DriverPic2164, {850, 850, 850, 850},
         "300W per channel, 1200W for all channels", "单通道输出300W，全部通道输出1200W"},
        true, false, Modes::ByLevel, 1, true, true, false, true, false, true, false,
        0, Gate::AddrMode, 1, QString(), QStringLiteral("KAMRO-A46RKB"), -1, QString(), 0, 2,
        {}, {"KAMRO-A46RKA", "KAMRO-A46RKB"}, QStringLiteral("SIVEN-B53TB"), false, false};
    return p;
}

const RDMFamilyProfile &p2175()
{
    static const RDMFamilyProfile p{
        {"2175", "MainWindow2175RDM", 3, &BasicInfo2175H, &DriverPic2175, {1200, 1200, 1200},
         "550W per channel, 1650W for all channels", "单通道输出550W，全部通道输出1650W"},
        true, false, Modes::ByLevel, 3, true, false, false, true, false, true, false,
        0, Gate::AddrMode, 0, QStringLiteral("SIVEN-B51Tx"), QString(), -1, QStringLiteral("SIVEN-B51Tx"), 0, 2,
        {}, {"KAMRO-A44LCA"}, QStringLiteral("SIVEN-B51TB"), false, false};
    return p;
}

const RDMFamilyProfile &p218A()
{
    static const RDMFamilyProfile p{
        {"218A", "MainWindow218ARDM", 2, &BasicInfo218AH, &DriverPic218A, {1200, 1200},
         "600W per channel, 1200W for all channels", "单通道输出600W，全部通道输出1200W"},
        true, true, Modes::Six, 4, true, false, false, true, true, true, false,
        1, Gate::None, -1, QString(), QString(), 2, QString(), -1, -1,
        {}, {"KAMRO-A45LCA"}, QStringLiteral("SIVEN-B52TB"), false, true};
    return p;
}

QVector<const RDMFamilyProfile *> all()
{
    return {&p00A6(), &p00AA(), &p1786(), &p178D(), &p2164(), &p2175(), &p218A()};
}

} // namespace RDMProfiles
