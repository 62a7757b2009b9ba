/*
 * Serves two reports with one window: transports by product, and the same with a customer asked
 * first. The constructor calls criaCliente only for the second, and from then on a non-null
 * TxtCliente tells the methods which report is running. Choosing all products hides the product
 * fields, choosing one shows them and asks for the period again. Form_Load opens the lookups and
 * the document tables, existe tests the filters on them, and mostra passes the same filters to
 * RelEmbarquePRV. Going back to the customer empties the product and the period.
 */
#include "transport/RelEmbarquePR.h"

#include "core/Session.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "registries/CaixaDeRegistro.h"
#include "transport/DocumentosDoRelatorio.h"
#include "transport/RelEmbarquePRV.h"

#include <QApplication>

namespace {

ConfiguracaoCaixa caixaDoProduto() {
    ConfiguracaoCaixa c;
    c.tabela = QStringLiteral("Produtot");
    c.indice = QStringLiteral("Produto1");
    c.campo = QStringLiteral("Descricao");
    c.largura = 3;
    c.pesquisa = QStringLiteral("PesquisaProdutoT");
    c.variavel = &Session::CodigoSelecionadoProduto;
    c.recusa = QStringLiteral("Código de produto inexistente.");
    c.bipaNaRecusa = true;
    return c;
}

}  // namespace

// Called while the base class is being initialised, so it must depend on its argument alone and
// not on any member.
QString RelEmbarquePR::nome(Relatorio relatorio) {
    return relatorio == Relatorio::ClienteEProduto ? QStringLiteral("RelEmbarqueCP") : QStringLiteral("RelEmbarquePR");
}

RelEmbarquePR::RelEmbarquePR(Relatorio relatorio, QWidget* parent)
    : SelecaoRelatorio(nome(relatorio), QStringLiteral("Relatório de Transportes"), parent) {
    // The customer's row pushes the rest down.
    const int abaixo = relatorio == Relatorio::ClienteEProduto ? 360 : 0;
    ui::setWidthTwips(*this, 6855);
    // With the customer row the window is 3495 + 360 = 3855 twips high, and the options move from
    // 840 to 1200.
    ui::setHeightTwips(*this, 3495 + abaixo);
    Label2 = titulo(QStringLiteral("Transportes por Produto"), 240, 240, 6375, 330);
    OptTudo = opcao("OptTudo", QStringLiteral("Todos os Produtos"), 480, 840 + abaixo, 2415);
    OptSel = opcao("OptSel", QStringLiteral("Selecionar Produto"), 4080, 840 + abaixo, 2415);
    // Set before the handlers are connected, so the product fields are hidden by a direct call to
    // mostraProduto below.
    OptTudo->setChecked(true);
    LblProduto = rotulo("LblProduto", QStringLiteral("Produto..:"), 240, 1245 + abaixo, 1095);
    TxtProduto = caixaDeCodigo("TxtProduto", 1320, 1200 + abaixo, 405);
    CmdProduto = botaoDePesquisa("CmdProduto", 1830, 1200 + abaixo);
    LblDescProduto = descricao("LblDescProduto", 2370, 1245 + abaixo, 4215);
    criaDatas(DatasComPivo85("txtInicial", "txtFinal"));
    txtInicial = dataInicial();
    txtFinal = dataFinal();
    CmdInicial = calendarioInicial();
    CmdFinal = calendarioFinal();
    periodoEmLinha(1800 + abaixo, lblPeriodo, lbla);
    posicionaBotoes(2520 + abaixo, {120, 2880, 5640});
    // Runs after the options, the product box and the dates exist, because the customer's tab
    // order and handlers use them.
    if (abaixo > 0) criaCliente();
    // The condition is evaluated when the fields are tested, not now: an empty product is refused
    // only while a single product is selected.
    std::vector<Exigido> exigidos{{TxtProduto, {64, true, QStringLiteral("O campo referente ao produto não deve ficar vazio.")},
                                   [this] { return OptSel->isChecked(); }}};
    // Put in front so that the customer is asked for before the product, in the order of the
    // window.
    if (TxtCliente) exigidos.insert(exigidos.begin(), {TxtCliente, {64, true, QStringLiteral("O campo referente a origem não deve ficar vazio.")}});
    exige(std::move(exigidos));
    ui::chainTabOrder({OptTudo, OptSel, TxtProduto, txtInicial, txtFinal, CmdVideo, CmdLimpar, CmdFechar});
    mostraProduto(false);

    connect(OptTudo, &ui::OptionButton::toggled, this, [this](bool marcada) {
        if (marcada) mostraProduto(false);
    });
    // One product: the period is typed again after it.
    connect(OptSel, &ui::OptionButton::toggled, this, [this](bool marcada) {
        if (!marcada) return;
        mostraProduto(true);
        esvaziaDatas();
    });
    // A description must not stay beside a code it no longer belongs to. Code that fills both has
    // to write the code first, or this clears the new description.
    connect(TxtProduto, &QLineEdit::textChanged, LblDescProduto, &QLabel::clear);
    connect(TxtProduto, &ui::TextBox::gotFocus, this, [this] { esvaziaDatas(); });
    produto_ = std::make_unique<CaixaDeRegistro>(CaixaDeRegistro::Controles{.caixa = TxtProduto,
                                                                            .descricao = LblDescProduto,
                                                                            .botao = CmdProduto},
                                                 caixaDoProduto());
    produto_->proximas = {txtInicial};
    produto_->botaoEscreveResposta = true;
    produto_->antesDeAbrir = [this] { esvaziaDatas(); };
    // Null in the report without a customer, where no box comes before the product.
    produto_->anterior = TxtCliente;
    produto_->liga();
}

RelEmbarquePR::~RelEmbarquePR() = default;

