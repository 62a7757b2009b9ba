#include "ArquivoPresoAposGravar.h"
#include "BancoDeTeste.h"
#include "Linhas.h"
#include "OrdemDoTab.h"
#include "Typing.h"

#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "workshop/EntradaDeNota.h"
#include "workshop/FrmEntradaProduto.h"
#include "workshop/FrmItemEntrada.h"
#include "workshop/Janelas.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <optional>

namespace {

constexpr int Sim = 6;
constexpr int Nao = 7;

class Notas : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasOficina();
        Sessao().MsgTitulo = "Oficina";
        banco().execute("INSERT INTO Fornecedores (Codigo, Fornecedor, Fantasia) VALUES ('00042', 'Auto Peças Ltda', 'Auto Peças')");
    }

    db::Database& banco() { return teste.banco(); }
    void produto(const QString& codigo, const QString& nome) {
        banco().execute("INSERT INTO Produto (Codigo, Produto) VALUES (?, ?)", {codigo, nome});
    }
    void estoqueAtual(const QString& codigo, const QVariant& atual) {
        grava(banco(), "EstoqueAtual", {{"Codigo", codigo}, {"Atual", atual}});
    }
    void item(const QString& codigo, const QString& nome, const QString& valor, const QString& icms, const QString& ipi,
              const QVariant& unidade = 1, const QVariant& quantidade = QVariant()) {
        grava(banco(), "Estoque",
              {{"Fornecedor", "00042"}, {"NotaFiscal", "NF-1"}, {"Codigo", codigo}, {"Produto", nome}, {"ValorTotal", valor},
               {"Icms", icms}, {"Ipi", ipi}, {"Unidade", unidade}, {"Quantidade", quantidade}});
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

}  // namespace

TEST_F(Notas, ItemsAreListedByNameWithTheTotalsOfTheirRates) {
    item("00000002", "PARAFUSO", "100,00", "17", "10");
    item("00000009", "ARRUELA", "50,00", "12", "0");
    item("00000003", "PORCA", "10,05", "17", "0");
    const ItensDaNota itens = LeItensDaNota(banco(), "00042", "NF-1");
    EXPECT_EQ(itens.linhas, (QStringList{"00000009 - ARRUELA", "00000002 - PARAFUSO", "00000003 - PORCA"}));
    EXPECT_EQ(itens.valor.toString(2), "160,05");
    // 17,00 + 6,00 + 1,7085: each item's ICMS is kept to four decimals.
    EXPECT_EQ(itens.icms.toString(4), "24,7085");
    EXPECT_EQ(itens.ipi.toString(2), "10,00");
    EXPECT_TRUE(NotaJaDigitada(banco(), "00042", "NF-1"));
    EXPECT_FALSE(NotaJaDigitada(banco(), "00042", "NF-2"));
}

TEST_F(Notas, ClosingAddsEachItemToTheStockOnHandAndRecordsTheCredit) {
    struct Caso {
        const char* codigo;
        QVariant atual;      // stored before the closing
        QVariant unidades;   // of the item
        QVariant porUnidade;
        const char* fica;    // Atual|AtualUnidade|QuantidadeUnidade after
    };
    const Caso casos[] = {
        {"00000001", 10, 5, 12, "15|180|12"},
        {"00000002", 3, 2, QVariant(), "5|5|1"},       // no pieces per unit: one
        {"00000003", QVariant(), 4, 2, "4|8|2"},       // no stock yet counts as none
        {"00000004", "2,5", "1,5", 1, "4|4|1"},        // fractional units
        {"00000006", 1, "0,5", 3, "1,5|4,5|3"},
    };
    for (const Caso& c : casos) {
        produto(c.codigo, "Peça");
        estoqueAtual(c.codigo, c.atual);
        item(c.codigo, "Peça", "10,00", "0", "0", c.unidades, c.porUnidade);
    }
    item("00000005", "Sem estoque", "10,00", "0", "0", 1);  // a product without stock row is skipped
    produto("00000005", "Sem estoque");

    FechamentoDaNota nota{"00042", "Auto Peças", "NF-1", QDate(2026, 12, 10), false, Currency::parse("50,00").value(),
                          Currency::parse("50,00").value(), Currency::parse("6,00").value(), Currency::parse("1,50").value()};
    FechaNota(banco(), nota);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(linhasDe(banco(), QString("SELECT Atual, AtualUnidade, QuantidadeUnidade FROM EstoqueAtual WHERE Codigo = '%1'")
                                        .arg(c.codigo)),
                  QStringList{c.fica});
    }
    EXPECT_EQ(linhasDe(banco(), "SELECT codigo, descfornecedor, nota, dataentrada, valornota, valoricmssub, totalcredito, "
                                "despesas, base FROM CreditoIcms"),
              QStringList{"00042|Auto Peças|NF-1|10/12/2026|50||6|1,5|50"});

    // The same invoice closed again meets its credit row: nothing more is written.
    EXPECT_THROW(FechaNota(banco(), nota), db::Error);
    EXPECT_EQ(linhasDe(banco(), "SELECT Atual FROM EstoqueAtual WHERE Codigo = '00000001'"), QStringList{"15"});
}

