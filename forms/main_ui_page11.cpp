#include "main_ui_page11.h"

#include "main_ui_sheets.h"
#include "main_ui_pagekit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace PageKit;
using FormBuild::tr;
using FormFont::arial;
using FormFont::Weight;

namespace {

using Self = Ui_MainWindowPage11;
#define MEMBER(m) &Self::m, #m
#define TEXT(t) QT_TRANSLATE_NOOP("MainWindow", t)

// A reading: caption, value label and unit label.
struct Reading
{
    QLabel *Self::*caption;
    const char *captionName;
    const char *captionText;
    QLabel *Self::*value;
    const char *valueName;
    const char *valueText;
    QLabel *Self::*unit;
    const char *unitName;
    const char *unitText;
};

// Rows 1 and 2 of the power meter, two readings each.
const Reading MainsReadings[2][2] = {
    {{MEMBER(label_248), TEXT("AC input voltage:"), MEMBER(P11LabelACVoltage), "220", MEMBER(label_262), TEXT("V")},
     {MEMBER(label_250), TEXT("AC input Current:"), MEMBER(P11LabelACCurrent), "0", MEMBER(label_251), TEXT("A")}},
    {{MEMBER(label_254), TEXT("Apparent power:"), MEMBER(P11LabelApparentPower), "0", MEMBER(label_255), TEXT("W")},
     {MEMBER(label_252), TEXT("Active power:"), MEMBER(P11LabelActivePower), "0", MEMBER(label_253), TEXT("W")}},
};

// Rows 3 and 4: a row caption, then one channel reading per output channel.
struct ChannelReadingRow
{
    QLabel *Self::*caption;
    const char *captionName;
    const char *captionText;
    Reading channels[4];
};

const ChannelReadingRow OutputReadings[] = {
    {MEMBER(label_256), TEXT("Output voltage:"),
     {{MEMBER(label_267), TEXT("CH1"), MEMBER(P11LabelOutputVoltage), "0", MEMBER(label_257), TEXT("V")},
      {MEMBER(label_271), TEXT("CH2"), MEMBER(P11LabelOutputVoltage_2), "0", MEMBER(label_272), TEXT("V")},
      {MEMBER(label_273), TEXT("CH3"), MEMBER(P11LabelOutputVoltage_3), "0", MEMBER(label_274), TEXT("V")},
      {MEMBER(label_275), TEXT("CH4"), MEMBER(P11LabelOutputVoltage_4), "0", MEMBER(label_276), TEXT("V")}}},
    {MEMBER(label_258), TEXT("Output current:"),
     {{MEMBER(label_277), TEXT("CH1"), MEMBER(P11LabelOutputCurrent), "0", MEMBER(label_278), TEXT("A")},
      {MEMBER(label_279), TEXT("CH2"), MEMBER(P11LabelOutputCurrent_2), "0", MEMBER(label_280), TEXT("A")},
      {MEMBER(label_281), TEXT("CH3"), MEMBER(P11LabelOutputCurrent_3), "0", MEMBER(label_282), TEXT("A")},
      {MEMBER(label_283), TEXT("CH4"), MEMBER(P11LabelOutputCurrent_4), "0", MEMBER(label_284), TEXT("A")}}},
};

struct RadioRow
{
    QRadioButton *Self::*radio;
    const char *name;
    const char *text;
    bool checked;
};

// Whose protection flags the lamps show; "All" carries the name P11RButtonCH01Pro_2.
const RadioRow ProtectionRadios[] = {
    {MEMBER(P11RButtonCH01Pro_2), TEXT("All"), true},
    {MEMBER(P11RButtonCH01Pro), TEXT("CH01"), false},
    {MEMBER(P11RButtonCH02Pro), TEXT("CH02"), false},
    {MEMBER(P11RButtonCH03Pro), TEXT("CH03"), false},
    {MEMBER(P11RButtonCH04Pro), TEXT("CH04"), false},
};

// A protection lamp and its caption, at a grid cell pair (lamp column, caption column + 1).
struct Lamp
{
    QPushButton *Self::*lamp;
    const char *lampName;
    QLabel *Self::*caption;
    const char *captionName;
    const char *captionText;
    int row;
    int column;
};

const Lamp ProtectionLamps[] = {
    {MEMBER(P11ButtonStatusOVP), MEMBER(label_241), TEXT("Over voltage protection"), 0, 0},
    {MEMBER(P11ButtonStatusSCP), MEMBER(label_242), TEXT("Short circuit protection"), 0, 2},
    {MEMBER(P11ButtonStatusACUVP), MEMBER(label_247), TEXT("AC under voltage protection"), 1, 0},
    {MEMBER(P11ButtonStatusACOVP), MEMBER(label_246), TEXT("AC over voltage protection"), 1, 2},
    {MEMBER(P11ButtonStatusDOTP), MEMBER(label_244), TEXT("Driver over temperature protection"), 2, 0},
    {MEMBER(P11ButtonStatusOPP), MEMBER(label_243), TEXT("Over power protection"), 2, 2},
    {MEMBER(P11ButtonStatusLOTP), MEMBER(label_245), TEXT("LED module over temperature protection"), 3, 0},
};

// Operating hours: caption, field, unit.
struct HoursField
{
    QLabel *Self::*caption;
    const char *captionName;
    const char *captionText;
    QLineEdit *Self::*field;
    const char *fieldName;
    QLabel *Self::*unit;
    const char *unitName;
};

const HoursField Hours[] = {
    {MEMBER(label_230), TEXT("Device hours"), MEMBER(P11LineEditRDMDeviceHours), MEMBER(label_219)},
    {MEMBER(label_231), TEXT("Lamp hours"), MEMBER(P11LineEditRDMLampHours), MEMBER(label_232)},
};

#undef MEMBER
#undef TEXT

void limitGroup(QGroupBox *g)
{
    g->setMinimumWidth(10);
    g->setMaximumSize(900, 500);
}

} // namespace

