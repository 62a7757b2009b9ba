/*
 * Runs the waybill window: it builds the boxes, describes in colunas() how each ties to a table
 * column, and shows, stores, cancels, deletes and prints a waybill. MostraDados keeps a picture of
 * the row, of its settlement and of the trip's ledger postings; a later change, cancel or delete
 * compares them with the database and refuses if another desk has been there. The writes go
 * through transacao, so the waybill and its postings in the vehicle and driver ledgers are stored
 * together or not at all. LimpaCampos forgets the pictures, after which nothing counts as shown.
 */
#include "transport/CamposDoConhecimento.h"

#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "core/RecusaDoPrograma.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/db/Error.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/Currency.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/Numeracao.h"
#include "transport/CalculoFrete.h"
#include "transport/ControlesDeDocumento.h"
#include "transport/ImpressaoConhecimento.h"
#include "transport/LancamentosViagem.h"

#include <QApplication>
#include <QFont>

namespace {

// Used when a waybill is shown and again inside the writes, where another desk may have settled it
// in the meantime.
const QString MensagemBaixado = QStringLiteral(
    "ATENÇÃO!!! Este conhecimento já foi baixado, impossibilitando assim, qualquer alteração ou impressão. Verifique.");
const QString MensagemCancelado = QStringLiteral(
    "ATENÇÃO!!! Este conhecimento foi cancelado, impossibilitando assim, qualquer alteração ou impressão. Verifique.");
// In twips, like the positions below. The width of the notes box is worked out from it, while the
// other boxes have fixed places that assume it.
constexpr int LarguraJanela = 12240;

}  // namespace

FrmConhecimento::~FrmConhecimento() = default;

// Only builds the controls. The tables are opened in Form_Load, so nothing here may read them.
FrmConhecimento::FrmConhecimento(QWidget* parent) : JanelaDeTransporte(parent) {
    setObjectName(QStringLiteral("FrmConhecimento"));
    setWindowTitle(QStringLiteral("Cadastramento de Conhecimento"));
    criaControles();
}

// A widget on which the property was never set gives an empty text.
QString FrmConhecimento::tag(const QWidget& caixa) { return caixa.property("Tag").toString(); }

// ---- layout -----------------------------------------------------------------

namespace {

using documento::AlturaLinha;
using documento::caixa;
using documento::descricao;
using documento::pesquisa;
using documento::rotulo;

// A box with its caption above it.
template <typename Caixa = ui::TextBox>
Caixa* campo(QWidget* pai, const char* nome, const QString& legenda, int maximo, const QString& dica, int x, int y,
             int largura, bool direita = false) {
    // The caption stands 255 twips above the box and is 60 wider: a box at y 2100 has its caption
    // at 1845.
    rotulo(pai, legenda, x, y - 255, largura + 60);
    return caixa<Caixa>(pai, nome, maximo, dica, x, y, largura, direita);
}

}  // namespace

// The order matters. The box and button pointers are filled by the first five calls, and
// colunas(), ligaCadastros and ligaCaixasDeValor use them, so a control created later than those
// calls would be read before it exists.
void FrmConhecimento::criaControles() {
    ui::setWidthTwips(*this, LarguraJanela);
    ui::setHeightTwips(*this, 7200);
    criaCabecalho();
    criaCarga();
    criaComposicao();
    criaMotorista();
    criaBotoes();
    Mensagem = criaMensagem(6780, QStringLiteral("Tela de cadastramento de Conhecimentos."));
    ligaCadastros();
    ligaCampos(colunas(), {CmdGravar, CmdAlterar, CmdCancelar, CmdExcluir, cmdImprimir, CmdLimpar, CmdFechar});
    ligaCaixasDeValor();
    // Last, so that the amounts' own handlers hear a box's leaving after its
    // rewriting in the box's pattern.
    ui::connectHandlersByName(*this);
}

