/*
 * Shows a pocket calculator whose buttons are picture boxes painted by hand, worked by mouse or
 * keyboard. Both ways end in aciona, which runs the button's action on calc_, refreshes the
 * display and leaves the exit mode where due. StateButton records a button's bevel in estados_ and
 * asks for a repaint; desenha later reads it. The exit mode, switched by Ctrl, turns "C" into
 * "Sair", and releasing that button or Esc then closes the window. A result with an exponent shows
 * a "?" that opens a help panel over the buttons, and while it is open the keys do nothing but
 * Esc, which closes it.
 */
#include "shell/FrmCalc.h"

#include "platform/ui/QBColor.h"

#include "platform/ui/Desktop.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Placement.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"

#include <QCloseEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <functional>

namespace {

// Sizes here are in twips and are turned into pixels when applied.
constexpr int Largura = 2760;
constexpr int Altura = 2670;
constexpr int LarguraBotao = 495;
constexpr int AlturaBotao = 375;
constexpr int EstiloCritico = 16;

const QColor Vermelho(255, 0, 0);
const QColor AzulEscuro(0, 0, 192);
const QColor Verde(0, 128, 0);
const QColor CinzaClaro(220, 220, 220);
const QColor Cinza(128, 128, 128);

// The modifiers that count for a shortcut. Qt also flags keys of the numeric keypad, and without
// this mask those would be taken for a combination and ignored.
const Qt::KeyboardModifiers Modificadores = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

// One bevel line of a button, given in twips from its top-left corner.
struct Linha {
    int x1, y1, x2, y2;
};

}  // namespace

FrmCalc::FrmCalc(QWidget* parent) : ui::Form(parent) {
    setObjectName("FrmCalc");
    setWindowTitle("Calculadora");
    // CustomizeWindowHint drops the default decorations, so the title and the close button have to
    // be named.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont fonte("Tahoma");
    fonte.setPointSizeF(8.25);
    fonte.setBold(true);
    setFont(fonte);
    setFixedSize(ui::twipsToPixels(Largura), ui::twipsToPixels(Altura));
    criaControles();
}

FrmCalc::~FrmCalc() = default;

void FrmCalc::criaControles() {
    Txt = new ui::TextBox(this);
    // Top 20000 lies far below a window 2670 high: the box can hold the focus without being seen.
    ui::setGeometryTwips(*Txt, 60, 20000, 300, 285);
    ui::setOutOfSight(*Txt);
    // It only holds the focus: whatever reaches it is not typing.
    connect(Txt, &ui::TextBox::keyPress, this, [](int& keyAscii) { keyAscii = 0; });

    Visor = new ui::Label(this);
    QFont fonteVisor("Tahoma");
    fonteVisor.setPointSizeF(9.75);
    Visor->setFont(fonteVisor);
    // A label does not paint its background by default; without this the white set next would not
    // show.
    Visor->setAutoFillBackground(true);
    ui::setColour(*Visor, QPalette::Window, Qt::white);
    Visor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui::setGeometryTwips(*Visor, 60, 60, 2655, 315);
    Visor->setAttribute(Qt::WA_NoMousePropagation);
    connect(&ui::MouseEvents::of(*Visor), &ui::MouseEvents::click, this, &FrmCalc::EscondeAjuda);

    LblAjuda = new ui::Label(this);
    LblAjuda->setObjectName(QStringLiteral("LblAjuda"));
    LblAjuda->setText("?");
    ui::setColour(*LblAjuda, QPalette::WindowText, Vermelho);
    LblAjuda->setCursor(Qt::PointingHandCursor);
    ui::setLeftTwips(*LblAjuda, 120);
    ui::setTopTwips(*LblAjuda, 120);
    LblAjuda->adjustSize();
    // Otherwise the click would go on to the window, whose click handler hides the help this one
    // has just opened.
    LblAjuda->setAttribute(Qt::WA_NoMousePropagation);
    // Must follow setObjectName, as LblAjuda_Click is matched to the label by that name.
    ui::connectHandlersByName(*this);

    criaBotoes();
    criaAjuda();
    connect(&ui::MouseEvents::of(*this), &ui::MouseEvents::click, this, &FrmCalc::EscondeAjuda);
}

