/*
 * Builds the Qt style sheets and picture declarations that are put on widgets at run time, as
 * constant strings shared by the whole program. Each family of strings comes from one macro that
 * joins its arguments with fixed string literals, so the arguments must be literals too;
 * QStringLiteral then makes one QString of the joined text. The header must be included before the
 * definitions: its extern declarations give these const objects external linkage, which a const at
 * namespace scope otherwise lacks. Static initialisers in other source files must not read the
 * constants, because the order between source files is not fixed.
 */
#include "DRV_uistyle.h"

// The two push-button sheets differ only in the colours of the first rule.
#define US_PUSHBUTTON_SHEET(BACKGROUND, TEXT)                                                  \
    "QPushButton {\n"                                                                          \
    "    background-color: " BACKGROUND ";\n"                                                  \
    "    border: 1px solid #32414B;\n"                                                         \
    "    color: " TEXT ";\n"                                                                   \
    "    border-radius: 4px;\n"                                                                \
    "    padding: 3px;\n"                                                                      \
    "    outline: none;\n"                                                                     \
    "    min-width: 80px;\n"                                                                   \
    "}\n"                                                                                      \
    "QPushButton:disabled {\n"                                                                 \
    "    background-color: rgb(228, 230, 229);\n"                                              \
    "    border: 1px solid #32414B;\n"                                                         \
    "    border-radius: 4px;\n"                                                                \
    "    padding: 3px;\n"                                                                      \
    "}\n"                                                                                      \
    "QPushButton:checked {\n"                                                                  \
    "    background-color: #32414B;\n"                                                         \
    "    border: 1px solid #32414B;\n"                                                         \
    "    border-radius: 4px;\n"                                                                \
    "    padding: 3px;\n"                                                                      \
    "    outline: none;\n"                                                                     \
    "}\n"                                                                                      \
    "QPushButton:checked:disabled {\n"                                                         \
    "    background-color: #19232D;\n"                                                         \
    "    border: 1px solid #32414B;\n"                                                         \
    "    border-radius: 4px;\n"                                                                \
    "    padding: 3px;\n"                                                                      \
    "    outline: none;\n"                                                                     \
    "}\n"                                                                                      \
    "QPushButton:checked:selected {\n"                                                         \
    "    background: #1464A0;\n"                                                               \
    "    color: #32414B;\n"                                                                    \
    "}\n"                                                                                      \
    "QPushButton::menu-indicator {\n"                                                          \
    "    subcontrol-origin: padding;\n"                                                        \
    "    subcontrol-position: bottom right;\n"                                                 \
    "    bottom: 4px;\n"                                                                       \
    "}\n"                                                                                      \
    "QPushButton:pressed {\n"                                                                  \
    "    background-color: rgb(85, 85, 255);\n"                                                \
    "    border: 1px solid #19232D;\n"                                                         \
    "}\n"                                                                                      \
    "QPushButton:pressed:hover {\n"                                                            \
    "    border: 1px solid #148CD2;\n"                                                         \
    "}\n"                                                                                      \
    "QPushButton:selected {\n"                                                                 \
    "    background: #1464A0;\n"                                                               \
    "    color: #32414B;\n"                                                                    \
    "}\n"                                                                                      \
    "QPushButton:hover {\n"                                                                    \
    "    border: 1px solid #148CD2;\n"                                                         \
    "}\n"                                                                                      \
    "QPushButton:focus {\n"                                                                    \
    "    border: 1px solid #1464A0;\n"                                                         \
    "}\n"

// Rule order in the shared sheet matters. The more specific selector wins, and between equals the
// later one. A button that is hovered and focused gets the #1464A0 border, because :focus follows
// :hover; one that is pressed and hovered gets #148CD2, because two states outrank one. Moving a
// rule can therefore change how combined states look.
const QString USButtonConnectNormal =
    QStringLiteral(US_PUSHBUTTON_SHEET("rgb(85, 170, 255)", "rgb(255, 255, 255)"));
// The text colour reaches beyond the normal state: the disabled, checked, pressed, hover and focus
// rules set none, so the black given here stays in force there, as white does for the other sheet.
// The background is replaced while the button is disabled, checked or pressed, so the green shows
// only outside those states.
const QString USButtonDisconnect =
    QStringLiteral(US_PUSHBUTTON_SHEET("rgb(85, 170, 127)", "rgb(0, 0, 0)"));

#undef US_PUSHBUTTON_SHEET

// Teal disc with a white rim.
#define US_SLIDER_TEAL_HANDLE                                                                  \
    "qradialgradient(spread:pad, cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5, "                 \
    "stop:0.6 #00B0AE, stop:0.98409 rgba(255, 255, 255, 255))"

