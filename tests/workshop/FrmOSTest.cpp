/*
 * Checks the arithmetic of one item by itself and then the whole service order window over a
 * seeded workshop database with a fixed clock. The fixture opens the window, and its helpers fill
 * the header and enter items through the handlers that the boxes and buttons use. An order goes
 * from the header through the entry line to the list and the totals, and from there to saving,
 * changing, deleting, closing or printing. A scripted desktop hands out queued answers and lets a
 * handler play the user in a modal window. What is picked in such a window returns through the
 * shared session, so the handlers write there.
 */
#include "AberturaContada.h"
#include "ArquivoPresoAposGravar.h"
#include "ArquivoPresoAteEncontrar.h"
#include "BancoDeTeste.h"
#include "Clique.h"
#include "Disposicao.h"
#include "Linhas.h"
#include "NaCaixa.h"
#include "OrdemDoTab.h"
#include "Typing.h"

#include "core/BancoDados.h"
#include "core/Janelas.h"
#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"
#include "platform/value/Quantity.h"
#include "receivables/FrmObservacao.h"
#include "registries/Janelas.h"
#include "shell/Janelas.h"
#include "shell/VisRelatorio.h"
#include "workshop/ContaDoItem.h"
#include "workshop/FrmFechaOS.h"
#include "workshop/FrmOS.h"
#include "workshop/Janelas.h"
#include "workshop/OrdemServico.h"

#include <QApplication>
#include <QPlainTextEdit>

#include <gtest/gtest.h>
#include <optional>

namespace {

// The parsed value is taken without a check, so the text must be a valid amount, with a comma for
// the decimals and dots, if any, between the thousands, as in "5.114.803,65".
Currency reais(const char* texto) { return *Currency::parse(QString::fromUtf8(texto)); }

// Addition and discount are both worked out on the gross, not one on top of the other. In the
// first case 2 x 10 = 20, plus 10 % (2,00), less an amount of 5,00, gives 17,00.
TEST(ContaDoItemOS, AdditionAndDiscountAreAmountsOrPercentagesOfTheGross) {
    struct Caso {
        const char *quantidade, *unitario, *acrescimo;
        bool acrescimoReal;
        const char* desconto;
        bool descontoReal;
        const char* total;
    };
    const Caso casos[] = {
        {"2", "10", "10", false, "5", true, "17,00"},
        {"3", "3,33", "10", false, nullptr, false, "10,99"},  // 9,99 + 0,999
        {"1,5", "80", "0", false, "10", false, "108,00"},
        {"1", "100", nullptr, false, nullptr, false, "100,00"},  // empty boxes count as none
    };
    for (const Caso& c : casos) {
        // A null text stands for an empty box and becomes an absent value, which must count the
        // same as zero.
        const auto opcional = [](const char* t) { return t ? std::optional<Currency>(reais(t)) : std::nullopt; };
        const ContaDoItem conta = CalculaContaDoItem(reais(c.quantidade), reais(c.unitario), opcional(c.acrescimo),
                                                     c.acrescimoReal, opcional(c.desconto), c.descontoReal);
        EXPECT_EQ(conta.total().toString(2, true), QString::fromLatin1(c.total)) << c.quantidade << " x " << c.unitario;
    }
    const ContaDoItem fracao = CalculaContaDoItem(reais("3"), reais("3,33"), reais("10"), false, std::nullopt, false);
    // The total keeps four decimals, 9,99 + 0,999 = 10,9890; rounding to 10,99 happens only when
    // it is turned into text.
    EXPECT_EQ(fracao.total(), Currency::fromRaw(109890));
    // Beyond fifteen digits a unit price taken as a double factor gave ...516,6750.
    const ContaDoItem grande =
        CalculaContaDoItem(reais("5.114.803,65"), reais("66.628,13"), std::nullopt, false, std::nullopt, false);
    EXPECT_EQ(grande.bruto, reais("340.789.802.516,6745"));
}

// A discount exactly at its limit, or at the discount the item was authorised
// before, is not above it.
TEST(ContaDoItemOS, TheDiscountLimitCountsTheGrossAndWhatTheItemHadBefore) {
    struct Caso {
        const char* unitario;
        const char* desconto;
        bool real;
        const char* maximo;
        const char* anterior;
        bool anteriorReal;
        bool excede;
    };
    const Caso casos[] = {
        {"100", "20", true, "10", "0", false, false},     // gross 200: 10 % is 20,00
        {"100", "10", false, "10", "0", false, false},
        {"100", "20,01", true, "10", "0", false, true},
        {"100", "30", false, "10", "30", false, false},   // authorised once, kept
        {"100", "31", false, "10", "30", false, true},
        {"100", "60", true, "10", "60", true, false},     // the earlier discount was an amount
        {"100", "200", true, "100", "0", false, false},   // a service by its code: up to the gross
        {"100", "200,01", true, "100", "0", false, true},
        {"100", "0,01", true, "0", "0", false, true},     // no limit: any discount asks
        {"50", "3,30", true, "3,3", "0", false, false},   // 3,3 % of 100,00
        {"50", "3,31", true, "3,3", "0", false, true},
        {"50", "20,01", true, "10", "20,01", true, false},  // the amount the item had
        {"50", "20,02", true, "10", "20,01", true, true},
        {"50", "7,70", true, "0", "7,7", false, false},   // the percentage the item had
    };
    for (const Caso& c : casos) {
        // The quantity is 2 in all the cases, so the gross is twice the unit price: 200,00 for
        // "100" and 100,00 for "50".
        const ContaDoItem conta =
            CalculaContaDoItem(reais("2"), reais(c.unitario), std::nullopt, false, reais(c.desconto), c.real);
        const Quantity maximo = *Quantity::parse(QString::fromUtf8(c.maximo));
        // The larger of two allowances counts: the limit, a percentage of the gross, and the
        // earlier discount, which is an amount or a percentage according to its flag. With a gross
        // of 200,00, a limit of 10 % and an earlier 30 %, a discount of 30 % passes and 31 % does
        // not.
        EXPECT_EQ(DescontoExcedeLimite(conta, maximo, reais(c.anterior), c.anteriorReal), c.excede) << c.desconto;
    }
}

// The order window over a small workshop: customer 0001, salesman 001,
// vehicle ABC1234, product 00000001 (limit 10 %, 10 in stock, priced),
// product 00000002 (7 in stock), kit 00000009 of two of each, service 007.
class OrdemDeServicoJanela : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasNucleo();
        RegistraJanelasCadastros();
        RegistraJanelasShell();
        RegistraJanelasOficina();
        Clock::fix(QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
        Sessao().UsuarioAtual = "ANA";
        const db::Database& banco = teste.banco();
        grava(banco, "Clientes", {{"Codigo", "0001"}, {"Nome", "Joao Da Silva"}, {"Cidade", "Curitiba"}});
        grava(banco, "Clientes", {{"Codigo", "0002"}, {"Nome", "Maria Souza"}, {"Cidade", "Londrina"}});
        grava(banco, "Vendedor", {{"codigo", "001"}, {"nome", "Carlos"}});
        grava(banco, "Vendedor", {{"codigo", "007"}, {"nome", "Pedro"}});
        grava(banco, "Veiculo", {{"placa", "ABC1234"}, {"caminhao", "Scania 113"}});
        produto("00000001", "Parafuso", 10, "10");
        // An empty limit, which has to behave as a limit of zero and not as no limit.
        produto("00000002", "Porca", QVariant(), "7");
        // This product has a stock row that says zero, while the next one has no stock row at all.
        // The window tells the two apart with different messages.
        produto("00000003", "Arruela", 5, "0");
        produto("00000004", "Sem Estoque", 5, nullptr);
        grava(banco, "Produto", {{"Codigo", "00000009"}, {"Produto", "Kit Freio"}, {"Sistema", true}});
        grava(banco, "TabelaPreco", {{"Codigo", "00000009"}, {"ValorUnitario", "100"}});
        // The two parts carry different limits, 15 and 12, and the kit has to take the lower one.
        // It needs two of each part, so the stock of 10 and 7 makes three kits.
        grava(banco, "Sistema", {{"Codigo", "00000009"}, {"CodProduto", "00000001"}, {"Quantidade", 2}, {"Desconto", 15}});
        grava(banco, "Sistema", {{"Codigo", "00000009"}, {"CodProduto", "00000002"}, {"Quantidade", 2}, {"Desconto", 12}});
        grava(banco, "Servicos", {{"Codigo", "007"}, {"Descricao", "Alinhamento"}, {"Valor", "50"}});
        // Shown only after the rows are in place, and made active because many tests look at which
        // box has the focus.
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
    }
    void TearDown() override {
        // Cleared before the unload so that there are no changes left to ask about.
        janela.Alterado = false;
        janela.unload();
        Clock::release();
    }

    void produto(const char* codigo, const char* nome, const QVariant& desconto, const char* estoque) {
        const db::Database& banco = teste.banco();
        grava(banco, "Produto", {{"Codigo", codigo}, {"Produto", nome}, {"DescMarca", "Ciser"}, {"Desconto", desconto}});
        // A null stock writes no row, which means that the product never came into stock; "0"
        // writes a row with nothing left.
        if (estoque) grava(banco, "EstoqueAtual", {{"Codigo", codigo}, {"Atual", estoque}});
        grava(banco, "TabelaPreco", {{"Codigo", codigo}, {"ValorUnitario", "20"}, {"Preco2", "18"}});
    }

    // Fills the boxes directly, without leaving them, so the lookups do not run. A test that needs
    // the customer's sale limit has to call the LostFocus handler itself.
    void cabecalho(const char* cliente = "0001") {
        janela.cabecalho->TxtVeiculo->setText("ABC1234");
        janela.cabecalho->TxtDescVeiculo->setText("Scania 113");
        janela.cabecalho->TxtKilometragem->setText("001234");
        janela.cabecalho->TxtCliente->setText(cliente);
        janela.cabecalho->TxtVendedor->setText("001");
        janela.cabecalho->TxtDescVendedor->setText("Carlos");
    }
    ui::CommandButton* botaoDe(TipoItem tipo) {
        return tipo == TipoItem::Produto   ? janela.grade->CmdIncluirProduto
               : tipo == TipoItem::Servico ? janela.grade->CmdIncluirServico
                                           : janela.grade->CmdIncluirSistema;
    }
    // The code accepted as leaving its box does; false when it was refused.
    bool aceita(TipoItem tipo, const char* codigo) {
        // A refusal shows itself as a message, so an unchanged count means that the code was
        // accepted. The count is taken before the click, so a message caused by opening the entry
        // line also counts as a refusal.
        const auto antes = mesa.messages().size();
        botaoDe(tipo)->click();
        janela.grade->TxtProduto->setText(codigo);
        janela.grade->TxtProduto_LostFocus();
        return mesa.messages().size() == antes;
    }
    // An item typed in full and put into the list with Yes.
    void item(TipoItem tipo, const char* codigo, const char* quantidade, const char* unitario,
              const char* desconto = "0,00", bool real = false) {
        // The ASSERT only leaves this helper, not the test that called it. The messages so far are
        // printed to show why the code was refused.
        ASSERT_TRUE(aceita(tipo, codigo)) << codigo << mesa.messageTexts().join('|').toStdString();
        janela.grade->TxtValorUnitario->setText(unitario);
        janela.grade->TxtQuantidade->setText(quantidade);
        janela.grade->TxtAcrescimo->setText("0,00");
        janela.grade->TxtDesconto->setText(desconto);
        // The sign beside the box tells the window how to read the discount: "$" as an amount, "%"
        // as a percentage.
        janela.grade->LblPercD->setText(real ? "$" : "%");
        janela.grade->CalculaItem();
        // The Yes is queued first because the question comes up inside IncluiItem.
        mesa.queueAnswer(ui::vbYes);
        janela.grade->IncluiItem();
    }
    QStringList mensagens() const { return mesa.messageTexts(); }

