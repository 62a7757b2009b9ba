/*
 * Drives the company registration window by keystrokes, focus moves and direct calls to its button
 * handlers, then compares boxes, labels, messages and stored rows. The fixture seeds banks,
 * agencies, an account, cities and a district before it shows the window, so the lookups have rows
 * to find. Messages and modal windows are answered by a scripted desktop, whose answers must be
 * queued before the key or call that raises the question. Codes picked in other windows travel
 * through the global Sessao(), and a second connection plays another desk writing to the same
 * tables. Most boxes refuse the focus until both names are filled, so the tests fill the names
 * first.
 */
#include "ArquivoPresoContado.h"
#include "BancoDeTeste.h"
#include "Linhas.h"
#include "OutraMesa.h"
#include "Typing.h"

#include "accounts/FrmContaCorrente.h"
#include "accounts/FrmEmpresa.h"
#include "accounts/Janelas.h"
#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "registries/Janelas.h"

#include <QTest>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

namespace {

// Opens the table afresh at each call, so a check made after a save seeks in what is stored and
// not in the boxes. When the code is absent the recordset comes back with noMatch() true, and a
// test that expects a row should check that before it reads fields.
db::Recordset empresa(const db::Database& banco, const QString& codigo) {
    db::Recordset rs = banco.openTable("Empresa");
    rs.setIndex("Empresa1");
    rs.seek({codigo});
    return rs;
}

// The CNPJ box with nothing typed. The same text is expected on screen and in the Cgc column,
// because an untouched mask is saved with its underscores.
const QString SemCnpj = QStringLiteral("__.___.___/____-__");
// Compared letter for letter with what the window says, punctuation included. The refusals of a
// new company and of a change both give this text.
const QString NomeRepetido = QStringLiteral(
    "Atenção!!! Você esta tentando gravar o nome de um empresa já cadastrado no sistema com outro código. VERIFIQUE!!!");

// The window is built as a member, before SetUp runs, but shown only at the end of SetUp. Whatever
// it must find on opening, such as the session title and the seeded rows, has to be in place
// before showModeless().
class Empresa : public ::testing::Test {
public:
    void SetUp() override {
        RegistraJanelasCadastros();
        RegistraJanelasContas();
        Sessao().MsgTitulo = "Transportes";
        const db::Database& banco = teste.banco();
        grava(banco, "Banco", {{"codigo", "001"}, {"nome", "Banco Do Brasil"}, {"abreviacao", "BB"}});
        grava(banco, "Agencia", {{"codigo", "001"}, {"agencia", "12a"}, {"nome", "Centro"}});
        // Agency 99 exists, but only under bank 237. Typed under bank 001 it must be refused,
        // which shows that the pair of bank and agency is sought and not the agency alone.
        grava(banco, "Agencia", {{"codigo", "237"}, {"agencia", "99"}, {"nome", "Outro Banco"}});
        grava(banco, "ContaCorrente", {{"codigo", "001"}, {"agencia", "12a"}, {"conta", "500-1"}, {"correntista", "Silva"}});
        grava(banco, "Cidade", {{"Municipio", "CURITIBA"}, {"Estado", "PR"}, {"Cep", "080.000-000"}});
        // Curitiba has a postcode of its own and Vila Nova only a blank mask, so the two cities
        // take the two paths of the postcode filling. The district below carries a different
        // postcode from its city, 080.010-000 against 080.000-000, to tell which of them filled
        // the box.
        grava(banco, "Cidade", {{"Municipio", "Vila Nova"}, {"Estado", "SC"}, {"Cep", "___.___-___"}});
        grava(banco, "Bairro", {{"Cidade", "CURITIBA"}, {"Descricao", "Centro"}, {"Estado", "PR"}, {"Cep", "080.010-000"}});
        janela.showModeless();
        // Keystrokes go to the widget with the focus, so the window must be active first. A fatal
        // failure here makes the framework skip the test body instead of typing into nothing.
        ASSERT_TRUE(typing::showActive(janela));
    }
    void TearDown() override {
        // Runs before the members are destroyed, so the window is unloaded while its database and
        // desktop still exist.
        if (janela.isVisible()) janela.unload();
    }

    // The names every field after them waits for.
    void nomes(const QString& razao, const QString& fantasia) {
        // Only the first box is focused by hand: Enter on it moves to the trade name, and Enter
        // there moves on to the CNPJ box. Callers rely on that last step and may type the CNPJ
        // straight away.
        janela.TxtEmpresa->setFocus();
        typing::type(razao);
        typing::press(Qt::Key_Return);
        typing::type(fantasia);
        typing::press(Qt::Key_Return);
    }
    void enter(QWidget* caixa, const QString& texto) {
        // Nothing is cleared here. The text lands on whatever the box holds or has selected once
        // it gains the focus; the code box, for one, selects its content, so "2" replaces the code
        // shown instead of being added to it.
        caixa->setFocus();
        typing::type(texto);
        typing::press(Qt::Key_Return);
    }

    // Keep this order. Members are built from the top and destroyed from the bottom, so the window
    // goes first, then the desktop that answers it, and the database last.
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmEmpresa janela;
};

}  // namespace

