#pragma once

class QPoint;
class QRect;
class QSize;
class QWidget;

// What a window says about where its controls stand, for the checks that
// every control lies inside its window and shows its caption whole. Stored
// as widget properties ("outOfSight", "cutsCaption"), so a layout file can
// set them too.
namespace ui {

// A control kept outside the visible area on purpose: a box that only holds
// the keyboard focus, a value holder nobody sees.
void setOutOfSight(QWidget& control);
bool isOutOfSight(const QWidget& control);

// A caption longer than its control, cut at the edge on purpose: a marquee
// that scrolls through a longer text.
void setCutsCaption(QWidget& control);
bool cutsCaption(const QWidget& control);

// Where a window of `outer` size (its frame included) goes in `area`, the
// screen's free area (clear of task bars and panels): centred, then moved up
// and left by `raise`, and kept wholly inside the area; a window larger than
// the area keeps its title bar and left edge on it.
QPoint centredWithin(const QRect& area, const QSize& outer, const QPoint& raise);

}  // namespace ui
