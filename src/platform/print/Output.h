#pragma once

#include "platform/print/Document.h"
#include "platform/print/Page.h"

#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

namespace print {



// Where a finished document goes.
class Output {
public:
    virtual ~Output();
    // The area of a page that can be drawn on, in twips.
    virtual QSizeF printableSize(const PageSetup& setup) const;
    // Hands the document over; false when it could not be (no printer, a
    // file that cannot be written).
    virtual bool deliver(const Document& document) = 0;
};

// The printer the user chose in the printer set-up (print::applyChoice).
std::unique_ptr<Output> toSystemPrinter(const QString& jobName);
std::unique_ptr<Output> toPdf(const QString& path);
// A modal preview window (object name "Visualizacao") showing the pages,
// from which the user may print them.
std::unique_ptr<Output> toPreview(const QString& caption);
// Keeps the document in `into` (what tests read).
std::unique_ptr<Output> toRecording(Document& into);

// Sends the document to the chosen printer; false when it cannot be printed.
bool printOnSystemPrinter(const Document& document, const QString& jobName);

// While one lives, what is meant for the system printer lands in its
// document instead: tests print without a printer.
class PrinterDiversion {
public:
    PrinterDiversion();
    ~PrinterDiversion();
    PrinterDiversion(const PrinterDiversion&) = delete;
    PrinterDiversion& operator=(const PrinterDiversion&) = delete;

    // Every document printed while it lives, one after the other.
    const std::vector<Document>& printed() const { return printed_; }
    // Makes the next prints fail, as a printer that is off would.
    void failPrinting(bool fail) { fail_ = fail; }

private:
    friend bool printOnSystemPrinter(const Document&, const QString&);
    PrinterDiversion* previous_;
    std::vector<Document> printed_;
    bool fail_ = false;
};

}  // namespace print
