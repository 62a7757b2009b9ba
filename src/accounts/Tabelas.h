#pragma once

namespace db { class Schema; }

// The tables of the chart of accounts, companies and bank accounts.
void DeclaraTabelasContas(db::Schema& schema);
