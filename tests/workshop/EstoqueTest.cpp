/*
 * Drives the workshop's stock windows, their lookup and their reports through GoogleTest, using
 * real key presses and clicks against a test database. The Oficina fixture registers the forms,
 * fixes the clock and writes the rows; the fixtures derived from it open a window or take the
 * viewer's place. A typical case stores rows, queues answers on the scripted desktop, acts on the
 * window, then compares messages, focus and stored rows with text. Answers and modal handlers have
 * to be in place before the action, since the dialogs appear while the action is still running.
 * Changes by another desk come through a second station of the same test database or a held file.
 */
#include "ArquivoPresoAposGravar.h"
#include "ArquivoPresoAteEncontrar.h"
#include "BancoDeTeste.h"
#include "Clique.h"
#include "Linhas.h"
#include "Listas.h"
#include "OrdemDoTab.h"
#include "OutraMesa.h"
#include "TextoDoPdf.h"
#include "Typing.h"

#include "core/BancoDados.h"
#include "core/Janelas.h"
#include "core/TeclaAtalho.h"
#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/print/Document.h"
#include "platform/print/Output.h"
#include "platform/print/PreviewPane.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormComValores.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"
#include "registries/Janelas.h"
#include "shell/FrmMenu.h"
#include "shell/Janelas.h"
#include "shell/VisRelatorio.h"
#include "workshop/FrmAcertoEstoque.h"
#include "workshop/FrmEstoque.h"
#include "workshop/FrmEstoqueRapido.h"
#include "workshop/Janelas.h"
#include "workshop/PesquisaProdutoEstoque.h"
#include "workshop/RelatorioDaOficina.h"

#include <QAction>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// Answers for yes and no, queued on the scripted desktop before the action that will ask.
constexpr int Sim = 6;
constexpr int Nao = 7;

// A workshop with a few products, some with a stock record.
class Oficina : public ::testing::Test {
protected:
    // The forms must be registered before a case asks for one by name, as createForm and
    // showModalForm do. The clock stands at 10 March 2026, 9:00, so that dates taken from today
    // can be compared with fixed text.
    void SetUp() override {
        RegistraJanelasNucleo();
        RegistraJanelasShell();
        RegistraJanelasCadastros();
        RegistraJanelasOficina();
        Clock::fix(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
        Sessao().MsgTitulo = "Oficina";
        teste.banco();
    }
    // The fixed time is set through a static call and so does not belong to one fixture; without
    // the release it would carry over into whatever runs next in the same process.
    void TearDown() override { Clock::release(); }

    // Products differ only in code, name and the kit flag; group, supplier, brand and pack are
    // shared, so the expected labels are the same for any of them. The brand is stored as "7" on
    // purpose of display: the windows are expected to show "007". Passing sistema as true makes
    // the product a kit, which the stock record refuses.
    void produto(const QString& codigo, const QString& nome, bool sistema = false) {
        grava(teste.banco(), "Produto",
              {{"Codigo", codigo}, {"Produto", nome}, {"Fornecedor", "00012"}, {"DescFornecedor", "Auto Peças"},
               {"Grupo", "001"}, {"DescGrupo", "Motor"}, {"SubGrupo", "002"}, {"DescSubGrupo", "Velas"},
               {"Marca", "7"}, {"DescMarca", "Bosch"}, {"Embalagem", "UN"}, {"DescEmbalagem", "Unidade"},
               {"Sistema", sistema}});
    }
    // Quantities here are given in units, while the raw UPDATE statements further down write the
    // stored form with four implied decimals: 4 passed here reads back as "4", and 10000 written
    // by SQL reads back as "1". Units per pack and exit date are not written, so they come back
    // empty. A null QVariant gives a record with no quantity at all.
    void estoque(const QString& codigo, const QString& nome, const QVariant& atual, const QVariant& minimo = 1,
                 const QVariant& maximo = 10) {
        grava(teste.banco(), "EstoqueAtual",
              {{"Codigo", codigo}, {"Produto", nome}, {"Atual", atual}, {"Minimo", minimo}, {"Maximo", maximo}});
    }
    // One text per record, fields joined by bars in the order selected, sorted by code so lists
    // can be compared whole. "00000002|Lona|4||2|8|" means 4 on hand, no units per pack, minimum
    // 2, maximum 8 and no exit date. Decimals come back with a comma.
    QStringList estoques() {
        return linhasDe(teste.banco(), "SELECT Codigo, Produto, Atual, QuantidadeUnidade, Minimo, Maximo, datasaida "
                                       "FROM EstoqueAtual ORDER BY Codigo");
    }

    BancoDeTeste teste;
    // Stands in for the user's desktop: it takes queued answers, runs the handlers given for modal
    // windows, and keeps the messages and window names in the order they appeared. Both lists grow
    // through a whole case, so cases that loop compare the last message or count from a remembered
    // position.
    ui::ScriptedDesktop mesa;
};

}  // namespace

// ---------------------------------------------------------------- stock record

class RegistroDeEstoque : public Oficina {
protected:
    // The three products cover the three ways a code can turn out: 1 has no stock record and leads
    // to a new one, 2 has a record to change or delete, and 9 is a kit.
    void SetUp() override {
        Oficina::SetUp();
        produto("00000001", "Vela");
        produto("00000002", "Lona");
        produto("00000009", "Kit Freio", true);
        estoque("00000002", "Lona", 4, 2, 8);
    }
    // A code to be handed in must be in the session before this call, because the window acts on
    // it while opening. The ASSERT leaves only this helper when it fails, not the case that called
    // it.
    void abre() {
        janela = std::make_unique<FrmEstoque>();
        janela->showModeless();
        ASSERT_TRUE(typing::showActive(*janela));
    }
    // The window is unloaded before the base fixture releases the clock. The pointer is null when
    // a case ends before opening one.
    void TearDown() override {
        if (janela) janela->unload();
        Oficina::TearDown();
    }
    // The focus has to be on the code box first, since Enter goes to whichever control has it.
    // Setting the text replaces a code left from an earlier step, so loops can call this again
    // without clearing.
    void digitaCodigo(const QString& codigo) {
        janela->TxtCodigo->setFocus();
        janela->TxtCodigo->setText(codigo);
        typing::press(Qt::Key_Return);
    }
    std::unique_ptr<FrmEstoque> janela;
};

TEST_F(RegistroDeEstoque, ANewRecordStartsWithNothingOnHandAndOneUnitPerPack) {
    abre();
    digitaCodigo("1");
    EXPECT_EQ(janela->TxtCodigo->text(), "00000001");
    EXPECT_EQ(janela->TxtProduto->text(), "Vela");
    EXPECT_EQ(janela->LblDescGrupo->text(), "Motor");
    EXPECT_EQ(janela->LblMarca->text(), "007");
    EXPECT_EQ(janela->LblDescEmbalagem3->text(), "UN");
    EXPECT_EQ(janela->estado(), EstadoRegistro::Novo);

    // After the code is accepted the focus is already on the name, so two presses are needed to
    // reach the maximum and then leave it empty.
    typing::press(Qt::Key_Return);  // the name goes on to the maximum
    typing::press(Qt::Key_Return);  // an empty maximum becomes 0 and keeps the focus
    EXPECT_EQ(janela->TxtMaximo->text(), "0");
    EXPECT_EQ(QApplication::focusWidget(), janela->TxtMaximo);
    // The 0 put in by the window is removed first; otherwise the typed digits would join it.
    janela->TxtMaximo->clear();
    typing::type("5.5");
    EXPECT_EQ(janela->TxtMaximo->text(), "5.5");
    typing::press(Qt::Key_Return);
    typing::type("10");  // a minimum above the maximum is taken as typed
    janela->CmdGravar_Click();

    // The new row reads 0 on hand, 1 unit per pack, minimum 10 and maximum 5,5: the point typed as
    // decimal separator is stored as a fraction and read back with a comma. The other product's
    // row is listed too, which shows the save touched nothing else.
    EXPECT_EQ(estoques(), QStringList({"00000001|Vela|0|1|10|5,5|", "00000002|Lona|4||2|8|"}));
    EXPECT_EQ(janela->estado(), EstadoRegistro::Ocioso);
    EXPECT_TRUE(janela->TxtCodigo->text().isEmpty());
}

