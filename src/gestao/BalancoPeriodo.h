#pragma once

#include "platform/value/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace db {
class Database;
}

// The balance of one company's bank-account entries over a period: receipts
// (group type "C") against expenses ("D"), by budget group and subgroup. One
// walk of the entries gives the items of the balance; the screen list and the
// printout each lay them out in their own way.

struct LancamentoDoBalanco {
    QString empresa;
    QString tipo;  // "C" receipt, "D" expense; any other counts in its group only
    QString grupo, descGrupo;
    QString subGrupo, descSubGrupo;
    Currency valor;
};

// The entries of every company dated in the period, both ends included, by
// type, group description, group, subgroup description and subgroup, so that
// two groups of one description never interleave. An empty amount reads 0;
// each amount counts to the cent the bank statement shows it.
std::vector<LancamentoDoBalanco> LancamentosDoPeriodo(const db::Database& banco, const QDate& inicio,
                                                      const QDate& fim);

// Whether the company has an entry dated in the period, both ends included.
bool ExisteLancamentoDaEmpresa(const db::Database& banco, const QString& empresa, const QDate& inicio,
                               const QDate& fim);

// Whether the entry's company is the code typed: both written with three
// digits, so that "1" is "001".
bool MesmaEmpresa(const QString& daLinha, const QString& digitada);

enum class FormaDoBalanco { Analitica, Sintetica };

// One item of the balance. The texts of groups and subgroups are their code
// with four digits, " - " and the description in capitals, whole.
struct ItemDoBalanco {
    enum class Tipo {
        AbreReceitas,
        AbreDespesas,
        CabecalhoGrupo,  // texto
        Subgrupo,        // texto, valor
        Grupo,           // texto, valor
        Total,           // rotulo, valor
        Traco,
        Igual,
        Branco,
    };
    enum class Rotulo { TotalGrupo, TotalReceitas, TotalDespesas, Receitas, Despesas, Saldo };
    Tipo tipo;
    QString texto;
    Currency valor;
    Rotulo rotulo = Rotulo::TotalGrupo;
};

// Where the walk puts the balance. `antesDoLancamento` runs before every
// entry read, of the company or not (the printout ends its full pages there).
class SaidaDoBalanco {
public:
    virtual ~SaidaDoBalanco() = default;
    virtual void antesDoLancamento() {}
    virtual void item(const ItemDoBalanco& item) = 0;
};

// Walks the entries of the company in their order and closes the balance
// with the totals, the receipts, the expenses and the balance.
void PercorreBalanco(const std::vector<LancamentoDoBalanco>& lancamentos, const QString& empresa,
                     FormaDoBalanco forma, SaidaDoBalanco& saida);

// The balance as the screen lists it: rows of 58 characters (longer when an
// amount does not fit its 13), a group header whole.
QStringList LinhasDoBalanco(const std::vector<LancamentoDoBalanco>& lancamentos, const QString& empresa,
                            FormaDoBalanco forma);

// A group or subgroup text cut or filled to the 33 characters of its column.
QString TextoDoGrupo(const QString& texto);
// An amount right-aligned in 13 characters, whole when it is wider.
QString CelulaDoValor(Currency valor);
