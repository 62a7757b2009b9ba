/*
 * Builds and runs the entry window for a loading order: its boxes, their link to table columns,
 * and the commands to save, change, delete, print and search. The list made by colunas() is what
 * clearing, showing, locking and writing work from, so the controls must exist before it is built.
 * MostraDados copies the current ordens_ record to the screen and keeps a snapshot in mostrada_,
 * which change and delete compare with both the number box and the stored record. The writes pass
 * through grava, which turns a refusal or an engine error into a message and a false result.
 */
#include "transport/CamposDaOrdem.h"

#include "core/BancoDados.h"
#include "core/Calendario.h"
#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "core/RecusaDoPrograma.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/Clock.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/Numeracao.h"
#include "transport/ControlesDeDocumento.h"
#include "transport/ImpressaoOrdemCarregamento.h"

#include <QSignalBlocker>

using namespace documento;

namespace {

// In twips, 1440 to the inch: 11520 is a window 8 inches wide. Positions and sizes in the layout
// methods use the same unit.
constexpr int LarguraJanela = 11520;
// Length of an order number. It limits the number box and is the width CodigoDigitado lays the
// number out to, so box and lookups have to share it.
constexpr int Digitos = 6;

// Shared by CmdGravar_Click, when the number is already stored, and CmdAlterar_Click, when the
// record found carries another number.
const QString MensagemDuplicada = QStringLiteral(
    "ATENÇÃO!!! Você esta tentando gravar uma ordem carregamento já cadastrado no sistema. VERIFIQUE!!!");
const QString MensagemBaixada = QStringLiteral(
    "ATENÇÃO!!! Esta ordem carregamento já foi baixada, impossibilitando assim qualquer alteração na mesma. "
    "Verifique.");

}  // namespace

FrmOrdemCarregamento::~FrmOrdemCarregamento() = default;

// Builds and connects the controls only; the tables are opened in Form_Load, which also puts the
// window in its starting state.
FrmOrdemCarregamento::FrmOrdemCarregamento(QWidget* parent) : JanelaDeViagem(parent) {
    setObjectName(QStringLiteral("FrmOrdemCarregamento"));
    setWindowTitle(QStringLiteral("Ordem Carregamento"));
    criaControles();
}

// ---- layout -----------------------------------------------------------------

void FrmOrdemCarregamento::criaControles() {
    ui::setWidthTwips(*this, LarguraJanela);
    ui::setHeightTwips(*this, 6600);
    // These four methods give the control members their values. The steps after them use those
    // pointers, so none of them can move above this block.
    criaCabecalho();
    criaProdutos();
    criaMotoristaEValores();
    criaBotoes();
    Mensagem = criaMensagem(6180, QStringLiteral("Tela de cadastramento de Ordem de Carregamento."));
    ligaNumeroEData();
    ligaCadastros();
    ligaVeiculo();
    ligaNumeros();
    ligaTextosLivres();
    // colunas() copies the pointers as they are now, so a control created later would be listed
    // without its widget.
    ligaCampos(colunas(), {CmdGravar, CmdAlterar, CmdExcluir, cmdImprimir, CmdLimpar, CmdFechar});
    // Comes last, with the controls in place: handlers such as CmdGravar_Click have no connect of
    // their own here and are matched to controls by name. Renaming a control means renaming its
    // handlers too.
    ui::connectHandlersByName(*this);
}

