#pragma once

namespace db { class Schema; }

// The payable titles, their settlements and the supplier ledger.
void DeclaraTabelasPagar(db::Schema& schema);
