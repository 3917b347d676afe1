// Source encoding: UTF-8.
// The widget wiring of every page-controller class, whole: each link from a form widget's signal
// to its handler on the controller, and no link besides. The links are looked up by widget name,
// signal and handler member, so the test holds wherever the code that makes them lives.
#include <QtTest>

#include "DRV_dalicontroller.h"
#include "DRV_pagefactory.h"
#include "DRV_rdmcontroller.h"
#include "DRV_serialdrv.h"
#include "DRV_timing.h"
#include "SimDaliDriver.h"
#include "SimRdmDevice.h"
#include "SimTool.h"
#include "main_ui.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QMainWindow>
#include <QMetaMethod>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimeEdit>

#include <functional>

namespace {

// QObject::receivers is protected; a member pointer named through a subclass reaches it on any
// object.
struct ReceiverCount : QObject {
    // Takes the signature in the form QMetaMethod::methodSignature gives it, such as
    // "valueChanged(int)", and returns how many connections that signal of the object has. It
    // tells nothing of who receives them, so the test pairs it with Link::cut to learn the
    // handler.
    static int of(const QObject *o, const QByteArray &signature)
    {
        // The pointer's type is a member of QObject, not of ReceiverCount, so it can be applied to
        // an object that is no ReceiverCount without a cast.
        int (QObject::*peek)(const char *) const = &ReceiverCount::receivers;
        // QObject::receivers expects the string the SIGNAL macro makes, which is the signature
        // with the digit 2 in front. Without the digit the signal would not be recognised and the
        // count would be 0. The temporary byte array lives until the call has returned.
        return (o->*peek)(QByteArray("2" + signature).constData());
    }
};

// One link: a widget (by object name), its signal and the handler member it reaches. cut()
// takes exactly this link off and tells whether it was there.
struct Link {
    // Has to match the objectName in the form exactly; the test finds the object by it, and
    // actions such as actionSave are found the same way as widgets.
    QString widget;
    // The normalized signature without the leading 2. It is also half of a Census key, so it has
    // to be spelled as the census spells it.
    QByteArray signal;
    // Returns false when an object is of the wrong class or the link is not there. A successful
    // call changes the wiring, so receivers have to be counted before it.
    std::function<bool(QObject *widget, QObject *controller)> cut;
};

// Builds a Link from member pointers, so a misspelt signal or handler fails to compile. W and C
// are the classes that declare the members, not those named at the call: &QPushButton::released
// gives QAbstractButton, so the cast in the lambda accepts any button. An overloaded signal has to
// be resolved before it is passed, as its type could not be deduced otherwise.
template <typename Signal, typename Handler>
Link link(const QString &widget, Signal signal, Handler handler)
{
    using W = typename QtPrivate::FunctionPointer<Signal>::Object;
    using C = typename QtPrivate::FunctionPointer<Handler>::Object;
    // The signature comes from the meta-object system, as it does in census(), so both give the
    // same text: spinValue becomes "valueChanged(int)" and clicked becomes "clicked(bool)", with
    // the argument that has a default.
    return {widget, QMetaMethod::fromSignal(signal).methodSignature(), [signal, handler](QObject *w, QObject *c) {
                auto *sender = qobject_cast<W *>(w);
                auto *receiver = qobject_cast<C *>(c);
                // Disconnecting by member pointer matches only a connection made with that same
                // member pointer. A lambda that calls the handler, or a link to another slot,
                // stays in place and gives false.
                return sender && receiver && QObject::disconnect(sender, signal, receiver, handler);
            }};
}

const auto released = &QPushButton::released;
const auto stateChanged = &QCheckBox::stateChanged;
const auto clicked = &QRadioButton::clicked;
// The explicit int picks one signature, which keeps the constant valid where Qt also declares a
// text overload of the signal. The same goes for comboIndex.
const auto spinValue = QOverload<int>::of(&QSpinBox::valueChanged);
const auto sliderValue = &QSlider::valueChanged;
const auto comboIndex = QOverload<int>::of(&QComboBox::currentIndexChanged);
const auto timeChanged = &QTimeEdit::timeChanged;
const auto triggered = &QAction::triggered;

// The features that decide which links a class has. It is filled by position and three of its
// members are bools in a row, so a changed order would still compile and quietly swap their
// meaning.
struct Shape {
    // From 1 to 4: the handler arrays below hold four entries, and the loops index them by this
    // number without a check.
    int channels;
    bool addressMode;
    bool standby;
    // Read by rdmLinks only; daliLinks adds the protection read whatever this says.
    bool protection; // RDM: the protection-status read
};

// The links both buses make under the same names: their handlers are the shared controller base's.
QVector<Link> commonLinks(const Shape &s)
{
    using C = DriverPageController;
    // Of this list, 62 links do not depend on the shape, each channel adds 3, and address mode
    // adds 6 and one mask box for each channel after the first. Three channels with address mode
    // give 62 + 9 + 6 + 2 = 79; one channel without it gives 65.
    QVector<Link> l;
    // Overview.
    l << link("P1ButtonReadAllData", released, &C::slot_ReadAllDataAndStatus);
    if (s.addressMode) {
        l << link("P1CheckBoxAddrMode", stateChanged, &C::slot_EnableAddrMode)
          << link("P1ComBoxAddrMode", comboIndex, &C::slot_P1AddrModeChanged)
          << link("checkBoxCurrentAll", stateChanged, &C::slot_ChangeCurrent)
          << link("P1SpinBoxAllCurrent", spinValue, &C::slot_P1CurrentAllChanged);
    }
    l << link("P1CheckBoxOutputCurrent", stateChanged, &C::slot_EnableCurrentProgramming);
    void (C::*const p1[])(int) = {&C::slot_P1CurrentCH01Changed, &C::slot_P1CurrentCH02Changed,
                                  &C::slot_P1CurrentCH03Changed, &C::slot_P1CurrentCH04Changed};
    // Widget names count from 1 and the array from 0, so P1SpinBoxCH3Current goes with p1[2], the
    // handler of channel 3. A wrong pairing in the controller would pass the count and fail at the
    // cut.
    for (int n = 1; n <= s.channels; ++n)
        l << link(QStringLiteral("P1SpinBoxCH%1Current").arg(n), spinValue, p1[n - 1]);
    l << link("P1CheckBoxNTCType", stateChanged, &C::slot_EnableNTCType)
      << link("P1RButtonNTCType10K", clicked, &C::slot_NTCTypeClicked)
      << link("P1RButtonNTCType33K", clicked, &C::slot_NTCTypeClicked)
      << link("P1CheckBoxLEDOTP", stateChanged, &C::slot_EnableOTPPara)
      << link("P1SpinBoxOTPStartPoint", spinValue, &C::slot_P1SpinBoxStartPoint)
      << link("P1SpinBoxOTPEndPoint", spinValue, &C::slot_P1SpinBoxEndPoint)
      << link("P1ButtonReadQuickConfig", released, &C::slot_ReadQuickConfig)
      << link("P1ButtonWriteQuickConfig", released, &C::slot_WriteQuickConfig);

    // Channel configuration: the mask boxes of channels 2 and up (the Write and Read buttons
    // have bus names of their own).
    if (s.addressMode) {
        // The first entry belongs to channel 2, hence the index n - 2: channel 4 uses masks[2],
        // the last one. With a single channel the loop would add nothing.
        void (C::*const masks[])(int) = {&C::slot_P2Channel2Mask, &C::slot_P2Channel3Mask, &C::slot_P2Channel4Mask};
        for (int n = 2; n <= s.channels; ++n)
            l << link(QStringLiteral("P10CheckBoxChannel%1Mask").arg(n), stateChanged, masks[n - 2]);
    }

    // Current programming.
    if (s.addressMode) {
        l << link("P3HSliderProgramCurrentAll", sliderValue, &C::slot_CurrentProgramAllChange)
          << link("P3SpinBoxProgramCurrentValueAll", spinValue, &C::slot_CurrentProgramAllSpinBox);
    }
    void (C::*const sliders[])(int) = {&C::slot_CurrentSliderCH1Chagned, &C::slot_CurrentSliderCH2Chagned,
                                       &C::slot_CurrentSliderCH3Chagned, &C::slot_CurrentSliderCH4Chagned};
    void (C::*const spins[])(int) = {&C::slot_CurrentSpinCH1Changec, &C::slot_CurrentSpinCH2Changec,
                                     &C::slot_CurrentSpinCH3Changec, &C::slot_CurrentSpinCH4Changec};
    // Slider and spin box of a channel have separate handlers, so each channel adds two links
    // here. The 0 in the names is fixed text and holds for one-digit channels only.
    for (int n = 1; n <= s.channels; ++n) {
        l << link(QStringLiteral("P3HSliderProgramCurrentCH0%1").arg(n), sliderValue, sliders[n - 1])
          << link(QStringLiteral("P3SpinBoxProgramCurrentValueCH0%1").arg(n), spinValue, spins[n - 1]);
    }
    l << link("P3ButtonCurrentPrgrammingWrite", released, &C::slot_WriteOutputCurrent)
      << link("P3ButtonCurrentPrgrammingRead", released, &C::slot_ReadOutputCurrent);

    // OTP setting.
    l << link("P4RButtonNTCType10K", clicked, &C::slot_P3NTCType10K)
      << link("P4RButtonNTCType33K", clicked, &C::slot_P3NTCType33K)
      << link("P4HSliderOTPStartPoint", sliderValue, &C::slot_P5HsliderStartPoint)
      << link("P4SpinBoxNTCStartValue", spinValue, &C::slot_P5SpinBoxStartPoint)
      << link("P4HSliderOTPEndValue", sliderValue, &C::slot_P5HsliderEndPoint)
      << link("P4SpinBoxNTCEndValue", spinValue, &C::slot_P5SpinBoxEndPoint)
      << link("P4ButtonOTPRead", released, &C::slot_ReadOTP)
      << link("P4ButtonOTPWrite", released, &C::slot_WriteOTP);

    // Constant lumen output.
    l << link("P7CheckBoxCLOEnable", stateChanged, &C::slot_ChangeCLOState)
      << link("P7ButtonReadCLOCurrentTime", released, &C::slot_ReadCurrentTime)
      << link("P7ButtonWriteCLOCurrentTime", released, &C::slot_WriteCLOCurrentTime)
      << link("P7ButtonReadCLO", released, &C::slot_ReadCLOSetting)
      << link("P7ButtonWriteCLO", released, &C::slot_WriteCLOSetting);
    // All 16 boxes share one handler, yet they are 16 links: each has its own sender, so cutting
    // one leaves the others in place.
    for (int n = 1; n <= 8; ++n) {
        l << link(QStringLiteral("P7SpinBoxCLOHour%1").arg(n), spinValue, &C::slot_CLOParaValueChanged)
          << link(QStringLiteral("P7SpinBoxCLOPercent%1").arg(n), spinValue, &C::slot_CLOParaValueChanged);
    }

    // Smart timer dimming.
    for (int n = 1; n <= 5; ++n) {
        l << link(QStringLiteral("P8TimeEditSTDTime%1").arg(n), timeChanged, &C::slot_STDTimeChange)
          << link(QStringLiteral("P8SpinBoxSTDPercent%1").arg(n), spinValue, &C::slot_STDTimeChange);
    }
    l << link("P8ComBoxSTDMode", comboIndex, &C::slot_SetSTDCurve)
      << link("P8ButtonReadSTDMode", released, &C::slot_ReadSTDMode)
      << link("P8ButtonWriteSTDMode", released, &C::slot_WriteSTDMode)
      << link("P8ButtonWriteSTD", released, &C::slot_WriteSTDData)
      << link("P8ButtonReadSTD", released, &C::slot_ReadSTDData);

    // Firmware update, diagnostics (the protection read has a bus rule of its own), toolbar.
    l << link("P9ButtonReadInfo", released, &C::slot_ReadFirmwareInfo)
      << link("P9ButtonFirmwareUpdate", released, &C::slot_FirmwareUpdate)
      << link("P11ButtonRDMFeatureRead", released, &C::slot_ReadDriverStatus)
      << link("P11ButtonReadOPHours", released, &C::slot_ReadWorkHours)
      << link("actionSave", triggered, &C::slot_actionSave)
      << link("actionLoad", triggered, &C::slot_actionLoad);
    return l;
}

// Adds 13 links to the common ones on every class, 2 more with address mode and 2 more with
// standby.
QVector<Link> daliLinks(const Shape &s)
{
    using C = DALIPageController;
    QVector<Link> l = commonLinks(s);
    if (s.addressMode) {
        l << link("P10ButtonRDMModeWrite", released, &C::slot_P10WriteAddrMode)
          << link("P10ButtonRDMModeRead", released, &C::slot_P10ReadAddrMoe);
    }
    // These two radios are already in the common list with their clicked signal. Pressed is a
    // different signal with a receiver count of its own, so the rule of one added receiver per
    // entry still holds.
    l << link("P4RButtonNTCType10K", &QRadioButton::pressed, &C::slot_P4NTCTypePressed)
      << link("P4RButtonNTCType33K", &QRadioButton::pressed, &C::slot_P4NTCTypePressed);
    l << link("P6ButtonSetPowerOnLevel", released, &C::slot_SetPowerOnLevel)
      << link("P6ButtonSetSysFailLevel", released, &C::slot_SetSysFailLevel)
      << link("P6ButtonSetDimCurve", released, &C::slot_SetDimCurve)
      << link("P6ButtonSetFadeTime", released, &C::slot_SetFadeTime)
      << link("P6ButtonSetExFadeTime", released, &C::slot_SetExFadeTime)
      << link("P6ButtonSetFadeRate", released, &C::slot_SetFadeRate)
      << link("P6ButtonReadAllDimPara", released, &C::slot_ReadAllDimPara)
      << link("P6ButtonWriteAllDimPara", released, &C::slot_WriteAllDimPara)
      << link("P6HSliderDimLevel", sliderValue, &C::slot_Dimming)
      << link("P6SpinBoxDimLevel", spinValue, &C::slot_Dimming);
    if (s.standby) {
        l << link("P6ButtonWriteStandby", released, &C::slot_WriteStandbyDelayTime)
          << link("P6ButtonReadStandby", released, &C::slot_ReadStandbyTime);
    }
    l << link("P11ButtonReadProtecionStatus", released, &DriverPageController::slot_ReadProtectionStatus);
    return l;
}

// Adds 6 links to the common ones on every class, 4 with address mode, 2 with standby and 1 with
// the protection read.
QVector<Link> rdmLinks(const Shape &s)
{
    using C = RDMPageController;
    QVector<Link> l = commonLinks(s);
    if (s.addressMode) {
        // The widget names are the same as on DALI but the handlers belong to the RDM controller,
        // which is why these two cannot be in the common list.
        l << link("P10ButtonRDMModeWrite", released, &C::slot_WriteAddrMode)
          << link("P10ButtonRDMModeRead", released, &C::slot_ReadAddrMode);
    }
    l << link("P5ButtonWriteRDMAddr", released, &C::slot_WriteDMXAddr)
      << link("P5ButtonReadRDMAddr", released, &C::slot_ReadDMXAddr)
      << link("P5ButtonWriteDMXDLevel", released, &C::slot_WriteDMXStartupLevel)
      << link("P5ButtonReadDMXDLevel", released, &C::slot_ReadDMXStartupLevel)
      << link("P5HSliderLevel", sliderValue, &C::slot_DMXDimming)
      << link("P5SpinBoxDimminglevel", spinValue, &C::slot_DMXDimming);
    // Only the boxes of channel 1 are linked, whatever the number of channels.
    if (s.addressMode) {
        l << link("P5SpinBoxAddressCH01", spinValue, &C::slot_DMXAddrChanged)
          << link("P5SpinBoxDefaultlevelCH01", spinValue, &C::slot_StartLevelChanged);
    }
    if (s.standby) {
        l << link("P5ButtonReadStandby", released, &C::slot_ReadStandbyDelayTime)
          << link("P5ButtonWriteStandby", released, &C::slot_WriteStandbyTime);
    }
    if (s.protection)
        l << link("P11ButtonReadProtecionStatus", released, &DriverPageController::slot_ReadProtectionStatus);
    return l;
}

// Receivers of every signal of every object of the form, by object and signal; QObject's own
// signals (destroyed, objectNameChanged), which Qt's styles and layouts listen to, are left out.
using Census = QMap<QPair<const QObject *, QByteArray>, int>;

// Counts alone are kept, so two censuses of one form can be subtracted entry by entry. The keys
// are plain pointers and keep nothing alive: the form has to outlast the map.
Census census(const QObject *root)
{
    Census c;
    // findChildren searches the whole tree below the root but leaves out the root itself, so it is
    // put in first.
    QList<const QObject *> objects{root};
    for (const QObject *o : root->findChildren<QObject *>())
        objects << o;
    for (const QObject *o : objects) {
        const QMetaObject *mo = o->metaObject();
        // Method indexes run from the base class down, so starting at QObject's method count skips
        // just QObject's own methods.
        for (int i = QObject::staticMetaObject.methodCount(); i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            // A signal with a default argument is listed twice, as clicked(bool) and as the clone
            // clicked(). Skipping the clone keeps one entry per signal, under the signature that
            // Link uses.
            if (m.methodType() != QMetaMethod::Signal || (m.attributes() & QMetaMethod::Cloned))
                continue;
            c.insert({o, m.methodSignature()}, ReceiverCount::of(o, m.methodSignature()));
        }
    }
    return c;
}

} // namespace

