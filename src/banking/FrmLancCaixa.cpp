#include "banking/FrmLancCaixa.h"

#include "banking/CaixaDeValor.h"
#include "banking/QuadroDeLancamento.h"
#include "core/DiaFeito.h"
#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "core/ValidaData.h"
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
#include "platform/ui/MouseEvents.h"
#include "platform/ui/QBColor.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/CaixaLigada.h"
#include "registries/HistoricosFixos.h"
#include "registries/Numeracao.h"
#include "registries/NumeroDigitado.h"
#include "registries/PropostaDeCodigo.h"
#include "shell/VisRelatorio.h"
#include "core/BancoDados.h"

#include <QApplication>

namespace {

constexpr int LarguraCodigo = 6;

constexpr int Legenda = 240;
constexpr int Campo = 1920;
constexpr int PrimeiraLinha = 360;
constexpr int PassoLinha = 450;
constexpr int linha(int n) { return PrimeiraLinha + PassoLinha * n; }

const QString Indice = QStringLiteral("LancCaixa1");

ConfiguracaoJanela configuracao() {
    return {.nome = QStringLiteral("FrmLancCaixa"), .titulo = QStringLiteral("Lançamentos no Caixa"),
            .largura = 6840, .altura = 4200, .topoBotoes = 3660,
            .dicaJanela = QStringLiteral("Tela para lançamentos no caixa."),
            .dicaFechar = QStringLiteral("Fecha a janela atual."),
            .imprime = true,
            .nomesDoNumero = NomesDeLancamento()};
}

// This window asks in capitals, and its authoriser button waits for no box before it.
ConfiguracaoCaixa caixaDoAutorizador() {
    ConfiguracaoCaixa c = CaixaDoAutorizador();
    c.pergunta = QStringLiteral("ATENÇÃO!!! Este autorizador não está cadastro. Deseja cadastrar?");
    c.botaoSemAnterior = true;
    return c;
}

ConfiguracaoCaixa caixaDoHistorico() {
    ConfiguracaoCaixa c = CaixaDoHistorico();
    c.pergunta = QStringLiteral("ATENÇÃO!!! Este historico não está cadastro. Deseja cadastrar?");
    return c;
}

// The levels "1" and "2" keep the processing date they were given; the
// levels are compared as text, so "10" sorts with them.
bool nivelDigitaData(const QString& nivel) { return nivel > QStringLiteral("2"); }

}  // namespace

FrmLancCaixa::FrmLancCaixa(QWidget* parent) : RegistroBase(configuracao(), parent) {
    criaControles();
    criaCaixasDeRegistro();
    ligaEventos();
}

FrmLancCaixa::~FrmLancCaixa() = default;

// ---- controls -----------------------------------------------------------------

