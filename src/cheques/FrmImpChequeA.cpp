/*
 * Issues cheques from a bank account: finds a stored cheque or starts a new one by bank, agency,
 * account and number, saves it, optionally settles picked payables with it, and prints it. The
 * rows in colunas_ drive showing, clearing, locking and saving, cut at a given box by linhasDesde.
 * Picked titles live in the table ContaSelecionada and are reread after each change. What the user
 * was shown is kept in titulosListados_, lancamento_, mostrado_ and lancadoMostrado_, and is
 * handed to the save or the deletion. Saving runs in a fixed order: pending codes read, boxes
 * checked, one write, the print, then the clearing.
 */
#include "cheques/FrmImpChequeA.h"

#include "banking/CaixaDeValor.h"
#include "banking/ContaDoLancamento.h"
#include "banking/QuadroDeLancamento.h"
#include "cheques/CamposDoCheque.h"
#include "cheques/NumeroDoCheque.h"
#include "cheques/ImpressaoComPerguntas.h"
#include "core/AposGravar.h"
#include "core/Calendario.h"
#include "core/Extenso.h"
#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "core/DevidoDoTitulo.h"
#include "payables/BaixaTitulo.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/PercursoDasColunas.h"

#include <QApplication>
#include <QFont>
#include <functional>

namespace {

// The date box's text when nothing is typed. The mask keeps its separators, so an isEmpty() test
// would not find it empty; validaCampos compares with this instead.
const QString DataVazia = QStringLiteral("__/__/____");
// The value of OrigemChamada by which Form_Load knows that the payables window opened it.
const QString PelaBaixa = QStringLiteral("CPagar");
constexpr int EstiloAviso = 64;
constexpr int EstiloCritico = 16;
constexpr int EstiloPergunta = 36;
constexpr int EstiloPerguntaNaoPadrao = 292;
constexpr int EstiloRepetir = 20;
constexpr int EstiloRepetirBaixa = 52;

using Quadro = QuadroDeLancamento;

// The first row keeps clear of the frame's caption.
constexpr int PrimeiraLinha = 420;
constexpr int PassoLinha = 420;
// Top of row n in twips: linha(0) is 420, linha(3) is 1680 and linha(11) is 5040.
constexpr int linha(int n) { return PrimeiraLinha + PassoLinha * n; }
// The observation shows four lines; the picked payables are listed under it.
constexpr int AlturaDaObservacao = 975;
// 5040 + 975 + 120 = 6135, which leaves the list 7860 - 6135 = 1725 twips of height.
constexpr int TopoDaLista = linha(11) + AlturaDaObservacao + 120;

ConfiguracaoJanela configuracao() {
    return {.nome = QStringLiteral("FrmImpChequeA"), .titulo = QStringLiteral("Emissão de Cheques "),
            .largura = 9375, .altura = 8400, .topoBotoes = 8100,
            .dicaJanela = QStringLiteral("Tela de Emissão de Cheques Avulsos."),
            .dicaFechar = QStringLiteral("Fecha a janela atual."),
            .imprime = true};
}

// The retry question of an engine error, its description between quotes.
FalhaDoComando retry(const QString& primeira, const QString& pergunta) {
    // The %1 is left in the text, to be filled with the error's description when the question is
    // asked.
    return {.texto = primeira + QStringLiteral("\r\n'%1'\r\n") + pergunta, .estilo = EstiloRepetir};
}

// The agency's key in the window's seeks: its bank first.
ConfiguracaoCaixa caixa(const char* tabela, const char* indice, const char* campo, int largura, const char* pesquisa,
                        QString Session::*variavel, const char* cadastro, const QString& pergunta, const QString& recusa,
                        const QString& dicaCaixa, const QString& dicaBotao) {
    // Settings that are not parameters keep the defaults of ConfiguracaoCaixa; callers set those
    // on the result before handing it over.
    ConfiguracaoCaixa c;
    c.tabela = QString::fromLatin1(tabela);
    c.indice = QString::fromLatin1(indice);
    c.campo = QString::fromLatin1(campo);
    c.largura = largura;
    c.pesquisa = QString::fromLatin1(pesquisa);
    c.variavel = variavel;
    c.cadastro = QString::fromLatin1(cadastro);
    c.pergunta = pergunta;
    c.recusa = recusa;
    c.dicaCaixa = dicaCaixa;
    c.dicaBotao = dicaBotao;
    return c;
}

}  // namespace

// The order matters: the helpers take pointers to the boxes criaControles makes, and ligaEventos
// comes last because ligaConta already uses chaves_.
FrmImpChequeA::FrmImpChequeA(QWidget* parent) : RegistroBase(configuracao(), parent) {
    criaControles();
    chaves_ = std::make_unique<CaixasContaBancaria>(
        *this, CaixasContaBancaria::Caixas{.banco = TxtBanco, .descBanco = LblDescBanco, .agencia = TxtAgencia,
                                           .descAgencia = LblDescAgencia, .conta = TxtConta, .descConta = LblDescConta},
        CaixasContaBancaria::Configuracao{.checadasNaEscrita = true});
    criaCaixasDeRegistro();
    criaNumero();
    ligaEventos();
}

FrmImpChequeA::~FrmImpChequeA() = default;

// ---- controls -----------------------------------------------------------------

