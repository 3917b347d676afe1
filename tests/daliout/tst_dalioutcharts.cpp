// Source encoding: UTF-8.
// The output-current and LED over-temperature charts and the map's encodings, without the link.
#include <QtTest>

#include "DRV_dalicontroller.h"
#include "output/DRV_outputcharts.h"
#include "output/DRV_outputmap.h"
#include "DRV_daliprofile.h"
#include "DRV_pagefactory.h"
#include "DRV_serialdrv.h"
#include "main_ui.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QMainWindow>
#include <QSpinBox>
#include <QValueAxis>

using namespace DALIOutput;
using namespace QtCharts;

// Checks the chart geometry and value encodings first as plain functions, then through page
// controllers built on a real main window with a SerialPort that is never opened here. The early
// tests compare point lists, channel masks and byte lists with figures worked out by hand. The
// later ones set spin boxes, call the draw methods and read the results back from the chart views.
// Each controller has to be ended with EndController and then left to the event loop for deletion,
// while the window and link outlive it.
class TestDaliOutCharts : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test. Naming the resource explicitly matters when it
    // comes from a static library, where the linker may otherwise drop its registration.
    void initTestCase() { Q_INIT_RESOURCE(rc); }

    // The worked example of the 1786 family (600 W, 150..550 V, 2000 mA).
    void envelopeWorkedExample()
    {
        // 600 W at 550 V is 1090.9 mA; the fraction is cut off, not rounded.
        QCOMPARE(KneeCurrent(600, 550), 1090);
        const QVector<QPointF> e = EnvelopePoints(600, 550, 150, 2000);
        // Two points for the top edge, 100 for the hyperbola (indices 2 to 101) and three to close
        // the shape: 105.
        QCOMPARE(e.size(), 105);
        QCOMPARE(e.at(0), QPointF(0, 550));
        QCOMPARE(e.at(1), QPointF(1090, 550));
        // The hyperbola starts on the knee itself, so this point repeats the previous one: 600000
        // / 1090 = 550.46, cut to 550.
        QCOMPARE(e.at(2), QPointF(1090, 550));
        QCOMPARE(e.at(3).y(), 545.0);
        // The hyperbola advances by (2000 - 1090) / 100 = 9.1 mA a point. After 50 steps the
        // current is 1545 mA, and 600000 / 1545 = 388.3 gives 388 V.
        QCOMPARE(e.at(2 + 50), QPointF(1545, 388));
        QCOMPARE(e.at(2 + 99).y(), 301.0);
        // Currents keep their fraction while voltages are whole, so x = 1090 + 99 * 9.1 needs a
        // floating-point tolerance.
        QVERIFY(qAbs(e.at(2 + 99).x() - 1990.9) < 1e-9);
        QCOMPARE(e.at(102), QPointF(2000, 300));
        QCOMPARE(e.at(103), QPointF(2000, 150));
        QCOMPARE(e.at(104), QPointF(0, 150));
    }

    void channelCurves_data()
    {
        QTest::addColumn<int>("power");
        QTest::addColumn<int>("vmax");
        QTest::addColumn<int>("vmin");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("count");
        QTest::addColumn<QPointF>("edgeTop"); // the point before (S, Vmin)
        // A set current below the knee never meets the power limit, so four corners are enough.
        QTest::newRow("below knee: rectangle") << 600 << 550 << 150 << 800 << 4 << QPointF(800, 550);
        QTest::newRow("1786 1200 mA") << 600 << 550 << 150 << 1200 << 105 << QPointF(1200, 500);
        QTest::newRow("1741 1250 below knee 1272") << 700 << 550 << 250 << 1250 << 4 << QPointF(1250, 550);
        // Just past the knee of 1272 mA the power limit applies: 700000 / 1300 = 538.46, cut to
        // 538 V.
        QTest::newRow("1741 1300 mA") << 700 << 550 << 250 << 1300 << 105 << QPointF(1300, 538);
        QTest::newRow("2164 850 mA") << 300 << 370 << 50 << 850 << 105 << QPointF(850, 352);
        QTest::newRow("2164 500 mA") << 300 << 370 << 50 << 500 << 4 << QPointF(500, 370);
    }
    void channelCurves()
    {
        QFETCH(int, power);
        QFETCH(int, vmax);
        QFETCH(int, vmin);
        QFETCH(int, current);
        QFETCH(int, count);
        QFETCH(QPointF, edgeTop);
        const QVector<QPointF> p = ChannelPoints(power, vmax, vmin, current);
        QCOMPARE(p.size(), count);
        QCOMPARE(p.first(), QPointF(0, vmax));
        // Counting from the end serves both shapes: this is index 1 of the rectangle and index 102
        // of the 105-point curve.
        QCOMPARE(p.at(count - 3), edgeTop);
        QCOMPARE(p.at(count - 2), QPointF(current, vmin));
        QCOMPARE(p.last(), QPointF(0, vmin));
    }

    // At the knee every point of the hyperbola part lies at the top voltage.
    void kneeIsRectangleOf105Points()
    {
        // A current equal to the knee already takes the curved branch, with a step of zero, so the
        // point count is 105 and not 4.
        const QVector<QPointF> p = ChannelPoints(600, 550, 150, 1090);
        QCOMPARE(p.size(), 105);
        for (int i = 2; i < 102; ++i)
            QCOMPARE(p.at(i), QPointF(1090, 550));
    }

    void otpPoints()
    {
        // Full output up to the start temperature, then a fall to 20 at the end temperature, held
        // for another 20 degrees (120 to 140).
        QCOMPARE(OTPPoints(110, 120), (QVector<QPointF>{{50, 100}, {110, 100}, {120, 20}, {140, 20}}));
        // An end below the start is neither swapped nor rejected; the line simply runs backwards
        // from 110 to 80.
        QCOMPARE(OTPPoints(110, 80), (QVector<QPointF>{{50, 100}, {110, 100}, {80, 20}, {100, 20}}));
    }

    void encodings()
    {
        const Map &m178D = MapFor(DALIProfiles::p178D());
        const Map &m2164 = MapFor(DALIProfiles::p2164());
        const Map &m1786 = MapFor(DALIProfiles::p1786());
        // 178D keeps channel 2 in slot 3: locations 10-11, mask bit 4; 7-8 are read along only.
        QCOMPARE(m178D.currentLocation(1), 10);
        QCOMPARE(m178D.maskBit(1), 4);
        // The run starts at location 4, so location 10 is index 6: 0x07 0xD0 is 2000. The 0xFF
        // pair at locations 7-8 must not be taken for channel 2.
        QCOMPARE(CurrentFromRun(m178D, {0x04, 0xB0, 9, 0xFF, 0xFF, 9, 0x07, 0xD0}, 1), 2000);
        QCOMPARE(CurrentFromRun(m1786, {0x04, 0xB0, 9, 0x05, 0x78, 9, 0x07, 0xD0}, 1), 1400);
        // Channel 2 needs indices 3 and 4 here and the run ends at index 3, so the result is -1
        // rather than a value made from half a pair.
        QCOMPARE(CurrentFromRun(m1786, {0x04, 0xB0, 9, 0x05}, 1), -1); // short run
        // Four channels at locations 4, 7, 10 and 13, two bytes each, span locations 4 to 14.
        QCOMPARE(m2164.currentRunLength(), 11);
        QCOMPARE(m2164.currentLocation(3), 13);
        // Masks of a toggle: channel 1 always set.
        QCOMPARE(MaskFromChecked(m1786, {true, true, true}), 7);
        // Channel 1 is unchecked, yet its bit is set: 1 + 4 = 5.
        QCOMPARE(MaskFromChecked(m1786, {false, false, true}), 5);
        QCOMPARE(MaskFromChecked(m1786, {true, false, false}), 1);
        // The same 5 from two channels, because channel 2 of this model uses bit 4 instead of 2.
        QCOMPARE(MaskFromChecked(m178D, {true, true}), 5);
        QCOMPARE(MaskFromChecked(m2164, {true, false, true, true}), 13);
        // Values sent stay in bytes and in the model's ranges.
        QCOMPARE(CurrentBytes(1250, 700, 2000), (QVector<int>{0x04, 0xE2}));
        // Clamping comes before the split into bytes: 70000 becomes 2000, sent as 0x07 0xD0, high
        // byte first.
        QCOMPARE(CurrentBytes(70000, 700, 2000), (QVector<int>{0x07, 0xD0}));
        QCOMPARE(CurrentBytes(-5, 150, 1200), (QVector<int>{0x00, 0x96}));
        QCOMPARE(OTPBytes(105, 118), (QVector<int>{0, 105, 0, 118}));
        // Start and end are limited separately, 300 down to 110 and 10 up to 80.
        QCOMPARE(OTPBytes(300, 10), (QVector<int>{0, 110, 0, 80}));
        QCOMPARE(AddrModeIndex(0), 0);
        QCOMPARE(AddrModeIndex(1), 1);
        // Mode values other than 1 tried here fall back to index 0, so the result can always
        // select a row.
        QCOMPARE(AddrModeIndex(3), 0);
        QCOMPARE(AddrModeIndex(255), 0);
    }

    // The charts drawn by a controller: series per enabled channel, axes, language, OTPPoint.
    void controllerCharts()
    {
        QMainWindow window;
        Ui_MainWindow ui;
        ui.setupUi(&window);
        SerialPort link;
        // Declared after the window, ui and link, so that an early return from a failed check
        // destroys the controller before the objects it points to.
        std::unique_ptr<DriverPageController> owner(CreatePageController(
            QStringLiteral("MainWindow2164DALI"), &ui, &link, 255, {false, QStringLiteral("KAMRO-A46RKA"), 0, 255}));
        auto *ctl = qobject_cast<DALIPageController *>(owner.get());
        QVERIFY(ctl);
        QVERIFY(ctl->CurrentChart);
        QCOMPARE(ui.P3ChartViewOutputCurrent->chart(), ctl->CurrentChart.data());
        QCOMPARE(ctl->BaseCurrentAxix->max(), 1400.0);
        QCOMPARE(ctl->BaseCurrentChartY->min(), 0.0);
        QCOMPARE(ctl->BaseCurrentChartY->max(), 420.0);
        QCOMPARE(ctl->BaseCurrentAxix->titleText(), QString::fromUtf8("输出电流 [mA]"));

        // The enabled state of these boxes decides which channels get a series. CH01 is disabled
        // too, to show that it is drawn regardless.
        ui.P3SpinBoxProgramCurrentValueCH02->setEnabled(false);
        ui.P3SpinBoxProgramCurrentValueCH03->setEnabled(true);
        ui.P3SpinBoxProgramCurrentValueCH04->setEnabled(false);
        ui.P3SpinBoxProgramCurrentValueCH01->setEnabled(false);
        // A QPointer turns null when its object is destroyed, which is how the check after
        // redrawing sees that the old chart was deleted.
        QPointer<QChart> old = ctl->CurrentChart.data();
        ctl->DrawCurrentCurve();
        QVERIFY(!old); // the previous chart is gone with its series
        QCOMPARE(ctl->CurrentChart->series().size(), 3); // envelope, CH01 (always), CH03
        QVERIFY(ctl->CurrentLineSeriesCH01 && ctl->CurrentLineSeriesCH03);
        QVERIFY(!ctl->CurrentLineSeriesCH02 && !ctl->CurrentLineSeriesCH04);
        QCOMPARE(ctl->BaseCurrentLineSeries->pen().style(), Qt::DashLine);
        QCOMPARE(ctl->CurrentLineSeriesCH03->pen().color(), QColor(170, 85, 255));
        QVERIFY(!ctl->CurrentChart->legend()->isVisible());

        ui.P4SpinBoxNTCStartValue->setValue(95);
        ui.P4SpinBoxNTCEndValue->setValue(118);
        ctl->DrawOTPCurve();
        QCOMPARE(ctl->OTPPoint[0], 95);
        QCOMPARE(ctl->OTPPoint[1], 118);
        // The last point lies 20 degrees past the end value: 118 + 20 = 138.
        QCOMPARE(ctl->OTPLineSeries->at(3), QPointF(138, 20));
        QCOMPARE(ctl->OTPAxisX->titleText(), QString::fromUtf8("LED模组温度 (℃)"));
        QCOMPARE(ctl->OTPAxisY->tickCount(), 7);
        ctl->EndController();
        // Ownership has to be given up after EndController, or the unique_ptr would delete the
        // controller a second time. The wait that follows lets the pending deletion run.
        owner.release(); // deleted through the event loop
        QTest::qWait(10);
        // The next controller of the class starts from the points last drawn.
        std::unique_ptr<DriverPageController> next(CreatePageController(
            QStringLiteral("MainWindow2164DALI"), &ui, &link, 255, {true, QStringLiteral("KAMRO-A46RKA"), 0, 255}));
        QCOMPARE(ui.P4SpinBoxNTCStartValue->value(), 95);
        // The test never sets this box itself; the new controller fills it from the stored end
        // point.
        QCOMPARE(ui.P1SpinBoxOTPEndPoint->value(), 118);
        next->EndController();
        next.release();
        QTest::qWait(10);
    }

    // A DALI and an RDM controller of one model draw the same two charts from the same values,
    // the curves with the pen width the chart library gives a line series.
    void bothBusesDrawOneChart()
    {
        QChart reference;
        auto *plain = new QLineSeries;
        reference.addSeries(plain);
        // Read only after addSeries, because the chart's theme gives a series its pen when it is
        // added.
        const qreal libraryWidth = plain->pen().widthF();

        QMainWindow window;
        Ui_MainWindow ui;
        ui.setupUi(&window);
        SerialPort link;
        // Turns each series into one line of text with colour, pen style, width, number of axes
        // and points, so that whole charts compare as string lists. The order of the series counts
        // as well.
        auto linesOf = [](QChart *chart) {
            QStringList lines;
            for (QAbstractSeries *s : chart->series()) {
                auto *line = qobject_cast<QLineSeries *>(s);
                QString points;
                for (const QPointF &p : line->pointsVector())
                    points += QStringLiteral("%1,%2 ").arg(p.x()).arg(p.y());
                lines << QStringLiteral("%1 %2 %3 %4: %5")
                             .arg(line->pen().color().name())
                             .arg(int(line->pen().style()))
                             .arg(line->pen().widthF())
                             .arg(line->attachedAxes().size())
                             .arg(points);
            }
            return lines;
        };
        QStringList charts[2];
        const struct {
            const char *className;
            int mode;
        } buses[] = {{"MainWindow2164DALI", 255}, {"MainWindow2164RDM", 254}};
        for (int b = 0; b < 2; ++b) {
            std::unique_ptr<DriverPageController> ctl(CreatePageController(
                QLatin1String(buses[b].className), &ui, &link, buses[b].mode,
                {true, QStringLiteral("KAMRO-A46RKA"), 0, 255}));
            QVERIFY(ctl);
            QSpinBox *const boxes[] = {ui.P3SpinBoxProgramCurrentValueCH01, ui.P3SpinBoxProgramCurrentValueCH02,
                                       ui.P3SpinBoxProgramCurrentValueCH03, ui.P3SpinBoxProgramCurrentValueCH04};
            for (int c = 0; c < 4; ++c) {
                // Only CH03 is disabled. The values asked for are 300, 550, 800 and 1050 mA.
                boxes[c]->setEnabled(c != 2);
                boxes[c]->setValue(300 + 250 * c);
            }
            ui.P4SpinBoxNTCStartValue->setValue(100);
            ui.P4SpinBoxNTCEndValue->setValue(115);
            ctl->DrawCurrentCurve();
            ctl->DrawOTPCurve();
            // Taken as text while the controller is alive, since the charts of the first bus are
            // not kept for the comparison after the loop.
            charts[b] = linesOf(ui.P3ChartViewOutputCurrent->chart()) + linesOf(ui.P4ChartViewOTP->chart());
            const QList<QAbstractSeries *> series = ui.P3ChartViewOutputCurrent->chart()->series();
            QCOMPARE(series.size(), 4); // envelope, CH01, CH02, CH04
            // The envelope comes first and has a fixed width of 1; the channel curves after it
            // keep the library's width.
            QCOMPARE(qobject_cast<QLineSeries *>(series.first())->pen().widthF(), 1.0);
            for (int i = 1; i < series.size(); ++i)
                QCOMPARE(qobject_cast<QLineSeries *>(series[i])->pen().widthF(), libraryWidth);
            auto *otp = qobject_cast<QLineSeries *>(ui.P4ChartViewOTP->chart()->series().value(0));
            QCOMPARE(otp->pen().widthF(), libraryWidth);
            ctl->EndController();
            ctl.release();
            QTest::qWait(10);
        }
        QCOMPARE(charts[1], charts[0]);
    }
};

// Creates the application object that the widgets need. The moc include below it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestDaliOutCharts)
#include "tst_dalioutcharts.moc"
