#pragma once

#include "payables/BaixaTitulo.h"
#include "platform/value/Currency.h"
#include "registries/LinhaMostrada.h"

#include <QDate>
#include <QString>

#include <optional>

namespace db {
class Database;
}

// The settlement of a payable title from one bank account, as the payables
// window with bank settlement writes it: the payment goes into the title row
// itself and into one bank-account entry that carries the title's control
// number and classification; the account's figures move with the entry.

// A settlement as the window's boxes and labels hold it, its amounts and
// dates read once from their boxes: a box that holds no amount is none, a
// date box without a day an invalid date.
struct BaixaBancaria {
    QString controle;
    // The title's row as the window showed it: another desk's change since
    // refuses the settlement, whose payment was typed against it.
    LinhaMostrada mostrado;
    LancamentoDaBaixa lancamento;
    QString descBanco, descAgencia, descConta, descHistorico;
    QDate pagamento;
    std::optional<Currency> juros, desconto, valorPago;
    QString autorizaP, descAutorizaP;
    QString conciliar;  // "N": the entry waits for the bank; anything else: reconciled at once
    // The title's, copied into the bank entry and the supplier's ledger.
    QString fornecedor, descFornecedor, autoriza, descAutoriza;
    QDate processamento;
    QString empresa, descEmpresa;
    QString grupo, descGrupo, tipoGrupo, subGrupo, descSubGrupo;
    QString observacao;
};

// The account exists in ContaCorrente.
bool ContaCadastrada(const db::Database& banco, const QString& bancoCodigo, const QString& agencia,
                     const QString& conta);

// Posts the settlement in one transaction: the account's figures (in the
// direction of the history's stored type; another type, or a history not
// stored, moves none), the bank entry, the settlement row and the supplier's
// "021" row as the payables entry keeps them, and the payment added to the
// title's sums, which say what it still owes and whether it is settled.
// Throws FalhaNaEtapa for an engine error, RecusaNaBaixa (nothing written)
// when the title is gone, settled or changed since it was shown, the payment
// is more than it owes, the account is not stored or the account holds the
// document already.
void PostaBaixaBancaria(const db::Database& banco, const BaixaBancaria& baixa);

// Reverses the settlement of the title shown (`mostrado`, its row as the
// window showed it) whose bank entry the window names (`lancamento`), in one
// transaction, as the payables entry reverses it: its bank entry deleted and
// the account's figures moved back, its settlement and supplier rows gone,
// the title open again with its sums as the other settlements leave them;
// another payment of the title stays. A settlement stored before
// settlements were kept in rows has no row: its entry goes and the title
// keeps what its rows paid. A title that shows no bank entry (`lancamento`
// names no account and no document) was paid in the payables entry: its
// newest settlement is reversed whole, as that window reverses it. Refused
// (RecusaNaBaixa, nothing written) when the entry is not found, was written
// by the cheque printing, is reconciled, or the title is no longer settled
// or no longer as shown, or what it deletes or releases (its ledger rows,
// settlements, bank entries, cheques and cash rows: `ligados`, as
// RetratoDosLigadosAoTitulo read them when the title was shown) is not as
// shown. The cheque issued for the settlement goes with it
// when `excluiChequeDa` names that settlement (the clerk's answer, asked
// before the transaction).
void ExtornaBaixaBancaria(const db::Database& banco, const LinhaMostrada& mostrado,
                          const std::optional<QString>& ligados, const LancamentoDaBaixa& lancamento, const QString& excluiChequeDa = {});

// The settlement row that reversal acts on: the one whose bank part posted
// the entry named, or for a title paid in the payables entry its newest;
// none when the title has no such row or the entry refuses the reversal.
std::optional<QString> BaixaAExtornar(const db::Database& banco, const QString& controle,
                                      const LancamentoDaBaixa& lancamento);

// A title's new classification, carried into the bank entry of its settlement.
struct Reagrupamento {
    QString grupo, descGrupo, tipoGrupo, subGrupo, descSubGrupo, observacao;
};
// Rewrites the title shown (`mostrado`, its row as the window read it) with
// its group, subgroup and observation, and the same in the entry (when one
// is named and found), in one transaction. Refused when the title, or its
// linked rows (`ligados`, the entry among them), were deleted or changed
// since it was shown.
void RegrupaTitulo(const db::Database& banco, const LinhaMostrada& mostrado, const std::optional<QString>& ligados,
                   const LancamentoDaBaixa& lancamento,
                   const Reagrupamento& novo);

extern const char* const MensagemContaNaoCadastrada;
