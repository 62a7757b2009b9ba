#include "platform/print/PrinterChoice.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>
#include <QStandardPaths>
#include <utility>

namespace print {

namespace {

PrinterChoice& chosen() {
    static PrinterChoice choice;
    return choice;
}

// The folder of the last PDF file outlives the run: the user's own setting
// on this desk, as the folder is the user's.
const char* const SettingsOwner = "Transportes";
const char* const SettingsName = "Impressao";
const char* const LastPdfFolder = "PastaDoUltimoPdf";

QString savedPdfFolder() {
    return QSettings(QString::fromLatin1(SettingsOwner), QString::fromLatin1(SettingsName)).value(LastPdfFolder).toString();
}

void savePdfFolder(const QString& folder) {
    QSettings(QString::fromLatin1(SettingsOwner), QString::fromLatin1(SettingsName)).setValue(LastPdfFolder, folder);
}

// Printer, paper and orientation, and a PDF file among the printers; the
// page range and copies of a print job are not offered, every print being
// the whole document once.
std::optional<PrinterChoice> systemDialog(const PrinterChoice& current, const QString& documentName) {
    QPrinter printer;
    if (current.pdf || QPrinterInfo::availablePrinterNames().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(proposedPdfPath(documentName));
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
void choosePrinter(const PrinterChoice& choice) {
    chosen() = choice;
    if (!choice.pdfPath.isEmpty()) savePdfFolder(QFileInfo(choice.pdfPath).absolutePath());
}

void applyChoice(QPrinter& printer) {
    if (!chosen().printer.isEmpty()) printer.setPrinterName(chosen().printer);
}

// Beside the last PDF file, of this run or an earlier one, or among the
// user's documents before any.
QString proposedPdfPath(const QString& jobName) {
    const QString last = chosen().pdfPath;
    QString folder = last.isEmpty() ? savedPdfFolder() : QFileInfo(last).absolutePath();
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    QString name = jobName.trimmed();
    // A job's name may hold what a file name cannot ("Ficha 12/2026").
    for (QChar& c : name)
        if (QStringLiteral("/\\:*?\"<>|").contains(c)) c = u'-';
    while (name.endsWith(u'.')) name.chop(1);
    if (name.isEmpty()) name = QStringLiteral("Documento");
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

std::optional<PrinterChoice> askPrinter(const QString& documentName) { return dialogInUse()(chosen(), documentName); }

PrinterDialog replacePrinterDialog(PrinterDialog dialog) {
    if (!dialog) dialog = systemDialog;
    return std::exchange(dialogInUse(), std::move(dialog));
}

}  // namespace print
