/*
 * Settles a transport waybill in two stages, the advance and the balance, on a window that mostly
 * displays what was recorded elsewhere. A number typed or picked puts documentos_ on its row,
 * MostraDados fills the window from that row, and the row's flags decide which commands open.
 * CmdBaixar_Click then checks the stage in hand, has it saved and clears the window for the next
 * number. Whether CmdBaixaSD is enabled is the shared state that tells balance from advance, both
 * in the checks and in GravaDados. Every route to a new waybill goes through RecolheTela first, so
 * buttons and figures of the last one do not linger.
 */
#include "transport/FrmBaixaConhecimento.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/Currency.h"
#include "transport/ControlesDeDocumento.h"
#include "registries/Numeracao.h"
#include "transport/CalculoBaixa.h"
#include "registries/CaixaDeRegistro.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>

#include <utility>

namespace {

// Used in two places: MostraDados shows it when the row is already settled, and CmdBaixar_Click
// hands it to gravaBaixa.
const QString MensagemBaixado = QStringLiteral(
    "ATENÇÃO!!! Este conhecimento já foi baixado, impossibilitando assim qualquer alteração na mesma. Verifique.");
// Width in twips, 1440 to the inch, so 12240 is 8.5 inches. The constructor gives it to the base
// class and aplica places the right-hand side line from it, so the window and its border change
// together.
constexpr int LarguraJanela = 12240;
constexpr int EstiloInformacao = 64;
constexpr int EstiloCritico = 16;
constexpr int Elevacao = 200;

}  // namespace

FrmBaixaConhecimento::~FrmBaixaConhecimento() = default;

// The three layouts passed here run from the folded window, through the advance, to the full
// section for the balance. The controls are built in this body and not by the base class, because
// virtual calls such as aplica reach this class's version only once the base part is constructed.
FrmBaixaConhecimento::FrmBaixaConhecimento(QWidget* parent)
    : JanelaDeBaixa(baixa::Documento::Conhecimento, LarguraJanela, {Recolhida, Adiantamento, Expandida, Elevacao},
                    parent) {
    setObjectName(QStringLiteral("FrmBaixaConhecimento"));
    setWindowTitle(QStringLiteral("Baixa de Conhecimento"));
    criaControles();
}

// ---- layout -----------------------------------------------------------------

void FrmBaixaConhecimento::criaControles() {
    // Despite the H in their names, LineH1 and LineH2 are the vertical sides of the window. They
    // have to exist before aplica runs further down, because aplica dereferences both.
    LineH1 = linha(this, "LineH1", QFrame::VLine);
    LineH2 = linha(this, "LineH2", QFrame::VLine);
    Line3 = linha(this, "Line3", QFrame::HLine);
    criaDados();
    criaValores();
    criaSituacao();
    criaSecaoSaldo();
    criaBotoes();
    Mensagem = criaMensagem(Recolhida.mensagem, QStringLiteral("Tela de baixa de Conhecimentos."));
    // The first list is the exchange place and date, which confereAdiantamento asks for. The
    // second holds what the balance adds: arrival, weight, shortage, adjustment and net figure.
    // The pointers are read at this moment, so the call must stay after criaSecaoSaldo.
    defineSecao({Label40, TxtFornecedor, CmdPesquisa2, LblDescFornecedor, Label3, TxtDataTroca},
                {Label46, TxtDataChegada, Label45, TxtPesoChegada, Label43, TxtFalta, Shape1, GrpFalta, Label42,
                 TxtDescQuebra, Label44, GrpAjuste, TxtAjuste, Label41, TxtSaldo});
    ligaEventos();
    // Bound before the section's own wiring, which hears some of the same boxes.
    ui::connectHandlersByName(*this);
    ligaSecao();
    // Routes the frame's focus events to eventFilter, which passes the focus on to one of the two
    // signs.
    GrpAjuste->installEventFilter(this);
    // The window opens folded. This and the table below come last because they work on controls
    // that the earlier calls create.
    aplica(Recolhida, Elevacao);
    ligaTabela(campos(), {}, {CmdBaixar, CmdBaixaAd, CmdBaixaSD, CmdLimpar, CmdFechar});
}

