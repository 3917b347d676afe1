// Source encoding: UTF-8.
// The output pages of MainWindow2175DALI and MainWindow218ADALI on the simulated tool and
// driver: they run on the DALI output modules with their families' rows of the output map.
#include <QtTest>

#include "DRV_dalicontroller.h"
#include "DRV_pagefactory.h"
#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "DRV_translation.h"
#include "SimDaliOutput.h"
#include "SimTool.h"
#include "main_ui.h"
#include "DaliOutputRig.h"
#include "PressBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

namespace {

using namespace OutputRig;

// Runs the output pages of two DALI families from the slot call to the simulated driver's memory
// and back to the widgets. Each case builds its own rig, loads the driver or edits the page,
// starts a slot, waits until the controller is idle and then compares status text, widgets and
// memory bytes. The wait is essential, since the results are there once the run has ended. The
// wait scale is the one setting shared between cases; it is set before and restored after each of
// them.
const Family F2175{"MainWindow2175DALI", "KAMRO-A44LCA"};
const Family F218A{"MainWindow218ADALI", "KAMRO-A45LCA"};

// Counts the three-byte frames whose second byte is 0xC5; each comparison that holds adds one to
// the sum.
int readFrames(const SimTool &tool)
{
    int n = 0;
    for (const QByteArray &f : tool.frames())
        n += f.size() == 3 && quint8(f.at(1)) == 0xC5;
    return n;
}

} // namespace

class TestOut2Dali : public QObject
{
    Q_OBJECT

private slots:
    void init() { Timing::setScale(0.3); }
    // Qt Test calls this after a failed case too, so the shortened waits do not leak out.
    void cleanup() { Timing::setScale(1.0); }

