/*
 * Settles a freight letter in two parts, the advance and the balance. A number typed or picked
 * goes to procuraCarta, which leaves the record in documentos_; MostraDados then fills the screen
 * from it, and CmdBaixar_Click checks the part being settled and hands it to the base class to be
 * written. Two pieces of state steer this flow. CartaMostrada is 1 once the number box's Enter
 * handler has loaded a letter, so that leaving the box does not seek it again. The enabled state
 * of CmdBaixaSD chooses balance or advance, both when checking and when writing.
 */
#include "transport/FrmBaixaCartaFrete.h"

#include "core/Formatacao.h"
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
#include "platform/value/BrazilianText.h"
#include "registries/Numeracao.h"
#include "transport/ControlesDeDocumento.h"

#include <QFrame>

namespace {

// Shared by two paths: MostraDados shows it when a settled letter is opened, and CmdBaixar_Click
// passes it to gravaBaixa.
const QString MensagemBaixada = QStringLiteral(
    "ATENÇÃO!!! Esta carta frete já foi baixada, impossibilitando assim qualquer alteração na mesma. Verifique.");
// In twips, like the positions below. The rightmost controls end at 9600 + 1440 = 11040, which
// leaves 240 on the right, the same margin as on the left.
constexpr int LarguraJanela = 11280;
constexpr int EstiloInformacao = 64;
constexpr int EstiloCritico = 16;

// Up to six digits with the letter's zeros, and a last character that is no
// digit kept after them ("12X" is "000012X"); other text in capitals.
QString numeroNormalizado(const QString& texto) {
    // The sign and any decimals are dropped before padding: a parsed -12.5 becomes 12, then
    // "000012".
    if (const auto n = br::parseNumber(texto); n && br::isNumeric(texto))
        return CodigoDigitado(QString::number(std::abs(qint64(*n))), 6);
    const QString inicio = texto.left(texto.size() - 1);
    // The size test comes first because back() must not be called on an empty string. For "12x"
    // the start is "12" and the result "000012X"; a lone "x" falls through to the last return.
    if (texto.size() > 1 && br::isNumeric(inicio) && !texto.back().isDigit())
        return CodigoDigitado(inicio, 6) + texto.back().toUpper();
    // Empty text stays empty here, and TxtCartaFrete_LostFocus relies on that to skip the search.
    return texto.toUpper();
}

}  // namespace

FrmBaixaCartaFrete::~FrmBaixaCartaFrete() = default;

FrmBaixaCartaFrete::FrmBaixaCartaFrete(QWidget* parent)
    : JanelaDeBaixa(baixa::Documento::CartaFrete, LarguraJanela, {Recolhida, Adiantamento, Expandida, 0}, parent) {
    setObjectName(QStringLiteral("FrmBaixaCartaFrete"));
    setWindowTitle(QStringLiteral("Baixa de Carta Frete"));
    criaControles();
}

// ---- layout -----------------------------------------------------------------

void FrmBaixaCartaFrete::criaControles() {
    // The order matters from here on: the create methods fill the member pointers, and
    // defineSecao, ligaEventos and campos() then read them. A control created after those calls
    // would be passed on before its pointer is set.
    Line3 = linha(this, "Line3", QFrame::HLine);
    criaDados();
    criaSituacao();
    criaSecao();
    criaBotoes();
    Mensagem = criaMensagem(Recolhida.mensagem, QStringLiteral("Tela de baixa de Carta Frete."));
    // The first group is the exchange place and date, the second the arrival figures. Label37,
    // Label27, TxtValor, Frame1 and the rules belong to neither, so mostraSecao and limpa switch
    // them by hand.
    defineSecao({Label26, TxtFornecedor, CmdPesquisa2, LblDescFornecedor, TxtDataTroca},
                {Label20, TxtDataChegada, Label21, TxtPesoChegada, Label23, TxtFalta, OptExcesso, OptIntegral, Label24,
                 TxtDescQuebra, Label22, TxtAjuste, Label25, TxtSaldo});
    ligaEventos();
    // Bound before the section's own wiring, which hears some of the same boxes.
    ui::connectHandlersByName(*this);
    ligaSecao();
    recolhe();
    ligaTabela(campos(), {{colunaDe::dinheiro("Valor", TxtValor).formato(Exibicao::Guardado), Exibido | GravaSaldo}},
               {CmdBaixaAd, CmdBaixaSD, CmdBaixar, CmdLimpar, CmdFechar});
}

