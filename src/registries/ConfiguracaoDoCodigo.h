#pragma once

#include "registries/CaixaDeRegistro.h"

// The box of a registry code as the report windows choose one: its table,
// code index, description field, digits, lookup, the session value the
// lookup answers in, and the refusal of a code not stored.
ConfiguracaoCaixa ConfiguracaoDoCodigo(const QString& tabela, const QString& indice, const QString& campo, int largura,
                                       const QString& pesquisa, QString Session::*variavel, const QString& recusa);
