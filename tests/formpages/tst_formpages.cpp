// Builds the RDM, DALI, constant lumen output, smart timer dimming, firmware update and
// diagnostics pages of the main window form each on a plain widget and checks what the form sets.
#include "main_ui_page11.h"
#include "main_ui_page5.h"
#include "main_ui_page6.h"
#include "main_ui_page7.h"
#include "main_ui_page8.h"
#include "main_ui_page9.h"
#include "main_ui_sheets.h"

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>
#include <QTimeEdit>
#include <memory>

// The test tables below carry widgets in QWidget * columns, and addColumn, QFETCH and the row
// streaming pass values through Qt's meta-type system, so the pointer type has to be known there.
// One base-class column serves widgets of many classes; the tests that need more cast back with
// qobject_cast.
Q_DECLARE_METATYPE(QWidget *)

class TestFormPages : public QObject
{
    Q_OBJECT

    Ui_MainWindowPage5 p5{};
    Ui_MainWindowPage6 p6{};
    Ui_MainWindowPage7 p7{};
    Ui_MainWindowPage8 p8{};
    Ui_MainWindowPage9 p9{};
    Ui_MainWindowPage11 p11{};
    // Stack index -> the plain widget the page was built on.
    std::map<int, std::unique_ptr<QWidget>> hosts;

    // Makes the bare widget that stands in for one page of the stack, keeps ownership in hosts
    // under the stack index, and hands back a raw pointer for the page's setup function. Use each
    // index once: storing a second widget under the same key destroys the first with its children,
    // leaving the pointers in its form struct dangling.
    QWidget *host(int index, const char *pageName)
    {
        auto w = std::make_unique<QWidget>();
        w->setObjectName(QString::fromLatin1(pageName));
        // The window's own sheet reaches every page in the program.
        w->setStyleSheet(FormSheet::Window);
        // The widths and heights measured in sizes() come from laying the page out at this size,
        // so changing it can move results there without any change to a form.
        w->resize(870, 520);
        // The raw pointer has to be taken before the move, which leaves w empty.
        QWidget *raw = w.get();
        hosts[index] = std::move(w);
        return raw;
    }

private slots:
    // Qt Test runs initTestCase first and the other slots in the order they are declared. A slot
    // ending in _data is not a test itself but fills the table for its namesake just before that
    // runs, so the tables can read pointers that initTestCase has filled. Tests declared later see
    // whatever state the earlier ones leave, which is why those that change a widget put it back.
    void initTestCase();
    void grabPages(); // first, before any test types into or clicks the pages
    void namesAndClasses_data();
    void namesAndClasses();
    void spinBoxes_data();
    void spinBoxes();
    void typedBoundaries_data();
    void typedBoundaries();
    void comboItems_data();
    void comboItems();
    void texts_data();
    void texts();
    void startState();
    void radioSetsAreExclusive();
    void lampsShowGreenOrRed();
    void sizes_data();
    void sizes();
    void fontsFollowTheirParents();
};

// Builds the six pages once for the whole run and shows them; the tests share these widgets
// instead of building their own. A failed check here makes Qt Test skip the test functions, since
// they would work on pages that are not ready.
void TestFormPages::initTestCase()
{
#ifdef SIVEN_HAVE_RC
    // Resources linked in from a static library are not registered by themselves, so this call
    // does it by hand, before a page is built whose style sheet names a picture under :/rc. The
    // argument must match the base name of the resource file.
    Q_INIT_RESOURCE(rc);
#endif
    // The stack counts from 0 and the forms from 1, so page N is built on index N - 1: page 5 on
    // 4, page 11 on 10. The tables use the index, not the page number. Setup goes before
    // retranslate because the texts are put on widgets that setup creates.
    p5.setupPage5(host(4, "pageRDM"));
    p5.retranslatePage5();
    p6.setupPage6(host(5, "pageDALIConfiguration"));
    p6.retranslatePage6();
    p7.setupPage7(host(6, "pageCLO"));
    p7.retranslatePage7();
    p8.setupPage8(host(7, "pageSTD"));
    p8.retranslatePage8();
    p9.setupPage9(host(8, "pageUpdate"));
    p9.retranslatePage9();
    p11.setupPage11(host(10, "pageRDMMoreFunc"));
    p11.retranslatePage11();
    // Layouts get their final geometry when a window is shown, and the typing and clicking tests
    // act on visible widgets. Waiting for exposure keeps the first test from running against a
    // window the platform has not yet put up.
    for (auto &h : hosts) {
        h.second->show();
        QVERIFY(QTest::qWaitForWindowExposed(h.second.get()));
    }
}