// The waybill's data, shown in their patterns and never written here.
std::vector<JanelaDeBaixa::Campo> FrmBaixaConhecimento::campos() {
    // Each row ties a column of the waybill to the control that shows it, with the kind of value
    // and, where given, a pattern: operation 7 under "000" reads 007, sender 12 under "0000" reads
    // 0012. Rows with a null column or marked Nenhuma take nothing from the record.
    // TxtAdiantamento has no row, so this table does not fill it. A column that is to be displayed
    // needs its row here as well as its control in the cria methods.
    return {
        // The number is shown and sought by its own handlers.
        {colunaDe::texto(nullptr, TxtConhecimento).aberta(), Nenhuma},
        {colunaDe::botao(CmdConhecimento).aberta(), Nenhuma},
        {colunaDe::data("Data", TxtData).aberta(), Exibido},
        {colunaDe::texto("Operacao", TxtNatureza).formato("000").aberta(), Exibido},
        {colunaDe::texto("DescOperacao", LblDescNatureza), Descricao},
        {colunaDe::texto("Local", TxtLocal).aberta(), Exibido},
        {colunaDe::texto("Remetente", TxtRemetente).formato("0000").aberta(), Exibido},
        {colunaDe::texto("DescRemetente", LblDescRemetente), Descricao},
        {colunaDe::texto("Destinatario", TxtDestinatario).formato("0000").aberta(), Exibido},
        {colunaDe::texto("DescDestinatario", LblDescDestinatario), Descricao},
        {colunaDe::texto("LocalColeta", TxtColeta).aberta(), Exibido},
        {colunaDe::texto("LocalEntrega", TxtEntrega).aberta(), Exibido},
        {colunaDe::texto("DescProduto", TxtProduto).aberta(), Exibido},
        {colunaDe::quantidade("Quantidade", TxtQuantidade).aberta(), Exibido},
        {colunaDe::texto("DescEspecie", TxtEspecie).aberta(), Exibido},
        {colunaDe::quantidade("Peso", TxtPeso).aberta(), Exibido},
        {colunaDe::quantidade("Volume", TxtVolume).aberta(), Exibido},
        {colunaDe::texto("NotaFiscal", TxtNotaFiscal).aberta(), Exibido},
        {colunaDe::dinheiro("Valor", TxtValor).aberta(), Exibido},
        {colunaDe::texto("Marcas", TxtMarca).aberta(), Exibido},
        {colunaDe::quantidade("FretePeso", TxtFretePeso).aberta(), Exibido},
        {colunaDe::dinheiro("FreteValor", TxtFreteValor).aberta(), Exibido},
        {colunaDe::dinheiro("SecCat", TxtSecCat).aberta(), Exibido},
        {colunaDe::dinheiro("Despesas", TxtDespesas).aberta(), Exibido},
        {colunaDe::dinheiro("Pedagio", TxtPedagio).aberta(), Exibido},
        {colunaDe::dinheiro("Outros", TxtOutros).aberta(), Exibido},
        {colunaDe::dinheiro("TotalPrestacao", TxtTotalPrestacao).aberta(), Exibido},
        {colunaDe::dinheiro("BaseCalculo", TxtBaseCalculo).aberta(), Exibido},
        {colunaDe::taxa("Aliquota", TxtAliquota).aberta(), Exibido},
        {colunaDe::dinheiro("Icms", TxtIcms).aberta(), Exibido},
        {colunaDe::taxa("Tarifa", TxtTarifa).aberta(), Exibido},
        {colunaDe::texto("Observacao", TxtObservacao).aberta(), Exibido},
        {colunaDe::texto("Motorista", TxtMotorista).aberta(), Exibido},
        {colunaDe::texto("DescMotorista", LblDescMotorista), Descricao},
        {colunaDe::texto("Veiculo", TxtVeiculo).aberta(), Exibido},
        {colunaDe::texto("DescVeiculo", LblDescVeiculo), Descricao},
        {colunaDe::taxa("Tolerancia", TxtTolerancia).aberta(), Exibido},
        {colunaDe::dinheiro("FreteEmpresa", TxtFreteEmpresa).aberta(), Exibido},
        {colunaDe::taxa("FreteMotorista", TxtFreteMotorista).aberta(), Exibido},
        {colunaDe::dinheiro("ValorFrete", TxtValorFrete).aberta(), Exibido},
        {colunaDe::dinheiro("Rendimentos", TxtRendimentos).aberta(), Exibido},
        // Worked out from the advance as it is typed, never stored.
        {colunaDe::taxa(nullptr, TxtPAdiantamento).aberta(), Nenhuma},
        {colunaDe::dinheiro("Inss", TxtInss).aberta(), Exibido},
        {colunaDe::dinheiro("Irrf", TxtIrrf).aberta(), Exibido},
        {colunaDe::dinheiro("QuebraPeso", TxtQuebraPeso).aberta(), Exibido},
        {colunaDe::dinheiro("Classificacao", TxtClassificacao).aberta(), Exibido},
        {colunaDe::dinheiro("Outros2", TxtOutros2).aberta(), Exibido},
        {colunaDe::dinheiro("SaldoPagar", TxtSaldoPagar).aberta(), Exibido},
    };
}

