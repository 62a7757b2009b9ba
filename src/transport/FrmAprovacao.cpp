/*
 * Approves a quote: the user picks a form of payment, the quote's total is split into instalments
 * with due dates, and the result is stored in one transaction. Form_Load takes the date, total and
 * form of payment from the worksheet window. procuraPagamento moves TabelaPagamento to a row, and
 * only then may mostraPagamento read the number of instalments and the day intervals from it.
 * MontaParcelas lays out the rows, and each amount edited spreads the remainder over those after
 * it. The outcome goes back to the worksheet in orcamento_.Retorno.
 */
#include "transport/FrmAprovacao.h"

#include "core/Calendario.h"
#include "core/Mensagens.h"
#include "core/RecusaDoPrograma.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Currency.h"
#include "platform/value/Clock.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/Numeracao.h"
#include "transport/CamposDeTransporte.h"
#include "transport/ControlesDeDocumento.h"
#include "transport/FrmOrcamento.h"
#include "transport/GravacaoOrcamento.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalBlocker>

using namespace documento;

namespace {

// In twips. Row i starts at 1560 + (i - 1) * 375, so the third is at 2310. MontaParcelas uses the
// same two numbers to put the buttons below the last row shown.
constexpr int TopoDasLinhas = 1560;
constexpr int AlturaDaLinha = 375;

QString ordinal(int i) { return QString::number(i) + QStringLiteral("ª parcela."); }

bool numero(const QString& t) { return br::isNumeric(t); }

}  // namespace

FrmAprovacao::~FrmAprovacao() = default;

FrmAprovacao::FrmAprovacao(FrmOrcamento& orcamento, QWidget* parent)
    : JanelaDeTransporte(parent), orcamento_(orcamento) {
    setObjectName(QStringLiteral("FrmAprovacao"));
    setWindowTitle(QStringLiteral("Aprovação do Orçamento"));
    criaControles();
}

void FrmAprovacao::criaControles() {
    ui::setWidthTwips(*this, 7200);
    ui::setHeightTwips(*this, 2400);
    auto* dica = rotulo(this,
                        QStringLiteral("Informe a data de aprovação do orçamento, o valor e vencimento das parcelas, "
                                       "e clique em finalizar."),
                        120, 60, 6960);
    dica->setObjectName(QStringLiteral("LblDica"));
    dica->setWordWrap(true);
    // Placed again because rotulo makes a caption one line high, and this text wraps.
    ui::setGeometryTwips(*dica, 120, 60, 6960, 420);
    auto* legendaPagamento = rotulo(this, QStringLiteral("Forma de &Pagamento:"), 120, 570, 2100);
    TxtPagamento = caixa(this, "TxtPagamento", 2,
                         QStringLiteral("Digite aqui a forma de pagamento ou pressione <Enter> para consultar"), 2220,
                         540, 450);
    CmdPagamento = pesquisa(this, "CmdPagamento",
                            QStringLiteral("Abre uma tela de consulta de formas de pagamento cadastradas"), 2685, 540);
    LblDescPagamento = descricao(this, "LblDescPagamento", 3060, 540, 1700);
    ui::setHint(*LblDescPagamento, QStringLiteral("Descrição da forma de pagamento"));
    rotulo(this, QStringLiteral("Número de Parcelas:"), 4860, 570, 1740);
    LblParcelas = descricao(this, "LblParcelas", 6600, 540, 450);
    legendaPagamento->setBuddy(TxtPagamento);
    auto* legendaData = rotulo(this, QStringLiteral("&Data de Aprovação.:"), 120, 960, 2100);
    TxtData = caixa<ui::MaskEdBox>(this, "TxtData", 10, QStringLiteral("Digite aqui a data de aprovação do orçamento."),
                                   2220, 930, 1260);
    TxtData->setMask(QStringLiteral("##/##/####"));
    legendaData->setBuddy(TxtData);
    CmdData = pesquisa(this, "CmdData", QStringLiteral("Clique aqui para selecionar uma data do calendário."), 3495,
                       930);
    LblDivisao = rotulo(this, QStringLiteral("Divisão das Parcelas"), 120, 1320, 3000);
    LblValor = rotulo(this, QStringLiteral("Valor"), 3420, 1320, 1300);
    LblVencimento = rotulo(this, QStringLiteral("Vencimento"), 5220, 1320, 1300);
    criaLinhas();
    criaBotoes({{CmdFinalizar, "CmdFinalizar", "Finalizar", "Finaliza a aprovação"},
                {cmdVoltar, "cmdVoltar", "Voltar", "Retorna à tela de montagem de vendas"}},
               1800);
    // The headings stay hidden, like the rows, until MontaParcelas has instalments to show under
    // them.
    for (QWidget* w : {static_cast<QWidget*>(LblDivisao), static_cast<QWidget*>(LblValor),
                       static_cast<QWidget*>(LblVencimento)})
        w->hide();
    // The hints of this window appear in the worksheet's message label.
    setHintLabel(orcamento_.Mensagem);
    ui::setHint(*this, QStringLiteral("Tela de aprovação de orçamento"));
    ligaPagamento();
    // Only the left mouse button finalises. A press from the keyboard gives clicked without a
    // mouse event, so it just shows the prompt set below; from the keyboard the way to finalise is
    // Esc, through the question in onEscape.
    connect(&ui::MouseEvents::of(*CmdFinalizar), &ui::MouseEvents::mouseUp, this, [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton) FinalizaAprovacao();
    });
    connect(CmdFinalizar, &QPushButton::clicked, this,
            [this] { orcamento_.Mensagem->setText(QStringLiteral("Clique o mouse ou pressione <Esc>")); });
    connect(cmdVoltar, &QPushButton::clicked, this, [this] { unload(); });
}

