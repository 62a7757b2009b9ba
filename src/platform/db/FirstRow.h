#pragma once

#include "platform/db/Recordset.h"

namespace db {

// moveFirst raises "no current record" on an empty set, as the engine always
// did; a walk over a table or query that may be empty starts here instead.
// Answers whether there is a first row; without one, bof() and eof() are true.
bool moveFirstIfAny(Recordset& rs);

}  // namespace db
