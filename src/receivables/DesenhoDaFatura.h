#pragma once

#include "platform/ui/AmountBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"

#include <QFont>
#include <QLineEdit>
#include <QObject>
#include <QRegion>
#include <QString>
#include <QWidget>

// How the invoice window and its parts lay out their controls: one font, one
// line height, and each part over the whole window, answering the mouse only
// where its own controls lie.
namespace desenhoDaFatura {

constexpr int Largura = 10200;
constexpr int Altura = 8580;
constexpr int AlturaLinha = 315;

inline QFont courier() { return QFont(QStringLiteral("Courier New"), 9); }

inline ui::Label* rotulo(QWidget* pai, const QString& texto, int x, int y, int largura) {
    auto* r = new ui::Label(pai);
    r->setText(texto);
    r->setFont(courier());
    ui::setGeometryTwips(*r, x, y + 30, largura, 255);
    return r;
}

inline ui::Label* nome(QWidget* pai, const char* objeto, int x, int y, int largura) {
    auto* r = new ui::Label(pai);
    r->setObjectName(QString::fromUtf8(objeto));
    r->setFont(courier());
    r->setFrameShape(QFrame::Panel);
    r->setFrameShadow(QFrame::Sunken);
    ui::setGeometryTwips(*r, x, y, largura, AlturaLinha);
    return r;
}

template <typename Caixa = ui::TextBox>
Caixa* caixa(QWidget* pai, const char* objeto, int maximo, const QString& dica, int x, int y, int largura,
             bool direita = false) {
    auto* c = new Caixa(pai);
    c->setObjectName(QString::fromUtf8(objeto));
    if (maximo > 0) c->setMaxLength(maximo);
    c->setFont(courier());
    c->setDiscardLeadingSpace(true);
    if (direita) c->setAlignment(Qt::AlignRight);
    if (!dica.isEmpty()) ui::setHint(*c, dica);
    ui::setGeometryTwips(*c, x, y, largura, AlturaLinha);
    return c;
}

inline ui::MaskEdBox* caixaDeData(QWidget* pai, const char* objeto, int x, int y) {
    auto* d = caixa<ui::MaskEdBox>(pai, objeto, 10, QString(), x, y, 1200);
    d->setMask(QStringLiteral("##/##/####"));
    d->setText(d->emptyText());
    return d;
}

inline ui::CommandButton* botaoPequeno(QWidget* pai, const char* objeto, const QString& dica, int x, int y) {
    auto* b = new ui::CommandButton(pai);
    b->setObjectName(QString::fromUtf8(objeto));
    b->setText(QStringLiteral("..."));
    b->setFocusPolicy(Qt::NoFocus);
    if (!dica.isEmpty()) ui::setHint(*b, dica);
    ui::setGeometryTwips(*b, x, y, 315, AlturaLinha);
    return b;
}

inline ui::OptionButton* opcao(QWidget* pai, const char* objeto, const QString& legenda, int x, int largura) {
    auto* o = new ui::OptionButton(pai);
    o->setObjectName(QString::fromUtf8(objeto));
    o->setText(legenda);
    o->setFont(courier());
    ui::setGeometryTwips(*o, x, 15, largura, 285);
    return o;
}

inline ui::PictureBox* painel(QWidget* pai, const char* objeto, int x, int y, int largura, int altura) {
    auto* p = new ui::PictureBox(pai);
    p->setObjectName(QString::fromUtf8(objeto));
    ui::setGeometryTwips(*p, x, y, largura, altura);
    return p;
}

// A numeric box takes only what keeps it a number: a key that would make it
// none is refused as it is typed, so that a slip ("12a34", "1.2.3") never
// leaves another figure behind; a text put in otherwise that is no number is
// emptied. Its limit holds for typing: the figure formatted on leaving is
// shown whole. An amount box of the invoice types so too, with a point for
// its decimal comma (ui::makeAmountBox with DigitacaoDeQuantia); a weight, a
// rate or a number is a numeric box.
inline constexpr ui::AmountTyping DigitacaoDeQuantia{ui::AmountTyping::Keys::KeepNumber, true, true};

// What an amount box of the invoice holds, as it shows it; nothing counts as 0.
inline Currency quantiaEm(const ui::TextBox& caixa) { return ui::amountIn(caixa).value_or(Currency()); }

inline void filtroNumerico(ui::TextBox* caixa, bool pontoEmVirgula = false) {
    ui::typeAsNumber(*caixa, {ui::AmountTyping::Keys::KeepNumber, pontoEmVirgula, true});
}

// A part lies over the whole window, so that its controls keep the window's
// places; it takes the mouse only where its controls are, shown or hidden,
// and leaves the rest to the parts beneath.
inline void sobreAJanela(QWidget& parte) {
    ui::setGeometryTwips(parte, 0, 0, Largura, Altura);
    QRegion ocupada;
    for (const QWidget* w : parte.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) ocupada += w->geometry();
    parte.setMask(ocupada);
}

}  // namespace desenhoDaFatura
