#pragma once

#include "platform/archive/Archiver.h"

class QDateTime;
class QString;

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
// and open. The extracted database must pass the engine's full check and be
// this system's; one made by an earlier version is first brought to today's
// layout, as the database tool does. Throws archive::Error with what went
// wrong.
void RestauraBancoDados(const QString& arquivo, const QString& pastaDestino, const archive::Programs& programas);

// Removes, beside the configured database, the folders of restores that
// ended midway (the program killed during a restore). A restore still running
// at this or another desk keeps its folder.
void RemoveRestauracoesInterrompidas();

// The name kept for the database a restore replaces: its name with the moment
// of the restore ("Banco.mdb" becomes "Banco-anterior-16-12-2026-103000.mdb").
QString NomeDaCopiaAnterior(const QString& caminho, const QDateTime& momento);