// The order's boxes in the order Tab takes them, each waiting for the box it
// needs. A settled order locks its route, first product line, driver,
// vehicle, amounts and notes; the number, the city, the species, the other
// two product lines and the tolerance stay open. The amounts and weights are
// kept as the text their boxes show, the tolerance in its own pattern.
ColunasDoRegistro FrmOrdemCarregamento::colunas() {
    // The gates form a chain: number, date, origin, destination, product. With the destination
    // still empty, the first product line is held back, and with it the driver and the vehicle,
    // which wait for TxtProduto. Changing one gate therefore affects the boxes further down.
    ColunasDoRegistro colunas = {
        colunaDe::texto("CartaFrete", TxtCartaFrete).enterDaJanela().aberta(),
        colunaDe::botao(CmdPesquisa1),
        colunaDe::data("Data", TxtData).portao(TxtCartaFrete).enterDaJanela(),
        colunaDe::botao(CmdCalendario),
        colunaDe::texto("local", TxtLocal).portao(TxtCartaFrete).enterDaJanela().aberta(),
        colunaDe::botao(CmdLocal).aberta(),
        colunaDe::codigo("Origem", TxtOrigem).portao(TxtData).enterDaJanela(),
        colunaDe::botao(CmdPesquisa2),
        colunaDe::texto("DescOrigem", LblDescOrigem),
        colunaDe::texto("DescLocalColeta", TxtColeta).portao(TxtOrigem).enterDaJanela(),
        colunaDe::botao(CmdPesquisa8),
        colunaDe::codigo("Destino", TxtDestino).portao(TxtOrigem).enterDaJanela(),
        colunaDe::botao(CmdPesquisa3),
        colunaDe::texto("DescDestino", LblDescDestino),
        colunaDe::texto("DescLocalEntrega", TxtEntrega).portao(TxtDestino).enterDaJanela(),
        colunaDe::botao(CmdPesquisa9),
        colunaDe::codigo("produto", TxtProduto).portao(TxtDestino).enterDaJanela(),
        colunaDe::botao(CmdPesquisa4),
        colunaDe::texto("DescProduto", LblDescProduto),
        colunaDe::codigo("especie", TxtEspecie).portao(TxtProduto).enterDaJanela().aberta(),
        colunaDe::botao(CmdEspecie).aberta(),
        colunaDe::texto("Descespecie", LblDescEspecie),
        colunaDe::texto("Pedido", TxtPedido).portao(TxtProduto),
        colunaDe::quantidade("PesoSaida", TxtPesoSaida).guarda(Guarda::Texto).vazio(Vazio::Texto).enterDaJanela(),
    };
    // The second and third product lines, whose columns are named as the first's with the line's number.
    struct Linha {
        ui::TextBox* produto;
        ui::CommandButton* botaoProduto;
        ui::Label* descProduto;
        ui::TextBox* especie;
        ui::CommandButton* botaoEspecie;
        ui::Label* descEspecie;
        ui::TextBox* pedido;
        ui::TextBox* peso;
        // Column names in a fixed order, read below by index: 0 product, 1 its description, 2
        // species, 3 its description, 4 order reference, 5 weight.
        const char* campos[6];
    };
    // Both extra lines wait for TxtDestino and not for the line before them, so the third can be
    // filled while the second is blank. Within a line, species and order reference wait for that
    // line's own product.
    for (const Linha& l :
         {Linha{TxtProduto2, SSCommand1, LblDescProduto2, TxtEspecie2, SSCommand2, LblDescEspecie2, TxtPedido2,
                TxtPesoSaida2, {"produto2", "DescProduto2", "especie2", "Descespecie2", "Pedido2", "PesoSaida2"}},
          {TxtProduto3, SSCommand3, LblDescProduto3, TxtEspecie3, SSCommand4, LblDescEspecie3, TxtPedido3,
           TxtPesoSaida3, {"produto3", "DescProduto3", "especie3", "Descespecie3", "Pedido3", "PesoSaida3"}}})
        colunas.insert(colunas.end(),
                       {colunaDe::codigo(l.campos[0], l.produto).portao(TxtDestino).enterDaJanela().aberta(),
                        colunaDe::botao(l.botaoProduto).aberta(),
                        colunaDe::texto(l.campos[1], l.descProduto),
                        colunaDe::codigo(l.campos[2], l.especie).portao(l.produto).enterDaJanela().aberta(),
                        colunaDe::botao(l.botaoEspecie).aberta(),
                        colunaDe::texto(l.campos[3], l.descEspecie),
                        colunaDe::texto(l.campos[4], l.pedido).portao(l.produto).aberta(),
                        colunaDe::quantidade(l.campos[5], l.peso)
                            .guarda(Guarda::Texto)
                            .vazio(Vazio::Texto)
                            .enterDaJanela()
                            .aberta()});
    // Added after the product lines because the order of the list is the Tab order. Driver and
    // vehicle depend on the first product alone. The two freight columns are easy to swap: FreteC
    // holds TxtFreteEmpresa and Frete holds TxtFreteMotorista.
    colunas.insert(colunas.end(), {colunaDe::codigo("Motorista", TxtMotorista).portao(TxtProduto).enterDaJanela(),
                                   colunaDe::botao(CmdPesquisa5),
                                   colunaDe::texto("DescMotorista", LblDescMotorista),
                                   colunaDe::texto("Veiculo", TxtVeiculo).portao(TxtProduto).enterDaJanela(),
                                   colunaDe::botao(CmdPesquisa6),
                                   colunaDe::texto("DescVeiculo", LblDescVeiculo),
                                   colunaDe::dinheiro("FreteC", TxtFreteEmpresa)
                                       .guarda(Guarda::Texto)
                                       .vazio(Vazio::Texto)
                                       .enterDaJanela(),
                                   colunaDe::dinheiro("Frete", TxtFreteMotorista)
                                       .guarda(Guarda::Texto)
                                       .vazio(Vazio::Texto)
                                       .enterDaJanela(),
                                   colunaDe::dinheiro("Adiantamento", TxtAdiantamento)
                                       .guarda(Guarda::Texto)
                                       .vazio(Vazio::Texto)
                                       .enterDaJanela(),
                                   colunaDe::texto("tolerancia", TxtTolerancia).enterDaJanela().aberta(),
                                   colunaDe::texto("adiantP", TxtAdiantP).portao(TxtProduto),
                                   colunaDe::texto("saldop", TxtSaldoP).portao(TxtProduto).enterDaJanela()});
    return colunas;
}

