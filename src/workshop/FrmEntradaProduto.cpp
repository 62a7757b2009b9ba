/*
 * Runs the entry window of a purchase invoice in stages that open one another: header, charges,
 * items, closing. Enter in the date box checks the invoice and opens the charges; an accepted
 * products' total locks them and enables the item button; the closing compares the typed value
 * with items plus charges before the invoice is written. The lists from cabecalho, despesas and
 * fechamento drive tab order, locking and clearing, so a box added to one follows its stage.
 * Between stages the widgets themselves hold the invoice, and itensLidos_ tells whether the list
 * and totals were read.
 */
#include "workshop/FrmEntradaProduto.h"

#include "core/BancoDados.h"
#include "core/Calendario.h"
#include "core/Formatacao.h"
#include "core/Session.h"
#include "core/ValidaData.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "platform/value/Quantity.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/ColunasDoRegistro.h"
#include "workshop/Avisos.h"
#include "workshop/CaixaDeNumero.h"
#include "workshop/CaixaDoFornecedor.h"
#include "workshop/Controles.h"
#include "workshop/EntradaDeNota.h"
#include "workshop/FrmItemEntrada.h"

#include <QApplication>
#include <QEvent>
#include <QFont>

namespace {

// One rule for the charges and the closing amounts: its digitaveis limits their typing, completa
// lays a box out on Enter and formata gives the text compared at the closing.
const CaixaDeNumero Valor{2, true, QStringLiteral("0,00"), 10};

const QString AvisoItens =
    QStringLiteral("Atenção!!! Você deve excluir o produto que você deu entrada ou fechar a nota.");
const QString CampoObrigatorio =
    QStringLiteral("Atenção!!! Você deve preencher este campo para avançar p/ o próximo passo.");

db::Database& banco() { return Sessao().BancoDados; }

// Text that does not parse counts as zero, so an empty total label adds nothing instead of
// stopping the sum.
Currency ValorDe(const QString& texto) { return Currency::parse(texto).value_or(Currency()); }

// An amount of the invoice types as the workshop's number boxes, up to their
// limit of characters, and is the figure its box shows.
void ligaQuantia(ui::TextBox& caixa) {
    caixa.setMaxLength(Valor.digitaveis);
    ui::makeAmountBox(caixa, CaixaDeNumero::Digitacao);
}
// An empty or unreadable box gives zero too. Callers that must tell "nothing typed" from zero have
// to look at the text themselves.
Currency quantiaEm(const ui::TextBox* caixa) { return ui::amountIn(*caixa).value_or(Currency()); }

// The invoice's header in the order Tab goes through it, each box waiting for
// the one before it. The closing and the items take what it holds; no row is
// written from it here.
ColunasDoRegistro cabecalho(const FrmEntradaProduto& j) {
    // The list is built anew at each call from the window's pointers, so it may be asked for only
    // after criaCabecalho has made the boxes.
    return {
        colunaDe::texto(nullptr, j.TxtFornecedor).enterDaJanela(),
        colunaDe::texto(nullptr, j.LblDescFornecedor),
        colunaDe::texto(nullptr, j.TxtNotaFiscal).portao(j.TxtFornecedor),
        colunaDe::texto(nullptr, j.TxtData).formato(Exibicao::ComDigito).portao(j.TxtNotaFiscal).enterDaJanela(),
        // The packaging choice stays open once the header is locked.
        colunaDe::botao(j.ChkEmbalagem).aberta(),
    };
}

// The charges, typed after the header and before any item, each waiting for
// the one before it.
ColunasDoRegistro despesas(const FrmEntradaProduto& j) {
    // The order here is both the tab order and the chain of waiting boxes. TxtValorTotal comes
    // last because accepting it ends the stage and locks the four.
    return {
        colunaDe::texto(nullptr, j.TxtFrete).enterDaJanela(),
        colunaDe::texto(nullptr, j.TxtIcmdSub).portao(j.TxtFrete).enterDaJanela(),
        colunaDe::texto(nullptr, j.TxtDespesas).portao(j.TxtIcmdSub).enterDaJanela(),
        colunaDe::texto(nullptr, j.TxtValorTotal).portao(j.TxtDespesas).enterDaJanela(),
    };
}

// The closing's amounts, shown only while the invoice closes.
ColunasDoRegistro fechamento(const FrmEntradaProduto& j) {
    // These boxes wait for none before them: mostraFechamento shows and hides them together. They
    // must stay text boxes, since criaFechamento casts each control of this list to one.
    return {
        colunaDe::texto(nullptr, j.TxtBaseCalculo).enterDaJanela(),
        colunaDe::texto(nullptr, j.TxtValorIcms).enterDaJanela(),
        colunaDe::texto(nullptr, j.TxtValor).enterDaJanela(),
    };
}

ConfiguracaoCaixa fornecedor() {
    ConfiguracaoCaixa c =
        CaixaDoFornecedor(QStringLiteral("Digite aqui o código do fornecedor ou Pressione <Esc> p/ consultar."));
    c.botaoSemAnterior = true;
    return c;
}

}  // namespace

