// Source encoding: UTF-8.
// RDM output pages, part three: the Channel configuration page: the channel enable mask (read
// on entry, confirmed writes per channel box) and the address mode (read, and the write with its
// delayed read-back), with the address-mode view of the other pages.
#include "output/DRV_outputdata.h"
#include "DRV_rdmcontroller.h"
#include "DRV_checkbox.h"

#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "DRV_toolcmd.h"
#include "DRV_translation.h"
#include "DRV_uistyle.h"
#include "main_ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>

#include <memory>
#include <vector>

using namespace RDMOutput;

namespace {

constexpr int kEntryReadWait = 20;
constexpr int kFrameWait = 10;

const QString kReadMask = QStringLiteral("ReadChannelMask");
const QString kWriteMask = QStringLiteral("WriteChannelMask%1");
const QString kReadAddrMode = QStringLiteral("ReadAddrMode");
const QString kAddrWrite = QStringLiteral("WriteAddrMode_Write");
const QString kAddrDelay = QStringLiteral("WriteAddrMode_Delay");
const QString kAddrRead = QStringLiteral("WriteAddrMode_Read");

const char kLED[3][40] = {"border-image: url(:/rc/rc/LED1.png);", "border-image: url(:/rc/rc/LED2.png);",
                          "border-image: url(:/rc/rc/LED3.png);"};

// The mask handlers as the shared wiring links them (by the controller base's members).
using Toggle = void (DriverPageController::*)(int);
const Toggle kToggles[3] = {&DriverPageController::slot_P2Channel2Mask, &DriverPageController::slot_P2Channel3Mask,
                            &DriverPageController::slot_P2Channel4Mask};

QCheckBox *maskBox(Ui_MainWindow *ui, int channel)
{
    QCheckBox *boxes[4] = {ui->P10CheckBoxChannel1Mask, ui->P10CheckBoxChannel2Mask, ui->P10CheckBoxChannel3Mask,
                           ui->P10CheckBoxChannel4Mask};
    return boxes[qBound(1, channel, 4) - 1];
}

QList<QPushButton *> lamps(Ui_MainWindow *ui, View view, int channel)
{
    const int c = channel - 1;
    switch (view) {
    case View::ThreeStrips: {
        QPushButton *b[3] = {ui->P2ButtonConState1_2, ui->P2ButtonConState2_2, ui->P2ButtonConState3_2};
        return c < 3 ? QList<QPushButton *>{b[c]} : QList<QPushButton *>{};
    }
    case View::TwoStrips: {
        QPushButton *b[2] = {ui->P2ButtonConState2CH1, ui->P2ButtonConState2CH2};
        return c < 2 ? QList<QPushButton *>{b[c]} : QList<QPushButton *>{};
    }
    case View::FourPages: {
        QPushButton *a[4] = {ui->P2Button4CHConState1, ui->P2Button4CHConState2, ui->P2Button4CHConState3,
                             ui->P2Button4CHConState4};
        QPushButton *b[4] = {ui->P2Button4CHConState1_2, ui->P2Button4CHConState2_2, ui->P2Button4CHConState3_2,
                             ui->P2Button4CHConState4_2};
        return {a[c], b[c]};
    }
    case View::None: break;
    }
    return {};
}

// The question in the controller's modal run; its end closes it with Cancel.
bool askYes(DriverPageController *controller, const QString &text)
{
    QMessageBox box;
    box.setText(text);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    return controller->RunModal(&box) == QMessageBox::Yes;
}

} // namespace

// ---------------------------------------------------------------- channel mask

void RDMPageController::SetChannelShown(int channel, bool on, bool controls)
{
    SetBoxChecked(maskBox(ui, channel), on);
    for (QPushButton *lamp : lamps(ui, LayoutFor(Profile).view, channel))
        lamp->setEnabled(on);
    if (!controls || channel < 2 || channel > 4)
        return;
    QSlider *sliders[3] = {ui->P3HSliderProgramCurrentCH02, ui->P3HSliderProgramCurrentCH03,
                           ui->P3HSliderProgramCurrentCH04};
    QSpinBox *spins[3] = {ui->P3SpinBoxProgramCurrentValueCH02, ui->P3SpinBoxProgramCurrentValueCH03,
                          ui->P3SpinBoxProgramCurrentValueCH04};
    sliders[channel - 2]->setEnabled(on);
    sliders[channel - 2]->setStyleSheet(on ? SliderEnable : SliderDisable);
    spins[channel - 2]->setEnabled(on);
}

