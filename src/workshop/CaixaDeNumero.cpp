/*
 * Ties typing, leaving and Enter to one set of layout settings, so a number box shows the same
 * decimals and grouping by either route, and text that does not parse is kept.
 */
#include "workshop/CaixaDeNumero.h"

#include "platform/ui/TextBox.h"
#include "platform/value/Quantity.h"

void CaixaDeNumero::liga(ui::TextBox& caixa) const {
    if (digitaveis > 0) caixa.setMaxLength(digitaveis);
    ui::typeAsNumber(caixa, Digitacao,
                     formataAoSair ? std::optional<ui::NumberLayout>({decimais, agrupa}) : std::nullopt);
}

void CaixaDeNumero::completa(ui::TextBox& caixa) const {
    caixa.setText(caixa.text().isEmpty() ? vazia : formata(ui::figureText(caixa)));
}

QString CaixaDeNumero::formata(const QString& texto) const {
    const auto numero = Quantity::parse(texto);
    return numero ? numero->toString(decimais, agrupa) : texto;
}
