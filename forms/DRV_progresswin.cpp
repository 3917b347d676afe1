#include "DRV_progresswin.h"

#include "WinProgrress_ui.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QProgressBar>
#include <QWindow>

namespace {
// Every busy dialog that exists, in creation order (user-interface thread only).
QList<WinProgress *> &liveDialogs()
{
    static QList<WinProgress *> dialogs;
    return dialogs;
}
} // namespace

WinProgress::WinProgress(bool lantype, QWidget *mainWindow)
    : QDialog(nullptr), GUILan(lantype), ui(new Ui_WinProgressDialog), m_mainWindow(mainWindow)
{
    ui->setupUi(this);
    // A dialog window without a frame: with the dialog type kept it stays a window of its own
    // (never a child drawn inside the main window), and its modal run blocks every other window.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    ui->label_27->setText(GUILan ? QStringLiteral("Reading driver information....")
                                 : QString::fromUtf8("读取驱动器信息..."));
    ui->progressBar->setValue(0);
    if (QWidget *window = MainWindowToCentreOn())
        CentreOn(window);
    liveDialogs().append(this);
}

WinProgress::~WinProgress()
{
    liveDialogs().removeAll(this);
    delete ui;
}

void WinProgress::CentreOn(QWidget *window)
{
    if (!window)
        return;
    const QPoint centre = window->window()->frameGeometry().center();
    move(centre.x() - width() / 2, centre.y() - height() / 2);
}

QWidget *WinProgress::MainWindowToCentreOn() const
{
    if (m_mainWindow)
        return m_mainWindow->window();
    // The page controllers are main-window objects too, but never shown.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow *>(w) && w->isVisible())
            return w;
    }
    return nullptr;
}

void WinProgress::CloseAllOpen()
{
    const QList<WinProgress *> dialogs = liveDialogs();
    for (WinProgress *dialog : dialogs) {
        if (liveDialogs().contains(dialog))
            dialog->slot_CloseWin();
    }
}

void WinProgress::slot_UpdateProgressBar(int percent)
{
    ui->progressBar->setValue(percent);
}

void WinProgress::slot_UpdateLabel(const QString &strmsg)
{
    ui->label_27->setText(strmsg);
    // A longer text widens the dialog at once (never narrower than its form); it stays centred.
    if (layout())
        layout()->activate();
    if (isVisible()) {
        if (QWidget *window = MainWindowToCentreOn())
            CentreOn(window);
    }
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
    if (visible && !isVisible()) {
        // Centred on the main window where it stands now, and kept above it by the window system.
        ensurePolished(); // the style sheets decide the sizes its contents need
        if (layout())
            layout()->activate(); // the size its text needs, before it is placed
        if (QWidget *window = MainWindowToCentreOn()) {
            CentreOn(window);
            create();
            if (windowHandle() && window->windowHandle())
                windowHandle()->setTransientParent(window->windowHandle());
        }
    }
    QDialog::setVisible(visible);
}
