#pragma once

#include <QString>

#include <functional>
#include <optional>

class QPrinter;

// The printer every document and report prints on: the system's default
// until the user picks another, or a PDF file, in the printer set-up.
namespace print {

struct PrinterChoice {
    QString printer;  // by name; "" is the system's default printer
    bool pdf = false;  // a PDF file instead of a printer
    QString pdfPath;   // the last PDF file named, beside which the next is proposed

    bool operator==(const PrinterChoice&) const = default;
};

PrinterChoice chosenPrinter();
void choosePrinter(const PrinterChoice& choice);
// Points a printer object at the chosen printer.
void applyChoice(QPrinter& printer);

// The PDF file of a job proposed to the user: named after the job, beside
// the last PDF file named.
QString proposedPdfPath(const QString& jobName);

// The printer dialog: opens on the choice in use and gives the one made, or
// nothing when the user cancelled. A document's name titles it as a print
// and is what a PDF file is named after; without one it is the set-up.
std::optional<PrinterChoice> askPrinter(const QString& documentName = QString());

// Puts a dialog in place of the system's (a test plays the user with it);
// an empty one brings the system's back. Returns the one it replaces.
using PrinterDialog = std::function<std::optional<PrinterChoice>(const PrinterChoice& current, const QString& documentName)>;
PrinterDialog replacePrinterDialog(PrinterDialog dialog);

}  // namespace print
