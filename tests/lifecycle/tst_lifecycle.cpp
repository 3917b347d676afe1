// Source encoding: UTF-8.
// Whatever goes away under a running operation, the window ends in the state of that end: the real
// main window on the simulated tool, every operation that waits on the link cut short by the tool
// vanishing, by an I/O error on its still listed port, and by Disconnect where the window offers it.
// Also the busy dialog of Detect as a window of its own, and a port that another program holds.
#include <QtTest>

#include "DRV_modeltables.h"
#include "DRV_pagecontroller.h"
#include "DRV_progresswin.h"
#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "DRV_toolcmd.h"
#include "DRV_translation.h"
#include "DRV_updatecheck.h"
#include "DaliAccessTrace.h"
#include "DriverBench.h"
#include "RdmBench.h"
#include "SimDaliDriver.h"
#include "SimLumenTimer.h"
#include "SimRdmDevice.h"
#include "SimTool.h"
#include "configfile/DRV_configfile.h"
#include "main_ui.h"
#include "PressBox.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimeEdit>

#include <functional>
#include <memory>
#include <vector>
#include <unistd.h>

namespace {

constexpr double Scale = 0.1;

enum class Op {
    Detect,
    Connect,
    ConnectPowerOnBox,
    DaliStartupRead,
    DaliReadAll,
    RdmReadAll,
    QuickConfigRead,
    CloProfileRead,
    StdScheduleRead,
    FirmwareInfoRead,
};
enum class End { ToolVanishes, PortIOError, Disconnect };
// What the user does once an operation has ended.
enum class Next { Connect, Detect, BroadcastWrite, Replug, SecondTool };
// A dialog of a controller open when its operation ends.
enum class Dialog { ChannelQuestion, ChannelFailureTip, VersionChoice, LoadNotice, SaveFolder, LoadFile };
// A DALI write of the configuration page that has no busy dialog: Disconnect is within reach.
enum class DaliWrite { Standby, PowerOnLevel };
// How the next connection comes up after the end of one with a page open.
enum class Reconnect { Normal, Broadcast, UpdateOnly };

// Runs an action once, from the event loop, as soon as a condition holds: also inside the modal
// runs of the program, where the test's own code does not get control.
class When : public QObject
{
public:
    When(std::function<bool()> condition, std::function<void()> action)
        : m_condition(std::move(condition)), m_action(std::move(action))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (m_done || !m_condition())
                return;
            m_done = true;
            m_timer.stop();
            m_action();
        });
        m_timer.start(5);
    }
    bool done() const { return m_done; }

private:
    std::function<bool()> m_condition;
    std::function<void()> m_action;
    QTimer m_timer;
    bool m_done = false;
};

// Calls the action, once armed, when the widget turns disabled (from inside the code that did it).
class OnDisabled : public QObject
{
public:
    OnDisabled(QWidget *widget, std::function<void()> action) : m_widget(widget), m_action(std::move(action))
    {
        widget->installEventFilter(this);
    }
    bool armed = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (armed && watched == m_widget && event->type() == QEvent::EnabledChange && !m_widget->isEnabled()) {
            armed = false;
            m_action();
        }
        return false;
    }

private:
    QWidget *m_widget;
    std::function<void()> m_action;
};

// The widget's own enabled state, whatever its parents show.
bool ownEnabled(const QWidget *w)
{
    return !w->testAttribute(Qt::WA_ForceDisabled);
}

bool isDaliFrame(const QByteArray &f, int b0, int b1)
{
    return f.size() == 3 && quint8(f[0]) == b0 && quint8(f[1]) == b1;
}

// The file dialog on the screen, as the user sees it.
QFileDialog *shownFileDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *d = qobject_cast<QFileDialog *>(w); d && d->isVisible())
            return d;
    }
    return nullptr;
}

// The user types a path into the dialog's name field and presses Enter.
void chooseInDialog(QFileDialog *dialog, const QString &path)
{
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!edit)
        return dialog->reject();
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, path);
    QTest::keyClick(edit, Qt::Key_Return);
}

WinProgress *shownBusyDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *d = qobject_cast<WinProgress *>(w); d && d->isVisible())
            return d;
    }
    return nullptr;
}

// One test's world: the tool on a port path of the test's own (a link that can be pointed at
// another terminal without the port list changing), a DALI driver and an RDM device behind it, the
// link and the main window.
struct World {
    QTemporaryDir dir;
    QString oldDir;
    std::unique_ptr<SimTool> tool;
    std::unique_ptr<SimTool> spare; // where the port path leads after an I/O error: a silent terminal
    SimDaliDriver driver{ModelTables::DALIDriverDataBaseGTIN().value(QStringLiteral("KAMRO-A42LDA")), 0x0086};
    SimDriverToolFrames toolFrames;
    SimRdmDevice rdm;
    std::unique_ptr<SerialPort> link;
    std::unique_ptr<BenchWindow> win;
    std::unique_ptr<BenchBoxCloser> boxes;
    QString portPath;

    World()
    {
        oldDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        tool = std::make_unique<SimTool>();
        SimLumenTimer::addBanks(driver);
        tool->setDaliBus(&driver);
        toolFrames.install(*tool);
        rdm.setFirmwareVersion(0x0102);
        rdm.install(*tool);
        portPath = dir.filePath(QStringLiteral("ttyTOOL"));
        pointPortAt(tool->devicePath());
    }
    // A further tool with the same driver and RDM device behind it (re-plugged, or a second one).
    std::unique_ptr<SimTool> newTool()
    {
        auto t = std::make_unique<SimTool>();
        t->setDaliBus(&driver);
        toolFrames.install(*t);
        rdm.install(*t);
        return t;
    }

    ~World()
    {
        win.reset();
        link.reset();
        qputenv("TOOL_EXTRA_PORTS", QByteArray());
        tool.reset();
        spare.reset();
        QDir::setCurrent(oldDir);
    }

    // Replaces the port path in one step: the listing never sees it missing.
    void pointPortAt(const QString &device)
    {
        const QByteArray next = (portPath + QStringLiteral(".next")).toLocal8Bit();
        ::unlink(next.constData());
        if (::symlink(device.toLocal8Bit().constData(), next.constData()) == 0)
            ::rename(next.constData(), portPath.toLocal8Bit().constData());
    }

    bool start()
    {
        qputenv("TOOL_EXTRA_PORTS", portPath.toLocal8Bit());
        boxes = std::make_unique<BenchBoxCloser>();
        link = std::make_unique<SerialPort>();
        win = std::make_unique<BenchWindow>(link.get());
        win->show();
        return QTest::qWaitFor([this] { return ui()->btnState->isEnabled(); }, 10000) &&
               win->lookupReported();
    }
    Ui_MainWindow *ui() const { return win->ui; }
    DriverPageController *controller() const
    {
        QObject *c = win->DALIWindow ? win->DALIWindow : win->RDMWindow;
        return qobject_cast<DriverPageController *>(c);
    }

