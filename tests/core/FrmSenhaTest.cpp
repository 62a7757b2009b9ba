/*
 * Types names and passwords into the login window and checks its three outcomes: the menu callback
 * runs with the user's level, the window closes with a message, or it stays open. The window
 * starts with its boxes hidden, and a timer handler shows them, so tests call that handler
 * directly instead of waiting. Keys go to whatever has the focus, which is why a window is made
 * active before anything is typed. The last test reads the pixels of the login's picture.
 */
#include "BancoDeTeste.h"
#include "Linhas.h"
#include "Disposicao.h"
#include "Typing.h"

#include "core/FrmSenha.h"
#include "core/Senhas.h"
#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

class Login : public ::testing::Test {
protected:
    void SetUp() override {
        usuario("Maria Souza", "abc12", 1);
        usuario("João", "x9", 2);
        usuario("Nivel Tres", "t3", 3);
        usuario("Nivel Sete", "s7", 7);
        // The session gets a default-built database handle before the window opens, so the login
        // does not start from one that is already set.
        Sessao().BancoDados = db::Database();
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
        // Shows the boxes at once; until this runs there is no visible box to type into.
        janela.Timer1_Timer();
    }

    void usuario(const QString& nome, const QString& senha, int nivel) {
        grava(teste.banco(), "Usuario", {{"Nome", nome}, {"Senha", CifraSenha(senha)}, {"Nivel", nivel}});
    }

    // Types the name, leaves the box, types the password and presses Enter.
    void entra(const QString& nome, const QString& senha) {
        janela.TxtNome->setFocus();
        typing::type(nome);
        typing::press(Qt::Key_Return);
        // An unknown name closes the window on the first Enter, and the password keys would then
        // have no box to go to.
        if (!janela.isVisible()) return;
        typing::type(senha);
        typing::press(Qt::Key_Return);
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    QStringList menus;
    // Declared last because its callback appends to menus, which must already exist and must
    // outlive the window.
    FrmSenha janela{[this](const QString& nivel) { menus << nivel; }};
};

}  // namespace

TEST_F(Login, TheBoxesShowOnlyAfterTheTimer) {
    FrmSenha outra([](const QString&) {});
    outra.showModeless();
    // isHidden asks about the box itself, whereas isVisible would also be false if only the parent
    // were not showing.
    EXPECT_TRUE(outra.TxtNome->isHidden());
    EXPECT_TRUE(outra.Timer1->isEnabled());
    outra.Timer1_Timer();
    EXPECT_FALSE(outra.TxtNome->isHidden());
    EXPECT_FALSE(outra.Timer1->isEnabled());
    EXPECT_TRUE(DisposicaoSemFalhas(outra));
    outra.unload();
}

TEST_F(Login, ALevelOneOrTwoUserGetsTheMenuOfTheLevelWhateverTheCaseTyped) {
    entra("maria souza", "ABC12");
    EXPECT_EQ(menus, QStringList{"1"});
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(Sessao().NivelAtual, "1");
    EXPECT_EQ(Sessao().UsuarioAtual, "Maria Souza");  // as the box shows it, with capitals
    EXPECT_TRUE(mesa.messages().empty());
}

TEST_F(Login, AnUnknownNameOrAWrongPasswordEndsTheProgram) {
    struct Caso { QString nome, senha, mensagem; };
    // Pedro fails on leaving the name, so his password is not typed. João exists, passes that step
    // and fails on the password.
    const Caso casos[] = {{"Pedro", "abc12", "Nome de usuário inexistente."}, {"João", "errada", "Senha incorreta."}};
    for (const auto& c : casos) {
        // Each case needs a new window, as a failed attempt closes it, and a new desktop, so that
        // exactly one message is expected.
        ui::ScriptedDesktop desk;
        FrmSenha outra([this](const QString& nivel) { menus << nivel; });
        outra.showModeless();
        ASSERT_TRUE(typing::showActive(outra));
        outra.Timer1_Timer();
        typing::type(c.nome);
        typing::press(Qt::Key_Return);
        if (outra.isVisible()) {
            typing::type(c.senha);
            typing::press(Qt::Key_Return);
        }
        ASSERT_EQ(desk.messages().size(), 1u);
        EXPECT_EQ(desk.messages()[0].text, c.mensagem);
        EXPECT_EQ(desk.messages()[0].style, 64);
        EXPECT_EQ(desk.beeps(), 0);
        EXPECT_FALSE(outra.isVisible());
    }
    EXPECT_TRUE(menus.isEmpty());
}

