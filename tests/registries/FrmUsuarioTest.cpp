/*
 * Tests the window that registers users with an access level and a password. Saving a new user
 * takes two presses and a change three, and a delete asks for the password before its final
 * question, so most tests act between the presses. The fixture stores Maria Souza at level 1 and
 * shows the window; its helpers type, bring a change to its editing stage and read the table back.
 * A second connection plays another desk that adds, changes, deletes or locks rows meanwhile. The
 * last test builds its own window, because the file has to be held before that window exists.
 */
#include "ArquivoPresoAposGravar.h"
#include "BancoDeTeste.h"
#include "ComAGuardaDoPrograma.h"
#include "Linhas.h"
#include "Disposicao.h"
#include "Typing.h"

#include "registries/FrmUsuario.h"
#include "core/PesquisaUsuario.h"
#include "core/Senhas.h"
#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"

#include <QCoreApplication>
#include <QListWidgetItem>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

const QString SenhaNaoConfere =
    QStringLiteral("ATENÇÃO!!! A senha informada não confere com a do usuário em evidência, VERIFIQUE.");

// A user as the table holds it. The password is in its stored form, so a test checks it with
// ConfereSenha or entra and not against the text typed.
struct Linha {
    QString nome;
    int nivel;
    QString senha;
};

// There is no TearDown: the window is declared last, so it is destroyed first, before the desktop
// and the database.
class CadastroDeUsuarios : public ::testing::Test {
protected:
    void SetUp() override {
        usuario("Maria Souza", CifraSenha("abc12"), 1);
        // The session is given a default-constructed database before the window is shown, so
        // whatever connection it held is not what the window finds there.
        Sessao().BancoDados = db::Database();
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
    }

    // The cifra is stored as given, so a caller passes the password through CifraSenha first. A
    // test that never gives this user's password may pass any text.
    void usuario(const QString& nome, const QString& cifra, int nivel) {
        grava(teste.banco(), "Usuario", {{"Nome", nome}, {"Senha", cifra}, {"Nivel", nivel}});
    }

    // Reads the table anew at each call. The order by name fixes the positions the tests use: João
    // comes before Maria, so a new João is at index 0.
    std::vector<Linha> linhas() {
        std::vector<Linha> todas;
        db::Recordset rs = teste.banco().openRecordset("SELECT Nome, Nivel, Senha FROM Usuario ORDER BY Nome");
        for (; !rs.eof(); rs.moveNext()) todas.push_back({rs["Nome"].toString(), rs["Nivel"].toInt(), rs["Senha"].toString()});
        return todas;
    }

    // Asks LocalizaUsuario whether the name and the password together find a user, so a password
    // is checked by using it and not by comparing stored text.
    bool entra(const QString& nome, const QString& senha) {
        db::Recordset u = teste.banco().openTable("Usuario");
        return LocalizaUsuario(u, nome, senha) == Resposta::Encontrado;
    }

    // Clicks into the box (its text is then selected) and types over it.
    static void digita(ui::TextBox* caixa, const QString& texto) {
        caixa->setFocus();
        typing::type(texto);
    }
    static void confirma(ui::TextBox* caixa, const QString& texto) {
        digita(caixa, texto);
        typing::press(Qt::Key_Return);
    }

    // The first two presses of a change: the current password given twice.
    void liberaEdicao(const QString& nome, const QString& senha) {
        // The name has to be a stored one, as the change button is disabled otherwise. The first
        // click shows the password boxes; the second, once the pair agrees, opens the editing
        // under the caption "Senha Nova..:". The third click, the one that writes, is left to the
        // test.
        digita(janela.TxtNome, nome);
        janela.CmdAlterar->click();
        confirma(janela.txtSenha, senha);
        confirma(janela.txtConfSenha, senha);
        janela.CmdAlterar->click();
    }

