// The title half of the payables window: the title number, its display and
// the display of its last settlement, saving, changing, deleting and moving
// a title to another budget account, with its supplier-ledger row.

#include "payables/FrmLancCPagar.h"
#include "payables/TituloCP.h"

#include "banking/GeraCodigo.h"
#include "core/Consultas.h"
#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "registries/Numeracao.h"

#include <QApplication>

namespace {

// What an empty date box returns as its text. Testing such a box with isEmpty would miss it, so
// the checks compare with this.
const QString DataVazia = QStringLiteral("__/__/____");
const QString FormatoValor = QStringLiteral("##,##0.00");
const QString Zero = QStringLiteral("0,00");

constexpr int LarguraControle = 5;
// The message in TxtParcela_LostFocus spells out the same limit in words for the user, so both
// change together.
constexpr int MaximoParcelas = 24;

// Which write of a save failed, for the question that follows.
enum class Passo { Titulo, Ficha };
// The title may no longer be written: the write is undone before saying why.
struct Recusa {};

// Turns a null column into an empty text, which the callers then test with isEmpty.
QString texto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// The title row can no longer be changed from this window.
bool pago(const db::Recordset& rs) {
    // A part payment is enough: a title with 200,00 paid and Baixado not yet S counts as paid. The
    // test is for null, so a stored zero in ValorPago counts as well.
    return rs[QStringLiteral("Baixado")].toString() == QStringLiteral("S") || !rs[QStringLiteral("ValorPago")].isNull();
}

}  // namespace

void FrmLancCPagar::ligaEventos() {
    // Connects one box to its handlers in the order enter, key, change, leave; a null pointer
    // leaves that event unconnected.
    auto caixa = [this](ui::TextBox* c, void (FrmLancCPagar::*entra)(), void (FrmLancCPagar::*tecla)(int&),
                        void (FrmLancCPagar::*muda)(), void (FrmLancCPagar::*sai)()) {
        if (entra) connect(c, &ui::TextBox::gotFocus, this, entra);
        if (tecla) connect(c, &ui::TextBox::keyPress, this, tecla);
        if (muda) connect(c, &QLineEdit::textChanged, this, muda);
        if (sai) connect(c, &ui::TextBox::lostFocus, this, sai);
    };
    // The figures of a payment are shown, never typed; Enter moves on from them.
    for (ui::TextBox* figura : {TxtValorAtual, TxtValorPago, TxtValorRestante, TxtValorTotal}) {
        figura->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
        connect(figura, &ui::TextBox::keyPress, this, [this, figura](int& keyAscii) {
            if (keyAscii != ui::vbKeyReturn) return;
            // From the current amount Enter leads to TxtJuros, from the other three figures to
            // TxtEmDinheiro.
            keyAscii = 0;
            (figura == TxtValorAtual ? TxtJuros : TxtEmDinheiro)->setFocus();
        });
    }
    // The change handler also runs when the code sets the text, so whatever a handler here writes
    // into its box must itself pass that check.
    caixa(TxtControle, &FrmLancCPagar::TxtControle_GotFocus, &FrmLancCPagar::TxtControle_KeyPress,
          &FrmLancCPagar::TxtControle_Change, &FrmLancCPagar::TxtControle_LostFocus);
    caixa(TxtValor, &FrmLancCPagar::TxtValor_GotFocus, &FrmLancCPagar::TxtValor_KeyPress,
          &FrmLancCPagar::TxtValor_Change, &FrmLancCPagar::TxtValor_LostFocus);
    // This box has no change handler: keys are filtered as they are typed, and other text is
    // caught by the range test on leaving.
    caixa(TxtParcela, &FrmLancCPagar::TxtParcela_GotFocus, &FrmLancCPagar::TxtParcela_KeyPress, nullptr,
          &FrmLancCPagar::TxtParcela_LostFocus);
    caixa(TxtQtdParcelas, nullptr, &FrmLancCPagar::TxtQtdParcelas_KeyPress, &FrmLancCPagar::TxtQtdParcelas_Change,
          &FrmLancCPagar::TxtQtdParcelas_LostFocus);
    ligaDatasETextos();
    // These boxes go back to the system colours when left.
    for (ui::TextBox* c : {TxtControle, TxtValor, TxtParcela, TxtQtdParcelas})
        c->setLeaveColours(ui::TextBox::LeaveColours::System);
}

// ---- the field table ------------------------------------------------------------

