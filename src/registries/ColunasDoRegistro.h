#pragma once

#include "core/SoPorNome.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

class QWidget;

namespace db {
class Field;
class Recordset;
}  // namespace db

// A data window as a table of its fields, one row a control in the order the
// user goes through them: each column of the row kept in one control, the
// working boxes that keep no column, and the buttons between the boxes in
// their place. One place writes the row, shows it, clears it, locks it,
// orders the tab and leads Enter from box to box.
//
// A row is made by its kind, which says what its value is, and says the rest
// by name: colunaDe::dinheiro("Valor", TxtValor).portao(TxtCliente).vazio(Vazio::Zero).
// The kind takes only the controls that can hold its value: a row given
// another control throws as the table is built.

// What a row's value is.
enum class TipoColuna {
    Texto,       // text as its control holds it: a box, a masked box, a box of several lines or a label
    Codigo,      // a code, shown with its zeros: in a box (as many digits as the box takes) or a label
    Dinheiro,    // money as Currency in an amount box, kept to the cent it shows; shown "##,##0.00"
    Taxa,        // a rate or unit price typed with a decimal comma, kept to its own precision in a currency
                 // column (it is no amount); shown "##,##0.00"
    Quantidade,  // a weight, count or rate typed with a decimal comma, kept in a currency column; shown "##,##0"
    Data,        // a date in a masked box, stored as a date; an empty box stores Null
    Opcao,       // an option button: on is true; a stored off leaves it as clearing left it
    Escolha,     // the text of a combo box
    Botao,       // a button between the boxes, holding no column
    Avulsa,      // a control of the window's own, holding no column: entered in its place, left as it is by
                 // clearing; Enter in it is its own, unless the row names a next box
};

// What an amount or a date stores when its box holds none.
enum class Vazio {
    Nulo,   // Null
    Zero,   // 0 (text that is no amount too)
    Texto,  // the box's text as it stands (a value kept as text)
};

// When the column is written.
enum class Quando {
    Sempre,
    Preenchida,  // only when the box holds something: an empty box keeps the stored value, Null in a new row
};

// What the column keeps of the box.
enum class Guarda {
    Valor,     // the kind's value: the text of a text or code, the amount, the date
    Numero,    // a plain number (a weight or difference), not Currency
    Texto,     // the box's text as typed; a figure's box, as it shows the figure once left
    Mostrado,  // the text as the row shows it: a code with its zeros, an amount "1.234,56"
};

// How the stored value is shown.
struct Exibicao {
    enum class Modo {
        Guardado,   // as stored; a masked box keeps its mask for empty text
        Padrao,     // through a pattern of digit places ("##,##0.00", "000")
        ComDigito,  // a masked box's text, shown only when it holds a digit
        Telefone,   // through the phone mask
        Cep,        // through the postcode mask
        Valor,      // an amount with two decimals and thousands points ("1.234,56")
        Simples,    // an amount plain ("1234,5"): its box lays it out when left
        DuasCasas,  // a number with two decimals, no thousands points ("12,50")
    };
    Modo modo = Modo::Guardado;
    const char* padrao = nullptr;

    constexpr Exibicao() = default;
    constexpr Exibicao(Modo m) : modo(m) {}
    // NOLINTNEXTLINE(google-explicit-constructor): a pattern is the usual way to say how a value is shown
    constexpr Exibicao(const char* p) : modo(p ? Modo::Padrao : Modo::Guardado), padrao(p) {}

    static constexpr Modo Guardado = Modo::Guardado;
    static constexpr Modo ComDigito = Modo::ComDigito;
    static constexpr Modo Telefone = Modo::Telefone;
    static constexpr Modo Cep = Modo::Cep;
    static constexpr Modo Valor = Modo::Valor;
    static constexpr Modo Simples = Modo::Simples;
    static constexpr Modo DuasCasas = Modo::DuasCasas;
};

// Whether locking the window (a stored row that may not change) disables the control.
enum class Trava { Sim, Nao };

