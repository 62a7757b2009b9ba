/*
 * Drives the driver window through simulated typing, focus moves and direct handler calls, then
 * checks the stored Motorista rows, the messages, the buttons and where the focus went. The
 * fixture gives every test its own database, a scripted desktop that records messages and supplies
 * queued answers, and a window already shown with a code proposed. An answer has to be queued
 * before the action that asks, which may be a mere change of focus. Tests usually reach a driver
 * through the code box, act with save, change or delete, and then reopen the table to see what was
 * really written. Several hold the file or a row from a second connection to show how the window
 * behaves on a shared database.
 */
#include "ArquivoPresoAposGravar.h"
#include "BancoDeTeste.h"
#include "Linhas.h"
#include "Botoes.h"
#include "Impressao.h"
#include "NaCaixa.h"
#include "Typing.h"

#include "core/BancoDados.h"
#include "core/Session.h"
#include "parties/FrmMotorista.h"
#include "parties/FrmMotoristaFamilia.h"
#include "parties/Janelas.h"
#include "platform/db/Recordset.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/report/Runner.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/QBColor.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/value/Clock.h"
#include "registries/Janelas.h"
#include "registries/Numeracao.h"
#include "shell/Janelas.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Refusal given by a change. The delete refuses in other words ("apagar o codigo"), so its test
// matches the beginning of its own text and cannot use this constant.
const QString Ilegal = QStringLiteral(
    "OPERAÇÃO ILEGAL. Você não pode apagar ou modificar o codigo e tentar fazer modificações ou exclusão no mesmo "
    "registro.");
// The same words are expected from Enter in a date box and from the save, so both checks are
// compared with this one text.
const QString DataInvalida = QStringLiteral("Data inválida. Digite a data no formato <Exemplo> <'01-01-2000'>");

// Fixture whose window is a plain member: it is constructed before SetUp runs and shown there.
// Helpers act on the one window and read the table afresh, so an expectation on a row never sees
// what the window merely holds.
class Motorista : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasShell();
        RegistraJanelasCadastros();
        RegistraJanelasPessoas();
        // The clock is process-wide, not part of the fixture. Fixing it makes results independent
        // of the day of the run, and TearDown has to release it or the next test would inherit 14
        // July 2026.
        Clock::fix(QDateTime(QDate(2026, 7, 14), QTime(10, 0)));
        // Called for its effect, with the result dropped. It stands before the window is shown
        // because the window proposes a code from the Motorista table as soon as it opens.
        teste.banco();
        Sessao().MsgTitulo = "Transportes";
        janela.showModeless();
        // Focus checks mean nothing in a window that is not active. A fatal failure here makes
        // GoogleTest skip the test body, while TearDown still runs.
        ASSERT_TRUE(typing::showActive(janela));
    }
    // Unloads the window while the desktop and the database still exist; the members are destroyed
    // only afterwards.
    void TearDown() override {
        janela.unload();
        Clock::release();
    }

    // A stored driver, with the columns given.
    void guarda(const QString& codigo, const QString& nome, Campos campos = {}) {
        // The blank CPF mask is what the window itself stores for an untouched CPF. A test may
        // pass its own cpf in campos, which has to win over this one: the duplicate CPF tests
        // store "123.456.789-09" that way and expect it to be found.
        grava(teste.banco(), "Motorista", {{"codigo", codigo}, {"nome", nome}, {"cpf", "___.___.___-__"}}, campos);
    }
    // Reads one driver through a newly opened recordset, so the result is the stored row. The code
    // must have its four digits, "0001" and not "1". For an absent code noMatch() is true, which
    // the delete test relies on.
    db::Recordset linha(const QString& codigo) {
        db::Recordset rs = teste.banco().openTable("Motorista");
        rs.setIndex("Motorista1");
        rs.seek({codigo});
        return rs;
    }
    // Counts the whole table, not just the driver shown, so it also reveals a row added or deleted
    // by mistake.
    int quantos() { return teste.banco().openTable("Motorista").recordCount(); }

    // Into the code box from elsewhere, where it proposes the next code.
    void entraNoCodigo() {
        // The detour through another control is needed: setFocus on a box that already has the
        // focus raises no focus event, and the code would not be proposed again.
        janela.CmdFechar->setFocus();
        janela.TxtCodigo->setFocus();
    }
    // The user's way to a driver: the code box, the code, Enter.
    void abre(const QString& codigo) {
        entraNoCodigo();
        // The proposed code is selected on entry, so the typed text replaces it. With "0012"
        // proposed, typing 5 leaves "5", and Enter lays it out as "0005" and shows that driver.
        typing::type(codigo);
        typing::press(Qt::Key_Return);
    }
    // A new driver: Enter on the proposed code, then the name.
    void novo(const QString& nome) {
        entraNoCodigo();
        // Enter on the proposed code moves the focus to the name box. The typing that follows
        // names no target and goes to whatever has the focus, so it depends on this step.
        typing::press(Qt::Key_Return);
        typing::type(nome);
    }
    // Keys go to the focused control, not to the box passed in. Without a name the window sends
    // the focus back to the name box, and the text would land there; tests therefore call novo or
    // abre first.
    void digitaEm(QWidget* caixa, const QString& texto) {
        caixa->setFocus();
        typing::type(texto);
    }

    // Declaration order matters: members are destroyed in reverse, so the window goes first, then
    // the desktop, and the database last.
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmMotorista janela;
};

}  // namespace