// The waybill's boxes in the order they are typed, each with the box it waits
// for and where Enter leads; the number, its lookup and the insurance
// percentage stay open on a waybill that may not change.
ColunasDoRegistro FrmConhecimento::colunas() {
    // TxtProduto and TxtEspecie appear twice because each feeds two columns, the typed description
    // and the registry code. The list is used for showing, clearing, storing and comparing alike,
    // so a column added here enters all four, including the check that refuses a waybill changed
    // at another desk.
    return {
        colunaDe::texto("Conhecimento", TxtConhecimento).enterDaJanela().aberta(),
        colunaDe::botao(CmdConhecimento).aberta(),
        colunaDe::data("Data", TxtData).enterDaJanela(),
        colunaDe::botao(CmdData),
        colunaDe::codigo("Operacao", TxtNatureza).portao(TxtData).enterDaJanela(),
        colunaDe::botao(CmdNatureza),
        colunaDe::texto("DescOperacao", LblDescNatureza),
        colunaDe::texto("Local", TxtLocal).portao(TxtNatureza).enterDaJanela(),
        colunaDe::botao(CmdLocal),
        colunaDe::codigo("Remetente", TxtRemetente).portao(TxtLocal).enterDaJanela(),
        colunaDe::botao(CmdRemetente),
        colunaDe::texto("DescRemetente", LblDescRemetente),
        colunaDe::codigo("Destinatario", TxtDestinatario).portao(TxtRemetente).enterDaJanela(),
        colunaDe::botao(CmdDestinatario),
        colunaDe::texto("DescDestinatario", LblDescDestinatario),
        colunaDe::texto("LocalColeta", TxtColeta).portao(TxtDestinatario).enterDaJanela(),
        colunaDe::botao(CmdColeta),
        colunaDe::texto("LocalEntrega", TxtEntrega).portao(TxtRemetente).enterDaJanela(),
        colunaDe::botao(CmdEntrega),
        colunaDe::texto("DescProduto", TxtProduto).portao(TxtEntrega).enterDaJanela(),
        colunaDe::codigo("Produto", TxtProduto).naEtiqueta().formato("000"),
        colunaDe::quantidade("Quantidade", TxtQuantidade).portao(TxtEntrega),
        colunaDe::texto("DescEspecie", TxtEspecie).portao(TxtEntrega).enterDaJanela(),
        colunaDe::codigo("Especie", TxtEspecie).naEtiqueta().formato("000"),
        colunaDe::quantidade("Peso", TxtPeso).portao(TxtEntrega),
        colunaDe::quantidade("Volume", TxtVolume).portao(TxtEntrega),
        colunaDe::texto("NotaFiscal", TxtNotaFiscal).portao(TxtEntrega),
        colunaDe::dinheiro("Valor", TxtValor).portao(TxtEntrega),
        colunaDe::texto("Marcas", TxtMarca).portao(TxtEntrega),
        colunaDe::quantidade("FretePeso", TxtFretePeso).portao(TxtEntrega).proximo(TxtTarifa),
        colunaDe::dinheiro("FreteValor", TxtFreteValor).portao(TxtRemetente),
        colunaDe::dinheiro("SecCat", TxtSecCat).portao(TxtEntrega),
        colunaDe::dinheiro("Despesas", TxtDespesas).portao(TxtEntrega),
        colunaDe::dinheiro("Pedagio", TxtPedagio).portao(TxtEntrega),
        colunaDe::dinheiro("Outros", TxtOutros).portao(TxtEntrega),
        colunaDe::dinheiro("TotalPrestacao", TxtTotalPrestacao).portao(TxtRemetente),
        colunaDe::dinheiro("BaseCalculo", TxtBaseCalculo).portao(TxtRemetente),
        colunaDe::taxa("Aliquota", TxtAliquota).portao(TxtRemetente),
        colunaDe::dinheiro("Icms", TxtIcms).portao(TxtRemetente).proximo(TxtObservacao),
        colunaDe::taxa("Tarifa", TxtTarifa).portao(TxtEntrega).proximo(TxtFreteValor),
        colunaDe::texto("Observacao", TxtObservacao).portao(TxtEntrega),
        colunaDe::texto("Motorista", TxtMotorista).portao(TxtEntrega).enterDaJanela(),
        colunaDe::botao(CmdMotorista),
        colunaDe::texto("DescMotorista", LblDescMotorista),
        colunaDe::texto("Veiculo", TxtVeiculo).portao(TxtRemetente).enterDaJanela(),
        colunaDe::botao(CmdVeiculo),
        colunaDe::texto("DescVeiculo", LblDescVeiculo),
        colunaDe::taxa("Tolerancia", TxtTolerancia).portao(TxtRemetente),
        colunaDe::dinheiro("FreteEmpresa", TxtFreteEmpresa).portao(TxtRemetente),
        colunaDe::taxa("FreteMotorista", TxtFreteMotorista).portao(TxtRemetente),
        colunaDe::dinheiro("ValorFrete", TxtValorFrete).portao(TxtRemetente),
        colunaDe::dinheiro("Rendimentos", TxtRendimentos).portao(TxtEntrega),
        // Worked out again from the advance whenever a waybill is shown.
        colunaDe::taxa(nullptr, TxtPAdiantamento).portao(TxtRemetente),
        colunaDe::dinheiro("Adiantamento", TxtAdiantamento).portao(TxtRemetente),
        colunaDe::dinheiro("Inss", TxtInss).portao(TxtEntrega),
        colunaDe::dinheiro("Irrf", TxtIrrf).portao(TxtRemetente),
        colunaDe::dinheiro("QuebraPeso", TxtQuebraPeso).portao(TxtEntrega),
        colunaDe::dinheiro("Classificacao", TxtClassificacao).portao(TxtRemetente),
        // Only an aid to fill the insurance: never stored, and open to work
        // out an insurance even on a waybill that may not change.
        colunaDe::taxa(nullptr, TxtPSeguro).portao(TxtVeiculo).aberta(),
        colunaDe::dinheiro("Outros2", TxtSeguro).portao(TxtVeiculo),
        // Enter in the balance goes on to the first command that is enabled.
        colunaDe::dinheiro("SaldoPagar", TxtSaldo).portao(TxtEntrega).enterDaJanela(),
    };
}