void FrmBaixaConhecimento::criaDados() {
    rotulo(this, QStringLiteral("Conhecimento:"), 240, 150, 1140);
    TxtConhecimento = documento::caixa(this, "TxtConhecimento", 5, QString(), 1380, 150, 780);
    TxtConhecimento->setDiscardLeadingSpace(true);
    TxtConhecimento->setCaseMode(ui::TextBox::CaseMode::Upper);
    ui::setHint(*TxtConhecimento,
                QStringLiteral("Digite aqui o nº do conhecimento ou Pressione <Enter> p/ consultar."));
    CmdConhecimento = documento::pesquisa(
        this, "CmdConhecimento", QStringLiteral("Abre uma janela de consulta de conhecimentos cadastrados."), 2175, 150);
    rotulo(this, QStringLiteral("Data....:"), 2640, 150, 760);
    TxtData = caixaData(this, "TxtData", 3400, 150);
    // The date is for display, so unlike the two date boxes of the balance section it is switched
    // off at once.
    TxtData->setEnabled(false);
    rotulo(this, QStringLiteral("Natureza Operação.:"), 4740, 150, 1560);
    TxtNatureza = exibe(this, "TxtNatureza", 6300, 150, 600);
    LblDescNatureza = documento::descricao(this, "LblDescNatureza", 6960, 150, 5040);

    rotulo(this, QStringLiteral("Local...:"), 240, 540, 1140);
    TxtLocal = exibe(this, "TxtLocal", 1380, 540, 3240);
    rotulo(this, QStringLiteral("Remetente.........:"), 4740, 540, 1560);
    TxtRemetente = exibe(this, "TxtRemetente", 6300, 540, 600);
    LblDescRemetente = documento::descricao(this, "LblDescRemetente", 6960, 540, 5040);
    rotulo(this, QStringLiteral("Destinatário......:"), 4740, 930, 1560);
    TxtDestinatario = exibe(this, "TxtDestinatario", 6300, 930, 600);
    LblDescDestinatario = documento::descricao(this, "LblDescDestinatario", 6960, 930, 5040);
    rotulo(this, QStringLiteral("Local Coleta......:"), 240, 1320, 1560);
    TxtColeta = exibe(this, "TxtColeta", 1800, 1320, 2820);
    rotulo(this, QStringLiteral("Local Entrega.....:"), 4740, 1320, 1560);
    TxtEntrega = exibe(this, "TxtEntrega", 6300, 1320, 5700);

    struct Coluna {
        // A reference to the member pointer, so that the loop below sets the form's own member and
        // not a copy.
        ui::TextBox*& caixa;
        const char* nome;
        const char* legenda;
        // Zero means the row's step less a gap of 60; any other value is the width itself.
        int largura;
        bool direita;
    };
    // Lays out one row from the left, caption at y and box 255 lower, keeping 60 twips between
    // columns. In the row at 1710 with step 1200, the product starts at 240 and is 2100 wide, so
    // the quantity starts at 2400; its width of 0 becomes 1140 and the next column starts at 3600.
    auto colunas = [this](int y, int passo, std::initializer_list<Coluna> lista) {
        int x = 240;
        for (const Coluna& c : lista) {
            const int largura = c.largura ? c.largura : passo - 60;
            rotulo(this, QString::fromUtf8(c.legenda), x, y, largura);
            c.caixa = exibe(this, c.nome, x, y + 255, largura, c.direita);
            x += c.largura ? c.largura + 60 : passo;
        }
    };
    colunas(1710, 1200,
            {{TxtProduto, "TxtProduto", "Produto", 2100, false},
             {TxtQuantidade, "TxtQuantidade", "Quantidade", 0, true},
             {TxtEspecie, "TxtEspecie", "Espécie", 1800, false},
             {TxtPeso, "TxtPeso", "Peso", 0, true},
             {TxtVolume, "TxtVolume", "M³ ou L", 0, true},
             {TxtNotaFiscal, "TxtNotaFiscal", "N. Fiscal", 0, false},
             {TxtValor, "TxtValor", "Valor Merc.", 0, true},
             {TxtMarca, "TxtMarca", "Marca", 1260, false}});
    // Eleven columns of step 1060 put the last one at 240 + 10 x 1060 = 10840. Its explicit width
    // of 1060 ends it at 11900, still inside the right-hand line at 12150.
    colunas(2370, 1060,
            {{TxtFretePeso, "TxtFretePeso", "Frete/Peso/Vol", 0, true},
             {TxtFreteValor, "TxtFreteValor", "Frete Val.", 0, true},
             {TxtSecCat, "TxtSecCat", "SEC.CAT", 0, true},
             {TxtDespesas, "TxtDespesas", "Desp.", 0, true},
             {TxtPedagio, "TxtPedagio", "Pedágio", 0, true},
             {TxtOutros, "TxtOutros", "Outros", 0, true},
             {TxtTotalPrestacao, "TxtTotalPrestacao", "T. Prest.", 0, true},
             {TxtBaseCalculo, "TxtBaseCalculo", "Base Cálc.", 0, true},
             {TxtAliquota, "TxtAliquota", "Aliq.", 0, true},
             {TxtIcms, "TxtIcms", "ICMS", 0, true},
             {TxtTarifa, "TxtTarifa", "Tarifa", 1060, true}});
    rotulo(this, QStringLiteral("Obs...:"), 240, 3030, 700);
    TxtObservacao = exibe(this, "TxtObservacao", 960, 3030, 11040);

    rotulo(this, QStringLiteral("Motorista..:"), 240, 3420, 1000);
    TxtMotorista = exibe(this, "TxtMotorista", 1260, 3420, 600);
    LblDescMotorista = documento::descricao(this, "LblDescMotorista", 1920, 3420, 2700);
    rotulo(this, QStringLiteral("Veículo....:"), 4740, 3420, 1000);
    TxtVeiculo = exibe(this, "TxtVeiculo", 5760, 3420, 900);
    LblDescVeiculo = documento::descricao(this, "LblDescVeiculo", 6720, 3420, 2400);
    rotulo(this, QStringLiteral("Tolerância...:"), 9240, 3420, 1200);
    TxtTolerancia = exibe(this, "TxtTolerancia", 10440, 3420, 1200, true);
    rotulo(this, QStringLiteral("%"), 11700, 3420, 240);
}

