#include "main_ui_page10.h"

#include "main_ui_drawing.h"
#include "main_ui_sheets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using FormBuild::make;
using FormBuild::tr;

namespace {
// The form's address-mode items; the main window and the page controllers replace them.
const char *const addrModeItems[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Mode 1: Single RDM driver, One DMX512 address(8bits)"),
    QT_TRANSLATE_NOOP("MainWindow", "Mode 2: Single  RDM drvier, Two DMX512 addresses(10bits)"),
    QT_TRANSLATE_NOOP("MainWindow", "Mode 3: Single  RDM driver, Four consecutive DMX512 addresses (8bits)"),
    QT_TRANSLATE_NOOP("MainWindow", "Mode 4: Single  RDM driver, Eight consecutive DMX512 addresses(10bits)"),
    QT_TRANSLATE_NOOP("MainWindow", "Mode 5: Multiple RDM drivers, Four independent DMX512 addresses(8bits)"),
    QT_TRANSLATE_NOOP("MainWindow", "Mode 6: Multiple RDM drivers, Eight independent DMX512 addresses(10bits)"),
};

// A page of stackedWidgetChannel with the row that centres its drawing.
QWidget *addDrawingPage(QStackedWidget *stack, const char *name, QHBoxLayout **row)
{
    QWidget *drawingPage = make<QWidget>(nullptr, name);
    *row = new QHBoxLayout(drawingPage);
    stack->addWidget(drawingPage);
    return drawingPage;
}
}

