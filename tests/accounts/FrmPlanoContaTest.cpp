#include "BancoDeTeste.h"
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

#include <QMap>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Level and accounting number of every account, by code.
using Arvore = QMap<QString, std::pair<qint64, QString>>;

Arvore arvore(const db::Database& banco) {
    Arvore todas;
    db::Recordset rs = banco.openRecordset("SELECT Codigo, Nivel, Contabil FROM PlanoConta");
    for (; !rs.eof(); rs.moveNext()) todas[rs["Codigo"].toString()] = {rs["Nivel"].toLongLong(), rs["Contabil"].toString()};
    return todas;
}

std::string mostra(const Arvore& a) {
    std::string texto;
    for (auto it = a.begin(); it != a.end(); ++it)
        texto += (it.key() + ":" + QString::number(it.value().first) + ":" + it.value().second + " ").toStdString();
    return texto;
}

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
        janela.TxtCodigo->setFocus();
        janela.TxtCodigo->setText(codigo);
        janela.TxtDescricao->setText(descricao);
        janela.TxtPai->setText(pai);
        janela.CmdGravar_Click();
    }
    void mostraConta(const QString& codigo) {
        janela.TxtCodigo->setFocus();
        janela.TxtCodigo->setText(codigo);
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
    const Passo passos[] = {
        {"first account", [&] { novaConta("0001", "Receitas"); }, {{"0001", {1, "1"}}}},
        {"second top-level account", [&] { novaConta("0002", "Despesas"); }, {{"0001", {1, "1"}}, {"0002", {1, "2"}}}},
        {"children",
         [&] {
             novaConta("0003", "Fretes", "0001");
             novaConta("0004", "Diesel", "0002");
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
             for (int i = 7; i <= 16; ++i) novaConta(QStringLiteral("%1").arg(i, 4, 10, QChar('0')), "Item", "0005");
         },
         [] {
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
    EXPECT_TRUE(mesa.messages().size() == 3u) << mesa.messageTexts().join("|").toStdString();
}
