#include "payables/FrmLancCPagarS.h"

#include "banking/GeraCodigo.h"
#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "core/ValidaData.h"
#include "payables/BaixaBancaria.h"
#include "payables/BaixaTitulo.h"
#include "payables/CaixasCP.h"
#include "payables/TituloCP.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "registries/Numeracao.h"

#include <QFrame>
#include <QScopedValueRollback>

#include <optional>

namespace {

constexpr int AlturaCompacta = 5310;
constexpr int AlturaExpandida = 8370;

constexpr int LinhaTitulo[] = {240, 660, 1080, 1500, 1920, 2340, 2760, 3180, 3600, 4020};
constexpr int LinhaBaixa[] = {4620, 5040, 5460, 5880, 6300, 6720, 7140};
constexpr int BotaoEsquerda = 9780;
constexpr int BotaoLargura = 975;
constexpr int BotaoAltura = 855;

constexpr int LarguraControle = 5;
const char* const MensagemGrupo = "O campo referente ao grupo não deve ficar vazio.";
const char* const MensagemSubGrupo = "O campo referente ao sub-grupo não deve ficar vazio.";
const char* const MensagemSubGrupoDeOutroGrupo = "ATENÇÃO!!! Este sub-grupo não está cadastro neste grupo.";

const QString Zero = QStringLiteral("0,00");
const QString FormatoParte = QStringLiteral("##,###,##0.00");
constexpr int EstiloCritico = 16;
constexpr int EstiloSimNao = 36;
constexpr int EstiloRepetir = 20;

// The same bill is in payables already; the write refuses it.
struct DocumentoCadastrado {};

QString texto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// A box that holds no amount counts as nothing.
Currency valorDe(const QLineEdit* caixa) { return Currency::parse(caixa->text().trimmed()).value_or(Currency()); }

QString formata(Currency valor) { return FormataCampo(QVariant::fromValue(valor), FormatoParte); }

// What a box of this window says about a code not stored: it asks, and
// leaving the box empties the code without a word.
TextosDaCaixa perguntaSeCadastra(const char* pergunta, const char* dica) {
    return {QString::fromUtf8(pergunta), QString(), QString::fromUtf8(dica), QString()};
}

}  // namespace

FrmLancCPagarS::FrmLancCPagarS(QWidget* parent)
    : LancamentoCP(configuracaoDoLancamento(QStringLiteral("FrmLancCPagarS"), QStringLiteral("Lançamento de Contas a Pagar"),
                                            AlturaCompacta),
                   parent),
      Baixa(new BaixaCP(*this, {std::nullopt, false},
                        QStringLiteral("ATENÇÃO!!! Este histórico com este número de documento já existe no conta "
                                       "corrente. Verifique."))) {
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
    ColunasDoRegistro c = Baixa->colunas();
    for (ui::CommandButton* comando : {CmdGravar, CmdBaixar2, CmdBaixar, CmdExtorna})
        c.push_back(colunaDe::botao(comando).aberta());
    return c;
}

// ---- controls ----------------------------------------------------------------------

