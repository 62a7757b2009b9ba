#include "Typing.h"

#include "core/GradeDeParcelas.h"

#include <QWidget>
#include <array>
#include <gtest/gtest.h>

namespace {

const QString ValorVazio = QStringLiteral("Atenção!!! Valor não pode ser vazio ou igual a zero.");
const QString ValorInvalido =
    QStringLiteral("Atenção!!! Esta valor não é válido. Digite um valor diferente de vazio e maior que zero.");

// The first rows of a closing: the amount boxes the steps read and write.
struct Grade {
    Grade() {
        for (int i = 1; i <= 3; ++i) TxtValor[std::size_t(i)] = new ui::TextBox(&janela);
    }
    QWidget janela;
    std::array<ui::TextBox*, 4> TxtValor{};
};

}  // namespace

// Enter goes on to the row's due date with an amount other than zero; an
// empty or zero box is refused and emptied. Leaving the box lays the amount
// out, and refuses what is no amount, or zero.
TEST(GradeDeParcelas, AClosingsAmountBoxGoesOnOnlyWithAnAmountAboveZero) {
    struct Caso {
        const char* digitado;
        bool segueNoEnter;
        const char* aoSair;  // what the box shows once left; nullptr: refused and emptied
    };
    const Caso casos[] = {
        {"12,5", true, "12,50"},
        {" 1500 ", true, "1.500,00"},
        {"", false, nullptr},
        {"0,00", false, nullptr},
        {"0", true, nullptr},
        {"abc", true, nullptr},
    };
    for (const Caso& c : casos) {
        QWidget janela;
        ui::TextBox valor(&janela);
        ui::MaskEdBox vencimento(&janela);
        ASSERT_TRUE(typing::showActive(janela));
        QStringList recusas;
        const auto recusa = [&recusas](const QString& texto) { recusas << texto; };

        valor.setText(QString::fromLatin1(c.digitado));
        valor.setFocus();
        confirmaValorDaLinha(valor, vencimento, recusa);
        EXPECT_EQ(vencimento.hasFocus(), c.segueNoEnter) << c.digitado;
        EXPECT_EQ(recusas, c.segueNoEnter ? QStringList() : QStringList{ValorVazio}) << c.digitado;
        EXPECT_EQ(valor.text().isEmpty(), !c.segueNoEnter || !*c.digitado) << c.digitado;

        recusas.clear();
        valor.setText(QString::fromLatin1(c.digitado));
        EXPECT_EQ(aceitaValorDaLinha(valor, recusa), c.aoSair != nullptr) << c.digitado;
        EXPECT_EQ(valor.text(), c.aoSair ? QString::fromLatin1(c.aoSair) : QString()) << c.digitado;
        EXPECT_EQ(recusas, c.aoSair ? QStringList() : QStringList{ValorInvalido}) << c.digitado;
    }
}

// What the edited row leaves of the total is spread over the rows after it;
// a row that leaves nothing for them is refused in the spread's words.
TEST(GradeDeParcelas, TheRowsAfterTheEditedOneShareWhatIsLeft) {
    Grade grade;
    EXPECT_TRUE(distribuiNasLinhas(grade, Currency::fromUnits(100), 3, 0).isEmpty());
    EXPECT_EQ(grade.TxtValor[1]->text(), "33,33");
    EXPECT_EQ(grade.TxtValor[2]->text(), "33,33");
    EXPECT_EQ(grade.TxtValor[3]->text(), "33,34");

    grade.TxtValor[1]->setText(" 50,00 ");
    EXPECT_TRUE(distribuiNasLinhas(grade, Currency::fromUnits(100), 3, 1).isEmpty());
    EXPECT_EQ(grade.TxtValor[1]->text(), " 50,00 ") << "the edited row is the window's to lay out";
    EXPECT_EQ(grade.TxtValor[2]->text(), "25,00");
    EXPECT_EQ(grade.TxtValor[3]->text(), "25,00");

    grade.TxtValor[1]->setText("100,00");
    EXPECT_EQ(distribuiNasLinhas(grade, Currency::fromUnits(100), 3, 1),
              MensagemDaDistribuicao(Distribuicao::TotalAtingido, 1));
    EXPECT_EQ(grade.TxtValor[2]->text(), "25,00") << "the rows after it stay";
}
