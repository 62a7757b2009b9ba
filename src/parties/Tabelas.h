#pragma once

namespace db { class Schema; }

// The tables of customers, salesmen, drivers, suppliers and employees.
void DeclaraTabelasPessoas(db::Schema& schema);