void FrmOrdemCarregamento::criaCabecalho() {
    // The numbers are left, top and width. A label sits 30 twips below the top of its box, 180
    // against 150, so that their texts line up; the three rows of boxes start at 150, 570 and 990,
    // 420 apart.
    rotulo(this, QStringLiteral("Nº Ordem.........:"), 120, 180, 1860);
    TxtCartaFrete = caixa(this, "TxtCartaFrete", Digitos,
                          QStringLiteral("Digite aqui o nº da ordem carregamento ou Pressione <Enter> p/ consultar."),
                          1980, 150, 900);
    CmdPesquisa1 = pesquisa(this, "CmdPesquisa1",
                            QStringLiteral("Abre uma janela de consulta de cartas frete cadastradas."), 2895, 150);
    // An empty label drawn as a box around the date and its calendar button.
    Label18 = rotulo(this, QString(), 3300, 105, 2280);
    // rotulo takes no height, so the geometry is set again with one. From 105 to 510, the frame
    // encloses the date box and its button, which start at 150.
    ui::setGeometryTwips(*Label18, 3300, 105, 2280, 405);
    Label18->setObjectName(QStringLiteral("Label18"));
    Label18->setFrameShape(QFrame::Box);
    ui::setHint(*Label18, QStringLiteral("Digite aqui a data."));
    rotulo(this, QStringLiteral("Data:"), 3360, 180, 540);
    TxtData = caixa<ui::MaskEdBox>(this, "TxtData", 10, QString(), 3900, 150, 1260);
    // Ten characters with the slashes, the same as the length given to the box above.
    TxtData->setMask(QStringLiteral("##/##/####"));
    CmdCalendario = pesquisa(this, "CmdCalendario",
                             QStringLiteral("Abre um calendário p/ seleção ou visualização de datas."), 5175, 150);
    LblLocal = rotulo(this, QStringLiteral("Local.............:"), 5640, 180, 1740);
    LblLocal->setObjectName(QStringLiteral("LblLocal"));
    TxtLocal = caixa<ui::CompletingTextBox>(this, "TxtLocal", 45,
                                            QStringLiteral("Digite aqui a cidade ou Pressione <Enter> p/ consultar."),
                                            7380, 150, 3660);
    CmdLocal = pesquisa(this, "CmdLocal", QString(), 11055, 150);

    const QString dicaClientes = QStringLiteral("Abre uma janela de consulta de clientes cadastrados.");
    const QString dicaLocais = QStringLiteral("Abre uma tela de consulta de locais cadastrados.");
    rotulo(this, QStringLiteral("Origem...........:"), 120, 600, 1860);
    TxtOrigem = caixa(this, "TxtOrigem", 4,
                      QStringLiteral("Digite aqui o cliente origem ou pressione <Enter> para consultar."), 1980, 570, 600);
    CmdPesquisa2 = pesquisa(this, "CmdPesquisa2", dicaClientes, 2595, 570);
    LblDescOrigem = descricao(this, "LblDescOrigem", 2970, 570, 2460);
    rotulo(this, QStringLiteral("Local Coleta.....:"), 5520, 600, 1860);
    TxtColeta = caixa<ui::CompletingTextBox>(this, "TxtColeta", 40, QStringLiteral("Digite aqui o local de coleta. "),
                                             7380, 570, 3660);
    CmdPesquisa8 = pesquisa(this, "CmdPesquisa8", dicaLocais, 11055, 570);

    rotulo(this, QStringLiteral("Destino..........:"), 120, 1020, 1860);
    TxtDestino = caixa(this, "TxtDestino", 4,
                       QStringLiteral("Digite aqui o cliente destino ou pressione <Enter> para consultar."), 1980, 990,
                       600);
    CmdPesquisa3 = pesquisa(this, "CmdPesquisa3", dicaClientes, 2595, 990);
    LblDescDestino = descricao(this, "LblDescDestino", 2970, 990, 2460);
    rotulo(this, QStringLiteral("Local Entrega....:"), 5520, 1020, 1860);
    TxtEntrega = caixa<ui::CompletingTextBox>(this, "TxtEntrega", 40, QStringLiteral("Digite aqui o local de entrega."),
                                              7380, 990, 3660);
    CmdPesquisa9 = pesquisa(this, "CmdPesquisa9", dicaLocais, 11055, 990);
}

