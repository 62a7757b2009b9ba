/*
 * Drives the bank, product, agency and search windows as a user would, with keys, clicks and
 * scripted dialogs, then checks the boxes, the stored rows and the codes left in Sessao(). The
 * keys go to whatever holds the focus, so the order of typing and Enter is part of what is tested.
 * Answers and dialog scripts are queued on the ScriptedDesktop before the step that raises them.
 * Codes chosen in one window pass to another through the shared Sessao(), which is why several
 * tests check that a code is empty again afterwards.
 */
#include "ArquivoPresoAposGravar.h"
#include "BancoDeTeste.h"
#include "Impressao.h"
#include "Linhas.h"
#include "OrdemDoTab.h"
#include "Typing.h"

#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/LongListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "registries/FrmAgencia.h"
#include "registries/FrmBanco.h"
#include "registries/FrmProdutoT.h"
#include "registries/FrmTelefone1.h"
#include "registries/Janelas.h"
#include "registries/PesquisaDepartamento.h"
#include "registries/PesquisaNatureza.h"
#include "registries/PesquisaProdutoT.h"

#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include <initializer_list>
#include <utility>

namespace {

// Reads the first row only, and gives an empty string when the table has no rows. It therefore
// says something definite only where the test leaves a single row in the table.
QString lido(const db::Database& banco, const QString& tabela, const char* campo) {
    db::Recordset rs = banco.openTable(tabela);
    return rs.eof() ? QString() : rs[QString::fromLatin1(campo)].toString();
}

// What a phone box holds when nothing is typed. An empty phone is compared with this mask, not
// with an empty string, in the boxes and in the stored columns alike.
const QString SemTelefone = QStringLiteral("(__)____-____");

}  // namespace

// The bank code is stored and handed back with its three digits, however it was typed.
TEST(Banco, TheCodeKeepsItsThreeDigits) {
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmBanco janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));

    // Nothing sets the focus first: the test relies on the window opening with the cursor in the
    // code box.
    typing::type("7");
    janela.TxtBanco->setFocus();
    typing::type("banco do norte");
    EXPECT_EQ(janela.TxtBanco->text(), "Banco Do Norte");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.estado(), EstadoRegistro::Novo);
    // Enter on the name has moved the cursor on to the abbreviation, so these keys land there.
    typing::type("bn");
    EXPECT_EQ(janela.TxtAbreviacao->text(), "BN");
    janela.CmdGravar_Click();
    // The typed 7 must be padded both in the row and in the session, since other windows take the
    // code from the session.
    EXPECT_EQ(lido(teste.banco(), "Banco", "codigo"), "007");
    EXPECT_EQ(Sessao().CodigoSelecionadoBanco, "007");

    // The short form has to find the row stored as 007, so the padding comes before the lookup.
    janela.TxtCodigo->setFocus();
    typing::type("7");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtCodigo->text(), "007");
    EXPECT_EQ(janela.TxtBanco->text(), "Banco Do Norte");
    EXPECT_EQ(janela.estado(), EstadoRegistro::Existente);

    // A letter empties the code and with it the whole bank.
    janela.TxtCodigo->setFocus();
    typing::type("x");
    EXPECT_TRUE(janela.TxtCodigo->text().isEmpty());
    EXPECT_TRUE(janela.TxtBanco->text().isEmpty());
    EXPECT_TRUE(janela.TxtAbreviacao->text().isEmpty());
    EXPECT_EQ(janela.estado(), EstadoRegistro::Ocioso);
    // Counts for the whole test: saving, finding and clearing a bank all happen without a message.
    EXPECT_TRUE(mesa.messages().empty());
    janela.unload();
}

