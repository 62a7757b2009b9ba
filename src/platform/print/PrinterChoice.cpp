#include "platform/print/PrinterChoice.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <utility>

namespace print {

namespace {

PrinterChoice& chosen() {
    static PrinterChoice choice;
    return choice;
}

// Printer, paper and orientation, and a PDF file among the printers; the
// page range and copies of a print job are not offered, every print being
// the whole document once.
std::optional<PrinterChoice> systemDialog(const PrinterChoice& current, const QString& documentName) {
    QPrinter printer;
    if (current.pdf) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(current.pdfPath);
    } else if (!current.printer.isEmpty()) {
        printer.setPrinterName(current.printer);
    }
    printer.setDocName(documentName);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(documentName.isEmpty() ? QStringLiteral("Configurar impressora") : QStringLiteral("Imprimir"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    if (printer.outputFormat() == QPrinter::PdfFormat) return PrinterChoice{QString(), true, printer.outputFileName()};
    return PrinterChoice{printer.printerName(), false, QString()};
}

PrinterDialog& dialogInUse() {
    static PrinterDialog dialog = systemDialog;
    return dialog;
}

}  // namespace

PrinterChoice chosenPrinter() { return chosen(); }
void choosePrinter(const PrinterChoice& choice) { chosen() = choice; }

void applyChoice(QPrinter& printer) {
    if (!chosen().printer.isEmpty()) printer.setPrinterName(chosen().printer);
}

std::optional<PrinterChoice> askPrinter(const QString& documentName) { return dialogInUse()(chosen(), documentName); }

PrinterDialog replacePrinterDialog(PrinterDialog dialog) {
    if (!dialog) dialog = systemDialog;
    return std::exchange(dialogInUse(), std::move(dialog));
}

}  // namespace print
