/*
 * Exercises the city window together with the state registry it can open for a sigla that is not
 * stored. An unknown sigla raises a question; Yes opens FrmEstado, and what happens there decides
 * whether the city gets the sigla, the state's name and the next box. The remaining tests look up
 * stored cities and check that a change acts on the city that was looked up, whatever the name box
 * says by then.
 */
#include "BancoDeTeste.h"
#include "Linhas.h"
#include "Impressao.h"
#include "Typing.h"

#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "registries/FrmCidade.h"
#include "registries/FrmEstado.h"
#include "registries/Janelas.h"

#include <gtest/gtest.h>

namespace {

// Each test starts with no city or state stored and the city window open; the cursor is expected
// in the name box, as the first keys are typed without setting the focus.
class CadastroRapido : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasCadastros();
        teste.banco();
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
    }
    void TearDown() override { janela.unload(); }

    // Types a new city and a sigla that no state has.
    void novaCidadeComEstadoNovo() {
        typing::type("campinas");
        typing::press(Qt::Key_Return);
        ASSERT_TRUE(janela.TxtSigla->hasFocus());
        typing::type("sp");
        // This Enter raises the question, so the answer and any dialog script must be queued
        // before the helper is called.
        typing::press(Qt::Key_Return);
    }

    // The window is declared last so that it is destroyed first, while the desktop and the
    // database still exist.
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmCidade janela;
};

}  // namespace

TEST_F(CadastroRapido, AStateRegisteredFromTheCityComesBackIntoTheCity) {
    mesa.queueAnswer(ui::vbYes);
    mesa.onModal("FrmEstado", [](ui::Form& form) {
        auto& estado = static_cast<FrmEstado&>(form);
        ASSERT_TRUE(typing::showActive(estado));
        // The sigla typed in the city is not carried over, so the script types it again.
        EXPECT_TRUE(estado.TxtSigla->text().isEmpty());
        typing::type("sp");
        typing::press(Qt::Key_Return);
        typing::type("são paulo");
        estado.CmdGravar_Click();
    });
    novaCidadeComEstadoNovo();

    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(mesa.messages()[0].text, QStringLiteral("Atenção!!! Este estado não está cadastrado. Deseja cadastrar?"));
    EXPECT_EQ(mesa.messages()[0].style, 36);
    EXPECT_EQ(mesa.beeps(), 1);
    EXPECT_EQ(mesa.modalWindows(), QStringList{"FrmEstado"});
    EXPECT_EQ(janela.TxtSigla->text(), "SP");
    EXPECT_EQ(janela.LblDescricao->text(), QStringLiteral("São Paulo"));
    // With the state settled, the cursor goes past the sigla to the CEP.
    EXPECT_EQ(janela.focusWidget(), janela.TxtCep);

    ASSERT_TRUE(typing::showActive(janela));
    // Eight digits are typed and nine stored: the mask supplies the leading zero, giving
    // 013.010-000.
    typing::type("13010000");
    janela.CmdGravar_Click();
    db::Recordset cidades = teste.banco().openTable("Cidade");
    ASSERT_EQ(cidades.recordCount(), 1);
    EXPECT_EQ(cidades["Municipio"].toString(), "Campinas");
    EXPECT_EQ(cidades["Estado"].toString(), "SP");
    // The state's name is copied into the city's own row, which is where a later lookup shows it
    // from.
    EXPECT_EQ(cidades["descestado"].toString(), QStringLiteral("São Paulo"));
    EXPECT_EQ(cidades["Cep"].toString(), "013.010-000");
    EXPECT_EQ(Sessao().CodigoSelecionadoCidade, "Campinas");
    EXPECT_EQ(janela.estado(), EstadoRegistro::Ocioso);
}