    void chooseFamily(int bus, const QString &family)
    {
        ui()->ComboBoxInterface->setCurrentIndex(bus);
        ui()->ComboBoxModelName->setCurrentIndex(ui()->ComboBoxModelName->findText(family));
    }
    // A press from the event loop: the handlers run modal loops of their own.
    static void press(QAbstractButton *button)
    {
        QTimer::singleShot(0, button, [button] { button->click(); });
    }
    // Chooses the family and presses Connect with the mouse, from the event loop (Connect asks
    // first), and waits for the connection's start-up to end.
    bool connectDriver(int bus, const QString &family)
    {
        chooseFamily(bus, family);
        QPushButton *button = ui()->ButtonConnect;
        QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
        if (!QTest::qWaitFor([this] { return ui()->ButtonConnect->text() == TransDisconnect[true]; }, 10000))
            return false;
        return QTest::qWaitFor([this] { return controller() && !controller()->isChainRunning(); }, 10000);
    }
    // Opens a page by its row of the function list and waits for its entry read.
    bool openPage(int row)
    {
        ui()->ItemFunctions->setCurrentRow(row);
        return QTest::qWaitFor([this] { return ui()->ItemFunctions->isEnabled() && !controller()->isChainRunning(); },
                               10000);
    }
    // From now on nothing answers; true once a frame has gone out into the silence.
    void silence() { tool->setAnswerMode(SimTool::AnswerMode::Silent); }
    bool frameAfter(int count) { return QTest::qWaitFor([this, count] { return tool->frameCount() > count; }, 10000); }

    // The own enabled state of every named control on the pages.
    QMap<QString, bool> pageControls() const
    {
        QMap<QString, bool> map;
        for (QWidget *w : ui()->stackedWidget->findChildren<QWidget *>()) {
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
                map.insert(w->objectName(), ownEnabled(w));
        }
        return map;
    }

    void end(End how)
    {
        switch (how) {
        case End::ToolVanishes:
            ::unlink(portPath.toLocal8Bit().constData());
            tool->vanish();
            break;
        case End::PortIOError:
            spare = std::make_unique<SimTool>();
            spare->setAnswerMode(SimTool::AnswerMode::Silent);
            pointPortAt(spare->devicePath());
            tool->vanish();
            break;
        case End::Disconnect:
            ui()->ButtonConnect->click();
            break;
        }
    }
};

struct Expected {
    bool toolThere;
    QString status;
    QMap<QString, bool> pageControls;
};

// What the window shows after the end, checked twice: at once, and after a late completion had
// time to arrive.
void verifyEndState(World &w, const Expected &e)
{
    Ui_MainWindow *ui = w.ui();
    QCOMPARE(ui->btnState->isEnabled(), e.toolThere);
    QCOMPARE(ui->labelStatus->text(), e.status);
    QVERIFY(!ui->ItemFunctions->isEnabled());
    QVERIFY(!ui->stackedWidget->isEnabled());
    QVERIFY(!ui->actionSave->isEnabled());
    QVERIFY(!ui->actionLoad->isEnabled());
    QCOMPARE(ui->ButtonConnect->text(), TransConnect[true]);
    QCOMPARE(ui->ButtonConnect->isEnabled(), e.toolThere);
    QCOMPARE(ui->CheckBoxCommWay->isEnabled(), e.toolThere);
    QVERIFY(!ui->CheckBoxCommWay->isChecked());
    QVERIFY(ui->ButtonDetect->isEnabled());
    QCOMPARE(ui->ButtonDetect->text(), TransDetect[true]);
    QVERIFY(ui->ComboBoxInterface->isEnabled());
    QVERIFY(ui->ComboBoxModelName->isEnabled());
    QVERIFY(!shownBusyDialog());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(w.win->DALIWindow == nullptr && w.win->RDMWindow == nullptr);
    const QMap<QString, bool> now = w.pageControls();
    for (auto it = e.pageControls.cbegin(); it != e.pageControls.cend(); ++it) {
        if (now.value(it.key()) != it.value())
            QFAIL(qPrintable(QStringLiteral("%1 is %2").arg(it.key(), it.value() ? "disabled" : "enabled")));
    }
}

} // namespace

Q_DECLARE_METATYPE(Op)
Q_DECLARE_METATYPE(End)
Q_DECLARE_METATYPE(Next)
Q_DECLARE_METATYPE(Dialog)
Q_DECLARE_METATYPE(DaliWrite)
Q_DECLARE_METATYPE(Reconnect)

class TestLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(rc);
        Timing::setScale(Scale);
    }
    void cleanupTestCase() { Timing::setScale(1.0); }

    void operationEnds_data();
    void operationEnds();
    void nextActionAfterEnd_data();
    void nextActionAfterEnd();
    void daliWriteEndsThenNext_data();
    void daliWriteEndsThenNext();
    void dialogOfEndedController_data();
    void dialogOfEndedController();
    void busyDialogOfDetect();
    void detectWithoutTool();
    void twoModeListAfterDisconnect();
    void functionListAfterReconnect_data();
    void functionListAfterReconnect();
    void languageSwitchKeepsAddressMode_data();
    void languageSwitchKeepsAddressMode();
    void portHeldByAnotherProgram();
};

void TestLifecycle::operationEnds_data()
{
    QTest::addColumn<Op>("op");
    QTest::addColumn<End>("end");
    const struct {
        const char *name;
        Op op;
        QVector<End> ends;
    } table[] = {
        {"Detect", Op::Detect, {End::ToolVanishes, End::PortIOError}},
        {"Connect", Op::Connect, {End::ToolVanishes, End::PortIOError}},
        {"Connect power-on box", Op::ConnectPowerOnBox, {End::ToolVanishes}},
        {"DALI start-up read", Op::DaliStartupRead, {End::ToolVanishes, End::PortIOError, End::Disconnect}},
        {"DALI read-all", Op::DaliReadAll, {End::ToolVanishes, End::PortIOError}},
        {"RDM read-all", Op::RdmReadAll, {End::ToolVanishes, End::PortIOError}},
        {"quick configuration read", Op::QuickConfigRead, {End::ToolVanishes, End::PortIOError}},
        {"CLO profile read", Op::CloProfileRead, {End::ToolVanishes, End::PortIOError, End::Disconnect}},
        {"STD schedule read", Op::StdScheduleRead, {End::ToolVanishes, End::PortIOError, End::Disconnect}},
        {"firmware information read", Op::FirmwareInfoRead, {End::ToolVanishes, End::PortIOError, End::Disconnect}},
    };
    const char *endNames[] = {"tool vanishes", "port I/O error", "Disconnect"};
    for (const auto &row : table) {
        for (End e : row.ends)
            QTest::addRow("%s, %s", row.name, endNames[int(e)]) << row.op << e;
    }
}