// Codes written without their zeros by other programs still count by their number.
TEST(ProdutoT, TheNextCodeIsTheHighestNumberPlusOneAndATypedCodeCannotPassIt) {
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    // As text "9" sorts after "010" and would lead to 010, a code already taken. Compared as
    // numbers the highest is 10, so the next code is 011.
    grava(teste.banco(), "Produtot", {{"Codigo", "9"}, {"Descricao", "Soja"}});
    grava(teste.banco(), "Produtot", {{"Codigo", "010"}, {"Descricao", "Milho"}});
    FrmProdutoT janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    EXPECT_EQ(janela.TxtCodigo->text(), "011");
    // The proposed code is selected whole, so the next key typed replaces it instead of adding to
    // it.
    EXPECT_EQ(janela.TxtCodigo->selectedText(), "011");

    // 20 is above the next code, 011, so leaving the box puts 011 back and the entry stays new.
    typing::type("20");
    typing::press(Qt::Key_Tab);
    EXPECT_EQ(janela.TxtCodigo->text(), "011");
    EXPECT_EQ(janela.estado(), EstadoRegistro::Novo);

    // A duplicate description keeps the code and the new entry; only the description goes.
    janela.TxtDescricao->setFocus();
    typing::type("milho");
    janela.CmdGravar_Click();
    // The duplicate is the only thing reported, which also shows that the code 20 was put back
    // silently. The small letters of "milho" do not get it past the stored "Milho".
    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(mesa.beeps(), 1);
    EXPECT_EQ(janela.TxtCodigo->text(), "011");
    EXPECT_TRUE(janela.TxtDescricao->text().isEmpty());
    EXPECT_TRUE(janela.TxtDescricao->hasFocus());
    EXPECT_EQ(janela.estado(), EstadoRegistro::Novo);
    janela.unload();
}

// Opens the agency window over a database holding one bank and one city, so that each test starts
// from the same known rows. The helpers type through the window and leave the saving to the test.
class Agencia : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasCadastros();
        grava(teste.banco(), "Banco", {{"codigo", "001"}, {"nome", "Banco Do Brasil"}, {"abreviacao", "BB"}});
        // The state and CEP of this row are what the agency window fills in by itself once the
        // city is chosen.
        grava(teste.banco(), "Cidade", {{"Municipio", "Salvador"}, {"Estado", "BA"}, {"Cep", "040.000-000"}});
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
    }
    void TearDown() override { janela.unload(); }

    // Looks up an agency of bank 001 by keys alone. The window ends up Novo when the pair is not
    // stored and Existente when it is. A failed ASSERT leaves only this helper, so the calling
    // test goes on.
    void mostra(const QString& agencia) {
        janela.TxtBanco->setFocus();
        typing::type("1");
        typing::press(Qt::Key_Return);
        ASSERT_TRUE(janela.TxtAgencia->hasFocus());
        typing::type(agencia);
        typing::press(Qt::Key_Return);
    }
    // Fills in a new agency as far as the city and does not save it. The cursor is left in the CEP
    // box, where the next keys will go.
    void novaAgencia() {
        mostra("1234");
        ASSERT_EQ(janela.estado(), EstadoRegistro::Novo);
        typing::type("centro");
        typing::press(Qt::Key_Return);
        typing::type("rua chile");
        typing::press(Qt::Key_Return);
        ASSERT_TRUE(janela.Txtcidade->hasFocus());
        // The beginning of the name is enough: Enter completes it to Salvador and brings BA and
        // 040.000-000 with it.
        typing::type("salv");
        typing::press(Qt::Key_Return);
    }
    // Opens the extra phones and lets `script` play the user in them.
    void telefones(const std::function<void(FrmTelefone1&)>& script) {
        // The script has to be in place before the click that opens the dialog. The cast relies on
        // the window name given here belonging to FrmTelefone1.
        mesa.onModal("FrmTelefone1", [&script](ui::Form& form) {
            auto& dialogo = static_cast<FrmTelefone1&>(form);
            ASSERT_TRUE(typing::showActive(dialogo));
            script(dialogo);
        });
        janela.CmdTelefoneR_Click();
        // focusWidget() gives the box that holds the focus within the window even while the window
        // is not the active one, which hasFocus() would not. The window is then made active again
        // so that later keys reach it.
        EXPECT_EQ(janela.focusWidget(), janela.TxtFax);
        ASSERT_TRUE(typing::showActive(janela));
    }

    // The order matters: members are destroyed in reverse, so the window goes before the desktop
    // and the database it was shown over.
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmAgencia janela;
};