void FrmBaixaConhecimento::criaValores() {
    struct Valor {
        ui::TextBox*& caixa;
        const char* nome;
        const char* legenda;
    };
    // Indexed by column first and row second, so each inner list reads down the window. Columns
    // start at 240, 3600 and 6960 and rows at 3810, 4170, 4530 and 4890. The last column's boxes
    // end at 9720, which leaves room for the settle buttons at 10200.
    const Valor colunas[3][4] = {
        {{TxtFreteEmpresa, "TxtFreteEmpresa", "Frete Empresa.:"},
         {TxtFreteMotorista, "TxtFreteMotorista", "Frete Motorista:"},
         {TxtValorFrete, "TxtValorFrete", "Vl. Frete(1x2):"},
         {TxtRendimentos, "TxtRendimentos", "Rendimentos..:"}},
        {{TxtPAdiantamento, "TxtPAdiantamento", "Perc. Adiantam:"},
         {TxtAdiantamento, "TxtAdiantamento", "Adiantamento...:"},
         {TxtInss, "TxtInss", "INSS..........:"},
         {TxtIrrf, "TxtIrrf", "IRRF.........:"}},
        {{TxtQuebraPeso, "TxtQuebraPeso", "Quebra de Peso:"},
         {TxtClassificacao, "TxtClassificacao", "Classificação..:"},
         {TxtOutros2, "TxtOutros2", "Outros........:"},
         {TxtSaldoPagar, "TxtSaldoPagar", "Saldo........:"}},
    };
    for (int c = 0; c < 3; ++c) {
        const int x = 240 + c * 3360;
        for (int l = 0; l < 4; ++l) {
            const int y = 3810 + l * 360;
            rotulo(this, QString::fromUtf8(colunas[c][l].legenda), x, y, 1500);
            colunas[c][l].caixa = exibe(this, colunas[c][l].nome, x + 1500, y, 1260, true);
        }
    }
    // Belongs to TxtPAdiantamento, the top box of the second column: that box ends at 3600 + 1500
    // + 1260 = 6360 and the sign follows 60 further on. It is placed by hand, so it must be moved
    // along with the grid.
    rotulo(this, QStringLiteral("%"), 3360 + 240 + 2820, 3810, 240);
    TxtAdiantamento->setMaxLength(10);
    ui::typeAsNumber(*TxtAdiantamento, {ui::AmountTyping::Keys::DigitsOnly, true, true});
    ui::setHint(*TxtAdiantamento, QStringLiteral("Digite aqui o valor do adiantamento."));
}

void FrmBaixaConhecimento::criaSituacao() {
    constexpr int yLinhas = 5610;
    // The same yLinhas goes to the status block and to the loop below, which keeps the reversal
    // buttons level with their rows, at 5610 and 6000.
    criaBlocoDeSituacao(5250, 5000, yLinhas, 3600);
    // Each row has its reversal beside it.
    int y = yLinhas;
    // The pairs hold addresses of the member pointers, so the assignment in the loop fills the
    // members themselves. Both buttons start disabled; MostraDados enables each one from the flag
    // of its own stage.
    for (auto [extorna, nome] : {std::pair{&CmdExtornaBA, "CmdExtornaBA"}, std::pair{&CmdExtornaBS, "CmdExtornaBS"}}) {
        *extorna = botao(this, nome, QStringLiteral("Extorna"), 9660, y, 840, documento::AlturaLinha);
        (*extorna)->setEnabled(false);
        y += 390;
    }
}

