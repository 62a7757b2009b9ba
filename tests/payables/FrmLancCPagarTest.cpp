#include "BancoDeTeste.h"
#include "Pagar.h"
#include "Typing.h"

#include "core/Session.h"
#include "payables/FrmLancCPagar.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

class Titulos : public ::testing::Test {
public:
    void SetUp() override {
        Sessao().MsgTitulo = "Transportes";
        pagar::cadastros(teste.banco());
    }
    void TearDown() override {
        if (janela.isVisible()) janela.unload();
    }
    void abre() {
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
    }
    QString focado() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmLancCPagar janela;
};

}  // namespace

TEST_F(Titulos, OpensCompactWithTheNextNumberTodayAndOneInstalment) {
    abre();
    EXPECT_EQ(focado(), "TxtControle");
    EXPECT_EQ(janela.TxtControle->text(), "00001");
    EXPECT_EQ(janela.TxtData->text(), Clock::today().toString("dd/MM/yyyy"));
    EXPECT_EQ(janela.TxtParcela->text(), "01");
    EXPECT_FALSE(janela.TxtPagamento->isVisible());
    EXPECT_TRUE(janela.CmdMudarGrupo->isEnabled());
    EXPECT_EQ(janela.estadoCPagar(), EstadoCPagar::Carregada);
}
