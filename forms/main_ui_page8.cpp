/*
 * Builds the smart timer page with the chart on the left and, on the right, a mode group above a
 * five-step profile. setupPage8 creates the widgets and records them in the struct, driving the
 * profile rows from a table; retranslatePage8 fills in the texts through the same pointers and so
 * has to run afterwards. Nothing here draws the curve or reacts to the buttons.
 */
#include "main_ui_page8.h"

#include "main_ui_sheets.h"
#include "main_ui_pagekit.h"

#include <QChartView>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace PageKit;
using FormBuild::tr;
using FormFont::arial;
using FormFont::Weight;

namespace {

using Self = Ui_MainWindowPage8;
// Yields a member pointer followed by its name as text, filling two neighbouring fields of Step;
// those fields must therefore stay adjacent and in this order.
#define MEMBER(m) &Self::m, #m
#define TEXT(t) QT_TRANSLATE_NOOP("MainWindow", t)

// One step of the night profile: a time, a level in percent and a fade time in seconds.
struct Step
{
    QTimeEdit *Self::*time;
    const char *timeName;
    // Whole hours only: setupPage8 sets the minutes to 0.
    int hour;
    QSpinBox *Self::*percent;
    const char *percentName;
    int percentValue;
    // Has no starting value beside it, unlike the time and the percent, because the fade boxes all
    // start at 1.
    QSpinBox *Self::*fade;
    const char *fadeName;
};

// One entry per grid row, top to bottom. The rows start at 02:00, 05:00, 09:00, 12:00 and 00:00,
// with levels rising from 10 to 50 percent in steps of 10.
const Step Steps[] = {
    {MEMBER(P8TimeEditSTDTime1), 2, MEMBER(P8SpinBoxSTDPercent1), 10, MEMBER(P8SpinBoxSTDFadeTime1)},
    {MEMBER(P8TimeEditSTDTime2), 5, MEMBER(P8SpinBoxSTDPercent2), 20, MEMBER(P8SpinBoxSTDFadeTime2)},
    {MEMBER(P8TimeEditSTDTime3), 9, MEMBER(P8SpinBoxSTDPercent3), 30, MEMBER(P8SpinBoxSTDFadeTime3)},
    {MEMBER(P8TimeEditSTDTime4), 12, MEMBER(P8SpinBoxSTDPercent4), 40, MEMBER(P8SpinBoxSTDFadeTime4)},
    {MEMBER(P8TimeEditSTDTime5), 0, MEMBER(P8SpinBoxSTDPercent5), 50, MEMBER(P8SpinBoxSTDFadeTime5)},
};

// An entry's position is its index in the mode box, so reordering these texts changes which index
// each mode has. The count of four is repeated in the comboBox call and in the loop of
// retranslatePage8.
const char *const ModeItems[] = {TEXT("Disable"), TEXT("Fixed timer"), TEXT("Midnight centric timer"),
                                 TEXT("Ratio rescale timer")};

#undef MEMBER
#undef TEXT

// The right-hand groups are at most 300 px wide; small margins keep their captions whole.
void tightenGrid(QGridLayout *grid)
{
    // Left, top, right, bottom: the sides take 8 px in all, leaving at most 292 px of a 300 px
    // group for the columns and the gaps between them.
    grid->setContentsMargins(4, 6, 4, 4);
    grid->setHorizontalSpacing(4);
}

} // namespace

