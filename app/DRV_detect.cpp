// Source encoding: UTF-8.
// Driver detection of the main window: a chain of single steps behind the busy dialog that finds
// out which driver is wired to the tool and preselects its bus and family in the connection bar.
// The chain listens to one completion signal at a time, names its pending step in CMDType and
// stops at the first step that identifies the driver.

#include "mainwindow.h"

#include "DRV_progresswin.h"
#include "WinProgrress_ui.h"
#include "DRV_scandali.h"
#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "DRV_toolcmd.h"
#include "DRV_translation.h"
#include "FM_dalinormalfunc.h"
#include "main_ui.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {
// The power-on reminder of Detect (the Chinese text of Connect's reminder ends without a stop).
const char kDetectPowerOnCN[] = "请确认电源已上电.";

const char kReadGTIN[] = "Connection_DALI_ReadGTIN";
const char kReadAddrMode[] = "Connection_DALI_ReadAddrMode";
const char kScanRoot[] = "Connection_DALI_ScanRootDriver";
const char kReadGTIN2[] = "Connection_DALI_ReadGTIN2";
const char kDALIBootloader[] = "Connection_DALIBootloader";
const char kRDM[] = "Connection_RDM";
const char kRDMBootloader[] = "Connection_RDMBootloader";
} // namespace

void MainWindow::DetectListen(QObject *source)
{
    DetectUnlisten();
    if (auto *dali = qobject_cast<ModuleDALInormal *>(source))
        m_detectLink = connect(dali, &ModuleDALInormal::SigOPState, this, &MainWindow::slotresult_Detect);
    else if (auto *scan = qobject_cast<ThreadScanAllDALIDrivers *>(source))
        m_detectLink = connect(scan, &ThreadScanAllDALIDrivers::SigOPState, this, &MainWindow::slotresult_Detect);
    else if (auto *link = qobject_cast<SerialPort *>(source))
        m_detectLink = m_detectFrames.listen(link, this, [this](int state) { slotresult_Detect(state); });
}

void MainWindow::DetectUnlisten()
{
    m_detectFrames.stop();
    if (m_detectLink) {
        disconnect(m_detectLink);
        m_detectLink = QMetaObject::Connection();
    }
}

void MainWindow::slot_Detect()
{
    // A tool lost while the box is open closes it; nothing starts then.
    if (!ShowDebugInfo(LanType ? TransConnectPowerOn[true] : QString::fromUtf8(kDetectPowerOnCN)))
        return;
    m_detecting = true;

    ui->ButtonDetect->setEnabled(false);
    ui->ButtonConnect->setEnabled(false);
    ui->ButtonDetect->setText(TransDetecting[LanType]);
    ui->labelStatus->setText(TransScanDriver[LanType]);

    delete ReadProgress;
    // Centred on this window when it is shown, a window of its own, application-modal.
    ReadProgress = new WinProgress(LanType, this);
    ReadProgress->ui->progressBar->setMaximum(0);
    ReadProgress->ui->progressBar->setMinimum(0);
    ReadProgress->slot_UpdateLabel(TransScanDriver[LanType]);

    DetectListen(DALINormalFunction);
    CMDType = QLatin1String(kReadGTIN);
    DetectStartRead(DALINormalFunction->ReadConsecutiveMemBank(0, 3, 8));

    ui->labelStatus->setText(TransConnectReadGTIN[LanType]);
    ReadProgress->slot_UpdateLabel(TransConnectReadGTIN[LanType]);

    WinProgress *dialog = ReadProgress;
    dialog->exec();
    if (ReadProgress == dialog) {
        ReadProgress = nullptr;
        dialog->deleteLater();
    }
}

void MainWindow::DetectGoDALIBootloader()
{
    ui->labelStatus->setText(TransConnectDALIBL[LanType]);
    ReadProgress->slot_UpdateLabel(TransConnectDALIBL[LanType]);
    CMDType = QLatin1String(kDALIBootloader);
    DetectListen(ToolSerial);
    DetectSend(CMDCheckMCUMode);
}

void MainWindow::DetectSend(const QByteArray &frame)
{
    // A refused frame reaches slotresult_Detect through the listener, as its completion.
    m_detectFrames.send(frame, Timing::DetectToolFrameWaitPolls);
}

void MainWindow::DetectStartRead(bool started)
{
    if (!started)
        FailRefusedStep(m_detectLink, &MainWindow::slotresult_Detect);
}

void MainWindow::DetectEndButtons()
{
    m_detecting = false;
    if (ReadProgress)
        ReadProgress->slot_CloseWin();
    ui->ButtonDetect->setEnabled(true);
    ui->ButtonDetect->setText(TransDetect[LanType]);
    ui->ButtonConnect->setEnabled(true);
    ApplyToolPresence();
}

