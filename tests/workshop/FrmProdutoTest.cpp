#include "ArquivoPresoAteEncontrar.h"
#include "ArquivoPresoContado.h"
#include "BancoDeTeste.h"
#include "LeituraFalhaNaEscrita.h"
#include "Linhas.h"
#include "Listas.h"
#include "OrdemDoTab.h"
#include "Typing.h"

#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Currency.h"
#include "registries/PesquisaBase.h"
#include "workshop/FrmEstoqueRapido.h"
#include "workshop/FrmProduto.h"
#include "workshop/Janelas.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

constexpr int Sim = 6;
constexpr int Nao = 7;

class Produtos : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasOficina();
        teste.banco();
        Sessao().MsgTitulo = "Oficina";
        db::Database& banco = teste.banco();
        banco.execute("INSERT INTO Fornecedores (Codigo, Fornecedor, Fantasia) VALUES ('00012', 'Auto Peças Ltda', 'Auto Peças')");
        banco.execute("INSERT INTO Marca (Codigo, Descricao) VALUES ('007', 'Bosch')");
        banco.execute("INSERT INTO Embalagem (Abreviacao, descricao) VALUES ('UN', 'Unidade')");
        banco.execute("INSERT INTO GrupoM (codigo, descricao) VALUES ('001', 'Motor'), ('002', 'Freios')");
        banco.execute("INSERT INTO SubGrupoM (CodGrupo, DescGrupo, CodSubGrupo, DescSubGrupo) VALUES "
                      "('001', 'Motor', '002', 'Velas'), ('002', 'Freios', '003', 'Lonas')");
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
    }
    void TearDown() override { janela.unload(); }

    void produtoGravado(const QString& codigo, const QString& nome, bool sistema = false) {
        teste.banco().execute(
            "INSERT INTO Produto (Codigo, Produto, Fornecedor, DescFornecedor, Grupo, DescGrupo, SubGrupo, DescSubGrupo, "
            "Marca, DescMarca, Embalagem, DescEmbalagem, Aplicacao, Sistema) VALUES (?, ?, '00012', 'Auto Peças', '001', "
            "'Motor', '002', 'Velas', '007', 'Bosch', 'UN', 'Unidade', 'Scania 113', ?)",
            {codigo, nome, sistema});
    }

    // A new product typed from the code box on, Enter after each box.
    void digitaNovo(const QString& nome) {
        janela.TxtCodigo->setFocus();
        typing::press(Qt::Key_Return);
        for (const QString& texto : {nome, QString("bp6es"), QString("1"), QString("2"), QString("7"), QString("un"),
                                     QString("12"), QString("scania 113"), QString("a3"), QString("30"), QString("18"),
                                     QString("5"), QString("12.5"), QString(""), QString("")}) {
            typing::type(texto);
            typing::press(Qt::Key_Return);
        }
    }
    void grava(int respostaEstoque) {
        mesa.queueAnswer(respostaEstoque);
        janela.CmdGravar_Click();
    }
    void mostra(const QString& codigo) {
        janela.TxtCodigo->setFocus();
        janela.TxtCodigo->setText(codigo);
        typing::press(Qt::Key_Return);
    }
    // The quick stock window makes the stock row of the code and name it was
    // handed: Enter in both limits, and Yes to saving.
    void estoqueRapidoGrava() {
        mesa.onModal("FrmEstoqueRapido", [this](ui::Form& tela) {
            auto& rapido = dynamic_cast<FrmEstoqueRapido&>(tela);
            rapido.TxtMinimo->setText("0");
            rapido.TxtMaximo->setText("0");
            mesa.queueAnswer(Sim);
            int enter = ui::vbKeyReturn;
            rapido.TxtMaximo_KeyPress(enter);
        });
    }

    QStringList produtos() {
        return linhasDe(teste.banco(), "SELECT Codigo, Produto, codigofornecedor, Fornecedor, DescFornecedor, Grupo, "
                                       "SubGrupo, DescSubGrupo, Marca, Embalagem, Aplicacao, Local, Margem, IcmsSaida, "
                                       "Desconto, Comissao FROM Produto ORDER BY Codigo");
    }
    QStringList estoque() {
        return linhasDe(teste.banco(), "SELECT Codigo, Produto, Atual, DescFornecedor FROM EstoqueAtual ORDER BY Codigo");
    }
    QStringList precos() {
        return linhasDe(teste.banco(),
                        "SELECT Codigo, Produto, ValorUnitario, ValorAtacado, Preco2 FROM TabelaPreco ORDER BY Codigo");
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmProduto janela;
};

}  // namespace

