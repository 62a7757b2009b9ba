#pragma once

#include "cheques/ListaDeCheques.h"
#include "core/RecusaDoPrograma.h"
#include "platform/value/Currency.h"

#include <QString>
#include <vector>

namespace db {
class Database;
}

// The cheques a customer handed over in a settlement of notes, registered
// as received cheques: open, of that customer, entered on the settlement's day.

// Why the cheques were not registered; nothing of them was written.
class RecusaDosCheques : public RecusaDoPrograma {
public:
    using RecusaDoPrograma::RecusaDoPrograma;
};

// The sum of the cheques' amounts (amount texts that are no number add nothing).
Currency SomaDosCheques(const std::vector<ChequeRecebido>& cheques);

// Writes every cheque, open, in one write. Refuses (RecusaDosCheques) when
// there is none, when their amounts do not add up to what the settlement
// received in cheques, when one is listed twice, and when one is stored
// already (another desk may have registered it since it was typed).
void CadastraChequesRecebidos(const db::Database& banco, const std::vector<ChequeRecebido>& cheques,
                              Currency valorEntregue);
