// RDM configuration page of the main window form (stackedWidget index 4, pageRDM): DMX512 start
// addresses and startup levels per channel, live dimming level, standby delay.
#ifndef MAIN_UI_PAGE5_H
#define MAIN_UI_PAGE5_H

class QWidget;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;

struct Ui_MainWindowPage5
{
    QGroupBox *P5GroupBoxDriverAddress;
    QLabel *label_41;
    QLabel *label_42;
    QLabel *label_43;
    QLabel *label_47;
    QSpinBox *P5SpinBoxAddressCH01;
    QSpinBox *P5SpinBoxAddressCH02;
    QSpinBox *P5SpinBoxAddressCH03;
    QSpinBox *P5SpinBoxAddressCH04;
    QPushButton *P5ButtonWriteRDMAddr;
    QPushButton *P5ButtonReadRDMAddr;

    QGroupBox *P5GroupBoxDMXDLevel;
    QLabel *label_194;
    QLabel *label_211;
    QLabel *label_212;
    QLabel *label_216;
    QSpinBox *P5SpinBoxDefaultlevelCH01;
    QSpinBox *P5SpinBoxDefaultlevelCH02;
    QSpinBox *P5SpinBoxDefaultlevelCH03;
    QSpinBox *P5SpinBoxDefaultlevelCH04;
    QPushButton *P5ButtonWriteDMXDLevel;
    QPushButton *P5ButtonReadDMXDLevel;

    QGroupBox *P5GroupBoxDim;
    QLabel *label_196;
    QSlider *P5HSliderLevel;
    QSpinBox *P5SpinBoxDimminglevel;

    QGroupBox *P12GroupBoxDriverFeature_2;
    QLabel *label_233;
    QSpinBox *P12SpinBoxStandbyTime;
    QLabel *label_234;
    QPushButton *P5ButtonWriteStandby;
    QPushButton *P5ButtonReadStandby;

    QLabel *label_30;

    void setupPage5(QWidget *page);
    void retranslatePage5();
};

#endif
