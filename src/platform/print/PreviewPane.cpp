/*
 * Shows a document that may still be growing. The pane owns the document, the view draws from a
 * pointer to it, and a maker function appends pages until it answers Done or Failed. A timer runs
 * the maker in short slices, while printing, exporting and document() run it to its end first.
 * Both ways go through makeMore, which holds the maker out of more_ for the length of a call, and
 * then have the view place the new pages.
 */
#include "platform/print/PreviewPane.h"

#include "platform/print/Output.h"
#include "platform/print/PageView.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Keys.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>
#include <utility>

namespace print {

namespace {

ui::CommandButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new ui::CommandButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setFocusPolicy(Qt::NoFocus);
    // In a dialog Qt could otherwise make this the default button, and Enter would press it.
    b->setAutoDefault(false);
    return b;
}

// Pages are made in slices this long between the user's keys and the
// window's drawing, so that the window keeps answering while they come.
constexpr int SliceMs = 30;

}  // namespace

PreviewPane::PreviewPane(QWidget* parent)
    : QWidget(parent), CmdImprimir(button(this, "CmdImprimir", QStringLiteral("&Imprimir..."))),
      CmdExportar(button(this, "CmdExportar", QStringLiteral("&Exportar..."))), view_(new PageView(this)) {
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
    // An interval of 0 fires once the event loop has handled what is waiting, so keys and painting
    // come before the next slice.
    making_.setInterval(0);
    connect(&making_, &QTimer::timeout, this, &PreviewPane::makeSomePages);
}

void PreviewPane::showTopOfFirstPage() {
    // Page 0, a document without pages, counts as the first; from page 2 on the place in view
    // stays.
    if (currentPage() <= 1) scroll(Scroll::Top);
}

void PreviewPane::setDocument(Document document) { setDocument(std::move(document), {}); }

void PreviewPane::setDocument(Document first, MorePages more) {
    document_ = std::move(first);
    more_ = std::move(more);
    failed_ = false;
    // The address is the same for every document, so the view has to be told each time that what
    // stands behind it changed.
    view_->setDocument(&document_);
    if (more_) making_.start();
    else making_.stop();
}

const Document& PreviewPane::document() {
    makeAllPages();
    return document_;
}

// The maker may show a message, which runs the event loop: it is not
// called again meanwhile.
PreviewPane::Making PreviewPane::makeMore() {
    making_.stop();
    // While more_ is empty, a timer or key that gets in through a message's event loop finds no
    // maker to call; the local one stays alive until its call returns.
    MorePages more = std::exchange(more_, {});
    const Making made = more(document_);
    failed_ = made == Making::Failed;
    // A maker that a new setDocument put into more_ during the call is not overwritten by the old
    // one.
    if (made == Making::More && !more_) {
        more_ = std::move(more);
        making_.start();
    }
    return made;
}

void PreviewPane::makeSomePages() {
    QElapsedTimer slice;
    slice.start();
    // The clock is read after each call, so a slice makes at least one call and may overrun: with
    // calls of 12 ms it goes on at 12 and 24 and stops at 36.
    while (more_ && makeMore() == Making::More && slice.elapsed() < SliceMs) {
    }
    view_->pagesAdded();
}

bool PreviewPane::makeAllPages() {
    // The failure stays in failed_, so a later print or export is refused too, without calling the
    // maker again.
    if (!more_) return !failed_;
    ui::BusyCursor busy;
    while (more_ && makeMore() == Making::More) {
    }
    // Needed after a failure too: the pages made before it are already in the document.
    view_->pagesAdded();
    return !failed_;
}

int PreviewPane::pageCount() const { return view_->pageCount(); }
int PreviewPane::currentPage() const { return view_->currentPage(); }

void PreviewPane::goTo(int page) {
    // The number is passed on as it comes: previousPage on page 1 asks for 0, so the range is the
    // view's to keep.
    view_->setCurrentPage(page);
}
void PreviewPane::firstPage() { goTo(1); }
void PreviewPane::previousPage() { goTo(currentPage() - 1); }
void PreviewPane::nextPage() { goTo(currentPage() + 1); }
void PreviewPane::lastPage() { goTo(pageCount()); }

void PreviewPane::scroll(Scroll how) {
    QScrollBar* vertical = view_->verticalScrollBar();
    QScrollBar* horizontal = view_->horizontalScrollBar();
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
    view_->setActualSize();
    showTopOfFirstPage();
}

// Pages that could not be made print nothing: whoever made them said why.
bool PreviewPane::printDocument() {
    return !makeAllPages() || printWithDialog(document_, window()->windowTitle());
}

void PreviewPane::exportDocument() {
    if (!makeAllPages()) return;
    const QString title = window()->windowTitle();
    if (!saveAsPdf(document_, title, QStringLiteral("Exportar para arquivo PDF")))
        ui::Desktop::current().messageBox(QStringLiteral("Não foi possível gravar o arquivo."), 48, title);
}

bool PreviewPane::handleKey(int keyCode, Qt::KeyboardModifiers shift) {
    // Qt reports the numeric keypad as a modifier too; dropping it lets the keypad's arrows match
    // NoModifier.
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
    // Letter codes follow one another, so 'P' - 'A' = 15 leads from A to P. Going through the
    // button brings a failure to printFailed.
    case ui::vbKeyA + ('P' - 'A'): CmdImprimir->click(); return true;
    default: return false;
    }
}

}  // namespace print