    // A clear screen is more than empty boxes. The password row is hidden with its first caption
    // back, the name box that a change disables is enabled again, and the buttons are those for a
    // new user: save on, change and delete off.
    bool telaLimpa() const {
        return janela.TxtNome->text().isEmpty() && janela.TxtNome->isEnabled() && janela.txtNivel->text().isEmpty() &&
               janela.txtSenha->isHidden() && janela.lblSenha->text() == "Senha..:" && janela.CmdGravar->isEnabled() &&
               !janela.CmdAlterar->isEnabled() && !janela.CmdExcluir->isEnabled();
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmUsuario janela;
};

}  // namespace

TEST_F(CadastroDeUsuarios, TheWindowFollowsTheNameAsItIsTyped) {
    // No Enter is pressed in this test: the window looks the name up at each letter. "Maria Souz"
    // is not stored, so it can be saved as new.
    digita(janela.TxtNome, "maria souz");
    EXPECT_EQ(janela.TxtNome->text(), "Maria Souz");
    EXPECT_TRUE(janela.CmdGravar->isEnabled());
    EXPECT_TRUE(janela.CmdLimpar->isEnabled());
    // This letter completes a stored name: its level appears, and save gives way to change and
    // delete. The x typed after it turns all of that back.
    typing::type("a");
    EXPECT_EQ(janela.txtNivel->text(), "1");
    EXPECT_FALSE(janela.CmdGravar->isEnabled());
    EXPECT_TRUE(janela.CmdAlterar->isEnabled());
    EXPECT_TRUE(janela.CmdExcluir->isEnabled());
    typing::type("x");
    EXPECT_EQ(janela.txtNivel->text(), "");
    EXPECT_TRUE(janela.CmdGravar->isEnabled());
    EXPECT_FALSE(janela.CmdAlterar->isEnabled());
    EXPECT_TRUE(janela.txtSenha->isHidden());  // no password shown, ever
}

// The clear button is enabled for a new name and a stored one alike; the change button is what
// tells them apart.
TEST_F(CadastroDeUsuarios, ANewNameConfirmedWithEnterCanBeSavedOrCleared) {
    confirma(janela.TxtNome, "joão da silva");
    EXPECT_TRUE(janela.CmdGravar->isEnabled());
    EXPECT_TRUE(janela.CmdLimpar->isEnabled());
    EXPECT_FALSE(janela.CmdAlterar->isEnabled());
    confirma(janela.TxtNome, "maria souza");
    EXPECT_TRUE(janela.CmdAlterar->isEnabled());
    EXPECT_TRUE(janela.CmdLimpar->isEnabled());
}

// The password row, hidden at first, keeps its captions clear of the boxes
// under both of its captions.
TEST_F(CadastroDeUsuarios, ThePasswordRowShowsItsCaptionsWhole) {
    EXPECT_TRUE(DisposicaoSemFalhas(janela));
    janela.MostraSenha();
    EXPECT_TRUE(DisposicaoSemFalhas(janela));
    janela.RotuloSenhaNova();
    EXPECT_TRUE(DisposicaoSemFalhas(janela));
}

TEST_F(CadastroDeUsuarios, TheLevelBoxTakesOneToNineAndEnterRefusesAnUnknownLevel) {
    // The zero, the space and the letter are each dropped as they are typed, so the box stays
    // empty without a message.
    digita(janela.txtNivel, "0 a");
    EXPECT_EQ(janela.txtNivel->text(), "");
    // 3 lies between one and nine, so the box takes it and only Enter refuses it, clearing the box
    // and keeping the focus there. The 2 below passes, and the count of one message shows that it
    // raised none.
    confirma(janela.txtNivel, "3");
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Atenção!!! Nível inexistente."});
    EXPECT_EQ(mesa.messages()[0].style, 64);
    EXPECT_EQ(janela.txtNivel->text(), "");
    EXPECT_TRUE(janela.txtNivel->hasFocus());
    confirma(janela.txtNivel, "2");
    EXPECT_EQ(mesa.messages().size(), 1u);
    EXPECT_FALSE(janela.txtNivel->hasFocus());
}

