/*
 * Shows one vehicle's ledger in a list and prints the same ledger on paper. Both paths go through
 * leFicha, which takes the vehicle and the period from the session: MostraLancamentos fills the
 * member ficha_ and the list, while printing reads into a local sheet of its own. List rows and
 * lancamentos_ run in parallel, so a double-click finds its movement by row number. The entry and
 * note windows are followed by a fresh read, so the list takes in what was stored there. Captions
 * come from the selection window, which must outlive this one.
 */
#include "fleet/FrmFichaVeiculoV.h"

#include "core/BancoDados.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "core/VeiculoDaFicha.h"
#include "fleet/FrmFichaVeiculo.h"
#include "fleet/NotaDeManutencao.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/HandlersByName.h"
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

#include <QVariant>

#include <tuple>

namespace {

using relatorio::CelulaTexto;
using relatorio::CelulaValor;

constexpr int TopoDosBotoes = 6360;
constexpr int LarguraDoBotao = 1500;

void avisa(const QString& texto) {
    Sessao().MsgEstilo = 16;
    Sessao().MsgTexto = texto;
    MostraMensagem();
}

}  // namespace

FrmFichaVeiculoV::FrmFichaVeiculoV(const FrmFichaVeiculo& selecao, QWidget* parent)
    : ui::Form(parent), selecao_(selecao) {
    setObjectName("FrmFichaVeiculoV");
    Label6 = new ui::Label(this);
    Label6->setObjectName("Label6");
    Label6->setText(QStringLiteral("Veículo:"));
    ui::setGeometryTwips(*Label6, 120, 120, 1200, 255);
    LblVeiculo = new ui::Label(this);
    LblVeiculo->setObjectName("LblVeiculo");
    ui::setGeometryTwips(*LblVeiculo, 1380, 120, 8000, 255);
    const ListaDaFicha lista = CriaListaDaFicha(this, true);
    // tuple_cat turns the titles into a tuple that std::tie can be assigned from, so there must be
    // exactly five of them, in the order Label1 to Label5.
    std::tie(Label1, Label2, Label3, Label4, Label5) = std::tuple_cat(lista.titulos);
    LstLanc = lista.lista;

    int esquerda = 120;
    // esquerda is captured by reference and moves on 1560 twips with each button, the width of
    // 1500 plus a gap of 60. The first row therefore starts at 120, 1680, 3240, 4800 and 6360, and
    // the order of the calls is the order on screen.
    auto botao = [this, &esquerda](const char* nome, const QString& texto) {
        auto* b = new ui::CommandButton(this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(texto);
        ui::setGeometryTwips(*b, esquerda, TopoDosBotoes, LarguraDoBotao, 375);
        esquerda += LarguraDoBotao + 60;
        return b;
    };
    CmdLancFicha = botao("CmdLancFicha", QStringLiteral("&Lanc. Ficha"));
    CmdManutVeic = botao("CmdManutVeic", QStringLiteral("Manut. Veiculo"));
    CmdConsultaProduto = botao("CmdConsultaProduto", QStringLiteral("Consulta Prod."));
    CmdFichaFornecedor = botao("CmdFichaFornecedor", QStringLiteral("Ficha Forn."));
    CmdMediaConsumo = botao("CmdMediaConsumo", QStringLiteral("Média Cons."));
    // The last two buttons are set from the right: two widths and one gap back from the list's
    // width plus 120, so that cmdVoltar ends exactly at that point. The list's width comes in
    // pixels and has to be converted before it is mixed with twips.
    esquerda = ui::pixelsToTwips(lista.largura) + 120 - 2 * LarguraDoBotao - 60;
    cmdImprimir = botao("cmdImprimir", QStringLiteral("&Imprimir"));
    cmdVoltar = botao("cmdVoltar", QStringLiteral("Voltar"));
    setFixedSize(lista.largura + ui::twipsToPixels(240), ui::twipsToPixels(6960));

    // These two buttons have no _Click method in this class, so they are connected by hand.
    // Neither report is followed by a new read of the ledger.
    connect(CmdFichaFornecedor, &ui::CommandButton::clicked, this, [] { ui::showModalForm(QStringLiteral("RelManutF")); });
    connect(CmdMediaConsumo, &ui::CommandButton::clicked, this,
            [] { ui::showModalForm(QStringLiteral("RelManutMedia")); });
    // The window closes on the release of whichever mouse button was pressed, since the handler
    // ignores its argument.
    connect(&ui::MouseEvents::of(*cmdVoltar), &ui::MouseEvents::mouseUp, this, [this](Qt::MouseButton) { unload(); });
    // Handlers are matched by name, so this has to come after the controls are created and named.
    ui::connectHandlersByName(*this);
}

FrmFichaVeiculoV::~FrmFichaVeiculoV() = default;

void FrmFichaVeiculoV::Form_Load() {
    const ui::BusyCursor ampulheta;
    centreOnScreen(0, -210);
    // The caption repeats the dates as they stand in the selection boxes, while the reading below
    // uses the copies in the session; FrmFichaVeiculo::mostra fills the session from those same
    // boxes.
    setWindowTitle(QStringLiteral("Ficha Financeira do Veículo no período de ") + selecao_.TxtDataInicial->text() +
                   QStringLiteral(" a ") + selecao_.TxtDataFinal->text());
    LblVeiculo->setText(CodigoDaCaixa(*selecao_.TxtVeiculo) + QStringLiteral(" - ") + selecao_.LblDescVeiculo->text());
    MostraLancamentos();
}

void FrmFichaVeiculoV::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    // Enter on the list does what a double-click does. Zeroing the key marks it as used, and the
    // return keeps it from the base class.
    if (keyCode == ui::vbKeyReturn && LstLanc->hasFocus()) {
        keyCode = 0;
        LstLanc_DblClick();
        return;
    }
    // A function key pressed together with a modifier is dropped here: Shift+F2 never reaches the
    // base class, while plain F2 and Shift+A do.
    if (shift == Qt::NoModifier || !ui::isFunctionKey(keyCode)) ui::Form::Form_KeyDown(keyCode, shift);
}

