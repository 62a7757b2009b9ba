#include "cheques/FrmImpChequeAV.h"

#include "banking/CaixaDeValor.h"
#include "banking/QuadroDeLancamento.h"
#include "cheques/CamposDoCheque.h"
#include "cheques/NumeroDoCheque.h"
#include "cheques/ImpressaoComPerguntas.h"
#include "core/CidadeEmissao.h"
#include "core/Calendario.h"
#include "core/Extenso.h"
#include "core/Formatacao.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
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
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/QBColor.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/PercursoDasColunas.h"


namespace {

const QString DataVazia = QStringLiteral("__/__/____");
constexpr int EstiloAviso = 64;
constexpr int EstiloCritico = 16;
// The controls stand on the frame, which starts 120 twips into the window;
// the rows keep clear of the frame's caption, which takes its first 360.
constexpr int Margem = 120;
constexpr int Rotulo = 240 - Margem;
constexpr int Campo = 2040 - Margem;
constexpr int Legenda = 240;
constexpr int linha(int topo) { return topo - Margem + Legenda; }
// The rows stand lower than on the form by the caption's room, so the
// buttons do too, to leave the observation its four lines.
constexpr int TopoBotoes = 4980;

ConfiguracaoJanela configuracao() {
    return {.nome = QStringLiteral("FrmImpChequeAV"), .titulo = QStringLiteral("Emissão de Cheques Avulsos"),
            .largura = 8415, .altura = TopoBotoes + 975, .topoBotoes = TopoBotoes,
            .dicaJanela = QStringLiteral("Tela de Emissão de Cheques Avulsos."),
            .dicaFechar = QStringLiteral("Fecha a janela atual."),
            .imprime = true,
            .perguntaRepetir = QStringLiteral("Deseja tentar a gravação novamente?")};
}

}  // namespace

FrmImpChequeAV::FrmImpChequeAV(QWidget* parent) : RegistroBase(configuracao(), parent) {
    criaControles();
    criaCaixasDeRegistro();
    criaNumero();
    ligaEventos();
}

FrmImpChequeAV::~FrmImpChequeAV() = default;

// ---- controls -----------------------------------------------------------------

