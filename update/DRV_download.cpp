#include "DRV_download.h"

#include "DRV_autoupdate.h"
#include "DRV_translation.h"
#include "WinDownloading_ui.h"

#include <QEventLoop>
#include <QMessageBox>

WinDownloading::WinDownloading(bool lantype, QWidget *parent)
    : QDialog(parent), GUILan(lantype), ui(new Ui_WinDownloading)
{
    ui->setupUi(this);
    ui->progressBar->setRange(0, 100);
    ui->progressBar->setValue(0);
    ui->ButtonAbort->setText(TransDownloadAbort[GUILan]);
    connect(ui->ButtonAbort, &QPushButton::released, this, &WinDownloading::stopDownloading);
}

WinDownloading::~WinDownloading()
{
    detachWorker();
    delete ui;
}

void WinDownloading::startdownload()
{
    detachWorker();
    DownloadFileName.clear();
    ThreadDownloading = new ThreadDownloadFile(DownloadDir, Downloadurl, Downloadpassword);
    ThreadDownloading->MaxFileBytes = MaxFileBytes;
    connect(ThreadDownloading, &ThreadDownloadFile::SigStatus, this, &WinDownloading::slot_progress);
    connect(ThreadDownloading, &ThreadDownloadFile::SigResult, this, &WinDownloading::slot_result);
    m_busy = true;
    m_hiddenWhileBusy = false;
    m_abandoned = false;
    ThreadDownloading->start();
}

void WinDownloading::slot_progress(int value)
{
    if (sender() && sender() != ThreadDownloading.data())
        return; // a worker the dialog has let go of
    ui->progressBar->setValue(value); // values above 100 leave the bar as it is
}

void WinDownloading::slot_result(bool state)
{
    if (sender() != ThreadDownloading.data())
        return;
    const bool failed = state;
    if (failed)
        DownloadFileName.clear();
    else
        DownloadFileName = ThreadDownloading->DownloadFileName;
    detachWorker();

    QPointer<WinDownloading> self(this);
    auto *box = new QMessageBox(QMessageBox::NoIcon, TransDownloadTip[GUILan],
                                failed ? TransDownloadFailed[GUILan] : TransDownloadSuccessfully[GUILan],
                                QMessageBox::Ok, this);
    m_resultBox = box;
    bool goOn = true;
    if (RunResultBox)
        goOn = RunResultBox(box);
    else
        box->exec();
    if (!self)
        return;
    delete m_resultBox.data();
    m_busy = false;
    if (!goOn || m_abandoned)
        return; // the caller has ended: the box was closed for it, and nothing follows
    emit SigResult(failed ? 1 : 0);
}

void WinDownloading::stopDownloading()
{
    if (!m_busy)
        return;
    QThread *worker = ThreadDownloading.data();
    if (worker)
        worker->requestInterruption(); // it breaks off between chunks and drops its partial file
    detachWorker();
    DownloadFileName.clear();
    m_busy = false;
    emit SigResult(1);
    close();
}

void WinDownloading::reject()
{
    if (m_busy) {
        m_hiddenWhileBusy = true;
        hide();
        return;
    }
    QDialog::reject();
}

int WinDownloading::exec()
{
    QPointer<WinDownloading> self(this);
    QDialog::exec();
    if (!self)
        return QDialog::Rejected;
    if (m_hiddenWhileBusy && m_busy) {
        QEventLoop wait;
        m_wait = &wait;
        connect(this, &WinDownloading::SigResult, &wait, &QEventLoop::quit);
        connect(this, &QObject::destroyed, &wait, &QEventLoop::quit);
        wait.exec();
        if (!self)
            return QDialog::Rejected;
        m_wait = nullptr;
    }
    m_hiddenWhileBusy = false;
    return result();
}

void WinDownloading::done(int r)
{
    if (m_busy && !m_abandoned) {
        // Closed from outside before the result was told.
        m_abandoned = true;
        if (m_resultBox) {
            m_resultBox->done(QMessageBox::Ok);
        } else {
            if (QThread *worker = ThreadDownloading.data())
                worker->requestInterruption();
            detachWorker();
            DownloadFileName.clear();
            m_busy = false;
        }
    }
    if (m_wait)
        m_wait->quit();
    QDialog::done(r);
}

void WinDownloading::detachWorker()
{
    if (ThreadDownloading) {
        ThreadDownloadFile *worker = ThreadDownloading.data();
        ThreadDownloading.clear();
        RetireWorker(worker);
    }
}
