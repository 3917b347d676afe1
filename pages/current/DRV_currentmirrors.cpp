// Source encoding: UTF-8.
// The twin widgets of the output current on both buses: each channel's slider and spin box on the
// Current programming page and its box in the Overview's quick configuration, and the all-channel
// row of the address-mode families, kept at one value. Nothing here reaches the driver.
#include "DRV_pagecontroller.h"

#include "DRV_currentwidgets.h"
#include "main_ui.h"

#include <QSlider>
#include <QSpinBox>

void DriverPageController::CurrentMirrorChannel(int channel, int value, bool fromSlider)
{
    if (channel >= Shape().channels)
        return;
    const CurrentWidgets w = currentWidgets(ui);
    if (fromSlider)
        w.spin[channel]->setValue(value);
    else
        w.slider[channel]->setValue(value);
    w.quick[channel]->setValue(value);
    DrawCurrentCurve();
}

void DriverPageController::CurrentMirrorAll(int value, bool fromSlider)
{
    const PageShape shape = Shape();
    if (!shape.addressMode)
        return;
    const CurrentWidgets w = currentWidgets(ui);
    ui->P1SpinBoxAllCurrent->setValue(value);
    if (fromSlider)
        ui->P3SpinBoxProgramCurrentValueAll->setValue(value);
    else
        ui->P3HSliderProgramCurrentAll->setValue(value);
    for (int c = 0; c < shape.channels; ++c)
        w.slider[c]->setValue(value);
    for (int c = 0; c < shape.channels; ++c)
        w.spin[c]->setValue(value);
    DrawCurrentCurve();
}

void DriverPageController::slot_P1CurrentAllChanged(int value)
{
    const CurrentWidgets w = currentWidgets(ui);
    for (int c = 0; c < Shape().channels; ++c)
        w.quick[c]->setValue(value);
    ui->P3HSliderProgramCurrentAll->setValue(value);
}

void DriverPageController::slot_P1CurrentCH01Changed(int value)
{
    ui->P3HSliderProgramCurrentCH01->setValue(value);
    ui->P3SpinBoxProgramCurrentValueCH01->setValue(value);
}

void DriverPageController::slot_P1CurrentCH02Changed(int value)
{
    ui->P3HSliderProgramCurrentCH02->setValue(value);
    ui->P3SpinBoxProgramCurrentValueCH02->setValue(value);
}

void DriverPageController::slot_P1CurrentCH03Changed(int value)
{
    ui->P3HSliderProgramCurrentCH03->setValue(value);
    ui->P3SpinBoxProgramCurrentValueCH03->setValue(value);
}

void DriverPageController::slot_P1CurrentCH04Changed(int value)
{
    ui->P3HSliderProgramCurrentCH04->setValue(value);
    ui->P3SpinBoxProgramCurrentValueCH04->setValue(value);
}

void DriverPageController::slot_CurrentProgramAllChange(int value) { CurrentMirrorAll(value, true); }
void DriverPageController::slot_CurrentProgramAllSpinBox(int value) { CurrentMirrorAll(value, false); }
void DriverPageController::slot_CurrentSliderCH1Chagned(int value) { CurrentMirrorChannel(0, value, true); }
void DriverPageController::slot_CurrentSliderCH2Chagned(int value) { CurrentMirrorChannel(1, value, true); }
void DriverPageController::slot_CurrentSliderCH3Chagned(int value) { CurrentMirrorChannel(2, value, true); }
void DriverPageController::slot_CurrentSliderCH4Chagned(int value) { CurrentMirrorChannel(3, value, true); }
void DriverPageController::slot_CurrentSpinCH1Changec(int value) { CurrentMirrorChannel(0, value, false); }
void DriverPageController::slot_CurrentSpinCH2Changec(int value) { CurrentMirrorChannel(1, value, false); }
void DriverPageController::slot_CurrentSpinCH3Changec(int value) { CurrentMirrorChannel(2, value, false); }
void DriverPageController::slot_CurrentSpinCH4Changec(int value) { CurrentMirrorChannel(3, value, false); }
