/*
 * Runs the freight letter window: it builds the controls, binds them to the columns of the
 * letter's table, and saves, changes, deletes and prints letters. The list returned by colunas()
 * is the hub, since clearing, showing and writing all walk the same bindings. Showing a letter
 * stores snapshots of its row in mostrada_ and liquidacao_. Change and delete then seek the row
 * again inside transacao and compare it with what was stored before they touch it. The recordset
 * cartas_ is one shared cursor, so code that reads or edits through it depends on the seek that
 * came before.
 */
#include "transport/CamposDaCartaFrete.h"

#include "core/RecusaDoPrograma.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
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
#include "platform/value/Clock.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/Numeracao.h"
#include "transport/CalculoFrete.h"
#include "transport/ControlesDeDocumento.h"
#include "transport/ImpressaoCartaFrete.h"

#include <QApplication>
#include <QTime>

namespace {

const QString MensagemIlegal = QStringLiteral(
    "OPERAÇÃO ILEGAL. Você não pode apagar ou modificar o codigo e tentar fazer modificações ou exclusão no mesmo "
    "registro.");
// Change and delete both throw this from inside their transaction, and transacao turns it into the
// message the user sees.
const QString MensagemBaixada = QStringLiteral(
    "ATENÇÃO!!! Esta carta frete já foi baixada, impossibilitando assim qualquer alteração na mesma. Verifique.");
// Sizes and positions are in twips, 1440 to the inch, so 12240 is 8.5 inches, or 816 pixels at 96
// dpi.
constexpr int LarguraJanela = 12240;
constexpr int Coluna = 2040;  // where the boxes start, right of their captions

using documento::caixa;
using documento::descricao;
using documento::pesquisa;
using documento::rotulo;


}  // namespace

FrmCartaFrete::~FrmCartaFrete() = default;

// Only builds and wires the controls. The tables are opened later, in Form_Load, so code called
// from here must not count on an open recordset.
FrmCartaFrete::FrmCartaFrete(QWidget* parent) : JanelaDeViagem(parent) {
    setObjectName(QStringLiteral("FrmCartaFrete"));
    setWindowTitle(QStringLiteral("Carta Frete"));
    criaControles();
}

// ---- layout -----------------------------------------------------------------

void FrmCartaFrete::criaControles() {
    ui::setWidthTwips(*this, LarguraJanela);
    ui::setHeightTwips(*this, 7300);
    criaCabecalho();
    criaValores();
    criaBotoes();
    Mensagem = criaMensagem(6840, QStringLiteral("Tela de cadastramento de Carta Frete."));

    ligaCabecalho();
    ligaCadastros();
    ligaVeiculo();
    ligaValores();
    ligaPortoes();
    // colunas() reads the control pointers, so this call has to come after the three cria steps
    // that assign them. The handlers are connected last, when the controls they are matched to
    // exist.
    ligaCampos(colunas(), {CmdGravar, CmdAlterar, CmdExcluir, cmdImprimir, CmdLimpar, CmdFechar});
    ui::connectHandlersByName(*this);
}