TEST_F(Produtos, TheCodeBoxFindsAProductOrStartsANewOneNeverAboveTheNextCode) {
    produtoGravado("00000001", "Vela");
    produtoGravado("00000003", "Lona");
    struct Caso {
        const char* digitado;
        const char* fica;
        EstadoRegistro estado;
        const char* nome;
    };
    const Caso casos[] = {
        {"", "00000004", EstadoRegistro::Novo, ""},           // the next free code
        {"2", "00000004", EstadoRegistro::Novo, ""},          // a gap a deletion left: the save stores the next code
        {"9", "00000004", EstadoRegistro::Novo, ""},          // above the next code
        {"1a", "00000004", EstadoRegistro::Novo, ""},         // no number
        {"3", "00000003", EstadoRegistro::Existente, "Lona"}, // a stored product
    };
    // The products were stored after the window opened: the code box, which
    // holds the focus, proposes the next code again.
    janela.TxtCodigo_GotFocus();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        janela.TxtCodigo->setFocus();
        EXPECT_EQ(janela.TxtCodigo->text(), "00000004");
        janela.TxtCodigo->clear();
        typing::type(c.digitado);
        typing::press(Qt::Key_Return);
        EXPECT_EQ(janela.TxtCodigo->text(), c.fica);
        EXPECT_EQ(janela.estado(), c.estado);
        EXPECT_EQ(janela.TxtProduto->text(), c.nome);
        EXPECT_EQ(janela.TxtPVenda->isEnabled(), c.estado == EstadoRegistro::Novo);
    }
}

TEST_F(Produtos, AKitIsNeverShown) {
    produtoGravado("00000001", "Kit Freio", true);
    mostra("1");
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Atenção!!! Este código pertence a um sistema."});
    EXPECT_TRUE(janela.TxtProduto->text().isEmpty());
    EXPECT_FALSE(janela.CmdAlterar->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtCodigo);
}

