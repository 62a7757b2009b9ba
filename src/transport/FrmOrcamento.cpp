/*
 * Builds the worksheet of a freight quote and moves it between a new quote with a proposed number,
 * a stored quote open to change and an approved one that is locked. The table made by colunas()
 * drives how boxes are wired, filled, cleared, enabled and gathered for the save. Leaving the
 * number box looks the code up and either shows the row found or goes on with a new quote.
 * mostrado_ remembers the stored quote on show and is empty for a new one, Alterado marks unsaved
 * work, and escrevendo_ marks text written by the program so that it does not count as typing.
 */
#include "transport/FrmOrcamento.h"

#include "core/BancoDados.h"
#include "core/Calendario.h"
#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "platform/db/Error.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/CaixaQueCompleta.h"
#include "registries/Numeracao.h"
#include "registries/NumeroDigitado.h"
#include "transport/CalculoOrcamento.h"
#include "transport/CamposDeTransporte.h"
#include "transport/ControlesDeDocumento.h"
#include "transport/GravacaoOrcamento.h"

#include <QApplication>
#include <QFont>
#include <QSignalBlocker>

using namespace documento;

namespace {

constexpr int LarguraJanela = 12600;
// Width of the quote number, shared by the box, its number series and the formatting.
// FrmMostraOrcamento cuts six characters from the start of its lines to get the same number, so
// the two must change together.
constexpr int Digitos = 6;

}  // namespace

// Defined where NumeroDigitado is a complete type, which std::unique_ptr needs in order to destroy
// it.
FrmOrcamento::~FrmOrcamento() = default;

FrmOrcamento::FrmOrcamento(QWidget* parent) : JanelaDeTransporte(parent) {
    setObjectName(QStringLiteral("FrmOrcamento"));
    setWindowTitle(QStringLiteral("Planilha de Orçamentos"));
    criaControles();
    // Comes after criaControles because it takes a reference to TxtCodigo, which has to exist by
    // then.
    numeroDigitado_ = std::make_unique<NumeroDigitado>(
        *TxtCodigo, NumeroDigitado::Serie{.tabela = QStringLiteral("Orcamento"), .campo = QStringLiteral("Codigo"),
                                          .digitos = Digitos,
                                          .recusa = QStringLiteral("Atenção!!! Já existe um orçamento com este número.")});
}

// ---- layout -----------------------------------------------------------------

// The worksheet's boxes in the order Tab takes them, each waiting for the box
// it needs. The number is the closing's to store and the show's to write in
// its six digits; the names of the customer, the company and the responsible
// person are looked up; the item boxes and the totals are the worksheet's
// working boxes. An approved quote locks all but the addressee, the phone,
// the place buttons, the item list and the print choice. The totals come
// after the print choice: a total sends the focus to the product, so Tab from
// the print choice goes back there and never stops in a box worked out alone.
ColunasDoRegistro FrmOrcamento::colunas() {
    const char* const valor = "###,##0.00";
    // A null column name marks a box with no stored column of its own: MostraDados writes the
    // number itself, and the names follow from their codes. The gates form chains, so an empty
    // date holds back the customer, and an empty customer holds back the A/C, the responsible
    // person and most of the price boxes.
    return {
        colunaDe::texto(nullptr, TxtCodigo),
        colunaDe::botao(CmdCodigo),
        colunaDe::data("Data", TxtData).enterDaJanela(),
        colunaDe::botao(CmdData),
        colunaDe::texto("Cliente", TxtCliente).portao(TxtData).enterDaJanela(),
        colunaDe::botao(CmdCliente),
        colunaDe::texto(nullptr, TxtDescCliente).portao(TxtData).enterDaJanela(),
        colunaDe::texto("Empresa", TxtEmpresa).portao(TxtCodigo).enterDaJanela(),
        colunaDe::botao(CmdEmpresa),
        colunaDe::texto(nullptr, LblDescEmpresa),
        colunaDe::texto("AC", TxtAC).portao(TxtCliente).aberta(),
        colunaDe::texto("Telefone", TxtTelefone).formato(Exibicao::Telefone).aberta(),
        colunaDe::texto("Responsavel", TxtAutoriza).portao(TxtCliente).enterDaJanela(),
        colunaDe::botao(CmdAutoriza),
        colunaDe::texto(nullptr, TxtDescAutoriza).portao(TxtCliente).enterDaJanela(),
        colunaDe::texto("Historico", TxtHistorico),
        colunaDe::texto("coleta", TxtColeta).enterDaJanela(),
        colunaDe::botao(CmdLocalC).aberta(),
        colunaDe::texto("entrega", TxtEntrega).portao(TxtColeta).enterDaJanela(),
        colunaDe::botao(CmdLocalE).aberta(),
        colunaDe::quantidade("distancia", TxtDistancia).guarda(Guarda::Texto).formato("###,###,##0").portao(TxtCliente),
        colunaDe::dinheiro("freteempresa", TxtFreteEmpresa).guarda(Guarda::Texto).formato(valor).enterDaJanela(),
        colunaDe::dinheiro("pedagio", TxtPedagio)
            .guarda(Guarda::Texto)
            .formato(valor)
            .portao(TxtCliente)
            .enterDaJanela(),
        colunaDe::dinheiro("icms", TxtIcms).guarda(Guarda::Texto).formato(valor).portao(TxtEntrega).enterDaJanela(),
        colunaDe::quantidade("margemlucro", TxtMargemLucro)
            .guarda(Guarda::Texto)
            .formato("##0")
            .portao(TxtCliente)
            .enterDaJanela(),
        colunaDe::dinheiro("sugestao", TxtSugestao)
            .guarda(Guarda::Texto)
            .formato(valor)
            .portao(TxtCliente)
            .enterDaJanela(),
        colunaDe::texto(nullptr, TxtServico).portao(TxtAutoriza).enterDaJanela(),
        colunaDe::texto(nullptr, TxtDescServico).enterDaJanela(),
        colunaDe::texto(nullptr, TxtValor).portao(TxtServico).enterDaJanela(),
        colunaDe::avulsa(LstItens).aberta(),
        colunaDe::botao(CmdExcluirItem),
        colunaDe::data("DataPrevisao", TxtDataPrevisao).portao(TxtAutoriza).enterDaJanela(),
        colunaDe::botao(CmdDataPrevisao),
        colunaDe::dinheiro("Ajuste", TxtAjuste).portao(TxtAutoriza).enterDaJanela(),
        colunaDe::botao(OptRpt).aberta(),
        colunaDe::texto(nullptr, TxtSubTotal).enterDaJanela(),
        colunaDe::texto(nullptr, TxtTotal).enterDaJanela(),
        colunaDe::botao(OptCarta).aberta(),
    };
}

