#pragma once

#include "core/Resposta.h"
#include "platform/value/Currency.h"
#include "platform/value/Quantity.h"

#include <QString>
#include <QVariantList>

#include <initializer_list>

class QWidget;

namespace db {
class Error;
class Recordset;
}  // namespace db

namespace ui {
class MaskEdBox;
}

// What the invoice window and its parts do alike: speak to the user, look a
// row up, wait for a box the user must fill first, and take a date typed or
// picked.
namespace apoioDaFatura {

void mensagem(const QString& texto, int estilo, bool bipa = false);
bool pergunta(const QString& texto, int estilo = 36);
void reportaErro(const db::Error& erro);
// Seeks the key on the index; a table that cannot be read (another desk
// holding the file) is told and answers SemResposta.
Resposta procura(db::Recordset& rs, const QString& indice, const QVariantList& chave);
// The same seek inside a write: whether the row of that key is there. An
// engine error is not caught, so that the whole write is undone and reports it.
bool existeNaEscrita(db::Recordset& rs, const QString& indice, const QVariantList& chave);

// A box's amount, or its weight or percentage; one that holds none counts as nothing.
Currency quantia(const QString& texto);
Quantity quantidade(const QString& texto);

// A date box is empty when only its mask shows.
bool vazio(const QWidget* caixa);
// A box that must be filled, and what is told when it is empty.
struct Obrigatorio {
    QWidget* campo;
    const char* texto;
};
// The first empty box of the list is told, in the message box's `estilo`,
// and takes the focus: false. True when none is empty.
bool preenchidos(std::initializer_list<Obrigatorio> obrigatorios, int estilo, bool bipa);

// A box that needs an earlier one sends the focus back to it, while that one
// is empty and can be filled.
bool guarda(QWidget* caixa, QWidget* exigido);
// Enter in a date box: an empty one takes today when `hojeSeVazia` (or stays
// empty), a two-digit year takes the current century; an invalid date is
// told, emptied and keeps the focus. True when the focus may move on.
bool dataAceita(ui::MaskEdBox& data, bool hojeSeVazia);
// The calendar for a date that needs `exigido` filled first (or the focus
// goes to `senao`): true when a day was picked.
bool escolheData(const QWidget* exigido, ui::MaskEdBox& destino, QWidget* senao);

}  // namespace apoioDaFatura