// Every member points at a widget of its own object name and class, unique on its page.
void TestFormPages::namesAndClasses_data()
{
    QTest::addColumn<QWidget *>("widget");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
// The member name is turned into text twice, as the row's tag and as the object name expected, so
// a row passes only if the two agree. The cast is needed because a streamed value must have
// exactly the column's type; it also refuses to compile for a member that is not a widget. n is
// the stack index under which the page is kept in hosts.
#define ROW(n, ui, m, cls) QTest::newRow(#m) << static_cast<QWidget *>(ui.m) << n << QStringLiteral(#m) << QStringLiteral(#cls)
    ROW(4, p5, P5GroupBoxDriverAddress, QGroupBox);
    ROW(4, p5, label_41, QLabel);
    ROW(4, p5, label_47, QLabel);
    ROW(4, p5, P5SpinBoxAddressCH01, QSpinBox);
    ROW(4, p5, P5SpinBoxAddressCH04, QSpinBox);
    ROW(4, p5, P5ButtonWriteRDMAddr, QPushButton);
    ROW(4, p5, P5ButtonReadRDMAddr, QPushButton);
    ROW(4, p5, P5GroupBoxDMXDLevel, QGroupBox);
    ROW(4, p5, label_194, QLabel);
    ROW(4, p5, label_216, QLabel);
    ROW(4, p5, P5SpinBoxDefaultlevelCH01, QSpinBox);
    ROW(4, p5, P5SpinBoxDefaultlevelCH04, QSpinBox);
    ROW(4, p5, P5ButtonWriteDMXDLevel, QPushButton);
    ROW(4, p5, P5ButtonReadDMXDLevel, QPushButton);
    ROW(4, p5, P5GroupBoxDim, QGroupBox);
    ROW(4, p5, label_196, QLabel);
    ROW(4, p5, P5HSliderLevel, QSlider);
    ROW(4, p5, P5SpinBoxDimminglevel, QSpinBox);
    ROW(4, p5, P12GroupBoxDriverFeature_2, QGroupBox);
    ROW(4, p5, label_233, QLabel);
    ROW(4, p5, P12SpinBoxStandbyTime, QSpinBox);
    ROW(4, p5, label_234, QLabel);
    ROW(4, p5, P5ButtonWriteStandby, QPushButton);
    ROW(4, p5, P5ButtonReadStandby, QPushButton);
    ROW(4, p5, label_30, QLabel);

    ROW(5, p6, P6GroupBoxDimPara_2, QGroupBox);
    // The prefix of a name does not tell where a widget lives: this P11 button is on the DALI
    // page, index 5, and P12 names turn up on both p5 and p6. Go by the form struct and the index
    // in the row.
    ROW(5, p6, P11RButtonAllDimPara, QRadioButton);
    ROW(5, p6, P11RButtonCH04DimPara, QRadioButton);
    ROW(5, p6, line_12, QFrame);
    ROW(5, p6, P6ButtonSetPowerOnLevel, QPushButton);
    ROW(5, p6, P6SpinBoxPoweronLevel, QSpinBox);
    ROW(5, p6, P6ButtonSetSysFailLevel, QPushButton);
    ROW(5, p6, P6SpinBoxSysFailLevel, QSpinBox);
    ROW(5, p6, P6ButtonSetDimCurve, QPushButton);
    ROW(5, p6, P6ComboBoxDimCurve, QComboBox);
    ROW(5, p6, P6ButtonSetFadeTime, QPushButton);
    ROW(5, p6, P6ComboBoxFadeTime, QComboBox);
    ROW(5, p6, P6ButtonSetExFadeTime, QPushButton);
    ROW(5, p6, P6ComboBoxExFadeTimeBase, QComboBox);
    ROW(5, p6, label_109, QLabel);
    ROW(5, p6, P6ComboBoxExFadeTimeMultiplier, QComboBox);
    ROW(5, p6, P6ButtonSetFadeRate, QPushButton);
    ROW(5, p6, P6ComboBoxFadeRateStep, QComboBox);
    ROW(5, p6, P6ButtonReadAllDimPara, QPushButton);
    ROW(5, p6, P6ButtonWriteAllDimPara, QPushButton);
    ROW(5, p6, P6GroupBoxDimPara, QGroupBox);
    ROW(5, p6, P6HSliderDimLevel, QSlider);
    ROW(5, p6, P6SpinBoxDimLevel, QSpinBox);
    ROW(5, p6, P12GroupBoxDriverFeature_3, QGroupBox);
    ROW(5, p6, label_235, QLabel);
    ROW(5, p6, P6SpinBoxStandbyTime, QSpinBox);
    ROW(5, p6, label_236, QLabel);
    ROW(5, p6, P6ButtonWriteStandby, QPushButton);
    ROW(5, p6, P6ButtonReadStandby, QPushButton);
    ROW(5, p6, label_31, QLabel);

    ROW(6, p7, P7GroupBoxCLOInfo, QGroupBox);
    ROW(6, p7, P7CheckBoxCLOEnable, QCheckBox);
    ROW(6, p7, label_213, QLabel);
    ROW(6, p7, P7ComBoxCLOChannel, QComboBox);
    ROW(6, p7, label_204, QLabel);
    ROW(6, p7, P7LineEditCLOCurrentTimes1, QLineEdit);
    ROW(6, p7, label_199, QLabel);
    ROW(6, p7, P7ButtonReadCLOCurrentTime, QPushButton);
    ROW(6, p7, P7ButtonWriteCLOCurrentTime, QPushButton);
    ROW(6, p7, P7CLOCurve, QGroupBox);
    // The class name is compared as text with what the meta-object reports, and that includes the
    // namespace, so the QtCharts:: part has to be written out.
    ROW(6, p7, P7ChartViewCLO, QtCharts::QChartView);
    ROW(6, p7, P7CLOSetting, QGroupBox);
    ROW(6, p7, label_200, QLabel);
    ROW(6, p7, label_201, QLabel);
    ROW(6, p7, P7SpinBoxCLOHour1, QSpinBox);
    ROW(6, p7, P7SpinBoxCLOHour8, QSpinBox);
    ROW(6, p7, P7SpinBoxCLOPercent1, QSpinBox);
    ROW(6, p7, P7SpinBoxCLOPercent8, QSpinBox);
    ROW(6, p7, P7ButtonReadCLO, QPushButton);
    ROW(6, p7, P7ButtonWriteCLO, QPushButton);

    ROW(7, p8, P8GroupBoxSTDCurve, QGroupBox);
    ROW(7, p8, P8ChartViewSTD, QtCharts::QChartView);
    ROW(7, p8, P8GroupBoxSTDConfig, QGroupBox);
    ROW(7, p8, P8ComBoxSTDMode, QComboBox);
    ROW(7, p8, label_206, QLabel);
    ROW(7, p8, P8SpinBoxSTDMidnightShift, QSpinBox);
    ROW(7, p8, label_205, QLabel);
    ROW(7, p8, P8ButtonReadSTDMode, QPushButton);
    ROW(7, p8, P8ButtonWriteSTDMode, QPushButton);
    ROW(7, p8, P8GroupBoxSTDPara, QGroupBox);
    ROW(7, p8, label_259, QLabel);
    ROW(7, p8, label_260, QLabel);
    ROW(7, p8, label_261, QLabel);
    ROW(7, p8, P8TimeEditSTDTime1, QTimeEdit);
    ROW(7, p8, P8TimeEditSTDTime5, QTimeEdit);
    ROW(7, p8, P8SpinBoxSTDPercent1, QSpinBox);
    ROW(7, p8, P8SpinBoxSTDPercent5, QSpinBox);
    ROW(7, p8, P8SpinBoxSTDFadeTime1, QSpinBox);
    ROW(7, p8, P8SpinBoxSTDFadeTime5, QSpinBox);
    ROW(7, p8, P8ButtonReadSTD, QPushButton);
    ROW(7, p8, P8ButtonWriteSTD, QPushButton);

    ROW(8, p9, label_38, QLabel);
    ROW(8, p9, P9ComBoxUpdateDriverType, QComboBox);
    ROW(8, p9, P9ButtonReadInfo, QPushButton);
    ROW(8, p9, P9ButtonFirmwareUpdate, QPushButton);
    ROW(8, p9, progressBar, QProgressBar);
    ROW(8, p9, P8ButtontextBrowserUpdateLog, QTextBrowser);
    ROW(8, p9, line_3, QFrame);

    ROW(10, p11, P11GroupBoxDriverStatus, QGroupBox);
    ROW(10, p11, label_248, QLabel);
    ROW(10, p11, P11LabelACVoltage, QLabel);
    ROW(10, p11, label_262, QLabel);
    ROW(10, p11, P11LabelACCurrent, QLabel);
    ROW(10, p11, P11LabelApparentPower, QLabel);
    ROW(10, p11, P11LabelActivePower, QLabel);
    ROW(10, p11, label_256, QLabel);
    ROW(10, p11, label_267, QLabel);
    ROW(10, p11, P11LabelOutputVoltage, QLabel);
    ROW(10, p11, P11LabelOutputVoltage_4, QLabel);
    ROW(10, p11, label_276, QLabel);
    ROW(10, p11, label_258, QLabel);
    ROW(10, p11, P11LabelOutputCurrent, QLabel);
    ROW(10, p11, P11LabelOutputCurrent_4, QLabel);
    ROW(10, p11, label_284, QLabel);
    ROW(10, p11, P11ButtonRDMFeatureRead, QPushButton);
    ROW(10, p11, P11GroupBoxProrectionStatus, QGroupBox);
    ROW(10, p11, P11RButtonCH01Pro_2, QRadioButton);
    ROW(10, p11, P11RButtonCH01Pro, QRadioButton);
    ROW(10, p11, P11RButtonCH04Pro, QRadioButton);
    ROW(10, p11, P11ButtonStatusOVP, QPushButton);
    ROW(10, p11, P11ButtonStatusLOTP, QPushButton);
    ROW(10, p11, label_241, QLabel);
    ROW(10, p11, label_245, QLabel);
    ROW(10, p11, P11ButtonReadProtecionStatus, QPushButton);
    ROW(10, p11, P11GroupBoxDriverFeature, QGroupBox);
    ROW(10, p11, label_230, QLabel);
    ROW(10, p11, P11LineEditRDMDeviceHours, QLineEdit);
    ROW(10, p11, label_219, QLabel);
    ROW(10, p11, label_231, QLabel);
    ROW(10, p11, P11LineEditRDMLampHours, QLineEdit);
    ROW(10, p11, label_232, QLabel);
    ROW(10, p11, P11ButtonReadOPHours, QPushButton);
#undef ROW
}

