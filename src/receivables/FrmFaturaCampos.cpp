/*
 * Wires the invoice form's boxes to their handlers and carries what the user types through
 * normalising, lookup and the move to the next box. ligaCampos connects the form's own handlers
 * first and then hands the column table to the shared entry flow. The search and registration
 * windows return their choice through the session's selected-code fields, so callers empty the
 * field before opening one and read it afterwards. The number handlers share NovoNumero, the next
 * number on offer, and escolhendoFatura_, which silences them while the form itself is changing
 * the number or the focus. Customer codes pass through mostraCliente, which writes a code and its
 * name together.
 */
#include "receivables/FrmFatura.h"

#include "core/Calendario.h"
#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "platform/value/Quantity.h"
#include "receivables/ItensFatura.h"
#include "receivables/PesquisaDocumentoFatura.h"
#include "receivables/PesquisaFatura.h"
#include "registries/Numeracao.h"
#include "registries/PesquisaBase.h"

#include <QApplication>
#include <QRegularExpression>


// The invoice's boxes as the user edits them: the header, the document
// numbers with their checks, the charge and typed-document fields, and the
// items they save, select and remove.

namespace {

const QString MensagemData = QStringLiteral("Data inválida. Digite a data no formato <Exemplo> <'01-01-2000'>");
const QString Zero = QStringLiteral("0,00");

// A box's text laid out as the box shows it on leaving: a weight in whole
// kilograms, an amount to the cent; what holds no number shows nothing of it.
QString comoPeso(const QString& texto) { return Quantity::parse(texto).value_or(Quantity()).toString(0); }
// Text that does not parse falls back to a zero amount, so callers that want an empty box to stay
// empty must test for that first.
QString comoQuantia(const QString& texto) { return Currency::parse(texto).value_or(Currency()).toString(2); }

// A two-digit year typed into a date takes the current century; three digits
// are left as typed, to be refused.
QString dataCompleta(const QString& texto) {
    // In dd/mm/yyyy the year starts at position 6. With 05/03/24__ this takes "24", while
    // positions 8 and 9 still hold the mask's underscores.
    const QString curto = texto.mid(6, 2);
    // The tail must be exactly two placeholders: 05/03/202_ has the tail "2_", comes back
    // unchanged and then fails dataValida.
    if (texto.mid(8) != QStringLiteral("__") || curto.size() != 2 || !curto[0].isDigit() || !curto[1].isDigit())
        return texto;
    // The first six characters keep day, month and both slashes, so only the year is rebuilt.
    return texto.left(6) + QString::number(br::completeYear(curto.toInt(), 100));
}

// The pattern insists on two-digit day and month and a four-digit year, so an unfilled mask fails
// before parsing; parseDate then decides whether the digits form a date.
bool dataValida(const QString& texto) {
    static const QRegularExpression forma(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
    return forma.match(texto).hasMatch() && br::parseDate(texto).has_value();
}

// Empties the whole box, not just the last character, once its text stops being numeric. It
// listens to textChanged, so text set by code is filtered too. The clear fires the signal again,
// and the isEmpty test ends that second pass.
void filtroNumerico(ui::TextBox* caixa) {
    QObject::connect(caixa, &QLineEdit::textChanged, caixa, [caixa](const QString& texto) {
        if (!texto.isEmpty() && !br::isNumeric(texto)) caixa->clear();
    });
}

// A point typed into an amount is its decimal comma.
void pontoEmVirgula(ui::TextBox* caixa) {
    // The key arrives by reference, so replacing it here changes it for the sender as well. The
    // key press precedes the text change, so the numeric filter sees the comma and not the point.
    QObject::connect(caixa, &ui::TextBox::keyPress, caixa, [](int& tecla) {
        if (tecla == '.') tecla = ',';
    });
}

}  // namespace

// ---- wiring -------------------------------------------------------------------------

// The invoice's own boxes, in the order Tab takes: each waits for the box it
// needs. The items' boxes keep no column of the invoice and stand in their
// places; the paying customer comes last, reached from the number by Enter.
// How the items are picked is written only when a closed invoice is written
// again, and never shown.
ColunasDoRegistro FrmFatura::colunas() const {
    // The portao calls form two chains from the number: TxtFatura, TxtCliente, TxtData,
    // TxtVencimento on one side, and TxtFatura, TxtClienteP, TxtOutros, TxtValorO on the other.
    // Entries made with avulsa or botao name no column; they are listed for their place in the
    // order.
    return {
        colunaDe::codigo("Numero", TxtFatura).guarda(Guarda::Mostrado).enterDaJanela(),
        colunaDe::opcao("OptOrigem", OptOrigem),
        colunaDe::opcao("OptDestino", OptDestino),
        colunaDe::codigo("Cliente", TxtCliente).portao(TxtFatura).enterDaJanela(),
        colunaDe::texto("DescCliente", LblDescCliente),
        colunaDe::data("Data", TxtData)
            .guarda(Guarda::Texto)
            .gravaSo(Quando::Preenchida)
            .portao(TxtCliente)
            .enterDaJanela(),
        colunaDe::data("Vencimento", TxtVencimento)
            .guarda(Guarda::Texto)
            .gravaSo(Quando::Preenchida)
            .portao(TxtData)
            .enterDaJanela(),
        colunaDe::avulsa(OptPesquisa),
        colunaDe::avulsa(OptDigitacao),
        colunaDe::avulsa(TxtDataD),
        colunaDe::avulsa(TxtNumeroD),
        colunaDe::avulsa(TxtNotaFiscalD),
        colunaDe::avulsa(TxtPesoSaidaD),
        colunaDe::avulsa(TxtPesoChegadaD),
        colunaDe::avulsa(TxtFreteD),
        colunaDe::avulsa(TxtIcmsD),
        colunaDe::avulsa(OptNumero),
        colunaDe::avulsa(OptPeriodo),
        colunaDe::avulsa(TxtCartaFrete),
        colunaDe::avulsa(TxtConhecimento),
        colunaDe::avulsa(TxtDataInicial),
        colunaDe::avulsa(TxtDataFinal),
        colunaDe::avulsa(TxtPAdiantamento),
        colunaDe::avulsa(TxtValorCobrar),
        colunaDe::botao(CmdGravar),
        colunaDe::botao(CmdExcluir),
        colunaDe::texto("outrosvalores", TxtOutros).portao(TxtClienteP).enterDaJanela(),
        colunaDe::dinheiro("valoro", TxtValorO)
            .formato("#,###,##0.00")
            .vazio(Vazio::Zero)
            .gravaSo(Quando::Preenchida)
            .portao(TxtOutros)
            .proximo(TxtPAdiantamento),
        colunaDe::botao(CmdFecharFatura),
        colunaDe::botao(CmdObs),
        colunaDe::texto("Observacao", TxtObs).enterDaJanela(),
        colunaDe::botao(CmdExcluirFatura),
        colunaDe::botao(CmdVisualiza),
        colunaDe::botao(CmdCR),
        colunaDe::botao(CmdLimpar),
        colunaDe::botao(cmdImprimir),
        colunaDe::botao(CmdFechar),
        colunaDe::codigo("ClienteP", TxtClienteP).portao(TxtFatura).enterDaJanela(),
        colunaDe::texto("DescClienteP", LbldescClienteP),
    };
}

// Call once the controls exist: the connections take the box pointers as they are at that moment.
void FrmFatura::ligaCampos() {
    ligaCabecalho();
    ligaNumeros();
    ligaCobranca();
    ligaDigitacao();
    // Qt runs slots in the order they were connected, so whatever this attaches to the same
    // signals runs after the form's own handlers. Moving it up would reverse that.
    ligaFluxoDeEntrada(*this, colunas());
    // toggled also fires when a button is switched off, so only the switch to on may rearrange the
    // boxes.
    connect(OptNumero, &QAbstractButton::toggled, this, [this](bool ligada) {
        if (ligada) OptNumero_Click();
    });
    connect(OptPeriodo, &QAbstractButton::toggled, this, [this](bool ligada) {
        if (ligada) OptPeriodo_Click();
    });
    // A click on the panel goes to the first box of the current mode. TxtCartaFrete is hidden
    // while picking by period, and the click then does nothing.
    connect(&ui::MouseEvents::of(*Picture2), &ui::MouseEvents::click, this, [this] {
        QWidget* destino = OptPesquisa->isChecked() ? static_cast<QWidget*>(TxtCartaFrete) : TxtDataD;
        if (destino->isVisible()) destino->setFocus();
    });
}

void FrmFatura::ligaCabecalho() {
    // The paying and the billed customer share these two handlers. Box and label are captured by
    // value because the loop's copies are gone by the time a signal fires.
    for (auto [caixa, rotulo] : {std::pair{TxtClienteP, LbldescClienteP}, std::pair{TxtCliente, LblDescCliente}}) {
        connect(caixa, &QLineEdit::textChanged, this, [this, caixa, rotulo] { codigoMudou(caixa, rotulo); });
        connect(caixa, &ui::TextBox::lostFocus, this, [this, caixa, rotulo] { saiDoCliente(caixa, rotulo); });
    }
    // The picking and typing dates wait for the box they need, where it is on screen.
    const std::pair<ui::MaskEdBox*, QWidget*> esperas[] = {
        {TxtDataInicial, TxtCliente}, {TxtDataFinal, TxtDataInicial}, {TxtDataD, TxtData}};
    // The waits link up: focus on TxtDataFinal with no initial date goes to TxtDataInicial, whose
    // own wait passes it on to TxtCliente if that is empty too.
    for (auto [caixa, exigido] : esperas)
        connect(caixa, &ui::TextBox::gotFocus, this, [this, caixa, exigido] { guarda(caixa, exigido); });
    // hoje tells whether Enter in an empty box fills in today's date. Only the due date has it
    // off: it may stay empty, and its label is shown instead.
    struct Data {
        ui::MaskEdBox* caixa;
        bool hoje;
    };
    for (const Data& d : {Data{TxtData, true}, Data{TxtVencimento, false}, Data{TxtDataInicial, true},
                          Data{TxtDataFinal, true}, Data{TxtDataD, true}}) {
        // Setting the key to zero marks Enter as handled for whoever reads the same key
        // afterwards.
        connect(d.caixa, &ui::TextBox::keyPress, this, [this, d](int& tecla) {
            if (tecla != ui::vbKeyReturn) return;
            tecla = 0;
            // The destination is worked out at each Enter, not at wiring time, because the step
            // after the due date depends on the mode selected at that moment. The last branch
            // serves TxtDataD.
            QWidget* proximo = d.caixa == TxtData          ? TxtVencimento
                               : d.caixa == TxtVencimento  ? aposVencimento()
                               : d.caixa == TxtDataInicial ? static_cast<QWidget*>(TxtDataFinal)
                               : d.caixa == TxtDataFinal   ? static_cast<QWidget*>(TxtPAdiantamento)
                                                           : TxtNumeroD;
            enterNaData(d.caixa, proximo, d.hoje);
        });
    }
    // Leaving the box by any route brings the label back in line with its content; enterNaData
    // does so only for Enter.
    connect(TxtVencimento, &ui::TextBox::lostFocus, this,
            [this] { LblVencimento->setVisible(vazio(TxtVencimento)); });
}

// Freight letters and waybills run through the same four handlers, told apart by the captured d. A
// mouse press differs by box and is connected separately below.
void FrmFatura::ligaNumeros() {
    for (Documento d : {Documento::CartaFrete, Documento::Conhecimento}) {
        ui::TextBox* caixa = caixaDo(d);
        connect(caixa, &ui::TextBox::gotFocus, this, [this, d] { numeroGanhaFoco(d); });
        connect(caixa, &QLineEdit::textChanged, this, [this, d] { numeroMudou(d); });
        connect(caixa, &ui::TextBox::keyPress, this, [this, d](int& tecla) { numeroEnter(d, tecla); });
        connect(caixa, &ui::TextBox::lostFocus, this, [this, d] { numeroPerdeFoco(d); });
    }
    connect(&ui::MouseEvents::of(*TxtCartaFrete), &ui::MouseEvents::mouseDown, this, [this] { LimpaCampos2(); });
    connect(&ui::MouseEvents::of(*TxtConhecimento), &ui::MouseEvents::mouseDown, this, [this] { LimpaCampos3(); });
}

// TxtValorO gets the filters but no focus handler here; its wait for TxtOutros is set in the
// column table.
void FrmFatura::ligaCobranca() {
    for (ui::TextBox* c : {TxtPAdiantamento, TxtValorCobrar, TxtValorO}) {
        filtroNumerico(c);
        pontoEmVirgula(c);
    }
    connect(TxtPAdiantamento, &ui::TextBox::gotFocus, this, [this] { cobrancaGanhaFoco(TxtPAdiantamento); });
    connect(TxtValorCobrar, &ui::TextBox::gotFocus, this, [this] { cobrancaGanhaFoco(TxtValorCobrar); });
}

// The typed document's boxes follow one table, except that the number and the fiscal note have
// their focus waits connected by hand, since the loop stops early for boxes without a formatter.
void FrmFatura::ligaDigitacao() {
    filtroNumerico(TxtNumeroD);
    connect(TxtNumeroD, &ui::TextBox::gotFocus, this, [this] { guarda(TxtNumeroD, TxtDataD); });
    connect(TxtNumeroD, &ui::TextBox::lostFocus, this, [this] {
        // An empty number stays empty and is not turned into a code, so the boxes waiting for it
        // still see it as missing.
        if (!TxtNumeroD->text().isEmpty()) TxtNumeroD->setText(CodigoDigitado(TxtNumeroD->text(), 6));
    });
    connect(TxtNotaFiscalD, &ui::TextBox::gotFocus, this, [this] { guarda(TxtNotaFiscalD, TxtNumeroD); });
    // exigido must be filled before the box may be entered, proximo receives the focus on Enter,
    // and padrao is what Enter puts in an empty box, with "" meaning nothing.
    struct Campo {
        ui::TextBox* caixa;
        QWidget* exigido;
        QWidget* proximo;
        const char* padrao;
        QString (*formata)(const QString&);  // none: left as typed
    };
    // The outgoing weight waits for the document number, not for the fiscal note, so the note can
    // be left blank.
    const Campo campos[] = {
        {TxtNumeroD, TxtDataD, TxtNotaFiscalD, "", nullptr},
        {TxtNotaFiscalD, TxtNumeroD, TxtPesoSaidaD, "", nullptr},
        {TxtPesoSaidaD, TxtNumeroD, TxtPesoChegadaD, "0", comoPeso},
        {TxtPesoChegadaD, TxtPesoSaidaD, TxtFreteD, "0", comoPeso},
        {TxtFreteD, TxtPesoChegadaD, TxtIcmsD, "0,00", comoQuantia},
        {TxtIcmsD, TxtFreteD, TxtPAdiantamento, "0,00", comoQuantia},
    };
    for (const Campo& c : campos) {
        connect(c.caixa, &ui::TextBox::keyPress, this, [this, c](int& tecla) {
            if (tecla != ui::vbKeyReturn) return;
            tecla = 0;
            // Reading the first character tells an empty default from a real one: "" starts with
            // the terminator and is skipped.
            if (*c.padrao && c.caixa->text().isEmpty()) c.caixa->setText(QString::fromUtf8(c.padrao));
            // Runs after the default is in place, so an empty freight is worked out as 0,00.
            // Moving the focus then fires lostFocus, which formats the freight and works the value
            // out again.
            if (c.caixa == TxtFreteD) valorDigitado();
            c.proximo->setFocus();
        });
        // The number and the fiscal note end here: they are not limited or laid out as amounts.
        if (!c.formata) continue;
        filtroNumerico(c.caixa);
        pontoEmVirgula(c.caixa);
        connect(c.caixa, &ui::TextBox::gotFocus, this, [this, c] { guarda(c.caixa, c.exigido); });
        // The box is formatted first, so the value is worked out from what it finally shows. Only
        // freight and outgoing weight trigger that; with no freight the value is set straight to
        // 0,00.
        connect(c.caixa, &ui::TextBox::lostFocus, this, [this, c] {
            if (!c.caixa->text().isEmpty()) c.caixa->setText(c.formata(c.caixa->text()));
            if (c.caixa != TxtFreteD && c.caixa != TxtPesoSaidaD) return;
            if (TxtFreteD->text().isEmpty())
                TxtValor->setText(Zero);
            else
                valorDigitado();
        });
    }
}

// ---- the header ------------------------------------------------------------------------------

// Coming back to the number starts a new invoice: the next free number,
// after clearing the window (and asking about an assembly left under it).
void FrmFatura::TxtFatura_GotFocus() {
    // Clearing the window and asking questions can move the focus, which would call this handler
    // again in the middle of its work; the flag makes the inner call return.
    if (escolhendoFatura_) return;
    escolhendoFatura_ = true;
    // The assembly under the old number is settled before a number is
    // offered, so that abandoning it does not free the new one.
    if (Sessao().CodigoSelecionadoFatura.isEmpty()) {
        // A code waiting in the session skips both the clearing and the new read, and the number
        // held in NovoNumero is offered again.
        CmdLimpar_Click();
        BuscaCodigo();
    }
    TxtFatura->setText(FormataCodigo(NovoNumero, 6));
    TxtFatura->selectAll();
    escolhendoFatura_ = false;
}

// Enter on a filled box only moves on; the invoice is looked up by TxtFatura_LostFocus as the
// focus leaves. Enter on an empty box opens the search.
void FrmFatura::TxtFatura_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (!TxtFatura->text().isEmpty()) {
        TxtClienteP->setFocus();
        return;
    }
    // Emptied first so that closing the search without a choice reads back as empty, not as an
    // earlier choice.
    Sessao().CodigoSelecionadoFatura.clear();
    // The search window takes the focus and gives it back. Without the flag, that return would
    // start a new invoice and the departure would look up an empty number.
    escolhendoFatura_ = true;
    PesquisaFatura pesquisa;
    pesquisa.showModal();
    escolhendoFatura_ = false;
    // Copied before the session field is emptied, since a code left there would make
    // TxtFatura_GotFocus skip its clearing.
    const QString escolhida = CodigoDigitado(Sessao().CodigoSelecionadoFatura, 6);
    Sessao().CodigoSelecionadoFatura.clear();
    // A cancelled search, or a chosen invoice that is not found stored, leaves the box as it was.
    if (escolhida.isEmpty() || !faturaGuardada(escolhida)) return;
    TxtFatura->setText(escolhida);
    // The flag is down again by now, so this move lets TxtFatura_LostFocus load the chosen
    // invoice.
    TxtClienteP->setFocus();
}