// Walks the whole life of a new driver: code proposed, name typed, row stored, window blank again
// with the next code. The column checks fix how untouched fields are stored, which differs by
// kind: masks as text, dates as null, options as false, the commission as zero.
TEST_F(Motorista, ANewDriverIsStoredUnderTheNextCodeWithEveryUntouchedFieldBlank) {
    EXPECT_TRUE(janela.TxtCodigo->hasFocus());
    EXPECT_EQ(janela.TxtCodigo->text(), "0001");
    // The five flags take three patterns in these tests: all false on a blank window, first and
    // last true for a new driver, and all but the first true for a stored one.
    EXPECT_TRUE(botoes(janela, false, false, false, false, false));

    novo(QStringLiteral("joão da silva"));
    EXPECT_EQ(janela.TxtNome->text(), QStringLiteral("João Da Silva"));
    EXPECT_TRUE(botoes(janela, true, false, false, false, true));
    digitaEm(janela.TxtRg, "ab-12");
    EXPECT_EQ(janela.TxtRg->text(), "AB-12");
    janela.CmdGravar_Click();

    db::Recordset rs = linha("0001");
    ASSERT_FALSE(rs.noMatch());
    EXPECT_EQ(rs["nome"].toString(), QStringLiteral("João Da Silva"));
    EXPECT_EQ(rs["rg"].toString(), "AB-12");
    // An untouched mask goes to the table with its underscores, not as empty text. The postcode
    // mask carries a fixed leading zero, hence "0__.___-___".
    EXPECT_EQ(rs["cpf"].toString(), "___.___.___-__");
    EXPECT_EQ(rs["cep"].toString(), "0__.___-___");
    for (const char* telefone : {"telefone", "telefone1", "telefone2", "telefone3", "celular", "celular1", "celular2",
                                 "celular3", "telefonet"})
        EXPECT_EQ(rs[telefone].toString(), "(__)____-____") << telefone;
    // A blank date mask cannot be stored as a date, so these columns must stay null.
    for (const char* data : {"data", "datanasc", "vencimento", "datanasc1", "datanasc6"})
        EXPECT_TRUE(rs[data].isNull()) << data;
    EXPECT_EQ(rs["comissao"].toDouble(), 0.0);
    for (const char* opcao : {"NaoE", "simE", "Naoa", "sima", "Naor", "simr"}) EXPECT_FALSE(rs[opcao].toBool()) << opcao;
    EXPECT_EQ(rs["Foto"].toString(), "");
    // The save leaves the stored code in the session. Other tests use this value to tell a
    // successful save or change from a failed one.
    EXPECT_EQ(Sessao().CodigoSelecionadoMotorista, "0001");

    // The window is blank again and proposes the following code.
    EXPECT_TRUE(janela.TxtNome->text().isEmpty());
    EXPECT_EQ(janela.TxtCodigo->text(), "0002");
    EXPECT_TRUE(botoes(janela, false, false, false, false, false));

    // A second driver without CPF is stored as well.
    novo("Pedro");
    janela.CmdGravar_Click();
    EXPECT_EQ(quantos(), 2);
}

// The code shown is only a proposal. Another desk stores 0042 between the proposal and the save,
// so the save has to number again and use 0043, leaving the other row untouched.
TEST_F(Motorista, ACodeAnotherDeskTookIsNeverOverwritten) {
    guarda("0041", "Antigo");
    entraNoCodigo();
    EXPECT_EQ(janela.TxtCodigo->text(), "0042");
    typing::press(Qt::Key_Return);
    typing::type("Novo");
    {
        // The inner block ends the life of the second desk's recordset and connection before the
        // save is tried.
        db::Database outra = teste.outraEstacao();
        db::Recordset rs = outra.openTable("Motorista");
        rs.addNew();
        rs["codigo"] = "0042";
        rs["nome"] = "Da Outra Mesa";
        rs.update();
    }
    janela.CmdGravar_Click();
    EXPECT_EQ(linha("0042")["nome"].toString(), "Da Outra Mesa");
    EXPECT_EQ(linha("0043")["nome"].toString(), "Novo");
    EXPECT_EQ(Sessao().CodigoSelecionadoMotorista, "0043");
}

// Codes have four digits, so nothing can follow 9999. The refusal comes only at the save, and the
// typed name stays on the screen.
TEST_F(Motorista, NoDriverIsStoredOnceTheCodesRunOut) {
    guarda("9999", "Ultimo");
    novo("Ana");
    janela.CmdGravar_Click();
    EXPECT_EQ(mesa.messages().back().text, MensagemCodigosEsgotados());
    EXPECT_EQ(quantos(), 1);
    EXPECT_EQ(janela.TxtNome->text(), "Ana");
}

// Another desk takes the file the moment the driver is committed and keeps
// it: the driver is stored and nothing tells the user of a busy file, which
// would read as the save failing; the code box proposes no code it could not
// read (not the one just stored), and the next driver, saved once the file is
// free, goes under the code proposed then without a word.
TEST_F(Motorista, AFileHeldByAnotherDeskRightAfterASaveSaysNothing) {
    novo("Ana");
    {
        // Declared before the save so that it can seize the file at the commit. It lets go at the
        // end of the block, before the stored row is read back.
        ArquivoPresoAposGravar preso(teste);
        janela.CmdGravar_Click();
        // Proves that the hold really took place; otherwise the silence checked below would show
        // nothing.
        EXPECT_TRUE(preso.preso());
        entraNoCodigo();
        EXPECT_EQ(janela.TxtCodigo->text(), QString());
    }
    EXPECT_TRUE(mesa.messageTexts().isEmpty()) << mesa.messageTexts().join("\n").toStdString();
    EXPECT_EQ(linha("0001")["nome"].toString(), "Ana");
    // Entering the code box again on the free file makes the window propose afresh, which gives
    // 0002.
    novo("Bia");
    janela.CmdGravar_Click();
    EXPECT_TRUE(mesa.messageTexts().isEmpty()) << mesa.messageTexts().join("\n").toStdString();
    EXPECT_EQ(linha("0002")["nome"].toString(), "Bia");
}

// The licence's category, as many letters as the box takes, reads whole.
TEST_F(Motorista, TheLicenceCategoryReadsWholeInItsBox) {
    novo("Ana");
    digitaEm(janela.TxtCategoria, "abcde");
    EXPECT_EQ(janela.TxtCategoria->text(), "ABCDE");
    EXPECT_TRUE(MostraInteira(*janela.TxtCategoria));
}

// A free code typed while a driver is shown leaves that driver's name
// selected in the name box: a space typed first there is not the name's
// first character, nor one typed before the name's first letter.
TEST_F(Motorista, TheNameNeverBeginsWithATypedSpace) {
    guarda("0001", "Ana");
    abre("1");
    // Code 2 is free and is also the next one, so it is accepted as a new driver. The name of
    // driver 1 is not erased but left selected, ready to be typed over.
    abre("2");
    EXPECT_EQ(janela.TxtNome->selectedText(), "Ana");
    // Were the leading space accepted, it would replace the selected name and stay in front. It is
    // dropped, and the letter j is what replaces the selection.
    typing::type(QStringLiteral(" joão da silva"));
    EXPECT_EQ(janela.TxtNome->text(), QStringLiteral("João Da Silva"));
    janela.TxtNome->setCursorPosition(0);
    typing::type(" ");
    EXPECT_EQ(janela.TxtNome->text(), QStringLiteral("João Da Silva"));
    // Position 4 is just after the four letters of "João". A space is allowed there, even beside
    // the existing one, so the name ends up with two.
    janela.TxtNome->setCursorPosition(4);
    typing::type(" ");
    EXPECT_EQ(janela.TxtNome->text(), QStringLiteral("João  Da Silva"));
}

