/*
 * Drives the price window FrmPreco over a small stock and checks what its saves and removals leave
 * in the tables TabelaPreco, InfoProduto and ProdutoAtualizar. A test opens the window with abre,
 * brings a product in with mostra, readies the command with prepara and then calls it. The rows
 * are compared as text through precos, infos and fila, the messages through mesa. Several tests
 * act as a second desk, which changes the rows or holds the file between the showing and the
 * command. Those that loop over commands close the window and restore the rows before the next
 * round.
 */
#include "ArquivoPresoAposGravar.h"
#include "ArquivoPresoAteEncontrar.h"
#include "BancoDeTeste.h"
#include "Clique.h"
#include "Linhas.h"
#include "Listas.h"
#include "OrdemDoTab.h"
#include "Typing.h"

#include "core/Janelas.h"
#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormComValores.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "workshop/FrmPreco.h"
#include "workshop/Janelas.h"
#include "workshop/PesquisaProdutoPreco.h"
#include "workshop/PesquisaSistema.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The answers queued for message boxes, numbered like Visual Basic's vbYes and vbNo.
constexpr int Sim = 6;
constexpr int Nao = 7;

// Two products with stock; the first with its purchase prices, a price row
// and a place in the review queue.
class Precos : public ::testing::Test {
protected:
    // The rows differ on purpose: product 1 has purchase prices and a price row, product 2 has a
    // purchase row without prices and no price row, and product 9 is a kit with neither stock nor
    // purchase.
    void SetUp() override {
        RegistraJanelasNucleo();
        RegistraJanelasOficina();
        Sessao().MsgTitulo = "Oficina";
        db::Database& banco = teste.banco();
        for (const auto& [codigo, nome] : {std::pair{"00000001", "Vela"}, std::pair{"00000002", "Lona"}}) {
            grava(banco, "Produto", {{"Codigo", codigo}, {"Produto", nome}, {"Margem", 30}, {"Sistema", false}});
            grava(banco, "EstoqueAtual", {{"Codigo", codigo}, {"Produto", nome}, {"Atual", 4}});
        }
        grava(banco, "Produto", {{"Codigo", "00000009"}, {"Produto", "Kit Freio"}, {"Sistema", true}});
        // No Preco2 is given, so the second price that a save leaves in this row can only come
        // from that save.
        grava(banco, "InfoProduto",
              {{"Codigo", "00000001"}, {"Produto", "Vela"}, {"ValorUnitario", "12,5"}, {"ValorAtacado", "11"},
               {"precocustou", "8"}, {"precocustoa", "7"}, {"DataEntrada", "02/03/2026"}});
        grava(banco, "InfoProduto", {{"Codigo", "00000002"}, {"Produto", "Lona"}});
        grava(banco, "TabelaPreco",
              {{"Codigo", "00000001"}, {"Produto", "Vela"}, {"ValorUnitario", "10"}, {"Preco2", "9,5"},
               {"ValorAtacado", "9"}});
    }
    // A test that ends on recomeca has no window left, hence the check. Otherwise the window is
    // unloaded while the database and the desktop still exist.
    void TearDown() override {
        if (janela) janela->unload();
    }
    void abre() {
        // Replacing the pointer would destroy a window still open, so the loops unload and reset
        // it before they come back here.
        janela = std::make_unique<FrmPreco>();
        janela->showModeless();
        ASSERT_TRUE(typing::showActive(*janela));
    }
    // Brings a product in as a clerk would. The general mode is chosen first because the code box
    // is disabled when the window opens, and Return starts the search; the code may be short, "1"
    // being completed to 00000001.
    void mostra(const QString& codigo) {
        janela->OptGeral->setChecked(true);
        janela->TxtCodigo->setFocus();
        janela->TxtCodigo->setText(codigo);
        typing::press(Qt::Key_Return);
    }
    // Gives one line a row with the columns joined by bars, such as 00000001|Vela|10|9,5|9. A
    // column without a value leaves its place empty.
    QStringList precos() {
        return linhasDe(teste.banco(), "SELECT Codigo, Produto, ValorUnitario, Preco2, ValorAtacado FROM TabelaPreco "
                                       "ORDER BY Codigo");
    }
    QStringList infos() {
        return linhasDe(teste.banco(), "SELECT Codigo, ValorUnitario, Preco2, ValorAtacado FROM InfoProduto ORDER BY Codigo");
    }
    // Read without an ORDER BY; the tests that compare several codes store them in ascending
    // order.
    QStringList fila() { return linhasDe(teste.banco(), "SELECT Codigo FROM ProdutoAtualizar"); }
    // The window closed, and the first product's price and purchase rows
    // back as the fixture stores them.
    void recomeca() {
        janela->unload();
        janela.reset();
        // Removes the rows of the other products too, so only product 1 has a price afterwards.
        // The review queue is not touched.
        teste.banco().execute("DELETE FROM TabelaPreco");
        grava(teste.banco(), "TabelaPreco",
              {{"Codigo", "00000001"}, {"Produto", "Vela"}, {"ValorUnitario", "10"}, {"Preco2", "9,5"},
               {"ValorAtacado", "9"}});
        // Plain SQL writes the stored form of the money columns, ten thousand times the amount:
        // 125000 is read back as 12,5 and 110000 as 11. Preco2 goes back to NULL because the saves
        // fill it.
        teste.banco().execute("UPDATE InfoProduto SET ValorUnitario = 125000, Preco2 = NULL, ValorAtacado = 110000 "
                              "WHERE Codigo = '00000001'");
    }
    // What a command asks before it is pressed: the new prices typed, the removal confirmed.
    void prepara(void (FrmPreco::*comando)()) {
        // The answer has to be waiting before the command runs, since the question is asked within
        // the call.
        if (comando == &FrmPreco::CmdExcluir_Click) mesa.queueAnswer(Sim);
        if (comando != &FrmPreco::CmdGravarNovo_Click) return;
        // Opens the boxes for the new prices, which the typed save reads.
        janela->CmdAlteraPreco_Click();
        EXPECT_TRUE(janela->TxtPreco->isVisible());
        janela->TxtPreco->setText("15");
        // Left empty on purpose: the second price is optional and is then stored as 0.
        janela->TxtPreco2->clear();
    }

