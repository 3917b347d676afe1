// Firmware update page of the main window form (stackedWidget index 8, pageUpdate): firmware type,
// read-info and update buttons, progress bar and the update log.
#ifndef MAIN_UI_PAGE9_H
#define MAIN_UI_PAGE9_H

class QWidget;
class QComboBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextBrowser;

struct Ui_MainWindowPage9
{
    QLabel *label_38;
    QComboBox *P9ComBoxUpdateDriverType;
    QPushButton *P9ButtonReadInfo;
    QPushButton *P9ButtonFirmwareUpdate;
    QProgressBar *progressBar;
    QTextBrowser *P8ButtontextBrowserUpdateLog;
    QFrame *line_3;

    void setupPage9(QWidget *page);
    void retranslatePage9();
};

#endif
