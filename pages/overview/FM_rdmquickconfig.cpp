// Source encoding: UTF-8.
// RDM output pages, part four: the Quick configuration group of the Overview: enabling and
// linking of its items, its notices, the read run that fills it from the driver and the write
// run of its checked items, both behind the busy dialog.
#include "output/DRV_outputdata.h"
#include "DRV_rdmcontroller.h"

#include "DRV_progresswin.h"
#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "DRV_toolcmd.h"
#include "DRV_translation.h"
#include "WinProgrress_ui.h"
#include "main_ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QProgressBar>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

using namespace RDMOutput;

namespace {

// Runs the group as two answer-driven sequences: a starter takes the chain with BeginChain, opens
// the dialog, links a result slot and sends a frame, and from then on each answer picks the next
// one. CMDType names the awaited step and m_quickChannel the channel of a current step, so both
// have to be set before the frame goes out. The read run moves on through QuickReadNext, the write
// run re-enters QuickWriteFrom until no ticked item is left. An end has to unlink the slot, give
// the chain back with EndChain and close the dialog.
constexpr int kFrameWait = 10;

const QString kQR = QStringLiteral("ReadQuickConfig_");
const QString kQRFirmware = QStringLiteral("ReadQuickConfig_FWVersion");
const QString kQRAddrMode = QStringLiteral("ReadQuickConfig_AddrMode");
const QString kQRCurrent = QStringLiteral("ReadQuickConfig_OutputCurrent");
const QString kQRNTC = QStringLiteral("ReadQuickConfig_NTCType");
const QString kQROTP = QStringLiteral("ReadQuickConfig_OTPPara");
const QString kQROTP1 = QStringLiteral("ReadQuickConfig_OTPPara1");

// Besides being the common prefix, this bare name is the state of a write run that has begun but
// has no step yet; the result slot ignores answers in that state.
const QString kQW = QStringLiteral("WriteQuickConfig_");
const QString kQWAddrMode = QStringLiteral("WriteQuickConfig_AddrMode");
const QString kQWCurrent = QStringLiteral("WriteQuickConfig_OutputCurrent%1");
const QString kQWNTC = QStringLiteral("WriteQuickConfig_NTCType");
const QString kQWOTP = QStringLiteral("WriteQuickConfig_LEDOTP");
const QString kQWOTP1 = QStringLiteral("WriteQuickConfig_LEDOTP1");

// The values give the order of the write run. QuickWriteFrom compares with <=, so an item needs a
// higher number than those written before it, and ItemDone has to stay the highest.
enum QuickItem { ItemAddrMode = 0, ItemCurrent = 1, ItemNTC = 2, ItemOTP = 3, ItemDone = 4 };

// The index is clamped to 0..3: -1 gives the box of channel 1 and 7 that of channel 4 instead of
// reading outside the array.
QSpinBox *quickBox(Ui_MainWindow *ui, int channel)
{
    QSpinBox *boxes[4] = {ui->P1SpinBoxCH1Current, ui->P1SpinBoxCH2Current, ui->P1SpinBoxCH3Current,
                          ui->P1SpinBoxCH4Current};
    return boxes[qBound(0, channel, 3)];
}

} // namespace

// ---------------------------------------------------------------- enabling and links

// ---------------------------------------------------------------- busy dialog

void RDMPageController::OpenOutputProgress(const QString &text)
{
    CloseOutputProgress();
    ReadProgress = new WinProgress(LanType);
    ReadProgress->setAttribute(Qt::WA_DeleteOnClose);
    if (QWidget *frame = FormWindow()) {
        const QRect g = frame->frameGeometry();
        ReadProgress->move(g.center().x() - ReadProgress->width() / 2, g.center().y() - ReadProgress->height() / 2);
    }
    // With minimum and maximum both 0, a QProgressBar shows a busy indicator instead of a
    // percentage.
    ReadProgress->ui->progressBar->setMaximum(0);
    ReadProgress->ui->progressBar->setMinimum(0);
    ReadProgress->slot_UpdateLabel(text);
    // A controller that ends while its run is open (the tool was lost, the main window moved on)
    // takes the dialog with it, so that no busy dialog outlives the run it belongs to.
    connect(this, &QObject::destroyed, ReadProgress.data(), &WinProgress::slot_CloseWin);
}