// Checks one widget against its page in both directions: the pointer must lead to the right name
// and class, and a search by that name must lead to one widget on this page and none on the
// others. Unique names matter because findChild, which spinBoxes_data uses, returns just one match
// and gives no hint of a second.
void TestFormPages::namesAndClasses()
{
    QFETCH(QWidget *, widget);
    QFETCH(int, page);
    QFETCH(QString, name);
    QFETCH(QString, className);
    QVERIFY(widget);
    QCOMPARE(widget->objectName(), name);
    // This asks for the exact class, not for a base class. A QLabel derives from QFrame, so a cast
    // to QFrame would accept it in the row for line_12, while this comparison turns it down.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    QWidget *pageWidget = hosts.at(page).get();
    QVERIFY(pageWidget->isAncestorOf(widget));
    QCOMPARE(pageWidget->findChildren<QWidget *>(name).size(), 1);
    // No other page holds the same name either.
    for (auto &h : hosts)
        if (h.first != page)
            QVERIFY(h.second->findChildren<QWidget *>(name).isEmpty());
}

void TestFormPages::spinBoxes_data()
{
    QTest::addColumn<QWidget *>("widget");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
// Columns after the widget are lower bound, upper bound and starting value. Both bounds belong to
// the range.
#define SPIN(ui, m, lo, hi, v) QTest::newRow(#m) << static_cast<QWidget *>(ui.m) << lo << hi << v
    SPIN(p5, P5SpinBoxAddressCH01, 1, 512, 1);
    SPIN(p5, P5SpinBoxAddressCH02, 1, 512, 1);
    SPIN(p5, P5SpinBoxAddressCH03, 1, 512, 1);
    SPIN(p5, P5SpinBoxAddressCH04, 1, 512, 1);
    SPIN(p5, P5SpinBoxDefaultlevelCH01, 0, 255, 255);
    SPIN(p5, P5SpinBoxDefaultlevelCH02, 0, 255, 255);
    SPIN(p5, P5SpinBoxDefaultlevelCH03, 0, 255, 255);
    SPIN(p5, P5SpinBoxDefaultlevelCH04, 0, 255, 255);
    SPIN(p5, P5SpinBoxDimminglevel, 0, 255, 0);
    SPIN(p5, P12SpinBoxStandbyTime, 5, 60, 5);
    SPIN(p6, P6SpinBoxPoweronLevel, 0, 255, 254);
    SPIN(p6, P6SpinBoxSysFailLevel, 0, 255, 254);
    SPIN(p6, P6SpinBoxDimLevel, 0, 255, 254);
    SPIN(p6, P6SpinBoxStandbyTime, 5, 60, 5);
    SPIN(p8, P8SpinBoxSTDMidnightShift, -120, 120, 0);
    // Each pair is the starting hour value and percentage of one step of the constant lumen output
    // profile, in the order of the numbered spin boxes. Hours rise by 10 and percentages by 5 per
    // step.
    const int clo[8][2] = {{0, 50}, {10, 55}, {20, 60}, {30, 65}, {40, 70}, {50, 75}, {60, 80}, {70, 85}};
    for (int i = 0; i < 8; ++i) {
        // The array counts from 0 and the widget names from 1: i = 3 looks up P7SpinBoxCLOHour4
        // and P7SpinBoxCLOPercent4 and expects 30 and 65.
        const QString hour = QStringLiteral("P7SpinBoxCLOHour%1").arg(i + 1);
        const QString percent = QStringLiteral("P7SpinBoxCLOPercent%1").arg(i + 1);
        // findChild gives null when no widget has the name. The row is still added, and the null
        // then fails the QVERIFY on the cast in spinBoxes(), under a tag that says which name was
        // missing.
        QTest::newRow(qPrintable(hour)) << hosts.at(6)->findChild<QWidget *>(hour) << 0 << 255 << clo[i][0];
        QTest::newRow(qPrintable(percent)) << hosts.at(6)->findChild<QWidget *>(percent) << 0 << 100 << clo[i][1];
    }
    for (int i = 0; i < 5; ++i) {
        const QString percent = QStringLiteral("P8SpinBoxSTDPercent%1").arg(i + 1);
        const QString fade = QStringLiteral("P8SpinBoxSTDFadeTime%1").arg(i + 1);
        // Starting percentages follow the step number: 10 for i = 0 up to 50 for i = 4. The fade
        // times all start at 1.
        QTest::newRow(qPrintable(percent)) << hosts.at(7)->findChild<QWidget *>(percent) << 0 << 100 << 10 * (i + 1);
        QTest::newRow(qPrintable(fade)) << hosts.at(7)->findChild<QWidget *>(fade) << 0 << 10 << 1;
    }
#undef SPIN
}

