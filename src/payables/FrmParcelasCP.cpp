/*
 * Runs the grid that splits a payable title into instalments, from filling the rows to storing
 * them. Form_Load hides and empties all rows, then MontaParcelas fills as many as the caller's
 * title asks for and ajustaJanela shrinks the window around them. Key and focus handlers guide the
 * user from box to box, but confereParcelas is the check that decides whether anything is written.
 * The button and the closing question both pass through FinalizaParcelamento, which leaves the
 * outcome in Retorno. Form_Unload reads Retorno to tell an unanswered grid from a settled one, so
 * it has to be set before the window is closed by code.
 */
#include "payables/FrmParcelasCP.h"

#include "core/Formatacao.h"
#include "core/GradeDeParcelas.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "core/TeclaAtalho.h"
#include "core/ValidaData.h"
#include "payables/ParcelasCP.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "registries/Numeracao.h"

#include <QFrame>
#include <QLabel>

#include <algorithm>
#include <optional>

namespace {

// Measures are in twips. The row builder, through Medidas, and ajustaJanela share these constants,
// so a new height or spacing moves rows and frame together. Passo 405 less AlturaLinha 375 leaves
// 30 twips between rows.
constexpr int TopoPrimeira = 240;
constexpr int Passo = 405;
constexpr int AlturaLinha = 375;
constexpr int EsquerdaLinha = 240;
constexpr int LarguraLinha = 4995;
constexpr int LarguraBotao = 1215;
const QString DataVazia = QStringLiteral("__/__/____");
const QString Formato = QStringLiteral("dd/MM/yyyy");
const QString Zero = QStringLiteral("0,00");
const MedidasDaGrade Medidas{EsquerdaLinha, TopoPrimeira, Passo, LarguraLinha, AlturaLinha, 0, 2160, 2220, 1215,
                             3480, 3720, 1215, true, 10};


// The message travels through fields of the shared Session: style and text must be set before
// MostraMensagem runs, and the answer is read from MsgResposta right after it. A later message can
// replace that answer, so callers use the returned value.
int diz(const QString& texto, int estilo, bool bipa = false) {
    Session& sessao = Sessao();
    sessao.MsgEstilo = qint16(estilo);
    sessao.MsgTexto = texto;
    if (bipa) Beep();
    MostraMensagem();
    return sessao.MsgResposta;
}

// A row's write failed; the question comes after the transaction was undone.
struct FalhaNaParcela {
    // Deliberately unrelated to db::Error by inheritance: GeraParcelas can then offer a retry for
    // a failed row, while a failure of the transaction itself lands in the other handler and ends
    // the attempt.
    db::Error erro;
};

}  // namespace

FrmParcelasCP::FrmParcelasCP(QWidget* parent) : ui::Form(parent) {
    setObjectName("FrmParcelasCP");
    setWindowTitle(QStringLiteral("Parcelamento de Contas a Pagar"));
    // All 24 rows are built once, because Form_Load touches each of them whatever the number of
    // instalments; rows are later shown or hidden, not created.
    for (int i = 1; i <= MaximoParcelas; ++i) montaLinhaDaGrade(*this, i, Medidas);
    // Four slots of Lne are filled here; the others stay null and must not be dereferenced.
    Lne[0] = linhaDaMoldura(*this, true);
    Lne[7] = linhaDaMoldura(*this, false);
    Lne[8] = linhaDaMoldura(*this, true);
    Lne[9] = linhaDaMoldura(*this, false);

    CmdFinalizar = new ui::CommandButton(this);
    CmdFinalizar->setObjectName("CmdFinalizar");
    CmdFinalizar->setText(QStringLiteral("Gravar"));
    // Enter moves from box to box in this grid, so the button must not be picked up by Qt as a
    // dialog's automatic default and react to that key.
    CmdFinalizar->setAutoDefault(false);
    ui::setHint(*CmdFinalizar, QStringLiteral("Gera o parcelamento."));
    connect(CmdFinalizar, &QPushButton::clicked, this, &FrmParcelasCP::CmdFinalizar_Click);
    // Saving hangs on the release of the left mouse button, not on clicked, which also fires from
    // the keyboard and here only shows a hint.
    connect(&ui::MouseEvents::of(*CmdFinalizar), &ui::MouseEvents::mouseUp, this, [this](Qt::MouseButton botao) {
        if (botao == Qt::LeftButton) CmdFinalizar_MouseUp();
    });
    connect(&ui::MouseEvents::of(*this), &ui::MouseEvents::mouseMove, this,
            [this] { dica(QStringLiteral("Tela de parcelamento de Contas a Pagar")); });
}

