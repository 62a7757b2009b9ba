/*
 * Moves the stock of one product up or down by hand and logs each adjustment. The operator picks a
 * direction and a product, then gives date, responsible user, quantity and notes; CmdBaixar_Click
 * checks them, asks for the user's password and hands over to escreveAcerto, which writes
 * everything in one transaction. The column lists tie boxes to table fields and serve tab order,
 * clearing, showing and saving alike, so a change in a list reaches all of these. The table
 * recordsets are shared: a successful search leaves one standing on its record, and the code that
 * follows reads it there. codigoMostrado_ holds the code of the product on display, and that code
 * is the one adjusted.
 */
#include "workshop/FrmAcertoEstoque.h"

#include "core/Calendario.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "core/ValidaData.h"
#include "platform/ui/AmountBox.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/Numeracao.h"
#include "workshop/Avisos.h"
#include "workshop/Controles.h"
#include "workshop/Quantidades.h"
#include "registries/CaixaDeRegistro.h"

#include <QApplication>
#include <QFont>

namespace {

// The code box and CodigoDigitado take the same width, so the text typed and the code sought from
// it stay in step.
constexpr int LarguraCodigo = 8;
// A two-digit year of the adjustment's date: 50 to 99 are of the last century.
constexpr int PivoDoAno = 50;

// Used twice: against the figure on screen when the button is pressed, and against the stored
// units inside the transaction.
const QString MaiorQueOEstoque =
    QStringLiteral("A quantidade informada para baixa é maior que a existente em estoque.");
// Said when a product is registered but has no stock record, and again if that record is gone by
// the time of saving.
const QString SemEntradaNoEstoque = QStringLiteral("Este produto não foi dado entrada no estoque");

db::Database& banco() { return Sessao().BancoDados; }

// The stock record's code and name, as the adjustment keeps them too.
ColunasDoRegistro itemDoEstoque(const FrmAcertoEstoque& j) {
    // These columns serve three tables: they show the stock record, form part of the adjustment's
    // log and fill the row an entry adds to Estoque. A column added here must exist in all three.
    return {
        colunaDe::texto("Codigo", j.TxtCodigo).enterDaJanela(),
        colunaDe::botao(j.cmdPesquisa),
        colunaDe::texto("Produto", j.TxtNome).enterDaJanela(),
    };
}

// The adjustment's boxes in the order Tab goes through them, each waiting for
// the one before it: the date for the product, the responsible user for the
// date, the quantity for the user. The quantity keeps no column of its own:
// the log takes it as the stock moves by it.
ColunasDoRegistro colunas(const FrmAcertoEstoque& j) {
    // The two options are columns of the log, so a row tells its own direction and the units moved
    // need no sign.
    ColunasDoRegistro colunas = {
        colunaDe::opcao("optsaida", j.OptSaida),
        colunaDe::opcao("optentrada", j.OptEntrada),
    };
    const ColunasDoRegistro doEstoque = itemDoEstoque(j);
    colunas.insert(colunas.end(), doEstoque.begin(), doEstoque.end());
    // The date waits for the name and not for the code: a code can be typed freely, while the
    // read-only name is filled from a stock record that was found.
    colunas.insert(colunas.end(), {
        colunaDe::texto("Data", j.TxtData).formato(Exibicao::ComDigito).portao(j.TxtNome).enterDaJanela(),
        colunaDe::botao(j.CmdCalendario2),
        colunaDe::texto("Responsavel", j.TxtResponsavel).portao(j.TxtData).enterDaJanela(),
        colunaDe::botao(j.CmdPesquisa5),
        colunaDe::texto(nullptr, j.TxtQuantidade).portao(j.TxtResponsavel).enterDaJanela(),
        colunaDe::texto("Observacao", j.TxtObservacao),
    });
    return colunas;
}

// The product of the stock record shown.
ColunasDoRegistro produto(const FrmAcertoEstoque& j) {
    // These labels are filled from TabelaProduto and only shown; the adjustment stores none of
    // them.
    return {
        colunaDe::texto("Grupo", j.LblCodGrupo),
        colunaDe::texto("DescGrupo", j.LblDescGrupo),
        colunaDe::texto("SubGrupo", j.lblCodSubGrupo),
        colunaDe::texto("DescSubGrupo", j.LblDescSubGrupo),
        colunaDe::codigo("Marca", j.LblMarca).formato("000"),
        colunaDe::texto("DescMarca", j.LblDescMarca),
        colunaDe::texto("Embalagem", j.LblCodEmbalagem),
        colunaDe::texto("DescEmbalagem", j.LblDescEmbalagem),
    };
}

}  // namespace