// Decides between showing a stored invoice and starting a new one. The limit further down compares
// strings, which agrees with numeric order only while both sides are padded to the same width:
// with 000120 next, 000500 becomes 000120 and 000087 stays.
void FrmFatura::TxtFatura_LostFocus() {
    if (escolhendoFatura_) return;
    TxtFatura->setText(numeroFatura());
    // Pending events run here and may change the box, so the number is read from it again for the
    // lookup.
    QApplication::processEvents();
    if (faturaGuardada(numeroFatura())) {
        MostraFatura();
        comandosDaFatura(true);
        return;
    }
    // Nothing stored is on show any more; a row kept from the previous invoice would be taken as
    // the one to close or delete.
    mostrada_.clear();
    // A number above the next free one is not given out; a gap below it may be filled.
    if (TxtFatura->text() > FormataCodigo(NovoNumero, 6)) TxtFatura->setText(FormataCodigo(NovoNumero, 6));
    comandosDaFatura(false);
}

// Clearing a non-numeric code fires textChanged again, and that inner call blanks the label. A
// name therefore goes as soon as its code is empty.
void FrmFatura::codigoMudou(ui::TextBox* caixa, ui::Label* rotulo) {
    if (!caixa->text().isEmpty() && !br::isNumeric(caixa->text())) caixa->clear();
    if (caixa->text().isEmpty()) rotulo->clear();
}

