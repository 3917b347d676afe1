// Source encoding: UTF-8.
// Diagnostics and maintenance page on DALI: power metering, protection status, operation hours.
//
// The power-metering and protection reads run under the modal busy dialog; every read is one
// chain of the controller (BeginChain/EndChain). Values come from the diagnostics banks 205/206,
// the energy banks 202/203 and the maker's bank 7; a per-channel value is read after DTR2 selects
// the channel (250 + n - 1 for channel n, 0 clears the selection).
#include "DRV_dalicontroller.h"

#include "DRV_diagnostics.h"
#include "DRV_progresswin.h"
#include "DRV_scandali.h"
#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "DRV_toolcmd.h"
#include "DRV_translation.h"
#include "FM_dalinormalfunc.h"
#include "FM_dimdiagvalues.h"
#include "main_ui.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int Broadcast = 255;

// What the diagnostics reads differ in between the families.
struct DiagProfile {
    int searchChannels;    // 0: no bus search
    bool channelSelection; // DTR2 before the per-channel reads
    bool storesWord;       // the firmware word read becomes the feature level
};

DiagProfile diagProfile(const DALIFamilyProfile &p)
{
    const QString id = QLatin1String(p.id);
    if (id == QLatin1String("1741"))
        return {3, false, false};
    if (id == QLatin1String("1767"))
        return {0, false, false};
    if (id == QLatin1String("178D"))
        return {2, false, false};
    if (id == QLatin1String("2164"))
        return {4, true, true};
    // 1786, 2175 (three channels) and 218A (two).
    return {p.channels, true, false};
}

const char kCheckAddr[] = "ReadCurrentStatus_CheckAddr";
const char kVersion[] = "ReadCurrentStatus_Version";
const char kACVoltage[] = "ReadCurrentStatus_ACVoltage";
const char kACCurrent[] = "ReadCurrentStatus_ACCurrent";
const char kActivePower[] = "ReadCurrentStatus_ActivePower";
const char kApparentPower[] = "ReadCurrentStatus_ApparentPower";
const char kOVP[] = "ReadCurrentStatus_OVP";
const char kSCP[] = "ReadCurrentStatus_SCP";

QLabel *voltageLabel(Ui_MainWindow *ui, int channel)
{
    QLabel *labels[] = {ui->P11LabelOutputVoltage, ui->P11LabelOutputVoltage_2, ui->P11LabelOutputVoltage_3,
                        ui->P11LabelOutputVoltage_4};
    return labels[channel - 1];
}

QLabel *currentLabel(Ui_MainWindow *ui, int channel)
{
    QLabel *labels[] = {ui->P11LabelOutputCurrent, ui->P11LabelOutputCurrent_2, ui->P11LabelOutputCurrent_3,
                        ui->P11LabelOutputCurrent_4};
    return labels[channel - 1];
}

// --- protection flags in lamp order: bank and location on DALI ---
struct FlagPlace {
    int bank;
    int location;
    bool perChannel;
    const char *stem;
    const TransTable *line;
};
const FlagPlace kFlags[DimDiag::ProtectionFlagCount] = {
    {206, 26, true, "ReadProtectionStatus_OVP", &TransReadStatusOVP},
    {206, 24, true, "ReadProtectionStatus_SCP", &TransReadStatusSCP},
    {205, 19, false, "ReadProtectionStatus_ACOVP", &TransReadStatusACOVP},
    {205, 17, false, "ReadProtectionStatus_ACUVP", &TransReadStatusACUVP},
    {205, 23, false, "ReadProtectionStatus_DOTP", &TransReadStatusDOTP},
    {206, 28, false, "ReadProtectionStatus_LOTP", &TransReadStatusLOTP},
    {205, 21, true, "ReadProtectionStatus_OPP", &TransReadStatusOPP},
};

QPushButton *lamp(Ui_MainWindow *ui, int flag)
{
    QPushButton *lamps[] = {ui->P11ButtonStatusOVP,  ui->P11ButtonStatusSCP,  ui->P11ButtonStatusACOVP,
                            ui->P11ButtonStatusACUVP, ui->P11ButtonStatusDOTP, ui->P11ButtonStatusLOTP,
                            ui->P11ButtonStatusOPP};
    return lamps[flag];
}

} // namespace

