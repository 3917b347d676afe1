/*
 * Builds the constant lumen page in two rows: the counter controls on top, the curve and the
 * eight-step profile below. setupPage7 creates the widgets and stores them in the struct's
 * pointers, taking the profile's spin boxes from a table; retranslatePage7 then writes the visible
 * texts through those pointers. Setup must therefore run first. No signals are connected here, and
 * several controls start disabled and stay so until other code enables them.
 */
#include "main_ui_page7.h"

#include "main_ui_sheets.h"
#include "main_ui_pagekit.h"

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace PageKit;
using FormBuild::tr;
using FormFont::arial;
using FormFont::Weight;

namespace {

using Self = Ui_MainWindowPage7;
// Expands to two initialisers, a pointer to the member and the member's name as a string, so a
// widget's field and its object name cannot drift apart. MEMBER(P7SpinBoxCLOHour1) becomes
// &Self::P7SpinBoxCLOHour1, "P7SpinBoxCLOHour1".
#define MEMBER(m) &Self::m, #m
// Marks the literal for Qt's translation tools under the MainWindow context but leaves it
// untranslated; the lookup happens when retranslatePage7 passes it to tr.
#define TEXT(t) QT_TRANSLATE_NOOP("MainWindow", t)

// One step of the profile: thousands of operating hours against output level in percent.
struct Step
{
    // Says which field of the page struct to fill, not which widget: the table is constant and
    // exists before any widget does. It is resolved against an object with this->*.
    QSpinBox *Self::*hour;
    const char *hourName;
    int hourValue;
    QSpinBox *Self::*percent;
    const char *percentName;
    int percentValue;
};

// Array order is the row order in the grid. Counting rows from 0, row i starts at 10*i thousand
// hours and 50 + 5*i percent, so row 3 shows 30 and 65. These are only the values first shown in
// the boxes.
const Step Steps[] = {
    {MEMBER(P7SpinBoxCLOHour1), 0, MEMBER(P7SpinBoxCLOPercent1), 50},
    {MEMBER(P7SpinBoxCLOHour2), 10, MEMBER(P7SpinBoxCLOPercent2), 55},
    {MEMBER(P7SpinBoxCLOHour3), 20, MEMBER(P7SpinBoxCLOPercent3), 60},
    {MEMBER(P7SpinBoxCLOHour4), 30, MEMBER(P7SpinBoxCLOPercent4), 65},
    {MEMBER(P7SpinBoxCLOHour5), 40, MEMBER(P7SpinBoxCLOPercent5), 70},
    {MEMBER(P7SpinBoxCLOHour6), 50, MEMBER(P7SpinBoxCLOPercent6), 75},
    {MEMBER(P7SpinBoxCLOHour7), 60, MEMBER(P7SpinBoxCLOPercent7), 80},
    {MEMBER(P7SpinBoxCLOHour8), 70, MEMBER(P7SpinBoxCLOPercent8), 85},
};

// The position here is the entry's index in the channel box. The length must agree with the 4
// passed to comboBox and with the loop bound in retranslatePage7, so adding a channel means
// changing all three.
const char *const ChannelItems[] = {TEXT("All"), TEXT("CH01"), TEXT("CH02"), TEXT("CH03")};

#undef MEMBER
#undef TEXT

} // namespace

