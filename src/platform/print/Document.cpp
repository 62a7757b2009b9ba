#include "platform/print/Document.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QTextDocument>
#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace print {

namespace {

int alignmentFlags(Align align) {
    switch (align) {
    case Align::Centre: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    case Align::Left: break;
    }
    return Qt::AlignLeft;
}

// Characters below the combining marks: the Latin alphabets, with their
// accented letters written as one character each.
constexpr char16_t LatinEnd = 0x0300;

// What drawing in one font needs. Making it costs more than drawing a
// line, so the pages of a document share it.
struct FontInUse {
    explicit FontInUse(const Font& font)
        : qfont(font.qfont()), metrics(qfont), raw(QRawFont::fromFont(qfont)), ascent(metrics.ascent()),
          widestCharacter(metrics.maxWidth()), kerns(!raw.fontTable("kern").isEmpty()) {
        QString latin(LatinEnd, Qt::Uninitialized);
        for (char16_t c = 0; c < LatinEnd; ++c) latin[c] = QChar(c);
        latinGlyphs = raw.glyphIndexesForString(latin);
        latinAdvances = raw.advancesForGlyphIndexes(latinGlyphs, QRawFont::SeparateAdvances);
    }
    QFont qfont;
    QFontMetricsF metrics;
    QRawFont raw;
    double ascent;
    double widestCharacter;
    // Whether the font moves some pairs of glyphs closer: then a line's
    // glyphs are spaced pair by pair, otherwise by each glyph's own advance.
    bool kerns;
    // The glyph of each Latin character (0 where the font lacks it) and its
    // advance, looked up once rather than for every line.
    QList<quint32> latinGlyphs;
    QList<QPointF> latinAdvances;
};

// The fonts of a document, made as they are first met (a document has few).
class FontsInUse {
public:
    const FontInUse& of(const Font& font) {
        for (const auto& [made, use] : fonts_)
            if (made == font) return *use;
        fonts_.emplace_back(font, std::make_unique<FontInUse>(font));
        return *fonts_.back().second;
    }

private:
    std::vector<std::pair<Font, std::unique_ptr<FontInUse>>> fonts_;
};

// Draws the items of a page, changing the font only when an item's differs
// from the one before (a page's items come in runs of one font); the
// painter is given it only for what it lays out itself. The lines it lays
// out from glyphs go to the painter together, a row of one font at a time.
class ItemPainter {
public:
    ItemPainter(QPainter& painter, FontsInUse& fonts) : painter_(painter), fonts_(fonts) {}
    ~ItemPainter() { drawWaitingGlyphs(); }
    ItemPainter(const ItemPainter&) = delete;
    ItemPainter& operator=(const ItemPainter&) = delete;

    void paint(const Item& item) {
        switch (item.kind) {
        case Item::Kind::Text:
            useFont(item.font);
            if (item.text.contains(QLatin1Char('\n')))
                painterInFont().drawText(item.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, item.text);
            else
                drawTextLine(item.rect.left(), item.rect.top(), item.text);
            break;
        case Item::Kind::TextInRect: paintInRect(item); break;
        case Item::Kind::RichText: paintRichText(item); break;
        case Item::Kind::Line: painter().drawLine(item.line); break;
        case Item::Kind::Box:
            if (item.filled) painter().fillRect(item.rect, Qt::black);
            else painter().drawRect(item.rect);
            break;
        case Item::Kind::Image: {
            QRectF target(item.rect.topLeft(), QSizeF(item.image.size()).scaled(item.rect.size(), Qt::KeepAspectRatio));
            painter().drawImage(target, item.image);
            break;
        }
        }
    }

private:
    // The glyphs of a line, at their places from its start on its baseline.
    struct LineGlyphs {
        QList<quint32> glyphs;
        QList<QPointF> positions;
        double width = 0;
    };
    struct WaitingGlyphs {
        const FontInUse* font = nullptr;
        double baseline = 0;
        QList<quint32> glyphs;
        QList<QPointF> positions;  // on the page
        QRectF bounds;
    };

    void useFont(const Font& font) {
        if (font_ && *font_ == font) return;
        font_ = &font;
        use_ = &fonts_.of(font);
        painterHasFont_ = false;
    }

    QPainter& painterInFont() {
        if (!painterHasFont_) painter().setFont(use_->qfont);
        painterHasFont_ = true;
        return painter();
    }

    // Whether the line surely fits the width without measuring it: in the
    // fixed-pitch fonts of most printouts every character is the widest.
    bool surelyFits(const QString& text, double width) const { return double(text.size()) * use_->widestCharacter <= width; }