void FrmLancCPagarS::criaTitulo() {
    criaControle(LinhaTitulo[0]);
    SSCommand1 = criaBotaoPesquisa(this, QStringLiteral("SSCommand1"), QString(), Campo + 780, LinhaTitulo[0]);
    CabecalhoCP& cabecalho = *Cabecalho;
    // The captions of this window are known by no name.
    auto lugar = [](const char* texto, int topo) { return ParteCP::Lugar{nullptr, texto, Legenda, 1560, Campo, topo}; };
    CmdPesquisa1 = cabecalho.criaEmpresa(lugar("Empresa.:", LinhaTitulo[1]), "CmdPesquisa1").botao;
    criaDocumento(LinhaTitulo[2]);
    CmdPesquisa3 = cabecalho.criaFornecedor(lugar("Fornecedor.....:", LinhaTitulo[3]), "CmdPesquisa3").botao;
    CmdPesquisa4 = cabecalho.criaGrupo(lugar("Grupo R/D......:", LinhaTitulo[4]), "CmdPesquisa4").botao;
    const Codigo c = criaCodigo("Sub-Grupo......:", {"TxtSubGrupo", "CmdPesquisa5", "LblDescSubGrupo"}, 4, Legenda,
                                1560, Campo, 615, LinhaTitulo[5]);
    std::tie(TxtSubGrupo, CmdPesquisa5, LblDescSubGrupo) = std::tie(c.caixa, c.botao, c.descricao);
    // The regroup button stands at the end of the subgroup's line.
    LblDescSubGrupo->setFixedWidth(ui::twipsToPixels(8520 - 2940));
    CmdPesquisa7 = cabecalho.criaAutoriza(lugar("Autoriza Compra:", LinhaTitulo[6]), "CmdPesquisa7").botao;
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
    // The settlement area lies below the edge of the compact window.
    Baixa->setVisible(expandido);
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
        mostrado_.esquece();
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
    Baixa->limpa();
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
    mostrado_.esquece();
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
    mostrado_.guarda(TabContaPagar, carregado_);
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

// ---- the registry-code boxes -----------------------------------------------------

void FrmLancCPagarS::criaCaixasDeRegistro() {
    const char* autorizador = "ATENÇÃO!!! Este autorizador não está cadastro. Deseja cadastrar?";
    std::tie(Empresa, TipoDoc, Fornecedor, Grupo, Autoriza) = Cabecalho->criaCaixasDeRegistro({
        .empresa = perguntaSeCadastra("ATENÇÃO!!! Esta empresa não está cadastra. Deseja cadastrar?",
                                      "Digite aqui o código da empresa ou Pressione <Enter> p/ consultar."),
        .tipoDoc = perguntaSeCadastra("ATENÇÃO!!! Este tipo de documento não está cadastro. Deseja cadastrar?",
                                      "Digite aqui o código do tipo de documento ou Pressione <Enter> p/ consultar."),
        .fornecedor = perguntaSeCadastra("ATENÇÃO!!! Este fornecedor não está cadastro. Deseja cadastrar?",
                                         "Digite aqui o código do fornecedor ou Pressione <Enter> p/ consulta."),
        .grupo = perguntaSeCadastra("ATENÇÃO!!! Este grupo não está cadastro. Deseja cadastrar?",
                                    "Digite aqui o grupo ou Pressione <Enter> p/ consultar."),
        .autoriza = perguntaSeCadastra(autorizador,
                                       "Digite aqui o código do autorizador ou Pressione <Enter> p/ consultar."),
        .codigoDoGrupo = CodigoCP::GrupoFA,
        .depoisDoGrupo = {TxtSubGrupo},
        .antesDoAutorizador = TxtSubGrupo,
        .empresaSemAnterior = false,
    });
    SubGrupo = CriaCaixaCP(
        {TxtSubGrupo, LblDescSubGrupo, CmdPesquisa5},
        ConfiguracaoCP(CodigoCP::SubGrupoFA,
                       perguntaSeCadastra("ATENÇÃO!!! Este sub-grupo não está cadastro neste grupo. Deseja cadastrar?",
                                          "Digite aqui o sub-grupo ou Pressione <Enter> p/ consultar.")),
        TxTGrupo, {TxtAutoriza, TxtObservacao, CmdGrupo});
    std::tie(AutorizaP, Banco, Agencia, Conta, Historico) = Baixa->criaCaixasDeRegistro({
        .autorizador = perguntaSeCadastra(autorizador, "Digite aqui código de quem autorizou o pagamento da conta."),
        .banco = perguntaSeCadastra("ATENÇÃO!!! Este banco não está cadastro. Deseja cadastrar?",
                                    "Digite aqui o código do banco ou Pressione <Enter> p/ consultar."),
        .agencia = perguntaSeCadastra("ATENÇÃO!!! Esta agência não está cadastra. Deseja cadastrar?",
                                      "Digite aqui o código da agência ou Pressione <Enter> p/ consultar."),
        .conta = perguntaSeCadastra("ATENÇÃO!!! Esta conta não está cadastra. Deseja cadastrar?",
                                    "Digite aqui o nº da conta corrente ou Pressione <Enter> p/ consultar."),
        .historico = perguntaSeCadastra("ATENÇÃO!!! Este historico não está cadastro. Deseja cadastrar?",
                                        "Digite aqui o codigo do histórico ou Pressione <Enter> p/ consultar."),
        .antesDoAutorizador = nullptr,
        .depoisDoAutorizador = TxtBanco,
        .depoisDaConta = TxtHistorico,
        .antesDoHistorico = TxtConta,
        .depoisDoHistorico = TxtConciliar,
    });

    Fornecedor->aoEncontrar = [this] { ChecaDocumento(); };
    Grupo->aoEncontrar = [this] { TipoGrupoSelecionado = Grupo->campoEncontrado(QStringLiteral("Tipo")); };
    connect(TxTGrupo, &QLineEdit::textChanged, this, [this] {
        if (!TxTGrupo->text().isEmpty()) return;
        TxtSubGrupo->clear();
        TipoGrupoSelecionado.clear();
    });
    // A subgroup exists only under its group: sought, listed and registered there.
    SubGrupo->chave = [this](const QString& sub) { return QVariantList{TxTGrupo->text(), sub}; };
    SubGrupo->antesDeAbrir = [this] { Sessao().CodigoSelecionadoGrupoFA = TxTGrupo->text(); };
}

// ---- wiring ---------------------------------------------------------------------------

void FrmLancCPagarS::ligaTitulo() {
    connect(TxtControle, &QLineEdit::textChanged, this, [this] { apagaSeNaoForNumero(*TxtControle); });

    ligaCamposDoTitulo(TxtSubGrupo, [](ui::MaskEdBox& data) { return ValidaData(data); }, [this] { focaComando(); });

}

// ---- the control number ----------------------------------------------------------------

void FrmLancCPagarS::TxtControle_GotFocus() {
    if (TxtControle->text().isEmpty()) {
        leProximoControle();
        escreveProposta(*TxtControle, FormataCodigo(proximoControle_, LarguraControle));
    }
    aplicaEstado(EstadoCPagarS::Escolhendo);
    TxtControle->selectAll();
}

void FrmLancCPagarS::leProximoControle() {
    buscaProximoCodigo(proximoControle_, [] { return ProximoControleCP(Sessao().BancoDados); });
}

void FrmLancCPagarS::TxtControle_Click() {
    aplicaEstado(EstadoCPagarS::Escolhendo);
    LimpaCampos();
}

void FrmLancCPagarS::TxtControle_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    procuraNumero();
    if (TxtEmpresa->isEnabled()) TxtEmpresa->setFocus();
}

