// Source encoding: UTF-8.
// The OTP setting page on both buses, the part that does not reach the driver: each LED OTP
// point's slider and spin box and its Overview box kept at one value, the curve following, and
// the hand-over of the NTC radios' clicks and completions to the bus's type write.
#include "DRV_pagecontroller.h"

#include "main_ui.h"

#include <QSlider>
#include <QSpinBox>

void DriverPageController::OTPMirror(bool start, int value, int source)
{
    QSpinBox *quick = start ? ui->P1SpinBoxOTPStartPoint : ui->P1SpinBoxOTPEndPoint;
    QSlider *slider = start ? ui->P4HSliderOTPStartPoint : ui->P4HSliderOTPEndValue;
    QSpinBox *spin = start ? ui->P4SpinBoxNTCStartValue : ui->P4SpinBoxNTCEndValue;
    switch (source) {
    case 0:
        quick->setValue(value);
        spin->setValue(value);
        break;
    case 1:
        quick->setValue(value);
        slider->setValue(value);
        break;
    default:
        if (start) {
            slider->setValue(value);
            spin->setValue(value);
        } else {
            spin->setValue(value);
            slider->setValue(value);
        }
        break;
    }
    DrawOTPCurve();
}

void DriverPageController::slot_P5HsliderStartPoint(int value) { OTPMirror(true, value, 0); }
void DriverPageController::slot_P5SpinBoxStartPoint(int value) { OTPMirror(true, value, 1); }
void DriverPageController::slot_P5HsliderEndPoint(int value) { OTPMirror(false, value, 0); }
void DriverPageController::slot_P5SpinBoxEndPoint(int value) { OTPMirror(false, value, 1); }
void DriverPageController::slot_P1SpinBoxStartPoint(int value) { OTPMirror(true, value, 2); }
void DriverPageController::slot_P1SpinBoxEndPoint(int value) { OTPMirror(false, value, 2); }

void DriverPageController::slot_P3NTCType10K() { NTCChoice(true); }
void DriverPageController::slot_P3NTCType33K() { NTCChoice(false); }
void DriverPageController::slotresult_P3NTCType10K(int state) { NTCChoiceResult(true, state); }
void DriverPageController::slotresult_P3NTCType33K(int state) { NTCChoiceResult(false, state); }