// The letter's boxes in the order Tab takes them; the number, the load's value
// and the insurance percentage stay open on a settled letter. The two
// percentages and the load's value are worked out, never stored.
ColunasDoRegistro FrmCartaFrete::colunas() {
    // A binding whose column is nullptr has no column to be stored in; the buttons are listed for
    // their place in the Tab order. The descriptions of origin, destination, product, driver and
    // vehicle are columns of the letter itself, so showing a letter takes them from its own row
    // and not from the registries. An entry added here with a column name joins the clearing,
    // showing and writing at once, and the comparison made before a change or delete.
    return {
        // The number is written and shown by the commands that seek it.
        colunaDe::texto(nullptr, TxtCartaFrete).enterDaJanela().aberta(),
        colunaDe::botao(CmdPesquisa1),
        colunaDe::texto("Conhecimento", TxtConhecimento).enterDaJanela(),
        colunaDe::data("Data", TxtData).enterDaJanela(),
        colunaDe::botao(CmdCalendario),
        colunaDe::codigo("Origem", TxtOrigem).enterDaJanela(),
        colunaDe::botao(CmdPesquisa2),
        colunaDe::texto("DescOrigem", LblDescOrigem),
        colunaDe::texto("DescLocalColeta", TxtColeta).enterDaJanela(),
        colunaDe::botao(CmdPesquisa8),
        colunaDe::codigo("Destino", TxtDestino).enterDaJanela(),
        colunaDe::botao(CmdPesquisa3),
        colunaDe::texto("DescDestino", LblDescDestino),
        colunaDe::texto("DescLocalEntrega", TxtEntrega).enterDaJanela(),
        colunaDe::botao(CmdPesquisa9),
        colunaDe::codigo("Produto", TxtProduto).enterDaJanela(),
        colunaDe::botao(CmdPesquisa4),
        colunaDe::texto("DescProduto", LblDescProduto),
        colunaDe::texto("NotaFiscal", TxtNotaFiscal).enterDaJanela(),
        colunaDe::codigo("Motorista", TxtMotorista).enterDaJanela(),
        colunaDe::botao(CmdPesquisa5),
        colunaDe::texto("DescMotorista", LblDescMotorista),
        colunaDe::texto("Veiculo", TxtVeiculo).enterDaJanela(),
        colunaDe::botao(CmdPesquisa6),
        colunaDe::texto("DescVeiculo", LblDescVeiculo),
        colunaDe::dinheiro("FreteC", TxtFreteEmpresa).enterDaJanela(),
        colunaDe::taxa("Frete", TxtFreteMotorista).enterDaJanela(),
        colunaDe::quantidade("PesoSaida", TxtPesoSaida).enterDaJanela(),
        colunaDe::dinheiro(nullptr, TxtValorCarga).enterDaJanela().aberta(),
        colunaDe::taxa(nullptr, TxtPAdiantamento).enterDaJanela(),
        colunaDe::dinheiro("Adiantamento", TxtAdiantamento).enterDaJanela(),
        colunaDe::dinheiro("Valor", TxtValor).enterDaJanela(),
        colunaDe::dinheiro("Icms", TxtIcms).enterDaJanela(),
        colunaDe::taxa("Tolerancia", TxtTolerancia).enterDaJanela(),
        colunaDe::dinheiro("saldofrete", TxtSaldoFrete).enterDaJanela(),
        colunaDe::texto("Observacao", TxtObservacao).enterDaJanela(),
        colunaDe::dinheiro("outros", TxtSeguro).enterDaJanela(),
        colunaDe::taxa(nullptr, TxtPSeguro).enterDaJanela().aberta(),
    };
}

