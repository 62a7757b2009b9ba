/*
 * Drives the vehicle balance report through its two windows, RelTotalDebito for the period and
 * RelTotalDebitoV for the list, and compares the screen rows and printed pages with text built
 * here. The fixture's lanca stores entries in the test database, abre opens the report and runs a
 * script inside it, and itens and linha supply the actual and the expected rows. Vehicles and
 * entries have to be stored before the report opens. The clock is held at 10 February 2026, so the
 * last day the report counts does not depend on when the tests run.
 */
#include "BancoDeTeste.h"
#include "Lancamentos.h"
#include "Typing.h"

#include "core/Session.h"
#include "core/TeclaAtalho.h"
#include "fleet/RelTotalDebito.h"
#include "fleet/RelTotalDebitoV.h"
#include "platform/print/Output.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Keys.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/value/Clock.h"
#include "shell/Janelas.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Copies the texts out of the list, so a test can compare them after the report has closed.
QStringList itens(const ui::ListBox& lista) {
    QStringList linhas;
    for (int i = 0; i < lista.count(); ++i) linhas << lista.item(i)->text();
    return linhas;
}

// Builds a row as 7 + 2 + largura + 3 + 15 characters, which makes 67 with the default of 40. Only
// the truck is cut when too long (the true argument); a longer plate or balance would widen the
// row instead.
QString linha(const char* placa, const QString& caminhao, const char* saldo, int largura = 40) {
    return QString(placa).leftJustified(7) + "  " + caminhao.leftJustified(largura, ' ', true) + " | " +
           QString(saldo).rightJustified(15);
}

// The screen list uses a fixed 82 dashes, while the printout's dashes follow the page width, so
// AImpressao does not use this constant.
const QString Separador(82, '-');

// The histories registered here set the sign of an entry: 051 is a credit, 052 a debit and 053 has
// an empty type. The clock is global, so TearDown has to release it or the fixed day would leak
// into other tests.
class SaldoDeVeiculos : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraJanelasShell();
        InstalaTeclaAtalho();
        Clock::fix(QDateTime(QDate(2026, 2, 10), QTime(9, 30)));
        db::Database& banco = teste.banco();
        lancamentos::historico(banco, "051", "Frete", "C");
        lancamentos::historico(banco, "052", "Comissao Frete", "D");
        lancamentos::historico(banco, "053", "Outros", "");
    }
    void TearDown() override { Clock::release(); }

    // Numbers the entries 00001, 00002 and so on. googletest builds a new fixture for each test,
    // so the numbering starts again with it. The default date lies inside the range the report
    // counts.
    void lanca(const char* placa, const char* historico, const char* valor, QDate data = QDate(2026, 1, 5)) {
        lancamentos::doVeiculo(teste.banco(), QString::number(++codigo_).rightJustified(5, '0'), placa, historico, valor,
                               data);
    }
    // Opens the report from the period window and runs the script on it.
    void abre(std::function<void(RelTotalDebitoV&)> script) {
        // The modal script has to be registered before CmdVideo_Click, because the click opens the
        // report and the script runs while it is open. Casting to a reference makes a window of
        // another type throw std::bad_cast instead of handing the script a null.
        RelTotalDebito janela;
        janela.showModeless();
        mesa.onModal("RelTotalDebitoV", [&](ui::Form& f) { script(dynamic_cast<RelTotalDebitoV&>(f)); });
        janela.CmdVideo_Click();
        janela.unload();
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    int codigo_ = 0;
};

