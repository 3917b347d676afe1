#pragma once
// The firmware version choice dialog of broadcast mode: the user names the firmware variant and
// the version range of the drivers on the bus; the dialog reports the index of the range once,
// whenever it closes (confirm button, window close button or Escape). It can also fetch a
// variant's change history from the file-sharing server and open it in a text viewer.
//
// The text viewer is never reached through a file association: on Windows Notepad is started
// directly; a viewer program named in "Profile/Viewer.ini" (key TextViewer) is started with the
// file path as its one argument and no command shell; without either, the program shows the text
// in a read-only window of its own.

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QThread>

class QCloseEvent;
class QPlainTextEdit;
class ThreadDownloadFile;
class ThreadGetServerInfo;
class Ui_CheckFWChange;

// Starts a viewer program on one file and waits until the user has closed it.
class ThreadOpenFile : public QThread
{
    Q_OBJECT
public:
    ThreadOpenFile(const QString &path, const QString &viewer);

    QString FileDir;  // full path of the file to open
    QString Viewer;   // the viewer program

signals:
    void SigState(int state);  // 0 the viewer was closed, 1 it could not be started

protected:
    void run() override;
};

class WinCheckFWChange : public QDialog
{
    Q_OBJECT
public:
    WinCheckFWChange(bool lantype, const QString &drivername, QWidget *parent = nullptr);
    ~WinCheckFWChange() override;

    bool GUILan;
    QString DriverName;
    ThreadGetServerInfo *ThreadReadVersion = nullptr;
    ThreadDownloadFile *ThreadDownloading = nullptr;
    ThreadOpenFile *ThreadViewer = nullptr;
    QString dirVersionFile;  // <working directory>/Profile/
    Ui_CheckFWChange *ui;

    // The index of the chosen version range, counted from 0 (-1 when the list is empty).
    int currentVersionIndex() const;

    // The viewer program: the setting, else Notepad on Windows, else none (own window).
    static QString ViewerSettingsPath();
    static QString TextViewerProgram();

signals:
    void SigVersion(int index);

public slots:
    void slotresult_ChangeVersion(int index);
    void slot_DownloadChangeHistory();
    void slotresult_DownloadChangeHistory(bool failed);   // the look-up
    void slotresult_DownloadChangeHistory1(bool failed);  // the download
    void slotresult_DownloadChangeHistory2(int state);    // the viewer
    void slot_CloseWin();

protected:
    void closeEvent(QCloseEvent *event) override;
    void done(int r) override;

private:
    void FillVersions(const QStringList &labels);
    void RestoreHistoryButton();
    void HistoryFailed(const QString &text);
    bool m_reported = false;
    QPointer<QPlainTextEdit> m_ownViewer;
};
