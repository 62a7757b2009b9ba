#include "payables/FrmLancCPagarS.h"

#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "payables/TituloCP.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/Clock.h"
#include "registries/Numeracao.h"

#include <QFrame>

namespace {

constexpr int AlturaCompacta = 5310;
constexpr int AlturaExpandida = 8370;

constexpr int LinhaTitulo[] = {240, 660, 1080, 1500, 1920, 2340, 2760, 3180, 3600, 4020};
constexpr int LinhaBaixa[] = {4620, 5040, 5460, 5880, 6300, 6720, 7140};
constexpr int BotaoEsquerda = 9780;
constexpr int BotaoLargura = 975;
constexpr int BotaoAltura = 855;

QString texto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

}  // namespace

FrmLancCPagarS::FrmLancCPagarS(QWidget* parent)
    : LancamentoCP(configuracaoDoLancamento(QStringLiteral("FrmLancCPagarS"), QStringLiteral("Lançamento de Contas a Pagar"),
                                            AlturaCompacta),
                   parent),
      Baixa(new BaixaCP(*this, {std::nullopt, false})) {
    Frame1->hide();
    criaTitulo();
    criaBaixa();
    criaComandos();
    criaCaixasDeRegistro();
    ligaTitulo();
    ligaBaixa();
    ui::connectHandlersByName(*this);
    std::vector<QWidget*> ordem = ordemDeEntrada(colunas());
    for (QWidget* controle : ordemDeEntrada(colunasDoPagamento())) ordem.push_back(controle);
    ordenaTabulacao(ordem);
    for (QWidget* b : {CmdGravar, CmdAlterar, CmdExcluir, CmdLimpar}) b->setEnabled(false);
    DesabilitaBaixa();
}

FrmLancCPagarS::~FrmLancCPagarS() = default;

// ---- the field tables ----------------------------------------------------------------

// The count of instalments is shown with an open title and never written here.
ColunasDoRegistro FrmLancCPagarS::colunas() const {
    ColunasDoRegistro c = {colunaDe::codigo("Controle", TxtControle).guarda(Guarda::Mostrado)};
    const ColunasDoRegistro titulo = ColunasDoTituloCP(
        *this, {colunaDe::texto("SubGrupo", TxtSubGrupo), colunaDe::texto("DescSubGrupo", LblDescSubGrupo)},
        nullptr);
    c.insert(c.end(), titulo.begin(), titulo.end());
    return c;
}

// The commands take the state the title shown calls for.
ColunasDoRegistro FrmLancCPagarS::colunasDoPagamento() const {
    auto comando = [](ui::CommandButton* botao) {
        return colunaDe::botao(botao).aberta();
    };
    return {
        colunaDe::data("DataPagamento", TxtPagamento),
        colunaDe::dinheiro("Juros", TxtJuros),
        colunaDe::dinheiro("Desconto", TxtDesconto),
        colunaDe::dinheiro("ValorPago", TxtValorPago),
        colunaDe::texto("autorizapag", TxtAutorizaP),
        colunaDe::texto("descautorizapag", LblDescAutorizaP),
        colunaDe::texto("Banco", TxtBanco),
        colunaDe::texto("DescBanco", LblDescBanco),
        colunaDe::texto("Agencia", TxtAgencia),
        colunaDe::texto("DescAgencia", LblDescAgencia),
        colunaDe::texto("ContaCorrente", TxtConta),
        colunaDe::texto("DescConta", LblDescConta),
        colunaDe::texto("Historico", TxtHistorico),
        colunaDe::texto("DescHistorico", LblDescHistorico),
        // Whether a payment is reconciled at once is asked of each payment,
        // never kept with the title.
        colunaDe::avulsa(TxtConciliar),
        colunaDe::texto("ncheque", TxtCheque),
        comando(CmdGravar),
        comando(CmdBaixar2),
        comando(CmdBaixar),
        comando(CmdExtorna),
    };
}

// ---- controls ----------------------------------------------------------------------

