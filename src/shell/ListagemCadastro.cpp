/*
 * Runs a small window that previews a report on a whole register or on one record of it, with its
 * names, texts, table and report taken from a ConfiguracaoListagem. Form_Load opens the table that
 * the code lookups use; a typed or searched code goes through procuraCodigo, and CmdImprimir_Click
 * turns the choice into a title and a selection formula for VisRelatorio. The flag confirmaAoSair
 * splits the behaviour: with it a code is also looked up when its box loses the focus, and
 * CmdLimpar stays hidden; without it the lookup waits for Return, a search or the print button.
 */
#include "shell/ListagemCadastro.h"

#include "core/BancoDados.h"
#include "core/Mensagens.h"
#include "core/TeclaAtalho.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/report/Formula.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/QBColor.h"
#include "platform/ui/TabOrder.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"
#include "platform/value/BrazilianText.h"
#include "shell/VisRelatorio.h"

#include <QApplication>
#include <QEvent>
#include <QFont>

#include <optional>

namespace {

// An empty text gives false, so callers that accept an empty box have to test for it first.
bool soDigitos(const QString& texto) {
    return !texto.isEmpty() && std::all_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); });
}

// MostraMensagem takes no arguments: style and text reach it through the session, so both are set
// before the call.
void mostra(const QString& texto, int estilo) {
    Sessao().MsgEstilo = qint16(estilo);
    Sessao().MsgTexto = texto;
    MostraMensagem();
}

}  // namespace

ListagemCadastro::ListagemCadastro(ConfiguracaoListagem configuracao, QWidget* parent)
    : ui::Form(parent), config_(std::move(configuracao)) {
    setObjectName(config_.nome);
    setWindowTitle(config_.titulo);
    // The controls take their names and texts from config_, which the initialiser list has already
    // filled.
    criaControles();
}

ListagemCadastro::~ListagemCadastro() = default;