void RDMPageController::CloseOutputProgress()
{
    if (ReadProgress)
        ReadProgress->slot_CloseWin();
}

// ---------------------------------------------------------------- read run

void RDMPageController::slot_ReadQuickConfig()
{
    if (!BeginChain(kQRFirmware))
        return;
    OpenOutputProgress(TransReadQuickConfig[LanType]);
    ui->labelStatus->setText(TransReadQuickConfig[LanType]);
    OutputLink(&RDMPageController::slotresult_ReadQuickConfig);
    OutputSend(CMDRDMReadFWVersion, kFrameWait);
    RunModal(ReadProgress);
}

// CMDType is set before the pause and the send, because slotresult_ReadQuickConfig tells from it
// which answer it holds. The last branch has no test: a step not named above it reads the OTP end
// point.
void RDMPageController::QuickReadNext(const QString &step)
{
    CMDType = step;
    Timing::sleep(Timing::OutputNextStepPauseMs);
    if (step == kQRAddrMode) {
        OutputSend(UsesDimModeParameter() ? CMDRDMReadDimMode : CMDRDMReadAddrMode, kFrameWait);
    } else if (step.startsWith(kQRCurrent)) {
        SendCurrentGet(m_quickChannel);
    } else if (step == kQRNTC) {
        OutputSend(CMDRDMReadNTCType, kFrameWait);
    } else if (step == kQROTP) {
        OutputSend(CMDRDMReadLEDOTPStartPoint, kFrameWait);
    } else {
        OutputSend(CMDRDMReadLEDOTPEndPoint, kFrameWait);
    }
}

// Ends the run at the first failed step; values that earlier steps put into the widgets stay
// there. The slot is cut and the dialog closed before the message is shown.
void RDMPageController::QuickReadFail()
{
    OutputUnlink();
    CloseOutputProgress();
    ui->labelStatus->setText(TransCommFailed[LanType]);
    ShowDebugInfo(TransCommFailed[LanType]);
    EndChain();
}

void RDMPageController::slotresult_ReadQuickConfig(int state)
{
    if (!CMDType.startsWith(kQR))
        return;
    // Word steps use a.at(2) below and so ask for 3 bytes, the others for 2. The kQROTP prefix
    // covers the start and the end point.
    const bool word = CMDType == kQRFirmware || CMDType.startsWith(kQRCurrent) || CMDType.startsWith(kQROTP);
    if (OutputStepState(state, word ? 3 : 2) != 0) {
        QuickReadFail();
        return;
    }
    const QByteArray &a = ToolSerial->AckData;
    const int b1 = quint8(a.at(1));
    // Plain words come high byte first: 0x02 and 0x58 give 600. The firmware word below is built
    // the other way round, with a.at(2) as its high byte.
    const int pair = word ? (b1 << 8 | quint8(a.at(2))) : b1;
    const Layout &layout = LayoutFor(Profile);

    if (CMDType == kQRFirmware) {
        FirmwareVersion = FeatureLevelFromWord(quint16(quint8(a.at(2)) << 8 | b1));
        m_quickChannel = 0;
        QuickReadNext(Profile.addressMode ? kQRAddrMode : kQRCurrent);
    } else if (CMDType == kQRAddrMode) {
        const int index = ModeIndex(layout, b1, ui->P1ComBoxAddrMode->count());
        // The notice is cut while both lists are set, so that a mode read from the driver does not
        // raise it like a user's choice; it is restored only if it was connected before.
        const bool noticed = isAddrModeNoticeConnected();
        CutAddrModeNotice();
        ui->P1ComBoxAddrMode->setCurrentIndex(index);
        ui->P10ComBoxAddrMode->setCurrentIndex(index);
        if (noticed)
            RestoreAddrModeNotice();
        if (layout.quickReadView)
            ApplyAddrModeView(index);
        m_quickChannel = 0;
        QuickReadNext(kQRCurrent);
    } else if (CMDType.startsWith(kQRCurrent)) {
        const int c = m_quickChannel;
        if (c == 0 && Profile.addressMode)
            ui->P1SpinBoxAllCurrent->setValue(pair);
        quickBox(ui, c)->setValue(pair);
        if (c + 1 < Profile.channels) {
            m_quickChannel = c + 1;
            QuickReadNext(kQRCurrent + QString::number(c + 1));
        } else {
            // Only the NTCChoice gate can skip the NTC step, judged by the level read at the start
            // of this run: with gateMax 5, level 5 goes straight to the OTP start point, level 6
            // reads the NTC type first.
            const bool ntc = Profile.gate != RDMFamilyProfile::Gate::NTCChoice || FirmwareVersion > Profile.gateMax;
            QuickReadNext(ntc ? kQRNTC : kQROTP);
        }
    } else if (CMDType == kQRNTC) {
        SetNTCRadios(b1 != 0, true);
        QuickReadNext(kQROTP);
    } else if (CMDType == kQROTP) {
        ui->P1SpinBoxOTPStartPoint->setValue(pair);
        QuickReadNext(kQROTP1);
    } else {
        ui->P1SpinBoxOTPEndPoint->setValue(pair);
        CloseOutputProgress();
        ui->labelStatus->setText(TransReadSuccessfully[LanType]);
        OutputUnlink();
        EndChain();
    }
}

