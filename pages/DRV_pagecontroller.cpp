// Source encoding: UTF-8.
#include "DRV_pagecontroller.h"

#include "DRV_familyprofile.h"
#include "DRV_info.h"
#include "DRV_progresswin.h"
#include "DRV_serialdrv.h"
#include "DRV_translation.h"
#include "DRV_uistyle.h"
#include "WinProgrress_ui.h"
#include "main_ui.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QThread>
#include <QTimeEdit>
#include <QTimer>
#include <QWidget>

namespace {
// How often an ended controller looks whether the modal runs above it have returned.
constexpr int kUnwindPollMs = 50;
// The step name of the start-up read.
const char kInitReadVersion[] = "Init_ReadVersion";
} // namespace

// The info list is read by position: language flag, variant name, GTIN. A missing entry falls back
// to false, an empty name or 0. The window has no parent to delete it; EndController() sees to
// that through DeleteWhenUnwound(), which waits for the loop level stored here.
DriverPageController::DriverPageController(const FamilyProfile &family, Ui_MainWindow *customui,
                                           SerialPort *serialport, int mode, const QVariantList &info)
    : QMainWindow(nullptr)
    , Family(family)
    , ui(customui)
    , ToolSerial(serialport)
    , LanType(info.value(0).toBool())
    , DriverModelName(info.value(1).toString())
    , DriverModelGTIN(info.value(2).toULongLong())
    , GUIMode(mode)
    , OutputCurrent(family.outputCurrent)
    , OTPPoint(family.otpPoint)
    , m_baseLoopLevel(QThread::currentThread()->loopLevel())
{
    liveControllers().append(this);
}

DriverPageController::~DriverPageController()
{
    liveControllers().removeAll(this);
}

QVector<DriverPageController *> &DriverPageController::liveControllers()
{
    static QVector<DriverPageController *> live;
    return live;
}

void DriverPageController::EndAllControllers()
{
    // Walks over a copy, because controllers can leave the live list while the loop runs. The
    // membership test compares only the pointer, so a controller deleted meanwhile is skipped
    // before its m_ended is read.
    const QVector<DriverPageController *> live = liveControllers();
    for (DriverPageController *controller : live) {
        if (liveControllers().contains(controller) && !controller->m_ended)
            controller->EndController();
    }
}

QWidget *DriverPageController::FormWindow() const
{
    return ui->centralwidget ? ui->centralwidget->window() : nullptr;
}

// Retires the controller in a fixed order: give the pages back, cut the connections, stop the
// link, close the dialogs, then ask for deletion. Connections go before the frames are cancelled
// and the dialogs closed, so signals raised by those steps find the slots already cut off. A
// second call returns at once.
void DriverPageController::EndController()
{
    if (m_ended)
        return;
    if (m_chainRunning) {
        // Whatever the chain had disabled on the pages comes back, not only its starters.
        for (const QPointer<QWidget> &widget : qAsConst(m_enabledAtChainStart)) {
            // WA_ForceDisabled marks a widget disabled by its own call; one that is disabled only
            // through a parent is left alone.
            if (widget && widget->testAttribute(Qt::WA_ForceDisabled))
                widget->setEnabled(true);
        }
        // Has to follow the loop, because EndChain() clears m_enabledAtChainStart.
        EndChain();
    }
    // Set before the dialogs close: from here SendFrame() and BeginChain() refuse, and RunModal()
    // reports Rejected to the code waiting behind a dialog.
    m_ended = true;
    // Every form object that might carry one of this controller's connections.
    if (QWidget *window = FormWindow()) {
        disconnect(window, nullptr, this, nullptr);
        const QList<QObject *> objects = window->findChildren<QObject *>();
        for (QObject *object : objects)
            disconnect(object, nullptr, this, nullptr);
    }
    // The link reaches neither the controller nor anything it owns (its DALI access object, the
    // firmware-update flow): a completion that comes late finds nobody listening.
    if (ToolSerial) {
        disconnect(ToolSerial, nullptr, this, nullptr);
        const QList<QObject *> own = findChildren<QObject *>();
        for (QObject *object : own)
            disconnect(ToolSerial, nullptr, object, nullptr);
    }
    for (QObject *child : children())
        disconnect(child, nullptr, this, nullptr);
    // Its frame in flight is cancelled and its workers stop: nothing of it reaches the port later,
    // and no completion of it, a queued refusal included, reaches a handler.
    m_link.stop();
    if (ToolSerial)
        ToolSerial->CancelFrames();
    // Its dialogs close; their modal runs return into a controller that still exists.
    const QVector<QPointer<QDialog>> dialogs = m_modalDialogs;
    for (const QPointer<QDialog> &dialog : dialogs) {
        // A box a dialog opened over itself (the version choice's "Tip") closes first.
        if (dialog) {
            const QList<QDialog *> inner = dialog->findChildren<QDialog *>();
            for (QDialog *box : inner) {
                if (box->isVisible())
                    box->done(QDialog::Rejected);
            }
        }
        // Tested again, since closing the inner boxes may have deleted the dialog; qobject_cast
        // gives null for a null pointer.
        if (auto *busy = qobject_cast<WinProgress *>(dialog.data()))
            busy->slot_CloseWin();
        else if (dialog)
            dialog->done(QDialog::Rejected);
    }
    WinProgress::CloseAllOpen();
    DeleteWhenUnwound();
}

