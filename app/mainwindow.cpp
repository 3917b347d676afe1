// Source encoding: UTF-8.
#include "mainwindow.h"

#include "DRV_checkbox.h"
#include "DRV_focuskeeper.h"
#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "DRV_toolcmd.h"
#include "DRV_translation.h"
#include "DRV_updatecheck.h"
#include "DRV_autoupdate.h"
#include "DRV_pagecontroller.h"
#include "DRV_progresswin.h"
#include "DRV_scandali.h"
#include "DRV_uistyle.h"
#include "FM_dalinormalfunc.h"
#include "main_ui.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// Group boxes take a text as their title, every other widget as its text.
void setLabel(QWidget *widget, const TransTable &table, bool lan)
{
    if (!widget)
        return;
    if (auto *box = qobject_cast<QGroupBox *>(widget))
        box->setTitle(table[lan]);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setText(table[lan]);
    else if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(table[lan]);
}

// A button whose text is also its state: the text of the other language becomes the same table's
// text in the new language; a text that none of the tables holds stays as it is.
void translateStateText(QAbstractButton *button, std::initializer_list<const TransTable *> tables, bool lan)
{
    const QString text = button->text();
    for (const TransTable *table : tables) {
        if (text == (*table)[!lan]) {
            button->setText((*table)[lan]);
            return;
        }
    }
}

