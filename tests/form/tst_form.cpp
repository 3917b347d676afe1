// Builds the main window form on a QMainWindow and checks it against tables of the widgets:
// names and classes, stack indices, ranges, start values, items, texts, sheets and fonts.
// With FORM_SCREENSHOT_DIR set, screenshots() also writes one PNG per page into that folder.

#include "main_ui.h"
#include "main_ui_sheets.h"

#include "DRV_uistyle.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

// Builds the main window form with Ui_MainWindow::setupUi on a bare QMainWindow and checks the
// finished widget tree by object name. init() and cleanup() give a fresh window and form to every
// test function and to every data row of the table-driven ones, so nothing a test changes reaches
// the next. A table-driven test takes its expectations from the function of the same name ending
// in _data, usually as one string of space-separated names that the body splits and looks up in
// the window. Those lookups depend on each name being present once, which two tests check by
// themselves. Tests that send keys, measure layouts or take pictures show the window first, and
// main() sets the font resolution and registers the images before any of them runs.
class TestForm : public QObject
{
    Q_OBJECT

    QMainWindow *window = nullptr;
    // Plain pointers to widgets that belong to the window, so they are valid only between init()
    // and cleanup().
    Ui_MainWindow *ui = nullptr;

    template <class T>
    T *get(const char *name)
    {
        const QList<T *> found = window->findChildren<T *>(QString::fromLatin1(name));
        if (found.size() != 1)
            qWarning("%s: found %d", name, found.size());
        return found.size() == 1 ? found.first() : nullptr;
    }

private slots:
    void init();
    void cleanup();

    void widgetsHaveTheirNamesAndClasses_data();
    void widgetsHaveTheirNamesAndClasses();
    void objectNamesAreUnique();
    void windowIsFixedAndPlain();
    void toolbarHoldsSaveLoadUpdate();
    void stackPagesStandAtTheirIndexes();
    void functionListRows();
    void rangesAndStartValues_data();
    void rangesAndStartValues();
    void checkStates_data();
    void checkStates();
    void comboItems();
    void texts_data();
    void texts();
    void buttonSheetsFollowReadAndWrite();
    void sheetsOfOtherWidgets_data();
    void sheetsOfOtherWidgets();
    void fonts_data();
    void fonts();
    void everythingStartsEnabledAndShown();
    void radioButtonsExcludeEachOther_data();
    void radioButtonsExcludeEachOther();
    void spinBoxesRefuseValuesAboveTheirMaximum();
    void sliderKeysStepByOneAndTen();
    void lampIsGreenWhenEnabledAndRedWhenDisabled_data();
    void lampIsGreenWhenEnabledAndRedWhenDisabled();
    void drawingGeometry_data();
    void drawingGeometry();
    void pagesFitTheirContents();
    void sizes_data();
    void sizes();
    void everyImageTheFormNamesIsInTheBundle();
    void screenshots();
};

// Qt Test calls a _data function before init() runs for its first row, so window and ui are still
// null there. That is why the tables hold object names and numbers, and only the test bodies touch
// widgets.
void TestForm::init()
{
    window = new QMainWindow;
    ui = new Ui_MainWindow;
    ui->setupUi(window);
}

// Runs after a failed test as well, because a failing check only returns from the test function.
// Deleting the window deletes its child widgets; the form object was created without a parent and
// needs its own delete. The pointers are cleared so that a use between two tests meets null and
// not freed memory.
void TestForm::cleanup()
{
    delete window;
    delete ui;
    window = nullptr;
    ui = nullptr;
}

// Each entry pairs a class with the names expected to have it. The same class comes back for each
// page, so the groups can follow the form's pages; one entry becomes one data row.
void TestForm::widgetsHaveTheirNamesAndClasses_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("names");

    // The adjacent literals of one entry are joined into one string, so a line that continues on
    // the next must end in a space. Without it two names would merge into one that no widget has,
    // and the row would fail.
    const QList<QPair<const char *, const char *>> table = {
        // Frame.
        {"QWidget", "centralwidget pageInfo pageChannel pageCurrent pageOTP pageRDM pageDALIConfiguration pageCLO "
                    "pageSTD pageUpdate page pageRDMMoreFunc page_2 page_3 page_4 page_5 page_6"},
        {"QLabel", "label LabelTitle label_27 label_22 label_9 labelStatus"},
        {"QPushButton", "ButtonChinese ButtonEnglish ButtonConnect ButtonDetect btnState"},
        {"QComboBox", "ComboBoxInterface ComboBoxModelName"},
        {"QCheckBox", "CheckBoxCommWay"},
        {"QFrame", "line line_2"},
        {"QListWidget", "ItemFunctions"},
        {"QStackedWidget", "stackedWidget stackedWidgetChannel"},
        {"QToolBar", "toolBar"},
        {"QAction", "actionSave actionLoad actionUpdate actionEnglish actionChinese"},
        // Overview.
        {"QFrame", "frame_7 line_11"},
        {"QGroupBox", "P1GroupBoxBasicInfo_2 P1GroupBoxQuickConfig"},
        {"QLabel", "P1LabelDriverFig label_21 P1LabelACInput label_34 P1LabelEffciency label_35 P1LabelOutputVoltage "
                   "label_36 P1LabelOutputCurrent label_39 P1LabelPower label_Outputcurrent4Channel_7 "
                   "label_Outputcurrent4Channel_8 label_Outputcurrent4Channel_9 label_Outputcurrent4Channel_10 "
                   "label_LEDTemp label_LEDTemp1"},
        {"QPushButton", "P1ButtonReadAllData P1ButtonReadQuickConfig P1ButtonWriteQuickConfig"},
        {"QCheckBox", "P1CheckBoxAddrMode P1CheckBoxOutputCurrent checkBoxCurrentAll P1CheckBoxNTCType P1CheckBoxLEDOTP"},
        {"QComboBox", "P1ComBoxAddrMode"},
        {"QSpinBox", "P1SpinBoxAllCurrent P1SpinBoxCH1Current P1SpinBoxCH2Current P1SpinBoxCH3Current "
                     "P1SpinBoxCH4Current P1SpinBoxOTPStartPoint P1SpinBoxOTPEndPoint"},
        {"QRadioButton", "P1RButtonNTCType10K P1RButtonNTCType33K"},
        // Older channel page.
        {"QGroupBox", "P2GroupBoxChannelState P2GroupBoxAddressMode"},
        {"QCheckBox", "P2CheckBoxChannel1Mask P2CheckBoxChannel2Mask P2CheckBoxChannel3Mask P2CheckBoxChannel4Mask"},
        {"QRadioButton", "P2RadioBoxSingleAddrMode P2RadioBoxMutiAddrMode"},
        {"QLabel", "label_28 P2LabelLED1 P2LabelLED2 P2LabelLED3"},
        {"QPushButton", "P2ButtonConState1 P2ButtonConState2 P2ButtonConState3"},
        // Current programming.
        {"QGroupBox", "P3GroupBoxCurrentProgramming P3GroupBoxCurrentCurve"},
        {"QSlider", "P3HSliderProgramCurrentAll P3HSliderProgramCurrentCH01 P3HSliderProgramCurrentCH02 "
                    "P3HSliderProgramCurrentCH03 P3HSliderProgramCurrentCH04"},
        {"QSpinBox", "P3SpinBoxProgramCurrentValueAll P3SpinBoxProgramCurrentValueCH01 "
                     "P3SpinBoxProgramCurrentValueCH02 P3SpinBoxProgramCurrentValueCH03 "
                     "P3SpinBoxProgramCurrentValueCH04"},
        {"QLabel", "label_239 label_240 label_249 label_263 label_264 label_265 label_266 label_268 label_269 label_270"},
        {"QFrame", "line_15 line_16"},
        {"QPushButton", "P3ButtonCurrentPrgrammingWrite P3ButtonCurrentPrgrammingRead"},
        {"QtCharts::QChartView", "P3ChartViewOutputCurrent"},
        // OTP setting.
        {"QGroupBox", "P4GroupBoxNTCType P4GroupBoxLampOTP P4LuminaireOTPCurve"},
        {"QRadioButton", "P4RButtonNTCType10K P4RButtonNTCType33K P4RButtonNTCType100K"},
        {"QSlider", "P4HSliderOTPStartPoint P4HSliderOTPEndValue"},
        {"QSpinBox", "P4SpinBoxNTCStartValue P4SpinBoxNTCEndValue"},
        {"QLabel", "label_6 label_7 label_16 label_17"},
        {"QPushButton", "P4ButtonOTPWrite P4ButtonOTPRead"},
        {"QtCharts::QChartView", "P4ChartViewOTP"},
        // Channel configuration.
        {"QGroupBox", "P10GroupBoxChannelState P10GroupBoxAddrMode"},
        {"QCheckBox", "P10CheckBoxChannel1Mask P10CheckBoxChannel2Mask P10CheckBoxChannel3Mask P10CheckBoxChannel4Mask"},
        {"QComboBox", "P10ComBoxAddrMode"},
        {"QPushButton", "P10ButtonRDMModeWrite P10ButtonRDMModeRead"},
        {"QLabel", "label_37 P10LabelLED1 P10LabelLED2 P10LabelLED3 P10LabelLED4 label_32 label_33 label_29 "
                   "P2LabelLED1_2 P2LabelLED2_2 P2LabelLED3_2 label_40 P2LabelLED2CH1 P2LabelLED2CH2"},
        {"QPushButton", "P10ButtonConState1 P10ButtonConState2 P10ButtonConState3 P10ButtonConState4 "
                        "P2Button4CHConState1 P2Button4CHConState2 P2Button4CHConState3 P2Button4CHConState4 "
                        "P2Button4CHConState1_2 P2Button4CHConState2_2 P2Button4CHConState3_2 "
                        "P2Button4CHConState4_2 P2ButtonConState1_2 P2ButtonConState2_2 P2ButtonConState3_2 "
                        "P2ButtonConState2CH1 P2ButtonConState2CH2"},
    };
    // Class names repeat in the table, so the running number keeps the row tags apart: the first
    // rows are tagged "0 QWidget" and "1 QLabel".
    int row = 0;
    for (const auto &entry : table)
        QTest::addRow("%d %s", row++, entry.first) << QString::fromLatin1(entry.first) << QString::fromLatin1(entry.second);
}

