// Overview page (pageInfo, stack index 0): nameplate group and quick configuration.
#pragma once

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

struct Ui_MainWindowPage1
{
    QFrame *frame_7;
    QLabel *P1LabelDriverFig;

    QGroupBox *P1GroupBoxBasicInfo_2;
    QLabel *label_21;
    QLabel *P1LabelACInput;
    QLabel *label_34;
    QLabel *P1LabelEffciency;
    QLabel *label_35;
    QLabel *P1LabelOutputVoltage;
    QLabel *label_36;
    QLabel *P1LabelOutputCurrent;
    QLabel *label_39;
    QLabel *P1LabelPower;
    QPushButton *P1ButtonReadAllData;

    QGroupBox *P1GroupBoxQuickConfig;
    QCheckBox *P1CheckBoxAddrMode;
    QComboBox *P1ComBoxAddrMode;
    QCheckBox *P1CheckBoxOutputCurrent;
    QCheckBox *checkBoxCurrentAll;
    QSpinBox *P1SpinBoxAllCurrent;
    QFrame *line_11;
    QLabel *label_Outputcurrent4Channel_7;
    QSpinBox *P1SpinBoxCH1Current;
    QLabel *label_Outputcurrent4Channel_8;
    QSpinBox *P1SpinBoxCH2Current;
    QLabel *label_Outputcurrent4Channel_9;
    QSpinBox *P1SpinBoxCH3Current;
    QLabel *label_Outputcurrent4Channel_10;
    QSpinBox *P1SpinBoxCH4Current;
    QCheckBox *P1CheckBoxNTCType;
    QRadioButton *P1RButtonNTCType10K;
    QRadioButton *P1RButtonNTCType33K;
    QCheckBox *P1CheckBoxLEDOTP;
    QLabel *label_LEDTemp;
    QSpinBox *P1SpinBoxOTPStartPoint;
    QLabel *label_LEDTemp1;
    QSpinBox *P1SpinBoxOTPEndPoint;
    QPushButton *P1ButtonReadQuickConfig;
    QPushButton *P1ButtonWriteQuickConfig;

    void setupPage1(QWidget *page);
    void retranslatePage1();
};
