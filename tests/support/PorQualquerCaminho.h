#pragma once

#include "Clique.h"
#include "Typing.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QTest>

#include <gtest/gtest.h>

// The ways a clerk reaches a command from the box the focus is in: a click,
// the command's access key, or Enter in the box and then a click.
enum class Caminho { Clique, TeclaDeAcesso, Enter };

inline const char* nomeDo(Caminho caminho) {
    switch (caminho) {
    case Caminho::Clique: return "clicked";
    case Caminho::TeclaDeAcesso: return "by its access key";
    case Caminho::Enter: return "after Enter";
    }
    return "";
}

inline constexpr Caminho TodosOsCaminhos[] = {Caminho::Clique, Caminho::TeclaDeAcesso, Caminho::Enter};

// The command's access key, Alt and its underlined letter, pressed where the
// focus stands; the button clicks itself a moment later, and this returns
// once it has.
inline void pelaTecla(QAbstractButton& botao) {
    const QKeySequence tecla = QKeySequence::mnemonic(botao.text());
    ASSERT_FALSE(tecla.isEmpty()) << botao.objectName().toStdString() << " has no access key";
    typing::press(tecla[0].key(), Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&botao] { return !botao.isDown(); })) << "the button stays down";
}

inline void pressiona(Caminho caminho, QAbstractButton& botao) {
    switch (caminho) {
    case Caminho::Clique: clicaNaMesa(botao); return;
    case Caminho::TeclaDeAcesso: pelaTecla(botao); return;
    case Caminho::Enter:
        typing::press(Qt::Key_Return);
        clicaNaMesa(botao);
        return;
    }
}
