#include "ArquivoPresoAposGravar.h"
#include "ArquivoPresoContado.h"
#include "ComAGuardaDoPrograma.h"
#include "ArquivoPresoAteEncontrar.h"
#include "BancoDeTeste.h"
#include "Clique.h"
#include "Linhas.h"
#include "Listas.h"
#include "OrdemDoTab.h"
#include "OutraMesa.h"
#include "Typing.h"

#include "core/Janelas.h"
#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "registries/PesquisaBase.h"
#include "workshop/FrmOS.h"
#include "workshop/FrmSistema.h"
#include "workshop/Janelas.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

constexpr int Sim = 6;

// Two parts, a product about to become a kit and a kit already made.
class Sistemas : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasNucleo();
        RegistraJanelasOficina();
        Sessao().MsgTitulo = "Oficina";
        const std::tuple<const char*, const char*, bool> produtos[] = {
            {"00000001", "Vela", false}, {"00000002", "Lona", false}, {"00000005", "Freio Completo", false},
            {"00000009", "Kit Motor", true}};
        for (const auto& [codigo, nome, sistema] : produtos)
            grava(teste.banco(), "Produto", {{"Codigo", codigo}, {"Produto", nome}, {"Sistema", sistema}});
        grava(teste.banco(), "TabelaPreco", {{"Codigo", "00000005"}, {"Produto", "Freio Completo"}});
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
    }
    void TearDown() override { janela.unload(); }

    void abreSistema(const QString& codigo) {
        janela.TxtCodigo->setFocus();
        janela.TxtCodigo->setText(codigo);
        typing::press(Qt::Key_Return);
    }
    void parte(const QString& codigo, const QString& quantidade) {
        janela.TxtCodProduto->setFocus();
        janela.TxtCodProduto->setText(codigo);
        typing::press(Qt::Key_Return);
        janela.TxtQuantidade->setText(quantidade);
        janela.CmdGravar_Click();
    }
    QStringList partes() {
        return linhasDe(teste.banco(), "SELECT Codigo, Descricao, CodProduto, DescProduto, Quantidade, Desconto FROM "
                                       "Sistema ORDER BY Codigo, CodProduto");
    }
    QString produto(const char* codigo) {
        return linhasDe(teste.banco(), QString("SELECT Produto, Sistema FROM Produto WHERE Codigo = '%1'").arg(codigo))
            .value(0);
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmSistema janela;
};

}  // namespace

TEST_F(Sistemas, PartsTurnAProductIntoAKitAndTheKitSaveWritesItsDescriptionAndDiscountEverywhere) {
    abreSistema("5");
    EXPECT_EQ(janela.TxtSistema->text(), "Freio Completo");
    janela.TxtSistema->setText("Kit Freio");
    parte("1", "2,00");
    parte("2", "1,50");
    EXPECT_EQ(partes(), QStringList({"00000005|Kit Freio|00000001|Vela|2,00|", "00000005|Kit Freio|00000002|Lona|1,50|"}));
    EXPECT_EQ(produto("00000005"), "Kit Freio|true");
    EXPECT_EQ(listas::linhas(*janela.LstDados),
              QStringList({"00000001 " + listas::pad("Vela", 50) + " -   2,00", "00000002 " + listas::pad("Lona", 50) + " -   1,50"}));

    // The same part again rewrites its row.
    parte("2", "3,00");
    EXPECT_EQ(partes().size(), 2);
    EXPECT_TRUE(partes().last().contains("|3,00|"));

    janela.TxtSistema->setText("Kit Freio Dianteiro");
    janela.TxtDesconto->setText("12,5");
    janela.CmdGravar_Click();
    EXPECT_EQ(partes(), QStringList({"00000005|Kit Freio Dianteiro|00000001|Vela|2,00|12,5",
                                     "00000005|Kit Freio Dianteiro|00000002|Lona|3,00|12,5"}));
    EXPECT_EQ(produto("00000005"), "Kit Freio Dianteiro|true");
    EXPECT_EQ(linhasDe(teste.banco(), "SELECT Produto FROM TabelaPreco"), QStringList({"Kit Freio Dianteiro"}));
}

