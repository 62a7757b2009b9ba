/*
 * Drives the vehicle registration window, together with the vehicle type, phone and lookup
 * windows, on a scripted desktop, mostly through key presses and focus moves, and checks both the
 * screen and the stored rows. The fixture fixes the clock, takes a test database and shows the
 * window; a test then seeds rows directly, calls up a plate and saves, changes, deletes or prints.
 * Answers to questions and scripts for modal windows have to be set on the desktop before the
 * action that raises them, because that action runs to its end inside the call. Windows hand a
 * chosen or saved key on through the CodigoSelecionado fields of the session, so several tests
 * also check whether such a field is filled or was emptied.
 */
#include "BancoDeTeste.h"
#include "Linhas.h"
#include "Botoes.h"
#include "Impressao.h"
#include "Typing.h"

#include "core/BancoDados.h"
#include "core/Session.h"
#include "fleet/FrmCelularTV.h"
#include "fleet/FrmTelefoneRV.h"
#include "fleet/FrmTipoVeiculo.h"
#include "fleet/FrmVeiculoT.h"
#include "fleet/Janelas.h"
#include "fleet/PesquisaTipoVeiculo.h"
#include "platform/db/Recordset.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/report/Runner.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/LongListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/value/Clock.h"
#include "registries/FrmCor.h"
#include "registries/Janelas.h"
#include "shell/Janelas.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The messages are compared character for character, so these texts must change together with the
// ones the windows show, spelling included.
const QString Ilegal = QStringLiteral(
    "OPERAÇÃO ILEGAL. Você não pode apagar ou modificar o codigo e tentar fazer modificações ou exclusão no mesmo "
    "registro.");
const QString Duplicado =
    QStringLiteral("ATENÇÃO!!! Você esta tentando gravar um veiculo já cadastrado no sistema. VERIFIQUE!!!");
// An untouched phone box shows this text, and a save stores it as such rather than as null.
const QString TelefoneVazio = QStringLiteral("(__)____-____");

class Veiculo : public ::testing::Test {
protected:
    // Qt reports hasFocus only for a widget in the active window, so activation is asserted here;
    // a fatal failure in SetUp keeps the test body from running.
    void SetUp() override {
        RegistraJanelasShell();
        RegistraJanelasCadastros();
        RegistraJanelasFrota();
        Clock::fix(QDateTime(QDate(2026, 7, 14), QTime(10, 0)));
        teste.banco();
        Sessao().MsgTitulo = "Transportes";
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
    }
    // The window is unloaded while the database and the desktop still exist, since the members are
    // destroyed only after TearDown. The clock was fixed through a static call, so it has to be
    // released or the next test would inherit the date.
    void TearDown() override {
        janela.unload();
        Clock::release();
    }

    // Writes the row past the window, so no recasing or padding takes place: "MARIA" stays
    // "MARIA". Columns not named in campos are left without a value, which the postcode test
    // relies on.
    void guarda(const QString& placa, const QString& dono, Campos campos = {}) {
        grava(teste.banco(), "Veiculo", {{"placa", placa}, {"proprietario", dono}}, campos);
    }
    void guardaEm(const QString& tabela, const QString& codigo, const QString& descricao) {
        grava(teste.banco(), tabela, {{"codigo", codigo}, {"descricao", descricao}});
    }
    // Opens the table afresh and seeks the plate by index, so the result shows what is stored now.
    // When the plate may be missing, ask noMatch before reading a column.
    db::Recordset linha(const QString& placa) {
        db::Recordset rs = teste.banco().openTable("Veiculo");
        rs.setIndex("Veiculo1");
        rs.seek({placa});
        return rs;
    }
    int quantos() { return teste.banco().openTable("Veiculo").recordCount(); }

    // The user's way in: the plate box, the plate, Enter.
    void abre(const QString& placa) {
        // Tests call this repeatedly with an earlier plate still in the box, so typing after the
        // focus arrives has to replace the old text. Enter looks the plate up and leaves the focus
        // in TxtCaminhao, for a stored plate as for a new one.
        janela.TxtPlaca->setFocus();
        typing::type(placa);
        typing::press(Qt::Key_Return);
    }
    // Sends real key presses, so the box's own recasing, filtering and completion take part. Tests
    // use setText instead when the text must arrive untouched.
    void digitaEm(QWidget* caixa, const QString& texto) {
        caixa->setFocus();
        typing::type(texto);
    }
    // A new vehicle: its plate, its name and its owner.
    void novo(const QString& placa, const QString& dono) {
        abre(placa);
        // No box is focused here: the Enter in abre has already moved to TxtCaminhao. If that
        // focus order changed, the name would land in another box.
        typing::type("scania r");
        digitaEm(janela.TxtNome, dono);
    }

    // The order matters: members are built from top to bottom and destroyed in reverse, so the
    // database and the desktop exist before the window and outlast it.
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmVeiculoT janela;
};

// Serves the tests that run without the fixture and own their database. The descriptions come as
// UTF-8 literals, hence the explicit conversion.
void guardaTipos(BancoDeTeste& teste, std::initializer_list<std::pair<const char*, const char*>> tipos) {
    for (auto [codigo, descricao] : tipos)
        grava(teste.banco(), "TipoVeiculo", {{"codigo", codigo}, {"descricao", QString::fromUtf8(descricao)}});
}

}  // namespace