TEST_F(Notas, APackagingInvoiceChangesNoStock) {
    produto("00000001", "Caixa");
    estoqueAtual("00000001", 10);
    item("00000001", "Caixa", "10,00", "0", "0", 5);
    FechamentoDaNota nota;
    nota.fornecedor = "00042";
    nota.nota = "NF-1";
    nota.dataEntrada = QDate(2026, 12, 10);
    nota.embalagem = true;
    FechaNota(banco(), nota);
    EXPECT_EQ(linhasDe(banco(), "SELECT Atual FROM EstoqueAtual"), QStringList{"10"});
    EXPECT_EQ(linhasDe(banco(), "SELECT COUNT(*) FROM CreditoIcms"), QStringList{"1"});
}

namespace {

class JanelaDeEntrada : public Notas {
protected:
    void SetUp() override {
        Notas::SetUp();
        Clock::fix(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
        produto("00000001", "Filtro De Oleo");
        estoqueAtual("00000001", 10);
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
    }
    void TearDown() override {
        janela.LstProduto->clear();
        janela.unload();
        Clock::release();
    }
    void cabecalho(const QString& data = "10/12/26") {
        janela.TxtFornecedor->setFocus();
        typing::type("42");
        typing::press(Qt::Key_Return);
        typing::type("nf-1");
        typing::press(Qt::Key_Return);
        typing::type(data);
        typing::press(Qt::Key_Return);
    }
    void despesas(const QString& frete, const QString& sub, const QString& outras, const QString& total) {
        janela.TxtFrete->setFocus();
        for (const QString& valor : {frete, sub, outras, total}) {
            typing::type(valor);
            typing::press(Qt::Key_Return);
        }
    }
    // The item window adds 5 units of 12 pieces at 200,00, ICMS 12.
    void incluiItem() {
        mesa.onModal("FrmItemEntrada", [](ui::Form& tela) {
            auto& item = static_cast<FrmItemEntrada&>(tela);
            item.TxtCodigo->setText("1");
            int enter = 13;
            item.TxtCodigo_KeyPress(enter);
            item.TxtUnidade->setText("5");
            item.TxtQuantidade->setText("12");
            item.TxtValorUnitario->setText("200");
            item.TxtIcms->setText("12");
            item.CmdGravar_Click();
        });
        janela.CmdIncluir->click();
    }
    void valorDaNota(const QString& valor) {
        janela.CmdFecharNota->click();
        janela.TxtValor->setFocus();
        typing::type(valor);
        typing::press(Qt::Key_Return);
    }

    FrmEntradaProduto janela;
};

}  // namespace

TEST_F(JanelaDeEntrada, TheHeaderCompletesTheYearInThisCenturyAndLocksForANewInvoice) {
    cabecalho();
    EXPECT_EQ(janela.TxtFornecedor->text(), "00042");
    EXPECT_EQ(janela.LblDescFornecedor->text(), "Auto Peças");
    EXPECT_EQ(janela.TxtNotaFiscal->text(), "NF-1");
    EXPECT_EQ(janela.TxtData->text(), "10/12/2026");
    EXPECT_FALSE(janela.TxtFornecedor->isEnabled());
    EXPECT_TRUE(janela.TxtFrete->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), janela.ChkEmbalagem);
}

