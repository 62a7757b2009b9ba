#pragma once

#include <array>

class QWidget;
namespace ui {
class Label;
class ListBox;
}  // namespace ui

// The list of a ledger sheet on screen, with the titles of its columns above
// it ("Data", "Histórico", "Débito", "Crédito", "Saldo", named Label1 to
// Label5), all in the list's fixed-pitch font, at the window's left under its
// first line and wide enough for a whole line of the sheet.
struct ListaDaFicha {
    std::array<ui::Label*, 5> titulos;
    ui::ListBox* lista;
    int largura;  // of the list, in pixels
};

ListaDaFicha CriaListaDaFicha(QWidget* janela, bool negrito);