void RDMPageController::slot_ReadChannelMask()
{
    if (!Profile.addressMode || !BeginChain(kReadMask))
        return;
    ui->P10GroupBoxChannelState->setEnabled(false);
    OutputLink(&RDMPageController::slotresult_ReadChannelMask);
    OutputSend(CMDRDMReadChannelMask, kEntryReadWait);
}

void RDMPageController::slotresult_ReadChannelMask(int state)
{
    if (CMDType != kReadMask)
        return;
    OutputUnlink();
    EndChannelMaskRead();
    if (OutputStepState(state, 2) != 0)
        return;  // an entry read fails silently
    ChannelsState = quint8(ToolSerial->AckData.at(1));
    const Layout &layout = LayoutFor(Profile);
    for (QPushButton *lamp : lamps(ui, layout.view, 1))
        lamp->setEnabled(true);
    std::vector<std::unique_ptr<ScopedUnlink>> cut;
    for (int c = 2; c <= Profile.channels; ++c)
        cut.emplace_back(new ScopedUnlink(maskBox(ui, c), &QCheckBox::stateChanged, this, kToggles[c - 2]));
    for (int c = 2; c <= Profile.channels; ++c)
        SetChannelShown(c, (ChannelsState & layout.maskBit(c - 1)) != 0, true);
}

void RDMPageController::SettleToggle(bool checked)
{
    const int channel = PendingToggle;
    PendingToggle = 0;
    if (channel >= 2)
        TakeBackClick(channel, checked);
}

void RDMPageController::TakeBackClick(int channel, bool checked)
{
    QCheckBox *box = maskBox(ui, channel);
    ScopedUnlink u(box, &QCheckBox::stateChanged, this, kToggles[channel - 2]);
    SetBoxChecked(box, checked);
}

void RDMPageController::ChannelToggle(int channel)
{
    if (channel > Profile.channels || !Profile.addressMode)
        return;
    QCheckBox *box = maskBox(ui, channel);
    const bool on = box->isChecked();
    // One mask write at a time, and none while another chain of the controller runs: this click
    // is taken back at once, and a click whose write is still in flight stays the one that a
    // failure or the controller's end takes back.
    if (isChainRunning())
        return TakeBackClick(channel, !on);
    // Until the driver holds it, the click is the box's alone: a Cancel, a failed write or the
    // controller's end takes it back, so that the box keeps showing what its row and lamps show.
    PendingToggle = channel;
    PendingWasChecked = !on;
    const TransTable &question = channel == 2 ? (on ? TransEnableCH02 : TransDisableCH02)
                                 : channel == 3 ? (on ? TransEnableCH03 : TransDisableCH03)
                                                : (on ? TransEnableCH04 : TransDisableCH04);
    if (!askYes(this, question[LanType]) || !BeginChain(kWriteMask.arg(channel))) {
        SettleToggle(PendingWasChecked);
        return;
    }
    bool checked[4] = {true, ui->P10CheckBoxChannel2Mask->isChecked(), ui->P10CheckBoxChannel3Mask->isChecked(),
                       ui->P10CheckBoxChannel4Mask->isChecked()};
    TempState = NewMask(LayoutFor(Profile), channel, checked);
    Timing::sleep(Timing::MaskWritePauseMs);
    OutputLink(channel == 2   ? &RDMPageController::slotresult_P2Channel2Mask
               : channel == 3 ? &RDMPageController::slotresult_P2Channel3Mask
                              : &RDMPageController::slotresult_P2Channel4Mask);
    PatchByte(CMDRDMWriteChannelMask, 5, TempState);
    OutputSend(CMDRDMWriteChannelMask, kFrameWait);
}