TEST_F(Produtos, NumberBoxesTakeTheDecimalCommaAndAreLaidOutByEnter) {
    janela.TxtFornecedor->setText("00012");
    struct Caso {
        ui::TextBox* caixa;
        const char* digitado;
        const char* aoDigitar;
        const char* aposEnter;
    };
    const Caso casos[] = {
        {janela.TxtMargem, "12.5", "12.5", "12,50"}, {janela.TxtIcms, "3,456", "3,456", "3,46"},
        {janela.TxtEstoque, "2,5", "2,5", "3"},      {janela.TxtPVenda, "", "", "0,00"},
        {janela.TxtEstoque, "", "", "0"},            {janela.TxtDesconto, "1a", "1", "1,00"},
        {janela.TxtComissao, "1234", "1234", "1234,00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caixa->objectName().toStdString() + " " + c.digitado);
        c.caixa->setEnabled(true);
        c.caixa->setFocus();
        c.caixa->clear();
        typing::type(c.digitado);
        EXPECT_EQ(c.caixa->text(), c.aoDigitar);
        typing::press(Qt::Key_Return);
        EXPECT_EQ(c.caixa->text(), c.aposEnter);
        EXPECT_NE(QApplication::focusWidget(), c.caixa);
    }
}

TEST_F(Produtos, ANewProductWithoutStockHasNoStockOrPriceRow) {
    digitaNovo("Vela de ignição");
    EXPECT_EQ(janela.LblDescFornecedor->text(), "Auto Peças");
    EXPECT_EQ(janela.LblDescSubGrupo->text(), "Velas");
    grava(Nao);
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Você deseja dar entrada deste produto no estoque agora?"});
    EXPECT_EQ(produtos(), QStringList{"00000001|Vela de ignição|BP6ES|00012|Auto Peças|001|002|Velas|007|UN|Scania 113|A3|"
                                      "30|18|0|0"});
    EXPECT_TRUE(estoque().isEmpty());
    EXPECT_TRUE(precos().isEmpty());
    EXPECT_EQ(Sessao().CodigoSelecionadoProduto, "00000001");
    EXPECT_TRUE(janela.TxtProduto->text().isEmpty());
    EXPECT_FALSE(mesa.modalWindows().contains("FrmEstoqueRapido"));
}

TEST_F(Produtos, ASubgroupOfAnotherGroupIsRefusedWhenTheProductIsWritten) {
    digitaNovo("Vela de ignição");
    janela.TxtSubGrupo->setText("003");  // Lonas, of group 002
    grava(Nao);
    EXPECT_EQ(mesa.messageTexts().value(1), QStringLiteral("ATENÇÃO!!! Este sub-grupo não está cadastro neste grupo."));
    EXPECT_TRUE(produtos().isEmpty());
    EXPECT_TRUE(Sessao().CodigoSelecionadoProduto.isEmpty());
}

// A subgroup table that cannot be read inside the write says nothing of
// whether the subgroup is the group's: the write fails as on any engine error
// (a new product is offered the retry, a change keeps its screen) and the
// subgroup is never refused for it.
TEST_F(Produtos, ASubgroupUnreadInsideTheWriteFailsTheWriteAndIsNeverRefused) {
    const QString falha = "Erro no banco de dados.";
    digitaNovo("Vela de ignição");
    {
        LeituraFalhaNaEscrita leitura("SubGrupoM");
        mesa.queueAnswer(Nao);  // no stock now
        mesa.queueAnswer(Sim);  // trying the write again
        janela.CmdGravar_Click();
        EXPECT_TRUE(leitura.falhou());
    }
    ASSERT_EQ(mesa.messageTexts().size(), 2);
    EXPECT_TRUE(mesa.messageTexts()[1].startsWith("ATENÇÃO!!! Ocorreu um erro na gravação deste registro.\r\n'" + falha))
        << mesa.messageTexts()[1].toStdString();
    EXPECT_EQ(produtos().size(), 1);

    mostra("1");
    janela.TxtLocal->setText("B7");
    {
        LeituraFalhaNaEscrita leitura("SubGrupoM");
        janela.CmdAlterar_Click();
        EXPECT_TRUE(leitura.falhou());
    }
    EXPECT_EQ(mesa.messageTexts().mid(2), QStringList{falha});
    EXPECT_EQ(linhasDe(teste.banco(), "SELECT Local FROM Produto"), QStringList{"A3"});
    EXPECT_EQ(janela.TxtLocal->text(), "B7");
}

TEST_F(Produtos, ANewProductWithStockGetsItsQuantityAndItsPriceInBothPrices) {
    estoqueRapidoGrava();
    digitaNovo("Vela de ignição");
    grava(Sim);
    EXPECT_EQ(estoque(), QStringList{"00000001|Vela de ignição|5|Auto Peças"});
    EXPECT_EQ(precos(), QStringList{"00000001|Vela de ignição|12,5|12,5|"});
    EXPECT_EQ(produtos().size(), 1);
}

TEST_F(Produtos, AFailureAtThePriceRowLeavesNothingAndKeepsTheScreen) {
    estoqueRapidoGrava();
    teste.banco().execute("CREATE TRIGGER falha BEFORE INSERT ON TabelaPreco BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    digitaNovo("Vela de ignição");
    grava(Sim);
    // The stock question, the quick stock window's own and the failure.
    EXPECT_EQ(mesa.messages().size(), 3u);
    EXPECT_TRUE(produtos().isEmpty());
    EXPECT_TRUE(estoque().isEmpty());
    EXPECT_TRUE(precos().isEmpty());
    EXPECT_TRUE(Sessao().CodigoSelecionadoProduto.isEmpty());
    EXPECT_EQ(janela.TxtProduto->text(), "Vela de ignição");
}

// The file held as the stock limits are confirmed, until this desk meets it:
// the product, its stock record and its price are stored in one write or not
// at all. Told busy once, what was typed stays, the limits too, shown again
// by the next save, which stores all three once the file is free.
TEST_F(Produtos, ANewProductWithItsStockIsStoredWholeOrToldBusyWithNothingStored) {
    std::optional<ArquivoPresoAteEncontrar> preso;
    QStringList limitesMostrados;
    mesa.onModal("FrmEstoqueRapido", [&](ui::Form& tela) {
        auto& rapido = dynamic_cast<FrmEstoqueRapido&>(tela);
        limitesMostrados << rapido.TxtMinimo->text() + '/' + rapido.TxtMaximo->text();
        if (!preso) {
            rapido.TxtMinimo->setText("2");
            rapido.TxtMaximo->setText("4");
            preso.emplace(teste);
        }
        mesa.queueAnswer(Sim);
        int enter = ui::vbKeyReturn;
        rapido.TxtMaximo_KeyPress(enter);
    });
    digitaNovo("Vela de ignição");
    grava(Sim);
    EXPECT_TRUE(preso->encontrou());
    const QStringList ditas = mesa.messageTexts();
    ASSERT_EQ(ditas.size(), 3) << ditas.join(" / ").toStdString();
    EXPECT_EQ(ditas[1], "Confirma a gravação?");
    EXPECT_TRUE(DizArquivoPreso(ditas[2])) << ditas[2].toStdString();
    EXPECT_TRUE(produtos().isEmpty());
    EXPECT_TRUE(estoque().isEmpty());
    EXPECT_TRUE(precos().isEmpty());
    EXPECT_EQ(janela.TxtProduto->text(), "Vela de ignição");
    EXPECT_EQ(janela.TxtEstoque->text(), "5");

    grava(Sim);
    EXPECT_EQ(mesa.messageTexts().size(), 5);
    EXPECT_EQ(limitesMostrados, QStringList({"/", "2/4"}));
    EXPECT_EQ(produtos().size(), 1);
    EXPECT_EQ(estoque(), QStringList{"00000001|Vela de ignição|5|Auto Peças"});
    EXPECT_EQ(linhasDe(teste.banco(), "SELECT Minimo, Maximo FROM EstoqueAtual"), QStringList{"2|4"});
    EXPECT_EQ(precos(), QStringList{"00000001|Vela de ignição|12,5|12,5|"});
}

TEST_F(Produtos, AChangeRewritesTheCopiesOfTheNameAndActsOnTheProductAsShown) {
    produtoGravado("00000001", "Vela");
    ::grava(teste.banco(), "EstoqueAtual", {{"Codigo", "00000001"}, {"Produto", "Vela"}, {"Atual", 4}});
    teste.banco().execute("INSERT INTO InfoProduto (Codigo, Produto) VALUES ('00000001', 'Vela')");
    mostra("1");
    janela.TxtProduto->setText("Vela Iridium");
    janela.TxtDesconto->clear();
    janela.CmdAlterar_Click();
    EXPECT_TRUE(mesa.messages().empty());
    EXPECT_EQ(linhasDe(teste.banco(), "SELECT Produto, Desconto FROM Produto"), QStringList{"Vela Iridium|"});
    EXPECT_EQ(estoque(), QStringList{"00000001|Vela Iridium|4|Auto Peças"});
    EXPECT_EQ(linhasDe(teste.banco(), "SELECT Produto FROM InfoProduto"), QStringList{"Vela Iridium"});
    EXPECT_EQ(Sessao().CodigoSelecionadoProduto, "00000001");

    // Another desk changes the product after it was shown: the change is refused.
    mostra("1");
    teste.outraEstacao().execute("UPDATE Produto SET Local = 'B7'");
    janela.TxtProduto->setText("Vela Platina");
    janela.CmdAlterar_Click();
    EXPECT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(linhasDe(teste.banco(), "SELECT Produto FROM Produto"), QStringList{"Vela Iridium"});
    EXPECT_EQ(janela.TxtProduto->text(), "Vela Platina");
}

// The copies of the name are renamed only as they stood when the product was
// shown: one another desk renamed since (the price window's name, the stock
// record's supplier) refuses the change, naming the product, nothing stored,
// what was typed staying and the other desk's copy kept; a price changed
// there is no reason to refuse, and stays.
TEST_F(Produtos, AChangeLeavesACopyOfTheNameChangedElsewhereSinceShownAsItIs) {
    struct Caso {
        const char* caso;
        const char* outraMesa;
        bool recusa;
        const char* preco;  // the price row afterwards
    };
    const Caso casos[] = {
        {"price renamed", "UPDATE TabelaPreco SET Produto = 'Vela Nova'", true, "Vela Nova|11"},
        {"stock's supplier", "UPDATE EstoqueAtual SET DescFornecedor = 'Outra'", true, "Vela|11"},
        {"priced", "UPDATE TabelaPreco SET ValorUnitario = 120000", false, "Vela Iridium|12"},
    };
    produtoGravado("00000001", "Vela");
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caso);
        for (const char* tabela : {"EstoqueAtual", "TabelaPreco"})
            teste.banco().execute(QStringLiteral("DELETE FROM %1").arg(tabela));
        teste.banco().execute("UPDATE Produto SET Produto = 'Vela'");
        ::grava(teste.banco(), "EstoqueAtual", {{"Codigo", "00000001"}, {"Produto", "Vela"}, {"Atual", 4}});
        ::grava(teste.banco(), "TabelaPreco", {{"Codigo", "00000001"}, {"Produto", "Vela"}, {"ValorUnitario", "11"}});
        mostra("1");
        teste.outraEstacao().execute(caso.outraMesa);
        janela.TxtProduto->setText("Vela Iridium");
        const qsizetype antes = mesa.messages().size();
        janela.CmdAlterar_Click();
        const QString nome = caso.recusa ? "Vela" : "Vela Iridium";
        if (caso.recusa) {
            ASSERT_EQ(mesa.messages().size(), antes + 1);
            EXPECT_EQ(mesa.messageTexts().last().toStdString(),
                      "Atenção!!! O nome do produto 00000001 no estoque ou na tabela de preço foi alterado depois de "
                      "exibido nesta tela. Verifique!!!");
            EXPECT_EQ(janela.TxtProduto->text(), "Vela Iridium") << "what was typed stays";
        } else {
            EXPECT_EQ(mesa.messages().size(), antes);
        }
        EXPECT_EQ(linhasDe(teste.banco(), "SELECT Produto FROM Produto"), QStringList{nome});
        EXPECT_EQ(linhasDe(teste.banco(), "SELECT Produto FROM EstoqueAtual"), QStringList{nome});
        EXPECT_EQ(linhasDe(teste.banco(), "SELECT Produto, ValorUnitario FROM TabelaPreco"), QStringList{caso.preco});
    }
}