void TestLifecycle::operationEnds()
{
    QFETCH(Op, op);
    QFETCH(End, end);
    World w;
    if (op == Op::DaliStartupRead) {
        w.driver.setProductIndex(0x1786);
        w.driver.silentBank = 8; // the start-up's address-mode read waits for its resend
    }
    if (op == Op::CloProfileRead)
        w.driver.setMemory(5, 3, 1); // CLO on: the profile group is open
    if (op == Op::StdScheduleRead)
        w.driver.setMemory(6, 3, 1); // fixed timer: the schedule buttons are offered
    w.toolFrames.rdmProductIndex = 0x178D;
    QVERIFY(w.start());
    Ui_MainWindow *ui = w.ui();

    // What the operation needs first (a connection, its page).
    if (op == Op::RdmReadAll)
        QVERIFY(w.connectDriver(1, QStringLiteral("KAMRO-A41LRx")));
    else if (op >= Op::DaliReadAll)
        QVERIFY(w.connectDriver(0, QStringLiteral("KAMRO-A42LDx")));
    if (op == Op::CloProfileRead) {
        QVERIFY(w.openPage(6));
        QVERIFY(ui->P7CLOSetting->isEnabled());
    } else if (op == Op::StdScheduleRead) {
        QVERIFY(w.openPage(7));
        QVERIFY(ui->P8ButtonReadSTD->isEnabled());
    } else if (op == Op::FirmwareInfoRead) {
        ui->ItemFunctions->setCurrentRow(9);
        QCOMPARE(ui->stackedWidget->currentWidget(), ui->pageUpdate);
    }

    // The operation starts and is left waiting on the link (or on its power-on box); the end
    // comes from inside the modal run it may hold, as it would for the user.
    QMap<QString, bool> controls = w.pageControls();
    if (op == Op::DaliStartupRead) {
        // The controller is built by the operation itself: its set-up offers these reads, and its
        // start-up read holds them.
        controls.clear();
        for (const char *name : {"P1ButtonReadAllData", "P1ButtonReadQuickConfig", "P3ButtonCurrentPrgrammingRead",
                                 "P4ButtonOTPRead", "P7ButtonReadCLO", "P8ButtonReadSTDMode", "P10ButtonRDMModeRead",
                                 "P11ButtonRDMFeatureRead", "P11ButtonReadProtecionStatus", "P11ButtonReadOPHours"})
            controls.insert(QLatin1String(name), true);
    }
    const int before = w.tool->frameCount();
    QPointer<DriverPageController> controller;
    QString statusBefore;
    QList<QByteArray> framesBefore;
    int boxesBefore = 0;
    bool ended = false;
    const auto endNow = [&] {
        controller = w.controller();
        statusBefore = ui->labelStatus->text();
        framesBefore = w.tool->frames();
        boxesBefore = w.boxes->texts.size();
        w.end(end);
        ended = true;
    };
    // From now on nothing answers; the condition holds once that many frames went out into it.
    // Counted once the silence holds: a frame counted later went out into it, so when the
    // condition holds the chain waits on that frame and has nothing else on its way (a frame that
    // arrives between the two is waited for again in its resend).
    const auto sentIntoSilence = [&w](int frames = 1) {
        w.silence();
        const int n = w.tool->frameCount() + frames - 1;
        return [&w, n] { return w.tool->frameCount() > n; };
    };
    std::vector<std::unique_ptr<When>> steps;
    switch (op) {
    case Op::Detect:
        w.silence();
        World::press(ui->ButtonDetect);
        steps.push_back(std::make_unique<When>([&] { return shownBusyDialog() && w.tool->frameCount() > before; },
                                               endNow));
        break;
    case Op::Connect:
        w.chooseFamily(0, QStringLiteral("KAMRO-A42LDx"));
        w.silence();
        World::press(ui->ButtonConnect);
        steps.push_back(std::make_unique<When>(
            [&] { return ui->ButtonConnect->text() == TransConnecting[true] && w.tool->frameCount() > before; },
            endNow));
        break;
    case Op::ConnectPowerOnBox:
        // The power-on box of Connect stays up until the end closes it.
        w.boxes->hold = [](const QMessageBox *box) { return box->text() == TransConnectPowerOn[true]; };
        World::press(ui->ButtonConnect);
        steps.push_back(std::make_unique<When>(
            [] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()) != nullptr; }, [&] {
                endNow();
                // Should the end leave the box up, it is closed later (and counted) so the test
                // gets control back.
                QTimer::singleShot(3000, w.boxes.get(), [&w] { w.boxes->hold = nullptr; });
            }));
        break;
    case Op::DaliStartupRead:
        w.chooseFamily(0, QStringLiteral("KAMRO-A43LCx"));
        World::press(ui->ButtonConnect);
        // The address-mode read of bank 8 has gone out and waits for its resend.
        steps.push_back(std::make_unique<When>(
            [&] {
                const QList<QByteArray> f = w.tool->frames();
                return f.size() > before + 3 && isDaliFrame(f.last(), 0xFF, 0xC5)
                       && isDaliFrame(f.at(f.size() - 3), 0xA3, 0x04) && w.controller()
                       && w.controller()->isChainRunning();
            },
            endNow));
        break;
    case Op::DaliReadAll:
    case Op::QuickConfigRead:
    case Op::RdmReadAll:
    case Op::FirmwareInfoRead: {
        // The firmware read-out sends its DTR2 frame blocking first; the read after it waits.
        const auto sent = sentIntoSilence(op == Op::FirmwareInfoRead ? 2 : 1);
        QAbstractButton *button = op == Op::QuickConfigRead    ? ui->P1ButtonReadQuickConfig
                                  : op == Op::FirmwareInfoRead ? ui->P9ButtonReadInfo
                                                               : ui->P1ButtonReadAllData;
        const bool busyDialog = op != Op::FirmwareInfoRead;
        World::press(button);
        steps.push_back(std::make_unique<When>(
            [&w, sent, busyDialog] {
                return sent() && w.controller()->isChainRunning() && (!busyDialog || shownBusyDialog());
            },
            endNow));
        break;
    }
    case Op::CloProfileRead:
    case Op::StdScheduleRead: {
        // A few steps done (their editors enabled again), the rest still disabled.
        const bool clo = op == Op::CloProfileRead;
        QWidget *done = clo ? static_cast<QWidget *>(ui->P7SpinBoxCLOHour2) : ui->P8TimeEditSTDTime1;
        QWidget *pending = clo ? static_cast<QWidget *>(ui->P7SpinBoxCLOPercent8) : ui->P8SpinBoxSTDPercent5;
        World::press(clo ? ui->P7ButtonReadCLO : ui->P8ButtonReadSTD);
        steps.push_back(std::make_unique<When>([done] { return ownEnabled(done); }, [&, pending] {
            const auto sent = sentIntoSilence();
            steps.push_back(std::make_unique<When>([sent, pending] { return sent() && !ownEnabled(pending); },
                                                   endNow));
        }));
        break;
    }
    }
    QTRY_VERIFY_WITH_TIMEOUT(ended, 20000);

    const bool toolThere = end == End::Disconnect;
    if (!toolThere)
        QTRY_VERIFY_WITH_TIMEOUT(!ui->btnState->isEnabled(), 5000);
    const Expected expected{toolThere, toolThere ? statusBefore : TransToolDisconnect[true], controls};
    verifyEndState(w, expected);
    QTRY_VERIFY(controller.isNull());

    // Late completions of what was on the link change nothing, and nothing more is sent.
    QTest::qWait(Timing::ms(2 * Timing::ResendPauseMs) + 500);
    verifyEndState(w, expected);
    QCOMPARE(w.boxes->texts.size(), boxesBefore);
    if (toolThere)
        QCOMPARE(w.tool->frames(), framesBefore); // the frame in flight was cancelled: no resend
}

