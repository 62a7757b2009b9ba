/*
 * The tests register the cheques received in a settlement, first by calling
 * CadastraChequesRecebidos directly and then through the FrmChequeC window. Cheques built by
 * recebido, or typed into the window by digita, are saved into a test database and read back by
 * chequesGravados as lines of text, so a single comparison checks both rows and values. The window
 * tests share a fixture that fills the session's settlement before abre shows the window, because
 * the window takes its customer and amount from there as it opens. Messages the window shows are
 * collected by a scripted desktop, which also supplies the queued answers. Several tests hold the
 * file or write to it from a second desk to check what happens to a cheque caught in between.
 */
#include "ArquivoPresoAposGravar.h"
#include "BancoDeTeste.h"
#include "Cheques.h"
#include "OutraMesa.h"
#include "Typing.h"

#include "cheques/CadastroDeCheques.h"
#include "cheques/FrmChequeC.h"
#include "cheques/Janelas.h"
#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"
#include "registries/Janelas.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace cheques;

// Builds a cheque in which only the number and the value vary. The value is text in the Brazilian
// layout, such as "1.000,00". The due date and the processing date are a month apart, so a mix-up
// of the two would show in the rows read back.
ChequeRecebido recebido(const char* numero, const char* valor) {
    ChequeRecebido c;
    // These four parts identify the cheque: two calls with the same number give the same key even
    // when their values differ, which the duplicate case below relies on.
    c.chave = {QStringLiteral("001"), QStringLiteral("1234"), QStringLiteral("55667-8"), QString::fromLatin1(numero)};
    c.descBanco = QStringLiteral("Banco Do Brasil");
    c.correntista = QStringLiteral("Joao Da Silva");
    c.valor = QString::fromLatin1(valor);
    c.vencimento = QDate(2026, 4, 10);
    c.processamento = QDate(2026, 3, 10);
    c.codigoCliente = QStringLiteral("0007");
    return c;
}

// Returns one line per stored row, its ten columns joined by spaces, as in "001 1234 55667-8 101
// 1.000,00 0007 N 10/03/2026 10/04/2026 -". The last column is "-" while Pagamento is null and
// "pago" otherwise. An empty table gives an empty list, which is how the tests check that nothing
// was written.
QStringList chequesGravados(const db::Database& banco) {
    QStringList linhas;
    // The order by cheque number keeps the result independent of the order of insertion, since the
    // lists are compared position by position.
    db::Recordset rs = banco.openRecordset(
        "SELECT Codigo, Agencia, Conta, Cheque, Valor, CodigoCliente, Baixado, Processamento, Vencimento, Pagamento "
        "FROM ChequeC ORDER BY Cheque");
    for (; !rs.eof(); rs.moveNext())
        linhas << QStringList{rs["Codigo"].toString(),        rs["Agencia"].toString(),
                              rs["Conta"].toString(),         rs["Cheque"].toString(),
                              rs["Valor"].toString(),         rs["CodigoCliente"].toString(),
                              rs["Baixado"].toString(),       rs["Processamento"].toDate().toString("dd/MM/yyyy"),
                              rs["Vencimento"].toDate().toString("dd/MM/yyyy"), rs["Pagamento"].isNull() ? "-" : "pago"}
                      .join(' ');
    return linhas;
}

