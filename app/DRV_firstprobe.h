#pragma once
// Holds the first tool probe until the main window has been drawn once.
//
// The port watcher's first listing arrives while the window is still being built, so the probe it
// starts would run before the window is ever drawn, and a probe pauses the user-interface thread for
// 0.2 s per listed port. A change of the port list reported before the window's first paint is held
// and handed to tool discovery right after that paint (or after LatestHoldMs, should the window not
// be drawn at all). From then on tool discovery is linked to the link object as before.

#include <QMetaObject>
#include <QObject>

class MainWindow;
class SerialPort;

class FirstProbeAfterPaint : public QObject {
public:
    static constexpr int LatestHoldMs = 1000;

    // Takes over the link from the link object's port-change signal to the window's tool discovery.
    FirstProbeAfterPaint(SerialPort *link, MainWindow *window, QObject *parent = nullptr);

    bool released() const { return m_released; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void release();

    SerialPort *m_link;
    MainWindow *m_window;
    QMetaObject::Connection m_hold;
    bool m_pending = false;
    bool m_released = false;
};
