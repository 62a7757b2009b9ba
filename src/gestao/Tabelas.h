#pragma once

namespace db { class Schema; }

// The tables of the management balances.
void DeclaraTabelasGerenciais(db::Schema& schema);
