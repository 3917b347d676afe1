// Source encoding: UTF-8.
// Save and Load of the toolbar: the Overview's quick configuration in a configuration file.
#include "DRV_dalicontroller.h"

#include "DRV_configfile.h"
#include "DRV_translation.h"
#include "main_ui.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QSettings>

void DALIPageController::slot_actionSave()
{
    const ConfigFileLayout *layout = ConfigFileLayoutFor(QLatin1String(Profile.className));
    if (!layout || isChainRunning())
        return;
    ui->labelStatus->setText(TransSaveProfile[LanType]);
    const QString folder = ConfigDialogs::chooseFolder(this, TransSelectFolder[LanType]);
    if (folder.isEmpty())
        return;
    const QString path = ConfigFileName(folder, DriverModelName, DriverModelGTIN);
    delete ParaConfig;
    ParaConfig = new QSettings(path, QSettings::IniFormat, this);
    if (!SaveQuickConfig(*ParaConfig, *ui, *layout))
        ShowDebugInfo(TransConfigWriteFailed[LanType] + QDir::toNativeSeparators(path));
}

void DALIPageController::slot_actionLoad()
{
    const ConfigFileLayout *layout = ConfigFileLayoutFor(QLatin1String(Profile.className));
    if (!layout || isChainRunning())
        return;
    ui->labelStatus->setText(TransLoadProfile[LanType]);
    const QString path = ConfigDialogs::chooseFile(this, TransSelectFile[LanType]);
    if (path.isEmpty()) {
        ui->labelStatus->setText(TransSelectFileError[LanType]);
        return;
    }
    if (!QFileInfo(path).isFile())
        return;
    delete ParaConfig;
    ParaConfig = new QSettings(path, QSettings::IniFormat, this);
    const ConfigLoadResult result =
        LoadQuickConfig(*ParaConfig, *ui, *layout, [this](int index) { ApplyAddressModeRule(index); });
    if (result == ConfigLoadResult::Unreadable)
        ShowDebugInfo(TransConfigReadFailed[LanType] + QDir::toNativeSeparators(path));
}