// Looks each name up without regard to class first, then checks the class, so a widget of the
// wrong class is reported with its real class and not as missing.
void TestForm::widgetsHaveTheirNamesAndClasses()
{
    QFETCH(QString, cls);
    QFETCH(QString, names);
    for (const QString &name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The search is for QObject because the table also lists actions, which are not widgets.
        // It covers all levels below the window, and a size other than one catches a missing name
        // as well as a doubled one.
        const QList<QObject *> found = window->findChildren<QObject *>(name);
        QVERIFY2(found.size() == 1, qPrintable(name + QStringLiteral(": found %1").arg(found.size())));
        // inherits() compares class names up the whole chain of base classes, so a subclass of the
        // listed class passes too. The name has to be written as the meta object has it, namespace
        // included, as in "QtCharts::QChartView".
        QVERIFY2(found.first()->inherits(cls.toLatin1().constData()),
                 qPrintable(name + QStringLiteral(" is a ") + QString::fromLatin1(found.first()->metaObject()->className())));
    }
}

// findChild() returns one match and says nothing of others, so with a doubled name the other tests
// could check the wrong widget and still pass. This test covers all named objects in the window,
// also those that no table lists.
void TestForm::objectNamesAreUnique()
{
    QSet<QString> seen;
    const QList<QObject *> all = window->findChildren<QObject *>();
    for (QObject *object : all) {
        const QString name = object->objectName();
        // Qt creates helper children of its own and names them with the prefix qt_, such as the
        // line edit inside each spin box. Those names repeat by design, and unnamed objects cannot
        // clash.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        QVERIFY2(!seen.contains(name), qPrintable(QStringLiteral("duplicate object name ") + name));
        seen.insert(name);
    }
}

void TestForm::windowIsFixedAndPlain()
{
    // init() gives the window no name, so this one has to come from setupUi(). The second half of
    // the test covers the other case, a window that already has a name.
    QCOMPARE(window->objectName(), QStringLiteral("MainWindow"));
    // Equal minimum and maximum sizes are what keep the user from resizing the window. A change of
    // the size therefore has to be made in all three values checked here.
    QCOMPARE(window->minimumSize(), QSize(1144, 665));
    QCOMPARE(window->maximumSize(), QSize(1144, 665));
    QCOMPARE(window->size(), QSize(1144, 665));
    QCOMPARE(window->windowTitle(), QStringLiteral("SIVEN/KAMRO Series programming tool V0.1"));
    QCOMPARE(window->styleSheet(), QStringLiteral("padding: 4px;"));
    // The search is done with findChild() because QMainWindow::menuBar() and statusBar() create
    // the bar when there is none, so asking through them would add the very widget that must be
    // absent.
    QVERIFY(window->findChild<QMenuBar *>() == nullptr);
    QVERIFY(window->findChild<QStatusBar *>() == nullptr);
    QCOMPARE(window->centralWidget(), ui->centralwidget);

    // A window built under a name of its own keeps it.
    QMainWindow named;
    named.setObjectName(QStringLiteral("Named"));
    Ui_MainWindow other;
    other.setupUi(&named);
    QCOMPARE(named.objectName(), QStringLiteral("Named"));
}