// The kit's rename copies its name into its price row only as the row stood
// when the kit was shown: a name another desk gave that row since refuses the
// save, naming the kit, nothing stored and what was typed staying; a price
// changed there is no reason to refuse, and stays.
TEST_F(Sistemas, TheRenameLeavesAPriceRowRenamedElsewhereSinceTheKitWasShownAsItIs) {
    struct Caso {
        const char* caso;
        const char* outraMesa;
        const char* recusa;  // none: the rename goes through
        const char* preco;   // the price row afterwards
    };
    const Caso casos[] = {
        {"renamed", "UPDATE TabelaPreco SET Produto = 'Freio Novo'",
         "Atenção!!! A tabela de preço do sistema 00000005 foi alterada depois de exibido o sistema nesta tela. "
         "Verifique!!!",
         "Freio Novo|"},
        {"priced", "UPDATE TabelaPreco SET ValorUnitario = 110000", nullptr, "Kit Freio Dianteiro|11"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caso);
        teste.banco().execute("DELETE FROM Sistema");
        teste.banco().execute("UPDATE Produto SET Produto = 'Freio Completo', Sistema = 0 WHERE Codigo = '00000005'");
        teste.banco().execute("UPDATE TabelaPreco SET Produto = 'Freio Completo', ValorUnitario = NULL");
        janela.CmdLimpar_Click();
        abreSistema("5");
        janela.TxtSistema->setText("Kit Freio");
        parte("1", "2,00");
        teste.outraEstacao().execute(caso.outraMesa);
        janela.TxtSistema->setText("Kit Freio Dianteiro");
        const qsizetype antes = mesa.messages().size();
        janela.CmdGravar_Click();
        const QString nome = caso.recusa ? "Kit Freio" : "Kit Freio Dianteiro";
        if (caso.recusa) {
            ASSERT_EQ(mesa.messages().size(), antes + 1);
            EXPECT_EQ(mesa.messageTexts().last().toStdString(), caso.recusa);
            EXPECT_EQ(janela.TxtSistema->text(), "Kit Freio Dianteiro") << "what was typed stays";
        }
        EXPECT_EQ(produto("00000005"), nome + "|true");
        EXPECT_EQ(partes().value(0).section(u'|', 1, 1), nome);
        EXPECT_EQ(linhasDe(teste.banco(), "SELECT Produto, ValorUnitario FROM TabelaPreco"), QStringList{caso.preco});
    }
}

// The code proposed on entering the box, taken by another desk's product
// before Enter: that product is not shown as if asked for (nor made a kit by
// the next part); typed, the same code shows it.
TEST_F(Sistemas, AProposedCodeTakenMeanwhileIsNotShown) {
    janela.TxtCodigo->setFocus();
    ASSERT_EQ(janela.TxtCodigo->text(), "00000010");
    grava(teste.outraEstacao(), "Produto", {{"Codigo", "00000010"}, {"Produto", "Pastilha"}, {"Sistema", false}});
    typing::press(Qt::Key_Return);
    EXPECT_TRUE(janela.TxtSistema->text().isEmpty());
    EXPECT_FALSE(janela.CmdExcluir->isEnabled());

    abreSistema("10");
    EXPECT_EQ(janela.TxtSistema->text(), "Pastilha");
}

