#include "workshop/FrmOS.h"

#include "core/BancoDados.h"
#include "core/Consultas.h"
#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Error.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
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
#include "platform/value/Clock.h"
#include "registries/CaixaQueCompleta.h"
#include "registries/Numeracao.h"
#include "workshop/Avisos.h"

#include <QApplication>
#include <QFont>
#include <QFrame>

namespace {

constexpr int Largura = 15600;
constexpr int Altura = 8400;
constexpr int EsquerdaLista = 120;
constexpr int TopoLista = 2310;
constexpr int AlturaLista = 3000;
// The entry line stands where the list's top is while it is closed; opening
// it moves the list down by this much.
constexpr int DeslocamentoDaLista = 390;
// One character of the list's fixed-pitch font, in twips.
constexpr int Caractere = 108;

// The left edge of a position (from 1) of the list's lines.
int coluna(int posicao) { return EsquerdaLista + 45 + (posicao - 1) * Caractere; }

ui::TextBox* caixaDeTotal(QWidget* pai, const char* nome, int y, const QString& dica) {
    auto* c = CaixaDaNota(pai, nome, 0, 13800, y, 1680, dica);
    c->setReadOnly(true);
    c->setAlignment(Qt::AlignRight);
    c->setFont(QFont(QStringLiteral("Courier New"), 9, QFont::Bold));
    return c;
}

QFrame* moldura(QWidget* pai, const char* nome) {
    auto* f = new QFrame(pai);
    f->setObjectName(QString::fromLatin1(nome));
    f->setFrameShape(QFrame::Box);
    f->lower();
    return f;
}

}  // namespace

FrmOS::FrmOS(QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("FrmOS"));
    setWindowTitle(QStringLiteral("Ordem de Serviço"));
    setFixedSize(ui::twipsToPixels(Largura), ui::twipsToPixels(Altura));
    criaCabecalho();
    criaItem();
    criaListaETotais();
    criaAjuste();
    criaComandos();
    ligaCabecalho();
    ligaCliente();
    ligaItem();
    ligaValores();
    ordemDeTabulacao();
    ui::connectHandlersByName(*this);
}

FrmOS::~FrmOS() = default;

// ---- layout ---------------------------------------------------------------------------------------

