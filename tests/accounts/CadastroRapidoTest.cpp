/*
 * Drives the registries of the chart of accounts, the groups and the subgroups, and checks the
 * code each leaves in the session for its caller, after a save and after a lookup. The session is
 * shared by the three windows, while each window lives in its own block and is gone before the
 * next one opens. Lookups are modal, so their user is scripted on the desk before the button is
 * clicked. A second test checks which registry entries the two menus offer.
 */
#include "BancoDeTeste.h"
#include "Typing.h"

#include "accounts/FrmGrupoFA.h"
#include "accounts/FrmPlanoConta.h"
#include "accounts/FrmSubGrupoFA.h"
#include "accounts/Janelas.h"
#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/LongListBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "registries/PesquisaBase.h"
#include "shell/FrmMenu.h"
#include "shell/FrmMenu2.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

class CadastroRapido : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasContas();
        teste.banco();
        // This group takes 0001, so the one the test saves becomes 0002 and the lookup's first
        // line differs from the code just saved.
        teste.banco().execute("INSERT INTO GrupoF (Codigo, Descricao, Tipo) VALUES ('0001', 'Despesas', 'D')");
    }

    // The lookup's user picks its first line with a double click's effect.
    void escolhePrimeira(const QString& pesquisa) {
        // The handler has to be in place before the lookup opens, and the cast holds only for
        // windows derived from PesquisaBase.
        mesa.onModal(pesquisa, [](ui::Form& tela) {
            auto& lista = static_cast<PesquisaBase&>(tela);
            lista.Lista->setCurrentRow(0);
            lista.Lista_DblClick();
        });
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

}  // namespace

TEST_F(CadastroRapido, EachRegistryHandsBackWhatItSavedLastOrWhatItsLookupLeft) {
    {
        FrmPlanoConta janela;
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
        // No code is typed here: the 0001 expected after the save is one the form supplied.
        janela.TxtCodigo->setFocus();
        janela.TxtDescricao->setText("Receitas");
        janela.CmdGravar_Click();
        EXPECT_EQ(Sessao().CodigoSelecionadoPlanoConta, "0001");
        // Using a lookup after the save leaves nothing for the caller.
        escolhePrimeira("PesquisaPlanoConta");
        janela.CmdCodigo_Click();
        EXPECT_EQ(janela.TxtDescricao->text(), "Receitas");
        EXPECT_TRUE(Sessao().CodigoSelecionadoPlanoConta.isEmpty());
    }
    {
        FrmGrupoFA janela;
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
        janela.TxtCodigo->setFocus();
        janela.TxtDescricao->setText("Impostos");
        janela.TxtTipo->setText("C");
        janela.CmdGravar_Click();
        EXPECT_EQ(Sessao().CodigoSelecionadoGrupoFA, "0002");
        // Unlike the chart's lookup, this one leaves its pick in the session: 0001 replaces the
        // 0002 of the save.
        escolhePrimeira("PesquisaGrupoFA");
        janela.CmdPesquisa_Click();
        EXPECT_EQ(Sessao().CodigoSelecionadoGrupoFA, "0001");
    }
    {
        FrmSubGrupoFA janela;
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
        janela.TxtCodGrupo->setText("0001");
        janela.TxtCodigo->setText("0001");
        janela.TxtDescricao->setText("Pedagio");
        janela.CmdGravar_Click();
        EXPECT_EQ(Sessao().CodigoSelecionadoSubGrupoFA, "0001");
        // The subgroup lookup lists the group the box held when it was left.
        janela.TxtCodGrupo->setText("0001");
        Sessao().CodigoSelecionadoGrupoFA = "0001";
        // Closing the lookup without a choice clears the 0001 saved before, and the form offers
        // 0002, the next number within group 0001, as a new record.
        mesa.onModal("PesquisaSubGrupoFA", [](ui::Form& tela) { tela.unload(); });
        janela.CmdPesquisa1_Click();
        EXPECT_TRUE(Sessao().CodigoSelecionadoSubGrupoFA.isEmpty());
        EXPECT_EQ(janela.TxtCodigo->text(), "0002");
        EXPECT_EQ(janela.estado(), EstadoRegistro::Novo);
    }
}

TEST_F(CadastroRapido, TheMenusOpenTheChartOnlyFromTheFirstMenuAndTheGroupsAndListingFromBoth) {
    FrmMenu primeiro([] {});
    FrmMenu2 segundo([] {});
    primeiro.showModeless();
    segundo.showModeless();
    for (const char* controle : {"mnucadplanoconta", "MnuCadGrupo", "MnuCadSubGrupo", "MnuListGrupo"})
        EXPECT_TRUE(primeiro.findChild<QAction*>(controle)->isEnabled()) << controle;
    for (const char* controle : {"MnuCadGrupo", "MnuCadSubGrupo", "MnuListGrupo"})
        EXPECT_TRUE(segundo.findChild<QAction*>(controle)->isEnabled()) << controle;
    // The second menu has no action of this name at all, which is why the test looks for a null
    // pointer and not for a disabled entry.
    EXPECT_EQ(segundo.findChild<QAction*>("mnucadplanoconta"), nullptr);
    primeiro.unload();
    segundo.unload();
}
