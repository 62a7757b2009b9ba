/*
 * Turns the controls of a form into lines of text and compares two such lists. telaDa only reads
 * the window, so it can be called before and after an action, and its two results go to
 * diferencaDasLinhas.
 */
#include "TelaDaJanela.h"

#include "platform/ui/AmountBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Currency.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

// A control inside a disabled panel counts as off too, since isEnabled follows the parents.
QString ligado(const QWidget& controle) {
    return controle.isEnabled() ? QStringLiteral(" on") : QStringLiteral(" off");
}

}  // namespace

QStringList telaDa(const ui::Form& janela) {
    QStringList tela;
    for (const QLineEdit* caixa : janela.findChildren<QLineEdit*>()) {
        const auto* quantia = qobject_cast<const ui::TextBox*>(caixa);
        // An amount box that gives no amount reads 0,00, the same as one holding zero.
        tela << caixa->objectName() + QStringLiteral(": ") +
                    (quantia && ui::isAmountBox(*quantia) ? ui::amountIn(*quantia).value_or(Currency()).toString(2)
                                                          : caixa->text()) +
                    ligado(*caixa);
    }
    for (const QLabel* rotulo : janela.findChildren<QLabel*>())
        if (!rotulo->objectName().isEmpty() && rotulo != janela.hintLabel())
            tela << rotulo->objectName() + QStringLiteral(": ") + rotulo->text();
    for (const QListWidget* lista : janela.findChildren<QListWidget*>())
        for (int i = 0; i < lista->count(); ++i) tela << lista->objectName() + QStringLiteral(": ") + lista->item(i)->text();
    for (const ui::CommandButton* botao : janela.findChildren<ui::CommandButton*>())
        tela << botao->objectName() + ligado(*botao);
    return tela;
}

// Lines are compared by presence alone: a change of order, or of how often a line repeats, gives
// no difference. Equal lists return a lone line break, not an empty string.
QString diferencaDasLinhas(const QStringList& antes, const QStringList& depois) {
    QStringList linhas;
    for (const QString& linha : antes)
        if (!depois.contains(linha)) linhas << QStringLiteral("- ") + linha;
    for (const QString& linha : depois)
        if (!antes.contains(linha)) linhas << QStringLiteral("+ ") + linha;
    return QStringLiteral("\n") + linhas.join(QLatin1Char('\n'));
}