TEST_F(Produtos, ADeleteTakesTheProductsRowsInAllFourTables) {
    // Saved with stock asked for but the quick stock window left: a price row and no stock row.
    digitaNovo("Vela de ignição");
    grava(Sim);
    EXPECT_EQ(precos().size(), 1);
    teste.banco().execute("INSERT INTO InfoProduto (Codigo, Produto) VALUES ('00000001', 'Vela de ignição')");
    mostra("1");
    mesa.queueAnswer(Sim);
    janela.CmdExcluir_Click();
    EXPECT_TRUE(produtos().isEmpty());
    EXPECT_TRUE(precos().isEmpty());
    EXPECT_TRUE(linhasDe(teste.banco(), "SELECT Codigo FROM InfoProduto").isEmpty());
}

// Its price or purchase rows changed at another desk once the product is
// shown here keep the product: the delete is refused and told, and nothing
// of it goes; the day the stock adjustment last took units out is no reason
// to refuse.
TEST_F(Produtos, ADeleteTakesThePriceAndPurchaseRowsOnlyAsTheyWereShown) {
    struct Caso {
        const char* caso;
        const char* outraMesa;
        const char* recusa;  // none: deleted
    };
    const char* const preco = "Atenção!!! O preço ou as informações de compra do produto 00000001 foram alterados "
                              "depois de exibido nesta tela. Nada foi excluído. Verifique!!!";
    const Caso casos[] = {
        {"the price", "UPDATE TabelaPreco SET ValorUnitario = 12 WHERE Codigo = '00000001'", preco},
        {"the purchase cost", "UPDATE InfoProduto SET precocustou = 7 WHERE Codigo = '00000001'", preco},
        {"the day units last left", "UPDATE InfoProduto SET datasaida = '2026-03-05' WHERE Codigo = '00000001'", nullptr},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caso);
        teste.banco().execute("DELETE FROM Produto");
        teste.banco().execute("DELETE FROM EstoqueAtual");
        teste.banco().execute("DELETE FROM TabelaPreco");
        teste.banco().execute("DELETE FROM InfoProduto");
        produtoGravado("00000001", "Vela");
        teste.banco().execute("INSERT INTO TabelaPreco (Codigo, Produto, ValorUnitario) VALUES ('00000001', 'Vela', 10)");
        teste.banco().execute("INSERT INTO InfoProduto (Codigo, Produto, precocustou) VALUES ('00000001', 'Vela', 5)");
        mostra("1");
        teste.outraEstacao().execute(caso.outraMesa);
        mesa.queueAnswer(Sim);
        janela.CmdExcluir_Click();
        if (!caso.recusa) {
            EXPECT_TRUE(produtos().isEmpty());
            EXPECT_TRUE(precos().isEmpty());
            continue;
        }
        EXPECT_EQ(mesa.messageTexts().last().toStdString(), caso.recusa);
        EXPECT_EQ(produtos().size(), 1);
        EXPECT_EQ(precos().size(), 1);
        EXPECT_EQ(linhasDe(teste.banco(), "SELECT Codigo FROM InfoProduto").size(), 1);
        EXPECT_EQ(janela.TxtCodigo->text(), "00000001") << "the product stays shown";
        janela.CmdLimpar_Click();
    }
}

