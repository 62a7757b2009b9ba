#pragma once

#include "platform/value/Currency.h"
#include "receivables/LinhasDeNota.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace db {
class Database;
}

// The discount of a settlement: the amount typed when it is given in reais,
// otherwise that percentage of the notes total (four decimals, halves to
// even, then to the cent); 0 when nothing above 0 was typed.
Currency ValorDoDesconto(std::optional<Currency> digitado, bool emReais, Currency totalNotas);

// The three totals of the payment stage: what is due after the discount,
// what has been paid, and the balance (paid less due).
struct TotaisDaBaixaDeNotas {
    Currency aBaixar;
    Currency baixado;
    Currency saldo;
};
TotaisDaBaixaDeNotas CalculaTotaisDaBaixa(Currency totalNotas, Currency desconto,
                                          const std::vector<std::optional<Currency>>& pagamentos);

// Everything a settlement posts, as the window holds it when the user
// settles. Amounts typed are empty when their box holds no number.
struct DadosDaBaixa {
    QString cliente;
    QVariant data;  // the processing date, or Null
    QString autoriza;
    QString descAutoriza;
    QString observacao;
    QString historicoOutros;
    QString descHistoricoOutros;
    std::optional<Currency> dinheiro, cheque, cartao, deposito, outros;
    bool comDeposito = false;  // the deposit form is ticked
    bool comOutros = false;    // the "other" form is ticked
    bool cobraJuros = false;   // the picked notes carry interest and it is kept
    bool retiraJuros = false;  // the picked notes carry interest and the user took it off
    Currency totalJuros;       // interest of the picked notes
    Currency valorBaixado;     // the sum of the amounts paid
    Currency saldo;            // paid less due: above 0 when more was paid
    Currency desconto;
    std::vector<NotaEmAberto> notas;  // the picked notes
    QString usuario;
};

// The codes one settlement wrote; empty for a kind of row it did not write.
struct LancamentosDaBaixa {
    QString baixa;     // "072"
    QString juros;     // "075"
    QString desconto;  // "074"
    QString deposito;  // "002"
    QString outros;    // the history of the "other" part
    QString credito;   // "073"
    QString codigoBaixa;  // the NotaBaixa row
};

// How a settlement ended; the user was told why when nothing was posted.
enum class FimDaBaixa {
    Baixada,
    NaoBaixada,
    // Nothing was posted: a picked note was settled, changed or deleted on
    // another desk since it was listed.
    NotaMudou,
};

// The whole settlement, asked and posted: the question about a leftover
// balance comes first, and the one about an "other" part under the bank
// history, then the reads it depends on (the customer, the codes, the picked
// notes), the ledger rows, the settlement row and the spreading over the
// notes go in one transaction, taken before the first of them. A file
// another desk holds is told once and posts nothing. A failed step is rolled
// back before the user is asked to try again, and Yes runs the whole
// settlement again. Once committed, the customer's interest is readjusted
// and the cheque, bank-entry and employee-ledger follow-ups are offered,
// none of them reading what the settlement read.
FimDaBaixa EfetuaBaixa(const db::Database& banco, const DadosDaBaixa& dados, LancamentosDaBaixa* gravados = nullptr);
