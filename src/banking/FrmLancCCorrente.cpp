#include "banking/FrmLancCCorrente.h"

#include "banking/CaixaDeValor.h"
#include "banking/QuadroDeLancamento.h"
#include "banking/GeraCodigo.h"
#include "banking/MovimentoConta.h"
#include "banking/Tabelas.h"
#include "core/AposGravar.h"
#include "core/Calendario.h"
#include "core/DiaFeito.h"
#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "core/RecusaDoPrograma.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/QBColor.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/CaixaLigada.h"
#include "registries/Numeracao.h"
#include "registries/PercursoDasColunas.h"

#include <QApplication>

namespace {

const QString Zero = QStringLiteral("0,00");
const QString Aberto = QStringLiteral("N");
const QString Conciliado = QStringLiteral("S");
const QString ChaveMudada = QStringLiteral(
    "Atenção!!!. Você não deve modificar o campo de nº do documento. Exclua o documento errado e cadastre outro com o "
    "nº correto.");

using Quadro = QuadroDeLancamento;

// Where the rows of the window stand, in twips inside its frame.
constexpr int PrimeiraLinha = 300;
constexpr int PassoLinha = 450;
constexpr int linha(int n) { return PrimeiraLinha + PassoLinha * n; }

ConfiguracaoJanela configuracao() {
    return {.nome = QStringLiteral("FrmLancCCorrente"), .titulo = QStringLiteral("Lançamentos em Conta Corrente"),
            .largura = 9375, .altura = 6135, .topoBotoes = 5880,
            .dicaJanela = QStringLiteral("Tela para lançamento em conta corrente."),
            .dicaFechar = QStringLiteral("Fecha a janela atual.")};
}

void emRepouso(ui::TextBox& caixa) {
    caixa.setBackColor(ui::qbColor(15));
    caixa.setForeColor(ui::qbColor(0));
}

// The history and the company let every key in, so that a letter empties
// the box; the history beeps at its question, the company at its refusal.
ConfiguracaoCaixa caixaDoHistorico() {
    ConfiguracaoCaixa c = CaixaDoHistorico();
    c.letraEsvazia = true;
    c.bipaNaPergunta = true;
    return c;
}

ConfiguracaoCaixa caixaDaEmpresa() {
    ConfiguracaoCaixa c = CaixaDaEmpresaDoLancamento();
    c.letraEsvazia = true;
    return c;
}

ConfiguracaoCaixa caixaDoGrupo() {
    ConfiguracaoCaixa c = CaixaDoGrupoDoLancamento();
    c.dicaCaixa = QStringLiteral("Digite aqui o código da conta ou pressione <Enter> para consultar.");
    c.dicaBotao = QStringLiteral("Abre uma janela de consulta de contas cadastrados.");
    return c;
}

}  // namespace

FrmLancCCorrente::FrmLancCCorrente(QWidget* parent) : RegistroBase(configuracao(), parent) {
    criaControles();
    criaCaixasDeRegistro();
    ligaEventos();
}

FrmLancCCorrente::~FrmLancCCorrente() = default;

// ---- controls -----------------------------------------------------------------