void FrmLancCaixa::criaControles() {
    const QuadroDeLancamento quadro(*this, Frame1);
    auto legenda = [&quadro](const QString& texto, int n) { quadro.legenda(texto, Legenda, linha(n), 1620); };
    auto caixa = [&quadro](const QString& nome, int maximo, const QString& dica, int n, int largura) {
        return quadro.caixa(nome, maximo, dica, Campo, linha(n), largura);
    };

    legenda(QStringLiteral("Código.......:"), 0);
    TxtControle = caixa(QStringLiteral("TxtControle"), LarguraCodigo,
                        QStringLiteral("Digite o codigo de controle ou Pressione <Enter> p/ sequencia aleatória."), 0, 855);
    legenda(QStringLiteral("Resp. Lançam.:"), 1);
    TxtAutoriza = caixa(QStringLiteral("TxtAutoriza"), 3, QString(), 1, 495);
    CmdPesquisa7 = quadro.pesquisa(QStringLiteral("CmdPesquisa7"), QString(), 2430, linha(1));
    LblDescAutoriza = quadro.dado(QStringLiteral("LblDescAutoriza"), 2880, linha(1), 3480);
    legenda(QStringLiteral("Histórico....:"), 2);
    TxtHistorico = caixa(QStringLiteral("TxtHistorico"), 3, QString(), 2, 495);
    CmdPesquisa11 = quadro.pesquisa(QStringLiteral("CmdPesquisa11"), QString(), 2430, linha(2));
    LblDescHistorico = quadro.dado(QStringLiteral("LblDescHistorico"), 2880, linha(2), 3480);
    legenda(QStringLiteral("Valor........:"), 3);
    TxtValor = caixa(QStringLiteral("TxtValor"), 10, QStringLiteral("Digite aqui o valor do lançamento."), 3, 1455);
    TxtValor->setAlignment(Qt::AlignRight);
    legenda(QStringLiteral("Processamento:"), 4);
    TxtData = criaMascara(Frame1, QStringLiteral("TxtData"), QStringLiteral("##/##/####"), Campo, linha(4) - 30, 1335);
    TxtData->setLeaveColours(ui::TextBox::LeaveColours::System);
    legenda(QStringLiteral("Observação:"), 5);
    TxtObservacao = caixa(QStringLiteral("TxtObservacao"), 80,
                          QStringLiteral("Digite aqui quaisquer informações sobre o lançamento."), 5, 4440);
    TxtObservacao->setCaseMode(ui::TextBox::CaseMode::Proper);

    const std::pair<ui::CommandButton*, const char*> legendas[] = {
        {CmdGravar, "&Grava"}, {CmdAlterar, "&Altera"}, {CmdExcluir, "&Exclui"},
        {cmdImprimir, "&Imprime"}, {CmdLimpar, "&Limpa"}, {CmdFechar, "Fecha"},
    };
    for (auto [botao, texto] : legendas) botao->setText(QString::fromUtf8(texto));

    // The question step carries the window's questions; nobody clicks it.
    CmdPergunta = new ui::CommandButton(this);
    CmdPergunta->setObjectName("CmdPergunta");
    CmdPergunta->hide();

    std::vector<QWidget*> ordem{TxtControle};
    for (QWidget* controle : ordemDeEntrada(colunas())) ordem.push_back(controle);
    ordenaTabulacao(ordem);
}

// The code is the window's own: it finds the entry shown and is given by the
// numbering when a new entry is written, so it is neither shown nor written
// with the rest. The person responsible is written with the zeros of a code.
ColunasDoRegistro FrmLancCaixa::colunas() const {
    return {
        colunaDe::codigo("Responsavel", TxtAutoriza).guarda(Guarda::Mostrado).enterDaJanela(),
        colunaDe::botao(CmdPesquisa7),
        colunaDe::texto("DescResponsavel", LblDescAutoriza),
        colunaDe::texto("Historico", TxtHistorico).enterDaJanela(),
        colunaDe::botao(CmdPesquisa11),
        colunaDe::texto("DescHistorico", LblDescHistorico),
        colunaDe::dinheiro("Valor", TxtValor).formato(Exibicao::Simples).portao(TxtHistorico).enterDaJanela(),
        colunaDe::data("Processamento", TxtData).portao(TxtValor).enterDaJanela(),
        colunaDe::texto("Observacoes", TxtObservacao).portao(TxtAutoriza).enterDaJanela(),
    };
}

void FrmLancCaixa::criaCaixasDeRegistro() {
    numeroDigitado_ = std::make_unique<NumeroDigitado>(
        *TxtControle, NumeroDigitado::Serie{.tabela = QStringLiteral("LancCaixa"), .campo = QStringLiteral("Codigo"),
                                            .recusa = QStringLiteral("Atenção!!! Já existe um lançamento com este código.")});
    autoriza_ = CaixaLigada({.caixa = TxtAutoriza, .descricao = LblDescAutoriza,
                             .botao = CmdPesquisa7}, caixaDoAutorizador(), TxtControle,
                            {TxtHistorico});
    autoriza_->aoEncontrar = [this] { CmdLimpar->setEnabled(true); };
    historico_ = CaixaLigada({.caixa = TxtHistorico, .descricao = LblDescHistorico,
                              .botao = CmdPesquisa11}, caixaDoHistorico(), TxtAutoriza,
                             {TxtValor});
}

void FrmLancCaixa::ligaEventos() {
    ui::connectHandlersByName(*this);
    connect(TxtControle, &QLineEdit::textChanged, this, [this] { apagaSeNaoForNumero(*TxtControle); });
    LigaCaixaDeValor(*this, *TxtValor, [this] { TxtData->setFocus(); });

    protegeEntrada(TxtControle, {}, [this] { TxtControle_GotFocus(); });
    ligaFluxoDeEntrada(*this, colunas());
}