// A lookup button starts 15 twips after its box ends. The number box starts at 2040 and is 900
// wide, so it ends at 2940 and its button stands at 2040 + 915 = 2955. Widening a box therefore
// means moving its button, and the description after it, by the same amount.
void FrmCartaFrete::criaCabecalho() {
    rotulo(this, QStringLiteral("Nº da Carta Frete.:"), 120, 180, 1900);
    TxtCartaFrete = caixa(this, "TxtCartaFrete", 6,
                          QStringLiteral("Digite aqui o nº da carta frete ou Pressione <Enter> p/ consultar."), Coluna,
                          150, 900);
    CmdPesquisa1 = pesquisa(this, "CmdPesquisa1",
                            QStringLiteral("Abre uma janela de consulta de cartas frete cadastradas."), Coluna + 915, 150);
    rotulo(this, QStringLiteral("Nº do Conhecimento:"), 3480, 180, 1900);
    TxtConhecimento = caixa(this, "TxtConhecimento", 10, QStringLiteral("Digite aqui o nº do conhecimento."), 5400,
                            150, 1300);
    Label18 = rotulo(this, QStringLiteral("Data..:"), 7000, 180, 800);
    Label18->setObjectName(QStringLiteral("Label18"));
    ui::setHint(*Label18, QStringLiteral("Digite aqui a data."));
    TxtData = caixa<ui::MaskEdBox>(this, "TxtData", 10, QString(), 7800, 150, 1200);
    // The mask is ten characters long, matching the maximum length given to the box above.
    TxtData->setMask(QStringLiteral("##/##/####"));
    CmdCalendario = pesquisa(this, "CmdCalendario",
                             QStringLiteral("Abre um calendário p/ seleção ou visualização de datas."), 9015, 150);

    struct Linha {
        const char* legenda;
        int y;
    };
    // The first entry spells out Linha because a list made purely of braces would give the loop no
    // element type to deduce. Rows are 420 twips apart, and a caption sits 30 lower than its box.
    // These heights repeat the ones given to the boxes below, so a row has to be moved in both
    // places.
    for (const Linha& l : {Linha{"Origem............:", 600}, {"Local Coleta......:", 1020},
                           {"Destino...........:", 1440}, {"Local Entrega.....:", 1860},
                           {"Produto...........:", 2280}, {"Motorista.........:", 2700}})
        rotulo(this, QString::fromUtf8(l.legenda), 120, l.y + 30, 1900);
    TxtOrigem = caixa(this, "TxtOrigem", 4,
                      QStringLiteral("Digite aqui o cliente origem ou pressione <Enter> para consultar."), Coluna, 600, 600);
    CmdPesquisa2 = pesquisa(this, "CmdPesquisa2", QStringLiteral("Abre uma janela de consulta de clientes cadastrados."),
                            Coluna + 615, 600);
    LblDescOrigem = descricao(this, "LblDescOrigem", Coluna + 990, 600, 5000);
    TxtColeta = caixa<ui::CompletingTextBox>(this, "TxtColeta", 40, QStringLiteral("Digite aqui o local de coleta. "),
                                             Coluna, 1020, 4200);
    CmdPesquisa8 = pesquisa(this, "CmdPesquisa8", QStringLiteral("Abre uma tela de consulta de locais cadastrados."),
                            Coluna + 4215, 1020);
    TxtDestino = caixa(this, "TxtDestino", 4,
                       QStringLiteral("Digite aqui o cliente destino ou pressione <Enter> para consultar."), Coluna, 1440,
                       600);
    CmdPesquisa3 = pesquisa(this, "CmdPesquisa3", QStringLiteral("Abre uma janela de consulta de clientes cadastrados."),
                            Coluna + 615, 1440);
    LblDescDestino = descricao(this, "LblDescDestino", Coluna + 990, 1440, 5000);
    TxtEntrega = caixa<ui::CompletingTextBox>(this, "TxtEntrega", 40, QStringLiteral("Digite aqui o local de entrega."),
                                              Coluna, 1860, 4200);
    CmdPesquisa9 = pesquisa(this, "CmdPesquisa9", QStringLiteral("Abre uma tela de consulta de locais cadastrados."),
                            Coluna + 4215, 1860);
    TxtProduto = caixa(this, "TxtProduto", 3,
                       QStringLiteral("Digite aqui o código do produto ou pressione <Enter> para consultar."), Coluna,
                       2280, 500);
    CmdPesquisa4 = pesquisa(this, "CmdPesquisa4", QStringLiteral("Abre uma janela de consulta de produtos cadastrados."),
                            Coluna + 515, 2280);
    LblDescProduto = descricao(this, "LblDescProduto", Coluna + 890, 2280, 3000);
    rotulo(this, QStringLiteral("Nota Fiscal..:"), 7400, 2310, 1400);
    TxtNotaFiscal = caixa(this, "TxtNotaFiscal", 15, QStringLiteral("Digite aqui o nº da nota fiscal."), 8800, 2280,
                          1900);
    TxtMotorista = caixa(this, "TxtMotorista", 4,
                         QStringLiteral("Digite aqui o código do motorista ou pressione <Enter> para consultar."),
                         Coluna, 2700, 600);
    CmdPesquisa5 = pesquisa(this, "CmdPesquisa5",
                            QStringLiteral("Abre uma janela de consulta de motoristas cadastrados."), Coluna + 615, 2700);
    LblDescMotorista = descricao(this, "LblDescMotorista", Coluna + 990, 2700, 3300);
    rotulo(this, QStringLiteral("Veículo..:"), 6480, 2730, 1000);
    TxtVeiculo = caixa(this, "TxtVeiculo", 7,
                       QStringLiteral("Digite aqui a placa do veículo ou pressione <Enter> para consultar."), 7500, 2700,
                       900);
    CmdPesquisa6 = pesquisa(this, "CmdPesquisa6", QStringLiteral("Abre uma janela de consulta de veículos cadastrados."),
                            8415, 2700);
    LblDescVeiculo = descricao(this, "LblDescVeiculo", 8790, 2700, 3330);
    // Tab reaches the driver's and the vehicle's lookups between their boxes;
    // a click on one leaves the focus in the box being typed.
    for (ui::CommandButton* b : {CmdPesquisa5, CmdPesquisa6}) b->setFocusPolicy(Qt::TabFocus);
}