// Box and label change only when the customer is found; on false both are untouched, and the
// caller decides whether to clear, warn or offer registration. An empty code returns false without
// a lookup, which is how a cancelled search ends quietly.
bool FrmFatura::mostraCliente(const QString& codigo, ui::TextBox* caixa, ui::Label* rotulo) {
    if (codigo.isEmpty() || !procura(TabelaClientes, QStringLiteral("Cliente1"), {codigo})) return false;
    caixa->setText(codigo);
    rotulo->setText(TabelaClientes["Nome"].toString());
    return true;
}

// A disabled option cannot take the focus, so the date is next when the origin choice is locked.
void FrmFatura::focoAposClienteP() { (OptOrigem->isEnabled() ? static_cast<QWidget*>(OptOrigem) : TxtData)->setFocus(); }

// The paying customer never becomes the customer whose documents are picked.
void FrmFatura::TxtClienteP_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    Session& sessao = Sessao();
    if (TxtClienteP->text().isEmpty()) {
        sessao.CodigoSelecionadoCliente.clear();
        ui::showModalForm(QStringLiteral("PesquisaCliente"));
        // On a cancelled search nothing is written and the focus stays where it is.
        if (mostraCliente(CodigoDigitado(sessao.CodigoSelecionadoCliente, 4), TxtClienteP, LbldescClienteP))
            focoAposClienteP();
        // Runs whether or not the customer was found, so the payer picked here is not left in the
        // session as a selected customer.
        sessao.CodigoSelecionadoCliente.clear();
        return;
    }
    const QString codigo = CodigoDigitado(TxtClienteP->text(), 4);
    TxtClienteP->setText(codigo);
    if (mostraCliente(codigo, TxtClienteP, LbldescClienteP)) {
        focoAposClienteP();
        return;
    }
    if (!pergunta(QStringLiteral("Atenção!!! Este cliente não está cadastrado. Deseja cadastrar?"))) {
        TxtClienteP->clear();
        return;
    }
    // Emptied before the registration window opens: if that window's taking the focus fires
    // lostFocus, saiDoCliente returns at once on an empty box instead of reporting the code as
    // unregistered.
    TxtClienteP->clear();
    sessao.CodigoSelecionadoCliente.clear();
    ui::showModalForm(QStringLiteral("FrmCliente"));
    // An empty field means the registration window handed back no customer; the payer then stays
    // blank.
    if (sessao.CodigoSelecionadoCliente.isEmpty()) return;
    sessao.CodigoSelecionadoCliente = CodigoDigitado(sessao.CodigoSelecionadoCliente, 4);
    if (mostraCliente(sessao.CodigoSelecionadoCliente, TxtClienteP, LbldescClienteP)) focoAposClienteP();
}

