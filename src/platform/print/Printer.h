#pragma once

#include "platform/print/Document.h"
#include "platform/print/Page.h"

#include <QFontMetricsF>
#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace print {

class Output;

// The page every document and report draws on, in twips from the top-left
// of the printable area. It works as a line printer too: text goes at the
// current position, which moves on after it; a text that ends its line
// sends the position to the left margin of the next line, one that goes on
// leaves it after the text. Character columns count from 1 at the left margin
// in widths of the current font's characters.
//
// Nothing reaches the output until endDoc; the first drawing starts the
// document, and a line that would run past the bottom starts a new page.
class Printer {
public:
    enum class Then { EndLine, GoOn };

    explicit Printer(std::unique_ptr<Output> output);
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Paper and orientation take effect on the page that starts next.
    void setOrientation(Orientation orientation);
    Orientation orientation() const { return setup_.orientation; }
    void setPaperSize(double widthTwips, double heightTwips);
    void setPaperSizeMm(double widthMm, double heightMm);
    QSizeF paperSize() const { return setup_.size(); }
    // Pages that start next are drawn smaller, as a printer's "fit to page"
    // does, so that a layout this many twips wide fits the printable width;
    // a layout that fits is drawn at its size.
    void fitToWidth(double widthTwips);
    // The printable area of the page, in the twips of the layout.
    double pageWidth() const;
    double pageHeight() const;

    double currentX() const { return x_; }
    double currentY() const { return y_; }
    void setCurrentX(double twips) { x_ = twips; }
    void setCurrentY(double twips) { y_ = twips; }
    void moveTo(double xTwips, double yTwips) { x_ = xTwips; y_ = yTwips; }

    const Font& font() const { return font_; }
    void setFont(const Font& font) { font_ = font; }
    void setFontName(const QString& name) { font_.name = name; }
    void setFontSize(double points) { font_.size = points; }
    void setFontBold(bool bold) { font_.bold = bold; }
    void setFontItalic(bool italic) { font_.italic = italic; }

    double textWidth(const QString& text) const;
    // Whether a line of text surely fits the width without measuring it
    // (measuring shapes the text): as wide as its characters at their widest.
    bool surelyFits(const QString& text, double width) const;
    // The height of a line of the current font (of every line of a text).
    double textHeight(const QString& text = QString()) const;
    double columnWidth() const;

    // Text at the current position.
    void print(const QString& text, Then then = Then::EndLine);
    // Text at a 1-based character column; a column left of the current
    // position is taken on the next line.
    void printAt(int column, const QString& text, Then then = Then::GoOn);
    void tab(int column);
    // Ends the current line, and leaves lines - 1 empty lines after it.
    void endLine(int lines = 1);

    // Text within a rectangle, clipped to it; broken between words when
    // wrap is set, otherwise one line.
    void drawText(const QRectF& rect, const QString& text, Align align, bool wrap = false);
    void drawLine(const QPointF& from, const QPointF& to);
    void drawBox(const QRectF& rect, bool filled = false);
    // A picture in the rectangle's top-left, as large as it fits unstretched.
    void drawImage(const QRectF& rect, const QImage& image);

    void newPage();
    // The current page, 1 for the first.
    int page() const { return pageNumber_; }
    // Hands the document to the output; false when it could not take it.
    // Nothing printed, nothing sent.
    bool endDoc();
    // Drops the document: nothing is sent.
    void killDoc();

    // What has been drawn so far and not taken.
    const Document& document() const { return document_; }
    // Hands over the pages drawn so far, for a viewer that shows them while
    // more are drawn: the page still being drawn stays unless `current`.
    // Pages taken are no longer part of what endDoc delivers.
    std::vector<Page> takePages(bool current);

private:
    QSizeF printableSize() const;
    const QMarginsF& margins() const;
    const QFontMetricsF& metrics() const;
    Page& currentPage();
    void add(Item item);
    void breakPageIfFull(double lineHeight);

    std::unique_ptr<Output> output_;
    Document document_;
    PageSetup setup_;
    double scale_ = 1;
    Font font_;
    double x_ = 0;
    double y_ = 0;
    int pageNumber_ = 1;
    bool pageOpen_ = false;
    // Measuring is asked for at every line: keep the last answers.
    mutable std::optional<std::pair<PageSetup, QMarginsF>> margins_;
    mutable std::optional<std::pair<Font, QFontMetricsF>> metrics_;
};

}  // namespace print