// Follows one new company from the proposed code to the stored row. The table starts empty, so the
// proposal is 001, and it comes selected so that typing replaces it.
TEST_F(Empresa, ANewCompanyIsStoredUnderTheNextCodeWithItsMasksAsShown) {
    EXPECT_EQ(janela.TxtCodigo->text(), "001");
    EXPECT_EQ(janela.TxtCodigo->selectedText(), "001");
    EXPECT_EQ(janela.estado(), EstadoRegistro::Ocioso);

    // A code typed beyond the proposal does not stay.
    typing::type("7");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtCodigo->text(), "001");
    EXPECT_EQ(janela.estado(), EstadoRegistro::Novo);
    EXPECT_TRUE(janela.TxtEmpresa->hasFocus());
    // The leading space is dropped and each word gets a capital, while the letter after the slash
    // stays small: " transportes silva s/a" becomes "Transportes Silva S/a".
    typing::type(" transportes silva s/a");
    EXPECT_EQ(janela.TxtEmpresa->text(), "Transportes Silva S/a");
    typing::press(Qt::Key_Return);
    EXPECT_TRUE(janela.TxtFantasia->hasFocus());
    typing::type("silva");
    typing::press(Qt::Key_Return);
    EXPECT_TRUE(janela.TxtCnpj->hasFocus());
    janela.TxtInscricao->setFocus();
    typing::type("ab-12");
    EXPECT_EQ(janela.TxtInscricao->text(), "AB-12");

    // Another desk takes the proposed code meanwhile: the save takes the next.
    grava(teste.outraEstacao(), "Empresa", {{"Codigo", "001"}, {"Empresa", "Outra"}, {"Abreviacao", "Outra"}});
    janela.CmdGravar_Click();
    db::Recordset rs = empresa(teste.banco(), "002");
    ASSERT_FALSE(rs.noMatch());
    EXPECT_EQ(rs["Empresa"].toString(), "Transportes Silva S/a");
    EXPECT_EQ(rs["Abreviacao"].toString(), "Silva");
    EXPECT_EQ(rs["Inscricao"].toString(), "AB-12");
    // Masked boxes left alone are stored as they look, not as empty text. The postcode mask begins
    // with a fixed 0, hence "0__.___-___", while the bank box has no mask and is stored empty.
    EXPECT_EQ(rs["Cgc"].toString(), SemCnpj);
    EXPECT_EQ(rs["Telefone"].toString(), "(__)____-____");
    EXPECT_EQ(rs["Fax"].toString(), "____-____");
    EXPECT_EQ(rs["Cep"].toString(), "0__.___-___");
    EXPECT_EQ(rs["Banco"].toString(), "");
    // A null would also read as empty text, so the account is tested for null apart: a box left
    // blank must store an empty string.
    EXPECT_FALSE(rs["Conta"].isNull());
    EXPECT_EQ(Sessao().CodigoSelecionadoEmpresa, "002");
    // The code shown went to the other desk: the clerk is told the company's own.
    EXPECT_EQ(mesa.messageTexts(), QStringList{QStringLiteral("Atenção!!! O código 001 foi usado por outro usuário. "
                                                              "Este registro foi gravado com o código 002.")});

    // The window stands ready for the next company.
    EXPECT_EQ(janela.TxtCodigo->text(), "003");
    // The next proposal follows the highest code now stored: 001 from the other desk and 002 from
    // this save give 003. The names must be cleared with it, or the next company would begin with
    // this one's.
    EXPECT_TRUE(janela.TxtEmpresa->text().isEmpty());
    EXPECT_EQ(janela.estado(), EstadoRegistro::Ocioso);
}

// Enter on the code proposed when the box was entered, after another desk
// stored a company under it: a new company, never the other desk's shown as
// if asked for (and then changed unaware). Typed, the same code shows it.
TEST_F(Empresa, AProposedCodeTakenMeanwhileStaysANewCompany) {
    // The proposal must be on screen before the other desk writes. Were the row stored first, the
    // window would propose 002 and the clash would not arise.
    ASSERT_EQ(janela.TxtCodigo->text(), "001");
    grava(teste.outraEstacao(), "Empresa", {{"Codigo", "001"}, {"Empresa", "Outra"}, {"Abreviacao", "Outra"}});
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.estado(), EstadoRegistro::Novo);
    EXPECT_TRUE(janela.TxtEmpresa->text().isEmpty());
    EXPECT_TRUE(janela.TxtEmpresa->hasFocus());
    nomes("transportes silva s/a", "silva");
    janela.CmdGravar_Click();
    // Both rows are read back: the other desk's 001 must be unchanged, and this company must have
    // moved to 002.
    EXPECT_EQ(empresa(teste.banco(), "001")["Empresa"].toString(), "Outra");
    EXPECT_EQ(empresa(teste.banco(), "002")["Empresa"].toString(), "Transportes Silva S/a");

    janela.TxtCodigo->setFocus();
    // The typed "1" is completed to "001" and looked up, so the state becomes Existente. The same
    // code merely left as proposed gave Novo above; what differs is whether the user typed it.
    typing::type("1");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.estado(), EstadoRegistro::Existente);
    EXPECT_EQ(janela.TxtEmpresa->text(), "Outra");
}

