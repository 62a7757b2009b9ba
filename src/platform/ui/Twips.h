#pragma once

class QWidget;

// Positions and sizes the windows give in twips: 1440 to the inch, 15 to a
// pixel at 96 dots per inch. For a top-level window left and top place its
// outer frame, width and height its client area.
namespace ui {

constexpr int twipsPerPixel = 15;

int twipsToPixels(int twips);
int pixelsToTwips(int pixels);

int leftTwips(const QWidget& widget);
int topTwips(const QWidget& widget);
int widthTwips(const QWidget& widget);
int heightTwips(const QWidget& widget);

void setLeftTwips(QWidget& widget, int twips);
void setTopTwips(QWidget& widget, int twips);
void setWidthTwips(QWidget& widget, int twips);
void setHeightTwips(QWidget& widget, int twips);
void setGeometryTwips(QWidget& widget, int left, int top, int width, int height);

}  // namespace ui