// Both parameters are plain literals, so swapping them still compiles: the first fills the part of
// the groove before the handle, the second the handle at rest. The negative margins let the handle
// stick out of the thin groove: 2 px of groove plus 6 px above and 6 px below give a handle 14 px
// high and 15 px wide. Change the groove height and the handle height changes with it.
#define US_SLIDER_SHEET(SUBPAGE_BACKGROUND, HANDLE_BACKGROUND)                                 \
    "QSlider::groove:horizontal {\n"                                                           \
    "    border: 1px solid #00B0AE;\n"                                                         \
    "    background: #00B0AE;\n"                                                               \
    "    height: 2px;\n"                                                                       \
    "    border-radius: 1px;\n"                                                                \
    "    padding-left: 0px;\n"                                                                 \
    "    padding-right: 0px;\n"                                                                \
    "}\n"                                                                                      \
    "QSlider::sub-page:horizontal {\n"                                                         \
    "    background: " SUBPAGE_BACKGROUND ";\n"                                                \
    "    border: 1px solid rgb(85, 170, 255);\n"                                               \
    "    height: 2px;\n"                                                                       \
    "    border-radius: 2px;\n"                                                                \
    "}\n"                                                                                      \
    "QSlider::add-page:horizontal {\n"                                                         \
    "    background: #EAEAEA;\n"                                                               \
    "    border: 0px solid #EAEAEA;\n"                                                         \
    "    height: 2px;\n"                                                                       \
    "    border-radius: 2px;\n"                                                                \
    "}\n"                                                                                      \
    "QSlider::handle:horizontal {\n"                                                           \
    "    background: " HANDLE_BACKGROUND ";\n"                                                 \
    "    width: 15px;\n"                                                                       \
    "    margin-top: -6px;\n"                                                                  \
    "    margin-bottom: -6px;\n"                                                               \
    "    border-radius: 5px;\n"                                                                \
    "}\n"                                                                                      \
    "QSlider::handle:horizontal:hover {\n"                                                     \
    "    background: " US_SLIDER_TEAL_HANDLE ";\n"                                             \
    "    width: 15px;\n"                                                                       \
    "    margin-top: -6px;\n"                                                                  \
    "    margin-bottom: -6px;\n"                                                               \
    "    border-radius: 5px;\n"                                                                \
    "}\n"

// The gradient can be passed as one macro argument because its commas are inside string literals.
// Its radius is relative to the handle: half of 15 px is 7.5 px, so the teal is solid to 0.6 of
// that, about 4.5 px, and then fades to white near the rim.
const QString SliderEnable = QStringLiteral(US_SLIDER_SHEET("rgb(85, 170, 255)", US_SLIDER_TEAL_HANDLE));
// Only the resting colours turn grey. The hover rule in the shared sheet names the teal disc
// directly instead of using the handle parameter, so it is the same in this sheet as in the other
// one.
const QString SliderDisable = QStringLiteral(US_SLIDER_SHEET("#cecece", "rgb(171, 171, 171)"));

#undef US_SLIDER_SHEET
#undef US_SLIDER_TEAL_HANDLE

// Yields bare declarations without a selector, which Qt applies to the widget that gets the sheet
// and also to its children. A border-image is stretched to the widget's size, whereas a
// background-image would keep its own. The :/ prefix means a compiled-in Qt resource that is
// looked up at run time, so a misspelt file name still builds but shows no picture.
#define US_DRIVER_PICTURE(FILE)                                                                \
    QStringLiteral("border-image: url(:/rc/rc/" FILE ");\nborder: 2px solid black;")

// Expands to border-image: url(:/rc/rc/KAMRO-A43LCA.png); followed by the border line. The file
// name must match, including case, the one the artwork program writes.
const QString DriverPic1786 = US_DRIVER_PICTURE("KAMRO-A43LCA.png");
// The constants do not run in model order: 2164 is the A46, 2175 the A44 and 218A the A45. Check
// each pair separately when adding one.
const QString DriverPic2164 = US_DRIVER_PICTURE("KAMRO-A46RKA.png");
const QString DriverPic2175 = US_DRIVER_PICTURE("KAMRO-A44LCA.png");
// This file has its own name but the same drawing as the A44LCA, so the label printed in the
// picture reads KAMRO-A44LCA.
const QString DriverPic218A = US_DRIVER_PICTURE("KAMRO-A45LCA.png");
// Drawn at 321 x 186, a ratio of about 1.73, against 393 x 308 or about 1.28 for the A42LDA below.
// Stretched over one label size, the two are distorted differently.
const QString DriverPic1741 = US_DRIVER_PICTURE("KAMRO-A40LDA.png");
const QString DriverPic1767 = US_DRIVER_PICTURE("KAMRO-A42LDA.png");
// The two LRA pictures show a black housing marked DMX512 / RDM, where the others are marked
// DALI-2.
const QString DriverPic00A6 = US_DRIVER_PICTURE("KAMRO-A40LRA.png");
const QString DriverPic178D = US_DRIVER_PICTURE("KAMRO-A41LRA.png");

#undef US_DRIVER_PICTURE