void FrmOrcamento::criaControles() {
    ui::setWidthTwips(*this, LarguraJanela);
    ui::setHeightTwips(*this, 8640);
    // The four builders run before colunas() is called, since that table copies the control
    // pointers as they are at that moment. A control added to the table must therefore be created
    // in one of them.
    criaCabecalho();
    criaRotaEPreco();
    criaItens();
    criaComandos();
    Mensagem = criaMensagem(8220, QStringLiteral("Tela de Orçamento de venda."));
    // Before the boxes' own handlers: an Enter that only moves on is taken first.
    ligaCampos(colunas(),
               {CmdGravar, CmdAlterar, CmdExcluir, CmdAprovar, CmdExtornar, cmdImprimir, CmdLimpar, CmdFechar});
    ligaCabecalho();
    ligaRota();
    ligaPreco();
    criaCaixasDeRegistro();
    ligaCliente();
    ligaEmpresaEResponsavel();
    ligaItens();
    ui::connectHandlersByName(*this);
}

void FrmOrcamento::criaCabecalho() {
    LblCodigo = rotulo(this, QStringLiteral("&Código.....:"), 120, 150, 1260);
    TxtCodigo = caixa(this, "TxtCodigo", Digitos, QStringLiteral("Digite aqui o código do orçamento."), 1380, 120, 900);
    ui::setHint(*LblCodigo, QStringLiteral("Código de orçamento gerado automaticamente pelo sistema."));
    CmdCodigo = pesquisa(this, "CmdCodigo", QStringLiteral("Abre uma tela de consulta de orçamentos cadastrados."),
                         2295, 120);
    LblData = rotulo(this, QStringLiteral("&Data.......:"), 3000, 150, 1260);
    TxtData = caixa<ui::MaskEdBox>(this, "TxtData", 10, QStringLiteral("Digite aqui a data de entrada do orçamento."),
                                   4260, 120, 1260);
    // With a mask the box's text is not an empty string when nothing was typed, which is why
    // dataEnter compares it with emptyText().
    TxtData->setMask(QStringLiteral("##/##/####"));
    CmdData = pesquisa(this, "CmdData", QStringLiteral("Clique aqui para selecionar uma data do calendário."), 5535,
                       120);

    LblCliente = rotulo(this, QStringLiteral("Clie&nte....:"), 120, 540, 1260);
    TxtCliente = caixa(this, "TxtCliente", 4, QStringLiteral("Digite aqui o código do cliente."), 1380, 510, 600);
    CmdCliente = pesquisa(this, "CmdCliente", QString(), 1995, 510);
    TxtDescCliente = CriaCaixaQueCompleta(this, QStringLiteral("TxtDescCliente"), 40, QStringLiteral("Clientes"),
                                          QStringLiteral("Nome"));
    ui::setHint(*TxtDescCliente,
                QStringLiteral("Digite aqui o nome do cliente ou pressione <Enter> p/ consultar."));
    ui::setGeometryTwips(*TxtDescCliente, 2370, 510, 4200, AlturaLinha);

    rotulo(this, QStringLiteral("Empresa....:"), 120, 930, 1260);
    TxtEmpresa = caixa(this, "TxtEmpresa", 3,
                       QStringLiteral("Digite aqui o código da empresa ou Pressione <Enter> p/ consultar."), 1380, 900,
                       600);
    CmdEmpresa = pesquisa(this, "CmdEmpresa", QStringLiteral("Abre uma janela de consulta de empresas cadastradas."),
                          1995, 900);
    LblDescEmpresa = descricao(this, "LblDescEmpresa", 2370, 900, 2400);
    rotulo(this, QStringLiteral("A/C........:"), 4920, 930, 1260);
    TxtAC = caixa(this, "TxtAC", 30, QStringLiteral("Digite aqui o nome da pessoa destinatária."), 6180, 900, 3300);
    TxtAC->setDiscardLeadingSpace(true);

    rotulo(this, QStringLiteral("Telefone...:"), 120, 1320, 1260);
    TxtTelefone = caixa<ui::MaskEdBox>(this, "TxtTelefone", 13, QString(), 1380, 1290, 1500);
    TxtTelefone->setMask(QStringLiteral("(##)####-####"));
    LblAutoriza = rotulo(this, QStringLiteral("&Responsável:"), 3000, 1320, 1260);
    TxtAutoriza = caixa(this, "TxtAutoriza", 3, QStringLiteral("Digite aqui o código do responsável."), 4260, 1290, 600);
    CmdAutoriza = pesquisa(this, "CmdAutoriza", QString(), 4875, 1290);
    TxtDescAutoriza = CriaCaixaQueCompleta(this, QStringLiteral("TxtDescAutoriza"), 40, QStringLiteral("Autorizacao"),
                                           QStringLiteral("Nome"));
    ui::setHint(*TxtDescAutoriza,
                QStringLiteral("Digite aqui o nome do responsável ou pressione <Enter> para consultar."));
    ui::setGeometryTwips(*TxtDescAutoriza, 5250, 1290, 4230, AlturaLinha);

    LblHistorico = rotulo(this, QStringLiteral("&Histórico:"), 120, 1710, 1260);
    TxtHistorico = new ui::MultiLineTextBox(this);
    TxtHistorico->setObjectName(QStringLiteral("TxtHistorico"));
    ui::setHint(*TxtHistorico, QStringLiteral("Digite aqui observações de histórico."));
    ui::setGeometryTwips(*TxtHistorico, 1380, 1680, 8100, 780);
    // The buddy gives the letter after & its effect: Alt+N on "Clie&nte" sends the focus to
    // TxtCliente. Labels without a buddy have no such key.
    LblCodigo->setBuddy(TxtCodigo);
    LblData->setBuddy(TxtData);
    LblCliente->setBuddy(TxtCliente);
    LblAutoriza->setBuddy(TxtAutoriza);
    LblHistorico->setBuddy(TxtHistorico);
}

