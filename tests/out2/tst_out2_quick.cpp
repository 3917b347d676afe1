// Source encoding: UTF-8.
// The Quick configuration group of the RDM controllers on the simulated driver: the read run
// and the write run behind the busy dialog.
#include <QtTest>

#include "out2_rig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>

Q_DECLARE_METATYPE(const RDMFamilyProfile *)

class TestOut2Quick : public QObject
{
    Q_OBJECT

private slots:
    void readRun();
    void readRunModeBytes_data();
    void readRunModeBytes();
    void readRunSkipsNTCOnLowLevel00A6();
    void readRunFollowUp_data();
    void readRunFollowUp();
    void readRunFailure();
    void writeRun();
    void writeRunReadBackDiffers();
    void writeRunNothingChecked();
    void writeRunFailsAfterAddressMode();
    void endedControllerClosesDialog();
};

namespace {

// Parameter number of every class-21 frame the driver received, with "s" for a set.
QStringList params(const SimRdmDevice &dev)
{
    QStringList list;
    for (const SimRdmDevice::Access &a : dev.accesses())
        list << QString::number(a.param) + (a.get ? QString() : QStringLiteral("s"));
    return list;
}

void fillDriver(SimRdmDevice &dev, int mode)
{
    dev.setByte(0, quint8(mode));
    for (int i = 0; i < 4; ++i)
        dev.setWord(41, quint16(300 + 100 * i), i);
    dev.setByte(55, 0);
    dev.setWord(44, 100, 0, 0);
    dev.setWord(44, 115, 0, 1);
}

} // namespace

// Four channels, two-item list: every value reaches the group and the pages linked to it, the
// mode its view, and no notice is shown.
void TestOut2Quick::readRun()
{
    RdmRig rig;
    QVERIFY(rig.make(RDMProfiles::p2164(), 0, QStringLiteral("KAMRO-A46RKA")));
    fillDriver(rig.dev, 1);
    rig.ctl->slot_ReadQuickConfig();
    QVERIFY(rig.idle());
    QCOMPARE(params(rig.dev), (QStringList{"39", "0", "41", "41", "41", "41", "55", "44", "44"}));
    QCOMPARE(rig.status(), QStringLiteral("Read successfully."));
    QSpinBox *quick[4] = {rig.ui.P1SpinBoxCH1Current, rig.ui.P1SpinBoxCH2Current, rig.ui.P1SpinBoxCH3Current,
                          rig.ui.P1SpinBoxCH4Current};
    QSpinBox *page[4] = {rig.ui.P3SpinBoxProgramCurrentValueCH01, rig.ui.P3SpinBoxProgramCurrentValueCH02,
                         rig.ui.P3SpinBoxProgramCurrentValueCH03, rig.ui.P3SpinBoxProgramCurrentValueCH04};
    for (int c = 0; c < 4; ++c) {
        QCOMPARE(quick[c]->value(), 300 + 100 * c);
        QCOMPARE(page[c]->value(), 300 + 100 * c);
    }
    QCOMPARE(rig.ui.P1SpinBoxAllCurrent->value(), 300);
    QCOMPARE(rig.ui.P3HSliderProgramCurrentAll->value(), 300);
    QCOMPARE(rig.ui.P1ComBoxAddrMode->currentIndex(), 1);
    QCOMPARE(rig.ui.P10ComBoxAddrMode->currentIndex(), 1);
    QCOMPARE(rig.ui.stackedWidgetChannel->currentIndex(), 2);
    QVERIFY(rig.ui.P5SpinBoxDefaultlevelCH04->isEnabled());
    QVERIFY(rig.ui.P1RButtonNTCType33K->isChecked());
    QVERIFY(rig.ui.P4RButtonNTCType33K->isChecked());
    QCOMPARE(rig.ui.P4SpinBoxNTCStartValue->value(), 100);
    QCOMPARE(rig.ui.P4HSliderOTPEndValue->value(), 115);
    QVERIFY(rig.boxes.texts.isEmpty());
    QVERIFY(rig.ui.P1ButtonReadQuickConfig->isEnabled());
}

