// Source encoding: UTF-8.
// The output pages of MainWindow1786RDM through their widgets on the simulated driver: current
// programming, NTC type and LED over-temperature points, the channel enable mask, the address
// mode by feature level and model family, and the quick configuration's read and write.
#include <QtTest>

#include "DRV_translation.h"
#include "out2_rig.h"
#include "PressBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>

namespace {

// A class-21 frame of the given bytes after the class byte, with its checksum.
QString rdm(std::initializer_list<int> bytes)
{
    QByteArray f = QByteArray::fromHex("FA");
    f.append(char(bytes.size() + 4));
    f.append(char(0x15));
    for (int b : bytes)
        f.append(char(b));
    int sum = 0;
    for (char c : qAsConst(f))
        sum += quint8(c);
    f.append(char(sum & 0xFF));
    return QString::fromLatin1(f.toHex(' ').toUpper());
}

QStringList params(const SimRdmDevice &dev)
{
    QStringList list;
    for (const SimRdmDevice::Access &a : dev.accesses())
        list << QString::number(a.param) + (a.get ? QString() : QStringLiteral("s"));
    return list;
}

const QString kLED[] = {QStringLiteral("border-image: url(:/rc/rc/LED1.png);"),
                        QStringLiteral("border-image: url(:/rc/rc/LED2.png);"),
                        QStringLiteral("border-image: url(:/rc/rc/LED3.png);")};

} // namespace

class TestRdm1786Out : public QObject
{
    Q_OBJECT

    // The controller at a feature level, connected for a model family of the connection bar.
    static bool make(RdmRig &rig, quint16 level, const QString &family = QStringLiteral("KAMRO-A43LCx"))
    {
        rig.ui.ComboBoxModelName->addItem(family);
        rig.ui.ComboBoxModelName->setCurrentText(family);
        rig.dev.setFirmwareVersion(level);
        return rig.make(RDMProfiles::p1786(), 0, QStringLiteral("KAMRO-A43LCA"));
    }
    // Shows a page through the function list and waits for its entry read.
    static bool enter(RdmRig &rig, int row)
    {
        rig.ui.ItemFunctions->setCurrentRow(row);
        return QTest::qWaitFor([&rig] { return rig.ui.ItemFunctions->isEnabled() && !rig.ctl->isChainRunning(); },
                               20000);
    }
    static bool press(RdmRig &rig, QPushButton *button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        return rig.idle();
    }
    // A button whose chain runs behind the modal busy dialog: the click returns at the chain's end.
    static bool pressBusy(RdmRig &rig, QPushButton *button)
    {
        bool returned = false;
        QTimer::singleShot(0, button, [button, &returned] {
            QTest::mouseClick(button, Qt::LeftButton);
            returned = true;
        });
        return QTest::qWaitFor([&returned] { return returned; }, 30000) && rig.idle();
    }
    static void type(QSpinBox *box, int value)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::number(value));
        QTest::keyClick(box, Qt::Key_Enter);
    }

