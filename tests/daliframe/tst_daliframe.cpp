// Source encoding: UTF-8.
// The DALI page controllers' frame on the simulated tool: widget wiring, page switching, the
// read-all chain with its driver summary and record, and the configuration file.
#include <QtTest>

#include "DRV_dalicontroller.h"
#include "DRV_modeltables.h"
#include "DRV_pagefactory.h"
#include "DRV_translation.h"
#include "DriverBench.h"
#include "SimDaliMultiBus.h"
#include "SimDaliReadAll.h"
#include "configfile/DRV_configfile.h"
#include "overview/DRV_drivesummary.h"

#include <QAction>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// The same lookup feeds the information list handed to a new controller and the expected name of
// its configuration file, so the two sides of a save test cannot drift apart.
quint64 gtinOf(const QString &variant)
{
    return ModelTables::DALIDriverDataBaseGTIN().value(variant);
}

// How many receivers a form signal has (a test's look behind QObject's protected accessor). The
// accessor is reached through a member pointer, so the object is called as the QObject it is.
struct Receivers : QObject {
    // The signal must be given as the SIGNAL() macro spells it, parameter types included, because
    // receivers() matches by that text. The result counts connections, so a slot connected twice
    // counts as two.
    static int of(QObject *o, const char *signal)
    {
        // The protected member has to be named through the derived class for the access check to
        // pass. Its type still belongs to QObject, which is why the pointer can then be applied to
        // any object without a cast.
        int (QObject::*count)(const char *) const = &Receivers::receivers;
        return (o->*count)(signal);
    }
};

// Counts the times a widget is disabled.
class DisableCounter : public QObject
{
public:
    // The filter is installed on the watched widget, so counting starts at construction. Make the
    // counter after the controller when the disabling done at start-up must not be counted.
    explicit DisableCounter(QWidget *w) : m_w(w) { w->installEventFilter(this); }
    int count = 0;

protected:
    // Returns false so that the event goes on to the widget as usual; the counter only listens.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Qt sends EnabledChange after the state has changed, so isEnabled() already gives the new
        // state here. Enabling the widget again sends the same event and is left out by this test.
        if (o == m_w && e->type() == QEvent::EnabledChange && !m_w->isEnabled())
            ++count;
        return false;
    }

private:
    QWidget *m_w;
};

// Compares the first two bytes of a three-byte frame and ignores the third. The cast to quint8
// matters where char is signed: the byte 197 would otherwise read as -59 and not match.
bool isDaliFrame(const QByteArray &f, int b0, int b1)
{
    return f.size() == 3 && quint8(f[0]) == b0 && quint8(f[1]) == b1;
}

// The boolean of each comparison is added as 0 or 1. Callers mostly ask whether the count is above
// zero, since a chain may send the same selection several times.
int countFrames(const QList<QByteArray> &frames, int b0, int b1)
{
    int n = 0;
    for (const QByteArray &f : frames)
        n += isDaliFrame(f, b0, b1);
    return n;
}

// Makes a file unwritable for this process for its lifetime: by its permissions, and where they
// do not bind (a process of the superuser) by the file system's immutable flag.
class Unwritable
{
public:
    // Clears the flag only if make() set it. An immutable file cannot be deleted, so an object of
    // this class has to be declared after the temporary folder that holds the file: it is then
    // destroyed first and the folder can be removed.
    ~Unwritable()
    {
        if (!m_immutable.isEmpty())
            setImmutable(m_immutable, false);
    }
    // Tries the mild way first and checks the effect by opening the file, not by reading the
    // permissions back. Returns false when the file can still be opened for writing after both
    // ways; the caller then skips its test.
    bool make(const QString &path)
    {
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        if (!writable(path))
            return true;
        // The path is remembered only when the flag was really set, so the destructor does not
        // touch a file that was handled by permissions alone.
        if (setImmutable(path, true))
            m_immutable = path;
        return !writable(path);
    }

private:
    // Opening with ReadWrite does not truncate, so the probe leaves the content as it was, and the
    // test can later compare it byte for byte. The file must exist already, because this mode
    // would create a missing one.
    static bool writable(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadWrite);
    }
    static bool setImmutable(const QString &path, bool on)
    {
        // A read-only descriptor is enough for the flag requests, and it is the one that can still
        // be had once the write permissions are gone.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        if (fd < 0)
            return false;
        // The flags are read, changed in one bit and written back, so that the file's other
        // attributes survive. A file system without such flags fails at the first request, and
        // nothing is written.
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        // The descriptor is closed on both outcomes before the result of the last request made is
        // returned.
        return ok;
    }
    QString m_immutable;
};

const quint64 kDriverGTIN = 2009137999999ULL; // not the table's: the read-all must replace it
// Shows up in decimal in the summary text as "Driver ID: 4242" and, together with the GTIN,
// determines the name of the driver record.
const quint64 kDriverID = 4242ULL;

} // namespace

// Drives real page controllers through the form's widgets and judges them by what can be seen
// outside: labels, message boxes, bus frames and files, plus the values the controller holds. A
// test starts its own bench, gets a controller from build() and gives it back with finish(). Where
// a simulated driver is attached, it is detached after finish(), while it still exists.
class TestDaliFrame : public QObject
{
    Q_OBJECT

    DALIPageController *build(DriverBench &bench, const QString &className, const QString &family,
                              const QString &variant, int mode = 0, int addr = 255)
    {
        // The family is chosen in the form before the controller is created, so the controller
        // finds it in place when it starts.
        bench.chooseFamily(0, family);
        // The positions in this list matter to the receiver: a flag, the variant's name, its GTIN
        // and the driver address. The address defaults to 255; tests that pass 9 look for it again
        // after an address mode has been loaded.
        const QVariantList info{true, variant, gtinOf(variant), addr};
        // The cast gives null when the factory returns nothing or a controller of another kind, so
        // callers check the result before using it.
        auto *c = qobject_cast<DALIPageController *>(
            CreatePageController(className, bench.ui(), bench.link.get(), mode, info));
        // Waits for the chain that construction may start, because a test that acted earlier would
        // mix its own frames and boxes with those of the start-up. A timeout only warns and the
        // controller is still returned, so the test's own checks decide.
        if (c && !QTest::qWaitFor([c] { return !c->isChainRunning(); }, 15000))
            qWarning("start-up chain did not end");
        return c;
    }

    // Accepts null. The short wait runs the event loop so that a deferred deletion takes place
    // here; the pointer must not be used afterwards.
    void finish(DALIPageController *c)
    {
        if (c)
            c->EndController();
        QTest::qWait(20);
    }

