#pragma once

namespace db { class Schema; }

// The tables of the workshop: its products, their groups, stock and prices,
// and its sales.
void DeclaraTabelasOficina(db::Schema& schema);