TEST_F(Veiculo, ANewVehicleWithTrailersIsStoredAsTypedAndHandedBack) {
    EXPECT_TRUE(janela.TxtPlaca->hasFocus());
    EXPECT_TRUE(janela.OptCnpj->isChecked()) << "a fresh window is a cleared one";
    // Across these tests the five flags read: all false on a cleared window, first and last true
    // for a new plate, all but the first true for a stored one.
    EXPECT_TRUE(botoes(janela, false, false, false, false, false));

    novo("abc1d23", "joão da silva");
    EXPECT_EQ(janela.TxtPlaca->text(), "ABC1D23");
    EXPECT_EQ(janela.TxtCaminhao->text(), "Scania R");
    EXPECT_EQ(janela.TxtNome->text(), QStringLiteral("João Da Silva"));
    EXPECT_TRUE(botoes(janela, true, false, false, false, true));

    digitaEm(janela.TxtPlaca2, "def4g56");
    digitaEm(janela.TxtReboque, "graneleiro");
    digitaEm(janela.TxtPlaca3, "hij7k89");
    digitaEm(janela.TxtReboque3, "bitrem");
    digitaEm(janela.TxtPlaca4, "lmn0p12");
    digitaEm(janela.TxtReboque4, "rodotrem");
    digitaEm(janela.TxtCodR1, "abc-123");
    digitaEm(janela.TxtPis, "12,3");
    // The two answers exclude each other, so choosing this one must also turn the EmpresaN column
    // false, which is checked below.
    janela.OptSimE->setChecked(true);
    janela.CmdGravar_Click();

    ASSERT_EQ(quantos(), 1);
    db::Recordset rs = linha("ABC1D23");
    ASSERT_FALSE(rs.noMatch());
    EXPECT_EQ(rs["proprietario"].toString(), QStringLiteral("João Da Silva"));
    EXPECT_EQ(rs["caminhao"].toString(), "Scania R");
    EXPECT_EQ(rs["placa2"].toString(), "DEF4G56");
    EXPECT_EQ(rs["reboque"].toString(), "Graneleiro");
    EXPECT_EQ(rs["placa3"].toString(), "HIJ7K89");
    // Column numbers do not follow box numbers: TxtReboque3 is stored in reboque2, while
    // TxtReboque4 is stored in reboque4. The plates do keep their numbers.
    EXPECT_EQ(rs["reboque2"].toString(), "Bitrem") << "the second trailer's model";
    EXPECT_EQ(rs["placa4"].toString(), "LMN0P12");
    EXPECT_EQ(rs["reboque4"].toString(), "Rodotrem") << "the third trailer's model";
    EXPECT_EQ(rs["codrenavam1"].toString(), "ABC-123");
    // The decimal comma typed as "12,3" is stored as a point.
    EXPECT_EQ(rs["pis"].toString(), "12.3");
    // The untouched postcode box is stored with a leading 0 instead of the bare mask; the postcode
    // test seeds this same text and expects it shown unchanged.
    EXPECT_EQ(rs["cep"].toString(), "0__.___-___");
    EXPECT_TRUE(rs["optcgc"].toBool());
    // The document goes into the column of the chosen option. CNPJ is chosen on a new window, so
    // cgc receives the empty mask and cpf stays null.
    EXPECT_EQ(rs["cgc"].toString(), "__.___.___/____-__");
    EXPECT_TRUE(rs["cpf"].isNull());
    // Unlike the phones, an unfilled date is stored as null and not as its mask.
    EXPECT_TRUE(rs["emissaorg"].isNull());
    for (const char* numero :
         {"telefone", "telefone1", "telefone2", "telefone3", "celular", "celular1", "celular2", "celular3"})
        EXPECT_EQ(rs[numero].toString(), TelefoneVazio) << numero;
    // Each question is kept in two columns, one per answer. Tracking and financing were left
    // alone, so these rows show that "no" is the default for both.
    EXPECT_FALSE(rs["RastreadoS"].toBool());
    EXPECT_TRUE(rs["Rastreadon"].toBool());
    EXPECT_FALSE(rs["FinanciadoS"].toBool());
    EXPECT_TRUE(rs["FinanciadoN"].toBool());
    EXPECT_TRUE(rs["EmpresaS"].toBool());
    EXPECT_FALSE(rs["EmpresaN"].toBool());
    // Saving leaves the plate in the session for whoever opened the window, then clears the screen
    // and returns to the plate box for the next vehicle.
    EXPECT_EQ(Sessao().CodigoSelecionadoVeiculo, "ABC1D23");

    EXPECT_TRUE(janela.TxtPlaca->text().isEmpty());
    EXPECT_TRUE(janela.TxtPlaca4->text().isEmpty());
    EXPECT_TRUE(janela.TxtPlaca->hasFocus());
    EXPECT_TRUE(botoes(janela, false, false, false, false, false));
}

TEST_F(Veiculo, SavingNeedsAPlateAndAnOwnerAndNeverOverwritesAStoredPlate) {
    abre("xyz9876");
    janela.CmdGravar_Click();
    EXPECT_EQ(mesa.messages().back().text,
              QStringLiteral("O campo referente ao proprietário do veiculo não deve ficar vazio."));
    EXPECT_EQ(mesa.messages().back().style, 64);
    EXPECT_TRUE(janela.TxtNome->hasFocus());
    EXPECT_EQ(quantos(), 0);

    // The row appears after the window has already taken this plate for a new one, so the
    // duplicate can only be noticed at the moment of saving.
    guarda("XYZ9876", "Dono Antigo");
    digitaEm(janela.TxtNome, "Outro Dono");
    janela.TxtPlaca->setText("xyz9876");  // pasted in lower case: the same plate
    janela.CmdGravar_Click();
    EXPECT_EQ(mesa.messages().back().text, Duplicado);
    EXPECT_EQ(linha("XYZ9876")["proprietario"].toString(), "Dono Antigo");
    // A refused save hands nothing on, yet it does reset the buttons, as the next line shows.
    EXPECT_TRUE(Sessao().CodigoSelecionadoVeiculo.isEmpty());
    EXPECT_TRUE(botoes(janela, false, false, false, false, false));
}

