// Constant lumen output page of the main window form (stackedWidget index 6, pageCLO): enable flag,
// operating-time counter of one channel, the eight-step profile and its curve.
#ifndef MAIN_UI_PAGE7_H
#define MAIN_UI_PAGE7_H

// Declares the struct that keeps the widget pointers of the constant lumen page, with a method
// that creates the widgets and one that writes their texts. The pointers have no initial value and
// become usable only once setupPage7 has run.
class QWidget;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
namespace QtCharts {
// A forward declaration must sit in the class's own namespace to name the same type.
class QChartView;
}

struct Ui_MainWindowPage7
{
    QGroupBox *P7GroupBoxCLOInfo;
    QCheckBox *P7CheckBoxCLOEnable;
    QLabel *label_213;
    QComboBox *P7ComBoxCLOChannel;
    QLabel *label_204;
    QLineEdit *P7LineEditCLOCurrentTimes1;
    QLabel *label_199;
    QPushButton *P7ButtonReadCLOCurrentTime;
    QPushButton *P7ButtonWriteCLOCurrentTime;

    QGroupBox *P7CLOCurve;
    QtCharts::QChartView *P7ChartViewCLO;

    QGroupBox *P7CLOSetting;
    QLabel *label_200;
    QLabel *label_201;
    // The sixteen spin box pointers are assigned in a loop over the Steps table in the .cpp file,
    // so a field added here also needs a table entry.
    QSpinBox *P7SpinBoxCLOHour1;
    QSpinBox *P7SpinBoxCLOHour2;
    QSpinBox *P7SpinBoxCLOHour3;
    QSpinBox *P7SpinBoxCLOHour4;
    QSpinBox *P7SpinBoxCLOHour5;
    QSpinBox *P7SpinBoxCLOHour6;
    QSpinBox *P7SpinBoxCLOHour7;
    QSpinBox *P7SpinBoxCLOHour8;
    QSpinBox *P7SpinBoxCLOPercent1;
    QSpinBox *P7SpinBoxCLOPercent2;
    QSpinBox *P7SpinBoxCLOPercent3;
    QSpinBox *P7SpinBoxCLOPercent4;
    QSpinBox *P7SpinBoxCLOPercent5;
    QSpinBox *P7SpinBoxCLOPercent6;
    QSpinBox *P7SpinBoxCLOPercent7;
    QSpinBox *P7SpinBoxCLOPercent8;
    QPushButton *P7ButtonReadCLO;
    QPushButton *P7ButtonWriteCLO;

    void setupPage7(QWidget *page);
    // Dereferences the pointers above without checking them, so setupPage7 comes first.
    void retranslatePage7();
};

#endif