ColunasDoRegistro FrmLancCPagar::colunasDoTitulo() const {
    // The same table drives both showing in MostraDados and writing in GravaDados, so a column
    // added here reaches both. The number is tied to its box, which therefore has to hold the
    // right number before a write.
    ColunasDoRegistro c = {colunaDe::codigo("Controle", TxtControle).guarda(Guarda::Mostrado)};
    const ColunasDoRegistro titulo = ColunasDoTituloCP(*this, {}, "QuantidadeParcelas");
    c.insert(c.end(), titulo.begin(), titulo.end());
    return c;
}

// ---- showing a title ----------------------------------------------------------

bool FrmLancCPagar::procuraTitulo(const QString& controle) {
    return procura(TabContaPagar, QStringLiteral("ContaPagar1"), {controle});
}

// Null shows as an empty box and zero as 0,00, so an amount not recorded stays distinct from one
// of zero; 1234.5 shows as 1.234,50.
void FrmLancCPagar::mostraValor(ui::TextBox* caixa, const QVariant& valor) {
    caixa->setText(valor.isNull() ? QString() : FormataCampo(valor, FormatoValor));
}

void FrmLancCPagar::mostraData(ui::MaskEdBox* caixa, const QVariant& valor) { caixa->setText(AplicaMascara(valor, 6)); }

// Expects TabContaPagar to stand on the title to show. Besides filling the boxes it decides which
// of three states the window takes: settled, partly paid or open.
void FrmLancCPagar::MostraDados() {
    try {
        const db::Recordset& rs = TabContaPagar;
        // A title shown replaces the whole screen, its settlement included.
        esvaziaCampos();
        mostraColunas(rs, colunasDoTitulo());
        // Remembers which title is on screen. Changes, deletions and regrouping go by this value
        // and not by the number box, which the user can still edit.
        carregado_ = FormataCampo(rs[QStringLiteral("Controle")].value(), QStringLiteral("00000"));
        // A count never kept shows as none.
        TxtParcela->setText(FormataCampo(rs[QStringLiteral("QuantidadeParcelas")].value(), QStringLiteral("00")));
        TxtParcela->setEnabled(false);
        // The current amount falls back to the title's full amount when none is stored: with Valor
        // at 500,00 and ValorAtual null, 500,00 is shown. MostraBaixa copies the result as the
        // remaining amount, so this comes before it.
        mostraValor(TxtValorAtual, rs[QStringLiteral("ValorAtual")].value());
        if (!br::isNumeric(TxtValorAtual->text())) TxtValorAtual->setText(TxtValor->text());

        if (rs[QStringLiteral("Baixado")].toString() == QStringLiteral("S")) {
            mostraData(TxtPagamento, rs[QStringLiteral("DataPagamento")].value());
            mostraValor(TxtJuros, rs[QStringLiteral("Juros")].value());
            mostraValor(TxtDesconto, rs[QStringLiteral("Desconto")].value());
            mostraValor(TxtValorPago, rs[QStringLiteral("ValorPago")].value());
            // The state is applied first and the settlement part shown and locked after it, then
            // filled. The focus moves last, when the buttons are in their final state.
            aplicaEstado(EstadoCPagar::TituloBaixado);
            ExibeBaixa(true);
            HabilitaBaixa(false);
            MostraBaixa();
            CmdLimpar->setFocus();
        } else if (!rs[QStringLiteral("ValorPago")].isNull()) {
            // A payment is recorded but the title is not marked settled, so the focus goes to the
            // button for a further settlement.
            aplicaEstado(EstadoCPagar::TituloParcial);
            ExibeBaixa(true);
            HabilitaBaixa(false);
            MostraBaixa();
            CmdBaixar->setFocus();
        } else {
            aplicaEstado(EstadoCPagar::TituloAberto);
        }
    } catch (const db::Error& erro) {
        reportaErro(erro);
    }
}

