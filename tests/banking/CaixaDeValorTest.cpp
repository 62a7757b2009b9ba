#include "banking/CaixaDeValor.h"
#include "platform/ui/TextBox.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A value box on a window of its own, typed into as the user types.
struct Caixa {
    explicit Caixa(AjustesDoValor ajustes) : caixa(new ui::TextBox(&janela)) {
        LigaCaixaDeValor(janela, *caixa, [this] { ++seguiu; }, ajustes);
    }
    void digita(const QString& texto) {
        for (QChar c : texto)
            QTest::sendKeyEvent(QTest::Click, caixa, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }

    QWidget janela;
    ui::TextBox* caixa;
    int seguiu = 0;
};

}  // namespace

// Enter lays the amount out and goes on only with an amount, or, where the
// box says so, from the empty box; what is no number never stays in the box,
// nor a minus: the value takes no sign.
TEST(CaixaDeValor, EnterLaysTheAmountOutAndGoesOnWithAnAmount) {
    struct Caso {
        const char* digitado;
        AjustesDoValor ajustes;
        const char* mostrado;
        int seguiu;
    };
    const Caso casos[] = {
        {"1234.5", {.vazio = ValorVazio::Fica}, "1.234,50", 1},  // the point types the decimal comma
        {"12,3", {.vazio = ValorVazio::Segue}, "12,30", 1},
        {"", {.vazio = ValorVazio::Fica}, "0,00", 0},
        {"", {.vazio = ValorVazio::Segue}, "0,00", 1},
        {"0", {.vazio = ValorVazio::Fica}, "0,00", 0},
        {"0", {.vazio = ValorVazio::Segue}, "0,00", 0},  // only the empty box goes on without an amount
        {"x", {.vazio = ValorVazio::Segue}, "0,00", 1},  // the letter empties the box as it is typed
        // An entry's sign is its history's: a minus typed first leaves the box empty.
        {"-15000", {}, "15.000,00", 1},
        {"-1.5", {.vazio = ValorVazio::Fica}, "1,50", 1},
        {"-", {.vazio = ValorVazio::Segue}, "0,00", 1},
        {"-", {.vazio = ValorVazio::Fica}, "0,00", 0},
        {"15-", {}, "15,00", 1},
    };
    for (const Caso& c : casos) {
        Caixa valor(c.ajustes);
        valor.digita(QString::fromLatin1(c.digitado));
        QTest::keyClick(valor.caixa, Qt::Key_Return);
        EXPECT_EQ(valor.caixa->text(), QString::fromLatin1(c.mostrado)) << c.digitado;
        EXPECT_EQ(valor.seguiu, c.seguiu) << c.digitado;
    }
}

// Leaving the box lays out what it holds and leaves it empty when it holds nothing.
TEST(CaixaDeValor, LeavingTheBoxLaysTheAmountOut) {
    for (const auto& [digitado, mostrado] : {std::pair{"1500", "1.500,00"}, std::pair{"", ""}}) {
        Caixa valor({});
        valor.digita(QString::fromLatin1(digitado));
        emit valor.caixa->lostFocus();
        EXPECT_EQ(valor.caixa->text(), QString::fromLatin1(mostrado)) << digitado;
        EXPECT_EQ(valor.seguiu, 0);
    }
}
