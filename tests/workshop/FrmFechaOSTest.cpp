/*
 * Drives the closing window of a service order against a test database and checks what it shows,
 * the answer it leaves in Retorno and the rows it writes. The fixture seeds payment forms, one
 * product with its stock and an order of 100,00, hands the window a pointer to that order and
 * opens it modeless, so that key presses and clicks reach it. A scripted desktop collects the
 * messages and hands out the answers queued before the press. A closing touches the sale, its
 * notes, the order and the stock together, so the tests read several tables back to tell a whole
 * closing from a refused one.
 */
#include "ArquivoPresoAposGravar.h"
#include "ArquivoPresoAteEncontrar.h"
#include "BancoDeTeste.h"
#include "ItensDaOrdem.h"
#include "Linhas.h"
#include "Listas.h"
#include "Typing.h"

#include "core/Janelas.h"
#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"
#include "receivables/Janelas.h"
#include "workshop/FrmFechaOS.h"
#include "workshop/Janelas.h"
#include "workshop/OrdemServico.h"

#include <QLabel>
#include <QTextCursor>
#include <gtest/gtest.h>

#include <optional>

namespace {

// An order of a product and a service dated 10/03/2009, and the payment forms
// it may be closed with.
class Fechar : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasNucleo();
        RegistraJanelasOficina();
        // Two days after the order's own date, so that a value taken from today (the closing date,
        // 12/03/2009) can be told from one counted from the order (the due dates, from
        // 10/03/2009).
        Clock::fix(QDateTime(QDate(2009, 3, 12), QTime(9, 5)));
        Sessao().BancoDados = teste.banco();
        Sessao().UsuarioAtual = "ana";
        Sessao().MsgTitulo = "Oficina";
        // Code, description, number of instalments, days to the first one and days between the
        // others. Form 12 leaves both day counts empty, which dates all its instalments on the
        // order's day.
        const std::tuple<const char*, const char*, const char*, const char*, const char*> formas[] = {
            {"01", "A vista", "1", "0", "0"},      {"03", "30/60/90", "3", "30", "30"},
            {"06", "Seis vezes", "6", "30", "30"}, {"07", "Sete vezes", "7", "10", "15"},
            {"12", "Doze vezes", "12", "", ""}};
        for (const auto& [codigo, tipo, parcela, dias1, dias2] : formas)
            grava(teste.banco(), "Pagamento",
                  {{"Codigo", codigo}, {"Tipo", tipo}, {"Parcela", parcela}, {"Dias1", dias1}, {"Dias2", dias2}});
        grava(teste.banco(), "Produto", {{"Codigo", "00000001"}, {"Produto", "Filtro"}});
        // Five in stock against the order's two: a closing leaves 3, and a quantity of 6 runs
        // short.
        grava(teste.banco(), "EstoqueAtual", {{"Codigo", "00000001"}, {"Atual", "5"}});
        ordem.codigo = "000007";
        ordem.data = QDate(2009, 3, 10);
        ordem.veiculo = "ABC1234";
        ordem.cliente = "0001";
        ordem.vendedor = "002";
        // Code, quantity and line total, not unit price: 60,00 and 40,00 make the 100,00 that most
        // cases split.
        ordem.itens = {item("00000001", "2", "60"), item("012", "1", "40")};
        hint.setObjectName("Mensagem");
    }
    void TearDown() override {
        // A test can end with the window still open, for instance when an ASSERT fails. Retorno is
        // set before the unload, as the looping tests also do, so that the window goes down with
        // its answer already given.
        if (janela.isLoaded()) {
            janela.Retorno = FrmFechaOS::Desfecho::Cancelado;
            janela.unload();
        }
        // The fixed time is shared by the whole process and would otherwise reach the next test.
        Clock::release();
    }

    // The closing window over the order, shown as the order window shows it.
    void abre() {
        // The window gets the address of the fixture's order, so what the closing does to the
        // items can be seen in ordem afterwards.
        janela.fecha(&ordem, {});
        janela.setHintLabel(&hint);
        // Modeless, so that the call returns and the test can go on typing. The window must also
        // be active, or the key presses and focus checks would miss it.
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
    }
    // Leaving the payment box is what makes the window read the form: the move to the date box
    // looks the code up, pads it ("3" becomes "03") and spreads the total over the rows.
    void escolhe(const QString& forma) {
        janela.TxtPagamento->setFocus();
        janela.TxtPagamento->setText(forma);
        janela.TxtData->setFocus();
    }
    // Stops at the first hidden row, so the list tells how many instalments are shown as well as
    // their amounts. The rows count from 1.
    QStringList valores() {
        QStringList v;
        for (int i = 1; i <= FrmFechaOS::MaximoParcelas && janela.PicParcela[i]->isVisibleTo(&janela); ++i)
            v << janela.TxtValor[i]->text();
        return v;
    }
    QStringList vencimentos() {
        QStringList v;
        for (int i = 1; i <= janela.QtdeParcelas; ++i) v << janela.TxtVencimento[i]->text();
        return v;
    }
    QStringList gravado(const char* sql) { return linhasDe(teste.banco(), sql); }

    // Members are destroyed in reverse order, so the window, declared last, goes before the hint
    // label, the order, the desktop and the database it works with. Keep that order when adding
    // members.
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    OrdemDeServico ordem;
    QLabel hint;
    FrmFechaOS janela;
};

}  // namespace

