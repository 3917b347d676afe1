// Source encoding: UTF-8.
// The bootloader entry of a firmware update per family: the DALI entry from the running
// application with each family's request byte and its pauses, the pause that 2164 takes after the
// parameter dialog, and the long wait of the application check after 00A6 leaves its bootloader.
#include <QtTest>

#include "FwBench.h"

#include "DRV_translation.h"

#include <QElapsedTimer>

#include <atomic>
#include <thread>

namespace {

struct ModelFile {
    quint32 appFirst;
    quint32 infoFirst;
};

const ModelFile Group1{0x4000, 0x1FC00};
const ModelFile Group2{0x08004000, 0x0800F800};
const ModelFile Group3{0x08002800, 0x0800F800};

QByteArray FirmwareFile(const ModelFile &m, const QByteArray &image)
{
    return HexText({{m.appFirst, image}, {m.infoFirst, InfoBlock(quint32(image.size()), ByteSum(image), 7, 1, 20)}});
}

const ModelFile &fileFor(int productIndex)
{
    switch (productIndex) {
    case 0x1786: case 0x2164: case 0x2175: case 0x218A: return Group1;
    case 0x0081: case 0x005C: return Group2;
    default: return Group3;
    }
}

QStringList hex(const QList<QByteArray> &frames)
{
    QStringList l;
    for (const QByteArray &f : frames)
        l << QString::fromLatin1(f.toHex(' ').toUpper());
    return l;
}

// Answers the parameter dialog itself, with the update mode and rate given, and measures how long
// the confirmation takes: the page's whole entry runs inside it, up to the sending of the mode
// check. The bench's pilot answers every other dialog.
struct ParameterAnswer : QObject {
    FwBench &fw;
    int value;
    qint64 confirmMs = -1;
    QTimer timer;
    ParameterAnswer(FwBench &bench, int v) : fw(bench), value(v)
    {
        fw.pilot->timer.stop();
        connect(&timer, &QTimer::timeout, this, [this] {
            auto *para = qobject_cast<WinUpdatePata *>(QApplication::activeModalWidget());
            if (!para || confirmMs >= 0) {
                fw.pilot->poll();
                return;
            }
            fw.pilot->handled = para;
            para->ui->ComBoxCurrentMode->setCurrentIndex(value >> 4);
            para->ui->ComBoxUpdatingMode->setCurrentIndex(value & 0x0F);
            fw.bench.tool->clearFrames();
            QElapsedTimer clock;
            clock.start();
            para->ui->ButtonUpdatingConfirm->click();
            confirmMs = clock.elapsed();
        });
        timer.start(5);
    }
};

} // namespace

class TestFwEntry : public QObject
{
    Q_OBJECT

    static bool prepare(FwBench &fw, const QString &family, int productIndex, bool rdm)
    {
        if (!fw.connect(family, quint16(productIndex), rdm) || !fw.startServer())
            return false;
        fw.setServerInfo(fw.controller()->DriverModelName, QStringLiteral("0203"), QStringLiteral("x"),
                         QStringLiteral("y"));
        fw.pilot->file = fw.writeFile(QStringLiteral("fw.hex"), FirmwareFile(fileFor(productIndex), RandomImage(600, 3)));
        return true;
    }

private slots:
    void initTestCase() { Timing::setScale(0.3); }
    void cleanupTestCase() { Timing::setScale(1.0); }

