// Source encoding: UTF-8.
// The RDM output pages on the simulated driver: current programming, channel enable mask,
// address mode, NTC type and LED over-temperature points.
#include <QtTest>

#include "DRV_translation.h"
#include "DRV_uistyle.h"
#include "out2_rig.h"
#include "PressBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>

Q_DECLARE_METATYPE(const RDMFamilyProfile *)

namespace {

QSpinBox *spin(Ui_MainWindow &ui, int c)
{
    QSpinBox *b[4] = {ui.P3SpinBoxProgramCurrentValueCH01, ui.P3SpinBoxProgramCurrentValueCH02,
                      ui.P3SpinBoxProgramCurrentValueCH03, ui.P3SpinBoxProgramCurrentValueCH04};
    return b[c];
}

QSlider *slider(Ui_MainWindow &ui, int c)
{
    QSlider *b[4] = {ui.P3HSliderProgramCurrentCH01, ui.P3HSliderProgramCurrentCH02,
                     ui.P3HSliderProgramCurrentCH03, ui.P3HSliderProgramCurrentCH04};
    return b[c];
}

QCheckBox *maskBox(Ui_MainWindow &ui, int channel)
{
    QCheckBox *b[4] = {ui.P10CheckBoxChannel1Mask, ui.P10CheckBoxChannel2Mask, ui.P10CheckBoxChannel3Mask,
                       ui.P10CheckBoxChannel4Mask};
    return b[channel - 1];
}

} // namespace

class TestOut2Rdm : public QObject
{
    Q_OBJECT

private slots:
    void currentRoundTrip_data();
    void currentRoundTrip();
    void currentReadFailsMidChain();
    void currentShortAnswerFails();
    void broadcastWrites();
    void oneChainAtATime();
    void channelMaskWrite_data();
    void channelMaskWrite();
    void channelMaskCancelAndFailure();
    void addressModeWriteAndRead();
    void dmxModeReadBackDiffers();
    void otpAndNTC();
};

// Every channel is read with its own get byte and written with its own index, and the values
// reach the page, the Overview boxes and the driver.
void TestOut2Rdm::currentRoundTrip_data()
{
    QTest::addColumn<const RDMFamilyProfile *>("profile");
    QTest::addColumn<QVector<int>>("indexes");
    QTest::newRow("2175: three channels") << &RDMProfiles::p2175() << QVector<int>{0, 1, 2};
    QTest::newRow("178D: second output is index 2") << &RDMProfiles::p178D() << QVector<int>{0, 2};
    QTest::newRow("2164: four channels") << &RDMProfiles::p2164() << QVector<int>{0, 1, 2, 3};
    QTest::newRow("00AA: one channel, no All row") << &RDMProfiles::p00AA() << QVector<int>{0};
}

void TestOut2Rdm::currentRoundTrip()
{
    QFETCH(const RDMFamilyProfile *, profile);
    QFETCH(QVector<int>, indexes);
    RdmRig rig;
    QVERIFY(rig.make(*profile));
    QStringList gets;
    for (int c = 0; c < indexes.size(); ++c) {
        rig.setCurrent(indexes[c], 900 + 50 * c);
        gets << QStringLiteral("FA 07 15 29 %1 00 %2")
                    .arg(0x10 + indexes[c], 2, 16, QLatin1Char('0'))
                    .arg((0x4F + indexes[c]) & 0xFF, 2, 16, QLatin1Char('0'))
                    .toUpper();
    }
    rig.ctl->slot_ReadOutputCurrent();
    QVERIFY(rig.idle());
    QCOMPARE(rig.frames(), gets);
    QCOMPARE(rig.status(), QStringLiteral("Read successfully."));
    QVERIFY(rig.ui.P3ButtonCurrentPrgrammingRead->isEnabled());
    QSpinBox *quick[4] = {rig.ui.P1SpinBoxCH1Current, rig.ui.P1SpinBoxCH2Current, rig.ui.P1SpinBoxCH3Current,
                          rig.ui.P1SpinBoxCH4Current};
    for (int c = 0; c < indexes.size(); ++c) {
        QCOMPARE(spin(rig.ui, c)->value(), 900 + 50 * c);
        QCOMPARE(quick[c]->value(), 900 + 50 * c);
    }
    if (profile->addressMode)
        QCOMPARE(rig.ui.P3SpinBoxProgramCurrentValueAll->value(), 900);

    // Write: the values of the spin boxes go out, each to its driver index.
    rig.tool.clearFrames();
    for (int c = 0; c < indexes.size(); ++c)
        spin(rig.ui, c)->setValue(1000 + 25 * c);
    rig.ctl->slot_WriteOutputCurrent();
    QVERIFY(rig.idle());
    QCOMPARE(rig.status(), QStringLiteral("Write successfully"));
    QCOMPARE(rig.frames().size(), indexes.size());
    for (int c = 0; c < indexes.size(); ++c) {
        const QByteArray stored = rig.dev.value(41, indexes[c]);
        QCOMPARE(stored.size(), 2);
        QCOMPARE(quint8(stored.at(0)) << 8 | quint8(stored.at(1)), 1000 + 25 * c);
    }
}