// The customer comes first; taking it again empties the product and the period.
void RelEmbarquePR::criaCliente() {
    // Everything here exists only in the customer's report; in the other, cliente_ stays empty and
    // is tested before use.
    lblOrigem = rotulo("lblOrigem", QStringLiteral("Cliente..:"), 240, 765, 1095);
    TxtCliente = caixaDeCodigo("TxtCliente", 1320, 720, 495);
    TxtCliente->setMaxLength(4);
    CmdCliente = botaoDePesquisa("CmdCliente", 1920, 720);
    LblDescCliente = descricao("LblDescCliente", 2400, 765, 4215);
    setTabOrder(TxtCliente, OptTudo);
    cliente_ = std::make_unique<CaixaDeRegistro>(CaixaDeRegistro::Controles{.caixa = TxtCliente,
                                                                            .descricao = LblDescCliente,
                                                                            .botao = CmdCliente},
                                                 CaixaDoCliente());
    cliente_->proximas = {OptTudo};
    cliente_->botaoEscreveResposta = true;
    cliente_->antesDeAbrir = [this] { recomecaDoCliente(); };
    cliente_->liga();
    connect(TxtCliente, &ui::TextBox::gotFocus, this, [this] { recomecaDoCliente(); });
    // Any edit of the code drops the old description, as for the product.
    connect(TxtCliente, &QLineEdit::textChanged, LblDescCliente, &QLabel::clear);
}

// Clearing the product text also clears its description through textChanged. The choice between
// all products and one is kept.
void RelEmbarquePR::recomecaDoCliente() {
    TxtProduto->clear();
    esvaziaDatas();
    Sessao().CodigoSelecionadoCliente.clear();
}

void RelEmbarquePR::Form_Load() {
    // The tables are tried only if the database opened; either failure leaves the window without
    // setting the focus.
    const bool abriu = abreBanco() && abreTabelas([this] {
        if (cliente_) cliente_->abre();
        produto_->abre();
        AbreDocumentos(CartaFrete, Conhecimento);
    });
    if (!abriu) return;
    centreOnScreen(0, 200);
    if (TxtCliente)
        TxtCliente->setFocus();
    else
        OptTudo->setFocus();
}

// Enter on a choice goes on to what it asks for next.
void RelEmbarquePR::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    QWidget* foco = QApplication::focusWidget();
    if (keyCode == ui::vbKeyReturn && (foco == OptTudo || foco == OptSel)) {
        keyCode = 0;
        (foco == OptSel ? static_cast<QWidget*>(TxtProduto) : txtInicial)->setFocus();
        return;
    }
    SelecaoRelatorio::Form_KeyDown(keyCode, shift);
}

// Hiding does not erase the code typed, so readers of TxtProduto must check OptSel as well.
void RelEmbarquePR::mostraProduto(bool visivel) {
    for (QWidget* controle : std::initializer_list<QWidget*>{LblProduto, TxtProduto, LblDescProduto, CmdProduto})
        controle->setVisible(visivel);
}

bool RelEmbarquePR::existe(const Periodo& periodo) {
    // A product code left in the hidden box is ignored when all products are chosen.
    const bool umProduto = OptSel->isChecked();
    const QString produto = CodigoDaCaixa(*TxtProduto);
    const QString cliente = TxtCliente ? CodigoDaCaixa(*TxtCliente) : QString();
    // The product must match as exact text, so 12 would not find 012. An empty customer lifts that
    // test; otherwise the document may have the customer at either end.
    return ExisteDocumento(CartaFrete, Conhecimento, QStringLiteral("2"),
                           [&](const CamposDoDocumento& campos, const db::Recordset& linha) {
                               return NaoCancelado(linha) &&
                                      (!umProduto || linha["Produto"].toString() == produto) &&
                                      NoPeriodo(linha, periodo.inicio, periodo.fim) &&
                                      (cliente.isEmpty() || DeOuParaCliente(linha, campos, cliente));
                           });
}

SelecaoRelatorio::Aviso RelEmbarquePR::semRegistros() const {
    return {16, false,
            TxtCliente ? QStringLiteral("Não existe registros para este cliente com este produto neste período.")
                       : QStringLiteral("Não existe registros para este produto neste período.")};
}

void RelEmbarquePR::mostra(const Periodo&) {
    Session& sessao = Sessao();
    const QString cliente = TxtCliente ? CodigoDaCaixa(*TxtCliente) : QString();
    // The report without a customer leaves the Session's earlier customer untouched, and the
    // window gets an empty one through its argument.
    if (TxtCliente) sessao.ClienteRelatorio = cliente;
    sessao.CodigoSelecionadoProduto = CodigoDaCaixa(*TxtProduto);
    sessao.DataInicialRelatorio = txtInicial->text();
    sessao.DataFinalRelatorio = txtFinal->text();
    // The flag goes along with the code because the code may be a leftover from a product no
    // longer selected.
    RelEmbarquePRV relatorio({OptSel->isChecked(), CodigoDaCaixa(*TxtProduto), cliente});
    relatorio.showModal();
}

// The customer's report starts the next run from an empty customer.
void RelEmbarquePR::aposRetorno() {
    if (!TxtCliente) return;
    TxtCliente->clear();
    // Taking the focus runs recomecaDoCliente, which empties the product and the period; without a
    // customer box the typed values stay for another run.
    TxtCliente->setFocus();
}

// The focus stays where it is, but in the customer's report, which starts
// again from the customer.
void RelEmbarquePR::LimpaCampos() {
    esvaziaDatas();
    // Checking OptTudo hides the product only when it was not checked already, so the fields are
    // hidden explicitly.
    mostraProduto(false);
    OptTudo->setChecked(true);
    TxtProduto->clear();
    aposRetorno();
}
