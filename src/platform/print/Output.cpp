#include "platform/print/Output.h"

#include "platform/print/Document.h"
#include "platform/print/PreviewWindow.h"
#include "platform/print/PrinterChoice.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>

namespace print {

namespace {

PrinterDiversion*& currentDiversion() {
    static PrinterDiversion* diversion = nullptr;
    return diversion;
}

class SystemPrinterOutput : public Output {
public:
    explicit SystemPrinterOutput(QString jobName) : jobName_(std::move(jobName)) {}

    // The printer keeps its own margins: nothing can be drawn under them.
    QSizeF printableSize(const PageSetup& setup) const override {
        if (currentDiversion()) return Output::printableSize(setup);
        QPrinter printer(QPrinter::HighResolution);
        applyChoice(printer);
        printer.setPageSize(QPageSize(setup.paper / TwipsPerPoint, QPageSize::Point, QString(), QPageSize::ExactMatch));
        printer.setPageOrientation(setup.orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                               : QPageLayout::Portrait);
        return printer.pageLayout().paintRect(QPageLayout::Point).size() * TwipsPerPoint;
    }

    bool deliver(const Document& document) override { return printOnSystemPrinter(document, jobName_); }

private:
    QString jobName_;
};

class PdfOutput : public Output {
public:
    explicit PdfOutput(QString path) : path_(std::move(path)) {}

    bool deliver(const Document& document) override {
        QPdfWriter writer(path_);
        writer.setCreator(QStringLiteral("Transportes"));
        if (document.render(writer, true)) return true;
        QFile::remove(path_);
        return false;
    }

private:
    QString path_;
};

class PreviewOutput : public Output {
public:
    explicit PreviewOutput(QString caption) : caption_(std::move(caption)) {}

    bool deliver(const Document& document) override {
        PreviewWindow window(document);
        window.setWindowTitle(caption_);
        window.showModal();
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
    Document& into_;
};

}  // namespace

Output::~Output() = default;

QSizeF Output::printableSize(const PageSetup& setup) const { return setup.size(); }

std::unique_ptr<Output> toSystemPrinter(const QString& jobName) { return std::make_unique<SystemPrinterOutput>(jobName); }
std::unique_ptr<Output> toPdf(const QString& path) { return std::make_unique<PdfOutput>(path); }
std::unique_ptr<Output> toPreview(const QString& caption) { return std::make_unique<PreviewOutput>(caption); }
std::unique_ptr<Output> toRecording(Document& into) { return std::make_unique<RecordingOutput>(into); }

bool printOnSystemPrinter(const Document& document, const QString& jobName) {
    if (PrinterDiversion* diversion = currentDiversion()) {
        if (diversion->fail_) return false;
        diversion->printed_.push_back(document);
        return true;
    }
    QPrinter printer(QPrinter::HighResolution);
    applyChoice(printer);
    printer.setDocName(jobName);
    return document.render(printer, false);
}

PrinterDiversion::PrinterDiversion() : previous_(currentDiversion()) { currentDiversion() = this; }

PrinterDiversion::~PrinterDiversion() { currentDiversion() = previous_; }

}  // namespace print
