// Source encoding: UTF-8.
// DALI configuration and diagnostics pages of a connected DALI controller, through the main
// window on the simulated tool and a simulated driver with the diagnostics banks.
#include <QtTest>

#include "DRV_dalicontroller.h"
#include "DRV_modeltables.h"
#include "DRV_toolcmd.h"
#include "DRV_translation.h"
#include "DriverBench.h"
#include "SimDiagDriver.h"
#include "PressBox.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

namespace {

QByteArray dali(int b0, int b1, int mode)
{
    QByteArray f;
    f.append(char(b0)).append(char(b1)).append(char(mode));
    return f;
}

QByteArray ack(int reply = -1)
{
    QByteArray a(1, char(1));
    if (reply >= 0)
        a.append(char(reply));
    return a;
}

QList<QByteArray> daliFrames(const SimTool &tool)
{
    QList<QByteArray> out;
    for (const QByteArray &f : tool.frames()) {
        if (f.size() == 3)
            out << f;
    }
    return out;
}

struct Connected {
    DriverBench bench;
    SimDiagDriver *gear = nullptr;
    DALIPageController *c = nullptr;
    Ui_MainWindow *ui = nullptr;
    bool silentStandby = false; // the start-up probe of bank 8, location 11 goes unanswered

    // Connects a family in normal mode (broadcast: the user's model choice) against a driver with
    // the diagnostics banks.
    bool connect(const QString &family, const QString &variant, quint16 productIndex, bool broadcast = false)
    {
        const quint64 gtin = ModelTables::DALIDriverDataBaseGTIN().value(variant);
        bench.driver = std::make_unique<SimDiagDriver>(gtin, productIndex);
        gear = static_cast<SimDiagDriver *>(bench.driver.get());
        gear->answersStandby = !silentStandby;
        bench.tool->setDaliBus(gear);
        if (!bench.start())
            return false;
        ui = bench.ui();
        if (broadcast) {
            pressBoxTo(ui->CheckBoxCommWay, true);
            if (!QTest::qWaitFor([this] { return bench.boxes->texts.size() == 1; }, 5000))
                return false;
        }
        bench.chooseFamily(0, family);
        if (!bench.pressConnect())
            return false;
        c = qobject_cast<DALIPageController *>(bench.win->DALIWindow);
        if (!c || !idle())
            return false;
        bench.tool->clearFrames();
        return true;
    }
    bool idle(int timeoutMs = 30000)
    {
        return QTest::qWaitFor([this] { return !c->isChainRunning(); }, timeoutMs);
    }
    QString status() const { return ui->labelStatus->text(); }
};

bool rowsAtBroadcast()
{
    for (QByteArray *row : {&CMDDALISetPowerOnLevel2, &CMDDALISetPowerOnLevel1, &CMDDALIQueryPowerOnLevel,
                            &CMDDALISelectDimCurve2, &CMDDALIQueryDimCurve, &CMDDALISetFadeRate1,
                            &CMDDALIQueryExFadeTime, &CMDDALIQueryFadeTime}) {
        if (quint8(row->at(0)) != 255)
            return false;
    }
    return true;
}

const QString A46 = QStringLiteral("KAMRO-A46RKx");
const QString A46B = QStringLiteral("KAMRO-A46RKB");
constexpr quint16 A46Index = 0x21E6;

} // namespace

