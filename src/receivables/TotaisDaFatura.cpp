/*
 * Builds the totals panel of an invoice and keeps its figures in step with the other additions.
 * The figures live in the text boxes themselves: mostra writes them formatted, and total and
 * adiantado read them back. Leaving TxtValorO only emits outrosMudaram; the sums change when a
 * listener calls mostra again.
 */
#include "receivables/TotaisDaFatura.h"

#include "core/Formatacao.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/TextBox.h"
#include "receivables/ApoioDaFatura.h"
#include "receivables/DesenhoDaFatura.h"
#include "receivables/ItensFatura.h"

using namespace apoioDaFatura;
using namespace desenhoDaFatura;

TotaisDaFatura::TotaisDaFatura(QWidget* janela) : QWidget(janela) {
    rotulo(this, QStringLiteral("Valor Total da Fatura..:"), 120, 6180, 2600);
    TxtValorFatura = caixa(this, "TxtValorFatura", 0, QString(), 2720, 6180, 1600, true);
    rotulo(this, QStringLiteral("Valor do Adiantamento..:"), 120, 6600, 2600);
    TxtValorAdiantado = caixa(this, "TxtValorAdiantado", 0, QString(), 2720, 6600, 1600, true);
    for (ui::TextBox* c : {TxtValorFatura, TxtValorAdiantado}) {
        c->setEnabled(false);
        ui::makeAmountBox(*c);
    }
    rotulo(this, QStringLiteral("Outros Acrescimos......:"), 120, 7020, 2600);
    TxtOutros = caixa(this, "TxtOutros", 80, QStringLiteral("Digite aqui o qualquer valor a acrescentar na fatura."),
                      2720, 7020, 4400);
    TxtOutros->setCaseMode(ui::TextBox::CaseMode::Proper);
    rotulo(this, QStringLiteral("Valor......:"), 7260, 7020, 1300);
    TxtValorO = caixa(this, "TxtValorO", 10, QStringLiteral("Digite aqui o valor das outras despesas."), 8580, 7020,
                      1500, true);
    TxtObs = new ui::TextBox(this);
    TxtObs->setObjectName(QStringLiteral("TxtObs"));
    TxtObs->setVisible(false);
    TxtObs->setEnabled(false);
    sobreAJanela(*this);
}

// The boxes open in a chain: pagador holds back TxtOutros, and TxtOutros holds back TxtValorO.
ColunasDoRegistro TotaisDaFatura::colunas(QWidget* pagador, QWidget* aposValor) const {
    return {
        colunaDe::texto("outrosvalores", TxtOutros).portao(pagador).enterDaJanela(),
        colunaDe::dinheiro("valoro", TxtValorO)
            .formato("#,###,##0.00")
            .vazio(Vazio::Zero)
            .gravaSo(Quando::Preenchida)
            .portao(TxtOutros)
            .proximo(aposValor),
    };
}

ColunasDoRegistro TotaisDaFatura::colunasDaObservacao() const {
    return {colunaDe::texto("Observacao", TxtObs).enterDaJanela()};
}

void TotaisDaFatura::liga() {
    ui::makeAmountBox(*TxtValorO, DigitacaoDeQuantia);
    ui::connectHandlersByName(*this);
}

namespace {

QString mostrado(Currency valor) {
    return FormataCampo(QVariant::fromValue(valor), QStringLiteral("##,###,##0.00"));
}

}  // namespace

// The charged amount stands alone and is not taken off: items of 1000.00 with 50.00 of additions
// and 200.00 charged show 1050.00 and 200.00.
void TotaisDaFatura::mostra(Currency valores, Currency cobrado, Currency outros) {
    TxtValorFatura->setText(mostrado(valores + outros));
    TxtValorAdiantado->setText(mostrado(cobrado));
}

// An empty box falls back on outrosGuardados_; a filled one wins even when its text gives no
// amount, which then counts as zero. With 50.00 stored and items of 1000.00 the total is 1050.00;
// typing 20.00 makes it 1020.00.
void TotaisDaFatura::mostra(Currency valores, Currency cobrado) {
    mostra(valores, cobrado, TxtValorO->text().isEmpty() ? outrosGuardados_ : ui::amountIn(*TxtValorO).value_or(Currency()));
}

// Reads the shown figure, so it is only as fresh as the last call of mostra.
Currency TotaisDaFatura::total() const { return quantia(ui::figureText(*TxtValorFatura)); }

Currency TotaisDaFatura::adiantado() const { return quantia(ui::figureText(*TxtValorAdiantado)); }

// The invoice total takes the other additions in as soon as they are typed,
// so that it always shows what closing the invoice would store.
void TotaisDaFatura::TxtValorO_LostFocus() {
    emit outrosMudaram();
}
