/*
 * Works the current account form and its lookup as a user would, by typed keys, focus changes and
 * button clicks, and checks the focus, the messages, the codes in the session and the rows stored.
 * The fixture stores one bank, one agency and one account; a typed key then puts the form in
 * existing or new mode, on which the save, change and delete depend. Other desks are played by
 * further connections to the same data, some of them acting while a question is still open.
 * Answers are queued on the scripted desk before the click that asks for them.
 */
#include "BancoDeTeste.h"
#include "Linhas.h"
#include "OutraMesa.h"
#include "Typing.h"

#include "accounts/FrmContaCorrente.h"
#include "accounts/Janelas.h"
#include "accounts/PesquisaContaCorrente.h"
#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/LongListBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/QBColor.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "registries/Janelas.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

// The bank is fixed at 001, so an entry belongs to an account under test only when that account is
// stored under the same bank.
void lanca(const db::Database& banco, const QString& agencia, const QString& conta) {
    grava(banco, "LancContaCorrente",
          {{"Banco", "001"}, {"Agencia", agencia}, {"Conta", conta}, {"Historico", "001"}, {"Documento", "10"},
           {"Data", "05/03/2019"}, {"Valor", "10,00"}, {"Conciliacao", "N"}, {"Controle", ""}});
}

// The index is chosen here because callers seek by bank, agency and account number, in that order.
db::Recordset conta(const db::Database& banco) {
    db::Recordset rs = banco.openTable("ContaCorrente");
    rs.setIndex("ContaCorrente3");
    return rs;
}

// WindowText is the palette role a label draws its text in, so this is the colour the user sees.
QColor corDo(const ui::Label* rotulo) { return rotulo->palette().color(QPalette::WindowText); }

const QString Duplicada = QStringLiteral(
    "Atenção!!! Você esta tentando gravar uma conta já cadastrado no sistema com o mesmo nº do banco e de agência. "
    "VERIFIQUE!!!");
const QString Movimentada = QStringLiteral(
    "Atenção!!! Existe movimentação nesta conta corrente, impossibilitando assim a exclusão da mesma. Caso você deseje "
    "excluí-la, remova todos os lançamentos feitos nesta conta corrente.");

class ContaCorrente : public ::testing::Test {
public:
    void SetUp() override {
        RegistraJanelasCadastros();
        RegistraJanelasContas();
        Sessao().MsgTitulo = "Transportes";
        grava(teste.banco(), "Banco", {{"codigo", "001"}, {"nome", "Banco Do Brasil"}, {"abreviacao", "BB"}});
        // The agency is stored in lower case on purpose for the tests that type 12A: seeking
        // ignores the case, while a change compares the exact text.
        grava(teste.banco(), "Agencia", {{"codigo", "001"}, {"agencia", "12a"}, {"nome", "Centro"}});
        // Amounts are kept as text. The credit limit is stored bare, as 1000, so that a test can
        // tell the form's layout, 1.000,00, from the stored text; balancofinal is true so that the
        // lookup lists this account.
        grava(teste.banco(), "ContaCorrente",
              {{"codigo", "001"}, {"descbanco", "BB"}, {"agencia", "12a"}, {"descagencia", "Centro"}, {"conta", "500-1"},
               {"correntista", "Transportes Silva"}, {"limitec", "1000"}, {"limitet", "0,00"}, {"saldoinicial", "0,00"},
               {"saldoatual", "-0,50"}, {"saldocinicial", "100,00"}, {"saldocatual", "1.234,56"},
               {"totalcredito", "0,00"}, {"totaldebito", "0,00"}, {"balancofinal", true}});
    }
    // Tests that work another window never show this one, and then there is nothing to unload.
    void TearDown() override {
        if (janela.isVisible()) janela.unload();
    }

    void abre() {
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
    }
    // Only the first box is given the focus here; the form itself moves on after each Enter. A
    // bank or agency that is not found would therefore leave the later texts in the wrong box, so
    // callers pass codes that are stored. The bank may be typed short: 1 becomes 001.
    void chave(const QString& banco, const QString& agencia, const QString& numero) {
        janela.TxtBanco->setFocus();
        typing::type(banco);
        typing::press(Qt::Key_Return);
        typing::type(agencia);
        typing::press(Qt::Key_Return);
        typing::type(numero);
        typing::press(Qt::Key_Return);
    }
    // One box that can still be written in is enough to count the key as unlocked.
    bool travada() const { return janela.TxtBanco->isReadOnly() && janela.TxtAgencia->isReadOnly() && janela.TxtConta->isReadOnly(); }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmContaCorrente janela;
};

}  // namespace

