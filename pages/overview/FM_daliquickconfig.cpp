// Source encoding: UTF-8.
// Quick configuration of the Overview page: the item boxes, the read chain of all items and the
// write chain of the checked ones; plus what the output pages share (result link, busy dialog,
// the widgets that follow the addressing mode).
#include "DRV_dalicontroller.h"
#include "DRV_info.h"
#include "output/DRV_outputmap.h"
#include "DRV_progresswin.h"
#include "WinProgrress_ui.h"
#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "DRV_translation.h"
#include "FM_dalinormalfunc.h"
#include "main_ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>

using namespace DALIOutput;

namespace {

const char kLEDSheet[] = "border-image: url(:/rc/rc/LED%1.png);";

QString ledSheet(int colour)
{
    return QString::fromLatin1(kLEDSheet).arg(colour);
}

// Quick-configuration write items, in writing order.
enum QuickItem { ItemAddrMode = 0, ItemCurrents = 1, ItemNTC = 2, ItemOTP = 3, ItemCount = 4 };

const auto spinChanged = QOverload<int>::of(&QSpinBox::valueChanged);

} // namespace

// ---------------------------------------------------------------- shared by the output pages

void DALIPageController::OutputLink(void (DALIPageController::*result)(int))
{
    OutputUnlink();
    LinkAccess(m_outputLink, result);
}

void DALIPageController::OutputUnlink()
{
    if (m_outputLink) {
        disconnect(m_outputLink);
        m_outputLink = QMetaObject::Connection();
    }
}

void DALIPageController::OpenOutputProgress(const QString &text)
{
    CloseOutputProgress();
    m_outputProgress = NewBusyDialog(text);
}

void DALIPageController::CloseOutputProgress()
{
    if (WinProgress *dialog = m_outputProgress.data()) {
        m_outputProgress = nullptr;
        dialog->slot_CloseWin();
        dialog->deleteLater();
    }
}

void DALIPageController::ApplyAddrModeWidgets(int index)
{
    const Map &map = MapFor(Profile);
    const bool multiple = index == 1;
    // Targets of the dimming-parameter commands (hidden on these families): always "All".
    QRadioButton *radios[] = {ui->P11RButtonCH01DimPara, ui->P11RButtonCH02DimPara, ui->P11RButtonCH03DimPara,
                              ui->P11RButtonCH04DimPara};
    if (map.targetRadios > 0) {
        ui->P11RButtonAllDimPara->setChecked(true);
        ui->P11RButtonAllDimPara->setEnabled(multiple);
        for (int r = 0; r < map.targetRadios && r < 4; ++r)
            radios[r]->setEnabled(multiple);
    }
    switch (map.drawing) {
    case Drawing::ThreeStrips: {
        QLabel *strips[] = {ui->P2LabelLED1_2, ui->P2LabelLED2_2, ui->P2LabelLED3_2};
        for (int c = 0; c < 3; ++c)
            strips[c]->setStyleSheet(ledSheet(multiple ? c + 1 : 1));
        break;
    }
    case Drawing::TwoStrips:
        ui->P2LabelLED2CH1->setStyleSheet(ledSheet(1));
        ui->P2LabelLED2CH2->setStyleSheet(ledSheet(multiple ? 2 : 1));
        break;
    case Drawing::FourPages:
        ui->stackedWidgetChannel->setCurrentIndex(multiple ? 2 : 1);
        break;
    case Drawing::None:
        break;
    }
}

// ---------------------------------------------------------------- item boxes

// ---------------------------------------------------------------- read chain

