/*
 * Builds captions, buttons, text boxes and the hint line with fixed heights and shared settings,
 * so a window gives only position, width and texts. Each control is created with a parent, which
 * owns and deletes it, so callers must not delete the returned pointer while the parent still
 * holds it.
 */
#include "workshop/Controles.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"

#include <QFont>

ui::Label* CriaRotulo(QWidget* pai, const QString& texto, int esquerda, int topo, int largura, const QString& nome) {
    auto* r = new ui::Label(pai);
    if (!nome.isEmpty()) r->setObjectName(nome);
    r->setText(texto);
    r->setFont(QFont(QStringLiteral("Courier New"), 9));
    ui::setGeometryTwips(*r, esquerda, topo, largura, 255);
    return r;
}

ui::CommandButton* CriaBotao(QWidget* pai, const QString& nome, const QString& legenda, const QString& dica, int esquerda,
                         int topo, int largura) {
    auto* b = new ui::CommandButton(pai);
    b->setObjectName(nome);
    b->setText(legenda);
    // Inside a dialog Qt makes push buttons auto-default, and Enter could then press one while
    // another control has the focus.
    b->setAutoDefault(false);
    if (!dica.isEmpty()) ui::setHint(*b, dica);
    ui::setGeometryTwips(*b, esquerda, topo, largura, 375);
    return b;
}

ui::TextBox* CriaCaixa(QWidget* pai, const QString& nome, int maximo, const QString& dica, int esquerda, int topo,
                   int largura) {
    auto* c = new ui::TextBox(pai);
    c->setObjectName(nome);
    c->setMaxLength(maximo);
    c->setFont(QFont(QStringLiteral("Courier New"), 9));
    c->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
    if (!dica.isEmpty()) ui::setHint(*c, dica);
    ui::setGeometryTwips(*c, esquerda, topo, largura, 315);
    return c;
}

ui::Label* CriaMensagem(ui::Form& janela, int topo, const QString& dicaDaJanela) {
    auto* mensagem = new ui::Label(&janela);
    mensagem->setObjectName(QStringLiteral("Mensagem"));
    // Leaves 120 twips free on each side: a window 9000 wide gets a line of 8760. The width is
    // read once, so the window needs its size before this call.
    ui::setGeometryTwips(*mensagem, 120, topo, ui::widthTwips(janela) - 240, 255);
    janela.setHintLabel(mensagem);
    if (!dicaDaJanela.isEmpty()) ui::setHint(janela, dicaDaJanela);
    return mensagem;
}
