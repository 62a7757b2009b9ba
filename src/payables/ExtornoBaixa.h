#pragma once

#include "payables/BaixaTitulo.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace db {
class Database;
class Recordset;
}  // namespace db

// Reversing a payable's settlement: the payables window reverses a title's
// newest settlement; the note maintenance reverses the settlements that a
// note settlement paid, inside its own transaction.

// The newest settlement of a title: latest payment date, then highest code.
struct UltimaBaixa {
    QString codigo;
    QString notaBaixa;  // the note settlement that paid it, if any
};
std::optional<UltimaBaixa> UltimaBaixaDoTitulo(const db::Database& banco, const QString& controle);

// The latest payment date among the title's settlements; Null when it has none.
QVariant UltimaDataPagamento(const db::Database& banco, const QString& controle);

// The settlement's bank part went out under the cheque history and the
// cheque issued for it is still stored: whether to delete it is asked before
// the reversal's transaction starts.
bool ChequeEmitidoNaBaixa(const db::Database& banco, const QString& codigoBaixa);
// Asks whether to delete it, as both payables windows and the note
// maintenance ask before their transaction: only of a settlement that can be
// reversed and whose cheque is still stored; false, unasked, otherwise.
bool PerguntaSeExcluiChequeDaBaixa(const db::Database& banco, const QString& codigoBaixa);

// Why the settlement cannot be reversed now (its bank entry is gone or was
// reconciled), as the message a RecusaNaBaixa carries; nothing when it can, or when
// it is not stored.
std::optional<QString> MotivoDaRecusa(const db::Database& banco, const QString& codigoBaixa);

// The bank entry the settlement's bank part wrote; none when it has no bank
// part or is not stored.
std::optional<LancamentoDaBaixa> LancamentoDaBaixaGravada(const db::Database& banco, const QString& codigoBaixa);

// How a window that posts its bank entries its own way gives one back to
// its account and deletes it; none: as the payables entry posts them.
using DevolucaoBancaria = std::function<void(const LancamentoDaBaixa&)>;

// Reverses one settlement in the caller's transaction: gives the bank part
// back to its account and deletes its entry (and the issued cheque, when
// `excluiCheque`), removes the cash-book row of its "other" part, takes the
// settlement off the title's sums and deletes it.
// A settlement that is not stored changes nothing. Throws RecusaNaBaixa when the bank
// entry is gone or reconciled, db::Error for an engine error.
void ExtornarBaixa(const db::Database& banco, const QString& codigoBaixa, bool excluiCheque,
                   const DevolucaoBancaria& devolveBanco = {});

// Takes one settlement row off its title's sums, in the caller's
// transaction: the title is open again and its payment date is that of its
// latest other settlement; the bank settlement the title shows goes with the
// row that paid it. The row itself is left to the caller.
void DevolveAoTitulo(const db::Database& banco, const db::Recordset& baixa);

// What the title's own writes and its payments wrote elsewhere, as one
// portrait (RetratoDasLinhas) in parts: its rows in the supplier's ledger,
// its settlements, their bank entries, the cheques issued and received for
// them and their cash-book rows. A change, a delete or a reversal of the
// title writes over or deletes them: each keeps them as they stood when the
// title was shown and compares inside its write, so that what another desk
// (or another window) wrote there since is never lost unseen.
QString RetratoDosLigadosAoTitulo(const db::Database& banco, const QString& controle);
// Why the title's linked rows can no longer be written over, naming the
// parts that changed since `mostrados` (none: a held file kept them unread
// when the title was shown), or nothing.
std::optional<QString> LigadosAoTituloMudados(const db::Database& banco, const std::optional<QString>& mostrados,
                                              const QString& controle);
// The same inside a write that refuses by throwing RecusaDoPrograma.
void ExigeLigadosAoTitulo(const db::Database& banco, const std::optional<QString>& mostrados, const QString& controle);

// The title's newest settlement as the window showed it.
struct ExtornoDoTitulo {
    QString controle;
    QString fornecedor;
    QString codigoUltimaBaixa;  // empty when the window found no settlement row
    bool excluiCheque = false;
    DevolucaoBancaria devolveBanco;
    // The title and that settlement as the window showed them, when it shows
    // them: the reversal of the newest settlement refuses either changed or
    // gone since.
    LinhaMostrada titulo;
    LinhaMostrada baixa;
    // The title's linked rows as the window showed them with the title
    // (RetratoDosLigadosAoTitulo): compared wherever the title is.
    std::optional<QString> ligados;
};

// The settlement row of the title whose bank part posted this entry; none
// for a settlement stored before settlements were kept in rows.
std::optional<QString> BaixaDoLancamento(const db::Database& banco, const QString& controle,
                                         const LancamentoDaBaixa& lancamento);

// Reverses the title's settlement named in `extorno` in the caller's
// transaction, whichever payables window posted it: releases its received
// cheques, reverses the settlement and removes the supplier's "021" row of
// its amount. Returns false when the supplier's sheet carries the title and
// no such row was found (the reversal stands all the same). Throws RecusaNaBaixa when the settlement was paid through
// notes; FalhaNaEtapa for an engine error.
bool ExtornaBaixaDoTitulo(const db::Database& banco, const ExtornoDoTitulo& extorno);
// The same for the title's newest settlement, refused (RecusaNaBaixa) when
// the one named is no longer the newest, or the title or the settlement is
// not as shown.
bool ExtornaUltimaBaixa(const db::Database& banco, const ExtornoDoTitulo& extorno);
// The same in one transaction of its own.
bool ExtornaTitulo(const db::Database& banco, const ExtornoDoTitulo& extorno);

// Hands the note maintenance the reversal of the settlements a note
// settlement paid.
void DefineExtornoDasBaixasPorNota();