void FrmOrcamento::criaRotaEPreco() {
    rotulo(this, QStringLiteral("Local Coleta...:"), 120, 2610, 1560);
    TxtColeta = CriaCaixaQueCompleta(this, QStringLiteral("TxtColeta"), 40, QStringLiteral("LocalEC"),
                                     QStringLiteral("Descricao"));
    ui::setHint(*TxtColeta, QStringLiteral("Digite aqui o local de coleta. "));
    ui::setGeometryTwips(*TxtColeta, 1680, 2580, 4500, AlturaLinha);
    CmdLocalC = pesquisa(this, "CmdLocalC", QString(), 6195, 2580);
    rotulo(this, QStringLiteral("Local Entrega..:"), 120, 3000, 1560);
    TxtEntrega = CriaCaixaQueCompleta(this, QStringLiteral("TxtEntrega"), 40, QStringLiteral("LocalEC"),
                                      QStringLiteral("Descricao"));
    ui::setHint(*TxtEntrega, QStringLiteral("Digite aqui o local de entrega."));
    ui::setGeometryTwips(*TxtEntrega, 1680, 2970, 4500, AlturaLinha);
    CmdLocalE = pesquisa(this, "CmdLocalE", QString(), 6195, 2970);

    // The reference is to the member pointer itself, so assigning to caixa in the loop below sets
    // TxtDistancia and the others, even though the array is const.
    struct Campo {
        ui::TextBox*& caixa;
        const char* nome;
        const char* legenda;
        const char* dica;
    };
    const Campo campos[] = {
        {TxtDistancia, "TxtDistancia", "Distância..:", "Digite aqui a distância."},
        {TxtFreteEmpresa, "TxtFreteEmpresa", "Frete Empresa.:", "Digite aqui o valor do frete da empresa."},
        {TxtPedagio, "TxtPedagio", "Pedágio....:", "Digite aqui o valor do pedagio."},
        {TxtIcms, "TxtIcms", "I.C.M.S....:", "Digite aqui o Icms."},
        {TxtMargemLucro, "TxtMargemLucro", "Margem Lucro..:", "Digite aqui a margem de lucro."},
        {TxtSugestao, "TxtSugestao", "Sugestão...:", "Digite aqui o valor do frete para sugestão."},
    };
    // Three boxes to a row, two rows. For i = 4, the profit margin, x is 120 + 1 * 3300 = 3420 and
    // y is 3390 + 1 * 390 = 3780; the box itself starts 1560 further right, at 4980.
    for (int i = 0; i < 6; ++i) {
        const int x = 120 + (i % 3) * 3300;
        const int y = 3390 + (i / 3) * 390;
        rotulo(this, QString::fromUtf8(campos[i].legenda), x, y + 30, 1560);
        campos[i].caixa = caixa(this, campos[i].nome, 10, QString::fromUtf8(campos[i].dica), x + 1560, y, 1500, true);
        // The limit of ten holds for typing alone, because a formatted figure can be longer:
        // 999,999,999 in the distance box takes eleven characters.
        campos[i].caixa->setLimitTypingOnly(true);
    }
    CmdPergunta = new ui::CommandButton(this);
    CmdPergunta->setObjectName(QStringLiteral("CmdPergunta"));
    CmdPergunta->hide();
}

