// The fields of the settlement window: the customer, the payment forms with
// their amounts and the discount, the history of the "other" part, the
// processing date with its manager-password gate, the person responsible and
// the observation.
#include "receivables/FrmBaixaNota.h"

#include "core/Calendario.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "core/ValidaData.h"
#include "platform/ui/AmountBox.h"
#include "platform/db/Error.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/OptionButton.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "receivables/BaixaDeNotas.h"
#include "receivables/CaixasDeCliente.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/Numeracao.h"

#include <QApplication>
#include <QEvent>

namespace {

// The text of a zero amount. It is written into boxes and also compared with what they and
// LblValorBaixado show, so a change of its form changes those tests too.
const QString Zero = QStringLiteral("0,00");

// Hands the message to MostraMensagem through the session. A caller that asks a question reads the
// answer from Sessao().MsgResposta straight afterwards, before another message can replace it.
void avisa(const QString& texto, int estilo, bool bipe = false) {
    if (bipe) Beep();
    Sessao().MsgEstilo = qint16(estilo);
    Sessao().MsgTexto = texto;
    MostraMensagem();
}

// What an amount box may hold while it is typed into: a number, a lone
// comma, or a number with its comma just typed.
void soDigitos(int& tecla) {
    // Digits, Backspace and Enter pass through; another key comes back as 0, the value these
    // handlers use for a key that is to have no further effect.
    if (tecla != ui::vbKeyBack && tecla != ui::vbKeyReturn && (tecla < '0' || tecla > '9')) tecla = 0;
}

}  // namespace

// The boxes in the order Tab takes, the buttons where they were made: the
// settlement's own, after the picking of the notes. They keep no column: a
// settlement posts ledger entries, its own row and the notes' payments from
// what the boxes hold together (dadosDaBaixa), not one row the boxes show.
// The person responsible waits for the date, the observation for the person
// responsible.
ColunasDoRegistro FrmBaixaNota::colunas() const {
    return {
        colunaDe::texto(nullptr, TxtCliente).enterDaJanela(),
        colunaDe::botao(CmdCliente),
        colunaDe::texto(nullptr, TxtDescCliente).enterDaJanela(),
        colunaDe::botao(CmdSelecionaNota),
        colunaDe::botao(CmdRetiraNota),
        colunaDe::botao(ChkRetirarJuros),
        colunaDe::botao(CmdEfetuarBaixa),
        colunaDe::botao(CmdBaixar),
        colunaDe::botao(CmdLimpar),
        colunaDe::botao(CmdFechar),
        colunaDe::botao(ChkDinheiro),
        colunaDe::botao(ChkCheque),
        colunaDe::botao(ChkCartao),
        colunaDe::botao(ChkDeposito),
        colunaDe::botao(ChkOutros),
        colunaDe::botao(OptP1),
        colunaDe::botao(OptR1),
        colunaDe::dinheiro(nullptr, TxtDesconto).enterDaJanela(),
        colunaDe::dinheiro(nullptr, TxtDinheiro).enterDaJanela(),
        colunaDe::dinheiro(nullptr, TxtCheque).enterDaJanela(),
        colunaDe::dinheiro(nullptr, TxtCartao).enterDaJanela(),
        colunaDe::dinheiro(nullptr, TxtDeposito).enterDaJanela(),
        colunaDe::dinheiro(nullptr, TxtOutros).enterDaJanela(),
        colunaDe::texto(nullptr, TxtHistorico).enterDaJanela(),
        colunaDe::botao(CmdHistorico),
        colunaDe::texto(nullptr, LblDescHistorico),
        colunaDe::data(nullptr, TxtData).guarda(Guarda::Texto).gravaSo(Quando::Preenchida).enterDaJanela(),
        colunaDe::botao(CmdData),
        colunaDe::texto(nullptr, TxtAutoriza).portao(TxtData).enterDaJanela(),
        colunaDe::botao(CmdAutoriza),
        colunaDe::texto(nullptr, LblDescAutoriza),
        colunaDe::texto(nullptr, TxtObservacao).portao(TxtAutoriza).proximo(CmdBaixar),
    };
}

