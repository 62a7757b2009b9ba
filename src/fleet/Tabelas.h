#pragma once

namespace db { class Schema; }

// The tables of the fleet.
void DeclaraTabelasFrota(db::Schema& schema);