void FrmOrdemCarregamento::criaProdutos() {
    // The control fields are references to the window's own pointers, so what the loop creates is
    // stored in the members. Plain pointers here would leave TxtProduto and the others unset.
    struct Linha {
        ui::TextBox*& produto;
        const char* nomeProduto;
        ui::CommandButton*& botaoProduto;
        const char* nomeBotaoProduto;
        ui::Label*& descProduto;
        const char* nomeDescProduto;
        ui::TextBox*& pedido;
        const char* nomePedido;
        ui::TextBox*& especie;
        const char* nomeEspecie;
        ui::CommandButton*& botaoEspecie;
        const char* nomeBotaoEspecie;
        ui::Label*& descEspecie;
        const char* nomeDescEspecie;
        ui::TextBox*& peso;
        const char* nomePeso;
    };
    // The values must follow the field order of the struct. Here the order reference comes before
    // the species, while the struct in colunas() has it after the species, so a row cannot be
    // copied from one to the other.
    const Linha linhas[] = {
        {TxtProduto, "TxtProduto", CmdPesquisa4, "CmdPesquisa4", LblDescProduto, "LblDescProduto", TxtPedido,
         "TxtPedido", TxtEspecie, "TxtEspecie", CmdEspecie, "CmdEspecie", LblDescEspecie, "LblDescEspecie",
         TxtPesoSaida, "TxtPesoSaida"},
        {TxtProduto2, "TxtProduto2", SSCommand1, "SSCommand1", LblDescProduto2, "LblDescProduto2", TxtPedido2,
         "TxtPedido2", TxtEspecie2, "TxtEspecie2", SSCommand2, "SSCommand2", LblDescEspecie2, "LblDescEspecie2",
         TxtPesoSaida2, "TxtPesoSaida2"},
        {TxtProduto3, "TxtProduto3", SSCommand3, "SSCommand3", LblDescProduto3, "LblDescProduto3", TxtPedido3,
         "TxtPedido3", TxtEspecie3, "TxtEspecie3", SSCommand4, "SSCommand4", LblDescEspecie3, "LblDescEspecie3",
         TxtPesoSaida3, "TxtPesoSaida3"},
    };
    // A product line takes two rows, 390 plus 480 twips, so the lines start at 1560, 2430 and
    // 3300. The loop ends with y at 4170, exactly where criaMotoristaEValores puts its first row;
    // a further line would need the rows and buttons below moved down by 870.
    int y = 1560;
    for (const Linha& l : linhas) {
        rotulo(this, QStringLiteral("Produto...........:"), 120, y + 30, 1860);
        l.produto = caixa(this, l.nomeProduto, 3,
                          QStringLiteral("Digite aqui o código do produto ou pressione <Enter> para consultar."), 1980,
                          y, 600);
        // l.produto refers to the member just assigned, so the comparison holds for the first line
        // alone, and only that line's button gets a hint. The species button further down is
        // treated the same way.
        l.botaoProduto = pesquisa(this, l.nomeBotaoProduto,
                                  l.produto == TxtProduto
                                      ? QStringLiteral("Abre uma janela de consulta de produtos cadastrados.")
                                      : QString(),
                                  2595, y);
        l.descProduto = descricao(this, l.nomeDescProduto, 2970, y, 4380);
        rotulo(this, QStringLiteral("Pedido nº.:"), 7560, y + 30, 1260);
        l.pedido = caixa(this, l.nomePedido, 15, QStringLiteral("Digite aqui o nº da nota fiscal."), 8820, y, 2220);
        y += 390;
        rotulo(this, QStringLiteral("Especie...........:"), 120, y + 30, 1860);
        l.especie = caixa(this, l.nomeEspecie, 3,
                          QStringLiteral("Digite aqui o código da espécie ou pressione <Enter> p/ consultar."), 1980, y,
                          600);
        l.botaoEspecie = pesquisa(this, l.nomeBotaoEspecie,
                                  l.especie == TxtEspecie ? QStringLiteral("Abre uma janela de espécies cadastradas.")
                                                          : QString(),
                                  2595, y);
        l.descEspecie = descricao(this, l.nomeDescEspecie, 2970, y, 4380);
        rotulo(this, QStringLiteral("Peso Saída...:"), 7560, y + 30, 1260);
        l.peso = caixa(this, l.nomePeso, 10, QStringLiteral("Digite aqui o peso de saída."), 8820, y, 1320, true);
        y += 480;
    }
}

