// Source encoding: UTF-8.
// Channel configuration page: the channel-enable mask (read on page entry, one confirmed toggle
// at a time) and the addressing mode with the controller's DALI target addresses.
#include "DRV_dalicontroller.h"
#include "DRV_checkbox.h"
#include "output/DRV_outputmap.h"
#include "DRV_timing.h"
#include "DRV_translation.h"
#include "DRV_uistyle.h"
#include "FM_dalinormalfunc.h"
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
#include <QTimer>

using namespace DALIOutput;

namespace {

QCheckBox *maskBox(Ui_MainWindow *ui, int channel)
{
    QCheckBox *boxes[] = {ui->P10CheckBoxChannel1Mask, ui->P10CheckBoxChannel2Mask, ui->P10CheckBoxChannel3Mask,
                          ui->P10CheckBoxChannel4Mask};
    return channel >= 0 && channel < 4 ? boxes[channel] : nullptr;
}

// The mask handlers as the shared wiring links them (by the controller base's members).
using ToggleSlot = void (DriverPageController::*)(int);
ToggleSlot toggleSlot(int channel)
{
    const ToggleSlot handlers[] = {nullptr, &DriverPageController::slot_P2Channel2Mask,
                                   &DriverPageController::slot_P2Channel3Mask,
                                   &DriverPageController::slot_P2Channel4Mask};
    return handlers[channel];
}

const TransTable *questionText(int channel, bool nowChecked)
{
    const TransTable *enable[] = {nullptr, &TransEnableCH02, &TransEnableCH03, &TransEnableCH04};
    const TransTable *disable[] = {nullptr, &TransDisableCH02, &TransDisableCH03, &TransDisableCH04};
    return nowChecked ? enable[channel] : disable[channel];
}

} // namespace

// Lamps of one channel, and with widgets also its slider and spin box of the current page.
void DALIPageController::SetChannelShown(int channel, bool on, bool widgets)
{
    const Map &map = MapFor(Profile);
    QList<QPushButton *> lamps;
    switch (map.drawing) {
    case Drawing::ThreeStrips: {
        QPushButton *l[] = {ui->P2ButtonConState1_2, ui->P2ButtonConState2_2, ui->P2ButtonConState3_2};
        if (channel < 3)
            lamps << l[channel];
        break;
    }
    case Drawing::TwoStrips: {
        QPushButton *l[] = {ui->P2ButtonConState2CH1, ui->P2ButtonConState2CH2};
        if (channel < 2)
            lamps << l[channel];
        break;
    }
    case Drawing::FourPages: {
        QPushButton *a[] = {ui->P2Button4CHConState1, ui->P2Button4CHConState2, ui->P2Button4CHConState3,
                            ui->P2Button4CHConState4};
        QPushButton *b[] = {ui->P2Button4CHConState1_2, ui->P2Button4CHConState2_2, ui->P2Button4CHConState3_2,
                            ui->P2Button4CHConState4_2};
        if (channel < 4)
            lamps << a[channel] << b[channel];
        break;
    }
    case Drawing::None:
        break;
    }
    for (QPushButton *lamp : lamps)
        lamp->setEnabled(on);
    if (!widgets || channel < 1 || channel > 3)
        return;
    QSlider *sliders[] = {ui->P3HSliderProgramCurrentCH01, ui->P3HSliderProgramCurrentCH02,
                          ui->P3HSliderProgramCurrentCH03, ui->P3HSliderProgramCurrentCH04};
    QSpinBox *spins[] = {ui->P3SpinBoxProgramCurrentValueCH01, ui->P3SpinBoxProgramCurrentValueCH02,
                         ui->P3SpinBoxProgramCurrentValueCH03, ui->P3SpinBoxProgramCurrentValueCH04};
    sliders[channel]->setEnabled(on);
    sliders[channel]->setStyleSheet(on ? SliderEnable : SliderDisable);
    spins[channel]->setEnabled(on);
}

// ---------------------------------------------------------------- mask read on page entry

void DALIPageController::slot_ReadChannelMask()
{
    if (!Profile.addressMode) {
        ui->ItemFunctions->setEnabled(true);
        return;
    }
    if (!BeginChain(QStringLiteral("ReadChannelMask")))
        return;  // the running chain gives the list back at its end
    ui->P10GroupBoxChannelState->setEnabled(false);
    OutputLink(&DALIPageController::slotresult_ReadChannelMask);
    AccessStarted(DALINormalFunction->ReadSingleAddrMemoryBank(DALIDriverAddr, MaskBank, MaskLocation));
}

