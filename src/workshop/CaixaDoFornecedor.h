#pragma once

#include "registries/CaixaDeRegistro.h"

#include <QString>

// The supplier box of the workshop windows: the code with its trade name,
// the lookup, and a supplier registered on the spot; leaving it with a code
// not stored empties it without a word.
ConfiguracaoCaixa CaixaDoFornecedor(const QString& dica);
