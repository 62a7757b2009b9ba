#include "CadaJanela.h"
#include "Disposicao.h"
#include "Typing.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/HandlersByName.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MouseEvents.h"
#include "platform/ui/TextBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <gtest/gtest.h>

#include <map>

// Every window of the program, opened as its menu opens it on a new database
// with nothing in it, must show all its captions whole and all its controls
// inside it. A window registered by name is looked at without any change here.

namespace {

// Esc as the person presses it: to the control with the focus, or to the
// window when none has it.
void pressionaEsc(ui::Form& janela) {
    QWidget* foco = QApplication::focusWidget();
    QWidget* alvo = foco && foco->window() == &janela ? foco : &janela;
    QKeyEvent aperta(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QApplication::sendEvent(alvo, &aperta);
    QKeyEvent solta(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QApplication::sendEvent(alvo, &solta);
}

// The windows that Esc leaves open, and why.
const std::map<std::string, const char*>& janelasQueEscNaoFecha() {
    static const std::map<std::string, const char*> todas = {
        {"FrmMenu", "a main menu stays until the program ends; Esc does nothing there"},
        {"FrmMenu2", "a main menu stays until the program ends; Esc does nothing there"},
        {"FrmCalc", "Esc clears the calculator; only its release in exit mode (Ctrl) closes it"},
        {"FrmEstoqueRapido", "the stock of a product just saved is answered with Enter; the window keeps no key"},
    };
    return todas;
}

}  // namespace

TEST_P(CadaJanela, ShowsEveryCaptionWholeAndEveryControlInside) {
    // A window that closes itself on a new database is still looked at as it
    // was laid out.
    if (janela->load()) janela->show();
    janela->ensurePolished();
    if (janela->layout()) janela->layout()->activate();
    EXPECT_TRUE(DisposicaoSemFalhas(*janela));
    janela->hide();
}

// Esc closes every window from every box it has, whatever key filter the box
// keeps: each box that takes the focus is tried in turn. The few windows that
// keep Esc for themselves stay open; a window that would not open fails,
// as it would leave its boxes untried.
TEST_P(CadaJanela, EscClosesTheWindowFromEveryBox) {
    ASSERT_TRUE(janela->load()) << "closes itself on a new database: its opener must hand it what it needs";
    ASSERT_TRUE(typing::showActive(*janela)) << GetParam();
    FechosContados fechos(*janela);
    janela->setFocus();
    pressionaEsc(*janela);
    const auto fica = janelasQueEscNaoFecha().find(GetParam());
    if (fica != janelasQueEscNaoFecha().end()) {
        EXPECT_EQ(fechos.vezes(), 0) << fica->second;
        janela->removeEventFilter(&fechos);
        janela->hide();
        return;
    }
    ASSERT_EQ(fechos.vezes(), 1) << "Esc does not close this window";
    for (ui::TextBox* caixa : janela->findChildren<ui::TextBox*>()) {
        if (!caixa->isVisibleTo(janela.get()) || !caixa->isEnabled() || caixa->isReadOnly()) continue;
        caixa->setFocus();
        if (QApplication::focusWidget() != caixa) continue;
        const int antes = fechos.vezes();
        pressionaEsc(*janela);
        EXPECT_EQ(fechos.vezes(), antes + 1) << caixa->objectName().toStdString();
    }
    janela->removeEventFilter(&fechos);
    janela->hide();
}

namespace {

// Who listens to a list's signals.
struct ListaOuvida : ui::ListBox {
    using QObject::receivers;
};

// The signals a handler could take in place of Click: the mouse's own, and a
// row change that Click already covers.
const char* const sinaisEmVezDoClick[] = {
    SIGNAL(itemClicked(QListWidgetItem*)),  SIGNAL(itemPressed(QListWidgetItem*)),
    SIGNAL(itemSelectionChanged()),         SIGNAL(currentRowChanged(int)),
    SIGNAL(currentItemChanged(QListWidgetItem*, QListWidgetItem*)), SIGNAL(currentTextChanged(QString)),
    SIGNAL(clicked(QModelIndex)),           SIGNAL(pressed(QModelIndex)),
};

int ouvintes(const ui::ListBox& lista, const char* sinal) {
    return static_cast<const ListaOuvida&>(lista).receivers(sinal);
}

}  // namespace

// A keyboard user reaches every list handler a mouse user does: the windows
// hang them on the list's Click, which every change of selection raises; a
// list of a window has no more listeners on the other signals than a list
// of its own.
TEST_P(CadaJanela, HangsEveryListHandlerOnTheListsClick) {
    const ui::ListBox semJanela;
    for (const ui::ListBox* lista : janela->findChildren<ui::ListBox*>()) {
        for (const char* sinal : sinaisEmVezDoClick)
            EXPECT_EQ(ouvintes(*lista, sinal), ouvintes(semJanela, sinal)) << lista->objectName().toStdString() << " " << sinal + 1;
    }
}

namespace {

// Who listens to a button's signals, and to its mouse watcher's.
struct BotaoOuvido : ui::CommandButton {
    using QObject::receivers;
};
struct MouseOuvido : ui::MouseEvents {
    using QObject::receivers;
};

// Whether pressing the button, by the mouse or by its keys, reaches anything.
bool respondeAoClique(const ui::CommandButton& botao) {
    const auto& ouvido = static_cast<const BotaoOuvido&>(botao);
    int ouvintes = ouvido.receivers(SIGNAL(clicked(bool))) + ouvido.receivers(SIGNAL(pressed())) +
                   ouvido.receivers(SIGNAL(released()));
    for (const ui::MouseEvents* mouse : botao.findChildren<ui::MouseEvents*>(Qt::FindDirectChildrenOnly)) {
        const auto& m = static_cast<const MouseOuvido&>(*mouse);
        ouvintes += m.receivers(SIGNAL(click())) +
                    m.receivers(SIGNAL(mouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int))) +
                    m.receivers(SIGNAL(mouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int, int)));
    }
    return ouvintes > 0;
}

}  // namespace