// Compares the range and start value from the table, then settings that are the same for every
// row. It depends on running before typedBoundaries, or on that test restoring what it typed,
// since value() is read from the shared page.
void TestFormPages::spinBoxes()
{
    QFETCH(QWidget *, widget);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    auto *spin = qobject_cast<QSpinBox *>(widget);
    QVERIFY(spin);
    QCOMPARE(spin->minimum(), minimum);
    QCOMPARE(spin->maximum(), maximum);
    QCOMPARE(spin->value(), value);
    QCOMPARE(spin->singleStep(), 1);
    QCOMPARE(spin->displayIntegerBase(), 10);
    // Units are shown by separate labels, such as the "s" of label_234, so the spin box text is
    // the bare number.
    QVERIFY(spin->prefix().isEmpty() && spin->suffix().isEmpty());
}

// What a user types at the edges of a range: the bound is taken, one past it is not.
void TestFormPages::typedBoundaries_data()
{
    QTest::addColumn<QWidget *>("widget");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("address 512") << static_cast<QWidget *>(p5.P5SpinBoxAddressCH02) << "512" << true;
    // A key that would push the number past the upper bound is refused while typing. For 513 the
    // box takes 5 and 51, drops the 3, and ends at 51, which is in range and differs from what was
    // typed.
    QTest::newRow("address 513") << static_cast<QWidget *>(p5.P5SpinBoxAddressCH02) << "513" << false;
    // Below the lower bound the path is different: 0 might still be the start of a longer entry,
    // so the key is taken and the text is only judged on Enter, when the box falls back to its
    // previous value. The "standby 4" row goes the same way, with a minimum of 5.
    QTest::newRow("address 0") << static_cast<QWidget *>(p5.P5SpinBoxAddressCH02) << "0" << false;
    QTest::newRow("power on 255 mask") << static_cast<QWidget *>(p6.P6SpinBoxPoweronLevel) << "255" << true;
    QTest::newRow("power on 256") << static_cast<QWidget *>(p6.P6SpinBoxPoweronLevel) << "256" << false;
    QTest::newRow("system failure 255") << static_cast<QWidget *>(p6.P6SpinBoxSysFailLevel) << "255" << true;
    QTest::newRow("system failure 256") << static_cast<QWidget *>(p6.P6SpinBoxSysFailLevel) << "256" << false;
    QTest::newRow("standby 4") << static_cast<QWidget *>(p6.P6SpinBoxStandbyTime) << "4" << false;
    QTest::newRow("standby 61") << static_cast<QWidget *>(p5.P12SpinBoxStandbyTime) << "61" << false;
    QTest::newRow("standby 60") << static_cast<QWidget *>(p5.P12SpinBoxStandbyTime) << "60" << true;
    QTest::newRow("clo percent 101") << static_cast<QWidget *>(p7.P7SpinBoxCLOPercent3) << "101" << false;
    QTest::newRow("clo hour 256") << static_cast<QWidget *>(p7.P7SpinBoxCLOHour3) << "256" << false;
    QTest::newRow("std fade 11") << static_cast<QWidget *>(p8.P8SpinBoxSTDFadeTime2) << "11" << false;
    QTest::newRow("shift -120") << static_cast<QWidget *>(p8.P8SpinBoxSTDMidnightShift) << "-120" << true;
    // With a negative bound the sign is typed first and waits for digits. -12 is in range, the
    // last 1 would make -121 and is refused, so the box ends at -12.
    QTest::newRow("shift -121") << static_cast<QWidget *>(p8.P8SpinBoxSTDMidnightShift) << "-121" << false;
    QTest::newRow("shift 121") << static_cast<QWidget *>(p8.P8SpinBoxSTDMidnightShift) << "121" << false;
}

// Types the text into the spin box as a user would, commits it with Enter and looks at the value
// that results. Going through key events rather than setValue exercises the input checking,
// because setValue would silently clamp 513 to 512. The old value and the group's enabled state
// are put back at the end for the tests that follow.
void TestFormPages::typedBoundaries()
{
    QFETCH(QWidget *, widget);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    auto *spin = qobject_cast<QSpinBox *>(widget);
    QVERIFY(spin);
    // The CLO profile lives in a disabled group; enable it for the typing and restore afterwards.
    QWidget *lockedGroup = spin->isEnabledTo(spin->window()) ? nullptr : p7.P7CLOSetting;
    // lockedGroup is null for a spin box that is already usable, so only the constant lumen output
    // rows switch the group on and off. A disabled spin box would ignore the keys.
    if (lockedGroup)
        lockedGroup->setEnabled(true);
    const int before = spin->value();
    spin->setFocus();
    // The typed digits have to replace the number on show; without the selection they would mix
    // with it, and typing 512 into a box showing 1 would not give 512.
    spin->selectAll();
    QTest::keyClicks(spin, typed);
    // Enter makes the box settle unfinished text, as with 0 in the address box, before its value
    // is read.
    QTest::keyClick(spin, Qt::Key_Enter);
    // The test macros expand to single statements, so they can stand in an if and else without
    // braces.
    if (accepted)
        QCOMPARE(spin->value(), typed.toInt());
    else
        QVERIFY(spin->value() != typed.toInt());
    // A refused entry is checked only for not being the typed number, as what remains depends on
    // where typing stopped. This line adds that it is still a legal value.
    QVERIFY(spin->value() >= spin->minimum() && spin->value() <= spin->maximum());
    spin->setValue(before);
    if (lockedGroup)
        lockedGroup->setEnabled(false);
}