// Calls itself again every 50 ms until the loop level has dropped. A controller built at level 1
// with a box open sees level 2 and waits; once the box has returned, the next poll sees 1 and
// deletes it. Timers also fire inside nested loops, so a poll alone does not prove that the stack
// has unwound.
void DriverPageController::DeleteWhenUnwound()
{
    // A modal run (a box, a busy dialog, a file dialog) of this controller may still be on the
    // stack, and the code after it belongs to the controller: it is deleted only once the event
    // loop is back at the level the controller was built on.
    if (QThread::currentThread()->loopLevel() <= m_baseLoopLevel) {
        deleteLater();
        return;
    }
    QTimer::singleShot(kUnwindPollMs, this, &DriverPageController::DeleteWhenUnwound);
}

// Lists the dialog in m_modalDialogs while exec() runs, so that EndController() can find and close
// it. A null dialog or an ended controller gives Rejected without showing anything.
int DriverPageController::RunModal(QDialog *dialog)
{
    if (!dialog || m_ended)
        return QDialog::Rejected;
    QPointer<QDialog> guard(dialog);
    m_modalDialogs.append(guard);
    const int result = dialog->exec();
    // Backwards, because remove() shifts the entries behind the index. Entries whose dialog has
    // been deleted are dropped as well.
    for (int i = m_modalDialogs.size() - 1; i >= 0; --i) {
        if (!m_modalDialogs.at(i) || m_modalDialogs.at(i) == guard)
            m_modalDialogs.remove(i);
    }
    // EndController() can run inside exec(), so m_ended is read again; an accepted dialog then no
    // longer counts.
    return m_ended ? int(QDialog::Rejected) : result;
}

bool DriverPageController::SendFrame(const QByteArray &frame, int polls)
{
    // A refused frame reaches the handler through the listener, as its completion.
    return !m_ended && m_link.send(frame, polls);
}

WinProgress *DriverPageController::NewBusyDialog(const QString &firstText)
{
    auto *dialog = new WinProgress(LanType, FormWindow());
    // Minimum and maximum both 0 turn a QProgressBar into a busy indicator without a percentage.
    dialog->ui->progressBar->setMaximum(0);
    dialog->ui->progressBar->setMinimum(0);
    dialog->slot_UpdateLabel(firstText);
    return dialog;
}

// Finds by object name the controls that are locked while a chain runs. Names missing from the
// form are skipped without notice, so renaming a control there takes it out of the lock, and a new
// control that starts a chain has to be added here. The list holds QObject pointers because a
// QAction is not a widget.
QList<QObject *> DriverPageController::ChainStarters() const
{
    static const char *const names[] = {
        "P1ButtonReadAllData", "P1ButtonReadQuickConfig", "P1ButtonWriteQuickConfig",
        "P10ButtonRDMModeRead", "P10ButtonRDMModeWrite",
        "P3ButtonCurrentPrgrammingRead", "P3ButtonCurrentPrgrammingWrite",
        "P4ButtonOTPRead", "P4ButtonOTPWrite",
        "P5ButtonReadRDMAddr", "P5ButtonWriteRDMAddr", "P5ButtonReadDMXDLevel", "P5ButtonWriteDMXDLevel",
        "P5ButtonReadStandby", "P5ButtonWriteStandby",
        "P6ButtonSetPowerOnLevel", "P6ButtonSetSysFailLevel", "P6ButtonSetDimCurve", "P6ButtonSetFadeTime",
        "P6ButtonSetExFadeTime", "P6ButtonSetFadeRate", "P6ButtonReadAllDimPara", "P6ButtonWriteAllDimPara",
        "P6ButtonReadStandby", "P6ButtonWriteStandby",
        "P7ButtonReadCLOCurrentTime", "P7ButtonWriteCLOCurrentTime", "P7ButtonReadCLO", "P7ButtonWriteCLO",
        "P8ButtonReadSTDMode", "P8ButtonWriteSTDMode", "P8ButtonReadSTD", "P8ButtonWriteSTD",
        "P9ButtonReadInfo", "P9ButtonFirmwareUpdate",
        "P11ButtonRDMFeatureRead", "P11ButtonReadProtecionStatus", "P11ButtonReadOPHours",
        "ItemFunctions", "actionSave", "actionLoad",
    };
    QList<QObject *> list;
    QWidget *window = FormWindow();
    if (!window)
        return list;
    for (const char *name : names) {
        if (QObject *object = window->findChild<QObject *>(QLatin1String(name)))
            list << object;
    }
    return list;
}

// Returns false, with nothing changed, if a chain is already running or the controller has ended.
// After true, EndChain() has to follow, or the starters stay disabled. Two snapshots are taken:
// the starters with their enabled state for EndChain(), and the enabled page widgets for
// EndController(), which may cut a chain short.
bool DriverPageController::BeginChain(const QString &firstStep)
{
    if (m_ended || m_chainRunning)
        return false;
    m_chainRunning = true;
    CMDType = firstStep;
    m_savedStarters.clear();
    m_enabledAtChainStart.clear();
    // Recorded before the starters are disabled below; afterwards those on the pages would be
    // missing from the list.
    if (ui->stackedWidget) {
        const QList<QWidget *> pageWidgets = ui->stackedWidget->findChildren<QWidget *>();
        for (QWidget *widget : pageWidgets) {
            if (!widget->testAttribute(Qt::WA_ForceDisabled))
                m_enabledAtChainStart.append(widget);
        }
    }
    for (QObject *object : ChainStarters()) {
        if (auto *widget = qobject_cast<QWidget *>(object)) {
            // The widget's own state, not the one its parents give it (a hidden group is disabled).
            m_savedStarters.append({widget, !widget->testAttribute(Qt::WA_ForceDisabled)});
            widget->setEnabled(false);
        } else if (auto *action = qobject_cast<QAction *>(object)) {
            m_savedStarters.append({action, action->isEnabled()});
            action->setEnabled(false);
        }
    }
    return true;
}

