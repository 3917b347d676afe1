#pragma once
// Presses a check box, radio button or list row as the user does: a left click on its indicator, or Space
// with the keyboard. Unlike QAbstractButton::click() or setChecked, both go through Qt's own press,
// which holds the button's refresh while the state flips; a box the program sets back inside its
// own press is only caught this way.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QListWidget>
#include <QStackedWidget>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

enum class Press { Mouse, Space };

// The user presses what the window shows: a box on a page behind another is brought to the front
// first (without the page's entry), so that it is laid out where the press lands.
inline void showPageOf(QWidget *widget)
{
    bool switched = false;
    for (QWidget *child = widget, *parent = widget->parentWidget(); parent;
         child = parent, parent = parent->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(parent);
        if (stack && stack->currentWidget() != child) {
            stack->setCurrentWidget(child);
            switched = true;
        }
    }
    if (switched)
        QCoreApplication::processEvents();
}

inline void pressBox(QAbstractButton *box, Press how = Press::Mouse)
{
    if (!box->isVisible())
        showPageOf(box);
    if (how == Press::Space) {
        QTest::keyClick(box, Qt::Key_Space);
        return;
    }
    QStyleOptionButton option;
    option.initFrom(box);
    const QStyle::SubElement indicator =
        qobject_cast<QRadioButton *>(box) ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator;
    const QRect rect = box->style()->subElementRect(indicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, rect.isValid() ? rect.center() : QPoint(10, box->height() / 2));
}

// A click on a row of a list, where the user would click it.
inline void pressRow(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Brings a box to the given state with a press, as the user does; no press where it shows it already.
inline void pressBoxTo(QAbstractButton *box, bool checked, Press how = Press::Mouse)
{
    if (box->isChecked() != checked)
        pressBox(box, how);
}

Q_DECLARE_METATYPE(Press)
