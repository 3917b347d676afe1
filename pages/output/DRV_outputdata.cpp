// Source encoding: UTF-8.
#include "DRV_outputdata.h"

#include "DRV_info.h"
#include "DRV_outputcharts.h"
#include "DRV_rdmprofile.h"
#include "DRV_toolcmd.h"

#include <QChart>
#include <QChartView>
#include <QFont>
#include <QLatin1String>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QSpinBox>
#include <QValueAxis>

#include <cmath>

using namespace QtCharts;

namespace OutputCharts {

namespace {

// A line series on both axes. The series is added to the chart before its pen is set, so that the
// pen keeps the width the chart's theme gives a line; only colour and style are the chart's own,
// and a width is set only where one is given.
QLineSeries *addSeries(QChart *chart, const QVector<QPointF> &points, const QColor &colour, Qt::PenStyle style,
                       int width, QValueAxis *x, QValueAxis *y)
{
    auto *series = new QLineSeries(chart);
    series->replace(points);
    chart->addSeries(series);
    QPen pen = series->pen();
    pen.setColor(colour);
    pen.setStyle(style);
    if (width > 0)
        pen.setWidth(width);
    series->setPen(pen);
    series->attachAxis(x);
    series->attachAxis(y);
    return series;
}

} // namespace

CurrentChartParts BuildCurrentChart(const BasicInfoTable &info, QSpinBox *const boxes[4], bool lan)
{
    const int power = int(info.value(QStringLiteral("MaxSingleOutputPower")));
    const int vmax = int(info.value(QStringLiteral("MaxOutputVoltage")));
    const int vmin = int(info.value(QStringLiteral("MinOutputVoltage")));
    const int imax = int(info.value(QStringLiteral("ProgrammableMaxCurrent")));

    CurrentChartParts parts;
    QChart *chart = parts.chart = new QChart;
    auto *x = parts.axisX = DALIOutput::MakeChartAxis(0, imax + 200, 10, "%d",
                                   lan ? QStringLiteral("Output current [mA]") : QString::fromUtf8("输出电流 [mA]"), 10);
    auto *y = parts.axisY = DALIOutput::MakeChartAxis(vmin - 50, vmax + 50, 5, nullptr,
                                   lan ? QStringLiteral("Output voltage [V]") : QString::fromUtf8("输出电压 [V]"), 10);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    parts.envelope =
        addSeries(chart, DALIOutput::EnvelopePoints(power, vmax, vmin, imax), QColor(0, 255, 0), Qt::DashLine, 1, x, y);
    const QColor colours[4] = {QColor(0, 85, 255), QColor(255, 85, 0), QColor(170, 85, 255), QColor(0, 85, 0)};
    for (int c = 0; c < 4; ++c) {
        if (!boxes[c] || (c > 0 && !boxes[c]->isEnabled()))
            continue;
        parts.channels[c] = addSeries(chart, DALIOutput::ChannelPoints(power, vmax, vmin, boxes[c]->value()),
                                      colours[c], Qt::SolidLine, 0, x, y);
    }
    chart->legend()->hide();
    DALIOutput::UseWholeView(chart);
    return parts;
}

OTPChartParts BuildOTPChart(int start, int end, bool lan)
{
    OTPChartParts parts;
    QChart *chart = parts.chart = new QChart;
    auto *x = parts.axisX = DALIOutput::MakeChartAxis(
        50, 140, 11, "%d", lan ? QString::fromUtf8("T LED module (℃)") : QString::fromUtf8("LED模组温度 (℃)"), 7);
    auto *y = parts.axisY = DALIOutput::MakeChartAxis(
        0, 120, 7, "%d", lan ? QStringLiteral("Output current ratio (%)") : QString::fromUtf8("输出电流比例 (%)"), 7);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    parts.series = addSeries(chart, DALIOutput::OTPPoints(start, end), QColor(71, 163, 255), Qt::SolidLine, 0, x, y);
    chart->legend()->hide();
    DALIOutput::UseWholeView(chart);
    return parts;
}

void ShowChart(QChartView *view, QChart *chart)
{
    QChart *old = view->chart();
    view->setChart(chart);
    view->setRenderHint(QPainter::Antialiasing);
    if (old && old != chart)
        delete old;
}

} // namespace OutputCharts