// The page widgets that the language switch relabels, by object name, with their text tables.
struct RelabelEntry {
    const char *name;
    const TransTable &table;
};
const RelabelEntry kPageLabels[] = {
    // Overview
    {"P1GroupBoxBasicInfo_2", TransP1BasicInfo},
    {"label_21", TransP1ACInput},
    {"label_34", TransP1MaxEfficiency},
    {"label_35", TransP1OutputVoltage},
    {"label_36", TransP1MaxOutputCurrent},
    {"label_39", TransP1OutputPower},
    {"P1ButtonReadAllData", TransP1ReadAllData},
    {"P1GroupBoxQuickConfig", TransP1QuickConfig},
    {"P1CheckBoxAddrMode", TransP1AddrMode},
    {"P1CheckBoxNTCType", TransP1NTCType},
    {"P1CheckBoxOutputCurrent", TransP1OutputCurrent},
    {"P1CheckBoxLEDOTP", TransP1LEDOTP},
    {"label_LEDTemp", TransP1LOTPStartPoint},
    {"label_LEDTemp1", TransP1LOTPEndPoint},
    {"P1ButtonReadQuickConfig", TransP1Read},
    {"P1ButtonWriteQuickConfig", TransP1Write},
    // Current programming
    {"P3GroupBoxCurrentProgramming", TransP3CurrentProgramming},
    {"P3ButtonCurrentPrgrammingRead", TransP1Read},
    {"P3ButtonCurrentPrgrammingWrite", TransP1Write},
    {"P3GroupBoxCurrentCurve", TransP3VACurve},
    // OTP setting
    {"P4GroupBoxNTCType", TransP4LEDOTP},
    {"P4GroupBoxLampOTP", TransP4LEDOTPPara},
    {"label_6", TransP4LEDOTPSPoint},
    {"label_16", TransP4LEDOTPEPoint},
    {"P4ButtonOTPRead", TransP1Read},
    {"P4ButtonOTPWrite", TransP1Write},
    {"P4LuminaireOTPCurve", TransP4LEDOTPCurve},
    // RDM configuration
    {"P5GroupBoxDriverAddress", TransP5DriverAddr},
    {"label_41", TransP5CH01Addr},
    {"label_42", TransP5CH02Addr},
    {"label_43", TransP5CH03Addr},
    {"label_47", TransP5CH04Addr},
    {"P5ButtonWriteRDMAddr", TransP1Write},
    {"P5ButtonReadRDMAddr", TransP1Read},
    {"P5GroupBoxDMXDLevel", TransP5DMXDLevel},
    {"label_194", TransP5CH01DMXDLevel},
    {"label_211", TransP5CH02DMXDLevel},
    {"label_212", TransP5CH03DMXDLevel},
    {"label_216", TransP5CH04DMXDLevel},
    {"P5ButtonReadDMXDLevel", TransP1Read},
    {"P5ButtonWriteDMXDLevel", TransP1Write},
    {"P5GroupBoxDim", TransP5Dim},
    {"label_196", TransP5Level},
    {"P12GroupBoxDriverFeature_2", TransP5Strobe},
    {"label_233", TransP5StandbyTime},
    {"P5ButtonWriteStandby", TransP1Write},
    {"P5ButtonReadStandby", TransP1Read},
    // DALI configuration
    {"P6GroupBoxDimPara_2", TransP6DimPara},
    {"P6ButtonSetPowerOnLevel", TransP6PoweronLevel},
    {"P6ButtonSetSysFailLevel", TransP6SysFailLevel},
    {"P6ButtonSetDimCurve", TransP6DimmingCurve},
    {"P6ButtonSetFadeTime", TransP6FadeTime},
    {"P6ButtonSetExFadeTime", TransP6EXFadeTime},
    {"P6ButtonSetFadeRate", TransP6FadeRate},
    {"P6ButtonReadAllDimPara", TransP6ReadAll},
    {"P6ButtonWriteAllDimPara", TransP6WriteAll},
    {"P6GroupBoxDimPara", TransP6Dimming},
    {"P12GroupBoxDriverFeature_3", TransP5Strobe},
    {"label_235", TransP5StandbyTime},
    {"P6ButtonWriteStandby", TransP1Write},
    {"P6ButtonReadStandby", TransP1Read},
    // Constant lumen output
    {"P7GroupBoxCLOInfo", TransP7Info},
    {"P7CheckBoxCLOEnable", TransP7FunctionEnable},
    {"label_213", TransP7Channel},
    {"label_204", TransP7CurrentTime},
    {"P7ButtonReadCLOCurrentTime", TransP1Read},
    {"P7ButtonWriteCLOCurrentTime", TransP1Write},
    {"P7CLOCurve", TransP7CLOCurve},
    {"P7CLOSetting", TransP7CLOSet},
    {"P7ButtonReadCLO", TransP1Read},
    {"P7ButtonWriteCLO", TransP1Write},
    // Smart timer dimming
    {"P8GroupBoxSTDCurve", TransP8STDCurve},
    {"P8GroupBoxSTDConfig", TransP8STDConfig},
    {"P8ButtonReadSTDMode", TransP1Read},
    {"P8ButtonWriteSTDMode", TransP1Write},
    {"P8GroupBoxSTDPara", TransP8STDPara},
    {"P8ButtonReadSTD", TransP1Read},
    {"P8ButtonWriteSTD", TransP1Write},
    // Firmware update
    {"label_38", TransP9FirmwareType},
    {"P9ButtonReadInfo", TransP9ReadFWInfo},
    {"P9ButtonFirmwareUpdate", TransP9FWUpdate},
    // Channel configuration
    {"P10GroupBoxChannelState", TransP2ChannelState},
    {"P10GroupBoxAddrMode", TransP2AddrMode},
    {"P10ButtonRDMModeRead", TransP1Read},
    {"P10ButtonRDMModeWrite", TransP1Write},
    // Diagnostics and maintenance
    {"P11GroupBoxDriverStatus", TransP11PowerMeter},
    {"label_248", TransP11ACVoltage},
    {"label_250", TransP11ACCurrent},
    {"label_254", TransP11ApparentPower},
    {"label_252", TransP11ActivePower},
    {"label_256", TransP11OutputVoltage},
    {"label_258", TransP11OutputCurrent},
    {"P11GroupBoxProrectionStatus", TransP11ProStatus},
    {"label_241", TransP11OVP},
    {"label_242", TransP11SCP},
    {"label_247", TransP11ACUVP},
    {"label_246", TransP11ACOVP},
    {"label_244", TransP11DOTP},
    {"label_245", TransP11LOTP},
    {"label_243", TransP11OPP},
    {"P11GroupBoxDriverFeature", TransP11OPHours},
    {"label_230", TransP11DeviceHours},
    {"label_231", TransP11LampHours},
    {"P11ButtonRDMFeatureRead", TransP1Read},
    {"P11ButtonReadProtecionStatus", TransP1Read},
    {"P11ButtonReadOPHours", TransP1Read},
};

} // namespace

