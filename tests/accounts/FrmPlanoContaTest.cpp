/*
 * Exercises the chart-of-accounts window against a real PlanoConta table: how levels and
 * accounting numbers follow each change, which parents are refused, and how codes are proposed.
 * Most tests save, show, move or delete accounts through the fixture's helpers and then compare
 * the whole tree, read back by arvore, with an expected one. Later tests bring in a second desk
 * that writes or holds the database file between two steps of this one. There the expected outcome
 * is a complete write or none, a message that says why, and the typed entry kept. Answers to
 * questions must be queued before the click that asks them.
 */
#include "ArquivoPresoAposGravar.h"
#include "ArquivoPresoAteEncontrar.h"
#include "BancoDeTeste.h"
#include "Clique.h"
#include "Linhas.h"
#include "OrdemDoTab.h"
#include "OutraMesa.h"
#include "Typing.h"

#include "accounts/FrmPlanoConta.h"
#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "registries/Numeracao.h"

#include <QApplication>
#include <QMap>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace {

// Level and accounting number of every account, by code.
using Arvore = QMap<QString, std::pair<qint64, QString>>;

// Parent and type are not read, so two trees compare equal when their codes, levels and accounting
// numbers match. Tests that care about the other columns query them separately.
Arvore arvore(const db::Database& banco) {
    Arvore todas;
    db::Recordset rs = banco.openRecordset("SELECT Codigo, Nivel, Contabil FROM PlanoConta");
    for (; !rs.eof(); rs.moveNext()) todas[rs["Codigo"].toString()] = {rs["Nivel"].toLongLong(), rs["Contabil"].toString()};
    return todas;
}

// Turns a tree into one line such as "0001:1:1 0002:2:1.1 " so that a failed comparison can be
// read in the test output.
std::string mostra(const Arvore& a) {
    std::string texto;
    for (auto it = a.begin(); it != a.end(); ++it)
        texto += (it.key() + ":" + QString::number(it.value().first) + ":" + it.value().second + " ").toStdString();
    return texto;
}

// The values a message box returns for Yes and No, handed to queueAnswer in the order the
// questions will come.
constexpr int Sim = 6;
constexpr int Nao = 7;

class PlanoDeContas : public ::testing::Test {
protected:
    void SetUp() override {
        teste.banco();
        Sessao().MsgTitulo = "Transportes";
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
    }
    void TearDown() override { janela.unload(); }

    // A new account as the user saves it: the code proposed or typed.
    void novaConta(const QString& codigo, const QString& descricao, const QString& pai = {}) {
        // Entering the box brings up a proposal, which the next line replaces. The save is then
        // called directly without the parent box having been entered or left, so the save itself
        // must pad and check what it finds: "3" is stored as 0003, and parent "2" means 0002.
        janela.TxtCodigo->setFocus();
        janela.TxtCodigo->setText(codigo);
        janela.TxtDescricao->setText(descricao);
        janela.TxtPai->setText(pai);
        janela.CmdGravar_Click();
    }
    void mostraConta(const QString& codigo) {
        janela.TxtCodigo->setFocus();
        janela.TxtCodigo->setText(codigo);
        // Leaving the code box is what loads the account. A failed assertion here returns only
        // from this helper, and the calling test or helper carries on.
        janela.TxtDescricao->setFocus();
        ASSERT_TRUE(janela.CmdAlterar->isEnabled()) << codigo.toStdString();
    }
    void mudaPai(const QString& codigo, const QString& pai) {
        mostraConta(codigo);
        janela.TxtPai->setText(pai);
        janela.CmdAlterar_Click();
    }
    void exclui(const QString& codigo, std::initializer_list<int> respostas) {
        mostraConta(codigo);
        // A childless account asks one question and takes one answer. An account with children
        // asks a second one about them, so its callers pass two.
        for (int r : respostas) mesa.queueAnswer(r);
        janela.CmdExcluir_Click();
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmPlanoConta janela;
};

}  // namespace