void FrmLancCCorrente::criaControles() {
    ui::setGeometryTwips(*Frame1, 120, 60, 7920, 5280);
    ui::setGeometryTwips(*Mensagem, 120, 5520, 9135, 255);

    const Quadro quadro(*this, Frame1);
    criaConta(*this, quadro, linha(0), linha(1), linha(2));

    TxtHistorico = quadro.historico(CmdHistorico, LblDescHistorico, linha(3), 2640);
    // The lookup over all histories of the account comes with the loose cheques.
    PesquisaDocGeral =
        quadro.botaoLargo(QStringLiteral("PesquisaDocGeral"), QStringLiteral("Pesquisa Documentos"), 5760, linha(3));

    quadro.legenda(QStringLiteral("Documento..:"), Quadro::Legenda, linha(4), 1320);
    CmdGeraCodigo = new ui::CommandButton(Frame1);
    CmdGeraCodigo->setObjectName("CmdGeraCodigo");
    CmdGeraCodigo->setText(QStringLiteral("&Nº #"));
    CmdGeraCodigo->setAutoDefault(false);
    ui::setHint(*CmdGeraCodigo, QStringLiteral("Gera um codigo aleatório definido pelo sistema para o documento ."));
    ui::setGeometryTwips(*CmdGeraCodigo, 1440, linha(4) - 45, 585, 345);
    TxtDocumento = quadro.numero(QStringLiteral("TxtDocumento"),
                                 QStringLiteral("Digite aqui o número do documento ou Pressione <Enter> p/ consultar."),
                                 CmdDocumento, QStringLiteral("CmdDocumento"), linha(4));
    TxtDocumento->setAlignment(Qt::AlignRight);

    quadro.vencimento({"Data Vencimento:", "Label12", Label12, TxtData, CmdCalendario1, &LblProcessamento,
                       QStringLiteral("Informa a data em que foi processado o lançamento.")},
                      linha(5));

    TxtValor = quadro.valor(linha(6));
    // The value lets a leading space in: the number rule then empties the box.
    TxtValor->setDiscardLeadingSpace(false);
    TxtEmpresa =
        quadro.empresa(CmdEmpresa, LblDescEmpresa, linha(6), QuadroDeLancamento::LugarDaEmpresa::AoLadoDoValor);

    TxTGrupo = quadro.grupo(CmdGrupo, LblDescGrupo, linha(7));

    quadro.legenda(QStringLiteral("Observação.....:"), Quadro::Legenda, linha(8), 1800);
    TxtObservacao = quadro.caixa(QStringLiteral("TxtObservacao"), 0,
                                 QStringLiteral("Digite aqui quaisquer informações sobre o lançamento."), Quadro::Campo,
                                 linha(8), 5640);
    TxtObservacao->setMaxLength(32767);
    TxtObservacao->setCaseMode(ui::TextBox::CaseMode::Proper);

    Label15 = quadro.legenda(QStringLiteral("Conciliado.....:"), Quadro::Legenda, linha(9), 1800);
    Label15->setObjectName("Label15");
    ui::setHint(*Label15, QStringLiteral("Informa se o lançamento já foi registrado pelo banco."));
    LblDescConciliado = quadro.dado(QStringLiteral("LblDescConciliado"), Quadro::Campo, linha(9), 375,
                                    QStringLiteral("Informa se o lançamento já foi registrado pelo banco."));
    Label14 = quadro.legenda(QStringLiteral("Data..........:"), 3960, linha(9), 1680);
    Label14->setObjectName("Label14");
    ui::setHint(*Label14, QStringLiteral("Informa a data em que o lançamento foi registrado no banco."));
    LblDataConciliado = quadro.dado(QStringLiteral("LblDataConciliado"), 5640, linha(9), 1320,
                                    QStringLiteral("Informa a data em que o lançamento foi registrado no banco."));

    Label13 = quadro.legenda(QStringLiteral("Saldo Atual"), Quadro::Legenda, linha(10), 1800);
    Label13->setObjectName("Label13");
    ui::setHint(*Label13,
                QStringLiteral("Informa o saldo atual da empresa se todos os lançamentos forem conciliados."));
    LblSaldoAtual =
        quadro.dado(QStringLiteral("LblSaldoAtual"), Quadro::Campo, linha(10), 1560,
                    QStringLiteral("Informa o saldo atual da empresa se todos os lançamentos forem conciliados."));
    Label11 = quadro.legenda(QStringLiteral("Saldo Bancário Atual"), 3720, linha(10), 2280);
    Label11->setObjectName("Label11");
    ui::setHint(*Label11, QStringLiteral("Informa o saldo atual da conta corrente no banco."));
    LblSaldoCAtual = quadro.dado(QStringLiteral("LblSaldoCAtual"), 6000, linha(10), 1680,
                                 QStringLiteral("Informa o saldo atual da conta corrente no banco."));
    for (ui::Label* saldo : {LblSaldoAtual, LblSaldoCAtual}) {
        saldo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::setColour(*saldo, QPalette::WindowText, ui::qbColor(1));
    }

    criaBotoesDeComando();

    // The question step carries the window's questions; nobody clicks it.
    CmdPergunta = new ui::CommandButton(this);
    CmdPergunta->setObjectName("CmdPergunta");
    CmdPergunta->hide();

    colunas_ = colunas();
    ordenaLancamento(colunas_, {CmdGravar, CmdConciliar, CmdExtorna, CmdAlterar, CmdExcluir, CmdLimpar, CmdFechar});
}

// The number finds the entry below it, so the rows of the key are typed and
// never shown. A conciliated entry locks every row below the account but the
// lookup over all the account's documents. The reconciliation date shows only
// for a conciliated entry, and the conciliation writes it.
ColunasDoRegistro FrmLancCCorrente::colunas() const {
    const ColunasDoRegistro lancamento = {
        colunaDe::texto("Historico", TxtHistorico).enterDaJanela(),
        colunaDe::botao(CmdHistorico),
        colunaDe::texto("DescHistorico", LblDescHistorico),
        colunaDe::botao(PesquisaDocGeral).aberta(),
        colunaDe::botao(CmdGeraCodigo),
        colunaDe::texto("Documento", TxtDocumento).portao(TxtHistorico).enterDaJanela(),
        colunaDe::botao(CmdDocumento),
        colunaDe::data("Data", TxtData).guarda(Guarda::Texto).gravaSo(Quando::Preenchida).enterDaJanela(),
        colunaDe::botao(CmdCalendario1),
        colunaDe::dinheiro("Valor", TxtValor).formato(Exibicao::Valor).portao(TxtHistorico).enterDaJanela(),
    };
    const ColunasDoRegistro conciliacao = {
        colunaDe::texto("Observacao", TxtObservacao).portao(TxtDocumento).enterDaJanela(),
        colunaDe::texto("Conciliacao", LblDescConciliado),
        colunaDe::texto(nullptr, LblDataConciliado),
    };
    const ColunasDoRegistro empresaEGrupo =
        colunasDaEmpresaEGrupo(TxtEmpresa, CmdEmpresa, LblDescEmpresa, TxTGrupo, CmdGrupo, LblDescGrupo);
    return juntaColunas({colunasDaConta(colunaDe::texto("Banco", TxtBanco)), lancamento, empresaEGrupo, conciliacao});
}

ColunasDoRegistro FrmLancCCorrente::linhasDesde(const QWidget* primeiro) const {
    return ::linhasDesde(colunas_, primeiro);
}

// The commands stand in a column at the right; saving, conciliating and
// reversing share its top place, one of them shown at a time.
void FrmLancCCorrente::criaBotoesDeComando() {
    auto novo = [this](const QString& nome) {
        auto* botao = new ui::CommandButton(this);
        botao->setObjectName(nome);
        botao->setAutoDefault(false);
        return botao;
    };
    CmdConciliar = novo(QStringLiteral("CmdConciliar"));
    CmdExtorna = novo(QStringLiteral("CmdExtorna"));
    const std::pair<ui::CommandButton*, const char*> coluna[] = {
        {CmdGravar, "&Grava"},  {CmdConciliar, "&Concilia"}, {CmdExtorna, "E&xtorna"}, {CmdAlterar, "&Altera"},
        {CmdExcluir, "&Exclui"}, {CmdLimpar, "&Limpa"},      {CmdFechar, "Fecha"},
    };
    int topo = 180;
    for (auto [botao, legenda] : coluna) {
        botao->setText(QString::fromUtf8(legenda));
        ui::setGeometryTwips(*botao, 8160, topo, 1095, 375);
        if (botao != CmdGravar && botao != CmdConciliar) topo += 480;
    }
    CmdConciliar->hide();
    CmdExtorna->hide();
}

