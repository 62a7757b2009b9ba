/*
 * Splits one ledger entry into instalment rows that the user may adjust, and leaves the outcome in
 * Retorno. Form_Load takes the row count, total and dates from FrmBack and sets n_, which bounds
 * the later work on the rows. Leaving an amount redistributes the rest of the total over the rows
 * below it, so the last amount is never typed. Closing passes through Form_Unload, which asks the
 * user only when Retorno is still empty.
 */
#include "receivables/FrmParcelasLC.h"

#include "core/Formatacao.h"
#include "core/GradeDeParcelas.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "core/TeclaAtalho.h"
#include "core/ValidaData.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>

namespace {

constexpr int Largura = 5175;
constexpr int TopoPrimeira = 540;
constexpr int Passo = 420;
constexpr int AlturaLinha = 390;
constexpr int EsquerdaLinha = 240;
// The same margin on both sides: 5175 - 2 * 240 leaves rows 4695 twips wide.
constexpr int LarguraLinha = Largura - 2 * EsquerdaLinha;
// The text of a date box with nothing typed; emptiness is tested by comparing with it exactly.
const QString DataVazia = QStringLiteral("__/__/____");
const QString Formato = QStringLiteral("dd/MM/yyyy");
const MedidasDaGrade Medidas{EsquerdaLinha, TopoPrimeira, Passo, LarguraLinha, AlturaLinha, 60, 1740, 1860, 1335,
                             3240, 3480, 1155};

QString mostra(Currency valor) { return valor.toString(2, true); }
// Gives an invalid QDate for a blank or incomplete date, so callers test isValid.
QDate dataDe(const QString& texto) { return QDate::fromString(texto, Formato); }

}  // namespace

FrmParcelasLC::FrmParcelasLC(QWidget* parent) : ui::Form(parent) {
    setObjectName("FrmParcelasLC");
    setWindowTitle(QStringLiteral("Parcelamento de Contas a Receber"));
    ui::setWidthTwips(*this, Largura);

    LblDivisao = new ui::Label(this);
    LblDivisao->setText(QStringLiteral("Divisão das Parcelas"));
    ui::setGeometryTwips(*LblDivisao, EsquerdaLinha, 60, 1900, 255);
    LblValor = new ui::Label(this);
    LblValor->setText(QStringLiteral("Valor"));
    LblValor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::setGeometryTwips(*LblValor, EsquerdaLinha + 1860, 285, 1335, 255);
    LblVencimento = new ui::Label(this);
    LblVencimento->setText(QStringLiteral("Vencimento"));
    ui::setGeometryTwips(*LblVencimento, EsquerdaLinha + 3480, 285, 1215, 255);

    for (int i = 1; i <= MaximoParcelas; ++i) montaLinhaDaGrade(*this, i, Medidas);

    // Created without a size here; ajustaJanela places them once the number of rows is known.
    Lne[7] = linhaDaMoldura(*this, false);
    Lne[8] = linhaDaMoldura(*this, true);
    Lne[9] = linhaDaMoldura(*this, false);

    CmdFinalizar = new ui::CommandButton(this);
    CmdFinalizar->setObjectName("CmdFinalizar");
    CmdFinalizar->setText(QStringLiteral("&Finalizar"));
    ui::setHint(*CmdFinalizar, QStringLiteral("Gera o parcelamento."));
    // The click only writes the hint. The finish hangs on the release of the left mouse button, so
    // pressing the button from the keyboard, which also emits clicked, does not finish.
    connect(CmdFinalizar, &QPushButton::clicked, this, &FrmParcelasLC::CmdFinalizar_Click);
    connect(&ui::MouseEvents::of(*CmdFinalizar), &ui::MouseEvents::mouseUp, this, [this](Qt::MouseButton botao) {
        if (botao == Qt::LeftButton) CmdFinalizar_MouseUp();
    });
    connect(&ui::MouseEvents::of(*this), &ui::MouseEvents::mouseMove, this,
            [this] { dica(QStringLiteral("Tela de parcelamento de Contas a Receber")); });
}

FrmParcelasLC::~FrmParcelasLC() = default;

// ---- opening -------------------------------------------------------------------------------------