// The controls must exist before conecta runs, because it connects signals straight on their
// pointers and builds the column lists from them.
FrmEntradaProduto::FrmEntradaProduto(QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("FrmEntradaProduto"));
    setWindowTitle(QStringLiteral("Entrada de Produtos"));
    ui::setWidthTwips(*this, 10200);
    ui::setHeightTwips(*this, 7680);
    criaControles();
    conecta();
}

FrmEntradaProduto::~FrmEntradaProduto() = default;

// Makes the message label, then the stages from top to bottom, and chains the tab order at the
// end, when every widget named in it exists.
void FrmEntradaProduto::criaControles() {
    Mensagem = CriaMensagem(*this, 6660, QStringLiteral("Tela de entrada de produtos."));
    criaCabecalho();
    criaDespesas();
    criaItens();
    criaFechamento();
    criaBotoes();
    // The header's lookup and calendar buttons are reached last.
    std::vector<QWidget*> ordem = ordemDeEntrada(cabecalho(*this));
    for (QWidget* despesa : ordemDeEntrada(despesas(*this))) ordem.push_back(despesa);
    // The item buttons sit between the charges and the closing amounts, as the work does: Tab from
    // the products' total reaches CmdIncluir.
    ordem.insert(ordem.end(), {CmdIncluir, CmdAlterar, CmdExcluir, CmdFecharNota});
    for (QWidget* valor : ordemDeEntrada(fechamento(*this))) ordem.push_back(valor);
    ordem.insert(ordem.end(), {LstProduto, cmdPesquisa, CmdLimpar, CmdFechar, CmdCalendario1});
    ui::chainTabOrder(ordem);
}

void FrmEntradaProduto::criaCabecalho() {
    CriaRotulo(this, QStringLiteral("Fornecedor.:"), 120, 150, 1440);
    TxtFornecedor = CriaCaixa(this, QStringLiteral("TxtFornecedor"), 5, QString(), 1620, 120, 795);
    TxtFornecedor->setDiscardLeadingSpace(true);
    cmdPesquisa = CriaBotao(this, QStringLiteral("cmdPesquisa"), QStringLiteral("..."), QString(), 2430, 120, 375);
    LblDescFornecedor = CriaRotulo(this, QString(), 2880, 150, 3480, QStringLiteral("LblDescFornecedor"));
    CriaRotulo(this, QStringLiteral("N.º NF:"), 6480, 150, 840);
    TxtNotaFiscal = CriaCaixa(this, QStringLiteral("TxtNotaFiscal"), 15, QStringLiteral("Digite aqui o nº da Nota Fiscal."),
                          7380, 120, 1815);
    TxtNotaFiscal->setAlignment(Qt::AlignRight);
    TxtNotaFiscal->setCaseMode(ui::TextBox::CaseMode::Upper);
    TxtNotaFiscal->setDiscardLeadingSpace(true);

    auto* moldura = CriaRotulo(this, QStringLiteral("Data Chegada:"), 120, 570, 1440, QStringLiteral("Label12"));
    ui::setHint(*moldura, QStringLiteral("Digite aqui a data da nota."));
    // The box holds its mask even when nothing is typed, so emptiness is tested against
    // emptyText() and not against an empty string.
    TxtData = new ui::MaskEdBox(this);
    TxtData->setObjectName(QStringLiteral("TxtData"));
    TxtData->setMask(QStringLiteral("##/##/####"));
    TxtData->setFont(QFont(QStringLiteral("Courier New"), 9));
    TxtData->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
    ui::setGeometryTwips(*TxtData, 1620, 540, 1215, 315);
    CmdCalendario1 = CriaBotao(this, QStringLiteral("CmdCalendario1"), QStringLiteral("..."), QString(), 2850, 540, 375);
    ChkEmbalagem = new ui::CheckBox(this);
    ChkEmbalagem->setObjectName(QStringLiteral("ChkEmbalagem"));
    ChkEmbalagem->setText(QStringLiteral("Clique na caixa de seleção para entrada de Embalagens"));
    ui::setGeometryTwips(*ChkEmbalagem, 3360, 540, 6720, 315);

    // The supplier box works on three controls made above: the code, its description and the
    // lookup button. Its settings are filled in before liga() is called, and aoEncontrar is added
    // later, in conecta.
    fornecedor_ = std::make_unique<CaixaDeRegistro>(CaixaDeRegistro::Controles{.caixa = TxtFornecedor,
                                                                               .descricao = LblDescFornecedor,
                                                                               .botao = cmdPesquisa},
                                                    fornecedor());
    fornecedor_->proximas = {TxtNotaFiscal};
    fornecedor_->botaoEscreveResposta = true;
    fornecedor_->liga();
}

