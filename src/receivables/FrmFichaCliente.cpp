/*
 * Lets the user choose a customer and a period, then opens that customer's financial sheet as a
 * modal window. The customer comes from a typed code, a typed name or the lookup, and these paths
 * keep the code and name boxes in step through one shared recordset. Focus enforces the order of
 * entry: a date box reached too early hands the focus back to the field still missing, and
 * returning to an earlier field wipes the dates that follow it. The last step checks for blanks
 * and for the order of the dates, and counts the entries before any sheet is shown. Messages, the
 * calendar's date and the chosen code pass through the session.
 */
#include "receivables/FrmFichaCliente.h"

#include "core/BancoDados.h"
#include "core/Calendario.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "core/ValidaData.h"
#include "platform/db/Error.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "receivables/CaixasDeCliente.h"
#include "receivables/FichaCliente.h"
#include "receivables/FrmFichaClienteV.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/CaixaQueCompleta.h"
#include "registries/Numeracao.h"

#include <QApplication>
#include <QFont>

namespace {

// The box was left with Enter: an empty box then takes today's date.
const char* const SaiuComEnter = "saiuComEnter";

// MostraMensagem takes no arguments and works from the session, so style and text must both be
// stored before it is called.
void avisa(const QString& texto, int estilo = 16, bool bipe = false) {
    if (bipe) Beep();
    Sessao().MsgEstilo = qint16(estilo);
    Sessao().MsgTexto = texto;
    MostraMensagem();
}

// The label starts 45 twips below the top of its row so that it sits near the middle of a 330-twip
// box: for a row at 1200 it spans 1245 to 1500, beside a box spanning 1200 to 1530.
ui::Label* rotulo(QWidget* pai, const char* nome, const QString& texto, int x, int y, int largura) {
    auto* r = new ui::Label(pai);
    r->setObjectName(QString::fromLatin1(nome));
    r->setText(texto);
    ui::setGeometryTwips(*r, x, y + 45, largura, 255);
    return r;
}


}  // namespace

FrmFichaCliente::FrmFichaCliente(QWidget* parent) : ui::Form(parent) {
    setObjectName("FrmFichaCliente");
    setWindowTitle(QStringLiteral("Ficha Cliente"));
    criaControles();
    setFixedSize(ui::twipsToPixels(7800), ui::twipsToPixels(3300));
}

FrmFichaCliente::~FrmFichaCliente() = default;