// A new kit under the code proposed, which another desk takes while the
// first part's save waits for the file, for a product or for a kit of its
// own: that desk's rows stay as it wrote them, and the new kit goes on under
// the next code free in both tables, which the box shows. Its later saves
// rename no product the window did not show.
TEST_F(Sistemas, ANewKitNeverWritesOverACodeAnotherDeskTookMeanwhile) {
    const struct {
        const char* caso;
        const char* outraMesa;
        const char* produto10;  // the product stored under the proposed code after
        QStringList partes;
    } casos[] = {
        {"a product", "INSERT INTO Produto (Codigo, Produto, Sistema) VALUES ('00000010', 'Pastilha', 0)",
         "Pastilha|false", {"00000011|Kit Vela|00000001|Vela|4,00|"}},
        {"another kit's part", "INSERT INTO Sistema (Codigo, Descricao, CodProduto, DescProduto, Quantidade) "
                               "VALUES ('00000010', 'Kit Lona', '00000002', 'Lona', '1,00')",
         "", {"00000010|Kit Lona|00000002|Lona|1,00|", "00000011|Kit Vela|00000001|Vela|4,00|"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        teste.banco().execute("DELETE FROM Produto WHERE Codigo >= '00000010'");
        teste.banco().execute("DELETE FROM Sistema");
        janela.TxtSistema->setFocus();
        janela.TxtCodigo->setFocus();
        ASSERT_EQ(janela.TxtCodigo->text(), "00000010");
        typing::press(Qt::Key_Return);
        janela.TxtSistema->setText("Kit Vela");
        const qsizetype ditas = mesa.messageTexts().size();
        enquantoOutraMesaEscreve(
            teste, [&](const db::Database& outra) { outra.execute(caso.outraMesa); }, [this] { parte("1", "4,00"); });
        EXPECT_EQ(janela.TxtCodigo->text(), "00000011");
        EXPECT_EQ(mesa.messageTexts().mid(ditas),
                  QStringList{"Atenção!!! O código 00000010 foi usado por outro usuário. Este registro foi gravado com o "
                              "código 00000011."});
        EXPECT_EQ(produto("00000010"), caso.produto10);
        EXPECT_EQ(produto("00000011"), "Kit Vela|true");
        EXPECT_EQ(partes(), caso.partes);
    }

    // The kit's code now has its product row, which no other desk can take:
    // the next part and the kit's own save go on with the kit's row.
    EXPECT_THROW(grava(teste.outraEstacao(), "Produto", {{"Codigo", "00000011"}, {"Produto", "Disco"}}), db::Error);
    parte("2", "1,00");
    janela.TxtSistema->setText("Kit Vela E Lona");
    janela.CmdGravar_Click();
    EXPECT_EQ(produto("00000011"), "Kit Vela E Lona|true");
    EXPECT_EQ(partes().filter("00000011|Kit Vela E Lona|").size(), 2);
}

// A kit assembled under the code proposed is stored with its own product row
// from its first part on: the kit lookup offers it and a service order sells it.
TEST_F(Sistemas, AKitUnderTheProposedCodeIsStoredWithItsProduct) {
    janela.TxtCodigo->setFocus();
    ASSERT_EQ(janela.TxtCodigo->text(), "00000010");
    typing::press(Qt::Key_Return);
    janela.TxtSistema->setText("Kit Vela");
    parte("1", "4,00");
    EXPECT_EQ(produto("00000010"), "Kit Vela|true");
    parte("2", "1,00");
    janela.TxtSistema->setText("Kit Vela E Lona");
    janela.CmdGravar_Click();
    EXPECT_EQ(produto("00000010"), "Kit Vela E Lona|true");

    mesa.onModal("PesquisaSistema", [](ui::Form& tela) {
        auto& lista = dynamic_cast<PesquisaBase&>(tela);
        const QStringList linhas = listas::linhas(*lista.Lista);
        const auto linha = linhas.indexOf(listas::pad("Kit Vela E Lona", 50) + " | 00000010");
        ASSERT_GE(linha, 0) << linhas.join('\n').toStdString();
        listas::clicaDuasVezes(*lista.Lista, int(linha));
    });
    janela.SSCommand1_Click();
    EXPECT_EQ(janela.TxtCodigo->text(), "00000010");
    EXPECT_EQ(listas::linhas(*janela.LstDados).size(), 2);

    grava(teste.banco(), "EstoqueAtual", {{"Codigo", "00000001"}, {"Atual", "8"}});
    grava(teste.banco(), "EstoqueAtual", {{"Codigo", "00000002"}, {"Atual", "3"}});
    grava(teste.banco(), "TabelaPreco", {{"Codigo", "00000010"}, {"Produto", "Kit Vela E Lona"}, {"ValorUnitario", "90"}});
    FrmOS ordem;
    ordem.showModeless();
    ordem.cabecalho->TxtCliente->setText("0001");
    ordem.cabecalho->TxtVendedor->setText("001");
    ordem.grade->CmdIncluir_Click(TipoItem::Sistema);
    const auto avisos = mesa.messages().size();
    ordem.grade->TxtProduto->setText("10");
    ordem.grade->TxtProduto_LostFocus();
    EXPECT_EQ(mesa.messages().size(), avisos) << mesa.messageTexts().join('|').toStdString();
    EXPECT_EQ(ordem.grade->TxtDescProduto->text(), "Kit Vela E Lona");
    EXPECT_EQ(ordem.grade->LblEstoque->text(), "2");  // min(8/4, 3/1)
    ordem.Alterado = false;
    ordem.unload();
}

// A kit window opened while another desk holds the file, the code box
// holding the focus all along: once the file is free, leaving the box
// proposes the next free code, and the kit is stored under it.
TEST_F(Sistemas, OpenedOnAHeldFileTheCodeIsProposedOnceTheFileIsFree) {
    FrmSistema outra;
    {
        // Opened and shown on the held file, as the clerk opens it.
        const ComAGuardaDoPrograma guarda;
        const ArquivoPresoContado preso(teste);
        outra.showModeless();
        ASSERT_TRUE(typing::showActive(outra));
        ASSERT_GT(preso.encontros(), 0);
    }
    EXPECT_NE(outra.TxtCodigo->text(), "00000009");
    outra.TxtSistema->setFocus();
    EXPECT_EQ(outra.TxtCodigo->text(), "00000010");
    outra.TxtSistema->setText("Kit Novo");
    outra.TxtCodProduto->setFocus();
    outra.TxtCodProduto->setText("1");
    typing::press(Qt::Key_Return);
    outra.TxtQuantidade->setText("1,00");
    const qsizetype ditas = mesa.messageTexts().size();
    outra.CmdGravar_Click();
    EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList());
    EXPECT_EQ(produto("00000010"), "Kit Novo|true");
    outra.unload();
}

// A part saved for a product another desk deleted since it was shown is
// refused: no part is stored without its kit's product row.
TEST_F(Sistemas, APartOfAProductDeletedMeanwhileIsRefused) {
    abreSistema("5");
    janela.TxtSistema->setText("Kit Freio");
    teste.outraEstacao().execute("DELETE FROM Produto WHERE Codigo = '00000005'");
    parte("1", "2,00");
    EXPECT_EQ(mesa.messageTexts().last(),
              QString::fromUtf8("Atenção!!! Este sistema foi excluído por outro usuário depois de exibido nesta tela. "
                                "Verifique!!!"));
    EXPECT_TRUE(partes().isEmpty());
    EXPECT_EQ(janela.TxtCodProduto->text(), "00000001");
}

TEST_F(Sistemas, AKitIsNeverAPartNorTheKitItself) {
    abreSistema("5");
    for (const char* codigo : {"9", "5"}) {
        janela.TxtCodProduto->setFocus();
        janela.TxtCodProduto->setText(codigo);
        typing::press(Qt::Key_Return);
        EXPECT_EQ(mesa.messageTexts().last(),
                  QString::fromUtf8("ATENÇÃO!!! Você digitou o codigo de um sistema. Não é permitido um sistema compôr "
                                    "outro sistema. VERIFIQUE!!!"))
            << codigo;
        EXPECT_TRUE(janela.TxtCodProduto->text().isEmpty());
    }
    janela.CmdGravar_Click();
    EXPECT_EQ(mesa.messageTexts().last(), "O campo referente a codigo do produto não deve ficar vazio.");
    EXPECT_TRUE(partes().isEmpty());
}

TEST_F(Sistemas, APartOrTheWholeKitIsDeleted) {
    abreSistema("5");
    janela.TxtSistema->setText("Kit Freio");
    parte("1", "2,00");
    parte("2", "1,00");

    janela.LstDados->setCurrentRow(0);
    EXPECT_EQ(janela.TxtCodProduto->text(), "00000001");
    EXPECT_EQ(janela.TxtQuantidade->text(), "2,00");
    mesa.queueAnswer(Sim);
    janela.CmdExcluir_Click();
    EXPECT_EQ(partes().size(), 1);
    EXPECT_EQ(listas::linhas(*janela.LstDados).size(), 1);

    abreSistema("5");
    janela.LstDados->setCurrentRow(-1);
    mesa.queueAnswer(Sim);
    janela.CmdExcluir_Click();
    EXPECT_EQ(mesa.messageTexts().last(), "Você deseja apagar o sistema completo?");
    EXPECT_TRUE(partes().isEmpty());
    EXPECT_TRUE(produto("00000005").isEmpty());
    EXPECT_EQ(linhasDe(teste.banco(), "SELECT Codigo FROM TabelaPreco").size(), 1);  // the price row stays
}

// Another desk takes the file the moment a part is stored or deleted: nothing
// is said of it, the list shows the kit's parts as stored, and the kit's own
// save goes on from there.
TEST_F(Sistemas, APartStoredOrDeletedIsListedWithNothingSaidOfTheFileTakenRightAfter) {
    abreSistema("5");
    janela.TxtSistema->setText("Kit Freio");
    parte("1", "2,00");
    const qsizetype antes = mesa.messageTexts().size();
    {
        ArquivoPresoAposGravar preso(teste);
        parte("2", "1,50");
    }
    EXPECT_EQ(listas::linhas(*janela.LstDados).size(), 2);
    {
        ArquivoPresoAposGravar preso(teste);
        janela.LstDados->setCurrentRow(0);
        mesa.queueAnswer(Sim);
        janela.CmdExcluir_Click();
    }
    EXPECT_EQ(mesa.messageTexts().mid(antes), QStringList{"Elimina o registro atual?"});
    EXPECT_EQ(listas::linhas(*janela.LstDados), QStringList({"00000002 " + listas::pad("Lona", 50) + " -   1,50"}));

    janela.TxtDesconto->setText("12,5");
    janela.CmdGravar_Click();
    EXPECT_EQ(mesa.messageTexts().mid(antes), QStringList{"Elimina o registro atual?"});
    EXPECT_EQ(partes(), QStringList({"00000005|Kit Freio|00000002|Lona|1,50|12,5"}));
}

TEST_F(Sistemas, ANewDescriptionWantsACodeAndAKnownOneBringsTheKitBack) {
    grava(teste.banco(), "Sistema",
          {{"Codigo", "00000009"}, {"Descricao", "Kit Motor"}, {"CodProduto", "00000001"}, {"DescProduto", "Vela"},
           {"Quantidade", "4,00"}});
    janela.TxtCodigo->setFocus();
    janela.TxtCodigo->clear();
    janela.TxtSistema->setFocus();
    janela.TxtSistema->setText("Kit Novo");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messageTexts().last(),
              QString::fromUtf8("ATENÇÃO!!! Você deve preencher o codigo do sistema de um registro novo."));
    EXPECT_TRUE(janela.TxtSistema->text().isEmpty());

    janela.TxtCodigo->setText("00000009");
    janela.TxtSistema->setFocus();
    janela.TxtSistema->setText("Kit Motor");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(listas::linhas(*janela.LstDados).size(), 1);
    EXPECT_TRUE(janela.CmdExcluir->isEnabled());
}

