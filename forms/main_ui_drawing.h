// Channel drawings of the channel pages: a fixed 321 x 231 frame with the driver drawing, one LED
// picture and one lamp per channel at fixed positions.
#pragma once

#include <QRect>
#include <initializer_list>

class QBoxLayout;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace FormDrawing {
struct Picture
{
    QLabel **label;
    const char *name;
    QRect geometry;
};

struct Lamp
{
    QPushButton **button;
    const char *name;
    QRect geometry;
};

// A lamp: text-less push button, green while enabled, red while disabled.
QPushButton *makeLamp(QWidget *parent, const char *name);

// Builds the frame under parent and adds it to row between two stretches, so that it is centred.
// The drawing lies at the bottom, the LED pictures above it and the lamps on top.
QFrame *build(QWidget *parent, QBoxLayout *row, const char *frameName, const Picture &drawing,
              const char *drawingImage, bool drawingFixedWidth, std::initializer_list<Picture> leds,
              std::initializer_list<Lamp> lamps);
}
