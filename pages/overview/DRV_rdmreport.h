#pragma once
// The driver report of the RDM read-all chain: the values read, composed into one plain text in the
// language of the page. The record in the Profile folder is written as on the DALI pages
// (DRV_drivesummary.h).

#include <QString>
#include <QtGlobal>

struct RdmReportData {
    quint16 productIndex = 0;
    quint64 driverID = 0;       // 0x7FF6 in the upper 16 bits, the device ID in the lower 32
    quint16 firmware = 0;       // major * 256 + minor
    quint16 acVoltage = 0;      // shown as it comes
    quint16 acCurrent = 0;      // mA
    quint32 activePower = 0;    // mW
    quint32 apparentPower = 0;  // shown in thousandths, labelled W
    quint16 chVoltage[4] = {0, 0, 0, 0}; // 0.1 V
    quint16 chCurrent[4] = {0, 0, 0, 0}; // mA
    int channels = 0;           // channel lines and flag lines shown only when 1 to 4
    quint8 status = 0;          // output-status bits of all channels ORed: bit 0 OVP .. bit 6 OPP
};

// The report, every line ended by a line feed; true: English.
QString ComposeRdmReport(const RdmReportData &data, bool lanType);
