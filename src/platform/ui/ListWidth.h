#pragma once

class QListWidget;

namespace ui {

// Whether the width leaves room for the vertical scroll bar a long list shows
// beside its lines.
enum class ScrollBarRoom { None, Vertical };

// The width in twips a list needs to show lines of that many characters of
// its fixed-pitch font whole, frame and item margins included. The stand-in
// fonts are a little wider than the old screen's, so a grid laid out for
// them in twips may need more.
int twipsForColumns(const QListWidget& list, int characters, ScrollBarRoom room = ScrollBarRoom::None);

}  // namespace ui