    // The window is declared last, so it is destroyed first, while the database and the desktop
    // are still there.
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    std::unique_ptr<FrmPreco> janela;
};

// The three saves of product 00000001: the price row and the purchase row they leave.
struct Gravacao {
    // Pairs a save with the two rows expected after it, both starting from the prices SetUp
    // stored, so a test can run the three in one loop.
    const char* nome;
    void (FrmPreco::*salva)();
    const char* preco;
    const char* info;
};
// "current" copies 10 and 9,5 from the price row to the purchase, whose wholesale stays 11. "sale"
// takes 12,5 and 11 from the purchase into the price row and leaves 9,5 as the second price.
// "typed" writes 15 and 0 to both rows, and their wholesale prices stay as they were, 9 and 11.
const Gravacao Gravacoes[] = {
    {"current", &FrmPreco::CmdGravaAtual_Click, "00000001|Vela|10|9,5|9", "00000001|10|9,5|11"},
    {"sale", &FrmPreco::CmdGravaVenda_Click, "00000001|Vela|12,5|9,5|11", "00000001|12,5|9,5|11"},
    {"typed", &FrmPreco::CmdGravarNovo_Click, "00000001|Vela|15|0|9", "00000001|15|0|11"},
};

}  // namespace

// Purchase figures come from InfoProduto and current ones from TabelaPreco, and the fixture gives
// them different amounts, so a label fed from the wrong table fails. Figures show four decimals,
// the margin two and a percent sign.
TEST_F(Precos, AProductShowsItsStockPurchaseAndCurrentPrices) {
    abre();
    // The queue is empty, so opening must not announce it.
    EXPECT_TRUE(mesa.messages().empty());
    EXPECT_FALSE(janela->TxtCodigo->isEnabled());
    mostra("1");
    EXPECT_EQ(janela->TxtCodigo->text(), "00000001");
    EXPECT_EQ(janela->TxtNome->text(), "Vela");
    EXPECT_EQ(janela->LblQuantidade->text(), "4");
    EXPECT_EQ(janela->LblMargem->text(), "30,00 %");
    EXPECT_EQ(janela->LblValorUnitario->text(), "12,5000");
    EXPECT_EQ(janela->LblValorAtacadoCusto->text(), "7,0000");
    EXPECT_EQ(janela->LblDataCompra->text(), "02/03/2026");
    EXPECT_EQ(janela->LblValorUnitarioAtual->text(), "10,0000");
    EXPECT_EQ(janela->LblPreco2->text(), "9,5000");
    // The box for the new price starts from the current one.
    EXPECT_EQ(janela->TxtPreco->text(), "10,0000");
    EXPECT_TRUE(janela->CmdGravaVenda->isEnabled());
    EXPECT_TRUE(janela->CmdExcluir->isEnabled());
    EXPECT_FALSE(janela->CmdNaoAtualizar->isEnabled());

    // The next product shows nothing of the first: no save carries its prices.
    mostra("2");
    EXPECT_EQ(janela->TxtNome->text(), "Lona");
    EXPECT_TRUE(janela->LblValorUnitario->text().isEmpty());
    EXPECT_TRUE(janela->LblDataCompra->text().isEmpty());
    // A missing price row reads as zero, while a purchase row without prices leaves its labels
    // blank.
    EXPECT_EQ(janela->LblValorUnitarioAtual->text(), "0,0000");
    EXPECT_FALSE(janela->CmdGravaVenda->isEnabled());
    EXPECT_FALSE(janela->CmdGravaAtual->isEnabled());
    // Neither product is queued here: the command is off for the one with a price row and on for
    // the one without.
    EXPECT_TRUE(janela->CmdNaoAtualizar->isEnabled());
    EXPECT_TRUE(janela->TxtPreco->text().isEmpty());
}