void Ui_MainWindowPage11::setupPage11(QWidget *page)
{
    const QFont groupFont = arial(12, Weight::Bold);
    const QFont plainFont = arial(12, Weight::Normal);
    const QFont boldFont = arial(12, Weight::Bold);
    const QFont inheritFont = arial(12, Weight::Unset);
    const QString groupSheet = FormSheet::GroupBox;

    auto *pageLayout = new QVBoxLayout(page);

    // The page holds eleven rows of text: its labels and radio buttons keep no padding above and
    // below their text, and the rows of a column stand close, so that every row has room for its
    // text in the page's height.
    const QString tight = FormSheet::SidePaddingOnly;
    const int rowSpacing = 2;
    auto tightLabel = [&](QWidget *parent, const char *name) {
        QLabel *l = label(parent, name, plainFont);
        l->setStyleSheet(tight);
        return l;
    };

    // Builds one reading into a row; channel readings are packed without spacing.
    auto addReading = [&](QWidget *parent, QHBoxLayout *row, const Reading &r, bool channel) {
        QLabel *caption = tightLabel(parent, r.captionName);
        QLabel *value = valueLabel(parent, r.valueName, plainFont);
        value->setStyleSheet(value->styleSheet() + QLatin1Char('\n') + tight);
        QLabel *unit = tightLabel(parent, r.unitName);
        unit->setMaximumWidth(35);
        if (channel) {
            caption->setMinimumWidth(45);
            caption->setMaximumWidth(35);
            setWidthRange(value, 50, 71);
        } else {
            setWidthRange(value, 71, 71);
        }
        this->*r.caption = caption;
        this->*r.value = value;
        this->*r.unit = unit;
        QHBoxLayout *target = row;
        if (channel) {
            target = new QHBoxLayout();
            target->setSpacing(0);
            row->addLayout(target);
        }
        target->addWidget(caption);
        target->addWidget(value);
        target->addWidget(unit);
    };

    // 1: power metering.
    P11GroupBoxDriverStatus = groupBox(page, "P11GroupBoxDriverStatus", groupFont, groupSheet);
    limitGroup(P11GroupBoxDriverStatus);
    {
        QWidget *g = P11GroupBoxDriverStatus;
        auto *box = new QHBoxLayout(g);
        auto *rows = new QVBoxLayout();
        rows->setSpacing(rowSpacing);
        for (const auto &pair : MainsReadings) {
            auto *row = new QHBoxLayout();
            for (const Reading &r : pair)
                addReading(g, row, r, false);
            row->addItem(hStretch());
            rows->addLayout(row);
        }
        for (const ChannelReadingRow &c : OutputReadings) {
            auto *row = new QHBoxLayout();
            this->*c.caption = tightLabel(g, c.captionName);
            row->addWidget(this->*c.caption);
            for (const Reading &r : c.channels)
                addReading(g, row, r, true);
            row->addItem(hStretch());
            rows->addLayout(row);
        }
        box->addLayout(rows);
        box->addWidget(line(g, "line_powerMeterActions"));
        P11ButtonRDMFeatureRead = button(g, "P11ButtonRDMFeatureRead", plainFont, FormSheet::GreenButton);
        P11ButtonRDMFeatureRead->setMinimumWidth(88);
        box->addWidget(P11ButtonRDMFeatureRead);
    }
    pageLayout->addWidget(P11GroupBoxDriverStatus);

    // 2: protection status.
    P11GroupBoxProrectionStatus = groupBox(page, "P11GroupBoxProrectionStatus", groupFont, groupSheet);
    limitGroup(P11GroupBoxProrectionStatus);
    {
        QWidget *g = P11GroupBoxProrectionStatus;
        auto *box = new QHBoxLayout(g);
        auto *radios = new QVBoxLayout();
        radios->setSpacing(rowSpacing);
        for (const RadioRow &r : ProtectionRadios) {
            auto *radio = new QRadioButton(g);
            radio->setObjectName(QString::fromLatin1(r.name));
            setFont(radio, inheritFont);
            radio->setStyleSheet(tight);
            radio->setChecked(r.checked);
            radios->addWidget(radio);
            this->*r.radio = radio;
        }
        box->addLayout(radios);
        auto *lamps = new QGridLayout();
        lamps->setVerticalSpacing(rowSpacing);
        for (const Lamp &l : ProtectionLamps) {
            QPushButton *lamp = button(g, l.lampName, boldFont, FormSheet::Lamp);
            lamp->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            lamp->setFixedSize(20, 20);
            this->*l.lamp = lamp;
            this->*l.caption = tightLabel(g, l.captionName);
            lamps->addWidget(lamp, l.row, l.column);
            lamps->addWidget(this->*l.caption, l.row, l.column + 1);
        }
        lamps->addItem(hStretch(), 3, 2, 1, 2);
        box->addLayout(lamps);
        box->addWidget(line(g, "line_protectionActions"));
        P11ButtonReadProtecionStatus =
            button(g, "P11ButtonReadProtecionStatus", plainFont, FormSheet::GreenButton);
        setWidthRange(P11ButtonReadProtecionStatus, 88, 88);
        box->addWidget(P11ButtonReadProtecionStatus);
    }
    pageLayout->addWidget(P11GroupBoxProrectionStatus);

    // 3: operation hours.
    P11GroupBoxDriverFeature = groupBox(page, "P11GroupBoxDriverFeature", groupFont, groupSheet);
    limitGroup(P11GroupBoxDriverFeature);
    {
        QWidget *g = P11GroupBoxDriverFeature;
        auto *box = new QHBoxLayout(g);
        for (const HoursField &h : Hours) {
            this->*h.caption = label(g, h.captionName, plainFont);
            auto *field = new QLineEdit(g);
            field->setObjectName(QString::fromLatin1(h.fieldName));
            setFont(field, boldFont);
            field->setStyleSheet(QString::fromLatin1(LineEditSheet));
            field->setMaxLength(599);
            field->setMaximumWidth(111);
            field->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
            this->*h.field = field;
            this->*h.unit = label(g, h.unitName, plainFont);
            box->addWidget(this->*h.caption);
            box->addWidget(field);
            box->addWidget(this->*h.unit);
        }
        box->addItem(hStretch());
        box->addWidget(line(g, "line_hoursActions"));
        P11ButtonReadOPHours = button(g, "P11ButtonReadOPHours", plainFont, FormSheet::GreenButton);
        setWidthRange(P11ButtonReadOPHours, 88, 88);
        box->addWidget(P11ButtonReadOPHours);
    }
    pageLayout->addWidget(P11GroupBoxDriverFeature);

    pageLayout->addItem(vStretch(20, 55));

    clearGroupTitles(page);
}

