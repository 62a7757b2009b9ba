/*
 * Asks for a period, and for the reports by customer also for one customer or all, then checks
 * that matching records exist and shows the printed report. One class serves five reports: the
 * constructor turns the chosen one into a Membro record, and the texts, the query and the flags in
 * that record steer everything after it. Controls are made first and wired next, and Form_Load
 * opens the tables and resets the boxes. Input moves by focus, from customer to initial date,
 * final date and the video button, with checks run as boxes are left and again before the report.
 * The customer controls exist only for the two reports by customer, so shared code tests OptSel,
 * OptTudo or TxtCliente for null. The Session object carries messages, picked codes and picked
 * dates between this window and the others.
 */
#include "receivables/RelNota.h"

#include "core/BancoDados.h"
#include "core/Calendario.h"
#include "core/Formatacao.h"
#include "core/Mensagens.h"
#include "core/Session.h"
#include "core/TeclaAtalho.h"
#include "core/ValidaData.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Clock.h"
#include "receivables/CaixasDeCliente.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/Numeracao.h"
#include "shell/VisRelatorio.h"

#include <QApplication>
#include <QEvent>
#include <QSignalBlocker>
#include <QFont>

namespace {

// Serves both as the length limit of the customer box and as the width handed to CodigoDigitado,
// so the two stay in step.
constexpr int DigitosCliente = 4;

// Both ends of the period are included. The text has to end inside its WHERE clause, because
// haRegistros appends " AND Cliente = ?" to it when one customer is chosen.
const QString ConsultaNotasAbertas =
    QStringLiteral("SELECT Cliente, Vencimento FROM Nota WHERE Vencimento >= ? AND Vencimento <= ? AND Baixado = 'N'");
// Same shape as the query above, parameters in the same order, but the period is matched against
// Processamento of the settlement rows and not against a due date.
const QString ConsultaBaixas =
    QStringLiteral("SELECT Cliente, Processamento FROM NotaBaixa WHERE Processamento >= ? AND Processamento <= ?");

// A masked box without input still holds its separators and placeholders, so an isEmpty test on
// its text would not find it empty.
bool vazia(const ui::MaskEdBox& data) { return data.text() == data.emptyText(); }

// A text that cannot be read as a date gives a null QDate; confereDatas passes both boxes through
// saiDaData before it relies on this.
QDate dataDe(const ui::MaskEdBox& data) { return br::parseDate(data.text()).value_or(QDate()); }

// Builds a date assignment in the report's formula syntax: DataInicial with 5 March 2024 becomes
// "DataInicial = Date(2024, 03, 05)". The order year, month, day is fixed here and does not follow
// the dd/mm/yyyy of the boxes.
QString formula(const char* nome, const QDate& data) {
    return QString::fromLatin1(nome) + QStringLiteral(" = Date(") + data.toString(QStringLiteral("yyyy, MM, dd")) + u')';
}

}  // namespace