// ---------------------------------------------------------------- write run

void RDMPageController::slot_WriteQuickConfig()
{
    const bool modeTicked = Profile.addressMode && ui->P1CheckBoxAddrMode->isChecked();
    if (modeTicked && ui->P1ComBoxAddrMode->currentIndex() < 0) {
        // The address mode is ticked but the list shows none: nothing of the run is written.
        SayNoValueToWrite();
        return;
    }
    if (!BeginChain(kQW))
        return;
    const bool any = modeTicked || ui->P1CheckBoxOutputCurrent->isChecked()
                     || ui->P1CheckBoxNTCType->isChecked() || ui->P1CheckBoxLEDOTP->isChecked();
    // The chain is already taken at this point, so leaving without a ticked item has to give it
    // back.
    if (!any) {
        ShowDebugInfo(TextSelectOneItem(LanType));
        EndChain();
        return;
    }
    OpenOutputProgress(TransWriteAddrMode[LanType]);
    QuickWriteFrom(ItemAddrMode, false);
    RunModal(ReadProgress);
}

// Starts the first ticked item at or after the given one and returns; its answer leads
// slotresult_WriteQuickConfig to call again with a later number. With item 2 and only the OTP box
// ticked, the tests for 0 and 1 fail, NTC is unticked and the OTP start point is sent. If nothing
// is left, the code falls through to the finish.
void RDMPageController::QuickWriteFrom(int item, bool pause)
{
    auto say = [this](const QString &text) {
        if (ReadProgress)
            ReadProgress->slot_UpdateLabel(text);
        ui->labelStatus->setText(text);
    };
    if (item <= ItemAddrMode && Profile.addressMode && ui->P1CheckBoxAddrMode->isChecked()) {
        const int index = ui->P1ComBoxAddrMode->currentIndex(); // a mode: the start refused none
        CMDType = kQWAddrMode;
        say(TransWriteAddrMode[LanType]);
        const bool dim = UsesDimModeParameter();
        QByteArray &row = dim ? CMDRDMWriteDimMode : CMDRDMWriteAddrMode;
        PatchByte(row, 5, index);
        ToolSerial->SerialWriteAbort(row, kFrameWait);  // its answer is not looked at: the read-back decides
        for (int i = 0; i < 5; ++i)
            Timing::sleep(Timing::AddrModeSettlePauseMs);
        // Linked only after the write and its settle time, so that the slot's first answer is the
        // read-back and not the completion of the write.
        OutputLink(&RDMPageController::slotresult_WriteQuickConfig);
        OutputSend(dim ? CMDRDMReadDimMode : CMDRDMReadAddrMode, kFrameWait);
        return;
    }
    OutputLink(&RDMPageController::slotresult_WriteQuickConfig);
    if (item <= ItemCurrent && ui->P1CheckBoxOutputCurrent->isChecked()) {
        CMDType = kQWCurrent.arg(1);
        m_quickChannel = 0;
        say(TransWritingCurrent[LanType]);
        if (pause)
            Timing::sleep(Timing::OutputNextStepPauseMs);
        SendCurrentSet(0, quickBox(ui, 0)->value());
        return;
    }
    if (item <= ItemNTC && ui->P1CheckBoxNTCType->isChecked()) {
        CMDType = kQWNTC;
        say(TransWritingOTP[LanType]);
        if (pause)
            Timing::sleep(Timing::OutputNextStepPauseMs);
        PatchByte(CMDRDMWriteNTCType, 5, ui->P1RButtonNTCType33K->isChecked() ? 0 : 1);
        OutputSend(CMDRDMWriteNTCType, kFrameWait);
        return;
    }
    if (item <= ItemOTP && ui->P1CheckBoxLEDOTP->isChecked()) {
        CMDType = kQWOTP;
        say(TransWritingOTP[LanType]);
        if (pause)
            Timing::sleep(Timing::OutputNextStepPauseMs);
        PatchOTPWrite(0, OTPStartValue(ui->P1SpinBoxOTPStartPoint->value()));
        OutputSend(CMDRDMWriteOTP, kFrameWait);
        return;
    }
    // Finish.
    OutputUnlink();
    ui->labelStatus->setText(TransWriteSuccessfully[LanType]);
    EndChain();
    CloseOutputProgress();
}

