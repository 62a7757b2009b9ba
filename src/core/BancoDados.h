#pragma once

#include <QString>
#include <functional>
#include <vector>

// Opens the database named in Servidor.ini (beside the program) and reads the
// settings row. Keeps the open connection when the path has not changed, so
// the windows already open keep working on it.
void AbreBancoDados();
// The same, and then a window's tables opened one after another as
// db::Database::openEach opens them: a file another desk holds is waited for
// once, and what could not be opened then opens itself when used. Throws the
// first failure once every opening has run.
void AbreBancoDadosETabelas(const std::vector<std::function<void()>>& tabelas);
// The most of [DataBase] PathName the program reads: a longer path is cut there.
inline constexpr int MaiorCaminhoDoBanco = 79;
// The database path from Servidor.ini, [DataBase] PathName; "ArqXXX.mdb" when absent.
QString PathDataBase();
// The database path from Servidor.ini made whole against the program's folder,
// as AbreBancoDados opens it.
QString CaminhoDoBancoConfigurado();
// The connection text the report engine takes for the report database, with
// the installation's password (Servidor.ini, [Relatorios] Senha). Handed on,
// never shown or logged.
QString ConexaoDosRelatorios();
// The picture printed as the firm's logo on the reports that carry one
// (Servidor.ini, [Relatorios] Logomarca, made whole against the program's
// folder); empty when none is set.
QString ArquivoLogomarca();
// The folder of the open database with its trailing separator, or "".
QString PastaBancoDados();

// The program's folder: where Servidor.ini lies. The program's own folder
// unless another was set (the tests run many programs side by side).
QString PastaPrograma();
void DefinePastaPrograma(const QString& pasta);
