#include "main_ui_page5.h"

#include "main_ui_sheets.h"
#include "main_ui_pagekit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace PageKit;
using FormBuild::tr;
using FormFont::arial;
using FormFont::Weight;

namespace {

using Self = Ui_MainWindowPage5;
#define MEMBER(m) &Self::m, #m

// One caption and one spin box per output channel.
struct ChannelRow
{
    QLabel *Self::*caption;
    const char *captionName;
    const char *captionText;
    QSpinBox *Self::*spin;
    const char *spinName;
};

const ChannelRow AddressRows[] = {
    {MEMBER(label_41), QT_TRANSLATE_NOOP("MainWindow", " CH01 Address"), MEMBER(P5SpinBoxAddressCH01)},
    {MEMBER(label_42), QT_TRANSLATE_NOOP("MainWindow", " CH02 Address"), MEMBER(P5SpinBoxAddressCH02)},
    {MEMBER(label_43), QT_TRANSLATE_NOOP("MainWindow", " CH03 Address"), MEMBER(P5SpinBoxAddressCH03)},
    {MEMBER(label_47), QT_TRANSLATE_NOOP("MainWindow", " CH04 Address"), MEMBER(P5SpinBoxAddressCH04)},
};

const ChannelRow StartupLevelRows[] = {
    {MEMBER(label_194), QT_TRANSLATE_NOOP("MainWindow", "CH01 startup level"), MEMBER(P5SpinBoxDefaultlevelCH01)},
    {MEMBER(label_211), QT_TRANSLATE_NOOP("MainWindow", "CH02 startup level"), MEMBER(P5SpinBoxDefaultlevelCH02)},
    {MEMBER(label_212), QT_TRANSLATE_NOOP("MainWindow", "CH03 startup level"), MEMBER(P5SpinBoxDefaultlevelCH03)},
    {MEMBER(label_216), QT_TRANSLATE_NOOP("MainWindow", "CH04 startup level"), MEMBER(P5SpinBoxDefaultlevelCH04)},
};

#undef MEMBER

// A column with "Write" over "Read", the actions of one group.
QVBoxLayout *writeReadColumn(QPushButton *write, QPushButton *read)
{
    auto *column = new QVBoxLayout();
    column->addWidget(write);
    column->addWidget(read);
    return column;
}

// The four channel rows of a group: with the captions' padding above and below and the spacing
// between the rows kept small, four rows fit the page's height in both languages.
QGridLayout *tightGrid()
{
    auto *grid = new QGridLayout();
    grid->setVerticalSpacing(2);
    return grid;
}

} // namespace

