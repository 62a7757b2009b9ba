/*
 * Builds the six-month balance of a vehicle once, when the list is composed, and keeps it in
 * balanco_ for both the grid and the printer. preparaJanela fills the vehicle and the month
 * labels, which the window title and the printed header then reuse. Printing walks the same lines
 * as the grid, checking before each one whether the page has room.
 */
#include "fleet/RelBalancoVeicSV.h"

#include "core/Session.h"
#include "fleet/RelBalancoVeicS.h"
#include "platform/db/Error.h"
#include "platform/print/Printer.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListWidth.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "registries/CaixaDeRegistro.h"

#include <QScrollBar>
#include <algorithm>

namespace {

constexpr int LarguraLinha = 132;
// Each step of the scroll bar moves the grid this far, in twips.
constexpr int Passo = 168;
// With Passo at 168 twips, the full travel is 16 * 168 = 2688 twips.
constexpr int MaximoBarra = 16;

SaidaEmGrade::Grade configuracao() {
    return {.nome = QStringLiteral("RelBalancoVeicSV"),
            .trabalho = QStringLiteral("Balancete Semestral de Veículo"),
            .setasDeslizam = true,
            .legenda = QStringLiteral(" Veículo.:"),
            .alturaDaLegenda = 270,
            .nomeDoAssunto = "LblVeiculo",
            .assunto = {1560, 12735},
            .tituloDoCodigo = QStringLiteral("Cód"),
            .colunas = {{{120, 555}, {660, 3405}, {4050, 1665}, {5700, 1665}, {7350, 1665}, {9000, 1695}, {10680, 1755},
                         {12390, 1875}}}};
}

}  // namespace

RelBalancoVeicSV::RelBalancoVeicSV(const RelBalancoVeicS& selecao, QWidget* parent)
    : SaidaEmGrade(configuracao(), parent), selecao_(selecao) {
    ui::setHeightTwips(*this, 8865);
    TxtVeiculo = caixaOculta("TxtVeiculo");
    TxtVeiculo->setMaxLength(7);
    // The same label object the base class made, under this window's name for it, not a second
    // one.
    LblVeiculo = assunto_;

    // The last month's column must show whole before any scrolling.
    const int largura = std::max(14175, ui::twipsForColumns(*LstDescricao, LarguraLinha));
    poeGrade(largura, 6780, Passo);
    Barra->setRange(0, MaximoBarra);
    ui::setGeometryTwips(*Barra, 130, 7515, largura - 15, 255);
    ui::setWidthTwips(*this, 120 + largura + 105);
    ui::setGeometryTwips(*CmdImpressora, 6120, 7920, 975, 855);
    ui::setGeometryTwips(*CmdFechar, 7320, 7920, 975, 855);
}

RelBalancoVeicSV::~RelBalancoVeicSV() = default;

void RelBalancoVeicSV::Form_Load() {
    SaidaEmGrade::Form_Load();
    LstDescricao->setFocus();
}

void RelBalancoVeicSV::preparaJanela() {
    TxtVeiculo->setText(CodigoDaCaixa(*selecao_.TxtVeiculo));
    LblVeiculo->setText(u' ' + CodigoDaCaixa(*TxtVeiculo) + QStringLiteral(" - ") + selecao_.LblDescVeiculo->text());
    // The date is read once so that the six labels agree even if midnight passes in the loop. They
    // must be set before the title, which quotes LblMes6 as the start of the period and LblMes1 as
    // its end.
    const QDate hoje = Clock::today();
    const auto rotulos = meses();
    for (int n = 0; n < 6; ++n) rotulos[std::size_t(n)]->setText(MesAnoAnterior(n, hoje));
    setWindowTitle(QStringLiteral("Balancete Semestral de Veículo. Período de ") + LblMes6->text() + QStringLiteral(" a ") +
                   LblMes1->text() + u'.');
}

// A ledger that cannot be read shows as an empty balance, and is reported.
void RelBalancoVeicSV::compoeLista() {
    try {
        balanco_ = ::CarregaLancamentos(LancamentosDoVeiculo(Sessao().BancoDados, CodigoDaCaixa(*TxtVeiculo)), Clock::today());
    } catch (const db::Error&) {
        // balanco_ is emptied as well as the grid, so a printout made afterwards matches what the
        // screen shows.
        balanco_ = BalancoSemestral();
        mostraBalancete();
        throw;
    }
    mostraBalancete();
}

// Lines are appended without clearing the list, so call this once per composition.
void RelBalancoVeicSV::mostraBalancete() {
    for (const LinhaGrade& linha : LinhasBalancete(balanco_)) LstDescricao->addItem(linha.texto);
}

void RelBalancoVeicSV::imprimeRelatorio(print::Printer& impressora) {
    // The header comes first because it also sets the font that VerificaQuebraPagina measures.
    Cabecalho(impressora);
    for (const LinhaGrade& linha : LinhasBalancete(balanco_)) {
        VerificaQuebraPagina(impressora);
        // Bold is set after the page check, since a new page's header turns it off and a total at
        // the top of the page would print plain.
        impressora.setFontBold(linha.total);
        impressora.print(linha.texto);
        impressora.setFontBold(false);
    }
}

// Asks for room for two lines, the next one and the closing dashes. With a line height of 10 and a
// page of 600, position 580 still prints and 581 breaks. The closing line is 129 dashes plus the
// three signs, the full 132 columns.
void RelBalancoVeicSV::VerificaQuebraPagina(print::Printer& p) {
    if (p.currentY() + 2 * p.textHeight(QStringLiteral("j")) <= p.pageHeight()) return;
    p.setFontBold(false);
    p.print(QString(LarguraLinha - 3, u'-') + QStringLiteral(">>>"));
    p.newPage();
    Cabecalho(p);
}

void RelBalancoVeicSV::Cabecalho(print::Printer& p) {
    const QString tracos(LarguraLinha, u'-');
    p.setOrientation(print::Orientation::Landscape);
    p.setFontBold(false);
    p.setFontSize(11);
    p.endLine();
    p.setFontSize(8);
    p.endLine();
    p.setFontName(QStringLiteral("Courier New"));
    p.print(QStringLiteral("Balancete Semestral de Veículo. ") + Clock::now().time().toString(QStringLiteral("HH:mm:ss")));
    p.printAt(1, QStringLiteral("Período de ") + LblMes6->text() + QStringLiteral(" à ") + LblMes1->text());
    p.printAt(65, QStringLiteral("Data - ") + br::formatDate(Clock::today()));
    p.printAt(112, QStringLiteral("Folha: ") + QString::number(p.page()), print::Printer::Then::EndLine);
    p.print(QStringLiteral("Veículo.: ") + CodigoDaCaixa(*selecao_.TxtVeiculo) + QStringLiteral("  ") +
            selecao_.LblDescVeiculo->text());
    p.print(tracos);
    p.printAt(1, QStringLiteral("Cód"));
    p.printAt(16, QStringLiteral("Descrição"));
    const std::pair<int, ui::Label*> meses[] = {{36, LblMes6}, {50, LblMes5}, {65, LblMes4},
                                                {79, LblMes3}, {94, lblMes2}, {109, LblMes1}};
    // Each month is padded or cut to exactly 14 characters: the first fills columns 36 to 49 and
    // the next starts at 50, so a longer text would run into its neighbour.
    for (auto [coluna, mes] : meses) p.printAt(coluna, mes->text().rightJustified(14, u' ', true));
    p.endLine();
    p.print(tracos);
}