// The history waits for the account; the company and the budget account
// for the number and a value. Every code accepted lets the screen be
// cleared; the history confirmed by Enter is the one the document lists
// filter on, and the budget account's type stays with the account accepted
// last, whatever is typed after it.
void FrmLancCCorrente::criaCaixasDeRegistro() {
    historico_ = CaixaLigada({.caixa = TxtHistorico, .descricao = LblDescHistorico,
                              .botao = CmdHistorico}, caixaDoHistorico(), TxtConta,
                             {TxtDocumento});
    empresa_ = CaixaLigada({.caixa = TxtEmpresa, .descricao = LblDescEmpresa,
                            .botao = CmdEmpresa}, caixaDaEmpresa(), nullptr, {TxTGrupo});
    grupo_ = CaixaLigada({.caixa = TxTGrupo, .descricao = LblDescGrupo,
                          .botao = CmdGrupo}, caixaDoGrupo(), nullptr, {TxtObservacao});
    historico_->antesDeAbrir = [this] { limpaAbaixoDoHistorico(); };
    historico_->botaoEscreveResposta = true;
    historico_->aoConfirmar = [this] { Sessao().CodigoSelecionadoHistorico = CodigoDaCaixa(*TxtHistorico); };
    empresa_->botaoEscreveResposta = true;
    for (CaixaDeRegistro* caixa : {empresa_.get(), grupo_.get()})
        caixa->botaoEsperaPor = [this] { return faltaDocumentoOuValor(); };
    for (CaixaDeRegistro* caixa : {historico_.get(), empresa_.get()})
        caixa->aoEncontrar = [this] { CmdLimpar->setEnabled(true); };
    grupo_->aoEncontrar = [this] {
        TipoGrupoAtual = grupo_->campoEncontrado(QStringLiteral("Tipo"));
        CmdLimpar->setEnabled(true);
    };
}

void FrmLancCCorrente::ligaEventos() {
    ui::connectHandlersByName(*this);
    LigaCaixaDeValor(*this, *TxtValor, [this] { TxtEmpresa->setFocus(); });

    // These boxes do their own step on entering, once the box they wait for is filled.
    protegeEntrada(TxtAgencia, {TxtBanco}, [this] { TxtAgencia_GotFocus(); });
    protegeEntrada(TxtConta, {TxtAgencia}, [this] { TxtConta_GotFocus(); });
    protegeEntrada(TxtData, {TxtDocumento}, [this] { TxtData_GotFocus(); });
    ligaFluxoDeEntrada(*this, colunas_);
    for (ui::TextBox* codigo : {TxtEmpresa, TxTGrupo})
        protegeEntrada(codigo, {}, [this] {
            if (QWidget* falta = faltaDocumentoOuValor()) falta->setFocus();
        });

    // An emptied bank or agency, or the account lookup, leaves nothing of an entry below the account.
    auto conducao = conducaoDaConta();
    conducao.recomeca = [this] { novoLancamento(); };
    conducao.contaMostrada = [this] {
        mostraSaldos(saldosDa(chaves_->contas()));
        TxtHistorico->setFocus();
    };
    chaves_->conduz(std::move(conducao));
}

// ---- loading, keys, states ------------------------------------------------------

void FrmLancCCorrente::Form_Load() {
    setEstado(EstadoRegistro::Ocioso);
    if (!abreBanco() || !AbreTabela()) {
        unload();
        return;
    }
    LblProcessamento->setText(br::formatDate(Clock::today()));
    centreOnScreen(0, 200);
    TxtBanco->setFocus();
}

bool FrmLancCCorrente::AbreTabela() {
    if (!chaves_->abreTabelas()) return false;
    try {
        for (CaixaDeRegistro* caixa : {historico_.get(), empresa_.get(), grupo_.get()}) caixa->abre();
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return false;
    }
    lancamentos_ = abreTabela(QStringLiteral("LancContaCorrente"), QStringLiteral("Lancamento1"));
    return lancamentos_.isOpen();
}

// F2 in the date box writes the day chosen in the calendar the key opens.
void FrmLancCCorrente::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    const bool f2NaData = keyCode == ui::vbKeyF2 && shift == Qt::NoModifier && QApplication::focusWidget() == TxtData;
    if (f2NaData) Sessao().DataSelecionada.clear();
    RegistroBase::Form_KeyDown(keyCode, shift);
    if (!f2NaData || Sessao().DataSelecionada.isEmpty()) return;
    TxtData->setText(Sessao().DataSelecionada);
    Sessao().DataSelecionada.clear();
}

void FrmLancCCorrente::HabilitaCampos() { travaColunas(colunas_, false); }

void FrmLancCCorrente::DesabilitaCampos() { travaColunas(colunas_, true); }