void FrmImpChequeA::criaControles() {
    ui::setGeometryTwips(*Frame1, 120, 60, 7920, 7980);
    ui::setGeometryTwips(*Mensagem, 120, 8100, 7920, 255);
    CmdAlterar->hide();

    const Quadro quadro(*this, Frame1, Quadro::AoSair::Branca);
    quadro.conta({TxtBanco, CmdBanco, "CmdBanco", LblDescBanco, CmdPesquisaContaC, TxtAgencia, CmdAgencia, "CmdAgencia",
                  LblDescAgencia, TxtConta, CmdConta, "CmdConta", LblDescConta},
                 linha(0), linha(1), linha(2));

    quadro.legenda(QStringLiteral("Baixar do Contas a Pagar.?"), Quadro::Legenda, linha(3), 3000);
    OptNao = criaOpcao(Frame1, QStringLiteral("OptNao"), QStringLiteral("Não"), QString(), 3120, linha(3) - 15, 720);
    OptSim = criaOpcao(Frame1, QStringLiteral("OptSim"), QStringLiteral("Sim"), QString(), 3900, linha(3) - 15, 720);
    // Checked before ligaEventos connects the toggled signal, so OptNao_Click does not run here.
    // The loop further down hides the payables controls for this starting state.
    OptNao->setChecked(true);
    Label44 = quadro.legenda(QStringLiteral("Codigo no C.Pagar.:"), 4680, linha(3), 2160);
    Label44->setObjectName("Label44");
    TxtCp = quadro.caixa(QStringLiteral("TxtCp"), 5, QString(), 6840, linha(3), 645);
    CmdPesquisaCP = quadro.pesquisa(QStringLiteral("CmdPesquisaCP"), QString(), 7500, linha(3));

    quadro.legenda(QStringLiteral("N.º Cheque.....:"), Quadro::Legenda, linha(4), 1800);
    TxtCheque = quadro.numero(QStringLiteral("TxtCheque"),
                              QStringLiteral("Digite aqui o número do cheque ou Pressione <Enter> p/ consultar."),
                              CmdCheque, QStringLiteral("CmdCheque"), linha(4));

    quadro.vencimento({"Data Vencimento:", "LblMov1", LblMov1, TxtData, CmdCalendario1, &LblProcessamento,
                       QStringLiteral("Informa a data em que foi processado o cheque.")},
                      linha(5));

    TxtValor = quadro.valor(linha(6));

    TxtEmpresa =
        quadro.empresa(CmdEmpresa, LblDescEmpresa, linha(7), QuadroDeLancamento::LugarDaEmpresa::NaColunaDasLegendas);

    TxTGrupo = quadro.grupo(CmdGrupo, LblDescGrupo, linha(8));

    TxtAutoriza = quadro.codigo({.legenda = "Autoriza Pag...:",
                                 .caixa = "TxtAutoriza",
                                 .maximo = 3,
                                 .largura = 495,
                                 .botao = CmdAutoriza,
                                 .nomeBotao = "CmdAutoriza",
                                 .descricao = LblDescAutoriza,
                                 .nomeDescricao = "LblDescAutoriza"},
                                linha(9));

    quadro.legenda(QStringLiteral("Nominal........:"), Quadro::Legenda, linha(10), 1800);
    TxtNominal = quadro.caixa(QStringLiteral("TxtNominal"), 50, QString(), Quadro::Campo, linha(10), 5640);
    TxtNominal->setCaseMode(ui::TextBox::CaseMode::Proper);

    quadro.legenda(QStringLiteral("Observação.....:"), Quadro::Legenda, linha(11), 1800);
    TxtObservacao = CriaObservacao(Frame1, CmdGravar);
    ui::setGeometryTwips(*TxtObservacao, Quadro::Campo, linha(11), 5640, AlturaDaObservacao);

    LstDados = new ui::ListBox(Frame1);
    LstDados->setObjectName("LstDados");
    LstDados->setFont(QFont(QStringLiteral("Courier New"), 9));
    ui::setGeometryTwips(*LstDados, Quadro::Legenda, TopoDaLista, 7680, 7860 - TopoDaLista);
    for (QWidget* escondido : std::initializer_list<QWidget*>{Label44, TxtCp, CmdPesquisaCP, LstDados})
        escondido->hide();

    criaBotoesDeComando();

    // Taken once all the controls exist, since the rows store their pointers.
    colunas_ = colunas();
    ordenaLancamento(colunas_, {CmdGravar, CmdExcluir, CmdLimpar, cmdImprimir, CmdFechar});
    // The picked titles are walked after their lookup.
    setTabOrder(CmdPesquisaCP, LstDados);
}

// The account and the number find the cheque, so only the rows below them
// are shown; a stored cheque locks those rows, all but the calendar button.
// The choice of payables and the title to pick keep no column; the company
// and the budget account come between the value and the authoriser, whose
// code shows as stored. The amount in words and the account's type are
// written beside the rows.
ColunasDoRegistro FrmImpChequeA::colunas() const {
    const ColunasDoRegistro conta = {
        colunaDe::botao(CmdPesquisaContaC).aberta(),
        colunaDe::texto("Agencia", TxtAgencia).enterDaJanela().aberta(),
        colunaDe::botao(CmdAgencia).aberta(),
        colunaDe::texto("DescAgencia", LblDescAgencia),
        colunaDe::texto("Conta", TxtConta).enterDaJanela().aberta(),
        colunaDe::botao(CmdConta).aberta(),
        colunaDe::texto("Correntista", LblDescConta),
        colunaDe::opcao(nullptr, OptNao).aberta(),
        colunaDe::opcao(nullptr, OptSim).aberta(),
        colunaDe::texto(nullptr, TxtCp).enterDaJanela().aberta(),
        colunaDe::botao(CmdPesquisaCP).aberta(),
    };
    const ColunasDoRegistro empresaEGrupo =
        colunasDaEmpresaEGrupo(TxtEmpresa, CmdEmpresa, LblDescEmpresa, TxTGrupo, CmdGrupo, LblDescGrupo);
    // The order of this join decides what a partial clearing reaches: from TxtCp on the account
    // stays, from TxtCheque on the choice of payables stays too, and from TxtData on the number
    // stays as well.
    return juntaColunas({colunasDoBanco(), conta, colunasDoCheque(), empresaEGrupo, colunasDoAutorizador()});
}

void FrmImpChequeA::criaBotoesDeComando() {
    const std::pair<ui::CommandButton*, const char*> coluna[] = {
        {CmdGravar, "&Grava"}, {CmdExcluir, "&Exclui"}, {CmdLimpar, "&Limpa"}, {cmdImprimir, "&Imprime"}, {CmdFechar, "Fecha"}};
    // Buttons are 375 high and 480 apart, so the tops run 180, 660, 1140, 1620 and 2100 in the
    // order of the array.
    int topo = 180;
    for (auto [botao, legenda] : coluna) {
        botao->setText(QString::fromUtf8(legenda));
        ui::setGeometryTwips(*botao, 8160, topo, 1095, 375);
        topo += 480;
    }
    ui::setHint(*CmdGravar, QStringLiteral("Grava o registro contido nos campos."));
    ui::setHint(*CmdExcluir, QStringLiteral("Exclui o registro contido nos campos."));
    ui::setHint(*CmdLimpar, QStringLiteral("Limpa os campos da tela."));
}

