// Source encoding: UTF-8.
#include "DRV_pagecontroller.h"

#include "DRV_progresswin.h"
#include "DRV_serialdrv.h"
#include "DRV_translation.h"
#include "WinProgrress_ui.h"
#include "main_ui.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>
#include <QWidget>

namespace {
// How often an ended controller looks whether the modal runs above it have returned.
constexpr int kUnwindPollMs = 50;
} // namespace

DriverPageController::DriverPageController(Ui_MainWindow *customui, SerialPort *serialport, int mode,
                                           const QVariantList &info)
    : QMainWindow(nullptr)
    , ui(customui)
    , ToolSerial(serialport)
    , LanType(info.value(0).toBool())
    , DriverModelName(info.value(1).toString())
    , DriverModelGTIN(info.value(2).toULongLong())
    , GUIMode(mode)
    , m_baseLoopLevel(QThread::currentThread()->loopLevel())
{
}

DriverPageController::~DriverPageController() = default;

QWidget *DriverPageController::FormWindow() const
{
    return ui->centralwidget ? ui->centralwidget->window() : nullptr;
}

void DriverPageController::EndController()
{
    if (m_ended)
        return;
    if (m_chainRunning) {
        // Whatever the chain had disabled on the pages comes back, not only its starters.
        for (const QPointer<QWidget> &widget : qAsConst(m_enabledAtChainStart)) {
            if (widget && widget->testAttribute(Qt::WA_ForceDisabled))
                widget->setEnabled(true);
        }
        EndChain();
    }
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
    // Its dialogs close; their modal runs return into a controller that still exists.
    const QVector<QPointer<QDialog>> dialogs = m_modalDialogs;
    for (const QPointer<QDialog> &dialog : dialogs) {
        if (auto *busy = qobject_cast<WinProgress *>(dialog.data()))
            busy->slot_CloseWin();
        else if (dialog)
            dialog->done(QDialog::Rejected);
    }
    WinProgress::CloseAllOpen();
    DeleteWhenUnwound();
}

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

int DriverPageController::RunModal(QDialog *dialog)
{
    if (!dialog || m_ended)
        return QDialog::Rejected;
    QPointer<QDialog> guard(dialog);
    m_modalDialogs.append(guard);
    const int result = dialog->exec();
    for (int i = m_modalDialogs.size() - 1; i >= 0; --i) {
        if (!m_modalDialogs.at(i) || m_modalDialogs.at(i) == guard)
            m_modalDialogs.remove(i);
    }
    return m_ended ? int(QDialog::Rejected) : result;
}

WinProgress *DriverPageController::NewBusyDialog(const QString &firstText)
{
    auto *dialog = new WinProgress(LanType, FormWindow());
    dialog->ui->progressBar->setMaximum(0);
    dialog->ui->progressBar->setMinimum(0);
    dialog->slot_UpdateLabel(firstText);
    return dialog;
}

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

bool DriverPageController::BeginChain(const QString &firstStep)
{
    if (m_ended || m_chainRunning)
        return false;
    m_chainRunning = true;
    CMDType = firstStep;
    m_savedStarters.clear();
    m_enabledAtChainStart.clear();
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

bool DriverPageController::ReadBackConfirms(int state, int value, int index) const
{
    if (state == 0 && value >= 0)
        return value == index;
    return isBroadcast() && BroadcastWriteState(state) == 0;
}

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

void DriverPageController::SetShown(std::initializer_list<QWidget *> widgets, bool shown)
{
    for (QWidget *widget : widgets) {
        if (!widget)
            continue;
        widget->setVisible(shown);
        widget->setEnabled(shown);
    }
}

void DriverPageController::SetListRowShown(int row, bool shown)
{
    QListWidgetItem *item = ui->ItemFunctions->item(row);
    if (!item)
        return;
    item->setHidden(!shown);
    Qt::ItemFlags flags = item->flags();
    item->setFlags(shown ? (flags | Qt::ItemIsEnabled) : (flags & ~Qt::ItemIsEnabled));
}