void FrmFichaCliente::criaControles() {
    const QFont fixa(QStringLiteral("Courier New"), 9);
    LblTitulo = rotulo(this, "LblTitulo", QStringLiteral("Ficha Financeira do Cliente"), 240, 120, 7300);
    LblTitulo->setAlignment(Qt::AlignCenter);
    QFont titulo = LblTitulo->font();
    titulo.setBold(true);
    LblTitulo->setFont(titulo);
    LblCodigo = rotulo(this, "LblCodigo", QStringLiteral("Cliente......:"), 240, 720, 1500);
    TxtCliente = new ui::TextBox(this);
    TxtCliente->setObjectName("TxtCliente");
    TxtCliente->setMaxLength(4);
    PreparaCaixaFixa(*TxtCliente);
    ui::setGeometryTwips(*TxtCliente, 1800, 720, 615, 330);
    CmdCliente = CriaBotao(this, "CmdCliente", QStringLiteral("..."), 2440, 720, 375, 330);
    // Without a focus policy the button does not take the focus when clicked, so the click by
    // itself triggers no lostFocus check. It also means no gotFocus fires, which is why the click
    // handlers do those resets and checks themselves.
    CmdCliente->setFocusPolicy(Qt::NoFocus);
    TxtDescCliente = CriaCaixaQueCompleta(this, QStringLiteral("TxtDescCliente"), 40, QStringLiteral("Clientes"),
                                          QStringLiteral("Nome"));
    TxtDescCliente->setDiscardLeadingSpace(true);
    ui::setGeometryTwips(*TxtDescCliente, 2880, 720, 4680, 330);

    // Builds one date row. The label and the button come back through the reference parameters and
    // the box as the return value. The box starts with the mask's blank form, which is the value
    // vazia compares against.
    auto data = [&](const char* nomeRotulo, const QString& texto, const char* nome, const char* nomeBotao, int topo,
                    ui::Label*& r, ui::CommandButton*& b) {
        r = rotulo(this, nomeRotulo, texto, 240, topo, 1500);
        auto* caixa = new ui::MaskEdBox(this);
        caixa->setObjectName(QString::fromLatin1(nome));
        caixa->setFont(fixa);
        caixa->setMask(QStringLiteral("##/##/####"));
        caixa->setText(caixa->emptyText());
        ui::setGeometryTwips(*caixa, 1800, topo, 1215, 330);
        b = CriaBotao(this, nomeBotao, QStringLiteral("..."), 3060, topo, 375, 330);
        b->setFocusPolicy(Qt::NoFocus);
        return caixa;
    };
    TxtDataInicial = data("LblDataInicial", QStringLiteral("Data Inicial.:"), "TxtDataInicial", "CmdDataInicial", 1200,
                          LblDataInicial, CmdDataInicial);
    TxtDataFinal = data("LblDataFinal", QStringLiteral("Data Final.:"), "TxtDataFinal", "CmdDataFinal", 1680,
                        LblDataFinal, CmdDataFinal);
    CmdVideo = CriaBotao(this, "CmdVideo", QStringLiteral("&Vídeo"), 3600, 2520, 1215, 375);
    CmdLimpar = CriaBotao(this, "CmdLimpar", QStringLiteral("&Limpa"), 4920, 2520, 1215, 375);
    CmdFechar = CriaBotao(this, "CmdFechar", QStringLiteral("Fecha"), 6240, 2520, 1215, 375);

    ui::chainTabOrder({TxtCliente, TxtDescCliente, TxtDataInicial, TxtDataFinal, CmdVideo});

    // A code that is not numeric is wiped at once. clear() raises textChanged again with an empty
    // text, so an emptied code also empties the name; while the code stays numeric the name is
    // left alone.
    connect(TxtCliente, &QLineEdit::textChanged, this, [this] {
        if (!TxtCliente->text().isEmpty() && !br::isNumeric(CodigoDaCaixa(*TxtCliente))) TxtCliente->clear();
        if (TxtCliente->text().isEmpty()) TxtDescCliente->clear();
    });
    // The period is chosen again for every customer.
    connect(TxtCliente, &ui::TextBox::gotFocus, this, &FrmFichaCliente::reiniciaDatas);
    // The second argument is where Enter goes next: initial date, final date, then CmdVideo, the
    // same order as the tab chain.
    ligaData(TxtDataInicial, TxtDataFinal);
    ligaData(TxtDataFinal, CmdVideo);
    ui::connectHandlersByName(*this);
    connect(CmdLimpar, &QPushButton::clicked, this, &FrmFichaCliente::LimpaCampos);
    connect(&ui::MouseEvents::of(*CmdFechar), &ui::MouseEvents::mouseUp, this, [this](Qt::MouseButton) { unload(); });
}

void FrmFichaCliente::Form_Load() {
    centreOnScreen();
    if (!AbreTabela()) {
        unload();
        return;
    }
    LimpaCampos();
}

// The database and the customers in one go: a file another desk holds is
// waited for once, at the settings, and the customers then open themselves
// when they are next used.
bool FrmFichaCliente::AbreTabela() {
    try {
        AbreBancoDadosETabelas(
            {[this] { Sessao().BancoDados.openTableOrDefer(TabelaClientes, QStringLiteral("Clientes")); }});
        return true;
    } catch (const db::Error& erro) {
        // The error is reported here, so Form_Load only has to unload the form when it gets false.
        ContaErro(erro, {.estilo = 16});
        return false;
    }
}

