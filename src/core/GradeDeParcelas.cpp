/*
 * Builds the rows of an instalment grid and holds the checks its windows share. montaLinhaDaGrade
 * in the header calls criaLinhaDeParcela and ties each row's signals to the window's handlers,
 * which can then use the functions here. Nothing is kept between calls: refusals go out through
 * the caller's RecusaDaLinha or come back as a RecusaDeParcela. Rows count from 1.
 */
#include "core/GradeDeParcelas.h"

#include "platform/ui/AmountBox.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Twips.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"

#include <QDate>
#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

// The returned struct only points at the controls: the window owns the panel and the panel owns
// the rest, so none of them is deleted by hand. Showing or hiding the panel does the same for the
// whole row.
LinhaDeParcela criaLinhaDeParcela(QWidget& janela, int i, const MedidasDaGrade& m) {
    const QFont fixa(QStringLiteral("Courier New"), 9);
    LinhaDeParcela l{};
    l.painel = new ui::Panel(&janela);
    l.painel->setObjectName(QStringLiteral("PicParcela%1").arg(i));
    // With topo 600 and passo 400, row 3 starts at 600 + 400 * 2 = 1400 twips.
    ui::setGeometryTwips(*l.painel, m.esquerda, m.topo + m.passo * (i - 1), m.largura, m.altura);
    l.painel->hide();

    l.rotulo = new ui::Label(l.painel);
    l.rotulo->setObjectName(QStringLiteral("LblParcela%1").arg(i));
    if (m.fonteFixa) l.rotulo->setFont(fixa);
    // The number is padded to two places, " 3" beside "12", which keeps the captions aligned in
    // the fixed font.
    l.rotulo->setText(QStringLiteral("%1ª Parcela........:").arg(i, 2));
    ui::setGeometryTwips(*l.rotulo, m.esquerdaRotulo, 60, m.larguraRotulo, 255);

    l.valor = new ui::TextBox(l.painel);
    l.valor->setObjectName(QStringLiteral("TxtValor%1").arg(i));
    if (m.fonteFixa) l.valor->setFont(fixa);
    l.valor->setAlignment(Qt::AlignRight);
    if (m.maximoValor > 0) l.valor->setMaxLength(m.maximoValor);
    ui::makeAmountBox(*l.valor, {ui::AmountTyping::Keys::DigitsOnly, true, true});
    ui::setGeometryTwips(*l.valor, m.esquerdaValor, 30, m.larguraValor, 315);

    l.em = new ui::Label(l.painel);
    l.em->setText(QStringLiteral("em"));
    ui::setGeometryTwips(*l.em, m.esquerdaEm, 60, 240, 255);

    l.vencimento = new ui::MaskEdBox(l.painel);
    l.vencimento->setObjectName(QStringLiteral("TxtVencimento%1").arg(i));
    if (m.fonteFixa) l.vencimento->setFont(fixa);
    l.vencimento->setMask(QStringLiteral("##/##/####"));
    ui::setGeometryTwips(*l.vencimento, m.esquerdaVencimento, 30, m.larguraVencimento, 315);
    l.painel->setFocusProxy(l.valor);
    return l;
}

QFrame* linhaDaMoldura(QWidget& janela, bool horizontal) {
    auto* l = new QFrame(&janela);
    l->setFrameShape(horizontal ? QFrame::HLine : QFrame::VLine);
    l->setFrameShadow(QFrame::Plain);
    return l;
}

void centraGrade(QWidget& janela) {
    const QRect tela = (janela.screen() ? janela.screen() : QGuiApplication::primaryScreen())->geometry();
    // The lower bound keeps the top edge on the screen: 800 pixels of screen and 790 of window
    // give 5, less 14 for 210 twips at 15 a pixel, so -9 becomes 0.
    janela.move((tela.width() - janela.width()) / 2,
                std::max(0, (tela.height() - janela.height()) / 2 - ui::twipsToPixels(210)));
}

void teclaDoValor(int& keyAscii, bool controlePassa) {
    // Enter (13) turns into 0 unless controlePassa is set, so a handler that acts on Enter must
    // look at the key first.
    if (keyAscii < 32 && keyAscii != ui::vbKeyBack && !controlePassa) keyAscii = 0;
}

void confirmaValorDaLinha(ui::TextBox& valor, QWidget& vencimento, const RecusaDaLinha& recusa) {
    if (!valor.text().isEmpty() && ui::figureText(valor) != QStringLiteral("0,00")) {
        vencimento.setFocus();
        return;
    }
    recusa(QStringLiteral("Atenção!!! Valor não pode ser vazio ou igual a zero."));
    valor.clear();
}

bool aceitaValorDaLinha(ui::TextBox& valor, const RecusaDaLinha& recusa) {
    const std::optional<Currency> quantia = ui::amountIn(valor);
    // Laid out before the comparison, so that zero is tested in the one form "0,00" however it was
    // typed.
    if (quantia) valor.setText(ui::shownAmount(*quantia));
    if (quantia && ui::figureText(valor) != QStringLiteral("0,00")) return true;
    recusa(QStringLiteral("Atenção!!! Esta valor não é válido. Digite um valor diferente de vazio e maior que zero."));
    valor.clear();
    return false;
}

// The first failure wins, in the order amount, sign, date. Only an amount of zero or less asks for
// its box to be emptied; other entries stay for correction.
std::optional<RecusaDeParcela> confereLinha(int i, ui::TextBox& valor, ui::MaskEdBox& vencimento) {
    const std::optional<Currency> quantia = ui::amountIn(valor);
    if (!quantia)
        return RecusaDeParcela{QStringLiteral("Atenção!!! Você deve digitar um valor válido para a %1ª parcela.").arg(i),
                               &valor, false};
    if (*quantia <= Currency())
        return RecusaDeParcela{
            QStringLiteral("Atenção!!! Você deve digitar um valor maior que zero para a %1ª parcela.").arg(i), &valor,
            true};
    // An impossible date such as 31/02/2024 fails here, as does a mask not fully typed.
    if (!QDate::fromString(vencimento.text(), QStringLiteral("dd/MM/yyyy")).isValid())
        return RecusaDeParcela{QStringLiteral("Atenção!!! Você deve digitar uma data válida para a %1ª parcela.").arg(i),
                               &vencimento, false};
    return std::nullopt;
}

void preencheHoje(ui::MaskEdBox& vencimento) {
    // A masked box with nothing typed is compared with its own empty text, not with an empty
    // string. A half-typed date is left as it is, for confereLinha to refuse.
    if (vencimento.text() == vencimento.emptyText())
        vencimento.setText(Clock::today().toString(QStringLiteral("dd/MM/yyyy")));
}
