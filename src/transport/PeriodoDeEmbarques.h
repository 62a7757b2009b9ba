#pragma once

#include "transport/SaidaDeEmbarques.h"

#include <vector>

// What the three period reports of transport documents share: the
// documents taken are those not cancelled, the captions and totals name the
// period, and each report lists its own kinds of document.
namespace periodo {

bool NaoCanceladoNoPeriodo(const db::Recordset& linha, const QDate& inicio, const QDate& fim);

// The output window of one of them: its name, the heading over its number
// column, the documents it lists.
SaidaDeEmbarques::Membro Saida(const char* nome, const QString& numero,
                               std::vector<const CamposDoDocumento*> documentos);

}  // namespace periodo