// Gives each starter the state it had before the chain instead of enabling them all:
// P8ButtonReadSTD, if still disabled from SetupSTDPage(), was saved as false and stays disabled.
// Starters deleted meanwhile are skipped. Without a running chain the call does nothing.
void DriverPageController::EndChain()
{
    if (!m_chainRunning)
        return;
    m_chainRunning = false;
    for (const auto &saved : qAsConst(m_savedStarters)) {
        if (auto *widget = qobject_cast<QWidget *>(saved.first.data()))
            widget->setEnabled(saved.second);
        else if (auto *action = qobject_cast<QAction *>(saved.first.data()))
            action->setEnabled(saved.second);
    }
    m_savedStarters.clear();
    m_enabledAtChainStart.clear();
}

int DriverPageController::BroadcastWriteState(int state) const
{
    return isBroadcast() ? BroadcastWriteStepState(ToolSerial, state) : state;
}

// Stays silent while a chain runs, which leaves the status line to the chain. LanType picks the
// text: false is index 0, true is 1.
void DriverPageController::SayNoValueToWrite()
{
    if (!isChainRunning())
        ui->labelStatus->setText(TransNoValueToWrite[LanType]);
}

// An answer with a value decides alone: state 0 with value 1 against index 2 is false, in
// broadcast mode too. With another state or a negative value, only broadcast mode can still
// confirm, and only if BroadcastWriteState() gives 0.
bool DriverPageController::ReadBackConfirms(int state, int value, int index) const
{
    if (state == 0 && value >= 0)
        return value == index;
    return isBroadcast() && BroadcastWriteState(state) == 0;
}

// The text also goes to the status line, where it remains after the box has closed. Going through
// RunModal() lets EndController() close the box.
void DriverPageController::ShowDebugInfoBox(const QString &strmsg, bool titleTranslated)
{
    ui->labelStatus->setText(strmsg);
    QMessageBox box;
    box.setWindowTitle(titleTranslated ? TransTip[LanType] : QStringLiteral("Tip"));
    box.setText(strmsg);
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    RunModal(&box);
}

// Couples visibility with enabling, so a hidden control is also disabled. Showing a widget
// therefore overwrites an earlier disabled state; SetChannelRowShown() sets the two apart where
// that state matters. Null entries are skipped.
void DriverPageController::SetShown(std::initializer_list<QWidget *> widgets, bool shown)
{
    for (QWidget *widget : widgets) {
        if (!widget)
            continue;
        widget->setVisible(shown);
        widget->setEnabled(shown);
    }
}

// Hides the row and clears its enabled flag together, so a hidden row cannot be selected by the
// user. A row number outside the list is ignored.
void DriverPageController::SetListRowShown(int row, bool shown)
{
    QListWidgetItem *item = ui->ItemFunctions->item(row);
    if (!item)
        return;
    item->setHidden(!shown);
    Qt::ItemFlags flags = item->flags();
    item->setFlags(shown ? (flags | Qt::ItemIsEnabled) : (flags & ~Qt::ItemIsEnabled));
}

// ---------------------------------------------------------------- shared page wiring

void DriverPageController::CutAddrModeNotice()
{
    if (m_addrModeNotice) {
        disconnect(m_addrModeNotice);
        m_addrModeNotice = QMetaObject::Connection();
    }
}

void DriverPageController::RestoreAddrModeNotice()
{
    // A handle that is still set means the slot is connected; a second connect would run it twice
    // for each change.
    if (!Shape().addressMode || isEnded() || m_addrModeNotice)
        return;
    m_addrModeNotice = connect(ui->P1ComBoxAddrMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                               &DriverPageController::slot_P1AddrModeChanged);
}