// The owner's postcode through its mask: no value at all shows the mask's
// empty form, as an empty text does; one saved from an untouched box shows
// as it was saved.
TEST_F(Veiculo, AnOwnersPostcodeWithoutValueShowsTheEmptyMask) {
    guarda("AAA1111", "Sem Cep");
    guarda("BBB2222", "Cep Vazio", {{"cep", ""}});
    guarda("CCC3333", "Cep Intocado", {{"cep", "0__.___-___"}});
    guarda("DDD4444", "Com Cep", {{"cep", "080.010-000"}});
    // Makes sure the seeded row really has a null postcode; otherwise the first case would merely
    // repeat the empty text of the second.
    ASSERT_TRUE(linha("AAA1111")["cep"].isNull());
    // The first plate returns at the end, right after a vehicle with a full postcode. A null that
    // was skipped instead of shown would leave 080.010-000 on screen there.
    const std::pair<const char*, const char*> casos[] = {
        {"aaa1111", "___.___-___"}, {"bbb2222", "___.___-___"}, {"ccc3333", "0__.___-___"}, {"ddd4444", "080.010-000"},
        {"aaa1111", "___.___-___"}};
    for (const auto& [placa, cep] : casos) {
        abre(placa);
        EXPECT_EQ(janela.txtCep->text(), cep) << placa;
    }
}

TEST_F(Veiculo, AStoredVehicleIsShownWholeAndItsChangeKeepsTheOtherDocument) {
    // The row holds awkward values on purpose: a CPF owner, an empty postcode, a type code without
    // its zeros and a tracking question with both answers false.
    guarda("AAA1111", "MARIA",
           {{"optcpf", true}, {"cpf", "123.456.789-09"}, {"cep", ""}, {"telefone", "(11)3456-7890"},
            {"emissaorg", QDate(2020, 5, 4)}, {"tipoveiculo", "7"}, {"placa4", "ZZZ9999"},
            {"RastreadoS", false}, {"Rastreadon", false}, {"EmpresaS", true}, {"EmpresaN", false}});
    guardaEm("TipoVeiculo", "007", "Bitrem");
    guarda("BBB2222", "Carlos", {{"optcgc", true}, {"cgc", "11.222.333/0001-81"}, {"placa2", "QQQ1234"}});

    abre("aaa1111");
    EXPECT_TRUE(botoes(janela, false, true, true, true, true));
    EXPECT_TRUE(janela.TxtCaminhao->hasFocus());
    EXPECT_EQ(janela.TxtNome->text(), "MARIA") << "the program's own writes are not recased";
    EXPECT_TRUE(janela.OptCpf->isChecked());
    // The mask has to switch to the CPF form before the number is put in, because the CNPJ form
    // has other separators and more places.
    EXPECT_EQ(janela.TxtCnpj->mask(), "###.###.###-##");
    EXPECT_EQ(janela.TxtCnpj->text(), "123.456.789-09");
    EXPECT_EQ(janela.txtCep->text(), "___.___-___");
    EXPECT_EQ(janela.TxtTelefone->text(), "(11)3456-7890");
    // Dates are shown day first: 4 May 2020 appears as 04/05/2020.
    EXPECT_EQ(janela.TxtData->text(), "04/05/2020");
    // The stored "7" is brought to three digits before it is shown and looked up, which is how it
    // finds type 007 and its description.
    EXPECT_EQ(janela.TxtTipoVeiculo->text(), "007");
    EXPECT_EQ(janela.LblDescTipoVeiculo->text(), "Bitrem");
    EXPECT_FALSE(janela.OptSimR->isChecked());
    EXPECT_FALSE(janela.OptNaoR->isChecked()) << "both answers stored false: neither is chosen";
    EXPECT_TRUE(janela.OptSimE->isChecked());

    // The next vehicle replaces the whole screen: nothing of the first survives.
    abre("bbb2222");
    EXPECT_TRUE(janela.OptCnpj->isChecked());
    EXPECT_EQ(janela.TxtCnpj->text(), "11.222.333/0001-81");
    EXPECT_TRUE(janela.TxtPlaca4->text().isEmpty());
    // The second vehicle has no issue date, type or fourth plate, so these checks fail if loading
    // fills boxes without first emptying them.
    EXPECT_EQ(janela.TxtData->text(), "__/__/____");
    EXPECT_TRUE(janela.LblDescTipoVeiculo->text().isEmpty());

    // The first vehicle goes over to a CNPJ; its CPF stays in its column, and
    // its issue date, not shown again, stays stored.
    abre("aaa1111");
    janela.TxtData->setText("__/__/____");
    // The option is chosen before the number is set, since choosing it changes the mask of the
    // shared document box.
    janela.OptCnpj->setChecked(true);
    janela.TxtCnpj->setText("11.222.333/0001-81");
    janela.CmdAlterar_Click();
    db::Recordset rs = linha("AAA1111");
    EXPECT_TRUE(rs["optcgc"].toBool());
    EXPECT_FALSE(rs["optcpf"].toBool());
    EXPECT_EQ(rs["cgc"].toString(), "11.222.333/0001-81");
    // A change writes only the column of the chosen document and leaves the other one as it was,
    // so switching to CNPJ does not lose the CPF.
    EXPECT_EQ(rs["cpf"].toString(), "123.456.789-09");
    // The date box was emptied before the change, and the stored date survives: an empty mask here
    // means "leave the column alone", not "erase it".
    EXPECT_EQ(rs["emissaorg"].toDate(), QDate(2020, 5, 4));
    EXPECT_EQ(Sessao().CodigoSelecionadoVeiculo, "AAA1111");
    EXPECT_TRUE(botoes(janela, false, false, false, false, false));
}