void FrmOrdemCarregamento::criaMotoristaEValores() {
    // The rows here have fixed tops at 4170, 4590 and 5010 and do not follow the product loop.
    rotulo(this, QStringLiteral("Motorista.........:"), 120, 4200, 1860);
    TxtMotorista = caixa(this, "TxtMotorista", 4,
                         QStringLiteral("Digite aqui o código do motorista ou pressione <Enter> para consultar."), 1980,
                         4170, 600);
    CmdPesquisa5 = pesquisa(this, "CmdPesquisa5",
                            QStringLiteral("Abre uma janela de consulta de motoristas cadastrados."), 2595, 4170);
    LblDescMotorista = descricao(this, "LblDescMotorista", 2970, 4170, 2460);
    rotulo(this, QStringLiteral("Veículo..........:"), 5520, 4200, 1860);
    TxtVeiculo = caixa(this, "TxtVeiculo", 7,
                       QStringLiteral("Digite aqui a placa do veículo ou pressione <Enter> para consultar."), 7380, 4170,
                       900);
    CmdPesquisa6 = pesquisa(this, "CmdPesquisa6",
                            QStringLiteral("Abre uma janela de consulta de veículos cadastrados."), 8295, 4170);
    LblDescVeiculo = descricao(this, "LblDescVeiculo", 8670, 4170, 2370);

    rotulo(this, QStringLiteral("Frete Empresa.....:"), 120, 4620, 1860);
    TxtFreteEmpresa = caixa(this, "TxtFreteEmpresa", 10, QStringLiteral("Digite aqui o valor do frete da empresa."),
                            1980, 4590, 1320, true);
    rotulo(this, QStringLiteral("Frete Motorista:"), 3600, 4620, 1620);
    TxtFreteMotorista = caixa(this, "TxtFreteMotorista", 10,
                              QStringLiteral("Digite aqui o valor do frete do motorista."), 5220, 4590, 1320, true);
    rotulo(this, QStringLiteral("Adiantamento:"), 6840, 4620, 1500);
    TxtAdiantamento = caixa(this, "TxtAdiantamento", 10, QStringLiteral("Digite aqui o valor do adiantamento."), 8340,
                            4590, 1320, true);

    LblTolerancia = rotulo(this, QStringLiteral("Tolerância:"), 120, 5040, 1200);
    LblTolerancia->setObjectName(QStringLiteral("LblTolerancia"));
    TxtTolerancia = caixa(this, "TxtTolerancia", 5, QStringLiteral("Digite aqui a tolerância de quebra."), 1320, 5010,
                          720, true);
    rotulo(this, QStringLiteral("Adiant. Para.:"), 2280, 5040, 1500);
    TxtAdiantP = caixa(this, "TxtAdiantP", 30, QStringLiteral("Digite aqui o adiantamento o para fim."), 3780, 5010,
                       3000);
    rotulo(this, QStringLiteral("Saldo Para.:"), 6960, 5040, 1320);
    TxtSaldoP = caixa(this, "TxtSaldoP", 30, QStringLiteral("Digite aqui o saldo para o fim."), 8280, 5010, 3000);
}

void FrmOrdemCarregamento::criaBotoes() {
    // The qualified name is needed: this method hides the helper of the same name, and an
    // unqualified call with arguments would not compile. The button members are set by this call.
    JanelaDeTransporte::criaBotoes(
        {{CmdGravar, "CmdGravar", "&Gravar", "Grava o registro contido nos campos."},
         {CmdAlterar, "CmdAlterar", "&Alterar", "Grava a alteração feita no registro."},
         {CmdExcluir, "CmdExcluir", "&Excluir", "Exclui o registro contido nos campos."},
         {cmdImprimir, "cmdImprimir", "&Imprimir", ""},
         {CmdLimpar, "CmdLimpar", "&Limpar", "Limpa os campos da tela."},
         {CmdFechar, "CmdFechar", "&Fechar", "Fecha a janela atual."}},
        5580);
}

// ---- opening and keys -----------------------------------------------------------

void FrmOrdemCarregamento::Form_Load() {
    // Ties each recordset member to its table. The names do not always match: produtos_ reads
    // Produtot and locais_ reads LocalEC.
    const bool aberta = carrega([this] {
        return abreTabelas({{clientes_, "Clientes"}, {produtos_, "Produtot"}, {motoristas_, "Motorista"},
                            {veiculos_, "Veiculo"}, {especies_, "Especie"}, {cidades_, "Cidade"},
                            {ordens_, "OrdemCarregamento"}, {locais_, "LocalEC"}},
                           NaAberturaOcupada::AbreQuandoUsada);
    });
    // If the tables were not opened, the window is not put into its new-order state.
    if (aberta) LimpaTela();
}

void FrmOrdemCarregamento::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    if (!teclaDeData(keyCode, shift, {TxtData})) return;
    // The date has been taken by now; emptying the session's copy keeps it from being picked up
    // again by a later selection.
    Sessao().DataSelecionada.clear();
    TxtOrigem->setFocus();
}

// ---- the record ---------------------------------------------------------------

