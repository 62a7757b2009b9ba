#pragma once

namespace db { class Schema; }

// The tables of the workshop: its sales.
void DeclaraTabelasOficina(db::Schema& schema);