void FrmOrcamento::criaItens() {
    auto* produto = rotulo(this, QStringLiteral("&Produto"), 120, 4230, 1500);
    produto->setObjectName(QStringLiteral("LblProdutoL"));
    // The inner assignment creates the product box and sets the member before setBuddy receives
    // it.
    produto->setBuddy(TxtServico = caixa(this, "TxtServico", 3, QStringLiteral("Digite aqui o código do produto."),
                                         120, 4500, 600));
    auto* quantidade = rotulo(this, QStringLiteral("Quantidade"), 8100, 4230, 1200);
    quantidade->setObjectName(QStringLiteral("LblValorTotalL"));
    TxtDescServico = CriaCaixaQueCompleta(this, QStringLiteral("TxtDescServico"), 60, QStringLiteral("Produtot"),
                                          QStringLiteral("Descricao"));
    ui::setHint(*TxtDescServico,
                QStringLiteral("Digite aqui o nome do produto ou pressione <Enter> para consultar."));
    ui::setGeometryTwips(*TxtDescServico, 735, 4500, 6950, AlturaLinha);
    // Despite its name this box takes the quantity of the item, as its caption and hint tell the
    // user.
    TxtValor = caixa(this, "TxtValor", 13, QStringLiteral("Digite a quantidade do produto em questão."), 7700, 4500,
                     1600, true);
    TxtValor->setLimitTypingOnly(true);
    ui::drawFigureWhole(*TxtValor);
    LstItens = new ui::ListBox(this);
    LstItens->setObjectName(QStringLiteral("LstItens"));
    LstItens->setFont(QFont(QStringLiteral("Courier New"), 9));
    ui::setHint(*LstItens, QStringLiteral("Listagem dos produtos selecionados para o orçamento."));
    ui::setGeometryTwips(*LstItens, 120, 4860, 9180, 1500);
    CmdExcluirItem = new ui::CommandButton(this);
    CmdExcluirItem->setObjectName(QStringLiteral("CmdExcluirItem"));
    CmdExcluirItem->setText(QStringLiteral("E&xcluir Item"));
    ui::setHint(*CmdExcluirItem, QStringLiteral("Clique aqui para excluir o item selecionado."));
    ui::setGeometryTwips(*CmdExcluirItem, 9540, 4860, 1500, 400);
    LblItens = rotulo(this, QStringLiteral("Nenhum item incluído."), 120, 6420, 4000);
    LblItens->setObjectName(QStringLiteral("LblItens"));

    struct Total {
        ui::TextBox*& caixa;
        const char* nome;
        const char* legenda;
        const char* dica;
        int maximo;
    };
    const Total totais[] = {
        {TxtSubTotal, "TxtSubTotal", "Sub Total..:", "Informa o valor total bruto do orçamento.", 14},
        {TxtAjuste, "TxtAjuste", "Aj&uste.....:", "Digite o valor de ajuste sobre o orçamento.", 10},
        {TxtTotal, "TxtTotal", "Total......:", "Informa o valor total líquido do orçamento.", 14},
    };
    // One total under the other, 390 apart: i = 2, the net total, lands at 6420 + 780 = 7200.
    for (int i = 0; i < 3; ++i) {
        const int y = 6420 + i * 390;
        auto* legenda = rotulo(this, QString::fromUtf8(totais[i].legenda), 9000, y + 30, 1260);
        totais[i].caixa = caixa(this, totais[i].nome, totais[i].maximo, QString::fromUtf8(totais[i].dica), 10260, y,
                                1800, true);
        totais[i].caixa->setLimitTypingOnly(true);
        legenda->setBuddy(totais[i].caixa);
    }
    // The subtotal and the total are worked out, so the user cannot type in them. The adjustment
    // between them stays open to typing.
    for (ui::TextBox* total : {TxtSubTotal, TxtTotal}) {
        total->setReadOnly(true);
        ui::makeAmountBox(*total);
    }

    LblDataPrevisao = rotulo(this, QStringLiteral("Data previs&ta para entrega:"), 120, 6840, 2700);
    TxtDataPrevisao = caixa<ui::MaskEdBox>(this, "TxtDataPrevisao", 10,
                                           QStringLiteral("Digite aqui a data prevista para entrega dos produtos."),
                                           2820, 6810, 1260);
    TxtDataPrevisao->setMask(QStringLiteral("##/##/####"));
    LblDataPrevisao->setBuddy(TxtDataPrevisao);
    CmdDataPrevisao = pesquisa(this, "CmdDataPrevisao", QString(), 4095, 6810);

    rotulo(this, QStringLiteral("Imprimir:"), 120, 7230, 1000);
    OptRpt = documento::opcao(this, "OptRpt", QStringLiteral("Interna"), QString(), 1140, 7200, 1200);
    OptRpt->setChecked(true);
    OptCarta = documento::opcao(this, "OptCarta", QStringLiteral("Cliente"), QString(), 2400, 7200, 1200);
}

