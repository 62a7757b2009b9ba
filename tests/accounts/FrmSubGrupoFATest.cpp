/*
 * Drives the subgroup window as a clerk would, with typed keys and button handlers, and checks the
 * boxes, the messages, the session's picks and the stored rows afterwards. The fixture opens the
 * window on a test database holding groups 0007 and 0008; its helpers rely on the window moving
 * focus from the group to the name after Return. Later tests add a second desk that writes between
 * what the window showed and what it saves, changes or deletes. Answers and modal scripts have to
 * be queued before the action that asks for them, because the question comes up inside that
 * action.
 */
#include "ArquivoPresoContado.h"
#include "BancoDeTeste.h"
#include "OrdemDoTab.h"
#include "OutraMesa.h"
#include "Typing.h"

#include "accounts/FrmGrupoFA.h"
#include "accounts/FrmSubGrupoFA.h"
#include "accounts/Janelas.h"
#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"

#include <gtest/gtest.h>

namespace {

// Answers queued for the desktop's yes/no questions: Sim lets a registration or a delete go ahead,
// Nao turns it down.
constexpr int Sim = 6;
constexpr int Nao = 7;

// Members are destroyed in reverse order, so the window goes first, then the scripted desktop,
// then the database. Keep janela declared last.
class Subgrupos : public ::testing::Test {
protected:
    // The groups are stored before the window opens. A window that does not become active ends the
    // setup with a fatal failure, and the test body is then skipped, since typed keys would reach
    // no box of this window.
    void SetUp() override {
        RegistraJanelasContas();
        teste.banco();
        Sessao().MsgTitulo = "Transportes";
        teste.banco().execute("INSERT INTO GrupoF (Codigo, Descricao, Tipo) VALUES ('0007', 'Veículos', 'D'), "
                              "('0008', 'Impostos', 'D')");
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
    }
    void TearDown() override { janela.unload(); }

    // Clears the box first, so that the digits replace a group left from an earlier step. For a
    // stored group, Return completes the code, fills the label, proposes the next subgroup code
    // and leaves the focus on the name, so the caller can type the name straight away.
    void grupo(const QString& codigo) {
        janela.TxtCodGrupo->setFocus();
        janela.TxtCodGrupo->clear();
        typing::type(codigo);
        typing::press(Qt::Key_Return);
    }
    // Depends on grupo() leaving the focus on the name; for a group that is not stored the name
    // would be typed elsewhere. The save goes through the button's handler, without a mouse click.
    void novo(const QString& codigoGrupo, const QString& nome) {
        grupo(codigoGrupo);
        typing::type(nome);
        janela.CmdGravar_Click();
    }
    // Group 7 with two subgroups and the second one on screen, as each race starts.
    void mostraLonasDoGrupo7() {
        // Emptying the table makes the codes start over, so Pneus is 0001 and Lonas 0002 each
        // time. Loops that call this helper again depend on those two codes.
        teste.banco().execute("DELETE FROM SubGrupof");
        novo("7", "Pneus");
        novo("7", "Lonas");
        grupo("7");
        // Typing a name the group already has and pressing Return brings up the stored subgroup
        // instead of starting a new one.
        typing::type("Lonas");
        typing::press(Qt::Key_Return);
    }
    // One line per stored row, such as 0007|Veículos|0001|Pneus. The order is by subgroup code,
    // not by group, so a row of group 0008 with code 0001 comes before one of group 0007 with code
    // 0002.
    QStringList linhas() {
        QStringList todas;
        db::Recordset rs = teste.banco().openRecordset(
            "SELECT CodGrupo, DescGrupo, CodSubGrupo, DescSubGrupo FROM SubGrupof ORDER BY CodSubGrupo");
        for (; !rs.eof(); rs.moveNext())
            todas << QStringList{rs["CodGrupo"].toString(), rs["DescGrupo"].toString(), rs["CodSubGrupo"].toString(),
                                 rs["DescSubGrupo"].toString()}
                         .join("|");
        return todas;
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmSubGrupoFA janela;
};

}  // namespace

// Codes run over the whole table and not per group: the first subgroup of group 7 gets 0001, and
// the first of group 8 gets 0002.
TEST_F(Subgrupos, ANewSubgroupTakesTheNextCodeOfTheWholeTableAndIsHandedBack) {
    // The letter and the blank are dropped and the 7 is filled up with zeros to 0007.
    grupo("7x ");
    EXPECT_EQ(janela.TxtCodGrupo->text(), "0007");
    EXPECT_EQ(janela.LblGrupo->text(), "Veículos");
    EXPECT_EQ(janela.TxtCodigo->text(), "0001");
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtDescricao);
    // The leading blank goes and each word gets a capital, accented letters included. A hyphen
    // does not start a new word: further down, peças-reposição becomes Peças-reposição.
    typing::type(" óleo diesel");
    EXPECT_EQ(janela.TxtDescricao->text(), "Óleo Diesel");
    janela.CmdGravar_Click();
    // The save leaves the new code in the session for whoever opened the window, does not touch
    // the group's pick, and empties the boxes for the next subgroup.
    EXPECT_EQ(Sessao().CodigoSelecionadoSubGrupoFA, "0001");
    EXPECT_TRUE(Sessao().CodigoSelecionadoGrupoFA.isEmpty());
    EXPECT_TRUE(janela.TxtCodGrupo->text().isEmpty() && janela.TxtDescricao->text().isEmpty());
    EXPECT_EQ(janela.estado(), EstadoRegistro::Ocioso);

