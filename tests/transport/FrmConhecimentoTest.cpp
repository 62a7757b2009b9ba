/*
 * Drives the waybill window through its boxes and commands and checks what reaches the waybill
 * table, the vehicle ledger and the driver ledger, along with the messages told and what stays on
 * screen. The fixture writes the registry rows first and then shows the window, so a test starts
 * from an empty form over known drivers and vehicles. Data goes in by setting the boxes directly
 * or by simulated keys, which also run the focus and leave rules, and is read back from the
 * tables. Answers and modal handlers must be queued before the command that asks for them, because
 * the command runs to its end inside the call. A second connection plays the other desk that
 * changes, deletes or holds records between showing and saving.
 */
#include "ArquivoPresoAposGravar.h"
#include "BaixaNestaMesa.h"
#include "BancoDeTeste.h"
#include "CadastrosDaViagem.h"
#include "Clique.h"
#include "OutraMesa.h"
#include "Impressao.h"
#include "Linhas.h"
#include "OrdemDoTab.h"
#include "Typing.h"

#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/print/Output.h"
#include "platform/ui/AmountBox.h"
#include "platform/ui/LongListBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "transport/FrmBaixaConhecimento.h"
#include "transport/FrmConhecimento.h"
#include "transport/LancamentosViagem.h"
#include "registries/Janelas.h"
#include "transport/Janelas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>

#include <optional>

#include <gtest/gtest.h>

namespace {

// One row of either ledger reduced to what the tests compare. The amount is kept as display text
// such as 1.000,00, and placa carries the plate whichever column the ledger keeps it in.
struct Linha {
    QString codigo;
    QString historico;
    QString valor;
    QString placa;
};

// Members are built in the order declared and destroyed in reverse, so the window goes before the
// desktop that answers its messages and the database it reads. Keep that order when adding a
// member.
class Conhecimento : public ::testing::Test {
protected:
    // The registry rows are in the tables before the window is shown, so anything it reads while
    // loading already finds them. The final assertion ends the test at once if the window did not
    // load, since every later step needs its boxes.
    void SetUp() override {
        RegistraJanelasTransporte();
        db::Database& banco = teste.banco();
        gravaCadastrosDaViagem(banco);
        // The rate of 10 gives the commission figures used below: 1.000,00 of freight less 200,00
        // of insurance leaves 800,00, and 10 % of that is 80,00. The vehicle on this row is the
        // one the driver brings into an empty vehicle box.
        grava(banco, "Motorista",
              {{"Codigo", "0001"}, {"Nome", "João Lima"}, {"comissao", "10"}, {"veiculo", "ABC1234"},
               {"descveiculo", "Scania"}});
        // A second driver with half the rate, so that a change of driver shows in the amount
        // posted: 50,00 instead of 100,00 on 1.000,00.
        grava(banco, "Motorista", {{"Codigo", "0002"}, {"Nome", "Pedro Reis"}, {"comissao", "5"}});
        // No rate is written at all, which is the case where the save posts no commission to
        // either ledger.
        grava(banco, "Motorista", {{"Codigo", "0003"}, {"Nome", "Sem Comissão"}});
        // EmpresaS decides the freight posting: a truck with it set gets history 051 in the
        // vehicle ledger, while XYZ9876 below, with it off, gets at most the commission, 052.
        grava(banco, "Veiculo", {{"placa", "ABC1234"}, {"caminhao", "Scania"}, {"EmpresaS", true}});
        grava(banco, "Veiculo", {{"placa", "XYZ9876"}, {"caminhao", "Volvo"}, {"EmpresaS", false}});
        janela.showModeless();
        ASSERT_TRUE(janela.isLoaded());
    }
    // Unloads the window before the members are torn down, also after a failed assertion, as the
    // framework calls this once SetUp has run.
    void TearDown() override { janela.unload(); }


    // A waybill typed as far as the commands need it.
    void preenche(const QString& numero, const QString& placa, const QString& motorista) {
        // The boxes are set without passing the focus through them, so nothing is looked up or
        // computed on the way. The number goes in unpadded; it is the window that turns 12 into
        // 00012.
        janela.TxtConhecimento->setText(numero);
        janela.TxtData->setText("05/03/2026");
        janela.TxtNatureza->setText("0001");
        // Labels are written by hand because no lookup runs here. The driver and vehicle labels
        // below differ on purpose from the registry names, João Lima and Scania, which lets a test
        // tell a name read from the registry from one copied off the screen.
        janela.LblDescNatureza->setText("Transporte");
        janela.TxtLocal->setText("Campinas");
        janela.TxtRemetente->setText("0001");
        janela.LblDescRemetente->setText("Ana Souza");
        janela.TxtDestinatario->setText("0002");
        janela.LblDescDestinatario->setText(QStringLiteral("Cerealista Bom Grão"));
        janela.TxtColeta->setText("Fazenda Boa Vista");
        janela.TxtEntrega->setText("Porto de Santos");
        // Quantity, rate and freight agree with one another: 25.000 is 25 thousands, and 25 times
        // 40,00 is 1.000,00. Tests that recompute the freight rely on this.
        janela.TxtQuantidade->setText("25.000");
        janela.TxtFreteMotorista->setText("40,00");
        janela.TxtValorFrete->setText("1.000,00");
        janela.TxtMotorista->setText(motorista);
        janela.LblDescMotorista->setText("Motorista " + motorista);
        janela.TxtVeiculo->setText(placa);
        janela.LblDescVeiculo->setText("Caminhão " + placa);
    }

    // Reads one ledger whole, ordered by code as text, which is the order the tests index by.
    // Leading zeros count in that order: 000123 comes before 00124 because the third character
    // decides.
    std::vector<Linha> linhas(const char* tabela) {
        std::vector<Linha> saida;
        // The two ledgers differ in two columns. The vehicle ledger's amount is taken as the text
        // it holds and its plate is in Placa; the other's amount is read as currency and written
        // with two decimals, and its plate is in Veiculo. Any name but LancVeiculo is read the
        // second way.
        const bool veiculo = QString::fromUtf8(tabela) == "LancVeiculo";
        db::Recordset rs = teste.banco().openRecordset(
            QStringLiteral("SELECT * FROM %1 ORDER BY Codigo").arg(QString::fromUtf8(tabela)));
        for (; !rs.eof(); rs.moveNext())
            saida.push_back({rs["Codigo"].toString(), rs["Historico"].toString(),
                             veiculo ? rs["Valor"].toString() : rs["Valor"].toCurrency().toString(2),
                             rs[veiculo ? "Placa" : "Veiculo"].toString()});
        return saida;
    }

    // Types the number and leaves the box, which shows the stored waybill.
    void mostra(const char* numero) {
        // A fatal assertion in a helper returns from the helper alone and the test goes on, so
        // tests that depend on the waybill being shown check conhecimentoMostrado themselves.
        ASSERT_TRUE(typing::showActive(janela));
        // The number box must hold the focus first; otherwise moving to the date would not count
        // as leaving it, and the stored waybill would not be read.
        janela.TxtConhecimento->setFocus();
        janela.TxtConhecimento->setText(QString::fromUtf8(numero));
        janela.TxtData->setFocus();
    }

    // Opens the table anew at each call, so the count is the present one, including rows another
    // connection wrote or removed.
    int conhecimentos() { return teste.banco().openTable("Conhecimento").recordCount(); }

    // Brings the test database, the writing connection of this desk (banco) and a second one for
    // the other desk (outraEstacao).
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmConhecimento janela;
};

}  // namespace

// The full path of a save with both conditions met, a company truck and a driver with a rate: one
// waybill, freight and commission in the vehicle ledger, the commission again in the driver
// ledger.
TEST_F(Conhecimento, SavingACompanyTruckPostsTheFreightAndTheCommissionIntoBothLedgers) {
    preenche("12", "ABC1234", "0001");
    // The insurance comes off the freight before the rate is applied: 1.000 less 200 is 800, and
    // 10 % gives the 80,00 expected in both ledgers.
    janela.TxtSeguro->setText("200");
    // Queued before the click, since the print question is asked and answered inside the call.
    mesa.queueAnswer(ui::vbNo);
    janela.CmdGravar_Click();

    // Compares the whole list, so an extra warning during an ordinary save fails the test too.
    ASSERT_EQ(mesa.messageTexts(), QStringList{"Deseja imprimir o conhecimento?"});
    EXPECT_EQ(mesa.messages()[0].style, 292);
    db::Recordset c = teste.banco().openTable("Conhecimento");
    ASSERT_EQ(c.recordCount(), 1);
    // The number is stored padded to five digits, the form in which the ledgers refer to it and by
    // which it is found again.
    EXPECT_EQ(c["Conhecimento"].toString(), "00012");
    EXPECT_EQ(c["Baixado"].toString(), "N");
    EXPECT_EQ(c["ValorFrete"].toCurrency(), Currency::fromUnits(1000));
    // The tariff box was left blank, and a blank amount here is stored as null, not as zero.
    EXPECT_TRUE(c["Tarifa"].isNull());

    const auto veiculo = linhas("LancVeiculo");
    ASSERT_EQ(veiculo.size(), 2u);
    // With both ledgers empty the first code is 500001. Each ledger counts on its own, so the
    // driver's row gets 500001 as well. The freight is posted before the commission and therefore
    // has the lower code.
    EXPECT_EQ(veiculo[0].codigo, "500001");
    EXPECT_EQ(veiculo[0].historico, "051");
    EXPECT_EQ(veiculo[0].valor, "1.000,00");
    EXPECT_EQ(veiculo[1].codigo, "500002");
    EXPECT_EQ(veiculo[1].historico, "052");
    EXPECT_EQ(veiculo[1].valor, "80,00");
    const auto motorista = linhas("LancMotorista");
    ASSERT_EQ(motorista.size(), 1u);
    EXPECT_EQ(motorista[0].codigo, "500001");
    EXPECT_EQ(motorista[0].historico, "053");
    EXPECT_EQ(motorista[0].valor, "80,00");

    db::Recordset rs = teste.banco().openRecordset("SELECT * FROM LancVeiculo WHERE Historico = '052'");
    EXPECT_EQ(rs["DescHistorico"].toString(), "Comissao Frete");
    // The trip is described by the collection and delivery places joined with a slash, taken from
    // the boxes filled above.
    EXPECT_EQ(rs["Observacoes"].toString(), "Fazenda Boa Vista/Porto de Santos");
    // Viagem ties a posting to its waybill; a change, a cancel or a delete finds the rows to
    // replace or remove through it.
    EXPECT_EQ(rs["Viagem"].toString(), "00012");
    EXPECT_EQ(rs["Processamento"].toDate(), QDate(2026, 3, 5));
    EXPECT_TRUE(rs["Codigo2"].isNull());
    EXPECT_EQ(rs["Responsavel"].toString(), "");
    db::Recordset m = teste.banco().openTable("LancMotorista");
    EXPECT_EQ(m["DescHistorico"].toString(), "Comissao Frete Motorista");
    EXPECT_EQ(m["Motorista"].toString(), "0001");

    // A successful save clears the form. After a failed one the boxes keep their text, which the
    // tests further down check.
    EXPECT_TRUE(janela.TxtConhecimento->text().isEmpty());
    EXPECT_TRUE(janela.TxtVeiculo->text().isEmpty());
}