QStringList MainWindow::RelabelledPageWidgets()
{
    QStringList names;
    for (const RelabelEntry &e : kPageLabels)
        names << QLatin1String(e.name);
    return names;
}

MainWindow::MainWindow(SerialPort *toolSerial, QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui_MainWindow)
    , ToolSerial(toolSerial)
{
    ui->setupUi(this);
    // A chain disables the control the user pressed: the focus waits on the central widget, which
    // acts on no key, and comes back to that control when the chain ends.
    new FocusKeeper(this, ui->centralwidget);

    // Taken once: the settings files live in the Profile folder under the working directory.
    const QDir profile(QDir(QDir::currentPath()).filePath(QStringLiteral("Profile")));
    dirVersionFile = profile.filePath(QStringLiteral("Version.ini"));
    dirLanFile = profile.filePath(QStringLiteral("lan.ini"));

    InitializeUI();
    SignalAndSlot();
    ReadServerVersion();
    // An I/O error that closes the tool's port is a lost tool (queued: it may come from any thread).
    ToolSerial->CurrentSerial->setFailureHandler(
        [this] { QMetaObject::invokeMethod(this, [this] { slot_PortFailed(); }, Qt::QueuedConnection); });
    StartToolScanning();
    DALINormalFunction = new ModuleDALInormal(ToolSerial, this);

    // No tool until the first probe has found one.
    ui->btnState->setEnabled(false);
    ui->labelStatus->setText(TransToolDisconnect[LanType]);
    ui->ButtonConnect->setEnabled(false);
    ui->CheckBoxCommWay->setEnabled(false);
}

MainWindow::~MainWindow()
{
    if (ToolSerial) {
        ToolSerial->CurrentSerial->setFailureHandler({});
        disconnect(ToolSerial, nullptr, this, nullptr);
    }
    // The page controllers drive the form: they go first. One still in its set-up or in a modal
    // run is not held in the two slots; it ends here too, while the widgets it addresses stand.
    DriverPageController::EndAllControllers();
    delete DALIWindow;
    delete RDMWindow;
    delete ui;
}

bool MainWindow::LanguageFromFile(const QString &path)
{
    if (!QFileInfo::exists(path))
        return true;
    QSettings settings(path, QSettings::IniFormat);
    const QString value = settings.value(QStringLiteral("Language"), QStringLiteral("0")).toString();
    if (value.isEmpty())
        return false;
    bool nonZero = false;
    for (const QChar c : value) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        nonZero = nonZero || c != QLatin1Char('0');
    }
    return nonZero;
}

void MainWindow::InitializeUI()
{
    ui->P8ButtontextBrowserUpdateLog->setReadOnly(true);
    ui->P8ButtontextBrowserUpdateLog->setTextInteractionFlags(Qt::NoTextInteraction);

    slotresult_LanChange(LanguageFromFile(dirLanFile));

    ui->actionSave->setEnabled(false);
    ui->actionLoad->setEnabled(false);
    ui->actionUpdate->setEnabled(false);

    ui->ComboBoxInterface->setEnabled(true);
    ui->ComboBoxModelName->setEnabled(true);
    ui->CheckBoxCommWay->setEnabled(true);
    ui->ButtonConnect->setEnabled(true);
    ui->ButtonDetect->setEnabled(true);
    ui->ButtonConnect->setStyleSheet(USButtonConnectNormal);

    ui->ComboBoxInterface->clear();
    ui->ComboBoxInterface->addItems(DriverToolType);
    RefillModelBox(DriverTypesDALI);

    ui->ItemFunctions->setEnabled(false);
    ui->stackedWidget->setEnabled(false);
    ui->stackedWidget->setCurrentIndex(0);
    // The list goes back with the Overview it leaves shown: no row selected, no current row, as
    // the form builds it. Otherwise it would mark a page that is not shown, and a click on that
    // row would change no selection and open nothing. Every controller has ended by now; the
    // change is kept from the list's receivers all the same.
    {
        const QSignalBlocker quiet(ui->ItemFunctions);
        ui->ItemFunctions->clearSelection();
        ui->ItemFunctions->setCurrentRow(-1);
    }

    ui->label_34->setText(TransP1MaxEfficiency[LanType]);
}