void FrmConhecimento::criaCabecalho() {
    rotulo(this, QStringLiteral("Conhecimento"), 120, 180, 1380);
    TxtConhecimento = caixa(this, "TxtConhecimento", 5,
                            QStringLiteral("Digite aqui o nº do conhecimento ou pressione <Enter> para consultar."),
                            1500, 150, 900);
    CmdConhecimento =
        pesquisa(this, "CmdConhecimento", QStringLiteral("Abre uma janela de consulta de conhecimentos cadastrados."),
                 2415, 150);
    MovData = rotulo(this, QStringLiteral("Data"), 2880, 180, 600);
    MovData->setObjectName(QStringLiteral("MovData"));
    ui::setHint(*MovData, QStringLiteral("Digite aqui a data."));
    TxtData = caixa<ui::MaskEdBox>(this, "TxtData", 10, QString(), 3480, 150, 1200);
    // With a mask, a date not yet filled has a text of its own, which is why Form_Load resets the
    // box to emptyText() instead of clearing it.
    TxtData->setMask(QStringLiteral("##/##/####"));
    CmdData = pesquisa(this, "CmdData", QStringLiteral("Abre um calendário para seleção ou visualização de datas."),
                       4695, 150);

    rotulo(this, QStringLiteral("Natureza Operação"), 5400, 180, 2000);
    TxtNatureza = caixa(this, "TxtNatureza", 4,
                        QStringLiteral("Digite aqui o código da natureza de operação ou pressione <Enter> para consultar."),
                        7440, 150, 600);
    CmdNatureza = pesquisa(this, "CmdNatureza",
                           QStringLiteral("Abre uma janela de consulta de naturezas de operação cadastradas."), 8055, 150);
    LblDescNatureza = descricao(this, "LblDescNatureza", 8430, 150, 3690);

    rotulo(this, QStringLiteral("Local"), 120, 600, 1380);
    TxtLocal = caixa<ui::CompletingTextBox>(this, "TxtLocal", 45, QStringLiteral("Digite aqui o nome da cidade local."),
                                            1500, 570, 3600);
    CmdLocal = pesquisa(this, "CmdLocal", QStringLiteral("Abre uma tela de consulta de cidades cadastradas."), 5115, 570);

    rotulo(this, QStringLiteral("Remetente"), 120, 1020, 1380);
    TxtRemetente = caixa(this, "TxtRemetente", 4,
                         QStringLiteral("Digite aqui o remetente ou pressione <Enter> para consultar."), 1500, 990, 600);
    CmdRemetente = pesquisa(this, "CmdRemetente", QStringLiteral("Abre uma janela de consulta de clientes cadastrados."),
                            2115, 990);
    LblDescRemetente = descricao(this, "LblDescRemetente", 2490, 990, 2820);
    rotulo(this, QStringLiteral("Destinatário"), 5400, 1020, 2000);
    TxtDestinatario =
        caixa(this, "TxtDestinatario", 4,
              QStringLiteral("Digite aqui o destinatário ou pressione <Enter> para consultar."), 7440, 990, 600);
    CmdDestinatario = pesquisa(this, "CmdDestinatario",
                               QStringLiteral("Abre uma janela de consulta de clientes cadastrados."), 8055, 990);
    LblDescDestinatario = descricao(this, "LblDescDestinatario", 8430, 990, 3690);

    rotulo(this, QStringLiteral("Local Coleta"), 120, 1440, 1380);
    TxtColeta = caixa<ui::CompletingTextBox>(
        this, "TxtColeta", 40, QStringLiteral("Digite aqui o local de coleta das mercadorias."), 1500, 1410, 3500);
    CmdColeta = pesquisa(this, "CmdColeta", QString(), 5015, 1410);
    rotulo(this, QStringLiteral("Local Entrega"), 5400, 1440, 2000);
    TxtEntrega = caixa<ui::CompletingTextBox>(
        this, "TxtEntrega", 40, QStringLiteral("Digite aqui o local de entrega das mercadorias."), 7440, 1410, 4290);
    CmdEntrega = pesquisa(this, "CmdEntrega", QString(), 11745, 1410);
}

void FrmConhecimento::criaCarga() {
    // The line of the boxes themselves; campo puts the captions above it, so the row takes space
    // from 1845 downwards.
    const int y = 2100;
    TxtProduto = campo<ui::CompletingTextBox>(
        this, "TxtProduto", QStringLiteral("Produto"), 20,
        QStringLiteral("Digite aqui o nome do produto ou pressione <Enter> para consultar."), 120, y, 2100);
    TxtQuantidade = campo(this, "TxtQuantidade", QStringLiteral("Quantidade"), 10,
                          QStringLiteral("Digite aqui a quantidade transportada."), 2280, y, 1080, true);
    TxtEspecie = campo<ui::CompletingTextBox>(
        this, "TxtEspecie", QStringLiteral("Espécie"), 30,
        QStringLiteral("Digite aqui o nome da espécie ou pressione <Enter> para consultar."), 3420, y, 1800);
    TxtPeso = campo(this, "TxtPeso", QStringLiteral("Peso"), 10, QStringLiteral("Digite aqui o peso a transportar."),
                    5280, y, 1080, true);
    TxtVolume = campo(this, "TxtVolume", QStringLiteral("M³ ou L"), 10,
                      QStringLiteral("Digite aqui o volume das mercadorias."), 6420, y, 1080, true);
    TxtNotaFiscal = campo(this, "TxtNotaFiscal", QStringLiteral("N. Fiscal"), 10,
                          QStringLiteral("Digite aqui o nº da nota fiscal."), 7560, y, 1200);
    TxtValor = campo(this, "TxtValor", QStringLiteral("Valor Merc."), 10,
                     QStringLiteral("Digite aqui o valor da mercadoria."), 8820, y, 1200, true);
    TxtMarca = campo(this, "TxtMarca", QStringLiteral("Marca"), 10, QStringLiteral("Digite aqui a marca do produto."),
                     10080, y, 1320);
}