void Ui_MainWindowPage10::setupPage10(QWidget *page)
{
    QVBoxLayout *pageLayout = new QVBoxLayout(page);

    P10GroupBoxChannelState =
        make<QGroupBox>(page, "P10GroupBoxChannelState", FormFont::bold12(), FormSheet::GroupBox);
    P10GroupBoxChannelState->setMaximumHeight(100);
    QVBoxLayout *maskColumn = new QVBoxLayout(P10GroupBoxChannelState);
    maskColumn->setContentsMargins(5, 5, 5, 5);
    // The margins are 5 on every side; the spacer keeps the row clear of the title.
    maskColumn->addSpacing(FormBuild::GroupTitleMargin - 5);
    QHBoxLayout *maskRow = new QHBoxLayout();
    maskColumn->addLayout(maskRow);
    QCheckBox **masks[] = {&P10CheckBoxChannel1Mask, &P10CheckBoxChannel2Mask, &P10CheckBoxChannel3Mask,
                           &P10CheckBoxChannel4Mask};
    const char *const maskNames[] = {"P10CheckBoxChannel1Mask", "P10CheckBoxChannel2Mask", "P10CheckBoxChannel3Mask",
                                     "P10CheckBoxChannel4Mask"};
    for (int i = 0; i < 4; ++i) {
        QCheckBox *box = *masks[i] = make<QCheckBox>(P10GroupBoxChannelState, maskNames[i], FormFont::plain12());
        box->setTristate(false);
        box->setChecked(true);
        maskRow->addWidget(box);
    }
    pageLayout->addWidget(P10GroupBoxChannelState);

    P10GroupBoxAddrMode = make<QGroupBox>(page, "P10GroupBoxAddrMode", FormFont::bold11(), FormSheet::GroupBox);
    P10GroupBoxAddrMode->setAlignment(Qt::AlignCenter);
    P10GroupBoxAddrMode->setFlat(false);
    QHBoxLayout *modeRow = new QHBoxLayout(P10GroupBoxAddrMode);
    FormBuild::clearGroupTitle(modeRow);
    P10ComBoxAddrMode = make<QComboBox>(P10GroupBoxAddrMode, "P10ComBoxAddrMode", FormFont::plain12(), FormSheet::Combo);
    P10ComBoxAddrMode->setEditable(false);
    P10ComBoxAddrMode->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    P10ComBoxAddrMode->setMinimumSize(61, 28);
    P10ComBoxAddrMode->setMaximumSize(700, 31);
    for (int i = 0; i < int(sizeof addrModeItems / sizeof *addrModeItems); ++i)
        P10ComBoxAddrMode->addItem(QString());
    P10ButtonRDMModeWrite =
        make<QPushButton>(P10GroupBoxAddrMode, "P10ButtonRDMModeWrite", FormFont::bold12(), FormSheet::BlueButton);
    P10ButtonRDMModeRead =
        make<QPushButton>(P10GroupBoxAddrMode, "P10ButtonRDMModeRead", FormFont::bold12(), FormSheet::GreenButton);
    modeRow->addWidget(P10ComBoxAddrMode);
    modeRow->addWidget(P10ButtonRDMModeWrite);
    modeRow->addWidget(P10ButtonRDMModeRead);
    modeRow->addStretch();
    pageLayout->addWidget(P10GroupBoxAddrMode);

    stackedWidgetChannel = make<QStackedWidget>(page, "stackedWidgetChannel");
    pageLayout->addWidget(stackedWidgetChannel, 1);

    using FormDrawing::build;
    QHBoxLayout *row = nullptr;

    // 0: four separate outputs, the terminal pairs down the right side of the drawing.
    page_2 = addDrawingPage(stackedWidgetChannel, "page_2", &row);
    frame_2 = build(page_2, row, "frame_2", {&label_37, "label_37", QRect(0, 0, 171, 231)}, "4channel.png", false,
                    {{&P10LabelLED1, "P10LabelLED1", QRect(150, 8, 171, 51)},
                     {&P10LabelLED2, "P10LabelLED2", QRect(150, 62, 171, 51)},
                     {&P10LabelLED3, "P10LabelLED3", QRect(150, 116, 171, 51)},
                     {&P10LabelLED4, "P10LabelLED4", QRect(150, 170, 171, 51)}},
                    {{&P10ButtonConState1, "P10ButtonConState1", QRect(150, 15, 21, 41)},
                     {&P10ButtonConState2, "P10ButtonConState2", QRect(150, 69, 21, 41)},
                     {&P10ButtonConState3, "P10ButtonConState3", QRect(150, 123, 21, 41)},
                     {&P10ButtonConState4, "P10ButtonConState4", QRect(150, 177, 21, 41)}});

    // 1: four channels on a common V+, single address mode.
    page_4 = addDrawingPage(stackedWidgetChannel, "page_4", &row);
    frame_3 = build(page_4, row, "frame_3", {&label_32, "label_32", QRect(0, 0, 321, 231)}, "4channel2_1.PNG", true,
                    {},
                    {{&P2Button4CHConState1, "P2Button4CHConState1", QRect(140, 70, 21, 31)},
                     {&P2Button4CHConState2, "P2Button4CHConState2", QRect(140, 100, 21, 31)},
                     {&P2Button4CHConState3, "P2Button4CHConState3", QRect(140, 130, 21, 31)},
                     {&P2Button4CHConState4, "P2Button4CHConState4", QRect(140, 160, 21, 31)}});

    // 2: four channels on a common V+, multiple addresses mode.
    page_5 = addDrawingPage(stackedWidgetChannel, "page_5", &row);
    frame_4 = build(page_5, row, "frame_4", {&label_33, "label_33", QRect(0, 0, 321, 231)}, "4channel2_2.PNG", true,
                    {},
                    {{&P2Button4CHConState1_2, "P2Button4CHConState1_2", QRect(140, 70, 21, 31)},
                     {&P2Button4CHConState2_2, "P2Button4CHConState2_2", QRect(140, 100, 21, 31)},
                     {&P2Button4CHConState3_2, "P2Button4CHConState3_2", QRect(140, 130, 21, 31)},
                     {&P2Button4CHConState4_2, "P2Button4CHConState4_2", QRect(140, 160, 21, 31)}});

    // 3: three channels.
    page_3 = addDrawingPage(stackedWidgetChannel, "page_3", &row);
    frame_5 = build(page_3, row, "frame_5", {&label_29, "label_29", QRect(0, 0, 171, 231)}, "3channel.PNG", false,
                    {{&P2LabelLED1_2, "P2LabelLED1_2", QRect(150, 20, 171, 61)},
                     {&P2LabelLED2_2, "P2LabelLED2_2", QRect(150, 80, 171, 61)},
                     {&P2LabelLED3_2, "P2LabelLED3_2", QRect(150, 140, 171, 61)}},
                    {{&P2ButtonConState1_2, "P2ButtonConState1_2", QRect(150, 30, 21, 51)},
                     {&P2ButtonConState2_2, "P2ButtonConState2_2", QRect(150, 90, 21, 51)},
                     {&P2ButtonConState3_2, "P2ButtonConState3_2", QRect(150, 150, 21, 51)}});

    // 4: two channels.
    page_6 = addDrawingPage(stackedWidgetChannel, "page_6", &row);
    frame_6 = build(page_6, row, "frame_6", {&label_40, "label_40", QRect(0, 0, 171, 231)}, "2channel.png", false,
                    {{&P2LabelLED2CH1, "P2LabelLED2CH1", QRect(160, 10, 171, 61)},
                     {&P2LabelLED2CH2, "P2LabelLED2CH2", QRect(160, 140, 171, 61)}},
                    {{&P2ButtonConState2CH1, "P2ButtonConState2CH1", QRect(160, 20, 21, 51)},
                     {&P2ButtonConState2CH2, "P2ButtonConState2CH2", QRect(160, 150, 21, 51)}});
}

void Ui_MainWindowPage10::retranslatePage10()
{
    P10GroupBoxChannelState->setTitle(tr("Enable/Disable channels"));
    P10CheckBoxChannel1Mask->setText(tr("CH01"));
    P10CheckBoxChannel2Mask->setText(tr("CH02"));
    P10CheckBoxChannel3Mask->setText(tr("CH03"));
    P10CheckBoxChannel4Mask->setText(tr("CH04"));
    P10GroupBoxAddrMode->setTitle(tr("Address modes"));
    for (int i = 0; i < int(sizeof addrModeItems / sizeof *addrModeItems); ++i)
        P10ComBoxAddrMode->setItemText(i, tr(addrModeItems[i]));
    P10ButtonRDMModeWrite->setText(tr("Write"));
    P10ButtonRDMModeRead->setText(tr("Read"));
}