TEST_F(Veiculo, ChangesAndDeletesActOnTheVehicleShown) {
    guarda("AAA1111", "Maria");
    abre("aaa1111");
    // The plate is replaced without Enter, so no lookup happens and the window still holds
    // AAA1111. Changing under another plate must be refused, without touching the old row or
    // creating CCC3333.
    janela.TxtPlaca->setText("CCC3333");
    janela.CmdAlterar_Click();
    EXPECT_EQ(mesa.messages().back().text, Ilegal);
    EXPECT_EQ(mesa.beeps(), 0);
    EXPECT_EQ(quantos(), 1);
    EXPECT_EQ(linha("CCC3333").noMatch(), true);

    abre("aaa1111");
    // The answer is queued before the click, because the question is asked and answered while
    // CmdExcluir_Click is still running.
    mesa.queueAnswer(ui::vbNo);
    janela.CmdExcluir_Click();
    EXPECT_EQ(mesa.messages().back().text, "Elimina o registro atual?");
    EXPECT_EQ(quantos(), 1);
    EXPECT_TRUE(janela.TxtNome->text().isEmpty()) << "the window is reset all the same";
    EXPECT_TRUE(botoes(janela, false, false, false, false, false));

    abre("aaa1111");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    EXPECT_EQ(quantos(), 0);
    EXPECT_TRUE(janela.TxtPlaca->hasFocus());

    // A vehicle another desk deleted while it was on screen is not written back.
    guarda("AAA1111", "Maria");
    abre("aaa1111");
    teste.outraEstacao().execute("DELETE FROM Veiculo WHERE placa = ?", {"AAA1111"});
    janela.TxtCaminhao->setText("Outro Nome");
    janela.CmdAlterar_Click();
    EXPECT_EQ(mesa.messages().back().text,
              QStringLiteral("Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!"));
    EXPECT_EQ(quantos(), 0);
    EXPECT_EQ(janela.TxtCaminhao->text(), "Outro Nome") << "what was typed stays on screen";
}

TEST(TipoVeiculo, ANewTypeTakesTheNextFreeCodeAndARenameKeepsItsCode) {
    RegistraJanelasFrota();
    BancoDeTeste teste;
    // Code 002 is left out deliberately: the window proposes 004, one past the highest code, and
    // does not fill the gap.
    guardaTipos(teste, {{"001", "Truck"}, {"003", "Carreta"}});
    ui::ScriptedDesktop mesa;
    FrmTipoVeiculo janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    EXPECT_EQ(janela.TxtCodigo->text(), "004");
    // Code 002 is not stored, so Enter goes on to the description as for a new type. The typed
    // number is dropped at saving and 004 is used.
    typing::type("2");
    typing::press(Qt::Key_Return);
    typing::type("bitrem simples");
    EXPECT_EQ(janela.TxtDescricao->text(), "Bitrem Simples");
    janela.CmdGravar_Click();
    EXPECT_EQ(Sessao().CodigoSelecionadoTipoVeiculo, "004") << "a typed code is never stored";

    // Emptied by hand, since the save above filled it; otherwise the later check could not tell
    // whether the rename had written to it.
    Sessao().CodigoSelecionadoTipoVeiculo.clear();
    janela.TxtCodigo->setFocus();
    // A short code is enough to call up a stored type: 3 finds 003.
    typing::type("3");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtDescricao->text(), "Carreta");
    janela.TxtDescricao->setText("Carreta Ls");
    janela.CmdAlterar_Click();
    db::Recordset rs = teste.banco().openTable("TipoVeiculo");
    rs.setIndex("TipoVeiculo1");
    rs.seek({"003"});
    EXPECT_EQ(rs["descricao"].toString(), "Carreta Ls");
    EXPECT_TRUE(Sessao().CodigoSelecionadoTipoVeiculo.isEmpty()) << "a renamed type is not handed back";

    janela.TxtCodigo->setFocus();
    typing::press(Qt::Key_Return);
    // "Truck" already belongs to 001, so a new code with the same description is refused. Three
    // rows remain: 001, 003 and the 004 saved above.
    janela.TxtDescricao->setText("Truck");
    janela.CmdGravar_Click();
    EXPECT_EQ(mesa.messages().back().text,
              QStringLiteral("Atenção!!! Você esta tentando gravar o nome de um tipo de veículo já cadastrado no sistema "
                             "com outro código. VERIFIQUE!!!"));
    EXPECT_EQ(teste.banco().openTable("TipoVeiculo").recordCount(), 3);
    // Without the fixture there is no TearDown, so the test unloads its own window before the
    // database goes.
    janela.unload();
}

TEST_F(Veiculo, TheDocumentOptionsSwitchTheBoxAndWrongCheckDigitsAreAsked) {
    novo("abc1234", "Ana");
    janela.OptCpf->setChecked(true);
    EXPECT_EQ(janela.TxtCnpj->mask(), "###.###.###-##");
    // The width is kept to compare against: the same box serves both documents and must grow for
    // the longer CNPJ.
    const int larguraCpf = janela.TxtCnpj->width();
    janela.OptCnpj->setChecked(true);
    EXPECT_EQ(janela.TxtCnpj->mask(), "XX.XXX.XXX/XXXX-##");
    EXPECT_GT(janela.TxtCnpj->width(), larguraCpf);

    janela.OptCpf->setChecked(true);
    janela.TxtCnpj->setFocus();
    // Nine ones give the check digits 11, so a number ending in 12 is wrong and raises the
    // question.
    janela.TxtCnpj->setText("111.111.111-12");
    mesa.queueAnswer(ui::vbNo);
    // Moving the focus away is what starts the check. The answer No empties the box back to its
    // mask instead of holding the focus there.
    janela.TxtRg->setFocus();
    EXPECT_EQ(mesa.messages().back().text,
              QStringLiteral("( Cpf Informado não está Correto ) Você deseja passar o CPF mesmo assim?\""));
    EXPECT_EQ(mesa.messages().back().style, 68);
    EXPECT_EQ(janela.TxtCnpj->text(), "___.___.___-__");

    // An empty document is asked nothing; a typed CPF saved goes into cpf.
    const auto mensagens = mesa.messages().size();
    janela.TxtCnpj->setFocus();
    janela.TxtRg->setFocus();
    EXPECT_EQ(mesa.messages().size(), mensagens);
    janela.TxtCnpj->setText("123.456.789-09");
    janela.CmdGravar_Click();
    db::Recordset rs = linha("ABC1234");
    EXPECT_TRUE(rs["optcpf"].toBool());
    EXPECT_FALSE(rs["optcgc"].toBool());
    EXPECT_EQ(rs["cpf"].toString(), "123.456.789-09");
    // The mirror image of the first test: with CPF chosen, cgc is the column left null.
    EXPECT_TRUE(rs["cgc"].isNull());
}