void FrmCartaFrete::criaValores() {
    // The first field is a reference to a member pointer, which lets the loop below assign the
    // window's own members. For that reason the table has to stay local to the call: a static one
    // would stay bound to the members of the first window built.
    struct Caixa {
        ui::TextBox*& caixa;
        const char* nome;
        const char* legenda;
        int maximo;
        const char* dica;
        int linha;
        int coluna;
        bool porcento;
    };
    const Caixa caixas[] = {
        {TxtFreteEmpresa, "TxtFreteEmpresa", "Frete Empresa:", 10, "Digite aqui o valor do frete da empresa.", 0, 0, false},
        {TxtFreteMotorista, "TxtFreteMotorista", "Frete Motorista...:", 10, "Digite aqui o valor do frete do motorista.",
         0, 1, false},
        {TxtPesoSaida, "TxtPesoSaida", "Peso Saída...:", 10, "Digite aqui o peso de saída.", 0, 2, false},
        {TxtValorCarga, "TxtValorCarga", "Valor Frete..:", 10,
         "Informa o valor total da carga p/ calculo de Adiantamento.", 1, 0, false},
        {TxtPAdiantamento, "TxtPAdiantamento", "Percentual Adiant.:", 5,
         "Digite aqui o percentual de adiantamento do motorista.", 1, 1, true},
        {TxtAdiantamento, "TxtAdiantamento", "Adiantamento.:", 10, "Digite aqui o valor do adiantamento.", 1, 2, false},
        {TxtValor, "TxtValor", "Valor Produto:", 10, "Digite aqui o valor da mercadoria.", 2, 0, false},
        {TxtIcms, "TxtIcms", "ICMS..............:", 10, "Digite aqui o icms.", 2, 1, false},
        {TxtTolerancia, "TxtTolerancia", "Tolerância...:", 5, "Digite aqui a tolerância de quebra.", 2, 2, true},
        {TxtPSeguro, "TxtPSeguro", "Seguro.......:", 5, "Digite aqui o percentual do seguro.", 3, 0, true},
        {TxtSaldoFrete, "TxtSaldoFrete", "Saldo Frete..:", 10, "Digite aqui o saldo do frete.", 3, 2, false},
    };
    // Places the boxes on a grid of 4000 by 420 twips that starts at 120, 3300. TxtTolerancia, in
    // row 2 and column 2, gets x = 120 + 8000 = 8120 and y = 3300 + 840 = 4140. Its box starts at
    // 10040 and, being a percentage, is 700 wide, so it ends at 10740, just before the "%" at
    // 10760. A box of 1300 ends 780 short of the next column.
    for (const Caixa& c : caixas) {
        const int x = 120 + c.coluna * 4000;
        const int y = 3300 + c.linha * 420;
        rotulo(this, QString::fromUtf8(c.legenda), x, y + 30, 1900);
        c.caixa = caixa(this, c.nome, c.maximo, QString::fromUtf8(c.dica), x + 1920, y, c.porcento ? 700 : 1300, true);
        if (c.porcento) rotulo(this, QStringLiteral("%"), x + 2640, y + 30, 180);
    }
    // The insurance amount shares the caption of its percentage, so it is made outside the table.
    // It lies on grid row 3, at 3300 + 1260 = 4560, and starts 20 twips after the "%" label, which
    // ends at 2760 + 180 = 2940. Its right edge, at 4060, stays clear of the column that starts at
    // 4120.
    TxtSeguro = caixa(this, "TxtSeguro", 10, QStringLiteral("Digite aqui o valor do seguro."), 2960, 3300 + 3 * 420,
                      1100, true);
    // The amount is worked out by calculaValorDaCarga, so the user can read it but not type over
    // it.
    TxtValorCarga->setReadOnly(true);

    rotulo(this, QStringLiteral("Observações"), 120, 5070, 1900);
    // The width is what remains up to a margin of 120 on the right: 12240 - 2040 - 120 = 10080.
    TxtObservacao = caixa(this, "TxtObservacao", 32767,
                          QStringLiteral("Digite aqui quaisquer informações sobre a carta frete."), Coluna, 5040,
                          LarguraJanela - Coluna - 120);
}