    void daliEntry_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("productIndex");
        QTest::addColumn<int>("request");
        QTest::addColumn<bool>("pauseAfterDialog");
        QTest::newRow("1741") << "KAMRO-A40LDx" << 0x0081 << 0x55 << false;
        QTest::newRow("1767") << "KAMRO-A42LDx" << 0x0086 << 0x55 << false;
        QTest::newRow("178D") << "KAMRO-A41LDx" << 0x178D << 0x55 << false;
        QTest::newRow("1786") << "KAMRO-A43LCx" << 0x1786 << 0x01 << false;
        QTest::newRow("2164") << "KAMRO-A46RKx" << 0x2164 << 0x01 << true;
        QTest::newRow("2175") << "KAMRO-A44LCx" << 0x2175 << 0x01 << false;
        QTest::newRow("218A") << "KAMRO-A45LCx" << 0x218A << 0x01 << false;
    }
    // Normal work mode, stable rate: the two entry frames and the blind bank-8 write of the
    // family's request byte, straight onto the port, then the mode check. The pauses between them
    // (1.3 s, on 2164 0.2 s more after the dialog) all pass before the mode check is sent.
    void daliEntry()
    {
        QFETCH(QString, family);
        QFETCH(int, productIndex);
        QFETCH(int, request);
        QFETCH(bool, pauseAfterDialog);
        FwBench fw;
        QVERIFY(prepare(fw, family, productIndex, false));
        fw.target.refuse(QByteArray::fromHex("FA050605")); // the erase: the attempt ends there
        ParameterAnswer answer(fw, 0x00);
        QVERIFY(fw.press(fw.ui()->P9ButtonFirmwareUpdate, 60000));
        QVERIFY(answer.confirmMs >= 0);

        const QStringList frames = hex(fw.bench.tool->frames());
        const QString requestFrame = QStringLiteral("C7 %1 03").arg(request, 2, 16, QLatin1Char('0')).toUpper();
        QCOMPARE(frames.mid(0, 10), (QStringList{"FA 04 07 05", "FA 04 07 05", "C3 08 01", "A3 02 01", "FF 81 02",
                                                 "FF 81 01", "C7 55 03", "A3 08 01", requestFrame, "FA 04 01 FF"}));
        int pauses = 3 * Timing::ms(Timing::BLEntryPauseMs) + 7 * Timing::ms(Timing::BLEntryBankPauseMs);
        if (pauseAfterDialog)
            pauses += Timing::ms(Timing::FWAfterDialogPauseMs);
        QVERIFY2(answer.confirmMs >= pauses, qPrintable(QStringLiteral("%1 ms").arg(answer.confirmMs)));
        QCOMPARE(fw.logMessages().last(), TransStatus127[true]);
        QVERIFY(fw.ui()->P9ButtonFirmwareUpdate->isEnabled());
    }

    // 00A6 leaves its bootloader by a blocking exit and then asks for the product index, waiting up
    // to 200 polls for the answer: one that comes well after 20 polls still completes the update.
    void applicationCheck00A6()
    {
        FwBench fw;
        QVERIFY(prepare(fw, QStringLiteral("KAMRO-A40LRx"), 0x005C, true));
        ParameterAnswer answer(fw, 0x00);
        const int lateMs = 4 * 20 * Timing::ms(Timing::AnswerPollMs); // four times a 20-poll wait ...
        QVERIFY(lateMs * 2 < 200 * Timing::ms(Timing::AnswerPollMs)); // ... and well inside 200 polls
        // Once the exit frame has gone out, every answer of the tool comes late.
        std::atomic<bool> stop{false};
        std::thread watcher([&] {
            while (!stop) {
                if (fw.bench.tool->frames().contains(CMDExitBL)) {
                    fw.bench.tool->setAnswerDelayMs(lateMs);
                    return;
                }
                QThread::msleep(1);
            }
        });
        const bool ended = fw.press(fw.ui()->P9ButtonFirmwareUpdate, 90000);
        stop = true;
        watcher.join();
        fw.bench.tool->setAnswerDelayMs(0);
        QVERIFY(ended);
        const QStringList log = fw.logMessages();
        QCOMPARE(log.mid(log.size() - 2), (QStringList{TransStatus129[true], TransStatus137[true]}));
        QVERIFY(!log.contains(TransStatus127[true]));
        // The check went out once: no resend was needed.
        QCOMPARE(fw.bench.tool->frames().count(CMDRDMReadProductIndex), 1);
        QVERIFY(fw.ui()->P9ButtonFirmwareUpdate->isEnabled());
        QVERIFY(fw.ui()->P9ButtonReadInfo->isEnabled());
    }
};

QTEST_MAIN(TestFwEntry)
#include "tst_fwentry.moc"
