/*
 * Shows and prints a company's balance with one column for each of six months. preparaJanela fixes
 * today's date and the month headings, compoeLista loads the entries and fills the grid, and
 * imprimeRelatorio lays the same entries out again for paper. hoje_ and TabelaLancamentos carry
 * the state between those steps, so they have to run in that order. Linha counts the lines on the
 * printed page and is reset by Cabecalho.
 */
#include "gestao/RelBalanco2V.h"

#include "core/Session.h"
#include "platform/print/Printer.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/ListWidth.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Placement.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "registries/CaixaDeRegistro.h"

#include <QScrollBar>

#include <algorithm>

namespace {

// Characters in a month cell on screen and on paper. The same figure has to go to ApuraBalancete
// and to BlocosDaGrade, or the rows would be computed for one width and laid out for another.
constexpr int NaTela = 13;
constexpr int NoPapel = 12;
// Each step of the scroll bar moves the grid at least this far, in twips.
constexpr int PassoMinimo = 1680;
// Characters in a full grid row; the constructor turns them into twips to find how far the grid
// overhangs the list.
constexpr int LarguraDaGrade = 138;
constexpr int LarguraDaLista = 11535;
// More lines than this on a page end it before the next row.
constexpr int LinhasPorPagina = 52;

// Each column is a left edge and a width in twips: code, description, then six months. The last
// one ends at 13110 + 1905 = 15015, past the window's 11775, which is why the grid scrolls.
SaidaEmGrade::Grade configuracao() {
    return {.nome = QStringLiteral("RelBalanco2V"),
            .trabalho = QStringLiteral("Balancete Semestral de Empresa"),
            .legenda = QStringLiteral(" Empresa.:"),
            .nomeDoAssunto = "LblEmpresa",
            .assunto = {1590, 10065},
            .tituloDoCodigo = QStringLiteral("Código"),
            .colunas = {{{120, 1155}, {1260, 3525}, {4770, 1665}, {6420, 1665}, {8070, 1665}, {9720, 1695}, {11400, 1755},
                         {13110, 1905}}}};
}

}  // namespace

RelBalanco2V::RelBalanco2V(RelBalanco::Escolha escolha, QWidget* parent)
    : SaidaEmGrade(configuracao(), parent), escolha_(std::move(escolha)) {
    ui::setWidthTwips(*this, 11775);
    ui::setHeightTwips(*this, 6855);
    TxtEmpresa = caixaOculta("TxtEmpresa");
    LblEmpresa = assunto_;
    // The last months stand beyond the right edge until the grid is scrolled.
    ui::setOutOfSight(*lblMes2);
    ui::setOutOfSight(*LblMes1);
    // Two steps bring the grid's last column whole into sight, in whatever
    // width the font gives it.
    poeGrade(LarguraDaLista, 4755,
             std::max(PassoMinimo, (ui::twipsForColumns(*LstDescricao, LarguraDaGrade) - LarguraDaLista + 1) / 2));
    // Three positions, hence the two steps the move above is divided into. If the 138 characters
    // took 15015 twips, the overhang would be 3480 and each step (3480 + 1) / 2 = 1740; the added
    // 1 rounds an odd overhang up, so the last twip is not cut off. A smaller overhang still moves
    // by PassoMinimo.
    Barra->setRange(0, 2);
    Barra->setPageStep(1);
    ui::setGeometryTwips(*Barra, 120, 5520, 11280, 255);
    ui::setGeometryTwips(*CmdImpressora, 4800, 5880, 975, 855);
    ui::setGeometryTwips(*CmdFechar, 6000, 5880, 975, 855);
}

RelBalanco2V::~RelBalanco2V() = default;

FormaDoBalanco RelBalanco2V::forma() const {
    return escolha_.analitico ? FormaDoBalanco::Analitica : FormaDoBalanco::Sintetica;
}