// Each way through the key boxes and the state it leaves: the focus, the
// mode, the buttons and the lock.
TEST_F(ContaCorrente, TheKeyBoxesLeadToTheRightMode) {
    struct Caso {
        const char* nome;
        std::function<void(ContaCorrente&)> passos;
        const char* foco;
        EstadoRegistro estado;
        bool limpar;
        bool travada;
        // Set for the cases whose unknown code makes the form ask a question; the others leave it
        // out and have no answer queued.
        bool respondeNao = false;
    };
    // The steps run long after digita has returned, so the inner lambda keeps its own copy of the
    // texts. It ignores the fixture it is handed, because the keys go to whichever box has the
    // focus, which the form moves at each Enter.
    auto digita = [](std::vector<const char*> textos) {
        return [textos](ContaCorrente&) {
            for (const char* texto : textos) {
                typing::type(QString::fromUtf8(texto));
                typing::press(Qt::Key_Return);
            }
        };
    };
    // Read each row as name, steps, box with the focus, mode, whether the clear button is on, and
    // whether the key is locked. The stored account, for instance, ends in TxtCorrentista in
    // existing mode with both true, while the new account 77 differs in its mode and stays
    // unlocked.
    const Caso casos[] = {
        {"a known bank", digita({"1"}), "TxtAgencia", EstadoRegistro::Ocioso, true, false},
        {"a known agency, any letter case", digita({"1", "12A"}), "TxtConta", EstadoRegistro::Ocioso, true, false},
        {"a stored account", digita({"1", "12a", "500-1"}), "TxtCorrentista", EstadoRegistro::Existente, true, true},
        {"a new account", digita({"1", "12a", "77"}), "TxtCorrentista", EstadoRegistro::Novo, true, false},
        {"a bank not stored, answered No", digita({"9"}), "TxtBanco", EstadoRegistro::Ocioso, false, false, true},
        {"an agency not stored, answered No", digita({"1", "99"}), "TxtAgencia", EstadoRegistro::Ocioso, true, false,
         true},
        {"a bank not stored, left with Tab",
         [](ContaCorrente&) {
             // The same unknown bank as in the case answered No, but left by Tab: no answer is
             // queued, and the focus must still end in the bank box.
             typing::type("9");
             typing::press(Qt::Key_Tab);
         },
         "TxtBanco", EstadoRegistro::Ocioso, true, false},
        {"the agency entered before a bank",
         [](ContaCorrente& t) { t.janela.TxtAgencia->setFocus(); }, "TxtBanco", EstadoRegistro::Ocioso, false, false},
        {"the exchange limit entered before the holder",
         [&digita](ContaCorrente& t) {
             // A new account is reached first, with its holder still empty; the limit box then
             // sends the focus back to the holder and the mode stays new.
             digita({"1", "12a", "77"})(t);
             t.janela.TxtLimiteT->setFocus();
         },
         "TxtCorrentista", EstadoRegistro::Novo, true, false},
        {"a letter in the bank box of a new account",
         [&digita](ContaCorrente& t) {
             digita({"1", "12a", "77"})(t);
             // Going back to the key abandons the new account: the form is expected idle, with the
             // focus kept in the bank box.
             t.janela.TxtBanco->setFocus();
             typing::type("x");
         },
         "TxtBanco", EstadoRegistro::Ocioso, true, false},
        {"a click in the bank box of a stored account",
         [&digita](ContaCorrente& t) {
             digita({"1", "12a", "500-1"})(t);
             // A click in the locked bank box gives up the account shown and unlocks the key. A
             // click in the locked account number, tested further down, empties that box and
             // leaves the account on screen.
             QTest::mouseClick(t.janela.TxtBanco, Qt::LeftButton);
         },
         "TxtBanco", EstadoRegistro::Ocioso, true, false},
        {"the bank lookup closed without a choice", digita({""}), "TxtBanco", EstadoRegistro::Ocioso, false, false},
        {"the account lookup button closed without a choice",
         [&digita](ContaCorrente& t) {
             // Bank and agency must be in place before the account lookup is asked for. This is
             // the one row that ends idle and yet locked: closing the lookup leaves the key boxes
             // read-only.
             digita({"1", "12a"})(t);
             t.janela.CmdPesquisa2_Click();
         },
         "TxtConta", EstadoRegistro::Ocioso, true, true},
    };
    abre();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The second clear finds the bank box empty and leaves every button off.
        janela.CmdLimpar_Click();
        janela.CmdLimpar_Click();
        if (caso.respondeNao) mesa.queueAnswer(ui::vbNo);
        caso.passos(*this);
        // The next line reads the name of this widget, so a form without focus has to stop the
        // test here.
        ASSERT_NE(janela.focusWidget(), nullptr);
        EXPECT_EQ(janela.focusWidget()->objectName(), caso.foco);
        EXPECT_EQ(janela.estado(), caso.estado);
        EXPECT_EQ(janela.CmdLimpar->isEnabled(), caso.limpar);
        EXPECT_EQ(travada(), caso.travada);
        // An answer still waiting means the form never asked its question, which would otherwise
        // pass unnoticed in the cases answered No.
        EXPECT_EQ(mesa.pendingAnswers(), 0);
    }
}

