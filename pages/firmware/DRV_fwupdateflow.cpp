// Source encoding: UTF-8.
#include "DRV_fwupdateflow.h"

#include "DRV_autoupdate.h"
#include "DRV_bl.h"
#include "DRV_dalicontroller.h"
#include "DRV_download.h"
#include "DRV_filedialog.h"
#include "DRV_pagecontroller.h"
#include "DRV_progresswin.h"
#include "DRV_scandali.h"
#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "DRV_toolcmd.h"
#include "DRV_translation.h"
#include "DRV_updatepara.h"
#include "FM_dalinormalfunc.h"
#include "WinProgrress_ui.h"
#include "main_ui.h"
#include "updatepara_ui.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTime>

namespace {

using M = FirmwareUpdateModel;

const char kCheckAddr[] = "ReadAll_CheckAddr";
const char kReadVersion[] = "FWUpdate_ReadDriverVersion";
const char kServerLookup[] = "FWUpdate_ServerLookup";
const char kReadFlashApp[] = "ReadFlashApp";
const char kReadFlashData[] = "ReadFlashData";
const char kUpdatingPara[] = "FWUpdate_UpdatingPara";
const char kResetBaudrate[] = "CheckTool_ResetBaudrate";
const char kSetBaudRate[] = "CheckTool_SetBaudRate";
const char kCheckMode[] = "CheckTool_checkmode";
const char kFlashing[] = "FWUpdate_Flashing";
const char kWriteFlag[] = "Firmwareupdate_WriteFlag";
const char kWriteInfo1[] = "Firmwareupdate_WriteInfo1";
const char kWriteInfo2[] = "Firmwareupdate_WriteInfo2";
const char kWriteVersion[] = "Firmwareupdate_WriteVersion";
const char kExitBootloader[] = "ExitBootloader";

constexpr quint32 DALIFastRate = 4800;
constexpr quint32 RDMFastRate = 19200;
constexpr int MCUType = 3;

// clang-format off
const FirmwareUpdateModel kModels[] = {
    // controller             rdm    read-out            ch layout                  req   rate   switch cont   pause  1st  flag           pre    exit                 blk chk
    {"MainWindow1741DALI", false, M::ReadOut::BusScan, 4, &FlashLayouts::Group2, 0x55, true,  true,  true,  false, 20, M::Flag::None,  true,  M::Exit::Checked,      10, 200},
    {"MainWindow1767DALI", false, M::ReadOut::Dtr2,    1, &FlashLayouts::Group3, 0x55, true,  true,  true,  false, 20, M::Flag::First, true,  M::Exit::Checked,      10, 200},
    {"MainWindow1786DALI", false, M::ReadOut::BusScan, 3, &FlashLayouts::Group1, 0x01, true,  true,  false, false, 20, M::Flag::Last,  true,  M::Exit::Acknowledged,  0,   0},
    {"MainWindow178DDALI", false, M::ReadOut::BusScan, 4, &FlashLayouts::Group3, 0x55, true,  true,  true,  false, 20, M::Flag::First, true,  M::Exit::Checked,      10, 200},
    {"MainWindow2164DALI", false, M::ReadOut::BusScan, 4, &FlashLayouts::Group1, 0x01, true,  true,  false, true,  20, M::Flag::Last,  true,  M::Exit::Acknowledged,  0,   0},
    {"MainWindow2175DALI", false, M::ReadOut::BusScan, 4, &FlashLayouts::Group1, 0x01, true,  true,  false, false, 20, M::Flag::Last,  true,  M::Exit::Acknowledged,  0,   0},
    {"MainWindow218ADALI", false, M::ReadOut::BusScan, 4, &FlashLayouts::Group1, 0x01, true,  true,  false, false, 20, M::Flag::Last,  true,  M::Exit::Acknowledged,  0,   0},
    {"MainWindow00A6RDM",  true,  M::ReadOut::ToolProbe, 0, &FlashLayouts::Group2, 0, true,  true,  false, false, 20, M::Flag::None,  true,  M::Exit::Checked,      10, 200},
    {"MainWindow00AARDM",  true,  M::ReadOut::ToolProbe, 0, &FlashLayouts::Group3, 0, false, false, false, false, 10, M::Flag::First, false, M::Exit::Checked,      20,  20},
    {"MainWindow1786RDM",  true,  M::ReadOut::ToolProbe, 0, &FlashLayouts::Group1, 0, true,  true,  false, false, 20, M::Flag::Last,  true,  M::Exit::Checked,      20,  20},
    {"MainWindow178DRDM",  true,  M::ReadOut::ToolProbe, 0, &FlashLayouts::Group3, 0, false, true,  false, false, 20, M::Flag::First, false, M::Exit::Checked,      20,  20},
    {"MainWindow2164RDM",  true,  M::ReadOut::ToolProbe, 0, &FlashLayouts::Group1, 0, true,  true,  false, false, 20, M::Flag::Last,  true,  M::Exit::Checked,      20,  20},
    {"MainWindow2175RDM",  true,  M::ReadOut::ToolProbe, 0, &FlashLayouts::Group1, 0, true,  true,  false, false, 20, M::Flag::Last,  true,  M::Exit::Checked,      20,  20},
    {"MainWindow218ARDM",  true,  M::ReadOut::ToolProbe, 0, &FlashLayouts::Group1, 0, true,  true,  false, false, 20, M::Flag::Last,  true,  M::Exit::Checked,      20,  20},
};
// clang-format on

int byteAt(const QByteArray &bytes, int offset)
{
    return offset < bytes.size() ? quint8(bytes.at(offset)) : 0;
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// The Connect button reads "Disconnect" (either language): the connection the flow held it for
// is still the one shown.
bool ShowsConnection(const QPushButton *button)
{
    const QString text = button->text();
    return text == TransDisconnect[true] || text == TransDisconnect[false];
}

} // namespace

const FirmwareUpdateModel *FirmwareUpdateModel::forController(const QString &controllerName)
{
    for (const FirmwareUpdateModel &m : kModels) {
        if (controllerName == QLatin1String(m.controller))
            return &m;
    }
    return nullptr;
}

QString FWLogTimeStamp()
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz"));
}