void FrmLancCPagarS::TxtControle_LostFocus() {
    // Read again: another desk may have saved titles since the proposal.
    leProximoControle();
    // A number above the next free one falls back to the proposal.
    if (!TxtControle->text().isEmpty() && TxtControle->text().toLongLong() > proximoControle_) TxtControle->clear();
    procuraNumero();
}

void FrmLancCPagarS::propoeNumero() {
    escreveProposta(*TxtControle, FormataCodigo(proximoControle_, LarguraControle));
    aplicaEstado(EstadoCPagarS::Novo);
}

void FrmLancCPagarS::procuraNumero() {
    // Showing a title moves the focus out of the control box, whose leaving
    // would look the number up again in the middle of it.
    if (procurando_) return;
    const QScopedValueRollback<bool> procurando(procurando_, true);
    // The number proposed here starts a new title, even when another desk
    // stored it since: the next free one takes its place.
    if (TxtControle->text().isEmpty() || codigoProposto(TxtControle->text())) {
        propoeNumero();
        return;
    }
    TxtControle->setText(CodigoDigitado(TxtControle->text(), LarguraControle));
    if (!procura(TabContaPagar, QStringLiteral("ContaPagar1"), {TxtControle->text()})) {
        aplicaEstado(EstadoCPagarS::Novo);
        return;
    }
    mostraEncontrado();
}

void FrmLancCPagarS::mostraEncontrado() {
    if (TabContaPagar[QStringLiteral("Baixado")].toString() == QStringLiteral("S")) {
        aplicaEstado(EstadoCPagarS::Baixado);
        MostraBaixa();
        return;
    }
    MostraDados();
    aplicaEstado(EstadoCPagarS::Aberto);
}