    // Presses Read all and waits for the chain's end; false when it did not end.
    bool readAll(DALIPageController *c, int timeoutMs = 120000)
    {
        // The click is queued and then run from the event loop during the following wait. Without
        // that wait the end condition would already hold before the chain had begun, and the
        // function would report success for a read that never ran.
        QTimer::singleShot(0, c, [c] { c->ui->P1ButtonReadAllData->click(); });
        QTest::qWait(30);
        // Both conditions are needed: the chain must have ended and the controller's read progress
        // must be gone as well. The limit is in real milliseconds.
        return QTest::qWaitFor([c] { return !c->isChainRunning() && !c->ReadProgress; }, timeoutMs);
    }

    // Gives the channels distinguishable values: index 0 has voltage 400 and current 1000, index 2
    // has 402 and 1020. A value read from the wrong channel therefore shows in the comparison. The
    // open-circuit byte is 1 on all of them, so its sum tells how many channels were read.
    static void setChannels(SimReadAllDriver &d, int count)
    {
        for (int i = 0; i < count; ++i) {
            SimChannelReadings ch;
            ch.voltage = quint16(400 + i);
            ch.current = quint16(1000 + 10 * i);
            ch.openCircuit = 1;
            d.setChannel(i, ch);
        }
    }

    // Sets only what the tests vary or look up by name. The mains values they expect, such as 2305
    // and 12345, are not set here and come from the simulator's own defaults.
    static SimDriverReadings readings(quint16 firmware)
    {
        SimDriverReadings r;
        r.firmware = firmware;
        r.id = kDriverID;
        r.shutdown = 2;
        return r;
    }

private slots:
    // Runs once, before the first bench exists. The limits these tests hand to QTest's wait
    // functions are plain milliseconds and are not changed by it.
    void initTestCase() { Timing::setScale(0.1); }
    // Runs after each data row, also when the row failed and returned early. Some tests install a
    // chooser that refers to their local variables, so it must not outlive them and reach the next
    // row.
    void cleanup() { ConfigDialogs::setChooser({}); }

    // ------------------------------------------------------------------ wiring

    void wiringPerModel_data()
    {
        // The expected count is 1 where the model uses the widget and 0 where it does not. The
        // zero rows carry as much weight: they catch a controller that connects a channel, page or
        // button its model lacks.
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<int>("receivers");
        const auto row = [](const char *name, const char *cls, const char *fam, const char *var, const char *w,
                            const char *sig, int n) {
            // QTest stores a const char pointer as a QString, which is why the columns can be
            // declared as QString while the rows are written as plain literals.
            QTest::newRow(name) << cls << fam << var << w << sig << n;
        };
        // The macro's text is what receivers() expects. It goes through the QString column and is
        // turned back with toLatin1(), which is lossless for these ASCII signatures.
        const char *released = SIGNAL(released());
        const char *state = SIGNAL(stateChanged(int));
        const char *value = SIGNAL(valueChanged(int));
        const char *index = SIGNAL(currentIndexChanged(int));
        row("1741 no standby", "MainWindow1741DALI", "KAMRO-A40LDx", "KAMRO-A40LDA", "P6ButtonWriteStandby", released, 0);
        row("1741 CH3 mask", "MainWindow1741DALI", "KAMRO-A40LDx", "KAMRO-A40LDA", "P10CheckBoxChannel3Mask", state, 1);
        row("1741 no CH4 mask", "MainWindow1741DALI", "KAMRO-A40LDx", "KAMRO-A40LDA", "P10CheckBoxChannel4Mask", state, 0);
        row("1767 no address mode", "MainWindow1767DALI", "KAMRO-A42LDx", "KAMRO-A42LDA", "P1CheckBoxAddrMode", state, 0);
        row("1767 no mode notice", "MainWindow1767DALI", "KAMRO-A42LDx", "KAMRO-A42LDA", "P1ComBoxAddrMode", index, 0);
        row("1767 no all current", "MainWindow1767DALI", "KAMRO-A42LDx", "KAMRO-A42LDA", "P3HSliderProgramCurrentAll", value, 0);
        row("1767 no channel page", "MainWindow1767DALI", "KAMRO-A42LDx", "KAMRO-A42LDA", "P10ButtonRDMModeRead", released, 0);
        row("1767 no CH2", "MainWindow1767DALI", "KAMRO-A42LDx", "KAMRO-A42LDA", "P1SpinBoxCH2Current", value, 0);
        row("1767 CH1 slider", "MainWindow1767DALI", "KAMRO-A42LDx", "KAMRO-A42LDA", "P3HSliderProgramCurrentCH01", value, 1);
        row("1786 standby", "MainWindow1786DALI", "KAMRO-A43LCx", "KAMRO-A43LCA", "P6ButtonWriteStandby", released, 1);
        row("1786 CH3 spin", "MainWindow1786DALI", "KAMRO-A43LCx", "KAMRO-A43LCA", "P3SpinBoxProgramCurrentValueCH03", value, 1);
        row("1786 no CH4 spin", "MainWindow1786DALI", "KAMRO-A43LCx", "KAMRO-A43LCA", "P3SpinBoxProgramCurrentValueCH04", value, 0);
        row("2164 CH4 mask", "MainWindow2164DALI", "KAMRO-A46RKx", "KAMRO-A46RKA", "P10CheckBoxChannel4Mask", state, 1);
        row("2164 CH4 overview", "MainWindow2164DALI", "KAMRO-A46RKx", "KAMRO-A46RKA", "P1SpinBoxCH4Current", value, 1);
        row("218A no CH3", "MainWindow218ADALI", "KAMRO-A45LCx", "KAMRO-A45LCA", "P1SpinBoxCH3Current", value, 0);
        row("218A standby read", "MainWindow218ADALI", "KAMRO-A45LCx", "KAMRO-A45LCA", "P6ButtonReadStandby", released, 1);
        // The 1767 row with the same widget and signal expects 0, so the pair shows that this
        // connection depends on the model.
        row("218A mode notice back", "MainWindow218ADALI", "KAMRO-A45LCx", "KAMRO-A45LCA", "P1ComBoxAddrMode", index, 1);
        row("dimming spin shares", "MainWindow2175DALI", "KAMRO-A44LCx", "KAMRO-A44LCA", "P6SpinBoxDimLevel", value, 1);
        row("CH1 mask never", "MainWindow2175DALI", "KAMRO-A44LCx", "KAMRO-A44LCA", "P10CheckBoxChannel1Mask", state, 0);
        row("save action", "MainWindow178DDALI", "KAMRO-A41LDx", "KAMRO-A41LDA", "actionSave", SIGNAL(triggered(bool)), 1);
    }
    void wiringPerModel()
    {
        QFETCH(QString, className);
        QFETCH(QString, family);
        QFETCH(QString, variant);
        QFETCH(QString, widget);
        QFETCH(QString, signal);
        QFETCH(int, receivers);
        DriverBench bench;
        QVERIFY(bench.start());
        // Searched as a QObject and not as a QWidget, because one row names an action, which is no
        // widget.
        QObject *w = bench.win->findChild<QObject *>(widget);
        QVERIFY2(w, qPrintable(widget));
        const QByteArray sig = signal.toLatin1();
        // The form's own receivers (a toolbar button follows its action) are not the controller's.
        const int before = Receivers::of(w, sig.constData());
        // The broadcast mode is used by the tests that attach no simulated driver to the tool;
        // here only the connections made during construction are of interest.
        DALIPageController *c = build(bench, className, family, variant, DriverPageController::ModeBroadcast);
        QVERIFY(c);
        QCOMPARE(Receivers::of(w, sig.constData()) - before, receivers);
        finish(c);
    }

