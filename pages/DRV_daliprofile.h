#pragma once
// The model profile of each DALI page controller family: everything in which the seven DALI
// controllers differ. The controller base reads nothing else of its class.

#include "DRV_familyprofile.h"

#include <QStringList>

struct DALIFamilyProfile : FamilyProfile {
    // How the normal-mode start-up reaches the driver.
    enum class StartupAccess {
        None,       // nothing is sent
        ProbeRead,  // blocking probe of bank 8 location 11, then the address-mode read
        ReadOnly,   // the address-mode read alone; the feature level is fixed
    };

    int channelDrawing;       // stackedWidgetChannel index at start-up; -1 none
    QStringList cloChannels;  // items of the CLO channel list
    bool resetSTDMode;        // STD mode list set to its first item
    bool addressMode;         // address mode, channel page, channel mask, "All" current
    bool standby;             // standby delay group and its handlers
    bool tipTranslated;       // "Tip" box titled "提示" in Chinese
    StartupAccess access;
    quint16 initialFirmwareVersion;
    quint16 levelAnswered;    // feature level when the probe is answered
    quint16 levelSilent;      // ... and when it is not
    int lowerLevelMax;        // lower feature level when FirmwareVersion <= this; -1 never
    QString exemptFamily;     // model-list family that always gets the higher level
    QString exemptVariant;    // variant that always gets the higher level
    QVector<int> diagGated;   // diagnostics channel rows (2..4) shown only at the higher level
    QVector<int> diagShown;   // diagnostics channel rows (2..4) always shown
    int protectionRadios;     // per-channel protection radios CH01.. shown (0: none, nor "All")
    QStringList firmwareTypes;      // firmware type list of update and broadcast mode
    bool firmwareTypeByVariant;     // list is {KAMRO variant, SIVEN variant}: one of them by name

    // The firmware types offered in update and broadcast mode for a passed variant.
    QStringList firmwareTypesFor(const QString &variant) const;
    bool hasFeatureGate() const { return lowerLevelMax >= 0; }
};

namespace DALIProfiles {
// One profile per family, and every profile in this order.
const DALIFamilyProfile &p1741(), &p1767(), &p1786(), &p178D(), &p2164(), &p2175(), &p218A();
QVector<const DALIFamilyProfile *> all();
} // namespace DALIProfiles
