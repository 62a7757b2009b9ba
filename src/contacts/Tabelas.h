#pragma once

namespace db { class Schema; }

// The tables of the contact register.
void DeclaraTabelasContatos(db::Schema& schema);