void FrmOrdemCarregamento::LiberaEdicao(bool liberado) { ativaCampos(liberado); }

// Every box and name of the window, the number box included, emptied without
// what their own editing would do on the way.
void FrmOrdemCarregamento::limpaCaixas() {
    // Tells the boxes' own handlers to stand aside while the columns are emptied. It is lowered
    // again before returning, so a caller that goes on writing boxes has to raise it itself.
    limpando_ = true;
    limpaColunas(campos());
    limpando_ = false;
}

void FrmOrdemCarregamento::LimpaTela() {
    limpaCaixas();
    // With no order remembered, numeroDaTelaConfere refuses change and delete until another one is
    // shown.
    mostrada_.esquece();
    // Lets the notice about a settled order appear again if the same order is opened after a
    // clear.
    avisada_.clear();
    // Undoes the lock MostraDados sets for a settled order; without it the next new order could
    // not be typed.
    LiberaEdicao(true);
    CmdGravar->setEnabled(true);
    // A blank screen can only be saved as new; MostraDados turns these three buttons on again as
    // the order shown allows.
    for (ui::CommandButton* b : {CmdAlterar, CmdExcluir, cmdImprimir}) b->setEnabled(false);
    TxtCartaFrete->setFocus();
}

void FrmOrdemCarregamento::LimpaTelaFoco() {
    LimpaTela();
    TxtCartaFrete->setFocus();
}

void FrmOrdemCarregamento::MostraDados() {
    const db::Recordset& o = ordens_;
    // ordens_ must already stand on the order to show, as it does after a lookup that answered
    // Encontrado.
    const QString numero = o[QStringLiteral("CartaFrete")].toString();
    // Nothing of the order shown before stays on screen, and what is written
    // here is shown as stored: no box completes or resets another on the way.
    limpaCaixas();
    // limpaCaixas has just lowered the flag, so it is raised a second time for the writing.
    limpando_ = true;
    mostraColunas(o, campos());
    // The tolerance stored is shown as its box lays it out; a blank one, empty.
    TxtTolerancia->setText(TxtTolerancia->text().trimmed().isEmpty() ? QString() : ui::figureText(*TxtTolerancia));
    limpando_ = false;
    // Compared: what the window shows or writes, so that a column it keeps
    // nothing of refuses no change.
    mostrada_.guarda(o, numero, {.so = camposDasColunas(campos()) + EscritosAMao});

    // An order that is already stored can be changed but not saved as new.
    CmdGravar->setEnabled(false);
    if (o[QStringLiteral("Baixado")].toString() == QStringLiteral("S")) {
        // Focus moves first, because disabling the widget that holds it makes Qt pass it on to
        // another one. A settled order, Baixado equal to S, can then be printed or cleared but
        // neither changed nor deleted.
        CmdLimpar->setFocus();
        CmdAlterar->setEnabled(false);
        CmdExcluir->setEnabled(false);
        cmdImprimir->setEnabled(true);
        LiberaEdicao(false);
        return;
    }
    for (ui::CommandButton* b : {CmdAlterar, CmdExcluir, cmdImprimir}) b->setEnabled(true);
}

// The columns the writes below store beside the boxes' columns.
const QStringList FrmOrdemCarregamento::EscritosAMao = {QStringLiteral("Baixado"), QStringLiteral("BaixadoRecebido"),
                                                        QStringLiteral("hora")};

// Every box as its text shows it, an empty one as empty text.
void FrmOrdemCarregamento::escreveLinha(bool nova) {
    // Needs an addNew or an edit already open on ordens_ and leaves the update to the caller.
    gravaColunas(ordens_, campos(), nova, nullptr);
    // Written on a change as well as on a new order. EscritosAMao puts Baixado among the compared
    // columns, so an order settled at another desk after it was shown is refused before this line
    // could write N over its S.
    ordens_[QStringLiteral("Baixado")] = QStringLiteral("N");
    ordens_[QStringLiteral("BaixadoRecebido")] = QStringLiteral("N");
}

void FrmOrdemCarregamento::GravaDados() {
    ordens_.addNew();
    escreveLinha(true);
    // Stored for a new order alone, as hours and minutes such as 14:05. AlteraDados does not touch
    // it, so a change keeps the time of the first save.
    ordens_[QStringLiteral("hora")] = Clock::now().time().toString(QStringLiteral("HH:mm"));
    ordens_.update();
}

void FrmOrdemCarregamento::AlteraDados() {
    // Edits the record ordens_ stands on, so the caller has to find the right one and must not
    // move before this call.
    ordens_.edit();
    escreveLinha(false);
    ordens_.update();
}

// ---- the commands ---------------------------------------------------------------