void FrmOS::criaCabecalho() {
    LblOrcamento = RotuloDaNota(this, QStringLiteral("Ordem de Serviço"), 120, 60, 4000, "LblOrcamento");
    LblOrcamento->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    ui::setGeometryTwips(*LblOrcamento, 120, 60, 4000, 360);
    LblCodigo2 = RotuloDaNota(this, QStringLiteral("Número....:"), 11700, 90, 1300, "LblCodigo2");
    LblCodigo = RotuloDaNota(this, QString(), 13050, 90, 1200, "LblCodigo");
    LblCodigo->setFont(QFont(QStringLiteral("Courier New"), 10, QFont::Bold));
    ui::setHint(*LblCodigo, QStringLiteral("Código de ordem de serviço gerado automaticamente pelo sistema."));

    const int y1 = 540;
    LblVeiculo = RotuloDaNota(this, QStringLiteral("Veículo:"), 120, y1, 1000, "LblVeiculo");
    TxtVeiculo = CaixaDaNota(this, "TxtVeiculo", 7, 1200, y1, 1000,
                             QStringLiteral("Digite aqui a placa do veículo ou pressione <Enter> para consultar."));
    TxtVeiculo->setCaseMode(ui::TextBox::CaseMode::Upper);
    TxtVeiculo->setDiscardLeadingSpace(true);
    CmdVeiculo = BotaoDaNota(this, "CmdVeiculo", {}, 2215, y1, 375,
                             QStringLiteral("Abre um tela de consulta de veículos cadastrados."));
    TxtDescVeiculo = NomeDaNota(this, "TxtDescVeiculo", 40, QStringLiteral("Veiculo"), QStringLiteral("caminhao"),
                                2610, y1, 4500);
    LblKilometragem = RotuloDaNota(this, QStringLiteral("Kilometragem:"), 7300, y1, 1300, "LblKilometragem");
    TxtKilometragem = CaixaDaNota(this, "TxtKilometragem", 6, 8650, y1, 1000,
                                  QStringLiteral("Digite a quilometragem do veículo."));
    MovData = RotuloDaNota(this, QString(), 11620, y1 - 60, 1680, "MovData");
    ui::setGeometryTwips(*MovData, 11620, y1 - 30, 1680, 375);
    ui::setHint(*MovData, QStringLiteral("Dia, mês e ano atuais."));
    LblData = RotuloDaNota(this, QStringLiteral("Data.....:"), 10500, y1, 1050, "LblData");
    TxtData = DataDaNota(this, 11700, y1);
    CmdData = BotaoDaNota(this, "CmdData", {}, 12915, y1, 375,
                          QStringLiteral("Clique aqui para selecionar uma data do calendário."));

    const int y2 = 930;
    LblCliente = RotuloDaNota(this, QStringLiteral("Cliente...:"), 120, y2, 1000, "LblCliente");
    TxtCliente = CaixaDaNota(this, "TxtCliente", 6, 1200, y2, 1000, QStringLiteral("Digite aqui o código do cliente."));
    CmdCliente = BotaoDaNota(this, "CmdCliente", {}, 2215, y2, 375,
                             QStringLiteral("Abre uma tela de consulta de clientes cadastrados."));
    TxtDescCliente = NomeDaNota(this, "TxtDescCliente", 40, QStringLiteral("Clientes"), QStringLiteral("Nome"), 2610,
                                y2, 4500);
    ui::setHint(*TxtDescCliente, QStringLiteral("Digite aqui o nome do cliente ou pressione <Enter> p/ consultar."));
    LblVendedor = RotuloDaNota(this, QStringLiteral("Vendedor..:"), 7300, y2, 1300, "LblVendedor");
    TxtVendedor = CaixaDaNota(this, "TxtVendedor", 3, 8650, y2, 600, QStringLiteral("Digite aqui o código do vendedor."));
    CmdVendedor = BotaoDaNota(this, "CmdVendedor", {}, 9265, y2, 375,
                              QStringLiteral("Abre uma tela de consulta de vendedores cadastrados."));
    TxtDescVendedor = NomeDaNota(this, "TxtDescVendedor", 40, QStringLiteral("Vendedor"), QStringLiteral("nome"), 9660,
                                 y2, 4000);
    ui::setHint(*TxtDescVendedor,
                QStringLiteral("Digite aqui o nome do vendedor ou pressione <Enter> p/ consultar."));
    for (ui::TextBox* c : {static_cast<ui::TextBox*>(TxtCliente), static_cast<ui::TextBox*>(TxtDescCliente),
                           static_cast<ui::TextBox*>(TxtDescVeiculo)})
        c->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
}