    // The glyphs of a line of the Latin alphabets, each after the one before
    // as the font spaces them: such a line needs no shaping, which costs more
    // than the drawing. Spaces are left out: they draw nothing, and the file
    // would carry each of them. None for other scripts, combining marks or a
    // character the font lacks (the painter then finds a font that has it).
    std::optional<LineGlyphs> glyphsOf(const QString& text) const {
        QList<quint32> glyphs;
        glyphs.reserve(text.size());
        for (const QChar c : text) {
            if (c.unicode() >= LatinEnd || use_->latinGlyphs[c.unicode()] == 0) return std::nullopt;
            glyphs.append(use_->latinGlyphs[c.unicode()]);
        }
        const QList<QPointF> kerned =
            use_->kerns ? use_->raw.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances) : QList<QPointF>();
        LineGlyphs line;
        line.glyphs.reserve(glyphs.size());
        line.positions.reserve(glyphs.size());
        QPointF next;
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            if (text[i] != QLatin1Char(' ')) {
                line.glyphs.append(glyphs[i]);
                line.positions.append(next);
            }
            next += use_->kerns ? kerned[i] : use_->latinAdvances[text[i].unicode()];
        }
        line.width = next.x();
        return line;
    }

    // The glyphs of a line drawn with its baseline starting at `baseline`.
    // They wait to be drawn with the texts that follow on the same baseline
    // in the same font (the columns of a printed row): the painter makes
    // each run of glyphs it is given a text object of its own in a PDF file,
    // which costs as much as the glyphs of a short text.
    void drawGlyphs(const QPointF& baseline, const LineGlyphs& line) {
        if (waiting_.font != use_ || waiting_.baseline != baseline.y()) drawWaitingGlyphs();
        waiting_.font = use_;
        waiting_.baseline = baseline.y();
        waiting_.glyphs.append(line.glyphs);
        for (const QPointF& position : line.positions) waiting_.positions.append(baseline + position);
        waiting_.bounds |= QRectF(baseline.x(), baseline.y() - use_->ascent, line.width, use_->metrics.height());
    }

    void drawWaitingGlyphs() {
        if (!waiting_.glyphs.isEmpty()) {
            QGlyphRun run;
            run.setRawFont(waiting_.font->raw);
            run.setGlyphIndexes(waiting_.glyphs);
            run.setPositions(waiting_.positions);
            run.setBoundingRect(waiting_.bounds);
            painter_.drawGlyphRun(QPointF(), run);
        }
        waiting_ = WaitingGlyphs();
    }

    // The painter, once the glyphs waiting are drawn: what it draws next
    // comes after them.
    QPainter& painter() {
        drawWaitingGlyphs();
        return painter_;
    }

    // A line whose text starts at `left`, its top at `top`.
    void drawTextLine(double left, double top, const QString& text) {
        const QPointF baseline(left, top + use_->ascent);
        if (const std::optional<LineGlyphs> line = glyphsOf(text)) drawGlyphs(baseline, *line);
        else painterInFont().drawText(baseline, text);
    }

    // A line that fits its box is laid out once and drawn at its place; only
    // a text that wraps, breaks lines or runs past its box is laid out in the
    // box and clipped to it.
    void paintInRect(const Item& item) {
        useFont(item.font);
        const bool oneLine = !item.wrap && !item.text.contains(QLatin1Char('\n'));
        if (oneLine && item.align == Align::Left && surelyFits(item.text, item.rect.width())) {
            drawTextLine(item.rect.left(), item.rect.top(), item.text);
            return;
        }
        const std::optional<LineGlyphs> line = oneLine ? glyphsOf(item.text) : std::nullopt;
        const double width = line ? line->width : oneLine ? use_->metrics.horizontalAdvance(item.text) : 0;
        if (oneLine && width <= item.rect.width()) {
            const double free = item.rect.width() - width;
            const double left = item.rect.left() + (item.align == Align::Centre ? free / 2
                                                    : item.align == Align::Right ? free
                                                                                 : 0);
            const QPointF baseline(left, item.rect.top() + use_->ascent);
            if (line) drawGlyphs(baseline, *line);
            else painterInFont().drawText(baseline, item.text);
            return;
        }
        const int flags = alignmentFlags(item.align) | Qt::AlignTop | (item.wrap ? Qt::TextWordWrap : Qt::TextSingleLine);
        painterInFont().save();
        painter_.setClipRect(item.rect);
        painter_.drawText(item.rect, flags, item.text);
        painter_.restore();
    }

    void paintRichText(const Item& item) {
        painter().save();
        painter_.translate(item.rect.topLeft());
        const double scale = item.rect.width() / item.source.width();
        painter_.scale(scale, scale);
        painter_.translate(-item.source.topLeft());
        item.richText->drawContents(&painter_, item.source);
        painter_.restore();
    }

    QPainter& painter_;
    WaitingGlyphs waiting_;
    const Font* font_ = nullptr;
    FontsInUse& fonts_;
    const FontInUse* use_ = nullptr;
    bool painterHasFont_ = false;
};

