/*
 * Collects typed cheques in memory and stores the whole list with one call. Form_Load copies the
 * customer, day and amount that the settlement left in the Session; CmdIncluir_Click checks the
 * boxes and appends a ChequeRecebido to cheques_; listaCheques then redraws the list and both
 * totals. The vector is the source and the list box its picture, row n standing for element n, so
 * a change to cheques_ must be followed by listaCheques. No cheque goes to the database before
 * CmdGravar_Click, and cheques_ still holding something is what makes Form_Unload ask.
 */
#include "cheques/FrmChequeC.h"

#include "banking/CaixaDeValor.h"
#include "cheques/CadastroDeCheques.h"
#include "cheques/CamposDoCheque.h"
#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "platform/db/Error.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Frame.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/PercursoDasColunas.h"

#include <QFont>
#include <algorithm>

namespace {

constexpr int EstiloAviso = 64;
constexpr int EstiloCritico = 16;
// Layout figures are in twips, as ui::setGeometryTwips takes them. TopoLista and AlturaLista also
// place the totals row, at 3960 + 2040 + 120 = 6120, so the totals follow when the list is moved
// or made taller.
constexpr int Legenda = 120;
constexpr int LarguraLegenda = 1800;
constexpr int Campo = 2040;
constexpr int LarguraJanela = 10575;
constexpr int TopoBotoes = 7080;
constexpr int TopoLista = 3960;
constexpr int AlturaLista = 2040;

ConfiguracaoJanela configuracao() {
    return {.nome = QStringLiteral("FrmChequeC"), .titulo = QStringLiteral("Cadastro de Cheques Recebidos"),
            .largura = LarguraJanela, .altura = TopoBotoes + 720, .topoBotoes = TopoBotoes,
            .dicaJanela = QStringLiteral("Tela de cadastro dos cheques recebidos na baixa de notas."),
            .dicaFechar = QStringLiteral("Fecha a janela atual.")};
}

// Starts from the shared bank settings and replaces the refusal and the box's hint; the rest stays
// as CaixaDoBanco() gives it.
ConfiguracaoCaixa caixaDoBanco() {
    ConfiguracaoCaixa c = CaixaDoBanco();
    c.recusa = QStringLiteral("Atenção!!! Este banco não está cadastrado. Verifique!!!");
    c.dicaCaixa = QStringLiteral("Digite aqui o banco do cheque ou Pressione <Enter> p/ consultar.");
    return c;
}

// One cheque a line, in columns under the heading.
QString linha(const QString& banco, const QString& agencia, const QString& conta, const QString& cheque,
              const QString& vencimento, const QString& valor, const QString& emitente) {
    // The columns start at characters 0, 4, 15, 31, 42, 53 and 67, which lines up only in a
    // fixed-width font. leftJustified and rightJustified pad but do not cut, so a longer value
    // would push the columns after it to the right; the last column is cut at 20 characters
    // instead.
    return banco.leftJustified(3) + u' ' + agencia.leftJustified(10) + u' ' + conta.leftJustified(15) + u' ' +
           cheque.leftJustified(10) + u' ' + vencimento.leftJustified(10) + u' ' + valor.rightJustified(13) + u' ' +
           emitente.left(20);
}

// The amount is kept as text in the cheque, so it is parsed again here; text that does not parse
// is listed as zero.
QString linhaDoCheque(const ChequeRecebido& c) {
    return linha(c.chave.codigo, c.chave.agencia, c.chave.conta, c.chave.cheque, br::formatDate(c.vencimento),
                 Currency::parse(c.valor).value_or(Currency()).toString(2), c.correntista);
}

}  // namespace

// The controls come first: ligaEventos hands their pointers and colunas_ to the helpers it sets
// up.
FrmChequeC::FrmChequeC(QWidget* parent) : RegistroBase(configuracao(), parent) {
    criaControles();
    ligaEventos();
}

// Defined here because the header only forward-declares CaixaDeRegistro, and the unique_ptr needs
// the complete type to delete it.
FrmChequeC::~FrmChequeC() = default;