void FrmOrcamento::criaComandos() {
    criaBotoes(
        {{CmdGravar, "CmdGravar", "&Gravar", "Grava os dados em um novo registro."},
         {CmdAlterar, "CmdAlterar", "&Alterar", "Grava as alterações realizadas no registro."},
         {CmdExcluir, "CmdExcluir", "&Excluir", "Clique aqui para excluir o orçamento selecionado."},
         {CmdAprovar, "CmdAprovar", "Apro&var", ""},
         {CmdExtornar, "CmdExtornar", "Ext&ornar", "Extornar as contas a rebceber geradas pela aprovação do orçamento."},
         {cmdImprimir, "cmdImprimir", "&Imprimir", ""},
         {CmdLimpar, "CmdLimpar", "&Limpar", "Limpa todos os campos."},
         {CmdFechar, "CmdFechar", "Fechar", "Fecha a janela atual."}},
        7680);
    // This handler writes a message and does not close the window itself. Mensagem is read when
    // the button is clicked, so it may be created after this method has run.
    connect(CmdFechar, &QPushButton::clicked, this,
            [this] { Mensagem->setText(QStringLiteral("Por favor clique com o mouse ou pressione <Esc>.")); });
}

// ---- the window -------------------------------------------------------------

void FrmOrcamento::Form_Load() {
    const bool aberta = carrega(
        [this] {
            return abreTabelas({{TabelaOrcamento, "Orcamento"}, {TabelaClientes, "Clientes"},
                                {TabelaAutorizacao, "Autorizacao"},
                                {TabelaProdutot, "Produtot"}, {TabelaLocalEC, "LocalEC"}},
                               NaAberturaOcupada::AbreQuandoUsada);
        },
        210);
    // When loading did not succeed, the worksheet stays as it was built and no number is proposed.
    if (!aberta) return;
    // Must come before LimpaCampos, which passes the flag to ConfirmaCancelamento and gives up if
    // the answer is no. Text written while the window was being built must not lead to that
    // question.
    Alterado = false;
    LimpaCampos(false);
    // LimpaCampos(false) leaves the number and the focus alone, so both are settled here.
    escreve(TxtCodigo, CodigoDaProposta(gCodigo(), Digitos));
    TxtCodigo->setFocus();
    TxtCodigo->selectAll();
}

// A refusal to drop unsaved work keeps the window open.
void FrmOrcamento::Form_Unload(bool& cancel) {
    if (!ConfirmaCancelamento(Alterado)) cancel = true;
}

// Setting keyCode to 0 marks the key as used up. Enter on either print option goes to the
// adjustment, and the date shortcuts move on to the same box that Enter in a date leads to.
void FrmOrcamento::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    QWidget* foco = QApplication::focusWidget();
    if (keyCode == ui::vbKeyReturn && (foco == OptRpt || foco == OptCarta)) {
        keyCode = 0;
        TxtAjuste->setFocus();
        return;
    }
    if (keyCode == ui::vbKeyReturn && foco == LstItens) {
        keyCode = 0;
        // An approved quote keeps its item list open while the quantity box is locked, so the box
        // is tested before it gets the focus.
        if (LstItens->currentRow() >= 0 && TxtValor->isEnabled()) TxtValor->setFocus();
        return;
    }
    if (ui::MaskEdBox* data = teclaDeData(keyCode, shift, {TxtData, TxtDataPrevisao}))
        (data == TxtData ? static_cast<QWidget*>(TxtCliente) : TxtAjuste)->setFocus();
}

// A failed read is reported through the callback, and the method still returns what
// proximoOrcamento_ holds. Callers that compare the result must allow for SemProposta, as
// TxtCodigo_LostFocus does.
qint64 FrmOrcamento::gCodigo() {
    LeProximoCodigo(
        proximoOrcamento_, [] { return ProximoOrcamento(Sessao().BancoDados); },
        [this](const db::Error& erro) { reportaErro(erro); });
    return proximoOrcamento_;
}

// The number still in the box is passed on before it is overwritten, because the notice depends on
// both the number typed and the number stored. The message comes last, when the box already shows
// the final number.
void FrmOrcamento::gravado(const QString& codigo) {
    const QString aviso = RegistraNumeroGravado(proximoOrcamento_, {}, TxtCodigo->text(), codigo);
    TxtCodigo->setText(codigo);
    if (!aviso.isEmpty()) mensagem(aviso, 64);
}