// Needs the controls and formas_ to exist already, since it connects to them and walks the list
// once.
void FrmBaixaNota::ligaCampos() {
    // The key handlers judge single keys, while this judges the whole text, however it got there:
    // a code box whose text is not a number is emptied completely.
    for (ui::TextBox* codigo : {TxtCliente, TxtHistorico, TxtAutoriza})
        connect(codigo, &QLineEdit::textChanged, this, [codigo] {
            // clear() emits textChanged again, this time with an empty text; the isEmpty test ends
            // that second call.
            if (!codigo->text().isEmpty() && !br::isNumeric(codigo->text())) codigo->clear();
        });
    // Code and name empty each other. The exchange stops by itself, because clearing a box that is
    // already empty does not emit textChanged.
    connect(TxtCliente, &QLineEdit::textChanged, this, [this] {
        if (TxtCliente->text().isEmpty()) TxtDescCliente->clear();
    });
    connect(TxtDescCliente, &QLineEdit::textChanged, this, [this] {
        if (TxtDescCliente->text().isEmpty()) TxtCliente->clear();
    });
    // The description goes only when the code is emptied. procuraCodigo can therefore write the
    // description before the caller sets the code: a code that is not empty leaves the label
    // alone.
    connect(TxtHistorico, &QLineEdit::textChanged, this, [this] {
        if (TxtHistorico->text().isEmpty()) LblDescHistorico->clear();
    });
    connect(TxtAutoriza, &QLineEdit::textChanged, this, [this] {
        if (TxtAutoriza->text().isEmpty()) LblDescAutoriza->clear();
    });
    // Entering the customer starts the selection again.
    connect(TxtCliente, &ui::TextBox::gotFocus, this, &FrmBaixaNota::DescartaNotas);
    connect(TxtDescCliente, &ui::TextBox::gotFocus, this, &FrmBaixaNota::DescartaNotas);
    ui::connectHandlersByName(*this);
    ligaFluxoDeEntrada(*this, colunas());
    TxtObservacao->setCaseMode(ui::TextBox::CaseMode::Proper);
    TxtObservacao->setDiscardLeadingSpace(true);
    TxtDescCliente->setDiscardLeadingSpace(true);

    // clicked answers the user's click and not setChecked, so code that changes a tick itself does
    // not run formaMarcada through this connection.
    for (const FormaDePagamento& forma : formas_) {
        // The form is captured by copy, two pointers to controls, so the handler does not depend
        // on where formas_ keeps its elements.
        connect(forma.marca, &QCheckBox::clicked, this, [this, forma] { formaMarcada(forma); });
        forma.marca->installEventFilter(this);
        ligaQuantia(forma.valor);
    }
    ligaQuantia(TxtDesconto);
    // toggled also fires for the button being switched off, so only the one switched on sets the
    // length: 6 characters hold "100,00", 8 hold "99999,99".
    connect(OptP1, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado) TxtDesconto->setMaxLength(6);
    });
    // Qt cuts a text that is longer than a new maximum length, so going from this option to the
    // other can shorten what the box already holds.
    connect(OptR1, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado) TxtDesconto->setMaxLength(8);
    });
}

// The payment form that has the focus shows its caption struck through.
bool FrmBaixaNota::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut)
        for (const FormaDePagamento& f : formas_)
            if (objeto == f.marca) {
                // font() gives a copy, so the changed font has to be set back on the box. Losing
                // the focus takes the same path with the strike-out off.
                QFont fonte = f.marca->font();
                fonte.setStrikeOut(evento->type() == QEvent::FocusIn);
                f.marca->setFont(fonte);
            }
    // The event is still handed to the base class and is not swallowed here, so the tick box goes
    // on to treat the focus change as usual unless the base decides otherwise.
    return ui::Form::eventFilter(objeto, evento);
}

// ---- amounts and totals -----------------------------------------------------