void FrmConhecimento::criaComposicao() {
    const int y = 2760;
    const int passo = 1090;
    int x = 120;
    // Returns the present position and then steps on, so each campo call must use it exactly once.
    // The eleven boxes stand at 120, 1210, 2300 and so on up to 11020, and the last ends at 11980,
    // inside the window's 12240.
    auto proximo = [&x, passo] { const int atual = x; x += passo; return atual; };
    TxtFretePeso = campo(this, "TxtFretePeso", QStringLiteral("Frete/Peso/Vol"), 10,
                         QStringLiteral("Digite aqui a quantidade em Peso/Volume."), proximo(), y, 960, true);
    TxtFreteValor = campo(this, "TxtFreteValor", QStringLiteral("Frete Val."), 10,
                          QStringLiteral("Digite aqui o valor do frete."), proximo(), y, 960, true);
    TxtSecCat = campo(this, "TxtSecCat", QStringLiteral("SEC.CAT"), 6, QStringLiteral("Digite aqui o valor da SEC.CAT."),
                      proximo(), y, 960, true);
    TxtDespesas = campo(this, "TxtDespesas", QStringLiteral("Desp."), 6,
                        QStringLiteral("Digite aqui o valor das despesas."), proximo(), y, 960, true);
    TxtPedagio = campo(this, "TxtPedagio", QStringLiteral("Pedágio"), 8,
                       QStringLiteral("Digite aqui o valor gasto em pedágio."), proximo(), y, 960, true);
    TxtOutros = campo(this, "TxtOutros", QStringLiteral("Outros"), 8,
                      QStringLiteral("Digite aqui o valor de outros gastos."), proximo(), y, 960, true);
    TxtTotalPrestacao = campo(this, "TxtTotalPrestacao", QStringLiteral("T. Prest."), 10,
                              QStringLiteral("Digite aqui o valor total da prestação."), proximo(), y, 960, true);
    TxtBaseCalculo = campo(this, "TxtBaseCalculo", QStringLiteral("Base Cálc."), 10,
                           QStringLiteral("Digite aqui a base de cálculo da alíquota do ICMS."), proximo(), y, 960, true);
    TxtAliquota = campo(this, "TxtAliquota", QStringLiteral("Aliq."), 5, QStringLiteral("Digite aqui a alíquota do ICMS."),
                        proximo(), y, 960, true);
    TxtIcms = campo(this, "TxtIcms", QStringLiteral("ICMS"), 10, QStringLiteral("Digite aqui o valor do ICMS."),
                    proximo(), y, 960, true);
    TxtTarifa = campo(this, "TxtTarifa", QStringLiteral("Tarifa"), 8, QStringLiteral("Digite aqui o valor da tarifa."),
                      proximo(), y, 960, true);
    rotulo(this, QStringLiteral("Obs:"), 120, 3240, 600);
    TxtObservacao = caixa(this, "TxtObservacao", 200,
                          QStringLiteral("Digite aqui quaisquer informações sobre o conhecimento."), 720, 3210,
                          LarguraJanela - 840);
}

void FrmConhecimento::criaMotorista() {
    rotulo(this, QStringLiteral("Motorista"), 120, 3720, 1380);
    TxtMotorista =
        caixa(this, "TxtMotorista", 4,
              QStringLiteral("Digite aqui o código do motorista ou pressione <Enter> p/ consultar."), 1500, 3690, 600);
    CmdMotorista = pesquisa(this, "CmdMotorista",
                            QStringLiteral("Abre uma janela de consulta de motoristas cadastrados."), 2115, 3690);
    LblDescMotorista = descricao(this, "LblDescMotorista", 2490, 3690, 2820);
    rotulo(this, QStringLiteral("Veículo"), 5400, 3720, 900);
    TxtVeiculo = caixa(this, "TxtVeiculo", 7,
                       QStringLiteral("Digite aqui a placa do veículo ou pressione <Enter> para consultar."), 6660,
                       3690, 900);
    CmdVeiculo = pesquisa(this, "CmdVeiculo", QStringLiteral("Abre uma janela de consulta de veículos cadastrados."),
                          7575, 3690);
    LblDescVeiculo = descricao(this, "LblDescVeiculo", 7950, 3690, 2000);
    rotulo(this, QStringLiteral("Tolerância"), 9960, 3720, 1020);
    TxtTolerancia = caixa(this, "TxtTolerancia", 5,
                          QStringLiteral("Digite aqui a tolerância de quebra do peso da carga."), 10980, 3690, 900, true);
    rotulo(this, QStringLiteral("%"), 11940, 3720, 200);

    const int passo = 1580;
    struct Linha {
        // A reference to the window's own pointer: assigning l.caixa in the loop below fills the
        // member, even though the table itself is const.
        ui::TextBox*& caixa;
        const char* nome;
        const char* legenda;
        int maximo;
        const char* dica;
    };
    const Linha linhas[] = {
        {TxtFreteEmpresa, "TxtFreteEmpresa", "Frete Empresa", 10, "Digite aqui o valor do frete da empresa (por tonelada)."},
        {TxtFreteMotorista, "TxtFreteMotorista", "Frete Motorista", 10,
         "Digite aqui o valor do frete do motorista (por tonelada)."},
        {TxtValorFrete, "TxtValorFrete", "Vl. Frete(1x2)", 10, "Digite aqui o valor total do frete."},
        {TxtRendimentos, "TxtRendimentos", "Rendimentos", 10, "Digite aqui o valor dos rendimentos."},
        {TxtPAdiantamento, "TxtPAdiantamento", "Perc. Adiantam. %", 5,
         "Digite aqui o percentual de adiantamento do motorista."},
        {TxtAdiantamento, "TxtAdiantamento", "Adiantamento", 10, "Digite aqui o valor do adiantamento."},
        {TxtInss, "TxtInss", "INSS", 10, "Digite aqui o valor do INSS."},
        {TxtIrrf, "TxtIrrf", "IRRF", 10, "Digite aqui o valor do IRRF."},
        {TxtQuebraPeso, "TxtQuebraPeso", "Quebra de Peso", 10, "Digite aqui o valor da quebra de peso."},
        {TxtClassificacao, "TxtClassificacao", "Classificação", 10, "Digite aqui o valor pago na classificação."},
        {TxtPSeguro, "TxtPSeguro", "Seguro %", 5, "Digite aqui o percentual do seguro."},
        {TxtSeguro, "TxtSeguro", "Seguro", 10, "Digite aqui o valor do seguro."},
        {TxtSaldo, "TxtSaldo", "Saldo", 10, "Digite aqui o saldo."},
    };
    int i = 0;
    for (const Linha& l : linhas) {
        // Seven boxes to a row. The seventh, i = 6, stands at x 9600 and y 4440; the eighth, i =
        // 7, starts the second row at x 120 and y 5100. Inserting a line moves the ones after it.
        const int x = 120 + (i % 7) * passo;
        const int y = 4440 + (i / 7) * 660;
        // The captions and hints are plain char texts holding accented letters, so they are
        // decoded as UTF-8.
        l.caixa = campo(this, l.nome, QString::fromUtf8(l.legenda), l.maximo, QString::fromUtf8(l.dica), x, y, 1440, true);
        ++i;
    }
}