// The first row, at 6570, serves the advance as well as the balance; the rows at 6960 and 7350 are
// for the balance alone. This split matches the two lists given to defineSecao, so a control added
// here must join the right list there.
void FrmBaixaConhecimento::criaSecaoSaldo() {
    Label40 = rotulo(this, QStringLiteral("Local Troca...: "), 240, 6570, 1200);
    TxtFornecedor = documento::caixa(this, "TxtFornecedor", 5, QString(), 1440, 6570, 720, true);
    TxtFornecedor->setDiscardLeadingSpace(true);
    ui::setHint(*TxtFornecedor, QStringLiteral("Digite aqui o fornecedor ou pressione <Enter> para consultar."));
    CmdPesquisa2 = documento::pesquisa(
        this, "CmdPesquisa2", QStringLiteral("Abre uma janela de consulta de fornecedores cadastrados."), 2175, 6570);
    LblDescFornecedor = documento::descricao(this, "LblDescFornecedor", 2520, 6570, 4200);
    Label3 = rotulo(this, QStringLiteral("Data Troca..:"), 6900, 6570, 1080);
    TxtDataTroca = caixaData(this, "TxtDataTroca", 7980, 6570);

    Label46 = rotulo(this, QStringLiteral("Data Chegada..:"), 240, 6960, 1200);
    TxtDataChegada = caixaData(this, "TxtDataChegada", 1440, 6960);
    Label45 = rotulo(this, QStringLiteral("Peso Chegada..:"), 2760, 6960, 1200);
    TxtPesoChegada = documento::caixa(this, "TxtPesoChegada", 10, QString(), 3960, 6960, 1080, true);
    ui::setHint(*TxtPesoChegada, QStringLiteral("Informe aqui o peso de chegada."));
    Label43 = rotulo(this, QStringLiteral("Falta.........:"), 5160, 6960, 1080);
    TxtFalta = documento::caixa(this, "TxtFalta", 10, QString(), 6240, 6960, 1080, true);
    // The shortage is a result and not an entry, so it can be read and copied but not typed over.
    // The same goes for TxtDescQuebra below.
    TxtFalta->setReadOnly(true);
    ui::setHint(*TxtFalta, QStringLiteral("Informa se houve falta ou excesso na chegada da mercadoria."));
    // Draws the outline of the shortage options, since GrpFalta has its own border removed by its
    // style sheet. The box spans 7440 to 9900 and the group 7470 to 9870, so the group sits inside
    // without covering the line.
    Shape1 = linha(this, "Shape1", QFrame::Box);
    ui::setGeometryTwips(*Shape1, 7440, 6915, 2460, 405);
    GrpFalta = new ui::Frame(this);
    GrpFalta->setObjectName(QStringLiteral("GrpFalta"));
    GrpFalta->setFlat(true);
    GrpFalta->setStyleSheet(QStringLiteral("QGroupBox { border: none; }"));
    ui::setGeometryTwips(*GrpFalta, 7470, 6930, 2400, 375);
    // The options are children of the group, so their positions count from its corner: 60 here is
    // 7530 on the window.
    OptExcesso = documento::opcao(GrpFalta, "OptExcesso", QStringLiteral("Excesso"),
                                  QStringLiteral("Desconta somente o excesso de peso."), 60, 45, 1080, 285);
    OptIntegral = documento::opcao(GrpFalta, "OptIntegral", QStringLiteral("Integral"),
                                   QStringLiteral("Desconta o total geral de peso."), 1200, 45, 1080, 285);

    Label42 = rotulo(this, QStringLiteral("Desc. Quebra..:"), 240, 7350, 1200);
    TxtDescQuebra = documento::caixa(this, "TxtDescQuebra", 10, QString(), 1440, 7350, 1200, true);
    TxtDescQuebra->setReadOnly(true);
    ui::setHint(*TxtDescQuebra, QStringLiteral("Informa quanto será descontado no valor."));
    Label44 = rotulo(this, QStringLiteral("Ajuste"), 2760, 7350, 600);
    GrpAjuste = new ui::Frame(this);
    GrpAjuste->setObjectName(QStringLiteral("GrpAjuste"));
    // The frame can be reached with Tab but not by a click on it. Once reached, it gives the focus
    // away in eventFilter.
    GrpAjuste->setFocusPolicy(Qt::TabFocus);
    ui::setGeometryTwips(*GrpAjuste, 3360, 7290, 1020, 375);
    OptMais = documento::opcao(GrpAjuste, "OptMais", QStringLiteral("+"),
                               QStringLiteral("Seleciona ajuste a crédito."), 60, 45, 420, 285);
    OptMenos = documento::opcao(GrpAjuste, "OptMenos", QStringLiteral("-"),
                                QStringLiteral("Seleciona ajuste a débito."), 540, 45, 420, 285);
    TxtAjuste = documento::caixa(this, "TxtAjuste", 10, QString(), 4440, 7350, 1080, true);
    ui::setHint(*TxtAjuste, QStringLiteral("Digite aqui o valor do ajuste."));
    Label41 = rotulo(this, QStringLiteral("Saldo à receb.:"), 5640, 7350, 1200);
    TxtSaldo = documento::caixa(this, "TxtSaldo", 10, QString(), 6840, 7350, 1260, true);
    ui::setHint(*TxtSaldo, QStringLiteral("Informa o saldo líquido a receber."));
    for (ui::TextBox* c : {TxtFornecedor, TxtPesoChegada, TxtDescQuebra, TxtAjuste, TxtSaldo})
        c->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
}