TEST_F(Produtos, AProductWithStockIsDeletedOnlyOnceItsStockRecordIs) {
    produtoGravado("00000001", "Vela");
    ::grava(teste.banco(), "EstoqueAtual", {{"Codigo", "00000001"}, {"Produto", "Vela"}, {"Atual", 4}});
    teste.banco().execute("INSERT INTO TabelaPreco (Codigo, Produto) VALUES ('00000001', 'Vela')");

    // The stock record window closed with the row kept: nothing goes.
    mostra("1");
    mesa.queueAnswer(Sim);
    mesa.queueAnswer(Sim);
    janela.CmdExcluir_Click();
    EXPECT_EQ(mesa.messageTexts().last(), QStringLiteral("ATENÇÃO!!! Para excluir um produto, você deve exclui-lo também do "
                                                         "estoque. Deseja excluir o produto do estoque agora?"));
    EXPECT_EQ(Sessao().CodigoSelecionadoProduto, "00000001");
    EXPECT_EQ(produtos().size(), 1);

    mesa.onModal("FrmEstoque", [this](ui::Form&) {
        teste.banco().execute("DELETE FROM EstoqueAtual WHERE Codigo = ?", {Sessao().CodigoSelecionadoProduto});
    });
    mostra("1");
    mesa.queueAnswer(Sim);
    mesa.queueAnswer(Sim);
    janela.CmdExcluir_Click();
    EXPECT_TRUE(produtos().isEmpty());
    EXPECT_TRUE(precos().isEmpty());
    EXPECT_EQ(janela.estado(), EstadoRegistro::Ocioso);
}

