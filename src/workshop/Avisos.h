#pragma once

#include "core/Resposta.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace db {
class Error;
class Recordset;
}  // namespace db

// The message convention of the workshop windows that are no registry: the
// style and the text into the session, a beep (unless the window keeps
// quiet), the box, the answer back.
int Avisa(const QString& texto, int estilo, bool bipa = true);
// An engine error, told as ContaErro tells it, with a beep.
void AvisaFalha(const db::Error& erro);
// The retry question of a row that could not be prepared (style 20): the
// first line, the engine's description between quotes and the question;
// true on Yes. A file another desk holds is told busy once and asks nothing.
bool PerguntaRepetirGravacao(const db::Error& erro,
                             const QString& primeiraLinha = QStringLiteral("Atenção!!! Ocorreu um erro na gravação deste registro."),
                             const QString& pergunta = QStringLiteral("Deseja tentar a gravação novamento?"));
// AbreBancoDados as a window calls it on loading: false, after the error's
// message, when the database cannot be opened.
bool AbreBanco();
// Seeks the key on the record set's index; a failed seek is reported and
// answers SemResposta.
Resposta Procura(db::Recordset& rs, const QString& chave);
// A table a window keeps open while it is loaded, on its index.
struct TabelaDaJanela {
    db::Recordset& rs;
    QString tabela;
    QString indice;
};
// The window's tables opened in one go: a file another desk holds is waited
// for once, and the tables it kept closed open themselves when first used
// (the window's loading says so once). Any other failure is told: false.
bool AbreTabelas(const std::vector<TabelaDaJanela>& tabelas);
// The same after the database itself, its settings read as AbreBanco reads them.
bool AbreBancoETabelas(const std::vector<TabelaDaJanela>& tabelas);
// The manager's password asked for a step beyond the user's level: true when
// it was confirmed by a user of one of `niveis`; another level is refused
// with `recusa`.
bool PermitidoPelaSenha(const QStringList& niveis, const QString& recusa);