// The names go in with setText, which skips the lookup that Enter does on the name box. The
// refusal can then come only from the check made by the save itself.
TEST_F(Empresa, ALegalNameStoredInAnyLetterCaseIsRefused) {
    grava(teste.banco(), "Empresa", {{"Codigo", "001"}, {"Empresa", "Transportes Silva"}, {"Abreviacao", "Silva"}});
    janela.TxtEmpresa->setText("TRANSPORTES SILVA");
    janela.TxtFantasia->setText("Outra");
    janela.CmdGravar_Click();
    EXPECT_EQ(mesa.messageTexts(), QStringList{NomeRepetido});
    EXPECT_EQ(mesa.beeps(), 1);
    EXPECT_EQ(teste.banco().openTable("Empresa").recordCount(), 1);
    EXPECT_TRUE(janela.TxtEmpresa->text().isEmpty());
    EXPECT_EQ(janela.estado(), EstadoRegistro::Ocioso);

    // Another desk saves the same new name at the moment this one does.
    ASSERT_TRUE(janela.TxtCodigo->hasFocus());
    // The refusal left the window idle with the focus on the code, so Enter has to accept the
    // proposed code again before a second company can be saved.
    typing::press(Qt::Key_Return);
    janela.TxtEmpresa->setText("Transportes Souza");
    janela.TxtFantasia->setText("Souza");
    enquantoOutraMesaEscreve(
        teste,
        [](const db::Database& outra) {
            grava(outra, "Empresa", {{"Codigo", "002"}, {"Empresa", "TRANSPORTES SOUZA"}, {"Abreviacao", "Souza"}});
        },
        [this] { janela.CmdGravar_Click(); });
    // The name was free when this desk filled its boxes, so a check made before the write began
    // would have let it through. The other desk's row also uses code 002, yet the message must be
    // the one about the name, and the count of 2 shows that only the other desk's row was added.
    EXPECT_EQ(mesa.messageTexts(), (QStringList{NomeRepetido, NomeRepetido}));
    EXPECT_EQ(teste.banco().openTable("Empresa").recordCount(), 2);
}

// The check digits of 11.222.333/0001 are 81. The weighted sum of the first twelve digits is 102,
// which leaves 3 when divided by 11, so the first is 11 - 3 = 8; with that 8 included the sum is
// 120, which leaves 10, so the second is 1. A number ending in 82 therefore raises the question.
TEST_F(Empresa, AWrongCnpjStaysOnlyWhenTheUserSaysSo) {
    nomes("Silva", "Silva");
    ASSERT_TRUE(janela.TxtCnpj->hasFocus());
    typing::type("11222333000182");
    // Queued before the Tab, because the question is asked and answered while that key is still
    // being handled.
    mesa.queueAnswer(ui::vbNo);
    typing::press(Qt::Key_Tab);
    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(mesa.messages()[0].text,
              QStringLiteral("( Cgc Informado não está Correto ) Você deseja gravar o Cgc mesmo assim?"));
    EXPECT_EQ(mesa.messages()[0].style, 68);
    // No empties the box back to its mask and holds the focus there, so the second attempt below
    // can be typed without clearing anything.
    EXPECT_EQ(janela.TxtCnpj->text(), SemCnpj);
    EXPECT_TRUE(janela.TxtCnpj->hasFocus());

    typing::type("11222333000182");
    mesa.queueAnswer(ui::vbYes);
    typing::press(Qt::Key_Return);
    EXPECT_TRUE(janela.TxtInscricao->hasFocus());
    EXPECT_EQ(janela.TxtCnpj->text(), "11.222.333/0001-82");

    // A right number and an untouched box pass without a question.
    janela.TxtCnpj->setFocus();
    janela.TxtCnpj->setText("11.222.333/0001-81");
    janela.TxtInscricao->setFocus();
    janela.TxtCnpj->setFocus();
    janela.TxtCnpj->setText(SemCnpj);
    janela.TxtInscricao->setFocus();
    // Still the two questions from the wrong number, one answered No and one Yes. Leaving the box
    // runs the check even on text put there by setText, so both silent passes were really checked.
    EXPECT_EQ(mesa.messages().size(), 2u);

    // The new CNPJs carry letters in their base: typed in small letters, kept in capitals.
    janela.TxtCnpj->setFocus();
    // A letter counts as its character code less 48, so A is 17 and E is 21. The sums are then 459
    // and 424, leaving 8 and 6 when divided by 11, which gives the check digits 3 and 5. The
    // number is right and no third question may appear.
    typing::type("12abc34501de35");
    janela.TxtInscricao->setFocus();
    EXPECT_EQ(janela.TxtCnpj->text(), "12.ABC.345/01DE-35");
    EXPECT_EQ(mesa.messages().size(), 2u);
}

