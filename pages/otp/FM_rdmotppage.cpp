// Source encoding: UTF-8.
// RDM output pages, part two: the OTP setting page (NTC type read on entry, confirmed NTC
// writes, the coupling of the two over-temperature points, their read and write chains) and the
// derating chart.
#include "output/DRV_outputdata.h"
#include "DRV_rdmcontroller.h"

#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "DRV_toolcmd.h"
#include "DRV_translation.h"
#include "main_ui.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

using namespace RDMOutput;

namespace {

constexpr int kEntryReadWait = 20;  // answer polls of a page-entry read
constexpr int kFrameWait = 10;

const QString kReadNTC = QStringLiteral("ReadNTCType");
const QString kWriteNTC = QStringLiteral("WriteNTCType");
const QString kReadOTPStart = QStringLiteral("ReadOTP_StartPoint");
const QString kReadOTPEnd = QStringLiteral("ReadOTP_EndPoint");
const QString kWriteOTPStart = QStringLiteral("WriteOTP_StartPoint");
const QString kWriteOTPEnd = QStringLiteral("WriteOTP_EndPoint");

} // namespace

// ---------------------------------------------------------------- NTC radios

void RDMPageController::SetNTCRadios(bool tenK, bool pagesToo)
{
    ShowNTCType(tenK, pagesToo);
    if (pagesToo)
        m_p4TenK = tenK;
}

bool RDMPageController::P4TenKChecked() const
{
    return ui->P4RButtonNTCType10K->isChecked();
}

void RDMPageController::slot_ReadNTCType()
{
    if (!BeginChain(kReadNTC))
        return;
    OutputLink(&RDMPageController::slotresult_ReadNTCType);
    OutputSend(CMDRDMReadNTCType, kEntryReadWait);
}

void RDMPageController::slotresult_ReadNTCType(int state)
{
    if (CMDType != kReadNTC)
        return;
    OutputUnlink();
    EndChain();
    ui->ItemFunctions->setEnabled(true);
    if (OutputStepState(state, 2) != 0)
        return;  // an entry read fails silently
    SetNTCRadios(quint8(ToolSerial->AckData.at(1)) != 0, true);
}

void RDMPageController::NTCChoice(bool tenK)
{
    if (!BeginNTCChoice(tenK, m_p4TenK))
        return;
    m_p4TenK = tenK;
    OutputLink(tenK ? &RDMPageController::slotresult_P3NTCType10K : &RDMPageController::slotresult_P3NTCType33K);
    PatchByte(CMDRDMWriteNTCType, 5, tenK ? 1 : 0);
    OutputSend(CMDRDMWriteNTCType, kFrameWait);
}

void RDMPageController::NTCChoiceResult(bool tenK, int state)
{
    if (CMDType != kWriteNTC)
        return;
    OutputUnlink();
    EndChain();
    if (OutputStepState(state, 1) != 0) {
        ui->labelStatus->setText(TransCommFailed[LanType]);
        return;
    }
    SetNTCRadios(tenK, false);
    ui->labelStatus->setText(TransWriteSuccessfully[LanType]);
}

// ---------------------------------------------------------------- point read and write

void RDMPageController::slot_ReadOTP()
{
    if (!BeginChain(kReadOTPStart))
        return;
    ui->labelStatus->setText(TransReadingOTP[LanType]);
    OutputLink(&RDMPageController::slotresult_ReadOTP);
    OutputSend(CMDRDMReadLEDOTPStartPoint, kFrameWait);
}

void RDMPageController::slotresult_ReadOTP(int state)
{
    if (CMDType != kReadOTPStart && CMDType != kReadOTPEnd)
        return;
    if (OutputStepState(state, 3) != 0)
        return OutputEnd(TransCommFailed[LanType]);
    const int value = quint8(ToolSerial->AckData.at(2));
    if (CMDType == kReadOTPStart) {
        ui->P4SpinBoxNTCStartValue->setValue(value);
        CMDType = kReadOTPEnd;
        OutputSend(CMDRDMReadLEDOTPEndPoint, kFrameWait);
        return;
    }
    ui->P4SpinBoxNTCEndValue->setValue(value);
    OutputEnd(TransReadSuccessfully[LanType]);
}

void RDMPageController::slot_WriteOTP()
{
    if (!BeginChain(kWriteOTPStart))
        return;
    ui->labelStatus->setText(TransWritingOTP[LanType]);
    OutputLink(&RDMPageController::slotresult_WriteOTP);
    PatchOTPWrite(0, OTPStartValue(ui->P4SpinBoxNTCStartValue->value()));
    OutputSend(CMDRDMWriteOTP, kFrameWait);
}

void RDMPageController::slotresult_WriteOTP(int state)
{
    if (CMDType != kWriteOTPStart && CMDType != kWriteOTPEnd)
        return;
    if (OutputStepState(state, 1) != 0)
        return OutputEnd(TransCommFailed[LanType]);
    if (CMDType == kWriteOTPStart) {
        CMDType = kWriteOTPEnd;
        Timing::sleep(Timing::OutputNextStepPauseMs);
        PatchOTPWrite(1, OTPEndValue(ui->P4SpinBoxNTCEndValue->value()));
        OutputSend(CMDRDMWriteOTP, kFrameWait);
        return;
    }
    OutputEnd(TransWriteSuccessfully[LanType]);
}

// ---------------------------------------------------------------- chart

void RDMPageController::DrawOTPCurve()
{
    OTPPoint[0] = ui->P4SpinBoxNTCStartValue->value();
    OTPPoint[1] = ui->P4SpinBoxNTCEndValue->value();
    OTPChart = OutputCharts::BuildOTPChart(OTPPoint[0], OTPPoint[1], LanType).chart;
    OutputCharts::ShowChart(ui->P4ChartViewOTP, OTPChart);
}