void MainWindow::SignalAndSlot()
{
    connect(ui->ButtonChinese, &QPushButton::released, this, &MainWindow::slot_LanChinese);
    connect(ui->ButtonEnglish, &QPushButton::released, this, &MainWindow::slot_LanEnglish);
    connect(ui->actionUpdate, &QAction::triggered, this, &MainWindow::slot_ActionUpdate);
    connect(ui->CheckBoxCommWay, &QCheckBox::stateChanged, this, &MainWindow::slot_CheckBoxCommway);
    connect(ui->ComboBoxInterface, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainWindow::slot_ComboBoxInterface);
    connect(ui->ButtonDetect, &QPushButton::released, this, &MainWindow::slot_Detect);
    connect(ui->ButtonConnect, &QPushButton::released, this, &MainWindow::slot_Connect);
}

bool MainWindow::ShowDebugInfo(const QString &text)
{
    const quint64 ends = m_ends;
    QMessageBox box;
    box.setWindowTitle(TransTip[LanType]);
    box.setText(text);
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    m_openBoxes.append(&box);
    box.exec();
    m_openBoxes.removeAll(&box);
    return ends == m_ends;
}

void MainWindow::RefillModelBox(const QStringList &families)
{
    ui->ComboBoxModelName->clear();
    ui->ComboBoxModelName->addItems(families);
    ui->ComboBoxModelName->setCurrentIndex(0);
}

void MainWindow::SetCommWayUnchecked()
{
    disconnect(ui->CheckBoxCommWay, &QCheckBox::stateChanged, this, &MainWindow::slot_CheckBoxCommway);
    SetBoxChecked(ui->CheckBoxCommWay, false);
    connect(ui->CheckBoxCommWay, &QCheckBox::stateChanged, this, &MainWindow::slot_CheckBoxCommway);
}

// ---------------------------------------------------------------- connection bar

void MainWindow::slot_CheckBoxCommway(int)
{
    if (ui->CheckBoxCommWay->isChecked()) {
        if (!ShowDebugInfo(TransBroadEnable[LanType]))
            return;
        ui->ComboBoxInterface->setEnabled(true);
        ui->ComboBoxModelName->setEnabled(true);
        ui->ButtonDetect->setEnabled(false);
    } else {
        if (!ShowDebugInfo(TransBroadDisable[LanType]))
            return;
        ui->ComboBoxInterface->setEnabled(false);
        ui->ComboBoxModelName->setEnabled(false);
        ui->ButtonDetect->setEnabled(true);
    }
}

void MainWindow::slot_ComboBoxInterface()
{
    const QString family = ui->ComboBoxModelName->currentText();
    if (ui->ComboBoxInterface->currentIndex() == 0) {
        if (!DriverTypesDALI.contains(family))
            RefillModelBox(DriverTypesDALI);
    } else {
        if (!DriverTypesRDM.contains(family))
            RefillModelBox(DriverTypesRDM);
    }
}

// ---------------------------------------------------------------- tool discovery

void MainWindow::StartToolScanning()
{
    connect(ToolSerial, &SerialPort::SigConnectedState, this, &MainWindow::slot_StartToolScanning);
    ToolSerial->StartScanSerialDetect();
}

void MainWindow::slot_StartToolScanning()
{
    ToolPort *port = ToolSerial->CurrentSerial;
    if (port->isOpen() && ToolSerial->listedPortNames().contains(port->portName()))
        return;
    ToolLost();
    ProbePorts();
}

