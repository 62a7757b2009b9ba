/*
 * Works the customer window as a user at the keyboard would and compares its boxes with the rows
 * stored in Clientes. The window starts as Ocioso, becomes Novo when a new customer is typed or
 * Existente when a stored code is shown, and returns to Ocioso after a successful save or change.
 * Answers to questions and handlers for nested dialogs are queued on the scripted desktop before
 * the key or click that needs them, because both are used up inside that call. A second
 * connection, outraEstacao, plays another desk on the same database.
 */
#include "BancoDeTeste.h"
#include "Impressao.h"
#include "Linhas.h"
#include "Typing.h"

#include "core/Session.h"
#include "parties/FrmCelularR.h"
#include "parties/FrmCliente.h"
#include "parties/FrmTelefoneR.h"
#include "parties/Janelas.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "registries/FrmBairro.h"
#include "registries/FrmCidade.h"
#include "registries/Janelas.h"

#include <QVariantMap>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>


namespace {

// What an untouched phone box reads, and also what is stored for it: a phone left blank is saved
// as this pattern rather than as null.
const QString SemTelefone = QStringLiteral("(__)____-____");

class Cliente : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasCadastros();
        RegistraJanelasPessoas();
        db::Database& banco = teste.banco();
        // The postcodes of the city and of its district differ, so a test can see the district's
        // replace the city's. The second city has a blank postcode pattern.
        grava(banco, "Cidade", {{"Municipio", "Curitiba"}, {"Estado", "PR"}, {"Cep", "080.000-000"}});
        grava(banco, "Cidade", {{"Municipio", QStringLiteral("São José Dos Campos")}, {"Estado", "SP"}, {"Cep", "___.___-___"}});
        grava(banco, "Bairro", {{"Cidade", "Curitiba"}, {"Descricao", "Centro"}, {"Estado", "PR"}, {"Cep", "080.010-000"}});
        grava(banco, "Banco", {{"codigo", "001"}, {"nome", "Banco Do Brasil"}, {"abreviacao", "BB"}});
        grava(banco, "Banco", {{"codigo", "237"}, {"nome", "Bradesco"}, {"abreviacao", "BRA"}});
        // In this table "codigo" is the bank's code and "agencia" the agency's own number. Agency
        // 0001 belongs to bank 001 alone; bank 237 is left without agencies for the test of the
        // bank data.
        grava(banco, "Agencia", {{"codigo", "001"}, {"agencia", "0001"}, {"nome", "Centro"}});
        abre();
    }
    void TearDown() override { janela->unload(); }

    // Customers stored before the window opens, as another day's work left them.
    void comClientes(std::initializer_list<std::pair<const char*, const char*>> clientes) {
        // The window offers the next free code when it opens, so after rows are added behind its
        // back it is closed and opened again. With 0001 stored, the new window offers 0002.
        for (auto [codigo, nome] : clientes)
            grava(teste.banco(), "Clientes", {{"codigo", codigo}, {"nome", nome}, {"fisica", true}, {"juridica", false}});
        janela->unload();
        abre();
    }
    void abre() {
        // The new window is built before the assignment destroys the old one, so callers reopening
        // it unload the old one first. Keystrokes go to the active window, which is why activation
        // is asserted here.
        janela = std::make_unique<FrmCliente>();
        janela->showModeless();
        ASSERT_TRUE(typing::showActive(*janela));
    }

    // A new customer typed from the code box on, up to its document.
    void novoCliente(const QString& nome) {
        // Enter in the code box accepts the code on offer and moves to the person type; a second
        // Enter keeps it as a person and moves to the name. Leaving the name brings the focus to
        // the document box, where the callers go on typing. A company is made by switching the
        // option afterwards.
        janela->TxtCodigo->setFocus();
        typing::press(Qt::Key_Return);
        ASSERT_TRUE(janela->OptCpf->hasFocus());
        typing::press(Qt::Key_Return);
        ASSERT_TRUE(janela->TxtCliente->hasFocus());
        typing::type(nome);
        typing::press(Qt::Key_Return);
        ASSERT_TRUE(janela->TxtCnpj->hasFocus());
    }
    void mostraCodigo(const QString& codigo) {
        // The typed code takes the place of the one in the box and is filled with zeros, so "2"
        // shows customer 0002. Showing a customer again also drops edits that were refused before.
        janela->TxtCodigo->setFocus();
        typing::type(codigo);
        typing::press(Qt::Key_Return);
    }
    // Opens the table afresh on each call, so it reads what is stored and not what the window
    // holds. The index must be chosen before the seek, which searches by it. A code that is not
    // stored leaves noMatch() true, the way the tests check for a missing row.
    db::Recordset cliente(const QString& codigo) {
        db::Recordset rs = teste.banco().openTable("Clientes");
        rs.setIndex("Cliente1");
        rs.seek({codigo});
        return rs;
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    std::unique_ptr<FrmCliente> janela;
};

}  // namespace