// Each data row describes one controller class; the test builds the table of links for it, runs
// the controller against simulated devices and compares receiver counts from before and after.
// Taking the expected links off again is what makes any surplus link visible.
class TestWiring : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first row, so the scale is set before any controller exists.
    void initTestCase() { Timing::setScale(0.1); }

    void wiring_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("channels");
        QTest::addColumn<bool>("addressMode");
        QTest::addColumn<bool>("standby");
        QTest::addColumn<bool>("protection");
        QTest::addColumn<int>("links"); // widget links besides the function list's
        // DALI: the protection read is linked on every class, and the OTP page's two NTC radios
        // are linked by their press as well (it notes the type shown before a click).
        QTest::newRow("MainWindow1741DALI") << "MainWindow1741DALI" << 3 << true << false << true << 94;
        // The smallest DALI shape: 65 common links and 13 DALI ones make 78.
        QTest::newRow("MainWindow1767DALI") << "MainWindow1767DALI" << 1 << false << false << true << 78;
        QTest::newRow("MainWindow1786DALI") << "MainWindow1786DALI" << 3 << true << true << true << 96;
        QTest::newRow("MainWindow178DDALI") << "MainWindow178DDALI" << 2 << true << false << true << 90;
        // The largest shape: 62 + 12 + 6 + 3 = 83 common links, then 13 + 2 + 2 for DALI, make
        // 100.
        QTest::newRow("MainWindow2164DALI") << "MainWindow2164DALI" << 4 << true << true << true << 100;
        QTest::newRow("MainWindow2175DALI") << "MainWindow2175DALI" << 3 << true << true << true << 96;
        QTest::newRow("MainWindow218ADALI") << "MainWindow218ADALI" << 2 << true << true << true << 92;
        // The same shape as MainWindow1741DALI apart from the protection read: 79 common links, 6
        // for RDM and 4 for address mode make 89.
        QTest::newRow("MainWindow00A6RDM") << "MainWindow00A6RDM" << 3 << true << false << false << 89;
        QTest::newRow("MainWindow00AARDM") << "MainWindow00AARDM" << 1 << false << false << false << 71;
        QTest::newRow("MainWindow1786RDM") << "MainWindow1786RDM" << 3 << true << true << true << 92;
        QTest::newRow("MainWindow178DRDM") << "MainWindow178DRDM" << 2 << true << false << false << 85;
        // 83 common links, then 6 + 4 + 2 + 1 for RDM, make 96.
        QTest::newRow("MainWindow2164RDM") << "MainWindow2164RDM" << 4 << true << true << true << 96;
        QTest::newRow("MainWindow2175RDM") << "MainWindow2175RDM" << 3 << true << true << true << 92;
        QTest::newRow("MainWindow218ARDM") << "MainWindow218ARDM" << 2 << true << true << true << 88;
    }
    // A controller in normal mode, once its start-up has ended: every link of its class is there
    // once, the function list has its page switch, and the form's signals reach nothing else of
    // the controller.
    void wiring()
    {
        QFETCH(QString, className);
        QFETCH(int, channels);
        QFETCH(bool, addressMode);
        QFETCH(bool, standby);
        QFETCH(bool, protection);
        QFETCH(int, links);
        // The bus is read from the end of the class name; a name with any other ending is treated
        // as RDM.
        const bool dali = className.endsWith(QLatin1String("DALI"));
        const Shape shape{channels, addressMode, standby, protection};
        const QVector<Link> expected = dali ? daliLinks(shape) : rdmLinks(shape);
        // Checks the table against the number written in the row before a controller is made, so a
        // link dropped from the lists by mistake cannot pass unnoticed.
        QCOMPARE(expected.size(), links);

        // Both simulated buses are set up for every row, so one test body serves the classes of
        // either bus.
        SimTool tool;
        SimDaliDriver gear(0, 0);
        tool.setDaliBus(&gear);
        SimRdmDevice rdm;
        rdm.setFirmwareVersion(0x0102);
        rdm.install(tool);
        QMainWindow host;
        Ui_MainWindow ui;
        ui.setupUi(&host);
        SerialPort serial;
        QVERIFY(serial.CurrentSerial->open(tool.portPath()));
        // Has to be taken after setupUi and before the controller is made: connections that the
        // form and Qt's composite widgets make among themselves are then part of the baseline and
        // are not blamed on the controller.
        const Census before = census(&host);

        QPointer<DriverPageController> c = CreatePageController(
            className, &ui, &serial, 0, dali ? QVariantList{true, QString(), 0, 255} : QVariantList{true, QString(), 0});
        QVERIFY(c);
        // qWaitFor keeps handling events while it polls, so the start-up can go on during the
        // wait, for 20 seconds at most.
        QVERIFY(QTest::qWaitFor([&c] { return !c->isChainRunning(); }, 20000));
        // metaObject is virtual and gives the class actually created, though the pointer is of the
        // base type.
        QCOMPARE(c->metaObject()->className(), className.toLatin1().constData());

        // Each link once: the widget's signal has exactly one receiver more than the form gave it.
        for (const Link &l : expected) {
            QObject *w = host.findChild<QObject *>(l.widget);
            QVERIFY2(w, qPrintable(l.widget));
            // Two links to the same handler give 2 and a missing link gives 0; both fail. The
            // baseline is subtracted because a signal may have had receivers already.
            const int added = ReceiverCount::of(w, l.signal) - before.value({w, l.signal});
            QVERIFY2(added == 1, qPrintable(QStringLiteral("%1 %2: %3 links").arg(l.widget, l.signal).arg(added)));
        }
        // ... and it reaches its handler.
        for (const Link &l : expected) {
            QObject *w = host.findChild<QObject *>(l.widget);
            // This also removes the link, so the loop both proves the handler and prepares the
            // last census. It runs after all counts are done.
            QVERIFY2(l.cut(w, c), qPrintable(QStringLiteral("%1 %2 reaches another handler").arg(l.widget, l.signal)));
        }
        // This link is not in the table or in its total, so it is checked and taken off by itself;
        // left in place, it would show up below as a surplus.
        QVERIFY(QObject::disconnect(ui.ItemFunctions, &QListWidget::itemSelectionChanged, c.data(),
                                    &DriverPageController::slot_PageSignalAndSlot));

        // With those links taken off, every signal of the form has the receivers it had before.
        const Census after = census(&host);
        for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
            // A positive number is a link the table does not know, a negative one a connection of
            // the form that the controller took away. Only objects that existed at the first
            // census are compared.
            const int extra = after.value(it.key()) - it.value();
            QVERIFY2(extra == 0, qPrintable(QStringLiteral("%1 %2: %3 links beyond the table")
                                                .arg(it.key().first->objectName(), QString(it.key().second))
                                                .arg(extra)));
        }
        // The controller was given pointers to the form and the serial port, which are locals
        // here, so it is deleted while they still exist.
        delete c.data();
        tool.stop();
    }
};

// Makes the application object that widgets need before the tests run. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestWiring)
#include "tst_wiring.moc"
