/*
 * Shows a product's or kit's stock, last purchase and current prices, and writes or removes its
 * row in the price table. The chosen mode decides which table a code must be in; the code box, the
 * name box and the lookup windows all lead to the methods that clear the window and fill it again.
 * Filling ends in mostraPrecos, which records the code shown and a copy of its price and purchase
 * rows. The save commands go through grava and the removals through exclui, where the shown rows
 * are compared again before a write, except for the review queue. After a write the window is
 * cleared and the queue of products awaiting a price is checked. Throughout, a table that gave no
 * answer is kept apart from a code that was not found.
 */
#include "workshop/FrmPreco.h"

#include "core/AposGravar.h"
#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormComValores.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Currency.h"
#include "registries/Numeracao.h"
#include "registries/PercursoDasColunas.h"
#include "workshop/Avisos.h"
#include "workshop/CaixaDeNumero.h"
#include "workshop/Controles.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>

#include <optional>
#include <utility>

namespace {

constexpr int Largura = 9000;
// Closed, the window hides the new-price panel. Open, it leaves room for the panel's frame, which
// starts at 4560 and ends at 6000 twips.
constexpr int AlturaFechada = 4695;
constexpr int AlturaAberta = 6180;
constexpr int LarguraCodigo = 8;

const CaixaDeNumero Preco{4, true, QStringLiteral("0,0000"), 13};
// Also used as a value: CmdGravaAtual_Click compares the shown price with this very text, so it
// has to match the four decimals Valor writes.
const QString Zero = QStringLiteral("0,0000");
const QString NaoEncontrado = QStringLiteral("Código do produto não encontrado.");
const QString AlteradoEmOutraEstacao = QStringLiteral(
    "Atenção!!! Os preços deste produto foram alterados por outro usuário depois de exibidos nesta tela. Verifique!!!");

db::Database& banco() { return Sessao().BancoDados; }

QString Valor(const db::Field& campo) { return campo.toCurrency().toString(4, true); }

// An amount shown or typed, or nothing for an empty text.
QVariant ValorOuNulo(const QString& texto) {
    // Empty or unreadable text becomes a null in the table, not a zero. Callers that want a zero
    // must pass the text of one.
    const auto valor = Currency::parse(texto);
    return valor ? QVariant::fromValue(*valor) : QVariant();
}

// The messages of the price window: information with a beep.
void Informa(const QString& texto) { Avisa(texto, 64); }

// A price of the purchase row, in the pattern every price of the window shows.
ColunaDoRegistro precoDaCompra(const char* campo, ui::Label* rotulo) {
    return colunaDe::texto(campo, rotulo).formato("#,##0.0000");
}

}  // namespace

// Each list pairs a field with the control that shows it. The same lists fill the window, clear it
// and set its tab order, so a control added here takes part in all three.
ColunasDoRegistro FrmPreco::colunasDoEstoque() const {
    return {colunaDe::texto("Produto", TxtNome), colunaDe::texto("Atual", LblQuantidade)};
}

ColunasDoRegistro FrmPreco::colunasDaCompra() const {
    return {
        colunaDe::texto("DataEntrada", LblDataCompra),
        precoDaCompra("precocustoa", LblValorAtacadoCusto),
        precoDaCompra("precocustou", LblValorUnitarioCusto),
        precoDaCompra("ValorAtacado", LblValorAtacado),
        precoDaCompra("ValorUnitario", LblValorUnitario),
    };
}

// The search button is reached last, after the new-price command.
ColunasDoRegistro FrmPreco::colunas() const {
    // Controls without a field are listed for the tab order and the clearing only. The order of
    // the lists is the order in which the controls are reached.
    const ColunasDoRegistro escolha = {
        colunaDe::opcao(nullptr, OptGeral),
        colunaDe::opcao(nullptr, OptAtualizar),
        colunaDe::opcao(nullptr, OptPreco),
        colunaDe::texto(nullptr, TxtCodigo),
    };
    const ColunasDoRegistro precos = {
        colunaDe::texto(nullptr, LblValorUnitarioAtual),
        colunaDe::texto(nullptr, LblPreco2),
        colunaDe::botao(CmdGravaAtual),
        colunaDe::botao(CmdGravaVenda),
        colunaDe::botao(CmdAlteraPreco),
        colunaDe::botao(CmdExcluir),
        colunaDe::botao(CmdNaoAtualizar),
        colunaDe::botao(CmdLimpar),
        colunaDe::botao(CmdFechar),
        colunaDe::texto(nullptr, TxtPreco),
        colunaDe::texto(nullptr, TxtPreco2),
        colunaDe::botao(CmdGravarNovo),
        colunaDe::botao(CmdPesquisa2),
    };
    const ColunasDoRegistro margem = {colunaDe::texto(nullptr, LblMargem)};
    return juntaColunas({escolha, colunasDoEstoque(), margem, colunasDaCompra(), precos});
}

FrmPreco::FrmPreco(QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("FrmPreco"));
    setWindowTitle(QStringLiteral("Montagem da Tabela de Preços"));
    ui::setWidthTwips(*this, Largura);
    ui::setHeightTwips(*this, AlturaFechada);
    // The controls must exist before conecta, which attaches handlers to them.
    criaControles();
    conecta();
}

FrmPreco::~FrmPreco() = default;

