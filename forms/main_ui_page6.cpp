#include "main_ui_page6.h"

#include "main_ui_sheets.h"
#include "main_ui_pagekit.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace PageKit;
using FormBuild::tr;
using FormFont::arial;
using FormFont::Weight;

namespace {

using Self = Ui_MainWindowPage6;
#define MEMBER(m) &Self::m, #m
#define TEXT(t) QT_TRANSLATE_NOOP("MainWindow", t)

// Target of the group's actions: the whole driver or one channel's short address.
struct RadioRow
{
    QRadioButton *Self::*radio;
    const char *name;
    const char *text;
    bool checked;
};

const RadioRow ChannelRadios[] = {
    {MEMBER(P11RButtonAllDimPara), TEXT("All"), true},
    {MEMBER(P11RButtonCH01DimPara), TEXT("CH01"), false},
    {MEMBER(P11RButtonCH02DimPara), TEXT("CH02"), false},
    {MEMBER(P11RButtonCH03DimPara), TEXT("CH03"), false},
    {MEMBER(P11RButtonCH04DimPara), TEXT("CH04"), false},
};

enum class Sheet { Blue, Green };

struct ParameterButton
{
    QPushButton *Self::*button;
    const char *name;
    const char *text;
    const char *toolTip; // nullptr: none
    Sheet sheet;
    int maximumWidth;    // 0: not limited
    bool fixedPolicy;
};

// The six set buttons, each beside its input, and the group's read-all / write-all pair.
const ParameterButton ParameterButtons[] = {
    {MEMBER(P6ButtonSetPowerOnLevel), TEXT("Power on level"), TEXT("Set power on level"), Sheet::Blue, 147, false},
    {MEMBER(P6ButtonSetSysFailLevel), TEXT("System failure level"), TEXT("Set system failure level"), Sheet::Blue,
     0, false},
    {MEMBER(P6ButtonSetDimCurve), TEXT("Dimming curve"), TEXT("Set dimming curve"), Sheet::Blue, 0, false},
    {MEMBER(P6ButtonSetFadeTime), TEXT("Fade time"), TEXT("Set fade time"), Sheet::Blue, 200, true},
    {MEMBER(P6ButtonSetExFadeTime), TEXT("Ex fade time"), TEXT("Set extended fade time"), Sheet::Blue, 147, true},
    {MEMBER(P6ButtonSetFadeRate), TEXT("Fade rate"), TEXT("Set fade rate"), Sheet::Blue, 0, false},
    {MEMBER(P6ButtonReadAllDimPara), TEXT("Read all"), TEXT("Read all dimming parameters"), Sheet::Green, 88, false},
    {MEMBER(P6ButtonWriteAllDimPara), TEXT("Write all"), TEXT("Write all dimming parameters"), Sheet::Blue, 88,
     false},
};

// Combo boxes of the group; the item index is the DALI code (fade rate: code - 1).
struct ParameterCombo
{
    QComboBox *Self::*combo;
    const char *name;
    const char *toolTip;
    const char *const *items;
    int itemCount;
    int minimumWidth;
    int maximumWidth;
};

const char *const DimCurveItems[] = {TEXT("Log"), TEXT("Linear")};

const char *const FadeTimeItems[] = {
    TEXT("0 (0s)"),    TEXT("1 (0.7s)"),  TEXT("2 (1.0s)"),   TEXT("3 (1.4s)"),   TEXT("4 (2.0s)"),   TEXT("5 (2.8s)"),
    TEXT("6 (4.0s)"),  TEXT("7 (5.7s)"),  TEXT("8 (8.0s)"),   TEXT("9 (11.3s)"),  TEXT("10 (16.0s)"), TEXT("11 (22.6s)"),
    TEXT("12 (32.0s)"), TEXT("13 (45.3s)"), TEXT("14 (64.0s)"), TEXT("15 (90.5s)"),
};

const char *const ExFadeBaseItems[] = {
    TEXT("1"),  TEXT("2"),  TEXT("3"),  TEXT("4"),  TEXT("5"),  TEXT("6"),  TEXT("7"),  TEXT("8"),
    TEXT("9"),  TEXT("10"), TEXT("11"), TEXT("12"), TEXT("13"), TEXT("14"), TEXT("15"), TEXT("16"),
};

// Multiplier codes 0 to 4 of the extended fade time.
const char *const ExFadeMultiplierItems[] = {
    TEXT("0 (0ms)"), TEXT("1 (100ms)"), TEXT("2 (1s)"), TEXT("3 (10s)"), TEXT("4 (1min)"),
};

const char *const FadeRateItems[] = {
    TEXT("1 (358steps/s)"),  TEXT("2 (253steps/s)"),  TEXT("3 (179steps/s)"),  TEXT("4 (127steps/s)"),
    TEXT("5 (89.4steps/s)"), TEXT("6 (63.3steps/s)"), TEXT("7 (44.7steps/s)"), TEXT("8 (31.6steps/s)"),
    TEXT("9 (22.4steps/s)"), TEXT("10 (15.8steps/s)"), TEXT("11 (11.2steps/s)"), TEXT("12 (7.9steps/s)"),
    TEXT("13 (5.6steps/s)"), TEXT("14 (4.0steps/s)"), TEXT("15 (2.8steps/s)"),
};

template <int N> constexpr int count(const char *const (&)[N]) { return N; }

const ParameterCombo ParameterCombos[] = {
    {MEMBER(P6ComboBoxDimCurve), TEXT("Dimming curve: Log or linear"), DimCurveItems, count(DimCurveItems), 100, 200},
    {MEMBER(P6ComboBoxFadeTime), TEXT("Fade time: 0-15"), FadeTimeItems, count(FadeTimeItems), 101, 500},
    {MEMBER(P6ComboBoxExFadeTimeBase), TEXT("Extended fase time- base value: 1-16"), ExFadeBaseItems,
     count(ExFadeBaseItems), 0, 101},
    {MEMBER(P6ComboBoxExFadeTimeMultiplier), TEXT("Extended fade time - multiplier: 0-4"), ExFadeMultiplierItems,
     count(ExFadeMultiplierItems), 0, 110},
    {MEMBER(P6ComboBoxFadeRateStep), TEXT("Fade rate steps:1-15"), FadeRateItems, count(FadeRateItems), 101, 300},
};

const char PowerOnToolTip[] = TEXT("Power on level:0-254,255(Mask)");
const char SysFailToolTip[] = TEXT("System failure level: 0-254, 255(Mask)");
const char DimLevelToolTip[] = TEXT("Dimming level: 0-254");

#undef MEMBER
#undef TEXT

} // namespace