QString FWChecksumText(quint32 checksum)
{
    return QStringLiteral("0X") + QString::number(checksum, 16).toUpper();
}

QString FWImageVersionText(QByteArray *flashData, FirmwareVersionSource source)
{
    if (source == FirmwareVersionSource::MajorMinor) {
        const int s = byteAt(*flashData, FirmwareInfo::MajorOffset);
        const int e = byteAt(*flashData, FirmwareInfo::MinorOffset);
        return QStringLiteral("S") + twoDigits(s) + QStringLiteral("E") + twoDigits(e);
    }
    if (flashData->size() > FirmwareInfo::VersionByteOffset
        && quint8(flashData->at(FirmwareInfo::VersionByteOffset)) == 0xFF)
        (*flashData)[FirmwareInfo::VersionByteOffset] = 0;
    return QStringLiteral("S00E") + twoDigits(byteAt(*flashData, FirmwareInfo::VersionByteOffset));
}

// ---------------------------------------------------------------- log line writer of the page

void DriverPageController::DisplayFWUpdateInfo(const QString &text)
{
    QTextBrowser *log = ui->P8ButtontextBrowserUpdateLog;
    QTextDocument *doc = log->document();
    QTextCursor cursor(doc);
    cursor.movePosition(QTextCursor::End);
    if (!doc->isEmpty())
        cursor.insertBlock();
    cursor.insertText(FWLogTimeStamp() + QLatin1Char(' ') + text);
    log->setTextCursor(cursor);
    log->ensureCursorVisible();
}

// ---------------------------------------------------------------- the flow

FirmwareUpdateFlow::FirmwareUpdateFlow(DriverPageController *page, const FirmwareUpdateModel &model,
                                       DALIPageController *dali)
    : QObject(page), Model(model), m_page(page), m_dali(dali)
{
}

FirmwareUpdateFlow::~FirmwareUpdateFlow()
{
    if (ThreadDownload)
        ThreadDownload->RequestStop();
    // Workers still running are let go of; each deletes itself once it has ended. Nothing of them
    // reaches this object any more.
    for (QThread *worker : {static_cast<QThread *>(ThreadReadFWInfo.data()), static_cast<QThread *>(ThreadAddr.data()),
                            static_cast<QThread *>(ThreadReadFlash.data()),
                            static_cast<QThread *>(ThreadReadFlashData.data()),
                            static_cast<QThread *>(ThreadDownload.data())}) {
        if (worker) {
            disconnect(worker, nullptr, this, nullptr);
            RetireWorker(worker);
        }
    }
    // Only onto a connection still shown: after a lost tool or a Disconnect the bar keeps the state
    // the main window gave it.
    if (m_heldConnect && ShowsConnection(m_heldConnect))
        m_heldConnect->setEnabled(m_heldConnectEnabled);
}

void FirmwareUpdateFlow::Log(const QString &text)
{
    m_page->DisplayFWUpdateInfo(text);
}

QString FirmwareUpdateFlow::Text(const char *en, const char *cn) const
{
    return QString::fromUtf8(m_page->LanType ? en : cn);
}

void FirmwareUpdateFlow::AttachLink(void (FirmwareUpdateFlow::*slot)(int))
{
    DetachLink();
    m_link = m_listener.listen(m_page->ToolSerial, this, [this, slot](int state) { (this->*slot)(state); });
}

void FirmwareUpdateFlow::Send(const QByteArray &frame, int polls)
{
    // A refused frame reaches the attached slot through the listener, as its completion.
    m_listener.send(frame, polls);
}

void FirmwareUpdateFlow::DetachLink()
{
    m_listener.stop();
    if (m_link) {
        disconnect(m_link);
        m_link = QMetaObject::Connection();
    }
    if (m_dalilink) {
        disconnect(m_dalilink);
        m_dalilink = QMetaObject::Connection();
    }
}

bool FirmwareUpdateFlow::ShowTip(const QString &text)
{
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("Tip"));
    box.setText(text);
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    m_page->RunModal(&box);
    return !m_page->isEnded();
}

