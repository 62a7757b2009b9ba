#pragma once

#include <QString>

class QWidget;

namespace ui {
class CommandButton;
class Form;
class Label;
class TextBox;
}  // namespace ui

// The controls the workshop's movement windows lay out, in twips, in the
// fixed-pitch font of their data.

// A caption; named when the window changes it.
ui::Label* CriaRotulo(QWidget* pai, const QString& texto, int esquerda, int topo, int largura,
                      const QString& nome = QString());
// A button that Enter does not press from elsewhere in the window.
ui::CommandButton* CriaBotao(QWidget* pai, const QString& nome, const QString& legenda, const QString& dica,
                             int esquerda, int topo, int largura);
// A text box one line high, back to black on white when left.
ui::TextBox* CriaCaixa(QWidget* pai, const QString& nome, int maximo, const QString& dica, int esquerda, int topo,
                       int largura);
// The window's hint line across its width, at the given height, and the
// window's own hint (none: the window has no hint of its own).
ui::Label* CriaMensagem(ui::Form& janela, int topo, const QString& dicaDaJanela);
