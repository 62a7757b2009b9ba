#pragma once

namespace db { class Schema; }

// The tables of the registries.
void DeclaraTabelasCadastros(db::Schema& schema);
