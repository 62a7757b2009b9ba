/*
 * Runs the login from database opening to main menu. The constructor builds the controls, with the
 * name and password boxes hidden; Form_Load opens the database, draws the picture and starts the
 * timer whose tick reveals the boxes. Leaving the name box looks the name up in usuarios_, and
 * Enter in the password box checks the pair, stores level and user in the session and calls
 * abreMenu_. Messages travel through the session: MsgEstilo and MsgTexto must be set before
 * cmdMensagem_Click. Refusals, Esc and success all close through encerra.
 */
#include "core/FrmSenha.h"

#include "core/BancoDados.h"
#include "core/Mensagens.h"
#include "core/Senhas.h"
#include "core/Session.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Placement.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"
#include "platform/ui/Twips.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

#include <utility>

namespace {

constexpr int Largura = 5400;
constexpr int AlturaInicial = 2280;
// Room for the password row: its box ends at 2250 + 315 = 2565 twips, below the initial 2280 but
// inside 2640.
constexpr int AlturaAberta = 2640;

// The firm's name is shown whole: the largest bold size up to 20 points at
// which it fits the band beside a margin, on two lines where even the
// smallest legible size would not hold it on one.
void desenhaNome(QPainter& p, const QRect& faixa, const QString& titulo) {
    constexpr int Margem = 8;
    constexpr int MaiorTamanho = 20;
    constexpr int MenorTamanho = 12;
    const QRect area = faixa.adjusted(Margem, 0, -Margem, 0);
    QFont fonte("Times New Roman", MaiorTamanho, QFont::Bold);
    // The break keeps the first size that fits. When none does, the loop ends with the font at 12
    // and TextWordWrap splits the name.
    for (int tamanho = MaiorTamanho; tamanho >= MenorTamanho; --tamanho) {
        fonte.setPointSize(tamanho);
        if (QFontMetrics(fonte).horizontalAdvance(titulo) <= area.width()) break;
    }
    p.setFont(fonte);
    p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, titulo);
}

// The picture of the login: the firm's name over a plain band.
QPixmap figura(const QString& titulo) {
    QPixmap pixmap(ui::twipsToPixels(Largura), ui::twipsToPixels(1800));
    pixmap.fill(QColor(0, 0, 128));
    QPainter p(&pixmap);
    p.setPen(Qt::white);
    // Cutting 40 pixels off the bottom lifts the name's centre by 20, and cutting 60 off the top
    // below lowers the second text's centre by 30, so the two centres lie 50 pixels apart.
    desenhaNome(p, pixmap.rect().adjusted(0, 0, 0, -40), titulo);
    QFont fonte("Times New Roman", 11);
    p.setFont(fonte);
    p.drawText(pixmap.rect().adjusted(0, 60, 0, 0), Qt::AlignCenter, QStringLiteral("Transportes"));
    return pixmap;
}

}  // namespace

FrmSenha::FrmSenha(AbreMenu abreMenu, QWidget* parent) : ui::Form(parent), abreMenu_(std::move(abreMenu)) {
    setObjectName("FrmSenha");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    criaControles();
}

FrmSenha::~FrmSenha() = default;

