#pragma once

#include "core/DivisaoParcelas.h"
#include "core/RecusaDoPrograma.h"
#include "platform/value/Currency.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QLabel;

namespace db {
class Database;
}

// The entry's note number i as the ledger entry window showed it.
struct NotaDoLancamento {
    qint64 codigo = 0;  // 0: the entry has no note i
    Currency valor;
    QString vencimento;  // "dd/mm/yyyy" or "__/__/____"
};

// What a customer-ledger entry window hands to the instalment grid. Both
// entry windows implement it; the grid reads nothing else of them.
class ChamadorParcelas {
public:
    virtual ~ChamadorParcelas() = default;
    virtual int quantidadeParcelas() const = 0;
    // The count the entry had when it was shown; 0 for a new entry.
    virtual int quantidadeMostrada() const = 0;
    virtual int diasEntreParcelas() const = 0;
    // The day step the entry had when it was shown (30 for a new entry).
    virtual int diasMostrados() const = 0;
    virtual Currency valorTotal() const = 0;
    virtual QDate primeiroVencimento() const = 0;
    virtual QString dataLancamento() const = 0;  // as typed, "dd/mm/yyyy"
    virtual QString cliente() const = 0;
    virtual QString controle() const = 0;       // the entry's code
    virtual QString numeroFatura() const = 0;   // empty unless the entry comes from an invoice
    virtual QLabel* mensagem() const = 0;       // where the grid writes its hints
    virtual NotaDoLancamento notaDoLancamento(int i) const = 0;  // i = 1..12
};

// Writes the entry's instalments into Nota: note i of the entry is rewritten
// in place, further ones are added under fresh codes. Runs inside the caller's
// transaction, together with its ledger row. A note already (partly) paid
// refuses the whole save (RecusaDoLancamento); a failed write throws db::Error.
void GravaParcelas(const db::Database& banco, const ChamadorParcelas& chamador,
                   const std::vector<ParcelaGravada>& parcelas);

// Shown when an entry's notes have been (partly) paid and can no longer change.
QString MensagemLancamentoPago();

// Deletes the entry's notes above its new count, in the caller's transaction;
// a paid one refuses the save as GravaParcelas does.
void RetiraNotasExcedentes(const db::Database& banco, const QString& controle, int quantidade);

// A save refused inside its write for a reason the user is told as it
// stands (style 16); asking to try again would only meet it again.
struct RecusaDoLancamento : RecusaDoPrograma {
    explicit RecusaDoLancamento(const QString& motivo) : RecusaDoPrograma(motivo) {}
};

// Runs one part of a save inside GravaParcelamento: an engine error it meets
// opens the retry question with `primeiraLinha`, the words that name that
// part, in place of the save's own.
void GravaParte(const QString& primeiraLinha, const std::function<void()>& parte);

// Runs the caller's save (its notes, its ledger row, the surplus notes) in one
// transaction. A failed write is rolled back before the user is asked
// "Deseja tentar novamente?", so that no desk waits on the question; Yes runs
// the whole save again. A RecusaDoLancamento thrown by the save (a paid note
// among them) refuses at once. False: nothing was saved.
// The retry question opens with `primeiraLinha`, the save's own words.
bool GravaParcelamento(const db::Database& banco, const std::function<void()>& gravacao,
                       const QString& primeiraLinha = QStringLiteral(
                           "Atenção!!! Ocorreu um erro na gravação de uma conta a receber."));