TEST_F(Motorista, TheCodeBoxFindsADriverOrProposesTheNextCode) {
    // Pads each number to four digits with zeros, giving 0001 to 0011. The next code is then 0012.
    for (int i = 1; i <= 11; ++i) guarda(QStringLiteral("%1").arg(i, 4, 10, QChar('0')), QStringLiteral("Motorista %1").arg(i));
    entraNoCodigo();
    EXPECT_EQ(janela.TxtCodigo->text(), "0012");
    EXPECT_EQ(janela.TxtCodigo->selectedText(), "0012");

    abre("5");
    EXPECT_EQ(janela.TxtCodigo->text(), "0005");
    EXPECT_EQ(janela.TxtNome->text(), "Motorista 5");
    EXPECT_TRUE(janela.TxtNome->hasFocus());
    EXPECT_TRUE(botoes(janela, false, true, true, true, true));

    // A code beyond the next one is replaced by it.
    abre("9999");
    EXPECT_EQ(janela.TxtCodigo->text(), "0012");
    EXPECT_TRUE(botoes(janela, true, false, false, false, true));

    janela.TxtCodigo->setFocus();
    // The proposed code is selected and the letter is not taken as part of a code, so the box ends
    // up empty and does not hold "a".
    typing::type("a");
    EXPECT_TRUE(janela.TxtCodigo->text().isEmpty());

    // The exact name of a stored driver shows that driver.
    novo("motorista 7");
    janela.TxtCnpj->setFocus();
    EXPECT_EQ(janela.TxtCodigo->text(), "0007");
    EXPECT_TRUE(botoes(janela, false, true, true, true, true));

    // Erasing the name clears the window.
    janela.TxtNome->setFocus();
    janela.TxtNome->selectAll();
    typing::press(Qt::Key_Backspace);
    EXPECT_TRUE(janela.TxtCodigo->hasFocus());
    EXPECT_TRUE(janela.TxtNome->text().isEmpty());
}

// Opened while another desk held the file, the window works once it is
// free: the code of a stored driver shows that driver under its own code,
// with nothing to save as new.
TEST_F(Motorista, OpenedOnAHeldFileAStoredDriverIsShownOnceFree) {
    guarda("0001", "Ana");
    // SetUp has already shown the window on a free file. It must be unloaded and shown again under
    // the hold to reproduce an opening that could read nothing.
    janela.unload();
    {
        ArquivoPreso preso(teste);
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
        entraNoCodigo();
    }
    // The focus has not left the code box since the file was held, so this Enter has to read the
    // table itself and cannot rely on anything loaded at the opening.
    typing::type("1");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtCodigo->text(), "0001");
    EXPECT_EQ(janela.TxtNome->text(), "Ana");
    EXPECT_TRUE(botoes(janela, false, true, true, true, true));
}

TEST_F(Motorista, NothingCanBeTypedBeforeTheName) {
    // The list mixes plain, masked, completing and combo boxes, hence the explicit QWidget pointer
    // type. The name is empty throughout, so each attempt to enter one of them must end in the
    // name box.
    for (QWidget* caixa : std::initializer_list<QWidget*>{janela.TxtCnh, janela.TxtCnpj, janela.TxtTelefone, janela.txtCep,
                                                          janela.Txtcidade, janela.TxtVeiculo, janela.TxtComissao,
                                                          janela.CmbEstadoCivil}) {
        caixa->setFocus();
        EXPECT_TRUE(janela.TxtNome->hasFocus()) << caixa->objectName().toStdString();
    }
    // A box that was refused the focus must not keep the highlight. QBColor 15 is bright white,
    // and QBColor 1 is the blue of the box that holds the focus, checked below on the observation
    // box.
    EXPECT_EQ(janela.TxtCnh->backColor(), ui::qbColor(15));
    // The observation is the one box that needs no name.
    janela.TxtObservacao->setFocus();
    EXPECT_TRUE(janela.TxtObservacao->hasFocus());
    EXPECT_EQ(janela.TxtObservacao->backColor(), ui::qbColor(1));
}

// Covers four changes in a row: emptied dates, a name already taken, a code typed over the one
// shown, and a plain renaming. Each part opens the driver again, so it starts from the stored row
// and not from what the previous part left on the screen.
TEST_F(Motorista, AChangeActsOnTheDriverShownAndKeepsNamesUnique) {
    guarda("0001", "Ana", {{"data", "05/03/2020"}, {"datanasc1", "01/02/2010"}});
    guarda("0002", "Bia");

    abre("1");
    digitaEm(janela.TxtPai, "jose");
    janela.TxtData->setText("__/__/____");
    // Family data lives in the window's familia member, not in boxes of this window. Index 0 is
    // the entry stored as datanasc1, so blanking it here is the same as blanking it in the family
    // window.
    janela.familia.datas[0] = "__/__/____";
    janela.CmdAlterar_Click();
    db::Recordset rs = linha("0001");
    EXPECT_EQ(rs["pai"].toString(), "Jose");
    EXPECT_EQ(rs["data"].toDate(), QDate(2020, 3, 5)) << "an emptied issue date keeps the stored one";
    EXPECT_TRUE(rs["datanasc1"].isNull()) << "an emptied family date stores none";
    EXPECT_EQ(Sessao().CodigoSelecionadoMotorista, "0001");

    // Another driver's name is refused.
    abre("1");
    // The name is stored as "Bia" and given here as "bia": names that differ only in capitals
    // count as the same.
    janela.TxtNome->setText("bia");
    janela.CmdAlterar_Click();
    EXPECT_EQ(mesa.messages().back().text,
              QStringLiteral("ATENÇÃO!!! Você está tentando gravar o nome de um motorista já cadastrado no sistema com "
                             "outro código. VERIFIQUE!!!"));
    EXPECT_EQ(linha("0001")["nome"].toString(), "Ana");

    // A code typed over the driver shown is no way to change another one.
    abre("1");
    // setText runs no lookup, so the window still shows driver 0001 while its box says 0002. Since
    // 0002 exists, a change that trusted the box would overwrite Bia.
    janela.TxtCodigo->setText("0002");
    janela.CmdAlterar_Click();
    EXPECT_EQ(mesa.messages().back().text, Ilegal);
    EXPECT_EQ(linha("0002")["nome"].toString(), "Bia");

    // A new name is kept under the same code.
    abre("2");
    janela.TxtNome->setText("Beatriz");
    janela.CmdAlterar_Click();
    EXPECT_EQ(linha("0002")["nome"].toString(), "Beatriz");
}

TEST_F(Motorista, AChangeThatMeetsALockedRowIsReportedAndKeepsWhatWasTyped) {
    guarda("0001", "Ana");
    abre("1");
    digitaEm(janela.TxtPai, "jose");
    db::Database outra = teste.outraEstacao();
    outra.beginTrans();
    // Changes no value, but inside the open transaction it keeps the rows locked until the
    // rollback below.
    outra.execute("UPDATE Motorista SET nome = nome");
    // Emptied so that the check after the failed change can tell whether that change set it.
    Sessao().CodigoSelecionadoMotorista.clear();
    janela.CmdAlterar_Click();
    EXPECT_EQ(mesa.messages().back().text,
              "Atenção!!! Este registro está bloqueado por outro usuário, tente executar esta operação novamente.");
    EXPECT_EQ(janela.TxtPai->text(), "Jose");
    EXPECT_TRUE(Sessao().CodigoSelecionadoMotorista.isEmpty());
    outra.rollback();
    // The second attempt retypes nothing: it succeeds with the text the first one left in the
    // window.
    janela.CmdAlterar_Click();
    EXPECT_EQ(linha("0001")["pai"].toString(), "Jose");
    EXPECT_EQ(Sessao().CodigoSelecionadoMotorista, "0001");
}

