// Source encoding: UTF-8.
#include "DRV_rdmreport.h"

#include "DRV_translation.h"
#include "DRV_drivesummary.h"

QString ComposeRdmReport(const RdmReportData &d, bool lan)
{
    const TransTable *const voltageLabels[] = {&TransCH01OutputVoltage, &TransCH02OutputVoltage,
                                               &TransCH03OutputVoltage, &TransCH04OutputVoltage};
    const TransTable *const currentLabels[] = {&TransCH01OutputCurrent, &TransCH02OutputCurrent,
                                               &TransCH03OutputCurrent, &TransCH04OutputCurrent};
    const TransTable *const flagLabels[] = {&TransSummaryOVP,   &TransSummarySCP,  &TransSummaryACOVP,
                                            &TransSummaryACUVP, &TransSummaryDOTP, &TransSummaryLOTP,
                                            &TransSummaryOPP};
    const QString nl = QStringLiteral("\n");

    QString s;
    s += TransDriverProductIndex[lan] + QString::number(d.productIndex) + nl;
    s += TransDriverID[lan] + QString::number(d.driverID) + nl;
    s += TransSummaryFirmware[lan] + SummaryFirmware(d.firmware) + nl;
    s += TransACVoltage[lan] + QString::number(d.acVoltage) + nl;
    s += TransACCurrent[lan] + SummaryQuotient(d.acCurrent, 1000) + nl;
    s += TransActivePower[lan] + SummaryQuotient(d.activePower, 1000) + QStringLiteral("W ") + nl;
    s += TransApparentPower[lan] + SummaryQuotient(d.apparentPower, 1000) + QStringLiteral("W ") + nl;
    if (d.channels < 1 || d.channels > 4)
        return s;
    for (int c = 0; c < d.channels; ++c) {
        s += (*voltageLabels[c])[lan] + SummaryQuotient(d.chVoltage[c], 10) + QStringLiteral("V ") + nl;
        s += (*currentLabels[c])[lan] + SummaryQuotient(d.chCurrent[c], 1000) + QStringLiteral("A ") + nl;
    }
    for (int bit = 0; bit < 7; ++bit)
        s += (*flagLabels[bit])[lan] + ((d.status >> bit) & 1 ? QStringLiteral("True") : QStringLiteral("False")) + nl;
    return s;
}