TEST_F(CadastroDeUsuarios, ANewUserTakesTwoPressesAndIsStoredWithAHashedPassword) {
    confirma(janela.TxtNome, "joão da silva");
    EXPECT_TRUE(janela.txtNivel->hasFocus());
    confirma(janela.txtNivel, "2");
    // The first press writes no user: it shows the password row, puts the focus there and asks for
    // the password. The second press, further down, saves.
    janela.CmdGravar->click();
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Agora digite a senha, confirme-a e grave o novo usuário."});
    EXPECT_FALSE(janela.txtSenha->isHidden());
    EXPECT_TRUE(janela.txtSenha->hasFocus());
    typing::type("Pw1");
    typing::press(Qt::Key_Return);
    EXPECT_TRUE(janela.txtConfSenha->hasFocus());
    typing::type("Pw1");
    typing::press(Qt::Key_Return);
    janela.CmdGravar->click();

    const std::vector<Linha> todas = linhas();
    ASSERT_EQ(todas.size(), 2u);
    EXPECT_EQ(todas[0].nome, "João Da Silva");
    EXPECT_EQ(todas[0].nivel, 2);
    EXPECT_NE(todas[0].senha, "Pw1");
    // Letter case does not count in a password: "Pw1" was typed, and both "pw1" and "PW1" match
    // it.
    EXPECT_TRUE(ConfereSenha("pw1", todas[0].senha));
    EXPECT_TRUE(entra("joão da silva", "PW1"));
    EXPECT_TRUE(telaLimpa());
    // The one message is the request for the password, so the save itself reports nothing.
    EXPECT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(mesa.beeps(), 0);
}

TEST_F(CadastroDeUsuarios, ANewUserIsRefusedUntilEverythingIsGiven) {
    // segundaPressao marks the cases that get past the first press and are refused at the second,
    // once the password row is there. A case without a message is one where the save button is
    // disabled and cannot be pressed at all.
    struct Caso {
        const char* situacao;
        QString nome, nivel;
        bool segundaPressao;
        QString senha, confirmacao;
        QString mensagem;
    };
    const Caso casos[] = {
        {"no name", "", "1", false, "", "", "O campo referente ao nome do usuário não deve ser vazio."},
        {"no level", "Pedro", "", false, "", "", "O campo referente ao nível de acesso do usuário não deve ser vazio."},
        {"a level left with Tab", "Pedro", "3", false, "", "", "Atenção!!! Nível inexistente."},
        {"no password", "Pedro", "1", true, "", "", "O campo referente a senha não deve ser vazio."},
        {"no confirmation", "Pedro", "1", true, "p1", "", "A confirmação da senha não foi feita corretamente."},
        {"another confirmation", "Pedro", "1", true, "p1", "p2", "A confirmação da senha não foi feita corretamente."},
        {"a name that exists", "maria souza", "1", false, "", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao);
        // The cases share one window, so each begins from a cleared screen. The desktop made for
        // the case starts without messages, so the last one read below cannot come from the case
        // before.
        janela.LimpaTela();
        ui::ScriptedDesktop desk;
        if (!c.nome.isEmpty()) digita(janela.TxtNome, c.nome);
        digita(janela.txtNivel, c.nivel);
        // Tab leaves the level box without the Enter that refuses an unknown level. In the case
        // with level 3, that refusal still has to be the last message after the save is pressed.
        typing::press(Qt::Key_Tab);
        if (c.mensagem.isEmpty()) {
            EXPECT_FALSE(janela.CmdGravar->isEnabled());
            continue;
        }
        janela.CmdGravar->click();
        if (c.segundaPressao) {
            digita(janela.txtSenha, c.senha);
            digita(janela.txtConfSenha, c.confirmacao);
            janela.CmdGravar->click();
        }
        ASSERT_FALSE(desk.messages().empty());
        EXPECT_EQ(desk.messages().back().text, c.mensagem);
        EXPECT_EQ(desk.messages().back().style, 64);
    }
    // Only the user stored by SetUp is left, so none of the cases wrote a row.
    EXPECT_EQ(linhas().size(), 1u);
}