void FrmBaixaConhecimento::criaBotoes() {
    CmdBaixaAd = botao(this, "CmdBaixaAd", QStringLiteral("Baixar &Adiantamento"), 10200, 3810, 1800, 405);
    CmdBaixaSD = botao(this, "CmdBaixaSD", QStringLiteral("Baixar &Saldo"), 10200, 4260, 1800, 405);
    CmdBaixar = botao(this, "CmdBaixar", QStringLiteral("&Baixar"), 10200, 4710, 1800, 405);
    CmdLimpar = botao(this, "CmdLimpar", QStringLiteral("&Limpa"), 10620, 5430, 1380, 375);
    ui::setHint(*CmdLimpar, QStringLiteral("Limpa os campos da tela."));
    CmdFechar = botao(this, "CmdFechar", QStringLiteral("Fecha"), 10620, 5850, 1380, 375);
    ui::setHint(*CmdFechar, QStringLiteral("Fecha a janela atual."));
    // None of the settle commands is open until a waybill has been shown. CmdBaixaSD matters
    // beyond its own click, because its enabled state later selects the balance path.
    for (ui::CommandButton* b : {CmdBaixaAd, CmdBaixaSD, CmdBaixar}) b->setEnabled(false);
}

// ---- layouts ----------------------------------------------------------------

void FrmBaixaConhecimento::aplica(const Disposicao& d, int elevacao) {
    // The frame's sides run down to the rule.
    ui::setGeometryTwips(*LineH1, 60, 60, 30, d.regua - 60);
    // Both sides start at 60 and are d.regua - 60 high, so they end exactly at the rule whatever
    // the layout.
    ui::setGeometryTwips(*LineH2, LarguraJanela - 90, 60, 30, d.regua - 60);
    JanelaDeBaixa::aplica(d, elevacao);
}

// Opens what the advance needs: the exchange place to be filled in and the command that settles
// it. CmdBaixaSD is left alone, since enabling it would turn the settlement into one of the
// balance.
void FrmBaixaConhecimento::adiantamentoAberto() {
    TxtFornecedor->setEnabled(true);
    CmdBaixar->setEnabled(true);
}

// ---- showing and clearing ---------------------------------------------------

void FrmBaixaConhecimento::RecolheTela() {
    // Puts the window back to the state with no waybill on show. Disabling CmdBaixaSD here also
    // resets the choice of stage, so a balance begun for one waybill cannot carry over to the
    // next.
    limpaSecao();
    limpaSituacao();
    for (ui::CommandButton* b : {CmdBaixar, CmdBaixaAd, CmdBaixaSD, CmdExtornaBA, CmdExtornaBS}) b->setEnabled(false);
    recolhe();
}

void FrmBaixaConhecimento::LimpaCampos() {
    // Unlike RecolheTela, this also moves the focus to the number box, so it suits starting over
    // but not the middle of showing a waybill; MostraDados calls RecolheTela directly.
    RecolheTela();
    TxtConhecimento->setFocus();
}

void FrmBaixaConhecimento::CmdLimpar_Click() { LimpaCampos(); }


// Expects documentos_ to stand on the waybill just sought. With Baixado at "N" it opens CmdBaixar
// and stops; with "S" it warns, shows the payment and locks the section; any other value ends
// after the status and the reversal buttons.
void FrmBaixaConhecimento::MostraDados() {
    const db::Recordset& c = documentos_;
    const QString numero = campo(c, "Conhecimento");
    // Nothing of the waybill shown before may survive into this one.
    RecolheTela();
    {
        // Without the blocker, setting the text would run TxtConhecimento_Change in the middle of
        // the display, and an empty number would send it to LimpaCampos.
        const QSignalBlocker quieto(TxtConhecimento);
        TxtConhecimento->setText(numero);
    }
    mostraDocumento(c, numero);

    const QString baixado = campo(c, "Baixado");
    const bool liquidado = baixado == QStringLiteral("S");
    mostraSituacao(c);
    const bool saldoPago = c[QStringLiteral("saldopg")].toBool();
    // Each reversal opens only for a stage the row marks as paid. This has to follow RecolheTela,
    // which has just switched both buttons off.
    CmdExtornaBA->setEnabled(c[QStringLiteral("adiantamentopg")].toBool());
    CmdExtornaBS->setEnabled(saldoPago);
    if (saldoPago) mostraPagamento(true);

    if (baixado == QStringLiteral("N")) {
        CmdBaixar->setEnabled(true);
        return;
    }
    if (!liquidado) return;
    CmdBaixar->setEnabled(false);
    mensagem(MensagemBaixado, EstiloCritico, true);
    mostraPagamento(true);
    mostraLiquidado(c);
    // Locking comes after the figures have been filled in, so that whatever the calls above open
    // is closed again. The focus then goes to CmdLimpar, from where the user can go on to another
    // waybill.
    habilitaSecao(false);
    CmdLimpar->setFocus();
}

// ---- saving -----------------------------------------------------------------

// The current row is the waybill to settle; the caller has sought it.
void FrmBaixaConhecimento::GravaDados() {
    // The changes to the row lie between edit and update, whichever stage is saved. The stage is
    // read from CmdBaixaSD again, by the same test as in CmdBaixar_Click, so the button must not
    // change state between the checks and this point.
    db::Recordset& c = documentos_;
    c.edit();
    if (CmdBaixaSD->isEnabled()) {
        gravaSaldo(c);
    } else {
        // A settled waybill stays settled; a flag without a value stays so.
        const QVariant baixado = c[QStringLiteral("Baixado")].value();
        // The raw value is tested so that null can be told from empty text: null and "S" are left
        // as they are, while "N" or an empty text is written as "N".
        if (!baixado.isNull() && baixado.toString() != QStringLiteral("S")) c[QStringLiteral("Baixado")] = "N";
        gravaAdiantamento(c);
    }
    c.update();
}