bool FrmOrdemCarregamento::camposObrigatorios() {
    // Of the three product lines only the first is required, and the freight amounts and the
    // advance may stay blank.
    return confereObrigatorios({{TxtData, "O campo referente a data não deve ficar vazio."},
                                {TxtOrigem, "O campo referente a origem não deve ficar vazio."},
                                {TxtDestino, "O campo referente ao destino não deve ficar vazio."},
                                {TxtProduto, "O campo referente ao produto não deve ficar vazio."},
                                {TxtMotorista, "O campo referente ao motorista não deve ficar vazio."},
                                {TxtVeiculo, "O campo referente ao veiculo não deve ficar vazio."},
                                {TxtPesoSaida, "O campo referente ao peso de saída não deve ficar vazio.", "0"}});
}

// The checks and the writes of a command in one write: all of it reaches the
// database or none, and an engine error is reported with the order still on
// screen.
bool FrmOrdemCarregamento::grava(const std::function<void()>& escrita) {
    // False means that nothing was saved and the user has been told. The three commands that call
    // this then return without clearing, so the typed values can be corrected and sent again.
    try {
        EscreveComCodigos(*this, escrita);
        return true;
    } catch (const CodigoNaoCadastrado& recusa) {
        AvisaNaoCadastrado(recusa);
        return false;
    } catch (const RecusaDoPrograma& recusa) {
        mensagem(recusa.mensagem(), 48, true);
        return false;
    } catch (const db::Error& erro) {
        // An error between addNew or edit and update leaves the record half written in memory; it
        // is dropped here so that the next command does not start with an edit pending.
        if (ordens_.editMode() != db::EditMode::None) ordens_.cancelUpdate();
        reportaErro(erro);
        return false;
    }
}

void FrmOrdemCarregamento::CmdGravar_Click() {
    if (!camposObrigatorios()) return;
    if (!TxtCartaFrete->text().isEmpty()) {
        // Laying out the number is not an edit by the user, so the box's signals are held back
        // until the end of this block.
        const QSignalBlocker quieto(TxtCartaFrete);
        TxtCartaFrete->setText(CodigoDigitado(TxtCartaFrete->text(), Digitos));
    }
    const QString numero = TxtCartaFrete->text();
    // A number already in use is no exception: the write ends normally without storing anything,
    // gravada is true, and this flag carries the outcome out. The message is thus shown after the
    // write has closed, not while it is open.
    bool duplicada = false;
    const bool gravada = grava([&] {
        exigeVeiculoDaViagem();
        // seek searches by the index currently set, so the index has to be chosen first.
        ordens_.setIndex(QStringLiteral("OrdemCarregamento1"));
        ordens_.seek({numero});
        duplicada = !ordens_.noMatch();
        if (!duplicada) GravaDados();
    });
    if (!gravada) return;
    if (duplicada) {
        mensagem(MensagemDuplicada, 16, true);
    } else {
        mensagem(QStringLiteral("Deseja imprimir a ordem carregamento?"), 292);
        // The print command reads the number from TxtCartaFrete, so it has to run before
        // LimpaTelaFoco empties the box.
        if (Sessao().MsgResposta == ui::vbYes) cmdImprimir_Click();
    }
    LimpaTelaFoco();
}

// Change and delete act on the order shown, and only while the number box
// still names it.
bool FrmOrdemCarregamento::numeroDaTelaConfere(const QString& recusa) {
    // Both sides are compared in the laid-out form. With order 000451 on screen and the box
    // changed to 000452, the test fails, the caller's text is shown and the command stops. It also
    // fails when no order is shown or the box is empty.
    const QString numero = TxtCartaFrete->text();
    if (!mostrada_.vazia() && !numero.isEmpty() && CodigoDigitado(numero, Digitos) == mostrada_.codigo()) {
        // Puts the stored form of the number back in the box without setting off its handlers.
        const QSignalBlocker quieto(TxtCartaFrete);
        TxtCartaFrete->setText(mostrada_.codigo());
        return true;
    }
    mensagem(recusa, 16);
    return false;
}

