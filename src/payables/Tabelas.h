#pragma once

namespace db { class Schema; }

// The payable titles, their settlements and the supplier ledger.
void DeclaraTabelasPagar(db::Schema& schema);

// What a title still owes, as an expression over a ContaPagar row for the
// queries that sum it: its ValorAtual, or its whole amount while that is empty.
inline constexpr char EmAbertoNaConsulta[] = "COALESCE(ValorAtual, Valor)";