void FrmAprovacao::criaLinhas() {
    // All the rows are created once and later only shown or hidden. Instalments count from 1 and
    // the arrays from 0, so instalment i lives at i - 1.
    for (int i = 1; i <= MaximoParcelas; ++i) {
        auto* linha = new ui::PictureBox(this);
        linha->setObjectName(QStringLiteral("PicParcela%1").arg(i));
        ui::setGeometryTwips(*linha, 120, TopoDasLinhas + (i - 1) * AlturaDaLinha, 6960, AlturaDaLinha);
        rotulo(linha, i == 1 ? QStringLiteral("1ª Parcela:") : QStringLiteral("%1ª Parcela.......de:").arg(i), 60, 60,
               1500);
        TxtValor[i - 1] = caixa(linha, "TxtValor", 10, QString(), 3300, 30, 1500, true);
        TxtValor[i - 1]->setLimitTypingOnly(true);
        rotulo(linha, QStringLiteral("em"), 4860, 60, 300);
        TxtVencimento[i - 1] = caixa<ui::MaskEdBox>(linha, "TxtVencimento", 10, QString(), 5160, 30, 1260);
        TxtVencimento[i - 1]->setMask(QStringLiteral("##/##/####"));
        TxtVencimento[i - 1]->setCaseMode(ui::TextBox::CaseMode::Upper);
        // Only the first instalment can be paid in cash, so only its row has the two options. It
        // starts as a "Duplicata".
        if (i == 1) {
            OptDinheiro1 = documento::opcao(linha, "OptDinheiro1", QStringLiteral("Dinheiro"),
                                            QString(), 1140, 30, 1000);
            OptNota1 = documento::opcao(linha, "OptNota1", QStringLiteral("Duplicata"), QString(), 2160, 30, 1100);
            OptNota1->setChecked(true);
        }
        PicParcela[i - 1] = linha;
        linha->hide();
        ligaLinha(i);
    }
}