// The freight typed and the box not left before Gravar: the waybill, its
// freight posting and the commission all take the figure the box shows once
// left, 1.000,05 (800,05 at 10 %: 80,005, a commission of 80,01).
TEST_F(Conhecimento, AFreightTypedAndNotLeftIsPostedAsTheBoxShowsIt) {
    preenche("12", "ABC1234", "0001");
    janela.TxtSeguro->setText("200");
    // With the focus in the box and no move away from it, the figure is still unfinished when the
    // command runs. The click handler is called directly, so no focus change rounds it beforehand.
    janela.TxtValorFrete->setFocus();
    janela.TxtValorFrete->setText("1000,045");
    mesa.queueAnswer(ui::vbNo);
    janela.CmdGravar_Click();

    db::Recordset c = teste.banco().openTable("Conhecimento");
    ASSERT_EQ(c.recordCount(), 1);
    // The third decimal rounds half up, 1000,045 to 1000,05, before the figure is stored. The
    // posting in the vehicle ledger must show the same rounded figure and not one rounded
    // separately.
    EXPECT_EQ(c["ValorFrete"].toCurrency(), *Currency::parse("1000,05"));
    const auto veiculo = linhas("LancVeiculo");
    ASSERT_EQ(veiculo.size(), 2u);
    EXPECT_EQ(veiculo[0].valor, "1.000,05");
    // The base is 1.000,05 less 200,00. Taking the commission from the unrounded freight would
    // give 80,0045 and so 80,00, which is how this line tells the two apart.
    EXPECT_EQ(veiculo[1].valor, "80,01");
    const auto motorista = linhas("LancMotorista");
    ASSERT_EQ(motorista.size(), 1u);
    EXPECT_EQ(motorista[0].valor, "80,01");
}

// Which rows a waybill posts depends on the vehicle and on the driver's rate.
TEST_F(Conhecimento, ThePostingsFollowTheVehicleAndTheDriversRate) {
    // veiculo lists the expected histories in code order, and motoristaLinhas the number of
    // commission rows in the driver ledger.
    struct Caso {
        const char* placa;
        const char* motorista;
        QStringList veiculo;
        int motoristaLinhas;
    };
    // A hired truck with a rated driver gets the commission alone, a company truck with an unrated
    // driver the freight alone, and a hired truck with an unrated driver nothing. The case where
    // both apply is the first test.
    const Caso casos[] = {
        {"XYZ9876", "0001", {"052"}, 1},
        {"ABC1234", "0003", {"051"}, 0},
        {"XYZ9876", "0003", {}, 0},
    };
    int numero = 1;
    for (const Caso& caso : casos) {
        // Both ledgers are emptied for each case, so the rows read afterwards come from that save
        // alone. The waybills stay, which is why each case takes a new number; a repeated one
        // would meet a stored waybill.
        teste.banco().execute("DELETE FROM LancVeiculo");
        teste.banco().execute("DELETE FROM LancMotorista");
        preenche(QString::number(numero++), caso.placa, caso.motorista);
        mesa.queueAnswer(ui::vbNo);
        janela.CmdGravar_Click();
        QStringList historicos;
        for (const Linha& l : linhas("LancVeiculo")) historicos << l.historico;
        // Naming the plate and the driver in the message shows which case failed, since the loop
        // goes on after a mismatch.
        EXPECT_EQ(historicos, caso.veiculo) << caso.placa << " " << caso.motorista;
        EXPECT_EQ(int(linhas("LancMotorista").size()), caso.motoristaLinhas) << caso.placa << " " << caso.motorista;
    }
}

// Nothing is typed in the insurance box, so nothing is taken off: 10 % of 1.000,00 is 100,00. Read
// as an amount, the insurance column Outros2 must give zero.
TEST_F(Conhecimento, AnEmptyInsuranceIsShownAsZeroAndTheCommissionTakesTheWholeFreight) {
    preenche("7", "XYZ9876", "0001");
    mesa.queueAnswer(ui::vbNo);
    janela.CmdGravar_Click();
    ASSERT_EQ(linhas("LancMotorista").size(), 1u);
    EXPECT_EQ(linhas("LancMotorista")[0].valor, "100,00");
    db::Recordset c = teste.banco().openTable("Conhecimento");
    EXPECT_EQ(c["Outros2"].toCurrency(), Currency());
}

// The vehicle ledger writes its waybill codes with at least five digits.
TEST_F(Conhecimento, TheCodesContinueFromTheHighestCodeOfEachLedger) {
    // The highest code is taken as a number: 123 leads to 124 and 125, whatever the width it was
    // written with. The seeded rows carry no trip number, so the save leaves them where they are.
    grava(teste.banco(), "LancVeiculo", {{"Codigo", "000123"}, {"Placa", "OUT0001"}, {"Valor", "5,00"}});
    grava(teste.banco(), "LancMotorista", {{"Codigo", "000123"}, {"Motorista", "0002"}, {"Valor", "5,00"}});
    preenche("3", "ABC1234", "0001");
    mesa.queueAnswer(ui::vbNo);
    janela.CmdGravar_Click();
    const auto veiculo = linhas("LancVeiculo");
    ASSERT_EQ(veiculo.size(), 3u);
    // Five digits here against six in the driver ledger below, from the same 123. The seeded
    // 000123 still sorts first as text, so the new rows are at 1 and 2.
    EXPECT_EQ(veiculo[1].codigo, "00124");
    EXPECT_EQ(veiculo[2].codigo, "00125");
    const auto motorista = linhas("LancMotorista");
    ASSERT_EQ(motorista.size(), 2u);
    EXPECT_EQ(motorista[1].codigo, "000124");
}