    // The window is declared last, so it is destroyed before the desktop and the database it uses.
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmOS janela;
};

TEST_F(OrdemDeServicoJanela, ANewOrderHasTheNextNumberTodayAndOnlyItsNewOrderCommands) {
    EXPECT_EQ(janela.cabecalho->LblCodigo->text(), "000001");
    EXPECT_EQ(janela.cabecalho->TxtData->text(), "10/03/2026");
    EXPECT_EQ(janela.totais->LblItens->text(), "Nenhum item incluído.");
    EXPECT_TRUE(janela.CmdGravar->isEnabled());
    EXPECT_TRUE(janela.CmdFinalizar->isEnabled());
    EXPECT_FALSE(janela.CmdAlterar->isEnabled());
    EXPECT_FALSE(janela.CmdExcluir->isEnabled());
    EXPECT_FALSE(janela.cmdImprimir->isEnabled());
    EXPECT_FALSE(janela.CmdDesconto->isEnabled());
    EXPECT_FALSE(janela.grade->TxtProduto->isVisible());
    EXPECT_FALSE(janela.Alterado);
}

// An order opened while another desk holds the file waits for it once (its
// settings), not again for the next number it proposes nor once more per
// box, and says so once; once the file is free its boxes find their codes.
TEST_F(OrdemDeServicoJanela, OpenedOnAHeldFileItWaitsOnce) {
    // A second window, opened on the held file, since the fixture's own was already open before
    // that. TearDown does not know it, so the test has to unload it too.
    FrmOS ordem;
    const AberturaContada aberta = abreNoArquivoPreso(ordem, teste, mesa);
    EXPECT_EQ(aberta.encontros, 1);
    EXPECT_EQ(aberta.ditas, QStringList{ArquivoOcupadoDito});
    ASSERT_TRUE(typing::showActive(ordem));
    // Counted after the opening, so the check further down covers only what the lookup says once
    // the file is free.
    const qsizetype ditas = mesa.messageTexts().size();
    ordem.cabecalho->TxtVeiculo->setFocus();
    typing::type("ABC1234");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(ordem.cabecalho->TxtDescVeiculo->text(), "Scania 113");
    EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList());
    ordem.Alterado = false;
    ordem.unload();
}

// An order opened while another desk holds the file proposes no number it
// could not read (not the first one, stored already): once the file is
// free the next order cleared shows the next free number.
TEST_F(OrdemDeServicoJanela, OpenedOnAHeldFileItProposesNoNumberItCouldNotRead) {
    // One order is stored already, so 000001 would be a wrong proposal and 000002 is the next free
    // number.
    grava(teste.banco(), "OrdemServico", {{"Codigo", "000001"}, {"Cliente", "0001"}, {"Finalizado", "N"}});
    FrmOS ordem;
    const AberturaContada aberta = abreNoArquivoPreso(ordem, teste, mesa);
    // Without a meeting with the held file the empty number below would prove nothing.
    ASSERT_GT(aberta.encontros, 0);
    EXPECT_EQ(ordem.cabecalho->LblCodigo->text(), QString());
    ASSERT_TRUE(typing::showActive(ordem));
    ordem.CmdLimpar_Click();
    EXPECT_EQ(ordem.cabecalho->LblCodigo->text(), "000002");
    ordem.Alterado = false;
    ordem.unload();
}

TEST_F(OrdemDeServicoJanela, TheHeaderIsCheckedInOrderAndTheFirstGapIsNamed) {
    // The salesman is missing as well as the customer, yet only the customer is named and gets the
    // focus: the check stops at the first gap.
    janela.cabecalho->TxtVeiculo->setText("ABC1234");
    janela.cabecalho->TxtKilometragem->setText("000010");
    janela.CmdGravar_Click();
    EXPECT_EQ(mensagens(), QStringList{"Por favor, selecione um cliente."});
    EXPECT_EQ(QApplication::focusWidget(), janela.cabecalho->TxtCliente);
    EXPECT_EQ(linhasDe(teste.banco(), "SELECT Codigo FROM OrdemServico").size(), 0);
}

TEST_F(OrdemDeServicoJanela, IncludeCommandsWaitForTheSalesman) {
    janela.cabecalho->TxtCliente->setText("0001");
    // With no salesman yet the entry line stays closed and the focus goes to the box to be filled.
    janela.grade->CmdIncluirProduto->click();
    EXPECT_FALSE(janela.grade->incluindoItem());
    EXPECT_EQ(QApplication::focusWidget(), janela.cabecalho->TxtVendedor);
    cabecalho();
    // Opening the entry line pushes the list down to make room. Its position is compared to show
    // that a second opening does not push it further and that clearing twice does not pull it
    // above where it began.
    const int topo = janela.grade->LstProduto->y();
    janela.grade->CmdIncluirServico->click();
    const int aberta = janela.grade->LstProduto->y();
    janela.grade->CmdIncluirServico->click();
    EXPECT_TRUE(janela.grade->incluindoItem());
    EXPECT_EQ(janela.grade->LblProdutoL->text(), "Serviço");
    EXPECT_EQ(janela.grade->Label2->text(), "Mecânico");
    EXPECT_GT(aberta, topo);
    EXPECT_EQ(janela.grade->LstProduto->y(), aberta);  // moved once
    janela.CmdLimpar_Click();
    janela.CmdLimpar_Click();
    EXPECT_FALSE(janela.grade->incluindoItem());
    EXPECT_EQ(janela.grade->LstProduto->y(), topo);
}

TEST_F(OrdemDeServicoJanela, AcceptingAnItemChecksItsKindStockAndPrice) {
    cabecalho();
    struct Caso {
        TipoItem tipo;
        const char* codigo;
        const char* mensagem;  // none: accepted
        const char* estoque;
        int limite;
    };
    // Message, stock shown and discount limit for each kind of code. The kit's code is no product
    // and a product's code is no kit, so "9" and "1" are each refused under the other kind. A
    // short code is completed with zeros before it is sought.
    const Caso casos[] = {
        {TipoItem::Produto, "1", nullptr, "10", 10},
        {TipoItem::Produto, "2", nullptr, "7", 0},  // an empty limit is none
        {TipoItem::Produto, "9", "Atenção!!! Este produto não está cadastrado.", "", 0},
        {TipoItem::Sistema, "1", "Atenção!!! Este sistema não está cadastrado.", "", 0},
        {TipoItem::Sistema, "9", nullptr, "3", 12},  // min(10/2, 7/2), the lowest part limit
        {TipoItem::Produto, "3", "Atenção!!! Não existe unidades deste produto no estoque.", "0", 5},
        {TipoItem::Produto, "4", "Atenção!!! Não foi dado a entrada deste produto no estoque.", "", 5},
        {TipoItem::Servico, "7", nullptr, "", 100},
        {TipoItem::Servico, "8", "Atenção!!! Este serviço não está cadastrado.", "", 0},
    };
    for (const Caso& c : casos) {
        janela.grade->TxtProduto->clear();
        const auto antes = mesa.messages().size();
        const bool aceito = aceita(c.tipo, c.codigo);
        const auto& novas = mesa.messages();
        if (!c.mensagem) {
            EXPECT_TRUE(aceito) << c.codigo;
            EXPECT_EQ(novas.size(), antes) << c.codigo;
            // The limit is compared for accepted codes only, as a percentage: 10 is the product's
            // own, 12 the kit's and 100 the service's.
            EXPECT_EQ(janela.grade->descontoMaximo(), Quantity::fromUnits(c.limite)) << c.codigo;
        } else {
            ASSERT_EQ(novas.size(), antes + 1) << c.codigo;
            EXPECT_EQ(novas.back().text, QString::fromUtf8(c.mensagem));
        }
        // The stock is shown even for a code refused for having none: the third product shows "0".
        // Services are left out, and so are the cases whose expected stock is empty.
        if (c.tipo != TipoItem::Servico && *c.estoque) {
            EXPECT_EQ(janela.grade->LblEstoque->text(), c.estoque) << c.codigo;
        }
    }
    // The last case was a service, whose codes have three digits, so the code box now takes no
    // more than that.
    EXPECT_EQ(janela.grade->TxtProduto->maxLength(), 3);

    // The stock of the kit's parts runs out: no complete kit.
    teste.banco().execute("UPDATE EstoqueAtual SET Atual = 1 WHERE Codigo = '00000002'");
    // One piece left of a part that each kit needs twice makes no whole kit, however many there
    // are of the other part.
    janela.grade->TxtProduto->clear();
    EXPECT_FALSE(aceita(TipoItem::Sistema, "9"));
    EXPECT_EQ(mensagens().last(), "Atenção!!! Não existe nenhum sistema completo no estoque.");
    // A product priced nowhere is refused after its stock is shown.
    teste.banco().execute("DELETE FROM TabelaPreco WHERE Codigo = '00000001'");
    janela.grade->TxtProduto->clear();
    EXPECT_FALSE(aceita(TipoItem::Produto, "1"));
    EXPECT_EQ(mensagens().last(), "Atenção!!! Não foi definido preço para este produto. Verifique.");
    // The refused code stays in the box, already completed with its zeros, so that it can be
    // corrected.
    EXPECT_EQ(janela.grade->TxtProduto->text(), "00000001");
}

// A message box as on the desk: a window of its own that takes the focus
// while it is open and gives it back to the window when it closes.
class MesaComCaixas : public ui::ScriptedDesktop {
public:
    // Puts a real window in front while the question is answered, so that the window under test
    // loses the activation and gets it back, with the focus events this brings. The base class
    // still records the text and picks the scripted answer.
    int messageBox(const QString& text, int style, const QString& title) override {
        // Taken before the box is shown, as the box becomes the active window. It is null when
        // none was active, and then there is nothing to give the focus back to.
        QWidget* janela = QApplication::activeWindow();
        QWidget caixa;
        caixa.show();
        caixa.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&caixa));
        const int resposta = ScriptedDesktop::messageBox(text, style, title);
        caixa.close();
        if (janela) {
            janela->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(janela));
        }
        return resposta;
    }
};