// Fills the settlement half from two sources: totals from the title row in TabContaPagar, and
// details from the latest row of ContaPagarBaixa. Needs the number, Valor and ValorAtual boxes
// already filled by MostraDados.
void FrmLancCPagar::MostraBaixa() {
    try {
        const db::Database& banco = Sessao().BancoDados;
        // The first row is the one shown: the latest date, and on equal dates the highest code. Of
        // 000010 and 000011 from the same day, 000011 is taken.
        db::Recordset baixa = banco.openRecordset(
            QStringLiteral("SELECT * FROM ContaPagarBaixa WHERE Controle = ? ORDER BY Data DESC, Codigo DESC"),
            {TxtControle->text()});
        const db::Recordset& titulo = TabContaPagar;
        // MostraDados sets these four for a settled title too, but a partly paid one gets them
        // here alone.
        mostraData(TxtPagamento, titulo[QStringLiteral("DataPagamento")].value());
        mostraValor(TxtJuros, titulo[QStringLiteral("Juros")].value());
        mostraValor(TxtDesconto, titulo[QStringLiteral("Desconto")].value());
        mostraValor(TxtValorPago, titulo[QStringLiteral("ValorPago")].value());
        // An empty or unreadable box counts as zero, so a missing interest or discount does not
        // spoil the sum.
        auto valorDe = [](const ui::TextBox* caixa) {
            return br::isNumeric(caixa->text()) ? *br::parseNumber(caixa->text()) : 0.0;
        };
        // Amount plus interest less discount: 500,00 with 10,00 and 5,00 gives 505,00.
        TxtValorTotal->setText(
            FormataCampo(valorDe(TxtValor) + valorDe(TxtJuros) - valorDe(TxtDesconto), FormatoValor));
        TxtValorRestante->setText(TxtValorAtual->text());
        // A title settled by the window with bank settlement has no settlement
        // row: its own totals above are all there is to show.
        if (baixa.eof()) return;
        // The code of the settlement on screen is kept in a member beyond this method; with no
        // settlement row it is not touched here.
        CodigoUltimaBaixa = FormataCampo(baixa[QStringLiteral("Codigo")].value(), QStringLiteral("000000"));
        mostraValor(TxtEmDinheiro, baixa[QStringLiteral("EmDinheiro")].value());
        mostraValor(TxtEmCheque, baixa[QStringLiteral("EmCheque")].value());
        mostraValor(TxtEmBanco, baixa[QStringLiteral("EmBanco")].value());
        mostraValor(TxtEmNota, baixa[QStringLiteral("EmNota")].value());
        mostraValor(TxtEmOutros, baixa[QStringLiteral("EmOutros")].value());
        // A null amount left the box empty, so the pair is revealed just when the row holds a
        // figure, a zero included.
        if (br::isNumeric(TxtEmNota->text())) {
            LblEmNota->show();
            TxtEmNota->show();
        }
        const QString historico = texto(baixa[QStringLiteral("Historico")].value());
        // The code is padded and put in its box first, because the description below is looked up
        // by the text of that box. The bank and the authoriser follow the same order.
        TxtHistorico->setText(historico.isEmpty() ? QString() : FormataCampo(historico, QStringLiteral("000")));
        LblDescHistorico->setText(texto(BuscaCampo(QStringLiteral("Descricao"), QStringLiteral("Historico"),
                                                   QStringLiteral("Codigo"), TxtHistorico->text(), QString())));
        const QString bancoPago = texto(baixa[QStringLiteral("Banco")].value());
        TxtBanco->setText(bancoPago.isEmpty() ? QString() : FormataCampo(bancoPago, QStringLiteral("000")));
        LblDescBanco->setText(texto(BuscaCampo(QStringLiteral("Abreviacao"), QStringLiteral("Banco"),
                                               QStringLiteral("Codigo"), TxtBanco->text(), QString())));
        TxtAgencia->setText(texto(baixa[QStringLiteral("Agencia")].value()));
        // In this table Codigo is the bank's code, not the branch's, so the bank box goes with the
        // first placeholder. The account look-up below follows the same pattern.
        LblDescAgencia->setText(texto(BuscaCampoCondicao(QStringLiteral("Nome"), QStringLiteral("Agencia"),
                                                         QStringLiteral("Codigo = ? AND Agencia = ?"),
                                                         {TxtBanco->text(), TxtAgencia->text()})));
        TxtConta->setText(texto(baixa[QStringLiteral("Conta")].value()));
        LblDescConta->setText(texto(BuscaCampoCondicao(QStringLiteral("Correntista"), QStringLiteral("ContaCorrente"),
                                                       QStringLiteral("Codigo = ? AND Agencia = ? AND Conta = ?"),
                                                       {TxtBanco->text(), TxtAgencia->text(), TxtConta->text()})));
        TxtDocumentoP->setText(texto(baixa[QStringLiteral("Documento")].value()));
        // The reconciliation mark is not in the settlement row; it is read from the
        // current-account entry matching bank, branch, account, history and document. Those five
        // boxes must be filled before this line.
        TxtConciliar->setText(texto(BuscaCampoCondicao(
            QStringLiteral("Conciliacao"), QStringLiteral("LancContaCorrente"),
            QStringLiteral("Banco = ? AND Agencia = ? AND Conta = ? AND Historico = ? AND Documento = ?"),
            {TxtBanco->text(), TxtAgencia->text(), TxtConta->text(), TxtHistorico->text(), TxtDocumentoP->text()})));
        const QString autoriza = texto(baixa[QStringLiteral("Autoriza")].value());
        TxtAutorizaP->setText(autoriza.isEmpty() ? QString() : FormataCampo(autoriza, QStringLiteral("000")));
        LblDescAutorizaP->setText(texto(BuscaCampo(QStringLiteral("Nome"), QStringLiteral("Autorizacao"),
                                                   QStringLiteral("Codigo"), TxtAutorizaP->text(), QString())));
    } catch (const db::Error& erro) {
        reportaErro(erro);
    }
}