TEST_F(Veiculo, AVehicleTypeIsRegisteredOnTheSpotAndComesBackIntoItsBox) {
    novo("abc1234", "Ana");
    mesa.queueAnswer(ui::vbYes);
    // This script runs inside the later Enter press, while the registry window is open, so it must
    // be in place before that key is sent.
    mesa.onModal("FrmTipoVeiculo", [](ui::Form& form) {
        auto& tipo = static_cast<FrmTipoVeiculo&>(form);
        // A fatal assertion in a lambda leaves only the lambda; the outer test goes on once the
        // window has closed.
        ASSERT_TRUE(typing::showActive(tipo));
        EXPECT_EQ(tipo.TxtCodigo->text(), "001");
        typing::press(Qt::Key_Return);
        typing::type("bitrem simples");
        tipo.CmdGravar_Click();
    });
    digitaEm(janela.TxtTipoVeiculo, "5x");
    EXPECT_EQ(janela.TxtTipoVeiculo->text(), "5") << "letters are refused";
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messages().back().text,
              QStringLiteral("Atenção!!! Este tipo de Veiculo não está cadastrado. Deseja cadastrar?"));
    EXPECT_EQ(mesa.modalWindows(), QStringList{"FrmTipoVeiculo"});
    // The box takes the code that was really saved, handed on through the session, and not the 5
    // that was typed.
    EXPECT_EQ(janela.TxtTipoVeiculo->text(), "001");
    EXPECT_EQ(janela.LblDescTipoVeiculo->text(), "Bitrem Simples");
    // focusWidget is asked instead of hasFocus, because after the modal window this one is not
    // counted on to be active until showActive below.
    EXPECT_EQ(janela.focusWidget(), janela.TxtNChas1);
    // The vehicle window empties the field once it has read it, so a later lookup cannot pick up
    // this old code.
    EXPECT_TRUE(Sessao().CodigoSelecionadoTipoVeiculo.isEmpty());
    ASSERT_TRUE(typing::showActive(janela));

    // A type no one has is refused when the box is left.
    janela.TxtTipoVeiculo->setFocus();
    // Enter on an unknown type offers to register it, as above; merely leaving the box gives a
    // plain message and empties it.
    janela.TxtTipoVeiculo->setText("9");
    janela.TxtNChas1->setFocus();
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("Atenção!!! Este tipo de Veiculo não está cadastrado."));
    EXPECT_TRUE(janela.TxtTipoVeiculo->text().isEmpty());

    // A single digit reaches the table in its three-digit form, 001.
    janela.TxtTipoVeiculo->setText("1");
    janela.TxtNChas1->setFocus();
    janela.CmdGravar_Click();
    EXPECT_EQ(linha("ABC1234")["tipoveiculo"].toString(), "001");
}

TEST_F(Veiculo, AColourIsRegisteredOnTheSpotAndACancelledLookupKeepsTheColour) {
    guardaEm("Cor", "001", "AZUL");
    novo("abc1234", "Ana");
    // The place is typed first, because a colour box whose place is empty passes the focus to that
    // place, as TxtCor3 shows further down.
    digitaEm(janela.TxtLocal1, "Qualquer");
    digitaEm(janela.TxtCor, "az");
    EXPECT_EQ(janela.TxtCor->text(), "Azul") << "completed from the colours";
    // The completed part is selected, so further typing would replace "ul". Enter accepts the
    // match and puts in the name as registered, "AZUL".
    EXPECT_EQ(janela.TxtCor->selectedText(), "ul");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtCor->text(), "AZUL");
    EXPECT_TRUE(janela.TxtCapacidade->hasFocus());

    mesa.queueAnswer(ui::vbYes);
    mesa.onModal("FrmCor", [](ui::Form& form) {
        auto& cor = static_cast<FrmCor&>(form);
        ASSERT_TRUE(typing::showActive(cor));
        cor.TxtDescricao->setFocus();
        typing::type("verde musgo");
        cor.CmdGravar_Click();
    });
    digitaEm(janela.TxtLocal2, "Outra");
    digitaEm(janela.TxtCor2, "verde musgo");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("ATENÇÃO!!! Esta Cor não está cadastra. Deseja cadastrar?"));
    EXPECT_EQ(janela.TxtCor2->text(), "Verde Musgo");
    // The registered colour moves the focus on, just as a known colour does; activation comes only
    // afterwards, hence focusWidget.
    EXPECT_EQ(janela.focusWidget(), janela.TxtPlaca3);
    ASSERT_TRUE(typing::showActive(janela));

    // The lookup button closed without a pick leaves the colour as it was.
    janela.SSCommand9->click();
    EXPECT_EQ(mesa.modalWindows().back(), "PesquisaCor");
    EXPECT_EQ(janela.TxtCor2->text(), "Verde Musgo");

    // The colour waits for its trailer's place; one that is not registered
    // does not survive leaving its box.
    janela.TxtCor3->setFocus();
    EXPECT_TRUE(janela.TxtLocal3->hasFocus());
    typing::type("lugar");
    digitaEm(janela.TxtCor3, "roxo");
    EXPECT_EQ(janela.TxtCor3->text(), "Roxo");
    // The focus leaves without Enter, so registration is not offered and the unknown "Roxo" is
    // simply erased.
    janela.TxtPlaca4->setFocus();
    EXPECT_TRUE(janela.TxtCor3->text().isEmpty());

    janela.CmdGravar_Click();
    db::Recordset rs = linha("ABC1234");
    EXPECT_EQ(rs["cor"].toString(), "AZUL");
    EXPECT_EQ(rs["cor2"].toString(), "Verde Musgo");
}

