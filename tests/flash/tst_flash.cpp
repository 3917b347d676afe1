// The flashing engine against a simulated bootloader behind the simulated tool, on a
// pseudo-terminal, with the protocol waits scaled down to a tenth.
#include "DRV_bl.h"
#include "DRV_hexfile.h"
#include "DRV_port.h"
#include "DRV_timing.h"
#include "SimBootloader.h"
#include "SimTool.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

namespace {

constexpr double Scale = 0.1;

QByteArray randomImage(int length, quint32 seed)
{
    QByteArray b(length, 0);
    QRandomGenerator rng(seed);
    for (int i = 0; i < length; ++i)
        b[i] = char(rng.bounded(256));
    // Blocks that begin like tool frames must still travel as raw blocks.
    if (length > 0)
        b[0] = char(0xFA);
    if (length > 513)
        b.replace(512, 2, QByteArray::fromHex("FA09"));
    return b;
}

// Everything a run reported, in the order it reached the test thread.
struct RunLog {
    QList<int> progress;
    QList<bool> results;
    bool resultAfterAllProgress = true;
};

struct Rig {
    SimTool tool;
    SimBootloader bootloader;
    ToolPort port;
    Rig() { bootloader.attach(&tool); }
    bool open() { return tool.isValid() && port.open(tool.portPath()); }
};

// Runs one engine to its result; fails the test when no result arrives within the given time.
RunLog runEngine(ThreadDownloadAppFLash &engine, int timeoutMs = 120000)
{
    RunLog log;
    QObject ctx;
    QObject::connect(&engine, &ThreadDownloadAppFLash::SigUpdateProcess, &ctx,
                     [&](int p) {
                         log.progress.append(p);
                         if (!log.results.isEmpty())
                             log.resultAfterAllProgress = false;
                     },
                     Qt::QueuedConnection);
    QObject::connect(&engine, &ThreadDownloadAppFLash::SigUpdateState, &ctx,
                     [&](bool ok) { log.results.append(ok); }, Qt::QueuedConnection);
    engine.start();
    QElapsedTimer t;
    t.start();
    while (log.results.isEmpty() && t.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    engine.wait(5000);
    if (!engine.FailReason.isEmpty())
        qInfo("run ended: %s", qPrintable(engine.FailReason));
    // Anything queued after the result still arrives here, so a second result would be seen.
    QTest::qWait(50);
    return log;
}

QList<SimBootloader::Kind> kinds(const SimBootloader &bl)
{
    QList<SimBootloader::Kind> k;
    for (const auto &f : bl.frames())
        k.append(f.kind);
    return k;
}

} // namespace

class TestFlash : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void flashesImage_data();
    void flashesImage();
    void fullAreaFromHexFile();
    void unacknowledgedStep_data();
    void unacknowledgedStep();
    void lateAnswers_data();
    void lateAnswers();
    void splitHeaderAckIsNotTheBlockAck();
    void portVanishes_data();
    void portVanishes();
    void refusedStarts();
    void informationWritesAfterFlash();
};

void TestFlash::initTestCase() { Timing::setScale(Scale); }
void TestFlash::cleanupTestCase() { Timing::setScale(1.0); }

void TestFlash::flashesImage_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("progress");
    QTest::newRow("one byte") << 1 << QList<int>{100};
    QTest::newRow("two whole blocks") << 1024 << QList<int>{50, 100};
    QTest::newRow("two blocks and one byte") << 1025 << QList<int>{33, 66, 100};
    QTest::newRow("short last block of 416") << 512 * 4 + 416 << QList<int>{20, 40, 60, 80, 100};
}

