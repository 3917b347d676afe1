#include "DRV_modeltables.h"

#include <QPair>

namespace ModelTables {

VariantMap::VariantMap(std::initializer_list<VariantNumber> rows)
    : m_rows(rows)
{
}

bool VariantMap::containsVariant(const QString &variant) const
{
    for (const VariantNumber &row : m_rows) {
        if (row.variant == variant)
            return true;
    }
    return false;
}

quint64 VariantMap::value(const QString &variant) const
{
    for (const VariantNumber &row : m_rows) {
        if (row.variant == variant)
            return row.number;
    }
    return 0;
}

bool VariantMap::containsValue(quint64 number) const
{
    for (const VariantNumber &row : m_rows) {
        if (row.number == number)
            return true;
    }
    return false;
}

QStringList VariantMap::keys() const
{
    QStringList names;
    for (const VariantNumber &row : m_rows)
        names << row.variant;
    return names;
}

const QStringList &DriverToolType()
{
    static const QStringList list{QStringLiteral("DALI"), QStringLiteral("RDM")};
    return list;
}

const QStringList &DriverTypesDALI()
{
    static const QStringList list{
        QStringLiteral("KAMRO-A40LDx"), QStringLiteral("KAMRO-A41LDx"), QStringLiteral("KAMRO-A42LDx"),
        QStringLiteral("KAMRO-A43LCx"), QStringLiteral("KAMRO-A44LCx"), QStringLiteral("KAMRO-A45LCx"),
        QStringLiteral("KAMRO-A46RKx"), QStringLiteral("SIVEN-B50Tx"),  QStringLiteral("SIVEN-B51Tx"),
        QStringLiteral("SIVEN-B52Tx"),
    };
    return list;
}

const QStringList &DriverTypesRDM()
{
    static const QStringList list{
        QStringLiteral("KAMRO-A40LRx"), QStringLiteral("KAMRO-A41LRx"), QStringLiteral("KAMRO-A42LRx"),
        QStringLiteral("KAMRO-A43LCx"), QStringLiteral("KAMRO-A44LCx"), QStringLiteral("KAMRO-A45LCx"),
        QStringLiteral("KAMRO-A46RKx"), QStringLiteral("SIVEN-B50Tx"),  QStringLiteral("SIVEN-B51Tx"),
        QStringLiteral("SIVEN-B52Tx"),
    };
    return list;
}

const QStringList &DriverTypes(Bus bus)
{
    return bus == Bus::DALI ? DriverTypesDALI() : DriverTypesRDM();
}

const VariantMap &DALIDriverDataBaseGTIN()
{
    static const VariantMap map{
        {QStringLiteral("KAMRO-A46RKA"), Q_UINT64_C(2009137000110)},
        {QStringLiteral("SIVEN-B53TB"), Q_UINT64_C(2009137000127)},
        {QStringLiteral("KAMRO-A46RKB"), Q_UINT64_C(2009137000134)},
        {QStringLiteral("KAMRO-A43LCA"), Q_UINT64_C(2009137000141)},
        {QStringLiteral("KAMRO-A44LCA"), Q_UINT64_C(2009137000158)},
        {QStringLiteral("KAMRO-A45LCA"), Q_UINT64_C(2009137000165)},
        {QStringLiteral("KAMRO-A40LDA"), Q_UINT64_C(2009137000172)},
        {QStringLiteral("KAMRO-A40LDB"), Q_UINT64_C(2009137000189)},
        {QStringLiteral("KAMRO-A41LDA"), Q_UINT64_C(2009137000196)},
        {QStringLiteral("KAMRO-A41LDB"), Q_UINT64_C(2009137000202)},
        {QStringLiteral("KAMRO-A42LDA"), Q_UINT64_C(2009137000219)},
        {QStringLiteral("KAMRO-A42LDB"), Q_UINT64_C(2009137000226)},
        {QStringLiteral("KAMRO-A42LDD"), Q_UINT64_C(2009137000233)},
        {QStringLiteral("SIVEN-B51TB"), Q_UINT64_C(2009137000240)},
        {QStringLiteral("SIVEN-B52TB"), Q_UINT64_C(2009137000257)},
        {QStringLiteral("SIVEN-B50TB"), Q_UINT64_C(2009137000264)},
    };
    return map;
}

const VariantMap &RDMDriverDataBaseProductIndex()
{
    static const VariantMap map{
        {QStringLiteral("KAMRO-A46RKA"), 0x2164},  {QStringLiteral("SIVEN-B53TB"), 0x21FE},
        {QStringLiteral("KAMRO-A46RKB"), 0x21E6},  {QStringLiteral("KAMRO-A43LCA"), 0x1786},
        {QStringLiteral("KAMRO-A44LCA"), 0x2175},  {QStringLiteral("KAMRO-A45LCA"), 0x218A},
        {QStringLiteral("KAMRO-A40LDA"), 0x0081},  {QStringLiteral("KAMRO-A40LDB"), 0x16DE},
        {QStringLiteral("KAMRO-A41LDA"), 0x178D},  {QStringLiteral("KAMRO-A41LDB"), 0x21A2},
        {QStringLiteral("KAMRO-A42LDA"), 0x0086},  {QStringLiteral("KAMRO-A42LDB"), 0x179D},
        {QStringLiteral("KAMRO-A42LDD"), 0x21A9},  {QStringLiteral("KAMRO-A42LRA"), 0x00AA},
        {QStringLiteral("KAMRO-A42LRA1"), 0x1767}, {QStringLiteral("KAMRO-A42LRB"), 0x179D},
        {QStringLiteral("KAMRO-A42LRD"), 0x21A9},  {QStringLiteral("KAMRO-A40LRA"), 0x005C},
        {QStringLiteral("KAMRO-A40LRA1"), 0x00A6}, {QStringLiteral("KAMRO-A40LRB"), 0x16DE},
        {QStringLiteral("KAMRO-A41LRA"), 0x178D},  {QStringLiteral("KAMRO-A41LRB"), 0x21A2},
        {QStringLiteral("SIVEN-B51TB"), 0x2183},   {QStringLiteral("SIVEN-B52TB"), 0x219B},
        {QStringLiteral("SIVEN-B50TB"), 0x217C},
    };
    return map;
}

namespace {

// One row of the detection table: the variant found, the family made current, the name shown.
struct DetectRow {
    const char *variant;
    const char *family;
    const char *shownName;
};

// Rows matched by GTIN over DALI.
const DetectRow kDetectByGTIN[] = {
    {"KAMRO-A46RKA", "KAMRO-A46RKx", "KAMRO-A46RKA"}, {"KAMRO-A46RKB", "KAMRO-A46RKx", "KAMRO-A46RKB"},
    {"KAMRO-A43LCA", "KAMRO-A43LCx", "KAMRO-A43LCA"}, {"SIVEN-B50TB", "SIVEN-B50Tx", "SIVEN-B50TB"},
    {"KAMRO-A44LCA", "KAMRO-A44LCx", "KAMRO-A44LCA"}, {"SIVEN-B51TB", "SIVEN-B51Tx", "SIVEN-B51TB"},
    {"KAMRO-A45LCA", "KAMRO-A45LCx", "KAMRO-A45LCA"}, {"SIVEN-B52TB", "SIVEN-B52Tx", "SIVEN-B52TB"},
    {"KAMRO-A40LDA", "KAMRO-A40LDx", "KAMRO-A40LDA"}, {"KAMRO-A40LDB", "KAMRO-A40LDx", "KAMRO-A40LDB"},
    {"KAMRO-A41LDA", "KAMRO-A41LDx", "KAMRO-A41LDA"}, {"KAMRO-A41LDB", "KAMRO-A41LDx", "KAMRO-A41LDB"},
    {"KAMRO-A42LDA", "KAMRO-A42LDx", "KAMRO-A42LDA"}, {"KAMRO-A42LDB", "KAMRO-A42LDx", "KAMRO-A42LDB"},
    {"KAMRO-A42LDD", "KAMRO-A42LDx", "KAMRO-A42LDD"},
};

// Rows matched by product index over RDM.
const DetectRow kDetectByProductIndex[] = {
    {"KAMRO-A46RKA", "KAMRO-A46RKx", "KAMRO-A46RKA"}, {"KAMRO-A46RKB", "KAMRO-A46RKx", "KAMRO-A46RKB"},
    {"KAMRO-A43LCA", "KAMRO-A43LCx", "KAMRO-A43LCA"}, {"SIVEN-B50TB", "SIVEN-B50Tx", "SIVEN-B50TB"},
    {"KAMRO-A44LCA", "KAMRO-A44LCx", "KAMRO-A44LCA"}, {"SIVEN-B51TB", "SIVEN-B51Tx", "SIVEN-B51TB"},
    {"KAMRO-A45LCA", "KAMRO-A45LCx", "KAMRO-A45LCA"}, {"SIVEN-B52TB", "SIVEN-B52Tx", "SIVEN-B52TB"},
    {"KAMRO-A42LRA", "KAMRO-A42LRx", "KAMRO-A42LRx"}, {"KAMRO-A42LRA1", "KAMRO-A42LRx", "KAMRO-A42LRx"},
    {"KAMRO-A42LRB", "KAMRO-A42LRx", "KAMRO-A42LRx"}, {"KAMRO-A42LRD", "KAMRO-A42LRx", "KAMRO-A42LRx"},
    {"KAMRO-A40LRA", "KAMRO-A40LRx", "KAMRO-A40LRA"}, {"KAMRO-A40LRA1", "KAMRO-A40LRx", "KAMRO-A40LRA"},
    {"KAMRO-A40LRB", "KAMRO-A40LRx", "KAMRO-A40LRB"}, {"KAMRO-A41LRA", "KAMRO-A41LRx", "KAMRO-A41LRA"},
    {"KAMRO-A41LRB", "KAMRO-A41LRx", "KAMRO-A41LRB"},
};

template <std::size_t N>
std::optional<DetectedDriver> findDetected(const DetectRow (&rows)[N], const VariantMap &map, quint64 number)
{
    for (const DetectRow &row : rows) {
        const QString variant = QString::fromLatin1(row.variant);
        if (map.containsVariant(variant) && map.value(variant) == number)
            return DetectedDriver{variant, QString::fromLatin1(row.family), QString::fromLatin1(row.shownName)};
    }
    return std::nullopt;
}

AcceptedIndex acc(quint16 index, const char *variant, const char *shown = nullptr)
{
    return AcceptedIndex{index, QString::fromLatin1(variant), QString::fromLatin1(shown ? shown : variant)};
}

FamilyConnection row(Bus bus, const char *family, const char *controller, QVector<AcceptedIndex> accepted,
                     const char *broadcast)
{
    return FamilyConnection{bus,
                            QString::fromLatin1(family),
                            QString::fromLatin1(controller),
                            std::move(accepted),
                            QString::fromLatin1(broadcast),
                            QString::fromLatin1(broadcast)};
}

} // namespace

std::optional<DetectedDriver> detectByGTIN(quint64 gtin)
{
    return findDetected(kDetectByGTIN, DALIDriverDataBaseGTIN(), gtin);
}

std::optional<DetectedDriver> detectByProductIndex(quint16 productIndex)
{
    return findDetected(kDetectByProductIndex, RDMDriverDataBaseProductIndex(), productIndex);
}

const QVector<FamilyConnection> &familyConnections()
{
    static const QVector<FamilyConnection> rows{
        row(Bus::DALI, "KAMRO-A40LDx", "MainWindow1741DALI",
            {acc(0x0081, "KAMRO-A40LDA"), acc(0x16DE, "KAMRO-A40LDB")}, "KAMRO-A40LDA"),
        row(Bus::DALI, "KAMRO-A41LDx", "MainWindow178DDALI",
            {acc(0x178D, "KAMRO-A41LDA"), acc(0x21A2, "KAMRO-A41LDB")}, "KAMRO-A41LDA"),
        row(Bus::DALI, "KAMRO-A42LDx", "MainWindow1767DALI",
            {acc(0x0086, "KAMRO-A42LDA"), acc(0x179D, "KAMRO-A42LDB"), acc(0x21A9, "KAMRO-A42LDD")},
            "KAMRO-A42LDA"),
        row(Bus::DALI, "KAMRO-A43LCx", "MainWindow1786DALI", {acc(0x1786, "KAMRO-A43LCA")}, "KAMRO-A43LCA"),
        row(Bus::DALI, "KAMRO-A44LCx", "MainWindow2175DALI", {acc(0x2175, "KAMRO-A44LCA")}, "KAMRO-A44LCA"),
        row(Bus::DALI, "KAMRO-A45LCx", "MainWindow218ADALI", {acc(0x218A, "KAMRO-A45LCA")}, "KAMRO-A45LCA"),
        row(Bus::DALI, "KAMRO-A46RKx", "MainWindow2164DALI",
            {acc(0x2164, "KAMRO-A46RKA"), acc(0x21E6, "KAMRO-A46RKB")}, "KAMRO-A46RKA"),
        row(Bus::DALI, "SIVEN-B50Tx", "MainWindow1786DALI", {acc(0x217C, "SIVEN-B50TB")}, "SIVEN-B50TB"),
        row(Bus::DALI, "SIVEN-B51Tx", "MainWindow2175DALI", {acc(0x2183, "SIVEN-B51TB")}, "SIVEN-B51TB"),
        row(Bus::DALI, "SIVEN-B52Tx", "MainWindow218ADALI", {acc(0x219B, "SIVEN-B52TB")}, "SIVEN-B52TB"),

        row(Bus::RDM, "KAMRO-A40LRx", "MainWindow00A6RDM",
            {acc(0x005C, "KAMRO-A40LRA"), acc(0x00A6, "KAMRO-A40LRA"), acc(0x16DE, "KAMRO-A40LRB")},
            "KAMRO-A40LRA"),
        row(Bus::RDM, "KAMRO-A41LRx", "MainWindow178DRDM",
            {acc(0x178D, "KAMRO-A41LRA"), acc(0x21A2, "KAMRO-A41LRB")}, "KAMRO-A41LRA"),
        row(Bus::RDM, "KAMRO-A42LRx", "MainWindow00AARDM",
            {acc(0x00AA, "KAMRO-A42LRA", "KAMRO-A42LRx"), acc(0x1767, "KAMRO-A42LRA", "KAMRO-A42LRx"),
             acc(0x179D, "KAMRO-A42LRA", "KAMRO-A42LRx"), acc(0x21A9, "KAMRO-A42LRA", "KAMRO-A42LRx")},
            "KAMRO-A42LRA"),
        row(Bus::RDM, "KAMRO-A43LCx", "MainWindow1786RDM", {acc(0x1786, "KAMRO-A43LCA")}, "KAMRO-A43LCA"),
        row(Bus::RDM, "KAMRO-A44LCx", "MainWindow2175RDM", {acc(0x2175, "KAMRO-A44LCA")}, "KAMRO-A44LCA"),
        row(Bus::RDM, "KAMRO-A45LCx", "MainWindow218ARDM", {acc(0x218A, "KAMRO-A45LCA")}, "KAMRO-A45LCA"),
        row(Bus::RDM, "KAMRO-A46RKx", "MainWindow2164RDM",
            {acc(0x2164, "KAMRO-A46RKA"), acc(0x21E6, "KAMRO-A46RKB")}, "KAMRO-A46RKA"),
        row(Bus::RDM, "SIVEN-B50Tx", "MainWindow1786RDM", {acc(0x217C, "SIVEN-B50TB")}, "SIVEN-B50TB"),
        row(Bus::RDM, "SIVEN-B51Tx", "MainWindow2175RDM", {acc(0x2183, "SIVEN-B51TB")}, "SIVEN-B51TB"),
        row(Bus::RDM, "SIVEN-B52Tx", "MainWindow218ARDM", {acc(0x219B, "SIVEN-B52TB")}, "SIVEN-B52TB"),
    };
    return rows;
}

const FamilyConnection *familyConnection(Bus bus, const QString &family)
{
    for (const FamilyConnection &r : familyConnections()) {
        if (r.bus == bus && r.family == family)
            return &r;
    }
    return nullptr;
}

const AcceptedIndex *acceptedIndex(const FamilyConnection &r, quint16 productIndex)
{
    for (const AcceptedIndex &a : r.accepted) {
        if (a.productIndex == productIndex)
            return &a;
    }
    return nullptr;
}

QStringList familyVariants(Bus bus, const QString &family)
{
    // The variants a family accepts: the distinct variants of its row, plus the extra variants that
    // share a family name but are never handed to a controller (KAMRO-A40LRA1, KAMRO-A42LR*).
    static const QVector<QPair<QString, QStringList>> dali{
        {QStringLiteral("KAMRO-A40LDx"), {QStringLiteral("KAMRO-A40LDA"), QStringLiteral("KAMRO-A40LDB")}},
        {QStringLiteral("KAMRO-A41LDx"), {QStringLiteral("KAMRO-A41LDA"), QStringLiteral("KAMRO-A41LDB")}},
        {QStringLiteral("KAMRO-A42LDx"),
         {QStringLiteral("KAMRO-A42LDA"), QStringLiteral("KAMRO-A42LDB"), QStringLiteral("KAMRO-A42LDD")}},
        {QStringLiteral("KAMRO-A43LCx"), {QStringLiteral("KAMRO-A43LCA")}},
        {QStringLiteral("KAMRO-A44LCx"), {QStringLiteral("KAMRO-A44LCA")}},
        {QStringLiteral("KAMRO-A45LCx"), {QStringLiteral("KAMRO-A45LCA")}},
        {QStringLiteral("KAMRO-A46RKx"), {QStringLiteral("KAMRO-A46RKA"), QStringLiteral("KAMRO-A46RKB")}},
        {QStringLiteral("SIVEN-B50Tx"), {QStringLiteral("SIVEN-B50TB")}},
        {QStringLiteral("SIVEN-B51Tx"), {QStringLiteral("SIVEN-B51TB")}},
        {QStringLiteral("SIVEN-B52Tx"), {QStringLiteral("SIVEN-B52TB")}},
    };
    static const QVector<QPair<QString, QStringList>> rdm{
        {QStringLiteral("KAMRO-A40LRx"),
         {QStringLiteral("KAMRO-A40LRA"), QStringLiteral("KAMRO-A40LRA1"), QStringLiteral("KAMRO-A40LRB")}},
        {QStringLiteral("KAMRO-A41LRx"), {QStringLiteral("KAMRO-A41LRA"), QStringLiteral("KAMRO-A41LRB")}},
        {QStringLiteral("KAMRO-A42LRx"),
         {QStringLiteral("KAMRO-A42LRA"), QStringLiteral("KAMRO-A42LRA1"), QStringLiteral("KAMRO-A42LRB"),
          QStringLiteral("KAMRO-A42LRD")}},
        {QStringLiteral("KAMRO-A43LCx"), {QStringLiteral("KAMRO-A43LCA")}},
        {QStringLiteral("KAMRO-A44LCx"), {QStringLiteral("KAMRO-A44LCA")}},
        {QStringLiteral("KAMRO-A45LCx"), {QStringLiteral("KAMRO-A45LCA")}},
        {QStringLiteral("KAMRO-A46RKx"), {QStringLiteral("KAMRO-A46RKA"), QStringLiteral("KAMRO-A46RKB")}},
        {QStringLiteral("SIVEN-B50Tx"), {QStringLiteral("SIVEN-B50TB")}},
        {QStringLiteral("SIVEN-B51Tx"), {QStringLiteral("SIVEN-B51TB")}},
        {QStringLiteral("SIVEN-B52Tx"), {QStringLiteral("SIVEN-B52TB")}},
    };
    for (const auto &entry : (bus == Bus::DALI ? dali : rdm)) {
        if (entry.first == family)
            return entry.second;
    }
    return {};
}

std::optional<quint64> decodeGTIN(const QByteArray &bytes)
{
    if (bytes.size() < 6)
        return std::nullopt;
    quint64 value = 0;
    for (int i = 0; i < 6; ++i)
        value = (value << 8) | quint8(bytes.at(i));
    return value;
}

std::optional<quint16> decodeProductIndexDALI(const QByteArray &bytes)
{
    if (bytes.size() < 2)
        return std::nullopt;
    return quint16((quint8(bytes.at(0)) << 8) | quint8(bytes.at(1)));
}

namespace {
QByteArray toBytes(const QVector<int> &values)
{
    QByteArray bytes;
    for (int v : values)
        bytes.append(char(quint8(v)));
    return bytes;
}
} // namespace

std::optional<quint64> decodeGTIN(const QVector<int> &bytes)
{
    return decodeGTIN(toBytes(bytes));
}

std::optional<quint16> decodeProductIndexDALI(const QVector<int> &bytes)
{
    return decodeProductIndexDALI(toBytes(bytes));
}

std::optional<quint16> decodeProductIndexRDM(const QByteArray &answer)
{
    if (answer.size() < 3)
        return std::nullopt;
    return quint16((quint8(answer.at(1)) << 8) | quint8(answer.at(2)));
}

} // namespace ModelTables
