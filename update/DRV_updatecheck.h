#pragma once
// The program's own update check: a lookup of the "GUI" section on the file-sharing server at
// start-up and from the Update action, the offer to download a newer version into a folder the
// user picks, and the ignored version kept in "Profile/Version.ini" (key IgnoreVersion).
//
// The main window creates one UpdateCheck and forwards its hooks:
//     m_updateCheck = new UpdateCheck(this, [this] { return LanType; }, ui->labelStatus, ui->actionUpdate);
//     m_updateCheck->setVersionFile(dirVersionFile);          // optional; this is the default path
//     connect(ui->actionUpdate, &QAction::triggered, m_updateCheck, &UpdateCheck::slot_ActionUpdate);
//     m_updateCheck->ReadServerVersion();                     // once, from the constructor

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;
class QLabel;
class QWidget;
class ThreadGetServerInfo;
class WinDownloading;

class UpdateCheck : public QObject
{
    Q_OBJECT
public:
    // window: owner of the boxes and dialogs (and parent of this object); lanType: the main
    // window's current language (true English); statusLabel: labelStatus; updateAction: actionUpdate.
    UpdateCheck(QWidget *window, std::function<bool()> lanType, QLabel *statusLabel, QAction *updateAction);
    ~UpdateCheck() override;

    static constexpr qint64 CurrentGUIVersion = 1; // S00E01

    qint64 IgnoreGUIVersion = 0;
    QPointer<ThreadGetServerInfo> ThreadReadVersion;
    QString FileAddr;
    QPointer<WinDownloading> windowBL;
    QString dirVersionFile; // working directory + "/Profile/Version.ini" unless set

    void setVersionFile(const QString &path) { dirVersionFile = path; }

    // True from a lookup's start until its result has arrived; a further start is refused meanwhile.
    bool lookupRunning() const;

    // Reads IgnoreVersion from the settings file: 0 when the file is missing or the value isn't
    // made only of decimal digits.
    static qint64 readIgnoredVersion(const QString &path);
    // Clears the settings file and stores IgnoreVersion; false when the file can't be written.
    static bool writeIgnoredVersion(const QString &path, qint64 version);

    // The update box's text for a lookup result.
    static QString updateBoxText(bool lan, qint64 latestVersion, const QString &changeHistory);

public slots:
    void ReadServerVersion();
    void slot_ReadServerVersion(bool state);
    void slot_ActionUpdate();
    void slotresult_ActionUpdate(bool state);
    void slot_closeDownload(int state);

signals:
    // After each lookup's completion has been handled (boxes and downloads included): 0 or 1.
    void SigLookupHandled(int state);

protected:
    // The folder for a download, empty when the user cancels. Tests replace it.
    virtual QString chooseDownloadFolder();

private:
    struct Result
    {
        qint64 version = 0;
        QString link;
        QString password;
        QString history;
    };
    bool startLookup(void (UpdateCheck::*slot)(bool));
    bool takeResult(bool state, Result *result);
    void lookupFailed();
    int showUpdateBox(const Result &r, bool withIgnore);
    void runDownload(const Result &r);
    bool lan() const;

    QWidget *m_window;
    std::function<bool()> m_lanType;
    QPointer<QLabel> m_status;
    QPointer<QAction> m_action;
    bool m_pending = false; // a lookup has started and not yet reported
};