// Unlike the payer, an unknown code here is refused with a message, with no offer to register it.
void FrmFatura::TxtCliente_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    Session& sessao = Sessao();
    if (TxtCliente->text().isEmpty()) {
        LblDescCliente->clear();
        sessao.CodigoSelecionadoCliente.clear();
        ui::showModalForm(QStringLiteral("PesquisaCliente"));
        TxtCliente->setText(sessao.CodigoSelecionadoCliente);
        if (mostraCliente(CodigoDigitado(TxtCliente->text(), 4), TxtCliente, LblDescCliente)) TxtData->setFocus();
        return;
    }
    const QString codigo = CodigoDigitado(TxtCliente->text(), 4);
    TxtCliente->setText(codigo);
    if (mostraCliente(codigo, TxtCliente, LblDescCliente)) {
        // A typed code is stored in the session as a picked one would be, so both ways of choosing
        // leave the customer selected there.
        sessao.CodigoSelecionadoCliente = codigo;
        TxtData->setFocus();
        return;
    }
    mensagem(QStringLiteral("Cliente não cadastrado. Verifique!!!"), 16, true);
    TxtCliente->clear();
}

// Checks a code however the box is left, including after Enter has already accepted it, when the
// same lookup simply succeeds again. An empty box may be left freely.
void FrmFatura::saiDoCliente(ui::TextBox* caixa, ui::Label* rotulo) {
    if (caixa->text().isEmpty()) return;
    const QString codigo = CodigoDigitado(caixa->text(), 4);
    caixa->setText(codigo);
    if (mostraCliente(codigo, caixa, rotulo)) return;
    mensagem(QStringLiteral("Cliente não cadastrado. Verifique!!!"), 16, true);
    // Clearing before the focus returns lets the user leave again without a second message,
    // because an empty box passes.
    caixa->clear();
    caixa->setFocus();
}

