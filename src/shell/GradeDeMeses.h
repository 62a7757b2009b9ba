#pragma once

class QWidget;
namespace ui {
class Label;
class ListBox;
}  // namespace ui

// The pieces of the windows that show a grid of month columns sliding
// sideways under their headings (the six-month balances).
namespace grade {

// A heading over a column: bold white text, centred, on navy or on grey.
ui::Label* Cabeca(QWidget& janela, const char* nome, bool azul);
// The grid itself: fixed-pitch lines, never shortened, moved by the
// window's own scroll bar rather than the list's.
ui::ListBox* Lista(QWidget& janela);

}  // namespace grade