// The rows must add up to the total to the cent: the share is cut to the cent and the spare cents
// end up in the last rows. 100,00 over six gives 16,66 twice and 16,67 four times, 33,32 + 66,68.
// The first date is Dias1 after the order and the others follow Dias2 apart: form 07 (10 and 15)
// runs 20/03, 04/04, 19/04 and so on.
TEST_F(Fechar, APaymentFormSpreadsTheTotalOverItsInstalmentsAndDatesThemFromTheOrder) {
    struct Caso {
        const char* total;
        const char* forma;
        QStringList valores;
        QStringList vencimentos;  // checked when given
    };
    const Caso casos[] = {
        {"100", "3", {"33,33", "33,33", "33,34"}, {"09/04/2009", "09/05/2009", "08/06/2009"}},
        {"100,01", "3", {"33,33", "33,34", "33,34"}, {}},
        {"100", "6", {"16,66", "16,66", "16,67", "16,67", "16,67", "16,67"}, {}},
        {"10", "7", {"1,42", "1,43", "1,43", "1,43", "1,43", "1,43", "1,43"},
         {"20/03/2009", "04/04/2009", "19/04/2009", "04/05/2009", "19/05/2009", "03/06/2009", "18/06/2009"}},
        {"1.000", "12", QStringList(8, "83,33") + QStringList(4, "83,34"), QStringList(12, "10/03/2009")},
        {"100", "1", {"100,00"}, {"10/03/2009"}},
    };
    for (const Caso& c : casos) {
        // A single line carries the whole total, so a case sets the amount to split by its text
        // alone.
        ordem.itens = {item("012", "1", c.total)};
        abre();
        escolhe(c.forma);
        EXPECT_EQ(janela.TxtPagamento->text().size(), 2) << c.forma;
        EXPECT_EQ(valores(), c.valores) << c.forma;
        if (!c.vencimentos.isEmpty()) {
            EXPECT_EQ(vencimentos(), c.vencimentos) << c.forma;
        }
        // The last row takes what the others leave, so it cannot be typed in. With one instalment
        // the first row is also the last, which is why it is enabled only from two up.
        EXPECT_FALSE(janela.TxtValor[janela.QtdeParcelas]->isEnabled());
        EXPECT_EQ(janela.TxtValor[1]->isEnabled(), janela.QtdeParcelas > 1);
        janela.Retorno = FrmFechaOS::Desfecho::Cancelado;
        janela.unload();
    }
    EXPECT_TRUE(mesa.messageTexts().isEmpty());
}

// Five cents over six rows come to less than a cent for the first one, so the form cannot be used.
// The refusal also undoes the choice: the code is emptied and no row is shown.
TEST_F(Fechar, ATotalTooSmallForItsInstalmentsRefusesThePaymentForm) {
    ordem.itens = {item("012", "1", "0,05")};
    abre();
    escolhe("06");
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Atenção!!! O valor que você digitou para a 1ª parcela é inválido, pois "
                                               "não é possivel distribuir valores nas parcelas restantes."});
    EXPECT_TRUE(janela.TxtPagamento->text().isEmpty());
    EXPECT_FALSE(janela.PicParcela[1]->isVisible());
}