TEST_F(Agencia, TheExtraPhonesGoToTheDialogAndBackAndAreStoredWithTheAgency) {
    novaAgencia();
    EXPECT_EQ(janela.LblDescBanco->text(), "BB");
    EXPECT_EQ(janela.Txtcidade->text(), "Salvador");
    EXPECT_EQ(janela.LblEstado->text(), "BA");
    EXPECT_EQ(janela.TxtCep->text(), "040.000-000");

    telefones([](FrmTelefone1& dialogo) {
        EXPECT_EQ(dialogo.TxtTelefoneR1->text(), SemTelefone);
        typing::press(Qt::Key_Return);  // an empty first phone keeps the focus
        EXPECT_TRUE(dialogo.TxtTelefoneR1->hasFocus());
        typing::type("7133334444");
        typing::press(Qt::Key_Return);
        typing::type("7155556666");
        typing::press(Qt::Key_Return);
        EXPECT_TRUE(dialogo.TxtTelefoneR3->hasFocus());
        typing::press(Qt::Key_Escape);  // Esc writes back like every other close
    });
    // The dialog hands its phones back to the window, not to the table; they are stored only by
    // the save below.
    EXPECT_EQ(janela.TelefonesExtras[0], "(71)3333-4444");
    EXPECT_EQ(janela.TelefonesExtras[1], "(71)5555-6666");
    EXPECT_EQ(janela.TelefonesExtras[2], SemTelefone);

    janela.CmdGravar_Click();
    db::Recordset rs = teste.banco().openTable("Agencia");
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs["codigo"].toString(), "001");
    EXPECT_EQ(rs["descbanco"].toString(), "BB");
    EXPECT_EQ(rs["nome"].toString(), "Centro");
    EXPECT_EQ(rs["uf"].toString(), "BA");
    // The main phone was left empty while two extra ones were filled, and each column keeps its
    // own value.
    EXPECT_EQ(rs["telefone"].toString(), SemTelefone);
    EXPECT_EQ(rs["telefone1"].toString(), "(71)3333-4444");
    EXPECT_EQ(rs["telefone2"].toString(), "(71)5555-6666");
    EXPECT_EQ(rs["fax"].toString(), "____-____");
    EXPECT_EQ(Sessao().CodigoSelecionadoAgencia, "1234");
    // The save publishes the agency number but leaves no bank code behind in the session.
    EXPECT_TRUE(Sessao().CodigoSelecionadoBanco.isEmpty());
    // Saving also empties the extra phones kept in the window; otherwise the next agency typed
    // would inherit them.
    EXPECT_EQ(janela.TelefonesExtras[0], SemTelefone);

    mostra("1234");
    ASSERT_EQ(janela.estado(), EstadoRegistro::Existente);
    // The phones now come from the stored row, through the window, into the dialog. Clearing them
    // there changes the row only once CmdAlterar_Click runs.
    telefones([](FrmTelefone1& dialogo) {
        EXPECT_EQ(dialogo.TxtTelefoneR1->text(), "(71)3333-4444");
        EXPECT_EQ(dialogo.TxtTelefoneR2->text(), "(71)5555-6666");
        dialogo.CmdLimpar_Click();
        dialogo.Image1_Click();
    });
    janela.CmdAlterar_Click();
    EXPECT_EQ(lido(teste.banco(), "Agencia", "telefone1"), SemTelefone);
    EXPECT_EQ(lido(teste.banco(), "Agencia", "telefone2"), SemTelefone);
}