// A posting that fails undoes the whole save: no waybill without its postings.
TEST_F(Conhecimento, AFailureInTheLastPostingLeavesNothingWritten) {
    // The driver ledger is the last table written, so at the moment of the abort the waybill and
    // both vehicle rows are already in the transaction. An empty result afterwards proves that
    // they were rolled back.
    teste.banco().execute("CREATE TRIGGER falha BEFORE INSERT ON LancMotorista BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    preenche("12", "ABC1234", "0001");
    // This No answers the offer to try again. A Yes would run the save once more into the same
    // trigger.
    mesa.queueAnswer(ui::vbNo);
    janela.CmdGravar_Click();

    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(mesa.messages()[0].style, 52);
    // The database's own error text stands between the quotes, so the comparison covers the fixed
    // words before and after it and not the part in the middle.
    EXPECT_TRUE(mesa.messages()[0].text.startsWith(
        QStringLiteral("Atenção!!!\r\rOcorreu um erro no lançamento da comissão do frete na ficha do motorista.\r\r'")));
    EXPECT_TRUE(mesa.messages()[0].text.endsWith("'\r\rDeseja tentar novamente?"));
    EXPECT_EQ(conhecimentos(), 0);
    EXPECT_TRUE(linhas("LancVeiculo").empty());
    // The number is already in its padded form, but the boxes are not cleared: the clerk can press
    // Gravar again without typing anything.
    EXPECT_EQ(janela.TxtConhecimento->text(), "00012");
    EXPECT_EQ(janela.TxtVeiculo->text(), "ABC1234");

    // What was typed is still there to save once the ledger takes rows again.
    teste.banco().execute("DROP TRIGGER falha");
    // The answer is now for the print question, as this save goes through.
    mesa.queueAnswer(ui::vbNo);
    janela.CmdGravar_Click();
    EXPECT_EQ(conhecimentos(), 1);
    // Two rows and not four: the failed attempt left nothing that the second could add to.
    EXPECT_EQ(linhas("LancVeiculo").size(), 2u);
    EXPECT_EQ(linhas("LancMotorista").size(), 1u);
}

// The other desk stores the same number while this one is saving: this desk
// waits for it, then refuses with its own words instead of the generic ones.
TEST_F(Conhecimento, ANumberAnotherDeskStoredFirstIsNeverOverwritten) {
    preenche("12", "ABC1234", "0001");
    // Runs the click while the other desk's write is under way. The first function writes through
    // the second connection, and the last one is what this desk does in the meantime.
    enquantoOutraMesaEscreve(
        teste,
        [](const db::Database& outra) {
            grava(outra, "Conhecimento", {{"Conhecimento", "00012"}, {"DescRemetente", "Outra mesa"}});
        },
        [&] { janela.CmdGravar_Click(); });
    // Exactly one message: the refusal comes in place of the print question, so no answer is
    // queued.
    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(mesa.messages()[0].text, QStringLiteral("Outro usuário já gravou um conhecimento com este número."));
    // The row found must be the other desk's. The sender's name tells them apart, as a save from
    // here would have written Ana Souza.
    db::Recordset c = teste.banco().openTable("Conhecimento");
    EXPECT_EQ(c["DescRemetente"].toString(), "Outra mesa");
    EXPECT_TRUE(linhas("LancVeiculo").empty());
    EXPECT_EQ(janela.TxtConhecimento->text(), "00012");
}

// Two boxes are emptied but one message is expected: the check stops at the first empty box in its
// order, and the sender comes before the collection place.
TEST_F(Conhecimento, TheMandatoryBoxesAreCheckedInTheirOrder) {
    preenche("12", "ABC1234", "0001");
    janela.TxtRemetente->clear();
    janela.TxtColeta->clear();
    janela.CmdGravar_Click();
    ASSERT_EQ(mesa.messageTexts(), QStringList{"O campo ao cliente remetente não deve ficar vazio."});
    EXPECT_EQ(mesa.messages()[0].style, 64);
    EXPECT_EQ(mesa.beeps(), 1);
    janela.TxtRemetente->setText("0001");
    janela.TxtColeta->setText("Fazenda Boa Vista");
    // The masked date box counts as empty when it shows its bare pattern, so that text stands for
    // an unfilled date.
    janela.TxtData->setText("__/__/____");
    // No waybill has been shown, yet the message is the one about the date: Alterar checks the
    // mandatory boxes before it asks which waybill it would change.
    janela.CmdAlterar_Click();
    EXPECT_EQ(mesa.messageTexts().last(), "O campo referente a data não deve ficar vazio.");
    EXPECT_EQ(conhecimentos(), 0);
}

// Showing the saved waybill and changing it to a hired truck and another
// driver leaves the ledgers as a fresh save would.
TEST_F(Conhecimento, AChangeRewritesThePostingsForTheNewTruckAndDriver) {
    preenche("12", "ABC1234", "0001");
    mesa.queueAnswer(ui::vbNo);
    janela.CmdGravar_Click();
    mostra("12");
    // Guards the rest of the test: if the waybill had not been shown, the change below would be
    // refused for another reason.
    ASSERT_EQ(janela.conhecimentoMostrado(), "00012");
    EXPECT_EQ(janela.TxtQuantidade->text(), "25.000");
    EXPECT_EQ(janela.TxtValorFrete->text(), "1.000,00");
    EXPECT_EQ(janela.TxtColeta->text(), "Fazenda Boa Vista");
    // A shown waybill swaps the two commands, so a stored number cannot go through the path meant
    // for new ones.
    EXPECT_FALSE(janela.CmdGravar->isEnabled());
    EXPECT_TRUE(janela.CmdAlterar->isEnabled());

    // The new truck is hired and the new driver has 5 %, so both conditions for the postings
    // change at once.
    janela.TxtVeiculo->setText("XYZ9876");
    janela.LblDescVeiculo->setText("Volvo");
    janela.TxtMotorista->setText("0002");
    janela.LblDescMotorista->setText("Pedro Reis");
    janela.CmdAlterar_Click();

    const auto veiculo = linhas("LancVeiculo");
    // The two rows of the first save give way to one: the freight posting goes because the truck
    // is hired, and the commission is now 5 % of 1.000,00, 50,00. Rows merely added or updated in
    // place would leave the old 051 behind.
    ASSERT_EQ(veiculo.size(), 1u);
    EXPECT_EQ(veiculo[0].historico, "052");
    EXPECT_EQ(veiculo[0].placa, "XYZ9876");
    EXPECT_EQ(veiculo[0].valor, "50,00");
    const auto motorista = linhas("LancMotorista");
    ASSERT_EQ(motorista.size(), 1u);
    EXPECT_EQ(motorista[0].valor, "50,00");
    // The waybill itself is updated, not stored a second time.
    EXPECT_EQ(conhecimentos(), 1);
}

// Two identical waybills are saved so that each command has its own. Cancelling leaves the row
// with its flag set, deleting takes the row away, and both remove the postings found under the
// waybill's number.
TEST_F(Conhecimento, CancellingKeepsTheWaybillAndRemovesItsPostings_DeletingRemovesBoth) {
    ASSERT_TRUE(typing::showActive(janela));
    for (const char* numero : {"12", "13"}) {
        preenche(numero, "ABC1234", "0001");
        mesa.queueAnswer(ui::vbNo);
        janela.CmdGravar_Click();
    }
    mostra("12");
    // Both commands ask for confirmation first, and the Yes must be waiting before the call.
    mesa.queueAnswer(ui::vbYes);
    janela.CmdCancelar_Click();
    mostra("13");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();

    db::Recordset c = teste.banco().openTable("Conhecimento");
    // One row left, the cancelled 00012; 00013 is gone. The empty ledgers below cover both
    // waybills, which had two vehicle rows and one driver row each.
    ASSERT_EQ(c.recordCount(), 1);
    EXPECT_EQ(c["Conhecimento"].toString(), "00012");
    EXPECT_TRUE(c["Cancelada"].toBool());
    EXPECT_TRUE(linhas("LancVeiculo").empty());
    EXPECT_TRUE(linhas("LancMotorista").empty());

    // The cancelled waybill shows locked.
    mostra("12");
    EXPECT_EQ(mesa.messageTexts().last(),
              QStringLiteral("ATENÇÃO!!! Este conhecimento foi cancelado, impossibilitando assim, qualquer alteração ou "
                             "impressão. Verifique."));
    // The lock covers the boxes that are stored and the commands that would change the waybill.
    // The insurance percentage stays open, as it is no part of the record.
    EXPECT_FALSE(janela.TxtVeiculo->isEnabled());
    EXPECT_FALSE(janela.CmdAlterar->isEnabled());
    EXPECT_TRUE(janela.TxtPSeguro->isEnabled());
}

// A vehicle is typed but no number, so there is no waybill to cancel. The Yes is still needed
// because the question comes before the number is checked, and the refusal then empties the form.
TEST_F(Conhecimento, CancelWithTheNumberBoxEmptyIsRefusedAndClears) {
    janela.TxtVeiculo->setText("ABC1234");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdCancelar_Click();
    EXPECT_EQ(mesa.messageTexts().last(),
              QStringLiteral("OPERAÇÃO ILEGAL. Você não pode apagar o código e tentar fazer modificações ou exclusão no "
                             "mesmo registro."));
    EXPECT_TRUE(janela.TxtVeiculo->text().isEmpty());
}

// Typed as the user types: the boxes admit the focus in the waybill's order,
// compute when left, and refuse a percentage above 100.
TEST_F(Conhecimento, TheAmountsComputeAsTheyAreLeft) {
    ASSERT_TRUE(typing::showActive(janela));
    // On an empty form the weight box does not admit the focus and sends it to the number, the
    // first box of the chain.
    janela.TxtPeso->setFocus();
    EXPECT_EQ(janela.focusWidget(), janela.TxtConhecimento);

    preenche("12", "ABC1234", "0001");
    // Both figures are emptied so that the amounts expected below can come only from what is typed
    // next.
    janela.TxtValorFrete->clear();
    janela.TxtFreteMotorista->clear();
    janela.TxtFreteMotorista->setFocus();
    typing::type("40,126");
    EXPECT_EQ(janela.TxtFreteMotorista->text(), "40,126");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.focusWidget(), janela.TxtValorFrete);
    // Computed from the rate as typed, before it is rounded for display: 25 times 40,126 is
    // 1.003,15. Using the rounded 40,13 would give 1.003,25, so the order of computing and
    // rounding matters.
    EXPECT_EQ(janela.TxtValorFrete->text(), "1.003,15");
    EXPECT_EQ(janela.TxtFreteMotorista->text(), "40,13");

    // Puts the rate back while the focus is on the freight box; leaving that box brings the
    // freight back to 25 times 40,00, 1.000,00.
    janela.TxtFreteMotorista->setText("40,00");
    janela.TxtPAdiantamento->setFocus();
    typing::type("50");
    typing::press(Qt::Key_Return);
    // Half of 1.000,00. Had the freight stayed at 1.003,15, the advance would be 501,58.
    EXPECT_EQ(janela.TxtAdiantamento->text(), "500,00");
    EXPECT_EQ(janela.TxtPAdiantamento->text(), "50,00");

    // Enter has moved on to the advance amount, so this is typed there. At 1.000,10 it is ten
    // cents over the freight, and the refusal empties both the amount and its percentage and goes
    // back to the percentage.
    typing::type("1000,1");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messageTexts().last(), "Por favor, informe um valor menor ou igual ao valor do frete.");
    EXPECT_TRUE(janela.TxtPAdiantamento->text().isEmpty());
    EXPECT_TRUE(janela.TxtAdiantamento->text().isEmpty());
    EXPECT_EQ(janela.focusWidget(), janela.TxtPAdiantamento);

    // The typing limit of five holds for the user only: an advance equal to
    // the freight shows its percentage whole.
    typing::type("123456");
    EXPECT_EQ(janela.TxtPAdiantamento->text(), "12345");
    janela.TxtPAdiantamento->clear();
    janela.TxtAdiantamento->setFocus();
    typing::type("1000");
    typing::press(Qt::Key_Return);
    // The reverse path: an amount of 1.000 against a freight of 1.000,00 fills in the percentage.
    EXPECT_EQ(janela.TxtPAdiantamento->text(), "100,00");

    janela.TxtPSeguro->setFocus();
    typing::type("150");
    // Leaving is what triggers the check, and the focus comes back to the percentage box, so the
    // next keys land there without another setFocus.
    janela.TxtSeguro->setFocus();
    EXPECT_EQ(mesa.messageTexts().last(), "Por favor, informe um percentual de seguro menor ou igual a 100%.");
    EXPECT_EQ(janela.focusWidget(), janela.TxtPSeguro);
    typing::type("0,5");
    typing::press(Qt::Key_Return);
    // 0,5 % of the freight of 1.000,00.
    EXPECT_EQ(janela.TxtSeguro->text(), "5,00");

    janela.TxtBaseCalculo->setText("1.000,00");
    janela.TxtAliquota->setFocus();
    typing::type("12");
    typing::press(Qt::Key_Return);
    // 12 % of the base of 1.000,00 set two steps above; the base does not have to pass through the
    // focus to be used.
    EXPECT_EQ(janela.TxtIcms->text(), "120,00");

    janela.TxtPeso->setText("12.500");
    // Emptied first, so the figure found later is the one computed on leaving the tariff.
    janela.TxtFreteValor->clear();
    janela.TxtTarifa->setFocus();
    typing::type("45");
    typing::press(Qt::Key_Return);
    // The weight counts in thousands: 12.500 is 12,5, and 12,5 times 45 is 562,50.
    EXPECT_EQ(janela.TxtFreteValor->text(), "562,50");
    EXPECT_EQ(janela.focusWidget(), janela.TxtFreteValor);
}

TEST_F(Conhecimento, AmountBoxesTakeDigitsAndOneComma) {
    ASSERT_TRUE(typing::showActive(janela));
    preenche("12", "ABC1234", "0001");
    janela.TxtValor->setFocus();
    // The point goes in, and with it there the comma is refused, as are the letter and the minus
    // sign. What remains is 1.5.
    typing::type("1.5,a-");
    EXPECT_EQ(janela.TxtValor->text(), "1.5");
    // The point followed by one digit is read as a decimal separator. A currency value keeps four
    // decimals, so 1,5 is 15000 raw units.
    EXPECT_EQ(ui::amountIn(*janela.TxtValor), Currency::fromRaw(15000));
    janela.TxtValor->clear();
    // A lone comma may stand while the user is typing, since digits can follow it, and is dropped
    // when the box is left with nothing more.
    typing::type(",");
    EXPECT_EQ(janela.TxtValor->text(), ",");
    janela.TxtMarca->setFocus();
    EXPECT_TRUE(janela.TxtValor->text().isEmpty());
    janela.TxtQuantidade->setFocus();
    // The trailing point is accepted as a key, but on leaving the quantity is written again in its
    // own pattern, 30.000.
    typing::type("30000.");
    janela.TxtPeso->clear();
    janela.TxtEspecie->setFocus();
    EXPECT_EQ(janela.TxtQuantidade->text(), "30.000");

    // A weight takes no comma; a rate lets a lone comma wait as an amount
    // does; the insurance boxes let none stand, and the insurance is the
    // amount its box shows once left.
    struct Caso {
        ui::TextBox* caixa;
        const char* digitado;
        const char* digitando;
        const char* deixado;
    };
    // Some boxes come more than once, and each round replaces the text of the one before. The pair
    // 10,555 and 10.555 shows the two readings in the insurance: a comma with three digits rounds
    // to 10,56, while a point before three digits groups thousands and gives 10.555,00.
    const Caso casos[] = {
        {janela.TxtPeso, "1.5a", "15", "15"},
        {janela.TxtTarifa, ",", ",", ""},
        {janela.TxtTarifa, "2.5,5", "2.55", "2,55"},
        {janela.TxtPSeguro, ",", "", ""},
        {janela.TxtSeguro, ",", "", ""},
        {janela.TxtSeguro, "10,555", "10,555", "10,56"},
        {janela.TxtSeguro, "10.555", "10.555", "10.555,00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caixa->objectName().toStdString() + " " + c.digitado);
        c.caixa->setFocus();
        // Without the focus the keys would go to some other box and the text comparison would
        // mislead, so the test ends here if the box refused it.
        ASSERT_EQ(janela.focusWidget(), c.caixa);
        // Selects the old text so that the keys replace it instead of being added to it.
        c.caixa->selectAll();
        typing::type(QString::fromUtf8(c.digitado));
        EXPECT_EQ(c.caixa->text(), QString::fromUtf8(c.digitando));
        janela.TxtMarca->setFocus();
        EXPECT_EQ(c.caixa->text(), QString::fromUtf8(c.deixado));
        // The amount the window would use must be the one its text shows, also when the box ends
        // up empty.
        EXPECT_EQ(ui::amountIn(*c.caixa), Currency::parse(c.caixa->text()));
    }
}

// Enter on the empty number opens the pick list; a settled waybill picked
// there shows locked, with the focus on the clear button.
TEST_F(Conhecimento, TheNumberBoxFindsAWaybillThroughThePickList) {
    grava(teste.banco(), "Conhecimento", {{"Conhecimento", "00031"}, {"Baixado", "S"}, {"Veiculo", "ABC1234"}});
    ASSERT_TRUE(typing::showActive(janela));
    // The handler has to be in place before Enter is pressed, as the list runs modally inside that
    // key press. It does the user's part: chooses the settled waybills, picks one and closes the
    // list.
    mesa.onModal("PesquisaConhecimento", [](ui::Form& lista) {
        lista.findChild<QAbstractButton*>("OptConciliado")->setChecked(true);
        // The one stored waybill is picked at row index 2, so the list has two rows above it. The
        // option comes first, since it sets what the list shows.
        lista.findChild<ui::LongListBox*>("LstDocumento")->setCurrentRow(2);
        // Closing the list is what hands control back to the waiting key press.
        lista.unload();
    });
    janela.TxtConhecimento->setFocus();
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.modalWindows(), QStringList{"PesquisaConhecimento"});
    EXPECT_EQ(janela.TxtConhecimento->text(), "00031");
    EXPECT_EQ(janela.conhecimentoMostrado(), "00031");
    EXPECT_EQ(janela.TxtVeiculo->text(), "ABC1234");
    EXPECT_EQ(mesa.messageTexts().last(),
              QStringLiteral("ATENÇÃO!!! Este conhecimento já foi baixado, impossibilitando assim, qualquer alteração ou "
                             "impressão. Verifique."));
    // With the waybill locked there is nothing to edit in the boxes, so the focus goes to the
    // button that starts a new one.
    EXPECT_EQ(janela.focusWidget(), janela.CmdLimpar);
    EXPECT_FALSE(janela.cmdImprimir->isEnabled());
}