void FrmEntradaProduto::criaDespesas() {
    // Each row carries the address of the window's member pointer, not the pointer, which is still
    // unset here; the loop stores the new box through it.
    const PosicaoDeNumero despesas[] = {
        {&TxtFrete, "TxtFrete", "Valor Frete:", "Digite aqui o valor do frete informado na nota fiscal.", 120, 960},
        {&TxtIcmdSub, "TxtIcmdSub", "Icms Substituição:", "Digite aqui o valor do Icms de substituição informado na nota fiscal.",
         4920, 960},
        {&TxtDespesas, "TxtDespesas", "Outras Desp:", "Digite aqui o valor de outras despesas informado na nota fiscal.", 120,
         1380},
        {&TxtValorTotal, "TxtValorTotal", "Total Produtos:", "Digite aqui o valor dos produtos informado na nota fiscal.",
         4920, 1380},
    };
    for (const PosicaoDeNumero& d : despesas) {
        // The caption is 2040 wide and the box starts 2160 to the right of it, leaving a gap of
        // 120: for a left of 120 the caption ends at 2160 and the box starts at 2280. The 30 added
        // to the top lowers the caption against the box.
        CriaRotulo(this, QString::fromUtf8(d.rotulo), d.esquerda, d.topo + 30, 2040);
        *d.caixa = CriaCaixa(this, QString::fromUtf8(d.nome), 10, QString::fromUtf8(d.dica), d.esquerda + 2160, d.topo, 1455);
        (*d.caixa)->setAlignment(Qt::AlignRight);
        ligaQuantia(**d.caixa);
    }
}

void FrmEntradaProduto::criaItens() {
    LstProduto = new ui::ListBox(this);
    LstProduto->setObjectName(QStringLiteral("LstProduto"));
    LstProduto->setFont(QFont(QStringLiteral("Lucida Console"), 9));
    ui::setHint(*LstProduto, QStringLiteral("Produtos digitados na nota."));
    ui::setGeometryTwips(*LstProduto, 120, 1860, 5400, 3000);
    struct Dado {
        ui::Label** rotulo;
        const char* nome;
        const char* legenda;
        const char* dica;
    };
    // As with the charges, the rows hold addresses of member pointers. The first five labels
    // describe one item and are emptied by LimpaItem; the last three are the invoice's totals and
    // outlive it.
    const Dado dados[] = {
        {&LblEmbalagem, "LblEmbalagem", "Embalagem.:", "Informa o tipo de embalagem do produto."},
        {&LblUnidade, "LblUnidade", "Unidade........:",
         "Informa quantas unidades do produto está sendo dado entrada no sistema."},
        {&LblQuantidade, "LblQuantidade", "Quant. p/ Unid.:",
         "Informa a quantidade p/ unidade do produto está sendo dado entrada no sistema."},
        {&LblValorUnitario, "LblValorUnitario", "Valor Unitário.:",
         "Informa o valor unitário do produto que está sendo dado entrada."},
        {&LblValorTotal, "LblValorTotal", "Valor Total....:", "Informa o valor total do produto que está sendo dado entrada."},
        {&LblValorNota, "LblValorNota", "Valor da Nota..:", "Informa o valor total da nota."},
        {&LblValorIcms, "LblValorIcms", "Valor do Icms..:", "Informa o valor do Icms total da nota."},
        {&LblValorIpi, "LblValorIpi", "Valor do Ipi...:", "Informa o valor do Ipi total da nota."},
    };
    int topo = 1890;
    for (const Dado& d : dados) {
        CriaRotulo(this, QString::fromUtf8(d.legenda), 5640, topo, 2040);
        *d.rotulo = CriaRotulo(this, QString(), 7740, topo, 2340, QString::fromUtf8(d.nome));
        (*d.rotulo)->setAlignment(Qt::AlignRight);
        ui::setHint(**d.rotulo, QString::fromUtf8(d.dica));
        // A wider step after LblValorTotal parts the item's figures from the invoice's. The tops
        // run 1890, 2250, 2610, 2970, 3330, then 3870, 4230 and 4590. The test compares the
        // member's address, so it holds if rows are added before it.
        topo += d.rotulo == &LblValorTotal ? 540 : 360;
    }
}

