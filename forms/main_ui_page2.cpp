#include "main_ui_page2.h"

#include "main_ui_drawing.h"
#include "main_ui_sheets.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using FormBuild::make;
using FormBuild::tr;

void Ui_MainWindowPage2::setupPage2(QWidget *page)
{
    QVBoxLayout *pageLayout = new QVBoxLayout(page);

    P2GroupBoxChannelState = make<QGroupBox>(page, "P2GroupBoxChannelState", FormFont::bold12(), FormSheet::GroupBox);
    P2GroupBoxChannelState->setMaximumHeight(100);
    QHBoxLayout *maskRow = new QHBoxLayout(P2GroupBoxChannelState);
    FormBuild::clearGroupTitle(maskRow);
    QCheckBox **masks[] = {&P2CheckBoxChannel1Mask, &P2CheckBoxChannel2Mask, &P2CheckBoxChannel3Mask,
                           &P2CheckBoxChannel4Mask};
    const char *const maskNames[] = {"P2CheckBoxChannel1Mask", "P2CheckBoxChannel2Mask", "P2CheckBoxChannel3Mask",
                                     "P2CheckBoxChannel4Mask"};
    for (int i = 0; i < 4; ++i) {
        QCheckBox *box = *masks[i] = make<QCheckBox>(P2GroupBoxChannelState, maskNames[i], FormFont::plain12());
        box->setTristate(false);
        box->setChecked(true);
        maskRow->addWidget(box);
    }
    pageLayout->addWidget(P2GroupBoxChannelState);

    P2GroupBoxAddressMode = make<QGroupBox>(page, "P2GroupBoxAddressMode", FormFont::bold11(), FormSheet::GroupBox);
    P2GroupBoxAddressMode->setAlignment(Qt::AlignCenter);
    QHBoxLayout *modeRow = new QHBoxLayout(P2GroupBoxAddressMode);
    FormBuild::clearGroupTitle(modeRow);
    P2RadioBoxSingleAddrMode = make<QRadioButton>(P2GroupBoxAddressMode, "P2RadioBoxSingleAddrMode", FormFont::plain12());
    P2RadioBoxSingleAddrMode->setChecked(true);
    P2RadioBoxMutiAddrMode = make<QRadioButton>(P2GroupBoxAddressMode, "P2RadioBoxMutiAddrMode", FormFont::plain12());
    modeRow->addWidget(P2RadioBoxSingleAddrMode);
    modeRow->addWidget(P2RadioBoxMutiAddrMode);
    pageLayout->addWidget(P2GroupBoxAddressMode);

    QHBoxLayout *drawingRow = new QHBoxLayout();
    frame_1 = FormDrawing::build(page, drawingRow, "frame_1", {&label_28, "label_28", QRect(0, 0, 171, 231)},
                                 "3channel.PNG", false,
                                 {{&P2LabelLED1, "P2LabelLED1", QRect(150, 20, 171, 61)},
                                  {&P2LabelLED2, "P2LabelLED2", QRect(150, 80, 171, 61)},
                                  {&P2LabelLED3, "P2LabelLED3", QRect(150, 140, 171, 61)}},
                                 {{&P2ButtonConState1, "P2ButtonConState1", QRect(150, 30, 21, 51)},
                                  {&P2ButtonConState2, "P2ButtonConState2", QRect(150, 90, 21, 51)},
                                  {&P2ButtonConState3, "P2ButtonConState3", QRect(150, 150, 21, 51)}});
    pageLayout->addLayout(drawingRow);
    pageLayout->addStretch();
}

void Ui_MainWindowPage2::retranslatePage2()
{
    P2GroupBoxChannelState->setTitle(tr("Enable/Disable channels"));
    P2CheckBoxChannel1Mask->setText(tr("CH01"));
    P2CheckBoxChannel2Mask->setText(tr("CH02"));
    P2CheckBoxChannel3Mask->setText(tr("CH03"));
    P2CheckBoxChannel4Mask->setText(tr("CH04"));
    P2GroupBoxAddressMode->setTitle(tr("Address modes"));
    P2RadioBoxSingleAddrMode->setText(tr("Single address mode"));
    P2RadioBoxMutiAddrMode->setText(tr("Multiple addresses mode"));
}
