/*
 * Closes a maintenance note: the user types a number of instalments and the days between them,
 * adjusts the resulting values and due dates, and the note is stored with them. Form_Load takes
 * date, total and remark from the FrmManutencao it was opened on and shows any instalments already
 * stored. Leaving the count or interval box leads to MostraParcelas, which lays out the rows;
 * leaving a value box shares the rest of the total out again through DistribuiParcelas.
 * FinalizaNota gathers the rows with parcelas() and hands them to FechaNota along with the note's
 * own data. The outcome goes back through the note's Retorno, Observacao and TituloAcompanhado.
 */
#include "fleet/FrmFechaManutencao.h"

#include "core/Formatacao.h"
#include "core/GradeDeParcelas.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "core/ValidaData.h"
#include "fleet/FrmManutencao.h"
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
#include "platform/ui/Panel.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/Clock.h"
#include "registries/CaixaDeRegistro.h"

#include <QFrame>
#include <QLabel>

namespace {

// Measures are in twips. LarguraLinha leaves the same margin on both sides: 5400 - 2 * 240 = 4920.
constexpr int Largura = 5400;
constexpr int TopoPrimeira = 1980;
constexpr int Passo = 420;
constexpr int AlturaLinha = 390;
constexpr int EsquerdaLinha = 240;
constexpr int LarguraLinha = Largura - 2 * EsquerdaLinha;
const QString DataVazia = QStringLiteral("__/__/____");
const QString Formato = QStringLiteral("dd/MM/yyyy");
// The headings placed in criaControles repeat 1920, 1335 and 3540 as literals, so a column moved
// here has to be moved there too.
const MedidasDaGrade Medidas{EsquerdaLinha, TopoPrimeira, Passo, LarguraLinha, AlturaLinha, 60, 1800, 1920, 1335,
                             3300, 3540, 1215, true, 10};

std::optional<Currency> valorDe(const QString& texto) { return Currency::parse(texto.trimmed()); }
QString mostra(Currency valor) { return valor.toString(2, true); }
// An empty box gives nullopt, since toInt fails on empty text, while "0" gives a real 0. Callers
// use this to tell "not typed yet" from a number out of range.
std::optional<int> numeroDe(const QString& texto) {
    bool ok = false;
    const int n = texto.toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

}  // namespace

// The note's window is held by reference and both read and written until this one closes, so it
// must outlive this form.
FrmFechaManutencao::FrmFechaManutencao(FrmManutencao& nota, QWidget* parent) : ui::Form(parent), nota_(nota) {
    setObjectName(QStringLiteral("FrmFechaManutencao"));
    setWindowTitle(QStringLiteral("Fechamento da Nota de Manutenção"));
    criaControles();
}

FrmFechaManutencao::~FrmFechaManutencao() = default;

void FrmFechaManutencao::criaControles() {
    auto rotulo = [this](const QString& texto, int x, int y, int largura) {
        auto* r = new ui::Label(this);
        r->setText(texto);
        ui::setGeometryTwips(*r, x, y, largura, 255);
        return r;
    };
    auto numero = [this](const char* nome, int maximo, int y) {
        auto* c = new ui::TextBox(this);
        c->setObjectName(QString::fromLatin1(nome));
        c->setMaxLength(maximo);
        c->setAlignment(Qt::AlignRight);
        ui::setGeometryTwips(*c, 2700, y, 600, 315);
        ui::setHint(*c, QStringLiteral("Digite a quantidade de parcelas."));
        return c;
    };
    rotulo(QStringLiteral("Quantidade de pacelas:"), EsquerdaLinha, 150, 2400);
    TxtParcelas = numero("TxtParcelas", 2, 120);
    rotulo(QStringLiteral("Dias entre as parcelas:"), EsquerdaLinha, 540, 2400);
    TxtDias = numero("TxtDias", 3, 510);
    TxtObs = new ui::MultiLineTextBox(this);
    rotulo(QStringLiteral("&Observações:"), EsquerdaLinha, 900, 2400)->setBuddy(TxtObs);
    TxtObs->setObjectName(QStringLiteral("TxtObs"));
    // A remark is typed on one run: Enter goes on to the instalments.
    TxtObs->setEnterLeaves(true);
    ui::setGeometryTwips(*TxtObs, EsquerdaLinha, 1140, LarguraLinha, 450);
    ui::setHint(*TxtObs, QStringLiteral("Digite aqui quaisquer observações"));

    LblDivisao = rotulo(QStringLiteral("Divisão das Parcelas"), EsquerdaLinha, TopoPrimeira - 300, 1900);
    LblValor = rotulo(QStringLiteral("Valor"), EsquerdaLinha + 1920, TopoPrimeira - 300, 1335);
    LblValor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LblData = rotulo(QStringLiteral("Processamento"), EsquerdaLinha + 3540, TopoPrimeira - 300, 1500);
    // Rows count from 1, as the instalments do. Index 0 is no row: DistribuiParcelas takes 0 to
    // mean that no single value was typed.
    for (int i = 1; i <= MaximoParcelas; ++i) montaLinhaDaGrade(*this, i, Medidas);
    Lne[7] = linhaDaMoldura(*this, false);
    Lne[8] = linhaDaMoldura(*this, true);
    Lne[9] = linhaDaMoldura(*this, false);

    CmdFinalizar = new ui::CommandButton(this);
    CmdFinalizar->setObjectName(QStringLiteral("CmdFinalizar"));
    CmdFinalizar->setText(QStringLiteral("&Finalizar"));
    // In a Qt dialog an auto-default button can be pressed by Enter, and here Enter steps from box
    // to box.
    CmdFinalizar->setAutoDefault(false);
    ui::setHint(*CmdFinalizar, QStringLiteral("Finaliza a nota de manutenção"));
    cmdVoltar = new ui::CommandButton(this);
    cmdVoltar->setObjectName(QStringLiteral("cmdVoltar"));
    cmdVoltar->setText(QStringLiteral("&Voltar"));
    cmdVoltar->setAutoDefault(false);
    ui::setHint(*cmdVoltar, QStringLiteral("Retorna à tela de nota de manutenção de veículos"));

    for (int i = 1; i <= MaximoParcelas; ++i) {
        // i is captured by value because each connection outlives the loop and must keep its own
        // row number.
        connect(TxtValor[i], &ui::TextBox::gotFocus, this, [this, i] { entrada(TxtValor[i]); });
        connect(TxtVencimento[i], &ui::TextBox::gotFocus, this, [this, i] { entrada(TxtVencimento[i]); });
    }
    // Finishing hangs on the release of the left button, not on the click: CmdFinalizar_Click only
    // shows a hint, so activating the button from the keyboard stores nothing.
    connect(&ui::MouseEvents::of(*CmdFinalizar), &ui::MouseEvents::mouseUp, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers, int, int) {
                if (b == Qt::LeftButton) CmdFinalizar_MouseUp();
            });
    // Handlers such as TxtParcelas_KeyPress have no connect of their own here. This call comes
    // after the controls exist and carry their object names, which is what the matching goes by.
    ui::connectHandlersByName(*this);
    connect(&ui::MouseEvents::of(*this), &ui::MouseEvents::mouseMove, this,
            [this] { dica(QStringLiteral("Tela de fechamento de nota de manutenção")); });
}