void Ui_MainWindowPage6::setupPage6(QWidget *page)
{
    const QFont groupFont = arial(12, Weight::Bold);
    const QFont plainFont = arial(12, Weight::Normal);
    const QFont inputFont = arial(11, Weight::Bold);
    const QFont inheritFont = arial(12, Weight::Unset);
    const QString groupSheet = FormSheet::GroupBox;
    const QString spinSheet = FormSheet::SpinBox;

    auto *pageLayout = new QVBoxLayout(page);

    // Row 1: the dimming parameters.
    P6GroupBoxDimPara_2 = groupBox(page, "P6GroupBoxDimPara_2", groupFont, groupSheet);
    QWidget *box = P6GroupBoxDimPara_2;
    // The group's row is as wide as the page allows; keep spacing small so no button text is cut.
    auto *boxLayout = new QHBoxLayout(box);
    boxLayout->setContentsMargins(4, 9, 4, 6);
    boxLayout->setSpacing(4);

    auto *radioColumn = new QVBoxLayout();
    for (const RadioRow &r : ChannelRadios) {
        auto *radio = new QRadioButton(box);
        radio->setObjectName(QString::fromLatin1(r.name));
        setFont(radio, inheritFont);
        radio->setChecked(r.checked);
        radioColumn->addWidget(radio);
        this->*r.radio = radio;
    }
    boxLayout->addLayout(radioColumn);
    line_12 = line(box, "line_12");
    boxLayout->addWidget(line_12);

    for (const ParameterButton &b : ParameterButtons) {
        QPushButton *w = button(box, b.name, plainFont,
                                b.sheet == Sheet::Blue ? FormSheet::BlueButton : FormSheet::GreenButton);
        w->setMinimumWidth(88);
        if (b.maximumWidth)
            w->setMaximumWidth(b.maximumWidth);
        if (b.fixedPolicy)
            w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        this->*b.button = w;
    }
    for (const ParameterCombo &c : ParameterCombos) {
        QComboBox *w = comboBox(box, c.name, inputFont, FormSheet::Combo, c.itemCount);
        w->setMinimumSize(c.minimumWidth, 28);
        w->setMaximumWidth(c.maximumWidth);
        this->*c.combo = w;
    }
    P6SpinBoxPoweronLevel = spinBox(box, "P6SpinBoxPoweronLevel", 0, 255, 254, inputFont, spinSheet);
    setWidthRange(P6SpinBoxPoweronLevel, 150, 200);
    P6SpinBoxSysFailLevel = spinBox(box, "P6SpinBoxSysFailLevel", 0, 255, 254, inputFont, spinSheet);
    P6SpinBoxSysFailLevel->setMinimumWidth(100);
    label_109 = label(box, "label_109", plainFont);

    auto *levelGrid = new QGridLayout();
    levelGrid->setHorizontalSpacing(4);
    levelGrid->addWidget(P6ButtonSetPowerOnLevel, 0, 0);
    levelGrid->addWidget(P6SpinBoxPoweronLevel, 0, 1);
    levelGrid->addWidget(P6ButtonSetSysFailLevel, 1, 0);
    levelGrid->addWidget(P6SpinBoxSysFailLevel, 1, 1);
    levelGrid->addWidget(P6ButtonSetDimCurve, 2, 0);
    levelGrid->addWidget(P6ComboBoxDimCurve, 2, 1);
    boxLayout->addLayout(levelGrid);

    auto *fadeGrid = new QGridLayout();
    fadeGrid->setHorizontalSpacing(4);
    fadeGrid->addWidget(P6ButtonSetFadeTime, 0, 0);
    fadeGrid->addWidget(P6ComboBoxFadeTime, 0, 1);
    fadeGrid->addWidget(P6ButtonSetExFadeTime, 1, 0);
    auto *extendedRow = new QHBoxLayout();
    extendedRow->setSpacing(2);
    extendedRow->addWidget(P6ComboBoxExFadeTimeBase);
    extendedRow->addWidget(label_109);
    extendedRow->addWidget(P6ComboBoxExFadeTimeMultiplier);
    fadeGrid->addLayout(extendedRow, 1, 1);
    fadeGrid->addWidget(P6ButtonSetFadeRate, 2, 0);
    fadeGrid->addWidget(P6ComboBoxFadeRateStep, 2, 1);
    boxLayout->addLayout(fadeGrid);

    boxLayout->addWidget(line(box, "line_daliDimParaActions"));
    auto *allColumn = new QVBoxLayout();
    allColumn->addWidget(P6ButtonReadAllDimPara);
    allColumn->addWidget(P6ButtonWriteAllDimPara);
    boxLayout->addLayout(allColumn);
    pageLayout->addWidget(P6GroupBoxDimPara_2);

    // Row 2: live dimming level; slider and spin box start apart and are not coupled here.
    P6GroupBoxDimPara = groupBox(page, "P6GroupBoxDimPara", groupFont, groupSheet);
    {
        auto *row = new QHBoxLayout(P6GroupBoxDimPara);
        P6HSliderDimLevel = new QSlider(Qt::Horizontal, P6GroupBoxDimPara);
        P6HSliderDimLevel->setObjectName(QStringLiteral("P6HSliderDimLevel"));
        P6HSliderDimLevel->setRange(0, 255);
        P6HSliderDimLevel->setValue(255);
        P6HSliderDimLevel->setStyleSheet(QString::fromLatin1(DimmingSliderSheet));
        P6SpinBoxDimLevel = spinBox(P6GroupBoxDimPara, "P6SpinBoxDimLevel", 0, 255, 254, plainFont, spinSheet);
        row->addWidget(P6HSliderDimLevel);
        row->addWidget(P6SpinBoxDimLevel);
    }
    pageLayout->addWidget(P6GroupBoxDimPara);

    // Row 3: standby delay.
    P12GroupBoxDriverFeature_3 = groupBox(page, "P12GroupBoxDriverFeature_3", groupFont, groupSheet);
    P12GroupBoxDriverFeature_3->setMinimumSize(10, 0);
    P12GroupBoxDriverFeature_3->setMaximumSize(900, 500);
    {
        QWidget *g = P12GroupBoxDriverFeature_3;
        auto *row = new QHBoxLayout(g);
        const QFont buttonFont = arial(12, Weight::Bold);
        label_235 = label(g, "label_235", plainFont);
        P6SpinBoxStandbyTime = spinBox(g, "P6SpinBoxStandbyTime", 5, 60, 5, inheritFont, spinSheet);
        P6SpinBoxStandbyTime->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        label_236 = label(g, "label_236", plainFont);
        P6ButtonWriteStandby = button(g, "P6ButtonWriteStandby", buttonFont, FormSheet::BlueButton);
        P6ButtonWriteStandby->setMinimumWidth(88);
        P6ButtonWriteStandby->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        P6ButtonReadStandby = button(g, "P6ButtonReadStandby", buttonFont, FormSheet::GreenButton);
        P6ButtonReadStandby->setMinimumWidth(88);
        row->addWidget(label_235);
        row->addWidget(P6SpinBoxStandbyTime);
        row->addWidget(label_236);
        row->addItem(hStretch());
        row->addWidget(P6ButtonWriteStandby);
        row->addWidget(P6ButtonReadStandby);
    }
    pageLayout->addWidget(P12GroupBoxDriverFeature_3);

    // Row 4: the standby time line picture, centred.
    auto *pictureRow = new QHBoxLayout();
    label_31 = new QLabel(page);
    label_31->setObjectName(QStringLiteral("label_31"));
    label_31->setMinimumWidth(400);
    label_31->setStyleSheet(QString::fromLatin1(StandbyPictureSheet));
    pictureRow->addItem(hStretch());
    pictureRow->addWidget(label_31);
    pictureRow->addItem(hStretch());
    pageLayout->addLayout(pictureRow);

    clearGroupTitles(page);
}