// A stored record shows every box and label, its product's codes with their
// zeros; Tab goes through the boxes in order, the maximum waits for the name,
// and clearing empties every one of them.
TEST_F(RegistroDeEstoque, AStoredRecordShowsEveryBoxInTabOrderAndClearingEmptiesThem) {
    abre();
    digitaCodigo("2");
    // Controls paired with the text expected for product 2. The same table serves twice, first for
    // the values shown and then for their absence after clearing, so a control added here is
    // checked both ways.
    const std::pair<QWidget*, const char*> mostrados[] = {
        {janela->TxtCodigo, "00000002"},           {janela->TxtProduto, "Lona"},
        {janela->TxtMaximo, "8"},                  {janela->TxtMinimo, "2"},
        {janela->LblAtual, "4"},                   {janela->lblGrupo, "001"},
        {janela->LblDescGrupo, "Motor"},           {janela->LblSubGrupo, "002"},
        {janela->LblDescSubGrupo, "Velas"},        {janela->LblMarca, "007"},
        {janela->LblDescMarca, "Bosch"},           {janela->LblFornecedor, "00012"},
        {janela->LblDescFornecedor, "Auto Peças"}, {janela->LblDescEmbalagem1, "UN"},
        {janela->LblDescEmbalagem2, "UN"},         {janela->LblDescEmbalagem3, "UN"},
    };
    // The table mixes boxes and labels. Whatever is not a TextBox is cast to Label without a
    // check, so another kind of control must not be added to the table without a branch here.
    const auto texto = [](QWidget* controle) {
        if (auto* caixa = qobject_cast<ui::TextBox*>(controle)) return caixa->text();
        return static_cast<ui::Label*>(controle)->text();
    };
    for (const auto& [controle, esperado] : mostrados)
        EXPECT_EQ(texto(controle), QString::fromUtf8(esperado)) << controle->objectName().toStdString();
    // Only the start of the order is compared, from the code box on; the controls that follow the
    // minimum are left open.
    const QStringList ordem{"TxtCodigo", "SSCommand1", "TxtProduto", "TxtMaximo", "TxtMinimo"};
    EXPECT_EQ(ordemDoTab(*janela, janela->TxtCodigo).mid(0, ordem.size()), ordem);

    janela->CmdLimpar_Click();
    for (const auto& [controle, esperado] : mostrados)
        EXPECT_TRUE(texto(controle).isEmpty()) << controle->objectName().toStdString();
    // With the name empty, focus sent to the maximum is turned back to the name.
    janela->TxtMaximo->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), janela->TxtProduto);
}

TEST_F(RegistroDeEstoque, EmptyFieldsStopASaveOrAChangeWithTheirOwnMessage) {
    abre();
    // A row picks the command, the box emptied before it and the message expected. The new-record
    // save and the change word their messages differently: the change says "em estoque", so the
    // two need separate rows.
    struct Caso {
        bool alteracao;
        const char* esvazia;
        const char* mensagem;
    };
    const Caso casos[] = {
        {false, "TxtMaximo", "O campo referente a qtd. máxima não deve ficar vazio."},
        {false, "TxtMinimo", "O campo referente a qtd. minima não deve ficar vazio."},
        {true, "TxtMaximo", "O campo referente a qtd. máxima em estoque não deve ficar vazio."},
        {true, "TxtMinimo", "O campo referente a qtd. minima em estoque não deve ficar vazio."},
    };
    for (const Caso& c : casos) {
        // Product 1 has no record and so allows the save, product 2 has one and allows the change.
        // Both limits are then filled with valid values before one is emptied, so the message can
        // come only from the box named in the row.
        digitaCodigo(c.alteracao ? "2" : "1");
        janela->TxtMaximo->setText("3");
        janela->TxtMinimo->setText("1");
        janela->findChild<ui::TextBox*>(c.esvazia)->clear();
        if (c.alteracao)
            janela->CmdAlterar_Click();
        else
            janela->CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().last(), QString::fromUtf8(c.mensagem));
        // The focus returns to the box that stopped the command, ready to be filled.
        EXPECT_EQ(QApplication::focusWidget(), janela->findChild<ui::TextBox*>(c.esvazia));
    }
    // After four refused commands the table still holds just the original row: no record for
    // product 1, and limits 2 and 8 for product 2.
    EXPECT_EQ(estoques(), QStringList({"00000002|Lona|4||2|8|"}));
}

// The change writes the limits only: units another desk moved meanwhile stay.
TEST_F(RegistroDeEstoque, AChangeKeepsTheUnitsOnHandAndRefusesLimitsChangedOrARecordDeletedElsewhere) {
    abre();
    digitaCodigo("2");
    EXPECT_EQ(janela->LblAtual->text(), "4");
    EXPECT_EQ(janela->TxtMinimo->text(), "2");
    EXPECT_EQ(janela->estado(), EstadoRegistro::Existente);
    // The other desk writes 10000, which is 1 unit, while the window still shows 4. The change
    // that follows stores the maximum of 20 and must leave 1 on hand; writing the quantity shown
    // would bring back 4.
    teste.outraEstacao().execute("UPDATE EstoqueAtual SET Atual = 10000 WHERE Codigo = '00000002'");
    janela->TxtMaximo->setText("20");
    janela->CmdAlterar_Click();
    EXPECT_EQ(estoques(), QStringList({"00000002|Lona|1||2|20|"}));

    digitaCodigo("2");
    // This time a limit moves: 30000 makes the minimum 3 while the window shows 2. The change is
    // refused and the row keeps the other desk's 3 and the earlier maximum of 20, not the 30
    // typed.
    teste.outraEstacao().execute("UPDATE EstoqueAtual SET Minimo = 30000 WHERE Codigo = '00000002'");
    janela->TxtMaximo->setText("30");
    janela->CmdAlterar_Click();
    EXPECT_EQ(mesa.messageTexts().last(),
              "Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!");
    EXPECT_EQ(estoques(), QStringList({"00000002|Lona|1||3|20|"}));

    digitaCodigo("2");
    // With the row gone, the change reports the deletion and does not put the record back. The
    // window also stays in its existing-record state, with the typed 40 still there.
    teste.outraEstacao().execute("DELETE FROM EstoqueAtual");
    janela->TxtMaximo->setText("40");
    janela->CmdAlterar_Click();
    EXPECT_EQ(mesa.messageTexts().last(), "Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!");
    EXPECT_TRUE(estoques().isEmpty());
    EXPECT_EQ(janela->TxtMaximo->text(), "40") << "what was typed stays";
    EXPECT_EQ(janela->estado(), EstadoRegistro::Existente);
}

TEST_F(RegistroDeEstoque, AKitIsRefusedAndTheWindowLeftEmpty) {
    abre();
    // Product 9 was stored with the kit flag. The refusal returns the window to idle, where even
    // the clear button is disabled because there is nothing to clear.
    digitaCodigo("9");
    EXPECT_EQ(mesa.messageTexts().last(), "Atenção!!! Este código pertence a um sistema.");
    EXPECT_TRUE(janela->TxtCodigo->text().isEmpty());
    EXPECT_EQ(janela->estado(), EstadoRegistro::Ocioso);
    EXPECT_FALSE(janela->CmdLimpar->isEnabled());
}

