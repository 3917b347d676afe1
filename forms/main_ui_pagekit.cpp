#include "main_ui_pagekit.h"

#include "main_ui_sheets.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>

namespace PageKit {

QString richToolTip(const char *text)
{
    return QStringLiteral("<html><head/><body><p>%1</p></body></html>").arg(FormBuild::tr(text));
}

void setFont(QWidget *w, const QFont &font)
{
    w->setFont(FormFont::inherited(font, w->parentWidget()));
}

QLabel *label(QWidget *parent, const char *name, const QFont &font)
{
    auto *w = new QLabel(parent);
    w->setObjectName(QString::fromLatin1(name));
    setFont(w, font);
    return w;
}

QPushButton *button(QWidget *parent, const char *name, const QFont &font, const QString &sheet)
{
    auto *w = new QPushButton(parent);
    w->setObjectName(QString::fromLatin1(name));
    setFont(w, font);
    if (!sheet.isEmpty())
        w->setStyleSheet(sheet);
    return w;
}

QSpinBox *spinBox(QWidget *parent, const char *name, int minimum, int maximum, int value, const QFont &font,
                  const QString &sheet)
{
    auto *w = new QSpinBox(parent);
    w->setObjectName(QString::fromLatin1(name));
    setFont(w, font);
    w->setStyleSheet(sheet);
    w->setRange(minimum, maximum);
    w->setValue(value);
    return w;
}

QGroupBox *groupBox(QWidget *parent, const char *name, const QFont &font, const QString &sheet)
{
    auto *w = new QGroupBox(parent);
    w->setObjectName(QString::fromLatin1(name));
    setFont(w, font);
    w->setStyleSheet(sheet);
    return w;
}

QComboBox *comboBox(QWidget *parent, const char *name, const QFont &font, const QString &sheet, int itemCount)
{
    auto *w = new QComboBox(parent);
    w->setObjectName(QString::fromLatin1(name));
    setFont(w, font);
    w->setStyleSheet(sheet);
    w->setEditable(false);
    // The item texts are written by the page's retranslate step, as for every other text.
    for (int i = 0; i < itemCount; ++i)
        w->addItem(QString());
    return w;
}

QFrame *line(QWidget *parent, const char *name, bool vertical, int lineWidth)
{
    auto *w = new QFrame(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
    w->setFrameShadow(QFrame::Sunken);
    w->setLineWidth(lineWidth);
    return w;
}

QLabel *valueLabel(QWidget *parent, const char *name, const QFont &font)
{
    QLabel *w = label(parent, name, font);
    w->setStyleSheet(QString::fromLatin1(WhiteValueSheet));
    w->setFrameShape(QFrame::Panel);
    w->setFrameShadow(QFrame::Plain);
    return w;
}

QSpacerItem *hStretch(int width, int height)
{
    return new QSpacerItem(width, height, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QSpacerItem *vStretch(int width, int height)
{
    return new QSpacerItem(width, height, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

void clearGroupTitles(QWidget *page)
{
    for (QGroupBox *box : page->findChildren<QGroupBox *>())
        if (box->layout())
            FormBuild::clearGroupTitle(box->layout());
}

void setWidthRange(QWidget *w, int minimum, int maximum)
{
    w->setMinimumWidth(minimum);
    w->setMaximumWidth(maximum);
}

void setHeightRange(QWidget *w, int minimum, int maximum)
{
    w->setMinimumHeight(minimum);
    w->setMaximumHeight(maximum);
}

const char DimmingSliderSheet[] =
    "QSlider::groove:horizontal {\n"
    "    height: 6px;\n"
    "    border: 1px solid #bbbbbb;\n"
    "    background: #52595d;\n"
    "    border-radius: 4px;\n"
    "}\n"
    "QSlider::handle:horizontal {\n"
    "    width: 12px;\n"
    "    background: #ffffff;\n"
    "    border: 1px solid rgb(207, 207, 207);\n"
    "    border-radius: 7px;\n"
    "    margin: -5px 0;\n"
    "}\n"
    "QSlider::sub-page:horizontal {\n"
    "    border: 1px solid transparent;\n"
    "    border-radius: 4px;\n"
    "    background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #467dd1, stop:0.5 #3b88fc, stop:1 #467dd1);\n"
    "}\n"
    "QSlider::add-page:horizontal {\n"
    "    border: 1px solid transparent;\n"
    "    border-radius: 4px;\n"
    "    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ddd5d5, stop:0.5 #dad3d3, stop:1 #ddd5d5);\n"
    "}\n"
    "QSlider::sub-page:horizontal:disabled, QSlider::add-page:horizontal:disabled {\n"
    "    background: #b9b9b9;\n"
    "}\n";

const char LineEditSheet[] =
    "QLineEdit {\n"
    "    padding-top: 2px;\n"
    "    padding-bottom: 2px;\n"
    "    padding-left: 4px;\n"
    "    padding-right: 4px;\n"
    "    border-style: solid;\n"
    "    border: 1px solid #32414B;\n"
    "    border-radius: 4px;\n"
    "}\n"
    "QLineEdit:focus {\n"
    "    border: 1px solid #1464A0;\n"
    "}\n"
    "QLineEdit:selected {\n"
    "    background-color: #1464A0;\n"
    "    color: #32414B;\n"
    "}\n";

const char CheckBoxSheet[] =
    "QCheckBox {\n"
    "    color: #272727;\n"
    "    padding: 2px;\n"
    "}\n"
    "QCheckBox:disabled {\n"
    "    color: #808086;\n"
    "}\n"
    "QCheckBox:hover {\n"
    "    border: 1px solid transparent;\n"
    "    border-radius: 4px;\n"
    "    padding: 1px;\n"
    "}\n"
    "QCheckBox::indicator {\n"
    "    width: 15px;\n"
    "    height: 15px;\n"
    "    border: 1px solid #48a5fd;\n"
    "    border-radius: 3px;\n"
    "}\n"
    "QCheckBox::indicator:unchecked {\n"
    "    background: #fbfdfa;\n"
    "}\n"
    "QCheckBox::indicator:checked {\n"
    "    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #48a5fd, stop:0.5 #329cfb, stop:1 #48a5fd);\n"
    "    color: #ffffff;\n"
    "    image: url(:/rc/rc/checkbox_checked_mark.png);\n"
    "}\n";

const char ProgressBarSheet[] =
    "QProgressBar {\n"
    "    border: 1px solid #32414B;\n"
    "    border-radius: 4px;\n"
    "    text-align: center;\n"
    "}\n";

const char WhiteValueSheet[] = "background-color: rgb(255, 255, 255);";

const char StandbyPictureSheet[] = "border-image: url(:/rc/rc/Standby.png);";

const char *const FormModelNames[11] = {
    QT_TRANSLATE_NOOP("MainWindow", "KAMRO-A48LGx"), QT_TRANSLATE_NOOP("MainWindow", "KAMRO-A47LGx"),
    QT_TRANSLATE_NOOP("MainWindow", "KAMRO-A40LDx"), QT_TRANSLATE_NOOP("MainWindow", "KAMRO-A41LDx"),
    QT_TRANSLATE_NOOP("MainWindow", "KAMRO-A42LDx"), QT_TRANSLATE_NOOP("MainWindow", "KAMRO-A48LRx"),
    QT_TRANSLATE_NOOP("MainWindow", "KAMRO-A47LRx"), QT_TRANSLATE_NOOP("MainWindow", "KAMRO-A40LRx"),
    QT_TRANSLATE_NOOP("MainWindow", "KAMRO-A41LRx"), QT_TRANSLATE_NOOP("MainWindow", "KAMRO-A42LRx"),
    QT_TRANSLATE_NOOP("MainWindow", "KAMRO-A43LCx")};

} // namespace PageKit
