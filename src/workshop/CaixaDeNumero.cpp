#include "workshop/CaixaDeNumero.h"

#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"

#include <QObject>

void CaixaDeNumero::liga(ui::TextBox& caixa) const {
    if (digitaveis > 0) caixa.setMaxLength(32767);
    QObject::connect(&caixa, &ui::TextBox::keyPress, &caixa, [&caixa, limite = digitaveis](int& keyAscii) {
        if (keyAscii == '.') keyAscii = ',';
        const bool cabe = limite == 0 || caixa.text().size() - caixa.selectedText().size() < limite;
        if (keyAscii >= 32 && !cabe) keyAscii = 0;
    });
    // A comma or a sign alone is where a number starts, not a number yet:
    // it goes with the rest of a text that is none.
    QObject::connect(&caixa, &QLineEdit::textChanged, &caixa, [&caixa](const QString& texto) {
        if (!texto.isEmpty() && !br::isNumeric(texto)) caixa.clear();
    });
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