// While another desk holds the file a key box cannot seek its code: it says
// the file is busy, asks nothing and keeps the code as typed (a bank's zeros
// are its row's, laid out once it is read), on Enter and on leaving it; an
// account number unread is neither shown nor taken for a new account.
TEST_F(ContaCorrente, AKeySoughtWhileAnotherDeskHoldsTheFileStaysAndIsNeverNotRegistered) {
    const QString ocupada = "Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.";
    struct Caso {
        // A pointer to member lets the table name a box without a form at hand; it is resolved
        // against janela inside the loop.
        ui::TextBox* FrmContaCorrente::*caixa;
        std::vector<const char*> antes;  // typed from the bank box on, up to the box
        const char* digitado;
    };
    const Caso casos[] = {
        {&FrmContaCorrente::TxtBanco, {}, "1"},
        {&FrmContaCorrente::TxtAgencia, {"1"}, "12a"},
        {&FrmContaCorrente::TxtConta, {"1", "12a"}, "500-1"},
    };
    abre();
    for (const Caso& caso : casos) {
        ui::TextBox* caixa = janela.*caso.caixa;
        SCOPED_TRACE(caixa->objectName().toStdString());
        janela.CmdLimpar_Click();
        janela.TxtBanco->setFocus();
        for (const char* texto : caso.antes) {
            typing::type(QString::fromUtf8(texto));
            typing::press(Qt::Key_Return);
        }
        // The codes typed before must have led here, or the text would go to another box and the
        // case would test the wrong seek.
        ASSERT_EQ(janela.focusWidget(), caixa);
        typing::type(QString::fromLatin1(caso.digitado));
        // The desk keeps the messages of all the cases, so the count taken here marks where this
        // case's own begin.
        const qsizetype antes = mesa.messageTexts().size();
        {
            db::Database outra = teste.outraEstacao();
            // The exclusive transaction keeps this desk from reading the file. It spans both the
            // Enter and the move to OptSim, since each of them seeks the code and each must report
            // the file busy, hence two messages. The rollback frees the file for the next case.
            outra.execute("BEGIN EXCLUSIVE");
            typing::press(Qt::Key_Return);
            janela.OptSim->setFocus();
            outra.execute("ROLLBACK");
        }
        EXPECT_EQ(mesa.messageTexts().mid(antes), (QStringList{ocupada, ocupada}));
        EXPECT_EQ(caixa->text(), caso.digitado);
        EXPECT_EQ(janela.estado(), EstadoRegistro::Ocioso);
        // A new account would show 0,00 here and a stored one its balance, so an empty label rules
        // out both.
        EXPECT_TRUE(janela.LblSaldoAtual->text().isEmpty());
        EXPECT_TRUE(mesa.modalWindows().isEmpty());
        EXPECT_EQ(mesa.pendingAnswers(), 0);
    }
}

