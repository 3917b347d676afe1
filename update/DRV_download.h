#pragma once
// The download dialog: runs one file download behind a small modal window with a progress bar
// and an Abort button, reports the outcome in a message box and then emits SigResult.

#include <QDialog>
#include <QPointer>
#include <QString>

class QEventLoop;
class ThreadDownloadFile;
class Ui_WinDownloading;

class WinDownloading : public QDialog
{
    Q_OBJECT
public:
    explicit WinDownloading(bool lantype, QWidget *parent = nullptr);
    ~WinDownloading() override;

    // Inputs, set before startdownload().
    QString DownloadDir;
    QString Downloadurl;
    QString Downloadpassword;

    bool GUILan = false;
    // After SigResult(0): the plain name of the stored file in DownloadDir; empty after a failure.
    QString DownloadFileName;
    QPointer<ThreadDownloadFile> ThreadDownloading;

    // The dialog's widgets (for callers and tests).
    Ui_WinDownloading *form() const { return ui; }

    void startdownload();

    // True from startdownload() until SigResult has been emitted.
    bool isBusy() const { return m_busy; }

signals:
    void SigResult(int state); // 0 downloaded, 1 failed or aborted

public slots:
    void slot_progress(int value);
    void slot_result(bool state);
    void stopDownloading();

    // Escape and the frame's close button hide the dialog while a download runs: the download
    // goes on, its result box still comes up and SigResult still follows. Abort ends it.
    void reject() override;
    // The caller's modal run lasts until the result also when the user hid the dialog, so that the
    // caller carries on as after a shown dialog's result; closing the dialog ends it as well.
    int exec() override;
    void done(int r) override;

private:
    void detachWorker();

    Ui_WinDownloading *ui;
    bool m_busy = false;
    bool m_hiddenWhileBusy = false;
    QEventLoop *m_wait = nullptr; // the run that waits for the result of a hidden dialog
};
