#include "payables/FrmLancCPagarS.h"

#include "banking/GeraCodigo.h"
#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "payables/BaixaBancaria.h"
#include "payables/BaixaTitulo.h"
#include "payables/CaixasCP.h"
#include "payables/ExtornoBaixa.h"
#include "payables/RegrasDoTitulo.h"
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
#include "registries/CaixaDeRegistro.h"
#include "registries/Numeracao.h"

#include <QFrame>
#include <QScopedValueRollback>

#include <optional>

namespace {

constexpr int AlturaCompacta = 5310;
constexpr int AlturaExpandida = 8370;

constexpr int LinhaTitulo[] = {240, 660, 1080, 1500, 1920, 2340, 2760, 3180, 3600, 4020};
constexpr int BotaoEsquerda = 9780;
constexpr int BotaoLargura = 975;
constexpr int BotaoAltura = 855;

constexpr int LarguraControle = 5;
const char* const MensagemGrupo = "O campo referente ao grupo não deve ficar vazio.";
const char* const MensagemSubGrupo = "O campo referente ao sub-grupo não deve ficar vazio.";
const char* const MensagemSubGrupoDeOutroGrupo = "ATENÇÃO!!! Este sub-grupo não está cadastro neste grupo.";
const char* const MensagemAlteradoEmOutroTerminal =
    "Atenção!!! Este lançamento foi alterado por outro terminal. Verifique!!!";

constexpr int EstiloCritico = 16;
constexpr int EstiloSimNao = 36;
constexpr int EstiloRepetir = 20;

// The same bill is in payables already; the write refuses it.
struct DocumentoCadastrado : std::runtime_error {
    DocumentoCadastrado() : std::runtime_error("documento cadastrado") {}
};

QString texto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

}  // namespace

FrmLancCPagarS::FrmLancCPagarS(QWidget* parent)
    : LancamentoCP(configuracaoDoLancamento(QStringLiteral("FrmLancCPagarS"),
                                            QStringLiteral("Lançamento de Contas a Pagar"), AlturaCompacta),
                   parent),
      Baixa(new BaixaBancariaCP(*this)) {
    Frame1->hide();
    criaTitulo();
    Baixa->cria();
    criaLinhas();
    criaComandos();
    criaCaixasDeRegistro();
    ligaTitulo();
    Baixa->liga(*this);
    ui::connectHandlersByName(*this);
    std::vector<QWidget*> ordem = ordemDeEntrada(colunas());
    for (QWidget* controle : ordemDeEntrada(colunasDoPagamento())) ordem.push_back(controle);
    ordenaTabulacao(ordem);
    for (QWidget* b : {CmdGravar, CmdAlterar, CmdExcluir, CmdLimpar}) b->setEnabled(false);
    DesabilitaBaixa();
}

FrmLancCPagarS::~FrmLancCPagarS() = default;

// ---- the field tables ----------------------------------------------------------------

// The count of instalments is no row here: a stored title shows it by hand,
// and the title writes it with the rest.
ColunasDoRegistro FrmLancCPagarS::colunas() const {
    ColunasDoRegistro c = {colunaDe::codigo("Controle", Cabecalho->TxtControle).guarda(Guarda::Mostrado)};
    const ColunasDoRegistro titulo = Cabecalho->colunas(
        {colunaDe::texto("SubGrupo", TxtSubGrupo), colunaDe::texto("DescSubGrupo", LblDescSubGrupo)}, nullptr);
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
    cabecalho.criaCodigo(CabecalhoCP::LinhaEmpresa, lugar("Empresa.:", LinhaTitulo[1]), "CmdPesquisa1");
    criaDocumento(LinhaTitulo[2]);
    cabecalho.criaCodigo(CabecalhoCP::LinhaFornecedor, lugar("Fornecedor.....:", LinhaTitulo[3]), "CmdPesquisa3");
    CmdPesquisa4 =
        cabecalho.criaCodigo(CabecalhoCP::LinhaGrupo, lugar("Grupo R/D......:", LinhaTitulo[4]), "CmdPesquisa4").botao;
    const Codigo c = criaCodigo("Sub-Grupo......:", {"TxtSubGrupo", "CmdPesquisa5", "LblDescSubGrupo"}, 4, Legenda,
                                1560, Campo, 615, LinhaTitulo[5]);
    std::tie(TxtSubGrupo, CmdPesquisa5, LblDescSubGrupo) = std::tie(c.caixa, c.botao, c.descricao);
    // The regroup button stands at the end of the subgroup's line.
    LblDescSubGrupo->setFixedWidth(ui::twipsToPixels(8520 - 2940));
    cabecalho.criaCodigo(CabecalhoCP::LinhaAutoriza, lugar("Autoriza Compra:", LinhaTitulo[6]), "CmdPesquisa7");
    criaObservacao(LinhaTitulo[7]);
    criaDatasEValor(LinhaTitulo[8], LinhaTitulo[9]);
}

