#pragma once
// What the output configuration pages share across buses: the building of the output-current and
// LED over-temperature charts from the point lists of DRV_outputcharts.h; and for the RDM
// controllers the per-family output layout (driver channel index, mask bits, address-mode
// parameter, address-mode view), the frame patching of the RDM rows and the texts no text table
// carries.
//
// RDM parameters (tool command 21): 41 output current (get 0x10+index, value high byte first),
// 40 channel enable mask, 55 NTC type (0 = 33K, else 10K; written 1 for 10K), 44 LED OTP points
// (byte 5 sub-index 0 start / 1 end), 0 address mode (two modes), 65 DMX addressing mode (six).

#include "DRV_outputmap.h"

#include <QByteArray>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVector>

#include <functional>

class BasicInfoTable;
class QSpinBox;
namespace QtCharts {
class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;
} // namespace QtCharts

namespace OutputCharts {

// The two charts are the same on both buses. A chart and the parts of it that the controllers
// keep; a channel without a curve has none.
struct CurrentChartParts {
    QtCharts::QChart *chart = nullptr;
    QtCharts::QValueAxis *axisX = nullptr, *axisY = nullptr;
    QtCharts::QLineSeries *envelope = nullptr;
    QtCharts::QLineSeries *channels[4] = {};
};
struct OTPChartParts {
    QtCharts::QChart *chart = nullptr;
    QtCharts::QValueAxis *axisX = nullptr, *axisY = nullptr;
    QtCharts::QLineSeries *series = nullptr;
};

// The output-current chart of a nameplate table: the model's window (dashed green, 1 px) and one
// curve per channel whose value box is enabled (channel 1 always). boxes holds CH01..CH04 (null
// for a channel the model lacks). The curves keep the chart library's pen width.
CurrentChartParts BuildCurrentChart(const BasicInfoTable &info, QSpinBox *const boxes[4], bool lan);
OTPChartParts BuildOTPChart(int start, int end, bool lan);
// Hands the chart to the view with antialiasing on and deletes the chart it showed before.
void ShowChart(QtCharts::QChartView *view, QtCharts::QChart *chart);

} // namespace OutputCharts

struct RDMFamilyProfile;

namespace RDMOutput {

enum class View {
    None,         // one channel: no address mode
    ThreeStrips,  // stackedWidgetChannel 3: lamps P2ButtonConState<n>_2, strips P2LabelLED<n>_2
    TwoStrips,    // stackedWidgetChannel 4: lamps P2ButtonConState2CH<n>, strips P2LabelLED2CH<n>
    FourPages,    // stackedWidgetChannel 1 (single) / 2 (multiple), both lamp sets
};

struct Layout {
    int channels;
    QVector<int> driverIndex;  // driver output index of CH1, CH2, ...
    View view;
    bool addrModeParam0Only;   // the two address modes on parameter 0, whatever the list
    int addrModeBound;         // largest mode byte a read takes as it is
    bool ch2OffDropsCh4;       // disabling CH02 leaves the CH04 bit out of the mask
    int maskBoxes;             // channel boxes whose state enters a written mask (hidden ones too)
    bool quickReadView;        // the quick-configuration read applies the address-mode view too

    // Mask bit of channel c (0 = CH1).
    int maskBit(int c) const { return 1 << driverIndex.value(c, c); }
};

const Layout &LayoutFor(const RDMFamilyProfile &profile);

// The mask a toggle of channel n (1-based, 2..4) writes; checked[i] is the state of box CH0<i+1>
// (the toggled box already in its new state).
int NewMask(const Layout &layout, int channel, const bool checked[4]);

// The item a mode byte selects: the byte itself when it names an item of the list (and lies
// within the family's bound), else the first item.
int ModeIndex(const Layout &layout, int byte, int items);

// Whether a mode index of a list of this size stands for one device (single address).
bool IsSingleAddress(int index, int items);

// Frame patching: the byte is set, then the checksum (last byte) renewed. Values are cut to one
// byte each.
void PatchByte(QByteArray &frame, int at, int value);
void PatchCurrentGet(int driverIndex);
void PatchCurrentSet(int driverIndex, int mA);
void PatchOTPWrite(int subIndex, int value);
// The LED OTP points as they may be written: start 80..110 °C, end 80..120 °C.
inline int OTPStartValue(int v) { return v < 80 ? 80 : v > 110 ? 110 : v; }
inline int OTPEndValue(int v) { return v < 80 ? 80 : v > 120 ? 120 : v; }

// The notices and the link helper are the DALI output pages' own.
using DALIOutput::ScopedUnlink;
using DALIOutput::TextAddrModeNotice;
using DALIOutput::TextNTCNotice;
using DALIOutput::TextSelectOneItem;

} // namespace RDMOutput
