/*
 * Holds one constant table of thirteen numbers for each driver family and turns the numbers into
 * nameplate text. A lookup finds the position of the key in keys() and reads the value at the same
 * position, so the key list and the array columns must stay in the same order. The range and
 * efficiency texts go through text() and BasicInfoNumber() and add the units.
 */
#include "DRV_info.h"

const QStringList &BasicInfoTable::keys()
{
    static const QStringList k = {
        QStringLiteral("DefaultCurrent"),       QStringLiteral("ProgrammableMinCurrent"),
        QStringLiteral("ProgrammableMaxCurrent"), QStringLiteral("MinOutputVoltage"),
        QStringLiteral("MaxOutputVoltage"),     QStringLiteral("MinACInput"),
        QStringLiteral("MaxACInput"),           QStringLiteral("MaxEfficiency"),
        QStringLiteral("NTCType"),              QStringLiteral("DefaultStartOTPPoint"),
        QStringLiteral("DefaultEndOTPPoint:"),  QStringLiteral("MaxSingleOutputPower"),
        QStringLiteral("MaxAllOutputPower"),
    };
    return k;
}

// The parameter refers to an array of exactly thirteen, so an array of another length does not
// compile.
BasicInfoTable::BasicInfoTable(const double (&values)[13])
{
    for (int i = 0; i < 13; ++i)
        m_values[i] = values[i];
}

double BasicInfoTable::operator[](const QString &key) const
{
    // The match is exact and case-sensitive: "DefaultEndOTPPoint" without its colon is not found
    // and reads as 0.
    const int i = keys().indexOf(key);
    return i < 0 ? 0.0 : m_values[i];
}

QString BasicInfoNumber(double v)
{
    // Twelve significant digits without trailing zeros: 97.0 becomes "97" and 97.2 stays "97.2".
    return QString::number(v, 'g', 12);
}

QString BasicInfoTable::text(const QString &key) const
{
    return BasicInfoNumber((*this)[key]);
}

QString BasicInfoTable::acInputText() const
{
    return text(QStringLiteral("MinACInput")) + QStringLiteral("V~") + text(QStringLiteral("MaxACInput"))
        + QStringLiteral("V");
}

QString BasicInfoTable::efficiencyText() const
{
    return text(QStringLiteral("MaxEfficiency")) + QStringLiteral("%");
}

QString BasicInfoTable::outputVoltageText() const
{
    return text(QStringLiteral("MinOutputVoltage")) + QStringLiteral("V~")
        + text(QStringLiteral("MaxOutputVoltage")) + QStringLiteral("V");
}

QString BasicInfoTable::outputCurrentText() const
{
    return text(QStringLiteral("ProgrammableMinCurrent")) + QStringLiteral("mA~")
        + text(QStringLiteral("ProgrammableMaxCurrent")) + QStringLiteral("mA");
}

// Columns: default current, programmable min/max current, output voltage min/max, AC input min/max,
// max efficiency, NTC type, default OTP start/end point, max single/all output power.
namespace {
// Position 7, counted from 0, is 97.2, which efficiencyText() shows as "97.2%".
const double v2164[13] = {850, 150, 1200, 50, 370, 187, 528, 97.2, 0, 110, 120, 300, 1200};
const double v2175[13] = {1200, 700, 2000, 150, 550, 187, 528, 97.5, 0, 110, 120, 550, 1650};
const double v218A[13] = {1200, 700, 2000, 150, 550, 187, 528, 97, 0, 110, 120, 600, 1200};
const double v1741[13] = {1250, 700, 2000, 250, 550, 220, 400, 97.8, 0, 100, 110, 700, 2100};
const double v1767[13] = {1200, 700, 2000, 200, 550, 198, 440, 97.5, 0, 100, 110, 600, 600};
const double v1786[13] = {1200, 700, 2000, 150, 550, 187, 528, 97.5, 0, 110, 120, 600, 1800};
const double v00A6[13] = {1250, 700, 2000, 250, 550, 220, 400, 97.8, 0, 110, 120, 700, 2100};
const double v178D[13] = {1250, 700, 2000, 150, 550, 198, 440, 97.9, 0, 110, 120, 700, 1400};
} // namespace

// A constructor fills these objects at program start, so static initialisers in other files may
// take their addresses but must not read values from them.
const BasicInfoTable BasicInfo2164H(v2164);
const BasicInfoTable BasicInfo2175H(v2175);
const BasicInfoTable BasicInfo218AH(v218A);
const BasicInfoTable BasicInfo1741H(v1741);
const BasicInfoTable BasicInfo1767H(v1767);
const BasicInfoTable BasicInfo1786H(v1786);
const BasicInfoTable BasicInfo00A6H(v00A6);
const BasicInfoTable BasicInfo178DH(v178D);