// What the first row leaves is shared by the two below: 100 - 50 = 50, 25,00 each. Typing 100
// leaves nothing and 99,99 leaves one cent for two rows, so both are refused and the box is
// emptied. Rows 2 and 3 then keep the 25,00 of the first case, so the order of the cases matters.
TEST_F(Fechar, ATypedInstalmentSpreadsWhatIsLeftOverTheRowsAfterIt) {
    abre();
    escolhe("03");
    const std::tuple<const char*, QStringList, QString> casos[] = {
        {"50", {"50,00", "25,00", "25,00"}, {}},
        {"100", {"", "25,00", "25,00"},
         "Atenção!!! O valor total até esta parcela não pode ser maior ou igual ao valor do contrato."},
        {"99,99", {"", "25,00", "25,00"},
         "Atenção!!! O valor que você digitou para a 1ª parcela é inválido, pois não é possivel distribuir valores nas "
         "parcelas restantes."},
    };
    for (const auto& [digitado, esperados, mensagem] : casos) {
        // Messages pile up on the desktop during the whole test, so a case looks only past this
        // mark. With nothing said, value(0) gives an empty string, which is what the accepted case
        // expects.
        const auto antes = mesa.messageTexts().size();
        janela.TxtValor[1]->setFocus();
        janela.TxtValor[1]->setText(digitado);
        janela.TxtValor[2]->setFocus();
        EXPECT_EQ(valores(), esperados) << digitado;
        EXPECT_EQ(mesa.messageTexts().mid(antes).value(0), mensagem) << digitado;
        EXPECT_TRUE(janela.Alterado);
    }
    // Row 2 keeps row 1 and re-spreads the rest.
    janela.TxtValor[1]->setText("10,00");
    janela.TxtValor[2]->setText("20");
    // Called directly, without leaving the box, so the "20" stays as typed while row 3 gets 100 -
    // 10 - 20 = 70,00.
    janela.DistribuiParcelas(2);
    EXPECT_EQ(valores(), QStringList({"10,00", "20", "70,00"}));
}

// Esc has to settle the box that still has the focus before it finishes, or the notes would be
// written from the split made earlier. With 50 typed, the other two take (174,68 - 50) / 2 =
// 62,34. An amount equal to the total is refused just as a larger one is.
TEST_F(Fechar, FinishingWithEscTakesTheFirstInstalmentBeingTypedAsLeavingItsBoxWould) {
    const QString refusal = "Atenção!!! O valor total até esta parcela não pode ser maior ou igual ao valor do contrato.";
    struct Caso {
        const char* digitado;
        QStringList notas;  // empty: refused, the window stays open
    };
    // The case that finishes comes last, because Nota is read whole after each case and its three
    // notes would show up in any case that followed.
    const Caso casos[] = {
        {"174,68", {}},
        {"200", {}},
        {"50", {"50", "62,34", "62,34"}},
    };
    ordem.itens = {item("012", "1", "174,68")};
    for (const Caso& c : casos) {
        abre();
        escolhe("03");
        const auto antes = mesa.messageTexts().size();
        janela.TxtValor[1]->setFocus();
        janela.TxtValor[1]->setText(c.digitado);
        // A refused amount is said before the question is asked.
        if (!c.notas.isEmpty()) mesa.queueAnswer(ui::vbYes);
        typing::press(Qt::Key_Escape);
        if (c.notas.isEmpty()) {
            EXPECT_EQ(mesa.messageTexts().mid(antes), QStringList{refusal}) << c.digitado;
            EXPECT_TRUE(janela.isVisible()) << c.digitado;
            EXPECT_TRUE(janela.TxtValor[1]->hasFocus()) << c.digitado;
            EXPECT_TRUE(janela.TxtValor[1]->text().isEmpty()) << c.digitado;
            janela.Retorno = FrmFechaOS::Desfecho::Cancelado;
            janela.unload();
        } else {
            EXPECT_EQ(janela.Retorno, FrmFechaOS::Desfecho::Finalizado) << c.digitado;
        }
        EXPECT_EQ(gravado("SELECT Valor FROM Nota ORDER BY Codigo"), c.notas) << c.digitado;
    }
}