void ListagemCadastro::criaControles() {
    ui::setWidthTwips(*this, 6000);
    ui::setHeightTwips(*this, 2900);

    Cabecalho = new ui::Label(this);
    Cabecalho->setObjectName(config_.nomeCabecalho);
    Cabecalho->setText(config_.cabecalho);
    Cabecalho->setAlignment(Qt::AlignCenter);
    QFont grande = Cabecalho->font();
    grande.setBold(true);
    grande.setPointSize(12);
    Cabecalho->setFont(grande);
    ui::setGeometryTwips(*Cabecalho, 120, 120, 5760, 375);

    // The options are placed relative to this group: OptSel at 345 stands 600 + 345 = 945 twips
    // down the window.
    auto* grupo = new QWidget(this);
    ui::setGeometryTwips(*grupo, 240, 600, 5400, 660);
    OptTudo = new ui::OptionButton(grupo);
    OptTudo->setObjectName("OptTudo");
    OptTudo->setText(config_.legendaTudo);
    ui::setGeometryTwips(*OptTudo, 0, 0, 3600, 285);
    OptSel = new ui::OptionButton(grupo);
    OptSel->setObjectName("OptSel");
    OptSel->setText(config_.legendaSelecao);
    ui::setGeometryTwips(*OptSel, 0, 345, 3600, 285);

    Label1 = new ui::Label(this);
    Label1->setObjectName("Label1");
    Label1->setText(config_.legendaCodigo);
    ui::setGeometryTwips(*Label1, 240, 1410, 1080, 255);
    TxtCodigo = new ui::TextBox(this);
    TxtCodigo->setObjectName(config_.nomeCaixa);
    TxtCodigo->setMaxLength(config_.tamanhoCodigo);
    TxtCodigo->setFont(QFont(QStringLiteral("Courier New"), 9));
    if (config_.confirmaAoSair) {
        TxtCodigo->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
        TxtCodigo->setBackColor(ui::qbColor(15));
        TxtCodigo->setForeColor(ui::qbColor(0));
    }
    ui::setGeometryTwips(*TxtCodigo, 1320, 1380, 1035, 315);
    cmdPesquisa = new ui::CommandButton(this);
    cmdPesquisa->setObjectName("cmdPesquisa");
    cmdPesquisa->setText(QStringLiteral("..."));
    cmdPesquisa->setAutoDefault(false);
    ui::setGeometryTwips(*cmdPesquisa, 2370, 1380, 375, 315);
    LblDescricao = new ui::Label(this);
    LblDescricao->setObjectName(config_.nomeDescricao);
    LblDescricao->setFont(QFont(QStringLiteral("Courier New"), 9));
    ui::setGeometryTwips(*LblDescricao, 2880, 1410, 3000, 255);

    struct Botao {
        // Points at the window's own member, so that the loop below can store each new button in
        // it. The lefts come out as 1440, 2520 and 3600.
        ui::CommandButton** botao;
        QString nome;
        QString legenda;
    };
    const Botao botoes[] = {{&CmdImprimir, config_.nomeImprimir, QStringLiteral("&Vídeo")},
                            {&CmdLimpar, QStringLiteral("CmdLimpar"), QStringLiteral("&Limpa")},
                            {&CmdFechar, QStringLiteral("CmdFechar"), QStringLiteral("Fecha")}};
    int esquerda = 1440;
    for (const Botao& b : botoes) {
        auto* botao = *b.botao = new ui::CommandButton(this);
        botao->setObjectName(b.nome);
        botao->setText(b.legenda);
        botao->setAutoDefault(false);
        ui::setGeometryTwips(*botao, esquerda, 2040, 975, 375);
        esquerda += 1080;
    }
    // mostraCodigo shows this button again only without confirmaAoSair; with the flag it stays
    // hidden for the life of the window.
    CmdLimpar->hide();
    ui::chainTabOrder({OptTudo, OptSel, TxtCodigo, cmdPesquisa, CmdImprimir, CmdLimpar, CmdFechar});

    OptTudo->installEventFilter(this);
    OptSel->installEventFilter(this);
    // The code box and the print button are named as each listing calls them: bound here.
    connect(TxtCodigo, &QLineEdit::textChanged, this, &ListagemCadastro::TxtCodigo_Change);
    connect(TxtCodigo, &ui::TextBox::keyPress, this, &ListagemCadastro::TxtCodigo_KeyPress);
    connect(TxtCodigo, &ui::TextBox::lostFocus, this, &ListagemCadastro::TxtCodigo_LostFocus);
    // Handlers are found by object name, so this has to follow the setObjectName calls above. The
    // clicks of cmdPesquisa and CmdLimpar have no explicit connection here and depend on it.
    ui::connectHandlersByName(*this);
    connect(CmdImprimir, &ui::CommandButton::clicked, this, &ListagemCadastro::CmdImprimir_Click);
    connect(&ui::MouseEvents::of(*CmdFechar), &ui::MouseEvents::mouseUp, this, &ListagemCadastro::unload);
    mostraCodigo(false);
}

void ListagemCadastro::Form_Load() {
    try {
        AbreBancoDados();
        // tabela_ stays with the window after loading, and procuraCodigo seeks in it. If the
        // opening throws, the window is unloaded before any option can be used.
        Sessao().BancoDados.openTableOrDefer(tabela_, config_.tabela, config_.indice);
    } catch (const db::Error& erro) {
        ContaErro(erro);
        unload();
        return;
    }
    centreOnScreen();
    OptTudo->setFocus();
    // Qt sends no FocusIn while the window is inactive, so the handler is also called directly.
    // Running it twice does no harm, since it sets the same state again.
    OptTudo_GotFocus();
}

// Receiving the focus chooses the option.
bool ListagemCadastro::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == OptTudo) OptTudo_GotFocus();
        if (watched == OptSel) OptSel_GotFocus();
    }
    // The event is passed on in every case, so the option still does its own focus drawing.
    return ui::Form::eventFilter(watched, event);
}

void ListagemCadastro::mostraCodigo(bool visivel) {
    for (QWidget* controle : std::initializer_list<QWidget*>{Label1, TxtCodigo, LblDescricao, cmdPesquisa})
        controle->setVisible(visivel);
    if (!config_.confirmaAoSair) CmdLimpar->setVisible(visivel);
}