void FrmLancCCorrente::LimpaCampos() {
    HabilitaCampos();
    CmdConciliar->hide();
    CmdGravar->show();
    const bool mantemConta = !TxtHistorico->text().isEmpty();
    limpaDesde(mantemConta ? TxtHistorico : TxtBanco);
    if (!mantemConta) {
        LblSaldoAtual->clear();
        LblSaldoCAtual->clear();
    }
    // The entry typed next is stored as made today, as on opening.
    LblProcessamento->setText(br::formatDate(Clock::today()));
    carregado_.reset();
    for (const ColunaDoRegistro& c : colunas_)
        if (auto* caixa = qobject_cast<ui::TextBox*>(c.controle)) emRepouso(*caixa);
    if (mantemConta) {
        CmdLimpar->setEnabled(true);
        FocaComCores(TxtHistorico);
    } else {
        FocaComCores(TxtBanco);
    }
}

void FrmLancCCorrente::LimpaCamposFoco() { LimpaCampos(); }

void FrmLancCCorrente::CmdLimpar_Click() {
    CmdGravar->setEnabled(false);
    CmdAlterar->setEnabled(false);
    CmdExcluir->setEnabled(false);
    CmdLimpar->setEnabled(!TxtBanco->text().isEmpty());
    LimpaCampos();
}

// Whatever entry was on screen is gone; the account stays.
void FrmLancCCorrente::novoLancamento() {
    limpaDesde(TxtHistorico);
    for (ui::Label* saldo : {LblSaldoAtual, LblSaldoCAtual}) {
        saldo->clear();
        ui::setColour(*saldo, QPalette::WindowText, ui::qbColor(1));
    }
    carregado_.reset();
    HabilitaCampos();
    CmdGravar->show();
    CmdConciliar->hide();
    CmdExtorna->hide();
}

void FrmLancCCorrente::limpaAbaixoDoHistorico() { limpaDesde(LblDescHistorico); }

// The entry below its number: what erasing the number empties.
void FrmLancCCorrente::limpaDocumento() { limpaDesde(TxtData); }

// A new entry starts below the rows left: the date and the value are open again.
void FrmLancCCorrente::limpaDesde(const QWidget* primeiro) {
    decidida_.reset();
    limpaColunas(linhasDesde(primeiro));
    TipoGrupoAtual.clear();
    TxtData->setEnabled(true);
    TxtValor->setEnabled(true);
}

void FrmLancCCorrente::mensagemComFoco(const QString& texto, int estilo, ui::TextBox* caixa, bool bipa) {
    mensagem(texto, estilo, bipa);
    FocaComCores(caixa);
}

void FrmLancCCorrente::CmdPergunta_Click() { pergunta(Sessao().MsgTexto); }

// ---- bank, agency, account and its figures ----------------------------------------

// Entering the agency starts the account over.
void FrmLancCCorrente::TxtAgencia_GotFocus() { TxtConta->clear(); }

// Entering the account leaves nothing of an entry below it.
void FrmLancCCorrente::TxtConta_GotFocus() { novoLancamento(); }

// Bank, agency and account picked together; the user goes on from the
// first box the lookup left empty.
void FrmLancCCorrente::CmdPesquisaContaC_Click() {
    LimpaCampos();
    chaves_->escolheContaCorrente();
}

FrmLancCCorrente::Saldos FrmLancCCorrente::saldosDa(const db::Recordset& conta) {
    const auto saldo = [&conta](const char* campo) {
        const QString texto = conta[QString::fromLatin1(campo)].toString();
        return Currency::parse(texto.isEmpty() ? Zero : texto).value_or(Currency());
    };
    return {saldo("saldoatual"), saldo("saldocatual")};
}

void FrmLancCCorrente::mostraSaldos(const Saldos& saldos) {
    mostraSaldo(LblSaldoAtual, saldos.atual);
    mostraSaldo(LblSaldoCAtual, saldos.conciliado);
}

FrmLancCCorrente::Saldos FrmLancCCorrente::saldosGravados() const {
    db::Recordset contas = Sessao().BancoDados.openTable(QStringLiteral("ContaCorrente"));
    contas.setIndex(QStringLiteral("ContaCorrente3"));
    contas.seek({CodigoDaCaixa(*TxtBanco), TxtAgencia->text(), TxtConta->text()});
    if (contas.noMatch()) throw RegistroExcluido();
    return saldosDa(contas);
}

// Below zero in light red, otherwise in dark blue.
void FrmLancCCorrente::mostraSaldo(ui::Label* rotulo, Currency valor) {
    rotulo->setText(valor.toString(2));
    ui::setColour(*rotulo, QPalette::WindowText, ui::qbColor(valor < Currency() ? 12 : 1));
}

// ---- history, company, budget account, observation ------------------------------

// Emptying the history empties everything typed after it.
void FrmLancCCorrente::TxtHistorico_Change() {
    if (TxtHistorico->text().isEmpty()) limpaAbaixoDoHistorico();
}

// The company and the budget account come after the number and a value:
// the one still missing.
QWidget* FrmLancCCorrente::faltaDocumentoOuValor() const {
    if (TxtDocumento->text().isEmpty()) return TxtDocumento;
    return SemValor(ui::figureText(*TxtValor)) ? TxtValor : nullptr;
}

void FrmLancCCorrente::TxtObservacao_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    focaPrimeiroHabilitado({CmdGravar, CmdConciliar});
}

// ---- date ---------------------------------------------------------------------

void FrmLancCCorrente::TxtData_GotFocus() { TxtData->setCursorPosition(0); }

// Enter takes today in an empty box and checks a typed date; a year typed
// short is completed in this century and shown before the focus moves on.
void FrmLancCCorrente::TxtData_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtData->text() != TxtData->emptyText() && TxtDocumento->text().isEmpty()) return;
    switch (ConfirmaData(*TxtData)) {
    case DataConfirmada::Hoje:
    case DataConfirmada::Aceita: TxtValor->setFocus(); break;
    case DataConfirmada::Completada: break;
    case DataConfirmada::Recusada:
        TxtData->setText(TxtData->emptyText());
        FocaComCores(TxtData);
        break;
    }
}