// Clearing the box blanks the name too, through codigoMudou. A cancelled search therefore leaves
// no customer, and the focus goes back to the box.
void FrmFatura::CmdCliente_Click() {
    TxtCliente->clear();
    Sessao().CodigoSelecionadoCliente.clear();
    ui::showModalForm(QStringLiteral("PesquisaCliente"));
    TxtCliente->setText(Sessao().CodigoSelecionadoCliente);
    if (TxtCliente->text().isEmpty()) {
        TxtCliente->setFocus();
        return;
    }
    if (mostraCliente(CodigoDigitado(TxtCliente->text(), 4), TxtCliente, LblDescCliente)) TxtData->setFocus();
}

// Same course as CmdCliente_Click, but the next stop depends on whether the origin option is
// enabled.
void FrmFatura::CmdClienteP_Click() {
    TxtClienteP->clear();
    Sessao().CodigoSelecionadoCliente.clear();
    ui::showModalForm(QStringLiteral("PesquisaCliente"));
    TxtClienteP->setText(Sessao().CodigoSelecionadoCliente);
    if (TxtClienteP->text().isEmpty()) {
        TxtClienteP->setFocus();
        return;
    }
    if (mostraCliente(CodigoDigitado(TxtClienteP->text(), 4), TxtClienteP, LbldescClienteP)) focoAposClienteP();
}