// Showing an agency replaces every field, the extra phones too, whatever the main phone holds.
TEST_F(Agencia, ShowingAnAgencyLoadsEveryPhone) {
    // The main phone is empty, one extra phone is filled and the row names no others, so a load
    // that depended on the main phone would miss telefone1.
    grava(teste.banco(), "Agencia",
          {{"codigo", "001"}, {"agencia", "77"}, {"nome", "Barra"}, {"cidade", "Salvador"}, {"cep", "___.___-___"},
           {"telefone", ""}, {"telefone1", "(71)1111-2222"}, {"fax", "3333-4444"}});
    // A leftover from an earlier agency, put in by hand: it must give way to the empty mask
    // although the row has nothing for it.
    janela.TelefonesExtras[2] = "(11)9999-9999";
    mostra("77");
    EXPECT_EQ(janela.estado(), EstadoRegistro::Existente);
    EXPECT_TRUE(janela.TxtNome->hasFocus());
    EXPECT_EQ(janela.TxtNome->text(), "Barra");
    // A CEP stored as the bare mask is shown with its leading zero already in place.
    EXPECT_EQ(janela.TxtCep->text(), "0__.___-___");
    EXPECT_EQ(janela.TxtTelefone->text(), SemTelefone);
    EXPECT_EQ(janela.TxtFax->text(), "3333-4444");
    EXPECT_EQ(janela.TelefonesExtras[0], "(71)1111-2222");
    EXPECT_EQ(janela.TelefonesExtras[2], SemTelefone);
}

TEST_F(Agencia, APairIsSavedOnceAndAChangeActsOnTheAgencyShown) {
    novaAgencia();
    // Another desk stores the same agency while this one is typed.
    grava(teste.outraEstacao(), "Agencia", {{"codigo", "001"}, {"agencia", "1234"}, {"nome", "Centro"}, {"cidade", "Salvador"}});
    // The window still takes the agency for a new one, so the save itself has to look for the pair
    // again. Without that there would be two rows.
    janela.CmdGravar_Click();
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("Atenção!!! Esta agência já foi cadastrada. VERIFIQUE!!!"));
    EXPECT_EQ(teste.banco().openTable("Agencia").recordCount(), 1);
    EXPECT_EQ(janela.estado(), EstadoRegistro::Ocioso);

    // The agency number typed over after the agency was shown: nothing is moved or written.
    mostra("1234");
    // setText changes the box without Enter, so no new lookup is made: the box says 9999 while the
    // agency shown is still 1234.
    janela.TxtAgencia->setText("9999");
    janela.TxtNome->setText("Outra");
    janela.CmdAlterar_Click();
    EXPECT_EQ(mesa.messages().back().style, 16);
    // The change is refused as a whole: neither the new number nor the new name reaches the row.
    EXPECT_EQ(lido(teste.banco(), "Agencia", "agencia"), "1234");
    EXPECT_EQ(lido(teste.banco(), "Agencia", "nome"), "Centro");

    mostra("1234");
    // Deleting asks first, so the answer must be waiting before the click.
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    EXPECT_EQ(teste.banco().openTable("Agencia").recordCount(), 0);
}