void FrmLancCPagarS::criaTitulo() {
    criaControle(LinhaTitulo[0]);
    SSCommand1 = criaBotaoPesquisa(this, QStringLiteral("SSCommand1"), QString(), Campo + 780, LinhaTitulo[0]);
    Codigo c = criaCodigo("Empresa.:", {"TxtEmpresa", "CmdPesquisa1", "LblDescEmpresa"}, 3, Legenda, 1560, Campo, 495,
                          LinhaTitulo[1]);
    std::tie(TxtEmpresa, CmdPesquisa1, LblDescEmpresa) = std::tie(c.caixa, c.botao, c.descricao);
    criaDocumento(LinhaTitulo[2]);
    c = criaCodigo("Fornecedor.....:", {"TxtFornecedor", "CmdPesquisa3", "LblDescFornecedor"}, 5, Legenda, 1560, Campo,
                   735, LinhaTitulo[3]);
    std::tie(TxtFornecedor, CmdPesquisa3, LblDescFornecedor) = std::tie(c.caixa, c.botao, c.descricao);
    c = criaCodigo("Grupo R/D......:", {"TxTGrupo", "CmdPesquisa4", "LblDescGrupo"}, 4, Legenda, 1560, Campo, 615,
                   LinhaTitulo[4]);
    std::tie(TxTGrupo, CmdPesquisa4, LblDescGrupo) = std::tie(c.caixa, c.botao, c.descricao);
    c = criaCodigo("Sub-Grupo......:", {"TxtSubGrupo", "CmdPesquisa5", "LblDescSubGrupo"}, 4, Legenda, 1560, Campo,
                   615, LinhaTitulo[5]);
    std::tie(TxtSubGrupo, CmdPesquisa5, LblDescSubGrupo) = std::tie(c.caixa, c.botao, c.descricao);
    // The regroup button stands at the end of the subgroup's line.
    LblDescSubGrupo->setFixedWidth(ui::twipsToPixels(8520 - 2940));
    c = criaCodigo("Autoriza Compra:", {"TxtAutoriza", "CmdPesquisa7", "LblDescAutoriza"}, 3, Legenda, 1560, Campo,
                   495, LinhaTitulo[6]);
    std::tie(TxtAutoriza, CmdPesquisa7, LblDescAutoriza) = std::tie(c.caixa, c.botao, c.descricao);
    criaObservacao(LinhaTitulo[7]);
    criaDatasEValor(LinhaTitulo[8], LinhaTitulo[9]);
}

void FrmLancCPagarS::criaBaixa() {
    BaixaCP& b = *Baixa;
    const BaixaCP::Data pagamento = b.criaPagamento({"Label20", "CmdCalendario4", "Label21"}, LinhaBaixa[0]);
    std::tie(CmdCalendario4, Label21) = std::tie(pagamento.calendario, pagamento.borda);
    CmdPesquisa12 = b.criaAutorizador({"Label30", "Autoriza Pagto.:", 3600, 1560, 5220, LinhaBaixa[0]}, "CmdPesquisa12").botao;
    b.criaJuros({"Label23", "Juros:", Legenda, 700, 1020, LinhaBaixa[1]});
    b.criaDesconto({"Label22", "Desconto:", 2400, 960, 3420, LinhaBaixa[1]});
    b.criaValorPago({"Label25", "Valor Pago....:", 4800, 1560, 6420, LinhaBaixa[1]});
    CmdPesquisa8 = b.criaBanco({"Label9", "Banco....:", Legenda, 1560, Campo, LinhaBaixa[2]}, "CmdPesquisa8").botao;
    CmdPesquisa9 = b.criaAgencia({"Label8", "Agência..:", Legenda, 1560, Campo, LinhaBaixa[3]}, "CmdPesquisa9").botao;
    CmdPesquisa10 = b.criaConta({"Label7", "Conta....:", Legenda, 1560, Campo, LinhaBaixa[4]}, "CmdPesquisa10").botao;
    CmdPesquisa11 =
        b.criaHistorico({"Label28", "Histórico:", Legenda, 1560, Campo, LinhaBaixa[5]}, "CmdPesquisa11").botao;
    LblConciliar = b.criaConciliar({"LblConciliar", "Conciliar:", Legenda, 1560, Campo, LinhaBaixa[6]});
    TxtConciliar->setCaseMode(ui::TextBox::CaseMode::Upper);
    b.criaDocumento({"Label26", "Documento.:", 3600, 1200, 4860, LinhaBaixa[6]}, "TxtCheque", 1335, 6240);
    b.encaixa();

    const int topos[] = {4500, 4935, 5355, 7575};
    for (std::size_t i = 0; i < Linhas.size(); ++i) {
        Linhas[i] = new QFrame(this);
        Linhas[i]->setObjectName(QStringLiteral("Line%1").arg(7 + i));
        Linhas[i]->setFrameShape(QFrame::HLine);
        Linhas[i]->setFrameShadow(QFrame::Sunken);
        ui::setGeometryTwips(*Linhas[i], 120, topos[i], 9540, 30);
    }
}

