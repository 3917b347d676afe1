#pragma once
// Nameplate data and programming limits of each driver family, one constant table per family,
// named after the family's RDM product index. Every table holds the same thirteen keys in the
// same order; nothing writes them.

#include <QString>
#include <QStringList>

class BasicInfoTable {
public:
    // The keys in table order (the eleventh ends in a colon, as the tables have always spelled it).
    static const QStringList &keys();

    explicit BasicInfoTable(const double (&values)[13]);

    // The value of a key; a key outside the thirteen gives 0.
    double operator[](const QString &key) const;
    double value(const QString &key) const { return (*this)[key]; }
    // The value in its shortest decimal form ("97.5", "97", "1200").
    QString text(const QString &key) const;

    // Overview nameplate texts built from the table.
    QString acInputText() const;       // 187V~528V
    QString efficiencyText() const;    // 97.5%
    QString outputVoltageText() const; // 50V~370V
    QString outputCurrentText() const; // 150mA~1200mA

private:
    double m_values[13];
};

QString BasicInfoNumber(double v);

extern const BasicInfoTable BasicInfo2164H;
extern const BasicInfoTable BasicInfo2175H;
extern const BasicInfoTable BasicInfo218AH;
extern const BasicInfoTable BasicInfo1741H;
extern const BasicInfoTable BasicInfo1767H;
extern const BasicInfoTable BasicInfo1786H;
extern const BasicInfoTable BasicInfo00A6H;
extern const BasicInfoTable BasicInfo178DH;
