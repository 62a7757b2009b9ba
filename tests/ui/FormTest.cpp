#include "Clique.h"
#include "Ponteiro.h"
#include "Typing.h"

#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/LongListBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/OneAction.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/Placement.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Twips.h"

#include <QScreen>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A window with three fields in tab order that records what reaches its hooks.
class FrmTeste : public ui::Form {
public:
    ui::TextBox* TxtPrimeiro = new ui::TextBox(this);
    ui::TextBox* TxtSegundo = new ui::TextBox(this);
    ui::CommandButton* CmdGravar = new ui::CommandButton(this);
    ui::Label* Mensagem = new ui::Label(this);

    int loads = 0;
    int unloads = 0;
    bool cancelUnload = false;
    std::vector<std::pair<int, Qt::KeyboardModifiers>> functionKeys;
    std::vector<int> keysDown;
    int swallowKey = 0;

    FrmTeste() {
        setObjectName(QStringLiteral("FrmTeste"));
        TxtSegundo->move(0, 30);
        CmdGravar->move(0, 60);
        Mensagem->setGeometry(0, 90, 200, 20);
        setHintLabel(Mensagem);
    }

protected:
    void Form_Load() override { ++loads; }
    void Form_Unload(bool& cancel) override {
        ++unloads;
        cancel = cancelUnload;
    }
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override {
        keysDown.push_back(keyCode);
        if (keyCode == swallowKey) keyCode = 0;
        Form::Form_KeyDown(keyCode, shift);
    }
    void onFunctionKey(int keyCode, Qt::KeyboardModifiers shift) override {
        functionKeys.emplace_back(keyCode, shift);
        if (onFunction) onFunction();
    }

public:
    std::function<void()> onFunction;
};

struct ShownWindow {
    FrmTeste form;
    ShownWindow() {
        form.showModeless();
        EXPECT_TRUE(typing::showActive(form));
        form.TxtPrimeiro->setFocus();
    }
};

// Below the boxes: an option with an access key, another option (checked),
// a check box and a list of three rows.
struct MoreControls {
    ui::OptionButton* opcao;
    ui::OptionButton* outra;
    ui::CheckBox* marca;
    ui::LongListBox* lista;

    explicit MoreControls(FrmTeste& form)
        : opcao(new ui::OptionButton(&form)), outra(new ui::OptionButton(&form)), marca(new ui::CheckBox(&form)),
          lista(new ui::LongListBox(&form)) {
        opcao->setText(QStringLiteral("&Razão"));
        for (auto [control, y] : {std::pair<QWidget*, int>{opcao, 120}, {outra, 150}, {marca, 180}, {lista, 210}}) {
            // An option or a check box takes a click on its mark and caption only.
            control->setGeometry(0, y, control == lista ? 200 : control->sizeHint().width(), control == lista ? 80 : 25);
            control->show();
        }
        outra->setChecked(true);
        lista->setLines(3, [](int row) { return QStringLiteral("linha %1").arg(row); });
    }
};

}  // namespace

TEST(FormTest, EnterMovesToTheNextFieldInTabOrder) {
    ShownWindow window;
    typing::press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window.form.TxtSegundo);
    typing::press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), window.form.CmdGravar);
    // The window looked at each key once, although the boxes passed them on.
    EXPECT_EQ(window.form.keysDown, (std::vector<int>{ui::vbKeyReturn, ui::vbKeyReturn}));
}

// Whether or not the button may become the window's default one.
TEST(FormTest, EnterOnAButtonClicksItInsteadOfMovingOn) {
    for (bool autoDefault : {true, false}) {
        ShownWindow window;
        window.form.CmdGravar->setAutoDefault(autoDefault);
        window.form.CmdGravar->setFocus();
        QSignalSpy clicks(window.form.CmdGravar, &QPushButton::clicked);
        typing::press(Qt::Key_Return);
        typing::press(Qt::Key_Enter, Qt::KeypadModifier);
        typing::press(Qt::Key_Space);
        EXPECT_EQ(clicks.count(), 3) << autoDefault;
        EXPECT_EQ(QApplication::focusWidget(), window.form.CmdGravar) << autoDefault;
    }
}

