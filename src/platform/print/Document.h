#pragma once

#include "platform/print/Page.h"

#include <QImage>
#include <QLineF>
#include <QMarginsF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QTextDocument;

namespace print {

// One thing drawn on a page, in twips from the top-left of the page's
// printable area.
struct Item {
    enum class Kind { Text, TextInRect, Line, Box, Image, RichText };
    Kind kind = Kind::Text;
    QRectF rect;  // Text: where it stands and its measured size; TextInRect, Box, Image: the rectangle
    QLineF line;
    QString text;
    Font font;
    Align align = Align::Left;
    bool wrap = false;    // TextInRect: break between words
    bool filled = false;  // Box
    QImage image;         // Image: drawn as large as the rectangle allows, in its proportions
    // RichText: the part `source` of a laid-out page (in the layout's own
    // units) drawn as text, its width the rectangle's.
    std::shared_ptr<QTextDocument> richText;
    QRectF source;
};

struct Page {
    PageSetup setup;
    std::vector<Item> items;
    // Where the printable area lies on the paper, in twips from each edge.
    QMarginsF margins{};
    // What a twip of the items measures on the paper: less than 1 for a page
    // drawn smaller to fit.
    double scale = 1;
};

// A printed document kept as what was drawn, page by page: the recording
// that tests read, and what the preview, the PDF file and the printer are
// painted from.
class Document {
public:
    std::vector<Page> pages;

    int pageCount() const { return int(pages.size()); }
    // The texts of a page (0-based) in the order they were drawn.
    QStringList texts(int page) const;
    // How far right the items of any page reach, in the twips of their layout.
    double widest() const;

    // Draws one page on a painter whose unit is the twip.
    void paint(int page, QPainter& painter) const;
    // Paints every page on the device, each with its own paper and margins,
    // never inside the margins the device cannot print on; false when the
    // device cannot be painted on (no printer, a file that cannot be written).
    bool render(QPagedPaintDevice& device) const;
};

}  // namespace print