void FrmParcelasLC::Form_Load() {
    // An answer left from an earlier showing would make Form_Unload close without asking.
    Retorno.clear();
    n_ = 0;
    // All twelve rows are reset, not just the ones about to be used, so that a former split into
    // more instalments leaves no row showing.
    for (int i = 1; i <= MaximoParcelas; ++i) {
        PicParcela[i]->hide();
        TxtValor[i]->clear();
        TxtValor[i]->setEnabled(true);
        TxtVencimento[i]->setText(DataVazia);
    }
    if (!FrmBack) {
        ajustaJanela();
        return;
    }
    setHintLabel(FrmBack->mensagem());
    // Keeps the row index inside the arrays: a request for 15 instalments is cut to 12.
    n_ = std::clamp(FrmBack->quantidadeParcelas(), 0, MaximoParcelas);
    if (!TotalDivisivel(FrmBack->valorTotal(), n_)) {
        Beep();
        Sessao().MsgEstilo = 16;
        Sessao().MsgTexto = QStringLiteral("Atenção!!! O valor do lançamento não pode ser dividido em %1 parcelas: "
                                           "o valor deve ser maior que zero e dar ao menos 0,01 a cada parcela.")
                                .arg(n_);
        MostraMensagem();
        // The answer is set before unload, so the window closes without the closing question.
        Retorno = QStringLiteral("Cancelado");
        unload();
        return;
    }
    // The caller's rows are kept only while both the count and the interval are unchanged. Rows
    // shown for 3 instalments at 30 days are reused for 3 at 30, but 4 instalments or 28 days get
    // fresh due dates.
    const bool mesmoLancamento = FrmBack->quantidadeMostrada() == FrmBack->quantidadeParcelas() &&
                                 FrmBack->diasMostrados() == FrmBack->diasEntreParcelas();
    if (mesmoLancamento) {
        for (int i = 1; i <= n_; ++i) {
            const NotaDoLancamento nota = FrmBack->notaDoLancamento(i);
            TxtValor[i]->setText(mostra(nota.valor));
            const QDate vencimento = dataDe(nota.vencimento);
            TxtVencimento[i]->setText(AplicaMascara(vencimento.isValid() ? QVariant(vencimento) : QVariant(), 6));
            PicParcela[i]->show();
        }
    } else {
        CalculaVencimentos();
    }
    // Freshly computed rows still have empty amounts here, and kept rows may belong to a total
    // that has since changed. Either way the split starts over from the first row.
    if (SomaParcelas(valores(), 1, n_) != FrmBack->valorTotal().rounded(2)) DistribuiValores(0);
    // The last amount is what the other rows leave, so with 3 instalments only the first two can
    // be typed.
    TxtValor[n_]->setEnabled(false);
    ajustaJanela();
}

void FrmParcelasLC::ajustaJanela() {
    // With 3 rows the last one ends at 540 + 420 * 2 + 390 = 1770, the frame closes at 1890 and
    // the window is 2505 twips high. With no rows the frame closes just under the headings.
    const int base = n_ > 0 ? TopoPrimeira + Passo * (n_ - 1) + AlturaLinha : TopoPrimeira;
    const int fundo = base + 120;
    ui::setGeometryTwips(*Lne[7], EsquerdaLinha - 60, 210, 15, fundo - 210);
    ui::setGeometryTwips(*Lne[8], EsquerdaLinha - 60, fundo, LarguraLinha + 120, 15);
    ui::setGeometryTwips(*Lne[9], EsquerdaLinha + LarguraLinha + 45, 210, 15, fundo - 210);
    ui::setGeometryTwips(*CmdFinalizar, Largura - EsquerdaLinha - 1215, fundo + 90, 1215, 375);
    setFixedSize(ui::twipsToPixels(Largura), ui::twipsToPixels(fundo + 90 + 375 + 150));
    centraGrade(*this);
}

void FrmParcelasLC::CalculaVencimentos() {
    // The leading :: calls the free function; without it the name would find this method. Its
    // result counts from 0, so row 1 reads datas[0].
    const auto datas = ::CalculaVencimentos(FrmBack->primeiroVencimento(), FrmBack->diasEntreParcelas(), n_);
    for (int i = 1; i <= n_; ++i) {
        TxtVencimento[i]->setText(datas[std::size_t(i - 1)].isValid() ? datas[std::size_t(i - 1)].toString(Formato) : DataVazia);
        PicParcela[i]->show();
    }
}