void RDMPageController::ChannelToggleResult(int channel, int state)
{
    if (CMDType != kWriteMask.arg(channel))
        return;
    OutputUnlink();
    EndChain();
    const bool on = (TempState & LayoutFor(Profile).maskBit(channel - 1)) != 0;
    QCheckBox *box = maskBox(ui, channel);
    if (OutputStepState(state, 1) != 0) {
        ui->labelStatus->setText(TransCommFailed[LanType]);
        ShowDebugInfo(TransCommFailed[LanType]);
        if (isEnded())
            return; // the end took the click back
        PendingToggle = 0;
        ScopedUnlink u(box, &QCheckBox::stateChanged, this, kToggles[channel - 2]);
        SetChannelShown(channel, !on, false);  // back to the state before the click
    } else {
        ui->labelStatus->setText(TransWriteSuccessfully[LanType]);
        PendingToggle = 0;
        ScopedUnlink u(box, &QCheckBox::stateChanged, this, kToggles[channel - 2]);
        SetChannelShown(channel, on, true);
    }
    DrawCurrentCurve();
}

void RDMPageController::slot_P2Channel2Mask(int) { ChannelToggle(2); }
void RDMPageController::slot_P2Channel3Mask(int) { ChannelToggle(3); }
void RDMPageController::slot_P2Channel4Mask(int) { ChannelToggle(4); }
void RDMPageController::slotresult_P2Channel2Mask(int state) { ChannelToggleResult(2, state); }
void RDMPageController::slotresult_P2Channel3Mask(int state) { ChannelToggleResult(3, state); }
void RDMPageController::slotresult_P2Channel4Mask(int state) { ChannelToggleResult(4, state); }

// ---------------------------------------------------------------- address-mode view

void RDMPageController::SetAddrModeIndexes(int index, bool overviewToo)
{
    ui->P10ComBoxAddrMode->setCurrentIndex(index);
    if (!overviewToo)
        return;
    const bool noticed = isAddrModeNoticeConnected();
    CutAddrModeNotice();
    ui->P1ComBoxAddrMode->setCurrentIndex(ui->P10ComBoxAddrMode->currentIndex());
    if (noticed)
        RestoreAddrModeNotice();
}

void RDMPageController::ApplyAddrModeView(int index)
{
    const Layout &layout = LayoutFor(Profile);
    const bool single = IsSingleAddress(index, ui->P10ComBoxAddrMode->count());
    QLabel *labels[3] = {nullptr, nullptr, nullptr};
    if (layout.view == View::ThreeStrips) {
        labels[0] = ui->P2LabelLED1_2;
        labels[1] = ui->P2LabelLED2_2;
        labels[2] = ui->P2LabelLED3_2;
    } else if (layout.view == View::TwoStrips) {
        labels[0] = ui->P2LabelLED2CH1;
        labels[1] = ui->P2LabelLED2CH2;
    } else if (layout.view == View::FourPages) {
        ui->stackedWidgetChannel->setCurrentIndex(single ? 1 : 2);
    }
    for (int c = 0; c < 3; ++c) {
        if (labels[c])
            labels[c]->setStyleSheet(QLatin1String(kLED[single ? 0 : c]));
    }
    QSpinBox *addr[3] = {ui->P5SpinBoxAddressCH02, ui->P5SpinBoxAddressCH03, ui->P5SpinBoxAddressCH04};
    QSpinBox *level[3] = {ui->P5SpinBoxDefaultlevelCH02, ui->P5SpinBoxDefaultlevelCH03,
                          ui->P5SpinBoxDefaultlevelCH04};
    for (int c = 2; c <= Profile.channels; ++c) {
        addr[c - 2]->setEnabled(!single);
        level[c - 2]->setEnabled(!single);
    }
}

bool RDMPageController::UsesDimModeParameter() const
{
    // The list the page shows decides, whatever feature level a later read reported: the byte
    // read must name an item of that list.
    if (LayoutFor(Profile).addrModeParam0Only)
        return false;
    return ui->P10ComBoxAddrMode->count() != 2;
}