// The style draws the focus mark only on a window that says the keyboard
// moved the focus; here the program moved it.
TEST(FormTest, AButtonTheProgramGaveTheFocusShowsItsFocusMark) {
    ShownWindow window;
    window.form.CmdGravar->setFocus();
    QStyleOptionButton opcao;
    opcao.initFrom(window.form.CmdGravar);
    EXPECT_TRUE(opcao.state & QStyle::State_HasFocus);
    EXPECT_TRUE(opcao.state & QStyle::State_KeyboardFocusChange);
}

TEST(FormTest, EnterDroppedByTheControlStaysInIt) {
    ShownWindow window;
    QObject::connect(window.form.TxtPrimeiro, &ui::TextBox::keyPress, [](int& keyAscii) {
        if (keyAscii == ui::vbKeyReturn) keyAscii = 0;
    });
    typing::press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window.form.TxtPrimeiro);
}

TEST(FormTest, TheWindowSeesKeysBeforeItsControls) {
    ShownWindow window;
    window.form.swallowKey = ui::vbKeyA;
    typing::type(QStringLiteral("ab"));
    EXPECT_EQ(window.form.TxtPrimeiro->text(), QStringLiteral("b"));
    EXPECT_EQ(window.form.keysDown, (std::vector<int>{ui::vbKeyA, ui::vbKeyA + 1}));
}

TEST(FormTest, FunctionKeysGoToTheHookWithTheirShiftStateAndNoFurther) {
    ShownWindow window;
    typing::press(Qt::Key_F2);
    typing::press(Qt::Key_F12, Qt::ShiftModifier);
    using Key = std::pair<int, Qt::KeyboardModifiers>;
    EXPECT_EQ(window.form.functionKeys,
              (std::vector<Key>{{ui::vbKeyF2, Qt::NoModifier}, {ui::vbKeyF12, Qt::ShiftModifier}}));
}

// A press of a button, by the mouse or by its keys, and a function key are
// each one command: what the command tells twice is told once, and the next
// press tells it again. Outside any press each telling counts.
TEST(FormTest, EachPressOfAButtonOrOfAFunctionKeyIsOneCommand) {
    ShownWindow window;
    std::vector<bool> first;
    auto command = [&first] {
        for (int i = 0; i < 2; ++i) first.push_back(ui::firstToldDuringAction(QStringLiteral("ocupado")));
    };
    QObject::connect(window.form.CmdGravar, &QPushButton::clicked, command);
    window.form.onFunction = command;
    const std::vector<std::pair<const char*, std::function<void()>>> presses = {
        {"mouse", [&] { clica(*window.form.CmdGravar); }},
        {"Enter", [&] { window.form.CmdGravar->setFocus(); typing::press(Qt::Key_Return); }},
        {"Space", [&] { window.form.CmdGravar->setFocus(); typing::press(Qt::Key_Space); }},
        {"F5", [] { typing::press(Qt::Key_F5); }},
        {"the mouse again", [&] { clica(*window.form.CmdGravar); }},
    };
    for (const auto& [how, press] : presses) {
        first.clear();
        press();
        EXPECT_EQ(first, (std::vector<bool>{true, false})) << how;
    }
    first.clear();
    window.form.CmdGravar->click();
    EXPECT_EQ(first, (std::vector<bool>{true, true})) << "no press";
}

// Enter in a box is one action of its window with all it sets off at once:
// the box's own handling, the focus moved on by the box or by the window, the
// box left and what its leaving reads tell what they meet once. The box left
// later, by Tab or by a click, is left by an action of its own.
TEST(FormTest, EnterInABoxAndTheLeavingItCausesAreOneAction) {
    ShownWindow window;
    FrmTeste& form = window.form;
    std::vector<bool> first;
    auto tell = [&first] { first.push_back(ui::firstToldDuringAction(QStringLiteral("ocupado"))); };
    bool boxMovesOn = false;
    QObject::connect(form.TxtPrimeiro, &ui::TextBox::keyPress, [&](int& keyAscii) {
        if (keyAscii != ui::vbKeyReturn) return;
        tell();
        if (!boxMovesOn) return;
        keyAscii = 0;
        form.TxtSegundo->setFocus();
    });
    QObject::connect(form.TxtPrimeiro, &ui::TextBox::lostFocus, tell);
    QObject::connect(form.TxtSegundo, &ui::TextBox::lostFocus, tell);
    for (const bool moves : {false, true}) {
        boxMovesOn = moves;
        form.TxtPrimeiro->setFocus();
        first.clear();
        typing::press(Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), form.TxtSegundo) << moves;
        EXPECT_EQ(first, (std::vector<bool>{true, false})) << (moves ? "the box moves on" : "the window moves on");
    }
    first.clear();
    QTest::mouseClick(form.TxtPrimeiro, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), form.TxtPrimeiro);
    typing::press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.TxtSegundo);
    EXPECT_EQ(first, (std::vector<bool>{true, true})) << "left by a click, then by Tab";
}