void ListagemCadastro::OptTudo_GotFocus() {
    OptTudo->setChecked(true);
    mostraCodigo(false);
    TxtCodigo->clear();
    // Cleared here as well because textChanged is not emitted when the code box was already empty.
    LblDescricao->clear();
}

void ListagemCadastro::OptSel_GotFocus() {
    OptSel->setChecked(true);
    mostraCodigo(true);
}

// A numeric code loses whatever is not a digit; any change forgets the name.
void ListagemCadastro::TxtCodigo_Change() {
    const QString texto = TxtCodigo->text();
    if (config_.digitos > 0 && !texto.isEmpty() && !soDigitos(texto)) {
        // The whole text goes, not just the wrong character: "12a" leaves an empty box. clear()
        // emits textChanged again, and that nested call disables CmdLimpar and clears the name, so
        // this one can return.
        TxtCodigo->clear();
        return;
    }
    if (!config_.confirmaAoSair) CmdLimpar->setEnabled(!texto.isEmpty());
    LblDescricao->clear();
}

void ListagemCadastro::TxtCodigo_KeyPress(int& keyAscii) {
    // A space is swallowed once the box holds something; Return is swallowed too and either opens
    // the search or confirms the code.
    if (keyAscii == ' ' && !TxtCodigo->text().isEmpty()) {
        keyAscii = 0;
        return;
    }
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    if (TxtCodigo->text().isEmpty()) {
        pesquisa(false);
        return;
    }
    if (confirmaCodigo()) CmdImprimir->setFocus();
}

void ListagemCadastro::TxtCodigo_LostFocus() {
    // An empty box may be left freely. After a database error the code stays without its name, and
    // CmdImprimir_Click looks it up again.
    if (!config_.confirmaAoSair || TxtCodigo->text().isEmpty() || !OptSel->isChecked()) return;
    if (confirmaCodigo()) CmdImprimir->setFocus();
}

// With digitos 5, "42" becomes "00042"; with digitos 0, "ab1" becomes "AB1". An empty text would
// turn into "00000", so the callers check for that beforehand.
QString ListagemCadastro::codigoPreparado(const QString& texto) const {
    if (config_.digitos == 0) return texto.toUpper();
    return QStringLiteral("%1").arg(texto.toLongLong(), config_.digitos, 10, QChar(u'0'));
}

// Seeks the box's text exactly as it stands. On Encontrado the table is left on the record that
// mostraNome reads; a database error is reported as SemResposta, so that it is not taken for an
// unknown code.
Resposta ListagemCadastro::procuraCodigo() {
    try {
        tabela_.setIndex(config_.indice);
        tabela_.seek({TxtCodigo->text()});
        return tabela_.noMatch() ? Resposta::NaoEncontrado : Resposta::Encontrado;
    } catch (const db::Error& erro) {
        ContaErro(erro);
        return Resposta::SemResposta;
    }
}

void ListagemCadastro::mostraNome() {
    LblDescricao->setText(tabela_[config_.campoNome].toString());
    if (!config_.confirmaAoSair) CmdLimpar->setEnabled(true);
}

bool ListagemCadastro::confirmaCodigo() {
    const QString preparado = codigoPreparado(TxtCodigo->text());
    // Changing the text runs TxtCodigo_Change, which clears the name; that is why mostraNome comes
    // only after the lookup.
    if (preparado != TxtCodigo->text()) TxtCodigo->setText(preparado);
    const Resposta resposta = procuraCodigo();
    if (resposta == Resposta::NaoEncontrado) recusaCodigo();
    if (resposta != Resposta::Encontrado) return false;
    mostraNome();
    return true;
}

void ListagemCadastro::recusaCodigo() {
    Beep();
    mostra(config_.mensagemInexistente, 16);
    TxtCodigo->clear();
    LblDescricao->clear();
    TxtCodigo->setFocus();
}