// The controls must exist before conecta, which dereferences them. No table is touched here: that
// waits for Form_Load, which can still give up.
FrmAcertoEstoque::FrmAcertoEstoque(QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("FrmAcertoEstoque"));
    setWindowTitle(QStringLiteral("Acerto de Estoque"));
    ui::setWidthTwips(*this, 8400);
    ui::setHeightTwips(*this, 6300);
    criaControles();
    conecta();
}

FrmAcertoEstoque::~FrmAcertoEstoque() = default;

// The order of creation matters at the end: colunas dereferences each box it lists, so the tab
// chain can be built only after criaProduto and criaAcerto have made them. The controls are
// children of the window, which deletes them.
void FrmAcertoEstoque::criaControles() {
    Mensagem = CriaMensagem(*this, 5940, QStringLiteral("Tela para baixa/saida do estoque."));

    OptSaida = new ui::OptionButton(this);
    OptSaida->setObjectName(QStringLiteral("OptSaida"));
    OptSaida->setText(QStringLiteral("Saida de Produtos"));
    ui::setHint(*OptSaida, QStringLiteral("Executa saida de produtos do estoque."));
    ui::setGeometryTwips(*OptSaida, 240, 180, 2400, 285);
    OptEntrada = new ui::OptionButton(this);
    OptEntrada->setObjectName(QStringLiteral("OptEntrada"));
    OptEntrada->setText(QStringLiteral("Entrada de Produtos"));
    ui::setHint(*OptEntrada, QStringLiteral("Executa entrada de produtos do estoque."));
    ui::setGeometryTwips(*OptEntrada, 2880, 180, 2400, 285);
    OptSaida->setChecked(true);

    criaProduto();
    criaAcerto();

    CmdBaixar = CriaBotao(this, QStringLiteral("CmdBaixar"), QStringLiteral("&Gravar"),
                          QStringLiteral("Baixa o registro que está em evidência nos campos."), 4560, 5400, 1095);
    CmdLimpar = CriaBotao(this, QStringLiteral("CmdLimpar"), QStringLiteral("&Limpar"),
                          QStringLiteral("Limpa os campos de informaçoes."), 5760, 5400, 1095);
    CmdFechar = CriaBotao(this, QStringLiteral("CmdFechar"), QStringLiteral("Fechar"),
                          QStringLiteral("Fecha a janela atual."), 6960, 5400, 1095);
    // Nothing can be saved until MostraDados has a product on display and allows it.
    CmdBaixar->setEnabled(false);

    // The tab order comes from the same list that saves the boxes; the three buttons after them
    // have no column there and are added by hand.
    std::vector<QWidget*> ordem = ordemDeEntrada(colunas(*this));
    ordem.insert(ordem.end(), {CmdBaixar, CmdLimpar, CmdFechar});
    ui::chainTabOrder(ordem);
}