void TestForm::toolbarHoldsSaveLoadUpdate()
{
    QCOMPARE(window->toolBarArea(ui->toolBar), Qt::TopToolBarArea);
    QVERIFY(!ui->toolBar->isMovable());
    QCOMPARE(ui->toolBar->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QCOMPARE(ui->toolBar->windowTitle(), QStringLiteral("toolBar"));
    // Comparing whole lists checks order and number too; a separator would count as one more
    // action. The outer parentheses keep the preprocessor from splitting the braced list into
    // several macro arguments at its commas.
    QCOMPARE(ui->toolBar->actions(), (QList<QAction *>{ui->actionSave, ui->actionLoad, ui->actionUpdate}));
    QCOMPARE(ui->actionSave->text(), QStringLiteral("Save"));
    QCOMPARE(ui->actionLoad->text(), QStringLiteral("Load"));
    QCOMPARE(ui->actionUpdate->text(), QStringLiteral("Update"));
    QCOMPARE(ui->actionUpdate->toolTip(), QStringLiteral("Update"));
    QCOMPARE(ui->actionChinese->text(), QStringLiteral("中文"));
    QVERIFY(ui->actionEnglish->toolTip().contains(QLatin1String("English")));
    QVERIFY(ui->actionChinese->toolTip().contains(QLatin1String("Chinese")));
    // The language actions sit nowhere.
    QVERIFY(ui->actionEnglish->associatedWidgets().isEmpty());
    QVERIFY(ui->actionChinese->associatedWidgets().isEmpty());
    for (QAction *action : {ui->actionSave, ui->actionLoad, ui->actionUpdate, ui->actionEnglish, ui->actionChinese}) {
        QVERIFY(action->font().bold());
        QCOMPARE(action->font().family(), QStringLiteral("Arial"));
    }
}

// Pages are addressed by index as well as by name, so inserting or moving one shifts the numbers
// behind it. This test pins the order of both stacks and the page each of them opens on.
void TestForm::stackPagesStandAtTheirIndexes()
{
    const QStringList pages = {"pageInfo", "pageChannel", "pageCurrent", "pageOTP", "pageRDM", "pageDALIConfiguration",
                               "pageCLO",  "pageSTD",     "pageUpdate",  "page",    "pageRDMMoreFunc"};
    // The count is compared first and a mismatch ends the test, so the loop below never asks for a
    // page past the end, for which widget() would return null.
    QCOMPARE(ui->stackedWidget->count(), pages.size());
    for (int i = 0; i < pages.size(); ++i)
        QCOMPARE(ui->stackedWidget->widget(i)->objectName(), pages[i]);
    // Index 4 is pageRDM in the list above.
    QCOMPARE(ui->stackedWidget->currentIndex(), 4);

    // The numbers in these names do not follow the stack order: page_4 is at index 1, while page_3
    // is at index 3 and is the drawing shown at the start.
    const QStringList drawings = {"page_2", "page_4", "page_5", "page_3", "page_6"};
    QCOMPARE(ui->stackedWidgetChannel->count(), drawings.size());
    for (int i = 0; i < drawings.size(); ++i)
        QCOMPARE(ui->stackedWidgetChannel->widget(i)->objectName(), drawings[i]);
    QCOMPARE(ui->stackedWidgetChannel->currentIndex(), 3);
    QCOMPARE(ui->stackedWidgetChannel->parentWidget(), ui->page);

    // Each page struct filled the page it belongs to.
    QCOMPARE(ui->P1GroupBoxQuickConfig->parentWidget(), ui->pageInfo);
    // The quick configuration box is a direct child of its page, so its parent can be compared.
    // These widgets are only required to be somewhere below their page, so a frame or group box in
    // between does no harm.
    QVERIFY(ui->pageChannel->isAncestorOf(ui->P2ButtonConState1));
    QVERIFY(ui->pageCurrent->isAncestorOf(ui->P3ChartViewOutputCurrent));
    QVERIFY(ui->pageOTP->isAncestorOf(ui->P4ChartViewOTP));
    QVERIFY(ui->page->isAncestorOf(ui->P2ButtonConState2CH2));
}

// The list and the page stack do not share their numbering all the way: row 9 is "Firmware
// update", while pageUpdate is at stack index 8. A row number must therefore not be taken for a
// page index.
void TestForm::functionListRows()
{
    const QStringList rows = {"Overview",
                              "Channel configuration",
                              "Current programming",
                              "OTP setting",
                              "RDM configuration",
                              "DALI Configuration",
                              "Constant lumen output",
                              "Smart timer dimming",
                              "Diagnostics and maintenance",
                              "Firmware update"};
    QCOMPARE(ui->ItemFunctions->count(), rows.size());
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(ui->ItemFunctions->item(i)->text(), rows[i]);
    // A list without a selection tells the user that no page has been picked yet, although the
    // stack already shows one.
    QVERIFY(ui->ItemFunctions->selectedItems().isEmpty());
    // Equal minimum and maximum widths fix the list at 250 pixels, while its height is only
    // limited from above.
    QCOMPARE(ui->ItemFunctions->minimumWidth(), 250);
    QCOMPARE(ui->ItemFunctions->maximumWidth(), 250);
    QCOMPARE(ui->ItemFunctions->maximumHeight(), 490);
}

// One row covers widgets that share a range and a start value. The page step is 0 in the spin box
// rows because the test body does not read it for them.
void TestForm::rangesAndStartValues_data()
{
    QTest::addColumn<QString>("names");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("pageStep"); // sliders only

    QTest::newRow("overview currents") << "P1SpinBoxAllCurrent P1SpinBoxCH1Current P1SpinBoxCH2Current "
                                          "P1SpinBoxCH3Current P1SpinBoxCH4Current"
                                       << 0 << 4000 << 1200 << 0;
    QTest::newRow("overview OTP start") << "P1SpinBoxOTPStartPoint" << 70 << 120 << 120 << 0;
    QTest::newRow("overview OTP end") << "P1SpinBoxOTPEndPoint" << 70 << 130 << 130 << 0;
    QTest::newRow("current spin boxes") << "P3SpinBoxProgramCurrentValueAll P3SpinBoxProgramCurrentValueCH01 "
                                           "P3SpinBoxProgramCurrentValueCH02 P3SpinBoxProgramCurrentValueCH03 "
                                           "P3SpinBoxProgramCurrentValueCH04"
                                        << 0 << 4000 << 1200 << 0;
    QTest::newRow("current sliders") << "P3HSliderProgramCurrentAll P3HSliderProgramCurrentCH01 "
                                        "P3HSliderProgramCurrentCH02 P3HSliderProgramCurrentCH03 "
                                        "P3HSliderProgramCurrentCH04"
                                     << 0 << 4000 << 1200 << 10;
    // Slider and spin box of the same setting differ on a fresh form: both sliders start at 70,
    // while the boxes below start at 120 and 130, and the slider for the start point runs to 130
    // where its box ends at 120.
    QTest::newRow("OTP sliders") << "P4HSliderOTPStartPoint P4HSliderOTPEndValue" << 70 << 130 << 70 << 10;
    QTest::newRow("OTP start spin box") << "P4SpinBoxNTCStartValue" << 70 << 120 << 120 << 0;
    QTest::newRow("OTP end spin box") << "P4SpinBoxNTCEndValue" << 70 << 130 << 130 << 0;
}

void TestForm::rangesAndStartValues()
{
    QFETCH(QString, names);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(int, pageStep);
    for (const QString &name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QWidget *w = window->findChild<QWidget *>(name);
        QVERIFY2(w, qPrintable(name));
        // The class of the widget picks the checks. A name that belongs to neither class ends in
        // QFAIL, so a wrong table entry cannot pass without anything being compared.
        if (auto *spin = qobject_cast<QSpinBox *>(w)) {
            QCOMPARE(spin->minimum(), minimum);
            QCOMPARE(spin->maximum(), maximum);
            QCOMPARE(spin->value(), value);
            QCOMPARE(spin->singleStep(), 1);
            QVERIFY(spin->prefix().isEmpty() && spin->suffix().isEmpty());
        } else if (auto *slider = qobject_cast<QSlider *>(w)) {
            QCOMPARE(slider->orientation(), Qt::Horizontal);
            QCOMPARE(slider->minimum(), minimum);
            QCOMPARE(slider->maximum(), maximum);
            QCOMPARE(slider->value(), value);
            QCOMPARE(slider->singleStep(), 1);
            QCOMPARE(slider->pageStep(), pageStep);
            QCOMPARE(slider->tickPosition(), QSlider::NoTicks);
        } else {
            QFAIL(qPrintable(name + QStringLiteral(" is neither a spin box nor a slider")));
        }
    }
}

// The two rows together cover each radio group completely, with one button of it in the first row
// and the rest in the second. Changing a default therefore means moving two names.
void TestForm::checkStates_data()
{
    QTest::addColumn<QString>("names");
    QTest::addColumn<bool>("checked");
    QTest::newRow("checked") << "P1CheckBoxOutputCurrent P1CheckBoxNTCType P1CheckBoxLEDOTP P1RButtonNTCType10K "
                                "P2CheckBoxChannel1Mask P2CheckBoxChannel2Mask P2CheckBoxChannel3Mask "
                                "P2CheckBoxChannel4Mask P2RadioBoxSingleAddrMode P4RButtonNTCType10K "
                                "P10CheckBoxChannel1Mask P10CheckBoxChannel2Mask P10CheckBoxChannel3Mask "
                                "P10CheckBoxChannel4Mask"
                             << true;
    QTest::newRow("unchecked") << "CheckBoxCommWay P1CheckBoxAddrMode checkBoxCurrentAll P1RButtonNTCType33K "
                                  "P2RadioBoxMutiAddrMode P4RButtonNTCType33K P4RButtonNTCType100K"
                               << false;
}

void TestForm::checkStates()
{
    QFETCH(QString, names);
    QFETCH(bool, checked);
    for (const QString &name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // QAbstractButton is the common base of check boxes and radio buttons, so one lookup
        // serves both kinds.
        auto *button = window->findChild<QAbstractButton *>(name);
        QVERIFY2(button, qPrintable(name));
        // One row covers many widgets, so the check passes the name along as its message; a plain
        // comparison would only report true against false.
        QVERIFY2(button->isChecked() == checked, qPrintable(name));
        // A partly checked box also reports isChecked() as true, so the state alone would not tell
        // it from a checked one. Only QCheckBox has this third state, hence the cast.
        if (auto *box = qobject_cast<QCheckBox *>(button))
            QVERIFY2(!box->isTristate(), qPrintable(name));
    }
}

void TestForm::comboItems()
{
    // Collects the entries in order, so that one list comparison covers their number, order and
    // text.
    auto items = [](QComboBox *box) {
        QStringList list;
        for (int i = 0; i < box->count(); ++i)
            list << box->itemText(i);
        return list;
    };
    QCOMPARE(items(ui->ComboBoxInterface), (QStringList{"DALI", "RDM"}));
    QCOMPARE(items(ui->ComboBoxModelName),
             (QStringList{"KAMRO-A48LGx", "KAMRO-A47LGx", "KAMRO-A40LDx", "KAMRO-A41LDx", "KAMRO-A42LDx", "KAMRO-A48LRx",
                          "KAMRO-A47LRx", "KAMRO-A40LRx", "KAMRO-A41LRx", "KAMRO-A42LRx", "KAMRO-A43LCx"}));
    // The texts are compared character by character, double spaces included, so an edit of an
    // entry in the form needs the same edit here.
    const QStringList modes = {
        "Mode 1: Single RDM driver, One DMX512 address(8bits)",
        "Mode 2: Single  RDM drvier, Two DMX512 addresses(10bits)",
        "Mode 3: Single  RDM driver, Four consecutive DMX512 addresses (8bits)",
        "Mode 4: Single  RDM driver, Eight consecutive DMX512 addresses(10bits)",
        "Mode 5: Multiple RDM drivers, Four independent DMX512 addresses(8bits)",
        "Mode 6: Multiple RDM drivers, Eight independent DMX512 addresses(10bits)",
    };
    QCOMPARE(items(ui->P1ComBoxAddrMode), modes);
    QCOMPARE(ui->P1ComBoxAddrMode->currentIndex(), 0);
    // Of the second address mode box only the number of entries is checked, not their texts.
    QCOMPARE(ui->P10ComBoxAddrMode->count(), 6);
    QCOMPARE(ui->P10ComBoxAddrMode->currentIndex(), 0);
    QVERIFY(!ui->P10ComBoxAddrMode->isEditable());
}

void TestForm::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const QList<QPair<const char *, const char *>> table = {
        {"LabelTitle", "SIVEN/KAMRO Series Programming Tool"},
        {"ButtonChinese", "中文"},
        {"ButtonEnglish", "English"},
        {"label_27", "Interface"},
        {"label_22", "Model type"},
        {"CheckBoxCommWay", "Broadcast"},
        {"ButtonConnect", "Connect"},
        {"ButtonDetect", "Detect"},
        {"labelStatus", "Connected"},
        {"btnState", ""},
        {"label", ""},
        {"P1GroupBoxBasicInfo_2", "Basic information(NA)"},
        {"label_21", "AC input:"},
        {"label_34", "Max efficiency:"},
        {"label_35", "Output voltage:"},
        {"label_36", "Programmable output current:"},
        {"label_39", "Output power:"},
        {"P1LabelACInput", "NA"},
        {"P1LabelEffciency", "NA"},
        {"P1LabelOutputVoltage", "NA"},
        {"P1LabelOutputCurrent", "NA"},
        {"P1LabelPower", "NA"},
        {"P1LabelDriverFig", ""},
        {"P1ButtonReadAllData", "Read all data and status"},
        {"P1GroupBoxQuickConfig", "Quick configuration"},
        {"P1CheckBoxAddrMode", "Address modes:"},
        {"P1CheckBoxOutputCurrent", "Output current(mA):"},
        {"checkBoxCurrentAll", "All"},
        {"label_Outputcurrent4Channel_7", "CH1"},
        {"label_Outputcurrent4Channel_10", "CH4"},
        {"P1CheckBoxNTCType", "NTC Type:"},
        {"P1RButtonNTCType10K", "10K"},
        {"P1RButtonNTCType33K", "33K"},
        {"P1CheckBoxLEDOTP", "LED OTP point(℃):"},
        {"label_LEDTemp", "Start point"},
        {"label_LEDTemp1", "End point"},
        {"P1ButtonReadQuickConfig", "Read"},
        {"P1ButtonWriteQuickConfig", "Write"},
        {"P2GroupBoxChannelState", "Enable/Disable channels"},
        {"P2GroupBoxAddressMode", "Address modes"},
        {"P2RadioBoxSingleAddrMode", "Single address mode"},
        {"P2RadioBoxMutiAddrMode", "Multiple addresses mode"},
        {"P2CheckBoxChannel3Mask", "CH03"},
        {"P3GroupBoxCurrentProgramming", "Current programming"},
        {"label_239", "All"},
        {"label_249", "CH01"},
        {"label_264", "CH02"},
        {"label_266", "CH03"},
        {"label_269", "CH04"},
        {"label_240", "mA"},
        {"label_270", "mA"},
        {"P3ButtonCurrentPrgrammingWrite", "Write"},
        {"P3ButtonCurrentPrgrammingRead", "Read"},
        {"P3GroupBoxCurrentCurve", "Output current and voltage"},
        {"P4GroupBoxNTCType", "NTC type of LED fixture"},
        {"P4RButtonNTCType100K", "100K"},
        {"P4GroupBoxLampOTP", "OTP of LED fixture"},
        {"label_6", "OTP start point"},
        {"label_16", "OTP end point"},
        {"label_7", "℃"},
        {"label_17", "℃"},
        {"P4ButtonOTPWrite", "Write"},
        {"P4ButtonOTPRead", "Read"},
        {"P4LuminaireOTPCurve", "LED fixture OTP curve "},
        {"P10GroupBoxChannelState", "Enable/Disable channels"},
        {"P10CheckBoxChannel1Mask", "CH01"},
        {"P10CheckBoxChannel4Mask", "CH04"},
        {"P10GroupBoxAddrMode", "Address modes"},
        {"P10ButtonRDMModeWrite", "Write"},
        {"P10ButtonRDMModeRead", "Read"},
        {"P2ButtonConState1_2", ""},
    };
    // Object names are plain ASCII, but the texts contain characters such as 中文 and ℃, so the
    // second column is decoded as UTF-8. Reading it as Latin-1 would turn each of these into
    // several wrong characters.
    for (const auto &entry : table)
        QTest::newRow(entry.first) << QString::fromLatin1(entry.first) << QString::fromUtf8(entry.second);
}