TEST_F(Fechar, FinishingWithTheMouseRecordsTheSaleAndAnswersFinalizado) {
    abre();
    janela.OrdemNova = true;
    escolhe("3");
    EXPECT_EQ(janela.TxtPagamento->text(), "03");
    EXPECT_EQ(janela.LblDescPagamento->text(), "30/60/90");
    EXPECT_EQ(janela.LblParcelas->text(), "03");
    EXPECT_TRUE(janela.OptNota1->isChecked());
    EXPECT_FALSE(janela.OptDinheiro1->isEnabled());
    janela.TxtObs->setPlainText("Entregue lavado");

    // The keyboard never finishes through the button.
    janela.CmdFinalizar->setFocus();
    // Space normally clicks a focused push button. Here it only brings up the hint, and the window
    // stays open.
    typing::press(Qt::Key_Space);
    EXPECT_EQ(hint.text(), "Clique o mouse ou pressione <Esc>");
    EXPECT_TRUE(janela.isVisible());

    QTest::mouseClick(janela.CmdFinalizar, Qt::LeftButton);
    EXPECT_EQ(janela.Retorno, FrmFechaOS::Desfecho::Finalizado);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(gravado("SELECT Codigo, Parcelas, DescParcelas, Total, Observacao FROM Venda"),
              QStringList{"000001|03|30/60/90|100|Entregue lavado"});
    // The closing date is the fixed today, while the due dates of the notes below count from the
    // order's date.
    EXPECT_EQ(gravado("SELECT Finalizado, DataFinalizacao, CodigoVenda FROM OrdemServico"),
              QStringList{"S|12/03/2009|000001"});
    EXPECT_EQ(gravado("SELECT Valor, Vencimento, CodigoVenda FROM Nota ORDER BY Codigo"),
              QStringList({"33,33|09/04/2009|000001", "33,33|09/05/2009|000001", "33,34|08/06/2009|000001"}));
    EXPECT_EQ(gravado("SELECT Atual FROM EstoqueAtual"), QStringList{"3"});
}

TEST_F(Fechar, TheNotesOfTheSaleAreListedAmongTheCustomersOpenNotes) {
    RegistraJanelasReceber();
    abre();
    escolhe("01");
    janela.CmdFinalizar_MouseUp();
    ASSERT_EQ(janela.Retorno, FrmFechaOS::Desfecho::Finalizado);
    // The text is written to the sale alone, so finding it in the list shows that the row combines
    // the note with its sale.
    teste.banco().execute("UPDATE Venda SET Pedido = 'PED-77'");
    Sessao().CodigoSelecionadoCliente = "0001";
    // The window is created by its registered name, which is why RegistraJanelasReceber runs
    // first. Its list is likewise found by object name.
    auto notas = ui::createForm("PesquisaNota");
    ASSERT_TRUE(notas);
    notas->showModeless();
    const auto* lista = notas->findChild<ui::ListBox*>("LstDados");
    ASSERT_TRUE(lista);
    // Form 01 has one instalment, so the closing leaves a single note to list.
    ASSERT_EQ(lista->count(), 1);
    EXPECT_TRUE(lista->item(0)->text().startsWith("000001")) << lista->item(0)->text().toStdString();
    EXPECT_TRUE(lista->item(0)->text().contains("PED-77")) << lista->item(0)->text().toStdString();
    EXPECT_TRUE(lista->item(0)->text().contains("100,00")) << lista->item(0)->text().toStdString();
    notas->unload();
}

