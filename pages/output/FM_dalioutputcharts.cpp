// Source encoding: UTF-8.
// The point lists of the output-current and LED over-temperature charts, and the DALI
// controllers' drawing of both charts (built for both buses in DRV_outputdata). Both are rebuilt
// from nothing on every call.
#include "DRV_dalicontroller.h"
#include "DRV_info.h"
#include "DRV_outputcharts.h"
#include "DRV_outputdata.h"
#include "main_ui.h"

#include <QChart>
#include <QFont>
#include <QGraphicsLayout>
#include <QLineSeries>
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

void DALIPageController::DrawCurrentCurve()
{
    QSpinBox *const boxes[4] = {ui->P3SpinBoxProgramCurrentValueCH01, ui->P3SpinBoxProgramCurrentValueCH02,
                                ui->P3SpinBoxProgramCurrentValueCH03, ui->P3SpinBoxProgramCurrentValueCH04};
    const OutputCharts::CurrentChartParts parts = OutputCharts::BuildCurrentChart(*Profile.info, boxes, LanType);
    CurrentChart = parts.chart;
    BaseCurrentAxix = parts.axisX;
    BaseCurrentChartY = parts.axisY;
    BaseCurrentLineSeries = parts.envelope;
    CurrentLineSeriesCH01 = parts.channels[0];
    CurrentLineSeriesCH02 = parts.channels[1];
    CurrentLineSeriesCH03 = parts.channels[2];
    CurrentLineSeriesCH04 = parts.channels[3];
    OutputCharts::ShowChart(ui->P3ChartViewOutputCurrent, parts.chart);
}

void DALIPageController::DrawOTPCurve()
{
    OTPPoint[0] = ui->P4SpinBoxNTCStartValue->value();
    OTPPoint[1] = ui->P4SpinBoxNTCEndValue->value();
    const OutputCharts::OTPChartParts parts = OutputCharts::BuildOTPChart(OTPPoint[0], OTPPoint[1], LanType);
    OTPChart = parts.chart;
    OTPAxisX = parts.axisX;
    OTPAxisY = parts.axisY;
    OTPLineSeries = parts.series;
    OutputCharts::ShowChart(ui->P4ChartViewOTP, parts.chart);
}