// An item's code confirmed by Enter while another desk holds the file: one
// busy message and the code stays as typed; once the file is free the same
// Enter lays it out with its zeros and takes it.
TEST_F(OrdemDeServicoJanela, AnItemCodeConfirmedOnAHeldFileStaysAsTypedUntilItIsRead) {
    cabecalho();
    botaoDe(TipoItem::Servico)->click();
    janela.grade->TxtProduto->setText("7");
    const qsizetype vistas = mensagens().size();
    int enter = ui::vbKeyReturn;
    {
        // Held for this one key press; the block ends before the messages are read and before the
        // second try.
        const ArquivoPreso preso(teste);
        janela.grade->TxtProduto_KeyPress(enter);
    }
    const QStringList ditas = mensagens().mid(vistas);
    ASSERT_EQ(ditas.size(), 1) << ditas.join('\n').toStdString();
    EXPECT_TRUE(DizArquivoPreso(ditas.front()));
    EXPECT_EQ(janela.grade->TxtProduto->text(), "7");

    // The key is set again, so that the second press does not depend on what the first did with
    // it.
    enter = ui::vbKeyReturn;
    janela.grade->TxtProduto_KeyPress(enter);
    EXPECT_EQ(mensagens().mid(vistas + 1), QStringList());
    EXPECT_EQ(janela.grade->TxtProduto->text(), "007");
}

// A kit the price table lacks is refused once, whichever way the user tries
// to leave its code: the focus stays on the code, which is kept to be
// corrected, and the price chooser never opens.
TEST_F(OrdemDeServicoJanela, AKitWithoutAPriceIsRefusedOnceAndKeepsTheFocusOnItsCode) {
    teste.banco().execute("DELETE FROM TabelaPreco WHERE Codigo = '00000009'");
    cabecalho();
    // While this desktop is in use, messages and modal windows are recorded on it, so the checks
    // below read caixas and not mesa.
    MesaComCaixas caixas;
    // The chooser left with Esc, were it to open.
    caixas.onModal("FrmMostraPreco", [](ui::Form&) {});
    janela.grade->CmdIncluirSistema->click();
    janela.grade->TxtProduto->setFocus();
    typing::type("9");
    // Three ways of leaving the box, tried one after the other on the same refused code. All must
    // bring the focus back, and together they may cause only one message.
    const std::pair<const char*, std::function<void()>> saidas[] = {
        {"Enter", [] { typing::press(Qt::Key_Return); }},
        {"Tab", [] { typing::press(Qt::Key_Tab); }},
        {"clique no nome", [this] { QTest::mouseClick(janela.grade->TxtDescProduto, Qt::LeftButton); }},
    };
    for (const auto& [saida, sai] : saidas) {
        SCOPED_TRACE(saida);
        sai();
        EXPECT_EQ(QApplication::focusWidget(), janela.grade->TxtProduto);
        EXPECT_EQ(janela.grade->TxtProduto->text(), "00000009");
        EXPECT_EQ(janela.grade->TxtDescProduto->text(), "Kit Freio");
    }
    EXPECT_EQ(caixas.messageTexts(), QStringList{"Atenção!!! Não foi definido preço para este produto. Verifique."});
    EXPECT_TRUE(caixas.modalWindows().isEmpty());

    // Another code is accepted as ever.
    janela.grade->TxtProduto->clear();
    janela.grade->CmdIncluirProduto->click();
    typing::type("1");
    typing::press(Qt::Key_Return);
    // Still only the kit's refusal: the accepted product added no message, and the price chooser
    // opened for it alone.
    EXPECT_EQ(caixas.messageTexts().size(), 1);
    EXPECT_EQ(janela.grade->TxtDescProduto->text(), "Parafuso");
    EXPECT_EQ(caixas.modalWindows(), QStringList{"FrmMostraPreco"});
}

TEST_F(OrdemDeServicoJanela, ItemsFillTheListTheTotalsAndTheCount) {
    cabecalho();
    item(TipoItem::Produto, "1", "3", "20,00");
    item(TipoItem::Servico, "7", "1", "50,00");
    ASSERT_EQ(janela.grade->LstProduto->count(), 2);
    // The row's text is compared with the one LinhaDoItem builds from the stored item, so the list
    // and the item behind it cannot drift apart unseen.
    EXPECT_EQ(janela.grade->LstProduto->item(0)->text(), LinhaDoItem(janela.grade->itens()[0]));
    EXPECT_EQ(janela.totais->LblItens->text(), "1 produto e 1 serviço incluídos.");
    // 3 x 20,00 + 1 x 50,00 = 110,00. After the change below the first line is 2 x 20,00 and the
    // total 90,00.
    EXPECT_EQ(janela.totais->TxtSubTotal->text(), "110,00");
    EXPECT_EQ(janela.totais->TxtTotal->text(), "110,00");
    EXPECT_TRUE(janela.CmdDesconto->isEnabled());
    EXPECT_TRUE(janela.Alterado);

    // The same code again changes its line.
    item(TipoItem::Produto, "1", "2", "20,00");
    // The code is found among the items and its line replaced, so the count stays at 2 and the
    // question speaks of changing and not of including.
    EXPECT_EQ(janela.grade->LstProduto->count(), 2);
    EXPECT_EQ(mensagens().last(), "Deseja alterar este produto?");
    EXPECT_EQ(janela.totais->TxtTotal->text(), "90,00");

    // Brought back by a click on its line, the service shows its amounts.
    janela.grade->CmdIncluir_Click(TipoItem::Produto);
    janela.grade->LstProduto->setCurrentRow(1);
    janela.grade->LstProduto_Click();
    EXPECT_EQ(janela.grade->tipoItem(), TipoItem::Servico);
    EXPECT_EQ(janela.grade->TxtProduto->text(), "007");
    EXPECT_EQ(janela.grade->TxtValorUnitario->text(), "50,00");
    EXPECT_EQ(janela.grade->TxtValorTotal->text(), "50,00");
}

TEST_F(OrdemDeServicoJanela, AnItemOrTheOrderSetsTheOrderAdjustmentsBackToNothing) {
    cabecalho();
    item(TipoItem::Produto, "1", "3", "20,00");
    item(TipoItem::Produto, "2", "2", "20,00");
    // The value is a percentage unless gDescontoReal is set: 10 % of 60,00 + 40,00 is 10,00. The
    // totals are recalculated by hand because the member was written directly.
    janela.totais->gDesconto = reais("10");
    janela.CalcularTotais();
    EXPECT_EQ(janela.totais->TxtDescontos->text(), "10,00");
    EXPECT_EQ(janela.totais->TxtTotal->text(), "90,00");

    // Enter on an item's total asks first; Cancel keeps the discount.
    ASSERT_TRUE(aceita(TipoItem::Produto, "2"));
    // The window first asks whether the order's adjustments may go back to nothing. Cancel stops
    // there, so the item is not included and the discount stays.
    mesa.queueAnswer(ui::vbCancel);
    int enter = '\r';
    janela.grade->TxtValorTotal_KeyPress(enter);
    EXPECT_EQ(janela.totais->gDesconto, reais("10"));
    // Two questions come up in a row, so two answers are queued in that order: OK to the loss of
    // the adjustments, then Yes to the item.
    mesa.queueAnswer(ui::vbOK);
    mesa.queueAnswer(ui::vbYes);
    enter = '\r';
    janela.grade->TxtValorTotal_KeyPress(enter);
    EXPECT_EQ(janela.totais->gDesconto, Currency());
    EXPECT_EQ(janela.totais->TxtDescontos->text(), "0,00");

    // Removing every item empties the totals.
    for (int i = 0; i < 2; ++i) {
        janela.grade->LstProduto->setCurrentRow(0);
        mesa.queueAnswer(ui::vbYes);
        janela.CmdExcluirItem_Click();
    }
    // With no items left the totals are blank, not "0,00", and the adjustments cannot be opened.
    EXPECT_EQ(janela.totais->LblItens->text(), "Nenhum item incluído.");
    EXPECT_TRUE(janela.totais->TxtTotal->text().isEmpty());
    EXPECT_FALSE(janela.CmdAcrescimo->isEnabled());
}

TEST_F(OrdemDeServicoJanela, ADiscountAboveTheLimitNeedsAManagerOfLevelOneToThree) {
    cabecalho();
    struct Caso {
        int resposta;
        const char* senha;
        const char* nivel;
        bool fica;
        const char* mensagem;
    };
    // The user's answer, the outcome and level left by the password window, whether the discount
    // stays, and the message that follows. In the last case the password would have been right, so
    // it is the No alone that takes the discount away.
    const Caso casos[] = {
        {ui::vbYes, "Sim", "3", true, nullptr},
        {ui::vbYes, "Sim", "4", false, "Atenção!!! Não é permitido para este nível de usuário."},
        {ui::vbYes, "Nao", "1", false, nullptr},
        {ui::vbNo, "Sim", "1", false, nullptr},
    };
    for (const Caso& c : casos) {
        janela.grade->TxtProduto->clear();
        ASSERT_TRUE(aceita(TipoItem::Produto, "1"));
        // Stands in for the password window: its result reaches the order window only through
        // these two session values.
        mesa.onModal("FrmSenhaGeral", [&c](ui::Form&) {
            Sessao().SenhaConfirmada = c.senha;
            Sessao().NivelAtual = c.nivel;
        });
        janela.grade->TxtValorUnitario->setText("100,00");
        janela.grade->TxtQuantidade->setText("2");
        janela.grade->TxtAcrescimo->setText("0,00");
        // 25,00 on a gross of 2 x 100,00 is above the 20,00 that the limit of 10 % allows.
        janela.grade->TxtDesconto->setText("25,00");
        janela.grade->LblPercD->setText("$");
        mesa.queueAnswer(c.resposta);
        // The discount is checked on the way from its box to the total, so the focus has to be put
        // there first and then moved on.
        janela.grade->TxtDesconto->setFocus();
        janela.grade->TxtValorTotal->setFocus();
        // The messages add up over the loop. The place of the case in the table, plus one, is how
        // often the limit question must have been asked: once per case.
        EXPECT_EQ(mensagens().filter("Atenção!!! O desconto permitido para este produto é de no máximo 10,00%.\r\r"
                                     "Para efetuar").size(),
                  &c - casos + 1);
        if (c.mensagem) { EXPECT_EQ(mensagens().last(), QString::fromUtf8(c.mensagem)); }
        EXPECT_EQ(janela.grade->TxtDesconto->text(), c.fica ? "25,00" : "") << c.nivel;
        EXPECT_EQ(janela.grade->TxtValorTotal->text(), c.fica ? "175,00" : "200,00") << c.nivel;
        // The session outlives the case, so the level is put back before the next one.
        Sessao().NivelAtual = "1";
    }
}