void FrmLancCPagarS::SSCommand1_Click() {
    LimpaCampos();
    Session& sessao = Sessao();
    sessao.CodigoSelecionadoDocumento.clear();
    ui::showModalForm(QStringLiteral("PesquisaDocumentoCP"));
    if (sessao.CodigoSelecionadoDocumento.isEmpty()) return;
    TxtControle->setText(CodigoDigitado(sessao.CodigoSelecionadoDocumento, LarguraControle));
    if (!procura(TabContaPagar, QStringLiteral("ContaPagar1"), {TxtControle->text()})) {
        propoeNumero();
        return;
    }
    mostraEncontrado();
    if (estado_ == EstadoCPagarS::Aberto && TxtEmpresa->isEnabled()) TxtEmpresa->setFocus();
}

// ---- after the amount ----------------------------------------------------------------

void FrmLancCPagarS::focaComando() {
    if (!focaPrimeiroHabilitado({CmdGravar, CmdAlterar, CmdBaixar, CmdBaixar2}) || !focusWidget() ||
        !focusWidget()->isVisible())
        CmdFechar->setFocus();
}

// ---- the title's checks -----------------------------------------------------------------

void FrmLancCPagarS::avisa(QWidget* campo, const char* texto) {
    mensagem(QString::fromUtf8(texto), 64, true);
    if (campo && campo->isEnabled() && campo->isVisible()) campo->setFocus();
}

bool FrmLancCPagarS::ValidaTitulo() {
    const std::optional<Exigencia> falta =
        PrimeiraFalta(exigenciasDoTitulo({{TxtSubGrupo, TxtSubGrupo->text().isEmpty(), MensagemSubGrupo}}));
    if (falta) {
        avisa(falta->campo, falta->texto);
        return false;
    }
    return subGrupoNoGrupo();
}

bool FrmLancCPagarS::subGrupoNoGrupo() {
    if (SubGrupo->busca(TxtSubGrupo->text())) return true;
    // A table that could not be read was told as busy: the subgroup stays.
    if (SubGrupo->semResposta()) return false;
    try {
        // A subgroup of another group is kept, for the user to pick the group it belongs to.
        if (!Sessao()
                 .BancoDados.openRecordset(QStringLiteral("SELECT 1 FROM SubGrupof WHERE CodSubGrupo = ?"),
                                           {TxtSubGrupo->text()})
                 .eof()) {
            avisa(TxtSubGrupo, MensagemSubGrupoDeOutroGrupo);
            return false;
        }
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return false;
    }
    TxtSubGrupo->clear();
    avisa(TxtSubGrupo, MensagemSubGrupo);
    return false;
}

void FrmLancCPagarS::ChecaDocumento() {
    try {
        if (!OutroTituloDoDocumento(TabContaPagar, TxtDocumento->text(), TxTTipoDoc->text(), TxtFornecedor->text(),
                                    TxtControle->text()))
            return;
        avisaRecusa();
        TxtControle->setText(FormataCampo(TabContaPagar[QStringLiteral("Controle")].value(), QStringLiteral("00000")));
        mostraEncontrado();
    } catch (const db::Error& erro) {
        reportaErro(erro);
    }
}

void FrmLancCPagarS::avisaRecusa() {
    mensagem(QStringLiteral("ATENÇÃO!!! Este numero de documento para este fornecedor já se encontra cadastrado em "
                            "nossos arquivos. VERIFIQUE!!!"),
             16, true);
}

void FrmLancCPagarS::ChecaGrupo() {
    TipoGrupoSelecionado = Grupo->busca(TxTGrupo->text()) ? Grupo->campoEncontrado(QStringLiteral("Tipo")) : QString();
}

// ---- writing a title ------------------------------------------------------------------------

void FrmLancCPagarS::GravaDados(db::Recordset& rs) const { GravaTituloAberto(rs, colunas(), "Controle"); }

TituloParcelado FrmLancCPagarS::tituloParcelado() const {
    TituloParcelado titulo = LancamentoCP::tituloParcelado();
    titulo.subGrupo = TxtSubGrupo->text();
    titulo.descSubGrupo = LblDescSubGrupo->text();
    return titulo;
}