void FrmConhecimento::criaBotoes() {
    // The class name is needed: this method has the same name as the base's and hides it, so an
    // unqualified call would look no further than this one.
    JanelaDeTransporte::criaBotoes(
        {{CmdGravar, "CmdGravar", "&Gravar", "Grava o registro contido nos campos."},
         {CmdAlterar, "CmdAlterar", "&Alterar", "Grava as alterações feitas no registro."},
         {CmdCancelar, "CmdCancelar", "&Cancelar", ""},
         {CmdExcluir, "CmdExcluir", "&Excluir", "Exclui o conhecimento selecionado."},
         {cmdImprimir, "cmdImprimir", "&Imprimir", ""},
         {CmdLimpar, "CmdLimpar", "&Limpar", "Limpa os campos da tela."},
         {CmdFechar, "CmdFechar", "&Fechar", "Fecha a janela atual."}},
        6120);
}

// ---- opening ------------------------------------------------------------------

void FrmConhecimento::Form_Load() {
    // If the tables could not be opened, the window's start stops here and neither the date nor
    // the focus is set.
    if (!carrega([this] { return AbreTabela(); })) return;
    TxtData->setText(TxtData->emptyText());
    TxtConhecimento->setFocus();
}

// The ledgers are opened with the rest, so that a database without them is
// reported when the window opens and not halfway through a save.
bool FrmConhecimento::AbreTabela() {
    return abreTabelas({{conhecimentos_, "Conhecimento"}, {motoristas_, "Motorista"}, {lancVeiculos_, "LancVeiculo"},
                        {lancMotoristas_, "LancMotorista"}, {veiculos_, "Veiculo"}},
                       NaAberturaOcupada::Pergunta);
}

void FrmConhecimento::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    // Noted before the base handler runs, since that handler may open the calendar and by its
    // return the focus may be elsewhere.
    const bool f2NaData = keyCode == ui::vbKeyF2 && QApplication::focusWidget() == TxtData;
    ui::Form::Form_KeyDown(keyCode, shift);
    // After the calendar the date box takes the day chosen there.
    if (f2NaData) {
        // The key is used up even when no day was chosen, so F2 in the date box goes no further.
        keyCode = 0;
        if (Sessao().DataSelecionada.isEmpty()) return;
        TxtData->setText(Sessao().DataSelecionada);
        // Emptied once taken, so that the same day is not put in the date box by a later F2 whose
        // calendar is closed without a choice.
        Sessao().DataSelecionada.clear();
    }
}

// ---- showing and clearing ---------------------------------------------------

void FrmConhecimento::AtivaCampos(bool ativos) { ativaCampos(ativos); }

// Brings the window to the state of a new waybill: nothing shown, the boxes open, and of the
// commands that write or print only the save enabled. Forgetting the three pictures is part of
// this, because numeroDaTelaConfere and removeLancamentosLidos decide by them; left standing, they
// would let a command act on a waybill that is no longer on screen.
void FrmConhecimento::LimpaCampos() {
    mostrado_.esquece();
    liquidacao_.esquece();
    lancamentosLidos_.reset();
    limpaColunas(campos());
    AtivaCampos(true);
    CmdGravar->setEnabled(true);
    for (ui::CommandButton* b : {CmdAlterar, CmdExcluir, cmdImprimir, CmdCancelar}) b->setEnabled(false);
}

void FrmConhecimento::LimpaCamposFoco() {
    LimpaCampos();
    TxtConhecimento->setFocus();
}

void FrmConhecimento::MostraDados() {
    const db::Recordset& c = conhecimentos_;
    // The number is copied before the clearing, since it is written back in the box and also names
    // the pictures taken below.
    const QString numero = c[QStringLiteral("Conhecimento")].toString();
    // Nothing of the waybill shown before may stay on screen.
    {
        // The number box is cleared and filled in silence. Its change signals would otherwise run
        // the box's handlers in the middle of the showing, while the window is half empty.
        const QSignalBlocker quieto(TxtConhecimento);
        LimpaCampos();
        TxtConhecimento->setText(numero);
    }
    mostraColunas(c, campos());
    // Must follow mostraColunas: the percentage has no column and is worked out from the amounts
    // just put in the boxes.
    recalculaPercentualDoAdiantamento();
    // Keeps the columns that the boxes show, as they are stored at this moment. What the
    // settlement changes is kept apart in liquidacao_, so a command can choose whether a payment
    // made meanwhile counts as a change: a cancel or a delete asks for both pictures, an ordinary
    // change for this one.
    mostrado_.guarda(c, numero, {.so = camposDasColunas(campos())});
    liquidacao_.guarda(c, numero);
    // A failure here does not stop the showing. The postings are then marked as unread, and a
    // change, cancel or delete of this waybill is refused until it has been shown again with them.
    leLancamentos(numero);

    // A stored waybill is altered and not saved anew. In the locked case below, the other write
    // commands are still disabled from LimpaCampos.
    CmdGravar->setEnabled(false);
    const bool baixado = c[QStringLiteral("Baixado")].toString() == QStringLiteral("S");
    const bool cancelado = c[QStringLiteral("Cancelada")].toBool();
    if (!baixado && !cancelado) {
        for (ui::CommandButton* b : {CmdAlterar, CmdExcluir, cmdImprimir, CmdCancelar}) b->setEnabled(true);
        return;
    }
    // A waybill both settled and cancelled is reported as settled.
    mensagem(baixado ? MensagemBaixado : MensagemCancelado, 16, true);
    // Closes the boxes except those marked aberta() in colunas(), so another number can still be
    // typed or looked up.
    AtivaCampos(false);
    CmdLimpar->setFocus();
}

void FrmConhecimento::CmdLimpar_Click() { LimpaCamposFoco(); }

void FrmConhecimento::CmdFechar_Click() {
    // The click writes a prompt in the message line and does nothing else; it does not close the
    // window itself.
    Mensagem->setText(QStringLiteral("Por favor clique com o mouse ou pressione <Esc>."));
}