// ---------------------------------------------------------------- busy dialog and selection

void DALIPageController::OpenBusyDialog(const QString &line)
{
    delete ReadProgress;
    ReadProgress = NewBusyDialog(line);
}

void DALIPageController::RunBusyDialog()
{
    // The controller may end while the dialog runs (a lost tool, a new connection): its end closes
    // the dialog, and nothing of the chain is touched afterwards.
    QPointer<WinProgress> dialog(ReadProgress);
    RunModal(dialog);
    if (ReadProgress == dialog)
        ReadProgress = nullptr;
    if (dialog)
        dialog->deleteLater();
}

void DALIPageController::CloseBusyDialog()
{
    if (ReadProgress)
        ReadProgress->slot_CloseWin();
}

void DALIPageController::WriteDTR2(int value, int waittime)
{
    CMDDALIDTR2[1] = char(value & 0xFF);
    ToolSerial->SerialWriteAbort(CMDDALIDTR2, waittime); // the answer is not examined
}

// ---------------------------------------------------------------- power metering

void DALIPageController::slot_ReadDriverStatus()
{
    const DiagProfile dp = diagProfile(Profile);
    if (!BeginChain(QLatin1String(dp.searchChannels > 0 ? kCheckAddr : kVersion)))
        return;
    OpenBusyDialog(TransReadAddrMode[LanType]);
    ui->P11ButtonRDMFeatureRead->setEnabled(false);

    if (dp.searchChannels > 0) {
        ui->labelStatus->setText(TransCheckDALIAddr[LanType]);
        ThreadAddr = new ThreadScanAllDALIDrivers(ToolSerial, DALIDriverAddr, dp.searchChannels);
        ThreadScanAllDALIDrivers *scan = ThreadAddr;
        connect(scan, &QThread::finished, scan, &QObject::deleteLater);
        m_diagLink = connect(scan, &ThreadScanAllDALIDrivers::SigOPState, this,
                             &DALIPageController::slotresult_ReadDriverStatus);
        m_scanProgress = connect(scan, &ThreadScanAllDALIDrivers::SigProcess, this, [this](const QString &text) {
            if (ReadProgress)
                ReadProgress->slot_UpdateLabel(text);
            if (text == QLatin1String("Failed") || text == QLatin1String("Successfully")) {
                disconnect(m_scanProgress);
                m_scanProgress = QMetaObject::Connection();
            }
        });
        scan->start();
    } else {
        ui->labelStatus->setText(TransStatus90[LanType]);
        ReadProgress->slot_UpdateLabel(TransStatus90[LanType]);
        LinkAccess(m_diagLink, &DALIPageController::slotresult_ReadDriverStatus);
        AccessStarted(DALINormalFunction->ReadSingleAddrConsecutiveMemBank(DALIDriverAddr, 0, 9, 10));
    }

    RunBusyDialog();
}

void DALIPageController::DriverStatusEnd(bool ok)
{
    disconnect(m_diagLink);
    m_diagLink = QMetaObject::Connection();
    ThreadAddr = nullptr; // a search deletes itself when its thread has finished
    if (ok)
        WriteDTR2(0, Timing::PageAnswerPolls);
    EndChain();
    ui->labelStatus->setText(ok ? TransReadSuccessfully[LanType] : TransCommFailed[LanType]);
    CloseBusyDialog();
}