// ---- loading and keys -------------------------------------------------------------

void FrmLancCaixa::Form_Load() {
    setEstado(EstadoRegistro::Ocioso);
    TxtData->setText(br::formatDate(Clock::today()));
    DataDeReferencia = TxtData->text();
    if (!AbreTabela()) {
        unload();
        return;
    }
    centreOnScreen();
}

bool FrmLancCaixa::AbreTabela() {
    lancamentos_ = abreTabela(QStringLiteral("LancCaixa"), Indice);
    try {
        autoriza_->abre();
        historico_->abre();
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return false;
    }
    return lancamentos_.isOpen();
}

// F2 in the date box takes the day chosen in the calendar the key opens, as Enter would.
void FrmLancCaixa::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    const bool f2NaData = keyCode == ui::vbKeyF2 && shift == Qt::NoModifier && QApplication::focusWidget() == TxtData;
    RegistroBase::Form_KeyDown(keyCode, shift);
    if (!f2NaData || Sessao().DataSelecionada.isEmpty()) return;
    TxtData->setText(Sessao().DataSelecionada);
    TxtObservacao->setFocus();
}

void FrmLancCaixa::CmdPergunta_Click() { pergunta(Sessao().MsgTexto); }

// ---- the code -----------------------------------------------------------------------

QString FrmLancCaixa::BuscaCodigo() {
    buscaProximoCodigo(proximoCodigo_, QStringLiteral("LancCaixa"), QStringLiteral("Codigo"));
    return CodigoDaProposta(proximoCodigo_, LarguraCodigo);
}

// Every entry into the code box starts a blank entry under the next free code.
void FrmLancCaixa::TxtControle_GotFocus() {
    LimpaCamposFoco();
    TxtControle->setBackColor(ui::qbColor(1));
    TxtControle->setForeColor(ui::qbColor(15));
    propoeCodigo(*TxtControle, BuscaCodigo());
}

void FrmLancCaixa::TxtControle_Click() {
    setEstado(EstadoRegistro::Ocioso);
    LimpaCampos();
}

void FrmLancCaixa::TxtControle_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    decideCodigo();
    TxtAutoriza->setFocus();
}

void FrmLancCaixa::TxtControle_LostFocus() { decideCodigo(); }

// The code proposed here stays a new entry, even when another desk stored an
// entry under it meanwhile: the next free code takes its place.
void FrmLancCaixa::decideCodigo() {
    if (!TxtControle->text().isEmpty()) {
        const Resposta resposta =
            ProcuraDispondo(*TxtControle, CodigoDigitado(TxtControle->text(), LarguraCodigo), [this](const QString& codigo) {
                return codigoProposto(codigo) ? Resposta::NaoEncontrado : procura(lancamentos_, Indice, {codigo});
            });
        if (resposta == Resposta::Encontrado) {
            MostraDados();
            setEstado(EstadoRegistro::Existente);
            return;
        }
        // Unread, the entry may well be stored: the code stays as typed and
        // the commands as they were; the save judges it.
        if (resposta == Resposta::SemResposta) {
            numeroDigitado_->naoLido([this] { decideCodigo(); });
            return;
        }
    }
    mostrada_.esquece();
    if (tomaProximoCodigo(*TxtControle, BuscaCodigo())) setEstado(EstadoRegistro::Novo);
}

// The stored processing date is the one a lower level keeps.
void FrmLancCaixa::MostraDados() {
    limpaColunas(colunas());
    mostraColunas(lancamentos_, colunas());
    DataDeReferencia = TxtData->text();
    mostrada_.guarda(lancamentos_, TxtControle->text());
}

// ---- value, date, observation -------------------------------------------------------

void FrmLancCaixa::TxtData_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtData->text() == TxtData->emptyText()) TxtData->setText(br::formatDate(Clock::today()));
    TxtObservacao->setFocus();
}

void FrmLancCaixa::TxtData_LostFocus() {
    if (TxtData->text() == TxtData->emptyText()) return;
    if (!ValidaData(*TxtData) || !dataPermitida()) recusaData();
}