    novo("8", "peças-reposição");
    EXPECT_EQ(linhas(), (QStringList{"0007|Veículos|0001|Óleo Diesel", "0008|Impostos|0002|Peças-reposição"}));
    EXPECT_TRUE(mesa.messages().empty());
}

// The same name is refused only within one group. The refused save uses up no code, which is why
// Pneus in group 8 is stored as 0002 and not 0003.
TEST_F(Subgrupos, ANameStoredInTheSameGroupInOtherCapitalsIsRefusedButAnotherGroupMayHaveIt) {
    novo("7", "Pneus");
    novo("7", "PNEUS");
    EXPECT_EQ(mesa.messageTexts(),
              QStringList{"OPERAÇÃO ILEGAL!!! Você esta tentando gravar o nome de um subgrupo já cadastrado no sistema com "
                          "mesmo grupo. VERIFIQUE!!!"});
    EXPECT_TRUE(janela.TxtCodGrupo->text().isEmpty());
    novo("8", "Pneus");
    EXPECT_EQ(linhas(), (QStringList{"0007|Veículos|0001|Pneus", "0008|Impostos|0002|Pneus"}));
}

// The proposed code is only a suggestion: 0001 is on screen when the other desk stores it, so the
// save has to look for a free code again.
TEST_F(Subgrupos, ACodeSavedByAnotherDeskMeanwhileIsNeverOverwritten) {
    grupo("7");
    EXPECT_EQ(janela.TxtCodigo->text(), "0001");
    // Written after the proposal and before the save; any earlier, and the window would have
    // proposed 0002 from the start.
    teste.outraEstacao().execute(
        "INSERT INTO SubGrupof (CodGrupo, DescGrupo, CodSubGrupo, DescSubGrupo) VALUES ('0008', 'Impostos', '0001', 'Iss')");
    typing::type("Pneus");
    janela.CmdGravar_Click();
    EXPECT_EQ(mesa.messageTexts(),
              QStringList{"Atenção!!! O código 0001 foi usado por outro usuário. Este registro foi gravado com o código "
                          "0002."});
    // The session must carry the code really stored, not the one that was proposed, or the caller
    // would pick the other desk's Iss.
    EXPECT_EQ(Sessao().CodigoSelecionadoSubGrupoFA, "0002");
    EXPECT_EQ(linhas(), (QStringList{"0008|Impostos|0001|Iss", "0007|Veículos|0002|Pneus"}));
}