// ---- the title number --------------------------------------------------------------

void FrmLancCPagar::TxtControle_GotFocus() {
    // A proposal is made for an empty box alone; a number already there is kept and selected for
    // overtyping.
    if (TxtControle->text().isEmpty()) TxtControle->setText(FormataCodigo(ProximoControle(), LarguraControle));
    TxtControle->selectAll();
}

void FrmLancCPagar::TxtControle_KeyPress(int& keyAscii) {
    if (keyAscii == ui::vbKeyReturn) {
        keyAscii = 0;
        // No search here: moving the focus away fires TxtControle_LostFocus, which does it.
        TxtEmpresa->setFocus();
        return;
    }
    // Codes below 32 are control keys such as Backspace and must pass; of the rest, those that are
    // not digits are swallowed.
    if (keyAscii >= 32 && (keyAscii < '0' || keyAscii > '9')) keyAscii = 0;
}

// Covers text that arrives without a key press, such as a paste.
void FrmLancCPagar::TxtControle_Change() { aceitaSoDigitos(*TxtControle); }

void FrmLancCPagar::TxtControle_LostFocus() {
    // Read on each leaving, since other desks store titles as well.
    const qint64 proximo = ProximoControle();
    if (TxtControle->text().isEmpty()) {
        TxtControle->setText(FormataCodigo(proximo, LarguraControle));
        return;
    }
    const qint64 numero = TxtControle->text().toLongLong();
    TxtControle->setText(FormataCodigo(numero, LarguraControle));
    // The search comes before the upper limit, so a stored title is shown whatever its number.
    // With 128 next, an unstored 00500 turns into 00128 below, while an unstored 00120 stays as
    // typed.
    if (procuraTitulo(TxtControle->text())) {
        MostraDados();
        return;
    }
    if (numero > proximo) TxtControle->setText(FormataCodigo(proximo, LarguraControle));
}

void FrmLancCPagar::CmdControle_Click() {
    Session& sessao = Sessao();
    // Emptied first, so that a search closed without a choice does not bring up the title chosen
    // before. In that case the window keeps what it shows.
    sessao.CodigoSelecionadoDocumento.clear();
    ui::showModalForm(QStringLiteral("PesquisaDocumentoCP"));
    if (!sessao.CodigoSelecionadoDocumento.isEmpty() && procuraTitulo(sessao.CodigoSelecionadoDocumento)) MostraDados();
    if (TxtEmpresa->isEnabled()) TxtEmpresa->setFocus();
}

// ---- checks and numbering --------------------------------------------------------------

bool FrmLancCPagar::ValidaTitulo() {
    // The order of the list is the order in which the user is told: the first condition that holds
    // decides the message and the box to go to.
    const std::optional<Exigencia> falta = PrimeiraFalta({
        {TxtControle, TxtControle->text().isEmpty(), "O campo referente ao código do lançamento não deve ficar vazio."},
        {TxtEmpresa, TxtEmpresa->text().isEmpty(), "O campo referente à empresa não deve ficar vazio."},
        {TxtDocumento, TxtDocumento->text().isEmpty(),
         "O campo referente ao número do documento não deve ficar vazio."},
        {TxTTipoDoc, TxTTipoDoc->text().isEmpty(), "O campo referente ao tipo de documento não deve ficar vazio."},
        {TxtFornecedor, TxtFornecedor->text().isEmpty(), "O campo referente ao fornecedor não deve ficar vazio."},
        {TxTGrupo, TxTGrupo->text().isEmpty(), "O campo referente ao grupo não deve ficar vazio."},
        {TxtEmissao, TxtEmissao->text() == DataVazia,
         "O campo referente à data de emissão do documento não deve ficar vazio."},
        {TxtData, TxtData->text() == DataVazia, "O campo referente à data de processamento não deve ficar vazio."},
        {TxtVencimento, TxtVencimento->text() == DataVazia,
         "O campo referente à data de vencimento não deve ficar vazio."},
        {TxtValor, TxtValor->text().isEmpty() || TxtValor->text() == Zero,
         "O campo referente ao valor não pode ser zerado."},
        {TxtAutoriza, TxtAutoriza->text().isEmpty(),
         "O campo referente ao autorizador da compra não deve ficar vazio."},
    });
    if (!falta) return true;
    mensagem(QString::fromUtf8(falta->texto), 64);
    // A disabled box cannot take the focus, so then the message stands alone.
    if (falta->campo->isEnabled()) falta->campo->setFocus();
    return false;
}