TEST_F(Veiculo, ACityIsRegisteredUnderTheTypedNameAndACancelledLookupKeepsThePlace) {
    grava(teste.banco(), "Cidade", {{"Municipio", "Campinas"}, {"Estado", "SP"}, {"Cep", "___.___-___"}});
    novo("abc1234", "Ana");
    QString recebido;
    mesa.queueAnswer(ui::vbYes);
    // The script records what the session holds while the registry window is open and saves
    // nothing, as if the user had closed it unchanged.
    mesa.onModal("FrmCidade", [&](ui::Form&) { recebido = Sessao().CodigoSelecionadoCidade; });
    digitaEm(janela.TxtLocal2, "lugar novo");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("ATENÇÃO!!! Esta cidade não está cadastra. Deseja cadastrar?"));
    EXPECT_EQ(recebido, "Lugar Novo") << "the registry opens on the typed name";
    EXPECT_EQ(janela.TxtLocal2->text(), "Lugar Novo") << "nothing saved: the typed name comes back";
    EXPECT_TRUE(janela.LblEstado2->text().isEmpty());
    ASSERT_TRUE(typing::showActive(janela));

    // Four letters are completed to the stored city, and Enter then takes over its state as well.
    digitaEm(janela.TxtLocal1, "camp");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtLocal1->text(), "Campinas");
    EXPECT_EQ(janela.LblEstado1->text(), "SP");
    EXPECT_TRUE(janela.TxtAnoCor1->hasFocus());
    // No script is set for this lookup window, so it closes without a pick; both the place and its
    // state have to remain.
    janela.SSCommand2->click();
    EXPECT_EQ(mesa.modalWindows().back(), "PesquisaCidade");
    EXPECT_EQ(janela.TxtLocal1->text(), "Campinas");
    EXPECT_EQ(janela.LblEstado1->text(), "SP");
}

// The owner's city looked up by Enter in its empty box leaves the district
// typed; the city's lookup button starts it afresh.
TEST_F(Veiculo, TheOwnersCityLookupKeepsTheDistrictUnlessOpenedByItsButton) {
    grava(teste.banco(), "Cidade", {{"Municipio", "Campinas"}, {"Estado", "SP"}, {"Cep", "___.___-___"}});
    novo("abc1234", "Ana");
    // Writing the session field stands for picking a city. Set once, the script serves both passes
    // of the loop.
    mesa.onModal("PesquisaCidade", [](ui::Form&) { Sessao().CodigoSelecionadoCidade = "Campinas"; });
    const struct {
        const char* nome;
        bool botao;
        const char* bairro;
    } caminhos[] = {{"Enter", false, "Cambuí"}, {"the button", true, ""}};
    for (const auto& c : caminhos) {
        janela.Txtcidade->clear();
        // The district is put back before each pass, so both ways start from the same screen and
        // differ only in how the lookup is opened.
        janela.TxtBairro->setText(QStringLiteral("Cambuí"));
        if (c.botao) {
            janela.CmdPesquisa1->click();
        } else {
            janela.Txtcidade->setFocus();
            typing::press(Qt::Key_Return);
        }
        EXPECT_EQ(mesa.modalWindows().back(), "PesquisaCidade") << c.nome;
        EXPECT_EQ(janela.Txtcidade->text(), "Campinas") << c.nome;
        EXPECT_EQ(janela.LblEstado->text(), "SP") << c.nome;
        EXPECT_EQ(janela.TxtBairro->text(), QString::fromUtf8(c.bairro)) << c.nome;
        EXPECT_TRUE(janela.TxtBairro->hasFocus()) << c.nome;
    }
}

// The owner's city not stored, refused or registered on the spot, leaves
// the district typed; a district registered on the spot hands no city on.
TEST_F(Veiculo, TheOwnersCityRegisteredOnTheSpotKeepsTheDistrictAndADistrictHandsNoCityOn) {
    grava(teste.banco(), "Cidade", {{"Municipio", "Campinas"}, {"Estado", "SP"}, {"Cep", "___.___-___"}});
    novo("abc1234", "Ana");
    // Campinas is already stored, so the script only hands its name on; the window can then read
    // the state SP from that row.
    mesa.onModal("FrmCidade", [](ui::Form&) { Sessao().CodigoSelecionadoCidade = "Campinas"; });
    const struct {
        const char* nome;
        int resposta;
        const char* cidade;
    } caminhos[] = {{"No", ui::vbNo, ""}, {"Yes, Campinas saved", ui::vbYes, "Campinas"}};
    for (const auto& c : caminhos) {
        janela.Txtcidade->setText("Xyz");
        janela.TxtBairro->setText(QStringLiteral("Cambuí"));
        janela.Txtcidade->setFocus();
        mesa.queueAnswer(c.resposta);
        typing::press(Qt::Key_Return);
        EXPECT_EQ(mesa.messages().back().text, QStringLiteral("ATENÇÃO!!! Esta cidade não está cadastra. Deseja cadastrar?"))
            << c.nome;
        EXPECT_EQ(janela.Txtcidade->text(), QString::fromUtf8(c.cidade)) << c.nome;
        EXPECT_EQ(janela.TxtBairro->text(), QStringLiteral("Cambuí")) << c.nome;
    }
    EXPECT_EQ(janela.LblEstado->text(), "SP");

    mesa.onModal("FrmBairro", [this](ui::Form&) {
        // The script stores the district under the city on screen before handing its name on,
        // doing the work of a save in that window.
        grava(teste.banco(), "Bairro", {{"Cidade", "Campinas"}, {"Descricao", "Centro"}});
        Sessao().CodigoSelecionadoBairro = "Centro";
    });
    janela.TxtBairro->clear();
    janela.TxtBairro->setFocus();
    typing::type("centro");
    mesa.queueAnswer(ui::vbYes);
    typing::press(Qt::Key_Return);
    // FrmCidade appears once although the question came twice, because the No pass opened no
    // window.
    EXPECT_EQ(mesa.modalWindows(), (QStringList{"FrmCidade", "FrmBairro"}));
    EXPECT_EQ(janela.TxtBairro->text(), "Centro");
    // With a city on screen, registering a district must not leave that city in the session, where
    // another window could take it for a pick.
    EXPECT_TRUE(Sessao().CodigoSelecionadoCidade.isEmpty());
}