TEST_F(PlanoDeContas, LevelsAndAccountingNumbersFollowEveryChangeOfTheTree) {
    struct Passo {
        const char* oQue;
        std::function<void()> faz;
        Arvore espera;
    };
    Arvore filhosDe0005;
    // The steps run in order on one database, so each expected tree builds on the step before.
    // Inserting, removing or reordering a step changes what all later ones must expect.
    const Passo passos[] = {
        {"first account", [&] { novaConta("0001", "Receitas"); }, {{"0001", {1, "1"}}}},
        {"second top-level account", [&] { novaConta("0002", "Despesas"); }, {{"0001", {1, "1"}}, {"0002", {1, "2"}}}},
        {"children",
         [&] {
             novaConta("0003", "Fretes", "0001");
             novaConta("0004", "Diesel", "0002");
             // The short parent "2" must be read as 0002, which makes this account its second
             // child, 2.2.
             novaConta("0005", "Pneus", "2");
             novaConta("0006", "Oleo", "0004");
         },
         {{"0001", {1, "1"}}, {"0002", {1, "2"}}, {"0003", {2, "1.1"}}, {"0004", {2, "2.1"}}, {"0005", {2, "2.2"}},
          {"0006", {3, "2.1.1"}}}},
        {"delete of an only child leaves its parent's number",
         [&] { exclui("0003", {Sim}); },
         {{"0001", {1, "1"}}, {"0002", {1, "2"}}, {"0004", {2, "2.1"}}, {"0005", {2, "2.2"}}, {"0006", {3, "2.1.1"}}}},
        {"a new account in the gap shifts its later siblings, deeper levels keep their numbers",
         [&] { novaConta("3", "Aluguel", "0002"); },
         {{"0001", {1, "1"}}, {"0002", {1, "2"}}, {"0003", {2, "2.1"}}, {"0004", {2, "2.2"}}, {"0005", {2, "2.3"}},
          {"0006", {3, "2.1.1"}}}},
        {"a move renumbers both families, the moved account's children keep their old prefix",
         [&] { mudaPai("0004", "0001"); },
         {{"0001", {1, "1"}}, {"0002", {1, "2"}}, {"0003", {2, "2.1"}}, {"0004", {2, "1.1"}}, {"0005", {2, "2.2"}},
          {"0006", {3, "2.1.1"}}}},
        {"the tenth member of a family takes two-digit positions",
         [&] {
             // Ten children, 0007 to 0016, are added one by one. With the tenth, positions in the
             // family need two digits, so the earlier nine must end up rewritten as well.
             for (int i = 7; i <= 16; ++i) novaConta(QStringLiteral("%1").arg(i, 4, 10, QChar('0')), "Item", "0005");
         },
         [] {
             // The position is the code less 6: 0007 gives 2.2.01 and 0016 gives 2.2.10. The other
             // accounts, outside this family, keep their single-digit numbers.
             Arvore a{{"0001", {1, "1"}}, {"0002", {1, "2"}}, {"0003", {2, "2.1"}}, {"0004", {2, "1.1"}},
                      {"0005", {2, "2.2"}}, {"0006", {3, "2.1.1"}}};
             for (int i = 7; i <= 16; ++i)
                 a[QStringLiteral("%1").arg(i, 4, 10, QChar('0'))] = {3, QStringLiteral("2.2.%1").arg(i - 6, 2, 10, QChar('0'))};
             return a;
         }()},
        {"moving a subtree rewrites every level below it",
         [&] { mudaPai("0002", "0006"); },
         [] {
             Arvore a{{"0001", {1, "1"}}, {"0002", {4, "2.1.1.1"}}, {"0003", {5, "2.1"}}, {"0004", {2, "1.1"}},
                      {"0005", {5, "2.2"}}, {"0006", {3, "2.1.1"}}};
             // By now everything hangs from 0001, through 0004, 0006 and 0002, which is why
             // deleting 0001 in the next step is expected to empty the table.
             for (int i = 7; i <= 16; ++i)
                 a[QStringLiteral("%1").arg(i, 4, 10, QChar('0'))] = {6, QStringLiteral("2.2.%1").arg(i - 6, 2, 10, QChar('0'))};
             return a;
         }()},
        {"deleting a subtree after Yes takes every descendant", [&] { exclui("0001", {Sim, Sim}); }, {}},
    };
    for (const Passo& p : passos) {
        p.faz();
        EXPECT_EQ(arvore(teste.banco()), p.espera) << p.oQue << "\n" << mostra(arvore(teste.banco()));
    }
    // One question for deleting the childless 0003 and two for deleting 0001; none of the saves or
    // moves said anything.
    EXPECT_TRUE(mesa.messages().size() == 3u) << mesa.messageTexts().join("|").toStdString();
}

TEST_F(PlanoDeContas, AParentThatWouldBreakTheTreeIsRefusedAndNothingIsWritten) {
    // A chain of three, 0001 over 0002 over 0003, so that a circle can be tried at distance zero,
    // one and two.
    novaConta("0001", "Receitas");
    novaConta("0002", "Fretes", "0001");
    novaConta("0003", "Fretes Avulsos", "0002");
    const Arvore antes = arvore(teste.banco());
    struct Caso {
        const char* oQue;
        QString conta;
        QString pai;
        QString mensagem;
    };
    const QString naoCadastrada = "Atenção!!! Esta conta não está cadastrada.";
    const QString circular = "Atenção!!! A conta pai não pode ser a própria conta nem uma conta abaixo dela.";
    const Caso casos[] = {
        {"itself", "0001", "0001", circular},
        {"a child", "0001", "0002", circular},
        {"a grandchild", "0001", "0003", circular},
        {"not registered", "0002", "0099", naoCadastrada},
        {"not registered, typed short", "0002", "99", naoCadastrada},
    };
    for (const Caso& c : casos) {
        // Collects this case's messages alone, so the check below also proves that the refusal is
        // told only once.
        ui::ScriptedDesktop desk;
        mostraConta(c.conta);
        janela.TxtPai->setText(c.pai);
        // Saved by its access key: the parent box was never left.
        janela.CmdAlterar_Click();
        EXPECT_EQ(desk.messageTexts(), QStringList{c.mensagem}) << c.oQue << desk.messageTexts().join("|").toStdString();
        EXPECT_EQ(desk.messages().at(0).style, 16) << c.oQue;
        EXPECT_EQ(arvore(teste.banco()), antes) << c.oQue;
        // The last account saved was 0003. A refused change may leave that code or nothing in the
        // session, but must not hand back the account it failed to change.
        EXPECT_TRUE(Sessao().CodigoSelecionadoPlanoConta.isEmpty() || Sessao().CodigoSelecionadoPlanoConta == "0003");
        EXPECT_EQ(QApplication::focusWidget(), janela.TxtPai) << c.oQue;
        // An unregistered parent left in the box would be refused again when the next case moves
        // to the code box.
        janela.TxtPai->clear();
    }
    // A new account cannot name an unregistered parent either.
    ui::ScriptedDesktop desk;
    novaConta("0004", "Outra", "0050");
    EXPECT_EQ(desk.messageTexts(), QStringList{naoCadastrada});
    EXPECT_EQ(arvore(teste.banco()), antes);
}

