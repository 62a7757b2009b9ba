#pragma once

#include "core/Formatacao.h"
#include "platform/value/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace db {
class Database;
}

// The balances of one vehicle's ledger: revenues are the rows whose history
// is of type "C", expenses those of type "D". A row whose history is of
// another type, or is not registered, is listed but counts in no total.

// The total a ledger row adds to.
enum class Lado { Receita, Despesa, Nenhum };

struct LancamentoBalanco {
    QString historico;  // "000"
    QString descricao;
    QString tipo;  // the history's type as stored; empty when the history is not registered
    QDate processamento;
    Currency valor;  // an empty or unreadable amount counts as zero

    bool credito() const;
    Lado lado() const;
};

// A period, both ends included; none: every date.
struct Periodo {
    QDate inicio;
    QDate fim;
};

// Whether the vehicle has a ledger row, in the period when one is given.
bool ExisteLancamento(const db::Database& banco, const QString& placa, const std::optional<Periodo>& periodo = {});

// The vehicle's ledger rows, credits first, then by history description and
// date.
std::vector<LancamentoBalanco> LancamentosDoVeiculo(const db::Database& banco, const QString& placa,
                                                    const std::optional<Periodo>& periodo = {});

// ---- balance by period --------------------------------------------------------

// The lines of the balance by period, each history summed over its run of
// rows: revenues with their total, expenses with theirs, then the summary.
// A description takes `larguraDescricao` characters (40 on screen, 75 in
// print), which sets the width of every line; amounts never lose a digit.
QStringList LinhasBalancoPeriodo(const std::vector<LancamentoBalanco>& lancamentos, int larguraDescricao);

// ---- six-month balance ----------------------------------------------------------

// "Março/2026": the month n months before today's, from the first of the month.
QString MesAnoAnterior(int n, const QDate& hoje);

struct BalancoSemestral {
    // "C " and "D " history entries and the closing "S " entry, kept in the
    // order of their whole text (letter case ignored): credits by code,
    // expenses by code, then the balance.
    QStringList ordem;
    std::array<Currency, 6> receitas{};
    std::array<Currency, 6> despesas{};
};

// The six months that end with today's month, summed per history run; rows
// outside them count nowhere. An entry starts with its history's type: a
// history of another type than "C" or "D" sorts among them by its letter,
// and one not registered, which has none, before them.
BalancoSemestral CarregaLancamentos(const std::vector<LancamentoBalanco>& lancamentos, const QDate& hoje);

// One line of the six-month grid: 132 characters (more when an amount does
// not fit its cell); total lines are printed in bold.
struct LinhaGrade {
    QString texto;
    bool total = false;
};
std::vector<LinhaGrade> LinhasBalancete(const BalancoSemestral& balanco);

// ---- balances of every vehicle ----------------------------------------------------

// A vehicle whose ledger does not balance to the cent over the period.
struct SaldoDoVeiculo {
    QString placa;
    QString caminhao;
    Currency saldo;  // rounded to the cent, negative when debits outweigh credits
};

// Every registered vehicle whose ledger rows in the period add up to more or
// less than 0,00, by plate. Here a row counts as a debit only when its
// history says so: a row whose history is missing counts as a credit.
std::vector<SaldoDoVeiculo> SaldosDosVeiculos(const db::Database& banco, const Periodo& periodo);

// "ABC1234  SCANIA 113 ... |       -1.234,56": the plate, the truck cut or
// filled to its width, the balance in 15 characters (wider when it needs).
QString LinhaDeSaldo(const SaldoDoVeiculo& saldo, int larguraCaminhao);