// A person typed box by box, the address completed and confirmed, saved and
// handed back; the masked boxes keep their literals and prompts.
TEST_F(Cliente, ANewPersonIsTypedAndSavedWithItsAddress) {
    // With no customer stored, the first code offered is 0001.
    EXPECT_EQ(janela->TxtCodigo->text(), "0001");
    EXPECT_EQ(janela->estado(), EstadoRegistro::Ocioso);
    novoCliente("maria das dores");
    EXPECT_EQ(janela->TxtCliente->text(), "Maria Das Dores");
    EXPECT_EQ(janela->estado(), EstadoRegistro::Novo);
    typing::type("52998224725");
    typing::press(Qt::Key_Return);
    EXPECT_TRUE(janela->TxtRg->hasFocus());
    // The box corrects while typing: the comma becomes a point and the final letter a capital.
    typing::type("12,345-x");
    EXPECT_EQ(janela->TxtRg->text(), "12.345-X");
    typing::press(Qt::Key_Return);
    typing::type(QStringLiteral("fazenda são joão"));
    typing::press(Qt::Key_Return);
    // One more Enter passes a box left empty on the way to the address.
    typing::press(Qt::Key_Return);
    ASSERT_TRUE(janela->TxtEndereco->hasFocus());
    typing::type("rua xv, 10");
    typing::press(Qt::Key_Return);
    ASSERT_TRUE(janela->Txtcidade->hasFocus());
    // Three letters are enough for the box to complete the name; Enter then accepts it and brings
    // the state and the postcode of the city.
    typing::type("cur");
    EXPECT_EQ(janela->Txtcidade->text(), "Curitiba");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela->LblEstado->text(), "PR");
    EXPECT_EQ(janela->txtCep->text(), "080.000-000");
    ASSERT_TRUE(janela->TxtBairro->hasFocus());
    typing::type("ce");
    EXPECT_EQ(janela->TxtBairro->text(), "Centro");
    typing::press(Qt::Key_Return);
    // The district has a postcode of its own, which replaces the 080.000-000 taken from the city a
    // moment ago.
    EXPECT_EQ(janela->txtCep->text(), "080.010-000");
    EXPECT_TRUE(janela->txtCep->hasFocus());
    typing::press(Qt::Key_Return);
    EXPECT_TRUE(janela->OptMesmo->hasFocus());
    // Copies the main address into the billing boxes at once. The save copies it again, otherwise
    // endereco2 would keep number 10 after the edit to 12 below.
    janela->OptMesmo->click();
    EXPECT_EQ(janela->TxTCidade2->text(), "Curitiba");

    // The main address edited after "O Mesmo": the billing copy follows it when saved.
    janela->TxtEndereco->setText("Rua Xv, 12");
    janela->CmdGravar_Click();
    EXPECT_TRUE(mesa.messages().empty());
    EXPECT_EQ(Sessao().CodigoSelecionadoCliente, "0001");
    // A new customer hands back its code with an empty origin, while a change sets the origin to
    // "cliente", as a later test checks.
    EXPECT_TRUE(Sessao().OrigemChamada.isEmpty());
    EXPECT_EQ(janela->estado(), EstadoRegistro::Ocioso);
    EXPECT_EQ(janela->TxtCodigo->text(), "0002");

    db::Recordset rs = cliente("0001");
    ASSERT_FALSE(rs.noMatch());
    EXPECT_EQ(rs["nome"].toString(), "Maria Das Dores");
    EXPECT_TRUE(rs["fisica"].toBool());
    EXPECT_FALSE(rs["juridica"].toBool());
    EXPECT_EQ(rs["cpf"].toString(), "529.982.247-25");
    EXPECT_EQ(rs["rg"].toString(), "12.345-X");
    EXPECT_EQ(rs["fazenda"].toString(), QStringLiteral("Fazenda São João"));
    // The company's columns are left null for a person, not written as empty text or as a blank
    // mask.
    EXPECT_TRUE(rs["cgc"].isNull());
    EXPECT_TRUE(rs["razao"].isNull());
    EXPECT_EQ(rs["cidade"].toString(), "Curitiba");
    EXPECT_EQ(rs["bairro"].toString(), "Centro");
    EXPECT_EQ(rs["uf"].toString(), "PR");
    EXPECT_EQ(rs["cep"].toString(), "080.010-000");
    EXPECT_EQ(rs["endereco2"].toString(), "Rua Xv, 12");
    EXPECT_TRUE(rs["optmesmo"].toBool());
    // No phone was typed, so each column holds the bare pattern. The fax has a shorter one,
    // without an area code.
    for (const char* telefone : {"telefone", "telefone1", "telefone3", "celular", "celular2"})
        EXPECT_EQ(rs[telefone].toString(), SemTelefone) << telefone;
    EXPECT_EQ(rs["fax"].toString(), "____-____");
}

