#include "receivables/TotaisDaFatura.h"

#include "core/Formatacao.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Currency.h"
#include "receivables/DesenhoDaFatura.h"
#include "receivables/FrmFatura.h"
#include "receivables/ItensFatura.h"

using namespace desenhoDaFatura;

TotaisDaFatura::TotaisDaFatura(QWidget* janela) : QWidget(janela) {
    rotulo(this, QStringLiteral("Valor Total da Fatura..:"), 120, 6180, 2600);
    TxtValorFatura = caixa(this, "TxtValorFatura", 0, QString(), 2720, 6180, 1600, true);
    rotulo(this, QStringLiteral("Valor do Adiantamento..:"), 120, 6600, 2600);
    TxtValorAdiantado = caixa(this, "TxtValorAdiantado", 0, QString(), 2720, 6600, 1600, true);
    for (ui::TextBox* c : {TxtValorFatura, TxtValorAdiantado}) c->setEnabled(false);
    rotulo(this, QStringLiteral("Outros Acrescimos......:"), 120, 7020, 2600);
    TxtOutros = caixa(this, "TxtOutros", 80, QStringLiteral("Digite aqui o qualquer valor a acrescentar na fatura."),
                      2720, 7020, 4400);
    TxtOutros->setCaseMode(ui::TextBox::CaseMode::Proper);
    rotulo(this, QStringLiteral("Valor......:"), 7260, 7020, 1300);
    TxtValorO = caixa(this, "TxtValorO", 14, QStringLiteral("Digite aqui o valor das outras despesas."), 8580, 7020,
                      1500, true);
    TxtObs = new ui::TextBox(this);
    TxtObs->setObjectName(QStringLiteral("TxtObs"));
    TxtObs->setVisible(false);
    TxtObs->setEnabled(false);
    sobreAJanela(*this);
}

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

// ---- the window's handlers of the totals --------------------------------------------------

namespace {

Currency quantia(const QString& texto) { return Currency::parse(texto).value_or(Currency()); }

QString mostra(Currency valor) { return FormataCampo(QVariant::fromValue(valor), QStringLiteral("##,###,##0.00")); }

}  // namespace

void FrmFatura::mostraTotais() { mostraTotais(quantia(totais->TxtValorO->text())); }

// The invoice total is the items' values plus the other additions.
void FrmFatura::mostraTotais(Currency outros) {
    totais->TxtValorFatura->setText(mostra((SomaValores + outros).mostrado()));
    totais->TxtValorAdiantado->setText(mostra(SomaCobrado));
}

// The invoice total takes the other additions in as soon as they are typed.
void FrmFatura::TxtValorO_LostFocus() {
    if (!totais->TxtValorO->text().isEmpty())
        totais->TxtValorO->setText(quantia(totais->TxtValorO->text()).toString(2));
    mostraTotais();
}

// The invoice's totals from the items stored under its number as this write
// reads them, not from the list on screen: an item another desk showing the
// invoice saved meanwhile, or one a desk that ended left under the number, is
// billed too. The screen shows what is written.
Currency FrmFatura::totaisDosItens(const db::Recordset& f) {
    const SomaDosItens itens = SomaItens(Sessao().BancoDados, numeroFatura());
    SomaValores = itens.valores;
    SomaCobrado = itens.cobrado;
    mostraTotais(f["valoro"].toCurrency());
    return Currency::parse(totais->TxtValorFatura->text()).value_or(Currency());
}
