// Current programming page (pageCurrent, stack index 2): a slider and a spin box per channel,
// one pair for all channels, Write and Read, and the current/voltage chart.
#pragma once

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QWidget;
namespace QtCharts {
class QChartView;
}

struct Ui_MainWindowPage3
{
    QGroupBox *P3GroupBoxCurrentProgramming;
    QLabel *label_239;
    QSlider *P3HSliderProgramCurrentAll;
    QSpinBox *P3SpinBoxProgramCurrentValueAll;
    QLabel *label_240;
    QFrame *line_15;
    QLabel *label_249;
    QSlider *P3HSliderProgramCurrentCH01;
    QSpinBox *P3SpinBoxProgramCurrentValueCH01;
    QLabel *label_263;
    QLabel *label_264;
    QSlider *P3HSliderProgramCurrentCH02;
    QSpinBox *P3SpinBoxProgramCurrentValueCH02;
    QLabel *label_265;
    QLabel *label_266;
    QSlider *P3HSliderProgramCurrentCH03;
    QSpinBox *P3SpinBoxProgramCurrentValueCH03;
    QLabel *label_268;
    QLabel *label_269;
    QSlider *P3HSliderProgramCurrentCH04;
    QSpinBox *P3SpinBoxProgramCurrentValueCH04;
    QLabel *label_270;
    QFrame *line_16;
    QPushButton *P3ButtonCurrentPrgrammingWrite;
    QPushButton *P3ButtonCurrentPrgrammingRead;
    QGroupBox *P3GroupBoxCurrentCurve;
    QtCharts::QChartView *P3ChartViewOutputCurrent;

    void setupPage3(QWidget *page);
    void retranslatePage3();
};