FrmParcelasCP::~FrmParcelasCP() = default;

// ---- opening -------------------------------------------------------------------

void FrmParcelasCP::Form_Load() {
    // An empty Retorno means "not decided yet" to Form_Unload. A value left from an earlier
    // showing would let the window close without its question.
    Retorno.clear();
    totalParcelas_ = 0;
    for (int i = 1; i <= MaximoParcelas; ++i) {
        PicParcela[i]->hide();
        TxtValor[i]->clear();
        TxtVencimento[i]->setText(DataVazia);
    }
    if (Chamador) {
        setHintLabel(Chamador->linhaDeDicas());
        MontaParcelas();
    }
    // Runs last because the size depends on totalParcelas_, which MontaParcelas sets.
    ajustaJanela();
}

void FrmParcelasCP::MontaParcelas() {
    const TituloParcelado titulo = Chamador->tituloParcelado();
    // Text that is not a number gives 0 and shows no row; "30" is cut to 24, the last index the
    // arrays hold.
    totalParcelas_ = std::clamp(titulo.parcela.toInt(), 0, MaximoParcelas);
    const int dias = titulo.diasEntreParcelas.toInt();
    const std::optional<Currency> valor = Currency::parse(titulo.valor);
    QDate vencimento = QDate::fromString(titulo.vencimento, Formato);
    for (int i = 1; i <= totalParcelas_; ++i) {
        TxtVencimento[i]->setText(vencimento.isValid() ? vencimento.toString(Formato) : DataVazia);
        // Each date is built on the one before: with 30 days between instalments, rows 1, 2 and 3
        // fall 0, 30 and 60 days after the title's due date. Adding days to an invalid date leaves
        // it invalid, so an unreadable due date gives every row the blank mask.
        vencimento = vencimento.addDays(dias);
        // Every row proposes the whole amount; the user splits it.
        TxtValor[i]->setText(valor ? valor->toString(2, true) : QString());
        PicParcela[i]->show();
    }
}

void FrmParcelasCP::ajustaJanela() {
    // Keeps room for one row even when none is shown.
    const int ultima = std::max(totalParcelas_, 1);
    // For 3 rows: 240 + 405 * 2 + 375 + 405 = 1830. The bottom line is drawn at 1830 - 285 = 1545,
    // which is 120 below the end of the last row at 1425.
    const int fundo = TopoPrimeira + Passo * (ultima - 1) + AlturaLinha + 405;
    const int direita = EsquerdaLinha + LarguraLinha + 60;
    ui::setGeometryTwips(*Lne[0], EsquerdaLinha - 120, 120, direita - EsquerdaLinha + 120, 15);
    ui::setGeometryTwips(*Lne[7], EsquerdaLinha - 120, 120, 15, fundo - 285 - 120);
    ui::setGeometryTwips(*Lne[8], EsquerdaLinha - 120, fundo - 285, direita - EsquerdaLinha + 120, 15);
    ui::setGeometryTwips(*Lne[9], direita, 120, 15, fundo - 285 - 120);
    ui::setGeometryTwips(*CmdFinalizar, direita + 120, 120, LarguraBotao, 855);
    // With a single row fundo is 1020, less than the 1095 the button needs with its margins, so
    // the button sets the height; from two rows on (1425) the rows do.
    setFixedSize(ui::twipsToPixels(direita + 120 + LarguraBotao + 120),
                 ui::twipsToPixels(std::max(fundo, 855 + 240) + 225));
    // Centring comes after the resize, since the position depends on the final size.
    centraGrade(*this);
}

void FrmParcelasCP::dica(const QString& texto) {
    // Without a caller Form_Load sets no hint label, so a null one is expected here.
    if (QLabel* rotulo = hintLabel()) rotulo->setText(texto);
}

// The message is shown first and the focus moved once it has been answered, so the user returns
// straight to the offending box.
void FrmParcelasCP::recusa(const QString& texto, QWidget* foco) {
    diz(texto, 16);
    foco->setFocus();
}

// ---- editing a row -------------------------------------------------------------------

void FrmParcelasCP::TxtValor_KeyPress(int i, int& keyAscii) {
    ui::TextBox* caixa = TxtValor[i];
    if (keyAscii == ui::vbKeyReturn) {
        keyAscii = 0;
        // Enter is swallowed in either case, but the focus advances only when the amount can be
        // read and is not "0,00"; otherwise the user stays in the box.
        if (caixa->text() != Zero && Currency::parse(caixa->text())) TxtVencimento[i]->setFocus();
        return;
    }
    if (keyAscii == '.' || keyAscii == ',') {
        // Looks at the text as it will be once the selection is replaced. With "12,50" fully
        // selected a new comma is accepted; with nothing selected it is dropped as a second one. A
        // typed point becomes a comma.
        const QString fora = caixa->text().remove(caixa->selectionStart(), caixa->selectedText().size());
        keyAscii = fora.contains(u',') ? 0 : ',';
        return;
    }
    // Control keys reach the window (Esc closes it); other characters but digits are dropped.
    if (keyAscii >= 32 && (keyAscii < '0' || keyAscii > '9')) keyAscii = 0;
}