void DALIPageController::slot_ReadQuickConfig()
{
    const bool withMode = Profile.addressMode;
    if (!BeginChain(withMode ? QStringLiteral("ReadQuickConfig_AddrMode")
                             : QStringLiteral("ReadQuickConfig_OutputCurrent")))
        return;
    ui->labelStatus->setText(TransReadQuickConfig[LanType]);
    OpenOutputProgress(TransReadQuickConfig[LanType]);
    QPointer<WinProgress> dialog = m_outputProgress;
    OutputLink(&DALIPageController::slotresult_ReadQuickConfig);
    if (withMode)
        AccessStarted(DALINormalFunction->ReadMemoryBank(AddrModeBank, AddrModeLocation));
    else
        AccessStarted(DALINormalFunction->ReadConsecutiveMemBank(CurrentBank, CurrentFirstLocation,
                                                                 MapFor(Profile).currentReadLast));
    RunModal(dialog);
    if (isEnded())
        CloseOutputProgress(); // closed by the controller's end; nothing else deletes it now
}

void DALIPageController::slotresult_ReadQuickConfig(int state)
{
    if (isEnded())
        return;
    const Map &map = MapFor(Profile);
    const QVector<int> out = DALINormalFunction->OutputPara;
    // The busy dialog closes before the box; Read comes back once the box has been closed.
    auto fail = [this] {
        OutputUnlink();
        CloseOutputProgress();
        ShowDebugInfo(TransCommFailed[LanType]);
        EndChain();
    };
    if (state != 0)
        return fail();

    if (CMDType == QLatin1String("ReadQuickConfig_AddrMode")) {
        if (out.isEmpty())
            return fail();
        const int mode = AddrModeIndex(out.at(0));
        CutAddrModeNotice();
        ui->P1ComBoxAddrMode->setCurrentIndex(mode);
        ui->P10ComBoxAddrMode->setCurrentIndex(mode);
        ApplyAddrModeWidgets(mode);
        RestoreAddrModeNotice();
        Timing::sleep(Timing::ChainStepPauseMs);
        CMDType = QStringLiteral("ReadQuickConfig_OutputCurrent");
        AccessStarted(DALINormalFunction->ReadConsecutiveMemBank(CurrentBank, CurrentFirstLocation,
                                                                 map.currentReadLast));
    } else if (CMDType == QLatin1String("ReadQuickConfig_OutputCurrent")) {
        if (out.size() < map.currentRunLength())
            return fail();
        QSpinBox *boxes[] = {ui->P1SpinBoxCH1Current, ui->P1SpinBoxCH2Current, ui->P1SpinBoxCH3Current,
                             ui->P1SpinBoxCH4Current};
        {
            ScopedUnlink cut(ui->P1SpinBoxAllCurrent, spinChanged, this, &DALIPageController::slot_P1CurrentAllChanged);
            if (Profile.addressMode)
                ui->P1SpinBoxAllCurrent->setValue(CurrentFromRun(map, out, 0));
            for (int c = 0; c < map.channels && c < 4; ++c)
                boxes[c]->setValue(CurrentFromRun(map, out, c));
        }
        Timing::sleep(Timing::ChainStepPauseMs);
        CMDType = QStringLiteral("ReadQuickConfig_NTCType");
        if (m_outputProgress)
            m_outputProgress->slot_UpdateLabel(TransReadLOTP[LanType]);
        AccessStarted(DALINormalFunction->ReadMemoryBank(NTCBank, NTCLocation));
    } else if (CMDType == QLatin1String("ReadQuickConfig_NTCType")) {
        if (out.isEmpty())
            return fail();
        ShowNTCType(out.at(0) != NTC33K, true);
        Timing::sleep(Timing::ChainStepPauseMs);
        CMDType = QStringLiteral("ReadQuickConfig_OTPPara");
        AccessStarted(DALINormalFunction->ReadConsecutiveMemBank(OTPBank, OTPFirstLocation, OTPLastLocation));
    } else if (CMDType == QLatin1String("ReadQuickConfig_OTPPara")) {
        if (out.size() < 4)
            return fail();
        ui->P1SpinBoxOTPStartPoint->setValue(out.at(0) * 256 + out.at(1));
        ui->P1SpinBoxOTPEndPoint->setValue(out.at(2) * 256 + out.at(3));
        OutputUnlink();
        EndChain();
        CloseOutputProgress();
        ui->labelStatus->setText(TransReadSuccessfully[LanType]);
    } else {
        fail();
    }
}

