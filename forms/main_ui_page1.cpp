#include "main_ui_page1.h"

#include "main_ui_sheets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using FormBuild::make;
using FormBuild::tr;

namespace {
// The address-mode items of the form; the page controllers replace them.
const char *const addrModeItems[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Mode 1: Single RDM driver, One DMX512 address(8bits)"),
    QT_TRANSLATE_NOOP("MainWindow", "Mode 2: Single  RDM drvier, Two DMX512 addresses(10bits)"),
    QT_TRANSLATE_NOOP("MainWindow", "Mode 3: Single  RDM driver, Four consecutive DMX512 addresses (8bits)"),
    QT_TRANSLATE_NOOP("MainWindow", "Mode 4: Single  RDM driver, Eight consecutive DMX512 addresses(10bits)"),
    QT_TRANSLATE_NOOP("MainWindow", "Mode 5: Multiple RDM drivers, Four independent DMX512 addresses(8bits)"),
    QT_TRANSLATE_NOOP("MainWindow", "Mode 6: Multiple RDM drivers, Eight independent DMX512 addresses(10bits)"),
};

QSpinBox *makeSpin(QWidget *parent, const char *name, int min, int max, int value)
{
    QSpinBox *box = make<QSpinBox>(parent, name, FormFont::plain12(), FormSheet::SpinBox);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    box->setRange(min, max);
    box->setSingleStep(1);
    box->setValue(value);
    return box;
}

QCheckBox *makeCheck(QWidget *parent, const char *name, bool checked)
{
    QCheckBox *box = make<QCheckBox>(parent, name, FormFont::plain12());
    box->setTristate(false);
    box->setChecked(checked);
    return box;
}

// Caption in the nameplate grid. The grid's rows are as tall as the values.
QLabel *makeCaption(QWidget *parent, const char *name)
{
    return make<QLabel>(parent, name, FormFont::normal11(), FormSheet::SidePaddingOnly);
}

// Value in the nameplate grid, 21 pixels high.
QLabel *makeValue(QWidget *parent, const char *name)
{
    QLabel *value = make<QLabel>(parent, name, FormFont::bold11(), FormSheet::SidePaddingOnly);
    value->setMinimumHeight(21);
    value->setMaximumHeight(21);
    return value;
}

// Caption in the quick-configuration group, 21 pixels high.
QLabel *makeQuickCaption(QWidget *parent, const char *name)
{
    QLabel *caption = make<QLabel>(parent, name, FormFont::bold12(), FormSheet::SidePaddingOnly);
    caption->setMinimumHeight(21);
    caption->setMaximumHeight(21);
    return caption;
}
}