// Looks for another title with the same document number, type and supplier. On a hit TabContaPagar
// stands on that title, and it replaces what was typed.
void FrmLancCPagar::ChecaDocumento() {
    try {
        if (!OutroTituloDoDocumento(TabContaPagar, TxtDocumento->text(), TxTTipoDoc->text(), TxtFornecedor->text(),
                                    TxtControle->text()))
            return;
    } catch (const db::Error& erro) {
        reportaErro(erro);
        // After a failed query the recordset may not stand on a title, so nothing is shown from
        // it.
        return;
    }
    MostraDados();
    // Lets the window paint the title just loaded before the message blocks it, so the user sees
    // what the message is about.
    QApplication::processEvents();
    mensagem(QStringLiteral("Atenção!!! Este número de documento para este fornecedor já se encontra cadastrado em "
                            "nossos arquivos."),
             16);
}

// Refreshes proximoControle_ and returns it, so a call goes to the database and is not a plain
// read of the field.
qint64 FrmLancCPagar::ProximoControle() {
    buscaProximoCodigo(proximoControle_, [] { return ProximoControleCP(Sessao().BancoDados); });
    return proximoControle_;
}

// ---- writing -------------------------------------------------------------------------

// The number is written with the rest: a change keeps it, a new title
// takes the one the insert found free.
void FrmLancCPagar::GravaDados(db::Recordset& rs) {
    GravaTituloAberto(rs, colunasDoTitulo(), nullptr);
    // The current amount starts again at the full amount, which is right just while nothing is
    // paid: a title of 500,00 with 200,00 paid would lose its balance of 300,00.
    // recusaDoTitulo(false) keeps paid titles away from this line.
    rs[QStringLiteral("ValorAtual")] = Currency::parse(TxtValor->text());
}

// Returns the reason a title may not be written, or an empty text when it may. It reads the row
// again, so a payment or deletion from another desk is noticed, and leaves TabContaPagar on the
// row for the caller to edit. Regrouping passes true because it touches no amounts.
QString FrmLancCPagar::recusaDoTitulo(bool aceitaPago) {
    if (!procuraTitulo(carregado_))
        return QStringLiteral("Atenção!!! Este lançamento foi excluído por outro terminal.");
    if (!aceitaPago && pago(TabContaPagar))
        return QStringLiteral(
            "Atenção!!! Este lançamento recebeu um pagamento em outro terminal e não pode mais ser "
            "alterado ou excluído.");
    return {};
}

