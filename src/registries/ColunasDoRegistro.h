#pragma once

#include <QVariant>

#include <initializer_list>
#include <optional>
#include <vector>

class QWidget;

namespace db {
class Field;
class Recordset;
}  // namespace db

// A wide registry's row as a table of its columns, each kept in one control
// in a way of its own: one place writes the row, shows it and clears it.
enum class TipoColuna {
    Texto,         // a text box's text
    Codigo,        // a text box holding a three-digit code, shown with its zeros
    Mascara,       // a masked box's whole text, literals and prompts included; shown when it holds a digit
    Telefone,      // a phone box's whole text; shown through the phone mask
    Cep,           // the postcode box, blank with its leading 0; shown when it holds a digit
    CepMascarado,  // the same, shown through the postcode mask
    Rotulo,        // a label's caption
    Data,          // written only when a date was typed: a change keeps the stored date
    DataOpcional,  // an empty box stores no date
    Comissao,      // a number typed with a decimal comma; empty is 0
    Opcao,         // an option button: on is true; off leaves it as clearing left it
    OpcaoDoPar,    // the same, a stored off turning it off
    Lista,         // the combo box's text
};

struct ColunaDoRegistro {
    const char* campo;
    TipoColuna tipo;
    QWidget* controle;
};

using ColunasDoRegistro = std::vector<ColunaDoRegistro>;

// Writes every column but the key `chave` (written by the caller, as only it
// knows) into the row being added or changed.
void gravaColunas(db::Recordset& rs, const ColunasDoRegistro& colunas, bool linhaNova, const char* chave);
// Shows the row's columns in their controls, cleared beforehand; a column the
// row lacks leaves its control blank.
void mostraColunas(const db::Recordset& rs, const ColunasDoRegistro& colunas);
// Clears every control; option buttons are left to the caller, as they go in pairs.
void limpaColunas(const ColunasDoRegistro& colunas);