void FrmPreco::criaControles() {
    Mensagem = CriaMensagem(*this, 4200, QString());
    const auto opcao = [this](const char* nome, const QString& legenda, int esquerda, int largura) {
        auto* o = new ui::OptionButton(this);
        o->setObjectName(QString::fromLatin1(nome));
        o->setText(legenda);
        ui::setGeometryTwips(*o, esquerda, 120, largura, 285);
        // The filter is what lets eventFilter see the focus arriving at the general mode.
        o->installEventFilter(this);
        return o;
    };
    OptGeral = opcao("OptGeral", QStringLiteral("Tabela Geral de Produtos"), 120, 2880);
    OptAtualizar = opcao("OptAtualizar", QStringLiteral("Produtos p/ Atualizar "), 3120, 2640);
    OptPreco = opcao("OptPreco", QStringLiteral("Produtos da Tabela de Preços"), 5880, 3000);

    CriaRotulo(this, QStringLiteral("Código..:"), 120, 600, 1080);
    TxtCodigo = CriaCaixa(this, QStringLiteral("TxtCodigo"), LarguraCodigo, QString(), 1200, 570, 1095);
    CmdPesquisa2 = CriaBotao(this, QStringLiteral("CmdPesquisa2"), QStringLiteral("..."), QString(), 2310, 540, 375);
    TxtNome = CriaCaixa(this, QStringLiteral("TxtNome"), 60, QString(), 2760, 570, 6120);
    TxtNome->setCaseMode(ui::TextBox::CaseMode::Proper);
    CriaRotulo(this, QStringLiteral("F11 - Consulta de Sistemas"), 2760, 930, 3000);
    criaPrecos();
    criaBotoes();
    // Comes last because colunas() reads the control pointers, which criaPrecos and criaBotoes
    // have only now set.
    ui::chainTabOrder(ordemDeEntrada(colunas()));
}

void FrmPreco::criaPrecos() {
    const auto dado = [this](const char* nome, int esquerda, int topo) {
        ui::Label* rotulo = CriaRotulo(this, QString(), esquerda, topo, 1440, QString::fromLatin1(nome));
        rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return rotulo;
    };
    CriaRotulo(this, QStringLiteral("Quantidade.:"), 120, 1320, 1320);
    LblQuantidade = dado("LblQuantidade", 1440, 1320);
    CriaRotulo(this, QStringLiteral("Data Ult. Compra.:"), 3120, 1320, 1980);
    LblDataCompra = dado("LblDataCompra", 5160, 1320);
    CriaRotulo(this, QStringLiteral("Margem Lucro..:"), 120, 1680, 1680);
    LblMargem = dado("LblMargem", 1800, 1680);

    const int colunas[] = {120, 3120, 6120};
    const char* paineis[] = {"Preço de Custo", "Preço de Venda", "Preço Atual"};
    for (int i = 0; i < 3; ++i) CriaRotulo(this, QString::fromUtf8(paineis[i]), colunas[i], 2100, 2760);
    CriaRotulo(this, QStringLiteral("Vl. Atacado:"), 120, 2400, 1300);
    LblValorAtacadoCusto = dado("LblValorAtacadoCusto", 1440, 2400);
    CriaRotulo(this, QStringLiteral("Vl.Unitário:"), 120, 2700, 1300);
    LblValorUnitarioCusto = dado("LblValorUnitarioCusto", 1440, 2700);
    CriaRotulo(this, QStringLiteral("Vl. Atacado:"), 3120, 2400, 1300);
    LblValorAtacado = dado("LblValorAtacado", 4440, 2400);
    CriaRotulo(this, QStringLiteral("Vl.Unitário:"), 3120, 2700, 1300);
    LblValorUnitario = dado("LblValorUnitario", 4440, 2700);
    CriaRotulo(this, QStringLiteral("À Prazo....:"), 6120, 2400, 1300);
    LblValorUnitarioAtual = dado("LblValorUnitarioAtual", 7440, 2400);
    CriaRotulo(this, QStringLiteral("À Vista....:"), 6120, 2700, 1300);
    LblPreco2 = dado("LblPreco2", 7440, 2700);

    Shape5 = new QFrame(this);
    Shape5->setObjectName(QStringLiteral("Shape5"));
    Shape5->setFrameShape(QFrame::Box);
    ui::setGeometryTwips(*Shape5, 120, 4560, Largura - 240, 1440);
    Label2 = CriaRotulo(this, QStringLiteral("À Prazo..:"), 360, 4800, 1080, QStringLiteral("Label2"));
    TxtPreco = CriaCaixa(this, QStringLiteral("TxtPreco"), 13, QString(), 1560, 4770, 1695);
    Label16 = CriaRotulo(this, QStringLiteral("À Vista..:"), 360, 5280, 1080, QStringLiteral("Label16"));
    TxtPreco2 = CriaCaixa(this, QStringLiteral("TxtPreco2"), 13, QString(), 1560, 5250, 1695);
    for (ui::TextBox* caixa : {TxtPreco, TxtPreco2}) {
        caixa->setAlignment(Qt::AlignRight);
        caixa->setLeaveColours(ui::TextBox::LeaveColours::System);
        // Both price boxes share one numeric pattern, the same that Form_KeyDown completes them
        // with on Enter.
        Preco.liga(*caixa);
    }
}