// A kit shown brings its description, its discount and its parts; a part
// saved empties the part's boxes and the discount and keeps the kit's. A new
// part stores no discount, one saved again the discount on screen.
TEST_F(Sistemas, AKitComesBackWholeAndAPartSavedLeavesOnlyTheKitOnScreen) {
    EXPECT_EQ(ordemDoTab(janela, janela.TxtCodigo),
              QStringList({"TxtCodigo", "TxtSistema", "TxtCodProduto", "TxtQuantidade", "LstDados", "TxtDesconto",
                           "CmdGravar", "CmdExcluir", "CmdLimpar", "CmdFechar", "SSCommand1", "SSCommand2"}));
    grava(teste.banco(), "Sistema",
          {{"Codigo", "00000009"}, {"Descricao", "Kit Motor"}, {"CodProduto", "00000001"}, {"DescProduto", "Vela"},
           {"Quantidade", "4,00"}, {"Desconto", 12.5}});
    abreSistema("9");
    EXPECT_EQ(janela.TxtSistema->text(), "Kit Motor");
    EXPECT_EQ(janela.TxtDesconto->text(), "12,50");
    EXPECT_EQ(listas::linhas(*janela.LstDados).size(), 1);

    parte("2", "1,00");
    EXPECT_EQ(janela.TxtCodigo->text(), "00000009");
    EXPECT_EQ(janela.TxtSistema->text(), "Kit Motor");
    for (const QLineEdit* caixa : {janela.TxtCodProduto, janela.TxtQuantidade, janela.TxtDesconto})
        EXPECT_TRUE(caixa->text().isEmpty()) << caixa->objectName().toStdString();
    EXPECT_TRUE(janela.LblDescProduto->text().isEmpty());
    EXPECT_EQ(partes().last(), "00000009|Kit Motor|00000002|Lona|1,00|");

    // A part saved again takes the discount on screen.
    janela.TxtDesconto->setText("5,00");
    parte("1", "4,00");
    EXPECT_EQ(partes().first(), "00000009|Kit Motor|00000001|Vela|4,00|5");
}