// Gives the settings of one report. A new report needs its own case here, otherwise it gets a
// Membro with no query and no file name. The cases that set porCliente must also set semCliente
// and campoCliente, which confereDatas and haRegistros use once a customer is selected; the other
// cases leave both out.
RelNota::Membro RelNota::membro(Relatorio relatorio) {
    const QString vencimentoInicial = QStringLiteral("Você deve preencher a data inicial de vencimento.");
    const QString vencimentoFinal = QStringLiteral("Você deve preencher a data final de vencimento.");
    const QString pagamentoInicial = QStringLiteral("Atenção!!! Você deve preencher a data inicial de pagamento.");
    const QString pagamentoFinal = QStringLiteral("Atenção!!! Você deve preencher a data final de pagamento.");
    const QString atencao = QStringLiteral("Atenção!!! ");
    const QString ATENCAO = QStringLiteral("ATENÇÃO!!! ");
    Membro m;
    switch (relatorio) {
    case Relatorio::A:
        m = {.nome = "RelNotaA",
             .cabecalho = "Faturas Aberto por Vencimento",
             .arquivo = "RNotaA.rpt",
             .titulo = "Relatório de Notas em Aberto por Vencimento. De ",
             .semDataInicial = atencao + vencimentoInicial,
             .semDataFinal = atencao + vencimentoFinal,
             .consulta = ConsultaNotasAbertas,
             .abreBanco = true,
             .ctrlEnter = true,
             .completaData = true,
             .porCliente = false};
        break;
    case Relatorio::B:
        m = {.nome = "RelNotaB",
             .cabecalho = "Faturas Baixadas por Pagamento",
             .arquivo = "RNotaB.rpt",
             .titulo = "Relatório de Notas Baixadas por Pagamento. De ",
             .semDataInicial = pagamentoInicial,
             .semDataFinal = pagamentoFinal,
             .consulta = ConsultaBaixas,
             .abreBanco = false,
             .ctrlEnter = true,
             .completaData = true,
             .porCliente = false};
        break;
    // The only query without a Baixado condition on Nota, so open and settled notes both count.
    // Ctrl+Enter fills no month here.
    case Relatorio::G:
        m = {.nome = "RelNotaG",
             .cabecalho = "Geral por Vencimento",
             .arquivo = "RNotaG.rpt",
             .titulo = "Relatório Geral de Notas por Vencimento. De ",
             .semDataInicial = atencao + vencimentoInicial,
             .semDataFinal = atencao + vencimentoFinal,
             .consulta = QStringLiteral("SELECT Cliente, Vencimento FROM Nota WHERE Vencimento >= ? AND Vencimento <= ?"),
             .abreBanco = false,
             .ctrlEnter = false,
             .completaData = true,
             .porCliente = false};
        break;
    case Relatorio::AC:
        m = {.nome = "RelNotaAC",
             .cabecalho = "Faturas em Aberto por Cliente",
             .arquivo = "RNotaAC.rpt",
             .titulo = "Relatório de Notas em Aberto por Cliente. De ",
             .semDataInicial = ATENCAO + vencimentoInicial,
             .semDataFinal = ATENCAO + vencimentoFinal,
             .semCliente = ATENCAO + "Você deve selecionar um cliente.",
             .consulta = ConsultaNotasAbertas,
             .campoCliente = "Cliente",
             .abreBanco = true,
             .ctrlEnter = true,
             .completaData = true,
             .porCliente = true};
        break;
    // The one report with completaData off: saiDaData then refuses a partly typed date unless just
    // the last two digits of the year are missing.
    case Relatorio::BC:
        m = {.nome = "RelNotaBC",
             .cabecalho = "Faturas Baixadas por Cliente",
             .arquivo = "RNotaBC.rpt",
             .titulo = "Relatório de Notas Baixadas por Cliente. De ",
             .semDataInicial = pagamentoInicial,
             .semDataFinal = pagamentoFinal,
             .semCliente = atencao + "Você deve selecionar um cliente.",
             .consulta = ConsultaBaixas,
             .campoCliente = "Cliente",
             .abreBanco = false,
             .ctrlEnter = false,
             .completaData = false,
             .porCliente = true};
        break;
    }
    return m;
}

// membro_ is filled in the initialiser list because both calls in the body read it. The controls
// must be made before the events are wired, since the connections use their pointers.
RelNota::RelNota(Relatorio relatorio, QWidget* parent) : ui::Form(parent), membro_(membro(relatorio)) {
    setObjectName(membro_.nome);
    setWindowTitle(QStringLiteral("Relatório de Faturas"));
    criaControles();
    ligaEventos();
}

RelNota::~RelNota() = default;