void FrmCartaFrete::criaBotoes() {
    JanelaDeTransporte::criaBotoes(
        {{CmdGravar, "CmdGravar", "&Grava", "Grava o registro contido nos campos."},
         {CmdAlterar, "CmdAlterar", "&Altera", "Grava a alteração feita no registro."},
         {CmdExcluir, "CmdExcluir", "&Exclui", "Exclui o registro contido nos campos."},
         {cmdImprimir, "cmdImprimir", "&Imprime", ""},
         {CmdLimpar, "CmdLimpar", "&Limpa", "Limpa os campos da tela."},
         {CmdFechar, "CmdFechar", "Fecha", "Fecha a janela atual."}},
        6060);
    // These three act on a letter already on file. They wait for MostraDados to enable them, and
    // limpaTela disables them again.
    for (ui::CommandButton* b : {CmdAlterar, CmdExcluir, cmdImprimir}) b->setEnabled(false);
}

// ---- opening --------------------------------------------------------------------

void FrmCartaFrete::Form_Load() {
    // If the tables cannot be opened, the load stops here and neither the date nor the focus is
    // set.
    if (!carrega([this] { return AbreTabela(); })) return;
    // A masked box has its own blank text, so the code asks the box for it instead of setting an
    // empty string.
    TxtData->setText(TxtData->emptyText());
    TxtCartaFrete->setFocus();
}

// The recordsets are members and serve the window after this call. The seeks, the display and the
// writes of letters all go through cartas_, so each of them moves or uses the same current row.
bool FrmCartaFrete::AbreTabela() {
    return abreTabelas({{clientes_, "Clientes"}, {produtos_, "Produtot"}, {motoristas_, "Motorista"},
                        {veiculos_, "Veiculo"}, {cartas_, "CartaFrete"}, {locais_, "LocalEC"}},
                       NaAberturaOcupada::AbreQuandoUsada);
}

void FrmCartaFrete::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    // Decided before the base handler runs, because that handler gets keyCode by reference and the
    // focus may have moved by the time it returns.
    const bool f2NaData = keyCode == ui::vbKeyF2 && shift == Qt::NoModifier && QApplication::focusWidget() == TxtData;
    // Only a day chosen in this calendar may reach the box.
    if (f2NaData) Sessao().DataSelecionada.clear();
    ui::Form::Form_KeyDown(keyCode, shift);
    // The calendar the key opened leaves its day for the date box.
    if (!f2NaData) return;
    // The key has been dealt with; as keyCode is a reference, the zero reaches the caller too.
    keyCode = 0;
    dataEscolhida();
}

// ---- shared services ----------------------------------------------------------

Resposta FrmCartaFrete::seekCarta(const QString& numero) {
    return procura(cartas_, QStringLiteral("cartafrete1"), numero);
}

// All the writes reach the database or none; a failure is reported and the
// letter stays on screen to be saved again.
bool FrmCartaFrete::transacao(const std::function<void()>& escrita) {
    // The code passed in refuses by throwing. The exceptions caught here become a message and a
    // false result, upon which the commands return without clearing the screen. An exception of
    // another type passes through to the caller.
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
        // An error raised between addNew or edit and update leaves a record pending. It is dropped
        // before the error is reported, so that the next attempt starts with no edit in progress.
        if (cartas_.editMode() != db::EditMode::None) cartas_.cancelUpdate();
        reportaErro(erro);
        return false;
    }
}

// ---- showing and clearing ---------------------------------------------------

