#pragma once

#include "platform/value/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace db {
class Database;
}

// One entry of the customer's ledger as the financial sheet shows it. An
// entry is a credit when its history's type is "C", a debit otherwise (a
// missing history included).
struct LancamentoDaFicha {
    QDate data;
    QString codigo;     // the entry's Codigo, or its Codigo2 when it has none
    QString historico;  // the history's description; empty when the history is missing
    Currency valor;
    bool credito = false;
    QString observacoes;
    Currency saldo;  // the running balance after the entry
};

// The customer's sheet over a period: the entries before it summed up, the
// entries of the period by date and code, and the totals, which cover every
// entry up to the end of the period.
struct FichaDoCliente {
    int anteriores = 0;  // entries before the period
    Currency saldoAnterior;
    std::vector<LancamentoDaFicha> lancamentos;
    Currency totalDebito;
    Currency totalCredito;
    Currency saldo;
};

// Reads the sheet; throws db::Error when the ledger cannot be read.
FichaDoCliente LeFichaDoCliente(const db::Database& banco, const QString& cliente, const QDate& inicio,
                                const QDate& fim);

// How many entries the customer has in the period.
int ContaLancamentosDoCliente(const db::Database& banco, const QString& cliente, const QDate& inicio,
                              const QDate& fim);

// The lines of the sheet on screen: an opening line when there are earlier
// entries, each entry with its running balance and its observation, and the
// totals between two rules. Amounts too wide for their column run on.
QStringList LinhasDaFicha(const FichaDoCliente& ficha);

// The sheet's line of totals, on screen and on paper.
QString LinhaDeTotaisDaFicha(const FichaDoCliente& ficha);