void FrmPreco::criaBotoes() {
    CmdGravaAtual = CriaBotao(this, QStringLiteral("CmdGravaAtual"), QStringLiteral("&Regravar o mesmo Preço Atual"),
                              QString(), 120, 3120, 2880);
    CmdGravaVenda = CriaBotao(this, QStringLiteral("CmdGravaVenda"),
                              QStringLiteral("&Gravar Preço Venda como Preço Atual"), QString(), 3060, 3120, 2880);
    CmdAlteraPreco = CriaBotao(this, QStringLiteral("CmdAlteraPreco"), QStringLiteral("&Alterar Preço do Produto "),
                               QString(), 6000, 3120, 2880);
    CmdExcluir = CriaBotao(this, QStringLiteral("CmdExcluir"), QStringLiteral("&Excluir Produto da Tabela de Preços"),
                           QString(), 120, 3600, 2880);
    CmdNaoAtualizar = CriaBotao(this, QStringLiteral("CmdNaoAtualizar"), QStringLiteral("Não Atualizar"), QString(),
                                3060, 3600, 1800);
    CmdLimpar = CriaBotao(this, QStringLiteral("CmdLimpar"), QStringLiteral("&Limpar"), QString(), 4920, 3600, 1200);
    CmdFechar = CriaBotao(this, QStringLiteral("CmdFechar"), QStringLiteral("&Fechar"), QString(), 6180, 3600, 1200);
    CmdGravarNovo = CriaBotao(this, QStringLiteral("CmdGravarNovo"), QStringLiteral("Gravar Preço novo"), QString(),
                              4560, 4980, 2400);
}

void FrmPreco::conecta() {
    // Handlers are matched to controls by object name, so a control's name and its handler's name
    // have to change together.
    ui::connectHandlersByName(*this);
    connect(&ui::MouseEvents::of(*CmdFechar), &ui::MouseEvents::mouseUp, this, &FrmPreco::unload);
    connect(TxtCodigo, &QLineEdit::textChanged, this, [this](const QString& texto) {
        // One character that makes the text no number empties the whole box. Clearing raises this
        // signal again, and the test for empty text ends it there.
        if (!texto.isEmpty() && !br::isNumeric(texto)) TxtCodigo->clear();
    });
    for (ui::OptionButton* opcao : {OptGeral, OptAtualizar, OptPreco})
        connect(opcao, &ui::OptionButton::toggled, this, [this](bool escolhida) {
            // The signal also comes from the option being left; only the one newly chosen acts.
            if (!escolhida) return;
            // A change of mode discards the product on screen. The search is enabled afterwards,
            // because LimpaCampos moves the focus to OptGeral and the check this may run can
            // disable it.
            if (!TxtCodigo->text().isEmpty()) LimpaCampos();
            habilitaPesquisa(true);
        });
}

void FrmPreco::Form_Load() {
    // Without its tables the window closes itself and sets up nothing more.
    if (!AbreBancoETabelas(tabelas())) {
        unload();
        return;
    }
    abertaNoArquivoPreso_ = TabelaAtualizar.opensWhenUsed();
    // The queue a held file kept unread is checked when the clerk comes
    // back, as a free opening checks it.
    if (abertaNoArquivoPreso_)
        readAgainOnReturn([this] {
            // The mark is dropped first, or checaarquivo would skip the check once more. The call
            // is made directly because eventFilter ignores a focus that returns with the window.
            abertaNoArquivoPreso_ = false;
            if (focusWidget() == OptGeral) geralRecebeFoco();
        });
    centreOnScreen();
    expande(false);
    habilitaPesquisa(false);
    for (ui::CommandButton* b : {CmdAlteraPreco, CmdGravaAtual, CmdGravaVenda, CmdExcluir, CmdNaoAtualizar, CmdLimpar})
        b->setEnabled(false);
    // Done last: the focus starts the queue check, which may disable the search and move on to
    // OptAtualizar, and nothing after it should undo that.
    OptGeral->setFocus();
}

void FrmPreco::AbreTabela() { AbreTabelas(tabelas()); }

// One list serves both the first opening and the reopening in AbreTabela, so each table keeps the
// same index whichever way it was opened.
std::vector<TabelaDaJanela> FrmPreco::tabelas() {
    return {{.rs = TabelaPreco, .tabela = QStringLiteral("TabelaPreco"), .indice = QStringLiteral("TabelaPreco1")},
            {.rs = TabelaProduto, .tabela = QStringLiteral("Produto"), .indice = QStringLiteral("Produto1")},
            {.rs = TabelaAtualizar, .tabela = QStringLiteral("ProdutoAtualizar"), .indice = QStringLiteral("ProdutoAtualizar1")},
            {.rs = TabelaInfo, .tabela = QStringLiteral("InfoProduto"), .indice = QStringLiteral("InfoProduto1")},
            {.rs = TabelaEstoque, .tabela = QStringLiteral("EstoqueAtual"), .indice = QStringLiteral("EstoqueAtual1")}};
}

// The review-queue check runs as the general mode takes the focus, but not
// when the focus only comes back from a message box or another window.
bool FrmPreco::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn && objeto == OptGeral) {
        const Qt::FocusReason razao = static_cast<QFocusEvent*>(evento)->reason();
        if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason) geralRecebeFoco();
    }
    return ui::Form::eventFilter(objeto, evento);
}

void FrmPreco::geralRecebeFoco() {
    checaarquivo();
    // The check may have moved the focus to OptAtualizar. The search is enabled only if the
    // general mode still has the focus and is the one chosen.
    if (QApplication::focusWidget() == OptGeral && OptGeral->isChecked()) habilitaPesquisa(true);
}