void Ui_MainWindowPage5::setupPage5(QWidget *page)
{
    const QFont groupFont = arial(12, Weight::Bold);
    const QFont buttonFont = arial(12, Weight::Bold);
    const QFont captionFont = arial(12, Weight::Normal);
    const QFont spinFont = arial(12, Weight::Unset);
    const QString groupSheet = FormSheet::GroupBox;
    const QString spinSheet = FormSheet::SpinBox;

    auto *pageLayout = new QVBoxLayout(page);

    // Row 1: driver address and DMX512 startup level side by side.
    auto *topRow = new QHBoxLayout();

    P5GroupBoxDriverAddress = groupBox(page, "P5GroupBoxDriverAddress", groupFont, groupSheet);
    {
        auto *box = new QHBoxLayout(P5GroupBoxDriverAddress);
        auto *grid = tightGrid();
        int row = 0;
        for (const ChannelRow &r : AddressRows) {
            this->*r.caption = label(P5GroupBoxDriverAddress, r.captionName, captionFont);
            (this->*r.caption)->setStyleSheet(FormSheet::SidePaddingOnly);
            QSpinBox *spin = spinBox(P5GroupBoxDriverAddress, r.spinName, 1, 512, 1, spinFont, spinSheet);
            spin->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            this->*r.spin = spin;
            grid->addWidget(this->*r.caption, row, 0);
            grid->addWidget(spin, row, 1, 1, 2);
            ++row;
        }
        box->addLayout(grid);
        box->addWidget(line(P5GroupBoxDriverAddress, "line_rdmAddress"));
        P5ButtonWriteRDMAddr = button(P5GroupBoxDriverAddress, "P5ButtonWriteRDMAddr", buttonFont,
                                      FormSheet::BlueButton);
        P5ButtonReadRDMAddr = button(P5GroupBoxDriverAddress, "P5ButtonReadRDMAddr", buttonFont,
                                     FormSheet::GreenButton);
        box->addLayout(writeReadColumn(P5ButtonWriteRDMAddr, P5ButtonReadRDMAddr));
    }
    topRow->addWidget(P5GroupBoxDriverAddress);

    P5GroupBoxDMXDLevel = groupBox(page, "P5GroupBoxDMXDLevel", groupFont, groupSheet);
    {
        auto *box = new QHBoxLayout(P5GroupBoxDMXDLevel);
        auto *grid = tightGrid();
        int row = 0;
        for (const ChannelRow &r : StartupLevelRows) {
            this->*r.caption = label(P5GroupBoxDMXDLevel, r.captionName, captionFont);
            (this->*r.caption)->setStyleSheet(FormSheet::SidePaddingOnly);
            QSpinBox *spin = spinBox(P5GroupBoxDMXDLevel, r.spinName, 0, 255, 255, spinFont, spinSheet);
            spin->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            this->*r.spin = spin;
            grid->addWidget(this->*r.caption, row, 0);
            grid->addWidget(spin, row, 1);
            ++row;
        }
        box->addLayout(grid);
        box->addWidget(line(P5GroupBoxDMXDLevel, "line_rdmStartupLevel"));
        P5ButtonWriteDMXDLevel = button(P5GroupBoxDMXDLevel, "P5ButtonWriteDMXDLevel", buttonFont,
                                        FormSheet::BlueButton);
        P5ButtonWriteDMXDLevel->setMinimumWidth(88);
        P5ButtonWriteDMXDLevel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        P5ButtonReadDMXDLevel = button(P5GroupBoxDMXDLevel, "P5ButtonReadDMXDLevel", buttonFont,
                                       FormSheet::GreenButton);
        P5ButtonReadDMXDLevel->setMinimumWidth(88);
        box->addLayout(writeReadColumn(P5ButtonWriteDMXDLevel, P5ButtonReadDMXDLevel));
    }
    topRow->addWidget(P5GroupBoxDMXDLevel);
    pageLayout->addLayout(topRow);

    // Row 2: live dimming level.
    P5GroupBoxDim = groupBox(page, "P5GroupBoxDim", arial(11, Weight::Bold), groupSheet);
    P5GroupBoxDim->setMinimumWidth(263);
    P5GroupBoxDim->setMaximumSize(900, 111);
    P5GroupBoxDim->setAlignment(Qt::AlignCenter);
    {
        auto *box = new QHBoxLayout(P5GroupBoxDim);
        label_196 = label(P5GroupBoxDim, "label_196", captionFont);
        P5HSliderLevel = new QSlider(Qt::Horizontal, P5GroupBoxDim);
        P5HSliderLevel->setObjectName(QStringLiteral("P5HSliderLevel"));
        P5HSliderLevel->setRange(0, 255);
        P5HSliderLevel->setValue(0);
        P5HSliderLevel->setStyleSheet(QString::fromLatin1(DimmingSliderSheet));
        P5SpinBoxDimminglevel = spinBox(P5GroupBoxDim, "P5SpinBoxDimminglevel", 0, 255, 0, spinFont, spinSheet);
        P5SpinBoxDimminglevel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        box->addWidget(label_196);
        box->addWidget(P5HSliderLevel);
        box->addWidget(P5SpinBoxDimminglevel);
    }
    pageLayout->addWidget(P5GroupBoxDim);

    // Row 3: standby delay.
    P12GroupBoxDriverFeature_2 = groupBox(page, "P12GroupBoxDriverFeature_2", groupFont, groupSheet);
    P12GroupBoxDriverFeature_2->setMinimumWidth(10);
    P12GroupBoxDriverFeature_2->setMaximumSize(900, 500);
    {
        auto *box = new QHBoxLayout(P12GroupBoxDriverFeature_2);
        label_233 = label(P12GroupBoxDriverFeature_2, "label_233", captionFont);
        P12SpinBoxStandbyTime =
            spinBox(P12GroupBoxDriverFeature_2, "P12SpinBoxStandbyTime", 5, 60, 5, spinFont, spinSheet);
        P12SpinBoxStandbyTime->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        label_234 = label(P12GroupBoxDriverFeature_2, "label_234", captionFont);
        P5ButtonWriteStandby = button(P12GroupBoxDriverFeature_2, "P5ButtonWriteStandby", buttonFont,
                                      FormSheet::BlueButton);
        P5ButtonWriteStandby->setMinimumWidth(88);
        P5ButtonWriteStandby->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        P5ButtonReadStandby = button(P12GroupBoxDriverFeature_2, "P5ButtonReadStandby", buttonFont,
                                     FormSheet::GreenButton);
        P5ButtonReadStandby->setMinimumWidth(88);
        box->addWidget(label_233);
        box->addWidget(P12SpinBoxStandbyTime);
        box->addWidget(label_234);
        box->addItem(hStretch());
        box->addWidget(P5ButtonWriteStandby);
        box->addWidget(P5ButtonReadStandby);
    }
    pageLayout->addWidget(P12GroupBoxDriverFeature_2);

    // Row 4: the standby time line picture, centred.
    auto *pictureRow = new QHBoxLayout();
    label_30 = new QLabel(page);
    label_30->setObjectName(QStringLiteral("label_30"));
    label_30->setMinimumSize(400, 79);
    label_30->setStyleSheet(QString::fromLatin1(StandbyPictureSheet));
    pictureRow->addItem(hStretch());
    pictureRow->addWidget(label_30);
    pictureRow->addItem(hStretch());
    pageLayout->addLayout(pictureRow);

    pageLayout->addItem(vStretch(20, 40));

    clearGroupTitles(page);
}

void Ui_MainWindowPage5::retranslatePage5()
{
    P5GroupBoxDriverAddress->setTitle(tr("Driver address"));
    for (const ChannelRow &r : AddressRows)
        (this->*r.caption)->setText(tr(r.captionText));
    P5ButtonWriteRDMAddr->setText(tr("Write"));
    P5ButtonReadRDMAddr->setText(tr("Read"));

    P5GroupBoxDMXDLevel->setTitle(tr("DMX512 startup level"));
    for (const ChannelRow &r : StartupLevelRows)
        (this->*r.caption)->setText(tr(r.captionText));
    P5ButtonWriteDMXDLevel->setText(tr("Write"));
    P5ButtonReadDMXDLevel->setText(tr("Read"));

    P5GroupBoxDim->setTitle(tr("Dimming"));
    label_196->setText(tr("Level"));

    P12GroupBoxDriverFeature_2->setTitle(tr("Special setting for Strobe function"));
    label_233->setText(tr("Standby waiting time"));
    label_234->setText(tr("s"));
    P5ButtonWriteStandby->setText(tr("Write"));
    P5ButtonReadStandby->setText(tr("Read"));

    label_30->setText(QString());
}
