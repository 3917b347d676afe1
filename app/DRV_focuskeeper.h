#pragma once
// Keeps the keyboard focus of the main window where the user left it while a chain runs.
//
// A chain disables its starters (the page buttons, the function list, Detect and Connect) while it
// talks to the driver. Qt moves the focus of a disabled widget on to the next enabled control of
// the Tab order, so the next key the user presses reaches a control that changes a setting (the
// language buttons, a combo box, a spin box, a channel box), and nothing ever gives the focus back.
//
// The keeper notices when the window's focus widget is disabled, whether the window is active (Qt
// then reports the move with focusChanged) or inactive behind a modal dialog (Qt then moves the
// focus silently), and parks the focus on a widget that acts on no key. When the widget that had
// the focus is enabled again and the focus is still parked, the focus goes back to it. A focus
// move by the user meanwhile (Tab, a click) leaves the focus where the user put it.

#include <QObject>
#include <QPointer>

class QWidget;

class FocusKeeper : public QObject {
public:
    // window: the main window; park: a widget of it that acts on no key (its central widget).
    // The keeper is a child of the window and watches the application's events.
    FocusKeeper(QWidget *window, QWidget *park);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool inWindow(const QWidget *widget) const;
    void onFocusChanged(QWidget *old, QWidget *now);
    void onDisabled(QWidget *widget);
    void onEnabled(QWidget *widget);
    void giveBack();

    QWidget *m_window;
    QWidget *m_park;
    QPointer<QWidget> m_focus;  // the window's focus widget as last seen
    QPointer<QWidget> m_parked; // the widget whose focus is parked, to get it back
    bool m_giveBackQueued = false;
};