// Writes the title and its supplier-ledger row in one transaction, so neither is stored without
// the other. The loop repeats the whole save for as long as the user answers yes after a database
// error; a refusal ends it at once.
bool FrmLancCPagar::GravaTitulo(bool novo) {
    const db::Database& banco = Sessao().BancoDados;
    for (;;) {
        // Declared inside the loop so that a retry starts with the title step and no old refusal.
        Passo passo = Passo::Titulo;
        QString recusa;
        try {
            // Lives inside the try block: an exception destroys it uncommitted before a handler
            // runs, so no transaction stays open while a message waits for the user.
            db::Transaction escrita(banco);
            if (novo) {
                insereTitulo();
            } else {
                recusa = recusaDoTitulo(false);
                // Thrown and not returned, so that the transaction is undone before the message in
                // the handler appears.
                if (!recusa.isEmpty()) throw Recusa{};
                // The user may have typed another number since loading. The title row and the
                // ledger row both take theirs from this box, so it is set back first.
                TxtControle->setText(carregado_);
                TabContaPagar.edit();
                GravaDados(TabContaPagar);
                TabContaPagar.update();
            }
            // From here an error concerns the ledger, and the question to the user changes with
            // it.
            passo = Passo::Ficha;
            // Comes after the title because a new title's number is final just when insereTitulo
            // has put it in the box.
            LancaFichaFornecedor(banco, {TxtControle->text(), TxTGrupo->text(), TxtFornecedor->text(),
                                         LblDescFornecedor->text(), TxtValor->text(), TxtVencimento->text(),
                                         TxtAutoriza->text(), LblDescAutoriza->text(), TxtObservacao->text()});
            escrita.commit();
            return true;
        } catch (const Recusa&) {
            mensagem(recusa, 16);
            return false;
        } catch (const db::Error& erro) {
            // Drops an edit left pending by the failed attempt, so the next pass can begin a new
            // one.
            cancelaEdicao(TabContaPagar);
            const QString pergunta =
                passo == Passo::Ficha
                    ? PerguntaDaFicha(erro)
                    : QStringLiteral("Atenção!!! Ocorreu um problema no salvamento deste lançamento.\r\n\r\n") +
                          erro.description() + QStringLiteral("\r\n\r\nDeseja tentar novamente?");
            mensagem(pergunta, 52);
            // An answer other than yes gives up and leaves the typed title on screen.
            if (Sessao().MsgResposta != ui::vbYes) return false;
        }
    }
}

void FrmLancCPagar::insereTitulo() {
    // The number on screen first; when another desk stored it meanwhile, the
    // next free one, shown in its place.
    InsereComProximoCodigo(Sessao().BancoDados, TabContaPagar,
                           {QStringLiteral("ContaPagar"), QStringLiteral("Controle"), LarguraControle},
                           CodigoDigitado(TxtControle->text(), LarguraControle), [this](db::Recordset& rs) {
        // The accepted number goes into the box before GravaDados runs, because the Controle
        // column is written from that box; the other way round the row would carry the rejected
        // number.
        TxtControle->setText(rs[QStringLiteral("Controle")].toString());
        GravaDados(rs);
    });
}

// ---- the commands ----------------------------------------------------------------------

void FrmLancCPagar::CmdGravar_Click() {
    if (!CmdGravar->isEnabled()) return;
    // Pending events are handled first, so that work still queued for the boxes is done before
    // their contents are checked.
    QApplication::processEvents();
    if (!ValidaTitulo()) return;
    if (TxtParcela->text().toInt() > 1) {
        const QString retorno = parcela();
        // Only the user's own choice saves one title; a grid that could not
        // store its rows leaves the title on screen, unsaved.
        if (retorno == QStringLiteral("Finalizado")) LimpaCamposFoco();
        // Stops here for a finished grid, whose titles are stored, and for one that failed. A
        // cancelled grid goes on to save a single title.
        if (retorno != QStringLiteral("Cancelado")) return;
        TxtParcela->setText(QStringLiteral("01"));
    } else {
        registraDocumentoGerado();
    }
    if (GravaTitulo(true)) LimpaCamposFoco();
}

// The grid works on this window through modo, and its answer has to be read before the two local
// objects go out of scope.
QString FrmLancCPagar::parcela() {
    ParcelasCP modo(*this);
    FrmParcelas grade(modo);
    grade.showModal();
    return grade.Retorno;
}

void FrmLancCPagar::registraDocumentoGerado() {
    // An empty text means there is no generated document number to register.
    if (DocumentoGerado.isEmpty()) return;
    try {
        RegistraGeraCodigo(Sessao().BancoDados, DocumentoGerado.toLongLong());
    } catch (const db::Error&) {
        // Another desk may have taken the number meanwhile: the title is
        // saved with its document all the same.
    }
}

void FrmLancCPagar::CmdAlterar_Click() {
    if (!CmdAlterar->isEnabled()) return;
    QApplication::processEvents();
    if (!ValidaTitulo()) return;
    if (GravaTitulo(false)) {
        LimpaCamposFoco();
        return;
    }
    // A refusal or failed save keeps the typed values, and the user continues at the amount.
    if (TxtValor->isEnabled()) TxtValor->setFocus();
}