// ---------------------------------------------------------------- write chain

void DALIPageController::slot_WriteQuickConfig()
{
    const bool modeTicked = Profile.addressMode && ui->P1CheckBoxAddrMode->isChecked();
    const bool anyChecked = modeTicked || ui->P1CheckBoxOutputCurrent->isChecked()
                            || ui->P1CheckBoxNTCType->isChecked() || ui->P1CheckBoxLEDOTP->isChecked();
    if (!anyChecked) {
        ShowDebugInfo(TextSelectOneItem(LanType));
        ui->P1ButtonWriteQuickConfig->setEnabled(true);
        return;
    }
    const int mode = ui->P1ComBoxAddrMode->currentIndex();
    if (modeTicked && (mode < 0 || mode > 1)) {
        // The address mode is ticked but the list shows none (the driver held a byte beyond it):
        // nothing of the run is written.
        SayNoValueToWrite();
        return;
    }
    if (!BeginChain(QStringLiteral("WriteQuickConfig")))
        return;
    OpenOutputProgress(QString());
    QPointer<WinProgress> dialog = m_outputProgress;
    QuickWriteFrom(ItemAddrMode);
    RunModal(dialog);
    if (isEnded())
        CloseOutputProgress(); // closed by the controller's end; nothing else deletes it now
}

void DALIPageController::QuickWriteFrom(int item)
{
    const bool checked[ItemCount] = {Profile.addressMode && ui->P1CheckBoxAddrMode->isChecked(),
                                     ui->P1CheckBoxOutputCurrent->isChecked(), ui->P1CheckBoxNTCType->isChecked(),
                                     ui->P1CheckBoxLEDOTP->isChecked()};
    while (item < ItemCount && !checked[item])
        ++item;
    auto say = [this](const QString &text) {
        ui->labelStatus->setText(text);
        if (m_outputProgress)
            m_outputProgress->slot_UpdateLabel(text);
    };
    switch (item) {
    case ItemAddrMode: {
        say(TransWriteAddrMode[LanType]);
        CMDType = QStringLiteral("WriteQuickConfig_AddrMode");
        const int index = ui->P1ComBoxAddrMode->currentIndex(); // a mode: the start refused none
        DALINormalFunction->WriteMemoryBankAbort(AddrModeBank, AddrModeLocation, index);  // answer not used
        for (int i = 0; i < 5; ++i)
            Timing::sleep(Timing::AddrModeSettlePauseMs);
        OutputLink(&DALIPageController::slotresult_WriteQuickConfig);
        AccessStarted(DALINormalFunction->ReadMemoryBank(AddrModeBank, AddrModeLocation));
        return;
    }
    case ItemCurrents:
        say(TransWritingCurrent[LanType]);
        m_quickChannel = 0;
        break;
    case ItemNTC:
        say(TransWritingOTP[LanType]);
        CMDType = QStringLiteral("WriteQuickConfig_NTCType");
        OutputLink(&DALIPageController::slotresult_WriteQuickConfig);
        AccessStarted(DALINormalFunction->WriteMemoryBank(
            NTCBank, NTCLocation, ui->P1RButtonNTCType33K->isChecked() ? NTC33K : NTC10K));
        return;
    case ItemOTP:
        say(TransWritingOTP[LanType]);
        CMDType = QStringLiteral("WriteQuickConfig_LEDOTP");
        OutputLink(&DALIPageController::slotresult_WriteQuickConfig);
        AccessStarted(DALINormalFunction->WriteConsecutiveMemBank(
            OTPBank, OTPFirstLocation, OTPLastLocation,
            OTPBytes(ui->P1SpinBoxOTPStartPoint->value(), ui->P1SpinBoxOTPEndPoint->value())));
        return;
    default:
        OutputUnlink();
        EndChain();
        CloseOutputProgress();
        ui->labelStatus->setText(TransWriteSuccessfully[LanType]);
        return;
    }

    // One channel of the current item (m_quickChannel).
    const Map &map = MapFor(Profile);
    QSpinBox *boxes[] = {ui->P1SpinBoxCH1Current, ui->P1SpinBoxCH2Current, ui->P1SpinBoxCH3Current,
                         ui->P1SpinBoxCH4Current};
    const int min = int(Profile.info->value(QStringLiteral("ProgrammableMinCurrent")));
    const int max = int(Profile.info->value(QStringLiteral("ProgrammableMaxCurrent")));
    const int c = m_quickChannel;
    const int location = map.currentLocation(c);
    CMDType = QStringLiteral("WriteQuickConfig_OutputCurrent") + QString::number(c + 1);
    OutputLink(&DALIPageController::slotresult_WriteQuickConfig);
    AccessStarted(DALINormalFunction->WriteConsecutiveMemBank(CurrentBank, location, location + 1,
                                                              CurrentBytes(boxes[c]->value(), min, max)));
}