// A payment, or the discount, takes digits and one decimal comma (a point
// typed is the comma) and is the figure its box shows; left with none, it
// holds 0,00.
void FrmBaixaNota::ligaQuantia(ui::TextBox* caixa) {
    ui::makeAmountBox(*caixa, {ui::AmountTyping::Keys::DigitsOnly, true, true});
    // Enter in an amount box: the key is consumed, an empty box becomes 0,00, and the focus goes
    // to the next field that the ticked forms call for.
    connect(caixa, &ui::TextBox::keyPress, this, [this, caixa](int& tecla) {
        if (tecla != ui::vbKeyReturn) return;
        tecla = 0;
        if (caixa->text().isEmpty()) caixa->setText(Zero);
        // The discount is not in formas_ and must leave before the search below. The key it passes
        // on is already 0, which is why TxtDesconto_KeyPress accepts 0 as well as Enter.
        if (caixa == TxtDesconto) {
            TxtDesconto_KeyPress(tecla);
            return;
        }
        // The search has no end test: each box given to ligaQuantia, apart from TxtDesconto, must
        // be the amount of some entry in formas_, or it runs past the list.
        int i = 0;
        while (formas_[std::size_t(i)].valor != caixa) ++i;
        // The "other" amount goes to its history first. Otherwise the next ticked form follows:
        // with entries 0 and 2 ticked, Enter in box 0 leads to box 2, and Enter in box 2 to the
        // date.
        if (caixa == TxtOutros && TxtHistorico->isVisibleTo(this) && TxtHistorico->isEnabled())
            TxtHistorico->setFocus();
        else if (QWidget* seguinte = primeiraQuantiaMarcada(i))
            seguinte->setFocus();
        else
            TxtData->setFocus();
    });
    // What does not read as an amount becomes 0,00 before the totals are worked out. They must be
    // redone here because antesDaData decides from LblValorBaixado whether the date may be
    // entered.
    connect(caixa, &ui::TextBox::lostFocus, this, [this, caixa] {
        if (!ui::amountIn(*caixa)) caixa->setText(Zero);
        CalculaTotais();
    });
}

// A ticked form opens its amount at 0,00; an unticked one is disabled and emptied, so a figure
// typed earlier does not stay in the totals.
void FrmBaixaNota::formaMarcada(const FormaDePagamento& forma) {
    const bool marcada = forma.marca->isChecked();
    forma.valor->setEnabled(marcada);
    forma.valor->setText(marcada ? Zero : QString());
    // The list type is spelled out because the controls are of different classes and the compiler
    // could not deduce a common pointer type from the braces.
    if (forma.marca == ChkOutros)
        for (QWidget* w : std::initializer_list<QWidget*>{LblHistorico, TxtHistorico, CmdHistorico, LblDescHistorico})
            w->setVisible(marcada);
    CalculaTotais();
}

bool FrmBaixaNota::algumaFormaMarcada() const {
    for (const FormaDePagamento& f : formas_)
        if (f.marca->isChecked()) return true;
    return false;
}

// The amount box of the first ticked form after the form `depois` (-1: from the first).
QWidget* FrmBaixaNota::primeiraQuantiaMarcada(int depois) const {
    // The sum is made in int before the conversion, so -1 gives index 0. After the last entry the
    // loop does not run and the answer is nullptr.
    for (std::size_t i = std::size_t(depois + 1); i < formas_.size(); ++i)
        if (formas_[i].marca->isChecked()) return formas_[i].valor;
    return nullptr;
}

void FrmBaixaNota::CalculaTotais() { mostraTotais(totaisDigitados()); }

// Each form adds one entry, ticked or not, in the order of formas_; a box with no readable amount
// adds an empty optional, so positions keep matching the forms.
TotaisDaBaixaDeNotas FrmBaixaNota::totaisDigitados() const {
    std::vector<std::optional<Currency>> pagamentos;
    for (const FormaDePagamento& f : formas_) pagamentos.push_back(ui::amountIn(*f.valor));
    return CalculaTotaisDaBaixa(valorDasNotas(), descontoDigitado(), pagamentos);
}

// LblValorBaixado is more than display: antesDaData reads its text back to learn whether something
// has been paid.
void FrmBaixaNota::mostraTotais(const TotaisDaBaixaDeNotas& t) {
    LblValorTotal->setText(t.aBaixar.toString());
    LblValorBaixado->setText(t.baixado.toString());
    LblSaldo->setText(t.saldo.toString());
}

// The discount cannot keep the focus until a payment form is ticked. This also completes the path
// from the date: antesDaData sends to the discount when no form is ticked, and from here it goes
// on to ChkDinheiro.
void FrmBaixaNota::TxtDesconto_GotFocus() {
    if (!algumaFormaMarcada()) ChkDinheiro->setFocus();
}

// Called directly by ligaQuantia and not connected as a slot. With a ticked form it moves to the
// first one's amount; with none it tidies the figure and goes to the tick boxes.
void FrmBaixaNota::TxtDesconto_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn && keyAscii != 0) return;
    keyAscii = 0;
    if (TxtDesconto->text().isEmpty()) TxtDesconto->setText(Zero);
    if (QWidget* quantia = primeiraQuantiaMarcada()) {
        quantia->setFocus();
        return;
    }
    if (ui::amountIn(*TxtDesconto)) ui::layOutAmount(*TxtDesconto);
    else TxtDesconto->setText(Zero);
    ChkDinheiro->setFocus();
}