void MainWindow::slot_PortFailed()
{
    // Only the tool's port counts: the probe's own failures come while the lamp is red, and a port
    // found open again meanwhile is the tool again.
    if (ToolSerial->CurrentSerial->isOpen() || !ui->btnState->isEnabled())
        return;
    ToolLost();
    // The port may still be listed, so no change of the list would probe it again: the next
    // listing period does.
    QTimer::singleShot(Timing::ms(Timing::PortListPeriodMs), this, [this] {
        if (!HasTool() && !m_detecting && !m_connecting)
            slot_StartToolScanning();
    });
}

void MainWindow::ToolLost()
{
    EndOperations();
    InitializeUI();
    ui->ButtonConnect->setText(TransConnect[LanType]);
    ui->ButtonDetect->setText(TransDetect[LanType]);
    SetCommWayUnchecked();

    ui->labelStatus->setText(TransToolDisconnect[LanType]);
    ui->btnState->setEnabled(false);
    ToolSerial->CurrentSerial->close();
    ApplyToolPresence();
}

void MainWindow::ProbePorts()
{
    ToolPort *port = ToolSerial->CurrentSerial;
    const QStringList listed = ToolSerial->listedPortNames();
    port->close();
    for (const QString &name : listed) {
        if (!port->open(name)) {
            port->close();
            continue;
        }
        port->setReadTimeout(Timing::ms(Timing::ProbeReadTimeoutMs));
        if (!port->discardInput() || !port->write(CMDCheckTool)) {
            port->close();
            continue;
        }
        Timing::sleep(Timing::ProbePauseMs);
        bool ok = false;
        QByteArray answer = port->readAll(&ok);
        Timing::AnswerWait rest = Timing::AnswerWait::afterPause(Timing::ProbePauseMs);
        while (ok && answer.isEmpty() && rest.next())
            answer = port->readAll(&ok);
        if (ok && !answer.isEmpty() && quint8(answer.at(0)) == 1) {
            ui->labelStatus->setText(TransToolConnect[LanType]);
            ui->btnState->setEnabled(true);
            // The reset state of the connection bar.
            ui->ButtonConnect->setEnabled(true);
            ui->CheckBoxCommWay->setEnabled(true);
            return;
        }
        port->close();
    }
    ApplyToolPresence();
}

bool MainWindow::HasTool() const
{
    return ui->btnState->isEnabled() && ToolSerial->CurrentSerial->isOpen();
}

void MainWindow::ApplyToolPresence()
{
    if (HasTool())
        return;
    ui->ButtonConnect->setEnabled(false);
    ui->CheckBoxCommWay->setEnabled(false);
}

void MainWindow::EndOperations()
{
    ++m_ends;
    // The frame in flight and every worker of what ends stop here: nothing of it reaches the port
    // afterwards, and the next operation finds the link free.
    ToolSerial->CancelFrames();
    if (m_detecting) {
        m_detecting = false;
        DetectUnlisten();
        if (ThreadScanAllDALI) {
            disconnect(ThreadScanAllDALI, nullptr, this, nullptr);
            ThreadScanAllDALI = nullptr; // it deletes itself once it has ended
        }
    }
    if (m_connectLink) {
        disconnect(m_connectLink);
        m_connectLink = QMetaObject::Connection();
    }
    m_connecting = false;
    // A chain the main window's access object still runs stops listening: its frames end unheard
    // and the object takes the next chain at once.
    if (DALINormalFunction)
        disconnect(ToolSerial, nullptr, DALINormalFunction, nullptr);
    EndPageControllers();
    const QVector<QPointer<QMessageBox>> boxes = m_openBoxes;
    for (const QPointer<QMessageBox> &box : boxes) {
        if (box)
            box->done(QMessageBox::Ok);
    }
    WinProgress::CloseAllOpen();
}

void MainWindow::FailRefusedStep(QMetaObject::Connection &link, void (MainWindow::*handler)(int))
{
    disconnect(link);
    link = QMetaObject::Connection();
    const quint64 ends = m_ends;
    QTimer::singleShot(0, this, [this, handler, ends] {
        if (ends == m_ends)
            (this->*handler)(1);
    });
}