void FrmAcertoEstoque::criaProduto() {
    CriaRotulo(this, QStringLiteral("Código...:"), 240, 630, 1080);
    TxtCodigo = CriaCaixa(this, QStringLiteral("TxtCodigo"), LarguraCodigo, QStringLiteral("Digite o código do Produto."),
                          1440, 600, 1095);
    TxtCodigo->setCaseMode(ui::TextBox::CaseMode::Upper);
    TxtCodigo->setDiscardLeadingSpace(true);
    cmdPesquisa = CriaBotao(this, QStringLiteral("cmdPesquisa"), QStringLiteral("..."),
                            QStringLiteral("Pesquisa os produtos já cadastrados, classificados por código."), 2550, 570,
                            375);
    CriaRotulo(this, QStringLiteral("Produto..:"), 240, 1050, 1080);
    TxtNome = CriaCaixa(this, QStringLiteral("TxtNome"), 60, QStringLiteral("Digite aqui a descrição do produto."), 1440,
                        1020, 6720);
    // The name comes from the stock record, never from typing. The box still takes the focus, and
    // its key handlers give Enter and Delete a meaning of their own.
    TxtNome->setReadOnly(true);

    // Makes an empty label to be filled later from a record; the hint is set only when one is
    // given.
    const auto dado = [this](const QString& nome, int esquerda, int topo, int largura, const QString& dica = QString()) {
        ui::Label* rotulo = CriaRotulo(this, QString(), esquerda, topo, largura, nome);
        if (!dica.isEmpty()) ui::setHint(*rotulo, dica);
        return rotulo;
    };
    CriaRotulo(this, QStringLiteral("Grupo....:"), 240, 1470, 1080);
    LblCodGrupo = dado(QStringLiteral("LblCodGrupo"), 1440, 1470, 600);
    LblDescGrupo = dado(QStringLiteral("LblDescGrupo"), 2100, 1470, 2100, QStringLiteral("Descrição do Grupo."));
    CriaRotulo(this, QStringLiteral("Sub-Grupo:"), 4320, 1470, 1080);
    lblCodSubGrupo = dado(QStringLiteral("lblCodSubGrupo"), 5460, 1470, 600);
    LblDescSubGrupo = dado(QStringLiteral("LblDescSubGrupo"), 6120, 1470, 2100, QStringLiteral("Descrição do Sub-Grupo."));
    CriaRotulo(this, QStringLiteral("Marca....:"), 240, 1890, 1080);
    LblMarca = dado(QStringLiteral("LblMarca"), 1440, 1890, 600, QStringLiteral("Descrição da marca do produto."));
    LblDescMarca = dado(QStringLiteral("LblDescMarca"), 2100, 1890, 2100);
    CriaRotulo(this, QStringLiteral("Embalagem:"), 4320, 1890, 1080);
    LblCodEmbalagem = dado(QStringLiteral("LblCodEmbalagem"), 5460, 1890, 600);
    LblDescEmbalagem = dado(QStringLiteral("LblDescEmbalagem"), 6120, 1890, 2100, QStringLiteral("Descrição da Embalagem."));
    CriaRotulo(this, QStringLiteral("Estoque Atual"), 240, 2310, 1860);
    CriaRotulo(this, QStringLiteral("Quantidade.:"), 2160, 2310, 1380);
    LblQuantidade = dado(QStringLiteral("LblQuantidade"), 3600, 2310, 1215,
                         QStringLiteral("Descrição da quantidade atual em estoque."));
    LblQuantidade->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void FrmAcertoEstoque::criaAcerto() {
    CriaRotulo(this, QStringLiteral("Data.....:"), 240, 2760, 1080);
    TxtData = new ui::MaskEdBox(this);
    TxtData->setObjectName(QStringLiteral("TxtData"));
    // With a mask the box is never an empty string when blank, so the handlers compare its text
    // with emptyText() where other boxes use isEmpty().
    TxtData->setMask(QStringLiteral("##/##/####"));
    TxtData->setFont(QFont(QStringLiteral("Courier New"), 9));
    TxtData->setLeaveColours(ui::TextBox::LeaveColours::System);
    ui::setGeometryTwips(*TxtData, 1440, 2730, 1215, 315);
    CmdCalendario2 = CriaBotao(this, QStringLiteral("CmdCalendario2"), QStringLiteral("..."), QString(), 2670, 2700, 375);
    CriaRotulo(this, QStringLiteral("Responsável pelo Acerto.:"), 240, 3180, 2820);
    TxtResponsavel = CriaCaixa(this, QStringLiteral("TxtResponsavel"), 30, QString(), 3120, 3150, 3480);
    TxtResponsavel->setDiscardLeadingSpace(true);
    CmdPesquisa5 = CriaBotao(this, QStringLiteral("CmdPesquisa5"), QStringLiteral("..."), QString(), 6615, 3120, 375);
    CriaRotulo(this, QStringLiteral("Quantidade Acerto"), 240, 3600, 1860);
    CriaRotulo(this, QStringLiteral("Quantidade.:"), 2160, 3600, 1380);
    TxtQuantidade = CriaCaixa(this, QStringLiteral("TxtQuantidade"), 7,
                              QStringLiteral("Digite aqui a quantidade que irá sair/baixar do estoque."), 3600, 3570, 1215);
    TxtQuantidade->setAlignment(Qt::AlignRight);
    CriaRotulo(this, QStringLiteral("Observação:"), 240, 4020, 1200);
    TxtObservacao = new ui::MultiLineTextBox(this);
    TxtObservacao->setObjectName(QStringLiteral("TxtObservacao"));
    TxtObservacao->setEnterLeaves(true);
    TxtObservacao->setEntry(ui::MultiLineTextBox::Entry::CaretAtStart);
    ui::setGeometryTwips(*TxtObservacao, 1440, 3990, 6720, 1200);
    for (ui::TextBox* caixa : {TxtCodigo, TxtNome, TxtResponsavel, TxtQuantidade})
        caixa->setLeaveColours(ui::TextBox::LeaveColours::System);
}

void FrmAcertoEstoque::conecta() {
    // A mouse click on the code box starts a new adjustment by clearing the form; reaching the box
    // by keyboard keeps what is shown.
    connect(&ui::MouseEvents::of(*TxtCodigo), &ui::MouseEvents::click, this, &FrmAcertoEstoque::LimpaCampos);
    // Emptying the name takes the code along, which is how Delete in the name box drops the whole
    // product. The signal comes only on a real change, so clearing a name already empty leaves a
    // typed code alone.
    connect(TxtNome, &QLineEdit::textChanged, this, [this](const QString& nome) {
        if (nome.isEmpty()) TxtCodigo->clear();
    });
    // The units moved, never below zero: the option says which way.
    ui::typeAsNumber(*TxtQuantidade, {.keys = ui::AmountTyping::Keys::Any,
                                      .pointIsComma = true,
                                      .emptiesNoNumber = true,
                                      .takesSign = false});
    // Ctrl+Enter leaves the notes for the save button, or for CmdLimpar while saving is off, since
    // a disabled button cannot take the focus.
    connect(TxtObservacao, &ui::MultiLineTextBox::ctrlEnter, this, [this] {
        (CmdBaixar->isEnabled() ? CmdBaixar : CmdLimpar)->setFocus();
    });
    // Handlers such as TxtCodigo_KeyPress are tied to their controls through the object names, so
    // a control and its handlers must be renamed together.
    ui::connectHandlersByName(*this);
    connect(CmdLimpar, &ui::CommandButton::clicked, this, &FrmAcertoEstoque::LimpaCampos);
    connect(&ui::MouseEvents::of(*CmdFechar), &ui::MouseEvents::click, this, &FrmAcertoEstoque::unload);
    ligaFluxoDeEntrada(*this, colunas(*this));
}

// The tables come first: if they do not open, the window unloads and returns before any field is
// prepared or focused.
void FrmAcertoEstoque::Form_Load() {
    if (!AbreTabela()) {
        unload();
        return;
    }
    centreOnScreen();
    LimpaCampos();
    OptSaida->setFocus();
}

// Each table is opened with the index its searches go by. The recordsets stay open for searching
// and showing; escreveAcerto opens its own for writing.
bool FrmAcertoEstoque::AbreTabela() {
    return AbreBancoETabelas(
        {{.rs = TabelaProduto, .tabela = QStringLiteral("Produto"), .indice = QStringLiteral("Produto1")},
         {.rs = TabelaEstoque, .tabela = QStringLiteral("EstoqueAtual"), .indice = QStringLiteral("EstoqueAtual1")},
         {.rs = TabelaUsuario, .tabela = QStringLiteral("Usuario"), .indice = QStringLiteral("Usuario1")}});
}

// Enter on a direction goes on to the product.
void FrmAcertoEstoque::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    const QWidget* foco = QApplication::focusWidget();
    // A zeroed key code marks the key as used up. Enter anywhere else is left to the base class.
    if (keyCode == ui::vbKeyReturn && (foco == OptSaida || foco == OptEntrada)) {
        keyCode = 0;
        TxtCodigo->setFocus();
        return;
    }
    ui::Form::Form_KeyDown(keyCode, shift);
}