void TestForm::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QObject *object = window->findChild<QObject *>(name);
    QVERIFY(object);
    // A group box has a title, not a text, and so needs a branch of its own. None of the three
    // classes derives from another, so the order of the casts does not matter.
    if (auto *group = qobject_cast<QGroupBox *>(object))
        QCOMPARE(group->title(), text);
    else if (auto *label = qobject_cast<QLabel *>(object))
        QCOMPARE(label->text(), text);
    else if (auto *button = qobject_cast<QAbstractButton *>(object))
        QCOMPARE(button->text(), text);
    else
        QFAIL("no text property known");
}

void TestForm::buttonSheetsFollowReadAndWrite()
{
    // Every button that writes or starts an action is blue, every button that reads is green.
    int blue = 0, green = 0;
    // The buttons are found by class and sorted by parts of their names, so a new button falls
    // under the rule as soon as its name contains one of these words. A button that matches no
    // branch is passed over; the two language buttons are such a case, and their sheet is checked
    // in sheetsOfOtherWidgets().
    const QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        const QString name = button->objectName();
        // The comparison is case sensitive and this branch comes first, so a name containing both
        // Read and Write would be expected to be green.
        if (name.contains(QLatin1String("Read"))) {
            QVERIFY2(button->styleSheet() == FormSheet::GreenButton, qPrintable(name));
            ++green;
        } else if (name.contains(QLatin1String("Write")) || name.contains(QLatin1String("Set"))
                   || name == QLatin1String("ButtonConnect") || name == QLatin1String("ButtonDetect")
                   || name == QLatin1String("P9ButtonFirmwareUpdate")) {
            QVERIFY2(button->styleSheet() == FormSheet::BlueButton, qPrintable(name));
            ++blue;
        } else if (name.contains(QLatin1String("ConState")) || name == QLatin1String("btnState")) {
            QVERIFY2(button->styleSheet() == FormSheet::Lamp, qPrintable(name));
            QVERIFY2(button->text().isEmpty(), qPrintable(name));
        }
    }
    // The lower bounds keep the test from passing when the name matching finds nothing. The names
    // tabulated in this file already give six blue buttons, four with Write plus Connect and
    // Detect, and five green ones with Read. Buttons of further pages may add to both.
    QVERIFY(blue >= 6);
    QVERIFY(green >= 5);
}