// A failure at the second channel: CH01 keeps the driver's value, the later channels what the
// All pair spread from it, and Read is usable again.
void TestOut2Rdm::currentReadFailsMidChain()
{
    RdmRig rig;
    QVERIFY(rig.make(RDMProfiles::p2175()));
    rig.setCurrent(0, 1000);  // channels 1 and 2 have no value: the driver answers 00
    rig.ctl->slot_ReadOutputCurrent();
    QVERIFY(rig.idle());
    QCOMPARE(rig.status(), QStringLiteral("Communication failed"));
    QCOMPARE(spin(rig.ui, 0)->value(), 1000);
    QCOMPARE(spin(rig.ui, 1)->value(), 1000);
    QCOMPARE(spin(rig.ui, 2)->value(), 1000);
    QVERIFY(rig.ui.P3ButtonCurrentPrgrammingRead->isEnabled());
    QCOMPARE(rig.dev.getCount(41), 3);  // CH01, then CH02 and its one resend; CH03 never asked

    // A driver value outside the range shows at its nearer end, and a write sends that.
    rig.setCurrent(1, 0);
    rig.setCurrent(2, 0xFFFF);
    rig.ctl->slot_ReadOutputCurrent();
    QVERIFY(rig.idle());
    QCOMPARE(spin(rig.ui, 1)->value(), 700);
    QCOMPARE(spin(rig.ui, 2)->value(), 2000);
}

void TestOut2Rdm::currentShortAnswerFails()
{
    RdmRig rig;
    QVERIFY(rig.make(RDMProfiles::p2175()));
    const int before = spin(rig.ui, 0)->value();
    rig.dev.setReply(41, SimRdmDevice::Reply::Short);  // acknowledged, but no value bytes
    rig.ctl->slot_ReadOutputCurrent();
    QVERIFY(rig.idle());
    QCOMPARE(rig.status(), QStringLiteral("Communication failed"));
    QCOMPARE(spin(rig.ui, 0)->value(), before);
    QCOMPARE(rig.frames().size(), 1);
}

// In broadcast mode a set counts as sent whether or not a driver took it, also when the tool
// stays silent.
void TestOut2Rdm::broadcastWrites()
{
    RdmRig rig;
    QVERIFY(rig.make(RDMProfiles::p218A(), 255));
    QVERIFY(!rig.ui.P3ButtonCurrentPrgrammingRead->isEnabled());
    rig.dev.setAllReplies(SimRdmDevice::Reply::Negative);
    rig.ctl->slot_WriteOutputCurrent();
    QVERIFY(rig.idle());
    QCOMPARE(rig.status(), QStringLiteral("Write successfully"));
    QCOMPARE(rig.dev.setCount(41), 4);  // each channel once and its resend

    rig.dev.clearAccesses();
    rig.ctl->slot_WriteOTP();
    QVERIFY(rig.idle());
    QCOMPARE(rig.status(), QStringLiteral("Write successfully"));
    QCOMPARE(rig.dev.setCount(44), 4);

    rig.dev.clearAccesses();
    rig.dev.setAllReplies(SimRdmDevice::Reply::Silent);
    rig.ctl->slot_WriteOutputCurrent();
    QVERIFY(rig.idle());
    QCOMPARE(rig.status(), QStringLiteral("Write successfully"));
    QCOMPARE(rig.dev.setCount(41), 4);
}