// A waybill another desk settles while it is shown here keeps its settlement.
TEST_F(Conhecimento, AChangeRefusesAWaybillSettledMeanwhile) {
    preenche("12", "ABC1234", "0001");
    mesa.queueAnswer(ui::vbNo);
    janela.CmdGravar_Click();
    mostra("12");
    ASSERT_EQ(janela.conhecimentoMostrado(), "00012");
    // The second connection settles the row behind the window's back. No condition is needed, as
    // there is a single waybill.
    teste.outraEstacao().execute("UPDATE Conhecimento SET Baixado = 'S'");
    // A real edit, so a change that slipped through would show in the plate stored and in the
    // postings.
    janela.TxtVeiculo->setText("XYZ9876");
    janela.CmdAlterar_Click();
    EXPECT_EQ(mesa.messageTexts().last(),
              QStringLiteral("ATENÇÃO!!! Este conhecimento já foi baixado, impossibilitando assim, qualquer alteração ou "
                             "impressão. Verifique."));
    db::Recordset c = teste.banco().openTable("Conhecimento");
    // The row keeps both the settlement and the old plate. The two vehicle rows are the freight
    // and commission of the first save, left as they were.
    EXPECT_EQ(c["Baixado"].toString(), "S");
    EXPECT_EQ(c["Veiculo"].toString(), "ABC1234");
    EXPECT_EQ(linhas("LancVeiculo").size(), 2u);
    EXPECT_EQ(janela.TxtVeiculo->text(), "XYZ9876");
}

// Another desk changed the waybill after it was shown here: the change, the
// cancel and the delete store nothing and say so; what was typed stays.
TEST_F(Conhecimento, AWaybillAnotherDeskChangedSinceItWasShownIsNeitherChangedCancelledNorDeleted) {
    const QString mudado =
        QStringLiteral("Atenção!!! Este registro foi alterado por outro usuário depois de exibido nesta tela. Verifique!!!");
    preenche("12", "ABC1234", "0001");
    mesa.queueAnswer(ui::vbNo);
    janela.CmdGravar_Click();
    mostra("12");
    teste.outraEstacao().execute("UPDATE Conhecimento SET Observacao = 'Outra mesa'");
    // A different text in the very column the other desk changed: had the change gone through, the
    // other desk's note would be lost.
    janela.TxtObservacao->setText("Desta mesa");
    janela.CmdAlterar_Click();
    EXPECT_EQ(mesa.messageTexts().last(), mudado);
    EXPECT_EQ(teste.banco().openTable("Conhecimento")["Observacao"].toString(), "Outra mesa");
    EXPECT_EQ(janela.TxtObservacao->text(), "Desta mesa");

    // The cancel is tried with the same outdated waybill still on screen; the refused change did
    // not bring it up to date.
    mesa.queueAnswer(ui::vbYes);
    janela.CmdCancelar_Click();
    EXPECT_EQ(mesa.messageTexts().last(), mudado);
    EXPECT_FALSE(teste.banco().openTable("Conhecimento")["Cancelada"].toBool());
    EXPECT_EQ(linhas("LancVeiculo").size(), 2u);

    // Showing the waybill again takes in the other desk's first note, so the delete that follows
    // is refused for the second change alone.
    mostra("12");
    teste.outraEstacao().execute("UPDATE Conhecimento SET Observacao = 'Outra vez'");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdExcluir_Click();
    EXPECT_EQ(mesa.messageTexts().last(), mudado);
    EXPECT_EQ(conhecimentos(), 1);
    // The postings go or stay together with the waybill, so a refused delete must leave both of
    // them.
    EXPECT_EQ(linhas("LancVeiculo").size(), 2u);
}

// Another desk deleted the waybill after it was shown here: the change, the
// cancel and the delete say it is gone, and the waybill stays on screen.
TEST_F(Conhecimento, AWaybillAnotherDeskDeletedSinceItWasShownIsToldGoneAndStaysOnScreen) {
    const QString apagado = QStringLiteral("Atenção!!! Este registro já foi deletado por outro usuário. VERIFIQUE!!!");
    preenche("12", "ABC1234", "0001");
    mesa.queueAnswer(ui::vbNo);
    janela.CmdGravar_Click();
    mostra("12");
    const QString numero = janela.TxtConhecimento->text();
    teste.outraEstacao().execute("DELETE FROM Conhecimento");
    janela.TxtObservacao->setText("Desta mesa");
    // Runs the three commands one after another on the same screen. This works because a refusal
    // keeps the waybill shown, so the second and third start from the same state as the first.
    for (void (FrmConhecimento::*comando)() :
         {&FrmConhecimento::CmdAlterar_Click, &FrmConhecimento::CmdCancelar_Click, &FrmConhecimento::CmdExcluir_Click}) {
        // The change asks nothing before it reads the row; the other two ask for confirmation, so
        // they alone get an answer.
        if (comando != &FrmConhecimento::CmdAlterar_Click) mesa.queueAnswer(ui::vbYes);
        (janela.*comando)();
        EXPECT_EQ(mesa.messageTexts().last(), apagado);
        EXPECT_EQ(conhecimentos(), 0);
        EXPECT_EQ(janela.TxtConhecimento->text(), numero);
        EXPECT_EQ(janela.TxtObservacao->text(), "Desta mesa");
    }
}

// The settlement window of this same desk paid the waybill on screen: that
// is no change by another desk. Its advance paid, the delete takes it with
// the waybill; its balance settled, the waybill is settled and takes no
// delete, as it is told when shown.
TEST_F(Conhecimento, AWaybillThisDeskSettledSinceItWasShownIsNotToldChangedByAnother) {
    const QString baixado = QStringLiteral(
        "ATENÇÃO!!! Este conhecimento já foi baixado, impossibilitando assim, qualquer alteração ou impressão. "
        "Verifique.");
    // The balance is settled against a supplier, so one must be registered for the code typed in
    // the settlement window.
    grava(teste.banco(), "Fornecedores",
          {{"Codigo", "00001"}, {"Fornecedor", "Posto Rodovia Ltda"}, {"Fantasia", "Posto Rodovia"}});
    // saldo selects which payment the settlement window makes, and ficam tells whether the delete
    // is then expected to go through (0) or to be refused (1).
    const struct {
        const char* pagamento;
        bool saldo;
        int ficam;  // waybills left after the delete
    } casos[] = {{"the advance", false, 0}, {"the balance", true, 1}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.pagamento);
        // The balance case leaves its waybill in the table, and both cases use the number 12, so
        // the table is emptied before each.
        teste.banco().execute("DELETE FROM Conhecimento");
        janela.LimpaCamposFoco();
        preenche("12", "ABC1234", "0001");
        // Gives the waybill an advance, without which there would be nothing for the first case to
        // pay.
        janela.TxtAdiantamento->setText("100,00");
        mesa.queueAnswer(ui::vbNo);
        janela.CmdGravar_Click();
        mostra("12");

        // A second window on the same database at the same desk. It is created after the waybill
        // is shown, so its payment falls between showing and deleting.
        FrmBaixaConhecimento baixa;
        mostraNaBaixa(baixa, *baixa.TxtConhecimento, "12");
        if (caso.saldo) {
            baixa.CmdBaixaSD_Click();
            // Typed short and completed by Enter, which looks up the supplier 00001.
            baixa.TxtFornecedor->setText("1");
            typing::press(Qt::Key_Return);
            baixa.TxtDataTroca->setText("09/03/2026");
            baixa.TxtDataChegada->setText("08/03/2026");
            // In this run a box gets the focus before its text is set, and the focus then moves
            // on, because the settlement works out its figures as the boxes are left. Setting the
            // texts alone would leave those figures uncomputed.
            baixa.TxtPesoChegada->setFocus();
            baixa.TxtPesoChegada->setText("25000");
            baixa.TxtFalta->setFocus();
            baixa.TxtDescQuebra->setFocus();
            baixa.OptMais->setChecked(true);
            baixa.TxtAjuste->setFocus();
            baixa.TxtAjuste->setText("0");
            baixa.TxtSaldo->setFocus();
            baixa.CmdBaixar_Click();
        } else {
            adiantaNaBaixa(baixa);
        }
        baixa.unload();
        db::Recordset c = teste.banco().openTable("Conhecimento");
        // Confirms that the payment was recorded; without it the delete below would prove nothing
        // about a settled waybill.
        ASSERT_TRUE(c[caso.saldo ? "saldopg" : "adiantamentopg"].toBool());

        // The settlement window had the activation, so the waybill window is made active again
        // before its command runs.
        ASSERT_TRUE(typing::showActive(janela));
        // Messages from the settlement are already in the list; counting them here keeps them out
        // of the check below.
        const qsizetype ditas = mesa.messageTexts().size();
        mesa.queueAnswer(ui::vbYes);
        janela.CmdExcluir_Click();
        EXPECT_EQ(conhecimentos(), caso.ficam);
        // With the balance settled the last message is the one for a settled waybill and the form
        // stays filled. With the advance alone paid, the confirmation is the single new message,
        // so no word about another desk was said.
        if (caso.saldo) {
            EXPECT_EQ(mesa.messageTexts().last(), baixado);
            EXPECT_EQ(janela.TxtConhecimento->text(), "00012");
        } else {
            EXPECT_EQ(mesa.messageTexts().size(), ditas + 1);  // the question alone
        }
    }
}

// Yes to the print question prints the waybill just saved.
TEST_F(Conhecimento, YesToThePrintQuestionPrintsTheSavedWaybill) {
    // Takes the printed output for as long as it exists, so it has to be there before the click
    // that prints.
    print::PrinterDiversion impressora;
    preenche("12", "ABC1234", "0001");
    mesa.queueAnswer(ui::vbYes);
    janela.CmdGravar_Click();
    ASSERT_EQ(impressora.printed().size(), 1u);
    // The name comes from the driver registry, in capitals; the label on the form says Motorista
    // 0001, so text copied off the screen would not pass.
    EXPECT_TRUE(impressora.printed()[0].texts(0).contains(QStringLiteral("JOÃO LIMA")));
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Deseja imprimir o conhecimento?"});
}