// The kit's discount is a percentage, no amount: typed, it is laid out with
// two decimals and no thousands point, by Enter as when left, and the save
// stores the figure shown; a stored one is shown grouped.
TEST_F(Sistemas, TheDiscountIsAPercentageLaidOutWithoutThousands) {
    grava(teste.banco(), "Sistema",
          {{"Codigo", "00000009"}, {"Descricao", "Kit Motor"}, {"CodProduto", "00000001"}, {"DescProduto", "Vela"},
           {"Quantidade", "4,00"}, {"Desconto", 123456}});
    abreSistema("9");
    EXPECT_EQ(janela.TxtDesconto->text(), "123.456,00");
    struct Caso {
        const char* digitado;
        bool comEnter;
        const char* mostrado;
    };
    const Caso casos[] = {{"123456", false, "123456,00"}, {"7.5", true, "7,50"}, {"10,555", false, "10,56"}};
    for (const Caso& c : casos) {
        janela.TxtDesconto->setFocus();
        janela.TxtDesconto->selectAll();
        typing::type(c.digitado);
        if (c.comEnter)
            typing::press(Qt::Key_Return);
        else
            janela.TxtSistema->setFocus();
        EXPECT_EQ(janela.TxtDesconto->text(), c.mostrado) << c.digitado;
    }
    janela.CmdGravar_Click();
    EXPECT_EQ(partes(), QStringList({"00000009|Kit Motor|00000001|Vela|4,00|10,56"}));
}

