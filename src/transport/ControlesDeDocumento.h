#pragma once

#include "platform/ui/Hint.h"
#include "platform/ui/Twips.h"

#include <QFont>
#include <QString>

class QWidget;

namespace ui {
class CommandButton;
class Label;
class OptionButton;
class TextBox;
}  // namespace ui

// The controls the transport documents lay out alike, placed in twips: boxes
// and name labels one line high in "Courier New", captions and the small
// lookup buttons beside the boxes.
namespace documento {

constexpr int AlturaLinha = 315;

ui::Label* rotulo(QWidget* pai, const QString& texto, int x, int y, int largura);
// The sunken label beside a code box that shows the entry's name.
ui::Label* descricao(QWidget* pai, const char* nome, int x, int y, int largura);
// A lookup button "...", which never takes the focus.
ui::CommandButton* pesquisa(QWidget* pai, const char* nome, const QString& dica, int x, int y);
// An option button with its caption (and its hint, when there is one).
ui::OptionButton* opcao(QWidget* pai, const char* nome, const QString& legenda, const QString& dica, int x, int y,
                        int largura, int altura = AlturaLinha);

template <typename Caixa = ui::TextBox>
Caixa* caixa(QWidget* pai, const char* nome, int maximo, const QString& dica, int x, int y, int largura,
             bool direita = false) {
    auto* c = new Caixa(pai);
    c->setObjectName(QString::fromUtf8(nome));
    c->setMaxLength(maximo);
    c->setFont(QFont(QStringLiteral("Courier New"), 9));
    if (direita) c->setAlignment(Qt::AlignRight);
    if (!dica.isEmpty()) ui::setHint(*c, dica);
    ui::setGeometryTwips(*c, x, y, largura, AlturaLinha);
    return c;
}

}  // namespace documento