// ---- the settle command -----------------------------------------------------

bool FrmBaixaConhecimento::confereSaldo() {
    // Each refusal carries the control to return to. When the exchange place is hidden, CmdBaixaSD
    // takes its part, because a hidden box cannot receive the focus.
    if (TxtFornecedor->text().isEmpty())
        return recusa("O campo referente ao local de troca do conhecimento não deve ficar vazio.",
                      TxtFornecedor->isVisible() ? static_cast<QWidget*>(TxtFornecedor) : CmdBaixaSD);
    if (dataVazia(TxtDataChegada))
        return recusa("O campo referente a data de chegada não deve ficar vazio.", TxtDataChegada);
    // A weight that is missing, unreadable or zero stops the settlement. If the weight box is
    // hidden the check fails without a message, as there is no visible box to point to.
    const std::optional<Quantity> peso = ui::figureIn(*TxtPesoChegada);
    if (!peso || peso->isZero()) {
        if (!TxtPesoChegada->isVisible()) return false;
        return recusa("O campo referente ao peso de chegada não deve ficar vazio.", TxtPesoChegada);
    }
    // Runs last, so the calculations are checked only with an exchange place, an arrival date and
    // a weight other than zero in hand.
    return confereCalculos();
}

// The advance needs the exchange place and the exchange date, where the balance asks for the
// arrival date and weight. The amount is compared with the freight earlier, when the user leaves
// TxtAdiantamento.
bool FrmBaixaConhecimento::confereAdiantamento() {
    if (TxtFornecedor->text().isEmpty())
        return recusa("O campo referente ao local de troca do conhecimento não deve ficar vazio.",
                      TxtFornecedor->isVisible() ? static_cast<QWidget*>(TxtFornecedor) : CmdBaixaAd);
    if (dataVazia(TxtDataTroca)) return recusa("O campo referente a data de troca não deve ficar vazio.", TxtDataTroca);
    return true;
}


void FrmBaixaConhecimento::CmdBaixar_Click() {
    // Lets events already waiting be handled before the boxes and the state of CmdBaixaSD are read
    // below.
    QApplication::processEvents();
    const bool saldo = CmdBaixaSD->isEnabled();
    if (!(saldo ? confereSaldo() : confereAdiantamento())) return;
    if (!confereDatas()) return;
    const auto gravacao = gravaBaixa(documentos_, QStringLiteral("Conhecimento1"), MensagemBaixado);
    // After a failure or a missing row the window keeps what was typed, so the user can try again.
    // Any other outcome clears it.
    if (gravacao == Gravacao::Falhou || gravacao == Gravacao::Ausente) return;
    LimpaCampos();
}

// ---- the number -------------------------------------------------------------

void FrmBaixaConhecimento::TxtConhecimento_Change() {
    // Text that is not a number empties the box. Emptying is itself a change and brings the
    // handler back with no text, which leads to LimpaCampos; the return keeps this first pass from
    // doing the same again.
    if (!TxtConhecimento->text().isEmpty() && !numero(TxtConhecimento->text())) {
        TxtConhecimento->clear();
        return;
    }
    if (TxtConhecimento->text().isEmpty()) LimpaCampos();
}

void FrmBaixaConhecimento::TxtConhecimento_KeyPress(int& keyAscii) {
    // Enter does one of two things: with a number typed it seeks that waybill, with the box empty
    // it opens the search window. Setting the key to zero uses it up, so it has no further effect
    // in the box.
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (!TxtConhecimento->text().isEmpty()) {
        procuraDigitado();
        return;
    }
    const QString escolhido =
        escolheEm(QStringLiteral("PesquisaConhecimento"), &Session::CodigoSelecionadoConhecimento).trimmed();
    const QString numero = CodigoDigitado(escolhido, 5);
    // The order of the two tests matters: when the search window was closed without a choice, the
    // first one is true and the database is not asked. Both cases clear the window.
    if (escolhido.isEmpty() ||
        procura(documentos_, QStringLiteral("Conhecimento1"), numero) != Resposta::Encontrado) {
        CmdLimpar_Click();
        return;
    }
    // The waybill picked is shown once the user confirms its number.
    TxtConhecimento->setText(numero);
}

void FrmBaixaConhecimento::procuraDigitado() {
    const QString numero = CodigoDigitado(TxtConhecimento->text(), 5);
    const auto busca = [this](const QString& codigo) {
        return procura(documentos_, QStringLiteral("Conhecimento1"), codigo);
    };
    if (const Resposta resposta = ProcuraDispondo(*TxtConhecimento, numero, busca, true);
        resposta != Resposta::Encontrado) {
        // No answer is not the same as no such waybill, so the typed number stays in the box and
        // nothing is said to be missing. Other failures get the message and an emptied box.
        if (resposta == Resposta::SemResposta) return;
        mensagem(QStringLiteral("Atenção!!! Nenhum conhecimento foi encontrado com este código."), EstiloCritico);
        TxtConhecimento->clear();
        TxtConhecimento->setFocus();
        return;
    }
    MostraDados();
}