// Lays the window out in twips. The reports by customer need 1080 more for the option and customer
// rows, and that one offset moves everything below them: the date row starts at 660 or 1740, the
// buttons at 1680 or 2760, and the height is 2400 or 3480. The controls are children of the form,
// which deletes them.
void RelNota::criaControles() {
    const int largura = 5400;
    const int deslocamento = membro_.porCliente ? 1080 : 0;
    ui::setWidthTwips(*this, largura);
    ui::setHeightTwips(*this, 2400 + deslocamento);
    QFont fixa(QStringLiteral("Courier New"));
    fixa.setStyleHint(QFont::TypeWriter);
    fixa.setPointSizeF(9);
    auto rotulo = [this, &fixa](const QString& nome, const QString& texto, int esquerda, int topo, int larguraRotulo) {
        auto* l = new ui::Label(this);
        l->setObjectName(nome);
        l->setText(texto);
        l->setFont(fixa);
        ui::setGeometryTwips(*l, esquerda, topo, larguraRotulo, 255);
        return l;
    };
    auto botao = [this](const QString& nome, const QString& texto, int esquerda, int topo, int larguraBotao) {
        auto* b = new ui::CommandButton(this);
        b->setObjectName(nome);
        b->setText(texto);
        // In a dialog Qt lets Enter press an auto-default button; turned off, Enter stays with the
        // handlers that use it to move between the boxes.
        b->setAutoDefault(false);
        ui::setGeometryTwips(*b, esquerda, topo, larguraBotao, 375);
        return b;
    };
    auto data = [this, &fixa](const QString& nome, int topo) {
        auto* d = new ui::MaskEdBox(this);
        d->setObjectName(nome);
        d->setMask(QStringLiteral("##/##/####"));
        d->setFont(fixa);
        // Puts the box in the state that vazia recognises as empty.
        d->setText(d->emptyText());
        ui::setGeometryTwips(*d, 1920, topo, 1215, 315);
        return d;
    };

    LblTitulo = new ui::Label(this);
    LblTitulo->setObjectName(QStringLiteral("LblTitulo"));
    LblTitulo->setText(membro_.cabecalho);
    LblTitulo->setFont(QFont(QStringLiteral("Times New Roman"), 12, QFont::Bold));
    LblTitulo->setAlignment(Qt::AlignCenter);
    ui::setGeometryTwips(*LblTitulo, 120, 120, largura - 240, 360);

    if (membro_.porCliente) {
        OptTudo = new ui::OptionButton(this);
        OptTudo->setObjectName(QStringLiteral("OptTudo"));
        OptTudo->setText(QStringLiteral("&Todos os Clientes"));
        ui::setGeometryTwips(*OptTudo, 240, 600, 2400, 315);
        OptSel = new ui::OptionButton(this);
        OptSel->setObjectName(QStringLiteral("OptSel"));
        OptSel->setText(QStringLiteral("&Selecionar Cliente"));
        ui::setGeometryTwips(*OptSel, 2760, 600, 2400, 315);
        LblCliente = rotulo(QStringLiteral("LblCliente"), QStringLiteral("Cliente.......:"), 240, 1080, 1680);
        TxtCliente = new ui::TextBox(this);
        TxtCliente->setObjectName(QStringLiteral("TxtCliente"));
        TxtCliente->setFont(fixa);
        TxtCliente->setMaxLength(DigitosCliente);
        ui::setGeometryTwips(*TxtCliente, 1920, 1050, 600, 315);
        CmdCliente = botao(QStringLiteral("CmdCliente"), QStringLiteral("..."), 2580, 1050, 375);
        LblDescCliente = rotulo(QStringLiteral("LblDescCliente"), QString(), 240, 1440, largura - 480);
    }
    const int topo = 660 + deslocamento;
    LblDataInicial = rotulo(QStringLiteral("LblDataInicial"), QStringLiteral("Data Inicial..:"), 240, topo + 30, 1680);
    TxtDataInicial = data(QStringLiteral("TxtDataInicial"), topo);
    CmdDataInicial = botao(QStringLiteral("CmdDataInicial"), QStringLiteral("..."), 3200, topo, 375);
    LblDataFinal = rotulo(QStringLiteral("LblDataFinal"), QStringLiteral("Data Final....:"), 240, topo + 450, 1680);
    TxtDataFinal = data(QStringLiteral("TxtDataFinal"), topo + 420);
    CmdDataFinal = botao(QStringLiteral("CmdDataFinal"), QStringLiteral("..."), 3200, topo + 420, 375);
    const int topoBotoes = topo + 1020;
    CmdVideo = botao(QStringLiteral("CmdVideo"), QStringLiteral("&Vídeo"), 600, topoBotoes, 1215);
    CmdLimpar = botao(QStringLiteral("CmdLimpar"), QStringLiteral("&Limpar"), 2100, topoBotoes, 1215);
    CmdFechar = botao(QStringLiteral("CmdFechar"), membro_.porCliente ? QStringLiteral("Fechar") : QStringLiteral("Fecha"),
                      3600, topoBotoes, 1215);

    // The "..." buttons come last in the tab order, so that Tab runs through the boxes and main
    // buttons without stopping at a search or a calendar.
    std::vector<QWidget*> ordem;
    if (membro_.porCliente) ordem = {OptTudo, OptSel, TxtCliente};
    for (QWidget* w : std::initializer_list<QWidget*>{TxtDataInicial, TxtDataFinal, CmdVideo, CmdLimpar, CmdFechar})
        ordem.push_back(w);
    if (membro_.porCliente) ordem.push_back(CmdCliente);
    ordem.push_back(CmdDataInicial);
    ordem.push_back(CmdDataFinal);
    ui::chainTabOrder(ordem);
}

