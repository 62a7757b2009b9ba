/*
 * Lists and prints the balance of each vehicle over a range that runs from 1900 to today.
 * preparaJanela sets that range and must run before the list or the printout is built, as both
 * query with it. The two outputs share LinhaDeSaldo and differ in width: the screen uses fixed
 * columns, while the printer measures its page and keeps the result in W, from which the header
 * and the rows take their positions.
 */
#include "fleet/RelTotalDebitoV.h"

#include "core/Session.h"
#include "fleet/BalancoVeiculo.h"
#include "platform/print/Printer.h"
#include "platform/ui/Label.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "shell/LinhaDeRelatorio.h"
#include "shell/PaginaDeRelatorio.h"

#include <cmath>

namespace {

// The vehicle's name is 42 columns narrower than the separator, 82 - 42 = 40, the same margin the
// printout keeps with W - 42.
constexpr int CaminhaoNaTela = 40;
constexpr int SeparadorNaTela = 82;

SaidaRelatorio::Config configDoSaldo() {
    SaidaRelatorio::Config c = SaidaRelatorio::Config::comImpressora(
        QStringLiteral("RelTotalDebitoV"), QStringLiteral("Relatório Sintético de saldo de Veículos"), QStringLiteral("Fecha"));
    c.lista = QStringLiteral("LstLanc");
    c.pontosDaLista = 9.75;
    // Returning is tied to the click, and the button for it is captioned "Fecha" above.
    c.voltaNoClique = true;
    return c;
}

}  // namespace

RelTotalDebitoV::RelTotalDebitoV(QWidget* parent) : SaidaRelatorio(configDoSaldo(), parent) {
    LblVeiculo = rotuloEmNegrito(QStringLiteral("LblVeiculo"), QStringLiteral("Veículo"), 180, 120, 1500, 10, 270);
    // Over the balances, which end at the list's 67th column.
    LblSaldo = rotuloEmNegrito(QStringLiteral("LblSaldo"), QStringLiteral("Saldo"), 6000, 120, 1395, 10, 270);
    LblSaldo->setAlignment(Qt::AlignRight);
    LstLanc = lista();
    CmdImpressora = botaoImprimir();
    CmdFechar = botaoVoltar();
    dispoe({9540, 7035, 420, 9300, 5460, 3560, 6060, 1095, 735, 4880});
}

RelTotalDebitoV::~RelTotalDebitoV() = default;

// Whatever the selection window holds, the list covers every row up to today.
void RelTotalDebitoV::preparaJanela() {
    // An early fixed date stands in for "no lower limit", because the query takes a range with two
    // ends.
    inicio_ = QDate(1900, 1, 1);
    fim_ = Clock::today();
    setWindowTitle(QStringLiteral("Relatório Sintético de Debito de Veiculos."));
}

QStringList RelTotalDebitoV::linhasDaLista() {
    const QString separador(SeparadorNaTela, u'-');
    QStringList linhas;
    // Each vehicle adds a separator and its line, and one more separator closes the list: three
    // vehicles give seven lines, none gives a single separator.
    for (const SaldoDoVeiculo& saldo : SaldosDosVeiculos(Sessao().BancoDados, {inicio_, fim_}))
        linhas << separador << LinhaDeSaldo(saldo, CaminhaoNaTela);
    linhas << separador;
    return linhas;
}

void RelTotalDebitoV::CmdImpressora_Click() { imprime(); }

// The ledger is read again: rows posted since the window opened are printed.
void RelTotalDebitoV::imprimeRelatorio(print::Printer& impressora) {
    // The range is still the one preparaJanela set, so the end date is the day the window was
    // prepared.
    const std::vector<SaldoDoVeiculo> saldos = SaldosDosVeiculos(Sessao().BancoDados, {inicio_, fim_});
    // The font must be set before the width is measured, since textWidth depends on it. In a
    // fixed-pitch font one "0" stands for any character.
    impressora.setFontName(QStringLiteral("Courier New"));
    impressora.setFontSize(10);
    // W is the number of characters across the page. A page 9600 wide with characters of 120 gives
    // 80, so the name gets 38 columns and the separator 80.
    W = int(std::lround(impressora.pageWidth() / impressora.textWidth(QStringLiteral("0"))));
    const QString separador(W, u'-');
    // The dashes and ">>>" together fill the W columns, 77 + 3 = 80 in that example. The header
    // callback reads W, so W has to be set before pagina starts.
    PaginaDeRelatorio pagina(impressora, {QString(W - 3, u'-') + QStringLiteral(">>>")},
                             [&] { ImprimeCabecalho(impressora); });
    pagina.inicia();
    for (const SaldoDoVeiculo& saldo : saldos) {
        pagina.linhaTestadaDepois(LinhaDeSaldo(saldo, W - 42));
        pagina.linhaTestadaDepois(separador);
    }
    // The loop already ends on a separator, so the report closes with a double line; with no
    // vehicles this one stands alone.
    pagina.linhaTestadaDepois(separador);
}

void RelTotalDebitoV::ImprimeCabecalho(print::Printer& p) {
    const QString folha = relatorio::CelulaNumero(p.page(), QStringLiteral("##,###0"), 5);
    const QString tracos(W, u'-');
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(9);
    p.endLine();
    // The size returns to 10 before any text is printed, because W was counted at that size and
    // the columns below would not fit another.
    p.setFontSize(10);
    p.endLine();
    p.setFontBold(false);
    // GoOn keeps the row open, so the title, the date and the page number share one line.
    p.print(QStringLiteral("Relatório Sintético de saldo de Veículos."), print::Printer::Then::GoOn);
    p.printAt(W - 39, QStringLiteral("Data - ") + br::formatDate(Clock::today()));
    // The label's 8 characters and a 5-character page number make the 13 columns that W - 13
    // leaves free.
    p.printAt(W - 13, QStringLiteral("Folha.: ") + folha, print::Printer::Then::EndLine);
    p.print(tracos);
    p.printAt(9, QStringLiteral("Veiculo"));
    p.printAt(W - 27, QStringLiteral("Saldo"), print::Printer::Then::EndLine);
    p.print(tracos);
}