void FrmChequeC::criaControles() {
    CmdGravar->setText(QStringLiteral("&Grava"));
    // CmdAlterar_Click is empty in this class, so its button is not offered.
    CmdAlterar->hide();
    CmdExcluir->setText(QStringLiteral("&Retira"));
    ui::setHint(*CmdExcluir, QStringLiteral("Retira da lista o cheque selecionado."));
    CmdLimpar->setText(QStringLiteral("&Limpa"));
    CmdFechar->setText(QStringLiteral("Fecha"));
    ui::setHint(*CmdGravar, QStringLiteral("Grava os cheques da lista."));

    // A legend stands a little lower than the row's box, level with the text in it.
    auto legenda = [this](const char* texto, int topo, int esquerda = Legenda) {
        criaRotulo(Frame1, QString::fromUtf8(texto), esquerda, topo + 30, LarguraLegenda);
    };
    legenda("Cliente........:", 300);
    LblCliente = criaRotuloDeDados(Frame1, QStringLiteral("LblCliente"), Campo, 300, 7800);
    legenda("Data da Baixa..:", 660);
    LblProcessamento = criaRotuloDeDados(Frame1, QStringLiteral("LblProcessamento"), Campo, 660, 1335);
    legenda("Valor Recebido.:", 660, 4560);
    LblValorCheques = criaRotuloDeDados(Frame1, QStringLiteral("LblValorCheques"), 6480, 660, 1695);

    legenda("Banco..........:", 1080);
    TxtBanco = criaCaixa(Frame1, QStringLiteral("TxtBanco"), 3, QString(), Campo, 1080, 495);
    CmdBanco = criaBotaoPesquisa(Frame1, QStringLiteral("CmdBanco"), QString(), 2640, 1080);
    LblDescBanco = criaRotuloDeDados(Frame1, QStringLiteral("LblDescBanco"), 3120, 1080, 6720);
    legenda("Agência........:", 1440);
    TxtAgencia = criaCaixaAparada(Frame1, QStringLiteral("TxtAgencia"), 10, QStringLiteral("Digite aqui a agência do cheque."),
                                  Campo, 1440, 1215);
    legenda("Conta..........:", 1800);
    TxtConta = criaCaixaAparada(Frame1, QStringLiteral("TxtConta"), 15, QStringLiteral("Digite aqui a conta do cheque."),
                                Campo, 1800, 1815);
    legenda("N.º Cheque.....:", 2160);
    TxtCheque = criaCaixaAparada(Frame1, QStringLiteral("TxtCheque"), 10, QStringLiteral("Digite aqui o número do cheque."),
                                 Campo, 2160, 1335);
    legenda("Emitente.......:", 2520);
    TxtCorrentista = criaCaixaAparada(Frame1, QStringLiteral("TxtCorrentista"), 50,
                                      QStringLiteral("Digite aqui quem assinou o cheque."), Campo, 2520, 5415);
    TxtCorrentista->setCaseMode(ui::TextBox::CaseMode::Proper);
    legenda("Data Vencimento:", 2880);
    TxtVencimento = criaMascara(Frame1, QStringLiteral("TxtVencimento"), QStringLiteral("##/##/####"), Campo, 2880, 1215);
    ui::setHint(*TxtVencimento, QStringLiteral("Digite aqui a data de vencimento do cheque."));
    legenda("Valor..........:", 3240);
    TxtValor = criaCaixa(Frame1, QStringLiteral("TxtValor"), 12, QStringLiteral("Digite aqui o valor do cheque."), Campo,
                         3240, 1455);
    TxtValor->setAlignment(Qt::AlignRight);
    CmdIncluir = new ui::CommandButton(Frame1);
    CmdIncluir->setObjectName("CmdIncluir");
    CmdIncluir->setText(QStringLiteral("&Inclui"));
    // In a Qt dialog an auto-default button can answer Enter pressed in another control; with this
    // off, Enter in a box is left to the box's own handling.
    CmdIncluir->setAutoDefault(false);
    ui::setHint(*CmdIncluir, QStringLiteral("Inclui o cheque digitado na lista."));
    ui::setGeometryTwips(*CmdIncluir, 3600, 3210, 1095, 375);

    criaLista();
    legenda("Total Informado:", TopoLista + AlturaLista + 120);
    LblTotal = criaRotuloDeDados(Frame1, QStringLiteral("LblTotal"), Campo, TopoLista + AlturaLista + 120, 1695);
    legenda("Falta Informar.:", TopoLista + AlturaLista + 120, 4560);
    LblFalta = criaRotuloDeDados(Frame1, QStringLiteral("LblFalta"), 6480, TopoLista + AlturaLista + 120, 1695);

    // Built after criaLista because the rows and the walking order hold control pointers, which
    // must exist by then.
    colunas_ = colunas();
    // "Inclui" and the list it fills are walked before the window's commands.
    ordenaLancamento(colunas_, {CmdIncluir, LstCheques, CmdGravar, CmdExcluir, CmdLimpar, CmdFechar});
}