// A box that needs an earlier one sends the focus back to it.
bool FrmFatura::guarda(QWidget* caixa, QWidget* exigido) {
    // A required box that is hidden or disabled counts as satisfied, since the focus could not be
    // sent there.
    if (!vazio(exigido) || !exigido->isVisible() || !exigido->isEnabled()) return true;
    // The focus moves only if this box still holds it; an earlier handler may already have sent it
    // elsewhere. The answer is false either way.
    if (caixa->hasFocus()) exigido->setFocus();
    return false;
}

// Leads to whichever mode button is on, so the user confirms or changes the mode before entering
// items.
QWidget* FrmFatura::aposVencimento() const {
    return OptPesquisa->isChecked() ? static_cast<QWidget*>(OptPesquisa) : OptDigitacao;
}

// An empty date moves on at once, with today's date or with the due date's label shown. A filled
// one must pass the check: 05/03/24__ gets its full year first, while 31/02/2024 is refused and
// the focus stays.
void FrmFatura::enterNaData(ui::MaskEdBox* data, QWidget* proximo, bool hojeSeVazia) {
    if (vazio(data)) {
        if (hojeSeVazia)
            data->setText(br::formatDate(Clock::today()));
        else
            LblVencimento->setVisible(true);
        proximo->setFocus();
        return;
    }
    if (data == TxtVencimento) LblVencimento->setVisible(false);
    const QString completa = dataCompleta(data->text());
    if (!dataValida(completa)) {
        mensagem(MensagemData, 16, true);
        // A masked box is emptied with its own blank mask, the form in which these boxes are reset
        // throughout.
        data->setText(data->emptyText());
        data->setFocus();
        return;
    }
    // The completed text is written back only once it is valid, so the box ends up with a
    // four-digit year.
    data->setText(completa);
    proximo->setFocus();
}