void FrmFichaCliente::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    QWidget* foco = QApplication::focusWidget();
    // Worked out before the base handler runs, because keyCode is passed by reference and the
    // focus may move meanwhile. If the session holds a date afterwards, it goes into the box that
    // had the focus when F2 was pressed.
    const bool f2 = keyCode == ui::vbKeyF2 && (foco == TxtDataInicial || foco == TxtDataFinal);
    // A function key pressed together with a modifier does not reach the base handler; plain
    // function keys and all other keys do.
    if (shift == Qt::NoModifier || !ui::isFunctionKey(keyCode)) ui::Form::Form_KeyDown(keyCode, shift);
    if (f2 && !Sessao().DataSelecionada.isEmpty()) static_cast<ui::MaskEdBox*>(foco)->setText(Sessao().DataSelecionada);
}

void FrmFichaCliente::LimpaCampos() {
    TxtCliente->clear();
    TxtDescCliente->clear();
    // Needed although TxtCliente's gotFocus also resets the dates: setFocus raises no focus event
    // when the box already has the focus.
    reiniciaDatas();
    TxtCliente->setFocus();
}

void FrmFichaCliente::reiniciaDatas() {
    // A masked box is blanked with its emptyText, not with an empty string, or vazia would take it
    // for filled.
    for (ui::MaskEdBox* caixa : {TxtDataInicial, TxtDataFinal}) caixa->setText(caixa->emptyText());
}

void FrmFichaCliente::limpaCliente() {
    TxtCliente->clear();
    TxtDescCliente->clear();
}

// Moving the focus has effects of its own: on TxtCliente it wipes both dates, and on
// TxtDataInicial it wipes the final date.
bool FrmFichaCliente::recusa(const QString& texto, QWidget* foco) {
    avisa(texto);
    foco->setFocus();
    return false;
}

// ---- the customer -----------------------------------------------------------

void FrmFichaCliente::TxtCliente_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) {
        keyAscii = QChar(keyAscii).toUpper().unicode();
        return;
    }
    keyAscii = 0;
    // An empty code leads to the search by name and a found one to the period. SemResposta leaves
    // boxes and focus as they are, since a search without an answer does not prove the code wrong;
    // only NaoCadastrado wipes the customer.
    switch (ProcuraCodigoDoCliente(TabelaClientes, *TxtCliente, *TxtDescCliente)) {
    case CodigoDigitadoCliente::Vazio:
        TxtDescCliente->setFocus();
        return;
    case CodigoDigitadoCliente::Achado:
        TxtDataInicial->setFocus();
        return;
    case CodigoDigitadoCliente::SemResposta: return;
    case CodigoDigitadoCliente::NaoCadastrado:
        avisa(QStringLiteral("Atenção!!! Este cliente não está cadastrado. Verifique!!!"));
        limpaCliente();
        TxtCliente->setFocus();
    }
}

// Left without Enter the code is sought as typed, so "7" is no customer.
void FrmFichaCliente::TxtCliente_LostFocus() {
    if (TxtCliente->text().isEmpty()) return;
    // A successful search leaves the recordset on the customer found, so the name can be read
    // straight from TabelaClientes.
    const Resposta resposta = ProcuraCliente(TabelaClientes, QStringLiteral("Cliente1"), CodigoDaCaixa(*TxtCliente));
    if (resposta == Resposta::Encontrado) {
        TxtDescCliente->setText(TabelaClientes["Nome"].toString());
        return;
    }
    if (resposta == Resposta::SemResposta) return;
    avisa(QStringLiteral("Atenção!!! Este cliente não está cadastrado."));
    limpaCliente();
    TxtCliente->setFocus();
}

