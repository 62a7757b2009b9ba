/*
 * Creates the captions, name labels, lookup buttons and option buttons of the transport documents,
 * each under the parent it is given, placed in twips and returned for the caller to wire.
 */
#include "transport/ControlesDeDocumento.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"

namespace documento {

ui::Label* rotulo(QWidget* pai, const QString& texto, int x, int y, int largura) {
    auto* r = new ui::Label(pai);
    r->setText(texto);
    ui::setGeometryTwips(*r, x, y, largura, 255);
    return r;
}

ui::Label* descricao(QWidget* pai, const char* nome, int x, int y, int largura) {
    auto* r = new ui::Label(pai);
    r->setObjectName(QString::fromUtf8(nome));
    r->setFont(QFont(QStringLiteral("Courier New"), 9));
    r->setFrameShape(QFrame::Panel);
    r->setFrameShadow(QFrame::Sunken);
    ui::setGeometryTwips(*r, x, y, largura, AlturaLinha);
    return r;
}

// Clicking it leaves the focus in the box beside it, so the click alone does not set off that
// box's check on leaving. Auto-default is off because Qt would otherwise let Enter press the
// button in a dialog, where the boxes handle Enter themselves.
ui::CommandButton* pesquisa(QWidget* pai, const char* nome, const QString& dica, int x, int y) {
    auto* b = new ui::CommandButton(pai);
    b->setObjectName(QString::fromUtf8(nome));
    b->setText(QStringLiteral("..."));
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    if (!dica.isEmpty()) ui::setHint(*b, dica);
    ui::setGeometryTwips(*b, x, y, 315, AlturaLinha);
    return b;
}

// An empty dica sets no hint at all.
ui::OptionButton* opcao(QWidget* pai, const char* nome, const QString& legenda, const QString& dica, int x, int y,
                        int largura, int altura) {
    auto* o = new ui::OptionButton(pai);
    o->setObjectName(QString::fromUtf8(nome));
    o->setText(legenda);
    if (!dica.isEmpty()) ui::setHint(*o, dica);
    ui::setGeometryTwips(*o, x, y, largura, altura);
    return o;
}

}  // namespace documento
