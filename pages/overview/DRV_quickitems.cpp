// Source encoding: UTF-8.
// The item boxes of the Overview's quick configuration on both buses: each check box opens its
// item's widgets, the address-mode and NTC choices tell how they are written, and "All" puts one
// current on every channel. Nothing here reaches the driver.
#include "DRV_pagecontroller.h"

#include "current/DRV_currentwidgets.h"
#include "main_ui.h"
#include "output/DRV_outputmap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSpinBox>

void DriverPageController::slot_EnableAddrMode(int state)
{
    ui->P1ComBoxAddrMode->setEnabled(state != 0);
}

void DriverPageController::slot_P1AddrModeChanged(int)
{
    ShowDebugInfo(DALIOutput::TextAddrModeNotice(LanType));
}

void DriverPageController::slot_EnableCurrentProgramming(int state)
{
    const PageShape shape = Shape();
    const CurrentWidgets w = currentWidgets(ui);
    const bool on = state != 0;
    if (!shape.addressMode) { // one channel, no "All"
        ui->P1SpinBoxCH1Current->setEnabled(on);
        return;
    }
    ui->checkBoxCurrentAll->setEnabled(on);
    const bool all = ui->checkBoxCurrentAll->isChecked();
    ui->P1SpinBoxAllCurrent->setEnabled(on && all);
    for (int c = 0; c < shape.channels; ++c)
        w.quick[c]->setEnabled(on && !all);
}

void DriverPageController::slot_ChangeCurrent(int state)
{
    const int channels = Shape().channels;
    const CurrentWidgets w = currentWidgets(ui);
    const bool all = state != 0;
    ui->P1SpinBoxAllCurrent->setEnabled(all);
    for (int c = 0; c < channels; ++c)
        w.quick[c]->setEnabled(!all);
    if (!all)
        return;
    const int value = ui->P1SpinBoxAllCurrent->value();
    for (int c = 0; c < channels; ++c)
        w.quick[c]->setValue(value);
}

void DriverPageController::slot_EnableNTCType(int state)
{
    ui->P1RButtonNTCType10K->setEnabled(state != 0);
    ui->P1RButtonNTCType33K->setEnabled(state != 0);
}

void DriverPageController::slot_NTCTypeClicked(bool)
{
    ShowDebugInfo(DALIOutput::TextNTCNotice(LanType));
}

void DriverPageController::slot_EnableOTPPara(int state)
{
    ui->P1SpinBoxOTPStartPoint->setEnabled(state != 0);
    ui->P1SpinBoxOTPEndPoint->setEnabled(state != 0);
}