// A date other than the one the box was given needs a level above "2".
bool FrmLancCaixa::dataPermitida() {
    if (TxtData->text() == DataDeReferencia || nivelDigitaData(Sessao().NivelAtual)) return true;
    const bool deHoje = DataDeReferencia == br::formatDate(Clock::today());
    mensagem(QStringLiteral("Data inválida. Seu nível não permite digitar um data diferente ") +
                 (deHoje ? QStringLiteral("de hoje") : QStringLiteral("da armazenada")) + u'.',
             16, true);
    return false;
}

void FrmLancCaixa::recusaData() {
    TxtData->setText(TxtData->emptyText());
    TxtData->setFocus();
}

void FrmLancCaixa::TxtObservacao_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    focaPrimeiroHabilitado({CmdGravar, CmdAlterar});
}

// ---- commands -----------------------------------------------------------------------

// A date box the user emptied (or a date refused on leaving it) is missing
// like any other field: the row is never written without its date.
bool FrmLancCaixa::validaCampos() {
    const std::pair<ui::TextBox*, const char*> obrigatorias[] = {
        {TxtControle, "O campo referente ao codigo do lançamento não deve ficar vazio."},
        {TxtAutoriza, "O campo referente ao responsável pelo lançamento não deve ficar vazio."},
        {TxtHistorico, "O campo referente ao histórico não deve ficar vazio."},
        {TxtValor, "O campo referente ao valor do lançamento não deve ficar vazio."},
        {TxtData, "O campo referente a data do lançamento não deve ficar vazio."},
    };
    for (auto [caixa, texto] : obrigatorias) {
        if (!falta(caixa)) continue;
        mensagem(QString::fromUtf8(texto), 64, true);
        caixa->setFocus();
        caixa->setBackColor(ui::qbColor(1));
        caixa->setForeColor(ui::qbColor(15));
        return false;
    }
    return true;
}

bool FrmLancCaixa::falta(const ui::TextBox* caixa) const {
    if (caixa == TxtValor) return SemValor(ui::figureText(*caixa));
    if (caixa == TxtData) return !br::parseDate(caixa->text());
    return FaltaPreencher(*caixa);
}

void FrmLancCaixa::preenche(db::Recordset& rs, bool nova) const {
    gravaColunas(rs, colunas(), nova, nullptr);
    if (nova) DataComoFeitoHoje(rs);
}

// A new entry goes under the code shown, or under the next free one when
// another desk stored that one meanwhile; a failure keeps the screen as typed,
// and the user may try again. The user is then told the entry's own code: the
// one shown names the other desk's entry, and a later change or delete by it
// would reach that one.
void FrmLancCaixa::CmdGravar_Click() {
    if (!VerificaAcesso(Sessao().PermiteIncluir)) {
        LimpaCampos();
        return;
    }
    if (!validaCampos()) return;
    const QString mostrado = TxtControle->text();
    QString codigo;
    try {
        EscreveComCodigos(*this, [&] {
            codigo = InsereComProximoCodigo(Sessao().BancoDados, lancamentos_,
                                            {QStringLiteral("LancCaixa"), QStringLiteral("Codigo"), LarguraCodigo},
                                            mostrado, [this](db::Recordset& rs) { preenche(rs, true); });
        });
    } catch (const CodigoNaoCadastrado& recusa) {
        AvisaNaoCadastrado(recusa);
        return;
    } catch (const db::Error& erro) {
        if (perguntaRepetirGravacao(QStringLiteral("ATENÇÃO!!! Ocorreu um erro na gravação deste registro."), erro))
            repeteGravacao();
        return;
    }
    TxtControle->setText(codigo);
    gravouNumero(proximoCodigo_, mostrado, codigo);
    encaminha();
    LimpaCampos();
    CmdGravar->setEnabled(false);
    CmdLimpar->setEnabled(false);
}

void FrmLancCaixa::encaminha() {
    if (CodigoDaCaixa(*TxtHistorico) == HistoricosFixos::RepasseContaCorrente) repassaAoBanco();
    if (CodigoDaCaixa(*TxtHistorico) == HistoricosFixos::LancamentoFuncionario) lancaAoFuncionario();
}