// The letter's data, shown as stored and never written here; the goods value,
// which the balance writes, is typed after the arrival date.
std::vector<JanelaDeBaixa::Campo> FrmBaixaCartaFrete::campos() {
    // The labels with the names beside the codes carry Descricao, the flag limpa hands to
    // limpaSecao when the clear command runs. A new name label needs the same flag to be treated
    // like the others.
    return {
        // The number is shown and sought by its own handlers.
        {colunaDe::texto(nullptr, TxtCartaFrete).aberta(), Nenhuma},
        {colunaDe::botao(CmdPesquisa1).aberta(), Nenhuma},
        {colunaDe::texto("Conhecimento", TxtConhecimento).aberta(), Exibido},
        {colunaDe::data("Data", TxtData).aberta(), Exibido},
        {colunaDe::texto("Origem", TxtOrigem).aberta(), Exibido},
        {colunaDe::texto("DescOrigem", LblDescOrigem), Descricao},
        {colunaDe::texto("Destino", TxtDestino).aberta(), Exibido},
        {colunaDe::texto("DescDestino", LblDescDestino), Descricao},
        {colunaDe::texto("DescLocalColeta", TxtColeta).aberta(), Exibido},
        {colunaDe::texto("DescLocalEntrega", TxtEntrega).aberta(), Exibido},
        {colunaDe::texto("Produto", TxtProduto).aberta(), Exibido},
        {colunaDe::texto("DescProduto", LblDescProduto), Descricao},
        {colunaDe::texto("Motorista", TxtMotorista).aberta(), Exibido},
        {colunaDe::texto("DescMotorista", LblDescMotorista), Descricao},
        {colunaDe::texto("Veiculo", TxtVeiculo).aberta(), Exibido},
        {colunaDe::texto("DescVeiculo", LblDescVeiculo), Descricao},
        {colunaDe::texto("FreteC", TxtFreteEmpresa).aberta(), Exibido},
        {colunaDe::texto("Frete", TxtFreteMotorista).aberta(), Exibido},
        {colunaDe::texto("Icms", TxtIcms).aberta(), Exibido},
        {colunaDe::texto("NotaFiscal", TxtNotaFiscal).aberta(), Exibido},
        {colunaDe::texto("Tolerancia", TxtTolerancia).aberta(), Exibido},
        {colunaDe::texto("PesoSaida", TxtPesoSaida).aberta(), Exibido},
        {colunaDe::texto("Observacao", TxtObservacao).aberta(), Exibido},
    };
}

