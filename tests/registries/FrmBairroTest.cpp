/*
 * Tests the district window: completing a city from its first letters, saving and changing a
 * district of that city, the refusals, and registering a missing city on the way. SetUp stores one
 * city and shows the window, so a test begins with São Paulo and no district. Tests type the pair
 * or call the button handlers, then read the table back through a fresh recordset. The scripted
 * desktop records messages and runs the modal windows, and the session carries the chosen names
 * between windows.
 */
#include "BancoDeTeste.h"
#include "Linhas.h"
#include "Impressao.h"
#include "OrdemDoTab.h"
#include "Typing.h"

#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "registries/FrmBairro.h"
#include "registries/FrmCidade.h"
#include "registries/Janelas.h"

#include <gtest/gtest.h>

namespace {

// The window is a member and so is built before SetUp runs: the city is stored after its
// construction but before it is shown. Being declared last, it is also destroyed before the
// desktop and the database it works with.
class Bairro : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasCadastros();
        grava(teste.banco(), "Cidade", {{"Municipio", QStringLiteral("São Paulo")}, {"Estado", "SP"}, {"Cep", "001.000-000"}});
        janela.showModeless();
        // A fatal failure in SetUp makes the test framework skip the test body, which would
        // otherwise type into a window that is not active.
        ASSERT_TRUE(typing::showActive(janela));
    }
    void TearDown() override { janela.unload(); }

    // Only the city gets the focus here. The first Enter has to complete the city and move on to
    // the district box, and the second makes the window look the pair up.
    void digita(const QString& cidade, const QString& bairro) {
        janela.Txtcidade->setFocus();
        typing::type(cidade);
        typing::press(Qt::Key_Return);
        typing::type(bairro);
        typing::press(Qt::Key_Return);
    }
    // Opened anew at each call, so what is read is the table as it stands then. The tests read
    // fields without a seek, which works because they first make sure that a single row is there.
    db::Recordset bairros() {
        db::Recordset rs = teste.banco().openTable("Bairro");
        rs.setIndex("Bairro2");
        return rs;
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmBairro janela;
};

}  // namespace

TEST_F(Bairro, ACompletedCityTakesANewDistrictOnce) {
    digita("são", "centro");
    EXPECT_EQ(janela.Txtcidade->text(), QStringLiteral("São Paulo"));
    EXPECT_EQ(janela.LblUf->text(), "SP");
    EXPECT_EQ(janela.estado(), EstadoRegistro::Novo);
    janela.CmdGravar_Click();
    db::Recordset rs = bairros();
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs["Descricao"].toString(), "Centro");
    EXPECT_EQ(rs["Estado"].toString(), "SP");
    // The postcode was never typed: it comes from the row of the city, as the state does.
    EXPECT_EQ(rs["Cep"].toString(), "001.000-000");
    EXPECT_EQ(Sessao().CodigoSelecionadoBairro, "Centro");
    EXPECT_TRUE(Sessao().CodigoSelecionadoCidade.isEmpty());

    // The same district in another letter case is the same district.
    digita("são", "CENTRO");
    EXPECT_EQ(janela.estado(), EstadoRegistro::Existente);
    // Both boxes are filled without the Enter that looks a district up, so it is the save itself
    // that has to refuse the pair.
    janela.Txtcidade->setText(QStringLiteral("São Paulo"));
    janela.TxtBairro->setText("centro");
    janela.CmdGravar_Click();
    EXPECT_EQ(mesa.messages().back().text,
              QStringLiteral("OPERAÇÃO ILEGAL!!! Você está tentando gravar um bairro já cadastrado no sistema com a "
                             "mesma cidade, VERIFIQUE."));
    EXPECT_EQ(bairros().recordCount(), 1);
}