void FrmOS::criaItem() {
    const int y = 1380;
    CmdIncluirProduto = BotaoDaNota(this, "CmdIncluirProduto", QStringLiteral("Inclusão de &Produto"), 120, y, 2000);
    CmdIncluirServico = BotaoDaNota(this, "CmdIncluirServico", QStringLiteral("Inclusão de &Serviço"), 2180, y, 2000);
    CmdIncluirSistema = BotaoDaNota(this, "CmdIncluirSistema", QStringLiteral("Inclusão de Sis&tema"), 4240, y, 2000);
    ShpFoco = moldura(this, "ShpFoco");
    LblEstoque2 = RotuloDaNota(this, QStringLiteral("Quantidade em Estoque:"), 6500, y + 30, 2300, "LblEstoque2");
    LblEstoque = RotuloDaNota(this, QString(), 8850, y + 30, 1200, "LblEstoque");
    ui::setHint(*LblEstoque, QStringLiteral("Quantidade atual em estoque."));

    const int rotulos = 1950;
    LblProdutoL = RotuloDaNota(this, QStringLiteral("Produto / Serviço / Sistema"), coluna(10), rotulos, 36 * Caractere,
                               "LblProdutoL");
    Label2 = RotuloDaNota(this, QStringLiteral("Marca"), coluna(69), rotulos, 16 * Caractere, "Label2");
    LblAplicacaoL = RotuloDaNota(this, QStringLiteral("Aplicação"), coluna(47), rotulos, 21 * Caractere, "LblAplicacaoL");
    LblValorUnitarioL2 = RotuloDaNota(this, QStringLiteral("Vlr Unit"), coluna(86), rotulos, 10 * Caractere,
                                      "LblValorUnitarioL2");
    LblValorUnitarioL = RotuloDaNota(this, QStringLiteral("Qtde"), coluna(97), rotulos, 8 * Caractere,
                                     "LblValorUnitarioL");
    LblAcrescimoL = RotuloDaNota(this, QStringLiteral("Ascrés."), coluna(106), rotulos, 8 * Caractere, "LblAcrescimoL");
    LblPercA = RotuloDaNota(this, QStringLiteral("%"), coluna(114), rotulos, Caractere + 20, "LblPercA");
    LblDescontoL = RotuloDaNota(this, QStringLiteral("Descon."), coluna(116), rotulos, 8 * Caractere, "LblDescontoL");
    LblPercD = RotuloDaNota(this, QStringLiteral("%"), coluna(124), rotulos, Caractere + 20, "LblPercD");
    LblValorTotalL = RotuloDaNota(this, QStringLiteral("Valor Total"), coluna(126), rotulos, 13 * Caractere,
                                  "LblValorTotalL");

    const int linha = TopoLista;
    Shp = moldura(this, "Shp");
    ui::setGeometryTwips(*Shp, EsquerdaLista, linha - 30, Largura - 2 * EsquerdaLista, 375);
    TxtProduto = CaixaDaNota(this, "TxtProduto", 8, coluna(1), linha, 8 * Caractere + 60);
    TxtProduto->setCaseMode(ui::TextBox::CaseMode::Upper);
    TxtProduto->setDiscardLeadingSpace(true);
    TxtDescProduto = CriaCaixaQueCompleta(this, QStringLiteral("TxtDescProduto"), 50, [this](const QString& prefixo) {
        if (TipoItem_ == TipoItem::Servico)
            return NomesComPrefixo(Sessao().BancoDados, QStringLiteral("Servicos"), QStringLiteral("Descricao"), prefixo);
        return NomesComPrefixo(Sessao().BancoDados, QStringLiteral("Produto"), QStringLiteral("Produto"), prefixo, 1,
                               {QStringLiteral("Sistema"),
                                TipoItem_ == TipoItem::Sistema ? QStringLiteral("1") : QStringLiteral("0")});
    });
    ui::setGeometryTwips(*TxtDescProduto, coluna(10), linha, 36 * Caractere, 315);
    TxtAplicacao = CaixaDaNota(this, "TxtAplicacao", 100, coluna(47), linha, 21 * Caractere);
    TxtDescMarca = CaixaDaNota(this, "TxtDescMarca", 25, coluna(69), linha, 16 * Caractere);
    TxtDescMecanico = CaixaDaNota(this, "TxtDescMecanico", 13, coluna(69), linha, 16 * Caractere);
    for (ui::TextBox* c : {TxtAplicacao, TxtDescMarca}) {
        c->setReadOnly(true);
        c->setFocusPolicy(Qt::NoFocus);
    }
    TxtValorUnitario = CaixaDaNota(this, "TxtValorUnitario", 10, coluna(86), linha, 10 * Caractere,
                                   QStringLiteral("Informa o valor unitário do produto que está selecionado."));
    TxtQuantidade = CaixaDaNota(this, "TxtQuantidade", 10, coluna(97), linha, 8 * Caractere,
                                QStringLiteral("Informe a quantidade a orçamentar."));
    TxtQuantidade->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
    TxtAcrescimo = CaixaDaNota(this, "TxtAcrescimo", 10, coluna(106), linha, 8 * Caractere,
                               QStringLiteral("Digite aqui o acréscimo a ser inserido sobre o valor total do produto."));
    TxtDesconto = CaixaDaNota(this, "TxtDesconto", 10, coluna(116), linha, 8 * Caractere,
                              QStringLiteral("Informa o desconto que está sendo inserido sobre o valor total."));
    TxtValorTotal = CaixaDaNota(this, "TxtValorTotal", 13, coluna(126), linha, 13 * Caractere,
                                QStringLiteral("Informa o valor total das unidades a ser vendida."));
    TxtValorTotal->setReadOnly(true);
    for (ui::TextBox* c : {TxtValorUnitario, TxtQuantidade, TxtAcrescimo, TxtDesconto, TxtValorTotal})
        c->setAlignment(Qt::AlignRight);
    for (ui::TextBox* c : {TxtProduto, static_cast<ui::TextBox*>(TxtDescProduto), TxtAplicacao, TxtDescMarca,
                           TxtDescMecanico, TxtValorUnitario, TxtQuantidade, TxtAcrescimo, TxtDesconto, TxtValorTotal})
        c->setFont(QFont(QStringLiteral("Courier New"), 9));
}

