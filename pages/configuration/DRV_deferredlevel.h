#pragma once
// A direct-dimming level changed while the link is taken (a chain of the controller runs, or a
// frame is in flight): the latest such level is kept and sent as soon as the link is free again,
// so that the driver ends at the level the page shows. Earlier levels of the same wait are dropped.

#include <QObject>
#include <QTimer>

#include <functional>

class DriverPageController;

class DeferredLevel : public QObject
{
public:
    using Sender = std::function<void(int level)>;
    // send writes one level on the link; it runs only while the link is free.
    DeferredLevel(DriverPageController *controller, Sender send);

    // Whether a level may go out now.
    bool linkFree() const;
    // Keeps the level (replacing one kept before) until the link is free.
    void keep(int level);
    // Forgets a kept level (a newer one went out directly).
    void drop();
    bool pending() const { return m_level >= 0; }

private:
    void retry();

    DriverPageController *m_controller;
    Sender m_send;
    int m_level = -1;
    QTimer m_timer;
};
