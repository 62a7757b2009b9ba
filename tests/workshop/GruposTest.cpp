/*
 * Drives the group and subgroup windows and their search lists through simulated typing and direct
 * calls to their click handlers, then compares stored rows, messages and session codes with
 * expected values. The base fixture registers the windows and grants the session permissions;
 * derived fixtures build on it to open a window and fill it in. Sessao() is the state windows
 * share: a save or a double click leaves a code there, and a window opened later starts from it,
 * so a test sets it before opening.
 */
#include "BancoDeTeste.h"
#include "Linhas.h"
#include "Listas.h"
#include "Typing.h"

#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "registries/Numeracao.h"
#include "registries/PesquisaBase.h"
#include "workshop/FrmGrupoM.h"
#include "workshop/FrmSubGrupoM.h"
#include "workshop/Janelas.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int Sim = 6;

class Grupos : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasOficina();
        // The result is dropped: the call is made for its effect, before a window is shown.
        teste.banco();
        Sessao().MsgTitulo = "Oficina";
        Sessao().PermiteIncluir = Sessao().PermiteAlterar = Sessao().PermiteExcluir = "S";
    }

    // ORDER BY keeps the comparison stable; a row reads back as its columns joined by a bar, such
    // as "001|Pneus".
    QStringList grupos() { return linhasDe(teste.banco(), "SELECT codigo, descricao FROM GrupoM ORDER BY codigo"); }
    QStringList subgrupos() {
        return linhasDe(teste.banco(),
                        "SELECT CodGrupo, DescGrupo, CodSubGrupo, DescSubGrupo FROM SubGrupoM ORDER BY CodSubGrupo");
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

class RegistroDeGrupos : public Grupos {
protected:
    void SetUp() override {
        Grupos::SetUp();
        janela.showModeless();
        // The typing helpers name no target widget, so the window has to be active first. A failed
        // ASSERT in SetUp keeps the test body from running.
        ASSERT_TRUE(typing::showActive(janela));
    }
    void TearDown() override { janela.unload(); }

    // Return on the code field comes before the description is typed, and the save handler is
    // called directly instead of through a click.
    void novo(const QString& descricao) {
        janela.TxtCodigo->setFocus();
        typing::press(Qt::Key_Return);
        janela.TxtDescricao->setFocus();
        typing::type(descricao);
        janela.CmdGravar_Click();
    }

    // Built together with the fixture, so before SetUp runs; SetUp only shows it.
    FrmGrupoM janela;
};

}  // namespace

TEST_F(RegistroDeGrupos, NewGroupsTakeTheCodeAfterTheHighestAndAreHandedBack) {
    EXPECT_EQ(janela.TxtCodigo->text(), "001");
    novo("filtros de oleo");
    EXPECT_EQ(Sessao().CodigoSelecionadoGrupoM, "001");
    // A free code typed below the next one is not used: the save takes the next code.
    teste.banco().execute("INSERT INTO GrupoM (codigo, descricao) VALUES ('005', 'Lonas')");
    janela.TxtCodigo->setFocus();
    janela.TxtCodigo->setText("2");
    typing::press(Qt::Key_Return);
    // No setFocus here: the text reaches the description because Return on the code field moved
    // the focus there.
    typing::type("Pneus");
    janela.CmdGravar_Click();
    // With 005 the highest stored code, the save gives 006 although 2 was typed. The first name
    // also shows that words are capitalised on saving.
    EXPECT_EQ(grupos(), (QStringList{"001|Filtros De Oleo", "005|Lonas", "006|Pneus"}));
    EXPECT_TRUE(mesa.messages().empty());
}

TEST_F(RegistroDeGrupos, ADescriptionAnotherGroupHasIsRefused) {
    novo("Pneus");
    // Differs from the stored name in case alone, so the duplicate check must ignore case.
    novo("PNEUS");
    EXPECT_EQ(mesa.messageTexts(),
              QStringList{"Atenção!!! Você esta tentando gravar o nome de um grupo já cadastrado no sistema com outro "
                          "código. VERIFIQUE!!!"});
    EXPECT_EQ(grupos(), QStringList{"001|Pneus"});
}

TEST_F(RegistroDeGrupos, NoGroupIsSavedPastCode999) {
    teste.banco().execute("INSERT INTO GrupoM (codigo, descricao) VALUES ('999', 'Último')");
    novo("Outro");
    // value(0) yields an empty string when no message was shown, so the test fails cleanly instead
    // of reading past the list.
    EXPECT_EQ(mesa.messageTexts().value(0), MensagemCodigosEsgotados());
    EXPECT_EQ(grupos(), QStringList{"999|Último"});
}