// The product registry hands over the code of a product it is deleting.
TEST_F(RegistroDeEstoque, ACodeHandedInOffersOnlyTheDeleteOfItsRecord) {
    // Set before opening, as the window looks for the code while it opens. With the record found,
    // save and change stay disabled and the focus waits on the delete button.
    Sessao().CodigoSelecionadoProduto = "00000002";
    abre();
    EXPECT_EQ(janela->TxtProduto->text(), "Lona");
    EXPECT_FALSE(janela->CmdGravar->isEnabled());
    EXPECT_FALSE(janela->CmdAlterar->isEnabled());
    EXPECT_TRUE(janela->CmdExcluir->isEnabled());
    EXPECT_TRUE(janela->CmdLimpar->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), janela->CmdExcluir);
    // The delete asks before it runs, so the answer is queued before the click. Once the record is
    // gone the code is taken out of the session, so a later opening does not act on it again.
    mesa.queueAnswer(Sim);
    janela->CmdExcluir_Click();
    EXPECT_TRUE(estoques().isEmpty());
    EXPECT_TRUE(Sessao().CodigoSelecionadoProduto.isEmpty());

    // A product without a record comes ready for a new one.
    janela->unload();
    Sessao().CodigoSelecionadoProduto = "00000001";
    abre();
    EXPECT_EQ(janela->estado(), EstadoRegistro::Novo);
    EXPECT_EQ(QApplication::focusWidget(), janela->TxtMaximo);
    EXPECT_TRUE(Sessao().CodigoSelecionadoProduto.isEmpty());
}

TEST_F(RegistroDeEstoque, NoToTheDeleteKeepsTheRecord) {
    abre();
    digitaCodigo("2");
    // Refusing keeps the row but still empties the window: the state goes back to idle, not to the
    // record that was shown.
    mesa.queueAnswer(Nao);
    janela->CmdExcluir_Click();
    EXPECT_EQ(estoques().size(), 1);
    EXPECT_EQ(janela->estado(), EstadoRegistro::Ocioso);
}

// The units on hand move with every entry and exit of the product: a delete
// goes through them, while a record whose limits or name another desk
// changed since it was shown stays, and so does the screen.
TEST_F(RegistroDeEstoque, ADeleteGoesThroughUnitsMovedElsewhereButNotThroughAChangedRecord) {
    // What the other desk does between display and delete, and whether the delete still goes
    // through. Units on hand, exit date and units per pack belong to the daily movement and do not
    // block it; a limit or the name does.
    const struct {
        const char* oQue;
        const char* sql;
        bool exclui;
    } casos[] = {
        {"units on hand moved", "UPDATE EstoqueAtual SET Atual = 70000, AtualUnidade = 70000, datasaida = '2026-12-30'",
         true},
        {"units per pack set by an entry", "UPDATE EstoqueAtual SET QuantidadeUnidade = 120000", true},
        {"minimum changed", "UPDATE EstoqueAtual SET Minimo = 30000", false},
        {"product renamed", "UPDATE EstoqueAtual SET Produto = 'Lona Grossa'", false},
    };
    abre();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.oQue);
        // The record is rebuilt for each row, since some rows delete it and others leave it
        // changed. It is shown before the other desk writes, so the window holds the old values
        // when the delete compares them.
        teste.banco().execute("DELETE FROM EstoqueAtual");
        estoque("00000002", "Lona", 4, 2, 8);
        digitaCodigo("2");
        teste.outraEstacao().execute(caso.sql);
        // Read after the other desk's write, so a refused delete is compared with what that desk
        // left and not with the row as first stored.
        const QStringList daOutraMesa = estoques();
        mesa.queueAnswer(Sim);
        janela->CmdExcluir_Click();
        if (caso.exclui) {
            EXPECT_TRUE(estoques().isEmpty());
            EXPECT_EQ(janela->estado(), EstadoRegistro::Ocioso);
        } else {
            EXPECT_EQ(mesa.messageTexts().last(),
                      "Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!");
            EXPECT_EQ(estoques(), daOutraMesa);
            EXPECT_EQ(janela->TxtCodigo->text(), "00000002");
            EXPECT_EQ(janela->estado(), EstadoRegistro::Existente);
        }
    }
}

// Registering the product from here may make its record through the quick
// stock window: the record made is shown, not added again.
TEST_F(RegistroDeEstoque, AProductRegisteredFromHereShowsTheRecordItsQuickStockMade) {
    abre();
    // The handler plays the part of the product window: it stores the product and its stock record
    // and leaves the code in the session, which is how the stock window learns what was
    // registered. It runs inside digitaCodigo, once the question has been answered with yes.
    mesa.onModal("FrmProduto", [this](ui::Form&) {
        produto("00000005", "Filtro");
        estoque("00000005", "Filtro", 0, 1, 3);
        Sessao().CodigoSelecionadoProduto = "00000005";
    });
    mesa.queueAnswer(Sim);
    digitaCodigo("5");
    EXPECT_EQ(mesa.messageTexts().last(), "Atenção!!! Produto não cadastrado. Deseja cadastrar?");
    EXPECT_EQ(janela->TxtProduto->text(), "Filtro");
    EXPECT_EQ(janela->estado(), EstadoRegistro::Existente);

    // Without the quick stock the product comes ready for a new record.
    mesa.onModal("FrmProduto", [this](ui::Form&) {
        produto("00000006", "Correia");
        Sessao().CodigoSelecionadoProduto = "00000006";
    });
    mesa.queueAnswer(Sim);
    digitaCodigo("6");
    EXPECT_EQ(janela->estado(), EstadoRegistro::Novo);
    janela->TxtMaximo->setText("4");
    janela->TxtMinimo->setText("1");
    janela->CmdGravar_Click();
    EXPECT_EQ(estoques().size(), 3);
}

// A record another desk made after the product was shown is kept as it is.
TEST_F(RegistroDeEstoque, ARecordMadeElsewhereAfterTheProductWasShownIsNotAddedTwice) {
    abre();
    digitaCodigo("1");
    janela->TxtMaximo->setText("4");
    janela->TxtMinimo->setText("1");
    // The row is written after the window has decided that product 1 needs a new one. The save
    // must look again at the table: the stored 6 units with limits 1 and 10 stay, and the typed 4
    // and 1 are not added.
    estoque("00000001", "Vela", 6);
    janela->CmdGravar_Click();
    EXPECT_EQ(mesa.messageTexts().last(),
              "Atenção!!! Este produto já foi montado no estoque por outro usuário. Verifique!!!");
    EXPECT_EQ(estoques().first(), "00000001|Vela|6||1|10|");
}

// A save, a change or a delete that meets a file another desk holds says so
// once and stores nothing; the record and what was typed stay on screen to
// try again.
TEST_F(RegistroDeEstoque, ACommandOnAHeldFileKeepsWhatWasTyped) {
    // The command is held as a pointer to a member function, so one loop body serves all three
    // clicks. The code chooses the starting state: 1 for a new record, 2 for a stored one.
    struct Caso {
        const char* comando;
        const char* codigo;
        void (FrmEstoque::*clique)();
        bool perguntado = false;  // the delete asks first
    };
    const Caso casos[] = {
        {"Gravar", "1", &FrmEstoque::CmdGravar_Click},
        {"Alterar", "2", &FrmEstoque::CmdAlterar_Click},
        {"Excluir", "2", &FrmEstoque::CmdExcluir_Click, true},
    };
    abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comando);
        digitaCodigo(c.codigo);
        janela->TxtMaximo->setText("7");
        janela->TxtMinimo->setText("3");
        // Messages from earlier rows remain in the list, so the count before the click marks where
        // this row's messages begin.
        const qsizetype ditas = mesa.messageTexts().size();
        if (c.perguntado) mesa.queueAnswer(Sim);
        {
            // The file is held just for this block. It must be free again before the rows are read
            // below, or the check itself would run into the held file.
            const ArquivoPreso preso(teste);
            (janela.get()->*c.clique)();
        }
        // Exactly one busy message is wanted; a second would mean that two steps of the same
        // command each reported it.
        EXPECT_EQ(mesa.messageTexts().mid(ditas).filter("bloqueado por outro usuário").size(), 1)
            << mesa.messageTexts().mid(ditas).join('\n').toStdString();
        EXPECT_EQ(estoques(), QStringList({"00000002|Lona|4||2|8|"}));
        EXPECT_EQ(janela->TxtCodigo->text(), QString("0000000") + c.codigo);
        EXPECT_EQ(janela->TxtProduto->text(), c.codigo == QString("1") ? "Vela" : "Lona");
        EXPECT_EQ(janela->TxtMaximo->text() + ' ' + janela->TxtMinimo->text(), "7 3");
    }
}

