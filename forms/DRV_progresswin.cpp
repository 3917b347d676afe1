#include "DRV_progresswin.h"

#include "WinProgrress_ui.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QProgressBar>

WinProgress::WinProgress(bool lantype, QWidget *parent)
    : QDialog(parent), GUILan(lantype), ui(new Ui_WinProgressDialog)
{
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    ui->label_27->setText(GUILan ? QStringLiteral("Reading driver information....")
                                 : QString::fromUtf8("读取驱动器信息..."));
    ui->progressBar->setValue(0);
}

WinProgress::~WinProgress()
{
    delete ui;
}

void WinProgress::slot_UpdateProgressBar(int percent)
{
    ui->progressBar->setValue(percent);
}

void WinProgress::slot_UpdateLabel(const QString &strmsg)
{
    ui->label_27->setText(strmsg);
}

void WinProgress::slot_CloseWin()
{
    m_closing = true;
    if (isVisible())
        done(QDialog::Rejected); // hides the dialog and ends a modal run
    else
        close();
}

void WinProgress::reject()
{
    if (m_closing)
        QDialog::reject();
}

void WinProgress::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void WinProgress::closeEvent(QCloseEvent *event)
{
    if (!m_closing) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

int WinProgress::exec()
{
    if (m_closing)
        return QDialog::Rejected;
    return QDialog::exec();
}

void WinProgress::setVisible(bool visible)
{
    if (visible && m_closing)
        return;
    QDialog::setVisible(visible);
}