void FirmwareUpdateFlow::HoldConnectButton()
{
    QPushButton *connectButton = m_page->ui->ButtonConnect;
    if (!connectButton || m_heldConnect)
        return;
    m_heldConnect = connectButton;
    m_heldConnectEnabled = connectButton->isEnabled();
    connectButton->setEnabled(false);
}

void FirmwareUpdateFlow::EndFlow()
{
    DetachLink();
    if (WinUpdating)
        disconnect(WinUpdating, nullptr, this, nullptr);
    if (m_heldConnect) {
        // A lost tool resets the connection bar meanwhile; its state then stays as the reset left it.
        if (ShowsConnection(m_heldConnect))
            m_heldConnect->setEnabled(m_heldConnectEnabled);
        m_heldConnect.clear();
    }
    m_chain = Chain::None;
    m_page->EndChain();
}

void FirmwareUpdateFlow::PageEnded()
{
    // A flashing run stops before its next frame: nothing of the ended update reaches the port.
    if (ThreadDownload)
        ThreadDownload->RequestStop();
    if (m_chain == Chain::Update)
        Log(TransStatus127[m_page->LanType]);
    DetachLink();
    if (WinUpdating)
        disconnect(WinUpdating, nullptr, this, nullptr);
    m_heldConnect.clear(); // the main window sets the connection bar
    m_chain = Chain::None;
}

// ---------------------------------------------------------------- version read-out

void FirmwareUpdateFlow::slot_ReadFirmwareInfo()
{
    const bool scan = Model.readOut == M::ReadOut::BusScan && m_dali;
    if (m_chain != Chain::None || !m_page->BeginChain(QLatin1String(scan ? kCheckAddr : kReadVersion)))
        return;
    m_chain = Chain::ReadOut;
    const bool lan = m_page->LanType;
    SerialPort *link = m_page->ToolSerial;

    if (scan) {
        WinProgress *progress = m_page->NewBusyDialog(TransCheckDALIAddr[lan]);
        ReadProgress = progress;
        Log(TransStatus90[lan]);
        m_page->CMDType = QLatin1String(kCheckAddr);
        auto *worker = new ThreadScanAllDALIDrivers(link, m_dali->DALIDriverAddr, Model.scanChannels);
        ThreadAddr = worker;
        connect(worker, &ThreadScanAllDALIDrivers::SigOPState, this, &FirmwareUpdateFlow::slotresult_ReadFirmwareInfo,
                Qt::QueuedConnection);
        connect(worker, &ThreadScanAllDALIDrivers::SigProcess, progress, [progress, worker](const QString &text) {
            progress->slot_UpdateLabel(text);
            if (text == QLatin1String("Failed") || text == QLatin1String("Successfully"))
                QObject::disconnect(worker, &ThreadScanAllDALIDrivers::SigProcess, progress, nullptr);
        }, Qt::QueuedConnection);
        worker->start();
        m_page->RunModal(progress);
        progress->deleteLater();
        return;
    }

    Log(TransStatus90[lan]);
    if (Model.readOut == M::ReadOut::Dtr2) {
        CMDDALIDTR2[1] = 0;
        link->SerialWriteAbort(CMDDALIDTR2, Timing::FWProbeWaitPolls);
        Timing::sleep(Timing::FWProbePauseMs);
    } else if (Model.readOut == M::ReadOut::ToolProbe) {
        link->SerialWriteAbort(CMDCheckTool, Timing::FWProbeWaitPolls);
    }
    m_page->CMDType = QLatin1String(kReadVersion);
    if (m_dali) {
        DetachLink();
        m_dalilink = connect(m_dali->DALINormalFunction, &ModuleDALInormal::SigOPState, this,
                             &FirmwareUpdateFlow::slotresult_ReadFirmwareInfo);
        TakeAccessStart(
            m_dali->DALINormalFunction->ReadSingleAddrConsecutiveMemBank(m_dali->DALIDriverAddr, 0, 9, 10),
            m_dalilink, this, &FirmwareUpdateFlow::slotresult_ReadFirmwareInfo);
    } else {
        AttachLink(&FirmwareUpdateFlow::slotresult_ReadFirmwareInfo);
        Send(CMDRDMReadFWVersion, Timing::FWBusWaitPolls);
    }
}