void FrmAcertoEstoque::onFunctionKey(int keyCode, Qt::KeyboardModifiers shift) {
    // The base class handles the key first, and the selected date is read only afterwards. With no
    // date selected the box stays as it is; otherwise the focus goes back to the direction in
    // force.
    ui::Form::onFunctionKey(keyCode, shift);
    if (keyCode != ui::vbKeyF2 || QApplication::focusWidget() != TxtData) return;
    const QString dia = Sessao().DataSelecionada;
    if (dia.isEmpty()) return;
    TxtData->setText(dia);
    (saida() ? OptSaida : OptEntrada)->setFocus();
}

// Whatever is not an exit is treated as an entry throughout the window.
bool FrmAcertoEstoque::saida() const { return OptSaida->isChecked(); }

// When the answer is Encontrado, TabelaEstoque stands on the record, and MostraDados relies on
// that without seeking again.
Resposta FrmAcertoEstoque::buscaEstoque(const QString& codigo) { return Procura(TabelaEstoque, codigo); }

void FrmAcertoEstoque::LimpaProduto() {
    TxtCodigo->clear();
    TxtNome->clear();
}

// The remembered code must go with the boxes: if it stayed, the same code typed again into the
// cleared form would be taken by TxtCodigo_LostFocus as already shown and not sought.
void FrmAcertoEstoque::LimpaCampos() {
    limpaColunas(colunas(*this));
    limpaColunas(produto(*this));
    LblQuantidade->clear();
    CmdBaixar->setEnabled(false);
    codigoMostrado_.clear();
}

