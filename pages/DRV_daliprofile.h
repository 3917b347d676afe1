#pragma once
// The model profile of each DALI page controller family: everything in which the seven DALI
// controllers differ. The controller base reads nothing else of its class.

#include <QString>
#include <QStringList>
#include <QVector>

class BasicInfoTable;

struct DALIFamilyProfile {
    // How the normal-mode start-up reaches the driver.
    enum class StartupAccess {
        None,       // nothing is sent
        ProbeRead,  // blocking probe of bank 8 location 11, then the address-mode read
        ReadOnly,   // the address-mode read alone; the feature level is fixed
    };

    const char *id;           // product index in four hexadecimal digits, "2164"
    const char *className;    // "MainWindow2164DALI"
    int channels;             // 1 to 4
    const BasicInfoTable *info;
    const QString *picture;   // model picture style sheet of the Overview
    QVector<int> outputCurrent;
    const char *powerEN;      // nameplate power line
    const char *powerCN;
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
    int *otpPoint;            // the class-wide LED OTP pair [start, end]

    // The firmware types offered in update and broadcast mode for a passed variant.
    QStringList firmwareTypesFor(const QString &variant) const;
    bool hasFeatureGate() const { return lowerLevelMax >= 0; }
};

namespace DALIProfiles {
const DALIFamilyProfile &p1741();
const DALIFamilyProfile &p1767();
const DALIFamilyProfile &p1786();
const DALIFamilyProfile &p178D();
const DALIFamilyProfile &p2164();
const DALIFamilyProfile &p2175();
const DALIFamilyProfile &p218A();
// Every profile, in the order above.
QVector<const DALIFamilyProfile *> all();
} // namespace DALIProfiles
