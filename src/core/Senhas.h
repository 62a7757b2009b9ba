#pragma once

#include "core/Resposta.h"

#include <QString>

namespace db { class Recordset; }

// Passwords are kept as salted, slow hashes of the case-folded password, so
// that a password typed in another letter case still matches and the table
// never holds a password in the clear.
QString CifraSenha(const QString& senha);
bool ConfereSenha(const QString& senha, const QString& cifra);

// The tests hash many passwords: they may ask for the library's least cost.
// The program always uses the interactive cost; a hash records its own cost,
// so either kind of hash is checked alike.
void UsaCustoMinimoDeSenha(bool minimo);

// Positions a Usuario table on the user with this name and password:
// NaoEncontrado (and the table left anywhere) when there is none; SemResposta,
// once told why, when the table could not be read (another desk holding the
// file): the password is then neither right nor wrong.
Resposta LocalizaUsuario(db::Recordset& usuarios, const QString& nome, const QString& senha);