void RelBalanco2V::preparaJanela() {
    // Kept for the life of the window: headings, query and printout all use this date, so they
    // agree even if the month changes while the window is open.
    hoje_ = Clock::today();
    TxtEmpresa->setText(escolha_.empresa);
    LblEmpresa->setText(u' ' + CodigoDaCaixa(*TxtEmpresa) + QStringLiteral(" - ") + escolha_.nome);
    const auto rotulos = meses();
    for (int n = 0; n < 6; ++n) rotulos[std::size_t(n)]->setText(MesAnoDoSemestre(n, hoje_));
    setWindowTitle((escolha_.analitico ? QStringLiteral("Balancete Semestral Analítico de Empresa. Período de ")
                                       : QStringLiteral("Balancete Semestral Sintético de Empresa. Período de ")) +
                   LblMes6->text() + QStringLiteral(" a ") + LblMes1->text() + u'.');
}

void RelBalanco2V::compoeLista() {
    // The query is given only the date; the company is applied by ApuraBalancete. The entries are
    // kept so that printing needs no second query and matches the grid.
    TabelaLancamentos = LancamentosDoSemestre(Sessao().BancoDados, hoje_);
    const BalancoDoSemestre balanco = ApuraBalancete(TabelaLancamentos, CodigoDaCaixa(*TxtEmpresa), forma(), hoje_, NaTela);
    for (const QStringList& bloco : BlocosDaGrade(balanco, forma(), NaTela)) LstDescricao->addItems(bloco);
}

void RelBalanco2V::imprimeRelatorio(print::Printer& p) {
    const BalancoDoSemestre balanco = ApuraBalancete(TabelaLancamentos, CodigoDaCaixa(*TxtEmpresa), forma(), hoje_, NoPapel);
    Cabecalho(p);
    for (const QStringList& bloco : BlocosDaGrade(balanco, forma(), NoPapel)) {
        // Checked between blocks only, so a block is never split. One of 5 lines that starts with
        // the count at 52 stays on the page and takes it to 57; the next block then opens a new
        // page.
        if (Linha > LinhasPorPagina) {
            p.print(QString(106, u'-'));
            p.newPage();
            Cabecalho(p);
        }
        for (const QString& linha : bloco) {
            if (linha.isEmpty())
                p.endLine();
            else
                p.print(linha);
        }
        Linha += int(bloco.size());
    }
}

void RelBalanco2V::Cabecalho(print::Printer& p) {
    const QString tracos(138, u'-');
    p.setOrientation(print::Orientation::Landscape);
    p.setFontSize(11);
    p.endLine();
    p.setFontSize(8);
    p.endLine();
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontBold(false);
    p.print((escolha_.analitico ? QStringLiteral("Balancete Semestral Analítico de Empresa. ")
                                : QStringLiteral("Balancete Semestral Sintético de Empresa. ")) +
            Clock::now().time().toString(QStringLiteral("HH:mm:ss")));
    p.printAt(1, QStringLiteral("Período de ") + LblMes6->text() + QStringLiteral(" à ") + LblMes1->text());
    p.printAt(65, QStringLiteral("Data - ") + br::formatDate(Clock::today()));
    p.printAt(112, QStringLiteral("Folha:  ") + QString::number(p.page()), print::Printer::Then::EndLine);
    p.printAt(1, QStringLiteral("Empresa.: "));
    p.setFontBold(true);
    p.printAt(11, escolha_.empresa + QStringLiteral("  ") + escolha_.nome, print::Printer::Then::EndLine);
    p.setFontBold(false);
    p.print(tracos);
    p.printAt(2, QStringLiteral("Código"));
    p.printAt(12, QStringLiteral("Descrição"));
    const std::pair<ui::Label*, int> meses[] = {{LblMes6, 47}, {LblMes5, 60}, {LblMes4, 74},
                                                {LblMes3, 88}, {lblMes2, 102}, {LblMes1, 115}};
    // The headings are read from the screen labels, so the paper names the same months as the
    // grid.
    for (const auto& [mes, coluna] : meses) p.printAt(coluna, mes->text());
    p.endLine();
    p.print(tracos);
    // Two blank lines, the title, the period line, the company, a rule, the column headings and a
    // rule make 8. A line added to or taken from the header has to change this count, or pages
    // would break at the wrong place.
    Linha = 8;
}
