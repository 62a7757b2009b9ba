#pragma once

#include "platform/db/Schema.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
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

// Finds a column by its name in any letter case. Windows read fields by name
// row after row, so each spelling is searched for once and then remembered.
class ColumnLookup {
public:
    int find(const std::vector<ColumnInfo>& columns, const QString& name) const;  // -1 when absent
    // A name spelled by a literal in the code, remembered by where it lies.
    int find(const std::vector<ColumnInfo>& columns, const char* literal, qsizetype size) const;

private:
    // A window reads a few dozen names at most, so a short list searched in
    // order beats hashing the name on every read.
    struct Spelling {
        QString name;
        int column;
    };
    struct Literal {
        const char* at;
        QByteArray bytes;  // what it spelled, in case the same memory spells another name later
        int column;
    };
    mutable std::vector<Spelling> spellings_;
    mutable std::vector<Literal> literals_;
    // Where each literal lies picks a slot, which remembers its place in literals_ (plus one).
    mutable std::array<int, 32> literalSlots_{};
};

// A table as the database file holds it. Names match without regard to case.
struct TableInfo {
    QString name;
    std::vector<ColumnInfo> columns;
    std::vector<IndexInfo> indexes;
    ColumnLookup lookup;

    int column(const QString& name) const;  // -1 when absent
    const IndexInfo* index(const QString& name) const;
};

}  // namespace db