TEST_F(PlanoDeContas, ACodeTakenByAnotherDeskMeanwhileSavesUnderTheNextAndIsHandedBack) {
    novaConta("0001", "Receitas");
    janela.TxtCodigo->setFocus();
    EXPECT_EQ(janela.TxtCodigo->text(), "0002");
    {
        // The block closes the second connection before this desk saves. The row is written
        // directly, so its level and accounting number have to be given by hand.
        db::Database outra = teste.outraEstacao();
        outra.execute("INSERT INTO PlanoConta (Codigo, Descricao, Pai, Tipo, Nivel, Contabil) "
                      "VALUES ('0002', 'Da Outra', '', 'D', 1, '2')");
    }
    janela.TxtDescricao->setText("Despesas");
    janela.CmdGravar_Click();
    // The clerk is told the code the account went under.
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Atenção!!! O código 0002 foi usado por outro usuário. Este registro foi "
                                               "gravado com o código 0003."});
    EXPECT_EQ(Sessao().CodigoSelecionadoPlanoConta, "0003");
    const Arvore a = arvore(teste.banco());
    EXPECT_EQ(a.value("0002"), (std::pair<qint64, QString>{1, "2"}));
    // The other desk's account counts as a sibling: it holds position 2 at the top level, so this
    // one becomes 3.
    EXPECT_EQ(a.value("0003"), (std::pair<qint64, QString>{1, "3"}));
    db::Recordset rs = teste.banco().openRecordset("SELECT Descricao FROM PlanoConta WHERE Codigo = '0002'");
    EXPECT_EQ(rs["Descricao"].toString(), "Da Outra");
}

// The code proposed on entering the box, taken by another desk before the box
// is left: that account is not shown as if asked for, and can be neither
// changed nor deleted from here; the new account goes on under the next code.
TEST_F(PlanoDeContas, AProposedCodeTakenMeanwhileIsNotShownWhenTheBoxIsLeft) {
    novaConta("0001", "Receitas");
    janela.TxtCodigo->setFocus();
    ASSERT_EQ(janela.TxtCodigo->text(), "0002");
    teste.outraEstacao().execute("INSERT INTO PlanoConta (Codigo, Descricao, Pai, Tipo, Nivel, Contabil) "
                                 "VALUES ('0002', 'Da Outra', '', 'D', 1, '2')");
    // Unlike a save straight from the code box, this leaves the box first, so the clash has to be
    // noticed on leaving. The box moves on to 0003 and the window stays ready for a new account.
    janela.TxtDescricao->setFocus();
    EXPECT_EQ(janela.TxtCodigo->text(), "0003");
    EXPECT_TRUE(janela.TxtDescricao->text().isEmpty());
    EXPECT_FALSE(janela.CmdAlterar->isEnabled());
    EXPECT_FALSE(janela.CmdExcluir->isEnabled());
    janela.TxtDescricao->setText("Despesas");
    janela.CmdGravar_Click();
    db::Recordset rs = teste.banco().openRecordset("SELECT Codigo, Descricao FROM PlanoConta ORDER BY Codigo");
    QStringList contas;
    for (; !rs.eof(); rs.moveNext()) contas << rs["Codigo"].toString() + " " + rs["Descricao"].toString();
    EXPECT_EQ(contas, (QStringList{"0001 Receitas", "0002 Da Outra", "0003 Despesas"}));
}

