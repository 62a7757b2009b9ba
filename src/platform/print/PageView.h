#pragma once

#include "platform/print/Document.h"

#include <QAbstractScrollArea>
#include <QCache>
#include <QPixmap>
#include <vector>

namespace print {

// The pages of a document one under the other on a grey ground, at the
// width of the view or at their real size. A page is drawn only when it
// comes into sight, and the last few drawn are kept, so that a report of a
// thousand pages opens as fast as one of a single page.
class PageView : public QAbstractScrollArea {
public:
    explicit PageView(QWidget* parent = nullptr);

    // The document is not copied: it must outlive the view or be replaced.
    void setDocument(const Document* document);
    void setActualSize();
    // Places the pages added to the end of the document since it was set or
    // last placed; the pages drawn and the place in view stay.
    void pagesAdded();

    int pageCount() const { return int(tops_.size()); }
    int currentPage() const { return current_; }  // 1-based; 0 without pages
    // Scrolls to the page's top (as far as the scroll bar goes) and makes it current.
    void setCurrentPage(int page);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double scale() const;  // pixels a twip
    QSize pixelSize(int page) const;
    void layOut();
    void placeFrom(int page);
    void setScrollRanges();
    int pageAt(int y) const;
    const QPixmap& drawn(int page, QSize size);

    const Document* document_ = nullptr;
    bool actualSize_ = false;
    std::vector<int> tops_;  // of each page, in pixels from the top of the first margin
    int bottom_ = 0;         // below the last page and its margin
    int width_ = 0;          // of the widest page, in pixels
    double placedAt_ = 0;    // the scale the pages were placed at
    int current_ = 0;
    QCache<int, QPixmap> drawn_;
};

}  // namespace print