void DALIPageController::slotresult_ReadDriverStatus(int state)
{
    if (isEnded())
        return CloseBusyDialog();
    const DiagProfile dp = diagProfile(Profile);
    const QVector<int> &out = DALINormalFunction->OutputPara;

    if (state != 0)
        return DriverStatusEnd(false);

    if (CMDType == QLatin1String(kCheckAddr)) {
        disconnect(m_diagLink);
        ThreadScanAllDALIDrivers *scan = ThreadAddr;
        ThreadAddr = nullptr;
        if (scan && scan->RootDriverAddr != DALIDriverAddr) {
            DALIDriverAddr = scan->RootDriverAddr;
            DALIDriverBuffer = scan->DriverAddr;
            DALIChannelAddr.clear();
            for (int c = 0; c < Profile.channels; ++c)
                DALIChannelAddr.insert(c, scan->ChannelAddrBuffer.value(c, Broadcast));
        }
        ui->labelStatus->setText(TransStatus90[LanType]);
        if (ReadProgress)
            ReadProgress->slot_UpdateLabel(TransStatus90[LanType]);
        CMDType = QLatin1String(kVersion);
        LinkAccess(m_diagLink, &DALIPageController::slotresult_ReadDriverStatus);
        AccessStarted(DALINormalFunction->ReadSingleAddrConsecutiveMemBank(DALIDriverAddr, 0, 9, 10));
        return;
    }

    if (CMDType == QLatin1String(kVersion)) {
        const std::optional<quint32> word = DimDiag::bigEndian(out, 0, 2);
        if (!word)
            return DriverStatusEnd(false);
        if (dp.channelSelection) {
            bool gate = false;
            if (dp.storesWord) {
                FirmwareVersion = quint16(*word);
                gate = isLowerFeatureLevel();
            } else if (Profile.hasFeatureGate()) {
                gate = int(*word) <= Profile.lowerLevelMax
                       && !(!Profile.exemptFamily.isEmpty() && ui->ComboBoxModelName->currentText() == Profile.exemptFamily)
                       && !(!Profile.exemptVariant.isEmpty() && DriverModelName == Profile.exemptVariant);
            }
            if (gate) {
                for (int ch = 2; ch <= Profile.channels; ++ch) {
                    for (QWidget *w : MeteringRow(ch))
                        w->hide();
                }
            }
            m_diagSelection = gate ? 0 : 250;
            WriteDTR2(m_diagSelection, Timing::PageAnswerPolls);
            Timing::sleep(Timing::PageStepPauseMs);
        }
        CMDType = QLatin1String(kACVoltage);
        AccessStarted(DALINormalFunction->ReadSingleAddrConsecutiveMemBank(DALIDriverAddr, 205, 11, 12));
        return;
    }

    if (CMDType == QLatin1String(kACVoltage)) {
        const std::optional<quint32> v = DimDiag::bigEndian(out, 0, 2);
        if (!v)
            return DriverStatusEnd(false);
        ui->P11LabelACVoltage->setText(DimDiag::tenthsText(*v));
        Timing::sleep(Timing::PageStepPauseMs);
        CMDType = QLatin1String(kACCurrent);
        if (ReadProgress)
            ReadProgress->slot_UpdateLabel(TransReadStatusACCurrent[LanType]);
        AccessStarted(DALINormalFunction->ReadConsecutiveMemBank(7, 19, 22));
        return;
    }

    if (CMDType == QLatin1String(kACCurrent) || CMDType == QLatin1String(kActivePower)) {
        const bool current = CMDType == QLatin1String(kACCurrent);
        const std::optional<quint32> v = DimDiag::bigEndian(out, 0, 4);
        if (!v)
            return DriverStatusEnd(false);
        if (current)
            ui->P11LabelACCurrent->setText(DimDiag::thousandthsText(*v, DimDiag::ScaleDALIMains));
        else
            ui->P11LabelActivePower->setText(DimDiag::thousandthsText(*v, DimDiag::ScaleMilli));
        Timing::sleep(Timing::PageStepPauseMs);
        if (dp.channelSelection) {
            WriteDTR2(m_diagSelection, Timing::PageAnswerPolls);
            Timing::sleep(Timing::PageStepPauseMs);
        }
        CMDType = QLatin1String(current ? kActivePower : kApparentPower);
        if (ReadProgress)
            ReadProgress->slot_UpdateLabel(current ? TransReadStatusActivePower[LanType]
                                                   : TransReadStatusApparentPower[LanType]);
        AccessStarted(DALINormalFunction->ReadSingleAddrConsecutiveMemBank(DALIDriverAddr,
                                                                           current ? 202 : 203, 12, 15));
        return;
    }

    if (CMDType == QLatin1String(kApparentPower)) {
        const std::optional<quint32> v = DimDiag::bigEndian(out, 0, 4);
        if (!v)
            return DriverStatusEnd(false);
        ui->P11LabelApparentPower->setText(DimDiag::thousandthsText(*v, DimDiag::ScaleMilli));
        Timing::sleep(Timing::PageStepPauseMs);
        if (ReadProgress)
            ReadProgress->slot_UpdateLabel(TransReadOutputPara[LanType]);
        if (dp.channelSelection) {
            WriteDTR2(m_diagSelection, Timing::PageAnswerPolls);
            Timing::sleep(Timing::PageStepPauseMs);
            CMDType = Diagnostics::outputState(1);
            AccessStarted(DALINormalFunction->ReadSingleAddrConsecutiveMemBank(
                DALIChannelAddr.value(0, Broadcast), 206, 18, 21));
        } else {
            CMDType = QLatin1String(kOVP);
            AccessStarted(DALINormalFunction->ReadMemoryBank(206, 26));
        }
        return;
    }

    if (CMDType == QLatin1String(kOVP) || CMDType == QLatin1String(kSCP)) {
        if (out.isEmpty())
            return DriverStatusEnd(false);
        const bool ovp = CMDType == QLatin1String(kOVP);
        (ovp ? m_heldOVP : m_heldSCP) = out.at(0);
        Timing::sleep(Timing::PageStepPauseMs);
        if (ovp) {
            if (ReadProgress)
                ReadProgress->slot_UpdateLabel(TransReadOutputPara[LanType]);
            CMDType = QLatin1String(kSCP);
            AccessStarted(DALINormalFunction->ReadMemoryBank(206, 24));
        } else {
            CMDType = Diagnostics::outputState(1);
            AccessStarted(DALINormalFunction->ReadConsecutiveMemBank(206, 18, 21));
        }
        return;
    }

    for (int ch = 1; ch <= 4; ++ch) {
        if (CMDType != Diagnostics::outputState(ch))
            continue;
        const std::optional<quint32> volts = DimDiag::bigEndian(out, 0, 2);
        const std::optional<quint32> amps = DimDiag::bigEndian(out, 2, 2);
        if (!volts || !amps)
            return DriverStatusEnd(false);
        voltageLabel(ui, ch)->setText(DimDiag::tenthsText(*volts));
        const bool tripped = !dp.channelSelection && (m_heldOVP != 0 || m_heldSCP != 0);
        currentLabel(ui, ch)->setText(tripped ? QStringLiteral("0.0")
                                              : DimDiag::thousandthsText(*amps, DimDiag::ScaleMilli));
        const bool last = !dp.channelSelection || ch >= Profile.channels || (ch == 1 && isLowerFeatureLevel());
        if (last)
            return DriverStatusEnd(true);
        Timing::sleep(Timing::PageStepPauseMs);
        WriteDTR2(250 + ch, Timing::PageAnswerPolls);
        Timing::sleep(Timing::PageStepPauseMs);
        CMDType = Diagnostics::outputState(ch + 1);
        if (ReadProgress)
            ReadProgress->slot_UpdateLabel(TransReadOutputPara[LanType]);
        AccessStarted(DALINormalFunction->ReadSingleAddrConsecutiveMemBank(
            DALIChannelAddr.value(ch, Broadcast), 206, 18, 21));
        return;
    }
}