// An RDM read waits for its resend (the tool refused its frame) when the operation ends; the next action at once works as from a fresh start: its own frames go out, it ends with
// its own result, and no frame of the ended read reaches any port after the end.
void TestLifecycle::nextActionAfterEnd_data()
{
    QTest::addColumn<End>("end");
    QTest::addColumn<Next>("next");
    QTest::newRow("Disconnect, Connect") << End::Disconnect << Next::Connect;
    QTest::newRow("Disconnect, Detect") << End::Disconnect << Next::Detect;
    QTest::newRow("Disconnect, broadcast DMX-address write") << End::Disconnect << Next::BroadcastWrite;
    QTest::newRow("tool vanishes, re-plugged on its path") << End::ToolVanishes << Next::Replug;
    QTest::newRow("tool vanishes, a second tool on another port") << End::ToolVanishes << Next::SecondTool;
    QTest::newRow("port I/O error, a tool found again on its path") << End::PortIOError << Next::Replug;
}

void TestLifecycle::nextActionAfterEnd()
{
    QFETCH(End, end);
    QFETCH(Next, next);
    World w;
    w.toolFrames.rdmProductIndex = 0x178D;
    w.rdm.setValue(quint8(CMDRDMReadDMXAddr.at(3)), QByteArray::fromHex("0001"), 0);
    QVERIFY(w.start());
    Ui_MainWindow *ui = w.ui();
    QVERIFY(w.connectDriver(1, QStringLiteral("KAMRO-A41LRx")));
    QVERIFY(w.openPage(4));

    // The DMX-address read is refused by the tool (00) and waits in its 3 s pause for the resend:
    // a time in which it touches no port.
    const int before = w.tool->frameCount();
    w.tool->setAnswerMode(SimTool::AnswerMode::Negative);
    World::press(ui->P5ButtonReadRDMAddr);
    QVERIFY(w.frameAfter(before));
    const QByteArray inFlight = w.tool->frames().last();
    QCOMPARE(quint8(inFlight.at(3)), quint8(CMDRDMReadDMXAddr.at(3)));
    const int atEnd = w.tool->frameCount();

    // The end, and the tool the next action talks to, there before the resend would be due.
    SimTool *tool = w.tool.get();
    std::unique_ptr<SimTool> other;
    bool lampOff = false;
    OnDisabled lamp(ui->btnState, [&lampOff] { lampOff = true; });
    lamp.armed = true;
    if (end == End::Disconnect) {
        w.end(end);
        w.tool->setAnswerMode(SimTool::AnswerMode::Normal);
    } else {
        other = w.newTool();
        if (end == End::PortIOError) {
            // The port fails while its path already leads to a working tool.
            w.pointPortAt(other->devicePath());
            w.tool->vanish();
        } else if (next == Next::SecondTool) {
            w.end(end);
            qputenv("TOOL_EXTRA_PORTS", (w.portPath + QLatin1Char(':') + other->portPath()).toLocal8Bit());
        } else {
            w.end(end);
            QTRY_VERIFY_WITH_TIMEOUT(lampOff, 5000);
            w.pointPortAt(other->devicePath());
        }
        tool = other.get();
        QTRY_VERIFY_WITH_TIMEOUT(lampOff && ui->btnState->isEnabled() && tool->frameCount() > 0, 10000);
        QCOMPARE(ui->labelStatus->text(), TransToolConnect[true]);
        QTest::qWait(Timing::ms(Timing::ResendPauseMs));
        QCOMPARE(tool->frames(), QList<QByteArray>{CMDCheckTool});
    }
    const int fresh = end == End::Disconnect ? atEnd : 1;

    if (next == Next::Detect) {
        World::press(ui->ButtonDetect);
        QTRY_VERIFY_WITH_TIMEOUT(ui->labelStatus->text().startsWith(TransFindDALI[true]), 20000);
        QVERIFY(ui->ButtonDetect->isEnabled());
    } else if (next == Next::BroadcastWrite) {
        VersionDialogCloser versions(0, VersionDialogCloser::Way::Confirm);
        pressBoxTo(ui->CheckBoxCommWay, true);
        QVERIFY(ui->CheckBoxCommWay->isChecked());
        QVERIFY(w.connectDriver(1, QStringLiteral("KAMRO-A41LRx")));
        QVERIFY(w.controller()->isBroadcast());
        QVERIFY(w.openPage(4));
        ui->P5SpinBoxAddressCH01->setValue(17);
        World::press(ui->P5ButtonWriteRDMAddr);
        QTRY_COMPARE_WITH_TIMEOUT(ui->labelStatus->text(), TransWriteSuccessfully[true], 10000);
        // The device is the oracle: channel 0's address did arrive.
        QCOMPARE(w.rdm.value(quint8(CMDRDMWriteDMXAddr.at(3)), 0), QByteArray::fromHex("0011"));
    } else {
        // Connect: the driver's product index is read again and the connection is up.
        QVERIFY(w.connectDriver(1, QStringLiteral("KAMRO-A41LRx")));
        QVERIFY(ui->labelStatus->text().startsWith(TransRDMDriverConnected[true]));
        QVERIFY(tool->frames().mid(fresh).contains(CMDReadRDMProductIndex));
    }

    // Nothing of the ended read came after its end, on any port.
    QTest::qWait(Timing::ms(2 * Timing::ResendPauseMs) + 200);
    const QList<QByteArray> after = tool->frames().mid(fresh);
    QVERIFY(!after.isEmpty());
    QVERIFY2(!after.contains(inFlight), "the ended read's frame went out again");
    if (end == End::Disconnect)
        QCOMPARE(w.tool->frames().mid(atEnd).first() == inFlight, false);
}

// A DALI write of the configuration page waits for the resend of a frame the tool refused when the
// user disconnects; Connect or Detect at once sends its own frames and ends with its own result,
// the ended write never sends again, and the driver keeps what it held at the end.
void TestLifecycle::daliWriteEndsThenNext_data()
{
    QTest::addColumn<DaliWrite>("write");
    QTest::addColumn<Next>("next");
    QTest::newRow("standby delay, Connect") << DaliWrite::Standby << Next::Connect;
    QTest::newRow("standby delay, Detect") << DaliWrite::Standby << Next::Detect;
    QTest::newRow("power-on level, Connect") << DaliWrite::PowerOnLevel << Next::Connect;
    QTest::newRow("power-on level, Detect") << DaliWrite::PowerOnLevel << Next::Detect;
}