// Sheets shared by many widgets are taken from the constants, so restyling a constant needs no
// change here; what is checked is which widget has which sheet. The picture sheets are written
// out, so a changed path does need one.
void TestForm::sheetsOfOtherWidgets_data()
{
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("sheet");
    QTest::newRow("group boxes") << "P1GroupBoxBasicInfo_2 P1GroupBoxQuickConfig P2GroupBoxChannelState "
                                    "P2GroupBoxAddressMode P3GroupBoxCurrentProgramming P3GroupBoxCurrentCurve "
                                    "P4GroupBoxNTCType P4GroupBoxLampOTP P4LuminaireOTPCurve P10GroupBoxChannelState "
                                    "P10GroupBoxAddrMode"
                                 << FormSheet::GroupBox;
    QTest::newRow("combo boxes") << "ComboBoxInterface ComboBoxModelName P1ComBoxAddrMode P10ComBoxAddrMode"
                                 << FormSheet::Combo;
    QTest::newRow("spin boxes") << "P1SpinBoxAllCurrent P1SpinBoxCH1Current P1SpinBoxCH4Current P1SpinBoxOTPStartPoint "
                                   "P1SpinBoxOTPEndPoint P3SpinBoxProgramCurrentValueAll "
                                   "P3SpinBoxProgramCurrentValueCH03 P4SpinBoxNTCStartValue P4SpinBoxNTCEndValue"
                                << FormSheet::SpinBox;
    QTest::newRow("sliders") << "P3HSliderProgramCurrentAll P3HSliderProgramCurrentCH01 P3HSliderProgramCurrentCH02 "
                                "P3HSliderProgramCurrentCH03 P3HSliderProgramCurrentCH04 P4HSliderOTPStartPoint "
                                "P4HSliderOTPEndValue"
                             << SliderEnable;
    QTest::newRow("language buttons") << "ButtonChinese ButtonEnglish" << FormSheet::LanguageButton;
    QTest::newRow("function list") << "ItemFunctions" << FormSheet::FunctionList;
    QTest::newRow("page stack") << "stackedWidget" << FormSheet::PageStack;
    QTest::newRow("logo") << "label_9" << "border-image: url(:/rc/rc/corvaneLogo_150.png);";
    QTest::newRow("title") << "LabelTitle" << FormSheet::Title;
    QTest::newRow("LED pictures") << "P2LabelLED1 P2LabelLED3 P10LabelLED1 P10LabelLED4 P2LabelLED1_2 P2LabelLED3_2 "
                                     "P2LabelLED2CH1 P2LabelLED2CH2"
                                  << "border-image: url(:/rc/rc/LED1.png);";
    QTest::newRow("4channel") << "label_37" << "border-image: url(:/rc/rc/4channel.png);";
    // The suffix is .PNG here and .png in the row before. Resource paths are case sensitive in Qt,
    // so the spelling has to stay as it is.
    QTest::newRow("4channel2_1") << "label_32" << "border-image: url(:/rc/rc/4channel2_1.PNG);";
    QTest::newRow("4channel2_2") << "label_33" << "border-image: url(:/rc/rc/4channel2_2.PNG);";
    QTest::newRow("3channel") << "label_29 label_28" << "border-image: url(:/rc/rc/3channel.PNG);";
    QTest::newRow("2channel") << "label_40" << "border-image: url(:/rc/rc/2channel.png);";
}

void TestForm::sheetsOfOtherWidgets()
{
    QFETCH(QString, names);
    QFETCH(QString, sheet);
    for (const QString &name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QWidget *w = window->findChild<QWidget *>(name);
        QVERIFY2(w, qPrintable(name));
        // styleSheet() returns only what was set on the widget itself, not what it takes from its
        // parents or the window, and the comparison is exact down to the white space.
        QVERIFY2(w->styleSheet() == sheet, qPrintable(name + QStringLiteral(": ") + w->styleSheet()));
    }
}

