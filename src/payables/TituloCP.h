#pragma once

#include "core/Mensagens.h"
#include "payables/TituloDigitado.h"
#include "platform/value/Currency.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QLineEdit;
class QObject;
class QWidget;

namespace db {
class Database;
class Error;
class Recordset;
}  // namespace db

namespace ui {
class CommandButton;
class MaskEdBox;
}  // namespace ui

// What every payables window does alike for the title it types: its next
// control number, the document already entered for the supplier, and the
// three date boxes with their calendar buttons.

// The next free control number of the payable titles (five digits).
qint64 ProximoControleCP(const db::Database& banco);

// Seeks the supplier's document of this type in `contaPagar`. True, with the
// record set on that title, when a title other than `controle` holds it.
bool OutroTituloDoDocumento(db::Recordset& contaPagar, const QString& documento, const QString& tipoDoc,
                            const QString& fornecedor, const QString& controle);

// A title's row in the supplier ledger: the amount owed to the supplier,
// under history "020", tied to the title by its control number.
struct FichaDoTitulo {
    QString controle;
    QString grupo;  // the title's account: some accounts keep no row
    QString fornecedor, descFornecedor;
    Currency valor;
    QDate vencimento;  // none: the row keeps no date
    QString autoriza, descAutoriza;
    QString observacao;
};
// Writes the title's ledger row in the caller's transaction: the row that
// already carries the control number is rewritten, otherwise a new one
// takes the next ledger code (from 500001). Nothing for the accounts that
// keep no row. Throws db::Error.
void LancaFichaFornecedor(const db::Database& banco, const FichaDoTitulo& ficha);
// Rewrites the ledger row that already carries the title's control number, in
// the caller's transaction; a title with no row keeps none. Throws db::Error.
void ReescreveFichaFornecedor(const db::Database& banco, const FichaDoTitulo& ficha);
// Deletes the title and every supplier-ledger row it caused (its own row and
// its payments'), in the caller's transaction; the rows of its settlements
// stay. Every window that deletes a title deletes it here. Throws db::Error.
void ExcluiTitulo(const db::Database& banco, const QString& controle);
// The retry question (style 52) after the ledger row could not be written,
// for TentaDeNovo to ask.
FalhaDoComando PerguntaDaFicha();

// Every column of the title into the row being added or changed, the whole
// title and each instalment alike (the number is the caller's to write); a
// title written here is open and owes its whole amount.
void GravaTituloAberto(db::Recordset& rs, const TituloDigitado& titulo);

// One check of the fields before a save: the field, whether it misses
// what it needs, and what the user is told then.
struct Exigencia {
    QWidget* campo;
    bool falta;
    const char* texto;
};
// The first check whose field misses what it needs, in the order given; none.
std::optional<Exigencia> PrimeiraFalta(const std::vector<Exigencia>& exigencias);

// True, after sending the focus there when it can take it, while the field
// is empty ("__/__/____" for a date).
bool GuardaCampo(QLineEdit* anterior);

// The number formed by the leading digits of a text; 0 when it begins with none.
int DigitosIniciais(const QString& texto);

// A date box that waits for `anterior` (sent the focus while that one is
// empty), is completed and checked on leaving (an invalid date empties it and
// keeps the focus) and moves on with Enter through `avanca`; with
// `hojeNoEnter`, Enter in the empty box first writes today's date.
void LigaCaixaDeData(QObject* contexto, ui::MaskEdBox* caixa, QLineEdit* anterior, bool hojeNoEnter,
                     std::function<void()> avanca);
// The same with the window's own check of the date typed (true: valid).
void LigaCaixaDeData(QObject* contexto, ui::MaskEdBox* caixa, QLineEdit* anterior, bool hojeNoEnter,
                     std::function<void()> avanca, std::function<bool(ui::MaskEdBox&)> valida);

// A calendar button writing the chosen day into `destino` once `anterior`
// is filled. A day chosen runs `escolhido`, a calendar closed without one
// `semEscolha`; either may be left empty.
void LigaCalendario(QObject* contexto, ui::CommandButton* botao, QLineEdit* anterior, ui::MaskEdBox* destino,
                    std::function<void()> escolhido, std::function<void()> semEscolha = {});