// Wires the date boxes and buttons for every report, then returns early unless the report is by
// customer, as the controls used after that point do not exist otherwise.
void RelNota::ligaEventos() {
    // With "Selecionar Cliente" chosen and no code typed, the focus is sent back to the customer
    // box. Otherwise coming back to the initial date empties the final one, so a period is always
    // finished after its start was visited.
    connect(TxtDataInicial, &ui::TextBox::gotFocus, this, [this] {
        if (OptSel && OptSel->isChecked() && TxtCliente->text().isEmpty()) {
            TxtCliente->setFocus();
            return;
        }
        TxtDataFinal->setText(TxtDataFinal->emptyText());
    });
    // The final date cannot be entered before the initial one, which the Ctrl+Enter handling below
    // relies on when it takes the month from the first box.
    connect(TxtDataFinal, &ui::TextBox::gotFocus, this, [this] {
        if (vazia(*TxtDataInicial)) TxtDataInicial->setFocus();
    });
    for (ui::MaskEdBox* d : {TxtDataInicial, TxtDataFinal}) {
        // The result is not needed here: saiDaData itself empties a bad box and takes the focus
        // back.
        connect(d, &ui::TextBox::lostFocus, this, [this, d] { saiDaData(*d); });
        // Plain Enter keeps a typed date, puts today in an empty box and moves on. Ctrl+Enter,
        // where the report offers it, overwrites the box: the first takes the start of the current
        // month, the second the end of the month in the first box, not of today's. Moving on makes
        // the box lose the focus, so the date is still checked by saiDaData.
        connect(d, &ui::TextBox::keyDown, this, [this, d](int& keyCode, Qt::KeyboardModifiers shift) {
            if (keyCode != ui::vbKeyReturn) return;
            keyCode = 0;
            const bool mes = shift == Qt::ControlModifier && membro_.ctrlEnter;
            // The key was already set to zero, so in reports without the month shortcut Ctrl+Enter
            // is swallowed and neither fills the box nor moves the focus.
            if (shift == Qt::ControlModifier && !membro_.ctrlEnter) return;
            if (mes)
                d->setText(br::formatDate(d == TxtDataInicial ? PrimeiroDiaMes(Clock::today())
                                                              : UltimoDiaMes(dataDe(*TxtDataInicial))));
            else if (vazia(*d))
                d->setText(br::formatDate(Clock::today()));
            avancaDe(*d);
        });
    }
    ui::connectHandlersByName(*this);
    connect(CmdLimpar, &ui::CommandButton::clicked, this, &RelNota::LimpaCampos);
    connect(&ui::MouseEvents::of(*CmdFechar), &ui::MouseEvents::mouseUp, this, [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton) unload();
    });
    if (!membro_.porCliente) return;
    // An option that receives the focus is chosen, as the keyboard moves through them.
    for (ui::OptionButton* opcao : {OptTudo, OptSel}) opcao->installEventFilter(this);
    // Each option is its own stop in the tab order, so the two exclude each
    // other here: choosing one clears the other, and a chosen one stays chosen.
    auto liga = [this](ui::OptionButton* opcao, ui::OptionButton* outra, bool umCliente) {
        opcao->setAutoExclusive(false);
        connect(opcao, &QAbstractButton::toggled, this, [this, opcao, outra, umCliente](bool marcada) {
            // Clicking the option already ticked would leave none ticked, so it is ticked again
            // unless the other one took over. Signals are blocked meanwhile, which keeps
            // escolheOpcao from running and emptying the boxes when nothing has changed.
            if (!marcada) {
                const QSignalBlocker bloqueio(opcao);
                if (!outra->isChecked()) opcao->setChecked(true);
                return;
            }
            {
                const QSignalBlocker bloqueio(outra);
                outra->setChecked(false);
            }
            escolheOpcao(umCliente);
        });
    };
    liga(OptTudo, OptSel, false);
    liga(OptSel, OptTudo, true);
    // One non-numeric entry clears the whole box. That clear fires this handler again with an
    // empty text, which removes the customer's name as well, so a name never stays beside an empty
    // code.
    connect(TxtCliente, &QLineEdit::textChanged, this, [this] {
        if (!TxtCliente->text().isEmpty() && !br::isNumeric(CodigoDaCaixa(*TxtCliente))) TxtCliente->clear();
        if (TxtCliente->text().isEmpty()) LblDescCliente->clear();
    });
    // Going back to the customer drops the period, so dates typed for one customer are not carried
    // over to the next.
    connect(TxtCliente, &ui::TextBox::gotFocus, this, [this] {
        TxtDataInicial->setText(TxtDataInicial->emptyText());
        TxtDataFinal->setText(TxtDataFinal->emptyText());
    });
    // Enter on an empty box opens the customer search; on a typed code it looks the customer up. A
    // lookup with no answer ends quietly with the code kept, which is different from a customer
    // that is not registered: that one is reported and the box emptied.
    connect(TxtCliente, &ui::TextBox::keyPress, this, [this](int& keyAscii) {
        if (keyAscii != ui::vbKeyReturn) return;
        keyAscii = 0;
        if (TxtCliente->text().isEmpty()) {
            // Cleared before the search so that a search closed without a choice leaves an empty
            // code, which mostraCliente answers with NaoEncontrado, and not the code of an earlier
            // pick.
            Sessao().CodigoSelecionadoCliente.clear();
            ui::showModalForm(QStringLiteral("PesquisaCliente"));
            const QString codigo = Sessao().CodigoSelecionadoCliente;
            Sessao().CodigoSelecionadoCliente.clear();
            if (mostraCliente(codigo) == Resposta::Encontrado) TxtDataInicial->setFocus();
            return;
        }
        // Shown, the customer's code is laid out; unread, it stays as typed.
        const Resposta cliente = mostraCliente(CodigoDigitado(CodigoDaCaixa(*TxtCliente), DigitosCliente));
        if (cliente == Resposta::SemResposta) return;
        if (cliente == Resposta::Encontrado) {
            TxtDataInicial->setFocus();
            return;
        }
        mensagem(QStringLiteral("Atenção!!! Este cliente não está cadastrado."));
        TxtCliente->clear();
    });
    // Covers leaving the box by Tab or mouse, without Enter. Only a definite NaoEncontrado holds
    // the user back; a lookup with no answer lets the focus go. The box is emptied before it
    // regains the focus, so it can then be left without another lookup.
    connect(TxtCliente, &ui::TextBox::lostFocus, this, [this] {
        if (TxtCliente->text().isEmpty()) return;
        if (mostraCliente(CodigoDigitado(CodigoDaCaixa(*TxtCliente), DigitosCliente)) != Resposta::NaoEncontrado) return;
        mensagem(QStringLiteral("Atenção!!! Esta cliente não foi cadastrado."));
        TxtCliente->clear();
        TxtCliente->setFocus();
    });
    // Made only for the reports by customer: bound here.
    connect(CmdCliente, &ui::CommandButton::clicked, this, &RelNota::CmdCliente_Click);
}