TEST_F(Veiculo, TheOwnerOfAStoredVehicleLendsHisDataAndEmptyingTheNameClearsThem) {
    guarda("AAA1111", "Transportes Silva",
           {{"endereco", "Rua A, 1"}, {"cidade", "Campinas"}, {"uf", "SP"}, {"optcpf", true}, {"cpf", "123.456.789-09"},
            {"celular2", "(19)9999-8888"}, {"RG", "123"}});
    // The owner's name is completed from owners of stored vehicles: "transp" becomes "Transportes
    // Silva". Nothing else is filled in until Enter.
    novo("bbb2222", "transp");
    EXPECT_EQ(janela.TxtNome->text(), "Transportes Silva");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtEndereco->text(), "Rua A, 1");
    EXPECT_EQ(janela.Txtcidade->text(), "Campinas");
    EXPECT_EQ(janela.LblEstado->text(), "SP");
    EXPECT_TRUE(janela.OptCpf->isChecked());
    EXPECT_EQ(janela.TxtCnpj->text(), "123.456.789-09");
    EXPECT_EQ(janela.TxtCelularR2->text(), "(19)9999-8888");
    EXPECT_TRUE(janela.TxtRg->text().isEmpty()) << "the identity card is not lent";
    EXPECT_TRUE(janela.OptCpf->hasFocus());

    janela.TxtNome->setFocus();
    janela.TxtNome->selectAll();
    // The name is emptied by a key press, as a user would do it. That drops the lent data and
    // returns the document to CNPJ, but leaves the new vehicle's plate.
    typing::press(Qt::Key_Delete);
    EXPECT_TRUE(janela.TxtEndereco->text().isEmpty());
    EXPECT_TRUE(janela.Txtcidade->text().isEmpty());
    EXPECT_TRUE(janela.LblEstado->text().isEmpty());
    EXPECT_TRUE(janela.OptCnpj->isChecked());
    EXPECT_EQ(janela.TxtCelularR2->text(), TelefoneVazio);
    EXPECT_EQ(janela.TxtPlaca->text(), "BBB2222") << "the vehicle stays";
}

TEST_F(Veiculo, TheExtraPhonesWindowsEditTheRegistrysNumbers) {
    novo("abc1234", "Ana");
    janela.TxtTelefoneR1->setText("(11)1111-1111");
    mesa.onModal("FrmTelefoneRV", [](ui::Form& form) {
        auto& telefones = static_cast<FrmTelefoneRV&>(form);
        // The phone window starts from the numbers in the registry's own boxes, including one not
        // yet saved.
        EXPECT_EQ(telefones.TxtTelefoneR1->text(), "(11)1111-1111");
        EXPECT_EQ(telefones.TxtTelefoneR3->text(), TelefoneVazio);
        telefones.TxtTelefoneR3->setText("(33)3333-3333");
    });
    janela.CmdTelefoneR_Click();
    mesa.onModal("FrmCelularTV", [](ui::Form& form) {
        auto& celulares = static_cast<FrmCelularTV&>(form);
        ASSERT_TRUE(typing::showActive(celulares));
        celulares.TxtCelular1->setFocus();
        typing::press(Qt::Key_Return);
        EXPECT_TRUE(celulares.TxtCelular2->hasFocus()) << "an empty number moves on too";
        celulares.TxtCelular2->setText("(22)2222-2222");
        // Clearing comes after the second number and before the third, so 22 must vanish and 44
        // must reach the registry and the table.
        celulares.CmdLimpar_Click();
        celulares.TxtCelular3->setText("(44)4444-4444");
    });
    janela.CmdCelularR_Click();
    EXPECT_EQ(janela.TxtTelefoneR3->text(), "(33)3333-3333");
    EXPECT_EQ(janela.TxtCelularR2->text(), TelefoneVazio);
    janela.CmdGravar_Click();
    db::Recordset rs = linha("ABC1234");
    EXPECT_EQ(rs["telefone1"].toString(), "(11)1111-1111");
    EXPECT_EQ(rs["telefone3"].toString(), "(33)3333-3333");
    EXPECT_EQ(rs["celular3"].toString(), "(44)4444-4444");
}

