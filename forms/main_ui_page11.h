// Diagnostics and maintenance page of the main window form (stackedWidget index 10,
// pageRDMMoreFunc): power meter, protection lamps per channel, operating hours.
#ifndef MAIN_UI_PAGE11_H
#define MAIN_UI_PAGE11_H

class QWidget;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

struct Ui_MainWindowPage11
{
    // Power metering
    QGroupBox *P11GroupBoxDriverStatus;
    QLabel *label_248;
    QLabel *P11LabelACVoltage;
    QLabel *label_262;
    QLabel *label_250;
    QLabel *P11LabelACCurrent;
    QLabel *label_251;
    QLabel *label_254;
    QLabel *P11LabelApparentPower;
    QLabel *label_255;
    QLabel *label_252;
    QLabel *P11LabelActivePower;
    QLabel *label_253;
    QLabel *label_256;
    QLabel *label_267;
    QLabel *P11LabelOutputVoltage;
    QLabel *label_257;
    QLabel *label_271;
    QLabel *P11LabelOutputVoltage_2;
    QLabel *label_272;
    QLabel *label_273;
    QLabel *P11LabelOutputVoltage_3;
    QLabel *label_274;
    QLabel *label_275;
    QLabel *P11LabelOutputVoltage_4;
    QLabel *label_276;
    QLabel *label_258;
    QLabel *label_277;
    QLabel *P11LabelOutputCurrent;
    QLabel *label_278;
    QLabel *label_279;
    QLabel *P11LabelOutputCurrent_2;
    QLabel *label_280;
    QLabel *label_281;
    QLabel *P11LabelOutputCurrent_3;
    QLabel *label_282;
    QLabel *label_283;
    QLabel *P11LabelOutputCurrent_4;
    QLabel *label_284;
    QPushButton *P11ButtonRDMFeatureRead;

    // Protection status
    QGroupBox *P11GroupBoxProrectionStatus;
    QRadioButton *P11RButtonCH01Pro_2; // "All"
    QRadioButton *P11RButtonCH01Pro;
    QRadioButton *P11RButtonCH02Pro;
    QRadioButton *P11RButtonCH03Pro;
    QRadioButton *P11RButtonCH04Pro;
    QPushButton *P11ButtonStatusOVP;
    QLabel *label_241;
    QPushButton *P11ButtonStatusSCP;
    QLabel *label_242;
    QPushButton *P11ButtonStatusACUVP;
    QLabel *label_247;
    QPushButton *P11ButtonStatusACOVP;
    QLabel *label_246;
    QPushButton *P11ButtonStatusDOTP;
    QLabel *label_244;
    QPushButton *P11ButtonStatusOPP;
    QLabel *label_243;
    QPushButton *P11ButtonStatusLOTP;
    QLabel *label_245;
    QPushButton *P11ButtonReadProtecionStatus;

    // Operation hours
    QGroupBox *P11GroupBoxDriverFeature;
    QLabel *label_230;
    QLineEdit *P11LineEditRDMDeviceHours;
    QLabel *label_219;
    QLabel *label_231;
    QLineEdit *P11LineEditRDMLampHours;
    QLabel *label_232;
    QPushButton *P11ButtonReadOPHours;

    void setupPage11(QWidget *page);
    void retranslatePage11();
};

#endif