// The cheque being typed, a line for the list: its boxes keep no column of
// their own, the list's cheques are written together.
ColunasDoRegistro FrmChequeC::colunas() const {
    // The order matters to limpaDesde, which clears from a given box to the end: from TxtCheque
    // on, the bank, agency and account keep their text. The two rows marked enterDaJanela get
    // their Enter elsewhere, the bank from banco_ and the amount from LigaCaixaDeValor.
    return {
        colunaDe::texto(nullptr, TxtBanco).enterDaJanela(),
        colunaDe::botao(CmdBanco),
        colunaDe::texto(nullptr, LblDescBanco),
        colunaDe::texto(nullptr, TxtAgencia),
        colunaDe::texto(nullptr, TxtConta),
        colunaDe::texto(nullptr, TxtCheque),
        colunaDe::texto(nullptr, TxtCorrentista),
        colunaDe::texto(nullptr, TxtVencimento).formato(Exibicao::ComDigito),
        colunaDe::texto(nullptr, TxtValor).enterDaJanela(),
    };
}

void FrmChequeC::criaLista() {
    // 10575 - 240 - 2 * 120 = 10095 twips. The heading begins 45 further right than the list and
    // is 45 narrower, so both end at the same edge.
    const int largura = LarguraJanela - 240 - 2 * Legenda;
    QFont negrito(QStringLiteral("Courier New"), 9);
    negrito.setBold(true);
    auto* titulo = new ui::Label(Frame1);
    titulo->setObjectName("LblTitulos");
    titulo->setFont(negrito);
    // The heading goes through the same linha() as the cheques and uses the same font and size, so
    // a column width changed there moves heading and rows together.
    titulo->setText(linha(QStringLiteral("Bco"), QStringLiteral("Agência"), QStringLiteral("Conta"),
                          QStringLiteral("Cheque"), QStringLiteral("Vencimento"), QStringLiteral("Valor"),
                          QStringLiteral("Emitente")));
    ui::setGeometryTwips(*titulo, Legenda + 45, TopoLista - 270, largura - 45, 255);
    LstCheques = new ui::ListBox(Frame1);
    LstCheques->setObjectName("LstCheques");
    LstCheques->setFont(QFont(QStringLiteral("Courier New"), 9));
    ui::setGeometryTwips(*LstCheques, Legenda, TopoLista, largura, AlturaLista);
    ui::setHint(*LstCheques, QStringLiteral("Cheques desta baixa. Um duplo clique retira o cheque da lista."));
}

void FrmChequeC::ligaEventos() {
    banco_ = std::make_unique<CaixaDeRegistro>(CaixaDeRegistro::Controles{.caixa = TxtBanco, .descricao = LblDescBanco,
                                                                          .botao = CmdBanco},
                                               caixaDoBanco());
    banco_->proximas = {TxtAgencia};
    banco_->liga();
    ligaFluxoDeEntrada(*this, colunas_);
    // The amount is the last box typed, so its callback includes the cheque without a trip to the
    // button.
    LigaCaixaDeValor(*this, *TxtValor, [this] { CmdIncluir_Click(); }, {.vazio = ValorVazio::Segue});
    // The click of CmdIncluir has no connect of its own in this method: it is found through the
    // names, so a control's object name and its handler's name must change together.
    ui::connectHandlersByName(*this);
    connect(LstCheques, &QListWidget::itemDoubleClicked, this, &FrmChequeC::CmdExcluir_Click);
    // "Retira" is enabled only with a current row; listaCheques disables it again after each
    // redraw.
    connect(LstCheques, &ui::ListBox::Click, this, [this] { CmdExcluir->setEnabled(LstCheques->currentRow() >= 0); });
}

// ---- loading and closing ----------------------------------------------------------

