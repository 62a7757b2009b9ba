#include "platform/print/Document.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>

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

void paintItem(const Item& item, QPainter& painter) {
    switch (item.kind) {
    case Item::Kind::Text:
        painter.setFont(item.font.qfont());
        painter.drawText(item.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, item.text);
        break;
    case Item::Kind::TextInRect: {
        painter.setFont(item.font.qfont());
        const int flags = alignmentFlags(item.align) | Qt::AlignTop | (item.wrap ? Qt::TextWordWrap : Qt::TextSingleLine);
        painter.save();
        painter.setClipRect(item.rect);
        painter.drawText(item.rect, flags, item.text);
        painter.restore();
        break;
    }
    case Item::Kind::Line:
        painter.drawLine(item.line);
        break;
    case Item::Kind::Box:
        if (item.filled) painter.fillRect(item.rect, Qt::black);
        else painter.drawRect(item.rect);
        break;
    case Item::Kind::RichText: {
        painter.save();
        painter.translate(item.rect.topLeft());
        const double scale = item.rect.width() / item.source.width();
        painter.scale(scale, scale);
        painter.translate(-item.source.topLeft());
        item.richText->drawContents(&painter, item.source);
        painter.restore();
        break;
    }
    case Item::Kind::Image: {
        QRectF target(item.rect.topLeft(), QSizeF(item.image.size()).scaled(item.rect.size(), Qt::KeepAspectRatio));
        painter.drawImage(target, item.image);
        break;
    }
    }
}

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

}  // namespace

QStringList Document::texts(int page) const {
    QStringList result;
    for (const Item& item : pages.at(page).items)
        if (item.kind == Item::Kind::Text || item.kind == Item::Kind::TextInRect) result.append(item.text);
    return result;
}

void Document::paint(int page, QPainter& painter) const {
    painter.save();
    painter.setPen(QPen(Qt::black, 15));  // a line a pixel wide on the screen, hairline-thin on paper
    painter.setBrush(Qt::NoBrush);
    painter.scale(pages.at(page).scale, pages.at(page).scale);
    for (const Item& item : pages.at(page).items) paintItem(item, painter);
    painter.restore();
}

bool Document::render(QPagedPaintDevice& device) const {
    if (pages.empty()) return true;
    device.setPageLayout(layoutOf(pages.front(), device.pageLayout()));
    QPainter painter;
    if (!painter.begin(&device)) return false;
    for (int i = 0; i < pageCount(); ++i) {
        if (i > 0) {
            device.setPageLayout(layoutOf(pages[i], device.pageLayout()));
            if (!device.newPage()) return false;
        }
        painter.resetTransform();
        painter.scale(device.logicalDpiX() / TwipsPerInch, device.logicalDpiY() / TwipsPerInch);
        paint(i, painter);
    }
    return painter.end();
}

}  // namespace print