void FrmEntradaProduto::criaFechamento() {
    // CalculoIcms reads the ICMS rate from this label's text. It is not among the controls that
    // mostraFechamento shows and hides.
    LblIcmsAcumulado = CriaRotulo(this, QString(), 5640, 5430, 2340, QStringLiteral("LblIcmsAcumulado"));
    LblCodigo = CriaRotulo(this, QStringLiteral("Base cálculo do Icms...........:"), 120, 5010, 3720, QStringLiteral("LblCodigo"));
    TxtBaseCalculo = CriaCaixa(this, QStringLiteral("TxtBaseCalculo"), 10, QString(), 3960, 4980, 1455);
    Label1 = CriaRotulo(this, QStringLiteral("Valor do Icms.:"), 5640, 5010, 1920, QStringLiteral("Label1"));
    TxtValorIcms = CriaCaixa(this, QStringLiteral("TxtValorIcms"), 10, QString(), 7620, 4980, 1455);
    Label2 = CriaRotulo(this, QStringLiteral("Informe o valor da Nota Fiscal.:"), 120, 5430, 3720, QStringLiteral("Label2"));
    TxtValor = CriaCaixa(this, QStringLiteral("TxtValor"), 10, QString(), 3960, 5400, 1455);
    for (const ColunaDoRegistro& valor : fechamento(*this)) {
        auto* c = static_cast<ui::TextBox*>(valor.controle);
        c->setAlignment(Qt::AlignRight);
        ligaQuantia(*c);
    }
    // The closing starts hidden; CmdFecharNota_Click shows it. This has to come after the captions
    // and boxes are made, since it goes through their pointers.
    mostraFechamento(false);
}

void FrmEntradaProduto::criaBotoes() {
    int esquerda = 120;
    // Gives the left edge for the next button and moves on by its width plus 120. The edges come
    // out as 120, 2040, 3960, 5880, 7320 and 8760, so the last button ends at 10080 in a window
    // 10200 wide. The width passed here must equal the one given to CriaBotao, or the buttons
    // overlap or drift apart.
    const auto proximo = [&esquerda](int largura) {
        const int atual = esquerda;
        esquerda += largura + 120;
        return atual;
    };
    CmdIncluir = CriaBotao(this, QStringLiteral("CmdIncluir"), QStringLiteral("&Incluir Produtos"),
                       QStringLiteral("Inclui produtos na nota."), proximo(1800), 7020, 1800);
    CmdAlterar = CriaBotao(this, QStringLiteral("CmdAlterar"), QStringLiteral("&Alterar Produtos"),
                       QStringLiteral("Altera produtos cadastrados na nota."), proximo(1800), 7020, 1800);
    CmdExcluir = CriaBotao(this, QStringLiteral("CmdExcluir"), QStringLiteral("&Excluir Produtos"),
                       QStringLiteral("Excluir produtos cadastrados na nota."), proximo(1800), 7020, 1800);
    CmdFecharNota = CriaBotao(this, QStringLiteral("CmdFecharNota"), QStringLiteral("&Fechar Nota"),
                          QStringLiteral("Efetua o processo de fechamento da nota."), proximo(1320), 7020, 1320);
    CmdLimpar = CriaBotao(this, QStringLiteral("CmdLimpar"), QStringLiteral("&Limpar"),
                      QStringLiteral("Limpa todos os campos da tela e habilita p/ nova digitação."), proximo(1320), 7020,
                      1320);
    CmdFechar = CriaBotao(this, QStringLiteral("CmdFechar"), QStringLiteral("Fechar"), QStringLiteral("Fecha a janela atual."),
                      proximo(1320), 7020, 1320);
}

void FrmEntradaProduto::conecta() {
    // A supplier found opens the way to clearing the window.
    const auto fornecedorAchado = [this] {
        // The description is the sign that a supplier was found. The three routes below share this
        // test: the box's own search, leaving the box, and the lookup button. It only enables; a
        // supplier not found leaves the button as it was.
        if (!LblDescFornecedor->text().isEmpty()) CmdLimpar->setEnabled(true);
    };
    fornecedor_->aoEncontrar = fornecedorAchado;
    connect(TxtFornecedor, &ui::TextBox::lostFocus, this, fornecedorAchado);
    connect(cmdPesquisa, &ui::CommandButton::clicked, this, fornecedorAchado);

    // The closing amounts are left out of this flow: their Enter is handled by avanca below and by
    // TxtValor_KeyPress.
    ligaFluxoDeEntrada(*this, cabecalho(*this));
    ligaFluxoDeEntrada(*this, despesas(*this));
    // Slots such as TxtData_KeyPress or CmdLimpar_Click have no connect of their own; they depend
    // on a name made of the control and its event. Renaming a control's object name or its slot
    // breaks that tie with no compile error.
    ui::connectHandlersByName(*this);
    connect(ChkEmbalagem, &QCheckBox::clicked, this, [this] {
        // The packaging choice can be clicked before the invoice is checked, while the charges are
        // still locked; the focus then stays where it is.
        if (TxtFrete->isEnabled()) TxtFrete->setFocus();
    });
    // Enter lays a charge or a closing amount out and moves on.
    const auto avanca = [this](ui::TextBox* caixa, std::function<void()> depois = {}) {
        // The extra step runs after the amount is laid out and before the focus moves. That order
        // matters for the base: CalculoIcms may put the focus back on TxtBaseCalculo, and moving
        // on from there still lands on TxtValorIcms.
        connect(caixa, &ui::TextBox::keyPress, this, [this, caixa, depois = std::move(depois)](int& keyAscii) {
            if (keyAscii != ui::vbKeyReturn) return;
            // Zeroing the key marks it as used, so Enter is not handled further as a typed
            // character.
            keyAscii = 0;
            Valor.completa(*caixa);
            if (depois) depois();
            focusNextChild();
        });
    };
    avanca(TxtFrete);
    avanca(TxtIcmdSub);
    avanca(TxtDespesas);
    avanca(TxtBaseCalculo, [this] { CalculoIcms(); });
    avanca(TxtValorIcms);

    // Without this the window's eventFilter would not see the list gaining focus.
    LstProduto->installEventFilter(this);
    // The three buttons differ only in the role they hand to the item window; clearing before it
    // and reading after it are the same.
    connect(CmdIncluir, &ui::CommandButton::clicked, this, [this] { CmdItem_Click(PapelDoItem::Inclui); });
    connect(CmdAlterar, &ui::CommandButton::clicked, this, [this] { CmdItem_Click(PapelDoItem::Altera); });
    connect(CmdExcluir, &ui::CommandButton::clicked, this, [this] { CmdItem_Click(PapelDoItem::Exclui); });
}