// ---------------------------------------------------------------- quick stock

class EstoqueRapido : public Oficina {};

TEST_F(EstoqueRapido, EnterInTheMaximumAsksAndSavesTheRecordOfTheProductHandedIn) {
    // The answer to the confirmation and the rows expected after it. With yes,
    // "00000003|Correia|0||1,5|0|" has nothing on hand, the typed minimum and a maximum of 0;
    // units per pack stay empty here, while the full stock window writes 1.
    struct Caso {
        int resposta;
        QStringList linhas;
    };
    const Caso casos[] = {
        {Nao, {}},
        {Sim, {"00000003|Correia|0||1,5|0|"}},
    };
    for (const Caso& c : casos) {
        teste.banco().execute("DELETE FROM EstoqueAtual");
        // The handler is the user's part of the modal window and runs within showModalForm below,
        // so it may capture the current row by reference.
        mesa.onModal("FrmEstoqueRapido", [&](ui::Form& tela) {
            auto& janela = dynamic_cast<FrmEstoqueRapido&>(tela);
            ASSERT_TRUE(typing::showActive(janela));
            typing::press(Qt::Key_Return);  // an empty minimum becomes 0, the focus stays
            EXPECT_EQ(janela.TxtMinimo->text(), "0");
            EXPECT_EQ(QApplication::focusWidget(), janela.TxtMinimo);
            janela.TxtMinimo->clear();
            typing::type("1.5");
            typing::press(Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget(), janela.TxtMaximo);
            // Queued just before the Enter that asks. An empty maximum becomes 0 and goes straight
            // on to the question, unlike the minimum, which first keeps the focus. The window
            // closes after either answer.
            mesa.queueAnswer(c.resposta);
            typing::press(Qt::Key_Return);
            EXPECT_EQ(janela.TxtMaximo->text(), "0");
            EXPECT_FALSE(janela.isVisible());
        });
        ui::showModalForm("FrmEstoqueRapido", {{"Codigo", "00000003"}, {"Produto", "Correia"}});
        EXPECT_EQ(mesa.messageTexts().last(), "Confirma a gravação?");
        EXPECT_EQ(estoques(), c.linhas);
    }
}

TEST_F(EstoqueRapido, ARecordThatAlreadyExistsIsKeptAndTheFailureSaid) {
    estoque("00000003", "Correia", 5);
    mesa.onModal("FrmEstoqueRapido", [&](ui::Form& tela) {
        auto& janela = dynamic_cast<FrmEstoqueRapido&>(tela);
        janela.TxtMinimo->setText("2");
        janela.TxtMaximo->setFocus();
        janela.TxtMaximo->setText("4");
        mesa.queueAnswer(Sim);
        // The key handler is called directly with 13, the character code of Enter, so no active
        // window is needed here.
        int enter = 13;
        janela.TxtMaximo_KeyPress(enter);
    });
    ui::showModalForm("FrmEstoqueRapido", {{"Codigo", "00000003"}, {"Produto", "Correia"}});
    // Two messages: the question, then the failure. The stored row keeps 5 units and limits 1 and
    // 10, not the typed 2 and 4.
    EXPECT_EQ(mesa.messageTexts().size(), 2);
    EXPECT_EQ(estoques(), QStringList({"00000003|Correia|5||1|10|"}));
}

// ---------------------------------------------------------------- stock lookup

TEST_F(Oficina, TheStockLookupListsProductsWithUnitsOrAShortfallInEitherLayout) {
    // Five quantities around the listing rule: 3, 1 and -2 are listed, 0 and a null are not. The
    // long name is exactly 50 characters, the width of the name column, so it shows that a full
    // name is neither cut nor padded.
    estoque("00000001", "Vela", 3);
    estoque("00000002", "Amortecedor dianteiro com kit de batente e coxim s", 1);
    estoque("00000003", "Lona", 0);
    estoque("00000004", "Filtro", QVariant());
    estoque("00000005", "Correia", -2);
    // The form is created by name as a base form and cast to its own type. A wrong type gives
    // null, and the ASSERT stops the case before it is used.
    std::unique_ptr<PesquisaProdutoEstoque> lista(
        dynamic_cast<PesquisaProdutoEstoque*>(ui::createForm("PesquisaProdutoEstoque").release()));
    ASSERT_TRUE(lista);
    lista->showModeless();
    EXPECT_EQ(listas::linhas(*lista->Lista),
              QStringList({"Amortecedor dianteiro com kit de batente e coxim s | 00000002",
                           listas::pad("Correia", 50) + " | 00000005", listas::pad("Vela", 50) + " | 00000001"}));
    listas::clica(*lista->Lista, 0);
    EXPECT_EQ(Sessao().CodigoSelecionadoProduto, "00000002");

    // Switching the layout puts the code first and sorts by it, so Correia moves from the second
    // row to the third. The click on index 2 must hand over the code from the new layout.
    lista->Optcodigo->click();
    EXPECT_EQ(listas::linhas(*lista->Lista),
              QStringList({"00000001 | " + listas::pad("Vela", 50), "00000002 | Amortecedor dianteiro com kit de batente e coxim s",
                           "00000005 | " + listas::pad("Correia", 50)}));
    listas::clica(*lista->Lista, 2);
    EXPECT_EQ(Sessao().CodigoSelecionadoProduto, "00000005");
    lista->OptProduto->click();
    EXPECT_EQ(listas::linhas(*lista->Lista).size(), 3);
    lista->unload();
}

// ---------------------------------------------------------------- adjustment

class Acerto : public Oficina {
protected:
    // The adjustment needs more than the product: an InfoProduto row to receive the exit date, and
    // registered users for the responsible's box. No stock record is written here, because cases
    // need different quantities.
    void SetUp() override {
        Oficina::SetUp();
        produto("00000001", "Óleo 20W50");
        grava(teste.banco(), "InfoProduto", {{"Codigo", "00000001"}, {"Produto", "Óleo 20W50"}});
        grava(teste.banco(), "Usuario", {{"Nome", "Maria"}, {"Nivel", "2"}});
        grava(teste.banco(), "Usuario", {{"Nome", "José"}, {"Nivel", "1"}});
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
    }
    void TearDown() override {
        janela.unload();
        Oficina::TearDown();
    }
    // The password dialog: `confirma` answers Sim as the user named.
    void senha(bool confirma, const QString& quem = QString()) {
        // Without a name the session keeps the user the window put there before opening the
        // dialog; with one, the dialog reports that a different user confirmed. The values are
        // captured by copy because the handler runs after this function has returned.
        mesa.onModal("FrmSenhaGeral", [confirma, quem](ui::Form&) {
            Session& s = Sessao();
            s.SenhaConfirmada = confirma ? "Sim" : "Nao";
            if (!quem.isEmpty()) s.UsuarioSelecionado = quem;
        });
    }
    // The whole window filled from the keyboard, up to the save.
    void preenche(bool saida, const QString& quantidade) {
        (saida ? janela.OptSaida : janela.OptEntrada)->setChecked(true);
        // The typing follows the focus: Enter in the code goes to the date, in the date to the
        // responsible, and in the responsible to the quantity. "1" becomes 00000001, "100326"
        // becomes 10/03/2026 and "maria" finds the registered Maria. A stock record must exist
        // beforehand, or the code is refused and the later keys go astray.
        janela.TxtCodigo->setFocus();
        typing::type("1");
        typing::press(Qt::Key_Return);
        typing::type("100326");
        typing::press(Qt::Key_Return);
        typing::type("maria");
        typing::press(Qt::Key_Return);
        janela.TxtQuantidade->setText(quantidade);
        janela.TxtObservacao->setPlainText("contagem");
    }
    // The save, confirmed unless the window refuses the quantity first.
    void baixa(bool saida, const QString& quantidade, bool confirma = true) {
        preenche(saida, quantidade);
        // The answer goes in before the click, which runs through to the end of the adjustment. A
        // quantity refused at once brings no question, so none is queued for it.
        if (confirma) mesa.queueAnswer(Sim);
        janela.CmdBaixar_Click();
    }
    // Rows of the adjustment log. Atual is the stock before the adjustment and Baixado the
    // quantity adjusted, for entries as well as exits.
    QStringList acertos() {
        return linhasDe(teste.banco(), "SELECT Codigo, Produto, optsaida, optentrada, Data, Responsavel, Atual, Baixado, "
                                       "Observacao FROM AcertoEstoque");
    }
    QStringList entradas() {
        return linhasDe(teste.banco(), "SELECT Codigo, Produto, DataEntrada, Unidade FROM Estoque");
    }
    // The first row's value, or an empty text when the table has no rows, because
    // QStringList::value returns a default when out of range.
    QString atual() { return linhasDe(teste.banco(), "SELECT Atual FROM EstoqueAtual").value(0); }
    QString datasaidaInfo() { return linhasDe(teste.banco(), "SELECT datasaida FROM InfoProduto").value(0); }