// Ticking through setChecked goes on to the toggled handler and so to escolheOpcao. If the option
// was already ticked nothing is emitted and the boxes keep their contents. The event is passed on,
// so the button still handles its own focus.
bool RelNota::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn && (objeto == OptTudo || objeto == OptSel))
        static_cast<ui::OptionButton*>(objeto)->setChecked(true);
    return ui::Form::eventFilter(objeto, evento);
}

// MostraMensagem takes no arguments: style and text travel through the session and must be set
// before the call.
void RelNota::mensagem(const QString& texto, int estilo) {
    Sessao().MsgEstilo = qint16(estilo);
    Sessao().MsgTexto = texto;
    MostraMensagem();
}

// Opens what the report needs before anything is shown as ready: the database when abreBanco asks
// for it, then the customer table that mostraCliente searches. A failure in either is told and
// unloads the form, and the return keeps the reset below from running on it. LimpaCampos comes
// last and sets the starting option and focus.
void RelNota::Form_Load() {
    if (membro_.abreBanco) {
        try {
            AbreBancoDados();
        } catch (const db::Error& erro) {
            ContaErro(erro);
            unload();
            return;
        }
    }
    if (membro_.porCliente) {
        try {
            Sessao().BancoDados.openTableOrDefer(TabelaClientes, QStringLiteral("Clientes"));
        } catch (const db::Error& erro) {
            ContaErro(erro);
            unload();
            return;
        }
    }
    centreOnScreen();
    LimpaCampos();
}

