/*
 * Opens the lookup windows for accounts, groups and subgroups over a small set of rows and checks
 * which lines they list and which code each leaves in the session. The windows are created by name
 * and handled through their common base, so one table of cases can cover all three. A pick travels
 * only through the session, which is why the tests reset those variables before each window.
 */
#include "BancoDeTeste.h"
#include "Listas.h"
#include "Typing.h"

#include "accounts/Janelas.h"
#include "accounts/PesquisaPlanoConta.h"
#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "registries/PesquisaBase.h"

#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

using Variavel = QString Session::*;

using listas::clica;
using listas::clicaDuasVezes;
using listas::linhas;
using listas::pad;

class PesquisasDeContas : public ::testing::Test {
protected:
    // The rows are chosen for their edge cases. Account 0006 names a parent, 0099, that is not
    // stored; group 3 is stored without its zeros; Pedagio exists in both groups, under different
    // codes.
    void SetUp() override {
        RegistraJanelasContas();
        teste.banco();
        const char* const contas[][5] = {
            {"0001", "Receitas", "", "1", "C"},          {"0002", "Despesas", "", "1", "D"},
            {"0003", "Fretes", "0001", "2", "C"},        {"0004", "Bancos", "0002", "2", "D"},
            {"0005", "Avulsos", "0003", "3", "C"},       {"0006", "Órfã", "0099", "2", "D"},
        };
        for (const auto& c : contas)
            teste.banco().execute("INSERT INTO PlanoConta (Codigo, Descricao, Pai, Nivel, Tipo) VALUES (?, ?, ?, ?, ?)",
                                  {c[0], c[1], c[2], c[3], c[4]});
        teste.banco().execute("INSERT INTO GrupoF (Codigo, Descricao, Tipo) VALUES ('3', 'Viagens', 'D'), "
                              "('0001', 'Despesas Gerais', 'D'), ('0002', 'Impostos', 'C')");
        teste.banco().execute("INSERT INTO SubGrupof (CodGrupo, CodSubGrupo, DescSubGrupo) VALUES "
                              "('0001', '0002', 'Pedagio'), ('0002', '0001', 'Iss'), ('0001', '0003', 'Combustivel'), "
                              "('0002', '0004', 'Pedagio')");
    }

