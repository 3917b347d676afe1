#pragma once
// A direct-dimming level changed while the link is taken (a chain of the controller runs, or a
// frame is in flight): the latest such level is kept and sent as soon as the link is free again,
// so that the driver ends at the level the page shows. Earlier levels of the same wait are dropped.

#include <QObject>
#include <QTimer>

class QSlider;
class QSpinBox;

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

    // A change of the page's level slider or spin box: both show the level, which goes out now or,
    // while the link is taken, once it is free. The partner widget's echo of the change, and any
    // change once the controller has ended, send nothing. True when the level went out now.
    bool follow(QSpinBox *box, QSlider *slider, int level);

private:
    void retry();

    DriverPageController *m_controller;
    Sender m_send;
    int m_level = -1;
    bool m_following = false; // the partner widget is being set
    QTimer m_timer;
};
