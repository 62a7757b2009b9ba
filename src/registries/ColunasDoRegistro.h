#pragma once

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <optional>
#include <vector>

class QWidget;

namespace ui {
class TextBox;
}

namespace db {
class Field;
class Recordset;
}  // namespace db

// A data window as a table of its fields, one row a control in the order the
// user goes through them: each column of the row kept in one control in a way
// of its own, the working boxes that keep no column, and the buttons between
// the boxes in their place. One place writes the row, shows it, clears it,
// locks it, orders the tab and leads Enter from box to box.
enum class TipoColuna {
    Texto,         // a text box's text
    Codigo,        // a code kept as typed, shown with its zeros to the digits its box takes
    Mascara,       // a masked box's whole text, literals and prompts included; shown when it holds a digit
    Telefone,      // a phone box's whole text; shown through the phone mask
    Cep,           // the postcode box, blank with its leading 0; shown when it holds a digit
    CepMascarado,  // the same, shown through the postcode mask
    Rotulo,        // a label's caption
    Data,          // written only when a date was typed: a change keeps the stored date
    DataOpcional,  // an empty box stores no date
    Comissao,      // a number typed with a decimal comma; empty is 0
    Valor,         // an amount typed with a decimal comma and thousands points; shown with both
    Montante,      // money as Currency, empty stored as Null; shown "##,##0.00"
    Inteiro,       // a weight or count as Currency, empty stored as Null; shown "##,##0"
    MontanteEscrito,  // an amount kept as the text its box shows, empty text when empty; shown "##,##0.00"
    InteiroEscrito,   // a weight kept the same way; shown "##,##0"
    Etiqueta,      // the three-digit code a name box keeps out of sight, in its "Tag"; its row follows the box's
    DataDoDocumento,  // a date box stored as a date, Null when it holds none
    Opcao,         // an option button: on is true; off leaves it as clearing left it
    OpcaoDoPar,    // the same, a stored off turning it off
    Lista,         // the combo box's text
    Botao,         // a button between the boxes, holding no column
    TextoLongo,    // a box of several lines: its plain text
    NumeroEscrito,  // a number kept as the text its box shows, Null when the box is blank; shown through
                    // the row's pattern, Null as an empty box
    Descricao,     // a label naming the code of the column before it; shown only when that code is stored
    MascaraGravada,  // a masked box's whole text; any text stored is shown as it is, a pattern without a digit too
    CepGravado,      // the postcode box, blank with its leading 0; any text stored is shown as it is
    TextoFormatado,    // a text box's text; shown through the row's pattern, or as stored when it has none
    NumeroFormatado,   // a weight or difference typed with a decimal comma, stored as a number, empty stored as
                       // Null; shown through the row's pattern, or as stored when it has none
    MontanteFormatado,  // money as Currency, empty stored as Null; shown through the row's pattern, or as stored
                        // when it has none
    ValorEmTexto,  // an amount kept as text in the form "1.234,56" (see formaDeValor), empty text when empty
    CodigoDaCaixa,  // a code typed as a number, kept and shown with its zeros to the digits its box takes;
                    // other text as typed
    MontanteSimples,  // money as Currency, empty stored as Null; shown plain ("1234,5"), the box lays it out when left
    Avulsa,        // a box of the window's own, holding no column: entered in its place, left as it is by clearing
    MontanteDigitado,  // money as Currency, written only when its box holds text (text that is no amount as 0):
                       // an empty box keeps the stored amount, Null in a new row; shown through the row's pattern,
                       // or as stored when it has none
    CodigoNoRotulo,  // a label showing a code with its zeros, as many digits as the row's pattern has ("000");
                     // other text as stored
    ValorOuZero,   // an amount as Valor keeps it, an empty box stored as 0
    RotuloFormatado,  // a label's caption; shown through the row's pattern, or as stored when it has none
};

// Whether locking the window (a stored row that may not change) disables the control.
enum class Trava { Sim, Nao };

struct ColunaDoRegistro {
    const char* campo;  // null for a button, or for a working box that keeps no column
    TipoColuna tipo;
    QWidget* controle;
    QWidget* portao = nullptr;   // a box to fill first: while it is empty, the focus goes there
    QWidget* proximo = nullptr;  // where Enter moves; none: the box's own handler decides
    Trava trava = Trava::Sim;
    const char* formato = nullptr;  // the pattern a formatted kind shows its value through
};

using ColunasDoRegistro = std::vector<ColunaDoRegistro>;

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
// is empty (and enabled) hands the focus to it; Enter in a box with a next
// one moves there and is dropped.
void ligaFluxoDeEntrada(QObject& janela, const ColunasDoRegistro& colunas);
// An amount typed, in the form an amount kept as text takes: "1.234,56";
// text that is no amount stays as it stands.
QString formaDeValor(const QString& texto);
