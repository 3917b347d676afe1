// Self-checks of the tool simulator's framing and hooks, seen from the program's side of the port.
#include "DRV_port.h"
#include "DRV_toolcmd.h"
#include "SimTool.h"

#include <QtTest>

namespace {

// Writes a frame and collects the answer (up to timeoutMs for its first bytes, then 60 ms more).
QByteArray exchange(ToolPort &port, const QByteArray &frame, int timeoutMs = 500)
{
    // Bytes left over from an earlier exchange would otherwise stand at the front of this answer.
    port.discardInput();
    port.write(frame);
    port.setReadTimeout(timeoutMs);
    QByteArray a = port.read(256);
    QThread::msleep(60);
    // The second read picks up the rest of an answer that arrives in pieces, so a test that
    // compares whole answers also notices surplus bytes.
    return a + port.readAll();
}

} // namespace

class TstSimTool : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void daliFramesWithoutBus();
    void toolFrames();
    void incompleteFrameIsDropped();
    void rawHandlerComesFirst();
    void knobs();

private:
    // Declared before the port, so that destruction in reverse order closes the port first, as
    // cleanup() does.
    std::unique_ptr<SimTool> sim;
    std::unique_ptr<ToolPort> port;
};

// Qt Test runs this before each test function, so recorded frames, handlers and answer modes do
// not carry over from one test to the next.
void TstSimTool::init()
{
    sim = std::make_unique<SimTool>();
    port = std::make_unique<ToolPort>();
    QVERIFY(port->open(sim->portPath()));
}

void TstSimTool::cleanup()
{
    port.reset();
    sim.reset();
}

void TstSimTool::daliFramesWithoutBus()
{
    QCOMPARE(exchange(*port, CMDCheckTool), QByteArray::fromHex("01"));
    QCOMPARE(exchange(*port, CMDDALIQueryGearPreset), QByteArray::fromHex("00"));
    QCOMPARE(exchange(*port, QByteArray::fromHex("FF9009")), QByteArray::fromHex("00")); // unknown mode
}

void TstSimTool::toolFrames()
{
    QCOMPARE(exchange(*port, CMDCheckMCUMode), QByteArray::fromHex("00")); // nobody handles it
    sim->addToolFrameHandler([](const QByteArray &f, QByteArray *answer) {
        if (quint8(f.at(2)) != 0x01)
            return false;
        *answer = QByteArray::fromHex("01");
        return true;
    });
    QCOMPARE(exchange(*port, CMDCheckMCUMode), QByteArray::fromHex("01"));
    // Byte 2 is 01, which the handler above accepts, so the 00 comes from the checksum: FA + 04 +
    // 01 gives FF, not FE. The frame is recorded all the same.
    QCOMPARE(exchange(*port, QByteArray::fromHex("FA0401FE")), QByteArray::fromHex("00")); // bad checksum
    QCOMPARE(sim->frames().last(), QByteArray::fromHex("FA0401FE"));
}

void TstSimTool::incompleteFrameIsDropped()
{
    // Two bytes of a three-byte frame. If they were kept, the next frame's FF would be taken as
    // their third byte.
    port->write(QByteArray::fromHex("FF90"));
    QThread::msleep(350); // longer than the simulator keeps a partial frame
    QCOMPARE(exchange(*port, CMDCheckTool), QByteArray::fromHex("01"));
    QCOMPARE(sim->frames(), QList<QByteArray>{CMDCheckTool});
}

void TstSimTool::rawHandlerComesFirst()
{
    // A handler that takes blocks starting with 0x55 of 5 bytes and passes everything else on.
    sim->setRawHandler([](const QByteArray &in, QByteArray *answer) {
        if (quint8(in.at(0)) != 0x55)
            return -1;
        if (in.size() < 5)
            return 0;
        *answer = QByteArray::fromHex("0105");
        return 5;
    });
    port->write(QByteArray::fromHex("5501"));
    // Long enough for the two bytes to arrive on their own, yet far below the 350 ms after which a
    // partial frame is gone.
    QThread::msleep(20);
    QCOMPARE(exchange(*port, QByteArray::fromHex("020304")), QByteArray::fromHex("0105"));
    QCOMPARE(exchange(*port, CMDCheckTool), QByteArray::fromHex("01"));
    // The block sent in two writes is recorded as one entry of five bytes.
    QCOMPARE(sim->frames(), (QList<QByteArray>{QByteArray::fromHex("5501020304"), CMDCheckTool}));
}

void TstSimTool::knobs()
{
    sim->setAnswerMode(SimTool::AnswerMode::Negative);
    QCOMPARE(exchange(*port, CMDCheckTool), QByteArray::fromHex("00"));
    sim->setAnswerMode(SimTool::AnswerMode::Garbage);
    QVERIFY(quint8(exchange(*port, CMDCheckTool).at(0)) != 1);
    sim->setAnswerMode(SimTool::AnswerMode::Silent);
    QCOMPARE(exchange(*port, CMDCheckTool, 100), QByteArray());
    sim->setAnswerMode(SimTool::AnswerMode::Normal);
    // A pushed answer serves one frame only; the later exchanges get 00 and 01 again.
    sim->pushAnswer(QByteArray::fromHex("01AB"));
    QCOMPARE(exchange(*port, CMDCheckTool), QByteArray::fromHex("01AB"));
    // Frames are numbered from the start of the simulator, so the count plus one means the next
    // frame.
    sim->refuseFrame(sim->frameCount() + 1);
    QCOMPARE(exchange(*port, CMDCheckTool), QByteArray::fromHex("00"));
    QCOMPARE(exchange(*port, CMDCheckTool), QByteArray::fromHex("01"));
    // This has to stay the last step, because the port cannot be read afterwards.
    sim->setVanishAtFrame(sim->frameCount() + 1);
    exchange(*port, CMDCheckTool, 100);
    QTRY_VERIFY(sim->vanished());
    // The flag tells a lost port from a silent one, since both give no bytes.
    bool ok = true;
    port->readAll(&ok);
    QVERIFY(!ok);
}

QTEST_GUILESS_MAIN(TstSimTool)
#include "tst_simtool.moc"
