// Source encoding: UTF-8.
// The page handlers and charts of the DALI page controller that the page modules fill in. Until a
// page module is added, its handlers here do nothing; the first reads of the page switch give the
// function list back at once, as their result handlers will.
#include "DRV_dalicontroller.h"

#include "main_ui.h"

#include <QListWidget>
#include <QSpinBox>

void DALIPageController::DrawCLOCurve()
{
    // Not built yet: the constant-lumen-output chart.
}

void DALIPageController::DrawSTDCurve()
{
    // Not built yet: the smart-timer-dimming chart (its series hang on the CLO chart).
}

void DALIPageController::slot_SetPowerOnLevel()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_SetSysFailLevel()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_SetDimCurve()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_SetFadeTime()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_SetExFadeTime()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_SetFadeRate()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_ReadAllDimPara()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_WriteAllDimPara()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_Dimming(int)
{
    // Not built yet: page handler.
}

void DALIPageController::slot_WriteStandbyDelayTime()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_ReadStandbyTime()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_ReadCLOState()
{
    // Not built yet: first read of the page; the list is given back at once.
    ui->ItemFunctions->setEnabled(true);
}

void DALIPageController::slot_ChangeCLOState()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_ReadCurrentTime()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_WriteCLOCurrentTime()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_ReadCLOSetting()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_WriteCLOSetting()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_CLOParaValueChanged(int)
{
    // Not built yet: page handler.
}

void DALIPageController::slot_ReadSTDMode()
{
    // Not built yet: first read of the page; the list is given back at once.
    ui->ItemFunctions->setEnabled(true);
}

void DALIPageController::slot_WriteSTDMode()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_ReadSTDData()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_WriteSTDData()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_STDTimeChange()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_SetSTDCurve()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_ReadFirmwareInfo()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_FirmwareUpdate()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_ReadDriverStatus()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_ReadProtectionStatus()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_ReadWorkHours()
{
    // Not built yet: page handler.
}