// Rows are grouped by the font that results, not by the one that was set. A widget moved out of a
// bold group box can therefore land in another row although its own font did not change.
void TestForm::fonts_data()
{
    QTest::addColumn<QString>("names");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("bold"); // as shown, after the parent's weight is resolved
    QTest::newRow("title") << "LabelTitle" << 22 << true;
    QTest::newRow("bold 12") << "ButtonChinese ButtonEnglish ButtonConnect ButtonDetect btnState "
                                "P1GroupBoxBasicInfo_2 P1GroupBoxQuickConfig P1ButtonReadAllData checkBoxCurrentAll "
                                "label_Outputcurrent4Channel_7 label_LEDTemp P3GroupBoxCurrentCurve "
                                "P3ButtonCurrentPrgrammingRead P4LuminaireOTPCurve P4ButtonOTPWrite "
                                "P10GroupBoxChannelState P10ButtonRDMModeRead P2ButtonConState1_2"
                             << 12 << true;
    QTest::newRow("normal 12") << "label_27 label_22 CheckBoxCommWay label_239 label_263 label_6 label_17" << 12 << false;
    // Their fonts leave the weight to the bold group box they sit in.
    QTest::newRow("inherit bold 12") << "P1CheckBoxAddrMode P1SpinBoxAllCurrent P1SpinBoxCH2Current P1RButtonNTCType33K "
                                        "P1SpinBoxOTPEndPoint P3SpinBoxProgramCurrentValueCH01 P4RButtonNTCType10K "
                                        "P4SpinBoxNTCStartValue P10CheckBoxChannel2Mask P10ComBoxAddrMode "
                                        "P2RadioBoxMutiAddrMode"
                                     << 12 << true;
    // Regular inside its bold group: the longest address mode fits the box only so.
    QTest::newRow("normal 10") << "P1ComBoxAddrMode" << 10 << false;
    QTest::newRow("bold 11") << "P1LabelACInput P1LabelPower P3GroupBoxCurrentProgramming P4GroupBoxNTCType "
                                "P4GroupBoxLampOTP P10GroupBoxAddrMode P2GroupBoxAddressMode"
                             << 11 << true;
    // These are the captions, such as "AC input:"; the values beside them, such as P1LabelACInput,
    // are in the bold row above.
    QTest::newRow("normal 11") << "label_21 label_34 label_39" << 11 << false;
    QTest::newRow("plain 12 outside groups") << "ComboBoxInterface ComboBoxModelName ItemFunctions" << 12 << false;
    QTest::newRow("status") << "labelStatus" << 9 << false;
}

void TestForm::fonts()
{
    QFETCH(QString, names);
    QFETCH(int, pointSize);
    QFETCH(bool, bold);
    for (const QString &name : names.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QWidget *w = window->findChild<QWidget *>(name);
        QVERIFY2(w, qPrintable(name));
        // font() gives the font after the parent's attributes have been merged in, and family()
        // the family asked for, not the one the system put in its place. The test therefore passes
        // on a machine without Arial.
        QCOMPARE(w->font().family(), QStringLiteral("Arial"));
        QVERIFY2(w->font().pointSize() == pointSize, qPrintable(name));
        QVERIFY2(w->font().bold() == bold, qPrintable(name));
    }
}

void TestForm::everythingStartsEnabledAndShown()
{
    // Only the Constant lumen output page holds widgets created disabled; none is created hidden
    // (the stacks themselves hide the pages they do not show).
    const QList<QWidget *> all = window->findChildren<QWidget *>();
    for (QWidget *w : all) {
        // Popups (a combo box's list) are windows of their own, so follow parents across windows.
        bool onCLOPage = false;
        // The walk starts at the widget itself, so the page is left out together with its
        // contents. isAncestorOf() would not do here, since it stops at the border of a window and
        // would miss the popups.
        for (QWidget *p = w; p && !onCLOPage; p = p->parentWidget())
            onCLOPage = p == ui->pageCLO;
        if (onCLOPage || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // Collects the names of all parents for the message, because isEnabled() is also false
        // when only a parent is disabled and the widget named first may not be the cause.
        QString where = w->objectName() + QLatin1Char('/') + QLatin1String(w->metaObject()->className());
        for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
            where += QLatin1String(" in ") + p->objectName();
        QVERIFY2(w->isEnabled(), qPrintable(where));
        // isHidden() is true only for a widget hidden by itself, whereas isVisible() would be
        // false for everything here, as the window is not shown. Direct children of a stack are
        // left out because the stack hides all but one of them, and unnamed widgets because Qt's
        // own helpers are among them.
        const bool stackPage = qobject_cast<const QStackedWidget *>(w->parentWidget()) != nullptr;
        if (!stackPage && !w->objectName().isEmpty())
            QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
    }
}

// Each row lists one group completely, beginning with the button that is checked on a fresh form.
// The first click therefore meets a button already on, and each later one has to move the mark.
void TestForm::radioButtonsExcludeEachOther_data()
{
    QTest::addColumn<QString>("names");
    QTest::newRow("overview NTC") << "P1RButtonNTCType10K P1RButtonNTCType33K";
    QTest::newRow("OTP NTC") << "P4RButtonNTCType10K P4RButtonNTCType33K P4RButtonNTCType100K";
    QTest::newRow("older channel page") << "P2RadioBoxSingleAddrMode P2RadioBoxMutiAddrMode";
}

void TestForm::radioButtonsExcludeEachOther()
{
    QFETCH(QString, names);
    QList<QRadioButton *> radios;
    for (const QString &name : names.split(QLatin1Char(' ')))
        radios << window->findChild<QRadioButton *>(name);
    // findChild() gives null for an unknown name; the check stops the test before the code below
    // uses such a pointer.
    QVERIFY(!radios.contains(nullptr));
    window->show();
    ui->stackedWidget->setCurrentWidget(radios.first()->window() == window
                                            ? qobject_cast<QWidget *>(radios.first()->parentWidget()->parentWidget())
                                            : nullptr);
    for (QRadioButton *radio : radios) {
        QWidget *pageOf = radio;
        // Climbs to the direct child of the stack, which is the only kind of widget
        // setCurrentWidget() accepts. The widget must lie inside the stack, or the loop would run
        // past the window into a null parent.
        while (pageOf->parentWidget() != ui->stackedWidget)
            pageOf = pageOf->parentWidget();
        ui->stackedWidget->setCurrentWidget(pageOf);
        radio->click();
        QVERIFY(radio->isChecked());
        radio->click(); // clicking a checked radio leaves it checked
        QVERIFY(radio->isChecked());
        for (QRadioButton *other : radios)
            if (other != radio)
                QVERIFY2(!other->isChecked(), qPrintable(other->objectName()));
    }
}

// Tries three ways past the limits of a box: stepping up from the maximum, typing a number that is
// too large, and setting a value below the minimum.
void TestForm::spinBoxesRefuseValuesAboveTheirMaximum()
{
    window->show();
    ui->stackedWidget->setCurrentWidget(ui->pageCurrent);
    struct Case
    {
        QSpinBox *box;
        int maximum;
        const char *tooLarge;
    };
    const Case cases[] = {
        {ui->P3SpinBoxProgramCurrentValueCH01, 4000, "4001"},
        {ui->P4SpinBoxNTCStartValue, 120, "121"},
        {ui->P4SpinBoxNTCEndValue, 130, "131"},
        {ui->P1SpinBoxCH3Current, 4000, "5000"},
    };
    for (const Case &c : cases) {
        c.box->setValue(c.maximum);
        // A box with wrapping turned on would jump to its minimum here, so this step also shows
        // that wrapping is off.
        c.box->stepUp();
        QCOMPARE(c.box->value(), c.maximum);
        // 100 lies within the range of all four boxes, so typing starts from a valid value below
        // the maximum. Selecting the text makes the typed digits replace it; otherwise they would
        // be added to it.
        c.box->setValue(100);
        c.box->selectAll();
        QTest::keyClicks(c.box, QString::fromLatin1(c.tooLarge));
        QTest::keyClick(c.box, Qt::Key_Enter);
        // Only the upper limit is checked, because the value left over depends on which digits the
        // box accepted before it refused one. For 5000 with a maximum of 4000, for example, the
        // last digit is the one that goes too far.
        QVERIFY2(c.box->value() <= c.maximum, qPrintable(c.box->objectName()));
        // Out-of-range values are moved to the nearest limit, so 0 becomes 70 in the two OTP boxes
        // and stays 0 in the two current boxes.
        c.box->setValue(0);
        QCOMPARE(c.box->value(), c.box->minimum());
    }
}

void TestForm::sliderKeysStepByOneAndTen()
{
    window->show();
    // One slider ranges from 0 to 4000 and the other from 70 to 130. Starting at 100, the keys
    // below move between 89 and 110, so neither slider reaches a limit that would cut a step
    // short.
    for (QSlider *slider : {ui->P3HSliderProgramCurrentCH02, ui->P4HSliderOTPEndValue}) {
        QWidget *pageOf = slider;
        while (pageOf->parentWidget() != ui->stackedWidget)
            pageOf = pageOf->parentWidget();
        ui->stackedWidget->setCurrentWidget(pageOf);
        slider->setValue(100);
        QTest::keyClick(slider, Qt::Key_PageUp);
        QCOMPARE(slider->value(), 110);
        // Two steps down from 110 pass the start value and end at 90, which shows the page step
        // working in both directions; the arrow keys then do the same around 90 with steps of one.
        QTest::keyClick(slider, Qt::Key_PageDown);
        QTest::keyClick(slider, Qt::Key_PageDown);
        QCOMPARE(slider->value(), 90);
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(slider->value(), 91);
        QTest::keyClick(slider, Qt::Key_Left);
        QTest::keyClick(slider, Qt::Key_Left);
        QCOMPARE(slider->value(), 89);
    }
}

// One lamp from the window frame and one from each kind of channel drawing; the sheet itself is
// compared for all lamps in buttonSheetsFollowReadAndWrite().
void TestForm::lampIsGreenWhenEnabledAndRedWhenDisabled_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("connection lamp") << "btnState";
    QTest::newRow("three-channel lamp") << "P2ButtonConState2_2";
    QTest::newRow("four-channel lamp") << "P2Button4CHConState3";
    QTest::newRow("two-channel lamp") << "P2ButtonConState2CH1";
}