void FrmCalc::criaBotoes() {
    // Columns are 540 apart and rows 420, that is a button of 495 by 375 plus a gap of 45.
    constexpr int colunas[] = {60, 600, 1140, 1680, 2220};
    constexpr int linhas[] = {540, 960, 1380, 1800, 2220};
    // The digits 7 8 9 / 4 5 6 / 1 2 3 / 0, by row and column.
    constexpr int posicaoDigito[10][2] = {{4, 0}, {3, 0}, {3, 1}, {3, 2}, {2, 0},
                                          {2, 1}, {2, 2}, {1, 0}, {1, 1}, {1, 2}};
    // Digit 7 has row 1 and column 0, so it sits at left 60, top 960. Each lambda copies d, and
    // the button keeps its own digit after the loop.
    for (int d = 0; d < 10; ++d)
        CmdNumero[d] = criaBotao(QString::number(d), AzulEscuro, colunas[posicaoDigito[d][1]],
                                 linhas[posicaoDigito[d][0]], LarguraBotao, AlturaBotao,
                                 [this, d] { calc_.DigitaNumero(d); });
    // The position in this list is the code given to calc_.Operador and the index botaoDaTecla
    // uses, so a new order has to be carried through to both.
    const QString operadores[] = {"/", "*", "-", "+"};
    for (int i = 0; i < 4; ++i)
        CmdOperador[i] = criaBotao(operadores[i], Vermelho, colunas[3], linhas[i + 1], LarguraBotao, AlturaBotao,
                                   [this, i] { calc_.Operador(i); });
    // Width 1035 is two buttons and the gap between them, 495 + 45 + 495, covering columns 1 and
    // 2.
    CmdBack = criaBotao("Back", Vermelho, colunas[1], linhas[0], 1035, AlturaBotao, [this] { calc_.Apaga(); });
    CmdCancelEntry = criaBotao("CE", Vermelho, colunas[3], linhas[0], LarguraBotao, AlturaBotao,
                               [this] { calc_.LimpaEntrada(); });
    CmdCancel = criaBotao("C", Vermelho, colunas[4], linhas[0], LarguraBotao, AlturaBotao, [this] { calc_.Limpa(); });
    CmdRaiz = criaBotao("Sqr", AzulEscuro, colunas[4], linhas[1], LarguraBotao, AlturaBotao, [this] { calc_.Raiz(); });
    CmdPercento = criaBotao("%", AzulEscuro, colunas[4], linhas[2], LarguraBotao, AlturaBotao,
                            [this] { calc_.Percento(); });
    // Height 795 is two rows and their gap, 375 + 45 + 375, so the button reaches down into the
    // last row.
    CmdRetorna = criaBotao("=", Vermelho, colunas[4], linhas[3], LarguraBotao, 795, [this] { calc_.Igual(); });
    CmdMaisMenos = criaBotao("+/-", Vermelho, colunas[1], linhas[4], LarguraBotao, AlturaBotao,
                             [this] { calc_.MaisMenos(); });
    CmdDecimal = criaBotao(",", Vermelho, colunas[2], linhas[4], LarguraBotao, AlturaBotao,
                           [this] { calc_.Virgula(); });
}