// While the address-mode write waits for its read-back, no other chain of the controller starts.
void TestOut2Rdm::oneChainAtATime()
{
    RdmRig rig;
    QVERIFY(rig.make(RDMProfiles::p2175()));
    rig.ui.P10ComBoxAddrMode->setCurrentIndex(1);
    rig.ctl->slot_WriteAddrMode();
    QVERIFY(QTest::qWaitFor([&] { return rig.ctl->CMDType == QLatin1String("WriteAddrMode_Delay"); }, 5000));
    rig.ctl->slot_ReadOutputCurrent();
    rig.ctl->slot_WriteOTP();
    QCOMPARE(rig.ctl->CMDType, QStringLiteral("WriteAddrMode_Delay"));
    QVERIFY(!rig.ui.P3ButtonCurrentPrgrammingRead->isEnabled());
    QVERIFY(rig.idle());
    QCOMPARE(rig.dev.getCount(41), 0);
    QCOMPARE(rig.dev.setCount(44), 0);
    QCOMPARE(rig.status(), QStringLiteral("Write successfully"));
    QVERIFY(rig.ui.P3ButtonCurrentPrgrammingRead->isEnabled());
}

// The mask written for a toggle, from the toggled box and the others (hidden ones included).
void TestOut2Rdm::channelMaskWrite_data()
{
    QTest::addColumn<const RDMFamilyProfile *>("profile");
    QTest::addColumn<int>("readMask");
    QTest::addColumn<int>("channel");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("written");
    QTest::newRow("2175: CH02 off keeps CH04") << &RDMProfiles::p2175() << 7 << 2 << false << 13;
    QTest::newRow("00A6: CH02 off drops CH04") << &RDMProfiles::p00A6() << 7 << 2 << false << 5;
    QTest::newRow("2175: CH03 off") << &RDMProfiles::p2175() << 7 << 3 << false << 11;
    QTest::newRow("2175: CH02 on, CH03 off") << &RDMProfiles::p2175() << 1 << 2 << true << 11;
    QTest::newRow("178D: CH02 off") << &RDMProfiles::p178D() << 5 << 2 << false << 1;
    QTest::newRow("178D: bit 1 is not CH02") << &RDMProfiles::p178D() << 3 << 2 << true << 5;
    QTest::newRow("2164: CH04 on") << &RDMProfiles::p2164() << 7 << 4 << true << 15;
}

void TestOut2Rdm::channelMaskWrite()
{
    QFETCH(const RDMFamilyProfile *, profile);
    QFETCH(int, readMask);
    QFETCH(int, channel);
    QFETCH(bool, on);
    QFETCH(int, written);
    RdmRig rig;
    QVERIFY(rig.make(*profile));
    rig.dev.setByte(40, quint8(readMask));
    rig.ui.ItemFunctions->setEnabled(false);
    rig.ctl->slot_ReadChannelMask();
    QVERIFY(rig.idle());
    QVERIFY(rig.ui.ItemFunctions->isEnabled());
    QVERIFY(!rig.ui.P10CheckBoxChannel1Mask->isEnabled());
    QCOMPARE(int(rig.ctl->ChannelsState), readMask);
    QCOMPARE(maskBox(rig.ui, channel)->isChecked(), !on);
    QCOMPARE(slider(rig.ui, channel - 1)->isEnabled(), !on);
    QCOMPARE(slider(rig.ui, channel - 1)->styleSheet(), on ? SliderDisable : SliderEnable);
    QVERIFY(rig.boxes.texts.isEmpty());

    rig.tool.clearFrames();
    pressBox(maskBox(rig.ui, channel));  // the user's click: confirmation, then the write
    QVERIFY(rig.idle());
    QCOMPARE(rig.boxes.texts.value(0), QStringLiteral("CH0%1 will be %2. Please confirm.")
                                           .arg(channel)
                                           .arg(on ? QStringLiteral("enabled") : QStringLiteral("disabled")));
    QByteArray frame = QByteArray::fromHex("FA07152800");
    frame.append(char(written));
    int sum = 0;
    for (char b : frame)
        sum += quint8(b);
    frame.append(char(sum & 0xFF));
    QCOMPARE(rig.frames(), QStringList{QString::fromLatin1(frame.toHex(' ').toUpper())});
    QCOMPARE(rig.status(), QStringLiteral("Write successfully"));
    QCOMPARE(maskBox(rig.ui, channel)->isChecked(), on);
    QCOMPARE(spin(rig.ui, channel - 1)->isEnabled(), on);
    QCOMPARE(slider(rig.ui, channel - 1)->styleSheet(), on ? SliderEnable : SliderDisable);
    QCOMPARE(rig.boxes.texts.size(), 1);
}

