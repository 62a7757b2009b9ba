/*
 * Handles Enter in the amount and date boxes of an entry and finds the first required box left
 * empty. LigaCaixaDeValor prepares the amount box and lets ConfirmaValor rewrite its text and
 * decide whether the entry goes on. ConfirmaData does the like for a date, but returns how it
 * ended and leaves the next step to its caller.
 */
#include "banking/CaixaDeValor.h"

#include "core/ValidaData.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/QBColor.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"

#include <algorithm>

namespace {

const QString Zero = QStringLiteral("0,00");

}  // namespace

bool SemValor(const QString& texto) { return texto.isEmpty() || texto == Zero; }

bool ConfirmaValor(ui::TextBox& caixa) {
    const std::optional<Currency> valor = ui::amountIn(caixa);
    // An empty box becomes "0,00", a number is laid out and any other text clears the box. The
    // amount was read before this rewrite, so the result speaks of what was typed.
    caixa.setText(caixa.text().isEmpty() ? Zero : valor ? ui::shownAmount(*valor) : QString());
    return valor && !valor->isZero();
}

std::optional<CaixaObrigatoria> PrimeiraVazia(std::initializer_list<CaixaObrigatoria> caixas,
                                              const ui::TextBox* valor) {
    for (const CaixaObrigatoria& c : caixas) {
        const auto* data = qobject_cast<const ui::MaskEdBox*>(c.caixa);
        const bool vazia = data             ? data->text() == data->emptyText()
                           : c.caixa == valor ? SemValor(ui::figureText(*c.caixa))
                                              : c.caixa->text().isEmpty();
        if (vazia) return c;
    }
    return std::nullopt;
}

void LigaCaixaDeValor(QObject& janela, ui::TextBox& caixa, std::function<void()> segue, AjustesDoValor ajustes) {
    ui::makeAmountBox(caixa, {.keys = ui::AmountTyping::Keys::Any,
                              .pointIsComma = true,
                              .emptiesNoNumber = true,
                              .takesSign = false});
    const ValorVazio vazio = ajustes.vazio;
    QObject::connect(&caixa, &ui::TextBox::keyPress, &janela, [&caixa, segue = std::move(segue), vazio](int& keyAscii) {
        if (keyAscii != ui::vbKeyReturn) return;
        keyAscii = 0;
        // Must be read before ConfirmaValor, which fills an empty box with "0,00". A zero the user
        // typed is not an empty box, so it stops the entry even under ValorVazio::Segue.
        const bool vazia = caixa.text().isEmpty();
        if (ConfirmaValor(caixa) || (vazia && vazio == ValorVazio::Segue)) segue();
    });
}

void FocaComCores(QWidget* caixa) {
    caixa->setFocus();
    if (auto* texto = qobject_cast<ui::TextBox*>(caixa)) {
        texto->setBackColor(ui::qbColor(1));
        texto->setForeColor(ui::qbColor(15));
        texto->selectAll();
    }
}

QString DataInvalidaDoLancamento() {
    return QStringLiteral("Data inválida. Digite a data no formato <Exemplo> <'01-01-2000'>");
}

DataConfirmada ConfirmaData(ui::MaskEdBox& caixa) {
    if (caixa.text() == caixa.emptyText()) {
        caixa.setText(br::formatDate(Clock::today()));
        return DataConfirmada::Hoje;
    }
    // Kept before ValidaData, which may complete the year in the box. In "01-02-2024" these four
    // characters are "2024", all digits, so a valid date ends as Aceita; any other character among
    // them makes it Completada.
    const QString ano = caixa.text().mid(6, 4);
    const bool anoInteiro = std::all_of(ano.begin(), ano.end(), [](QChar c) { return c.isDigit(); });
    if (!ValidaData(caixa, AnoDigitado::SeculoAtual, DataInvalidaDoLancamento()))
        return DataConfirmada::Recusada;
    return anoInteiro ? DataConfirmada::Aceita : DataConfirmada::Completada;
}