void FrmBaixaConhecimento::TxtConhecimento_LostFocus() {
    // Leaving the box counts as confirming it. A number picked with Enter but not yet confirmed is
    // therefore also sought here, unless it is the one on show.
    if (TxtConhecimento->text().isEmpty()) return;
    // Showing the waybill already on screen again would only repeat its
    // warning and undo what was typed for it.
    if (CodigoDigitado(TxtConhecimento->text(), 5) == mostrado_.codigo()) return;
    procuraDigitado();
}

void FrmBaixaConhecimento::CmdConhecimento_Click() {
    // The window is folded before the search opens, so the previous waybill is gone even if the
    // user picks nothing. Unlike Enter in the empty box, a choice made here is shown at once.
    RecolheTela();
    const QString escolhido =
        escolheEm(QStringLiteral("PesquisaConhecimento"), &Session::CodigoSelecionadoConhecimento).trimmed();
    if (escolhido.isEmpty()) {
        TxtConhecimento->setFocus();
        return;
    }
    const QString numero = CodigoDigitado(escolhido, 5);
    if (procura(documentos_, QStringLiteral("Conhecimento1"), numero) != Resposta::Encontrado) {
        CmdLimpar_Click();
        return;
    }
    MostraDados();
}


// ---- the advance ------------------------------------------------------------

void FrmBaixaConhecimento::TxtAdiantamento_GotFocus() {
    // An empty sender is taken to mean that no waybill is on show, and an advance cannot be
    // entered without one, so the focus is sent away.
    if (TxtRemetente->text().isEmpty()) foco(TxtRemetente);
}

void FrmBaixaConhecimento::TxtAdiantamento_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // Moving the focus makes the box run TxtAdiantamento_LostFocus, so the amount is formatted and
    // held against the freight before the button can be pressed.
    foco(CmdBaixar);
}

void FrmBaixaConhecimento::TxtAdiantamento_LostFocus() {
    // The advance is the amount its box shows, and its share of the freight
    // is worked out from that.
    const auto valor = ui::amountIn(*TxtAdiantamento);
    if (!valor) {
        TxtAdiantamento->setText(QStringLiteral("0,00"));
        return;
    }
    TxtAdiantamento->setText(ui::shownAmount(*valor));
    const auto quantidade = ui::figureIn(*TxtQuantidade);
    const auto frete = Currency::parse(ui::figureText(*TxtFreteMotorista));
    // The share needs both the quantity and the driver's rate. If either cannot be read, the
    // advance stays as typed, with no percentage worked out.
    if (!quantidade || !frete) return;
    // Over a trip without freight there is nothing to measure the advance
    // against: it is taken as typed.
    const auto percentual = baixa::percentualAdiantamento(*valor, *quantidade, *frete);
    if (!percentual) return;
    // The share is written before the limit is tested, so the user can see the refused percentage
    // behind the message. An advance above the freight is then emptied and the focus brought back
    // to it.
    TxtPAdiantamento->setText(baixa::textoPercentual(*percentual));
    if (!baixa::acimaDoFrete(*percentual)) return;
    mensagem(QStringLiteral("Por favor, informe um valor menor ou igual ao valor do frete."), EstiloInformacao);
    TxtAdiantamento->clear();
    TxtAdiantamento->setFocus();
}


// ---- events -----------------------------------------------------------------

void FrmBaixaConhecimento::ligaEventos() {
    // A click on the number box starts over. It is connected here by hand because LimpaCampos is
    // not named after a control and its event, as the handlers bound by name are.
    connect(&ui::MouseEvents::of(*TxtConhecimento), &ui::MouseEvents::click, this, &FrmBaixaConhecimento::LimpaCampos);
}


// The departure weight comes from TxtQuantidade and not from TxtPeso. A text that is not a number
// counts as zero.
Quantity FrmBaixaConhecimento::pesoSaida() const { return baixa::numeroOuZero(ui::figureText(*TxtQuantidade)); }

Currency FrmBaixaConhecimento::outrosDescontos() const {
    // With no readable amount in the box there is no other discount, so zero is returned instead
    // of a failure.
    return ui::amountIn(*TxtOutros2).value_or(Currency());
}

// The sign group hands the focus to the sign chosen.
bool FrmBaixaConhecimento::eventFilter(QObject* objeto, QEvent* evento) {
    // Plus is the default: minus gets the focus only if it is already checked. Returning true ends
    // the event here, so the frame itself does not handle it; everything else goes on to the base
    // class.
    if (objeto == GrpAjuste && evento->type() == QEvent::FocusIn) {
        foco(OptMenos->isChecked() ? OptMenos : OptMais);
        return true;
    }
    return JanelaDeBaixa::eventFilter(objeto, evento);
}