void FrmImpChequeA::criaCaixasDeRegistro() {
    const QString atencao = QStringLiteral("Atenção!!! ");
    ConfiguracaoCaixa empresa =
        caixa("Empresa", "Empresa1", "Abreviacao", 3, "PesquisaEmpresa", &Session::CodigoSelecionadoEmpresa, "", QString(),
              atencao + QStringLiteral("Esta empresa não está cadastrada. VERIFIQUE!!!"),
              QStringLiteral("Digite aqui a empresa ou Pressione <Enter> p/ consultar."),
              QStringLiteral("Abre uma janela de consulta de empresas cadastradas."));
    // Enter on a company not stored only warns: there is no registering it here.
    empresa.recusaNoEnter = atencao + QStringLiteral("Esta empresa não está cadastrada. Verifique!");
    empresa.estiloRecusaNoEnter = EstiloAviso;
    empresa.bipaNaRecusa = true;
    empresa.letraEsvazia = true;
    empresa_ = std::make_unique<CaixaDeRegistro>(CaixaDeRegistro::Controles{.caixa = TxtEmpresa,
                                                                            .descricao = LblDescEmpresa,
                                                                            .botao = CmdEmpresa},
                                                 std::move(empresa));
    // The budget account drops a letter typed in it and asks and refuses without a beep.
    grupo_ = std::make_unique<CaixaDeRegistro>(
        CaixaDeRegistro::Controles{.caixa = TxTGrupo, .descricao = LblDescGrupo, .botao = CmdGrupo},
        caixa("PlanoConta", "PlanoConta1", "Descricao", 4, "PesquisaPlanoConta", &Session::CodigoSelecionadoPlanoConta,
              "FrmPlanoConta", atencao + QStringLiteral("Esta conta não está cadastrada. Deseja cadastrar?"),
              atencao + QStringLiteral("Esta conta não está cadastrada."),
              QStringLiteral("Digite aqui o código da conta ou pressione <Enter> para consultar."),
              QStringLiteral("Abre uma janela de consulta de contas cadastradas.")));
    // The authoriser beeps at its question as well.
    ConfiguracaoCaixa autoriza = AutorizadorDoCheque();
    autoriza.bipaNaPergunta = true;
    autoriza_ = std::make_unique<CaixaDeRegistro>(CaixaDeRegistro::Controles{.caixa = TxtAutoriza,
                                                                             .descricao = LblDescAutoriza,
                                                                             .botao = CmdAutoriza},
                                                  std::move(autoriza));
    // The company waits for a value, the budget account for the company, the
    // authoriser for a value again.
    empresa_->anterior = TxtValor;
    // The value box is judged by its figure through SemValor, not by its text being blank.
    empresa_->anteriorVazia = [this] { return SemValor(ui::figureText(*TxtValor)); };
    // mostraTitulo disables TxTGrupo while a single title is picked; the authoriser comes after it
    // in this list.
    empresa_->proximas = {TxTGrupo, TxtAutoriza};
    grupo_->anterior = TxtEmpresa;
    grupo_->proximas = {TxtAutoriza};
    autoriza_->anterior = TxtValor;
    autoriza_->proximas = {TxtNominal};
    // The company's and the authoriser's lookup buttons start from an empty
    // box, so that a lookup closed without a choice leaves it empty. The
    // account's button waits for the cheque number and a value, the
    // authoriser's for the account.
    empresa_->botaoEscreveResposta = true;
    autoriza_->botaoEscreveResposta = true;
    // Returns the box that must be filled first, or nullptr when the lookup may open. The number
    // is asked for before the value.
    grupo_->botaoEsperaPor = [this]() -> QWidget* {
        if (TxtCheque->text().isEmpty()) return TxtCheque;
        return SemValor(ui::figureText(*TxtValor)) ? TxtValor : nullptr;
    };
    autoriza_->botaoEsperaPor = [this]() -> QWidget* { return TxTGrupo->text().isEmpty() ? TxTGrupo : nullptr; };
    autoriza_->aoEncontrar = [this] { TxtNominal->setFocus(); };
    // Linked after all the settings above are in place.
    for (CaixaDeRegistro* membro : {empresa_.get(), grupo_.get(), autoriza_.get()}) membro->liga();
    // Leaving one of the three codes enables "Limpa" once the company or the budget account holds
    // something; an authoriser alone does not.
    for (ui::TextBox* codigo : {TxtEmpresa, TxTGrupo, TxtAutoriza})
        connect(codigo, &ui::TextBox::lostFocus, this, [this] {
            if (!TxtEmpresa->text().isEmpty() || !TxTGrupo->text().isEmpty()) CmdLimpar->setEnabled(true);
        });
}

// The bank, agency and account boxes answer themselves; a cheque shown
// goes once they start over, and a found account moves on to the payables choice.
void FrmImpChequeA::ligaConta() {
    // The callbacks also keep what the printing needs and the key boxes do not hold: the bank's
    // name for the copy and the agency's city for the cheque. imprime reads both members later.
    auto conducao = CaixasContaBancaria::Conducao::deLancamento(CmdBanco, CmdAgencia, CmdConta);
    conducao.recomeca = [this] { limpaCheque(); };
    conducao.bancoMostrado = [this] { NomeBancoAtual = chaves_->bancos()[QStringLiteral("Nome")].toString(); };
    conducao.agenciaMostrada = [this] {
        CidadeAgenciaAtual = chaves_->agencias()[QStringLiteral("cidade")].toString();
    };
    conducao.contaMostrada = [this] { OptNao->setFocus(); };
    chaves_->conduz(std::move(conducao));
}

void FrmImpChequeA::criaNumero() {
    // The number box is run by NumeroDoCheque, and these callbacks are its access to the window.
    // The window keeps the cheque table and the screen; TxtCheque_KeyPress, TxtCheque_LostFocus
    // and CmdCheque_Click just pass their events on to it.
    NumeroDoCheque::Janela n;
    n.banco = TxtBanco;
    n.numero = TxtCheque;
    n.dados = TxtData;
    n.busca = [this] { return buscaCheque(); };
    n.haCheques = [this] { return cheques_.recordCount() > 0; };
    n.mostra = [this] { MostraCheque(); };
    n.habilitaDados = [this](bool habilitados) { habilitaDados(habilitados); };
    n.limpa = [this] { LimpaCampos(); };
    n.lista = [this](const QString& banco) { escolheCheque(banco); };
    n.mensagem = [this](const QString& texto, int estilo, bool bipa) { mensagem(texto, estilo, bipa); };
    numero_ = std::make_unique<NumeroDoCheque>(*this, std::move(n));
}

void FrmImpChequeA::ligaEventos() {
    auto clique = [this](QWidget* caixa, const std::function<void()>& handler) {
        connect(&ui::MouseEvents::of(*caixa), &ui::MouseEvents::click, this, handler);
    };

    connect(TxtBanco, &ui::TextBox::gotFocus, this, &FrmImpChequeA::TxtBanco_GotFocus);
    ligaConta();
    clique(TxtCheque, [this] { TxtCheque->clear(); });
    // Each box names the one before it, which chains bank, agency, account and number. The
    // callbacks clear what depends on the box being entered.
    protegeEntrada(TxtAgencia, {TxtBanco}, [this] { TxtAgencia_GotFocus(); });
    protegeEntrada(TxtConta, {TxtAgencia}, [this] { TxtConta_GotFocus(); });
    protegeEntrada(TxtCheque, {TxtConta}, [this] { TxtCheque_GotFocus(); });
    // The date's gate sends the focus away first: leaving the date then still
    // knows whether Enter left it before.
    ligaFluxoDeEntrada(*this, colunas_);
    // Reset on each entry, so the flag tells about this visit to the date and not an earlier one.
    connect(TxtData, &ui::TextBox::gotFocus, this, [this] { dataComEnter_ = false; });

    // The two options exclude each other, so the signal of OptSim alone covers both directions:
    // true shows the payables controls and false hides them.
    connect(OptSim, &QRadioButton::toggled, this, [this](bool sim) { sim ? OptSim_Click() : OptNao_Click(); });
    opcaoAvancaPara(OptSim, TxtCp);
    opcaoAvancaPara(OptNao, TxtCheque);
    ui::connectHandlersByName(*this);
    // Text that is not numeric empties the box whole. clear() raises textChanged once more, and
    // the isEmpty() test ends that second call.
    connect(TxtCp, &QLineEdit::textChanged, this, [this] {
        if (!TxtCp->text().isEmpty() && !br::isNumeric(TxtCp->text())) TxtCp->clear();
    });

    LigaCaixaDeValor(*this, *TxtValor, [this] { TxtEmpresa->setFocus(); }, {.vazio = ValorVazio::Segue});
}

