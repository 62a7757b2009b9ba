/*
 * Runs the closing of a service order: a payment form decides how many instalment rows show and
 * when they fall due, the order's total is spread over them, and confirming passes what was typed
 * to the free function ::FinalizaOS. The caller hands its order over with fecha before the window
 * loads, and Form_Load reads the date and total from it. The split lives in the row boxes
 * themselves, so sums, checks and the saved list are read back from them. Closing goes through
 * Form_Unload, where Retorno tells an ending already decided from a user leaving, whose rows are
 * checked and kept for the caller.
 */
#include "workshop/FrmFechaOS.h"

#include "core/Calendario.h"
#include "core/DivisaoParcelas.h"
#include "core/Formatacao.h"
#include "core/GradeDeParcelas.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "core/ValidaData.h"
#include "platform/ui/AmountBox.h"
#include "platform/db/Error.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/Clock.h"
#include "registries/CaixaDeRegistro.h"
#include "workshop/Avisos.h"
#include "workshop/FechamentoOS.h"
#include "workshop/OrdemServico.h"

#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>

namespace {

// Measures are in twips. The last row's top is TopoPrimeira + Passo * (rows - 1), so with three
// rows it is 2820 + 840 = 3660.
constexpr int Largura = 8460;
constexpr int TopoPrimeira = 2820;
constexpr int Passo = 420;
constexpr int AlturaLinha = 390;
constexpr int EsquerdaLinha = 240;
constexpr int DireitaMoldura = 8220;
// What an empty date box reads under the mask "##/##/####". It both clears a box and tests for
// emptiness, so it has to follow the mask if that changes.
const QString DataVazia = QStringLiteral("__/__/____");
// Dates are written to the boxes and parsed back with this same pattern; changing one direction
// alone would turn the dates read back invalid.
const QString Formato = QStringLiteral("dd/MM/yyyy");
const MedidasDaGrade Medidas{EsquerdaLinha, TopoPrimeira, Passo, 7875, AlturaLinha, 120, 4500, 4800, 1095,
                             6060, 6495, 1335, true, 10};

// " 3ª Parcela........................&de:"; row 2 takes its access key on
// the "c", row 1 leaves room for the cash and note options.
QString legendaDaParcela(int i) {
    if (i == 1) return QStringLiteral(" 1ª Parcela:");
    const QString parcela = i == 2 ? QStringLiteral("Par&cela") : QStringLiteral("Parcela");
    // Width 2 pads a single digit with a space, so rows 3 and 12 take the same number of
    // characters.
    return QStringLiteral("%1ª ").arg(i, 2) + parcela + QString(24, u'.') + QStringLiteral("&de:");
}

// An empty result marks a step that offers no second try: perguntaDaEtapa passes it on empty, and
// FinalizaOS then reports the error and ends.
QString mensagemDaEtapa(EtapaDoFechamento etapa) {
    switch (etapa) {
    case EtapaDoFechamento::Ordem:
        return QStringLiteral("Atenção!!! Ocorreu um problema no salvamento desta ordem de serviço.");
    case EtapaDoFechamento::Itens:
        return QStringLiteral("Atenção!!! Ocorreu um problema no salvamento em um dos itens desta ordem de serviço.");
    case EtapaDoFechamento::Lancamento:
        return QStringLiteral("Atenção!!!\r\rOcorreu um erro no lançamento da venda na ficha do cliente.");
    case EtapaDoFechamento::Duplicatas:
        return QStringLiteral("Atenção!!!\r\rOcorreu um erro no gravação das duplicatas.");
    default: return {};
    }
}

// The retry question of a step that asks one: the ledger and the notes quote
// the engine's text, the order's own saves do not.
QString perguntaDaEtapa(const FalhaNoFechamento& falha) {
    const QString inicio = mensagemDaEtapa(falha.etapa);
    if (inicio.isEmpty()) return {};
    const bool citada = falha.etapa == EtapaDoFechamento::Lancamento || falha.etapa == EtapaDoFechamento::Duplicatas;
    // The %1 stays unfilled in the returned text, which FinalizaOS passes to TentaDeNovo together
    // with the error.
    const QString erro = citada ? QStringLiteral("'%1'") : QStringLiteral("%1");
    return inicio + QStringLiteral("\r\r") + erro + QStringLiteral("\r\rDeseja tentar novamente?");
}

}  // namespace