void FirmwareUpdateFlow::slotresult_ReadFirmwareInfo(int state)
{
    if (m_chain != Chain::ReadOut || m_page->isEnded())
        return;
    const bool lan = m_page->LanType;
    if (m_page->CMDType == QLatin1String(kCheckAddr)) {
        ThreadScanAllDALIDrivers *worker = ThreadAddr.data();
        if (ReadProgress)
            ReadProgress->slot_CloseWin();
        if (!worker || sender() != worker)
            return;
        disconnect(worker, nullptr, this, nullptr);
        ThreadAddr.clear();
        if (state == 0 && m_dali) {
            if (worker->RootDriverAddr != m_dali->DALIDriverAddr) {
                m_dali->DALIDriverAddr = worker->RootDriverAddr;
                m_dali->DALIDriverBuffer = worker->DriverAddr;
                m_dali->DALIChannelAddr = worker->ChannelAddrBuffer;
            }
            RetireWorker(worker);
            m_page->CMDType = QLatin1String(kReadVersion);
            DetachLink();
            m_dalilink = connect(m_dali->DALINormalFunction, &ModuleDALInormal::SigOPState, this,
                                 &FirmwareUpdateFlow::slotresult_ReadFirmwareInfo);
            TakeAccessStart(m_dali->DALINormalFunction->ReadSingleAddrConsecutiveMemBank(
                                m_dali->DALIDriverAddr, 0, 9, 10),
                            m_dalilink, this, &FirmwareUpdateFlow::slotresult_ReadFirmwareInfo);
            return;
        }
        RetireWorker(worker);
        Log(TransStatus91[lan]);
        StartServerLookup(true);
        return;
    }
    if (m_page->CMDType != QLatin1String(kReadVersion))
        return;
    DetachLink();
    QString version;
    if (m_dali) {
        const QVector<int> &bytes = m_dali->DALINormalFunction->OutputPara;
        if (state == 0 && bytes.size() >= 2) {
            MajorVersion = bytes.at(0) & 0xFF;
            MinorVersion = bytes.at(1) & 0xFF;
            version = QStringLiteral("S") + twoDigits(MajorVersion) + QStringLiteral("E") + twoDigits(MinorVersion);
        }
    } else {
        const QByteArray answer = m_page->ToolSerial->AckData;
        if (state == 0 && answer.size() >= 3 && quint8(answer.at(0)) == 1)
            version = QStringLiteral("S") + twoDigits(quint8(answer.at(2))) + QStringLiteral("E")
                      + twoDigits(quint8(answer.at(1)));
    }
    if (version.isEmpty())
        Log(TransStatus91[lan]);
    else
        Log(Text("Current firmware version: ", "当前版本为: ") + version);
    StartServerLookup(true);
}

void FirmwareUpdateFlow::StartServerLookup(bool forReadOut)
{
    const bool lan = m_page->LanType;
    if (forReadOut)
        Log(TransCheckFirmwareVersion[lan]);
    auto *worker = new ThreadGetServerInfo;
    worker->DriverType = m_page->ui->P9ComBoxUpdateDriverType->currentText();
    ThreadReadFWInfo = worker;
    if (forReadOut)
        connect(worker, &ThreadGetServerInfo::SigResult, this, &FirmwareUpdateFlow::slotresult_ReadFirmwareInfo2,
                Qt::QueuedConnection);
    else
        connect(worker, &ThreadGetServerInfo::SigResult, this, &FirmwareUpdateFlow::slotresult_FirmwareUpdate,
                Qt::QueuedConnection);
    worker->start();
}

void FirmwareUpdateFlow::slotresult_ReadFirmwareInfo2(bool failed)
{
    ThreadGetServerInfo *worker = ThreadReadFWInfo.data();
    if (m_chain != Chain::ReadOut || !worker || sender() != worker)
        return;
    disconnect(worker, nullptr, this, nullptr);
    ThreadReadFWInfo.clear();
    const qint64 latest = worker->LatestVersion;
    RetireWorker(worker);
    const bool lan = m_page->LanType;
    EndFlow();
    if (failed)
        Log(TransStatus93[lan]);
    else
        Log(Text("Latest firmware version: ", "最新版本为: ") + VersionText(latest));
}

// ---------------------------------------------------------------- update start

void FirmwareUpdateFlow::slot_FirmwareUpdate()
{
    if (m_chain != Chain::None || !m_page->BeginChain(QLatin1String(kServerLookup)))
        return;
    m_chain = Chain::Update;
    const bool lan = m_page->LanType;
    m_page->ui->labelStatus->setText(TransCheckFirmwareVersion[lan]);
    Log(TransCheckFirmwareVersion[lan]);
    m_page->ToolSerial->SerialWriteAbort(Model.rdm ? CMDRDMReadProductIndex : CMDCheckTool, Timing::FWProbeWaitPolls);
    Timing::sleep(Timing::FWProbePauseMs);
    StartServerLookup(false);
}

