/*
 * Types simulated keys into a text box and checks both its text and the selected part, which is
 * the completion the user has not typed. The fixture fills the Cidade table, and the box asks for
 * candidates by prefix through a callback that queries that table. Each test starts from an empty,
 * focused box in the active window.
 */
#include "BancoDeTeste.h"
#include "Impressao.h"
#include "Typing.h"

#include "platform/db/Recordset.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Form.h"
#include "registries/Numeracao.h"

#include <gtest/gtest.h>

namespace {

class Completar : public ::testing::Test {
protected:
    void SetUp() override {
        db::Recordset cidades = teste.banco().openTable("Cidade");
        for (const char* nome : {"São Paulo", "São Pedro", "Santos", "100% Verde", "A_B", "AxB", "Sao Tome"}) {
            cidades.addNew();
            cidades["Municipio"] = QString::fromUtf8(nome);
            cidades.update();
        }
        caixa->setMaxLength(45);
        caixa->setCaseMode(ui::TextBox::CaseMode::Proper);
        // The lambda captures this, so it reads the fixture's own database whenever the box asks.
        caixa->setCandidates([this](const QString& prefixo) {
            return NomesComPrefixo(teste.banco(), "Cidade", "Municipio", prefixo);
        });
        ASSERT_TRUE(typing::showActive(janela));
        caixa->setFocus();
    }

    BancoDeTeste teste;
    ui::Form janela;
    // Declared after janela, whose address the initializer takes.
    ui::CompletingTextBox* caixa = new ui::CompletingTextBox(&janela);
};

}  // namespace

TEST_F(Completar, TypedTextCompletesWithTheFirstNameInNameOrder) {
    struct Caso {
        QString digitado, mostrado, selecionado;
    };
    // Proper case also reshapes the completion: the stored A_B shows as A_b. With no match, zz
    // still becomes Zz.
    const Caso casos[] = {
        {"são p", QStringLiteral("São Paulo"), "aulo"},
        {"SÃO PE", QStringLiteral("São Pedro"), "dro"},
        {"sao", "Sao Tome", " Tome"},  // accents are kept apart
        {"100%", "100% Verde", " Verde"},
        {"%", "%", ""},                // a typed % matches only itself
        {"a_", "A_b", "b"},            // and _ too: AxB is not offered
        {"zz", "Zz", ""},
    };
    for (const Caso& c : casos) {
        caixa->clear();
        typing::type(c.digitado);
        EXPECT_EQ(caixa->text(), c.mostrado) << c.digitado.toStdString();
        EXPECT_EQ(caixa->selectedText(), c.selecionado) << c.digitado.toStdString();
    }
}

TEST_F(Completar, TypingOnReplacesTheCompletionAndCompletesAgain) {
    typing::type("são p");
    // The e replaces the selected "aulo", giving "São Pe", which only São Pedro matches.
    typing::type("e");
    EXPECT_EQ(caixa->text(), QStringLiteral("São Pedro"));
    EXPECT_EQ(caixa->selectedText(), "dro");
}

TEST_F(Completar, EraseKeysStopCompletingUntilTheNextTypedCharacter) {
    typing::type("são p");
    // The first Backspace removes just the selected "aulo"; the next two take the P and the space.
    typing::press(Qt::Key_Backspace);
    EXPECT_EQ(caixa->text(), QStringLiteral("São P"));
    typing::press(Qt::Key_Backspace);
    typing::press(Qt::Key_Backspace);
    EXPECT_EQ(caixa->text(), QStringLiteral("São"));
    typing::type(" ");
    EXPECT_EQ(caixa->text(), QStringLiteral("São Paulo"));
}

TEST_F(Completar, TextThatTheProgramWritesIsNotCompleted) {
    caixa->setText(QStringLiteral("são p"));
    // The lower-case s shows that the case mode leaves such text alone too.
    EXPECT_EQ(caixa->text(), QStringLiteral("são p"));
}