// The product the stock record stands on; every label is rewritten, so
// nothing of the product shown before stays.
void FrmAcertoEstoque::MostraDados() {
    // A search must just have placed TabelaEstoque. The code is taken from the record and not from
    // the box, so what is kept is the stored one.
    const QString codigo = TabelaEstoque["Codigo"].toString();
    // Quietly: an emptied name would take the code away with it.
    limpaColunas(itemDoEstoque(*this), Sinais::Calados);
    mostraColunas(TabelaEstoque, itemDoEstoque(*this));
    // Cleared before the search, so a product not found in Produto leaves blank labels.
    limpaColunas(produto(*this));
    if (Procura(TabelaProduto, codigo) == Resposta::Encontrado) mostraColunas(TabelaProduto, produto(*this));
    const Currency atual = TabelaEstoque["Atual"].toCurrency();
    LblQuantidade->setText(QuantidadeMostrada(atual));
    // An exit needs units on hand: with 0 in stock saving is off for an exit but on for an entry,
    // and with 5 it is on for both.
    CmdBaixar->setEnabled(!(saida() && atual == Currency()));
    // From here on this is the product to be adjusted, and the code against which
    // TxtCodigo_LostFocus measures what is typed.
    codigoMostrado_ = codigo;
}

// Looks for the typed code in the stock first. Only when it is not there is the product table
// asked, to tell a product without a stock record from a code nobody registered.
void FrmAcertoEstoque::buscaCodigo() {
    const QString codigo = CodigoDigitado(TxtCodigo->text(), LarguraCodigo);
    const Resposta estoque =
        ProcuraDispondo(*TxtCodigo, codigo, [this](const QString& digitado) { return buscaEstoque(digitado); });
    if (estoque == Resposta::Encontrado) {
        MostraDados();
        TxtData->setFocus();
        return;
    }
    // A stock search that got no answer is carried over as it is; asking the product table then
    // could lead to a notice that is untrue.
    const Resposta produto = estoque == Resposta::SemResposta ? estoque : Procura(TabelaProduto, codigo);
    // Unread, the product may well be stored: the code stays, unjudged.
    if (produto == Resposta::SemResposta) return;
    const bool temProduto = produto == Resposta::Encontrado;
    Avisa(temProduto ? SemEntradaNoEstoque : QStringLiteral("Este código de produto não está cadastrado."), 64);
    // Emptied before the focus returns: TxtCodigo_LostFocus lets an empty box go, so leaving again
    // does not repeat the notice.
    TxtCodigo->clear();
    TxtCodigo->setFocus();
}

void FrmAcertoEstoque::TxtCodigo_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // Enter on an empty code moves to the name, where another Enter opens the product search.
    if (TxtCodigo->text().isEmpty())
        TxtNome->setFocus();
    else
        buscaCodigo();
}

// Enter has already shown the product: leaving seeks only a code typed since.
void FrmAcertoEstoque::TxtCodigo_LostFocus() {
    if (TxtCodigo->text().isEmpty()) return;
    // Both sides have the form of a stored code, so a short or differently typed text still
    // compares. MostraDados records the code before buscaCodigo moves the focus, and the loss of
    // focus caused by that move finds them equal.
    if (!codigoMostrado_.isEmpty() && CodigoDigitado(TxtCodigo->text(), LarguraCodigo) == codigoMostrado_) return;
    buscaCodigo();
}