    FrmAcertoEstoque janela;
};

TEST_F(Acerto, MovesTheStockByDirectionQuantityAndStockOnHand) {
    const QVariant tresEMeio = QVariant::fromValue(Currency::parse("3,5").value());
    const char* maior = "A quantidade informada para baixa é maior que a existente em estoque.";
    // Direction, stock before, quantity and outcome. A null recusa means the adjustment is
    // accepted. The stock is given twice, as the value stored and as the text the log should hold,
    // because they can differ: a null stock is logged as "0".
    struct Caso {
        bool saida;
        QVariant estoque;
        const char* antes;  // the stock the log keeps
        const char* quantidade;
        const char* recusa;
        const char* fica;
    };
    // The limits of the rule: an exit may take the whole stock (8 of 8 leaves 0) but not more (9
    // of 8 is refused), and fractions are exact, 3,5 less 1,25 leaving 2,25. An entry counts from
    // 0 when nothing is stored, and an entry of 0 is accepted and logged.
    const Caso casos[] = {
        {true, 8, "8", "3", nullptr, "5"},
        {true, 8, "8", "8", nullptr, "0"},
        {true, 8, "8", "9", maior, "8"},
        {true, tresEMeio, "3,5", "1,25", nullptr, "2,25"},
        {true, tresEMeio, "3,5", "4", maior, "3,5"},
        {false, 3, "3", "5", nullptr, "8"},
        {false, QVariant(), "0", "2,5", nullptr, "2,5"},
        {false, 3, "3", "0", nullptr, "3"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.quantidade);
        // Rows start from empty tables and a cleared exit date, so what is read afterwards comes
        // from this adjustment alone.
        for (const char* tabela : {"EstoqueAtual", "AcertoEstoque", "Estoque"})
            teste.banco().execute(QString("DELETE FROM %1").arg(tabela));
        teste.banco().execute("UPDATE InfoProduto SET datasaida = NULL");
        estoque("00000001", "Óleo 20W50", c.estoque);
        senha(true);
        baixa(c.saida, c.quantidade, !c.recusa);
        EXPECT_EQ(atual(), c.fica);
        if (c.recusa) {
            EXPECT_EQ(mesa.messageTexts().last(), QString::fromUtf8(c.recusa));
            EXPECT_TRUE(acertos().isEmpty());
            EXPECT_TRUE(datasaidaInfo().isEmpty());
            // A refused adjustment leaves its data on screen, while an accepted one empties the
            // window by itself; clearing here gives the next row the same start.
            janela.LimpaCampos();
            continue;
        }
        EXPECT_EQ(acertos(), QStringList(QString("00000001|Óleo 20W50|%1|%2|10/03/2026|Maria|%3|%4|contagem")
                                             .arg(c.saida ? "true" : "false", c.saida ? "false" : "true", c.antes, c.quantidade)));
        // An entry also adds a row to Estoque with the quantity received; an exit adds none. The
        // exit date in InfoProduto is set in both directions.
        const QStringList entrada = {QString("00000001|Óleo 20W50|10/03/2026|%1").arg(c.quantidade)};
        EXPECT_EQ(entradas(), c.saida ? QStringList() : entrada);
        EXPECT_EQ(datasaidaInfo(), "10/03/2026");
        EXPECT_TRUE(janela.TxtCodigo->text().isEmpty());
    }
}