// A sheet that cannot be read whole is not shown: the engine's text says why.
bool FrmFichaVeiculoV::leFicha(FichaDoVeiculo& ficha) {
    const std::optional<QDate> inicio = br::parseDate(Sessao().DataInicialRelatorio);
    const std::optional<QDate> fim = br::parseDate(Sessao().DataFinalRelatorio);
    // A date that does not parse ends the reading without a message; only a database error is
    // reported to the user.
    if (!inicio || !fim) return false;
    try {
        // The assignment happens only once the whole ledger has been read, so an exception leaves
        // the caller's sheet as it was.
        ficha = LeFichaDoVeiculo(Sessao().BancoDados, Sessao().CodigoSelecionadoVeiculo, *inicio, *fim);
        return true;
    } catch (const db::Error& erro) {
        ContaErro(erro, {.texto = QStringLiteral("%1"), .estilo = 16});
        return false;
    }
}

void FrmFichaVeiculoV::MostraLancamentos() {
    const ui::BusyCursor ampulheta;
    // Set again on each refresh because the session is shared: a window opened from here may have
    // left another vehicle selected, and leFicha would then read that one.
    Sessao().CodigoSelecionadoVeiculo = CodigoDaCaixa(*selecao_.TxtVeiculo);
    LstLanc->clear();
    // lancamentos_ holds bare pointers belonging to the sheet in ficha_, so it is emptied before
    // ficha_ is replaced. If the reading then fails, list, pointers and sheet are all left empty,
    // and a double-click finds nothing to act on.
    lancamentos_.clear();
    ficha_ = FichaDoVeiculo();
    if (!leFicha(ficha_)) return;
    for (const LinhaDoVeiculo& linha : LinhasDaFichaDoVeiculo(ficha_)) {
        LstLanc->addItem(linha.texto);
        // One entry goes in for each list row, including a null for a row with no movement behind
        // it. Skipping the nulls would shift each later row onto the wrong movement.
        lancamentos_.push_back(linha.lancamento);
    }
    // Selects the fourth row from the end: with 20 rows that is index 16, leaving three rows below
    // it.
    LstLanc->setCurrentRow(LstLanc->count() - 4);
}