// ---------------------------------------------------------------- protection status

void DALIPageController::slot_ReadProtectionStatus()
{
    const DiagProfile dp = diagProfile(Profile);
    const int channels = dp.channelSelection ? Profile.channels : 1;

    // The steps in order: per-channel flags once per channel, the driver's flags once.
    QVector<ProtectionStep> steps;
    for (int f = 0; f < DimDiag::ProtectionFlagCount; ++f) {
        const FlagPlace &place = kFlags[f];
        if (!place.perChannel) {
            steps.append({QLatin1String(place.stem), f, 0, 0, DALIDriverAddr, place.line});
            continue;
        }
        for (int n = 1; n <= channels; ++n) {
            int pause = Timing::ProtectionStepPauseMs;
            if (!dp.channelSelection) // single read: the pauses around the lamp of the flag before
                pause = f == 0 ? Timing::ProtectionStepPauseMs
                               : (f == 1 ? 3 : 2) * Timing::ProtectionStepPauseMs;
            else if (f == 0 && n == 1)
                pause = 0;
            steps.append({QLatin1String(place.stem) + QString::number(n), f, dp.channelSelection ? n : 0, pause,
                          DALIChannelAddr.value(n - 1, Broadcast), n == 1 ? place.line : nullptr});
        }
    }
    if (!BeginChain(steps.first().state))
        return;
    m_protSteps = steps;
    m_protStep = 0;
    ui->labelStatus->setText(TransStatus140[LanType]);
    ui->P11ButtonReadProtecionStatus->setEnabled(false);
    OpenBusyDialog(TransReadStatusOVP[LanType]);
    LinkAccess(m_diagLink, &DALIPageController::slotresult_ReadProtectionStatus);
    ProtectionRequest();

    RunBusyDialog();
}