// Lists the complete contents of each combo box in order. Order counts as much as wording, since a
// program reading currentIndex takes its meaning from the position.
void TestFormPages::comboItems_data()
{
    QTest::addColumn<QWidget *>("widget");
    QTest::addColumn<QStringList>("items");
    const QStringList models{"KAMRO-A48LGx", "KAMRO-A47LGx", "KAMRO-A40LDx", "KAMRO-A41LDx",
                             "KAMRO-A42LDx", "KAMRO-A48LRx", "KAMRO-A47LRx", "KAMRO-A40LRx",
                             "KAMRO-A41LRx", "KAMRO-A42LRx", "KAMRO-A43LCx"};
    // Builds the texts "1" to "16" for the extended fade time base, so index i shows the base
    // value i + 1: index 0 is "1" and index 15 is "16".
    QStringList base;
    for (int i = 1; i <= 16; ++i)
        base << QString::number(i);
    QTest::newRow("dimming curve") << static_cast<QWidget *>(p6.P6ComboBoxDimCurve) << QStringList{"Log", "Linear"};
    // Here the index equals the code, as the list starts at 0. After code 1 each time is about
    // 1.41 times the one before, so it doubles every two codes: 2.0s at 4, 4.0s at 6, 8.0s at 8.
    QTest::newRow("fade time") << static_cast<QWidget *>(p6.P6ComboBoxFadeTime)
                               << QStringList{"0 (0s)",     "1 (0.7s)",   "2 (1.0s)",   "3 (1.4s)",
                                              "4 (2.0s)",   "5 (2.8s)",   "6 (4.0s)",   "7 (5.7s)",
                                              "8 (8.0s)",   "9 (11.3s)",  "10 (16.0s)", "11 (22.6s)",
                                              "12 (32.0s)", "13 (45.3s)", "14 (64.0s)", "15 (90.5s)"};
    QTest::newRow("extended base") << static_cast<QWidget *>(p6.P6ComboBoxExFadeTimeBase) << base;
    // The multiplier goes with the base value from the row above: base 5 with "2 (1s)" means 5 s,
    // and with "3 (10s)" it means 50 s. Code 0 gives 0 whatever the base is.
    QTest::newRow("extended multiplier")
        << static_cast<QWidget *>(p6.P6ComboBoxExFadeTimeMultiplier)
        << QStringList{"0 (0ms)", "1 (100ms)", "2 (1s)", "3 (10s)", "4 (1min)"};
    // Code 0 is not offered: index i is fade-rate code i + 1.
    QTest::newRow("fade rate") << static_cast<QWidget *>(p6.P6ComboBoxFadeRateStep)
                               << QStringList{"1 (358steps/s)",   "2 (253steps/s)",   "3 (179steps/s)",
                                              "4 (127steps/s)",   "5 (89.4steps/s)",  "6 (63.3steps/s)",
                                              "7 (44.7steps/s)",  "8 (31.6steps/s)",  "9 (22.4steps/s)",
                                              "10 (15.8steps/s)", "11 (11.2steps/s)", "12 (7.9steps/s)",
                                              "13 (5.6steps/s)",  "14 (4.0steps/s)",  "15 (2.8steps/s)"};
    QTest::newRow("clo channel") << static_cast<QWidget *>(p7.P7ComBoxCLOChannel)
                                 << QStringList{"All", "CH01", "CH02", "CH03"};
    QTest::newRow("std mode") << static_cast<QWidget *>(p8.P8ComBoxSTDMode)
                              << QStringList{"Disable", "Fixed timer", "Midnight centric timer", "Ratio rescale timer"};
    QTest::newRow("firmware type") << static_cast<QWidget *>(p9.P9ComBoxUpdateDriverType) << models;
}

// Collects the item texts into one list and compares it in a single step, so missing, extra and
// swapped items all fail. The box must also start on its first item and accept no free text, which
// keeps the choice within the list.
void TestFormPages::comboItems()
{
    QFETCH(QWidget *, widget);
    QFETCH(QStringList, items);
    auto *combo = qobject_cast<QComboBox *>(widget);
    QVERIFY(combo);
    QStringList actual;
    for (int i = 0; i < combo->count(); ++i)
        actual << combo->itemText(i);
    QCOMPARE(actual, items);
    QCOMPARE(combo->currentIndex(), 0);
    QVERIFY(!combo->isEditable());
}

