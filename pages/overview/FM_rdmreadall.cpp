// Source encoding: UTF-8.
// Read all data and status over RDM: behind the busy dialog, one get frame after the other reads
// the firmware word (the controller's feature level), the product index, the device ID, the mains
// readings and, where the family reports them at its level, every channel's output readings and
// protection status; the report box shows them and Save keeps them as a record in Profile.
#include "DRV_rdmcontroller.h"

#include "DRV_progresswin.h"
#include "DRV_rdmreport.h"
#include "DRV_readallvalues.h"
#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "DRV_toolcmd.h"
#include "DRV_translation.h"
#include "diagnostics/FM_dimdiagvalues.h"
#include "DRV_drivesummary.h"
#include "main_ui.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int RdmGet = 0x10;
constexpr quint64 DriverIDManufacturer = 0x7FF6; // upper 16 bits of the driver ID (an RDM UID)

const QString kFWVersion = QStringLiteral("ReadAll_Read_FWVersion");
const QString kProductIndex = QStringLiteral("ReadAll_Read_GTIN");
const QString kID = QStringLiteral("ReadAll_Read_ID");
const QString kAC = QStringLiteral("ReadAll_Read_ACVoltage");
const QString kActivePower = QStringLiteral("ReadAll_Read_ActivePower");
const QString kApparentPower = QStringLiteral("ReadAll_Read_ApparentPower");
const QString kOutputPrefix = QStringLiteral("ReadAll_Read_OutputCurrent");
const QString kStatusPrefix = QStringLiteral("ReadAll_Read_StatusOVP");

// The channel 1..4 of a per-channel state, 0 when the state is not one of them.
int channelOf(const QString &state, const QString &prefix)
{
    if (!state.startsWith(prefix) || state.size() != prefix.size() + 1)
        return 0;
    const int n = state.at(prefix.size()).digitValue();
    return n >= 1 && n <= 4 ? n : 0;
}

} // namespace

int RDMPageController::ReadAllChannels() const
{
    if (!Profile.outputReadings || isLowerFeatureLevel())
        return 0;
    return qBound(1, Profile.channels, 4);
}

void RDMPageController::ReadAllStepText(const QString &text)
{
    ui->labelStatus->setText(text);
    if (ReadProgress)
        ReadProgress->slot_UpdateLabel(text);
}

// The next frame of the chain, after the step pause; channelIndex >= 0 patches a per-channel frame.
void RDMPageController::ReadAllSend(QByteArray &frame, int channelIndex, int waittime)
{
    Timing::sleep(Timing::RDMReadAllStepPauseMs);
    if (channelIndex >= 0)
        SendStatusFrame(frame, RdmGet + channelIndex, waittime);
    else
        SendFrame(frame, waittime);
}

void RDMPageController::slot_ReadAllDataAndStatus()
{
    if (!BeginChain(kFWVersion))
        return;
    OpenOutputProgress(TransReadAllData[LanType]);
    ui->labelStatus->setText(TransReadAllData[LanType]);
    ui->P1ButtonReadAllData->setEnabled(false);
    m_readAllLink = ListenLink(&RDMPageController::slotresult_ReadAllDataAndStatusProcess);
    SendFrame(CMDRDMReadFWVersion, Timing::RDMReadAllWaitPolls);
    RunModal(ReadProgress);
}