ui::PictureBox* FrmCalc::criaBotao(const QString& legenda, const QColor& cor, int left, int top, int width,
                                   int height, std::function<void()> acao) {
    auto* caixa = new ui::PictureBox(this);
    caixa->setFrameShape(QFrame::NoFrame);
    caixa->setCursor(Qt::PointingHandCursor);
    ui::setGeometryTwips(*caixa, left, top, width, height);
    // A click acts here only, not on the window behind the button too.
    caixa->setAttribute(Qt::WA_NoMousePropagation);
    // The box's address is the key for its legend, colour and action here and for its bevel in
    // estados_. The window is the parent and deletes the boxes, so these containers just refer to
    // them.
    botoes_.insert(caixa, {legenda, cor, std::move(acao)});
    listaBotoes_.push_back(caixa);
    estados_.insert(caixa, Levantada);
    connect(caixa, &ui::PictureBox::paint, this, [this, caixa](QPainter& p) { desenha(*caixa, p); });
    auto& mouse = ui::MouseEvents::of(*caixa);
    connect(&mouse, &ui::MouseEvents::mouseDown, this, [this, caixa] { Botao_MouseDown(*caixa); });
    connect(&mouse, &ui::MouseEvents::mouseMove, this,
            [this, caixa](Qt::MouseButtons buttons, Qt::KeyboardModifiers, int x, int y) {
                Botao_MouseMove(*caixa, buttons, x, y);
            });
    connect(&mouse, &ui::MouseEvents::mouseUp, this,
            [this, caixa](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { Botao_MouseUp(*caixa, x, y); });
    return caixa;
}

void FrmCalc::criaAjuda() {
    PicAjuda = new ui::PictureBox(this);
    PicAjuda->setAutoFillBackground(true);
    ui::setColour(*PicAjuda, QPalette::Window, Qt::white);
    // Lets MostraAjuda give the panel the focus.
    PicAjuda->setFocusPolicy(Qt::StrongFocus);
    PicAjuda->setAttribute(Qt::WA_NoMousePropagation);
    QFont fonteAjuda = font();
    fonteAjuda.setBold(false);
    PicAjuda->setFont(fonteAjuda);
    ui::setGeometryTwips(*PicAjuda, 60, 540, 2655, 2055);
    connect(PicAjuda, &ui::PictureBox::paint, this, [this](QPainter& p) { desenha(*PicAjuda, p); });
    PicAjuda->hide();

    // Sizes each label to its text on one line. Label1 and Label2 get word wrap and a fixed
    // geometry afterwards, which has to come after this adjustSize.
    auto rotulo = [this](const QString& texto, int left, int top, const QColor& cor = Qt::black) {
        auto* label = new ui::Label(PicAjuda);
        label->setText(texto);
        ui::setColour(*label, QPalette::WindowText, cor);
        ui::setLeftTwips(*label, left);
        ui::setTopTwips(*label, top);
        label->adjustSize();
        return label;
    };
    auto marca = [this](const QColor& cor, int left, int top) {
        auto* shape = new QFrame(PicAjuda);
        shape->setAutoFillBackground(true);
        ui::setColour(*shape, QPalette::Window, cor);
        ui::setGeometryTwips(*shape, left, top, 135, 135);
        return shape;
    };
    Label1 = rotulo("O  resultado  deste  cálculo é  uma notação científica:", 80, 60);
    Label1->setWordWrap(true);
    ui::setGeometryTwips(*Label1, 80, 60, 2480, 375);
    // Left 0 is provisional: the labels of both sample lines are placed by centraLinhasAjuda once
    // their texts are known.
    LblBase = rotulo(QString(), 0, 550, Verde);
    LblE = rotulo("e", 0, 550);
    LblNota = rotulo(QString(), 0, 550, AzulEscuro);
    Shape1 = marca(Verde, 480, 900);
    Label3 = rotulo("X", 660, 855);
    Shape2 = marca(AzulEscuro, 1800, 900);
    Label4 = rotulo("Y", 1980, 855);
    Label2 = rotulo("Multiplica-se  X  por  uma  potência de base 10 com expoente Y.", 75, 1200);
    Label2->setWordWrap(true);
    ui::setGeometryTwips(*Label2, 75, 1200, 2475, 375);
    LblBase2 = rotulo(QString(), 0, 1702, Verde);
    LblE2 = rotulo(". 10", 0, 1702);
    LblExp = rotulo(QString(), 0, 1670, AzulEscuro);
}

void FrmCalc::Form_Load() {
    centreOnScreen();
    // A new Calculadora drops any earlier calculation and reports its failures to mostraFalha.
    calc_ = Calculadora(std::bind_front(&FrmCalc::mostraFalha, this));
    PicAjuda->hide();
    modoSair_ = false;
    // A window closed through "Sair" still has that legend when it is loaded again, so it is put
    // back along with the flag. LevantaBotoes then repaints it.
    botoes_[CmdCancel].legenda = "C";
    LevantaBotoes();
    atualizaVisor();
    Txt->setFocus();
}

void FrmCalc::StateButton(ui::PictureBox& PicBox, int Borda) {
    // Nothing is drawn here; update() queues the painting, and several changes before it end in
    // one drawing of the last state.
    estados_.insert(&PicBox, Borda);
    PicBox.update();
}

void FrmCalc::desenha(ui::PictureBox& caixa, QPainter& painter) const {
    // Serves the buttons and the help panel alike; a box with no recorded state is drawn flat,
    // without a bevel.
    const int borda = estados_.value(&caixa, Plana);
    const int w = ui::widthTwips(caixa);
    const int h = ui::heightTwips(caixa);
    if (borda != Plana) {
        const bool pressionada = borda == Pressionada;
        // Four pairs of lines: outer top and left, inner top and left, inner bottom and right,
        // outer bottom and right. The colour lists below follow this order, and the pressed one is
        // the raised one reversed, which makes the light seem to come from the other side.
        const Linha linhas[] = {{0, 0, w - 10, 0},           {0, 0, 0, h - 10},           {10, 10, w - 10, 10},
                                {10, 10, 10, h - 20},        {10, h - 25, w - 25, h - 25}, {w - 25, 10, w - 25, h - 20},
                                {0, h - 10, w - 10, h - 10}, {w - 10, 0, w - 10, h}};
        const QColor levantada[] = {Qt::white, Qt::white, CinzaClaro, CinzaClaro, Cinza, Cinza, Qt::black, Qt::black};
        const QColor pressionadaCores[] = {Qt::black, Qt::black, Cinza, Cinza, CinzaClaro, CinzaClaro, Qt::white, Qt::white};
        for (int i = 0; i < 8; ++i) {
            painter.setPen(pressionada ? pressionadaCores[i] : levantada[i]);
            const Linha& l = linhas[i];
            painter.drawLine(ui::twipsToPixels(l.x1), ui::twipsToPixels(l.y1), ui::twipsToPixels(l.x2),
                             ui::twipsToPixels(l.y2));
        }
    }
    const auto botao = botoes_.constFind(&caixa);
    // The help panel is not in botoes_, so it gets the bevel and no legend.
    if (botao == botoes_.cend()) return;
    const QFontMetrics medidas(caixa.font());
    const int larguraTexto = ui::pixelsToTwips(medidas.horizontalAdvance(botao->legenda));
    const int alturaTexto = ui::pixelsToTwips(medidas.height());
    // Centred in twips: a legend 105 wide on a button 495 wide starts at (495 - 105) / 2 = 195,
    // and at 215 while pressed, so it seems to sink with the button.
    int left = (w - larguraTexto) / 2;
    int top = (h - alturaTexto) / 2;
    if (borda == Pressionada) {
        left += 20;
        top += 10;
    }
    painter.setPen(botao->cor);
    painter.setFont(caixa.font());
    // drawText is given the baseline, not the top of the text, hence the ascent.
    painter.drawText(ui::twipsToPixels(left), ui::twipsToPixels(top) + medidas.ascent(), botao->legenda);
}

void FrmCalc::LevantaBotoes() {
    for (ui::PictureBox* botao : listaBotoes_) StateButton(*botao, Levantada);
}

void FrmCalc::atualizaVisor() {
    Visor->setText(calc_.Visor());
    // An 'e' in the display marks scientific notation, the case the help explains. MostraAjuda
    // relies on it, since it splits the text at that letter.
    LblAjuda->setVisible(calc_.Visor().contains('e'));
}

// Every button but "C" leaves the exit mode; a digit is typed first.
void FrmCalc::aciona(ui::PictureBox& botao) {
    // The action comes first so that the display shows its result. A failure inside it calls
    // mostraFalha before this line returns.
    botoes_.value(&botao).acao();
    atualizaVisor();
    // "C" is left out so that Esc pressed in exit mode keeps the mode until its release, where
    // Form_KeyUp closes the window.
    if (modoSair_ && &botao != CmdCancel) AlternaModoSair();
}

void FrmCalc::mostraFalha(const Calculadora::Falha& falha) {
    // Refreshed here because aciona has not yet reached its own refresh when the failure is
    // reported.
    atualizaVisor();
    // The message box may take the release of the key or mouse button, which would leave a button
    // looking pressed.
    LevantaBotoes();
    ui::Desktop::current().messageBox(falha.texto, EstiloCritico, falha.titulo);
    LevantaBotoes();
}

void FrmCalc::AlternaModoSair() {
    modoSair_ = !modoSair_;
    botoes_[CmdCancel].legenda = modoSair_ ? "Sair" : "C";
    // Already raised or not, the call is needed to repaint the button with its new legend.
    StateButton(*CmdCancel, Levantada);
}

void FrmCalc::Botao_MouseDown(ui::PictureBox& botao) {
    Txt->setFocus();
    StateButton(botao, Pressionada);
}

void FrmCalc::Botao_MouseMove(ui::PictureBox& botao, Qt::MouseButtons buttons, int xTwips, int yTwips) {
    // Moves without the left button held are passing over and change nothing. With it held, the
    // button rises when the pointer slides off and sinks again when it comes back.
    if (!buttons.testFlag(Qt::LeftButton)) return;
    const bool dentro = xTwips >= 0 && xTwips <= ui::widthTwips(botao) && yTwips >= 0 &&
                        yTwips <= ui::heightTwips(botao);
    StateButton(botao, dentro ? Pressionada : Levantada);
}

void FrmCalc::Botao_MouseUp(ui::PictureBox& botao, int xTwips, int yTwips) {
    StateButton(botao, Levantada);
    // Tested before aciona, which would clear the calculation instead of closing. The return keeps
    // the rest from working on an unloaded window.
    if (&botao == CmdCancel && modoSair_) {
        unload();
        return;
    }
    const bool dentro = xTwips >= 0 && xTwips <= ui::widthTwips(botao) && yTwips >= 0 &&
                        yTwips <= ui::heightTwips(botao);
    // Sliding off before letting go cancels the click.
    if (dentro) aciona(botao);
}

ui::PictureBox* FrmCalc::botaoDaTecla(int keyCode, Qt::KeyboardModifiers shift) const {
    const Qt::KeyboardModifiers estado = shift & Modificadores;
    // With Shift just three keys act: 5 for "%", 8 for "*" and Enter for the square root. Shift
    // with another digit gives nothing, not the digit.
    if (estado == Qt::ShiftModifier) {
        switch (keyCode) {
        case ui::vbKey0 + 5: return CmdPercento;
        case ui::vbKeyReturn: return CmdRaiz;
        case ui::vbKey0 + 8: return CmdOperador[1];
        default: return nullptr;
        }
    }
    if (estado != Qt::NoModifier) return nullptr;
    // Key codes of digits run in sequence, so the difference is the index: vbKey0 + 7 gives
    // CmdNumero[7].
    if (keyCode >= ui::vbKey0 && keyCode <= ui::vbKey0 + 9) return CmdNumero[keyCode - ui::vbKey0];
    if (keyCode >= ui::vbKeyNumpad0 && keyCode <= ui::vbKeyNumpad0 + 9) return CmdNumero[keyCode - ui::vbKeyNumpad0];
    switch (keyCode) {
    case ui::vbKeyDivide: return CmdOperador[0];
    case ui::vbKeyMultiply: return CmdOperador[1];
    case ui::vbKeySubtract: return CmdOperador[2];
    case ui::vbKeyAdd: return CmdOperador[3];
    case ui::vbKeyDecimal: return CmdDecimal;
    case ui::vbKeyReturn:
    case ui::vbKeySeparator: return CmdRetorna;
    case ui::vbKeySpace: return CmdMaisMenos;
    case ui::vbKeyBack: return CmdBack;
    case ui::vbKeyDelete: return CmdCancelEntry;
    case ui::vbKeyEscape: return CmdCancel;
    default: return nullptr;
    }
}

// The calculator keeps every key: none goes on to its controls or to the
// function keys of the other windows.
void FrmCalc::Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) {
    // Kept before keyCode is zeroed, since the zero tells the caller that the key is used up.
    const int tecla = keyCode;
    keyCode = 0;
    if (PicAjuda->isVisible()) {
        if (tecla == ui::vbKeyEscape) EscondeAjuda();
        return;
    }
    // Ctrl pressed by itself carries its own modifier, so just Shift and Alt are tested. Ctrl
    // again leaves the mode.
    if (tecla == ui::vbKeyControl && !(shift & (Qt::ShiftModifier | Qt::AltModifier))) {
        AlternaModoSair();
        return;
    }
    ui::PictureBox* botao = botaoDaTecla(tecla, shift);
    if (!botao) return;
    // Stays pressed until Form_KeyUp raises the buttons, which gives the keyboard the same look as
    // the mouse.
    StateButton(*botao, Pressionada);
    aciona(*botao);
}