// ---- opening ----------------------------------------------------------------------------------------

void FrmFechaManutencao::Form_Load() {
    // An empty Retorno means "not finished". FinalizaNota fills it only after a successful write,
    // and Form_Unload tests it.
    nota_.Retorno.clear();
    setHintLabel(nota_.Mensagem);
    PrimeiroVencimento = DataOuNulo(nota_.TxtData->text()).toDate();
    // A total that cannot be read counts as zero.
    ValorNota = valorDe(ui::figureText(*nota_.TxtTotal)).value_or(Currency());
    TxtObs->setPlainText(nota_.Observacao);
    // Zero means no rows: ajustaJanela then draws the short window. mostraGravadas leaves it so
    // when the note has no stored instalments.
    QtdParcelas = 0;
    IntervaloDias = 0;
    TxtParcelas->clear();
    TxtDias->clear();
    for (QWidget* w : {static_cast<QWidget*>(LblDivisao), static_cast<QWidget*>(LblValor),
                       static_cast<QWidget*>(LblData)})
        w->hide();
    for (int i = 1; i <= MaximoParcelas; ++i) {
        PicParcela[i]->hide();
        TxtValor[i]->clear();
        TxtVencimento[i]->setText(DataVazia);
    }
    try {
        mostraGravadas();
    } catch (const db::Error& erro) {
        // Unread, the stored instalments would be written over unseen: the
        // closing does not open, and the same press once the file is free
        // opens it with them.
        ContaErro(erro);
        unload();
        return;
    }
    ajustaJanela();
}