// The city sets the state and a first postcode, then the district replaces that postcode with its
// own. The order matters, since the district is the more precise of the two.
TEST_F(Empresa, TheCityAndDistrictFillTheStateAndThePostcode) {
    nomes("Silva", "Silva");
    janela.Txtcidade->setFocus();
    typing::type("cur");
    EXPECT_EQ(janela.Txtcidade->text(), "Curitiba");
    // The completed part is selected, so a further letter replaces "itiba" instead of following
    // it. The row holds "CURITIBA", but the box shows it with a single capital.
    EXPECT_EQ(janela.Txtcidade->selectedText(), "itiba");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.LblEstado->text(), "PR");
    EXPECT_EQ(janela.txtCep->text(), "080.000-000");
    EXPECT_TRUE(janela.TxtBairro->hasFocus());
    typing::type("centro");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.txtCep->text(), "080.010-000");
    EXPECT_TRUE(janela.txtCep->hasFocus());
    typing::press(Qt::Key_Return);
    EXPECT_TRUE(janela.TxtBanco->hasFocus());

    // A city without a postcode keeps the box's; emptying the city resets it and the state.
    QTest::mouseClick(janela.Txtcidade, Qt::LeftButton);
    EXPECT_EQ(janela.txtCep->text(), "0__.___-___");
    EXPECT_TRUE(janela.LblEstado->text().isEmpty());
    EXPECT_EQ(janela.TxtBairro->text(), "Centro");
    enter(janela.Txtcidade, "vila nova");
    EXPECT_EQ(janela.LblEstado->text(), "SC");
    // The city's row holds "___.___-___" without the leading 0. The box keeping its own
    // "0__.___-___" shows that the blank postcode was not copied over it.
    EXPECT_EQ(janela.txtCep->text(), "0__.___-___");
}

// The city looked up by Enter in its empty box leaves the district typed;
// the city's lookup button starts it afresh.
TEST_F(Empresa, TheCityLookupKeepsTheDistrictUnlessOpenedByItsButton) {
    nomes("Silva", "Silva");
    // Stands in for the user choosing a city. The search window hands its choice back through
    // Sessao(), so setting that field is all the handler has to do.
    mesa.onModal("PesquisaCidade", [](ui::Form&) { Sessao().CodigoSelecionadoCidade = "Vila Nova"; });
    const struct {
        const char* nome;
        bool botao;
        const char* bairro;
    } caminhos[] = {{"Enter", false, "Centro"}, {"the button", true, ""}};
    for (const auto& c : caminhos) {
        // The city must be empty, or Enter would look up its text instead of opening the search.
        // The district is put back on each pass because the two paths leave it differently.
        janela.Txtcidade->clear();
        janela.TxtBairro->setText("Centro");
        if (c.botao) {
            janela.CmdPesquisa1->click();
        } else {
            janela.Txtcidade->setFocus();
            typing::press(Qt::Key_Return);
        }
        EXPECT_EQ(mesa.modalWindows().back(), "PesquisaCidade") << c.nome;
        EXPECT_EQ(janela.Txtcidade->text(), "Vila Nova") << c.nome;
        EXPECT_EQ(janela.TxtBairro->text(), QString::fromUtf8(c.bairro)) << c.nome;
    }
}

// The district registry opened on the spot starts with the name typed and the city of the address.
TEST_F(Empresa, ADistrictNotStoredIsRegisteredWithTheNameTyped) {
    nomes("Silva", "Silva");
    // Enter on the city moves to the district box, which is why the district is typed below with
    // no setFocus. The city also has to be confirmed first for the registry to receive it.
    enter(janela.Txtcidade, "curitiba");
    mesa.queueAnswer(ui::vbYes);
    mesa.onModal("FrmBairro", [](ui::Form&) {
        EXPECT_EQ(Sessao().CodigoSelecionadoBairro, "Batel");
        EXPECT_EQ(Sessao().CodigoSelecionadoCidade, "Curitiba");
    });
    typing::type("batel");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messageTexts(), QStringList{QStringLiteral("Atenção!!! Este bairro não está cadastro. Deseja cadastrar?")});
    // The handler registers no district, and the typed name stays in the box all the same, with
    // its capital.
    EXPECT_EQ(janela.TxtBairro->text(), "Batel");
}

