/*
 * Prepares a gear or an RDM device with zeroed storage for lumen and timer settings.
 */
#include "SimLumenTimer.h"

namespace SimLumenTimer {

void addBanks(SimDaliGear &gear)
{
    gear.addBank(5, 35);
    gear.addBank(6, 21);
}

void addRdmParameters(SimRdmDevice &device)
{
    for (int p : {22, 26, 30, 31})
        device.setByte(p, 0);
    for (int ch = 0; ch < 4; ++ch)
        device.setValue(25, QByteArray(4, char(0)), ch);
    for (int p : {23, 24, 27, 28, 29}) {
        for (int index = 0; index < 8; ++index)
            device.setByte(p, 0, 0, index);
        // Data 03 50 stores 50 at index 3. The rule runs with the device's lock held, hence
        // setValueLocked.
        device.setWriteRule(p, [p](SimRdmDevice &d, int channel, const QByteArray &data) {
            if (data.size() >= 2)
                d.setValueLocked(p, data.mid(1, 1), channel, quint8(data.at(0)));
        });
    }
}

} // namespace SimLumenTimer