void FrmImpChequeAV::criaControles() {
    CmdAlterar->hide();
    const QuadroDeLancamento quadro(*this, Frame1);
    auto texto = [this](const QString& nome, int maximo, const QString& dica, int esquerda, int topo, int largura) {
        ui::TextBox* nova = criaCaixa(Frame1, nome, maximo, dica, esquerda, topo, largura);
        nova->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
        return nova;
    };
    auto botao = [this](const QString& nome, const QString& dica, int esquerda, int topo) {
        return criaBotaoPesquisa(Frame1, nome, dica, esquerda - Margem, topo);
    };

    // The bank's caption fills the space before its box exactly: drawn a little to the left.
    quadro.legenda(QStringLiteral("Banco....:"), Rotulo - 60, linha(240), 1320 - 240 + 30);
    TxtBanco = texto(QStringLiteral("TxtBanco"), 3, QString(), 1320 - Margem, linha(240), 495);
    CmdBanco = botao(QStringLiteral("CmdBanco"), QString(), 1920, linha(240));
    LblDescBanco = quadro.dado(QStringLiteral("LblDescBanco"), 2400 - Margem, linha(240), 4455);

    quadro.legenda(QStringLiteral("N.º Cheque.....:"), Rotulo, linha(840), Campo - Rotulo);
    TxtCheque = texto(QStringLiteral("TxtCheque"), 10,
                      QStringLiteral("Digite aqui o número do cheque ou Pressione <Enter> p/ consultar."), Campo,
                      linha(840), 1335);
    TxtCheque->setAlignment(Qt::AlignRight);
    CmdCheque = botao(QStringLiteral("CmdCheque"), QStringLiteral("Abre uma janela de consulta de documentos cadastrados."),
                      3480, linha(840));

    quadro.legenda(QStringLiteral("Data Vencimento:"), Rotulo, linha(1320), Campo - Rotulo);
    LblMov1 = quadro.dado(QStringLiteral("LblMov1"), 1950 - Margem, linha(1215), 1425);
    ui::setGeometryTwips(*LblMov1, 1950 - Margem, linha(1215), 1425, 555);
    ui::setHint(*LblMov1, QStringLiteral("Digite aqui a data de vencimento."));
    TxtData = criaMascara(Frame1, QStringLiteral("TxtData"), QStringLiteral("##/##/####"), Campo, linha(1320), 1215);
    CmdCalendario1 = botao(QStringLiteral("CmdCalendario1"),
                           QStringLiteral("Abre um calendário p/ seleção ou visualização de datas."), 3360, linha(1320));
    quadro.legenda(QStringLiteral("Processamento.:"), 4200 - Margem, linha(1320), 5880 - 4200);
    LblProcessamento = quadro.dado(QStringLiteral("LblProcessamento"), 5880 - Margem, linha(1320), 1335);
    ui::setHint(*LblProcessamento, QStringLiteral("Informa a data em que foi processado o cheque."));

    quadro.legenda(QStringLiteral("Valor..........:"), Rotulo, linha(1800), Campo - Rotulo);
    // Ten typed characters are up to "9999999,99", which the box shows as "9.999.999,99":
    // it takes the two points too, so that laying an amount out never cuts it.
    TxtValor = texto(QStringLiteral("TxtValor"), 12, QStringLiteral("Digite aqui o valor do documento."), Campo, linha(1800),
                     1455);
    TxtValor->setAlignment(Qt::AlignRight);

    quadro.legenda(QStringLiteral("Autoriza Pag...:"), Rotulo, linha(2280), Campo - Rotulo);
    TxtAutoriza = texto(QStringLiteral("TxtAutoriza"), 3, QString(), Campo, linha(2280), 495);
    TxtAutoriza->setAlignment(Qt::AlignRight);
    CmdAutoriza = botao(QStringLiteral("CmdAutoriza"), QString(), 2640, linha(2280));
    LblDescAutoriza = quadro.dado(QStringLiteral("LblDescAutoriza"), 3120 - Margem, linha(2280), 4335);

    quadro.legenda(QStringLiteral("Nominal........:"), Rotulo, linha(2760), Campo - Rotulo);
    TxtNominal = texto(QStringLiteral("TxtNominal"), 50, QString(), Campo, linha(2760), 5415);
    TxtNominal->setCaseMode(ui::TextBox::CaseMode::Proper);

    quadro.legenda(QStringLiteral("Observação.....:"), Rotulo, linha(3240), Campo - Rotulo);
    TxtObservacao = CriaObservacao(Frame1, CmdGravar);
    ui::setGeometryTwips(*TxtObservacao, Campo, linha(3240), 6015, 975);

    for (ui::TextBox* caixa : {TxtBanco, TxtCheque, TxtAutoriza}) caixa->setDiscardLeadingSpace(true);

    const std::pair<ui::CommandButton*, const char*> botoes[] = {
        {CmdGravar, "&Grava"}, {CmdExcluir, "&Exclui"}, {CmdLimpar, "&Limpa"}, {cmdImprimir, "&Imprime"}, {CmdFechar, "Fecha"}};
    int esquerda = 120;
    for (auto [b, rotulo] : botoes) {
        b->setText(QString::fromUtf8(rotulo));
        ui::setGeometryTwips(*b, esquerda, TopoBotoes, 975, 855);
        esquerda += 1800;
    }
    colunas_ = colunas();
    // The buttons are walked as they stand, "&Limpa" before "&Imprime".
    ordenaLancamento(colunas_, {CmdGravar, CmdExcluir, CmdLimpar, cmdImprimir, CmdFechar});
}

// The bank and the number find the cheque, so only the rows below them are
// shown; a stored cheque locks those rows but the calendar, which refuses
// itself. The authoriser shows its code with its zeros. The amount in words
// is written beside the rows.
ColunasDoRegistro FrmImpChequeAV::colunas() const {
    return juntaColunas(
        {colunasDoBanco(), colunasDoCheque(), colunasDoAutorizador("000")});
}