// A part saved, of a kit already made or of a product about to become one,
// while another desk holds the file: the busy message once, no question to
// try again, nothing stored and what was typed stays for the same press once
// the file is free.
TEST_F(Sistemas, APartSavedOnAHeldFileIsToldBusyOnceAndAsksNothing) {
    grava(teste.banco(), "Sistema",
          {{"Codigo", "00000009"}, {"Descricao", "Kit Motor"}, {"CodProduto", "00000001"}, {"DescProduto", "Vela"},
           {"Quantidade", "4,00"}});
    for (const char* kit : {"9", "5"}) {
        SCOPED_TRACE(kit);
        abreSistema(kit);
        const QStringList antes = partes();
        janela.TxtCodProduto->setFocus();
        janela.TxtCodProduto->setText("2");
        typing::press(Qt::Key_Return);
        janela.TxtQuantidade->setText("1,50");
        const qsizetype vistas = mesa.messageTexts().size();
        {
            const ArquivoPreso preso(teste);
            clica(*janela.CmdGravar);
        }
        const QStringList ditas = mesa.messageTexts().mid(vistas);
        ASSERT_EQ(ditas.size(), 1) << ditas.join('\n').toStdString();
        EXPECT_TRUE(DizArquivoPreso(ditas.front())) << ditas.front().toStdString();
        EXPECT_EQ(partes(), antes);
        EXPECT_EQ(janela.TxtCodProduto->text(), "00000002");
        EXPECT_EQ(janela.TxtQuantidade->text(), "1,50");

        clica(*janela.CmdGravar);
        EXPECT_EQ(partes().size(), antes.size() + 1);
        EXPECT_EQ(mesa.messageTexts().size(), vistas + 1);
        janela.CmdLimpar->click();
    }
}