// Credits add, debits subtract; a history that is missing or of another
// type counts as a credit; what rounds to 0,00 or lies outside 01/01/1900 to
// today is left out.
TEST_F(SaldoDeVeiculos, OsSaldosNaTela) {
    // The vehicles go in with BBB2222 first and are expected by plate, so the order on screen
    // cannot come from the order of insertion. EEE5555 gets no entries and must be missing from
    // the list.
    db::Database& banco = teste.banco();
    const QString longo = "Scania 113 Cavalo Mecanico Trucado Azul.";  // the column's 40 characters
    lancamentos::veiculo(banco, "BBB2222", "Volvo");
    lancamentos::veiculo(banco, "AAA1111", longo.toUtf8().constData());
    lancamentos::veiculo(banco, "CCC3333", "Mercedes");
    lancamentos::veiculo(banco, "DDD4444", "Ford");
    lancamentos::veiculo(banco, "EEE5555", "Iveco");
    lancamentos::veiculo(banco, "FFF6666", "Scania");
    lanca("AAA1111", "051", "1.000,00");
    lanca("AAA1111", "052", "234,56");
    // 0,01 - 1.234.567,89 gives -1.234.567,88, which covers a negative balance with two thousands
    // separators.
    lanca("BBB2222", "052", "1.234.567,89");
    lanca("BBB2222", "051", "0,01");
    lanca("CCC3333", "099", "20");     // history not registered
    lanca("CCC3333", "053", "5,5");    // history of no type
    lanca("DDD4444", "051", "10,00");
    lanca("DDD4444", "052", "9,996");  // 0,004 shows as 0,00
    // The two credits of 50 fall one day before and one day after the range, and the two debits
    // stand on its first and last days. Both ends count, so the balance is -1 - 2 = -3,00; letting
    // in either credit would make it 47,00.
    lanca("FFF6666", "051", "50", QDate(1899, 12, 31));
    lanca("FFF6666", "051", "50", QDate(2026, 2, 11));
    lanca("FFF6666", "052", "1", QDate(1900, 1, 1));
    lanca("FFF6666", "052", "2", QDate(2026, 2, 10));

    QStringList tela;
    abre([&](RelTotalDebitoV& r) {
        EXPECT_EQ(r.windowTitle(), "Relatório Sintético de Debito de Veiculos.");
        tela = itens(*r.LstLanc);
    });
    // A separator opens the list and another follows each row, so four vehicles with a balance
    // make nine lines.
    EXPECT_EQ(tela, QStringList({Separador, linha("AAA1111", longo, "765,44"), Separador,
                                 linha("BBB2222", "Volvo", "-1.234.567,88"), Separador,
                                 linha("CCC3333", "Mercedes", "25,50"), Separador,
                                 linha("FFF6666", "Scania", "-3,00"), Separador}));
    EXPECT_EQ(tela[1].size(), 67);
    EXPECT_TRUE(mesa.messages().empty());
}

TEST_F(SaldoDeVeiculos, SemVeiculosUmSeparador) {
    print::PrinterDiversion impressora;
    QStringList tela;
    abre([&](RelTotalDebitoV& r) {
        tela = itens(*r.LstLanc);
        r.CmdImpressora_Click();
    });
    EXPECT_EQ(tela, QStringList{Separador});
    ASSERT_EQ(impressora.printed().size(), 1u);
    const QStringList textos = impressora.printed()[0].texts(0);
    // The header is seven texts: title, date, page number, dashes, two column titles and dashes.
    // The eighth is the separator, equal to the dashes at index 3.
    EXPECT_EQ(textos.size(), 8) << "the header and one separator";
    EXPECT_EQ(textos.last(), textos[3]);
}

// The printout: width W from the page and the 10-point font, the header, the
// lines with the truck cut at W - 42, and the continuation onto a new page.
TEST_F(SaldoDeVeiculos, AImpressao) {
    // Twenty characters repeated twice make 40, so the truck is cut when W - 42 is below 40 and
    // padded when it is above. Sixty vehicles, with a separator after each row, are enough to run
    // past one page.
    const QString longo = QString("Caminhao Basculante ").repeated(2);
    for (int i = 0; i < 60; ++i) {
        const QByteArray placa = "ABC" + QByteArray::number(1000 + i);
        lancamentos::veiculo(teste.banco(), placa.constData(), longo.toUtf8().constData());
        lanca(placa.constData(), "052", "12,5");
    }
    print::PrinterDiversion impressora;
    abre([](RelTotalDebitoV& r) { r.CmdImpressora_Click(); });
    ASSERT_EQ(impressora.printed().size(), 1u);
    const print::Document& papel = impressora.printed()[0];
    ASSERT_GE(papel.pageCount(), 2);
    const QStringList primeira = papel.texts(0);
    ASSERT_GE(primeira.size(), 3);
    // W is read from the printed dashes instead of being fixed here, since it depends on the page
    // and font. The other widths are worked out from it.
    const QString tracos = primeira[3];
    const int W = int(tracos.size());
    EXPECT_GE(W, 80);
    EXPECT_EQ(tracos, QString(W, '-'));
    EXPECT_EQ(primeira.mid(0, 8), QStringList({"Relatório Sintético de saldo de Veículos.", "Data - 10/02/2026",
                                               "Folha.:     1", tracos, "Veiculo", "Saldo", tracos,
                                               linha("ABC1000", longo, "-12,50", W - 42)}));
    // 7 + 2 + (W - 42) + 3 + 15 = W - 15.
    EXPECT_EQ(primeira[7].size(), W - 15);
    EXPECT_EQ(primeira[8], tracos);
    // The mark takes the place of the last three dashes, so the line keeps the full width W.
    EXPECT_EQ(primeira.last(), QString(W - 3, '-') + ">>>");
    const QStringList segunda = papel.texts(1);
    EXPECT_EQ(segunda.mid(0, 3), QStringList({"Relatório Sintético de saldo de Veículos.", "Data - 10/02/2026",
                                              "Folha.:     2"}));
    const QStringList ultima = papel.texts(papel.pageCount() - 1);
    EXPECT_EQ(ultima.mid(ultima.size() - 2), QStringList({tracos, tracos})) << "the closing separator";

    // Sends the captured document to a real PDF file. The temporary folder removes itself and the
    // file when it goes out of scope.
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("saldos.pdf");
    ASSERT_TRUE(print::toPdf(pdf)->deliver(papel));
    QFile arquivo(pdf);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(arquivo.read(5).startsWith("%PDF"));
}