void FrmLancCPagarS::criaLinhas() {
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
    Baixa->mostra(expandido);
    for (QFrame* linha : Linhas) linha->setVisible(expandido);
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
        ligadosMostrados_.reset();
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
        // Hidden, it is off too: the confirmation takes the focus after the payment.
        poe(CmdBaixar, false, false);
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
    Cabecalho->CmdGeraCodigo2->setEnabled(true);
}

void FrmLancCPagarS::HabilitaBaixa() {
    poeLayout(true);
    Cabecalho->CmdGeraCodigo2->setEnabled(false);
    Baixa->destrava();
    if (Baixa->TxtPagamento->isEnabled()) Baixa->TxtPagamento->setFocus();
}

void FrmLancCPagarS::LimpaCampos() {
    limpaCamposDoTitulo();
    TipoGrupoSelecionado.clear();
    carregado_.clear();
    mostrado_.esquece();
    ligadosMostrados_.reset();
    DesabilitaBaixa();
    // A reversal or a regroup belongs to a title on screen: none is left.
    CmdGravar->show();
    for (ui::CommandButton* b : {CmdBaixar, CmdBaixar2, CmdExtorna}) b->hide();
    CmdGrupo->setText(QStringLiteral("Gru&po"));
    for (QWidget* w : Cabecalho->pesquisasECalendarios()) w->setEnabled(true);
    travaColunas(colunas(), false);
    Baixa->reabre();
    if (Cabecalho->TxtControle->isEnabled()) Cabecalho->TxtControle->setFocus();
}

void FrmLancCPagarS::LimpaCamposFoco() {
    LimpaCampos();
    repousaCampos(Cabecalho->TxtControle);
    // Entering the box proposes the next number; a box that kept the focus is not entered again.
    if (Cabecalho->TxtControle->hasFocus() && Cabecalho->TxtControle->text().isEmpty()) TxtControle_GotFocus();
}

// ---- loading and keys ---------------------------------------------------------------

bool FrmLancCPagarS::AbreTabela() {
    std::vector<std::function<void()>> aberturas = {
        [this] {
            Sessao().BancoDados.openTableOrDefer(TabContaPagar, QStringLiteral("ContaPagar"), QStringLiteral("ContaPagar1"));
        },
        [this] { Baixa->abre(); },
    };
    for (CaixaDeRegistro* caixa :
         {Empresa.get(), TipoDoc.get(), Fornecedor.get(), Grupo.get(), SubGrupo.get(), Autoriza.get()})
        aberturas.push_back([caixa] { caixa->abre(); });
    return abreTabelas(aberturas);
}

void FrmLancCPagarS::Form_Load() {
    if (!abreBanco()) return;
    AbreTabela();
    Cabecalho->TxtData->setText(Clock::today().toString(QStringLiteral("dd/MM/yyyy")));
    poeLayout(false);
    Cabecalho->TxtControle->setFocus();
}

void FrmLancCPagarS::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers) {
    teclaDaJanela(keyCode, {Cabecalho->TxtEmissao, Cabecalho->TxtData, Cabecalho->TxtVencimento, Baixa->TxtPagamento});
}

// ---- showing a title ----------------------------------------------------------------