// The order matters: ligaControles connects to the boxes of each row and ties handlers by object
// name, so controls and rows must exist and be named first.
FrmFechaOS::FrmFechaOS(QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("FrmFechaOS"));
    setWindowTitle(QStringLiteral("Fechamento da Ordem de Serviço"));
    criaControles();
    criaLinhas();
    ligaControles();
}

// Defined here, where CaixaDeRegistro is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
FrmFechaOS::~FrmFechaOS() = default;

// Keeps the pointer, not a copy, so the order must outlive the window's use of it. The payment
// form is only remembered here and is looked up in Form_Load. With a null order the window loads
// with a zero total and FinalizaOS writes nothing.
void FrmFechaOS::fecha(OrdemDeServico* ordem, const QString& formaPagamento) {
    ordem_ = ordem;
    formaInicial_ = formaPagamento;
}

void FrmFechaOS::criaControles() {
    auto rotulo = [this](const QString& texto, int x, int y, int largura) {
        auto* r = new ui::Label(this);
        r->setText(texto);
        ui::setGeometryTwips(*r, x, y, largura, 255);
        return r;
    };
    auto botao = [this](const char* nome, const QString& texto, int x, int y, int largura) {
        auto* b = new ui::CommandButton(this);
        // Handlers such as CmdData_Click are tied by name in ligaControles, so renaming a control
        // here means renaming its slots too.
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(texto);
        // In a Qt dialog an auto-default button can take an Enter pressed elsewhere; here Enter
        // moves from box to box through the KeyPress handlers.
        b->setAutoDefault(false);
        // The narrow "..." buttons, 315 wide, come out 315 high to match the boxes beside them;
        // the 1215 wide ones get 375.
        ui::setGeometryTwips(*b, x, y, largura, largura < 400 ? 315 : 375);
        return b;
    };
    LblPagamento = rotulo(QStringLiteral("Forma de &Pagamento:"), EsquerdaLinha, 240, 1800);
    TxtPagamento = new ui::TextBox(this);
    TxtPagamento->setObjectName(QStringLiteral("TxtPagamento"));
    TxtPagamento->setMaxLength(2);
    ui::setGeometryTwips(*TxtPagamento, 2100, 210, 420, 315);
    LblPagamento->setBuddy(TxtPagamento);
    CmdPagamento = botao("CmdPagamento", QStringLiteral("..."), 2550, 210, 315);
    LblDescPagamento = rotulo(QString(), 2940, 240, 5280);
    LblParcelas2 = rotulo(QStringLiteral("Número de Parcelas:"), EsquerdaLinha, 660, 1800);
    LblParcelas = rotulo(QString(), 2100, 660, 420);

    LblData = rotulo(QStringLiteral("Data de Finalização:"), EsquerdaLinha, 1080, 1800);
    TxtData = new ui::MaskEdBox(this);
    TxtData->setObjectName(QStringLiteral("TxtData"));
    TxtData->setMask(QStringLiteral("##/##/####"));
    ui::setGeometryTwips(*TxtData, 2100, 1050, 1335, 315);
    CmdData = botao("CmdData", QStringLiteral("..."), 3465, 1050, 315);

    TxtObs = new ui::MultiLineTextBox(this);
    TxtObs->setObjectName(QStringLiteral("TxtObs"));
    TxtObs->setEnterLeaves(true);
    TxtObs->setMaxLength(255);  // as much as the sale keeps
    TxtObs->setFont(QFont(QStringLiteral("Courier New"), 9));
    LblObservacao = rotulo(QStringLiteral("&Observações:"), EsquerdaLinha, 1470, 1800);
    LblObservacao->setBuddy(TxtObs);
    ui::setGeometryTwips(*TxtObs, EsquerdaLinha, 1740, DireitaMoldura - EsquerdaLinha, 555);

    LblDivisao = rotulo(QStringLiteral("Divisão das Parcelas"), EsquerdaLinha, 2520, 2400);
    LblValor = rotulo(QStringLiteral("Valor"), EsquerdaLinha + 4800, 2520, 1095);
    LblValor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LblVencimento = rotulo(QStringLiteral("Vencimento"), EsquerdaLinha + 6495, 2520, 1335);

    // Created at 0,0 because their place depends on the number of rows; ajustaJanela positions
    // them.
    CmdFinalizar = botao("CmdFinalizar", QStringLiteral("&Finalizar"), 0, 0, 1215);
    cmdVoltar = botao("cmdVoltar", QStringLiteral("&Voltar"), 0, 0, 1215);

    ui::setHint(*TxtPagamento, QStringLiteral("Digite aqui a forma de pagamento ou pressione <Enter> para consultar"));
    ui::setHint(*CmdPagamento, QStringLiteral("Abre uma tela de consulta de formas de pagamento cadastradas"));
    ui::setHint(*LblDescPagamento, QStringLiteral("Descrição da forma de pagamento"));
    ui::setHint(*TxtObs, QStringLiteral("Digite aqui quaisquer observações"));
    ui::setHint(*CmdFinalizar, QStringLiteral("Finaliza a venda"));
    ui::setHint(*cmdVoltar, QStringLiteral("Retorna à tela de montagem de vendas"));
}