void FirmwareUpdateFlow::slotresult_FirmwareUpdate(bool failed)
{
    ThreadGetServerInfo *worker = ThreadReadFWInfo.data();
    if (m_chain != Chain::Update || !worker || sender() != worker)
        return;
    disconnect(worker, nullptr, this, nullptr);
    ThreadReadFWInfo.clear();
    const bool lan = m_page->LanType;
    const qint64 latest = worker->LatestVersion;
    const QString link = worker->LatestLink;
    const QString password = worker->LatestPassword;
    const QString history = worker->LatestChangeHistory;
    RetireWorker(worker);
    if (failed) {
        // Without the server the driver can still be updated from a local file.
        Log(TransStatus93[lan]);
        ChooseLocalFile();
        return;
    }

    const QString version = VersionText(latest);
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("Tip"));
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText); // the change history is the server's text
    box.setText(Text("Latest firmware version: ", "最新附件版本为: ") + version + QLatin1Char('\n')
                + Text("Change history:", "变更内容:") + history + QLatin1Char('\n')
                + Text("Choose latest firmware in server or choose local file?", "选择最新固件或者选择本地文件?"));
    QPushButton *remote = box.addButton(Text("remote", "远程"), QMessageBox::AcceptRole);
    QPushButton *local = box.addButton(Text("local", "本地"), QMessageBox::RejectRole);
    box.setEscapeButton(local);
    QPointer<FirmwareUpdateFlow> self(this);
    m_page->RunModal(&box);
    if (!self || m_chain != Chain::Update || m_page->isEnded())
        return;

    if (box.clickedButton() == remote) {
        HexDir = ServerSettings::profileDir() + QLatin1Char('/');
        Log(TransStatus101[lan]);
        WinDownloading *dialog = new WinDownloading(lan);
        windowBL = dialog;
        dialog->DownloadDir = HexDir;
        dialog->Downloadurl = link;
        dialog->Downloadpassword = password;
        dialog->MaxFileBytes = MaxHexFileBytes; // no firmware file is larger: nothing bigger is stored
        connect(dialog, &WinDownloading::SigResult, this, &FirmwareUpdateFlow::slotresult_firmwareupdateremote);
        // Its result box is the controller's as well: the end closes it, and nothing follows it.
        QPointer<DriverPageController> page(m_page);
        dialog->RunResultBox = [page](QDialog *resultBox) {
            if (!page)
                return false;
            page->RunModal(resultBox);
            return page && !page->isEnded();
        };
        dialog->startdownload();
        dialog->setWindowTitle(Text("Downloading", "下载中"));
        m_page->RunModal(dialog);
        dialog->deleteLater();
        return;
    }
    ChooseLocalFile();
}

void FirmwareUpdateFlow::ChooseLocalFile()
{
    QPointer<FirmwareUpdateFlow> self(this);
    // The controller's end closes it like any of its dialogs; it opens over the window.
    DriverPageController *page = m_page;
    const FileDialogRun run{page, page->ui->centralwidget, page->LanType,
                            [page](QDialog *d) { return page->RunModal(d); }};
    const QString path =
        RunOpenFileDialog(run, Text("Choose hex file", "选择hex文件"), QStringLiteral("Hex files(*.hex)"));
    if (!self || m_chain != Chain::Update || m_page->isEnded())
        return;
    if (path.isEmpty()) {
        Log(TransStatus117[m_page->LanType]);
        EndFlow();
        return;
    }
    HexFileAddr = path;
    StartApplicationRead();
}

void FirmwareUpdateFlow::slotresult_firmwareupdateremote(int state)
{
    WinDownloading *dialog = windowBL.data();
    if (!dialog || sender() != dialog)
        return;
    disconnect(dialog, nullptr, this, nullptr);
    windowBL.clear();
    if (m_chain != Chain::Update) {
        dialog->close();
        return;
    }
    const bool lan = m_page->LanType;
    if (state != 0) {
        const QString text = Text("Download failed. Please try again.", "下载失败，请重新尝试。");
        m_page->ui->labelStatus->setText(text);
        QPointer<FirmwareUpdateFlow> self(this);
        if (!ShowTip(text) || !self) {
            dialog->close();
            return;
        }
        Log(TransStatus97[lan]);
        EndFlow();
    } else {
        Log(TransStatus102[lan]);
        Log(TransStatus103[lan]);
        HexFileAddr = HexDir + dialog->DownloadFileName;
        StartApplicationRead();
    }
    dialog->close();
}

void FirmwareUpdateFlow::StartApplicationRead()
{
    m_page->CMDType = QLatin1String(kReadFlashApp);
    FlashApp.clear();
    FlashData.clear();
    auto *reader = new ThreadReadHexFile(HexFileAddr, Model.layout->appFirst, Model.layout->appLast);
    ThreadReadFlash = reader;
    connect(reader, &ThreadReadHexFile::SigReadResult, this, &FirmwareUpdateFlow::slotresult_ReadHexFile,
            Qt::QueuedConnection);
    reader->start();
}

void FirmwareUpdateFlow::slotresult_ReadHexFile(bool ok)
{
    auto *reader = qobject_cast<ThreadReadHexFile *>(sender());
    if (!reader)
        return;
    disconnect(reader, nullptr, this, nullptr);
    const bool current = m_chain == Chain::Update
                         && ((reader == ThreadReadFlash.data() && m_page->CMDType == QLatin1String(kReadFlashApp))
                             || (reader == ThreadReadFlashData.data()
                                 && m_page->CMDType == QLatin1String(kReadFlashData)));
    if (!current) {
        RetireWorker(reader);
        return;
    }
    const bool lan = m_page->LanType;
    if (reader == ThreadReadFlash.data()) {
        ThreadReadFlash.clear();
        if (!ok) {
            RetireWorker(reader);
            Log(TransStatus98[lan]);
            EndFlow();
            return;
        }
        FlashApp = reader->FlashApp;
        RetireWorker(reader);
        m_page->CMDType = QLatin1String(kReadFlashData);
        auto *second = new ThreadReadHexFile(HexFileAddr, Model.layout->infoFirst, Model.layout->infoLast);
        ThreadReadFlashData = second;
        connect(second, &ThreadReadHexFile::SigReadResult, this, &FirmwareUpdateFlow::slotresult_ReadHexFile,
                Qt::QueuedConnection);
        second->start();
        return;
    }
    ThreadReadFlashData.clear();
    FlashData = reader->FlashApp;
    RetireWorker(reader);
    CheckImage();
}