void FrmAprovacao::ligaLinha(int i) {
    ui::TextBox* valor = TxtValor[i - 1];
    ui::MaskEdBox* vencimento = TxtVencimento[i - 1];
    // Without a form of payment there is no number of instalments to split by, so both boxes send
    // the focus back to it.
    for (ui::TextBox* caixa : {valor, static_cast<ui::TextBox*>(vencimento)})
        connect(caixa, &ui::TextBox::gotFocus, this, [this] {
            if (TxtPagamento->text().isEmpty()) TxtPagamento->setFocus();
        });
    // An instalment types digits and one decimal comma, and is the amount its box shows.
    ui::makeAmountBox(*valor, {ui::AmountTyping::Keys::DigitsOnly, true, true});
    // Enter refuses only an empty or zero amount. The full check and the spreading happen in
    // lostFocus, which moving the focus to the due date sets off.
    connect(valor, &ui::TextBox::keyPress, this, [this, valor, vencimento](int& k) {
        if (!enter(k)) return;
        if (valor->text().isEmpty() || ui::figureText(*valor) == QStringLiteral("0,00")) {
            mensagem(QStringLiteral("Atenção!!! Valor não pode ser vazio ou igual a zero."), 16, true);
            valor->clear();
        } else {
            vencimento->setFocus();
        }
    });
    connect(valor, &ui::TextBox::lostFocus, this, [this, valor, i] {
        // Left for the payment form the focus was sent to: the instalments
        // wait for it, and are judged once it is there.
        if (TxtPagamento->text().isEmpty()) return;
        const std::optional<Currency> n = ui::amountIn(*valor);
        if (!n || *n <= Currency()) {
            mensagem(QStringLiteral(
                         "Atenção!!! Esta valor não é válido. Digite um valor diferente de vazio e maior que zero."),
                     16, true);
            valor->clear();
            valor->setFocus();
            return;
        }
        // Amounts up to this instalment stay as typed; only the later ones are worked out again.
        DistribuiValores(i);
    });
    connect(vencimento, &ui::TextBox::keyPress, this, [this, vencimento, i](int& k) {
        if (!enter(k)) return;
        if (vencimento->text() == vencimento->emptyText()) vencimento->setText(br::formatDate(Clock::today()));
        // The arrays count from 0, so index i is already the next instalment. With three
        // instalments, Enter on the second due date finds the third amount disabled, as the last
        // one is, and goes to the third due date. The test for the last instalment comes first and
        // keeps the index inside the arrays.
        if (i == QtdParcelas) CmdFinalizar->setFocus();
        else if (TxtValor[i]->isEnabled()) TxtValor[i]->setFocus();
        else TxtVencimento[i]->setFocus();
    });
    connect(vencimento, &ui::TextBox::lostFocus, this, [this, vencimento] {
        const QString texto = vencimento->text();
        // A due date may be left empty for now; confereParcelas asks for it before anything is
        // stored.
        if (texto == vencimento->emptyText()) return;
        // A two-digit year leaves the mask's last two places unfilled: "05/03/24__" is read as
        // "05/03/24" and written back with the full year. If those eight characters are no date,
        // the whole text is judged below.
        if (texto.endsWith(QStringLiteral("__")))
            if (const auto curta = br::parseDate(texto.left(8))) {
                vencimento->setText(br::formatDate(*curta));
                return;
            }
        if (const auto data = br::parseDate(texto)) {
            vencimento->setText(br::formatDate(*data));
            return;
        }
        mensagem(QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/yyyy'."), 16, true);
        vencimento->setFocus();
    });
}

void FrmAprovacao::ligaPagamento() {
    // Text that is not a number empties the box. That raises this signal once more, but clearing
    // an empty box raises nothing, so it does not go round forever. Forgetting tagPagamento_ makes
    // the next code count as new, even if it is the same one, and the rows are built afresh.
    connect(TxtPagamento, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!numero(t)) TxtPagamento->clear();
        if (!TxtPagamento->text().isEmpty()) return;
        tagPagamento_.clear();
        LblDescPagamento->clear();
        LblParcelas->clear();
    });
    connect(TxtPagamento, &ui::TextBox::keyPress, this, [this](int& k) {
        if (k == ui::vbKeySpace && TxtPagamento->text().isEmpty()) k = 0;
        if (!enter(k)) return;
        if (TxtPagamento->text().isEmpty()) {
            const QString codigo =
                escolheEm(QStringLiteral("PesquisaPagamento"), &Session::CodigoSelecionadoFormaPagamento);
            if (codigo.isEmpty() || procuraPagamento(codigo) != Resposta::Encontrado) return;
            // The search has already put TabelaPagamento on the chosen row, which mostraPagamento
            // reads. The rows are not built here: moving the focus to TxtData sets off lostFocus
            // below, and that applies the form of payment.
            TxtPagamento->setText(CodigoDigitado(codigo.trimmed(), 2));
            mostraPagamento();
            TxtData->setFocus();
            return;
        }
        if (const Resposta resposta = procuraPagamento(CodigoDaCaixa(*TxtPagamento)); resposta != Resposta::Encontrado) {
            // Unread, the form of payment may well be stored: the code stays, unjudged.
            if (resposta == Resposta::SemResposta) return;
            mensagem(QStringLiteral("Atenção!!! Esta forma de pagamento não está cadastrada."), 16);
            TxtPagamento->clear();
            return;
        }
        mostraPagamento();
        TxtData->setFocus();
    });
    connect(TxtPagamento, &ui::TextBox::lostFocus, this, [this] {
        if (TxtPagamento->text().isEmpty()) return;
        // The code is laid out only once read: on a file another desk holds
        // the box keeps what was typed, for the same leaving once it is free.
        const QString codigo = CodigoDigitado(CodigoDaCaixa(*TxtPagamento), 2);
        if (const Resposta resposta = procuraPagamento(codigo); resposta != Resposta::Encontrado) {
            if (resposta == Resposta::SemResposta) return;
            mensagem(QStringLiteral("Atenção!!! Esta forma de pagamento não está cadastrada."), 16);
            TxtPagamento->clear();
            TxtPagamento->setFocus();
            return;
        }
        TxtPagamento->setText(codigo);
        AplicaFormaPagamento();
    });
    // CmdPagamento_Click has no connect of its own and is reached through its name, so renaming
    // the button or the method alone would cut the link.
    ui::connectHandlersByName(*this);

    connect(TxtData, &ui::TextBox::keyPress, this, [this](int& k) {
        if (!enter(k)) return;
        if (TxtData->text() == TxtData->emptyText()) TxtData->setText(br::formatDate(Clock::today()));
        proximaDaData();
    });
    connect(TxtData, &ui::TextBox::lostFocus, this, [this] { ConfereDataDoDocumento(*TxtData); });
    connect(CmdData, &QPushButton::clicked, this, [this] {
        if (EscolheData(*TxtData)) proximaDaData();
        else TxtData->setFocus();
    });
}