// ---- the commands ---------------------------------------------------------------

bool FrmConhecimento::camposObrigatorios() {
    // Asked before a save and before a change. A cancel or a delete does not ask it, since neither
    // stores the boxes.
    return confereObrigatorios({
        {TxtConhecimento, "O campo referente ao nº do conhecimento não deve ficar vazio."},
        {TxtData, "O campo referente a data não deve ficar vazio."},
        {TxtRemetente, "O campo ao cliente remetente não deve ficar vazio."},
        {TxtDestinatario, "O campo referente ao cliente destinatário não deve ficar vazio."},
        {TxtColeta, "O campo referente ao local de coleta não deve ficar vazio."},
        {TxtEntrega, "O campo referente ao local de entrega não deve ficar vazio."},
        {TxtMotorista, "O campo referente ao motorista não deve ficar vazio."},
        {TxtVeiculo, "O campo referente ao veiculo não deve ficar vazio."},
    });
}

namespace {

// A seek inside the save's write: a file another desk holds undoes the write.
bool gravadoNaEscrita(db::Recordset& tabela, const QString& indice, const QString& chave) {
    tabela.setIndex(indice);
    tabela.seek({chave});
    return !tabela.noMatch();
}

}  // namespace

// What the waybill on screen posts: the freight for a company vehicle, the
// commission when the driver earns one. A freight that is no amount posts
// neither, since the ledgers could not sum it. Read inside the save's write,
// so that a vehicle or a driver the file kept from being read never posts a
// trip without its freight or commission.
Viagem FrmConhecimento::viagem(const QString& numero) {
    // The fields not set below keep their initial state, which is how a trip without freight or
    // without commission is told to LancaViagem.
    Viagem v;
    v.numero = numero;
    v.data = DataOuNulo(TxtData->text());
    v.placa = CodigoDaCaixa(*TxtVeiculo);
    v.descVeiculo = LblDescVeiculo->text();
    v.motorista = CodigoDaCaixa(*TxtMotorista);
    v.descMotorista = LblDescMotorista->text();
    v.observacoes = ObservacoesDaViagem(CodigoDaCaixa(*TxtColeta), CodigoDaCaixa(*TxtEntrega));
    // Left without a value when the box holds no amount. The freight below then stays without one
    // too, and no commission is worked out.
    const auto valorFrete = ui::amountIn(*TxtValorFrete);
    // The seek comes first because EmpresaS is read from the row it found; with no row found, no
    // freight is posted.
    if (gravadoNaEscrita(veiculos_, QStringLiteral("Veiculo1"), CodigoDaCaixa(*TxtVeiculo)) &&
        veiculos_[QStringLiteral("EmpresaS")].toBool())
        v.frete = valorFrete;
    // Also leaves before the field is read: without a driver found there is no current row to take
    // the rate from.
    if (!gravadoNaEscrita(motoristas_, QStringLiteral("Motorista1"), CodigoDaCaixa(*TxtMotorista))) return v;
    const db::Field taxa = motoristas_[QStringLiteral("comissao")];
    // A rate never filled in and a rate of zero mean the same, a driver without commission.
    if (taxa.isNull() || taxa.toCurrency().isZero()) return v;
    // This changes the box on screen. gravaComLancamentos calls viagem before SalvaConhecimento,
    // so the zero written here is also what the box gives when the waybill is stored. For a driver
    // without commission the box stays empty.
    if (TxtSeguro->text().isEmpty()) TxtSeguro->setText(QStringLiteral("0"));
    // An insurance that cannot be read as an amount counts as zero, so it does not stop the
    // commission.
    if (valorFrete)
        v.comissao = frete::comissao(Quantity::fromCurrencyColumn(taxa.toCurrency()), *valorFrete,
                                     ui::amountIn(*TxtSeguro).value_or(Currency()));
    return v;
}

// Runs the writes as one transaction: all of them reach the database or none.
// A save checks in it the codes of the window's boxes; a cancel or a delete
// stores nothing of them.
bool FrmConhecimento::transacao(const std::function<void()>& escrita, bool confereCodigos) {
    // Another turn happens only when the user answers a failed posting with a retry; the other
    // ends return. Each turn opens a new transaction and runs the writes from the beginning, so
    // escrita must be repeatable and must not depend on what a failed turn left behind.
    for (;;) {
        try {
            if (confereCodigos) {
                EscreveComCodigos(*this, escrita);
            } else {
                db::Transaction transacao(Sessao().BancoDados);
                escrita();
                // Reached only if escrita returned normally. An exception skips the commit, and
                // with it goes whatever had been written in this turn.
                transacao.commit();
            }
            return true;
        } catch (const FalhaNoLancamento& falha) {
            // The failure of a ledger posting carries the ledger's own line for the message, and
            // it is the one failure that offers a retry from here.
            if (TentaDeNovo(falha.erro, {.texto = QStringLiteral("Atenção!!!\r\r") + falha.linha +
                                                  QStringLiteral("\r\r'%1'\r\rDeseja tentar novamente?"),
                                         .estilo = 52}) != RespostaAoErro::Repete)
                return false;
        } catch (const CodigoNaoCadastrado& recusa) {
            AvisaNaoCadastrado(recusa);
            return false;
        } catch (const RecusaDoPrograma& recusa) {
            // A refusal is a decision of the window's own rules and not a database failure: its
            // text is shown as it stands and the same press is not repeated.
            mensagem(recusa.mensagem(), 48, true);
            return false;
        } catch (const db::Error& erro) {
            reportaErro(erro);
            return false;
        }
    }
}