void TestForm::lampIsGreenWhenEnabledAndRedWhenDisabled()
{
    QFETCH(QString, name);
    auto *lamp = window->findChild<QPushButton *>(name);
    QVERIFY(lamp);
    QVERIFY(lamp->text().isEmpty());
    QVERIFY(!lamp->isCheckable());
    // grab() paints the lamp into a pixmap even though the window is not shown. The centre is
    // taken from the size of the image, not of the widget, so it also holds when the screen scale
    // makes the image larger.
    auto centre = [lamp] {
        const QImage image = lamp->grab().toImage();
        return QColor(image.pixel(image.width() / 2, image.height() / 2));
    };
    // The colours are compared exactly, which works because a lamp has no text that could cover
    // its centre.
    QCOMPARE(centre(), QColor(0, 255, 0));
    // The enabled state is all that switches the colour, so code that wants a red lamp disables
    // it. Enabling it again must bring the green back.
    lamp->setEnabled(false);
    QCOMPARE(centre(), QColor(255, 0, 0));
    lamp->setEnabled(true);
    QCOMPARE(centre(), QColor(0, 255, 0));
    // Only the connection lamp has a fixed size of 20 by 20. The lamps in the drawings are shaped
    // to fit their picture, such as 21 by 51 for P2ButtonConState2_2.
    if (name == QLatin1String("btnState"))
        QCOMPARE(lamp->size(), QSize(20, 20));
}

// The parts of a drawing stand at fixed coordinates within its frame, without a layout. The
// numbers belong together: P2LabelLED3_2 starts at 150 and is 171 wide, which takes it exactly to
// the right edge at 321.
void TestForm::drawingGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("4channel2_1") << "label_32" << QRect(0, 0, 321, 231);
    QTest::newRow("3channel") << "label_29" << QRect(0, 0, 171, 231);
    QTest::newRow("old 3channel") << "label_28" << QRect(0, 0, 171, 231);
    QTest::newRow("2channel") << "label_40" << QRect(0, 0, 171, 231);
    QTest::newRow("4ch lamp 1") << "P2Button4CHConState1" << QRect(140, 70, 21, 31);
    QTest::newRow("4ch lamp 4 multi") << "P2Button4CHConState4_2" << QRect(140, 160, 21, 31);
    QTest::newRow("3ch lamp 2") << "P2ButtonConState2_2" << QRect(150, 90, 21, 51);
    QTest::newRow("3ch LED 3") << "P2LabelLED3_2" << QRect(150, 140, 171, 61);
    QTest::newRow("2ch lamp 2") << "P2ButtonConState2CH2" << QRect(160, 150, 21, 51);
    QTest::newRow("2ch LED 1") << "P2LabelLED2CH1" << QRect(160, 10, 171, 61);
    QTest::newRow("old lamp 3") << "P2ButtonConState3" << QRect(150, 150, 21, 51);
    QTest::newRow("old LED 1") << "P2LabelLED1" << QRect(150, 20, 171, 61);
}

void TestForm::drawingGeometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QWidget *w = window->findChild<QWidget *>(name);
    QVERIFY(w);
    QCOMPARE(w->geometry(), geometry);
    // The coordinates only make sense in a frame of this size, so the frame is checked along with
    // each part.
    QCOMPARE(w->parentWidget()->size(), QSize(321, 231));
    // childAt() returns the topmost child at a point in the parent's coordinates, here (150, 85)
    // for the lamp at (140, 70) with size 21 by 31. Later siblings lie above earlier ones, so
    // creating a picture after its lamp would cover the lamp and fail here.
    if (auto *lamp = qobject_cast<QPushButton *>(w)) {
        // The lamp lies above the drawing and the LED pictures.
        QCOMPARE(lamp->parentWidget()->childAt(lamp->geometry().center()), lamp);
    }
}

// The window cannot grow, so a page that needs more room than the stack gives it would have its
// contents squeezed or cut off. The check fails as soon as a longer text or larger font pushes a
// page over that size.
void TestForm::pagesFitTheirContents()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    for (QWidget *p : {ui->pageInfo, ui->pageChannel, ui->pageCurrent, ui->pageOTP, ui->page}) {
        ui->stackedWidget->setCurrentWidget(p);
        // Layouts are recalculated through posted events, so these have to run before the page has
        // the size it is measured by.
        QCoreApplication::processEvents();
        // This minimum follows from the text widths and so from the font resolution, which is why
        // main() sets that to a known value.
        const QSize need = p->layout()->minimumSize();
        QVERIFY2(need.width() <= p->width() && need.height() <= p->height(),
                 qPrintable(p->objectName() + QStringLiteral(" needs %1x%2, has %3x%4")
                                                  .arg(need.width()).arg(need.height())
                                                  .arg(p->width()).arg(p->height())));
    }
}