// The form can be reset while the message box is open, hence the test before the chain and the
// widgets are touched again. The P10 list receives a written mode only after its read-back, so
// copying it back drops an unconfirmed choice but keeps a mode that was confirmed before a later
// item failed.
void RDMPageController::QuickWriteFail()
{
    OutputUnlink();
    ui->labelStatus->setText(TransCommFailed[LanType]);
    ShowDebugInfo(TransCommFailed[LanType]);
    if (isEnded())
        return; // the form was reset under the box
    EndChain();
    CloseOutputProgress();
    // An address mode the driver has not confirmed is dropped from the group.
    if (Profile.addressMode)
        ui->P1ComBoxAddrMode->setCurrentIndex(ui->P10ComBoxAddrMode->currentIndex());
}

void RDMPageController::slotresult_WriteQuickConfig(int state)
{
    if (!CMDType.startsWith(kQW) || CMDType == kQW)
        return;
    if (CMDType == kQWAddrMode) {
        const int index = ui->P1ComBoxAddrMode->currentIndex();
        const QByteArray &answer = ToolSerial->AckData;
        // An answer too short to hold the mode is passed on as -1, which cannot equal the index,
        // as the start refused an empty selection.
        if (!ReadBackConfirms(state, answer.size() >= 2 ? quint8(answer.at(1)) : -1, index)) {
            QuickWriteFail();
            return;
        }
        ui->P10ComBoxAddrMode->setCurrentIndex(index);
        ApplyAddrModeView(index);
        QuickWriteFrom(ItemCurrent, true);
        return;
    }
    if (OutputStepState(state, 1) != 0) {
        QuickWriteFail();
        return;
    }
    // Cutting the two characters of %1 leaves the part that the numbered channel steps share.
    if (CMDType.startsWith(kQWCurrent.left(kQWCurrent.size() - 2))) {
        const int c = m_quickChannel;
        if (c + 1 < Profile.channels) {
            m_quickChannel = c + 1;
            // State names count channels from 1: after index 0 the name ends in 2 while index 1 is
            // sent.
            CMDType = kQWCurrent.arg(c + 2);
            Timing::sleep(Timing::OutputNextStepPauseMs);
            SendCurrentSet(c + 1, quickBox(ui, c + 1)->value());
        } else {
            QuickWriteFrom(ItemNTC, true);
        }
    } else if (CMDType == kQWNTC) {
        QuickWriteFrom(ItemOTP, true);
    } else if (CMDType == kQWOTP) {
        // One tick stands for two frames; only the answer to the second, handled in the last
        // branch, leads to the finish.
        CMDType = kQWOTP1;
        ui->labelStatus->setText(TransWritingOTP[LanType]);
        Timing::sleep(Timing::OutputNextStepPauseMs);
        PatchOTPWrite(1, OTPEndValue(ui->P1SpinBoxOTPEndPoint->value()));
        OutputSend(CMDRDMWriteOTP, kFrameWait);
    } else {
        QuickWriteFrom(ItemDone, true);
    }
}
