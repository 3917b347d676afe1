// Source encoding: UTF-8.
// The page handlers and charts of the RDM page controller that the page modules fill in. Until a
// page module is added, its handlers here do nothing; the entry reads of the page switch give the
// function list back at once, as their result handlers will.
#include "DRV_rdmcontroller.h"

#include "main_ui.h"

#include <QListWidget>
#include <QSpinBox>

void RDMPageController::DrawCurrentCurve()
{
    // Not built yet: the output-current chart of the Current programming page.
}

void RDMPageController::DrawOTPCurve()
{
    OTPPoint[0] = ui->P4SpinBoxNTCStartValue->value();
    OTPPoint[1] = ui->P4SpinBoxNTCEndValue->value();
    // Not built yet: the derating chart of the OTP setting page.
}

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

void RDMPageController::slot_EnableAddrMode(int)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_P1AddrModeChanged(int)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_EnableCurrentProgramming(int)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_ChangeCurrent(int)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_P1CurrentAllChanged(int)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_P1CurrentCH01Changed(int)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_P1CurrentCH02Changed(int)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_P1CurrentCH03Changed(int)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_P1CurrentCH04Changed(int)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_EnableNTCType(int)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_NTCTypeClicked(bool)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_EnableOTPPara(int)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_P1SpinBoxStartPoint(int)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_P1SpinBoxEndPoint(int)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_ReadQuickConfig()
{
    // Not built yet: page handler.
}

void RDMPageController::slot_WriteQuickConfig()
{
    // Not built yet: page handler.
}

void RDMPageController::slot_ReadChannelMask()
{
    // Not built yet: entry read of the page; the list is given back at once.
    ui->ItemFunctions->setEnabled(true);
}

void RDMPageController::slot_P2Channel2Mask(int)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_P2Channel3Mask(int)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_P2Channel4Mask(int)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_WriteAddrMode()
{
    // Not built yet: page handler.
}

void RDMPageController::slot_ReadAddrMode()
{
    // Not built yet: page handler.
}

void RDMPageController::slot_CurrentProgramAllChange(int)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_CurrentProgramAllSpinBox(int)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_CurrentSliderCH1Chagned(int)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_CurrentSliderCH2Chagned(int)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_CurrentSliderCH3Chagned(int)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_CurrentSliderCH4Chagned(int)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_CurrentSpinCH1Changec(int)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_CurrentSpinCH2Changec(int)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_CurrentSpinCH3Changec(int)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_CurrentSpinCH4Changec(int)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_ReadOutputCurrent()
{
    // Not built yet: page handler.
}

void RDMPageController::slot_WriteOutputCurrent()
{
    // Not built yet: page handler.
}

void RDMPageController::slot_ReadNTCType()
{
    // Not built yet: entry read of the page; the list is given back at once.
    ui->ItemFunctions->setEnabled(true);
}

void RDMPageController::slot_P3NTCType10K()
{
    // Not built yet: page handler.
}

void RDMPageController::slot_P3NTCType33K()
{
    // Not built yet: page handler.
}

void RDMPageController::slot_P5HsliderStartPoint(int)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_P5SpinBoxStartPoint(int)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_P5HsliderEndPoint(int)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_P5SpinBoxEndPoint(int)
{
    // Not built yet: page handler.
}

void RDMPageController::slot_ReadOTP()
{
    // Not built yet: page handler.
}

void RDMPageController::slot_WriteOTP()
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
