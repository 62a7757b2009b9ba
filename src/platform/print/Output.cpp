/*
 * Takes a finished document to a printer, a PDF file, a preview window or a caller's own Document,
 * each behind the Output interface. Prints for the system printer first ask printsToPdfFile, then
 * go either to a save dialog and writePdf or to printOn. A living PrinterDiversion receives what
 * printOn would have sent to a QPrinter. The stored printer choice and the pointer to the current
 * diversion are shared by all these paths.
 */
#include "platform/print/Output.h"

#include "platform/print/Document.h"
#include "platform/print/PreviewWindow.h"
#include "platform/print/PrinterChoice.h"
#include "platform/ui/Desktop.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace print {

namespace {

// The innermost living diversion, or null. Returned by reference so that the diversion's
// constructor and destructor can replace it; nothing locks it.
PrinterDiversion*& currentDiversion() {
    static PrinterDiversion* diversion = nullptr;
    return diversion;
}

bool writePdf(const Document& document, const QString& path) {
    QPdfWriter writer(path);
    writer.setCreator(QStringLiteral("Transportes"));
    if (document.render(writer)) return true;
    // Rendering can fail after the file has been created, so the path is cleared instead of
    // keeping a broken PDF.
    QFile::remove(path);
    return false;
}

bool printOn(const QString& printerName, const Document& document, const QString& jobName) {
    // Asked before any QPrinter is made, so a diverted print needs no printer.
    if (PrinterDiversion* diversion = currentDiversion()) return diversion->take(document, printerName);
    QPrinter printer(QPrinter::HighResolution);
    // With an empty name QPrinter stays on the system's default printer.
    if (!printerName.isEmpty()) printer.setPrinterName(printerName);
    printer.setDocName(jobName);
    return document.render(printer);
}

// The file is kept as the last one, for the next to be proposed beside it.
bool writeLastPdf(const Document& document, const QString& path) {
    // Changes only the path in the stored choice. It is stored before writing, so it is kept even
    // when the write fails.
    PrinterChoice choice = chosenPrinter();
    choice.pdfPath = path;
    choosePrinter(choice);
    return writePdf(document, path);
}

bool printToPdfFile(const Document& document, const QString& jobName) {
    return saveAsPdf(document, jobName, QStringLiteral("Imprimir em arquivo PDF"));
}

class SystemPrinterOutput : public Output {
public:
    explicit SystemPrinterOutput(QString jobName) : jobName_(std::move(jobName)) {}

    // The printer keeps its own margins: nothing can be drawn under them. A
    // PDF file gets those of a printer.
    QMarginsF margins(const PageSetup& setup) const override {
        // This test comes before the diversion's: a diversion without a printer gets the PDF
        // margins, one with a printer gets none unless a PDF file was chosen.
        if (printsToPdfFile()) return printerLikeMargins();
        if (currentDiversion()) return Output::margins(setup);
        QPrinter printer(QPrinter::HighResolution);
        applyChoice(printer);
        // The paper goes in upright and the orientation separately; passing setup.size() would
        // turn a landscape page twice. In points, 11906 by 16838 twips is 595.3 by 841.9.
        printer.setPageSize(QPageSize(setup.paper / TwipsPerPoint, QPageSize::Point, QString(), QPageSize::ExactMatch));
        printer.setPageOrientation(setup.orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                               : QPageLayout::Portrait);
        return printer.pageLayout().margins(QPageLayout::Point) * TwipsPerPoint;
    }

    bool deliver(const Document& document) override { return printOnSystemPrinter(document, jobName_); }

private:
    QString jobName_;
};

class PdfOutput : public Output {
public:
    explicit PdfOutput(QString path) : path_(std::move(path)) {}

    QMarginsF margins(const PageSetup&) const override { return printerLikeMargins(); }

    bool deliver(const Document& document) override { return writePdf(document, path_); }

private:
    QString path_;
};

class PreviewOutput : public Output {
public:
    explicit PreviewOutput(QString caption) : caption_(std::move(caption)) {}

    QMarginsF margins(const PageSetup&) const override { return printerLikeMargins(); }

    bool deliver(const Document& document) override {
        PreviewWindow window(document);
        window.setWindowTitle(caption_);
        window.showModal();
        // True whatever the user did in the window; a print started there is not reported here.
        return true;
    }

private:
    QString caption_;
};

class RecordingOutput : public Output {
public:
    explicit RecordingOutput(Document& into) : into_(into) {}

    bool deliver(const Document& document) override {
        into_ = document;
        return true;
    }

private:
    // The caller's document, which must outlive this output; each delivery replaces its contents.
    Document& into_;
};

}  // namespace

Output::~Output() = default;

QMarginsF Output::margins(const PageSetup&) const { return QMarginsF(); }

QMarginsF printerLikeMargins() {
    constexpr double quarterInch = TwipsPerInch / 4;
    return QMarginsF(quarterInch, quarterInch, quarterInch, quarterInch);
}

std::unique_ptr<Output> toSystemPrinter(const QString& jobName) { return std::make_unique<SystemPrinterOutput>(jobName); }
std::unique_ptr<Output> toPdf(const QString& path) { return std::make_unique<PdfOutput>(path); }
std::unique_ptr<Output> toPreview(const QString& caption) { return std::make_unique<PreviewOutput>(caption); }
std::unique_ptr<Output> toRecording(Document& into) { return std::make_unique<RecordingOutput>(into); }

// An explicit choice of PDF wins even under a diversion, and a diversion answers before the
// machine's real printers are looked at. An empty printer name still means paper when the system
// has a default.
bool printsToPdfFile() {
    if (chosenPrinter().pdf) return true;
    if (const PrinterDiversion* diversion = currentDiversion()) return !diversion->hasPrinter();
    if (QPrinterInfo::availablePrinterNames().isEmpty()) return true;
    return chosenPrinter().printer.isEmpty() && QPrinterInfo::defaultPrinterName().isEmpty();
}

bool printOnSystemPrinter(const Document& document, const QString& jobName) {
    if (printsToPdfFile()) return printToPdfFile(document, jobName);
    return printOn(chosenPrinter().printer, document, jobName);
}

// The dialog names the PDF file itself.
bool printWithDialog(const Document& document, const QString& jobName) {
    const std::optional<PrinterChoice> choice = askPrinter(jobName);
    // Cancelled, which counts as success.
    if (!choice) return true;
    if (!choice->pdf) return printOn(choice->printer, document, jobName);
    return choice->pdfPath.isEmpty() ? printToPdfFile(document, jobName) : writeLastPdf(document, choice->pdfPath);
}

bool saveAsPdf(const Document& document, const QString& jobName, const QString& title) {
    const QString path =
        ui::Desktop::current().saveFileName(title, QStringLiteral("Arquivo PDF|*.pdf"), proposedPdfPath(jobName));
    // An empty path means the dialog was declined: the result is true, with nothing written and
    // the stored path unchanged.
    return path.isEmpty() || writeLastPdf(document, path);
}

// Remembers the diversion it replaces, so they nest. They must be destroyed in reverse order of
// creation, or the pointer would return to one already gone.
PrinterDiversion::PrinterDiversion(Printers printers) : previous_(currentDiversion()), installed_(printers) {
    currentDiversion() = this;
}

PrinterDiversion::~PrinterDiversion() { currentDiversion() = previous_; }

bool PrinterDiversion::take(const Document& document, const QString& printer) {
    // A refused print leaves no trace; an accepted one adds to both lists, so equal indexes belong
    // together.
    if (fail_) return false;
    printed_.push_back(document);
    printers_.push_back(printer);
    return true;
}

}  // namespace print