// A click of any control is one action of its window, from its press to its
// release, a double click with the click it follows, and so is the access
// key of an option: the box the click leaves and the control's own handling
// tell what they meet once, and the next gesture tells it again.
TEST(FormTest, EveryGestureOnAnyControlIsOneAction) {
    ShownWindow window;
    FrmTeste& form = window.form;
    const MoreControls more(form);
    auto [opcao, outra, marca, lista] = more;
    std::vector<bool> first;
    auto tell = [&first] { first.push_back(ui::firstToldDuringAction(QStringLiteral("ocupado"))); };
    auto tellTwice = [tell] { tell(); tell(); };
    QObject::connect(form.TxtPrimeiro, &ui::TextBox::lostFocus, tell);
    QObject::connect(form.TxtSegundo, &ui::TextBox::gotFocus, tell);
    QObject::connect(opcao, &QAbstractButton::toggled, [tellTwice](bool on) { if (on) tellTwice(); });
    QObject::connect(marca, &QAbstractButton::clicked, tellTwice);
    QObject::connect(lista, &ui::LongListBox::Click, tellTwice);
    QObject::connect(lista, &ui::LongListBox::DblClick, tellTwice);
    const QPoint secondRow = lista->rowRect(1).center();
    const std::vector<std::pair<const char*, std::function<void()>>> gestures = {
        {"an option clicked", [&] { QTest::mouseClick(opcao, Qt::LeftButton); }},
        {"a check box clicked", [&] { QTest::mouseClick(marca, Qt::LeftButton); }},
        {"a list row clicked", [&] { clicaEm(*lista->viewport(), secondRow); }},
        {"a list row double-clicked", [&] { clicaDuasVezesEm(*lista->viewport(), secondRow); }},
        {"a box clicked", [&] { QTest::mouseClick(form.TxtSegundo, Qt::LeftButton); }},
        {"an option's access key", [&] {
             outra->setChecked(true);
             typing::press(Qt::Key_R, Qt::AltModifier);
             QTest::qWait(200);  // the option clicks itself a moment after its key
         }},
    };
    for (const auto& [how, gesture] : gestures) {
        form.TxtPrimeiro->setFocus();
        first.clear();
        gesture();
        ASSERT_GE(first.size(), 2u) << how;
        std::vector<bool> once(first.size(), false);
        once.front() = true;
        EXPECT_EQ(first, once) << how;
    }
}

// A gesture whose first part was told it cannot go on (the box its click
// or its key leaves met a file another desk holds) ends there: the box
// entered does nothing of its entry, the button pressed is not pressed, an
// option keeps the one checked, a check box is not clicked nor a list row,
// whether by the mouse or by an option's access key. The next gesture goes
// on as ever.
TEST(FormTest, AGestureEndedAsTheBoxItLeavesIsLeftDoesNothingMore) {
    ShownWindow window;
    FrmTeste& form = window.form;
    const MoreControls more(form);
    auto [opcao, outra, marca, lista] = more;
    bool ends = true;
    QObject::connect(form.TxtPrimeiro, &ui::TextBox::lostFocus, [&ends] {
        if (ends) ui::endGesture();
    });
    std::vector<std::string> handled;
    QObject::connect(form.CmdGravar, &QPushButton::clicked, [&] { handled.push_back("clicked"); });
    QObject::connect(opcao, &QAbstractButton::toggled, [&](bool on) { handled.push_back(on ? "checked" : "unchecked"); });
    QObject::connect(marca, &QAbstractButton::clicked, [&] { handled.push_back("box clicked"); });
    QObject::connect(form.TxtSegundo, &ui::TextBox::gotFocus, [&] { handled.push_back("next box entered"); });
    QObject::connect(lista, &ui::LongListBox::Click, [&] { handled.push_back("row clicked"); });
    const QPoint secondRow = lista->rowRect(1).center();
    struct Gesture {
        const char* how;
        std::function<void()> make;
    };
    const std::vector<Gesture> gestures = {
        {"Enter, the window moving on", [] { typing::press(Qt::Key_Return); }},
        {"a box clicked", [&] { clicaNaMesa(*form.TxtSegundo); }},
        // Clicked as a desk clicks, so that the press moves the focus.
        {"a button clicked", [&] { clicaNaMesa(*form.CmdGravar); }},
        {"an option clicked", [&] { clicaNaMesa(*opcao); }},
        {"a check box clicked", [&] { clicaNaMesa(*marca); }},
        {"a list row clicked", [&] { QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, secondRow); }},
        {"an option's access key", [&] {
             typing::press(Qt::Key_R, Qt::AltModifier);
             QTest::qWait(200);  // the option clicks itself a moment after its key
         }},
        {"a button's access key", [&] {
             typing::press(Qt::Key_G, Qt::AltModifier);
             QTest::qWait(200);  // the button clicks itself a moment after its key
         }},
    };
    form.CmdGravar->setText(QStringLiteral("&Gravar"));
    for (const Gesture& gesture : gestures) {
        for (const bool ending : {true, false}) {
            outra->setChecked(true);
            lista->setCurrentRow(-1);
            form.TxtPrimeiro->setFocus();
            ends = ending;
            handled.clear();
            gesture.make();
            if (ending) {
                EXPECT_EQ(handled, std::vector<std::string>{}) << gesture.how;
                EXPECT_TRUE(outra->isChecked()) << gesture.how;
                EXPECT_FALSE(form.CmdGravar->isDown()) << gesture.how;
            } else {
                EXPECT_FALSE(handled.empty()) << gesture.how << " on its own";
            }
        }
    }
}