void FrmChequeC::Form_Load() {
    // A failure closes the window before the hand-over is taken; cheques_ is still empty, so
    // Form_Unload has nothing to ask about.
    if (!abreBanco() || !abreTabelas([this] { banco_->abre(); })) {
        unload();
        return;
    }
    // Must run before LimpaCamposFoco, which puts nomeCliente_ into the signer's box.
    recebeBaixa();
    LimpaCamposFoco();
    centreOnScreen();
}

// The settlement's hand-over lasts this one opening.
void FrmChequeC::recebeBaixa() {
    Session& sessao = Sessao();
    if (sessao.OrigemChamada == QStringLiteral("BaixaNota")) sessao.OrigemChamada.clear();
    const BaixaDeNotasEntregue& baixa = sessao.BaixaNotaEntregue;
    // An empty customer stays empty instead of being formatted, because CmdGravar_Click recognises
    // a missing settlement by cliente_.isEmpty().
    cliente_ = baixa.Cliente.isEmpty() ? QString() : FormataCampo(baixa.Cliente, QStringLiteral("0000"));
    nomeCliente_ = baixa.DescCliente;
    // An unreadable date becomes an invalid QDate and leaves the label blank. The value is copied
    // into each cheque included later.
    processamento_ = br::parseDate(baixa.Data).value_or(QDate());
    // No readable amount stays an empty optional: the label is then blank, listaCheques counts it
    // as zero, and CmdGravar_Click refuses to save.
    valorEntregue_ = Currency::parse(baixa.ValorCheques);
    LblCliente->setText(cliente_.isEmpty() ? QString() : cliente_ + QStringLiteral(" - ") + nomeCliente_);
    LblProcessamento->setText(processamento_.isValid() ? br::formatDate(processamento_) : QString());
    LblValorCheques->setText(valorEntregue_ ? valorEntregue_->toString(2) : QString());
}

// Cheques typed and not saved are asked about before they are dropped.
void FrmChequeC::Form_Unload(bool& cancel) {
    if (!cheques_.empty() &&
        !pergunta(QStringLiteral("Atenção!!! Os cheques informados não foram gravados. Deseja fechar assim mesmo?"))) {
        // The base class's unload is skipped on a refusal, so the window keeps working with its
        // list.
        cancel = true;
        return;
    }
    RegistroBase::Form_Unload(cancel);
}

// ---- typing a cheque into the list ---------------------------------------------

// The account of the cheque before stays for the next one, often the next leaf.
void FrmChequeC::LimpaCampos() {
    limpaDesde(TxtCheque);
    TxtCheque->setFocus();
}

void FrmChequeC::LimpaCamposFoco() {
    limpaDesde(TxtBanco);
    setEstado(EstadoRegistro::Novo);
    CmdExcluir->setEnabled(LstCheques->currentRow() >= 0);
    TxtBanco->setFocus();
}

// The customer most often signed the cheques it handed over.
void FrmChequeC::limpaDesde(const QWidget* primeiro) {
    // The customer's name is written after limpaColunas, which would otherwise wipe it. Both
    // callers start at or above TxtCorrentista, so that box is among the rows cleared.
    const ColunasDoRegistro linhas = linhasDesde(colunas_, primeiro);
    limpaColunas(linhas);
    TxtCorrentista->setText(nomeCliente_);
    poeEmRepouso(linhas);
}

void FrmChequeC::CmdLimpar_Click() { LimpaCamposFoco(); }

// Returns true when the field was refused, so callers can join several checks with || and stop at
// the first one, with one message and the focus on that box.
bool FrmChequeC::campoVazio(bool vazio, const QString& nome, QWidget* caixa) {
    if (!vazio) return false;
    mensagem(QStringLiteral("O campo referente %1 não deve ficar vazio.").arg(nome), EstiloAviso, true);
    caixa->setFocus();
    return true;
}