// Entry 0 is row 1. An amount that cannot be read stays in the list as an empty value, which keeps
// positions and rows in step.
std::vector<ValorParcela> FrmParcelasLC::valores() const {
    std::vector<ValorParcela> v;
    for (int i = 1; i <= n_; ++i) v.push_back(Currency::parse(TxtValor[i]->text()));
    return v;
}

// Rows up to a stay as they are and the rows after it are rewritten: with a = 2 of 5, rows 3, 4
// and 5 change, and with a = 0 all of them do. A refusal empties row a and returns the focus to
// it.
void FrmParcelasLC::DistribuiValores(int a) {
    auto v = valores();
    switch (::DistribuiValores(FrmBack->valorTotal(), v, a)) {
    case Distribuicao::Feita:
        for (int i = a + 1; i <= n_; ++i) TxtValor[i]->setText(mostra(*v[std::size_t(i - 1)]));
        break;
    case Distribuicao::Inalterada:
        break;
    case Distribuicao::TotalAtingido:
        recusa(QStringLiteral("Atenção!!! O valor total até esta parcela não pode ser maior ou igual ao valor do contrato."),
               TxtValor[a], TxtValor[a]);
        break;
    case Distribuicao::ParcelaInvalida:
        recusa(QStringLiteral("Atenção!!! O valor que você digitou para a %1ª parcela é inválido, pois não é possivel "
                              "distribuir valores nas parcelas restantes.")
                   .arg(a),
               TxtValor[a], TxtValor[a]);
        break;
    }
}

// ---- rows ----------------------------------------------------------------------------------------

void FrmParcelasLC::recusa(const QString& texto, QWidget* foco, ui::TextBox* esvaziar) {
    // Without a box to empty, the rejected text stays for the user to correct.
    Sessao().MsgEstilo = 16;
    Sessao().MsgTexto = texto;
    MostraMensagem();
    if (esvaziar) esvaziar->clear();
    if (foco) foco->setFocus();
}

void FrmParcelasLC::TxtValor_KeyPress(int i, int& keyAscii) {
    ui::TextBox& caixa = *TxtValor[i];
    if (keyAscii == '\r') {
        keyAscii = 0;
        // Enter leaves the row only with a readable amount other than 0,00; otherwise the focus
        // stays.
        if (Currency::parse(caixa.text()) && caixa.text() != QStringLiteral("0,00")) TxtVencimento[i]->setFocus();
        return;
    }
    if (keyAscii == '.' || keyAscii == ',') {
        // One decimal comma: a point types it too.
        QString fora = caixa.text();
        // The selection is about to be replaced, so its comma does not count: in "12,50" with
        // ",50" selected, a new comma is accepted.
        if (caixa.hasSelectedText()) fora.remove(caixa.selectionStart(), caixa.selectedText().size());
        keyAscii = fora.contains(u',') ? 0 : ',';
        return;
    }
    if (keyAscii == 8 || (keyAscii >= '0' && keyAscii <= '9')) return;
    keyAscii = 0;
}

void FrmParcelasLC::TxtValor_Change(int i) {
    const QString texto = TxtValor[i]->text();
    // Catches text that did not come through the key filter, such as a paste. A lone comma is let
    // through as the start of ",50".
    if (!texto.isEmpty() && texto != QStringLiteral(",") && !Currency::parse(texto)) TxtValor[i]->clear();
}

void FrmParcelasLC::TxtValor_LostFocus(int i) {
    // A box also loses focus while the window goes away, and no message may appear then. The last
    // row has nothing below it to redistribute.
    if (!isVisible() || i >= n_) return;
    ui::TextBox& caixa = *TxtValor[i];
    const auto valor = Currency::parse(caixa.text());
    // Laid out before the zero test, so that a typed "0" becomes "0,00" and is refused too.
    if (valor) caixa.setText(mostra(*valor));
    if (!valor || caixa.text() == QStringLiteral("0,00")) {
        Beep();
        recusa(QStringLiteral("Atenção!!! Esta valor não é válido. Digite um valor diferente de vazio e maior que zero."),
               &caixa, &caixa);
        return;
    }
    DistribuiValores(i);
}