void FrmFechaOS::criaLinhas() {
    // All twelve rows are built once and afterwards only shown or hidden. montaLinhaDaGrade has to
    // run first in each turn, as it fills the array entries the following lines use.
    for (int i = 1; i <= MaximoParcelas; ++i) {
        montaLinhaDaGrade(*this, i, Medidas);
        LblParcela[i]->setText(legendaDaParcela(i));
        LblParcela[i]->setBuddy(TxtValor[i]);
        LblEm[i]->setText(QStringLiteral("e&m"));
        LblEm[i]->setBuddy(TxtVencimento[i]);
    }
    // Row 1 holds the choice between a first instalment in cash and notes
    // for all; only the notes are offered.
    auto opcao = [this](const char* nome, const QString& texto, int x) {
        // Being children of the first row's panel, the options hide and show with that row.
        auto* o = new ui::OptionButton(PicParcela[1]);
        o->setObjectName(QString::fromLatin1(nome));
        o->setText(texto);
        ui::setGeometryTwips(*o, x, 60, 1150, 255);
        // The filter paints the option while it has the focus and turns Enter into a call of
        // OptNota1_KeyPress.
        o->installEventFilter(this);
        return o;
    };
    OptDinheiro1 = opcao("OptDinheiro1", QStringLiteral("Dinheiro"), 1680);
    OptNota1 = opcao("OptNota1", QStringLiteral("Duplicata"), 2880);
    OptDinheiro1->setEnabled(false);
    // The first row's caption carries no "&de:", so it gets a label of its own whose access key
    // leads to the amount.
    auto* de = new ui::Label(PicParcela[1]);
    de->setText(QStringLiteral("&de:"));
    de->setFont(LblParcela[1]->font());
    de->setBuddy(TxtValor[1]);
    ui::setGeometryTwips(*de, 4200, 60, 450, 255);
    // Narrowed to end at 120 + 1500 = 1620, just before the first option at 1680.
    ui::setGeometryTwips(*LblParcela[1], 120, 60, 1500, 255);
    for (int l = 6; l <= 9; ++l) Lne[std::size_t(l)] = linhaDaMoldura(*this, l == 6 || l == 8);
}

void FrmFechaOS::ligaControles() {
    ConfiguracaoCaixa forma;
    forma.tabela = QStringLiteral("Pagamento");
    forma.indice = QStringLiteral("Pagamento1");
    forma.campo = QStringLiteral("Tipo");
    // The same two characters TxtPagamento accepts; the two limits go together.
    forma.largura = 2;
    forma.pesquisa = QStringLiteral("PesquisaPagamento");
    forma.variavel = &Session::CodigoSelecionadoFormaPagamento;
    forma.recusa = QStringLiteral("Atenção!!! Esta forma de pagamento não está cadastrada.");
    forma.letraEsvazia = true;
    pagamento_ = std::make_unique<CaixaDeRegistro>(
        CaixaDeRegistro::Controles{.caixa = TxtPagamento, .descricao = LblDescPagamento, .botao = CmdPagamento}, forma);
    pagamento_->proximas = {TxtData};
    pagamento_->semEscolha = [this] { TxtPagamento->setFocus(); };
    pagamento_->aoEncontrar = [this] { aplicaPagamento(); };
    pagamento_->liga();
    ui::connectHandlersByName(*this);

    for (int i = 1; i <= MaximoParcelas; ++i) {
        // While no payment form is entered, focus landing on an amount or a due date is sent back
        // to TxtPagamento.
        connect(TxtValor[i], &ui::TextBox::gotFocus, this, [this] { aguardaPagamento(); });
        connect(TxtVencimento[i], &ui::TextBox::gotFocus, this, [this] { aguardaPagamento(); });
    }
    // The closing hangs on the release of the left mouse button. CmdFinalizar_Click, which the
    // keyboard can raise too, only shows a hint, so a key press on the button does not finish the
    // order.
    connect(&ui::MouseEvents::of(*CmdFinalizar), &ui::MouseEvents::mouseUp, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers, int, int) {
                if (b == Qt::LeftButton) CmdFinalizar_MouseUp();
            });
    connect(&ui::MouseEvents::of(*this), &ui::MouseEvents::mouseMove, this,
            [this] { dica(QStringLiteral("Tela de fechamento de ordem de serviço.")); });
}

