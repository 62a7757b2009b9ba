/*
 * Shows the loading order search window and checks its list, the text a chosen line hands back,
 * and how the window closes. SetUp saves three orders and then shows the window, so each test
 * starts with a filled list. The choice is the start of the line itself, put in
 * CodigoSelecionadoCartaFrete in the session. It is a number only when the line is an order's
 * first one.
 */
#include "BancoDeTeste.h"
#include "Linhas.h"
#include "Impressao.h"

#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/ui/LongListBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "transport/PesquisaOC.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

class PesquisaOCTeste : public ::testing::Test {
protected:
    void SetUp() override {
        const db::Database& banco = teste.banco();
        // Saved out of number order: the list shows them by number.
        insere(banco, "000015", "S", false, QDate(2009, 12, 16), "GAMA", "DELTA");
        insere(banco, "000012", "N", false, QDate(2009, 12, 15), "ALFA", "BETA");
        // The cancelled order lies between the other two in number, so leaving it out shows as a
        // gap in the middle of the list.
        insere(banco, "000013", "N", true, QDate(2009, 12, 15), "Cancelada", "");
        // Shown after the rows are saved, as the tests read the list without refreshing it.
        janela.showModeless();
    }
    // Runs also after the tests that have already closed the window with Esc or a double click, so
    // unload() has to accept a window that is no longer visible.
    void TearDown() override { janela.unload(); }

    // cancelada decides whether the flag is written at all; it is never written as false.
    static void insere(const db::Database& banco, const char* numero, const char* baixado, bool cancelada,
                       const QDate& data, const char* origem, const char* destino) {
        // Orders saved by the window never write the flag: it comes out False.
        grava(banco, "OrdemCarregamento",
              {{"CartaFrete", numero}, {"Baixado", baixado}, {"Data", data}, {"DescOrigem", QString::fromUtf8(origem)},
               {"DescDestino", QString::fromUtf8(destino)}},
              cancelada ? Campos{{"cancelada", true}} : Campos{});
    }

    QStringList linhas() const {
        QStringList saida;
        for (int i = 0; i < janela.Lista->count(); ++i) saida << janela.Lista->text(i);
        return saida;
    }

    // Declared before the window, so the database is still there when the window is destroyed.
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    PesquisaOC janela;
};

}  // namespace

TEST_F(PesquisaOCTeste, TheOrdersNotCancelledShowFourLinesEachInNumberOrder) {
    const QString brancos(15, u' ');
    const QString separador(101, u'-');
    // Two orders of four lines make eight. Nothing of 000013 may appear, so the list is compared
    // as a whole.
    EXPECT_EQ(linhas(), (QStringList{"000012" + brancos + "N" + brancos + "15/12/2009", "Origem..: ALFA",
                                     "Destino.: BETA", separador, "000015" + brancos + "S" + brancos + "16/12/2009",
                                     "Origem..: GAMA", "Destino.: DELTA", separador}));
}

// Any line hands back its own first six characters: only an order's first
// line names the order.
TEST_F(PesquisaOCTeste, ALineHandsBackItsFirstSixCharacters) {
    // "Destin" is "Destino.: BETA" cut at six characters, and "------" the start of the separator.
    // Row 4 is the first line of the second order.
    const struct {
        int linha;
        const char* devolvido;
    } casos[] = {{0, "000012"}, {1, "Origem"}, {2, "Destin"}, {3, "------"}, {4, "000015"}};
    for (const auto& caso : casos) {
        // Without this, a row that hands back nothing would show the text of the row before.
        Sessao().CodigoSelecionadoCartaFrete.clear();
        janela.Lista->setCurrentRow(caso.linha);
        EXPECT_EQ(Sessao().CodigoSelecionadoCartaFrete, QString::fromUtf8(caso.devolvido)) << caso.linha;
    }
    // A click chooses and the window stays; Esc closes it with the choice kept.
    janela.Lista->setCurrentRow(0);
    ASSERT_TRUE(janela.isVisible());
    // The key goes to the list, which has to pass Esc on to the window's closing.
    QTest::keyClick(janela.Lista, Qt::Key_Escape);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(Sessao().CodigoSelecionadoCartaFrete, "000012");
}

TEST_F(PesquisaOCTeste, DoubleClickingADetailLineHandsBackItsText) {
    // Row 1 is the origin line. The double click hands back the same six characters as a click,
    // and closes the window.
    janela.Lista->setCurrentRow(1);
    janela.Lista_DblClick();
    EXPECT_EQ(Sessao().CodigoSelecionadoCartaFrete, "Origem");
    EXPECT_FALSE(janela.isVisible());
}
