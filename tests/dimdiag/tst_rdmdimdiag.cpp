// Source encoding: UTF-8.
// RDM configuration and diagnostics pages of a connected RDM controller, through the main window
// on the simulated tool and a simulated RDM device.
#include <QtTest>

#include "DRV_rdmcontroller.h"
#include "DRV_toolcmd.h"
#include "DRV_translation.h"
#include "DriverBench.h"
#include "SimRdmDevice.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

namespace {

// Builds a frame from plain integers; each is cut to its low byte, so 250 is stored as 0xFA.
QByteArray tool(std::initializer_list<int> bytes)
{
    QByteArray f;
    for (int b : bytes)
        f.append(char(b));
    return f;
}

// Two bytes, high byte first: 300 becomes 0x01, 0x2C.
QByteArray word(int v)
{
    return tool({v >> 8, v & 0xFF});
}

// Keeps the frames that start with 0xFA, in the order sent, so other traffic on the simulated tool
// does not upset counts and indexes in the tests. The cast to quint8 matters where char is signed:
// 0xFA would compare as a negative number.
QList<QByteArray> toolFrames(const SimTool &t)
{
    QList<QByteArray> out;
    for (const QByteArray &f : t.frames()) {
        if (!f.isEmpty() && quint8(f.at(0)) == 0xFA)
            out << f;
    }
    return out;
}

// One connected setup per test. c and ui stay null until connect() gets that far, so the helpers
// below may be used only after it has returned true.
struct ConnectedRdm {
    DriverBench bench;
    SimRdmDevice dev;
    RDMPageController *c = nullptr;
    Ui_MainWindow *ui = nullptr;

    bool connect(const QString &family, quint16 productIndex, quint16 firmware)
    {
        // The device, its firmware word and the product index are in place before the program
        // starts and connects, since connecting works from them.
        dev.install(*bench.tool);
        dev.setFirmwareVersion(firmware);
        bench.toolFrames.rdmProductIndex = productIndex;
        if (!bench.start())
            return false;
        ui = bench.ui();
        bench.chooseFamily(1, family);
        if (!bench.pressConnect())
            return false;
        // The cast yields null if the page in the window is not an RDM controller. The check for
        // null must come before idle(), which uses c.
        c = qobject_cast<RDMPageController *>(bench.win->RDMWindow);
        if (!c || !idle())
            return false;
        // Connecting leaves frames and accesses of its own; clearing them lets the tests count
        // from zero.
        bench.tool->clearFrames();
        dev.clearAccesses();
        return true;
    }
    // Runs the event loop until the chain of requests has ended; false means it was still running
    // at the timeout. Results, status text and buttons are compared only after this.
    bool idle(int timeoutMs = 30000)
    {
        return QTest::qWaitFor([this] { return !c->isChainRunning(); }, timeoutMs);
    }
    QString status() const { return ui->labelStatus->text(); }
    // Rows count from 0 to 3 and are not checked.
    QSpinBox *address(int row) const
    {
        QSpinBox *b[] = {ui->P5SpinBoxAddressCH01, ui->P5SpinBoxAddressCH02, ui->P5SpinBoxAddressCH03,
                         ui->P5SpinBoxAddressCH04};
        return b[row];
    }
    QSpinBox *level(int row) const
    {
        QSpinBox *b[] = {ui->P5SpinBoxDefaultlevelCH01, ui->P5SpinBoxDefaultlevelCH02,
                         ui->P5SpinBoxDefaultlevelCH03, ui->P5SpinBoxDefaultlevelCH04};
        return b[row];
    }
    // The address-mode list as the Overview would hold it, without its change notice.
    void setModes(int count, int index)
    {
        // Clearing and filling the list would otherwise emit index changes, and the controller's
        // slots could alter the boxes before the test sets them. The block ends with the function.
        QSignalBlocker block(ui->P1ComBoxAddrMode);
        ui->P1ComBoxAddrMode->clear();
        for (int i = 0; i < count; ++i)
            ui->P1ComBoxAddrMode->addItem(QString::number(i));
        ui->P1ComBoxAddrMode->setCurrentIndex(index);
    }
};

const QString A46 = QStringLiteral("KAMRO-A46RKx");

} // namespace