void ListagemCadastro::pesquisa(bool peloBotao) {
    TxtCodigo->clear();
    LblDescricao->clear();
    // variavel selects the session field through which the search window hands back its choice.
    // Emptying it first keeps an earlier choice from being taken for a new one when the search is
    // closed without a selection.
    Sessao().*config_.variavel = QString();
    ui::showModalForm(config_.pesquisa);
    TxtCodigo->setText(Sessao().*config_.variavel);
    // Tests the box and not the session field, because TxtCodigo_Change may have cleared a value
    // that is not numeric.
    if (TxtCodigo->text().isEmpty()) {
        // When the search was opened with Return, the focus was already in the code box.
        if (peloBotao) TxtCodigo->setFocus();
        return;
    }
    if (procuraCodigo() == Resposta::Encontrado) {
        mostraNome();
        CmdImprimir->setFocus();
    } else if (peloBotao) {
        TxtCodigo->setFocus();
    }
}

void ListagemCadastro::cmdPesquisa_Click() { pesquisa(true); }

void ListagemCadastro::CmdLimpar_Click() {
    TxtCodigo->clear();
    LblDescricao->clear();
    TxtCodigo->setFocus();
    CmdLimpar->setEnabled(false);
}

void ListagemCadastro::CmdImprimir_Click() {
    const bool umSo = OptSel->isChecked();
    if (umSo && TxtCodigo->text().isEmpty()) {
        Beep();
        mostra(config_.mensagemVazio, 16);
        TxtCodigo->setFocus();
        return;
    }
    // The customer's code was confirmed when its box was left, unless
    // another desk held the file then: a code without its name is sought.
    if (umSo && (!config_.confirmaAoSair || LblDescricao->text().isEmpty())) {
        TxtCodigo->setText(codigoPreparado(TxtCodigo->text()));
        const Resposta resposta = procuraCodigo();
        if (resposta == Resposta::NaoEncontrado) recusaCodigo();
        if (resposta != Resposta::Encontrado) return;
    }
    VisRelatorio relatorio;
    if (config_.passaBanco) relatorio.DataFile = Sessao().BancoDados.name();
    relatorio.FileName = PastaBancoDados() + config_.arquivo;
    if (umSo) {
        QString titulo = config_.tituloFicha;
        if (config_.fichaComNome) {
            const QString nome = config_.nomeEmCaixaPropria ? ui::TextBox::properCase(LblDescricao->text())
                                                            : LblDescricao->text();
            // Only the closing quote is added here, so tituloFicha has to bring the opening one.
            titulo += nome + QStringLiteral("'");
        }
        relatorio.Title = titulo;
        // Limits the report to the one code, compared as quoted text, so the leading zeros from
        // codigoPreparado count.
        relatorio.SelectionFormula = config_.campoFormula + QStringLiteral(" = ") + report::quoted(TxtCodigo->text());
    } else {
        relatorio.Title = config_.tituloTodos;
        if (config_.formulaVaziaParaTodos) relatorio.SelectionFormula = QString();
    }
    // Declared outside the condition so that the cursor lasts through Visualizar; a guard made
    // inside the if would end with it.
    std::optional<ui::BusyCursor> ampulheta;
    if (config_.confirmaAoSair) ampulheta.emplace(Qt::BusyCursor);
    relatorio.Visualizar();
    // Without the flag the option and code stay as they were, ready for another print; with it the
    // window returns to the whole register and an empty code.
    if (!config_.confirmaAoSair) return;
    OptTudo->setFocus();
    OptTudo_GotFocus();
}

void ListagemCadastro::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    if (keyCode == ui::vbKeyEscape) {
        keyCode = 0;
        unload();
        return;
    }
    if (ui::isFunctionKey(keyCode)) {
        // A function key pressed with a modifier is swallowed even when teclasComModificadores is
        // off and no shortcut runs.
        if (config_.teclasComModificadores || shift == Qt::NoModifier) TeclaAtalho(QString::number(keyCode));
        keyCode = 0;
        return;
    }
    if (keyCode != ui::vbKeyReturn) return;
    // Return moves on from an option to the next useful control. Anywhere else keyCode is left
    // untouched, so the code box still gets its Return in TxtCodigo_KeyPress.
    QWidget* foco = QApplication::focusWidget();
    if (foco == OptSel) {
        keyCode = 0;
        TxtCodigo->setFocus();
    } else if (foco == OptTudo) {
        keyCode = 0;
        CmdImprimir->setFocus();
    }
}