// The page's margins, or the device's least ones where they are wider: a
// printer prints nothing under them. The paper goes in whole points, as a
// PDF file declares its pages' size and as the printers' paper sizes are
// named (A4 is 595 by 842), so that the device paints on the paper it says.
QPageLayout layoutOf(const Page& page, const QPageLayout& current) {
    const PageSetup& setup = page.setup;
    const QSizeF points = setup.paper / TwipsPerPoint;
    const QPageSize size(QSize(qRound(points.width()), qRound(points.height())), QString(), QPageSize::ExactMatch);
    const auto orientation = setup.orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    const QMarginsF wanted = page.margins / TwipsPerPoint;
    QPageLayout inPoints = current;
    inPoints.setUnits(QPageLayout::Point);
    const QMarginsF least = inPoints.minimumMargins();
    const QMarginsF margins(std::max(wanted.left(), least.left()), std::max(wanted.top(), least.top()),
                            std::max(wanted.right(), least.right()), std::max(wanted.bottom(), least.bottom()));
    return QPageLayout(size, orientation, margins, QPageLayout::Point);
}

// The PDF engine under every printout takes buffers of megabytes for each
// page and frees them when the page is written; the C library would hand
// them back to the system and have them faulted in anew for the next page,
// which cost more than drawing the page itself. They are kept for reuse.
void keepPageBuffers() {
#ifdef __GLIBC__
    static const bool kept = [] {
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 64 << 20);
        return true;
    }();
    (void)kept;
#endif
}

// How much smaller the page is drawn to stay inside what the device can
// print on (in twips): a paper rounded to whole points may leave a fraction
// of a point less than the page was laid out on.
double fitInside(const Page& page, const QSizeF& printable) {
    const QSizeF laidOut = page.setup.size().shrunkBy(page.margins);
    if (laidOut.isEmpty()) return 1;
    return std::min({1.0, printable.width() / laidOut.width(), printable.height() / laidOut.height()});
}

void paintPage(const Page& page, QPainter& painter, FontsInUse& fonts, double fit = 1) {
    painter.save();
    painter.setPen(QPen(Qt::black, 15));  // a line a pixel wide on the screen, hairline-thin on paper
    painter.setBrush(Qt::NoBrush);
    painter.scale(page.scale * fit, page.scale * fit);
    {  // the glyphs it keeps waiting are drawn when it goes, before the painter is restored
        ItemPainter items(painter, fonts);
        for (const Item& item : page.items) items.paint(item);
    }
    painter.restore();
}

}  // namespace

QStringList Document::texts(int page) const {
    QStringList result;
    for (const Item& item : pages.at(page).items)
        if (item.kind == Item::Kind::Text || item.kind == Item::Kind::TextInRect) result.append(item.text);
    return result;
}

double Document::widest() const {
    double right = 0;
    for (const Page& page : pages)
        for (const Item& item : page.items)
            right = std::max(right, item.kind == Item::Kind::Line ? std::max(item.line.x1(), item.line.x2())
                                                                  : item.rect.right());
    return right;
}

void Document::paint(int page, QPainter& painter) const {
    FontsInUse fonts;
    paintPage(pages.at(page), painter, fonts);
}

bool Document::render(QPagedPaintDevice& device) const {
    if (pages.empty()) return true;
    keepPageBuffers();
    device.setPageLayout(layoutOf(pages.front(), device.pageLayout()));
    QPainter painter;
    if (!painter.begin(&device)) return false;
    FontsInUse fonts;
    for (int i = 0; i < pageCount(); ++i) {
        if (i > 0) {
            // A printer at work refuses a new layout; a page keeps the one before
            // unless its paper or margins differ.
            if (pages[i].setup != pages[i - 1].setup || pages[i].margins != pages[i - 1].margins)
                device.setPageLayout(layoutOf(pages[i], device.pageLayout()));
            if (!device.newPage()) return false;
        }
        painter.resetTransform();
        painter.scale(device.logicalDpiX() / TwipsPerInch, device.logicalDpiY() / TwipsPerInch);
        const QSizeF printable = device.pageLayout().paintRect(QPageLayout::Point).size() * TwipsPerPoint;
        paintPage(pages[i], painter, fonts, fitInside(pages[i], printable));
    }
    return painter.end();
}

}  // namespace print
