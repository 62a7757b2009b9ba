#pragma once

#include "platform/archive/Archiver.h"

#include <QString>

#include <functional>
#include <optional>

class QDateTime;

namespace db {
class Database;
}

// What a restore asks of the database it extracted before that takes the
// place of the one in use: nothing when it may serve this program, else why
// not, in words that follow "o arquivo ..." ("não tem a tabela 'Cidade'").
// The tables it is checked against are gathered on a floor above this one,
// so the program hands the check over at start-up.
using ConferenciaDaRestauracao = std::function<std::optional<QString>(const db::Database& banco)>;
void DefineConferenciaDaRestauracao(ConferenciaDaRestauracao conferencia);

// Writes the open database (whose file is banco) into the archive under the
// file's name: a copy of one moment, taken beside the database while other
// desks may go on working, then handed to the archiver. Throws
// archive::Error or db::Error with what went wrong.
void GravaBackUp(const QString& banco, const QString& arquivo, const archive::Programs& programas);

// Brings the database of a backup archive into the folder in place of the
// open one. The archive is extracted into a new folder beside the database
// and refused when it would write outside it; its database file (the file
// named as the program's database) must be a database of this program. The
// open database is then closed, kept under a dated name beside the new one,
// and the files swapped; on any failure the database in use stays as it was
// and open. The extracted database must pass the check handed over by
// DefineConferenciaDaRestauracao, which may first bring one made by an
// earlier version to today's layout. Throws archive::Error (db::Error when
// the database's files cannot be reached) with what went wrong.
void RestauraBancoDados(const QString& arquivo, const QString& pastaDestino, const archive::Programs& programas);

// Removes, beside the configured database, the folders of restores that
// ended midway (the program killed during a restore), as every restore does
// beside the database it replaces before it starts. A restore still running
// at this or another desk keeps its folder.
void RemoveRestauracoesInterrompidas();

// The name kept for the database a restore replaces: its name with the moment
// of the restore ("Banco.mdb" becomes "Banco-anterior-16-12-2026-103000.mdb").
QString NomeDaCopiaAnterior(const QString& caminho, const QDateTime& momento);