// exigido must be filled before the calendar opens, otherwise senao gets the focus. Dismissing the
// calendar moves nothing. After a choice the focus goes to depois, or to the active mode's button
// when depois is hidden.
void FrmFatura::calendario(QWidget* exigido, ui::MaskEdBox* destino, QWidget* depois, QWidget* senao) {
    if (vazio(exigido)) {
        senao->setFocus();
        return;
    }
    if (!EscolheData(*destino)) return;
    if (depois->isVisible())
        depois->setFocus();
    else
        aposVencimento()->setFocus();
}

void FrmFatura::CmdCalendario_Click() { calendario(TxtCliente, TxtData, TxtVencimento, TxtCliente); }

// TxtCartaFrete is on screen only when picking by number; by period or when typing, the focus
// lands on the mode button.
void FrmFatura::CmdCalendario2_Click() { calendario(TxtData, TxtVencimento, TxtCartaFrete, TxtData); }

// Without an invoice date the focus goes to TxtDataD, and that box's own wait passes it back to
// TxtData.
void FrmFatura::CmdDataD_Click() { calendario(TxtData, TxtDataD, TxtNumeroD, TxtDataD); }

// ---- modes ---------------------------------------------------------------------------------------

void FrmFatura::OptPesquisa_Click() {
    PicPesquisa->setVisible(true);
    PicDigitacao->setVisible(false);
    // CmdGravar is available only in typing mode; OptDigitacao_Click enables it again.
    CmdGravar->setEnabled(false);
    esvaziaDigitacao();
}