TEST_F(CadastroDeUsuarios, ANameTakenMeanwhileAtAnotherDeskIsRefused) {
    digita(janela.TxtNome, "pedro");
    digita(janela.txtNivel, "1");
    janela.CmdGravar->click();
    // Written between the two presses: the name was free when the first one asked for the password
    // and is taken when the second one saves.
    grava(teste.outraEstacao(), "Usuario", {{"Nome", "Pedro"}, {"Nivel", 2}});
    confirma(janela.txtSenha, "p1");
    confirma(janela.txtConfSenha, "p1");
    janela.CmdGravar->click();
    EXPECT_EQ(mesa.messageTexts().last(), "Atenção!!! Já existe um usuário com este nome.");
    EXPECT_EQ(janela.TxtNome->text(), "Pedro");  // kept for another name
    // Maria and the Pedro of the other desk; a third row would mean that this desk had saved its
    // own.
    EXPECT_EQ(linhas().size(), 2u);
}

TEST_F(CadastroDeUsuarios, ASaveThatFailsIsReportedAndKeepsWhatWasTyped) {
    digita(janela.TxtNome, "pedro");
    digita(janela.txtNivel, "1");
    janela.CmdGravar->click();
    confirma(janela.txtSenha, "p1");
    confirma(janela.txtConfSenha, "p1");
    db::Database outra = teste.outraEstacao();
    // The update leaves each value as it is. Run inside a transaction that stays open, it holds
    // the table, so the save on this desk fails as blocked.
    outra.beginTrans();
    outra.execute("UPDATE Usuario SET Nivel = Nivel");
    janela.CmdGravar->click();
    EXPECT_EQ(mesa.messageTexts().last(),
              "Atenção!!! Este registro está bloqueado por outro usuário, tente executar esta operação novamente.");
    EXPECT_EQ(janela.TxtNome->text(), "Pedro");
    EXPECT_FALSE(janela.txtSenha->isHidden());
    // The other desk lets go before the table is read. The single row shows that the failed save
    // wrote nothing, and the next press saves from the same screen without typing anything again.
    outra.rollback();
    EXPECT_EQ(linhas().size(), 1u);
    janela.CmdGravar->click();  // once the other desk lets go, the same screen saves
    EXPECT_EQ(linhas().size(), 2u);
    EXPECT_TRUE(telaLimpa());
}

TEST_F(CadastroDeUsuarios, AChangeTakesThreePressesAndRewritesTheUserGuardedByItsPassword) {
    digita(janela.TxtNome, "maria souza");
    janela.CmdAlterar->click();
    EXPECT_FALSE(janela.TxtNome->isEnabled());
    EXPECT_FALSE(janela.txtNivel->isEnabled());
    EXPECT_FALSE(janela.CmdExcluir->isEnabled());
    EXPECT_TRUE(janela.txtSenha->hasFocus());
    EXPECT_TRUE(janela.txtSenha->text().isEmpty());  // the stored password is never shown
    // Accepted although "abc12" was stored, as letter case does not count.
    confirma(janela.txtSenha, "ABC12");
    confirma(janela.txtConfSenha, "ABC12");
    // The second press opens the editing: the caption changes, the name gets the focus, and the
    // password boxes are emptied for the new password.
    janela.CmdAlterar->click();
    EXPECT_EQ(janela.lblSenha->text(), "Senha Nova..:");
    EXPECT_TRUE(janela.TxtNome->hasFocus());
    EXPECT_TRUE(janela.txtSenha->text().isEmpty());

    digita(janela.TxtNome, "maria lima");
    digita(janela.txtNivel, "2");
    confirma(janela.txtSenha, "nova1");
    confirma(janela.txtConfSenha, "nova1");
    janela.CmdAlterar->click();

    const QString instrucoes = "Agora siga as intruções abaixo:" + QString(23, ' ') +
                               "\n\r    1. Digite a senha atual deste usuário.\n\r    2. Confirme-a redigitando no campo."
                               "\n\r    3. Pressione o botão alterar.";
    // One message for each of the first two presses. The third, which writes the change, raises
    // none.
    EXPECT_EQ(mesa.messageTexts(), (QStringList{instrucoes, "Agora faça as alterações desejadas."}));
    const std::vector<Linha> todas = linhas();
    // Still one row: the user was rewritten under the new name and not joined by a second one.
    ASSERT_EQ(todas.size(), 1u);
    EXPECT_EQ(todas[0].nome, "Maria Lima");
    EXPECT_EQ(todas[0].nivel, 2);
    EXPECT_TRUE(entra("Maria Lima", "NOVA1"));
    EXPECT_FALSE(entra("Maria Lima", "abc12"));
    EXPECT_TRUE(telaLimpa());
}