// Esc closes whatever is held; the function keys need no modifier, and F2 in
// a date box takes the day picked in the calendar just shown.
void RelNota::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    if (keyCode == ui::vbKeyEscape) {
        keyCode = 0;
        unload();
        return;
    }
    QWidget* foco = QApplication::focusWidget();
    // Enter on a customer option goes where that option leads.
    if (keyCode == ui::vbKeyReturn && foco && (foco == OptTudo || foco == OptSel)) {
        keyCode = 0;
        (OptSel->isChecked() ? static_cast<QWidget*>(TxtCliente) : TxtDataInicial)->setFocus();
        return;
    }
    if (shift != Qt::NoModifier || !ui::isFunctionKey(keyCode)) return;
    // The box is remembered before TeclaAtalho runs, because a window opened by the key can move
    // the focus. It is null when the focus is not in a date box, and then no date is taken.
    ui::MaskEdBox* data = foco == TxtDataInicial ? TxtDataInicial : foco == TxtDataFinal ? TxtDataFinal : nullptr;
    // Emptied first, so that a date found afterwards can only come from this key press.
    if (keyCode == ui::vbKeyF2 && data) Sessao().DataSelecionada.clear();
    TeclaAtalho(QString::number(keyCode));
    keyCode = 0;
    if (!data || Sessao().DataSelecionada.isEmpty()) return;
    data->setText(Sessao().DataSelecionada);
    Sessao().DataSelecionada.clear();
    avancaDe(*data);
}

// ---- the customer ----------------------------------------------------------------------------------

void RelNota::escolheOpcao(bool umCliente) {
    // Hiding the customer controls is not enough to forget the customer: the code is cleared too,
    // which also clears the name through the textChanged handler. The dates go with it, since they
    // were entered for the other choice.
    for (QWidget* w : std::initializer_list<QWidget*>{LblCliente, TxtCliente, CmdCliente, LblDescCliente})
        w->setVisible(umCliente);
    TxtCliente->clear();
    TxtDataInicial->setText(TxtDataInicial->emptyText());
    TxtDataFinal->setText(TxtDataFinal->emptyText());
}