// Refusing the registration empties the group box and puts the focus back in it; accepting opens
// the group window, and the group saved there is taken over here.
TEST_F(Subgrupos, AGroupThatIsNotStoredMayBeRegisteredOnTheSpot) {
    mesa.queueAnswer(Nao);
    grupo("9");
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Atenção!!! Este grupo não está cadastro. Deseja cadastrar?"});
    EXPECT_TRUE(janela.TxtCodGrupo->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtCodGrupo);

    mesa.queueAnswer(Sim);
    // The script runs while the group window is open, inside the Return that grupo() presses, so
    // it must be in place before that call. The cast relies on this name bringing up a FrmGrupoFA.
    mesa.onModal("FrmGrupoFA", [](ui::Form& tela) {
        auto& grupos = static_cast<FrmGrupoFA&>(tela);
        grupos.TxtCodigo->setFocus();
        typing::press(Qt::Key_Return);
        grupos.TxtDescricao->setText("Seguros");
        grupos.TxtTipo->setText("D");
        grupos.CmdGravar_Click();
    });
    grupo("9");
    EXPECT_EQ(janela.TxtCodGrupo->text(), "0009");
    EXPECT_EQ(janela.LblGrupo->text(), "Seguros");
    // After this detour no subgroup code is proposed yet, but the save button is already enabled.
    EXPECT_TRUE(janela.TxtCodigo->text().isEmpty());
    EXPECT_TRUE(janela.CmdGravar->isEnabled());
}

// A change or a delete is tied to the subgroup that was brought up, not to whatever codes the
// boxes hold at the time. Each step below brings up Lonas again, so that it starts from a shown
// record.
TEST_F(Subgrupos, AChangeActsOnTheShownSubgroupOnlyAndADeleteFreesTheHighestCode) {
    novo("7", "Pneus");
    novo("7", "Lonas");
    grupo("7");
    typing::type("Lonas");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtCodigo->text(), "0002");
    EXPECT_EQ(janela.estado(), EstadoRegistro::Existente);
    EXPECT_EQ(QApplication::focusWidget(), janela.CmdAlterar);

    // Renaming to a name the group already has is refused.
    janela.TxtDescricao->setText("Pneus");
    janela.CmdAlterar_Click();
    EXPECT_EQ(mesa.messageTexts().last(),
              "Atenção!!! Você esta tentando gravar o nome de um subgrupo já cadastrado no sistema com outro grupo. "
              "VERIFIQUE!!!");

    // Another group typed over the shown one is refused too.
    grupo("7");
    typing::type("Lonas");
    typing::press(Qt::Key_Return);
    // Setting the text directly skips the typed path, so the window still has 0007/0002 as its
    // shown subgroup while the box says 0008. The mismatch must be refused and both rows left as
    // they were.
    janela.TxtCodGrupo->setText("0008");
    janela.TxtCodigo->setText("0002");
    janela.TxtDescricao->setText("Lonas Novas");
    janela.CmdAlterar_Click();
    EXPECT_EQ(mesa.messageTexts().last(),
              QStringLiteral("OPERAÇÃO ILEGAL. Você não pode apagar ou modificar o codigo do grupo ou do subgrupo e "
                             "tentar fazer modificações ou exclusão no mesmo registro."));
    EXPECT_EQ(linhas(), (QStringList{"0007|Veículos|0001|Pneus", "0007|Veículos|0002|Lonas"}));

    grupo("7");
    typing::type("Lonas");
    typing::press(Qt::Key_Return);
    janela.TxtDescricao->setText("Lonas Novas");
    janela.CmdAlterar_Click();
    EXPECT_EQ(Sessao().CodigoSelecionadoSubGrupoFA, "0002");
    EXPECT_EQ(linhas(), (QStringList{"0007|Veículos|0001|Pneus", "0007|Veículos|0002|Lonas Novas"}));

    grupo("7");
    typing::type("Lonas Novas");
    typing::press(Qt::Key_Return);
    // The delete asks first, so the answer has to be waiting before the handler runs.
    mesa.queueAnswer(Sim);
    janela.CmdExcluir_Click();
    EXPECT_EQ(linhas(), QStringList{"0007|Veículos|0001|Pneus"});
    grupo("7");
    // With 0002 deleted the highest stored code is 0001, so 0002 is proposed again.
    EXPECT_EQ(janela.TxtCodigo->text(), "0002");
}