TEST_F(OrdemDeServicoJanela, IncludingAnItemChecksTheDiscountEvenWhenTheTotalBoxWasSkipped) {
    cabecalho();
    ASSERT_TRUE(aceita(TipoItem::Produto, "1"));
    janela.grade->TxtValorUnitario->setText("100,00");
    janela.grade->TxtQuantidade->setText("1");
    janela.grade->TxtDesconto->setText("50,00");
    // CalculaItem and IncluiItem are called with no visit to the total box, the usual place of the
    // check. Including the item has to ask by itself: 50 % is above the limit of 10 %, and the No
    // empties the discount and brings the total back to 100,00.
    janela.grade->CalculaItem();
    mesa.queueAnswer(ui::vbNo);
    janela.grade->IncluiItem();
    EXPECT_TRUE(janela.grade->itens().empty());
    EXPECT_TRUE(janela.grade->TxtDesconto->text().isEmpty());
    EXPECT_EQ(janela.grade->TxtValorTotal->text(), "100,00");

    // A discount authorised once is not asked for again.
    janela.grade->TxtDesconto->setText("50,00");
    mesa.onModal("FrmSenhaGeral", [](ui::Form&) {
        Sessao().SenhaConfirmada = "Sim";
        Sessao().NivelAtual = "2";
    });
    // The first Yes agrees to the password and the second puts the item into the list. The count
    // below allows for these two questions and no third one.
    mesa.queueAnswer(ui::vbYes);
    mesa.queueAnswer(ui::vbYes);
    const auto antes = mesa.messages().size();
    janela.grade->CalculaItem();
    janela.grade->IncluiItem();
    ASSERT_EQ(janela.grade->itens().size(), 1u);
    EXPECT_EQ(mesa.messages().size(), antes + 2);
    EXPECT_EQ(janela.grade->itens()[0].valorTotal, reais("50"));
}

// The limit and the discount an item was authorised with are held exactly.
// Held in single precision, 33,33 % of 1.000.000,00 let 333.300,01 by without
// the password, and an item brought back from the list with its authorised
// 1.234,57 or 15,70 % was taken for one above it and asked for it again.
TEST_F(OrdemDeServicoJanela, TheDiscountLimitAndAnAuthorisedDiscountHoldToTheCent) {
    produto("00000005", "Pneu", QVariant::fromValue(reais("33,33")), "100");
    cabecalho();
    struct Caso {
        const char *codigo, *quantidade, *unitario, *desconto;
        bool real;
        bool pergunta;  // leaving towards the total asks for the password
    };
    // One step on each side of the limit: 33,33 % of 10 x 100.000,00 is 333.300,00, which passes,
    // while one cent more asks. As a percentage, 33,33 passes and 33,34 asks.
    const Caso limites[] = {
        {"5", "10", "100.000,00", "333.300,00", true, false},
        {"5", "10", "100.000,00", "333.300,01", true, true},
        {"5", "10", "100.000,00", "33,33", false, false},
        {"5", "10", "100.000,00", "33,34", false, true},
    };
    const auto digita = [this](const Caso& c) {
        janela.grade->TxtValorUnitario->setText(c.unitario);
        janela.grade->TxtQuantidade->setText(c.quantidade);
        janela.grade->TxtAcrescimo->setText("0,00");
        janela.grade->TxtDesconto->setText(c.desconto);
        janela.grade->LblPercD->setText(c.real ? "$" : "%");
        // Entering the discount box and leaving it for the total is what sets off the check.
        janela.grade->TxtDesconto->setFocus();
        janela.grade->TxtValorTotal->setFocus();
    };
    const QString pergunta = "Atenção!!! O desconto permitido para este produto é de no máximo 33,33%.";
    for (const Caso& c : limites) {
        janela.grade->TxtProduto->clear();
        ASSERT_TRUE(aceita(TipoItem::Produto, c.codigo));
        // Only the limit question is counted, and as a difference, since the earlier cases left
        // theirs on the desktop.
        const auto antes = mensagens().filter(pergunta).size();
        digita(c);
        EXPECT_EQ(mensagens().filter(pergunta).size() - antes, c.pergunta ? 1 : 0) << c.desconto;
        EXPECT_EQ(janela.grade->TxtDesconto->text().isEmpty(), c.pergunta)
            << c.desconto;  // No, the default, takes it away
    }

    // Each discount above its limit is authorised once, then its line is
    // brought back and left towards its total again: no second question.
    const Caso autorizados[] = {
        {"00000002", "1", "10.000,00", "1.234,57", true, false},  // no limit
        {"00000001", "1", "100.000,00", "15,70", false, false},   // 10 %
    };
    mesa.onModal("FrmSenhaGeral", [](ui::Form&) {
        Sessao().SenhaConfirmada = "Sim";
        Sessao().NivelAtual = "2";
    });
    for (const Caso& c : autorizados) {
        janela.grade->TxtProduto->clear();
        ASSERT_TRUE(aceita(TipoItem::Produto, c.codigo));
        // This Yes is for the password question raised while typing; the one queued after digita
        // is for putting the item into the list.
        mesa.queueAnswer(ui::vbYes);
        digita(c);
        mesa.queueAnswer(ui::vbYes);
        janela.grade->IncluiItem();
        const int linha = janela.grade->LocalizaItem(c.codigo);
        ASSERT_GE(linha, 0) << c.desconto;
        EXPECT_EQ(janela.grade->itens()[std::size_t(linha)].desconto, reais(c.desconto));

        // The line is opened and then filled from the list, so the discount passes through the
        // stored item and back before it is judged again.
        janela.grade->CmdIncluir_Click(TipoItem::Produto);
        janela.grade->LstProduto->setCurrentRow(linha);
        janela.grade->LstProduto_Click();
        const auto antes = mesa.messages().size();
        janela.grade->TxtDesconto->setFocus();
        janela.grade->TxtValorTotal->setFocus();
        EXPECT_EQ(mesa.messages().size() - antes, c.pergunta ? 1u : 0u) << c.desconto;
        EXPECT_EQ(janela.grade->TxtDesconto->text(), c.desconto);
    }
}

TEST_F(OrdemDeServicoJanela, ASavedOrderComesBackWithItsItemsTextsAndAdjustments) {
    cabecalho();
    item(TipoItem::Produto, "1", "3", "20,00", "5,00", true);
    item(TipoItem::Servico, "7", "1,5", "50,00");
    janela.TextoAcessorios = "Estepe e macaco";
    janela.totais->gAcrescimoReal = true;
    janela.totais->gAcrescimo = reais("10");
    janela.CalcularTotais();
    // Kept from the screen before saving, so that the lines read back from the database can be
    // compared text by text.
    const QStringList linhas = [&] {
        QStringList l;
        for (int i = 0; i < janela.grade->LstProduto->count(); ++i) l << janela.grade->LstProduto->item(i)->text();
        return l;
    }();
    janela.CmdGravar_Click();
    // Saving stores the order as 000001 and turns the window to a new one, which already shows the
    // next number.
    EXPECT_EQ(janela.cabecalho->LblCodigo->text(), "000002");
    EXPECT_EQ(linhasDe(teste.banco(), "SELECT Codigo, Cliente, Vendedor FROM OrdemServico"),
              QStringList{"000001|0001|001"});
    // 3 x 20,00 - 5,00 = 55,00 and 1,5 x 50,00 = 75,00 make 130,00, and the addition of 10,00,
    // here an amount, brings it to 140,00.
    EXPECT_EQ(teste.banco().openRecordset("SELECT Total FROM OrdemServico")["Total"].toCurrency(), reais("140"));

    const auto gravada = LeOrdem(teste.banco(), "000001");
    ASSERT_TRUE(gravada);
    janela.MostraDados(*gravada);
    QStringList mostradas;
    for (int i = 0; i < janela.grade->LstProduto->count(); ++i) mostradas << janela.grade->LstProduto->item(i)->text();
    EXPECT_EQ(mostradas, linhas);
    EXPECT_EQ(janela.totais->TxtAcrescimos->text(), "10,00");
    EXPECT_EQ(janela.totais->TxtTotal->text(), "140,00");
    EXPECT_EQ(janela.TextoAcessorios, "Estepe e macaco");
    EXPECT_EQ(janela.cabecalho->TxtDescVendedor->text(), "Carlos");
    EXPECT_FALSE(janela.Alterado);
    // A stored order is changed, not saved again, so the two commands swap their states. Showing
    // it also counts as no change.
    EXPECT_FALSE(janela.CmdGravar->isEnabled());
    EXPECT_TRUE(janela.CmdAlterar->isEnabled());
    EXPECT_TRUE(janela.cmdImprimir->isEnabled());
}

TEST_F(OrdemDeServicoJanela, TwoOrdersShownInTurnShareNothing) {
    const db::Database& banco = teste.banco();
    // Only the first customer has a sale limit, and only the first order gets a text and a
    // discount. Anything of these found after the second order is shown was left over from the
    // first.
    grava(banco, "Bloqueio", {{"Codigo", "0001"}, {"Liberado", true}, {"Valor", "500"}});
    cabecalho();
    item(TipoItem::Produto, "1", "1", "20,00");
    janela.TextoObservacao = "Cliente aguarda";
    janela.totais->gDescontoReal = true;
    janela.totais->gDesconto = reais("2");
    janela.CmdGravar_Click();
    cabecalho("0002");
    item(TipoItem::Servico, "7", "1", "50,00");
    janela.CmdGravar_Click();

    janela.MostraDados(*LeOrdem(banco, "000001"));
    // The limit comes with the customer when the stored order is shown; it is then expected back
    // at zero for a customer without one.
    EXPECT_EQ(janela.cabecalho->LimiteVenda, reais("500"));
    EXPECT_EQ(janela.totais->TxtDescontos->text(), "2,00");
    janela.MostraDados(*LeOrdem(banco, "000002"));
    EXPECT_EQ(janela.cabecalho->TxtCliente->text(), "0002");
    EXPECT_TRUE(janela.TextoObservacao.isEmpty());
    EXPECT_EQ(janela.totais->gDesconto, Currency());
    EXPECT_EQ(janela.totais->TxtDescontos->text(), "0,00");
    EXPECT_EQ(janela.cabecalho->LimiteVenda, Currency());
    EXPECT_EQ(janela.grade->LstProduto->count(), 1);
}

// Items an earlier build stored past the cent come back to the cent their
// lines show, and the order's totals are the sum of those lines.
TEST_F(OrdemDeServicoJanela, AStoredOrderTotalsTheCentsItsLinesShow) {
    cabecalho();
    for (const char* codigo : {"1", "2"}) item(TipoItem::Produto, codigo, "1", "1,00");
    janela.CmdGravar_Click();
    {
        db::Recordset rs = teste.banco().openTable("OrdemServicoItens");
        for (; !rs.eof(); rs.moveNext()) {
            rs.edit();
            // Two totals of 0,335 show which way the sum is made: added as stored they give 0,67,
            // while rounded line by line they give 0,34 + 0,34 = 0,68, as the list shows.
            rs["ValorTotal"] = QVariant::fromValue(reais("0,335"));
            rs.update();
        }
    }
    const auto gravada = LeOrdem(teste.banco(), "000001");
    ASSERT_TRUE(gravada);
    EXPECT_EQ(CalculaTotais(gravada->ordem).subTotal.toString(4), "0,6800");  // 0,67 as stored
    janela.MostraDados(*gravada);
    ASSERT_EQ(janela.grade->LstProduto->count(), 2);
    EXPECT_TRUE(janela.grade->LstProduto->item(0)->text().endsWith(" 0,34"));
    EXPECT_EQ(janela.totais->TxtSubTotal->text(), "0,68");
    EXPECT_EQ(janela.totais->TxtTotal->text(), "0,68");
}