void FrmOrdemCarregamento::CmdAlterar_Click() {
    if (!camposObrigatorios()) return;
    if (!numeroDaTelaConfere(QStringLiteral("OPERAÇÃO ILEGAL. Você não pode apagar ou modificar o codigo e tentar fazer "
                                            "modificações ou exclusão no mesmo registro."))) {
        LimpaTelaFoco();
        return;
    }
    // Taken from the snapshot and not from the box, so the search looks for the order that was
    // shown.
    const QString numero = mostrada_.codigo();
    bool outra = false;
    const bool gravada = grava([&] {
        exigeVeiculoDaViagem();
        ordens_.setIndex(QStringLiteral("OrdemCarregamento1"));
        ordens_.seek({numero});
        // Another desk may have deleted it since it was shown here.
        if (ordens_.noMatch()) mostrada_.recusaExcluida(ordens_);
        // The index may accept a match that is not the same text, so the stored number is compared
        // exactly. If it differs, nothing is written and the message follows once the write has
        // closed.
        outra = ordens_[QStringLiteral("CartaFrete")].toString() != numero;
        if (outra) return;
        // Nor changed there since: what was typed stays on screen.
        mostrada_.exigeIgual(ordens_, QStringLiteral("OrdemCarregamento1"));
        // Reached only when the order still exists, has the same number and matches the snapshot.
        // The tests come before the edit, so a refusal leaves no edit pending on the record.
        AlteraDados();
    });
    // A refused or failed change keeps the typed values on screen; the other outcomes go on to
    // clear it.
    if (!gravada) return;
    if (outra) mensagem(MensagemDuplicada, 16, true);
    LimpaTelaFoco();
}

void FrmOrdemCarregamento::CmdExcluir_Click() {
    // The question is asked first. Answering no skips the number check and the delete and goes
    // straight to clearing the screen, as does a number that does not match.
    if (pergunta(QStringLiteral("Elimina o registro atual?")) &&
        numeroDaTelaConfere(QStringLiteral("OPERAÇÃO ILEGAL. Você não pode apagar o codigo e tentar fazer modificações "
                                           "ou exclusão no mesmo registro."))) {
        const QString numero = mostrada_.codigo();
        const bool excluida = grava([this, &numero] {
            // Deleted or changed at another desk since it was shown, it stays.
            mostrada_.exigeIgual(ordens_, QStringLiteral("OrdemCarregamento1"));
            // The number is passed as a parameter, so the SQL text stays the same whatever it
            // contains.
            Sessao().BancoDados.execute(QStringLiteral("DELETE FROM OrdemCarregamento WHERE CartaFrete = ?"), {numero});
        });
        if (!excluida) return;
    }
    LimpaTelaFoco();
}

void FrmOrdemCarregamento::cmdImprimir_Click() {
    const QString numero = TxtCartaFrete->text();
    imprime(
        QStringLiteral("Ordem Carregamento ") + numero,
        [numero](print::Printer& impressora) {
            // Printing gets the database and the number, not the boxes, so it shows the order as
            // stored, without edits that were not saved. The number is captured by value and no
            // longer depends on the box.
            ImprimeOrdemCarregamento(Sessao().BancoDados, impressora, numero, Sessao().UsuarioAtual);
        },
        QStringLiteral("A impressora não pôde receber a ordem de carregamento."));
}

void FrmOrdemCarregamento::CmdLimpar_Click() { LimpaTelaFoco(); }

void FrmOrdemCarregamento::CmdFechar_Click() {
    Mensagem->setText(QStringLiteral("Por favor clique com o mouse ou Pressione <Esc>."));
}

void FrmOrdemCarregamento::CmdCalendario_Click() {
    // Keeps for the button the rule the date box has in colunas(): no date before there is an
    // order number. Once a date is chosen the focus goes on to the origin, otherwise back to the
    // date.
    if (TxtCartaFrete->text().isEmpty()) {
        TxtCartaFrete->setFocus();
        return;
    }
    (EscolheData(*TxtData) ? static_cast<QWidget*>(TxtOrigem) : TxtData)->setFocus();
}

void FrmOrdemCarregamento::CmdPesquisa1_Click() {
    // Cleared before the search window opens, so cancelling it leaves a blank screen for a new
    // order and not the previous one.
    LimpaTela();
    const QString escolha = escolheEm(QStringLiteral("PesquisaOC"), &Session::CodigoSelecionadoCartaFrete);
    const QString numero = CodigoDigitado(escolha, Digitos);
    // A successful lookup leaves ordens_ on the chosen order, which is the record MostraDados
    // reads.
    if (escolha.isEmpty() || procura(ordens_, QStringLiteral("OrdemCarregamento1"), numero) != Resposta::Encontrado) {
        TxtCartaFrete->setFocus();
        return;
    }
    MostraDados();
    // An open order goes on to the date for editing. For a settled one MostraDados has already put
    // the focus on CmdLimpar, and the notice relies on the mostrada_ it has just filled.
    if (ordens_[QStringLiteral("Baixado")].toString() != QStringLiteral("S")) {
        TxtData->setFocus();
        return;
    }
    avisaSeBaixada();
}

// A settled order is reported once while it stays on screen.
void FrmOrdemCarregamento::avisaSeBaixada() {
    if (avisada_ == mostrada_.codigo()) return;
    // Noted before the message opens, so a second call made while it is still up finds the number
    // and does not repeat it.
    avisada_ = mostrada_.codigo();
    mensagem(MensagemBaixada, 16, true);
}
