#pragma once

#include "platform/db/Check.h"

#include <QString>
#include <optional>

namespace db {
class Database;
}

// What keeps a database file from serving this program, or from being
// brought to its layout: the engine's number (3049 damaged or not this
// program's, 3078 of an earlier layout) and the reason, in words that follow
// "o banco de dados ..." ("está danificado: ...", "não tem a tabela
// 'Usuario'").
struct FalhaDeBanco {
    int numero = 0;
    QString motivo;
};

// The upgrade that the database tool runs, and that a restore puts the
// database of a backup through before it takes the place of the one in use.
// First the engine's full check; then the file must be this system's, in
// today's layout or an earlier one: every table it has is one of the
// program's with the fields its rows are known by, Parametros and Usuario
// among them, and it holds nothing of a later version's layout. Such a file
// gains, in one transaction, what this build declares and it lacks, and has
// the indexes and saved queries it holds otherwise made again; a field of
// another type or size is only reported. Anything else is left untouched.
struct Atualizacao {
    std::optional<FalhaDeBanco> recusa;  // why the file was left as it was
    db::SchemaGaps feito;                // what was found: added, made again, or (fields) reported
};
// Throws db::Error, with nothing changed, when the upgrade cannot finish.
Atualizacao AtualizaBanco(const db::Database& banco);

// A restore's step, on the database it extracted: the upgrade above. The
// program hands it to the backup at start-up. Empty
// when the database may take the place of the one in use; otherwise why not,
// in words that follow "o arquivo ...". Throws db::Error when the upgrade
// cannot finish.
std::optional<QString> PreparaBancoRestaurado(const db::Database& banco);

// At the start of the program: the database named in Servidor.ini opens, is
// sound, is this system's and has today's layout; one of an earlier layout
// is sent to the tool that upgrades it. Throws db::Error whose text names the
// file and the reason.
void ConfereBancoDoPrograma();