    // A controller that replaced another one is the only receiver of the form.
    void replacedControllerIsDeaf()
    {
        DriverBench bench;
        QVERIFY(bench.start());
        // Only the actions need a count taken beforehand, because a toolbar button follows them.
        // The other widgets below are compared with absolute numbers.
        const int actionBefore = Receivers::of(bench.ui()->actionLoad, SIGNAL(triggered(bool)));
        DALIPageController *first =
            build(bench, "MainWindow1786DALI", "KAMRO-A43LCx", "KAMRO-A43LCA", DriverPageController::ModeBroadcast);
        QVERIFY(first);
        // The first controller is ended before the second is built, in the order the factory's
        // user must keep: both work on the same form, and connections left behind would add to the
        // counts below.
        finish(first);
        DALIPageController *second =
            build(bench, "MainWindow218ADALI", "KAMRO-A45LCx", "KAMRO-A45LCA", DriverPageController::ModeBroadcast);
        QVERIFY(second);
        // Both models have a standby button, so a connection left over from the first controller
        // would make this 2.
        QCOMPARE(Receivers::of(bench.ui()->P6ButtonWriteStandby, SIGNAL(released())), 1);
        QCOMPARE(Receivers::of(bench.ui()->actionLoad, SIGNAL(triggered(bool))) - actionBefore, 1);
        QCOMPARE(Receivers::of(bench.ui()->ItemFunctions, SIGNAL(itemSelectionChanged())), 1);
        // Channel 3 belonged to the replaced three-channel controller only.
        QCOMPARE(Receivers::of(bench.ui()->P1SpinBoxCH3Current, SIGNAL(valueChanged(int))), 0);
        finish(second);
    }

    // ------------------------------------------------------------------ page switch

    void pageSwitch_data()
    {
        // Only the 1767 has no channel page; the flag changes the expectation for row 1 and for
        // nothing else.
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<bool>("channelPage");
        QTest::newRow("1741") << "MainWindow1741DALI" << "KAMRO-A40LDx" << "KAMRO-A40LDA" << true;
        QTest::newRow("1767") << "MainWindow1767DALI" << "KAMRO-A42LDx" << "KAMRO-A42LDA" << false;
        QTest::newRow("1786") << "MainWindow1786DALI" << "KAMRO-A43LCx" << "KAMRO-A43LCA" << true;
        QTest::newRow("178D") << "MainWindow178DDALI" << "KAMRO-A41LDx" << "KAMRO-A41LDA" << true;
        QTest::newRow("2164") << "MainWindow2164DALI" << "KAMRO-A46RKx" << "KAMRO-A46RKA" << true;
        QTest::newRow("2175") << "MainWindow2175DALI" << "KAMRO-A44LCx" << "KAMRO-A44LCA" << true;
        QTest::newRow("218A") << "MainWindow218ADALI" << "KAMRO-A45LCx" << "KAMRO-A45LCA" << true;
    }
    // Rows to page indexes; the four rows with a first read disable the list until it is answered.
    void pageSwitch()
    {
        QFETCH(QString, className);
        QFETCH(QString, family);
        QFETCH(QString, variant);
        QFETCH(bool, channelPage);
        DriverBench bench;
        // The tool is given a pointer to this local driver, which is destroyed before the bench
        // because it is declared after it. That is why the bus is set back to null at the end of
        // the test.
        SimReadAllDriver driver(gtinOf(variant), 0x1234, readings(0x0200));
        bench.tool->setDaliBus(&driver);
        QVERIFY(bench.start());
        // Row 0 is selected before the controller exists, so the steps start from a known row. A
        // step must name a row other than the current one, since selecting the same row again
        // emits no signal; the list therefore begins with 2 and returns to 0 at the end.
        bench.ui()->ItemFunctions->setCurrentRow(0);
        DALIPageController *c = build(bench, className, family, variant);
        QVERIFY(c);
        QListWidget *list = bench.ui()->ItemFunctions;
        // Created after build(), so that the disabling during the start-up chain is not taken for
        // a first read.
        DisableCounter disabled(list);

        // Row -> page index (-1: the page stays) and whether the row starts a first read.
        struct Step { int row; int page; bool firstRead; };
        // Rows and page indexes do not run in parallel: row 1 leads to page 9, row 8 to page 10
        // and row 9 to page 8. Row 4 keeps the page that is shown, as does row 1 on the model
        // without a channel page.
        const Step steps[] = {{2, 2, false}, {1, channelPage ? 9 : -1, channelPage}, {3, 3, true}, {4, -1, false},
                              {5, 5, false}, {6, 6, true}, {7, 7, true}, {8, 10, false}, {9, 8, false},
                              {0, 0, false}};
        for (const Step &s : steps) {
            // Kept for the rows marked -1, where the expected page is whichever one was showing
            // before the step.
            const int before = bench.ui()->stackedWidget->currentIndex();
            const int disabledBefore = disabled.count;
            list->setCurrentRow(s.row);
            // A row without a first read passes at once, as the list is still enabled. For the
            // others this waits for the answer, and the next step must not come earlier because a
            // disabled list marks a read under way.
            QVERIFY2(QTest::qWaitFor([list] { return list->isEnabled(); }, 20000), qPrintable(QString::number(s.row)));
            QTest::qWait(10);
            QCOMPARE(bench.ui()->stackedWidget->currentIndex(), s.page < 0 ? before : s.page);
            // The list is enabled again by now, so its state says nothing; only the counter can
            // tell that it was disabled in between.
            QCOMPARE(disabled.count > disabledBefore, s.firstRead);
        }
        finish(c);
        bench.tool->setDaliBus(nullptr);
    }

    // ------------------------------------------------------------------ read all