// The line's unit price and total are amounts: the price typed is laid out
// and read to the cent it shows, the widest figure shown whole in both boxes,
// and the line stored holds what they show.
TEST_F(OrdemDeServicoJanela, TheLinesPriceAndTotalAreTheCentsTheyShowWhole) {
    cabecalho();
    struct Caso {
        const char* digitado;
        const char* mostrado;
        Currency guardado;
    };
    const Caso casos[] = {
        {"10,555", "10,56", reais("10,56")},
        {"12345678,9", "12.345.678,90", reais("12345678,90")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        janela.grade->TxtProduto->clear();
        // The same service is entered in both passes, so the second changes its line and back() is
        // that line each time.
        ASSERT_TRUE(aceita(TipoItem::Servico, "7"));
        ui::TextBox& unitario = *janela.grade->TxtValorUnitario;
        unitario.setFocus();
        // The box already holds the service's price, so its text is selected for the typing to
        // replace it.
        unitario.selectAll();
        typing::type(c.digitado);
        typing::press(Qt::Key_Return);
        EXPECT_EQ(unitario.text(), c.mostrado);
        EXPECT_TRUE(MostraInteira(unitario));
        janela.grade->TxtQuantidade->setText("1");
        janela.grade->TxtAcrescimo->setText("0,00");
        janela.grade->TxtDesconto->setText("0,00");
        janela.grade->CalculaItem();
        EXPECT_EQ(janela.grade->TxtValorTotal->text(), c.mostrado);
        EXPECT_TRUE(MostraInteira(*janela.grade->TxtValorTotal));
        mesa.queueAnswer(ui::vbYes);
        janela.grade->IncluiItem();
        ASSERT_FALSE(janela.grade->itens().empty());
        // The stored item is compared, not just its text: 10,555 has to be kept as 10,56 and not
        // merely shown so.
        EXPECT_EQ(janela.grade->itens().back().valorUnitario, c.guardado);
        EXPECT_EQ(janela.grade->itens().back().valorTotal, c.guardado);
    }
}

// An everyday addition or discount of a line reads at the window's own size,
// its unit beside it; every box of the open line stays clear of the next.
TEST_F(OrdemDeServicoJanela, TheLinesAdditionAndDiscountReadAThousandAtTheirOwnSize) {
    cabecalho();
    ASSERT_TRUE(aceita(TipoItem::Servico, "7"));
    for (ui::TextBox* caixa : {janela.grade->TxtAcrescimo, janela.grade->TxtDesconto}) {
        // The box is asked how wide it would have to be for the text at its present font, so the
        // check does not depend on a shrunken one.
        EXPECT_LE(caixa->widthShowingWhole(QStringLiteral("1.234,56")), caixa->width())
            << caixa->objectName().toStdString();
    }
    EXPECT_TRUE(DisposicaoSemFalhas(janela));
}

// The line's quantity is laid out grouped when left: the widest its ten
// characters take, whole or with cents, reads whole in its box.
TEST_F(OrdemDeServicoJanela, TheLinesWidestQuantityReadsWhole) {
    cabecalho();
    ASSERT_TRUE(aceita(TipoItem::Servico, "7"));
    janela.grade->TxtValorUnitario->setText("1,00");
    ui::TextBox& quantidade = *janela.grade->TxtQuantidade;
    const std::pair<const char*, const char*> casos[] = {
        {"9999999999", "9.999.999.999"},
        {"12345678,9", "12.345.678,90"},
    };
    for (const auto& [digitado, mostrado] : casos) {
        SCOPED_TRACE(digitado);
        quantidade.setFocus();
        quantidade.selectAll();
        typing::type(digitado);
        // Leaving the quantity is what lays it out. Both texts are ten characters as typed and
        // grow with their dots, the second also by a decimal.
        janela.grade->TxtAcrescimo->setFocus();
        EXPECT_EQ(quantidade.text(), mostrado);
        EXPECT_TRUE(MostraInteira(quantidade));
    }
}

TEST_F(OrdemDeServicoJanela, AnOrderFinishedAtAnotherDeskRefusesAChangeAndStaysOnScreen) {
    cabecalho();
    item(TipoItem::Produto, "1", "1", "20,00");
    janela.CmdGravar_Click();
    // Shown again from the database, so that the window holds a stored order and CmdAlterar
    // applies to it.
    janela.MostraDados(*LeOrdem(teste.banco(), "000001"));
    item(TipoItem::Produto, "2", "1", "20,00");
    // A second connection finishes the order behind the window's back. The window still takes it
    // for an open one, so the refusal has to come from the stored row at the moment of writing.
    teste.outraEstacao().execute("UPDATE OrdemServico SET Finalizado = 'S' WHERE Codigo = '000001'");
    janela.CmdAlterar_Click();
    EXPECT_EQ(mensagens().last(), "Atenção!!! A ordem de serviço 000001 já foi finalizada e não pode mais ser alterada.");
    EXPECT_EQ(janela.cabecalho->LblCodigo->text(), "000001");
    EXPECT_EQ(janela.grade->LstProduto->count(), 2);
    // The item added on screen was not written, although it stays in the list.
    EXPECT_EQ(linhasDe(teste.banco(), "SELECT Item FROM OrdemServicoItens"), QStringList{"00000001"});

    // Even with the deletion confirmed, the finished order stays in the table and on screen.
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    EXPECT_EQ(linhasDe(teste.banco(), "SELECT Codigo FROM OrdemServico").size(), 1);
    EXPECT_EQ(janela.cabecalho->LblCodigo->text(), "000001");
}

// A new order saved, a stored one changed and one deleted while another desk
// holds the file: each press says the busy message once and asks nothing (no
// question to try again, no engine words), stores nothing and leaves the
// order on screen, so that the same press once the file is free does it.
TEST_F(OrdemDeServicoJanela, ASaveChangeOrDeleteOnAHeldFileIsToldBusyOnceAndStoresNothing) {
    cabecalho();
    item(TipoItem::Produto, "1", "1", "20,00");
    // Presses one button while the file is held and returns only what was said during that press.
    // An answer of 0 means that no question is expected and queues nothing.
    auto tentaPreso = [&](ui::CommandButton& botao, int resposta) {
        const qsizetype vistas = mensagens().size();
        if (resposta) mesa.queueAnswer(resposta);
        {
            const ArquivoPreso preso(teste);
            clica(botao);
        }
        return mensagens().mid(vistas);
    };
    const QStringList gravando = tentaPreso(*janela.CmdGravar, 0);
    ASSERT_EQ(gravando.size(), 1) << gravando.join('\n').toStdString();
    EXPECT_TRUE(DizArquivoPreso(gravando.front())) << gravando.front().toStdString();
    EXPECT_TRUE(linhasDe(teste.banco(), "SELECT Codigo FROM OrdemServico").isEmpty());
    EXPECT_EQ(janela.cabecalho->LblCodigo->text(), "000001");
    EXPECT_EQ(janela.grade->LstProduto->count(), 1);

    // The same save on the free file goes through, which shows that the refused one left the
    // window ready to try again.
    clica(*janela.CmdGravar);
    ASSERT_EQ(linhasDe(teste.banco(), "SELECT Codigo FROM OrdemServico"), QStringList{"000001"});
    janela.MostraDados(*LeOrdem(teste.banco(), "000001"));
    item(TipoItem::Produto, "2", "1", "20,00");
    const QStringList alterando = tentaPreso(*janela.CmdAlterar, 0);
    ASSERT_EQ(alterando.size(), 1) << alterando.join('\n').toStdString();
    EXPECT_TRUE(DizArquivoPreso(alterando.front()));
    EXPECT_EQ(linhasDe(teste.banco(), "SELECT Item FROM OrdemServicoItens"), QStringList{"00000001"});
    EXPECT_EQ(janela.grade->LstProduto->count(), 2);

    const QStringList excluindo = tentaPreso(*janela.CmdExcluir, ui::vbYes);
    // Two messages here, because the question comes before the file is touched; the busy message
    // follows the Yes.
    ASSERT_EQ(excluindo.size(), 2) << excluindo.join('\n').toStdString();
    EXPECT_EQ(excluindo.front(), "Elimina a ordem de serviço atual?");
    EXPECT_TRUE(DizArquivoPreso(excluindo.back())) << excluindo.back().toStdString();
    EXPECT_EQ(linhasDe(teste.banco(), "SELECT Codigo FROM OrdemServico"), QStringList{"000001"});
    EXPECT_EQ(janela.cabecalho->LblCodigo->text(), "000001");
}

TEST_F(OrdemDeServicoJanela, AFinishedOrderIsOnlyShownPrintedAndReadInTheEditor) {
    cabecalho();
    item(TipoItem::Produto, "1", "1", "20,00");
    janela.TextoAcessorios = "Rádio";
    janela.CmdGravar_Click();
    // The order is finished by the statement and then shown again: the window takes its locked
    // state from the row it reads.
    teste.banco().execute("UPDATE OrdemServico SET Finalizado = 'S'");
    janela.MostraDados(*LeOrdem(teste.banco(), "000001"));
    for (ui::CommandButton* b :
         {janela.CmdGravar, janela.CmdAlterar, janela.CmdExcluir, janela.CmdFinalizar, janela.grade->CmdIncluirProduto})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(janela.cmdImprimir->isEnabled());
    EXPECT_FALSE(janela.cabecalho->TxtCliente->isEnabled());

    // Filled in by the handler while the editor is open, since they are its state at that moment
    // that matters.
    bool somenteLeitura = false;
    QString texto, legenda;
    mesa.onModal("FrmObservacao", [&](ui::Form& f) {
        auto& editor = static_cast<FrmObservacao&>(f);
        somenteLeitura = editor.TxtObservacao->isReadOnly();
        texto = editor.TxtObservacao->toPlainText();
        legenda = editor.windowTitle();
    });
    janela.CmdAcessorios_Click();
    EXPECT_TRUE(somenteLeitura);
    EXPECT_EQ(texto, "Rádio");
    EXPECT_EQ(legenda, "Acessórios");
    // Saving is disabled on a finished order, so the focus goes on to the command that clears the
    // window; on an open order it goes to CmdGravar.
    EXPECT_EQ(QApplication::focusWidget(), janela.CmdLimpar);
}

// Tab goes round the whole window; a finished order locks its header and
// nothing else.
TEST_F(OrdemDeServicoJanela, TabGoesRoundTheWindowAndAFinishedOrderLocksOnlyItsHeader) {
    // The whole round is compared, beginning at the vehicle box, so adding a control or moving one
    // in the tab order means changing this list.
    EXPECT_EQ(
        ordemDoTab(janela, janela.cabecalho->TxtVeiculo),
        QString("TxtVeiculo CmdVeiculo TxtDescVeiculo TxtKilometragem TxtCliente CmdCliente TxtDescCliente "
                "TxtVendedor CmdVendedor TxtDescVendedor CmdIncluirProduto CmdIncluirServico CmdIncluirSistema "
                "TxtProduto TxtDescProduto TxtValorUnitario TxtQuantidade TxtAcrescimo TxtDesconto TxtValorTotal "
                "LstProduto CmdAcrescimo CmdDesconto CmdGravar CmdAlterar CmdExcluir CmdFinalizar cmdImprimir "
                "CmdLimpar CmdFechar CmdExcluirItem TxtSubTotal TxtAcrescimos TxtDescontos TxtTotal TxtData CmdData "
                "TxtAjuste CmdSelecionar CmdObservacao CmdAcessorios TxtDescMecanico TxtBase")
            .split(' '));
    cabecalho();
    item(TipoItem::Produto, "1", "1", "20,00");
    janela.CmdGravar_Click();
    teste.banco().execute("UPDATE OrdemServico SET Finalizado = 'S'");
    janela.MostraDados(*LeOrdem(teste.banco(), "000001"));
    QStringList travados;
    // Controls without a name, and those Qt creates inside its own widgets under names beginning
    // with "qt_", are left out. The rest is sorted, so the expected names must be in sorted order
    // as well.
    for (const QWidget* w : janela.findChildren<QWidget*>())
        if (!w->isEnabled() && !w->objectName().isEmpty() && !w->objectName().startsWith("qt_")) travados << w->objectName();
    travados.sort();
    EXPECT_EQ(travados, QString("CmdAlterar CmdCliente CmdData CmdExcluir CmdFinalizar CmdGravar CmdIncluirProduto "
                                "CmdIncluirServico CmdIncluirSistema CmdVeiculo CmdVendedor LblCliente LblData "
                                "LblKilometragem LblVeiculo LblVendedor MovData TxtBase TxtCliente TxtData TxtDescCliente "
                                "TxtDescVeiculo TxtDescVendedor TxtKilometragem TxtVeiculo TxtVendedor")
                            .split(' '));
}

TEST_F(OrdemDeServicoJanela, TheEditorsKeepTheOrdersTexts) {
    mesa.onModal("FrmObservacao", [](ui::Form& f) {
        auto& editor = static_cast<FrmObservacao&>(f);
        EXPECT_FALSE(editor.TxtObservacao->isReadOnly());
        editor.TxtObservacao->setPlainText("Trocar pastilhas");
    });
    janela.CmdObservacao_Click();
    EXPECT_EQ(janela.TextoObservacao, "Trocar pastilhas");
    EXPECT_TRUE(janela.Alterado);
    // With the order still open, leaving the editor leads on to saving.
    EXPECT_EQ(QApplication::focusWidget(), janela.CmdGravar);
}

TEST_F(OrdemDeServicoJanela, ARestrictedCustomerIsRefusedAndALimitIsNeverCarriedOn) {
    const db::Database& banco = teste.banco();
    // The row's flag decides its meaning: set, the customer may buy up to the value; not set, the
    // customer is refused and the value of 900 plays no part.
    grava(banco, "Bloqueio", {{"Codigo", "0001"}, {"Liberado", true}, {"Valor", "500"}});
    grava(banco, "Bloqueio", {{"Codigo", "0002"}, {"Liberado", false}, {"Valor", "900"}});
    grava(banco, "Clientes", {{"Codigo", "0003"}, {"Nome", "Sem Cidade"}, {"Cidade", "."}});

    janela.cabecalho->TxtCliente->setText("1");
    janela.cabecalho->TxtCliente_LostFocus();
    EXPECT_EQ(janela.cabecalho->TxtCliente->text(), "0001");
    EXPECT_EQ(janela.cabecalho->LimiteVenda, reais("500"));
    EXPECT_EQ(mensagens().last(), "Atenção!!! Devido a bloqueio na ficha do cliente o valor limite de venda para este "
                                  "cliente é de R$ 500,00.");

    janela.cabecalho->TxtCliente->setText("2");
    janela.cabecalho->TxtCliente_LostFocus();
    // The refused customer's code is emptied, and the 500,00 of the customer before must not stay
    // behind.
    EXPECT_TRUE(janela.cabecalho->TxtCliente->text().isEmpty());
    EXPECT_EQ(mensagens().last(), "Atenção!!! Exite restrições de venda para este cliente.");
    EXPECT_EQ(janela.cabecalho->LimiteVenda, Currency());

    janela.cabecalho->TxtCliente->setText("0001");
    janela.cabecalho->TxtCliente_LostFocus();
    // The same code is left again after its row has gone: the limit is read anew each time and
    // falls back to zero.
    teste.banco().execute("DELETE FROM Bloqueio WHERE Codigo = '0001'");
    janela.cabecalho->TxtCliente_LostFocus();
    EXPECT_EQ(janela.cabecalho->LimiteVenda, Currency());

    // An incomplete record, the update declined.
    mesa.queueAnswer(ui::vbNo);
    janela.cabecalho->TxtCliente->setText("3");
    janela.cabecalho->TxtCliente_LostFocus();
    EXPECT_TRUE(janela.cabecalho->TxtCliente->text().isEmpty());
    EXPECT_TRUE(mensagens().last().contains("O cadastro deste cliente está incompleto."));
}

// A pick another desk deleted since the lookup listed it changes nothing
// and goes on to the salesman, as a customer picked and accepted does (the
// salesman's box sends an order without a customer back to the customer's
// code); no pick sends the user to the name.
TEST_F(OrdemDeServicoJanela, TheCustomerLookupGoesOnToTheSalesmanUnlessNothingWasPicked) {
    ui::TextBox* nome = janela.cabecalho->TxtDescCliente;
    // Code before, code picked, code expected afterwards and the box that gets the focus.
    const struct {
        const char* antes;
        const char* escolhido;
        const char* codigo;
        QWidget* foco;
    } casos[] = {
        {"0002", "", "0002", nome},
        {"0002", "0099", "0002", janela.cabecalho->TxtVendedor},
        {"0002", "0001", "0001", janela.cabecalho->TxtVendedor},
        {"", "0099", "", janela.cabecalho->TxtCliente},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.antes) + " " + c.escolhido);
        janela.cabecalho->TxtCliente->setText(c.antes);
        // Run before the lookup, so that the name belonging to the code is loaded and the test can
        // see whether a pick changes it.
        janela.cabecalho->TxtCliente_LostFocus();
        mesa.onModal("PesquisaCliente", [&c](ui::Form&) { Sessao().CodigoSelecionadoCliente = c.escolhido; });
        janela.cabecalho->CmdCliente->setFocus();
        janela.cabecalho->CmdCliente->click();
        EXPECT_EQ(janela.cabecalho->TxtCliente->text(), c.codigo);
        // The name must match the code that ends up in the box: the customer picked, the one kept,
        // or nothing.
        EXPECT_EQ(nome->text(), QString(c.codigo) == "0001" ? "Joao Da Silva" : *c.codigo ? "Maria Souza" : "");
        EXPECT_EQ(QApplication::focusWidget(), c.foco);
    }
    EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(OrdemDeServicoJanela, TheClosingIsRefusedAboveTheCustomersLimitAndOpenedUpToIt) {
    grava(teste.banco(), "Bloqueio", {{"Codigo", "0001"}, {"Liberado", true}, {"Valor", "40"}});
    cabecalho();
    // The header helper does not run the lookup, so the sale limit is loaded here. Without this
    // the closing would have no limit to compare with.
    janela.cabecalho->TxtCliente_LostFocus();
    item(TipoItem::Produto, "1", "2", "20,00");
    // 2 x 20,00 + 0,01 = 40,01 is one cent above the limit. Once this service is removed the order
    // stands at exactly 40,00, which is allowed.
    item(TipoItem::Servico, "7", "1", "0,01");
    janela.CmdFinalizar_Click();
    EXPECT_EQ(mensagens().last(), "Existe restrição de ordem de serviço para este cliente.\rO valor da ordem de "
                                  "serviço deve ser no máximo de R$ 40,00.");
    EXPECT_FALSE(mesa.modalWindows().contains("FrmFechaOS"));

    janela.grade->LstProduto->setCurrentRow(1);
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluirItem_Click();
    janela.CmdFinalizar_Click();
    EXPECT_TRUE(mesa.modalWindows().contains("FrmFechaOS"));
}