void FrmPreco::checaarquivo() {
    // The opening met a file another desk holds and said so: the check it
    // runs is not waited for again; the clerk's coming back to the window
    // runs it, as does the next return to the modes.
    if (std::exchange(abertaNoArquivoPreso_, false)) return;
    bool comFila = false;
    // Right after a write the state of the queue is already known, so it is not queried a second
    // time.
    if (filaLidaNaEscrita_) {
        comFila = *filaLidaNaEscrita_;
    } else {
        try {
            comFila = filaComProdutos();
        } catch (const db::Error& erro) {
            AvisaFalha(erro);
            // A held file is not waited for again: the tables it keeps closed
            // open themselves when used.
            if (!erro.heldByAnotherDesk()) AbreTabela();
            return;
        }
    }
    if (!comFila) return;
    // The search stays closed and the user is led to the mode that lists the waiting products.
    Informa(QStringLiteral("ATENÇÃO!!! Há produtos que necessitam a atualização de preços."));
    habilitaPesquisa(false);
    OptAtualizar->setFocus();
}

bool FrmPreco::filaComProdutos() const {
    // One row is enough, since only the presence of waiting products matters.
    return !banco().openRecordset(QStringLiteral("SELECT Codigo FROM ProdutoAtualizar LIMIT 1")).eof();
}

void FrmPreco::limpaAposGravar(bool comFila) {
    // The known answer is kept just for the time of LimpaCampos, whose change of focus may reach
    // checaarquivo. It is dropped right after, so that later checks read the queue again.
    filaLidaNaEscrita_ = comFila;
    LimpaCampos();
    filaLidaNaEscrita_.reset();
}

// No chosen option gives Nenhum, which the callers have to handle before they use the mode as an
// index.
FrmPreco::Modo FrmPreco::modo() const {
    if (OptGeral->isChecked()) return Modo::Geral;
    if (OptAtualizar->isChecked()) return Modo::Atualizar;
    if (OptPreco->isChecked()) return Modo::Preco;
    return Modo::Nenhum;
}

void FrmPreco::habilitaPesquisa(bool habilita) {
    for (QWidget* w : std::initializer_list<QWidget*>{TxtCodigo, CmdPesquisa2, TxtNome}) w->setEnabled(habilita);
}

void FrmPreco::voltaAEscolha() {
    habilitaPesquisa(false);
    OptGeral->setFocus();
}

void FrmPreco::naoEncontrado() {
    Informa(NaoEncontrado);
    TxtCodigo->clear();
    voltaAEscolha();
}

bool FrmPreco::tabelaDoModoVazia() {
    // Both arrays are indexed by the value of the mode and depend on the order Nenhum, Geral,
    // Atualizar, Preco. The first entry is blank, so this must not be called without a mode;
    // pesquisa tests that first.
    static const QString tabelas[] = {QString(), QStringLiteral("EstoqueAtual"), QStringLiteral("ProdutoAtualizar"),
                                      QStringLiteral("TabelaPreco")};
    static const QString mensagens[] = {QString(), QStringLiteral("Não há nenhum produto cadastrado."),
                                        QStringLiteral("Não há nenhum produto para atualizar o preço."),
                                        QStringLiteral("Não há nenhum produto cadastrado na Tabela de Preços.")};
    const int i = int(modo());
    try {
        if (!banco().openRecordset(QStringLiteral("SELECT Codigo FROM ") + tabelas[i]).eof()) return false;
    } catch (const db::Error& erro) {
        AvisaFalha(erro);
        // A failure has already been told. Returning true makes pesquisa stop, just as it does for
        // an empty table.
        return true;
    }
    Informa(mensagens[i]);
    voltaAEscolha();
    return true;
}

// The lookup of the mode; by the name box, a product found only in the
// price table shows its price alone.
void FrmPreco::pesquisa(bool peloNome) {
    // The order of the two tests matters: the second builds a query from the mode and has no table
    // for Nenhum.
    if (modo() == Modo::Nenhum || tabelaDoModoVazia()) return;
    static const QString modos[] = {QString(), QStringLiteral("Geral"), QStringLiteral("Atualizar"),
                                    QStringLiteral("Preco")};
    Session& sessao = Sessao();
    // Emptied before the lookup opens, so that leaving it without a choice does not bring back an
    // earlier code; emptied again once read.
    sessao.CodigoSelecionadoProduto.clear();
    ui::showModalForm(QStringLiteral("PesquisaProdutoPreco"), {{QStringLiteral("Modo"), modos[int(modo())]}});
    // A lookup left without a choice therefore also empties the code box.
    TxtCodigo->setText(sessao.CodigoSelecionadoProduto);
    sessao.CodigoSelecionadoProduto.clear();
    const QString codigo = TxtCodigo->text();
    if (!peloNome && modo() == Modo::Preco) {
        mostraDoPreco();
        return;
    }
    if (!codigo.isEmpty() && Procura(TabelaEstoque, codigo) == Resposta::Encontrado) {
        mostradadosgeral1();
        CmdLimpar->setEnabled(true);
        return;
    }
    // What remains is a search by name in the price mode for a code that the stock did not yield.
    // Anything else ends here silently.
    if (!peloNome || modo() != Modo::Preco || codigo.isEmpty() || Procura(TabelaPreco, codigo) != Resposta::Encontrado)
        return;
    TxtCodigo->setText(TabelaPreco["Codigo"].toString());
    TxtNome->setText(TabelaPreco["Produto"].toString());
    LblValorUnitarioAtual->setText(Valor(TabelaPreco["ValorUnitario"]));
    CmdExcluir->setEnabled(true);
    codigoMostrado_ = TxtCodigo->text();
}