void FrmParcelasCP::TxtValor_Change(int i) {
    const QString texto = TxtValor[i]->text();
    // A lone comma is let through because it is a valid start for an amount such as ",5". Empty
    // text is skipped too, so the change caused by clear() does no further work.
    if (!texto.isEmpty() && texto != QStringLiteral(",") && !Currency::parse(texto)) TxtValor[i]->clear();
}

void FrmParcelasCP::TxtValor_LostFocus(int i) {
    ui::TextBox* caixa = TxtValor[i];
    // An empty box may be left without complaint; confereParcelas refuses it when the user saves.
    if (caixa->text().isEmpty()) return;
    const std::optional<Currency> valor = Currency::parse(caixa->text());
    if (valor) caixa->setText(valor->toString(2, true));
    if (valor && *valor > Currency()) return;
    diz(QStringLiteral("Atenção!!! Esta valor não é válido. Digite um valor diferente de vazio e maior que zero."), 16,
        true);
    caixa->clear();
    caixa->setFocus();
}

void FrmParcelasCP::TxtVencimento_KeyPress(int i, int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // Enter on a blank date accepts today. The focus then goes to the amount of the next row, or
    // to the button after the last: with 3 rows, 1 to 2, 2 to 3, 3 to the button.
    if (TxtVencimento[i]->text() == DataVazia) TxtVencimento[i]->setText(Clock::today().toString(Formato));
    if (i < totalParcelas_)
        TxtValor[i + 1]->setFocus();
    else
        CmdFinalizar->setFocus();
}

void FrmParcelasCP::TxtVencimento_LostFocus(int i) {
    ui::MaskEdBox* caixa = TxtVencimento[i];
    // A blank mask may be left for later, but a date that ValidaData rejects pulls the focus back.
    if (caixa->text() == DataVazia || ValidaData(*caixa)) return;
    caixa->setFocus();
}

// ---- finishing ------------------------------------------------------------------------

void FrmParcelasCP::CmdFinalizar_Click() { dica(QStringLiteral("Clique o mouse ou pressione <Esc>")); }

void FrmParcelasCP::CmdFinalizar_MouseUp() {
    if (FinalizaParcelamento()) unload();
}

bool FrmParcelasCP::confereParcelas() {
    // Rows are shown from 1 without gaps, so the first hidden one ends the list. isVisibleTo(this)
    // asks about the row relative to the form and, unlike isVisible, does not depend on the form
    // itself being on screen.
    for (int i = 1; i <= MaximoParcelas && PicParcela[i]->isVisibleTo(this); ++i) {
        const std::optional<Currency> valor = Currency::parse(TxtValor[i]->text());
        if (!valor) {
            recusa(QStringLiteral("Atenção!!! Você deve digitar um valor válido para a %1ª parcela.").arg(i),
                   TxtValor[i]);
            return false;
        }
        if (*valor <= Currency()) {
            TxtValor[i]->clear();
            recusa(QStringLiteral("Atenção!!! Você deve digitar um valor maior que zero para a %1ª parcela.").arg(i),
                   TxtValor[i]);
            return false;
        }
        // The blank mask does not parse as a date, so a row left without one is refused here as
        // well.
        if (!QDate::fromString(TxtVencimento[i]->text(), Formato).isValid()) {
            recusa(QStringLiteral("Atenção!!! Você deve digitar uma data válida para a %1ª parcela.").arg(i),
                   TxtVencimento[i]);
            return false;
        }
    }
    return true;
}

bool FrmParcelasCP::FinalizaParcelamento() {
    // Checking precedes the busy cursor, so refusals are shown with the normal one. The result
    // true means only that the rows passed and a write was tried; success or failure is told by
    // Retorno.
    if (!confereParcelas()) return false;
    ui::BusyCursor ampulheta;
    const bool gravadas = GeraParcelas();
    ampulheta.release();
    Retorno = gravadas ? QStringLiteral("Finalizado") : QStringLiteral("Falhou");
    return true;
}