// The amounts must make up what the settlement received in cheques; each
// cheque once; nothing of a refused list is written.
TEST(CadastroDeCheques, WritesTheChequesOnlyWhenTheyMakeUpTheAmountReceived) {
    // Each refused case breaks one rule. In the duplicate case 600,00 + 634,56 is exactly
    // 1.234,56, so the sum is right and only the repeated number can cause the refusal. The short
    // case adds up to 1.234,55, which shows that a single centavo is enough to refuse.
    const struct {
        const char* caso;
        std::vector<ChequeRecebido> cheques;
        const char* recebido;
        const char* recusa;  // nullptr: written
    } casos[] = {
        {"somam o valor", {recebido("101", "1.000,00"), recebido("102", "234,56")}, "1.234,56", nullptr},
        {"falta um centavo", {recebido("101", "1.000,00"), recebido("102", "234,55")}, "1.234,56",
         "Atenção!!! A soma dos cheques (R$ 1.234,55) não confere com o valor recebido em cheques nesta baixa "
         "(R$ 1.234,56). Verifique!!!"},
        {"sobra", {recebido("101", "2.000,00")}, "1.234,56",
         "Atenção!!! A soma dos cheques (R$ 2.000,00) não confere com o valor recebido em cheques nesta baixa "
         "(R$ 1.234,56). Verifique!!!"},
        {"o mesmo cheque duas vezes", {recebido("101", "600,00"), recebido("101", "634,56")}, "1.234,56",
         "Atenção!!! O cheque Bco 001  Ag. 1234  Conta 55667-8  Cheque 101 foi informado duas vezes."},
        {"nenhum cheque", {}, "1.234,56", "Atenção!!! Nenhum cheque foi informado."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Each case has its own database; the two rows the first case writes would otherwise break
        // the check that a refused list leaves the table empty.
        BancoDeTeste teste;
        QString recusa;
        try {
            // The parse result is dereferenced unchecked, so each amount in the table must be one
            // that Currency::parse accepts.
            CadastraChequesRecebidos(teste.banco(), caso.cheques, *Currency::parse(caso.recebido));
        } catch (const RecusaDosCheques& r) {
            recusa = r.mensagem();
        }
        if (caso.recusa) {
            EXPECT_EQ(recusa, QString::fromUtf8(caso.recusa));
            EXPECT_TRUE(chequesGravados(teste.banco()).isEmpty());
        } else {
            EXPECT_TRUE(recusa.isEmpty()) << recusa.toStdString();
            EXPECT_EQ(chequesGravados(teste.banco()),
                      QStringList({"001 1234 55667-8 101 1.000,00 0007 N 10/03/2026 10/04/2026 -",
                                   "001 1234 55667-8 102 234,56 0007 N 10/03/2026 10/04/2026 -"}));
            EXPECT_EQ(teste.banco()
                          .openRecordset("SELECT COUNT(*) AS n FROM ChequeC WHERE DataLancamento = ?", {Clock::today()})["n"]
                          .toInt(),
                      2)
                << "made today, whatever their processing date";
        }
    }
}

// Another desk registers one of the cheques while this one saves: this desk's
// write waits for it, finds the cheque stored and writes none of its own.
TEST(CadastroDeCheques, AChequeAnotherDeskRegisteredFirstRefusesTheWholeList) {
    // The list adds up to the 150 received, so the sum cannot be what refuses it; only cheque 102,
    // stored by the other desk, can.
    BancoDeTeste teste;
    QString recusa;
    enquantoOutraMesaEscreve(
        teste, [](const db::Database& outra) { CadastraChequesRecebidos(outra, {recebido("102", "50,00")}, Currency::fromUnits(50)); },
        [&] {
            try {
                CadastraChequesRecebidos(teste.banco(), {recebido("101", "100,00"), recebido("102", "50,00")},
                                         Currency::fromUnits(150));
            } catch (const RecusaDosCheques& r) {
                recusa = r.mensagem();
            }
        });
    EXPECT_EQ(recusa, "Atenção!!! O cheque Bco 001  Ag. 1234  Conta 55667-8  Cheque 102 já está cadastrado. Nenhum "
                      "cheque desta baixa foi gravado.");
    // The one row left is the other desk's 102. Cheque 101 was valid by itself and is absent too,
    // which shows that the list is written whole or not at all.
    EXPECT_EQ(chequesGravados(teste.banco()), QStringList({"001 1234 55667-8 102 50,00 0007 N 10/03/2026 10/04/2026 -"}));
}

// Runs the window against a fixed clock and a settlement of 1.234,56 for customer 7. The session
// is global and outlives each test, so SetUp resets the settlement before filling it and TearDown
// empties it again.
class JanelaDaBaixa : public ::testing::Test {
public:
    void SetUp() override {
        // The clock is fixed one day after the settlement's date of 09/03/2026, so the saved rows
        // tell which of the two became the processing date.
        Clock::fix(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
        RegistraJanelasCadastros();
        RegistraJanelasCheques();
        Sessao().MsgTitulo = "Transportes";
        cadastros(teste.banco());
        BaixaDeNotasEntregue& baixa = Sessao().BaixaNotaEntregue;
        baixa = {};
        baixa.Cliente = "7";
        baixa.DescCliente = "Joao Da Silva";
        baixa.Data = "09/03/2026";
        baixa.ValorCheques = "1.234,56";
        Sessao().OrigemChamada = "BaixaNota";
    }
    void TearDown() override {
        if (janela.isVisible()) {
            // Closing with cheques still listed asks for confirmation, so the Yes has to be queued
            // before unload is called.
            mesa.queueAnswer(ui::vbYes);
            janela.unload();
        }
        Sessao().BaixaNotaEntregue = {};
        Clock::release();
    }
    // Shows the window and waits for it to be active, which the simulated keys and the focus
    // checks depend on. Anything the window is to find in the session must be set before this
    // call.
    void abre() {
        janela.showModeless();
        ASSERT_TRUE(typing::showActive(janela));
    }
    // A cheque typed from the bank box on, as the user keys it.
    void digita(const char* banco, const char* agencia, const char* conta, const char* numero, const char* vencimento,
                const char* valor) {
        // Listing a cheque leaves its account in these boxes, so they are emptied for a second
        // call in the same test to start from the same state as the first.
        for (ui::TextBox* caixa : {janela.TxtBanco, janela.TxtAgencia, janela.TxtConta}) caixa->clear();
        // Focus is set only here; from this box on, each Enter has to move it to the next one, so
        // the typing also checks the path through the boxes.
        janela.TxtBanco->setFocus();
        for (const char* texto : {banco, agencia, conta, numero}) {
            typing::type(QString::fromUtf8(texto));
            typing::press(Qt::Key_Return);
        }
        typing::press(Qt::Key_Return);  // the customer's name stays the drawer
        // Only digits are typed and the mask supplies the slashes: "10042026" becomes 10/04/2026.
        typing::type(QString::fromUtf8(vencimento));
        typing::press(Qt::Key_Return);
        typing::type(QString::fromUtf8(valor));
        // Enter in the value box puts the cheque in the list, so callers of digita need no
        // CmdIncluir_Click.
        typing::press(Qt::Key_Return);
    }

    // Members are built in this order and destroyed in reverse, so the database and the desktop
    // exist for as long as the window does.
    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmChequeC janela;
};

TEST_F(JanelaDaBaixa, TheChequesOfTheSettlementAreTypedIntoTheListAndSavedForItsCustomer) {
    abre();
    EXPECT_TRUE(Sessao().OrigemChamada.isEmpty());
    EXPECT_EQ(janela.LblCliente->text(), "0007 - Joao Da Silva");
    EXPECT_EQ(janela.LblValorCheques->text(), "1.234,56");
    digita("1", "1234", "55667-8", "101", "10042026", "1000");
    EXPECT_EQ(janela.LstCheques->count(), 1) << mesa.messageTexts().join("\n").toStdString();
    // What is still missing: 1.234,56 received less the 1.000,00 listed.
    EXPECT_EQ(janela.LblFalta->text(), "234,56");
    // The account stays for the next leaf.
    EXPECT_EQ(janela.TxtConta->text(), "55667-8");
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtCheque);
    janela.TxtCheque->setText("102");
    janela.TxtVencimento->setText("10/05/2026");
    janela.TxtValor->setText("234,56");
    janela.CmdIncluir_Click();
    EXPECT_EQ(janela.LblFalta->text(), "0,00");
    janela.CmdGravar_Click();
    EXPECT_TRUE(mesa.messages().empty()) << mesa.messageTexts().join("\n").toStdString();
    // The processing date is the settlement's 09/03/2026, not the clock's 10/03/2026, and customer
    // "7" is stored as "0007".
    EXPECT_EQ(chequesGravados(teste.banco()),
              QStringList({"001 1234 55667-8 101 1.000,00 0007 N 09/03/2026 10/04/2026 -",
                           "001 1234 55667-8 102 234,56 0007 N 09/03/2026 10/05/2026 -"}));
    EXPECT_FALSE(janela.isVisible());
}

// A received cheque's value takes no sign: "-1.5" typed key by key is the
// 1,50 listed, and nothing says the value is empty.
TEST_F(JanelaDaBaixa, AMinusTypedIntoTheValueIsNoPartOfIt) {
    abre();
    digita("1", "1234", "55667-8", "101", "10042026", "-1.5");
    EXPECT_TRUE(mesa.messages().empty()) << mesa.messageTexts().join("\n").toStdString();
    EXPECT_EQ(janela.LstCheques->count(), 1);
    // 1.234,56 less 1,50 is 1.233,06; a value taken as negative would have raised the missing
    // amount to 1.236,06.
    EXPECT_EQ(janela.LblFalta->text(), "1.233,06");
}

TEST_F(JanelaDaBaixa, ChequesThatDoNotMakeUpTheAmountStayOnScreenUnsaved) {
    abre();
    digita("1", "1234", "55667-8", "101", "10042026", "1000");
    janela.CmdGravar_Click();
    // Exactly one message also shows that typing the cheque raised none.
    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_TRUE(mesa.messages()[0].text.contains("não confere"));
    EXPECT_TRUE(chequesGravados(teste.banco()).isEmpty());
    EXPECT_EQ(janela.LstCheques->count(), 1);
    // Taken out of the list again, and closing asks before it drops the rest.
    janela.LstCheques->setCurrentRow(0);
    janela.CmdExcluir_Click();
    EXPECT_EQ(janela.LstCheques->count(), 0);
    EXPECT_EQ(janela.LblFalta->text(), "1.234,56");
}

TEST_F(JanelaDaBaixa, AChequeIsListedOnlyWithEveryFieldAndOnce) {
    abre();
    digita("1", "1234", "55667-8", "101", "10042026", "1000");
    // The second value would complete the 1.234,56, so the refusal comes from the repeated key and
    // not from the amount.
    digita("1", "1234", "55667-8", "101", "10042026", "234,56");
    ASSERT_FALSE(mesa.messages().empty());
    EXPECT_EQ(mesa.messages().back().text, "Atenção!!! Este cheque já está na lista.");
    // A new number gets past the duplicate check, so that the date, and after it the value, is
    // what gets refused.
    janela.TxtCheque->setText("103");
    janela.TxtVencimento->setText("31/02/2026");
    janela.TxtValor->setText("1,00");
    janela.CmdIncluir_Click();
    EXPECT_EQ(mesa.messages().back().text, "Data inválida. Digite a data no formato 'dd/mm/aaaa'");
    janela.TxtVencimento->setText("10/04/2026");
    janela.TxtValor->clear();
    janela.CmdIncluir_Click();
    EXPECT_EQ(mesa.messages().back().text, "O campo referente ao valor não deve ficar vazio.");
    EXPECT_EQ(janela.LstCheques->count(), 1);
}

// A cheque listed leaves its account for the next leaf and the customer as
// its drawer; "&Limpa" empties the account too, the drawer still the customer.
TEST_F(JanelaDaBaixa, ListingAChequeKeepsTheAccountAndClearingEmptiesIt) {
    abre();
    digita("1", "1234", "55667-8", "101", "10042026", "1000");
    janela.TxtCorrentista->setText("Outro Emitente");
    janela.TxtCheque->setText("102");
    janela.TxtVencimento->setText("10/05/2026");
    janela.TxtValor->setText("234,56");
    janela.CmdIncluir_Click();
    ASSERT_EQ(janela.LstCheques->count(), 2);
    EXPECT_TRUE(janela.LstCheques->item(1)->text().endsWith("Outro Emitente"));
    // Reads the boxes anew at each call, so the same lambda serves for the state after listing and
    // the state after clearing.
    const auto caixas = [this] {
        return QStringList({janela.TxtBanco->text(), janela.TxtAgencia->text(), janela.TxtConta->text(),
                            janela.TxtCheque->text(), janela.TxtCorrentista->text(), janela.TxtVencimento->text(),
                            janela.TxtValor->text()});
    };
    EXPECT_EQ(caixas(), QStringList({"001", "1234", "55667-8", "", "Joao Da Silva", "__/__/____", ""}));
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtCheque);
    janela.CmdLimpar_Click();
    EXPECT_EQ(caixas(), QStringList({"", "", "", "", "Joao Da Silva", "__/__/____", ""}));
    EXPECT_TRUE(janela.LblDescBanco->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtBanco);
    // Clearing acts on the boxes alone; the cheques already listed stay.
    EXPECT_EQ(janela.LstCheques->count(), 2);
}

