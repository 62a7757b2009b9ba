#pragma once

#include <QStringList>

namespace db {

class Database;
class Schema;

// What the engine's own check finds wrong in the file (pages, records,
// index order under the program's text comparison); empty when it is sound.
// The thorough check reads every row and every index; the quick one skips
// the index contents and suits every start of the program.
QStringList integrityProblems(const Database& database);
QStringList quickCheckProblems(const Database& database);

// What the file lacks of the program's layout. Tables, fields and indexes
// the file has beyond it are no gap.
struct SchemaGaps {
    QStringList tables;   // "Tabela"
    QStringList fields;   // "Tabela.Campo", of tables the file has
    QStringList indexes;  // "Tabela.Indice", of tables the file has
    bool lacksData() const { return !tables.isEmpty() || !fields.isEmpty(); }
    bool isEmpty() const { return !lacksData() && indexes.isEmpty(); }
};
SchemaGaps schemaGaps(const Database& database, const Schema& schema);

// Adds to the file, in one transaction, the tables, fields and indexes of the
// schema that it lacks. Nothing is dropped, renamed or rewritten: a new field
// of an old row reads as its default. Throws Error, with nothing changed,
// when a piece cannot be added (a unique index over duplicated rows).
SchemaGaps upgradeSchema(const Database& database, const Schema& schema);

}  // namespace db
