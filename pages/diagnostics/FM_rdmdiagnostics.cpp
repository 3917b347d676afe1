// Source encoding: UTF-8.
// Diagnostics and maintenance page over RDM: power metering (parameters 39, 46, 48, 49, 69),
// protection status (parameter 70 per channel) and operation hours (parameters 6 and 7). One tool
// frame per step, no busy dialog; every read is one chain of the controller.
#include "DRV_rdmcontroller.h"

#include "DRV_diagnostics.h"
#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "DRV_toolcmd.h"
#include "DRV_translation.h"
#include "FM_dimdiagvalues.h"
#include "main_ui.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int RdmGet = 0x10;

const char kVersion[] = "ReadCurrentStatus_Version";
const char kACVoltage[] = "ReadCurrentStatus_ACVoltage";
const char kActivePower[] = "ReadCurrentStatus_ActivePower";
const char kApparentPower[] = "ReadCurrentStatus_ApparentPower";

// Output channels read by power metering and protection (none on the families without them).
int outputChannels(const RDMFamilyProfile &p)
{
    return p.outputReadings ? p.channels : 0;
}

} // namespace

void RDMPageController::SendStatusFrame(QByteArray &frame, int get, int waittime)
{
    frame[4] = char(get);
    frame[5] = 0;
    ToolCmdSetChecksum(frame);
    SendFrame(frame, waittime);
}

// ---------------------------------------------------------------- power metering

void RDMPageController::slot_ReadDriverStatus()
{
    if (!BeginChain(QLatin1String(kVersion)))
        return;
    ui->labelStatus->setText(TransStatus139[LanType]);
    RdmListen(&RDMPageController::slotresult_ReadDriverStatus);
    SendFrame(CMDRDMReadFWVersion, Timing::PageAnswerPolls);
}

void RDMPageController::slotresult_ReadDriverStatus(int state)
{
    if (isEnded())
        return;
    if (state != 0)
        return RdmEnd(TransCommFailed[LanType]);
    const QByteArray &a = ToolSerial->AckData;
    const int outputs = outputChannels(Profile);

    if (CMDType == QLatin1String(kVersion)) {
        if (a.size() < 3)
            return RdmEnd(TransCommFailed[LanType]);
        const int word = quint8(a.at(2)) << 8 | quint8(a.at(1));
        const bool gate = Profile.gate == RDMFamilyProfile::Gate::AddrMode && word <= Profile.gateMax
                          && !(!Profile.exemptFamily.isEmpty() && ModelFamily() == Profile.exemptFamily)
                          && !(!Profile.exemptVariant.isEmpty() && DriverModelName == Profile.exemptVariant);
        if (gate) {
            for (int ch = 2; ch <= outputs; ++ch) {
                for (QWidget *w : MeteringRow(ch))
                    w->hide();
            }
        }
        CMDType = QLatin1String(kACVoltage);
        Timing::sleep(Timing::PageStepPauseMs);
        SendStatusFrame(CMDRDMReadAC, RdmGet, Timing::PageShortAnswerPolls);
        return;
    }
    if (CMDType == QLatin1String(kACVoltage)) {
        const std::optional<quint32> volts = DimDiag::bigEndian(a, 1, 2);
        const std::optional<quint32> amps = DimDiag::bigEndian(a, 3, 2);
        if (!volts || !amps)
            return RdmEnd(TransCommFailed[LanType]);
        ui->P11LabelACVoltage->setText(DimDiag::wholeText(*volts));
        ui->P11LabelACCurrent->setText(DimDiag::thousandthsText(*amps, DimDiag::ScaleMilli));
        CMDType = QLatin1String(kActivePower);
        Timing::sleep(Timing::PageStepPauseMs);
        SendFrame(CMDRDMReadActivePower, Timing::PageShortAnswerPolls);
        return;
    }
    if (CMDType == QLatin1String(kActivePower) || CMDType == QLatin1String(kApparentPower)) {
        const bool active = CMDType == QLatin1String(kActivePower);
        const std::optional<quint32> power = DimDiag::bigEndian(a, 1, 4);
        if (!power)
            return RdmEnd(TransCommFailed[LanType]);
        (active ? ui->P11LabelActivePower : ui->P11LabelApparentPower)
            ->setText(DimDiag::thousandthsText(*power, DimDiag::ScaleMilli));
        if (active) {
            CMDType = QLatin1String(kApparentPower);
            Timing::sleep(Timing::PageStepPauseMs);
            SendFrame(CMDRDMReadApparentPower, Timing::PageShortAnswerPolls);
            return;
        }
        if (outputs == 0)
            return RdmEnd(TransReadSuccessfully[LanType]);
        CMDType = Diagnostics::outputState(1);
        SendStatusFrame(CMDRDMReadOutputPara, RdmGet, Timing::PageShortAnswerPolls);
        return;
    }
    QLabel *volts[] = {ui->P11LabelOutputVoltage, ui->P11LabelOutputVoltage_2, ui->P11LabelOutputVoltage_3,
                       ui->P11LabelOutputVoltage_4};
    QLabel *amps[] = {ui->P11LabelOutputCurrent, ui->P11LabelOutputCurrent_2, ui->P11LabelOutputCurrent_3,
                      ui->P11LabelOutputCurrent_4};
    for (int ch = 1; ch <= outputs; ++ch) {
        if (CMDType != Diagnostics::outputState(ch))
            continue;
        const std::optional<quint32> v = DimDiag::bigEndian(a, 1, 2);
        const std::optional<quint32> i = DimDiag::bigEndian(a, 3, 2);
        if (!v || !i)
            return RdmEnd(TransCommFailed[LanType]);
        volts[ch - 1]->setText(DimDiag::tenthsText(*v));
        amps[ch - 1]->setText(DimDiag::thousandthsText(*i, DimDiag::ScaleMilli));
        if (ch >= outputs)
            return RdmEnd(TransReadSuccessfully[LanType]);
        CMDType = Diagnostics::outputState(ch + 1);
        SendStatusFrame(CMDRDMReadOutputPara, RdmGet + ch, Timing::PageShortAnswerPolls);
        return;
    }
}