void FrmImpChequeAV::criaCaixasDeRegistro() {
    // The bank shows its short name; a letter typed empties the box, and
    // leaving it with a bank not stored only empties it.
    ConfiguracaoCaixa banco = CaixaDoBanco();
    banco.campo = QStringLiteral("Abreviacao");
    banco.letraEsvazia = true;
    banco.saiSemAviso = true;
    banco.botaoSemAnterior = true;
    banco_ = std::make_unique<CaixaDeRegistro>(CaixaDeRegistro::Controles{.caixa = TxtBanco, .descricao = LblDescBanco,
                                                                          .botao = CmdBanco}, banco);
    banco_->proximas = {TxtCheque};
    banco_->aoEncontrar = [this] { CmdLimpar->setEnabled(true); };
    banco_->aposBotao = [this] {
        if (TxtBanco->text().isEmpty()) TxtBanco->setFocus();
    };

    autoriza_ = std::make_unique<CaixaDeRegistro>(CaixaDeRegistro::Controles{.caixa = TxtAutoriza,
                                                                             .descricao = LblDescAutoriza,
                                                                             .botao = CmdAutoriza},
                                                  AutorizadorDoCheque());
    autoriza_->anterior = TxtValor;
    autoriza_->proximas = {TxtNominal};
    autoriza_->aoEncontrar = [this] {
        CmdLimpar->setEnabled(true);
        TxtNominal->setFocus();
    };
    // The bank button starts the cheque over before the lookup opens.
    connect(CmdBanco, &ui::CommandButton::clicked, this, [this] {
        TxtBanco->clear();
        limpaDados();
    });
    banco_->liga();
    autoriza_->liga();
}

void FrmImpChequeAV::criaNumero() {
    NumeroDoCheque::Janela n;
    n.banco = TxtBanco;
    n.numero = TxtCheque;
    n.dados = TxtData;
    n.busca = [this] {
        return procura(cheques_, QStringLiteral("Cheque1"), {CodigoDaCaixa(*TxtBanco), TxtCheque->text()});
    };
    n.haCheques = [this] { return cheques_.recordCount() > 0; };
    n.mostra = [this] { mostraCheque(); };
    n.habilitaDados = [this](bool habilitados) { habilitaDados(habilitados); };
    n.limpa = [this] { LimpaCampos(); };
    n.lista = [this](const QString& banco) { escolheCheque(banco); };
    n.mensagem = [this](const QString& texto, int estilo, bool bipa) { mensagem(texto, estilo, bipa); };
    numero_ = std::make_unique<NumeroDoCheque>(*this, std::move(n));
}

void FrmImpChequeAV::ligaEventos() {
    connect(TxtBanco, &ui::TextBox::gotFocus, this, &FrmImpChequeAV::TxtBanco_GotFocus);
    for (ui::TextBox* caixa : {TxtBanco, TxtCheque})
        connect(&ui::MouseEvents::of(*caixa), &ui::MouseEvents::click, this, [caixa] { caixa->clear(); });
    // The number starts a new cheque on entering, once the bank is filled.
    protegeEntrada(TxtCheque, {TxtBanco}, [this] { TxtCheque_GotFocus(); });
    // The date's gate sends the focus away first: leaving the date then still
    // knows whether Enter left it before.
    ligaFluxoDeEntrada(*this, colunas_);
    connect(TxtData, &ui::TextBox::gotFocus, this, [this] { dataComEnter_ = false; });
    ui::connectHandlersByName(*this);
    LigaCaixaDeValor(*this, *TxtValor, [this] { TxtAutoriza->setFocus(); }, {.vazio = ValorVazio::Segue});
}

// ---- loading and keys -------------------------------------------------------------

void FrmImpChequeAV::Form_Load() {
    setEstado(EstadoRegistro::Ocioso);
    CmdGravar->setEnabled(true);
    cmdImprimir->setEnabled(false);
    if (!abreBanco() || !AbreTabela()) {
        unload();
        return;
    }
    LblProcessamento->setText(br::formatDate(Clock::today()));
    centreOnScreen();
    TxtBanco->setFocus();
}

bool FrmImpChequeAV::AbreTabela() {
    cheques_ = abreTabela(QStringLiteral("ChequeAvulso"), QStringLiteral("Cheque1"));
    if (!cheques_.isOpen()) return false;
    try {
        banco_->abre();
        autoriza_->abre();
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return false;
    }
    return true;
}

void FrmImpChequeAV::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    if (!teclaDaJanela(keyCode, {TxtData})) RegistroBase::Form_KeyDown(keyCode, shift);
}

// ---- clearing ------------------------------------------------------------------

// The bank's cheque fields emptied, nothing else: the authoriser and the
// payee stay for the bank's next cheque.
void FrmImpChequeAV::limpaDados() {
    TxtCheque->clear();
    TxtData->setText(DataVazia);
    LblProcessamento->setText(br::formatDate(Clock::today()));
    TxtValor->clear();
    TxtObservacao->clear();
    carregado_.reset();
}