namespace RDMOutput {

const Layout &LayoutFor(const RDMFamilyProfile &profile)
{
    // channels, driver indexes, view, parameter 0 only, bound, CH02-off drops CH04, mask boxes,
    // quick read applies the view
    static const Layout l00A6{3, {0, 1, 2}, View::ThreeStrips, true, 1, true, 4, false};
    static const Layout l00AA{1, {0}, View::None, true, 1, false, 1, false};
    static const Layout l1786{3, {0, 1, 2}, View::ThreeStrips, false, 5, true, 4, true};
    static const Layout l178D{2, {0, 2}, View::TwoStrips, true, 1, false, 2, false};
    static const Layout l2164{4, {0, 1, 2, 3}, View::FourPages, false, 5, false, 4, true};
    static const Layout l2175{3, {0, 1, 2}, View::ThreeStrips, false, 5, false, 4, false};
    static const Layout l218A{2, {0, 1}, View::TwoStrips, false, 5, false, 2, false};
    const QLatin1String id(profile.id);
    if (id == QLatin1String("00A6"))
        return l00A6;
    if (id == QLatin1String("00AA"))
        return l00AA;
    if (id == QLatin1String("1786"))
        return l1786;
    if (id == QLatin1String("178D"))
        return l178D;
    if (id == QLatin1String("2164"))
        return l2164;
    if (id == QLatin1String("2175"))
        return l2175;
    return l218A;
}

int NewMask(const Layout &layout, int channel, const bool checked[4])
{
    auto bitOf = [&layout](int box) { return box < layout.channels ? layout.maskBit(box) : 1 << box; };
    const int toggled = channel - 1;
    int mask = 1;
    if (checked[toggled])
        mask |= bitOf(toggled);
    for (int box = 1; box < layout.maskBoxes && box < 4; ++box) {
        if (box == toggled || !checked[box])
            continue;
        if (box == 3 && toggled == 1 && !checked[toggled] && layout.ch2OffDropsCh4)
            continue;
        mask |= bitOf(box);
    }
    return mask & 0xFF;
}

int ModeIndex(const Layout &layout, int byte, int items)
{
    return (byte >= 0 && byte <= layout.addrModeBound && byte < items) ? byte : 0;
}

bool IsSingleAddress(int index, int items)
{
    return items == 6 ? index <= 3 : index == 0;
}

void PatchByte(QByteArray &frame, int at, int value)
{
    if (at < 0 || at >= frame.size() - 1)
        return;
    frame[at] = char(value & 0xFF);
    ToolCmdSetChecksum(frame);
}

void PatchCurrentGet(int driverIndex)
{
    PatchByte(CMDRDMReadOutputCurrent, 4, 0x10 + (driverIndex & 0x0F));
}

void PatchCurrentSet(int driverIndex, int mA)
{
    const int v = qBound(0, mA, 0xFFFF);
    CMDRDMSetOutputCurrent[4] = char(driverIndex & 0x0F);
    CMDRDMSetOutputCurrent[5] = char((v >> 8) & 0xFF);
    CMDRDMSetOutputCurrent[6] = char(v & 0xFF);
    ToolCmdSetChecksum(CMDRDMSetOutputCurrent);
}

void PatchOTPWrite(int subIndex, int value)
{
    CMDRDMWriteOTP[5] = char(subIndex & 0xFF);
    CMDRDMWriteOTP[6] = 0;
    CMDRDMWriteOTP[7] = char(qBound(0, value, 255));
    ToolCmdSetChecksum(CMDRDMWriteOTP);
}

} // namespace RDMOutput