TEST_F(PlanoDeContas, ACodeTakenMeanwhileWithNoFreeCodeLeftIsRefusedAndNothingIsWritten) {
    novaConta("0001", "Receitas");
    janela.TxtCodigo->setFocus();
    ASSERT_EQ(janela.TxtCodigo->text(), "0002");
    // Storing 9999 uses up the highest four-digit code. The gap from 0003 to 9998 is still free,
    // yet the save is expected to refuse instead of filling it.
    teste.outraEstacao().execute("INSERT INTO PlanoConta (Codigo, Descricao, Pai, Tipo, Nivel, Contabil) "
                                 "VALUES ('0002', 'Da Outra', '', 'D', 1, '2'), ('9999', 'Ultima', '', 'D', 1, '3')");
    janela.TxtDescricao->setText("Despesas");
    janela.CmdGravar_Click();
    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(mesa.messages()[0].text, MensagemCodigosEsgotados());
    EXPECT_EQ(mesa.messages()[0].style, 16);
    EXPECT_EQ(teste.banco().openRecordset("SELECT COUNT(*) AS n FROM PlanoConta WHERE Descricao = 'Despesas'")["n"].toInt(), 0);
}

TEST_F(PlanoDeContas, AFailureWhileRenumberingLeavesNothingWrittenAndARetryAddsTheAccountOnce) {
    novaConta("0001", "Receitas");
    // The trigger makes any update of an accounting number fail, while inserts still work. ABORT
    // undoes only the failing statement, so a new row inserted earlier in the same save disappears
    // only if the save rolls everything back. It is created after 0001 is stored, because that
    // save must succeed.
    teste.banco().execute("CREATE TRIGGER falha BEFORE UPDATE OF Contabil ON PlanoConta "
                          "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    const Arvore antes = arvore(teste.banco());
    // Emptied so that the check further down can tell whether the failed save handed a code back.
    Sessao().CodigoSelecionadoPlanoConta.clear();
    mesa.queueAnswer(Nao);
    novaConta("0002", "Fretes", "0001");
    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(mesa.messages()[0].style, 52);
    // Only the beginning and the end are compared; what stands between them is left open.
    EXPECT_TRUE(mesa.messages()[0].text.startsWith("Atenção!!! Ocorreu um problema no salvamento deste registro.\r\r"));
    EXPECT_TRUE(mesa.messages()[0].text.endsWith("\r\rDeseja tentar novamente?"));
    EXPECT_EQ(arvore(teste.banco()), antes);
    EXPECT_TRUE(Sessao().CodigoSelecionadoPlanoConta.isEmpty());
    // The boxes are kept for another try.
    EXPECT_EQ(janela.TxtCodigo->text(), "0002");
    EXPECT_EQ(janela.TxtDescricao->text(), "Fretes");

    // Yes tries the whole save again, which fails the same way; No gives up.
    mesa.queueAnswer(Sim);
    mesa.queueAnswer(Nao);
    janela.CmdGravar_Click();
    // One message from the first save and two from this one, as each failed attempt asks again.
    EXPECT_EQ(mesa.messages().size(), 3u);
    EXPECT_EQ(arvore(teste.banco()), antes);

    teste.banco().execute("DROP TRIGGER falha");
    // Nothing is typed again: the boxes kept from the failed attempts are enough. The account
    // appears once, as 1.1 under 0001, which shows that no earlier attempt left a row behind.
    janela.CmdGravar_Click();
    EXPECT_EQ(arvore(teste.banco()), (Arvore{{"0001", {1, "1"}}, {"0002", {2, "1.1"}}}));
    EXPECT_EQ(Sessao().CodigoSelecionadoPlanoConta, "0002");
}

TEST_F(PlanoDeContas, DeletingAnAccountWithChildrenAnsweredNoRemovesNothingAndClearsTheBoxes) {
    novaConta("0001", "Receitas");
    novaConta("0002", "Fretes", "0001");
    const Arvore antes = arvore(teste.banco());
    // Yes to the delete itself, then No to taking the children along. The second answer has to
    // stop the whole operation, including the account that was already confirmed.
    exclui("0001", {Sim, Nao});
    EXPECT_EQ(mesa.messageTexts(),
              (QStringList{"Elimina o registro atual?",
                           "Atenção!!! Esta conta possui filhos que também serão excluídos. Deseja excluir mesmo assim?"}));
    EXPECT_EQ(mesa.messages()[1].style, 308);
    EXPECT_EQ(arvore(teste.banco()), antes);
    // The window is back to a new account: the next free code is proposed, saving is possible and
    // there is nothing to delete.
    EXPECT_EQ(janela.TxtCodigo->text(), "0003");
    EXPECT_TRUE(janela.TxtDescricao->text().isEmpty());
    EXPECT_TRUE(janela.CmdGravar->isEnabled());
    EXPECT_FALSE(janela.CmdExcluir->isEnabled());
}

TEST_F(PlanoDeContas, TheCodeBoxFillsGapsButNeverSkipsAheadAndShowsStoredAccounts) {
    novaConta("0001", "Receitas");
    novaConta("0002", "Despesas", "0001");
    // Removes both accounts, so the same codes can be given out again below. Deleting 0002
    // afterwards leaves a gap between 0001 and 0003, with 0004 as the next code.
    exclui("0001", {Sim, Sim});
    novaConta("0001", "Receitas");
    novaConta("0002", "Despesas");
    novaConta("0003", "Impostos");
    exclui("0002", {Sim});
    struct Caso {
        QString digitado;
        QString fica;
        bool mostra;
    };
    // 2 falls in the gap and is taken as a new code, 9 lies beyond 0004 and falls back to it, an
    // empty box gets 0004 too, and 3 is stored and therefore loaded.
    const Caso casos[] = {{"2", "0002", false}, {"9", "0004", false}, {"", "0004", false}, {"3", "0003", true}};
    for (const Caso& c : casos) {
        janela.TxtCodigo->setFocus();
        EXPECT_EQ(janela.TxtCodigo->text(), "0004");
        janela.TxtCodigo->clear();
        // The letter and the space must be dropped without losing the digit, so "2x " still counts
        // as 2 and is padded to 0002 on leaving.
        typing::type(c.digitado + "x ");
        janela.TxtDescricao->setFocus();
        EXPECT_EQ(janela.TxtCodigo->text(), c.fica) << c.digitado.toStdString();
        EXPECT_EQ(janela.CmdAlterar->isEnabled(), c.mostra) << c.digitado.toStdString();
        EXPECT_EQ(janela.TxtDescricao->text(), c.mostra ? "Impostos" : "") << c.digitado.toStdString();
    }
}

TEST_F(PlanoDeContas, AParentTypedLendsItsTypeAndTheWindowStartsInTheDescription) {
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtDescricao);
    novaConta("0001", "Despesas");
    mostraConta("0001");
    // The parent is stored as a debit because that is the type the new child is expected to take
    // over from it.
    janela.OptDebito->setChecked(true);
    janela.CmdAlterar_Click();
    // Entering and leaving the code box starts a new account, so what follows is not typed over
    // 0001.
    janela.TxtCodigo->setFocus();
    janela.TxtDescricao->setFocus();
    typing::type("combustível diesel");
    EXPECT_EQ(janela.TxtDescricao->text(), "Combustível Diesel");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtPai);
    typing::type("1");
    // Enter does the whole lookup: it pads 1 to 0001, shows the parent's description, takes over
    // its type and moves on to the option that is checked.
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtPai->text(), "0001");
    EXPECT_EQ(janela.LblDescPai->text(), "Despesas");
    EXPECT_TRUE(janela.OptDebito->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), janela.OptDebito);
    typing::press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), janela.CmdGravar);
}

