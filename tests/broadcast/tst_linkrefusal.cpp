// A frame the link refuses (another frame is in flight) fails its chain by itself, in normal and in
// broadcast mode and whatever the answer of the frame before it, whether it is the chain's first
// frame or one in its middle, a page chain's, the address-mode write's or the DALI access
// object's: the chain ends once with "Communication failed", nothing of it goes out after the
// refusal, its starters come back, and no listener of it is left (the next run of the same chain
// writes its own frames and reports as usual).
#include "BroadcastRig.h"

#include "DRV_toolcmd.h"

namespace {

using Broadcast::Rig;

struct Case {
    const char *name;
    const char *className;
    const char *variant;
    std::function<void(Rig &)> prepare;
    std::function<QAbstractButton *(Ui_MainWindow &)> starter;
    QVector<int> refusedFrames; // the chain's frames (from 1) the link refuses, one per run
    // What the driver holds after the chain's successful run.
    std::function<QString(Rig &)> written;
    QString expected;
    QStringList allowed = {}; // widgets the successful run changes beside the written value
};

QString daliByte(Rig &r, int bank, int location)
{
    QMutexLocker l(&r.tool.stateLock());
    return QString::number(r.dali.byteAt(bank, location));
}

QString rdmByte(Rig &r, int param)
{
    return QString::fromLatin1(r.rdm.value(param).toHex());
}

const QVector<Case> &cases()
{
    static const QVector<Case> list = {
        // A page chain: DTR0, then the store's two copies.
        {"DALI power-on level",
         "MainWindow2175DALI",
         "KAMRO-A44LCA",
         [](Rig &r) { r.ui.P6SpinBoxPoweronLevel->setValue(200); },
         [](Ui_MainWindow &ui) { return ui.P6ButtonSetPowerOnLevel; },
         {1, 2},
         [](Rig &r) {
             QMutexLocker l(&r.tool.stateLock());
             return QString::number(r.dali.powerOnLevel);
         },
         "200"},
        // The memory-bank write acknowledged (7 frames), then the read-back's first frame refused.
        {"DALI address mode",
         "MainWindow2175DALI",
         "KAMRO-A44LCA",
         [](Rig &r) { r.ui.P10ComBoxAddrMode->setCurrentIndex(1); },
         [](Ui_MainWindow &ui) { return ui.P10ButtonRDMModeWrite; },
         {8},
         [](Rig &r) { return daliByte(r, 8, 4); },
         "1"},
        // One access-object chain: its DTR1 or its ENABLE WRITE MEMORY refused.
        {"DALI standby",
         "MainWindow2175DALI",
         "KAMRO-A44LCA",
         [](Rig &r) { r.ui.P6SpinBoxStandbyTime->setValue(30); },
         [](Ui_MainWindow &ui) { return ui.P6ButtonWriteStandby; },
         {1, 3},
         [](Rig &r) { return daliByte(r, 8, 11); },
         "30"},
        // Two access-object chains of the smart-timer page (7 frames each): the first one's DTR1, or
        // the second one's DTR0.
        {"DALI timer mode",
         "MainWindow2175DALI",
         "KAMRO-A44LCA",
         [](Rig &r) { r.ui.P8ComBoxSTDMode->setCurrentIndex(1); },
         [](Ui_MainWindow &ui) { return ui.P8ButtonWriteSTDMode; },
         {1, 9},
         [](Rig &r) { return daliByte(r, 6, 3); },
         "1",
         {"P8ButtonReadSTD", "P8ButtonWriteSTD"}},
        // The one frame of the chain refused.
        {"RDM standby",
         "MainWindow218ARDM",
         "KAMRO-A45LCA",
         [](Rig &r) { r.ui.P12SpinBoxStandbyTime->setValue(30); },
         [](Ui_MainWindow &ui) { return ui.P5ButtonWriteStandby; },
         {1},
         [](Rig &r) { return rdmByte(r, 71); },
         "1e"},
        // The mode's write refused, or the write taken and its read-back refused.
        {"RDM address mode",
         "MainWindow218ARDM",
         "KAMRO-A45LCA",
         [](Rig &r) { r.ui.P10ComBoxAddrMode->setCurrentIndex(4); },
         [](Ui_MainWindow &ui) { return ui.P10ButtonRDMModeWrite; },
         {1, 2},
         [](Rig &r) { return rdmByte(r, 65); },
         "04"},
        // A chain whose broadcast rule forgives an unacknowledged row: a refused one still fails.
        {"RDM DMX addresses",
         "MainWindow218ARDM",
         "KAMRO-A45LCA",
         [](Rig &r) {
             r.ui.P1ComBoxAddrMode->setCurrentIndex(2);
             r.ui.P5SpinBoxAddressCH01->setValue(100);
         },
         [](Ui_MainWindow &ui) { return ui.P5ButtonWriteRDMAddr; },
         {2},
         [](Rig &r) { return QString::fromLatin1(r.rdm.value(1, 1).toHex()); },
         "0065"},
    };
    return list;
}

} // namespace