// Looks the code up and, when found, fills the box and the name from the record on which
// TabelaClientes now stands. An empty code counts as not found without a search. With any other
// answer box and name stay untouched, and what to say or clear is left to the caller.
Resposta RelNota::mostraCliente(const QString& codigo) {
    if (codigo.isEmpty()) return Resposta::NaoEncontrado;
    const Resposta resposta = ProcuraCliente(TabelaClientes, QStringLiteral("Cliente1"), codigo);
    if (resposta != Resposta::Encontrado) return resposta;
    TxtCliente->setText(codigo);
    LblDescCliente->setText(TabelaClientes[QStringLiteral("Nome")].toString());
    return Resposta::Encontrado;
}

// Works as Enter in the empty customer box does, except that a search without a choice must give
// the focus back to the box, as the button has it after the click.
void RelNota::CmdCliente_Click() {
    Sessao().CodigoSelecionadoCliente.clear();
    ui::showModalForm(QStringLiteral("PesquisaCliente"));
    const QString codigo = Sessao().CodigoSelecionadoCliente;
    Sessao().CodigoSelecionadoCliente.clear();
    if (mostraCliente(codigo) == Resposta::Encontrado)
        TxtDataInicial->setFocus();
    else
        TxtCliente->setFocus();
}

// ---- dates --------------------------------------------------------------------------------------

void RelNota::avancaDe(ui::MaskEdBox& data) {
    // Setting the focus fires lostFocus on the box being left, so its date is checked on the way
    // and a bad one pulls the focus back.
    if (&data == TxtDataInicial)
        TxtDataFinal->setFocus();
    else
        CmdVideo->setFocus();
}

