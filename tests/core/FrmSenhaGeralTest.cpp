/*
 * Checks the dialog in which a user's password authorises an action, by what it leaves in the
 * session: SenhaConfirmada holds the answer and NivelAtual takes the authorising user's level for
 * a while. Most tests register a script for the dialog, let showModal play it and read the session
 * afterwards. The earlier level comes back through a deferred deletion, so that event has to be
 * flushed, or a real event loop has to run, before the old level can be expected.
 */
#include "BancoDeTeste.h"
#include "Linhas.h"

#include "core/FrmSenhaGeral.h"
#include "core/Senhas.h"
#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// Modal windows in an event loop of their own, as on the desk; messages stay scripted.
class MesaComLaco : public ui::ScriptedDesktop {
public:
    // exec blocks in a nested loop until the form closes. A form whose load fails is not run at
    // all.
    void showModal(ui::Form& form) override {
        if (form.load()) form.exec();
    }
};

class SenhaGeral : public ::testing::Test {
protected:
    void SetUp() override {
        // Gerente is the only user stored here, with level 1, while the session starts at level 2.
        // A level of 1 afterwards can therefore only come from the dialog.
        usuario("Gerente", "chefe", 1);
        Sessao().UsuarioAtual = "Caixa";
        Sessao().NivelAtual = "2";
    }

    // The handler that asked has returned: the authorising level goes back.
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void usuario(const QString& nome, const QString& senha, std::optional<int> nivel) {
        // With no level given, the row is written without a Nivel value; such a user can still
        // authorise, and NivelAtual then becomes empty.
        grava(teste.banco(), "Usuario",
              {{"Nome", nome}, {"Senha", CifraSenha(senha)}}, nivel ? Campos{{"Nivel", *nivel}} : Campos{});
    }

    // Shows the dialog with the user's typing played by the script; returns
    // whether the dialog was still open when the script ended.
    bool pede(const std::function<void(FrmSenhaGeral&)>& usuarioDigita) { return pede(mesa, usuarioDigita); }
    bool pede(ui::ScriptedDesktop& desk, const std::function<void(FrmSenhaGeral&)>& usuarioDigita) {
        // Stays false if the script does not run, so a false result means that the dialog was
        // closed or that it was not shown.
        bool aberta = false;
        // Registered before showModal, because the script is played during that call.
        desk.onModal("FrmSenhaGeral", [&](ui::Form& f) {
            auto& dialogo = static_cast<FrmSenhaGeral&>(f);
            usuarioDigita(dialogo);
            aberta = dialogo.isVisible();
        });
        FrmSenhaGeral dialogo;
        dialogo.showModal();
        return aberta;
    }