// A code of the price table: a kit shows its prices, any other code its
// product. A code the held file kept unread stays, with nothing said of it.
void FrmPreco::mostraDoPreco() {
    TxtCodigo->setText(CodigoDigitado(TxtCodigo->text(), LarguraCodigo));
    const QString codigo = TxtCodigo->text();
    if (const Resposta resposta = Procura(TabelaPreco, codigo); resposta != Resposta::Encontrado) {
        // Only a real absence is reported; when the table gave no answer the code stays in the
        // box.
        if (resposta == Resposta::NaoEncontrado) naoEncontrado();
        return;
    }
    const Resposta produto = Procura(TabelaProduto, codigo);
    if (produto == Resposta::SemResposta) return;
    // The kit mark is read only when the product row was found. A priced code without a product
    // row is shown like an ordinary product.
    if (produto == Resposta::Encontrado && TabelaProduto["Sistema"].toBool())
        mostraSistema(TabelaProduto["Produto"].toString());
    else
        mostradadosgeral1();
    CmdLimpar->setEnabled(true);
}

// A code of the stock, or else a kit of the products; neither is not found
// only when both tables answered.
void FrmPreco::mostraDoEstoque(const QString& codigo) {
    const Resposta estoque = Procura(TabelaEstoque, codigo);
    if (estoque == Resposta::Encontrado) {
        mostradadosgeral1();
        CmdLimpar->setEnabled(true);
        return;
    }
    if (estoque == Resposta::SemResposta) return;
    const Resposta produto = Procura(TabelaProduto, codigo);
    if (produto == Resposta::SemResposta) return;
    if (produto == Resposta::Encontrado && TabelaProduto["Sistema"].toBool())
        mostraSistema(TabelaProduto["Produto"].toString());
    else
        naoEncontrado();
}

void FrmPreco::mostraSistema(const QString& nome) {
    // The name goes into its box first, because Mostradadossistema takes it from there and puts it
    // back after clearing.
    TxtNome->setText(nome);
    Mostradadossistema();
    CmdLimpar->setEnabled(true);
}

void FrmPreco::CmdPesquisa2_Click() { pesquisa(false); }

void FrmPreco::TxtCodigo_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // The focus moves on before the search, so that naoEncontrado, which sends it back to the
    // modes, has the last word.
    focusNextChild();
    if (TxtCodigo->text().isEmpty()) return;
    // From here the code has its eight places, such as "00000123" for 123, as the tables are
    // searched.
    TxtCodigo->setText(CodigoDigitado(TxtCodigo->text(), LarguraCodigo));
    const QString codigo = TxtCodigo->text();
    switch (modo()) {
    case Modo::Nenhum:
        return;
    case Modo::Geral:
        mostraDoEstoque(codigo);
        return;
    case Modo::Atualizar:
        // In this mode a code must be waiting in the queue; one that exists only in the stock is
        // told as not found.
        if (const Resposta resposta = Procura(TabelaAtualizar, codigo); resposta != Resposta::Encontrado) {
            if (resposta == Resposta::NaoEncontrado) naoEncontrado();
            return;
        }
        mostradadosgeral1();
        CmdLimpar->setEnabled(true);
        return;
    case Modo::Preco:
        mostraDoPreco();
        return;
    }
}

void FrmPreco::TxtNome_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    focusNextChild();
    if (TxtNome->text().isEmpty()) {
        pesquisa(true);
        return;
    }
    // A typed name is not searched for. The product is shown again by the code already in its box,
    // and without a stock row nothing happens.
    if (TxtCodigo->text().isEmpty() || Procura(TabelaEstoque, TxtCodigo->text()) != Resposta::Encontrado) return;
    mostradadosgeral2();
    CmdLimpar->setEnabled(true);
}

void FrmPreco::consultaSistemas() {
    Session& sessao = Sessao();
    sessao.CodigoSelecionadoSistema.clear();
    ui::showModalForm(QStringLiteral("PesquisaSistema"));
    // Leaving the lookup without a choice keeps the code already typed, which is then tried as a
    // kit.
    if (!sessao.CodigoSelecionadoSistema.isEmpty()) TxtCodigo->setText(sessao.CodigoSelecionadoSistema);
    if (TxtCodigo->text().isEmpty()) {
        TxtCodigo->setFocus();
        return;
    }
    // A code that is not a registered kit ends here without a message, and what was on screen
    // stays.
    if (Procura(TabelaProduto, TxtCodigo->text()) != Resposta::Encontrado || !TabelaProduto["Sistema"].toBool()) return;
    mostraSistema(TabelaProduto["Produto"].toString());
    TxtNome->setFocus();
}