// A command reached by its access key is the command clicked: the box the
// clerk was in is left first, and its leaving has run when the command
// runs; the focus then stands on the button, as a click leaves it. A
// button that takes no focus by a click leaves the box as it is either way.
TEST(FormTest, AButtonsAccessKeyLeavesTheBoxFirstAsAClickDoes) {
    ShownWindow window;
    FrmTeste& form = window.form;
    form.CmdGravar->setText(QStringLiteral("&Gravar"));
    std::vector<std::string> happened;
    QObject::connect(form.TxtPrimeiro, &ui::TextBox::lostFocus, [&] { happened.push_back("left"); });
    QObject::connect(form.CmdGravar, &QPushButton::clicked, [&] { happened.push_back("command"); });
    struct Caso {
        const char* how;
        Qt::FocusPolicy policy;
        std::function<void()> press;
        std::vector<std::string> happened;
    };
    const auto accessKey = [] {
        typing::press(Qt::Key_G, Qt::AltModifier);
        QTest::qWait(200);  // the button clicks itself a moment after its key
    };
    const auto click = [&form] { clicaNaMesa(*form.CmdGravar); };
    const Caso casos[] = {
        {"clicked", Qt::StrongFocus, click, {"left", "command"}},
        {"by its access key", Qt::StrongFocus, accessKey, {"left", "command"}},
        {"clicked, taking no focus", Qt::TabFocus, click, {"command"}},
        {"by its access key, taking no focus", Qt::TabFocus, accessKey, {"command"}},
    };
    for (const Caso& c : casos) {
        form.CmdGravar->setFocusPolicy(c.policy);
        form.TxtPrimeiro->setFocus();
        happened.clear();
        c.press();
        EXPECT_EQ(happened, c.happened) << c.how;
        QWidget* focus = c.happened.size() == 2 ? static_cast<QWidget*>(form.CmdGravar) : form.TxtPrimeiro;
        EXPECT_EQ(QApplication::focusWidget(), focus) << c.how;
    }
}

TEST(FormTest, EscClosesTheWindowThroughUnload) {
    ShownWindow window;
    typing::press(Qt::Key_Escape);
    EXPECT_EQ(window.form.unloads, 1);
    EXPECT_FALSE(window.form.isVisible());
    EXPECT_FALSE(window.form.isLoaded());
}

// A box's digit filter drops every other key, Esc among them; the window
// still closes. Enter dropped there stays in the box.
TEST(FormTest, EscDroppedByABoxKeyFilterStillClosesTheWindow) {
    ShownWindow window;
    QObject::connect(window.form.TxtPrimeiro, &ui::TextBox::keyPress, [](int& keyAscii) {
        if (keyAscii < '0' || keyAscii > '9') keyAscii = 0;
    });
    typing::type(QStringLiteral("1a2"));
    typing::press(Qt::Key_Return);
    EXPECT_EQ(window.form.TxtPrimeiro->text(), QStringLiteral("12"));
    EXPECT_TRUE(window.form.TxtPrimeiro->hasFocus());
    typing::press(Qt::Key_Escape);
    EXPECT_FALSE(window.form.isVisible());
    EXPECT_EQ(window.form.unloads, 1);
}

