// Source encoding: UTF-8.
// The keyboard focus across a chain: the user works the main window with the keys only, on the
// simulated tool and driver. A chain disables the control that started it; the next key must not
// reach another control, and once the chain has ended the focus is back where the user left it.
#include <QtTest>

#include "DRV_focuskeeper.h"
#include "DRV_modeltables.h"
#include "DRV_pagecontroller.h"
#include "DRV_translation.h"
#include "DriverBench.h"
#include "PressBox.h"
#include "SimLumenTimer.h"

#include <QAbstractSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString Family = QStringLiteral("KAMRO-A43LCx");
const QString Variant = QStringLiteral("KAMRO-A43LCA");
constexpr quint16 ProductIndex = 0x1786;
constexpr int RowDALI = 5;
constexpr int WaitMs = 30000;

QString focusName()
{
    const QWidget *w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("(none)");
}

// The settings the window shows: every value a later write or a switch would take from it, but
// those of the pages left out.
QStringList settings(MainWindow *win, const QList<QWidget *> &leftOut = {})
{
    QStringList lines;
    lines << QStringLiteral("language %1").arg(win->LanType);
    for (QWidget *w : win->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (std::any_of(leftOut.begin(), leftOut.end(), [w](QWidget *page) { return page->isAncestorOf(w); }))
            continue;
        if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
            lines << w->objectName() + QLatin1Char(' ') + spin->text();
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            lines << w->objectName() + QLatin1Char(' ') + QString::number(combo->currentIndex());
        else if (auto *slider = qobject_cast<QSlider *>(w))
            lines << w->objectName() + QLatin1Char(' ') + QString::number(slider->value());
        else if (auto *button = qobject_cast<QAbstractButton *>(w); button && button->isCheckable())
            lines << w->objectName() + QLatin1Char(' ') + QString::number(button->isChecked());
    }
    lines.sort();
    return lines;
}

// The main window on the simulated tool with a three-channel DALI driver that also holds the
// lumen and timer banks. Keys go to the window, so they reach its focus widget as the keyboard's do.
struct FocusBench : DriverBench {
    SimDaliDriver *gear = nullptr;

    FocusBench()
    {
        gear = addDriver(ModelTables::DALIDriverDataBaseGTIN().value(Variant), ProductIndex);
        SimLumenTimer::addBanks(*gear);
    }

    // What a window manager does when the window is shown or a modal dialog over it closes (the
    // offscreen platform leaves no window active then).
    bool activate()
    {
        win->activateWindow();
        return QTest::qWaitForWindowActive(win.get());
    }
    void key(Qt::Key key) { QTest::keyClick(win->windowHandle(), key); }
    // Tab until the focus is on the widget, as the user gets there.
    bool tabTo(QWidget *target)
    {
        for (int i = 0; i < 300 && QApplication::focusWidget() != target; ++i)
            key(Qt::Key_Tab);
        return QApplication::focusWidget() == target;
    }

    DriverPageController *controller() const { return qobject_cast<DriverPageController *>(win->DALIWindow); }
    bool idle() const
    {
        return QTest::qWaitFor(
            [this] { return controller() && !controller()->isChainRunning() && ui()->ItemFunctions->isEnabled(); },
            WaitMs);
    }
    bool connect()
    {
        if (!start())
            return false;
        chooseFamily(0, Family);
        return pressConnect() && idle() && activate();
    }
    quint8 stored(int bank, int location)
    {
        QMutexLocker lock(&tool->stateLock());
        return gear->memory(bank, location).value_or(0);
    }
    quint8 powerOnLevel()
    {
        QMutexLocker lock(&tool->stateLock());
        return gear->powerOnLevel;
    }
};

// A control that acts on Space, Return or the arrow keys.
bool actsOnKeys(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSlider *>(w)
           || qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QLineEdit *>(w);
}

} // namespace