void DALIPageController::QuickWriteFail()
{
    OutputUnlink();
    // The box shows over the still open busy dialog; once it is closed the button comes back,
    // then the dialog closes.
    ShowDebugInfo(TransCommFailed[LanType]);
    if (isEnded())
        return; // the form was reset under the box
    EndChain();
    CloseOutputProgress();
    // The Overview shows the mode last confirmed in the driver again (with its notice).
    ui->P1ComBoxAddrMode->setCurrentIndex(ui->P10ComBoxAddrMode->currentIndex());
}

void DALIPageController::slotresult_WriteQuickConfig(int state)
{
    if (isEnded())
        return;
    const Map &map = MapFor(Profile);
    if (CMDType == QLatin1String("WriteQuickConfig_AddrMode")) {
        const int index = ui->P1ComBoxAddrMode->currentIndex();
        const QVector<int> &out = DALINormalFunction->OutputPara;
        if (!ReadBackConfirms(state, out.isEmpty() ? -1 : out.at(0), index))
            return QuickWriteFail();
        ui->P10ComBoxAddrMode->setCurrentIndex(index);
        ApplyAddrModeWidgets(index);
        Timing::sleep(Timing::ChainStepPauseMs);
        return QuickWriteFrom(ItemCurrents);
    }
    if (BroadcastWriteState(state) != 0)
        return QuickWriteFail();
    if (CMDType.startsWith(QLatin1String("WriteQuickConfig_OutputCurrent"))) {
        Timing::sleep(Timing::ChainStepPauseMs);
        if (++m_quickChannel < map.channels) {
            const int c = m_quickChannel;
            QSpinBox *boxes[] = {ui->P1SpinBoxCH1Current, ui->P1SpinBoxCH2Current, ui->P1SpinBoxCH3Current,
                                 ui->P1SpinBoxCH4Current};
            const int min = int(Profile.info->value(QStringLiteral("ProgrammableMinCurrent")));
            const int max = int(Profile.info->value(QStringLiteral("ProgrammableMaxCurrent")));
            const int location = map.currentLocation(c);
            CMDType = QStringLiteral("WriteQuickConfig_OutputCurrent") + QString::number(c + 1);
            AccessStarted(DALINormalFunction->WriteConsecutiveMemBank(
                CurrentBank, location, location + 1, CurrentBytes(boxes[c]->value(), min, max)));
            return;
        }
        return QuickWriteFrom(ItemNTC);
    }
    if (CMDType == QLatin1String("WriteQuickConfig_NTCType")) {
        Timing::sleep(Timing::ChainStepPauseMs);
        return QuickWriteFrom(ItemOTP);
    }
    if (CMDType == QLatin1String("WriteQuickConfig_LEDOTP"))
        return QuickWriteFrom(ItemCount);
    QuickWriteFail();
}
