#include "platform/db/FirstRow.h"

#include "platform/db/Error.h"

namespace db {

bool moveFirstIfAny(Recordset& rs) {
    try {
        rs.moveFirst();
        return true;
    } catch (const Error& error) {
        // Only an empty set has no first row; every other failure is the caller's.
        if (error.number() != ErrNoCurrentRecord) throw;
        return false;
    }
}

}  // namespace db