// A mode byte above what the list holds selects the first item.
void TestOut2Quick::readRunModeBytes_data()
{
    QTest::addColumn<const RDMFamilyProfile *>("profile");
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("param");
    QTest::newRow("218A six modes, 4") << &RDMProfiles::p218A() << 4 << 4 << 65;
    QTest::newRow("218A six modes, 6") << &RDMProfiles::p218A() << 6 << 0 << 65;
    QTest::newRow("178D two modes, 2") << &RDMProfiles::p178D() << 2 << 0 << 0;
    QTest::newRow("2175 two modes, 3") << &RDMProfiles::p2175() << 3 << 0 << 0;
}

void TestOut2Quick::readRunModeBytes()
{
    QFETCH(const RDMFamilyProfile *, profile);
    QFETCH(int, byte);
    QFETCH(int, index);
    QFETCH(int, param);
    RdmRig rig;
    QVERIFY(rig.make(*profile));
    fillDriver(rig.dev, 0);
    rig.dev.setByte(param, quint8(byte));
    rig.ctl->slot_ReadQuickConfig();
    QVERIFY(rig.idle());
    QCOMPARE(rig.status(), QStringLiteral("Read successfully."));
    QCOMPARE(params(rig.dev).value(1), QString::number(param));
    QCOMPARE(rig.ui.P1ComBoxAddrMode->currentIndex(), index);
    QCOMPARE(rig.ui.P10ComBoxAddrMode->currentIndex(), index);
}

void TestOut2Quick::readRunSkipsNTCOnLowLevel00A6()
{
    RdmRig rig;
    rig.dev.setFirmwareVersion(2);
    QVERIFY(rig.make(RDMProfiles::p00A6()));
    fillDriver(rig.dev, 0);
    rig.ctl->slot_ReadQuickConfig();
    QVERIFY(rig.idle());
    QCOMPARE(params(rig.dev), (QStringList{"39", "0", "41", "41", "41", "44", "44"}));
}

// What the read's address mode sets besides the two mode boxes: the channel view on the families
// whose read applies it (1786, 2164), nothing on the others. The parameter follows the list the
// page shows, also when the driver now reports a higher feature level than at the start.
void TestOut2Quick::readRunFollowUp_data()
{
    QTest::addColumn<const RDMFamilyProfile *>("profile");
    QTest::addColumn<int>("levelAtRead");
    QTest::addColumn<int>("param");
    QTest::addColumn<int>("byte");
    QTest::addColumn<bool>("view");
    QTest::newRow("00A6") << &RDMProfiles::p00A6() << 0 << 0 << 1 << false;
    QTest::newRow("178D") << &RDMProfiles::p178D() << 0 << 0 << 1 << false;
    QTest::newRow("2175") << &RDMProfiles::p2175() << 0 << 0 << 1 << false;
    QTest::newRow("218A") << &RDMProfiles::p218A() << 0 << 65 << 4 << false;
    QTest::newRow("1786") << &RDMProfiles::p1786() << 0 << 0 << 1 << true;
    QTest::newRow("2164") << &RDMProfiles::p2164() << 0 << 0 << 1 << true;
    QTest::newRow("2175, level raised since the start") << &RDMProfiles::p2175() << 2 << 0 << 1 << false;
    QTest::newRow("1786, level raised since the start") << &RDMProfiles::p1786() << 2 << 0 << 1 << true;
}