TEST_F(Motorista, TheIdentityStateMustBeARegisteredState) {
    db::Recordset e = teste.banco().openTable("Estado");
    e.addNew();
    e["uf"] = "SP";
    e["descricao"] = QStringLiteral("São Paulo");
    e.update();
    novo("Ana");
    // A state takes letters only: the digit leaves the box empty, and the focus stays for the
    // letters typed next.
    digitaEm(janela.TxtEstado, "1");
    EXPECT_TRUE(janela.TxtEstado->text().isEmpty());
    typing::type("sp");
    EXPECT_EQ(janela.TxtEstado->text(), "SP");
    typing::press(Qt::Key_Return);
    EXPECT_TRUE(janela.TxtData->hasFocus());

    digitaEm(janela.TxtEstado, "xx");
    // Answers the offer to register the state. With No, Enter leaves "XX" in place, and it is
    // leaving the box that empties it.
    mesa.queueAnswer(ui::vbNo);
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("ATENÇÃO!!! Este estado não está cadastro. Deseja cadastrar?"));
    EXPECT_EQ(janela.TxtEstado->text(), "XX") << "kept until the box is left";
    janela.TxtData->setFocus();
    EXPECT_TRUE(janela.TxtEstado->text().isEmpty());
}

TEST_F(Motorista, ASavedNameCannotBeSavedAgain) {
    guarda("0001", "Ana");
    entraNoCodigo();
    typing::press(Qt::Key_Return);
    // setText avoids the lookup that runs when the name box is left, which would have shown driver
    // 0001. The save therefore has to find the duplicate itself, again without regard to capitals.
    janela.TxtNome->setText("ANA");
    janela.CmdGravar_Click();
    // This text has "esta" where the change's refusal has "está", so the two cannot share one
    // constant.
    EXPECT_EQ(mesa.messages().back().text,
              QStringLiteral("ATENÇÃO!!! Você esta tentando gravar o nome de um motorista já cadastrado no sistema com "
                             "outro código. VERIFIQUE!!!"));
    EXPECT_EQ(quantos(), 1);
    // Unlike the save refused for lack of codes, this one clears the window.
    EXPECT_TRUE(janela.TxtNome->text().isEmpty());
}

// Three attempts: No deletes nothing yet clears the window, Yes under an altered code deletes
// nothing, and Yes on the driver shown deletes that row alone.
TEST_F(Motorista, DeletingAsksFirstAndActsOnTheDriverShown) {
    guarda("0001", "Ana");
    guarda("0002", "Bia");
    abre("1");
    mesa.queueAnswer(ui::vbNo);
    janela.CmdExcluir_Click();
    EXPECT_EQ(mesa.messages().back().text, "Elimina o registro atual?");
    EXPECT_EQ(quantos(), 2);
    EXPECT_TRUE(janela.TxtNome->text().isEmpty());

    abre("1");
    janela.TxtCodigo->setText("0002");
    // A Yes is ready, but it must not be enough: the box says 0002 while driver 0001 is shown, so
    // both rows have to survive.
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    EXPECT_TRUE(mesa.messages().back().text.startsWith("OPERAÇÃO ILEGAL. Você não pode apagar o codigo"));
    EXPECT_EQ(quantos(), 2);

    abre("1");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    EXPECT_TRUE(linha("0001").noMatch());
    EXPECT_EQ(quantos(), 1);
}

TEST_F(Motorista, ARefusedPermissionStoresNothing) {
    // Set after the window has opened, so the permission has to be looked at when saving. The name
    // can still be typed; it is the save that refuses and clears the window.
    Sessao().PermiteIncluir = "N";
    novo("Ana");
    janela.CmdGravar_Click();
    EXPECT_EQ(mesa.messages().back().text,
              QStringLiteral("ACESSO NEGADO!!! VOCÊ NÃO TEM PERMISSÃO PARA ESTE TIPO DE OPERAÇÃO."));
    EXPECT_EQ(quantos(), 0);
    EXPECT_TRUE(janela.TxtNome->text().isEmpty());
}

TEST_F(Motorista, TheCpfIsCheckedAndACpfOfAnotherDriverShowsThatDriver) {
    guarda("0001", "Ana", {{"cpf", "123.456.789-09"}, {"rg", "111"}});
    novo("Bia");
    // The last two digits of a CPF are check digits. For 123456789 the weighted sums give 210 and
    // 255; ten times each, modulo 11, gives 10, which counts as 0, and 9. The right ending is 09,
    // so 00 is questioned.
    digitaEm(janela.TxtCnpj, "12345678900");
    // Leaving the box is what asks, so the answer must be waiting before the focus moves. No
    // blanks the mask and brings the focus back, which lets the next typing go straight into the
    // box.
    mesa.queueAnswer(ui::vbNo);
    janela.TxtRg->setFocus();
    EXPECT_EQ(mesa.messages().back().text,
              QStringLiteral("( Cpf Informado não está Correto ) Você deseja passar o CPF mesmo assim?\""));
    EXPECT_EQ(mesa.messages().back().style, 68);
    EXPECT_EQ(janela.TxtCnpj->text(), "___.___.___-__");
    EXPECT_TRUE(janela.TxtCnpj->hasFocus());

    typing::type("12345678909");
    EXPECT_EQ(janela.TxtCnpj->text(), "123.456.789-09");
    // Now the number is valid but belongs to Ana. The entry of Bia is abandoned and the stored
    // driver takes its place, buttons included.
    janela.TxtRg->setFocus();
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("ATENÇÃO!!! Já existe um motorista com este C.P.F. VERIFIQUE!!!"));
    EXPECT_EQ(janela.TxtCodigo->text(), "0001");
    EXPECT_EQ(janela.TxtNome->text(), "Ana");
    EXPECT_EQ(janela.TxtRg->text(), "111");
    EXPECT_TRUE(botoes(janela, false, true, true, true, true));
}