void TestFlash::flashesImage()
{
    QFETCH(int, length);
    QFETCH(QList<int>, progress);
    Rig rig;
    QVERIFY(rig.open());
    rig.bootloader.setAckTail(QByteArray::fromHex("0203")); // later answer bytes are ignored
    const QByteArray image = randomImage(length, quint32(length));
    ThreadDownloadAppFLash engine(&rig.port, image, 3);
    QElapsedTimer t;
    t.start();
    const RunLog log = runEngine(engine);
    const qint64 took = t.elapsed();

    QCOMPARE(log.results, QList<bool>{true});
    QCOMPARE(log.progress, progress);
    QVERIFY(log.resultAfterAllProgress);
    QVERIFY(engine.FailReason.isEmpty());
    QCOMPARE(rig.bootloader.flashedImage().toHex(), image.toHex());

    // Byte for byte on the wire: the erase of MCU type 3, then header + raw block per block.
    const QList<SimBootloader::Frame> frames = rig.bootloader.frames();
    const int n = progress.size();
    QCOMPARE(frames.size(), 1 + 2 * n);
    QCOMPARE(frames[0].bytes, QByteArray::fromHex("FA0506050A"));
    for (int k = 0; k < n; ++k) {
        const QByteArray block = image.mid(512 * k, 512);
        const SimBootloader::Frame &h = frames[1 + 2 * k];
        const SimBootloader::Frame &b = frames[2 + 2 * k];
        QCOMPARE(h.kind, SimBootloader::Kind::Header);
        quint32 sum = 0;
        for (char c : block)
            sum += quint8(c);
        QCOMPARE(h.bytes.left(4), QByteArray::fromHex("FA090305"));
        QCOMPARE((quint8(h.bytes[4]) << 8) | quint8(h.bytes[5]), block.size());
        QCOMPARE(quint32((quint8(h.bytes[6]) << 8) | quint8(h.bytes[7])), sum % 65536);
        QCOMPARE(b.kind, SimBootloader::Kind::Block);
        QCOMPARE(b.bytes, block);
        // The 0.1 s pause between a header's acknowledgement and its block.
        QVERIFY2(b.atMs - h.atMs >= qint64(Timing::ms(100)) - 1, qPrintable(QString::number(b.atMs - h.atMs)));
    }
    // Pauses alone: 0.3 s + 0.2 s per block.
    QVERIFY(took >= Timing::ms(300 + 200 * n) - 2);
    // The read time-out is left at 5 s on the shared port.
    QCOMPARE(rig.port.readTimeout(), 5000);
}

void TestFlash::fullAreaFromHexFile()
{
    // A whole first-group application area through the reader and the engine: 222 blocks.
    const QString srecCat = QStandardPaths::findExecutable(QStringLiteral("srec_cat"));
    if (srecCat.isEmpty())
        QSKIP("srec_cat not installed");
    QTemporaryDir dir;
    const FlashLayout &layout = FlashLayouts::Group1;
    const QByteArray app = randomImage(layout.appAreaSize(), 7);
    QFile bin(dir.filePath("app.bin"));
    QVERIFY(bin.open(QIODevice::WriteOnly));
    bin.write(app);
    bin.close();
    QProcess p;
    p.start(srecCat, {bin.fileName(), "-binary", "-offset", QString::number(layout.appFirst), "-o",
                      dir.filePath("fw.hex"), "-intel", "--address-length=4"});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 0);

    ThreadReadHexFile reader(dir.filePath("fw.hex"), layout.appFirst, layout.appLast);
    QSignalSpy read(&reader, &ThreadReadHexFile::SigReadResult);
    reader.start();
    QVERIFY(read.wait(10000));
    reader.wait();
    QCOMPARE(read.at(0).at(0).toBool(), true);

    Rig rig;
    QVERIFY(rig.open());
    ThreadDownloadAppFLash engine(&rig.port, reader.FlashApp, 3);
    const RunLog log = runEngine(engine, 600000);
    QCOMPARE(log.results, QList<bool>{true});
    QCOMPARE(log.progress.size(), 222);
    QCOMPARE(log.progress.mid(0, 4), (QList<int>{0, 0, 1, 1}));
    QCOMPARE(log.progress.last(), 100);
    QVERIFY(std::is_sorted(log.progress.begin(), log.progress.end()));
    QVERIFY(log.resultAfterAllProgress);
    QVERIFY(rig.bootloader.flashedImage() == app);
}

