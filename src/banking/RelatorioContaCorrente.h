#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace db {
class Database;
}
namespace print {
class Printer;
}

// The two reports on the entries of one bank account in a period: by
// account group, under group and subgroup headings, and by history, each
// with its debit and credit totals.
enum class TipoRelatorioCC { Grupo, Historico };

// The account, the group or history chosen, and the period, as the
// selection window holds them.
struct SelecaoContaCorrente {
    QString banco;
    QString agencia;
    QString conta;
    QString codigo;     // the group or history chosen; empty: all of them
    QString descricao;  // its description as the window shows it
    QDate inicio;
    QDate fim;

    bool todos() const { return codigo.isEmpty(); }
};

// Whether the account has an entry the report would show.
bool ExisteNoRelatorioCC(const db::Database& banco, TipoRelatorioCC tipo, const SelecaoContaCorrente& selecao);

// The printed report. A page ends before the next row of the table is read
// once it counts more than 60 lines, its header included.
void ImprimeRelatorioCC(print::Printer& impressora, const db::Database& banco, TipoRelatorioCC tipo,
                        const SelecaoContaCorrente& selecao);

// The report's lines in the output window's fixed-pitch list.
QStringList LinhasDoRelatorioCC(const db::Database& banco, TipoRelatorioCC tipo, const SelecaoContaCorrente& selecao);