TEST_F(OrdemDeServicoJanela, TheOrderDiscountNeedsLevelOneOrTwoAndTheAdditionNone) {
    cabecalho();
    item(TipoItem::Produto, "1", "5", "20,00");
    // The handler reads this variable when the password window opens, so changing it later changes
    // the level for the next request. Level 3 may authorise the discount of an item but not that
    // of the whole order.
    QString nivel = "3";
    mesa.onModal("FrmSenhaGeral", [&nivel](ui::Form&) {
        Sessao().SenhaConfirmada = "Sim";
        Sessao().NivelAtual = nivel;
    });
    // True opens the row for a discount and false for an addition.
    janela.totais->CmdAjuste_Click(true);
    EXPECT_EQ(janela.totais->LblAjuste->text(), "Desconto de.............:");
    EXPECT_TRUE(janela.totais->TxtAjuste->text().isEmpty());
    // The refusal comes on leaving the box, and it closes the row and leaves the discount at zero.
    janela.totais->TxtAjuste->setText("10");
    janela.totais->TxtAjuste_LostFocus();
    EXPECT_EQ(mensagens().last(), "Atenção!!! Não é permitido para este nível de usuário efetuar desconto.");
    EXPECT_EQ(janela.totais->gDesconto, Currency());
    EXPECT_FALSE(janela.totais->TxtAjuste->isVisible());

    nivel = "2";
    janela.totais->CmdAjuste_Click(true);
    janela.totais->TxtAjuste->setText("10");
    mesa.queueAnswer(ui::vbYes);
    janela.totais->TxtAjuste_LostFocus();
    EXPECT_EQ(mensagens().last(), "Deseja adicionar o desconto de 10,00% na venda total?");
    EXPECT_EQ(janela.totais->TxtDescontos->text(), "10,00");

    // The addition as an amount: Ctrl+Enter turns the mode, no password.
    const int senhas = int(mesa.modalWindows().count("FrmSenhaGeral"));
    janela.totais->CmdAjuste_Click(false);
    // The row opens with percentages; this turns it to amounts, so the percent sign goes and the
    // label shows the currency.
    typing::press(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(janela.totais->LblAjuste->text(), "Acréscimo de..........R$:");
    EXPECT_FALSE(janela.totais->LblPercJ->isVisible());
    janela.totais->TxtAjuste->setText("50");
    mesa.queueAnswer(ui::vbYes);
    janela.totais->TxtAjuste_LostFocus();
    EXPECT_EQ(mensagens().last(), "Deseja adicionar o acréscimo de R$ 50,00 na venda total?");
    EXPECT_EQ(mesa.modalWindows().count("FrmSenhaGeral"), senhas);
    // 100,00 + 50,00 - 10,00 of the discount given above.
    EXPECT_EQ(janela.totais->TxtTotal->text(), "140,00");

    // The same value again closes the row without a question.
    const auto antes = mesa.messages().size();
    // The row opens with the value already in force, and leaving it unchanged is no new
    // adjustment.
    janela.totais->CmdAjuste_Click(false);
    EXPECT_EQ(janela.totais->TxtAjuste->text(), "50,00");
    janela.totais->TxtAjuste_LostFocus();
    EXPECT_EQ(mesa.messages().size(), antes);
}

// A percentage of the items' sum falls between cents: the order, its sale
// and its note store the cents the totals show, and the total is the sum of
// those cents.
TEST_F(OrdemDeServicoJanela, AClosedOrderStoresTheAdditionDiscountAndTotalItShowed) {
    grava(teste.banco(), "Pagamento", {{"Codigo", "01"}, {"Tipo", "A vista"}, {"Parcela", "1"}, {"Dias1", "0"}});
    // Closes the order through the real closing window: the form is read by its LostFocus handler
    // before the finish, so the sale and its note are in fact written.
    mesa.onModal("FrmFechaOS", [](ui::Form& f) {
        auto& fecha = static_cast<FrmFechaOS&>(f);
        fecha.TxtPagamento->setText("01");
        fecha.TxtPagamento_LostFocus();
        fecha.CmdFinalizar_MouseUp();
    });
    struct Caso {
        const char* produto;
        const char* servico;  // none: the product alone
        const char* acrescimo;
        const char* desconto;  // percentages of the sum
        const char* acrescimos;
        const char* descontos;
        const char* total;
    };
    // The last case tells the two ways of adding up apart: from the unrounded parts the total
    // would be 71,7952 and show as 71,80, while the cents shown give 96,15 + 7,69 - 32,05 = 71,79.
    const Caso casos[] = {
        {"40,90", "55,25", "0", "8", "0,00", "7,69", "88,46"},       // 7,692
        {"62,12", nullptr, "0", "10", "0,00", "6,21", "55,91"},      // 6,212
        {"62,12", nullptr, "0", "33,33", "0,00", "20,70", "41,42"},  // 20,7046
        {"40,90", "55,25", "8", "33,33", "7,69", "32,05", "71,79"},  // 96,15 + 7,692 - 32,0468 = 71,7952
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.desconto);
        // The sales and notes are read below without a filter, so those of the case before have to
        // go. The order is found by its number and can stay.
        teste.banco().execute("DELETE FROM Venda");
        teste.banco().execute("DELETE FROM Nota");
        cabecalho();
        item(TipoItem::Produto, "1", "1", c.produto);
        if (c.servico) item(TipoItem::Servico, "7", "1", c.servico);
        janela.totais->gAcrescimo = reais(c.acrescimo);
        janela.totais->gDesconto = reais(c.desconto);
        janela.CalcularTotais();
        EXPECT_EQ(QStringList({janela.totais->TxtAcrescimos->text(), janela.totais->TxtDescontos->text(),
                               janela.totais->TxtTotal->text()}),
                  QStringList({c.acrescimos, c.descontos, c.total}));

        // Read before the closing, which turns the window to a new order with another number.
        const QString codigo = janela.cabecalho->LblCodigo->text();
        mesa.queueAnswer(ui::vbNo);
        janela.CmdFinalizar_Click();
        ASSERT_EQ(mensagens().last(), "Deseja emitir a O. S.?");
        // Read to the fourth decimal, the whole of what a currency column keeps.
        const auto quantias = [this](const QString& sql) {
            QStringList lidas;
            for (db::Recordset rs = teste.banco().openRecordset(sql); !rs.eof(); rs.moveNext())
                for (int i = 0; i < rs.fieldCount(); ++i) lidas << rs.field(i).toCurrency().toString(4, true);
            return lidas.join(' ').toStdString();
        };
        const auto quatroCasas = [](const char* mostrado) { return reais(mostrado).toString(4, true).toStdString(); };
        const std::string mostrados =
            quatroCasas(c.acrescimos) + ' ' + quatroCasas(c.descontos) + ' ' + quatroCasas(c.total);
        EXPECT_EQ(quantias("SELECT Acrescimos, Descontos, Total FROM OrdemServico WHERE Codigo = '" + codigo + "'"),
                  mostrados);
        EXPECT_EQ(quantias("SELECT Acrescimos, Descontos, Total FROM Venda"), mostrados);
        // One instalment, so the single note must carry the whole total.
        EXPECT_EQ(quantias("SELECT Valor FROM Nota"), quatroCasas(c.total));
    }
}

