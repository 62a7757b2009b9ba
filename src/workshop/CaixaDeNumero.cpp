#include "workshop/CaixaDeNumero.h"

#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"

#include <QObject>

void CaixaDeNumero::liga(ui::TextBox& caixa) const {
    if (digitaveis > 0) caixa.setMaxLength(digitaveis);
    ui::typeAsNumber(caixa, Digitacao);
    if (!formataAoSair) return;
    QObject::connect(&caixa, &ui::TextBox::lostFocus, &caixa, [formato = *this, &caixa] { caixa.setText(formato.formata(caixa.text())); });
}

void CaixaDeNumero::completa(ui::TextBox& caixa) const {
    caixa.setText(caixa.text().isEmpty() ? vazia : formata(caixa.text()));
}

QString CaixaDeNumero::formata(const QString& texto) const {
    const auto numero = br::parseNumber(texto);
    return numero ? br::formatNumber(*numero, decimais, agrupa) : texto;
}