TEST_F(Fechar, ChecksBeforeTheClosingKeepTheWindowOpenAndWriteNothing) {
    abre();
    janela.CmdFinalizar_MouseUp();
    EXPECT_EQ(mesa.messageTexts().last(), "Por favor, selecione uma forma de pagamento.");

    escolhe("03");
    // The texts are put into the first row without a focus change, so the finish itself has to
    // catch them. "__/__/____" is the date mask with nothing filled in.
    const std::tuple<const char*, const char*, QString> casos[] = {
        {"", "09/04/2009", "Atenção!!! Você deve digitar um valor válido para a 1ª parcela."},
        {"0,00", "09/04/2009", "Atenção!!! Você deve digitar um valor maior que zero para a 1ª parcela."},
        {"33,33", "__/__/____", "Atenção!!! Você deve digitar uma data válida para a 1ª parcela."},
    };
    for (const auto& [valor, vencimento, mensagem] : casos) {
        janela.TxtValor[1]->setText(valor);
        janela.TxtVencimento[1]->setText(vencimento);
        janela.CmdFinalizar_MouseUp();
        EXPECT_EQ(mesa.messageTexts().last(), mensagem);
        EXPECT_TRUE(janela.isVisible());
        // A zero amount is emptied so that it can be typed again; the other refused texts stay in
        // the box.
        EXPECT_EQ(janela.TxtValor[1]->text(), QString(valor) == "0,00" ? "" : valor);
    }
    // The first row is made valid again, so that the impossible date, 31/02, is the one thing left
    // to refuse.
    janela.TxtValor[1]->setText("33,33");
    janela.TxtVencimento[1]->setText("09/04/2009");
    janela.TxtData->setText("31/02/2009");
    janela.CmdFinalizar_MouseUp();
    EXPECT_EQ(mesa.messageTexts().last(), "Data inválida. Digite a data no formato 'dd/mm/aaaa'.");
    EXPECT_TRUE(janela.isVisible());
    EXPECT_TRUE(gravado("SELECT Codigo FROM Venda").isEmpty());
    EXPECT_TRUE(gravado("SELECT Codigo FROM OrdemServico").isEmpty());
}

// Leaving depends on how far the closing went. With no form chosen, Esc closes at once and says
// nothing; with a form chosen the rows are checked first, and only then is the question asked,
// where No closes as cancelled and writes nothing.
TEST_F(Fechar, LeavingWithoutFinishingAnswersCanceladoAndKeepsTheSplit) {
    abre();
    typing::press(Qt::Key_Escape);
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(janela.Retorno, FrmFechaOS::Desfecho::Cancelado);
    EXPECT_TRUE(mesa.messageTexts().isEmpty());

    abre();
    escolhe("03");
    janela.TxtValor[1]->setText("");
    janela.cmdVoltar->click();
    EXPECT_TRUE(janela.isVisible());
    EXPECT_EQ(mesa.messageTexts().last(), "Atenção!!! Você deve digitar um valor válido para a 1ª parcela.");

    janela.TxtValor[1]->setText("40,00");
    // Row 1 keeps its 40,00 and the remaining 60,00 goes to the other two at 30,00 each.
    janela.DistribuiParcelas(1);
    mesa.queueAnswer(ui::vbNo);
    janela.TxtPagamento->setFocus();
    typing::press(Qt::Key_Escape);
    EXPECT_EQ(mesa.messageTexts().last(), "Atenção!!! Deseja finalizar a ordem de serviço?");
    EXPECT_FALSE(janela.isVisible());
    EXPECT_EQ(janela.Retorno, FrmFechaOS::Desfecho::Cancelado);
    // Valor and Vencimento count from 0 while the boxes count from 1, so index 2 is the third
    // instalment. They still hold the split after the window has closed.
    EXPECT_EQ(janela.Valor[0], reais("40"));
    EXPECT_EQ(janela.Valor[2], reais("30"));
    EXPECT_EQ(janela.Vencimento[2], QDate(2009, 6, 8));
    EXPECT_TRUE(gravado("SELECT Codigo FROM Venda").isEmpty());
}

// Six are wanted and five are in stock. The product is taken out of the caller's own order while
// the service stays, and the window closes as cancelled with Alterado set, the sign that the order
// is no longer what was handed in. Nothing is written.
TEST_F(Fechar, AnItemShortOfStockLeavesTheOrderAndTheClosingGoesBackToIt) {
    ordem.itens.front().quantidade = reais("6");
    abre();
    escolhe("01");
    janela.CmdFinalizar_MouseUp();
    EXPECT_EQ(mesa.messageTexts().last(),
              "Atenção!!! O produto 'Filtro' será excluído desta venda, pois não tem estoque suficiente para tal.");
    EXPECT_EQ(janela.Retorno, FrmFechaOS::Desfecho::Cancelado);
    EXPECT_TRUE(janela.Alterado);
    ASSERT_EQ(ordem.itens.size(), 1u);
    EXPECT_EQ(ordem.itens.front().codigo, "012");
    EXPECT_TRUE(gravado("SELECT Codigo FROM OrdemServico").isEmpty());
    EXPECT_EQ(gravado("SELECT Atual FROM EstoqueAtual"), QStringList{"5"});
}

