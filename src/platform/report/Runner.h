#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace print {
class Printer;
}

namespace report {

// One run of a report, as a caller sets it up.
struct Job {
    QString fileName;   // the definition file
    QString dataFile;   // the database to read; empty or the open one's name: `database`
    db::Database database;
    // Handed on to a database server that asks for it; a database file
    // takes none. Never shown or written anywhere.
    QString connect;
    // Replaces the definition's stored selection; the empty text adds no filter.
    std::optional<QString> selection;
    // "Name = formula" assignments to the definition's named formulas, in
    // order; empty entries are skipped.
    QStringList formulas;
    // The picture file the definition's logo shows; empty, or a file that
    // is no picture, leaves the logo's place blank.
    QString logo;
};

// Reads the definition and its rows, draws the report on the printer and
// ends the document; returns the number of pages. Throws Error: ErrInvalidFileName, ErrDefinition,
// ErrInvalidFormulaName for a formula the definition lacks, ErrFormula,
// ErrDatabase, ErrPrinting when the output cannot take the document.
int run(const Job& job, print::Printer& printer);

}  // namespace report