// ---- loading, closing, keys -----------------------------------------------------

void FrmImpChequeA::Form_Load() {
    Session& sessao = Sessao();
    // Kept in a member because the Session's mark is cleared right after, while grava still needs
    // to know at saving time whether the payables window opened this one.
    pelaBaixa_ = sessao.OrigemChamada == PelaBaixa;
    // The payables window's mode lasts this one opening.
    if (pelaBaixa_) sessao.OrigemChamada.clear();
    setEstado(EstadoRegistro::Ocioso);
    CmdGravar->setEnabled(true);
    // The base opens the database first; with either step failing the window closes before any
    // hand-over is read.
    if (!abreBanco() || !AbreTabela()) {
        unload();
        return;
    }
    LblProcessamento->setText(br::formatDate(Clock::today()));
    QtdeSelecionada = 0;
    if (pelaBaixa_) recebeChequeDaBaixa();
    centreOnScreen();
    // Comes after recebeChequeDaBaixa on purpose: the focus runs TxtBanco_GotFocus, which would
    // clear the cheque just received if ParaExterno were not already set.
    TxtBanco->setFocus();
}

// The payment the payables window posted, as it handed it over.
void FrmImpChequeA::recebeChequeDaBaixa() {
    // The boxes and descriptions are filled straight from the Session's copy, so the descriptions
    // shown are those handed over and not ones looked up here.
    const ChequeDaBaixa& c = Sessao().ChequeEntregue;
    TxtBanco->setText(c.Banco);
    LblDescBanco->setText(c.DescBanco);
    TxtAgencia->setText(c.Agencia);
    LblDescAgencia->setText(c.DescAgencia);
    TxtConta->setText(c.Conta);
    LblDescConta->setText(c.DescConta);
    TxtCheque->setText(c.Cheque);
    // As the value box lays an amount out, and the date as its mask shows it.
    TxtValor->setText(c.Valor ? c.Valor->toString(2) : QString());
    TxtData->setText(c.Data.isValid() ? br::formatDate(c.Data) : DataVazia);
    empresa_->mostra(c.Empresa);
    LblDescEmpresa->setText(c.DescEmpresa);
    TxTGrupo->setText(c.Grupo);
    LblDescGrupo->setText(c.DescGrupo);
    TxtAutoriza->setText(c.Autoriza);
    LblDescAutoriza->setText(c.DescAutoriza);
    TxtObservacao->setPlainText(c.Observacao);
    TxtNominal->setText(c.Nominal);
    // Tells the next TxtBanco_GotFocus to leave the cheque alone and move on to the date.
    ParaExterno = true;
}

bool FrmImpChequeA::AbreTabela() {
    if (!chaves_->abreTabelas()) return false;
    cheques_ = abreTabela(QStringLiteral("Cheque"), QStringLiteral("Cheque1"));
    if (!cheques_.isOpen()) return false;
    try {
        // One try covers the three members: the first that cannot open its table ends the loop and
        // the window does not load.
        for (CaixaDeRegistro* membro : {empresa_.get(), grupo_.get(), autoriza_.get()}) membro->abre();
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return false;
    }
    return true;
}

void FrmImpChequeA::Form_Unload(bool& cancel) {
    // Picks do not outlive the window: rows left in the table would turn up as already chosen at
    // the next opening.
    LimpaSelecao();
    RegistroBase::Form_Unload(cancel);
}

void FrmImpChequeA::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    // Worked out before the base class handles the key, because keyCode is passed by reference and
    // the handling may change it or move the focus.
    const bool f2NaData = keyCode == ui::vbKeyF2 && shift == Qt::NoModifier && QApplication::focusWidget() == TxtData;
    RegistroBase::Form_KeyDown(keyCode, shift);
    if (!f2NaData || Sessao().DataSelecionada.isEmpty()) return;
    TxtData->setText(Sessao().DataSelecionada);
    // Cleared once used, so the same date is not written again by a later F2 that chooses nothing.
    Sessao().DataSelecionada.clear();
}

// ---- clearing ------------------------------------------------------------------

void FrmImpChequeA::limpaCheque() { limpaDesde(TxtCheque); }

// A new cheque is processed today.
void FrmImpChequeA::limpaDesde(const QWidget* primeiro) {
    limpaColunas(linhasDesde(colunas_, primeiro));
    LblProcessamento->setText(br::formatDate(Clock::today()));
    // With no cheque loaded, CmdExcluir_Click refuses to delete until MostraCheque sets the key
    // again.
    carregado_.reset();
}

void FrmImpChequeA::habilitaDados(bool habilitados) { travaColunas(colunas_, !habilitados); }

// The account stays; the titles picked go with the cheque.
void FrmImpChequeA::LimpaCampos() {
    // Starts at TxtCp, so bank, agency and account stay for the next cheque of the same account.
    limpaDesde(TxtCp);
    // If "Sim" was chosen, this fires the toggled signal, and OptNao_Click hides the payables
    // controls.
    OptNao->setChecked(true);
    habilitaDados(true);
    LstDados->clear();
    LimpaSelecao();
    QtdeSelecionada = 0;
    OptNao->setFocus();
    poeEmRepouso(linhasDesde(colunas_, TxtCp));
}

void FrmImpChequeA::LimpaCamposFoco() {
    // Clears the account as well, which LimpaCampos leaves. The focus goes to the bank at the end
    // because LimpaCampos puts it on OptNao.
    limpaColunas(colunas_);
    LimpaCampos();
    poeEmRepouso(colunas_);
    TxtBanco->setFocus();
}

void FrmImpChequeA::CmdLimpar_Click() {
    CmdGravar->setEnabled(false);
    CmdExcluir->setEnabled(false);
    cmdImprimir->setEnabled(false);
    // Clears in two steps. With a number typed or "Sim" chosen, the first press removes the cheque
    // and keeps the account; a second press finds the number empty and "Não" chosen, and clears
    // the account too.
    if (!TxtCheque->text().isEmpty() || OptSim->isChecked())
        LimpaCampos();
    else
        LimpaCamposFoco();
}

// The titles this desk picked go: the work table is the desk's own.
void FrmImpChequeA::LimpaSelecao() {
    try {
        Sessao().BancoDados.execute(QStringLiteral("DELETE FROM ContaSelecionada"));
    } catch (const db::Error& erro) {
        // Handed on without being thrown again, so clearing or closing the window goes on even
        // when the picks could not be deleted.
        ContaErro(erro);
    }
}

// ---- bank, agency and account -----------------------------------------------------

void FrmImpChequeA::TxtBanco_GotFocus() {
    // Works once: the first focus after a hand-over goes on to the date with the boxes intact.
    // Later entries into the bank box clear the cheque, because a number belongs to the account
    // above it.
    if (ParaExterno) {
        ParaExterno = false;
        TxtData->setFocus();
        return;
    }
    limpaCheque();
}

void FrmImpChequeA::TxtAgencia_GotFocus() {
    // An account belongs to its agency, so entering the agency drops the account along with the
    // cheque.
    TxtConta->clear();
    limpaCheque();
}

