// The model tables: their rows, the membership tests of detection, the family rows of connection
// and the decoders of the numbers read from a driver.
#include <QtTest>

#include "DRV_modeltables.h"

using namespace ModelTables;

// Checks the fixed model tables as plain lookups, with no driver or page involved. The decoders
// turn raw bytes into an optional number; the GTIN and product index maps say whether that number
// is listed, detection turns it into a family and a shown name, and the family's connection row
// gives the controller and the variant. The cases test these stages one by one and then against
// each other, so tables that drift apart fail here. No state passes from one case to the next.
class TestModelTables : public QObject
{
    Q_OBJECT

private slots:
    void familyLists()
    {
        QCOMPARE(DriverToolType(), (QStringList{"DALI", "RDM"}));
        // Three families of the bus itself are followed by seven common ones, 3 + 7 = 10. The
        // comparisons below go by position, so a reordered list fails even with the same contents.
        QCOMPARE(DriverTypesDALI().size(), 10);
        QCOMPARE(DriverTypesRDM().size(), 10);
        QCOMPARE(DriverTypesDALI().mid(0, 3), (QStringList{"KAMRO-A40LDx", "KAMRO-A41LDx", "KAMRO-A42LDx"}));
        QCOMPARE(DriverTypesRDM().mid(0, 3), (QStringList{"KAMRO-A40LRx", "KAMRO-A41LRx", "KAMRO-A42LRx"}));
        const QStringList shared{"KAMRO-A43LCx", "KAMRO-A44LCx", "KAMRO-A45LCx", "KAMRO-A46RKx",
                                 "SIVEN-B50Tx",  "SIVEN-B51Tx",  "SIVEN-B52Tx"};
        QCOMPARE(DriverTypesDALI().mid(3), shared);
        QCOMPARE(DriverTypesRDM().mid(3), shared);
    }

    void gtinMapRowsInOrder()
    {
        const QStringList order{"KAMRO-A46RKA", "SIVEN-B53TB",  "KAMRO-A46RKB", "KAMRO-A43LCA",
                                "KAMRO-A44LCA", "KAMRO-A45LCA", "KAMRO-A40LDA", "KAMRO-A40LDB",
                                "KAMRO-A41LDA", "KAMRO-A41LDB", "KAMRO-A42LDA", "KAMRO-A42LDB",
                                "KAMRO-A42LDD", "SIVEN-B51TB",  "SIVEN-B52TB",  "SIVEN-B50TB"};
        // The map keeps its rows in table order: KAMRO-A46RKA comes before SIVEN-B53TB and
        // KAMRO-A46RKB, which a container sorted by key would not give.
        QCOMPARE(DALIDriverDataBaseGTIN().keys(), order);
        QCOMPARE(DALIDriverDataBaseGTIN().value("KAMRO-A46RKA"), Q_UINT64_C(2009137000110));
        QCOMPARE(DALIDriverDataBaseGTIN().value("SIVEN-B50TB"), Q_UINT64_C(2009137000264));
        QVERIFY(!DALIDriverDataBaseGTIN().containsVariant("KAMRO-A40LRA"));
        // decodeGTIN builds its number from six bytes, so a row of 2^48 or more could never match
        // a number read from a driver.
        for (const VariantNumber &row : DALIDriverDataBaseGTIN().rows())
            QVERIFY2(row.number < (Q_UINT64_C(1) << 48), qPrintable(row.variant));
    }

    void productIndexMap()
    {
        const VariantMap &map = RDMDriverDataBaseProductIndex();
        QCOMPARE(map.size(), 25);
        QCOMPARE(map.value("KAMRO-A46RKA"), quint64(0x2164));
        QCOMPARE(map.value("SIVEN-B53TB"), quint64(0x21FE));
        QCOMPARE(map.value("KAMRO-A42LRA1"), quint64(0x1767));
        QCOMPARE(map.value("KAMRO-A40LRA1"), quint64(0x00A6));
        QCOMPARE(map.value("SIVEN-B50TB"), quint64(0x217C));
        // Within one bus no two variants share a number: the shared ones are LD/LR pairs only.
        QMap<quint64, QStringList> byValue;
        for (const VariantNumber &row : map.rows())
            byValue[row.number] << row.variant;
        for (auto it = byValue.cbegin(); it != byValue.cend(); ++it) {
            if (it.value().size() == 1)
                continue;
            // With two buses, three rows on one number would put at least two of them on the same
            // bus, where the index alone could not tell them apart.
            QCOMPARE(it.value().size(), 2);
            QString a = it.value().at(0), b = it.value().at(1);
            // replace() changes the copy in place, so KAMRO-A40LDB becomes KAMRO-A40LRB before the
            // comparison. The check works one way: the LD row has to stand before its LR partner
            // in the table.
            QVERIFY2(a.replace("LD", "LR") == b, qPrintable(it.value().join(',')));
        }
    }