// The question whether to register a supplier not stored comes after a
// beep; No empties the box and keeps the focus in it.
TEST_F(JanelaDeEntrada, ASupplierNotStoredIsAskedAboutAfterABeep) {
    janela.TxtFornecedor->setFocus();
    typing::type("77");
    const int bipes = mesa.beeps();
    mesa.queueAnswer(Nao);
    typing::press(Qt::Key_Return);
    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(mesa.messages().front().text,
              QString::fromUtf8("ATENÇÃO!!! Este fornecedor não está cadastro. Deseja cadastrar?"));
    EXPECT_EQ(mesa.messages().front().style, 36);
    EXPECT_EQ(mesa.beeps(), bipes + 1);
    EXPECT_TRUE(janela.TxtFornecedor->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtFornecedor);
}

TEST_F(JanelaDeEntrada, AnInvoiceTypedBeforeIsNotOpenedAgain) {
    item("00000001", "Filtro De Oleo", "10,00", "0", "0");
    mesa.queueAnswer(Nao);
    cabecalho();
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Esta nota já consta como digitada. Deseja visualizá-la?"});
    EXPECT_EQ(mesa.messages().front().style, 324);
    EXPECT_TRUE(janela.TxtFornecedor->text().isEmpty());
    EXPECT_TRUE(janela.TxtFornecedor->isEnabled());
}

TEST_F(JanelaDeEntrada, TheProductsTotalMustBeGivenBeforeTheItems) {
    cabecalho();
    despesas("12.5", "", "", "0");
    EXPECT_EQ(janela.TxtFrete->text(), "12,50");
    EXPECT_EQ(janela.TxtIcmdSub->text(), "0,00");
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Atenção!!! Você deve preencher este campo para avançar p/ o próximo passo."});
    EXPECT_TRUE(janela.TxtValorTotal->text().isEmpty());
    typing::type("1500");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtValorTotal->text(), "1.500,00");
    EXPECT_FALSE(janela.TxtFrete->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), janela.CmdIncluir);
}

TEST_F(JanelaDeEntrada, TheClosingChecksTheValueAndHandsTheInvoiceToPayables) {
    cabecalho();
    despesas("50", "0", "10", "1000");
    incluiItem();
    EXPECT_EQ(janela.LstProduto->count(), 1);
    EXPECT_EQ(janela.LblValorNota->text(), "1.000,00");
    EXPECT_EQ(janela.LblValorIcms->text(), "120,00");

    // Nothing typed, then a cent off: refused, nothing written.
    valorDaNota("");
    valorDaNota("1060,01");
    EXPECT_EQ(mesa.messageTexts(), (QStringList(2, "Atenção!!! O valor informado não confere com o valor digitado. Verifique!!!")));
    EXPECT_TRUE(janela.TxtValor->text().isEmpty());
    EXPECT_EQ(janela.TxtBaseCalculo->text(), "1.000,00");
    EXPECT_EQ(janela.TxtValorIcms->text(), "0,00");

    NotaAPagar entregue;
    mesa.queueAnswer(1);  // OK to "Finalizando"
    mesa.queueAnswer(Sim);
    ui::registerForm("FrmLancCPDireto", [] {
        auto tela = std::make_unique<ui::Form>();
        tela->setObjectName("FrmLancCPDireto");
        return tela;
    });
    mesa.onModal("FrmLancCPDireto", [&entregue](ui::Form&) { entregue = Sessao().NotaAPagarEntregue; });
    valorDaNota("1060");
    EXPECT_EQ(mesa.messageTexts().mid(2), (QStringList{"Atenção!!! Finalizando lançamentos desta nota.",
                                                       "Atenção!!! Deseja lançar esta nota no contas a pagar?"}));
    EXPECT_EQ(Sessao().OrigemChamada, "EntradaProduto");
    EXPECT_EQ(entregue.Documento, "NF-1");
    EXPECT_EQ(entregue.Fornecedor, "00042");
    EXPECT_EQ(entregue.DescFornecedor, "Auto Peças");
    EXPECT_EQ(entregue.Data, QDate(2026, 12, 10));
    EXPECT_EQ(entregue.Total.toString(2), "1.060,00");
    // The payables entry reads the invoice's total again as it writes: the
    // items as stored then, and the charges typed here.
    ASSERT_TRUE(entregue.TotalAtual);
    EXPECT_EQ(entregue.TotalAtual(banco())->toString(2), "1.060,00");
    db::Database outra = teste.outraEstacao();
    grava(outra, "Estoque", {{"Fornecedor", "00042"}, {"NotaFiscal", "NF-1"}, {"Codigo", "00000001"}, {"ValorTotal", "15,00"}});
    EXPECT_EQ(entregue.TotalAtual(banco())->toString(2), "1.075,00");
    outra.execute("DELETE FROM Estoque");
    EXPECT_FALSE(entregue.TotalAtual(banco()));
    EXPECT_EQ(linhasDe(banco(), "SELECT Atual, AtualUnidade, QuantidadeUnidade FROM EstoqueAtual"), QStringList{"15|180|12"});
    EXPECT_EQ(linhasDe(banco(), "SELECT valornota, totalcredito, base FROM CreditoIcms"), QStringList{"1000|0|1000"});
    // Cleared for the next invoice.
    EXPECT_TRUE(janela.TxtFornecedor->text().isEmpty());
    EXPECT_EQ(janela.LstProduto->count(), 0);
    EXPECT_FALSE(janela.TxtValor->isVisible());
}

