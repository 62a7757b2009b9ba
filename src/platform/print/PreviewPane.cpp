#include "platform/print/PreviewPane.h"

#include "platform/print/Output.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Keys.h"

#include <QAbstractScrollArea>
#include <QHBoxLayout>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace print {

namespace {

ui::CommandButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new ui::CommandButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

PreviewPane::PreviewPane(QWidget* parent)
    : QWidget(parent), CmdImprimir(button(this, "CmdImprimir", QStringLiteral("&Imprimir..."))),
      CmdExportar(button(this, "CmdExportar", QStringLiteral("&Exportar..."))), view_(new QPrintPreviewWidget(this)) {
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(4, 4, 4, 4);
    buttons->addWidget(CmdImprimir);
    buttons->addWidget(CmdExportar);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(buttons);
    layout->addWidget(view_);
    connect(CmdImprimir, &QPushButton::clicked, this, [this] {
        if (!printDocument()) emit printFailed();
    });
    connect(CmdExportar, &QPushButton::clicked, this, &PreviewPane::exportDocument);
    connect(view_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* printer) {
        document_.render(*printer);
    });
    // Laying out the pages centres the current one, which leaves a tall first
    // page scrolled past its heading; a report is read from its top.
    connect(view_, &QPrintPreviewWidget::previewChanged, this, &PreviewPane::showTopOfFirstPage);
}

void PreviewPane::showTopOfFirstPage() {
    if (currentPage() <= 1) scroll(Scroll::Top);
}

void PreviewPane::setDocument(Document document) {
    document_ = std::move(document);
    view_->updatePreview();
}

int PreviewPane::pageCount() const { return view_->pageCount(); }
int PreviewPane::currentPage() const { return view_->currentPage(); }

void PreviewPane::goTo(int page) {
    view_->setCurrentPage(std::clamp(page, 1, std::max(1, pageCount())));
    showTopOfFirstPage();
}
void PreviewPane::firstPage() { goTo(1); }
void PreviewPane::previousPage() { goTo(currentPage() - 1); }
void PreviewPane::nextPage() { goTo(currentPage() + 1); }
void PreviewPane::lastPage() { goTo(pageCount()); }

QAbstractScrollArea* PreviewPane::scrollArea() const { return view_->findChild<QAbstractScrollArea*>(); }

void PreviewPane::scroll(Scroll how) {
    QAbstractScrollArea* area = scrollArea();
    if (!area) return;
    QScrollBar* vertical = area->verticalScrollBar();
    QScrollBar* horizontal = area->horizontalScrollBar();
    switch (how) {
    case Scroll::LineUp: vertical->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case Scroll::LineDown: vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    case Scroll::PageUp: vertical->triggerAction(QAbstractSlider::SliderPageStepSub); break;
    case Scroll::PageDown: vertical->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
    case Scroll::Top: vertical->triggerAction(QAbstractSlider::SliderToMinimum); break;
    case Scroll::Bottom: vertical->triggerAction(QAbstractSlider::SliderToMaximum); break;
    case Scroll::LineLeft: horizontal->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case Scroll::LineRight: horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    }
}

void PreviewPane::zoomToActualSize() {
    view_->setZoomMode(QPrintPreviewWidget::CustomZoom);
    view_->setZoomFactor(1.0);
    showTopOfFirstPage();
}

bool PreviewPane::printDocument() { return printWithDialog(document_, window()->windowTitle()); }

void PreviewPane::exportDocument() {
    const QString title = window()->windowTitle();
    if (!saveAsPdf(document_, title, QStringLiteral("Exportar para arquivo PDF")))
        ui::Desktop::current().messageBox(QStringLiteral("Não foi possível gravar o arquivo."), 48, title);
}

bool PreviewPane::handleKey(int keyCode, Qt::KeyboardModifiers shift) {
    shift &= Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (shift == Qt::NoModifier) {
        switch (keyCode) {
        case ui::vbKeyUp: scroll(Scroll::LineUp); return true;
        case ui::vbKeyDown: scroll(Scroll::LineDown); return true;
        case ui::vbKeyPageUp: scroll(Scroll::PageUp); return true;
        case ui::vbKeyPageDown: scroll(Scroll::PageDown); return true;
        case ui::vbKeyHome: scroll(Scroll::Top); return true;
        case ui::vbKeyEnd: scroll(Scroll::Bottom); return true;
        case ui::vbKeyLeft: scroll(Scroll::LineLeft); return true;
        case ui::vbKeyRight: scroll(Scroll::LineRight); return true;
        default: return false;
        }
    }
    if (shift != Qt::ControlModifier) return false;
    switch (keyCode) {
    case ui::vbKeyHome: firstPage(); return true;
    case ui::vbKeyPageUp: previousPage(); return true;
    case ui::vbKeyPageDown: nextPage(); return true;
    case ui::vbKeyEnd: lastPage(); return true;
    case ui::vbKeyA + ('P' - 'A'): CmdImprimir->click(); return true;
    default: return false;
    }
}

}  // namespace print