// ---- opening ----------------------------------------------------------------------------------------

void FrmFechaOS::Form_Load() {
    // Reset on each load because Form_Unload skips its checks for any other value.
    Retorno = Desfecho::Nenhum;
    Alterado = false;
    try {
        // A failure to open the payment table is reported, and the window still loads.
        pagamento_->abre();
    } catch (const db::Error& erro) {
        AvisaFalha(erro);
    }
    QtdeParcelas = 0;
    dias1_ = dias2_ = 0;
    // Forgetting the form the rows were built for makes the next aplicaPagamento build them anew,
    // even for the same code.
    pagamentoDasParcelas_.clear();
    DataOS = ordem_ ? ordem_->data : QDate();
    // Taken once per load. The code that drops an item for lack of stock asks the window to close
    // instead of working the total out again.
    TotalVenda = ordem_ ? CalculaTotais(*ordem_).total : Currency();
    TxtData->setText(Clock::today().toString(Formato));
    TxtObs->clear();
    OptNota1->setChecked(true);
    for (QWidget* w : {static_cast<QWidget*>(LblDivisao), static_cast<QWidget*>(LblValor),
                       static_cast<QWidget*>(LblVencimento)})
        w->hide();
    for (int i = 1; i <= MaximoParcelas; ++i) escondeParcela(i);
    if (!formaInicial_.isEmpty() && pagamento_->mostra(formaInicial_) == Resposta::Encontrado) aplicaPagamento();
    // Also needed when no payment form was applied above: the window is then sized for zero rows.
    ajustaJanela();
    TxtPagamento->setFocus();
}

// The row is emptied as well as hidden, so nothing of an earlier, longer split comes back when it
// is shown again.
void FrmFechaOS::escondeParcela(int i) {
    PicParcela[i]->hide();
    TxtValor[i]->clear();
    TxtVencimento[i]->setText(DataVazia);
}

// A payment form found: its rows built anew when it is another one than the
// rows were built for; the same one again only re-spreads amounts that no
// longer make the total.
void FrmFechaOS::aplicaPagamento() {
    const QString codigo = CodigoDaCaixa(*TxtPagamento);
    // A count of 3 shows as "03" and is read back as 3 just below. The clamp there keeps it within
    // 0 to 12, the range the row arrays can hold.
    LblParcelas->setText(QStringLiteral("%1").arg(pagamento_->campoEncontrado(QStringLiteral("Parcela")).toInt(), 2, 10,
                                                  QChar(u'0')));
    const int n = std::clamp(LblParcelas->text().toInt(), 0, int(MaximoParcelas));
    dias1_ = FormataCampo(pagamento_->campoEncontrado(QStringLiteral("Dias1")), QStringLiteral("#0")).toInt();
    dias2_ = FormataCampo(pagamento_->campoEncontrado(QStringLiteral("Dias2")), QStringLiteral("#0")).toInt();
    // Returning from this branch keeps due dates typed by hand, which MostraParcelas would
    // overwrite.
    if (pagamentoDasParcelas_ == codigo && n == QtdeParcelas) {
        if (SomaParcelas(1, QtdeParcelas) != TotalVenda) DistribuiParcelas(0);
        return;
    }
    // Tested before QtdeParcelas changes, so a refused form leaves the rows on screen as they
    // were. Emptying the box also makes FinalizaOS refuse until another form is chosen.
    if (!TotalDivisivel(TotalVenda, n)) {
        Avisa(MensagemDaDistribuicao(Distribuicao::ParcelaInvalida, 1), 16, false);
        TxtPagamento->clear();
        TxtPagamento->setFocus();
        return;
    }
    // The count must be set before MostraParcelas, which reads it; the code is noted only once the
    // rows stand for it.
    QtdeParcelas = n;
    MostraParcelas();
    pagamentoDasParcelas_ = codigo;
}

