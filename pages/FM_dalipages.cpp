// Source encoding: UTF-8.
// The page handlers and charts of the DALI page controller that the page modules fill in. Until a
// page module is added, its handlers here do nothing; the first reads of the page switch give the
// function list back at once, as their result handlers will.
#include "DRV_dalicontroller.h"

#include "main_ui.h"

#include <QListWidget>
#include <QSpinBox>

void DALIPageController::DrawCurrentCurve()
{
    // Not built yet: the output-current chart of the Current programming page.
}

void DALIPageController::DrawOTPCurve()
{
    OTPPoint[0] = ui->P4SpinBoxNTCStartValue->value();
    OTPPoint[1] = ui->P4SpinBoxNTCEndValue->value();
    // Not built yet: the derating chart of the OTP setting page.
}

void DALIPageController::DrawCLOCurve()
{
    // Not built yet: the constant-lumen-output chart.
}

void DALIPageController::DrawSTDCurve()
{
    // Not built yet: the smart-timer-dimming chart (its series hang on the CLO chart).
}

void DALIPageController::slot_ReadAllDataAndStatus()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_EnableAddrMode(int)
{
    // Not built yet: page handler.
}

void DALIPageController::slot_P1AddrModeChanged(int)
{
    // Not built yet: page handler.
}

void DALIPageController::slot_EnableCurrentProgramming(int)
{
    // Not built yet: page handler.
}

void DALIPageController::slot_ChangeCurrent(int)
{
    // Not built yet: page handler.
}

void DALIPageController::slot_P1CurrentAllChanged(int)
{
    // Not built yet: page handler.
}

void DALIPageController::slot_P1CurrentCH01Changed(int)
{
    // Not built yet: page handler.
}

void DALIPageController::slot_P1CurrentCH02Changed(int)
{
    // Not built yet: page handler.
}

void DALIPageController::slot_P1CurrentCH03Changed(int)
{
    // Not built yet: page handler.
}

void DALIPageController::slot_P1CurrentCH04Changed(int)
{
    // Not built yet: page handler.
}

void DALIPageController::slot_EnableNTCType(int)
{
    // Not built yet: page handler.
}

void DALIPageController::slot_NTCTypeClicked(bool)
{
    // Not built yet: page handler.
}

void DALIPageController::slot_EnableOTPPara(int)
{
    // Not built yet: page handler.
}

void DALIPageController::slot_P1SpinBoxStartPoint(int)
{
    // Not built yet: page handler.
}

void DALIPageController::slot_P1SpinBoxEndPoint(int)
{
    // Not built yet: page handler.
}

void DALIPageController::slot_ReadQuickConfig()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_WriteQuickConfig()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_ReadChannelMask()
{
    // Not built yet: first read of the page; the list is given back at once.
    ui->ItemFunctions->setEnabled(true);
}

void DALIPageController::slot_P2Channel2Mask(int)
{
    // Not built yet: page handler.
}

void DALIPageController::slot_P2Channel3Mask(int)
{
    // Not built yet: page handler.
}

void DALIPageController::slot_P2Channel4Mask(int)
{
    // Not built yet: page handler.
}

void DALIPageController::slot_P10WriteAddrMode()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_P10ReadAddrMoe()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_CurrentProgramAllChange(int)
{
    // Not built yet: page handler.
}

void DALIPageController::slot_CurrentProgramAllSpinBox(int)
{
    // Not built yet: page handler.
}

void DALIPageController::slot_CurrentSliderCH1Chagned(int)
{
    // Not built yet: page handler.
}

void DALIPageController::slot_CurrentSliderCH2Chagned(int)
{
    // Not built yet: page handler.
}

void DALIPageController::slot_CurrentSliderCH3Chagned(int)
{
    // Not built yet: page handler.
}

void DALIPageController::slot_CurrentSliderCH4Chagned(int)
{
    // Not built yet: page handler.
}

void DALIPageController::slot_CurrentSpinCH1Changec(int)
{
    // Not built yet: page handler.
}

void DALIPageController::slot_CurrentSpinCH2Changec(int)
{
    // Not built yet: page handler.
}

void DALIPageController::slot_CurrentSpinCH3Changec(int)
{
    // Not built yet: page handler.
}

void DALIPageController::slot_CurrentSpinCH4Changec(int)
{
    // Not built yet: page handler.
}

void DALIPageController::slot_ReadOutputCurrent()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_WriteOutputCurrent()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_ReadNTCType()
{
    // Not built yet: first read of the page; the list is given back at once.
    ui->ItemFunctions->setEnabled(true);
}

void DALIPageController::slot_P3NTCType10K()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_P3NTCType33K()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_P5HsliderStartPoint(int)
{
    // Not built yet: page handler.
}

void DALIPageController::slot_P5SpinBoxStartPoint(int)
{
    // Not built yet: page handler.
}

void DALIPageController::slot_P5HsliderEndPoint(int)
{
    // Not built yet: page handler.
}

void DALIPageController::slot_P5SpinBoxEndPoint(int)
{
    // Not built yet: page handler.
}

void DALIPageController::slot_ReadOTP()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_WriteOTP()
{
    // Not built yet: page handler.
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

void DALIPageController::slot_actionSave()
{
    // Not built yet: page handler.
}

void DALIPageController::slot_actionLoad()
{
    // Not built yet: page handler.
}