// A kit another desk changed since it was listed here (a part's quantity, a
// part added) is neither written over nor deleted, part or whole: the clerk is
// told so and what was typed stays; listed again, the same press acts.
TEST_F(Sistemas, AKitAnotherDeskChangedSinceItWasListedIsNeitherWrittenOverNorDeleted) {
    const QString mudado =
        QStringLiteral("Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!");
    struct Caso {
        const char* nome;
        const char* daOutraMesa;
        std::function<void()> pressiona;
        std::function<void()> confere;  // what the press stores, once listed again
    };
    const auto escolhe = [this](int linha) { janela.LstDados->setCurrentRow(linha); };
    const auto gravaParte = [&] {
        escolhe(0);
        janela.TxtQuantidade->setText("3,00");
        janela.CmdGravar_Click();
    };
    const auto parteGravada = [&] {
        EXPECT_EQ(linhasDe(teste.banco(), "SELECT Quantidade FROM Sistema WHERE CodProduto = '00000001'"),
                  QStringList{"3,00"});
    };
    const auto gravaSistema = [&] {
        janela.TxtDesconto->setText("12,5");
        janela.CmdGravar_Click();
    };
    const auto sistemaGravado = [&] {
        EXPECT_EQ(linhasDe(teste.banco(), "SELECT DISTINCT Desconto FROM Sistema"), QStringList{"12,5"});
    };
    const auto excluiSistema = [&] {
        escolhe(-1);
        mesa.queueAnswer(Sim);
        janela.CmdExcluir_Click();
    };
    const auto sistemaExcluido = [&] {
        EXPECT_TRUE(partes().isEmpty());
        EXPECT_TRUE(produto("00000005").isEmpty());
    };
    // The kit's product renamed elsewhere: the kit's writes would put the old
    // name back into it, or delete what the other desk just named.
    const char* renomeado = "UPDATE Produto SET Produto = 'Freio Novo' WHERE Codigo = '00000005'";
    const Caso casos[] = {
        {"a part changed", "UPDATE Sistema SET Quantidade = '9,00' WHERE CodProduto = '00000001'", gravaParte,
         parteGravada},
        {"a part deleted", "UPDATE Sistema SET Quantidade = '9,00' WHERE CodProduto = '00000001'",
         [&] {
             escolhe(0);
             mesa.queueAnswer(Sim);
             janela.CmdExcluir_Click();
         },
         [&] { EXPECT_EQ(partes().size(), 1); }},
        {"the kit saved", "INSERT INTO Sistema (Codigo, Descricao, CodProduto, DescProduto, Quantidade) VALUES "
                          "('00000005', 'Kit Freio', '00000003', 'Disco', '1,00')",
         gravaSistema, sistemaGravado},
        {"the kit deleted", "UPDATE Sistema SET Quantidade = '9,00' WHERE CodProduto = '00000002'", excluiSistema,
         sistemaExcluido},
        {"a part saved, the product renamed", renomeado, gravaParte, parteGravada},
        {"the kit saved, the product renamed", renomeado, gravaSistema, sistemaGravado},
        {"the kit deleted, the product renamed", renomeado, excluiSistema, sistemaExcluido},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        teste.banco().execute("DELETE FROM Sistema");
        teste.banco().execute("DELETE FROM Produto WHERE Codigo = '00000005'");
        grava(teste.banco(), "Produto", {{"Codigo", "00000005"}, {"Produto", "Kit Freio"}, {"Sistema", true}});
        for (const auto& [codigo, nome] : {std::pair{"00000001", "Vela"}, std::pair{"00000002", "Lona"}})
            grava(teste.banco(), "Sistema",
                  {{"Codigo", "00000005"}, {"Descricao", "Kit Freio"}, {"CodProduto", codigo}, {"DescProduto", nome},
                   {"Quantidade", "2,00"}});
        abreSistema("5");
        ASSERT_EQ(listas::linhas(*janela.LstDados).size(), 2);
        teste.outraEstacao().execute(QString::fromUtf8(c.daOutraMesa));
        const QStringList guardadas = partes();
        const QString produtoGuardado = produto("00000005");
        c.pressiona();
        EXPECT_EQ(mesa.messageTexts().last(), mudado);
        EXPECT_EQ(partes(), guardadas);
        EXPECT_EQ(produto("00000005"), produtoGuardado);
        EXPECT_EQ(janela.TxtCodigo->text(), "00000005");
        EXPECT_EQ(listas::linhas(*janela.LstDados).size(), 2);

        janela.CmdLimpar_Click();
        abreSistema("5");
        c.pressiona();
        c.confere();
    }
}