TEST_F(Acerto, OnlyAConfirmedPasswordWritesAndTheConfirmingUserAnswersForIt) {
    estoque("00000001", "Óleo 20W50", 8);
    // With the password not confirmed nothing is written, and the responsible's box is emptied and
    // given the focus. The session holds "Maria" although "maria" was typed, so the registered
    // spelling is what reaches the dialog.
    senha(false);
    baixa(true, "2");
    EXPECT_TRUE(acertos().isEmpty());
    EXPECT_EQ(atual(), "8");
    EXPECT_TRUE(janela.TxtResponsavel->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtResponsavel);
    EXPECT_EQ(Sessao().UsuarioSelecionado, "Maria");  // handed to the dialog

    // The box shows the user who confirmed, as registered, while the write
    // is asked about again; the adjustment records that user.
    janela.LimpaCampos();
    // The trigger makes the log insert fail, which stops the adjustment at its retry question.
    // Answering no leaves the window filled, and so the name it put in the box can be read; a
    // successful save would have cleared it.
    teste.banco().execute("CREATE TRIGGER falha BEFORE INSERT ON AcertoEstoque BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    senha(true, "josé");
    preenche(true, "2");
    mesa.queueAnswer(Sim);
    mesa.queueAnswer(ui::vbNo);
    janela.CmdBaixar_Click();
    EXPECT_EQ(janela.TxtResponsavel->text(), "José");
    teste.banco().execute("DROP TRIGGER falha");
    janela.LimpaCampos();
    senha(true, "José");
    baixa(true, "2");
    ASSERT_EQ(acertos().size(), 1);
    // Field 5, counting from 0, is the responsible. The stock of 6 is 8 less a single 2: the
    // failed attempt before it took nothing.
    EXPECT_EQ(acertos().first().section('|', 5, 5), "José");
    EXPECT_EQ(atual(), "6");
}

// Baixar told that another desk holds the file, whether the responsible's
// box it leaves or the user who typed the password met it, stores nothing,
// moves no stock and says nothing more: no question, no password window
// after the busy message; so in either direction. The same press once free
// adjusts the stock once.
TEST_F(Acerto, ABaixarToldBusyStoresNothingAndSaysNothingMore) {
    // Joins the messages from a given position on, to explain a failed check.
    const auto ditas = [this](qsizetype desde) { return mesa.messageTexts().mid(desde).join("\n").toStdString(); };
    for (const bool saida : {true, false}) {
        SCOPED_TRACE(saida ? "exit" : "entry");
        for (const char* tabela : {"EstoqueAtual", "AcertoEstoque", "Estoque"})
            teste.banco().execute(QString("DELETE FROM %1").arg(tabela));
        estoque("00000001", "Óleo 20W50", 8);
        // Empty until the password window opens, so the file is held from that moment and not
        // before. The optional is filled once per direction: on the third press it already has a
        // value, no new hold is made, and the adjustment can go through.
        std::optional<ArquivoPresoAteEncontrar> depoisDaSenha;
        mesa.onModal("FrmSenhaGeral", [&](ui::Form&) {
            Sessao().SenhaConfirmada = "Sim";
            if (!depoisDaSenha) depoisDaSenha.emplace(teste);
        });
        janela.LimpaCampos();
        preenche(saida, "3");
        // The focus is put on the responsible's box so that a real click on the button has to
        // leave it first, which is where the first hold is met. Calling the click handler directly
        // would skip that step.
        janela.TxtResponsavel->setFocus();
        const qsizetype vistas = mesa.messageTexts().size();
        const qsizetype janelas = mesa.modalWindows().size();
        {
            const ArquivoPresoAteEncontrar aoSairDaCaixa(teste);
            // The press leaves the responsible's box first.
            clicaNaMesa(*janela.CmdBaixar);
            ASSERT_TRUE(aoSairDaCaixa.encontrou());
        }
        // One message and no further modal window: the press ends at the box, before the password
        // is asked for.
        ASSERT_EQ(mesa.messageTexts().size(), vistas + 1) << ditas(vistas);
        EXPECT_TRUE(DizArquivoPreso(mesa.messageTexts().last())) << ditas(vistas);
        EXPECT_EQ(mesa.modalWindows().size(), janelas);
        EXPECT_EQ(atual(), "8");

        const qsizetype antesDaSenha = mesa.messageTexts().size();
        clicaNaMesa(*janela.CmdBaixar);
        // Checks that the second hold was really met after the password; otherwise the unchanged
        // stock below would prove nothing.
        ASSERT_TRUE(depoisDaSenha && depoisDaSenha->encontrou());
        EXPECT_TRUE(DizArquivoPreso(mesa.messageTexts().last())) << ditas(antesDaSenha);
        EXPECT_TRUE(acertos().isEmpty());
        EXPECT_EQ(atual(), "8");

        clicaNaMesa(*janela.CmdBaixar);
        EXPECT_EQ(acertos().size(), 1);
        // One adjustment of 3 on a stock of 8: 5 after an exit, 11 after an entry. Had either busy
        // press stored something, the figure would be further off.
        EXPECT_EQ(atual(), saida ? "5" : "11");
    }
}

// Another desk took units after the stock was shown: the stored stock decides.
TEST_F(Acerto, AnExitIsCheckedAgainstTheStockStoredWhenItIsWritten) {
    estoque("00000001", "Óleo 20W50", 8);
    senha(true);
    preenche(true, "5");
    // 40000 is 4 units. The window still shows 8, so the quantity of 5 passes the check on screen
    // and the question is asked; the refusal comes afterwards, when the stored 4 is read for the
    // write.
    teste.outraEstacao().execute("UPDATE EstoqueAtual SET Atual = 40000");
    mesa.queueAnswer(Sim);
    janela.CmdBaixar_Click();
    EXPECT_EQ(mesa.messages().back().text, "A quantidade informada para baixa é maior que a existente em estoque.");
    EXPECT_EQ(mesa.messages().back().style, 16);
    EXPECT_TRUE(acertos().isEmpty());
    EXPECT_EQ(atual(), "4");
}

TEST_F(Acerto, AFailureInTheLastWriteLeavesNothingAndYesTriesTheWholeAdjustmentAgain) {
    estoque("00000001", "Óleo 20W50", 3);
    // An entry writes to Estoque besides the log, the stock and the exit date. Failing on that
    // insert shows that the other writes are undone with it.
    teste.banco().execute("CREATE TRIGGER falha BEFORE INSERT ON Estoque BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    senha(true);
    preenche(false, "5");
    mesa.queueAnswer(Sim);  // the confirmation
    mesa.queueAnswer(Nao);  // the retry question
    janela.CmdBaixar_Click();
    // The text between the quotes is the database's own error, so only the start and end of the
    // message are fixed.
    EXPECT_TRUE(mesa.messageTexts().last().startsWith("Atenção!!! Ocorreu um erro na gravação deste registro.\r\n'"));
    EXPECT_TRUE(mesa.messageTexts().last().endsWith("'\r\nDeseja tentar a gravação novamento?"));
    EXPECT_EQ(mesa.messages().back().style, 20);
    EXPECT_TRUE(acertos().isEmpty());
    EXPECT_TRUE(entradas().isEmpty());
    EXPECT_EQ(atual(), "3");
    EXPECT_TRUE(datasaidaInfo().isEmpty());
    EXPECT_EQ(janela.TxtQuantidade->text(), "5");  // the screen stays

    // Yes runs it all again; the second failure asks again.
    const size_t antes = mesa.messages().size();
    // Three answers for three messages: the confirmation, yes to the first retry question and no
    // to the second.
    mesa.queueAnswer(Sim);
    mesa.queueAnswer(Sim);
    mesa.queueAnswer(Nao);
    janela.CmdBaixar_Click();
    EXPECT_EQ(mesa.messages().size(), antes + 3);
    EXPECT_TRUE(acertos().isEmpty());

    // With the trigger gone the same screen can be saved without typing anything again. 3 plus 5
    // gives 8 and the log has one row, so the failed attempts left nothing behind.
    teste.banco().execute("DROP TRIGGER falha");
    mesa.queueAnswer(Sim);
    janela.CmdBaixar_Click();
    EXPECT_EQ(atual(), "8");
    EXPECT_EQ(acertos().size(), 1);
}

// The product of the stock record shows in its labels, the brand with its
// zeros; Tab goes through the adjustment in order, past the direction not
// chosen, and clearing empties it.
TEST_F(Acerto, TheProductShowsInItsLabelsTabGoesInOrderAndClearingEmptiesIt) {
    estoque("00000001", "Óleo 20W50", 8);
    janela.TxtCodigo->setFocus();
    typing::type("1");
    typing::press(Qt::Key_Return);
    // Labels with the text expected for the product, the last being the stock on hand. They are
    // checked filled here and empty after the clearing below.
    const std::pair<ui::Label*, const char*> rotulos[] = {
        {janela.LblCodGrupo, "001"},    {janela.LblDescGrupo, "Motor"},     {janela.lblCodSubGrupo, "002"},
        {janela.LblDescSubGrupo, "Velas"}, {janela.LblMarca, "007"},        {janela.LblDescMarca, "Bosch"},
        {janela.LblCodEmbalagem, "UN"}, {janela.LblDescEmbalagem, "Unidade"}, {janela.LblQuantidade, "8"},
    };
    for (const auto& [rotulo, esperado] : rotulos)
        EXPECT_EQ(rotulo->text(), esperado) << rotulo->objectName().toStdString();
    EXPECT_EQ(janela.TxtCodigo->text(), "00000001");
    EXPECT_EQ(janela.TxtNome->text(), "Óleo 20W50");
    // The whole order is compared, starting at the exit option. OptEntrada is absent because Tab
    // does not stop at the direction that is not chosen.
    EXPECT_EQ(ordemDoTab(janela, janela.OptSaida),
              QStringList({"OptSaida", "TxtCodigo", "cmdPesquisa", "TxtNome", "TxtData", "CmdCalendario2",
                           "TxtResponsavel", "CmdPesquisa5", "TxtQuantidade", "TxtObservacao", "CmdBaixar", "CmdLimpar",
                           "CmdFechar"}));

    typing::type("100326");
    typing::press(Qt::Key_Return);
    typing::type("maria");
    typing::press(Qt::Key_Return);
    typing::type("2");
    janela.TxtObservacao->setPlainText("contagem");
    janela.LimpaCampos();
    for (const auto& [rotulo, esperado] : rotulos)
        EXPECT_TRUE(rotulo->text().isEmpty()) << rotulo->objectName().toStdString();
    for (const ui::TextBox* caixa : {janela.TxtCodigo, janela.TxtNome, janela.TxtResponsavel, janela.TxtQuantidade})
        EXPECT_TRUE(caixa->text().isEmpty()) << caixa->objectName().toStdString();
    // An empty date box still shows its mask, so it is compared with the blank mask and kept out
    // of the loop of empty texts.
    EXPECT_EQ(janela.TxtData->text(), "__/__/____");
    EXPECT_TRUE(janela.TxtObservacao->toPlainText().isEmpty());
}

TEST_F(Acerto, TheDateTakesItsCenturyByPivotFiftyAndEnterGivesToday) {
    estoque("00000001", "Óleo 20W50", 8);
    // Digits as typed and the text left after the box loses the focus. Two-digit years below 50 go
    // to 2000, so 49 gives 2049, while 75 gives 1975. 31 February does not exist, and the box
    // returns to its blank mask.
    struct Caso {
        const char* digitado;
        const char* fica;
    };
    const Caso casos[] = {
        {"120509", "12/05/2009"},
        {"120575", "12/05/1975"},
        {"120549", "12/05/2049"},
        {"31022009", "__/__/____"},
    };
    for (const Caso& c : casos) {
        janela.TxtCodigo->setFocus();
        typing::type("1");
        typing::press(Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), janela.TxtData);
        typing::type(c.digitado);
        // Leaving the box is what completes or refuses the date, so the focus moves before the
        // text is read.
        janela.TxtResponsavel->setFocus();
        EXPECT_EQ(janela.TxtData->text(), c.fica) << c.digitado;
        janela.LimpaCampos();
    }
    // The invalid date has to stay the last row, because this reads the last message after the
    // loop.
    EXPECT_EQ(mesa.messageTexts().last(), "Data inválida. Digite a data no formato 'dd/mm/aaaa'.");
    janela.TxtCodigo->setFocus();
    typing::type("1");
    typing::press(Qt::Key_Return);
    // Enter in the empty date box takes the day from the fixed clock and goes on to the
    // responsible.
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtData->text(), "10/03/2026");
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtResponsavel);
}