void DALIPageController::ProtectionRequest()
{
    const ProtectionStep &step = m_protSteps.at(m_protStep);
    const FlagPlace &place = kFlags[step.flag];
    Timing::sleep(step.pauseMs);
    CMDType = step.state;
    if (step.line && ReadProgress)
        ReadProgress->slot_UpdateLabel((*step.line)[LanType]);
    if (step.channel > 0) {
        WriteDTR2(250 + step.channel - 1, Timing::PageShortAnswerPolls);
        Timing::sleep(Timing::ProtectionStepPauseMs);
    }
    AccessStarted(DALINormalFunction->ReadSingleAddrMemoryBank(step.address, place.bank, place.location));
}

void DALIPageController::ProtectionEnd(bool ok)
{
    disconnect(m_diagLink);
    m_diagLink = QMetaObject::Connection();
    EndChain();
    ui->labelStatus->setText(ok ? TransReadSuccessfully[LanType] : TransCommFailed[LanType]);
    CloseBusyDialog();
}

void DALIPageController::slotresult_ReadProtectionStatus(int state)
{
    if (isEnded())
        return CloseBusyDialog();
    if (m_protStep < 0 || m_protStep >= m_protSteps.size() || CMDType != m_protSteps.at(m_protStep).state)
        return;
    const QVector<int> &out = DALINormalFunction->OutputPara;
    if (state != 0 || out.isEmpty())
        return ProtectionEnd(false);

    const ProtectionStep &step = m_protSteps.at(m_protStep);
    const int byte = out.at(0) & 0xFF;
    int *fields[] = {&TempOVPStatus1, &TempOVPStatus2, &TempOVPStatus3, &TempOVPStatus4};
    const bool lastOfFlag = m_protStep + 1 >= m_protSteps.size() || m_protSteps.at(m_protStep + 1).flag != step.flag;
    if (step.channel > 0) {
        *fields[step.channel - 1] = byte;
        if (lastOfFlag) {
            QVector<quint8> values;
            for (int n = 1; n <= step.channel; ++n)
                values.append(quint8(*fields[n - 1]));
            TempOVPStatus = DimDiag::combineChannels(values, Diagnostics::selectedChannel(ui));
            lamp(ui, step.flag)->setEnabled(TempOVPStatus == 0);
        }
    } else {
        TempOVPStatus = byte;
        lamp(ui, step.flag)->setEnabled(byte == 0);
    }
    if (++m_protStep >= m_protSteps.size())
        return ProtectionEnd(true);
    ProtectionRequest();
}

// ---------------------------------------------------------------- operation hours

void DALIPageController::slot_ReadWorkHours()
{
    if (!BeginChain(QLatin1String(Diagnostics::kDeviceHours)))
        return;
    ui->labelStatus->setText(TransReadHours[LanType]);
    ui->P11ButtonReadOPHours->setEnabled(false);
    LinkAccess(m_diagLink, &DALIPageController::slotresult_ReadWorkHours);
    AccessStarted(DALINormalFunction->ReadSingleAddrConsecutiveMemBank(DALIDriverAddr, 205, 4, 7));
}

void DALIPageController::WorkHoursEnd(const QString &text)
{
    disconnect(m_diagLink);
    m_diagLink = QMetaObject::Connection();
    EndChain();
    ui->labelStatus->setText(text);
}

void DALIPageController::slotresult_ReadWorkHours(int state)
{
    Diagnostics::WorkHoursStep(
        this, state, DimDiag::bigEndian(DALINormalFunction->OutputPara, 0, 4),
        {[this] {
             AccessStarted(DALINormalFunction->ReadSingleAddrConsecutiveMemBank(DALIDriverAddr, 206, 14, 17));
         },
         [this](const QString &text) { WorkHoursEnd(text); }});
}