void DriverPageController::WireSharedPages()
{
    using C = DriverPageController;
    // Shape() decides which controls are wired. Apart from the address-mode notice the connects
    // are unguarded, so a second run on the same controller would call the slots twice. Value and
    // index signals also fire when code changes a value, so controls are to be filled before they
    // are wired.
    const PageShape s = Shape();
    // The arrays below reach up to channel 4, so the count is capped there.
    const int n = qMin(s.channels, 4);
    const auto valueChanged = QOverload<int>::of(&QSpinBox::valueChanged);
    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);

    // Overview: read all and quick configuration.
    connect(ui->P1ButtonReadAllData, &QPushButton::released, this, &C::slot_ReadAllDataAndStatus);
    if (s.addressMode) {
        connect(ui->P1CheckBoxAddrMode, &QCheckBox::stateChanged, this, &C::slot_EnableAddrMode);
        RestoreAddrModeNotice();  // P1ComBoxAddrMode -> slot_P1AddrModeChanged
        connect(ui->checkBoxCurrentAll, &QCheckBox::stateChanged, this, &C::slot_ChangeCurrent);
        connect(ui->P1SpinBoxAllCurrent, valueChanged, this, &C::slot_P1CurrentAllChanged);
    }
    connect(ui->P1CheckBoxOutputCurrent, &QCheckBox::stateChanged, this, &C::slot_EnableCurrentProgramming);
    QSpinBox *const p1Current[] = {ui->P1SpinBoxCH1Current, ui->P1SpinBoxCH2Current, ui->P1SpinBoxCH3Current,
                                   ui->P1SpinBoxCH4Current};
    void (C::*const p1CurrentSlots[])(int) = {&C::slot_P1CurrentCH01Changed, &C::slot_P1CurrentCH02Changed,
                                              &C::slot_P1CurrentCH03Changed, &C::slot_P1CurrentCH04Changed};
    for (int c = 0; c < n; ++c)
        connect(p1Current[c], valueChanged, this, p1CurrentSlots[c]);
    connect(ui->P1CheckBoxNTCType, &QCheckBox::stateChanged, this, &C::slot_EnableNTCType);
    // clicked is emitted for a user's click but not when code calls setChecked(), so loading a
    // value into the radios does not run the slot.
    connect(ui->P1RButtonNTCType10K, &QRadioButton::clicked, this, &C::slot_NTCTypeClicked);
    connect(ui->P1RButtonNTCType33K, &QRadioButton::clicked, this, &C::slot_NTCTypeClicked);
    connect(ui->P1CheckBoxLEDOTP, &QCheckBox::stateChanged, this, &C::slot_EnableOTPPara);
    connect(ui->P1SpinBoxOTPStartPoint, valueChanged, this, &C::slot_P1SpinBoxStartPoint);
    connect(ui->P1SpinBoxOTPEndPoint, valueChanged, this, &C::slot_P1SpinBoxEndPoint);
    connect(ui->P1ButtonReadQuickConfig, &QPushButton::released, this, &C::slot_ReadQuickConfig);
    connect(ui->P1ButtonWriteQuickConfig, &QPushButton::released, this, &C::slot_WriteQuickConfig);

    // Channel configuration: the mask boxes of channels 2 and up (channel 1 is always on).
    if (s.addressMode) {
        QCheckBox *const masks[] = {ui->P10CheckBoxChannel2Mask, ui->P10CheckBoxChannel3Mask,
                                    ui->P10CheckBoxChannel4Mask};
        void (C::*const maskSlots[])(int) = {&C::slot_P2Channel2Mask, &C::slot_P2Channel3Mask,
                                             &C::slot_P2Channel4Mask};
        // Starts at 1 because the arrays begin with channel 2: c = 1 connects masks[0]. Three
        // channels connect masks[0] and masks[1]; one channel connects none.
        for (int c = 1; c < n; ++c)
            connect(masks[c - 1], &QCheckBox::stateChanged, this, maskSlots[c - 1]);
    }

    // Current programming.
    if (s.addressMode) {
        connect(ui->P3HSliderProgramCurrentAll, &QSlider::valueChanged, this, &C::slot_CurrentProgramAllChange);
        connect(ui->P3SpinBoxProgramCurrentValueAll, valueChanged, this, &C::slot_CurrentProgramAllSpinBox);
    }
    QSlider *const p3Sliders[] = {ui->P3HSliderProgramCurrentCH01, ui->P3HSliderProgramCurrentCH02,
                                  ui->P3HSliderProgramCurrentCH03, ui->P3HSliderProgramCurrentCH04};
    QSpinBox *const p3Boxes[] = {ui->P3SpinBoxProgramCurrentValueCH01, ui->P3SpinBoxProgramCurrentValueCH02,
                                 ui->P3SpinBoxProgramCurrentValueCH03, ui->P3SpinBoxProgramCurrentValueCH04};
    void (C::*const sliderSlots[])(int) = {&C::slot_CurrentSliderCH1Chagned, &C::slot_CurrentSliderCH2Chagned,
                                           &C::slot_CurrentSliderCH3Chagned, &C::slot_CurrentSliderCH4Chagned};
    void (C::*const spinSlots[])(int) = {&C::slot_CurrentSpinCH1Changec, &C::slot_CurrentSpinCH2Changec,
                                         &C::slot_CurrentSpinCH3Changec, &C::slot_CurrentSpinCH4Changec};
    for (int c = 0; c < n; ++c) {
        connect(p3Sliders[c], &QSlider::valueChanged, this, sliderSlots[c]);
        connect(p3Boxes[c], valueChanged, this, spinSlots[c]);
    }
    connect(ui->P3ButtonCurrentPrgrammingWrite, &QPushButton::released, this, &C::slot_WriteOutputCurrent);
    connect(ui->P3ButtonCurrentPrgrammingRead, &QPushButton::released, this, &C::slot_ReadOutputCurrent);

    // OTP setting.
    connect(ui->P4RButtonNTCType10K, &QRadioButton::clicked, this, &C::slot_P3NTCType10K);
    connect(ui->P4RButtonNTCType33K, &QRadioButton::clicked, this, &C::slot_P3NTCType33K);
    connect(ui->P4HSliderOTPStartPoint, &QSlider::valueChanged, this, &C::slot_P5HsliderStartPoint);
    connect(ui->P4SpinBoxNTCStartValue, valueChanged, this, &C::slot_P5SpinBoxStartPoint);
    connect(ui->P4HSliderOTPEndValue, &QSlider::valueChanged, this, &C::slot_P5HsliderEndPoint);
    connect(ui->P4SpinBoxNTCEndValue, valueChanged, this, &C::slot_P5SpinBoxEndPoint);
    connect(ui->P4ButtonOTPRead, &QPushButton::released, this, &C::slot_ReadOTP);
    connect(ui->P4ButtonOTPWrite, &QPushButton::released, this, &C::slot_WriteOTP);

    // Constant lumen output.
    connect(ui->P7CheckBoxCLOEnable, &QCheckBox::stateChanged, this, &C::slot_ChangeCLOState);
    connect(ui->P7ButtonReadCLOCurrentTime, &QPushButton::released, this, &C::slot_ReadCurrentTime);
    connect(ui->P7ButtonWriteCLOCurrentTime, &QPushButton::released, this, &C::slot_WriteCLOCurrentTime);
    connect(ui->P7ButtonReadCLO, &QPushButton::released, this, &C::slot_ReadCLOSetting);
    connect(ui->P7ButtonWriteCLO, &QPushButton::released, this, &C::slot_WriteCLOSetting);
    for (QSpinBox *box : {ui->P7SpinBoxCLOHour1, ui->P7SpinBoxCLOHour2, ui->P7SpinBoxCLOHour3, ui->P7SpinBoxCLOHour4,
                          ui->P7SpinBoxCLOHour5, ui->P7SpinBoxCLOHour6, ui->P7SpinBoxCLOHour7, ui->P7SpinBoxCLOHour8,
                          ui->P7SpinBoxCLOPercent1, ui->P7SpinBoxCLOPercent2, ui->P7SpinBoxCLOPercent3,
                          ui->P7SpinBoxCLOPercent4, ui->P7SpinBoxCLOPercent5, ui->P7SpinBoxCLOPercent6,
                          ui->P7SpinBoxCLOPercent7, ui->P7SpinBoxCLOPercent8})
        connect(box, valueChanged, this, &C::slot_CLOParaValueChanged);

    // Smart timer dimming.
    for (QTimeEdit *edit : {ui->P8TimeEditSTDTime1, ui->P8TimeEditSTDTime2, ui->P8TimeEditSTDTime3,
                            ui->P8TimeEditSTDTime4, ui->P8TimeEditSTDTime5})
        connect(edit, &QTimeEdit::timeChanged, this, &C::slot_STDTimeChange);
    for (QSpinBox *box : {ui->P8SpinBoxSTDPercent1, ui->P8SpinBoxSTDPercent2, ui->P8SpinBoxSTDPercent3,
                          ui->P8SpinBoxSTDPercent4, ui->P8SpinBoxSTDPercent5})
        connect(box, valueChanged, this, &C::slot_STDTimeChange);
    connect(ui->P8ComBoxSTDMode, indexChanged, this, &C::slot_SetSTDCurve);
    connect(ui->P8ButtonReadSTDMode, &QPushButton::released, this, &C::slot_ReadSTDMode);
    connect(ui->P8ButtonWriteSTDMode, &QPushButton::released, this, &C::slot_WriteSTDMode);
    connect(ui->P8ButtonReadSTD, &QPushButton::released, this, &C::slot_ReadSTDData);
    connect(ui->P8ButtonWriteSTD, &QPushButton::released, this, &C::slot_WriteSTDData);

    // Firmware update.
    connect(ui->P9ButtonReadInfo, &QPushButton::released, this, &C::slot_ReadFirmwareInfo);
    connect(ui->P9ButtonFirmwareUpdate, &QPushButton::released, this, &C::slot_FirmwareUpdate);

    // Diagnostics and maintenance.
    connect(ui->P11ButtonRDMFeatureRead, &QPushButton::released, this, &C::slot_ReadDriverStatus);
    if (s.protectionRead)
        connect(ui->P11ButtonReadProtecionStatus, &QPushButton::released, this, &C::slot_ReadProtectionStatus);
    connect(ui->P11ButtonReadOPHours, &QPushButton::released, this, &C::slot_ReadWorkHours);

    // Toolbar: configuration file.
    connect(ui->actionSave, &QAction::triggered, this, &C::slot_actionSave);
    connect(ui->actionLoad, &QAction::triggered, this, &C::slot_actionLoad);
}