void DALIPageController::slotresult_ReadChannelMask(int state)
{
    if (isEnded())
        return;
    OutputUnlink();
    EndChannelMaskRead();
    SetBoxChecked(ui->P10CheckBoxChannel1Mask, true);
    const QVector<int> &out = DALINormalFunction->OutputPara;
    if (state != 0 || out.isEmpty())
        return;

    const Map &map = MapFor(Profile);
    const int mask = out.at(0) & 0xFF;
    ChannelsState = quint8(mask);
    SetChannelShown(0, true, false);
    for (int c = 1; c < map.channels; ++c) {
        const bool on = mask & map.maskBit(c);
        QCheckBox *box = maskBox(ui, c);
        ScopedUnlink cut(box, &QCheckBox::stateChanged, this, toggleSlot(c));
        SetBoxChecked(box, on);
        SetChannelShown(c, on, true);
    }
}

// ---------------------------------------------------------------- toggles

void DALIPageController::slot_P2Channel2Mask(int)
{
    ChannelToggle(1);
}

void DALIPageController::slot_P2Channel3Mask(int)
{
    ChannelToggle(2);
}

void DALIPageController::slot_P2Channel4Mask(int)
{
    ChannelToggle(3);
}

void DALIPageController::slotresult_P2Channel2Mask(int state)
{
    if (isEnded())
        return;
    ChannelToggleResult(1, state);
}

void DALIPageController::slotresult_P2Channel3Mask(int state)
{
    if (isEnded())
        return;
    ChannelToggleResult(2, state);
}

void DALIPageController::slotresult_P2Channel4Mask(int state)
{
    if (isEnded())
        return;
    ChannelToggleResult(3, state);
}

void DALIPageController::SettleToggle(bool checked)
{
    const int channel = PendingToggle;
    PendingToggle = 0;
    if (channel < 1)
        return;
    TakeBackClick(channel, checked);
    for (int c = 1; c < MapFor(Profile).channels; ++c)
        maskBox(ui, c)->setEnabled(true);
}

void DALIPageController::TakeBackClick(int channel, bool checked)
{
    QCheckBox *box = maskBox(ui, channel);
    ScopedUnlink cut(box, &QCheckBox::stateChanged, this, toggleSlot(channel));
    SetBoxChecked(box, checked);
}

void DALIPageController::ChannelToggle(int channel)
{
    const Map &map = MapFor(Profile);
    if (!Profile.addressMode || channel < 1 || channel >= map.channels)
        return;
    QCheckBox *box = maskBox(ui, channel);
    const bool nowChecked = box->isChecked();
    if (isChainRunning())
        return TakeBackClick(channel, !nowChecked); // one sequence at a time
    // Until the driver holds it, the click is the box's alone: a Cancel, a refusal, a failed write
    // or the controller's end takes it back, so that the box keeps showing what the driver holds.
    PendingToggle = channel;
    PendingWasChecked = !nowChecked;

    for (int c = 1; c < map.channels; ++c)
        maskBox(ui, c)->setEnabled(false);
    QMessageBox question;
    question.setText((*questionText(channel, nowChecked))[LanType]);
    question.setStandardButtons(QMessageBox::Yes | QMessageBox::Cancel);
    question.setDefaultButton(QMessageBox::Cancel);
    question.setEscapeButton(QMessageBox::Cancel);
    const int answer = RunModal(&question);
    if (isEnded())
        return; // the end took the click back
    if (answer != QMessageBox::Yes || !BeginChain(QStringLiteral("WriteChannelMask")))
        return SettleToggle(PendingWasChecked);

    QVector<bool> checked(map.channels);
    for (int c = 1; c < map.channels; ++c)
        checked[c] = maskBox(ui, c)->isChecked();
    TempState = MaskFromChecked(map, checked);
    Timing::sleep(Timing::MaskWritePauseMs);
    void (DALIPageController::*const results[])(int) = {nullptr, &DALIPageController::slotresult_P2Channel2Mask,
                                                        &DALIPageController::slotresult_P2Channel3Mask,
                                                        &DALIPageController::slotresult_P2Channel4Mask};
    OutputLink(results[channel]);
    AccessStarted(DALINormalFunction->WriteMemoryBank(MaskBank, MaskLocation, TempState));
}

void DALIPageController::ChannelToggleResult(int channel, int state)
{
    const Map &map = MapFor(Profile);
    OutputUnlink();
    EndChain();
    state = BroadcastWriteState(state);
    const bool bitSet = TempState & map.maskBit(channel);
    if (state != 0) {
        ui->labelStatus->setText(TransCommFailed[LanType]);
        ShowDebugInfo(TransCommFailed[LanType]);
        if (isEnded())
            return; // the end took the click back
        // Back to the state before the click: a tried disable comes back checked.
        SettleToggle(!bitSet);
        SetChannelShown(channel, !bitSet, false);
    } else {
        ui->labelStatus->setText(TransWriteSuccessfully[LanType]);
        SettleToggle(bitSet);
        SetChannelShown(channel, bitSet, true);
    }
    DrawCurrentCurve();
}

