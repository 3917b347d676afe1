#include "DRV_firstprobe.h"

#include "DRV_serialdrv.h"
#include "mainwindow.h"

#include <QEvent>
#include <QTimer>

FirstProbeAfterPaint::FirstProbeAfterPaint(SerialPort *link, MainWindow *window, QObject *parent)
    : QObject(parent), m_link(link), m_window(window)
{
    disconnect(m_link, &SerialPort::SigConnectedState, m_window, &MainWindow::slot_StartToolScanning);
    m_hold = connect(m_link, &SerialPort::SigConnectedState, this, [this] { m_pending = true; });
    m_window->installEventFilter(this);
    QTimer::singleShot(LatestHoldMs, this, &FirstProbeAfterPaint::release);
}

bool FirstProbeAfterPaint::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::Paint) {
        m_window->removeEventFilter(this);
        // After the paint has reached the screen, not inside it.
        QTimer::singleShot(0, this, &FirstProbeAfterPaint::release);
    }
    return false;
}

void FirstProbeAfterPaint::release()
{
    if (m_released)
        return;
    m_released = true;
    m_window->removeEventFilter(this);
    disconnect(m_hold);
    connect(m_link, &SerialPort::SigConnectedState, m_window, &MainWindow::slot_StartToolScanning);
    if (m_pending)
        m_window->slot_StartToolScanning();
}