void FrmLancCCorrente::CmdCalendario1_Click() {
    if (TxtDocumento->text().isEmpty()) {
        TxtDocumento->setFocus();
        return;
    }
    if (EscolheData(*TxtData)) TxtValor->setFocus();
}

// ---- the document number and the entry shown ---------------------------------------

FrmLancCCorrente::Chave FrmLancCCorrente::chaveNaTela() const {
    return {CodigoDaCaixa(*TxtBanco), TxtAgencia->text(), TxtConta->text(), CodigoDaCaixa(*TxtHistorico), TxtDocumento->text()};
}

Resposta FrmLancCCorrente::procuraLancamento(const Chave& c) {
    return procura(lancamentos_, QStringLiteral("lancamento2"), {c.banco, c.agencia, c.conta, c.historico, c.documento});
}

std::optional<bool> FrmLancCCorrente::semLancamentos() {
    try {
        return lancamentos_.recordCount() == 0;
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return std::nullopt;
    }
}

void FrmLancCCorrente::TxtDocumento_Change() {
    if (TxtDocumento->text().isEmpty()) limpaDocumento();
}

void FrmLancCCorrente::TxtDocumento_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (!TxtDocumento->text().isEmpty()) {
        decideDocumento(TxtEmpresa);
        return;
    }
    const std::optional<bool> nenhum = semLancamentos();
    if (!nenhum) return;
    if (*nenhum) {
        mensagem(QStringLiteral("Não há nenhum documento cadastrado para este histórico."), 64, true);
        TxtHistorico->clear();
        LblDescHistorico->clear();
        FocaComCores(TxtHistorico);
        return;
    }
    pesquisaDocumento(TxtEmpresa);
}

// Leaving the number shows its stored entry again; a number that is not
// stored only frees the date and the value. Disabling the box for a
// conciliated entry is no leaving.
void FrmLancCCorrente::TxtDocumento_LostFocus() {
    emRepouso(*TxtDocumento);
    if (!TxtDocumento->isEnabled() || decidida_ == chaveNaTela()) return;
    const Resposta resposta =
        TxtDocumento->text().isEmpty() ? Resposta::NaoEncontrado : procuraLancamento(chaveNaTela());
    if (resposta == Resposta::Encontrado) {
        MostraLancamento(TxtEmpresa);
        return;
    }
    // Unread, the number may be a stored entry's: it is not opened as a new one.
    if (resposta == Resposta::SemResposta) return;
    TxtData->setEnabled(true);
    TxtValor->setEnabled(true);
}

void FrmLancCCorrente::decideDocumento(QWidget* semData) { decide(procuraLancamento(chaveNaTela()), semData); }

void FrmLancCCorrente::decide(Resposta lancamento, QWidget* semData) {
    if (lancamento == Resposta::SemResposta) return;
    // Set first: the focus leaves the number box on the way.
    decidida_ = chaveNaTela();
    if (lancamento == Resposta::Encontrado)
        MostraLancamento(semData);
    else
        marcaNovo();
}

void FrmLancCCorrente::ChecaNumero(Resposta lancamento) { decide(lancamento, TxTGrupo); }

// A free number: a new entry, its fields as they stand.
void FrmLancCCorrente::marcaNovo() {
    carregado_.reset();
    CmdConciliar->hide();
    CmdExtorna->hide();
    CmdGravar->show();
    CmdGravar->setEnabled(true);
    CmdAlterar->setEnabled(false);
    CmdExcluir->setEnabled(false);
    CmdLimpar->setEnabled(true);
    LblDescConciliado->setText(Aberto);
    TxtData->setEnabled(true);
    TxtValor->setEnabled(true);
    FocaComCores(TxtData);
}

// Every field of the entry is replaced, so nothing of the one shown before
// stays; an entry made by payables or cheques keeps its date and value here.
void FrmLancCCorrente::MostraLancamento(QWidget* semData) {
    const db::Recordset& rs = lancamentos_;
    auto texto = [&rs](const char* campo) { return rs[QString::fromLatin1(campo)].toString(); };
    auto data = [&rs](const char* campo) {
        const QDate dia = rs[QString::fromLatin1(campo)].toDate();
        return dia.isValid() ? br::formatDate(dia) : QString();
    };
    const bool aberto = texto("Conciliacao") == Aberto;
    const Chave chave = chaveNaTela();
    carregado_ = Carregado{chave, rs[QStringLiteral("Valor")].toCurrency(), !aberto};
    // Compared: what the window shows or writes; the day the entry was made
    // and what other windows keep in it refuse no change here.
    carregado_->linha.guarda(rs, QVariantList{chave.banco, chave.agencia, chave.conta, chave.historico, chave.documento},
                             {.so = camposDasColunas(colunas_) + EscritosAMao});
    const ColunasDoRegistro abaixoDoNumero = linhasDesde(TxtData);
    limpaColunas(abaixoDoNumero);
    mostraColunas(rs, abaixoDoNumero);
    LblProcessamento->setText(data("Processamento"));
    TipoGrupoAtual = texto("TipoGrupo");
    if (!aberto) LblDataConciliado->setText(data("DataConciliacao"));
    CmdGravar->setEnabled(false);
    CmdGravar->hide();
    CmdLimpar->setEnabled(true);
    if (!aberto) {
        DesabilitaCampos();
        CmdConciliar->hide();
        CmdExtorna->show();
        CmdAlterar->setEnabled(false);
        CmdExcluir->setEnabled(false);
        CmdExtorna->setFocus();
        return;
    }
    const bool digitado = texto("Controle").isEmpty();
    TxtData->setEnabled(digitado);
    TxtValor->setEnabled(digitado);
    CmdExtorna->hide();
    CmdConciliar->show();
    CmdAlterar->setEnabled(true);
    CmdExcluir->setEnabled(true);
    emRepouso(*TxtDocumento);
    if (TxtData->isEnabled())
        TxtData->setFocus();
    else
        semData->setFocus();
}

