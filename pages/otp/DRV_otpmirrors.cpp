// Source encoding: UTF-8.
// The OTP setting page on both buses, the part that does not reach the driver: each LED OTP
// point's slider and spin box and its Overview box kept at one value, the curve following, and
// the hand-over of the NTC radios' clicks and completions to the bus's type write, with the
// question that comes before it.
#include "DRV_pagecontroller.h"

#include "DRV_translation.h"
#include "output/DRV_outputmap.h"
#include "main_ui.h"

#include <QMessageBox>
#include <QRadioButton>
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

bool DriverPageController::BeginNTCChoice(bool tenK, bool wasTenK)
{
    QRadioButton *chosen = tenK ? ui->P4RButtonNTCType10K : ui->P4RButtonNTCType33K;
    QRadioButton *other = tenK ? ui->P4RButtonNTCType33K : ui->P4RButtonNTCType10K;
    if (!chosen->isChecked())
        return false;
    // A click that is not taken gives the page back the type it showed before it; a click on
    // the radio that was already checked leaves it checked.
    auto takeBack = [&] {
        if (wasTenK != tenK)
            other->setChecked(true);
    };
    if (isChainRunning()) {
        takeBack();  // one sequence at a time
        return false;
    }
    QMessageBox question;
    question.setText((tenK ? TransNTCType10K : TransNTCType33K)[LanType]);
    question.setStandardButtons(QMessageBox::Yes | QMessageBox::Cancel);
    question.setDefaultButton(QMessageBox::Cancel);
    question.setEscapeButton(QMessageBox::Cancel);
    const int answer = RunModal(&question);
    if (isEnded())
        return false; // the form was reset under the box
    if (answer != QMessageBox::Yes || !BeginChain(QStringLiteral("WriteNTCType"))) {
        takeBack();
        return false;
    }
    return true;
}

void DriverPageController::ShowNTCType(bool tenK, bool otpPageToo)
{
    using C = DriverPageController;
    using DALIOutput::ScopedUnlink;
    ScopedUnlink q10(ui->P1RButtonNTCType10K, &QRadioButton::clicked, this, &C::slot_NTCTypeClicked);
    ScopedUnlink q33(ui->P1RButtonNTCType33K, &QRadioButton::clicked, this, &C::slot_NTCTypeClicked);
    (tenK ? ui->P1RButtonNTCType10K : ui->P1RButtonNTCType33K)->setChecked(true);
    if (!otpPageToo)
        return;
    ScopedUnlink p10(ui->P4RButtonNTCType10K, &QRadioButton::clicked, this, &C::slot_P3NTCType10K);
    ScopedUnlink p33(ui->P4RButtonNTCType33K, &QRadioButton::clicked, this, &C::slot_P3NTCType33K);
    (tenK ? ui->P4RButtonNTCType10K : ui->P4RButtonNTCType33K)->setChecked(true);
}
