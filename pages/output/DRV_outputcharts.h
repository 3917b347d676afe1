#pragma once
// The point lists of the output-current and LED over-temperature charts.
//
// Current chart: x is the output current in mA, y the output voltage in V. The envelope is the
// model's operating window: the maximum voltage up to the knee K = P * 1000 / Vmax (whole mA),
// then the constant-power hyperbola of P watts up to Imax, closed down to Vmin and back to 0 mA.
// A channel's curve is the same window cut off at its programmed current.
// OTP chart: x is the LED module temperature in °C, y the output current ratio in percent.

#include <QPointF>
#include <QString>
#include <QVector>

namespace QtCharts {
class QChart;
class QValueAxis;
}

namespace DALIOutput {

int KneeCurrent(int powerW, int vmax);
// The operating window up to the current `imax`: 105 points (4 when imax lies below the knee).
QVector<QPointF> WindowPoints(int powerW, int vmax, int vmin, int imax);
QVector<QPointF> EnvelopePoints(int powerW, int vmax, int vmin, int imax);
QVector<QPointF> ChannelPoints(int powerW, int vmax, int vmin, int current);
// Full current up to the start point, down to 20 % at the end point, 20 % for 20 °C beyond.
QVector<QPointF> OTPPoints(int start, int end);

// An axis of both charts, as the two buses draw them: range, tick count, label format (none: Qt's),
// Arial 9 labels and the title in Arial of the given size.
QtCharts::QValueAxis *MakeChartAxis(double min, double max, int ticks, const char *format, const QString &title,
                                    int titlePt);
// Leaves the plot and the axes the whole of the chart view: no margins around the chart and a
// square background. The views of both pages are short, and the library's margins would leave
// the vertical axis too little height for its title and tick labels.
void UseWholeView(QtCharts::QChart *chart);

} // namespace DALIOutput
