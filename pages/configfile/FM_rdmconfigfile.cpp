// Source encoding: UTF-8.
// Save and Load of the toolbar on the RDM pages: the Overview's quick configuration in a
// configuration file. Loading only sets the widgets; the user writes them to the driver.
#include "DRV_rdmcontroller.h"

#include "DRV_translation.h"
#include "DRV_configfile.h"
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
    const ConfigRun run{this,
                        *ui,
                        *layout,
                        LanType,
                        [this](const QString &text) { ShowDebugInfo(text); },
                        [this](QDialog *dialog) { return RunModal(dialog); },
                        [this] { return isEnded(); }};
    delete RunConfigSave(run, DriverModelName, DriverModelGTIN);
}

void RDMPageController::slot_actionLoad()
{
    const ConfigFileLayout *layout = ConfigFileLayoutFor(QLatin1String(Profile.className));
    if (!layout || isChainRunning())
        return;
    const ConfigRun run{this,
                        *ui,
                        *layout,
                        LanType,
                        [this](const QString &text) { ShowDebugInfo(text); },
                        [this](QDialog *dialog) { return RunModal(dialog); },
                        [this] { return isEnded(); }};
    delete RunConfigLoad(run, {});
}