class TestDaliDimDiag : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Timing::setScale(0.1); }

    // Each Set button: the DTR0 byte, the store pair, the read-back and the driver's new value.
    void singleWrite_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QByteArrayList>("frames");
        QTest::newRow("power on MASK") << 0 << 255 << 0
                                       << QByteArrayList{dali(163, 255, 1), dali(255, 45, 2), dali(255, 45, 1),
                                                         dali(255, 163, 3)};
        QTest::newRow("system failure") << 1 << 100 << 0
                                        << QByteArrayList{dali(163, 100, 1), dali(255, 44, 2), dali(255, 44, 1),
                                                          dali(255, 164, 3)};
        QTest::newRow("curve linear") << 2 << 1 << 0
                                      << QByteArrayList{dali(163, 1, 1), dali(193, 6, 1), dali(255, 227, 2),
                                                        dali(255, 227, 1), dali(193, 6, 1), dali(255, 238, 3)};
        QTest::newRow("fade time 7") << 3 << 7 << 0
                                     << QByteArrayList{dali(163, 7, 1), dali(255, 46, 2), dali(255, 46, 1),
                                                       dali(255, 0xA5, 3)};
        QTest::newRow("ex fade 5 x 1s") << 4 << 4 << 2
                                        << QByteArrayList{dali(163, 36, 1), dali(255, 48, 2), dali(255, 48, 1),
                                                          dali(255, 168, 3)};
        QTest::newRow("fade rate 15") << 5 << 14 << 0
                                      << QByteArrayList{dali(163, 15, 1), dali(255, 47, 2), dali(255, 47, 1),
                                                        dali(255, 0xA5, 3)};
    }
    void singleWrite()
    {
        QFETCH(int, which);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QByteArrayList, frames);
        Connected t;
        QVERIFY(t.connect(A46, A46B, A46Index));
        Ui_MainWindow *ui = t.ui;
        switch (which) {
        case 0: ui->P6SpinBoxPoweronLevel->setValue(a); t.c->slot_SetPowerOnLevel(); break;
        case 1: ui->P6SpinBoxSysFailLevel->setValue(a); t.c->slot_SetSysFailLevel(); break;
        case 2: ui->P6ComboBoxDimCurve->setCurrentIndex(a); t.c->slot_SetDimCurve(); break;
        case 3: ui->P6ComboBoxFadeTime->setCurrentIndex(a); t.c->slot_SetFadeTime(); break;
        case 4:
            ui->P6ComboBoxExFadeTimeBase->setCurrentIndex(a);
            ui->P6ComboBoxExFadeTimeMultiplier->setCurrentIndex(b);
            t.c->slot_SetExFadeTime();
            break;
        default: ui->P6ComboBoxFadeRateStep->setCurrentIndex(a); t.c->slot_SetFadeRate(); break;
        }
        QVERIFY(t.c->isChainRunning());
        QVERIFY(t.idle());
        QCOMPARE(daliFrames(*t.bench.tool), frames);
        QCOMPARE(t.status(), TransWriteSuccessfully[true]);
        const int stored[] = {t.gear->powerOnLevel, t.gear->systemFailureLevel, t.gear->dimmingCurve,
                              t.gear->fadeTime, t.gear->extendedFadeTime, t.gear->fadeRate};
        QCOMPARE(stored[which], quint8(frames.first().at(1)) + 0);
        QVERIFY(ui->P6ButtonSetPowerOnLevel->isEnabled() && ui->P6ButtonSetFadeRate->isEnabled());
        QVERIFY(rowsAtBroadcast());
    }

    // Read-back that differs, a query answered without its data byte, an unacknowledged DTR0.
    void singleWriteFailures()
    {
        Connected t;
        QVERIFY(t.connect(A46, A46B, A46Index));
        SimTool &tool = *t.bench.tool;

        for (const QByteArray &query : {ack(5), ack()}) {
            tool.clearFrames();
            for (const QByteArray &a : {ack(), ack(), ack(), query})
                tool.pushAnswer(a);
            t.ui->P6SpinBoxPoweronLevel->setValue(200);
            t.c->slot_SetPowerOnLevel();
            QVERIFY(t.idle());
            QCOMPARE(daliFrames(tool).size(), 4);
            QCOMPARE(t.status(), TransCommFailed[true]);
        }

        tool.clearFrames();
        tool.setAnswerMode(SimTool::AnswerMode::Negative);
        t.c->slot_SetSysFailLevel();
        QVERIFY(t.idle());
        tool.setAnswerMode(SimTool::AnswerMode::Normal);
        // The DTR0 frame and its one resend, no store frame.
        QCOMPARE(daliFrames(tool), (QByteArrayList{dali(163, 254, 1), dali(163, 254, 1)}));
        QCOMPARE(t.status(), TransCommFailed[true]);
        QVERIFY(t.ui->P6ButtonSetSysFailLevel->isEnabled());
        QVERIFY(rowsAtBroadcast());
    }

    // Broadcast mode: no query; a silent tool does not stop the write.
    void broadcastWrites()
    {
        Connected t;
        QVERIFY(t.connect(A46, A46B, A46Index, true));
        QCOMPARE(t.c->GUIMode, 255);
        SimTool &tool = *t.bench.tool;

        t.ui->P6ComboBoxDimCurve->setCurrentIndex(1);
        t.c->slot_SetDimCurve();
        QVERIFY(t.idle());
        QCOMPARE(daliFrames(tool), (QByteArrayList{dali(163, 1, 1), dali(193, 6, 1), dali(255, 227, 2),
                                                   dali(255, 227, 1)}));
        QCOMPARE(t.status(), TransWriteSuccessfully[true]);
        QCOMPARE(t.gear->dimmingCurve, quint8(1));

        tool.clearFrames();
        tool.setAnswerMode(SimTool::AnswerMode::Silent);
        t.c->slot_SetPowerOnLevel();
        QVERIFY(t.idle());
        tool.setAnswerMode(SimTool::AnswerMode::Normal);
        QCOMPARE(daliFrames(tool), (QByteArrayList{dali(163, 254, 1), dali(163, 254, 1), dali(255, 45, 2),
                                                   dali(255, 45, 2), dali(255, 45, 1), dali(255, 45, 1)}));
        QCOMPARE(t.status(), TransWriteSuccessfully[true]);
    }

    // Read all fills the seven controls; values beyond a list leave its box without an item, and
    // Write all then refuses to send a code that fits no frame.
    void readAll_data()
    {
        QTest::addColumn<int>("fade");
        QTest::addColumn<int>("exFade");
        QTest::addColumn<int>("curve");
        QTest::addColumn<QVector<int>>("indexes"); // fade time, rate, base, multiplier, curve
        QTest::newRow("in range") << 0x7F << 0x25 << 1 << QVector<int>{7, 14, 5, 2, 1};
        QTest::newRow("beyond lists") << 0x70 << 0x55 << 2 << QVector<int>{7, -1, 5, -1, -1};
        QTest::newRow("fade rate 0") << 0x70 << 0x25 << 1 << QVector<int>{7, -1, 5, 2, 1};
    }
    void readAll()
    {
        QFETCH(int, fade);
        QFETCH(int, exFade);
        QFETCH(int, curve);
        QFETCH(QVector<int>, indexes);
        Connected t;
        QVERIFY(t.connect(A46, A46B, A46Index));
        SimTool &tool = *t.bench.tool;
        for (const QByteArray &a : {ack(255), ack(fade), ack(17), ack(exFade), ack(), ack(curve)})
            tool.pushAnswer(a);
        t.c->slot_ReadAllDimPara();
        QVERIFY(!t.ui->P6ButtonWriteAllDimPara->isEnabled() && !t.ui->P6SpinBoxPoweronLevel->isEnabled());
        QVERIFY(t.idle());
        QCOMPARE(daliFrames(tool), (QByteArrayList{dali(255, 163, 3), dali(255, 0xA5, 3), dali(255, 164, 3),
                                                   dali(255, 168, 3), dali(193, 6, 1), dali(255, 238, 3)}));
        QCOMPARE(t.status(), TransReadSuccessfully[true]);
        Ui_MainWindow *ui = t.ui;
        QCOMPARE(ui->P6SpinBoxPoweronLevel->value(), 255);
        QCOMPARE(ui->P6SpinBoxSysFailLevel->value(), 17);
        QCOMPARE((QVector<int>{ui->P6ComboBoxFadeTime->currentIndex(), ui->P6ComboBoxFadeRateStep->currentIndex(),
                               ui->P6ComboBoxExFadeTimeBase->currentIndex(),
                               ui->P6ComboBoxExFadeTimeMultiplier->currentIndex(),
                               ui->P6ComboBoxDimCurve->currentIndex()}),
                 indexes);

        QVERIFY(ui->P6ButtonWriteAllDimPara->isEnabled() && ui->P6ComboBoxDimCurve->isEnabled());

        tool.clearFrames();
        t.c->slot_WriteAllDimPara();
        QVERIFY(t.idle());
        if (indexes.contains(-1)) {
            QCOMPARE(tool.frameCount(), 0);
            QCOMPARE(t.status(), TransNoValueToWrite[true]);
        } else {
            QCOMPARE(daliFrames(tool).size(), 19);
        }
    }

    // A box that shows no item gives nothing to write: the Set button and Write all send nothing
    // and say why; started while another chain runs, they leave that chain's status alone.
    void refusedWithoutValue()
    {
        Connected t;
        QVERIFY(t.connect(A46, A46B, A46Index));
        SimTool &tool = *t.bench.tool;
        Ui_MainWindow *ui = t.ui;
        for (const QByteArray &a : {ack(254), ack(0x70), ack(254), ack(0), ack(), ack(0)})
            tool.pushAnswer(a);
        t.c->slot_ReadAllDimPara();
        QVERIFY(t.idle());
        QCOMPARE(ui->P6ComboBoxFadeRateStep->currentIndex(), -1);
        ui->ItemFunctions->setCurrentRow(5);
        tool.clearFrames();
        for (QPushButton *b : {ui->P6ButtonSetFadeRate, ui->P6ButtonWriteAllDimPara}) {
            ui->labelStatus->clear();
            QTest::mouseClick(b, Qt::LeftButton);
            QCOMPARE(t.status(), TransNoValueToWrite[true]);
            QVERIFY(!t.c->isChainRunning());
            QCOMPARE(tool.frameCount(), 0);
            QVERIFY(b->isEnabled());
        }

        for (const QByteArray &a : {ack(254), ack(0x70)})
            tool.pushAnswer(a);
        t.c->slot_ReadAllDimPara();
        t.c->slot_SetFadeRate();
        t.c->slot_WriteAllDimPara();
        QCOMPARE(t.status(), TransReadAllDimPara[true]);
        QVERIFY(t.idle());
    }

    // A failure at the dimming-curve query: the earlier controls keep their new values, the
    // curve box its old one, all controls come back.
    void readAllFailsMidChain()
    {
        Connected t;
        QVERIFY(t.connect(A46, A46B, A46Index));
        SimTool &tool = *t.bench.tool;
        t.ui->P6ComboBoxDimCurve->setCurrentIndex(1);
        for (const QByteArray &a : {ack(100), ack(0x31), ack(50), ack(0x12), ack(), QByteArray(), QByteArray()})
            tool.pushAnswer(a);
        t.c->slot_ReadAllDimPara();
        QVERIFY(t.idle());
        QCOMPARE(t.status(), TransCommFailed[true]);
        QCOMPARE(daliFrames(tool).size(), 7); // the query went out twice
        QCOMPARE(t.ui->P6SpinBoxPoweronLevel->value(), 100);
        QCOMPARE(t.ui->P6ComboBoxFadeTime->currentIndex(), 3);
        QCOMPARE(t.ui->P6ComboBoxExFadeTimeMultiplier->currentIndex(), 1);
        QCOMPARE(t.ui->P6ComboBoxDimCurve->currentIndex(), 1);
        for (QWidget *w : QList<QWidget *>{t.ui->P6ButtonReadAllDimPara, t.ui->P6ButtonSetFadeRate,
                                           t.ui->P6ComboBoxDimCurve, t.ui->P6SpinBoxSysFailLevel})
            QVERIFY(w->isEnabled());
    }

    // Write all with the form defaults: the 19 frames; one chain at a time; failure mid-chain.
    void writeAll()
    {
        Connected t;
        QVERIFY(t.connect(A46, A46B, A46Index));
        SimTool &tool = *t.bench.tool;
        t.c->slot_WriteAllDimPara();
        // No second chain while it runs: neither a single write nor Read all, and a level change
        // is shown but sends no frame in between.
        t.c->slot_SetPowerOnLevel();
        t.c->slot_ReadAllDimPara();
        t.c->slot_Dimming(10);
        QCOMPARE(t.ui->P6HSliderDimLevel->value(), 10);
        QVERIFY(!t.ui->P6ButtonSetPowerOnLevel->isEnabled());
        QVERIFY(t.idle());
        const QByteArrayList expected{
            dali(163, 254, 1), dali(255, 45, 2), dali(255, 45, 1), dali(163, 254, 1), dali(255, 44, 2),
            dali(255, 44, 1), dali(163, 0, 1), dali(193, 6, 1), dali(255, 227, 2), dali(255, 227, 1),
            dali(163, 0, 1), dali(255, 46, 2), dali(255, 46, 1), dali(163, 0, 1), dali(255, 48, 2),
            dali(255, 48, 1), dali(163, 1, 1), dali(255, 47, 2), dali(255, 47, 1)};
        // The level goes out once the chain has ended.
        QTRY_COMPARE(daliFrames(tool), expected + QByteArrayList{dali(254, 10, 1)});
        QCOMPARE(t.status(), TransWriteSuccessfully[true]);
        QCOMPARE(t.gear->fadeRate, quint8(1));

        // The first store frame of the system failure level fails.
        tool.clearFrames();
        for (const QByteArray &a : {ack(), ack(), ack(), ack(), QByteArray(), QByteArray()})
            tool.pushAnswer(a);
        t.c->slot_WriteAllDimPara();
        QVERIFY(t.idle());
        QCOMPARE(daliFrames(tool).size(), 6);
        QCOMPARE(t.status(), TransCommFailed[true]);
        QVERIFY(t.ui->P6ButtonWriteAllDimPara->isEnabled() && t.ui->P6ComboBoxFadeRateStep->isEnabled());
        QVERIFY(rowsAtBroadcast());
    }

    void directDimming()
    {
        Connected t;
        QVERIFY(t.connect(A46, A46B, A46Index));
        t.c->slot_Dimming(128);
        QCOMPARE(daliFrames(*t.bench.tool), QByteArrayList{dali(254, 128, 1)});
        QCOMPARE(t.ui->P6SpinBoxDimLevel->value(), 128);
        QCOMPARE(t.ui->P6HSliderDimLevel->value(), 128);
        QCOMPARE(t.status(), TransDimming[true] + QStringLiteral("128"));
        QTRY_COMPARE(t.gear->actualLevel, quint8(128));
    }

    // A level changed while a chain runs goes out once the chain has ended, the latest one only,
    // and leaves the chain's outcome in the status line; a controller that ends first sends none.
    void dimmingDuringChain()
    {
        Connected t;
        QVERIFY(t.connect(A46, A46B, A46Index));
        SimTool &tool = *t.bench.tool;
        Ui_MainWindow *ui = t.ui;
        auto dapc = [&tool] {
            QByteArrayList out;
            for (const QByteArray &f : daliFrames(tool))
                if (quint8(f.at(0)) == 254)
                    out << f;
            return out;
        };
        ui->ItemFunctions->setCurrentRow(5);
        QTest::mouseClick(ui->P6ButtonReadAllDimPara, Qt::LeftButton);
        QVERIFY(t.c->isChainRunning());
        ui->P6HSliderDimLevel->setValue(20);
        ui->P6HSliderDimLevel->setValue(30);
        ui->P6SpinBoxDimLevel->setValue(40);
        QCOMPARE(ui->P6HSliderDimLevel->value(), 40);
        QVERIFY(dapc().isEmpty());
        QVERIFY(t.idle());
        QTRY_COMPARE(dapc(), QByteArrayList{dali(254, 40, 1)});
        QTest::qWait(200);
        QCOMPARE(dapc().size(), 1);
        QCOMPARE(t.status(), TransReadSuccessfully[true]);
        QTRY_COMPARE(t.gear->actualLevel, quint8(40));

        // Disconnect while the level waits: the ended controller sends nothing more.
        tool.clearFrames();
        QTest::mouseClick(ui->P6ButtonReadAllDimPara, Qt::LeftButton);
        QVERIFY(t.c->isChainRunning());
        ui->P6SpinBoxDimLevel->setValue(60);
        ui->ButtonConnect->click();
        QTest::qWait(Timing::ms(2 * Timing::ResendPauseMs) + 500);
        QVERIFY(dapc().isEmpty());
    }

    void standby()
    {
        Connected t;
        QVERIFY(t.connect(A46, A46B, A46Index));
        SimTool &tool = *t.bench.tool;
        t.ui->P6SpinBoxStandbyTime->setValue(30);
        t.c->slot_WriteStandbyDelayTime();
        QVERIFY(t.idle());
        const QByteArrayList frames = daliFrames(tool);
        QCOMPARE(frames.mid(frames.size() - 3), (QByteArrayList{dali(163, 10, 1), dali(199, 254, 3), dali(199, 30, 3)}));
        QCOMPARE(t.status(), TransWriteSuccessfully[true]);
        QCOMPARE(t.gear->memory(8, 11).value(), quint8(30));

        t.gear->setMemory(8, 11, 255);
        t.c->slot_ReadStandbyTime();
        QVERIFY(t.idle());
        QCOMPARE(t.ui->P6SpinBoxStandbyTime->value(), 60);
        QCOMPARE(t.status(), TransReadSuccessfully[true]);
    }

    // A driver that does not answer the start-up probe of the standby location is at the lower
    // level: both standby buttons are off, unless the model box names the exempt family.
    void standbyGate_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("productIndex");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("A43LCx") << "KAMRO-A43LCx" << "KAMRO-A43LCA" << 0x1786 << false;
        QTest::newRow("B50Tx") << "SIVEN-B50Tx" << "SIVEN-B50TB" << 0x217C << true;
    }
    void standbyGate()
    {
        QFETCH(QString, family);
        QFETCH(QString, variant);
        QFETCH(int, productIndex);
        QFETCH(bool, enabled);
        Connected t;
        t.silentStandby = true;
        QVERIFY(t.connect(family, variant, quint16(productIndex)));
        QCOMPARE(t.c->FirmwareVersion, quint16(1));
        QCOMPARE(t.ui->P6ButtonWriteStandby->isEnabled(), enabled);
        QCOMPARE(t.ui->P6ButtonReadStandby->isEnabled(), enabled);
    }

    // Four channels: each value where the map puts it, every per-channel read under its DTR2.
    void powerMeteringFourChannels()
    {
        Connected t;
        QVERIFY(t.connect(A46, A46B, A46Index));
        SimDiagDriver &g = *t.gear;
        g.setMemory(0, 9, 1);
        g.setMemory(0, 10, 2);
        g.setValue(205, 11, 2, 2300);
        g.setValue(7, 19, 4, 25);
        g.setValue(202, 12, 4, 340);
        g.setValue(203, 12, 4, 0);
        for (int ch = 1; ch <= 4; ++ch) {
            g.setChannelValue(ch, 206, 18, 2, 540 + ch);
            g.setChannelValue(ch, 206, 20, 2, 100 * ch + 5);
        }
        g.clearReads();
        t.c->slot_ReadDriverStatus();
        QVERIFY(t.idle());
        QCOMPARE(t.status(), TransReadSuccessfully[true]);
        Ui_MainWindow *ui = t.ui;
        QCOMPARE(ui->P11LabelACVoltage->text(), QStringLiteral("230.0"));
        QCOMPARE(ui->P11LabelACCurrent->text(), QStringLiteral("0.003"));
        QCOMPARE(ui->P11LabelActivePower->text(), QStringLiteral("0.34"));
        QCOMPARE(ui->P11LabelApparentPower->text(), QStringLiteral("0.0"));
        const QLabel *volts[] = {ui->P11LabelOutputVoltage, ui->P11LabelOutputVoltage_2, ui->P11LabelOutputVoltage_3,
                                 ui->P11LabelOutputVoltage_4};
        const QLabel *amps[] = {ui->P11LabelOutputCurrent, ui->P11LabelOutputCurrent_2, ui->P11LabelOutputCurrent_3,
                                ui->P11LabelOutputCurrent_4};
        for (int ch = 1; ch <= 4; ++ch) {
            QCOMPARE(volts[ch - 1]->text(), QStringLiteral("54.%1").arg(ch));
            QCOMPARE(amps[ch - 1]->text(), QStringLiteral("0.%1").arg(100 * ch + 5));
        }
        for (const SimDiagDriver::Read &r : g.reads()) {
            if (SimDiagDriver::perChannel(r.bank, r.location))
                QVERIFY(r.dtr2 >= 250 && r.dtr2 <= 253);
            else
                QCOMPARE(r.dtr2, 250);
        }
        QCOMPARE(g.dtr2, quint8(0)); // cleared at the end
        QCOMPARE(t.c->FirmwareVersion, quint16(258));
    }

    // Three channels, firmware word 1: the labels of channels 2 and 3 hidden, DTR2 0 for the
    // mains and channel 1, yet channels 2 and 3 read with 251 and 252.
    void powerMeteringLabelGate()
    {
        Connected t;
        QVERIFY(t.connect(QStringLiteral("KAMRO-A43LCx"), QStringLiteral("KAMRO-A43LCA"), 0x1786));
        QCOMPARE(t.c->FirmwareVersion, quint16(2));
        SimDiagDriver &g = *t.gear;
        g.setMemory(0, 9, 0);
        g.setMemory(0, 10, 1);
        g.clearReads();
        t.c->slot_ReadDriverStatus();
        QVERIFY(t.idle());
        QCOMPARE(t.status(), TransReadSuccessfully[true]);
        QVERIFY(t.ui->P11LabelOutputVoltage_2->isHidden() && t.ui->label_282->isHidden());
        QVector<int> outputSelections;
        for (const SimDiagDriver::Read &r : g.reads()) {
            if (r.bank == 206 && r.location == 18)
                outputSelections << r.dtr2;
            else if (!SimDiagDriver::perChannel(r.bank, r.location))
                QCOMPARE(r.dtr2, 0);
        }
        QCOMPARE(outputSelections, (QVector<int>{0, 251, 252}));
    }

    // Without channel selection: an OVP byte qualifies the output current; no DTR2 but the last.
    void powerMeteringSingleRead()
    {
        Connected t;
        QVERIFY(t.connect(QStringLiteral("KAMRO-A40LDx"), QStringLiteral("KAMRO-A40LDB"), 0x16DE));
        SimDiagDriver &g = *t.gear;
        g.setChannelValue(1, 206, 20, 2, 700);
        g.setChannelValue(1, 206, 26, 1, 2);
        t.c->slot_ReadDriverStatus();
        QVERIFY(t.idle());
        QCOMPARE(t.status(), TransReadSuccessfully[true]);
        QCOMPARE(t.ui->P11LabelOutputCurrent->text(), QStringLiteral("0.0"));
        QList<QByteArray> dtr2;
        for (const QByteArray &f : daliFrames(*t.bench.tool)) {
            if (quint8(f.at(0)) == 197)
                dtr2 << f;
        }
        QCOMPARE(dtr2, QByteArrayList{dali(197, 0, 1)});

        g.setChannelValue(1, 206, 26, 1, 0);
        t.c->slot_ReadDriverStatus();
        QVERIFY(t.idle());
        QCOMPARE(t.ui->P11LabelOutputCurrent->text(), QStringLiteral("0.7"));
    }

    // A failure at the apparent power keeps the texts already shown and the DTR2 selection.
    void powerMeteringFailure()
    {
        Connected t;
        QVERIFY(t.connect(A46, A46B, A46Index));
        t.gear->setValue(202, 12, 4, 1500);
        t.gear->silentBank = 203;
        t.ui->P11LabelApparentPower->setText(QStringLiteral("old"));
        t.c->slot_ReadDriverStatus();
        QVERIFY(t.idle());
        QCOMPARE(t.status(), TransCommFailed[true]);
        QCOMPARE(t.ui->P11LabelActivePower->text(), QStringLiteral("1.5"));
        QCOMPARE(t.ui->P11LabelApparentPower->text(), QStringLiteral("old"));
        QCOMPARE(t.gear->dtr2, quint8(250));
        QVERIFY(t.ui->P11ButtonRDMFeatureRead->isEnabled());
    }

    // The controller ends while the busy dialog of a read is open (the tool is gone): the dialog
    // closes and the read returns.
    void endWhileBusy()
    {
        Connected t;
        QVERIFY(t.connect(A46, A46B, A46Index));
        t.bench.tool->setAnswerMode(SimTool::AnswerMode::Silent);
        QPointer<DALIPageController> c(t.c);
        QTimer::singleShot(100, c, [c] { c->EndController(); });
        c->slot_ReadProtectionStatus();
        QTRY_VERIFY(c.isNull());
        QVERIFY(!QApplication::activeModalWidget());
        t.bench.win->DALIWindow = nullptr;
    }

    // Protection lamps: "All" ORs the channels, one radio shows its channel alone; a failure
    // keeps the lamps set so far.
    void protection()
    {
        Connected t;
        QVERIFY(t.connect(QStringLiteral("KAMRO-A43LCx"), QStringLiteral("KAMRO-A43LCA"), 0x1786));
        SimDiagDriver &g = *t.gear;
        Ui_MainWindow *ui = t.ui;
        g.setChannelValue(2, 206, 26, 1, 1);  // OVP on channel 2
        g.setValue(205, 23, 1, 1);            // DOTP
        ui->P11RButtonCH01Pro_2->setChecked(true);
        t.c->slot_ReadProtectionStatus();
        QVERIFY(t.idle());
        QCOMPARE(t.status(), TransReadSuccessfully[true]);
        QVERIFY(!ui->P11ButtonStatusOVP->isEnabled());
        QVERIFY(!ui->P11ButtonStatusDOTP->isEnabled());
        QVERIFY(ui->P11ButtonStatusSCP->isEnabled() && ui->P11ButtonStatusOPP->isEnabled());
        QCOMPARE(g.dtr2, quint8(252)); // left at the last OPP channel

        ui->P11RButtonCH01Pro->setChecked(true);
        t.c->slot_ReadProtectionStatus();
        QVERIFY(t.idle());
        QVERIFY(ui->P11ButtonStatusOVP->isEnabled());

        // AC UVP unanswered: OVP, SCP, AC OVP new, the rest as before.
        g.setChannelValue(1, 206, 24, 1, 1);
        g.silentLocation = 205 * 256 + 17;
        g.silentCount = 1; // the READ and its resend, which re-reads 205/17 after its own DTR0
        t.c->slot_ReadProtectionStatus();
        QVERIFY(t.idle());
        QCOMPARE(t.status(), TransCommFailed[true]);
        QVERIFY(!ui->P11ButtonStatusSCP->isEnabled());
        QVERIFY(!ui->P11ButtonStatusDOTP->isEnabled());
        QVERIFY(ui->P11ButtonReadProtecionStatus->isEnabled());
    }

    void operationHours()
    {
        Connected t;
        QVERIFY(t.connect(A46, A46B, A46Index));
        t.gear->setValue(205, 4, 4, 900);
        t.gear->setValue(206, 14, 4, 2);
        t.c->slot_ReadWorkHours();
        QVERIFY(t.idle());
        QCOMPARE(t.status(), TransReadSuccessfully[true]);
        QCOMPARE(t.ui->P11LineEditRDMDeviceHours->text(), QStringLiteral("0.25"));
        QCOMPARE(t.ui->P11LineEditRDMLampHours->text(), QStringLiteral("0.001"));

        // A failure at the lamp counter keeps the new device hours and the old lamp hours.
        t.gear->setValue(205, 4, 4, 3600);
        t.gear->silentLocation = 206 * 256 + 15;
        t.gear->silentCount = 1; // the READ and its resend, which re-reads 206/15 after its own DTR0
        t.c->slot_ReadWorkHours();
        QVERIFY(t.idle());
        QCOMPARE(t.status(), TransCommFailed[true]);
        QCOMPARE(t.ui->P11LineEditRDMDeviceHours->text(), QStringLiteral("1.0"));
        QCOMPARE(t.ui->P11LineEditRDMLampHours->text(), QStringLiteral("0.001"));
        QVERIFY(t.ui->P11ButtonReadOPHours->isEnabled());
    }
};

QTEST_MAIN(TestDaliDimDiag)
#include "tst_dalidimdiag.moc"
