#pragma once

#include "platform/print/Document.h"
#include "platform/print/Page.h"

#include <QMarginsF>
#include <QString>
#include <memory>
#include <vector>

namespace print {

// Where a finished document goes.
class Output {
public:
    virtual ~Output();
    // The paper a page leaves undrawn at its edges, in twips: none on a
    // recording, the printer's own on a printer.
    virtual QMarginsF margins(const PageSetup& setup) const;
    // Hands the document over; false when it could not be (no printer, a
    // file that cannot be written).
    virtual bool deliver(const Document& document) = 0;
};

// The margins a PDF file and the preview give every page, as a printer's
// would: a quarter of an inch, inside what office printers can print, so
// that the paper printed from either loses nothing at its edges.
QMarginsF printerLikeMargins();

// The printer the user chose in the printer set-up (print::applyChoice), or
// a PDF file (printsToPdfFile) named after the job.
std::unique_ptr<Output> toSystemPrinter(const QString& jobName);
std::unique_ptr<Output> toPdf(const QString& path);
// A modal preview window (object name "Visualizacao") showing the pages,
// from which the user may print them.
std::unique_ptr<Output> toPreview(const QString& caption);
// Keeps the document in `into` (what tests read).
std::unique_ptr<Output> toRecording(Document& into);

// Whether a print becomes a PDF file: when the user chose one, or when there
// is no printer to print on (none installed, or none chosen and no default).
bool printsToPdfFile();

// Sends the document to the chosen printer; false when it cannot be printed.
// A PDF file is named by the user, the job's name proposed; one the user
// declines to name is no failure: nothing is printed and nothing is said.
bool printOnSystemPrinter(const Document& document, const QString& jobName);
// The same on the printer picked in the printer dialog, which opens on the
// chosen one; cancelling the dialog is no failure either.
bool printWithDialog(const Document& document, const QString& jobName);
// Writes the document to a PDF file the user names under the dialog's
// title, the job's name proposed; false when the file cannot be written,
// and, as above, no failure when the user names none.
bool saveAsPdf(const Document& document, const QString& jobName, const QString& title);

// While one lives, what is meant for the system printer lands in its
// document instead: tests print without a printer. Made with Printers::None
// it plays a desk with no printer installed, where prints become PDF files.
class PrinterDiversion {
public:
    enum class Printers { Installed, None };

    explicit PrinterDiversion(Printers printers = Printers::Installed);
    ~PrinterDiversion();
    PrinterDiversion(const PrinterDiversion&) = delete;
    PrinterDiversion& operator=(const PrinterDiversion&) = delete;

    // Every document printed while it lives, one after the other.
    const std::vector<Document>& printed() const { return printed_; }
    // Makes the next prints fail, as a printer that is off would.
    void failPrinting(bool fail) { fail_ = fail; }

    // The printer each of them went to ("" the default).
    const std::vector<QString>& printers() const { return printers_; }

    // What the print layer asks of it: whether it plays a desk with a
    // printer, and taking a document printed on the printer named (false
    // when it plays one that is off).
    bool hasPrinter() const { return installed_ == Printers::Installed; }
    bool take(const Document& document, const QString& printer);

private:
    PrinterDiversion* previous_;
    Printers installed_;
    std::vector<Document> printed_;
    std::vector<QString> printers_;
    bool fail_ = false;
};

}  // namespace print
