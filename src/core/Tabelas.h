#pragma once

namespace db { class Schema; }

// The tables of the core: the settings row and the users.
void DeclaraTabelasNucleo(db::Schema& schema);