// The English start texts, blanks and misspellings included.
void TestFormPages::texts_data()
{
    QTest::addColumn<QWidget *>("widget");
    QTest::addColumn<QString>("text");
// The tag is the member name and the text must match to the character, so the leading blank of "
// CH01 Address" is part of the expectation.
#define TXT(ui, m, t) QTest::newRow(#m) << static_cast<QWidget *>(ui.m) << QStringLiteral(t)
    TXT(p5, P5GroupBoxDriverAddress, "Driver address");
    TXT(p5, label_41, " CH01 Address");
    TXT(p5, label_47, " CH04 Address");
    TXT(p5, label_212, "CH03 startup level");
    TXT(p5, P5GroupBoxDMXDLevel, "DMX512 startup level");
    TXT(p5, P5GroupBoxDim, "Dimming");
    TXT(p5, label_196, "Level");
    TXT(p5, P12GroupBoxDriverFeature_2, "Special setting for Strobe function");
    TXT(p5, label_233, "Standby waiting time");
    TXT(p5, label_234, "s");
    TXT(p5, P5ButtonWriteStandby, "Write");
    TXT(p5, P5ButtonReadDMXDLevel, "Read");
    // This label is empty because it shows a picture: its style sheet sets a border image, which
    // startState checks.
    TXT(p5, label_30, "");
    TXT(p6, P6GroupBoxDimPara_2, "Dimming parameters");
    TXT(p6, P11RButtonAllDimPara, "All");
    TXT(p6, P11RButtonCH03DimPara, "CH03");
    TXT(p6, P6ButtonSetSysFailLevel, "System failure level");
    TXT(p6, P6ButtonSetExFadeTime, "Ex fade time");
    TXT(p6, P6ButtonReadAllDimPara, "Read all");
    TXT(p6, P6ButtonWriteAllDimPara, "Write all");
    TXT(p6, label_109, "X");
    TXT(p6, label_235, "Standby delay time");
    TXT(p6, label_236, "s");
    TXT(p7, P7GroupBoxCLOInfo, "Information");
    TXT(p7, P7CheckBoxCLOEnable, " Function Enable");
    TXT(p7, label_204, "Current time");
    TXT(p7, P7LineEditCLOCurrentTimes1, "0");
    TXT(p7, label_199, "hours");
    TXT(p7, P7CLOCurve, "Constant lumen output curve");
    TXT(p7, P7CLOSetting, "Setting");
    TXT(p7, label_200, "kHours");
    TXT(p7, label_201, "Percent/%");
    TXT(p8, P8GroupBoxSTDCurve, "Smart timer dimming curve");
    TXT(p8, P8GroupBoxSTDConfig, "Configuration");
    TXT(p8, label_206, "Midnight Shfit");
    TXT(p8, label_205, "mins");
    TXT(p8, label_259, "Steps/6min");
    TXT(p8, label_261, "FadeTime/s");
    TXT(p9, label_38, "Firmware type");
    TXT(p9, P9ButtonReadInfo, "Read firmware info");
    TXT(p9, P9ButtonFirmwareUpdate, "Firmware update");
    TXT(p9, P8ButtontextBrowserUpdateLog, "");
    TXT(p11, P11GroupBoxDriverStatus, "Power metering");
    TXT(p11, label_250, "AC input Current:");
    TXT(p11, P11LabelACVoltage, "220");
    TXT(p11, P11LabelActivePower, "0");
    TXT(p11, P11LabelOutputCurrent_3, "0");
    TXT(p11, label_283, "CH4");
    TXT(p11, label_284, "A");
    TXT(p11, label_255, "W");
    TXT(p11, P11GroupBoxProrectionStatus, "Protection status");
    // Despite CH01 in its name this is the "All" button; CH01 itself is the member without the _2.
    TXT(p11, P11RButtonCH01Pro_2, "All");
    TXT(p11, P11RButtonCH01Pro, "CH01");
    TXT(p11, label_245, "LED module over temperature protection");
    // The status buttons carry no caption, as their colour is the message; see
    // lampsShowGreenOrRed.
    TXT(p11, P11ButtonStatusDOTP, "");
    TXT(p11, P11GroupBoxDriverFeature, "Operation hours");
    TXT(p11, P11LineEditRDMLampHours, "0");
    TXT(p11, label_232, "h");
#undef TXT
}

// The visible text sits behind a different getter in each widget family, so the casts are tried in
// turn and the first that fits supplies it. QAbstractButton covers push buttons, radio buttons and
// check boxes. A row with another kind of widget, a spin box for instance, ends in QFAIL until a
// branch is added for it.
void TestFormPages::texts()
{
    QFETCH(QWidget *, widget);
    QFETCH(QString, text);
    QString actual;
    if (auto *g = qobject_cast<QGroupBox *>(widget))
        actual = g->title();
    else if (auto *b = qobject_cast<QAbstractButton *>(widget))
        actual = b->text();
    else if (auto *l = qobject_cast<QLabel *>(widget))
        actual = l->text();
    else if (auto *e = qobject_cast<QLineEdit *>(widget))
        actual = e->text();
    else if (auto *t = qobject_cast<QTextBrowser *>(widget))
        actual = t->toPlainText();
    else
        QFAIL("no text property");
    QCOMPARE(actual, text);
}

