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

// What drawing in one font needs. Making it costs more than drawing a
// line, so the pages of a document share it.
struct FontInUse {
    explicit FontInUse(const Font& font)
        : qfont(font.qfont()), metrics(qfont), raw(QRawFont::fromFont(qfont)), ascent(metrics.ascent()),
          widestCharacter(metrics.maxWidth()) {}
    QFont qfont;
    QFontMetricsF metrics;
    QRawFont raw;
    double ascent;
    double widestCharacter;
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
// painter is given it only for what it lays out itself.
class ItemPainter {
public:
    ItemPainter(QPainter& painter, FontsInUse& fonts) : painter_(painter), fonts_(fonts) {}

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
        case Item::Kind::Line: painter_.drawLine(item.line); break;
        case Item::Kind::Box:
            if (item.filled) painter_.fillRect(item.rect, Qt::black);
            else painter_.drawRect(item.rect);
            break;
        case Item::Kind::Image: {
            QRectF target(item.rect.topLeft(), QSizeF(item.image.size()).scaled(item.rect.size(), Qt::KeepAspectRatio));
            painter_.drawImage(target, item.image);
            break;
        }
        }
    }

private:
    void useFont(const Font& font) {
        if (font_ && *font_ == font) return;
        font_ = &font;
        use_ = &fonts_.of(font);
        painterHasFont_ = false;
    }

    QPainter& painterInFont() {
        if (!painterHasFont_) painter_.setFont(use_->qfont);
        painterHasFont_ = true;
        return painter_;
    }

    // Whether the line surely fits the width without measuring it: in the
    // fixed-pitch fonts of most printouts every character is the widest.
    bool surelyFits(const QString& text, double width) const { return double(text.size()) * use_->widestCharacter <= width; }

    // The glyphs of a line of the Latin alphabets, each after the one before
    // as the font spaces them: such a line needs no shaping, which costs more
    // than the drawing. None for other scripts, combining marks or a
    // character the font lacks (the painter then finds a font that has it).
    std::optional<QGlyphRun> glyphsOf(const QString& text) const {
        constexpr char16_t combiningMarks = 0x0300;
        for (const QChar c : text)
            if (c.unicode() >= combiningMarks) return std::nullopt;
        const QList<quint32> glyphs = use_->raw.glyphIndexesForString(text);
        if (glyphs.size() != text.size() || glyphs.contains(0u)) return std::nullopt;
        QList<QPointF> positions;
        positions.reserve(glyphs.size());
        QPointF next;
        for (const QPointF& advance : use_->raw.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances)) {
            positions.append(next);
            next += advance;
        }
        QGlyphRun run;
        run.setRawFont(use_->raw);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        run.setBoundingRect(QRectF(0, -use_->ascent, next.x(), use_->metrics.height()));
        return run;
    }

    // A line whose text starts at `left`, its top at `top`.
    void drawTextLine(double left, double top, const QString& text) {
        if (const std::optional<QGlyphRun> run = glyphsOf(text)) painter_.drawGlyphRun(QPointF(left, top + use_->ascent), *run);
        else painterInFont().drawText(QPointF(left, top + use_->ascent), text);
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
        const std::optional<QGlyphRun> run = oneLine ? glyphsOf(item.text) : std::nullopt;
        const double width = run ? run->boundingRect().width() : oneLine ? use_->metrics.horizontalAdvance(item.text) : 0;
        if (oneLine && width <= item.rect.width()) {
            const double free = item.rect.width() - width;
            const double left = item.rect.left() + (item.align == Align::Centre ? free / 2
                                                    : item.align == Align::Right ? free
                                                                                 : 0);
            const QPointF baseline(left, item.rect.top() + use_->ascent);
            if (run) painter_.drawGlyphRun(baseline, *run);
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
        painter_.save();
        painter_.translate(item.rect.topLeft());
        const double scale = item.rect.width() / item.source.width();
        painter_.scale(scale, scale);
        painter_.translate(-item.source.topLeft());
        item.richText->drawContents(&painter_, item.source);
        painter_.restore();
    }

    QPainter& painter_;
    const Font* font_ = nullptr;
    FontsInUse& fonts_;
    const FontInUse* use_ = nullptr;
    bool painterHasFont_ = false;
};

// The page's margins, or the device's least ones where they are wider: a
// printer prints nothing under them.
QPageLayout layoutOf(const Page& page, const QPageLayout& current) {
    const PageSetup& setup = page.setup;
    const QPageSize size(setup.paper / TwipsPerPoint, QPageSize::Point, QString(), QPageSize::ExactMatch);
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

void paintPage(const Page& page, QPainter& painter, FontsInUse& fonts) {
    painter.save();
    painter.setPen(QPen(Qt::black, 15));  // a line a pixel wide on the screen, hairline-thin on paper
    painter.setBrush(Qt::NoBrush);
    painter.scale(page.scale, page.scale);
    ItemPainter items(painter, fonts);
    for (const Item& item : page.items) items.paint(item);
    painter.restore();
}

}  // namespace

QStringList Document::texts(int page) const {
    QStringList result;
    for (const Item& item : pages.at(page).items)
        if (item.kind == Item::Kind::Text || item.kind == Item::Kind::TextInRect) result.append(item.text);
    return result;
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
        paintPage(pages[i], painter, fonts);
    }
    return painter.end();
}

}  // namespace print