void FrmPreco::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    QWidget* foco = QApplication::focusWidget();
    // The key is swallowed wherever the focus is, but opens the kit lookup only from the code and
    // name boxes.
    if (keyCode == ui::vbKeyF11) {
        if (foco == TxtCodigo || foco == TxtNome) consultaSistemas();
        keyCode = 0;
        return;
    }
    if (keyCode == ui::vbKeyReturn && (foco == OptGeral || foco == OptAtualizar || foco == OptPreco)) {
        keyCode = 0;
        focusNextChild();
        habilitaPesquisa(true);
        return;
    }
    for (ui::TextBox* caixa : {TxtPreco, TxtPreco2}) {
        if (keyCode != ui::vbKeyReturn || foco != caixa) continue;
        keyCode = 0;
        // The figure is completed before the focus leaves, so that the box holds its full pattern
        // when the save command reads it.
        Preco.completa(*caixa);
        focusNextChild();
        return;
    }
    ui::Form::Form_KeyDown(keyCode, shift);
}

// Everything of the product shown before goes first, so that no save of the
// next one carries its prices.
void FrmPreco::mostradadosgeral1() {
    // Code and name are set aside because limpaMostrados empties their boxes too.
    const QString codigo = TxtCodigo->text();
    const QString nome = TxtNome->text();
    limpaMostrados();
    TxtCodigo->setText(codigo);
    // The stock is sought again, since callers arriving by way of the price table or the queue
    // have not positioned it. Without a stock row the earlier name goes back.
    if (Procura(TabelaEstoque, codigo) == Resposta::Encontrado)
        mostraColunas(TabelaEstoque, colunasDoEstoque());
    else
        TxtNome->setText(nome);
    // The purchase must be shown before the prices: mostraPrecos looks at its sale prices to
    // decide which save commands to enable.
    mostraCompra();
    mostraMargem(codigo);
    mostraPrecos(true);
}

// Shows the product again but keeps the name as typed. TabelaEstoque must already stand on its
// row, as the search in TxtNome_KeyPress leaves it.
void FrmPreco::mostradadosgeral2() {
    const QString nome = TxtNome->text();
    const QString codigo = TabelaEstoque["Codigo"].toString();
    const QString atual = TabelaEstoque["Atual"].toString();
    limpaMostrados();
    TxtCodigo->setText(codigo);
    TxtNome->setText(nome);
    LblQuantidade->setText(atual);
    mostraCompra();
    mostraMargem(codigo);
    // The new-price boxes are not filled here, so they stay empty after the clearing, unlike in
    // mostradadosgeral1.
    mostraPrecos(false);
}

void FrmPreco::mostraMargem(const QString& codigo) {
    // Without a product row, or with a null margin, the label stays empty instead of showing zero.
    if (Procura(TabelaProduto, codigo) == Resposta::Encontrado && !TabelaProduto["Margem"].isNull())
        LblMargem->setText(br::formatNumber(TabelaProduto["Margem"].toDouble(), 2, false) + QStringLiteral(" %"));
}

// A kit shows neither quantity nor margin, only its purchase row, if it has one, and its prices.
void FrmPreco::Mostradadossistema() {
    const QString codigo = TxtCodigo->text();
    const QString nome = TxtNome->text();
    limpaMostrados();
    TxtCodigo->setText(codigo);
    TxtNome->setText(nome);
    mostraCompra();
    mostraPrecos(true);
}

void FrmPreco::mostraCompra() {
    if (Procura(TabelaInfo, TxtCodigo->text()) == Resposta::Encontrado) mostraColunas(TabelaInfo, colunasDaCompra());
}

// Shows the current prices, sets the commands to match and records what is on screen. With
// escreveCaixas the prices also go into the new-price boxes as a starting point.
void FrmPreco::mostraPrecos(bool escreveCaixas) {
    if (Procura(TabelaPreco, TxtCodigo->text()) != Resposta::Encontrado) {
        // Zeros stand for the missing price, and the product may be taken off the review queue.
        // Removal from the price table stays disabled.
        LblValorUnitarioAtual->setText(Zero);
        LblPreco2->setText(Zero);
        CmdNaoAtualizar->setEnabled(true);
    } else {
        // A null price leaves its label empty, while a null cash price is shown as zero; neither
        // is copied to its box.
        if (!TabelaPreco["ValorUnitario"].isNull()) {
            LblValorUnitarioAtual->setText(Valor(TabelaPreco["ValorUnitario"]));
            if (escreveCaixas) TxtPreco->setText(LblValorUnitarioAtual->text());
        }
        const bool comAVista = !TabelaPreco["Preco2"].isNull();
        LblPreco2->setText(comAVista ? Valor(TabelaPreco["Preco2"]) : Zero);
        if (comAVista && escreveCaixas) TxtPreco2->setText(LblPreco2->text());
        CmdExcluir->setEnabled(true);
    }
    CmdAlteraPreco->setEnabled(true);
    // Both save commands need the two sale prices of the purchase row, even the one that only
    // writes the current price again.
    const bool comVenda = !LblValorAtacado->text().isEmpty() && !LblValorUnitario->text().isEmpty();
    CmdGravaAtual->setEnabled(comVenda);
    CmdGravaVenda->setEnabled(comVenda);
    // Set before guardaMostrados, which uses it as the key of the rows it copies.
    codigoMostrado_ = TxtCodigo->text();
    guardaMostrados();
}

namespace {

// The non-key fields that escrevePrecos writes. A change by another station in any other column
// does not hold up a save; a field added to the write belongs here as well.
const CamposComparados PrecosGravados{.so = {QStringLiteral("Produto"), QStringLiteral("ValorUnitario"),
                                             QStringLiteral("Preco2"), QStringLiteral("ValorAtacado")}};
const QString IndicePreco = QStringLiteral("TabelaPreco1");
const QString IndiceInfo = QStringLiteral("InfoProduto1");

// A recordset of its own, so that copying and comparing rows does not move the one the window
// searches with.
db::Recordset precos() { return banco().openTable(QStringLiteral("TabelaPreco")); }
db::Recordset infos() { return banco().openTable(QStringLiteral("InfoProduto")); }

}  // namespace