    void readAllSingleAddress_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("firmware");
        QTest::addColumn<int>("channels");     // channels read and shown
        QTest::addColumn<int>("version");      // FirmwareVersion afterwards
        QTest::addColumn<bool>("ch1Zeroed");   // the open-circuit byte zeroes CH1's current
        // The driver reports 0x0305, yet the controller ends with version 1: this model does not
        // take the version from the driver.
        QTest::newRow("218A two channels, version fixed")
            << "MainWindow218ADALI" << "KAMRO-A45LCx" << "KAMRO-A45LCA" << 0x0305 << 2 << 1 << false;
        // In the firmware word the high byte is the S part and the low byte the E part, so 0x0001
        // is S00E01 and 0x0100 is S01E00. With the former this family reads a single channel, with
        // the latter all three.
        QTest::newRow("1786 S00E01 KAMRO") << "MainWindow1786DALI" << "KAMRO-A43LCx" << "KAMRO-A43LCA" << 0x0001 << 1
                                           << 1 << false;
        QTest::newRow("1786 S01E00") << "MainWindow1786DALI" << "KAMRO-A43LCx" << "KAMRO-A43LCA" << 0x0100 << 3
                                     << 0x0100 << false;
        // The same class and firmware as the one-channel row above, but another family, and three
        // channels are read. The channel count thus depends on the family as well as on the
        // version.
        QTest::newRow("1786 SIVEN-B50Tx S00E01") << "MainWindow1786DALI" << "SIVEN-B50Tx" << "SIVEN-B50TB" << 0x0001
                                                 << 3 << 1 << false;
        QTest::newRow("2175 S00E00") << "MainWindow2175DALI" << "KAMRO-A44LCx" << "KAMRO-A44LCA" << 0 << 1 << 0
                                     << false;
        QTest::newRow("2175 SIVEN-B51Tx S00E00") << "MainWindow2175DALI" << "SIVEN-B51Tx" << "SIVEN-B51TB" << 0 << 3
                                                 << 0 << false;
        QTest::newRow("2164 S00E02") << "MainWindow2164DALI" << "KAMRO-A46RKx" << "KAMRO-A46RKA" << 2 << 4 << 2
                                     << false;
        // The simulated driver has four channels with data, yet only the first is read, and its
        // current ends as 0 although the driver holds 1000.
        QTest::newRow("1741 channel 1 only") << "MainWindow1741DALI" << "KAMRO-A40LDx" << "KAMRO-A40LDA" << 0x0203 << 1
                                             << 0x0203 << true;
        QTest::newRow("1767 no search") << "MainWindow1767DALI" << "KAMRO-A42LDx" << "KAMRO-A42LDA" << 0x0102 << 1
                                        << 0x0102 << true;
    }
    void readAllSingleAddress()
    {
        QFETCH(QString, className);
        QFETCH(QString, family);
        QFETCH(QString, variant);
        QFETCH(int, firmware);
        QFETCH(int, channels);
        QFETCH(int, version);
        QFETCH(bool, ch1Zeroed);
        DriverBench bench;
        SimReadAllDriver driver(kDriverGTIN, 0x1234, readings(quint16(firmware)));
        // Four channels are filled whatever the model reads, so a controller that reads too many
        // gets valid answers and is caught by the counts below instead of by a communication
        // error.
        setChannels(driver, 4);
        bench.tool->setDaliBus(&driver);
        QVERIFY(bench.start());
        DALIPageController *c = build(bench, className, family, variant);
        QVERIFY(c);
        // The frames and boxes of the start-up chain are dropped here, so that the checks below
        // speak of the read-all alone.
        bench.tool->clearFrames();
        bench.boxes->texts.clear();

        QVERIFY(readAll(c));
        QCOMPARE(bench.ui()->labelStatus->text(), TransReadSuccessfully[true]);
        QVERIFY(bench.ui()->P1ButtonReadAllData->isEnabled());
        QCOMPARE(int(c->FirmwareVersion), version);
        QCOMPARE(c->DriverModelGTIN, kDriverGTIN);
        QCOMPARE(c->TempDriverID, kDriverID);
        QCOMPARE(c->TempACVoltage, 2305u);
        QCOMPARE(c->TempACCurrent, 12345u);
        QCOMPARE(c->TempApparentPower, 1500u);
        QCOMPARE(c->TempCH01Voltage, 400u);
        QCOMPARE(c->TempCH01Current, ch1Zeroed ? 0u : 1000u);
        // Picks the last channel the row expects, so one comparison serves one to four channels:
        // with 3 channels, index 2 gives TempCH03Voltage and the expected value is 402.
        const quint32 lastVoltage[] = {c->TempCH01Voltage, c->TempCH02Voltage, c->TempCH03Voltage, c->TempCH04Voltage};
        QCOMPARE(lastVoltage[channels - 1], quint32(400 + channels - 1));
        QCOMPARE(c->TempOVP, quint32(channels)); // one open-circuit byte per channel read, added
        QCOMPARE(c->TempDOTP, 2u);               // derating 0 plus shutdown 2
        QCOMPARE(c->DALIDriverAddr, 255);

        // The summary: shown once, with the channel lines read; OK writes no record.
        QCOMPARE(bench.boxes->texts.size(), 1);
        const QString summary = bench.boxes->texts.last();
        // The identity in the box is the simulated driver's and not the one from the model table,
        // so the summary is made from values that were read.
        QVERIFY(summary.startsWith(QStringLiteral("Driver GTIN: 2009137999999\nDriver ID: 4242\n")));
        QCOMPARE(summary.count(QStringLiteral("Output voltage: ")), channels);
        QVERIFY(summary.contains(QStringLiteral("OVP: True\n")));
        QCOMPARE(bench.boxes->titles.last(), QStringLiteral("Tip"));
        QVERIFY(!QFile::exists(QStringLiteral("Profile/") + DriverRecordFileName(kDriverGTIN, kDriverID)));

        // Per-channel reads select the channel with DTR2 251..; the whole driver with DTR2 0.
        const QList<QByteArray> frames = bench.tool->frames();
        // 197 is the DALI address byte of DTR2. 251 belongs to channel 2 and 253 to channel 4.
        // Comparing two booleans makes the check work both ways: a missing selection fails, and so
        // does one sent by a model that has no such channel.
        QCOMPARE(countFrames(frames, 197, 251) > 0, channels >= 2);
        QCOMPARE(countFrames(frames, 197, 253) > 0, channels >= 4);
        QVERIFY(countFrames(frames, 197, 0) > 0);
        // Only the classes with a bus search read the addressing mode (bank 8) first.
        QCOMPARE(countFrames(frames, 195, 8) > 0, className != QLatin1String("MainWindow1767DALI"));
        finish(c);
        bench.tool->setDaliBus(nullptr);
    }

    // A driver in multiple-address mode: the search gives the addresses, the channel reads go to
    // the channels' own devices; the next read-all keeps the root and searches no more.
    void readAllMultipleAddresses()
    {
        DriverBench bench;
        SimDaliMultiBus bus(7);
        SimDaliChannelGear *root = bus.addRoot(0x03);
        // The argument counts from zero, so this gear is channel 2. It gets channel readings only,
        // while the readings of the whole driver are set on the root.
        SimDaliChannelGear *second = bus.addChannel(1);
        SimSetDriverReadings(*root, kDriverGTIN, readings(0x0101));
        SimChannelReadings ch1;
        ch1.voltage = 480;
        ch1.current = 1200;
        SimSetChannelReadings(*root, ch1);
        SimChannelReadings ch2;
        ch2.voltage = 470;
        ch2.current = 1100;
        // The only short circuit on the bus, so the expected sum of 1 shows that the status of the
        // second device was read.
        ch2.shortCircuit = 1;
        SimSetChannelReadings(*second, ch2);
        bench.tool->setDaliBus(&bus);
        QVERIFY(bench.start());
        DALIPageController *c = build(bench, "MainWindow218ADALI", "KAMRO-A45LCx", "KAMRO-A45LCA");
        QVERIFY(c);
        // The form already shows the multiple-address mode after the start-up chain, before the
        // first read-all; no test code selected it.
        QCOMPARE(bench.ui()->P1ComBoxAddrMode->currentIndex(), 1);

        QVERIFY(readAll(c));
        QCOMPARE(bench.ui()->labelStatus->text(), TransReadSuccessfully[true]);
        QVERIFY(root->shortAddress >= 0 && second->shortAddress >= 0);
        // DALI puts a short address into a command's address byte shifted left by one, with the
        // lowest bit set: short address 3 becomes 7. The controller stores this byte and not the
        // plain address. A negative short address means that none was assigned.
        const int rootAddr = 2 * root->shortAddress + 1;
        const int secondAddr = 2 * second->shortAddress + 1;
        QCOMPARE(c->DALIDriverAddr, rootAddr);
        QCOMPARE(c->DALIChannelAddr.value(0), rootAddr);
        QCOMPARE(c->DALIChannelAddr.value(1), secondAddr);
        QCOMPARE(c->TempCH01Voltage, 480u);
        QCOMPARE(c->TempCH02Voltage, 470u);
        QCOMPARE(c->TempCH02Current, 1100u);
        QCOMPARE(c->TempSCP, 1u);
        QCOMPARE(c->DriverModelGTIN, kDriverGTIN);
        QCOMPARE(c->TempACCurrent, 12345u); // by broadcast: the root alone has bank 7

        bench.tool->clearFrames();
        QVERIFY(readAll(c));
        QCOMPARE(c->DALIDriverAddr, rootAddr);
        QCOMPARE(c->DALIChannelAddr.value(1), secondAddr);
        // 0xA5 and 0xA7 are the DALI commands INITIALISE and RANDOMISE, which open an address
        // search. Their absence shows that the second read-all works with the addresses it already
        // has.
        for (const QByteArray &f : bench.tool->frames())
            QVERIFY(!(f.size() == 3 && (quint8(f[0]) == 0xA5 || quint8(f[0]) == 0xA7)));
        finish(c);
        bench.tool->setDaliBus(nullptr);
    }

    void readAllFailure_data()
    {
        // The two rows break the chain at different depths: one at its first read, the other after
        // identity and measured values have been taken.
        QTest::addColumn<bool>("searchFails");
        QTest::newRow("channel 2 short circuit unanswered") << false;
        QTest::newRow("addressing mode unanswered") << true;
    }
    // A failed step ends the chain: no summary, the values read so far kept, the button back.
    void readAllFailure()
    {
        QFETCH(bool, searchFails);
        DriverBench bench;
        SimReadAllDriver driver(kDriverGTIN, 0x1234, readings(0x0001));
        setChannels(driver, 3);
        bench.tool->setDaliBus(&driver);
        QVERIFY(bench.start());
        DALIPageController *c = build(bench, "MainWindow2175DALI", "KAMRO-A44LCx", "KAMRO-A44LCA", 0);
        QVERIFY(c);
        // Set explicitly so that the later check can show that a failed chain leaves the driver
        // address alone.
        c->DALIDriverAddr = 255;
        // The silence is switched on only after build(), as the start-up chain needs its answers
        // too.
        if (searchFails)
            driver.silentBank = 8;
        else
            driver.silenceAt(251, 206, 24); // the READ and its resend of the same location
        bench.boxes->texts.clear();

        QVERIFY(readAll(c));
        QCOMPARE(bench.ui()->labelStatus->text(), TransCommFailed[true]);
        // Compares the whole list, so it demands exactly one box: the failure is told once and no
        // summary follows it.
        QCOMPARE(bench.boxes->texts, QStringList{TransCommFailed[true]});
        QVERIFY(bench.ui()->P1ButtonReadAllData->isEnabled());
        QVERIFY(bench.ui()->ItemFunctions->isEnabled());
        QCOMPARE(c->DALIDriverAddr, 255);
        if (searchFails) {
            // The command type stays at the step that failed, which makes it the means to tell how
            // far the chain came. At this point the GTIN is still the table's, because the
            // driver's own has not been read.
            QCOMPARE(c->CMDType, QStringLiteral("ReadAll_CheckAddr"));
            QCOMPARE(c->DriverModelGTIN, gtinOf("KAMRO-A44LCA"));
        } else {
            QCOMPARE(c->CMDType, QStringLiteral("ReadAll_Read_StatusSCP2"));
            QCOMPARE(int(c->FirmwareVersion), 1);
            QCOMPARE(c->DriverModelGTIN, kDriverGTIN);
            QCOMPARE(c->TempDriverID, kDriverID);
            // Channel 3's current is present although the chain stopped at channel 2's
            // short-circuit status. The chain thus reads the currents of the channels before it
            // turns to these states.
            QCOMPARE(c->TempCH03Current, 1020u);
            QCOMPARE(int(driver.dtr2), 251); // no closing DTR2 0 after a failure
        }
        // The chain can run again once the driver answers.
        driver.silentBank = -1;
        // Takes back the silence at one location, as the line above does for the bank. Both are
        // reset, whichever of them the row used.
        driver.silenceAt(-1, -1, -1);
        bench.boxes->texts.clear();
        QVERIFY(readAll(c));
        QCOMPARE(bench.ui()->labelStatus->text(), TransReadSuccessfully[true]);
        finish(c);
        bench.tool->setDaliBus(nullptr);
    }

    void summaryRecord_data()
    {
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<bool>("escape");
        QTest::newRow("written") << false << false;
        QTest::newRow("name taken by a folder") << true << false;
        QTest::newRow("Escape writes nothing") << false << true;
    }
    // Save in the summary box writes the record into Profile; a failed write is shown; Escape
    // closes the box without a record.
    void summaryRecord()
    {
        QFETCH(bool, blocked);
        QFETCH(bool, escape);
        DriverBench bench;
        SimReadAllDriver driver(kDriverGTIN, 0x1234, readings(0x0001));
        setChannels(driver, 2);
        bench.tool->setDaliBus(&driver);
        QVERIFY(bench.start());
        DALIPageController *c = build(bench, "MainWindow218ADALI", "KAMRO-A45LCx", "KAMRO-A45LCA");
        QVERIFY(c);
        // Built from the GTIN and ID that the driver will report, so the path is known before the
        // read-all has run.
        const QString record = QDir::current().filePath("Profile/" + DriverRecordFileName(kDriverGTIN, kDriverID));
        // A folder that bears the record's name makes the write fail even for the superuser, whom
        // file permissions would not stop.
        if (blocked)
            QVERIFY(QDir().mkpath(record));
        QString shownSummary;
        // Called when the bench sees a box, while the controller is still waiting in it. The
        // lambda refers to the local text, so the hook is cleared at the end of the test.
        bench.boxes->onShow = [&shownSummary, escape] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // Leaves other boxes alone. In the blocked row a second box reports the failed write;
            // it must neither replace the stored summary nor be answered here.
            if (!box || !box->text().startsWith(QStringLiteral("Driver GTIN")))
                return;
            shownSummary = box->text();
            if (escape) {
                QTest::keyClick(box, Qt::Key_Escape);
                return;
            }
            // The button is found by its label, so a change of that label in the summary box has
            // to be followed here; otherwise no record is written.
            for (QAbstractButton *b : box->buttons()) {
                if (b->text() == QStringLiteral("Save"))
                    b->click();
            }
        };
        bench.boxes->texts.clear();

        QVERIFY(readAll(c));
        QVERIFY(!shownSummary.isEmpty());
        if (escape) {
            QVERIFY(!QFile::exists(record));
            QCOMPARE(bench.boxes->texts.size(), 1);
        } else if (blocked) {
            // One box for the summary and one for the failure. The status line repeats the text of
            // the second, which includes the path in native form.
            QCOMPARE(bench.boxes->texts.size(), 2);
            QCOMPARE(bench.boxes->texts.last(), TransRecordWriteFailed[true] + QDir::toNativeSeparators(record));
            QCOMPARE(bench.ui()->labelStatus->text(), bench.boxes->texts.last());
        } else {
            QFile f(record);
            QVERIFY(f.open(QIODevice::ReadOnly));
            // The record holds the text of the box with Windows line ends, in the local encoding.
            // The summary is copied first because replace() changes the string it is called on.
            QCOMPARE(QString::fromLocal8Bit(f.readAll()), QString(shownSummary).replace("\n", "\r\n"));
            QCOMPARE(bench.boxes->texts.size(), 1);
        }
        bench.boxes->onShow = nullptr;
        finish(c);
        bench.tool->setDaliBus(nullptr);
    }

    // ------------------------------------------------------------------ configuration file

    void saveLoadRoundTrip_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("channels");
        QTest::newRow("218A") << "MainWindow218ADALI" << "KAMRO-A45LCx" << "KAMRO-A45LCA" << 2;
        QTest::newRow("1786 (reads older keys too)") << "MainWindow1786DALI" << "KAMRO-A43LCx" << "KAMRO-A43LCA" << 3;
        QTest::newRow("1767 (no address mode)") << "MainWindow1767DALI" << "KAMRO-A42LDx" << "KAMRO-A42LDA" << 1;
    }
    void saveLoadRoundTrip()
    {
        QFETCH(QString, className);
        QFETCH(QString, family);
        QFETCH(QString, variant);
        QFETCH(int, channels);
        DriverBench bench;
        QVERIFY(bench.start());
        // The address 9 is given here and must come back below when the file restores address mode
        // 1.
        DALIPageController *c = build(bench, className, family, variant, DriverPageController::ModeBroadcast, 9);
        QVERIFY(c);
        Ui_MainWindow *ui = bench.ui();
        QSpinBox *const boxes[] = {ui->P1SpinBoxCH1Current, ui->P1SpinBoxCH2Current, ui->P1SpinBoxCH3Current};
        // The 1767 has no address mode. This flag turns off setting it, expecting its key in the
        // file and expecting the address to change on load.
        const bool addressMode = className != QLatin1String("MainWindow1767DALI");
        if (addressMode)
            ui->P1ComBoxAddrMode->setCurrentIndex(1);
        // Gives 700, 800 and 900 for up to three channels, so values swapped between channels
        // would be noticed.
        for (int n = 0; n < channels; ++n)
            boxes[n]->setValue(700 + 100 * n);
        ui->P1RButtonNTCType33K->setChecked(true);
        ui->P1SpinBoxOTPStartPoint->setValue(95);
        ui->P1SpinBoxOTPEndPoint->setValue(105);

        QTemporaryDir folder;
        QString chosen = folder.path();
        // The chooser refers to the variable, so later assignments redirect the same dialog: first
        // to a folder for Save, then to the file for Load, at last to an empty string, which
        // counts as cancelled.
        ConfigDialogs::setChooser([&chosen](bool) { return chosen; });
        emit ui->actionSave->triggered(false);
        // The name is "config", the variant and the GTIN in decimal, without separators.
        const QString path = folder.filePath("config" + variant + QString::number(gtinOf(variant)) + ".ini");
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QCOMPARE(ui->labelStatus->text(), TransSaveProfile[true]);
        {
            // Read through a separate settings object in its own block, so it is gone before the
            // load. Keys asked for without a group are those of the [General] section.
            QSettings file(path, QSettings::IniFormat);
            QCOMPARE(file.contains("AddressMode"), addressMode);
            QCOMPARE(file.value("CurrentProgram/Channel01").toString(), QStringLiteral("700"));
            // Asks for the first channel beyond the model's count, such as Channel03 for two
            // channels: a model writes no keys for channels it lacks.
            QCOMPARE(file.contains(QString("CurrentProgram/Channel0%1").arg(channels + 1)), false);
            QCOMPARE(file.value("OTPNTCType").toString(), QStringLiteral("False"));
            QCOMPARE(file.value("OTPTriggerPoint").toString(), QStringLiteral("95"));
        }

        // Change everything, then load the file back.
        if (addressMode)
            ui->P1ComBoxAddrMode->setCurrentIndex(0);
        // Set to the broadcast value by hand, so that a 9 after the load can only have come from
        // the loaded address mode.
        c->DALIDriverAddr = 255;
        for (int n = 0; n < channels; ++n)
            boxes[n]->setValue(1000);
        // The widgets now differ from the file in every value, so the checks after the load cannot
        // pass on what was left over.
        ui->P1RButtonNTCType10K->setChecked(true);
        ui->P1SpinBoxOTPStartPoint->setValue(110);
        ui->P1SpinBoxOTPEndPoint->setValue(120);
        chosen = path;
        emit ui->actionLoad->triggered(false);
        // A loaded address mode that moves the Overview list shows its change notice last.
        QCOMPARE(ui->labelStatus->text(),
                 addressMode ? QStringLiteral("Please notice that the address mode will be changed.")
                             : TransLoadProfile[true]);
        if (addressMode) {
            QCOMPARE(ui->P1ComBoxAddrMode->currentIndex(), 1);
            QCOMPARE(c->DALIDriverAddr, 9); // the address given at construction
        } else {
            QCOMPARE(c->DALIDriverAddr, 255);
        }
        for (int n = 0; n < channels; ++n)
            QCOMPARE(boxes[n]->value(), 700 + 100 * n);
        QVERIFY(ui->P1RButtonNTCType33K->isChecked());
        QCOMPARE(ui->P1SpinBoxOTPStartPoint->value(), 95);
        QCOMPARE(ui->P1SpinBoxOTPEndPoint->value(), 105);

        // Cancelled dialogs: nothing written, the load reports that no file was chosen.
        chosen.clear();
        // The saved file is removed first; otherwise its presence would hide whether the cancelled
        // Save had written one.
        QFile::remove(path);
        emit ui->actionSave->triggered(false);
        QVERIFY(!QFile::exists(path));
        emit ui->actionLoad->triggered(false);
        QCOMPARE(ui->labelStatus->text(), TransSelectFileError[true]);
        finish(c);
    }

    // Save reports what became of the file, whatever a file of that name held before: the failure
    // line when the new content is not on the disk, nothing but "Save config file." when it is.
    void saveResult_data()
    {
        // The rows that expect false fail in three different ways: the file cannot be opened for
        // writing, its folder is absent, or its name belongs to a folder.
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("saved");
        QTest::newRow("over a damaged file") << "damaged" << true;
        QTest::newRow("over a file of the same content") << "same" << true;
        QTest::newRow("over a read-only file") << "read-only" << false;
        QTest::newRow("into a missing folder") << "no folder" << false;
        QTest::newRow("name taken by a folder") << "folder" << false;
    }
    void saveResult()
    {
        QFETCH(QString, before);
        QFETCH(bool, saved);
        DriverBench bench;
        QVERIFY(bench.start());
        DALIPageController *c =
            build(bench, "MainWindow218ADALI", "KAMRO-A45LCx", "KAMRO-A45LCA", DriverPageController::ModeBroadcast);
        QVERIFY(c);
        Ui_MainWindow *ui = bench.ui();
        ui->P1ComBoxAddrMode->setCurrentIndex(1);
        ui->P1SpinBoxCH1Current->setValue(700);
        ui->P1SpinBoxCH2Current->setValue(800);
        ui->P1RButtonNTCType33K->setChecked(true);
        ui->P1SpinBoxOTPStartPoint->setValue(95);
        ui->P1SpinBoxOTPEndPoint->setValue(105);
        // The exact bytes Save must produce for the widget values above: the keys sorted within
        // their section, [General] first and a blank line between the sections. A change of key
        // names or of the layout has to be carried over here.
        const QByteArray content(
            "[General]\nAddressMode=1\nOTPEndPoint=105\nOTPNTCType=False\nOTPTriggerPoint=95\n\n"
            "[CurrentProgram]\nChannel01=700\nChannel02=800\n");

        QTemporaryDir dir;
        const QString folder = before == QLatin1String("no folder") ? dir.filePath("gone") : dir.path();
        const QString path =
            QDir(folder).filePath("configKAMRO-A45LCA" + QString::number(gtinOf("KAMRO-A45LCA")) + ".ini");
        QByteArray old;
        // The length is passed because the data starts with a zero byte; a plain string conversion
        // would stop there and give an empty array, and no file would be made.
        if (before == QLatin1String("damaged"))
            old = QByteArray("\x00\xff\xfe garbage\x01\x02[", 14);
        else if (before == QLatin1String("same"))
            old = content;
        else if (before == QLatin1String("read-only"))
            old = "[General]\nAddressMode=0\nOTPEndPoint=120\nOTPNTCType=True\nOTPTriggerPoint=110\n";
        // The array stays empty for the rows with a missing folder or a folder in the file's
        // place, so no file is written for them.
        if (!old.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(old), old.size());
        }
        if (before == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        // Declared after the temporary folder on purpose: it is destroyed first and makes the file
        // removable again before the folder is cleaned up.
        Unwritable unwritable;
        if (before == QLatin1String("read-only") && !unwritable.make(path))
            QSKIP("no way to make a file unwritable for this process");

        ConfigDialogs::setChooser([folder](bool) { return folder; });
        bench.boxes->texts.clear();
        emit ui->actionSave->triggered(false);
        // Gives a box that is shown from the event loop time to appear, so that an empty list of
        // texts really means silence.
        QTest::qWait(30);
        const QString failure = TransConfigWriteFailed[true] + QDir::toNativeSeparators(path);
        QCOMPARE(bench.boxes->texts, saved ? QStringList() : QStringList{failure});
        QCOMPARE(ui->labelStatus->text(), saved ? TransSaveProfile[true] : failure);
        // The disk is the oracle, also once the controller and what it kept are gone.
        finish(c);
        if (saved) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            // The file is read as raw bytes, since a settings object could answer from Qt's shared
            // cache instead of from the disk.
            QCOMPARE(f.readAll(), content);
        } else if (before == QLatin1String("read-only")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            // A refused Save must leave the previous content whole, not shortened or partly
            // replaced.
            QCOMPARE(f.readAll(), old);
        } else if (before == QLatin1String("no folder")) {
            QVERIFY(!QFileInfo::exists(folder)); // the folder is not made
        } else {
            QVERIFY(QFileInfo(path).isDir());
        }
    }

    // A dialog that runs no modal loop of its own (as a platform's may) lets the controller end and
    // be deleted under it: the Save or Load it belonged to then does nothing more, and touches
    // nothing of the deleted controller.
    void controllerDeletedUnderDialog_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("Save") << true;
        QTest::newRow("Load") << false;
    }
    void controllerDeletedUnderDialog()
    {
        QFETCH(bool, save);
        DriverBench bench;
        QVERIFY(bench.start());
        // A QPointer turns null when its object is deleted, which lets the test both call the
        // controller inside the dialog and prove afterwards that it is gone.
        QPointer<DALIPageController> c = build(bench, "MainWindow218ADALI", "KAMRO-A45LCx", "KAMRO-A45LCA",
                                               DriverPageController::ModeBroadcast);
        QVERIFY(c);
        Ui_MainWindow *ui = bench.ui();
        // Differs from the 1777 in the file, so a load that went on after the deletion would show
        // in the spin box.
        ui->P1SpinBoxCH1Current->setValue(700);
        QTemporaryDir dir;
        const QString ini = dir.filePath("load.ini");
        QFile f(ini);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[General]\nAddressMode=1\n[CurrentProgram]\nChannel01=1777\n");
        f.close();
        // Stands in for the dialog. The controller is deleted while its own Save or Load is still
        // waiting for this answer, and the answer is then a valid path, so nothing but the
        // deletion can stop the operation.
        ConfigDialogs::setChooser([&](bool folder) {
            c->EndController();
            // Carries out the deletion now. Left to the event loop, it would come only after the
            // handler had returned, and the case would not be tested.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return folder ? dir.path() : ini;
        });
        const QString status = save ? TransSaveProfile[true] : TransLoadProfile[true];
        bench.boxes->texts.clear();
        emit(save ? ui->actionSave : ui->actionLoad)->triggered(false);
        QVERIFY(c.isNull());
        QTest::qWait(30);
        // The line is the one shown when the operation began; a later success or failure message
        // would have replaced it.
        QCOMPARE(ui->labelStatus->text(), status);
        QCOMPARE(bench.boxes->texts, QStringList());
        QCOMPARE(ui->P1SpinBoxCH1Current->value(), 700);
        // The folder offered to Save holds nothing but the test's own file, so no configuration
        // was written.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"load.ini"});
    }

    void loadBounded_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QVector<int>>("currents");
        QTest::addColumn<bool>("ntc10k");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<bool>("refused");
        // Before each load: mode 1, currents 1000, 33K, 100 and 100 °C. 1786: 850 mA default.
        // A current of -1 stands for the model's maximum.
        QTest::newRow("empty file: defaults") << QByteArray() << 0 << QVector<int>{850, 850, 850} << true << 110
                                              << 120 << false;
        // Number by number: 99999 is cut to the maximum, while -5 and 12a are not plain digits and
        // leave the 1000. Mode 7 is outside the list and leaves index 1. The trigger point 130
        // becomes 110 and the end point 10 becomes 80. The lower-case "true" does not select 10K.
        QTest::newRow("out of range and not digits")
            << QByteArray("[General]\nAddressMode=7\nOTPNTCType=true\nOTPTriggerPoint=130\nOTPEndPoint=10\n"
                          "[CurrentProgram]\nChannel01=99999\nChannel02=-5\nChannel03=12a\n")
            << 1 << QVector<int>{-1, 1000, 1000} << false << 110 << 80 << false;
        // A number too large for an int still counts as large and ends at the maximum instead of
        // wrapping round. QSettings reads an unquoted 1,2 as a list; it is skipped just as the
        // quoted text is. The absent address mode falls back to 0.
        QTest::newRow("too long for an int, list value")
            << QByteArray("[CurrentProgram]\nChannel01=99999999999999999999999\nChannel02=\"1,2\"\nChannel03=1,2\n")
            << 0 << QVector<int>{-1, 1000, 1000} << true << 110 << 120 << false;
        // Choice 2 applies the 1400 to the second channel only, and the other two take the default
        // 850. The address mode is found in the [OPMode] section.
        QTest::newRow("older keys only")
            << QByteArray("[General]\nCurrentProgrammingChannel=2\nCurrentProgrammingValue=1400\nNTCType=0\n"
                          "[OPMode]\nAddressMode=1\n")
            << 1 << QVector<int>{850, 1400, 850} << false << 110 << 120 << false;
        // Unlike an over-large Channel01, which is cut to the maximum, an older current above 2000
        // is ignored, so the default of 850 applies.
        QTest::newRow("older current above 2000 skipped")
            << QByteArray("[General]\nCurrentProgrammingValue=2500\n[CurrentProgram]\nChannel=0\nCurrent=2100\n")
            << 0 << QVector<int>{850, 850, 850} << true << 110 << 120 << false;
        QTest::newRow("damaged file refused") << QByteArray("\x00\xff\xfe garbage\x01\x02[", 14) << 1
                                              << QVector<int>{1000, 1000, 1000} << false << 100 << 100 << true;
    }
    // Loaded values are bounded to the model's ranges; a damaged file changes nothing.
    void loadBounded()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, mode);
        QFETCH(QVector<int>, currents);
        QFETCH(bool, ntc10k);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(bool, refused);
        DriverBench bench;
        QVERIFY(bench.start());
        DALIPageController *c =
            build(bench, "MainWindow1786DALI", "KAMRO-A43LCx", "KAMRO-A43LCA", DriverPageController::ModeBroadcast, 9);
        QVERIFY(c);
        Ui_MainWindow *ui = bench.ui();
        QSpinBox *const boxes[] = {ui->P1SpinBoxCH1Current, ui->P1SpinBoxCH2Current, ui->P1SpinBoxCH3Current};
        // The starting values differ from the defaults, so the rows can tell a value left alone
        // (1000) from one that was reset (850).
        ui->P1ComBoxAddrMode->setCurrentIndex(1);
        for (QSpinBox *b : boxes)
            b->setValue(1000);
        ui->P1RButtonNTCType33K->setChecked(true);
        ui->P1SpinBoxOTPStartPoint->setValue(100);
        ui->P1SpinBoxOTPEndPoint->setValue(100);

        QTemporaryDir folder;
        const QString path = folder.filePath("config.ini");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        ConfigDialogs::setChooser([&path](bool) { return path; });
        bench.boxes->texts.clear();
        emit ui->actionLoad->triggered(false);
        QTest::qWait(30);

        QCOMPARE(ui->P1ComBoxAddrMode->currentIndex(), mode);
        // The maximum is asked of the spin box at run time, so the rows need not repeat the
        // model's limit.
        for (int n = 0; n < 3; ++n) // -1: the model's maximum
            QCOMPARE(boxes[n]->value(), currents[n] < 0 ? boxes[n]->maximum() : currents[n]);
        QCOMPARE(ui->P1RButtonNTCType10K->isChecked(), ntc10k);
        QCOMPARE(ui->P1SpinBoxOTPStartPoint->value(), start);
        QCOMPARE(ui->P1SpinBoxOTPEndPoint->value(), end);
        // Looks for the one message among the boxes shown and demands it exactly when the row is
        // marked as refused.
        QCOMPARE(bench.boxes->texts.contains(TransConfigReadFailed[true] + QDir::toNativeSeparators(path)), refused);
        // The address follows the mode that ends up selected: 9 from construction for index 1, and
        // 255 for index 0. This holds for the refused file too, where index 1 was set by the test.
        QCOMPARE(c->DALIDriverAddr, mode == 1 ? 9 : 255);
        finish(c);
    }
};

// Creates the application object the widgets and boxes need and runs the private slots as tests.
// The generated file is included below it because the class with Q_OBJECT is defined in this
// source and not in a header.
QTEST_MAIN(TestDaliFrame)
#include "tst_daliframe.moc"
