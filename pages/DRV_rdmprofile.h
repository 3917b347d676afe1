#pragma once
// The model profile of each RDM page controller family: everything in which the seven RDM
// controllers differ. The controller base reads nothing else of its class.

#include "DRV_familyprofile.h"

#include <QStringList>

struct RDMFamilyProfile : FamilyProfile {
    // Address-mode lists the form set-up fills into both address-mode combos.
    enum class SetupModes {
        None,     // the family has no address mode (its widgets are hidden)
        Two,      // the two address modes, always
        ByLevel,  // left to the feature level (normal) or the broadcast set-up
        Six,      // the six DMX512 modes, always
    };
    // What the feature level opens once it is known.
    enum class Gate {
        None,       // nothing is read at start-up, the level stays as it is
        StoreOnly,  // the level is read and only stored
        NTCChoice,  // the NTC type choice is shown above level gateMax
        AddrMode,   // address-mode list, standby, per-channel readings and protection
    };

    bool addressMode;          // address mode, "All" current, channel page (false: one channel)
    bool allChecked;           // "All" box of the quick configuration at set-up
    SetupModes setupModes;
    int channelDrawing;        // stackedWidgetChannel index at set-up; -1 unchanged
    bool strobeStandby;        // strobe standby group and picture shown
    bool cloMin50;             // CLO percent boxes start at 50
    bool cloClear;             // CLO current-time write button reads "Clear", time field off
    bool outputReadings;       // per-channel output rows and protection group
    bool rdmCh2Disabled;       // RDM page: channel-2 address and startup level disabled at set-up
    bool standby;              // standby delay operations
    bool tipTranslated;        // "Tip" box titled "提示" in Chinese
    quint16 initialFirmwareVersion;
    Gate gate;
    int gateMax;               // the lower behaviour up to this level
    QString exemptFamily;      // model-list family that never gets the lower behaviour
    QString exemptVariant;     // variant that never gets the lower behaviour
    int broadcastFixedIndex;   // -1: the version dialog asks
    QString broadcastFixedFamily; // family for which the fixed index 2 replaces the dialog
    int levelIndex0;           // broadcast: level for index 0; -1 the level stays
    int levelIndexOther;       // ... and for any other index
    QStringList broadcastReadsKept; // Read buttons that broadcast leaves enabled
    QStringList firmwareTypes;      // the family's firmware types for its first variant
    QString firmwareTypeOther;      // ... and the one type for any other variant (empty: none)
    bool normalTypesFromList;       // normal mode offers the list, not only the variant
    bool broadcastShowsMetering;    // broadcast shows the channel 1 and 2 metering rows
    bool viewLampsOn = false;       // the single-address view also sets the three lamps again

    // Firmware types of update-only and broadcast mode for a variant.
    QStringList firmwareTypesFor(const QString &variant) const;
    // Firmware types of normal mode.
    QStringList normalFirmwareTypes(const QString &variant) const;
    // Broadcast feature level for a version index (the level passed in when it stays).
    quint16 broadcastLevel(int index, quint16 current) const;
    bool readsLevel() const { return gate != Gate::None; }
};

namespace RDMProfiles {
// One profile per family, and every profile in this order.
const RDMFamilyProfile &p00A6(), &p00AA(), &p1786(), &p178D(), &p2164(), &p2175(), &p218A();
QVector<const RDMFamilyProfile *> all();
} // namespace RDMProfiles