// An exit picks among the products with units on hand; an entry among all.
QString FrmAcertoEstoque::escolheProduto() {
    Session& sessao = Sessao();
    // The session carries the choice back from the modal window. Cleared before, a search closed
    // without a choice returns empty and not an older code; cleared after, the choice is not left
    // for the next reader.
    sessao.CodigoSelecionadoProduto.clear();
    ui::showModalForm(saida() ? QStringLiteral("PesquisaProdutoEstoque") : QStringLiteral("PesquisaProduto"));
    const QString codigo = sessao.CodigoSelecionadoProduto;
    sessao.CodigoSelecionadoProduto.clear();
    return codigo;
}

void FrmAcertoEstoque::cmdPesquisa_Click() {
    LimpaCampos();
    const QString codigo = escolheProduto();
    if (codigo.isEmpty()) {
        TxtNome->setFocus();
        return;
    }
    TxtCodigo->setText(codigo);
    // A chosen product that has no stock record leaves its code in the box and nothing else shown,
    // with the focus on the name and saving still off.
    if (buscaEstoque(codigo) == Resposta::Encontrado) {
        MostraDados();
        TxtData->setFocus();
        return;
    }
    TxtNome->setFocus();
}

void FrmAcertoEstoque::TxtNome_KeyDown(int& keyCode, Qt::KeyboardModifiers) {
    if (keyCode != ui::vbKeyDelete) return;
    keyCode = 0;
    // A read-only box does not delete by itself; the change of text set up in conecta then clears
    // the code too.
    TxtNome->clear();
}

void FrmAcertoEstoque::TxtNome_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (!TxtNome->text().isEmpty()) {
        TxtData->setFocus();
        return;
    }
    const QString codigo = escolheProduto();
    // With no choice, or no stock record found for it, the focus stays on the name and the form is
    // left as it was.
    if (codigo.isEmpty() || buscaEstoque(codigo) != Resposta::Encontrado) return;
    MostraDados();
    TxtData->setFocus();
}

void FrmAcertoEstoque::TxtData_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // Enter on a blank date means today.
    if (TxtData->text() == TxtData->emptyText()) TxtData->setText(br::formatDate(Clock::today()));
    TxtResponsavel->setFocus();
}

void FrmAcertoEstoque::TxtData_LostFocus() {
    if (TxtData->text() == TxtData->emptyText()) return;
    // The pivot settles a two-digit year: 75 is read as 1975 and 24 as 2024.
    if (ValidaData(*TxtData, AnoDigitado::PeloPivo, QString(), PivoDoAno)) return;
    // The refused date is blanked before the focus comes back, so the next attempt to leave passes
    // the test for a blank box and the operator is not held there.
    TxtData->setText(TxtData->emptyText());
    if (TxtData->isEnabled()) TxtData->setFocus();
}

void FrmAcertoEstoque::CmdCalendario2_Click() {
    // The button keeps the same order as the boxes: no date before a product. After a choice the
    // focus goes on to the responsible user, otherwise back to the date.
    if (TxtNome->text().isEmpty()) {
        TxtNome->setFocus();
        return;
    }
    (EscolheData(*TxtData) ? static_cast<QWidget*>(TxtResponsavel) : TxtData)->setFocus();
}

void FrmAcertoEstoque::escolheResponsavel() {
    Session& sessao = Sessao();
    TxtResponsavel->clear();
    // Emptied first, so that closing the search without a choice leaves the box blank and not
    // filled with a user selected earlier.
    sessao.UsuarioSelecionado.clear();
    ui::showModalForm(QStringLiteral("PesquisaUsuario"));
    TxtResponsavel->setText(sessao.UsuarioSelecionado);
    if (TxtResponsavel->text().isEmpty()) {
        TxtResponsavel->setFocus();
        return;
    }
    // The focus moves on to the quantity only if the chosen user is found in the table.
    if (Procura(TabelaUsuario, TxtResponsavel->text()) == Resposta::Encontrado) TxtQuantidade->setFocus();
}

void FrmAcertoEstoque::TxtResponsavel_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtResponsavel->text().isEmpty()) {
        escolheResponsavel();
        return;
    }
    const Resposta responsavel = Procura(TabelaUsuario, TxtResponsavel->text());
    // A file another desk holds was said busy: the name stays as typed.
    if (responsavel == Resposta::SemResposta) return;
    if (responsavel == Resposta::NaoEncontrado) {
        Avisa(QStringLiteral("Atenção!!! Usuário não cadastrado."), 64);
        TxtResponsavel->clear();
        TxtResponsavel->setFocus();
        return;
    }
    // The registered name replaces the typed one, because the log stores the text of this box.
    TxtResponsavel->setText(TabelaUsuario["Nome"].toString());
    TxtQuantidade->setFocus();
}

