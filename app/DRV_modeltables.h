#pragma once
// The driver model tables of the main window: the two interfaces, the model families offered on
// each bus, every model variant with its GTIN and product index, and the per-family rows that
// detection and connection work from. Everything here is constant data plus the decoders that turn
// the bytes read from a driver into the numbers the tables hold.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <initializer_list>
#include <optional>

namespace ModelTables {

// The interface box's items, by position.
enum class Bus { DALI = 0, RDM = 1 };

// One row of a variant map: a model variant and its number (GTIN or product index).
struct VariantNumber {
    QString variant;
    quint64 number;
};

// A map from variant name to number that keeps its rows in the order they are defined.
class VariantMap
{
public:
    VariantMap(std::initializer_list<VariantNumber> rows);

    bool containsVariant(const QString &variant) const;
    // The variant's number; 0 when the variant has no row.
    quint64 value(const QString &variant) const;
    // Whether the number is the value of any row (the membership test of detection).
    bool containsValue(quint64 number) const;
    QStringList keys() const;
    int size() const { return m_rows.size(); }
    const QVector<VariantNumber> &rows() const { return m_rows; }

private:
    QVector<VariantNumber> m_rows;
};

const QStringList &DriverToolType();   // "DALI", "RDM"
const QStringList &DriverTypesDALI();  // families offered over DALI, in list order
const QStringList &DriverTypesRDM();   // families offered over RDM, in list order
const QStringList &DriverTypes(Bus bus);
const VariantMap &DALIDriverDataBaseGTIN();         // 16 rows
const VariantMap &RDMDriverDataBaseProductIndex();  // 25 rows

// The variants a family accepts on a bus; empty when the bus does not offer the family.
QStringList familyVariants(Bus bus, const QString &family);

// --- detection: which family a number read from the driver names, and what the status shows ---
struct DetectedDriver {
    QString variant;    // the matching variant
    QString family;     // the family made current in the model list
    QString shownName;  // the name shown after the "found" prefix
};
// Over DALI, matched by GTIN among the variants that have a detection row.
std::optional<DetectedDriver> detectByGTIN(quint64 gtin);
// Over RDM, matched by product index among the variants that have a detection row.
std::optional<DetectedDriver> detectByProductIndex(quint16 productIndex);

// --- connection: the page controller of a family on a bus and the variants it is handed ---
struct AcceptedIndex {
    quint16 productIndex;
    QString variant;    // the variant passed to the controller
    QString shownName;  // the name shown in the status line after the bus text
};
struct FamilyConnection {
    Bus bus;
    QString family;
    QString controller;  // page-controller class name, e.g. "MainWindow2164DALI"
    QVector<AcceptedIndex> accepted;  // compared in this order, the first match wins
    QString broadcastVariant;         // mode 255
    QString updateVariant;            // mode 254
};
const QVector<FamilyConnection> &familyConnections();
// The row of a family on a bus, or nullptr when the bus does not offer the family.
const FamilyConnection *familyConnection(Bus bus, const QString &family);
// The accepted entry of the row for a product index, or nullptr when it is none of the family's.
const AcceptedIndex *acceptedIndex(const FamilyConnection &row, quint16 productIndex);

// --- decoders; each checks the length and gives nothing for a short answer ---
// GTIN: memory bank 0, locations 3 to 8, in location order, location 3 most significant.
std::optional<quint64> decodeGTIN(const QByteArray &bytes);
// Product index over DALI: memory bank 2, location 3 (high byte) and location 4 (low byte).
std::optional<quint16> decodeProductIndexDALI(const QByteArray &bytes);
// The same two decoders for the result list of the DALI access object (one int per location).
std::optional<quint64> decodeGTIN(const QVector<int> &bytes);
std::optional<quint16> decodeProductIndexDALI(const QVector<int> &bytes);
// Product index over RDM: the tool's answer, byte 0 the acknowledgement, bytes 1 (high) and 2 (low).
std::optional<quint16> decodeProductIndexRDM(const QByteArray &answer);

} // namespace ModelTables
