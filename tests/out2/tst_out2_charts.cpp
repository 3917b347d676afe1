// Source encoding: UTF-8.
// Point lists of the output-current and derating charts, and what a controller hands its views.
#include <QtTest>

#include "DRV_info.h"
#include "output/DRV_outputcharts.h"
#include "output/DRV_outputdata.h"

#include <QChart>
#include <QLineSeries>
#include <QSpinBox>
#include <QValueAxis>

using namespace QtCharts;

// Checks the chart geometry at two levels: first the bare point lists, then the finished charts
// built from them, with their series, pens and axes. The expected points are worked out from
// power, voltage limits and current, so a change in rounding or in the number of curve steps shows
// up here. The charts are built directly from spin boxes and numbers, without a controller or a
// driver.
class TestOut2Charts : public QObject
{
    Q_OBJECT

private slots:
    void window();
    void currentChart();
    void derating();
};

void TestOut2Charts::window()
{
    // 2175H: P 550 W, 550 V, 150 V, 2000 mA: knee 1000 mA.
    QCOMPARE(DALIOutput::KneeCurrent(550, 550), 1000);
    // From the knee to the set current the curve runs in 100 steps, here (2000 - 1000) / 100 = 10
    // mA. Index 2 + 50 is therefore 1500 mA, and its voltage 550000 / 1500 = 366.7 is cut to 366.
    const QVector<QPointF> base = DALIOutput::WindowPoints(550, 550, 150, 2000);
    QCOMPARE(base.size(), 105);
    QCOMPARE(base.value(1), QPointF(1000, 550));
    QCOMPARE(base.value(2 + 50), QPointF(1500, 366));
    QCOMPARE(base.value(101), QPointF(1990, 276));
    QCOMPARE(base.value(102), QPointF(2000, 275));
    QCOMPARE(base.value(104), QPointF(0, 150));

    // At the knee the curve branch; one below it the outline.
    const QVector<QPointF> knee = DALIOutput::WindowPoints(550, 550, 150, 1000);
    // The step is zero here, so the curve points all fall on the knee, but the list keeps its full
    // length.
    QCOMPARE(knee.size(), 105);
    QCOMPARE(knee.value(60), QPointF(1000, 550));
    QCOMPARE(DALIOutput::WindowPoints(550, 550, 150, 999),
             (QVector<QPointF>{{0, 550}, {999, 550}, {999, 150}, {0, 150}}));

    // Fractional currents (1786H) and the small model (2164H).
    const QVector<QPointF> b1786 = DALIOutput::WindowPoints(600, 550, 150, 2000);
    // The knee is cut to whole mA, 600000 / 550 = 1090, while the step keeps its fraction: 910 /
    // 100 = 9.1, so the first step lands on 1099.1 mA.
    QCOMPARE(b1786.value(3), QPointF(1099.1, 545));
    QCOMPARE(b1786.value(101), QPointF(1990.9, 301));
    const QVector<QPointF> b2164 = DALIOutput::WindowPoints(300, 370, 50, 1200);
    QCOMPARE(b2164.value(1), QPointF(810, 370));
    QCOMPARE(b2164.value(3), QPointF(813.9, 368));
    QCOMPARE(b2164.value(101), QPointF(1196.1, 250));
    QCOMPARE(b2164.value(102), QPointF(1200, 250));
}

void TestOut2Charts::currentChart()
{
    QSpinBox ch1, ch2, ch3;
    // The default maximum of a QSpinBox is 99 and would clip the currents set below.
    for (QSpinBox *b : {&ch1, &ch2, &ch3})
        b->setRange(0, 4000);
    ch1.setValue(1500);
    ch2.setValue(800);
    ch3.setEnabled(false);  // a channel switched off is not drawn
    QSpinBox *const boxes[4] = {&ch1, &ch2, &ch3, nullptr};
    std::unique_ptr<QChart> chart(OutputCharts::BuildCurrentChart(BasicInfo2175H, boxes, false).chart);
    const QList<QAbstractSeries *> series = chart->series();
    QCOMPARE(series.size(), 3);
    auto *base = qobject_cast<QLineSeries *>(series[0]);
    QCOMPARE(base->pen().style(), Qt::DashLine);
    QCOMPARE(base->pen().color(), QColor(0, 255, 0));
    QCOMPARE(qobject_cast<QLineSeries *>(series[1])->count(), 105);
    // 800 mA lies below the 1000 mA knee, so this channel is a plain rectangle while the 1500 mA
    // channel gets the curve.
    QCOMPARE(qobject_cast<QLineSeries *>(series[2])->pointsVector(),
             (QVector<QPointF>{{0, 550}, {800, 550}, {800, 150}, {0, 150}}));
    QCOMPARE(qobject_cast<QLineSeries *>(series[2])->pen().color(), QColor(255, 85, 0));
    auto *x = qobject_cast<QValueAxis *>(chart->axes(Qt::Horizontal).value(0));
    auto *y = qobject_cast<QValueAxis *>(chart->axes(Qt::Vertical).value(0));
    QCOMPARE(x->max(), 2200.0);
    QCOMPARE(y->min(), 100.0);
    QCOMPARE(y->max(), 600.0);
    QCOMPARE(x->titleText(), QString::fromUtf8("输出电流 [mA]"));
    QVERIFY(!chart->legend()->isVisible());
}

void TestOut2Charts::derating()
{
    QCOMPARE(DALIOutput::OTPPoints(110, 120),
             (QVector<QPointF>{{50, 100}, {110, 100}, {120, 20}, {140, 20}}));
    // Start above end keeps the order: the fall runs back to the left.
    QCOMPARE(DALIOutput::OTPPoints(110, 80).value(2), QPointF(80, 20));
    std::unique_ptr<QChart> chart(OutputCharts::BuildOTPChart(100, 115, true).chart);
    auto *x = qobject_cast<QValueAxis *>(chart->axes(Qt::Horizontal).value(0));
    QCOMPARE(x->min(), 50.0);
    QCOMPARE(x->max(), 140.0);
    // Eleven ticks make ten intervals, so the 90 degrees from 50 to 140 are divided into steps of
    // 9.
    QCOMPARE(x->tickCount(), 11);
    QCOMPARE(x->titleText(), QString::fromUtf8("T LED module (℃)"));
    QCOMPARE(qobject_cast<QLineSeries *>(chart->series().value(0))->pen().color(), QColor(71, 163, 255));
}

QTEST_MAIN(TestOut2Charts)
#include "tst_out2_charts.moc"