// The focus goes to the option that is checked, from where Enter leads on to the first instalment
// through Form_KeyDown.
void FrmAprovacao::proximaDaData() {
    if (OptDinheiro1->isChecked()) OptDinheiro1->setFocus();
    else if (OptNota1->isChecked()) OptNota1->setFocus();
    else CmdFinalizar->setFocus();
}

// On Encontrado, TabelaPagamento stands on the row found, and mostraPagamento relies on that.
// SemResposta means the table could not be read, which says nothing about whether the code exists.
Resposta FrmAprovacao::procuraPagamento(const QString& codigo) {
    return procura(TabelaPagamento, QStringLiteral("Pagamento1"), CodigoDigitado(codigo.trimmed(), 2));
}

void FrmAprovacao::mostraPagamento() {
    LblDescPagamento->setText(TabelaPagamento["Tipo"].toString());
    LblParcelas->setText(CodigoDigitado(TabelaPagamento["Parcela"].toString(), 2));
    // The limit keeps every later loop inside the arrays of MaximoParcelas boxes. A number that is
    // empty or unreadable becomes 0, meaning no instalments.
    QtdParcelas = qBound(0, LblParcelas->text().toInt(), MaximoParcelas);
    DiasPrimeiraParcela = TabelaPagamento["Dias1"].toString().toInt();
    DiasEntreParcelas = TabelaPagamento["Dias2"].toString().toInt();
}

void FrmAprovacao::CmdPagamento_Click() {
    const QString codigo = escolheEm(QStringLiteral("PesquisaPagamento"), &Session::CodigoSelecionadoFormaPagamento);
    if (codigo.isEmpty() || procuraPagamento(codigo) != Resposta::Encontrado) {
        TxtPagamento->setFocus();
        return;
    }
    TxtPagamento->setText(CodigoDigitado(codigo.trimmed(), 2));
    // Applied directly, since the focus may not be in TxtPagamento and its lostFocus might then
    // never come. If it does come, the code is already the one in tagPagamento_, and amounts that
    // add up are left alone.
    AplicaFormaPagamento();
    TxtData->setFocus();
}

