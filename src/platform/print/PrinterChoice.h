#pragma once

#include <QString>

class QPrinter;

// The printer every document and report prints on: the system's default
// until the user picks another in the printer set-up.
namespace print {

QString chosenPrinterName();  // "" means the system's default printer
void choosePrinter(const QString& name);
// Points a printer object at the chosen printer.
void applyChoice(QPrinter& printer);

}  // namespace print