void MainWindow::DetectEndFound(bool overDALI, const QString &family, const QString &shownName)
{
    m_detecting = false;
    if (ReadProgress)
        ReadProgress->slot_CloseWin();

    disconnect(ui->ComboBoxInterface, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &MainWindow::slot_ComboBoxInterface);
    ui->ComboBoxInterface->setCurrentIndex(overDALI ? 0 : 1);
    const QStringList &families = overDALI ? DriverTypesDALI : DriverTypesRDM;
    ui->ComboBoxModelName->clear();
    ui->ComboBoxModelName->addItems(families);
    connect(ui->ComboBoxInterface, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainWindow::slot_ComboBoxInterface);

    ui->ButtonDetect->setEnabled(true);
    ui->ButtonDetect->setText(TransDetect[LanType]);
    ui->ButtonConnect->setEnabled(true);
    ApplyToolPresence();

    const int index = families.indexOf(family);
    if (index >= 0)
        ui->ComboBoxModelName->setCurrentIndex(index);
    ui->labelStatus->setText((overDALI ? TransFindDALI : TransFindRDM)[LanType] + shownName);
}

void MainWindow::slotresult_Detect(int state)
{
    if (!m_detecting)
        return; // ended meanwhile (the tool was lost): a late completion changes nothing
    const QString step = CMDType;

    if (step == QLatin1String(kReadGTIN) || step == QLatin1String(kReadGTIN2)) {
        DetectUnlisten();
        std::optional<ModelTables::DetectedDriver> found;
        if (state == 0) {
            if (const auto gtin = ModelTables::decodeGTIN(DALINormalFunction->OutputPara))
                found = ModelTables::detectByGTIN(*gtin);
        }
        if (found) {
            DetectEndFound(true, found->family, found->shownName);
            return;
        }
        if (step == QLatin1String(kReadGTIN2)) {
            DetectGoDALIBootloader();
            return;
        }
        ui->labelStatus->setText(TransConnectMultipleAddr[LanType]);
        ReadProgress->slot_UpdateLabel(TransConnectMultipleAddr[LanType]);
        CMDType = QLatin1String(kReadAddrMode);
        DetectListen(DALINormalFunction);
        DetectStartRead(DALINormalFunction->ReadMemoryBank(8, 4));
        return;
    }

    if (step == QLatin1String(kReadAddrMode)) {
        DetectUnlisten();
        if (state != 0 || DALINormalFunction->OutputPara.isEmpty() || DALINormalFunction->OutputPara.at(0) == 0) {
            DetectGoDALIBootloader();
            return;
        }
        CMDType = QLatin1String(kScanRoot);
        ThreadScanAllDALI = new ThreadScanAllDALIDrivers(ToolSerial, 255, 4);
        connect(ThreadScanAllDALI, &QThread::finished, ThreadScanAllDALI, &QObject::deleteLater);
        DetectListen(ThreadScanAllDALI);
        ThreadScanAllDALI->start();
        return;
    }

    if (step == QLatin1String(kScanRoot)) {
        DetectUnlisten();
        ThreadScanAllDALIDrivers *scan = ThreadScanAllDALI;
        ThreadScanAllDALI = nullptr;
        if (state != 0 || !scan) {
            DetectGoDALIBootloader();
            return;
        }
        DALIAddr = scan->RootDriverAddr;
        CMDType = QLatin1String(kReadGTIN2);
        DetectListen(DALINormalFunction);
        DetectStartRead(DALINormalFunction->ReadSingleAddrConsecutiveMemBank(DALIAddr, 0, 3, 8));
        return;
    }

    if (step == QLatin1String(kDALIBootloader)) {
        if (state == 0) {
            DetectUnlisten();
            m_detecting = false;
            if (ReadProgress)
                ReadProgress->slot_CloseWin();
            ui->ComboBoxInterface->setCurrentIndex(0);
            ui->ButtonDetect->setEnabled(true);
            ui->ButtonDetect->setText(TransDetect[LanType]);
            ui->ButtonConnect->setEnabled(true);
            ApplyToolPresence();
            if (ShowDebugInfo(TransDetectDALIUpdate[LanType]))
                ui->labelStatus->setText(TransDetectDALIUpdate[LanType]);
            return;
        }
        ReadProgress->slot_UpdateLabel(TransConnectRDM[LanType]);
        ui->labelStatus->setText(TransConnectRDM[LanType]);
        CMDType = QLatin1String(kRDM);
        DetectSend(CMDRDMReadProductIndex);
        return;
    }

    if (step == QLatin1String(kRDM)) {
        std::optional<ModelTables::DetectedDriver> found;
        if (state == 0) {
            if (const auto index = ModelTables::decodeProductIndexRDM(ToolSerial->AckData))
                found = ModelTables::detectByProductIndex(*index);
        }
        if (found) {
            DetectUnlisten();
            DetectEndFound(false, found->family, found->shownName);
            return;
        }
        ReadProgress->slot_UpdateLabel(TransConnectRDMBL[LanType]);
        ui->labelStatus->setText(TransConnectRDMBL[LanType]);
        CMDType = QLatin1String(kRDMBootloader);
        DetectSend(CMDCheckMCUMode);
        return;
    }

    if (step == QLatin1String(kRDMBootloader)) {
        DetectUnlisten();
        DetectEndButtons();
        if (state == 0) {
            ui->ComboBoxInterface->setCurrentIndex(1);
            if (ShowDebugInfo(TransDetectRDMUpdate[LanType]))
                ui->labelStatus->setText(TransDetectRDMUpdate[LanType]);
        } else {
            InitializeUI();
            ApplyToolPresence();
            ui->labelStatus->setText(TransDetectDetectFailed[LanType]);
        }
        return;
    }
}