// While a stored quote is on show its own number wins over the text of the box, so typing in the
// box cannot turn a change to one quote into a change to another.
QString FrmOrcamento::numeroDoOrcamento() const { return mostrado_.vazia() ? TxtCodigo->text() : mostrado_.codigo(); }

// True when a stored quote is on show and its margin is still the one it was shown with. The
// comparison is by value, not by text, so 10 and 010 count as the same margin.
bool FrmOrcamento::margemMantida() const {
    return mostrandoGravado() && br::parseNumber(ui::figureText(*TxtMargemLucro)) == br::parseNumber(margemMostrada_);
}

// setText runs the textChanged handlers before it returns, so the flag must be up around it. The
// earlier value is put back, not false, so that a call made during a longer write does not end
// that write's protection.
void FrmOrcamento::escreve(QLineEdit* caixa, const QString& texto) {
    const bool antes = escrevendo_;
    escrevendo_ = true;
    caixa->setText(texto);
    escrevendo_ = antes;
}

// ---- showing, clearing, enabling --------------------------------------------

void FrmOrcamento::MostraDados() {
    // Shows the row TabelaOrcamento stands on, so call it straight after procura has answered
    // Encontrado.
    const ui::BusyCursor ampulheta;
    const db::Recordset& o = TabelaOrcamento;
    // Has to run before escrevendo_ is raised, because limpaCaixas lowers the flag when it ends.
    limpaCaixas();
    escrevendo_ = true;
    mostraColunas(o, campos());
    TxtCodigo->setText(FormataCodigo(o["Codigo"].toLongLong(), Digitos));
    // The row stores codes, and the names beside them are looked up again from the code now in
    // each box.
    for (CaixaDeRegistro* codigo : {Cliente.get(), Empresa.get(), Responsavel.get()})
        codigo->mostra(codigo->caixa()->text());
    // The tags are taken once the dates are filled. Leaving a date box untouched then matches its
    // tag and does not mark the quote as changed.
    tagData_ = TxtData->text();
    tagDataPrevisao_ = TxtDataPrevisao->text();
    // Kept as the box shows it, for margemMantida to compare with later.
    margemMostrada_ = ui::figureText(*TxtMargemLucro);
    escrevendo_ = false;

    // These five have no box on the worksheet. They are held here for the closing window, which
    // shows them and hands back what was typed when it is left without saving.
    FormaPagamento = o["FormaPagamento"].toString();
    Observacao = o["Observacao"].toString();
    Banco = o["Banco"].toString();
    Agencia = o["Agencia"].toString();
    Conta = o["Conta"].toString();
    // Compared: what the worksheet and its closing show or write; the
    // approval's own columns refuse no closing (a quote approved is refused
    // as approved).
    mostrado_.guarda(o, TxtCodigo->text(), {.so = camposDasColunas(campos()) + ColunasDoFechamento});
    CarregaItens();
    // Cleared after the boxes and the items are filled, so that nothing set during loading counts
    // as the user's change.
    Alterado = false;
    // The quote is already stored, so Gravar goes off and changes go through Alterar. Aprovar and
    // Extornar then take turns: approval hides the first and shows the second.
    CmdGravar->setEnabled(false);
    cmdImprimir->setEnabled(true);
    Aprovado = o["Aprovado"].toBool();
    CmdAlterar->setEnabled(!Aprovado);
    CmdExcluir->setEnabled(!Aprovado);
    CmdAprovar->setEnabled(!Aprovado);
    CmdAprovar->setVisible(!Aprovado);
    CmdExtornar->setEnabled(Aprovado);
    CmdExtornar->setVisible(Aprovado);
    if (!Aprovado) {
        // Otherwise the approval date of a quote shown earlier would stay behind.
        DataAprovacao.clear();
        return;
    }
    DataAprovacao = AplicaMascara(o["DataAprovacao"].value(), 6);
    // The focus is placed before the boxes are locked, because Qt moves it on by itself from a
    // widget that becomes disabled, and that could set off a box's focus handlers.
    CmdLimpar->setFocus();
    AtivaCampos(false);
    mensagem(MensagemOrcamentoAprovado(), 16);
}

// Leaves escrevendo_ false whatever it was before, unlike escreve, so a caller that goes on
// writing must raise it again. The tags are read after the clearing, so that they match the blank
// dates.
void FrmOrcamento::limpaCaixas() {
    escrevendo_ = true;
    limpaColunas(campos());
    tagData_ = TxtData->text();
    tagDataPrevisao_ = TxtDataPrevisao->text();
    LstItens->clear();
    LblItens->setText(TextoDosItens(0));
    escrevendo_ = false;
    // From here on numeroDoOrcamento takes the number from the box again.
    mostrado_.esquece();
}