void FrmOS::criaListaETotais() {
    LstProduto = new ui::ListBox(this);
    LstProduto->setObjectName(QStringLiteral("LstProduto"));
    LstProduto->setFont(QFont(QStringLiteral("Courier New"), 9));
    ui::setGeometryTwips(*LstProduto, EsquerdaLista, TopoLista, Largura - 2 * EsquerdaLista, AlturaLista);
    ui::setHint(*LstProduto, QStringLiteral("Listagem dos produtos e serviços selecionados para venda."));
    const int y = TopoLista + AlturaLista + DeslocamentoDaLista + 60;
    LblItens = RotuloDaNota(this, QStringLiteral("Nenhum item incluído."), 120, y, 6000, "LblItens");
    const struct {
        ui::TextBox** caixa;
        const char* nome;
        const char* rotulo;
        const char* dica;
    } totais[] = {
        {&TxtSubTotal, "TxtSubTotal", "Sub Total......:", "Informa o valor total bruto da ordem de serviço."},
        {&TxtAcrescimos, "TxtAcrescimos", "Acréscimos.....:", "Informa o valor total em acréscimos."},
        {&TxtDescontos, "TxtDescontos", "Descontos......:", "informa o valor total em descontos."},
        {&TxtTotal, "TxtTotal", "Total..........:", "Informa o valor total líquido da ordem de serviço."},
    };
    int linha = y;
    for (const auto& t : totais) {
        const QString nomeDoRotulo = QStringLiteral("Lbl") + QString::fromLatin1(t.nome).mid(3);
        RotuloDaNota(this, QString::fromUtf8(t.rotulo), 11900, linha, 1850, nomeDoRotulo.toLatin1().constData());
        *t.caixa = caixaDeTotal(this, t.nome, linha, QString::fromUtf8(t.dica));
        linha += 345;
    }
}

void FrmOS::criaAjuste() {
    const int y = TopoLista + AlturaLista + DeslocamentoDaLista + 450;
    ShpAjuste = new QFrame(this);
    ShpAjuste->setObjectName(QStringLiteral("ShpAjuste"));
    ShpAjuste->setFrameShape(QFrame::Box);
    ShpAjuste->setAutoFillBackground(true);
    ui::setGeometryTwips(*ShpAjuste, 120, y, 7800, 480);
    LblAjuste = RotuloDaNota(this, QStringLiteral("Desconto de.............:"), 240, y + 75, 2700, "LblAjuste");
    TxtAjuste = CaixaDaNota(this, "TxtAjuste", 9, 3000, y + 75, 1100);
    TxtAjuste->setAlignment(Qt::AlignRight);
    LblPercJ = RotuloDaNota(this, QStringLiteral("%"), 4120, y + 75, 200, "LblPercJ");
    LblEm = RotuloDaNota(this, QStringLiteral("em"), 4420, y + 75, 300, "LblEm");
    TxtBase = CaixaDaNota(this, "TxtBase", 0, 4800, y + 75, 1700);
    TxtBase->setReadOnly(true);
    TxtBase->setEnabled(false);
    TxtBase->setAlignment(Qt::AlignRight);
    fechaAjuste();
}