void TestFormPages::startState()
{
    // The only widgets built disabled are on the constant lumen output page.
    const std::vector<QWidget *> disabled{p7.P7ComBoxCLOChannel, p7.P7LineEditCLOCurrentTimes1,
                                          p7.P7ButtonReadCLOCurrentTime, p7.P7ButtonWriteCLOCurrentTime,
                                          p7.P7CLOSetting};
    // Walks over the named widgets of every page rather than a fixed list, so a widget newly added
    // in a disabled or hidden state fails here by name.
    for (auto &h : hosts)
        for (QWidget *w : h.second->findChildren<QWidget *>()) {
            if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
                continue; // Qt's own inner widgets
            const bool expectDisabled = std::find(disabled.begin(), disabled.end(), w) != disabled.end();
            // WA_ForceDisabled is set when a widget was itself disabled, while isEnabled() is also
            // false for one that merely sits in a disabled parent. Using isEnabled() would report
            // the contents of P7CLOSetting as differences.
            QVERIFY2(w->testAttribute(Qt::WA_ForceDisabled) == expectDisabled, qPrintable(w->objectName()));
            // isHidden() tells whether the widget itself was hidden, so the result does not depend
            // on the state of its parents.
            QVERIFY2(!w->isHidden(), qPrintable(w->objectName()));
        }
    // Inside the locked profile group every widget is itself enabled but unusable.
    QVERIFY(!p7.P7SpinBoxCLOHour4->testAttribute(Qt::WA_ForceDisabled));
    // The counterpart to the attribute check: this spin box has no disabled mark of its own, yet
    // cannot be used because its group is locked. Enabling the group alone is enough to open it,
    // as typedBoundaries does.
    QVERIFY(!p7.P7SpinBoxCLOHour4->isEnabled());
    QVERIFY(!p7.P7ButtonWriteCLO->isEnabled());
    QVERIFY(p7.P7CheckBoxCLOEnable->isEnabled());
    QVERIFY(!p7.P7CheckBoxCLOEnable->isChecked());
    QVERIFY(!p7.P7CheckBoxCLOEnable->isTristate());

    QCOMPARE(p5.P5HSliderLevel->minimum(), 0);
    QCOMPARE(p5.P5HSliderLevel->maximum(), 255);
    QCOMPARE(p5.P5HSliderLevel->value(), 0);
    QCOMPARE(p6.P6HSliderDimLevel->maximum(), 255);
    QCOMPARE(p6.P6HSliderDimLevel->value(), 255); // starts apart from its spin box (254)
    QCOMPARE(p5.P5HSliderLevel->orientation(), Qt::Horizontal);
    QCOMPARE(p6.P6HSliderDimLevel->orientation(), Qt::Horizontal);

    // Start times of the five steps in widget order. The last is 0:00, so the list is not in
    // ascending clock order.
    const QTime stdTimes[5] = {QTime(2, 0), QTime(5, 0), QTime(9, 0), QTime(12, 0), QTime(0, 0)};
    const QTimeEdit *edits[5] = {p8.P8TimeEditSTDTime1, p8.P8TimeEditSTDTime2, p8.P8TimeEditSTDTime3,
                                 p8.P8TimeEditSTDTime4, p8.P8TimeEditSTDTime5};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(edits[i]->time(), stdTimes[i]);
        QCOMPARE(edits[i]->minimumTime(), QTime(0, 0));
        QCOMPARE(edits[i]->maximumTime(), QTime(23, 59, 59, 999));
    }

    QCOMPARE(p9.progressBar->minimum(), 0);
    QCOMPARE(p9.progressBar->maximum(), 100);
    QCOMPARE(p9.progressBar->value(), 0);
    QVERIFY(p9.progressBar->isTextVisible());

    for (QLineEdit *e : {p7.P7LineEditCLOCurrentTimes1, p11.P11LineEditRDMDeviceHours, p11.P11LineEditRDMLampHours}) {
        QCOMPARE(e->maxLength(), 599);
        QVERIFY(!e->isReadOnly());
    }
    QVERIFY(!p11.P11LineEditRDMDeviceHours->validator());

    // Tool tips of the DALI page are one-paragraph rich text.
    QVERIFY(p6.P6SpinBoxPoweronLevel->toolTip().contains(QLatin1String("<p>Power on level:0-254,255(Mask)</p>")));
    // The check looks for the paragraph inside the tool tip because rich text may have further
    // markup around it. The wording, misspelling included, must match the form.
    QVERIFY(p6.P6ComboBoxExFadeTimeBase->toolTip().contains(QLatin1String("<p>Extended fase time- base value: 1-16</p>")));
    QVERIFY(p6.P6ButtonSetExFadeTime->toolTip().contains(QLatin1String("<p>Set extended fade time</p>")));
    QVERIFY(p6.P6ButtonWriteStandby->toolTip().isEmpty());
    QVERIFY(Qt::mightBeRichText(p6.P6ComboBoxFadeRateStep->toolTip()));

    // Searching from the group box, not from the page, also proves that the line lies inside that
    // group.
    QCOMPARE(p6.P6GroupBoxDimPara_2->findChild<QFrame *>(QStringLiteral("line_12")), p6.line_12);
    QCOMPARE(p5.P5GroupBoxDim->alignment(), int(Qt::AlignCenter));
    // Only the text of the style sheet is compared, so this passes even in a build where the
    // picture resource is not linked in.
    QVERIFY(p5.label_30->styleSheet().contains(QLatin1String("border-image: url(:/rc/rc/Standby.png)")));
    QVERIFY(p6.label_31->styleSheet().contains(QLatin1String("border-image: url(:/rc/rc/Standby.png)")));
}

// Clicks through each channel selection and checks after every click that exactly the clicked
// button is on. The first button of each set, "All", must be the one that starts checked, so the
// order within the lists matters.
void TestFormPages::radioSetsAreExclusive()
{
    struct Set
    {
        std::vector<QRadioButton *> radios;
    };
    const Set sets[] = {
        {{p6.P11RButtonAllDimPara, p6.P11RButtonCH01DimPara, p6.P11RButtonCH02DimPara, p6.P11RButtonCH03DimPara,
          p6.P11RButtonCH04DimPara}},
        {{p11.P11RButtonCH01Pro_2, p11.P11RButtonCH01Pro, p11.P11RButtonCH02Pro, p11.P11RButtonCH03Pro,
          p11.P11RButtonCH04Pro}},
    };
    for (const Set &s : sets) {
        QVERIFY(s.radios.front()->isChecked());
        for (QRadioButton *pick : s.radios) {
            QTest::mouseClick(pick, Qt::LeftButton);
            for (QRadioButton *r : s.radios)
                QCOMPARE(r->isChecked(), r == pick);
        }
        // Back to "All", the starting choice; the exclusive set switches the last clicked button
        // off by itself.
        s.radios.front()->setChecked(true);
    }
}

// The colour of a status lamp depends only on whether the button is enabled: green when it is, red
// when it is not. The test renders the lamp in both states and leaves it enabled, as it began.
void TestFormPages::lampsShowGreenOrRed()
{
    QPushButton *lamps[] = {p11.P11ButtonStatusOVP, p11.P11ButtonStatusSCP, p11.P11ButtonStatusACUVP,
                            p11.P11ButtonStatusACOVP, p11.P11ButtonStatusDOTP, p11.P11ButtonStatusOPP,
                            p11.P11ButtonStatusLOTP};
    for (QPushButton *lamp : lamps) {
        QCOMPARE(lamp->size(), QSize(20, 20));
        QVERIFY(lamp->text().isEmpty());
        // At 20 by 20 pixels, (10, 10) is in the middle, away from the border and rounded corners.
        // The empty text checked above matters here too, since a caption would be drawn across
        // this spot.
        const QColor on = lamp->grab().toImage().pixelColor(10, 10);
        // The limits leave room for different shades: green above 200 with red below 60 counts as
        // green, and the disabled state is judged the other way round.
        QVERIFY2(on.green() > 200 && on.red() < 60, qPrintable(lamp->objectName()));
        lamp->setEnabled(false);
        const QColor off = lamp->grab().toImage().pixelColor(10, 10);
        QVERIFY2(off.red() > 200 && off.green() < 60, qPrintable(lamp->objectName()));
        lamp->setEnabled(true);
    }
}