// ---- the customer -----------------------------------------------------------

void FrmBaixaNota::TxtCliente_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) {
        soDigitos(keyAscii);
        return;
    }
    keyAscii = 0;
    // Each outcome moves on differently: no code leads to the name, a stored customer to the
    // picking of notes, and a file that gave no answer leaves box and focus as they are.
    switch (ProcuraCodigoDoCliente(TabelaClientes, *TxtCliente, *TxtDescCliente)) {
    case CodigoDigitadoCliente::Vazio:
        TxtDescCliente->setFocus();
        return;
    case CodigoDigitadoCliente::Achado:
        CmdSelecionaNota->setFocus();
        return;
    case CodigoDigitadoCliente::SemResposta: return;
    case CodigoDigitadoCliente::NaoCadastrado:
        avisa(QStringLiteral("Atenção!!! Este cliente não está cadastrado."), 16);
        // Emptying the code empties the name too, through the textChanged connection made in
        // ligaCampos.
        TxtCliente->clear();
    }
}

// Leaving the box checks the code even when Enter was not used. The code is filled with zeros to
// four places, so "12" is sought as "0012".
void FrmBaixaNota::TxtCliente_LostFocus() {
    if (TxtCliente->text().isEmpty()) return;
    const QString codigo = CodigoDigitado(CodigoDaCaixa(*TxtCliente), 4);
    const Resposta resposta = ProcuraCliente(TabelaClientes, QStringLiteral("Cliente1"), codigo);
    // Without an answer nothing is known about the code, so it stays as typed; the box takes the
    // filled form only after a real read.
    if (resposta == Resposta::SemResposta) return;
    TxtCliente->setText(codigo);
    if (resposta == Resposta::Encontrado) {
        TxtDescCliente->setText(TabelaClientes["Nome"].toString());
        return;
    }
    avisa(QStringLiteral("Atenção!!! Este cliente não está cadastrado."), 16);
    TxtCliente->clear();
    TxtCliente->setFocus();
}

// The focus moves on only when the search brought a customer; otherwise the caller decides where
// it goes.
void FrmBaixaNota::escolheCliente() {
    if (ClienteDaPesquisa(TabelaClientes, *TxtCliente, *TxtDescCliente)) CmdSelecionaNota->setFocus();
}

// Enter on an empty name opens the customer search; a typed name is looked up through the index
// Cliente2, and the code found is written beside it.
void FrmBaixaNota::TxtDescCliente_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtDescCliente->text().isEmpty()) {
        escolheCliente();
        return;
    }
    const Resposta resposta = ProcuraCliente(TabelaClientes, QStringLiteral("Cliente2"), TxtDescCliente->text());
    if (resposta == Resposta::Encontrado) {
        TxtCliente->setText(CodigoDigitado(TabelaClientes["Codigo"].toString(), 4));
        CmdSelecionaNota->setFocus();
        return;
    }
    // Checked before the warning, so a file that could not be read is not reported as a name that
    // does not exist.
    if (resposta == Resposta::SemResposta) return;
    avisa(QStringLiteral("Atenção!!! Nenhum cliente foi encontrado com este nome."), 16);
    TxtDescCliente->clear();
}

void FrmBaixaNota::TxtDescCliente_LostFocus() {
    const QString nome = TxtDescCliente->text();
    if (nome.isEmpty()) return;
    // The present code goes along with the name, so the search knows which customer was already
    // chosen when the name is left.
    const CodigoDoNomeDeixado codigo = CodigoAoSairDoNome(TabelaClientes, CodigoDaCaixa(*TxtCliente), nome);
    if (codigo.resposta == Resposta::SemResposta) return;
    if (codigo.resposta == Resposta::NaoEncontrado) {
        avisa(QStringLiteral("Atenção!!! Nenhum cliente foi encontrado com este nome."), 16);
        TxtDescCliente->clear();
        TxtDescCliente->setFocus();
        return;
    }
    // Signals are held while the code is written, so the textChanged rules do not run; one of them
    // would wipe the name if the code came back empty.
    TxtCliente->blockSignals(true);
    TxtCliente->setText(codigo.codigo);
    TxtCliente->blockSignals(false);
}