void FrmBaixaCartaFrete::criaDados() {
    rotulo(this, QStringLiteral("Nº da Carta Frete.:"), 240, 150, 1560);
    TxtCartaFrete = documento::caixa(this, "TxtCartaFrete", 7,
                                     QStringLiteral("Digite aqui o nº da carta frete ou Pressione <Enter> p/ consultar."),
                                     1800, 150, 960);
    TxtCartaFrete->setDiscardLeadingSpace(true);
    TxtCartaFrete->setCaseMode(ui::TextBox::CaseMode::Upper);
    CmdPesquisa1 = documento::pesquisa(
        this, "CmdPesquisa1", QStringLiteral("Abre uma janela de consulta de cartas frete cadastradas."), 2775, 150);
    rotulo(this, QStringLiteral("Nº do Conhecimento:"), 3300, 150, 1560);
    TxtConhecimento = exibe(this, "TxtConhecimento", 4860, 150, 1080);
    rotulo(this, QStringLiteral("Data..:"), 6120, 150, 600);
    TxtData = caixaData(this, "TxtData", 6720, 150);
    TxtData->setEnabled(false);

    struct Linha {
        const char* legenda;
        // A reference to the member pointer, so the assignment in the loop below sets the member
        // itself although the table is const.
        ui::TextBox*& caixa;
        const char* nome;
        int largura;
        // Null for the two place rows, whose box takes the full width and has no name label; the
        // loop tests it before use.
        ui::Label** descricao;
        const char* nomeDescricao;
    };
    const Linha linhas[] = {
        {"Origem............:", TxtOrigem, "TxtOrigem", 600, &LblDescOrigem, "LblDescOrigem"},
        {"Destino...........:", TxtDestino, "TxtDestino", 600, &LblDescDestino, "LblDescDestino"},
        {"Local Coleta......:", TxtColeta, "TxtColeta", 4560, nullptr, ""},
        {"Local Entrega.....:", TxtEntrega, "TxtEntrega", 4560, nullptr, ""},
        {"Produto...........:", TxtProduto, "TxtProduto", 600, &LblDescProduto, "LblDescProduto"},
        {"Motorista.........:", TxtMotorista, "TxtMotorista", 600, &LblDescMotorista, "LblDescMotorista"},
        {"Veículo...........:", TxtVeiculo, "TxtVeiculo", 900, &LblDescVeiculo, "LblDescVeiculo"},
    };
    int y = 540;
    for (const Linha& l : linhas) {
        rotulo(this, QString::fromUtf8(l.legenda), 240, y, 1560);
        l.caixa = exibe(this, l.nome, 1800, y, l.largura);
        // The label fills what the box leaves, so the rows end at the same edge. A box of 600
        // gives a label at 2460 with width 3900, one of 900 a label at 2760 with width 3600; both
        // end at 6360, as does a place box, 1800 + 4560.
        if (l.descricao) *l.descricao = documento::descricao(this, l.nomeDescricao, 1860 + l.largura, y, 4500 - l.largura);
        // Seven rows from 540 in steps of 390 end at 2880, level with the last row of the right
        // column; the observations line follows at 3270. An added row would land on that line.
        y += 390;
    }

    struct Valor {
        const char* legenda;
        ui::TextBox*& caixa;
        const char* nome;
        int y;
    };
    const Valor valores[] = {
        {"Frete Empresa.....:", TxtFreteEmpresa, "TxtFreteEmpresa", 540},
        {"Frete Motorista...:", TxtFreteMotorista, "TxtFreteMotorista", 930},
        {"ICMS.......:", TxtIcms, "TxtIcms", 1320},
        {"Adiantamento......:", TxtAdiantamento, "TxtAdiantamento", 1710},
        {"Nota Fiscal..:", TxtNotaFiscal, "TxtNotaFiscal", 2100},
        {"Tolerância.:", TxtTolerancia, "TxtTolerancia", 2490},
        {"Peso Saída........:", TxtPesoSaida, "TxtPesoSaida", 2880},
    };
    for (const Valor& v : valores) {
        rotulo(this, QString::fromUtf8(v.legenda), 6480, v.y, 1560);
        v.caixa = exibe(this, v.nome, 8040, v.y, 1200, true);
    }
    rotulo(this, QStringLiteral("%"), 9300, 2490, 240);
    // Created as a display box like the rest of its column, but ligaEventos also sets it up for
    // typed amounts, hence a length limit and a hint of its own.
    TxtAdiantamento->setMaxLength(10);
    ui::setHint(*TxtAdiantamento, QStringLiteral("Digite aqui o valor do adiantamento."));
    Shape1 = linha(this, "Shape1", QFrame::Box);
    Shape1->setLineWidth(2);
    // The frame stands 30 outside the box of TxtPesoSaida: that box is at 8040, 2880 with width
    // 1200, so the frame starts at 8010, 2850 and is 1260 wide. Moving the box means moving the
    // frame too.
    ui::setGeometryTwips(*Shape1, 8010, 2850, 1260, 375);
    // Created after the box, the frame would otherwise lie on top of it and take its mouse clicks.
    Shape1->lower();

    rotulo(this, QStringLiteral("Observações:"), 240, 3270, 1100);
    TxtObservacao = exibe(this, "TxtObservacao", 1380, 3270, 7860);
}

void FrmBaixaCartaFrete::criaSituacao() {
    CmdBaixaAd = botao(this, "CmdBaixaAd", QStringLiteral("Baixar &Adiantamento"), 5400, 3690, 1860, 375);
    // Its enabled state is more than looks: CmdBaixar_Click and GravaDados read it to tell a
    // balance from an advance. Code that enables or disables this button changes what gets checked
    // and stored.
    CmdBaixaSD = botao(this, "CmdBaixaSD", QStringLiteral("Baixar &Saldo"), 7380, 3690, 1860, 375);
    criaBlocoDeSituacao(3750, 4800, 4230, 3300);
}