// A company takes the CNPJ mask, which takes letters in its base, and leaves
// the person's documents unwritten.
TEST_F(Cliente, ANewCompanyHasItsOwnLayoutAndAnAlphanumericCnpj) {
    novoCliente("transportes alfa");
    // The customer started as a person; the option replaces the mask of the document box, swaps
    // the visible boxes and renames the label over the name.
    janela->OptCnpj->click();
    EXPECT_EQ(janela->LblNome->text(), "Fantasia");
    EXPECT_EQ(janela->TxtCnpj->text(), "__.___.___/____-__");
    EXPECT_FALSE(janela->TxtRg->isVisibleTo(janela.get()));
    EXPECT_TRUE(janela->TxtRazao->isVisibleTo(janela.get()));
    janela->TxtCnpj->setFocus();
    // In a masked box typing starts at the cursor, so it is put on the first place before the
    // number goes in.
    janela->TxtCnpj->setCursorPosition(0);
    // Letters are accepted in the twelve places of the base and turned into capitals; the last two
    // places are the check digits. No message afterwards means that 35 matches this base.
    typing::type("12abc34501de35");
    EXPECT_EQ(janela->TxtCnpj->text(), "12.ABC.345/01DE-35");
    typing::press(Qt::Key_Return);
    EXPECT_TRUE(mesa.messages().empty());
    EXPECT_TRUE(janela->TxtInscricao->hasFocus());
    typing::type("isento");
    typing::press(Qt::Key_Return);
    ASSERT_TRUE(janela->TxtRazao->hasFocus());
    typing::type("alfa transportes ltda");
    janela->CmdGravar_Click();

    db::Recordset rs = cliente("0001");
    ASSERT_FALSE(rs.noMatch());
    EXPECT_TRUE(rs["juridica"].toBool());
    EXPECT_EQ(rs["cgc"].toString(), "12.ABC.345/01DE-35");
    EXPECT_EQ(rs["inscricao"].toString(), "ISENTO");
    EXPECT_EQ(rs["razao"].toString(), "Alfa Transportes Ltda");
    EXPECT_TRUE(rs["cpf"].isNull());
    EXPECT_TRUE(rs["rg"].isNull());

    // Shown again, the company comes back with its own layout and number.
    mostraCodigo("1");
    // The person type is read back from the stored row, and the layout and the mask have to follow
    // it before the number can fit.
    EXPECT_EQ(janela->estado(), EstadoRegistro::Existente);
    EXPECT_TRUE(janela->OptCnpj->isChecked());
    EXPECT_EQ(janela->TxtCnpj->text(), "12.ABC.345/01DE-35");
    EXPECT_EQ(janela->TxtRazao->text(), "Alfa Transportes Ltda");
}

// The document check, leaving the box: a wrong number is asked about, kept on Yes, emptied on No.
TEST_F(Cliente, TheDocumentCheckAsksAboutWrongNumbers) {
    // One number typed into the document box, with the answer to give and the text that must
    // remain. Zero can stand for no question because both answers used here are nonzero.
    struct Caso {
        bool empresa;
        const char* digitado;
        int resposta;  // 0: no question expected
        const char* fica;
    };
    // The wrong numbers differ from a right one in the last digit, such as 52998224726 beside
    // 52998224725. An empty box raises no question, but an unfinished number such as 529982 counts
    // as wrong.
    const Caso casos[] = {
        {false, "52998224725", 0, "529.982.247-25"},
        {false, "", 0, "___.___.___-__"},
        {false, "52998224726", ui::vbYes, "529.982.247-26"},
        {false, "52998224726", ui::vbNo, "___.___.___-__"},
        {false, "529982", ui::vbNo, "___.___.___-__"},
        {true, "11222333000181", 0, "11.222.333/0001-81"},
        {true, "12ABC34501DE36", ui::vbNo, "__.___.___/____-__"},
        {true, "11222333000182", ui::vbYes, "11.222.333/0001-82"},
    };
    novoCliente("teste");
    for (const Caso& c : casos) {
        const size_t antes = mesa.messages().size();
        (c.empresa ? janela->OptCnpj : janela->OptCpf)->click();
        janela->TxtCnpj->setFocus();
        janela->TxtCnpj->setText(janela->TxtCnpj->emptyText());
        janela->TxtCnpj->setCursorPosition(0);
        typing::type(QString::fromLatin1(c.digitado));
        // Queued before the focus moves, since the question is asked and answered while setFocus
        // is still running.
        if (c.resposta) mesa.queueAnswer(c.resposta);
        janela->TxtEmail->setFocus();
        EXPECT_EQ(janela->TxtCnpj->text(), QString::fromLatin1(c.fica)) << c.digitado;
        // Counts from the messages already present, so each case must add exactly one question or
        // none.
        ASSERT_EQ(mesa.messages().size(), antes + (c.resposta ? 1 : 0)) << c.digitado;
        if (!c.resposta) continue;
        EXPECT_EQ(mesa.messages().back().style, 68);
        EXPECT_EQ(mesa.messages().back().text,
                  c.empresa ? QStringLiteral("( CNPJ Informado não está Correto ) Você deseja passar o CNPJ mesmo assim?")
                            : QStringLiteral("( Cpf Informado não está Correto ) Você deseja passar o CPF mesmo assim?\""));
        // No brings the focus back to the emptied box; Yes lets it go on to the e-mail.
        EXPECT_EQ(janela->TxtCnpj->hasFocus(), c.resposta == ui::vbNo) << c.digitado;
    }
}