// A name box completes what the user types, checks it on Enter and registers
// an unknown entry on the spot in the registry window opened by name.
TEST_F(Conhecimento, NameBoxesCompleteAndRegisterOnTheSpot) {
    // Stored in capitals and without any species, so the product can be completed while the
    // species typed later is unknown.
    grava(teste.banco(), "Produtot", {{"Codigo", "005"}, {"Descricao", "SOJA EM GRAOS"}});
    ASSERT_TRUE(typing::showActive(janela));
    preenche("12", "ABC1234", "0001");
    janela.TxtProduto->setFocus();
    typing::type("so");
    EXPECT_EQ(janela.TxtProduto->text(), "Soja Em Graos");
    // The completed part stays selected after the two letters typed, so the next key would replace
    // it and the user can go on typing another name.
    EXPECT_EQ(janela.TxtProduto->selectedText(), "ja Em Graos");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.focusWidget(), janela.TxtQuantidade);
    // The box shows the name, and its code is kept out of sight in the tag, from which the test
    // reads it.
    EXPECT_EQ(FrmConhecimento::tag(*janela.TxtProduto), "005");

    mesa.queueAnswer(ui::vbYes);
    // Plays the registry window: stores the species, leaves its code in the session as the chosen
    // one and closes. The waybill window picks the code up from the session when the modal call
    // returns.
    mesa.onModal("FrmEspecie", [this](ui::Form& registro) {
        grava(teste.banco(), "Especie", {{"Codigo", "007"}, {"Descricao", "CAIXA"}});
        Sessao().CodigoSelecionadoEspecie = "007";
        registro.unload();
    });
    // The registry window is opened by its name, so the names must be registered before Enter is
    // pressed on the unknown species.
    RegistraJanelasCadastros();
    janela.TxtEspecie->setFocus();
    typing::type("caixa");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(mesa.messageTexts().last(), QStringLiteral("Atenção!!! Esta espécie não está cadastrada. Deseja cadastrar?"));
    // The box takes the text as the registry holds it, CAIXA, in place of what was typed, and the
    // focus moves on as after a known entry.
    EXPECT_EQ(janela.TxtEspecie->text(), "CAIXA");
    EXPECT_EQ(janela.focusWidget(), janela.TxtPeso);
    EXPECT_EQ(FrmConhecimento::tag(*janela.TxtEspecie), "007");
}

