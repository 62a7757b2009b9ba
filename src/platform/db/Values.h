#pragma once

#include "platform/db/TableInfo.h"

#include <QByteArray>
#include <QVariant>

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3_stmt;

// How values cross between the windows and the file: the one place that
// knows the stored form of each kind of column.
namespace db::values {

// SQL declared type of a kind of column, and back.
QString declaredType(const FieldDef& field);
std::optional<FieldType> typeFromDeclared(const QString& declared, int* size = nullptr);
// A value as an SQL literal, for column defaults.
QString literal(const QVariant& value);
QVariant fromLiteral(const QString& literal);

void bind(sqlite3_stmt* stmt, int position, const QVariant& value);
void bindAll(sqlite3_stmt* stmt, const QVariantList& values, int firstPosition = 1);
// Binds the marked values of a row, one position each from the first. Their
// texts are written into `utf8` one after another and bound where they stand,
// uncopied: the buffer must be left alone until the statement has stepped.
void bindMarked(sqlite3_stmt* stmt, const std::vector<QVariant>& row, const std::vector<bool>& marked, std::string& utf8);

// A row as the engine handed it over. Its values become the column's kind
// only when they are read, so that a row nobody reads costs one copy of its
// bytes; the statement itself is done with once the row is taken.
class StoredRow {
public:
    StoredRow() = default;
    StoredRow(const StoredRow& other);
    StoredRow& operator=(const StoredRow& other);
    StoredRow(StoredRow&&) noexcept = default;
    StoredRow& operator=(StoredRow&&) noexcept = default;

    // Takes `count` fields from the statement's columns from `firstColumn` on;
    // with `only`, just the fields it marks, which the statement's columns
    // hold in their order, and the others are left unread.
    void take(sqlite3_stmt* stmt, int firstColumn, int count, const std::vector<int>* only = nullptr);
    bool has(int column) const;
    // A stored text, read straight into a QString; none for other kinds.
    std::optional<QString> text(int column) const;
    // A stored whole number; none for other kinds.
    std::optional<qint64> whole(int column) const;
    bool isNull(int column) const;
    QVariant value(int column, const std::optional<FieldType>& type) const;
    // Binds the value exactly as it is stored, for comparing other rows with it.
    void bind(sqlite3_stmt* stmt, int position, int column) const;

private:
    struct Cell {
        int kind = 0;  // the engine's storage class; 0 for a field left unread
        int size = 0;  // bytes of a text or blob
        union {
            qint64 whole = 0;  // an integer, or where a text or blob starts among the bytes
            double real;
        };
    };
    const Cell& cell(int column) const { return reinterpret_cast<const Cell*>(block_.get())[column]; }
    const char* bytes() const { return block_.get() + size_t(count_) * sizeof(Cell); }
    QVariant natural(const Cell& cell) const;
    // One allocation a row: the cells, then the bytes of its texts and blobs.
    std::unique_ptr<char[]> block_;
    int count_ = 0;
    qsizetype blockSize_ = 0;
};
// A stored default or stored text turned into the column's kind.
QVariant fromStored(const QVariant& stored, const std::optional<FieldType>& type);

// What a window assigns to a field, converted to the column's kind the way
// the regional settings read it. Throws Error 3421 when it does not convert,
// 3163 or 3349 when it does not fit.
QVariant toColumn(const QVariant& value, const ColumnInfo& column);

}  // namespace db::values