void FrmAprovacao::AplicaFormaPagamento() {
    mostraPagamento();
    const QString codigo = CodigoDaCaixa(*TxtPagamento);
    // A new code rebuilds the rows and discards what was typed in them. Passing through the box
    // again with the same code keeps amounts and due dates; only if the amounts no longer add up
    // to the contract are they split again, and the dates stay even then.
    if (codigo != tagPagamento_)
        MontaParcelas();
    else if (SomaParcelas(valores(), 1, QtdParcelas) != ValorContrato)
        DistribuiValores(0);
    tagPagamento_ = codigo;
}

void FrmAprovacao::MontaParcelas() {
    for (QWidget* w : {static_cast<QWidget*>(LblDivisao), static_cast<QWidget*>(LblValor),
                       static_cast<QWidget*>(LblVencimento)})
        w->show();
    for (int i = 1; i <= MaximoParcelas; ++i) {
        TxtValor[i - 1]->clear();
        TxtVencimento[i - 1]->setText(TxtVencimento[i - 1]->emptyText());
        PicParcela[i - 1]->setVisible(i <= QtdParcelas);
        // The last amount cannot be typed: it takes whatever the others leave, which keeps the sum
        // equal to the total. With a single instalment its box is disabled and shows the whole
        // total.
        TxtValor[i - 1]->setEnabled(i < QtdParcelas);
    }
    // Comes after the boxes are cleared and QtdParcelas is set; 0 means that no typed amount is
    // kept.
    DistribuiValores(0);
    CalculaVencimentos();
    // Three instalments put the buttons at 1560 + 3 * 375 + 180 = 2865 and make the window 3465
    // high.
    const int y = TopoDasLinhas + QtdParcelas * AlturaDaLinha + 180;
    for (QWidget* b : {CmdFinalizar, cmdVoltar}) ui::setGeometryTwips(*b, ui::leftTwips(*b), y, 1440, 435);
    ui::setHeightTwips(*this, y + 600);
    centreOnScreen(0, 210);
}

// One entry for each instalment in use, empty where the box holds no readable amount.
std::vector<ValorParcela> FrmAprovacao::valores() const {
    std::vector<ValorParcela> v;
    for (int i = 1; i <= QtdParcelas; ++i) v.push_back(ui::amountIn(*TxtValor[i - 1]));
    return v;
}

// p is the last instalment whose amount is kept, 0 for none. With three instalments and p = 1, the
// second and third boxes are rewritten and the first is not touched.
void FrmAprovacao::DistribuiValores(int p) {
    if (QtdParcelas == 0) return;
    std::vector<ValorParcela> v = valores();
    // The leading :: reaches the free function that does the sums and works on the copy in v;
    // without it the name would mean this method. The boxes change only when it reports Feita.
    const Distribuicao d = ::DistribuiValores(ValorContrato, v, p);
    if (d == Distribuicao::Feita) {
        for (int i = p + 1; i <= QtdParcelas; ++i) TxtValor[i - 1]->setText(v[i - 1]->toString());
        return;
    }
    if (p == 0 || d == Distribuicao::Inalterada) return;  // a total that cannot be split is refused at the end
    mensagem(d == Distribuicao::TotalAtingido
                 ? QStringLiteral("Atenção!!! O valor total até esta parcela não pode ser maior ou igual ao valor do "
                                  "contrato.")
                 : QStringLiteral("Atenção!!! O valor que você digitou para a ") + QString::number(p) +
                       QStringLiteral("ª parcela é inválido, pois não é possivel distribuir valores nas parcelas "
                                      "restantes."),
             16);
    // The amount just typed caused the refusal, so that box alone is emptied and gets the focus
    // back; the later instalments keep what they showed.
    TxtValor[p - 1]->clear();
    TxtValor[p - 1]->setFocus();
}

// The days count from the quote's date and not from the approval date, so changing TxtData moves
// no due date. A quote dated 01/03 with 10 days to the first instalment gives 11/03. Without a
// valid quote date the boxes show their empty mask and the user types the dates.
void FrmAprovacao::CalculaVencimentos() {
    const auto datas = ::CalculaVencimentos(DataOrcamento.addDays(DiasPrimeiraParcela), DiasEntreParcelas, QtdParcelas);
    for (int i = 1; i <= QtdParcelas; ++i)
        TxtVencimento[i - 1]->setText(DataOrcamento.isValid() ? br::formatDate(datas[i - 1])
                                                              : TxtVencimento[i - 1]->emptyText());
}