void FrmFechaOS::MostraParcelas() {
    for (QWidget* w : {static_cast<QWidget*>(LblDivisao), static_cast<QWidget*>(LblValor),
                       static_cast<QWidget*>(LblVencimento)})
        w->show();
    // Goes through all twelve, not just the rows in use, so that going from five instalments to
    // three hides rows 4 and 5.
    for (int i = 1; i <= MaximoParcelas; ++i) {
        if (i > QtdeParcelas) {
            escondeParcela(i);
            continue;
        }
        PicParcela[i]->show();
        // The last row is not typed, because it takes what the rows before it leave. Of three
        // rows, 1 and 2 are open; a single instalment is closed.
        TxtValor[i]->setEnabled(i < QtdeParcelas);
    }
    DistribuiParcelas(0);
    // Due dates count from the order's own date, not from the finishing date in TxtData: an order
    // of 01/03 with dias1_ at 30 starts from 31/03. An order without a valid date gives invalid
    // dates, shown as empty boxes.
    const auto datas = CalculaVencimentos(DataOS.addDays(dias1_), dias2_, QtdeParcelas);
    for (int i = 1; i <= QtdeParcelas; ++i) {
        // The list starts at 0 and the rows at 1.
        const QDate d = datas[std::size_t(i - 1)];
        TxtVencimento[i]->setText(d.isValid() ? d.toString(Formato) : DataVazia);
    }
    ajustaJanela();
}

void FrmFechaOS::ajustaJanela() {
    const int linhas = std::max(QtdeParcelas, 1);
    // For three rows h = 2820 + 840 + 390 + 405 = 4455: the last row ends at 4050, the frame's
    // bottom line lies at 4170, the buttons start at 4245 and the window is 4680 high. No rows and
    // one row give the same height.
    const int h = TopoPrimeira + Passo * (linhas - 1) + AlturaLinha + 405;
    const bool grade = QtdeParcelas > 0;
    for (int l = 6; l <= 9; ++l) Lne[std::size_t(l)]->setVisible(grade);
    // The extra 15 is the thickness of the right-hand line, so that the corners meet.
    ui::setGeometryTwips(*Lne[6], 120, 2400, DireitaMoldura - 120 + 15, 15);
    ui::setGeometryTwips(*Lne[7], 120, 2400, 15, h - 285 - 2400);
    ui::setGeometryTwips(*Lne[8], 120, h - 285, DireitaMoldura - 120 + 15, 15);
    ui::setGeometryTwips(*Lne[9], DireitaMoldura, 2400, 15, h - 285 - 2400);
    ui::setGeometryTwips(*CmdFinalizar, DireitaMoldura - 2520, h - 210, 1215, 375);
    ui::setGeometryTwips(*cmdVoltar, DireitaMoldura - 1215, h - 210, 1215, 375);
    setFixedSize(ui::twipsToPixels(Largura), ui::twipsToPixels(h + 225));
    centraGrade(*this);
}

Currency FrmFechaOS::SomaParcelas(int p, int q) const {
    // The leading :: picks the free function; without it the name would find this member instead.
    return ::SomaParcelas(valoresDasLinhas(*this, QtdeParcelas), p, q);
}

// Spreads the total over the rows after k, keeping the amount typed in row k; 0 spreads it over
// all of them. There is no box 0 to hand a refusal back to, so a call with 0 relies on the total
// having passed TotalDivisivel for this count.
bool FrmFechaOS::DistribuiParcelas(int k) {
    const QString recusada = distribuiNasLinhas(*this, TotalVenda, QtdeParcelas, k);
    // Set even when the amount is refused, since the split was touched either way.
    Alterado = true;
    if (recusada.isEmpty()) return true;
    Avisa(recusada, 16, false);
    TxtValor[k]->clear();
    voltaPara(TxtValor[k]);
    return false;
}

// A refused row takes the focus back; the box the user had moved on to is not
// being left by the user, so its own checks wait.
void FrmFechaOS::voltaPara(QWidget* caixa) {
    // Qt delivers the focus events inside setFocus, so the flag needs to stand only around that
    // call. The LostFocus handlers of the rows return at once while it is up.
    voltando_ = true;
    caixa->setFocus();
    voltando_ = false;
}

// ---- boxes ------------------------------------------------------------------------------------------

// Emptying the payment form forgets it; the rows stay as they are.
void FrmFechaOS::TxtPagamento_Change() {
    if (!TxtPagamento->text().isEmpty()) return;
    // With this cleared, typing the same code again rebuilds the rows, including their dates.
    pagamentoDasParcelas_.clear();
    LblParcelas->clear();
}

void FrmFechaOS::TxtPagamento_KeyPress(int& keyAscii) { pagamento_->KeyPress(keyAscii); }
void FrmFechaOS::TxtPagamento_LostFocus() { pagamento_->LostFocus(); }
void FrmFechaOS::CmdPagamento_Click() { pagamento_->Click(); }

