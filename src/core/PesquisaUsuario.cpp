/*
 * Shows the stored user names in a list under a text field and leaves the picked or typed name in
 * the session's UsuarioSelecionado. ComboSimples copies the list's current item into its text
 * field and then emits click, on which PesquisaUsuario stores the text. Loading the form fills the
 * list from the Usuario table; a double click or Enter stores the name and closes, while Voltar
 * and Escape close without storing anything themselves.
 */
#include "core/PesquisaUsuario.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "core/TeclaAtalho.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QListWidgetItem>
#include <QVBoxLayout>

namespace {

// Sizes are in twips, 1440 to the inch: at 96 dpi, 15 twips make a pixel, so the window is 297 by
// 248 pixels.
constexpr int Largura = 4455;
constexpr int Altura = 3720;
constexpr int AcimaDoCentro = 240;

const QString DicaJanela = QStringLiteral("Tela de consulta de Usuários cadastrados.");

// Looks at Shift, Ctrl and Alt only, so a key from the numeric keypad still counts as unmodified.
bool semModificadores(Qt::KeyboardModifiers shift) {
    return !(shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

}  // namespace

ComboSimples::ComboSimples(QWidget* parent) : QWidget(parent) {
    Texto = new ui::TextBox(this);
    Lista = new ui::ListBox(this);
    // The text field keeps the focus, as in one control; the list is for the mouse.
    Lista->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Texto);
    layout->addWidget(Lista);
    // Giving focus to the combo as a whole, as cmdVoltar_GotFocus does, lands in the text field.
    setFocusProxy(Texto);
    connect(Lista, &ui::ListBox::Click, this, &ComboSimples::mostraEscolhido);
    connect(Texto, &ui::TextBox::keyDown, this, [this](int& keyCode, Qt::KeyboardModifiers) {
        if (keyCode != ui::vbKeyUp && keyCode != ui::vbKeyDown) return;
        if (Lista->count() == 0) return;
        const int passo = keyCode == ui::vbKeyDown ? 1 : -1;
        // The key is marked as used only after the empty-list check, so with no users it passes on
        // unchanged.
        keyCode = 0;
        // With 5 users and row 4 current, Down asks for row 5 and is held at 4; with no current
        // row (-1), either key gives row 0.
        const int linha = qBound(0, Lista->currentRow() + passo, Lista->count() - 1);
        if (linha != Lista->currentRow()) Lista->setCurrentRow(linha);
    });
}

void ComboSimples::mostraEscolhido() {
    // The text must be in place before click is emitted, because CmbUsuario_Click reads it from
    // there. Selecting it all lets the next typed character replace it.
    Texto->setText(Lista->currentItem()->text());
    Texto->selectAll();
    emit click();
}

QString ComboSimples::text() const { return Texto->text(); }

PesquisaUsuario::PesquisaUsuario(QWidget* parent) : ui::Form(parent) {
    setObjectName("PesquisaUsuario");
    setWindowTitle(QStringLiteral("Tela de Consulta"));
    ui::setWidthTwips(*this, Largura);
    ui::setHeightTwips(*this, Altura);
    criaControles();
}

PesquisaUsuario::~PesquisaUsuario() = default;

void PesquisaUsuario::criaControles() {
    Label1 = new ui::Label(this);
    Label1->setFrameShape(QFrame::Box);
    ui::setGeometryTwips(*Label1, 120, 120, Largura - 240, 2655);
    ui::setHint(*Label1, QStringLiteral("Listagem dos Usuários cadastrados."));

    CmbUsuario = new ComboSimples(this);
    CmbUsuario->setObjectName(QStringLiteral("CmbUsuario"));
    CmbUsuario->setFont(QFont(QStringLiteral("Courier New"), 9));
    ui::setGeometryTwips(*CmbUsuario, 240, 240, Largura - 480, 2415);

    cmdVoltar = new ui::CommandButton(this);
    cmdVoltar->setObjectName(QStringLiteral("cmdVoltar"));
    cmdVoltar->setText(QStringLiteral("Voltar"));
    // Left edge 4455 - 1215 = 3240 plus width 1095 ends at 4335, level with the right edge of
    // Label1 and 120 short of the window's width.
    ui::setGeometryTwips(*cmdVoltar, Largura - 1215, 2880, 1095, 375);
    ui::setHint(*cmdVoltar, QStringLiteral("Voltar a tela anterior."));

    Mensagem = new ui::Label(this);
    ui::setGeometryTwips(*Mensagem, 120, 3360, Largura - 240, 255);
    setHintLabel(Mensagem);

    ui::connectHandlersByName(*this);
    connect(CmbUsuario->Lista, &ui::ListBox::itemDoubleClicked, this, &PesquisaUsuario::CmbUsuario_DblClick);
    connect(CmbUsuario->Texto, &ui::TextBox::keyPress, this, &PesquisaUsuario::CmbUsuario_KeyPress);
    // The signal reports focus changes across the whole application, hence the test for this
    // button; having the form as context ends the connection with it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* agora) {
        if (agora == cmdVoltar) cmdVoltar_GotFocus();
    });
    connect(&ui::MouseEvents::of(*this), &ui::MouseEvents::mouseMove, Mensagem, [this] { Mensagem->setText(DicaJanela); });
    setTabOrder(CmbUsuario, cmdVoltar);
}

