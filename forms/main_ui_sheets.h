// Shared style sheets, fonts and small builders of the main window form.
// Every page unit of the form (main_ui_page<N>.cpp) takes its sheets and fonts from here,
// so that each sheet text is written once.
#pragma once

#include <QFont>
#include <QLayout>
#include <QString>
#include <QWidget>

class QComboBox;

namespace FormSheet {
// Window sheet, without a selector: it reaches every widget of the window.
extern const QString Window;
// Language buttons of the title row.
extern const QString LanguageButton;
// Buttons that write or start an action (every "Write"/"Set" button, Connect, Detect, firmware update).
extern const QString BlueButton;
// Buttons that read from the driver (every "Read" button).
extern const QString GreenButton;
// Combo boxes.
extern const QString Combo;
// Spin boxes and time edits.
extern const QString SpinBox;
// Group boxes.
extern const QString GroupBox;
// Lamps: text-less push buttons, green disc while enabled, red while disabled.
extern const QString Lamp;
// The function list at the left of the window.
extern const QString FunctionList;
// The page stack.
extern const QString PageStack;
// Title label: its text colour, and no padding above and below (the label is as tall as its text).
extern const QString Title;
// Labels of a fixed or tight height: the window sheet's 4 px above and below the text would leave
// them too little room for it, so they keep only the padding at the sides.
extern const QString SidePaddingOnly;
// The current and OTP sliders carry the enabled slider sheet SliderEnable of DRV_uistyle.

// "border-image: url(:/rc/rc/<file>);" for a picture label.
QString picture(const QString &file);
// A model picture: the border image with a 2-pixel black frame.
QString modelPicture(const QString &file);
// ":/rc/rc/<file>", the resource path of an image.
QString resource(const QString &file);
}

namespace FormFont {
// Weight of a form font; Unset leaves the weight to the parent widget's font
// (so text inside a bold group box shows bold).
enum class Weight { Unset, Normal, Bold };

// Arial at the given point size (pointSize <= 0: size not set) and weight.
QFont arial(int pointSize, Weight weight);

// The ten fonts of the form.
inline QFont boldNoSize() { return arial(0, Weight::Bold); }
inline QFont title22() { return arial(22, Weight::Bold); }
inline QFont bold12() { return arial(12, Weight::Bold); }
inline QFont normal12() { return arial(12, Weight::Normal); }
inline QFont plain12() { return arial(12, Weight::Unset); }
inline QFont normal11() { return arial(11, Weight::Normal); }
inline QFont bold11() { return arial(11, Weight::Bold); }
inline QFont plain10() { return arial(10, Weight::Unset); }
inline QFont bold10() { return arial(10, Weight::Bold); }
inline QFont plain9() { return arial(9, Weight::Unset); }

// The font a widget under parent shows: a font that leaves the weight unset takes the weight of
// the nearest ancestor whose font sets one, as Qt's font inheritance would. Qt stops passing fonts
// down below a widget that is styled by a sheet, and the window sheet reaches every widget, so the
// form resolves the weight itself when it builds the widget.
QFont inherited(const QFont &font, const QWidget *parent);
}

namespace FormBuild {
// Top margin of a group box's layout. The group-box sheet starts the contents 21 px below the box's
// top edge (16 px margin, border, 4 px padding) and draws the title 8 px below that edge, a little
// further down than the contents start; the layout keeps its first row below the title's text
// with this margin.
constexpr int GroupTitleMargin = 8;

// Has every group box under root work out its frame from its style sheet again. A group box
// whose title is set before it is polished (as the form sets them) leaves the sheet's top margin
// out of its frame until its style changes; a title set later (a relabel) takes it in.
void settleGroupFrames(QWidget *root);

// Gives a group box's layout the top margin that clears the title.
inline void clearGroupTitle(QLayout *groupLayout)
{
    QMargins m = groupLayout->contentsMargins();
    m.setTop(GroupTitleMargin);
    groupLayout->setContentsMargins(m);
}

// A form text, looked up under the context "MainWindow" (no translator is installed, so the
// English text shows).
QString tr(const char *text);

// Draws the drop-down rows of a combo box as Qt draws them, with the current item in bold. (A
// style-sheet font on the checked item would give that row a height of its own.)
void boldCurrentItem(QComboBox *combo);

// Keeps the box at least as wide as its widest item needs in the closed box (the edit field leaves
// out the sheet's padding and the drop-down button), up to its maximum width, whenever its items,
// font or style change.
void fitWidestItem(QComboBox *combo);

// Has the drop-down list of a box take the box's own sheet: its border, and the spacing above and
// below its rows. The box builds its list as soon as it gets its font, before its sheet is in
// effect, and the list keeps the rules it was first styled with: those of the window sheet alone
// (4 px padding, no border), while Qt opens the list as tall as its rows and the box's sheet need,
// so the list came out without its border, or short and scrolled.
void settleListSheet(QComboBox *combo);

// Creates a widget of class W under parent with the given object name.
template <class W>
W *make(QWidget *parent, const char *objectName)
{
    W *w = new W(parent);
    w->setObjectName(QString::fromLatin1(objectName));
    return w;
}

// Creates a widget with a font and an optional style sheet.
template <class W>
W *make(QWidget *parent, const char *objectName, const QFont &font, const QString &sheet = QString())
{
    W *w = make<W>(parent, objectName);
    w->setFont(FormFont::inherited(font, parent));
    if (!sheet.isEmpty())
        w->setStyleSheet(sheet);
    return w;
}
}