void FrmOS::criaComandos() {
    const int y = Altura - 1020;
    struct Comando {
        ui::CommandButton** botao;
        const char* nome;
        const char* legenda;
        const char* dica;
    };
    const Comando comandos[] = {
        {&CmdExcluirItem, "CmdExcluirItem", "&Excluir Item", nullptr},
        {&CmdAcrescimo, "CmdAcrescimo", "&Acréscimo", nullptr},
        {&CmdDesconto, "CmdDesconto", "&Desconto", nullptr},
        {&CmdGravar, "CmdGravar", "&Gravar", "Grava a ordem de serviço iniciada."},
        {&CmdAlterar, "CmdAlterar", "&Alterar", "Grava as alterações realizadas na ordem de serviço."},
        {&CmdExcluir, "CmdExcluir", "&Excluir", "Excluir a ordem de serviço em aberto."},
        {&CmdFinalizar, "CmdFinalizar", "&Finalizar", "Inicia a finalização da ordem de serviço."},
        {&cmdImprimir, "cmdImprimir", "&Imprimir", "Imprime a ordem de serviço atual."},
        {&CmdLimpar, "CmdLimpar", "&Limpar", "Limpa os campos gradativamente."},
        {&CmdFechar, "CmdFechar", "Fechar", "Fecha a janela atual."},
    };
    int x = 120;
    for (const Comando& c : comandos) {
        *c.botao = BotaoDaNota(this, c.nome, QString::fromUtf8(c.legenda), x, y, 1450,
                               c.dica ? QString::fromUtf8(c.dica) : QString());
        x += 1535;
    }
    CmdSelecionar = BotaoDaNota(this, "CmdSelecionar", QStringLiteral("F9"), 10500, 1380, 700);
    CmdObservacao = BotaoDaNota(this, "CmdObservacao", QStringLiteral("&Observações"), 11280, 1380, 2000);
    CmdAcessorios = BotaoDaNota(this, "CmdAcessorios", QStringLiteral("A&cessórios"), 13360, 1380, 2000);
    Mensagem = MensagemDaNota(this, Altura - 480, QStringLiteral("Tela para Ordem de Serviço."));
    connect(&ui::MouseEvents::of(*CmdExcluirItem), &ui::MouseEvents::mouseMove, Mensagem, [this] {
        Mensagem->setText(QStringLiteral("Clique aqui para excluir o ") + palavraDoTipo() +
                          QStringLiteral(" selecionado."));
    });

    connect(CmdIncluirProduto, &QPushButton::clicked, this, [this] { CmdIncluir_Click(TipoItem::Produto); });
    connect(CmdIncluirServico, &QPushButton::clicked, this, [this] { CmdIncluir_Click(TipoItem::Servico); });
    connect(CmdIncluirSistema, &QPushButton::clicked, this, [this] { CmdIncluir_Click(TipoItem::Sistema); });
    connect(CmdAcrescimo, &QPushButton::clicked, this, [this] { CmdAjuste_Click(false); });
    connect(CmdDesconto, &QPushButton::clicked, this, [this] { CmdAjuste_Click(true); });
    LigaFechar(*this, *CmdFechar, *Mensagem);
}

// Every control in the order Tab goes through them. The order's own boxes
// hold its columns and lock with a finished order; the item's boxes, the list,
// the totals and the commands are the window's own and stay as they are.
ColunasDoRegistro FrmOS::colunas() const {
    const auto solta = [](QWidget* controle) { return colunaDe::avulsa(controle).aberta(); };
    const auto comando = [](QWidget* botao) { return colunaDe::botao(botao).aberta(); };
    return {
        colunaDe::texto("Codigo", LblCodigo),
        colunaDe::texto("Veiculo", TxtVeiculo).portao(TxtData).enterDaJanela(),
        colunaDe::botao(CmdVeiculo),
        colunaDe::avulsa(TxtDescVeiculo).portao(TxtData),
        colunaDe::texto("Kilometragem", TxtKilometragem).enterDaJanela(),
        colunaDe::texto("Cliente", TxtCliente).portao(TxtData).enterDaJanela(),
        colunaDe::botao(CmdCliente),
        colunaDe::avulsa(TxtDescCliente).portao(TxtData),
        colunaDe::texto("Vendedor", TxtVendedor).enterDaJanela(),
        colunaDe::botao(CmdVendedor),
        colunaDe::avulsa(TxtDescVendedor),
        colunaDe::botao(CmdIncluirProduto),
        colunaDe::botao(CmdIncluirServico),
        colunaDe::botao(CmdIncluirSistema),
        solta(TxtProduto),
        solta(TxtDescProduto),
        solta(TxtValorUnitario),
        solta(TxtQuantidade),
        solta(TxtAcrescimo),
        solta(TxtDesconto),
        solta(TxtValorTotal),
        solta(LstProduto),
        comando(CmdAcrescimo),
        comando(CmdDesconto),
        comando(CmdGravar),
        comando(CmdAlterar),
        comando(CmdExcluir),
        comando(CmdFinalizar),
        comando(cmdImprimir),
        comando(CmdLimpar),
        comando(CmdFechar),
        comando(CmdExcluirItem),
        solta(TxtSubTotal),
        solta(TxtAcrescimos),
        solta(TxtDescontos),
        solta(TxtTotal),
        colunaDe::data("Data", TxtData).enterDaJanela(),
        colunaDe::botao(CmdData),
        solta(TxtAjuste),
        comando(CmdSelecionar),
        comando(CmdObservacao),
        comando(CmdAcessorios),
        solta(TxtDescMecanico),
    };
}