void FrmLancCCorrente::CmdDocumento_Click() {
    if (TxtHistorico->text().isEmpty()) {
        TxtHistorico->setFocus();
        return;
    }
    pesquisaDocumento(TxTGrupo);
}

// The list filters on the history accepted last in the history box.
void FrmLancCCorrente::pesquisaDocumento(QWidget* semData) {
    TxtDocumento->clear();
    abreListaDeDocumentos(QStringLiteral("PesquisaDocumento"));
    mostraDocumentoEscolhido(semData);
}

// Every entry of the account, whatever its history. The history on screen
// stays while the list is open: the list hands back its own with the number.
void FrmLancCCorrente::PesquisaDocGeral_Click() {
    LblDescHistorico->clear();
    TxtDocumento->clear();
    Sessao().CodigoSelecionadoHistorico.clear();
    abreListaDeDocumentos(QStringLiteral("PesquisaDocumentoG"));
    tomaHistoricoEscolhido();
    mostraDocumentoEscolhido(TxtEmpresa);
}

void FrmLancCCorrente::abreListaDeDocumentos(const QString& lista) {
    limpaDocumento();
    Session& sessao = Sessao();
    sessao.CodigoSelecionadoBanco = CodigoDaCaixa(*TxtBanco);
    sessao.CodigoSelecionadoAgencia = TxtAgencia->text().trimmed();
    sessao.CodigoSelecionadoContaCorrente = TxtConta->text().trimmed();
    sessao.CodigoSelecionadoDocumento.clear();
    ui::showModalForm(lista);
    sessao.CodigoSelecionadoBanco.clear();
    sessao.CodigoSelecionadoAgencia.clear();
    sessao.CodigoSelecionadoContaCorrente.clear();
}

// Nothing chosen empties the history box. The history handed back stays
// the one the history's own list filters on next.
void FrmLancCCorrente::tomaHistoricoEscolhido() {
    TxtHistorico->setText(Sessao().CodigoSelecionadoHistorico);
    if (!TxtHistorico->text().isEmpty() && historico_->mostra(CodigoDaCaixa(*TxtHistorico)) == Resposta::Encontrado)
        CmdLimpar->setEnabled(true);
}

void FrmLancCCorrente::mostraDocumentoEscolhido(QWidget* semData) {
    TxtDocumento->setText(Sessao().CodigoSelecionadoDocumento.trimmed());
    if (TxtDocumento->text().isEmpty()) {
        FocaComCores(TxtDocumento);
        return;
    }
    if (procuraLancamento(chaveNaTela()) == Resposta::Encontrado) MostraLancamento(semData);
}

// ---- the document counter ---------------------------------------------------------

void FrmLancCCorrente::CmdGeraCodigo_Click() {
    if (TxtHistorico->text().isEmpty()) {
        TxtHistorico->setFocus();
        return;
    }
    if (!TxtDocumento->text().isEmpty()) {
        mensagem(QStringLiteral("Atenção!!! Para você usar a opção de geração de codigo automático o campo referente ao "
                                "nº do documento deve estar vazio."),
                 64, true);
        TxtDocumento->setFocus();
        return;
    }
    // A value is used only once it is recorded, so that no other desk is given it.
    // Whether the number drawn is a stored entry's is read by the write that
    // records it: a file another desk takes right after says nothing of it.
    std::optional<qint64> valor;
    std::optional<Resposta> lancamento;
    Chave chave = chaveNaTela();
    // Each Yes to the retry question is one more turn.
    for (;;) {
        try {
            lancamento = GravaELe(
                Sessao().BancoDados, [&] { valor = TiraGeraCodigo(Sessao().BancoDados); },
                [&] {
                    if (!valor) return Resposta::NaoEncontrado;
                    chave.documento = DocumentoGerado(Clock::today(), *valor);
                    return procuraLancamento(chave);
                });
            break;
        } catch (const db::Error& erro) {
            if (!perguntaRepetirGravacao(QStringLiteral("Atenção!!! Ocorreu um erro na gravação deste registro."),
                                         erro))
                return;
        }
    }
    if (!valor) {
        mensagem(MensagemCodigosEsgotados(), 16, true);
        return;
    }
    TxtDocumento->setText(chave.documento);
    ChecaNumero(*lancamento);
}

// ---- commands ---------------------------------------------------------------------

bool FrmLancCCorrente::validaCampos() {
    const auto vazia = PrimeiraVazia(
        {
            {TxtBanco, "O campo referente ao banco não deve ficar vazio."},
            {TxtAgencia, "O campo referente a agência não deve ficar vazio."},
            {TxtConta, "O campo referente a conta corrente não deve ficar vazio."},
            {TxtHistorico, "O campo referente ao histórico do lançamento não deve ficar vazio."},
            {TxtDocumento, "O campo referente ao número do documento não deve ficar vazio."},
            {TxtData, "O campo referente a data não deve ficar vazio."},
            {TxtValor, "O campo referente ao valor não pode ser zerado."},
            {TxtEmpresa, "O campo referente a empresa não deve ficar vazio."},
            {TxTGrupo, "O campo referente à conta não deve ficar vazio."},
        },
        TxtValor);
    if (vazia) {
        mensagemComFoco(QString::fromUtf8(vazia->texto), 64, vazia->caixa);
        return false;
    }
    // A date typed in part and never confirmed would not be stored as a date.
    if (!br::parseDate(TxtData->text())) {
        mensagemComFoco(DataInvalidaDoLancamento(), 16, TxtData);
        return false;
    }
    return true;
}