void FrmSenha::criaControles() {
    Image1 = new ui::PictureBox(this);
    ui::setGeometryTwips(*Image1, 0, 0, Largura, 1800);

    lblNome = new ui::Label(this);
    lblNome->setText("Nome:");
    ui::setGeometryTwips(*lblNome, 240, 1920, 800, 285);
    TxtNome = new ui::TextBox(this);
    TxtNome->setMaxLength(30);
    TxtNome->setCaseMode(ui::TextBox::CaseMode::Proper);
    TxtNome->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
    ui::setGeometryTwips(*TxtNome, 1080, 1890, 3960, 315);

    lblSenha = new ui::Label(this);
    lblSenha->setText("Senha:");
    ui::setGeometryTwips(*lblSenha, 240, 2280, 800, 285);
    txtSenha = new ui::TextBox(this);
    txtSenha->setMaxLength(6);
    txtSenha->setPasswordChar('*');
    txtSenha->setLeaveColours(ui::TextBox::LeaveColours::WhiteBackground);
    ui::setGeometryTwips(*txtSenha, 1080, 2250, 1200, 315);

    // Hidden until Timer1_Timer shows them; the window is still too low for the password row.
    for (QWidget* w : std::initializer_list<QWidget*>{lblNome, TxtNome, lblSenha, txtSenha}) w->hide();

    Timer1 = new ui::Timer(this);
    Timer1->setInterval(3000);
    Timer1->setObjectName("Timer1");

    Flut = new ui::Panel(this);
    Flut->setStyleSheet("background-color: #FFFFE1; border: 1px solid black;");
    Flut->hide();

    cmdMensagem = new ui::CommandButton(this);
    ui::setGeometryTwips(*cmdMensagem, -2000, -2000, 100, 100);
    ui::setOutOfSight(*cmdMensagem);

    // Enter only moves the focus on. The name itself is checked by TxtNome_LostFocus, which that
    // move sets off, so Tab and a mouse click lead to the same check.
    connect(TxtNome, &ui::TextBox::keyPress, this, [this](int& keyAscii) {
        if (keyAscii != ui::vbKeyReturn) return;
        keyAscii = 0;
        focusNextChild();
    });

    connect(&ui::MouseEvents::of(*this), &ui::MouseEvents::mouseMove, this, [this] { Form_MouseMove(); });
    // The box is captured by value because the loop variable is gone when the signal arrives; one
    // handler then serves both boxes and tells them apart by address.
    for (ui::TextBox* caixa : {TxtNome, txtSenha})
        connect(&ui::MouseEvents::of(*caixa), &ui::MouseEvents::mouseMove, this,
                [this, caixa](Qt::MouseButtons, Qt::KeyboardModifiers, int x, int y) { Caixa_MouseMove(*caixa, x, y); });
    setTabOrder(TxtNome, txtSenha);
    const std::pair<QWidget*, const char*> nomes[] = {{Image1, "Image1"}, {lblNome, "lblNome"},   {TxtNome, "TxtNome"},
                                                       {lblSenha, "lblSenha"}, {txtSenha, "txtSenha"}, {Flut, "Flut"},
                                                       {cmdMensagem, "cmdMensagem"}};
    // The names must be in place before connectHandlersByName, which ties controls to slots such
    // as txtSenha_KeyPress by them. Renaming a control or its slot alone breaks the tie.
    for (auto [controle, nome] : nomes) controle->setObjectName(nome);
    ui::connectHandlersByName(*this);
}

void FrmSenha::Form_Load() {
    ui::setWidthTwips(*this, Largura);
    ui::setHeightTwips(*this, AlturaInicial);
    // Comes before openTableOrDefer below, which works on the session's database. That call may
    // leave the table to be opened at its first use, so a successful load does not prove that
    // usuarios_ is open.
    AbreBancoDados();
    Image1->setPicture(figura(Sessao().MsgTitulo));
    centreOnScreen(0, 800);
    Sessao().BancoDados.openTableOrDefer(usuarios_, "Usuario");
    Timer1->setEnabled(true);
}

// Three seconds after the load the boxes appear.
void FrmSenha::Timer1_Timer() {
    TxtNome->show();
    TxtNome->setFocus();
    txtSenha->show();
    lblNome->show();
    lblSenha->show();
    ui::setHeightTwips(*this, AlturaAberta);
    // Makes the tick a single one; another would pull the focus back to the name while the
    // password is being typed.
    Timer1->setEnabled(false);
}