// Sizes that shape the pages, as laid out on a page of the stack's size.
void TestFormPages::sizes_data()
{
    QTest::addColumn<QWidget *>("widget");
    QTest::addColumn<int>("minWidth");
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<int>("maxHeight"); // 0: not checked
// Equal bounds pin a width exactly, as 88 and 88 do for P6ButtonReadAllDimPara. A lower bound of 0
// or an upper bound of 10000 leaves that side practically open.
#define SZ(ui, m, lo, hi, h) QTest::newRow(#m) << static_cast<QWidget *>(ui.m) << lo << hi << h
    SZ(p5, P5GroupBoxDim, 263, 900, 111);
    SZ(p5, label_30, 400, 10000, 0);
    SZ(p5, P5ButtonWriteDMXDLevel, 88, 10000, 0);
    SZ(p6, P6ButtonReadAllDimPara, 88, 88, 0);
    SZ(p6, P6ButtonWriteAllDimPara, 88, 88, 0);
    SZ(p6, P6ButtonSetPowerOnLevel, 88, 147, 0);
    SZ(p6, P6ButtonSetExFadeTime, 88, 147, 0);
    SZ(p6, P6ButtonSetFadeTime, 88, 200, 0);
    SZ(p6, P6SpinBoxPoweronLevel, 150, 200, 0);
    SZ(p6, P6ComboBoxExFadeTimeBase, 0, 101, 0);
    SZ(p6, P6ComboBoxExFadeTimeMultiplier, 0, 110, 0);
    SZ(p7, P7CLOSetting, 191, 191, 900);
    SZ(p7, P7LineEditCLOCurrentTimes1, 111, 111, 0);
    SZ(p7, P7ButtonReadCLO, 88, 88, 0);
    SZ(p7, P7ComBoxCLOChannel, 61, 120, 31);
    SZ(p8, P8GroupBoxSTDCurve, 521, 521, 900);
    SZ(p8, P8GroupBoxSTDConfig, 200, 300, 150);
    SZ(p8, P8GroupBoxSTDPara, 200, 300, 500);
    SZ(p8, P8TimeEditSTDTime3, 71, 71, 22);
    SZ(p9, P9ComBoxUpdateDriverType, 200, 200, 31);
    SZ(p9, P9ButtonReadInfo, 88, 150, 45);
    SZ(p9, P9ButtonFirmwareUpdate, 88, 150, 45);
    SZ(p11, P11LabelACVoltage, 71, 71, 0);
    SZ(p11, P11LabelOutputVoltage_3, 50, 71, 0);
    SZ(p11, P11ButtonReadProtecionStatus, 88, 88, 0);
    SZ(p11, P11LineEditRDMDeviceHours, 0, 111, 0);
    SZ(p11, label_271, 45, 45, 0); // its minimum (45) wins over its maximum (35)
    SZ(p11, P11GroupBoxDriverFeature, 10, 900, 500);
#undef SZ
}

void TestFormPages::sizes()
{
    QFETCH(QWidget *, widget);
    QFETCH(int, minWidth);
    QFETCH(int, maxWidth);
    QFETCH(int, maxHeight);
    // The message holds the measured width, since the failed condition alone would not show how
    // far off it is.
    QVERIFY2(widget->width() >= minWidth && widget->width() <= maxWidth,
             qPrintable(QStringLiteral("width %1").arg(widget->width())));
    if (maxHeight)
        QVERIFY2(widget->height() <= maxHeight, qPrintable(QStringLiteral("height %1").arg(widget->height())));
    // The height on this page could be small by chance, so the widget's own maximum is checked as
    // well. That keeps it within the limit when the window is made taller.
    if (maxHeight)
        QVERIFY(widget->maximumHeight() <= maxHeight);
}

// Qt passes a font on from parent to child attribute by attribute, and a value set on the child
// wins over the inherited one. The checks cover both cases, because a form that sets a weight
// explicitly looks different inside a bold group box from one that leaves it out.
void TestFormPages::fontsFollowTheirParents()
{
    // Weight left unset: bold inside a bold group box.
    QVERIFY(p6.P11RButtonCH02DimPara->font().bold());
    QVERIFY(p5.P5SpinBoxAddressCH03->font().bold());
    QVERIFY(p11.P11RButtonCH03Pro->font().bold());
    QVERIFY(p7.P7CheckBoxCLOEnable->font().bold());
    // Weight set to normal: plain even inside a bold group box.
    QVERIFY(!p5.label_42->font().bold());
    QVERIFY(!p6.P6ButtonSetFadeRate->font().bold());
    QVERIFY(!p11.P11LabelACCurrent->font().bold());
    QVERIFY(!p8.P8ComBoxSTDMode->font().bold());
    QVERIFY(p6.P6ButtonReadStandby->font().bold());
    QCOMPARE(p5.P5GroupBoxDim->font().pointSize(), 11);
    QCOMPARE(p6.P6ComboBoxFadeTime->font().pointSize(), 11);
    QVERIFY(p6.P6ComboBoxFadeTime->font().bold());
    QCOMPARE(p8.label_260->font().pointSize(), 10);
    QVERIFY(p8.label_260->font().bold());
    QCOMPARE(p9.P9ButtonReadInfo->font().family(), QStringLiteral("Arial"));
    // The resolve mask records which attributes were set on the widget itself. A clear family bit
    // means the log takes its font family from its surroundings, unlike P9ButtonReadInfo with its
    // Arial; comparing family names could not tell a set family from an inherited one.
    QCOMPARE(p9.P8ButtontextBrowserUpdateLog->font().resolve() & QFont::FamilyResolved, 0u);
}

// Pictures of each page for a person to compare with the layout described for it.
void TestFormPages::grabPages()
{
    // Without this environment variable the test still renders each page and checks that a picture
    // results, but writes nothing to disk.
    const QString dir = qEnvironmentVariable("FORMPAGES_SHOTS");
    for (auto &h : hosts) {
        const QPixmap shot = h.second->grab();
        QVERIFY(!shot.isNull());
        if (!dir.isEmpty()) {
            // save() does not create folders, so the path is made first; a folder that already
            // exists is fine. The number in the file name is the stack index, giving
            // page4_pageRDM.png for the RDM page.
            QDir().mkpath(dir);
            QVERIFY(shot.save(QDir(dir).filePath(QStringLiteral("page%1_%2.png").arg(h.first).arg(h.second->objectName()))));
        }
    }
}

// Supplies main() with the application object that widgets need, then runs the slots of the class.
// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_MAIN(TestFormPages)
#include "tst_formpages.moc"
