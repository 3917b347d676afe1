// Source encoding: UTF-8.
// Save and Load of the toolbar on the RDM pages: the Overview's quick configuration in a
// configuration file. Loading only sets the widgets; the user writes them to the driver.
#include "DRV_rdmcontroller.h"

#include "DRV_translation.h"
#include "frame/DRV_configfile.h"
#include "main_ui.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QSettings>

void RDMPageController::slot_actionSave()
{
    const ConfigFileLayout *layout = ConfigFileLayoutFor(QLatin1String(Profile.className));
    if (!layout || isChainRunning())
        return;
    ui->labelStatus->setText(TransSaveProfile[LanType]);
    const QString folder = ConfigDialogs::chooseFolder(this, TransSelectFolder[LanType]);
    if (folder.isEmpty())
        return;
    const QString path = ConfigFileName(folder, DriverModelName, DriverModelGTIN);
    QSettings file(path, QSettings::IniFormat);
    if (!SaveQuickConfig(file, *ui, *layout))
        ShowDebugInfo(TransConfigWriteFailed[LanType] + QDir::toNativeSeparators(path));
}

void RDMPageController::slot_actionLoad()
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
    QSettings file(path, QSettings::IniFormat);
    // The address-mode notice and the page mirrors answer the loaded values as they would a user's.
    if (LoadQuickConfig(file, *ui, *layout, {}) == ConfigLoadResult::Unreadable)
        ShowDebugInfo(TransConfigReadFailed[LanType] + QDir::toNativeSeparators(path));
}