    void detectionMembership_data()
    {
        QTest::addColumn<bool>("byGTIN");
        QTest::addColumn<quint64>("number");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QString>("family");  // empty: listed but no detection row, or not listed
        QTest::addColumn<QString>("shown");
        QTest::newRow("gtin A46RKA") << true << Q_UINT64_C(2009137000110) << true << "KAMRO-A46RKx" << "KAMRO-A46RKA";
        QTest::newRow("gtin one higher") << true << Q_UINT64_C(2009137000111) << false << "" << "";
        // SIVEN-B53TB has a row in the map, but neither family list offers a B53 family, so the
        // number is known and detection still returns nothing.
        QTest::newRow("gtin B53TB listed, no family") << true << Q_UINT64_C(2009137000127) << true << "" << "";
        QTest::newRow("gtin A42LDD") << true << Q_UINT64_C(2009137000233) << true << "KAMRO-A42LDx" << "KAMRO-A42LDD";
        QTest::newRow("pi 0x16DE over RDM") << false << quint64(0x16DE) << true << "KAMRO-A40LRx" << "KAMRO-A40LRB";
        QTest::newRow("pi A40LRA1 shows A40LRA") << false << quint64(0x00A6) << true << "KAMRO-A40LRx" << "KAMRO-A40LRA";
        QTest::newRow("pi A42LRB shows family") << false << quint64(0x179D) << true << "KAMRO-A42LRx" << "KAMRO-A42LRx";
        QTest::newRow("pi A42LRA1 shows family") << false << quint64(0x1767) << true << "KAMRO-A42LRx" << "KAMRO-A42LRx";
        QTest::newRow("pi B53TB listed, no family") << false << quint64(0x21FE) << true << "" << "";
        // The product index map covers both buses while this detection answers with RDM families,
        // so the number of an LD variant is listed and yet finds no family.
        QTest::newRow("pi A40LDA listed over RDM") << false << quint64(0x0081) << true << "" << "";
        QTest::newRow("pi A42LDA listed over RDM") << false << quint64(0x0086) << true << "" << "";
        QTest::newRow("pi unknown") << false << quint64(0x1234) << false << "" << "";
    }

    void detectionMembership()
    {
        QFETCH(bool, byGTIN);
        QFETCH(quint64, number);
        QFETCH(bool, listed);
        QFETCH(QString, family);
        QFETCH(QString, shown);
        const VariantMap &map = byGTIN ? DALIDriverDataBaseGTIN() : RDMDriverDataBaseProductIndex();
        QCOMPARE(map.containsValue(number), listed);
        // Product indexes are 16 bits wide, hence the narrowing of the shared 64-bit column; the
        // largest index among the rows is 0x21FE, so nothing is cut off.
        const auto found = byGTIN ? detectByGTIN(number) : detectByProductIndex(quint16(number));
        QCOMPARE(found.has_value(), !family.isEmpty());
        if (found) {
            QCOMPARE(found->family, family);
            QCOMPARE(found->shownName, shown);
            QVERIFY(DriverTypes(byGTIN ? Bus::DALI : Bus::RDM).contains(found->family));
        }
    }

    // Every family of each list has exactly one connection row, and every accepted product index is
    // the table's value of the variant it selects, or of a variant of the same family.
    void connectionRowsAgreeWithTables()
    {
        for (Bus bus : {Bus::DALI, Bus::RDM}) {
            for (const QString &family : DriverTypes(bus)) {
                const FamilyConnection *row = familyConnection(bus, family);
                // A listed family without a row ends the test here, before the pointer is used.
                QVERIFY2(row, qPrintable(family));
                const QStringList variants = familyVariants(bus, family);
                QVERIFY(variants.contains(row->broadcastVariant));
                QVERIFY(variants.contains(row->updateVariant));
                for (const AcceptedIndex &a : row->accepted) {
                    QVERIFY(variants.contains(a.variant));
                    bool owned = false;
                    // The whole family is searched because an index may select a sibling of its
                    // owner: on RDM 0x00A6 selects KAMRO-A40LRA, while the table gives that number
                    // to KAMRO-A40LRA1.
                    for (const QString &v : variants)
                        owned = owned || RDMDriverDataBaseProductIndex().value(v) == a.productIndex;
                    QVERIFY2(owned, qPrintable(family + " " + QString::number(a.productIndex, 16)));
                }
                if (bus == Bus::DALI) {
                    for (const QString &v : variants)
                        QVERIFY2(DALIDriverDataBaseGTIN().containsVariant(v), qPrintable(v));
                }
            }
        }
        // The loop has found a row for each of the 2 * 10 families, so a total of 20 leaves no
        // room for a duplicate or for a row of an unlisted family.
        QCOMPARE(familyConnections().size(), 20);
        // Families one bus does not offer have no row there.
        QVERIFY(!familyConnection(Bus::RDM, "KAMRO-A40LDx"));
        QVERIFY(!familyConnection(Bus::DALI, "KAMRO-A42LRx"));
        QVERIFY(familyVariants(Bus::RDM, "KAMRO-A40LDx").isEmpty());
    }