// A CPF another driver has, left while another desk held the file (the
// search told busy once), is found by Gravar once the file is free with the
// words and the driver shown that leaving the box on a free file gives.
TEST_F(Motorista, ACpfLeftUncheckedOnAHeldFileIsCheckedBySave) {
    const QString ocupado = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    const QString repetido = QStringLiteral("ATENÇÃO!!! Já existe um motorista com este C.P.F. VERIFIQUE!!!");
    guarda("0001", "Ana", {{"cpf", "123.456.789-09"}, {"rg", "111"}});
    // Both passes must end in the same state: once by leaving the box under the hold and then
    // saving, once by merely leaving it on a free file. Only the busy message may differ.
    for (const bool noArquivoPreso : {true, false}) {
        SCOPED_TRACE(noArquivoPreso ? "held" : "free");
        // The previous pass ends with Ana shown; clearing keeps her data out of the next one.
        janela.CmdLimpar_Click();
        novo("Bia");
        // The desktop keeps the messages of all passes, so only those after this mark are
        // compared.
        const qsizetype vistas = mesa.messageTexts().size();
        digitaEm(janela.TxtCnpj, "12345678909");
        {
            // An optional lets one block serve both passes: it holds the file only when filled,
            // and lets go at the closing brace, before the save.
            std::optional<ArquivoPreso> preso;
            if (noArquivoPreso) preso.emplace(teste);
            janela.TxtRg->setFocus();
        }
        // On the free file leaving the box has already found the duplicate, so only the held pass
        // needs the save to discover it.
        if (noArquivoPreso) janela.CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(vistas), noArquivoPreso ? QStringList({ocupado, repetido}) : QStringList{repetido});
        EXPECT_EQ(janela.TxtCodigo->text(), "0001");
        EXPECT_EQ(quantos(), 1);
    }
}

TEST_F(Motorista, DatesAreCompletedAndCheckedOnEnter) {
    // One date typed into one box. For a refused date, seguinte is the box itself, because the
    // focus must not move on.
    struct Caso {
        ui::MaskEdBox* caixa;
        QString digitado;
        QString mostrado;  // "__/__/____": refused
        QWidget* seguinte;
    };
    novo("Ana");
    // "050324" lacks two digits of the year and is completed to 2024, and 98 becomes 2098. "0503"
    // has no year and 31 February does not exist, so both are refused. The birth date completes
    // nothing: "050385" is refused there and only the full 1985 is taken. Order counts, as a case
    // following a refusal in the same box types into it as it was left.
    const std::vector<Caso> casos = {
        {janela.TxtData, "050324", "05/03/2024", janela.TxtDataNasc},
        {janela.TxtVenc, "050398", "05/03/2098", janela.TxtCategoria},
        {janela.TxtData, "0503", "__/__/____", janela.TxtData},
        {janela.TxtData, "31022024", "__/__/____", janela.TxtData},
        {janela.TxtDataNasc, "050385", "__/__/____", janela.TxtDataNasc},
        {janela.TxtDataNasc, "05031985", "05/03/1985", janela.TxtCidadeNasc},
    };
    for (const Caso& caso : casos) {
        const size_t mensagens = mesa.messages().size();
        // After a refusal the box keeps the focus, blank, with the caret at its start.
        if (!caso.caixa->hasFocus()) {
            // An accepted date from an earlier case may still be in the box, and typing over it
            // would mix the digits.
            caso.caixa->setText(caso.caixa->emptyText());
            caso.caixa->setFocus();
        }
        typing::type(caso.digitado);
        typing::press(Qt::Key_Return);
        EXPECT_EQ(caso.caixa->text(), caso.mostrado) << caso.digitado.toStdString();
        EXPECT_TRUE(caso.seguinte->hasFocus()) << caso.digitado.toStdString();
        const bool recusada = caso.mostrado == "__/__/____";
        // One message for a refusal and none for an accepted date; a refusal repeated on leaving
        // the box would be caught here.
        EXPECT_EQ(mesa.messages().size(), mensagens + (recusada ? 1 : 0)) << caso.digitado.toStdString();
        if (recusada) {
            EXPECT_EQ(mesa.messages().back().text, DataInvalida);
        }
    }

    // A year of three digits is refused, not completed.
    janela.TxtData->setText("05/03/20_4");
    janela.TxtData->setFocus();
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtData->text(), "__/__/____");
    EXPECT_EQ(mesa.messages().back().text, DataInvalida);

    // A date left half typed is refused at the save, and nothing is stored.
    janela.TxtVenc->setText("05/03/20__");
    janela.CmdGravar_Click();
    EXPECT_EQ(mesa.messages().back().text, DataInvalida);
    EXPECT_EQ(quantos(), 0);
    // The refused save kept the rest of the entry, so correcting the date is enough to store the
    // driver under 0001.
    janela.TxtVenc->setText("05/03/2030");
    janela.CmdGravar_Click();
    EXPECT_EQ(linha("0001")["vencimento"].toDate(), QDate(2030, 3, 5));
}