void RDMPageController::slotresult_ReadAllDataAndStatusProcess(int state)
{
    if (isEnded()) {
        CloseOutputProgress();
        return;
    }
    if (state != 0)
        return ReadAllFail();
    const QByteArray &a = ToolSerial->AckData;
    const QString step = CMDType;
    // Every step reads its bytes at fixed places; an answer without them is a failed step, and
    // nothing of it is stored.
    const auto value = [&a](int offset, int count) { return DimDiag::bigEndian(a, offset, count); };

    if (step == kFWVersion) {
        if (a.size() < 3)
            return ReadAllFail();
        FirmwareVersion = FeatureLevelFromWord(quint16(quint8(a.at(2)) << 8 | quint8(a.at(1))));
        CMDType = kProductIndex;
        ReadAllStepText(TransReadingProductIndex[LanType]);
        return ReadAllSend(CMDRDMReadProductIndex, -1, Timing::RDMReadAllProductIndexWaitPolls);
    }
    if (step == kProductIndex) {
        const auto index = value(1, 2);
        if (!index)
            return ReadAllFail();
        DriverModelProductIndex = quint16(*index);
        CMDType = kID;
        ReadAllStepText(TransReadingID[LanType]);
        return ReadAllSend(CMDRDMReadDID, -1, Timing::RDMReadAllWaitPolls);
    }
    if (step == kID) {
        const auto device = value(1, 4);
        if (!device)
            return ReadAllFail();
        TempDriverID = DriverIDManufacturer << 32 | quint64(*device);
        CMDType = kAC;
        ReadAllStepText(TransReadInputPara[LanType]);
        return ReadAllSend(CMDRDMReadAC, -1, Timing::RDMReadAllWaitPolls);
    }
    if (step == kAC) {
        const auto volts = value(1, 2);
        const auto amps = value(3, 2);
        if (!volts || !amps)
            return ReadAllFail();
        TempACVoltage = quint16(*volts);
        TempACCurrent = quint16(*amps);
        CMDType = kActivePower;
        ReadAllStepText(TransReadOutputPara[LanType]);
        return ReadAllSend(CMDRDMReadActivePower, -1, Timing::RDMReadAllWaitPolls);
    }
    if (step == kActivePower) {
        const auto power = value(1, 4);
        if (!power)
            return ReadAllFail();
        TempActivePower = *power;
        CMDType = kApparentPower;
        return ReadAllSend(CMDRDMReadApparentPower, -1, Timing::RDMReadAllWaitPolls);
    }
    if (step == kApparentPower) {
        const auto power = value(1, 4);
        if (!power)
            return ReadAllFail();
        TempApparentPower = *power;
        // The gate is taken with the firmware word of this run.
        if (ReadAllChannels() == 0)
            return ReadAllFinish();
        CMDType = kOutputPrefix + QLatin1Char('1');
        return ReadAllSend(CMDRDMReadOutputPara, 0, Timing::RDMReadAllWaitPolls);
    }

    const int channels = qBound(1, Profile.channels, 4);
    if (const int n = channelOf(step, kOutputPrefix)) {
        const auto volts = value(1, 2);
        const auto amps = value(3, 2);
        if (!volts || !amps || n > channels)
            return ReadAllFail();
        quint16 *const voltage[] = {&TempCH01Voltage, &TempCH02Voltage, &TempCH03Voltage, &TempCH04Voltage};
        quint16 *const current[] = {&TempCH01Current, &TempCH02Current, &TempCH03Current, &TempCH04Current};
        *voltage[n - 1] = quint16(*volts);
        *current[n - 1] = quint16(*amps);
        if (n < channels) {
            CMDType = kOutputPrefix + QString::number(n + 1);
            return ReadAllSend(CMDRDMReadOutputPara, n, Timing::RDMReadAllWaitPolls);
        }
        CMDType = kStatusPrefix + QLatin1Char('1');
        ReadAllStepText(TransReadStatus[LanType]);
        return ReadAllSend(CMDRDMReadOutputStatus, 0, Timing::RDMReadAllWaitPolls);
    }
    if (const int n = channelOf(step, kStatusPrefix)) {
        const auto status = DimDiag::byteAt(a, 1);
        if (!status || n > channels)
            return ReadAllFail();
        TempStatus = n == 1 ? int(*status) : (TempStatus | int(*status));
        if (n < channels) {
            CMDType = kStatusPrefix + QString::number(n + 1);
            return ReadAllSend(CMDRDMReadOutputStatus, n, Timing::RDMReadAllWaitPolls);
        }
        int *const flags[] = {&TempOVP, &TempSCP, &TempACOVP, &TempACUVP, &TempDOTP, &TempLOTP, &TempOPP};
        for (int bit = 0; bit < DimDiag::ProtectionFlagCount; ++bit)
            *flags[bit] = TempStatus & DimDiag::RdmStatusMask[bit];
        return ReadAllFinish();
    }
    // A completion for a step this chain does not know: the chain cannot go on.
    ReadAllFail();
}

void RDMPageController::ReadAllFail()
{
    // Cut first, so that no late completion reaches the chain while the failure box is open.
    disconnect(m_readAllLink);
    m_readAllLink = QMetaObject::Connection();
    ui->labelStatus->setText(TransCommFailed[LanType]);
    CloseOutputProgress();
    EndChain(); // the Read all button and the other starters come back
    ShowDebugInfo(TransCommFailed[LanType]);
}

void RDMPageController::ReadAllFinish()
{
    disconnect(m_readAllLink);
    m_readAllLink = QMetaObject::Connection();
    ui->labelStatus->setText(TransReadSuccessfully[LanType]);
    CloseOutputProgress();
    EndChain(); // the Read all button and the other starters come back
    ShowAllDataAndStatus();
}

void RDMPageController::ShowAllDataAndStatus()
{
    RdmReportData d{DriverModelProductIndex, TempDriverID};
    CopyReadAllValues(*this, d);
    d.channels = ReadAllChannels();
    const int flags[] = {TempOVP, TempSCP, TempACOVP, TempACUVP, TempDOTP, TempLOTP, TempOPP};
    for (int bit = 0; bit < DimDiag::ProtectionFlagCount; ++bit)
        d.status |= flags[bit] ? DimDiag::RdmStatusMask[bit] : 0;
    RunDriverSummaryBox(this, ComposeRdmReport(d, LanType), true, DriverModelGTIN, TempDriverID,
                        [this](const QString &text) { ShowDebugInfo(text); });
}