// ---------------------------------------------------------------- addressing mode

void DALIPageController::ApplyConfirmedAddrMode(const QString &status)
{
    // Both lists show the mode the driver confirmed.
    const int mode = AddrModeIndex(ui->P10ComBoxAddrMode->currentIndex());
    ui->P10ComBoxAddrMode->setCurrentIndex(mode);
    CutAddrModeNotice();
    ui->P1ComBoxAddrMode->setCurrentIndex(mode);
    RestoreAddrModeNotice();
    if (mode == 0) {
        DALIDriverAddr = 255;
        for (int c = 0; c < MapFor(Profile).channels; ++c)
            DALIChannelAddr[c] = 255;
    } else {
        DALIDriverAddr = DALIDriverAddrBack;
    }
    ui->labelStatus->setText(status);
    ApplyAddrModeWidgets(mode);
}

void DALIPageController::slot_P10ReadAddrMoe()
{
    if (!Profile.addressMode || !BeginChain(QStringLiteral("ReadAddrMode")))
        return;
    ui->labelStatus->setText(TransReadAddrMode[LanType]);
    ui->P10ComBoxAddrMode->setEnabled(false);
    OutputLink(&DALIPageController::slotresult_P10ReadAddrMode);
    AccessStarted(DALINormalFunction->ReadMemoryBank(AddrModeBank, AddrModeLocation));
}

void DALIPageController::slotresult_P10ReadAddrMode(int state)
{
    if (isEnded())
        return;
    OutputUnlink();
    EndChain();
    ui->P10ComBoxAddrMode->setEnabled(true);
    const QVector<int> &out = DALINormalFunction->OutputPara;
    if (state != 0 || out.isEmpty()) {
        ui->labelStatus->setText(TransCommFailed[LanType]);
        return;
    }
    ui->P10ComBoxAddrMode->setCurrentIndex(AddrModeIndex(out.at(0)));
    ApplyConfirmedAddrMode(TransReadSuccessfully[LanType]);
}

void DALIPageController::slot_P10WriteAddrMode()
{
    if (!Profile.addressMode)
        return;
    const int index = ui->P10ComBoxAddrMode->currentIndex();
    if (index < 0 || index > 1) {
        // The list shows no mode (the driver held a byte beyond it): nothing to write.
        SayNoValueToWrite();
        return;
    }
    if (!BeginChain(QStringLiteral("WriteAddrMode_Write")))
        return;
    ui->labelStatus->setText(TransWriteAddrMode[LanType]);
    ui->P10ComBoxAddrMode->setEnabled(false);
    OutputLink(&DALIPageController::slotresult_P10WriteAddrMode);
    AccessStarted(DALINormalFunction->WriteMemoryBank(AddrModeBank, AddrModeLocation, index));
}

void DALIPageController::slotresult_P10WriteAddrMode(int state)
{
    if (isEnded())
        return;
    // The outcome of the write is not examined: the read-back decides. Only a broadcast write that
    // lost the port ends at once, with nothing read back.
    const bool writeLost =
        CMDType == QLatin1String("WriteAddrMode_Write") && isBroadcast() && BroadcastWriteState(state) != 0;
    if (CMDType == QLatin1String("WriteAddrMode_Write") && !writeLost) {
        CMDType = QStringLiteral("WriteAddrMode_Delay");
        TempDelayTimer = NewDelay(TempDelayTimer, Timing::ms(Timing::AddrModeReadBackDelayMs),
                                  &DALIPageController::slotresult_P10WriteAddrModeTimer);
        return;
    }
    if (CMDType != QLatin1String("WriteAddrMode_Read") && !writeLost)
        return;
    OutputUnlink();
    EndChain();
    ui->P10ComBoxAddrMode->setEnabled(true);
    // The list was off since the write: it still shows the mode written.
    const int index = ui->P10ComBoxAddrMode->currentIndex();
    const QVector<int> &out = DALINormalFunction->OutputPara;
    if (!ReadBackConfirms(state, out.isEmpty() ? -1 : out.at(0), index)) {
        ui->labelStatus->setText(TransCommFailed[LanType]);
        ui->P10ComBoxAddrMode->setCurrentIndex(ui->P1ComBoxAddrMode->currentIndex());
        return;
    }
    ApplyConfirmedAddrMode(TransWriteSuccessfully[LanType]);
}

void DALIPageController::slotresult_P10WriteAddrModeTimer()
{
    if (isEnded())
        return;
    if (CMDType != QLatin1String("WriteAddrMode_Delay"))
        return;
    CMDType = QStringLiteral("WriteAddrMode_Read");
    AccessStarted(DALINormalFunction->ReadMemoryBank(AddrModeBank, AddrModeLocation));
}