// A note closed before shows its instalments as stored, whatever its total
// says since; they are worked out again only when the count, the interval or
// a value is typed again.
void FrmFechaManutencao::mostraGravadas() {
    // Each pair holds the instalment's number and its data. The number is used directly as the row
    // index, so it has to lie between 1 and MaximoParcelas.
    const auto gravadas =
        ParcelasGravadas(Sessao().BancoDados, CodigoDaCaixa(*nota_.TxtFornecedor), nota_.TxtDocumento->text());
    if (gravadas.empty()) return;
    for (const auto& [p, parcela] : gravadas) {
        TxtValor[p]->setText(parcela.valor ? mostra(*parcela.valor) : QString());
        TxtVencimento[p]->setText(AplicaMascara(parcela.vencimento.isValid() ? QVariant(parcela.vencimento) : QVariant(), 6));
    }
    // The count is the number of the last pair, not the size of the list, which relies on the list
    // coming in ascending order.
    QtdParcelas = gravadas.back().first;
    const QDate d1 = DataOuNulo(TxtVencimento[1]->text()).toDate();
    const QDate d2 = QtdParcelas >= 2 ? DataOuNulo(TxtVencimento[2]->text()).toDate() : QDate();
    // The interval is worked out from the first two due dates: 10/03 and 09/04 give 30. With one
    // instalment, or a date missing, it is 0.
    IntervaloDias = d1.isValid() && d2.isValid() ? int(d1.daysTo(d2)) : 0;
    // Both members are set before the boxes and hold the same numbers, so MostraParcelas finds
    // nothing changed and shows the stored values and dates without working them out again.
    TxtParcelas->setText(QStringLiteral("%1").arg(QtdParcelas, 2, 10, QChar(u'0')));
    TxtDias->setText(QString::number(IntervaloDias));
    MostraParcelas();
}

// Does nothing until both count and interval are typed. Values and dates are recalculated only if
// one of the two differs from what is on screen; otherwise leaving a box untouched would wipe
// amounts and dates edited by hand.
void FrmFechaManutencao::MostraParcelas() {
    const auto n = numeroDe(TxtParcelas->text());
    const auto dias = numeroDe(TxtDias->text());
    if (!n || !dias) return;
    const bool mudou = *n != QtdParcelas || *dias != IntervaloDias;
    // Checked before the members change, so a refused count leaves the rows on screen and
    // QtdParcelas as they were.
    if (mudou && !TotalDivisivel(ValorNota, *n)) {
        diz(QStringLiteral("Atenção!!! O valor da nota não pode ser dividido em %1 parcelas: cada parcela deve "
                           "receber ao menos 0,01.")
                .arg(*n),
            16);
        TxtParcelas->clear();
        TxtParcelas->setFocus();
        return;
    }
    // These must be set before DistribuiParcelas and ajustaJanela, which read the members and not
    // the boxes.
    QtdParcelas = *n;
    IntervaloDias = *dias;
    for (QWidget* w : {static_cast<QWidget*>(LblDivisao), static_cast<QWidget*>(LblValor),
                       static_cast<QWidget*>(LblData)})
        w->show();
    if (mudou) DistribuiParcelas(0);
    const auto datas = CalculaVencimentos(PrimeiroVencimento, IntervaloDias, QtdParcelas);
    for (int i = 1; i <= MaximoParcelas; ++i) {
        if (i > QtdParcelas) {
            PicParcela[i]->hide();
            // Rows past the count are emptied as well as hidden, so that raising the count later
            // does not bring old figures back.
            TxtValor[i]->clear();
            TxtVencimento[i]->setText(DataVazia);
            continue;
        }
        PicParcela[i]->show();
        // The last row cannot be typed in, because it takes whatever the others leave of the
        // total. With three instalments, rows 1 and 2 are open and row 3 is closed.
        TxtValor[i]->setEnabled(i < QtdParcelas);
        if (mudou) {
            const QDate d = datas[std::size_t(i - 1)];
            TxtVencimento[i]->setText(d.isValid() ? d.toString(Formato) : DataVazia);
        }
    }
    ajustaJanela();
}