// Runs once for a page, since a widget accepts only one top-level layout. The groups are children
// of the page and their controls children of the groups, so Qt deletes them all together with the
// page.
void Ui_MainWindowPage8::setupPage8(QWidget *page)
{
    const QFont groupFont = arial(12, Weight::Bold);
    const QFont plainFont = arial(12, Weight::Normal);
    const QFont boldFont = arial(12, Weight::Bold);
    const QFont headFont = arial(10, Weight::Bold);
    const QString groupSheet = FormSheet::GroupBox;
    const QString spinSheet = FormSheet::SpinBox;

    auto *pageLayout = new QHBoxLayout(page);

    // Left: the chart.
    P8GroupBoxSTDCurve = groupBox(page, "P8GroupBoxSTDCurve", groupFont, groupSheet);
    // Equal limits fix the chart's width. As the right-hand groups stop at 300 px, the groups span
    // at most 821 px, plus margins and spacing.
    setWidthRange(P8GroupBoxSTDCurve, 521, 521);
    setHeightRange(P8GroupBoxSTDCurve, 111, 900);
    {
        auto *box = new QVBoxLayout(P8GroupBoxSTDCurve);
        P8ChartViewSTD = new QtCharts::QChartView(P8GroupBoxSTDCurve);
        P8ChartViewSTD->setObjectName(QStringLiteral("P8ChartViewSTD"));
        box->addWidget(P8ChartViewSTD);
    }
    pageLayout->addWidget(P8GroupBoxSTDCurve);

    auto *right = new QVBoxLayout();

    // Mode and midnight shift.
    P8GroupBoxSTDConfig = groupBox(page, "P8GroupBoxSTDConfig", groupFont, groupSheet);
    setWidthRange(P8GroupBoxSTDConfig, 200, 300);
    setHeightRange(P8GroupBoxSTDConfig, 111, 150);
    {
        QWidget *g = P8GroupBoxSTDConfig;
        auto *grid = new QGridLayout(g);
        tightenGrid(grid);
        P8ComBoxSTDMode = comboBox(g, "P8ComBoxSTDMode", plainFont, FormSheet::Combo, 4);
        P8ComBoxSTDMode->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        P8ComBoxSTDMode->setMinimumSize(100, 28);
        P8ComBoxSTDMode->setMaximumSize(500, 100);
        label_206 = label(g, "label_206", plainFont);
        label_206->setMinimumWidth(100);
        // The shift is in minutes and may be negative: up to two hours either way, starting at no
        // shift.
        P8SpinBoxSTDMidnightShift = spinBox(g, "P8SpinBoxSTDMidnightShift", -120, 120, 0, boldFont, spinSheet);
        P8SpinBoxSTDMidnightShift->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        label_205 = label(g, "label_205", plainFont);
        P8ButtonReadSTDMode = button(g, "P8ButtonReadSTDMode", plainFont, FormSheet::GreenButton);
        P8ButtonReadSTDMode->setMinimumWidth(88);
        P8ButtonWriteSTDMode = button(g, "P8ButtonWriteSTDMode", plainFont, FormSheet::BlueButton);
        P8ButtonWriteSTDMode->setMinimumWidth(88);
        // The last two arguments are row span and column span: the mode box covers all three
        // columns, while the row below uses one each for caption, value and unit.
        grid->addWidget(P8ComBoxSTDMode, 0, 0, 1, 3);
        grid->addWidget(label_206, 1, 0);
        grid->addWidget(P8SpinBoxSTDMidnightShift, 1, 1);
        grid->addWidget(label_205, 1, 2);
        grid->addWidget(P8ButtonReadSTDMode, 2, 0);
        grid->addWidget(P8ButtonWriteSTDMode, 2, 2);
    }
    right->addWidget(P8GroupBoxSTDConfig);

    // The five steps.
    P8GroupBoxSTDPara = groupBox(page, "P8GroupBoxSTDPara", groupFont, groupSheet);
    setWidthRange(P8GroupBoxSTDPara, 200, 300);
    setHeightRange(P8GroupBoxSTDPara, 231, 500);
    {
        QWidget *g = P8GroupBoxSTDPara;
        auto *grid = new QGridLayout(g);
        tightenGrid(grid);
        label_259 = label(g, "label_259", headFont);
        label_260 = label(g, "label_260", headFont);
        label_261 = label(g, "label_261", headFont);
        // The Maximum policy keeps the headings from growing taller than their size hint.
        for (QLabel *head : {label_259, label_260, label_261})
            head->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        grid->addWidget(label_259, 0, 0);
        // The grid has four columns, and percent takes the middle two. The split exists for the
        // button row, where column 1 holds a stretch and the Write button covers columns 2 and 3.
        grid->addWidget(label_260, 0, 1, 1, 2);
        grid->addWidget(label_261, 0, 3);
        // Starts below the headings and is used again after the loop to place the buttons.
        int row = 1;
        for (const Step &s : Steps) {
            auto *time = new QTimeEdit(g);
            time->setObjectName(QString::fromLatin1(s.timeName));
            setFont(time, boldFont);
            // The spin-box sheet without its padding above and below: the 22 px editor is then
            // as tall as its text.
            time->setStyleSheet(spinSheet + QStringLiteral("QAbstractSpinBox { padding-top: 0px; padding-bottom: 0px; }\n"));
            time->setFixedSize(71, 22);
            // Hours and minutes on the 24-hour clock, whatever the locale's short time format.
            time->setDisplayFormat(QStringLiteral("HH:mm"));
            // The fourth step, with hour 12, shows as 12:00.
            time->setTime(QTime(s.hour, 0));
            QSpinBox *percent = spinBox(g, s.percentName, 0, 100, s.percentValue, boldFont, spinSheet);
            percent->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
            // Seconds from 0 to 10, starting at 1 in every row.
            QSpinBox *fade = spinBox(g, s.fadeName, 0, 10, 1, boldFont, spinSheet);
            fade->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
            // These three assignments are what links the row's widgets to their named fields; the
            // rest of the program can then use P8TimeEditSTDTime1 and the others directly.
            this->*s.time = time;
            this->*s.percent = percent;
            this->*s.fade = fade;
            grid->addWidget(time, row, 0);
            grid->addWidget(percent, row, 1, 1, 2);
            grid->addWidget(fade, row, 3);
            ++row;
        }
        P8ButtonReadSTD = button(g, "P8ButtonReadSTD", plainFont, FormSheet::GreenButton);
        P8ButtonReadSTD->setMinimumWidth(88);
        P8ButtonWriteSTD = button(g, "P8ButtonWriteSTD", plainFont, FormSheet::BlueButton);
        P8ButtonWriteSTD->setMinimumWidth(88);
        // After five steps row is 6, so the buttons land just under the last step and move down by
        // themselves if the table grows.
        grid->addWidget(P8ButtonReadSTD, row, 0);
        // A layout takes ownership of an item passed to addItem, so the stretch needs no deleting.
        grid->addItem(hStretch(), row, 1);
        grid->addWidget(P8ButtonWriteSTD, row, 2, 1, 2);
    }
    right->addWidget(P8GroupBoxSTDPara);
    // Gives the right-hand column its parent; before this call no layout owned it.
    pageLayout->addLayout(right);

    // Called after all three groups have been created, since it is handed only the page.
    // retranslatePage8 sets the titles.
    clearGroupTitles(page);
}

// Only replaces texts, leaving times, levels and the chosen mode alone, so it can be repeated when
// the language changes.
void Ui_MainWindowPage8::retranslatePage8()
{
    P8GroupBoxSTDCurve->setTitle(tr("Smart timer dimming curve"));

    P8GroupBoxSTDConfig->setTitle(tr("Configuration"));
    // Rewrites the existing entries in place, which keeps the current selection.
    for (int i = 0; i < 4; ++i)
        P8ComBoxSTDMode->setItemText(i, tr(ModeItems[i]));
    label_206->setText(tr("Midnight Shfit"));
    label_205->setText(tr("mins"));
    P8ButtonReadSTDMode->setText(tr("Read"));
    P8ButtonWriteSTDMode->setText(tr("Write"));

    P8GroupBoxSTDPara->setTitle(tr("Parameters"));
    label_259->setText(tr("Steps/6min"));
    label_260->setText(tr("Percent/%"));
    label_261->setText(tr("FadeTime/s"));
    P8ButtonReadSTD->setText(tr("Read"));
    P8ButtonWriteSTD->setText(tr("Write"));
}