void TestOut2Rdm::channelMaskCancelAndFailure()
{
    RdmRig rig;
    QVERIFY(rig.make(RDMProfiles::p2175()));
    rig.boxes.answer = QMessageBox::Cancel;
    pressBox(rig.ui.P10CheckBoxChannel2Mask);
    QTest::qWait(100);
    QVERIFY(rig.ui.P10CheckBoxChannel2Mask->isChecked());
    QCOMPARE(rig.boxes.texts.size(), 1);  // no second confirmation for the flip back
    QVERIFY(rig.frames().isEmpty());

    rig.boxes.answer = QMessageBox::Yes;
    rig.boxes.texts.clear();
    rig.boxes.titles.clear();
    rig.dev.setReply(40, SimRdmDevice::Reply::Negative);
    pressBox(rig.ui.P10CheckBoxChannel2Mask);
    QVERIFY(rig.idle());
    QCOMPARE(rig.status(), QStringLiteral("Communication failed"));
    QCOMPARE(rig.boxes.titles.value(1), QStringLiteral("Tip"));
    QCOMPARE(rig.boxes.texts.value(1), QStringLiteral("Communication failed"));
    QVERIFY(rig.ui.P10CheckBoxChannel2Mask->isChecked());
    QVERIFY(rig.ui.P3SpinBoxProgramCurrentValueCH02->isEnabled());
}

// Two-item list: parameter 0, read-back 3 s (scaled) after the write, then the view.
void TestOut2Rdm::addressModeWriteAndRead()
{
    RdmRig rig;
    QVERIFY(rig.make(RDMProfiles::p2175()));
    QCOMPARE(rig.ui.P10ComBoxAddrMode->count(), 2);
    rig.ui.P10ComBoxAddrMode->setCurrentIndex(1);
    QElapsedTimer clock;
    clock.start();
    rig.ctl->slot_WriteAddrMode();
    QVERIFY(rig.idle());
    QVERIFY(clock.elapsed() >= Timing::ms(Timing::RDMAddrModeReadBackDelayMs));
    QCOMPARE(rig.frames(), (QStringList{"FA 07 15 00 00 01 17", "FA 07 15 00 10 00 26"}));
    QCOMPARE(rig.status(), QStringLiteral("Write successfully"));
    QCOMPARE(rig.ui.P1ComBoxAddrMode->currentIndex(), 1);
    QCOMPARE(rig.ui.P2LabelLED2_2->styleSheet(), QStringLiteral("border-image: url(:/rc/rc/LED2.png);"));
    QVERIFY(rig.ui.P5SpinBoxAddressCH03->isEnabled());
    QVERIFY(rig.boxes.texts.isEmpty());  // the mirror into the Overview shows no notice

    // A byte that names no item of the two-item list selects the first one.
    rig.dev.setByte(0, 4);
    rig.ctl->slot_ReadAddrMode();
    QVERIFY(rig.idle());
    QCOMPARE(rig.status(), QStringLiteral("Read successfully."));
    QCOMPARE(rig.ui.P10ComBoxAddrMode->currentIndex(), 0);
    QCOMPARE(rig.ui.P1ComBoxAddrMode->currentIndex(), 0);
    QCOMPARE(rig.ui.P2LabelLED3_2->styleSheet(), QStringLiteral("border-image: url(:/rc/rc/LED1.png);"));
    QVERIFY(!rig.ui.P5SpinBoxAddressCH02->isEnabled());
}

// Six-item list: parameter 65; a read-back that differs fails, and both lists keep the choice.
void TestOut2Rdm::dmxModeReadBackDiffers()
{
    RdmRig rig;
    QVERIFY(rig.make(RDMProfiles::p218A()));
    QCOMPARE(rig.ui.P10ComBoxAddrMode->count(), 6);
    rig.dev.setWriteRule(65, [](SimRdmDevice &d, int, const QByteArray &) { d.setValueLocked(65, "\x02"); });
    rig.ui.P10ComBoxAddrMode->setCurrentIndex(5);
    rig.ctl->slot_WriteAddrMode();
    QVERIFY(rig.idle());
    QCOMPARE(rig.frames(), (QStringList{"FA 07 15 41 00 05 5C", "FA 07 15 41 10 00 67"}));
    QCOMPARE(rig.status(), QStringLiteral("Communication failed"));
    QCOMPARE(rig.ui.P10ComBoxAddrMode->currentIndex(), 5);
    QCOMPARE(rig.ui.P1ComBoxAddrMode->currentIndex(), 5);
    QVERIFY(rig.ui.P10ButtonRDMModeWrite->isEnabled());
}