// Whichever save is used, the price row and the purchase row change together, the product leaves
// the queue and the window clears with the new price boxes hidden again.
TEST_F(Precos, EachSaveWritesItsPricesIntoThePriceTableAndThePurchaseAndLeavesTheQueue) {
    for (const Gravacao& c : Gravacoes) {
        SCOPED_TRACE(c.nome);
        // Queued again in each round, because the save of the round before took the row out.
        grava(teste.banco(), "ProdutoAtualizar", {{"Codigo", "00000001"}, {"Nome", "Vela"}});
        abre();
        mostra("1");
        prepara(c.salva);
        ((*janela).*c.salva)();
        EXPECT_EQ(precos().first(), c.preco);
        EXPECT_EQ(infos().first(), c.info);
        EXPECT_TRUE(fila().isEmpty());
        EXPECT_TRUE(janela->TxtCodigo->text().isEmpty());
        EXPECT_FALSE(janela->TxtPreco->isVisible());
        janela->unload();
        janela.reset();
        // Product 1 holds the only price row in this test, so no WHERE is needed. The three
        // numbers are 10, 9,5 and 9 in their stored form.
        teste.banco().execute("UPDATE TabelaPreco SET ValorUnitario = 100000, Preco2 = 95000, ValorAtacado = 90000");
        teste.banco().execute("UPDATE InfoProduto SET ValorUnitario = 125000, Preco2 = NULL, ValorAtacado = 110000 "
                              "WHERE Codigo = '00000001'");
    }
}

// Product 2 has no price row. Two refusals come first and must leave the table with its single
// row; only then is a price typed and the new row added.
TEST_F(Precos, ASaveWithoutAPriceRowAddsOneAndTheRefusalsWriteNothing) {
    abre();
    mostra("2");
    // Called directly, although the button is disabled for this product, so the refusal comes from
    // the command itself.
    janela->CmdGravaAtual_Click();
    EXPECT_EQ(mesa.messageTexts().last(), "Os campos referente ao Preço Atual não devem ser igual a zero - '0,00' - pois "
                                          "este valor vai para a Tabela de Preço.");
    janela->CmdAlteraPreco_Click();
    janela->CmdGravarNovo_Click();
    EXPECT_EQ(mesa.messageTexts().last(), "O referente ao Preço de varejo não deve ficar vazio.");
    // The refusal leaves the focus on the empty box, which is why the typing below needs no
    // setFocus.
    EXPECT_EQ(QApplication::focusWidget(), janela->TxtPreco);
    EXPECT_EQ(precos().size(), 1);

    // Typed with a dot, the amount is understood as 7,5 and laid out with four decimals by Return.
    typing::type("7.5");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela->TxtPreco->text(), "7,5000");
    janela->CmdGravarNovo_Click();
    // The empty second price was stored as 0; the wholesale column got no value, so the line ends
    // on its bar.
    EXPECT_EQ(precos().last(), "00000002|Lona|7,5|0|");
}