// Bank, agency and account form a chain in which each is sought under the one before. A refused
// value is emptied and the focus stays on its box, so every correction below is typed straight
// over the refusal.
TEST_F(Empresa, TheBankAgencyAndAccountAreOnlyThoseRegistered) {
    // Nothing after the names can be entered before them.
    janela.TxtBanco->setFocus();
    EXPECT_TRUE(janela.TxtEmpresa->hasFocus());
    nomes("Silva", "Silva");
    janela.TxtConta->setFocus();
    EXPECT_TRUE(janela.TxtBanco->hasFocus());

    typing::type("9");
    typing::press(Qt::Key_Tab);
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("Atenção!!! O banco que você informou não está cadastrado, VERIFIQUE."));
    EXPECT_TRUE(janela.TxtBanco->text().isEmpty());
    EXPECT_TRUE(janela.TxtBanco->hasFocus());

    // The code is completed with zeros before the lookup, "1" to "001". The label takes the bank's
    // abbreviation, "BB", and not its full name.
    typing::type("1");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtBanco->text(), "001");
    EXPECT_EQ(janela.LblDescBanco->text(), "BB");
    EXPECT_TRUE(janela.TxtAgencia->hasFocus());
    // An agency of another bank is refused on leaving.
    typing::type("99");
    typing::press(Qt::Key_Tab);
    EXPECT_EQ(mesa.messages().back().text,
              QStringLiteral("Atenção!!! A agência que você informou não está cadastrada ou não está relacionada a este "
                             "banco, VERIFIQUE."));
    EXPECT_TRUE(janela.TxtAgencia->hasFocus());
    // The agency is stored as "12a", so it must be found whatever the case of its letters.
    typing::type("12A");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.LblDescAgencia->text(), "Centro");
    typing::type("999");
    typing::press(Qt::Key_Tab);
    EXPECT_EQ(mesa.messages().back().text,
              QStringLiteral("Atenção!!! A conta que você informou não está cadastra ou não está relacionada a esta "
                             "agência, VERIFIQUE."));
    EXPECT_TRUE(janela.TxtConta->text().isEmpty());
    typing::type("500-1");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.LblDescConta->text(), "Silva");
    EXPECT_EQ(janela.focusWidget(), janela.CmdGravar);
    // One message for each refused value: bank 9, agency 99 and account 999. The accepted ones
    // added none.
    EXPECT_EQ(mesa.messages().size(), 3u);

    // Emptying the bank empties everything that hangs on it.
    QTest::mouseClick(janela.TxtBanco, Qt::LeftButton);
    for (QLineEdit* caixa : std::initializer_list<QLineEdit*>{janela.TxtBanco, janela.TxtAgencia, janela.TxtConta})
        EXPECT_TRUE(caixa->text().isEmpty());
    EXPECT_TRUE(janela.LblDescConta->text().isEmpty());
}

// The account registry takes the company's bank and agency and hands back what it saved.
TEST_F(Empresa, AnAccountNotStoredIsRegisteredUnderTheCompanysBankAndAgency) {
    nomes("Silva", "Silva");
    enter(janela.TxtBanco, "1");
    typing::type("12a");
    typing::press(Qt::Key_Return);
    // Both the answer and the handler are used inside the Enter pressed further down on account
    // 600-9. The handler's checks therefore run in the middle of that key press, before it
    // returns.
    mesa.queueAnswer(ui::vbYes);
    mesa.onModal("FrmContaCorrente", [](ui::Form& form) {
        auto& registro = static_cast<FrmContaCorrente&>(form);
        // The registry needs to be the active window, or the keys typed in this handler would not
        // reach it.
        ASSERT_TRUE(typing::showActive(registro));
        EXPECT_EQ(registro.TxtBanco->text(), "001");
        EXPECT_EQ(registro.TxtAgencia->text(), "12a");
        // Only the bank and the agency are passed on. The number typed in the company window,
        // 600-9, is not, so the user types the account afresh here.
        EXPECT_TRUE(registro.TxtConta->text().isEmpty());
        EXPECT_EQ(registro.focusWidget(), registro.TxtConta);
        typing::type("600-1");
        typing::press(Qt::Key_Return);
        typing::type("transportes silva");
        registro.TxtSaldoCInicial->setFocus();
        typing::type("0");
        registro.CmdGravar_Click();
    });
    typing::type("600-9");
    typing::press(Qt::Key_Return);
    // The modal registry took the activation, so the company window must get it back. The account
    // expected next is 600-1, the one saved in the registry, and not the 600-9 first typed.
    ASSERT_TRUE(typing::showActive(janela));
    EXPECT_EQ(janela.TxtConta->text(), "600-1");
    EXPECT_EQ(janela.LblDescConta->text(), "Transportes Silva");
    EXPECT_EQ(janela.focusWidget(), janela.CmdGravar);
    EXPECT_EQ(Sessao().CodigoSelecionadoContaCorrente, "600-1");

    janela.CmdGravar_Click();
    db::Recordset rs = empresa(teste.banco(), "001");
    EXPECT_EQ(rs["Banco"].toString(), "001");
    EXPECT_EQ(rs["DescBanco"].toString(), "BB");
    EXPECT_EQ(rs["Agencia"].toString(), "12a");
    EXPECT_EQ(rs["DescAgencia"].toString(), "Centro");
    EXPECT_EQ(rs["Conta"].toString(), "600-1");
    EXPECT_EQ(rs["DescConta"].toString(), "Transportes Silva");
}

