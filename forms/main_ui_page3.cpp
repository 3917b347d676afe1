#include "main_ui_page3.h"

#include "main_ui_sheets.h"

#include "DRV_uistyle.h"

#include <QChartView>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

using FormBuild::make;
using FormBuild::tr;

namespace {
// One row of the current column: caption, slider, spin box, unit.
struct CurrentRow
{
    QLabel *Ui_MainWindowPage3::*caption;
    const char *captionName;
    const char *captionText;
    QSlider *Ui_MainWindowPage3::*slider;
    const char *sliderName;
    QSpinBox *Ui_MainWindowPage3::*spin;
    const char *spinName;
    QLabel *Ui_MainWindowPage3::*unit;
    const char *unitName;
};

using P = Ui_MainWindowPage3;
const CurrentRow currentRows[] = {
    {&P::label_239, "label_239", QT_TRANSLATE_NOOP("MainWindow", "All"), &P::P3HSliderProgramCurrentAll,
     "P3HSliderProgramCurrentAll", &P::P3SpinBoxProgramCurrentValueAll, "P3SpinBoxProgramCurrentValueAll",
     &P::label_240, "label_240"},
    {&P::label_249, "label_249", QT_TRANSLATE_NOOP("MainWindow", "CH01"), &P::P3HSliderProgramCurrentCH01,
     "P3HSliderProgramCurrentCH01", &P::P3SpinBoxProgramCurrentValueCH01, "P3SpinBoxProgramCurrentValueCH01",
     &P::label_263, "label_263"},
    {&P::label_264, "label_264", QT_TRANSLATE_NOOP("MainWindow", "CH02"), &P::P3HSliderProgramCurrentCH02,
     "P3HSliderProgramCurrentCH02", &P::P3SpinBoxProgramCurrentValueCH02, "P3SpinBoxProgramCurrentValueCH02",
     &P::label_265, "label_265"},
    {&P::label_266, "label_266", QT_TRANSLATE_NOOP("MainWindow", "CH03"), &P::P3HSliderProgramCurrentCH03,
     "P3HSliderProgramCurrentCH03", &P::P3SpinBoxProgramCurrentValueCH03, "P3SpinBoxProgramCurrentValueCH03",
     &P::label_268, "label_268"},
    {&P::label_269, "label_269", QT_TRANSLATE_NOOP("MainWindow", "CH04"), &P::P3HSliderProgramCurrentCH04,
     "P3HSliderProgramCurrentCH04", &P::P3SpinBoxProgramCurrentValueCH04, "P3SpinBoxProgramCurrentValueCH04",
     &P::label_270, "label_270"},
};

const int currentMin = 0;
const int currentMax = 4000;
const int currentStart = 1200;
}

void Ui_MainWindowPage3::setupPage3(QWidget *page)
{
    QVBoxLayout *pageLayout = new QVBoxLayout(page);

    P3GroupBoxCurrentProgramming =
        make<QGroupBox>(page, "P3GroupBoxCurrentProgramming", FormFont::bold11(), FormSheet::GroupBox);
    P3GroupBoxCurrentProgramming->setAlignment(Qt::AlignCenter);
    P3GroupBoxCurrentProgramming->setFlat(false);
    QWidget *g = P3GroupBoxCurrentProgramming;
    QHBoxLayout *groupLayout = new QHBoxLayout(g);
    FormBuild::clearGroupTitle(groupLayout);

    QGridLayout *rows = new QGridLayout();
    int gridRow = 0;
    for (const CurrentRow &r : currentRows) {
        QLabel *caption = this->*r.caption = make<QLabel>(g, r.captionName, FormFont::normal12());
        QSlider *slider = this->*r.slider = make<QSlider>(g, r.sliderName);
        slider->setOrientation(Qt::Horizontal);
        slider->setRange(currentMin, currentMax);
        slider->setValue(currentStart);
        slider->setSingleStep(1);
        slider->setPageStep(10);
        slider->setTickPosition(QSlider::NoTicks);
        slider->setStyleSheet(SliderEnable);
        QSpinBox *spin = this->*r.spin = make<QSpinBox>(g, r.spinName, FormFont::plain12(), FormSheet::SpinBox);
        spin->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        spin->setRange(currentMin, currentMax);
        spin->setSingleStep(1);
        spin->setValue(currentStart);
        QLabel *unit = this->*r.unit = make<QLabel>(g, r.unitName, FormFont::normal12());
        rows->addWidget(caption, gridRow, 0);
        rows->addWidget(slider, gridRow, 1);
        rows->addWidget(spin, gridRow, 2);
        rows->addWidget(unit, gridRow, 3);
        ++gridRow;
        if (gridRow == 1) {
            // A plain line parts the All row from the channel rows.
            line_15 = make<QFrame>(g, "line_15");
            line_15->setFrameShape(QFrame::HLine);
            line_15->setFrameShadow(QFrame::Plain);
            rows->addWidget(line_15, gridRow, 0, 1, 4);
            ++gridRow;
        }
    }
    groupLayout->addLayout(rows, 1);

    line_16 = make<QFrame>(g, "line_16");
    line_16->setFrameShape(QFrame::VLine);
    line_16->setFrameShadow(QFrame::Sunken);
    groupLayout->addWidget(line_16);

    QVBoxLayout *buttons = new QVBoxLayout();
    P3ButtonCurrentPrgrammingWrite =
        make<QPushButton>(g, "P3ButtonCurrentPrgrammingWrite", FormFont::bold12(), FormSheet::BlueButton);
    P3ButtonCurrentPrgrammingWrite->setMinimumWidth(88);
    P3ButtonCurrentPrgrammingRead =
        make<QPushButton>(g, "P3ButtonCurrentPrgrammingRead", FormFont::bold12(), FormSheet::GreenButton);
    P3ButtonCurrentPrgrammingRead->setMinimumWidth(88);
    buttons->addWidget(P3ButtonCurrentPrgrammingWrite);
    buttons->addWidget(P3ButtonCurrentPrgrammingRead);
    groupLayout->addLayout(buttons);
    pageLayout->addWidget(P3GroupBoxCurrentProgramming);

    P3GroupBoxCurrentCurve = make<QGroupBox>(page, "P3GroupBoxCurrentCurve", FormFont::bold12(), FormSheet::GroupBox);
    P3GroupBoxCurrentCurve->setMinimumSize(521, 111);
    P3GroupBoxCurrentCurve->setMaximumSize(900, 900);
    QVBoxLayout *curveLayout = new QVBoxLayout(P3GroupBoxCurrentCurve);
    FormBuild::clearGroupTitle(curveLayout);
    P3ChartViewOutputCurrent = make<QtCharts::QChartView>(P3GroupBoxCurrentCurve, "P3ChartViewOutputCurrent");
    curveLayout->addWidget(P3ChartViewOutputCurrent);
    pageLayout->addWidget(P3GroupBoxCurrentCurve, 1);
}

void Ui_MainWindowPage3::retranslatePage3()
{
    P3GroupBoxCurrentProgramming->setTitle(tr("Current programming"));
    for (const CurrentRow &r : currentRows) {
        (this->*r.caption)->setText(tr(r.captionText));
        (this->*r.unit)->setText(tr("mA"));
    }
    P3ButtonCurrentPrgrammingWrite->setText(tr("Write"));
    P3ButtonCurrentPrgrammingRead->setText(tr("Read"));
    P3GroupBoxCurrentCurve->setTitle(tr("Output current and voltage"));
}