void TestOut2Quick::readRunFollowUp()
{
    QFETCH(const RDMFamilyProfile *, profile);
    QFETCH(int, levelAtRead);
    QFETCH(int, param);
    QFETCH(int, byte);
    QFETCH(bool, view);
    RdmRig rig;
    QVERIFY(rig.make(*profile, 0, QStringLiteral("KAMRO-A46RKA")));
    fillDriver(rig.dev, 0);
    rig.dev.setFirmwareVersion(quint16(levelAtRead));
    rig.dev.setByte(param, quint8(byte));
    rig.dev.setByte(param == 0 ? 65 : 0, 0); // the other parameter names a single-address mode
    const bool fourPages = profile == &RDMProfiles::p2164();
    const bool twoStrips = profile->channels == 2;
    QList<QLabel *> labels = twoStrips ? QList<QLabel *>{rig.ui.P2LabelLED2CH1, rig.ui.P2LabelLED2CH2}
                                       : QList<QLabel *>{rig.ui.P2LabelLED1_2, rig.ui.P2LabelLED2_2, rig.ui.P2LabelLED3_2};
    const QString before = QStringLiteral("border-image: none;");
    for (QLabel *l : labels)
        l->setStyleSheet(before);
    rig.ui.P5SpinBoxAddressCH02->setEnabled(false);
    rig.ui.stackedWidgetChannel->setCurrentIndex(fourPages ? 1 : rig.ui.stackedWidgetChannel->currentIndex());
    const int drawing = rig.ui.stackedWidgetChannel->currentIndex();

    QTest::mouseClick(rig.ui.P1ButtonReadQuickConfig, Qt::LeftButton);
    QVERIFY(rig.idle());
    QCOMPARE(rig.status(), QStringLiteral("Read successfully."));
    QCOMPARE(params(rig.dev).value(1), QString::number(param));
    QCOMPARE(rig.ui.P1ComBoxAddrMode->currentIndex(), byte);
    QCOMPARE(rig.ui.P10ComBoxAddrMode->currentIndex(), byte);
    QCOMPARE(rig.ui.P5SpinBoxAddressCH02->isEnabled(), view);
    if (fourPages) {
        QCOMPARE(rig.ui.stackedWidgetChannel->currentIndex(), 2);
        return;
    }
    QCOMPARE(rig.ui.stackedWidgetChannel->currentIndex(), drawing);
    for (int c = 0; c < labels.size(); ++c)
        QCOMPARE(labels.at(c)->styleSheet(),
                 view ? QStringLiteral("border-image: url(:/rc/rc/LED%1.png);").arg(c + 1) : before);
}

void TestOut2Quick::readRunFailure()
{
    RdmRig rig;
    QVERIFY(rig.make(RDMProfiles::p2175()));
    fillDriver(rig.dev, 0);
    rig.dev.setReply(44, SimRdmDevice::Reply::Short);
    rig.ctl->slot_ReadQuickConfig();
    QVERIFY(rig.idle());
    QCOMPARE(rig.status(), QStringLiteral("Communication failed"));
    QCOMPARE(rig.boxes.texts, QStringList{"Communication failed"});
    QCOMPARE(rig.boxes.titles, QStringList{"Tip"});
    QVERIFY(rig.ui.P1ButtonReadQuickConfig->isEnabled());
    QCOMPARE(rig.ui.P1SpinBoxCH3Current->value(), 700);  // earlier steps stay (500, clipped to the range)
}

// All four items on four channels with the two-item list, in the fixed order.
void TestOut2Quick::writeRun()
{
    RdmRig rig;
    QVERIFY(rig.make(RDMProfiles::p2164(), 0, QStringLiteral("KAMRO-A46RKA")));
    for (QCheckBox *b : {rig.ui.P1CheckBoxLEDOTP, rig.ui.P1CheckBoxNTCType, rig.ui.P1CheckBoxOutputCurrent,
                         rig.ui.P1CheckBoxAddrMode})
        b->setChecked(true);
    rig.ui.P1ComBoxAddrMode->setCurrentIndex(1);  // shows the notice
    QSpinBox *quick[4] = {rig.ui.P1SpinBoxCH1Current, rig.ui.P1SpinBoxCH2Current, rig.ui.P1SpinBoxCH3Current,
                          rig.ui.P1SpinBoxCH4Current};
    for (int c = 0; c < 4; ++c)
        quick[c]->setValue(400 + 10 * c);
    rig.ui.P1RButtonNTCType33K->setChecked(true);
    rig.ui.P1SpinBoxOTPStartPoint->setValue(105);
    rig.ui.P1SpinBoxOTPEndPoint->setValue(120);
    rig.tool.clearFrames();
    rig.boxes.texts.clear();

    rig.ctl->slot_WriteQuickConfig();
    QVERIFY(rig.idle());
    QCOMPARE(rig.status(), QStringLiteral("Write successfully"));
    QVERIFY(rig.boxes.texts.isEmpty());
    QCOMPARE(rig.frames(), (QStringList{"FA 07 15 00 00 01 17", "FA 07 15 00 10 00 26", "FA 08 15 29 00 01 90 D1",
                                        "FA 08 15 29 01 01 9A DC", "FA 08 15 29 02 01 A4 E7",
                                        "FA 08 15 29 03 01 AE F2", "FA 07 15 37 00 00 4D",
                                        "FA 09 15 2C 00 00 00 69 AD", "FA 09 15 2C 00 01 00 78 BD"}));
    QCOMPARE(rig.ui.P10ComBoxAddrMode->currentIndex(), 1);
    QCOMPARE(rig.ui.stackedWidgetChannel->currentIndex(), 2);
    QVERIFY(rig.ui.P1ButtonWriteQuickConfig->isEnabled());
}