void FrmAcertoEstoque::TxtResponsavel_LostFocus() {
    if (TxtResponsavel->text().isEmpty()) return;
    // Covers leaving the box without Enter: an unknown name is dropped without a notice, while a
    // search that got no answer keeps it.
    if (Procura(TabelaUsuario, TxtResponsavel->text()) == Resposta::NaoEncontrado) TxtResponsavel->clear();
}

void FrmAcertoEstoque::CmdPesquisa5_Click() {
    // The user waits for the date here as well, as the box does.
    if (TxtData->text() == TxtData->emptyText()) {
        TxtData->setFocus();
        return;
    }
    escolheResponsavel();
}

// Compares with the units on screen, which may be old by now; escreveAcerto repeats the test on
// the stored ones. Text that is no number counts as zero. With 5 shown, 7 is above the stock but 5
// is not, so an exit may take the last unit.
bool FrmAcertoEstoque::quantidadeAcimaDoEstoque() const {
    const Currency estoque = Currency::parse(LblQuantidade->text()).value_or(Currency());
    return Currency::parse(ui::figureText(*TxtQuantidade)).value_or(Currency()) > estoque;
}

void FrmAcertoEstoque::TxtQuantidade_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtQuantidade->text().isEmpty()) {
        // Enter on an empty quantity puts in a zero and goes straight to the buttons, passing over
        // the notes.
        TxtQuantidade->setText(QStringLiteral("0"));
        (CmdBaixar->isEnabled() ? CmdBaixar : CmdLimpar)->setFocus();
        return;
    }
    // The figure is rewritten as the window shows quantities before it is compared; only an exit
    // has the stock as its limit.
    TxtQuantidade->setText(QuantidadeMostrada(Currency::parse(ui::figureText(*TxtQuantidade)).value_or(Currency())));
    if (saida() && quantidadeAcimaDoEstoque()) {
        Avisa(QStringLiteral("Quantidade maior que a do estoque."), 64);
        TxtQuantidade->clear();
        TxtQuantidade->setFocus();
        return;
    }
    TxtObservacao->setFocus();
}

// The checks on screen come before the questions, and the password comes after the confirmation,
// so a press that cannot succeed asks for neither. Each early return leaves the stock untouched.
void FrmAcertoEstoque::CmdBaixar_Click() {
    const bool deSaida = saida();
    if (TxtQuantidade->text().isEmpty()) {
        Avisa(deSaida ? QStringLiteral("Você tem de informar a quantidade a ser baixada.")
                      : QStringLiteral("Você tem de informar a quantidade a ser dado entrada."),
              64);
        TxtQuantidade->setFocus();
        return;
    }
    // Repeated here because the button can be reached without Enter in the quantity box, where the
    // same test is made.
    if (deSaida && quantidadeAcimaDoEstoque()) {
        Avisa(MaiorQueOEstoque, 16);
        TxtQuantidade->clear();
        TxtQuantidade->setFocus();
        return;
    }
    if (Avisa(deSaida ? QStringLiteral("Você deseja mesmo dar baixa deste produto no estoque?")
                      : QStringLiteral("Você deseja mesmo dar entrada deste produto no estoque?"),
              36) != ui::vbYes)
        return;
    Session& sessao = Sessao();
    // Passes the responsible user to the password window; the same field is read again after it
    // closes.
    sessao.UsuarioSelecionado = TxtResponsavel->text();
    if (!ui::showModalFormAsStep(QStringLiteral("FrmSenhaGeral"))) return;
    // Any answer other than this one counts as a refusal: the user is cleared and must be given
    // again.
    if (sessao.SenhaConfirmada != QStringLiteral("Sim")) {
        TxtResponsavel->clear();
        TxtResponsavel->setFocus();
        return;
    }
    // The user who typed the password answers for the adjustment, whatever
    // name the box held: the box shows that user, as registered, and the
    // adjustment records what the box shows.
    // Told busy, the user is not known: the press ends there, nothing stored.
    const Resposta usuario = Procura(TabelaUsuario, sessao.UsuarioSelecionado);
    if (usuario == Resposta::SemResposta) return;
    if (usuario == Resposta::Encontrado) TxtResponsavel->setText(TabelaUsuario["Nome"].toString());
    // The form is cleared only after a commit; after a refusal or a failure the typed values stay,
    // to be corrected or tried again.
    if (GravaAcerto()) LimpaCampos();
}