void FrmImpChequeA::TxtConta_GotFocus() { limpaCheque(); }

void FrmImpChequeA::CmdPesquisaContaC_Click() {
    // Emptied before the lookup, so no cheque of the former account remains beside the account
    // picked.
    LimpaCamposFoco();
    chaves_->escolheContaCorrente();
}

// ---- picking the payables ----------------------------------------------------------

void FrmImpChequeA::OptSim_Click() {
    for (QWidget* controle : std::initializer_list<QWidget*>{Label44, TxtCp, CmdPesquisaCP, LstDados}) controle->show();
}

// Hides the controls without undoing the picks: their rows stay in ContaSelecionada. With "Não"
// chosen, grava passes baixaTitulos as false.
void FrmImpChequeA::OptNao_Click() {
    for (QWidget* controle : std::initializer_list<QWidget*>{Label44, TxtCp, CmdPesquisaCP, LstDados}) controle->hide();
}

void FrmImpChequeA::TxtCp_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    // Zeroing the key uses up the Enter, so it is not handled a second time as a character.
    keyAscii = 0;
    if (TxtCp->text().isEmpty()) {
        CmdPesquisaCP_Click();
        return;
    }
    // Codes are sought with five digits: 42 typed becomes 00042.
    pegaTitulo(TxtCp->text().rightJustified(5, u'0'), true);
}

void FrmImpChequeA::CmdPesquisaCP_Click() {
    Session& sessao = Sessao();
    // Cleared before the lookup, so that a window closed without a choice gives an empty code and
    // not the one picked last time.
    sessao.CodigoSelecionadoDocumento.clear();
    ui::showModalForm(QStringLiteral("PesquisaDocumentoCP"));
    const QString controle = sessao.CodigoSelecionadoDocumento.trimmed();
    if (controle.isEmpty()) {
        // Nothing chosen is taken as the end of the picking, and the focus goes on to the cheque
        // number.
        TxtCheque->setFocus();
        return;
    }
    pegaTitulo(controle.rightJustified(5, u'0'), false);
}

bool FrmImpChequeA::tituloSelecionado(const QString& controle) {
    return !Sessao()
                .BancoDados.openRecordset(QStringLiteral("SELECT 1 FROM ContaSelecionada WHERE Controle = ?"), {controle})
                .eof();
}

// A title typed is refused with the reason; one picked in the lookup that is
// not open is said to be so as well, since the lookup lists settled titles
// too. The pick and the list it leaves are one write.
void FrmImpChequeA::pegaTitulo(const QString& controle, bool digitado) {
    const db::Database& banco = Sessao().BancoDados;
    QString recusa;
    bool jaEscolhido = false;
    std::optional<TitulosEscolhidos> escolhidos;
    try {
        // The first function does the check and the insert, the second reads the resulting list.
        // When the first returns false no list comes back, and recusa holds the reason to show.
        escolhidos = GravaELe(
            banco,
            [&] {
                db::Recordset titulo = banco.openTable(QStringLiteral("ContaPagar"));
                titulo.setIndex(QStringLiteral("ContaPagar1"));
                titulo.seek({controle});
                // The order matters: the fields of titulo can be read only after a match, and the
                // question to ContaSelecionada is asked only for a title that is still open.
                if (titulo.noMatch())
                    recusa = QStringLiteral("Atenção!!! Esta codigo de conta não está cadastrado no sistema. Verifique!!!");
                else if (titulo["Baixado"].toString() != QStringLiteral("N"))
                    recusa = QStringLiteral("Atenção!!! Este conta já foi baixada.");
                else if (tituloSelecionado(controle)) {
                    jaEscolhido = true;
                    recusa = digitado ? QStringLiteral("Atenção!!! Este codigo de conta já foi selecionado para baixa.")
                                      : QStringLiteral("Atenção!!! Este código de conta já foi selecionado para baixa.");
                }
                if (!recusa.isEmpty()) return false;
                // titulo still stands on the row found above, so the amount stored with the pick
                // is what that title owes now.
                banco.execute(QStringLiteral("INSERT INTO ContaSelecionada (Controle, ValorAtual) VALUES (?, ?)"),
                              {controle, QVariant::fromValue(DevidoPeloTitulo(titulo))});
                return true;
            },
            [this] { return leEscolhidos(); });
    } catch (const db::Error& erro) {
        // Nothing was picked: the number stays as typed, to be tried again.
        reportaErro(erro);
        return;
    }
    if (!escolhidos) {
        mensagem(recusa, EstiloCritico, true);
        TxtCp->clear();
        TxtCp->setFocus();
        // The title is in the table but may be absent from the list on screen, so the list is read
        // again to show it.
        if (jaEscolhido) ListaDados();
        return;
    }
    mostraEscolhidos(*escolhidos);
    TxtCp->clear();
    TxtCp->setFocus();
}

void FrmImpChequeA::LstDados_DblClick() {
    QListWidgetItem* linha = LstDados->currentItem();
    if (!linha) return;
    // The code comes from the item's data, where mostraEscolhidos put it, so the layout of the
    // line can change without breaking the removal.
    const QString controle = linha->data(Qt::UserRole).toString();
    if (controle.isEmpty()) return;
    const db::Database& banco = Sessao().BancoDados;
    try {
        // Dereferenced directly because this write returns nothing and so has no refusal to
        // signal; a database failure arrives as an exception instead.
        mostraEscolhidos(*GravaELe(
            banco,
            [&] { banco.execute(QStringLiteral("DELETE FROM ContaSelecionada WHERE Controle = ?"), {controle}); },
            [this] { return leEscolhidos(); }));
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return;
    }
    TxtCp->clear();
}

// A list that could not be read stays as it was.
void FrmImpChequeA::ListaDados() {
    try {
        mostraEscolhidos(leEscolhidos());
    } catch (const db::Error& erro) {
        reportaErro(erro);
    }
}

// Each title is read as it stands now: the amount listed is the one the
// save holds it to, and a title deleted since it was picked leaves the
// selection.
FrmImpChequeA::TitulosEscolhidos FrmImpChequeA::leEscolhidos() {
    // Reading also writes: it deletes picks whose title is gone and refreshes ValorAtual for the
    // others. Callers that change the selection run it inside GravaELe, together with their own
    // change.
    TitulosEscolhidos escolhidos;
    const db::Database& banco = Sessao().BancoDados;
    db::Recordset titulo = banco.openTable(QStringLiteral("ContaPagar"));
    titulo.setIndex(QStringLiteral("ContaPagar1"));
    for (const TituloSelecionado& escolhido : TitulosSelecionados(banco)) {
        const QString& controle = escolhido.controle;
        titulo.seek({controle});
        if (titulo.noMatch()) {
            // The title no longer exists, so its pick is removed and it enters neither the lines
            // nor the total.
            banco.execute(QStringLiteral("DELETE FROM ContaSelecionada WHERE Controle = ?"), {controle});
            continue;
        }
        const Currency valor = DevidoPeloTitulo(titulo);
        banco.execute(QStringLiteral("UPDATE ContaSelecionada SET ValorAtual = ? WHERE Controle = ?"),
                      {QVariant::fromValue(valor), controle});
        // With a five-digit code a line has 8 + 40 + 2 + 13 = 63 characters. The supplier is first
        // cut and then padded to 40, so the amounts stay in one column.
        escolhidos.linhas.push_back({controle, controle + QStringLiteral(" - ") +
                                                   titulo["DescFornecedor"].toString().left(40).leftJustified(40) +
                                                   QStringLiteral(" -") + valor.toString(2).rightJustified(13)});
        escolhidos.total += valor;
        // Keeps each title as it was when listed; grava hands this on, so the save can be held to
        // what the user saw.
        escolhidos.listados.emplace(controle, TituloComoListado(titulo));
        // The details are read for the first title only, which spares a supplier search for each
        // of the others. They are dropped after the loop if a second title turned up.
        if (escolhidos.linhas.size() == 1) escolhidos.unico = dadosDoTitulo(titulo);
    }
    if (escolhidos.linhas.size() != 1) escolhidos.unico.reset();
    return escolhidos;
}