void TestLifecycle::daliWriteEndsThenNext()
{
    QFETCH(DaliWrite, write);
    QFETCH(Next, next);
    World w;
    w.driver.setProductIndex(0x1786);
    QVERIFY(w.start());
    Ui_MainWindow *ui = w.ui();
    QVERIFY(w.connectDriver(0, QStringLiteral("KAMRO-A43LCx")));
    QVERIFY(w.openPage(5));
    QCOMPARE(ui->stackedWidget->currentWidget(), ui->pageDALIConfiguration);

    // The frame that stores the value is refused once: a resend of it would store the value.
    const bool standby = write == DaliWrite::Standby;
    const int oldValue = standby ? int(*w.driver.memory(8, 11)) : int(w.driver.powerOnLevel);
    const int value = standby ? 45 : 77;
    const QByteArray refused =
        standby ? QByteArray("\xC7", 1) + char(value) + char(3) : QByteArray("\xFF\x2D\x01", 3);
    w.tool->refuseMatching(refused, 1);
    QAbstractButton *button =
        standby ? static_cast<QAbstractButton *>(ui->P6ButtonWriteStandby) : ui->P6ButtonSetPowerOnLevel;
    QVERIFY(button->isEnabled());
    (standby ? ui->P6SpinBoxStandbyTime : ui->P6SpinBoxPoweronLevel)->setValue(value);
    const auto memoryNow = [&w] {
        QMutexLocker lock(&w.tool->stateLock());
        return qMakePair(w.driver.banks.value(8), int(w.driver.powerOnLevel));
    };

    // Disconnect while the link waits to resend the refused frame, and the next action at once.
    int atEnd = 0;
    QPair<QByteArray, int> memoryAtEnd;
    When ending([&w, &refused] { return w.tool->frames().contains(refused); },
                [&] {
                    atEnd = w.tool->frameCount();
                    memoryAtEnd = memoryNow();
                    w.end(End::Disconnect);
                    if (next == Next::Connect) {
                        w.chooseFamily(0, QStringLiteral("KAMRO-A43LCx"));
                        World::press(ui->ButtonConnect);
                    } else {
                        World::press(ui->ButtonDetect);
                    }
                });
    World::press(button);
    QTRY_VERIFY_WITH_TIMEOUT(ending.done(), 10000);
    QCOMPARE(w.tool->frames().mid(atEnd - 1, 1), QList<QByteArray>{refused});

    if (next == Next::Connect) {
        QTRY_VERIFY_WITH_TIMEOUT(ui->ButtonConnect->text() == TransDisconnect[true] && w.controller() &&
                                     !w.controller()->isChainRunning(),
                                 20000);
        // Connect's own read: the product index in bank 2.
        QVERIFY(w.tool->frames().mid(atEnd).contains(QByteArray("\xC3\x02\x01", 3)));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(ui->labelStatus->text().startsWith(TransFindDALI[true]), 20000);
        QVERIFY(ui->ButtonDetect->isEnabled());
        // Detect's own read: the GTIN in bank 0 from location 3.
        const QList<QByteArray> after = w.tool->frames().mid(atEnd);
        QVERIFY(after.contains(QByteArray("\xC3\x00\x01", 3)) &&
                after.contains(QByteArray("\xA3\x03\x01", 3)));
    }

    // Past the time of the resend: the ended write sent nothing more, and the driver holds what it
    // held at the end, the old value in place.
    QTest::qWait(Timing::ms(2 * Timing::ResendPauseMs) + 200);
    QVERIFY2(!w.tool->frames().mid(atEnd).contains(refused), "the ended write's frame went out again");
    QCOMPARE(memoryNow(), memoryAtEnd);
    QCOMPARE(standby ? int(*w.driver.memory(8, 11)) : int(w.driver.powerOnLevel), oldValue);
    QVERIFY(oldValue != value);
}

// A controller's dialog is open when its operation ends: the end closes it, and the code after it
// changes nothing on the reset window; the rules without a controller hold (six address modes).
void TestLifecycle::dialogOfEndedController_data()
{
    QTest::addColumn<Dialog>("dialog");
    QTest::addColumn<End>("end");
    QTest::newRow("channel question, Disconnect") << Dialog::ChannelQuestion << End::Disconnect;
    QTest::newRow("channel question, tool vanishes") << Dialog::ChannelQuestion << End::ToolVanishes;
    QTest::newRow("channel write's failure box, Disconnect") << Dialog::ChannelFailureTip << End::Disconnect;
    QTest::newRow("RDM version choice, tool vanishes") << Dialog::VersionChoice << End::ToolVanishes;
    QTest::newRow("RDM version choice, Disconnect") << Dialog::VersionChoice << End::Disconnect;
    QTest::newRow("Load's address-mode notice, tool vanishes") << Dialog::LoadNotice << End::ToolVanishes;
    QTest::newRow("Load's address-mode notice, Disconnect") << Dialog::LoadNotice << End::Disconnect;
    QTest::newRow("Save's folder dialog, Disconnect") << Dialog::SaveFolder << End::Disconnect;
    QTest::newRow("Save's folder dialog, tool vanishes") << Dialog::SaveFolder << End::ToolVanishes;
    QTest::newRow("Load's file dialog, Disconnect") << Dialog::LoadFile << End::Disconnect;
    QTest::newRow("Load's file dialog, tool vanishes") << Dialog::LoadFile << End::ToolVanishes;
}