TEST_F(CadastroDeUsuarios, AWrongCurrentPasswordIsCaughtWhenTheConfirmationIsReached) {
    digita(janela.TxtNome, "maria souza");
    janela.CmdAlterar->click();
    // Enter moves on to the confirmation, and that is when the password is checked, before the
    // change button is pressed again. A wrong one clears the whole screen, so the change has to
    // begin anew.
    confirma(janela.txtSenha, "errada");
    EXPECT_EQ(mesa.messageTexts().last(), SenhaNaoConfere);
    EXPECT_EQ(mesa.messages().back().style, 16);
    EXPECT_TRUE(telaLimpa());
    EXPECT_TRUE(entra("Maria Souza", "abc12"));
}

TEST_F(CadastroDeUsuarios, AChangeThatWouldLockTheUserOutOrDuplicateANameIsRefused) {
    // This password text did not go through CifraSenha, as the test needs only a name that is
    // taken.
    usuario("Jose", "sem senha conhecida", 2);
    // continuaEditando tells whether the editing stays open after the refusal, read from the
    // caption. An empty password or a taken name can be corrected on the spot, while a failed
    // confirmation ends the editing.
    struct Caso {
        const char* situacao;
        QString nome, senha, confirmacao, mensagem;
        bool continuaEditando;
    };
    const Caso casos[] = {
        {"empty new password", "", "", "", "O campo referente a senha não deve ser vazio.", true},
        {"unconfirmed new password", "", "nova1", "", "A confirmação da senha não foi feita corretamente.", false},
        {"a name another user has", "jose", "nova1", "nova1", "Atenção!!! Já existe um usuário com este nome.", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao);
        janela.LimpaTela();
        ui::ScriptedDesktop desk;
        liberaEdicao("maria souza", "abc12");
        if (!c.nome.isEmpty()) digita(janela.TxtNome, c.nome);
        digita(janela.txtSenha, c.senha);
        digita(janela.txtConfSenha, c.confirmacao);
        janela.CmdAlterar->click();
        EXPECT_EQ(desk.messageTexts().last(), c.mensagem);
        EXPECT_EQ(janela.lblSenha->text() == "Senha Nova..:", c.continuaEditando);
        // The old name and password still find the user, so the refused change has written
        // neither.
        EXPECT_TRUE(entra("Maria Souza", "abc12"));
    }
    EXPECT_EQ(linhas().size(), 2u);
}

TEST_F(CadastroDeUsuarios, DeleteAsksForThePasswordAndThenForConfirmation) {
    digita(janela.TxtNome, "maria souza");
    janela.CmdExcluir->click();
    EXPECT_EQ(mesa.messageTexts().last(),
              "Agora digite a senha, confirme-a e pressione excluir novamente para eliminar o re gistro atual.");
    EXPECT_FALSE(janela.CmdAlterar->isEnabled());
    // The password is given once and the confirmation box left alone; the next press goes on to
    // the question all the same.
    confirma(janela.txtSenha, "abc12");

    // After a No the row stays and so does the password row. The second press therefore asks again
    // without the password being typed anew, which makes two questions in all.
    mesa.queueAnswer(ui::vbNo);
    janela.CmdExcluir->click();
    EXPECT_EQ(mesa.messageTexts().last(), "Elimina o registro atual?");
    EXPECT_EQ(mesa.messages().back().style, 36);
    EXPECT_EQ(linhas().size(), 1u);
    EXPECT_FALSE(janela.txtSenha->isHidden());

    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir->click();
    EXPECT_EQ(mesa.messageTexts().count("Elimina o registro atual?"), 2);
    EXPECT_TRUE(linhas().empty());
    EXPECT_TRUE(telaLimpa());
}