// The whole title row replaces what the title's boxes held.
void FrmLancCPagarS::mostraTitulo() {
    limpaColunas(colunas());
    mostraColunas(TabContaPagar, colunas());
    // Its group's type goes with the title into a settlement or a regroup.
    ChecaGrupo();
    carregado_ = FormataCampo(TabContaPagar[QStringLiteral("Controle")].value(), QStringLiteral("00000"));
    // Only what this window shows of the row, the title and its payment, is
    // compared: what the open amount follows from comes with it.
    mostrado_.guarda(TabContaPagar, carregado_,
                     {.so = camposDasColunas(colunas()) + camposDasColunas(Baixa->colunas()) +
                            QStringList{QStringLiteral("QuantidadeParcelas")}});
    ligadosMostrados_ = leLigadosAoTitulo(carregado_);
    devido_ = DevidoPeloTitulo(TabContaPagar);
}

void FrmLancCPagarS::MostraDados() {
    try {
        mostraTitulo();
        Cabecalho->TxtParcela->setText(texto(TabContaPagar[QStringLiteral("QuantidadeParcelas")].value()));
        Cabecalho->TxtParcela->setEnabled(false);
    } catch (const db::Error& erro) {
        reportaErro(erro);
    }
}

void FrmLancCPagarS::MostraBaixa() {
    // The focus leaves the boxes before they are locked, so that none of
    // them checks its code on the way out.
    if (CmdGrupo->isEnabled()) CmdGrupo->setFocus();
    poeLayout(true);
    for (QWidget* w : Cabecalho->pesquisasECalendarios()) w->setEnabled(false);
    travaColunas(colunas(), true);
    Baixa->trava();
    try {
        mostraTitulo();
        Baixa->mostraGuardado(TabContaPagar);
    } catch (const db::Error& erro) {
        reportaErro(erro);
    }
}

// ---- the registry-code boxes -----------------------------------------------------

void FrmLancCPagarS::criaCaixasDeRegistro() {
    const char* autorizador = "ATENÇÃO!!! Este autorizador não está cadastro. Deseja cadastrar?";
    std::tie(Empresa, TipoDoc, Fornecedor, Grupo, Autoriza) = Cabecalho->criaCaixasDeRegistro({
        .empresa = TextosQuePerguntam("ATENÇÃO!!! Esta empresa não está cadastra. Deseja cadastrar?",
                                      "Digite aqui o código da empresa ou Pressione <Enter> p/ consultar."),
        .tipoDoc = TextosQuePerguntam("ATENÇÃO!!! Este tipo de documento não está cadastro. Deseja cadastrar?",
                                      "Digite aqui o código do tipo de documento ou Pressione <Enter> p/ consultar."),
        .fornecedor = TextosQuePerguntam("ATENÇÃO!!! Este fornecedor não está cadastro. Deseja cadastrar?",
                                         "Digite aqui o código do fornecedor ou Pressione <Enter> p/ consulta."),
        .grupo = TextosQuePerguntam("ATENÇÃO!!! Este grupo não está cadastro. Deseja cadastrar?",
                                    "Digite aqui o grupo ou Pressione <Enter> p/ consultar."),
        .autoriza = TextosQuePerguntam(autorizador,
                                       "Digite aqui o código do autorizador ou Pressione <Enter> p/ consultar."),
        .codigoDoGrupo = CodigoCP::GrupoFA,
        .depoisDoGrupo = {TxtSubGrupo},
        .antesDoAutorizador = TxtSubGrupo,
        .empresaSemAnterior = false,
        .antesDaEmpresa = Cabecalho->TxtControle,
    });
    SubGrupo = CriaCaixaCP(
        {.caixa = TxtSubGrupo, .descricao = LblDescSubGrupo, .botao = CmdPesquisa5},
        ConfiguracaoCP(CodigoCP::SubGrupoFA,
                       TextosQuePerguntam("ATENÇÃO!!! Este sub-grupo não está cadastro neste grupo. Deseja cadastrar?",
                                          "Digite aqui o sub-grupo ou Pressione <Enter> p/ consultar.")),
        Cabecalho->TxTGrupo, {Cabecalho->TxtAutoriza, Cabecalho->TxtObservacao, CmdGrupo});

    Fornecedor->aoEncontrar = [this] { ChecaDocumento(); };
    Grupo->aoEncontrar = [this] { TipoGrupoSelecionado = Grupo->campoEncontrado(QStringLiteral("Tipo")); };
    connect(Cabecalho->TxTGrupo, &QLineEdit::textChanged, this, [this] {
        if (!Cabecalho->TxTGrupo->text().isEmpty()) return;
        TxtSubGrupo->clear();
        TipoGrupoSelecionado.clear();
    });
    // A subgroup exists only under its group: sought, listed and registered there.
    SubGrupo->chave = [this](const QString& sub) { return QVariantList{CodigoDaCaixa(*Cabecalho->TxTGrupo), sub}; };
    SubGrupo->antesDeAbrir = [this] { Sessao().CodigoSelecionadoGrupoFA = CodigoDaCaixa(*Cabecalho->TxTGrupo); };
}