void TestLifecycle::dialogOfEndedController()
{
    QFETCH(Dialog, dialog);
    QFETCH(End, end);
    World w;
    w.driver.setProductIndex(0x1786);
    w.toolFrames.rdmProductIndex = 0x178D;
    QVERIFY(w.start());
    Ui_MainWindow *ui = w.ui();
    const QString iniPath = w.dir.filePath(QStringLiteral("load.ini"));
    // Save and Load show their real dialogs; the notice row answers its file dialog at once.
    const bool fileDialog = dialog == Dialog::SaveFolder || dialog == Dialog::LoadFile;
    if (!fileDialog)
        ConfigDialogs::setChooser([iniPath](bool) { return iniPath; });
    const auto restore = qScopeGuard([] { ConfigDialogs::setChooser({}); });
    // A file whose address mode, currents and OTP points all differ from what a reset form shows.
    const auto writeIni = [&iniPath](int mode) {
        QFile ini(iniPath);
        if (!ini.open(QIODevice::WriteOnly))
            return false;
        ini.write(
            QStringLiteral("[General]\nAddressMode=%1\nOTPNTCType=False\nOTPTriggerPoint=90\nOTPEndPoint=99\n"
                           "[CurrentProgram]\nChannel01=1777\nChannel02=360\nChannel03=370\n")
                .arg(mode)
                .toLatin1());
        return true;
    };
    const auto savedFiles = [&w] {
        return QDir(w.dir.path()).entryList({QStringLiteral("config*.ini")}, QDir::Files);
    };

    bool ended = false;
    QMap<QString, bool> controlsAtEnd;
    QMap<QString, QString> valuesAtEnd;
    const auto values = [ui] {
        QMap<QString, QString> map;
        for (QCheckBox *box : ui->centralwidget->findChildren<QCheckBox *>())
            map.insert(box->objectName(), box->isChecked() ? "on" : "off");
        for (QSpinBox *box : ui->centralwidget->findChildren<QSpinBox *>())
            map.insert(box->objectName(), QString::number(box->value()));
        for (QComboBox *box : ui->centralwidget->findChildren<QComboBox *>())
            map.insert(box->objectName(), QString::number(box->count()) + '/' + box->currentText());
        return map;
    };
    // The window as the end's reset leaves it, taken before the code after the dialog may run:
    // at once after Disconnect, and when a lost tool's reset turns the lamp off.
    QString statusAtEnd;
    const auto capture = [&] {
        controlsAtEnd = w.pageControls();
        valuesAtEnd = values();
        statusAtEnd = ui->labelStatus->text();
    };
    OnDisabled lampOff(ui->btnState, capture);
    // Should the end leave the dialog up, it is closed later (and noted) so the test gets control back.
    bool leftOpen = false;
    const auto endNow = [&] {
        if (end != End::Disconnect)
            lampOff.armed = true;
        w.end(end);
        if (end == End::Disconnect)
            capture();
        ended = true;
        QTimer::singleShot(3000, w.win.get(), [&] {
            w.boxes->hold = nullptr;
            // A file dialog left up gets the user's choice, and shows what the code after it does.
            if (QFileDialog *d = shownFileDialog()) {
                leftOpen = true;
                chooseInDialog(d, dialog == Dialog::SaveFolder ? w.dir.path() : iniPath);
            } else if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                leftOpen = true;
                d->reject();
            }
        });
    };
    std::unique_ptr<When> step;
    if (dialog == Dialog::VersionChoice) {
        // The broadcast set-up asks for the firmware version; the tool goes while it asks.
        w.toolFrames.rdmProductIndex = 0x2164;
        pressBoxTo(ui->CheckBoxCommWay, true);
        w.chooseFamily(1, QStringLiteral("KAMRO-A46RKx"));
        step = std::make_unique<When>(
            [] { return qobject_cast<WinCheckFWChange *>(QApplication::activeModalWidget()) != nullptr; }, endNow);
        World::press(ui->ButtonConnect);
    } else if (fileDialog) {
        QVERIFY(w.connectDriver(0, QStringLiteral("KAMRO-A43LCx")));
        QVERIFY(writeIni(1 - ui->P1ComBoxAddrMode->currentIndex()));
        step = std::make_unique<When>([] { return shownFileDialog() != nullptr; }, endNow);
        QAction *action = dialog == Dialog::SaveFolder ? ui->actionSave : ui->actionLoad;
        QTimer::singleShot(0, action, [action] { action->trigger(); });
    } else {
        QVERIFY(w.connectDriver(0, QStringLiteral("KAMRO-A43LCx")));
        QCOMPARE(ui->P10ComBoxAddrMode->count(), 2);
        // The box the end comes under; the channel write's question is answered Yes on its way.
        const QString under = dialog == Dialog::ChannelQuestion      ? TransDisableCH02[true]
                              : dialog == Dialog::ChannelFailureTip ? TransCommFailed[true]
                                                                    : QString();
        w.boxes->hold = [under](const QMessageBox *box) {
            if (box->text() == TransDisableCH02[true] && under != box->text()) {
                QAbstractButton *yes = box->button(QMessageBox::Yes);
                QTimer::singleShot(0, yes, [yes] { yes->click(); });
                return true;
            }
            return under.isEmpty() ? box->text() != TransConnectPowerOn[true] : box->text() == under;
        };
        step = std::make_unique<When>(
            [under] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                return box && (under.isEmpty() || box->text() == under);
            },
            endNow);
        if (dialog == Dialog::ChannelQuestion || dialog == Dialog::ChannelFailureTip) {
            QVERIFY(w.openPage(1));
            QVERIFY(ui->P10CheckBoxChannel2Mask->isChecked());
            if (dialog == Dialog::ChannelFailureTip)
                w.tool->setAnswerMode(SimTool::AnswerMode::Negative); // the mask write fails
            World::press(ui->P10CheckBoxChannel2Mask);
        } else {
            // The file's address mode differs from the one shown, and its currents come after it.
            QVERIFY(writeIni(1 - ui->P1ComBoxAddrMode->currentIndex()));
            QTimer::singleShot(0, ui->actionLoad, [ui] { ui->actionLoad->trigger(); });
        }
    }
    QTRY_VERIFY_WITH_TIMEOUT(ended, 20000);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY(!leftOpen);
    QTRY_VERIFY(w.win->DALIWindow == nullptr && w.win->RDMWindow == nullptr);
    QTest::qWait(Timing::ms(2 * Timing::ResendPauseMs) + 200);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(ui->P10ComBoxAddrMode->count(), 6);
    QCOMPARE(w.pageControls(), controlsAtEnd);
    const QMap<QString, QString> now = values();
    for (auto it = valuesAtEnd.cbegin(); it != valuesAtEnd.cend(); ++it)
        QVERIFY2(now.value(it.key()) == it.value(),
                 qPrintable(QStringLiteral("%1: %2 after the end, %3 later").arg(it.key(), it.value(), now.value(it.key()))));
    QVERIFY(!valuesAtEnd.isEmpty());
    QCOMPARE(ui->labelStatus->text(), statusAtEnd);
    if (end != End::Disconnect)
        QCOMPARE(ui->labelStatus->text(), TransToolDisconnect[true]);
    if (fileDialog) {
        QVERIFY(!shownFileDialog());
        QCOMPARE(savedFiles(), QStringList());
    }
}

// The busy dialog of Detect is a window of its own, the active modal widget, centred on the main
// window wherever that stands; Escape does not close it.
void TestLifecycle::busyDialogOfDetect()
{
    World w;
    QVERIFY(w.start());
    w.win->move(600, 400);
    QTRY_COMPARE(w.win->frameGeometry().topLeft(), QPoint(600, 400));
    w.silence();
    World::press(w.ui()->ButtonDetect);

    QPointer<WinProgress> dialog;
    bool window = false, noParent = false, frameless = false, dialogType = false, modal = false;
    bool upAfterEscape = false;
    QPoint own, centre;
    When seen([] { return shownBusyDialog() != nullptr; }, [&] {
        dialog = shownBusyDialog();
        window = dialog->isWindow();
        noParent = !dialog->parentWidget();
        frameless = dialog->windowFlags() & Qt::FramelessWindowHint;
        dialogType = dialog->windowType() == Qt::Dialog;
        modal = QApplication::activeModalWidget() == dialog;
        own = dialog->frameGeometry().center();
        centre = w.win->frameGeometry().center();
        QTest::keyClick(dialog, Qt::Key_Escape);
        upAfterEscape = dialog->isVisible();
        w.end(End::ToolVanishes);
    });
    QTRY_VERIFY_WITH_TIMEOUT(seen.done(), 20000);
    QVERIFY(window);
    QVERIFY(noParent);
    QVERIFY(frameless);
    QVERIFY(dialogType);
    QVERIFY(modal);
    QVERIFY2(qAbs(own.x() - centre.x()) <= 1 && qAbs(own.y() - centre.y()) <= 1,
             qPrintable(QStringLiteral("dialog centre %1,%2, window centre %3,%4")
                            .arg(own.x()).arg(own.y()).arg(centre.x()).arg(centre.y())));
    QVERIFY(upAfterEscape);
    QTRY_VERIFY(!shownBusyDialog());
    QCOMPARE(w.ui()->labelStatus->text(), TransToolDisconnect[true]);
}

