#pragma once

namespace db { class Schema; }

// The tables of the bank-account entries.
void DeclaraTabelasBancarias(db::Schema& schema);