TEST_F(Produtos, TheLookupListsProductsInNameOrderInFixedColumnsAndLeavesKitsOut) {
    produtoGravado("00000002", "Vela de ignição com resistor para motores a gasolina");
    produtoGravado("00000001", "Amortecedor");
    produtoGravado("00000003", "Kit Freio", true);
    teste.banco().execute("UPDATE Produto SET Local = 'A3' WHERE Codigo = '00000001'");
    std::unique_ptr<PesquisaBase> lista(dynamic_cast<PesquisaBase*>(ui::createForm("PesquisaProduto").release()));
    ASSERT_TRUE(lista);
    lista->showModeless();
    ASSERT_TRUE(typing::showActive(*lista));
    EXPECT_EQ(listas::linhas(*lista->Lista),
              (QStringList{"Amortecedor                         | 00000001 | Scania 113                   | Bosch      | A3        ",
                           "Vela de ignição com resistor para m | 00000002 | Scania 113                   | Bosch      |           "}));
    lista->Lista->setCurrentRow(1);
    lista->Lista_DblClick();
    EXPECT_EQ(Sessao().CodigoSelecionadoProduto, "00000002");
}

// Every column of a stored product comes back in its box: codes with their
// zeros, amounts with two decimals, Null as an empty box, the hidden
// observation lines; a change with nothing touched writes the row back as shown.
TEST_F(Produtos, AStoredProductShowsEveryColumnAndAChangeWritesItBack) {
    teste.banco().execute("INSERT INTO Fornecedores (Codigo, Fornecedor, Fantasia) VALUES ('00123', 'Filtros Sul Ltda', 'Filtros Sul')");
    teste.banco().execute("INSERT INTO Embalagem (Abreviacao, descricao) VALUES ('CX', 'Caixa')");
    ::grava(teste.banco(), "Produto",
            {{"Codigo", "00000005"}, {"Produto", "Filtro de óleo"}, {"codigofornecedor", "PSL-55"}, {"Fornecedor", "123"},
             {"DescFornecedor", "Filtros Sul"}, {"Grupo", "1"}, {"DescGrupo", "Motor"}, {"SubGrupo", "2"},
             {"DescSubGrupo", "Velas"}, {"Marca", "7"}, {"DescMarca", "Bosch"}, {"Embalagem", "CX"},
             {"DescEmbalagem", "Caixa"}, {"Aplicacao", "Volvo Fh"}, {"Local", "B7"}, {"ob", "Primeira linha"},
             {"o5", "Quinta linha"}, {"o10", "Última linha"}, {"Margem", QVariant::fromValue(*Currency::parse("1234,5"))},
             {"IcmsSaida", QVariant::fromValue(*Currency::parse("12,345"))},
             {"Comissao", QVariant::fromValue(Currency())}, {"Sistema", false}});
    mostra("5");
    ASSERT_EQ(janela.estado(), EstadoRegistro::Existente);
    const std::pair<QWidget*, const char*> mostrados[] = {
        {janela.TxtCodigo, "00000005"}, {janela.TxtProduto, "Filtro de óleo"}, {janela.TxtCodFor, "PSL-55"},
        {janela.TxtFornecedor, "00123"}, {janela.LblDescFornecedor, "Filtros Sul"}, {janela.TxTGrupo, "001"},
        {janela.LblDescGrupo, "Motor"}, {janela.TxtSubGrupo, "002"}, {janela.LblDescSubGrupo, "Velas"},
        {janela.TxtMarca, "007"}, {janela.LblDescMarca, "Bosch"}, {janela.TxtEmbalagem, "CX"},
        {janela.LblDescEmbalagem, "Caixa"}, {janela.TxtAplicacao, "Volvo Fh"}, {janela.TxtLocal, "B7"},
        {janela.TxtObservacao[0], "Primeira linha"}, {janela.TxtObservacao[1], ""},
        {janela.TxtObservacao[4], "Quinta linha"}, {janela.TxtObservacao[9], "Última linha"},
        {janela.TxtMargem, "1.234,50"}, {janela.TxtIcms, "12,35"}, {janela.TxtDesconto, ""},
        {janela.TxtComissao, "0,00"}, {janela.TxtEstoque, ""}, {janela.TxtPVenda, ""},
    };
    for (const auto& [controle, texto] : mostrados)
        EXPECT_EQ(controle->property("text").toString(), QString::fromUtf8(texto)) << controle->objectName().toStdString();

    // The rate left empty keeps the stored one; the margin typed over replaces it.
    janela.TxtIcms->clear();
    janela.TxtMargem->setText("25");
    janela.CmdAlterar_Click();
    EXPECT_TRUE(mesa.messages().empty());
    EXPECT_EQ(linhasDe(teste.banco(), "SELECT Codigo, Produto, codigofornecedor, Fornecedor, DescFornecedor, Grupo, "
                                      "DescGrupo, SubGrupo, DescSubGrupo, Marca, DescMarca, Embalagem, DescEmbalagem, "
                                      "Aplicacao, Local, ob, o2, o5, o10, Margem, IcmsSaida, Desconto, Comissao FROM Produto"),
              QStringList{"00000005|Filtro de óleo|PSL-55|00123|Filtros Sul|001|Motor|002|Velas|007|Bosch|CX|Caixa|"
                          "Volvo Fh|B7|Primeira linha||Quinta linha|Última linha|25|12,345||0"});
}