void FrmFechaManutencao::ajustaJanela() {
    // With three rows the last one ends at 1980 + 420 * 2 + 390 = 3210, so fundo is 3330 and the
    // window 3945 twips high. With none, base is 1680, fundo 1800 and the height 2415.
    const int base = QtdParcelas > 0 ? TopoPrimeira + Passo * (QtdParcelas - 1) + AlturaLinha : TopoPrimeira - 300;
    const int fundo = base + 120;
    const bool grade = QtdParcelas > 0;
    for (int l : {7, 8, 9}) Lne[std::size_t(l)]->setVisible(grade);
    // Lne[7] and Lne[9] are the left and right sides of the frame and Lne[8] its bottom; the sides
    // start 60 twips above the first row and reach down to fundo.
    ui::setGeometryTwips(*Lne[7], EsquerdaLinha - 60, TopoPrimeira - 60, 15, fundo - TopoPrimeira + 60);
    ui::setGeometryTwips(*Lne[8], EsquerdaLinha - 60, fundo, LarguraLinha + 120, 15);
    ui::setGeometryTwips(*Lne[9], EsquerdaLinha + LarguraLinha + 45, TopoPrimeira - 60, 15, fundo - TopoPrimeira + 60);
    ui::setGeometryTwips(*CmdFinalizar, Largura - EsquerdaLinha - 2600, fundo + 90, 1215, 375);
    ui::setGeometryTwips(*cmdVoltar, Largura - EsquerdaLinha - 1215, fundo + 90, 1215, 375);
    setFixedSize(ui::twipsToPixels(Largura), ui::twipsToPixels(fundo + 90 + 375 + 150));
    centraGrade(*this);
}

// k is the row whose value was just typed, or 0 to divide the whole total afresh.
// distribuiNasLinhas answers with an empty text on success and otherwise with the reason to show.
void FrmFechaManutencao::DistribuiParcelas(int k) {
    if (const QString recusada = distribuiNasLinhas(*this, ValorNota, QtdParcelas, k); !recusada.isEmpty()) {
        diz(recusada, 16);
        TxtValor[k]->clear();
        TxtValor[k]->setFocus();
    }
}

// ---- boxes ------------------------------------------------------------------------------------------

// Rows and the interval wait for the count and the interval before them.
bool FrmFechaManutencao::entrada(QWidget* caixa) {
    // TxtDias is exempt, or it would send the focus to itself. If the count is empty too,
    // TxtDias_GotFocus passes the focus on to TxtParcelas, so the user ends up at the first box
    // missing.
    if (caixa != TxtDias && TxtDias->text().isEmpty()) {
        TxtDias->setFocus();
        return false;
    }
    return true;
}

void FrmFechaManutencao::TxtParcelas_KeyPress(int& keyAscii) {
    if (keyAscii == ui::vbKeyReturn) {
        // Zeroing keyAscii swallows the key. Enter on an empty box fills in one instalment.
        keyAscii = 0;
        if (TxtParcelas->text().isEmpty()) TxtParcelas->setText(QStringLiteral("01"));
        TxtDias->setFocus();
        return;
    }
    // Codes below 32 pass, so that Backspace and other control keys keep working; of the printable
    // characters only digits do.
    if (keyAscii >= 32 && (keyAscii < '0' || keyAscii > '9')) keyAscii = 0;
}

void FrmFechaManutencao::TxtParcelas_LostFocus() {
    const auto n = numeroDe(TxtParcelas->text());
    if (!n) {
        TxtParcelas->clear();
        return;
    }
    // Padded to two digits, so 5 becomes "05". The range is tested afterwards, and 0 is refused
    // along with counts above MaximoParcelas.
    TxtParcelas->setText(QStringLiteral("%1").arg(*n, 2, 10, QChar(u'0')));
    if (*n >= 1 && *n <= MaximoParcelas) {
        MostraParcelas();
        return;
    }
    diz(QStringLiteral("Digite uma quantidade de parcelas entre 1 e 12."), 64);
    TxtParcelas->clear();
    TxtParcelas->setFocus();
}

void FrmFechaManutencao::TxtDias_GotFocus() {
    if (TxtParcelas->text().isEmpty()) TxtParcelas->setFocus();
}