// Showing a company replaces every field: nothing of the one shown before stays.
TEST_F(Empresa, ShowingACompanyReplacesEveryField) {
    // One company has every column filled and the next only its code and names. Showing them in
    // this order would reveal a box or label that keeps the first one's value.
    grava(teste.banco(), "Empresa",
          {{"Codigo", "001"}, {"Empresa", "Alfa"}, {"Abreviacao", "Alfa"}, {"Endereco", "Rua A"}, {"Cidade", "Curitiba"},
           {"Bairro", "Centro"}, {"Uf", "PR"}, {"Cep", "080.010-000"}, {"Cgc", "11.222.333/0001-81"},
           {"Inscricao", "123"}, {"Telefone", "(41)3333-4444"}, {"Fax", "5555-6666"}, {"Banco", "001"},
           {"DescBanco", "BB"}, {"Agencia", "12a"}, {"DescAgencia", "Centro"}, {"Conta", "500-1"}, {"DescConta", "Silva"}});
    grava(teste.banco(), "Empresa", {{"Codigo", "002"}, {"Empresa", "Beta"}, {"Abreviacao", "Beta"}});
    typing::type("1");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.estado(), EstadoRegistro::Existente);
    EXPECT_EQ(janela.TxtCnpj->text(), "11.222.333/0001-81");
    EXPECT_EQ(janela.LblDescConta->text(), "Silva");
    EXPECT_EQ(janela.txtCep->text(), "080.010-000");
    EXPECT_TRUE(janela.TxtEmpresa->hasFocus());

    // The other company's name and Enter: it comes with its own code.
    janela.TxtEmpresa->selectAll();
    typing::type("beta");
    // Enter on the name box looks the name up in any letter case and loads the whole row, its code
    // included, so the window passes from 001 to 002.
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtCodigo->text(), "002");
    EXPECT_EQ(janela.TxtEmpresa->text(), "Beta");
    EXPECT_EQ(janela.estado(), EstadoRegistro::Existente);
    for (QLineEdit* caixa : std::initializer_list<QLineEdit*>{janela.TxtEndereco, janela.Txtcidade, janela.TxtBairro,
                                                               janela.TxtInscricao, janela.TxtBanco, janela.TxtAgencia,
                                                               janela.TxtConta})
        EXPECT_TRUE(caixa->text().isEmpty()) << caixa->objectName().toStdString();
    for (QLabel* rotulo : std::initializer_list<QLabel*>{janela.LblEstado, janela.LblDescBanco, janela.LblDescAgencia,
                                                          janela.LblDescConta})
        EXPECT_TRUE(rotulo->text().isEmpty()) << rotulo->objectName().toStdString();
    // Masked boxes go back to their blank masks, not to empty text, so they are compared apart
    // from the plain boxes above.
    EXPECT_EQ(janela.TxtCnpj->text(), SemCnpj);
    EXPECT_EQ(janela.TxtTelefone->text(), "(__)____-____");
    EXPECT_EQ(janela.txtCep->text(), "0__.___-___");

    // A change to another company's name is refused; its own goes through.
    janela.TxtEmpresa->setText("Alfa");
    janela.CmdAlterar_Click();
    EXPECT_EQ(mesa.messageTexts(), QStringList{NomeRepetido});
    EXPECT_EQ(empresa(teste.banco(), "002")["Empresa"].toString(), "Beta");
    // The refused change is dropped by loading the company again. The name then stays "Beta", so
    // the check for repeated names must pass over the company's own row.
    enter(janela.TxtCodigo, "2");
    janela.TxtFantasia->setText("Beta Transportes");
    janela.CmdAlterar_Click();
    EXPECT_EQ(empresa(teste.banco(), "002")["Abreviacao"].toString(), "Beta Transportes");
    EXPECT_EQ(Sessao().CodigoSelecionadoEmpresa, "002");

    // Erasing the name abandons the company; a delete answered Yes removes it.
    enter(janela.TxtCodigo, "1");
    janela.TxtEmpresa->setFocus();
    janela.TxtEmpresa->selectAll();
    // Deleting the selected name empties the box, and that alone returns the window to the code
    // with the next proposal. Codes 001 and 002 are stored, so it is 003; no row is deleted by
    // this.
    typing::press(Qt::Key_Backspace);
    EXPECT_TRUE(janela.TxtCodigo->hasFocus());
    EXPECT_EQ(janela.TxtCodigo->text(), "003");
    EXPECT_TRUE(janela.TxtFantasia->text().isEmpty());
    enter(janela.TxtCodigo, "1");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    EXPECT_TRUE(empresa(teste.banco(), "001").noMatch());
    EXPECT_EQ(janela.estado(), EstadoRegistro::Ocioso);
}

// A name that is not stored with no code to go with it.
TEST_F(Empresa, ANewNameWithoutACodeIsRefused) {
    janela.TxtEmpresa->setFocus();
    // Cleared after the focus has moved to the name, so the code box has no leaving step
    // afterwards that could put a proposal back.
    janela.TxtCodigo->clear();
    typing::type("nova");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messageTexts(),
              QStringList{QStringLiteral("Atenção!!! Você deve preencher o codigo do empresa de um registro novo.")});
    // This refusal is silent, while the one for a repeated name beeps once.
    EXPECT_EQ(mesa.beeps(), 0);
    EXPECT_TRUE(janela.TxtEmpresa->text().isEmpty());
    EXPECT_TRUE(janela.TxtCodigo->hasFocus());
}