void DriverPageController::PageSignalAndSlot()
{
    connect(ui->ItemFunctions, &QListWidget::itemSelectionChanged, this,
            &DriverPageController::slot_PageSignalAndSlot);
}

// Opens the page of the selected row. With no current row, currentRow() is -1 and item() gives
// null, so nothing happens. Six rows only switch the page; the channel, OTP, CLO and STD rows also
// start a read.
void DriverPageController::slot_PageSignalAndSlot()
{
    if (isEnded())
        return;
    const int row = ui->ItemFunctions->currentRow();
    const QListWidgetItem *item = ui->ItemFunctions->item(row);
    if (!item || item->isHidden())
        return;
    // The entry reads of four pages lock the list until their first answer.
    auto enter = [this](int page, void (DriverPageController::*read)()) {
        // Locked before the read is called, so a read that ends at once and unlocks the list is
        // not overruled. Whatever completes the read must enable the list again, as
        // EndChannelMaskRead() does for the channel page; otherwise the user cannot pick another
        // page.
        ui->ItemFunctions->setEnabled(false);
        ui->stackedWidget->setCurrentIndex(page);
        (this->*read)();
    };
    switch (row) {
    case RowOverview: ui->stackedWidget->setCurrentIndex(PageInfo); break;
    case RowCurrent: ui->stackedWidget->setCurrentIndex(PageCurrent); break;
    case RowRDM: ui->stackedWidget->setCurrentIndex(PageRDM); break;
    case RowDALI: ui->stackedWidget->setCurrentIndex(PageDALIConfig); break;
    case RowDiagnostics: ui->stackedWidget->setCurrentIndex(PageDiagnostics); break;
    case RowFirmware: ui->stackedWidget->setCurrentIndex(PageUpdate); break;
    case RowChannel:
        if (Shape().addressMode)
            enter(PageChannelConfig, &DriverPageController::slot_ReadChannelMask);
        break;
    case RowOTP: enter(PageOTP, &DriverPageController::slot_ReadNTCType); break;
    case RowCLO: enter(PageCLO, &DriverPageController::slot_ReadCLOState); break;
    case RowSTD: enter(PageSTD, &DriverPageController::slot_ReadSTDMode); break;
    default: break;
    }
}