// The columns the write below stores beside its boxes' columns.
const QStringList FrmLancCCorrente::EscritosAMao = {QStringLiteral("Processamento"), QStringLiteral("TipoGrupo"),
                                                    QStringLiteral("Controle"), QStringLiteral("DataConciliacao")};

// The processing date is the day the entry was first stored.
void FrmLancCCorrente::preencheLinha(db::Recordset& rs, bool nova) {
    gravaColunas(rs, colunas_, nova, nullptr);
    auto campo = [&rs](const char* nome) { return rs[QString::fromLatin1(nome)]; };
    campo("Processamento") = nova ? QVariant(Clock::today()) : DataOuNulo(LblProcessamento->text());
    campo("TipoGrupo") = TipoGrupoAtual;
    if (nova) {
        campo("Controle") = QStringLiteral("");
        DataComoFeitoHoje(rs);
    } else if (!LblDataConciliado->text().isEmpty()) {
        campo("DataConciliacao") = LblDataConciliado->text();
    }
}

bool FrmLancCCorrente::escreve(const std::function<void()>& passos,
                               const std::function<void(const db::Error&)>& falhou) {
    Saldos saldos;
    try {
        db::Transaction transacao(Sessao().BancoDados);
        passos();
        // What other desks posted to the account meanwhile is in its balances too.
        saldos = saldosGravados();
        transacao.commit();
    } catch (const CodigoNaoCadastrado& recusa) {
        // Told as leaving its box tells it.
        cancelaEdicao(lancamentos_);
        AvisaNaoCadastrado(recusa);
        return false;
    } catch (const RecusaDoPrograma& recusa) {
        cancelaEdicao(lancamentos_);
        mensagem(recusa.mensagem(), 48, true);
        return false;
    } catch (const db::Error& erro) {
        cancelaEdicao(lancamentos_);
        falhou ? falhou(erro) : reportaErro(erro);
        return false;
    }
    if (!LblSaldoAtual->text().isEmpty()) mostraSaldo(LblSaldoAtual, saldos.atual);
    if (!LblSaldoCAtual->text().isEmpty()) mostraSaldo(LblSaldoCAtual, saldos.conciliado);
    return true;
}

void FrmLancCCorrente::releCarregado(const std::function<bool(const db::Recordset&)>& valido) {
    const Chave& c = carregado_->chave;
    lancamentos_.setIndex(QStringLiteral("lancamento2"));
    lancamentos_.seek({c.banco, c.agencia, c.conta, c.historico, c.documento});
    // Gone, it is told by whom: another desk, or another window of this one.
    if (lancamentos_.noMatch()) carregado_->linha.recusaExcluida(lancamentos_);
    if (!valido(lancamentos_))
        throw RecusaDoPrograma(QStringLiteral("Atenção!!! Não foi possivel executar esta operação. Verifique!!!"));
    // Nor changed there in any other way since it was shown.
    carregado_->linha.exigeIgual(lancamentos_, QStringLiteral("lancamento2"));
}

void FrmLancCCorrente::movimenta(Movimento movimento, const QString& historico, Currency valor) {
    const ContaBancaria conta{CodigoDaCaixa(*TxtBanco), TxtAgencia->text(), TxtConta->text()};
    MovimentaConta(Sessao().BancoDados, conta, movimento, historico, valor);
}

void FrmLancCCorrente::encerra(std::initializer_list<ui::CommandButton*> desabilita) {
    for (ui::CommandButton* botao : desabilita) botao->setEnabled(false);
    LimpaCampos();
}

// The entry and its posting are one write; a failure leaves the screen as
// typed and may be tried again.
void FrmLancCCorrente::CmdGravar_Click() {
    if (!VerificaAcesso(Sessao().PermiteIncluir)) {
        LimpaCampos();
        return;
    }
    // A group kept unread while another desk held the file brings its type
    // now, as leaving its box brings it.
    if (!LeCodigosGuardadosEm(*this) || !validaCampos()) return;
    const std::optional<Currency> valor = ui::amountIn(*TxtValor);
    const bool gravou = escreve(
        [&] {
            ExigeCadastradosEm(*this);
            lancamentos_.addNew();
            preencheLinha(lancamentos_, true);
            lancamentos_.update();
            movimenta(Movimento::Lancamento, CodigoDaCaixa(*TxtHistorico), valor.value_or(Currency()));
        },
        [this](const db::Error& erro) {
            if (perguntaRepetirGravacao(QStringLiteral("Atenção!!! Ocorreu um erro na gravação deste registro."), erro))
                repeteGravacao();
        });
    if (!gravou) return;
    CmdLimpar_Click();
}

// A change acts on the entry shown, read again inside the write: it takes the
// stored amount out of the account and posts the new one.
void FrmLancCCorrente::CmdAlterar_Click() {
    if (!VerificaAcesso(Sessao().PermiteAlterar)) {
        LimpaCampos();
        return;
    }
    // A group kept unread while another desk held the file brings its type
    // now, as leaving its box brings it.
    if (!LeCodigosGuardadosEm(*this) || !validaCampos()) return;
    if (!carregado_ || carregado_->chave != chaveNaTela()) {
        mensagem(ChaveMudada, 16, true);
        encerra({CmdAlterar, CmdExcluir, CmdLimpar});
        return;
    }
    const std::optional<Currency> valor = ui::amountIn(*TxtValor);
    const bool gravou = escreve([&] {
        ExigeCadastradosEm(*this);
        releCarregado([](const db::Recordset& rs) { return rs[QStringLiteral("Conciliacao")].toString() == Aberto; });
        const Currency guardado = lancamentos_[QStringLiteral("Valor")].toCurrency();
        movimenta(Movimento::Exclusao, CodigoDaCaixa(*TxtHistorico), guardado);
        lancamentos_.edit();
        preencheLinha(lancamentos_, false);
        lancamentos_.update();
        movimenta(Movimento::Lancamento, CodigoDaCaixa(*TxtHistorico), valor.value_or(Currency()));
    });
    if (!gravou) return;
    encerra({CmdAlterar, CmdExcluir, CmdLimpar});
}