// Every box typed reaches its column and comes back when the agency is shown
// again, and Tab walks the boxes in the order they are typed.
TEST_F(Agencia, EveryBoxTypedIsStoredAndShownBack) {
    novaAgencia();
    ASSERT_TRUE(janela.TxtCep->hasFocus());
    typing::press(Qt::Key_Return);
    ASSERT_TRUE(janela.TxtTelefone->hasFocus());
    // Only digits are typed; the mask adds the rest, giving (71)3232-4545 here and 8877-6655 for
    // the fax.
    typing::type("7132324545");
    typing::press(Qt::Key_Return);
    ASSERT_TRUE(janela.TxtFax->hasFocus());
    typing::type("88776655");
    janela.CmdGravar_Click();
    ASSERT_EQ(teste.banco().openTable("Agencia").recordCount(), 1);
    EXPECT_EQ(lido(teste.banco(), "Agencia", "agencia"), "1234");
    EXPECT_EQ(lido(teste.banco(), "Agencia", "endereco"), "Rua Chile");
    EXPECT_EQ(lido(teste.banco(), "Agencia", "cep"), "040.000-000");

    mostra("1234");
    ASSERT_EQ(janela.estado(), EstadoRegistro::Existente);
    // These are the texts after completion, capitals and masks, not the keys typed: "1" comes back
    // as 001 and "centro" as Centro.
    const std::pair<QLineEdit*, const char*> caixas[] = {
        {janela.TxtBanco, "001"},          {janela.TxtAgencia, "1234"},   {janela.TxtNome, "Centro"},
        {janela.TxtEndereco, "Rua Chile"}, {janela.Txtcidade, "Salvador"}, {janela.TxtCep, "040.000-000"},
        {janela.TxtTelefone, "(71)3232-4545"}, {janela.TxtFax, "8877-6655"}};
    for (auto [caixa, texto] : caixas) EXPECT_EQ(caixa->text(), texto) << caixa->objectName().toStdString();
    EXPECT_EQ(janela.LblDescBanco->text(), "BB");
    EXPECT_EQ(janela.LblEstado->text(), "BA");

    // The walk includes the buttons, so a control added to the window or moved in it needs its
    // place in this list too.
    EXPECT_EQ(ordemDoTab(janela, janela.TxtBanco),
              (QStringList{"TxtBanco", "cmdPesquisa", "TxtAgencia", "CmdPesquisa1", "TxtNome", "TxtEndereco",
                           "Txtcidade", "CmdPesquisa2", "TxtCep", "TxtTelefone", "CmdTelefoneR", "TxtFax", "CmdGravar",
                           "CmdAlterar", "CmdExcluir", "CmdLimpar", "CmdFechar", "CmdPergunta"}));
}

TEST_F(Agencia, ABankThatIsNotStoredIsRegisteredOnTheSpotAndShownByItsName) {
    // Both the answer and the dialog script are used during the Enter below, so they are set up
    // first.
    mesa.queueAnswer(ui::vbYes);
    mesa.onModal("FrmBanco", [](ui::Form& form) {
        auto& banco = static_cast<FrmBanco&>(form);
        ASSERT_TRUE(typing::showActive(banco));
        typing::type("237");
        typing::press(Qt::Key_Return);
        typing::type("bradesco");
        typing::press(Qt::Key_Return);
        typing::type("brad");
        banco.CmdGravar_Click();
    });
    typing::type("237");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messageTexts(), QStringList{QStringLiteral("Atenção!!! Este banco não está cadastro. Deseja cadastrar?")});
    EXPECT_EQ(janela.TxtBanco->text(), "237");
    // A bank just registered is labelled with its name, whereas one already stored is labelled
    // with its abbreviation, as with BB in the other tests.
    EXPECT_EQ(janela.LblDescBanco->text(), "Bradesco");
    // The code the dialog left in the session is cleared once the window has taken it.
    EXPECT_TRUE(Sessao().CodigoSelecionadoBanco.isEmpty());
    EXPECT_TRUE(janela.CmdLimpar->isEnabled());
}

TEST(PesquisasOperacao, LinesAndPicksOfProductsDepartmentsAndNatures) {
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    grava(teste.banco(), "Produtot", {{"Codigo", "004"}, {"Descricao", "Soja"}});
    grava(teste.banco(), "Natureza", {{"Codigo", "0007"}, {"Descricao", "Transporte"}});
    grava(teste.banco(), "Departamento", {{"codigo", "002"}, {"descricao", "Compras"}});

    PesquisaProdutoT produtos;
    produtos.showModeless();
    ASSERT_TRUE(typing::showActive(produtos));
    ASSERT_EQ(produtos.Lista->count(), 1);
    // The description is filled out to 25 columns, 4 letters and 21 spaces here, so that the codes
    // line up.
    EXPECT_EQ(produtos.Lista->text(0), "Soja" + QString(21, ' ') + " - 004");
    // In this list selecting the line is enough to take its code, unlike the natures below.
    produtos.Lista->setCurrentRow(0);
    EXPECT_EQ(Sessao().CodigoSelecionadoProduto, "004");
    produtos.unload();

    // A click only shows the line; a double click takes its code.
    PesquisaNatureza naturezas;
    naturezas.showModeless();
    ASSERT_TRUE(typing::showActive(naturezas));
    naturezas.Lista->setCurrentRow(0);
    EXPECT_TRUE(Sessao().CodigoSelecionadoNatureza.isEmpty());
    naturezas.Lista_DblClick();
    EXPECT_EQ(Sessao().CodigoSelecionadoNatureza, "0007");
    EXPECT_FALSE(naturezas.isVisible());

    PesquisaDepartamento departamentos;
    departamentos.showModeless();
    ASSERT_TRUE(typing::showActive(departamentos));
    EXPECT_EQ(departamentos.Image1, nullptr);
    // The button passes the focus on to the list, so the test has to reach it with the mouse.
    departamentos.cmdVoltar->setFocus();
    EXPECT_TRUE(departamentos.Lista->hasFocus());
    QTest::mouseClick(departamentos.cmdVoltar, Qt::LeftButton);
    EXPECT_FALSE(departamentos.isVisible());
    // Going back without a pick must leave no code behind, or the caller would take it for a
    // choice.
    EXPECT_TRUE(Sessao().CodigoSelecionadoDepartamento.isEmpty());
}