bool FrmChequeC::conferePreenchimento() {
    // An empty box counts as not found without a search. Otherwise the table is searched again
    // here, so the bank is judged as it stands when the cheque is included.
    const Resposta banco =
        TxtBanco->text().isEmpty() ? Resposta::NaoEncontrado : banco_->busca(CodigoDaCaixa(*TxtBanco));
    // A bank table another desk holds was told as busy: the bank typed stays, unjudged.
    if (banco == Resposta::SemResposta) {
        TxtBanco->setFocus();
        return false;
    }
    const bool semBanco = banco == Resposta::NaoEncontrado;
    if (campoVazio(semBanco, QStringLiteral("ao banco"), TxtBanco) ||
        campoVazio(TxtAgencia->text().isEmpty(), QStringLiteral("a agência"), TxtAgencia) ||
        campoVazio(TxtConta->text().isEmpty(), QStringLiteral("a conta"), TxtConta) ||
        campoVazio(TxtCheque->text().isEmpty(), QStringLiteral("ao número do cheque"), TxtCheque))
        return false;
    if (!br::parseDate(TxtVencimento->text())) {
        mensagem(QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/aaaa'"), EstiloCritico, true);
        TxtVencimento->setFocus();
        return false;
    }
    const std::optional<Currency> valor = ui::amountIn(*TxtValor);
    // A missing, zero or negative amount gets the same message as an empty box.
    return !campoVazio(!valor || *valor <= Currency(), QStringLiteral("ao valor"), TxtValor);
}

// The cheque listed keeps the bank's name the box shows: a bank kept unread
// while another desk held the file is read first, as leaving its box reads it.
void FrmChequeC::CmdIncluir_Click() {
    if (!LeCodigosGuardadosEm(*this) || !conferePreenchimento()) return;
    ChequeRecebido c;
    c.chave = {banco_->codigo(), TxtAgencia->text(), TxtConta->text(), TxtCheque->text()};
    // Compares the whole key with the cheques in the list; the database is not asked at this
    // point.
    const bool repetido =
        std::any_of(cheques_.begin(), cheques_.end(), [&](const ChequeRecebido& outro) { return outro.chave == c.chave; });
    if (repetido) {
        mensagem(QStringLiteral("Atenção!!! Este cheque já está na lista."), EstiloCritico, true);
        TxtCheque->setFocus();
        return;
    }
    c.descBanco = LblDescBanco->text();
    c.correntista = TxtCorrentista->text();
    c.valor = ui::amountIn(*TxtValor).value_or(Currency()).toString(2);
    // Dereferenced without a test because conferePreenchimento has already parsed this same text.
    c.vencimento = *br::parseDate(TxtVencimento->text());
    c.processamento = processamento_;
    c.codigoCliente = cliente_;
    c.baixado = QStringLiteral("N");
    cheques_.push_back(std::move(c));
    listaCheques();
    LimpaCampos();
}

void FrmChequeC::CmdExcluir_Click() {
    const int linha = LstCheques->currentRow();
    // The row is used as the index into cheques_. Both the button and a double click arrive here,
    // and with no current row nothing happens. Taking out row 1 of 3 moves the third cheque to row
    // 1, so the list is rebuilt rather than patched.
    if (linha < 0 || linha >= int(cheques_.size())) return;
    cheques_.erase(cheques_.begin() + linha);
    listaCheques();
}

void FrmChequeC::listaCheques() {
    LstCheques->clear();
    for (const ChequeRecebido& c : cheques_) LstCheques->addItem(linhaDoCheque(c));
    const Currency total = SomaDosCheques(cheques_);
    LblTotal->setText(total.toString(2));
    // What is still missing: with 500 handed over and cheques of 300 and 150 listed, it shows 50.
    // A total above the amount handed over gives a negative figure.
    LblFalta->setText((valorEntregue_.value_or(Currency()) - total).toString(2));
    CmdExcluir->setEnabled(false);
}

// ---- saving ------------------------------------------------------------------------

void FrmChequeC::CmdGravar_Click() {
    if (!permite(&Session::PermiteIncluir)) return;
    if (cliente_.isEmpty() || !valorEntregue_ || *valorEntregue_ <= Currency()) {
        mensagem(QStringLiteral("Atenção!!! Não há baixa de notas com cheques a cadastrar."), EstiloCritico, true);
        return;
    }
    try {
        // The amount goes along with the list so that the two can be compared. A refusal or a
        // database error returns with cheques_ untouched, and the user can correct the list and
        // save again.
        CadastraChequesRecebidos(Sessao().BancoDados, cheques_, *valorEntregue_);
    } catch (const RecusaDosCheques& recusa) {
        mensagem(recusa.mensagem(), EstiloCritico, true);
        return;
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return;
    }
    // Emptied before unload(), otherwise Form_Unload would ask about cheques that have just been
    // stored.
    cheques_.clear();
    unload();
}