TEST_F(Motorista, TheCalendarFillsTheDateBoxes) {
    // Stands in for the calendar window, which hands the chosen day over through the session and
    // not as a return value.
    mesa.onModal("FrmCalen", [](ui::Form&) { Sessao().DataSelecionada = "10/10/2030"; });
    novo("Ana");
    janela.TxtVenc->setFocus();
    typing::press(Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_EQ(janela.TxtVenc->text(), "10/10/2030");
    // The window empties the session value once it has used it. Otherwise the calendar closed
    // without a choice, further down, would fill in the old day.
    EXPECT_TRUE(Sessao().DataSelecionada.isEmpty());

    janela.SSCommand8->click();
    EXPECT_EQ(janela.TxtDataNasc->text(), "10/10/2030");
    EXPECT_TRUE(janela.TxtCidadeNasc->hasFocus());

    // Closed without a day, the calendar changes nothing.
    mesa.onModal("FrmCalen", [](ui::Form&) {});
    janela.SSCommand7->click();
    EXPECT_EQ(janela.TxtData->text(), "__/__/____");
    // Three openings: one by Shift+F2 and one by each of the two buttons.
    EXPECT_EQ(mesa.modalWindows().count("FrmCalen"), 3);
}

TEST_F(Motorista, TheFamilyIsEditedInItsOwnWindowAndStoredWithTheDriver) {
    // With no name typed, the button sends the focus to the name box and opens nothing, as the
    // boxes do.
    janela.CmdFamiliar->click();
    EXPECT_TRUE(janela.TxtNome->hasFocus());
    EXPECT_TRUE(mesa.modalWindows().isEmpty());

    // Fills entries 0 and 2 and leaves 1 alone, to show that positions are kept. Entry 0 goes to
    // esposoa and datanasc1, entry 2 to filho2, whose blank date leaves datanasc3 null.
    mesa.onModal("FrmMotoristaFamilia", [](ui::Form& form) {
        auto& familia = static_cast<FrmMotoristaFamilia&>(form);
        familia.TxtNomes[0]->setText("Eva");
        familia.TxtDatas[0]->setText("01/02/1990");
        familia.TxtNomes[2]->setText("Caio");
        familia.CmdOk_Click();
    });
    novo("Ana");
    janela.CmdFamiliar->click();
    EXPECT_TRUE(janela.TxtPai->hasFocus());
    // Ok hands the family back to the driver window only. Nothing reaches the table until the save
    // below.
    EXPECT_EQ(janela.familia.nomes[0], "Eva");
    janela.CmdGravar_Click();
    db::Recordset rs = linha("0001");
    EXPECT_EQ(rs["esposoa"].toString(), "Eva");
    EXPECT_EQ(rs["datanasc1"].toDate(), QDate(1990, 2, 1));
    EXPECT_EQ(rs["filho2"].toString(), "Caio");
    EXPECT_TRUE(rs["datanasc3"].isNull());
}

TEST_F(Motorista, TheCommissionTakesOnlyANumberAndShowsTwoDecimals) {
    novo("Ana");
    struct Caso {
        QString digitado;
        QString enquantoDigita;
        QString aoSair;
    };
    // A lone point before one digit is the decimal mark, so "12.5" becomes 12,50, while before
    // three digits it separates thousands and "1.234" becomes 1234,00. Letters and spaces are not
    // accepted, a second comma is dropped, and a comma alone is no number, so the box empties on
    // leaving.
    const Caso casos[] = {{"12.5", "12.5", "12,50"}, {"5", "5", "5,00"}, {"a b", "", ""},
                          {",", ",", ""},           {"1,2,", "1,2", "1,20"}, {"1.234", "1.234", "1234,00"}};
    for (const Caso& caso : casos) {
        janela.TxtComissao->setFocus();
        janela.TxtComissao->clear();
        typing::type(caso.digitado);
        EXPECT_EQ(janela.TxtComissao->text(), caso.enquantoDigita) << caso.digitado.toStdString();
        janela.TxtObservacao->setFocus();
        EXPECT_EQ(janela.TxtComissao->text(), caso.aoSair) << caso.digitado.toStdString();
    }
    janela.TxtComissao->setText("12,50");
    janela.CmdGravar_Click();
    EXPECT_DOUBLE_EQ(linha("0001")["comissao"].toDouble(), 12.5);
    abre("1");
    EXPECT_EQ(janela.TxtComissao->text(), "12,50");
}

// Driver 1 fills nearly every kind of field and driver 2 almost none. Opening the second straight
// after the first, with no clear between, shows that loading a driver also blanks what the new row
// lacks.
TEST_F(Motorista, AShownDriverReplacesEveryFieldOfTheOneBefore) {
    const QString foto = teste.pasta() + "/foto.png";
    QImage imagem(30, 40, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    ASSERT_TRUE(imagem.save(foto));
    guarda("0001", "Ana",
           {{"endereco", "Rua A"}, {"cidade", "Santos"}, {"uf", "SP"}, {"cep", "011.000-000"},
            {"telefone", "(11)1234-5678"}, {"cpf", "123.456.789-09"}, {"data", "05/03/2020"},
            {"veiculo", "ABC1234"}, {"descveiculo", "Scania"}, {"comissao", "3,5"}, {"estcivil", "Casado(a)"},
            {"simE", true}, {"Naoa", true}, {"Naor", true}, {"simr", true}, {"Foto", foto}, {"esposoa", "Eva"},
            {"datanasc1", "01/02/1990"}, {"telefonet", "(11)5555-0000"}, {"cidadenasc", "Recife"}});
    // Some columns are stored as empty text and the others are not given at all; both must appear
    // blank. The photo's path points to a file that was never created.
    guarda("0002", "Bia", {{"endereco", ""}, {"cidadenasc", ""}, {"Foto", teste.pasta() + "/sumiu.png"}});

    abre("1");
    EXPECT_EQ(janela.Txtcidade->text(), "Santos");
    EXPECT_EQ(janela.txtCep->text(), "011.000-000");
    EXPECT_EQ(janela.TxtData->text(), "05/03/2020");
    EXPECT_EQ(janela.TxtComissao->text(), "3,50");
    EXPECT_EQ(janela.CmbEstadoCivil->currentText(), "Casado(a)");
    EXPECT_TRUE(janela.OptSimE->isChecked());
    EXPECT_TRUE(janela.OptNaoA->isChecked());
    EXPECT_TRUE(janela.OptSimR->isChecked() && !janela.OptNaoR->isChecked()) << "both answers stored: Sim wins";
    EXPECT_FALSE(janela.PictureBox->picture().isNull());
    // The 30 by 40 image is stretched to the frame, so its own size must not be what the box
    // holds.
    EXPECT_EQ(janela.PictureBox->picture().size(), janela.PictureBox->contentsRect().size());

    abre("2");
    EXPECT_EQ(janela.TxtNome->text(), "Bia");
    for (ui::TextBox* caixa : {janela.TxtEndereco, static_cast<ui::TextBox*>(janela.Txtcidade), janela.TxtVeiculo,
                               janela.TxtComissao, static_cast<ui::TextBox*>(janela.TxtCidadeNasc)})
        EXPECT_TRUE(caixa->text().isEmpty()) << caixa->objectName().toStdString();
    // Masked boxes go back to their blank masks, not to empty text.
    EXPECT_EQ(janela.txtCep->text(), "0__.___-___");
    EXPECT_EQ(janela.TxtTelefone->text(), "(__)____-____");
    EXPECT_EQ(janela.TxtCnpj->text(), "___.___.___-__");
    EXPECT_EQ(janela.TxtData->text(), "__/__/____");
    EXPECT_EQ(janela.familia, Familia()) << "the family of the driver shown before is gone";
    EXPECT_TRUE(janela.LblEstado->text().isEmpty());
    EXPECT_TRUE(janela.LblDescVeiculo->text().isEmpty());
    EXPECT_TRUE(janela.CmbEstadoCivil->currentText().isEmpty());
    for (ui::OptionButton* opcao : {janela.OptNaoE, janela.OptSimE, janela.OptNaoA, janela.OptSimA, janela.OptNaoR,
                                    janela.OptSimR})
        EXPECT_FALSE(opcao->isChecked()) << opcao->objectName().toStdString();
    // A photo that is gone draws nothing and says nothing.
    EXPECT_EQ(janela.lblArquivo->text(), teste.pasta() + "/sumiu.png");
    EXPECT_TRUE(janela.PictureBox->picture().isNull());
    // Counts from the opening of the window, so neither of the two drivers may have caused a
    // message.
    EXPECT_TRUE(mesa.messages().empty());
}

TEST_F(Motorista, OnlyAReadablePictureBecomesThePhoto) {
    const QString foto = teste.pasta() + "/foto.jpg";
    QImage imagem(300, 100, QImage::Format_RGB32);
    imagem.fill(Qt::blue);
    ASSERT_TRUE(imagem.save(foto, "JPG"));
    // The name ends in .jpg but the content is text, so the choice passes by its extension and has
    // to be refused when the image is read.
    const QString texto = teste.pasta() + "/nota.jpg";
    QFile falsa(texto);
    ASSERT_TRUE(falsa.open(QIODevice::WriteOnly));
    falsa.write("isto não é uma imagem");
    // Closed before use so that the bytes are in the file when the window tries to read it.
    falsa.close();

    novo("Ana");
    mesa.queueFileName(foto);
    janela.CmdProcurarPic_Click();
    EXPECT_EQ(mesa.fileDialogs().back(), "Imagens  (*.jpg;*.jpeg;*.gif;*.bmp)|*.jpg;*jpeg;*.bmp;*.gif");
    EXPECT_EQ(janela.lblArquivo->text(), foto);
    EXPECT_EQ(janela.PictureBox->picture().size(), janela.PictureBox->contentsRect().size()) << "stretched to the frame";

    // A failed choice must cost nothing: one message is given, and the earlier photo and its path
    // stay.
    mesa.queueFileName(texto);
    janela.CmdProcurarPic_Click();
    EXPECT_EQ(janela.lblArquivo->text(), foto);
    EXPECT_FALSE(janela.PictureBox->picture().isNull());
    EXPECT_EQ(mesa.messages().size(), 1u);

    janela.CmdProcurarPic_Click();  // cancelled
    EXPECT_EQ(janela.lblArquivo->text(), foto);

    janela.CmdGravar_Click();
    // The row keeps the path of the photo, which is why opening a driver depends on the file still
    // being there.
    EXPECT_EQ(linha("0001")["Foto"].toString(), foto);
    abre("1");
    janela.cmdLimparPic_Click();
    EXPECT_TRUE(janela.lblArquivo->text().isEmpty());
    EXPECT_TRUE(janela.PictureBox->picture().isNull());
}

TEST_F(Motorista, EnterWalksThePhonesTheQuestionsAndTheMaritalStatus) {
    novo("Ana");
    // Each pair is the control left by Enter and the one that must receive the focus. The answers
    // branch: No to the first question skips TxtTempo and goes to the commission, while Yes stops
    // at TxtTempo.
    const std::pair<QWidget*, QWidget*> passos[] = {
        {janela.TxtTelefone, janela.TxtContato1},   {janela.TxtContato4, janela.TxtCelular},
        {janela.TxtContatoC3, janela.TxtCelularR3}, {janela.TxtContatoC4, janela.OptNaoE},
        {janela.OptNaoE, janela.TxtComissao},       {janela.OptSimE, janela.TxtTempo},
        {janela.OptSimA, janela.OptNaoR},           {janela.OptNaoR, janela.TxtObservacao},
        {janela.TxtObservacao, janela.TxtVeiculo},  {janela.txtCep, janela.CmdProcurarPic},
    };
    for (auto [de, para] : passos) {
        de->setFocus();
        typing::press(Qt::Key_Return);
        EXPECT_TRUE(para->hasFocus()) << de->objectName().toStdString();
    }

    janela.CmbEstadoCivil->setFocus();
    // A status picked from the list is accepted, and Enter goes on to the family button.
    janela.CmbEstadoCivil->setCurrentIndex(3);
    typing::press(Qt::Key_Return);
    EXPECT_TRUE(janela.CmdFamiliar->hasFocus());

    janela.CmbEstadoCivil->setFocus();
    janela.CmbEstadoCivil->setEditText(QString());
    // Typing is turned into capitals, and Enter refuses the result and empties the box, even
    // though "Casado(a)" is a status that drivers are stored with.
    typing::type("casado(a)");
    EXPECT_EQ(janela.CmbEstadoCivil->currentText(), "CASADO(A)");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messages().back().text,
              QStringLiteral("Atenção!!! Você deve somente selecionar um estado civil da listagem."));
    EXPECT_TRUE(janela.CmbEstadoCivil->currentText().isEmpty());
}

TEST_F(Motorista, TheVehicleIsFoundByPlateOrFleetNumber) {
    db::Recordset v = teste.banco().openTable("Veiculo");
    v.addNew();
    v["placa"] = "GVT4321";
    v["frota"] = "007";
    v["caminhao"] = "Scania 124";
    v.update();

    novo("Ana");
    digitaEm(janela.TxtVeiculo, "gvt4321");
    EXPECT_EQ(janela.TxtVeiculo->text(), "GVT4321");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.LblDescVeiculo->text(), "Scania 124");
    EXPECT_TRUE(janela.CmdGravar->hasFocus());

    // Seven is a fleet number, not a plate. It is found as "007" when the box is left, and the
    // vehicle's plate replaces it.
    digitaEm(janela.TxtVeiculo, "7");
    janela.TxtObservacao->setFocus();
    EXPECT_EQ(janela.TxtVeiculo->text(), "GVT4321");

    digitaEm(janela.TxtVeiculo, "XYZ");
    // Enter on an unknown vehicle offers to register it. Declining empties the box and the
    // description of the vehicle shown before.
    mesa.queueAnswer(ui::vbNo);
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("ATENÇÃO!!! Este veiculo não está cadastro. Deseja cadastrar?"));
    EXPECT_TRUE(janela.TxtVeiculo->text().isEmpty());
    EXPECT_TRUE(janela.LblDescVeiculo->text().isEmpty());

    // Left with a text that names no vehicle, the box empties silently.
    digitaEm(janela.TxtVeiculo, "XYZ");
    const size_t mensagens = mesa.messages().size();
    janela.TxtObservacao->setFocus();
    EXPECT_TRUE(janela.TxtVeiculo->text().isEmpty());
    EXPECT_EQ(mesa.messages().size(), mensagens);
}

