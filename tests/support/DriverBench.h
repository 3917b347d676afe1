#pragma once
// The program's main window on a simulated tool with a simulated driver behind it, for tests of
// detection, connection and the page controllers. Message boxes are closed as they open and their
// titles and texts are kept.

#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "DRV_translation.h"
#include "DRV_updatecheck.h"
#include "SimDaliDriver.h"
#include "SimTool.h"
#include "main_ui.h"
#include "mainwindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

class BenchBoxCloser : public QObject
{
public:
    BenchBoxCloser()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || (hold && hold(box)))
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
    std::function<bool(const QMessageBox *)> hold; // a box it returns true for is left open

private:
    QTimer m_timer;
};

class BenchWindow : public MainWindow
{
public:
    using MainWindow::MainWindow;

    // The program-update lookup of the start-up has reported: its failure (no server here) writes
    // the status line, so a test that reads the status line waits for it first.
    bool lookupReported(int timeoutMs = 10000)
    {
        return QTest::qWaitFor([this] { return ProgramUpdate && !ProgramUpdate->lookupRunning(); },
                               timeoutMs);
    }

protected:
    void EndProcess() override {}
};

// One test's world: working directory, tool, DALI bus (a driver, or a bus given by the test),
// tool-frame answers of the driver, the link and the window.
struct DriverBench {
    QTemporaryDir dir;
    QString oldDir;
    std::unique_ptr<SimTool> tool;
    std::unique_ptr<SimDaliDriver> driver;
    SimDriverToolFrames toolFrames;
    std::unique_ptr<SerialPort> link;
    std::unique_ptr<BenchWindow> win;
    std::unique_ptr<BenchBoxCloser> boxes;

    // The bus starts empty: addDriver() puts one driver on it, or a test gives the tool a bus.
    DriverBench()
    {
        Q_INIT_RESOURCE(rc);
        oldDir = QDir::currentPath();
        QDir::setCurrent(dir.path());
        tool = std::make_unique<SimTool>();
        toolFrames.install(*tool);
    }
    ~DriverBench()
    {
        win.reset();
        link.reset();
        tool.reset();
        QDir::setCurrent(oldDir);
    }

    SimDaliDriver *addDriver(quint64 gtin, quint16 productIndex, quint8 mode = 0)
    {
        driver = std::make_unique<SimDaliDriver>(gtin, productIndex, mode);
        tool->setDaliBus(driver.get());
        return driver.get();
    }

    // Builds the window and waits until the probe has found the tool.
    bool start()
    {
        qputenv("TOOL_EXTRA_PORTS", tool->portPath().toLocal8Bit());
        boxes = std::make_unique<BenchBoxCloser>();
        link = std::make_unique<SerialPort>();
        win = std::make_unique<BenchWindow>(link.get());
        win->show();
        if (!QTest::qWaitFor([this] { return win->ui->btnState->isEnabled(); }, 10000) ||
            !win->lookupReported())
            return false;
        QTest::qWait(50);
        tool->clearFrames();
        boxes->texts.clear();
        boxes->titles.clear();
        return true;
    }

    Ui_MainWindow *ui() const { return win->ui; }

    void chooseFamily(int bus, const QString &family)
    {
        ui()->ComboBoxInterface->setCurrentIndex(bus);
        ui()->ComboBoxModelName->setCurrentIndex(ui()->ComboBoxModelName->findText(family));
    }

    // Presses Connect and waits until the attempt has come to an end (the button is no longer
    // in its Connecting appearance).
    bool pressConnect(int timeoutMs = 20000)
    {
        QTimer::singleShot(0, ui()->ButtonConnect, [this] { ui()->ButtonConnect->click(); });
        QTest::qWait(20);
        return QTest::qWaitFor(
            [this] {
                return ui()->ButtonConnect->isEnabled()
                       && ui()->ButtonConnect->text() != TransConnecting[win->LanType];
            },
            timeoutMs);
    }
};
