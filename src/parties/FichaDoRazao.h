#pragma once

#include "shell/FichaDeLancamentos.h"

#include <QDate>
#include <QString>

namespace db {
class Database;
}

// Where a party's ledger lies: its table, the column naming the party and
// the column holding each movement's code.
struct RazaoDaFicha {
    const char* tabela;
    const char* campoParte;
    const char* campoCodigo;
};

inline constexpr RazaoDaFicha RazaoDoFuncionario{"LancFuncionario", "Funcionario", "Codigo"};
inline constexpr RazaoDaFicha RazaoDoMotorista{"LancMotorista", "Motorista", "Codigo"};
inline constexpr RazaoDaFicha RazaoDoFornecedor{"LancFornecedor", "Cliente", "Codigo2"};

// The party's sheet over a period, read from its ledger by date and code:
// the movements before the period make the opening balance, the totals cover
// the period only. A movement is a debit when its history is missing or the
// history's type is exactly "D", a credit otherwise. Throws db::Error when
// the ledger cannot be read. `saldoDoRazao`, when given, takes the balance
// of every movement of the party, those after the period included, as the
// printed sheet totals it.
FichaDeLancamentos LeFichaDoRazao(const db::Database& banco, const RazaoDaFicha& razao, const QString& parte,
                                  const QDate& inicio, const QDate& fim, Currency* saldoDoRazao = nullptr);

// Whether the party has a movement in the period, both days included.
bool TemLancamentoNoPeriodo(const db::Database& banco, const RazaoDaFicha& razao, const QString& parte,
                            const QDate& inicio, const QDate& fim);