TEST_F(Acerto, TheCodeBoxTellsAProductWithoutStockFromAnUnknownCodeAndTheLookupFollowsTheDirection) {
    // Product 2 is registered but has no stock record, and code 7 is not registered at all; the
    // two get different messages. The refused box is emptied and keeps the focus, so the next code
    // can be typed at once.
    produto("00000002", "Filtro");
    estoque("00000001", "Óleo 20W50", 0);
    janela.TxtCodigo->setFocus();
    typing::type("2");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messageTexts().last(), "Este produto não foi dado entrada no estoque");
    EXPECT_TRUE(janela.TxtCodigo->text().isEmpty());
    typing::type("7");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messageTexts().last(), "Este código de produto não está cadastrado.");

    // An exit of a product with nothing on hand cannot be saved.
    typing::type("1");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.LblQuantidade->text(), "0");
    EXPECT_FALSE(janela.CmdBaixar->isEnabled());

    // The exit direction is in force at first, so the lookup opens on products in stock. After
    // switching to entry it opens on the full product search, since an entry may be for a product
    // with nothing on hand.
    janela.cmdPesquisa_Click();
    janela.OptEntrada->setChecked(true);
    janela.cmdPesquisa_Click();
    EXPECT_EQ(mesa.modalWindows(), QStringList({"PesquisaProdutoEstoque", "PesquisaProduto"}));
}

// ---------------------------------------------------------------- reports

namespace {

// What the viewer was given, copied while it is open so the checks can run after it closes. In
// selecao, no value means the window set no selection, which is different from a selection set to
// an empty text.
struct Visto {
    QString titulo;
    QString arquivo;
    QMap<int, QString> formulas;
    std::optional<QString> selecao;
    QString texto;
};

// Opens report windows by name and takes the viewer's place when they show a preview, keeping the
// title, file, formulas, selection and the text of the pages in visto. The two adjustments fall in
// October and November 2009, so a period covering October must leave one out. The user's name
// contains a quote to exercise the text comparison in the selection.
class Relatorios : public Oficina {
protected:
    void SetUp() override {
        Oficina::SetUp();
        InstalaTeclaAtalho();
        grava(teste.banco(), "GrupoM", {{"codigo", "007"}, {"descricao", "Freios"}});
        grava(teste.banco(), "Fornecedores", {{"Codigo", "00012"}, {"Fornecedor", "Auto Peças Ltda"}, {"Fantasia", "Auto Peças"}});
        grava(teste.banco(), "Usuario", {{"Nome", "D'Ávila"}, {"Nivel", "1"}});
        produto("00000001", "Vela");
        estoque("00000001", "Vela", 3);
        for (const auto& [data, codigo] : {std::pair{"01/10/2009", "00000001"}, std::pair{"15/11/2009", "00000002"}})
            grava(teste.banco(), "AcertoEstoque",
                  {{"Codigo", codigo}, {"Produto", codigo}, {"optsaida", true}, {"optentrada", false}, {"Data", data},
                   {"Responsavel", "D'Ávila"}, {"Atual", 3}, {"Baixado", 1}});
        mesa.onModal("VisRelatorio", [this](ui::Form& f) {
            auto& v = static_cast<VisRelatorio&>(f);
            const print::Document& d = v.CR->document();
            // The texts of all pages are joined into one, so a search does not depend on the page
            // a value falls on.
            QStringList textos;
            for (int p = 0; p < d.pageCount(); ++p) textos << d.texts(p);
            visto = Visto{v.Title, QFileInfo(v.FileName).fileName(), v.Formulas, v.SelectionFormula, textos.join('|')};
        });
    }
    std::unique_ptr<SelecaoRelatorio> abre(const QString& nome) {
        std::unique_ptr<SelecaoRelatorio> janela(dynamic_cast<SelecaoRelatorio*>(ui::createForm(nome).release()));
        janela->showModeless();
        // EXPECT and not ASSERT, because a GoogleTest ASSERT can be used only in a function
        // returning void and this one returns the window.
        EXPECT_TRUE(typing::showActive(*janela));
        return janela;
    }
    std::optional<Visto> visto;
};

}  // namespace

TEST_F(Relatorios, EachWindowHandsTheViewerItsTitleFileSelectionAndPeriod) {
    // An optional that holds an empty text, so it does not compare equal to std::nullopt, which
    // RelAcerto is expected to leave.
    const std::optional<QString> todos = QString();
    struct Caso {
        const char* janela;
        const char* codigo;   // typed into the entry with one chosen; nullptr: all
        bool numerica;
        bool periodo;
        const char* titulo;
        const char* arquivo;
        std::optional<QString> selecao;
    };
    const Caso casos[] = {
        {"RelEstoqueGC", nullptr, false, false, "Relatório de Conferência de Estoque por Grupo.", "REstGC.rpt", todos},
        {"RelEstoqueGC", "7", false, false, "Relatório de Conferência de Estoque por Grupo.", "REstGC.rpt",
         QString("{Produto.Grupo} = '007'")},
        {"RelEstoque", nullptr, false, false, "Relatório de Produtos existentes em Estoque.", "REst.rpt", todos},
        {"RelEstoque", nullptr, true, false, "Relatório de Produtos existentes em Estoque.", "REstN.rpt", todos},
        {"RelEstoquePreco", nullptr, false, false, "Relatório de Produtos existentes em Estoque com Preço.", "REstP.rpt", todos},
        {"RelEstoquePreco", nullptr, true, false, "Relatório de Produtos existentes em Estoque com Preço.", "REstPn.rpt", todos},
        {"RelTabPreco", nullptr, false, false, "Tabela de Preços por Ordem Alfabética.", "TabP.rpt", todos},
        {"RelTabPrecoF", "12", false, false, "Tabela de Preços por Fornecedor.", "TabPF.rpt",
         QString("{Produto.Fornecedor} = '00012'")},
        {"RelAcerto", nullptr, false, true, "Relatório de Acertos de Estoque por Período. De 01/10/2009 a 31/10/2009.",
         "RAcerto.rpt", std::nullopt},
        {"RelAcertoP", "1", false, true, "Relatório de Acertos de Estoque por Produto. De 01/10/2009 a 31/10/2009.",
         "RAcertoP.rpt", QString("{AcertoEstoque.Codigo} = '00000001'")},
        {"RelAcertoR", nullptr, false, true, "Relatório de Acertos de Estoque por Responsável. De 01/10/2009 a 31/10/2009.",
         "RAcertoR.rpt", todos},
        // The quote in the name stays inside the text compared.
        {"RelAcertoR", "D'Ávila", false, true,
         "Relatório de Acertos de Estoque por Responsável. De 01/10/2009 a 31/10/2009.", "RAcertoR.rpt",
         QString("UpperCase ({AcertoEstoque.Responsavel}) = UpperCase ('D''Ávila')")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.janela) + " " + (c.codigo ? c.codigo : ""));
        // Emptied before each window, so a preview that does not open cannot pass with the values
        // of the previous one.
        visto.reset();
        auto janela = abre(c.janela);
        if (c.codigo) {
            // The option is given the focus and not set as checked, as a user reaching it would.
            // Enter then completes the code to its stored width: "7" becomes 007, "12" becomes
            // 00012 and "1" becomes 00000001 in the expected selections.
            janela->opcaoUm->setFocus();
            janela->caixa->setFocus();
            janela->caixa->setText(QString::fromUtf8(c.codigo));
            typing::press(Qt::Key_Return);
        }
        // The cast is unchecked, so numerica may be true only for windows derived from
        // RelatorioDaOficina; here those are RelEstoque and RelEstoquePreco.
        if (c.numerica) static_cast<RelatorioDaOficina&>(*janela).OptNumerica->setChecked(true);
        if (c.periodo) {
            janela->dataInicial()->setText("01/10/2009");
            janela->dataFinal()->setText("31/10/2009");
        }
        janela->CmdVideo_Click();
        ASSERT_TRUE(visto);
        EXPECT_EQ(visto->titulo, QString::fromUtf8(c.titulo));
        EXPECT_EQ(visto->arquivo, c.arquivo);
        EXPECT_EQ(visto->selecao, c.selecao);
        if (c.periodo) {
            EXPECT_EQ(visto->formulas.value(0), "DataInicial = Date(2009, 10, 01)");
            EXPECT_EQ(visto->formulas.value(1), "DataFinal = Date(2009, 10, 31)");
            // The period is the definition's own filter: November stays out.
            EXPECT_TRUE(visto->texto.contains("01/10/2009"));
            EXPECT_FALSE(visto->texto.contains("15/11/2009"));
        } else {
            // A window without a period must leave the first formula unset.
            EXPECT_FALSE(visto->formulas.contains(0));
        }
        if (c.codigo) { EXPECT_FALSE(janela->caixa->isVisible()); }  // back to all of them
        janela->unload();
    }
    EXPECT_TRUE(mesa.messages().empty()) << mesa.messageTexts().join('\n').toStdString();
}