    static void digita(ui::TextBox* caixa, const QString& texto) {
        QTest::keyClicks(caixa, texto);
        QTest::keyClick(caixa, Qt::Key_Return);
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

}  // namespace

TEST_F(SenhaGeral, EscAtOnceAnswersNaoAndChangesNothingElse) {
    Sessao().UsuarioSelecionado = "";
    EXPECT_FALSE(pede([](FrmSenhaGeral& d) { QTest::keyClick(&d, Qt::Key_Escape); }));
    EXPECT_EQ(Sessao().SenhaConfirmada, "Nao");
    EXPECT_EQ(Sessao().NivelAtual, "2");
    EXPECT_EQ(Sessao().UsuarioSelecionado, "");
    EXPECT_TRUE(mesa.messages().empty());
}

TEST_F(SenhaGeral, OneAttemptAnswersInSenhaConfirmadaAndNivelAtual) {
    struct Caso {
        QString preenchido, nome, senha;
        QString resposta, nivel, mensagem;
    };
    // The unknown name Ninguem is answered according to how it arrives: filled in beforehand, it
    // fails together with the password; typed, it is refused as a name. Sem Nivel is accepted and
    // leaves an empty level in place of the 2.
    const Caso casos[] = {
        // The box turns "chefe" into "Chefe"; passwords match whatever the case.
        {"Gerente", "", "chefe", "Sim", "1", ""},
        {"", "gerente", "CHEFE", "Sim", "1", ""},
        {"", "Sem Nivel", "sn1", "Sim", "", ""},
        {"Ninguem", "", "chefe", "Nao", "2", "Senha incorreta."},
        {"", "Gerente", "errada", "Nao", "2", "Senha incorreta."},
        {"", "Ninguem", "", "Nao", "2", "Nome de usuário inexistente."},
    };
    usuario("Sem Nivel", "sn1", std::nullopt);
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.preenchido + c.nome + "/" + c.senha).toStdString());
        // A desktop of its own for each case starts with no messages, so the counts and texts
        // below belong to this attempt alone.
        ui::ScriptedDesktop desk;
        Sessao().NivelAtual = "2";
        Sessao().UsuarioSelecionado = c.preenchido;
        const bool aberta = pede(desk, [&](FrmSenhaGeral& d) {
            EXPECT_EQ(d.TxtNome->text(), c.preenchido);
            EXPECT_EQ(d.focusWidget(), c.preenchido.isEmpty() ? d.TxtNome : d.txtSenha);
            if (!c.nome.isEmpty()) digita(d.TxtNome, c.nome);
            // A typed name that does not exist has already closed the dialog, and then there is no
            // password to type.
            if (d.isVisible()) digita(d.txtSenha, c.senha);
        });
        EXPECT_FALSE(aberta);
        EXPECT_EQ(Sessao().SenhaConfirmada, c.resposta);
        EXPECT_EQ(Sessao().NivelAtual, c.nivel);
        EXPECT_EQ(desk.messageTexts(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
        for (const auto& m : desk.messages()) EXPECT_EQ(m.style, 64);
        EXPECT_EQ(desk.beeps(), 0);
        // Lets the pending return of the level happen now; left in the queue, it could fall in the
        // next round, after that dialog had set its own level.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A plain TEST needs a suite name of its own, since googletest does not let one suite mix TEST and
// TEST_F.
TEST(SenhaGeralCaixas, TheBoxesAreFoundByTheirNames) {
    FrmSenhaGeral dialogo;
    EXPECT_EQ(dialogo.findChild<ui::TextBox*>("TxtNome"), dialogo.TxtNome);
    EXPECT_EQ(dialogo.findChild<ui::TextBox*>("txtSenha"), dialogo.txtSenha);
}

TEST_F(SenhaGeral, EnterInAnEmptyBoxDoesNothing) {
    Sessao().UsuarioSelecionado = "";
    // True means that both presses left the dialog open. The answer still reads Nao, because no
    // password was accepted.
    EXPECT_TRUE(pede([](FrmSenhaGeral& d) {
        QTest::keyClick(d.TxtNome, Qt::Key_Return);
        QTest::keyClick(d.txtSenha, Qt::Key_Return);
    }));
    EXPECT_EQ(Sessao().SenhaConfirmada, "Nao");
    EXPECT_TRUE(mesa.messages().empty());
}

TEST_F(SenhaGeral, TheAuthorisingLevelHoldsOnlyUntilTheAskingHandlerReturns) {
    MesaComLaco desk;
    Sessao().UsuarioSelecionado = "Gerente";
    QString noManipulador, depois, respostaDepois;
    QEventLoop programa;
    // The handler of the window that asks, run by the program's event loop.
    QTimer::singleShot(0, &programa, [&] {
        FrmSenhaGeral dialogo;
        // Queued before showModal because that call blocks; the timer fires inside the dialog's
        // own loop and types there.
        QTimer::singleShot(0, &dialogo, [&] { digita(dialogo.txtSenha, "chefe"); });
        QTimer::singleShot(5000, &dialogo, &FrmSenhaGeral::unload);  // never hang the run
        dialogo.showModal();
        noManipulador = Sessao().NivelAtual;
        // Fires from the program's loop after the asking handler has returned. By then the level
        // has gone from 1 back to 2, while the answer Sim remains.
        QTimer::singleShot(50, &programa, [&] {
            depois = Sessao().NivelAtual;
            respostaDepois = Sessao().SenhaConfirmada;
            programa.quit();
        });
    });
    programa.exec();
    EXPECT_EQ(noManipulador, "1");
    EXPECT_EQ(depois, "2");
    EXPECT_EQ(respostaDepois, "Sim");
    EXPECT_EQ(Sessao().UsuarioSelecionado, "Gerente");
}

// The dialog has no caption of its own: the bar names the firm, as every
// message box's does, and never the program's file.
TEST_F(SenhaGeral, TheTitleIsTheFirmsAsEveryMessageBoxs) {
    Sessao().MsgTitulo = "Transportadora Modelo";
    QString titulo;
    // The title is read while the dialog is open, since the dialog is destroyed before pede
    // returns.
    pede([&titulo](FrmSenhaGeral& d) { titulo = d.windowTitle(); });
    EXPECT_EQ(titulo, "Transportadora Modelo");
}