// A date left in a box is completed and checked; the settlements by
// customer complete only a two-digit year.
bool RelNota::saiDaData(ui::MaskEdBox& data) {
    // An empty box may be left freely; confereDatas is where a missing date is refused.
    if (vazia(data)) return true;
    const QString texto = data.text();
    // True for "05/03/24__", where day, month and two digits of the year are typed. For
    // "05/03/____" it is false, because the first eight characters still hold placeholders; with
    // completaData off that text is refused, with it on ValidaData decides.
    const bool soAnoCurto = texto.mid(8) == QStringLiteral("__") && !texto.left(8).contains(u'_');
    bool valida = false;
    if (membro_.completaData || soAnoCurto || !texto.contains(u'_')) {
        valida = ValidaData(data);
    } else {
        Beep();
        mensagem(QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/aaaa'."));
    }
    if (valida) return true;
    // Emptied before the focus returns, so the box can be left again without a second message.
    // When it is the initial date, regaining the focus also empties the final one.
    data.setText(data.emptyText());
    data.setFocus();
    return false;
}

// The "..." button has the focus when this runs, so a calendar closed without a choice has to hand
// it back to the date box.
void RelNota::calendario(ui::MaskEdBox& data) {
    if (EscolheData(data))
        avancaDe(data);
    else
        data.setFocus();
}

// The button does not pass through the box's gotFocus handler, so the rule that a selected
// customer comes before the dates is repeated here.
void RelNota::CmdDataInicial_Click() {
    if (OptSel && OptSel->isChecked() && TxtCliente->text().isEmpty()) {
        TxtCliente->setFocus();
        return;
    }
    calendario(*TxtDataInicial);
}

// Repeats for the button the rule that the initial date comes first.
void RelNota::CmdDataFinal_Click() {
    if (vazia(*TxtDataInicial)) {
        TxtDataInicial->setFocus();
        return;
    }
    calendario(*TxtDataFinal);
}

// ---- the report ---------------------------------------------------------------------------------

void RelNota::LimpaCampos() {
    if (TxtCliente) TxtCliente->clear();
    TxtDataInicial->setText(TxtDataInicial->emptyText());
    TxtDataFinal->setText(TxtDataFinal->emptyText());
    // setChecked emits nothing when the option is ticked already, so escolheOpcao is called
    // directly to make sure the customer controls are hidden.
    if (OptTudo) {
        OptTudo->setChecked(true);
        escolheOpcao(false);
        OptTudo->setFocus();
    } else {
        TxtDataInicial->setFocus();
    }
}

// Empty boxes first, then both dates read, whatever box the focus left, then their order.
bool RelNota::confereDatas() {
    // A missing customer is refused before the dates are looked at, because entering the customer
    // box empties both of them.
    if (OptSel && OptSel->isChecked() && TxtCliente->text().isEmpty()) {
        mensagem(membro_.semCliente);
        TxtCliente->setFocus();
        return false;
    }
    for (ui::MaskEdBox* d : {TxtDataInicial, TxtDataFinal}) {
        if (!vazia(*d)) continue;
        mensagem(d == TxtDataInicial ? membro_.semDataInicial : membro_.semDataFinal);
        d->setFocus();
        return false;
    }
    // The initial date goes first and a failure stops the loop, so at most one box is reported and
    // focused at a time.
    for (ui::MaskEdBox* d : {TxtDataInicial, TxtDataFinal})
        if (!saiDaData(*d)) return false;
    // Equal dates pass and give a period of one day. If the final date is earlier, only that one
    // is emptied and asked for again.
    if (dataDe(*TxtDataInicial) <= dataDe(*TxtDataFinal)) return true;
    mensagem(QStringLiteral("A data final não deve ser menor que a data inicial."));
    TxtDataFinal->setText(TxtDataFinal->emptyText());
    TxtDataFinal->setFocus();
    return false;
}

// Tells whether the report would have anything to show by testing for a first row. The values are
// bound by position, so the customer must be appended after the two dates, just as its condition
// follows theirs in the text. A database error is not caught here but in CmdVideo_Click.
bool RelNota::haRegistros(const QDate& inicio, const QDate& fim) {
    QString sql = membro_.consulta;
    QVariantList parametros{inicio, fim};
    if (OptSel && OptSel->isChecked()) {
        sql += QStringLiteral(" AND ") + membro_.campoCliente + QStringLiteral(" = ?");
        parametros << CodigoDaCaixa(*TxtCliente);
    }
    return !Sessao().BancoDados.openRecordset(sql, parametros).eof();
}

void RelNota::CmdVideo_Click() {
    if (!confereDatas()) return;
    const QDate inicio = dataDe(*TxtDataInicial);
    const QDate fim = dataDe(*TxtDataFinal);
    {
        // The inner block limits the busy cursor: it lasts through the query and the opening of
        // the report and ends before the boxes are reset.
        ui::BusyCursor ampulheta;
        bool encontrou = false;
        try {
            encontrou = haRegistros(inicio, fim);
        } catch (const db::Error& erro) {
            ContaErro(erro);
            // Leaves the boxes as filled, so the user can try again; an empty result or a shown
            // report goes on to LimpaCampos instead.
            return;
        }
        if (!encontrou) {
            mensagem(membro_.porCliente ? QStringLiteral("Nenhum registro foi encontrado para este cliente neste período.")
                                        : QStringLiteral("Nenhum registro foi encontrado para este intervalo de datas."));
        } else {
            VisRelatorio relatorio;
            // For report A and May 2024 this reads "Relatório de Notas em Aberto por Vencimento.
            // De 01/05/2024 a 31/05/2024."
            relatorio.Title = membro_.titulo + TxtDataInicial->text() + QStringLiteral(" a ") + TxtDataFinal->text() + u'.';
            // The two parts are joined with nothing between them, so the folder must bring its own
            // trailing separator.
            relatorio.FileName = PastaBancoDados() + membro_.arquivo;
            relatorio.DataFile = Sessao().BancoDados.name();
            // The names have to match the formulas of those names in the report file, which
            // receive the same period that haRegistros has just tested.
            relatorio.Formulas[0] = formula("DataInicial", inicio);
            relatorio.Formulas[1] = formula("DataFinal", fim);
            if (membro_.porCliente)
                relatorio.SelectionFormula = OptSel->isChecked()
                                                 ? QStringLiteral("{Clientes.Codigo} = '") + CodigoDaCaixa(*TxtCliente) + u'\''
                                                 : QString();
            relatorio.Visualizar();
        }
    }
    LimpaCampos();
    // Lets the pending repaint and focus events of the reset run before the handler returns.
    QApplication::processEvents();
}