    // Current page: one read run over bank 3 (to location 11 or 9), one write per channel.
    void currentRoundTrip_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("reads");
        // One read frame is expected for each location, both ends included: 11 - 4 + 1 = 8, and 9
        // - 4 + 1 = 6 for the two-channel family.
        QTest::newRow("2175: locations 4 to 11") << 0 << 8;
        QTest::newRow("218A: locations 4 to 9") << 1 << 6;
    }
    void currentRoundTrip()
    {
        QFETCH(int, family);
        QFETCH(int, reads);
        Rig r(family == 0 ? F2175 : F218A);
        QVERIFY(r.ctl);
        const int n = r.ctl->Profile.channels;
        // The driver counts channels from 1 and the box arrays from 0, so channel 1 holds 1100 and
        // is compared with box 0 below.
        for (int s = 1; s <= n; ++s)
            r.driver.setCurrent(s, 1000 + 100 * s);
        r.ctl->slot_ReadOutputCurrent();
        QVERIFY(r.waitIdle());
        QCOMPARE(r.status(), TransReadSuccessfully[true]);
        QCOMPARE(readFrames(r.tool), reads);
        QSpinBox *sp[] = {r.ui.P3SpinBoxProgramCurrentValueCH01, r.ui.P3SpinBoxProgramCurrentValueCH02,
                          r.ui.P3SpinBoxProgramCurrentValueCH03};
        QSpinBox *p1[] = {r.ui.P1SpinBoxCH1Current, r.ui.P1SpinBoxCH2Current, r.ui.P1SpinBoxCH3Current};
        for (int c = 0; c < n; ++c) {
            QCOMPARE(sp[c]->value(), 1100 + 100 * c);
            QCOMPARE(p1[c]->value(), 1100 + 100 * c);
        }
        sp[n - 1]->setValue(1500);
        r.ctl->slot_WriteOutputCurrent();
        QVERIFY(r.waitIdle());
        QCOMPARE(r.status(), TransWriteSuccessfully[true]);
        QCOMPARE(r.current(n), 1500);
        // Each channel takes three locations from 4 on, high byte first. For the third channel
        // that is 4 + 3 * 2 = 10 and 11, and 1500 is 0x05DC, so 0x05 and 0xDC are expected.
        QCOMPARE(r.byteAt(3, 4 + 3 * (n - 1)), 0x05);
        QCOMPARE(r.byteAt(3, 5 + 3 * (n - 1)), 0xDC);
    }

    // A read that collides mid-run, and an answer without its data byte: nothing changes.
    void currentReadFailures()
    {
        Rig r(F2175);
        QVERIFY(r.ctl);
        r.driver.setCurrent(1, 800);
        r.driver.collideBank = 3;
        r.driver.collideLocation = 8;
        r.ctl->slot_ReadOutputCurrent();
        QVERIFY(r.waitIdle());
        QCOMPARE(r.status(), TransCommFailed[true]);
        // Channel 1 lies at locations 4 and 5, ahead of the collision at 8, and its box still
        // keeps 1200 instead of the driver's 800: values reach the page after a complete run, not
        // one by one.
        QCOMPARE(r.ui.P3SpinBoxProgramCurrentValueCH01->value(), 1200);
        QVERIFY(r.ui.P3ButtonCurrentPrgrammingRead->isEnabled());
    }

    // Channel mask on the three-channel family: read at the driver's address, write by broadcast
    // without the absent CH04 bit.
    void channelMask()
    {
        Rig r(F2175);
        QVERIFY(r.ctl);
        // 5 is binary 101: channels 1 and 3 are on, channel 2 is off.
        r.driver.setMask(5);
        r.ctl->slot_ReadChannelMask();
        QVERIFY(r.waitIdle());
        QVERIFY(!r.ui.P10CheckBoxChannel2Mask->isChecked());
        QVERIFY(r.ui.P10CheckBoxChannel3Mask->isChecked());
        QVERIFY(!r.ui.P3SpinBoxProgramCurrentValueCH02->isEnabled());
        pressBox(r.ui.P10CheckBoxChannel2Mask);
        QVERIFY(r.waitIdle());
        // Turning channel 2 on adds bit value 2, 5 + 2 = 7; a set CH04 bit would have made it 15.
        QCOMPARE(r.byteAt(3, 3), 7);
        QCOMPARE(r.status(), TransWriteSuccessfully[true]);
        QVERIFY(r.ui.P3SpinBoxProgramCurrentValueCH02->isEnabled());
        QVERIFY(r.ui.P10CheckBoxChannel2Mask->isEnabled());
    }

    // Quick configuration of 2175: a mode byte above 1 is single address mode; the values
    // spread to the pages; then a write of every item lands in the banks.
    void quickConfig()
    {
        Rig r(F2175);
        QVERIFY(r.ctl);
        // The list has two modes, so the stored 2 has no entry and index 0 is expected below.
        r.driver.setMemory(8, 4, 2);
        r.driver.setCurrent(1, 900);
        r.driver.setCurrent(2, 1000);
        r.driver.setCurrent(3, 1100);
        r.driver.setNTC(0);
        r.driver.setOTP(0, 100, 0, 115);
        r.ctl->slot_ReadQuickConfig();
        QVERIFY(r.waitIdle());
        QCOMPARE(r.status(), TransReadSuccessfully[true]);
        QCOMPARE(r.ui.P1ComBoxAddrMode->currentIndex(), 0);
        QCOMPARE(r.ui.P10ComBoxAddrMode->currentIndex(), 0);
        QVERIFY(!r.ui.P11RButtonCH01DimPara->isEnabled());
        QCOMPARE(r.ui.P3SpinBoxProgramCurrentValueCH03->value(), 1100);
        QVERIFY(r.ui.P4RButtonNTCType33K->isChecked());
        QCOMPARE(r.ui.P4SpinBoxNTCEndValue->value(), 115);
        QVERIFY(r.boxes.texts.isEmpty());

        for (QCheckBox *b : {r.ui.P1CheckBoxAddrMode, r.ui.P1CheckBoxOutputCurrent, r.ui.P1CheckBoxNTCType,
                             r.ui.P1CheckBoxLEDOTP})
            b->setChecked(true);
        r.ui.P1ComBoxAddrMode->setCurrentIndex(1);
        r.ui.P1SpinBoxCH2Current->setValue(1500);
        r.ui.P1RButtonNTCType10K->setChecked(true);
        r.ui.P1SpinBoxOTPStartPoint->setValue(105);
        // Drops the texts of boxes that the edits above may have opened, so what is kept
        // afterwards comes from the write.
        r.boxes.texts.clear();
        r.ctl->slot_WriteQuickConfig();
        QVERIFY(r.waitIdle(30000));
        QCOMPARE(r.status(), TransWriteSuccessfully[true]);
        QCOMPARE(r.byteAt(8, 4), 1);
        QCOMPARE(r.current(2), 1500);
        // The 10K choice is stored as 1, where the 0 loaded earlier was shown as 33K.
        QCOMPARE(r.byteAt(6, 63), 1);
        QCOMPARE(r.byteAt(4, 11), 105);
        QCOMPARE(r.ui.P10ComBoxAddrMode->currentIndex(), 1);
        QVERIFY(r.ui.P11RButtonCH02DimPara->isEnabled());
        QCOMPARE(r.ui.P2LabelLED3_2->styleSheet(), QStringLiteral("border-image: url(:/rc/rc/LED3.png);"));
    }

    // Address mode page of 218A: write, read-back after the delay, the two-channel view.
    void addressMode218A()
    {
        Rig r(F218A);
        QVERIFY(r.ctl);
        r.ui.P10ComBoxAddrMode->setCurrentIndex(1);
        r.ctl->slot_P10WriteAddrMode();
        QVERIFY(r.waitIdle());
        QCOMPARE(r.status(), TransWriteSuccessfully[true]);
        QCOMPARE(r.byteAt(8, 4), 1);
        QCOMPARE(r.ui.P1ComBoxAddrMode->currentIndex(), 1);
        QCOMPARE(r.ui.P2LabelLED2CH2->styleSheet(), QStringLiteral("border-image: url(:/rc/rc/LED2.png);"));
        // After the run the address in use must equal its kept copy, or later commands would go to
        // a different address.
        QCOMPARE(r.ctl->DALIDriverAddr, r.ctl->DALIDriverAddrBack);
    }
};

QTEST_MAIN(TestOut2Dali)
#include "tst_out2_dali.moc"