TEST_F(Motorista, ConfirmedCitiesFillTheirStatesAndThePostcode) {
    db::Recordset c = teste.banco().openTable("Cidade");
    c.addNew();
    c["Municipio"] = "Santos";
    c["Estado"] = "SP";
    c["Cep"] = "011.000-000";
    c.update();

    novo("Ana");
    // Three letters are enough: the box completes them to the registered city. Enter then confirms
    // it, and only that fills the state and the postcode.
    digitaEm(janela.Txtcidade, "san");
    EXPECT_EQ(janela.Txtcidade->text(), "Santos");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.LblEstado->text(), "SP");
    EXPECT_EQ(janela.txtCep->text(), "011.000-000");
    EXPECT_TRUE(janela.TxtBairro->hasFocus());

    digitaEm(janela.TxtCidadeNasc, "santos");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.LblEstadoNasc->text(), "SP");
    EXPECT_TRUE(janela.TxtCnh->hasFocus());

    digitaEm(janela.TxtCidadeNasc, "Lugar Nenhum");
    // After No, both the city and the state left from the earlier "santos" are emptied.
    mesa.queueAnswer(ui::vbNo);
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("ATENÇÃO!!! Esta cidade não está cadastra. Deseja cadastrar?"));
    EXPECT_TRUE(janela.TxtCidadeNasc->text().isEmpty());
    EXPECT_TRUE(janela.LblEstadoNasc->text().isEmpty());
    EXPECT_EQ(janela.txtCep->text(), "011.000-000") << "the birth city leaves the address alone";
}