TEST_F(CadastroDeUsuarios, TypingAnotherNameWithdrawsAGivenPassword) {
    usuario("Jose", CifraSenha("j1"), 2);
    digita(janela.TxtNome, "maria souza");
    janela.CmdExcluir->click();
    confirma(janela.txtSenha, "abc12");
    // The password accepted so far was Maria's. With Jose on the screen it no longer counts, so
    // the delete is refused, the screen cleared, and both users stay.
    digita(janela.TxtNome, "jose");
    janela.CmdExcluir->click();
    EXPECT_EQ(mesa.messageTexts().last(), SenhaNaoConfere);
    EXPECT_TRUE(telaLimpa());
    EXPECT_EQ(linhas().size(), 2u);
}

// The user read again (Enter in the name) with the password another desk
// gave it meanwhile: the password given here was the old one, and no longer
// deletes the user.
TEST_F(CadastroDeUsuarios, APasswordChangedElsewhereWithdrawsTheOneGivenOnceTheUserIsReadAgain) {
    digita(janela.TxtNome, "maria souza");
    janela.CmdExcluir->click();
    confirma(janela.txtSenha, "abc12");
    teste.outraEstacao().execute("UPDATE Usuario SET Senha = ?", {CifraSenha("outra")});
    janela.TxtNome->setFocus();
    // This Enter reads the row again, so the old password fails against the new one. Without it
    // the window would still compare with the row it first showed, the case of the later test that
    // expects the message of a changed record.
    typing::press(Qt::Key_Return);
    janela.CmdExcluir->click();
    EXPECT_EQ(mesa.messageTexts().last(), SenhaNaoConfere);
    EXPECT_EQ(linhas().size(), 1u);
}

// A password given for one user never unlocks a change of another: the
// change rewrites only the row whose current password was given.
TEST_F(CadastroDeUsuarios, APasswordOfAnotherUserDoesNotRewriteTheUserBeingChanged) {
    usuario("Jose", CifraSenha("j1"), 2);
    digita(janela.TxtNome, "jose");
    // Pressing delete shows the password boxes and leaves the name box usable. Pressing change
    // would disable the name, and the test could not move on to another user.
    janela.CmdExcluir->click();
    digita(janela.txtSenha, "j1");
    digita(janela.txtConfSenha, "j1");
    digita(janela.TxtNome, "maria souza");  // the given password no longer counts
    janela.CmdAlterar->click();             // password and confirmation agree: editing opens
    EXPECT_EQ(janela.lblSenha->text(), "Senha Nova..:");
    // The editing of Maria is open by now. Going to Jose and back tries to let his password stand
    // for hers.
    digita(janela.TxtNome, "jose");
    digita(janela.txtSenha, "j1");  // Jose's own pair, checked as the box is left
    digita(janela.txtConfSenha, "j1");
    digita(janela.TxtNome, "maria souza");
    // This press would write the new data over Maria, but her own current password was never
    // given. The old passwords of both users still work afterwards.
    janela.CmdAlterar->click();
    EXPECT_EQ(mesa.messageTexts().last(), SenhaNaoConfere);
    EXPECT_TRUE(entra("Maria Souza", "abc12"));
    EXPECT_TRUE(entra("Jose", "j1"));
    EXPECT_EQ(linhas().size(), 2u);
}

