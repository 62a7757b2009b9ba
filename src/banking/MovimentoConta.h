#pragma once

#include "platform/value/Currency.h"

#include <QString>

class QDate;

namespace db {
class Database;
class Field;
}

// The running figures of a bank account (a ContaCorrente row) and the one
// rule by which every bank-account entry moves them, whichever window writes
// the entry: the entries window, payables, cheques, direct bank entries.

// A bank account as its entries name it: bank code, agency and number, as typed.
struct ContaBancaria {
    QString banco;
    QString agencia;
    QString conta;
};

// What happens to an entry.
enum class Movimento {
    Lancamento,   // a new entry, or the new form of a changed one: the balance and its total
    Exclusao,     // an entry taken out, or the old form of a changed one: the reverse
    Conciliacao,  // the bank confirmed the entry: the reconciled balance
    Extorno,      // the reconciliation undone: the reverse
};

// The four figures of an account, or by how much each moved.
struct FigurasConta {
    Currency saldoAtual;
    Currency saldoConciliado;
    Currency totalCredito;
    Currency totalDebito;
};

// An entry is a credit when its history's type is "C"; "D", another type or
// a history that is not stored count as a debit.
bool HistoricoDeCredito(const QString& tipo);
// The stored type of a history; empty when the history is not stored.
QString TipoDoHistorico(const db::Database& banco, const QString& historico);

// By how much the movement of an entry of `valor` moves each figure.
FigurasConta Variacao(Movimento movimento, bool credito, Currency valor);

// Moves the account's figures by one entry under the history, whose stored
// type gives the direction. The row is read and written in the caller's
// transaction (a nested one of its own when the caller has none), so that two
// desks posting to one account at once are both counted; call it in the
// transaction that writes the entry, so that the entry and its account go
// together or not at all. Returns by how much the figures moved. An account
// that is not stored refuses the write (RecusaDoPrograma, in its own words):
// an entry is never kept without its figures. A new entry is dated as made by
// its own insert (DataComoFeitoHoje), whatever figure it moves. Throws
// db::Error, also for a figure that is not an amount.
FigurasConta MovimentaConta(const db::Database& banco, const ContaBancaria& conta, Movimento movimento,
                            const QString& historico, Currency valor);
// The same in the direction given: a payable's settlement always debits its
// account, whatever the type of its history.
FigurasConta MovimentaContaNoSentido(const db::Database& banco, const ContaBancaria& conta, Movimento movimento,
                                     bool credito, Currency valor);

// Undoing a reconciliation leaves, as the entry's reconciliation date, the
// date of the number 0 (30/12/1899), as the office's files have always held
// it; every reader takes it for no date.
QDate DataDeConciliacaoDesfeita();
// An entry's reconciliation date: none while it has none, nor once its
// reconciliation was undone.
QDate DataDaConciliacao(const db::Field& campo);