void FrmLancCPagarS::criaComandos() {
    auto novo = [this](const char* nome, const char* legenda) {
        auto* b = new ui::CommandButton(this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(QString::fromUtf8(legenda));
        b->setAutoDefault(false);
        ui::setGeometryTwips(*b, BotaoEsquerda, 120, BotaoLargura, BotaoAltura);
        return b;
    };
    CmdBaixar = novo("CmdBaixar", "&Baixar");
    CmdBaixar2 = novo("CmdBaixar2", "&Confirma");
    CmdExtorna = novo("CmdExtorna", "E&xtorna");
    CmdGravar->setText(QStringLiteral("&Grava"));
    ui::setGeometryTwips(*CmdGravar, BotaoEsquerda, 120, BotaoLargura, BotaoAltura);
    // The record buttons stand in the column below; the layout sets their tops.
    for (ui::CommandButton* b : {CmdAlterar, CmdExcluir, CmdLimpar, CmdFechar})
        ui::setGeometryTwips(*b, BotaoEsquerda, 120, BotaoLargura, BotaoAltura);
    CmdGrupo = new ui::CommandButton(this);
    CmdGrupo->setObjectName(QStringLiteral("CmdGrupo"));
    CmdGrupo->setText(QStringLiteral("Gru&po"));
    CmdGrupo->setAutoDefault(false);
    ui::setGeometryTwips(*CmdGrupo, 8580, LinhaTitulo[5] - 30, 960, 375);
    for (ui::CommandButton* b : {CmdBaixar, CmdBaixar2, CmdExtorna}) b->hide();
    ui::setHint(*CmdGravar, QStringLiteral("Grava o registro contido nos campos."));
    ui::setHint(*CmdAlterar, QStringLiteral("Grava a alteração feita no registro."));
    ui::setHint(*CmdExcluir, QStringLiteral("Exclui o registro contido nos campos."));
    ui::setHint(*CmdLimpar, QStringLiteral("Limpa os campos da tela."));
}

// ---- layouts and states -------------------------------------------------------------

void FrmLancCPagarS::poeLayout(bool expandido) {
    ui::setHeightTwips(*this, expandido ? AlturaExpandida : AlturaCompacta);
    centraNaTela();
    ui::setTopTwips(*CmdAlterar, expandido ? 1800 : 1080);
    ui::setTopTwips(*CmdExcluir, expandido ? 3480 : 2040);
    ui::setTopTwips(*CmdLimpar, expandido ? 5160 : 3000);
    ui::setTopTwips(*CmdFechar, expandido ? 6840 : 3960);
    ui::setGeometryTwips(*Mensagem, 120, expandido ? 7680 : 4560, 10650, 255);
    for (QWidget* w : camposDaBaixa()) w->setVisible(expandido);
}

std::vector<QWidget*> FrmLancCPagarS::camposDaBaixa() const {
    const QList<QWidget*> controles = Baixa->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    std::vector<QWidget*> campos(controles.begin(), controles.end());
    campos.insert(campos.end(), Linhas.begin(), Linhas.end());
    return campos;
}

void FrmLancCPagarS::aplicaEstado(EstadoCPagarS estado) {
    estado_ = estado;
    auto poe = [](ui::CommandButton* b, bool visivel, bool habilitado) {
        b->setVisible(visivel);
        b->setEnabled(habilitado);
    };
    switch (estado) {
    case EstadoCPagarS::Escolhendo:
        for (ui::CommandButton* b : {CmdGravar, CmdAlterar, CmdExcluir, CmdLimpar}) b->setEnabled(false);
        return;
    case EstadoCPagarS::Novo:
        // A number not stored starts a new title: only saving belongs to it.
        carregado_.clear();
        poe(CmdGravar, true, true);
        for (ui::CommandButton* b : {CmdBaixar, CmdBaixar2, CmdExtorna}) b->hide();
        CmdAlterar->setEnabled(false);
        CmdExcluir->setEnabled(false);
        CmdLimpar->setEnabled(true);
        return;
    case EstadoCPagarS::Aberto:
        poe(CmdGravar, false, false);
        poe(CmdBaixar, true, true);
        CmdBaixar2->hide();
        CmdExtorna->hide();
        for (ui::CommandButton* b : {CmdAlterar, CmdExcluir, CmdLimpar}) b->setEnabled(true);
        return;
    case EstadoCPagarS::EmBaixa:
        CmdAlterar->setEnabled(false);
        CmdExcluir->setEnabled(false);
        CmdBaixar->hide();
        poe(CmdBaixar2, true, true);
        return;
    case EstadoCPagarS::Baixado:
        for (ui::CommandButton* b : {CmdGravar, CmdBaixar, CmdBaixar2}) b->hide();
        poe(CmdExtorna, true, true);
        CmdAlterar->setEnabled(false);
        CmdExcluir->setEnabled(false);
        CmdLimpar->setEnabled(true);
        return;
    }
}

void FrmLancCPagarS::DesabilitaBaixa() {
    // Emptied before it is hidden: a box that gives up the focus on the way
    // out must not check what it held.
    limpaColunas(colunasDoPagamento());
    TxtConciliar->setText(QStringLiteral("N"));
    poeLayout(false);
    CmdGeraCodigo2->setEnabled(true);
}

void FrmLancCPagarS::HabilitaBaixa() {
    poeLayout(true);
    CmdGeraCodigo2->setEnabled(false);
    for (ui::CommandButton* b : {CmdPesquisa8, CmdPesquisa9, CmdPesquisa10, CmdPesquisa11, CmdPesquisa12,
                                 CmdCalendario4, CmdGeraCodigo})
        b->setEnabled(true);
    travaColunas(colunasDoPagamento(), false);
    if (TxtPagamento->isEnabled()) TxtPagamento->setFocus();
}

void FrmLancCPagarS::LimpaCampos() {
    limpaCamposDoTitulo();
    TipoGrupoSelecionado.clear();
    carregado_.clear();
    DesabilitaBaixa();
    // A reversal or a regroup belongs to a title on screen: none is left.
    CmdGravar->show();
    for (ui::CommandButton* b : {CmdBaixar, CmdBaixar2, CmdExtorna}) b->hide();
    CmdGrupo->setText(QStringLiteral("Gru&po"));
    for (QWidget* w : std::initializer_list<QWidget*>{CmdPesquisa1, CmdPesquisa2, CmdPesquisa3, CmdPesquisa4, CmdPesquisa5,
                       CmdPesquisa7, CmdCalendario1, CmdCalendario2, CmdCalendario3})
        w->setEnabled(true);
    travaColunas(colunas(), false);
    travaColunas(colunasDoPagamento(), false);
    // The history waits for the bank account of a payment.
    TxtHistorico->setEnabled(false);
    if (TxtControle->isEnabled()) TxtControle->setFocus();
}

void FrmLancCPagarS::LimpaCamposFoco() {
    LimpaCampos();
    repousaCampos(TxtControle);
    // Entering the box proposes the next number; a box that kept the focus is not entered again.
    if (TxtControle->hasFocus() && TxtControle->text().isEmpty()) TxtControle_GotFocus();
}

// ---- loading and keys ---------------------------------------------------------------

bool FrmLancCPagarS::AbreTabela() {
    return abreComTentativas([this] {
        TabContaPagar = Sessao().BancoDados.openTable(QStringLiteral("ContaPagar"));
        TabContaPagar.setIndex(QStringLiteral("ContaPagar1"));
        for (auto* caixa : {Empresa.get(), TipoDoc.get(), Fornecedor.get(), Grupo.get(), SubGrupo.get(), Autoriza.get(),
                            AutorizaP.get(), Banco.get(), Agencia.get(), Conta.get(), Historico.get()})
            caixa->abre();
    });
}

void FrmLancCPagarS::Form_Load() {
    if (!abreBanco()) return;
    AbreTabela();
    TxtData->setText(Clock::today().toString(QStringLiteral("dd/MM/yyyy")));
    poeLayout(false);
    TxtControle->setFocus();
}

void FrmLancCPagarS::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers) {
    teclaDaJanela(keyCode, {TxtEmissao, TxtData, TxtVencimento, TxtPagamento});
}

