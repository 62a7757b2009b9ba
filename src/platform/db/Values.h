#pragma once

#include "platform/db/TableInfo.h"

#include <QVariant>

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
// A stored value read back as the column's kind (or its natural kind when none).
QVariant read(sqlite3_stmt* stmt, int column, const std::optional<FieldType>& type);
// A stored default or stored text turned into the column's kind.
QVariant fromStored(const QVariant& stored, const std::optional<FieldType>& type);

// What a window assigns to a field, converted to the column's kind the way
// the regional settings read it. Throws Error 3421 when it does not convert,
// 3163 or 3349 when it does not fit.
QVariant toColumn(const QVariant& value, const ColumnInfo& column);

}  // namespace db::values
