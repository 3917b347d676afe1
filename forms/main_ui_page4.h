// OTP setting page (pageOTP, stack index 3): NTC type of the LED fixture, the OTP start and end
// points, Write and Read, and the derating chart.
#pragma once

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QWidget;
namespace QtCharts {
class QChartView;
}

struct Ui_MainWindowPage4
{
    QGroupBox *P4GroupBoxNTCType;
    QRadioButton *P4RButtonNTCType10K;
    QRadioButton *P4RButtonNTCType33K;
    QRadioButton *P4RButtonNTCType100K;
    QGroupBox *P4GroupBoxLampOTP;
    QLabel *label_6;
    QSlider *P4HSliderOTPStartPoint;
    QSpinBox *P4SpinBoxNTCStartValue;
    QLabel *label_7;
    QLabel *label_16;
    QSlider *P4HSliderOTPEndValue;
    QSpinBox *P4SpinBoxNTCEndValue;
    QLabel *label_17;
    QPushButton *P4ButtonOTPWrite;
    QPushButton *P4ButtonOTPRead;
    QGroupBox *P4LuminaireOTPCurve;
    QtCharts::QChartView *P4ChartViewOTP;

    void setupPage4(QWidget *page);
    void retranslatePage4();
};