// A bank deleted on another desk after it was typed, as one kept unread while
// the file was held, is checked by the save: no agency is stored under it.
TEST_F(Agencia, ABankNotRegisteredAtTheSaveStoresNoAgency) {
    novaAgencia();
    // The bank was accepted when it was typed and vanishes only now, so only a check made during
    // the save can notice.
    teste.outraEstacao().execute("DELETE FROM Banco WHERE codigo = '001'");
    // Messages are counted from here so that only those raised by the save are compared.
    const qsizetype ditas = mesa.messageTexts().size();
    janela.CmdGravar_Click();
    // While typing, the user is offered to register the bank; the save only reports it and keeps
    // what was typed.
    EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{"Atenção!!! Este banco não está cadastro."})
        << mesa.messageTexts().mid(ditas).join("\n").toStdString();
    EXPECT_EQ(teste.banco().openTable("Agencia").recordCount(), 0);
    EXPECT_EQ(janela.TxtBanco->text(), "001");
    EXPECT_EQ(janela.TxtAgencia->text(), "1234");
}

// The same agency stores the same row whichever key left the bank's box: a
// bank left by Tab while another desk held the file (one busy message, the
// code kept unread), the file then let go, is stored by Gravar with the name
// Enter on the free file shows.
TEST_F(Agencia, ABankLeftUnreadByTabIsStoredAsEnterStoresIt) {
    const QString ocupado = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    // Both passes start from an empty table and a cleared window, so the second cannot pass on the
    // row stored by the first.
    for (const bool tabNoArquivoPreso : {true, false}) {
        SCOPED_TRACE(tabNoArquivoPreso ? "Tab" : "Enter");
        teste.banco().execute("DELETE FROM Agencia");
        janela.CmdLimpar_Click();
        janela.TxtBanco->setFocus();
        const qsizetype vistas = mesa.messageTexts().size();
        {
            // The optional holds the file in the Tab pass alone, and the end of the block releases
            // it before the agency is typed.
            std::optional<ArquivoPreso> preso;
            if (tabNoArquivoPreso) preso.emplace(teste);
            typing::type("1");
            typing::press(tabNoArquivoPreso ? Qt::Key_Tab : Qt::Key_Return);
        }
        // Puts both passes in the same box, whichever key left the bank.
        janela.TxtAgencia->setFocus();
        typing::type("1234");
        typing::press(Qt::Key_Return);
        ASSERT_EQ(janela.estado(), EstadoRegistro::Novo);
        for (const char* texto : {"centro", "rua chile", "salv"}) {
            typing::type(texto);
            typing::press(Qt::Key_Return);
        }
        janela.CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(vistas), tabNoArquivoPreso ? QStringList{ocupado} : QStringList{});
        db::Recordset rs = teste.banco().openRecordset("SELECT * FROM Agencia");
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(rs["codigo"].toString() + ' ' + rs["descbanco"].toString(), "001 BB");
    }
}