void FrmFichaCliente::TxtDescCliente_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtDescCliente->text().isEmpty()) {
        // Enter on an empty name opens the lookup. The code is wiped first so that no earlier
        // customer's code stays beside a blank name; if nothing is chosen, both boxes are wiped
        // again and the focus returns here.
        limpaCliente();
        if (!escolheNaPesquisa()) {
            limpaCliente();
            TxtDescCliente->setFocus();
        }
        return;
    }
    const Resposta resposta = ProcuraCliente(TabelaClientes, QStringLiteral("Cliente2"), TxtDescCliente->text());
    if (resposta == Resposta::Encontrado) {
        const QString codigo = TabelaClientes["Codigo"].toString();
        // The code must be in its box before the focus moves on, otherwise the date's gotFocus
        // would find it missing and send the focus back to TxtCliente.
        TxtCliente->setText(codigo);
        Sessao().CodigoSelecionadoCliente = codigo;
        TxtDataInicial->setFocus();
        return;
    }
    if (resposta == Resposta::SemResposta) return;
    avisa(QStringLiteral("Atenção!!! Este cliente não está cadastrado. Verifique!!!"));
    limpaCliente();
}

void FrmFichaCliente::TxtDescCliente_LostFocus() {
    const QString nome = TxtDescCliente->text();
    if (nome.isEmpty()) return;
    // The code already in the box is passed along with the name, and the answer decides which code
    // is kept. No answer changes nothing; an unknown name wipes the customer without a message.
    const CodigoDoNomeDeixado codigo = CodigoAoSairDoNome(TabelaClientes, CodigoDaCaixa(*TxtCliente), nome);
    if (codigo.resposta == Resposta::SemResposta) return;
    if (codigo.resposta == Resposta::NaoEncontrado) {
        limpaCliente();
        return;
    }
    // With signals blocked the textChanged handler does not run, so this write cannot clear the
    // name the user has just left.
    TxtCliente->blockSignals(true);
    TxtCliente->setText(codigo.codigo);
    TxtCliente->blockSignals(false);
}

// The customer lookup; true when it handed back a stored customer.
bool FrmFichaCliente::escolheNaPesquisa() {
    if (!ClienteDaPesquisa(TabelaClientes, *TxtCliente, *TxtDescCliente)) return false;
    TxtDataInicial->setFocus();
    return true;
}

void FrmFichaCliente::CmdCliente_Click() {
    // CmdCliente never takes the focus, so the reset tied to TxtCliente's gotFocus has to be done
    // here for a newly chosen customer.
    reiniciaDatas();
    if (!escolheNaPesquisa()) TxtCliente->setFocus();
}

// ---- the period -------------------------------------------------------------

bool FrmFichaCliente::vazia(const ui::MaskEdBox* caixa) const { return caixa->text() == caixa->emptyText(); }

// Returns the field to be filled before this date, or nullptr when it may be entered. Each date
// checks just one step back: with everything blank, entering the final date sends the focus to the
// initial date, whose own gotFocus sends it on to TxtCliente.
QWidget* FrmFichaCliente::faltaAntes(const ui::MaskEdBox* caixa) const {
    if (caixa == TxtDataInicial) return TxtCliente->text().isEmpty() ? TxtCliente : nullptr;
    return vazia(TxtDataInicial) ? TxtDataInicial : nullptr;
}

void FrmFichaCliente::ligaData(ui::MaskEdBox* caixa, QWidget* seguinte) {
    connect(caixa, &ui::TextBox::gotFocus, this, [this, caixa] {
        if (QWidget* antes = faltaAntes(caixa)) {
            antes->setFocus();
            return;
        }
        caixa->setProperty(SaiuComEnter, false);
        // Coming back to the initial date discards the final one, so the end of the period is
        // always entered after its start.
        if (caixa == TxtDataInicial) TxtDataFinal->setText(TxtDataFinal->emptyText());
    });
    connect(caixa, &ui::TextBox::keyPress, this, [caixa, seguinte](int& keyAscii) {
        if (keyAscii != ui::vbKeyReturn) return;
        keyAscii = 0;
        // Today's date goes in before the focus moves, so the lostFocus check already sees a
        // filled box.
        if (caixa->text() == caixa->emptyText()) caixa->setText(br::formatDate(Clock::today()));
        seguinte->setFocus();
    });
    connect(caixa, &ui::TextBox::lostFocus, this, [this, caixa] { saiData(caixa); });
}

