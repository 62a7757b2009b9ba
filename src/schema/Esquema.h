#pragma once

#include "platform/db/Schema.h"

// Every table of the program, as each subsystem declares its own.
db::Schema EsquemaDoBanco();