void FrmEntradaProduto::Form_Load() {
    // Without an open database the window unloads before it is centred or cleared, as its stages
    // all need to read or write there.
    if (!AbreBanco()) {
        unload();
        return;
    }
    CmdLimpar->setEnabled(false);
    centreOnScreen();
    // Clearing also sets the starting state: header open, charges and item buttons locked, closing
    // hidden, focus on the supplier.
    LimpaEntrada();
}

// ---- the header ------------------------------------------------------------------------

void FrmEntradaProduto::TxtData_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // Enter on an untouched date means today. Anything typed must pass ValidaData; a refused date
    // is emptied and keeps the focus, and the invoice is not looked up.
    if (TxtData->text() == TxtData->emptyText()) {
        TxtData->setText(br::formatDate(Clock::today()));
    } else if (!ValidaData(*TxtData, AnoDigitado::SeculoAtual,
                           QStringLiteral("Data inválida. Digite a data no formato <Exemplo> <'01-01-2000'>"))) {
        TxtData->setText(TxtData->emptyText());
        TxtData->setFocus();
        return;
    }
    VerificaNota();
}

// An invoice typed before is not opened again: the window is cleared for
// another one. A new one locks its header and opens the charges. Its items
// and its closing store the supplier the header shows: one kept unread while
// another desk held the file is read first, as leaving its box reads it.
void FrmEntradaProduto::VerificaNota() {
    if (!LeCodigosGuardadosEm(*this)) return;
    bool digitada = false;
    try {
        // A failed read returns with the header still open and the charges locked, so pressing
        // Enter in the date box again repeats the check.
        digitada = NotaJaDigitada(banco(), CodigoDaCaixa(*TxtFornecedor), TxtNotaFiscal->text());
    } catch (const db::Error& erro) {
        AvisaFalha(erro);
        return;
    }
    if (digitada) {
        Avisa(QStringLiteral("Esta nota já consta como digitada. Deseja visualizá-la?"), 324);
        LimpaEntrada();
        return;
    }
    // The charges open before the header locks. ChkEmbalagem is exempt from the lock, which is why
    // it can take the focus from the date box being locked.
    travaColunas(despesas(*this), false);
    travaCabecalho(true);
    ChkEmbalagem->setFocus();
}

void FrmEntradaProduto::CmdCalendario1_Click() {
    // The calendar waits for the invoice number, as the date box does in the header's flow.
    if (TxtNotaFiscal->text().isEmpty()) {
        TxtNotaFiscal->setFocus();
        return;
    }
    // Choosing a day only returns to the box; the invoice is checked when Enter is pressed there.
    if (EscolheData(*TxtData)) TxtData->setFocus();
}

// F2 in the date box writes the day the calendar left.
void FrmEntradaProduto::onFunctionKey(int keyCode, Qt::KeyboardModifiers shift) {
    // The focus is noted before the base class handles the key, so the test below is on the box
    // that had it when the key was pressed, even if that handling moves it.
    QWidget* foco = QApplication::focusWidget();
    ui::Form::onFunctionKey(keyCode, shift);
    Session& sessao = Sessao();
    if (keyCode != ui::vbKeyF2 || foco != TxtData || sessao.DataSelecionada.isEmpty()) return;
    TxtData->setText(sessao.DataSelecionada);
    // Emptied once used, so a later F2 does not write the same day into another invoice.
    sessao.DataSelecionada.clear();
}

// ---- the charges -------------------------------------------------------------------------

void FrmEntradaProduto::TxtValorTotal_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    Valor.completa(*TxtValorTotal);
    aceitaTotalProdutos(false);
}