void TestOut2Rdm::otpAndNTC()
{
    RdmRig rig;
    QVERIFY(rig.ui.P4RButtonNTCType10K->isChecked());  // as the form starts
    QVERIFY(rig.make(RDMProfiles::p2175()));
    // Before anything was read: Cancel on a click on 33K gives the form's 10K back.
    rig.boxes.answer = QMessageBox::Cancel;
    pressBox(rig.ui.P4RButtonNTCType33K);
    QVERIFY(rig.ui.P4RButtonNTCType10K->isChecked());
    rig.boxes.answer = QMessageBox::Yes;
    rig.boxes.texts.clear();
    rig.ui.P4HSliderOTPStartPoint->setValue(110);
    rig.ui.P4SpinBoxNTCEndValue->setValue(120);
    QCOMPARE(rig.ui.P1SpinBoxOTPEndPoint->value(), 120);
    rig.ctl->slot_WriteOTP();
    QVERIFY(rig.idle());
    QCOMPARE(rig.frames(), (QStringList{"FA 09 15 2C 00 00 00 6E B2", "FA 09 15 2C 00 01 00 78 BD"}));
    QCOMPARE(rig.status(), QStringLiteral("Write successfully"));

    // Read: values outside the ranges land at their nearer ends and spread to every control.
    rig.dev.setWord(44, 125, 0, 0);
    rig.dev.setWord(44, 200, 0, 1);
    rig.ui.P4SpinBoxNTCStartValue->setValue(95);
    rig.ctl->slot_ReadOTP();
    QVERIFY(rig.idle());
    QCOMPARE(rig.ui.P4SpinBoxNTCStartValue->value(), 110);
    QCOMPARE(rig.ui.P4HSliderOTPEndValue->value(), 120);
    QCOMPARE(rig.ui.P1SpinBoxOTPStartPoint->value(), 110);
    QCOMPARE(rig.ctl->OTPPoint[0], 110);

    // Page entry: 0 is 33K on both pairs of radios, anything else 10K.
    rig.dev.setByte(55, 0);
    rig.ctl->slot_ReadNTCType();
    QVERIFY(rig.idle());
    QVERIFY(rig.ui.P4RButtonNTCType33K->isChecked());
    QVERIFY(rig.ui.P1RButtonNTCType33K->isChecked());
    rig.dev.setByte(55, 2);
    rig.ctl->slot_ReadNTCType();
    QVERIFY(rig.idle());
    QVERIFY(rig.ui.P4RButtonNTCType10K->isChecked());
    QVERIFY(rig.ui.P1RButtonNTCType10K->isChecked());
    QVERIFY(rig.boxes.texts.isEmpty());

    // A click on 33K: Cancel restores 10K and sends nothing; Yes writes 0.
    rig.tool.clearFrames();
    rig.boxes.answer = QMessageBox::Cancel;
    pressBox(rig.ui.P4RButtonNTCType33K);
    QVERIFY(rig.idle());
    QVERIFY(rig.ui.P4RButtonNTCType10K->isChecked());
    QVERIFY(rig.frames().isEmpty());
    rig.boxes.answer = QMessageBox::Yes;
    pressBox(rig.ui.P4RButtonNTCType33K);
    QVERIFY(rig.idle());
    QCOMPARE(rig.frames(), QStringList{"FA 07 15 37 00 00 4D"});
    QVERIFY(rig.ui.P1RButtonNTCType33K->isChecked());
    QCOMPARE(rig.status(), QStringLiteral("Write successfully"));
    QCOMPARE(rig.boxes.texts.value(0), QStringLiteral("NTC type will be changed into 33K. Please confirm."));
}

QTEST_MAIN(TestOut2Rdm)
#include "tst_out2_rdm.moc"
