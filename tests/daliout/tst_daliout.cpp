// Source encoding: UTF-8.
// The DALI output pages against the simulated tool and driver: quick configuration, channel
// enables and address mode, current programming, NTC type and LED OTP; for one-, two-, three-
// and four-channel families, with failing steps, short answers and broadcast mode.
#include <QtTest>

#include "DRV_dalicontroller.h"
#include "DRV_pagefactory.h"
#include "DRV_progresswin.h"
#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "DRV_translation.h"
#include "DRV_uistyle.h"
#include "SimDaliOutput.h"
#include "SimTool.h"
#include "main_ui.h"
#include "DaliOutputRig.h"
#include "PressBox.h"

#include <QAbstractButton>
#include <QChart>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>

#include <memory>

namespace {

using namespace OutputRig;

// Each entry pairs a main-window class name with a model string, and a test picks one for its
// channel layout. As the tests below use them, F1767 has one channel, F178D two (the second stored
// in slot 3), F1741 and F1786 three, and F2164 four.
const Family F1741{"MainWindow1741DALI", "KAMRO-A40LDA"};
const Family F1767{"MainWindow1767DALI", "KAMRO-A42LDA"};
const Family F1786{"MainWindow1786DALI", "KAMRO-A43LCA"};
const Family F178D{"MainWindow178DDALI", "KAMRO-A41LDA"};
const Family F2164{"MainWindow2164DALI", "KAMRO-A46RKA"};

} // namespace