// Nothing below the payment form is typed before it.
bool FrmFechaOS::aguardaPagamento() {
    if (!TxtPagamento->text().isEmpty()) return false;
    TxtPagamento->setFocus();
    return true;
}

void FrmFechaOS::OptNota1_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // Goes to the first box of row 1 that can be used: with one instalment the amount is closed
    // and the due date gets the focus; with no row shown it goes to the finish button.
    if (TxtValor[1]->isEnabled() && PicParcela[1]->isVisible())
        TxtValor[1]->setFocus();
    else if (PicParcela[1]->isVisible())
        TxtVencimento[1]->setFocus();
    else
        CmdFinalizar->setFocus();
}

bool FrmFechaOS::eventFilter(QObject* objeto, QEvent* evento) {
    auto* opcao = qobject_cast<ui::OptionButton*>(objeto);
    if (!opcao) return ui::Form::eventFilter(objeto, evento);
    if (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut) {
        opcao->setAutoFillBackground(evento->type() == QEvent::FocusIn);
        opcao->setBackgroundRole(QPalette::Highlight);
    }
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Return) {
        // The handler takes its key by reference and zeroes it, hence the local copy. Returning
        // true stops the Enter here, before the option or the window can act on it.
        int tecla = ui::vbKeyReturn;
        OptNota1_KeyPress(tecla);
        return true;
    }
    return ui::Form::eventFilter(objeto, evento);
}

void FrmFechaOS::TxtData_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // Enter on an empty date means today.
    if (TxtData->text() == DataVazia) TxtData->setText(Clock::today().toString(Formato));
    TxtObs->setFocus();
}

void FrmFechaOS::TxtData_LostFocus() {
    // An empty date may be left for now, since FinalizaOS checks the date again. The visibility
    // test keeps a box losing focus as the window goes away from raising a message.
    if (!isVisible() || TxtData->text() == DataVazia) return;
    if (ValidaData(*TxtData)) return;
    TxtData->setText(DataVazia);
    TxtData->setFocus();
}

void FrmFechaOS::CmdData_Click() {
    if (EscolheData(*TxtData)) TxtObs->setFocus();
}

// F2 in the date box brings the calendar's day into it.
void FrmFechaOS::onFunctionKey(int keyCode, Qt::KeyboardModifiers shift) {
    if (keyCode == ui::vbKeyF2 && shift == Qt::NoModifier && QApplication::focusWidget() == TxtData) {
        CmdData_Click();
        return;
    }
    ui::Form::onFunctionKey(keyCode, shift);
}

void FrmFechaOS::TxtObs_GotFocus() { aguardaPagamento(); }

void FrmFechaOS::TxtObs_Enter() { OptNota1->setFocus(); }

void FrmFechaOS::TxtValor_KeyPress(int i, int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) {
        teclaDoValor(keyAscii, false);
        return;
    }
    keyAscii = 0;
    // Enter only checks the amount against its own rules; the spreading over later rows is done by
    // TxtValor_LostFocus.
    confirmaValorDaLinha(*TxtValor[i], *TxtVencimento[i], [](const QString& recusa) { Avisa(recusa, 16); });
}


void FrmFechaOS::TxtValor_LostFocus(int i) {
    if (voltando_ || !isVisible()) return;
    aceitaValor(i);
}

// A typed amount spreads what it leaves over the rows after it; false after
// saying why it cannot stand, the box emptied and holding the focus.
bool FrmFechaOS::aceitaValor(int i) {
    // The last row has none after it to take a remainder, and without a payment form there is no
    // split to keep, so both count as accepted.
    if (i >= QtdeParcelas || TxtPagamento->text().isEmpty()) return true;
    if (aceitaValorDaLinha(*TxtValor[i], [](const QString& recusa) { Avisa(recusa, 16); })) return DistribuiParcelas(i);
    voltaPara(TxtValor[i]);
    return false;
}

// Esc and the close box finish or leave while the caret is still in an
// amount: that amount is taken as leaving its box would take it. A box that
// holds no amount above zero is left to the rows' own checks.
bool FrmFechaOS::aceitaValorEmEdicao() {
    // With a total of 300,00 in three rows, typing 150,00 in the first and pressing Esc leaves
    // 150,00 for rows 2 and 3 before anything is checked. The last row is not looked at because it
    // cannot be typed in.
    for (int i = 1; i < QtdeParcelas; ++i) {
        if (!TxtValor[i]->hasFocus()) continue;
        const auto valor = ui::amountIn(*TxtValor[i]);
        return !valor || *valor <= Currency() || aceitaValor(i);
    }
    return true;
}