void FrmEntradaProduto::TxtValorTotal_LostFocus() {
    // Leaving the box counts as accepting the total, with two exceptions: TxtDespesas is empty, so
    // the charges were not gone through or have just been cleared, or the box is already locked,
    // as it is after the total was accepted.
    if (TxtDespesas->text().isEmpty() || !TxtValorTotal->isEnabled()) return;
    aceitaTotalProdutos(true);
}

// A products' total opens the way to the items; none, or zero, is refused.
void FrmEntradaProduto::aceitaTotalProdutos(bool aoSair) {
    // Unreadable text comes out as zero and is refused like an empty box or 0,00.
    if (quantiaEm(TxtValorTotal).isZero()) {
        Avisa(CampoObrigatorio, 16);
        TxtValorTotal->clear();
        TxtValorTotal->setFocus();
        return;
    }
    // On Enter the caller has already laid the amount out; on leaving the box it is done here.
    if (aoSair) TxtValorTotal->setText(Valor.formata(ui::figureText(*TxtValorTotal)));
    // Enable, focus, then lock: a disabled button cannot take the focus, and locking the charges
    // first would disable the box that holds it and let Qt pick the next widget.
    CmdIncluir->setEnabled(true);
    CmdIncluir->setFocus();
    travaColunas(despesas(*this), true);
}

// ---- the items ---------------------------------------------------------------------------

// The item window's write reads the invoice's items before its commit: they
// are listed as it left them. Closed without writing, the invoice is read
// again here.
void FrmEntradaProduto::CmdItem_Click(PapelDoItem papel) {
    // This also hides the closing. Once the items may change, the amounts shown there no longer
    // hold and the closing has to be started again.
    LimpaItem();
    // Supplier, invoice number and arrival date tie the item to this invoice. A date that does not
    // parse is passed as a null QDate.
    FrmItemEntrada item(
        papel, {CodigoDaCaixa(*TxtFornecedor), TxtNotaFiscal->text(), br::parseDate(TxtData->text()).value_or(QDate())},
        this);
    item.showModal();
    if (item.itensGravados())
        mostraItens(*item.itensGravados());
    else
        MostraRegistro();
}

// A read that met a file another desk holds is told, and leaves the list and
// the totals unread until they are read again.
bool FrmEntradaProduto::MostraRegistro() {
    // Reads by the supplier and invoice number in the header, which are locked while items exist.
    // The result tells CmdFecharNota_Click whether it may go on.
    try {
        mostraItens(LeItensDaNota(banco(), CodigoDaCaixa(*TxtFornecedor), TxtNotaFiscal->text()));
        return true;
    } catch (const db::Error& erro) {
        itensLidos_ = false;
        AvisaFalha(erro);
        return false;
    }
}

void FrmEntradaProduto::mostraItens(const ItensDaNota& itens) {
    // Both ways of getting items, the item window's own and MostraRegistro's, pass through here,
    // so the flag always goes up together with the list and totals it vouches for.
    itensLidos_ = true;
    LstProduto->clear();
    LstProduto->addItems(itens.linhas);
    // Buttons are enabled here but not disabled: an empty list leaves them as they were, and
    // LimpaEntrada is what turns them off.
    if (!itens.linhas.isEmpty())
        for (QWidget* b : {CmdAlterar, CmdExcluir, CmdFecharNota}) b->setEnabled(true);
    LblValorNota->setText(itens.valor.toString(2, true));
    LblValorIcms->setText(itens.icms.toString(2, true));
    LblValorIpi->setText(itens.ipi.toString(2, true));
    // With no current line in the refilled list, eventFilter passes this focus on to CmdIncluir,
    // ready for the next item.
    LstProduto->setFocus();
}

void FrmEntradaProduto::LstProduto_Click() {
    QListWidgetItem* linha = LstProduto->currentItem();
    if (!linha) return;
    try {
        db::Recordset rs = banco().openTable(QStringLiteral("Estoque"));
        rs.setIndex(QStringLiteral("Estoque15"));
        // The first eight characters of the line are the first value of the key, followed by
        // supplier and invoice, in the order of the index. A change to the layout of the list's
        // lines must keep those eight characters in front.
        rs.seek({linha->text().left(8), CodigoDaCaixa(*TxtFornecedor), TxtNotaFiscal->text()});
        // With no row found the labels keep what they showed.
        if (rs.noMatch()) return;
        const auto mostra = [&rs](ui::Label* rotulo, const char* campo) {
            const db::Field valor = rs[QString::fromLatin1(campo)];
            rotulo->setText(FormataCampo(valor.value(), QString()));
        };
        mostra(LblQuantidade, "quantidade");
        mostra(LblUnidade, "unidade");
        mostra(LblValorUnitario, "valorunidade");
        mostra(LblValorTotal, "valortotal");
    } catch (const db::Error& erro) {
        AvisaFalha(erro);
    }
}