void FrmImpChequeAV::habilitaDados(bool habilitados) { travaColunas(colunas_, !habilitados); }

// Every row below the bank emptied; a new cheque is processed today.
void FrmImpChequeAV::limpaCheque() {
    limpaColunas(linhasDesde(colunas_, TxtCheque));
    LblProcessamento->setText(br::formatDate(Clock::today()));
    carregado_.reset();
}

void FrmImpChequeAV::LimpaCampos() {
    limpaCheque();
    habilitaDados(true);
    poeEmRepouso(linhasDesde(colunas_, TxtCheque));
}

void FrmImpChequeAV::LimpaCamposFoco() {
    limpaColunas(colunas_);
    LimpaCampos();
    TxtBanco->setFocus();
    poeEmRepouso(colunas_);
}

void FrmImpChequeAV::CmdLimpar_Click() {
    CmdGravar->setEnabled(false);
    CmdExcluir->setEnabled(false);
    cmdImprimir->setEnabled(false);
    if (!TxtCheque->text().isEmpty())
        LimpaCampos();
    else
        LimpaCamposFoco();
}

// ---- bank and number ---------------------------------------------------------------

// Entering the bank starts a cheque of it: the authoriser and the payee stay.
void FrmImpChequeAV::TxtBanco_GotFocus() { limpaDados(); }

// Entering the number starts a new cheque: only the amount stays.
void FrmImpChequeAV::TxtCheque_GotFocus() {
    TxtData->setText(DataVazia);
    LblProcessamento->setText(br::formatDate(Clock::today()));
    TxtAutoriza->clear();
    LblDescAutoriza->clear();
    TxtNominal->clear();
    TxtObservacao->clear();
    carregado_.reset();
    numero_->novoCheque();
}

void FrmImpChequeAV::mostraCheque() {
    const ColunasDoRegistro abaixoDoNumero = linhasDesde(colunas_, TxtData);
    limpaColunas(abaixoDoNumero);
    mostraColunas(cheques_, abaixoDoNumero);
    carregado_ = Chave{CodigoDaCaixa(*TxtBanco), TxtCheque->text()};
    mostrado_.guarda(cheques_, QVariantList{cheques_[QStringLiteral("Banco")], cheques_[QStringLiteral("Cheque")]});
}

void FrmImpChequeAV::TxtCheque_KeyPress(int& keyAscii) { numero_->KeyPress(keyAscii); }

void FrmImpChequeAV::TxtCheque_LostFocus() { numero_->LostFocus(); }

void FrmImpChequeAV::escolheCheque(const QString& banco) {
    Session& sessao = Sessao();
    sessao.CodigoSelecionadoBanco = banco;
    sessao.CodigoSelecionadoCheque.clear();
    ui::showModalForm(QStringLiteral("PesquisaChequeAV"));
    TxtCheque->setText(sessao.CodigoSelecionadoCheque.trimmed());
    sessao.CodigoSelecionadoCheque.clear();
    sessao.CodigoSelecionadoBanco.clear();
}

void FrmImpChequeAV::CmdCheque_Click() {
    if (TxtBanco->text().isEmpty()) {
        TxtBanco->setFocus();
        return;
    }
    habilitaDados(true);
    limpaCheque();
    numero_->escolhe();
}

// ---- due date, amount, payee ---------------------------------------------------------

// A stored cheque on screen has its date locked: the calendar has nowhere to write.
void FrmImpChequeAV::CmdCalendario1_Click() {
    if (TxtCheque->text().isEmpty()) {
        TxtCheque->setFocus();
        return;
    }
    if (!TxtData->isEnabled()) return;
    if (EscolheData(*TxtData)) TxtValor->setFocus();
}

void FrmImpChequeAV::TxtData_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    dataComEnter_ = true;
    TxtValor->setFocus();
}

void FrmImpChequeAV::TxtData_LostFocus() {
    SaiDoVencimento(*TxtData, dataComEnter_, [this](const QString& texto, int estilo, bool bipa) { mensagem(texto, estilo, bipa); });
}

// ---- saving and deleting ---------------------------------------------------------

bool FrmImpChequeAV::campoVazio(bool vazio, const QString& texto, QWidget* caixa) {
    if (!vazio) return false;
    mensagem(texto, EstiloAviso, true);
    FocaComCores(caixa);
    return true;
}