class TestFocus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Timing::setScale(0.1); }

    // Space on a Write button of the DALI configuration page, twice: two writes of the same frames,
    // the driver holding the value, the focus back on the button after each, and no other setting
    // of the window changed (the language buttons and the dimming curve follow the Tab order).
    void spaceTwiceWritesTwice_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("valueBox");
        QTest::addColumn<int>("value");
        QTest::newRow("standby Write") << "P6ButtonWriteStandby" << "P6SpinBoxStandbyTime" << 45;
        QTest::newRow("Set power-on level") << "P6ButtonSetPowerOnLevel" << "P6SpinBoxPoweronLevel" << 77;
    }
    void spaceTwiceWritesTwice()
    {
        QFETCH(QString, button);
        QFETCH(QString, valueBox);
        QFETCH(int, value);
        FocusBench bench;
        QVERIFY(bench.connect());
        Ui_MainWindow *ui = bench.ui();
        pressRow(ui->ItemFunctions, RowDALI);
        QCOMPARE(ui->stackedWidget->currentWidget(), ui->pageDALIConfiguration);
        auto *write = bench.win->findChild<QPushButton *>(button);
        auto *box = bench.win->findChild<QSpinBox *>(valueBox);
        QVERIFY(write && box && write->isEnabled());
        box->setValue(value);
        QCOMPARE(box->value(), value);
        QVERIFY(bench.tabTo(write));
        const QStringList before = settings(bench.win.get());
        bench.tool->clearFrames();

        QList<QByteArray> once;
        for (int press = 1; press <= 2; ++press) {
            bench.key(Qt::Key_Space);
            QTRY_COMPARE_WITH_TIMEOUT(ui->labelStatus->text(), TransWriteSuccessfully[true], WaitMs);
            QVERIFY(bench.idle());
            QTRY_COMPARE_WITH_TIMEOUT(focusName(), button, 5000);
            if (press == 1)
                once = bench.tool->frames();
        }
        QVERIFY(!once.isEmpty());
        QCOMPARE(bench.tool->frames(), once + once);
        QCOMPARE(int(button == QLatin1String("P6ButtonWriteStandby") ? bench.stored(8, 11) : bench.powerOnLevel()),
                 value);
        QCOMPARE(settings(bench.win.get()), before); // the language among them
    }

    // While the write runs the focus is on no control that acts on a key; a Tab meanwhile is the
    // user's own move, and the end of the write leaves the focus where the Tab put it.
    void tabDuringChainStays()
    {
        FocusBench bench;
        QVERIFY(bench.connect());
        Ui_MainWindow *ui = bench.ui();
        pressRow(ui->ItemFunctions, RowDALI);
        QVERIFY(bench.tabTo(ui->P6ButtonWriteStandby));

        bench.key(Qt::Key_Space);
        QVERIFY(bench.controller()->isChainRunning()); // its answer needs the event loop
        QVERIFY2(!actsOnKeys(QApplication::focusWidget()), qPrintable(focusName()));
        bench.key(Qt::Key_Tab);
        QWidget *tabbed = QApplication::focusWidget();
        QVERIFY(tabbed && tabbed != ui->P6ButtonWriteStandby);
        QTRY_COMPARE_WITH_TIMEOUT(ui->labelStatus->text(), TransWriteSuccessfully[true], WaitMs);
        QVERIFY(bench.idle());
        // Whatever the end of the write queued has run once a call queued after it has.
        bool flushed = false;
        QMetaObject::invokeMethod(this, [&flushed] { flushed = true; }, Qt::QueuedConnection);
        QTRY_VERIFY(flushed);
        QCOMPARE(QApplication::focusWidget(), tabbed);
    }

    // Down twice on the function list: each opens the next page, whose entry read locks the list,
    // and the focus comes back to the list so the second Down moves it again. The reads write nothing.
    void downTwiceOpensTwoPages()
    {
        FocusBench bench;
        QVERIFY(bench.connect());
        Ui_MainWindow *ui = bench.ui();
        pressRow(ui->ItemFunctions, RowDALI);
        const QString list = ui->ItemFunctions->objectName();
        QCOMPARE(focusName(), list);
        const QList<QWidget *> entered = {ui->pageCLO, ui->pageSTD};
        const QStringList before = settings(bench.win.get(), entered);
        bench.tool->clearFrames();

        for (QWidget *page : {ui->pageCLO, ui->pageSTD}) {
            bench.key(Qt::Key_Down);
            QTRY_COMPARE_WITH_TIMEOUT(ui->stackedWidget->currentWidget()->objectName(), page->objectName(), WaitMs);
            QVERIFY(bench.idle());
            QTRY_COMPARE_WITH_TIMEOUT(focusName(), list, 5000);
        }
        QCOMPARE(ui->ItemFunctions->currentRow(), RowDALI + 2);
        for (const QByteArray &frame : bench.tool->frames())
            QVERIFY2(!(frame.size() == 3 && quint8(frame[0]) == 0xC7), frame.toHex().constData());
        // The two pages show what the driver holds; nothing else moved.
        QCOMPARE(settings(bench.win.get(), entered), before);
    }

    // Detect started with Space runs behind its power-on box and its busy dialog, with the window
    // inactive: the focus comes back to Detect when the window is active again.
    void detectBehindBusyDialog()
    {
        FocusBench bench;
        QVERIFY(bench.start());
        QVERIFY(bench.activate());
        Ui_MainWindow *ui = bench.ui();
        QVERIFY(bench.tabTo(ui->ButtonDetect));

        bench.key(Qt::Key_Space); // returns when the modal runs have ended
        QTRY_VERIFY_WITH_TIMEOUT(ui->ButtonDetect->isEnabled() && ui->ButtonDetect->text() == TransDetect[true],
                                 WaitMs);
        QCOMPARE(ui->labelStatus->text(), TransFindDALI[true] + Variant);
        QCOMPARE(bench.boxes->texts.size(), 1); // the power-on reminder
        QVERIFY(bench.activate());
        const QString detect = ui->ButtonDetect->objectName();
        QTRY_COMPARE_WITH_TIMEOUT(focusName(), detect, 5000);
    }

    // The keeper on a window of its own: a chain that disables the pressed button moves Qt's focus
    // on to the next control; one that disables the button's group clears it. Either way the focus
    // waits where no key acts, and the button has it again once it is enabled.
    void keeperOnOwnWindow_data()
    {
        QTest::addColumn<bool>("group");
        QTest::newRow("button disabled") << false;
        QTest::newRow("its group disabled") << true;
    }
    void keeperOnOwnWindow()
    {
        QFETCH(bool, group);
        QWidget window;
        auto *central = new QWidget(&window);
        auto *box = new QGroupBox(central);
        auto *start = new QPushButton(QStringLiteral("Write"), box);
        (new QVBoxLayout(box))->addWidget(start);
        auto *value = new QSpinBox(central);
        auto *layout = new QVBoxLayout(central);
        layout->addWidget(box);
        layout->addWidget(value);
        (new QVBoxLayout(&window))->addWidget(central);
        new FocusKeeper(&window, central);
        QWidget *disabled = group ? static_cast<QWidget *>(box) : start;
        QObject::connect(start, &QPushButton::released, disabled, [disabled] { disabled->setEnabled(false); });
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        start->setFocus(Qt::TabFocusReason);

        QTest::keyClick(window.windowHandle(), Qt::Key_Space);
        QVERIFY(!start->isEnabled());
        QCOMPARE(QApplication::focusWidget(), central);
        QTest::keyClick(window.windowHandle(), Qt::Key_Up);
        QCOMPARE(value->value(), 0);
        disabled->setEnabled(true);
        QTRY_COMPARE(QApplication::focusWidget(), start);
    }
};

QTEST_MAIN(TestFocus)
#include "tst_focus.moc"