bool FrmLancCPagarS::GravaTitulo() {
    const db::Database& banco = Sessao().BancoDados;
    for (;;) {
        try {
            QString controle;
            {
                db::Transaction escrita(banco);
                if (!confereNaEscrita(banco)) throw DocumentoCadastrado{};
                // Another desk may store the number first: the next one is taken.
                controle = InsereComProximoCodigo(banco, QStringLiteral("ContaPagar"), QStringLiteral("Controle"),
                                                  LarguraControle, 1, [this](db::Recordset& rs) { GravaDados(rs); });
                escrita.commit();
            }
            const QString aviso = AvisoDeOutroControle(TxtControle->text(), controle);
            TxtControle->setText(controle);
            PassaDoControleGravado(proximoControle_, controle);
            if (!aviso.isEmpty()) mensagem(aviso, 64);
            return true;
        } catch (const db::Error& erro) {
            if (!perguntaRepetirGravacao(QStringLiteral("ATENÇÃO!!! Ocorreu um erro na gravação deste registro."),
                                         erro))
                return false;
        } catch (const DocumentoCadastrado&) {
            // Told once the write was undone.
            avisaRecusa();
            return false;
        }
    }
}

QString FrmLancCPagarS::parcela() {
    ParcelasCP modo(*this);
    FrmParcelas grade(modo);
    grade.showModal();
    return grade.Retorno;
}

void FrmLancCPagarS::CmdGravar_Click() {
    if (!CmdGravar->isEnabled() || !ValidaTitulo()) return;
    if (DigitosIniciais(TxtParcela->text()) > 1) {
        const QString retorno = parcela();
        // Only the user's own choice saves one title; a grid that could not
        // store its rows leaves the title on screen, unsaved.
        if (retorno == QStringLiteral("Finalizado")) {
            LimpaCamposFoco();
            return;
        }
        if (retorno != QStringLiteral("Cancelado")) return;
        TxtParcela->setText(QStringLiteral("01"));
    }
    if (GravaTitulo()) LimpaCamposFoco();
}

void FrmLancCPagarS::CmdAlterar_Click() {
    if (!CmdAlterar->isEnabled() || carregado_.isEmpty() || !ValidaTitulo()) return;
    std::optional<LinhaMostrada::Situacao> situacao;
    const bool gravado = altera(
        TabContaPagar,
        [this](db::Recordset& rs) {
            GravaDados(rs);
            // The title owes its new amount, less what it was paid; the
            // supplier's ledger row follows it in the same write.
            GravaValorEmAberto(rs);
            ReescreveFichaFornecedor(Sessao().BancoDados, fichaNaTela());
        },
        [this, &situacao] {
            // A title settled, changed or deleted meanwhile is changed no more here.
            situacao = mostrado_.confere(TabContaPagar, QStringLiteral("ContaPagar1"));
            return situacao == LinhaMostrada::Situacao::Igual;
        });
    const bool mudou = situacao && *situacao != LinhaMostrada::Situacao::Igual;
    if (!gravado && mudou)
        mensagem(*situacao == LinhaMostrada::Situacao::Excluida
                     ? QStringLiteral("Atenção!!! Este lançamento foi excluído por outro terminal.")
                     : QStringLiteral("Atenção!!! Este lançamento foi alterado por outro terminal. Verifique!!!"),
                 16, true);
    if (gravado || mudou) LimpaCamposFoco();
}

FichaDoTitulo FrmLancCPagarS::fichaNaTela() const {
    return {carregado_,           TxTGrupo->text(),         TxtFornecedor->text(), LblDescFornecedor->text(),
            TxtValor->text(),     TxtVencimento->text(),    TxtAutoriza->text(),   LblDescAutoriza->text(),
            TxtObservacao->text()};
}

void FrmLancCPagarS::CmdExcluir_Click() {
    if (!CmdExcluir->isEnabled() || carregado_.isEmpty()) return;
    if (confirmaExclusao()) {
        const QString controle = carregado_;
        exclui(TabContaPagar, [this, &controle] {
            return procura(TabContaPagar, QStringLiteral("ContaPagar1"), {controle}) &&
                   TabContaPagar[QStringLiteral("Baixado")].toString() != QStringLiteral("S");
        });
    }
    LimpaCamposFoco();
}

void FrmLancCPagarS::CmdLimpar_Click() {
    for (ui::CommandButton* b : {CmdGravar, CmdAlterar, CmdExcluir}) b->setEnabled(false);
    CmdLimpar->setEnabled(!TxtBanco->text().isEmpty());
    LimpaCamposFoco();
}

// ---- document number and regrouping -----------------------------------------------------------