TEST_F(CadastroDeUsuarios, EnterInTheEmptyNameOpensTheLookupAndShowsThePickedUser) {
    mesa.onModal("PesquisaUsuario", [](ui::Form& f) {
        // The handler plays the user inside the lookup: a click on the only row and then a double
        // click, after which the window shows that user.
        auto& pesquisa = static_cast<PesquisaUsuario&>(f);
        ui::ListBox* lista = pesquisa.CmbUsuario->Lista;
        ASSERT_EQ(lista->count(), 1);
        // The rectangle of a list item is given in the coordinates of the viewport, so the mouse
        // events go to the viewport and not to the list itself.
        const QPoint nome = lista->visualItemRect(lista->item(0)).center();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, nome);
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, nome);
    });
    janela.TxtNome->setFocus();
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.modalWindows(), QStringList{"PesquisaUsuario"});
    EXPECT_EQ(janela.TxtNome->text(), "Maria Souza");
    EXPECT_EQ(janela.txtNivel->text(), "1");
    EXPECT_TRUE(janela.CmdAlterar->isEnabled());
    EXPECT_FALSE(janela.CmdGravar->isEnabled());
}

TEST_F(CadastroDeUsuarios, ClearingEndsAChangeUnderWay) {
    liberaEdicao("maria souza", "abc12");
    janela.CmdLimpar->click();
    EXPECT_TRUE(telaLimpa());
    // Typing the name again finds the stored user with its level 1, so nothing of the abandoned
    // change is left over.
    digita(janela.TxtNome, "maria souza");
    EXPECT_TRUE(janela.CmdAlterar->isEnabled());
    EXPECT_EQ(janela.txtNivel->text(), "1");
}

TEST_F(CadastroDeUsuarios, FunctionKeysWithoutShiftAndEsc) {
    janela.TxtNome->setFocus();
    // The press with Alt comes first, while no modal window has been recorded yet, so the empty
    // list shows that it was ignored.
    typing::press(Qt::Key_F1, Qt::AltModifier);
    EXPECT_TRUE(mesa.modalWindows().isEmpty());
    typing::press(Qt::Key_F1);
    EXPECT_EQ(mesa.modalWindows(), QStringList{"FrmAtalhos"});
    typing::press(Qt::Key_Escape);
    EXPECT_FALSE(janela.isVisible());
}

// Another desk changes the password that was given here, or deletes the
// user: this desk's change and delete say so, write nothing and keep the
// screen as it was.
namespace {

// What another desk does to the user shown, and what this desk is told.
struct DaOutraMesa {
    const char* oQue;
    const char* sql;
    QString dito;
};

const QString RegistroMudado =
    QStringLiteral("Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!");
const QString RegistroApagado = QStringLiteral("Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!");

// The statements have no WHERE, which is enough because the test keeps a single user in the table.
// In the second case the new password text is not a hash; it matters only that the column differs
// from what was shown.
const DaOutraMesa daOutraMesa[] = {
    {"changes the level", "UPDATE Usuario SET Nivel = 2", RegistroMudado},
    {"changes the password", "UPDATE Usuario SET Senha = 'outra'", RegistroMudado},
    {"deletes the user", "DELETE FROM Usuario", RegistroApagado},
};

}  // namespace