TEST_F(JanelaDeEntrada, AProductWithoutStockRowIsRefusedByTheItemWindow) {
    produto("00000002", "Correia");
    cabecalho();
    despesas("0", "0", "0", "100");
    mesa.onModal("FrmItemEntrada", [](ui::Form& tela) {
        auto& item = static_cast<FrmItemEntrada&>(tela);
        item.TxtCodigo->setText("2");
        int enter = 13;
        item.TxtCodigo_KeyPress(enter);
        EXPECT_TRUE(item.TxtCodigo->text().isEmpty());
        item.unload();
    });
    janela.CmdIncluir->click();
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Este produto não foi dado entrada no estoque"});
    EXPECT_EQ(janela.LstProduto->count(), 0);
}

TEST_F(JanelaDeEntrada, ItemsListedKeepTheWindowFromClearingOrClosing) {
    cabecalho();
    despesas("0", "0", "0", "100");
    incluiItem();
    janela.CmdLimpar_Click();
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Atenção!!! Você deve excluir o produto que você deu entrada ou fechar a nota."});
    EXPECT_EQ(janela.TxtFornecedor->text(), "00042");
    EXPECT_EQ(QApplication::focusWidget(), janela.CmdFecharNota);
}

// Tab goes through the header, the charges, the item buttons and the closing;
// each header box and each charge waits for the one before it, and clearing
// empties both, the header open again and the charges closed.
TEST_F(JanelaDeEntrada, TabGoesThroughTheHeaderAndChargesEachWaitingForTheOneBeforeAndClearingEmptiesThem) {
    EXPECT_EQ(ordemDoTab(janela, janela.TxtFornecedor),
              QStringList({"TxtFornecedor", "TxtNotaFiscal", "TxtData", "ChkEmbalagem", "TxtFrete", "TxtIcmdSub",
                           "TxtDespesas", "TxtValorTotal", "CmdIncluir", "CmdAlterar", "CmdExcluir", "CmdFecharNota",
                           "TxtBaseCalculo", "TxtValorIcms", "TxtValor", "LstProduto", "cmdPesquisa", "CmdLimpar",
                           "CmdFechar", "CmdCalendario1"}));
    janela.TxtData->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtFornecedor);

    cabecalho();
    janela.TxtValorTotal->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtFrete);
    typing::type("50");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtIcmdSub);

    janela.CmdLimpar_Click();
    for (const ui::TextBox* caixa : {janela.TxtFornecedor, janela.TxtNotaFiscal, janela.TxtFrete})
        EXPECT_TRUE(caixa->text().isEmpty()) << caixa->objectName().toStdString();
    EXPECT_TRUE(janela.LblDescFornecedor->text().isEmpty());
    EXPECT_EQ(janela.TxtData->text(), "__/__/____");
    for (const QWidget* aberto : std::initializer_list<const QWidget*>{janela.TxtFornecedor, janela.cmdPesquisa,
                                                                       janela.TxtNotaFiscal, janela.TxtData,
                                                                       janela.CmdCalendario1, janela.ChkEmbalagem})
        EXPECT_TRUE(aberto->isEnabled()) << aberto->objectName().toStdString();
    for (const QWidget* despesa : std::initializer_list<const QWidget*>{janela.TxtFrete, janela.TxtIcmdSub,
                                                                        janela.TxtDespesas, janela.TxtValorTotal})
        EXPECT_FALSE(despesa->isEnabled()) << despesa->objectName().toStdString();
}