void FrmFechaManutencao::TxtDias_KeyPress(int& keyAscii) {
    if (keyAscii == ui::vbKeyReturn) {
        keyAscii = 0;
        if (TxtDias->text().isEmpty()) TxtDias->setText(QStringLiteral("30"));
        // Moving the focus away fires TxtDias_LostFocus, which is what builds the rows; the 30
        // filled in for an empty box must therefore be set first.
        TxtObs->setFocus();
        return;
    }
    if (keyAscii >= 32 && (keyAscii < '0' || keyAscii > '9')) keyAscii = 0;
}

// The first box of the instalments the user may still change.
void FrmFechaManutencao::TxtObs_Enter() {
    // With a single instalment MostraParcelas has disabled TxtValor[1], since 1 < 1 is false, and
    // Enter goes to its due date instead.
    if (TxtValor[1]->isEnabled())
        TxtValor[1]->setFocus();
    else if (TxtVencimento[1]->isEnabled())
        TxtVencimento[1]->setFocus();
    else
        CmdFinalizar->setFocus();
}

void FrmFechaManutencao::TxtDias_LostFocus() {
    if (numeroDe(TxtDias->text()))
        MostraParcelas();
    else
        TxtDias->clear();
}

void FrmFechaManutencao::TxtValor_KeyPress(int i, int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) {
        teclaDoValor(keyAscii, true);
        return;
    }
    keyAscii = 0;
    confirmaValorDaLinha(*TxtValor[i], *TxtVencimento[i], [this](const QString& recusa) { diz(recusa, 16, true); });
}


void FrmFechaManutencao::TxtValor_LostFocus(int i) {
    // Focus is also lost while the window closes, when a message or a setFocus would be out of
    // place. The last row is skipped because its value is the remainder and not something typed.
    if (!isVisible() || i >= QtdParcelas) return;
    if (aceitaValorDaLinha(*TxtValor[i], [this](const QString& recusa) { diz(recusa, 16, true); }))
        DistribuiParcelas(i);
    else
        TxtValor[i]->setFocus();
}

void FrmFechaManutencao::TxtVencimento_KeyPress(int i, int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    avancaDoVencimento(*this, i, QtdParcelas, *CmdFinalizar);
}