void TestForm::sizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");
    // The value Qt uses when no maximum has been set; a 0 in the minimum column likewise means
    // that the form leaves that direction open.
    const int big = QWIDGETSIZE_MAX;
    QTest::newRow("label") << "label" << QSize(144, 0) << QSize(big, big);
    QTest::newRow("LabelTitle") << "LabelTitle" << QSize(341, 40) << QSize(600, 40);
    QTest::newRow("ButtonChinese") << "ButtonChinese" << QSize(72, 0) << QSize(big, big);
    QTest::newRow("ComboBoxInterface") << "ComboBoxInterface" << QSize(100, 28) << QSize(200, 31);
    QTest::newRow("ComboBoxModelName") << "ComboBoxModelName" << QSize(200, 28) << QSize(200, 31);
    QTest::newRow("CheckBoxCommWay") << "CheckBoxCommWay" << QSize(0, 0) << QSize(100, big);
    QTest::newRow("label_9") << "label_9" << QSize(120, 40) << QSize(120, 40);
    QTest::newRow("btnState") << "btnState" << QSize(20, 20) << QSize(20, 20);
    QTest::newRow("frame_7") << "frame_7" << QSize(0, 0) << QSize(big, 179);
    QTest::newRow("P1LabelDriverFig") << "P1LabelDriverFig" << QSize(171, 111) << QSize(171, 111);
    QTest::newRow("P1GroupBoxBasicInfo_2") << "P1GroupBoxBasicInfo_2" << QSize(0, 0) << QSize(big, 179);
    QTest::newRow("P1LabelACInput") << "P1LabelACInput" << QSize(111, 21) << QSize(111, 21);
    QTest::newRow("P1LabelEffciency") << "P1LabelEffciency" << QSize(111, 21) << QSize(111, 21);
    QTest::newRow("P1LabelOutputCurrent") << "P1LabelOutputCurrent" << QSize(120, 21) << QSize(150, 21);
    QTest::newRow("P1ComBoxAddrMode") << "P1ComBoxAddrMode" << QSize(61, 28) << QSize(500, 31);
    QTest::newRow("label_LEDTemp") << "label_LEDTemp" << QSize(111, 21) << QSize(big, 21);
    QTest::newRow("P2GroupBoxChannelState") << "P2GroupBoxChannelState" << QSize(0, 0) << QSize(big, 100);
    QTest::newRow("P3ButtonCurrentPrgrammingRead") << "P3ButtonCurrentPrgrammingRead" << QSize(88, 0) << QSize(big, big);
    QTest::newRow("P3GroupBoxCurrentCurve") << "P3GroupBoxCurrentCurve" << QSize(521, 111) << QSize(900, 900);
    QTest::newRow("P4ButtonOTPWrite") << "P4ButtonOTPWrite" << QSize(88, 0) << QSize(big, big);
    QTest::newRow("P4LuminaireOTPCurve") << "P4LuminaireOTPCurve" << QSize(521, 111) << QSize(900, 900);
    QTest::newRow("P10GroupBoxChannelState") << "P10GroupBoxChannelState" << QSize(0, 0) << QSize(big, 100);
    QTest::newRow("P10ComBoxAddrMode") << "P10ComBoxAddrMode" << QSize(61, 28) << QSize(700, 31);
    QTest::newRow("drawing frame") << "frame_5" << QSize(321, 231) << QSize(321, 231);
    QTest::newRow("lamp") << "P2Button4CHConState2" << QSize(20, 20) << QSize(100, 100);
}

void TestForm::sizes()
{
    QFETCH(QString, name);
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);
    QWidget *w = window->findChild<QWidget *>(name);
    QVERIFY(w);
    // The maximum is compared exactly for every kind of widget; the leeway below is for the
    // minimum width of combo boxes alone.
    QCOMPARE(w->maximumSize(), maximum);
    if (qobject_cast<QComboBox *>(w)) {
        // A combo box grows from the form's minimum width to what its widest item needs.
        QVERIFY2(w->minimumWidth() >= minimum.width(), qPrintable(QString::number(w->minimumWidth())));
        QCOMPARE(w->minimumHeight(), minimum.height());
    } else {
        QCOMPARE(w->minimumSize(), minimum);
    }
}

void TestForm::everyImageTheFormNamesIsInTheBundle()
{
    // Every picture named in a sheet or icon resolves in the image bundle.
    const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    // Counts uses, not different files: a picture shown by several labels is counted once for each
    // of them.
    int pictures = 0;
    const QList<QWidget *> all = window->findChildren<QWidget *>();
    for (QWidget *w : all) {
        // A sheet may name several pictures, for instance for different states, so all matches are
        // taken. From "border-image: url(:/rc/rc/LED1.png);" the group captures
        // ":/rc/rc/LED1.png", which QFile looks up among the resources.
        auto it = url.globalMatch(w->styleSheet());
        while (it.hasNext()) {
            const QString path = it.next().captured(1);
            QVERIFY2(QFile::exists(path), qPrintable(w->objectName() + QStringLiteral(": ") + path));
            ++pictures;
        }
    }
    // Keeps the test from passing when the pattern matches nothing, for example after a change in
    // how the sheets write their paths.
    QVERIFY(pictures > 20);
    // A missing image raises no error when an icon is made from it; the icon merely offers no
    // sizes, so that is what is checked for the window, the actions and the list rows.
    QVERIFY(!window->windowIcon().availableSizes().isEmpty());
    for (QAction *action : {ui->actionSave, ui->actionLoad, ui->actionUpdate, ui->actionEnglish, ui->actionChinese})
        QVERIFY2(!action->icon().availableSizes().isEmpty(), qPrintable(action->objectName()));
    for (int row = 0; row < ui->ItemFunctions->count(); ++row)
        QVERIFY2(!ui->ItemFunctions->item(row)->icon().availableSizes().isEmpty(), qPrintable(QString::number(row)));
}

void TestForm::screenshots()
{
    const QString dir = qEnvironmentVariable("FORM_SCREENSHOT_DIR");
    // Without the folder the test is reported as skipped and ends here, so a normal run writes no
    // files.
    if (dir.isEmpty())
        QSKIP("set FORM_SCREENSHOT_DIR to write screenshots");
    QDir().mkpath(dir);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Files are named after the stack index, such as page0.png. The page with the channel drawings
    // is at index 9 and gives one file for each drawing, page9_drawing0.png to page9_drawing4.png,
    // in place of a single page9.png.
    for (int i = 0; i < ui->stackedWidget->count(); ++i) {
        ui->stackedWidget->setCurrentIndex(i);
        if (ui->stackedWidget->currentWidget() == ui->page) {
            for (int d = 0; d < ui->stackedWidgetChannel->count(); ++d) {
                ui->stackedWidgetChannel->setCurrentIndex(d);
                QCoreApplication::processEvents();
                QVERIFY(window->grab().save(QStringLiteral("%1/page%2_drawing%3.png").arg(dir).arg(i).arg(d)));
            }
            // Goes back to the drawing the form starts with.
            ui->stackedWidgetChannel->setCurrentIndex(3);
            continue;
        }
        // Lets the page just switched to be laid out before it is painted into the picture.
        QCoreApplication::processEvents();
        QVERIFY(window->grab().save(QStringLiteral("%1/page%2.png").arg(dir).arg(i)));
    }
}

// Written out in place of QTEST_MAIN because the font resolution must be in the environment before
// QApplication is created. A value already set from outside is kept, though the size checks may
// then come out differently.
int main(int argc, char **argv)
{
    // Lay the form out at the 96 dpi of the desktops it is made for (the offscreen platform
    // reports 100).
    if (!qEnvironmentVariableIsSet("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    QApplication app(argc, argv);
    // Registers the images by hand, which Qt requires when they are linked in from a static
    // library. The :/rc paths in sheets and icons resolve only after the resource is registered,
    // so this comes before the first form is built.
    Q_INIT_RESOURCE(rc);
    TestForm test;
    // The return value is the number of failed tests, so the process exits with 0 only when none
    // failed.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_form.moc"