void Ui_MainWindowPage1::setupPage1(QWidget *page)
{
    QVBoxLayout *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(4, 4, 4, 4);

    // Top row: model picture and nameplate.
    QHBoxLayout *topRow = new QHBoxLayout();
    frame_7 = make<QFrame>(page, "frame_7");
    frame_7->setFrameShape(QFrame::StyledPanel);
    frame_7->setFrameShadow(QFrame::Sunken);
    frame_7->setLineWidth(7);
    frame_7->setMaximumHeight(179);
    QVBoxLayout *pictureLayout = new QVBoxLayout(frame_7);
    P1LabelDriverFig = make<QLabel>(frame_7, "P1LabelDriverFig");
    P1LabelDriverFig->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    P1LabelDriverFig->setFixedSize(171, 111);
    P1LabelDriverFig->setStyleSheet(FormSheet::modelPicture(QStringLiteral("KAMRO-A40LDA.png")));
    pictureLayout->addWidget(P1LabelDriverFig, 0, Qt::AlignCenter);
    topRow->addWidget(frame_7);

    P1GroupBoxBasicInfo_2 = make<QGroupBox>(page, "P1GroupBoxBasicInfo_2", FormFont::bold12(), FormSheet::GroupBox);
    P1GroupBoxBasicInfo_2->setMaximumHeight(179);
    QVBoxLayout *basicLayout = new QVBoxLayout(P1GroupBoxBasicInfo_2);
    FormBuild::clearGroupTitle(basicLayout);
    QGridLayout *grid = new QGridLayout();
    QWidget *g = P1GroupBoxBasicInfo_2;
    label_21 = makeCaption(g, "label_21");
    P1LabelACInput = makeValue(g, "P1LabelACInput");
    P1LabelACInput->setMinimumWidth(111);
    P1LabelACInput->setMaximumWidth(111);
    label_34 = makeCaption(g, "label_34");
    P1LabelEffciency = makeValue(g, "P1LabelEffciency");
    P1LabelEffciency->setMinimumWidth(111);
    P1LabelEffciency->setMaximumWidth(111);
    label_35 = makeCaption(g, "label_35");
    P1LabelOutputVoltage = makeValue(g, "P1LabelOutputVoltage");
    label_36 = makeCaption(g, "label_36");
    P1LabelOutputCurrent = makeValue(g, "P1LabelOutputCurrent");
    P1LabelOutputCurrent->setMinimumWidth(120);
    P1LabelOutputCurrent->setMaximumWidth(150);
    label_39 = makeCaption(g, "label_39");
    P1LabelPower = makeValue(g, "P1LabelPower");
    grid->addWidget(label_21, 0, 0);
    grid->addWidget(P1LabelACInput, 0, 1);
    grid->addWidget(label_34, 0, 2);
    grid->addWidget(P1LabelEffciency, 0, 3);
    grid->addWidget(label_35, 1, 0);
    grid->addWidget(P1LabelOutputVoltage, 1, 1);
    grid->addWidget(label_36, 1, 2);
    grid->addWidget(P1LabelOutputCurrent, 1, 3);
    QHBoxLayout *powerRow = new QHBoxLayout();
    powerRow->addWidget(label_39);
    powerRow->addWidget(P1LabelPower);
    powerRow->addStretch();
    grid->addLayout(powerRow, 2, 0, 1, 4);
    basicLayout->addLayout(grid);
    P1ButtonReadAllData = make<QPushButton>(g, "P1ButtonReadAllData", FormFont::bold12(), FormSheet::GreenButton);
    basicLayout->addWidget(P1ButtonReadAllData);
    topRow->addWidget(P1GroupBoxBasicInfo_2, 1);
    pageLayout->addLayout(topRow);

    // Quick configuration.
    P1GroupBoxQuickConfig = make<QGroupBox>(page, "P1GroupBoxQuickConfig", FormFont::bold12(), FormSheet::GroupBox);
    QWidget *q = P1GroupBoxQuickConfig;
    QVBoxLayout *quick = new QVBoxLayout(q);
    quick->setContentsMargins(4, 9, 4, 1);

    QHBoxLayout *addrRow = new QHBoxLayout();
    P1CheckBoxAddrMode = makeCheck(q, "P1CheckBoxAddrMode", false);
    // Not bold like the rest of the group: the longest mode text fits the box's 500 px only in the
    // regular weight.
    P1ComBoxAddrMode =
        make<QComboBox>(q, "P1ComBoxAddrMode", FormFont::arial(10, FormFont::Weight::Normal), FormSheet::Combo);
    P1ComBoxAddrMode->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    P1ComBoxAddrMode->setMinimumSize(61, 28);
    P1ComBoxAddrMode->setMaximumSize(500, 31);
    for (int i = 0; i < int(sizeof addrModeItems / sizeof *addrModeItems); ++i)
        P1ComBoxAddrMode->addItem(QString());
    addrRow->addWidget(P1CheckBoxAddrMode);
    addrRow->addWidget(P1ComBoxAddrMode);
    addrRow->addStretch();
    quick->addLayout(addrRow);

    QHBoxLayout *currentRow = new QHBoxLayout();
    currentRow->setSpacing(2);
    P1CheckBoxOutputCurrent = makeCheck(q, "P1CheckBoxOutputCurrent", true);
    checkBoxCurrentAll = make<QCheckBox>(q, "checkBoxCurrentAll", FormFont::bold12());
    P1SpinBoxAllCurrent = makeSpin(q, "P1SpinBoxAllCurrent", 0, 4000, 1200);
    line_11 = make<QFrame>(q, "line_11");
    line_11->setFrameShape(QFrame::VLine);
    line_11->setFrameShadow(QFrame::Sunken);
    currentRow->addWidget(P1CheckBoxOutputCurrent);
    currentRow->addWidget(checkBoxCurrentAll);
    currentRow->addWidget(P1SpinBoxAllCurrent);
    currentRow->addWidget(line_11);
    struct ChannelBox
    {
        QLabel **caption;
        const char *captionName;
        QSpinBox **box;
        const char *boxName;
    };
    const ChannelBox channels[] = {
        {&label_Outputcurrent4Channel_7, "label_Outputcurrent4Channel_7", &P1SpinBoxCH1Current, "P1SpinBoxCH1Current"},
        {&label_Outputcurrent4Channel_8, "label_Outputcurrent4Channel_8", &P1SpinBoxCH2Current, "P1SpinBoxCH2Current"},
        {&label_Outputcurrent4Channel_9, "label_Outputcurrent4Channel_9", &P1SpinBoxCH3Current, "P1SpinBoxCH3Current"},
        {&label_Outputcurrent4Channel_10, "label_Outputcurrent4Channel_10", &P1SpinBoxCH4Current, "P1SpinBoxCH4Current"},
    };
    for (const ChannelBox &c : channels) {
        *c.caption = makeQuickCaption(q, c.captionName);
        *c.box = makeSpin(q, c.boxName, 0, 4000, 1200);
        currentRow->addWidget(*c.caption);
        currentRow->addWidget(*c.box);
    }
    currentRow->addStretch();
    quick->addLayout(currentRow);

    QHBoxLayout *ntcRow = new QHBoxLayout();
    P1CheckBoxNTCType = makeCheck(q, "P1CheckBoxNTCType", true);
    P1RButtonNTCType10K = make<QRadioButton>(q, "P1RButtonNTCType10K", FormFont::plain12());
    P1RButtonNTCType10K->setChecked(true);
    P1RButtonNTCType33K = make<QRadioButton>(q, "P1RButtonNTCType33K", FormFont::plain12());
    ntcRow->addWidget(P1CheckBoxNTCType);
    ntcRow->addWidget(P1RButtonNTCType10K);
    ntcRow->addSpacerItem(new QSpacerItem(150, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    ntcRow->addWidget(P1RButtonNTCType33K);
    ntcRow->addStretch();
    quick->addLayout(ntcRow);

    QHBoxLayout *otpRow = new QHBoxLayout();
    P1CheckBoxLEDOTP = makeCheck(q, "P1CheckBoxLEDOTP", true);
    label_LEDTemp = makeQuickCaption(q, "label_LEDTemp");
    label_LEDTemp->setMinimumWidth(111);
    P1SpinBoxOTPStartPoint = makeSpin(q, "P1SpinBoxOTPStartPoint", 70, 120, 120);
    label_LEDTemp1 = makeQuickCaption(q, "label_LEDTemp1");
    label_LEDTemp1->setMinimumWidth(111);
    P1SpinBoxOTPEndPoint = makeSpin(q, "P1SpinBoxOTPEndPoint", 70, 130, 130);
    otpRow->addWidget(P1CheckBoxLEDOTP);
    otpRow->addWidget(label_LEDTemp);
    otpRow->addWidget(P1SpinBoxOTPStartPoint);
    otpRow->addWidget(label_LEDTemp1);
    otpRow->addWidget(P1SpinBoxOTPEndPoint);
    otpRow->addStretch();
    quick->addLayout(otpRow);

    QHBoxLayout *buttonRow = new QHBoxLayout();
    P1ButtonReadQuickConfig = make<QPushButton>(q, "P1ButtonReadQuickConfig", FormFont::bold12(), FormSheet::GreenButton);
    P1ButtonWriteQuickConfig = make<QPushButton>(q, "P1ButtonWriteQuickConfig", FormFont::bold12(), FormSheet::BlueButton);
    buttonRow->addWidget(P1ButtonReadQuickConfig);
    buttonRow->addWidget(P1ButtonWriteQuickConfig);
    quick->addLayout(buttonRow);

    pageLayout->addWidget(P1GroupBoxQuickConfig, 1);
}

void Ui_MainWindowPage1::retranslatePage1()
{
    P1LabelDriverFig->setText(QString());
    P1GroupBoxBasicInfo_2->setTitle(tr("Basic information(NA)"));
    label_21->setText(tr("AC input:"));
    P1LabelACInput->setText(tr("NA"));
    label_34->setText(tr("Max efficiency:"));
    P1LabelEffciency->setText(tr("NA"));
    label_35->setText(tr("Output voltage:"));
    P1LabelOutputVoltage->setText(tr("NA"));
    label_36->setText(tr("Programmable output current:"));
    P1LabelOutputCurrent->setText(tr("NA"));
    label_39->setText(tr("Output power:"));
    P1LabelPower->setText(tr("NA"));
    P1ButtonReadAllData->setText(tr("Read all data and status"));

    P1GroupBoxQuickConfig->setTitle(tr("Quick configuration"));
    P1CheckBoxAddrMode->setText(tr("Address modes:"));
    for (int i = 0; i < int(sizeof addrModeItems / sizeof *addrModeItems); ++i)
        P1ComBoxAddrMode->setItemText(i, tr(addrModeItems[i]));
    P1CheckBoxOutputCurrent->setText(tr("Output current(mA):"));
    checkBoxCurrentAll->setText(tr("All"));
    label_Outputcurrent4Channel_7->setText(tr("CH1"));
    label_Outputcurrent4Channel_8->setText(tr("CH2"));
    label_Outputcurrent4Channel_9->setText(tr("CH3"));
    label_Outputcurrent4Channel_10->setText(tr("CH4"));
    P1CheckBoxNTCType->setText(tr("NTC Type:"));
    P1RButtonNTCType10K->setText(tr("10K"));
    P1RButtonNTCType33K->setText(tr("33K"));
    P1CheckBoxLEDOTP->setText(tr("LED OTP point(℃):"));
    label_LEDTemp->setText(tr("Start point"));
    label_LEDTemp1->setText(tr("End point"));
    P1ButtonReadQuickConfig->setText(tr("Read"));
    P1ButtonWriteQuickConfig->setText(tr("Write"));
}
