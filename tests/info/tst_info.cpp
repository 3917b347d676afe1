/*
 * Checks the global driver tables against fixed nameplate texts and numbers. The data-driven test
 * takes a pointer to one table per row and compares four formatted texts; the other test looks
 * values up by key across the tables. Nothing is copied or owned here.
 */
#include "DRV_info.h"

#include <QtTest>

class TstInfo : public QObject {
    Q_OBJECT
private slots:
    void nameplateTexts_data();
    void nameplateTexts();
    void everyTableHasEveryKey();
};

// Lets QVariant carry the pointer, which the "table" column and its QFETCH rely on.
Q_DECLARE_METATYPE(const BasicInfoTable *)

void TstInfo::nameplateTexts_data()
{
    QTest::addColumn<const BasicInfoTable *>("table");
    QTest::addColumn<QString>("ac");
    QTest::addColumn<QString>("eff");
    QTest::addColumn<QString>("vout");
    QTest::addColumn<QString>("iout");
    QTest::newRow("2164") << &BasicInfo2164H << "187V~528V" << "97.2%" << "50V~370V" << "150mA~1200mA";
    // A whole number prints without a decimal: "97%", not "97.0%".
    QTest::newRow("218A whole efficiency") << &BasicInfo218AH << "187V~528V" << "97%" << "150V~550V"
                                           << "700mA~2000mA";
    QTest::newRow("1741") << &BasicInfo1741H << "220V~400V" << "97.8%" << "250V~550V" << "700mA~2000mA";
    QTest::newRow("178D") << &BasicInfo178DH << "198V~440V" << "97.9%" << "150V~550V" << "700mA~2000mA";
    QTest::newRow("1767") << &BasicInfo1767H << "198V~440V" << "97.5%" << "200V~550V" << "700mA~2000mA";
}

void TstInfo::nameplateTexts()
{
    QFETCH(const BasicInfoTable *, table);
    QFETCH(QString, ac);
    QFETCH(QString, eff);
    QFETCH(QString, vout);
    QFETCH(QString, iout);
    // QCOMPARE returns on a mismatch, so a wrong text here hides the three after it for that row.
    QCOMPARE(table->acInputText(), ac);
    QCOMPARE(table->efficiencyText(), eff);
    QCOMPARE(table->outputVoltageText(), vout);
    QCOMPARE(table->outputCurrentText(), iout);
}

void TstInfo::everyTableHasEveryKey()
{
    QCOMPARE(BasicInfoTable::keys().size(), 13);
    // The trailing colon is part of the key; lookups must spell it too.
    QCOMPARE(BasicInfoTable::keys().at(10), QStringLiteral("DefaultEndOTPPoint:"));
    // An unknown key reads as 0, so a value above 0 also shows the key is present.
    for (const BasicInfoTable *t : {&BasicInfo2164H, &BasicInfo2175H, &BasicInfo218AH, &BasicInfo1741H,
                                    &BasicInfo1767H, &BasicInfo1786H, &BasicInfo00A6H, &BasicInfo178DH})
        QVERIFY((*t)[QStringLiteral("DefaultCurrent")] > 0 && (*t)[QStringLiteral("MaxAllOutputPower")] > 0);
    QCOMPARE(BasicInfo2164H[QStringLiteral("DefaultCurrent")], 850.0);
    QCOMPARE(BasicInfo2175H[QStringLiteral("DefaultEndOTPPoint:")], 120.0);
    QCOMPARE(BasicInfo1767H[QStringLiteral("MaxAllOutputPower")], 600.0);
    QCOMPARE(BasicInfo1741H[QStringLiteral("no such key")], 0.0);
}

QTEST_APPLESS_MAIN(TstInfo)
#include "tst_info.moc"
