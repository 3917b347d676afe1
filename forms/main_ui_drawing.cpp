#include "main_ui_drawing.h"

#include "main_ui_sheets.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

using FormBuild::make;

namespace FormDrawing {

QPushButton *makeLamp(QWidget *parent, const char *name)
{
    QPushButton *lamp = make<QPushButton>(parent, name, FormFont::bold12(), FormSheet::Lamp);
    lamp->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    lamp->setMinimumSize(20, 20);
    lamp->setMaximumSize(100, 100);
    return lamp;
}

QFrame *build(QWidget *parent, QBoxLayout *row, const char *frameName, const Picture &drawing,
              const char *drawingImage, bool drawingFixedWidth, std::initializer_list<Picture> leds,
              std::initializer_list<Lamp> lamps)
{
    QFrame *frame = make<QFrame>(parent, frameName);
    frame->setFixedSize(321, 231);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);

    QLabel *picture = *drawing.label = make<QLabel>(frame, drawing.name);
    picture->setGeometry(drawing.geometry);
    if (drawingFixedWidth) {
        picture->setMinimumWidth(drawing.geometry.width());
        picture->setMaximumWidth(drawing.geometry.width());
    }
    picture->setStyleSheet(FormSheet::picture(QString::fromLatin1(drawingImage)));

    for (const Picture &led : leds) {
        QLabel *label = *led.label = make<QLabel>(frame, led.name);
        label->setGeometry(led.geometry);
        label->setStyleSheet(FormSheet::picture(QStringLiteral("LED1.png")));
    }
    for (const Lamp &l : lamps) {
        QPushButton *lamp = *l.button = makeLamp(frame, l.name);
        lamp->setGeometry(l.geometry);
        lamp->raise();
    }

    row->addStretch();
    row->addWidget(frame);
    row->addStretch();
    return frame;
}
}