void FrmBaixaNota::CmdCliente_Click() {
    escolheCliente();
    // The focus is tested as well as the session code: when escolheCliente succeeded it has
    // already moved to CmdSelecionaNota, and pulling it back to the code would undo that step.
    if (Sessao().CodigoSelecionadoCliente.isEmpty() && QApplication::focusWidget() != CmdSelecionaNota)
        TxtCliente->setFocus();
}

// ---- history and authoriser -------------------------------------------------

Resposta FrmBaixaNota::procuraCodigo(db::Recordset& tabela, const QString& indice, const QString& codigo,
                                     const QString& campo, ui::Label* descricao) {
    // An empty code is answered without touching the table, for instance when a register window
    // was closed and left none.
    if (codigo.isEmpty()) return Resposta::NaoEncontrado;
    try {
        // seek works on the current index, so the index is set first, and noMatch speaks of the
        // seek just made. The description is written on a match only.
        tabela.setIndex(indice);
        tabela.seek({codigo});
        if (tabela.noMatch()) return Resposta::NaoEncontrado;
        descricao->setText(tabela[campo].toString());
        return Resposta::Encontrado;
    } catch (const db::Error& erro) {
        ContaErro(erro);
        return Resposta::SemResposta;
    }
}

Resposta FrmBaixaNota::procuraNaCaixa(ui::TextBox& caixa, int largura, db::Recordset& tabela, const QString& indice,
                                      const QString& campo, ui::Label* descricao) {
    // With largura 3, a typed "7" is sought as "007". A code that is not found is written back in
    // that form too, and the callers then clear it.
    const QString codigo = CodigoDigitado(CodigoDaCaixa(caixa), largura);
    const Resposta resposta = procuraCodigo(tabela, indice, codigo, campo, descricao);
    if (resposta != Resposta::SemResposta) caixa.setText(codigo);
    return resposta;
}

void FrmBaixaNota::escolheCodigo(ui::TextBox* caixa, const QString& janela, QString Session::*variavel,
                                 db::Recordset& tabela, const QString& indice, const QString& campo,
                                 ui::Label* descricao, QWidget* seguinte) {
    // Emptied before the window opens so that a choice left from an earlier search cannot be taken
    // for a new one, and emptied again once read.
    Sessao().*variavel = QString();
    ui::showModalForm(janela);
    const QString codigo = CodigoDigitado(Sessao().*variavel, 3);
    Sessao().*variavel = QString();
    if (procuraCodigo(tabela, indice, codigo, campo, descricao) == Resposta::Encontrado) {
        caixa->setText(codigo);
        seguinte->setFocus();
    } else {
        // Covers a code not found, nothing chosen and a table that gave no answer alike: the box
        // keeps its text and gets the focus back.
        caixa->setFocus();
    }
}

// Asks whether to register the unknown code and, on yes, opens the register window, which hands
// its code back through the same session variable. The rejected code is cleared whatever the
// answer.
void FrmBaixaNota::codigoNaoCadastrado(ui::TextBox* caixa, const QString& pergunta, QString Session::*variavel,
                                       const QString& registro, db::Recordset& tabela, const QString& indice,
                                       const QString& campo, ui::Label* descricao, QWidget* seguinte) {
    avisa(pergunta, 36);
    caixa->clear();
    if (Sessao().MsgResposta != ui::vbYes) return;
    Sessao().*variavel = QString();
    ui::showModalForm(registro);
    // Unlike in escolheCodigo, no zeros are added here: the code is sought exactly as the register
    // window left it, so it must come in its stored form.
    const QString codigo = Sessao().*variavel;
    if (procuraCodigo(tabela, indice, codigo, campo, descricao) == Resposta::Encontrado) {
        caixa->setText(codigo);
        seguinte->setFocus();
    }
}

