#pragma once
// The driver configuration file: the Overview's quick-configuration group saved to an INI file and
// loaded back, for the DALI and the RDM page controllers alike. Saving only reads the widgets and
// loading only sets them; nothing goes to the driver.
//
// Keys written (section General unless grouped): AddressMode (index of P1ComBoxAddrMode),
// CurrentProgram/Channel01.. (mA of P1SpinBoxCH<n>Current), OTPNTCType ("True" when the 10K radio
// is checked), OTPTriggerPoint, OTPEndPoint (°C). Files of an earlier layout may hold older keys
// that some controllers still read.
//
// A value is taken only when it is one text of the digits 0 to 9; it is then bounded to its
// widget's range (the model's programmable current range, the OTP point ranges) before the widget
// gets it, so every change handler sees a value within range.

#include <QString>
#include <QtGlobal>

#include <functional>

class QDialog;
struct FileDialogRun;
class QSettings;
class QWidget;
class Ui_MainWindow;

struct ConfigFileLayout {
    const char *className;      // "MainWindow218ADALI"
    bool addressMode;           // AddressMode written and read
    int channelKeys;            // CurrentProgram/Channel01 .. Channel0<n>
    int channelDefault;         // mA taken for a missing channel key
    bool triggerSetsEnd;        // a taken trigger point also puts trigger + 10 into the end point
    // Older keys.
    bool oldOPModeAddressMode;  // OPMode/AddressMode
    bool oldProgrammingChannel; // CurrentProgrammingChannel with CurrentProgrammingValue
    int oldChannelMax;          // ... highest channel choice accepted
    int oldAllChannels;         // ... channels set by choice 0 (a higher choice sets none)
    bool oldValueToCH1;         // CurrentProgrammingValue alone, into CH1
    bool oldProgramChannel;     // CurrentProgram/Channel with CurrentProgram/Current
    bool oldNTCType;            // NTCType
    bool oldProgramming;        // CurrentProgramming, into CH1
};

// The layout of a page controller class; nullptr for a class without a configuration file.
const ConfigFileLayout *ConfigFileLayoutFor(const QString &className);

// <folder>/config<model><id>.ini
QString ConfigFileName(const QString &folder, const QString &modelName, quint64 id);

// Clears the settings object's file and writes the group's keys, then synchronises it and reads the
// file back. True only when the file now holds exactly these keys and values; whatever an earlier
// file of that name held (a damaged one included) does not count.
bool SaveQuickConfig(QSettings &settings, const Ui_MainWindow &ui, const ConfigFileLayout &layout);

enum class ConfigLoadResult {
    Loaded,     // the keys were applied (a file without keys gives the defaults)
    Unreadable, // the file could not be read or is not an INI file: no widget was changed
    Ended,      // the controller ended under the address-mode notice: nothing more was changed
};

// Applies the keys of the settings object's file to the group, as the file reads now (the file
// is read afresh, so a damaged one is refused on every load). addressModeTaken is called with
// each address-mode index put into the combo box (the DALI controllers' address rule); it may be
// empty. ended is asked before every widget the load sets: once it is true (the controller ended,
// under the address-mode notice a loaded index brings up or otherwise) the load stops and changes
// nothing more (Ended).
ConfigLoadResult LoadQuickConfig(QSettings &settings, Ui_MainWindow &ui, const ConfigFileLayout &layout,
                                 const std::function<void(int)> &addressModeTaken,
                                 const std::function<bool()> &ended = {});

// The toolbar's Save and Load as both buses run them, status texts included. Each returns the
// settings object of the file it used, parented to `parent` (null when the user cancelled, the file
// does not exist, the save failed or the controller ended); `report` shows a failure text.
//
// The file dialogs run through runModal (the controller's modal run, which its end closes; empty:
// a plain modal run). Once a dialog has returned, nothing more happens when `parent` has gone or
// ended() is true: no file is written, no widget changed, no status text set.
struct ConfigRun {
    QWidget *parent;
    Ui_MainWindow &ui;
    const ConfigFileLayout &layout;
    bool lan;
    std::function<void(const QString &)> report;
    std::function<int(QDialog *)> runModal = {};
    std::function<bool()> ended = {};
};
QSettings *RunConfigSave(const ConfigRun &run, const QString &modelName, quint64 id);
QSettings *RunConfigLoad(const ConfigRun &run, const std::function<void(int)> &addressModeTaken);

// The two file dialogs of Save and Load, drawn by Qt (never the platform's own, which the end of a
// modal run cannot close), run through runModal; an empty result means the user cancelled or the
// run was ended.
namespace ConfigDialogs {
QString chooseFolder(const FileDialogRun &run, const QString &caption);
QString chooseFile(const FileDialogRun &run, const QString &caption);
// Tests answer the dialogs without showing them: the chooser gets true for the folder dialog,
// false for the file dialog. An empty function restores the real dialogs.
void setChooser(std::function<QString(bool folder)> chooser);
} // namespace ConfigDialogs
