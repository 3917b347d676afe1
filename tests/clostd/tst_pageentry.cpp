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
#include <QSpinBox>
#include <QStackedWidget>

namespace {

constexpr int CLOFlagParam = 22;
constexpr int STDEnableParam = 26;
constexpr int STDShiftParam = 30;
constexpr int STDModeParam = 31;
constexpr int RowCLO = 6;
constexpr int RowSTD = 7;

// A click on a row of the function list, where the engineer would click it.
void clickRow(Ui_MainWindow *ui, int row)
{
    QListWidget *list = ui->ItemFunctions;
    QListWidgetItem *item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// A click on a check box's indicator.
void clickBox(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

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

} // namespace

class TestPageEntry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Timing::setScale(0.1); }
    void cleanupTestCase() { Timing::setScale(1.0); }

    // The flag read of the page entry sets the box and the controls that depend on it, and sends
    // nothing else; the engineer's click then writes the new state.
    void cloEntryShowsFlag_data()
    {
        QTest::addColumn<bool>("rdm");
        QTest::addColumn<int>("flag");
        for (bool rdm : {false, true}) {
            for (int flag : {0, 1, 0xFF})
                QTest::newRow(qPrintable(QStringLiteral("%1 flag %2").arg(rdm ? "RDM" : "DALI").arg(flag)))
                    << rdm << flag;
        }
    }
    void cloEntryShowsFlag()
    {
        QFETCH(bool, rdm);
        QFETCH(int, flag);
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
        // The other state than the driver's, as an earlier visit could have left the page.
        {
            QSignalBlocker quiet(ui->P7CheckBoxCLOEnable);
            ui->P7CheckBoxCLOEnable->setChecked(flag == 0);
        }
        for (QWidget *w : flagControls(ui))
            w->setEnabled(flag == 0);
        ui->labelStatus->clear();
        bench.tool->clearFrames();
        bench.device.clearAccesses();

        clickRow(ui, RowCLO);
        QVERIFY(idle(bench));
        QCOMPARE(ui->stackedWidget->currentIndex(), 6);
        QCOMPARE(ui->P7CheckBoxCLOEnable->isChecked(), flag != 0);
        for (QWidget *w : flagControls(ui))
            QVERIFY2(w->isEnabled() == (flag != 0), qPrintable(w->objectName()));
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
        clickBox(ui->P7CheckBoxCLOEnable);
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

    // An RDM timer mode byte without an item of the mode list fails the entry read: the list
    // stays as it was and the status says so; a known byte reads as before.
    void stdEntryModeByte_data()
    {
        QTest::addColumn<int>("modeByte");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("ok");
        QTest::newRow("ratio rescale timer") << 2 << 3 << true;
        QTest::newRow("3, no item") << 3 << 1 << false;
        QTest::newRow("255, no item") << 255 << 1 << false;
    }
    void stdEntryModeByte()
    {
        QFETCH(int, modeByte);
        QFETCH(int, index);
        QFETCH(bool, ok);
        RdmBench bench;
        SimLumenTimer::addRdmParameters(bench.device);
        bench.device.setFirmwareVersion(0x0102);
        bench.device.setByte(STDEnableParam, 1);
        bench.device.setByte(STDModeParam, quint8(modeByte));
        bench.device.setByte(STDShiftParam, 30);
        QVERIFY(bench.start());
        QVERIFY(bench.connectRDM(QStringLiteral("KAMRO-A46RKx"), 0x2164));
        QVERIFY(idle(bench));
        Ui_MainWindow *ui = bench.ui();
        ui->P8ComBoxSTDMode->setCurrentIndex(1);
        ui->P8SpinBoxSTDMidnightShift->setValue(0);

        clickRow(ui, RowSTD);
        QVERIFY(idle(bench));
        QCOMPARE(ui->stackedWidget->currentIndex(), 7);
        QCOMPARE(ui->P8ComBoxSTDMode->currentIndex(), index);
        QCOMPARE(ui->labelStatus->text(), ok ? TransReadSuccessfully[true] : TransCommFailed[true]);
        QCOMPARE(ui->P8SpinBoxSTDMidnightShift->value(), ok ? 30 : 0);
        QVERIFY(ui->P8ButtonReadSTDMode->isEnabled());
    }
};

QTEST_MAIN(TestPageEntry)
#include "tst_pageentry.moc"