// A kit another desk deleted since it was listed here: saving a part or the
// kit does not store it again and its delete finds nothing; each says it is
// gone, and the kit stays on screen with what was typed.
TEST_F(Sistemas, AKitAnotherDeskDeletedSinceItWasListedIsToldGoneAndStaysOnScreen) {
    const QString apagado = QStringLiteral("Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!");
    struct Press {
        const char* nome;
        std::function<void()> pressiona;
        ui::TextBox* digitada;  // the box typed into before the press, and what it holds
        const char* digitado;
    };
    const Press presses[] = {
        {"a part saved",
         [this] {
             janela.LstDados->setCurrentRow(0);
             janela.TxtQuantidade->setText("3,00");
             janela.CmdGravar_Click();
         },
         janela.TxtQuantidade, "3,00"},
        {"the kit saved",
         [this] {
             janela.TxtDesconto->setText("12,5");
             janela.CmdGravar_Click();
         },
         janela.TxtDesconto, "12,5"},
        {"the kit deleted",
         [this] {
             janela.LstDados->setCurrentRow(-1);
             mesa.queueAnswer(Sim);
             janela.CmdExcluir_Click();
         },
         nullptr, nullptr},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.nome);
        teste.banco().execute("DELETE FROM Sistema");
        teste.banco().execute("DELETE FROM Produto WHERE Codigo = '00000005'");
        grava(teste.banco(), "Produto", {{"Codigo", "00000005"}, {"Produto", "Kit Freio"}, {"Sistema", true}});
        for (const auto& [codigo, parte] : {std::pair{"00000001", "Vela"}, std::pair{"00000002", "Lona"}})
            grava(teste.banco(), "Sistema",
                  {{"Codigo", "00000005"}, {"Descricao", "Kit Freio"}, {"CodProduto", codigo}, {"DescProduto", parte},
                   {"Quantidade", "2,00"}});
        abreSistema("5");
        ASSERT_EQ(listas::linhas(*janela.LstDados).size(), 2);
        teste.outraEstacao().execute("DELETE FROM Sistema WHERE Codigo = '00000005'");
        p.pressiona();
        ASSERT_FALSE(mesa.messageTexts().isEmpty());
        EXPECT_EQ(mesa.messageTexts().last(), apagado);
        EXPECT_TRUE(partes().isEmpty());
        EXPECT_EQ(janela.TxtCodigo->text(), "00000005");
        EXPECT_EQ(listas::linhas(*janela.LstDados).size(), 2);
        if (p.digitada) {
            EXPECT_EQ(p.digitada->text(), p.digitado) << "what was typed stays";
        }
        janela.CmdLimpar_Click();
    }
}