void PesquisaUsuario::Form_Load() {
    // Only a window in its normal state is moved; a maximised or minimised one stays as it is.
    if (windowState() == Qt::WindowNoState) centreOnScreen(0, AcimaDoCentro);
    // A caller may have left the hourglass on.
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    listaUsuarios();
}

// One try: the engine has waited out a file another desk holds already.
// Users the file could not give are none to pick: the list is left empty,
// the window open, and they are read anew when the clerk comes back to it.
void PesquisaUsuario::listaUsuarios() {
    try {
        db::Recordset usuarios = Sessao().BancoDados.openTable("Usuario");
        usuarios.setIndex("Usuario2");
        // Names are listed in the order of index Usuario2; an empty table leaves the list empty.
        for (; !usuarios.eof(); usuarios.moveNext()) CmbUsuario->Lista->addItem(usuarios["Nome"].toString());
    } catch (const db::Error& erro) {
        // The error may come midway, after some names were added. Dropping them keeps a later
        // reading from listing them twice.
        CmbUsuario->Lista->clear();
        ContaErro(erro);
        // Only a held file is worth another reading; after any other error the list stays empty.
        if (erro.heldByAnotherDesk()) readAgainOnReturn([this] { listaUsuarios(); });
    }
}

// A single click already stores the name, so leaving with Voltar afterwards keeps it. Text merely
// typed is not stored until Enter.
void PesquisaUsuario::CmbUsuario_Click() { Sessao().UsuarioSelecionado = CmbUsuario->text(); }

void PesquisaUsuario::CmbUsuario_DblClick() {
    // Stored before unload, since the caller reads the name once the window has closed.
    CmbUsuario_Click();
    unload();
}

void PesquisaUsuario::CmbUsuario_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    Sessao().UsuarioSelecionado = CmbUsuario->text();
    unload();
}

void PesquisaUsuario::cmdVoltar_Click() { unload(); }

// While the text is empty, focus reaching Voltar is sent back to the text field.
void PesquisaUsuario::cmdVoltar_GotFocus() {
    if (CmbUsuario->text().isEmpty()) CmbUsuario->setFocus();
}

void PesquisaUsuario::Form_KeyUp(int& keyCode, Qt::KeyboardModifiers shift) {
    // The key code travels as decimal text: F5, code 116, is passed as "116". Escape below closes
    // whatever modifiers are held.
    if (semModificadores(shift)) TeclaAtalho(QString::number(keyCode));
    if (keyCode == ui::vbKeyEscape) unload();
}

// This and onEscape are deliberately empty overrides: the press does nothing here, and Form_KeyUp
// acts on the release.
void PesquisaUsuario::onFunctionKey(int, Qt::KeyboardModifiers) {}

void PesquisaUsuario::onEscape() {}