// Tab starts at the parent and goes through the commands from the last one back.
TEST_F(PlanoDeContas, TabGoesFromTheParentThroughTheBoxesAndTheCommandsBackwards) {
    const QStringList ordem{"TxtPai",    "TxtDescricao", "TxtCodigo", "CmdPai",     "CmdCodigo", "OptDebito",
                            "OptCredito", "CmdFechar",   "CmdLimpar", "CmdExcluir", "CmdAlterar", "CmdGravar"};
    // Only as many entries as the list holds are compared, so controls that come later in the tab
    // order do not matter here.
    EXPECT_EQ(ordemDoTab(janela, janela.TxtPai).mid(0, ordem.size()), ordem);
}

// The delete of an account another desk re-described, moved under another
// account or deleted since it was shown removes nothing and says so, the
// account staying on screen; a renumbering of the family's accounting numbers
// by another desk's save does not refuse it.
TEST_F(PlanoDeContas, ADeleteOfAnAccountChangedElsewhereSinceShownIsRefused) {
    const QString Mudada =
        "Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!";
    const struct {
        const char* nome;
        const char* outraMesa;
        QString aviso;  // none: deleted
    } casos[] = {
        {"re-described", "UPDATE PlanoConta SET Descricao = 'Fretes Novos' WHERE Codigo = '0002'", Mudada},
        {"moved", "UPDATE PlanoConta SET Pai = '0003', Nivel = 2 WHERE Codigo = '0002'", Mudada},
        {"deleted", "DELETE FROM PlanoConta WHERE Codigo = '0002'",
         "Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!"},
        {"renumbered", "UPDATE PlanoConta SET Contabil = '9.9' WHERE Codigo = '0002'", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from an empty table and the same three accounts, as the previous one
        // deleted or altered 0002.
        teste.banco().execute("DELETE FROM PlanoConta");
        novaConta("0001", "Receitas");
        novaConta("0002", "Fretes", "0001");
        novaConta("0003", "Despesas");
        mostraConta("0002");
        teste.outraEstacao().execute(c.outraMesa);
        // 0002 has no children, so one Yes is enough. The question comes first and the refusal
        // after it, which is why the checks look at the last message.
        mesa.queueAnswer(Sim);
        janela.CmdExcluir_Click();
        const bool ficou = arvore(teste.banco()).contains("0002");
        if (c.aviso.isEmpty()) {
            EXPECT_FALSE(ficou);
            EXPECT_EQ(mesa.messageTexts().last(), "Elimina o registro atual?");
            continue;
        }
        EXPECT_EQ(mesa.messageTexts().last(), c.aviso);
        // After a change by the other desk the account must still be stored. In the deleted case
        // it is gone already, by the other desk's hand.
        EXPECT_EQ(ficou, c.aviso == Mudada);
        EXPECT_EQ(janela.TxtCodigo->text(), "0002");
        EXPECT_EQ(janela.TxtDescricao->text(), "Fretes");
        EXPECT_TRUE(janela.CmdExcluir->isEnabled());
        // The refused account is still on screen; clearing it lets the next case begin with empty
        // boxes.
        janela.CmdLimpar_Click();
    }
}

TEST_F(PlanoDeContas, AChangeOfAnAccountAnotherDeskDeletedSaysSoAndWritesNothing) {
    novaConta("0001", "Receitas");
    mostraConta("0001");
    teste.outraEstacao().execute("DELETE FROM PlanoConta WHERE Codigo = '0001'");
    janela.TxtDescricao->setText("Receitas Novas");
    janela.CmdAlterar_Click();
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!"});
    // The change must not bring the deleted account back by writing it anew.
    EXPECT_TRUE(arvore(teste.banco()).isEmpty());
    EXPECT_EQ(janela.TxtDescricao->text(), "Receitas Novas");
}

// Another desk writes the account shown while this desk's change waits for the
// file. What the user saw of the account (description, parent, type) changed
// or gone refuses the change, saying so, with what was typed kept; its
// accounting number and level, which the saves of other accounts of the
// family rewrite, do not.
TEST_F(PlanoDeContas, AChangeMeetsWhatAnotherDeskWroteWhileItWaitedForTheFile) {
    const QString mudada = "Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!";
    const QString excluida = "Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!";
    // A plain pointer for the stored description lets a null stand for "no row", which an empty
    // text could not express clearly.
    const struct {
        const char* caso;
        const char* outraMesa;
        QString mensagem;   // none: the change is written
        const char* guardada;  // the description stored after; none: the account is gone
    } casos[] = {
        {"renumbered by another account's save", "UPDATE PlanoConta SET Contabil = '7', Nivel = 3 WHERE Codigo = '0002'",
         {}, "Fretes Novos"},
        {"described otherwise", "UPDATE PlanoConta SET Descricao = 'Fretes Pagos' WHERE Codigo = '0002'", mudada,
         "Fretes Pagos"},
        {"moved under another account", "UPDATE PlanoConta SET Pai = '0001', Nivel = 2 WHERE Codigo = '0002'", mudada,
         "Fretes"},
        {"made a debit", "UPDATE PlanoConta SET Tipo = 'D' WHERE Codigo = '0002'", mudada, "Fretes"},
        {"deleted", "DELETE FROM PlanoConta WHERE Codigo = '0002'", excluida, nullptr},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        teste.banco().execute("DELETE FROM PlanoConta");
        novaConta("0001", "Receitas");
        novaConta("0002", "Fretes");
        mostraConta("0002");
        janela.TxtDescricao->setText("Fretes Novos");
        // Created after the accounts are set up, so it holds only what the change itself says.
        ui::ScriptedDesktop desk;
        // The first function writes as the other desk and the second starts the change here. The
        // account was loaded before either ran, so the window still holds the values from before
        // the other desk's write.
        enquantoOutraMesaEscreve(
            teste, [&](const db::Database& outra) { outra.execute(caso.outraMesa); }, [this] { janela.CmdAlterar_Click(); });
        EXPECT_EQ(desk.messageTexts(), caso.mensagem.isEmpty() ? QStringList() : QStringList{caso.mensagem});
        db::Recordset rs = teste.banco().openRecordset("SELECT Descricao FROM PlanoConta WHERE Codigo = '0002'");
        EXPECT_EQ(rs.eof(), caso.guardada == nullptr);
        // With the account deleted there is no row to read.
        if (caso.guardada) {
            EXPECT_EQ(rs["Descricao"].toString(), caso.guardada);
        }
        // A change that was written empties the boxes; a refused one leaves the typed description
        // for another try.
        EXPECT_EQ(janela.TxtDescricao->text(), caso.mensagem.isEmpty() ? "" : "Fretes Novos");
    }
}

// The parent the save checked may be deleted by another desk before the save
// can write: the write checks it again, and neither a new account nor a change
// is stored under it; the parent typed stays in its box.
TEST_F(PlanoDeContas, AParentAnotherDeskDeletesBeforeTheWriteStoresNothing) {
    novaConta("0001", "Receitas");
    novaConta("0002", "Despesas");
    for (const bool inclui : {true, false}) {
        SCOPED_TRACE(inclui ? "new" : "change");
        // Added in both rounds, because the other desk deletes it in each.
        novaConta("0003", "Pai");
        const Arvore antes = arvore(teste.banco());
        ui::ScriptedDesktop desk;
        if (inclui) {
            janela.TxtCodigo->setFocus();
            janela.TxtCodigo->setText("0004");
            janela.TxtDescricao->setText("Fretes");
        } else {
            mostraConta("0002");
        }
        janela.TxtPai->setText("0003");
        enquantoOutraMesaEscreve(
            teste, [](const db::Database& outra) { outra.execute("DELETE FROM PlanoConta WHERE Codigo = '0003'"); },
            [&] { inclui ? janela.CmdGravar_Click() : janela.CmdAlterar_Click(); });
        EXPECT_EQ(desk.messageTexts(), QStringList{"Atenção!!! Esta conta não está cadastrada."});
        // The only difference allowed is the parent the other desk removed. A new 0004, or a new
        // level or number for 0002, would show up here.
        Arvore depois = antes;
        depois.remove("0003");
        EXPECT_EQ(arvore(teste.banco()), depois);
        EXPECT_EQ(janela.TxtPai->text(), "0003");
        EXPECT_EQ(QApplication::focusWidget(), janela.TxtPai);
        // The deleted parent must not stay in the box, or leaving it in the next round would be
        // refused.
        janela.TxtPai->clear();
    }
}

// Another desk takes the file the moment the save is committed and keeps it:
// the code box never proposes a code already stored, and the next account,
// saved once the file is free, goes under the code proposed.
TEST_F(PlanoDeContas, ACodeStoredIsNeverProposedAgainWhileTheFileIsHeld) {
    novaConta("0001", "Receitas");
    janela.TxtCodigo->setFocus();
    ASSERT_EQ(janela.TxtCodigo->text(), "0002");
    janela.TxtDescricao->setText("Despesas");
    {
        // Must exist before the click, since it takes the file once that save is committed. The
        // end of the block frees the file for the second save.
        ArquivoPresoAposGravar preso(teste);
        janela.CmdGravar_Click();
        ASSERT_TRUE(preso.preso());
        janela.TxtCodigo->setFocus();
        // No code could be read: none is proposed, not the one just stored.
        EXPECT_EQ(janela.TxtCodigo->text(), QString());
    }
    janela.TxtDescricao->setText("Custos");
    // The code box is still empty here, so the save has to find the next code itself: 0003, as
    // 0002 was stored before the file was taken.
    janela.CmdGravar_Click();
    EXPECT_TRUE(mesa.messages().empty()) << mesa.messageTexts().join("\n").toStdString();
    const Arvore a = arvore(teste.banco());
    EXPECT_EQ(a.keys(), (QList<QString>{"0001", "0002", "0003"}));
}

// The description left by Tab for the code box on a held file: the box starts
// a new account, and Gravar pressed while the file is still held stores
// nothing and says why, as it does once the file is free.
TEST_F(PlanoDeContas, AGravarOnAHeldFileAfterTheDescriptionSaysWhyItStoresNothing) {
    ASSERT_EQ(QApplication::focusWidget(), janela.TxtDescricao);
    typing::type("receitas");
    {
        const ArquivoPreso preso(teste);
        typing::press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), janela.TxtCodigo);
        // The Tab on the held file may already have said something, so only messages added by the
        // press itself count.
        const qsizetype antes = mesa.messageTexts().size();
        clica(*janela.CmdGravar);
        EXPECT_GT(mesa.messageTexts().size(), antes) << "a press that stores nothing says why";
    }
    EXPECT_TRUE(arvore(teste.banco()).isEmpty());
}