// ---- wiring ---------------------------------------------------------------------------

void FrmLancCPagarS::ligaTitulo() {
    connect(Cabecalho->TxtControle, &QLineEdit::textChanged, this,
            [this] { apagaSeNaoForNumero(*Cabecalho->TxtControle); });

    Cabecalho->liga(*this);
    ui::connectHandlersByName(*this);
}

// ---- the control number ----------------------------------------------------------------

void FrmLancCPagarS::TxtControle_GotFocus() {
    if (Cabecalho->TxtControle->text().isEmpty()) {
        proximoControle();
        escreveProposta(*Cabecalho->TxtControle, CodigoDaProposta(proximoControle_, LarguraControle));
    }
    aplicaEstado(EstadoCPagarS::Escolhendo);
    Cabecalho->TxtControle->selectAll();
}

void FrmLancCPagarS::TxtControle_Click() {
    aplicaEstado(EstadoCPagarS::Escolhendo);
    LimpaCampos();
}

void FrmLancCPagarS::TxtControle_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    procuraNumero();
    if (Cabecalho->TxtEmpresa->isEnabled()) Cabecalho->TxtEmpresa->setFocus();
}

void FrmLancCPagarS::TxtControle_LostFocus() {
    // Read again: another desk may have saved titles since the proposal.
    proximoControle();
    // A number above the next free one falls back to the proposal.
    if (proximoControle_ != SemProposta && !Cabecalho->TxtControle->text().isEmpty() &&
        Cabecalho->TxtControle->text().toLongLong() > proximoControle_)
        Cabecalho->TxtControle->clear();
    procuraNumero();
}

void FrmLancCPagarS::propoeNumero() {
    escreveProposta(*Cabecalho->TxtControle, CodigoDaProposta(proximoControle_, LarguraControle));
    aplicaEstado(EstadoCPagarS::Novo);
}

void FrmLancCPagarS::procuraNumero() {
    // Showing a title moves the focus out of the control box, whose leaving
    // would look the number up again in the middle of it.
    if (procurando_) return;
    const QScopedValueRollback<bool> procurando(procurando_, true);
    // The number proposed here starts a new title, even when another desk
    // stored it since: the next free one takes its place.
    if (Cabecalho->TxtControle->text().isEmpty() || codigoProposto(Cabecalho->TxtControle->text())) {
        propoeNumero();
        return;
    }
    // Laid out once read: a held file leaves the number as typed.
    const Resposta resposta = ProcuraDispondo(
        *Cabecalho->TxtControle, CodigoDigitado(Cabecalho->TxtControle->text(), LarguraControle),
        [this](const QString& numero) { return procura(TabContaPagar, QStringLiteral("ContaPagar1"), {numero}); });
    // Unread, the title may well be stored: it is never taken for a new one,
    // nothing is offered to save until the number is read, and it is sought
    // again as the clerk goes on once free.
    if (resposta == Resposta::SemResposta) {
        aplicaEstado(EstadoCPagarS::Escolhendo);
        saiDeNovoAoSeguir(*Cabecalho->TxtControle);
        return;
    }
    if (resposta == Resposta::NaoEncontrado) {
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
    Cabecalho->TxtControle->setText(CodigoDigitado(sessao.CodigoSelecionadoDocumento, LarguraControle));
    const Resposta resposta = procura(TabContaPagar, QStringLiteral("ContaPagar1"), {Cabecalho->TxtControle->text()});
    if (resposta == Resposta::SemResposta) {
        aplicaEstado(EstadoCPagarS::Escolhendo);
        return;
    }
    if (resposta == Resposta::NaoEncontrado) {
        propoeNumero();
        return;
    }
    mostraEncontrado();
    if (estado_ == EstadoCPagarS::Aberto && Cabecalho->TxtEmpresa->isEnabled()) Cabecalho->TxtEmpresa->setFocus();
}

// ---- after the amount ----------------------------------------------------------------

void FrmLancCPagarS::aposValor() { focaComando(); }

// The dates wait for the subgroup, the last box before them.
QLineEdit* FrmLancCPagarS::antesDaEmissao() const { return TxtSubGrupo; }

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
        PrimeiraFalta(Cabecalho->exigencias({{TxtSubGrupo, TxtSubGrupo->text().isEmpty(), MensagemSubGrupo}}));
    if (falta) {
        avisa(falta->campo, falta->texto);
        return false;
    }
    return subGrupoNoGrupo() == Resposta::Encontrado;
}