// Every command of a window does something when it is pressed, by the mouse
// or by its keys: a handler lost when a window is split into parts leaves a
// button that looks alive. The few commands without an action are named.
TEST_P(CadaJanela, EveryCommandAnswersItsPress) {
    for (const ui::CommandButton* botao : janela->findChildren<ui::CommandButton*>()) {
        if (semAcao(GetParam(), botao->objectName())) continue;
        EXPECT_TRUE(respondeAoClique(*botao)) << botao->objectName().toStdString() << " \""
                                              << botao->text().toStdString() << "\"";
    }
}

// A box's label never takes a command's access key: a key two controls
// answer only moves the focus between them, so the command it names would
// never run by it.
TEST_P(CadaJanela, NoLabelTakesTheAccessKeyOfACommand) {
    const QList<QLabel*> rotulos = janela->findChildren<QLabel*>();
    for (const ui::CommandButton* botao : janela->findChildren<ui::CommandButton*>()) {
        const QKeySequence tecla = QKeySequence::mnemonic(botao->text());
        if (tecla.isEmpty()) continue;
        for (const QLabel* rotulo : rotulos)
            EXPECT_FALSE(rotulo->buddy() && QKeySequence::mnemonic(rotulo->text()) == tecla)
                << botao->objectName().toStdString() << " \"" << botao->text().toStdString() << "\" and "
                << rotulo->objectName().toStdString() << " \"" << rotulo->text().toStdString() << "\"";
    }
}

// Every handler of the window and of each of its parts is bound by name: one
// a part never bound, or bound by hand, or that names no box of its own,
// would never run as its name says.
TEST_P(CadaJanela, BindsEveryHandlerOfItsPartsByName) {
    QStringList soltos = ui::unboundHandlers(*janela);
    for (QObject* parte : janela->findChildren<QObject*>()) soltos << ui::unboundHandlers(*parte);
    EXPECT_TRUE(soltos.isEmpty()) << soltos.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Programa, CadaJanela, ::testing::ValuesIn(nomesDasJanelas()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