private slots:
    // Three channels, indexes 0 to 2: the Read button reads them into both pages, the All pair
    // shows the first, and Write sends what the spin boxes show.
    void currentProgramming()
    {
        RdmRig rig;
        QVERIFY(make(rig, 0));
        QVERIFY(enter(rig, 2));
        QCOMPARE(rig.ui.stackedWidget->currentIndex(), 2);
        QVERIFY(rig.frames().isEmpty()); // opening the page reads nothing
        rig.setCurrent(0, 1000);
        rig.setCurrent(1, 1100);
        rig.setCurrent(2, 1300);
        QVERIFY(press(rig, rig.ui.P3ButtonCurrentPrgrammingRead));
        QCOMPARE(rig.frames(), (QStringList{"FA 07 15 29 10 00 4F", "FA 07 15 29 11 00 50", "FA 07 15 29 12 00 51"}));
        QCOMPARE(rig.status(), TransReadSuccessfully[true]);
        QSpinBox *const page[] = {rig.ui.P3SpinBoxProgramCurrentValueCH01, rig.ui.P3SpinBoxProgramCurrentValueCH02,
                                  rig.ui.P3SpinBoxProgramCurrentValueCH03};
        QSpinBox *const quick[] = {rig.ui.P1SpinBoxCH1Current, rig.ui.P1SpinBoxCH2Current, rig.ui.P1SpinBoxCH3Current};
        const int read[] = {1000, 1100, 1300};
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(page[c]->value(), read[c]);
            QCOMPARE(quick[c]->value(), read[c]);
        }
        QCOMPARE(rig.ui.P3SpinBoxProgramCurrentValueAll->value(), 1000);
        QVERIFY(!rig.ui.P3HSliderProgramCurrentCH04->isVisible());

        // Typed into CH02: its slider and the Overview box follow; the All pair keeps its value.
        type(page[1], 1500);
        QCOMPARE(rig.ui.P3HSliderProgramCurrentCH02->value(), 1500);
        QCOMPARE(rig.ui.P1SpinBoxCH2Current->value(), 1500);
        QCOMPARE(rig.ui.P3SpinBoxProgramCurrentValueAll->value(), 1000);
        rig.tool.clearFrames();
        QVERIFY(press(rig, rig.ui.P3ButtonCurrentPrgrammingWrite));
        QCOMPARE(rig.frames(), (QStringList{rdm({0x29, 0, 0x03, 0xE8}), "FA 08 15 29 01 05 DC 22",
                                            rdm({0x29, 2, 0x05, 0x14})}));
        QCOMPARE(rig.status(), TransWriteSuccessfully[true]);
        QCOMPARE(rig.dev.value(41, 1), QByteArray::fromHex("05DC"));

        // The All slider drives every channel and the Overview boxes.
        rig.ui.P3HSliderProgramCurrentAll->setValue(1800);
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(page[c]->value(), 1800);
            QCOMPARE(quick[c]->value(), 1800);
        }
        QCOMPARE(rig.ui.P1SpinBoxAllCurrent->value(), 1800);
    }

    // The OTP page's entry reads the NTC type without a question; a click on the other radio asks
    // and writes; the points go out as two sets and come back as two gets.
    void otpSetting()
    {
        RdmRig rig;
        QVERIFY(make(rig, 0));
        rig.dev.setByte(55, 0);
        QVERIFY(enter(rig, 3));
        QCOMPARE(rig.ui.stackedWidget->currentIndex(), 3);
        QCOMPARE(rig.frames(), QStringList{"FA 07 15 37 10 00 5D"});
        QVERIFY(rig.ui.P4RButtonNTCType33K->isChecked());
        QVERIFY(rig.ui.P1RButtonNTCType33K->isChecked());
        QVERIFY(rig.boxes.texts.isEmpty());

        rig.tool.clearFrames();
        pressBox(rig.ui.P4RButtonNTCType10K);
        QVERIFY(rig.idle());
        QCOMPARE(rig.boxes.texts, QStringList{QStringLiteral("NTC type will be changed into 10K. Please confirm.")});
        QCOMPARE(rig.frames(), QStringList{"FA 07 15 37 00 01 4E"});
        QVERIFY(rig.ui.P1RButtonNTCType10K->isChecked());
        QCOMPARE(int(quint8(rig.dev.value(55).at(0))), 1);

        rig.ui.P4HSliderOTPStartPoint->setValue(100);
        type(rig.ui.P4SpinBoxNTCEndValue, 115);
        QCOMPARE(rig.ui.P4SpinBoxNTCStartValue->value(), 100);
        QCOMPARE(rig.ui.P1SpinBoxOTPStartPoint->value(), 100);
        QCOMPARE(rig.ui.P4HSliderOTPEndValue->value(), 115);
        QCOMPARE(rig.ui.P1SpinBoxOTPEndPoint->value(), 115);
        rig.tool.clearFrames();
        QVERIFY(press(rig, rig.ui.P4ButtonOTPWrite));
        QCOMPARE(rig.frames(), (QStringList{rdm({0x2C, 0, 0, 0, 100}), rdm({0x2C, 0, 1, 0, 115})}));
        QCOMPARE(rig.status(), TransWriteSuccessfully[true]);

        rig.dev.setWord(44, 90, 0, 0);
        rig.dev.setWord(44, 105, 0, 1);
        rig.tool.clearFrames();
        QVERIFY(press(rig, rig.ui.P4ButtonOTPRead));
        QCOMPARE(rig.frames(), (QStringList{"FA 07 15 2C 10 00 52", "FA 07 15 2C 10 01 53"}));
        QCOMPARE(rig.ui.P4SpinBoxNTCStartValue->value(), 90);
        QCOMPARE(rig.ui.P4HSliderOTPEndValue->value(), 105);
        QCOMPARE(rig.ui.P1SpinBoxOTPEndPoint->value(), 105);
        QCOMPARE(rig.status(), TransReadSuccessfully[true]);
    }

    void channelMask_data()
    {
        QTest::addColumn<int>("readMask");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("written");
        // CH04 is hidden and checked from the form: it goes into every mask but the one that
        // disables CH02.
        QTest::newRow("CH02 off, CH03 on") << 7 << 2 << 5;
        QTest::newRow("CH02 on, CH03 on") << 5 << 2 << 15;
        QTest::newRow("CH03 off, CH02 on") << 7 << 3 << 11;
        QTest::newRow("CH03 on, CH02 off") << 3 << 3 << 15;
    }
    // The page's entry reads the mask into the boxes; a click on a box asks and writes the new
    // mask.
    void channelMask()
    {
        QFETCH(int, readMask);
        QFETCH(int, channel);
        QFETCH(int, written);
        RdmRig rig;
        QVERIFY(make(rig, 0));
        rig.dev.setByte(40, quint8(readMask));
        QVERIFY(enter(rig, 1));
        QCOMPARE(rig.ui.stackedWidget->currentIndex(), 9);
        QCOMPARE(rig.frames(), QStringList{"FA 07 15 28 10 00 4E"});
        QCheckBox *const boxes[] = {rig.ui.P10CheckBoxChannel1Mask, rig.ui.P10CheckBoxChannel2Mask,
                                    rig.ui.P10CheckBoxChannel3Mask};
        for (int c = 1; c < 3; ++c)
            QCOMPARE(boxes[c]->isChecked(), bool(readMask & (1 << c)));
        QVERIFY(!rig.ui.P10CheckBoxChannel4Mask->isVisible());

        rig.tool.clearFrames();
        pressBox(boxes[channel - 1]);
        QVERIFY(rig.idle());
        QCOMPARE(rig.boxes.texts.size(), 1);
        QCOMPARE(rig.frames(), QStringList{rdm({0x28, 0, written})});
        QCOMPARE(rig.status(), TransWriteSuccessfully[true]);
        const bool on = !(readMask & (1 << (channel - 1)));
        QSpinBox *const spins[] = {nullptr, rig.ui.P3SpinBoxProgramCurrentValueCH02,
                                   rig.ui.P3SpinBoxProgramCurrentValueCH03};
        QCOMPARE(spins[channel - 1]->isEnabled(), on);
    }

    void addressMode_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("param");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("multiple");
        QTest::newRow("level 1: two modes, parameter 0") << 1 << "KAMRO-A43LCx" << 2 << 0x00 << 1 << true;
        QTest::newRow("level 2: six modes, parameter 65") << 2 << "KAMRO-A43LCx" << 6 << 0x41 << 4 << true;
        QTest::newRow("level 2: mode 4 is single") << 2 << "KAMRO-A43LCx" << 6 << 0x41 << 3 << false;
        QTest::newRow("SIVEN-B50Tx at level 1: six modes") << 1 << "SIVEN-B50Tx" << 6 << 0x41 << 5 << true;
    }
    // The list by level and family; Write sends the chosen index with the list's parameter and
    // reads it back 3 s later; the lamps and the channel boxes of the RDM page follow the group.
    void addressMode()
    {
        QFETCH(int, level);
        QFETCH(QString, family);
        QFETCH(int, items);
        QFETCH(int, param);
        QFETCH(int, index);
        QFETCH(bool, multiple);
        RdmRig rig;
        QVERIFY(make(rig, quint16(level), family));
        QCOMPARE(rig.ui.P10ComBoxAddrMode->count(), items);
        QCOMPARE(rig.ui.P1ComBoxAddrMode->count(), items);
        rig.dev.setByte(40, 7);
        QVERIFY(enter(rig, 1));
        rig.tool.clearFrames();
        rig.ui.P10ComBoxAddrMode->setCurrentIndex(index);
        QVERIFY(rig.frames().isEmpty()); // choosing sends nothing
        QVERIFY(press(rig, rig.ui.P10ButtonRDMModeWrite));
        QCOMPARE(rig.frames(), (QStringList{rdm({param, 0, index}), rdm({param, 0x10, 0})}));
        QCOMPARE(rig.status(), TransWriteSuccessfully[true]);
        QCOMPARE(rig.ui.P1ComBoxAddrMode->currentIndex(), index);
        QVERIFY(rig.boxes.texts.isEmpty());
        QLabel *const lamps[] = {rig.ui.P2LabelLED1_2, rig.ui.P2LabelLED2_2, rig.ui.P2LabelLED3_2};
        for (int c = 0; c < 3; ++c)
            QCOMPARE(lamps[c]->styleSheet(), kLED[multiple ? c : 0]);
        for (QSpinBox *b : {rig.ui.P5SpinBoxAddressCH02, rig.ui.P5SpinBoxAddressCH03, rig.ui.P5SpinBoxDefaultlevelCH02,
                            rig.ui.P5SpinBoxDefaultlevelCH03})
            QCOMPARE(b->isEnabled(), multiple);

        // Read: the driver's byte up to the bound of 5 is the index, a larger one gives the first.
        for (const int byte : {items - 1, 6}) {
            rig.dev.setByte(param, quint8(byte));
            rig.tool.clearFrames();
            QVERIFY(press(rig, rig.ui.P10ButtonRDMModeRead));
            QCOMPARE(rig.frames(), QStringList{rdm({param, 0x10, 0})});
            QCOMPARE(rig.status(), TransReadSuccessfully[true]);
            QCOMPARE(rig.ui.P10ComBoxAddrMode->currentIndex(), byte <= 5 ? byte : 0);
            QCOMPARE(rig.ui.P1ComBoxAddrMode->currentIndex(), byte <= 5 ? byte : 0);
        }
        QCOMPARE(lamps[1]->styleSheet(), kLED[0]); // index 0: single address
        QVERIFY(!rig.ui.P5SpinBoxAddressCH03->isEnabled());
    }

    void quickConfigRead_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("param");
        QTest::addColumn<int>("mode");
        QTest::newRow("level 1: parameter 0") << 1 << 0 << 1;
        QTest::newRow("level 2: parameter 65") << 2 << 65 << 4;
    }
    // The Overview's Read: firmware word, mode, three currents, NTC type, both points, all into
    // the group and the pages it feeds, without a notice.
    void quickConfigRead()
    {
        QFETCH(int, level);
        QFETCH(int, param);
        QFETCH(int, mode);
        RdmRig rig;
        QVERIFY(make(rig, quint16(level)));
        rig.dev.setByte(param, quint8(mode));
        for (int i = 0; i < 3; ++i)
            rig.setCurrent(i, 900 + 100 * i);
        rig.dev.setByte(55, 0);
        rig.dev.setWord(44, 95, 0, 0);
        rig.dev.setWord(44, 110, 0, 1);
        QVERIFY(enter(rig, 0));
        QVERIFY(pressBusy(rig, rig.ui.P1ButtonReadQuickConfig));
        QCOMPARE(params(rig.dev), (QStringList{"39", QString::number(param), "41", "41", "41", "55", "44", "44"}));
        QCOMPARE(rig.status(), TransReadSuccessfully[true]);
        QCOMPARE(rig.ui.P1ComBoxAddrMode->currentIndex(), mode);
        QCOMPARE(rig.ui.P10ComBoxAddrMode->currentIndex(), mode);
        QCOMPARE(rig.ui.P1SpinBoxCH1Current->value(), 900);
        QCOMPARE(rig.ui.P1SpinBoxCH2Current->value(), 1000);
        QCOMPARE(rig.ui.P1SpinBoxCH3Current->value(), 1100);
        QCOMPARE(rig.ui.P3SpinBoxProgramCurrentValueCH03->value(), 1100);
        QVERIFY(rig.ui.P1RButtonNTCType33K->isChecked());
        QVERIFY(rig.ui.P4RButtonNTCType33K->isChecked());
        QCOMPARE(rig.ui.P1SpinBoxOTPStartPoint->value(), 95);
        QCOMPARE(rig.ui.P4HSliderOTPEndValue->value(), 110);
        QVERIFY(rig.boxes.texts.isEmpty());
        QVERIFY(rig.ui.P1ButtonReadQuickConfig->isEnabled());
    }

    // The Overview's Write with every item checked on the six-mode list: the mode with its
    // parameter and read-back, the three currents, the NTC type and both points, in this order.
    void quickConfigWrite()
    {
        RdmRig rig;
        QVERIFY(make(rig, 2));
        QVERIFY(enter(rig, 0));
        for (QCheckBox *b : {rig.ui.P1CheckBoxAddrMode, rig.ui.P1CheckBoxOutputCurrent, rig.ui.P1CheckBoxNTCType,
                             rig.ui.P1CheckBoxLEDOTP})
            b->click();
        QVERIFY(rig.ui.P1ComBoxAddrMode->isEnabled());
        rig.ui.P1ComBoxAddrMode->setCurrentIndex(5);
        QCOMPARE(rig.boxes.texts, QStringList{QStringLiteral("Please notice that the address mode will be changed.")});
        rig.ui.checkBoxCurrentAll->click(); // per-channel boxes
        type(rig.ui.P1SpinBoxCH1Current, 1000);
        type(rig.ui.P1SpinBoxCH2Current, 1500);
        type(rig.ui.P1SpinBoxCH3Current, 2000);
        pressBox(rig.ui.P1RButtonNTCType33K);
        type(rig.ui.P1SpinBoxOTPStartPoint, 100);
        type(rig.ui.P1SpinBoxOTPEndPoint, 120);
        rig.tool.clearFrames();
        rig.boxes.texts.clear();
        QVERIFY(pressBusy(rig, rig.ui.P1ButtonWriteQuickConfig));
        QCOMPARE(rig.frames(), (QStringList{"FA 07 15 41 00 05 5C", "FA 07 15 41 10 00 67", rdm({0x29, 0, 0x03, 0xE8}),
                                            "FA 08 15 29 01 05 DC 22", rdm({0x29, 2, 0x07, 0xD0}),
                                            "FA 07 15 37 00 00 4D", rdm({0x2C, 0, 0, 0, 100}),
                                            "FA 09 15 2C 00 01 00 78 BD"}));
        QCOMPARE(rig.status(), TransWriteSuccessfully[true]);
        QVERIFY(rig.boxes.texts.isEmpty());
        QCOMPARE(rig.ui.P10ComBoxAddrMode->currentIndex(), 5);
        QVERIFY(rig.ui.P1ButtonWriteQuickConfig->isEnabled());
    }
};

QTEST_MAIN(TestRdm1786Out)
#include "tst_rdm1786out.moc"