// ---------------------------------------------------------------- shared start-up steps

void DriverPageController::SetupFormAndMode(bool resetSTDMode)
{
    // Nameplate and configuration files.
    SetupNameplate();
    ui->actionLoad->setEnabled(true);
    ui->actionSave->setEnabled(true);

    // Pages.
    SetupOverview();
    SetupChannelPage();
    SetupCurrentPage();
    // Reads the enabled state of the channel current boxes, so it has to come after the current
    // page is set up.
    ShowChannelLamps();
    SetupOTPPage();
    SetupConfigurationPage();
    SetupCLOPage();
    SetupSTDPage(resetSTDMode);
    SetupDiagnostics();

    // Wiring; the address-mode notice stays cut until the mode step has set the combo.
    FunctionSingalAndSlot();
    CutAddrModeNotice();

    // Mode step.
    if (GUIMode == ModeBroadcast) {
        RunBroadcastSetup();
        RestoreAddrModeNotice();
    } else if (GUIMode == ModeUpdateOnly) {
        ShowUpdateOnlyPage(ModeFirmwareTypes(true));
        RestoreAddrModeNotice();
    } else {
        // The form outlives a controller and may still hold an earlier list; addItems() appends,
        // so the combo is cleared first.
        ui->P9ComBoxUpdateDriverType->clear();
        ui->P9ComBoxUpdateDriverType->addItems(ModeFirmwareTypes(false));
        // The address-mode notice is still cut here, and this branch does not restore it; that is
        // left to the normal start-up.
        StartNormalMode();
    }
}

void DriverPageController::SetupNameplate()
{
    const BasicInfoTable &info = *Family.info;
    ui->P1GroupBoxBasicInfo_2->setTitle(TransP1BasicInfo[LanType] + QStringLiteral("(") + ModelFamily()
                                        + QStringLiteral(")"));
    ui->P1LabelDriverFig->setStyleSheet(*Family.picture);
    ui->P1LabelACInput->setText(info.acInputText());
    ui->P1LabelEffciency->setText(info.efficiencyText());
    ui->P1LabelOutputVoltage->setText(info.outputVoltageText());
    ui->P1LabelOutputCurrent->setText(info.outputCurrentText());
    // LanType true means English. The power lines are plain char strings in UTF-8, hence
    // fromUtf8().
    ui->P1LabelPower->setText(QString::fromUtf8(LanType ? Family.powerEN : Family.powerCN));
}

QString DriverPageController::ModelFamily() const
{
    return ui->ComboBoxModelName->currentText();
}

// The range has to be set before the value, because setValue() clips to the range in force. A
// fresh QSpinBox allows 0 to 99, so a value of 110 set first would end up as 99.
void DriverPageController::SetRange(QSpinBox *box, int min, int max, int value)
{
    box->setRange(min, max);
    box->setValue(value);
}

void DriverPageController::SetRange(QSlider *slider, int min, int max, int value)
{
    slider->setRange(min, max);
    slider->setValue(value);
}

// One match is enough. An empty argument means no exemption of that kind; without the isEmpty()
// tests an empty variant would match a controller built without a variant name.
bool DriverPageController::isGateExempt(const QString &family, const QString &variant) const
{
    return (!family.isEmpty() && ModelFamily() == family) || (!variant.isEmpty() && DriverModelName == variant);
}

void DriverPageController::CutStaleNotices()
{
    // With a null receiver, disconnect() cuts the connections of every object to that signal, this
    // controller's included, so this belongs before its own wiring. It returns true only if
    // something was cut; the NTC radios are cleared only in that case.
    if (disconnect(ui->P1ComBoxAddrMode, SIGNAL(currentIndexChanged(int)), nullptr, nullptr)) {
        disconnect(ui->P1RButtonNTCType10K, SIGNAL(clicked(bool)), nullptr, nullptr);
        disconnect(ui->P1RButtonNTCType33K, SIGNAL(clicked(bool)), nullptr, nullptr);
    }
}

void DriverPageController::ShowUpdateOnlyPage(const QStringList &types)
{
    ui->ItemFunctions->setEnabled(false);
    ui->stackedWidget->setEnabled(true);
    ui->stackedWidget->setCurrentIndex(PageUpdate);
    ui->P9ComBoxUpdateDriverType->clear();
    ui->P9ComBoxUpdateDriverType->addItems(types);
}