TEST_F(ContaCorrente, AStoredAccountShowsItsAmountsAndBalancesByTheirSign) {
    abre();
    chave("1", "12a", "500-1");
    EXPECT_EQ(janela.LblDescBanco->text(), "BB");
    EXPECT_EQ(janela.LblDescAgencia->text(), "Centro");
    EXPECT_EQ(janela.TxtCorrentista->text(), "Transportes Silva");
    // Stored as 1000, shown with its separators: the layout is applied when the account is read.
    EXPECT_EQ(janela.TxtLimiteC->text(), "1.000,00");
    EXPECT_EQ(janela.TxtLimiteT->text(), "0,00");
    EXPECT_EQ(janela.TxtSaldoCInicial->text(), "100,00");
    EXPECT_FALSE(janela.TxtSaldoCInicial->isEnabled());
    EXPECT_TRUE(janela.OptSim->isChecked());
    EXPECT_EQ(janela.LblSaldoAtual->text(), "-0,50");
    // Colour 12 is the light red for a balance below zero, here -0,50, and colour 1 the blue used
    // for 1.234,56 and also for zero.
    EXPECT_EQ(corDo(janela.LblSaldoAtual), ui::qbColor(12));
    EXPECT_EQ(janela.LblSaldoCAtual->text(), "1.234,56");
    EXPECT_EQ(corDo(janela.LblSaldoCAtual), ui::qbColor(1));

    // Enter in the exchange limit goes to the change button: the opening balance is fixed.
    janela.TxtLimiteT->setFocus();
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.focusWidget(), janela.CmdAlterar);

    // A click empties the locked number, the account staying on screen.
    QTest::mouseClick(janela.TxtConta, Qt::LeftButton);
    EXPECT_TRUE(janela.TxtConta->text().isEmpty());
    EXPECT_EQ(janela.TxtCorrentista->text(), "Transportes Silva");

    // Another account number is a new account: blue zeros, nothing refused.
    janela.CmdLimpar_Click();
    // The comma typed in the account number is turned into a point, so 9,1 is sought as 9.1.
    chave("1", "12a", "9,1");
    EXPECT_EQ(janela.TxtConta->text(), "9.1");
    EXPECT_EQ(janela.estado(), EstadoRegistro::Novo);
    EXPECT_EQ(janela.LblSaldoAtual->text(), "0,00");
    EXPECT_EQ(corDo(janela.LblSaldoAtual), ui::qbColor(1));
    EXPECT_TRUE(mesa.messages().empty());
}

TEST_F(ContaCorrente, ANewAccountIsStoredInTextFormAndHandedBack) {
    abre();
    chave("1", "12a", "600-2");
    // The focus is already in the holder's box, where the key of a new account leads. Each word
    // gets a capital as it is typed, before the box is left.
    typing::type("oficina do centro");
    EXPECT_EQ(janela.TxtCorrentista->text(), "Oficina Do Centro");
    typing::press(Qt::Key_Return);
    typing::type("1500");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtLimiteC->text(), "1.500,00");
    // A typed point counts as the decimal sign. The text stays 250.5 while the box has the focus
    // and reaches the row as 250,50.
    typing::type("250.5");
    EXPECT_EQ(janela.TxtLimiteT->text(), "250.5");
    typing::press(Qt::Key_Tab);
    janela.TxtSaldoCInicial->setFocus();
    // The save follows with no Enter or Tab in between, and the row must still receive 1.000,00
    // and not the bare 1000.
    typing::type("1000");
    janela.CmdGravar_Click();

    db::Recordset rs = conta(teste.banco());
    rs.seek({"001", "12a", "600-2"});
    ASSERT_FALSE(rs.noMatch());
    EXPECT_EQ(rs["descbanco"].toString(), "BB");
    EXPECT_EQ(rs["descagencia"].toString(), "Centro");
    EXPECT_EQ(rs["correntista"].toString(), "Oficina Do Centro");
    EXPECT_EQ(rs["limitec"].toString(), "1.500,00");
    EXPECT_EQ(rs["limitet"].toString(), "250,50");
    // None of these four was typed: a new account starts them at zero, written as 0,00 and not
    // left null.
    for (const char* zerado : {"saldoinicial", "saldoatual", "totalcredito", "totaldebito"})
        EXPECT_EQ(rs[zerado].toString(), "0,00") << zerado;
    EXPECT_EQ(rs["saldocinicial"].toString(), "1.000,00");
    // The current reconciled balance starts out equal to the opening one typed above.
    EXPECT_EQ(rs["saldocatual"].toString(), "1.000,00");
    // Neither option was chosen, and the account is then stored outside the final balance.
    EXPECT_FALSE(rs["balancofinal"].toBool());
    EXPECT_EQ(Sessao().CodigoSelecionadoContaCorrente, "600-2");
    EXPECT_EQ(janela.estado(), EstadoRegistro::Ocioso);
    EXPECT_TRUE(janela.TxtBanco->text().isEmpty());

    // An empty opening balance refuses the save with its own message.
    chave("1", "12a", "600-3");
    // Only the holder is filled in. After the refusal the mode is still new and the focus is in
    // the missing box, so the user can complete the account without typing the key again.
    typing::type("outro");
    janela.CmdGravar_Click();
    EXPECT_EQ(mesa.messages().back().text,
              QStringLiteral("O campo refente ao saldo conciliado inicial não pode ficar vazio."));
    EXPECT_EQ(janela.focusWidget(), janela.TxtSaldoCInicial);
    EXPECT_EQ(janela.estado(), EstadoRegistro::Novo);
}

