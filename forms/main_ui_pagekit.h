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

// A font that leaves some properties unset (above all the weight) takes them from the parent.
// Qt stops that inheritance for widgets styled by a sheet, and the window's sheet reaches every
// widget, so the parent's values are filled in here, once, when the widget is built.
QFont inherited(const QFont &font, const QWidget *parent);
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

// Group boxes work out the room their title needs from their sheet when the sheet is set; under
// the window's sheet that first result leaves out the top margin, so the first row of a group
// would sit on its title. Polishing the page and letting each group box work it out again fixes
// that. Call once at the end of a page's setup.
void settleGroupBoxes(QWidget *page);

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
