#pragma once

#include <QString>
#include <optional>

namespace db {
class Database;
}

// How closely a database file is looked at before the program relies on it.
enum class Verificacao {
    Rapida,    // pages and rows, every start of the program
    Completa,  // also every index under the program's text comparison
};

// What keeps a database from serving this program: the engine's number
// (3049 damaged, 3078 incomplete) and the reason, in words that follow "o
// banco de dados ..." ("está danificado: ...", "não tem a tabela
// 'Parametros'").
struct FalhaDeBanco {
    int numero = 0;
    QString motivo;
};

// Empty when the database holds every table and field of the program and the
// engine finds nothing wrong. Tables and fields beyond the program's are no fault.
std::optional<FalhaDeBanco> FalhaDoBanco(const db::Database& banco, Verificacao verificacao);

// The check a restore puts to the database it extracted: the full one, the
// reason alone. The program hands it to the backup at start-up.
std::optional<QString> RecusaDoBancoRestaurado(const db::Database& banco);

// At the start of the program: the database named in Servidor.ini opens, is
// sound and has every table and field of the program. Throws db::Error whose
// text names the file and the reason.
void ConfereBancoDoPrograma();