TEST_F(Motorista, TheSheetPrintsTheDriverShownOnly) {
    guarda("0001", "Ana Motorista", {{"cpf", "123.456.789-09"}, {"comissao", "3,5"}, {"simE", true}});
    guarda("0002", "Bia Motorista");
    // Catches what is printed while it is in scope, so the pages can be read as text and nothing
    // reaches a real printer.
    print::PrinterDiversion impressora;

    abre("1");
    mesa.queueAnswer(ui::vbOK);
    janela.cmdImprimir_Click();
    EXPECT_EQ(mesa.messages().back().text, "Pronto para imprimir?");
    EXPECT_EQ(mesa.messages().back().style, 65);
    // Fatal on purpose, since the next line takes the first element.
    ASSERT_EQ(impressora.printed().size(), 1u);
    const QStringList textos = impressora.printed()[0].texts(0);
    EXPECT_TRUE(textos.contains("Ficha do Motorista"));
    EXPECT_TRUE(textos.contains("Ana Motorista"));
    EXPECT_TRUE(textos.contains("123.456.789-09"));
    EXPECT_TRUE(textos.contains("3,50"));
    EXPECT_FALSE(textos.contains("Bia Motorista"));
    EXPECT_EQ(janela.TxtNome->text(), "Ana Motorista") << "the fields stay after printing";

    // Cancelling prints nothing, so the count stays at one, but it clears the window, unlike a
    // completed printing.
    mesa.queueAnswer(ui::vbCancel);
    janela.cmdImprimir_Click();
    EXPECT_EQ(impressora.printed().size(), 1u);
    EXPECT_TRUE(janela.TxtNome->text().isEmpty());
}

// Runs the report without the window, on the session's database and with a selection written here,
// so it tests the report definition itself and its output as a file.
TEST_F(Motorista, TheSheetRendersToPdf) {
    guarda("0001", "Ana Motorista", {{"endereco", "Rua das Flores, 10"}, {"esposoa", "Eva"}});
    const QString pdf = teste.pasta() + "/ficha.pdf";
    report::Job job;
    job.fileName = PastaBancoDados() + "FichaMotorista.rpt";
    job.database = Sessao().BancoDados;
    job.selection = QStringLiteral("{Motorista.Codigo} = '0001'");
    print::Printer impressora(print::toPdf(pdf));
    EXPECT_EQ(report::run(job, impressora), 1);
    QFile arquivo(pdf);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // A PDF file begins with "%PDF", so the first bytes are enough to show that one was written.
    EXPECT_TRUE(arquivo.read(5).startsWith("%PDF"));
}

// A plate the box kept unread while another desk held the file, or a vehicle
// another desk deleted before the save, stores no driver; what was typed stays.
TEST_F(Motorista, AVehicleNotRegisteredStoresNoDriver) {
    grava(teste.banco(), "Veiculo", {{"placa", "GVT4321"}, {"frota", "007"}, {"caminhao", "Scania 124"}});
    // The first plate was never registered. The second exists until the other desk deletes it,
    // after it is already in the box.
    const std::pair<const char*, bool> casos[] = {{"XYZ9999", false}, {"GVT4321", true}};
    for (const auto& [placa, excluidoPorOutra] : casos) {
        SCOPED_TRACE(placa);
        novo("Ana");
        // setText puts the plate in without any lookup, so only the save can notice that it is
        // unknown.
        janela.TxtVeiculo->setText(placa);
        if (excluidoPorOutra) teste.outraEstacao().execute("DELETE FROM Veiculo");
        const qsizetype ditas = mesa.messageTexts().size();
        janela.CmdGravar_Click();
        // The save only states the refusal; it does not offer to register the vehicle, as Enter in
        // the box does.
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{"ATENÇÃO!!! Este veiculo não está cadastro."});
        EXPECT_EQ(quantos(), 0);
        EXPECT_EQ(janela.TxtVeiculo->text(), placa);
    }
}

// The same driver stores the same row whichever key left the vehicle's box: a
// plate or a fleet number left by Tab while another desk held the file (one
// busy message, the text kept unread as typed), the file then let go, is stored by
// Gravar as the plate with the truck's name the free file shows: after Enter
// on a plate, after leaving the box on a fleet number (Enter seeks plates only).
TEST_F(Motorista, AVehicleLeftUnreadByTabIsStoredAsOnAFreeFile) {
    const QString ocupado = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    grava(teste.banco(), "Veiculo", {{"placa", "GVT4321"}, {"frota", "007"}, {"caminhao", "Scania 124"}});
    // The key is the one used on the free file; the held pass leaves by Tab in both cases. A plate
    // can be confirmed by Enter, but a fleet number is found only on leaving.
    const std::pair<const char*, Qt::Key> casos[] = {{"gvt4321", Qt::Key_Return}, {"7", Qt::Key_Tab}};
    for (const auto& [digitado, teclaLivre] : casos) {
        for (const bool tabNoArquivoPreso : {true, false}) {
            SCOPED_TRACE(std::string(digitado) + (tabNoArquivoPreso ? " held" : " free"));
            // Each pass starts without drivers, so the single row read at its end is the one it
            // has just saved.
            teste.banco().execute("DELETE FROM Motorista");
            novo("Ana");
            janela.TxtVeiculo->setFocus();
            const qsizetype vistas = mesa.messageTexts().size();
            {
                std::optional<ArquivoPreso> preso;
                if (tabNoArquivoPreso) preso.emplace(teste);
                typing::type(QString::fromLatin1(digitado));
                // The key is pressed while the hold lasts, so the lookup fails there and has to be
                // repeated by the save.
                typing::press(tabNoArquivoPreso ? Qt::Key_Tab : teclaLivre);
                // Unread, the text stays as typed: a fleet number is laid out only once read.
                if (tabNoArquivoPreso) {
                    EXPECT_EQ(janela.TxtVeiculo->text(), QString::fromLatin1(digitado).toUpper());
                }
            }
            janela.CmdGravar_Click();
            // The held pass allows just the busy message from the Tab. The save that resolves the
            // vehicle afterwards must add none.
            EXPECT_EQ(mesa.messageTexts().mid(vistas), tabNoArquivoPreso ? QStringList{ocupado} : QStringList{});
            db::Recordset rs = teste.banco().openRecordset("SELECT * FROM Motorista");
            ASSERT_FALSE(rs.eof());
            EXPECT_EQ(rs["veiculo"].toString() + ' ' + rs["descveiculo"].toString(), "GVT4321 Scania 124");
        }
    }
}