// ---------------------------------------------------------------- address mode: read

void RDMPageController::slot_ReadAddrMode()
{
    if (!Profile.addressMode || !BeginChain(kReadAddrMode))
        return;
    ui->labelStatus->setText(TransReadAddrMode[LanType]);
    OutputLink(&RDMPageController::slotresult_ReadAddrMode);
    OutputSend(UsesDimModeParameter() ? CMDRDMReadDimMode : CMDRDMReadAddrMode, kFrameWait);
}

void RDMPageController::slotresult_ReadAddrMode(int state)
{
    if (CMDType != kReadAddrMode)
        return;
    OutputUnlink();
    EndChain();
    if (OutputStepState(state, 2) != 0) {
        ui->labelStatus->setText(TransCommFailed[LanType]);
        return;
    }
    const int index = ModeIndex(LayoutFor(Profile), quint8(ToolSerial->AckData.at(1)), ui->P10ComBoxAddrMode->count());
    SetAddrModeIndexes(index, true);
    ui->labelStatus->setText(TransReadSuccessfully[LanType]);
    ApplyAddrModeView(index);
}

// ---------------------------------------------------------------- address mode: write and read-back

void RDMPageController::slot_WriteAddrMode()
{
    if (!Profile.addressMode)
        return;
    const int index = ui->P10ComBoxAddrMode->currentIndex();
    if (index < 0) {
        // The list shows no mode: nothing to write.
        SayNoValueToWrite();
        return;
    }
    if (!BeginChain(kAddrWrite))
        return;
    ui->labelStatus->setText(TransWriteAddrMode[LanType]);
    OutputLink(&RDMPageController::slotresult_WriteAddrMode);
    QByteArray &row = UsesDimModeParameter() ? CMDRDMWriteDimMode : CMDRDMWriteAddrMode;
    PatchByte(row, 5, index);
    OutputSend(row, kFrameWait);
}

void RDMPageController::slotresult_WriteAddrMode(int state)
{
    // The read-back alone decides; the write's own answer is not looked at. A write the link
    // refused (nothing went out) and a broadcast write that lost the port end at once, with
    // nothing read back.
    const bool writeLost = CMDType == kAddrWrite &&
                           (state == FrameRefused || (isBroadcast() && BroadcastWriteState(state) != 0));
    if (CMDType == kAddrWrite && !writeLost) {
        CMDType = kAddrDelay;
        DelayTimer = NewDelay(DelayTimer.data(), Timing::ms(Timing::RDMAddrModeReadBackDelayMs),
                              &RDMPageController::slotresult_WriteAddrMode2);
        return;
    }
    if (CMDType != kAddrRead && !writeLost)
        return;
    OutputUnlink();
    SetAddrModeIndexes(ui->P10ComBoxAddrMode->currentIndex(), true);
    EndChain();
    const int index = ui->P10ComBoxAddrMode->currentIndex();
    const QByteArray &answer = ToolSerial->AckData;
    // The read-back confirms the write in every mode: broadcast mode has no rule of its own here,
    // and a read-back the tool did not answer confirms nothing.
    const bool confirmed = !writeLost && state == 0 && answer.size() >= 2 && quint8(answer.at(1)) == index;
    if (!confirmed) {
        ui->labelStatus->setText(TransCommFailed[LanType]);
        return;
    }
    ui->labelStatus->setText(TransWriteSuccessfully[LanType]);
    ApplyAddrModeView(index);
}

void RDMPageController::slotresult_WriteAddrMode2()
{
    if (DelayTimer) {
        DelayTimer->stop();
        DelayTimer->deleteLater();
        DelayTimer = nullptr;
    }
    if (CMDType != kAddrDelay || isEnded())
        return;
    CMDType = kAddrRead;
    OutputSend(UsesDimModeParameter() ? CMDRDMReadDimMode : CMDRDMReadAddrMode, kFrameWait);
}
