// Source encoding: UTF-8.
// The page handlers and charts of the RDM page controller that the page modules fill in. Until a
// page module is added, its handlers here do nothing; the entry reads of the page switch give the
// function list back at once, as their result handlers will.
#include "DRV_rdmcontroller.h"

#include "main_ui.h"

#include <QListWidget>
#include <QSpinBox>

void RDMPageController::DrawCLOCurve()
{
    // Not built yet: the constant-lumen-output chart.
}

void RDMPageController::DrawSTDCurve()
{
    // Not built yet: the smart-timer-dimming chart.
}

void RDMPageController::slot_ReadAllDataAndStatus()
{
    // Not built yet: page handler.
}

void RDMPageController::slot_WriteDMXAddr()
{
    // Not built yet: page handler.
}

void RDMPageController::slot_ReadDMXAddr()
{
    // Not built yet: page handler.
}

void RDMPageController::slot_WriteDMXStartupLevel()
{
    // Not built yet: page handler.
}

void RDMPageController::slot_ReadDMXStartupLevel()
{
    // Not built yet: page handler.
}

void RDMPageController::slot_DMXDimming(int)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_DMXAddrChanged(int)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_StartLevelChanged(int)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_ReadStandbyDelayTime()
{
    // Not built yet: page handler.
}

void RDMPageController::slot_WriteStandbyTime()
{
    // Not built yet: page handler.
}

void RDMPageController::slot_ReadCLOState()
{
    // Not built yet: entry read of the page; the list is given back at once.
    ui->ItemFunctions->setEnabled(true);
}

void RDMPageController::slot_ChangeCLOState()
{
    // Not built yet: page handler.
}

void RDMPageController::slot_ReadCurrentTime()
{
    // Not built yet: page handler.
}

void RDMPageController::slot_WriteCLOCurrentTime()
{
    // Not built yet: page handler.
}

void RDMPageController::slot_ReadCLOSetting()
{
    // Not built yet: page handler.
}

void RDMPageController::slot_WriteCLOSetting()
{
    // Not built yet: page handler.
}

void RDMPageController::slot_CLOParaValueChanged(int)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_STDTimeChange()
{
    // Not built yet: page handler.
}

void RDMPageController::slot_SetSTDCurve()
{
    // Not built yet: page handler.
}

void RDMPageController::slot_ReadSTDMode()
{
    // Not built yet: entry read of the page; the list is given back at once.
    ui->ItemFunctions->setEnabled(true);
}

void RDMPageController::slot_WriteSTDMode()
{
    // Not built yet: page handler.
}

void RDMPageController::slot_ReadSTDData()
{
    // Not built yet: page handler.
}

void RDMPageController::slot_WriteSTDData()
{
    // Not built yet: page handler.
}

void RDMPageController::slot_ReadFirmwareInfo()
{
    // Not built yet: page handler.
}

void RDMPageController::slot_FirmwareUpdate()
{
    // Not built yet: page handler.
}

void RDMPageController::slot_ReadDriverStatus()
{
    // Not built yet: page handler.
}

void RDMPageController::slot_ReadProtectionStatus()
{
    // Not built yet: page handler.
}

void RDMPageController::slot_ReadWorkHours()
{
    // Not built yet: page handler.
}

void RDMPageController::slot_actionSave()
{
    // Not built yet: page handler.
}

void RDMPageController::slot_actionLoad()
{
    // Not built yet: page handler.
}