// Lays out the current page for the channel count, then loads limits and start values, then draws.
// CH01 is always shown; a further row needs at least that many channels, so a two-channel family
// hides CH03 and CH04.
void DriverPageController::SetupCurrentControls(int min, int max, bool allRanges, SharedRows rows)
{
    const PageShape shape = Shape();
    const int n = shape.channels;
    SetShown({ui->label_239, ui->P3HSliderProgramCurrentAll, ui->P3SpinBoxProgramCurrentValueAll, ui->label_240,
              ui->line_15},
             shape.addressMode);
    SetShown({ui->P3HSliderProgramCurrentCH01, ui->P3SpinBoxProgramCurrentValueCH01}, true);
    SetChannelRowShown({ui->label_264, ui->label_265}, ui->P3HSliderProgramCurrentCH02,
                       ui->P3SpinBoxProgramCurrentValueCH02, ui->P10CheckBoxChannel2Mask, n >= 2, rows);
    SetChannelRowShown({ui->label_266, ui->label_268}, ui->P3HSliderProgramCurrentCH03,
                       ui->P3SpinBoxProgramCurrentValueCH03, ui->P10CheckBoxChannel3Mask, n >= 3, rows);
    SetChannelRowShown({ui->label_269, ui->label_270}, ui->P3HSliderProgramCurrentCH04,
                       ui->P3SpinBoxProgramCurrentValueCH04, ui->P10CheckBoxChannel4Mask, n >= 4, rows);

    // The "All" row starts at the current of channel 1. value() gives 0 when OutputCurrent is
    // empty, and the control then raises it to min.
    if (allRanges) {
        SetRange(ui->P3HSliderProgramCurrentAll, min, max, OutputCurrent.value(0));
        SetRange(ui->P3SpinBoxProgramCurrentValueAll, min, max, OutputCurrent.value(0));
    }
    QSlider *sliders[] = {ui->P3HSliderProgramCurrentCH01, ui->P3HSliderProgramCurrentCH02,
                          ui->P3HSliderProgramCurrentCH03, ui->P3HSliderProgramCurrentCH04};
    QSpinBox *boxes[] = {ui->P3SpinBoxProgramCurrentValueCH01, ui->P3SpinBoxProgramCurrentValueCH02,
                         ui->P3SpinBoxProgramCurrentValueCH03, ui->P3SpinBoxProgramCurrentValueCH04};
    for (int c = 0; c < n; ++c) {
        SetRange(sliders[c], min, max, OutputCurrent.value(c));
        SetRange(boxes[c], min, max, OutputCurrent.value(c));
    }
    ui->P3HSliderProgramCurrentCH01->setStyleSheet(SliderEnable);
    DrawCurrentCurve();
}

// Hiding a row also disables it. When showing, any rows value other than Kept switches the row on;
// with Kept, a row already in use is left untouched, and one coming back from hiding follows its
// channel's mask box.
void DriverPageController::SetChannelRowShown(std::initializer_list<QWidget *> captions, QSlider *slider,
                                              QSpinBox *box, const QCheckBox *mask, bool shown,
                                              SharedRows rows)
{
    SetShown(captions, shown);
    if (!shown) {
        SetShown({slider, box}, false);
        return;
    }
    bool on = true;
    // isHidden() alone is also true for a widget that has not been shown yet; the ExplicitShowHide
    // attribute singles out one hidden by a call.
    if (rows == SharedRows::Kept) {
        // A channel's current controls show its on/off state, which the form keeps across
        // controllers: a row this family shares with the last one stays as it is. A row that an
        // earlier family hid takes the state its channel box kept meanwhile.
        if (!(box->isHidden() && box->testAttribute(Qt::WA_WState_ExplicitShowHide)))
            return;
        on = mask->isChecked();
    }
    // Visibility and enabling are set apart here, since a switched-off channel stays visible but
    // disabled, with the style sheet to match.
    slider->setVisible(true);
    box->setVisible(true);
    slider->setEnabled(on);
    box->setEnabled(on);
    slider->setStyleSheet(on ? SliderEnable : SliderDisable);
}

// Each channel count from 2 to 4 has its own lamp buttons, the four-channel drawing two per
// channel. Channels the family lacks keep an empty list, so the loop at the end does nothing for
// them.
void DriverPageController::ShowChannelLamps()
{
    QList<QPushButton *> lamps[4];
    switch (Shape().channels) {
    case 2:
        lamps[0] = {ui->P2ButtonConState2CH1};
        lamps[1] = {ui->P2ButtonConState2CH2};
        break;
    case 3:
        lamps[0] = {ui->P2ButtonConState1_2};
        lamps[1] = {ui->P2ButtonConState2_2};
        lamps[2] = {ui->P2ButtonConState3_2};
        break;
    case 4:
        lamps[0] = {ui->P2Button4CHConState1, ui->P2Button4CHConState1_2};
        lamps[1] = {ui->P2Button4CHConState2, ui->P2Button4CHConState2_2};
        lamps[2] = {ui->P2Button4CHConState3, ui->P2Button4CHConState3_2};
        lamps[3] = {ui->P2Button4CHConState4, ui->P2Button4CHConState4_2};
        break;
    default:
        return; // one channel: no drawing
    }
    // Channel 1 has no entry because it is always on; the c == 0 test comes first and keeps the
    // null from being used.
    const QSpinBox *rows[4] = {nullptr, ui->P3SpinBoxProgramCurrentValueCH02,
                               ui->P3SpinBoxProgramCurrentValueCH03, ui->P3SpinBoxProgramCurrentValueCH04};
    for (int c = 0; c < 4; ++c) {
        // isEnabledTo() ignores a disabled state of pageCurrent itself and of its parents, so a
        // locked page does not switch the lamps off.
        const bool on = c == 0 || rows[c]->isEnabledTo(ui->pageCurrent);
        for (QPushButton *lamp : lamps[c])
            lamp->setEnabled(on);
    }
}

// Without resetMode the mode list keeps what the form held; both buttons start disabled either
// way.
void DriverPageController::SetupSTDPage(bool resetMode)
{
    if (resetMode)
        ui->P8ComBoxSTDMode->setCurrentIndex(0);
    ui->P8ButtonReadSTD->setEnabled(false);
    ui->P8ButtonWriteSTD->setEnabled(false);
    DrawSTDCurve();
}