void FirmwareUpdateFlow::CheckImage()
{
    const bool lan = m_page->LanType;
    FirmwareInfoBlock info;
    quint32 sum = 0;
    for (char b : qAsConst(FlashApp))
        sum += quint8(b);
    // A block too short to hold its fields, a size that differs from the image, or an image that
    // would not fit the model's application area: the file is not this model's firmware.
    if (!FirmwareInfoBlock::decode(FlashData, &info) || info.appSize != quint32(FlashApp.size())
        || FlashApp.isEmpty() || FlashApp.size() > Model.layout->appAreaSize()) {
        FlashApp.clear();
        Log(TransStatus99[lan]);
        EndFlow();
        return;
    }
    if (info.appChecksum != sum) {
        FlashApp.clear();
        Log(TransStatus100[lan]);
        EndFlow();
        return;
    }
    const QString size = QString::number(FlashApp.size()) + QStringLiteral("bytes");
    const QString checksum = FWChecksumText(sum);
    Log(Text("hex file size: ", "固件大小: ") + size);
    Log(Text("hex file checksum: ", "固件checksum: ") + checksum);
    Log(TransStatus104[lan]);
    const QString version = FWImageVersionText(&FlashData, Model.layout->version);

    m_page->CMDType = QLatin1String(kUpdatingPara);
    WinUpdatePata *dialog = new WinUpdatePata;
    WinUpdating = dialog;
    dialog->FWVersion = version;
    dialog->FWSize = size;
    dialog->FWChecksum = checksum;
    dialog->GUILan = lan;
    dialog->InitUI();
    if (!Model.rateChoice)
        dialog->ui->ComBoxUpdatingMode->setEnabled(false);
    m_dialogValueTaken = false;
    connect(dialog, &WinUpdatePata::SigResult, this, &FirmwareUpdateFlow::slotresult_UpdatingPara);
    connect(dialog, &WinUpdatePata::SigCancelled, this, &FirmwareUpdateFlow::slotresult_UpdatingCancelled);
    m_page->RunModal(dialog);
    dialog->deleteLater();
}

// ---------------------------------------------------------------- bootloader entry and rate switch

void FirmwareUpdateFlow::slotresult_UpdatingCancelled()
{
    WinUpdatePata *dialog = WinUpdating.data();
    if (!dialog || sender() != dialog || m_dialogValueTaken)
        return;
    m_dialogValueTaken = true;
    disconnect(dialog, nullptr, this, nullptr);
    if (m_chain == Chain::Update)
        EndFlow();
}

void FirmwareUpdateFlow::slotresult_UpdatingPara(int value)
{
    WinUpdatePata *dialog = WinUpdating.data();
    if (!dialog || sender() != dialog || m_dialogValueTaken)
        return;
    m_dialogValueTaken = true;
    disconnect(dialog, nullptr, this, nullptr);
    dialog->close();
    if (m_chain != Chain::Update)
        return;
    if (m_page->CMDType != QLatin1String(kUpdatingPara) || FlashApp.isEmpty()) {
        EndFlow(); // no checked image to flash
        return;
    }
    if (Model.pauseAfterDialog)
        Timing::sleep(Timing::FWAfterDialogPauseMs);

    WorkMode = value >> 4;
    UpdatingRate = value & 0x0F;
    Log(WorkMode == 0 ? Text("Driver current mode: Normal work mode", "当前工作模式: 正常工作模式")
                      : Text("Driver current mode: Power off mode", "当前工作模式: 掉电模式"));
    Log(UpdatingRate == 0 ? Text("Updating rate: Stable mode", "更新速率: 稳定模式")
                          : Text("Updating rate: Fast mode", "更新速率: 快速模式"));
    HoldConnectButton();
    QPointer<FirmwareUpdateFlow> self(this);
    EnterBootloader();
    if (!self || m_chain != Chain::Update || m_page->isEnded())
        return;

    AttachLink(&FirmwareUpdateFlow::slotresult_CheckTool);
    if (Model.rateSwitch && UpdatingRate == 1) {
        m_page->CMDType = QLatin1String(kResetBaudrate);
        Send(CMDResetBaudRate, Timing::BLRateWaitPolls);
    } else {
        m_page->CMDType = QLatin1String(kCheckMode);
        Send(CMDCheckMCUMode, Model.firstModeCheckPolls);
    }
}

