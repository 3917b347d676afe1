// Source encoding: UTF-8.
// Opening the constant lumen output and smart timer dimming pages through the main window: the
// entry reads show what the driver holds and write nothing; only the engineer's change writes.
#include <QtTest>

#include "DRV_translation.h"
#include "RdmBench.h"
#include "SimLumenTimer.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>

#include <functional>

namespace {

constexpr int CLOFlagParam = 22;
constexpr int STDEnableParam = 26;
constexpr int STDShiftParam = 30;
constexpr int STDModeParam = 31;
constexpr int NTCTypeParam = 55;
constexpr int RowOTP = 3;
constexpr int RowCLO = 6;
constexpr int RowSTD = 7;

// The DALI memory writes among the recorded frames (WRITE MEMORY LOCATION).
int daliMemoryWrites(const QList<QByteArray> &frames)
{
    int n = 0;
    for (const QByteArray &f : frames)
        n += f.size() == 3 && quint8(f[0]) == 0xC7;
    return n;
}

// The value of the last CLO flag write among the recorded frames; -1 when there is none.
int lastDaliFlagWrite(const QList<QByteArray> &frames)
{
    int dtr0 = 0, value = -1;
    for (const QByteArray &f : frames) {
        if (f.size() != 3)
            continue;
        if (quint8(f[0]) == 0xA3)
            dtr0 = quint8(f[1]);
        else if (quint8(f[0]) == 0xC7 && dtr0 == 3)
            value = quint8(f[1]);
    }
    return value;
}

QList<QWidget *> flagControls(Ui_MainWindow *ui)
{
    return {ui->P7ComBoxCLOChannel, ui->P7LineEditCLOCurrentTimes1, ui->P7ButtonReadCLOCurrentTime,
            ui->P7ButtonWriteCLOCurrentTime, ui->P7CLOSetting};
}

// Calls back once, the first time the list becomes enabled again after being disabled.
class ListBackWatcher : public QObject
{
public:
    ListBackWatcher(QWidget *list, std::function<void()> onBack) : m_list(list), m_onBack(std::move(onBack))
    {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == m_list && e->type() == QEvent::EnabledChange) {
            if (!m_list->isEnabled())
                m_wasOff = true;
            else if (m_wasOff && m_onBack) {
                auto call = std::move(m_onBack);
                m_onBack = nullptr;
                call();
            }
        }
        return false;
    }

private:
    QWidget *m_list;
    std::function<void()> m_onBack;
    bool m_wasOff = false;
};

bool idle(DriverBench &bench)
{
    return QTest::qWaitFor(
        [&bench] {
            auto *c = qobject_cast<DriverPageController *>(bench.win->DALIWindow ? bench.win->DALIWindow
                                                                                  : bench.win->RDMWindow);
            return c && !c->isChainRunning() && bench.ui()->ItemFunctions->isEnabled();
        },
        30000);
}

// An RDM driver of the 2164 family with its smart timer on, in the given mode and shift, connected
// through the main window.
bool connectTimerDevice(RdmBench &bench, int modeByte, int shiftByte)
{
    SimLumenTimer::addRdmParameters(bench.device);
    bench.device.setFirmwareVersion(0x0102);
    bench.device.setByte(STDEnableParam, 1);
    bench.device.setByte(STDModeParam, quint8(modeByte));
    bench.device.setByte(STDShiftParam, quint8(shiftByte));
    return bench.start() && bench.connectRDM(QStringLiteral("KAMRO-A46RKx"), 0x2164) && idle(bench);
}

} // namespace

