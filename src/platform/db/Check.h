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

// How the file's layout stands against the program's. Names are "Tabela",
// "Tabela.Campo", "Tabela.Indice" and the saved query's own.
struct SchemaGaps {
    // What the file lacks: tables; fields and indexes of the tables it has; saved queries.
    QStringList tables;
    QStringList fields;
    QStringList indexes;
    QStringList queries;
    // What the file lays out otherwise: indexes whose keys, their order or
    // uniqueness differ and saved queries whose statement differs, which the
    // upgrade makes again; fields whose type or size differs, which hold the
    // rows and so are left as they are.
    QStringList otherIndexes;
    QStringList otherQueries;
    QStringList otherFields;
    // What the file has beyond the layout: tables of its own, and the objects
    // of a later build's layout, which this one must not undo.
    QStringList extraTables;
    QStringList laterObjects;

    // Whether the upgrade has anything to add or make again.
    bool needsUpgrade() const;
};
SchemaGaps schemaGaps(const Database& database, const Schema& schema);

// Adds to the file, in one transaction, the tables, fields, indexes and saved
// queries of the schema that it lacks, and makes again the indexes and saved
// queries it holds otherwise; then records the layout in the file. Nothing
// is dropped, renamed or rewritten: a new field of an old row reads as its
// default, or as its declaration fills it (`filledOnUpgradeBy`), a field of
// another type keeps it. Returns what it found; throws
// Error, with nothing changed, when a piece cannot be made (a unique index
// over duplicated rows). The caller refuses a file of a later layout first.
SchemaGaps upgradeSchema(const Database& database, const Schema& schema);

}  // namespace db