// A change acts on the customer shown and hands it back to the document
// windows; another customer's name and an edited code are refused.
TEST_F(Cliente, AChangeActsOnTheCustomerShown) {
    comClientes({{"0001", "Ana"}, {"0002", "Bruno"}});
    mostraCodigo("2");
    ASSERT_EQ(janela->TxtCliente->text(), "Bruno");
    ASSERT_EQ(janela->estado(), EstadoRegistro::Existente);
    // Ana is the name of customer 0001, so changing 0002 to it is refused. A new customer may take
    // a name already stored, as another test shows; the refusal concerns changes.
    janela->TxtCliente->setText("Ana");
    janela->CmdAlterar_Click();
    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(mesa.messages().back().text,
              QStringLiteral("ATENÇÃO!!! Você esta tentando gravar o nome de um cliente já cadastrado no sistema com outro "
                             "código. VERIFIQUE!!!"));
    EXPECT_EQ(cliente("0002")["nome"].toString(), "Bruno");

    // Shown again to start from the stored row. The code in the box is then changed to that of
    // another customer, and the change must reach neither row: 0001 is still Ana.
    mostraCodigo("2");
    janela->TxtCodigo->setText("0001");
    janela->CmdAlterar_Click();
    EXPECT_EQ(mesa.messages().back().text,
              QStringLiteral("OPERAÇÃO ILEGAL. Você não pode apagar ou modificar o codigo e tentar fazer modificações ou "
                             "exclusão no mesmo registro."));
    EXPECT_EQ(cliente("0001")["nome"].toString(), "Ana");

    mostraCodigo("2");
    janela->TxtCliente->setText("Bruno Lima");
    janela->TxtEmail->setText("bruno@exemplo.com");
    janela->CmdAlterar_Click();
    // Still the two refusals from above, so the accepted change said nothing.
    EXPECT_EQ(mesa.messages().size(), 2u);
    EXPECT_EQ(cliente("0002")["nome"].toString(), "Bruno Lima");
    EXPECT_EQ(cliente("0002")["email"].toString(), "bruno@exemplo.com");
    EXPECT_EQ(Sessao().CodigoSelecionadoCliente, "0002");
    EXPECT_EQ(Sessao().OrigemChamada, "cliente");
    EXPECT_EQ(janela->estado(), EstadoRegistro::Ocioso);

    // Deleted by another desk while shown: told so, nothing written back,
    // what was typed kept.
    mostraCodigo("1");
    janela->TxtEmail->setText("ana@exemplo.com");
    // Removed over the other connection after the window has read the row, so the window learns of
    // it only when it tries to change it.
    teste.outraEstacao().execute("DELETE FROM Clientes WHERE codigo = '0001'");
    janela->CmdAlterar_Click();
    EXPECT_EQ(mesa.messages().back().text,
              QStringLiteral("Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!"));
    EXPECT_TRUE(cliente("0001").noMatch());
    EXPECT_EQ(janela->TxtEmail->text(), "ana@exemplo.com");
}