// ---------------------------------------------------------------- protection status

void RDMPageController::showprotectionstatus(int status)
{
    QPushButton *lamps[] = {ui->P11ButtonStatusOVP,  ui->P11ButtonStatusSCP,  ui->P11ButtonStatusACOVP,
                            ui->P11ButtonStatusACUVP, ui->P11ButtonStatusDOTP, ui->P11ButtonStatusLOTP,
                            ui->P11ButtonStatusOPP};
    for (int f = 0; f < DimDiag::ProtectionFlagCount; ++f)
        lamps[f]->setEnabled((status & DimDiag::RdmStatusMask[f]) == 0);
}

void RDMPageController::slot_ReadProtectionStatus()
{
    if (outputChannels(Profile) == 0 || !BeginChain(QStringLiteral("ReadProtectionStatus_OVP1")))
        return;
    ui->labelStatus->setText(TransStatus140[LanType]);
    RdmListen(&RDMPageController::slotresult_ReadProtectionStatus);
    m_rdmRow = 0;
    SendStatusFrame(CMDRDMReadOutputStatus, RdmGet, Timing::PageShortAnswerPolls);
}

void RDMPageController::slotresult_ReadProtectionStatus(int state)
{
    const int channels = outputChannels(Profile);
    if (isEnded() || CMDType != QStringLiteral("ReadProtectionStatus_OVP%1").arg(m_rdmRow + 1))
        return;
    const std::optional<quint8> status = DimDiag::byteAt(ToolSerial->AckData, 1);
    if (state != 0 || !status)
        return RdmEnd(TransCommFailed[LanType]);
    int *fields[] = {&TempStatus1, &TempStatus2, &TempStatus3, &TempStatus4};
    *fields[m_rdmRow] = *status;
    if (++m_rdmRow < channels) {
        Timing::sleep(Timing::ProtectionStepPauseMs);
        CMDType = QStringLiteral("ReadProtectionStatus_OVP%1").arg(m_rdmRow + 1);
        SendStatusFrame(CMDRDMReadOutputStatus, RdmGet + m_rdmRow, Timing::PageShortAnswerPolls);
        return;
    }
    QVector<quint8> values;
    for (int n = 0; n < channels; ++n)
        values.append(quint8(*fields[n]));
    TempStatus = DimDiag::combineChannels(values, Diagnostics::selectedChannel(ui));
    showprotectionstatus(TempStatus);
    RdmEnd(TransReadSuccessfully[LanType]);
}

// ---------------------------------------------------------------- operation hours

void RDMPageController::slot_ReadWorkHours()
{
    if (!BeginChain(QLatin1String(Diagnostics::kDeviceHours)))
        return;
    ui->labelStatus->setText(TransReadHours[LanType]);
    RdmListen(&RDMPageController::slotresult_ReadWorkHours);
    SendFrame(CMDRDMReadDeviceHours, Timing::PageShortAnswerPolls);
}

void RDMPageController::slotresult_ReadWorkHours(int state)
{
    Diagnostics::WorkHoursStep(this, state, DimDiag::bigEndian(ToolSerial->AckData, 1, 4),
                               {[this] {
                                    Timing::sleep(Timing::PageStepPauseMs);
                                    SendFrame(CMDRDMReadLampHours, Timing::PageShortAnswerPolls);
                                },
                                [this](const QString &text) { RdmEnd(text); }});
}
