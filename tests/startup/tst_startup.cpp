// Start-up order: the main window is drawn before the first probe of the tool runs.
#include <QtTest>

#include "DRV_firstprobe.h"
#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "SimTool.h"
#include "main_ui.h"
#include "mainwindow.h"

#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

namespace {

const QByteArray ProbeFrame = QByteArray::fromHex("FF9001");

// Notes what the tool had received when the window was first painted.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(const SimTool *tool) : m_tool(tool) {}
    bool painted = false;
    int framesAtPaint = -1;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            framesAtPaint = m_tool->frameCount();
        }
        return false;
    }

private:
    const SimTool *m_tool;
};

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_startDir;
    std::unique_ptr<SimTool> m_sim;
    std::unique_ptr<SerialPort> m_link;
    std::unique_ptr<MainWindow> m_win;
    std::unique_ptr<FirstProbeAfterPaint> m_gate;

    // Builds the window on the simulated tool as the program's entry does.
    void build()
    {
        m_sim = std::make_unique<SimTool>();
        qputenv("TOOL_EXTRA_PORTS", m_sim->portPath().toLocal8Bit());
        m_link = std::make_unique<SerialPort>();
        m_win = std::make_unique<MainWindow>(m_link.get());
        m_gate = std::make_unique<FirstProbeAfterPaint>(m_link.get(), m_win.get());
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(rc);
        Timing::setScale(0.1);
        m_startDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
    }
    void cleanupTestCase() { QDir::setCurrent(m_startDir); }

    void cleanup()
    {
        m_gate.reset();
        m_win.reset();
        m_link.reset();
        m_sim.reset();
    }

    // The watcher has reported the tool's port while the window was built; the probe follows the
    // first paint, finds the tool once, and later changes of the port list reach tool discovery.
    void probeFollowsFirstPaint()
    {
        build();
        PaintWatch watch(m_sim.get());
        m_win->installEventFilter(&watch);
        m_win->show();
        QTRY_VERIFY_WITH_TIMEOUT(watch.painted, 5000);
        QCOMPARE(watch.framesAtPaint, 0);

        QTRY_VERIFY_WITH_TIMEOUT(m_win->ui->btnState->isEnabled(), 5000);
        QVERIFY(m_gate->released());
        QTest::qWait(Timing::ms(1000));
        QCOMPARE(m_sim->frames().count(ProbeFrame), 1);

        m_sim->vanish();
        QTRY_VERIFY_WITH_TIMEOUT(!m_win->ui->btnState->isEnabled(), 5000);
        m_sim = std::make_unique<SimTool>();
        qputenv("TOOL_EXTRA_PORTS", m_sim->portPath().toLocal8Bit());
        QTRY_VERIFY_WITH_TIMEOUT(m_win->ui->btnState->isEnabled(), 5000);
    }

    // A window that is never drawn holds the probe only for a while.
    void unpaintedWindowProbesLater()
    {
        build();
        QTest::qWait(FirstProbeAfterPaint::LatestHoldMs / 2);
        QVERIFY(m_sim->frames().isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(m_win->ui->btnState->isEnabled(), 5000);
        QCOMPARE(m_sim->frames().count(ProbeFrame), 1);
    }
};

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