// A subgroup chosen in the lookup replaces the one on screen, code and name;
// Tab goes group, its lookup, code, its lookup, name.
TEST_F(Subgrupos, ASubgroupChosenInTheLookupIsShownWithItsCodeAndName) {
    mostraLonasDoGrupo7();
    // Stands in for a pick: the lookup's only effect needed here is the code it leaves in the
    // session. Lonas (0002) is on screen, so showing Pneus proves that the pick was read.
    mesa.onModal("PesquisaSubGrupoFA", [](ui::Form&) { Sessao().CodigoSelecionadoSubGrupoFA = "0001"; });
    janela.CmdPesquisa1_Click();
    EXPECT_EQ(janela.TxtCodGrupo->text(), "0007");
    EXPECT_EQ(janela.LblGrupo->text(), "Veículos");
    EXPECT_EQ(janela.TxtCodigo->text(), "0001");
    EXPECT_EQ(janela.TxtDescricao->text(), "Pneus");
    EXPECT_EQ(janela.estado(), EstadoRegistro::Existente);
    // The change must land on 0001, which shows that the lookup replaced the record being edited
    // and not just the text in the boxes.
    janela.TxtDescricao->setText("Pneus Finos");
    janela.CmdAlterar_Click();
    EXPECT_EQ(linhas(), (QStringList{"0007|Veículos|0001|Pneus Finos", "0007|Veículos|0002|Lonas"}));
    EXPECT_TRUE(mesa.messages().empty());

    const QStringList ordem{"TxtCodGrupo", "CmdPesquisa", "TxtCodigo", "CmdPesquisa1", "TxtDescricao"};
    // Only the first five stops are compared, so controls further on may move without breaking
    // this.
    EXPECT_EQ(ordemDoTab(janela, janela.TxtCodGrupo).mid(0, ordem.size()), ordem);
}