// Another desk registers the same account, in other letters, at the moment this one saves it.
TEST_F(ContaCorrente, TheSameAccountStoredMeanwhileElsewhereIsRefused) {
    abre();
    chave("1", "12a", "700-x");
    // The form has to take the account for a new one before the other desk writes it; otherwise
    // the key boxes, and not the save, would meet the duplicate.
    ASSERT_EQ(janela.estado(), EstadoRegistro::Novo);
    typing::type("silva");
    janela.TxtSaldoCInicial->setFocus();
    typing::type("0");
    // The first action is the other desk's write, the second this desk's save. The rows differ
    // only in letter case, 12A and 700-X against 12a and 700-x, and still count as one key.
    enquantoOutraMesaEscreve(
        teste,
        [](const db::Database& outra) {
            grava(outra, "ContaCorrente", {{"codigo", "001"}, {"agencia", "12A"}, {"conta", "700-X"}, {"correntista", "Outra"}});
        },
        [this] { janela.CmdGravar_Click(); });
    EXPECT_EQ(mesa.messages().back().text, Duplicada);
    EXPECT_EQ(mesa.messages().back().style, 16);
    // The two rows are the fixture's and the other desk's; a third would mean the refused save was
    // stored as well.
    EXPECT_EQ(teste.banco().openTable("ContaCorrente").recordCount(), 2);
    EXPECT_TRUE(Sessao().CodigoSelecionadoContaCorrente.isEmpty());
    EXPECT_EQ(janela.estado(), EstadoRegistro::Ocioso);
}

TEST_F(ContaCorrente, AChangeRewritesTheDescriptionsAndKeepsTheBalancesOfOtherDesks) {
    abre();
    chave("1", "12a", "500-1");
    janela.TxtCorrentista->setText("Transportes Souza");
    // The other desk edits after the form has read the row, so the form's balance, -0,50, is out
    // of date by now. Writing back what is on screen would undo the 2.000,00.
    db::Recordset outra = conta(teste.outraEstacao());
    outra.seek({"001", "12a", "500-1"});
    outra.edit();
    outra["saldoatual"] = "2.000,00";
    outra["totalcredito"] = "2.000,50";
    outra.update();

    janela.CmdAlterar_Click();
    db::Recordset rs = conta(teste.banco());
    rs.seek({"001", "12a", "500-1"});
    EXPECT_EQ(rs["correntista"].toString(), "Transportes Souza");
    EXPECT_EQ(rs["saldoatual"].toString(), "2.000,00");
    EXPECT_EQ(rs["totalcredito"].toString(), "2.000,50");
    EXPECT_EQ(rs["saldocatual"].toString(), "1.234,56");
    // The row held 1000 before; the change stores the limit as the box lays it out.
    EXPECT_EQ(rs["limitec"].toString(), "1.000,00");
    EXPECT_EQ(Sessao().CodigoSelecionadoContaCorrente, "500-1");
    EXPECT_TRUE(mesa.messages().empty());
}

// An account deleted by another desk after it was shown is not written back:
// told gone, the account stays on screen.
TEST_F(ContaCorrente, AChangeOfAnAccountDeletedMeanwhileIsRefused) {
    abre();
    chave("1", "12a", "500-1");
    teste.outraEstacao().execute("DELETE FROM ContaCorrente");
    janela.CmdAlterar_Click();
    EXPECT_EQ(mesa.messages().back().text,
              QStringLiteral("Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!"));
    EXPECT_EQ(janela.TxtConta->text(), "500-1");
    // The count shows that the change did not fall back on adding the account again.
    EXPECT_EQ(teste.banco().openTable("ContaCorrente").recordCount(), 0);
    EXPECT_TRUE(Sessao().CodigoSelecionadoContaCorrente.isEmpty());
}

// The index finds the agency in any letter case; the change wants the very one stored.
TEST_F(ContaCorrente, AChangeUnderAnAgencyTypedInOtherLettersIsRefused) {
    abre();
    chave("1", "12A", "500-1");
    // Finding the account by 12A proves that the key boxes accept it, so the refusal below comes
    // from the change alone.
    ASSERT_EQ(janela.estado(), EstadoRegistro::Existente);
    janela.TxtCorrentista->setText("Outro Nome");
    janela.CmdAlterar_Click();
    EXPECT_EQ(mesa.messages().back().text,
              QStringLiteral("Atenção!!! Você esta tentando gravar o código de uma conta já cadastrado no sistema. VERIFIQUE!!!"));
    db::Recordset rs = conta(teste.banco());
    // The holder must be unchanged too: the refusal comes before any field is written.
    rs.seek({"001", "12a", "500-1"});
    EXPECT_EQ(rs["correntista"].toString(), "Transportes Silva");
    EXPECT_EQ(rs["agencia"].toString(), "12a");
}

