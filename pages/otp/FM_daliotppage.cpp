// Source encoding: UTF-8.
// OTP setting page: the NTC type (read on page entry, written at once after a confirmation) and
// the two LED over-temperature points with their mirrors to the Overview's boxes.
#include "DRV_dalicontroller.h"
#include "output/DRV_outputmap.h"
#include "DRV_translation.h"
#include "FM_dalinormalfunc.h"
#include "main_ui.h"

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

using namespace DALIOutput;

// ---------------------------------------------------------------- NTC type

void DALIPageController::slot_ReadNTCType()
{
    if (!BeginChain(QStringLiteral("ReadNTCType")))
        return;  // the running chain gives the list back at its end
    OutputLink(&DALIPageController::slotresult_ReadNTCType);
    AccessStarted(DALINormalFunction->ReadMemoryBank(NTCBank, NTCLocation));
}

void DALIPageController::slotresult_ReadNTCType(int state)
{
    if (isEnded())
        return;
    OutputUnlink();
    EndChain();
    ui->ItemFunctions->setEnabled(true);
    const QVector<int> &out = DALINormalFunction->OutputPara;
    if (state != 0 || out.isEmpty())
        return;
    ShowNTCType(out.at(0) != NTC33K, true);
}

// A press comes before the click moves the radios: it notes the type the page showed.
void DALIPageController::slot_P4NTCTypePressed()
{
    m_p4TenKBeforeClick = ui->P4RButtonNTCType10K->isChecked();
}

void DALIPageController::NTCChoice(bool tenK)
{
    if (!BeginNTCChoice(tenK, m_p4TenKBeforeClick))
        return;
    OutputLink(tenK ? &DALIPageController::slotresult_P3NTCType10K : &DALIPageController::slotresult_P3NTCType33K);
    AccessStarted(DALINormalFunction->WriteMemoryBank(NTCBank, NTCLocation, tenK ? NTC10K : NTC33K));
}

void DALIPageController::NTCChoiceResult(bool tenK, int state)
{
    if (isEnded())
        return;
    OutputUnlink();
    EndChain();
    if (BroadcastWriteState(state) != 0) {
        ui->labelStatus->setText(TransCommFailed[LanType]);
        return;
    }
    (tenK ? ui->P1RButtonNTCType10K : ui->P1RButtonNTCType33K)->setChecked(true);
    ui->labelStatus->setText(TransWriteSuccessfully[LanType]);
}

// ---------------------------------------------------------------- OTP read and write

void DALIPageController::slot_ReadOTP()
{
    if (!BeginChain(QStringLiteral("ReadOTP")))
        return;
    ui->labelStatus->setText(TransReadingOTP[LanType]);
    OutputLink(&DALIPageController::slotresult_ReadOTP);
    AccessStarted(DALINormalFunction->ReadConsecutiveMemBank(OTPBank, OTPFirstLocation, OTPLastLocation));
}

void DALIPageController::slotresult_ReadOTP(int state)
{
    if (isEnded())
        return;
    OutputUnlink();
    EndChain();
    const QVector<int> out = DALINormalFunction->OutputPara;
    if (state != 0 || out.size() < 4) {
        ui->labelStatus->setText(TransCommFailed[LanType]);
        return;
    }
    ui->P4SpinBoxNTCStartValue->setValue(out.at(1));
    ui->P4SpinBoxNTCEndValue->setValue(out.at(3));
    ui->labelStatus->setText(TransReadSuccessfully[LanType]);
}

void DALIPageController::slot_WriteOTP()
{
    if (!BeginChain(QStringLiteral("WriteOTP")))
        return;
    ui->labelStatus->setText(TransWritingOTP[LanType]);
    OutputLink(&DALIPageController::slotresult_WriteOTP);
    AccessStarted(DALINormalFunction->WriteConsecutiveMemBank(
        OTPBank, OTPFirstLocation, OTPLastLocation,
        OTPBytes(ui->P4SpinBoxNTCStartValue->value(), ui->P4SpinBoxNTCEndValue->value())));
}

void DALIPageController::slotresult_WriteOTP(int state)
{
    if (isEnded())
        return;
    OutputUnlink();
    EndChain();
    ui->labelStatus->setText(BroadcastWriteState(state) == 0 ? TransWriteSuccessfully[LanType]
                                                               : TransCommFailed[LanType]);
}