// The window's own view is out of date by the time the change gets to write. The name check and
// the comparison with the shown subgroup therefore have to see the rows as the other desk left
// them.
TEST_F(Subgrupos, AChangeMeetsWhatAnotherDeskWroteWhileItWaitedForTheFile) {
    const QString nomeDeOutro = QStringLiteral(
        "Atenção!!! Você esta tentando gravar o nome de um subgrupo já cadastrado no sistema com outro grupo. "
        "VERIFIQUE!!!");
    // Each case gives the other desk's statement, the message the clerk must get, and the rows
    // that must remain. In the third, 0002 was shown as Lonas but is stored as Lonas Usadas, so
    // Lonas Novas is not written over it.
    const struct {
        const char* caso;
        const char* outraMesa;
        QString mensagem;
        QStringList linhas;
    } casos[] = {
        {"the same new name stored in the group", "INSERT INTO SubGrupof (CodGrupo, DescGrupo, CodSubGrupo, DescSubGrupo) "
                                                  "VALUES ('0007', 'Veículos', '0003', 'Lonas Novas')",
         nomeDeOutro,
         {"0007|Veículos|0001|Pneus", "0007|Veículos|0002|Lonas", "0007|Veículos|0003|Lonas Novas"}},
        {"the shown subgroup deleted", "DELETE FROM SubGrupof WHERE CodSubGrupo = '0002'",
         "Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!", {"0007|Veículos|0001|Pneus"}},
        {"the shown subgroup renamed", "UPDATE SubGrupof SET DescSubGrupo = 'Lonas Usadas' WHERE CodSubGrupo = '0002'",
         "Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!",
         {"0007|Veículos|0001|Pneus", "0007|Veículos|0002|Lonas Usadas"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        mostraLonasDoGrupo7();
        ASSERT_EQ(janela.estado(), EstadoRegistro::Existente);
        janela.TxtDescricao->setText("Lonas Novas");
        // The first function is the other desk's write, the second the action that meets it.
        enquantoOutraMesaEscreve(
            teste, [&](const db::Database& outra) { outra.execute(caso.outraMesa); },
            [this] { janela.CmdAlterar_Click(); });
        // Fatal, because last() may not be called on an empty list.
        ASSERT_FALSE(mesa.messageTexts().isEmpty());
        EXPECT_EQ(mesa.messageTexts().last(), caso.mensagem);
        EXPECT_EQ(linhas(), caso.linhas);
        // Clears the refused record, so the next case starts from an empty window.
        janela.CmdLimpar_Click();
    }
}

// A delete compares the shown subgroup with what is stored inside its write:
// one renamed elsewhere meanwhile, or already gone, is told so and stays on
// screen.
TEST_F(Subgrupos, ADeleteMeetsWhatAnotherDeskWroteWhileItWaitedForTheFile) {
    const struct {
        const char* caso;
        const char* outraMesa;
        QString mensagem;
        QStringList linhas;
    } casos[] = {
        {"the shown subgroup renamed", "UPDATE SubGrupof SET DescSubGrupo = 'Lonas Usadas' WHERE CodSubGrupo = '0002'",
         "Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!",
         {"0007|Veículos|0001|Pneus", "0007|Veículos|0002|Lonas Usadas"}},
        {"the shown subgroup deleted", "DELETE FROM SubGrupof WHERE CodSubGrupo = '0002'",
         "Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!", {"0007|Veículos|0001|Pneus"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        mostraLonasDoGrupo7();
        ASSERT_EQ(janela.estado(), EstadoRegistro::Existente);
        // Messages pile up over the cases, so the count is taken before each delete. The question
        // and the refusal add two, hence more than avisos + 1 below.
        const qsizetype avisos = mesa.messageTexts().size();
        mesa.queueAnswer(Sim);
        enquantoOutraMesaEscreve(
            teste, [&](const db::Database& outra) { outra.execute(caso.outraMesa); },
            [this] { janela.CmdExcluir_Click(); });
        EXPECT_GT(mesa.messageTexts().size(), avisos + 1) << "the question and why nothing was deleted";
        EXPECT_EQ(mesa.messageTexts().last(), caso.mensagem);
        EXPECT_EQ(janela.TxtDescricao->text(), "Lonas") << "the subgroup stays on screen";
        EXPECT_EQ(linhas(), caso.linhas);
        janela.CmdLimpar_Click();
    }
}

// A window opened while another desk holds the file proposes no code from
// that read: once the file is free, the code box never shows a stored code,
// whether the clerk goes through it by Tab (the proposal read again as it is
// left) or straight from the group to the name (read again by the save), and
// the subgroup is stored under the next free code with nothing said of a code
// taken by another desk.
TEST_F(Subgrupos, ACodeProposedOnAHeldFileIsReadAgainOnceFreeAndNeverAStoredOne) {
    // With 0001 stored, the next free code is 0002. A proposal of 0001 would mean that the failed
    // read was taken for an empty table.
    teste.banco().execute("INSERT INTO SubGrupof (CodGrupo, DescGrupo, CodSubGrupo, DescSubGrupo) "
                          "VALUES ('0007', 'Veículos', '0001', 'Pneus')");
    for (const bool peloTab : {true, false}) {
        SCOPED_TRACE(peloTab ? "through the code box by Tab" : "straight to the name");
        // Removes the Lonas stored by the round before, so 0002 is free again for the second path.
        teste.banco().execute("DELETE FROM SubGrupof WHERE CodSubGrupo <> '0001'");
        FrmSubGrupoFA aberta;
        {
            // Holds the file just for this block. The window opens while it is held, and the
            // typing starts after it is released.
            ArquivoPresoContado preso(teste);
            aberta.showModeless();
            ASSERT_TRUE(aberta.isLoaded());
            ASSERT_TRUE(typing::showActive(aberta));
            // Without a meeting with the held file, the rest would pass without testing anything.
            ASSERT_GT(preso.encontros(), 0) << "the window never met the held file";
        }
        // Counted after the opening, so that only what is said from here on must be empty.
        const qsizetype ditas = mesa.messageTexts().size();
        aberta.TxtCodGrupo->setFocus();
        typing::type("7");
        typing::press(Qt::Key_Tab);
        EXPECT_EQ(aberta.LblGrupo->text(), "Veículos");
        if (peloTab) {
            // The name is four stops after the group and one Tab is already spent, so three more
            // are enough. The bound keeps the loop from running forever if the focus does not get
            // there.
            for (int i = 0; i < 4 && QApplication::focusWidget() != aberta.TxtDescricao; ++i) {
                EXPECT_NE(aberta.TxtCodigo->text(), "0001");
                typing::press(Qt::Key_Tab);
            }
            ASSERT_EQ(QApplication::focusWidget(), aberta.TxtDescricao);
            EXPECT_EQ(aberta.TxtCodigo->text(), "0002");
        } else {
            // Skips the code box altogether, so its proposal is not read again on leaving; the
            // save has to do that itself.
            aberta.TxtDescricao->setFocus();
            EXPECT_NE(aberta.TxtCodigo->text(), "0001");
        }
        typing::type("Lonas");
        aberta.CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList()) << mesa.messageTexts().join('\n').toStdString();
        EXPECT_EQ(linhas(), (QStringList{"0007|Veículos|0001|Pneus", "0007|Veículos|0002|Lonas"}));
        aberta.unload();
    }
}

// A subgroup whose codes are typed and never shown is deleted as the delete
// found it: one another desk renames while the delete waits for the file is
// told changed and stays; left alone, it goes.
TEST_F(Subgrupos, ASubgroupTypedAndNeverShownIsDeletedOnlyAsTheDeleteFoundIt) {
    for (const bool outraMesa : {true, false}) {
        SCOPED_TRACE(outraMesa ? "renamed while the delete waited" : "left alone");
        mostraLonasDoGrupo7();
        janela.CmdLimpar_Click();
        // Set as text, the codes bring up no record, so there is no shown name to compare with.
        // The delete has to compare with what it read itself before waiting.
        janela.TxtCodGrupo->setText("0007");
        janela.TxtCodigo->setText("0002");
        ASSERT_NE(janela.estado(), EstadoRegistro::Existente);
        mesa.queueAnswer(Sim);
        enquantoOutraMesaEscreve(
            teste,
            [&](const db::Database& outra) {
                // In the second round the other desk writes nothing, which shows that the wait
                // alone does not make the delete refuse.
                if (outraMesa) outra.execute("UPDATE SubGrupof SET DescSubGrupo = 'Lonas Usadas' WHERE CodSubGrupo = '0002'");
            },
            [this] { janela.CmdExcluir_Click(); });
        if (outraMesa) {
            EXPECT_EQ(mesa.messageTexts().last(),
                      "Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!");
            EXPECT_EQ(linhas(), (QStringList{"0007|Veículos|0001|Pneus", "0007|Veículos|0002|Lonas Usadas"}));
        } else {
            EXPECT_EQ(linhas(), QStringList{"0007|Veículos|0001|Pneus"});
        }
    }
}