struct ColunaDoRegistro {
    // Where Enter in a text box leads.
    enum class Enter {
        Segue,     // to the box the row names, or else to the next box of the table
        DaJanela,  // nowhere: the box's own handler decides
    };
    // What the control is, found once as the row is made.
    enum class Controle { Caixa, Mascara, Rotulo, Linhas, Lista, Opcao, Botao, Outro };

    const char* campo = nullptr;  // null for a button, or for a working box that keeps no column
    TipoColuna tipo = TipoColuna::Texto;
    QWidget* controle = nullptr;

    // The settings of the row, each said by name with the calls below.
    struct Ajustes {
        SoPorNome porNome{};
        QWidget* portao = nullptr;   // a box to fill first: while it is empty, the focus goes there
        QWidget* proximo = nullptr;  // where Enter moves; none: the next box of the table
        Enter enter = Enter::Segue;
        Trava trava = Trava::Sim;
        Vazio vazio = Vazio::Nulo;
        Quando gravacao = Quando::Sempre;
        Guarda guarda = Guarda::Valor;
        Exibicao formato;
        QString limpo;                  // the text a cleared masked box shows; none: its empty mask
        bool naEtiqueta = false;        // a code kept out of sight in its name box's "Tag"
        bool descreveCodigo = false;    // a label naming the code of the row before it
        bool mostraDesligada = false;   // an option button a stored off turns off
    } ajustes;
    Controle tipoDeControle = Controle::Outro;

    ColunaDoRegistro portao(QWidget* caixa) const { return com(&Ajustes::portao, caixa); }
    ColunaDoRegistro proximo(QWidget* caixa) const { return com(&Ajustes::proximo, caixa); }
    ColunaDoRegistro enterDaJanela() const { return com(&Ajustes::enter, Enter::DaJanela); }
    ColunaDoRegistro trava(Trava t) const { return com(&Ajustes::trava, t); }
    ColunaDoRegistro aberta() const { return trava(Trava::Nao); }
    ColunaDoRegistro vazio(Vazio v) const { return com(&Ajustes::vazio, v); }
    ColunaDoRegistro gravaSo(Quando g) const { return com(&Ajustes::gravacao, g); }
    ColunaDoRegistro guarda(Guarda g) const { return com(&Ajustes::guarda, g); }
    ColunaDoRegistro formato(Exibicao f) const { return com(&Ajustes::formato, f); }
    ColunaDoRegistro limpaCom(const QString& texto) const { return com(&Ajustes::limpo, texto); }
    // A code kept in its name box's "Tag"; its row follows the name's and is not entered.
    ColunaDoRegistro naEtiqueta() const { return com(&Ajustes::naEtiqueta, true); }
    // Shown only when the code of the row before it is stored.
    ColunaDoRegistro descreveCodigo() const { return com(&Ajustes::descreveCodigo, true); }
    ColunaDoRegistro mostraDesligada() const { return com(&Ajustes::mostraDesligada, true); }
    // How the row's box takes what is typed, set on the box itself: each
    // letter typed in upper case (a text box, or the text typed into an
    // editable list); a comma typed written as a point (a document number).
    ColunaDoRegistro maiusculas() const;
    ColunaDoRegistro virgulaEmPonto() const;

    // A row of the kind, its control checked against it: a control that
    // cannot hold the kind's value throws std::logic_error. The box of an
    // amount is made an amount box (ui::makeAmountBox), unless its window
    // made it one already with its own typing.
    ColunaDoRegistro(const char* campo, TipoColuna tipo, QWidget* controle);

private:
    template <typename T, typename V>
    ColunaDoRegistro com(T Ajustes::*ajuste, V valor) const {
        ColunaDoRegistro c = *this;
        c.ajustes.*ajuste = std::move(valor);
        return c;
    }
};

using ColunasDoRegistro = std::vector<ColunaDoRegistro>;