// The item's value is its units at the unit value rounded once to the cent:
// by way of a double factor 340.789.802.516,6745 came out a cent higher.
TEST_F(JanelaDeEntrada, AnItemIsWorthItsUnitsAtTheUnitValueToTheCent) {
    FrmItemEntrada item(PapelDoItem::Inclui, {"00042", "NF-1", QDate(2026, 12, 10)});
    item.TxtUnidade->setText("5114803,65");
    item.TxtValorUnitario->setText("66628,13");
    EXPECT_EQ(item.LblValorTotal->text(), "340.789.802.516,67");
    item.TxtUnidade->setText("3");
    item.TxtValorUnitario->setText("0,29");
    EXPECT_EQ(item.LblValorTotal->text(), "0,87");
}

// The unit value is stored as its box shows it once left, and the item's
// value is worked out from that figure: whether the box was left before the
// item is included or the include is pressed (Alt+I) from the box itself.
TEST_F(JanelaDeEntrada, AnItemIsStoredWithTheUnitValueItsBoxShows) {
    for (const bool saiAntes : {false, true}) {
        SCOPED_TRACE(saiAntes ? "the box left first" : "included from the box");
        banco().execute("DELETE FROM Estoque");
        FrmItemEntrada item(PapelDoItem::Inclui, {"00042", "NF-1", QDate(2026, 12, 10)});
        ASSERT_TRUE(typing::showActive(item));
        item.TxtCodigo->setFocus();
        typing::type("1");
        typing::press(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), item.TxtUnidade);
        typing::type("3");
        item.TxtValorUnitario->setFocus();
        typing::type("1000,045");
        if (saiAntes) item.TxtIcms->setFocus();
        EXPECT_EQ(item.LblValorTotal->text(), "3.000,15");
        item.CmdGravar_Click();
        EXPECT_EQ(linhasDe(banco(), "SELECT valorunidade, ValorTotal FROM Estoque"), QStringList{"1000,05|3000,15"});
    }
}

