#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <memory>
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

// A report laid out a page at a time, so that a viewer shows the first
// pages while the later ones are still being made. Made, it has read the
// definition and the rows, throwing as run does; nothing is drawn yet.
class Pagination {
public:
    Pagination(const Job& job, print::Printer& printer);
    ~Pagination();
    Pagination(const Pagination&) = delete;
    Pagination& operator=(const Pagination&) = delete;

    // Draws the report on the printer until one more page is finished or
    // the report ends; false once it has ended. The page being drawn stays
    // open on the printer. Throws Error as run does, the printer's document
    // then dropped.
    bool nextPage();

private:
    struct State;
    print::Printer& printer_;
    std::unique_ptr<State> state_;
};

// Reads the definition and its rows, draws the report on the printer and
// ends the document; returns the number of pages. Throws Error: ErrInvalidFileName, ErrDefinition,
// ErrInvalidFormulaName for a formula the definition lacks, ErrFormula,
// ErrDatabase, ErrPrinting when the output cannot take the document.
int run(const Job& job, print::Printer& printer);

}  // namespace report