// Nothing is typed before the names: a box entered sooner sends the focus to
// the first name still empty. Enter then runs along the boxes, past the
// buttons between them.
TEST_F(Empresa, TheBoxesWaitForTheNamesAndEnterRunsAlongThem) {
    const std::initializer_list<QWidget*> depoisDosNomes = {janela.TxtCnpj,   janela.TxtInscricao, janela.TxtTelefone,
                                                             janela.TxtFax,    janela.TxtEndereco,  janela.Txtcidade,
                                                             janela.TxtBairro, janela.txtCep,       janela.TxtBanco,
                                                             janela.TxtAgencia, janela.TxtConta};
    for (QWidget* caixa : depoisDosNomes) {
        // The focus goes back to the code before each box, so every pass is a fresh entry and no
        // box passes because the focus was already where the last one sent it.
        janela.TxtCodigo->setFocus();
        caixa->setFocus();
        EXPECT_TRUE(janela.TxtEmpresa->hasFocus()) << caixa->objectName().toStdString();
    }
    // Text put in without Enter is enough: a box being entered looks at what the names hold, not
    // at whether they were confirmed. With the first name filled, the focus now goes to the
    // second.
    janela.TxtEmpresa->setText("Alfa");
    for (QWidget* caixa : depoisDosNomes) {
        janela.TxtEmpresa->setFocus();
        caixa->setFocus();
        EXPECT_TRUE(janela.TxtFantasia->hasFocus()) << caixa->objectName().toStdString();
    }

    janela.TxtFantasia->setText("Alfa");
    // The city appears only as a destination, since Enter on it while empty opens its search
    // window. Each step sets its own starting focus, so one that fails does not upset the next.
    const std::pair<QWidget*, QWidget*> passos[] = {
        {janela.TxtFantasia, janela.TxtCnpj},     {janela.TxtCnpj, janela.TxtInscricao},
        {janela.TxtInscricao, janela.TxtTelefone}, {janela.TxtTelefone, janela.TxtFax},
        {janela.TxtFax, janela.TxtEndereco},      {janela.TxtEndereco, janela.Txtcidade},
        {janela.txtCep, janela.TxtBanco},
    };
    for (auto [caixa, seguinte] : passos) {
        caixa->setFocus();
        typing::press(Qt::Key_Return);
        EXPECT_TRUE(seguinte->hasFocus()) << caixa->objectName().toStdString();
    }
}

// A company shown fills every box from its field, and changed without a
// touch is written back as it was stored.
TEST_F(Empresa, ACompanyShownAndChangedUntouchedIsWrittenBackAsStored) {
    // One table serves three times: to build the row, to compare the screen and to compare what
    // was written back. The control is a plain QWidget because labels stand among the boxes, and
    // both are read through their "text" property.
    struct Campo {
        const char* nome;
        const char* valor;
        QWidget* controle;
    };
    const Campo campos[] = {
        {"Codigo", "001", janela.TxtCodigo},
        {"Empresa", "Alfa", janela.TxtEmpresa},
        {"Abreviacao", "Alfa Cargas", janela.TxtFantasia},
        {"Endereco", "Rua A", janela.TxtEndereco},
        {"Cidade", "CURITIBA", janela.Txtcidade},
        {"Bairro", "Centro", janela.TxtBairro},
        {"Uf", "PR", janela.LblEstado},
        {"Cep", "080.010-000", janela.txtCep},
        {"Cgc", "11.222.333/0001-81", janela.TxtCnpj},
        {"Inscricao", "123", janela.TxtInscricao},
        {"Telefone", "(41)3333-4444", janela.TxtTelefone},
        {"Fax", "5555-6666", janela.TxtFax},
        {"Banco", "001", janela.TxtBanco},
        {"DescBanco", "BB", janela.LblDescBanco},
        {"Agencia", "12a", janela.TxtAgencia},
        {"DescAgencia", "Centro", janela.LblDescAgencia},
        {"Conta", "500-1", janela.TxtConta},
        {"DescConta", "Silva", janela.LblDescConta},
    };
    QVariantMap linha;
    for (const Campo& c : campos) linha[QString::fromLatin1(c.nome)] = QString::fromUtf8(c.valor);
    grava(teste.banco(), "Empresa", linha);
    // The city is stored as "CURITIBA", while typing it would give "Curitiba". Loading and saving
    // must leave the capitals alone, or a change without a touch would alter the row.
    enter(janela.TxtCodigo, "1");
    ASSERT_EQ(janela.estado(), EstadoRegistro::Existente);
    for (const Campo& c : campos) EXPECT_EQ(c.controle->property("text").toString(), QString::fromUtf8(c.valor)) << c.nome;
    janela.CmdAlterar_Click();
    EXPECT_TRUE(mesa.messages().empty());
    const db::Recordset rs = empresa(teste.banco(), "001");
    for (const Campo& c : campos) EXPECT_EQ(rs[QString::fromLatin1(c.nome)].toString(), QString::fromUtf8(c.valor)) << c.nome;
}