void FrmBaixaCartaFrete::criaSecao() {
    Label26 = rotulo(this, QStringLiteral("Local Troca C. Frete.:"), 240, 6150, 1800);
    TxtFornecedor = documento::caixa(this, "TxtFornecedor", 5,
                                     QStringLiteral("Digite aqui o fornecedor ou Pressione <Enter> p/ consultar."),
                                     2040, 6150, 720, true);
    TxtFornecedor->setDiscardLeadingSpace(true);
    CmdPesquisa2 = documento::pesquisa(
        this, "CmdPesquisa2", QStringLiteral("Abre uma janela de consulta de todos os fornecedores cadastrados."), 2775,
        6150);
    LblDescFornecedor = documento::descricao(this, "LblDescFornecedor", 3120, 6150, 3900);
    Label37 = rotulo(this, QStringLiteral("Data Troca..:"), 7200, 6150, 1080);
    TxtDataTroca = caixaData(this, "TxtDataTroca", 8280, 6150);
    Line1 = linha(this, "Line1", QFrame::HLine);
    // Line1 ends at 240 + 5280 = 5520, where Line2 begins, so the two read as one rule from 240 to
    // 11040 between the exchange row and the arrival rows.
    ui::setGeometryTwips(*Line1, 240, 6510, 5280, 30);
    Line2 = linha(this, "Line2", QFrame::HLine);
    ui::setGeometryTwips(*Line2, 5520, 6510, 5520, 30);

    Label20 = rotulo(this, QStringLiteral("Data Chegada......:"), 240, 6570, 1560);
    TxtDataChegada = caixaData(this, "TxtDataChegada", 1800, 6570);
    Label27 = rotulo(this, QStringLiteral("Valor Mercadoria.:"), 3240, 6570, 1500);
    TxtValor = documento::caixa(this, "TxtValor", 10, QStringLiteral("Informe aqui o valor da mercadoria."), 4740,
                                6570, 1200, true);
    Label21 = rotulo(this, QStringLiteral("Peso Chegada.:"), 6120, 6570, 1200);
    TxtPesoChegada = documento::caixa(this, "TxtPesoChegada", 10, QStringLiteral("Informe aqui o peso de chegada."),
                                      7320, 6570, 1200, true);

    Label23 = rotulo(this, QStringLiteral("Falta.............:"), 240, 6960, 1560);
    TxtFalta = documento::caixa(this, "TxtFalta", 10,
                                QStringLiteral("Informa se houve falta ou excesso na chegada da mercadoria."), 1800,
                                6960, 1200, true);
    // Read-only blocks typing but not the program: setText and clear still work, and
    // TxtValor_GotFocus empties this box along with the other arrival figures.
    TxtFalta->setReadOnly(true);
    OptExcesso = documento::opcao(this, "OptExcesso", QStringLiteral("Somente Excesso"),
                                  QStringLiteral("Desconta somente o excesso de peso."), 3120, 6975, 1680, 285);
    OptIntegral = documento::opcao(this, "OptIntegral", QStringLiteral("Integral"),
                                   QStringLiteral("Desconta o total geral de peso."), 4860, 6975, 1140, 285);
    Label24 = rotulo(this, QStringLiteral("Desc. Quebra.:"), 6120, 6960, 1200);
    TxtDescQuebra = documento::caixa(this, "TxtDescQuebra", 10,
                                     QStringLiteral("Informa quanto será descontado no valor."), 7320, 6960, 1200, true);
    TxtDescQuebra->setReadOnly(true);

    Label22 = rotulo(this, QStringLiteral("Ajuste"), 240, 7350, 600);
    // The two sign options are children of this frame. That keeps them apart from OptExcesso and
    // OptIntegral, which sit on the window itself, and lets hiding the frame hide both. Their
    // positions count from the frame's corner, not the window's.
    Frame1 = new ui::Frame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    ui::setGeometryTwips(*Frame1, 900, 7290, 1020, 375);
    OptMais = documento::opcao(Frame1, "OptMais", QStringLiteral("+"),
                               QStringLiteral("Seleciona ajuste a crédito."), 60, 45, 420, 285);
    OptMenos = documento::opcao(Frame1, "OptMenos", QStringLiteral("-"),
                                QStringLiteral("Seleciona ajuste a débito."), 540, 45, 420, 285);
    TxtAjuste = documento::caixa(this, "TxtAjuste", 10, QStringLiteral("Digite aqui o valor do ajuste."), 1980, 7350,
                                 1100, true);
    Label25 = rotulo(this, QStringLiteral("Saldo à receber..:"), 3240, 7350, 1500);
    TxtSaldo = documento::caixa(this, "TxtSaldo", 10, QStringLiteral("Informa o saldo líquido a receber."), 4740, 7350,
                                1320, true);
    TxtSaldo->setReadOnly(true);
}

