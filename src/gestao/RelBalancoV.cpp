/*
 * Shows a company's balance for a period as a list and prints it in portrait-width lines of 86
 * characters. linhasDaLista loads the period's entries and turns them into list lines;
 * imprimeRelatorio sends the same entries through PercorreBalanco to Papel, which writes each item
 * to the printer. Papel and Cabecalho share the window's Linha: Papel adds to it and breaks the
 * page, Cabecalho sets it back. Both outputs depend on preparaJanela having filled the hidden
 * boxes first.
 */
#include "gestao/RelBalancoV.h"

#include "core/Session.h"
#include "platform/print/Printer.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "registries/CaixaDeRegistro.h"

namespace {

// Characters across the page: the rules are this long and the banners are centred in it.
constexpr int LarguraImpressa = 86;
constexpr int ColunaDoValor = 62;
// More lines than this on a page end it before the next entry.
constexpr int LinhasPorPagina = 62;

using Tipo = ItemDoBalanco::Tipo;
using Rotulo = ItemDoBalanco::Rotulo;

SaidaRelatorio::Config configDoBalanco() {
    SaidaRelatorio::Config c = SaidaRelatorio::Config::comImpressora(
        QStringLiteral("RelBalancoV"), QStringLiteral("Balanço de Empresa"), QStringLiteral("Fecha"));
    c.falhaImpressora = QStringLiteral("Não foi possível imprimir o balanço.");
    c.pontosDaLista = 9.75;
    c.voltaSoComEsquerdo = true;
    return c;
}

// Each label is 17 characters long, so the totals line up under one another; a new one should keep
// that length. The form changes only the income total, which is plural in the analytic balance and
// singular in the synthetic one.
QString rotuloImpresso(Rotulo rotulo, FormaDoBalanco forma) {
    switch (rotulo) {
    case Rotulo::TotalGrupo: return QStringLiteral("TOTAL GRUPO >>>>>");
    case Rotulo::TotalReceitas:
        return forma == FormaDoBalanco::Analitica ? QStringLiteral("TOTAL RECEITAS >>") : QStringLiteral("TOTAL RECEITA >>>");
    case Rotulo::TotalDespesas: return QStringLiteral("TOTAL DESPESAS >>");
    case Rotulo::Receitas: return QStringLiteral("RECEITAS........:");
    case Rotulo::Despesas: return QStringLiteral("DESPESAS........:");
    case Rotulo::Saldo: return QStringLiteral("SALDO...........:");
    }
    // Reached only by a value with no case above; it prints as an empty label.
    return {};
}

// The balance on paper: each item a line at its columns, counted on the
// page; a page with more than 62 lines ends before the next entry, so the
// lines of one entry never split across pages.
class Papel : public SaidaDoBalanco {
public:
    // Keeps references to the window and the printer, so both have to outlive it; imprimeRelatorio
    // uses it as a local for a single walk.
    Papel(RelBalancoV& janela, print::Printer& p, FormaDoBalanco forma) : janela_(janela), p_(p), forma_(forma) {}

    void antesDoLancamento() override {
        // The count may pass 62 within an entry, as it is tested only here: one of 3 lines that
        // starts at 62 ends at 65 on the same page, and the break comes before the next.
        if (janela_.Linha <= LinhasPorPagina) return;
        p_.print(QString(LarguraImpressa, u'-'));
        p_.newPage();
        // Sets Linha back to 8, which is why the closing rule printed above needs no counting.
        janela_.Cabecalho(p_);
    }

    void item(const ItemDoBalanco& i) override {
        // Counted once for every item, which holds because each case below writes exactly one
        // line. A case that wrote two would have to add the second itself, or the page would
        // overrun.
        ++janela_.Linha;
        switch (i.tipo) {
        case Tipo::AbreReceitas: banner(QStringLiteral("*** RECEITAS ***")); return;
        case Tipo::AbreDespesas: banner(QStringLiteral("*** DESPESAS ***")); return;
        case Tipo::CabecalhoGrupo: p_.printAt(1, i.texto, print::Printer::Then::EndLine); return;
        // Subgroups start at column 6 and groups at column 1, so the indent shows the level while
        // the amounts share one column.
        case Tipo::Subgrupo: valor(6, TextoDoGrupo(i.texto), i.valor); return;
        case Tipo::Grupo: valor(1, TextoDoGrupo(i.texto), i.valor); return;
        case Tipo::Total: valor(1, rotuloImpresso(i.rotulo, forma_), i.valor); return;
        case Tipo::Traco: p_.print(QString(LarguraImpressa, u'-')); return;
        case Tipo::Igual: p_.print(QString(LarguraImpressa, u'=')); return;
        case Tipo::Branco: p_.endLine(); return;
        }
    }

private:
    void banner(const QString& texto) {
        p_.setFontBold(true);
        // Columns start at 1, hence the added 1. "*** RECEITAS ***" has 16 characters, so it
        // starts at (86 - 16) / 2 + 1 = 36 and leaves 35 columns free on either side.
        p_.printAt((LarguraImpressa - texto.size()) / 2 + 1, texto, print::Printer::Then::EndLine);
        p_.setFontBold(false);
    }
    // Only the second call ends the line, so the text and its amount share it. Text from column 1
    // has 61 columns before the amount begins, and text from column 6 has 56.
    void valor(int coluna, const QString& texto, Currency v) {
        p_.printAt(coluna, texto);
        p_.printAt(ColunaDoValor, CelulaDoValor(v), print::Printer::Then::EndLine);
    }

