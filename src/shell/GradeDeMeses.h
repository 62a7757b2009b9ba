#pragma once

#include <QString>

#include <cstddef>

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
// The grid itself, its lines never shortened, moved by the window's own
// scroll bar rather than the list's.
void PreparaLista(ui::ListBox& lista);
// The caption before the name of what the grid is about: a navy heading,
// its text to the left in 11 points.
ui::Label* Legenda(QWidget& janela, const char* nome, const QString& texto);

// A heading over a column of the grid, kept in the window's member.
template <class Janela>
struct CabecaDaColuna {
    ui::Label* Janela::*rotulo;
    const char* nome;
    int esquerda;  // in twips, before the grid slides
    int largura;
    bool azul;
};

// A heading placed in the row over the grid, slid left by the distance given.
void PoeCabeca(ui::Label& cabeca, int esquerda, int largura);

// The headings slid left with the grid (0: in their first places).
template <class Janela, std::size_t N>
void DeslizaCabecas(const Janela& janela, const CabecaDaColuna<Janela> (&cabecas)[N], int deslocamento) {
    for (const CabecaDaColuna<Janela>& c : cabecas) PoeCabeca(*(janela.*c.rotulo), c.esquerda - deslocamento, c.largura);
}

template <class Janela, std::size_t N>
void CriaCabecas(Janela& janela, const CabecaDaColuna<Janela> (&cabecas)[N]) {
    for (const CabecaDaColuna<Janela>& c : cabecas) janela.*c.rotulo = Cabeca(janela, c.nome, c.azul);
    DeslizaCabecas(janela, cabecas, 0);
}

}  // namespace grade