bool FrmConhecimento::gravaComLancamentos(const QString& numero, bool novo) {
    return transacao([&] {
        // Comes before any write, so an unknown vehicle is refused with its own wording.
        exigeVeiculo(veiculos_, *TxtVeiculo, *LblDescVeiculo,
                     QStringLiteral("Atanção!!! Este veículo não está cadastrado."));
        // The trip is read before the waybill is stored, and the order of the next three steps
        // matters: the old postings must go before the new ones are made, or the comparison and
        // the removal would meet the new ones as well. A refusal while removing undoes the waybill
        // just written, since all of it is one transaction.
        const Viagem lancamentos = viagem(numero);
        SalvaConhecimento(numero, novo);
        removeLancamentosLidos(numero, novo);
        LancaViagem(Sessao().BancoDados, lancamentos);
    }, true);
}

// Read with the waybill shown, or with the number of a new one: a file held
// leaves them unread, told.
void FrmConhecimento::leLancamentos(const QString& numero) {
    try {
        // The number is kept beside the picture, so postings read for one waybill are never taken
        // for those of another number typed later.
        lancamentosLidos_ = LancamentosLidos{numero, RetratoDosLancamentosDaViagem(Sessao().BancoDados, numero)};
    } catch (const db::Error& erro) {
        lancamentosLidos_.reset();
        reportaErro(erro);
    }
}

// Inside the write: the trip's postings go only as they were read. Those of
// a stored waybill changed since it was shown (or never read) refuse, until
// it is shown again. A new waybill's number may carry postings no waybill
// owns any more; changed since the number was read, or there and never
// read, they refuse once, told, and this read is what the next save of the
// number replaces: the clerk is never kept from saving it.
void FrmConhecimento::removeLancamentosLidos(const QString& numero, bool novo) {
    const db::Database& banco = Sessao().BancoDados;
    // A picture of a different number counts as not read.
    const bool lidos = lancamentosLidos_ && lancamentosLidos_->numero == numero;
    // A new waybill whose number was never read shows no postings.
    const QString mostrado = lidos ? lancamentosLidos_->retrato : QString();
    if ((lidos || novo) && LinhaMostrada::confere(mostrado, RetratoDosLancamentosDaViagem(banco, numero)) ==
                               LinhaMostrada::Situacao::Igual) {
        // The removal happens in the same transaction as the comparison, so what is deleted is
        // what was just found equal.
        RemoveLancamentosDaViagem(banco, numero);
        return;
    }
    // For a stored waybill the picture is left as it was, so pressing the command again refuses
    // again. For a new one the picture is renewed below, which is why its second press goes
    // through.
    if (!novo)
        throw RecusaDoPrograma(QStringLiteral("Atenção!!! Os lançamentos do conhecimento %1 nas fichas do veículo e "
                                              "do motorista foram alterados depois de exibido o conhecimento nesta "
                                              "tela. Verifique!!!")
                                   .arg(numero));
    // Set before the throw. The refusal undoes the database writes but not this member, and
    // CmdGravar_Click returns without clearing the window, so the picture is still there at the
    // next press. If the postings change once more in between, the save refuses once more.
    lancamentosLidos_ = LancamentosLidos{numero, RetratoDosLancamentosDaViagem(banco, numero)};
    throw RecusaDoPrograma(QStringLiteral("Atenção!!! Há lançamentos do conhecimento %1 nas fichas do veículo e do "
                                          "motorista que esta tela não exibiu. Gravando de novo, eles serão "
                                          "substituídos. Verifique!!!")
                               .arg(numero));
}

// A new waybill never takes a number another desk stored first; a change
// finds its waybill still there and not settled or cancelled meanwhile.
void FrmConhecimento::SalvaConhecimento(const QString& numero, bool novo) {
    // The seek works on the index currently chosen, so it is set each time instead of relying on
    // what an earlier operation left.
    conhecimentos_.setIndex(QStringLiteral("Conhecimento1"));
    conhecimentos_.seek({numero});
    const bool existe = !conhecimentos_.noMatch();
    if (novo && existe) throw RecusaDoPrograma(QStringLiteral("Outro usuário já gravou um conhecimento com este número."));
    if (!novo && !existe) mostrado_.recusaExcluida(conhecimentos_);
    // Another desk may have settled or cancelled it since it was shown here.
    if (!novo && conhecimentos_[QStringLiteral("Baixado")].toString() == QStringLiteral("S"))
        throw RecusaDoPrograma(MensagemBaixado);
    if (!novo && conhecimentos_[QStringLiteral("Cancelada")].toBool()) throw RecusaDoPrograma(MensagemCancelado);
    // Nor changed there in any other way: what was typed stays on screen.
    if (!novo) mostrado_.exigeIgual(conhecimentos_, QStringLiteral("Conhecimento1"));
    try {
        if (novo)
            conhecimentos_.addNew();
        else
            conhecimentos_.edit();
        GravaDados(conhecimentos_, novo);
        conhecimentos_.update();
    } catch (const db::Error&) {
        // A row left in editing would get in the way of the retry or of the next command on this
        // recordset. The error then goes on to transacao, which ends the transaction and tells the
        // user.
        if (conhecimentos_.editMode() != db::EditMode::None) conhecimentos_.cancelUpdate();
        throw;
    }
}

void FrmConhecimento::GravaDados(db::Recordset& rs, bool novo) {
    // The key is written from the typed number in its five-place form, the same form that
    // numeroDaTelaConfere compares.
    rs[QStringLiteral("Conhecimento")] = CodigoDigitado(TxtConhecimento->text(), 5);
    gravaColunas(rs, campos(), novo, "Conhecimento");
    // A change does not reopen a settled waybill by this line, because SalvaConhecimento has
    // already refused one whose Baixado is "S".
    rs[QStringLiteral("Baixado")] = QStringLiteral("N");
    rs[QStringLiteral("BaixadoRecebido")] = QStringLiteral("N");
}