// The start point may lie between 80 and 110 °C and the end point between 80 and 120 °C. Slider
// and spin box get the same limits and value. A family's default pair, 110 and 120, sits at the
// two upper limits.
void DriverPageController::SetupOTPPage()
{
    SetShown(ui->P4RButtonNTCType100K, false);
    SetRange(ui->P4HSliderOTPStartPoint, 80, 110, OTPPoint[0]);
    SetRange(ui->P4SpinBoxNTCStartValue, 80, 110, OTPPoint[0]);
    SetRange(ui->P4HSliderOTPEndValue, 80, 120, OTPPoint[1]);
    SetRange(ui->P4SpinBoxNTCEndValue, 80, 120, OTPPoint[1]);
    DrawOTPCurve();
}

// The dependent controls are disabled explicitly, because setChecked(false) emits no stateChanged
// when the box is already unchecked, and the slots may not be wired yet. Limits and values match
// SetupOTPPage(), so both pages start out alike.
void DriverPageController::SetupOverviewNTCAndOTP()
{
    SetShown({ui->P1CheckBoxNTCType, ui->P1RButtonNTCType10K, ui->P1RButtonNTCType33K, ui->P4GroupBoxNTCType}, true);
    ui->P1CheckBoxNTCType->setChecked(false);
    ui->P1RButtonNTCType10K->setEnabled(false);
    ui->P1RButtonNTCType33K->setEnabled(false);
    ui->P1CheckBoxLEDOTP->setChecked(false);
    SetRange(ui->P1SpinBoxOTPStartPoint, 80, 110, OTPPoint[0]);
    SetRange(ui->P1SpinBoxOTPEndPoint, 80, 120, OTPPoint[1]);
    ui->P1SpinBoxOTPStartPoint->setEnabled(false);
    ui->P1SpinBoxOTPEndPoint->setEnabled(false);
}

// False means that the family has no address mode and nothing was touched. Otherwise three
// channels, for example, show boxes 2 and 3 and hide 4. A negative drawing leaves the stacked
// widget on its current page.
bool DriverPageController::SetupChannelMasks(int drawing)
{
    const PageShape shape = Shape();
    if (!shape.addressMode)
        return false;
    SetShown(ui->P10CheckBoxChannel2Mask, shape.channels >= 2);
    SetShown(ui->P10CheckBoxChannel3Mask, shape.channels >= 3);
    SetShown(ui->P10CheckBoxChannel4Mask, shape.channels >= 4);
    if (drawing >= 0)
        ui->stackedWidgetChannel->setCurrentIndex(drawing);
    return true;
}

void DriverPageController::EndChannelMaskRead()
{
    // Must come before the list is enabled below: if the list was already locked when the chain
    // began, as on entering the page, EndChain() puts it back to disabled.
    EndChain();
    ui->P10GroupBoxChannelState->setEnabled(true);
    // Channel 1 cannot be switched off, so its box stays disabled after the group is enabled.
    ui->P10CheckBoxChannel1Mask->setEnabled(false);
    ui->ItemFunctions->setEnabled(true);
}

// Only channels 2 to 4 have a row here; channel 1 or any other number gives an empty list, which
// callers can loop over without a test.
QList<QWidget *> DriverPageController::MeteringRow(int channel) const
{
    switch (channel) {
    case 2:
        return {ui->label_271, ui->P11LabelOutputVoltage_2, ui->label_272, ui->label_279, ui->P11LabelOutputCurrent_2,
                ui->label_280};
    case 3:
        return {ui->label_273, ui->P11LabelOutputVoltage_3, ui->label_274, ui->label_281, ui->P11LabelOutputCurrent_3,
                ui->label_282};
    case 4:
        return {ui->label_275, ui->P11LabelOutputVoltage_4, ui->label_276, ui->label_283, ui->P11LabelOutputCurrent_4,
                ui->label_284};
    default:
        return {};
    }
}

void DriverPageController::CutStartupRead()
{
    if (m_startupRead) {
        disconnect(m_startupRead);
        m_startupRead = QMetaObject::Connection();
    }
}

// Runs the read as a chain, so the starters are locked until TakeStartupAnswer() ends it.
bool DriverPageController::BeginStartupRead()
{
    return BeginChain(QLatin1String(kInitReadVersion));
}

// Cuts the connection first, so later answers no longer arrive through it. False means the
// controller has ended, and ownStep is then not set. ownStep is true if CMDType still names the
// start-up read, and only then is the chain ended; under another name a running chain goes on.
bool DriverPageController::TakeStartupAnswer(bool &ownStep)
{
    CutStartupRead();
    if (isEnded())
        return false;
    ownStep = CMDType == QLatin1String(kInitReadVersion);
    if (ownStep)
        EndChain();
    return true;
}

// Disconnects by clicking the button as a user would: click() runs the connected slots before it
// returns and does nothing on a disabled button.
void DriverPageController::EndFailedStartup()
{
    ui->labelStatus->setText(TransCommFailed[LanType]);
    // Only a connection that is still up is ended; after a lost tool the button reads Connect
    // and a click would start a new attempt.
    const QString text = ui->ButtonConnect->text();
    // Both languages are compared, so the test does not depend on the one the label was last set
    // in.
    if (text == TransDisconnect[true] || text == TransDisconnect[false])
        ui->ButtonConnect->click();
}