// Copies the price and purchase rows as they stand, for the comparison before a write. Both are
// taken under the same code.
void FrmPreco::guardaMostrados() {
    db::Recordset preco = precos();
    precoMostrado_.guardaComoEsta(preco, IndicePreco, {codigoMostrado_}, PrecosGravados);
    db::Recordset info = infos();
    infoMostrada_.guardaComoEsta(info, IndiceInfo, {codigoMostrado_}, PrecosGravados);
}

LinhaMostrada::Situacao FrmPreco::conferePrecoMostrado() const {
    db::Recordset preco = precos();
    return precoMostrado_.confere(preco, IndicePreco);
}

LinhaMostrada::Situacao FrmPreco::confereMostrados() const {
    const LinhaMostrada::Situacao situacao = conferePrecoMostrado();
    // The first row found changed or deleted decides the answer; the purchase row is compared only
    // when the price row is unchanged.
    if (situacao != LinhaMostrada::Situacao::Igual) return situacao;
    db::Recordset info = infos();
    return infoMostrada_.confere(info, IndiceInfo);
}

// Opens or closes the new-price panel. The window is centred again because its height has changed.
void FrmPreco::expande(bool aberta) {
    ui::setHeightTwips(*this, aberta ? AlturaAberta : AlturaFechada);
    centreOnScreen();
    for (QWidget* w : std::initializer_list<QWidget*>{Shape5, Label2, Label16, TxtPreco, TxtPreco2, CmdGravarNovo})
        w->setVisible(aberta);
}

void FrmPreco::limpaMostrados() {
    limpaColunas(colunas());
    // With the key gone and the copies forgotten, nothing of the former product is left for a
    // later write to use.
    codigoMostrado_.clear();
    precoMostrado_.esquece();
    infoMostrada_.esquece();
    // CmdLimpar is not among these: the methods that show a product enable it, and CmdLimpar_Click
    // disables it.
    for (ui::CommandButton* b : {CmdAlteraPreco, CmdGravaAtual, CmdGravaVenda, CmdExcluir, CmdNaoAtualizar})
        b->setEnabled(false);
}

void FrmPreco::LimpaCampos() {
    limpaMostrados();
    // The visibility of this button stands for the state of the whole panel.
    if (CmdGravarNovo->isVisible()) expande(false);
    // Comes after the clearing because arriving at OptGeral may start the queue check, with its
    // message and a further move of the focus.
    OptGeral->setFocus();
}

void FrmPreco::CmdAlteraPreco_Click() {
    // The panel has to be open first, since a hidden box cannot take the focus.
    expande(true);
    TxtPreco->setFocus();
    CmdGravarNovo->setEnabled(true);
    // While a new price is being typed the other writes are closed, so that only CmdGravarNovo can
    // save.
    for (ui::CommandButton* b : {CmdGravaAtual, CmdGravaVenda, CmdExcluir, CmdAlteraPreco}) b->setEnabled(false);
}

void FrmPreco::CmdGravaAtual_Click() {
    // Compared as text. Only the price on credit is tested; a cash price of zero is accepted.
    if (LblValorUnitarioAtual->text() == Zero) {
        Avisa(QStringLiteral("Os campos referente ao Preço Atual não devem ser igual a zero - '0,00' - pois este valor "
                             "vai para a Tabela de Preço."),
              16, false);
        return;
    }
    // The wholesale text is left empty because the last value says that this field is not to be
    // written.
    grava({LblValorUnitarioAtual->text(), LblPreco2->text(), QString(), false}, &FrmPreco::CmdGravaAtual_Click);
}

void FrmPreco::CmdGravarNovo_Click() {
    if (TxtPreco->text().isEmpty()) {
        Avisa(QStringLiteral("O referente ao Preço de varejo não deve ficar vazio."), 16, false);
        TxtPreco->setFocus();
        return;
    }
    // An empty cash price is saved as zero. Passed on empty, ValorOuNulo would turn it into a
    // null.
    const QString aVista = TxtPreco2->text().isEmpty() ? Zero : ui::figureText(*TxtPreco2);
    grava({ui::figureText(*TxtPreco), aVista, QString(), false}, &FrmPreco::CmdGravarNovo_Click);
}

void FrmPreco::CmdGravaVenda_Click() {
    // Takes the unit and wholesale sale prices of the last purchase and keeps the current cash
    // price. This is the one save that also writes ValorAtacado.
    grava({LblValorUnitario->text(), LblPreco2->text(), LblValorAtacado->text(), true}, &FrmPreco::CmdGravaVenda_Click);
}