TEST_F(ContaCorrente, AnAccountWithEntriesIsNeverDeleted) {
    lanca(teste.banco(), "12a", "500-1");
    abre();
    chave("1", "12a", "500-1");
    janela.CmdExcluir_Click();
    // This is the whole list of messages: with entries present the form refuses without asking the
    // question, so no answer had to be queued.
    EXPECT_EQ(mesa.messageTexts(), QStringList{Movimentada});
    EXPECT_EQ(teste.banco().openTable("ContaCorrente").recordCount(), 1);

    // Without entries: No keeps it, Yes deletes it.
    teste.banco().execute("DELETE FROM LancContaCorrente");
    chave("1", "12a", "500-1");
    mesa.queueAnswer(ui::vbNo);
    janela.CmdExcluir_Click();
    EXPECT_EQ(teste.banco().openTable("ContaCorrente").recordCount(), 1);
    // After a No the delete button is off, and the key is entered again before the next try.
    EXPECT_TRUE(janela.CmdLimpar->isEnabled());
    EXPECT_FALSE(janela.CmdExcluir->isEnabled());
    chave("1", "12a", "500-1");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    EXPECT_EQ(teste.banco().openTable("ContaCorrente").recordCount(), 0);
}

namespace {

// A desk whose user takes long enough over the question for another desk to post an entry.
class MesaComLancamento : public ui::ScriptedDesktop {
public:
    // The desk owns its second connection, which stays open for as long as the desk may be asked
    // something.
    explicit MesaComLancamento(db::Database outra) : outra_(std::move(outra)) {}
    int messageBox(const QString& text, int style, const QString& title) override {
        // Only the delete question triggers the entry, and it is posted before the answer is
        // returned, so it already exists when the form acts on the Yes.
        if (text == QStringLiteral("Elimina o registro atual?")) lanca(outra_, "12a", "500-1");
        return ScriptedDesktop::messageBox(text, style, title);
    }

private:
    db::Database outra_;
};

}  // namespace

// Kept out of the fixture, which brings a plain desk of its own: here the desk has to be the one
// that posts the entry.
TEST(ContaCorrenteExclusao, AnEntryPostedWhileTheDeleteIsAskedKeepsTheAccount) {
    BancoDeTeste teste;
    RegistraJanelasContas();
    grava(teste.banco(), "Banco", {{"codigo", "001"}, {"abreviacao", "BB"}});
    grava(teste.banco(), "Agencia", {{"codigo", "001"}, {"agencia", "12a"}, {"nome", "Centro"}});
    grava(teste.banco(), "ContaCorrente",
          {{"codigo", "001"}, {"agencia", "12a"}, {"conta", "500-1"}, {"correntista", "Silva"}});
    MesaComLancamento mesa(teste.outraEstacao());
    FrmContaCorrente janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    for (const char* texto : {"1", "12a", "500-1"}) {
        typing::type(texto);
        typing::press(Qt::Key_Return);
    }
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    // No entry existed when the delete was clicked, so the form can only give this refusal by
    // looking for entries again after the Yes.
    EXPECT_EQ(mesa.messageTexts().back(), Movimentada);
    EXPECT_EQ(teste.banco().openTable("ContaCorrente").recordCount(), 1);
    // Proves that the entry was really posted; without it the account would have had no reason to
    // stay.
    EXPECT_EQ(teste.banco().openTable("LancContaCorrente").recordCount(), 1);
    janela.unload();
}

namespace {

// A desk whose user takes long enough over the question for another desk to
// take the file for itself, which it holds until let go.
class MesaQuePrendeNaPergunta : public ui::ScriptedDesktop {
public:
    explicit MesaQuePrendeNaPergunta(db::Database outra) : outra_(std::move(outra)) {}
    int messageBox(const QString& text, int style, const QString& title) override {
        // The file is taken before the answer goes back, so the delete itself, and not the
        // question, runs into the lock.
        if (text == QStringLiteral("Elimina o registro atual?")) outra_.execute("BEGIN EXCLUSIVE");
        return ScriptedDesktop::messageBox(text, style, title);
    }
    // Must be called before the test reads the tables again, because the lock outlasts the
    // question.
    void solta() { outra_.execute("ROLLBACK"); }

private:
    db::Database outra_;
};

}  // namespace