// Returns false, with nothing changed, when the user keeps the unsaved work. foco tells whether to
// go to the number box and propose a number there; TxtCodigo_GotFocus passes false because the box
// already has the focus and it writes the proposal itself.
bool FrmOrcamento::LimpaCampos(bool foco) {
    if (!ConfirmaCancelamento(Alterado)) return false;
    const ui::BusyCursor ampulheta;
    limpaCaixas();
    FormaPagamento.clear();
    Observacao.clear();
    Banco.clear();
    Agencia.clear();
    Conta.clear();
    Alterado = false;
    AtivaCampos(true);
    // A blank worksheet can only be stored as new, so the commands that need a stored quote go
    // off, and Aprovar takes its place back from Extornar.
    CmdGravar->setEnabled(true);
    for (QWidget* b : {CmdAlterar, CmdExcluir, CmdAprovar, CmdExtornar, cmdImprimir}) b->setEnabled(false);
    CmdAprovar->show();
    CmdExtornar->hide();
    if (!foco) return true;
    // The number box proposes the next number whether or not it held the focus already.
    TxtCodigo->setFocus();
    escreve(TxtCodigo, CodigoDaProposta(gCodigo(), Digitos));
    TxtCodigo->selectAll();
    return true;
}

// The state of TxtCodigo stands for the whole set, and a call that asks for the state it already
// has does nothing. Enabling or disabling TxtCodigo on its own would therefore make a later call
// skip all the other boxes.
void FrmOrcamento::AtivaCampos(bool ativa) {
    if (TxtCodigo->isEnabled() == ativa) return;
    ativaCampos(ativa);
    // The captions and the company's name grey with their boxes.
    for (QWidget* legenda : std::initializer_list<QWidget*>{LblCodigo, LblData, LblCliente, LblDescEmpresa, LblAutoriza,
                                                             LblHistorico, LblDataPrevisao})
        legenda->setEnabled(ativa);
    // Pending events are handled here, so other handlers may run before this returns. Callers
    // should have their own state in order before calling.
    QApplication::processEvents();
}

// Gathers the worksheet into one value and changes nothing. The quote and the items as they were
// shown travel with the new values, so the save can compare them with what is stored.
OrcamentoParaGravar FrmOrcamento::paraGravar() const {
    OrcamentoParaGravar o;
    o.codigo = numeroDoOrcamento();
    // Set before the fields are gathered, since valoresDasColunas is told whether the quote is
    // new.
    o.novo = !mostrandoGravado();
    o.mostrado = mostrado_;
    o.itensMostrados = itensMostrados_;
    o.campos = valoresDasColunas(campos(), o.novo, nullptr);
    o.freteEmpresa = ui::figureText(*TxtFreteEmpresa);
    o.ajuste = ui::figureText(*TxtAjuste);
    o.mantemMargem = margemMantida();
    o.itens = linhasDosItens();
    o.subTotal = ui::figureText(*TxtSubTotal);
    o.total = ui::figureText(*TxtTotal);
    return o;
}

// ---- the number, the dates and the history ----------------------------------

void FrmOrcamento::ligaCabecalho() {
    TxtCodigo->setLeaveColours(ui::TextBox::LeaveColours::System);
    connect(TxtCodigo, &QLineEdit::textChanged, this, [this] {
        // A single character that is not part of a number empties the box: 12a leaves nothing.
        // clear() fires this handler again, and the test for empty text ends it there.
        if (!TxtCodigo->text().isEmpty() && !br::isNumeric(TxtCodigo->text())) TxtCodigo->clear();
    });

    for (ui::MaskEdBox* data : {TxtData, TxtDataPrevisao}) {
        // The same pairs as in Form_KeyDown, the entry date leading to the customer and the
        // expected date to the adjustment. A change here belongs there too.
        QWidget* proximo = data == TxtData ? static_cast<QWidget*>(TxtCliente) : TxtAjuste;
        connect(data, &ui::TextBox::keyPress, this, [this, data, proximo](int& k) {
            if (enter(k)) dataEnter(*data, proximo);
        });
        connect(data, &ui::TextBox::lostFocus, this, [this, data] { dataSaiu(*data); });
    }

    connect(TxtHistorico, &QPlainTextEdit::textChanged, this, [this] {
        // MostraDados and limpaCaixas also write here, and with the flag raised their text does
        // not mark the quote as changed.
        if (!escrevendo_) Alterado = true;
    });
    // Enter starts a new line in a box of several lines, so Ctrl+Enter is the key that moves on,
    // to the quantity.
    connect(TxtHistorico, &ui::MultiLineTextBox::ctrlEnter, this, [this] { TxtValor->setFocus(); });
}

// On entry, a box whose earlier box is still empty sends the focus there.
void FrmOrcamento::portao(QWidget* caixa, std::function<QWidget*()> destino) {
    // A widget that is not a ui::TextBox gets no gate and no warning. destino is asked again at
    // every entry and returns null when the focus may stay. A disabled target is passed over
    // because it could not take the focus.
    auto* texto = qobject_cast<ui::TextBox*>(caixa);
    if (!texto) return;
    connect(texto, &ui::TextBox::gotFocus, this, [destino = std::move(destino)] {
        if (QWidget* alvo = destino(); alvo && alvo->isEnabled()) alvo->setFocus();
    });
}