void FrmLancCPagarS::CmdGrupo_Click() {
    if (CmdGrupo->text() == QStringLiteral("Gru&po")) {
        for (QWidget* w : std::initializer_list<QWidget*>{TxTGrupo, TxtSubGrupo, TxtObservacao, CmdPesquisa4, CmdPesquisa5})
            w->setEnabled(true);
        CmdGrupo->setText(QStringLiteral("&Regravar"));
        TxTGrupo->setFocus();
        return;
    }
    CmdGrupo->setText(QStringLiteral("Gru&po"));
    // No stored title on screen: nothing to regroup.
    if (carregado_.isEmpty()) {
        LimpaCamposFoco();
        return;
    }
    if (!Grupo->busca(TxTGrupo->text())) {
        CmdGrupo->setText(QStringLiteral("&Regravar"));
        // A table that could not be read was told as busy: the group stays.
        if (Grupo->semResposta()) return;
        TxTGrupo->clear();
        avisa(TxTGrupo, MensagemGrupo);
        return;
    }
    ChecaGrupo();
    if (!subGrupoNoGrupo()) {
        CmdGrupo->setText(QStringLiteral("&Regravar"));
        return;
    }
    const Reagrupamento novo{TxTGrupo->text(),         LblDescGrupo->text(),    TipoGrupoSelecionado,
                             TxtSubGrupo->text(),      LblDescSubGrupo->text(), TxtObservacao->text()};
    const QString controle = carregado_;
    const LancamentoDaBaixa lancamento = lancamentoNaTela();
    if (escreve([&] { RegrupaTitulo(Sessao().BancoDados, controle, lancamento, novo); })) LimpaCamposFoco();
}

// ---- the settlement: wiring ----------------------------------------------------------------

void FrmLancCPagarS::ligaBaixa() {
    LigaCaixaDeData(this, TxtPagamento, nullptr, true, [this] { TxtJuros->setFocus(); });
    LigaCalendario(this, CmdCalendario4, nullptr, TxtPagamento, {});
    connect(TxtJuros, &ui::TextBox::gotFocus, this, [this] {
        if (!GuardaCampo(TxtPagamento)) TxtJuros->selectAll();
    });
    protegeEntrada(TxtDesconto, {TxtJuros}, [this] { TxtDesconto->selectAll(); });
    for (ui::TextBox* caixa : {TxtJuros, TxtDesconto}) {
        connect(caixa, &QLineEdit::textChanged, this, [caixa] { apagaSeNaoForNumero(*caixa); });
        connect(caixa, &ui::TextBox::keyPress, this, [this, caixa](int& k) { JurosDesconto_KeyPress(caixa, k); });
    }
    connect(TxtValorPago, &ui::TextBox::keyPress, this, [this](int& keyAscii) {
        if (keyAscii != ui::vbKeyReturn) return;
        keyAscii = 0;
        TxtAutorizaP->setFocus();
    });
    protegeEntrada(TxtCheque, {TxtHistorico}, [this] { TxtCheque->selectAll(); });
    // The history of a payment must be a debit.
    Baixa->recusaHistoricoDeCredito(*Historico);
}

// ---- the payment's amounts ------------------------------------------------------------

void FrmLancCPagarS::JurosDesconto_KeyPress(ui::TextBox* caixa, int& keyAscii) {
    if (keyAscii == '.') keyAscii = ',';
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    caixa->setText(caixa->text().isEmpty() ? Zero : formata(valorDe(caixa)));
    (caixa == TxtJuros ? TxtDesconto : TxtValorPago)->setFocus();
}

void FrmLancCPagarS::recalculaValorPago(bool comDesconto) {
    Currency pago = valorDe(TxtValor) + valorDe(TxtJuros);
    if (comDesconto) pago = pago - valorDe(TxtDesconto);
    TxtValorPago->setText(formata(pago));
}

void FrmLancCPagarS::TxtJuros_LostFocus() {
    if (TxtJuros->text().isEmpty()) TxtJuros->setText(Zero);
    if (valorDe(TxtJuros) != Currency()) recalculaValorPago(false);
    TxtJuros->setText(formata(valorDe(TxtJuros)));
}

void FrmLancCPagarS::TxtDesconto_LostFocus() {
    if (TxtDesconto->text().isEmpty()) TxtDesconto->setText(Zero);
    if (valorDe(TxtDesconto) != Currency()) recalculaValorPago(true);
    TxtDesconto->setText(formata(valorDe(TxtDesconto)));
}