// Another desk's change refuses this desk's only where it touched what the
// window shows or writes: an extra phone kept beside the boxes, the other
// person type's document (a change may switch to it); the old trade name the
// window keeps nothing of lets the change through, and stays.
TEST_F(Cliente, AChangeIsRefusedOnlyForAColumnTheWindowShowsOrWrites) {
    const QString mudado =
        QStringLiteral("Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!");
    // The assignment that the other desk makes in the row, and whether it must stop this desk's
    // change.
    struct Caso {
        const char* outraMesa;
        bool recusada;
    };
    const Caso casos[] = {
        {"telefone1 = '(41)3333-0000'", true},
        {"cgc = '12.345.678/0001-95'", true},
        {"Fantasia = 'Outra mesa'", false},
    };
    comClientes({{"0001", "Ana"}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.outraMesa);
        // Each pass starts without an e-mail, so one found after the change can only come from
        // this pass. It runs before the customer is shown, or it would itself count as another
        // desk's change.
        teste.banco().execute("UPDATE Clientes SET nome = 'Ana', email = NULL");
        mostraCodigo("1");
        ASSERT_EQ(janela->estado(), EstadoRegistro::Existente);
        // Has to come after the customer is shown: the conflict is between the row as it was read
        // then and the row as it is at the time of the change.
        teste.outraEstacao().execute(QStringLiteral("UPDATE Clientes SET ") + c.outraMesa);
        janela->TxtEmail->setText("ana@exemplo.com");
        const size_t ditas = mesa.messages().size();
        janela->CmdAlterar_Click();
        if (c.recusada) {
            ASSERT_EQ(mesa.messages().size(), ditas + 1);
            EXPECT_EQ(mesa.messages().back().text, mudado);
            EXPECT_EQ(janela->TxtEmail->text(), "ana@exemplo.com");
            EXPECT_TRUE(cliente("0001")["email"].toString().isEmpty());
        } else {
            EXPECT_EQ(mesa.messages().size(), ditas);
            EXPECT_EQ(cliente("0001")["email"].toString(), "ana@exemplo.com");
            // The change went through without writing over the other desk's value.
            EXPECT_EQ(cliente("0001")["Fantasia"].toString(), "Outra mesa");
        }
        // Clears what a refused change left in the boxes, so the next pass shows the customer from
        // an idle window.
        janela->CmdLimpar_Click();
    }
}

// Two customers may share a name: a known name neither shows the other one nor is refused.
TEST_F(Cliente, ANameAlreadyStoredStillTakesANewCustomer) {
    comClientes({{"0001", "Ana"}});
    novoCliente("ana");
    EXPECT_EQ(janela->TxtCodigo->text(), "0002");
    EXPECT_EQ(janela->estado(), EstadoRegistro::Novo);
    janela->CmdGravar_Click();
    EXPECT_FALSE(cliente("0002").noMatch());
    EXPECT_EQ(cliente("0002")["nome"].toString(), "Ana");

    // A code that another desk took meanwhile is not overwritten: the next one is used.
    novoCliente("carla");
    // The window had already offered 0003 when the other desk stored it. The save finds the code
    // taken and moves to 0004, and the session receives the code really used, not the one first
    // offered.
    grava(teste.outraEstacao(), "Clientes", {{"codigo", "0003"}, {"nome", "Outra"}, {"fisica", true}});
    janela->CmdGravar_Click();
    EXPECT_EQ(cliente("0003")["nome"].toString(), "Outra");
    EXPECT_EQ(cliente("0004")["nome"].toString(), "Carla");
    EXPECT_EQ(Sessao().CodigoSelecionadoCliente, "0004");
}

// A city and a district that are not stored are registered on the spot and come back into the address.
TEST_F(Cliente, ACityAndADistrictAreRegisteredOnTheSpot) {
    novoCliente("ana");
    janela->Txtcidade->setFocus();
    typing::type("londrina");
    // Both the answer and the dialog's handler are waiting before Enter is pressed: that one key
    // asks the question, opens the dialog on Yes, runs the handler and returns with the city in
    // the address.
    mesa.queueAnswer(ui::vbYes);
    mesa.onModal("FrmCidade", [](ui::Form& form) {
        auto& cidade = static_cast<FrmCidade&>(form);
        ASSERT_TRUE(typing::showActive(cidade));
        // The city dialog opens empty, so the name is typed again. The district dialog, further
        // down, opens with the city already filled in.
        EXPECT_TRUE(cidade.TxtCidade->text().isEmpty());
        typing::type("londrina");
        typing::press(Qt::Key_Return);
        cidade.TxtSigla->setText("PR");
        cidade.CmdGravar_Click();
    });
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("ATENÇÃO!!! Esta cidade não está cadastra. Deseja cadastrar?"));
    // The dialog took the activation, so the window must have it back before more keys are typed
    // into it.
    ASSERT_TRUE(typing::showActive(*janela));
    EXPECT_EQ(janela->Txtcidade->text(), "Londrina");
    EXPECT_EQ(janela->LblEstado->text(), "PR");
    EXPECT_TRUE(janela->TxtBairro->hasFocus());

    mesa.queueAnswer(ui::vbYes);
    mesa.onModal("FrmBairro", [](ui::Form& form) {
        auto& bairro = static_cast<FrmBairro&>(form);
        ASSERT_TRUE(typing::showActive(bairro));
        EXPECT_EQ(bairro.Txtcidade->text(), "Londrina");
        bairro.TxtBairro->setFocus();
        typing::type("gleba palhano");
        typing::press(Qt::Key_Return);
        bairro.CmdGravar_Click();
    });
    typing::type("gleba");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("ATENÇÃO!!! Este bairro não está cadastro. Deseja cadastrar?"));
    ASSERT_TRUE(typing::showActive(*janela));
    EXPECT_EQ(janela->TxtBairro->text(), "Gleba Palhano");
    // The order of opening is part of the check: first the city, then the district, each once.
    EXPECT_EQ(mesa.modalWindows(), (QStringList{"FrmCidade", "FrmBairro"}));

    // No to the question empties the box and keeps the focus in it.
    janela->TxTCidade2->setFocus();
    typing::type("maringa");
    mesa.queueAnswer(ui::vbNo);
    typing::press(Qt::Key_Return);
    EXPECT_TRUE(janela->TxTCidade2->text().isEmpty());
    EXPECT_EQ(janela->TxtCep2->text(), "0__.___-___");
    EXPECT_TRUE(janela->TxTCidade2->hasFocus());
}