namespace {

class RegistroDeSubgrupos : public Grupos {
protected:
    void SetUp() override {
        Grupos::SetUp();
        teste.banco().execute("INSERT INTO GrupoM (codigo, descricao) VALUES ('001', 'Motor'), ('002', 'Freios')");
    }
    // The pointer is still null if a test ends before abre() creates the window.
    void TearDown() override {
        if (janela) janela->unload();
    }
    // The session code is set before the window is built, because the window takes its starting
    // group from there. The default argument clears a code left by an earlier test.
    void abre(const QString& grupoEntregue = QString()) {
        Sessao().CodigoSelecionadoGrupoM = grupoEntregue;
        janela = std::make_unique<FrmSubGrupoM>();
        janela->showModeless();
        ASSERT_TRUE(typing::showActive(*janela));
    }
    void grupo(const QString& codigo) {
        janela->TxtCodGrupo->setFocus();
        // Without clearing, the new code would mix with the one left from the previous entry.
        janela->TxtCodGrupo->clear();
        typing::type(codigo);
        typing::press(Qt::Key_Return);
    }
    // Relies on Return in grupo() accepting the group and leaving the focus on the description,
    // since the name is typed with no setFocus.
    void novo(const QString& codigoGrupo, const QString& nome) {
        grupo(codigoGrupo);
        typing::type(nome);
        janela->CmdGravar_Click();
    }

    std::unique_ptr<FrmSubGrupoM> janela;
};

}  // namespace

TEST_F(RegistroDeSubgrupos, TheGroupHandedInIsTakenAndCodesRunAcrossGroups) {
    abre("001");
    EXPECT_EQ(janela->lblGrupo->text(), "Motor");
    EXPECT_EQ(janela->TxtCodigo->text(), "001");
    EXPECT_EQ(QApplication::focusWidget(), janela->TxtDescricao);
    typing::type("filtro de ar");
    janela->CmdGravar_Click();
    EXPECT_EQ(Sessao().CodigoSelecionadoSubGrupoM, "001");

    // Typing 2 finds group 002. The subgroup gets 002, not 001, because numbering is shared by the
    // groups; the next save, back in group 001, gets 003.
    novo("2", "Pastilhas");
    // The same name in another group is another subgroup; in the same group it is refused.
    novo("1", "Pastilhas");
    novo("2", "pastilhas");
    EXPECT_EQ(mesa.messageTexts(),
              QStringList{"OPERAÇÃO ILEGAL!!! Você esta tentando gravar o nome de um subgrupo já cadastrado no sistema "
                          "com mesmo grupo. VERIFIQUE!!!"});
    EXPECT_EQ(subgrupos(), (QStringList{"001|Motor|001|Filtro De Ar", "002|Freios|002|Pastilhas",
                                        "001|Motor|003|Pastilhas"}));
}

TEST_F(RegistroDeSubgrupos, AGroupDeletedBeforeTheSaveIsRefusedAndNothingIsWritten) {
    abre();
    grupo("2");
    typing::type("Lonas");
    // The group was found when its code was entered, so this delete proves that the save looks it
    // up again.
    teste.outraEstacao().execute("DELETE FROM GrupoM WHERE codigo = '002'");
    janela->CmdGravar_Click();
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Atenção!!! Este grupo não está cadastro."});
    EXPECT_TRUE(subgrupos().isEmpty());
    EXPECT_TRUE(Sessao().CodigoSelecionadoSubGrupoM.isEmpty());
}

// A subgroup shown that another desk renamed or deleted since: the change and
// the delete store nothing, say which, and the name typed stays on screen.
TEST_F(RegistroDeSubgrupos, AChangeOrDeleteOfASubgroupAnotherDeskChangedOrDeletedSaysSo) {
    // Two cases, run once as a change and once as a delete; ficou holds the rows expected
    // afterwards, which are the other desk's result.
    const struct {
        const char* outraMesa;
        QString dito;
        QStringList ficou;
    } casos[] = {
        {"UPDATE SubGrupoM SET DescSubGrupo = 'Lonas Usadas'",
         QStringLiteral("Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. "
                        "Verifique!!!"),
         {"002|Freios|001|Lonas Usadas"}},
        {"DELETE FROM SubGrupoM", QStringLiteral("Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!"),
         {}},
    };
    abre();
    for (const auto& c : casos) {
        for (const bool exclui : {false, true}) {
            SCOPED_TRACE(std::string(c.outraMesa) + (exclui ? ", the delete" : ", the change"));
            // Emptying the table makes numbering restart, so the subgroup is 001 in every run, as
            // the expected rows require.
            teste.banco().execute("DELETE FROM SubGrupoM");
            novo("2", "Lonas");
            grupo("2");
            typing::type("Lonas");
            // Return on a name already stored in the group loads that record, and the state
            // checked next confirms it. Only then does the other desk act.
            typing::press(Qt::Key_Return);
            ASSERT_EQ(janela->estado(), EstadoRegistro::Existente);
            teste.outraEstacao().execute(c.outraMesa);
            janela->TxtDescricao->setText("Lonas Novas");
            if (exclui) {
                // The answer must be queued before the click, because the delete asks for
                // confirmation inside the handler.
                mesa.queueAnswer(Sim);
                janela->CmdExcluir_Click();
            } else {
                janela->CmdAlterar_Click();
            }
            ASSERT_FALSE(mesa.messageTexts().isEmpty());
            // The runs share one desktop, so the newest message is the one that counts; the check
            // above guards last(), which needs a non-empty list.
            EXPECT_EQ(mesa.messageTexts().last(), c.dito);
            EXPECT_EQ(subgrupos(), c.ficou);
            EXPECT_EQ(janela->TxtDescricao->text(), "Lonas Novas") << "what was typed stays";
            janela->CmdLimpar_Click();
        }
    }
}

