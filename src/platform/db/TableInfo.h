#pragma once

#include "platform/db/Schema.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

namespace db {

struct ColumnInfo {
    QString name;
    std::optional<FieldType> type;  // none for a query's computed column
    int size = 0;
    QVariant defaultValue;
};

struct IndexInfo {
    QString name;                  // as the windows name it ("Usuario1")
    std::vector<int> columns;      // positions in the table's columns
    bool unique = false;
};

// A table as the database file holds it. Names match without regard to case.
struct TableInfo {
    QString name;
    std::vector<ColumnInfo> columns;
    std::vector<IndexInfo> indexes;

    int column(const QString& name) const;  // -1 when absent
    const IndexInfo* index(const QString& name) const;
};

}  // namespace db