TEST_F(CadastroRapido, AStateRegistryClosedWithoutSavingLeavesTheSiglaEmpty) {
    mesa.queueAnswer(ui::vbYes);
    // Closes the registry at once, so there is no state to bring back and the sigla is given up.
    mesa.onModal("FrmEstado", [](ui::Form& form) { form.unload(); });
    novaCidadeComEstadoNovo();
    EXPECT_TRUE(janela.TxtSigla->text().isEmpty());
    EXPECT_TRUE(janela.LblDescricao->text().isEmpty());
    EXPECT_EQ(janela.focusWidget(), janela.TxtSigla);
    EXPECT_EQ(teste.banco().openTable("Estado").recordCount(), 0);
}

TEST_F(CadastroRapido, NoToTheQuestionKeepsTheSiglaAndOpensNothing) {
    mesa.queueAnswer(ui::vbNo);
    novaCidadeComEstadoNovo();
    EXPECT_TRUE(mesa.modalWindows().isEmpty());
    // Saying No keeps the sigla, whereas saying Yes and then registering nothing empties it.
    EXPECT_EQ(janela.TxtSigla->text(), "SP");
}

// Showing a city replaces every field, and a change keeps the city's name.
TEST_F(CadastroRapido, ShowingACityReplacesTheWholeScreen) {
    // Lapa has no state name and an empty CEP, so anything left over from Santos would show up
    // when it replaces it on the screen.
    for (auto [nome, uf, estado, cep] : {std::tuple{"Santos", "SP", "São Paulo", "011.070-000"},
                                        std::tuple{"Lapa", "PR", "", "___.___-___"}})
        grava(teste.banco(), "Cidade",
              {{"Municipio", nome}, {"Estado", uf}, {"descestado", QString::fromUtf8(estado)}, {"Cep", cep}});
    typing::type("santos");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.LblDescricao->text(), QStringLiteral("São Paulo"));
    EXPECT_EQ(janela.TxtCep->text(), "011.070-000");

    // The Enter goes to the focused box, so the focus must come back to the name before the
    // lookup.
    janela.TxtCidade->setFocus();
    janela.TxtCidade->setText("Lapa");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtSigla->text(), "PR");
    EXPECT_TRUE(janela.LblDescricao->text().isEmpty());
    EXPECT_EQ(janela.TxtCep->text(), "0__.___-___");

    // The name box edited after the city was shown: the change still acts on Lapa.
    janela.TxtCidade->setText("Santos");
    janela.CmdAlterar_Click();
    EXPECT_EQ(Sessao().CodigoSelecionadoCidade, "Lapa");
    db::Recordset cidades = teste.banco().openTable("Cidade");
    // Looks up Santos itself: had the change followed the edited name, its state would now be PR
    // instead of SP.
    cidades.setIndex("Cidade2");
    cidades.seek({"Santos"});
    EXPECT_EQ(cidades["Estado"].toString(), "SP");
}

// A city is found by its name whatever its capitals: the name box keeps the
// name as typed, and a change writes the state and CEP of the stored city
// without renaming it.
TEST_F(CadastroRapido, AChangeKeepsTheStoredNameWhateverWasTyped) {
    grava(teste.banco(), "Cidade", {{"Municipio", "Lapa"}, {"Estado", "PR"}, {"descestado", "Paraná"}, {"Cep", "083.750-000"}});
    janela.TxtCidade->setText("LAPA");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtCidade->text(), "LAPA");
    EXPECT_EQ(janela.TxtSigla->text(), "PR");
    EXPECT_EQ(janela.TxtCep->text(), "083.750-000");
    ASSERT_EQ(janela.estado(), EstadoRegistro::Existente);

    // Only the state is altered; the CEP must be written back just as it was loaded.
    janela.TxtSigla->setText("SC");
    janela.CmdAlterar_Click();
    db::Recordset cidades = teste.banco().openTable("Cidade");
    // Still one row: the change updated Lapa and did not add a second city called LAPA.
    ASSERT_EQ(cidades.recordCount(), 1);
    EXPECT_EQ(cidades["Municipio"].toString(), "Lapa");
    EXPECT_EQ(cidades["Estado"].toString(), "SC");
    EXPECT_EQ(cidades["Cep"].toString(), "083.750-000");
    EXPECT_EQ(Sessao().CodigoSelecionadoCidade, "Lapa");
}