bool FrmParcelasCP::GeraParcelas() {
    if (!Chamador) return false;
    const db::Database& banco = Sessao().BancoDados;
    const TituloParcelado titulo = Chamador->tituloParcelado();
    for (;;) {
        try {
            // Declared inside the try so that its destructor runs before either handler: no
            // transaction stays open while the user reads the message. Each retry begins a new
            // one.
            db::Transaction escrita(banco);
            for (int i = 1; i <= totalParcelas_; ++i) GravaParcela(titulo, i);
            escrita.commit();
            return true;
        } catch (const FalhaNaParcela& falha) {
            // The rows written so far were undone with the transaction; Yes
            // writes them all again.
            const int resposta =
                diz(QStringLiteral("Atenção!!! Ocorreu um erro na gravação de uma conta a pagar.\r\r") +
                        falha.erro.description() + QStringLiteral("\r\rDeseja tentar novamente?"),
                    52);
            if (resposta != ui::vbYes) return false;
        } catch (const db::Error& erro) {
            diz(QStringLiteral("Atenção!!! Ocorreu um erro na geração das parcelas de contas a pagar.\r\r'") +
                    erro.description() + QStringLiteral("'"),
                48);
            return false;
        }
    }
}

void FrmParcelasCP::GravaParcela(const TituloParcelado& titulo, int i) {
    try {
        InsereComProximoCodigo(Sessao().BancoDados, QStringLiteral("ContaPagar"), QStringLiteral("Controle"), 5, 1,
                               [&](db::Recordset& rs) {
            rs[QStringLiteral("Empresa")] = CodigoDigitado(titulo.empresa, 3);
            rs[QStringLiteral("DescEmpresa")] = titulo.descEmpresa;
            // Seven characters of the document number are kept and the row number added:
            // "123456789" becomes "1234567/3" in row 3 and "1234567/12" in row 12, never more than
            // ten characters.
            rs[QStringLiteral("Documento")] = titulo.documento.left(7) + QStringLiteral("/%1").arg(i);
            rs[QStringLiteral("TipoDoc")] = CodigoDigitado(titulo.tipoDoc, 3);
            rs[QStringLiteral("DescTipoDoc")] = titulo.descTipoDoc;
            rs[QStringLiteral("Fornecedor")] = CodigoDigitado(titulo.fornecedor, 5);
            rs[QStringLiteral("DescFornecedor")] = titulo.descFornecedor;
            rs[QStringLiteral("Grupo")] = CodigoDigitado(titulo.grupo, 4);
            rs[QStringLiteral("DescGrupo")] = titulo.descGrupo;
            rs[QStringLiteral("Emissao")] = DataOuNulo(titulo.emissao);
            rs[QStringLiteral("Processamento")] = DataOuNulo(titulo.processamento);
            rs[QStringLiteral("Data")] = DataOuNulo(TxtVencimento[i]->text());
            rs[QStringLiteral("Valor")] = Currency::parse(TxtValor[i]->text());
            rs[QStringLiteral("ValorAtual")] = Currency::parse(TxtValor[i]->text());
            rs[QStringLiteral("Autoriza")] = CodigoDigitado(titulo.autoriza, 3);
            rs[QStringLiteral("DescAutoriza")] = titulo.descAutoriza;
            rs[QStringLiteral("Observacao")] = titulo.observacao;
            rs[QStringLiteral("QuantidadeParcelas")] = titulo.parcela;
            rs[QStringLiteral("Baixado")] = QStringLiteral("N");
        });
    } catch (const db::Error& erro) {
        // Marks the error as belonging to a row, which is what makes GeraParcelas offer another
        // try.
        throw FalhaNaParcela{erro};
    }
}

// ---- closing and keys -------------------------------------------------------------------

void FrmParcelasCP::Form_Unload(bool& cancel) {
    // Already settled, by the button or by an earlier closing attempt: close without asking.
    if (!Retorno.isEmpty()) return;
    if (diz(QStringLiteral("Atenção!!! Deseja gerar o parcelamento?"), 36) != ui::vbYes) {
        Retorno = QStringLiteral("Cancelado");
        return;
    }
    FinalizaParcelamento();
    // A refused row leaves Retorno empty, so the window stays and the next attempt asks again.
    // After "Falhou" it also stays, but the next attempt closes it at once with that result.
    cancel = Retorno != QStringLiteral("Finalizado");
}

void FrmParcelasCP::onFunctionKey(int keyCode, Qt::KeyboardModifiers shift) {
    // The key code is passed on as decimal text, so 116 goes as "116"; combinations with Shift,
    // Ctrl or Alt are ignored.
    if (shift == Qt::NoModifier) TeclaAtalho(QString::number(keyCode));
}