// Changing an item shows its stored amounts; a change that touches nothing
// writes the same row back, pieces per unit left empty staying empty, so
// that the closing still counts one piece a unit. Deleting takes only the
// product.
TEST_F(JanelaDeEntrada, AChangedItemShowsItsAmountsAndWritesBackWhatWasNotTouched) {
    grava(banco(), "Estoque",
          {{"Fornecedor", "00042"}, {"NotaFiscal", "NF-1"}, {"Codigo", "00000001"}, {"Produto", "Filtro De Oleo"},
           {"Unidade", QVariant::fromValue(Currency::parse("1234,5").value())}, {"Quantidade", QVariant()},
           {"valorunidade", 2}, {"ValorTotal", 2469}, {"Icms", 12}, {"Ipi", 0}});
    const NotaDoItem nota{"00042", "NF-1", QDate(2026, 12, 10)};
    FrmItemEntrada item(PapelDoItem::Altera, nota);
    EXPECT_EQ(ordemDoTab(item, item.TxtCodigo).mid(0, 8),
              QStringList({"TxtCodigo", "TxtUnidade", "TxtQuantidade", "TxtValorUnitario", "TxtIcms", "TxtIpi",
                           "CmdGravar", "CmdFechar"}));
    item.TxtCodigo->setText("1");
    int enter = 13;
    item.TxtCodigo_KeyPress(enter);
    EXPECT_EQ(item.LblProduto->text(), "Filtro De Oleo");
    EXPECT_EQ(item.TxtUnidade->text(), "1.234,50");
    EXPECT_TRUE(item.TxtQuantidade->text().isEmpty());
    EXPECT_EQ(item.TxtValorUnitario->text(), "2,00");
    EXPECT_EQ(item.TxtIcms->text(), "12,00");
    EXPECT_EQ(item.TxtIpi->text(), "0,00");
    EXPECT_EQ(item.LblValorTotal->text(), "2.469,00");
    item.CmdGravar_Click();
    EXPECT_EQ(linhasDe(banco(), "SELECT Codigo, Produto, DataEntrada, Unidade, Quantidade, valorunidade, ValorTotal, "
                                "Icms, Ipi FROM Estoque"),
              QStringList{"00000001|Filtro De Oleo|10/12/2026|1234,5||2|2469|12|0"});

    FrmItemEntrada apaga(PapelDoItem::Exclui, nota);
    EXPECT_TRUE(apaga.TxtCodigo->isEnabled());
    for (const ui::TextBox* caixa :
         {apaga.TxtUnidade, apaga.TxtQuantidade, apaga.TxtValorUnitario, apaga.TxtIcms, apaga.TxtIpi})
        EXPECT_FALSE(caixa->isEnabled()) << caixa->objectName().toStdString();
}

// The same invoice stores the same rows whichever key left the supplier's
// box: a supplier left by Tab while another desk held the file (one busy
// message, the code kept unread), the file then let go, is read as the header
// is locked, so that its items and its closing store him with his zeros and
// his name, as Enter on the free file stores him.
TEST_F(JanelaDeEntrada, ASupplierLeftUnreadByTabIsStoredAsEnterStoresIt) {
    const QString ocupado = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    ui::registerForm("FrmLancCPDireto", [] {
        auto tela = std::make_unique<ui::Form>();
        tela->setObjectName("FrmLancCPDireto");
        return tela;
    });
    for (const bool tabNoArquivoPreso : {true, false}) {
        SCOPED_TRACE(tabNoArquivoPreso ? "Tab" : "Enter");
        for (const char* tabela : {"Estoque", "CreditoIcms"}) banco().execute(QStringLiteral("DELETE FROM ") + tabela);
        janela.TxtFornecedor->setFocus();
        const qsizetype vistas = mesa.messageTexts().size();
        {
            std::optional<ArquivoPreso> preso;
            if (tabNoArquivoPreso) preso.emplace(teste);
            typing::type("42");
            typing::press(tabNoArquivoPreso ? Qt::Key_Tab : Qt::Key_Return);
        }
        EXPECT_EQ(mesa.messageTexts().mid(vistas), tabNoArquivoPreso ? QStringList{ocupado} : QStringList{});
        janela.TxtNotaFiscal->setFocus();
        for (const char* texto : {"nf-1", "10/12/26"}) {
            typing::type(texto);
            typing::press(Qt::Key_Return);
        }
        despesas("50", "0", "10", "1000");
        incluiItem();
        mesa.queueAnswer(1);  // OK to "Finalizando"
        mesa.queueAnswer(Nao);
        valorDaNota("1060");
        EXPECT_EQ(linhasDe(banco(), "SELECT Fornecedor FROM Estoque"), QStringList{"00042"});
        EXPECT_EQ(linhasDe(banco(), "SELECT codigo, descfornecedor FROM CreditoIcms"), QStringList{"00042|Auto Peças"});
    }
}

