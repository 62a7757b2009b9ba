/*
 * Shows one party's ledger for the period chosen in a selection window and prints it. Loading the
 * form fills the captions and the list through MostraLancamentos; the same method runs again after
 * the ledger entry closes. The list and the printout both get their data from leFicha, which takes
 * the period from the session and the party from the selection window, so both must be set before
 * the form loads. The list rows and codigos_ run in step, which is how a double-click finds its
 * movement.
 */
#include "parties/FrmFichaFFuncionarioV.h"

#include "core/BancoDados.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "parties/FichaDoRazao.h"
#include "parties/FrmFichaFFuncionario.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/report/Formula.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "registries/CaixaDeRegistro.h"
#include "shell/LinhaDeRelatorio.h"
#include "shell/ListaDaFicha.h"
#include "shell/PaginaDeRelatorio.h"
#include "shell/VisRelatorio.h"

#include <tuple>

namespace {

using Then = print::Printer::Then;

// The lines a printed page holds below its header before the page turns.
constexpr int LinhasPorPagina = 61;

// The header line in the face of the other financial sheets' headers, so
// that its date and page number fit the paper beside the body's columns.
const QString FonteDoCabecalho = QStringLiteral("Times New Roman");

void avisa(const QString& texto) {
    Sessao().MsgEstilo = 16;
    Sessao().MsgTexto = texto;
    MostraMensagem();
}

ui::CommandButton* botao(QWidget* pai, const char* nome, const QString& texto, int x, int y, int largura) {
    auto* b = new ui::CommandButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    ui::setGeometryTwips(*b, x, y, largura, 375);
    return b;
}

}  // namespace

// Keeps a reference to the selection window, not a copy, so that window must outlive the sheet.
// Its boxes and configuration are still read at each refresh and printout.
FrmFichaFFuncionarioV::FrmFichaFFuncionarioV(const FrmFichaFFuncionario& selecao, QWidget* parent)
    : ui::Form(parent), selecao_(selecao) {
    setObjectName(selecao.configuracao().janelaDaFicha);
    Label6 = new ui::Label(this);
    Label6->setObjectName("Label6");
    Label6->setText(selecao.configuracao().rotuloDaFicha);
    ui::setGeometryTwips(*Label6, 120, 120, 1200, 255);
    LblCliente = new ui::Label(this);
    LblCliente->setObjectName("LblCliente");
    ui::setGeometryTwips(*LblCliente, 1380, 120, 8000, 255);
    const ListaDaFicha ficha = CriaListaDaFicha(this, selecao.configuracao().listaEmNegrito);
    // tuple_cat turns the group of titles into a tuple that tie can assign to the five labels, so
    // a different number of titles would not compile.
    std::tie(Label1, Label2, Label3, Label4, Label5) = std::tuple_cat(ficha.titulos);
    LstLanc = ficha.lista;
    const int largura = ficha.largura;
    const int topo = 6360;
    // The right edge of the list in twips, counting its left margin of 120. The buttons are laid
    // out backwards from it: CmdFicha ends at direita - 3000, cmdImprimir runs from - 2920 to -
    // 1520, and cmdVoltar from - 1400 to direita itself.
    const int direita = ui::pixelsToTwips(largura) + 120;
    direitaDosBotoes_ = direita;
    CmdFicha = botao(this, "CmdFicha", QStringLiteral("&Lanc. Ficha"), direita - 4500, topo, 1500);
    cmdImprimir = botao(this, "cmdImprimir", QStringLiteral("&Imprimir"), direita - 2920, topo, 1400);
    cmdVoltar = botao(this, "cmdVoltar", QStringLiteral("Voltar"), direita - 1400, topo, 1400);
    setFixedSize(largura + ui::twipsToPixels(240), ui::twipsToPixels(6960));

    connect(CmdFicha, &ui::CommandButton::clicked, this, &FrmFichaFFuncionarioV::CmdFicha_Click);
    // The handler is virtual, so a derived sheet that overrides it prints its own way through this
    // same connection.
    connect(cmdImprimir, &ui::CommandButton::clicked, this, &FrmFichaFFuncionarioV::cmdImprimir_Click);
    connect(&ui::MouseEvents::of(*cmdVoltar), &ui::MouseEvents::mouseUp, this, [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton) unload();
    });
    connect(LstLanc, &QListWidget::itemDoubleClicked, this, &FrmFichaFFuncionarioV::LstLanc_DblClick);
}

FrmFichaFFuncionarioV::~FrmFichaFFuncionarioV() = default;