// ---- showing a title ----------------------------------------------------------------

// The whole title row replaces what the title's boxes held.
void FrmLancCPagarS::mostraTitulo() {
    limpaColunas(colunas());
    mostraColunas(TabContaPagar, colunas());
    // Its group's type goes with the title into a settlement or a regroup.
    ChecaGrupo();
    carregado_ = FormataCampo(TabContaPagar[QStringLiteral("Controle")].value(), QStringLiteral("00000"));
}

void FrmLancCPagarS::MostraDados() {
    try {
        mostraTitulo();
        TxtParcela->setText(texto(TabContaPagar[QStringLiteral("QuantidadeParcelas")].value()));
        TxtParcela->setEnabled(false);
    } catch (const db::Error& erro) {
        reportaErro(erro);
    }
}

void FrmLancCPagarS::mostraPagamento() {
    limpaColunas(colunasDoPagamento());
    mostraColunas(TabContaPagar, colunasDoPagamento());
}

void FrmLancCPagarS::MostraBaixa() {
    // The focus leaves the boxes before they are locked, so that none of
    // them checks its code on the way out.
    if (CmdGrupo->isEnabled()) CmdGrupo->setFocus();
    poeLayout(true);
    // The reconcile flag is not kept with the title: it stays out of view.
    LblConciliar->hide();
    TxtConciliar->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{CmdPesquisa1, CmdPesquisa2, CmdPesquisa3, CmdPesquisa4, CmdPesquisa5,
                       CmdPesquisa7, CmdCalendario1, CmdCalendario2, CmdCalendario3, CmdPesquisa8, CmdPesquisa9,
                       CmdPesquisa10, CmdPesquisa11, CmdPesquisa12, CmdCalendario4, CmdGeraCodigo})
        w->setEnabled(false);
    travaColunas(colunas(), true);
    travaColunas(colunasDoPagamento(), true);
    try {
        mostraTitulo();
        mostraPagamento();
    } catch (const db::Error& erro) {
        reportaErro(erro);
    }
}