void FrmCartaFrete::AtivaCampos(bool ativos) { ativaCampos(ativos); }

// Clears and then moves the focus to the number box. MostraDados needs the clearing without that
// move, which is why the work itself sits in limpaTela.
void FrmCartaFrete::LimpaCampos() {
    limpaTela();
    TxtCartaFrete->setFocus();
}

void FrmCartaFrete::limpaTela() {
    // With mostrada_ emptied, numeroDaTelaConfere refuses change and delete until MostraDados has
    // stored another letter.
    mostrada_.esquece();
    liquidacao_.esquece();
    baixada_ = false;
    avisoPendente_ = false;
    {
        // The blocker keeps the box from signalling this change, so handlers tied to it do not run
        // in the middle of the clearing. Signals come back at the end of the block.
        const QSignalBlocker quieto(TxtCartaFrete);
        TxtCartaFrete->clear();
    }
    limpaColunas(campos());
    // Undoes the lock that a settled letter put on the boxes. The buttons then return to the state
    // for a new letter: save is open, while change, delete and print are closed.
    AtivaCampos(true);
    CmdGravar->setEnabled(true);
    for (ui::CommandButton* b : {CmdAlterar, CmdExcluir, cmdImprimir}) b->setEnabled(false);
}

void FrmCartaFrete::LimpaCamposFoco() {
    LimpaCampos();
    TxtCartaFrete->setFocus();
}

// Expects cartas_ to stand on the letter to show, so a successful seek has to come first.
void FrmCartaFrete::MostraDados() {
    const db::Recordset& c = cartas_;
    const QString numero = c[QStringLiteral("CartaFrete")].toString();
    // Nothing of the letter shown before may stay on screen.
    {
        // limpaTela empties the number box as well, so the user's text is set aside and put back
        // with signals blocked. The box keeps the number as it was typed, while the snapshots
        // below are stored under the number read from the row.
        const QString digitado = TxtCartaFrete->text();
        limpaTela();
        const QSignalBlocker quieto(TxtCartaFrete);
        TxtCartaFrete->setText(digitado);
    }
    mostraColunas(c, campos());
    // The order matters: the advance's percentage is taken of the load's value, so that value must
    // be filled in first.
    calculaValorDaCarga();
    percentualDaCarga(TxtAdiantamento, TxtPAdiantamento);
    // The two snapshots come from the row and not from the screen. This one is limited to the
    // columns bound to the window's fields, and both change and delete compare against it;
    // liquidacao_ is compared by delete alone.
    mostrada_.guarda(c, numero, {.so = camposDasColunas(campos())});
    liquidacao_.guarda(c, numero);

    CmdGravar->setEnabled(false);
    cmdImprimir->setEnabled(true);
    // Just an exact "S" counts as settled. With "N", which escreveCampos writes, or with an empty
    // value, change and delete are opened and the method ends here.
    if (c[QStringLiteral("Baixado")].toString() != QStringLiteral("S")) {
        for (ui::CommandButton* b : {CmdAlterar, CmdExcluir}) b->setEnabled(true);
        return;
    }
    // Both flags have to be set after limpaTela, which resets them. Change and delete stay
    // disabled from that same call.
    baixada_ = true;
    avisoPendente_ = true;
    AtivaCampos(false);
    // The boxes have just been locked, so the focus goes to the command that leads on to another
    // letter.
    CmdLimpar->setFocus();
}

void FrmCartaFrete::CmdLimpar_Click() { LimpaCamposFoco(); }

void FrmCartaFrete::CmdFechar_Click() {
    Mensagem->setText(QStringLiteral("Por favor clique com o mouse ou Pressione <Esc>."));
}

// ---- the commands ---------------------------------------------------------------