void FrmBaixaCartaFrete::criaBotoes() {
    CmdBaixar = botao(this, "CmdBaixar", QStringLiteral("&Baixar"), 9600, 540, 1440, 405);
    CmdLimpar = botao(this, "CmdLimpar", QStringLiteral("&Limpa"), 9600, 990, 1440, 405);
    ui::setHint(*CmdLimpar, QStringLiteral("Limpa os campos da tela."));
    CmdFechar = botao(this, "CmdFechar", QStringLiteral("Fecha"), 9600, 1440, 1440, 405);
    ui::setHint(*CmdFechar, QStringLiteral("Fecha a janela atual."));
    // With no letter on screen there is nothing to settle or clear. CmdFechar is left out, so the
    // window can be closed at any time.
    for (ui::CommandButton* b : {CmdBaixaAd, CmdBaixaSD, CmdBaixar, CmdLimpar}) b->setEnabled(false);
}

// ---- layouts ----------------------------------------------------------------

void FrmBaixaCartaFrete::mostraSecao(bool adiantamento, bool saldo) {
    // What this override adds to the base is only ever shown here, not hidden. limpa hides
    // Label37, Label27, Frame1 and TxtValor before it calls this with both flags false, and
    // adiantamentoAberto hides Shape1.
    JanelaDeBaixa::mostraSecao(adiantamento, saldo);
    // The exchange-date caption, the sign group, the goods value and its
    // rules only come with the balance.
    if (saldo)
        for (QWidget* w : std::initializer_list<QWidget*>{Label37, Frame1, TxtValor, Label27, Line1, Line2, Shape1})
            w->setVisible(true);
}

// The goods value's frame only comes with the balance.
void FrmBaixaCartaFrete::adiantamentoAberto() { Shape1->setVisible(false); }

// ---- clearing ---------------------------------------------------------------

void FrmBaixaCartaFrete::limpa(Limpeza modo) {
    // The clear command leaves the names beside the letter's codes on screen.
    limpaSecao(modo == Limpeza::Foco ? Descricao : Nenhuma);
    // Forgetting the letter makes the next departure from the number box look it up again, unless
    // the base still holds the same code.
    CartaMostrada = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{Label37, Label27, Frame1, TxtValor}) w->setVisible(false);
    mostraSecao(false, false);
    // Must go off with the section: CmdBaixaSD left enabled would make a later settlement count as
    // a balance.
    CmdBaixaAd->setEnabled(false);
    CmdBaixaSD->setEnabled(false);
    if (modo == Limpeza::Foco) {
        limpaSituacao();
        for (ui::TextBox* c : std::initializer_list<ui::TextBox*>{TxtFornecedor, TxtData, TxtPesoChegada, TxtFalta, TxtValor, TxtDescQuebra, TxtAjuste,
                               TxtSaldo}) {
            // Colours are put back only when the clear is a full one; the other two modes leave
            // them as they are.
            c->setBackColor(Qt::white);
            c->setForeColor(Qt::black);
        }
    }
    aplica(Recolhida, 0);
    // Campos2 leaves the focus alone because MostraDados and CmdPesquisa1_Click use it midway.
    // MostraDados also runs when the user leaves the number box, and focusing that box there would
    // pull the user back into it.
    if (modo != Limpeza::Campos2) TxtCartaFrete->setFocus();
}

// Clears for an emptied or clicked number box: the focus returns to the number, but the situation
// block and the box colours are not reset.
void FrmBaixaCartaFrete::LimpaCampos() { limpa(Limpeza::Campos); }

// Clears just before another letter is shown or looked up, without moving the focus.
void FrmBaixaCartaFrete::LimpaCampos2() { limpa(Limpeza::Campos2); }

// The fullest clear, used by the clear command and after a settlement: it also resets the
// situation block and the box colours.
void FrmBaixaCartaFrete::LimpaCamposFoco() { limpa(Limpeza::Foco); }

void FrmBaixaCartaFrete::CmdLimpar_Click() {
    // Also the way out when a search finds nothing, so it must work with no letter on screen. The
    // focus ends on the number box, set by limpa.
    CmdBaixar->setEnabled(false);
    CmdLimpar->setEnabled(false);
    LimpaCamposFoco();
    CartaMostrada = 0;
}

// ---- showing ----------------------------------------------------------------

