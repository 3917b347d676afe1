// Source encoding: UTF-8.
// The output-current chart of the Current programming page and the LED over-temperature
// derating chart of the OTP setting page. Both are rebuilt from nothing on every call.
#include "DRV_dalicontroller.h"
#include "DRV_info.h"
#include "DRV_outputcharts.h"
#include "main_ui.h"

#include <QChart>
#include <QChartView>
#include <QFont>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QSpinBox>
#include <QValueAxis>

#include <cmath>

using namespace QtCharts;

namespace DALIOutput {

int KneeCurrent(int powerW, int vmax)
{
    return vmax > 0 ? powerW * 1000 / vmax : 0;
}

QVector<QPointF> WindowPoints(int powerW, int vmax, int vmin, int imax)
{
    const int knee = KneeCurrent(powerW, vmax);
    if (imax < knee || imax <= 0)
        return {QPointF(0, vmax), QPointF(imax, vmax), QPointF(imax, vmin), QPointF(0, vmin)};
    QVector<QPointF> points;
    points.reserve(105);
    points << QPointF(0, vmax) << QPointF(knee, vmax);
    const double power = double(powerW) * 1000.0;
    for (int i = 0; i < 100; ++i) {
        const double current = knee + double(imax - knee) * i / 100.0;
        points << QPointF(current, std::floor(power / current));
    }
    points << QPointF(imax, powerW * 1000 / imax) << QPointF(imax, vmin) << QPointF(0, vmin);
    return points;
}

QVector<QPointF> EnvelopePoints(int powerW, int vmax, int vmin, int imax)
{
    return WindowPoints(powerW, vmax, vmin, imax);
}

QVector<QPointF> ChannelPoints(int powerW, int vmax, int vmin, int current)
{
    return WindowPoints(powerW, vmax, vmin, current);
}

QVector<QPointF> OTPPoints(int start, int end)
{
    return {QPointF(50, 100), QPointF(start, 100), QPointF(end, 20), QPointF(end + 20, 20)};
}

QValueAxis *MakeChartAxis(double min, double max, int ticks, const char *format, const QString &title, int titlePt)
{
    auto *axis = new QValueAxis;
    axis->setRange(min, max);
    axis->setTickCount(ticks);
    axis->setMinorTickCount(1);
    if (format)
        axis->setLabelFormat(QLatin1String(format));
    axis->setLabelsFont(QFont(QStringLiteral("Arial"), 9));
    axis->setTitleText(title);
    axis->setTitleFont(QFont(QStringLiteral("Arial"), titlePt));
    return axis;
}

void UseWholeView(QChart *chart)
{
    chart->setMargins(QMargins(4, 4, 16, 4));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
}

} // namespace DALIOutput

namespace {

QLineSeries *makeSeries(const QVector<QPointF> &points, const QPen &pen)
{
    auto *series = new QLineSeries;
    series->replace(points);
    series->setPen(pen);
    return series;
}

// Hands the chart to the view and deletes the one it showed before (the view does not).
void showChart(QChartView *view, QChart *chart)
{
    QChart *old = view->chart();
    view->setChart(chart);
    view->setRenderHint(QPainter::Antialiasing);
    if (old && old != chart)
        delete old;
}

} // namespace

void DALIPageController::DrawCurrentCurve()
{
    const BasicInfoTable &info = *Profile.info;
    const int power = int(info.value(QStringLiteral("MaxSingleOutputPower")));
    const int vmax = int(info.value(QStringLiteral("MaxOutputVoltage")));
    const int vmin = int(info.value(QStringLiteral("MinOutputVoltage")));
    const int imax = int(info.value(QStringLiteral("ProgrammableMaxCurrent")));

    auto *chart = new QChart;
    auto *axisX = DALIOutput::MakeChartAxis(0, imax + 200, 10, "%d",
                           LanType ? QStringLiteral("Output current [mA]") : QString::fromUtf8("输出电流 [mA]"), 10);
    auto *axisY = DALIOutput::MakeChartAxis(vmin - 50, vmax + 50, 5, nullptr,
                           LanType ? QStringLiteral("Output voltage [V]") : QString::fromUtf8("输出电压 [V]"), 10);
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);

    QPen envelopePen{QColor(Qt::green)};
    envelopePen.setStyle(Qt::DashLine);
    envelopePen.setWidth(1);
    auto *envelope = makeSeries(DALIOutput::EnvelopePoints(power, vmax, vmin, imax), envelopePen);
    chart->addSeries(envelope);
    envelope->attachAxis(axisX);
    envelope->attachAxis(axisY);

    const QColor colours[4] = {QColor(0, 85, 255), QColor(255, 85, 0), QColor(170, 85, 255), QColor(0, 85, 0)};
    QSpinBox *boxes[4] = {ui->P3SpinBoxProgramCurrentValueCH01, ui->P3SpinBoxProgramCurrentValueCH02,
                          ui->P3SpinBoxProgramCurrentValueCH03, ui->P3SpinBoxProgramCurrentValueCH04};
    QPointer<QLineSeries> *members[4] = {&CurrentLineSeriesCH01, &CurrentLineSeriesCH02, &CurrentLineSeriesCH03,
                                         &CurrentLineSeriesCH04};
    for (int c = 0; c < 4; ++c) {
        *members[c] = nullptr;
        if (c > 0 && !boxes[c]->isEnabled())
            continue;
        QPen pen(colours[c]);
        pen.setWidth(2);
        auto *series = makeSeries(DALIOutput::ChannelPoints(power, vmax, vmin, boxes[c]->value()), pen);
        chart->addSeries(series);
        series->attachAxis(axisX);
        series->attachAxis(axisY);
        *members[c] = series;
    }
    chart->legend()->hide();
    DALIOutput::UseWholeView(chart);

    CurrentChart = chart;
    BaseCurrentAxix = axisX;
    BaseCurrentChartY = axisY;
    BaseCurrentLineSeries = envelope;
    showChart(ui->P3ChartViewOutputCurrent, chart);
}

void DALIPageController::DrawOTPCurve()
{
    auto *chart = new QChart;
    const int start = ui->P4SpinBoxNTCStartValue->value();
    const int end = ui->P4SpinBoxNTCEndValue->value();
    OTPPoint[0] = start;
    OTPPoint[1] = end;

    auto *axisX = DALIOutput::MakeChartAxis(50, 140, 11, "%d",
                           LanType ? QString::fromUtf8("T LED module (℃)") : QString::fromUtf8("LED模组温度 (℃)"), 7);
    auto *axisY = DALIOutput::MakeChartAxis(0, 120, 7, "%d",
                           LanType ? QStringLiteral("Output current ratio (%)") : QString::fromUtf8("输出电流比例 (%)"),
                           7);
    QPen pen(QColor(71, 163, 255));
    pen.setWidth(2);
    auto *series = makeSeries(DALIOutput::OTPPoints(start, end), pen);
    chart->addSeries(series);
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    series->attachAxis(axisX);
    series->attachAxis(axisY);
    chart->legend()->hide();
    DALIOutput::UseWholeView(chart);

    OTPChart = chart;
    OTPAxisX = axisX;
    OTPAxisY = axisY;
    OTPLineSeries = series;
    showChart(ui->P4ChartViewOTP, chart);
}