// An item another desk changed since the item window showed it is neither
// written over nor deleted: the clerk is told so and what was typed stays;
// shown again, the same press changes or deletes it.
TEST_F(JanelaDeEntrada, AnItemAnotherDeskChangedSinceItWasShownIsNeitherWrittenOverNorDeleted) {
    const QString mudado =
        QStringLiteral("Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!");
    const NotaDoItem nota{"00042", "NF-1", QDate(2026, 12, 10)};
    for (const PapelDoItem papel : {PapelDoItem::Altera, PapelDoItem::Exclui}) {
        const bool exclui = papel == PapelDoItem::Exclui;
        SCOPED_TRACE(exclui ? "exclui" : "altera");
        banco().execute("DELETE FROM Estoque");
        grava(banco(), "Estoque",
              {{"Fornecedor", "00042"}, {"NotaFiscal", "NF-1"}, {"Codigo", "00000001"}, {"Produto", "Filtro De Oleo"},
               {"Unidade", 5}, {"Quantidade", 1}, {"valorunidade", 2}, {"ValorTotal", 10}, {"Icms", 12}, {"Ipi", 0}});
        FrmItemEntrada item(papel, nota);
        const auto mostra = [&] {
            item.TxtCodigo->setText("1");
            int enter = 13;
            item.TxtCodigo_KeyPress(enter);
            if (!exclui) item.TxtValorUnitario->setText("3,00");
        };
        const auto pressiona = [&] {
            if (exclui) mesa.queueAnswer(ui::vbYes);
            item.CmdGravar_Click();
        };
        mostra();
        teste.outraEstacao().execute("UPDATE Estoque SET Produto = 'Filtro Da Outra Mesa'");
        pressiona();
        EXPECT_EQ(mesa.messageTexts().last(), mudado);
        EXPECT_EQ(linhasDe(banco(), "SELECT valorunidade, Produto FROM Estoque"), QStringList{"2|Filtro Da Outra Mesa"});
        EXPECT_EQ(item.TxtCodigo->text(), "00000001");
        if (!exclui) {
            EXPECT_EQ(item.TxtValorUnitario->text(), "3,00");
        }

        mostra();
        pressiona();
        if (exclui) {
            EXPECT_TRUE(linhasDe(banco(), "SELECT Codigo FROM Estoque").isEmpty());
        } else {
            EXPECT_EQ(linhasDe(banco(), "SELECT valorunidade FROM Estoque"), QStringList{"3"});
        }
    }
}

namespace {

const QString TabelaAberta = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");

// The item window in its role: a second product included (one unit at
// 100,00), the first one's unit value changed to 300,00, or the first one
// deleted.
void comandoDoItem(ui::ScriptedDesktop& mesa, FrmEntradaProduto& janela, PapelDoItem papel) {
    mesa.onModal("FrmItemEntrada", [papel](ui::Form& tela) {
        auto& item = static_cast<FrmItemEntrada&>(tela);
        item.TxtCodigo->setText(papel == PapelDoItem::Inclui ? "2" : "1");
        int enter = 13;
        item.TxtCodigo_KeyPress(enter);
        if (papel == PapelDoItem::Inclui) {
            item.TxtUnidade->setText("1");
            item.TxtValorUnitario->setText("100");
        } else if (papel == PapelDoItem::Altera) {
            item.TxtValorUnitario->setText("300");
        }
        item.CmdGravar_Click();
    });
    if (papel == PapelDoItem::Exclui) mesa.queueAnswer(Sim);
    ui::CommandButton* botoes[] = {janela.CmdIncluir, janela.CmdAlterar, janela.CmdExcluir};
    botoes[int(papel)]->click();
}

}  // namespace