TEST_F(Login, AnEmptyNameKeepsTheFocusAndAnEmptyPasswordDoesNothing) {
    typing::press(Qt::Key_Return);
    EXPECT_TRUE(janela.TxtNome->hasFocus());
    // The second way out of the empty name: moving the focus from code is sent back just as Enter
    // is.
    janela.txtSenha->setFocus();
    EXPECT_TRUE(janela.TxtNome->hasFocus());
    typing::type("joão");
    typing::press(Qt::Key_Return);
    EXPECT_TRUE(janela.txtSenha->hasFocus());
    typing::press(Qt::Key_Return);
    EXPECT_TRUE(janela.isVisible());
    EXPECT_TRUE(mesa.messages().empty());
}

TEST_F(Login, LevelsWithoutAMenu) {
    // The password is right, but level 7 has no menu: the callback is not called and the session's
    // level stays empty.
    entra("Nivel Sete", "s7");
    EXPECT_TRUE(janela.isVisible());  // nothing set, the login stays
    EXPECT_EQ(Sessao().NivelAtual, "");
    EXPECT_TRUE(menus.isEmpty());
}

TEST_F(Login, EscEndsTheProgramEvenBeforeTheBoxesShow) {
    FrmSenha outra([](const QString&) {});
    outra.showModeless();
    ASSERT_TRUE(typing::showActive(outra));
    // The timer handler has not run, so no box is showing and the window itself has to handle the
    // key.
    typing::press(Qt::Key_Escape);
    EXPECT_FALSE(outra.isVisible());
    EXPECT_TRUE(mesa.messages().empty());
}

// The firm's name on the login's picture: no white of its letters reaches
// either side of the band, however long the name the firm registered.
TEST(LoginPicture, TheFirmsNameIsShownWhole) {
    for (const QString& nome : {QStringLiteral("TRANSPORTES RODOVIARIO"),
                               QStringLiteral("TRANSPORTADORA RODOVIÁRIA DE CARGAS DO SUL LTDA ME")}) {
        SCOPED_TRACE(nome.toStdString());
        // A new database for each name keeps a single row in Parametros, written before the window
        // loads and draws the name.
        BancoDeTeste teste;
        ui::ScriptedDesktop mesa;
        grava(teste.banco(), "Parametros", {{"Titulo", nome}});
        Sessao().BancoDados = db::Database();
        FrmSenha janela([](const QString&) {});
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
        const QImage figura = janela.Image1->picture().toImage();
        // A column counts as lettered when at least one of its pixels has a red value above 128,
        // which tells white letters from a background darker in red.
        const auto temLetra = [&figura](int x) {
            for (int y = 0; y < figura.height(); ++y)
                if (qRed(figura.pixel(x, y)) > 128) return true;
            return false;
        };
        int letras = 0;
        for (int x = 0; x < figura.width(); ++x) letras += temLetra(x);
        // Guards against passing on a blank or tiny name: in a picture 300 pixels wide, more than
        // 150 columns must hold part of a letter.
        EXPECT_GT(letras, figura.width() / 2);
        // The three outermost columns on either side must be free of letters; for a width of 300
        // these are 0, 1, 2, 297, 298 and 299.
        for (int x : {0, 1, 2, figura.width() - 3, figura.width() - 2, figura.width() - 1}) EXPECT_FALSE(temLetra(x)) << x;
    }
}
