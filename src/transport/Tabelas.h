#pragma once

namespace db { class Schema; }

// The tables of the transport documents.
void DeclaraTabelasTransporte(db::Schema& schema);