void FrmAprovacao::Form_Load() {
    // If the tables cannot be opened the window closes at once, and Form_Unload reports
    // "Cancelado".
    if (!abreTabelas({{TabelaPagamento, "Pagamento"},
                      {TabelaOrcamento, "Orcamento"},
                      {TabelaLancCliente, "LancCliente"},
                      {TabelaNota, "Nota"}},
                     NaAberturaOcupada::AbreQuandoUsada)) {
        unload();
        return;
    }
    centreOnScreen(0, 210);
    QtdParcelas = 0;
    // Date and total are taken once, on loading. An unreadable date becomes an invalid one, which
    // leaves the due dates empty, and an unreadable total becomes zero.
    DataOrcamento = br::parseDate(orcamento_.TxtData->text()).value_or(QDate());
    ValorContrato = Currency::parse(ui::figureText(*orcamento_.TxtTotal)).value_or(Currency());
    const QString forma = orcamento_.FormaPagamento;
    {
        // With signals blocked, textChanged does not run while the worksheet's code is put in the
        // box, so nothing is cleared during loading.
        const QSignalBlocker quieto(TxtPagamento);
        TxtPagamento->setText(forma);
    }
    if (!forma.isEmpty() && procuraPagamento(forma) == Resposta::Encontrado) {
        mostraPagamento();
        MontaParcelas();
    }
    // Marks this code as already applied, so leaving the box with it unchanged does not rebuild
    // the rows and lose edited amounts.
    tagPagamento_ = forma;
}

void FrmAprovacao::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    QWidget* foco = QApplication::focusWidget();
    if (keyCode == ui::vbKeyReturn && (foco == OptDinheiro1 || foco == OptNota1)) {
        keyCode = 0;
        // Enter on an option goes to the first amount, or to the first due date when the amount is
        // disabled, as with a single instalment, or to CmdFinalizar when no row is shown. isHidden
        // asks about the row itself; isVisible would also depend on the window being on screen.
        QWidget* proximo = TxtValor[0]->isEnabled() && !PicParcela[0]->isHidden() ? TxtValor[0] : nullptr;
        if (!proximo && !PicParcela[0]->isHidden()) proximo = TxtVencimento[0];
        (proximo ? proximo : CmdFinalizar)->setFocus();
        return;
    }
    if (teclaDeData(keyCode, shift, {TxtData})) proximaDaData();
}

// With no form of payment there is nothing to finish, so Esc just closes. Otherwise Yes runs the
// same checks and storing as the button, and No closes without storing.
void FrmAprovacao::onEscape() {
    if (TxtPagamento->text().isEmpty()) {
        unload();
        return;
    }
    if (pergunta(QStringLiteral("Atenção!!! Deseja finalizar a aprovação?")))
        FinalizaAprovacao();
    else
        unload();
}

void FrmAprovacao::Form_Unload(bool&) {
    // Covers each way out that set no result. FinalizaAprovacao writes its own before it unloads,
    // and that one is kept.
    if (orcamento_.Retorno.isEmpty()) orcamento_.Retorno = QStringLiteral("Cancelado");
}

// Repeats the checks made on leaving the boxes, because a box never visited was never judged and
// an empty due date was let through. It stops at the first problem, says which instalment it is
// and puts the focus there. After true, every row shown has an amount above zero and a valid date.
bool FrmAprovacao::confereParcelas() {
    if (!TotalDivisivel(ValorContrato, QtdParcelas)) {
        mensagem(QStringLiteral("Atenção!!! O valor total deste orçamento não permite dividi-lo nas parcelas desta "
                                "forma de pagamento."),
                 16);
        TxtPagamento->setFocus();
        return false;
    }
    // The limit is tested before the row is looked up, so the index never passes the last row. The
    // rows shown are the first ones without a gap, and the first hidden row ends the check.
    for (int i = 1; i <= MaximoParcelas && !PicParcela[i - 1]->isHidden(); ++i) {
        ui::TextBox* valor = TxtValor[i - 1];
        const auto n = ui::amountIn(*valor);
        if (!n) {
            mensagem(QStringLiteral("Atenção!!! Você deve digitar um valor válido para a ") + ordinal(i), 16);
            valor->setFocus();
            return false;
        }
        if (*n <= Currency()) {
            mensagem(QStringLiteral("Atenção!!! Você deve digitar um valor maior que zero para a ") + ordinal(i), 16);
            valor->clear();
            valor->setFocus();
            return false;
        }
        if (!br::parseDate(TxtVencimento[i - 1]->text())) {
            mensagem(QStringLiteral("Atenção!!! Você deve digitar uma data válida para a ") + ordinal(i), 16);
            TxtVencimento[i - 1]->setFocus();
            return false;
        }
    }
    return true;
}

