/*
 * Drives the user list window with real key and mouse events and checks the name it leaves in the
 * session. A test first puts rows in the Usuario table, then calls escolhe, which builds the
 * window, runs the test's actions while it is shown modally and returns
 * Sessao().UsuarioSelecionado. The session field is the one channel back to the caller, so what
 * the window shows and what it hands over are checked separately. Rows have to be in the table
 * before escolhe is called.
 */
#include "BancoDeTeste.h"
#include "Typing.h"

#include "core/PesquisaUsuario.h"
#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"

#include <QListWidgetItem>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

class ConsultaDeUsuarios : public ::testing::Test {
protected:
    // A test that adds no rows still reaches banco() here, before its window is built.
    void SetUp() override { teste.banco(); }

    // The list shows names only: the rows need no password here.
    void usuarios(const QStringList& nomes) {
        db::Recordset u = teste.banco().openTable("Usuario");
        for (const QString& nome : nomes) {
            u.addNew();
            u["Nome"] = nome;
            u["Nivel"] = 1;
            u.update();
        }
    }

    // Opens the list as a caller does, with the user's actions in the script;
    // returns the name handed back.
    QString escolhe(const std::function<void(PesquisaUsuario&)>& usuarioFaz) {
        // The script has to be in place before showModal, which runs it while the window is up. A
        // failed ASSERT_TRUE leaves only this lambda: the test's actions are skipped, but escolhe
        // still goes on to return the session's name.
        mesa.onModal("PesquisaUsuario", [&](ui::Form& f) {
            auto& lista = static_cast<PesquisaUsuario&>(f);
            ASSERT_TRUE(typing::showActive(lista));
            usuarioFaz(lista);
        });
        // Cleared at each opening so that a name left by an earlier call is not taken for this
        // one's. The Enter test opens the window twice: "Ninguém" from the first run would
        // otherwise still be there in the second.
        Sessao().UsuarioSelecionado = "";
        PesquisaUsuario pesquisa;
        pesquisa.showModal();
        return Sessao().UsuarioSelecionado;
    }

    static QStringList nomesDa(const PesquisaUsuario& p) {
        QStringList nomes;
        for (int i = 0; i < p.CmbUsuario->Lista->count(); ++i) nomes << p.CmbUsuario->Lista->item(i)->text();
        return nomes;
    }

    // Rows count from 0 in the order shown, so row 1 of Ana, Bruno, Carla is Bruno. The click goes
    // to the viewport because visualItemRect gives its rectangle in viewport coordinates.
    static void clica(PesquisaUsuario& p, int linha, bool duplo = false) {
        ui::ListBox* lista = p.CmbUsuario->Lista;
        const QPoint ponto = lista->visualItemRect(lista->item(linha)).center();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, ponto);
        // The second press of a double click comes as the double-click event.
        if (duplo) QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, ponto);
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

}  // namespace

TEST_F(ConsultaDeUsuarios, ListsTheNamesInNameOrder) {
    // The lower-case "ana Paula" tells a case-blind order from a plain character order, which
    // would put it after "Zélia".
    usuarios({"Marcos", "ana Paula", "Zélia", "Bruno"});
    QStringList nomes;
    escolhe([&](PesquisaUsuario& p) { nomes = nomesDa(p); });
    EXPECT_EQ(nomes, (QStringList{"ana Paula", "Bruno", "Marcos", "Zélia"}));
}

TEST_F(ConsultaDeUsuarios, AClickChoosesAndEscLeavesWithTheClickedName) {
    usuarios({"Ana", "Bruno", "Carla"});
    bool abertaAposClique = false;
    const QString escolhido = escolhe([&](PesquisaUsuario& p) {
        clica(p, 1);
        // Recorded before Esc, since a single click must choose without closing; after Esc this
        // could no longer be seen.
        abertaAposClique = p.isVisible();
        EXPECT_EQ(p.CmbUsuario->text(), "Bruno");
        typing::press(Qt::Key_Escape);
        EXPECT_FALSE(p.isVisible());
    });
    EXPECT_TRUE(abertaAposClique);
    EXPECT_EQ(escolhido, "Bruno");
}