// Only the movement of a maintenance note, or the note's line under it,
// previews the note, by the note's own supplier and document.
void FrmFichaVeiculoV::LstLanc_DblClick() {
    const int linha = LstLanc->currentRow();
    // Covers a list with no current row as well as one left empty by a failed reading.
    if (linha < 0 || linha >= int(lancamentos_.size())) return;
    const LancamentoDoVeiculo* lancamento = lancamentos_[std::size_t(linha)];
    if (!lancamento || !lancamento->deNota()) return;
    Session& sessao = Sessao();
    sessao.MsgEstilo = 36;
    sessao.MsgTexto = QStringLiteral("Atenção!!! Deseja visualizar a impressão da nota de manutenção?");
    MostraMensagem();
    if (sessao.MsgResposta != ui::vbYes) return;
    // The supplier's code is padded with zeros to five digits for the selection formula, so 42
    // becomes 00042. Text that is not a number converts to 0 and gives 00000.
    const QString fornecedor = QStringLiteral("%1").arg(lancamento->fornecedor.toLongLong(), 5, 10, QChar(u'0'));
    VisRelatorio relatorio;
    relatorio.Title = QStringLiteral("Visualização da Nota de Manutenção N.º ") + lancamento->documento + u'.';
    // Folder and file name are joined with nothing between them, so PastaBancoDados has to end
    // with its separator.
    relatorio.FileName = PastaBancoDados() + QStringLiteral("RelManut.rpt");
    relatorio.DataFile = sessao.BancoDados.name();
    relatorio.SelectionFormula = SelecaoDaNota(fornecedor, lancamento->documento);
    relatorio.Visualizar();
}

void FrmFichaVeiculoV::CmdLancFicha_Click() {
    ui::showModalForm(QStringLiteral("FrmLancVeiculo"));
    // The entry window may have added or changed movements, so the ledger is read again once it
    // closes.
    MostraLancamentos();
}

void FrmFichaVeiculoV::CmdManutVeic_Click() {
    ui::showModalForm(QStringLiteral("FrmManutencao"));
    MostraLancamentos();
}

// The product's notes are those of the vehicle shown underneath.
void FrmFichaVeiculoV::CmdConsultaProduto_Click() {
    std::unique_ptr<ui::Form> janela = ui::createForm(QStringLiteral("RelCManutP"));
    // With no window created under that name the click does nothing.
    if (!janela) return;
    // The vehicle is handed over as a property before the window is shown, so it is already there
    // when the window loads. Code and description are taken from the selection window, not from
    // the session.
    janela->setProperty("Veiculo", QVariant::fromValue(VeiculoDaFicha{CodigoDaCaixa(*selecao_.TxtVeiculo),
                                                                      selecao_.LblDescVeiculo->text()}));
    janela->showModal();
}

// ---- the printout -----------------------------------------------------------

void FrmFichaVeiculoV::cmdImprimir_Click() {
    // Read into a local so that ficha_, and the pointers the list rows hold into it, stay valid
    // while the paper may show newer movements than the screen.
    FichaDoVeiculo ficha;
    if (!leFicha(ficha)) return;
    imprime(ficha);
}

// The sheet is printed from the ledger as it stands now, every figure whole
// on the paper.
void FrmFichaVeiculoV::imprime(const FichaDoVeiculo& ficha) {
    const ui::BusyCursor ampulheta;
    print::Printer impressora(print::toSystemPrinter(QStringLiteral("Ficha Financeira de Veículo")));
    DesenhaNaLarguraDoPapel(impressora, [&] { desenha(impressora, ficha); });
    // Failure is known only when the document is closed, after all the drawing has been done.
    if (!impressora.endDoc()) avisa(QStringLiteral("Não foi possível imprimir a ficha financeira."));
}

