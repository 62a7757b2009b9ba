/*
 * Opens the freight letter search window over a small table and checks which letters each option
 * lists, how a letter is laid out, and which number a chosen line hands back. The list is filled
 * when the window is shown and again when another option is checked. A choice travels through the
 * session, in CodigoSelecionadoCartaFrete, where the tests read it after moving the current row.
 */
#include "BancoDeTeste.h"
#include "Linhas.h"
#include "Impressao.h"

#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/ui/LongListBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "transport/PesquisaCartaFrete.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class PesquisaCartaFreteTeste : public ::testing::Test {
protected:
    // The five rows cover settled, open, both of these cancelled, and a letter with an empty
    // Baixado and no date.
    void SetUp() override {
        struct Carta {
            const char* numero;
            const char* baixado;
            bool cancelada;
            QDate data;
        };
        // Saved out of number order: the list shows them by number.
        for (const Carta& c : {Carta{"000030", "S", false, QDate(2026, 3, 1)}, {"000010", "N", false, QDate(2026, 3, 5)},
                               {"000020", "N", true, QDate(2026, 3, 7)}, {"000040", "S", true, QDate(2026, 3, 9)},
                               {"000050", "", false, QDate()}}) {
            QVariantMap carta{{"CartaFrete", c.numero}, {"Baixado", c.baixado}, {"DescOrigem", "Ana"},
                              {"DescDestino", QStringLiteral("Bom Grão")}};
            // The flag is written just for cancelled letters, so the others rely on the value a
            // new row gets by itself.
            if (c.cancelada) carta["Cancelada"] = true;
            if (c.data.isValid()) carta["Data"] = c.data;
            grava(teste.banco(), "CartaFrete", carta);
        }
    }

    QStringList linhas() const {
        QStringList saida;
        for (int i = 0; i < janela.Lista->count(); ++i) saida << janela.Lista->text(i);
        return saida;
    }
    // Only the first of a letter's lines starts with a digit; the others start with a word or a
    // dash. left(6) drops a letter after the digits, so a number such as 000060X needs linhas()
    // instead.
    QStringList numeros() const {
        QStringList saida;
        for (const QString& l : linhas())
            if (l.at(0).isDigit()) saida << l.left(6);
        return saida;
    }

    // Members are built in this order and destroyed in reverse, so the database and the desktop
    // exist for the window's whole life.
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    PesquisaCartaFrete janela;
};

}  // namespace

// A cancelled letter is listed under no option; a letter neither open nor
// settled only under "Geral". New rows are not cancelled unless told.
TEST_F(PesquisaCartaFreteTeste, EachOptionListsItsLettersInNumberOrder) {
    janela.showModeless();
    EXPECT_EQ(janela.windowTitle(), "Tela de Consulta");
    EXPECT_TRUE(janela.OptNConciliado->isChecked());
    EXPECT_EQ(numeros(), QStringList{"000010"});
    janela.OptGeral->setChecked(true);
    EXPECT_EQ(numeros(), (QStringList{"000010", "000030", "000050"}));
    janela.OptConciliado->setChecked(true);
    EXPECT_EQ(numeros(), QStringList{"000030"});
    janela.unload();
}

TEST_F(PesquisaCartaFreteTeste, ALetterShowsFourLinesAndAnyOfThemHandsBackItsNumber) {
    janela.showModeless();
    janela.OptGeral->setChecked(true);
    const QString brancos(15, u' ');
    EXPECT_EQ(linhas().mid(0, 4), (QStringList{"000010" + brancos + "N" + brancos + "05/03/2026", "Origem..: Ana",
                                               QStringLiteral("Destino.: Bom Grão"), QString(101, u'-')}));
    EXPECT_EQ(linhas().at(8), "000050" + brancos + brancos);
    // With four lines to a letter, rows 0 to 3 belong to 000010 and row 4 starts 000030.
    for (int linha : {0, 2, 3, 4}) {
        // Cleared each time so that a row which hands back nothing cannot pass on the value of the
        // row before.
        Sessao().CodigoSelecionadoCartaFrete.clear();
        janela.Lista->setCurrentRow(linha);
        EXPECT_EQ(Sessao().CodigoSelecionadoCartaFrete, linha < 4 ? "000010" : "000030") << linha;
    }
    janela.unload();
}

// A settlement's letter may carry a letter after its six digits: every line
// of it hands back the whole number.
TEST_F(PesquisaCartaFreteTeste, ANumberEndingInALetterIsHandedBackWhole) {
    // Saved before the window is shown, so that the first filling of the list finds it.
    grava(teste.banco(), "CartaFrete", {{"CartaFrete", "000060X"}, {"Baixado", "N"}});
    janela.showModeless();
    // Two open letters of four lines each, so the new one starts at row 4.
    ASSERT_EQ(linhas().size(), 8);
    EXPECT_TRUE(linhas().at(4).startsWith("000060X "));
    for (int linha : {4, 5}) {
        Sessao().CodigoSelecionadoCartaFrete.clear();
        janela.Lista->setCurrentRow(linha);
        EXPECT_EQ(Sessao().CodigoSelecionadoCartaFrete, "000060X") << linha;
    }
    // Back to the letter's first line, to see that confirming with Return keeps the suffix too.
    janela.Lista->setCurrentRow(4);
    QTest::keyClick(janela.Lista, Qt::Key_Return);
    EXPECT_EQ(Sessao().CodigoSelecionadoCartaFrete, "000060X");
}