TEST_F(OrdemDeServicoJanela, EscClosesTheInnermostThingFirst) {
    cabecalho();
    // Two things are open inside the window, and each Esc closes one of them: first the adjustment
    // row, then the entry line, and only then is the window itself in question. The No keeps it
    // open.
    janela.grade->CmdIncluir_Click(TipoItem::Produto);
    janela.totais->CmdAjuste_Click(false);
    typing::press(Qt::Key_Escape);
    EXPECT_FALSE(janela.totais->TxtAjuste->isVisible());
    EXPECT_TRUE(janela.grade->incluindoItem());
    typing::press(Qt::Key_Escape);
    EXPECT_FALSE(janela.grade->incluindoItem());
    EXPECT_TRUE(janela.isVisible());
    mesa.queueAnswer(ui::vbNo);
    typing::press(Qt::Key_Escape);
    EXPECT_EQ(mensagens().last(), "Atenção!!! Deseja cancelar as alterações realizadas neste registro?");
    EXPECT_TRUE(janela.isVisible());
}

// F2 in the date box puts the calendar's day in it and goes on to the
// customer; from another box the day picked goes into no box.
TEST_F(OrdemDeServicoJanela, F2InTheDateBoxPicksTheDayFromTheCalendar) {
    mesa.onModal("FrmCalen", [](ui::Form&) { Sessao().DataSelecionada = "05/03/2026"; });
    // The same pick is offered both times; only with the focus in the date box may it be used, so
    // the date stays as it was here and the vehicle box stays empty.
    janela.cabecalho->TxtVeiculo->setFocus();
    typing::press(Qt::Key_F2);
    EXPECT_EQ(janela.cabecalho->TxtData->text(), "10/03/2026");
    EXPECT_TRUE(janela.cabecalho->TxtVeiculo->text().isEmpty());
    janela.cabecalho->TxtData->setFocus();
    typing::press(Qt::Key_F2);
    EXPECT_EQ(janela.cabecalho->TxtData->text(), "05/03/2026");
    EXPECT_EQ(QApplication::focusWidget(), janela.cabecalho->TxtCliente);
}

// Removing an item: an empty order has none, a line must be picked first,
// and the line picked goes only on Yes.
TEST_F(OrdemDeServicoJanela, RemovingAnItemWantsALinePickedAndAYes) {
    cabecalho();
    janela.CmdExcluirItem_Click();
    EXPECT_EQ(mensagens().last(), "Nenhum item foi incluído nesta ordem de serviço.");
    EXPECT_EQ(QApplication::focusWidget(), janela.grade->CmdIncluirProduto);

    item(TipoItem::Produto, "1", "3", "20,00");
    // Including the item marked the order as changed. The mark is cleared so that the loop can
    // show that only a removal sets it again.
    janela.Alterado = false;
    janela.grade->LstProduto->setCurrentRow(-1);
    janela.CmdExcluirItem_Click();
    EXPECT_EQ(mensagens().last(), "Para excluir, você deve primeiramente selecionar um item na listagem acima.");
    EXPECT_EQ(QApplication::focusWidget(), janela.grade->LstProduto);

    // The No goes first, since the Yes leaves no item to refuse.
    for (const int resposta : {ui::vbNo, ui::vbYes}) {
        janela.grade->LstProduto->setCurrentRow(0);
        mesa.queueAnswer(resposta);
        janela.CmdExcluirItem_Click();
        EXPECT_EQ(mensagens().last(), "Deseja excluir o produto selecionado?");
        EXPECT_EQ(janela.grade->itens().size(), resposta == ui::vbYes ? 0u : 1u);
        EXPECT_EQ(janela.Alterado, resposta == ui::vbYes);
        EXPECT_EQ(QApplication::focusWidget(), janela.grade->TxtProduto);
    }
    EXPECT_EQ(janela.totais->LblItens->text(), "Nenhum item incluído.");
}

// Enter in the adjustment's box goes on to the closing; a total box, which
// only shows, hands the focus to where the user can go on.
TEST_F(OrdemDeServicoJanela, TheTotalsHandTheFocusOnToWhereTheOrderGoesOn) {
    cabecalho();
    item(TipoItem::Produto, "1", "3", "20,00");
    janela.totais->CmdAjuste_Click(false);
    // The box is still empty, so there is nothing to ask: the row closes and the focus goes on.
    typing::press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), janela.CmdFinalizar);
    EXPECT_FALSE(janela.totais->TxtAjuste->isVisible());

    const struct {
        bool entradaAberta;
        const char* vendedor;
        QWidget* foco;
    } casos[] = {
        {true, "001", janela.grade->TxtProduto},
        {false, "001", janela.grade->CmdIncluirProduto},
        {false, "", janela.cabecalho->TxtVendedor},
    };
    for (const auto& c : casos) {
        // Opens or closes the entry line. Open, the focus belongs in its code box; closed, on the
        // include command, or on the salesman's box while that is empty, since no item can be
        // included without one.
        janela.grade->AtivaInclusao(TipoItem::Produto, c.entradaAberta);
        janela.cabecalho->TxtVendedor->setText(c.vendedor);
        // The focus is taken elsewhere first, so that the total box really receives it and passes
        // it on.
        janela.CmdLimpar->setFocus();
        janela.totais->TxtTotal->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), c.foco) << c.entradaAberta << c.vendedor;
    }
}

TEST_F(OrdemDeServicoJanela, PrintingPreviewsTheStoredOrderAndTheOneJustClosed) {
    cabecalho();
    item(TipoItem::Produto, "1", "1", "20,00");
    janela.CmdGravar_Click();
    janela.MostraDados(*LeOrdem(teste.banco(), "000001"));
    QString titulo, selecao, arquivo;
    QStringList textos;
    // Stays registered for the rest of the test, so the preview opened by the closing fills the
    // same variables.
    mesa.onModal("VisRelatorio", [&](ui::Form& f) {
        auto& v = static_cast<VisRelatorio&>(f);
        titulo = v.Title;
        selecao = v.SelectionFormula.value_or(QString());
        arquivo = v.FileName;
    });
    janela.cmdImprimir_Click();
    EXPECT_EQ(titulo, "Visualização da Ordem de Serviço n.º 000001.");
    EXPECT_EQ(selecao, "{OrdemServico.Codigo} = '000001'");
    EXPECT_EQ(arquivo, PastaBancoDados() + "RelOrdem.rpt");

    // Only the answer is given here and nothing is written, because this test is about what the
    // order window does after a finished closing.
    mesa.onModal("FrmFechaOS",
                 [](ui::Form& f) { static_cast<FrmFechaOS&>(f).Retorno = FrmFechaOS::Desfecho::Finalizado; });
    mesa.queueAnswer(ui::vbYes);
    janela.CmdFinalizar_Click();
    EXPECT_EQ(mensagens().last(), "Deseja emitir a O. S.?");
    EXPECT_TRUE(Sessao().EmiteOS);
    // The print after a closing has its own title and picks the items by the order's code, unlike
    // the print of a stored order above.
    EXPECT_EQ(titulo, "Visualização da Ordem de Serviço N.º 000001.");
    EXPECT_EQ(selecao, "{OrdemServicoItens.Codigo} = '000001'");
    EXPECT_EQ(janela.cabecalho->LblCodigo->text(), "000002");
    // The answer of the closing is cleared once used, so it cannot count for the new order.
    EXPECT_EQ(janela.Retorno, FrmFechaOS::Desfecho::Nenhum);

    // No to the question prints nothing and still turns to a new order.
    cabecalho();
    item(TipoItem::Produto, "1", "1", "20,00");
    // Counted first, because the two previews above are already on the list.
    const auto previas = mesa.modalWindows().count("VisRelatorio");
    mesa.queueAnswer(ui::vbNo);
    janela.CmdFinalizar_Click();
    EXPECT_FALSE(Sessao().EmiteOS);
    EXPECT_EQ(mesa.modalWindows().count("VisRelatorio"), previas);
    EXPECT_TRUE(janela.grade->itens().empty());
}

