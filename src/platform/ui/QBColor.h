#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace ui {

// The classic 16-colour palette the windows name their colours by
// (1 dark blue, 15 bright white, 0 black...). Indexes outside 0-15 give black.
QColor qbColor(int index);

// One colour of a control's palette (its back or fore colour).
void setColour(QWidget& control, QPalette::ColorRole role, const QColor& colour);

}  // namespace ui