// One title gives the cheque its value (open to change), its budget
// account, observation and payee; several give it their sum, fixed, and
// leave the budget account to the user.
void FrmImpChequeA::mostraEscolhidos(const TitulosEscolhidos& escolhidos) {
    LstDados->clear();
    for (const auto& [controle, texto] : escolhidos.linhas) {
        auto* linha = new QListWidgetItem(texto);
        linha->setData(Qt::UserRole, controle);
        LstDados->addItem(linha);
    }
    // Replaced together with the visible list, so the snapshot passed to the save matches the
    // lines on screen.
    titulosListados_ = escolhidos.listados;
    const qsizetype listados = escolhidos.linhas.size();
    QtdeSelecionada = int(listados);
    if (escolhidos.unico) mostraTitulo(*escolhidos.unico);
    // With no title left, the value, budget account and payee that came from the titles are
    // emptied and their controls unlocked for typing.
    if (listados == 0) {
        for (ui::TextBox* caixa : {TxtValor, TxTGrupo, TxtNominal}) caixa->clear();
        LblDescGrupo->clear();
        TxtValor->setEnabled(true);
        TxTGrupo->setEnabled(true);
        CmdGrupo->setEnabled(true);
        TxtCp->setFocus();
    } else if (listados > 1) {
        for (ui::TextBox* caixa : {TxTGrupo, TxtNominal}) caixa->clear();
        TxtObservacao->clear();
        LblDescGrupo->clear();
        // The value of several titles is their sum and must not be edited: titles of 150 and 80
        // give 230. The budget account opens again, since a single title may have locked it
        // before.
        TxtValor->setEnabled(false);
        TxTGrupo->setEnabled(true);
        CmdGrupo->setEnabled(true);
    }
    // Set after the branches. For a single title the total is that title's own amount, and
    // mostraTitulo has left the box open so it can be changed.
    if (listados > 0) TxtValor->setText(escolhidos.total.toString(2));
    CmdLimpar->setEnabled(true);
}

// The one title picked: its account, its observation and its supplier, the payee.
FrmImpChequeA::DadosDoTitulo FrmImpChequeA::dadosDoTitulo(const db::Recordset& titulo) {
    db::Recordset fornecedor = Sessao().BancoDados.openTable(QStringLiteral("Fornecedores"));
    fornecedor.setIndex(QStringLiteral("Fornecedor3"));
    // The supplier is sought by the description stored in the title. Without a match the payee is
    // left empty for the user to fill in.
    fornecedor.seek({titulo["DescFornecedor"].toString()});
    return {titulo["Grupo"].toString(), titulo["DescGrupo"].toString(), titulo["Observacao"].toString(),
            fornecedor.noMatch() ? QString() : fornecedor["Fornecedor"].toString()};
}

// Its account fixed.
void FrmImpChequeA::mostraTitulo(const DadosDoTitulo& titulo) {
    TxTGrupo->setText(titulo.grupo);
    LblDescGrupo->setText(titulo.descGrupo);
    TxtObservacao->setPlainText(titulo.observacao);
    TxtNominal->setText(titulo.nominal);
    // Undoes the lock left when several titles were listed, for instance after a double click has
    // reduced two to one.
    TxtValor->setEnabled(true);
    TxTGrupo->setEnabled(false);
    CmdGrupo->setEnabled(false);
}

// ---- the cheque number -------------------------------------------------------------

ChaveCheque FrmImpChequeA::chaveNaTela() const {
    // The search, the loaded key and the deletion check all build the key here, so they compare
    // like with like.
    return {CodigoDaCaixa(*TxtBanco), TxtAgencia->text(), TxtConta->text(), TxtCheque->text()};
}

// Entering the number always starts a new cheque on screen.
void FrmImpChequeA::TxtCheque_GotFocus() {
    // "Sim" with no title picked has nothing to settle, so the choice falls back to "Não" when the
    // user moves on to the number.
    if (OptSim->isChecked() && TitulosSelecionados(Sessao().BancoDados).empty()) OptNao->setChecked(true);
    TxtData->setText(DataVazia);
    LblProcessamento->setText(br::formatDate(Clock::today()));
    // With "Sim" the value, budget account and payee came from the picked titles and must survive
    // this; with "Não" they belong to the previous cheque.
    if (OptNao->isChecked()) {
        for (ui::TextBox* caixa : {TxtValor, TxTGrupo, TxtNominal}) caixa->clear();
        LblDescGrupo->clear();
    }
    for (ui::TextBox* caixa : {TxtEmpresa, TxtAutoriza}) caixa->clear();
    TxtObservacao->clear();
    for (ui::Label* rotulo : {LblDescEmpresa, LblDescAutoriza}) rotulo->clear();
    numero_->novoCheque();
}

Resposta FrmImpChequeA::buscaCheque() {
    const ChaveCheque chave = chaveNaTela();
    // Has three outcomes. A cheque found, or a search without an answer, is returned as it is. Not
    // found means a new cheque, and then the entry already standing under this key is recorded
    // first; if that reading fails the answer becomes SemResposta, so the number is not taken as
    // free on incomplete knowledge.
    const Resposta resposta = procura(cheques_, QStringLiteral("Cheque1"), {chave.banco, chave.agencia, chave.conta, chave.cheque});
    if (resposta != Resposta::NaoEncontrado || guardaLancamento()) return resposta;
    return Resposta::SemResposta;
}

bool FrmImpChequeA::guardaLancamento() {
    try {
        // Kept for grava, which hands it to GravaCheque. If the entry differs by then, the save is
        // refused with LancamentoDoChequeAlterado.
        lancamento_ = LancamentoComoEsta(Sessao().BancoDados, chaveNaTela());
        return true;
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return false;
    }
}

