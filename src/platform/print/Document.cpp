#include "platform/print/Document.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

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
    case Item::Kind::Image: {
        QRectF target(item.rect.topLeft(), QSizeF(item.image.size()).scaled(item.rect.size(), Qt::KeepAspectRatio));
        painter.drawImage(target, item.image);
        break;
    }
    }
}

QPageLayout layoutOf(const PageSetup& setup, bool zeroMargins, const QPageLayout& current) {
    const QPageSize size(setup.paper / TwipsPerPoint, QPageSize::Point, QString(), QPageSize::ExactMatch);
    const auto orientation = setup.orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    const QMarginsF margins = zeroMargins ? QMarginsF() : current.margins(QPageLayout::Point);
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
    for (const Item& item : pages.at(page).items) paintItem(item, painter);
    painter.restore();
}

bool Document::render(QPagedPaintDevice& device, bool zeroMargins) const {
    if (pages.empty()) return true;
    device.setPageLayout(layoutOf(pages.front().setup, zeroMargins, device.pageLayout()));
    QPainter painter;
    if (!painter.begin(&device)) return false;
    for (int i = 0; i < pageCount(); ++i) {
        if (i > 0) {
            device.setPageLayout(layoutOf(pages[i].setup, zeroMargins, device.pageLayout()));
            if (!device.newPage()) return false;
        }
        painter.resetTransform();
        painter.scale(device.logicalDpiX() / TwipsPerInch, device.logicalDpiY() / TwipsPerInch);
        paint(i, painter);
    }
    return painter.end();
}

}  // namespace print