// Detect while no tool is there ends with Connect and the broadcast box still disabled.
void TestLifecycle::detectWithoutTool()
{
    World w;
    QVERIFY(w.start());
    w.end(End::ToolVanishes);
    Ui_MainWindow *ui = w.ui();
    QTRY_COMPARE(ui->labelStatus->text(), TransToolDisconnect[true]);
    World::press(ui->ButtonDetect);
    QTRY_COMPARE_WITH_TIMEOUT(ui->labelStatus->text(), TransDetectDetectFailed[true], 20000);
    QVERIFY(!ui->ButtonConnect->isEnabled());
    QVERIFY(!ui->CheckBoxCommWay->isEnabled());
    QVERIFY(ui->ButtonDetect->isEnabled());
    QVERIFY(!ui->btnState->isEnabled());
    QVERIFY(!shownBusyDialog());
}

// A controller's two-item address-mode list does not outlive it.
void TestLifecycle::twoModeListAfterDisconnect()
{
    World w;
    w.driver.setProductIndex(0x1786);
    QVERIFY(w.start());
    QVERIFY(w.connectDriver(0, QStringLiteral("KAMRO-A43LCx")));
    Ui_MainWindow *ui = w.ui();
    QCOMPARE(ui->P10ComBoxAddrMode->count(), 2);
    QTest::mouseClick(ui->ButtonChinese, Qt::LeftButton);
    QCOMPARE(ui->P10ComBoxAddrMode->count(), 2); // still connected: only the two modes
    QTest::mouseClick(ui->ButtonEnglish, Qt::LeftButton);
    ui->ButtonConnect->click();
    QCOMPARE(ui->ButtonConnect->text(), TransConnect[true]);
    QCOMPARE(ui->P10ComBoxAddrMode->count(), 6);
    QCOMPARE(ui->P10ComBoxAddrMode->itemText(0), TransP10Mode[true].first());
}

void TestLifecycle::functionListAfterReconnect_data()
{
    QTest::addColumn<int>("bus");
    QTest::addColumn<End>("end");
    QTest::addColumn<Reconnect>("next");
    QTest::newRow("DALI, Disconnect") << 0 << End::Disconnect << Reconnect::Normal;
    QTest::newRow("DALI, tool lost") << 0 << End::ToolVanishes << Reconnect::Normal;
    QTest::newRow("DALI, Disconnect, broadcast") << 0 << End::Disconnect << Reconnect::Broadcast;
    QTest::newRow("DALI, Disconnect, update only") << 0 << End::Disconnect << Reconnect::UpdateOnly;
    QTest::newRow("RDM, Disconnect") << 1 << End::Disconnect << Reconnect::Normal;
    QTest::newRow("RDM, tool lost") << 1 << End::ToolVanishes << Reconnect::Normal;
    QTest::newRow("RDM, Disconnect, broadcast") << 1 << End::Disconnect << Reconnect::Broadcast;
}

// The function list goes back to its start with the window: after a connection that had the
// channel configuration page open ends, the list, disabled, marks no row (as painted too) and the
// ended controller sends nothing; on the next connection one click on that same row opens its page
// and reads the channel mask once. In update-only mode the list stays disabled and marks nothing.
void TestLifecycle::functionListAfterReconnect()
{
    QFETCH(int, bus);
    QFETCH(End, end);
    QFETCH(Reconnect, next);
    constexpr int RowChannel = 1;
    constexpr int PageChannel = 9;
    constexpr int RdmMaskParam = 40;
    const QColor selectedRow(204, 223, 248); // the list's sheet for a selected row

    World w;
    w.driver.setProductIndex(0x1786);
    w.driver.addBank(3, 0x10);
    w.driver.setMemory(3, 3, 0x07);
    w.toolFrames.rdmProductIndex = 0x1786;
    w.rdm.setFirmwareVersion(0x0102);
    w.rdm.setByte(RdmMaskParam, 0x07);
    QVERIFY(w.start());
    Ui_MainWindow *ui = w.ui();
    QListWidget *list = ui->ItemFunctions;
    const QString family = QStringLiteral("KAMRO-A43LCx");
    VersionDialogCloser versions(0, VersionDialogCloser::Way::Confirm); // broadcast mode on RDM
    // The list as painted: how many pixels carry the selected row's background.
    const auto highlighted = [list, selectedRow] {
        const QImage image = list->grab().toImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == selectedRow;
        }
        return n;
    };
    // One click on the channel row: its page shows and its entry read goes out once.
    const auto openChannelPage = [&](SimTool *tool) {
        tool->clearFrames();
        w.rdm.clearAccesses();
        pressRow(list, RowChannel);
        QCOMPARE(ui->stackedWidget->currentIndex(), PageChannel);
        QVERIFY(QTest::qWaitFor([&w, list] { return list->isEnabled() && !w.controller()->isChainRunning(); },
                                20000));
        QVERIFY(tool->waitInputTaken());
        QCOMPARE(list->currentRow(), RowChannel);
        QCOMPARE(list->selectedItems(), QList<QListWidgetItem *>{list->item(RowChannel)});
        if (bus == 0) {
            QCOMPARE(DaliAccesses(tool->frames()), QStringList{QStringLiteral("255 3/3")});
        } else {
            QCOMPARE(w.rdm.getCount(RdmMaskParam), 1);
            QCOMPARE(tool->frames().size(), 1);
        }
        QCOMPARE(ui->P10CheckBoxChannel3Mask->isChecked(), true);
    };

    QVERIFY(w.connectDriver(bus, family));
    openChannelPage(w.tool.get());
    if (QTest::currentTestFailed())
        return;
    QVERIFY(highlighted() > 0);

    // The end, and (the tool lost) the tool plugged in again.
    SimTool *tool = w.tool.get();
    std::unique_ptr<SimTool> replugged;
    if (end == End::Disconnect) {
        tool->clearFrames();
        QTest::mouseClick(ui->ButtonConnect, Qt::LeftButton);
        QCOMPARE(ui->ButtonConnect->text(), TransConnect[true]);
    } else {
        w.end(end);
        QTRY_VERIFY_WITH_TIMEOUT(!ui->btnState->isEnabled(), 5000);
        replugged = w.newTool();
        tool = replugged.get();
        w.pointPortAt(tool->devicePath());
        QTRY_VERIFY_WITH_TIMEOUT(ui->btnState->isEnabled(), 10000);
    }
    QCOMPARE(ui->stackedWidget->currentIndex(), 0);
    QVERIFY(!list->isEnabled());
    QCOMPARE(highlighted(), 0);
    QCOMPARE(list->currentRow(), -1);
    QVERIFY(list->selectedItems().isEmpty());
    // Nothing went out from the ended controller: only the probe of the tool found again.
    QTest::qWait(Timing::ms(Timing::ResendPauseMs) + 200);
    QCOMPARE(tool->frames(), end == End::Disconnect ? QList<QByteArray>() : QList<QByteArray>{CMDCheckTool});

    if (next == Reconnect::UpdateOnly) {
        w.driver.silentBank = 2; // the product index goes unanswered: the bootloader check decides
        w.toolFrames.inBootloader = true;
    }
    if (next == Reconnect::Broadcast) {
        pressBoxTo(ui->CheckBoxCommWay, true);
        QVERIFY(ui->CheckBoxCommWay->isChecked());
    }
    QVERIFY(w.connectDriver(bus, family));
    QCOMPARE(w.controller()->isBroadcast(), next == Reconnect::Broadcast);
    QCOMPARE(highlighted(), 0);
    QCOMPARE(list->currentRow(), -1);
    QVERIFY(list->selectedItems().isEmpty());
    if (next == Reconnect::UpdateOnly) {
        QVERIFY(!list->isEnabled());
        QCOMPARE(ui->stackedWidget->currentIndex(), 8);
        tool->clearFrames();
        pressRow(list, RowChannel);
        QCOMPARE(ui->stackedWidget->currentIndex(), 8);
        QCOMPARE(highlighted(), 0);
        QVERIFY(tool->waitInputTaken());
        QVERIFY(tool->frames().isEmpty());
        return;
    }
    QVERIFY(list->isEnabled());
    QCOMPARE(ui->stackedWidget->currentIndex(), 0);
    openChannelPage(tool);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(highlighted() > 0);

    // Within the connection the rule stands: the row already chosen opens nothing again.
    tool->clearFrames();
    pressRow(list, RowChannel);
    QVERIFY(tool->waitInputTaken());
    QVERIFY(tool->frames().isEmpty());
    QVERIFY(list->isEnabled());
}