void TestFlash::unacknowledgedStep_data()
{
    // Image of 1025 bytes: frames 1 erase, 2 header 1, 3 block 1, 4 header 2, 5 block 2,
    // 6 header 3, 7 block 3.
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("action"); // 0 refuse, 1 silent, 2 answer 00 01
    QTest::addColumn<QList<int>>("progress");
    QTest::newRow("erase refused") << 1 << 0 << QList<int>{};
    QTest::newRow("erase silent") << 1 << 1 << QList<int>{};
    QTest::newRow("first header refused") << 2 << 0 << QList<int>{};
    QTest::newRow("second header silent") << 4 << 1 << QList<int>{33};
    QTest::newRow("second header answered 00 01") << 4 << 2 << QList<int>{33};
    QTest::newRow("second block silent") << 5 << 1 << QList<int>{33};
    QTest::newRow("last block refused") << 7 << 0 << QList<int>{33, 66};
}

void TestFlash::unacknowledgedStep()
{
    QFETCH(int, frame);
    QFETCH(int, action);
    QFETCH(QList<int>, progress);
    Rig rig;
    QVERIFY(rig.open());
    if (action == 0)
        rig.bootloader.refuseAt(frame);
    else if (action == 1)
        rig.bootloader.silentAt(frame);
    else
        rig.bootloader.answerAt(frame, QByteArray::fromHex("0001"));
    ThreadDownloadAppFLash engine(&rig.port, randomImage(1025, 3), 3);
    const RunLog log = runEngine(engine);
    QCOMPARE(log.results, QList<bool>{false});
    QCOMPARE(log.progress, progress);
    QVERIFY(!engine.FailReason.isEmpty());
    // No resend and nothing after the failed step (no exit frame either).
    QTest::qWait(Timing::ms(3500));
    QCOMPARE(rig.bootloader.frames().size(), frame);
}

void TestFlash::lateAnswers_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<bool>("ok");
    QTest::newRow("erase after 6 s") << 1 << 6000 << true;
    QTest::newRow("erase after 8 s") << 1 << 8000 << false;
    QTest::newRow("block after 4 s") << 3 << 4000 << true;
    QTest::newRow("block after 6 s") << 3 << 6000 << false;
}

void TestFlash::lateAnswers()
{
    QFETCH(int, frame);
    QFETCH(int, delayMs);
    QFETCH(bool, ok);
    // The real waits: under a test's scale no answer wait is shorter than Timing's floor, which
    // would hide the 7 s and 5 s limits.
    Timing::setScale(1.0);
    const auto restore = qScopeGuard([] { Timing::setScale(Scale); });
    Rig rig;
    QVERIFY(rig.open());
    if (frame == 1)
        rig.bootloader.setEraseDelayMs(delayMs);
    else
        rig.bootloader.lateAt(frame, delayMs);
    const QByteArray image = randomImage(600, 5);
    ThreadDownloadAppFLash engine(&rig.port, image, 3);
    const RunLog log = runEngine(engine);
    QCOMPARE(log.results, QList<bool>{ok});
    if (ok)
        QVERIFY(rig.bootloader.flashedImage() == image);
}

void TestFlash::splitHeaderAckIsNotTheBlockAck()
{
    // The header's acknowledgement comes in two chunks; the second (another 01) arrives during
    // the pause before the block and must be thrown away, not taken as the block's answer.
    for (bool blockAnswers : {true, false}) {
        Rig rig;
        QVERIFY(rig.open());
        rig.bootloader.splitAt(4, QByteArray(1, char(1)), Timing::ms(40));
        if (!blockAnswers)
            rig.bootloader.silentAt(5);
        const QByteArray image = randomImage(1025, 11);
        ThreadDownloadAppFLash engine(&rig.port, image, 3);
        const RunLog log = runEngine(engine);
        QCOMPARE(log.results, QList<bool>{blockAnswers});
        if (blockAnswers)
            QVERIFY(rig.bootloader.flashedImage() == image);
        else
            QCOMPARE(log.progress, QList<int>{33});
    }
}

void TestFlash::portVanishes_data()
{
    QTest::addColumn<int>("frame");
    QTest::newRow("at the erase") << 1;
    QTest::newRow("at a header") << 4;
    QTest::newRow("at a block") << 5;
}

void TestFlash::portVanishes()
{
    QFETCH(int, frame);
    Rig rig;
    QVERIFY(rig.open());
    rig.bootloader.vanishAt(frame);
    ThreadDownloadAppFLash engine(&rig.port, randomImage(1025, 13), 3);
    const RunLog log = runEngine(engine);
    QTest::qWait(Timing::ms(1000));
    QCOMPARE(log.results, QList<bool>{false});
    QVERIFY(!engine.FailReason.isEmpty());
}