// A bank that cannot be read while another desk holds the file is neither
// empty nor unknown: the cheque waits, its bank as typed, for another try.
TEST_F(JanelaDaBaixa, ABankUnreadWhileAnotherDeskHoldsTheFileKeepsTheChequeForAnotherTry) {
    abre();
    digita("1", "1234", "55667-8", "101", "10042026", "1000");
    janela.TxtCheque->setText("102");
    janela.TxtVencimento->setText("10/05/2026");
    janela.TxtValor->setText("234,56");
    const std::size_t antes = mesa.messages().size();
    {
        db::Database outra = teste.outraEstacao();
        // The exclusive transaction keeps this desk from reading the bank during the click. The
        // rollback then frees the file without having changed anything.
        outra.execute("BEGIN EXCLUSIVE");
        janela.CmdIncluir_Click();
        outra.execute("ROLLBACK");
    }
    EXPECT_EQ(mesa.messageTexts().mid(int(antes)),
              QStringList{"Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente."});
    EXPECT_EQ(janela.LstCheques->count(), 1);
    EXPECT_EQ(janela.TxtBanco->text(), "001");
    EXPECT_EQ(janela.TxtCheque->text(), "102");
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtBanco);
    // The same press with nothing typed again succeeds, so the failed try lost none of the
    // cheque's data.
    janela.CmdIncluir_Click();
    EXPECT_EQ(janela.LstCheques->count(), 2);
}