void FrmCalc::Form_KeyUp(int& keyCode, Qt::KeyboardModifiers) {
    const int tecla = keyCode;
    keyCode = 0;
    if (PicAjuda->isVisible()) return;
    if (tecla == ui::vbKeyEscape && modoSair_) {
        unload();
        return;
    }
    // Raises all the buttons and not just the one of this key, as several keys may have been held
    // together.
    LevantaBotoes();
}

// Esc is one of the calculator's keys; it never closes the window by itself.
void FrmCalc::onEscape() {}

// No key with Alt does anything here, Alt+F4 neither, though the window
// manager turns it into a close request: one more, repeated as the keys are
// held, would reach the main menu behind and end the program. The frame's
// close button still closes the calculator.
void FrmCalc::closeEvent(QCloseEvent* event) {
    // spontaneous() is true for a close requested by the window system, so one made by the program
    // itself passes even with Alt down. The keyboard is asked directly because a close event
    // carries no modifiers.
    if (event->spontaneous() && QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier)) {
        event->ignore();
        return;
    }
    ui::Form::closeEvent(event);
}

void FrmCalc::LblAjuda_Click() {
    if (PicAjuda->isVisible())
        EscondeAjuda();
    else
        MostraAjuda();
}

void FrmCalc::MostraAjuda() {
    const QString visor = calc_.Visor();
    const qsizetype e = visor.indexOf('e');
    StateButton(*PicAjuda, Levantada);
    // A display of "1,5e+20" is split into "1,5" and "+20", and each part goes to both sample
    // lines, the one with "e" and the one with ". 10".
    for (ui::Label* base : {LblBase, LblBase2}) base->setText(visor.left(e));
    for (ui::Label* expoente : {LblNota, LblExp}) expoente->setText(visor.mid(e + 1));
    // Needs the new texts, since the positions follow from the labels' widths.
    centraLinhasAjuda();
    PicAjuda->show();
    // The panel covers the same area as the buttons and has to be in front of them.
    PicAjuda->raise();
    PicAjuda->setFocus();
}

