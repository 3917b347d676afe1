// Program entry: the serial link to the tool exists before the main window and stays until the
// process ends; closing the window ends the process.
#include "DRV_serialdrv.h"
#include "mainwindow.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

namespace {

// The port watcher's first listing arrives while the window is still being built, so the first
// probe of the tool would run before the window is ever drawn, and a probe pauses the user-interface
// thread for 0.2 s per listed port. A change of the port list reported before the window's first
// paint is therefore held, and handed to tool discovery right after that paint (or after
// LatestHoldMs, should the window not be drawn at all). From then on tool discovery is linked to
// the link object as it was before.
class FirstProbeAfterPaint : public QObject
{
public:
    static constexpr int LatestHoldMs = 1000;

    FirstProbeAfterPaint(SerialPort *link, MainWindow *window) : m_link(link), m_window(window)
    {
        disconnect(m_link, &SerialPort::SigConnectedState, m_window, &MainWindow::slot_StartToolScanning);
        m_hold = connect(m_link, &SerialPort::SigConnectedState, this, [this] { m_pending = true; });
        m_window->installEventFilter(this);
        QTimer::singleShot(LatestHoldMs, this, &FirstProbeAfterPaint::release);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint) {
            m_window->removeEventFilter(this);
            // After the paint has reached the screen, not inside it.
            QTimer::singleShot(0, this, &FirstProbeAfterPaint::release);
        }
        return false;
    }

private:
    void release()
    {
        if (!m_hold)
            return;
        disconnect(m_hold);
        m_window->removeEventFilter(this);
        connect(m_link, &SerialPort::SigConnectedState, m_window, &MainWindow::slot_StartToolScanning);
        if (m_pending)
            m_window->slot_StartToolScanning();
    }

    SerialPort *m_link;
    MainWindow *m_window;
    QMetaObject::Connection m_hold;
    bool m_pending = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    // No widget of the program draws with OpenGL: plain raster windows spare the start-up the
    // loading of the system's OpenGL libraries.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(rc);

    SerialPort *ToolSerial = new SerialPort;  // kept until the process ends
    MainWindow window(ToolSerial);
    FirstProbeAfterPaint firstProbe(ToolSerial, &window);
    window.show();
    app.exec();
    return 0;
}