void FrmLancCPagar::CmdExcluir_Click() {
    if (!CmdExcluir->isEnabled()) return;
    QApplication::processEvents();
    // mensagem leaves the answer in the session, so it has to be read before another message
    // replaces it.
    mensagem(QStringLiteral("Elimina o registro atual?"), 36);
    if (Sessao().MsgResposta == ui::vbYes) {
        const db::Database& banco = Sessao().BancoDados;
        QString recusa;
        try {
            // The check and both deletions share one transaction: a title paid elsewhere is
            // refused before anything goes, and no ledger row is left without its title.
            db::Transaction escrita(banco);
            recusa = recusaDoTitulo(false);
            if (!recusa.isEmpty()) throw Recusa{};
            banco.execute(QStringLiteral("DELETE FROM ContaPagar WHERE Controle = ?"), {carregado_});
            // In the supplier ledger the title's number is kept in CodigoVenda.
            banco.execute(QStringLiteral("DELETE FROM LancFornecedor WHERE CodigoVenda = ?"), {carregado_});
            escrita.commit();
        } catch (const Recusa&) {
            mensagem(recusa, 16);
            // A refusal or an error leaves the title on screen; a completed deletion and an answer
            // of no both reach the clearing below.
            return;
        } catch (const db::Error& erro) {
            reportaErro(erro);
            return;
        }
    }
    LimpaCamposFoco();
}

void FrmLancCPagar::CmdLimpar_Click() { LimpaCamposFoco(); }

void FrmLancCPagar::CmdGeraCodigo_Click() {
    // A history code is required before a number is drawn, so without one the user is sent there
    // and no number is used up.
    if (TxtHistorico->text().isEmpty()) {
        if (TxtHistorico->isEnabled()) TxtHistorico->setFocus();
        return;
    }
    // A number already typed or taken stays.
    if (!TxtDocumentoP->text().isEmpty()) return;
    std::optional<qint64> valor;
    try {
        valor = TiraGeraCodigo(Sessao().BancoDados);
    } catch (const db::Error& erro) {
        reportaErro(erro);
        return;
    }
    // An empty result is not a database error: the numbers have run out, and the user is told so.
    if (!valor) {
        mensagem(MensagemCodigosEsgotados(), 16);
        return;
    }
    // The leading colons pick the free function, because inside the class the member of the same
    // name hides it. It builds the document number from today's date and the number drawn.
    TxtDocumentoP->setText(::DocumentoGerado(Clock::today(), *valor));
    // The check is optional and is called by hand once the new number is in the box.
    if (checaNumero) checaNumero();
}

void FrmLancCPagar::CmdMudarGrupo_Click() {
    // The caption tells the two presses apart: Alte&rar opens the group fields, &Regravar stores
    // them. The comparison and the assignments below must use the same texts.
    if (CmdMudarGrupo->text() == QStringLiteral("Alte&rar")) {
        for (QWidget* controle :
             std::initializer_list<QWidget*>{lblGrupo, TxTGrupo, CmdGrupo, LblDescGrupo, LblObservacao, TxtObservacao})
            controle->setEnabled(true);
        CmdMudarGrupo->setText(QStringLiteral("&Regravar"));
        TxTGrupo->setFocus();
        return;
    }
    // No stored title on screen (the button is on as the window opens): nothing to rewrite.
    if (carregado_.isEmpty()) {
        LimpaCamposFoco();
        return;
    }
    if (TxTGrupo->text().isEmpty()) {
        mensagem(QStringLiteral("O campo referente ao grupo não deve ficar vazio."), 64);
        TxTGrupo->setFocus();
        return;
    }
    QString recusa;
    // Writes just the group, its description and the note, which is why the check below accepts a
    // title already paid; its amounts stay as they are.
    const bool gravado = altera(
        TabContaPagar,
        [this](db::Recordset& rs) {
            // The group is stored padded to four digits, so 12 is written as 0012.
            rs[QStringLiteral("Grupo")] = CodigoDigitado(TxTGrupo->text(), 4);
            rs[QStringLiteral("DescGrupo")] = LblDescGrupo->text();
            rs[QStringLiteral("Observacao")] = TxtObservacao->text();
        },
        [this, &recusa] {
            recusa = recusaDoTitulo(true);
            return recusa.isEmpty();
        });
    if (!recusa.isEmpty()) mensagem(recusa, 16);
    if (!gravado && recusa.isEmpty()) return;
    CmdMudarGrupo->setText(QStringLiteral("Alte&rar"));
    LimpaCamposFoco();
}

// ---- amount, instalments and days ---------------------------------------------------------

void FrmLancCPagar::focaComando(std::initializer_list<ui::CommandButton*> botoes) {
    for (ui::CommandButton* botao : botoes) {
        if (botao->isEnabled() && botao->isVisible()) {
            botao->setFocus();
            return;
        }
    }
    CmdLimpar->setFocus();
}

