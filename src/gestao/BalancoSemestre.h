#pragma once

#include "gestao/BalancoPeriodo.h"

#include <QDate>
#include <QStringList>

#include <array>
#include <vector>

// The balance of one company over the current month and the five before it,
// one column per month (index 0 the current month, 5 the oldest), by budget
// group and, in the analytic form, subgroup; the screen grid and the
// printout lay the same rows out, with month cells of 13 and 12 characters.

struct LancamentoDoSemestre {
    LancamentoDoBalanco lancamento;
    QDate data;
};

// The entries of every company in the six months that end with today's,
// by type, group, subgroup and date; each amount to the cent the bank
// statement shows it.
std::vector<LancamentoDoSemestre> LancamentosDoSemestre(const db::Database& banco, const QDate& hoje);

struct BalancoDoSemestre {
    // The rows in the order of their whole text, letter case ignored: "C"
    // rows, "D" rows, then the "S" balance row; a group's row before its
    // subgroups' rows.
    QStringList ordem;
    std::array<Currency, 6> receitas{};
    std::array<Currency, 6> despesas{};
};

// The company's rows; `largura` is the width of a month's amount.
BalancoDoSemestre ApuraBalancete(const std::vector<LancamentoDoSemestre>& lancamentos, const QString& empresa,
                                 FormaDoBalanco forma, const QDate& hoje, int largura);

// The lines each row of the balance brings to the grid (headings, rules and
// blank lines included), row by row; an empty balance brings none.
std::vector<QStringList> BlocosDaGrade(const BalancoDoSemestre& balanco, FormaDoBalanco forma, int largura);

// "03/2009": the month n months before today's.
QString MesAnoDoSemestre(int n, const QDate& hoje);