// The file taken by another desk while the delete is asked: the delete says
// the record is held and nothing more; it is no illegal change of the key,
// and the account stays, on screen and stored.
TEST(ContaCorrenteExclusao, AFileTakenWhileTheDeleteIsAskedIsToldAsBusy) {
    BancoDeTeste teste;
    RegistraJanelasContas();
    grava(teste.banco(), "Banco", {{"codigo", "001"}, {"abreviacao", "BB"}});
    grava(teste.banco(), "Agencia", {{"codigo", "001"}, {"agencia", "12a"}, {"nome", "Centro"}});
    grava(teste.banco(), "ContaCorrente",
          {{"codigo", "001"}, {"agencia", "12a"}, {"conta", "500-1"}, {"correntista", "Silva"}});
    MesaQuePrendeNaPergunta mesa(teste.outraEstacao());
    FrmContaCorrente janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    for (const char* texto : {"1", "12a", "500-1"}) {
        typing::type(texto);
        typing::press(Qt::Key_Return);
    }
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    mesa.solta();
    // The whole list is compared, so a third message, such as one about the key, would fail the
    // test.
    EXPECT_EQ(mesa.messageTexts(),
              QStringList({"Elimina o registro atual?",
                           "Atenção!!! Este registro está bloqueado por outro usuário, tente executar esta operação "
                           "novamente."}));
    EXPECT_EQ(janela.TxtConta->text(), "500-1");
    EXPECT_EQ(teste.banco().openTable("ContaCorrente").recordCount(), 1);
    janela.unload();
}

// A caller leaves its bank and agency; the boxes take them and the account saved goes back.
TEST_F(ContaCorrente, QuickRegistrationTakesTheCallersKeyAndHandsBackTheLastAccountSaved) {
    Sessao().CodigoSelecionadoBanco = "001";
    Sessao().CodigoSelecionadoAgencia = "12a";
    // The session outlives a single test; emptying it makes sure that the code checked at the end
    // was put there by this form.
    Sessao().CodigoSelecionadoContaCorrente.clear();
    // The handler plays the user while showModalForm is running, so it has to be registered before
    // that call.
    mesa.onModal("FrmContaCorrente", [](ui::Form& form) {
        auto& registro = static_cast<FrmContaCorrente&>(form);
        ASSERT_TRUE(typing::showActive(registro));
        EXPECT_EQ(registro.TxtBanco->text(), "001");
        EXPECT_EQ(registro.LblDescBanco->text(), "BB");
        EXPECT_EQ(registro.TxtAgencia->text(), "12a");
        EXPECT_EQ(registro.LblDescAgencia->text(), "Centro");
        EXPECT_EQ(registro.focusWidget(), registro.TxtConta);
        // After a save the key is typed again: the caller's is handed over once.
        for (const char* numero : {"800-1", "800-2"}) {
            // In the first round the caller's 001 and 12a already fill the boxes and only the
            // number is typed; the save empties them, so the second round types the whole key.
            if (registro.TxtBanco->text().isEmpty())
                for (const char* chave : {"1", "12a"}) {
                    typing::type(chave);
                    typing::press(Qt::Key_Return);
                }
            typing::type(numero);
            typing::press(Qt::Key_Return);
            typing::type("silva");
            registro.TxtSaldoCInicial->setFocus();
            typing::type("0");
            registro.CmdGravar_Click();
            EXPECT_TRUE(Sessao().CodigoSelecionadoBanco.isEmpty());
            EXPECT_TRUE(Sessao().CodigoSelecionadoAgencia.isEmpty());
        }
    });
    ui::showModalForm("FrmContaCorrente");
    EXPECT_EQ(Sessao().CodigoSelecionadoContaCorrente, "800-2");
    // The fixture's account and the two saved here.
    EXPECT_EQ(teste.banco().openTable("ContaCorrente").recordCount(), 3);
}