// The words are stored and printed with the cheque: an amount the words
// cannot say is refused here, before anything is written.
bool FrmImpChequeAV::validaCampos() {
    return !campoVazio(TxtBanco->text().isEmpty(), QStringLiteral("O campo referente ao banco não deve ficar vazio."),
                       TxtBanco) &&
           !campoVazio(TxtCheque->text().isEmpty(),
                       QStringLiteral("O campo referente ao número do cheque não deve ficar vazio."), TxtCheque) &&
           !campoVazio(TxtData->text() == DataVazia || !br::parseDate(TxtData->text()),
                       QStringLiteral("O campo referente a data do vencimento não deve ficar vazio."), TxtData) &&
           !campoVazio(SemValor(ui::figureText(*TxtValor)),
                       QStringLiteral("O campo referente ao valor não deve ficar vazio ou ser igual a zero."), TxtValor) &&
           !campoVazio(ValorPorExtenso(ui::figureText(*TxtValor), true).isEmpty(),
                       QStringLiteral("Atenção!!! Este valor não pode ser escrito por extenso no cheque. VERIFIQUE!!!"),
                       TxtValor);
}

bool FrmImpChequeAV::GravaDados() {
    const auto preenche = [this](db::Recordset& rs) {
        gravaColunas(rs, colunas_, true, nullptr);
        rs["Extenso"] = ValorPorExtenso(ui::figureText(*TxtValor), true).left(100);
    };
    return gravaRegistroNovo(cheques_, preenche, QStringLiteral("Atenção!!! Ocorreu um erro na gravação deste registro.")) ==
           Gravacao::Gravada;
}

// Only a stored cheque prints; a save that failed keeps what was typed. Yes
// to the retry question saves, prints and clears in a run of its own.
void FrmImpChequeAV::CmdGravar_Click() {
    if (!permite(&Session::PermiteIncluir)) return;
    if (!validaCampos() || !GravaDados()) return;
    cmdImprimir_Click();
    CmdLimpar_Click();
}

void FrmImpChequeAV::CmdExcluir_Click() {
    if (!permite(&Session::PermiteExcluir)) return;
    const Chave naTela{CodigoDaCaixa(*TxtBanco), TxtCheque->text()};
    if (carregado_ != naTela) {
        mensagem(QStringLiteral("Atenção!!!. Você não deve modificar o campo de nº do cheque. Exclua o cheque errado e "
                                "cadastre outro com o nº correto."),
                 EstiloCritico, true);
        CmdLimpar_Click();
        return;
    }
    if (pergunta(QStringLiteral("Atenção!!! Deseja realmente excluir este cheque?"))) {
        auto situacao = LinhaMostrada::Situacao::Igual;
        // Told why nothing was deleted, the cheque stays on screen for the same press.
        if (!excluiConferida(cheques_, [&] {
                situacao = mostrado_.confere(cheques_, QStringLiteral("Cheque1"));
                return situacao == LinhaMostrada::Situacao::Igual;
            }))
            return;
        // A wrong cheque is deleted and typed again: one another desk stored
        // under this number since it was shown here is not this one.
        if (situacao == LinhaMostrada::Situacao::Alterada) {
            avisaRegistroMudado();
            return;
        }
        // One another desk deleted is told so and stays on screen as well:
        // what the clerk sees is what was shown, not an empty window.
        if (situacao == LinhaMostrada::Situacao::Excluida) {
            mensagem(QStringLiteral("Atenção!!! Este cheque já foi excluído por outro usuário."), EstiloCritico, true);
            return;
        }
    }
    CmdLimpar_Click();
}

// ---- printing --------------------------------------------------------------------

void FrmImpChequeAV::cmdImprimir_Click() {
    ChequeNaTela cheque;
    cheque.banco = FormataCampo(CodigoDaCaixa(*TxtBanco), QStringLiteral("000"));
    cheque.valor = ui::figureText(*TxtValor);
    cheque.nominal = TxtNominal->text();
    cheque.cidade = CidadeEmissao();
    cheque.processamento = br::parseDate(LblProcessamento->text()).value_or(Clock::today());
    cheque.vencimento = br::parseDate(TxtData->text()).value_or(QDate());
    cheque.observacao = TxtObservacao->toPlainText();
    // The loose cheque's copy names no account: it was drawn outside the accounts' books.
    cheque.copia = {TxtCheque->text(), QString(), QString(), TxtObservacao->toPlainText(), LblDescAutoriza->text()};
    ImprimeChequeComPerguntas(cheque);
}