void FrmFichaFFuncionarioV::Form_Load() {
    const ui::BusyCursor ampulheta;
    setWindowTitle(selecao_.configuracao().tituloDaFicha + selecao_.TxtDataInicial->text() + QStringLiteral(" a ") +
                   selecao_.TxtDataFinal->text());
    LblCliente->setText(CodigoDaCaixa(*selecao_.TxtFunc) + QStringLiteral(" - ") + selecao_.TxtDescFunc->text());
    centreOnScreen();
    MostraLancamentos();
}

// Return on the list acts as a double-click, and zeroing keyCode keeps the key from being handled
// again. A function key pressed with a modifier stops here, while the plain key, or another key
// with a modifier, goes on to the base form.
void FrmFichaFFuncionarioV::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    if (keyCode == ui::vbKeyReturn && LstLanc->hasFocus()) {
        keyCode = 0;
        LstLanc_DblClick();
        return;
    }
    if (shift == Qt::NoModifier || !ui::isFunctionKey(keyCode)) ui::Form::Form_KeyDown(keyCode, shift);
}

// A sheet that cannot be read whole is not shown: the engine's text says why.
bool FrmFichaFFuncionarioV::leFicha(FichaDeLancamentos& ficha) {
    // The dates come from the session as text; if either cannot be parsed, the method returns
    // false without a message. The read also receives saldoDoRazao_, which imprime prints later,
    // so imprime relies on a leFicha that has just succeeded.
    const std::optional<QDate> inicio = br::parseDate(Sessao().DataInicialRelatorio);
    const std::optional<QDate> fim = br::parseDate(Sessao().DataFinalRelatorio);
    if (!inicio || !fim) return false;
    try {
        ficha = LeFichaDoRazao(Sessao().BancoDados, selecao_.configuracao().razao, CodigoDaCaixa(*selecao_.TxtFunc),
                               *inicio, *fim, &saldoDoRazao_);
        return true;
    } catch (const db::Error& erro) {
        ContaErro(erro, {.texto = QStringLiteral("%1"), .estilo = 16});
        return false;
    }
}

void FrmFichaFFuncionarioV::MostraLancamentos() {
    const ui::BusyCursor ampulheta;
    // The configuration holds a pointer to the session member for this kind of party. It is
    // written at each refresh, so the session names this sheet's party again after another window
    // has run.
    Sessao().*selecao_.configuracao().codigo.variavel = CodigoDaCaixa(*selecao_.TxtFunc);
    // Both are emptied before the read, so a failed read leaves an empty list and no codes from
    // the previous one.
    LstLanc->clear();
    codigos_.clear();
    FichaDeLancamentos ficha;
    if (!leFicha(ficha)) return;
    // The movements are parted by a line of one blank.
    for (const LinhaDaFicha& linha : LinhasComCodigos(ficha, QStringLiteral(" "))) {
        LstLanc->addItem(linha.texto);
        codigos_.push_back(linha.codigo);
    }
    // Selects the last line but one: with 12 lines, row 10. With fewer than two lines the index is
    // negative and no row becomes current.
    LstLanc->setCurrentRow(LstLanc->count() - 2);
}

// Only a movement line previews its voucher, by the code of the movement it shows.
void FrmFichaFFuncionarioV::LstLanc_DblClick() {
    // The current row is -1 when nothing is selected, and it indexes codigos_ directly, hence the
    // range check.
    const int linha = LstLanc->currentRow();
    if (linha < 0 || linha >= int(codigos_.size())) return;
    const QString codigo = codigos_[std::size_t(linha)];
    if (!codigo.isEmpty()) mostraDocumento(codigo);
}

// The title, report file and table are fixed here, so comprovante belongs only to configurations
// whose movement codes are found in LancFuncionario. The formula narrows the report to the
// movement's own code.
void FrmFichaFFuncionarioV::mostraDocumento(const QString& codigo) {
    if (!selecao_.configuracao().comprovante) return;
    const ui::BusyCursor ampulheta;
    Sessao().CodigoSelecionadoRecibo = codigo;
    VisRelatorio relatorio;
    relatorio.Title = QStringLiteral("Comprovante Funcionário");
    relatorio.Connect = ConexaoDosRelatorios();
    relatorio.FileName = PastaBancoDados() + QStringLiteral("RelLancFunc.rpt");
    relatorio.DataFile = Sessao().BancoDados.name();
    relatorio.SelectionFormula = QStringLiteral("{LancFuncionario.Codigo} = ") + report::quoted(codigo);
    relatorio.Visualizar();
}

void FrmFichaFFuncionarioV::CmdFicha_Click() {
    ui::showModalForm(selecao_.configuracao().lancamento);
    MostraLancamentos();
}

// ---- the printout -----------------------------------------------------------