void FrmOS::ordemDeTabulacao() {
    ui::chainTabOrder(ordemDeEntrada(colunas()));
}

// ---- loading and closing ----------------------------------------------------------------------------

void FrmOS::Form_Load() {
    const ui::BusyCursor ampulheta;
    AbreBancoDados();
    try {
        caixas_.abre();
        clientes_ = Sessao().BancoDados.openTable(QStringLiteral("Clientes"));
    } catch (const db::Error& erro) {
        // The boxes open their tables again on their first search.
        falhaDoBanco(erro);
    }
    centreOnScreen(0, 210);
    LimpaCampos(false);
    IncluindoItem_ = false;
    CarregandoItem_ = false;
}

void FrmOS::Form_Unload(bool& cancel) {
    if (ConfirmaCancelamento(Alterado)) return;
    cancel = true;
    (TxtVendedor->text().isEmpty() ? static_cast<QWidget*>(TxtVendedor) : CmdIncluirProduto)->setFocus();
}

void FrmOS::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    if (keyCode == ui::vbKeyEscape) {
        keyCode = 0;
        if (TxtAjuste->isVisible()) {
            fechaAjuste();
        } else if (IncluindoItem_) {
            CmdIncluirProduto->setFocus();
            TxtProduto->clear();
            AtivaInclusao(TipoItem::Produto, false);
        } else {
            unload();
        }
        return;
    }
    if (shift == Qt::NoModifier && keyCode == ui::vbKeyF9) {
        keyCode = 0;
        CmdSelecionar_Click();
        return;
    }
    if (shift == Qt::NoModifier && keyCode == ui::vbKeyF2 && focusWidget() == TxtData) {
        keyCode = 0;
        EscolheDataDaNota(*TxtData, TxtCliente);
        return;
    }
    ui::Form::Form_KeyDown(keyCode, shift);
}

// ---- shared helpers ---------------------------------------------------------------------------------

int FrmOS::avisa(const QString& texto, int estilo, bool bipa) { return Avisa(texto, estilo, bipa); }

void FrmOS::falhaDoBanco(const db::Error& erro) { AvisaFalha(erro); }

QString FrmOS::palavraDoTipo() const {
    switch (TipoItem_) {
    case TipoItem::Servico: return QStringLiteral("serviço");
    case TipoItem::Sistema: return QStringLiteral("sistema");
    case TipoItem::Produto: break;
    }
    return QStringLiteral("produto");
}

// Where several commands leave the focus when they are done.
void FrmOS::focoDeDescanso() {
    if (IncluindoItem_ && TxtProduto->isEnabled()) {
        TxtProduto->setFocus();
    } else if (TxtVendedor->text().isEmpty() && TxtVendedor->isEnabled()) {
        TxtVendedor->setFocus();
    } else if (CmdIncluirProduto->isEnabled()) {
        CmdIncluirProduto->setFocus();
    } else {
        // A finished order holds the include commands disabled.
        CmdLimpar->setFocus();
    }
}

// After the text editors: the first of save, change and clear that is enabled.
void FrmOS::focoAposTexto() {
    if (CmdGravar->isEnabled()) CmdGravar->setFocus();
    else if (CmdAlterar->isEnabled()) CmdAlterar->setFocus();
    else CmdLimpar->setFocus();
}