// The queue stores the name "Lona a rever" and the product table "Lona", so the two checks tell
// apart where the search list and the window take their names from.
TEST_F(Precos, TheReviewQueueIsAnnouncedAndItsModeListsIt) {
    grava(teste.banco(), "ProdutoAtualizar", {{"Codigo", "00000002"}, {"Nome", "Lona a rever"}});
    abre();
    EXPECT_EQ(mesa.messageTexts(), QStringList({"ATENÇÃO!!! Há produtos que necessitam a atualização de preços."}));
    // The warning also moves the focus to the queue's mode, without choosing it: the code box is
    // still disabled.
    EXPECT_EQ(QApplication::focusWidget(), janela->OptAtualizar);
    EXPECT_FALSE(janela->TxtCodigo->isEnabled());

    QStringList linhas;
    // Registered before the command, because the search opens modal and the handler has to act
    // while that call is still running. The lines are copied out here to be checked once the
    // search has closed.
    mesa.onModal("PesquisaProdutoPreco", [&](ui::Form& tela) {
        auto& lista = dynamic_cast<PesquisaBase&>(tela);
        linhas = listas::linhas(*lista.Lista);
        // A single click is enough for the product to be brought in.
        listas::clica(*lista.Lista, 0);
    });
    janela->OptAtualizar->setChecked(true);
    janela->CmdPesquisa2_Click();
    EXPECT_EQ(linhas, QStringList({listas::pad("Lona a rever", 40) + " | 00000002"}));
    EXPECT_EQ(janela->TxtNome->text(), "Lona");

    // Takes the product out of the queue without a price being saved, which leaves the queue empty
    // for the next step.
    janela->CmdNaoAtualizar_Click();
    EXPECT_TRUE(fila().isEmpty());

    // A code that is not queued is not found in that mode.
    janela->OptAtualizar->setChecked(true);
    janela->TxtCodigo->setFocus();
    janela->TxtCodigo->setText("1");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messageTexts().last(), "Código do produto não encontrado.");
}

// One click on the general mode gives it the focus once: the review queue is
// announced once, and the focus goes to the queue's mode.
TEST_F(Precos, AClickOnTheGeneralModeAnnouncesTheReviewQueueOnce) {
    grava(teste.banco(), "ProdutoAtualizar", {{"Codigo", "00000002"}, {"Nome", "Lona a rever"}});
    abre();
    // The focus starts on another option, so that the click has a focus change to cause.
    janela->OptPreco->setFocus();
    // Opening has already announced the queue once; counting from here leaves only what the click
    // adds.
    const qsizetype vistas = mesa.messageTexts().size();
    clicaNaMesa(*janela->OptGeral);
    EXPECT_EQ(mesa.messageTexts().mid(vistas),
              QStringList({"ATENÇÃO!!! Há produtos que necessitam a atualização de preços."}));
    EXPECT_EQ(QApplication::focusWidget(), janela->OptAtualizar);
}