void TestLifecycle::languageSwitchKeepsAddressMode_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("param");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("two modes") << 1 << 0x00 << 1 << 0;
    QTest::newRow("six modes") << 2 << 0x41 << 3 << 5;
}

// A language switch relabels the address-mode lists without moving them: a write whose read-back
// is still due compares against the mode chosen, and the next Write writes the mode shown.
void TestLifecycle::languageSwitchKeepsAddressMode()
{
    QFETCH(int, level);
    QFETCH(int, param);
    QFETCH(int, first);
    QFETCH(int, second);
    World w;
    w.toolFrames.rdmProductIndex = 0x1786;
    w.rdm.setFirmwareVersion(quint16(level));
    QVERIFY(w.start());
    QVERIFY(w.connectDriver(1, QStringLiteral("KAMRO-A43LCx")));
    QVERIFY(w.openPage(1));
    Ui_MainWindow *ui = w.ui();
    QComboBox *const boxes[] = {ui->P10ComBoxAddrMode, ui->P1ComBoxAddrMode};

    // Within the chain: the switch falls between the write and its read-back.
    ui->P10ComBoxAddrMode->setCurrentIndex(first);
    w.rdm.clearAccesses();
    const int boxesBefore = w.boxes->texts.size();
    When between([&w, param] { return w.rdm.setCount(param) > 0; },
                 [ui] { QTest::mouseClick(ui->ButtonChinese, Qt::LeftButton); });
    QTest::mouseClick(ui->P10ButtonRDMModeWrite, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&w, param] { return w.rdm.getCount(param) > 0 && !w.controller()->isChainRunning(); },
                            10000));
    QVERIFY(between.done());
    QCOMPARE(ui->labelStatus->text(), TransWriteSuccessfully[true]);
    QCOMPARE(w.boxes->texts.size(), boxesBefore);
    for (QComboBox *box : boxes)
        QCOMPARE(box->currentIndex(), first);
    QCOMPARE(ui->P10ComBoxAddrMode->currentText(), ui->P10ComBoxAddrMode->itemText(first));
    QCOMPARE(ui->P10ComBoxAddrMode->itemText(0), (level == 1 ? TransP10TwoModes : TransP10Mode)[false].first());

    // Outside a chain: the mode chosen survives the switch and is the one written.
    ui->P10ComBoxAddrMode->setCurrentIndex(second);
    QTest::mouseClick(ui->ButtonEnglish, Qt::LeftButton);
    QCOMPARE(ui->P10ComBoxAddrMode->currentIndex(), second);
    QTest::mouseClick(ui->P10ButtonRDMModeWrite, Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&w] { return !w.controller()->isChainRunning(); }, 10000));
    QCOMPARE(ui->labelStatus->text(), TransWriteSuccessfully[true]);
    QCOMPARE(ui->P1ComBoxAddrMode->currentIndex(), second);
    QCOMPARE(w.rdm.value(param), QByteArray(1, char(second)));
}

// A port another program holds is skipped: the probe writes nothing to it. Once it is free, the
// next probe finds the tool there.
void TestLifecycle::portHeldByAnotherProgram()
{
    World w;
    QProcess holder;
    holder.start(QStringLiteral(PORT_HOLDER), {w.portPath});
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readAllStandardOutput().trimmed(), QByteArray("held"));

    // The port is listed once the start-up lookup has reported: its failure text would otherwise
    // take the status line from the probe's.
    w.link = std::make_unique<SerialPort>();
    w.win = std::make_unique<BenchWindow>(w.link.get());
    w.win->show();
    QVERIFY(w.win->lookupReported());
    qputenv("TOOL_EXTRA_PORTS", w.portPath.toLocal8Bit());
    QTRY_COMPARE(w.link->CurrentSerial->portName(), w.portPath); // the probe tried it
    QTest::qWait(Timing::ms(Timing::ProbePauseMs) + 200);
    QVERIFY(!w.ui()->btnState->isEnabled());
    QCOMPARE(w.ui()->labelStatus->text(), TransToolDisconnect[true]);
    QVERIFY(!w.ui()->ButtonConnect->isEnabled());
    QCOMPARE(w.tool->frameCount(), 0);

    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(10000));
    // Another port appears: the list changes and the freed port is probed again.
    SimTool other;
    other.setAnswerMode(SimTool::AnswerMode::Silent);
    qputenv("TOOL_EXTRA_PORTS", (w.portPath + QLatin1Char(':') + other.portPath()).toLocal8Bit());
    QTRY_VERIFY_WITH_TIMEOUT(w.ui()->btnState->isEnabled(), 10000);
    QCOMPARE(w.tool->frames(), QList<QByteArray>{CMDCheckTool});
}

QTEST_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
