#pragma once
// The download dialog: runs one file download behind a small modal window with a progress bar
// and an Abort button, reports the outcome in a message box and then emits SigResult.

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>

class QEventLoop;
class QMessageBox;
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
    // The largest file taken (announced size); no bound when negative.
    qint64 MaxFileBytes = -1;

    bool GUILan = false;
    // After SigResult(0): the plain name of the stored file in DownloadDir; empty after a failure.
    QString DownloadFileName;
    QPointer<ThreadDownloadFile> ThreadDownloading;

    // The dialog's widgets (for callers and tests).
    Ui_WinDownloading *form() const { return ui; }

    void startdownload();

    // True from startdownload() until SigResult has been emitted.
    bool isBusy() const { return m_busy; }

    // Runs the result box in the modal run of the caller that started the download (a page
    // controller's), so that the caller's end closes it; returns false once the caller has ended,
    // and nothing follows the box then. Unset, the box runs on its own, owned by this dialog.
    std::function<bool(QDialog *box)> RunResultBox;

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
    // Closing the dialog before its result has been told (its caller's end) abandons the download:
    // the worker is asked to stop, an open result box closes, and no SigResult follows.
    void done(int r) override;

private:
    void detachWorker();

    Ui_WinDownloading *ui;
    bool m_busy = false;
    bool m_hiddenWhileBusy = false;
    bool m_abandoned = false;
    QPointer<QMessageBox> m_resultBox;
    QEventLoop *m_wait = nullptr; // the run that waits for the result of a hidden dialog
};
