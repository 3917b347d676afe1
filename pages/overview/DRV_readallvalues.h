#pragma once
// The values of the last read-all, as the summaries of both buses show them: the firmware word,
// the input and its power, and the four channels' output. The controller of either bus keeps them
// in its Temp fields, each in the width its bus reads.

template <class Controller, class Summary>
void CopyReadAllValues(const Controller &c, Summary &d)
{
    d.firmware = c.FirmwareVersion;
    d.acVoltage = c.TempACVoltage;
    d.acCurrent = c.TempACCurrent;
    d.activePower = c.TempActivePower;
    d.apparentPower = c.TempApparentPower;
    const decltype(c.TempCH01Voltage) voltage[] = {c.TempCH01Voltage, c.TempCH02Voltage, c.TempCH03Voltage,
                                                   c.TempCH04Voltage};
    const decltype(c.TempCH01Current) current[] = {c.TempCH01Current, c.TempCH02Current, c.TempCH03Current,
                                                   c.TempCH04Current};
    for (int channel = 0; channel < 4; ++channel) {
        d.chVoltage[channel] = voltage[channel];
        d.chCurrent[channel] = current[channel];
    }
}
