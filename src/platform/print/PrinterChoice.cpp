#include "platform/print/PrinterChoice.h"

#include <QPrinter>

namespace print {

namespace {
QString& chosen() {
    static QString name;
    return name;
}
}  // namespace

QString chosenPrinterName() { return chosen(); }
void choosePrinter(const QString& name) { chosen() = name; }

void applyChoice(QPrinter& printer) {
    if (!chosen().isEmpty()) printer.setPrinterName(chosen());
}

}  // namespace print
