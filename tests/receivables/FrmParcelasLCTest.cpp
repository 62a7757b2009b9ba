#include "ChamadorDeTeste.h"

#include "BancoDeTeste.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "receivables/ParcelasLC.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class Grade : public ::testing::Test {
protected:
    void abre() {
        ASSERT_TRUE(janela.load());
        janela.show();
    }
    QStringList valores() const {
        QStringList v;
        for (int i = 1; i <= chamador.quantidade; ++i) v << janela.TxtValor[i]->text();
        return v;
    }
    QStringList datas() const {
        QStringList v;
        for (int i = 1; i <= chamador.quantidade; ++i) v << janela.TxtVencimento[i]->text();
        return v;
    }
    void digita(int linha, const QString& valor) {
        janela.TxtValor[linha]->setFocus();
        janela.TxtValor[linha]->setText(valor);
        janela.TxtValor_LostFocus(linha);
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    ChamadorDeTeste chamador;
    ParcelasLC modo{chamador};
    FrmParcelas janela{modo};
};

TEST_F(Grade, ANewEntryShowsItsRowsSpreadWithDatesByTheDayStep) {
    chamador.quantidade = 3;
    abre();
    EXPECT_EQ(valores(), (QStringList{"33,33", "33,33", "33,34"}));
    EXPECT_EQ(datas(), (QStringList{"10/01/2026", "09/02/2026", "11/03/2026"}));
    EXPECT_TRUE(janela.PicParcela[3]->isVisible());
    EXPECT_FALSE(janela.PicParcela[4]->isVisible());
    EXPECT_FALSE(janela.TxtValor[3]->isEnabled()) << "the last row takes what the others leave";
    EXPECT_EQ(janela.LblParcela[1]->text(), " 1ª Parcela........:");
}

TEST_F(Grade, AnExistingEntryShowsItsNotesAndIsSpreadAgainOnlyWhenItsTotalChanged) {
    chamador.quantidade = chamador.mostrada = 2;
    chamador.notas[0] = {11, Currency::fromUnits(70), QStringLiteral("15/01/2026")};
    chamador.notas[1] = {12, Currency::fromUnits(30), QStringLiteral("20/03/2026")};
    abre();
    EXPECT_EQ(valores(), (QStringList{"70,00", "30,00"}));
    EXPECT_EQ(datas(), (QStringList{"15/01/2026", "20/03/2026"}));
    janela.Retorno = "Cancelado";
    janela.unload();

    chamador.total = Currency::fromUnits(120);
    abre();
    EXPECT_EQ(valores(), (QStringList{"60,00", "60,00"}));
    EXPECT_EQ(datas(), (QStringList{"15/01/2026", "20/03/2026"}));
}

TEST_F(Grade, EditedRowsSpreadTheRestAndBadAmountsAreRefused) {
    chamador.quantidade = 4;
    abre();
    digita(1, "40");
    EXPECT_EQ(valores(), (QStringList{"40,00", "20,00", "20,00", "20,00"}));
    digita(3, "10,00");
    EXPECT_EQ(valores(), (QStringList{"40,00", "20,00", "10,00", "30,00"}));
    digita(1, "100,00");
    EXPECT_EQ(mesa.messageTexts().last(),
              "Atenção!!! O valor total até esta parcela não pode ser maior ou igual ao valor do contrato.");
    EXPECT_TRUE(janela.TxtValor[1]->text().isEmpty());
    digita(2, "0");
    EXPECT_EQ(mesa.messageTexts().last(),
              "Atenção!!! Esta valor não é válido. Digite um valor diferente de vazio e maior que zero.");
}

TEST_F(Grade, ATotalThatCannotBeSplitIsRefusedOnOpening) {
    for (const Currency total : {Currency(), Currency::fromUnits(-5), *Currency::parse("0,02")}) {
        chamador.total = total;
        EXPECT_FALSE(janela.load());
        EXPECT_EQ(janela.Retorno, "Cancelado");
    }
}

TEST_F(Grade, TheClosingQuestionAnswersTheCaller) {
    struct Caso {
        int resposta;
        QString retorno;
    };
    for (const Caso& c : {Caso{ui::vbYes, "Finalizado"}, Caso{ui::vbNo, "SemParcelas"}, Caso{ui::vbCancel, "Cancelado"}}) {
        abre();
        mesa.queueAnswer(c.resposta);
        janela.unload();
        EXPECT_EQ(janela.Retorno, c.retorno);
        EXPECT_FALSE(janela.isVisible());
    }
    EXPECT_EQ(janela.parcelas().size(), 3u);
    EXPECT_EQ(janela.parcelas()[2].valor.toString(), "33,34");
}

TEST_F(Grade, YesWithABadRowKeepsTheWindowOpen) {
    abre();
    janela.TxtVencimento[2]->setText("__/__/____");
    mesa.queueAnswer(ui::vbYes);
    janela.unload();
    EXPECT_TRUE(janela.isVisible());
    EXPECT_TRUE(janela.Retorno.isEmpty());
    EXPECT_EQ(mesa.messageTexts().last(), "Atenção!!! Você deve digitar uma data válida para a 2ª parcela.");
    janela.Retorno = "Cancelado";
    janela.unload();
}

TEST_F(Grade, EnterOnTheFinishButtonOnlyHints) {
    abre();
    janela.CmdFinalizar->setFocus();
    QTest::keyClick(janela.CmdFinalizar, Qt::Key_Return);
    EXPECT_TRUE(janela.isVisible());
    EXPECT_EQ(chamador.rotulo.text(), "Clique o mouse ou pressione <Esc>");
    janela.CmdFinalizar_MouseUp();
    EXPECT_EQ(janela.Retorno, "Finalizado");
    EXPECT_FALSE(janela.isVisible());
}

TEST_F(Grade, EnterOnAnEmptyDueDateFillsToday) {
    abre();
    janela.TxtVencimento[1]->setText("__/__/____");
    janela.TxtVencimento[1]->setFocus();
    QTest::keyClick(janela.TxtVencimento[1], Qt::Key_Return);
    EXPECT_EQ(janela.TxtVencimento[1]->text(), QDate::currentDate().toString("dd/MM/yyyy"));
    janela.Retorno = "Cancelado";
    janela.unload();
}

}  // namespace
