// Frame of the main window form: window settings, actions and toolbar, title row, connection
// bar, function list, logo, page stack with its eleven (at first empty) pages and status row.
#pragma once

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QMainWindow;
class QPushButton;
class QStackedWidget;
class QToolBar;
class QWidget;

struct Ui_MainWindowFrame
{
    QAction *actionSave;
    QAction *actionLoad;
    QAction *actionUpdate;
    QAction *actionEnglish;
    QAction *actionChinese;

    QWidget *centralwidget;
    QLabel *label;
    QLabel *LabelTitle;
    QPushButton *ButtonChinese;
    QPushButton *ButtonEnglish;
    QFrame *line;
    QLabel *label_27;
    QComboBox *ComboBoxInterface;
    QLabel *label_22;
    QComboBox *ComboBoxModelName;
    QCheckBox *CheckBoxCommWay;
    QPushButton *ButtonConnect;
    QPushButton *ButtonDetect;
    QFrame *line_2;
    QListWidget *ItemFunctions;
    QLabel *label_9;
    QStackedWidget *stackedWidget;
    QPushButton *btnState;
    QLabel *labelStatus;
    QToolBar *toolBar;

    // The pages of stackedWidget, in index order (0 to 10).
    QWidget *pageInfo;
    QWidget *pageChannel;
    QWidget *pageCurrent;
    QWidget *pageOTP;
    QWidget *pageRDM;
    QWidget *pageDALIConfiguration;
    QWidget *pageCLO;
    QWidget *pageSTD;
    QWidget *pageUpdate;
    QWidget *page;
    QWidget *pageRDMMoreFunc;

    // Builds the frame onto the window; the pages are added empty, at their indexes.
    void setupFrame(QMainWindow *MainWindow);
    // Sets the frame's English texts.
    void retranslateFrame(QMainWindow *MainWindow);
};