void FrmFichaCliente::saiData(ui::MaskEdBox* caixa) {
    // A blank date may be left without complaint; CmdVideo_Click refuses it later.
    if (vazia(caixa)) return;
    if (ValidaData(*caixa, AnoDigitado::CompletaPeloDia,
                   QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/aaaa'.")))
        return;
    // An invalid date is wiped and the focus brought back. For the initial date, the returning
    // focus also clears the final date.
    caixa->setText(caixa->emptyText());
    caixa->setFocus();
}

void FrmFichaCliente::calendario(ui::MaskEdBox* caixa, QWidget* seguinte) {
    // The calendar button does not focus the box, so the order of entry is checked here as well as
    // in gotFocus.
    if (QWidget* antes = faltaAntes(caixa)) {
        antes->setFocus();
        return;
    }
    if (!EscolheData(*caixa)) {
        caixa->setFocus();
        return;
    }
    // Form_KeyDown copies any date left in DataSelecionada when F2 is pressed, so the one just
    // used is removed.
    Sessao().DataSelecionada.clear();
    seguinte->setFocus();
}

void FrmFichaCliente::CmdDataInicial_Click() { calendario(TxtDataInicial, TxtDataFinal); }
void FrmFichaCliente::CmdDataFinal_Click() { calendario(TxtDataFinal, CmdVideo); }

// ---- showing the sheet ------------------------------------------------------

void FrmFichaCliente::CmdVideo_Click() {
    if (TxtCliente->text().isEmpty()) {
        recusa(QStringLiteral("O campo referente ao cliente não deve ficar vazio."), TxtCliente);
        return;
    }
    if (vazia(TxtDataInicial)) {
        recusa(QStringLiteral("O campo referente a data inicial não deve ficar vazio."), TxtDataInicial);
        return;
    }
    if (vazia(TxtDataFinal)) {
        recusa(QStringLiteral("O campo referente a data final não deve ficar vazio."), TxtDataFinal);
        return;
    }
    // Text that does not parse becomes a null QDate, which sorts before every valid date.
    const QDate inicio = br::parseDate(TxtDataInicial->text()).value_or(QDate());
    const QDate fim = br::parseDate(TxtDataFinal->text()).value_or(QDate());
    // Only a start later than the end is refused, so a period of a single day is accepted.
    if (inicio > fim) {
        TxtDataFinal->setText(TxtDataFinal->emptyText());
        recusa(QStringLiteral("A data final não deve ser menor que a data Inicial."), TxtDataFinal);
        return;
    }
    int quantos = 0;
    try {
        // The busy cursor lives only inside the try block, so it is gone before an error or a
        // message is shown.
        const ui::BusyCursor ampulheta;
        quantos = ContaLancamentosDoCliente(Sessao().BancoDados, CodigoDaCaixa(*TxtCliente), inicio, fim);
    } catch (const db::Error& erro) {
        ContaErro(erro, {.estilo = 16});
        return;
    }
    if (quantos == 0) {
        // Only the period is wiped here; the customer stays, ready for other dates.
        reiniciaDatas();
        recusa(QStringLiteral("Nenhum registro foi encontrado."), TxtDataInicial);
        return;
    }
    {
        // The sheet keeps a reference to this form and reads its boxes while open. Its public
        // fields must be set before showModal, because loading the window already reads the
        // entries with them.
        FrmFichaClienteV ficha(*this);
        ficha.pCliente = CodigoDaCaixa(*TxtCliente);
        ficha.pDataInicial = inicio;
        ficha.pDataFinal = fim;
        Sessao().CodigoSelecionadoCliente = CodigoDaCaixa(*TxtCliente);
        ficha.showModal();
    }
    // Must wait until the sheet has closed, since the sheet's headings come from the boxes cleared
    // here.
    LimpaCampos();
}