// Enter on an empty box opens the search, a stored code goes on to the date, and an unknown one
// leads to the offer to register it.
void FrmBaixaNota::TxtHistorico_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) {
        soDigitos(keyAscii);
        return;
    }
    keyAscii = 0;
    const QString indice = QStringLiteral("Historico1"), campo = QStringLiteral("Descricao");
    if (TxtHistorico->text().isEmpty()) {
        escolheCodigo(TxtHistorico, QStringLiteral("PesquisaHistorico"), &Session::CodigoSelecionadoHistorico,
                      TabelaHistorico, indice, campo, LblDescHistorico, TxtData);
        return;
    }
    const Resposta resposta = procuraNaCaixa(*TxtHistorico, 3, TabelaHistorico, indice, campo, LblDescHistorico);
    if (resposta == Resposta::Encontrado) TxtData->setFocus();
    // Unread, the code may well be stored: it stays, unjudged.
    if (resposta != Resposta::NaoEncontrado) return;
    codigoNaoCadastrado(TxtHistorico, QStringLiteral("Atenção!!! Este histórico não está cadastrado. Deseja cadastrar?"),
                        &Session::CodigoSelecionadoHistorico, QStringLiteral("FrmHistorico"), TabelaHistorico, indice,
                        campo, LblDescHistorico, TxtData);
}

// Leaving the box only warns about an unknown code and returns to it; the offer to register
// belongs to Enter. Both a match and an unanswered read let the user go on.
void FrmBaixaNota::TxtHistorico_LostFocus() {
    if (TxtHistorico->text().isEmpty()) return;
    if (procuraNaCaixa(*TxtHistorico, 3, TabelaHistorico, QStringLiteral("Historico1"), QStringLiteral("Descricao"),
                       LblDescHistorico) != Resposta::NaoEncontrado)
        return;
    avisa(QStringLiteral("Atenção!!! Este histórico não está cadastrado."), 16);
    TxtHistorico->clear();
    TxtHistorico->setFocus();
}

void FrmBaixaNota::CmdHistorico_Click() {
    // The history describes the "other" payment, so while that amount is 0,00 the button leads
    // there instead of opening the search.
    if (ui::figureText(*TxtOutros) == Zero) {
        TxtOutros->setFocus();
        return;
    }
    escolheCodigo(TxtHistorico, QStringLiteral("PesquisaHistorico"), &Session::CodigoSelecionadoHistorico,
                  TabelaHistorico, QStringLiteral("Historico1"), QStringLiteral("Descricao"), LblDescHistorico, TxtData);
}

// Works as TxtHistorico_KeyPress does, on the table of authorisers, and a code that is found leads
// to the observation.
void FrmBaixaNota::TxtAutoriza_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) {
        soDigitos(keyAscii);
        return;
    }
    keyAscii = 0;
    const QString indice = QStringLiteral("Autorizacao1"), campo = QStringLiteral("Nome");
    if (TxtAutoriza->text().isEmpty()) {
        escolheCodigo(TxtAutoriza, QStringLiteral("PesquisaAutorizador"), &Session::CodigoSelecionadoAutorizador,
                      TabelaAutorizacao, indice, campo, LblDescAutoriza, TxtObservacao);
        return;
    }
    const Resposta resposta = procuraNaCaixa(*TxtAutoriza, 3, TabelaAutorizacao, indice, campo, LblDescAutoriza);
    if (resposta == Resposta::Encontrado) TxtObservacao->setFocus();
    // Unread, the code may well be stored: it stays, unjudged.
    if (resposta != Resposta::NaoEncontrado) return;
    codigoNaoCadastrado(TxtAutoriza, QStringLiteral("Atenção!!! Este autorizador não está cadastrado. Deseja cadastrar?"),
                        &Session::CodigoSelecionadoAutorizador, QStringLiteral("FrmAutorizadores"), TabelaAutorizacao,
                        indice, campo, LblDescAutoriza, TxtObservacao);
}

// The same check as when leaving the history box: only a certain NaoEncontrado clears the code and
// brings the focus back.
void FrmBaixaNota::TxtAutoriza_LostFocus() {
    if (TxtAutoriza->text().isEmpty()) return;
    if (procuraNaCaixa(*TxtAutoriza, 3, TabelaAutorizacao, QStringLiteral("Autorizacao1"), QStringLiteral("Nome"),
                       LblDescAutoriza) != Resposta::NaoEncontrado)
        return;
    avisa(QStringLiteral("Atenção!!! Este autorizador não está cadastrado."), 16);
    TxtAutoriza->clear();
    TxtAutoriza->setFocus();
}