// Call it once per page: Qt refuses a second top-level layout on a widget that already has one.
// The widgets get a Qt parent and are deleted with it, so the struct's pointers do not own them
// and must not be used after the page is gone.
void Ui_MainWindowPage7::setupPage7(QWidget *page)
{
    const QFont groupFont = arial(12, Weight::Bold);
    const QFont plainFont = arial(12, Weight::Normal);
    const QFont boldFont = arial(12, Weight::Bold);
    const QFont inheritFont = arial(12, Weight::Unset);
    const QString groupSheet = FormSheet::GroupBox;
    const QString spinSheet = FormSheet::SpinBox;

    auto *pageLayout = new QVBoxLayout(page);

    // Row 1: enable flag and the operating-time counter of the chosen channel.
    P7GroupBoxCLOInfo = groupBox(page, "P7GroupBoxCLOInfo", groupFont, groupSheet);
    P7GroupBoxCLOInfo->setMaximumSize(900, 500);
    {
        QWidget *g = P7GroupBoxCLOInfo;
        auto *row = new QHBoxLayout(g);
        P7CheckBoxCLOEnable = new QCheckBox(g);
        P7CheckBoxCLOEnable->setObjectName(QStringLiteral("P7CheckBoxCLOEnable"));
        setFont(P7CheckBoxCLOEnable, inheritFont);
        P7CheckBoxCLOEnable->setStyleSheet(QString::fromLatin1(CheckBoxSheet));
        // Limits the box to checked and unchecked, so isChecked() gives the full state.
        P7CheckBoxCLOEnable->setTristate(false);
        label_213 = label(g, "label_213", plainFont);
        P7ComBoxCLOChannel = comboBox(g, "P7ComBoxCLOChannel", inheritFont, FormSheet::Combo, 4);
        P7ComBoxCLOChannel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        P7ComBoxCLOChannel->setMinimumSize(61, 28);
        P7ComBoxCLOChannel->setMaximumSize(120, 31);
        // The channel box, the counter field and both buttons of this row start disabled, leaving
        // the check box as the row's only usable control.
        P7ComBoxCLOChannel->setEnabled(false);
        label_204 = label(g, "label_204", plainFont);
        P7LineEditCLOCurrentTimes1 = new QLineEdit(g);
        P7LineEditCLOCurrentTimes1->setObjectName(QStringLiteral("P7LineEditCLOCurrentTimes1"));
        setFont(P7LineEditCLOCurrentTimes1, boldFont);
        P7LineEditCLOCurrentTimes1->setStyleSheet(QString::fromLatin1(LineEditSheet));
        P7LineEditCLOCurrentTimes1->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
        setWidthRange(P7LineEditCLOCurrentTimes1, 111, 111);
        P7LineEditCLOCurrentTimes1->setMaxLength(599);
        P7LineEditCLOCurrentTimes1->setEnabled(false);
        label_199 = label(g, "label_199", plainFont);
        P7ButtonReadCLOCurrentTime = button(g, "P7ButtonReadCLOCurrentTime", plainFont, FormSheet::GreenButton);
        P7ButtonReadCLOCurrentTime->setMinimumWidth(88);
        P7ButtonReadCLOCurrentTime->setEnabled(false);
        P7ButtonWriteCLOCurrentTime = button(g, "P7ButtonWriteCLOCurrentTime", plainFont, FormSheet::BlueButton);
        P7ButtonWriteCLOCurrentTime->setMinimumWidth(88);
        P7ButtonWriteCLOCurrentTime->setEnabled(false);
        row->addWidget(P7CheckBoxCLOEnable);
        row->addWidget(label_213);
        row->addWidget(P7ComBoxCLOChannel);
        row->addWidget(label_204);
        row->addWidget(P7LineEditCLOCurrentTimes1);
        row->addWidget(label_199);
        row->addWidget(P7ButtonReadCLOCurrentTime);
        row->addWidget(P7ButtonWriteCLOCurrentTime);
    }
    pageLayout->addWidget(P7GroupBoxCLOInfo);

    // Row 2: the curve beside the profile.
    auto *lower = new QHBoxLayout();
    P7CLOCurve = groupBox(page, "P7CLOCurve", groupFont, groupSheet);
    P7CLOCurve->setMinimumSize(200, 111);
    P7CLOCurve->setMaximumSize(900, 900);
    {
        auto *box = new QVBoxLayout(P7CLOCurve);
        // The view only gets its place in the layout here; no curve data is added.
        P7ChartViewCLO = new QtCharts::QChartView(P7CLOCurve);
        P7ChartViewCLO->setObjectName(QStringLiteral("P7ChartViewCLO"));
        box->addWidget(P7ChartViewCLO);
    }
    lower->addWidget(P7CLOCurve);

    // The profile group starts disabled, which locks every widget inside it.
    P7CLOSetting = groupBox(page, "P7CLOSetting", groupFont, groupSheet);
    P7CLOSetting->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setWidthRange(P7CLOSetting, 191, 191);
    P7CLOSetting->setMaximumHeight(900);
    P7CLOSetting->setEnabled(false);
    {
        QWidget *g = P7CLOSetting;
        // The column is narrow (191 px for two 88 px buttons) and holds ten rows: no side margins,
        // tight spacing.
        auto *column = new QVBoxLayout(g);
        // The arguments run left, top, right, bottom, so the sides get 0 px while 6 px stay above
        // and 4 px below.
        column->setContentsMargins(0, 6, 0, 4);
        auto *grid = new QGridLayout();
        grid->setVerticalSpacing(2);
        label_200 = label(g, "label_200", plainFont);
        label_201 = label(g, "label_201", plainFont);
        label_200->setStyleSheet(FormSheet::SidePaddingOnly);
        label_201->setStyleSheet(FormSheet::SidePaddingOnly);
        grid->addWidget(label_200, 0, 0);
        grid->addWidget(label_201, 0, 1);
        // Row 0 holds the two headings, so the eight steps fill rows 1 to 8.
        int row = 1;
        for (const Step &s : Steps) {
            // QSpinBox clamps a value to its range, so a table entry above 255 here, or above 100
            // in the percent box, would show as the limit instead of failing.
            QSpinBox *hour = spinBox(g, s.hourName, 0, 255, s.hourValue, boldFont, spinSheet);
            QSpinBox *percent = spinBox(g, s.percentName, 0, 100, s.percentValue, boldFont, spinSheet);
            hour->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            percent->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            // The dot binds tighter than ->*, so this reads as this->*(s.hour) and needs no
            // parentheses. The third pass, for example, stores the box holding 20 in
            // P7SpinBoxCLOHour3. Without these two assignments the struct's pointers would stay
            // unset although the boxes are on screen.
            this->*s.hour = hour;
            this->*s.percent = percent;
            grid->addWidget(hour, row, 0);
            grid->addWidget(percent, row, 1);
            ++row;
        }
        column->addLayout(grid);
        auto *buttons = new QHBoxLayout();
        // Two 88 px buttons and this gap need 180 px, which leaves 11 px of the group's 191 px
        // width. A wider gap or wider buttons soon stop fitting.
        buttons->setSpacing(4);
        P7ButtonReadCLO = button(g, "P7ButtonReadCLO", plainFont, FormSheet::GreenButton);
        setWidthRange(P7ButtonReadCLO, 88, 88);
        P7ButtonWriteCLO = button(g, "P7ButtonWriteCLO", plainFont, FormSheet::BlueButton);
        setWidthRange(P7ButtonWriteCLO, 88, 88);
        buttons->addWidget(P7ButtonReadCLO);
        buttons->addWidget(P7ButtonWriteCLO);
        column->addLayout(buttons);
    }
    lower->addWidget(P7CLOSetting);
    // The lower row had no parent until now; adding it makes the page layout its owner.
    pageLayout->addLayout(lower);

    // Stays last because it works on the page as a whole and all three groups must exist by then.
    // The titles themselves come from retranslatePage7.
    clearGroupTitles(page);
}

// Creates nothing, so it can run again after a language change, provided setupPage7 has run. It
// also writes the counter field, so each call puts that field back to its initial text.
void Ui_MainWindowPage7::retranslatePage7()
{
    P7GroupBoxCLOInfo->setTitle(tr("Information"));
    P7CheckBoxCLOEnable->setText(tr(" Function Enable"));
    label_213->setText(tr("Channel"));
    // setItemText changes entries that exist and adds none, so the four entries have to be in the
    // box already.
    for (int i = 0; i < 4; ++i)
        P7ComBoxCLOChannel->setItemText(i, tr(ChannelItems[i]));
    label_204->setText(tr("Current time"));
    P7LineEditCLOCurrentTimes1->setText(tr("0"));
    label_199->setText(tr("hours"));
    P7ButtonReadCLOCurrentTime->setText(tr("Read"));
    P7ButtonWriteCLOCurrentTime->setText(tr("Write"));

    P7CLOCurve->setTitle(tr("Constant lumen output curve"));

    P7CLOSetting->setTitle(tr("Setting"));
    label_200->setText(tr("kHours"));
    label_201->setText(tr("Percent/%"));
    P7ButtonReadCLO->setText(tr("Read"));
    P7ButtonWriteCLO->setText(tr("Write"));
}