    RelBalancoV& janela_;
    print::Printer& p_;
    FormaDoBalanco forma_;
};

}  // namespace

RelBalancoV::RelBalancoV(RelBalanco::Escolha escolha, QWidget* parent)
    : SaidaRelatorio(configDoBalanco(), parent), escolha_(std::move(escolha)) {
    // The hidden boxes hold the choice as text: the company code is read back from the first by
    // the list and the printout, the dates by the window title and the page header.
    TxtEmpresa = caixaOculta("TxtEmpresa");
    TxtDataInicial = caixaOculta("TxtDataInicial");
    TxtDataFinal = caixaOculta("TxtDataFinal");
    Label11 = rotuloEmNegrito(QStringLiteral("Label11"), QStringLiteral(" Empresa.:"), 120, 120, 1455, 11.25, 270);
    // A pixel taller than the title beside it: the stand-in font's bold 12 points needs it.
    LblEmpresa = rotuloEmNegrito(QStringLiteral("LblEmpresa"), QString(), 1560, 120, 7200, 12, 285);
    LblTituloDescricao =
        rotuloEmNegrito(QStringLiteral("LblTituloDescricao"), QStringLiteral("Descrição"), 120, 480, 5000, 9);
    // Over the amounts, which end at the list's 58th column.
    LblTituloValor = rotuloEmNegrito(QStringLiteral("LblTituloValor"), QStringLiteral("Valor"), 5400, 480, 1300, 9);
    LblTituloValor->setAlignment(Qt::AlignRight);
    LstDescricao = lista();
    CmdImpressora = botaoImprimir();
    CmdFechar = botaoVoltar();
    dispoe({9000, 7200, 780, 8640, 5280, 3240, 6180, 1095, 735, 4560});
}

RelBalancoV::~RelBalancoV() = default;

FormaDoBalanco RelBalancoV::forma() const {
    return escolha_.analitico ? FormaDoBalanco::Analitica : FormaDoBalanco::Sintetica;
}

// Has to run before linhasDaLista, which takes the company code from TxtEmpresa; with the box
// still empty the balance would be drawn up for no company.
void RelBalancoV::preparaJanela() {
    TxtEmpresa->setText(escolha_.empresa);
    TxtDataInicial->setText(br::formatDate(escolha_.inicio));
    TxtDataFinal->setText(br::formatDate(escolha_.fim));
    LblEmpresa->setText(u' ' + CodigoDaCaixa(*TxtEmpresa) + QStringLiteral(" - ") + escolha_.nome);
    setWindowTitle((escolha_.analitico ? QStringLiteral("Balancete Analítico de Empresa. Período ")
                                       : QStringLiteral("Balancete Sintético de Empresa. Período ")) +
                   TxtDataInicial->text() + QStringLiteral(" à ") + TxtDataFinal->text() + u'.');
}

QStringList RelBalancoV::linhasDaLista() {
    // The query covers the period alone and the company is applied when the lines are made. The
    // entries are kept for imprimeRelatorio, so the paper shows what the list shows even if the
    // database has changed since.
    TabelaLancamentos = LancamentosDoPeriodo(Sessao().BancoDados, escolha_.inicio, escolha_.fim);
    return LinhasDoBalanco(TabelaLancamentos, CodigoDaCaixa(*TxtEmpresa), forma());
}

void RelBalancoV::CmdImpressora_Click() { imprime(); }

void RelBalancoV::imprimeRelatorio(print::Printer& impressora) {
    // Printed before the walk begins, as it also sets Linha to 8. Without it a second printing
    // would go on from the count the first one left.
    Cabecalho(impressora);
    Papel papel(*this, impressora, forma());
    PercorreBalanco(TabelaLancamentos, CodigoDaCaixa(*TxtEmpresa), forma(), papel);
}

void RelBalancoV::Cabecalho(print::Printer& p) {
    const QString tracos(LarguraImpressa, u'-');
    p.setFontSize(11);
    p.endLine();
    p.endLine();
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontBold(false);
    p.print((escolha_.analitico ? QStringLiteral("Balanço Analítico de Empresa. ")
                                : QStringLiteral("Balanço Sintético de Empresa. ")) +
            Clock::now().time().toString(QStringLiteral("HH:mm:ss")));
    p.printAt(1, QStringLiteral("Período de ") + TxtDataInicial->text() + QStringLiteral(" à ") + TxtDataFinal->text());
    p.printAt(48, QStringLiteral("Data - ") + br::formatDate(Clock::today()));
    // The number comes from the printer, so on later pages the header has to follow newPage(), as
    // it does in Papel.
    p.printAt(75, QStringLiteral("Folha:  ") + QString::number(p.page()), print::Printer::Then::EndLine);
    p.printAt(1, QStringLiteral("Empresa.: "));
    p.setFontBold(true);
    p.printAt(11, escolha_.empresa + QStringLiteral("  ") + escolha_.nome, print::Printer::Then::EndLine);
    p.setFontBold(false);
    p.print(tracos);
    p.printAt(13, QStringLiteral("Descrição"));
    p.printAt(67, QStringLiteral("Valor"), print::Printer::Then::EndLine);
    p.print(tracos);
    // The lines just written: two blank, the title, the period, the company, a rule, the headings
    // and a rule. Papel goes on counting from here, so a change to the header has to change this
    // number too.
    Linha = 8;
}