// The extra phones and cellphones go to their dialogs and back, and are stored with the customer.
TEST_F(Cliente, TheExtraNumbersRoundTripThroughTheirDialogs) {
    novoCliente("ana");
    // Ten digits fill the mask as area code and number. After two Enters the focus is on the
    // second phone, and Escape closes the dialog without losing what was typed.
    mesa.onModal("FrmTelefoneR", [](ui::Form& form) {
        auto& dialogo = static_cast<FrmTelefoneR&>(form);
        ASSERT_TRUE(typing::showActive(dialogo));
        EXPECT_EQ(dialogo.TxtTelefoneR1->text(), SemTelefone);
        typing::type("4133334444");
        typing::press(Qt::Key_Return);
        typing::press(Qt::Key_Return);
        EXPECT_TRUE(dialogo.TxtTelefoneR2->hasFocus());
        typing::press(Qt::Key_Escape);
    });
    janela->CmdTelefoneR_Click();
    // The lists count from zero and the columns from one: TelefonesExtras[0] is telefone1, and
    // CelularesExtras[2] below is celular3.
    EXPECT_EQ(janela->TelefonesExtras[0], "(41)3333-4444");
    // Asks the window which of its boxes holds the focus, because hasFocus() is true only in an
    // active window and this one is activated just afterwards.
    EXPECT_EQ(janela->focusWidget(), janela->TxtFax);
    ASSERT_TRUE(typing::showActive(*janela));

    mesa.onModal("FrmCelularR", [](ui::Form& form) {
        auto& dialogo = static_cast<FrmCelularR&>(form);
        ASSERT_TRUE(typing::showActive(dialogo));
        dialogo.TxtCelular3->setText("(41)9999-8888");
        dialogo.unload();
    });
    janela->CmdCelular_Click();
    EXPECT_EQ(janela->CelularesExtras[2], "(41)9999-8888");
    ASSERT_TRUE(typing::showActive(*janela));
    // Until now the numbers lived in the window's lists; the save writes them to the row along
    // with the rest.
    janela->CmdGravar_Click();
    db::Recordset rs = cliente("0001");
    EXPECT_EQ(rs["telefone1"].toString(), "(41)3333-4444");
    EXPECT_EQ(rs["telefone2"].toString(), SemTelefone);
    EXPECT_EQ(rs["celular3"].toString(), "(41)9999-8888");

    // Shown again, the dialog opens on the stored numbers; Limpar empties them all.
    mostraCodigo("1");
    // Registered again for the second visit, this time to find the stored number and clear it. The
    // emptied pattern has to come back to the window's list as well.
    mesa.onModal("FrmTelefoneR", [](ui::Form& form) {
        auto& dialogo = static_cast<FrmTelefoneR&>(form);
        EXPECT_EQ(dialogo.TxtTelefoneR1->text(), "(41)3333-4444");
        dialogo.CmdLimpar_Click();
        dialogo.unload();
    });
    janela->CmdTelefoneR_Click();
    EXPECT_EQ(janela->TelefonesExtras[0], SemTelefone);
}

