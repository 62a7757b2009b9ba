/*
 * Shows one vehicle's ledger lines for a period and prints them in a wider layout. Opening the
 * window copies the plate and the dates from the selection into hidden boxes, and linhas() turns
 * those into a query each time it is called. The list and the printout share that path and differ
 * in the width given to the description.
 */
#include "fleet/RelBalancoVeicPV.h"

#include "core/Session.h"
#include "fleet/BalancoVeiculo.h"
#include "fleet/RelBalancoVeicP.h"
#include "platform/print/Printer.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "registries/CaixaDeRegistro.h"
#include "shell/PaginaDeRelatorio.h"

namespace {

constexpr int DescricaoNaTela = 40;
// 35 more than on screen, which takes the list's 61-column line to the 96 columns of
// LarguraImpressa. Change the two printed widths together, or the dashes of the page header no
// longer match the lines.
constexpr int DescricaoImpressa = 75;
constexpr int LarguraImpressa = 96;

SaidaRelatorio::Config configDoBalanco() {
    SaidaRelatorio::Config c = SaidaRelatorio::Config::comImpressora(
        QStringLiteral("RelBalancoVeicPV"), QStringLiteral("Balanço de Veículo por Período"), QStringLiteral("Fecha"));
    c.falhaImpressora = QStringLiteral("Não foi possível imprimir o balanço.");
    c.voltaSoComEsquerdo = true;
    c.teclasComModificadores = true;
    return c;
}

}  // namespace

// Keeps a reference to the selection window, not a copy, so that window must outlive this one.
RelBalancoVeicPV::RelBalancoVeicPV(const RelBalancoVeicP& selecao, QWidget* parent)
    : SaidaRelatorio(configDoBalanco(), parent), selecao_(selecao) {
    TxtVeiculo = caixaOculta("TxtVeiculo");
    TxtDataInicial = caixaOculta("TxtDataInicial");
    TxtDataFinal = caixaOculta("TxtDataFinal");
    Label11 = rotuloEmNegrito(QStringLiteral("Label11"), QStringLiteral(" Veículo.:"), 120, 120, 1455, 10, 270);
    LblVeiculo = rotuloEmNegrito(QStringLiteral("LblVeiculo"), QString(), 1560, 120, 7800, 10, 270);
    Label3 = rotuloEmNegrito(QStringLiteral("Label3"), QStringLiteral("Histórico"), 120, 480, 5000, 10, 270);
    // Over the amounts, which end at the list's 61st column.
    Label8 = rotuloEmNegrito(QStringLiteral("Label8"), QStringLiteral("Valor"), 5350, 480, 1400, 10, 270);
    // The word ends at the right edge of its box, 5350 + 1400 = 6750 twips. A change to
    // DescricaoNaTela moves the amounts, and this box has to move with them.
    Label8->setAlignment(Qt::AlignRight);
    LstDescricao = lista();
    CmdImpressora = botaoImprimir();
    CmdFechar = botaoVoltar();
    dispoe({9600, 7200, 780, 9240, 5280, 3600, 6180, 1095, 735, 4920});
}

RelBalancoVeicPV::~RelBalancoVeicPV() = default;

// The hidden boxes are filled first because the vehicle label and the window title are built from
// them, and linhas() takes its criteria from them later.
void RelBalancoVeicPV::preparaJanela() {
    TxtVeiculo->setText(CodigoDaCaixa(*selecao_.TxtVeiculo));
    TxtDataInicial->setText(selecao_.TxtDataInicial->text());
    TxtDataFinal->setText(selecao_.TxtDataFinal->text());
    LblVeiculo->setText(u' ' + CodigoDaCaixa(*TxtVeiculo) + QStringLiteral(" - ") + selecao_.LblDescVeiculo->text());
    setWindowTitle(QStringLiteral("Balancete de Veículo por período. Período ") + TxtDataInicial->text() +
                   QStringLiteral(" à ") + TxtDataFinal->text() + u'.');
}

// Works from this window's own copies, so screen and paper cover the same vehicle and period. A
// text that does not parse becomes an invalid QDate rather than an error at this point.
QStringList RelBalancoVeicPV::linhas(int larguraDescricao) const {
    const Periodo periodo{br::parseDate(TxtDataInicial->text()).value_or(QDate()),
                          br::parseDate(TxtDataFinal->text()).value_or(QDate())};
    return LinhasBalancoPeriodo(LancamentosDoVeiculo(Sessao().BancoDados, CodigoDaCaixa(*TxtVeiculo), periodo),
                                larguraDescricao);
}

QStringList RelBalancoVeicPV::linhasDaLista() { return linhas(DescricaoNaTela); }

void RelBalancoVeicPV::CmdImpressora_Click() { imprime(); }

// The ledger is read again: rows posted since the window opened are printed.
void RelBalancoVeicPV::imprimeRelatorio(print::Printer& impressora) {
    const QStringList corpo = linhas(DescricaoImpressa);
    PaginaDeRelatorio pagina(impressora, {QString(58, u'-') + QStringLiteral(">>>")}, [&] { Cabecalho(impressora); });
    pagina.inicia();
    for (const QString& linha : corpo) pagina.linhaTestadaAntes(linha);
}

// The plate and the name are read again from the selection window.
void RelBalancoVeicPV::Cabecalho(print::Printer& p) {
    const QString tracos(LarguraImpressa, u'-');
    p.setFontBold(false);
    p.setFontSize(6);
    p.endLine();
    p.setFontSize(10);
    p.endLine();
    p.setFontName(QStringLiteral("Courier New"));
    p.print(QStringLiteral("Balanço de Veículo por Período. ") + Clock::now().time().toString(QStringLiteral("HH:mm:ss")));
    p.printAt(1, QStringLiteral("Período de ") + TxtDataInicial->text() + QStringLiteral(" à ") + TxtDataFinal->text());
    p.printAt(51, QStringLiteral("Data - ") + br::formatDate(Clock::today()));
    p.printAt(85, QStringLiteral("Folha: ") + QString::number(p.page()), print::Printer::Then::EndLine);
    p.printAt(1, QStringLiteral("Veículo.: "));
    p.setFontBold(true);
    p.printAt(11, CodigoDaCaixa(*selecao_.TxtVeiculo) + QStringLiteral("  ") + selecao_.LblDescVeiculo->text(),
              print::Printer::Then::EndLine);
    p.setFontBold(false);
    p.print(tracos);
    p.printAt(13, QStringLiteral("Historico"));
    p.printAt(88, QStringLiteral("Valor"), print::Printer::Then::EndLine);
    p.print(tracos);
}