bool FrmCartaFrete::camposObrigatorios() {
    // The driver's freight and the departure weight carry their zero text as well, "0,00" and "0",
    // so that a zero there is treated like a box left empty. Save and change both run this check
    // before they open a transaction.
    return confereObrigatorios({
        {TxtData, "O campo referente a data não deve ficar vazio."},
        {TxtOrigem, "O campo referente a origem não deve ficar vazio."},
        {TxtDestino, "O campo referente ao destino não deve ficar vazio."},
        {TxtProduto, "O campo referente ao produto não deve ficar vazio."},
        {TxtMotorista, "O campo referente ao motorista não deve ficar vazio."},
        {TxtVeiculo, "O campo referente ao veiculo não deve ficar vazio."},
        {TxtFreteEmpresa, "O campo referente ao frete combinado com a empresa não deve ficar vazio."},
        {TxtFreteMotorista, "O campo referente ao frete combinado com o motorista não deve ficar vazio.", "0,00"},
        {TxtIcms, "O campo referente ao icms não deve ficar vazio."},
        {TxtAdiantamento, "O campo referente ao adiantamento não deve ficar vazio."},
        {TxtPesoSaida, "O campo referente ao peso de saída não deve ficar vazio.", "0"},
        {TxtTolerancia, "O campo referente a tolerância de quebra não deve ficar vazio."},
        // A letter without a number could never be found again.
        {TxtCartaFrete, "O campo referente ao nº da carta frete não deve ficar vazio."},
    });
}

void FrmCartaFrete::escreveCampos(db::Recordset& rs, bool nova) {
    gravaColunas(rs, campos(), nova, "CartaFrete");
    // A change goes through here too. Writing "N" then does not reopen a settled letter, because
    // CmdAlterar_Click has already refused one holding "S" in the same transaction; without that
    // test the settlement would be wiped out.
    rs[QStringLiteral("Baixado")] = QStringLiteral("N");
    rs[QStringLiteral("BaixadoRecebido")] = QStringLiteral("N");
}

// Adds the letter as a new row, which is stored when update() is called. The number is assigned
// separately because its entry in colunas() names no column.
void FrmCartaFrete::GravaDados() {
    cartas_.addNew();
    cartas_[QStringLiteral("CartaFrete")] = TxtCartaFrete->text();
    escreveCampos(cartas_, true);
    // The time is written on creation alone, so a later change leaves it as it was. A letter saved
    // at 14:07:52 gets "14:07".
    cartas_[QStringLiteral("hora")] = Clock::now().time().toString(QStringLiteral("hh:mm"));
    cartas_.update();
}

// Edits whichever row cartas_ stands on, so the caller must have sought the letter first. The
// number is not among the columns written, which means a change cannot renumber a letter.
void FrmCartaFrete::AlteraDados() {
    cartas_.edit();
    escreveCampos(cartas_, false);
    cartas_.update();
}

void FrmCartaFrete::CmdGravar_Click() {
    // Lets events already queued run first, so that their handlers have finished before the boxes
    // are read.
    QApplication::processEvents();
    if (!camposObrigatorios()) return;
    // The number is put into its coded form before the seek, so the form looked for is also the
    // one stored.
    TxtCartaFrete->setText(CodigoDigitado(TxtCartaFrete->text(), 6));
    // transacao also returns true when the number was taken and nothing was written. This flag
    // tells that outcome apart from a real save.
    bool existe = false;
    const bool gravada = transacao([this, &existe] {
        // Runs as the first step of the transaction, so a refusal here comes before there is a
        // record to undo.
        exigeVeiculoDaViagem();
        cartas_.setIndex(QStringLiteral("cartafrete1"));
        cartas_.seek({TxtCartaFrete->text()});
        existe = !cartas_.noMatch();
        if (!existe) GravaDados();
    });
    if (!gravada) return;
    // A number another letter holds keeps the letter typed, for a new number.
    if (existe) {
        mensagem(QStringLiteral("ATENÇÃO!!! Você esta tentando gravar uma carta frete já cadastrado no sistema. "
                                "VERIFIQUE!!!"),
                 16, true);
        TxtCartaFrete->setFocus();
        return;
    }
    mensagem(QStringLiteral("Deseja imprimir a carta frete?"), 292);
    // Printing takes the number from the box and the letter from the database, so it must follow
    // the save and precede the clearing.
    if (Sessao().MsgResposta == ui::vbYes) cmdImprimir_Click();
    LimpaCamposFoco();
}