TEST_F(JanelaDaBaixa, OpenedWithoutASettlementItSavesNothing) {
    // SetUp has already filled the session, so both the settlement and its origin are cleared
    // before the window opens and reads them.
    Sessao().BaixaNotaEntregue = {};
    Sessao().OrigemChamada.clear();
    abre();
    janela.CmdGravar_Click();
    ASSERT_EQ(mesa.messages().size(), 1u);
    EXPECT_EQ(mesa.messages()[0].text, "Atenção!!! Não há baixa de notas com cheques a cadastrar.");
}

}  // namespace

// The same cheque stores the same row whichever key left the bank's box: a
// bank left by Tab while another desk held the file (one busy message, the
// code kept unread), the file then let go, is listed and stored with its
// zeros and its name, as Enter on the free file lists it.
TEST_F(JanelaDaBaixa, ABankLeftUnreadByTabIsStoredAsEnterStoresIt) {
    const QString ocupado = QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.");
    for (const bool tabNoArquivoPreso : {true, false}) {
        SCOPED_TRACE(tabNoArquivoPreso ? "Tab" : "Enter");
        // Both passes save the same cheque, and one already registered is refused, so the first
        // pass's row has to go before the second.
        teste.banco().execute("DELETE FROM ChequeC");
        abre();
        janela.TxtBanco->setFocus();
        const qsizetype vistas = mesa.messageTexts().size();
        {
            // Holds the file only in the Tab pass, and only until the block ends, so that the bank
            // box is left while the file is held and the rest is typed with it free.
            std::optional<ArquivoPreso> preso;
            if (tabNoArquivoPreso) preso.emplace(teste);
            typing::type("1");
            typing::press(tabNoArquivoPreso ? Qt::Key_Tab : Qt::Key_Return);
        }
        // Puts both passes in the same box, wherever Tab or Enter left the focus.
        janela.TxtAgencia->setFocus();
        // The empty last text is for the drawer's box: Enter alone passes through it and keeps the
        // customer's name.
        for (const char* texto : {"1234", "55667-8", "101", ""}) {
            typing::type(QString::fromUtf8(texto));
            typing::press(Qt::Key_Return);
        }
        janela.TxtVencimento->setText("10/04/2026");
        // This one cheque makes up the whole settlement, so the save is not refused for its sum.
        janela.TxtValor->setText("1.234,56");
        janela.CmdIncluir_Click();
        janela.CmdGravar_Click();
        EXPECT_EQ(mesa.messageTexts().mid(vistas), tabNoArquivoPreso ? QStringList{ocupado} : QStringList{});
        db::Recordset rs = teste.banco().openRecordset("SELECT Codigo, DescBanco FROM ChequeC");
        ASSERT_FALSE(rs.eof());
        // The typed "1" must be stored as "001" with the bank's name in both passes, although in
        // the Tab pass the bank could not be read when its box was left.
        EXPECT_EQ(rs["Codigo"].toString() + ' ' + rs["DescBanco"].toString(), "001 Banco Do Brasil");
    }
}