TEST_F(Veiculo, TheSheetPrintsTheVehicleShownOnly) {
    guarda("AAA1111", "Maria Dona", {{"caminhao", "Volvo FH"}, {"placa2", "TRL0001"}, {"EmpresaS", true}});
    guarda("BBB2222", "Outro Dono");
    // Printed documents are collected here instead of going to a printer, so the test can count
    // and read them.
    print::PrinterDiversion impressora;

    janela.cmdImprimir_Click();
    EXPECT_TRUE(mesa.messages().empty()) << "nothing to print without a vehicle";

    abre("aaa1111");
    // Cancelling must leave the printed list empty, so the size of 1 checked later comes from the
    // OK answer alone.
    mesa.queueAnswer(ui::vbCancel);
    janela.cmdImprimir_Click();
    EXPECT_EQ(mesa.messages().back().text, "Pronto para imprimir?");
    EXPECT_EQ(mesa.messages().back().style, 65);
    EXPECT_TRUE(impressora.printed().empty());

    mesa.queueAnswer(ui::vbOK);
    janela.cmdImprimir_Click();
    ASSERT_EQ(impressora.printed().size(), 1u);
    const QStringList textos = impressora.printed()[0].texts(0);
    EXPECT_TRUE(textos.contains(QStringLiteral("Ficha do Veículo")));
    EXPECT_TRUE(textos.contains("Maria Dona"));
    EXPECT_TRUE(textos.contains("TRL0001"));
    // The second vehicle is stored as well, so a sheet built from the whole table instead of the
    // plate shown would print its owner here.
    EXPECT_FALSE(textos.contains("Outro Dono"));
    EXPECT_EQ(janela.TxtNome->text(), "Maria Dona") << "the fields stay after printing";
}

TEST_F(Veiculo, EnterOnTheOptionsMovesOnAndEnablesTheirBoxes) {
    novo("abc1234", "Ana");
    // "No" is already chosen for a new vehicle, so Enter confirms it: the tracker box is disabled
    // and skipped, and the focus goes to the next question.
    janela.OptNaoR->setFocus();
    typing::press(Qt::Key_Return);
    EXPECT_FALSE(janela.TxtTipoRastreador->isEnabled());
    EXPECT_TRUE(janela.OptNaoF->hasFocus());
    janela.OptSimR->setChecked(true);
    janela.OptSimR->setFocus();
    typing::press(Qt::Key_Return);
    EXPECT_TRUE(janela.TxtTipoRastreador->isEnabled());
    EXPECT_TRUE(janela.TxtTipoRastreador->hasFocus());

    // Focus alone does not choose an option here. Enter acts only on the chosen answer, so on the
    // unchosen "yes" it neither moves nor enables a box.
    janela.OptSimE->setFocus();
    typing::press(Qt::Key_Return);
    EXPECT_TRUE(janela.OptSimE->hasFocus()) << "Sim not chosen: nothing happens";
    janela.OptNaoE->setFocus();
    typing::press(Qt::Key_Return);
    EXPECT_FALSE(janela.TxtFrota->isEnabled());
    EXPECT_TRUE(janela.TxtModeloChassi->hasFocus());
}

TEST(TipoVeiculo, TheLookupListsDescriptionsInTheirOrderWithTheCodeInItsColumn) {
    RegistraJanelasFrota();
    BancoDeTeste teste;
    guardaTipos(teste, {{"001", "Truck"}, {"002", "Bitrem Com Trinta Caracteres X"}, {"003", "Carreta"}});
    ui::ScriptedDesktop mesa;
    PesquisaTipoVeiculo pesquisa;
    pesquisa.showModeless();
    ASSERT_EQ(pesquisa.Lista->count(), 3);
    // This description is exactly 30 characters long, the width of the column. "Carreta" has 7 and
    // gets 23 spaces, so the codes line up.
    EXPECT_EQ(pesquisa.Lista->text(0), "Bitrem Com Trinta Caracteres X - 002");
    EXPECT_EQ(pesquisa.Lista->text(1), "Carreta                        - 003");
    // Rows follow the description, not the code: Bitrem, Carreta, Truck. Row 2 is therefore Truck,
    // and its code 001 is handed on.
    pesquisa.Lista->setCurrentRow(2);
    pesquisa.Lista_Click();
    EXPECT_EQ(Sessao().CodigoSelecionadoTipoVeiculo, "001");
    pesquisa.unload();
}

// A type, chassis model, brand or colour a box kept unread while another desk
// held the file, or one another desk deleted before the save, stores no
// vehicle; what was typed stays.
TEST_F(Veiculo, ACodeOrNameNotRegisteredStoresNoVehicle) {
    guardaEm("Cor", "001", "AZUL");
    // The first three values were never registered; the colour is registered but deleted from
    // another connection just before its save, so the save has to look the tables up again.
    struct Caso {
        ui::TextBox* caixa;
        const char* texto;
        const char* excluiOutra;  // what another desk deletes first, or null
        const char* mensagem;
    } casos[] = {
        {janela.TxtTipoVeiculo, "009", nullptr, "Atenção!!! Este tipo de Veiculo não está cadastrado."},
        {janela.TxtModeloChassi, "008", nullptr, "Atenção!!! Este modelo de chassi não está cadastrado."},
        {janela.TxtMarca2, "VOLVO", nullptr, "ATENÇÃO!!! Esta marca não está cadastra."},
        {janela.TxtCor, "AZUL", "DELETE FROM Cor", "ATENÇÃO!!! Esta Cor não está cadastra."},
    };
    novo("abc1d23", "Ana");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // The focus is elsewhere, so neither Enter nor leaving the box checks the text, and the
        // save itself has to refuse it.
        c.caixa->setText(c.texto);
        if (c.excluiOutra) teste.outraEstacao().execute(c.excluiOutra);
        // The position is noted so that only messages from this save are compared; there must be
        // exactly one.
        const qsizetype ditas = mesa.messageTexts().size();
        janela.CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(quantos(), 0);
        EXPECT_EQ(c.caixa->text(), c.texto);
        // The refused save kept the screen, so one vehicle serves all the cases. The box is
        // emptied so the next case fails for its own value.
        c.caixa->clear();
    }
}