    // Uses EXPECT because a fatal assertion cannot be used in a function that returns a value. On
    // failure the caller gets null and has to check it before using the window.
    std::unique_ptr<PesquisaBase> abre(const QString& nome) {
        std::unique_ptr<PesquisaBase> janela(dynamic_cast<PesquisaBase*>(ui::createForm(nome).release()));
        EXPECT_TRUE(janela) << nome.toStdString();
        if (!janela) return nullptr;
        janela->showModeless();
        EXPECT_TRUE(typing::showActive(*janela));
        return janela;
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

}  // namespace

TEST_F(PesquisasDeContas, TheChartIsListedAlphabeticallyOrAsATreeWithTheCodeInTheLastFourColumns) {
    auto janela = abre("PesquisaPlanoConta");
    ASSERT_TRUE(janela);
    auto& plano = static_cast<PesquisaPlanoConta&>(*janela);
    EXPECT_TRUE(plano.OptAlfa->isChecked());
    // A line is the description filled up to 60 columns, a separator of three and a code of four:
    // 67 in all.
    const auto item = [](const QString& descricao, const char* codigo) { return pad(descricao, 60) + " - " + codigo; };
    // Órfã sorts as if it had no accent, between Fretes and Receitas.
    EXPECT_EQ(linhas(*janela->Lista), (QStringList{item("Avulsos", "0005"), item("Bancos", "0004"), item("Despesas", "0002"),
                                                   item("Fretes", "0003"), item("Órfã", "0006"), item("Receitas", "0001")}));
    // As a tree, siblings stay alphabetical, so Despesas (0002) comes before Receitas (0001), and
    // each level indents by two blanks. The account whose parent is not stored is still listed,
    // last and without indentation.
    plano.OptCO->click();
    EXPECT_EQ(linhas(*janela->Lista),
              (QStringList{item("Despesas", "0002"), item("  Bancos", "0004"), item("Receitas", "0001"),
                           item("  Fretes", "0003"), item("    Avulsos", "0005"), item("Órfã", "0006")}));
    for (const QString& l : linhas(*janela->Lista)) EXPECT_EQ(l.size(), 67);
    plano.OptAlfa->click();
    EXPECT_EQ(linhas(*janela->Lista).at(0), item("Avulsos", "0005"));
}

// The indentation is taken out of the 60 columns, so that the code stays in the same place at any
// depth.
TEST_F(PesquisasDeContas, ADeepAccountLosesTheEndOfItsDescriptionToItsIndentation) {
    const QString longa = QString(58, u'x') + "yz";
    teste.banco().execute("INSERT INTO PlanoConta (Codigo, Descricao, Pai, Nivel) VALUES ('0007', ?, '0005', 4)", {longa});
    auto janela = abre("PesquisaPlanoConta");
    ASSERT_TRUE(janela);
    static_cast<PesquisaPlanoConta&>(*janela).OptCO->click();
    // At level 4 the indentation is 6, which leaves 54 of the 60 characters; the yz at the end is
    // cut off. The line is the sixth, right below its parent Avulsos and before the orphan.
    EXPECT_EQ(linhas(*janela->Lista).at(5), "      " + QString(54, u'x') + " - 0007");
}

TEST_F(PesquisasDeContas, TheLookupsHandBackTheirCodesByClickDoubleClickEnterOrNothingOnEsc) {
    struct Caso {
        const char* janela;
        // A pointer to the session member this lookup fills, so the same loop can reset and read a
        // different variable in each case.
        Variavel variavel;
        QString grupo;  // what the caller leaves in CodigoSelecionadoGrupoFA
        QStringList mostradas;
        QString aposClique;  // the pick after a click on the second line
        QString aposDuploClique;
    };
    // In the chart a single click hands back nothing and only the double click does; in the other
    // two a click is enough. The subgroup lookup lists the group found in the session, and with no
    // group there it hands back nothing.
    const Caso casos[] = {
        {"PesquisaPlanoConta", &Session::CodigoSelecionadoPlanoConta, "",
         {pad("Avulsos", 60) + " - 0005", pad("Bancos", 60) + " - 0004"}, "", "0004"},
        {"PesquisaGrupoFA", &Session::CodigoSelecionadoGrupoFA, "",
         {pad("Despesas Gerais", 30) + " - 0001", pad("Impostos", 30) + " - 0002", pad("Viagens", 30) + " - 0003"}, "0002",
         "0002"},
        {"PesquisaSubGrupoFA", &Session::CodigoSelecionadoSubGrupoFA, "0001",
         {pad("Combustivel", 30) + " - 0003", pad("Pedagio", 30) + " - 0002"}, "0002", "0002"},
        {"PesquisaSubGrupoFA", &Session::CodigoSelecionadoSubGrupoFA, "", {}, "", ""},
    };
    for (const Caso& c : casos) {
        Sessao().CodigoSelecionadoGrupoFA = c.grupo;
        Sessao().*c.variavel = QString();
        {
            auto janela = abre(c.janela);
            ASSERT_TRUE(janela);
            const QStringList todas = linhas(*janela->Lista);
            // Only the leading lines are compared, as the chart lists six accounts and its case
            // names two.
            EXPECT_EQ(todas.mid(0, c.mostradas.size()), c.mostradas) << c.janela;
            if (todas.size() > 1) clica(*janela->Lista, 1);
            EXPECT_EQ(Sessao().*c.variavel, c.aposClique) << c.janela;
            // Esc closes the window but does not undo a pick already made by a click.
            typing::press(Qt::Key_Escape);
            EXPECT_FALSE(janela->isVisible()) << c.janela;
            EXPECT_EQ(Sessao().*c.variavel, c.aposClique) << c.janela;
        }
        // Cleared again, so that the double click is not credited with the code left by the click
        // before it.
        Sessao().*c.variavel = QString();
        auto janela = abre(c.janela);
        if (linhas(*janela->Lista).size() > 1) {
            clicaDuasVezes(*janela->Lista, 1);
            EXPECT_FALSE(janela->isVisible()) << c.janela;
        } else {
            typing::press(Qt::Key_Return);
        }
        EXPECT_EQ(Sessao().*c.variavel, c.aposDuploClique) << c.janela;
        // The group in the session must survive the lookups of accounts and subgroups; only the
        // group lookup replaces it, here with 0002.
        EXPECT_EQ(Sessao().CodigoSelecionadoGrupoFA, c.aposDuploClique.isEmpty() || QString(c.janela) != "PesquisaGrupoFA"
                                                         ? c.grupo
                                                         : c.aposDuploClique);
    }
}

// A text shorter than a code comes back whole and is not filled up with zeros. No account 12 is
// stored, so Enter does not check the text against the chart.
TEST_F(PesquisasDeContas, EnterHandsBackWhatTheChartsEditLineEndsWith) {
    auto janela = abre("PesquisaPlanoConta");
    ASSERT_TRUE(janela);
    janela->Edicao->setFocus();
    typing::type("12");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(Sessao().CodigoSelecionadoPlanoConta, "12");
}
