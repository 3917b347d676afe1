// Older channel page (pageChannel, stack index 1). No function-list row opens it; it stays at its
// index so that the later pages keep theirs.
#pragma once

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

struct Ui_MainWindowPage2
{
    QGroupBox *P2GroupBoxChannelState;
    QCheckBox *P2CheckBoxChannel1Mask;
    QCheckBox *P2CheckBoxChannel2Mask;
    QCheckBox *P2CheckBoxChannel3Mask;
    QCheckBox *P2CheckBoxChannel4Mask;
    QGroupBox *P2GroupBoxAddressMode;
    QRadioButton *P2RadioBoxSingleAddrMode;
    QRadioButton *P2RadioBoxMutiAddrMode;
    QFrame *frame_1;
    QLabel *label_28;
    QLabel *P2LabelLED1;
    QLabel *P2LabelLED2;
    QLabel *P2LabelLED3;
    QPushButton *P2ButtonConState1;
    QPushButton *P2ButtonConState2;
    QPushButton *P2ButtonConState3;

    void setupPage2(QWidget *page);
    void retranslatePage2();
};