TEST_F(ConsultaDeUsuarios, UpAndDownWalkTheNamesAndChooseAsAClickDoes) {
    usuarios({"Ana", "Bruno", "Carla"});
    QStringList vistos;
    const QString escolhido = escolhe([&](PesquisaUsuario& p) {
        // The first Down, with nothing chosen yet, lands on Ana. The fourth finds no row below
        // Carla and stays there, and Up then goes back to Bruno. Each step must change both the
        // text field and the session.
        for (Qt::Key tecla : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}) {
            typing::press(tecla);
            vistos << p.CmbUsuario->text() + "=" + Sessao().UsuarioSelecionado;
        }
        EXPECT_TRUE(p.isVisible());
        typing::press(Qt::Key_Escape);
    });
    EXPECT_EQ(vistos, (QStringList{"Ana=Ana", "Bruno=Bruno", "Carla=Carla", "Carla=Carla", "Bruno=Bruno"}));
    EXPECT_EQ(escolhido, "Bruno");
}

TEST_F(ConsultaDeUsuarios, ADoubleClickChoosesAndCloses) {
    usuarios({"Ana", "Bruno", "Carla"});
    const QString escolhido = escolhe([](PesquisaUsuario& p) {
        clica(p, 2, true);
        EXPECT_FALSE(p.isVisible());
    });
    EXPECT_EQ(escolhido, "Carla");
}

TEST_F(ConsultaDeUsuarios, EnterHandsBackWhateverTheTextFieldHolds) {
    usuarios({"Ana"});
    // The text is not checked against the table: "Ninguém" is no row and still comes back. Enter
    // on an empty field hands back an empty name.
    EXPECT_EQ(escolhe([](PesquisaUsuario&) {
                  typing::type("Ninguém");
                  typing::press(Qt::Key_Return);
              }),
              "Ninguém");
    EXPECT_EQ(escolhe([](PesquisaUsuario&) { typing::press(Qt::Key_Return); }), "");
}

TEST_F(ConsultaDeUsuarios, VoltarLeavesWithoutAChoiceAndAnEmptyTableListsNothing) {
    // Starts at -1 so that a script that never ran is not mistaken for an empty list.
    int itens = -1;
    const QString escolhido = escolhe([&](PesquisaUsuario& p) {
        itens = p.CmbUsuario->Lista->count();
        p.cmdVoltar->click();
        EXPECT_FALSE(p.isVisible());
    });
    EXPECT_EQ(itens, 0);
    EXPECT_EQ(escolhido, "");
}

TEST_F(ConsultaDeUsuarios, VoltarGivesTheFocusBackWhileNothingIsChosen) {
    usuarios({"Ana"});
    escolhe([](PesquisaUsuario& p) {
        // With the text field empty, the focus given to the button returns to the field. A single
        // letter, not a whole name, is enough for the button to keep it.
        p.cmdVoltar->setFocus();
        EXPECT_TRUE(p.CmbUsuario->Texto->hasFocus());
        typing::type("A");
        p.cmdVoltar->setFocus();
        EXPECT_TRUE(p.cmdVoltar->hasFocus());
    });
}

TEST_F(ConsultaDeUsuarios, FunctionKeysWithoutShiftOpenTheirWindows) {
    escolhe([&](PesquisaUsuario&) {
        // With Ctrl held, F1 must add no window, so the log holds just the list itself; the plain
        // F1 after it adds FrmAtalhos.
        typing::press(Qt::Key_F1, Qt::ControlModifier);
        EXPECT_TRUE(mesa.modalWindows() == QStringList{"PesquisaUsuario"});
        typing::press(Qt::Key_F1);
    });
    EXPECT_EQ(mesa.modalWindows(), (QStringList{"PesquisaUsuario", "FrmAtalhos"}));
}