TEST_F(RegistroDeSubgrupos, NoSubgroupIsSavedPastCode999) {
    teste.banco().execute(
        "INSERT INTO SubGrupoM (CodGrupo, DescGrupo, CodSubGrupo, DescSubGrupo) VALUES ('002', 'Freios', '999', 'Discos')");
    abre();
    // Code 999 belongs to group 002, yet it blocks a save in group 001 because the numbering is
    // common to both.
    novo("1", "Velas");
    EXPECT_EQ(mesa.messageTexts().value(0), MensagemCodigosEsgotados());
    EXPECT_EQ(subgrupos(), QStringList{"002|Freios|999|Discos"});
}

TEST_F(RegistroDeSubgrupos, AGroupNotStoredIsRegisteredOnTheSpot) {
    abre();
    mesa.queueAnswer(Sim);
    // Answer and handler are set up before grupo("9"), since the question and the modal window
    // both run inside that call.
    mesa.onModal("FrmGrupoM", [](ui::Form& tela) {
        auto& grupos = static_cast<FrmGrupoM&>(tela);
        grupos.TxtDescricao->setText("Suspensão");
        grupos.CmdGravar_Click();
    });
    grupo("9");
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Atenção!!! Este grupo não está cadastro. Deseja cadastrar?"});
    // The new group gets the code after 002, not the 9 typed, and the subgroup window takes over
    // that code and name.
    EXPECT_EQ(janela->TxtCodGrupo->text(), "003");
    EXPECT_EQ(janela->lblGrupo->text(), "Suspensão");
}

namespace {

using listas::linhas;

class PesquisasDeGrupos : public Grupos {
protected:
    std::unique_ptr<PesquisaBase> abre(const QString& nome) {
        std::unique_ptr<PesquisaBase> janela(dynamic_cast<PesquisaBase*>(ui::createForm(nome).release()));
        // ASSERT_TRUE returns void and cannot be used in a function that returns a value, hence
        // EXPECT_TRUE followed by an explicit return.
        EXPECT_TRUE(janela) << nome.toStdString();
        if (!janela) return nullptr;
        janela->showModeless();
        EXPECT_TRUE(typing::showActive(*janela));
        return janela;
    }
};

}  // namespace

TEST_F(PesquisasDeGrupos, GroupsInNameOrderAndSubgroupsOfTheGroupHandedOver) {
    teste.banco().execute("INSERT INTO GrupoM (codigo, descricao) VALUES ('001', 'Motor'), "
                          "('002', 'Acessórios De Cabine Para Caminhões'), ('010', 'Freios')");
    teste.banco().execute("INSERT INTO SubGrupoM (CodGrupo, CodSubGrupo, DescSubGrupo) VALUES "
                          "('001', '001', 'Velas'), ('002', '002', 'Tapetes'), ('001', '003', 'Filtros')");
    auto lista = abre("PesquisaGrupoM");
    // Names are cut or padded to 30 characters before the dash and code: the long one ends at
    // "Cami", and "Freios" gets 24 spaces.
    EXPECT_EQ(linhas(*lista->Lista), (QStringList{"Acessórios De Cabine Para Cami - 002",
                                                  "Freios                         - 010",
                                                  "Motor                          - 001"}));
    lista->unload();

    Sessao().CodigoSelecionadoGrupoM = "001";
    lista = abre("PesquisaSubGrupoM");
    EXPECT_EQ(linhas(*lista->Lista), (QStringList{"Filtros                        - 003",
                                                  "Velas                          - 001"}));
    // Rows count from zero, so row 1 is Velas, and the double click puts its code 001 in the
    // session. Tapetes is not listed because it belongs to group 002.
    lista->Lista->setCurrentRow(1);
    lista->Lista_DblClick();
    EXPECT_EQ(Sessao().CodigoSelecionadoSubGrupoM, "001");
}