TEST_F(Conhecimento, TheDateBoxCompletesATwoDigitYearAndRefusesAnInvalidDate) {
    ASSERT_TRUE(typing::showActive(janela));
    // The date box waits for a number, so one is filled in before the box is given the focus.
    janela.TxtConhecimento->setText("12");
    struct Caso {
        const char* digitado;
        const char* mostrado;
    };
    // Six digits are day, month and a two-digit year, so 050309 becomes 2009. 31022026 is complete
    // but no day of the calendar; the last two stop short of a full year. All three fall back to
    // the empty pattern.
    for (const Caso& caso : {Caso{"050309", "05/03/2009"}, {"05032026", "05/03/2026"}, {"31022026", "__/__/____"},
                             {"0503", "__/__/____"}, {"0503200", "__/__/____"}}) {
        // Starts each round from the empty pattern, so the digits of one case do not mix with
        // those of the next.
        janela.TxtData->setText("__/__/____");
        janela.TxtData->setFocus();
        janela.TxtData->selectAll();
        typing::type(QString::fromUtf8(caso.digitado));
        janela.TxtNatureza->setFocus();
        EXPECT_EQ(janela.TxtData->text(), QString::fromUtf8(caso.mostrado)) << caso.digitado;
    }
    // One message for each of the three refused dates, and none for the two accepted ones.
    EXPECT_EQ(mesa.messageTexts().count(QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/aaaa'.")), 3);
    // The last case was refused, and its focus went back to the date instead of on to the next
    // box.
    EXPECT_EQ(janela.focusWidget(), janela.TxtData);
}

// Change acts on the waybill that was shown, never on a number typed over it.
TEST_F(Conhecimento, AChangeRefusesANumberTypedOverTheWaybillShown) {
    preenche("12", "ABC1234", "0001");
    mesa.queueAnswer(ui::vbNo);
    janela.CmdGravar_Click();
    mostra("12");
    // Set without leaving the box, so 13 is not read and the window still holds 00012 as the
    // waybill shown. The command must notice that the two differ.
    janela.TxtConhecimento->setText("13");
    janela.CmdAlterar_Click();
    EXPECT_EQ(mesa.messageTexts().last(),
              QStringLiteral("OPERAÇÃO ILEGAL. Você não pode apagar o código e tentar fazer modificações ou exclusão no "
                             "mesmo registro."));
    // Neither a new 13 was stored nor 00012 lost.
    EXPECT_EQ(conhecimentos(), 1);
}

TEST_F(Conhecimento, TabRunsThroughTheBoxesInTheWaybillsOrderAndThenTheCommands) {
    // The whole order is spelled out, so a box or button added to the window, or moved in it, has
    // to be placed in this list too.
    const QStringList esperada = QStringList{"TxtConhecimento", "TxtData", "TxtNatureza", "TxtLocal", "TxtRemetente",
                                             "TxtDestinatario", "TxtColeta", "TxtEntrega", "TxtProduto",
                                             "TxtQuantidade", "TxtEspecie", "TxtPeso", "TxtVolume", "TxtNotaFiscal",
                                             "TxtValor", "TxtMarca", "TxtFretePeso", "TxtFreteValor", "TxtSecCat",
                                             "TxtDespesas", "TxtPedagio", "TxtOutros", "TxtTotalPrestacao",
                                             "TxtBaseCalculo", "TxtAliquota", "TxtIcms", "TxtTarifa", "TxtObservacao",
                                             "TxtMotorista", "TxtVeiculo", "TxtTolerancia", "TxtFreteEmpresa",
                                             "TxtFreteMotorista", "TxtValorFrete", "TxtRendimentos",
                                             "TxtPAdiantamento", "TxtAdiantamento", "TxtInss", "TxtIrrf",
                                             "TxtQuebraPeso", "TxtClassificacao", "TxtPSeguro", "TxtSeguro",
                                             "TxtSaldo", "CmdGravar", "CmdAlterar", "CmdCancelar", "CmdExcluir",
                                             "cmdImprimir", "CmdLimpar", "CmdFechar"};
    // Starts at the number box and gathers names in Tab order. Tab reaches the tariff after the
    // ICMS, while Enter, tested next, goes to it straight from the freight weight.
    EXPECT_EQ(ordemDoTab(janela, janela.TxtConhecimento), esperada);
}

// Enter walks the boxes that have no lookup of their own; each run stops at a
// box whose Enter does more than move on.
TEST_F(Conhecimento, EnterLeadsThroughTheAmounts) {
    ASSERT_TRUE(typing::showActive(janela));
    // Boxes wait for earlier ones to be filled, so a complete waybill is needed for the focus to
    // move through them freely.
    preenche("12", "ABC1234", "0001");
    // A run begins at a box that is focused directly and lists where each Enter should lead. In
    // the long run Enter passes from the freight weight to the tariff and back to the freight
    // value, since the tariff computes that value, and later skips from the ICMS to the remarks.
    const QStringList corridas[] = {
        {"TxtQuantidade", "TxtEspecie"},
        {"TxtPeso", "TxtVolume", "TxtNotaFiscal", "TxtValor", "TxtMarca", "TxtFretePeso", "TxtTarifa", "TxtFreteValor",
         "TxtSecCat", "TxtDespesas", "TxtPedagio", "TxtOutros", "TxtTotalPrestacao", "TxtBaseCalculo", "TxtAliquota",
         "TxtIcms", "TxtObservacao", "TxtMotorista"},
        {"TxtTolerancia", "TxtFreteEmpresa", "TxtFreteMotorista", "TxtValorFrete", "TxtRendimentos",
         "TxtPAdiantamento", "TxtAdiantamento", "TxtInss", "TxtIrrf", "TxtQuebraPeso", "TxtClassificacao",
         "TxtPSeguro", "TxtSeguro", "TxtSaldo", "CmdGravar"},
    };
    for (const QStringList& corrida : corridas) {
        janela.findChild<QWidget*>(corrida.first())->setFocus();
        // Begins with the box that really has the focus, not with the expected name, so a refused
        // start appears in the comparison.
        QStringList percorrida{janela.focusWidget()->objectName()};
        for (qsizetype i = 1; i < corrida.size(); ++i) {
            typing::press(Qt::Key_Return);
            percorrida << janela.focusWidget()->objectName();
        }
        EXPECT_EQ(percorrida, corrida);
    }
}

// A box clicked before the box it waits for is filled sends the focus there.
TEST_F(Conhecimento, EachBoxWaitsForTheBoxBeforeIt) {
    ASSERT_TRUE(typing::showActive(janela));
    // caixa is the box the user clicks, and portao the box that must be filled before it.
    struct Caso {
        const char* caixa;
        const char* portao;
    };
    // The gate is often not the nearest box: the delivery place waits for the sender and not for
    // the collection place, and the later amounts wait for either the sender or the delivery
    // place.
    const Caso casos[] = {
        {"TxtNatureza", "TxtData"},         {"TxtLocal", "TxtNatureza"},          {"TxtRemetente", "TxtLocal"},
        {"TxtDestinatario", "TxtRemetente"}, {"TxtColeta", "TxtDestinatario"},     {"TxtEntrega", "TxtRemetente"},
        {"TxtProduto", "TxtEntrega"},       {"TxtQuantidade", "TxtEntrega"},      {"TxtEspecie", "TxtEntrega"},
        {"TxtPeso", "TxtEntrega"},          {"TxtVolume", "TxtEntrega"},          {"TxtNotaFiscal", "TxtEntrega"},
        {"TxtValor", "TxtEntrega"},         {"TxtMarca", "TxtEntrega"},           {"TxtFretePeso", "TxtEntrega"},
        {"TxtFreteValor", "TxtRemetente"},  {"TxtSecCat", "TxtEntrega"},          {"TxtDespesas", "TxtEntrega"},
        {"TxtPedagio", "TxtEntrega"},       {"TxtOutros", "TxtEntrega"},          {"TxtTotalPrestacao", "TxtRemetente"},
        {"TxtBaseCalculo", "TxtRemetente"}, {"TxtAliquota", "TxtRemetente"},      {"TxtIcms", "TxtRemetente"},
        {"TxtTarifa", "TxtEntrega"},        {"TxtObservacao", "TxtEntrega"},      {"TxtMotorista", "TxtEntrega"},
        {"TxtVeiculo", "TxtRemetente"},     {"TxtTolerancia", "TxtRemetente"},    {"TxtFreteEmpresa", "TxtRemetente"},
        {"TxtFreteMotorista", "TxtRemetente"}, {"TxtValorFrete", "TxtRemetente"}, {"TxtRendimentos", "TxtEntrega"},
        {"TxtPAdiantamento", "TxtRemetente"}, {"TxtAdiantamento", "TxtRemetente"}, {"TxtInss", "TxtEntrega"},
        {"TxtIrrf", "TxtRemetente"},        {"TxtQuebraPeso", "TxtEntrega"},      {"TxtClassificacao", "TxtRemetente"},
        {"TxtPSeguro", "TxtVeiculo"},       {"TxtSeguro", "TxtVeiculo"},          {"TxtSaldo", "TxtEntrega"},
    };
    for (const Caso& caso : casos) {
        // The form is filled again for each case, so the gate emptied below is the one gap and the
        // redirect cannot come from another box.
        preenche("12", "ABC1234", "0001");
        auto* portao = janela.findChild<QWidget*>(caso.portao);
        // Moves the focus away first, so the box under test really receives it and does not still
        // hold it from the round before.
        janela.TxtConhecimento->setFocus();
        // The date is the one gate with a mask, and its empty state is the pattern, not a blank
        // text. The other gates are plain text boxes, which makes the cast in the other branch
        // valid.
        if (auto* data = qobject_cast<ui::MaskEdBox*>(portao))
            data->setText(data->emptyText());
        else
            static_cast<ui::TextBox*>(portao)->clear();
        janela.findChild<QWidget*>(caso.caixa)->setFocus();
        EXPECT_EQ(janela.focusWidget(), portao) << caso.caixa;
    }
}

// Every stored box reaches its column and comes back from it in the box's
// pattern; the insurance percentage is only an aid and is neither.
TEST_F(Conhecimento, EveryBoxIsStoredInItsColumnAndShownBack) {
    // The product and the species named in the cases must be registered, or the save would refuse
    // the waybill.
    grava(teste.banco(), "Produtot", {{"Codigo", "001"}, {"Descricao", "Soja"}});
    grava(teste.banco(), "Especie", {{"Codigo", "001"}, {"Descricao", "Granel"}});
    // digitado is what is put in the box, gravado what the column must hold, and mostrado what the
    // box shows when the waybill is read back.
    struct Caso {
        const char* caixa;
        const char* digitado;
        const char* coluna;
        const char* gravado;  // an amount in the column, or its text
        const char* mostrado;
    };
    // Most amounts are different small figures, so two columns swapped by mistake would be
    // noticed. A new stored box needs a row here. Box and column names do not always match: the
    // insurance goes to Outros2 and the balance to SaldoPagar.
    const Caso casos[] = {
        {"TxtLocal", "Campinas", "Local", "Campinas", "Campinas"},
        {"TxtNatureza", "0001", "Operacao", "0001", "0001"},
        {"TxtRemetente", "0001", "Remetente", "0001", "0001"},
        {"TxtDestinatario", "0002", "Destinatario", "0002", "0002"},
        {"TxtColeta", "Fazenda Boa Vista", "LocalColeta", "Fazenda Boa Vista", "Fazenda Boa Vista"},
        {"TxtEntrega", "Porto de Santos", "LocalEntrega", "Porto de Santos", "Porto de Santos"},
        {"TxtProduto", "Soja", "DescProduto", "Soja", "Soja"},
        {"TxtQuantidade", "25000", "Quantidade", "25000", "25.000"},
        {"TxtEspecie", "Granel", "DescEspecie", "Granel", "Granel"},
        {"TxtPeso", "24500", "Peso", "24500", "24.500"},
        {"TxtVolume", "31", "Volume", "31", "31"},
        {"TxtNotaFiscal", "NF77", "NotaFiscal", "NF77", "NF77"},
        {"TxtValor", "1234,5", "Valor", "1234,5", "1.234,50"},
        {"TxtMarca", "Sacos", "Marcas", "Sacos", "Sacos"},
        {"TxtFretePeso", "24000", "FretePeso", "24000", "24.000"},
        {"TxtFreteValor", "1,1", "FreteValor", "1,1", "1,10"},
        {"TxtSecCat", "1,2", "SecCat", "1,2", "1,20"},
        {"TxtDespesas", "1,3", "Despesas", "1,3", "1,30"},
        {"TxtPedagio", "1,4", "Pedagio", "1,4", "1,40"},
        {"TxtOutros", "1,5", "Outros", "1,5", "1,50"},
        {"TxtTotalPrestacao", "1,6", "TotalPrestacao", "1,6", "1,60"},
        {"TxtBaseCalculo", "1,7", "BaseCalculo", "1,7", "1,70"},
        {"TxtAliquota", "1,8", "Aliquota", "1,8", "1,80"},
        {"TxtIcms", "1,9", "Icms", "1,9", "1,90"},
        {"TxtTarifa", "2,1", "Tarifa", "2,1", "2,10"},
        {"TxtObservacao", "Frágil", "Observacao", "Frágil", "Frágil"},
        {"TxtMotorista", "0001", "Motorista", "0001", "0001"},
        {"TxtVeiculo", "ABC1234", "Veiculo", "ABC1234", "ABC1234"},
        {"TxtTolerancia", "2,2", "Tolerancia", "2,2", "2,20"},
        {"TxtFreteEmpresa", "2,3", "FreteEmpresa", "2,3", "2,30"},
        {"TxtFreteMotorista", "40", "FreteMotorista", "40", "40,00"},
        {"TxtValorFrete", "1000", "ValorFrete", "1000", "1.000,00"},
        {"TxtRendimentos", "2,4", "Rendimentos", "2,4", "2,40"},
        {"TxtAdiantamento", "250", "Adiantamento", "250", "250,00"},
        {"TxtInss", "2,5", "Inss", "2,5", "2,50"},
        {"TxtIrrf", "2,6", "Irrf", "2,6", "2,60"},
        {"TxtQuebraPeso", "2,7", "QuebraPeso", "2,7", "2,70"},
        {"TxtClassificacao", "2,8", "Classificacao", "2,8", "2,80"},
        {"TxtSeguro", "2,9", "Outros2", "2,9", "2,90"},
        {"TxtSaldo", "3,1", "SaldoPagar", "3,1", "3,10"},
    };
    // Gives the labels and the date their values first; the loop then puts the unformatted texts
    // over the boxes.
    preenche("12", "ABC1234", "0001");
    for (const Caso& caso : casos)
        janela.findChild<QLineEdit*>(caso.caixa)->setText(QString::fromUtf8(caso.digitado));
    // The percentage contradicts the insurance of 2,9 in the table, so any use of it by the save
    // would show in Outros2.
    janela.TxtPSeguro->setText("7");
    mesa.queueAnswer(ui::vbNo);
    janela.CmdGravar_Click();

    db::Recordset c = teste.banco().openRecordset("SELECT * FROM Conhecimento");
    ASSERT_FALSE(c.eof());
    for (const Caso& caso : casos) {
        const db::Field campo = c[caso.coluna];
        const QString gravado = QString::fromUtf8(caso.gravado);
        // Chooses how to compare. Text that parses as a number is compared as an amount, so 25000
        // matches whatever way the column writes it. A code such as 0001 would parse as well, but
        // its zeros matter, so a leading zero sends it to the text comparison. An amount below
        // one, like 0,5, would also take that path.
        if (const auto montante = Currency::parse(gravado); montante && !gravado.startsWith(u'0')) {
            EXPECT_EQ(campo.toCurrency(), *montante) << caso.coluna;
        } else {
            EXPECT_EQ(campo.toString(), gravado) << caso.coluna;
        }
    }
    EXPECT_EQ(c["Data"].toDate(), QDate(2026, 3, 5));
    EXPECT_EQ(c["DescRemetente"].toString(), "Ana Souza");
    // The truck's name is the one its registry holds, read by the write that checks the plate.
    EXPECT_EQ(c["DescVeiculo"].toString(), QStringLiteral("Scania"));

    // The save cleared the form, so what the boxes show after the next step comes from the table
    // and is not left over.
    ASSERT_TRUE(janela.TxtPSeguro->text().isEmpty());
    mostra("12");
    for (const Caso& caso : casos)
        EXPECT_EQ(janela.findChild<QLineEdit*>(caso.caixa)->text(), QString::fromUtf8(caso.mostrado)) << caso.caixa;
    EXPECT_EQ(janela.TxtData->text(), "05/03/2026");
    EXPECT_EQ(janela.LblDescDestinatario->text(), QStringLiteral("Cerealista Bom Grão"));
    // The percentage of the advance is not among the stored columns checked above. It is worked
    // out on showing: 250,00 of 1.000,00 is 25,00.
    EXPECT_EQ(janela.TxtPAdiantamento->text(), "25,00");
    EXPECT_TRUE(janela.TxtPSeguro->text().isEmpty());
}

// The volume takes every key, and is stored only as a number: one that is
// none ("12.5", whose point is no comma in this box; a word) is told, the
// box takes the focus and nothing is stored; typed with its comma, it is
// stored as typed.
TEST_F(Conhecimento, AVolumeThatIsNoNumberIsToldNeverDropped) {
    ASSERT_TRUE(typing::showActive(janela));
    preenche("12", "ABC1234", "0001");
    // Types a volume over the old one and leaves the box, so the leave step has had its turn
    // before the save. Selecting first matters from the second value on, since a refused text
    // stays in the box.
    const auto digitaVolume = [this](const char* volume) {
        janela.TxtVolume->setFocus();
        janela.TxtVolume->selectAll();
        typing::type(QString::fromUtf8(volume));
        janela.TxtNotaFiscal->setFocus();
    };
    for (const char* volume : {"12.5", "10 cx"}) {
        digitaVolume(volume);
        // Taken after the typing, so the one message expected must come from the save and not from
        // leaving the box.
        const qsizetype ditas = mesa.messageTexts().size();
        janela.CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(ditas),
                  QStringList{QStringLiteral("Atenção!!! Este campo não contém um número válido. Verifique!!!")})
            << volume;
        // Asks the application for the focus and not the window, so the box must really be the one
        // that receives the next key.
        EXPECT_EQ(QApplication::focusWidget(), janela.TxtVolume) << volume;
        EXPECT_EQ(janela.TxtVolume->text(), QString::fromUtf8(volume));
        EXPECT_EQ(conhecimentos(), 0) << volume;
    }
    digitaVolume("12,5");
    // This save passes the volume check and so reaches the print question, which the two before
    // did not.
    mesa.queueAnswer(ui::vbNo);
    janela.CmdGravar_Click();
    db::Recordset c = teste.banco().openRecordset("SELECT Volume FROM Conhecimento");
    ASSERT_FALSE(c.eof());
    // The comma is read as the decimal mark, 12,5, where the refused 12.5 was not read as 125 or
    // as 12,5.
    EXPECT_EQ(c["Volume"].toCurrency(), *Currency::parse("12,5"));
}

// A settled waybill locks every box but the number and the insurance aid.
TEST_F(Conhecimento, ALockedWaybillLeavesTheNumberAndTheInsuranceAidOpen) {
    // Written straight to the table as settled, with few columns filled; the lock must not depend
    // on the rest of the record.
    grava(teste.banco(), "Conhecimento", {{"Conhecimento", "00031"}, {"Baixado", "S"}, {"Veiculo", "ABC1234"}});
    mostra("31");
    QStringList abertas;
    // Line edits without a name belong to no box of the waybill, so they are left out of the list.
    for (const QLineEdit* caixa : janela.findChildren<QLineEdit*>())
        if (caixa->isEnabled() && !caixa->objectName().isEmpty()) abertas << caixa->objectName();
    // The search returns widgets by their place in the window, so both lists are sorted to make
    // the comparison independent of the layout.
    abertas.sort();
    EXPECT_EQ(abertas, (QStringList{"TxtConhecimento", "TxtPSeguro"}));
    QStringList pesquisas;
    for (const auto* botao : janela.findChildren<ui::CommandButton*>())
        if (botao->isEnabled()) pesquisas << botao->objectName();
    pesquisas.sort();
    // What remains is enough to leave the locked waybill: look up another number, clear the form
    // or close the window.
    EXPECT_EQ(pesquisas, (QStringList{"CmdConhecimento", "CmdFechar", "CmdLimpar"}));

    // Fills the one open box besides the number, so clearing has to empty that one too.
    janela.TxtPSeguro->setText("3");
    janela.CmdLimpar_Click();
    for (const QLineEdit* caixa : janela.findChildren<QLineEdit*>()) {
        EXPECT_TRUE(caixa->isEnabled()) << caixa->objectName().toStdString();
        // A cleared date box shows its pattern and is not an empty text, so it is left out of the
        // check for emptiness.
        if (caixa != janela.TxtData) {
            EXPECT_TRUE(caixa->text().isEmpty()) << caixa->objectName().toStdString();
        }
    }
}

// A registry entry a box kept unread while another desk held the file is
// checked by the save and by a change: no waybill or posting is stored under
// an entry that is not registered, and what was typed stays.
TEST_F(Conhecimento, AnEntryNotRegisteredLeftInItsBoxIsRefusedBySaveAndChange) {
    // texto is the entry that is not registered, and mensagem the refusal belonging to that box.
    struct Caso {
        ui::TextBox* caixa;
        const char* texto;
        const char* mensagem;
    };
    const Caso casos[] = {
        {janela.TxtNatureza, "0099", "Atenção!!! Esta natureza de operação não está cadastrada."},
        {janela.TxtLocal, "Atlantida", "Atenção!!! Esta cidade não está cadastrada."},
        {janela.TxtRemetente, "0099", "Atenção!!! Este cliente não está cadastrado."},
        {janela.TxtVeiculo, "XYZ9999", "Atanção!!! Este veículo não está cadastrado."},
    };
    // A valid waybill, stored once, serves the change half of every case. Its two vehicle postings
    // are the count expected after each refusal.
    preenche("7", "ABC1234", "0001");
    mesa.queueAnswer(ui::vbNo);
    janela.CmdGravar_Click();
    ASSERT_EQ(conhecimentos(), 1);
    for (const Caso& c : casos) {
        ui::TextBox* caixa = c.caixa;
        SCOPED_TRACE(caixa->objectName().toStdString());
        janela.CmdLimpar_Click();
        preenche("12", "ABC1234", "0001");
        // Set without typing or leaving, so no lookup of the box sees it and the save is the first
        // to judge it. The other boxes hold registered entries, so this one alone can cause the
        // refusal.
        caixa->setText(QString::fromUtf8(c.texto));
        const qsizetype ditas = mesa.messageTexts().size();
        janela.CmdGravar_Click();
        // Looks only at messages since the press and expects a single one: the refusal, without
        // the print question after it.
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{QString::fromUtf8(c.mensagem)})
            << mesa.messageTexts().mid(ditas).join("\n").toStdString();
        EXPECT_EQ(conhecimentos(), 1);
        EXPECT_EQ(linhas("LancVeiculo").size(), 2u);
        EXPECT_EQ(caixa->text(), QString::fromUtf8(c.texto));

        janela.CmdLimpar_Click();
        // Shows the stored waybill on a cleared form, so the change starts from what the table
        // holds and differs from it in one box.
        mostra("7");
        caixa->setText(QString::fromUtf8(c.texto));
        janela.CmdAlterar_Click();
        EXPECT_EQ(mesa.messageTexts().last(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(caixa->text(), QString::fromUtf8(c.texto));
    }
    // After all the refused changes the four columns still have the values of the first save.
    db::Recordset guardado = teste.banco().openTable("Conhecimento");
    EXPECT_EQ(QStringList({guardado["Operacao"].toString(), guardado["Local"].toString(),
                           guardado["Remetente"].toString(), guardado["Veiculo"].toString()}),
              QStringList({"0001", "Campinas", "0001", "ABC1234"}));
}

// A code or name typed while another desk holds the file is said to be busy
// and nothing more, and stays as typed with the focus; once the file is free
// Enter names the stored entry, a product or species keeping its code out of
// sight. One not registered, typed then, is refused by the save with the
// box's own words, and nothing is stored.
TEST_F(Conhecimento, AnEntryTypedOnAHeldFileIsToldBusyAndJudgedOnceFree) {
    // A known code beside the name lets the test check that the hidden code follows the entry
    // found.
    grava(teste.banco(), "Produtot", {{"Codigo", "005"}, {"Descricao", "SOJA"}});
    grava(teste.banco(), "Especie", {{"Codigo", "007"}, {"Descricao", "CAIXA"}});
    const QString ocupado = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    // guardado is a registered entry as the user types it, and naoCadastrado one that is not
    // registered. A code box has its label in descricao and a name box has none, which also
    // decides where nome is looked for.
    struct Caso {
        ui::TextBox* caixa;
        ui::Label* descricao;  // none: a name box
        const char* guardado;
        const char* mostrado;  // a name box writes what is typed in proper case
        const char* nome;      // the label's description, or the hidden code of a name box
        const char* naoCadastrado;
        const char* mensagem;
    };
    // Codes are typed short to see them padded, 1 to 0001. Names are typed in capitals to see them
    // rewritten, PORTO DE SANTOS to Porto De Santos. For the places nome is empty, as they have no
    // hidden code.
    const Caso casos[] = {
        {janela.TxtNatureza, janela.LblDescNatureza, "1", "0001", "Transporte", "99",
         "Atenção!!! Esta natureza de operação não está cadastrada."},
        {janela.TxtLocal, nullptr, "CAMPINAS", "Campinas", "", "Atlantida", "Atenção!!! Esta cidade não está cadastrada."},
        {janela.TxtRemetente, janela.LblDescRemetente, "1", "0001", "Ana Souza", "99",
         "Atenção!!! Este cliente não está cadastrado."},
        {janela.TxtDestinatario, janela.LblDescDestinatario, "2", "0002", "Cerealista Bom Grão", "98",
         "Atenção!!! Este cliente não está cadastrado."},
        {janela.TxtColeta, nullptr, "FAZENDA BOA VISTA", "Fazenda Boa Vista", "", "Atlantida",
         "Atenção!!! Este local de coleta não está cadastrado."},
        {janela.TxtEntrega, nullptr, "PORTO DE SANTOS", "Porto De Santos", "", "Atlantida",
         "Atenção!!! Este local de entrega não está cadastrado."},
        {janela.TxtProduto, nullptr, "SOJA", "Soja", "005", "Milho", "Atenção!!! Este produto não está cadastrado."},
        {janela.TxtEspecie, nullptr, "CAIXA", "Caixa", "007", "Saco", "Atenção!!! Esta espécie não está cadastrada."},
        {janela.TxtMotorista, janela.LblDescMotorista, "1", "0001", "João Lima", "99",
         "Atenção!!! Este motorista não está cadastrado."},
    };
    ASSERT_TRUE(typing::showActive(janela));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caixa->objectName().toStdString());
        janela.CmdLimpar_Click();
        preenche("12", "ABC1234", "0001");
        c.caixa->setFocus();
        c.caixa->clear();
        // Typed while the file is still free; the hold begins on the next line, so the busy
        // message can come only from Enter.
        typing::type(QString::fromUtf8(c.guardado));
        // An optional lets the hold be released and taken again within one round; constructing it
        // in place takes the file at once.
        std::optional<ArquivoPreso> preso(std::in_place, teste);
        qsizetype ditas = mesa.messageTexts().size();
        typing::press(Qt::Key_Return);
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{ocupado});
        // The focus stays in the box, so the second Enter further down reaches it without anything
        // being typed again.
        EXPECT_EQ(janela.focusWidget(), c.caixa);
        preso.reset();
        typing::press(Qt::Key_Return);
        EXPECT_EQ(c.caixa->text(), QString::fromUtf8(c.mostrado));
        // A code box proves its lookup through the label, a name box through the code in its tag.
        EXPECT_EQ(c.descricao ? c.descricao->text() : FrmConhecimento::tag(*c.caixa), QString::fromUtf8(c.nome));
        EXPECT_NE(janela.focusWidget(), c.caixa);

        c.caixa->setFocus();
        c.caixa->clear();
        // Emptying the box must drop the hidden code. If the old one stayed, a new name could be
        // stored under the code of the previous product or species.
        EXPECT_EQ(FrmConhecimento::tag(*c.caixa), "");
        typing::type(QString::fromUtf8(c.naoCadastrado));
        preso.emplace(teste);
        ditas = mesa.messageTexts().size();
        typing::press(Qt::Key_Return);
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{ocupado});
        // The file is free again before the save, so the refusal is about the entry itself and not
        // about the hold.
        preso.reset();
        // Counted again to leave out the busy message just checked.
        ditas = mesa.messageTexts().size();
        janela.CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(conhecimentos(), 0);
    }
}