void FrmFichaFFuncionarioV::cmdImprimir_Click() {
    FichaDeLancamentos ficha;
    if (!leFicha(ficha)) return;
    imprime(ficha);
}

void FrmFichaFFuncionarioV::imprime(const FichaDeLancamentos& ficha) {
    print::Printer impressora(print::toSystemPrinter(selecao_.configuracao().tituloDaFicha.trimmed()));
    print::Printer& p = impressora;
    FichaNaLarguraDoPapel(p, FonteDoCabecalho);
    Cabecalho(p);
    // Runs after a whole movement, so its two lines stay on one page. The count starts at 8 and
    // grows by 2: without an opening balance, the 27th movement brings it to 62 and turns the
    // page. This also happens after the last movement, and the totals then stand under a fresh
    // header.
    auto quebraPagina = [&] {
        if (linha_ <= LinhasPorPagina) return;
        p.print(QString(170, u'-'));
        p.newPage();
        Cabecalho(p);
    };
    // The balance carried into the period is printed only if there are movements to follow it. It
    // takes two lines, itself and a blank one.
    if (ficha.anteriores > 0 && !ficha.lancamentos.empty()) {
        p.printAt(15, QStringLiteral("SALDO ACUMULADO").leftJustified(39, u' '));
        p.printAt(86, relatorio::CelulaValor(ficha.saldoAnterior, 10), Then::EndLine);
        p.print(QStringLiteral(" "));
        linha_ += 2;
    }
    for (const LancamentoDaFicha& l : ficha.lancamentos) {
        p.printAt(2, l.data.toString(QStringLiteral("dd/MM/yyyy")));
        // Cut and padded to exactly 39 characters: starting at column 15 the text ends at column
        // 53, clear of the debit at 55.
        p.printAt(15, (l.codigo + QStringLiteral(" - ") + l.historico).left(39).leftJustified(39, u' '));
        p.printAt(l.credito ? 71 : 55, relatorio::CelulaValor(l.valor, 10) + (l.credito ? u'+' : u'-'));
        p.printAt(86, relatorio::CelulaValor(l.saldo, 10), Then::EndLine);
        // Printed even when empty, so that a movement takes two lines, as linha_ counts.
        p.printAt(2, l.observacoes, Then::EndLine);
        linha_ += 2;
        quebraPagina();
    }
    const QString regua(121, u'-');
    p.print(regua);
    // The total runs over every movement of the party, those after the period too.
    p.printAt(1, QStringLiteral("Total Débito...: ") + relatorio::CelulaValor(ficha.totalDebito, 10));
    p.printAt(36, QStringLiteral("Total Crédito..: ") + relatorio::CelulaValor(ficha.totalCredito, 10));
    p.printAt(70, QStringLiteral("Saldo Total....: ") + relatorio::CelulaValor(saldoDoRazao_, 10), Then::EndLine);
    p.print(regua);
    p.print(QStringLiteral("BRELMAX SOFTWARES"));
    if (!impressora.endDoc()) avisa(QStringLiteral("Não foi possível imprimir a ficha financeira."));
}

// Starts a page and resets the line count, so it must follow each newPage. The header font is set
// again here because the previous page ended in the body's font.
void FrmFichaFFuncionarioV::Cabecalho(print::Printer& p) {
    p.endLine(3);
    p.setFont({FonteDoCabecalho, 11});
    p.printAt(1, selecao_.configuracao().tituloDaFicha + selecao_.TxtDataInicial->text() + QStringLiteral(" a ") +
                     selecao_.TxtDataFinal->text() + u'.');
    p.printAt(90, QStringLiteral("Data - "));
    p.printAt(99, Clock::today().toString(QStringLiteral("dd/MM/yy")));
    p.printAt(120, QStringLiteral("Folha:"));
    p.printAt(132, u' ' + QString::number(p.page()), Then::EndLine);
    p.print(QString(175, u'-'));
    // The body prints in the font left set here; its padded text and columns need a fixed pitch.
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(10);
    p.printAt(1, selecao_.configuracao().rotulo + QStringLiteral(".: ") + CodigoDaCaixa(*selecao_.TxtFunc) +
                     QStringLiteral(" - ") + selecao_.TxtDescFunc->text(),
              Then::EndLine);
    p.print(QString(121, u'-'));
    p.printAt(5, QStringLiteral("Data"));
    p.printAt(25, QStringLiteral("Historico"));
    p.printAt(58, QStringLiteral("Débito"));
    p.printAt(73, QStringLiteral("Crédito"));
    p.printAt(89, QStringLiteral("Saldo"), Then::EndLine);
    p.printAt(1, QString(121, u'-'), Then::EndLine);
    linha_ = 8;
}