// Expects cheques_ to stand on the cheque just found by buscaCheque. Besides filling the rows, it
// records the key, the stored record and what the cheque posted, the three things a deletion
// depends on.
void FrmImpChequeA::MostraCheque() {
    const ColunasDoRegistro abaixoDoNumero = linhasDesde(colunas_, TxtData);
    limpaColunas(abaixoDoNumero);
    mostraColunas(cheques_, abaixoDoNumero);
    carregado_ = chaveNaTela();
    mostrado_.guarda(cheques_, QVariantList{cheques_[QStringLiteral("Banco")], cheques_[QStringLiteral("Agencia")],
                                            cheques_[QStringLiteral("Conta")], cheques_[QStringLiteral("Cheque")]});
    try {
        lancadoMostrado_ = RetratoDoLancadoPeloCheque(Sessao().BancoDados, *carregado_);
    } catch (const db::Error& erro) {
        // Without this picture the cheque can still be looked at, but exclui refuses to delete it.
        lancadoMostrado_.reset();
        reportaErro(erro);
    }
}

void FrmImpChequeA::TxtCheque_KeyPress(int& keyAscii) { numero_->KeyPress(keyAscii); }

void FrmImpChequeA::TxtCheque_LostFocus() { numero_->LostFocus(); }

// The issued cheques of the account on screen, one chosen into the number box.
void FrmImpChequeA::escolheCheque(const QString& banco) {
    // The account travels to the lookup through the Session and the chosen number comes back the
    // same way. All four fields are emptied afterwards, so another window does not inherit them.
    // Closing without a choice leaves the number box empty.
    Session& sessao = Sessao();
    sessao.CodigoSelecionadoBanco = banco;
    sessao.CodigoSelecionadoAgencia = TxtAgencia->text().trimmed();
    sessao.CodigoSelecionadoContaCorrente = TxtConta->text().trimmed();
    sessao.CodigoSelecionadoCheque.clear();
    ui::showModalForm(QStringLiteral("PesquisaCheque"));
    TxtCheque->setText(sessao.CodigoSelecionadoCheque.trimmed());
    sessao.CodigoSelecionadoCheque.clear();
    sessao.CodigoSelecionadoBanco.clear();
    sessao.CodigoSelecionadoAgencia.clear();
    sessao.CodigoSelecionadoContaCorrente.clear();
}

void FrmImpChequeA::CmdCheque_Click() {
    if (TxtConta->text().isEmpty()) {
        TxtConta->setFocus();
        return;
    }
    // A stored cheque shown before may have locked the rows, so they are opened before another one
    // is chosen.
    habilitaDados(true);
    limpaCheque();
    LblProcessamento->setText(br::formatDate(Clock::today()));
    numero_->escolhe();
}

// ---- due date and value ---------------------------------------------------------

void FrmImpChequeA::CmdCalendario1_Click() {
    if (TxtCheque->text().isEmpty()) {
        TxtCheque->setFocus();
        return;
    }
    // The value box is disabled while several titles are picked, and the focus then stays where it
    // is.
    if (EscolheData(*TxtData) && TxtValor->isEnabled()) TxtValor->setFocus();
}

void FrmImpChequeA::TxtData_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // Set before the focus moves: setFocus makes the date lose it, and TxtData_LostFocus reads
    // this flag. With several titles the value is locked, so Enter goes on to the budget account,
    // which is open in that case.
    dataComEnter_ = true;
    (TxtValor->isEnabled() ? static_cast<QWidget*>(TxtValor) : TxTGrupo)->setFocus();
}

void FrmImpChequeA::TxtData_LostFocus() {
    SaiDoVencimento(*TxtData, dataComEnter_, [this](const QString& texto, int estilo, bool bipa) { mensagem(texto, estilo, bipa); });
}

// ---- saving and deleting ---------------------------------------------------------

bool FrmImpChequeA::campoVazio(bool vazio, const QString& texto, QWidget* caixa) {
    // True means refused, with the message shown and the focus on the box.
    if (!vazio) return false;
    mensagem(texto, EstiloAviso, true);
    FocaComCores(caixa);
    return true;
}

bool FrmImpChequeA::validaCampos() {
    const std::optional<Currency> valor = ui::amountIn(*TxtValor);
    // The checks run from the top of the window down and && stops at the first that fails, so the
    // user gets one message at a time. The date must also parse and the value be above zero.
    // Authoriser, payee and observation are not checked here and may be empty.
    return !campoVazio(TxtBanco->text().isEmpty(), QStringLiteral("O campo referente ao banco não deve ficar vazio."), TxtBanco) &&
           !campoVazio(TxtAgencia->text().isEmpty(), QStringLiteral("O campo referente a agência não deve ficar vazio."),
                       TxtAgencia) &&
           !campoVazio(TxtConta->text().isEmpty(), QStringLiteral("O campo referente a conta corrente não deve ficar vazio."),
                       TxtConta) &&
           !campoVazio(TxtCheque->text().isEmpty(),
                       QStringLiteral("O campo referente ao número do cheque não deve ficar vazio."), TxtCheque) &&
           !campoVazio(TxtData->text() == DataVazia || !br::parseDate(TxtData->text()),
                       QStringLiteral("O campo referente a data do vencimento não deve ficar vazio."), TxtData) &&
           !campoVazio(!valor || *valor <= Currency(),
                       QStringLiteral("O campo referente ao valor não deve ficar vazio ou ser igual a zero."), TxtValor) &&
           !campoVazio(TxtEmpresa->text().isEmpty(), QStringLiteral("O campo referente a empresa não deve ficar vazio."),
                       TxtEmpresa) &&
           !campoVazio(TxTGrupo->text().isEmpty(), QStringLiteral("O campo referente à conta não deve ficar vazio."), TxTGrupo);
}

// Inside the write, once its codes are checked: the account's type ("C" or
// "D", what the period balance sorts the cheque by) read from the account
// as it stands now.
ChequeDigitado FrmImpChequeA::chequeDigitado() {
    ChequeDigitado c = ChequeDasColunas(valoresDasColunas(colunas_, true, nullptr));
    c.extenso = ValorPorExtenso(ui::figureText(*TxtValor), true);
    // Without a match the type stays as ChequeDasColunas left it.
    if (grupo_->consulta(CodigoDaCaixa(*TxTGrupo))) c.tipoGrupo = grupo_->campoEncontrado(QStringLiteral("Tipo"));
    return c;
}

// The city the cheque is printed with, inside the write: the print after it
// reads nothing of the file.
void FrmImpChequeA::leCidadeDaAgencia(const db::Database& banco) {
    const db::Recordset agencia =
        banco.openRecordset(QStringLiteral("SELECT cidade FROM Agencia WHERE codigo = ? AND agencia = ?"),
                            {CodigoDaCaixa(*TxtBanco), TxtAgencia->text()});
    // If the agency is not found, the city already held from the screen is kept.
    if (!agencia.eof()) CidadeAgenciaAtual = agencia["cidade"].toString();
}