void Ui_MainWindowPage11::retranslatePage11()
{
    auto setReading = [this](const Reading &r) {
        (this->*r.caption)->setText(tr(r.captionText));
        (this->*r.value)->setText(tr(r.valueText));
        (this->*r.unit)->setText(tr(r.unitText));
    };

    P11GroupBoxDriverStatus->setTitle(tr("Power metering"));
    for (const auto &pair : MainsReadings)
        for (const Reading &r : pair)
            setReading(r);
    for (const ChannelReadingRow &c : OutputReadings) {
        (this->*c.caption)->setText(tr(c.captionText));
        for (const Reading &r : c.channels)
            setReading(r);
    }
    P11ButtonRDMFeatureRead->setText(tr("Read"));

    P11GroupBoxProrectionStatus->setTitle(tr("Protection status"));
    for (const RadioRow &r : ProtectionRadios)
        (this->*r.radio)->setText(tr(r.text));
    for (const Lamp &l : ProtectionLamps) {
        (this->*l.lamp)->setText(QString());
        (this->*l.caption)->setText(tr(l.captionText));
    }
    P11ButtonReadProtecionStatus->setText(tr("Read"));

    P11GroupBoxDriverFeature->setTitle(tr("Operation hours"));
    for (const HoursField &h : Hours) {
        (this->*h.caption)->setText(tr(h.captionText));
        (this->*h.field)->setText(tr("0"));
        (this->*h.unit)->setText(tr("h"));
    }
    P11ButtonReadOPHours->setText(tr("Read"));
}