// The bank data: a code with its zeros and its name, an agency only of that
// bank, and each box emptying the ones that depend on it.
TEST_F(Cliente, TheBankDataCascade) {
    novoCliente("ana");
    janela->TxtBanco->setFocus();
    // One digit is enough: leaving the box fills it to "001" and looks up the name of the bank.
    typing::type("1");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela->TxtBanco->text(), "001");
    EXPECT_EQ(janela->LblDescBanco->text(), "Banco Do Brasil");
    ASSERT_TRUE(janela->TxtAgencia->hasFocus());
    typing::type("0001");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela->LblDescAgencia->text(), "Centro");
    ASSERT_TRUE(janela->TxtConta->hasFocus());
    typing::type("ab-12x");
    EXPECT_EQ(janela->TxtConta->text(), "AB-12X");
    typing::press(Qt::Key_Return);
    typing::type("ana souza");
    EXPECT_EQ(janela->TxtCorrentista->text(), "Ana Souza");

    // Another bank empties what depended on the first; bank 237 has no agency 0001.
    janela->TxtBanco->clear();
    janela->TxtBanco->setText("237");
    EXPECT_TRUE(janela->TxtAgencia->text().isEmpty());
    EXPECT_TRUE(janela->TxtConta->text().isEmpty());
    EXPECT_TRUE(janela->TxtCorrentista->text().isEmpty());
    // The agency number exists, but under bank 001. The check runs on leaving the box, so moving
    // to the account raises the message and the focus is sent back.
    janela->TxtAgencia->setFocus();
    typing::type("0001");
    janela->TxtConta->setFocus();
    EXPECT_EQ(mesa.messages().back().text,
              QStringLiteral("ATENÇÃO!!! A agência que você informou não está cadastrada ou não está relacionada a este "
                             "banco, VERIFIQUE."));
    EXPECT_TRUE(janela->TxtAgencia->text().isEmpty());
    EXPECT_TRUE(janela->TxtAgencia->hasFocus());

    // A letter empties the bank and everything after it.
    janela->TxtBanco->setText("12a");
    EXPECT_TRUE(janela->TxtBanco->text().isEmpty());
    EXPECT_TRUE(janela->LblDescBanco->text().isEmpty());

    // An unknown bank, answered No, leaves the box empty with the focus in it.
    janela->TxtBanco->setFocus();
    typing::type("999");
    mesa.queueAnswer(ui::vbNo);
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("ATENÇÃO!!! Este banco não está cadastro. Deseja cadastrar?"));
    EXPECT_TRUE(janela->TxtBanco->text().isEmpty());
    EXPECT_TRUE(janela->TxtBanco->hasFocus());
}

