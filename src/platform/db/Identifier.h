#pragma once

#include <QString>

namespace db {

// A table's, column's or index's name as the engine reads it in a
// statement, whatever characters it holds.
inline QString quoted(const QString& name) { return '"' + QString(name).replace('"', "\"\"") + '"'; }

}  // namespace db
