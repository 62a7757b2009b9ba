#include "platform/print/PageView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace print {

namespace {

constexpr int Margin = 10;    // pixels around and between the pages
constexpr int PagesKept = 6;  // pages drawn and kept for scrolling back and forth
const QColor Ground(0x80, 0x80, 0x80);

}  // namespace

PageView::PageView(QWidget* parent) : QAbstractScrollArea(parent) {
    drawn_.setMaxCost(PagesKept);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
}

void PageView::setDocument(const Document* document) {
    document_ = document;
    current_ = document_ && document_->pageCount() > 0 ? 1 : 0;
    layOut();
    verticalScrollBar()->setValue(0);
}

void PageView::setActualSize() {
    actualSize_ = true;
    layOut();
}

double PageView::scale() const {
    const double actual = logicalDpiX() / TwipsPerInch;
    if (actualSize_ || !document_) return actual;
    double widest = 0;
    for (const Page& page : document_->pages) widest = std::max(widest, page.setup.size().width());
    return widest > 0 ? std::max(1, viewport()->width() - 2 * Margin) / widest : actual;
}

QSize PageView::pixelSize(int page) const {
    const QSizeF size = document_->pages[size_t(page)].setup.size() * scale();
    return QSize(int(std::lround(size.width())), int(std::lround(size.height())));
}

// Places the pages for the current scale and sets the scroll bars' ranges.
void PageView::layOut() {
    drawn_.clear();
    tops_.clear();
    width_ = 0;
    bottom_ = Margin;
    placeFrom(0);
}

void PageView::pagesAdded() {
    // A page wider than the others changes the scale that fits the width.
    if (scale() != placedAt_) layOut();
    else placeFrom(pageCount());
}

void PageView::placeFrom(int page) {
    placedAt_ = scale();
    for (int i = page; document_ && i < document_->pageCount(); ++i) {
        tops_.push_back(bottom_);
        const QSize size = pixelSize(i);
        bottom_ += size.height() + Margin;
        width_ = std::max(width_, size.width());
    }
    setScrollRanges();
    viewport()->update();
}

void PageView::setScrollRanges() {
    const QSize view = viewport()->size();
    verticalScrollBar()->setRange(0, std::max(0, bottom_ - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    horizontalScrollBar()->setRange(0, std::max(0, width_ + 2 * Margin - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
}

// The page (1-based) whose top is the last at or above y.
int PageView::pageAt(int y) const {
    const auto after = std::upper_bound(tops_.begin(), tops_.end(), y);
    return int(std::max<std::ptrdiff_t>(1, after - tops_.begin()));
}

void PageView::setCurrentPage(int page) {
    if (tops_.empty()) return;
    page = std::clamp(page, 1, pageCount());
    verticalScrollBar()->setValue(tops_[size_t(page - 1)] - Margin);
    current_ = page;
}

// Scrolling makes current the page under the middle of the view.
void PageView::scrollContentsBy(int, int) {
    if (!tops_.empty()) current_ = pageAt(verticalScrollBar()->value() + viewport()->height() / 2);
    viewport()->update();
}

void PageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    const int page = current_;
    const bool atTop = verticalScrollBar()->value() == 0;
    layOut();
    if (!atTop) setCurrentPage(page);
}

// The page as a picture, drawn the first time it is shown at this scale.
const QPixmap& PageView::drawn(int page, QSize size) {
    if (const QPixmap* kept = drawn_.object(page)) return *kept;
    const qreal ratio = devicePixelRatioF();
    auto* pixmap = new QPixmap(size * ratio);
    pixmap->setDevicePixelRatio(ratio);
    pixmap->fill(Qt::white);
    QPainter painter(pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale(), scale());
    // The page on screen keeps the margins it gets on paper.
    const QMarginsF& margins = document_->pages.at(page).margins;
    painter.translate(margins.left(), margins.top());
    document_->paint(page, painter);
    painter.end();
    drawn_.insert(page, pixmap);
    return *pixmap;
}

void PageView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), Ground);
    if (tops_.empty()) return;
    const int top = verticalScrollBar()->value();
    const int bottom = top + viewport()->height();
    const int left = std::max(Margin, (viewport()->width() - width_) / 2) - horizontalScrollBar()->value();
    for (int i = pageAt(top) - 1; i < pageCount() && tops_[size_t(i)] < bottom; ++i) {
        const QSize size = pixelSize(i);
        const QRect where(QPoint(left + (width_ - size.width()) / 2, tops_[size_t(i)] - top), size);
        if (!where.intersects(event->rect())) continue;
        painter.drawPixmap(where.topLeft(), drawn(i, size));
        painter.setPen(Qt::black);
        painter.drawRect(where.adjusted(0, 0, -1, -1));
    }
}

}  // namespace print