void FrmFechaOS::TxtVencimento_KeyPress(int i, int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) {
        keyAscii = QChar(keyAscii).toUpper().unicode();
        return;
    }
    keyAscii = 0;
    avancaDoVencimento(*this, i, QtdeParcelas, *CmdFinalizar);
}

void FrmFechaOS::TxtVencimento_LostFocus(int i) {
    if (voltando_ || !isVisible() || TxtVencimento[i]->text() == DataVazia) return;
    if (!ValidaData(*TxtVencimento[i], AnoDigitado::CompletaPeloDia,
                    QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/yyyy'.")))
        voltaPara(TxtVencimento[i]);
}

// ---- finishing ------------------------------------------------------------------------------------

void FrmFechaOS::dica(const QString& texto) {
    // Without a hint label the text is simply dropped.
    if (QLabel* rotulo = hintLabel()) rotulo->setText(texto);
}

void FrmFechaOS::CmdFinalizar_Click() { dica(QStringLiteral("Clique o mouse ou pressione <Esc>")); }

void FrmFechaOS::CmdFinalizar_MouseUp() { FinalizaOS(); }

void FrmFechaOS::cmdVoltar_Click() { unload(); }

void FrmFechaOS::onEscape() {
    // With no payment form there is nothing to finish, so the window leaves without asking.
    if (TxtPagamento->text().isEmpty()) {
        unload();
        return;
    }
    // A refused amount stops here, before the question, with the focus back in its box.
    if (!aceitaValorEmEdicao()) return;
    if (Avisa(QStringLiteral("Atenção!!! Deseja finalizar a ordem de serviço?"), 36, false) == ui::vbYes)
        FinalizaOS();
    else
        unload();
}

bool FrmFechaOS::confereParcelas(bool guarda) {
    if (!aceitaValorEmEdicao()) return false;
    // isVisibleTo asks whether the row itself is shown, even if the window is hidden at that
    // moment. Shown rows run from 1 without gaps, so the first hidden one ends the loop.
    for (int i = 1; i <= MaximoParcelas && PicParcela[i]->isVisibleTo(this); ++i) {
        if (const auto falha = confereLinha(i, *TxtValor[i], *TxtVencimento[i])) {
            Avisa(falha->mensagem, 16, false);
            if (falha->esvazia) TxtValor[i]->clear();
            falha->foco->setFocus();
            return false;
        }
        if (!guarda) continue;
        // Read without a test, relying on confereLinha having accepted the row just above; an
        // empty optional must not get this far.
        Valor[std::size_t(i - 1)] = *ui::amountIn(*TxtValor[i]);
        Vencimento[std::size_t(i - 1)] = QDate::fromString(TxtVencimento[i]->text(), Formato);
    }
    return true;
}

std::vector<ParcelaGravada> FrmFechaOS::parcelas() const {
    std::vector<ParcelaGravada> lista;
    for (int i = 1; i <= QtdeParcelas; ++i)
        lista.push_back({ui::amountIn(*TxtValor[i]).value_or(Currency()),
                         QDate::fromString(TxtVencimento[i]->text(), Formato)});
    return lista;
}

// An item short of stock leaves the order, and the user goes back to it.
bool FrmFechaOS::fechaSemEstoque() {
    const auto falta = ConfereEstoque(Sessao().BancoDados, ordem_->itens);
    if (!falta) return false;
    Avisa(falta->mensagem, 16, false);
    // The index is a position in itens, so the list must not change between the check and this
    // line.
    ordem_->itens.erase(ordem_->itens.begin() + falta->indice);
    Alterado = true;
    encerra(Desfecho::Nenhum);
    return true;
}

void FrmFechaOS::encerra(Desfecho retorno) {
    // Set before unloading because Form_Unload decides by it: Finalizado lets the window go at
    // once, while Nenhum sends it through the row checks, which may still hold it open, and ends
    // as Cancelado.
    Retorno = retorno;
    unload();
}

// Cheap checks come first: payment form, rows and date, then the stock, then the write. True does
// not mean sold, only that no check holds the window; Retorno tells whether the sale was stored.
bool FrmFechaOS::FinalizaOS() {
    if (TxtPagamento->text().isEmpty()) {
        Avisa(QStringLiteral("Por favor, selecione uma forma de pagamento."), 64, false);
        TxtPagamento->setFocus();
        return false;
    }
    // A form kept unread while another desk held the file builds its rows
    // now, as leaving its box builds them; one that cannot divide the total
    // empties the box, having said so.
    if (!LeCodigosGuardadosEm(*this) || TxtPagamento->text().isEmpty()) return false;
    if (!confereParcelas(false)) return false;
    if (!ValidaData(*TxtData)) {
        TxtData->setFocus();
        return false;
    }
    if (!ordem_) return true;
    try {
        if (fechaSemEstoque()) return true;
    } catch (const db::Error& erro) {
        // The stock read met a held file or failed: nothing is closed and
        // the window stays as it was, for the same press to close it.
        ContaErro(erro);
        return false;
    }
    // Gathered once, before the loop, so a second attempt writes exactly what the first one tried.
    const DadosDoFechamento dados{CodigoDaCaixa(*TxtPagamento), LblDescPagamento->text(),
                                  QDate::fromString(TxtData->text(), Formato), TxtObs->toPlainText(), parcelas(),
                                  Sessao().UsuarioAtual};
    // Each turn is one complete attempt. The only way round again is a failed step whose question
    // the user answers by retrying.
    for (;;) {
        // Made inside the loop so the busy cursor returns on a retry; each handler releases it
        // before a message is shown.
        ui::BusyCursor ampulheta;
        QString falha;
        int estilo = 16;
        try {
            EscreveComCodigos(*this, [&] {
                // The caller may leave this unset, and calling an empty std::function throws. It
                // runs before the write, so a refused code leaves nothing stored.
                if (exigeCodigosDaOrdem) exigeCodigosDaOrdem();
                ::FinalizaOS(Sessao().BancoDados, *ordem_, OrdemNova, dados);
            });
            ampulheta.release();
            encerra(Desfecho::Finalizado);
            // Handlers are tried in order, so the one for db::Error stands last; placed earlier it
            // would also take the types derived from it.
            return true;
        } catch (const CodigoNaoCadastrado& recusa) {
            ampulheta.release();
            AvisaNaoCadastrado(recusa);
            return false;
        } catch (const EstoqueInsuficiente& erro) {
            // Another desk took the stock since it was checked.
            ampulheta.release();
            Avisa(erro.mensagem(), 16, false);
            // Same outcome as fechaSemEstoque: the item leaves the order and the user goes back to
            // it without a sale.
            ordem_->itens.erase(ordem_->itens.begin() + erro.falta.indice);
            Alterado = true;
            encerra(Desfecho::Nenhum);
            return true;
        } catch (const ParcelasForaDoTotal& erro) {
            // Nothing was written: the rows stay on screen to be mended.
            ampulheta.release();
            Avisa(erro.mensagem(), 16, false);
            return false;
        } catch (const OrdemIndisponivel& erro) {
            // Only the text is kept here; it is shown after the handlers, and the window then ends
            // without a sale.
            falha = erro.mensagem();
        } catch (const FalhaNoFechamento& erro) {
            // The transaction is undone by now: no desk waits while the user reads.
            ampulheta.release();
            const QString pergunta = perguntaDaEtapa(erro);
            if (!pergunta.isEmpty() && TentaDeNovo(erro, {.texto = pergunta, .estilo = 52}) == RespostaAoErro::Repete)
                continue;
            // Steps with a question have already been reported by TentaDeNovo, so ContaErro speaks
            // only for those without one.
            if (pergunta.isEmpty()) ContaErro(erro);
            encerra(Desfecho::Nenhum);
            return true;
        } catch (const db::Error& erro) {
            // Met outside a step (the transaction's start, a read, the
            // commit): nothing is stored and the window stays as it was.
            ampulheta.release();
            ContaErro(erro);
            return false;
        }
        // The transaction is undone by now: no desk waits while the user reads.
        ampulheta.release();
        if (Avisa(falha, estilo, false) != ui::vbYes || estilo != 52) {
            encerra(Desfecho::Nenhum);
            return true;
        }
    }
}

void FrmFechaOS::Form_Unload(bool& cancel) {
    // After a stored sale the window closes with no checks, and Valor and Vencimento are not
    // filled.
    if (Retorno != Desfecho::Nenhum) return;
    // Leaving without a sale still requires sound rows, because the caller reads them afterwards;
    // a row that fails keeps the window open. With no rows shown this passes.
    if (!confereParcelas(true)) {
        cancel = true;
        return;
    }
    Retorno = Desfecho::Cancelado;
}