// The driver chosen through the button replaces a vehicle already typed and
// leaves an empty vehicle box empty; typed and left, he fills an empty one.
TEST_F(Conhecimento, TheDriverBringsHisVehicleAsTheButtonOrLeavingHisBoxDoes) {
    ASSERT_TRUE(typing::showActive(janela));
    // peloBotao tells whether the driver is chosen in the search window or typed in his box;
    // veiculo is what the vehicle box holds before, and esperado what it holds after.
    struct Caso {
        bool peloBotao;
        const char* veiculo;
        const char* esperado;
    };
    // The button overwrites a plate already there and leaves a blank alone. Leaving the box does
    // the opposite: it fills a blank and respects a plate typed before. Driver 0001 brings
    // ABC1234.
    const Caso casos[] = {{true, "XYZ9876", "ABC1234"}, {true, "", ""}, {false, "", "ABC1234"}, {false, "XYZ9876", "XYZ9876"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.peloBotao ? "botao " : "saida ") + c.veiculo);
        janela.CmdLimpar_Click();
        preenche("12", c.veiculo, "");
        janela.TxtEspecie->setText("Caixa");
        if (c.peloBotao) {
            // The search window hands its choice over through the session, like the registry
            // window for the species. The short code 1 must come out as 0001 with its name, the
            // same as when typed.
            mesa.onModal("PesquisaMotorista", [](ui::Form& pesquisa) {
                Sessao().CodigoSelecionadoMotorista = "1";
                pesquisa.unload();
            });
            janela.CmdMotorista->click();
        } else {
            janela.TxtMotorista->setFocus();
            typing::type("1");
            // Goes past the vehicle box to a later one, so the plate found there was put by the
            // driver and not by any handling of the vehicle box itself.
            janela.TxtTolerancia->setFocus();
        }
        EXPECT_EQ(janela.TxtMotorista->text(), "0001");
        EXPECT_EQ(janela.LblDescMotorista->text(), QStringLiteral("João Lima"));
        EXPECT_EQ(janela.TxtVeiculo->text(), QString::fromUtf8(c.esperado));
    }
}

// Gravar on a new waybill, and Alterar, Excluir and Cancelar on a stored one,
// clicked while another desk holds the file: the first step that meets the
// held file says so and ends the command. One message for one press, after
// the command's own question; nothing stored, changed or removed.
TEST_F(Conhecimento, ACommandPressedOnAHeldFileSaysItIsBusyOnceAndStoresNothing) {
    const QString ocupado = QStringLiteral(
        "Atenção!!! Este registro está bloqueado por outro usuário, tente executar esta operação novamente.");
    preenche("12", "ABC1234", "0001");
    mesa.queueAnswer(ui::vbNo);
    janela.CmdGravar_Click();
    ASSERT_EQ(conhecimentos(), 1);
    // Counted while the file is free, as the number of postings that must still be there after
    // each command.
    const std::size_t lancamentos = linhas("LancVeiculo").size();
    struct Caso {
        const char* numero;
        ui::CommandButton* comando;
        // Null for the commands that ask nothing before reading; for the others the question comes
        // first in the expected messages.
        const char* pergunta;  // asked and answered Yes before the command reads the file
    };
    // Number 13 is new, so Gravar is enabled for it; 12 is stored and enables the other three.
    const Caso casos[] = {
        {"13", janela.CmdGravar, nullptr},
        {"12", janela.CmdAlterar, nullptr},
        {"12", janela.CmdExcluir, "Exclui o conhecimento atual?"},
        {"12", janela.CmdCancelar, "Atenção!!! Você deseja CANCELAR este conhecimento?"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comando->objectName().toStdString());
        mostra(c.numero);
        // Puts another truck and driver over what was shown, so a command that got through would
        // change the stored plate.
        preenche(c.numero, "XYZ9876", "0002");
        ASSERT_TRUE(c.comando->isEnabled());
        QStringList esperadas{ocupado};
        if (c.pergunta) {
            mesa.queueAnswer(ui::vbYes);
            esperadas.prepend(QString::fromUtf8(c.pergunta));
        }
        {
            // The inner block frees the file at its end; the checks that follow read the tables
            // and must not meet the hold themselves.
            ArquivoPreso preso(teste);
            const qsizetype ditas = mesa.messageTexts().size();
            clica(*c.comando);
            // The complete list in order: the question, where there is one, and a single busy
            // message. A second step of the same command that also met the held file must not
            // speak again.
            EXPECT_EQ(mesa.messageTexts().mid(ditas), esperadas);
        }
        db::Recordset guardado = teste.banco().openTable("Conhecimento");
        ASSERT_EQ(guardado.recordCount(), 1);
        EXPECT_EQ(guardado["Veiculo"].toString(), "ABC1234");
        EXPECT_FALSE(guardado["Cancelada"].toBool());
        EXPECT_EQ(linhas("LancVeiculo").size(), lancamentos);
        // Every command keeps the waybill on screen for the same press once free.
        EXPECT_EQ(janela.TxtVeiculo->text(), "XYZ9876");
    }
}