// ---- instalment slots -------------------------------------------------------------------------------

Currency FrmOS::Valor(int parcela) const {
    return parcela >= 1 && parcela <= 12 ? valores_[std::size_t(parcela - 1)] : Currency();
}

void FrmOS::setValor(int parcela, const Currency& valor) {
    if (parcela >= 1 && parcela <= 12) valores_[std::size_t(parcela - 1)] = valor;
}

QDate FrmOS::Vencimento(int parcela) const {
    return parcela >= 1 && parcela <= 12 ? vencimentos_[std::size_t(parcela - 1)] : QDate(1899, 12, 30);
}

void FrmOS::setVencimento(int parcela, const QDate& vencimento) {
    if (parcela >= 1 && parcela <= 12) vencimentos_[std::size_t(parcela - 1)] = vencimento;
}

// ---- totals and the list ----------------------------------------------------------------------------

void FrmOS::CalcularTotais() {
    const OrdemDeServico ordem = PreencheOrdem();
    const TotaisDaOrdem t = CalculaTotais(ordem);
    LblItens->setText(LegendaDosItens(t.produtos, t.servicos));
    const bool algum = !itens_.empty();
    CmdAcrescimo->setEnabled(algum);
    CmdDesconto->setEnabled(algum);
    if (!algum) {
        gAcrescimoReal = gDescontoReal = false;
        gAcrescimo = gDesconto = Currency();
        for (ui::TextBox* c : {TxtBase, TxtSubTotal, TxtAcrescimos, TxtDescontos, TxtTotal}) c->clear();
        return;
    }
    TxtBase->setText(t.subTotal.toString(2, true));
    TxtSubTotal->setText(t.subTotal.toString(2, true));
    TxtAcrescimos->setText(t.acrescimos.toString(2, true));
    TxtDescontos->setText(t.descontos.toString(2, true));
    TxtTotal->setText(t.total.toString(2, true));
}

void FrmOS::mostraLinhas() {
    LstProduto->clear();
    for (const ItemDaOrdem& item : itens_) LstProduto->addItem(LinhaDoItem(item));
}

int FrmOS::gCodigo() {
    BuscaProximoCodigo(
        proximaOrdem_, [] { return ProximoCodigoOS(Sessao().BancoDados); },
        [this](const db::Error& erro) { falhaDoBanco(erro); });
    return int(proximaOrdem_);
}

OrdemDeServico FrmOS::PreencheOrdem() const {
    OrdemDeServico o;
    o.codigo = LblCodigo->text();
    o.data = DataOuNulo(TxtData->text()).toDate();
    o.veiculo = TxtVeiculo->text();
    o.kilometragem = TxtKilometragem->text();
    o.cliente = TxtCliente->text();
    o.vendedor = TxtVendedor->text();
    o.acrescimoReal = gAcrescimoReal;
    o.acrescimo = gAcrescimo;
    o.descontoReal = gDescontoReal;
    o.desconto = gDesconto;
    o.observacao = TextoObservacao;
    o.acessorios = TextoAcessorios;
    o.itens = itens_;
    o.retrato = retrato_;
    return o;
}

// ---- showing and clearing ----------------------------------------------------------------------------

