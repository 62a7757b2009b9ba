#pragma once

#include <QString>
#include <QStringList>

namespace db {

class Database;
class Schema;

// Each creation and upgrade leaves in the file the names of the objects of
// the layout it brought the file to. A build reads them to tell a file laid
// out by a later build, which names objects this build does not know, from
// one of its own layout or an earlier one, which it may upgrade. A later
// build that only declares an index or saved query otherwise names nothing
// new: an earlier build takes that file for its own and makes the two again
// as it declares them, which loses no rows.
QString layoutTable();

void recordLayout(const Database& database, const Schema& schema);
// True when the file's record names exactly the schema's layout.
bool layoutRecorded(const Database& database, const Schema& schema);
// What the record names that the schema does not declare: the tables, fields
// ("Tabela.Campo"), indexes ("Tabela.Indice") and saved queries of a later
// build's layout. Empty for a file made before records were kept.
QStringList laterLayoutObjects(const Database& database, const Schema& schema);

}  // namespace db
