#pragma once

#include "core/RecusaDoPrograma.h"
#include "platform/value/Currency.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/LinhaMostrada.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

namespace db {
class Database;
class Recordset;
}  // namespace db

// Issuing a cheque and taking it back, apart from the window that types it,
// so that the tests reach every row it writes.

// A cheque as the window holds it: its key, the descriptions shown beside
// the codes and the data typed.
struct ChequeDigitado {
    QString banco, descBanco, agencia, descAgencia, conta, correntista;
    QString cheque;
    QDate vencimento, processamento;
    Currency valor;
    QString extenso;
    QString empresa, descEmpresa, grupo, descGrupo, tipoGrupo;
    QString autoriza, descAutoriza;
    QString nominal, observacao;
};

// The cheque as the window's field table reads its boxes, by the columns of
// the issued cheques' table; the amount in words and the account's type are
// the window's to add. A processing date that is no date is today.
ChequeDigitado ChequeDasColunas(const ValoresDaLinha& colunas);

// What the issuing refuses, with the message the window shows once the
// transaction is undone (style 16, with a beep).
class RecusaDoCheque : public RecusaDoPrograma {
public:
    using RecusaDoPrograma::RecusaDoPrograma;
};
// The bank entry under the cheque's number is no longer the one the window
// read when the number was sought.
class LancamentoDoChequeAlterado : public RecusaDoCheque {
public:
    explicit LancamentoDoChequeAlterado(const QString& cheque);
};

// The picked titles as the cheque window listed them, by control number.
using TitulosListados = std::map<QString, LinhaMostrada>;
// The title `titulo` stands on as the list shows it: its supplier, its open
// amount, what a single pick gives the cheque (budget account, observation)
// and what the settlement copies from it (the authoriser).
LinhaMostrada TituloComoListado(const db::Recordset& titulo);

// How a save posts the cheque.
struct ModoDaEmissao {
    // The cheque's debit entry and its account's balances. The payables
    // window posts them itself before it hands its cheque over.
    bool lancaNaConta = true;
    // The titles this desk picked (ContaSelecionada) are settled in full.
    bool baixaTitulos = false;
    // Each picked title as the window listed it: one changed elsewhere
    // since, or never listed, refuses the whole save.
    TitulosListados listados;
    // The bank entry under the cheque's number as it stood when the window
    // sought the number (LancamentoComoEsta): an unreconciled entry there is
    // rewritten only while it is still that one.
    LinhaMostrada lancamento;
};

// Stores the cheque in one transaction: its row, its debit entry on the
// account (an unreconciled entry already stored under the cheque's number is
// rewritten, the balance moved by the difference, unless it is no longer
// `modo.lancamento`, which refuses the save; a reconciled one is left
// alone), and for each picked title its sums, its settlement row and its
// supplier's "021" row. Nothing is written unless all are. Throws db::Error
// for an engine error, FalhaNaEtapa for a failed settlement step, and
// RecusaDoCheque, naming the title, when the account is no longer stored or a
// picked title was paid, changed or deleted since its list showed it (what
// `modo.listados` holds of it).
void GravaCheque(const db::Database& banco, const ChequeDigitado& cheque, const ModoDaEmissao& modo);

// The key of an issued cheque.
struct ChaveCheque {
    QString banco, agencia, conta, cheque;
    bool operator==(const ChaveCheque&) const = default;
};

// The bank entry a cheque of the key would be posted as, as it stands now,
// stored or not. Throws db::Error.
LinhaMostrada LancamentoComoEsta(const db::Database& banco, const ChaveCheque& chave);

// What a cheque's save posted, as a desk sees it: its bank entry and the
// settlements it paid, with their rows on the supplier's sheet. Throws
// db::Error.
QString RetratoDoLancadoPeloCheque(const db::Database& banco, const ChaveCheque& chave);

// What the cheque posted is no longer what the window read when it showed
// the cheque.
class LancadoPeloChequeAlterado : public RecusaDoCheque {
public:
    explicit LancadoPeloChequeAlterado(const QString& cheque);
};

// Deletes the cheque in one transaction with everything its save wrote: its
// debit entry, whose value goes back to the account, and each settlement of
// a title it paid, the title taking back what it still owed. `mostrado` is
// the cheque as the window showed it, under its key (bank, agency, account,
// number), and `lancado` what it posted as the window read it then
// (RetratoDoLancadoPeloCheque). A cheque whose entry and settlements are gone
// (its payment reversed in payables, the cheque kept) is deleted alone.
// Throws RegistroExcluido when the cheque is gone, RegistroAlterado when it
// is no longer the row shown, RecusaDoCheque when its entry is missing while
// a settlement it paid stays, or reconciled, LancadoPeloChequeAlterado when
// what it posted changed since; db::Error for an engine error.
void ExcluiCheque(const db::Database& banco, const LinhaMostrada& mostrado, const QString& lancado);

// A title this desk picked, with the open amount its list showed last: the
// save settles it only while it still owes exactly that.
struct TituloSelecionado {
    QString controle;
    Currency listado;
};
// The picked titles of this desk, by their keys in the work table's order.
std::vector<TituloSelecionado> TitulosSelecionados(const db::Database& banco);