void FrmOS::MostraDados(const OrdemGravada& gravada) {
    const OrdemDeServico& o = gravada.ordem;
    // Nothing of what was on screen passes into the order shown.
    fechaAjuste();
    TxtProduto->clear();
    AtivaInclusao(TipoItem::Produto, false);
    FormaPagamento.clear();
    LblCodigo->setText(o.codigo);
    TxtData->setText(Clock::today().toString(QStringLiteral("dd/MM/yyyy")));
    TxtVeiculo->setText(o.veiculo);
    TxtDescVeiculo->setText(BuscaCampo(QStringLiteral("Caminhao"), QStringLiteral("Veiculo"), QStringLiteral("Placa"),
                                       o.veiculo, QString()).toString());
    const auto km = Currency::parse(o.kilometragem);
    TxtKilometragem->setText(km ? QStringLiteral("%1").arg(km->raw() / Currency::Scale, 6, 10, QChar(u'0'))
                                : o.kilometragem);
    TxtCliente->setText(o.cliente);
    TxtDescCliente->setText(BuscaCampo(QStringLiteral("Nome"), QStringLiteral("Clientes"), QStringLiteral("Codigo"),
                                       o.cliente, QString()).toString());
    // What the window wrote itself is no change of the user's: a customer
    // refused now clears the window without asking.
    Alterado = false;
    if (!VerificaCadastroCliente() || ClienteBloqueado(TxtCliente->text())) {
        LimpaCampos();
        return;
    }
    TxtVendedor->setText(o.vendedor);
    TxtDescVendedor->setText(BuscaCampo(QStringLiteral("Nome"), QStringLiteral("Vendedor"), QStringLiteral("Codigo"),
                                        o.vendedor, QString()).toString());
    TextoObservacao = o.observacao;
    TextoAcessorios = o.acessorios;
    retrato_ = o.retrato;
    // The order's own adjustments come back before its items are summed.
    gAcrescimoReal = o.acrescimoReal;
    gAcrescimo = o.acrescimo;
    gDescontoReal = o.descontoReal;
    gDesconto = o.desconto;
    itens_ = o.itens;
    mostraLinhas();
    CalcularTotais();
    const bool aberta = !gravada.finalizada;
    AtivaCampos(aberta);
    CmdGravar->setEnabled(false);
    CmdAlterar->setEnabled(aberta);
    CmdExcluir->setEnabled(aberta);
    CmdFinalizar->setEnabled(aberta);
    cmdImprimir->setEnabled(true);
    if (!aberta) CmdLimpar->setFocus();
    Alterado = false;
}

bool FrmOS::LimpaCampos(bool foco) {
    if (!ConfirmaCancelamento(Alterado)) return false;
    const QString codigo = FormataCodigo(gCodigo(), 6);
    limpaColunas(colunas());
    // A new order is offered the next number and today's date.
    LblCodigo->setText(codigo);
    TxtData->setText(Clock::today().toString(QStringLiteral("dd/MM/yyyy")));
    AtivaCampos(true);
    TxtProduto->clear();
    TxtAplicacao->clear();
    TxtDescMarca->clear();
    itens_.clear();
    LstProduto->clear();
    AtivaInclusao(TipoItem::Produto, false);
    CalcularTotais();
    FormaPagamento.clear();
    TextoObservacao.clear();
    TextoAcessorios.clear();
    retrato_.clear();
    LimiteVenda = Currency();
    Alterado = false;
    CmdGravar->setEnabled(true);
    CmdAlterar->setEnabled(false);
    CmdExcluir->setEnabled(false);
    CmdFinalizar->setEnabled(true);
    cmdImprimir->setEnabled(false);
    if (foco) TxtVeiculo->setFocus();
    return true;
}

void FrmOS::NovaOrdem() {
    Alterado = false;
    LimpaCampos();
}

void FrmOS::AtivaCampos(bool ativa) {
    if (TxtCliente->isEnabled() == ativa) return;
    // The header's captions grey with its boxes.
    for (QWidget* rotulo : std::initializer_list<QWidget*>{LblVeiculo, LblKilometragem, LblData, MovData, LblCliente,
                                                           LblVendedor})
        rotulo->setEnabled(ativa);
    travaColunas(colunas(), !ativa);
}

bool FrmOS::VerificaCampos() {
    const struct {
        bool falta;
        const char* texto;
        QWidget* caixa;
    } faltas[] = {
        {TxtData->text() == TxtData->emptyText(), "Por favor, selecione um data.", TxtData},
        {TxtVeiculo->text().isEmpty(), "Por favor, selecione um veículo.", TxtVeiculo},
        {TxtKilometragem->text().isEmpty(), "Por favor, digite a kilometragem do veículo.", TxtKilometragem},
        {TxtCliente->text().isEmpty(), "Por favor, selecione um cliente.", TxtCliente},
        {TxtVendedor->text().isEmpty(), "Por favor, selecione um vendedor.", TxtVendedor},
    };
    for (const auto& f : faltas) {
        if (!f.falta) continue;
        avisa(QString::fromUtf8(f.texto), 64);
        f.caixa->setFocus();
        return false;
    }
    return true;
}
