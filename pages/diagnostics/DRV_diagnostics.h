#pragma once
// What the Diagnostics and maintenance page does the same way on both buses: the step names of
// the power-metering chain, the channel the protection radios select, and the operation-hours
// chain (device hours, then lamp hours, each a four-byte count in thousandths of an hour). The
// frames are the bus's own: each controller hands over its requests and the count it decoded.

#include <QString>

#include <functional>
#include <optional>

class DriverPageController;
class Ui_MainWindow;

namespace Diagnostics {

// The power-metering step of the output reading of channel 1..4.
QString outputState(int channel);

// The checked protection radio: 0 "All", 1..4 one channel.
int selectedChannel(Ui_MainWindow *ui);

// The bus side of the operation-hours chain.
struct HoursBus {
    std::function<void()> readLamp;                  // sends the lamp-hours request
    std::function<void(const QString &text)> end;    // ends the chain with the status text
};

// The step names of the chain; its first step is kDeviceHours.
extern const char kDeviceHours[];
extern const char kLampHours[];

// One completion of the chain: count is the four-byte count of the answer (none when the answer
// was too short). Shows the hours and goes on with the lamp hours or ends the chain.
void WorkHoursStep(DriverPageController *ctl, int state, std::optional<quint32> count, const HoursBus &bus);

} // namespace Diagnostics
