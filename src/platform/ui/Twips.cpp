/*
 * Reads and sets a widget's place and size in twips through two conversions. Pixels to twips is
 * exact, twips to pixels rounds, so a value may read back changed: 100 is set as 7 pixels and read
 * as 105.
 */
#include "platform/ui/Twips.h"

#include <QWidget>
#include <QtMath>

namespace ui {

// The division is done in double to leave qRound a fraction: 100 / 15 is 6.67 and gives 7, where
// integer division would give 6.
int twipsToPixels(int twips) { return qRound(twips / double(twipsPerPixel)); }
int pixelsToTwips(int pixels) { return pixels * twipsPerPixel; }

int leftTwips(const QWidget& widget) { return pixelsToTwips(widget.pos().x()); }
int topTwips(const QWidget& widget) { return pixelsToTwips(widget.pos().y()); }
int widthTwips(const QWidget& widget) { return pixelsToTwips(widget.width()); }
int heightTwips(const QWidget& widget) { return pixelsToTwips(widget.height()); }

// move() and resize() take both values, so the one not being set is passed back in pixels, free of
// any rounding.
void setLeftTwips(QWidget& widget, int twips) { widget.move(twipsToPixels(twips), widget.pos().y()); }
void setTopTwips(QWidget& widget, int twips) { widget.move(widget.pos().x(), twipsToPixels(twips)); }
void setWidthTwips(QWidget& widget, int twips) { widget.resize(twipsToPixels(twips), widget.height()); }
void setHeightTwips(QWidget& widget, int twips) { widget.resize(widget.width(), twipsToPixels(twips)); }

void setGeometryTwips(QWidget& widget, int left, int top, int width, int height) {
    widget.move(twipsToPixels(left), twipsToPixels(top));
    widget.resize(twipsToPixels(width), twipsToPixels(height));
}

}  // namespace ui
