// The main window form: the frame (toolbar, title row, connection bar, function list,
// page stack, status row) and the eleven pages of the page stack.
//
// The form is composed of one struct per part. Ui_MainWindowFrame builds the frame and one
// empty page widget per stack index; each page struct Ui_MainWindowPage<N> fills one of those
// page widgets. N is the page's prefix number, which is its stack index + 1:
//
//   index  page widget             struct              unit
//   0      pageInfo                Ui_MainWindowPage1  main_ui_page1
//   1      pageChannel             Ui_MainWindowPage2  main_ui_page2
//   2      pageCurrent             Ui_MainWindowPage3  main_ui_page3
//   3      pageOTP                 Ui_MainWindowPage4  main_ui_page4
//   4      pageRDM                 Ui_MainWindowPage5  main_ui_page5
//   5      pageDALIConfiguration   Ui_MainWindowPage6  main_ui_page6
//   6      pageCLO                 Ui_MainWindowPage7  main_ui_page7
//   7      pageSTD                 Ui_MainWindowPage8  main_ui_page8
//   8      pageUpdate              Ui_MainWindowPage9  main_ui_page9
//   9      page                    Ui_MainWindowPage10 main_ui_page10
//   10     pageRDMMoreFunc         Ui_MainWindowPage11 main_ui_page11
//
// A page struct follows this pattern:
//
//   struct Ui_MainWindowPage<N> {
//       QGroupBox *P<N>GroupBox...;  // one public pointer per widget, named by its object name
//       ...
//       void setupPage<N>(QWidget *page);  // builds the page's widgets and layout onto page
//       void retranslatePage<N>();         // sets the page's English texts
//   };
//
// Ui_MainWindow inherits the frame and every page struct, so code reaches every widget by its
// object name (ui->P3HSliderProgramCurrentCH01). The form connects nothing.
#pragma once

#include "main_ui_frame.h"
#include "main_ui_page1.h"
#include "main_ui_page2.h"
#include "main_ui_page3.h"
#include "main_ui_page4.h"
#include "main_ui_page5.h"
#include "main_ui_page6.h"
#include "main_ui_page7.h"
#include "main_ui_page8.h"
#include "main_ui_page9.h"
#include "main_ui_page10.h"
#include "main_ui_page11.h"

class QMainWindow;

class Ui_MainWindow : public Ui_MainWindowFrame,
                      public Ui_MainWindowPage1,
                      public Ui_MainWindowPage2,
                      public Ui_MainWindowPage3,
                      public Ui_MainWindowPage4,
                      public Ui_MainWindowPage5,
                      public Ui_MainWindowPage6,
                      public Ui_MainWindowPage7,
                      public Ui_MainWindowPage8,
                      public Ui_MainWindowPage9,
                      public Ui_MainWindowPage10,
                      public Ui_MainWindowPage11
{
public:
    void setupUi(QMainWindow *MainWindow);
    void retranslateUi(QMainWindow *MainWindow);
};

namespace Ui {
class MainWindow : public Ui_MainWindow
{
};
}