class TestLinkRefusal : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { Timing::setScale(1.0); }

    void refusal_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("refusedFrame");
        for (int i = 0; i < cases().size(); ++i) {
            for (int frame : cases().at(i).refusedFrames) {
                QTest::addRow("%s, frame %d, normal mode", cases().at(i).name, frame)
                    << i << DriverPageController::ModeNormal << frame;
                QTest::addRow("%s, frame %d, broadcast mode", cases().at(i).name, frame)
                    << i << DriverPageController::ModeBroadcast << frame;
            }
        }
    }

    void refusal()
    {
        QFETCH(int, index);
        QFETCH(int, mode);
        QFETCH(int, refusedFrame);
        const Case &c = cases().at(index);
        Timing::setScale(Broadcast::AnsweringScale);
        Rig r(c.className, c.variant, mode);
        QVERIFY(r.ctl);
        QVERIFY(r.settle());
        QCOMPARE(r.ctl->GUIMode, mode);
        c.prepare(r);
        QVERIFY(r.settle());
        const QMap<QString, QString> before = Broadcast::snapshot(&r.host, true);

        // Another frame takes the link before the chain's frame goes out: at the completion of the
        // chain's frame before it (that completion's listeners run after this one), or before the
        // press for the first frame. Its answers are lost, so it holds the link through its long
        // answer waits and the pauses around its resend, past the chain's own pause before the
        // refused frame (the address-mode read-back waits a while after the write).
        const QByteArray other = CMDCheckTool;
        constexpr int LongWaitPolls = 500;
        r.tool.loseAnswerOf(other, 2);
        int completions = 0;
        bool occupied = false;
        const auto occupy = [&] { occupied = r.link.SerialWrite(other, LongWaitPolls); };
        QMetaObject::Connection watch;
        if (refusedFrame > 1) {
            watch = connect(&r.link, &SerialPort::SigFrameState, &r.host, [&](quint64, int) {
                if (++completions == refusedFrame - 1) {
                    disconnect(watch);
                    occupy();
                }
            });
        }
        const int first = r.tool.frameCount();
        QAbstractButton *starter = c.starter(r.ui);
        QVERIFY(starter->isEnabled());
        if (refusedFrame == 1)
            occupy();
        r.press(starter);
        QVERIFY(r.settle());
        disconnect(watch);
        QVERIFY(occupied);

        QCOMPARE(r.status(), TransCommFailed[true]);
        QVERIFY(!r.ctl->isChainRunning());
        QVERIFY(starter->isEnabled());
        // The chain has ended once: a second end, coming later, would write the status line again.
        const QString ended = QStringLiteral("ended");
        r.ui.labelStatus->setText(ended);
        // The chain's frames before the refused one, then the other frame (twice: its resend), and
        // nothing after.
        QVERIFY(r.tool.waitForFrames(first + refusedFrame + 1, 60000));
        QVERIFY(QTest::qWaitFor([&] { return !r.link.writeInFlight(); }, 60000));
        QTest::qWait(50);
        const QList<QByteArray> sent = r.framesFrom(first);
        QCOMPARE(sent.mid(refusedFrame - 1), (QList<QByteArray>{other, other}));
        QCOMPARE(r.status(), ended);
        QVERIFY(!r.ctl->isChainRunning());
        QCOMPARE(r.boxes.texts.count(TransCommFailed[true]), 0);
        const QStringList diff =
            Broadcast::differences(before, Broadcast::snapshot(&r.host, true), c.allowed);
        QVERIFY2(diff.isEmpty(), qPrintable(diff.join(QLatin1String("; "))));

        // Nothing of the failed run listens any more: the next run writes and tells so once (a
        // failed address-mode write has put its box back).
        c.prepare(r);
        const int again = r.tool.frameCount();
        QVERIFY(starter->isEnabled());
        r.press(starter);
        QVERIFY(r.settle());
        QVERIFY(r.tool.frameCount() > again);
        QVERIFY(!r.framesFrom(again).contains(other));
        QCOMPARE(r.status(), TransWriteSuccessfully[true]);
        QCOMPARE(c.written(r), c.expected);
        QVERIFY(!r.boxes.texts.contains(TransCommFailed[true]));
    }
};

QTEST_MAIN(TestLinkRefusal)
#include "tst_linkrefusal.moc"