Resposta FrmLancCPagarS::subGrupoNoGrupo() {
    const Resposta resposta = SubGrupo->busca(CodigoDaCaixa(*TxtSubGrupo));
    // Found, or told as busy: the subgroup stays as it is.
    if (resposta != Resposta::NaoEncontrado) return resposta;
    try {
        // A subgroup of another group is kept, for the user to pick the group it belongs to.
        if (!Sessao()
                 .BancoDados
                 .openRecordset(QStringLiteral("SELECT 1 FROM SubGrupof WHERE CodSubGrupo = ?"),
                                {CodigoDaCaixa(*TxtSubGrupo)})
                 .eof()) {
            avisa(TxtSubGrupo, MensagemSubGrupoDeOutroGrupo);
            return Resposta::NaoEncontrado;
        }
    } catch (const db::Error& erro) {
        // Unread, the subgroup may well be stored under another group.
        reportaErro(erro);
        return Resposta::SemResposta;
    }
    TxtSubGrupo->clear();
    avisa(TxtSubGrupo, MensagemSubGrupo);
    return Resposta::NaoEncontrado;
}

void FrmLancCPagarS::ChecaDocumento() {
    try {
        if (!Cabecalho->outroTituloDoDocumento(TabContaPagar)) return;
        avisaRecusa();
        Cabecalho->TxtControle->setText(
            FormataCampo(TabContaPagar[QStringLiteral("Controle")].value(), QStringLiteral("00000")));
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

Resposta FrmLancCPagarS::ChecaGrupo() {
    const Resposta resposta = Grupo->busca(CodigoDaCaixa(*Cabecalho->TxTGrupo));
    // Unread, the group keeps the type it was shown with.
    if (resposta == Resposta::Encontrado) TipoGrupoSelecionado = Grupo->campoEncontrado(QStringLiteral("Tipo"));
    if (resposta == Resposta::NaoEncontrado) TipoGrupoSelecionado.clear();
    return resposta;
}

// ---- writing a title ------------------------------------------------------------------------

void FrmLancCPagarS::GravaDados(db::Recordset& rs) const { GravaTituloAberto(rs, tituloDigitado()); }

TituloDigitado FrmLancCPagarS::tituloDigitado() const {
    TituloDigitado titulo = LancamentoCP::tituloDigitado();
    titulo.subGrupo = CodigoDaCaixa(*TxtSubGrupo);
    titulo.descSubGrupo = LblDescSubGrupo->text();
    return titulo;
}

// The number this window proposed goes first; any other number shown gives
// way to the next free one. Another desk may store the number first: the next
// one is taken, and the user is told when it took the one proposed.
bool FrmLancCPagarS::GravaTitulo() {
    const db::Database& banco = Sessao().BancoDados;
    const QString proposto = numeroProposto(*Cabecalho->TxtControle);
    for (;;) {
        try {
            QString controle;
            {
                db::Transaction escrita(banco);
                exigeCodigosDoTitulo();
                if (!confereNaEscrita(banco)) throw DocumentoCadastrado{};
                db::Recordset contas = banco.openTable(QStringLiteral("ContaPagar"));
                controle = InsereComProximoCodigo(
                    banco, contas, {QStringLiteral("ContaPagar"), QStringLiteral("Controle"), LarguraControle},
                    proposto, [this](db::Recordset& rs) { GravaDados(rs); });
                escrita.commit();
            }
            Cabecalho->TxtControle->setText(controle);
            gravouNumero(proximoControle_, proposto, controle);
            return true;
        } catch (const db::Error& erro) {
            if (!perguntaRepetirGravacao(QStringLiteral("ATENÇÃO!!! Ocorreu um erro na gravação deste registro."),
                                         erro))
                return false;
        } catch (const DocumentoCadastrado&) {
            // Told once the write was undone.
            avisaRecusa();
            return false;
        } catch (const CodigoNaoCadastrado& codigo) {
            AvisaNaoCadastrado(codigo);
            return false;
        }
    }
}

void FrmLancCPagarS::CmdGravar_Click() {
    if (!CmdGravar->isEnabled()) return;
    propoeControleNaoLido();
    if (!ValidaTitulo()) return;
    if (DigitosIniciais(Cabecalho->TxtParcela->text()) > 1) {
        const QString retorno = parcela();
        // Only the user's own choice saves one title; a grid that could not
        // store its rows leaves the title on screen, unsaved.
        if (retorno == QStringLiteral("Finalizado")) {
            LimpaCamposFoco();
            return;
        }
        if (retorno != QStringLiteral("Cancelado")) return;
        Cabecalho->TxtParcela->setText(QStringLiteral("01"));
    }
    if (GravaTitulo()) LimpaCamposFoco();
}

void FrmLancCPagarS::CmdAlterar_Click() {
    if (!CmdAlterar->isEnabled() || carregado_.isEmpty() || !ValidaTitulo()) return;
    QString recusa;
    bool mudado = false;
    const auto confere = [this, &recusa, &mudado] {
        // A title paid in either window, on any desk, is changed no more;
        // one changed elsewhere since it was shown is not written over.
        recusa = RecusaDoTitulo(TabContaPagar, carregado_).value_or(QString());
        mudado = recusa.isEmpty() &&
                 mostrado_.confere(TabContaPagar, QStringLiteral("ContaPagar1")) != LinhaMostrada::Situacao::Igual;
        // Nor is its ledger row, rewritten with it, unless as it was shown.
        if (recusa.isEmpty() && !mudado)
            recusa = LigadosAoTituloMudados(Sessao().BancoDados, ligadosMostrados_, carregado_).value_or(QString());
        return recusa.isEmpty() && !mudado;
    };
    const bool gravado = altera(
        TabContaPagar,
        [this](db::Recordset& rs) {
            GravaDados(rs);
            // The supplier's ledger row follows the title in the same write.
            ReescreveFichaFornecedor(Sessao().BancoDados, Cabecalho->ficha(carregado_));
        },
        confere);
    // Refused for another desk's change or payment, the title typed stays
    // on screen: the clerk compares it with the one stored.
    if (mudado) {
        mensagem(QString::fromUtf8(MensagemAlteradoEmOutroTerminal), EstiloCritico, true);
        return;
    }
    if (!recusa.isEmpty()) {
        mensagem(recusa, EstiloCritico, true);
        return;
    }
    if (gravado) LimpaCamposFoco();
}

// A delete refused keeps the title on screen, with the reason.
void FrmLancCPagarS::CmdExcluir_Click() {
    if (!CmdExcluir->isEnabled() || carregado_.isEmpty()) return;
    if (!confirmaExclusao()) {
        LimpaCamposFoco();
        return;
    }
    if (excluiTitulo()) LimpaCamposFoco();
}

bool FrmLancCPagarS::excluiTitulo() {
    const db::Database& banco = Sessao().BancoDados;
    QString recusa;
    try {
        db::Transaction escrita(banco);
        // Gone, or paid in either window meanwhile: a paid title leaves by its reversals only.
        recusa = RecusaDoTitulo(TabContaPagar, carregado_).value_or(QString());
        // Nor does one changed at another desk since it was shown go unseen.
        if (recusa.isEmpty() &&
            mostrado_.confere(TabContaPagar, QStringLiteral("ContaPagar1")) != LinhaMostrada::Situacao::Igual)
            recusa = QString::fromUtf8(MensagemAlteradoEmOutroTerminal);
        // Nor do its ledger rows go with it unless as they were shown.
        if (recusa.isEmpty()) recusa = LigadosAoTituloMudados(banco, ligadosMostrados_, carregado_).value_or(QString());
        if (recusa.isEmpty()) {
            ExcluiTitulo(banco, carregado_);
            escrita.commit();
            return true;
        }
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return false;
    }
    mensagem(recusa, EstiloCritico, true);
    return false;
}

void FrmLancCPagarS::CmdLimpar_Click() {
    for (ui::CommandButton* b : {CmdGravar, CmdAlterar, CmdExcluir}) b->setEnabled(false);
    CmdLimpar->setEnabled(!Baixa->TxtBanco->text().isEmpty());
    LimpaCamposFoco();
}

// ---- document number and regrouping -----------------------------------------------------------

void FrmLancCPagarS::CmdGrupo_Click() {
    if (CmdGrupo->text() == QStringLiteral("Gru&po")) {
        for (QWidget* w : std::initializer_list<QWidget*>{Cabecalho->TxTGrupo, TxtSubGrupo, Cabecalho->TxtObservacao,
                                                          CmdPesquisa4, CmdPesquisa5})
            w->setEnabled(true);
        CmdGrupo->setText(QStringLiteral("&Regravar"));
        Cabecalho->TxTGrupo->setFocus();
        return;
    }
    CmdGrupo->setText(QStringLiteral("Gru&po"));
    // No stored title on screen: nothing to regroup.
    if (carregado_.isEmpty()) {
        LimpaCamposFoco();
        return;
    }
    if (const Resposta resposta = Grupo->busca(CodigoDaCaixa(*Cabecalho->TxTGrupo)); resposta != Resposta::Encontrado) {
        CmdGrupo->setText(QStringLiteral("&Regravar"));
        // A table that could not be read was told as busy: the group stays.
        if (resposta == Resposta::SemResposta) return;
        Cabecalho->TxTGrupo->clear();
        avisa(Cabecalho->TxTGrupo, MensagemGrupo);
        return;
    }
    if (ChecaGrupo() != Resposta::Encontrado || subGrupoNoGrupo() != Resposta::Encontrado) {
        CmdGrupo->setText(QStringLiteral("&Regravar"));
        return;
    }
    const LancamentoDaBaixa lancamento = Baixa->lancamento();
    if (escreve([&] {
            // Only the group and subgroup are written: only theirs are checked,
            // and their names taken once the check has read a code kept unread.
            db::Transaction escrita(Sessao().BancoDados);
            Grupo->exigeCadastrado();
            SubGrupo->exigeCadastrado();
            const Reagrupamento novo{CodigoDaCaixa(*Cabecalho->TxTGrupo), Cabecalho->LblDescGrupo->text(),
                                     TipoGrupoSelecionado,        CodigoDaCaixa(*TxtSubGrupo),
                                     LblDescSubGrupo->text(),     Cabecalho->TxtObservacao->text()};
            RegrupaTitulo(Sessao().BancoDados, mostrado_, ligadosMostrados_, lancamento, novo);
            escrita.commit();
        }))
        LimpaCamposFoco();
}

// ---- opening and confirming the settlement ---------------------------------------------

void FrmLancCPagarS::CmdBaixar_Click() {
    if (!CmdBaixar->isEnabled() || carregado_.isEmpty()) return;
    HabilitaBaixa();
    aplicaEstado(EstadoCPagarS::EmBaixa);
    Baixa->comeca();
}

BaixaBancaria FrmLancCPagarS::baixaDigitada() const {
    BaixaBancaria b;
    b.controle = carregado_;
    b.mostrado = mostrado_;
    Baixa->preenche(b);
    b.processamento = br::parseDate(Cabecalho->TxtData->text()).value_or(QDate());
    b.empresa = CodigoDaCaixa(*Cabecalho->TxtEmpresa);
    b.descEmpresa = Cabecalho->LblDescEmpresa->text();
    b.fornecedor = CodigoDaCaixa(*Cabecalho->TxtFornecedor);
    b.descFornecedor = Cabecalho->LblDescFornecedor->text();
    b.autoriza = CodigoDaCaixa(*Cabecalho->TxtAutoriza);
    b.descAutoriza = Cabecalho->LblDescAutoriza->text();
    b.grupo = CodigoDaCaixa(*Cabecalho->TxTGrupo);
    b.descGrupo = Cabecalho->LblDescGrupo->text();
    b.tipoGrupo = TipoGrupoSelecionado;
    b.subGrupo = CodigoDaCaixa(*TxtSubGrupo);
    b.descSubGrupo = LblDescSubGrupo->text();
    b.observacao = Cabecalho->TxtObservacao->text();
    return b;
}

bool FrmLancCPagarS::escreve(const std::function<void()>& escrita) {
    for (;;) {
        try {
            escrita();
            return true;
        } catch (const RecusaNaBaixa& recusa) {
            mensagem(recusa.mensagem(), EstiloCritico, recusa.beep());
            return false;
        } catch (const CodigoNaoCadastrado& codigo) {
            AvisaNaoCadastrado(codigo);
            return false;
        } catch (const FalhaNaEtapa& falha) {
            const FalhaDoComando pergunta{
                .texto = TextoDaFalha(falha), .estilo = EstiloRepetir, .bipa = janela().bipaNasMensagens};
            if (TentaDeNovo(falha.erro, pergunta) != RespostaAoErro::Repete) return false;
        } catch (const db::Error& erro) {
            reportaErro(erro);
            return false;
        }
    }
}

void FrmLancCPagarS::CmdBaixar2_Click() {
    if (!CmdBaixar2->isEnabled() || carregado_.isEmpty() || !Baixa->ValidaBaixa() || !Baixa->confereConta()) return;
    mensagem(QStringLiteral("Confirma a BAIXA?"), EstiloSimNao);
    if (Sessao().MsgResposta != ui::vbYes) {
        LimpaCamposFoco();
        return;
    }
    // Told as busy: the settlement waits for the group's type.
    if (ChecaGrupo() == Resposta::SemResposta) return;
    // Read once the write has completed the codes its boxes kept unread.
    if (escreve([&] { EscreveComCodigos(*Baixa, [&] { PostaBaixaBancaria(Sessao().BancoDados, baixaDigitada()); }); }))
        LimpaCamposFoco();
}

void FrmLancCPagarS::CmdExtorna_Click() {
    if (!CmdExtorna->isEnabled()) return;
    mensagem(QStringLiteral("Confirma o EXTORNO?"), EstiloSimNao);
    if (Sessao().MsgResposta != ui::vbYes || carregado_.isEmpty()) {
        LimpaCamposFoco();
        return;
    }
    const LinhaMostrada mostrado = mostrado_;
    const std::optional<QString> ligados = ligadosMostrados_;
    const LancamentoDaBaixa lancamento = Baixa->lancamento();
    // Whether the cheque issued for the payment goes too is asked before
    // the reversal's transaction, as the payables entry asks it.
    QString excluiChequeDa;
    try {
        const std::optional<QString> baixa = BaixaAExtornar(Sessao().BancoDados, carregado_, lancamento);
        if (baixa && PerguntaSeExcluiChequeDaBaixa(Sessao().BancoDados, *baixa)) excluiChequeDa = *baixa;
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return;
    }
    // A refusal ends the reversal and clears the window, as one that ran;
    // a held file keeps the title on screen for the same press once free.
    bool recusada = false;
    const bool extornada = escreve([&] {
        try {
            ExtornaBaixaBancaria(Sessao().BancoDados, mostrado, ligados, lancamento, excluiChequeDa);
        } catch (const RecusaNaBaixa&) {
            recusada = true;
            throw;
        }
    });
    if (extornada || recusada) LimpaCamposFoco();
}

// ---- what the settlement asks -------------------------------------------------------

const CabecalhoCP& FrmLancCPagarS::titulo() const { return *Cabecalho; }

CaixaDeRegistro& FrmLancCPagarS::empresa() { return *Empresa; }

QWidget* FrmLancCPagarS::comandoDaBaixa() const { return CmdBaixar2; }
