#include "DRV_updatecheck.h"

#include "DRV_autoupdate.h"
#include "DRV_download.h"
#include "DRV_filedialog.h"
#include "DRV_translation.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QWidget>

UpdateCheck::UpdateCheck(QWidget *window, std::function<bool()> lanType, QLabel *statusLabel,
                         QAction *updateAction)
    : QObject(window),
      dirVersionFile(QDir(QDir::currentPath()).filePath(QStringLiteral("Profile/Version.ini"))),
      m_window(window), m_lanType(std::move(lanType)), m_status(statusLabel), m_action(updateAction)
{
}

UpdateCheck::~UpdateCheck()
{
    // A lookup still under way is dropped once it ends; nothing of it reaches this object.
    RetireWorker(ThreadReadVersion.data());
}

bool UpdateCheck::lan() const { return m_lanType ? m_lanType() : true; }

bool UpdateCheck::lookupRunning() const { return m_pending; }

qint64 UpdateCheck::readIgnoredVersion(const QString &path)
{
    if (!QFileInfo::exists(path))
        return 0;
    QSettings ini(path, QSettings::IniFormat);
    const QString text = ini.value(QStringLiteral("IgnoreVersion"), QStringLiteral("0")).toString();
    if (text.isEmpty())
        return 0;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    return ok ? v : 0;
}

bool UpdateCheck::writeIgnoredVersion(const QString &path, qint64 version)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSettings ini(path, QSettings::IniFormat);
    ini.clear();
    ini.setValue(QStringLiteral("IgnoreVersion"), version);
    ini.sync();
    return ini.status() == QSettings::NoError;
}

QString UpdateCheck::updateBoxText(bool lan, qint64 latestVersion, const QString &changeHistory)
{
    return TransUpdateCurrentVersion[lan] + VersionText(CurrentGUIVersion) + QLatin1Char('\n')
        + TransUpdateLatestVersion[lan] + VersionText(latestVersion) + QLatin1Char('\n')
        + TransUpdateChangeHistory[lan] + changeHistory;
}

bool UpdateCheck::startLookup(void (UpdateCheck::*slot)(bool))
{
    if (lookupRunning())
        return false; // one lookup at a time; its completion reads its own results
    RetireWorker(ThreadReadVersion.data());
    ThreadReadVersion = new ThreadGetServerInfo;
    ThreadReadVersion->DriverType = QStringLiteral("GUI");
    connect(ThreadReadVersion, &ThreadGetServerInfo::SigResult, this, slot);
    m_pending = true;
    ThreadReadVersion->start();
    return true;
}

void UpdateCheck::ReadServerVersion() { startLookup(&UpdateCheck::slot_ReadServerVersion); }

void UpdateCheck::slot_ActionUpdate() { startLookup(&UpdateCheck::slotresult_ActionUpdate); }

// Copies the results of the lookup that reported, before any box can run a nested event loop.
bool UpdateCheck::takeResult(bool state, Result *result)
{
    m_pending = false;
    auto *worker = qobject_cast<ThreadGetServerInfo *>(sender());
    if (!worker)
        worker = ThreadReadVersion.data();
    if (state || !worker)
        return false;
    result->version = worker->LatestVersion;
    result->link = worker->LatestLink;
    result->password = worker->LatestPassword;
    result->history = worker->LatestChangeHistory;
    return true;
}

void UpdateCheck::lookupFailed()
{
    if (m_status)
        m_status->setText(TransUpdateConnectFailed[lan()]);
    if (m_action)
        m_action->setEnabled(false);
}

void UpdateCheck::slot_ReadServerVersion(bool state)
{
    Result r;
    if (!takeResult(state, &r)) {
        lookupFailed();
        emit SigLookupHandled(1);
        return;
    }
    if (m_action)
        m_action->setEnabled(true);
    IgnoreGUIVersion = readIgnoredVersion(dirVersionFile);
    // The question and the download run modal loops; should the window go meanwhile, with this
    // check, nothing of it acts afterwards.
    QPointer<UpdateCheck> self(this);
    if (r.version != IgnoreGUIVersion && r.version > CurrentGUIVersion) {
        const int choice = showUpdateBox(r, true);
        if (!self)
            return;
        switch (choice) {
        case 0:
            runDownload(r);
            if (!self)
                return;
            break;
        case 1:
            if (!writeIgnoredVersion(dirVersionFile, r.version)) {
                const QString text = TransVersionFileWriteFailed[lan()] + QDir::toNativeSeparators(dirVersionFile);
                if (m_status)
                    m_status->setText(text);
                QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tip"), text, QMessageBox::Ok);
                box.exec();
            }
            break;
        default:
            break;
        }
    }
    emit SigLookupHandled(0);
}

void UpdateCheck::slotresult_ActionUpdate(bool state)
{
    Result r;
    if (!takeResult(state, &r)) {
        lookupFailed();
        emit SigLookupHandled(1);
        return;
    }
    QPointer<UpdateCheck> self(this);
    if (showUpdateBox(r, false) == 0 && self)
        runDownload(r);
    if (self)
        emit SigLookupHandled(0);
}

int UpdateCheck::showUpdateBox(const Result &r, bool withIgnore)
{
    const bool l = lan();
    QMessageBox box;
    box.setWindowTitle(QStringLiteral("Tip"));
    box.setTextFormat(Qt::PlainText); // the server's texts are shown as they stand, never as markup
    box.setText(updateBoxText(l, r.version, r.history));
    QList<QAbstractButton *> buttons;
    buttons << box.addButton(TransUpdateDownload[l], QMessageBox::AcceptRole);
    if (withIgnore)
        buttons << box.addButton(TransUpdateIgnore[l], QMessageBox::RejectRole);
    buttons << box.addButton(TransUpdateCancel[l], QMessageBox::RejectRole);
    box.exec();
    const int index = buttons.indexOf(box.clickedButton());
    if (!withIgnore && index == 1)
        return 2;
    return index < 0 ? 2 : index; // closed without a button: as "Cancle"
}

QString UpdateCheck::chooseDownloadFolder()
{
    // Owned by the window, like every other dialog of the program, and in the window's language.
    FileDialogRun run;
    run.owner = m_window;
    run.english = lan();
    return RunFolderDialog(run, TransSelectDownloadFolder[lan()]);
}

void UpdateCheck::runDownload(const Result &r)
{
    if (windowBL && windowBL->isBusy()) {
        // One download at a time: a running one (its dialog hidden with Escape) keeps its result,
        // and its dialog comes back instead of a second download.
        windowBL->show();
        windowBL->raise();
        windowBL->activateWindow();
        return;
    }
    QPointer<UpdateCheck> self(this);
    const QString folder = chooseDownloadFolder();
    if (!self || folder.isEmpty())
        return;
    FileAddr = folder;
    const bool l = lan();
    if (windowBL)
        windowBL->deleteLater();
    windowBL = new WinDownloading(l, m_window);
    windowBL->DownloadDir = FileAddr;
    windowBL->Downloadurl = r.link;
    windowBL->Downloadpassword = r.password;
    connect(windowBL, &WinDownloading::SigResult, this, &UpdateCheck::slot_closeDownload);
    windowBL->startdownload();
    windowBL->setWindowTitle(TransDownloadingTitle[l]);
    windowBL->setModal(true);
    windowBL->exec();
}

void UpdateCheck::slot_closeDownload(int)
{
    if (windowBL) {
        windowBL->close();
        windowBL->deleteLater();
    }
}