// The list entered with no line chosen passes the focus on to the next item.
bool FrmEntradaProduto::eventFilter(QObject* objeto, QEvent* evento) {
    // The focus moves only if CmdIncluir can take it; otherwise the list keeps it. The event still
    // goes to the base class, so the list handles its own focus change as usual.
    if (objeto == LstProduto && evento->type() == QEvent::FocusIn && !LstProduto->currentItem() &&
        CmdIncluir->isEnabled())
        CmdIncluir->setFocus();
    return ui::Form::eventFilter(objeto, evento);
}

// ---- clearing and closing ------------------------------------------------------------------

void FrmEntradaProduto::travaCabecalho(bool travado) {
    travaColunas(cabecalho(*this), travado);
    // The lookup and calendar buttons are not columns of the header, so they are locked and opened
    // by hand along with it.
    for (QWidget* botao : std::initializer_list<QWidget*>{cmdPesquisa, CmdCalendario1}) botao->setEnabled(!travado);
}

void FrmEntradaProduto::LimpaEntrada() {
    limpaColunas(cabecalho(*this));
    ChkEmbalagem->setChecked(false);
    travaCabecalho(false);
    // Empty charges also keep TxtValorTotal_LostFocus quiet when the focus leaves that box during
    // the clearing, since it stops at an empty TxtDespesas.
    limpaColunas(despesas(*this));
    travaColunas(despesas(*this), true);
    LstProduto->clear();
    for (QWidget* b : {CmdIncluir, CmdAlterar, CmdExcluir, CmdFecharNota}) b->setEnabled(false);
    LblIcmsAcumulado->clear();
    mostraFechamento(false);
    // Works because the header was unlocked above; a locked box would not take the focus.
    TxtFornecedor->setFocus();
}

// The note's totals stay: they are the items' as last read, until the items
// are read again (an item window that met a held file leaves them shown).
void FrmEntradaProduto::LimpaItem() {
    for (ui::Label* r : {LblEmbalagem, LblUnidade, LblQuantidade, LblValorUnitario, LblValorTotal}) r->clear();
    mostraFechamento(false);
}

// Used after the invoice is closed. Beyond LimpaEntrada it empties the closing amounts and the
// totals; the totals matter because CmdFechar_MouseUp and Form_Unload take filled ICMS and IPI
// labels as a sign of an invoice still open.
void FrmEntradaProduto::LimpaNota() {
    limpaColunas(fechamento(*this));
    LimpaItem();
    for (ui::Label* total : {LblValorIcms, LblValorIpi, LblValorNota}) total->clear();
    LimpaEntrada();
}

void FrmEntradaProduto::mostraFechamento(bool visivel) {
    for (QWidget* legenda : std::initializer_list<QWidget*>{LblCodigo, Label1, Label2}) legenda->setVisible(visivel);
    for (QWidget* valor : ordemDeEntrada(fechamento(*this))) valor->setVisible(visivel);
}

// While the invoice has items the window neither clears nor closes: they are
// deleted or the invoice is closed first.
bool FrmEntradaProduto::avisaItensNaNota() {
    Avisa(AvisoItens, 64);
    // Enabled first so that it can take the focus, whatever state the items left it in.
    CmdFecharNota->setEnabled(true);
    CmdFecharNota->setFocus();
    // The answer is the same every time, so that Form_Unload can assign it straight to its cancel
    // flag.
    return true;
}

void FrmEntradaProduto::CmdLimpar_Click() {
    if (LstProduto->count() > 0) {
        avisaItensNaNota();
        return;
    }
    LimpaEntrada();
}

void FrmEntradaProduto::CmdFechar_Click() {
    // A click alone does not close the window; the release of the mouse does, in
    // CmdFechar_MouseUp. Pressing the button from the keyboard gives a click with no mouse
    // release, hence the message.
    Mensagem->setText(QStringLiteral("Por favor clique com o mouse ou Pressione <Esc>."));
}

void FrmEntradaProduto::CmdFechar_MouseUp() {
    // Looks at the totals and not at the list: mostraItens fills both labels and LimpaNota empties
    // them.
    if (!LblValorIcms->text().isEmpty() && !LblValorIpi->text().isEmpty()) {
        avisaItensNaNota();
        return;
    }
    unload();
}

void FrmEntradaProduto::Form_Unload(bool& cancel) {
    if (LstProduto->count() > 0) {
        // True in cancel keeps the window open, so a listed item holds it however the unload was
        // asked for.
        cancel = avisaItensNaNota();
        return;
    }
    if (!LblValorIcms->text().isEmpty() && !LblValorIpi->text().isEmpty()) avisaItensNaNota();
}

// ---- the closing ---------------------------------------------------------------------------

// The closing starts from the items' value as read: a list left unread is
// read first, and a file still held ends the closing there.
void FrmEntradaProduto::CmdFecharNota_Click() {
    if (!itensLidos_ && !MostraRegistro()) return;
    // Shown before the focus is set, because a hidden box cannot take it.
    mostraFechamento(true);
    TxtBaseCalculo->setFocus();
    TxtBaseCalculo->setText(LblValorNota->text());
    CalculoIcms();
}