// The trigger makes each insert into LancVeiculo fail, so the Yes leads to a second failure and a
// second question, which the No ends. The two messages count the two attempts, and the stock still
// at 5 shows that neither left anything behind.
TEST_F(Fechar, AFailedPostingIsAskedAboutAfterTheRollbackAndYesRunsTheWholeClosingAgain) {
    teste.banco().execute("CREATE TRIGGER falha BEFORE INSERT ON LancVeiculo BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    abre();
    escolhe("01");
    mesa.queueAnswer(ui::vbYes);
    mesa.queueAnswer(ui::vbNo);
    janela.CmdFinalizar_MouseUp();
    ASSERT_EQ(mesa.messages().size(), 2u);
    EXPECT_EQ(mesa.messages().front().style, 52);
    // The database's own words stand between the two quotes, so only the text around them is
    // compared.
    EXPECT_TRUE(mesa.messages().front().text.startsWith(
        "Atenção!!!\r\rOcorreu um erro no lançamento da venda na ficha do cliente.\r\r'"));
    EXPECT_TRUE(mesa.messages().front().text.endsWith("'\r\rDeseja tentar novamente?"));
    EXPECT_EQ(janela.Retorno, FrmFechaOS::Desfecho::Cancelado);
    EXPECT_TRUE(gravado("SELECT Codigo FROM Venda").isEmpty());
    EXPECT_TRUE(gravado("SELECT Codigo FROM OrdemServico").isEmpty());
    EXPECT_EQ(gravado("SELECT Atual FROM EstoqueAtual"), QStringList{"5"});
}

// The stored row decides, not what the window holds: the table already has the order under the
// same code with Finalizado at S.
TEST_F(Fechar, AnOrderAnotherDeskFinishedIsRefusedWithItsReason) {
    grava(teste.banco(), "OrdemServico", {{"Codigo", "000007"}, {"Finalizado", "S"}});
    abre();
    janela.OrdemNova = false;
    escolhe("01");
    janela.CmdFinalizar_MouseUp();
    EXPECT_EQ(mesa.messageTexts().last(), "Atenção!!! A ordem de serviço 000007 já foi finalizada e não pode mais ser alterada.");
    EXPECT_EQ(janela.Retorno, FrmFechaOS::Desfecho::Cancelado);
    EXPECT_TRUE(gravado("SELECT Codigo FROM Venda").isEmpty());
}

// Another desk holds the file as the closing reads the stock, or as its
// write begins: the busy message once, nothing stored, the window open as
// it was; the same press once the file is free closes the order.
TEST_F(Fechar, AClosingThatMeetsAHeldFileIsToldBusyOnceAndTheSamePressClosesItOnceFree) {
    // Puts the tables, the stock and the order's code back as they were before the closing, so
    // that each moment starts alike. With Venda emptied the sale is numbered 000001 each time.
    const auto desfaz = [&] {
        for (const char* tabela :
             {"Venda", "VendaItens", "Nota", "LancVeiculo", "OrdemServico", "OrdemServicoItens", "EstoqueAtual"})
            teste.banco().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabela)));
        grava(teste.banco(), "EstoqueAtual", {{"Codigo", "00000001"}, {"Atual", "5"}});
        ordem.codigo = "000007";
    };
    abre();
    escolhe("01");
    // The first closing runs on a free file just to list its steps. The first step is kept, and
    // after it those that begin a write; the closing is then repeated with the file held at each
    // of them.
    std::vector<int> momentos;
    {
        ArquivoPresoAteEncontrar livre(teste, NuncaPreso);
        janela.CmdFinalizar_MouseUp();
        for (const ArquivoPresoAteEncontrar::Passo& passo : livre.passos())
            if (momentos.empty() || passo.comecaEscrita) momentos.push_back(passo.numero);
    }
    ASSERT_EQ(janela.Retorno, FrmFechaOS::Desfecho::Finalizado);
    // With fewer than two moments there would be no later write to hold the file at.
    ASSERT_GE(momentos.size(), 2u);
    for (const int momento : momentos) {
        SCOPED_TRACE(momento);
        desfaz();
        abre();
        escolhe("01");
        const qsizetype vistas = mesa.messageTexts().size();
        {
            ArquivoPresoAteEncontrar preso(teste, momento);
            janela.CmdFinalizar_MouseUp();
            // Makes sure the closing did run into the held file; otherwise the checks below could
            // pass on a free one.
            EXPECT_TRUE(preso.encontrou());
        }
        const QStringList ditas = mesa.messageTexts().mid(vistas);
        ASSERT_EQ(ditas.size(), 1) << ditas.join('\n').toStdString();
        EXPECT_TRUE(DizArquivoPreso(ditas.front())) << ditas.front().toStdString();
        EXPECT_TRUE(janela.isVisible());
        EXPECT_EQ(janela.Retorno, FrmFechaOS::Desfecho::Nenhum);
        EXPECT_TRUE(gravado("SELECT Codigo FROM Venda").isEmpty());
        EXPECT_EQ(gravado("SELECT Atual FROM EstoqueAtual"), QStringList{"5"});
        EXPECT_EQ(janela.TxtPagamento->text(), "01");

        // The holder went with its block, so the same press now goes through with nothing typed
        // again.
        janela.CmdFinalizar_MouseUp();
        EXPECT_EQ(janela.Retorno, FrmFechaOS::Desfecho::Finalizado);
        EXPECT_EQ(gravado("SELECT Codigo FROM Venda"), QStringList{"000001"});
        EXPECT_EQ(gravado("SELECT Atual FROM EstoqueAtual"), QStringList{"3"});
    }
}