// Repeats the whole writing until it is stored, refused, or the operator gives up after a database
// error. Each turn reads the stock anew, so a retry never works with units from the failed
// attempt. A refusal is the program's own verdict and is not retried.
bool FrmAcertoEstoque::GravaAcerto() {
    for (;;) {
        try {
            const std::optional<Recusa> recusa = escreveAcerto();
            if (!recusa) return true;
            // Shown after escreveAcerto has returned and its transaction has ended, so nothing is
            // held while the message is open.
            Avisa(recusa->texto, recusa->estilo);
            return false;
        } catch (const db::Error& erro) {
            // Rolled back by now: the question keeps no desk waiting.
            if (!PerguntaRepetirGravacao(erro)) return false;
        }
    }
}

// Returns nothing when the adjustment was committed, or the refusal to show when it was not.
// Database errors pass through to GravaAcerto.
std::optional<FrmAcertoEstoque::Recusa> FrmAcertoEstoque::escreveAcerto() {
    const bool deSaida = saida();
    // The product shown is the one adjusted, whatever the code box holds by now.
    const QString codigo = codigoMostrado_;
    const Currency quantidade = Currency::parse(ui::figureText(*TxtQuantidade)).value_or(Currency());
    // The stock records are dated today; the date typed in the window goes only to the log,
    // through colunas.
    const QDate hoje = Clock::today();
    // Opened before the stock is read, so the check and the writes belong together. A return or an
    // exception before the commit undoes whatever was written.
    db::Transaction escrita(banco());
    // Another desk may have moved the stock since it was shown: the stored
    // units decide, and the log keeps them.
    db::Recordset estoque = banco().openTable(QStringLiteral("EstoqueAtual"));
    estoque.setIndex(QStringLiteral("EstoqueAtual1"));
    estoque.seek({codigo});
    if (estoque.noMatch()) return Recusa{SemEntradaNoEstoque, 64};
    const Currency atual = estoque["Atual"].toCurrency();
    // If 10 units were shown and another desk has since taken 8, an exit of 5 passes the check on
    // screen but is refused here, as 5 is more than the 2 left.
    if (deSaida && quantidade > atual) return Recusa{MaiorQueOEstoque, 16};

    db::Recordset acerto = banco().openTable(QStringLiteral("AcertoEstoque"));
    acerto.addNew();
    gravaColunas(acerto, colunas(*this), true, "Codigo");
    // Set from the code sought above and not from the box, so the log and the stock record name
    // the same product.
    acerto["Codigo"] = codigo;
    // The log keeps the units before the move and the units moved, for an entry too. With 10 in
    // stock and 3 moved it stores 10 and 3, and the stock becomes 7 after an exit or 13 after an
    // entry.
    acerto["Atual"] = QVariant::fromValue(atual);
    acerto["Baixado"] = QVariant::fromValue(quantidade);
    acerto.update();

    estoque.edit();
    estoque["Atual"] = QVariant::fromValue(deSaida ? atual - quantidade : atual + quantidade);
    // An entry leaves the stock record's last exit date alone.
    if (deSaida) estoque["datasaida"] = hoje;
    estoque.update();

    banco().execute(QStringLiteral("UPDATE InfoProduto SET datasaida = ? WHERE Codigo = ?"), {hoje, codigo});
    // An entry also adds a row of its own to Estoque, with its units and today's date; an exit
    // adds none.
    if (!deSaida) {
        db::Recordset entrada = banco().openTable(QStringLiteral("Estoque"));
        entrada.addNew();
        gravaColunas(entrada, itemDoEstoque(*this), true, "Codigo");
        entrada["Codigo"] = codigo;
        entrada["DataEntrada"] = hoje;
        entrada["Unidade"] = QVariant::fromValue(quantidade);
        entrada.update();
    }
    // The log, the new stock and the entry row become lasting together, here and not before.
    escrita.commit();
    return std::nullopt;
}

// Only writes the hint; the closing itself hangs on the mouse click that conecta ties to unload.
void FrmAcertoEstoque::CmdFechar_Click() {
    Mensagem->setText(QStringLiteral("Por favor clique com o mouse ou Pressione <Esc>."));
}
