// Small builders shared by the page units of the main window form, and the style sheets
// that only those pages use. Nothing here connects a signal: the form holds no behaviour.
#ifndef MAIN_UI_PAGEKIT_H
#define MAIN_UI_PAGEKIT_H

#include <QFont>
#include <QString>

class QWidget;
class QLabel;
class QPushButton;
class QSpinBox;
class QGroupBox;
class QFrame;
class QComboBox;
class QSpacerItem;

namespace PageKit {

// A tool tip as a rich-text document of one paragraph.
QString richToolTip(const char *text);

// Sets a form font, its unset weight taken from the parent (see FormFont::inherited).
void setFont(QWidget *w, const QFont &font);

// Widget builders: each sets the object name, the font and (if given) the sheet.
QLabel *label(QWidget *parent, const char *name, const QFont &font);
QPushButton *button(QWidget *parent, const char *name, const QFont &font, const QString &sheet);
QSpinBox *spinBox(QWidget *parent, const char *name, int minimum, int maximum, int value, const QFont &font,
                  const QString &sheet);
QGroupBox *groupBox(QWidget *parent, const char *name, const QFont &font, const QString &sheet);
QComboBox *comboBox(QWidget *parent, const char *name, const QFont &font, const QString &sheet, int itemCount);
// A sunken separator line; vertical unless told otherwise.
QFrame *line(QWidget *parent, const char *name, bool vertical = true, int lineWidth = 1);
// A white, framed read-only value label.
QLabel *valueLabel(QWidget *parent, const char *name, const QFont &font);

QSpacerItem *hStretch(int width = 40, int height = 20);
QSpacerItem *vStretch(int width = 20, int height = 40);

// Keeps the first row of every group box of the page below the group's title. Call once at the
// end of a page's setup, after the group layouts have their own margins.
void clearGroupTitles(QWidget *page);

void setWidthRange(QWidget *w, int minimum, int maximum);
void setHeightRange(QWidget *w, int minimum, int maximum);

// Style sheets used by the pages only (the shared ones come from the frame's sheet unit).
extern const char DimmingSliderSheet[];
extern const char LineEditSheet[];
extern const char CheckBoxSheet[];
extern const char ProgressBarSheet[];
extern const char WhiteValueSheet[];
extern const char StandbyPictureSheet[];

// The firmware family names the form puts in its model lists before a controller refills them.
extern const char *const FormModelNames[11];

} // namespace PageKit

#endif
