// The main window shell: start state, tool discovery against the simulated tool on a
// pseudo-terminal, the broadcast and interface boxes, the language switch and its file, shutdown.
#include <QtTest>

#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "DRV_translation.h"
#include "DRV_updatecheck.h"
#include "SimTool.h"
#include "main_ui.h"
#include "mainwindow.h"
#include "PressBox.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <atomic>
#include <functional>
#include <memory>

namespace {

// Closes every message box that opens, remembering its title and text; onShow runs while the
// box is up, so a test can look at the window behind it.
class BoxCloser : public QObject
{
public:
    BoxCloser()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            titles << box->windowTitle();
            texts << box->text();
            if (onShow)
                onShow();
            box->accept();
        });
        m_timer.start(5);
    }
    QStringList titles;
    QStringList texts;
    std::function<void()> onShow;

private:
    QTimer m_timer;
};

class TestWindow : public MainWindow
{
public:
    using MainWindow::MainWindow;
    bool ended = false;

protected:
    void EndProcess() override { ended = true; }
};

} // namespace

class TestShell : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SimTool> m_sim;
    std::unique_ptr<SerialPort> m_link;
    std::unique_ptr<TestWindow> m_win;
    QString m_startDir;
    std::atomic<bool> m_echoed{false};

    QString profileFile(const QString &name) const { return m_dir->filePath("Profile/" + name); }

    void writeLanFile(const QString &line)
    {
        QDir(m_dir->path()).mkpath("Profile");
        QFile f(profileFile("lan.ini"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(line.toUtf8());
    }

    // Builds the window on no port, then offers the simulated tool's port (unless offerTool is
    // false).
    void start(bool offerTool = true)
    {
        m_sim = std::make_unique<SimTool>();
        qputenv("TOOL_EXTRA_PORTS", QByteArray());
        m_link = std::make_unique<SerialPort>();
        m_win = std::make_unique<TestWindow>(m_link.get());
        m_win->show();
        if (offerTool)
            offerPorts(m_sim->portPath());
    }

    // Offers ports to the watcher once the start-up update lookup is over: without server settings
    // it fails and puts its text in the status line, and the tool's texts are to come after it.
    void offerPorts(const QString &ports)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!m_win->ProgramUpdate->lookupRunning(), 30000);
        qputenv("TOOL_EXTRA_PORTS", ports.toLocal8Bit());
    }

    // Lets the port watcher's first listing and the probe it may start pass.
    void settle() { QTest::qWait(Timing::ms(1500)); }

    // Waits until the simulated tool has seen the probe frame and the probe has finished.
    void waitForProbe()
    {
        QTRY_VERIFY_WITH_TIMEOUT(m_echoed || m_sim->frames().contains(QByteArray::fromHex("FF9001")), 30000);
        QTest::qWait(Timing::ms(1000));
    }

    // The text of a page widget; a group box's title.
    QString textOf(const char *name) const
    {
        QWidget *w = m_win->findChild<QWidget *>(QLatin1String(name));
        if (auto *box = qobject_cast<QGroupBox *>(w))
            return box->title();
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            return button->text();
        if (auto *label = qobject_cast<QLabel *>(w))
            return label->text();
        return QStringLiteral("<no widget %1>").arg(QLatin1String(name));
    }

    void verifyNoTool()
    {
        Ui_MainWindow *ui = m_win->ui;
        QVERIFY(!ui->btnState->isEnabled());
        QCOMPARE(ui->labelStatus->text(), TransToolDisconnect[m_win->LanType]);
        QVERIFY(!ui->ButtonConnect->isEnabled());
        QVERIFY(!ui->CheckBoxCommWay->isEnabled());
        QVERIFY(ui->ButtonDetect->isEnabled());
    }

    void verifyToolFound()
    {
        Ui_MainWindow *ui = m_win->ui;
        QTRY_VERIFY_WITH_TIMEOUT(ui->btnState->isEnabled(), 30000);
        QCOMPARE(ui->labelStatus->text(), TransToolConnect[m_win->LanType]);
        QVERIFY(ui->ButtonConnect->isEnabled());
        QVERIFY(ui->CheckBoxCommWay->isEnabled());
        QVERIFY(!ui->CheckBoxCommWay->isChecked());
        QCOMPARE(ui->ButtonConnect->text(), TransConnect[m_win->LanType]);
        QVERIFY(m_link->CurrentSerial->isOpen());
        QCOMPARE(m_link->CurrentSerial->portName(), m_sim->portPath());
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(rc);
        Timing::setScale(0.1);
        m_startDir = QDir::currentPath();
    }

    void init()
    {
        m_echoed = false;
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QVERIFY(QDir::setCurrent(m_dir->path()));
    }

    void cleanup()
    {
        m_win.reset();
        m_link.reset();
        m_sim.reset();
        QDir::setCurrent(m_startDir);
        m_dir.reset();
    }

    // Before the first probe: the start state of the reset with the no-tool lamp and texts.
    void startState()
    {
        start(false);
        Ui_MainWindow *ui = m_win->ui;
        QVERIFY(!ui->btnState->isEnabled());
        QVERIFY(!ui->ButtonConnect->isEnabled());
        QVERIFY(!ui->CheckBoxCommWay->isEnabled());
        QVERIFY(ui->ButtonDetect->isEnabled());
        QVERIFY(ui->ComboBoxInterface->isEnabled());
        QVERIFY(!ui->actionSave->isEnabled() && !ui->actionLoad->isEnabled() && !ui->actionUpdate->isEnabled());
        QVERIFY(!ui->ItemFunctions->isEnabled());
        QVERIFY(!ui->stackedWidget->isEnabled());
        QCOMPARE(ui->stackedWidget->currentIndex(), 0);
        QCOMPARE(ui->ComboBoxInterface->count(), 2);
        QCOMPARE(ui->ComboBoxInterface->currentText(), QString("DALI"));
        QCOMPARE(ui->ComboBoxModelName->count(), 10);
        QCOMPARE(ui->ComboBoxModelName->currentText(), QString("KAMRO-A40LDx"));
        auto *log = m_win->findChild<QTextBrowser *>("P8ButtontextBrowserUpdateLog");
        QVERIFY(log);
        QVERIFY(log->isReadOnly());
        QCOMPARE(log->textInteractionFlags(), Qt::NoTextInteraction);
        QCOMPARE(m_win->dirLanFile, QDir(m_dir->path()).filePath("Profile/lan.ini"));
        QCOMPARE(m_win->dirVersionFile, QDir(m_dir->path()).filePath("Profile/Version.ini"));
        QVERIFY(m_win->LanType);
        QCOMPARE(m_win->DALIAddr, 255);
        QCOMPARE(ui->labelStatus->text(), TransToolDisconnect[true]);

        // The update lookup fails without server settings: its text in the status line (until the
        // next status text), the Update action disabled.
        QVERIFY(m_win->ProgramUpdate);
        QString statusAtResult;
        connect(m_win->ProgramUpdate, &UpdateCheck::SigLookupHandled, this,
                [&] { statusAtResult = ui->labelStatus->text(); });
        QTRY_VERIFY_WITH_TIMEOUT(!m_win->ProgramUpdate->lookupRunning(), 10000);
        QTRY_COMPARE(statusAtResult, TransUpdateConnectFailed[true]);
        QVERIFY(!ui->actionUpdate->isEnabled());
    }

    // Every page widget that the language switch relabels is in the form.
    void relabelledWidgetsExist()
    {
        start(false);
        for (const QString &name : MainWindow::RelabelledPageWidgets())
            QVERIFY2(m_win->findChild<QWidget *>(name), qPrintable(name));
    }

    void toolFound()
    {
        start();
        verifyToolFound();
        QVERIFY(m_sim->frames().contains(QByteArray::fromHex("FF9001")));
        const QString shots = qEnvironmentVariable("SHELL_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            QVERIFY(m_win->grab().save(QDir(shots).filePath("tool-found.png")));
    }

    // A port that answers, but not as the tool, or too late, is not taken.
    void toolNotFound_data()
    {
        QTest::addColumn<QString>("behaviour");
        QTest::newRow("silent") << "silent";
        QTest::newRow("negative answer") << "negative";
        QTest::newRow("echo") << "echo";
        QTest::newRow("answer after the probe's wait") << "late";
    }

    void toolNotFound()
    {
        QFETCH(QString, behaviour);
        start(false);
        if (behaviour == "silent")
            m_sim->setAnswerMode(SimTool::AnswerMode::Silent);
        else if (behaviour == "negative")
            m_sim->setAnswerMode(SimTool::AnswerMode::Negative);
        else if (behaviour == "echo")
            m_sim->setRawHandler([this](const QByteArray &bytes, QByteArray *answer) {
                if (bytes.startsWith(QByteArray::fromHex("FF9001")))
                    m_echoed = true;
                *answer = bytes;
                return int(bytes.size());
            });
        else
            m_sim->setAnswerDelayMs(Timing::answerMs(Timing::ProbePauseMs) + 2000);
        offerPorts(m_sim->portPath());
        waitForProbe();
        verifyNoTool();
        QVERIFY(!m_link->CurrentSerial->isOpen());
    }

    // The tool's port leaves the list while a driver is connected: reset and no-tool state, the
    // Connect text back to Connect and the broadcast box cleared without its message.
    void portVanishes()
    {
        start();
        verifyToolFound();
        Ui_MainWindow *ui = m_win->ui;
        ui->ItemFunctions->setEnabled(true);
        ui->stackedWidget->setEnabled(true);
        ui->actionSave->setEnabled(true);
        ui->ButtonConnect->setText(TransDisconnect[true]);
        ui->ComboBoxInterface->setCurrentIndex(1);
        ui->ComboBoxModelName->setCurrentIndex(4);
        {
            BoxCloser closer;
            pressBoxTo(ui->CheckBoxCommWay, true);  // shows the broadcast message
            QTRY_COMPARE(closer.texts.size(), 1);
        }

        BoxCloser closer;
        m_sim->vanish();
        QTRY_VERIFY_WITH_TIMEOUT(!ui->btnState->isEnabled(), 5000);
        QCOMPARE(ui->labelStatus->text(), TransToolDisconnect[true]);
        QVERIFY(!ui->ButtonConnect->isEnabled());
        QCOMPARE(ui->ButtonConnect->text(), TransConnect[true]);
        QVERIFY(!ui->CheckBoxCommWay->isChecked());
        QVERIFY(!ui->CheckBoxCommWay->isEnabled());
        QVERIFY(!ui->ItemFunctions->isEnabled());
        QVERIFY(!ui->stackedWidget->isEnabled());
        QVERIFY(!ui->actionSave->isEnabled());
        QVERIFY(ui->ButtonDetect->isEnabled());
        QCOMPARE(ui->ComboBoxInterface->currentIndex(), 0);
        QCOMPARE(ui->ComboBoxModelName->count(), 10);
        QCOMPARE(ui->ComboBoxModelName->currentText(), QString("KAMRO-A40LDx"));
        QTest::qWait(50);
        QVERIFY(closer.texts.isEmpty());

        // Plugged in again: found again.
        m_sim = std::make_unique<SimTool>();
        qputenv("TOOL_EXTRA_PORTS", m_sim->portPath().toLocal8Bit());
        verifyToolFound();
    }

    // Another port appearing while the tool's port stays listed and open changes nothing.
    void otherPortAppears()
    {
        start();
        verifyToolFound();
        SimTool other;
        m_win->ui->labelStatus->setText("marker");
        qputenv("TOOL_EXTRA_PORTS", (m_sim->portPath() + ":" + other.portPath()).toLocal8Bit());
        QTRY_COMPARE_WITH_TIMEOUT(m_link->listedPortNames().contains(other.portPath()), true, 30000);
        QTest::qWait(Timing::ms(1000));
        QCOMPARE(m_win->ui->labelStatus->text(), QString("marker"));
        QVERIFY(other.frames().isEmpty());
        QCOMPARE(m_link->CurrentSerial->portName(), m_sim->portPath());
    }

    // Of two tools, the one listed first is taken and the second is never opened.
    void firstOfTwoTools()
    {
        start(false);
        SimTool second;
        offerPorts(m_sim->portPath() + ":" + second.portPath());
        verifyToolFound();
        QTest::qWait(Timing::ms(500));
        QVERIFY(second.frames().isEmpty());
    }

    void broadcastBox()
    {
        start();
        verifyToolFound();
        Ui_MainWindow *ui = m_win->ui;
        BoxCloser closer;
        bool detectWhileShown = false;
        closer.onShow = [&] { detectWhileShown = ui->ButtonDetect->isEnabled(); };
        pressBoxTo(ui->CheckBoxCommWay, true);
        QTRY_COMPARE(closer.texts.size(), 1);
        QCOMPARE(closer.texts.last(), TransBroadEnable[true]);
        QCOMPARE(closer.titles.last(), QString("Tip"));
        QVERIFY(detectWhileShown);  // the message comes first
        QTRY_VERIFY(!ui->ButtonDetect->isEnabled());
        QVERIFY(ui->ComboBoxInterface->isEnabled() && ui->ComboBoxModelName->isEnabled());

        closer.onShow = [&] { detectWhileShown = ui->ButtonDetect->isEnabled(); };
        pressBoxTo(ui->CheckBoxCommWay, false);
        QTRY_COMPARE(closer.texts.size(), 2);
        QCOMPARE(closer.texts.last(), TransBroadDisable[true]);
        QVERIFY(!detectWhileShown);
        QTRY_VERIFY(ui->ButtonDetect->isEnabled());
        QVERIFY(!ui->ComboBoxInterface->isEnabled() && !ui->ComboBoxModelName->isEnabled());
    }

    // The model list is swapped only when the family is not offered on the new bus.
    void interfaceBox()
    {
        start(false);
        settle();
        Ui_MainWindow *ui = m_win->ui;
        ui->ComboBoxInterface->setCurrentIndex(1);
        QCOMPARE(ui->ComboBoxModelName->currentText(), QString("KAMRO-A40LRx"));
        QCOMPARE(ui->ComboBoxModelName->itemText(1), QString("KAMRO-A41LRx"));
        ui->ComboBoxInterface->setCurrentIndex(0);
        QCOMPARE(ui->ComboBoxModelName->currentText(), QString("KAMRO-A40LDx"));

        ui->ComboBoxModelName->setCurrentText("KAMRO-A43LCx");
        ui->ComboBoxInterface->setCurrentIndex(1);
        QCOMPARE(ui->ComboBoxModelName->currentText(), QString("KAMRO-A43LCx"));
        QCOMPARE(ui->ComboBoxModelName->itemText(0), QString("KAMRO-A40LDx"));  // DALI list kept
    }

    void languageValues_data()
    {
        QTest::addColumn<QString>("content");  // empty: no file
        QTest::addColumn<bool>("english");
        QTest::newRow("no file") << QString() << true;
        QTest::newRow("1") << "Language=1\n" << true;
        QTest::newRow("01") << "Language=01\n" << true;
        QTest::newRow("7") << "Language=7\n" << true;
        QTest::newRow("0") << "Language=0\n" << false;
        QTest::newRow("00") << "Language=00\n" << false;
        QTest::newRow("-1") << "Language=-1\n" << false;
        QTest::newRow("leading blank") << "Language=\" 1\"\n" << false;
        QTest::newRow("letters") << "Language=en\n" << false;
        QTest::newRow("empty value") << "Language=\n" << false;
        QTest::newRow("key absent") << "Other=1\n" << false;
    }

    void languageValues()
    {
        QFETCH(QString, content);
        QFETCH(bool, english);
        if (!content.isEmpty())
            writeLanFile(content);
        QCOMPARE(MainWindow::LanguageFromFile(profileFile("lan.ini")), english);
    }

    // Chinese saved: the window starts in Chinese; the form's English button texts are translated.
    void startInChinese()
    {
        writeLanFile("Language=0\n");
        start(false);
        Ui_MainWindow *ui = m_win->ui;
        QCOMPARE(ui->labelStatus->text(), TransToolDisconnect[false]);
        settle();
        QVERIFY(!m_win->LanType);
        QCOMPARE(ui->ButtonConnect->text(), QString::fromUtf8("连接"));
        QCOMPARE(ui->ButtonDetect->text(), QString::fromUtf8("侦测"));
        QCOMPARE(ui->LabelTitle->text(), TransTitle[false]);
        QCOMPARE(ui->ItemFunctions->item(9)->text(), TransFirmwareUpdate[false]);
        QCOMPARE(m_win->windowTitle(), QString("SIVEN/KAMRO Series programming tool V0.1"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_win->ProgramUpdate->lookupRunning(), 30000);
        QCOMPARE(ui->labelStatus->text(), TransUpdateConnectFailed[false]);
    }

    void languageSwitch()
    {
        writeLanFile("[General]\nLanguage=1\nStale=abc\n[Group]\nKey=2\n");
        start(false);
        settle();
        Ui_MainWindow *ui = m_win->ui;
        ui->ButtonConnect->setText(TransDisconnect[true]);
        ui->P10ComBoxAddrMode->setCurrentIndex(3);

        QTest::mouseClick(ui->ButtonChinese, Qt::LeftButton);
        QVERIFY(!m_win->LanType);
        {
            QSettings s(profileFile("lan.ini"), QSettings::IniFormat);
            QCOMPARE(s.allKeys(), QStringList{"Language"});
            QCOMPARE(s.value("Language").toInt(), 0);
        }
        QCOMPARE(ui->ButtonConnect->text(), TransDisconnect[false]);
        QCOMPARE(ui->ButtonDetect->text(), TransDetect[false]);
        QCOMPARE(ui->actionUpdate->text(), TransActionUpdate[false]);
        QCOMPARE(ui->CheckBoxCommWay->text(), TransBroadcast[false]);
        QCOMPARE(ui->label_22->text(), TransLabelModelType[false]);
        QCOMPARE(ui->ItemFunctions->item(0)->text(), TransOverview[false]);
        QCOMPARE(ui->ItemFunctions->item(8)->text(), TransDiagAndMain[false]);
        // One widget of each page, group boxes by their title.
        QCOMPARE(textOf("P1GroupBoxQuickConfig"), TransP1QuickConfig[false]);
        QCOMPARE(textOf("P3ButtonCurrentPrgrammingWrite"), TransP1Write[false]);
        QCOMPARE(textOf("P4GroupBoxNTCType"), TransP4LEDOTP[false]);
        QCOMPARE(textOf("label_47"), TransP5CH04Addr[false]);
        QCOMPARE(textOf("P12GroupBoxDriverFeature_3"), TransP5Strobe[false]);
        QCOMPARE(textOf("P7CheckBoxCLOEnable"), TransP7FunctionEnable[false]);
        QCOMPARE(textOf("P8GroupBoxSTDPara"), TransP8STDPara[false]);
        QCOMPARE(textOf("P9ButtonFirmwareUpdate"), TransP9FWUpdate[false]);
        QCOMPARE(textOf("label_231"), TransP11LampHours[false]);
        QCOMPARE(textOf("P10GroupBoxAddrMode"), TransP2AddrMode[false]);
        QCOMPARE(ui->P10ComBoxAddrMode->count(), 6);
        QCOMPARE(ui->P10ComBoxAddrMode->itemText(0), TransP10Mode[false].at(0));
        QCOMPARE(ui->P10ComBoxAddrMode->itemText(5), TransP10Mode[false].at(5));
        QCOMPARE(ui->P10ComBoxAddrMode->currentIndex(), 3);

        // Back to English, also from a text of the same language; the mode chosen stays.
        ui->P10ComBoxAddrMode->setCurrentIndex(2);
        QTest::mouseClick(ui->ButtonEnglish, Qt::LeftButton);
        QTest::mouseClick(ui->ButtonEnglish, Qt::LeftButton);
        QVERIFY(m_win->LanType);
        QCOMPARE(QSettings(profileFile("lan.ini"), QSettings::IniFormat).value("Language").toInt(), 1);
        QCOMPARE(ui->ButtonConnect->text(), TransDisconnect[true]);
        QCOMPARE(textOf("P1GroupBoxBasicInfo_2"), TransP1BasicInfo[true]);
        QCOMPARE(ui->P10ComBoxAddrMode->currentIndex(), 2);
        QCOMPARE(ui->P10ComBoxAddrMode->currentText(), TransP10Mode[true].at(2));

        // A reset rereads the file: the language last saved comes back.
        QTest::mouseClick(ui->ButtonChinese, Qt::LeftButton);
        m_win->slotresult_LanChange(true);
        m_win->InitializeUI();
        QVERIFY(!m_win->LanType);
        QCOMPARE(ui->LabelTitle->text(), TransTitle[false]);
    }

    // A connected controller's two-mode address list stays a two-mode list through a switch;
    // with no controller connected the list holds the six modes.
    void twoModeListKept()
    {
        start(false);
        settle();
        Ui_MainWindow *ui = m_win->ui;
        QObject controller;  // stands for the connected controller
        m_win->RDMWindow = &controller;
        ui->P10ComBoxAddrMode->clear();
        ui->P10ComBoxAddrMode->addItems({"Single address mode", "Multiple addresses mode"});
        QTest::mouseClick(ui->ButtonChinese, Qt::LeftButton);
        QCOMPARE(ui->P10ComBoxAddrMode->count(), 2);
        QCOMPARE(ui->P10ComBoxAddrMode->itemText(1), QString::fromUtf8("多地址模式"));
        m_win->RDMWindow = nullptr;
        QTest::mouseClick(ui->ButtonEnglish, Qt::LeftButton);
        QCOMPARE(ui->P10ComBoxAddrMode->count(), 6);
    }

    // The language file cannot be written: the switch still relabels and the failure is shown.
    void languageSaveFails()
    {
        start(false);
        settle();
        QVERIFY(QDir(m_dir->path()).mkpath("Profile/lan.ini"));  // a folder where the file should be
        BoxCloser closer;
        QTest::mouseClick(m_win->ui->ButtonChinese, Qt::LeftButton);
        QTRY_COMPARE(closer.texts.size(), 1);
        QCOMPARE(closer.texts.first(), TransLanSaveFailed[false]);
        QCOMPARE(m_win->ui->LabelTitle->text(), TransTitle[false]);
    }

    void shutdown()
    {
        start();
        verifyToolFound();
        QVERIFY(m_win->close());
        QVERIFY(m_win->ended);
        QVERIFY(!m_link->CurrentSerial->isOpen());
        QVERIFY(!m_link->ThreadScanPort || m_link->ThreadScanPort->isFinished());
    }

    // The real shutdown, in a process of its own: closing while a frame write waits for its
    // answer ends the process at once with status 0.
    void shutdownEndsProcess()
    {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        child.setProcessEnvironment(env);
        child.setWorkingDirectory(m_dir->path());
        child.start(SHELL_CLOSER, QStringList());
        // The write's answer wait is far longer than this wait: a close that waited for it would
        // be seen here.
        QVERIFY(child.waitForFinished(120000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }
};

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
