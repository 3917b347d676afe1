// Source encoding: UTF-8.
#include "DRV_versionchoose.h"

#include "CheckFWChange_ui.h"
#include "DRV_autoupdate.h"
#include "DRV_translation.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSettings>

namespace {
constexpr int ViewerStartTimeoutMs = 10000;
constexpr qint64 OwnViewerMaxBytes = 4 * 1024 * 1024;

const char *const ViewerFailedEN = "The change history could not be opened.";
const char *const ViewerFailedCN = "无法打开变更历史。";

QStringList variantsFor(const QString &name)
{
    if (name == QLatin1String("KAMRO-A46RKA"))
        return {QStringLiteral("KAMRO-A46RKA"), QStringLiteral("KAMRO-A46RKB")};
    return {name};
}

QStringList versionsFor(const QString &name)
{
    if (name == QLatin1String("KAMRO-A43LCA") || name == QLatin1String("KAMRO-A46RKA"))
        return {QStringLiteral("<=S00E01"), QStringLiteral(">=S00E02")};
    if (name == QLatin1String("KAMRO-A44LCA"))
        return {QStringLiteral("S00E00"), QStringLiteral(">=S00E01")};
    if (name == QLatin1String("KAMRO-A40LRA"))
        return {QStringLiteral("<=S00E02"), QStringLiteral(">S00E02")};
    if (name == QLatin1String("KAMRO-A46RKB"))
        return {QStringLiteral("S00E00")};
    return {};
}
} // namespace

// ---------------------------------------------------------------- viewer worker

ThreadOpenFile::ThreadOpenFile(const QString &path, const QString &viewer)
    : FileDir(path)
    , Viewer(viewer)
{
}

void ThreadOpenFile::run()
{
    QProcess process;
    process.setProgram(Viewer);
    process.setArguments({QDir::toNativeSeparators(FileDir)});
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QIODevice::NotOpen);
    if (!process.waitForStarted(ViewerStartTimeoutMs)) {
        emit SigState(1);
        return;
    }
    process.waitForFinished(-1);
    emit SigState(0);
}

// ---------------------------------------------------------------- dialog

WinCheckFWChange::WinCheckFWChange(bool lantype, const QString &drivername, QWidget *parent)
    : QDialog(parent)
    , GUILan(lantype)
    , DriverName(drivername)
    , ui(new Ui_CheckFWChange)
{
    ui->setupUi(this);
    ui->ButtonCheckFWHistory->setText(GUILan ? QStringLiteral("Check change history")
                                             : QString::fromUtf8("检查变更历史"));
    ui->ButtonConfirmVersion->setText(GUILan ? QStringLiteral("OK") : QString::fromUtf8("确认"));
    ui->ComboBoxDriverType->addItems(variantsFor(DriverName));
    FillVersions(versionsFor(DriverName));

    connect(ui->ButtonConfirmVersion, &QPushButton::released, this, &WinCheckFWChange::slot_CloseWin);
    connect(ui->ButtonCheckFWHistory, &QPushButton::released, this, &WinCheckFWChange::slot_DownloadChangeHistory);
    connect(ui->ComboBoxDriverType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &WinCheckFWChange::slotresult_ChangeVersion);
}

WinCheckFWChange::~WinCheckFWChange()
{
    RetireWorker(ThreadReadVersion);
    RetireWorker(ThreadDownloading);
    RetireWorker(ThreadViewer);
    delete ui;
}

int WinCheckFWChange::currentVersionIndex() const
{
    return ui->ComboBoxIFWVersion->currentIndex();
}

QString WinCheckFWChange::ViewerSettingsPath()
{
    return QDir::current().filePath(QStringLiteral("Profile/Viewer.ini"));
}

QString WinCheckFWChange::TextViewerProgram()
{
    QSettings settings(ViewerSettingsPath(), QSettings::IniFormat);
    const QString viewer = settings.value(QStringLiteral("TextViewer")).toString().trimmed();
    if (!viewer.isEmpty())
        return viewer;
#ifdef Q_OS_WIN
    return QStringLiteral("notepad.exe");
#else
    return QString();
#endif
}

void WinCheckFWChange::FillVersions(const QStringList &labels)
{
    ui->ComboBoxIFWVersion->clear();
    ui->ComboBoxIFWVersion->addItems(labels);
}

void WinCheckFWChange::slotresult_ChangeVersion(int)
{
    const QString variant = ui->ComboBoxDriverType->currentText();
    if (variant == QLatin1String("KAMRO-A46RKA") || variant == QLatin1String("KAMRO-A46RKB"))
        FillVersions(versionsFor(variant));
}

void WinCheckFWChange::slot_CloseWin()
{
    accept();
}