TEST(FormTest, EscWithoutAnyFocusedControlAlsoCloses) {
    FrmTeste form;
    for (QWidget* control : std::initializer_list<QWidget*>{form.TxtPrimeiro, form.TxtSegundo, form.CmdGravar})
        control->hide();
    form.showModeless();
    ASSERT_TRUE(typing::showActive(form));
    typing::press(Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

TEST(FormTest, UnloadCancelledKeepsTheWindowOpen) {
    ShownWindow window;
    window.form.cancelUnload = true;
    window.form.unload();
    EXPECT_TRUE(window.form.isVisible());
    EXPECT_TRUE(window.form.isLoaded());
}

TEST(FormTest, LoadRunsOnceUntilTheWindowIsClosed) {
    FrmTeste form;
    form.showModeless();
    form.showModeless();
    EXPECT_EQ(form.loads, 1);
    form.unload();
    form.showModeless();
    EXPECT_EQ(form.loads, 2);
}

TEST(FormTest, AWindowThatClosesItselfWhileLoadingIsNotShown) {
    class FrmRecusa : public ui::Form {
    protected:
        void Form_Load() override { unload(); }
    } form;
    form.showModeless();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.isLoaded());
}

TEST(FormTest, MovingOverAControlWritesItsHint) {
    ShownWindow window;
    ui::setHint(*window.form.TxtSegundo, QStringLiteral("Digite o segundo campo"));
    QTest::mouseMove(window.form.TxtSegundo, QPoint(5, 5));
    EXPECT_EQ(window.form.Mensagem->text(), QStringLiteral("Digite o segundo campo"));
    QTest::mouseMove(window.form.TxtPrimeiro, QPoint(5, 5));
    EXPECT_EQ(window.form.Mensagem->text(), QStringLiteral("Digite o segundo campo"));
}

// A button (enabled or not), a label and a box inside a frame, each with its
// hint, in a window whose own move writes the window's hint, as the windows
// do: the mouse over each control writes that control's hint, though the
// button and the label let the move travel on to the window; over a control
// without a hint (a check box, a caption, the frame's own edge) the hint line
// stays as it was, also where the pointer comes into the window; over the
// window's own area, the window's hint.
TEST(FormTest, TheMouseOverAControlWritesItsOwnHintNotTheWindows) {
    ShownWindow window;
    FrmTeste& form = window.form;
    form.resize(400, 200);
    const QString daJanela = QStringLiteral("Tela de teste.");
    ui::setHint(form, daJanela);
    QObject::connect(&ui::MouseEvents::of(form), &ui::MouseEvents::mouseMove, form.Mensagem,
                     [&] { form.Mensagem->setText(daJanela); });
    auto* rotulo = new ui::Label(&form);
    rotulo->setText(QStringLiteral("Rótulo"));
    rotulo->setGeometry(100, 0, 80, 20);
    auto* desligado = new ui::CommandButton(&form);
    desligado->setGeometry(100, 30, 80, 25);
    desligado->setEnabled(false);
    auto* quadro = new ui::Frame(&form);
    quadro->setGeometry(200, 0, 100, 80);
    auto* caixa = new ui::TextBox(quadro);
    caixa->setGeometry(10, 20, 80, 20);
    auto* semDica = new ui::CheckBox(&form);
    semDica->setText(QStringLiteral("Embalagem"));
    semDica->setGeometry(100, 60, 90, 25);
    auto* legenda = new ui::Label(&form);
    legenda->setText(QStringLiteral("Legenda"));
    legenda->setGeometry(100, 90, 80, 20);
    for (QWidget* w : std::initializer_list<QWidget*>{rotulo, desligado, quadro, caixa, semDica, legenda}) w->show();
    const std::pair<QWidget*, const char*> dicas[] = {
        {form.CmdGravar, "Grava o registro."},
        {desligado, "Exclui o registro."},
        {rotulo, "Digite aqui o nome."},
        {caixa, "Digite aqui a cidade."},
    };
    for (auto [controle, dica] : dicas) ui::setHint(*controle, QString::fromUtf8(dica));
    const std::pair<QPoint, QString> casos[] = {
        {form.CmdGravar->geometry().center(), QStringLiteral("Grava o registro.")},
        {desligado->geometry().center(), QStringLiteral("Exclui o registro.")},
        {rotulo->geometry().center(), QStringLiteral("Digite aqui o nome.")},
        {quadro->mapTo(&form, caixa->geometry().center()), QStringLiteral("Digite aqui a cidade.")},
        {QPoint(350, 150), daJanela},
        {semDica->geometry().center(), QString()},
        {legenda->geometry().center(), QString()},
        {quadro->mapTo(&form, QPoint(50, 70)), QString()},
    };
    const QString anterior = QStringLiteral("Dica anterior.");
    for (const auto& [ponto, esperada] : casos) {
        SCOPED_TRACE(esperada.toStdString() + " at " + std::to_string(ponto.x()) + "," + std::to_string(ponto.y()));
        QTest::mouseMove(&form, QPoint(390, 190));
        form.Mensagem->setText(anterior);
        ponteiro::entraNaJanelaEm(form, ponto);
        EXPECT_EQ(form.Mensagem->text(), esperada.isNull() ? anterior : esperada);
    }
}

TEST(FormTest, TwipsAreFifteenToThePixel) {
    FrmTeste form;
    ui::setGeometryTwips(*form.TxtPrimeiro, 150, 300, 1500, 315);
    EXPECT_EQ(form.TxtPrimeiro->geometry(), QRect(10, 20, 100, 21));
    EXPECT_EQ(ui::leftTwips(*form.TxtPrimeiro), 150);
    EXPECT_EQ(ui::heightTwips(*form.TxtPrimeiro), 315);
    ui::setHeightTwips(form, 2280);
    EXPECT_EQ(form.height(), 152);
}

// A window sized by its layout has no size of its own until it is shown;
// it is centred on the size it is shown with, and a window taller than the
// room above the centre stays below the screen's top.
TEST(FormTest, CentresOnTheSizeItIsShownWithAndNeverAboveTheScreen) {
    FrmTeste form;
    auto* layout = new QVBoxLayout(&form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* area = new QWidget;
    const QRect screen = form.screen()->geometry();
    area->setFixedSize(screen.width() / 2, screen.height() - 10);
    layout->addWidget(area);
    form.centreOnScreen(0, 200);
    EXPECT_EQ(form.size(), area->size());
    EXPECT_EQ(form.pos().x(), screen.x() + (screen.width() - form.width()) / 2);
    EXPECT_EQ(form.pos().y(), screen.y());
}

// On a screen of 1366 x 768, with a task bar below or a panel above: a
// window is centred on the free area, raised by its offset, and kept wholly
// inside it where it fits, also when raised or lowered past an edge; one
// larger than the area keeps its title bar and left edge on it.
TEST(FormTest, AWindowIsPlacedWithinTheScreensFreeArea) {
    const QRect tela(0, 0, 1366, 768);
    const QRect comBarra(0, 0, 1366, 728);
    const QRect comPainel(0, 40, 1366, 728);
    struct Caso {
        QRect area;
        QSize janela;
        QPoint subida;
        QPoint onde;
    };
    const Caso casos[] = {
        {comBarra, {300, 200}, {0, 13}, {533, 251}},
        {comPainel, {300, 200}, {0, 13}, {533, 291}},
        {tela, {804, 764}, {0, 13}, {281, 0}},
        {comBarra, {804, 700}, {0, 13}, {281, 1}},
        {tela, {300, 700}, {0, -200}, {533, 68}},
        {comPainel, {300, 200}, {800, 0}, {0, 304}},
        {comPainel, {1400, 800}, {0, 13}, {0, 40}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.janela.width() << "x" << caso.janela.height() << " raised "
                                        << caso.subida.y() << " in " << caso.area.y() << "+" << caso.area.height());
        EXPECT_EQ(ui::centredWithin(caso.area, caso.janela, caso.subida), caso.onde);
    }
}

TEST(FormTest, CentresOnTheScreenWithAnOffsetUpAndLeft) {
    FrmTeste form;
    form.resize(300, 200);
    form.centreOnScreen(0, 800);
    const QRect screen = form.screen()->geometry();
    const QSize outer = form.frameGeometry().size();
    EXPECT_EQ(form.pos().x(), screen.x() + (screen.width() - outer.width()) / 2);
    EXPECT_EQ(form.pos().y(), screen.y() + (screen.height() - outer.height()) / 2 - 53);
}