// Drives the controller's slots against the simulated device. A test sets boxes or device values,
// calls a slot, waits with idle() and then compares the frames sent, the boxes and the status
// text. Each test builds its own ConnectedRdm, so device values and replies never carry over.
class TestRdmDimDiag : public QObject
{
    Q_OBJECT

private slots:
    // Answer waits of 10 polls: a scale that leaves the simulated device time to answer under load.
    void initTestCase() { Timing::setScale(0.2); }

    // Addresses written per channel (high byte first) and read back; out-of-range answers are
    // limited by the boxes; a short answer fails the read.
    void dmxAddress()
    {
        ConnectedRdm t;
        QVERIFY(t.connect(A46, 0x2164, 2));
        t.setModes(6, 4); // independent addresses: no row follows
        const int values[] = {1, 300, 5, 6};
        for (int row = 0; row < 4; ++row)
            t.address(row)->setValue(values[row]);
        t.c->slot_WriteDMXAddr();
        QVERIFY(t.idle());
        QCOMPARE(t.status(), TransWriteSuccessfully[true]);
        const QList<QByteArray> frames = toolFrames(*t.bench.tool);
        QCOMPARE(frames.size(), 4);
        // Second byte 08 is the frame's length, 0x15 the command, then item 1, channel 1 and
        // 0x012C = 300. The last byte is the low byte of the sum of those before it: 0x146 gives
        // 0x46.
        QCOMPARE(frames.at(1), QByteArray::fromHex("FA08150101012C46"));
        QCOMPARE(t.dev.value(1, 1), word(300));

        // One above the highest address and one below the lowest; the boxes are expected to show
        // 512 and 1.
        t.dev.setValue(1, word(513), 2);
        t.dev.setValue(1, word(0), 3);
        // A value none of the answers holds, so a box the read failed to fill would show up as
        // 100.
        for (int row = 0; row < 4; ++row)
            t.address(row)->setValue(100);
        t.bench.tool->clearFrames();
        t.c->slot_ReadDMXAddr();
        QVERIFY(t.idle());
        QCOMPARE(t.status(), TransReadSuccessfully[true]);
        // A read adds 16 to the channel: 18 is channel 2. The sum 297 leaves 41 as the last byte.
        QCOMPARE(toolFrames(*t.bench.tool).at(2), tool({250, 7, 21, 1, 18, 0, 41}));
        QCOMPARE(t.address(0)->value(), 1);
        QCOMPARE(t.address(1)->value(), 300);
        QCOMPARE(t.address(2)->value(), 512);
        QCOMPARE(t.address(3)->value(), 1);

        // The buttons must come back after a failed chain as well, or the user could not try
        // again.
        t.dev.setReply(1, SimRdmDevice::Reply::Short);
        t.c->slot_ReadDMXAddr();
        QVERIFY(t.idle());
        QCOMPARE(t.status(), TransCommFailed[true]);
        QVERIFY(t.ui->P5ButtonReadRDMAddr->isEnabled());
    }