TEST_F(Relatorios, TheChecksComeBeforeThePreviewInOrder) {
    // Which choice is made, the two dates and the message expected. A null inicial means the dates
    // are not touched, while an empty text means the date box is set to its blank mask.
    struct Caso {
        const char* janela;
        bool um;
        const char* inicial;
        const char* final;
        const char* mensagem;
    };
    // The order shows where several things are missing: RelAcertoP with one product chosen and
    // both dates blank complains about the product first. Then come the first date, the last date
    // and their order, as with 02/10/2009 to 01/10/2009.
    const Caso casos[] = {
        {"RelEstoqueGC", true, nullptr, nullptr, "Atenção!!! Você deve selecionar um grupo."},
        {"RelTabPrecoF", true, nullptr, nullptr, "Atenção!!! Você deve selecionar um fornecedor."},
        {"RelAcertoP", true, "", "", "ATENÇÃO!!! Você deve selecionar um produto."},
        {"RelAcertoR", true, "", "", "Atenção!!! Você deve selecionar um usuário responsável."},
        {"RelAcerto", false, "", "31/10/2009", "ATENÇÃO!!! Você deve preencher a data inicial de processamento."},
        {"RelAcertoR", false, "01/10/2009", "", "Atenção!!! Você deve preencher a data final de processamento."},
        {"RelAcertoP", false, "02/10/2009", "01/10/2009", "A data final não deve ser menor que a data inicial."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.janela);
        auto janela = abre(c.janela);
        if (c.um) janela->opcaoUm->setChecked(true);
        if (c.inicial) {
            janela->dataInicial()->setText(*c.inicial ? c.inicial : janela->dataInicial()->emptyText());
            janela->dataFinal()->setText(*c.final ? c.final : janela->dataFinal()->emptyText());
        }
        janela->CmdVideo_Click();
        EXPECT_EQ(mesa.messageTexts().last(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(mesa.messages().back().style, 16);
        // The list of modal windows covers the rows so far, so a viewer opened by any earlier row
        // would show here too.
        EXPECT_FALSE(mesa.modalWindows().contains("VisRelatorio"));
        janela->unload();
    }
}

TEST_F(Relatorios, AnUnknownCodeIsRefusedAndTheEntryEmptied) {
    auto janela = abre("RelEstoqueGC");
    janela->opcaoUm->setChecked(true);
    janela->caixa->setFocus();
    // Only group 007 is registered, so 9 is refused. The entry keeps the focus after being
    // emptied, which lets "7" be typed with no further click; the description then appears and the
    // focus goes on to the preview button.
    typing::type("9");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messageTexts().last(), "Atenção!!! Este grupo não está cadastrado.");
    EXPECT_TRUE(janela->caixa->text().isEmpty());
    typing::type("7");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela->descricaoDaCaixa->text(), "Freios");
    EXPECT_EQ(QApplication::focusWidget(), janela->CmdVideo);
    janela->unload();
}

TEST_F(Relatorios, TheMainMenuReachesEveryListing) {
    FrmMenu menu([] {});
    menu.showModeless();
    // Menu actions by object name and the form each should open. Besides the reports it covers the
    // stock record, the adjustment, the price window and the kit window.
    const std::pair<const char*, const char*> entradas[] = {
        {"MnuRelEstoqueGC", "RelEstoqueGC"}, {"MnuRelEstoque", "RelEstoque"},   {"MnuRelEstoquePreco", "RelEstoquePreco"},
        {"MnuRelTabPreco", "RelTabPreco"},   {"MnuRelTabPrecoF", "RelTabPrecoF"}, {"MnuRelAcerto", "RelAcerto"},
        {"MnuRelAcertoP", "RelAcertoP"},     {"MnuRelAcertoR", "RelAcertoR"},   {"MnuMOME", "FrmEstoque"},
        {"MnuMovACEst", "FrmAcertoEstoque"}, {"MnuMOMP", "FrmPreco"},       {"MnuMOMPacote", "FrmSistema"},
    };
    QStringList esperadas;
    for (const auto& [controle, janela] : entradas) {
        auto* acao = menu.findChild<QAction*>(controle);
        ASSERT_TRUE(acao) << controle;
        EXPECT_TRUE(acao->isEnabled()) << controle;
        acao->trigger();
        esperadas << janela;
    }
    // The whole list is compared in order, so a window opened twice or an extra one fails as well
    // as a missing one.
    EXPECT_EQ(mesa.modalWindows(), esperadas);
    menu.unload();
}

// The stock listing on paper, where no printer is installed.
TEST_F(Relatorios, TheStockListingPrintsToARealPdf) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("estoque.pdf");
    // With no printer the output goes to a file whose name is asked for, so the name is queued
    // before printing. The diversion has to be in force by then and lasts until the end of the
    // case.
    mesa.queueFileName(arquivo);
    print::PrinterDiversion semImpressora(print::PrinterDiversion::Printers::None);
    VisRelatorio relatorio;
    relatorio.Title = "Relatório de Produtos existentes em Estoque.";
    relatorio.FileName = PastaBancoDados() + "REstP.rpt";
    relatorio.DataFile = teste.banco().name();
    ASSERT_TRUE(relatorio.Imprimir());
    // The text is read back from the finished PDF, while the temporary folder still exists; the
    // folder and its file are removed when the case ends.
    const QString texto = TextoDoPdf(arquivo).join('\n');
    EXPECT_TRUE(texto.contains("Relatório de Produtos existentes em Estoque.")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("00000001"));
    EXPECT_TRUE(texto.contains("Vela"));
}