void FrmFechaManutencao::TxtVencimento_LostFocus(int i) {
    // A mask left blank is let through without a message; parcelas() then looks for a date in that
    // blank text.
    if (!isVisible() || TxtVencimento[i]->text() == DataVazia) return;
    if (!ValidaData(*TxtVencimento[i], AnoDigitado::CompletaPeloDia,
                    QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/aaaa'.")))
        TxtVencimento[i]->setFocus();
}

// ---- finishing ------------------------------------------------------------------------------------

void FrmFechaManutencao::dica(const QString& texto) {
    if (QLabel* rotulo = hintLabel()) rotulo->setText(texto);
}

// Message and answer travel through fields of the shared session, so the answer is read as soon as
// MostraMensagem returns, before another message can replace it.
int FrmFechaManutencao::diz(const QString& texto, int estilo, bool bipa) {
    Session& sessao = Sessao();
    sessao.MsgEstilo = qint16(estilo);
    sessao.MsgTexto = texto;
    if (bipa) Beep();
    MostraMensagem();
    return sessao.MsgResposta;
}

void FrmFechaManutencao::CmdFinalizar_Click() { dica(QStringLiteral("Clique o mouse ou pressione <Esc>")); }

void FrmFechaManutencao::CmdFinalizar_MouseUp() {
    // The window stays open only if parcelas() refused the values, so that they can be corrected.
    if (FinalizaNota()) unload();
}

void FrmFechaManutencao::cmdVoltar_Click() { unload(); }

void FrmFechaManutencao::onEscape() {
    // Any answer but yes closes the window without storing the note; Form_Unload still carries the
    // typed remark back to it.
    if (diz(QStringLiteral("Atenção!!! Deseja finalizar a nota de manutenção?"), 36) == ui::vbYes) {
        CmdFinalizar_MouseUp();
        return;
    }
    unload();
}

// Returns nullopt after telling the user that the values do not fit the total. An empty list is a
// valid result: the note is closed without instalments.
std::optional<std::vector<ParcelaDaNota>> FrmFechaManutencao::parcelas() {
    std::vector<ParcelaDaNota> lista;
    const auto v = valoresDasLinhas(*this, QtdParcelas);
    for (int i = 1; i <= QtdParcelas; ++i)
        lista.push_back({v[std::size_t(i - 1)], DataOuNulo(TxtVencimento[i]->text()).toDate()});
    if (QtdParcelas == 0) return lista;
    // The last instalment takes what the others leave of the total.
    const Currency ultima = ValorNota - SomaParcelas(v, 1, QtdParcelas - 1);
    if (ultima <= Currency()) {
        // The row to correct is the one before the last, which is closed to typing. max keeps the
        // index at 1 when there is only one instalment.
        const int anterior = std::max(QtdParcelas - 1, 1);
        diz(QStringLiteral("Atenção!!! O valor que você digitou para a %1ª parcela é inválido, pois não é possivel "
                           "distribuir valores nas parcelas restantes.")
                .arg(anterior),
            16);
        TxtValor[anterior]->setFocus();
        return std::nullopt;
    }
    lista.back().valor = ultima;
    // The row is rewritten so that the screen shows the amount being stored.
    TxtValor[QtdParcelas]->setText(mostra(ultima));
    return lista;
}

// True means the window may close, not that the note was stored: refusals and errors the user does
// not retry return true as well. Success is told by Retorno being "Finalizado".
bool FrmFechaManutencao::FinalizaNota() {
    const auto linhas = parcelas();
    if (!linhas) return false;
    CabecalhoDaNota cabecalho = nota_.cabecalho();
    // The remark comes from this window, as the note's copy may be older than what was typed here.
    cabecalho.observacao = TxtObs->toPlainText();
    // Repeats only when the user asks to try again. Header and instalments stay as gathered above,
    // while items, retrato and titulosMostrados are read from the note again on each attempt.
    for (;;) {
        // Created inside the loop so that each attempt shows the busy cursor again after desfeita
        // released it for the message.
        ui::BusyCursor ampulheta;
        // The transaction is undone by the time anything is told: no desk
        // waits while the user reads.
        const auto desfeita = [&] {
            ampulheta.release();
            nota_.Retorno.clear();
        };
        try {
            // The note's header boxes are the window's below.
            EscreveComCodigos(nota_, [&] {
                nota_.TituloAcompanhado = FechaNota(Sessao().BancoDados, cabecalho, nota_.itens(), *linhas,
                                                    nota_.retrato(), nota_.titulosMostrados(), Sessao().UsuarioAtual)
                                              .value_or(QString());
            });
            // Reached only if nothing was thrown, so Retorno never reports a write that failed.
            nota_.Retorno = QStringLiteral("Finalizado");
            nota_.Observacao = cabecalho.observacao;
            return true;
        } catch (const RecusaDoFechamento& recusa) {
            desfeita();
            diz(recusa.mensagem(), 48);
            return true;
        } catch (const CodigoNaoCadastrado& recusa) {
            desfeita();
            AvisaNaoCadastrado(recusa);
            return true;
        } catch (const ErroNoCabecalho& erro) {
            desfeita();
            if (TentaDeNovo(erro, {.texto = QStringLiteral("Atenção!!!\r\rOcorreu um erro na gravação da nota de "
                                                           "manutenção.\r\r'%1'\r\rDeseja tentar novamente?"),
                                   .estilo = 52}) != RespostaAoErro::Repete)
                return true;
        } catch (const ErroNoLancamento& erro) {
            desfeita();
            if (TentaDeNovo(erro,
                            {.texto = QStringLiteral("Atenção!!!\r\rOcorreu um erro em um dos lançamentos da nota "
                                                     "de manutenção na ficha do veículo.\r\r'%1'\r\rDeseja "
                                                     "tentar novamente?"),
                             .estilo = 52}) != RespostaAoErro::Repete)
                return true;
        } catch (const db::Error& erro) {
            desfeita();
            ContaErro(erro, {.texto = QStringLiteral("Atenção!!!\r\rOcorreu um erro na finalização desta Nota de "
                                                     "Manutenção.\r\r'%1'\r\rPor favor, tente novamente.")});
            return true;
        }
    }
}

void FrmFechaManutencao::Form_Unload(bool&) {
    // Keeps a remark typed before leaving without finishing, so that Form_Load shows it when the
    // closing is opened again on the same note window. After a successful finish FinalizaNota has
    // already copied it.
    if (nota_.Retorno.isEmpty() && TxtObs->toPlainText() != nota_.Observacao) nota_.Observacao = TxtObs->toPlainText();
}