void FrmParcelasLC::TxtVencimento_KeyPress(int i, int& keyAscii) {
    if (keyAscii != '\r') return;
    keyAscii = 0;
    // The first Enter on an empty date fills in today and stays; a second one moves on.
    if (TxtVencimento[i]->text() == DataVazia) {
        TxtVencimento[i]->setText(QDate::currentDate().toString(Formato));
        return;
    }
    // The last amount is disabled, so with 3 rows Enter on date 2 goes to date 3, and from there
    // to Finalizar.
    if (i >= n_)
        CmdFinalizar->setFocus();
    else if (TxtValor[i + 1]->isEnabled())
        TxtValor[i + 1]->setFocus();
    else
        TxtVencimento[i + 1]->setFocus();
}

void FrmParcelasLC::TxtVencimento_LostFocus(int i) {
    // An empty date may be left for later; confereParcelas refuses it at the finish.
    if (!isVisible() || TxtVencimento[i]->text() == DataVazia) return;
    if (!ValidaData(*TxtVencimento[i], AnoDigitado::CompletaPeloDia,
                    QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/aaaa'."))) {
        TxtVencimento[i]->setText(DataVazia);
        TxtVencimento[i]->setFocus();
    }
}

// ---- finishing -----------------------------------------------------------------------------------

void FrmParcelasLC::dica(const QString& texto) {
    if (QLabel* rotulo = hintLabel()) rotulo->setText(texto);
}

void FrmParcelasLC::CmdFinalizar_Click() { dica(QStringLiteral("Clique o mouse ou pressione <Esc>")); }

void FrmParcelasLC::CmdFinalizar_MouseUp() { FinalizaParcelamento(); }

bool FrmParcelasLC::confereParcelas() {
    // isVisibleTo asks whether the row itself is shown, whatever the state of the window. The
    // check stops at the first hidden row.
    for (int i = 1; i <= MaximoParcelas && PicParcela[i]->isVisibleTo(this); ++i) {
        const auto valor = Currency::parse(TxtValor[i]->text());
        if (!valor) {
            recusa(QStringLiteral("Atenção!!! Você deve digitar um valor válido para a %1ª parcela.").arg(i), TxtValor[i]);
            return false;
        }
        if (*valor <= Currency()) {
            recusa(QStringLiteral("Atenção!!! Você deve digitar um valor maior que zero para a %1ª parcela.").arg(i),
                   TxtValor[i], TxtValor[i]);
            return false;
        }
        if (!dataDe(TxtVencimento[i]->text()).isValid()) {
            recusa(QStringLiteral("Atenção!!! Você deve digitar uma data válida para a %1ª parcela.").arg(i), TxtVencimento[i]);
            return false;
        }
    }
    return true;
}

void FrmParcelasLC::FinalizaParcelamento() {
    if (!confereParcelas()) return;
    // confereParcelas has just passed, and setting the answer first keeps Form_Unload from asking.
    Retorno = QStringLiteral("Finalizado");
    unload();
}

std::vector<ParcelaGravada> FrmParcelasLC::parcelas() const {
    std::vector<ParcelaGravada> lista;
    // An unreadable amount would come out as zero and a bad date as invalid, so the list is to be
    // used only after confereParcelas has accepted the rows.
    for (int i = 1; i <= n_; ++i)
        lista.push_back({Currency::parse(TxtValor[i]->text()).value_or(Currency()), dataDe(TxtVencimento[i]->text())});
    return lista;
}

void FrmParcelasLC::Form_Unload(bool& cancel) {
    if (!Retorno.isEmpty()) return;
    Sessao().MsgEstilo = 35;
    Sessao().MsgTexto = QStringLiteral("Atenção!!! Deseja gerar o parcelamento?\r\rSim, para parcelar as contas a receber.\r"
                                       "Não, para gerar apenas uma conta a receber.");
    MostraMensagem();
    // 6 follows the message's Sim and 7 its Não; any other answer counts as giving up. A Sim with
    // a faulty row keeps the window open, with the focus on what must be corrected.
    switch (Sessao().MsgResposta) {
    case 6:
        if (confereParcelas())
            Retorno = QStringLiteral("Finalizado");
        else
            cancel = true;
        break;
    case 7:
        Retorno = QStringLiteral("SemParcelas");
        break;
    default:
        Retorno = QStringLiteral("Cancelado");
        break;
    }
}

void FrmParcelasLC::onFunctionKey(int keyCode, Qt::KeyboardModifiers) { TeclaAtalho(QString::number(keyCode)); }