// A new account typed whole as the window opens (description, parent,
// Débito; the code box, never entered, proposes nothing), Gravar clicked
// while another desk holds the file until the save's step of each number
// meets it: either the account is stored under the next free code, nothing
// said, or the held file is told once, nothing stored and the entry kept as
// typed, the code box as empty as it was; never a refusal of the code the
// window did not propose. Once free, the entry kept is stored.
TEST_F(PlanoDeContas, AGravarThatMeetsTheHeldFileAtAnyStepTellsItOnceAndKeepsTheEntry) {
    teste.banco().execute("INSERT INTO PlanoConta (Codigo, Descricao, Tipo, Nivel) VALUES ('0001', 'Custos', 'C', 1)");
    // Opens a separate window for each run, because the code box must never have been entered.
    // Debit is chosen after the parent box is left: 0001 is a credit, and a type lent on leaving
    // would otherwise replace the choice. The lambda returns a value, so it can use only the
    // non-fatal checks.
    const auto abreEDigita = [this] {
        auto aberta = std::make_unique<FrmPlanoConta>();
        aberta->showModeless();
        EXPECT_TRUE(typing::showActive(*aberta));
        EXPECT_EQ(QApplication::focusWidget(), aberta->TxtDescricao);
        aberta->TxtDescricao->setText("Pneus");
        aberta->TxtPai->setFocus();
        aberta->TxtPai->setText("0001");
        aberta->OptDebito->setFocus();
        aberta->OptDebito->setChecked(true);
        return aberta;
    };
    std::vector<ArquivoPresoAteEncontrar::Passo> passos;
    {
        const std::unique_ptr<FrmPlanoConta> aberta = abreEDigita();
        // A first save with the file never held records the steps that a save goes through. The
        // loop then repeats the same save once per step, holding the file until that step meets
        // it.
        const ArquivoPresoAteEncontrar livre(teste, NuncaPreso);
        clicaNaMesa(*aberta->CmdGravar);
        passos = livre.passos();
        aberta->unload();
    }
    ASSERT_EQ(arvore(teste.banco()).keys(), (QList<QString>{"0001", "0002"}));
    // Without recorded steps the loop would run zero times and the test would pass without
    // checking anything.
    ASSERT_FALSE(passos.empty());
    for (const ArquivoPresoAteEncontrar::Passo& passo : passos) {
        SCOPED_TRACE(passo.numero);
        teste.banco().execute("DELETE FROM PlanoConta WHERE Codigo <> '0001'");
        const std::unique_ptr<FrmPlanoConta> aberta = abreEDigita();
        const qsizetype antes = mesa.messageTexts().size();
        bool encontrou = false;
        {
            const ArquivoPresoAteEncontrar preso(teste, passo.numero);
            clicaNaMesa(*aberta->CmdGravar);
            // Read inside the block, while the object that holds the file still exists.
            encontrou = preso.encontrou();
        }
        const QStringList ditas = mesa.messageTexts().mid(antes);
        EXPECT_TRUE(encontrou);
        // Both outcomes are allowed. If the account was not stored, exactly one message must say
        // so and the entry must be intact, and a second click on the now free file has to store
        // it.
        if (!arvore(teste.banco()).contains("0002")) {
            EXPECT_TRUE(ditas.size() == 1 && DizArquivoPreso(ditas.front())) << ditas.join('\n').toStdString();
            EXPECT_EQ(aberta->TxtDescricao->text(), "Pneus");
            EXPECT_EQ(aberta->TxtCodigo->text(), "");
            EXPECT_EQ(aberta->TxtPai->text(), "0001");
            EXPECT_TRUE(aberta->OptDebito->isChecked());
            clicaNaMesa(*aberta->CmdGravar);
        }
        // Skips the one message about the held file, if there was one; neither the first save nor
        // the retry may say anything more.
        EXPECT_EQ(mesa.messageTexts().mid(antes + (ditas.isEmpty() ? 0 : 1)), QStringList());
        // Whichever way the save went, the table must end the same, with the account under 0002
        // and stored as a debit although its parent is a credit.
        EXPECT_EQ(linhasDe(teste.banco(), "SELECT Codigo, Descricao, Pai, Tipo FROM PlanoConta ORDER BY Codigo"),
                  (QStringList{"0001|Custos||C", "0002|Pneus|0001|D"}))
            << mesa.messageTexts().mid(antes).join('\n').toStdString() << linhasDe(teste.banco(), "SELECT Codigo, Descricao, Pai, Tipo FROM PlanoConta").join(";").toStdString();
        aberta->unload();
    }
}