void FirmwareUpdateFlow::EnterBootloader()
{
    const bool lan = m_page->LanType;
    SerialPort *link = m_page->ToolSerial;
    if (WorkMode != 0) {
        // Power-off entry: each box is the controller's own; once it has ended (the tool lost, a
        // Disconnect) no further box opens and no entry frame goes out.
        QPointer<FirmwareUpdateFlow> self(this);
        if (!ShowTip(TransStatus123[lan]) || !self)
            return;
        link->SerialWriteAbort(CMDEnterBL, Timing::FWBusWaitPolls);
        Timing::sleep(Timing::BLPowerOffPauseMs);
        if (m_page->isEnded() || !ShowTip(TransStatus124[lan]) || !self)
            return;
        link->SerialWriteAbort(CMDEnterBL, Timing::FWBusWaitPolls);
        Timing::sleep(Timing::BLEntryPauseMs);
        return;
    }
    if (!Model.rdm) {
        DALIEnterBLFromApp();
        return;
    }
    Timing::sleep(Timing::BLEntryPauseMs);
    link->SerialWriteAbort(CMDEnterBL, Timing::FWBusWaitPolls);
    Timing::sleep(Timing::BLEntryPauseMs);
    link->SerialWriteAbort(CMDEnterBL, Timing::FWBusWaitPolls);
    Timing::sleep(Timing::BLEntryPauseMs);
    link->SerialWriteAbort(CMDEnterBLApp, Timing::FWBusWaitPolls);
    Timing::sleep(Timing::BLEntryPauseMs);
}

void FirmwareUpdateFlow::DALIEnterBLFromApp()
{
    SerialPort *link = m_page->ToolSerial;
    ToolPort *port = link->CurrentSerial;
    const LinkOwner owner = link->currentOwner();
    const auto ended = [link, owner] { return !link->ownerCurrent(owner); };
    // Blind frames: no answer is awaited; a driver that did not enter its bootloader shows up as a
    // failed mode check. Nothing goes out once the controller's operation has ended.
    auto send = [port, owner, ended](const QByteArray &frame, int pauseMs) {
        if (ended())
            return;
        port->drain();
        port->discardInput();
        port->write(frame, owner.session);
        ToolPauseAfterUnreadAnswer(port, pauseMs, ended);
    };
    port->drain();
    port->discardInput();
    Timing::sleep(Timing::BLEntryPauseMs);
    send(CMDEnterBL, Timing::BLEntryPauseMs);
    send(CMDEnterBL, Timing::BLEntryPauseMs);
    const char request = char(Model.requestByte);
    const QByteArray frames[] = {
        QByteArray::fromHex("C30801"), QByteArray::fromHex("A30201"), QByteArray::fromHex("FF8102"),
        QByteArray::fromHex("FF8101"), QByteArray::fromHex("C75503"), QByteArray::fromHex("A30801"),
        QByteArray("\xC7", 1) + request + char(0x03),
    };
    for (const QByteArray &frame : frames)
        send(frame, Timing::BLEntryBankPauseMs);
}

void FirmwareUpdateFlow::slotresult_CheckTool(int state)
{
    if (m_chain != Chain::Update)
        return;
    const bool lan = m_page->LanType;
    SerialPort *link = m_page->ToolSerial;
    const QString step = m_page->CMDType;
    if (step == QLatin1String(kResetBaudrate)) {
        if (state != 0) {
            Log(TransStatus126[lan]);
            UpdatingRate = 0;
            Timing::sleep(Timing::BLRateStepPauseMs);
            m_page->CMDType = QLatin1String(kCheckMode);
            Send(CMDCheckMCUMode, Timing::BLRateSetWaitPolls);
            return;
        }
        link->SerialWriteAbort(CMDEnterBL, Timing::FWBusWaitPolls);
        Timing::sleep(Timing::BLRateStepPauseMs);
        link->SerialWriteAbort(CMDEnterBL, Timing::FWBusWaitPolls);
        BLFrame::patchSetBaudRate(CMDSetBaudRate, Model.rdm ? RDMFastRate : DALIFastRate);
        m_page->CMDType = QLatin1String(kSetBaudRate);
        Send(CMDSetBaudRate, Timing::BLRateSetWaitPolls);
        return;
    }
    if (step == QLatin1String(kSetBaudRate)) {
        if (state != 0) {
            Log(TransStatus126[lan]);
            if (!Model.modeCheckAfterFailedRateSet) {
                EndFlow();
                return;
            }
            m_page->CMDType = QLatin1String(kCheckMode);
            Send(CMDCheckMCUMode, Timing::BLRateWaitPolls);
            return;
        }
        m_page->CMDType = QLatin1String(kCheckMode);
        Send(CMDCheckMCUMode, Model.rdm ? Timing::BLRateSetWaitPolls : Timing::BLRateWaitPolls);
        return;
    }
    if (step != QLatin1String(kCheckMode))
        return;
    DetachLink();
    if (state != 0) {
        Log(TransCommFailed[lan]);
        Log(TransStatus127[lan]);
        EndFlow();
        return;
    }
    StartFlashing();
}

// ---------------------------------------------------------------- flashing and information writes