// The typed fields are emptied on entering the mode as well as on leaving it, so a half-typed
// document does not survive a switch.
void FrmFatura::OptDigitacao_Click() {
    PicDigitacao->setVisible(true);
    PicPesquisa->setVisible(false);
    CmdGravar->setEnabled(true);
    esvaziaDigitacao();
}

void FrmFatura::OptNumero_Click() {
    for (QWidget* w : std::initializer_list<QWidget*>{LblCartaFrete, TxtCartaFrete, CmdCartaFrete, LblConhecimento,
                                                      TxtConhecimento, CmdConhecimento})
        w->setVisible(true);
    for (QWidget* w : std::initializer_list<QWidget*>{LblDataInicial, TxtDataInicial, LblDataFinal, TxtDataFinal})
        w->setVisible(false);
    // A single document can have its charge typed; OptPeriodo_Click locks this box again.
    TxtValorCobrar->setEnabled(true);
    TxtCartaFrete->clear();
    TxtConhecimento->clear();
    // Both ways of picking are emptied on each switch, so a number or date in a box now hidden
    // cannot linger into the next pick.
    TxtDataInicial->setText(TxtDataInicial->emptyText());
    TxtDataFinal->setText(TxtDataFinal->emptyText());
}

// Mirror of OptNumero_Click: a box added to one of the two lists must go into the other method as
// well, or it stays visible in both modes.
void FrmFatura::OptPeriodo_Click() {
    for (QWidget* w : std::initializer_list<QWidget*>{LblCartaFrete, TxtCartaFrete, CmdCartaFrete, LblConhecimento,
                                                      TxtConhecimento, CmdConhecimento})
        w->setVisible(false);
    for (QWidget* w : std::initializer_list<QWidget*>{LblDataInicial, TxtDataInicial, LblDataFinal, TxtDataFinal})
        w->setVisible(true);
    // The period covers a range of documents, so no single charge is typed for it.
    TxtValorCobrar->setEnabled(false);
    TxtCartaFrete->clear();
    TxtConhecimento->clear();
    TxtDataInicial->setText(TxtDataInicial->emptyText());
    TxtDataFinal->setText(TxtDataFinal->emptyText());
}
