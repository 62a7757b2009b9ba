#pragma once

#include <QColor>

namespace ui {

// The classic 16-colour palette the windows name their colours by
// (1 dark blue, 15 bright white, 0 black...). Indexes outside 0-15 give black.
QColor qbColor(int index);

}  // namespace ui