void FirmwareUpdateFlow::StartFlashing()
{
    const bool lan = m_page->LanType;
    LastPercent = 0;
    if (!Model.rdm) {
        Log(TransStatus128[lan] + QStringLiteral("0%"));
        ShowProgress(0);
        m_page->ui->labelStatus->setText(Text("Downloading...", "下载中..."));
    } else {
        m_page->ui->progressBar->setValue(0);
        Log(TransStatus128[lan] + QStringLiteral("0%"));
    }
    m_page->CMDType = QLatin1String(kFlashing);
    auto *engine = new ThreadDownloadAppFLash(m_page->ToolSerial->CurrentSerial, FlashApp, MCUType);
    ThreadDownload = engine;
    connect(engine, &ThreadDownloadAppFLash::SigUpdateState, this, &FirmwareUpdateFlow::slotresult_Downloading,
            Qt::QueuedConnection);
    connect(engine, &ThreadDownloadAppFLash::SigUpdateProcess, this, &FirmwareUpdateFlow::slotresult_DownalodProcess,
            Qt::QueuedConnection);
    engine->start();
}

void FirmwareUpdateFlow::slotresult_DownalodProcess(int percent)
{
    if (sender() != ThreadDownload.data())
        return;
    ShowProgress(percent);
}

void FirmwareUpdateFlow::ShowProgress(int percent)
{
    if (percent == LastPercent)
        return;
    LastPercent = percent;
    QTextBrowser *log = m_page->ui->P8ButtontextBrowserUpdateLog;
    QTextCursor cursor(log->document());
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(FWLogTimeStamp() + QLatin1Char(' ') + TransStatus128[m_page->LanType] + QString::number(percent)
                      + QLatin1Char('%'));
    log->setTextCursor(cursor);
    m_page->ui->progressBar->setValue(percent);
}

void FirmwareUpdateFlow::slotresult_Downloading(bool ok)
{
    ThreadDownloadAppFLash *engine = ThreadDownload.data();
    if (!engine || sender() != engine)
        return;
    disconnect(engine, nullptr, this, nullptr);
    engine->quit();
    RetireWorker(engine);
    if (m_chain != Chain::Update || m_page->CMDType != QLatin1String(kFlashing))
        return;
    const bool lan = m_page->LanType;
    if (!ok) {
        Log(TransStatus127[lan]);
        EndFlow();
        return;
    }
    if (Model.pauseBeforeFirstWrite)
        Timing::sleep(Timing::BLInfoWritePauseMs);
    AttachLink(&FirmwareUpdateFlow::slotresult_WriteFirmwareInfo);
    if (Model.flag == M::Flag::First)
        SendInfoWrite(kWriteFlag, BLFrame::writeInfoFlag());
    else
        SendInfoWrite(kWriteInfo1, BLFrame::writeInfoSizeFrom(FlashData));
}

void FirmwareUpdateFlow::SendInfoWrite(const char *state, const QByteArray &frame)
{
    m_page->CMDType = QLatin1String(state);
    m_frame = frame;
    Send(m_frame, Timing::BLInfoWriteWaitPolls);
}

void FirmwareUpdateFlow::LeaveBootloader()
{
    SerialPort *link = m_page->ToolSerial;
    if (Model.exit == M::Exit::Acknowledged) {
        // Success is told once the exit is acknowledged: a failed exit shows one failure alone.
        Timing::sleep(Timing::BLExitPauseMs);
        m_page->CMDType = QLatin1String(kExitBootloader);
        Send(CMDExitBL, Timing::BLExitAckWaitPolls);
        return;
    }
    Timing::sleep(Timing::BLExitPauseMs);
    m_page->CMDType = QLatin1String(kExitBootloader);
    link->SerialWriteAbort(CMDExitBL, Model.exitBlockingPolls);
    Timing::sleep(Timing::BLExitCheckPauseMs);
    Send(Model.rdm ? CMDRDMReadProductIndex : CMDDALIQueryGearPreset, Model.checkPolls);
}

void FirmwareUpdateFlow::slotresult_WriteFirmwareInfo(int state)
{
    if (m_chain != Chain::Update)
        return;
    const bool lan = m_page->LanType;
    const QString step = m_page->CMDType;
    if (state != 0) {
        Log(TransStatus127[lan]);
        EndFlow();
        return;
    }
    if (step == QLatin1String(kWriteFlag) && Model.flag == M::Flag::First) {
        Timing::sleep(Timing::BLInfoWritePauseMs);
        SendInfoWrite(kWriteInfo1, BLFrame::writeInfoSizeFrom(FlashData));
    } else if (step == QLatin1String(kWriteInfo1)) {
        SendInfoWrite(kWriteInfo2, BLFrame::writeInfoChecksumFrom(FlashData));
    } else if (step == QLatin1String(kWriteInfo2)) {
        SendInfoWrite(kWriteVersion, BLFrame::writeInfoVersionFrom(FlashData));
    } else if (step == QLatin1String(kWriteVersion)) {
        if (Model.flag == M::Flag::Last)
            SendInfoWrite(kWriteFlag, BLFrame::writeInfoFlag());
        else
            LeaveBootloader();
    } else if (step == QLatin1String(kWriteFlag)) {
        LeaveBootloader();
    } else if (step == QLatin1String(kExitBootloader)) {
        Log(TransStatus129[lan]);
        EndFlow();
        Log(TransStatus137[lan]);
    }
}
