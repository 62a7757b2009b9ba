#pragma once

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

}  // namespace ui