void FrmSenha::TxtNome_LostFocus() {
    // Closing the window also takes the focus away; without this test an empty name would ask for
    // the focus again, or a lookup would start, in a window already going.
    if (!isVisible()) return;
    if (TxtNome->text().isEmpty()) {
        TxtNome->setFocus();
        return;
    }
    usuarios_.setIndex("Usuario1");
    usuarios_.seek({TxtNome->text()});
    if (usuarios_.noMatch()) {
        Sessao().MsgEstilo = 64;
        Sessao().MsgTexto = "Nome de usuário inexistente.";
        cmdMensagem_Click();
        encerra();
    }
}

void FrmSenha::txtSenha_GotFocus() {
    if (TxtNome->text().isEmpty()) TxtNome->setFocus();
}

void FrmSenha::txtSenha_KeyPress(int& keyAscii) {
    if (keyAscii != ui::vbKeyReturn) return;
    keyAscii = 0;
    // Enter on an empty box does not use up the single attempt.
    if (txtSenha->text().isEmpty()) return;
    const Resposta usuario = LocalizaUsuario(usuarios_, TxtNome->text(), txtSenha->text());
    // Unread, the password is neither right nor wrong: Enter tries it again once the file is free.
    if (usuario == Resposta::SemResposta) return;
    if (usuario == Resposta::NaoEncontrado) {
        Sessao().MsgEstilo = 64;
        Sessao().MsgTexto = "Senha incorreta.";
        cmdMensagem_Click();
        encerra();
        return;
    }
    // Read from the record that LocalizaUsuario has just found, so nothing may move usuarios_
    // between the two.
    const int nivel = usuarios_["Nivel"].toInt();
    // Any other level, such as 0 or 4, leaves the login open and the session's level and user
    // unchanged.
    if (nivel < 1 || nivel > 3) return;
    Sessao().NivelAtual = QString::number(nivel);
    Sessao().UsuarioAtual = TxtNome->text();
    if (nivel == 3) {
        // No main window serves this level: the user is told so rather than left at a silent login.
        Sessao().MsgEstilo = 64;
        Sessao().MsgTexto = "Não há menu para o nível de acesso deste usuário.";
        cmdMensagem_Click();
        encerra();
        return;
    }
    abreMenu_(Sessao().NivelAtual);
    encerra();
}

void FrmSenha::cmdMensagem_Click() { MostraMensagem(); }

void FrmSenha::Form_MouseMove() {
    // Crossing the bare window surface hides the hint and restarts the count that both boxes
    // share.
    Flut->hide();
    movimentos_ = 0;
}

// The floating hint shows at the sixth movement over a box since the pointer
// last crossed the window's own surface.
void FrmSenha::Caixa_MouseMove(ui::TextBox& caixa, int xTwips, int yTwips) {
    // Five movements bring the count from 0 to 5 and the sixth finds it there. The count then
    // moves past 5, so the hint cannot show again until Form_MouseMove resets it.
    if (Flut->isHidden() && movimentos_ == 5) {
        Flut->setText(&caixa == TxtNome ? " Digite seu nome aqui " : " Digite sua senha aqui ");
        Flut->adjustSize();
        // The pointer's position is relative to the box while Flut is a child of the window, so
        // the box's own place is added. Over TxtNome at x 500, y 100 the hint goes to left 1080 +
        // 500 - 50 = 1530 and top 1890 + 100 + 150 = 2140.
        ui::setTopTwips(*Flut, ui::topTwips(caixa) + yTwips + 150);
        ui::setLeftTwips(*Flut, ui::leftTwips(caixa) + xTwips - 50);
        Flut->show();
        Flut->raise();
    }
    // The cap keeps long mouse use from overflowing the counter.
    if (movimentos_ < 32767) ++movimentos_;
}

// The login hands no function key on.
void FrmSenha::Form_KeyDown(int&, Qt::KeyboardModifiers) {}

// Esc ends the program at once, also before the boxes show.
void FrmSenha::onEscape() { encerra(); }

void FrmSenha::encerra() {
    // Esc can arrive during the first three seconds; a timer still running could then show the
    // boxes of a closed login.
    Timer1->setEnabled(false);
    unload();
}
