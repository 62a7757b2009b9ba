/*
 * Collects drawing calls as items on pages and hands the document to the output in endDoc. Items
 * go through add to currentPage, which opens a page when none is open and stamps it with the
 * setup, margins and scale of that moment. newPage only closes a page, so a document that ends
 * with it gets no empty last page. print, tab and endLine share the position x_, y_ and may break
 * the page; the draw methods place items where they are told.
 */
#include "platform/print/Printer.h"

#include "platform/print/Output.h"

#include <cmath>

namespace print {

Printer::Printer(std::unique_ptr<Output> output) : output_(std::move(output)) {}

// Defined here because the header only declares Output, and deleting it needs the full type.
Printer::~Printer() = default;

void Printer::setOrientation(Orientation orientation) { setup_.orientation = orientation; }

void Printer::setPaperSize(double widthTwips, double heightTwips) { setup_.paper = QSizeF(widthTwips, heightTwips); }

void Printer::setPaperSizeMm(double widthMm, double heightMm) { setPaperSize(widthMm * TwipsPerMm, heightMm * TwipsPerMm); }

const QMarginsF& Printer::margins() const {
    // The setup is the key: a new paper or orientation differs from the stored one, and the output
    // is asked again.
    if (!margins_ || margins_->first != setup_) margins_.emplace(setup_, output_->margins(setup_));
    return margins_->second;
}

// Dividing by the scale turns paper twips into layout twips: 10000 printable at scale 0.5 hold a
// layout of 20000.
QSizeF Printer::printableSize() const { return setup_.size().shrunkBy(margins()) / scale_; }

void Printer::fitToWidth(double widthTwips) {
    // pageWidth divides by scale_, so it is measured at 1; otherwise a second call would compare
    // with the width the first one had widened. On 10000 printable, a layout of 20000 gives 0.5
    // and one of 8000 stays at 1.
    scale_ = 1;
    if (widthTwips > pageWidth()) scale_ = pageWidth() / widthTwips;
}

double Printer::pageWidth() const { return printableSize().width(); }
double Printer::pageHeight() const { return printableSize().height(); }

const QFontMetricsF& Printer::metrics() const {
    if (!metrics_ || metrics_->first != font_) metrics_.emplace(font_, QFontMetricsF(font_.qfont()));
    return metrics_->second;
}

double Printer::textWidth(const QString& text) const { return metrics().horizontalAdvance(text); }

bool Printer::surelyFits(const QString& text, double width) const {
    // An upper bound: 10 characters of at most 200 count as 2000. False only means that the text
    // has to be measured.
    return double(text.size()) * metrics().maxWidth() <= width;
}

double Printer::textHeight(const QString& text) const {
    return metrics().height() * double(std::max<qsizetype>(1, text.count(QLatin1Char('\n')) + 1));
}

double Printer::columnWidth() const { return metrics().averageCharWidth(); }

Page& Printer::currentPage() {
    if (!pageOpen_) {
        // Pages of one document hold about as many items each.
        const size_t itemsBefore = document_.pages.empty() ? 0 : document_.pages.back().items.size();
        document_.pages.push_back(Page{setup_, {}, margins(), scale_});
        document_.pages.back().items.reserve(itemsBefore);
        pageOpen_ = true;
    }
    return document_.pages.back();
}

void Printer::add(Item item) { currentPage().items.push_back(std::move(item)); }

void Printer::breakPageIfFull(double lineHeight) {
    // A line higher than the page is printed at its top; without the test on y_ each such line
    // would leave an empty page before it.
    if (y_ + lineHeight <= pageHeight() || y_ <= 0) return;
    newPage();
}

void Printer::print(const QString& text, Then then) {
    const double height = textHeight();
    breakPageIfFull(height);
    if (!text.isEmpty()) {
        Item item;
        item.kind = Item::Kind::Text;
        item.rect = QRectF(x_, y_, textWidth(text), height);
        item.text = text;
        item.font = font_;
        add(std::move(item));
    } else {
        // An empty line adds no item but still opens the page, so that the page counts.
        currentPage();
    }
    if (then == Then::GoOn) {
        x_ += textWidth(text);
        return;
    }
    x_ = 0;
    y_ += height;
}

void Printer::tab(int column) {
    // At 120 a character, column 11 starts at 1200; columns below 1 count as 1. The half twip
    // below keeps a rounding difference from ending the line.
    const double target = std::max(0, column - 1) * columnWidth();
    // A column already passed is found on the next line, as on a line printer.
    if (x_ > target + 0.5) endLine();
    x_ = target;
}

void Printer::printAt(int column, const QString& text, Then then) {
    tab(column);
    print(text, then);
}

void Printer::endLine(int lines) {
    for (int i = 0; i < std::max(1, lines); ++i) print(QString());
}

void Printer::drawText(const QRectF& rect, const QString& text, Align align, bool wrap) {
    Item item;
    item.kind = Item::Kind::TextInRect;
    item.rect = rect;
    item.text = text;
    item.font = font_;
    item.align = align;
    item.wrap = wrap;
    add(std::move(item));
}

void Printer::drawLine(const QPointF& from, const QPointF& to) {
    Item item;
    item.kind = Item::Kind::Line;
    item.line = QLineF(from, to);
    add(std::move(item));
    moveTo(to.x(), to.y());
}

void Printer::drawBox(const QRectF& rect, bool filled) {
    Item item;
    item.kind = Item::Kind::Box;
    item.rect = rect;
    item.filled = filled;
    add(std::move(item));
}

void Printer::drawImage(const QRectF& rect, const QImage& image) {
    Item item;
    item.kind = Item::Kind::Image;
    item.rect = rect;
    item.image = image;
    add(std::move(item));
}

void Printer::newPage() {
    // A page that nothing was drawn on still counts as a page of its own.
    currentPage();
    pageOpen_ = false;
    ++pageNumber_;
    x_ = 0;
    y_ = 0;
}

std::vector<Page> Printer::takePages(bool current) {
    // With three pages and the third open, two are taken and the third stays as the first of
    // document_. When no page is open all go, whatever `current` says.
    const bool keepLast = pageOpen_ && !current;
    const auto end = document_.pages.end() - (keepLast ? 1 : 0);
    std::vector<Page> taken(std::make_move_iterator(document_.pages.begin()), std::make_move_iterator(end));
    document_.pages.erase(document_.pages.begin(), end);
    // Whatever is drawn after the current page is taken goes on a page of its own.
    if (!keepLast) pageOpen_ = false;
    return taken;
}

bool Printer::endDoc() {
    const bool delivered = document_.pages.empty() || output_->deliver(document_);
    // Dropped even when the output refused it, so the same document cannot be delivered by a
    // second call.
    killDoc();
    return delivered;
}

void Printer::killDoc() {
    // Font, setup and scale are kept for the next document.
    document_ = Document();
    pageOpen_ = false;
    pageNumber_ = 1;
    x_ = 0;
    y_ = 0;
}

}  // namespace print