// The rows by kind.
namespace colunaDe {
inline ColunaDoRegistro texto(const char* campo, QWidget* controle) {
    return ColunaDoRegistro(campo, TipoColuna::Texto, controle);
}
inline ColunaDoRegistro codigo(const char* campo, QWidget* controle) {
    return ColunaDoRegistro(campo, TipoColuna::Codigo, controle);
}
inline ColunaDoRegistro dinheiro(const char* campo, QWidget* caixa) {
    return ColunaDoRegistro(campo, TipoColuna::Dinheiro, caixa);
}
inline ColunaDoRegistro taxa(const char* campo, QWidget* caixa) {
    return ColunaDoRegistro(campo, TipoColuna::Taxa, caixa);
}
inline ColunaDoRegistro quantidade(const char* campo, QWidget* caixa) {
    return ColunaDoRegistro(campo, TipoColuna::Quantidade, caixa);
}
inline ColunaDoRegistro data(const char* campo, QWidget* caixa) {
    return ColunaDoRegistro(campo, TipoColuna::Data, caixa);
}
inline ColunaDoRegistro opcao(const char* campo, QWidget* botao) {
    return ColunaDoRegistro(campo, TipoColuna::Opcao, botao);
}
inline ColunaDoRegistro escolha(const char* campo, QWidget* lista) {
    return ColunaDoRegistro(campo, TipoColuna::Escolha, lista);
}
inline ColunaDoRegistro botao(QWidget* botao) { return ColunaDoRegistro(nullptr, TipoColuna::Botao, botao); }
inline ColunaDoRegistro avulsa(QWidget* controle) { return ColunaDoRegistro(nullptr, TipoColuna::Avulsa, controle); }
}  // namespace colunaDe

// A column's value as its control holds it, read now to be written later.
struct ValorDaColuna {
    QString campo;
    QVariant valor;
};
using ValoresDaLinha = std::vector<ValorDaColuna>;

// Writes every column but the key `chave` (written by the caller, as only it
// knows; none: the table writes it too) into the row being added or changed.
void gravaColunas(db::Recordset& rs, const ColunasDoRegistro& colunas, bool linhaNova, const char* chave);
// What gravaColunas would write, read from the controls, for a write that
// runs apart from the window (one that may be tried again).
ValoresDaLinha valoresDasColunas(const ColunasDoRegistro& colunas, bool linhaNova, const char* chave);
// Writes those values, in their order, into the row being added or changed.
void gravaValores(db::Recordset& rs, const ValoresDaLinha& valores);
// The columns the table shows or writes, each once, in its order: what a
// check of the row shown compares, so that what other windows write into
// the same row (a settlement, a balance) never refuses this one's change.
QStringList camposDasColunas(const ColunasDoRegistro& colunas);
// Shows the row's columns in their controls, cleared beforehand; a column the
// row lacks leaves its control blank.
void mostraColunas(const db::Recordset& rs, const ColunasDoRegistro& colunas);
// Whether the controls' handlers hear what clearing changes; quiet, a window
// emptied at once runs none of the rules its boxes keep while typed into.
enum class Sinais { Ouvidos, Calados };
// Clears every control; option buttons are left to the caller, as they go in pairs.
void limpaColunas(const ColunasDoRegistro& colunas, Sinais sinais = Sinais::Ouvidos);
// The controls the user enters, in the table's order: labels are only shown,
// and a hidden code rides on its name box's row.
std::vector<QWidget*> ordemDeEntrada(const ColunasDoRegistro& colunas);
// Enables or disables every control the lock reaches; labels are only shown.
void travaColunas(const ColunasDoRegistro& colunas, bool travadas);
// The text boxes' gates and Enter steps, heard by `janela`: a box whose gate
// is empty (and enabled) hands the focus to it; Enter in a text box moves to
// the box its row names, or else to the next box of the table, and is
// dropped; a row whose Enter is the window's is left to its handler. The
// box of a quantity limits typing only, so that the figure it shows formatted
// is never cut (the box of an amount is an amount box from its row on).
void ligaFluxoDeEntrada(QObject& janela, const ColunasDoRegistro& colunas);
