// Source encoding: UTF-8.
// The constant lumen output and smart timer dimming pages on the simulated tool and driver.
#include <QtTest>

#include "DRV_translation.h"
#include "LumenTimerBench.h"
#include "PressBox.h"
#include "clo/CLO_values.h"
#include "std/STD_values.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QValueAxis>

// The tests work the constant lumen and timer pages through their widgets and judge the result by
// the status line, the bytes the simulated driver or RDM device holds, and the frames the
// simulated tool logged. Pure value conversions come first and need no bench; the page tests each
// build their own LumenTimerBench, so gear memory, widgets and frame log start fresh. The frame
// log is shared by the helpers below, which turn it back into memory locations or hexadecimal
// text. A page test usually makes the controls usable first (CLO flag on, or an STD mode written),
// then clears or counts the frames, then presses a button and waits for the chain to end.
QT_CHARTS_USE_NAMESPACE

namespace {

// The three texts are compared whole with the status line, so punctuation counts: the read text
// ends with a full stop and the write text does not.
const QString kWriteOk = QStringLiteral("Write successfully");
const QString kReadOk = QStringLiteral("Read successfully.");
const QString kFailed = QStringLiteral("Communication failed");

// The DALI memory writes a chain sent, as (bank, location, value), replayed on the frames.
struct DaliWrite {
    int bank, location, value;
};

// A write frame carries just the value, so bank and location are rebuilt from the DTR1 and DTR0
// frames seen before it. Both start at 0 here, so the list passed in must begin before the chain
// sets them. A resent frame is replayed like a first one and would give a second entry.
QList<DaliWrite> daliWrites(const QList<QByteArray> &frames)
{
    QList<DaliWrite> writes;
    int dtr0 = 0, dtr1 = 0;
    for (const QByteArray &f : frames) {
        if (f.size() != 3)
            continue;
        // The bytes go through quint8 first because char may be signed: 0xA3 read as a signed char
        // would be negative and match none of the opcodes.
        const int b0 = quint8(f[0]), b1 = quint8(f[1]);
        if (b0 == 0xA3)
            dtr0 = b1;
        else if (b0 == 0xC3)
            dtr1 = b1;
        else if (b0 == 0xC7) {
            // Location 2 is the lock byte of a DALI memory bank. Writing 0x55 there merely unlocks
            // the bank, so it is left out of the result: C3 05, A3 02, C7 55, A3 0C, C7 80 gives
            // the single entry bank 5, location 12, value 128.
            if (dtr0 != 2)
                writes << DaliWrite{dtr1, dtr0, b1};
            // WRITE MEMORY LOCATION moves DTR0 on by one in the driver, and the replay has to do
            // the same. Blocks set DTR0 once and then send their bytes one after the other;
            // without this step they would all seem to go to the first location. The lock byte
            // write moves it too.
            ++dtr0;
        } else if (b0 == 0xFF && b1 == 0xC5) {
            // READ MEMORY LOCATION also moves DTR0 on, so a write that follows a read lands one
            // location further.
            ++dtr0;
        }
    }
    return writes;
}

// Locations of the READ MEMORY LOCATION queries, in order.
QVector<int> daliReads(const QList<QByteArray> &frames)
{
    // Meant for chains that just read: the bank (DTR1) is not recorded, and a write frame does not
    // move the DTR0 kept here, so a list mixing both would give wrong locations.
    QVector<int> reads;
    int dtr0 = 0;
    for (const QByteArray &f : frames) {
        if (f.size() != 3)
            continue;
        if (quint8(f[0]) == 0xA3)
            dtr0 = quint8(f[1]);
        else if (quint8(f[0]) == 0xFF && quint8(f[1]) == 0xC5)
            reads << dtr0++;
    }
    // Queries are listed whether or not they were answered, so this shows what was asked, not what
    // was learned.
    return reads;
}

// The RDM lumen and timer frames (parameters 22..31) a chain sent, in hexadecimal.
QStringList rdmFrames(const QList<QByteArray> &frames)
{
    QStringList list;
    for (const QByteArray &f : frames) {
        // The size test comes first, so that the indexes after it stay inside the frame. The
        // fourth byte is the parameter, 22..31 being 0x16..0x1F; start-up and other traffic is
        // dropped. In the frames expected below the second byte is the frame's length and the last
        // the low byte of the sum of those before it: FA+07+15+16+10+00 = 0x13C, so 3C.
        if (f.size() >= 7 && quint8(f[0]) == 0xFA && quint8(f[2]) == 0x15 && quint8(f[3]) >= 22 && quint8(f[3]) <= 31)
            list << QString::fromLatin1(f.toHex(' ').toUpper());
    }
    return list;
}

} // namespace

// No bench is a member: one is made in each page test, or in each block of it, and its destructor
// deletes the controller before it stops the tool.
class TestCloStd : public QObject
{
    Q_OBJECT

private slots:
    // The scale is global to the process and has to be in place before the first bench, whose
    // constructor already waits for the start-up read. Nothing here sets it back, so it holds for
    // the whole run.
    void initTestCase() { Timing::setScale(0.1); }

    // ------------------------------------------------------------ value encodings

    void levelConversion()
    {
        // The bytes are percent * 255 / 100 rounded to the nearest, with exact halves going to the
        // even neighbour: 10 gives 25.5 and becomes 26, 30 gives 76.5 and becomes 76, 70 gives
        // 178.5 and becomes 178. Ordinary rounding up of halves would fail on 30 and 70.
        const QVector<QPair<int, int>> toByte = {{0, 0},    {1, 3},    {10, 26},  {30, 76},  {49, 125}, {50, 128},
                                                 {51, 130}, {70, 178}, {85, 217}, {90, 230}, {99, 252}, {100, 255}};
        for (const auto &c : toByte)
            QCOMPARE(PageValues::levelToByte(c.first), c.second);
        // The way back is byte * 100 / 255 to the nearest: 14 gives 5.49 and becomes 5, 37 gives
        // 14.51 and becomes 15. Several bytes share a level, as 127 and 128 both give 50.
        const QVector<QPair<int, int>> toLevel = {{0, 0},    {1, 0},    {2, 1},    {14, 5},   {37, 15},
                                                  {127, 50}, {128, 50}, {254, 100}, {255, 100}};
        for (const auto &c : toLevel)
            QCOMPARE(PageValues::byteToLevel(c.first), c.second);
        // A percent must survive being written and read back, otherwise a box would change its
        // value by itself. The other direction cannot hold, as 256 bytes fall on 101 levels.
        for (int p = 0; p <= 100; ++p)
            QCOMPARE(PageValues::byteToLevel(PageValues::levelToByte(p)), p);
    }

    void counterText_data()
    {
        // Hours are shown rounded to four decimals, with trailing zeros cut but one decimal kept:
        // 1 s is 0.000277 h and shows as 0.0003, 1800 s shows as 0.5, 3600 s as 1.0. The last row
        // is the largest 32-bit counter.
        QTest::addColumn<quint32>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0u << "0.0";
        QTest::newRow("1") << 1u << "0.0003";
        QTest::newRow("7") << 7u << "0.0019";
        QTest::newRow("1800") << 1800u << "0.5";
        QTest::newRow("3600") << 3600u << "1.0";
        QTest::newRow("12345678") << 12345678u << "3429.355";
        QTest::newRow("max") << 4294967295u << "1193046.4708";
    }
    void counterText()
    {
        QFETCH(quint32, seconds);
        QFETCH(QString, text);
        QCOMPARE(CLOValues::secondsToHoursText(seconds), text);
    }