void FrmLancCPagar::TxtValor_GotFocus() {
    // The due date comes before the amount. A disabled date box is skipped, since it could not
    // take the focus.
    if (TxtVencimento->text() == DataVazia && TxtVencimento->isEnabled()) {
        TxtVencimento->setFocus();
        return;
    }
    TxtValor->selectAll();
}

void FrmLancCPagar::TxtValor_KeyPress(int& keyAscii) {
    if (keyAscii == ui::vbKeyReturn) {
        keyAscii = 0;
        // On an empty amount Enter does nothing, so the user stays in the box.
        if (!TxtValor->text().isEmpty()) focaComando({CmdGravar, CmdAlterar, CmdBaixar, CmdExtornar});
        return;
    }
    teclaDeValor(TxtValor, keyAscii);
}

void FrmLancCPagar::TxtValor_Change() {
    const QString texto = TxtValor->text();
    // A lone comma is let through because it begins an amount such as ,50 and is not yet a number.
    // Clearing fires this handler again with an empty text, which ends there.
    if (!texto.isEmpty() && texto != QStringLiteral(",") && !br::isNumeric(texto)) TxtValor->clear();
}

void FrmLancCPagar::TxtValor_LostFocus() {
    // Text that is no number is cleared without a message. A number is reformatted, 1234,5
    // becoming 1.234,50, and then zero or less is refused and the focus brought back.
    const std::optional<double> valor = br::parseNumber(TxtValor->text());
    if (!valor) {
        TxtValor->clear();
        return;
    }
    TxtValor->setText(FormataCampo(*valor, QStringLiteral("##,###,##0.00")));
    if (*valor > 0) return;
    mensagem(QStringLiteral("Digite um valor maior que zero."), 64);
    TxtValor->clear();
    TxtValor->setFocus();
}

void FrmLancCPagar::TxtParcela_GotFocus() {
    // An empty issue date is filled in first, provided its box can take the focus.
    if (TxtEmissao->text() == DataVazia && TxtEmissao->isEnabled()) {
        TxtEmissao->setFocus();
        return;
    }
    TxtParcela->selectAll();
}

void FrmLancCPagar::TxtParcela_KeyPress(int& keyAscii) {
    if (keyAscii == ui::vbKeyReturn) {
        keyAscii = 0;
        if (!TxtParcela->text().isEmpty()) TxtVencimento->setFocus();
        return;
    }
    if (keyAscii >= 32 && (keyAscii < '0' || keyAscii > '9')) keyAscii = 0;
}

void FrmLancCPagar::TxtParcela_LostFocus() {
    if (TxtParcela->text().isEmpty()) return;
    // Text that is no whole number converts to 0 and so fails the range test below, just as 30
    // does.
    const int parcelas = TxtParcela->text().toInt();
    TxtParcela->setText(FormataCampo(parcelas, QStringLiteral("00")));
    if (parcelas < 1 || parcelas > MaximoParcelas) {
        mensagem(QStringLiteral("Por favor, digite um valor entre 1 e 24."), 64);
        TxtParcela->setFocus();
        TxtParcela->clear();
        return;
    }
    // The extra label and box appear for two or more instalments and vanish again when the count
    // returns to one.
    LblQtdParcelas->setVisible(parcelas > 1);
    TxtQtdParcelas->setVisible(parcelas > 1);
}

void FrmLancCPagar::TxtQtdParcelas_KeyPress(int& keyAscii) {
    // The numeric keypad's point is taken as the decimal comma of Brazilian numbers.
    if (keyAscii == '.') keyAscii = ',';
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtQtdParcelas->text().isEmpty())
        TxtValor->setText(QStringLiteral("00"));
    else
        TxtQtdParcelas->setText(FormataCampo(TxtQtdParcelas->text().toInt(), QStringLiteral("00")));
    TxtValor->setFocus();
}

void FrmLancCPagar::TxtQtdParcelas_Change() {
    // Clearing calls this handler once more with an empty text, which the first condition stops.
    if (!TxtQtdParcelas->text().isEmpty() && !br::isNumeric(TxtQtdParcelas->text())) TxtQtdParcelas->clear();
}

void FrmLancCPagar::TxtQtdParcelas_LostFocus() {
    // Pads the number to two digits, 7 becoming 07; an empty box stays empty.
    if (!TxtQtdParcelas->text().isEmpty())
        TxtQtdParcelas->setText(FormataCampo(TxtQtdParcelas->text().toInt(), QStringLiteral("00")));
}
