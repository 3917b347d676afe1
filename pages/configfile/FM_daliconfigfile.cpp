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
    const ConfigRun run{this,
                        *ui,
                        *layout,
                        LanType,
                        [this](const QString &text) { ShowDebugInfo(text); },
                        [this](QDialog *dialog) { return RunModal(dialog); },
                        [this] { return isEnded(); }};
    if (QSettings *file = RunConfigSave(run, DriverModelName, DriverModelGTIN)) {
        delete ParaConfig;
        ParaConfig = file;
    }
}

void DALIPageController::slot_actionLoad()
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
    if (QSettings *file = RunConfigLoad(run, [this](int index) { ApplyAddressModeRule(index); })) {
        delete ParaConfig;
        ParaConfig = file;
    }
}