// Prices another desk changed or removed since they were shown are neither
// written over nor stored again by any of the three saves: the save says
// which, and the product stays on screen with what was typed.
TEST_F(Precos, PricesAnotherDeskChangedSinceShownAreNotOverwritten) {
    // Either change is tried against the three saves, six rounds in all. What the other desk left
    // must still be there afterwards: 11 in place of 10, or no row.
    const struct {
        const char* nome;
        const char* outraMesa;
        QString recusa;
        const char* ficou;
    } outras[] = {
        {"changed", "UPDATE TabelaPreco SET ValorUnitario = 110000",
         QStringLiteral("Atenção!!! Os preços deste produto foram alterados por outro usuário depois de exibidos nesta "
                        "tela. Verifique!!!"),
         "00000001|Vela|11|9,5|9"},
        {"removed", "DELETE FROM TabelaPreco",
         QStringLiteral("Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!"), ""},
    };
    for (const Gravacao& g : Gravacoes) {
        for (const auto& o : outras) {
            SCOPED_TRACE(std::string(g.nome) + ", " + o.nome);
            abre();
            mostra("1");
            // The new prices are typed before the other desk acts, so the change falls between the
            // showing and the save.
            prepara(g.salva);
            // Run through a second connection, so the window is not told of the change and can
            // find it only when it saves.
            teste.outraEstacao().execute(o.outraMesa);
            ((*janela).*g.salva)();
            EXPECT_EQ(mesa.messageTexts().last(), o.recusa);
            EXPECT_EQ(precos().join(','), o.ficou);
            EXPECT_EQ(janela->TxtNome->text(), "Vela");
            if (g.salva == &FrmPreco::CmdGravarNovo_Click) {
                // Still "15" exactly as typed, neither laid out anew nor replaced by the other
                // desk's 11.
                EXPECT_EQ(janela->TxtPreco->text(), "15") << "what was typed stays";
            }
            recomeca();
        }
    }
}

// A price another desk changed or removed since it was shown is not removed:
// the delete says which, and the product stays on screen; shown again, the
// delete goes through.
TEST_F(Precos, ARemovalOfAPriceChangedOrRemovedElsewhereSinceShownIsRefused) {
    // The "renamed" case leaves the prices alone and changes only the name, and that too must stop
    // the removal.
    const struct {
        const char* nome;
        const char* outraMesa;
        const char* recusa;
        const char* ficou;
    } casos[] = {
        {"changed", "UPDATE TabelaPreco SET ValorUnitario = 110000",
         "Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!",
         "00000001|Vela|11|9,5|9"},
        {"renamed", "UPDATE TabelaPreco SET Produto = 'Vela Iridium'",
         "Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!",
         "00000001|Vela Iridium|10|9,5|9"},
        {"removed", "DELETE FROM TabelaPreco",
         "Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        abre();
        mostra("1");
        teste.outraEstacao().execute(c.outraMesa);
        // The clerk says yes first, so the refusal comes after the confirmation and not in its
        // place.
        mesa.queueAnswer(Sim);
        janela->CmdExcluir_Click();
        EXPECT_EQ(mesa.messageTexts().last(), c.recusa);
        EXPECT_EQ(precos().join(','), c.ficou);
        EXPECT_EQ(janela->TxtCodigo->text(), "00000001");
        EXPECT_EQ(janela->TxtNome->text(), "Vela");
        EXPECT_TRUE(janela->CmdExcluir->isEnabled());
        // Showing the product again takes in the other desk's values, and the same removal then
        // succeeds. With the row already gone there is nothing left to try.
        if (!precos().isEmpty()) {
            mostra("1");
            mesa.queueAnswer(Sim);
            janela->CmdExcluir_Click();
            EXPECT_TRUE(precos().isEmpty());
        }
        recomeca();
    }
}

// Every write of the window, the file taken by another desk the moment it
// commits: the row is written, nothing is said of the held file, and the
// window clears with the queue's warning as on a free file (another product
// waits in the queue).
TEST_F(Precos, AWriteWhoseFileIsTakenRightAfterItsCommitClearsAsOnAFreeFile) {
    struct Caso {
        const char* nome;
        void (FrmPreco::*comando)();
        const char* precos;
        const char* fila;
    };
    // The saves reuse the rows of Gravacoes and take product 1 off the queue. The removal empties
    // the price table but leaves both products queued, and "not to review" does the reverse: the
    // prices stay and product 1 leaves.
    std::vector<Caso> casos;
    for (const Gravacao& g : Gravacoes) casos.push_back({g.nome, g.salva, g.preco, "00000002"});
    casos.push_back({"delete", &FrmPreco::CmdExcluir_Click, "", "00000001,00000002"});
    casos.push_back({"not to review", &FrmPreco::CmdNaoAtualizar_Click, "00000001|Vela|10|9,5|9", "00000002"});
    const QString aviso = "ATENÇÃO!!! Há produtos que necessitam a atualização de preços.";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Both products are queued afresh because recomeca does not restore the queue. Product 2
        // stays in it whatever the command, so the warning is due in each round.
        teste.banco().execute("DELETE FROM ProdutoAtualizar");
        grava(teste.banco(), "ProdutoAtualizar", {{"Codigo", "00000001"}, {"Nome", "Vela"}});
        grava(teste.banco(), "ProdutoAtualizar", {{"Codigo", "00000002"}, {"Nome", "Lona"}});
        abre();
        mostra("1");
        prepara(c.comando);
        const qsizetype antes = mesa.messageTexts().size();
        {
            // The file is taken at the commit and held to the end of the block, so the clearing
            // and the queue's warning happen while it is still held.
            ArquivoPresoAposGravar preso(teste);
            ((*janela).*c.comando)();
        }
        const QStringList ditas = mesa.messageTexts().mid(antes);
        EXPECT_TRUE(std::none_of(ditas.begin(), ditas.end(), DizArquivoPreso)) << ditas.join('\n').toStdString();
        // Only the last message is compared, since the removal also asks its question first.
        EXPECT_EQ(ditas.last(), aviso);
        EXPECT_EQ(precos().join(','), c.precos);
        EXPECT_EQ(fila().join(','), c.fila);
        EXPECT_TRUE(janela->TxtCodigo->text().isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), janela->OptAtualizar);
        recomeca();
    }
}

