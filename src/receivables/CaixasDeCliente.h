#pragma once

#include "core/Resposta.h"

#include <QString>

class QWidget;

namespace db {
class Recordset;
}
namespace ui {
class CommandButton;
class TextBox;
}  // namespace ui

// What the receivables windows share around their customer code and name
// boxes, over a record set of Clientes.

// Seeks the key on the index ("Cliente1" code, "Cliente2" name); a failed
// seek is reported and answers SemResposta.
Resposta ProcuraCliente(db::Recordset& clientes, const QString& indice, const QString& chave);

// The code the code box shows once the name box is left: the code it holds
// when that customer bears exactly this name (letter case included), else the
// first customer of the name (Encontrado). NaoEncontrado when no customer has
// the name; SemResposta when the table could not be read (the user was told),
// which says nothing of the name: both boxes stay as they are.
struct CodigoDoNomeDeixado {
    Resposta resposta;
    QString codigo;
};
CodigoDoNomeDeixado CodigoAoSairDoNome(db::Recordset& clientes, const QString& codigo, const QString& nome);

// Enter in the code box: the code padded to four digits and sought; a
// customer found writes its name into the name box. SemResposta: the table
// could not be read (the user was told), the code stays.
enum class CodigoDigitadoCliente { Vazio, Achado, NaoCadastrado, SemResposta };
CodigoDigitadoCliente ProcuraCodigoDoCliente(db::Recordset& clientes, ui::TextBox& codigo, ui::TextBox& nome);

// The customer lookup: nothing picked, a stored customer (whose code and name
// then fill the boxes), or a customer the file no longer holds (another desk
// deleted it since it was listed, or the table could not be read: either way
// the boxes keep what they held). The session's selected customer is left
// empty.
enum class ClienteEscolhido { Nenhum, Achado, NaoCadastrado };
ClienteEscolhido EscolheCliente(db::Recordset& clientes, ui::TextBox& codigo, ui::TextBox& nome);
// The same: true when it handed back a stored customer.
bool ClienteDaPesquisa(db::Recordset& clientes, ui::TextBox& codigo, ui::TextBox& nome);

// A command button of a receivables window, placed in twips.
ui::CommandButton* CriaBotao(QWidget* pai, const char* nome, const QString& texto, int x, int y, int largura,
                             int altura);
