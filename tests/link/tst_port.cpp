// The port object: reads with a time-out, use from several threads, a vanishing port, the listing.
#include "DRV_port.h"
#include "SimTool.h"

#include <QElapsedTimer>
#include <QtTest>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

class TstPort : public QObject {
    Q_OBJECT
private slots:
    void readWaitsForFirstBytes();
    void closeFromAnotherThreadEndsAWaitingRead();
    void vanishedPortFailsAndCloses();
    void operationsOnClosedPort();
    void listingTakesExtraPorts();
    void exclusiveModeOfAnotherProgram();
};

void TstPort::readWaitsForFirstBytes()
{
    SimTool sim;
    sim.setAnswerDelayMs(50);
    ToolPort port;
    QVERIFY(port.open(sim.portPath()));
    port.setReadTimeout(60000);
    QVERIFY(port.write(QByteArray("\xFF\x90\x01", 3)));
    QElapsedTimer t;
    t.start();
    bool ok = false;
    QCOMPARE(port.read(16, &ok), QByteArray(1, char(1)));
    QVERIFY(ok);
    QVERIFY(t.elapsed() >= 40 && t.elapsed() < 30000); // returned with the answer, not at the time-out

    port.setReadTimeout(60);
    t.restart();
    QCOMPARE(port.read(16, &ok), QByteArray());
    QVERIFY(ok);
    QVERIFY(t.elapsed() >= 55);
}

void TstPort::closeFromAnotherThreadEndsAWaitingRead()
{
    SimTool sim;
    ToolPort port;
    QVERIFY(port.open(sim.portPath()));
    port.setReadTimeout(60000);
    bool ok = true;
    qint64 took = 0;
    std::thread reader([&] {
        QElapsedTimer t;
        t.start();
        port.read(16, &ok);
        took = t.elapsed();
    });
    QThread::msleep(50);
    QElapsedTimer t;
    t.start();
    port.close(); // must not wait for the reader's time-out
    QVERIFY(t.elapsed() < 30000);
    reader.join();
    QVERIFY(!ok);
    QVERIFY(took < 30000);
}

void TstPort::vanishedPortFailsAndCloses()
{
    SimTool sim;
    ToolPort port;
    QVERIFY(port.open(sim.portPath()));
    sim.vanish();
    bool ok = true;
    const bool wrote = port.write(QByteArray("\xFF\x90\x01", 3));
    port.readAll(&ok);
    QVERIFY(!wrote || !ok);
    QVERIFY(!port.isOpen());
    QVERIFY(!port.errorString().isEmpty());
    QCOMPARE(port.portName(), sim.portPath()); // still names the port it was opened under
}

void TstPort::operationsOnClosedPort()
{
    ToolPort port;
    QVERIFY(!port.isOpen());
    QVERIFY(port.portName().isEmpty());
    bool ok = true;
    QCOMPARE(port.readAll(&ok), QByteArray());
    QVERIFY(!ok);
    QVERIFY(!port.write("x"));
    QVERIFY(!port.drain());
    QVERIFY(!port.discardInput());
    port.close(); // harmless
    QVERIFY(!port.open(QStringLiteral("/nonexistent/tty")));
    QVERIFY(!port.isOpen());
}

void TstPort::listingTakesExtraPorts()
{
    SimTool sim;
    qputenv("TOOL_EXTRA_PORTS", (QStringLiteral("/nonexistent/tty:") + sim.portPath()).toLocal8Bit());
    const QStringList names = ToolPort::availablePortNames();
    qunsetenv("TOOL_EXTRA_PORTS");
    QVERIFY(names.contains(sim.portPath()));
    QVERIFY(!names.contains(QStringLiteral("/nonexistent/tty"))); // only paths that exist
    QVERIFY(!ToolPort::availablePortNames().contains(sim.portPath()));
}

namespace {
bool exclusive(int fd)
{
    int on = 0;
    return ::ioctl(fd, TIOCGEXCL, &on) == 0 && on != 0;
}
} // namespace

// A terminal that another program holds in exclusive mode (without a lock) is not shared, even
// with a privileged program that the mode lets in, and its mode stays on; the mode this program
// sets goes with its own close.
void TstPort::exclusiveModeOfAnotherProgram()
{
    SimTool sim;
    const QByteArray device = sim.devicePath().toLocal8Bit();
    const int other = ::open(device.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    QVERIFY(other >= 0);
    QCOMPARE(::ioctl(other, TIOCEXCL), 0);
    ToolPort port;
    QVERIFY(!port.open(sim.portPath()));
    QVERIFY(!port.isOpen());
    QVERIFY(!port.errorString().isEmpty());
    QVERIFY(exclusive(other));

    QCOMPARE(::ioctl(other, TIOCNXCL), 0);
    QVERIFY(port.open(sim.portPath()));
    QVERIFY(exclusive(other)); // the one terminal, seen through the other descriptor
    port.close();
    QVERIFY(!exclusive(other));
    ::close(other);
}

QTEST_GUILESS_MAIN(TstPort)
#include "tst_port.moc"