// Only the accounts of the final balance are listed; a pick hands back three slices.
TEST_F(ContaCorrente, TheLookupListsTheFinalBalanceAndHandsBackItsSlices) {
    grava(teste.banco(), "ContaCorrente",
          {{"codigo", "1"}, {"agencia", "1234-5"}, {"conta", "12345-6"}, {"correntista", "Joao Da Silva"},
           {"balancofinal", true}});
    grava(teste.banco(), "ContaCorrente",
          {{"codigo", "001"}, {"agencia", "9"}, {"conta", "1"}, {"correntista", "Fora Do Balanco"}, {"balancofinal", false}});
    PesquisaContaCorrente pesquisa;
    pesquisa.showModeless();
    ASSERT_TRUE(typing::showActive(pesquisa));
    // The fixture's account and the first one added; the other has balancofinal false and is left
    // out.
    ASSERT_EQ(pesquisa.Lista->count(), 2);
    const QString linha = pesquisa.Lista->text(0);
    // The row stored with bank 1 is listed as 001. The columns are 3 for the bank, 10 for the
    // agency, 15 for the account and 40 for the holder, with a blank after each of the first three
    // and a dash and a blank before the holder: 3+1+10+1+15+1+2+40 = 73. Joao Da Silva has 13
    // letters and blanks, which leaves the 27 at the end.
    EXPECT_EQ(linha, "001 1234-5     12345-6         - Joao Da Silva" + QString(27, ' '));
    EXPECT_EQ(linha.size(), 73);
    EXPECT_TRUE(pesquisa.Lista->text(1).startsWith("001 12a        500-1"));

    // The arrow keys pick as they go; Esc hands back the last line reached.
    typing::press(Qt::Key_Down);
    typing::press(Qt::Key_Down);
    typing::press(Qt::Key_Up);
    EXPECT_EQ(Sessao().CodigoSelecionadoBanco, "001");
    // The slices keep the padding of their columns, 10 and 15 wide, so a caller receives the
    // trailing blanks too.
    EXPECT_EQ(Sessao().CodigoSelecionadoAgencia, "1234-5    ");
    EXPECT_EQ(Sessao().CodigoSelecionadoContaCorrente, "12345-6        ");
    typing::press(Qt::Key_Escape);
    EXPECT_FALSE(pesquisa.isVisible());
    EXPECT_EQ(Sessao().CodigoSelecionadoContaCorrente, "12345-6        ");
}

TEST(PesquisaContaCorrenteVazia, EnterOnAnEmptyListHandsBackThreeEmptyTexts) {
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    // A value left beforehand shows that Enter writes an empty text and does not merely leave the
    // session as it was.
    Sessao().CodigoSelecionadoBanco = "x";
    PesquisaContaCorrente pesquisa;
    pesquisa.showModeless();
    ASSERT_TRUE(typing::showActive(pesquisa));
    EXPECT_EQ(pesquisa.Lista->count(), 0);
    typing::press(Qt::Key_Return);
    EXPECT_TRUE(Sessao().CodigoSelecionadoBanco.isEmpty());
    EXPECT_TRUE(Sessao().CodigoSelecionadoAgencia.isEmpty());
    EXPECT_TRUE(Sessao().CodigoSelecionadoContaCorrente.isEmpty());
}

// A bank or agency the boxes kept unread while another desk held the file, or
// one another desk deleted before the save, stores no account; what was typed
// stays.
TEST_F(ContaCorrente, ABankOrAgencyNotRegisteredStoresNoAccount) {
    struct Caso {
        const char* agencia;
        const char* excluiOutra;  // what another desk deletes first, or null
        const char* mensagem;
    } casos[] = {
        {"99", nullptr, "Atenção!!! Esta agência não está cadastra."},
        {"12a", "DELETE FROM Agencia", "Atenção!!! Esta agência não está cadastra."},
        {"12a", "DELETE FROM Banco", "Atenção!!! Este banco não está cadastro."},
    };
    abre();
    // One new account is filled in once and serves all the cases, because a refused save must
    // leave every box as it was.
    chave("1", "12a", "600-2");
    typing::type("silva");
    janela.TxtSaldoCInicial->setFocus();
    typing::type("0");
    // The deletions add up from case to case: by the third the agency is gone as well as the bank,
    // and the message names the bank, so the bank is checked before the agency.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // The text is set without Enter, so it stands in the box without the lookup a typed code
        // gets, and the save is left to find it missing.
        janela.TxtAgencia->setText(c.agencia);
        if (c.excluiOutra) teste.outraEstacao().execute(c.excluiOutra);
        const qsizetype ditas = mesa.messageTexts().size();
        janela.CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{QString::fromUtf8(c.mensagem)});
        // The single row is the fixture's own account.
        EXPECT_EQ(teste.banco().openTable("ContaCorrente").recordCount(), 1);
        EXPECT_EQ(janela.TxtBanco->text(), "001");
        EXPECT_EQ(janela.TxtAgencia->text(), c.agencia);
        EXPECT_EQ(janela.TxtConta->text(), "600-2");
    }
}