void FrmBaixaCartaFrete::MostraDados() {
    // Expects documentos_ to stand on the letter, as a successful procuraCarta leaves it. With a
    // status other than "N" or "S" it returns before clearing, and the screen stays as it was.
    const QString baixado = campo(documentos_, "Baixado");
    if (baixado != QStringLiteral("N") && baixado != QStringLiteral("S")) return;
    // Nothing of the letter shown before may survive into this one.
    const QString numero = TxtCartaFrete->text();
    limpa(Limpeza::Campos2);
    limpaSituacao();
    {
        // Without the blocker, putting the number back would run TxtCartaFrete_Change, the handler
        // for a number edited by the user.
        const QSignalBlocker quieto(TxtCartaFrete);
        TxtCartaFrete->setText(numero);
    }
    const QString carta = campo(documentos_, "CartaFrete");
    if (baixado == QStringLiteral("N")) {
        mostraDocumento(documentos_, carta);
        mostraSituacao(documentos_);
        CmdBaixar->setEnabled(true);
        CmdLimpar->setEnabled(true);
        return;
    }
    // A settled letter is still shown after the warning, but for reading: the lines below turn off
    // settling and the section, and leave the clear command as the way on.
    mensagem(MensagemBaixada, EstiloCritico, true);
    mostraDocumento(documentos_, carta);
    mostraLiquidado(documentos_);
    mostraSituacao(documentos_);
    if (documentos_[QStringLiteral("saldopg")].toBool()) {
        mostraPagamento(true);
        // Set after mostraSituacao, so that this has the last word on the button: once the balance
        // is paid, the advance can no longer be settled.
        CmdBaixaAd->setEnabled(false);
    }
    CmdBaixar->setEnabled(false);
    // Enabled before the setFocus below, since a disabled widget does not take the focus.
    CmdLimpar->setEnabled(true);
    habilitaSecao(false);
    CmdLimpar->setFocus();
}

// ---- saving -----------------------------------------------------------------

void FrmBaixaCartaFrete::GravaDados() {
    db::Recordset& c = documentos_;
    c.edit();
    // The same test as in CmdBaixar_Click, so what is written is the part that was checked,
    // provided nothing switches the button in between.
    if (CmdBaixaSD->isEnabled()) {
        gravaSaldo(c);
    } else {
        // An advance alone leaves the letter open: with "N" stored, MostraDados shows it next time
        // as still to be settled, and the balance can follow.
        c[QStringLiteral("Baixado")] = "N";
        gravaAdiantamento(c);
    }
    c.update();
}

// ---- the settle command -----------------------------------------------------

bool FrmBaixaCartaFrete::confereSaldo() {
    if (TxtFornecedor->text().isEmpty()) {
        // A hidden box cannot take the focus, so it goes to a settle button instead.
        // CmdBaixar_Click calls this check only while CmdBaixaSD is enabled, so the last choice
        // can receive it. The cast gives the conditional expression one type, as a text box and a
        // button pointer share none by themselves.
        QWidget* destino = TxtFornecedor->isVisible() ? static_cast<QWidget*>(TxtFornecedor)
                           : CmdBaixaAd->isEnabled()  ? CmdBaixaAd
                                                      : CmdBaixaSD;
        return recusa("O campo referente ao local de troca da Carta Frete não deve ficar vazio.", destino);
    }
    if (dataVazia(TxtDataChegada))
        return recusa("O campo referente a data de chegada não deve ficar vazio.", TxtDataChegada);
    if (TxtPesoChegada->text().isEmpty())
        return recusa("O campo referente ao peso de chegada não deve ficar vazio.", TxtPesoChegada);
    if (TxtValor->text().isEmpty()) return recusa("O campo referente ao valor não deve ficar vazio.", TxtValor);
    // Runs last, when the supplier, arrival date, arrival weight and goods value are known to be
    // filled in.
    return confereCalculos();
}

bool FrmBaixaCartaFrete::confereAdiantamento() {
    // Unlike the balance check, this one refuses only what the user can see: with the exchange
    // boxes hidden it passes even if they are empty.
    if (TxtFornecedor->text().isEmpty() && TxtFornecedor->isVisible())
        return recusa("O campo referente ao local de troca da Carta Frete não deve ficar vazio.", TxtFornecedor);
    if (dataVazia(TxtDataTroca) && TxtDataTroca->isVisible())
        return recusa("O campo referente a data da troca não deve ficar vazio.", TxtDataTroca);
    return true;
}

