#include "DRV_focuskeeper.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

FocusKeeper::FocusKeeper(QWidget *window, QWidget *park)
    : QObject(window), m_window(window), m_park(park), m_focus(window->focusWidget())
{
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &FocusKeeper::onFocusChanged);
}

bool FocusKeeper::inWindow(const QWidget *widget) const
{
    return widget && widget->window() == m_window;
}

bool FocusKeeper::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::EnabledChange:
        if (watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (inWindow(widget)) {
                if (widget->isEnabled())
                    onEnabled(widget);
                else
                    onDisabled(widget);
            }
        }
        break;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        // The focus moves Qt made while the window was inactive were silent.
        if (watched == m_window)
            m_focus = m_window->focusWidget();
        break;
    default:
        break;
    }
    return false;
}

void FocusKeeper::onFocusChanged(QWidget *old, QWidget *now)
{
    // Qt moving the focus off a widget that has just been disabled: that widget's EnabledChange
    // follows once the move is over, and parks the focus.
    if (inWindow(old) && !old->isEnabled())
        return;
    // The focus went to another window (a dialog), or none has it: the window keeps its own.
    if (!inWindow(now))
        return;
    m_focus = now;
    if (now != m_park)
        m_parked = nullptr;
}

void FocusKeeper::onDisabled(QWidget *widget)
{
    // Qt has already moved the focus on (or cleared it, when the widget's parent is disabled too);
    // the children of a disabled widget report before the widget itself.
    QWidget *had = m_focus;
    if (!had || had == m_park || (had != widget && !widget->isAncestorOf(had)))
        return;
    if (m_window->focusWidget() == had)
        return;
    m_parked = had;
    m_focus = m_park;
    m_park->setFocus(Qt::OtherFocusReason);
}

void FocusKeeper::onEnabled(QWidget *widget)
{
    if (!m_parked || m_giveBackQueued || (widget != m_parked && !widget->isAncestorOf(m_parked)))
        return;
    // After the code that enabled it has run: the end of a chain may start the next one.
    m_giveBackQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_giveBackQueued = false;
        giveBack();
    });
}

void FocusKeeper::giveBack()
{
    QWidget *widget = m_parked;
    if (!widget)
        return;
    if (m_window->focusWidget() != m_park || !widget->isVisible() || !inWindow(widget)) {
        m_parked = nullptr;
        return;
    }
    // Still disabled: the next chain has taken it; its end gives the focus back.
    if (!widget->isEnabled())
        return;
    m_parked = nullptr;
    m_focus = widget;
    widget->setFocus(Qt::OtherFocusReason);
}
