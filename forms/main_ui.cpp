#include "main_ui.h"

#include "main_ui_sheets.h"

#include <QChartView>
#include <QComboBox>
#include <QMainWindow>
#include <QMetaObject>
#include <QStackedWidget>

void Ui_MainWindow::setupUi(QMainWindow *MainWindow)
{
    setupFrame(MainWindow);

    // The pages, in stack index order.
    setupPage1(pageInfo);
    setupPage2(pageChannel);
    setupPage3(pageCurrent);
    setupPage4(pageOTP);
    setupPage5(pageRDM);
    setupPage6(pageDALIConfiguration);
    setupPage7(pageCLO);
    setupPage8(pageSTD);
    setupPage9(pageUpdate);
    setupPage10(page);
    setupPage11(pageRDMMoreFunc);

    // Every box is as wide as its longest item (within its maximum width), whatever list the
    // language switch or a page controller puts in later.
    for (QComboBox *combo : MainWindow->findChildren<QComboBox *>()) {
        FormBuild::boldCurrentItem(combo);
        FormBuild::fitWidestItem(combo);
        FormBuild::settleListSheet(combo);
    }
    // A chart view sizes its chart to the whole view, frame and padding included: the charts' views
    // have neither, so that no edge of a chart lies outside the view.
    for (QtCharts::QChartView *view : MainWindow->findChildren<QtCharts::QChartView *>()) {
        view->setFrameShape(QFrame::NoFrame);
        view->setStyleSheet(QStringLiteral("padding: 0px;"));
    }

    retranslateUi(MainWindow);
    FormBuild::settleGroupFrames(MainWindow);

    stackedWidget->setCurrentIndex(4);
    stackedWidgetChannel->setCurrentIndex(3);

    QMetaObject::connectSlotsByName(MainWindow);
}

void Ui_MainWindow::retranslateUi(QMainWindow *MainWindow)
{
    retranslateFrame(MainWindow);
    retranslatePage1();
    retranslatePage2();
    retranslatePage3();
    retranslatePage4();
    retranslatePage5();
    retranslatePage6();
    retranslatePage7();
    retranslatePage8();
    retranslatePage9();
    retranslatePage10();
    retranslatePage11();
}
