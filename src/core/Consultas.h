#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

class Currency;

// One field of the first row whose key field equals the value; the default
// when no row has it; a Null (invalid QVariant) when the field is empty; an
// empty text when the lookup could not run (an unknown table or field). A
// file another desk holds is no answer: its db::Error reaches the caller.
QVariant BuscaCampo(const QString& campo, const QString& tabela, const QString& campoChave,
                    const QVariant& valorChave, const QVariant& padrao);
// One field of the first row meeting a condition written by the calling code,
// whose values come as parameters ("Placa = ? AND Tipo = ?"). Null when no
// row meets it; an empty text when the lookup could not run; a held file's
// db::Error reaches the caller.
QVariant BuscaCampoCondicao(const QString& campo, const QString& tabela, const QString& condicao,
                            const QVariantList& parametros = {});
// Deletes the rows whose field equals the value, when the value reads as a
// number; errors reach the caller.
void ExcluiRegistro(const QString& tabela, const QString& campo, const QString& valor);
// A vehicle's ledger balance: credits less everything else.
Currency SaldoVeiculo(const QString& placa);