// Builds a new Rig in each test, so settings made on one simulated driver do not reach the next.
// The usual path is to preset r.driver, call a controller slot or press a widget, wait with
// waitIdle(), then compare the status text, the widgets, the driver's bytes as byteAt(bank,
// location), and the frames the tool saw. The slots return while their chain is still running, so
// results compared before waitIdle() would be those of an unfinished run.
class TestDaliOut : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test function, so both settings are in place when
    // the first Rig is built.
    void initTestCase()
    {
        // Registers the resource collection explicitly, because resources linked in from a static
        // library are not otherwise sure to be initialised.
        Q_INIT_RESOURCE(rc);
        Timing::setScale(0.1);
    }

    // ------------------------------------------------------------ quick configuration

    void quickReadThreeChannels()
    {
        // A full read with values outside their ranges, to show that the quick page and the detail
        // pages end up with the same corrected values.
        Rig r(F1786);
        QVERIFY(r.ctl);
        r.driver.setAddressMode(3); // above 1: single address mode
        r.driver.setCurrent(1, 1200);
        r.driver.setCurrent(2, 1400);
        r.driver.setCurrent(3, 0xFFFF); // clamped to 2000
        r.driver.setNTC(2);             // anything but 0 is 10K
        // The quick read joins both bytes, 1 * 256 + 10 = 266, and clamps that to 110. The OTP
        // page's own read differs: see otpReadWrite, where the high byte is dropped. The end
        // point, 0 * 256 + 120, is in range and stays 120.
        r.driver.setOTP(1, 10, 0, 120); // start 266, clamped to 110
        // Starting from index 1 makes the 0 expected below a result of the read and not just the
        // start value.
        r.ui.P1ComBoxAddrMode->setCurrentIndex(1);
        // Drops anything the index change above may have raised, so the empty list checked at the
        // end speaks for the read alone.
        r.boxes.texts.clear();
        r.ctl->slot_ReadQuickConfig();
        QVERIFY(r.waitIdle());
        QCOMPARE(r.status(), TransReadSuccessfully[true]);
        QCOMPARE(r.ui.P1ComBoxAddrMode->currentIndex(), 0);
        QCOMPARE(r.ui.P10ComBoxAddrMode->currentIndex(), 0);
        QCOMPARE(r.ui.P1SpinBoxAllCurrent->value(), 1200);
        QCOMPARE(r.ui.P1SpinBoxCH2Current->value(), 1400);
        QCOMPARE(r.ui.P3SpinBoxProgramCurrentValueCH02->value(), 1400); // mirrored to the current page
        // 0xFFFF is 65535; the slider shows the upper limit of 2000.
        QCOMPARE(r.ui.P3HSliderProgramCurrentCH03->value(), 2000);
        QVERIFY(r.ui.P1RButtonNTCType10K->isChecked());
        QVERIFY(r.ui.P4RButtonNTCType10K->isChecked());
        QCOMPARE(r.ui.P1SpinBoxOTPStartPoint->value(), 110);
        QCOMPARE(r.ui.P4SpinBoxNTCEndValue->value(), 120);
        // In single address mode strip 3 has the same LED1 picture as strip 1;
        // addrModeStripPictures expects LED3 here in multiple mode.
        QCOMPARE(r.ui.P2LabelLED3_2->styleSheet(), QStringLiteral("border-image: url(:/rc/rc/LED1.png);"));
        QVERIFY(r.boxes.texts.isEmpty()); // neither notice nor question
        QVERIFY(r.ui.P1ButtonReadQuickConfig->isEnabled());
    }

    // One channel: no address-mode step, currents 4..5 only.
    void quickReadOneChannelAndWrite()
    {
        // The read comes first and the write then runs on the same rig, so the write starts from a
        // page already in step with the driver.
        Rig r(F1767);
        QVERIFY(r.ctl);
        r.driver.setCurrent(1, 1500);
        r.driver.setNTC(0);
        r.ctl->slot_ReadQuickConfig();
        QVERIFY(r.waitIdle());
        QCOMPARE(r.ui.P1SpinBoxCH1Current->value(), 1500);
        QVERIFY(r.ui.P1RButtonNTCType33K->isChecked());
        QVERIFY(!r.tool.frames().contains(QByteArray::fromHex("C30801"))); // bank 8 never asked

        r.ui.P1CheckBoxOutputCurrent->setChecked(true);
        r.ui.P1CheckBoxAddrMode->setChecked(true); // hidden on this family: ignored
        r.ui.P1SpinBoxCH1Current->setValue(900);
        // Restarts the record of traffic, so the frames looked at below belong to the write run.
        r.tool.clearFrames();
        r.ctl->slot_WriteQuickConfig();
        QVERIFY(r.waitIdle());
        QCOMPARE(r.status(), TransWriteSuccessfully[true]);
        // 900 does not fit in one byte, so it takes the pair at locations 4 and 5 of bank 3. Had
        // the hidden address-mode box been honoured, its own writes would have raised the count
        // below above 3.
        QCOMPARE(r.current(1), 900);
        QCOMPARE(r.daliWrites(), 3); // unlock + the pair
    }

    // Selects all four items on the four-channel family and checks the bytes that arrive in the
    // driver, together with the other pages that have to follow the quick page.
    void quickWriteAllItems()
    {
        Rig r(F2164);
        QVERIFY(r.ctl);
        for (QCheckBox *b : {r.ui.P1CheckBoxAddrMode, r.ui.P1CheckBoxOutputCurrent, r.ui.P1CheckBoxNTCType,
                             r.ui.P1CheckBoxLEDOTP})
            b->setChecked(true);
        r.ui.P1ComBoxAddrMode->setCurrentIndex(1);
        r.ui.P1SpinBoxAllCurrent->setValue(1000); // "All" is checked: every channel box follows
        // 33K is stored as 0 and 10K as 1, in bank 6 at location 63.
        r.ui.P1RButtonNTCType33K->setChecked(true);
        r.ui.P1SpinBoxOTPStartPoint->setValue(105);
        r.ui.P1SpinBoxOTPEndPoint->setValue(90); // above the start point: written as it stands
        // Clears what the preparation raised; the list is judged at the end of the run.
        r.boxes.texts.clear();
        r.ctl->slot_WriteQuickConfig();
        QVERIFY(r.waitIdle());
        QCOMPARE(r.status(), TransWriteSuccessfully[true]);
        QCOMPARE(r.byteAt(8, 4), 1);
        QCOMPARE(r.ui.P10ComBoxAddrMode->currentIndex(), 1);
        // Index 2 goes with multiple addresses and index 1 with single address mode, as
        // addrModeWriteAndRead checks in both directions.
        QCOMPARE(r.ui.stackedWidgetChannel->currentIndex(), 2);
        for (int slot = 1; slot <= 4; ++slot)
            QCOMPARE(r.current(slot), 1000);
        QCOMPARE(r.byteAt(6, 63), 0);
        // Bank 4 holds the start point at 10 and 11 and the end point at 12 and 13, high byte
        // first. 105 fits in the low byte, so location 10 is expected to be 0.
        QCOMPARE(r.byteAt(4, 11), 105);
        QCOMPARE(r.byteAt(4, 13), 90);
        QCOMPARE(r.byteAt(4, 10), 0);
        // Looks for the failure text only, and does not ask for an empty list, since a change of
        // address mode can bring up a notice of its own.
        QVERIFY(!r.boxes.texts.contains(TransCommFailed[true]));
        QVERIFY(r.ui.P1ButtonWriteQuickConfig->isEnabled());
    }

    // With no item checked the slot stops at the message box, before a chain starts. That is why
    // there is no waitIdle() here.
    void quickWriteNothingChecked()
    {
        Rig r(F1741);
        QVERIFY(r.ctl);
        r.ctl->slot_WriteQuickConfig();
        // value(0) makes a missing box show up as a failed comparison, where at(0) would assert on
        // an empty list.
        QCOMPARE(r.boxes.texts.value(0), QStringLiteral("Please select at least one configuration item."));
        // Gives a frame that was queued by mistake time to reach the tool before the count is
        // taken.
        QTest::qWait(50);
        QCOMPARE(r.tool.frameCount(), 0);
        QVERIFY(r.ui.P1ButtonWriteQuickConfig->isEnabled());
    }

    // The read-back of the address mode disagrees: nothing after it is written.
    void quickWriteReadBackDiffers()
    {
        Rig r(F1741);
        QVERIFY(r.ctl);
        // Bank 8 does not take writes from location 4 on, so the mode byte stays 0 while the page
        // asks for 1, and the read-back differs.
        r.driver.lockedBank = 8;
        r.driver.lockedFrom = 4;
        r.ui.P1CheckBoxAddrMode->setChecked(true);
        // The OTP item comes after the address mode in the chain; it is checked here to prove that
        // a failed mode step stops it.
        r.ui.P1CheckBoxLEDOTP->setChecked(true);
        r.ui.P1ComBoxAddrMode->setCurrentIndex(1);
        r.boxes.texts.clear();
        r.ctl->slot_WriteQuickConfig();
        QVERIFY(r.waitIdle());
        // The failure box, then the Overview's notice as its combo goes back to the confirmed mode.
        QCOMPARE(r.boxes.texts, (QStringList{TransCommFailed[true],
                                             QStringLiteral("Please notice that the address mode will be changed.")}));
        QCOMPARE(r.ui.P1ComBoxAddrMode->currentIndex(), 0);
        // Location 11 of bank 4 is the low byte of the start point, which an OTP step would have
        // written.
        QVERIFY(!r.wasWritten(4, 11));
    }

    // A failed current step: CH1 written, CH2 failed, CH3 and the NTC type not written.
    void quickWriteFailsMidChain()
    {
        Rig r(F1786);
        QVERIFY(r.ctl);
        // Current slot n starts at location 4 + 3 * (n - 1) of bank 3, which gives 4, 7, 10 and
        // 13. A lock from 7 on lets slot 1 through and stops the chain at slot 2.
        r.driver.lockedBank = 3;
        r.driver.lockedFrom = 7;
        r.ui.P1CheckBoxOutputCurrent->setChecked(true);
        r.ui.P1CheckBoxNTCType->setChecked(true);
        // Must differ from the 1000 expected in slot 3 below, or an untouched slot could not be
        // told from a written one.
        r.ui.P1SpinBoxAllCurrent->setValue(1300);
        r.ctl->slot_WriteQuickConfig();
        QVERIFY(r.waitIdle());
        QCOMPARE(r.status(), TransCommFailed[true]);
        // A step that succeeded is not rolled back when a later one fails: slot 1 keeps the new
        // 1300 while slot 3 still has its old value.
        QCOMPARE(r.current(1), 1300);
        QCOMPARE(r.current(3), 1000);
        QVERIFY(!r.wasWritten(6, 63));
        QVERIFY(r.ui.P1ButtonWriteQuickConfig->isEnabled());
        QVERIFY(r.ui.P1ButtonReadQuickConfig->isEnabled());
    }

    // A run with a location that answers without its data byte fails the step; what went
    // before stays applied.
    void quickReadShortAnswer()
    {
        Rig r(F1741);
        QVERIFY(r.ctl);
        r.driver.setAddressMode(1);
        // Location 8 is the second byte of slot 2 (7 and 8), so the value of CH2 cannot be put
        // together.
        r.driver.collideBank = 3;
        r.driver.collideLocation = 8;
        // The driver gets a value 100 above the one shown, so an unchanged box proves that the
        // failed step was not applied.
        const int before = r.ui.P1SpinBoxCH2Current->value();
        r.driver.setCurrent(2, before + 100);
        r.ctl->slot_ReadQuickConfig();
        QVERIFY(r.waitIdle());
        QCOMPARE(r.status(), TransCommFailed[true]);
        QVERIFY(r.boxes.texts.contains(TransCommFailed[true]));
        // The address mode was read before the currents, and its result stays on the page although
        // the run failed later.
        QCOMPARE(r.ui.P1ComBoxAddrMode->currentIndex(), 1);
        QCOMPARE(r.ui.P1SpinBoxCH2Current->value(), before);
        QVERIFY(!r.tool.frames().contains(QByteArray::fromHex("A33F01"))); // NTC never asked
    }

    // Broadcast: a read-back nobody answers cannot be compared and the chain goes on to its end;
    // so it does when the tool refuses every frame.
    void quickWriteBroadcast()
    {
        // Address 255 is broadcast, and the last argument gives a bus on which nobody answers.
        // Reading makes no sense there, so the Read button is off before the run and has to stay
        // off after it.
        Rig r(F1741, 255, false);
        QVERIFY(r.ctl);
        QVERIFY(!r.ui.P1ButtonReadQuickConfig->isEnabled());
        r.ui.P1CheckBoxAddrMode->setChecked(true);
        r.ui.P1CheckBoxLEDOTP->setChecked(true);
        r.ui.P1ComBoxAddrMode->setCurrentIndex(1);
        r.boxes.texts.clear();
        r.ctl->slot_WriteQuickConfig();
        // Unanswered queries use up their waiting time and are sent again, so these runs get a
        // much longer limit than the default.
        QVERIFY(r.waitIdle(30000));
        QCOMPARE(r.status(), TransWriteSuccessfully[true]);
        // Without an answer there is nothing to compare with, so the mode that was sent is taken
        // over as if confirmed.
        QCOMPARE(r.ui.P10ComBoxAddrMode->currentIndex(), 1);
        QVERIFY(r.tool.frames().contains(QByteArray::fromHex("C30401"))); // the OTP write went out
        QVERIFY(r.ui.P1ButtonWriteQuickConfig->isEnabled());
        QVERIFY(!r.ui.P1ButtonReadQuickConfig->isEnabled());

        // Every WRITE refused (the drivers' backward frames collided): each is sent again after its
        // DTR0, and the run goes on.
        r.tool.setAnswerMode(SimTool::AnswerMode::PassOnNegative);
        r.tool.clearFrames();
        // Leaves the LED OTP item alone, so the writes can be counted: one unlock and the bytes at
        // 10, 11, 12 and 13 make 5, and each goes out twice, 10 in all.
        r.ui.P1CheckBoxAddrMode->setChecked(false);
        r.ctl->slot_WriteQuickConfig();
        QVERIFY(r.waitIdle(60000));
        QCOMPARE(r.status(), TransWriteSuccessfully[true]);
        QCOMPARE(r.daliWrites(), 5 * 2); // unlock and four points, each refused and resent
        QVERIFY(r.ui.P1ButtonWriteQuickConfig->isEnabled());

        // A tool that refuses every frame passes nothing on: the first DTR1 it refuses fails the run.
        r.tool.setAnswerMode(SimTool::AnswerMode::Negative);
        // The list compared below must hold this run's frames and nothing else. It contains the
        // selection of bank 4 twice, once refused and once resent, and then the run ends without
        // reaching a location or a data byte.
        r.tool.clearFrames();
        r.ctl->slot_WriteQuickConfig();
        QVERIFY(r.waitIdle(60000));
        QVERIFY(r.boxes.texts.contains(TransCommFailed[true]));
        QCOMPARE(r.tool.frames(), (QList<QByteArray>{QByteArray::fromHex("C30401"), QByteArray::fromHex("C30401")}));
        QVERIFY(r.ui.P1ButtonWriteQuickConfig->isEnabled());
    }

    // The end of a failed quick run: the write's box shows over the still open busy dialog with
    // both buttons still off, and the button comes back before the dialog closes; the read's box
    // follows the closed dialog, and Read comes back once the box is closed.
    void quickFailureOrder()
    {
        Rig r(F1741);
        QVERIFY(r.ctl);
        // Counts the visible progress dialogs instead of returning a flag, so a second dialog left
        // open would show as busy=2 in the recorded strings.
        const auto busyOpen = [] {
            int n = 0;
            for (QWidget *w : QApplication::topLevelWidgets())
                n += qobject_cast<WinProgress *>(w) && w->isVisible();
            return n;
        };
        // Collects one line for each message box, taken at the moment it opens. The order of
        // dialog, box and buttons can be seen only then, because by the time waitIdle() returns
        // everything has settled.
        QStringList seen;
        r.boxes.onShow = [&] {
            seen << QStringLiteral("busy=%1 write=%2 read=%3")
                        .arg(busyOpen())
                        .arg(r.ui.P1ButtonWriteQuickConfig->isEnabled())
                        .arg(r.ui.P1ButtonReadQuickConfig->isEnabled());
        };

        // Write: the address-mode read-back disagrees.
        r.driver.lockedBank = 8;
        r.driver.lockedFrom = 4;
        r.ui.P1CheckBoxAddrMode->setChecked(true);
        r.ui.P1ComBoxAddrMode->setCurrentIndex(1);
        // The notice may arrive after the index change has returned, so the test waits for it.
        // Clearing the lists earlier would let it slip in among the boxes of the write.
        QTRY_COMPARE(r.boxes.texts.size(), 1); // the notice of the user's choice
        r.boxes.texts.clear();
        seen.clear();
        // A real click goes through the button itself, so it also proves that the button was
        // enabled and connected, which a direct call of the slot would skip.
        QTest::mouseClick(r.ui.P1ButtonWriteQuickConfig, Qt::LeftButton);
        QVERIFY(r.waitIdle());
        // Waits for the second box as well, since it can follow after the chain has already gone
        // idle.
        QTRY_COMPARE(r.boxes.texts.size(), 2);
        QCOMPARE(r.boxes.texts,
                 (QStringList{TransCommFailed[true],
                              QStringLiteral("Please notice that the address mode will be changed.")}));
        // The second box is the notice of the Overview's return to the confirmed mode.
        QCOMPARE(seen, (QStringList{"busy=1 write=0 read=0", "busy=0 write=1 read=1"}));
        QCOMPARE(busyOpen(), 0);

        // Read: a location answers without its data byte.
        r.driver.lockedBank = -1;
        // A valid mode byte lets the first step pass, so the failure comes from the currents, at
        // the second byte of slot 2. The combo moves from 0 to 1 through the read and raises no
        // notice, which is why one box is expected.
        r.driver.setAddressMode(1);
        r.driver.collideBank = 3;
        r.driver.collideLocation = 8;
        r.boxes.texts.clear();
        seen.clear();
        QTest::mouseClick(r.ui.P1ButtonReadQuickConfig, Qt::LeftButton);
        QVERIFY(r.waitIdle());
        QCOMPARE(r.boxes.texts, QStringList{TransCommFailed[true]});
        // Compared with the write, the dialog is already gone when the box opens, but both buttons
        // are still off.
        QCOMPARE(seen, QStringList{"busy=0 write=0 read=0"});
        QCOMPARE(r.status(), TransCommFailed[true]);
        QVERIFY(r.ui.P1ButtonReadQuickConfig->isEnabled());
        QVERIFY(r.ui.P1ButtonWriteQuickConfig->isEnabled());
        // The hook refers to seen, which is declared after r and so is destroyed before it. Taking
        // the hook away keeps a box shown while the rig is torn down from reaching a dead list.
        r.boxes.onShow = nullptr;
    }

    // ------------------------------------------------------------ channel page

    void maskRead_data()
    {
        // An index into the fams array of maskRead: 0 is F2164, 1 is F178D and 2 is F1786. The two
        // have to be kept in the same order.
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("mask");
        QTest::addColumn<QVector<bool>>("on"); // CH2.. of the family
        QTest::newRow("2164 mask 1") << 0 << 1 << QVector<bool>{false, false, false};
        QTest::newRow("2164 mask 15") << 0 << 15 << QVector<bool>{true, true, true};
        QTest::newRow("2164 bit 3 clear") << 0 << 7 << QVector<bool>{true, true, false};
        QTest::newRow("178D mask 3") << 1 << 3 << QVector<bool>{false};
        // The second channel of the 178D follows bit 2, not bit 1: mask 5 (1 + 4) turns it on and
        // mask 3 (1 + 2) leaves it off. On the other two families the bits follow the channel
        // numbers, so 5 on the 1786 means CH2 off and CH3 on.
        QTest::newRow("178D mask 5") << 1 << 5 << QVector<bool>{true};
        QTest::newRow("1786 mask 5") << 2 << 5 << QVector<bool>{false, true};
    }
    // Reads one mask per data row and checks that a channel's enable box, slider, spin box and
    // slider style all agree with its bit.
    void maskRead()
    {
        QFETCH(int, family);
        QFETCH(int, mask);
        QFETCH(QVector<bool>, on);
        const Family fams[] = {F2164, F178D, F1786};
        Rig r(fams[family]);
        QVERIFY(r.ctl);
        r.driver.setMask(quint8(mask));
        // Switched off first, so that finding it enabled afterwards shows the chain turned it on
        // again.
        r.ui.ItemFunctions->setEnabled(false);
        r.ctl->slot_ReadChannelMask();
        QVERIFY(r.waitIdle());
        QVERIFY(r.ui.ItemFunctions->isEnabled());
        // CH1 is shown as on and cannot be switched off by the user, whichever mask was read.
        QVERIFY(r.ui.P10CheckBoxChannel1Mask->isChecked() && !r.ui.P10CheckBoxChannel1Mask->isEnabled());
        QCheckBox *boxes[] = {r.ui.P10CheckBoxChannel2Mask, r.ui.P10CheckBoxChannel3Mask, r.ui.P10CheckBoxChannel4Mask};
        QSlider *sliders[] = {r.ui.P3HSliderProgramCurrentCH02, r.ui.P3HSliderProgramCurrentCH03,
                              r.ui.P3HSliderProgramCurrentCH04};
        QSpinBox *spins[] = {r.ui.P3SpinBoxProgramCurrentValueCH02, r.ui.P3SpinBoxProgramCurrentValueCH03,
                             r.ui.P3SpinBoxProgramCurrentValueCH04};
        // Runs over the channels the family really has; widgets beyond them are not judged.
        for (int i = 0; i < on.size(); ++i) {
            QCOMPARE(boxes[i]->isChecked(), on[i]);
            QCOMPARE(sliders[i]->isEnabled(), on[i]);
            QCOMPARE(spins[i]->isEnabled(), on[i]);
            QCOMPARE(sliders[i]->styleSheet(), on[i] ? SliderEnable : SliderDisable);
        }
        if (family == 0) {
            QCOMPARE(r.ui.P2Button4CHConState4->isEnabled(), on[2]);
            QCOMPARE(r.ui.P2Button4CHConState4_2->isEnabled(), on[2]);
        } else if (family == 1) {
            QCOMPARE(r.ui.P2ButtonConState2CH2->isEnabled(), on[0]);
        }
        // The controller keeps the mask as it was read, including a bit such as bit 1 on the 178D
        // that no channel box shows.
        QCOMPARE(int(r.ctl->ChannelsState), mask);
        // Setting the boxes from a read must not count as a click, or the user would be asked to
        // confirm a change nobody made.
        QVERIFY(r.boxes.questions.isEmpty());
    }

    // A failed mask read is quiet: the page is released again, but status text, boxes and stored
    // mask stay as they were and no message appears.
    void maskReadFails()
    {
        Rig r(F1786);
        QVERIFY(r.ctl);
        r.driver.silentBank = 3;
        // Signals are held back so that preparing the box does not start the question and the
        // write that belong to a click.
        r.ui.P10CheckBoxChannel2Mask->blockSignals(true);
        r.ui.P10CheckBoxChannel2Mask->setChecked(true);
        r.ui.P10CheckBoxChannel2Mask->blockSignals(false);
        r.ui.ItemFunctions->setEnabled(false);
        const QString statusBefore = r.status();
        r.ctl->slot_ReadChannelMask();
        QVERIFY(r.waitIdle());
        QVERIFY(r.ui.ItemFunctions->isEnabled());
        QVERIFY(r.ui.P10GroupBoxChannelState->isEnabled());
        QVERIFY(r.ui.P10CheckBoxChannel2Mask->isChecked());
        QCOMPARE(r.status(), statusBefore);
        QVERIFY(r.boxes.texts.isEmpty());
        QCOMPARE(int(r.ctl->ChannelsState), 7); // the three-channel family's start value stays
    }

    // Takes one box through Cancel, an accepted write and a write that fails. Each part relies on
    // the state the one before it left behind.
    void toggleWritesMask()
    {
        Rig r(F1741);
        QVERIFY(r.ctl);
        r.driver.setMask(5); // CH03 on, CH02 off
        // The new mask is built from the one held by the controller, so the driver's 5 has to be
        // read before the first click.
        r.ctl->slot_ReadChannelMask();
        QVERIFY(r.waitIdle());

        // Cancel: the box comes back, nothing is sent, no second question.
        r.boxes.answerYes = false;
        r.tool.clearFrames();
        pressBox(r.ui.P10CheckBoxChannel2Mask);
        // The exact list proves that putting the box back did not ask again.
        QCOMPARE(r.boxes.questions, QStringList{TransEnableCH02[true]});
        QVERIFY(!r.ui.P10CheckBoxChannel2Mask->isChecked());
        QVERIFY(r.ui.P10CheckBoxChannel2Mask->isEnabled());
        QCOMPARE(r.tool.frameCount(), 0);

        // Yes: 1 + 2 + 4.
        r.boxes.answerYes = true;
        pressBox(r.ui.P10CheckBoxChannel2Mask);
        QVERIFY(r.waitIdle());
        QCOMPARE(r.byteAt(3, 3), 7);
        QCOMPARE(r.status(), TransWriteSuccessfully[true]);
        QVERIFY(r.ui.P3SpinBoxProgramCurrentValueCH02->isEnabled());
        QCOMPARE(r.ctl->CurrentChart->series().size(), 4); // envelope + three channels

        // A write the driver does not take: Tip box, box and lamp as before the click.
        r.driver.lockedBank = 3;
        // Location 3 of bank 3 is the mask byte itself, so the next toggle cannot take effect.
        r.driver.lockedFrom = 3;
        r.boxes.texts.clear();
        pressBox(r.ui.P10CheckBoxChannel3Mask);
        QVERIFY(r.waitIdle());
        // Only texts was cleared, so questions still holds the earlier ones and the newest is the
        // last. It asks about disabling, because CH03 was on before this click; the new mask would
        // be 7 - 4 = 3, but the driver keeps 7.
        QCOMPARE(r.boxes.questions.last(), TransDisableCH03[true]);
        QVERIFY(r.boxes.texts.contains(TransCommFailed[true]));
        QVERIFY(r.ui.P10CheckBoxChannel3Mask->isChecked());
        QVERIFY(r.ui.P2ButtonConState3_2->isEnabled());
        QCOMPARE(r.byteAt(3, 3), 7);
        QVERIFY(r.ui.P10CheckBoxChannel2Mask->isEnabled() && r.ui.P10CheckBoxChannel3Mask->isEnabled());
    }

    // Broadcast: an unanswered write query goes on, and so does a refused one (the drivers'
    // backward frames collided).
    void toggleBroadcast()
    {
        // On the two-channel family the box starts checked, so the first press switches CH2 off
        // and the press after the mode change switches it on again.
        Rig r(F178D, 255, false);
        QVERIFY(r.ctl);
        pressBox(r.ui.P10CheckBoxChannel2Mask);
        QVERIFY(r.waitIdle());
        QCOMPARE(r.status(), TransWriteSuccessfully[true]);
        QVERIFY(!r.ui.P10CheckBoxChannel2Mask->isChecked());
        QVERIFY(r.tool.frames().contains(QByteArray::fromHex("C30301"))); // the bank-3 write went out

        r.tool.setAnswerMode(SimTool::AnswerMode::PassOnNegative);
        r.boxes.texts.clear();
        pressBox(r.ui.P10CheckBoxChannel2Mask);
        // Refused writes are sent again, so the run takes longer and gets a wider limit.
        QVERIFY(r.waitIdle(60000));
        QCOMPARE(r.status(), TransWriteSuccessfully[true]);
        QVERIFY(r.ui.P10CheckBoxChannel2Mask->isChecked());
    }

    // Covers the address-mode page in both directions: writing multiple addresses brings the
    // remembered driver address back into use, and reading single mode resets the addresses to
    // 255.
    void addrModeWriteAndRead()
    {
        Rig r(F2164);
        QVERIFY(r.ctl);
        // A value other than broadcast, so its arrival in DALIDriverAddr after the write can be
        // recognised.
        r.ctl->DALIDriverAddrBack = 9;
        r.ui.P10ComBoxAddrMode->setCurrentIndex(1);
        QTest::qWait(50);
        QCOMPARE(r.tool.frameCount(), 0); // choosing sends nothing
        r.boxes.texts.clear();
        r.ctl->slot_P10WriteAddrMode();
        // Checked before waitIdle() on purpose: the progress text is set and the combo is locked
        // by the time the slot returns.
        QCOMPARE(r.status(), TransWriteAddrMode[true]);
        QVERIFY(!r.ui.P10ComBoxAddrMode->isEnabled());
        QVERIFY(r.waitIdle());
        QCOMPARE(r.status(), TransWriteSuccessfully[true]);
        QCOMPARE(r.byteAt(8, 4), 1);
        QCOMPARE(r.ui.P1ComBoxAddrMode->currentIndex(), 1);
        QCOMPARE(r.ui.stackedWidgetChannel->currentIndex(), 2);
        QCOMPARE(r.ctl->DALIDriverAddr, 9);
        QVERIFY(r.ui.P11RButtonCH04DimPara->isEnabled());
        QVERIFY(r.boxes.texts.isEmpty()); // no notice of the Overview
        QVERIFY(r.ui.P10ComBoxAddrMode->isEnabled());

        // Read of a byte above 1: single address mode, every address back to broadcast.
        r.driver.setAddressMode(3);
        // Set to something other than 255, so that the reset by the read can be seen.
        r.ctl->DALIChannelAddr[2] = 7;
        r.ctl->slot_P10ReadAddrMoe();
        QVERIFY(r.waitIdle());
        QCOMPARE(r.status(), TransReadSuccessfully[true]);
        QCOMPARE(r.ui.P10ComBoxAddrMode->currentIndex(), 0);
        QCOMPARE(r.ui.P1ComBoxAddrMode->currentIndex(), 0);
        QCOMPARE(r.ctl->DALIDriverAddr, 255);
        QCOMPARE(r.ctl->DALIChannelAddr.value(2), 255);
        QCOMPARE(r.ui.stackedWidgetChannel->currentIndex(), 1);
        // With a single address there is nothing to choose, so "All" is selected and cannot be
        // changed.
        QVERIFY(!r.ui.P11RButtonAllDimPara->isEnabled() && r.ui.P11RButtonAllDimPara->isChecked());
    }

    // Multiple addresses: one colour per strip, channel radios of the family enabled.
    void addrModeStripPictures()
    {
        const QString led = QStringLiteral("border-image: url(:/rc/rc/LED%1.png);");
        {
            // The inner block destroys this rig before the next family's rig is built.
            Rig r(F1786);
            QVERIFY(r.ctl);
            r.ui.P10ComBoxAddrMode->setCurrentIndex(1);
            r.ctl->slot_P10WriteAddrMode();
            QVERIFY(r.waitIdle());
            QCOMPARE(r.ui.P2LabelLED1_2->styleSheet(), led.arg(1));
            QCOMPARE(r.ui.P2LabelLED2_2->styleSheet(), led.arg(2));
            QCOMPARE(r.ui.P2LabelLED3_2->styleSheet(), led.arg(3));
            QVERIFY(r.ui.P11RButtonCH03DimPara->isEnabled());
        }
        {
            Rig r(F178D);
            QVERIFY(r.ctl);
            r.ui.P10ComBoxAddrMode->setCurrentIndex(1);
            r.ctl->slot_P10WriteAddrMode();
            QVERIFY(r.waitIdle());
            QCOMPARE(r.ui.P2LabelLED2CH1->styleSheet(), led.arg(1));
            QCOMPARE(r.ui.P2LabelLED2CH2->styleSheet(), led.arg(2));
            QVERIFY(r.ui.P11RButtonCH02DimPara->isEnabled());
        }
    }

    // As in quickWriteReadBackDiffers the driver keeps mode 0, but this page reports the failure
    // in the status line alone, without a message box.
    void addrModeReadBackDiffers()
    {
        Rig r(F1786);
        QVERIFY(r.ctl);
        r.driver.lockedBank = 8;
        r.driver.lockedFrom = 4;
        r.ui.P10ComBoxAddrMode->setCurrentIndex(1);
        r.ctl->slot_P10WriteAddrMode();
        QVERIFY(r.waitIdle());
        QCOMPARE(r.status(), TransCommFailed[true]);
        // The combo goes back to the mode in force, so both pages show the same one and the strips
        // keep the single-address picture.
        QCOMPARE(r.ui.P10ComBoxAddrMode->currentIndex(), r.ui.P1ComBoxAddrMode->currentIndex());
        QCOMPARE(r.ui.P2LabelLED2_2->styleSheet(), QStringLiteral("border-image: url(:/rc/rc/LED1.png);"));
        QVERIFY(r.ui.P10ButtonRDMModeWrite->isEnabled());
        QVERIFY(r.boxes.texts.isEmpty());
    }

    // ------------------------------------------------------------ current page

    void currentMirrors()
    {
        Rig r(F1786);
        QVERIFY(r.ctl);
        // A change of one channel reaches its own spin box and the quick page, while "All" and CH1
        // stay at 1200.
        r.ui.P3HSliderProgramCurrentCH02->setValue(1500);
        QCOMPARE(r.ui.P3SpinBoxProgramCurrentValueCH02->value(), 1500);
        QCOMPARE(r.ui.P1SpinBoxCH2Current->value(), 1500);
        QCOMPARE(r.ui.P3SpinBoxProgramCurrentValueAll->value(), 1200);
        QCOMPARE(r.ui.P3SpinBoxProgramCurrentValueCH01->value(), 1200);
        // "All" works downwards: its value goes to the channels on both pages. The same is then
        // done from the quick page, to prove that the link works both ways without a loop.
        r.ui.P3SpinBoxProgramCurrentValueAll->setValue(900);
        for (QSpinBox *b : {r.ui.P1SpinBoxAllCurrent, r.ui.P1SpinBoxCH1Current, r.ui.P1SpinBoxCH3Current,
                            r.ui.P3SpinBoxProgramCurrentValueCH03})
            QCOMPARE(b->value(), 900);
        QCOMPARE(r.ui.P3HSliderProgramCurrentAll->value(), 900);
        r.ui.P1SpinBoxAllCurrent->setValue(1000);
        QCOMPARE(r.ui.P3SpinBoxProgramCurrentValueAll->value(), 1000);
        QCOMPARE(r.ui.P3HSliderProgramCurrentCH02->value(), 1000);
        r.ui.P3SpinBoxProgramCurrentValueCH01->setValue(5000); // clamped by the box first
        QCOMPARE(r.ui.P1SpinBoxCH1Current->value(), 2000);
    }

    // slotList gives the driver slot of each channel in the order the page shows them, so {1, 3}
    // means that the CH2 box belongs to slot 3.
    void currentReadWrite_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QVector<int>>("slotList");
        QTest::newRow("1767 one channel") << 0 << QVector<int>{1};
        QTest::newRow("178D second channel in slot 3") << 1 << QVector<int>{1, 3};
        QTest::newRow("2164 four channels") << 2 << QVector<int>{1, 2, 3, 4};
    }
    void currentReadWrite()
    {
        QFETCH(int, family);
        QFETCH(QVector<int>, slotList);
        const Family fams[] = {F1767, F178D, F2164};
        Rig r(fams[family]);
        QVERIFY(r.ctl);
        // The steps of 100 give each channel its own value, so a mix-up of slots shows. The 2164
        // gets 300, 400, 500 and 600, and the 178D gets 800 and 900.
        const int base = family == 2 ? 300 : 800;
        for (int i = 0; i < slotList.size(); ++i)
            r.driver.setCurrent(slotList[i], base + 100 * i);
        // On the 178D the unused slot 2 gets a value that would be noticed if it landed in the CH2
        // box, where 900 from slot 3 is expected. The other families get their own value back, so
        // nothing changes for them.
        r.driver.setCurrent(2, family == 1 ? 1999 : r.current(2)); // 178D: 7-8 read along, unused
        r.ctl->slot_ReadOutputCurrent();
        QVERIFY(r.waitIdle());
        QCOMPARE(r.status(), TransReadSuccessfully[true]);
        QSpinBox *spins[] = {r.ui.P3SpinBoxProgramCurrentValueCH01, r.ui.P3SpinBoxProgramCurrentValueCH02,
                             r.ui.P3SpinBoxProgramCurrentValueCH03, r.ui.P3SpinBoxProgramCurrentValueCH04};
        QSpinBox *quick[] = {r.ui.P1SpinBoxCH1Current, r.ui.P1SpinBoxCH2Current, r.ui.P1SpinBoxCH3Current,
                             r.ui.P1SpinBoxCH4Current};
        for (int i = 0; i < slotList.size(); ++i) {
            QCOMPARE(spins[i]->value(), base + 100 * i);
            QCOMPARE(quick[i]->value(), base + 100 * i);
        }
        // The second byte of the family's last slot: 5 for slot 1, 11 for slot 3 and 14 for slot
        // 4.
        const int lastLocation = family == 0 ? 5 : family == 1 ? 11 : 14;
        // The start location 4 is set once; reading a memory location in DALI moves DTR0 on by
        // one, so the run continues without setting it again.
        QVERIFY(r.tool.frames().contains(QByteArray::fromHex("A30401")));
        int reads = 0;
        for (const QByteArray &f : r.tool.frames())
            reads += f == QByteArray::fromHex("FFC503");
        // One read query per location from 4 to the last one gives 2, 8 or 11 reads. A resent
        // query or a skipped gap between slots would change the count.
        QCOMPARE(reads, lastLocation - 3);

        for (int i = 0; i < slotList.size(); ++i)
            spins[i]->setValue(spins[i]->value() + 50);
        r.ctl->slot_WriteOutputCurrent();
        QVERIFY(r.waitIdle());
        QCOMPARE(r.status(), TransWriteSuccessfully[true]);
        for (int i = 0; i < slotList.size(); ++i)
            QCOMPARE(r.current(slotList[i]), base + 100 * i + 50);
        // Reading passes over the unused slot, but writing has to leave its bytes alone.
        if (family == 1)
            QVERIFY(!r.wasWritten(3, 7) && !r.wasWritten(3, 8));
        QVERIFY(r.ui.P3ButtonCurrentPrgrammingWrite->isEnabled());
    }

    // Shows how the page behaves when a write stops midway, when a read is cut short, and when
    // nobody on the bus can answer.
    void currentFailures()
    {
        {
            Rig r(F1741);
            QVERIFY(r.ctl);
            r.driver.lockedBank = 3;
            // Lets slot 1 at 4 and 5 through and stops slot 2 at 7, so slot 3, which starts at 10,
            // must stay untouched.
            r.driver.lockedFrom = 7;
            r.ui.P3SpinBoxProgramCurrentValueAll->setValue(1500);
            r.ctl->slot_WriteOutputCurrent();
            QVERIFY(r.waitIdle());
            QCOMPARE(r.status(), TransCommFailed[true]);
            QCOMPARE(r.current(1), 1500);
            QVERIFY(!r.wasWritten(3, 10));
            QVERIFY(r.ui.P3ButtonCurrentPrgrammingWrite->isEnabled());
            // A short answer inside the read run: nothing changes.
            r.driver.collideBank = 3;
            // Location 5 is the second byte of slot 1. The lock set above concerns writes and does
            // not get in the way of this read.
            r.driver.collideLocation = 5;
            // Differs from the 1500 on the page, so an unchanged spin box proves that nothing from
            // the broken run was applied.
            r.driver.setCurrent(1, 700);
            r.ctl->slot_ReadOutputCurrent();
            QVERIFY(r.waitIdle());
            QCOMPARE(r.status(), TransCommFailed[true]);
            QCOMPARE(r.ui.P3SpinBoxProgramCurrentValueCH01->value(), 1500);
        }
        {
            // Broadcast on a bus where nobody answers: every channel is attempted, success.
            Rig r(F1786, 255, false);
            QVERIFY(r.ctl);
            QVERIFY(!r.ui.P3ButtonCurrentPrgrammingRead->isEnabled());
            r.ctl->slot_WriteOutputCurrent();
            // Three channels with an unlock and two bytes each make 9 writes, and sending each
            // twice makes the 18 counted below.
            QVERIFY(r.waitIdle(30000));
            QCOMPARE(r.status(), TransWriteSuccessfully[true]);
            // Unanswered, each channel's whole sequence goes out: unlock and two bytes, each resent.
            QCOMPARE(r.daliWrites(), 3 * 3 * 2);
            QVERIFY(!r.ui.P3ButtonCurrentPrgrammingRead->isEnabled());
        }
    }

    // ------------------------------------------------------------ OTP page

    void ntcTypePage()
    {
        // Goes through read, Cancel, an accepted write and a failed write of the NTC type, and
        // compares the OTP page with its copy on the quick page after each run.
        Rig r(F178D);
        QVERIFY(r.ctl);
        r.driver.setNTC(0);
        r.ui.ItemFunctions->setEnabled(false);
        r.ctl->slot_ReadNTCType();
        QVERIFY(r.waitIdle());
        QVERIFY(r.ui.ItemFunctions->isEnabled());
        QVERIFY(r.ui.P1RButtonNTCType33K->isChecked() && r.ui.P4RButtonNTCType33K->isChecked());
        QVERIFY(r.boxes.texts.isEmpty());

        r.boxes.answerYes = false;
        pressBox(r.ui.P4RButtonNTCType10K);
        // After Cancel the radio that was checked before the click has to be checked again.
        QVERIFY(r.ui.P4RButtonNTCType33K->isChecked());
        QCOMPARE(r.daliWrites(), 0);

        r.boxes.answerYes = true;
        pressBox(r.ui.P4RButtonNTCType10K);
        QVERIFY(r.waitIdle());
        QCOMPARE(r.byteAt(6, 63), 1);
        QVERIFY(r.ui.P1RButtonNTCType10K->isChecked());
        QCOMPARE(r.status(), TransWriteSuccessfully[true]);
        // The same question twice: once for the cancelled click and once for the accepted one.
        QCOMPARE(r.boxes.questions, (QStringList{TransNTCType10K[true], TransNTCType10K[true]}));

        // A failed write: only the page's radio shows the new type.
        r.driver.lockedBank = 6;
        r.driver.lockedFrom = 63;
        pressBox(r.ui.P4RButtonNTCType33K);
        QVERIFY(r.waitIdle());
        QCOMPARE(r.status(), TransCommFailed[true]);
        QVERIFY(r.ui.P4RButtonNTCType33K->isChecked());
        // The quick page follows after a successful write, so it still shows the 10K that the
        // driver really holds.
        QVERIFY(r.ui.P1RButtonNTCType10K->isChecked());
    }

    // A click that is not taken (Cancel, or another sequence running) gives the page the type it
    // showed before the click, also when the clicked radio was the checked one.
    void ntcClickTakenBack_data()
    {
        // shownTenK is the type read from the driver, clickTenK the radio that is pressed, and
        // busy selects a running chain instead of Cancel as the reason for the refusal.
        QTest::addColumn<bool>("shownTenK");
        QTest::addColumn<bool>("clickTenK");
        QTest::addColumn<bool>("busy");
        QTest::newRow("10K shown, 10K clicked, Cancel") << true << true << false;
        QTest::newRow("10K shown, 33K clicked, Cancel") << true << false << false;
        QTest::newRow("33K shown, 33K clicked, Cancel") << false << false << false;
        QTest::newRow("33K shown, 10K clicked, Cancel") << false << true << false;
        QTest::newRow("10K shown, 10K clicked, busy") << true << true << true;
        QTest::newRow("33K shown, 10K clicked, busy") << false << true << true;
    }
    void ntcClickTakenBack()
    {
        QFETCH(bool, shownTenK);
        QFETCH(bool, clickTenK);
        QFETCH(bool, busy);
        Rig r(F1786);
        QVERIFY(r.ctl);
        r.driver.setNTC(shownTenK ? 1 : 0);
        // Brings the page with the radios to the front, so that the mouse click meets a visible
        // widget.
        r.ui.stackedWidget->setCurrentIndex(3);
        r.ctl->slot_ReadNTCType();
        QVERIFY(r.waitIdle());
        QCOMPARE(r.ui.P4RButtonNTCType10K->isChecked(), shownTenK);
        r.boxes.answerYes = false;
        // A read of the currents serves as the other sequence, since it has nothing to do with the
        // NTC type. The check that it is running guards the test: without a chain, the click would
        // take the Cancel path.
        if (busy) {
            r.ctl->slot_ReadOutputCurrent();
            QVERIFY(r.ctl->isChainRunning());
        }
        QRadioButton *clicked = clickTenK ? r.ui.P4RButtonNTCType10K : r.ui.P4RButtonNTCType33K;
        // Aims at the round indicator near the left edge. A radio button reacts on its indicator
        // and label, so the middle of a wide button could miss both.
        QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(6, clicked->height() / 2));
        QCOMPARE(r.ui.P4RButtonNTCType10K->isChecked(), shownTenK);
        QCOMPARE(r.ui.P4RButtonNTCType33K->isChecked(), !shownTenK);
        // While a chain runs the click is refused before the question, so the user is not asked
        // about something that could not be started.
        QCOMPARE(r.boxes.questions.size(), busy ? 0 : 1);
        // In the busy rows the current read has to finish before the writes are counted and the
        // rig is destroyed.
        QVERIFY(r.waitIdle());
        QCOMPARE(r.daliWrites(), 0);
        QCOMPARE(r.ui.P1RButtonNTCType10K->isChecked(), shownTenK);
    }

    // Follows the OTP points from widget to widget, then from the driver to the page with the
    // limits applied, and finally back into the driver.
    void otpReadWrite()
    {
        Rig r(F1741);
        QVERIFY(r.ctl);
        r.ui.P4HSliderOTPStartPoint->setValue(100);
        QCOMPARE(r.ui.P4SpinBoxNTCStartValue->value(), 100);
        QCOMPARE(r.ui.P1SpinBoxOTPStartPoint->value(), 100);
        QCOMPARE(r.ctl->OTPPoint[0], 100);
        // Joined, 7 * 256 + 95 would be 1887 and end at the limit of 110; the 95 expected below
        // shows that only the low byte counts on this page.
        r.driver.setOTP(7, 95, 9, 115); // high bytes ignored by the page
        r.ctl->slot_ReadOTP();
        QVERIFY(r.waitIdle());
        QCOMPARE(r.status(), TransReadSuccessfully[true]);
        QCOMPARE(r.ui.P1SpinBoxOTPStartPoint->value(), 95);
        QCOMPARE(r.ui.P4HSliderOTPEndValue->value(), 115);
        // 120 is above the highest start point and 60 below the lowest end point, so each value
        // tests one limit.
        r.driver.setOTP(0, 120, 0, 60); // clamped to 110 and 80
        r.ctl->slot_ReadOTP();
        QVERIFY(r.waitIdle());
        QCOMPARE(r.ui.P1SpinBoxOTPStartPoint->value(), 110);
        QCOMPARE(r.ui.P4SpinBoxNTCEndValue->value(), 80);

        r.ui.P4SpinBoxNTCStartValue->setValue(105);
        r.ui.P4SpinBoxNTCEndValue->setValue(118);
        r.ctl->slot_WriteOTP();
        QVERIFY(r.waitIdle());
        QCOMPARE(r.status(), TransWriteSuccessfully[true]);
        QCOMPARE(r.byteAt(4, 10), 0);
        QCOMPARE(r.byteAt(4, 11), 105);
        QCOMPARE(r.byteAt(4, 12), 0);
        QCOMPARE(r.byteAt(4, 13), 118);
    }

    // One sequence at a time: a start while another runs is refused and sends nothing of its own.
    void oneChainAtATime()
    {
        Rig r(F1786);
        QVERIFY(r.ctl);
        r.ctl->slot_ReadOutputCurrent();
        QVERIFY(r.ctl->isChainRunning());
        QVERIFY(!r.ui.P4ButtonOTPWrite->isEnabled());
        // Called directly, past the disabled button, so it is the controller's own check that has
        // to refuse the start.
        r.ctl->slot_WriteOTP();
        pressBox(r.ui.P4RButtonNTCType33K); // taken back without a question
        QVERIFY(r.ui.P4RButtonNTCType10K->isChecked());
        QVERIFY(r.waitIdle());
        // The status belongs to the read that was already running; the refused starts must neither
        // replace it nor break off the run.
        QCOMPARE(r.status(), TransReadSuccessfully[true]);
        QCOMPARE(r.daliWrites(), 0);
        QVERIFY(r.boxes.questions.isEmpty());
        QVERIFY(r.ui.P4ButtonOTPWrite->isEnabled());
    }
};

// Supplies main() with an application object, which the widgets need. The include after it brings
// in the meta-object code, because a class with Q_OBJECT is defined in this source file and not in
// a header.
QTEST_MAIN(TestDaliOut)
#include "tst_daliout.moc"