TEST_F(OrdemDeServicoJanela, TheVehicleComesByPlateByNameOrFromItsLookup) {
    grava(teste.banco(), "Veiculo", {{"placa", "DEF5678"}, {"caminhao", "Volvo"}});
    const struct {
        const char* digitado;
        const char* placa;
        const char* nome;
    } casos[] = {{"abc1234", "ABC1234", "Scania 113"}, {"volvo", "DEF5678", "Volvo"}, {"XYZ", "", ""}};
    // The vehicle box takes a plate in any case or a name. "volvo" is no plate and is found by
    // name, and the plate then replaces what was typed. For "XYZ" nothing is found, and the No
    // leaves both boxes empty.
    for (const auto& c : casos) {
        janela.cabecalho->TxtVeiculo->setFocus();
        janela.cabecalho->TxtVeiculo->clear();
        typing::type(c.digitado);
        mesa.queueAnswer(ui::vbNo);
        typing::press(Qt::Key_Return);
        EXPECT_EQ(janela.cabecalho->TxtVeiculo->text(), c.placa) << c.digitado;
        EXPECT_EQ(janela.cabecalho->TxtDescVeiculo->text(), c.nome) << c.digitado;
    }
    janela.cabecalho->TxtVeiculo->clear();
    // The lookup hands its plate over through the session; after a pick the focus goes on to the
    // next thing to fill in.
    mesa.onModal("PesquisaVeiculo", [](ui::Form&) { Sessao().CodigoSelecionadoVeiculo = "ABC1234"; });
    janela.cabecalho->CmdVeiculo->click();
    EXPECT_EQ(janela.cabecalho->TxtVeiculo->text(), "ABC1234");
    EXPECT_EQ(janela.cabecalho->TxtDescVeiculo->text(), "Scania 113");
    EXPECT_EQ(QApplication::focusWidget(), janela.cabecalho->TxtKilometragem);
}

// The slots count from 1 to 12. Writing to 13 changes nothing, and reading outside the range gives
// a zero amount or the date 30/12/1899 instead of failing.
TEST_F(OrdemDeServicoJanela, TheInstalmentSlotsKeepTwelveValues) {
    janela.setValor(1, reais("10"));
    janela.setValor(13, reais("99"));
    janela.setVencimento(12, QDate(2026, 4, 10));
    EXPECT_EQ(janela.Valor(1), reais("10"));
    EXPECT_EQ(janela.Valor(0), Currency());
    EXPECT_EQ(janela.Valor(13), Currency());
    EXPECT_EQ(janela.Vencimento(12), QDate(2026, 4, 10));
    EXPECT_EQ(janela.Vencimento(13), QDate(1899, 12, 30));
}

}  // namespace

// The customer, vehicle or salesman kept in its box unread while another desk
// held the file is checked by the save and by the closing: no order is stored
// under a code that is not registered, and what was typed stays.
TEST_F(OrdemDeServicoJanela, ACodeNotRegisteredLeftInAHeaderBoxIsRefusedBySaveAndClosing) {
    grava(teste.banco(), "Pagamento", {{"Codigo", "01"}, {"Tipo", "A vista"}, {"Parcela", "1"}, {"Dias1", "0"}});
    // Were the closing window to open, this would finish the sale at once, so the empty tables
    // below do show that the closing was stopped.
    mesa.onModal("FrmFechaOS", [](ui::Form& f) {
        auto& fecha = static_cast<FrmFechaOS&>(f);
        fecha.TxtPagamento->setText("01");
        fecha.TxtPagamento_LostFocus();
        fecha.CmdFinalizar_MouseUp();
    });
    struct Caso {
        // A pointer to a member, so that the table can name a box of the header; it is joined to
        // the window's header inside the loop.
        ui::TextBox* CabecalhoDaOrdem::*caixa;
        const char* codigo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {&CabecalhoDaOrdem::TxtCliente, "0099", "Atenção!!! Este cliente não está cadastrado"},
        {&CabecalhoDaOrdem::TxtVeiculo, "ZZZ9999", "Atenção!!! Este veículo não está cadastrado."},
        {&CabecalhoDaOrdem::TxtVendedor, "099", "Atenção!!! Este vendedor não está cadastrado."},
    };
    for (const Caso& c : casos) {
        ui::TextBox* caixa = janela.cabecalho->*c.caixa;
        SCOPED_TRACE(caixa->objectName().toStdString());
        cabecalho();
        item(TipoItem::Servico, "7", "1", "50,00");
        // Put in after the rest is valid and without leaving the box, so that no lookup has judged
        // it and the save is the first to check it.
        caixa->setText(QString::fromLatin1(c.codigo));
        const qsizetype ditas = mensagens().size();
        janela.CmdGravar_Click();
        EXPECT_EQ(mensagens().mid(ditas), QStringList{QString::fromUtf8(c.mensagem)})
            << mensagens().mid(ditas).join("\n").toStdString();
        EXPECT_TRUE(linhasDe(teste.banco(), "SELECT Codigo FROM OrdemServico").isEmpty());
        EXPECT_EQ(caixa->text(), QString::fromLatin1(c.codigo));

        // Closed at once, the order is stored by the closing's write: checked there too.
        const qsizetype antes = mensagens().size();
        janela.CmdFinalizar_Click();
        // Only the presence of the message is required here, while the save above must say this
        // and nothing more.
        EXPECT_TRUE(mensagens().mid(antes).contains(QString::fromUtf8(c.mensagem)))
            << mensagens().mid(antes).join("\n").toStdString();
        EXPECT_TRUE(linhasDe(teste.banco(), "SELECT Codigo FROM OrdemServico").isEmpty());
        EXPECT_TRUE(linhasDe(teste.banco(), "SELECT Codigo FROM Venda").isEmpty());
        // Cleared first, so that the next case begins with an empty order and no changes pending.
        janela.Alterado = false;
        janela.NovaOrdem();
    }
}

// While another desk holds the file the customer's code and the vehicle's
// name cannot be sought: the box says the file is busy and keeps what was
// typed; nothing is asked about registering it, nothing of a stored
// customer is emptied. Once the file is free, Enter finds it.
TEST_F(OrdemDeServicoJanela, ACustomerOrVehicleSoughtInAHeldFileIsKeptAndFoundOnceFree) {
    cabecalho();
    // Both searched pairs start empty on one side, so a name or plate found there later can only
    // come from the search.
    janela.cabecalho->TxtDescVeiculo->clear();
    janela.cabecalho->TxtCliente->clear();
    struct Caso {
        ui::TextBox* caixa;
        QString digitado;
        ui::TextBox* outra;
        QString achada;
    };
    const Caso casos[] = {
        {janela.cabecalho->TxtCliente, "0001", janela.cabecalho->TxtDescCliente, "Joao Da Silva"},
        {janela.cabecalho->TxtDescVeiculo, "Scania 113", janela.cabecalho->TxtVeiculo, "ABC1234"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caixa->objectName().toStdString());
        c.caixa->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), c.caixa);
        c.caixa->setText(c.digitado);
        const auto antes = mesa.messages().size();
        {
            db::Database outra = teste.outraEstacao();
            // The exclusive transaction of the second connection keeps the window from reading
            // while Enter is pressed, and the rollback lets go without having changed anything.
            outra.execute("BEGIN EXCLUSIVE");
            typing::press(Qt::Key_Return);
            outra.execute("ROLLBACK");
        }
        EXPECT_EQ(mensagens().mid(int(antes)),
                  QStringList{"Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente."});
        EXPECT_EQ(c.caixa->text(), c.digitado);
        // No window for registering or looking up was opened over what is merely a busy file.
        EXPECT_TRUE(mesa.modalWindows().isEmpty());

        // The focus is put back on the box, so that the second Enter is pressed where the first
        // one was.
        c.caixa->setFocus();
        typing::press(Qt::Key_Return);
        EXPECT_EQ(c.caixa->text(), c.digitado);
        EXPECT_EQ(c.outra->text(), c.achada);
    }
}

// The same order is judged alike whichever key left the customer's box: a
// customer left by Tab while another desk held the file (one busy message,
// the code kept unread), the file then let go, is read by the closing as
// leaving the box reads it, his name shown and his sale limit told and kept,
// so that the closing above it is refused as after Enter on the free file.
TEST_F(OrdemDeServicoJanela, ACustomerLeftUnreadByTabIsJudgedAsEnterJudgesIt) {
    const QString ocupado = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    const QString limite = QStringLiteral(
        "Atenção!!! Devido a bloqueio na ficha do cliente o valor limite de venda para este cliente é de R$ 40,00.");
    const QString recusa = QStringLiteral("Existe restrição de ordem de serviço para este cliente.\rO valor da ordem de "
                                          "serviço deve ser no máximo de R$ 40,00.");
    grava(teste.banco(), "Bloqueio", {{"Codigo", "0001"}, {"Liberado", true}, {"Valor", "40"}});
    cabecalho();
    item(TipoItem::Produto, "1", "2", "20,00");
    item(TipoItem::Servico, "7", "1", "0,01");
    // Both passes use the same order of 40,01 against a limit of 40,00. The closing is refused in
    // each, so nothing is stored and the second pass starts from the same items.
    for (const bool tabNoArquivoPreso : {true, false}) {
        SCOPED_TRACE(tabNoArquivoPreso ? "Tab" : "Enter");
        janela.cabecalho->TxtCliente->clear();
        janela.cabecalho->TxtCliente->setFocus();
        const qsizetype vistas = mensagens().size();
        {
            // Holds the file only in the Tab pass and only until the block ends, so the closing
            // below reads a free file in both.
            std::optional<ArquivoPreso> preso;
            if (tabNoArquivoPreso) preso.emplace(teste);
            typing::type("1");
            typing::press(tabNoArquivoPreso ? Qt::Key_Tab : Qt::Key_Return);
        }
        janela.CmdFinalizar_Click();
        // The limit is told once in either pass: on leaving the box when the file is free, or by
        // the closing when the code was left unread. The Tab pass differs only by the busy message
        // in front.
        QStringList ditas{limite, recusa};
        if (tabNoArquivoPreso) ditas.prepend(ocupado);
        EXPECT_EQ(mensagens().mid(vistas), ditas);
        EXPECT_EQ(janela.cabecalho->TxtCliente->text() + ' ' + janela.cabecalho->TxtDescCliente->text(),
                  QStringLiteral("0001 Joao Da Silva"));
        EXPECT_FALSE(mesa.modalWindows().contains("FrmFechaOS"));
    }
}