// Whatever another desk changed in the user since it was shown here, its
// level too, the change and the delete write nothing, say what happened and
// keep what was typed.
TEST_F(CadastroDeUsuarios, AChangeOrDeleteOfAUserChangedElsewhereIsReportedAndWritesNothing) {
    for (const DaOutraMesa& caso : daOutraMesa) {
        SCOPED_TRACE(caso.oQue);
        teste.banco().execute("DELETE FROM Usuario");
        usuario("Maria Souza", CifraSenha("abc12"), 1);
        janela.LimpaTela();
        // Kept for its password column, from which the same user is stored again for the second
        // half of the case.
        const std::vector<Linha> antes = linhas();

        digita(janela.TxtNome, "maria souza");
        janela.CmdExcluir->click();
        confirma(janela.txtSenha, "abc12");
        // The other desk acts after the password was accepted here and before the final press, so
        // the delete has to notice that the row is no longer the one shown.
        teste.outraEstacao().execute(caso.sql);
        // Taken after the other desk has acted: one row in the first two cases, none in the third.
        // The same count afterwards shows that this desk deleted nothing.
        const std::vector<Linha> daOutra = linhas();
        // With a Yes waiting, it cannot be a declined question that keeps the row from being
        // deleted.
        mesa.queueAnswer(ui::vbYes);
        janela.CmdExcluir->click();
        EXPECT_EQ(mesa.messageTexts().last(), caso.dito);
        EXPECT_EQ(linhas().size(), daOutra.size());
        EXPECT_EQ(janela.TxtNome->text(), "Maria Souza");
        EXPECT_FALSE(janela.txtSenha->isHidden());

        teste.banco().execute("DELETE FROM Usuario");
        usuario("Maria Souza", antes[0].senha, 1);
        janela.LimpaTela();
        // The second half does the same to a change: the editing is opened first, and the other
        // desk acts before the press that writes.
        liberaEdicao("maria souza", "abc12");
        teste.outraEstacao().execute(caso.sql);
        // The level as it was before the other desk acted. In the first case the row then holds 2,
        // so finding 2 there at the end shows that this 1 was not written.
        digita(janela.txtNivel, "1");
        confirma(janela.txtSenha, "nova1");
        confirma(janela.txtConfSenha, "nova1");
        janela.CmdAlterar->click();
        EXPECT_EQ(mesa.messageTexts().last(), caso.dito);
        ASSERT_EQ(linhas().size(), daOutra.size());
        // In the third case the user is gone, so there is no first row to compare on either side.
        if (!daOutra.empty()) {
            EXPECT_EQ(linhas()[0].nivel, daOutra[0].nivel);
        }
        EXPECT_EQ(janela.txtNivel->text(), "1");
        EXPECT_EQ(janela.lblSenha->text(), "Senha Nova..:");
    }
}

// Opened from the menu while another desk holds the file, the window says so
// once, stays, and once the file is free follows a stored name as before.
TEST(CadastroDeUsuariosOcupado, OpenedOnAHeldFileItFollowsAStoredNameOnceFree) {
    const ComAGuardaDoPrograma guarda;
    BancoDeTeste teste;
    grava(teste.banco(), "Usuario", {{"Nome", "Maria Souza"}, {"Senha", CifraSenha("abc12")}, {"Nivel", 1}});
    ui::ScriptedDesktop mesa;
    // Taken before the window is built, so the window meets a held file. The optional lets the
    // handler below release it at a chosen moment, while the window is open.
    std::optional<ArquivoPreso> preso(std::in_place, teste);
    FrmUsuario janela;
    std::optional<QString> nivel;
    // The handler is set for the window under test itself, so its steps run while showModal has it
    // open: the file is released first, and then the name is typed.
    mesa.onModal(janela.objectName(), [&](ui::Form&) {
        preso.reset();
        ASSERT_TRUE(typing::showActive(janela));
        janela.TxtNome->setFocus();
        typing::type(QStringLiteral("maria souza"));
        nivel = janela.txtNivel->text();
    });
    bool fechada = false;
    // showModal returns only when the window has closed, so it is started by a timer and runs once
    // the loop below processes events.
    QTimer::singleShot(0, [&] {
        janela.showModal();
        fechada = true;
    });
    // Ends as soon as showModal has returned, and after 100 rounds at the latest.
    for (int volta = 0; volta < 100 && !fechada; ++volta) QCoreApplication::processEvents();
    // The optional stays empty if the handler never runs, so this comparison also shows that the
    // typing took place.
    EXPECT_EQ(nivel, QStringLiteral("1"));
    // The whole list is compared: the held file is reported exactly once, and nothing is reported
    // after it is free.
    EXPECT_EQ(mesa.messageTexts(),
              QStringList{"Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente."});
}