// The driver keeps its former mode: the failure block, nothing more is sent, and the group's
// choice falls back to the Channel configuration list (with the change notice).
void TestOut2Quick::writeRunReadBackDiffers()
{
    RdmRig rig;
    QVERIFY(rig.make(RDMProfiles::p2175()));
    rig.dev.setByte(0, 0);
    rig.dev.setWriteRule(0, [](SimRdmDevice &, int, const QByteArray &) {});
    rig.ui.P1CheckBoxAddrMode->setChecked(true);
    rig.ui.P1CheckBoxOutputCurrent->setChecked(true);
    rig.ui.P1ComBoxAddrMode->setCurrentIndex(1);
    rig.boxes.texts.clear();
    rig.ctl->slot_WriteQuickConfig();
    QVERIFY(rig.idle());
    QCOMPARE(rig.dev.setCount(41), 0);
    QCOMPARE(rig.boxes.texts.value(0), QStringLiteral("Communication failed"));
    QCOMPARE(rig.boxes.texts.value(1), QStringLiteral("Please notice that the address mode will be changed."));
    QCOMPARE(rig.ui.P1ComBoxAddrMode->currentIndex(), 0);
    QVERIFY(rig.ui.P1ButtonWriteQuickConfig->isEnabled());
}

void TestOut2Quick::writeRunNothingChecked()
{
    RdmRig rig;
    QVERIFY(rig.make(RDMProfiles::p2175()));
    rig.ctl->slot_WriteQuickConfig();
    QVERIFY(rig.idle());
    QCOMPARE(rig.boxes.texts, QStringList{"Please select at least one configuration item."});
    QVERIFY(rig.frames().isEmpty());
    QVERIFY(rig.ui.P1ButtonWriteQuickConfig->isEnabled());
}

// The address mode was confirmed, then a current frame fails: the mode stays, the group's list
// does not move, and only the failure box is shown.
void TestOut2Quick::writeRunFailsAfterAddressMode()
{
    RdmRig rig;
    QVERIFY(rig.make(RDMProfiles::p2175()));
    rig.dev.setReply(41, SimRdmDevice::Reply::Negative);
    rig.ui.P1CheckBoxAddrMode->setChecked(true);
    rig.ui.P1CheckBoxOutputCurrent->setChecked(true);
    rig.ui.P1CheckBoxNTCType->setChecked(true);
    rig.ui.P1ComBoxAddrMode->setCurrentIndex(1);
    rig.boxes.texts.clear();
    rig.ctl->slot_WriteQuickConfig();
    QVERIFY(rig.idle());
    QCOMPARE(rig.boxes.texts, QStringList{"Communication failed"});
    QCOMPARE(rig.dev.value(0), QByteArray(1, char(1)));
    QCOMPARE(rig.ui.P10ComBoxAddrMode->currentIndex(), 1);
    QCOMPARE(rig.ui.P1ComBoxAddrMode->currentIndex(), 1);
    QCOMPARE(rig.dev.setCount(41), 2);  // CH01 and its resend
    QCOMPARE(rig.dev.setCount(55), 0);
}

// The controller ends while its read run waits for an answer (as when the tool is lost): the
// busy dialog goes with it instead of staying modal for good.
void TestOut2Quick::endedControllerClosesDialog()
{
    RdmRig rig;
    QVERIFY(rig.make(RDMProfiles::p2175()));
    rig.dev.setAllReplies(SimRdmDevice::Reply::Silent);
    QPointer<RDMPageController> controller = rig.ctl;
    rig.ctl = nullptr;
    QTimer::singleShot(100, controller.data(), [controller] { controller->EndController(); });
    controller->slot_ReadQuickConfig();  // returns once the dialog has closed
    QTRY_VERIFY(controller.isNull());
    QVERIFY(!QApplication::activeModalWidget());
    QTest::qWait(Timing::ms(2 * Timing::ResendPauseMs) + 200);  // the link's pending write ends unheard
}

QTEST_MAIN(TestOut2Quick)
#include "tst_out2_quick.moc"