// The print comes between the storing and the clearing: it needs the waybill already in the
// database and its number still in the box. A save that fails returns early and leaves everything
// typed on screen.
void FrmConhecimento::CmdGravar_Click() {
    if (!camposObrigatorios()) return;
    {
        const ui::BusyCursor ampulheta;
        // The print reads the stored number back from the box.
        TxtConhecimento->setText(CodigoDigitado(TxtConhecimento->text(), 5));
        if (!gravaComLancamentos(TxtConhecimento->text(), true)) return;
        mensagem(QStringLiteral("Deseja imprimir o conhecimento?"), 292);
        // The question leaves its answer in the session, so it must be read before another message
        // can overwrite it.
        if (Sessao().MsgResposta == ui::vbYes) cmdImprimir_Click();
    }
    LimpaCamposFoco();
}

// Change, cancel and delete act on the waybill that was shown, and only while
// the number box still names it.
bool FrmConhecimento::numeroDaTelaConfere() {
    // With nothing shown it refuses too. The box is brought to the stored form before comparing,
    // so a number typed again in a shorter way still counts as the same.
    if (!mostrado_.vazia() && CodigoDigitado(TxtConhecimento->text(), 5) == mostrado_.codigo()) return true;
    mensagem(QStringLiteral("OPERAÇÃO ILEGAL. Você não pode apagar o código e tentar fazer modificações ou exclusão "
                            "no mesmo registro."),
             16);
    return false;
}

// A cancel or a delete takes the advance or the balance paid to the driver
// with the waybill: one paid at another desk since it was shown refuses them
// as a change of the waybill itself does. A waybill whose balance is settled,
// at this desk too, takes no cancel or delete.
void FrmConhecimento::exigeComoMostrado() {
    // This method seeks no row itself: the test of Baixado, and the edit that CmdCancelar_Click
    // makes afterwards, work on the row that the two comparisons leave current. It must run inside
    // the write, so that nothing comes between the check and the change.
    mostrado_.exigeIgual(conhecimentos_, QStringLiteral("Conhecimento1"));
    liquidacao_.exigeIgual(conhecimentos_, QStringLiteral("Conhecimento1"));
    if (conhecimentos_[QStringLiteral("Baixado")].toString() == QStringLiteral("S")) throw RecusaDoPrograma(MensagemBaixado);
}

void FrmConhecimento::CmdAlterar_Click() {
    if (!camposObrigatorios() || !numeroDaTelaConfere()) return;
    {
        const ui::BusyCursor ampulheta;
        // The change goes to the number that was shown and not to the text of the box, which the
        // line above has just found to name the same waybill. On failure the window keeps what was
        // typed.
        if (!gravaComLancamentos(mostrado_.codigo(), false)) return;
    }
    LimpaCamposFoco();
}

// A cancel or delete told busy, or refused because another desk changed the
// waybill since it was shown, stores nothing and leaves it on screen for the
// same press; any other end clears the window.
void FrmConhecimento::CmdCancelar_Click() {
    // The middle condition spares a message. With a number typed but no waybill shown, nothing is
    // said and the window is merely cleared; with the number erased, numeroDaTelaConfere explains
    // the refusal first. Answering no to the question also clears the window.
    if (pergunta(QStringLiteral("Atenção!!! Você deseja CANCELAR este conhecimento?")) &&
        (TxtConhecimento->text().isEmpty() || !mostrado_.vazia()) && numeroDaTelaConfere()) {
        const QString numero = mostrado_.codigo();
        const bool cancelado = transacao([this, numero] {
            // Changed or deleted at another desk since it was shown, it is
            // said so and stays on screen.
            exigeComoMostrado();
            try {
                conhecimentos_.edit();
                // A cancelled waybill keeps its row and its number and is only marked, while a
                // delete removes the row. Both take the trip's ledger postings away.
                conhecimentos_[QStringLiteral("Cancelada")] = true;
                conhecimentos_.update();
            } catch (const db::Error&) {
                if (conhecimentos_.editMode() != db::EditMode::None) conhecimentos_.cancelUpdate();
                throw;
            }
            // Passing false treats the waybill as stored: postings changed since it was shown
            // refuse the cancel, and the mark set above is undone with the transaction.
            removeLancamentosLidos(numero, false);
        });
        if (!cancelado) return;
    }
    LimpaCamposFoco();
}

void FrmConhecimento::CmdExcluir_Click() {
    // The same conditions as for a cancel, with the same ends: no waybill shown, a refused number
    // or a negative answer clears the window without deleting.
    if (pergunta(QStringLiteral("Exclui o conhecimento atual?")) &&
        (TxtConhecimento->text().isEmpty() || !mostrado_.vazia()) && numeroDaTelaConfere()) {
        const ui::BusyCursor ampulheta;
        // Copied before the write, and the statement deletes by this copy instead of reading the
        // box again.
        const QString numero = mostrado_.codigo();
        const bool excluido = transacao([this, numero] {
            // Changed or deleted at another desk since it was shown, it is
            // said so and stays on screen.
            exigeComoMostrado();
            Sessao().BancoDados.execute(QStringLiteral("DELETE FROM Conhecimento WHERE Conhecimento = ?"), {numero});
            // Comes after the delete but in the same transaction, so a refusal over changed
            // postings brings the waybill back.
            removeLancamentosLidos(numero, false);
        });
        if (!excluido) return;
    }
    LimpaCamposFoco();
}

// The printing routine gets the database and the number, not the boxes, so it is the stored
// waybill that is looked for. The number is read from the box when the function runs, which is why
// the box must not be cleared before imprime has finished with it.
void FrmConhecimento::cmdImprimir_Click() {
    imprime(
        QStringLiteral("Conhecimento ") + TxtConhecimento->text(),
        [this](print::Printer& impressora) {
            ImprimeConhecimento(Sessao().BancoDados, impressora, TxtConhecimento->text(), Sessao().UsuarioAtual);
        },
        QStringLiteral("A impressora não pôde receber o conhecimento."));
}