void FrmCalc::centraLinhasAjuda() {
    for (ui::Label* label : {LblBase, LblE, LblNota, LblBase2, LblE2, LblExp}) label->adjustSize();
    const int largura = ui::widthTwips(*PicAjuda);
    // The three labels and 30 twips of slack are centred as one block. In a panel 2655 wide, with
    // widths 600, 105 and 300, the block takes 1035 and starts at 810; "e" goes to 1430 and the
    // exponent to 1535.
    const int base = (largura - (ui::widthTwips(*LblE) + ui::widthTwips(*LblBase) + ui::widthTwips(*LblNota) + 30)) / 2;
    ui::setLeftTwips(*LblBase, base);
    ui::setLeftTwips(*LblE, base + ui::widthTwips(*LblBase) + 20);
    ui::setLeftTwips(*LblNota, base + ui::widthTwips(*LblBase) + ui::widthTwips(*LblE) + 20);
    const int base2 =
        (largura - (ui::widthTwips(*LblE2) + ui::widthTwips(*LblBase2) + ui::widthTwips(*LblExp) + 60)) / 2;
    ui::setLeftTwips(*LblBase2, base2);
    ui::setLeftTwips(*LblE2, base2 + ui::widthTwips(*LblBase2) + 40);
    // Starts 20 twips before the right edge of ". 10" and, with top 1670 against 1702, a little
    // higher, so it reads as a power of ten.
    ui::setLeftTwips(*LblExp, base2 + ui::widthTwips(*LblBase2) + ui::widthTwips(*LblE2) + 20);
}

void FrmCalc::EscondeAjuda() {
    // Clicks on the window and the display arrive here with the help closed too, and then the
    // focus must stay where it is.
    if (!PicAjuda->isVisible()) return;
    PicAjuda->hide();
    Txt->setFocus();
}