void FrmBaixaCartaFrete::CmdBaixar_Click() {
    if (!(CmdBaixaSD->isEnabled() ? confereSaldo() : confereAdiantamento())) return;
    if (!confereDatas()) return;
    const auto gravacao = gravaBaixa(documentos_, QStringLiteral("cartafrete1"), MensagemBaixada);
    // Nothing is cleared after a failed write or a missing letter, so what was typed stays on
    // screen for another try.
    if (gravacao == Gravacao::Falhou || gravacao == Gravacao::Ausente) return;
    LimpaCamposFoco();
    // limpa turns off the two part buttons in its own steps, but not these two.
    CmdBaixar->setEnabled(false);
    CmdLimpar->setEnabled(false);
}

// ---- the number -------------------------------------------------------------

Resposta FrmBaixaCartaFrete::procuraCarta(const QString& numero) {
    // On success the record stays current in documentos_, where MostraDados and GravaDados find
    // it. Callers pass the number through CodigoDigitado first, so a typed "12" is sought as
    // "000012".
    return procura(documentos_, QStringLiteral("cartafrete1"), numero);
}

void FrmBaixaCartaFrete::focoNoPrimeiroBotao() {
    // The order is the preference: advance, then balance, then clear. If none is enabled the focus
    // stays where it is.
    for (QWidget* b : std::initializer_list<QWidget*>{CmdBaixaAd, CmdBaixaSD, CmdLimpar})
        if (b->isEnabled()) {
            foco(b);
            return;
        }
}

// Editing the number forgets the letter shown, so that leaving the box
// seeks what it holds now.
void FrmBaixaCartaFrete::TxtCartaFrete_Change() {
    CartaMostrada = 0;
    // Emptying the box clears the screen as well. While some text is left, the old letter's data
    // stays in view until the new number is sought.
    if (TxtCartaFrete->text().isEmpty()) LimpaCampos();
}

void FrmBaixaCartaFrete::TxtCartaFrete_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    // Marks the key as handled, so Enter is not processed further as a typed character.
    keyAscii = 0;
    if (TxtCartaFrete->text().isEmpty()) {
        const QString escolhido =
            escolheEm(QStringLiteral("PesquisaCartaFrete"), &Session::CodigoSelecionadoCartaFrete).trimmed();
        const QString numero = CodigoDigitado(escolhido, 6);
        // The empty test comes first, so no search is made without a choice. In this branch a read
        // without an answer clears the screen like a number not found, since there is no typed
        // number to keep.
        if (numero.isEmpty() || procuraCarta(numero) != Resposta::Encontrado) {
            CmdLimpar_Click();
            return;
        }
        TxtCartaFrete->setText(numero);
        MostraDados();
        // Must come after both setText and MostraDados: the change handler and limpa each set it
        // back to 0.
        CartaMostrada = 1;
        return;
    }
    const QString numero = CodigoDigitado(TxtCartaFrete->text(), 6);
    const Resposta resposta = procuraCarta(numero);
    // Unread, the letter may well be stored: the number stays as typed for another try.
    if (resposta == Resposta::SemResposta) return;
    TxtCartaFrete->setText(numero);
    if (resposta == Resposta::Encontrado) {
        MostraDados();
        // Lets the loss of focus caused by focoNoPrimeiroBotao below return without reading the
        // letter, or warning about it, a second time.
        CartaMostrada = 1;
    } else {
        // The number not found stays in the box, and the clear command becomes available to remove
        // it.
        CmdLimpar->setEnabled(true);
    }
    focoNoPrimeiroBotao();
}

void FrmBaixaCartaFrete::TxtCartaFrete_LostFocus() {
    const QString disposto = numeroNormalizado(TxtCartaFrete->text());
    const auto dispoe = [this, &disposto] {
        // Rewriting "12" as "000012" is not an edit by the user. Unblocked, it would reset
        // CartaMostrada, and for an empty text clear the screen.
        const QSignalBlocker quieto(TxtCartaFrete);
        TxtCartaFrete->setText(disposto);
    };
    // Showing the letter already on screen again would only repeat its
    // warning and undo what was typed for it.
    if (disposto.isEmpty() || CartaMostrada == 1 || CodigoDigitado(disposto, 6) == mostrado_.codigo()) {
        dispoe();
        return;
    }
    // Laid out once read: a held file leaves the number as typed.
    const Resposta resposta = procuraCarta(CodigoDigitado(disposto, 6));
    if (resposta == Resposta::SemResposta) return;
    dispoe();
    if (resposta == Resposta::NaoEncontrado) {
        CmdLimpar_Click();
        return;
    }
    // CartaMostrada stays 0 on this path; the next departure avoids a second read through the
    // comparison with mostrado_ above.
    MostraDados();
}

