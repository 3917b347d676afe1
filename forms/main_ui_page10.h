// Channel configuration page (page, stack index 9): channel enables, address mode and the channel
// drawing stack stackedWidgetChannel with its five drawings.
#pragma once

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QWidget;

struct Ui_MainWindowPage10
{
    QGroupBox *P10GroupBoxChannelState;
    QCheckBox *P10CheckBoxChannel1Mask;
    QCheckBox *P10CheckBoxChannel2Mask;
    QCheckBox *P10CheckBoxChannel3Mask;
    QCheckBox *P10CheckBoxChannel4Mask;
    QGroupBox *P10GroupBoxAddrMode;
    QComboBox *P10ComBoxAddrMode;
    QPushButton *P10ButtonRDMModeWrite;
    QPushButton *P10ButtonRDMModeRead;
    QStackedWidget *stackedWidgetChannel;

    // Drawing 0: four separate outputs (never selected).
    QWidget *page_2;
    QFrame *frame_2;
    QLabel *label_37;
    QLabel *P10LabelLED1;
    QLabel *P10LabelLED2;
    QLabel *P10LabelLED3;
    QLabel *P10LabelLED4;
    QPushButton *P10ButtonConState1;
    QPushButton *P10ButtonConState2;
    QPushButton *P10ButtonConState3;
    QPushButton *P10ButtonConState4;

    // Drawing 1: four channels, single address mode.
    QWidget *page_4;
    QFrame *frame_3;
    QLabel *label_32;
    QPushButton *P2Button4CHConState1;
    QPushButton *P2Button4CHConState2;
    QPushButton *P2Button4CHConState3;
    QPushButton *P2Button4CHConState4;

    // Drawing 2: four channels, multiple addresses mode.
    QWidget *page_5;
    QFrame *frame_4;
    QLabel *label_33;
    QPushButton *P2Button4CHConState1_2;
    QPushButton *P2Button4CHConState2_2;
    QPushButton *P2Button4CHConState3_2;
    QPushButton *P2Button4CHConState4_2;

    // Drawing 3: three channels.
    QWidget *page_3;
    QFrame *frame_5;
    QLabel *label_29;
    QLabel *P2LabelLED1_2;
    QLabel *P2LabelLED2_2;
    QLabel *P2LabelLED3_2;
    QPushButton *P2ButtonConState1_2;
    QPushButton *P2ButtonConState2_2;
    QPushButton *P2ButtonConState3_2;

    // Drawing 4: two channels.
    QWidget *page_6;
    QFrame *frame_6;
    QLabel *label_40;
    QLabel *P2LabelLED2CH1;
    QLabel *P2LabelLED2CH2;
    QPushButton *P2ButtonConState2CH1;
    QPushButton *P2ButtonConState2CH2;

    void setupPage10(QWidget *page);
    void retranslatePage10();
};