TEST_F(Fechar, TheObservationHoldsAtMost255Characters) {
    abre();
    escolhe("01");
    janela.TxtObs->setFocus();
    janela.TxtObs->setPlainText(QString(250, u'a'));
    // Setting the text leaves the cursor at the start, where the typed letters would go in front
    // of the 250 already there.
    janela.TxtObs->moveCursor(QTextCursor::End);
    typing::type("bcdefgh");
    // 250 and five more make 255, so "g" and "h" are dropped.
    EXPECT_EQ(janela.TxtObs->toPlainText(), QString(250, u'a') + "bcdef");
    janela.CmdFinalizar_MouseUp();
    EXPECT_EQ(gravado("SELECT Observacao FROM Venda"), QStringList{QString(250, u'a') + "bcdef"});
}

// The same closing stores the same sale whichever key left the payment form:
// a form left by Tab while another desk held the file (one busy message, the
// code kept unread), the file then let go, is spread over its instalments by
// the finish, as Enter on the free file spreads it, and stored with its zeros
// and its name.
TEST_F(Fechar, APaymentFormLeftUnreadByTabIsStoredAsEnterStoresIt) {
    const QString ocupado = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    for (const bool tabNoArquivoPreso : {true, false}) {
        SCOPED_TRACE(tabNoArquivoPreso ? "Tab" : "Enter");
        // Both passes store into one database, so each needs its own order number. The stock of 5
        // covers them at two pieces each.
        ordem.codigo = tabNoArquivoPreso ? "000007" : "000008";
        abre();
        janela.OrdemNova = true;
        janela.TxtPagamento->setFocus();
        const qsizetype vistas = mesa.messageTexts().size();
        {
            // Engaged only in the Tab pass, and let go at the end of the block, before the finish
            // is clicked.
            std::optional<ArquivoPreso> preso;
            if (tabNoArquivoPreso) preso.emplace(teste);
            typing::type("3");
            typing::press(tabNoArquivoPreso ? Qt::Key_Tab : Qt::Key_Return);
        }
        QTest::mouseClick(janela.CmdFinalizar, Qt::LeftButton);
        EXPECT_EQ(mesa.messageTexts().mid(vistas), tabNoArquivoPreso ? QStringList{ocupado} : QStringList{});
        EXPECT_EQ(janela.Retorno, FrmFechaOS::Desfecho::Finalizado);
        // Venda holds the sales of both passes by the second one, so the sale is found through its
        // order.
        const QString venda = linhasDe(teste.banco(), "SELECT CodigoVenda FROM OrdemServico WHERE Codigo = '" + ordem.codigo + "'").value(0);
        EXPECT_EQ(linhasDe(teste.banco(), "SELECT Parcelas, DescParcelas, Total FROM Venda WHERE Codigo = '" + venda + "'"),
                  QStringList{"03|30/60/90|100"});
        EXPECT_EQ(linhasDe(teste.banco(), "SELECT Valor, Vencimento FROM Nota WHERE CodigoVenda = '" + venda + "' ORDER BY Codigo"),
                  QStringList({"33,33|09/04/2009", "33,33|09/05/2009", "33,34|08/06/2009"}));
    }
}
