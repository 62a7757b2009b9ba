#pragma once

#include "platform/db/Schema.h"

// Every table of the program, as each subsystem declares its own.
db::Schema EsquemaDoBanco();

// Every connection opened from now on makes the work tables of the schema for
// itself, and its record sets tell the fields other entries' writes
// recompute. The program calls it once, before it opens its database.
void DeclaraEsquemaDasConexoes();
