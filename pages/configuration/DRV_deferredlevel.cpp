// Source encoding: UTF-8.
#include "DRV_deferredlevel.h"

#include "DRV_pagecontroller.h"
#include "DRV_serialdrv.h"
#include "DRV_timing.h"

#include <QSlider>
#include <QSpinBox>

DeferredLevel::DeferredLevel(DriverPageController *controller, Sender send)
    : QObject(controller), m_controller(controller), m_send(std::move(send))
{
    m_timer.setInterval(Timing::ms(Timing::DeferredLevelRetryMs));
    connect(&m_timer, &QTimer::timeout, this, &DeferredLevel::retry);
}

bool DeferredLevel::linkFree() const
{
    return !m_controller->isChainRunning() && !m_controller->ToolSerial->writeInFlight();
}

void DeferredLevel::keep(int level)
{
    m_level = level;
    if (!m_timer.isActive())
        m_timer.start();
}

void DeferredLevel::drop()
{
    m_level = -1;
    m_timer.stop();
}

bool DeferredLevel::follow(QSpinBox *box, QSlider *slider, int level)
{
    if (m_following || m_controller->isEnded())
        return false;
    m_following = true;
    box->setValue(level);
    slider->setValue(level);
    m_following = false;
    // A chain owns the link while it runs: the level is shown now and sent once the chain has
    // ended, without covering the chain's outcome in the status line.
    if (!linkFree()) {
        keep(level);
        return false;
    }
    drop();
    m_send(level);
    return true;
}

void DeferredLevel::retry()
{
    if (m_controller->isEnded()) {
        drop();
        return;
    }
    if (!linkFree())
        return;
    const int level = m_level;
    drop();
    if (level >= 0)
        m_send(level);
}