// A stored district shows its own state and postcode, the one stored without
// a postcode the empty postcode box; Tab goes city, its lookup, district, its
// lookup, postcode.
TEST_F(Bairro, AStoredDistrictShowsItsStateAndPostcode) {
    grava(teste.banco(), "Bairro",
          {{"Cidade", QStringLiteral("São Paulo")}, {"Descricao", "Lapa"}, {"Estado", "SP"}, {"Cep", "050.650-000"}});
    grava(teste.banco(), "Bairro",
          {{"Cidade", QStringLiteral("São Paulo")}, {"Descricao", "Mooca"}, {"Estado", "SP"}, {"Cep", "___.___-___"}});
    digita(QStringLiteral("são paulo"), "lapa");
    EXPECT_EQ(janela.estado(), EstadoRegistro::Existente);
    EXPECT_EQ(janela.LblUf->text(), "SP");
    // The postcode of the district's own row, not the 001.000-000 of its city.
    EXPECT_EQ(janela.txtCep->text(), "050.650-000");
    digita(QStringLiteral("são paulo"), "mooca");
    // The row holds a mask with nothing filled in. The box then shows its own empty text, which
    // begins with 0, as it does for the city registered without a postcode further down.
    EXPECT_EQ(janela.txtCep->text(), "0__.___-___");
    const QStringList ordem{"Txtcidade", "CmdPesquisa1", "TxtBairro", "CmdPesquisa", "txtCep"};
    EXPECT_EQ(ordemDoTab(janela, janela.Txtcidade).mid(0, ordem.size()), ordem);
}

TEST_F(Bairro, AChangeActsOnTheDistrictShownEvenAfterItsNameWasEdited) {
    digita(QStringLiteral("são paulo"), "centro");
    janela.CmdGravar_Click();
    digita(QStringLiteral("são paulo"), "centro");
    // The label keeps the name as it was found, apart from the box that is edited next.
    ASSERT_EQ(janela.lblChecaBairro->text(), "Centro");
    janela.TxtBairro->setFocus();
    janela.TxtBairro->selectAll();
    typing::type("centro velho");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.estado(), EstadoRegistro::Existente);
    janela.CmdAlterar_Click();
    db::Recordset rs = bairros();
    // Still one row: the stored district was renamed and not joined by a second one.
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs["Descricao"].toString(), "Centro Velho");
    EXPECT_EQ(Sessao().CodigoSelecionadoBairro, "Centro Velho");

    // Deleting after an edit is refused and the district stays.
    digita(QStringLiteral("são paulo"), "centro velho");
    janela.TxtBairro->setText("Outro");
    // Answers are queued before the click, because a question would be asked while the handler is
    // still running.
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    EXPECT_EQ(mesa.messages().back().text,
              QStringLiteral("OPERAÇÃO ILEGAL. Você não pode alterar a cidade ou o bairro e tentar fazer modificações ou "
                             "exclusão no mesmo registro."));
    EXPECT_EQ(bairros().recordCount(), 1);
}

TEST_F(Bairro, ACityThatIsNotStoredIsRegisteredOnTheSpot) {
    // The answer and the handler both have to be in place before Enter is pressed, since the
    // question and the city window run inside that key press.
    mesa.queueAnswer(ui::vbYes);
    mesa.onModal("FrmCidade", [](ui::Form& form) {
        auto& cidade = static_cast<FrmCidade&>(form);
        ASSERT_TRUE(typing::showActive(cidade));
        typing::type("santos");
        typing::press(Qt::Key_Return);
        cidade.TxtSigla->setText("SP");
        cidade.CmdGravar_Click();
    });
    janela.Txtcidade->setFocus();
    typing::type("santos");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messages().front().text, QStringLiteral("Atenção!!! Esta cidade não está cadastra. Deseja cadastrar?"));
    EXPECT_EQ(janela.Txtcidade->text(), "Santos");
    EXPECT_EQ(janela.LblUf->text(), "SP");
    EXPECT_EQ(janela.txtCep->text(), "0__.___-___");
    // The name saved in the city window has been taken over and the session field emptied, so a
    // later pick does not meet it.
    EXPECT_TRUE(Sessao().CodigoSelecionadoCidade.isEmpty());
}

TEST_F(Bairro, TheDistrictSearchNeedsACity) {
    janela.CmdPesquisa_Click();
    // The notice appears in a label of the window itself and no lookup is opened.
    EXPECT_EQ(janela.Mensagem->text(), "Primeiro selecione uma cidade!");
    EXPECT_TRUE(mesa.modalWindows().isEmpty());
}