// A removal told busy removed nothing and leaves the product shown, with
// nothing said after the busy message; the same press removes it once free.
TEST_F(Precos, ARemovalToldBusyKeepsTheProductShownAndTheSamePressRemovesItOnceFree) {
    grava(teste.banco(), "ProdutoAtualizar", {{"Codigo", "00000001"}, {"Nome", "Vela"}});
    grava(teste.banco(), "ProdutoAtualizar", {{"Codigo", "00000002"}, {"Nome", "Lona"}});
    const std::pair<const char*, void (FrmPreco::*)()> casos[] = {
        {"delete", &FrmPreco::CmdExcluir_Click}, {"not to review", &FrmPreco::CmdNaoAtualizar_Click}};
    for (const auto& [nome, comando] : casos) {
        SCOPED_TRACE(nome);
        abre();
        mostra("1");
        // A snapshot of both tables, as one of the commands changes the prices and the other the
        // queue.
        const QStringList antes = {precos().join(','), fila().join(',')};
        const qsizetype mensagens = mesa.messageTexts().size();
        {
            // Taken before the command starts, so here the write itself is refused, and freed at
            // the end of the block.
            ArquivoPreso preso(teste);
            prepara(comando);
            ((*janela).*comando)();
        }
        const QStringList ditas = mesa.messageTexts().mid(mensagens);
        // The removal says two things, its question and then the busy message; the other command
        // asks nothing and says one.
        ASSERT_EQ(ditas.size(), comando == &FrmPreco::CmdExcluir_Click ? 2 : 1);
        EXPECT_TRUE(DizArquivoPreso(ditas.last()));
        EXPECT_EQ(QStringList({precos().join(','), fila().join(',')}), antes);
        EXPECT_EQ(janela->TxtCodigo->text(), "00000001");
        EXPECT_EQ(janela->TxtNome->text(), "Vela");
        EXPECT_EQ(janela->LblValorUnitarioAtual->text(), "10,0000");
        EXPECT_TRUE(janela->CmdExcluir->isEnabled());

        // The first answer was used up by the refused try, so the removal needs another.
        prepara(comando);
        ((*janela).*comando)();
        EXPECT_NE(QStringList({precos().join(','), fila().join(',')}), antes);
        EXPECT_TRUE(janela->TxtCodigo->text().isEmpty());
        // Restores the price row but not the queue. That is enough, because the removal runs first
        // and leaves product 1 queued for the second command.
        recomeca();
    }
}

