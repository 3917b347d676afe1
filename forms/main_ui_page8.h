// Smart timer dimming page of the main window form (stackedWidget index 7, pageSTD): mode and
// midnight shift, the five-step night profile and its chart.
#ifndef MAIN_UI_PAGE8_H
#define MAIN_UI_PAGE8_H

// Declares the struct behind the smart timer page: pointers to its widgets, a method that creates
// them and a method that writes their texts. The pointers start without a value, so nothing may
// use them before setupPage8 has run.
class QWidget;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimeEdit;
namespace QtCharts {
class QChartView;
}

struct Ui_MainWindowPage8
{
    QGroupBox *P8GroupBoxSTDCurve;
    QtCharts::QChartView *P8ChartViewSTD;

    QGroupBox *P8GroupBoxSTDConfig;
    QComboBox *P8ComBoxSTDMode;
    QLabel *label_206;
    QSpinBox *P8SpinBoxSTDMidnightShift;
    QLabel *label_205;
    QPushButton *P8ButtonReadSTDMode;
    QPushButton *P8ButtonWriteSTDMode;

    QGroupBox *P8GroupBoxSTDPara;
    QLabel *label_259;
    QLabel *label_260;
    QLabel *label_261;
    // The .cpp file's Steps table ties each time, percent and fade pointer with the same number
    // into one row. Another step needs three fields here and one table entry there.
    QTimeEdit *P8TimeEditSTDTime1;
    QTimeEdit *P8TimeEditSTDTime2;
    QTimeEdit *P8TimeEditSTDTime3;
    QTimeEdit *P8TimeEditSTDTime4;
    QTimeEdit *P8TimeEditSTDTime5;
    QSpinBox *P8SpinBoxSTDPercent1;
    QSpinBox *P8SpinBoxSTDPercent2;
    QSpinBox *P8SpinBoxSTDPercent3;
    QSpinBox *P8SpinBoxSTDPercent4;
    QSpinBox *P8SpinBoxSTDPercent5;
    QSpinBox *P8SpinBoxSTDFadeTime1;
    QSpinBox *P8SpinBoxSTDFadeTime2;
    QSpinBox *P8SpinBoxSTDFadeTime3;
    QSpinBox *P8SpinBoxSTDFadeTime4;
    QSpinBox *P8SpinBoxSTDFadeTime5;
    QPushButton *P8ButtonReadSTD;
    QPushButton *P8ButtonWriteSTD;

    void setupPage8(QWidget *page);
    // Uses the pointers unchecked and may be called repeatedly once setup is done.
    void retranslatePage8();
};

#endif