void FrmBaixaNota::CmdAutoriza_Click() {
    // A masked box without a date holds its blank mask, so it is compared with emptyText() and not
    // with an empty string.
    if (TxtData->text() == TxtData->emptyText()) {
        TxtData->setFocus();
        return;
    }
    escolheCodigo(TxtAutoriza, QStringLiteral("PesquisaAutorizador"), &Session::CodigoSelecionadoAutorizador,
                  TabelaAutorizacao, QStringLiteral("Autorizacao1"), QStringLiteral("Nome"), LblDescAutoriza,
                  TxtObservacao);
}

// ---- the processing date ----------------------------------------------------

// Nothing paid yet, or the "other" part without its history: the date waits.
QWidget* FrmBaixaNota::antesDaData() const {
    // An empty label, before any total was shown, counts the same as 0,00. With only ChkCheque
    // ticked and nothing typed, the answer is TxtCheque.
    if (LblValorBaixado->text().isEmpty() || LblValorBaixado->text() == Zero) {
        if (QWidget* quantia = primeiraQuantiaMarcada()) return quantia;
        return TxtDesconto;
    }
    // Tested after the amounts, so a missing payment is asked for before a missing history.
    if (ChkOutros->isChecked() && TxtHistorico->text().isEmpty()) return TxtHistorico;
    return nullptr;
}

void FrmBaixaNota::TxtData_GotFocus() {
    if (QWidget* antes = antesDaData()) antes->setFocus();
}

// Enter on a blank date fills in today. The date is not judged here: moving the focus away runs
// TxtData_LostFocus, which does that and may bring the focus back.
void FrmBaixaNota::TxtData_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtData->text() == TxtData->emptyText()) TxtData->setText(Clock::today().toString(QStringLiteral("dd/MM/yyyy")));
    TxtAutoriza->setFocus();
}

// A day other than today needs a manager's password of level 1 or 2; the
// level lent by the password counts for this date only.
bool FrmBaixaNota::dataAceita() {
    // The date must be valid before it is read and compared, since the steps below rely on a real
    // day.
    if (!ValidaData(*TxtData)) return false;
    const QDate data = QDate::fromString(TxtData->text(), QStringLiteral("dd/MM/yyyy"));
    // An authorised day is remembered as text. If yesterday was let through, leaving the box with
    // yesterday again asks nothing, while the day before it asks for the password anew.
    if (data == Clock::today() || TxtData->text() == dataAutorizada_) return true;
    avisa(QStringLiteral("Atenção!!! Não é permitido uma data de processamento diferente de hoje.\r\r"
                         "Para informar esta data de processamento, é necessário a senha gerencial.\r"
                         "Deseja informar a senha?"),
          276);
    if (Sessao().MsgResposta != ui::vbYes) return false;
    ui::showModalForm(QStringLiteral("FrmSenhaGeral"));
    if (Sessao().SenhaConfirmada != QStringLiteral("Sim")) return false;
    // The level is read after the password window has closed, so it is the one in force once the
    // password was confirmed.
    const QString nivel = Sessao().NivelAtual;
    if (nivel != QStringLiteral("1") && nivel != QStringLiteral("2")) {
        avisa(QStringLiteral("Atenção!!! Nível de usuário insuficiente."), 64);
        return false;
    }
    // Reached only when the password and the level were both accepted; a refused attempt leaves
    // the day authorised before it in place, and a new one replaces it.
    dataAutorizada_ = TxtData->text();
    return true;
}

// Blanks the box before returning to it, so leaving it again does not ask about the refused day:
// TxtData_LostFocus ignores a blank date.
void FrmBaixaNota::recusaData() {
    TxtData->setText(TxtData->emptyText());
    TxtData->setFocus();
}

void FrmBaixaNota::TxtData_LostFocus() {
    if (TxtData->text() == TxtData->emptyText()) return;
    if (!dataAceita()) recusaData();
}

// Choosing from the calendar obeys the same conditions as entering the box: a payment first, then
// the history of the "other" part.
void FrmBaixaNota::CmdData_Click() {
    if (QWidget* antes = antesDaData()) {
        antes->setFocus();
        return;
    }
    const bool escolheu = EscolheData(*TxtData);
    // Cleared whether or not a day was picked, so the session does not carry this choice into a
    // later one.
    Sessao().DataSelecionada.clear();
    if (!escolheu) {
        TxtData->setFocus();
        return;
    }
    // A picked day goes through the same test as a typed one, password included. An accepted day
    // leads to the observation, which itself waits for the person responsible.
    if (dataAceita())
        TxtObservacao->setFocus();
    else
        recusaData();
}