// ---------------------------------------------------------------- language

void MainWindow::slot_LanChinese()
{
    slotresult_LanChange(false);
    SaveLanguage(0);
}

void MainWindow::slot_LanEnglish()
{
    slotresult_LanChange(true);
    SaveLanguage(1);
}

void MainWindow::SaveLanguage(int language)
{
    QDir().mkpath(QFileInfo(dirLanFile).absolutePath());
    QSettings settings(dirLanFile, QSettings::IniFormat);
    settings.clear();
    settings.setValue(QStringLiteral("Language"), language);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        ShowDebugInfo(TransLanSaveFailed[LanType]);
}

void MainWindow::slotresult_LanChange(bool state)
{
    LanType = state;
    const bool lan = state;
    Ui_MainWindow *u = ui;

    u->actionSave->setText(TransActionSave[lan]);
    u->actionLoad->setText(TransActionLoad[lan]);
    u->actionUpdate->setText(TransActionUpdate[lan]);
    setLabel(u->LabelTitle, TransTitle, lan);
    setLabel(u->label_27, TransLabelInterface, lan);
    setLabel(u->label_22, TransLabelModelType, lan);
    setLabel(u->CheckBoxCommWay, TransBroadcast, lan);

    translateStateText(u->ButtonConnect, {&TransConnect, &TransConnecting, &TransDisconnect}, lan);
    translateStateText(u->ButtonDetect, {&TransDetect, &TransDetecting}, lan);

    const TransTable *rows[] = {&TransOverview, &TransChannelConfig, &TransCurrentProgram, &TransOTPSetting,
                                &TransRDMConfig, &TransDALIConfig,   &TransCLO,            &TransSTD,
                                &TransDiagAndMain, &TransFirmwareUpdate};
    for (int i = 0; i < 10 && i < u->ItemFunctions->count(); ++i)
        u->ItemFunctions->item(i)->setText((*rows[i])[lan]);

    for (const RelabelEntry &e : kPageLabels)
        setLabel(findChild<QWidget *>(QLatin1String(e.name)), e.table, lan);

    // The address-mode list: the six modes, or, while a page controller is connected that runs
    // the two-mode list, the same two modes in the new language so that only those two can be
    // written. A list of the same shape is relabelled in place, so the chosen mode (or none) stays
    // chosen and the Overview's box keeps showing the same mode.
    QComboBox *modes = u->P10ComBoxAddrMode;
    const bool twoModes = modes->count() == 2 && (DALIWindow || RDMWindow);
    const QStringList &texts = twoModes ? TransP10TwoModes[lan] : TransP10Mode[lan];
    if (modes->count() == texts.size()) {
        for (int i = 0; i < texts.size(); ++i)
            modes->setItemText(i, texts.at(i));
    } else {
        modes->clear();
        modes->addItems(texts);
    }
}

// ---------------------------------------------------------------- program-update check

void MainWindow::ReadServerVersion()
{
    ProgramUpdate = new UpdateCheck(this, [this] { return LanType; }, ui->labelStatus, ui->actionUpdate);
    ProgramUpdate->setVersionFile(dirVersionFile);
    ProgramUpdate->ReadServerVersion();
}

void MainWindow::slot_ActionUpdate()
{
    ProgramUpdate->slot_ActionUpdate();
}

// ---------------------------------------------------------------- shutdown

void MainWindow::closeEvent(QCloseEvent *event)
{
    EndOperations();
    ToolSerial->StopScanSerialDetect();
    ToolSerial->CurrentSerial->close();
    // The lookup runs one exchange without an event loop; it is told to quit, not waited for.
    if (ProgramUpdate && ProgramUpdate->ThreadReadVersion)
        ProgramUpdate->ThreadReadVersion->quit();
    event->accept();
    EndProcess();
}

void MainWindow::EndProcess()
{
    // Frame writers, a bus search or a download may still run on other threads; they end with
    // the process, without the destructors of the objects they use.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(0);
}