// A stored customer comes back in every box as its person type shows it, and
// changed without a keystroke it is stored back as it was: the documents of
// the other type are neither shown nor written over, a postcode left blank
// keeps its pattern, and a bank's name comes back only with its code.
TEST_F(Cliente, AStoredCustomerComesBackInEveryBoxAndIsStoredBackAsItWas) {
    // The row carries the documents of both person types, so the type alone decides which are
    // shown, and a save that wiped the hidden ones would be noticed. Columns missing here, such as
    // telefone1, stay null.
    const QVariantMap comum{
        {"codigo", "0001"},          {"nome", "Ana Souza"},
        {"cpf", "529.982.247-25"},   {"rg", "12.345-X"},
        {"fazenda", "Fazenda Boa Vista"}, {"inscricao", "ISENTO"},
        {"cgc", "11.222.333/0001-81"}, {"razao", "Souza Ltda"},
        {"endereco", "Rua Xv, 10"},  {"cidade", "Curitiba"},
        {"bairro", "Centro"},        {"uf", "PR"},
        {"cep", "___.___-___"},      {"telefone", "(41)3333-4444"},
        {"fax", "3333-5555"},        {"celular", "(41)9999-8888"},
        {"telefone2", "(41)2222-1111"}, {"celular3", "(41)9888-7777"},
        {"email", "ana@exemplo.com"}, {"banco", "001"},
        {"descbanco", "Banco Do Brasil"}, {"agencia", "0001"},
        {"descagencia", "Centro"},   {"conta", "AB-12X"},
        {"correntista", "Ana Souza"}, {"optmesmo", false},
        {"optoutro", true},          {"endereco2", "Rua Da Cobrança, 5"},
        {"cidade2", QStringLiteral("São José Dos Campos")}, {"bairro2", "Vila Nova"},
        {"uf2", "SP"},               {"cep2", "122.000-000"},
    };
    // One way of storing the customer and what the window must show for it.
    struct Caso {
        const char* nome;
        QVariantMap linha;             // what differs from the common row
        QStringList mudam;             // the fields the save writes otherwise
        // A pointer to member, because the window is built again in each pass: the table can name
        // the option before the window that will own it exists.
        ui::OptionButton* FrmCliente::*marcada;  // none: both options off
        QString documento, rg, fazenda, razao, inscricao, descBanco;
    };
    // In the last case the type is null and the bank's name has no code beside it. The window then
    // shows no documents and no bank name, and the change writes the four listed columns
    // differently from how they were stored.
    const Caso casos[] = {
        {"person", {{"fisica", true}, {"juridica", false}}, {}, &FrmCliente::OptCpf, "529.982.247-25", "12.345-X",
         "Fazenda Boa Vista", "", "ISENTO", "Banco Do Brasil"},
        {"company", {{"fisica", false}, {"juridica", true}}, {}, &FrmCliente::OptCnpj, "11.222.333/0001-81", "", "",
         "Souza Ltda", "ISENTO", "Banco Do Brasil"},
        {"neither, bank name without its code",
         {{"fisica", QVariant()}, {"juridica", QVariant()}, {"banco", ""}, {"agencia", ""}},
         {"fisica", "juridica", "descbanco", "descagencia"}, nullptr, "___.___.___-__", "", "", "", "", ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        teste.banco().execute("DELETE FROM Clientes");
        QVariantMap linha = comum;
        // Values of the case replace those of the common row under the same key; the other keys
        // stay as they are.
        linha.insert(caso.linha);
        grava(teste.banco(), "Clientes", linha);
        janela->unload();
        abre();
        mostraCodigo("1");
        ASSERT_EQ(janela->estado(), EstadoRegistro::Existente);

        // The test for null comes first, so the pointer is not followed when neither option should
        // be on; both must then be off.
        for (ui::OptionButton* opcao : {janela->OptCpf, janela->OptCnpj})
            EXPECT_EQ(opcao->isChecked(), caso.marcada && opcao == (*janela).*caso.marcada) << opcao->objectName().toStdString();
        const std::pair<QLineEdit*, QString> caixas[] = {
            {janela->TxtCodigo, "0001"},
            {janela->TxtCliente, "Ana Souza"},
            {janela->TxtCnpj, caso.documento},
            {janela->TxtRg, caso.rg},
            {janela->TxtFazenda, caso.fazenda},
            {janela->TxtRazao, caso.razao},
            {janela->TxtInscricao, caso.inscricao},
            {janela->TxtEndereco, "Rua Xv, 10"},
            {janela->Txtcidade, "Curitiba"},
            {janela->TxtBairro, "Centro"},
            {janela->txtCep, "___.___-___"},
            {janela->TxtEndereco2, QStringLiteral("Rua Da Cobrança, 5")},
            {janela->TxTCidade2, QStringLiteral("São José Dos Campos")},
            {janela->TxtBairro2, "Vila Nova"},
            {janela->TxtCep2, "122.000-000"},
            {janela->TxtTelefone, "(41)3333-4444"},
            {janela->TxtFax, "3333-5555"},
            {janela->TxtCelular, "(41)9999-8888"},
            {janela->TxtEmail, "ana@exemplo.com"},
            {janela->TxtBanco, linha["banco"].toString()},
            {janela->TxtAgencia, linha["agencia"].toString()},
            {janela->TxtConta, "AB-12X"},
            {janela->TxtCorrentista, "Ana Souza"},
        };
        for (const auto& [caixa, texto] : caixas) {
            // text() is not virtual in QLineEdit, so a call through the base pointer would run the
            // base version. The cast reaches the masked box's own text, with the literals and
            // prompts that the expected values contain.
            const auto* mascara = qobject_cast<const ui::MaskEdBox*>(caixa);
            EXPECT_EQ(mascara ? mascara->text() : caixa->text(), texto) << caixa->objectName().toStdString();
        }
        EXPECT_EQ(janela->LblEstado->text(), "PR");
        EXPECT_EQ(janela->LblEstado2->text(), "SP");
        EXPECT_EQ(janela->LblDescBanco->text(), caso.descBanco);
        // The agency's name follows the bank: without a bank code it is blank too, although the
        // row has "Centro" stored.
        EXPECT_EQ(janela->LblDescAgencia->text(), caso.descBanco.isEmpty() ? "" : "Centro");
        EXPECT_TRUE(janela->OptOutro->isChecked());
        EXPECT_FALSE(janela->OptMesmo->isChecked());
        // telefone2 was stored and telefone1 was not, so the second entry has a number and the
        // first shows the blank pattern.
        EXPECT_EQ(janela->TelefonesExtras[1], "(41)2222-1111");
        EXPECT_EQ(janela->TelefonesExtras[0], SemTelefone);
        EXPECT_EQ(janela->CelularesExtras[2], "(41)9888-7777");

        const QStringList campos = linha.keys();
        QStringList antes;
        // Read from the database before the change, rather than taken from the map, so both sides
        // of the comparison went through the same conversion. The texts are copied out at once,
        // ahead of the click that rewrites the row.
        const db::Recordset guardado = cliente("0001");
        for (const QString& campo : campos) antes << guardado[campo].toString();
        janela->CmdAlterar_Click();
        const db::Recordset gravado = cliente("0001");
        ASSERT_FALSE(gravado.noMatch());
        for (qsizetype i = 0; i < campos.size(); ++i) {
            // Columns the case expects to change are skipped; the others must read exactly as
            // before.
            if (caso.mudam.contains(campos.at(i))) continue;
            EXPECT_EQ(gravado[campos.at(i)].toString(), antes.at(i)) << campos.at(i).toStdString();
        }
        // telefone1 is not among the compared fields because the row never set it. It is the one
        // seen to go from null to the blank pattern on a change without a keystroke.
        EXPECT_EQ(gravado["telefone1"].toString(), SemTelefone);
    }
    // Three customers shown and changed without one question or refusal, not even for the blank
    // document of the customer with neither type.
    EXPECT_TRUE(mesa.messages().empty());
}
