#pragma once

#include <QString>

namespace report {

// Copies every report definition (*.rpt) of one folder into another, where
// the report viewer looks for them beside the database, replacing the copies
// already there. False when a definition could not be written; a folder
// without definitions copies nothing and succeeds.
bool installDefinitions(const QString& from, const QString& to);

}  // namespace report