// An item's write reads the invoice back before its commit: a file another
// desk takes right after it meets nothing of it. The item is stored once,
// nothing is said, the list and the totals show the invoice as stored, and
// the closing takes the items' value from them.
TEST_F(JanelaDeEntrada, AnItemStoredIsListedWhateverAnotherDeskTakesRightAfterItsCommit) {
    produto("00000002", "Correia");
    estoqueAtual("00000002", 1);
    struct Caso {
        PapelDoItem papel;
        QStringList estoque;  // Codigo|ValorTotal
        QStringList lista;
        const char* valorDaNota;
        const char* icms;
        const char* digitado;  // the invoice's value, charges included; none: nothing to close
        const char* gravado;   // the items' value the closing records
    };
    const Caso casos[] = {
        {PapelDoItem::Inclui, {"00000001|1000", "00000002|100"}, {"00000002 - Correia", "00000001 - Filtro De Oleo"},
         "1.100,00", "120,00", "1160", "1100"},
        {PapelDoItem::Altera, {"00000001|1500"}, {"00000001 - Filtro De Oleo"}, "1.500,00", "180,00", "1560", "1500"},
        {PapelDoItem::Exclui, {}, {}, "0,00", "0,00", nullptr, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(int(c.papel));
        for (const char* tabela : {"Estoque", "CreditoIcms"}) banco().execute(QStringLiteral("DELETE FROM ") + tabela);
        janela.LstProduto->clear();
        janela.CmdLimpar_Click();
        cabecalho();
        despesas("50", "0", "10", "1000");
        incluiItem();
        const qsizetype vistas = mesa.messageTexts().size();
        {
            // Any read after the item's commit would meet the file held.
            ArquivoPresoAposGravar preso(teste);
            comandoDoItem(mesa, janela, c.papel);
            EXPECT_EQ(mesa.messageTexts().mid(vistas),
                      c.papel == PapelDoItem::Exclui ? QStringList{"Elimina o registro atual?"} : QStringList{});
            QStringList lista;
            for (int i = 0; i < janela.LstProduto->count(); ++i) lista << janela.LstProduto->item(i)->text();
            EXPECT_EQ(lista, c.lista);
            EXPECT_EQ(janela.LblValorNota->text(), c.valorDaNota);
            EXPECT_EQ(janela.LblValorIcms->text(), c.icms);
            EXPECT_EQ(janela.LblValorIpi->text(), "0,00");
        }
        EXPECT_EQ(linhasDe(banco(), "SELECT Codigo, ValorTotal FROM Estoque ORDER BY Codigo"), c.estoque);
        if (!c.digitado) continue;
        mesa.queueAnswer(1);  // OK to "Finalizando"
        mesa.queueAnswer(Nao);
        valorDaNota(c.digitado);
        EXPECT_EQ(mesa.messageTexts().mid(vistas), (QStringList{"Atenção!!! Finalizando lançamentos desta nota.",
                                                               "Atenção!!! Deseja lançar esta nota no contas a pagar?"}));
        EXPECT_EQ(linhasDe(banco(), "SELECT valornota FROM CreditoIcms"), QStringList{c.gravado});
    }
}

// The item window closed without writing while another desk holds the file
// leaves the invoice unread: told busy once, the totals as they were shown.
// The closing reads it first: told busy again while the file is held,
// nothing opened; once free it starts from the items' value as stored.
TEST_F(JanelaDeEntrada, TheClosingNeverStartsFromAnInvoiceLeftUnread) {
    cabecalho();
    despesas("50", "0", "10", "1000");
    incluiItem();
    const qsizetype vistas = mesa.messageTexts().size();
    {
        ArquivoPreso preso(teste);
        mesa.onModal("FrmItemEntrada", [](ui::Form& tela) { tela.unload(); });
        janela.CmdIncluir->click();
        EXPECT_EQ(mesa.messageTexts().mid(vistas), QStringList{TabelaAberta});
        EXPECT_EQ(janela.LblValorNota->text(), "1.000,00");
        janela.CmdFecharNota->click();
        EXPECT_EQ(mesa.messageTexts().mid(vistas), (QStringList{TabelaAberta, TabelaAberta}));
        EXPECT_FALSE(janela.TxtValor->isVisible());
    }
    janela.CmdFecharNota->click();
    EXPECT_EQ(janela.LblValorNota->text(), "1.000,00");
    EXPECT_EQ(janela.TxtBaseCalculo->text(), "1.000,00");
    mesa.queueAnswer(1);  // OK to "Finalizando"
    mesa.queueAnswer(Nao);
    janela.TxtValor->setFocus();
    typing::type("1060");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messageTexts().mid(vistas + 2), (QStringList{"Atenção!!! Finalizando lançamentos desta nota.",
                                                               "Atenção!!! Deseja lançar esta nota no contas a pagar?"}));
    EXPECT_EQ(linhasDe(banco(), "SELECT valornota FROM CreditoIcms"), QStringList{"1000"});
}