class TestPageEntry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Timing::setScale(0.1); }
    void cleanupTestCase() { Timing::setScale(1.0); }

    // The flag read of the page entry sets the box and the controls that depend on it, and sends
    // nothing else; a box that already shows the flag changes nothing, the controls keeping even a
    // state no write would leave. The engineer's click then writes the new state.
    void cloEntryShowsFlag_data()
    {
        QTest::addColumn<bool>("rdm");
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("boxShowsFlag");
        for (bool rdm : {false, true}) {
            for (int flag : {0, 1, 0xFF}) {
                for (bool same : {false, true})
                    QTest::newRow(
                        qPrintable(QStringLiteral("%1 flag %2, box %3")
                                       .arg(rdm ? "RDM" : "DALI")
                                       .arg(flag)
                                       .arg(same ? "already showing it" : "showing the other state")))
                        << rdm << flag << same;
            }
        }
    }
    void cloEntryShowsFlag()
    {
        QFETCH(bool, rdm);
        QFETCH(int, flag);
        QFETCH(bool, boxShowsFlag);
        RdmBench bench;
        SimDaliDriver *driver = bench.addDriver(1, 0x0081); // KAMRO-A40LDA
        SimLumenTimer::addBanks(*driver);
        driver->setMemory(5, 3, quint8(flag));
        SimLumenTimer::addRdmParameters(bench.device);
        bench.device.setFirmwareVersion(0x0102);
        bench.device.setByte(CLOFlagParam, quint8(flag));
        QVERIFY(bench.start());
        if (rdm) {
            QVERIFY(bench.connectRDM(QStringLiteral("KAMRO-A46RKx"), 0x2164));
        } else {
            bench.chooseFamily(0, QStringLiteral("KAMRO-A40LDx"));
            QVERIFY(bench.pressConnect());
        }
        QVERIFY(idle(bench));
        Ui_MainWindow *ui = bench.ui();
        // The box as an earlier visit could have left it. The controls take a state of their own:
        // the other one than the box when it shows the other state, else every second control off.
        {
            QSignalBlocker quiet(ui->P7CheckBoxCLOEnable);
            ui->P7CheckBoxCLOEnable->setChecked(boxShowsFlag == (flag != 0));
        }
        QList<bool> expected;
        for (QWidget *w : flagControls(ui)) {
            expected << (boxShowsFlag ? expected.size() % 2 == 0 : flag != 0);
            w->setEnabled(boxShowsFlag ? expected.last() : flag == 0);
        }
        ui->labelStatus->clear();
        bench.tool->clearFrames();
        bench.device.clearAccesses();

        pressRow(ui->ItemFunctions, RowCLO);
        QVERIFY(idle(bench));
        QCOMPARE(ui->stackedWidget->currentIndex(), 6);
        QCOMPARE(ui->P7CheckBoxCLOEnable->isChecked(), flag != 0);
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(flagControls(ui).at(i)->isEnabled() == expected.at(i),
                     qPrintable(flagControls(ui).at(i)->objectName()));
        QCOMPARE(ui->labelStatus->text(), QString());
        if (rdm) {
            QCOMPARE(bench.device.getCount(CLOFlagParam), 1);
            QCOMPARE(bench.device.setCount(CLOFlagParam), 0);
        } else {
            QCOMPARE(daliMemoryWrites(bench.tool->frames()), 0);
            QCOMPARE(int(*driver->memory(5, 3)), flag);
        }

        // The engineer's click writes the other state, once.
        bench.tool->clearFrames();
        pressBox(ui->P7CheckBoxCLOEnable);
        QTRY_COMPARE_WITH_TIMEOUT(ui->labelStatus->text(), TransWriteSuccessfully[true], 30000);
        QVERIFY(idle(bench));
        const int written = flag != 0 ? 0 : 1;
        QCOMPARE(ui->P7CheckBoxCLOEnable->isChecked(), written == 1);
        if (rdm) {
            QCOMPARE(bench.device.setCount(CLOFlagParam), 1);
            QCOMPARE(bench.device.value(CLOFlagParam), QByteArray(1, char(written)));
        } else {
            QCOMPARE(daliMemoryWrites(bench.tool->frames()), 2); // the lock byte and the flag
            QCOMPARE(lastDaliFlagWrite(bench.tool->frames()), written);
            QCOMPARE(int(*driver->memory(5, 3)), written);
        }
        for (QWidget *w : flagControls(ui))
            QVERIFY2(w->isEnabled() == (written == 1), qPrintable(w->objectName()));
    }

    // An RDM timer mode byte without an item of the mode list leaves the list as it is, as on DALI:
    // the shift is still read, the read succeeds, and the schedule buttons follow the item shown.
    void stdEntryModeByte_data()
    {
        QTest::addColumn<int>("startIndex");
        QTest::addColumn<int>("modeByte");
        QTest::addColumn<int>("index");
        QTest::newRow("ratio rescale timer") << 1 << 2 << 3;
        QTest::newRow("3, no item, list on Disable") << 0 << 3 << 0;
        QTest::newRow("255, no item, list on Fixed timer") << 1 << 255 << 1;
    }
    void stdEntryModeByte()
    {
        QFETCH(int, startIndex);
        QFETCH(int, modeByte);
        QFETCH(int, index);
        RdmBench bench;
        QVERIFY(connectTimerDevice(bench, modeByte, 30));
        Ui_MainWindow *ui = bench.ui();
        ui->P8ComBoxSTDMode->setCurrentIndex(startIndex);
        ui->P8SpinBoxSTDMidnightShift->setValue(0);

        pressRow(ui->ItemFunctions, RowSTD);
        QVERIFY(idle(bench));
        QCOMPARE(ui->stackedWidget->currentIndex(), 7);
        QCOMPARE(ui->P8ComBoxSTDMode->currentIndex(), index);
        QCOMPARE(ui->labelStatus->text(), TransReadSuccessfully[true]);
        QCOMPARE(ui->P8SpinBoxSTDMidnightShift->value(), 30);
        QCOMPARE(bench.device.getCount(STDShiftParam), 1);
        QCOMPARE(ui->P8ButtonReadSTD->isEnabled(), index != 0);
        QCOMPARE(ui->P8ButtonWriteSTD->isEnabled(), index != 0);
        QVERIFY(ui->P8ButtonReadSTDMode->isEnabled());
    }

    // The smart timer entry read gives the list back at its first answer. A page chosen while the
    // mode and shift frames are still on the link sends nothing meanwhile; its entry read follows
    // once the smart timer read has ended.
    void stdEntryListBackAtFirstAnswer()
    {
        RdmBench bench;
        bench.device.setByte(NTCTypeParam, 0);
        QVERIFY(connectTimerDevice(bench, 1, 0xE2));
        Ui_MainWindow *ui = bench.ui();
        ui->P4RButtonNTCType10K->setChecked(true);
        bench.device.clearAccesses();

        // At the moment the list comes back, the engineer picks the OTP setting page.
        struct Seen {
            bool chainRunning = false;
            int modeGets = -1, shiftGets = -1, ntcGets = -1;
            int page = -1;
        } atBack, afterClick;
        ListBackWatcher watcher(ui->ItemFunctions, [&] {
            auto *c = qobject_cast<DriverPageController *>(bench.win->RDMWindow);
            atBack = {c && c->isChainRunning(), bench.device.getCount(STDModeParam),
                      bench.device.getCount(STDShiftParam), bench.device.getCount(NTCTypeParam), -1};
            QTimer::singleShot(0, ui->ItemFunctions, [&, c] {
                pressRow(ui->ItemFunctions, RowOTP);
                afterClick = {c && c->isChainRunning(), bench.device.getCount(STDModeParam),
                              bench.device.getCount(STDShiftParam), bench.device.getCount(NTCTypeParam),
                              ui->stackedWidget->currentIndex()};
            });
        });
        pressRow(ui->ItemFunctions, RowSTD);
        QVERIFY(QTest::qWaitFor([&] { return afterClick.page >= 0; }, 30000));
        QVERIFY(idle(bench));

        // Back after the enable answer, before the mode was asked.
        QVERIFY(atBack.chainRunning);
        QCOMPARE(atBack.modeGets, 0);
        QCOMPARE(atBack.shiftGets, 0);
        // The OTP page is shown at once; its read waits for the link.
        QVERIFY(afterClick.chainRunning);
        QCOMPARE(afterClick.page, 3);
        QCOMPARE(afterClick.ntcGets, 0);
        QCOMPARE(afterClick.shiftGets, 0);
        // The smart timer read ran to its end, then the OTP page's own read.
        QCOMPARE(ui->P8ComBoxSTDMode->currentIndex(), 2);
        QCOMPARE(ui->P8SpinBoxSTDMidnightShift->value(), -30);
        QCOMPARE(bench.device.getCount(STDShiftParam), 1);
        QCOMPARE(bench.device.getCount(NTCTypeParam), 1);
        const QList<SimRdmDevice::Access> order = bench.device.accesses();
        QCOMPARE(order.last().param, NTCTypeParam);
        QVERIFY(ui->P4RButtonNTCType33K->isChecked());
        QCOMPARE(ui->stackedWidget->currentIndex(), 3);
        QVERIFY(ui->ItemFunctions->isEnabled());
    }
};

QTEST_MAIN(TestPageEntry)
#include "tst_pageentry.moc"