// Alterar clicked on a free file with a code no account shown has, the window
// just opened: one click, one answer, nothing stored and the entry kept. A
// parent not stored refuses the box's leaving, and the click goes no further.
TEST_F(PlanoDeContas, AlterarWithACodeNotStoredAnswersOncePerClick) {
    teste.banco().execute("INSERT INTO PlanoConta (Codigo, Descricao, Tipo, Nivel) VALUES ('0001', 'Custos', 'C', 1)");
    struct Caso {
        const char* codigo;
        const char* pai;
        const char* resposta;
    };
    // The third case has both faults and expects only the message about the parent. The parent box
    // is left before the button acts, so the complaint about the code is never reached.
    const Caso casos[] = {
        {"0009", "", "OPERAÇÃO ILEGAL. Você não pode apagar ou modificar o codigo e tentar fazer modificações ou exclusão "
                     "no mesmo registro."},
        {"", "0009", "Atenção!!! Esta conta não está cadastrada."},
        {"0009", "0009", "Atenção!!! Esta conta não está cadastrada."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.codigo) + " " + caso.pai);
        FrmPlanoConta aberta;
        aberta.showModeless();
        ASSERT_TRUE(typing::showActive(aberta));
        aberta.TxtDescricao->setText("Nova");
        aberta.TxtCodigo->setText(caso.codigo);
        // The box is entered only when there is a parent to type, so that the click then has to
        // leave it. In the first case the focus never goes there and the button's own check
        // answers.
        if (*caso.pai) {
            aberta.TxtPai->setFocus();
            aberta.TxtPai->setText(caso.pai);
        }
        const qsizetype antes = mesa.messageTexts().size();
        clicaNaMesa(*aberta.CmdAlterar);
        // Comparing the whole list, not just the last message, is what catches a second answer to
        // the same click.
        EXPECT_EQ(mesa.messageTexts().mid(antes), QStringList{QString::fromUtf8(caso.resposta)});
        EXPECT_EQ(aberta.TxtDescricao->text(), "Nova");
        EXPECT_EQ(aberta.TxtPai->text(), caso.pai);
        EXPECT_EQ(arvore(teste.banco()).keys(), QList<QString>{"0001"});
        aberta.unload();
    }
}