void Ui_MainWindowPage6::retranslatePage6()
{
    P6GroupBoxDimPara_2->setTitle(tr("Dimming parameters"));
    for (const RadioRow &r : ChannelRadios)
        (this->*r.radio)->setText(tr(r.text));
    for (const ParameterButton &b : ParameterButtons) {
        (this->*b.button)->setText(tr(b.text));
        (this->*b.button)->setToolTip(b.toolTip ? richToolTip(b.toolTip) : QString());
    }
    for (const ParameterCombo &c : ParameterCombos) {
        QComboBox *w = this->*c.combo;
        for (int i = 0; i < c.itemCount; ++i)
            w->setItemText(i, tr(c.items[i]));
        w->setToolTip(richToolTip(c.toolTip));
    }
    P6SpinBoxPoweronLevel->setToolTip(richToolTip(PowerOnToolTip));
    P6SpinBoxSysFailLevel->setToolTip(richToolTip(SysFailToolTip));
    label_109->setText(tr("X"));

    P6GroupBoxDimPara->setTitle(tr("Dimming"));
    P6SpinBoxDimLevel->setToolTip(richToolTip(DimLevelToolTip));

    P12GroupBoxDriverFeature_3->setTitle(tr("Special setting for Strobe function"));
    label_235->setText(tr("Standby delay time"));
    label_236->setText(tr("s"));
    P6ButtonWriteStandby->setText(tr("Write"));
    P6ButtonReadStandby->setText(tr("Read"));

    label_31->setText(QString());
}