// No rate is known for the invoice: the base is the items' value and no ICMS
// is credited; with a rate the ICMS follows the base.
void FrmEntradaProduto::CalculoIcms() {
    // An empty label gives no rate. The base typed by the user is then replaced by the items'
    // value, so without a rate the base cannot be changed.
    const auto aliquota = Quantity::parse(LblIcmsAcumulado->text());
    if (!aliquota || aliquota->isZero()) {
        TxtBaseCalculo->setText(LblValorNota->text());
        TxtValorIcms->setText(QStringLiteral("0,00"));
        TxtBaseCalculo->setFocus();
        return;
    }
    const Currency base = quantiaEm(TxtBaseCalculo);
    // With a rate of 18, a base of 1000,00 gives 180,00, rounded to the cent. A percentage that
    // cannot be worked out is shown as zero.
    TxtValorIcms->setText(base.percent(*aliquota, Rounding::toCent()).value_or(Currency()).toString(2));
}

// The value printed on the invoice must match the items and the charges to
// the cent; then the invoice goes into stock and may go on to payables.
void FrmEntradaProduto::TxtValor_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    TxtValor->setText(Valor.formata(TxtValor->text()));
    // TxtValorTotal takes no part in the sum. Items of 1000,00 with freight 50,00, substitution
    // ICMS 20,00 and other expenses 5,00 ask for 1075,00; typing 1074,99 is refused.
    const Currency total = ValorDe(LblValorNota->text()) + encargos();
    // The two amounts are compared as text, so Valor.formata and toString(2, true) must write an
    // amount in the same way; changing one alone would refuse correct values.
    if (TxtValor->text().isEmpty() || total.toString(2, true) != TxtValor->text()) {
        Avisa(QStringLiteral("Atenção!!! O valor informado não confere com o valor digitado. Verifique!!!"), 16);
        TxtValor->clear();
        return;
    }
    Avisa(QStringLiteral("Atenção!!! Finalizando lançamentos desta nota."), 64);
    fechaNota();
}

// Gathers the invoice from the window and writes it. Either failure returns before the payables
// question and before the clearing, so what was typed stays for another try.
void FrmEntradaProduto::fechaNota() {
    FechamentoDaNota nota;
    nota.fornecedor = CodigoDaCaixa(*TxtFornecedor);
    nota.descFornecedor = LblDescFornecedor->text();
    nota.nota = TxtNotaFiscal->text();
    nota.dataEntrada = br::parseDate(TxtData->text()).value_or(QDate());
    nota.embalagem = ChkEmbalagem->isChecked();
    nota.valorNota = ValorDe(LblValorNota->text());
    nota.base = quantiaEm(TxtBaseCalculo);
    nota.icms = quantiaEm(TxtValorIcms);
    nota.despesas = quantiaEm(TxtDespesas);
    try {
        EscreveComCodigos(*this, [&] { FechaNota(banco(), nota); });
    } catch (const CodigoNaoCadastrado& recusa) {
        AvisaNaoCadastrado(recusa);
        return;
    } catch (const db::Error& erro) {
        AvisaFalha(erro);
        return;
    }
    // The hand-over comes before LimpaNota because it reads the supplier, number, date and amounts
    // from the boxes that LimpaNota empties.
    if (Avisa(QStringLiteral("Atenção!!! Deseja lançar esta nota no contas a pagar?"), 36) == ui::vbYes)
        entregaAoContasAPagar();
    LimpaNota();
}

// Shared by the check of the printed value and by the payables hand-over, so both count the same
// charges. Empty boxes count as zero.
Currency FrmEntradaProduto::encargos() const {
    return quantiaEm(TxtFrete) + quantiaEm(TxtIcmdSub) + quantiaEm(TxtDespesas);
}

void FrmEntradaProduto::entregaAoContasAPagar() {
    Session& sessao = Sessao();
    const QString fornecedor = CodigoDaCaixa(*TxtFornecedor);
    const QString nota = TxtNotaFiscal->text();
    const Currency encargosDaNota = encargos();
    // The function handed over captures copies of the supplier, number and charges, not the
    // window, so it can still be called after the boxes are cleared. It works the total out on the
    // database its caller gives it.
    sessao.NotaAPagarEntregue = {nota, fornecedor, LblDescFornecedor->text(),
                                 br::parseDate(TxtData->text()).value_or(QDate()), quantiaEm(TxtValor),
                                 [fornecedor, nota, encargosDaNota](const db::Database& banco) {
                                     return TotalDaEntrada(banco, fornecedor, nota, encargosDaNota);
                                 }};
    // Both session fields are set before the form opens, since nothing is passed to it except
    // through the session.
    sessao.OrigemChamada = QStringLiteral("EntradaProduto");
    ui::showModalForm(QStringLiteral("FrmLancCPDireto"));
}