void TestFlash::refusedStarts()
{
    Rig rig;
    QVERIFY(rig.open());
    rig.bootloader.setEraseDelayMs(Timing::ms(3000));
    const QByteArray image = randomImage(700, 17);

    // A second engine while one is flashing is refused at once and sends nothing.
    ThreadDownloadAppFLash first(&rig.port, image, 3);
    QList<bool> firstResult;
    QObject ctx;
    connect(&first, &ThreadDownloadAppFLash::SigUpdateState, &ctx, [&](bool ok) { firstResult.append(ok); },
            Qt::QueuedConnection);
    first.start();
    QTRY_VERIFY_WITH_TIMEOUT(ThreadDownloadAppFLash::flashingInProgress(), 30000);
    ThreadDownloadAppFLash second(&rig.port, image, 3);
    QCOMPARE(runEngine(second).results, QList<bool>{false});
    QTRY_COMPARE_WITH_TIMEOUT(firstResult, QList<bool>{true}, 120000);
    first.wait();
    QVERIFY(!ThreadDownloadAppFLash::flashingInProgress());
    QCOMPARE(kinds(rig.bootloader).count(SimBootloader::Kind::Erase), 1);
    QVERIFY(rig.bootloader.flashedImage() == image);

    // The same engine does not run twice.
    const int framesBefore = rig.bootloader.frames().size();
    QCOMPARE(runEngine(first).results, QList<bool>{false});

    // An empty image, an unknown MCU type and a closed port send nothing.
    ThreadDownloadAppFLash empty(&rig.port, QByteArray(), 3);
    QCOMPARE(runEngine(empty).results, QList<bool>{false});
    ThreadDownloadAppFLash badType(&rig.port, image, 4);
    QCOMPARE(runEngine(badType).results, QList<bool>{false});
    ToolPort closed;
    ThreadDownloadAppFLash notOpen(&closed, image, 3);
    QCOMPARE(runEngine(notOpen).results, QList<bool>{false});
    QTest::qWait(Timing::ms(500));
    QCOMPARE(rig.bootloader.frames().size(), framesBefore);
}

void TestFlash::informationWritesAfterFlash()
{
    // After a flash the port is free again: the information writes and the exit reach the
    // bootloader, which keeps their values (the simulator serves the later steps' tests).
    Rig rig;
    QVERIFY(rig.open());
    const QByteArray image = randomImage(1500, 23);
    ThreadDownloadAppFLash engine(&rig.port, image, 3);
    QCOMPARE(runEngine(engine).results, QList<bool>{true});

    QByteArray block(2048, char(0xFF));
    block[32] = char(7);
    const quint32 size = quint32(image.size());
    quint32 sum = 0;
    for (char c : image)
        sum += quint8(c);
    for (int i = 0; i < 4; ++i) {
        block[40 + i] = char((sum >> (8 * i)) & 0xFF);
        block[72 + i] = char((size >> (8 * i)) & 0xFF);
    }
    const QList<QByteArray> writes = {BLFrame::writeInfoSizeFrom(block), BLFrame::writeInfoChecksumFrom(block),
                                      BLFrame::writeInfoVersionFrom(block), BLFrame::writeInfoFlag(),
                                      QByteArray::fromHex("FA040402")};
    for (const QByteArray &frame : writes) {
        QVERIFY(rig.port.discardInput());
        QVERIFY(rig.port.write(frame));
        QByteArray answer;
        QTRY_VERIFY_WITH_TIMEOUT(!(answer += rig.port.readAll()).isEmpty(), 2000);
        QCOMPARE(int(answer.at(0)), 1);
    }
    QCOMPARE(rig.bootloader.infoSize(), size);
    QCOMPARE(rig.bootloader.infoChecksum(), sum);
    QCOMPARE(rig.bootloader.infoVersion(), 7);
    QVERIFY(rig.bootloader.infoFlag());
    QVERIFY(rig.bootloader.exited());
}

QTEST_GUILESS_MAIN(TestFlash)
#include "tst_flash.moc"