void WinCheckFWChange::closeEvent(QCloseEvent *event)
{
    // The window's close button ends the dialog like the confirm button.
    QDialog::closeEvent(event);
}

void WinCheckFWChange::done(int r)
{
    // Every way out (confirm, close button, Escape) reports the shown choice, once.
    if (!m_reported) {
        m_reported = true;
        emit SigVersion(currentVersionIndex());
    }
    QDialog::done(r);
}

// ---------------------------------------------------------------- change history

void WinCheckFWChange::RestoreHistoryButton()
{
    ui->ButtonCheckFWHistory->setEnabled(true);
    ui->ButtonCheckFWHistory->setText(GUILan ? QStringLiteral("Check change history")
                                             : QString::fromUtf8("检查变更历史"));
    ui->ButtonConfirmVersion->setText(GUILan ? QStringLiteral("OK") : QString::fromUtf8("确认"));
}

void WinCheckFWChange::HistoryFailed(const QString &text)
{
    RestoreHistoryButton();
    QMessageBox box(isVisible() ? this : nullptr);
    box.setWindowTitle(QStringLiteral("Tip"));
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void WinCheckFWChange::slot_DownloadChangeHistory()
{
    if (ThreadReadVersion || ThreadDownloading || ThreadViewer || m_ownViewer)
        return;  // one fetch at a time
    ui->ButtonCheckFWHistory->setEnabled(false);
    ui->ButtonCheckFWHistory->setText(GUILan ? QStringLiteral("Checking") : QString::fromUtf8("检查中"));

    ThreadReadVersion = new ThreadGetServerInfo;
    ThreadReadVersion->DriverType =
        ui->ComboBoxDriverType->currentText() + (GUILan ? QStringLiteral("HISEN") : QStringLiteral("HISCN"));
    connect(ThreadReadVersion, &ThreadGetServerInfo::SigResult, this,
            &WinCheckFWChange::slotresult_DownloadChangeHistory);
    ThreadReadVersion->start();
}

void WinCheckFWChange::slotresult_DownloadChangeHistory(bool failed)
{
    ThreadGetServerInfo *lookup = ThreadReadVersion;
    ThreadReadVersion = nullptr;
    if (!lookup)
        return;
    const QString link = lookup->LatestLink;
    const QString password = lookup->LatestPassword;
    RetireWorker(lookup);
    if (failed || link.isEmpty()) {
        HistoryFailed(TransUpdateConnectFailed[GUILan]);
        return;
    }
    dirVersionFile = QDir::current().filePath(QStringLiteral("Profile")) + QLatin1Char('/');
    ThreadDownloading = new ThreadDownloadFile(dirVersionFile, link, password);
    connect(ThreadDownloading, &ThreadDownloadFile::SigResult, this,
            &WinCheckFWChange::slotresult_DownloadChangeHistory1);
    ThreadDownloading->start();
}

void WinCheckFWChange::slotresult_DownloadChangeHistory1(bool failed)
{
    ThreadDownloadFile *download = ThreadDownloading;
    ThreadDownloading = nullptr;
    if (!download)
        return;
    const QString name = download->DownloadFileName;
    RetireWorker(download);
    if (failed || name.isEmpty()) {
        HistoryFailed(TransUpdateConnectFailed[GUILan]);
        return;
    }
    const QString path = QDir(dirVersionFile).filePath(name);

    const QString viewer = TextViewerProgram();
    if (!viewer.isEmpty()) {
        ThreadViewer = new ThreadOpenFile(path, viewer);
        connect(ThreadViewer, &ThreadOpenFile::SigState, this, &WinCheckFWChange::slotresult_DownloadChangeHistory2);
        ThreadViewer->start();
        return;
    }

    // No viewer program: a read-only window of the program's own.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        HistoryFailed(QString::fromUtf8(GUILan ? ViewerFailedEN : ViewerFailedCN));
        return;
    }
    auto *view = new QPlainTextEdit;
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->setReadOnly(true);
    view->setWindowTitle(QFileInfo(path).fileName());
    view->setPlainText(QString::fromUtf8(file.read(OwnViewerMaxBytes)));
    view->resize(640, 480);
    m_ownViewer = view;
    connect(view, &QObject::destroyed, this, [this] { RestoreHistoryButton(); });
    view->show();
}

void WinCheckFWChange::slotresult_DownloadChangeHistory2(int state)
{
    ThreadOpenFile *viewer = ThreadViewer;
    ThreadViewer = nullptr;
    RetireWorker(viewer);
    if (state != 0) {
        HistoryFailed(QString::fromUtf8(GUILan ? ViewerFailedEN : ViewerFailedCN));
        return;
    }
    RestoreHistoryButton();
}