    void hoursText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<quint32>("seconds");
        QTest::newRow("0") << "0" << true << 0u;
        // Fractions of a second are dropped, not rounded: 0.0019 * 3600 = 6.84 gives 6. The text
        // shown for 7 s therefore comes back as 6 s.
        QTest::newRow("0.0019") << "0.0019" << true << 6u;
        QTest::newRow("1") << "1" << true << 3600u;
        QTest::newRow("2.5") << "2.5" << true << 9000u;
        QTest::newRow("10000") << "10000" << true << 36000000u;
        // The limit is the 32-bit counter. 1193046.4711 * 3600 = 4294967295.96, which drops to the
        // largest value that fits; one more in the last decimal gives 4294967296.32 and is refused
        // by the next row.
        QTest::newRow("largest") << "1193046.4711" << true << 4294967295u;
        QTest::newRow("too large") << "1193046.4712" << false << 0u;
        // 300 nines are still a finite number as a double, so a parse that succeeds is not enough:
        // the range has to be checked before the value is turned into 32 bits.
        QTest::newRow("huge") << QString(300, QLatin1Char('9')) << false << 0u;
        QTest::newRow("negative") << "-1" << false << 0u;
        // Qt's own number parsing accepts an exponent, so the rule that hours are plain digits
        // with at most one point has to be kept separately.
        QTest::newRow("exponent") << "1e3" << false << 0u;
        QTest::newRow("letters") << "abc" << false << 0u;
        QTest::newRow("two points") << "1.2.3" << false << 0u;
        QTest::newRow("empty") << "" << false << 0u;
    }
    void hoursText()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(quint32, seconds);
        quint32 s = 0;
        QCOMPARE(CLOValues::hoursTextToSeconds(text, &s), accepted);
        // For refused text just the return value is pinned; what the output then holds is not part
        // of the contract.
        if (accepted)
            QCOMPARE(s, seconds);
    }

    void stdTimeCounts()
    {
        // Times are counted in steps of 6 minutes, from 00:00 or, with midnight set, from 12:00.
        // Halves go to the even count: 00:09 is 1.5 steps and becomes 2, 00:15 is 2.5 steps and
        // becomes 2 as well. From noon, 13:33 is 93 minutes or 15.5 steps, so 16, shown again as
        // 13:36.
        struct Case {
            const char *time;
            bool midnight;
            int count;
            const char *shown;
        };
        const Case cases[] = {
            {"00:03", false, 0, "00:00"},  {"00:09", false, 2, "00:12"},  {"00:15", false, 2, "00:12"},
            {"00:21", false, 4, "00:24"},  {"06:33", false, 66, "06:36"}, {"23:54", false, 239, "23:54"},
            {"23:57", false, 240, "00:00"}, {"12:03", true, 0, "12:00"},  {"13:33", true, 16, "13:36"},
            {"19:15", true, 72, "19:12"},  {"00:00", true, 120, "00:00"}, {"11:51", true, 238, "11:48"},
            {"11:57", true, 240, "12:00"},
        };
        for (const Case &c : cases) {
            const int count = STDValues::timeToCount(QTime::fromString(QLatin1String(c.time), "hh:mm"), c.midnight);
            QCOMPARE(count, c.count);
            QCOMPARE(STDValues::countToTime(count, c.midnight).toString("hh:mm"), QString::fromLatin1(c.shown));
        }
        // A byte above 240 is more than a day and wraps round the clock: 255 * 6 = 1530 minutes =
        // 25:30, so 01:30 counted from midnight and 13:30 counted from noon.
        QCOMPARE(STDValues::countToTime(255, false).toString("hh:mm"), QStringLiteral("01:30"));
        QCOMPARE(STDValues::countToTime(255, true).toString("hh:mm"), QStringLiteral("13:30"));
        // The shift is stored as a signed byte in two's complement: -120 + 256 = 136, and back 200
        // - 256 = -56. The conversion itself does not limit the range, as 0x80 comes back as -128
        // although the page's box ends at 120.
        for (const auto &c : QVector<QPair<int, int>>{{-120, 136}, {-30, 226}, {-1, 255}, {0, 0}, {120, 120}})
            QCOMPARE(STDValues::shiftToByte(c.first), c.second);
        for (const auto &c : QVector<QPair<int, int>>{{200, -56}, {0xE2, -30}, {0x1E, 30}, {0x80, -128}})
            QCOMPARE(STDValues::byteToShift(c.first), c.second);
        // With the second argument true the byte is in tenths, rounded to whole units with halves
        // to the even: 5 gives 0, 15 gives 2, 25 gives 2, 35 gives 4.
        for (const auto &c : QVector<QPair<int, int>>{{0, 0}, {5, 0}, {6, 1}, {15, 2}, {25, 2}, {35, 4}, {100, 10}})
            QCOMPARE(STDValues::byteToFade(c.first, true), c.second);
    }

    // ------------------------------------------------------------ CLO enable flag

    // A failed flag write puts the box back without a second write; a failed flag read is silent.
    void cloFlagFailures()
    {
        LumenTimerBench b("MainWindow2164DALI");
        // The answers turn negative after the bench is built, so that the controller has finished
        // its start-up first. The setting group is switched off by hand in the next line, so that
        // a failed write wrongly treated as done would show by enabling it.
        b.tool->setAnswerMode(SimTool::AnswerMode::Negative);
        b.ui.P7CLOSetting->setEnabled(false);
        b.tool->clearFrames();
        pressBox(b.ui.P7CheckBoxCLOEnable);
        QVERIFY(b.waitIdle());
        QCOMPARE(b.status(), kFailed);
        QVERIFY(!b.ui.P7CheckBoxCLOEnable->isChecked());
        QVERIFY(!b.ui.P7CLOSetting->isEnabled());
        QCOMPARE(b.tool->frameCount(), 2); // the first frame and its one resend

        // The failed write above has already left the failure text in the status line. A marker
        // text replaces it, otherwise a read that reported its failure could not be told from a
        // silent one.
        b.ui.labelStatus->setText(QStringLiteral("before"));
        // Row 6 of the function list is the constant lumen page, and showing it starts the read of
        // the enable flag. The tool still answers negatively, so that read fails.
        b.ui.ItemFunctions->setCurrentRow(6);
        QVERIFY(b.waitIdle());
        QVERIFY(b.ui.ItemFunctions->isEnabled());
        QCOMPARE(b.status(), QStringLiteral("before"));
        QVERIFY(!b.ui.P7CheckBoxCLOEnable->isChecked());
    }

    // ------------------------------------------------------------ CLO profile

    void cloProfileWriteAndRead()
    {
        LumenTimerBench b("MainWindow1741DALI");
        QVERIFY(b.setCLO(true)); // the profile is usable with the function on
        b.tool->clearFrames();
        QVERIFY(b.press(b.ui.P7ButtonWriteCLO));
        QCOMPARE(b.status(), kWriteOk);
        // The form's own profile goes out: times 0..70 as they are to locations 4..11, levels
        // 50..85 percent as bytes to 12..19, for example 55 percent = 140.25, so 140.
        QCOMPARE(b.bank(5, 4, 11), (QVector<int>{0, 10, 20, 30, 40, 50, 60, 70}));
        QCOMPARE(b.bank(5, 12, 19), (QVector<int>{128, 140, 153, 166, 178, 191, 204, 217}));
        // Eight times and eight levels make 16 steps, and each byte is a complete write of 7
        // frames with its own unlock.
        QCOMPARE(b.tool->frameCount(), 16 * 7);
        QVector<int> order;
        for (const DaliWrite &w : daliWrites(b.tool->frames()))
            order << w.location;
        // Time and level of a point go out in turn, so a chain that stops half way leaves whole
        // points behind it rather than all the times and no levels.
        QCOMPARE(order, (QVector<int>{4, 12, 5, 13, 6, 14, 7, 15, 8, 16, 9, 17, 10, 18, 11, 19}));
        // Level step 1 alone, as the seven frames on the wire.
        const QList<QByteArray> f = b.tool->frames();
        QStringList step2;
        for (int i = 7; i < 14; ++i)
            step2 << QString::fromLatin1(f.at(i).toHex(' ').toUpper());
        // The frames select bank 5 in DTR1, point DTR0 at the lock byte, send ENABLE WRITE MEMORY
        // twice as DALI requires for it, unlock with 55, point DTR0 at location 12 (0C) and write
        // 128 (80).
        QCOMPARE(step2, (QStringList{"C3 05 01", "A3 02 01", "FF 81 02", "FF 81 01", "C7 55 03", "A3 0C 01", "C7 80 03"}));

        // Read back a driver's own profile: time step 1 becomes 0, the times rise, the levels
        // keep the boxes' lower bound of 50.
        b.setBank(5, 4, {25, 30, 20, 40, 50, 60, 70, 80});
        // With the times set above, 25 in the first place is shown as 0, and 20 after 30 is raised
        // to 30. Of these levels 200 decodes to 78 and stays, while 14 decodes to 5 and is lifted
        // to 50.
        b.setBank(5, 12, {255, 127, 14, 200, 2, 37, 128, 254});
        b.tool->clearFrames();
        QVERIFY(b.press(b.ui.P7ButtonReadCLO));
        QCOMPARE(b.status(), kReadOk);
        QCOMPARE(daliReads(b.tool->frames()), (QVector<int>{4, 12, 5, 13, 6, 14, 7, 15, 8, 16, 9, 17, 10, 18, 11, 19}));
        QCOMPARE(b.values(b.hourBoxes()), (QVector<int>{0, 30, 30, 40, 50, 60, 70, 80}));
        QCOMPARE(b.values(b.percentBoxes()), (QVector<int>{100, 50, 50, 78, 50, 50, 50, 100}));
        // The check is on the widget's own enabled state: isEnabled() would also be false when
        // just the surrounding group is off, and would hide whether the chain released the box.
        for (QSpinBox *box : b.hourBoxes() + b.percentBoxes())
            QVERIFY(b.ownEnabled(box));
        QVERIFY(b.ownEnabled(b.ui.P7ButtonReadCLO) && b.ownEnabled(b.ui.P7ButtonWriteCLO));
        // The curve follows the boxes.
        QCOMPARE(b.clo()->CLOTimeList, (QVector<int>{0, 30, 30, 40, 50, 60, 70, 80}));
    }

    // A failure at step 6 (level step 3): steps 1..5 stored, nothing more sent, everything usable.
    void cloProfileWriteFailsMidChain()
    {
        LumenTimerBench b("MainWindow1786DALI");
        QVERIFY(b.setCLO(true));
        // Locations 4..19 are filled with 7, a value the profile does not write, so a location the
        // chain never reached can be recognised afterwards.
        b.setBank(5, 4, QVector<int>(16, 7));
        // The frames to refuse are named by the count before the log is cleared: five steps of 7
        // frames, then one more for the first frame of step 6. The count checked afterwards starts
        // at zero again and gives 35 + 2.
        const int base = b.tool->frameCount();
        b.tool->refuseFrame(base + 5 * 7 + 1); // step 6's first frame, and its resend
        b.tool->refuseFrame(base + 5 * 7 + 2);
        b.tool->clearFrames();
        QVERIFY(b.press(b.ui.P7ButtonWriteCLO));
        QCOMPARE(b.status(), kFailed);
        QCOMPARE(b.tool->frameCount(), 5 * 7 + 2);
        QCOMPARE(b.bank(5, 4, 6), (QVector<int>{0, 10, 20}));
        // Step 6 is the third level, location 14, so it keeps the filler 7 while the third time at
        // location 6 was stored by step 5.
        QCOMPARE(b.bank(5, 12, 14), (QVector<int>{128, 140, 7}));
        for (QSpinBox *box : b.hourBoxes() + b.percentBoxes())
            QVERIFY(b.ownEnabled(box));
        QVERIFY(b.ownEnabled(b.ui.P7ButtonReadCLO) && b.ownEnabled(b.ui.P7ButtonWriteCLO));
    }

    // A READ answered without its data byte fails the step; boxes keep their values.
    void cloProfileReadShortAnswer()
    {
        LumenTimerBench b("MainWindow2175DALI");
        QVERIFY(b.setCLO(true));
        // The driver holds 99 as the second time. If the short answer were taken for data, a box
        // would move away from the form's values checked below.
        b.setBank(5, 4, {0, 99});
        b.tool->setAnswerMode(SimTool::AnswerMode::Short);
        QVERIFY(b.press(b.ui.P7ButtonReadCLO));
        QCOMPARE(b.status(), kFailed);
        QCOMPARE(b.values(b.hourBoxes()), (QVector<int>{0, 10, 20, 30, 40, 50, 60, 70}));
        for (QSpinBox *box : b.hourBoxes() + b.percentBoxes())
            QVERIFY(b.ownEnabled(box));
    }

    // The curve of the form's profile, and the step rule keeping the times in order.
    void cloCurveAndStepEditing()
    {
        LumenTimerBench b("MainWindow1741DALI");
        CLOPage *page = b.clo();
        QVERIFY(page);
        // The view and the page must hold the same chart object. It is compared again after the
        // edits at the end, because a redraw that changed just one of them would leave the page
        // working on a chart nobody sees.
        QCOMPARE(b.ui.P7ChartViewCLO->chart(), page->CLOChart);
        const QVector<QPointF> points = page->CLOLineSeries->pointsVector();
        QCOMPARE(points, (QVector<QPointF>{{0, 50}, {10, 55}, {20, 60}, {30, 65}, {40, 70}, {50, 75}, {60, 80}, {70, 85}}));
        // The time axis reaches beyond the last point, 80 for a profile ending at 70, but not
        // beyond 255, the largest time a byte can hold, as the check near the end shows.
        QCOMPARE(page->CLOAxisX->max(), 80.0);
        QCOMPARE(page->CLOAxisY->min(), 50.0);
        QCOMPARE(page->CLOAxisY->max(), 150.0);
        QCOMPARE(page->CLOAxisY->categoriesLabels(), (QStringList{"50", "60", "80", "100", "120", "140", "150"}));
        QCOMPARE(page->CLOAxisX->titleText(), QStringLiteral("Operation Time (K Hours)"));

        // Raising one time pushes up the later ones that are now below it: 40, 50 and 60 become
        // 65, and 70 stays because it is already higher.
        b.ui.P7SpinBoxCLOHour3->setValue(65);
        QCOMPARE(b.values(b.hourBoxes()), (QVector<int>{0, 10, 65, 65, 65, 65, 65, 70}));
        QVector<int> bounds;
        for (QSpinBox *box : b.hourBoxes().mid(1))
            bounds << box->minimum();
        // Each box has the value of the one before it as its minimum, which is what keeps the
        // times in order: box 2 may go down to 0, box 3 to 10, boxes 4 to 8 to 65.
        QCOMPARE(bounds, (QVector<int>{0, 10, 65, 65, 65, 65, 65}));
        // The first point of the curve is pinned to time 0, whatever is set.
        b.ui.P7SpinBoxCLOHour1->setValue(5);
        QCOMPARE(b.ui.P7SpinBoxCLOHour1->value(), 0);
        b.ui.P7SpinBoxCLOHour2->setValue(255);
        QCOMPARE(b.values(b.hourBoxes()), (QVector<int>{0, 255, 255, 255, 255, 255, 255, 255}));
        QCOMPARE(page->CLOAxisX->max(), 255.0);
        QCOMPARE(b.ui.P7ChartViewCLO->chart(), page->CLOChart);
    }

    // ------------------------------------------------------------ CLO counters

    void cloCounters_data()
    {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("readFrom");  // first location the read covers
        QTest::addColumn<int>("writeFrom"); // locations the write covers
        QTest::addColumn<int>("writeTo");
        // Item 0 writes three counters here but reads just the first one, since there is a single
        // field to show the result. That is why the read and write ranges have separate columns.
        QTest::newRow("1741 All") << "MainWindow1741DALI" << 0 << 20 << 20 << 31;
        QTest::newRow("1786 CH02") << "MainWindow1786DALI" << 2 << 24 << 24 << 27;
        // In this class item 2 is the counter at 20 + 2 * 4 = 28, while in the row above the same
        // item number leads to 24, one counter lower. The mapping from item to location depends on
        // the class.
        QTest::newRow("178D CH02") << "MainWindow178DDALI" << 2 << 28 << 28 << 31;
        QTest::newRow("2164 CH04") << "MainWindow2164DALI" << 4 << 32 << 32 << 35;
        QTest::newRow("1767 CH01") << "MainWindow1767DALI" << 0 << 20 << 20 << 31;
    }
    void cloCounters()
    {
        QFETCH(QString, cls);
        QFETCH(int, item);
        QFETCH(int, readFrom);
        QFETCH(int, writeFrom);
        QFETCH(int, writeTo);
        LumenTimerBench b(cls.toLatin1().constData());
        QVERIFY(b.setCLO(true));
        b.ui.P7ComBoxCLOChannel->setCurrentIndex(item);
        // QComboBox drops its selection when given an index it does not have, so this proves that
        // the class offers the item before the rest relies on it.
        QCOMPARE(b.ui.P7ComBoxCLOChannel->currentIndex(), item);
        b.setBank(5, 20, QVector<int>(16, 0x11));
        // The counter is stored with its highest byte first: 00 BC 61 4E is 12345678 s, or
        // 3429.355 h. The other counters hold 0x11 bytes, so reading the wrong location would show
        // a different number.
        b.setBank(5, readFrom, {0x00, 0xBC, 0x61, 0x4E});
        QVERIFY(b.press(b.ui.P7ButtonReadCLOCurrentTime));
        QCOMPARE(b.status(), kReadOk);
        QCOMPARE(b.ui.P7LineEditCLOCurrentTimes1->text(), QStringLiteral("3429.355"));

        b.setBank(5, 20, QVector<int>(16, 0x11));
        b.type(b.ui.P7LineEditCLOCurrentTimes1, QStringLiteral("1"));
        b.tool->clearFrames();
        QVERIFY(b.press(b.ui.P7ButtonWriteCLOCurrentTime));
        QCOMPARE(b.status(), kWriteOk);
        // A counter takes four bytes, so 20..31 gives 3. The unlock and the location take 6
        // frames, then DTR0 moves on by itself through the data: 6 + 4 * 3 = 18 frames for three
        // counters, 10 for one.
        const int counters = (writeTo - writeFrom + 1) / 4;
        QCOMPARE(b.tool->frameCount(), 6 + 4 * counters); // one unlock for the whole write
        for (int l = 20; l <= 35; ++l) {
            const bool inside = l >= writeFrom && l <= writeTo;
            // One hour is 3600 s = 0x00000E10, repeated for each counter in the range. Locations
            // outside it must still hold the filler, which catches a write that runs on into the
            // next counter.
            const int expected = inside ? QVector<int>{0x00, 0x00, 0x0E, 0x10}.at((l - writeFrom) % 4) : 0x11;
            QCOMPARE(int(*b.gear.memory(5, l)), expected);
        }
    }

    // Text the counter field must not send: refused before anything goes out.
    void cloCounterTextRefused()
    {
        LumenTimerBench b("MainWindow1741DALI");
        QVERIFY(b.setCLO(true));
        b.setBank(5, 20, QVector<int>(12, 0x11));
        for (const QString &text : {QStringLiteral("abc"), QStringLiteral("-1"), QStringLiteral("1e3"),
                                    QStringLiteral("1193046.4712"), QString()}) {
            b.type(b.ui.P7LineEditCLOCurrentTimes1, text);
            b.tool->clearFrames();
            // The bare click is used instead of press(), which would wait for a chain to end; here
            // the next line has to see that none was started. The short wait after it gives a
            // frame sent late the chance to show up.
            QTest::mouseClick(b.ui.P7ButtonWriteCLOCurrentTime, Qt::LeftButton);
            QVERIFY(!b.ctl->isChainRunning());
            QTest::qWait(50);
            QCOMPARE(b.tool->frameCount(), 0);
            QVERIFY(b.status().startsWith(QStringLiteral("Invalid current time")));
            QVERIFY(b.ui.P7ButtonWriteCLOCurrentTime->isEnabled());
            // The refused text stays in the field, so the user can correct it instead of typing it
            // again.
            QCOMPARE(b.ui.P7LineEditCLOCurrentTimes1->text(), text);
        }
        QCOMPARE(b.bank(5, 20, 31), QVector<int>(12, 0x11));
    }

    // Broadcast: writes whose queries nobody answers count as done, and so do refused WRITE
    // MEMORY LOCATION frames (the drivers' answers may collide); a DTR1 the tool refuses never
    // reached the drivers and fails the write there.
    void cloBroadcastWrites()
    {
        // Mode 255 is broadcast, and with no gear on the bus nothing ever answers. Success here
        // can thus come just from the broadcast rule, not from a driver.
        LumenTimerBench b("MainWindow1741DALI", 255, false);
        QVERIFY(!b.ui.P7ButtonReadCLO->isEnabled());
        pressBox(b.ui.P7CheckBoxCLOEnable);
        QVERIFY(b.waitIdle());
        QCOMPARE(b.status(), kWriteOk);
        QVERIFY(b.ui.P7CheckBoxCLOEnable->isChecked());
        QVERIFY(b.ui.P7ButtonReadCLOCurrentTime->isEnabled());

        b.type(b.ui.P7LineEditCLOCurrentTimes1, QStringLiteral("2.5"));
        QVERIFY(b.press(b.ui.P7ButtonWriteCLOCurrentTime));
        QCOMPARE(b.status(), kWriteOk);

        // This refusal goes by content, so it hits the first unlock frame and its resend alike.
        // The chain must still carry on to its end.
        b.tool->refuseMatching(QByteArray::fromHex("C75503")); // the unlock, both copies
        QVERIFY(b.press(b.ui.P7ButtonWriteCLOCurrentTime));
        QCOMPARE(b.status(), kWriteOk);

        const int base = b.tool->frameCount();
        b.tool->refuseFrame(base + 1); // DTR1 of the next write, and its resend
        b.tool->refuseFrame(base + 2);
        QVERIFY(b.press(b.ui.P7ButtonWriteCLOCurrentTime));
        QCOMPARE(b.status(), kFailed);
        // The write stops at DTR1: the frame and its resend, then nothing. Had it gone on, the
        // drivers would have written to whatever bank DTR1 held from before.
        QCOMPARE(b.tool->frameCount() - base, 2);
    }

    // One chain at a time: other starts are refused while the profile read runs. The enable box
    // pressed during the read is taken back each time, and its next press is taken like the first:
    // the flag write goes out and the driver holds what the box shows.
    void cloOneChainAtATime_data()
    {
        QTest::addColumn<QByteArray>("controller");
        QTest::addColumn<Press>("press");
        QTest::newRow("DALI, mouse") << QByteArray("MainWindow218ADALI") << Press::Mouse;
        QTest::newRow("DALI, Space") << QByteArray("MainWindow218ADALI") << Press::Space;
        QTest::newRow("RDM, mouse") << QByteArray("MainWindow2164RDM") << Press::Mouse;
        QTest::newRow("RDM, Space") << QByteArray("MainWindow2164RDM") << Press::Space;
    }
    void cloOneChainAtATime()
    {
        QFETCH(QByteArray, controller);
        QFETCH(Press, press);
        const bool dali = controller.endsWith("DALI");
        LumenTimerBench b(controller.constData());
        // The flag is read from where the driver or device really keeps it, location 3 of bank 5
        // or parameter 22, not from the box. An RDM value that is missing gives -1 and so cannot
        // pass for switched off.
        const auto flag = [&] {
            if (dali)
                return int(b.gear.memory(5, 3).value_or(-1));
            const QByteArray v = b.rdm.value(22);
            return v.isEmpty() ? -1 : int(quint8(v.at(0)));
        };
        QCheckBox *box = b.ui.P7CheckBoxCLOEnable;
        QVERIFY(b.setCLO(true));
        QCOMPARE(flag(), 1);
        b.tool->clearFrames();
        // press() would wait for the end of the read, while the checks below need it still
        // running. The events handled up to waitIdle() therefore have to stay few.
        QTest::mouseClick(b.ui.P7ButtonReadCLO, Qt::LeftButton);
        QVERIFY(b.ctl->isChainRunning());
        QVERIFY(!b.ui.ItemFunctions->isEnabled());
        for (QPushButton *other : {b.ui.P7ButtonWriteCLO, b.ui.P7ButtonReadCLOCurrentTime, b.ui.P8ButtonReadSTDMode}) {
            QVERIFY(!other->isEnabled());
            QTest::mouseClick(other, Qt::LeftButton);
        }
        // Two presses are made because a box that took the first one back but kept a stale state
        // would behave differently on the second.
        for (int i = 0; i < 2; ++i) {
            pressBox(box, press); // not taken while the link is busy
            QVERIFY(box->isChecked());
        }
        QVERIFY(b.waitIdle());
        QCOMPARE(b.status(), kReadOk);
        if (dali) {
            // Sixteen bytes are read with three frames each: DTR1, DTR0 and READ MEMORY LOCATION.
            // An exact 48 shows that the refused presses added nothing.
            QCOMPARE(b.tool->frameCount(), 48);
            QVERIFY(daliWrites(b.tool->frames()).isEmpty());
        } else {
            // This is the beginning of a write of parameter 22; a read of it would have 10 as its
            // fifth byte.
            QVERIFY(!rdmFrames(b.tool->frames()).join(' ').contains("FA 07 15 16 00"));
        }
        QVERIFY(b.ui.ItemFunctions->isEnabled());

        pressBox(box, press);
        QVERIFY(!box->isChecked());
        QVERIFY(b.waitIdle());
        QCOMPARE(b.status(), kWriteOk);
        QCOMPARE(flag(), 0);
        QVERIFY(!box->isChecked());
        QVERIFY(!b.ui.P7CLOSetting->isEnabled());
    }

    // ------------------------------------------------------------ STD editing and chart

    void stdEditingRules()
    {
        LumenTimerBench b("MainWindow1741DALI");
        QComboBox *mode = b.ui.P8ComBoxSTDMode;
        mode->setCurrentIndex(1);
        // In this mode the times are durations and the fifth is what the first four leave of the
        // day: 2 + 5 + 6 + 7 = 20 hours, so 4. Its editor is off because it is derived.
        QCOMPARE(b.times(), (QStringList{"02:00", "05:00", "06:00", "07:00", "04:00"}));
        QVERIFY(!b.ui.P8SpinBoxSTDMidnightShift->isEnabled());
        QVERIFY(!b.ui.P8TimeEditSTDTime5->isEnabled());
        // The rest of the day is shown on a clock face, so a full 24 hours left reads 00:00 just
        // like nothing left. Durations of more than a day, as 4 * 9 = 36 hours, also give 00:00
        // rather than a negative time.
        const QVector<QPair<QStringList, QString>> sums = {
            {{"06:00", "06:00", "06:00", "06:00"}, "00:00"},
            {{"23:59", "00:00", "00:00", "00:00"}, "00:01"},
            {{"00:00", "00:00", "00:00", "00:00"}, "00:00"},
            {{"09:00", "09:00", "09:00", "09:00"}, "00:00"},
        };
        for (const auto &c : sums) {
            for (int i = 0; i < 4; ++i)
                b.timeEdits().at(i)->setTime(QTime::fromString(c.first.at(i), "hh:mm"));
            QCOMPARE(b.ui.P8TimeEditSTDTime5->time().toString("hh:mm"), c.second);
        }
        b.ui.P8TimeEditSTDTime5->setTime(QTime(3, 0)); // replaced by the rule at once
        QCOMPARE(b.ui.P8TimeEditSTDTime5->time().toString("hh:mm"), QStringLiteral("00:00"));

        mode->setCurrentIndex(2);
        // Item 2 is the midnight-centric mode: choosing it loads clock times in place of
        // durations. There the fifth time is a value of its own, so changing the first one below
        // must leave it at 05:00.
        QCOMPARE(b.times(), (QStringList{"16:00", "20:00", "01:00", "03:00", "05:00"}));
        QVERIFY(b.ui.P8SpinBoxSTDMidnightShift->isEnabled());
        QVERIFY(b.ui.P8TimeEditSTDTime5->isEnabled());
        b.ui.P8TimeEditSTDTime1->setTime(QTime(18, 0));
        QCOMPARE(b.ui.P8TimeEditSTDTime5->time(), QTime(5, 0));
        mode->setCurrentIndex(3);
        QCOMPARE(b.times(), (QStringList{"02:00", "05:00", "06:00", "07:00", "04:00"}));
    }

    void stdChartPoints()
    {
        LumenTimerBench b("MainWindow2164DALI");
        STDPage *page = b.std();
        QVERIFY(page);
        // The points are turned into hours since the left edge of the chart. Taking the difference
        // to x0Time also removes the local time zone from the stored times.
        auto hours = [page] {
            QVector<QPointF> v;
            const qint64 x0 = page->x0Time.toMSecsSinceEpoch();
            for (const auto &p : page->STDPointList)
                v << QPointF(double(p.first - x0) / 3600000.0, p.second);
            return v;
        };
        // The form's own values, drawn by the set-up (mode "Disable").
        QCOMPARE(hours(), (QVector<QPointF>{{0, 10}, {2, 10}, {2, 20}, {7, 20}, {7, 30}, {16, 30}, {16, 40}, {28, 40},
                                            {28, 50}, {28, 50}, {24, 50}}));
        b.ui.P8ComBoxSTDMode->setCurrentIndex(1);
        QCOMPARE(page->x0Time, QDateTime(QDate(1970, 1, 2), QTime(0, 0)));
        // Each step gives two points at its level, its start and its end, where the next level
        // begins at the same time. The ends are the running sums 2, 7, 13, 20 and 24, and a last
        // point closes the curve at 24.
        QCOMPARE(hours(), (QVector<QPointF>{{0, 10}, {2, 10}, {2, 20}, {7, 20}, {7, 30}, {13, 30}, {13, 40}, {20, 40},
                                            {20, 50}, {24, 50}, {24, 50}}));
        b.ui.P8ComBoxSTDMode->setCurrentIndex(2);
        QCOMPARE(page->x0Time, QDateTime(QDate(1970, 1, 1), QTime(12, 0)));
        QCOMPARE(page->x5Time, QDateTime(QDate(1970, 1, 2), QTime(12, 0)));
        // From noon, 16:00 is hour 4, 20:00 is 8, 01:00 is 13, 03:00 is 15 and 05:00 is 17. The
        // fifth level, 50, also fills the time before 16:00, because it lasts until the first step
        // of the next evening; this makes one point more than in the other modes.
        QCOMPARE(hours(), (QVector<QPointF>{{0, 50}, {4, 50}, {4, 10}, {8, 10}, {8, 20}, {13, 20}, {13, 30}, {15, 30},
                                            {15, 40}, {17, 40}, {17, 50}, {24, 50}}));
        QCOMPARE(b.ui.P8ChartViewSTD->chart(), page->STDChart);
        QCOMPARE(page->STDLineSeries->count(), 12);
        QCOMPARE(page->STDAxisY->categoriesLabels(), (QStringList{"0", "20", "40", "60", "80", "100"}));
        // A fade or shift change does not redraw.
        QChart *shown = page->STDChart;
        b.ui.P8SpinBoxSTDFadeTime1->setValue(5);
        b.ui.P8SpinBoxSTDMidnightShift->setValue(30);
        // Comparing the pointers shows that no new chart was put in place.
        QCOMPARE(page->STDChart, shown);
    }

    // ------------------------------------------------------------ STD over DALI

    void stdModeRead_data()
    {
        QTest::addColumn<int>("startIndex");
        QTest::addColumn<int>("modeByte");
        QTest::addColumn<int>("shiftByte");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("buttons"); // schedule buttons afterwards
        QTest::addColumn<int>("shift");
        QTest::newRow("disable") << 1 << 3 << 0 << 0 << false << 0;
        QTest::newRow("midnight") << 1 << 2 << 226 << 2 << true << -30;
        // The shift byte 127 is a valid signed value but above what the box can show, so it ends
        // at 120. In the row before, 226 is -30.
        QTest::newRow("ratio") << 0 << 5 << 127 << 3 << true << 120;
        // A byte without an item leaves the list; the schedule buttons follow the item shown.
        QTest::newRow("unknown byte, list on Fixed timer") << 1 << 4 << 200 << 1 << true << -56;
        QTest::newRow("unknown byte, list on Disable") << 0 << 255 << 200 << 0 << false << -56;
    }
    void stdModeRead()
    {
        QFETCH(int, startIndex);
        QFETCH(int, modeByte);
        QFETCH(int, shiftByte);
        QFETCH(int, index);
        QFETCH(bool, buttons);
        QFETCH(int, shift);
        LumenTimerBench b("MainWindow1786DALI");
        // The list is set away from the expected result, or for the unknown bytes to the item that
        // must remain, so that an unchanged list and a list set by the read can be told apart.
        b.ui.P8ComBoxSTDMode->setCurrentIndex(startIndex);
        b.setBank(6, 3, {modeByte});
        b.gear.setMemory(6, 16, quint8(shiftByte));
        // Row 7 is the timer page; showing it reads the mode byte at location 3 and the shift at
        // location 16.
        b.ui.ItemFunctions->setCurrentRow(7);
        QVERIFY(b.waitIdle());
        QCOMPARE(b.status(), kReadOk);
        QCOMPARE(b.ui.P8ComBoxSTDMode->currentIndex(), index);
        QCOMPARE(b.ui.P8ButtonReadSTD->isEnabled(), buttons);
        QCOMPARE(b.ui.P8ButtonWriteSTD->isEnabled(), buttons);
        QCOMPARE(b.ui.P8SpinBoxSTDMidnightShift->value(), shift);
        QVERIFY(b.ui.ItemFunctions->isEnabled());
        QVERIFY(b.ui.P8ButtonReadSTDMode->isEnabled());
        // Changing the mode by a read has the same effect as changing it by hand: the clock times
        // of the midnight-centric mode are loaded.
        if (index == 2)
            QCOMPARE(b.times(), (QStringList{"16:00", "20:00", "01:00", "03:00", "05:00"}));
    }

    void stdModeWrite()
    {
        LumenTimerBench b("MainWindow1741DALI");
        b.ui.P8ComBoxSTDMode->setCurrentIndex(3);
        b.ui.P8SpinBoxSTDMidnightShift->setValue(-120);
        QVERIFY(b.press(b.ui.P8ButtonWriteSTDMode));
        QCOMPARE(b.status(), kWriteOk);
        // Item 3 is written as mode byte 5, and the shift of -120 as 136 at location 16. The byte
        // is not the item number: item 0 further down is written as 3.
        QCOMPARE(b.bank(6, 3, 3), QVector<int>{5});
        QCOMPARE(int(*b.gear.memory(6, 16)), 136);
        QVERIFY(b.ui.P8ButtonReadSTD->isEnabled() && b.ui.P8ButtonWriteSTD->isEnabled());

        b.ui.P8ComBoxSTDMode->setCurrentIndex(0);
        QVERIFY(b.press(b.ui.P8ButtonWriteSTDMode));
        QCOMPARE(b.bank(6, 3, 3), QVector<int>{3});
        // With the timer disabled there is no schedule to read or write, but the mode button has
        // to stay usable, or the user could not switch it on again.
        QVERIFY(!b.ui.P8ButtonReadSTD->isEnabled() && !b.ui.P8ButtonWriteSTD->isEnabled());
        QVERIFY(b.ui.P8ButtonWriteSTDMode->isEnabled());
    }

    void stdScheduleWriteAndRead()
    {
        LumenTimerBench b("MainWindow2164DALI");
        QVERIFY(b.writeMode(1)); // the schedule buttons follow the mode written
        b.tool->clearFrames();
        QVERIFY(b.press(b.ui.P8ButtonWriteSTD));
        QCOMPARE(b.status(), kWriteOk);
        // Durations are sent in 6-minute steps: 02:00 is 120 minutes, so 20, and the five add up
        // to 240, one day.
        QCOMPARE(b.bank(6, 4, 8), (QVector<int>{20, 50, 60, 70, 40}));
        QCOMPARE(b.bank(6, 10, 14), (QVector<int>{26, 51, 76, 102, 128}));
        QCOMPARE(b.bank(6, 17, 21), (QVector<int>{1, 1, 1, 1, 1}));
        // Times, levels and fades are three blocks, each with 6 frames for unlock and location and
        // 5 data frames: 3 * 11 = 33.
        QCOMPARE(b.tool->frameCount(), 33);

        // Times to whole 6-minute steps first; the fifth follows the first four.
        b.ui.P8TimeEditSTDTime1->setTime(QTime(0, 9));
        for (int i = 1; i < 4; ++i)
            b.timeEdits().at(i)->setTime(QTime(0, 0));
        QCOMPARE(b.ui.P8TimeEditSTDTime5->time(), QTime(23, 51));
        QVERIFY(b.press(b.ui.P8ButtonWriteSTD));
        // 00:09 becomes 2 steps, and the fifth time is what remains of 240, so 238. The editors
        // then show what was really sent, 00:12 and 23:48, so that page and driver agree.
        QCOMPARE(b.bank(6, 4, 8), (QVector<int>{2, 0, 0, 0, 238}));
        QCOMPARE(b.times(), (QStringList{"00:12", "00:00", "00:00", "00:00", "23:48"}));

        // Read: location order, the fifth time derived, levels and fades decoded.
        b.setBank(6, 4, {20, 50, 60, 70, 10});
        // Bytes 1 and 2 lie on either side of the rounding border and give 0 and 1 percent. The
        // fifth time byte set above is 10, or one hour, and must be ignored: 04:00 is shown,
        // derived from the other four.
        b.setBank(6, 10, {0, 1, 2, 127, 255});
        // 25 is more than the fade box can show and ends at its upper limit of 10; the others are
        // whole units here and come back unchanged.
        b.setBank(6, 17, {0, 3, 10, 25, 7});
        b.tool->clearFrames();
        QVERIFY(b.press(b.ui.P8ButtonReadSTD));
        QCOMPARE(b.status(), kReadOk);
        QCOMPARE(daliReads(b.tool->frames()),
                 (QVector<int>{4, 10, 17, 5, 11, 18, 6, 12, 19, 7, 13, 20, 8, 14, 21}));
        QCOMPARE(b.times(), (QStringList{"02:00", "05:00", "06:00", "07:00", "04:00"}));
        QCOMPARE(b.values(b.stdPercents()), (QVector<int>{0, 0, 1, 50, 100}));
        QCOMPARE(b.values(b.stdFades()), (QVector<int>{0, 3, 10, 10, 7}));
        QVERIFY(b.ui.P8TimeEditSTDTime5->isEnabled());

        // Midnight-centric mode: clock times from noon.
        b.ui.P8ComBoxSTDMode->setCurrentIndex(2);
        QVERIFY(b.press(b.ui.P8ButtonWriteSTD));
        // 16:00 is four hours after noon, so 40 steps; 01:00 is 13 hours after noon, so 130, and
        // 05:00 is 170.
        QCOMPARE(b.bank(6, 4, 8), (QVector<int>{40, 80, 130, 150, 170}));
    }

    // Outside broadcast, the first answer of a WRITE MEMORY LOCATION lost after the driver took
    // it: the byte is written again at its own location, the schedule ends as written, and no
    // location the write did not name (the mode byte 3, the midnight shift 16, ...) changes.
    void stdScheduleLostWriteAnswer_data()
    {
        QTest::addColumn<QByteArray>("lost");
        QTest::addColumn<int>("copies"); // of that frame on the line: the schedule's own and the resend
        // Each of the three blocks unlocks the bank, so the frame is on the line three times even
        // without a loss. The time 20 (14) and the level 128 (80) occur once in the schedule.
        QTest::newRow("unlock") << QByteArray::fromHex("C75503") << 3 + 1;
        QTest::newRow("first time") << QByteArray::fromHex("C71403") << 1 + 1;
        QTest::newRow("last level") << QByteArray::fromHex("C78003") << 1 + 1;
    }
    void stdScheduleLostWriteAnswer()
    {
        QFETCH(QByteArray, lost);
        QFETCH(int, copies);
        LumenTimerBench b("MainWindow2164DALI");
        QVERIFY(b.writeMode(1));
        b.tool->clearFrames();
        // The whole bank is copied after the mode write, then just the three blocks are replaced.
        // Comparing all of it catches a byte that landed somewhere else: the driver has already
        // moved DTR0 on when its answer is lost, so a plain repeat of the frame would hit the next
        // location.
        QByteArray expected = b.gear.banks.value(6);
        for (const auto &run : {qMakePair(4, QByteArray::fromHex("14323C4628")), qMakePair(10, QByteArray::fromHex("1A334C6680")),
                                qMakePair(17, QByteArray::fromHex("0101010101"))})
            expected.replace(run.first, run.second.size(), run.second);
        // The loss is set up after the mode write, which sends the same unlock frame and would use
        // it up.
        b.tool->loseAnswerOf(lost);
        QVERIFY(b.press(b.ui.P8ButtonWriteSTD, 60000));
        QCOMPARE(b.status(), kWriteOk);
        QCOMPARE(b.gear.banks.value(6).toHex(' '), expected.toHex(' '));
        QCOMPARE(b.tool->frames().count(lost), copies);
    }

    // The 1741 family keeps fade times in tenths of a second, both ways.
    void stdFadeTenths1741()
    {
        LumenTimerBench b("MainWindow1741DALI");
        QVERIFY(b.writeMode(1));
        b.ui.P8SpinBoxSTDFadeTime2->setValue(4);
        QVERIFY(b.press(b.ui.P8ButtonWriteSTD));
        // One unit on the page is 10 in the driver, so 4 is stored as 40 and the untouched ones as
        // 10.
        QCOMPARE(b.bank(6, 17, 21), (QVector<int>{10, 40, 10, 10, 10}));
        b.setBank(6, 17, {25, 100, 0, 6, 255});
        QVERIFY(b.press(b.ui.P8ButtonReadSTD));
        // Tenths are rounded with halves to the even, 25 to 2 and 6 to 1; 255 would be far above
        // the box and ends at 10.
        QCOMPARE(b.values(b.stdFades()), (QVector<int>{2, 10, 0, 1, 10}));
    }

    // A failed level block: the time block stays stored, the fade block is not sent.
    void stdScheduleWriteFails()
    {
        LumenTimerBench b("MainWindow2175DALI");
        QVERIFY(b.writeMode(1));
        const int base = b.tool->frameCount();
        // The time block takes 11 frames, so frame 12 opens the level block. Together with its
        // resend that makes the 13 frames counted below.
        b.tool->refuseFrame(base + 12); // the level block's first frame, and its resend
        b.tool->refuseFrame(base + 13);
        QVERIFY(b.press(b.ui.P8ButtonWriteSTD));
        QCOMPARE(b.status(), kFailed);
        QCOMPARE(b.bank(6, 4, 8), (QVector<int>{20, 50, 60, 70, 40}));
        // The bench starts with zeros in the fade locations, so zeros here mean the third block
        // was never sent.
        QCOMPARE(b.bank(6, 17, 21), (QVector<int>{0, 0, 0, 0, 0}));
        QCOMPARE(b.tool->frameCount() - base, 13);
        QVERIFY(b.ui.P8ButtonWriteSTD->isEnabled());
    }

    // Broadcast: a mode write that no driver answers ends as written and sets the buttons.
    void stdBroadcastModeWrite()
    {
        LumenTimerBench b("MainWindow178DDALI", 255, false);
        QVERIFY(!b.ui.P8ButtonReadSTDMode->isEnabled());
        b.ui.P8ComBoxSTDMode->setCurrentIndex(1);
        QVERIFY(b.press(b.ui.P8ButtonWriteSTDMode));
        QCOMPARE(b.status(), kWriteOk);
        // The buttons follow the mode that was sent, as no driver can confirm it in broadcast.
        QVERIFY(b.ui.P8ButtonReadSTD->isEnabled() && b.ui.P8ButtonWriteSTD->isEnabled());
        // The page entry still reads, and reports the silence.
        b.ui.ItemFunctions->setCurrentRow(7);
        QVERIFY(b.waitIdle());
        QCOMPARE(b.status(), kFailed);
        QVERIFY(b.ui.ItemFunctions->isEnabled());
        QVERIFY(b.ui.P8ButtonReadSTDMode->isEnabled());
    }

    // ------------------------------------------------------------ RDM controllers

    void rdmCloFlag()
    {
        LumenTimerBench b("MainWindow2164RDM");
        QVERIFY(b.ctl);
        // The device is given the flag directly, behind the page's back, so an enabled counter
        // button below proves that the entry read took it over.
        b.rdm.setByte(22, 1);
        b.tool->clearFrames();
        b.ui.ItemFunctions->setCurrentRow(6);
        QTRY_VERIFY(b.waitIdle() && b.ui.ItemFunctions->isEnabled());
        QVERIFY(b.waitIdle());
        // 16 is parameter 22 and the fifth byte tells the direction: 10 for a read, 00 for a
        // write. In the write expected below the byte after it is the new flag, 00 for off.
        QCOMPARE(rdmFrames(b.tool->frames()), QStringList{"FA 07 15 16 10 00 3C"});
        QVERIFY(b.ui.P7ButtonReadCLOCurrentTime->isEnabled());
        b.tool->clearFrames();
        pressBox(b.ui.P7CheckBoxCLOEnable);
        QVERIFY(b.waitIdle());
        QCOMPARE(rdmFrames(b.tool->frames()), QStringList{"FA 07 15 16 00 00 2C"});
        QVERIFY(!b.ui.P7CLOSetting->isEnabled());
    }

    void rdmCloProfile()
    {
        LumenTimerBench b("MainWindow2164RDM");
        QVERIFY(b.setCLO(true));
        b.tool->clearFrames();
        QVERIFY(b.press(b.ui.P7ButtonWriteCLO));
        QCOMPARE(b.status(), kWriteOk);
        // Parameters 23 (17) and 24 (18) hold times and levels. The sixth byte is the point, 0..7,
        // and the seventh its value: 18 00 01 8C is the level of point 1, 140 for 55 percent.
        // There is one frame a value and no unlock as on DALI.
        QCOMPARE(rdmFrames(b.tool->frames()),
                 (QStringList{"FA 08 15 17 00 00 00 2E", "FA 08 15 18 00 00 80 AF", "FA 08 15 17 00 01 0A 39",
                              "FA 08 15 18 00 01 8C BC", "FA 08 15 17 00 02 14 44", "FA 08 15 18 00 02 99 CA",
                              "FA 08 15 17 00 03 1E 4F", "FA 08 15 18 00 03 A6 D8", "FA 08 15 17 00 04 28 5A",
                              "FA 08 15 18 00 04 B2 E5", "FA 08 15 17 00 05 32 65", "FA 08 15 18 00 05 BF F3",
                              "FA 08 15 17 00 06 3C 70", "FA 08 15 18 00 06 CC 01", "FA 08 15 17 00 07 46 7B",
                              "FA 08 15 18 00 07 D9 0F"}));
        // Point 3 gets 40 instead of 30, equal to point 4, which the order of the times allows.
        // Point 7 gets the level 255, so 100 percent; the other boxes must come back as they were
        // written.
        b.rdm.setByte(23, 40, 0, 3);
        b.rdm.setByte(24, 255, 0, 7);
        b.tool->clearFrames();
        QVERIFY(b.press(b.ui.P7ButtonReadCLO));
        QCOMPARE(b.status(), kReadOk);
        const QStringList reads = rdmFrames(b.tool->frames());
        QCOMPARE(reads.size(), 16);
        QCOMPARE(reads.first(), QStringLiteral("FA 07 15 17 10 00 3D"));
        QCOMPARE(reads.at(1), QStringLiteral("FA 07 15 18 10 00 3E"));
        QCOMPARE(reads.last(), QStringLiteral("FA 07 15 18 10 07 45"));
        QCOMPARE(b.values(b.hourBoxes()), (QVector<int>{0, 10, 20, 40, 40, 50, 60, 70}));
        QCOMPARE(b.values(b.percentBoxes()), (QVector<int>{50, 55, 60, 65, 70, 75, 80, 100}));
    }

    void rdmCloCounters()
    {
        {
            // The blocks in this test end the life of one bench, with its port and tool, before
            // the next one is built.
            LumenTimerBench b("MainWindow1786RDM");
            QVERIFY(b.setCLO(true));
            b.type(b.ui.P7LineEditCLOCurrentTimes1, QStringLiteral("1"));
            int n0 = b.tool->frameCount(); // frames are counted from the start: no clearing here
            QVERIFY(b.press(b.ui.P7ButtonWriteCLOCurrentTime));
            QCOMPARE(b.status(), kWriteOk);
            // The fifth byte carries the counter number, 0 to 2 for the three of this class. The
            // four bytes after it are the seconds, highest byte first: 1 h = 00 00 0E 10.
            QCOMPARE(rdmFrames(b.tool->frames().mid(n0)),
                     (QStringList{"FA 0A 15 19 00 00 00 0E 10 50", "FA 0A 15 19 01 00 00 0E 10 51",
                                  "FA 0A 15 19 02 00 00 0E 10 52"}));
            // A failure at the second frame: counter 1 written, nothing more sent.
            b.type(b.ui.P7LineEditCLOCurrentTimes1, QStringLiteral("10000"));
            n0 = b.tool->frameCount();
            b.tool->refuseFrame(n0 + 2);
            b.tool->refuseFrame(n0 + 3);
            QVERIFY(b.press(b.ui.P7ButtonWriteCLOCurrentTime));
            QCOMPARE(b.status(), kFailed);
            QCOMPARE(rdmFrames(b.tool->frames().mid(n0)).size(), 3);
            // 10000 h are 36000000 s = 0x02255100. The other two counters still hold the hour from
            // the first write, which shows that the chain stopped instead of skipping the failed
            // one.
            QCOMPARE(b.rdm.value(25, 0), QByteArray::fromHex("02255100"));
            QCOMPARE(b.rdm.value(25, 1), QByteArray::fromHex("00000E10"));
            QCOMPARE(b.rdm.value(25, 2), QByteArray::fromHex("00000E10"));
        }
        {
            LumenTimerBench b("MainWindow2164RDM");
            QVERIFY(b.setCLO(true));
            b.ui.P7ComBoxCLOChannel->setCurrentIndex(4);
            b.rdm.setValue(25, QByteArray::fromHex("00BC614E"), 3);
            b.tool->clearFrames();
            QVERIFY(b.press(b.ui.P7ButtonReadCLOCurrentTime));
            // Item 4 is counter 3 here, since item 0 stands for all of them. In a read the counter
            // number is added to the 10, giving 13.
            QCOMPARE(rdmFrames(b.tool->frames()), QStringList{"FA 07 15 19 13 00 42"});
            QCOMPARE(b.ui.P7LineEditCLOCurrentTimes1->text(), QStringLiteral("3429.355"));
            // An answer without the counter bytes fails the read and leaves the field.
            b.rdm.setReply(25, SimRdmDevice::Reply::Short);
            QVERIFY(b.press(b.ui.P7ButtonReadCLOCurrentTime));
            QCOMPARE(b.status(), kFailed);
            QCOMPARE(b.ui.P7LineEditCLOCurrentTimes1->text(), QStringLiteral("3429.355"));
        }
        {
            LumenTimerBench b("MainWindow178DRDM");
            // In this class the button clears the counter: it sends zero whatever the field holds,
            // so the 12.5 put in below must not go out. Item 2 is counter 2 here, without the
            // offset of the class above.
            QCOMPARE(b.ui.P7ButtonWriteCLOCurrentTime->text(), QStringLiteral("Clear"));
            QVERIFY(b.setCLO(true));
            b.ui.P7ComBoxCLOChannel->setCurrentIndex(2);
            b.ui.P7LineEditCLOCurrentTimes1->setText(QStringLiteral("12.5")); // left by an earlier read
            b.tool->clearFrames();
            QVERIFY(b.press(b.ui.P7ButtonWriteCLOCurrentTime));
            QCOMPARE(rdmFrames(b.tool->frames()), QStringList{"FA 0A 15 19 02 00 00 00 00 34"});
            QCOMPARE(b.ui.P7LineEditCLOCurrentTimes1->text(), QStringLiteral("0"));
        }
    }

    // Broadcast on RDM: a set that no device answers, or that the tool leaves unanswered, still
    // counts as done; the counter Read button stays off.
    void rdmCloBroadcast()
    {
        LumenTimerBench b("MainWindow218ARDM", 255);
        // The replies are changed once the bench is up. The negative reply stands for a set no
        // device took, the silent one further down for no reply from the tool; both have to end
        // the same way.
        b.rdm.setAllReplies(SimRdmDevice::Reply::Negative);
        pressBox(b.ui.P7CheckBoxCLOEnable);
        QVERIFY(b.waitIdle());
        QCOMPARE(b.status(), kWriteOk);
        QVERIFY(b.ui.P7CheckBoxCLOEnable->isChecked());
        QVERIFY(!b.ui.P7ButtonReadCLOCurrentTime->isEnabled());
        QVERIFY(b.ui.P7ButtonWriteCLOCurrentTime->isEnabled());
        b.rdm.setAllReplies(SimRdmDevice::Reply::Silent);
        pressBox(b.ui.P7CheckBoxCLOEnable);
        QVERIFY(b.waitIdle());
        QCOMPARE(b.status(), kWriteOk);
        QVERIFY(!b.ui.P7CheckBoxCLOEnable->isChecked());
        // The second press switched the function off, and the counter write goes off with it,
        // although broadcast alone had left it usable.
        QVERIFY(!b.ui.P7ButtonWriteCLOCurrentTime->isEnabled());
    }

    void rdmStdModeRead_data()
    {
        QTest::addColumn<int>("startIndex");
        QTest::addColumn<int>("enable");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("frames");
        QTest::addColumn<bool>("buttons");
        // Enable and shift are read first or last, but the mode is asked for just when enable is
        // not 0, hence 2 frames instead of 3. The mode value 1 stored here must not show, because
        // off wins.
        QTest::newRow("off") << 1 << 0 << 1 << 0 << 2 << false;
        QTest::newRow("fixed") << 0 << 1 << 0 << 1 << 3 << true;
        // An enable byte of 2 counts as on, like 1. The item is then the mode value plus one: 0, 1
        // and 2 give 1, 2 and 3.
        QTest::newRow("midnight") << 1 << 2 << 1 << 2 << 3 << true;
        QTest::newRow("ratio") << 0 << 1 << 2 << 3 << 3 << true;
    }
    void rdmStdModeRead()
    {
        QFETCH(int, startIndex);
        QFETCH(int, enable);
        QFETCH(int, mode);
        QFETCH(int, index);
        QFETCH(int, frames);
        QFETCH(bool, buttons);
        LumenTimerBench b("MainWindow1786RDM");
        b.ui.P8ComBoxSTDMode->setCurrentIndex(startIndex);
        b.rdm.setByte(26, quint8(enable));
        b.rdm.setByte(31, quint8(mode));
        b.rdm.setByte(30, 0xE2);
        b.tool->clearFrames();
        b.ui.ItemFunctions->setCurrentRow(7);
        QTRY_VERIFY(b.waitIdle() && b.ui.ItemFunctions->isEnabled());
        QCOMPARE(b.status(), kReadOk);
        QCOMPARE(rdmFrames(b.tool->frames()).size(), frames);
        QCOMPARE(b.ui.P8ComBoxSTDMode->currentIndex(), index);
        QCOMPARE(b.ui.P8ButtonReadSTD->isEnabled(), buttons);
        QCOMPARE(b.ui.P8ButtonWriteSTD->isEnabled(), buttons);
        QCOMPARE(b.ui.P8SpinBoxSTDMidnightShift->value(), -30);
    }

    void rdmStdWrites()
    {
        LumenTimerBench b("MainWindow2175RDM");
        b.ui.P8ComBoxSTDMode->setCurrentIndex(2);
        b.ui.P8SpinBoxSTDMidnightShift->setValue(-30);
        int n0 = b.tool->frameCount(); // frames are counted from the start: no clearing here
        QVERIFY(b.press(b.ui.P8ButtonWriteSTDMode));
        QCOMPARE(b.status(), kWriteOk);
        // Item 2 goes out as enable 1 (parameter 1A) and mode 1 (1F), followed by the shift (1E)
        // with -30 as E2.
        QCOMPARE(rdmFrames(b.tool->frames().mid(n0)),
                 (QStringList{"FA 07 15 1A 00 01 31", "FA 07 15 1F 00 01 36", "FA 07 15 1E 00 E2 16"}));
        QVERIFY(b.ui.P8ButtonReadSTD->isEnabled() && b.ui.P8ButtonWriteSTD->isEnabled());

        b.ui.P8TimeEditSTDTime1->setTime(QTime(13, 33));
        b.ui.P8SpinBoxSTDFadeTime5->setValue(10);
        n0 = b.tool->frameCount();
        QVERIFY(b.press(b.ui.P8ButtonWriteSTD));
        QCOMPARE(b.status(), kWriteOk);
        const QStringList f = rdmFrames(b.tool->frames().mid(n0));
        // The five rows go out one after the other, each as time (1B), level (1C) and fade (1D).
        // Frame 6 is therefore the time of the third row: 01:00, 13 hours after noon, 130 steps or
        // 82.
        QCOMPARE(f.size(), 15);
        QCOMPARE(f.at(0), QStringLiteral("FA 08 15 1B 00 00 10 42")); // 13:33 -> 16 steps
        QCOMPARE(f.at(1), QStringLiteral("FA 08 15 1C 00 00 1A 4D"));
        QCOMPARE(f.at(6), QStringLiteral("FA 08 15 1B 00 02 82 B6"));
        // The last frame is the fifth fade: 10 on the page is sent as 100 (64), so this controller
        // uses tenths as well.
        QCOMPARE(f.at(14), QStringLiteral("FA 08 15 1D 00 04 64 9C"));
        // The editor takes over the time that was really sent, 16 steps after noon.
        QCOMPARE(b.ui.P8TimeEditSTDTime1->time(), QTime(13, 36));
        for (QWidget *w : QList<QWidget *>{b.ui.P8TimeEditSTDTime5, b.ui.P8SpinBoxSTDFadeTime5})
            QVERIFY(b.ownEnabled(w));

        // Read back what was written, in the midnight-centric mode.
        b.timeEdits().at(2)->setTime(QTime(9, 0));
        // This value and the time changed above are spoiled on purpose, so that the read has to
        // bring them back from the device.
        b.ui.P8SpinBoxSTDFadeTime5->setValue(0);
        QVERIFY(b.press(b.ui.P8ButtonReadSTD));
        QCOMPARE(b.status(), kReadOk);
        QCOMPARE(b.times(), (QStringList{"13:36", "20:00", "01:00", "03:00", "05:00"}));
        QCOMPARE(b.values(b.stdPercents()), (QVector<int>{10, 20, 30, 40, 50}));
        QCOMPARE(b.ui.P8SpinBoxSTDFadeTime5->value(), 10);

        // A failure at the fourth frame: all editors usable again, nothing more sent.
        n0 = b.tool->frameCount();
        b.tool->refuseFrame(n0 + 4);
        b.tool->refuseFrame(n0 + 5);
        QVERIFY(b.press(b.ui.P8ButtonWriteSTD));
        QCOMPARE(b.status(), kFailed);
        // Three frames went through, the fourth was refused and sent once more, which makes five.
        // Frame 4 is the time of the second row, so the failure falls between two rows.
        QCOMPARE(rdmFrames(b.tool->frames().mid(n0)).size(), 5);
        for (QTimeEdit *e : b.timeEdits())
            QVERIFY(b.ownEnabled(e));
        QVERIFY(b.ui.P8ButtonWriteSTD->isEnabled());
    }
};

// QTEST_MAIN is needed here because it creates a widget application; the pages could not be built
// in the guiless kind. The moc file is included after it because the test class is declared in
// this source and not in a header.
QTEST_MAIN(TestCloStd)
#include "tst_clostd.moc"