// A row's balance on paper is the period's, from the opening line on.
void FrmFichaVeiculoV::desenha(print::Printer& p, const FichaDoVeiculo& ficha) {
    // The header callback refers to the very page being constructed, so it must not run before the
    // constructor has finished. The 93 dashes and three arrows make 96 columns, the width of the
    // rules drawn elsewhere on the sheet.
    PaginaDeRelatorio pagina(p, {QString(93, u'-') + QStringLiteral(">>>")}, [&] { Cabecalho(pagina); });
    pagina.inicia();
    // The opening balance is left out when no movement follows it, even if there are earlier ones.
    // It is printed in column 86, where each movement's balance also goes.
    if (ficha.comAnteriores && !ficha.lancamentos.empty()) {
        p.printAt(15, CelulaTexto(QStringLiteral("SALDO ACUMULADO"), 30));
        p.printAt(86, CelulaValor(ficha.saldoAnterior, 10), print::Printer::Then::EndLine);
        pagina.verifica();
        pagina.linhaTestadaDepois(QString());
    }
    for (const LancamentoDoVeiculo& l : ficha.lancamentos) {
        p.printAt(2, l.data.toString(QStringLiteral("dd/MM/yyyy")));
        p.printAt(15, CelulaTexto(l.historico, 30));
        // The side is shown twice, by column and by sign: a debit of 150,00 goes to column 55 with
        // a minus, a credit of the same amount to column 70 with a plus. The line stays open until
        // the balance ends it, so the check that follows falls between whole lines.
        p.printAt(l.credito ? 70 : 55, CelulaValor(l.valor, 10) + (l.credito ? u'+' : u'-'));
        p.printAt(86, CelulaValor(l.saldoPeriodo, 10), print::Printer::Then::EndLine);
        pagina.verifica();
        // Each movement takes a second line, chosen in this order: its observation if it has a
        // codigo, even an empty one; otherwise the document and supplier of its note; otherwise a
        // blank line. The spacing is therefore the same for all three kinds.
        if (!l.codigo.isEmpty())
            p.printAt(2, l.observacoes, print::Printer::Then::EndLine);
        else if (l.deNota())
            p.print(QStringLiteral("Nº Doc: ") + CelulaTexto(l.documento, 8) + QStringLiteral("    Fornecedor: ") +
                    l.fantasia);
        else
            p.endLine();
        pagina.verifica();
        pagina.linhaTestadaDepois(QString());
    }
    const QString regua(96, u'-');
    // Prints one row of three labelled amounts. The six labels passed in are all 17 characters
    // long, dots included, so the period's row and the general row line up; a new label should
    // keep that length.
    auto totais = [&](const QString& debito, Currency d, const QString& credito, Currency c, const QString& saldo,
                      Currency s) {
        pagina.colunas({{1, debito + CelulaValor(d, 10)}, {36, credito + CelulaValor(c, 10)}, {70, saldo + CelulaValor(s, 10)}});
        pagina.verifica();
    };
    pagina.linhaTestadaDepois(regua);
    totais(QStringLiteral("Total Débito...: "), ficha.debitoPeriodo, QStringLiteral("Total Crédito..: "),
           ficha.creditoPeriodo, QStringLiteral("Saldo Total....: "), ficha.saldoPeriodo);
    pagina.linhaTestadaDepois(regua);
    totais(QStringLiteral("Débito Geral...: "), ficha.debitoGeral, QStringLiteral("Crédito Geral..: "),
           ficha.creditoGeral, QStringLiteral("Saldo Geral....: "), ficha.saldoGeral);
    p.print(regua);
}

void FrmFichaVeiculoV::Cabecalho(PaginaDeRelatorio& pagina) {
    print::Printer& p = pagina.impressora();
    p.endLine(2);
    // The font is set again with each header. Columns are counted in characters, so the sheet
    // depends on a fixed-width font to line up.
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(10);
    p.setFontBold(false);
    // The clock is read each time the header is drawn, so the pages of a long sheet can carry
    // different times.
    pagina.colunas({{1, QStringLiteral("Ficha Financeira de Veículo.")},
                    {65, QStringLiteral("Hora - ") + Clock::now().time().toString(QStringLiteral("hh:mm:ss"))}});
    pagina.colunas({{1, QStringLiteral("Período de ") + selecao_.TxtDataInicial->text() + QStringLiteral(" a ") +
                            selecao_.TxtDataFinal->text() + u'.'},
                    {65, QStringLiteral("Data - ") + br::formatDate(Clock::today())},
                    {87, QStringLiteral("Folha: ") + QString::number(p.page())}});
    const QString regua(96, u'-');
    p.print(regua);
    // Uses the label filled by Form_Load, so paper and screen name the vehicle in the same words.
    p.print(QStringLiteral("Veículo.: ") + LblVeiculo->text());
    p.print(regua);
    // These positions follow the columns used in desenha: Débito at 58 stands over amounts
    // starting at 55, Crédito at 73 over 70 and Saldo at 89 over 86. Moving one means moving the
    // other.
    pagina.colunas({{5, QStringLiteral("Data")},
                    {25, QStringLiteral("Histórico")},
                    {58, QStringLiteral("Débito")},
                    {73, QStringLiteral("Crédito")},
                    {89, QStringLiteral("Saldo")}});
    p.print(regua);
}