void FrmLancCPagarS::TxtValorPago_GotFocus() {
    recalculaValorPago(true);
    TxtValorPago->selectAll();
}

void FrmLancCPagarS::TxtConciliar_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtConciliar->text().isEmpty()) return;
    TxtConciliar_LostFocus();
    if (!TxtConciliar->text().isEmpty() && TxtCheque->isEnabled()) TxtCheque->setFocus();
}

void FrmLancCPagarS::TxtConciliar_LostFocus() {
    const QString flag = TxtConciliar->text();
    if (flag == QStringLiteral("S") || flag == QStringLiteral("N")) return;
    mensagem(QStringLiteral("Atenção!!! Você deve preencher este campo com 'S' ou 'N'."), EstiloCritico);
    TxtConciliar->clear();
    TxtConciliar->setFocus();
}

// ---- the document number --------------------------------------------------------------

void FrmLancCPagarS::TxtCheque_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtCheque->text().isEmpty()) {
        CmdGeraCodigo_Click();
        return;
    }
    focaComando();
}

void FrmLancCPagarS::TxtCheque_LostFocus() {
    if (!TxtCheque->text().isEmpty()) Baixa->ChecaNumero();
}

void FrmLancCPagarS::CmdGeraCodigo_Click() {
    if (Baixa->geraNumero() && CmdBaixar2->isVisible() && CmdBaixar2->isEnabled()) CmdBaixar2->setFocus();
}

// ---- opening and confirming the settlement ---------------------------------------------

void FrmLancCPagarS::CmdBaixar_Click() {
    if (!CmdBaixar->isEnabled() || carregado_.isEmpty()) return;
    HabilitaBaixa();
    aplicaEstado(EstadoCPagarS::EmBaixa);
    TxtPagamento->setText(DataVazia);
    TxtJuros->setText(Zero);
    TxtDesconto->setText(Zero);
    TxtValorPago->setText(TxtValor->text());
    TxtHistorico->clear();
    TxtHistorico->setEnabled(true);
    LblDescHistorico->clear();
    propoeContaDaEmpresa();
    TxtPagamento->setFocus();
}

// The paying company's own account is proposed.
void FrmLancCPagarS::propoeContaDaEmpresa() {
    TxtEmpresa->setText(CodigoDigitado(TxtEmpresa->text(), 3));
    if (!Empresa->busca(TxtEmpresa->text())) return;
    const QString banco = Empresa->campoEncontrado(QStringLiteral("Banco"));
    TxtBanco->setText(banco.isEmpty() ? QString() : FormataCampo(banco, QStringLiteral("000")));
    LblDescBanco->setText(Empresa->campoEncontrado(QStringLiteral("DescBanco")));
    TxtAgencia->setText(Empresa->campoEncontrado(QStringLiteral("Agencia")));
    LblDescAgencia->setText(Empresa->campoEncontrado(QStringLiteral("DescAgencia")));
    TxtConta->setText(Empresa->campoEncontrado(QStringLiteral("Conta")));
    LblDescConta->setText(Empresa->campoEncontrado(QStringLiteral("DescConta")));
}

bool FrmLancCPagarS::ValidaBaixa() {
    const char* const MensagemValorPago = "O campo referente ao valor pago não deve ficar vazio.";
    const QString pago = TxtValorPago->text();
    const std::optional<Exigencia> falta = PrimeiraFalta({
        {TxtPagamento, TxtPagamento->text() == DataVazia,
         "O campo referente a data de pagamento do documento não deve ficar vazio."},
        // A value paid that is not an amount could not be posted either.
        {TxtValorPago, pago.isEmpty() || pago == Zero || !Currency::parse(pago.trimmed()), MensagemValorPago},
        {TxtAutorizaP, TxtAutorizaP->text().isEmpty(),
         "O campo referente ao autorizador do pagamento não deve ficar vazio."},
        {TxtBanco, TxtBanco->text().isEmpty(), "O campo referente ao banco não deve ficar vazio."},
        {TxtAgencia, TxtAgencia->text().isEmpty(), "O campo referente a agência não deve ficar vazio."},
        {TxtConta, TxtConta->text().isEmpty(), MensagemContaNaoCadastrada},
        {TxtHistorico, TxtHistorico->text().isEmpty(), "O campo referente ao histórico bancário não deve ficar vazio."},
        {TxtCheque, TxtCheque->text().isEmpty(), "O campo referente ao número do documento não deve ficar vazio."},
    });
    if (!falta) return true;
    avisa(falta->campo, falta->texto);
    return false;
}

