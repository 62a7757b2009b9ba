#pragma once

#include "platform/value/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace db {
class Database;
}
namespace print {
class Printer;
}

// The three statements of a bank account: every entry dated in the period,
// the entries reconciled in the period, and the entries still to reconcile
// due in the period with the balance the account reaches as each clears.
enum class TipoExtrato { Geral, Conciliado, AConciliar };

// The account and the period as the selection window holds them.
struct SelecaoExtrato {
    QString banco;
    QString agencia;
    QString conta;
    QDate inicio;
    QDate fim;
};

// Whether the account has an entry the printed statement would show.
bool ExisteNoExtrato(const db::Database& banco, TipoExtrato tipo, const SelecaoExtrato& selecao);

// Where the statement is printed from: its selection window or its output window.
enum class OrigemDoExtrato { Selecao, Saida };

// The printed statement. A page ends at the top of the first row of the table
// read once the page counts more than 60 lines (its header counting 8); the
// statement to reconcile printed from its output window ends it after 55.
void ImprimeExtrato(print::Printer& impressora, const db::Database& banco, TipoExtrato tipo,
                    const SelecaoExtrato& selecao, OrigemDoExtrato origem);

// The statement's lines in the output window's fixed-pitch list.
QStringList LinhasDoExtrato(const db::Database& banco, TipoExtrato tipo, const SelecaoExtrato& selecao);