// The key on screen must still be the loaded entry's: another number would
// conciliate, reverse or delete an entry the user has not seen.
void FrmLancCCorrente::CmdConciliar_Click() {
    if (!VerificaAcesso(Sessao().PermiteAlterar)) {
        LimpaCampos();
        return;
    }
    if (!pergunta(QStringLiteral("Confirma o CONCILIAMENTO?"))) {
        encerra({CmdExcluir, CmdAlterar, CmdLimpar});
        return;
    }
    if (!carregado_ || carregado_->conciliado || carregado_->chave != chaveNaTela()) {
        mensagem(QStringLiteral("Atenção!!! Verifique o número do documento correto pois o digitado não foi encontrado."),
                 64, true);
        encerra({CmdExcluir, CmdAlterar, CmdLimpar});
        FocaComCores(TxtHistorico);
        return;
    }
    const bool gravou = escreve([this] {
        releCarregado([](const db::Recordset& rs) { return rs[QStringLiteral("Conciliacao")].toString() == Aberto; });
        movimenta(Movimento::Conciliacao, carregado_->chave.historico, lancamentos_[QStringLiteral("Valor")].toCurrency());
        lancamentos_.edit();
        lancamentos_[QStringLiteral("Conciliacao")] = Conciliado;
        lancamentos_[QStringLiteral("DataConciliacao")] = QVariant(Clock::today());
        lancamentos_.update();
    });
    if (!gravou) return;
    encerra({CmdExcluir, CmdAlterar, CmdLimpar});
}

// The entry is open again; its reconciliation date is the one every reader
// takes for none.
void FrmLancCCorrente::CmdExtorna_Click() {
    if (!carregado_ || !carregado_->conciliado) return;
    if (!VerificaAcesso(Sessao().PermiteExcluir)) {
        LimpaCampos();
        return;
    }
    if (!pergunta(QStringLiteral("Confirma o EXTORNO?"))) {
        encerra({CmdExcluir, CmdLimpar});
        return;
    }
    const bool gravou = escreve([this] {
        releCarregado([](const db::Recordset& rs) { return rs[QStringLiteral("Conciliacao")].toString() == Conciliado; });
        movimenta(Movimento::Extorno, carregado_->chave.historico, lancamentos_[QStringLiteral("Valor")].toCurrency());
        lancamentos_.edit();
        lancamentos_[QStringLiteral("Conciliacao")] = Aberto;
        lancamentos_[QStringLiteral("DataConciliacao")] = DataDeConciliacaoDesfeita();
        lancamentos_.update();
    });
    if (!gravou) return;
    encerra({CmdExcluir, CmdLimpar});
}

// Entries of payables and cheques are undone where they were made.
void FrmLancCCorrente::CmdExcluir_Click() {
    if (!VerificaAcesso(Sessao().PermiteExcluir)) {
        LimpaCampos();
        return;
    }
    if (!carregado_ || carregado_->chave != chaveNaTela()) {
        mensagem(ChaveMudada, 16, true);
        LimpaCampos();
        return;
    }
    if (const Resposta resposta = procuraLancamento(carregado_->chave); resposta != Resposta::Encontrado) {
        // Unread is not deleted: the entry stays on screen for another try.
        if (resposta == Resposta::SemResposta) return;
        avisaRegistroExcluido();
        LimpaCampos();
        return;
    }
    const QString controle = lancamentos_[QStringLiteral("Controle")].toString();
    if (!controle.isEmpty()) {
        mensagem(controle == ControleDeCheque
                     ? QStringLiteral("Atenção!!! Este lançamento foi efetuado através da tela de impressão de cheques, "
                                      "portanto, ele deve ser excluido pela tela de impressão de cheques.")
                     : QStringLiteral("Atenção!!! Este lançamento foi efetuado através da tela de contas a pagar "
                                      "referente ao controle nº ") +
                           controle +
                           QStringLiteral(", portanto, ele deve ser extornado pela tela de contas a pagar pela opção "
                                          "de extorno."),
                 16, true);
        LimpaCampos();
        FocaComCores(TxtHistorico);
        for (ui::CommandButton* botao : {CmdExcluir, CmdAlterar, CmdLimpar}) botao->setEnabled(false);
        return;
    }
    if (!pergunta(QStringLiteral("Elimina o registro atual?"))) {
        encerra({CmdExcluir, CmdAlterar, CmdLimpar});
        return;
    }
    const bool gravou = escreve([this] {
        releCarregado([](const db::Recordset& rs) {
            return rs[QStringLiteral("Conciliacao")].toString() == Aberto &&
                   rs[QStringLiteral("Controle")].toString().isEmpty();
        });
        const Currency guardado = lancamentos_[QStringLiteral("Valor")].toCurrency();
        lancamentos_.remove();
        movimenta(Movimento::Exclusao, carregado_->chave.historico, guardado);
    });
    if (!gravou) return;
    encerra({CmdExcluir, CmdAlterar, CmdLimpar});
}