    // Rows 2..n follow channel 1 by the address mode.
    void followChannel1_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("first");
        QTest::addColumn<QVector<int>>("addresses");
        QTest::addColumn<bool>("levelsFollow");
        // The meaning of an index depends on the length of the list: index 1 leaves the rows
        // independent in a list of two, but makes them copy channel 1 in a list of six. The 7s are
        // the values the rows held before.
        QTest::newRow("two, single") << 2 << 0 << 100 << QVector<int>{100, 100, 100} << true;
        QTest::newRow("two, multiple") << 2 << 1 << 100 << QVector<int>{7, 7, 7} << false;
        QTest::newRow("mode 2") << 6 << 1 << 100 << QVector<int>{100, 100, 100} << true;
        // The rows count up by one from the first address here, and by two in mode 4.
        QTest::newRow("mode 3") << 6 << 2 << 100 << QVector<int>{101, 102, 103} << true;
        QTest::newRow("mode 4") << 6 << 3 << 100 << QVector<int>{102, 104, 106} << true;
        // 510 + 2 is 512; the next rows would be 514 and 516 and are held at 512.
        QTest::newRow("mode 4 near the top") << 6 << 3 << 510 << QVector<int>{512, 512, 512} << true;
        QTest::newRow("mode 6") << 6 << 5 << 100 << QVector<int>{7, 7, 7} << false;
    }
    void followChannel1()
    {
        QFETCH(int, count);
        QFETCH(int, index);
        QFETCH(int, first);
        QFETCH(QVector<int>, addresses);
        QFETCH(bool, levelsFollow);
        ConnectedRdm connected;
        ConnectedRdm *t = &connected;
        QVERIFY(t->connect(A46, 0x2164, 2));
        t->setModes(count, index);
        // Known starting values, so that a row left alone can be told from one that followed.
        for (int row = 1; row < 4; ++row) {
            t->address(row)->setValue(7);
            t->level(row)->setValue(7);
        }
        t->c->slot_DMXAddrChanged(first);
        t->c->slot_StartLevelChanged(40);
        // The extra parentheses keep the commas of the vector from splitting the macro's
        // arguments.
        QCOMPARE((QVector<int>{t->address(1)->value(), t->address(2)->value(), t->address(3)->value()}), addresses);
        for (int row = 1; row < 4; ++row)
            QCOMPARE(t->level(row)->value(), levelsFollow ? 40 : 7);
        // Following fills the boxes only; nothing is sent until the user writes.
        QCOMPARE(t->bench.tool->frameCount(), 0);
    }

    // Two rows addressing driver channels 0 and 2; a write that fails at row 2 sends nothing after.
    void startupLevelRows()
    {
        ConnectedRdm t;
        QVERIFY(t.connect(QStringLiteral("KAMRO-A41LRx"), 0x178D, 2));
        t.level(0)->setValue(200);
        t.level(1)->setValue(0);
        t.c->slot_WriteDMXStartupLevel();
        QVERIFY(t.idle());
        // The second row goes out as channel 2, not 1, and a level of 0 is still sent.
        QCOMPARE(toolFrames(*t.bench.tool),
                 (QList<QByteArray>{tool({250, 7, 21, 16, 0, 200, 238}), tool({250, 7, 21, 16, 2, 0, 40})}));
        QCOMPARE(t.status(), TransWriteSuccessfully[true]);

        t.bench.tool->clearFrames();
        t.c->slot_ReadDMXStartupLevel();
        QVERIFY(t.idle());
        // The second row is read as 16 + 2 = 18, the same channel it was written to.
        QCOMPARE(toolFrames(*t.bench.tool).at(1), tool({250, 7, 21, 16, 18, 0, 56}));
        QCOMPARE(t.level(0)->value(), 200);

        t.bench.tool->clearFrames();
        // The first answer accepts row 1; the two empty ones leave row 2 and its resend
        // unanswered.
        for (const QByteArray &a : {tool({1}), QByteArray(), QByteArray()})
            t.bench.tool->pushAnswer(a);
        t.c->slot_WriteDMXStartupLevel();
        QVERIFY(t.idle());
        QCOMPARE(toolFrames(*t.bench.tool).size(), 3); // row 2 and its resend
        QCOMPARE(t.status(), TransCommFailed[true]);
        QVERIFY(t.ui->P5ButtonWriteDMXDLevel->isEnabled());
    }

    void toolDimmingAndStandby()
    {
        ConnectedRdm t;
        QVERIFY(t.connect(A46, 0x2164, 2));
        t.c->slot_DMXDimming(237);
        // Compared without waiting, as a level is sent at once when no chain runs. The sum of the
        // bytes is 512, so the last one is 0.
        QCOMPARE(toolFrames(*t.bench.tool), QList<QByteArray>{tool({250, 7, 10, 237, 0, 8, 0})});
        QCOMPARE(t.ui->P5HSliderLevel->value(), 237);
        QCOMPARE(t.status(), QStringLiteral("Dim to level: 237"));

        t.bench.tool->clearFrames();
        t.ui->P12SpinBoxStandbyTime->setValue(60);
        t.c->slot_WriteStandbyTime();
        QVERIFY(t.idle());
        QCOMPARE(toolFrames(*t.bench.tool), QList<QByteArray>{tool({250, 7, 21, 71, 0, 60, 153})});
        QCOMPARE(t.status(), TransWriteSuccessfully[true]);

        // A stored 255 still counts as a successful read, and the box shows the 60 it had before.
        t.dev.setByte(71, 255);
        t.c->slot_ReadStandbyDelayTime();
        QVERIFY(t.idle());
        QCOMPARE(t.ui->P12SpinBoxStandbyTime->value(), 60);
        QCOMPARE(t.status(), TransReadSuccessfully[true]);
    }

    // A level changed while a chain runs goes out once the chain has ended, the latest one only.
    void toolDimmingDuringChain()
    {
        ConnectedRdm t;
        QVERIFY(t.connect(A46, 0x2164, 2));
        Ui_MainWindow *ui = t.ui;
        // Picks the dimming frames by their command byte, 10, leaving out those of the running
        // chain.
        auto dimming = [&t] {
            QList<QByteArray> out;
            for (const QByteArray &f : toolFrames(*t.bench.tool))
                if (quint8(f.at(2)) == 10)
                    out << f;
            return out;
        };
        ui->ItemFunctions->setCurrentRow(4);
        QTest::mouseClick(ui->P5ButtonWriteStandby, Qt::LeftButton);
        // Without a running chain the levels below would go out at once and the test would prove
        // nothing.
        QVERIFY(t.c->isChainRunning());
        ui->P5HSliderLevel->setValue(50);
        ui->P5SpinBoxDimminglevel->setValue(100);
        QVERIFY(dimming().isEmpty());
        QVERIFY(t.idle());
        // Retried, because the held level may leave only after the chain has already reported its
        // end.
        QTRY_COMPARE(dimming(), QList<QByteArray>{tool({250, 7, 10, 100, 0, 8, 119})});
        // Time for a late frame to appear, such as one for the superseded level 50.
        QTest::qWait(200);
        QCOMPARE(dimming().size(), 1);
        // The held level leaves the result of the write in the status line and does not replace it
        // with its own text.
        QCOMPARE(t.status(), TransWriteSuccessfully[true]);
    }

    // Firmware word 1 on the three-channel family: channel 2 and 3 labels hidden, yet all three
    // output frames sent; the mains frame once for both mains values.
    void powerMetering()
    {
        ConnectedRdm t;
        QVERIFY(t.connect(QStringLiteral("KAMRO-A43LCx"), 0x1786, 2));
        // Changed after connecting with 2, so the page has to work with the word the device holds
        // at the time of the read.
        t.dev.setFirmwareVersion(1);
        // One answer holds both mains values: 230 is shown whole, 250 in thousandths as 0.25.
        t.dev.setValue(46, word(230) + word(250));
        // Four bytes, high byte first: 1 * 256 + 84 = 340, shown as 0.34.
        t.dev.setValue(48, tool({0, 0, 1, 84}));
        t.dev.setValue(49, tool({0, 0, 0, 0}));
        // A different voltage per channel shows whether a label got its own channel's answer: the
        // third is 542, shown as 54.2.
        for (int ch = 0; ch < 3; ++ch)
            t.dev.setValue(69, word(540 + ch) + word(700), ch);
        t.c->slot_ReadDriverStatus();
        QVERIFY(t.idle());
        QCOMPARE(t.status(), TransReadSuccessfully[true]);
        QCOMPARE(t.ui->P11LabelACVoltage->text(), QStringLiteral("230"));
        QCOMPARE(t.ui->P11LabelACCurrent->text(), QStringLiteral("0.25"));
        QCOMPARE(t.ui->P11LabelActivePower->text(), QStringLiteral("0.34"));
        QCOMPARE(t.ui->P11LabelOutputVoltage_3->text(), QStringLiteral("54.2"));
        QCOMPARE(t.ui->P11LabelOutputCurrent->text(), QStringLiteral("0.7"));
        // isHidden() is true only for a label hidden itself; a label that is merely on a page not
        // in front would not pass.
        QVERIFY(t.ui->P11LabelOutputVoltage_2->isHidden());
        QCOMPARE(t.dev.getCount(46), 1);
        QCOMPARE(t.dev.getCount(69), 3);

        // A short power answer fails the step.
        t.dev.setReply(48, SimRdmDevice::Reply::Short);
        t.c->slot_ReadDriverStatus();
        QVERIFY(t.idle());
        QCOMPARE(t.status(), TransCommFailed[true]);
        QVERIFY(t.ui->P11ButtonRDMFeatureRead->isEnabled());
    }

    void protection()
    {
        ConnectedRdm t;
        QVERIFY(t.connect(A46, 0x2164, 2));
        // Only the third channel has bit 3 set; the others report bit 7 alone.
        for (int ch = 0; ch < 4; ++ch)
            t.dev.setByte(70, ch == 2 ? 8 : 128, ch);
        t.ui->P11RButtonCH01Pro_2->setChecked(true);
        t.c->slot_ReadProtectionStatus();
        QVERIFY(t.idle());
        QCOMPARE(t.status(), TransReadSuccessfully[true]);
        // A disabled button is the mark of a reported fault; the other two stay enabled.
        QVERIFY(!t.ui->P11ButtonStatusACUVP->isEnabled());
        QVERIFY(t.ui->P11ButtonStatusOVP->isEnabled() && t.ui->P11ButtonStatusOPP->isEnabled());
        // 19 is 16 + 3: the read runs on to the fourth channel.
        QCOMPARE(toolFrames(*t.bench.tool).last(), tool({250, 7, 21, 70, 19, 0, 111}));

        t.ui->P11RButtonCH01Pro->setChecked(true);
        t.c->slot_ReadProtectionStatus();
        QVERIFY(t.idle());
        QVERIFY(t.ui->P11ButtonStatusACUVP->isEnabled()); // bit 7 alone marks nothing
        t.ui->P11RButtonCH01Pro_2->setChecked(true);
    }

    void operationHours()
    {
        ConnectedRdm t;
        QVERIFY(t.connect(A46, 0x2164, 2));
        // Seconds: 27 / 3600 is 0.0075, shown as 0.007, and 0x0E10 is 3600, exactly one hour.
        t.dev.setValue(6, tool({0, 0, 0, 27}));
        t.dev.setValue(7, tool({0, 0, 0x0E, 0x10}));
        t.c->slot_ReadWorkHours();
        QVERIFY(t.idle());
        QCOMPARE(t.ui->P11LineEditRDMDeviceHours->text(), QStringLiteral("0.007"));
        QCOMPARE(t.ui->P11LineEditRDMLampHours->text(), QStringLiteral("1.0"));
        QCOMPARE(t.status(), TransReadSuccessfully[true]);

        t.dev.setValue(6, tool({0, 0, 0, 2}));
        t.dev.setReply(7, SimRdmDevice::Reply::Short);
        t.c->slot_ReadWorkHours();
        QVERIFY(t.idle());
        QCOMPARE(t.status(), TransCommFailed[true]);
        // Each answer is shown as it arrives: the new device hours stay although the next step
        // failed, and the lamp hours keep the text of the earlier read.
        QCOMPARE(t.ui->P11LineEditRDMDeviceHours->text(), QStringLiteral("0.001"));
        QCOMPARE(t.ui->P11LineEditRDMLampHours->text(), QStringLiteral("1.0"));
    }
};

// Unlike a test without an application object, this one needs QApplication, for the widgets and
// for the event loop that carries the chains forward.
QTEST_MAIN(TestRdmDimDiag)
#include "tst_rdmdimdiag.moc"