// Change and delete act on the letter that was shown, and only while the
// number box still names it.
bool FrmCartaFrete::numeroDaTelaConfere() {
    // Both sides are compared in coded form, so a number typed differently but coded the same
    // still matches. If one letter is shown and the box is then given another's number, the test
    // fails, the screen is cleared and the callers just return.
    if (!mostrada_.vazia() && CodigoDigitado(TxtCartaFrete->text(), 6) == mostrada_.codigo()) return true;
    mensagem(MensagemIlegal, 16);
    LimpaCamposFoco();
    return false;
}

void FrmCartaFrete::CmdAlterar_Click() {
    QApplication::processEvents();
    // The required fields are checked first because a failure there keeps what was typed, whereas
    // a number that does not match clears the screen.
    if (!camposObrigatorios() || !numeroDaTelaConfere()) return;
    const QString numero = mostrada_.codigo();
    // Another desk may have deleted, settled or changed the letter since it was shown.
    const bool alterada = transacao([this, &numero] {
        exigeVeiculoDaViagem();
        cartas_.setIndex(QStringLiteral("cartafrete1"));
        cartas_.seek({numero});
        // After a failed seek there is no letter to read, so this refusal has to come before
        // Baixado is looked at.
        if (cartas_.noMatch()) mostrada_.recusaExcluida(cartas_);
        // Tested ahead of the general comparison, so that the user hears that the letter was
        // settled and not merely that it differs.
        if (cartas_[QStringLiteral("Baixado")].toString() == QStringLiteral("S")) throw RecusaDoPrograma(MensagemBaixada);
        // Nor changed there in any other way: what was typed stays on screen.
        mostrada_.exigeIgual(cartas_, QStringLiteral("cartafrete1"));
        AlteraDados();
    });
    if (alterada) LimpaCamposFoco();
}

// A delete takes the advance paid to the driver with the letter: one paid
// at another desk since it was shown refuses it as a change of the letter
// itself does.
void FrmCartaFrete::exigeComoMostrada() {
    mostrada_.exigeIgual(cartas_, QStringLiteral("cartafrete1"));
    liquidacao_.exigeIgual(cartas_, QStringLiteral("cartafrete1"));
}

void FrmCartaFrete::CmdExcluir_Click() {
    QApplication::processEvents();
    // Answering no clears the screen as well, so the letter has to be looked up again before
    // another attempt.
    if (!pergunta(QStringLiteral("Elimina o registro atual?"))) {
        LimpaCamposFoco();
        return;
    }
    // An emptied number box would also fail numeroDaTelaConfere; testing it here first gives it
    // its own message.
    if (TxtCartaFrete->text().isEmpty()) {
        mensagem(QStringLiteral("OPERAÇÃO ILEGAL. Você não pode apagar o codigo e tentar fazer modificações ou "
                                "exclusão no mesmo registro."),
                 16);
        LimpaCamposFoco();
        return;
    }
    if (!numeroDaTelaConfere()) return;
    const QString numero = mostrada_.codigo();
    // Deleted at another desk first, it is told so and stays on screen.
    const bool excluida = transacao([this, &numero] {
        // The seek, the checks and the removal share one transaction, and an exception from a
        // check skips the removal. The values on screen are not validated, since none of them is
        // written.
        cartas_.setIndex(QStringLiteral("cartafrete1"));
        cartas_.seek({numero});
        if (cartas_.noMatch()) throw RegistroExcluido();
        if (cartas_[QStringLiteral("Baixado")].toString() == QStringLiteral("S")) throw RecusaDoPrograma(MensagemBaixada);
        exigeComoMostrada();
        cartas_.remove();
    });
    if (!excluida) return;
    LimpaCamposFoco();
}

void FrmCartaFrete::cmdImprimir_Click() {
    QApplication::processEvents();
    // The routine is given the database and the number, not the contents of the other boxes, so
    // changes typed but not yet saved do not appear on paper.
    imprime(
        QStringLiteral("Carta Frete ") + TxtCartaFrete->text(),
        [this](print::Printer& impressora) {
            ImprimeCartaFrete(Sessao().BancoDados, impressora, TxtCartaFrete->text(), Sessao().UsuarioAtual);
        },
        QStringLiteral("A impressora não pôde receber a carta frete."));
}