void FrmBaixaCartaFrete::CmdPesquisa1_Click() {
    LimpaCampos2();
    const QString escolhido =
        escolheEm(QStringLiteral("PesquisaCartaFrete"), &Session::CodigoSelecionadoCartaFrete).trimmed();
    {
        // An empty choice would otherwise reach TxtCartaFrete_Change and start a second clear from
        // inside this one.
        const QSignalBlocker quieto(TxtCartaFrete);
        TxtCartaFrete->setText(CodigoDigitado(escolhido, 6));
    }
    // With nothing chosen, returning the focus is enough, as the screen was cleared before the
    // search window opened. A choice that cannot be read gets the full clear below.
    if (TxtCartaFrete->text().isEmpty()) {
        TxtCartaFrete->setFocus();
        return;
    }
    if (procuraCarta(TxtCartaFrete->text()) != Resposta::Encontrado) {
        CmdLimpar_Click();
        return;
    }
    MostraDados();
}

// ---- the advance and the goods value ----------------------------------------

void FrmBaixaCartaFrete::TxtAdiantamento_GotFocus() {
    // The advance is not typed until the vehicle and the ICMS are there. The vehicle is tested
    // first, so with both empty the focus goes to it.
    if (TxtVeiculo->text().isEmpty())
        foco(TxtVeiculo);
    else if (TxtIcms->text().isEmpty())
        foco(TxtIcms);
}

void FrmBaixaCartaFrete::TxtValor_GotFocus() {
    // Finds the first gap in the order number, supplier, arrival date. With one found, the method
    // leaves before clearing anything, so figures already worked out survive.
    QWidget* falta = TxtCartaFrete->text().isEmpty()   ? static_cast<QWidget*>(TxtCartaFrete)
                     : TxtFornecedor->text().isEmpty() ? static_cast<QWidget*>(TxtFornecedor)
                     : dataVazia(TxtDataChegada)       ? static_cast<QWidget*>(TxtDataChegada)
                                                       : nullptr;
    if (falta) {
        foco(falta);
        return;
    }
    // The arrival computations follow from the goods value: typing it again
    // asks for them again.
    for (ui::TextBox* c : {TxtPesoChegada, TxtFalta, TxtDescQuebra, TxtAjuste, TxtSaldo}) c->clear();
    for (ui::OptionButton* o : {OptExcesso, OptIntegral}) {
        // Disabled as well as unmarked: neither way of discounting can be picked until the arrival
        // figures are worked out again.
        o->setEnabled(false);
        desmarca(o);
    }
}

void FrmBaixaCartaFrete::valorFormatado(ui::TextBox* caixa) {
    // Puts the amount in grouped form with two decimals, so 1234,5 reads 1.234,50. Text that
    // yields no amount becomes 0,00, so the box is not left with something unreadable.
    caixa->setText(ValorNoFormato(ui::figureText(*caixa), QStringLiteral("###,##0.00")).value_or(QStringLiteral("0,00")));
}

// ---- events -----------------------------------------------------------------

void FrmBaixaCartaFrete::ligaEventos() {
    // A mouse click in the number box starts afresh and drops the letter on screen; reaching the
    // box by keyboard does not.
    connect(&ui::MouseEvents::of(*TxtCartaFrete), &ui::MouseEvents::click, this, &FrmBaixaCartaFrete::LimpaCampos);
    for (ui::TextBox* caixa : {TxtAdiantamento, TxtValor}) {
        // Typed as a number, the point key the decimal comma's too.
        ui::typeAsNumber(*caixa, {ui::AmountTyping::Keys::Any, true, true});
        // The box is captured by value because the loop variable is gone by the time the key is
        // pressed.
        connect(caixa, &ui::TextBox::keyPress, this, [this, caixa](int& k) {
            if (k != ui::vbKeyReturn) return;
            // Enter works as Tab, the amount put in its form at once.
            k = 0;
            valorFormatado(caixa);
            focusNextChild();
        });
        // Covers leaving by Tab or by mouse, where the Enter handler above does not run.
        connect(caixa, &ui::TextBox::lostFocus, this, [this, caixa] { valorFormatado(caixa); });
    }
}

// Taken from the box on screen, not from the record, so the weight used is the one the user sees;
// text that is no number counts as zero.
Quantity FrmBaixaCartaFrete::pesoSaida() const { return baixa::numeroOuZero(TxtPesoSaida->text()); }