// Tab goes through the boxes and their lookups in the order they are typed;
// clearing puts the boxes back to rest, but the discount, the commission and
// the observation lines keep their colours.
TEST_F(Produtos, TheTabOrderAndTheBoxesClearingPutsToRest) {
    const QStringList ordem{"TxtCodigo",    "CmdProduto",   "TxtProduto",    "TxtCodFor",     "TxTGrupo",
                            "CmdGrupo",     "TxtSubGrupo",  "CmdSubGrupo",   "TxtMarca",      "CmdMarca",
                            "TxtEmbalagem", "CmdEmbalagem", "TxtFornecedor", "CmdFornecedor", "TxtAplicacao",
                            "TxtLocal",     "TxtMargem",    "TxtIcms",       "TxtEstoque",    "TxtPVenda",
                            "TxtDesconto",  "TxtComissao",  "CmdObs"};
    QStringList tab = ordemDoTab(janela, janela.TxtCodigo);
    tab.removeIf([](const QString& nome) { return nome.startsWith("TxtObservacao"); });
    EXPECT_EQ(tab.mid(0, ordem.size()), ordem);

    const QList<ui::TextBox*> caixas = janela.findChildren<ui::TextBox*>();
    for (ui::TextBox* caixa : caixas) caixa->setBackColor(Qt::red);
    janela.CmdLimpar_Click();
    const QStringList guardamCores{"TxtDesconto", "TxtComissao"};
    for (ui::TextBox* caixa : caixas) {
        if (caixa == QApplication::focusWidget()) continue;
        const bool guarda = guardamCores.contains(caixa->objectName()) || caixa->objectName().startsWith("TxtObservacao");
        EXPECT_EQ(caixa->backColor(), guarda ? QColor(Qt::red) : QColor(Qt::white)) << caixa->objectName().toStdString();
    }
}

// Each code box's question whether to register a code not stored comes after
// a beep, as a style-36 box; No empties the box and keeps the focus in it,
// and a stored code then goes on to the next box.
TEST_F(Produtos, EveryCodeNotStoredIsAskedAboutAfterABeep) {
    janela.TxtCodigo->setFocus();
    typing::press(Qt::Key_Return);
    for (const char* texto : {"Vela de ignição", "bp6es"}) {
        typing::type(texto);
        typing::press(Qt::Key_Return);
    }
    struct Caso {
        ui::TextBox* caixa;
        QString digitado;
        QString pergunta;
        QString guardado;
    };
    const Caso casos[] = {
        {janela.TxTGrupo, "9", "ATENÇÃO!!! Este grupo não está cadastro. Deseja cadastrar?", "1"},
        {janela.TxtSubGrupo, "9", "ATENÇÃO!!! Este sub-grupo não está cadastro neste grupo. Deseja cadastrar?", "2"},
        {janela.TxtMarca, "9", "ATENÇÃO!!! Esta marca não está cadastra. Deseja cadastrar?", "7"},
        {janela.TxtEmbalagem, "zz", "ATENÇÃO!!! Esta embalagem não está cadastra. Deseja cadastrar?", "un"},
        {janela.TxtFornecedor, "99", "ATENÇÃO!!! Este fornecedor não está cadastro. Deseja cadastrar?", "12"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caixa->objectName().toStdString());
        ASSERT_EQ(QApplication::focusWidget(), caso.caixa);
        typing::type(caso.digitado);
        const int bipes = mesa.beeps();
        const size_t mensagens = mesa.messages().size();
        mesa.queueAnswer(Nao);
        typing::press(Qt::Key_Return);
        ASSERT_EQ(mesa.messages().size(), mensagens + 1);
        EXPECT_EQ(mesa.messages().back().text, caso.pergunta);
        EXPECT_EQ(mesa.messages().back().style, 36);
        EXPECT_EQ(mesa.beeps(), bipes + 1);
        EXPECT_TRUE(caso.caixa->text().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), caso.caixa);
        typing::type(caso.guardado);
        typing::press(Qt::Key_Return);
    }
}