void FrmAprovacao::FinalizaAprovacao() {
    if (TxtPagamento->text().isEmpty()) {
        mensagem(QStringLiteral("Por favor, selecione uma forma de pagamento."), 64);
        TxtPagamento->setFocus();
        return;
    }
    if (TxtData->text() == TxtData->emptyText()) {
        mensagem(QStringLiteral("Por favor, informe a data de aprovação."), 64);
        TxtData->setFocus();
        return;
    }
    if (!confereParcelas()) return;
    // Everything is read from the boxes before the transaction starts, so a second attempt stores
    // the same data. mostrado carries the quote as the worksheet shows it.
    AprovacaoParaGravar a{.codigo = orcamento_.numeroDoOrcamento(),
                          .cliente = CodigoDaCaixa(*orcamento_.TxtCliente),
                          .dataOrcamento = orcamento_.TxtData->text(),
                          .dataAprovacao = TxtData->text(),
                          .mostrado = orcamento_.orcamentoMostrado(),
                          .primeiraEmDinheiro = OptDinheiro1->isChecked(),
                          .parcelas = {}};
    // The amounts and dates are dereferenced without a test: confereParcelas has just made sure
    // that they can be read.
    for (int i = 1; i <= QtdParcelas; ++i)
        a.parcelas.push_back({*ui::amountIn(*TxtValor[i - 1]), *br::parseDate(TxtVencimento[i - 1]->text())});
    const db::Database& banco = Sessao().BancoDados;
    QString retorno = QStringLiteral("Cancelado");
    // Each turn is a complete attempt in a transaction of its own. Only the answer Repete goes
    // round again; a break closes the window with the result in retorno, and a return leaves it
    // open.
    for (;;) {
        try {
            // Lives only inside the try block, so the normal cursor is back before a catch shows
            // its message.
            const ui::BusyCursor ampulheta;
            banco.beginTrans();
            if (GravaAprovacao(banco, a) == ResultadoAprovacao::JaAprovado) {
                // Rolled back before the message, so the database is not held while the user reads
                // it. The worksheet then receives "Cancelado".
                banco.rollback();
                mensagem(MensagemOrcamentoAprovado(), 16);
                break;
            }
            banco.commitTrans();
            // Set only after the commit has succeeded; if the commit throws, retorno still says
            // "Cancelado".
            retorno = QStringLiteral("Finalizado");
            break;
        } catch (const RecusaDoPrograma& recusa) {
            // Deleted or changed at another desk since the worksheet showed
            // it: no note was made, and the worksheet stays as it was.
            banco.rollback();
            mensagem(recusa.mensagem(), 16);
            break;
        } catch (const db::Error& erro) {
            banco.rollback();
            // Asked once the attempt no longer holds the database; Yes runs it all again.
            const QString pergunta =
                dynamic_cast<const ErroNaMarcaDeAprovacao*>(&erro)
                    ? QStringLiteral("Atenção!!! Ocorreu um erro na aprovação deste orçamento.\r%1\rDeseja tentar novamente?")
                    : QStringLiteral("Atenção!!! Ocorreu um problema na gravação de uma das duplicatas.\r\r'%1'\r\rDeseja "
                                     "tentar novamente?");
            // The type of the error chooses the question: one text for a failure in marking the
            // quote as approved, another for a failure in storing an instalment.
            const RespostaAoErro resposta = TentaDeNovo(erro, {.texto = pergunta, .estilo = 52});
            // Told busy, nothing was stored: the approval stays as typed, for
            // the same press once the file is free.
            if (resposta == RespostaAoErro::Ocupado) return;
            if (resposta != RespostaAoErro::Repete) break;
        }
    }
    // Must come before unload, because Form_Unload fills an empty Retorno with "Cancelado".
    orcamento_.Retorno = retorno;
    unload();
}