void FrmOrcamento::TxtCodigo_GotFocus() {
    // Entering the number box means starting over, so the worksheet is cleared first. If the user
    // keeps the unsaved work, the focus goes to the date and the quote stays as it was.
    if (!LimpaCampos(false)) {
        TxtData->setFocus();
        return;
    }
    escreve(TxtCodigo, CodigoDaProposta(gCodigo(), Digitos));
    TxtCodigo->selectAll();
}

// Decides what the number in the box means: blank takes the proposal, the quote on show is left
// alone, a stored one is loaded, an unread one waits, and one that is not stored begins a new
// quote.
void FrmOrcamento::TxtCodigo_LostFocus() {
    const qint64 proximo = gCodigo();
    if (TxtCodigo->text().isEmpty()) {
        escreve(TxtCodigo, CodigoDaProposta(proximo, Digitos));
        numeroLido();
        return;
    }
    const QString numero = CodigoDigitado(TxtCodigo->text(), Digitos);
    escreve(TxtCodigo, numero);
    // Loading the same quote again would wipe out edits not yet saved, since MostraDados clears
    // the boxes first.
    if (numero == mostrado_.codigo()) return;
    const Resposta resposta = procura(TabelaOrcamento, QStringLiteral("Orcamento1"), numero);
    if (resposta == Resposta::Encontrado) {
        MostraDados();
        return;
    }
    // Unread, the code may well be stored: it stays, unjudged, and the
    // commands as they were; the save judges it.
    if (resposta == Resposta::SemResposta) {
        // This method is handed over as the step to run again for the unread number.
        numeroDigitado_->naoLido([this] { TxtCodigo_LostFocus(); });
        return;
    }
    numeroLido();
    // A number that is not stored may fill a gap but not run ahead. If the next number is 58, a
    // typed 70 is replaced by the proposal while a free 40 stays. When no next number is known
    // there is nothing to compare with, and the typed one is kept.
    if (proximo != SemProposta && numero.toLongLong() > proximo) escreve(TxtCodigo, CodigoDaProposta(proximo, Digitos));
}

// A number read not stored, or the window's own proposal, starts a new quote
// unless one is shown.
void FrmOrcamento::numeroLido() {
    // With a stored quote still on show Gravar stays as it was, because saving it as new would be
    // a second copy.
    if (mostrado_.vazia()) CmdGravar->setEnabled(true);
}

void FrmOrcamento::CmdCodigo_Click() {
    // Emptied before the list opens, so that leaving it without a click gives no choice instead of
    // the one made last time.
    Sessao().CodigoSelecionadoOrcamento.clear();
    ui::showModalForm(QStringLiteral("FrmMostraOrcamento"));
    const QString escolha = Sessao().CodigoSelecionadoOrcamento;
    // A quote that is no longer found, or could not be read, leaves the worksheet and its unsaved
    // work untouched.
    if (!escolha.isEmpty() && procura(TabelaOrcamento, QStringLiteral("Orcamento1"), escolha) == Resposta::Encontrado) {
        Alterado = false;  // the quote chosen replaces the worksheet without a question
        MostraDados();
    }
    // An approved quote has its date locked, and the focus then stays where MostraDados put it.
    if (TxtData->isEnabled()) TxtData->setFocus();
}

// Enter in a blank date fills in today. Moving the focus on then runs dataSaiu, which finds the
// text different from its tag and marks the quote as changed.
void FrmOrcamento::dataEnter(ui::MaskEdBox& data, QWidget* proximo) {
    if (data.text() == data.emptyText()) data.setText(br::formatDate(Clock::today()));
    proximo->setFocus();
}

void FrmOrcamento::dataSaiu(ui::MaskEdBox& data) {
    // The check gets the box itself and may alter its text, so the comparison with the tag comes
    // after it.
    ConfereDataDoDocumento(data);
    QString& tag = &data == TxtData ? tagData_ : tagDataPrevisao_;
    if (data.text() == tag) return;
    Alterado = true;
    // The new text becomes the tag, so the next exit counts as a change only if the date was
    // altered again.
    tag = data.text();
}

// A date picked moves on to the customer; leaving the calendar without one returns to the date
// box.
void FrmOrcamento::CmdData_Click() {
    (EscolheData(*TxtData) ? static_cast<QWidget*>(TxtCliente) : TxtData)->setFocus();
}

void FrmOrcamento::TxtHistorico_GotFocus() {
    // The history box is not a ui::TextBox, so portao would pass it over, and its gate on the
    // responsible person is written out here.
    if (TxtAutoriza->text().isEmpty()) TxtAutoriza->setFocus();
}

void FrmOrcamento::CmdLimpar_Click() {
    // Works in two steps. With a product code typed, the first use empties that box alone and a
    // second one clears the worksheet. On an approved quote the product box is locked, so the
    // worksheet is cleared at once.
    if (!TxtServico->text().isEmpty() && TxtServico->isEnabled()) {
        TxtServico->clear();
        TxtServico->setFocus();
        return;
    }
    LimpaCampos();
}