// A brand, packing or supplier kept in its box unread while another desk held
// the file is checked by the write of a new product and of a change: nothing
// is stored under a code that is not registered, and what was typed stays.
TEST_F(Produtos, ACodeNotRegisteredLeftInItsBoxIsRefusedByTheWrite) {
    struct Caso {
        ui::TextBox* FrmProduto::*caixa;
        const char* codigo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {&FrmProduto::TxtMarca, "009", "ATENÇÃO!!! Esta marca não está cadastra."},
        {&FrmProduto::TxtEmbalagem, "ZZ", "ATENÇÃO!!! Esta embalagem não está cadastra."},
        {&FrmProduto::TxtFornecedor, "99999", "ATENÇÃO!!! Este fornecedor não está cadastro."},
    };
    produtoGravado("00000001", "Vela");
    for (const Caso& c : casos) {
        ui::TextBox* caixa = janela.*c.caixa;
        SCOPED_TRACE(caixa->objectName().toStdString());
        digitaNovo("Vela de ignição");
        caixa->setText(QString::fromLatin1(c.codigo));
        const qsizetype ditas = mesa.messageTexts().size();
        grava(Nao);
        EXPECT_EQ(mesa.messageTexts().mid(ditas).value(1), QString::fromUtf8(c.mensagem))
            << mesa.messageTexts().mid(ditas).join("\n").toStdString();
        EXPECT_EQ(produtos().size(), 1);
        EXPECT_EQ(caixa->text(), QString::fromLatin1(c.codigo));

        mostra("1");
        caixa->setText(QString::fromLatin1(c.codigo));
        janela.CmdAlterar_Click();
        EXPECT_EQ(mesa.messageTexts().last(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(linhasDe(teste.banco(), "SELECT Marca, Embalagem, Fornecedor FROM Produto"),
                  QStringList{"007|UN|00012"});
        EXPECT_EQ(caixa->text(), QString::fromLatin1(c.codigo));
        janela.CmdLimpar_Click();
    }
}

// While another desk holds the file a typed code cannot be sought: the box
// says the file is busy and keeps the code, and the window never opens the
// stored product as a new one. Once the file is free, Enter shows it.
TEST_F(Produtos, ACodeSoughtInAHeldFileIsNeverANewProductAndIsFoundOnceFree) {
    produtoGravado("00000001", "Vela");
    janela.TxtCodigo_GotFocus();
    janela.TxtCodigo->setFocus();
    janela.TxtCodigo->clear();
    typing::type("1");
    const auto antes = mesa.messages().size();
    {
        db::Database outra = teste.outraEstacao();
        outra.execute("BEGIN EXCLUSIVE");
        typing::press(Qt::Key_Return);
        outra.execute("ROLLBACK");
    }
    EXPECT_EQ(mesa.messageTexts().mid(int(antes)),
              QStringList{"Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente."});
    EXPECT_EQ(janela.TxtCodigo->text(), "00000001");
    EXPECT_NE(janela.estado(), EstadoRegistro::Novo);
    EXPECT_FALSE(janela.CmdGravar->isEnabled());

    mostra("00000001");
    EXPECT_EQ(janela.estado(), EstadoRegistro::Existente);
    EXPECT_EQ(janela.TxtProduto->text(), "Vela");
    EXPECT_FALSE(janela.TxtPVenda->isEnabled() || janela.TxtEstoque->isEnabled());
}

// The group typed as "1" and left while another desk holds the file stays
// "1"; once free, the subgroup is sought under the group's code, "001", and
// the product is stored with it.
TEST_F(Produtos, AGroupLeftOnAHeldFileKeysItsSubgroupAndIsStoredLaidOut) {
    digitaNovo("Vela de ignição");
    janela.TxTGrupo->setFocus();
    janela.TxTGrupo->selectAll();
    typing::type("1");
    const auto antes = mesa.messages().size();
    {
        const ArquivoPresoContado preso(teste);
        typing::press(Qt::Key_Tab);
    }
    EXPECT_EQ(mesa.messageTexts().mid(int(antes)),
              QStringList{"Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente."});
    EXPECT_EQ(janela.TxTGrupo->text(), "1");

    janela.TxtSubGrupo->setFocus();
    janela.TxtSubGrupo->selectAll();
    typing::type("2");
    typing::press(Qt::Key_Tab);
    EXPECT_EQ(janela.LblDescSubGrupo->text(), "Velas");
    grava(Nao);
    EXPECT_EQ(mesa.messageTexts().mid(int(antes) + 1),
              QStringList{"Você deseja dar entrada deste produto no estoque agora?"});
    ASSERT_EQ(produtos().size(), 1);
    EXPECT_EQ(linhasDe(teste.banco(), "SELECT Grupo, DescGrupo, SubGrupo, DescSubGrupo FROM Produto"),
              QStringList{"001|Motor|002|Velas"});
}