// The cash is stored before the bank entry opens; the bank entry takes the
// amount and the day from here.
void FrmLancCaixa::repassaAoBanco() {
    mensagem(QStringLiteral("Atenção!!! Deseja lançar este repasse na conta corrente?"), 36);
    if (Sessao().MsgResposta != ui::vbYes) return;
    Session& sessao = Sessao();
    sessao.ValorSugerido = EmFormaDeValor(ui::figureText(*TxtValor));
    sessao.BaixaNotaEntregue = {};
    sessao.BaixaNotaEntregue.Data = TxtData->text();
    sessao.OrigemChamada = QStringLiteral("LancCaixa");
    ui::showModalForm(QStringLiteral("FrmBaixaDepC"));
    sessao.BaixaNotaEntregue = {};
}

// The amount also belongs on the employee's ledger, filled in as here.
void FrmLancCaixa::lancaAoFuncionario() {
    BaixaDeNotasEntregue& e = Sessao().BaixaNotaEntregue;
    e = {};
    e.Autoriza = CodigoDaCaixa(*TxtAutoriza);
    e.DescAutoriza = LblDescAutoriza->text();
    e.Historico = CodigoDaCaixa(*TxtHistorico);
    e.DescHistorico = LblDescHistorico->text();
    e.ValorOutros = EmFormaDeValor(ui::figureText(*TxtValor));
    e.Data = TxtData->text();
    e.Observacao = TxtObservacao->text();
    ui::showModalForm(QStringLiteral("FrmLancFuncionario"));
    e = {};
}

bool FrmLancCaixa::mostradaNaTela() {
    if (!mostrada_.vazia() && mostrada_.codigo() == TxtControle->text()) return true;
    recusaAlteracaoIlegal();
    return false;
}

// The entry is read again in the write and must be as it was shown.
void FrmLancCaixa::CmdAlterar_Click() {
    if (!VerificaAcesso(Sessao().PermiteAlterar)) {
        LimpaCampos();
        return;
    }
    if (!validaCampos() || !mostradaNaTela()) return;
    if (!alteraLancamento(lancamentos_, Indice, mostrada_, [this](db::Recordset& rs) { preenche(rs, false); })) return;
    setEstado(EstadoRegistro::Ocioso);
    LimpaCampos();
}

void FrmLancCaixa::CmdExcluir_Click() {
    if (!VerificaAcesso(Sessao().PermiteExcluir)) {
        LimpaCampos();
        return;
    }
    const bool elimina = confirmaExclusao();
    if (elimina && (!mostradaNaTela() || !excluiMostrada(lancamentos_, Indice, mostrada_))) return;
    for (ui::CommandButton* botao : {CmdExcluir, CmdAlterar, cmdImprimir, CmdLimpar}) botao->setEnabled(false);
    if (elimina)
        LimpaCampos();
    else
        LimpaCamposFoco();
}

void FrmLancCaixa::CmdLimpar_Click() {
    for (ui::CommandButton* botao : {CmdGravar, CmdAlterar, CmdExcluir, cmdImprimir}) botao->setEnabled(false);
    LimpaCampos();
}

void FrmLancCaixa::cmdImprimir_Click() {
    VisRelatorio relatorio;
    relatorio.Title = QStringLiteral("Comprovante de Lançamento");
    relatorio.FileName = PastaBancoDados() + QStringLiteral("RelLancCaixa.rpt");
    relatorio.DataFile = Sessao().BancoDados.name();
    relatorio.SelectionFormula = QStringLiteral("{LancCaixa.Codigo} = '") + TxtControle->text() + u'\'';
    relatorio.Visualizar();
}

// ---- clearing -------------------------------------------------------------------------

// A new entry is processed today.
void FrmLancCaixa::limpa() {
    TxtControle->clear();
    limpaColunas(colunas());
    TxtData->setText(br::formatDate(Clock::today()));
    DataDeReferencia = TxtData->text();
    mostrada_.esquece();
}

void FrmLancCaixa::LimpaCampos() {
    limpa();
    TxtControle->setFocus();
}

// The boxes back to their resting colours; the date box takes the system's when left.
void FrmLancCaixa::LimpaCamposFoco() {
    limpa();
    poeEmRepouso({TxtControle});
    for (const ColunaDoRegistro& c : colunas())
        if (auto* caixa = qobject_cast<ui::TextBox*>(c.controle); caixa && c.tipo != TipoColuna::Data)
            poeEmRepouso({caixa});
}