TEST_F(SaldoDeVeiculos, ImpressoraQueFalhaEAvisada) {
    lancamentos::veiculo(teste.banco(), "AAA1111", "Volvo");
    lanca("AAA1111", "051", "10");
    // The failure is switched on before the script clicks the printer button. The two flags are
    // taken inside the script, because they describe the report while it is still open and just
    // after Fecha.
    print::PrinterDiversion impressora;
    impressora.failPrinting(true);
    bool aberta = false;
    bool fechada = false;
    abre([&](RelTotalDebitoV& r) {
        r.CmdImpressora_Click();
        aberta = r.isVisible();
        r.CmdFechar->click();
        fechada = !r.isVisible();
    });
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Não foi possível imprimir o relatório."});
    EXPECT_TRUE(aberta);
    EXPECT_TRUE(fechada) << "Fecha closes from the keyboard too";
}

// The period is typed in order but may stay empty; whatever is typed, the
// list covers every row up to today.
TEST_F(SaldoDeVeiculos, AJanelaDoPeriodo) {
    lancamentos::veiculo(teste.banco(), "AAA1111", "Volvo");
    // This entry is much older than the period typed below, so finding it in the list shows that
    // the dates do not filter the rows.
    lanca("AAA1111", "051", "10", QDate(2001, 1, 1));
    RelTotalDebito janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtDataInicial);
    janela.TxtDataFinal->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtDataInicial) << "the end needs a start";

    // 31 February is no date: leaving the box brings the message, empties the box and returns the
    // focus to it.
    typing::type("3102");
    janela.TxtDataFinal->setFocus();
    EXPECT_EQ(mesa.messageTexts(), QStringList{"Data inválida. Digite a data no formato 'dd/mm/aaaa'."});
    EXPECT_EQ(janela.TxtDataInicial->text(), "__/__/____");
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtDataInicial);

    // A two-digit year is completed, 26 becoming 2026. Enter on the empty end box then fills in
    // the fixed today.
    typing::type("010526");
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtDataInicial->text(), "01/05/2026");
    EXPECT_EQ(QApplication::focusWidget(), janela.TxtDataFinal);
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtDataFinal->text(), "10/02/2026");
    EXPECT_EQ(QApplication::focusWidget(), janela.CmdVideo);

    QStringList tela;
    mesa.onModal("RelTotalDebitoV", [&](ui::Form& f) { tela = itens(*dynamic_cast<RelTotalDebitoV&>(f).LstLanc); });
    janela.CmdVideo_Click();
    // Index 0 is the opening separator. value() gives an empty string for a short list, so a
    // missing row fails the comparison without an index out of range.
    EXPECT_EQ(tela.value(1), linha("AAA1111", "Volvo", "10,00"));

    janela.TxtDataInicial->setFocus();
    EXPECT_EQ(janela.TxtDataFinal->text(), "__/__/____") << "a new start asks for a new end";
    janela.TxtDataInicial->setText("__/__/____");
    // The script registered above runs again at the next click. Clearing the list first keeps the
    // earlier rows from passing for the new ones.
    tela.clear();
    janela.CmdVideo_Click();
    EXPECT_EQ(tela.size(), 3) << "both dates empty still open the report";
    // The one message is still the invalid date from the start of the test; the empty period added
    // none.
    EXPECT_EQ(mesa.messages().size(), 1u);

    // F2 in the end box: the day picked goes in and the focus moves on.
    mesa.onModal("FrmCalen", [](ui::Form&) { Sessao().DataSelecionada = "05/02/2026"; });
    // The end box refuses the focus while the start is empty, so a start is set before F2 is
    // tried. The calendar's script stands in for the user by writing the chosen day into the
    // session.
    janela.TxtDataInicial->setText("01/01/2026");
    ASSERT_TRUE(typing::showActive(janela));
    janela.TxtDataFinal->setFocus();
    typing::press(Qt::Key_F2);
    EXPECT_EQ(janela.TxtDataFinal->text(), "05/02/2026");
    EXPECT_EQ(QApplication::focusWidget(), janela.CmdVideo);
    janela.unload();
}

}  // namespace