// The bank, agency and account a box kept unread while another desk held the
// file, or one another desk deleted before the save, store no company; what
// was typed stays.
TEST_F(Empresa, ABankAgencyOrAccountNotRegisteredStoresNoCompany) {
    struct Caso {
        const char* banco;
        const char* agencia;
        const char* conta;
        const char* excluiOutra;  // what another desk deletes first, or null
        const char* mensagem;
    };
    // Bank 099 is not registered at all, agency 99 belongs to bank 237, and the account is valid
    // until the other desk's delete runs. The values after the refused one are empty, so each case
    // can fail at one link of the chain only.
    const Caso casos[] = {
        {"099", "", "", nullptr, "Atenção!!! O banco que você informou não está cadastrado, VERIFIQUE."},
        {"001", "99", "", nullptr,
         "Atenção!!! A agência que você informou não está cadastrada ou não está relacionada a este banco, VERIFIQUE."},
        {"001", "12a", "500-1", "DELETE FROM ContaCorrente",
         "Atenção!!! A conta que você informou não está cadastra ou não está relacionada a esta agência, VERIFIQUE."},
    };
    nomes("Transportes Silva", "Silva");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // Filled by setText, the boxes skip the checks made on leaving them, so the save has to
        // find the problem. No pass stores anything, so the names and the code 001 serve the next
        // one.
        janela.TxtBanco->setText(c.banco);
        janela.TxtAgencia->setText(c.agencia);
        janela.TxtConta->setText(c.conta);
        if (c.excluiOutra) teste.outraEstacao().execute(c.excluiOutra);
        // Messages pile up over the passes; counting them first lets the comparison take only
        // those of this save.
        const qsizetype ditas = mesa.messageTexts().size();
        janela.CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_TRUE(empresa(teste.banco(), "001").noMatch());
        EXPECT_EQ(janela.TxtConta->text(), c.conta);
        EXPECT_EQ(janela.TxtBanco->text(), c.banco);
    }
}

// The bank "1" left unread: by Tab while another desk holds the file, or
// put in the box without its leaving read (the window losing the focus to
// a message as it is left). The agency and the account confirmed by Enter
// once the file is free are sought under the bank as Enter completes it,
// nothing is asked, and the save stores the bank with its zeros and every
// name beside its box.
TEST_F(Empresa, ABankLeftUnreadIsCompletedBeforeItsAgencyAndAccountAndStoredWhole) {
    for (const bool peloTab : {true, false}) {
        SCOPED_TRACE(peloTab ? "left by Tab on a held file" : "left without its read");
        // Each pass has its own database, desktop and window beside the fixture's, so both begin
        // with no company stored and both save under 001.
        BancoDeTeste outro;
        const db::Database& banco = outro.banco();
        grava(banco, "Banco", {{"codigo", "001"}, {"nome", "Banco Do Brasil"}, {"abreviacao", "BB"}});
        grava(banco, "Agencia", {{"codigo", "001"}, {"agencia", "12a"}, {"nome", "Centro"}});
        grava(banco, "ContaCorrente", {{"codigo", "001"}, {"agencia", "12a"}, {"conta", "500-1"}, {"correntista", "Silva"}});
        ui::ScriptedDesktop desta;
        FrmEmpresa empresaNova;
        empresaNova.showModeless();
        ASSERT_TRUE(typing::showActive(empresaNova));
        empresaNova.TxtEmpresa->setFocus();
        for (const char* nome : {"Silva", "Silva"}) {
            typing::type(nome);
            typing::press(Qt::Key_Return);
        }
        if (peloTab) {
            empresaNova.TxtBanco->setFocus();
            typing::type("1");
            // The file is held from here to the end of this block, so only the Tab meets it and it
            // is free again for the agency. The count above zero proves that the bank's read
            // really ran into the held file; without it the pass could succeed on an ordinary
            // read.
            ArquivoPresoContado preso(outro);
            typing::press(Qt::Key_Tab);
            ASSERT_GT(preso.encontros(), 0);
        } else {
            empresaNova.TxtBanco->setText("1");
        }
        // Counted after the bank is left, so a message given about the held file does not matter.
        // From here on there must be none.
        const qsizetype ditas = desta.messages().size();
        empresaNova.TxtAgencia->setFocus();
        typing::type("12a");
        typing::press(Qt::Key_Return);
        typing::type("500-1");
        typing::press(Qt::Key_Return);
        // The agency is stored under bank "001". Sought under the bare "1" it would not be found,
        // so its name on the label shows that the bank had been completed by then.
        EXPECT_EQ(empresaNova.LblDescAgencia->text(), "Centro");
        empresaNova.CmdGravar_Click();
        EXPECT_EQ(desta.messageTexts().mid(ditas), QStringList()) << desta.messageTexts().mid(ditas).join('\n').toStdString();
        db::Recordset rs = empresa(banco, "001");
        ASSERT_FALSE(rs.noMatch());
        // DescBanco is the telling column: the bank's own read never succeeded, so "BB" can be
        // stored only if the bank was looked up again later.
        for (const auto& [coluna, valor] : {std::pair{"Banco", "001"}, {"DescBanco", "BB"}, {"Agencia", "12a"},
                                            {"DescAgencia", "Centro"}, {"Conta", "500-1"}, {"DescConta", "Silva"}})
            EXPECT_EQ(rs[coluna].toString(), QString::fromUtf8(valor)) << coluna;
        // TearDown unloads only the fixture's window, so this one is closed here, before its
        // desktop and database go out of scope.
        if (empresaNova.isVisible()) empresaNova.unload();
    }
}