// A save touches three tables, and a failure in one of them must undo the rest: the price stays 10
// instead of 12,5, and the product stays queued.
TEST_F(Precos, AFailedPurchaseWriteLeavesThePriceAsItWas) {
    grava(teste.banco(), "ProdutoAtualizar", {{"Codigo", "00000001"}, {"Nome", "Vela"}});
    // The trigger makes an update of InfoProduto fail while reads and the other tables work as
    // usual, so the product can still be shown.
    teste.banco().execute("CREATE TRIGGER falha BEFORE UPDATE ON InfoProduto BEGIN SELECT RAISE(ABORT, 'ocupada'); END");
    abre();
    mostra("1");
    // The failure is put to the clerk as a question; No ends the save there.
    mesa.queueAnswer(Nao);
    janela->CmdGravaVenda_Click();
    EXPECT_EQ(mesa.messages().back().style, 20);
    EXPECT_EQ(precos().first(), "00000001|Vela|10|9,5|9");
    EXPECT_EQ(fila().size(), 1);
}

// A kit has a price row but no stock row, so its quantity stays blank instead of showing 0.
TEST_F(Precos, AKitShowsItsPricesWithoutStock) {
    grava(teste.banco(), "TabelaPreco", {{"Codigo", "00000009"}, {"Produto", "Kit Freio"}, {"ValorUnitario", "50"}});
    abre();
    // F11 in the code box opens this search, which lists just the one product marked Sistema out
    // of the three stored. An ASSERT that fails in here leaves the handler, not the test.
    mesa.onModal("PesquisaSistema", [](ui::Form& tela) {
        auto& lista = dynamic_cast<PesquisaBase&>(tela);
        ASSERT_EQ(lista.Lista->count(), 1);
        EXPECT_EQ(lista.Lista->text(0), listas::pad("Kit Freio", 50) + " | 00000009");
        listas::clicaDuasVezes(*lista.Lista, 0);
    });
    janela->OptGeral->setChecked(true);
    janela->TxtCodigo->setFocus();
    typing::press(Qt::Key_F11);
    EXPECT_EQ(janela->TxtNome->text(), "Kit Freio");
    EXPECT_EQ(janela->LblValorUnitarioAtual->text(), "50,0000");
    EXPECT_TRUE(janela->LblQuantidade->text().isEmpty());
}

// Tab runs from the mode chosen through the product and the commands to the
// new prices and the search button; clearing empties every box and every figure shown, whatever the
// product showed.
TEST_F(Precos, TheTabOrderAndClearingTheWindow) {
    abre();
    EXPECT_EQ(ordemDoTab(*janela, janela->OptGeral),
              (QStringList{"OptGeral", "TxtCodigo", "TxtNome", "CmdGravaAtual", "CmdGravaVenda", "CmdAlteraPreco",
                           "CmdExcluir", "CmdNaoAtualizar", "CmdLimpar", "CmdFechar", "TxtPreco", "TxtPreco2",
                           "CmdGravarNovo", "CmdPesquisa2"}));
    mostra("1");
    // Opens the new price boxes and types into one, so that clearing has typed text to remove
    // besides the figures shown.
    janela->CmdAlteraPreco_Click();
    janela->TxtPreco2->setText("9,9");
    janela->CmdLimpar_Click();
    // Labels and text boxes are read alike through their Qt property "text", which lets one loop
    // cover both kinds.
    for (const QWidget* controle : std::initializer_list<const QWidget*>{
             janela->TxtCodigo, janela->TxtNome, janela->LblQuantidade, janela->LblDataCompra, janela->LblMargem,
             janela->LblValorAtacadoCusto, janela->LblValorUnitarioCusto, janela->LblValorAtacado,
             janela->LblValorUnitario, janela->LblValorUnitarioAtual, janela->LblPreco2, janela->TxtPreco,
             janela->TxtPreco2})
        EXPECT_TRUE(controle->property("text").toString().isEmpty()) << controle->objectName().toStdString();
    // Clearing empties the product but keeps the general mode chosen, ready for another code.
    EXPECT_TRUE(janela->OptGeral->isChecked());
}
