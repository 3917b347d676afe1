// DALI configuration page of the main window form (stackedWidget index 5, pageDALIConfiguration):
// DALI dimming parameters for all channels or one, live dimming level, standby delay.
#ifndef MAIN_UI_PAGE6_H
#define MAIN_UI_PAGE6_H

// Describes the DALI dimming page as one struct: pointers to its widgets, plus one method to build
// the page and one to write its texts. The struct gives the pointers no initial value, so none may
// be read before it has been assigned. Forward declarations are enough here because the members
// are pointers; code that calls into a widget needs that widget's own Qt header.
class QWidget;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;

struct Ui_MainWindowPage6
{
    QGroupBox *P6GroupBoxDimPara_2;
    QRadioButton *P11RButtonAllDimPara;
    QRadioButton *P11RButtonCH01DimPara;
    QRadioButton *P11RButtonCH02DimPara;
    QRadioButton *P11RButtonCH03DimPara;
    QRadioButton *P11RButtonCH04DimPara;
    QFrame *line_12;
    QPushButton *P6ButtonSetPowerOnLevel;
    QSpinBox *P6SpinBoxPoweronLevel;
    QPushButton *P6ButtonSetSysFailLevel;
    QSpinBox *P6SpinBoxSysFailLevel;
    QPushButton *P6ButtonSetDimCurve;
    QComboBox *P6ComboBoxDimCurve;
    QPushButton *P6ButtonSetFadeTime;
    QComboBox *P6ComboBoxFadeTime;
    QPushButton *P6ButtonSetExFadeTime;
    QComboBox *P6ComboBoxExFadeTimeBase;
    QLabel *label_109;
    QComboBox *P6ComboBoxExFadeTimeMultiplier;
    QPushButton *P6ButtonSetFadeRate;
    QComboBox *P6ComboBoxFadeRateStep;
    QPushButton *P6ButtonReadAllDimPara;
    QPushButton *P6ButtonWriteAllDimPara;

    QGroupBox *P6GroupBoxDimPara;
    QSlider *P6HSliderDimLevel;
    QSpinBox *P6SpinBoxDimLevel;

    QGroupBox *P12GroupBoxDriverFeature_3;
    QLabel *label_235;
    QSpinBox *P6SpinBoxStandbyTime;
    QLabel *label_236;
    QPushButton *P6ButtonWriteStandby;
    QPushButton *P6ButtonReadStandby;

    QLabel *label_31;

    // Takes the page widget to be populated.
    void setupPage6(QWidget *page);
    // Has no page argument, so the widgets must already be reachable through the pointers above.
    void retranslatePage6();
};

#endif