LancamentoDaBaixa FrmLancCPagarS::lancamentoNaTela() const {
    return {TxtBanco->text(), TxtAgencia->text(), TxtConta->text(), TxtHistorico->text(), TxtCheque->text()};
}

BaixaBancaria FrmLancCPagarS::baixaDigitada() const {
    BaixaBancaria b;
    b.controle = carregado_;
    b.mostrado = mostrado_;
    b.lancamento = lancamentoNaTela();
    b.descBanco = LblDescBanco->text();
    b.descAgencia = LblDescAgencia->text();
    b.descConta = LblDescConta->text();
    b.descHistorico = LblDescHistorico->text();
    b.pagamento = TxtPagamento->text();
    b.juros = TxtJuros->text();
    b.desconto = TxtDesconto->text();
    b.valorPago = TxtValorPago->text();
    b.autorizaP = TxtAutorizaP->text();
    b.descAutorizaP = LblDescAutorizaP->text();
    b.conciliar = TxtConciliar->text();
    b.processamento = TxtData->text();
    b.empresa = TxtEmpresa->text();
    b.descEmpresa = LblDescEmpresa->text();
    b.grupo = TxTGrupo->text();
    b.descGrupo = LblDescGrupo->text();
    b.tipoGrupo = TipoGrupoSelecionado;
    b.subGrupo = TxtSubGrupo->text();
    b.descSubGrupo = LblDescSubGrupo->text();
    b.observacao = TxtObservacao->text();
    return b;
}

void FrmLancCPagarS::ChecaHistorico() { TxtHistorico->setText(CodigoDigitado(TxtHistorico->text(), 3)); }

bool FrmLancCPagarS::escreve(const std::function<void()>& escrita) {
    for (;;) {
        try {
            escrita();
            return true;
        } catch (const RecusaNaBaixa& recusa) {
            mensagem(recusa.mensagem(), EstiloCritico, recusa.beep());
            return false;
        } catch (const FalhaNaEtapa& falha) {
            mensagem(TextoDaFalha(falha), EstiloRepetir, true);
            if (Sessao().MsgResposta != ui::vbYes) return false;
        } catch (const db::Error& erro) {
            reportaErro(erro);
            return false;
        }
    }
}

void FrmLancCPagarS::CmdBaixar2_Click() {
    if (!CmdBaixar2->isEnabled() || carregado_.isEmpty() || !ValidaBaixa()) return;
    try {
        // A title marked paid with no bank entry behind it could never be reversed.
        if (!ContaCadastrada(Sessao().BancoDados, TxtBanco->text(), TxtAgencia->text(), TxtConta->text())) {
            TxtConta->clear();
            avisa(TxtConta, MensagemContaNaoCadastrada);
            return;
        }
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return;
    }
    mensagem(QStringLiteral("Confirma a BAIXA?"), EstiloSimNao);
    if (Sessao().MsgResposta != ui::vbYes) {
        LimpaCamposFoco();
        return;
    }
    ChecaHistorico();
    ChecaGrupo();
    const BaixaBancaria baixa = baixaDigitada();
    if (escreve([&] { PostaBaixaBancaria(Sessao().BancoDados, baixa); })) LimpaCamposFoco();
}

void FrmLancCPagarS::CmdExtorna_Click() {
    if (!CmdExtorna->isEnabled()) return;
    mensagem(QStringLiteral("Confirma o EXTORNO?"), EstiloSimNao);
    if (Sessao().MsgResposta != ui::vbYes || carregado_.isEmpty()) {
        LimpaCamposFoco();
        return;
    }
    ChecaHistorico();
    const LinhaMostrada mostrado = mostrado_;
    const LancamentoDaBaixa lancamento = lancamentoNaTela();
    escreve([&] { ExtornaBaixaBancaria(Sessao().BancoDados, mostrado, lancamento); });
    LimpaCamposFoco();
}