// Everything the save writes is one write, and everything it stores is read
// inside it: a file another desk holds ends it before anything is read, and
// is told so; any other failure is asked about once it is undone, and Yes
// runs it all again.
bool FrmImpChequeA::grava() {
    // Built once outside the loop, so a repeated attempt is still held to the titles and entry the
    // user was shown. The posting to the account is switched off when the payables window opened
    // this one.
    const ModoDaEmissao modo{.lancaNaConta = !pelaBaixa_,
                             .baixaTitulos = OptSim->isChecked(),
                             .listados = titulosListados_,
                             .lancamento = lancamento_};
    // Each pass ends in one of three ways: success returns true, a refusal returns false at once,
    // and the two failures at the bottom go round again only if the user answers to repeat.
    for (;;) {
        try {
            const db::Database& banco = Sessao().BancoDados;
            QString gravado;
            EscreveComCodigos(*this, [&] {
                const ChequeDigitado cheque = chequeDigitado();
                leCidadeDaAgencia(banco);
                GravaCheque(banco, cheque, modo);
                gravado = cheque.banco;
            });
            // The bank's code as stored is put in the box only after the write has gone through; a
            // failed attempt leaves what was typed.
            TxtBanco->setText(gravado);
            return true;
        } catch (const CodigoNaoCadastrado& recusa) {
            AvisaNaoCadastrado(recusa);
            return false;
        } catch (const LancamentoDoChequeAlterado& recusa) {
            mensagem(recusa.mensagem(), EstiloCritico, true);
            // Told, the clerk may rewrite the entry as it now stands.
            guardaLancamento();
            return false;
        } catch (const RecusaDoCheque& recusa) {
            mensagem(recusa.mensagem(), EstiloCritico, true);
            // The list shows the titles as the refusal found them.
            if (modo.baixaTitulos) ListaDados();
            return false;
        } catch (const FalhaNaEtapa& falha) {
            if (TentaDeNovo(falha.erro, {.texto = TextoDaFalha(falha), .estilo = EstiloRepetirBaixa}) !=
                RespostaAoErro::Repete)
                return false;
        } catch (const db::Error& erro) {
            // A duplicate key or a held file: told in the system's words.
            FalhaDoComando pergunta = retry(QStringLiteral("Atenção!!! Ocorreu um erro na gravação deste registro."),
                                            QStringLiteral("Deseja tentar a gravação novamente?"));
            pergunta.conhecidoNasPalavrasDoPrograma = true;
            if (TentaDeNovo(erro, pergunta) != RespostaAoErro::Repete) return false;
        }
    }
}

void FrmImpChequeA::CmdGravar_Click() {
    if (!permite(&Session::PermiteIncluir)) return;
    // A code kept unread while another desk held the file is read now, as
    // leaving its box reads it.
    if (!LeCodigosGuardadosEm(*this) || !validaCampos() || !grava()) return;
    // Prints after the cheque is stored and before the clearing, because imprime takes its text
    // from the boxes.
    imprime();
    CmdLimpar_Click();
}

void FrmImpChequeA::CmdExcluir_Click() {
    if (!permite(&Session::PermiteExcluir)) return;
    // Deletes only the cheque that was shown. If cheque 100 was loaded and the number now reads
    // 101, the keys differ, and the window is cleared instead of deleting either one.
    if (!carregado_ || *carregado_ != chaveNaTela()) {
        mensagem(QStringLiteral("Atenção!!!. Você não deve modificar o campo de nº do cheque. Exclua o cheque errado e "
                                "cadastre outro com o nº correto."),
                 EstiloCritico, true);
        CmdLimpar_Click();
        return;
    }
    // Answering no also clears the window. The cheque stays on screen only when exclui returns
    // false.
    if (pergunta(QStringLiteral("Atenção!!! Deseja realmente excluir este cheque?")) && !exclui()) return;
    CmdLimpar_Click();
}

// The result says whether the window may be cleared, not whether the cheque was deleted: true also
// follows a refusal by RecusaDoPrograma and the user giving up after an error.
bool FrmImpChequeA::exclui() {
    for (;;) {
        try {
            // Unread when shown, what it posted is not taken back unseen.
            if (!lancadoMostrado_) throw LancadoPeloChequeAlterado(carregado_->cheque);
            // Passes the record and the postings as they were shown, so the deletion can be
            // refused if either has changed since.
            ExcluiCheque(Sessao().BancoDados, mostrado_, *lancadoMostrado_);
            return true;
        } catch (const LancadoPeloChequeAlterado& recusa) {
            mensagem(recusa.mensagem(), EstiloCritico, true);
            return false;
        } catch (const RegistroAlterado& recusa) {
            // Another cheque stored under its number since: what is on
            // screen stays, to be shown again.
            mensagem(recusa.mensagem(), EstiloCritico, true);
            return false;
        } catch (const RecusaDoPrograma& recusa) {
            mensagem(recusa.mensagem(), EstiloCritico, true);
            return true;
        } catch (const db::Error& erro) {
            // Another desk holds the file: told once, the cheque stays shown
            // for the same press once the file is free.
            switch (TentaDeNovo(erro, retry(QStringLiteral("Atenção!!! Ocorreu um erro na exclusão deste registro."),
                                            QStringLiteral("Deseja tentar novamente?")))) {
            // Inside the switch, continue still belongs to the for loop and starts the whole
            // deletion again.
            case RespostaAoErro::Repete: continue;
            case RespostaAoErro::Desiste: return true;
            case RespostaAoErro::Ocupado: return false;
            }
        }
    }
}

// ---- printing --------------------------------------------------------------------

void FrmImpChequeA::cmdImprimir_Click() {
    // The city is read again because the account may have been filled in without the agency box
    // being searched. If the search finds nothing, the city already held is used.
    if (chaves_->buscaAgencia() == Resposta::Encontrado)
        CidadeAgenciaAtual = chaves_->agencias()[QStringLiteral("cidade")].toString();
    imprime();
}

void FrmImpChequeA::imprime() {
    ChequeNaTela cheque;
    cheque.banco = FormataCampo(CodigoDaCaixa(*TxtBanco), QStringLiteral("000"));
    cheque.valor = ui::figureText(*TxtValor);
    cheque.nominal = TxtNominal->text();
    cheque.cidade = CidadeAgenciaAtual;
    // An unreadable processing date falls back to today, while an unreadable due date is passed on
    // as an invalid QDate.
    cheque.processamento = br::parseDate(LblProcessamento->text()).value_or(Clock::today());
    cheque.vencimento = br::parseDate(TxtData->text()).value_or(QDate());
    cheque.observacao = TxtObservacao->toPlainText();
    // Filled by position: number, bank name, account, observation and authoriser. The order must
    // match the fields of copia.
    cheque.copia = {TxtCheque->text(), NomeBancoAtual, TxtConta->text(), TxtObservacao->toPlainText(), LblDescAutoriza->text()};
    const ResultadoDaImpressao resultado = ImprimeChequeComPerguntas(cheque);
    // Without a print layout for the cheque nothing follows, not even the question about the
    // customer's record.
    if (resultado == ResultadoDaImpressao::SemModelo) return;
    mensagem(QStringLiteral("Deseja efetuar o lançamento na ficha de cliente?"),
             resultado == ResultadoDaImpressao::CopiasImpressas ? EstiloPerguntaNaoPadrao : EstiloPergunta, true);
    // mensagem returns nothing; the button pressed is read from the Session, so no other message
    // may come between the question and this test.
    if (Sessao().MsgResposta == ui::vbYes) ui::showModalForm(QStringLiteral("FrmLancCliente"));
}