// A cancel or delete told busy, or refused because another desk changed the
// waybill since it was shown, leaves the waybill on screen as it was; the
// same press once the file is free, or once shown again, acts.
TEST_F(Conhecimento, ACancelOrDeleteToldBusyOrRefusedForAChangeKeepsTheWaybillOnScreen) {
    db::Database& banco = teste.banco();
    struct Caso {
        ui::CommandButton* comando;
        const char* pergunta;
        // True holds the file during the press; false lets the other desk change the row instead.
        bool ocupado;  // else another desk changed it since it was shown
    };
    const Caso casos[] = {
        {janela.CmdCancelar, "Atenção!!! Você deseja CANCELAR este conhecimento?", true},
        {janela.CmdCancelar, "Atenção!!! Você deseja CANCELAR este conhecimento?", false},
        {janela.CmdExcluir, "Exclui o conhecimento atual?", true},
        {janela.CmdExcluir, "Exclui o conhecimento atual?", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comando->objectName().toStdString() + (c.ocupado ? " ocupado" : " alterado"));
        // The delete cases end with the waybill really deleted, so the next one needs it stored
        // again. The cancel cases leave the row, and it is used again.
        if (conhecimentos() == 0) {
            janela.CmdLimpar_Click();
            preenche("12", "ABC1234", "0001");
            mesa.queueAnswer(ui::vbNo);
            janela.CmdGravar_Click();
        }
        // Takes back the cancellation of the round before, since a cancelled waybill would show
        // locked, and gives the remark a known text. It has to come before the waybill is shown,
        // or it would itself count as a change made afterwards.
        banco.execute("UPDATE Conhecimento SET Cancelada = 0, Observacao = 'Desta mesa'");
        mostra("12");
        const QString guardado = janela.TxtConhecimento->text();
        ASSERT_EQ(guardado, "00012");
        const QString observacao = janela.TxtObservacao->text();
        {
            // Empty unless the case is the busy one. The end of the block releases the hold, so
            // the second press finds the file free.
            std::optional<ArquivoPreso> preso;
            if (c.ocupado)
                preso.emplace(teste);
            else
                teste.outraEstacao().execute("UPDATE Conhecimento SET Observacao = 'Outra mesa'");
            mesa.queueAnswer(ui::vbYes);
            clica(*c.comando);
        }
        EXPECT_EQ(janela.TxtConhecimento->text(), guardado);
        EXPECT_EQ(janela.TxtVeiculo->text(), "ABC1234");
        // The screen keeps the remark it had, even where the other desk has since stored a
        // different one: a refusal does not load the new version.
        EXPECT_EQ(janela.TxtObservacao->text(), observacao);
        EXPECT_EQ(conhecimentos(), 1);
        EXPECT_FALSE(banco.openTable("Conhecimento")["Cancelada"].toBool());

        // After a change by the other desk the waybill has to be read again before the command is
        // accepted. After a busy file the same screen still matches the row, so the second press
        // needs nothing in between.
        if (!c.ocupado) {
            janela.CmdLimpar_Click();
            mostra("12");
        }
        mesa.queueAnswer(ui::vbYes);
        clica(*c.comando);
        // An accepted cancel or delete clears the form, unlike the refused press above.
        EXPECT_TRUE(janela.TxtConhecimento->text().isEmpty());
        if (c.comando == janela.CmdExcluir) {
            EXPECT_EQ(conhecimentos(), 0);
        } else {
            EXPECT_TRUE(banco.openTable("Conhecimento")["Cancelada"].toBool());
        }
    }
}

// The trip's postings changed, removed or added to at another desk once the
// waybill is shown here are not replaced or removed unseen: the change, the
// cancel and the delete are refused and told, the waybill and the other
// desk's postings stay as they are, and what was typed stays on screen.
TEST_F(Conhecimento, PostingsAnotherDeskChangedSinceTheWaybillWasShownAreNeitherReplacedNorRemoved) {
    // An amount altered, a row removed and a row added, the three ways a set of postings can
    // differ. The waybill row itself is untouched, so a comparison of that row alone would miss
    // all three. The marker stands for the number wherever it occurs: for 00027 the added row gets
    // the code 400027, unique to that waybill.
    const char* const mudancas[] = {
        "UPDATE LancVeiculo SET Valor = '999,00' WHERE Historico = '051' AND Viagem = '%1'",
        "DELETE FROM LancMotorista WHERE Viagem = '%1'",
        "INSERT INTO LancVeiculo (Codigo, Placa, Valor, Historico, Viagem) VALUES ('4%1', 'ABC1234', '5,00', '099', "
        "'%1')",
    };
    ui::CommandButton* const comandos[] = {janela.CmdAlterar, janela.CmdCancelar, janela.CmdExcluir};
    // Three changes times three commands make nine rounds, each on its own waybill, 00021 to
    // 00029, so a refused one does not get in the way of the next.
    int numero = 20;
    for (const char* mudanca : mudancas) {
        for (ui::CommandButton* comando : comandos) {
            // Padded to five digits at once, since the other desk's statements compare it with the
            // stored trip number, where 21 would match nothing.
            const QString n = QStringLiteral("%1").arg(++numero, 5, 10, QChar(u'0'));
            SCOPED_TRACE((QString::fromUtf8(mudanca).arg(n) + u' ' + comando->objectName()).toStdString());
            janela.CmdLimpar_Click();
            preenche(n, "ABC1234", "0001");
            mesa.queueAnswer(ui::vbNo);
            janela.CmdGravar_Click();
            mostra(n.toUtf8().constData());
            ASSERT_EQ(janela.conhecimentoMostrado(), n);
            teste.outraEstacao().execute(QString::fromUtf8(mudanca).arg(n));
            // Gives the trip's postings in both ledgers as one text, so before and after can be
            // compared without listing the rows.
            const auto postagens = [&] {
                return RetratoDosLancamentosDaViagem(teste.banco(), n);
            };
            // Taken after the other desk's change: it is this state, not that of the first save,
            // which must survive the command.
            const QString daOutraMesa = postagens();
            janela.TxtObservacao->setText("Desta mesa");
            if (comando != janela.CmdAlterar) mesa.queueAnswer(ui::vbYes);
            clica(*comando);
            EXPECT_EQ(mesa.messageTexts().last(),
                      QStringLiteral("Atenção!!! Os lançamentos do conhecimento %1 nas fichas do veículo e do motorista "
                                     "foram alterados depois de exibido o conhecimento nesta tela. Verifique!!!")
                          .arg(n));
            EXPECT_EQ(postagens(), daOutraMesa);
            db::Recordset c = teste.banco().openRecordset("SELECT * FROM Conhecimento WHERE Conhecimento = ?", {n});
            // Covers the delete, as the row must still be there; the flag below covers the cancel,
            // and the remark the change.
            ASSERT_FALSE(c.eof());
            EXPECT_FALSE(c["Cancelada"].toBool());
            EXPECT_NE(c["Observacao"].toString(), "Desta mesa");
            EXPECT_EQ(janela.TxtObservacao->text(), "Desta mesa");
            EXPECT_EQ(janela.conhecimentoMostrado(), n);
        }
    }
}

// A new waybill's number may carry postings no waybill owns any more. Read
// with the number and left as read, its save replaces them; changed since
// the number was read, or never read, they refuse the save once, told, and
// the next save replaces them: the clerk is never kept from saving it.
TEST_F(Conhecimento, PostingsLeftUnderANewWaybillsNumberAreReplacedOnlyAsRead) {
    const QString substituidos = QStringLiteral(
        "Atenção!!! Há lançamentos do conhecimento 00012 nas fichas do veículo e do motorista que esta tela não exibiu. "
        "Gravando de novo, eles serão substituídos. Verifique!!!");
    // Lido reads the number and finds the postings unchanged at the save, MudadoDepois has them
    // altered in between, and NuncaLido types the number without ever leaving its box.
    enum class Leitura { Lido, MudadoDepois, NuncaLido };
    for (const Leitura leitura : {Leitura::Lido, Leitura::MudadoDepois, Leitura::NuncaLido}) {
        SCOPED_TRACE(int(leitura));
        teste.banco().execute("DELETE FROM Conhecimento");
        teste.banco().execute("DELETE FROM LancVeiculo");
        teste.banco().execute("DELETE FROM LancMotorista");
        // A posting for trip 00012 with no waybill behind it. Its plate differs from the one saved
        // below, so it can be recognised if it remains.
        grava(teste.banco(), "LancVeiculo",
              {{"Codigo", "400001"}, {"Placa", "XYZ9876"}, {"Valor", "7,00"}, {"Historico", "051"}, {"Viagem", "00012"}});
        // Starts from a cleared form, so the reading made in one round does not count for the
        // next.
        janela.CmdLimpar_Click();
        // Leaving the number box is what reads the postings under it; filling the form alone does
        // not.
        if (leitura != Leitura::NuncaLido) mostra("12");
        preenche("12", "ABC1234", "0001");
        if (leitura == Leitura::MudadoDepois) teste.outraEstacao().execute("UPDATE LancVeiculo SET Valor = '8,00'");
        const qsizetype antes = mesa.messages().size();
        // The other two rounds are refused before the print question, so an answer is queued for
        // them only before their second press.
        if (leitura == Leitura::Lido) mesa.queueAnswer(ui::vbNo);
        janela.CmdGravar_Click();
        if (leitura != Leitura::Lido) {
            ASSERT_GT(mesa.messages().size(), antes);
            EXPECT_EQ(mesa.messageTexts().last(), substituidos);
            EXPECT_EQ(conhecimentos(), 0);
            // The refusal itself must remove nothing: the old row is still there with its code,
            // although the message announces that it will be replaced.
            ASSERT_EQ(linhas("LancVeiculo").size(), 1u);
            EXPECT_EQ(linhas("LancVeiculo")[0].codigo, "400001");
            EXPECT_EQ(janela.TxtVeiculo->text(), "ABC1234") << "what was typed stays";
            mesa.queueAnswer(ui::vbNo);
            // The same press with nothing else done. The refusal has shown the clerk that the
            // postings exist, so this time they are replaced.
            janela.CmdGravar_Click();
        }
        EXPECT_EQ(conhecimentos(), 1);
        const auto veiculo = linhas("LancVeiculo");
        // Two rows, freight and commission of the new waybill, both for ABC1234. The old XYZ9876
        // row is gone; had it been kept there would be three.
        ASSERT_EQ(veiculo.size(), 2u);
        EXPECT_EQ(veiculo[0].placa, "ABC1234");
        EXPECT_EQ(veiculo[1].placa, "ABC1234");
    }
}