    void connectionChoice_data()
    {
        // The enum travels as an int and is cast back with Bus(bus): 0 is DALI, 1 is RDM.
        QTest::addColumn<int>("bus");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("productIndex");
        QTest::addColumn<QString>("controller");
        QTest::addColumn<QString>("variant");  // empty: no match
        QTest::addColumn<QString>("shown");
        QTest::newRow("DALI A46RK 0x2164") << 0 << "KAMRO-A46RKx" << 0x2164 << "MainWindow2164DALI" << "KAMRO-A46RKA" << "KAMRO-A46RKA";
        QTest::newRow("DALI A46RK 0x21FE (B53TB)") << 0 << "KAMRO-A46RKx" << 0x21FE << "MainWindow2164DALI" << "" << "";
        QTest::newRow("RDM A42LR 0x179D") << 1 << "KAMRO-A42LRx" << 0x179D << "MainWindow00AARDM" << "KAMRO-A42LRA" << "KAMRO-A42LRx";
        QTest::newRow("RDM A40LR 0x00A6") << 1 << "KAMRO-A40LRx" << 0x00A6 << "MainWindow00A6RDM" << "KAMRO-A40LRA" << "KAMRO-A40LRA";
        QTest::newRow("RDM A40LR 0x16DE") << 1 << "KAMRO-A40LRx" << 0x16DE << "MainWindow00A6RDM" << "KAMRO-A40LRB" << "KAMRO-A40LRB";
        // Same index as the row above on the other bus: 0x16DE selects KAMRO-A40LDB here and
        // KAMRO-A40LRB on RDM, so the bus must be known before the index is looked up.
        QTest::newRow("DALI A40LD 0x16DE") << 0 << "KAMRO-A40LDx" << 0x16DE << "MainWindow1741DALI" << "KAMRO-A40LDB" << "KAMRO-A40LDB";
        QTest::newRow("DALI B50T") << 0 << "SIVEN-B50Tx" << 0x217C << "MainWindow1786DALI" << "SIVEN-B50TB" << "SIVEN-B50TB";
        QTest::newRow("RDM B52T other family's index") << 1 << "SIVEN-B52Tx" << 0x2183 << "MainWindow218ARDM" << "" << "";
    }

    void connectionChoice()
    {
        QFETCH(int, bus);
        QFETCH(QString, family);
        QFETCH(int, productIndex);
        QFETCH(QString, controller);
        QFETCH(QString, variant);
        QFETCH(QString, shown);
        const FamilyConnection *row = familyConnection(Bus(bus), family);
        QVERIFY(row);
        QCOMPARE(row->controller, controller);
        // The search stays within this family's row and gives null for an index it does not
        // accept, even if that index belongs to another family.
        const AcceptedIndex *a = acceptedIndex(*row, quint16(productIndex));
        QCOMPARE(a != nullptr, !variant.isEmpty());
        if (a) {
            QCOMPARE(a->variant, variant);
            QCOMPARE(a->shownName, shown);
        }
    }

    void decoders()
    {
        // Six bytes, high byte first: the final 01 02 is 1 * 256 + 2 = 258.
        QCOMPARE(decodeGTIN(QByteArray::fromHex("000000000102")), std::optional<quint64>(258));
        QCOMPARE(decodeGTIN(QByteArray::fromHex("01D3C9E5AEAE")), std::optional<quint64>(Q_UINT64_C(2009137000110)));
        QCOMPARE(decodeGTIN(QByteArray::fromHex("FFFFFFFFFFFF")), std::optional<quint64>(Q_UINT64_C(0xFFFFFFFFFFFF)));
        QVERIFY(!decodeGTIN(QByteArray::fromHex("0000000001")));
        QCOMPARE(decodeGTIN(QVector<int>{0, 0, 0, 0, 1, 2}), std::optional<quint64>(258));
        QVERIFY(!decodeGTIN(QVector<int>{1, 2, 3}));

        QCOMPARE(decodeProductIndexDALI(QVector<int>{0x21, 0x64}), std::optional<quint16>(0x2164));
        // Bytes of 0x80 and above must not be sign-extended: QByteArray holds char, which is
        // signed on many platforms, and FF FE still has to come out as 0xFFFE.
        QCOMPARE(decodeProductIndexDALI(QByteArray::fromHex("FFFE")), std::optional<quint16>(0xFFFE));
        QVERIFY(!decodeProductIndexDALI(QVector<int>{0x21}));

        // RDM: byte 0 is the tool's acknowledgement.
        QCOMPARE(decodeProductIndexRDM(QByteArray::fromHex("0117 9D")), std::optional<quint16>(0x179D));
        // The index is taken from bytes 1 and 2, so the trailing 55 is ignored and a longer answer
        // is accepted; a shorter one gives an empty result.
        QCOMPARE(decodeProductIndexRDM(QByteArray::fromHex("01 00A6 55")), std::optional<quint16>(0x00A6));
        QVERIFY(!decodeProductIndexRDM(QByteArray::fromHex("0117")));
        QVERIFY(!decodeProductIndexRDM(QByteArray()));
    }
};

// Runs without an application object, which is enough for lookups that need neither widgets nor an
// event loop.
QTEST_APPLESS_MAIN(TestModelTables)
#include "tst_modeltables.moc"