// Writes the prices for the product shown. The handler given as repete is run whole when the user
// chooses to try again, so its checks and the figures on screen are read anew.
void FrmPreco::grava(const Gravacao& gravacao, void (FrmPreco::*repete)()) {
    const QString codigo = codigoMostrado_;
    auto situacao = LinhaMostrada::Situacao::Igual;
    std::optional<bool> comFila;
    try {
        comFila = GravaELe(
            banco(),
            [&] {
                // Compared inside the write, just before the rows are changed. Returning false
                // gives up the write, and the reason stays in situacao for the message below.
                if ((situacao = confereMostrados()) != LinhaMostrada::Situacao::Igual) return false;
                escrevePrecos(codigo, gravacao);
                return true;
            },
            [this] { return filaComProdutos(); });
    } catch (const db::Error& erro) {
        // Rolled back by now: the question keeps no desk waiting.
        if (PerguntaRepetirGravacao(erro, QStringLiteral("ATENÇÃO!!! Ocorreu um erro na gravação deste registro.")))
            repeteGravacao_.executa([this, repete] { (this->*repete)(); });
        return;
    }
    // This tests for a missing answer, not for an empty queue. A successful write that leaves no
    // waiting products holds false and goes on to the clearing.
    if (!comFila) {
        avisaMostradoMudado(situacao, AlteradoEmOutraEstacao, 64);
        return;
    }
    limpaAposGravar(*comFila);
}

// What a press refused for the rows shown tells: a row another desk deleted
// is told deleted, whichever press met it; one it changed, in the press's own
// words.
void FrmPreco::avisaMostradoMudado(LinhaMostrada::Situacao situacao, const QString& mudado, int estilo) {
    if (situacao == LinhaMostrada::Situacao::Excluida)
        Avisa(RegistroExcluido().mensagem(), 48);
    else
        Avisa(mudado, estilo);
}

void FrmPreco::escrevePrecos(const QString& codigo, const Gravacao& gravacao) {
    // One routine fills both tables, so the price row and the purchase row receive the same
    // values.
    const auto precos = [&](db::Recordset& rs) {
        rs["Codigo"] = codigo;
        rs["Produto"] = TxtNome->text();
        rs["ValorUnitario"] = ValorOuNulo(gravacao.aPrazo);
        rs["Preco2"] = ValorOuNulo(gravacao.aVista);
        // When the wholesale price is not part of the save, an existing row keeps the one it has.
        if (gravacao.escreveAtacado) rs["ValorAtacado"] = ValorOuNulo(gravacao.atacado);
    };
    db::Recordset preco = banco().openTable(QStringLiteral("TabelaPreco"));
    preco.setIndex(QStringLiteral("TabelaPreco1"));
    preco.seek({codigo});
    // The price table may gain a row here, while the purchase row further down is only altered if
    // it exists.
    if (preco.noMatch())
        preco.addNew();
    else
        preco.edit();
    precos(preco);
    preco.update();
    // A product that has just been priced no longer waits for review, so it leaves the queue in
    // the same write.
    banco().execute(QStringLiteral("DELETE FROM ProdutoAtualizar WHERE Codigo = ?"), {codigo});
    db::Recordset info = banco().openTable(QStringLiteral("InfoProduto"));
    info.setIndex(QStringLiteral("InfoProduto1"));
    info.seek({codigo});
    // A product without a purchase row is finished at this point, so a step meant for every
    // product has to go above this line.
    if (info.noMatch()) return;
    info.edit();
    precos(info);
    info.update();
}

// A removal told busy, or failed, removed nothing: the product stays shown.
// So does the removal of a price another desk changed or removed since it
// was shown, which says so. One that ran clears the window with the queue as
// its write left it.
void FrmPreco::exclui(const QString& sql, bool confereOPreco) {
    auto situacao = LinhaMostrada::Situacao::Igual;
    std::optional<bool> comFila;
    try {
        comFila = GravaELe(
            banco(),
            [&] {
                // The comparison is for prices alone. When the row is no longer as shown nothing
                // is deleted, and situacao keeps the reason for the message.
                if (confereOPreco && (situacao = conferePrecoMostrado()) != LinhaMostrada::Situacao::Igual)
                    return false;
                // The statement given must have exactly one placeholder, which receives the code
                // on screen.
                banco().execute(sql, {codigoMostrado_});
                return true;
            },
            [this] { return filaComProdutos(); });
    } catch (const db::Error& erro) {
        AvisaFalha(erro);
        return;
    }
    if (!comFila) {
        avisaMostradoMudado(situacao, RegistroAlterado().mensagem(), 16);
        return;
    }
    limpaAposGravar(*comFila);
}

void FrmPreco::CmdExcluir_Click() {
    if (Avisa(QStringLiteral("ATENÇÃO!!! Você está preste a retirar este produto da tabela de preço. Deseja continuar?"),
              36, false) != ui::vbYes) {
        // Declining does not return to the product: the window is cleared just as after a removal.
        CmdExcluir->setEnabled(false);
        LimpaCampos();
        return;
    }
    exclui(QStringLiteral("DELETE FROM TabelaPreco WHERE Codigo = ?"), true);
}

// The review queue holds the product's code alone: nothing of it to compare.
void FrmPreco::CmdNaoAtualizar_Click() {
    exclui(QStringLiteral("DELETE FROM ProdutoAtualizar WHERE Codigo = ?"), false);
}

void FrmPreco::CmdLimpar_Click() {
    CmdLimpar->setEnabled(false);
    LimpaCampos();
    // Disabled after LimpaCampos, whose move to OptGeral may have enabled the search again.
    habilitaPesquisa(false);
    // If another mode was chosen, this change runs the handler set in conecta, which enables the
    // search for the general mode. The code is already empty by then, so it clears nothing more.
    OptGeral->setChecked(true);
    CmdExcluir->setEnabled(false);
}
