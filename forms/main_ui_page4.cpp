#include "main_ui_page4.h"

#include "main_ui_sheets.h"

#include "DRV_uistyle.h"

#include <QChartView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

using FormBuild::make;
using FormBuild::tr;

namespace {
QSlider *makeSlider(QWidget *parent, const char *name)
{
    // The form sets no value, so the slider stands at its minimum.
    QSlider *slider = make<QSlider>(parent, name);
    slider->setOrientation(Qt::Horizontal);
    slider->setRange(70, 130);
    slider->setSingleStep(1);
    slider->setPageStep(10);
    slider->setTickPosition(QSlider::NoTicks);
    slider->setStyleSheet(SliderEnable);
    return slider;
}

QSpinBox *makeSpin(QWidget *parent, const char *name, int max)
{
    QSpinBox *spin = make<QSpinBox>(parent, name, FormFont::plain12(), FormSheet::SpinBox);
    spin->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    spin->setRange(70, max);
    spin->setSingleStep(1);
    spin->setValue(max);
    return spin;
}
}

void Ui_MainWindowPage4::setupPage4(QWidget *page)
{
    QVBoxLayout *pageLayout = new QVBoxLayout(page);

    P4GroupBoxNTCType = make<QGroupBox>(page, "P4GroupBoxNTCType", FormFont::bold11(), FormSheet::GroupBox);
    P4GroupBoxNTCType->setAlignment(Qt::AlignCenter);
    QHBoxLayout *ntcRow = new QHBoxLayout(P4GroupBoxNTCType);
    FormBuild::clearGroupTitle(ntcRow);
    P4RButtonNTCType10K = make<QRadioButton>(P4GroupBoxNTCType, "P4RButtonNTCType10K", FormFont::plain12());
    P4RButtonNTCType10K->setChecked(true);
    P4RButtonNTCType33K = make<QRadioButton>(P4GroupBoxNTCType, "P4RButtonNTCType33K", FormFont::plain12());
    P4RButtonNTCType100K = make<QRadioButton>(P4GroupBoxNTCType, "P4RButtonNTCType100K", FormFont::plain12());
    ntcRow->addWidget(P4RButtonNTCType10K);
    ntcRow->addWidget(P4RButtonNTCType33K);
    ntcRow->addWidget(P4RButtonNTCType100K);
    pageLayout->addWidget(P4GroupBoxNTCType);

    QHBoxLayout *otpRow = new QHBoxLayout();
    P4GroupBoxLampOTP = make<QGroupBox>(page, "P4GroupBoxLampOTP", FormFont::bold11(), FormSheet::GroupBox);
    P4GroupBoxLampOTP->setAlignment(Qt::AlignCenter);
    QWidget *g = P4GroupBoxLampOTP;
    QGridLayout *grid = new QGridLayout(g);
    FormBuild::clearGroupTitle(grid);
    label_6 = make<QLabel>(g, "label_6", FormFont::normal12());
    P4HSliderOTPStartPoint = makeSlider(g, "P4HSliderOTPStartPoint");
    P4SpinBoxNTCStartValue = makeSpin(g, "P4SpinBoxNTCStartValue", 120);
    label_7 = make<QLabel>(g, "label_7", FormFont::normal12());
    label_16 = make<QLabel>(g, "label_16", FormFont::normal12());
    P4HSliderOTPEndValue = makeSlider(g, "P4HSliderOTPEndValue");
    P4SpinBoxNTCEndValue = makeSpin(g, "P4SpinBoxNTCEndValue", 130);
    label_17 = make<QLabel>(g, "label_17", FormFont::normal12());
    grid->addWidget(label_6, 0, 0);
    grid->addWidget(P4HSliderOTPStartPoint, 0, 1);
    grid->addWidget(P4SpinBoxNTCStartValue, 0, 2);
    grid->addWidget(label_7, 0, 3);
    grid->addWidget(label_16, 1, 0);
    grid->addWidget(P4HSliderOTPEndValue, 1, 1);
    grid->addWidget(P4SpinBoxNTCEndValue, 1, 2);
    grid->addWidget(label_17, 1, 3);
    otpRow->addWidget(P4GroupBoxLampOTP, 1);

    QVBoxLayout *buttons = new QVBoxLayout();
    P4ButtonOTPWrite = make<QPushButton>(page, "P4ButtonOTPWrite", FormFont::bold12(), FormSheet::BlueButton);
    P4ButtonOTPWrite->setMinimumWidth(88);
    P4ButtonOTPRead = make<QPushButton>(page, "P4ButtonOTPRead", FormFont::bold12(), FormSheet::GreenButton);
    buttons->addWidget(P4ButtonOTPWrite);
    buttons->addWidget(P4ButtonOTPRead);
    otpRow->addLayout(buttons);
    pageLayout->addLayout(otpRow);

    P4LuminaireOTPCurve = make<QGroupBox>(page, "P4LuminaireOTPCurve", FormFont::bold12(), FormSheet::GroupBox);
    P4LuminaireOTPCurve->setMinimumSize(521, 111);
    P4LuminaireOTPCurve->setMaximumSize(900, 900);
    QVBoxLayout *curveLayout = new QVBoxLayout(P4LuminaireOTPCurve);
    FormBuild::clearGroupTitle(curveLayout);
    P4ChartViewOTP = make<QtCharts::QChartView>(P4LuminaireOTPCurve, "P4ChartViewOTP");
    curveLayout->addWidget(P4ChartViewOTP);
    pageLayout->addWidget(P4LuminaireOTPCurve, 1);
}

void Ui_MainWindowPage4::retranslatePage4()
{
    P4GroupBoxNTCType->setTitle(tr("NTC type of LED fixture"));
    P4RButtonNTCType10K->setText(tr("10K"));
    P4RButtonNTCType33K->setText(tr("33K"));
    P4RButtonNTCType100K->setText(tr("100K"));
    P4GroupBoxLampOTP->setTitle(tr("OTP of LED fixture"));
    label_6->setText(tr("OTP start point"));
    label_7->setText(tr("℃"));
    label_16->setText(tr("OTP end point"));
    label_17->setText(tr("℃"));
    P4ButtonOTPWrite->setText(tr("Write"));
    P4ButtonOTPRead->setText(tr("Read"));
    P4LuminaireOTPCurve->setTitle(tr("LED fixture OTP curve "));
}
