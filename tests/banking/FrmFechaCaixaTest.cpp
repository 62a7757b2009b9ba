/*
 * Drives the cash-closing form through its widgets against a test database and checks the list it
 * composes, the pages it prints and the note it keeps for a day. The helpers at the top write rows
 * and build expected lines in the list's fixed column layout, so a test can compare whole lines.
 * The fixture holds the database, a scripted desktop that answers dialogs and collects messages,
 * and the form itself. A test seeds its rows first and opens the form afterwards, because opening
 * composes the list for the day the fixed clock gives.
 */
#include "BancoDeTeste.h"
#include "Impressao.h"
#include "Linhas.h"
#include "TextoDoPdf.h"
#include "Typing.h"

#include "banking/FrmFechaCaixa.h"
#include "banking/FrmObservacaoFechamento.h"
#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/MultiLineTextBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/value/Clock.h"
#include "platform/value/Currency.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QDate Dia(2026, 3, 10);
// A rule as wide as a full movement line: 6 + 1 + 52 + 1 + 18 + 1 + 18 = 97 columns.
const QString Tracos(97, u'-');

// Takes Brazilian notation with a decimal comma, such as 0,335, and wraps the amount in a QVariant
// so it can stand among the column values of a row.
QVariant reais(const char* texto) { return QVariant::fromValue(Currency::parse(QString::fromUtf8(texto)).value()); }

// A movement line as the list lays it out: number, history, entry, exit.
QString movimento(int numero, const QString& historico, const QString& entrada, const QString& saida) {
    // The justified calls pad but never cut, so a history over 52 characters or an amount over 18
    // makes the line longer than 97. An empty amount leaves its 18 columns blank, which is how a
    // test says that a movement has no entry or no exit.
    return QString::number(numero).rightJustified(6) + u' ' + historico.leftJustified(52) + u' ' +
           entrada.rightJustified(18) + u' ' + saida.rightJustified(18);
}
// A totals line is its label, dots and colon included, followed by the amount in 18 columns. Both
// parts go through fromUtf8 because the labels carry accented letters.
QString total(const char* rotulo, const char* valor) {
    return QString::fromUtf8(rotulo) + QString::fromUtf8(valor).rightJustified(18);
}

// Cash sales paid in full and in part and one on credit; a settlement partly
// deposited and one whose discount passes its amount; the cash book with a
// credit, change both ways, a debit and histories left out; two payments of
// returned cheques; the "other" parts by their ledger history.
void umDia(const db::Database& banco) {
    grava(banco, "Clientes", {{"Codigo", "0001"}, {"Nome", "Loja"}});
    grava(banco, "Venda", {{"Codigo", "000001"}, {"Cliente", "0001"}, {"Data", Dia}, {"Dinheiro1", true},
                           {"Total", reais("100")}, {"Valor1", reais("100")}});
    // Only 40 of the 100 was paid, so the list shows 40,00 for this sale. Having a Pedido, it is
    // named P45 where the sale before it is named by its code, T000001.
    grava(banco, "Venda", {{"Codigo", "000002"}, {"Pedido", "45"}, {"Cliente", "0001"}, {"Data", Dia},
                           {"Dinheiro1", true}, {"Total", reais("100")}, {"Valor1", reais("40")}});
    grava(banco, "Venda", {{"Codigo", "000003"}, {"Cliente", "0001"}, {"Data", Dia}, {"Dinheiro1", false},
                           {"Total", reais("80")}, {"Valor1", reais("30")}});
    // The list shows 30,00 for this settlement, the 100 less the 70 deposited, while the deposit
    // still appears among the receipts by kind.
    grava(banco, "NotaBaixa", {{"Codigo", "000001"}, {"Cliente", "0001"}, {"Processamento", Dia}, {"DataLancamento", Dia},
                               {"Valor", reais("100")}, {"Dinheiro", reais("30")}, {"Deposito", reais("70")}});
    // 10 less a discount of 15 is below zero, so this settlement gets neither a line nor a number.
    // Its 10 in Outros still counts in the receipts, under the history reached from CodigoL4
    // 000010 through LancCliente to Historico 004.
    grava(banco, "NotaBaixa", {{"Codigo", "000002"}, {"Cliente", "0001"}, {"Processamento", Dia}, {"DataLancamento", Dia},
                               {"Valor", reais("10")}, {"Desconto", reais("15")}, {"Outros", reais("10")},
                               {"CodigoL4", "000010"}});
    grava(banco, "Historico", {{"Codigo", "004"}, {"Descricao", "Pgto em Dinheiro"}, {"Tipo", "C"}});
    grava(banco, "LancCliente", {{"Codigo2", "000010"}, {"Historico", "004"}});
    grava(banco, "LancCliente", {{"Codigo2", "000011"}, {"Historico", "004"}});
    for (const auto& [codigo, descricao, tipo] :
         {std::tuple{"026", "Receita", "C"}, {"050", "Troco", "D"}, {"051", "Troco", "C"}, {"060", "Despesa", "D"},
          {"014", "Retirada", "D"}})
        grava(banco, "Historico", {{"Codigo", codigo}, {"Descricao", descricao}, {"Tipo", tipo}});
    // Codes run from 000001 in the order of the pairs below, which is also the order in which the
    // list is expected to number these entries.
    int codigo = 0;
    // History 099 has no row in Historico and 014 has one, yet both are expected to be left out of
    // the list, the numbering and the totals. Their 1000 and 300 dwarf the other amounts, so
    // either one slipping into a sum would be plain to see.
    for (const auto& [historico, valor] : {std::pair{"026", "20"}, {"050", "5"}, {"051", "7"}, {"060", "12"},
                                           {"014", "300"}, {"099", "1000"}})
        grava(banco, "LancCaixa", {{"Codigo", QString::number(++codigo).rightJustified(6, u'0')},
                                   {"Historico", historico}, {"Processamento", Dia}, {"DataLancamento", Dia},
                                   {"Valor", reais(valor)}});
    grava(banco, "DevolvidoBaixa", {{"DataPagamento", Dia}, {"ValorLiquidar", reais("50")}, {"Dinheiro", reais("50")}});
    grava(banco, "DevolvidoBaixa", {{"DataPagamento", Dia}, {"ValorLiquidar", reais("4")}, {"Outros", reais("4")},
                                    {"CodigoL4", "000011"}});
    // Dated the day after, so it must not show on Dia; it is the single movement of the following
    // day, which the date test opens on.
    grava(banco, "DevolvidoBaixa", {{"DataPagamento", Dia.addDays(1)}, {"ValorLiquidar", reais("9")}});
}

// Members are built in the order declared and destroyed in reverse, so the database and the
// desktop exist before the form and outlast it.
class FechaCaixa : public ::testing::Test {
public:
    void SetUp() override {
        // The form is already constructed here but takes its day when it is shown, so fixing the
        // clock now is early enough, and a test may fix it again before calling abre.
        Clock::fix(QDateTime(Dia, QTime(14, 5, 6)));
    }
    void TearDown() override {
        // The form is unloaded while the clock is still fixed and the database still open. A test
        // that never got it on screen skips this.
        if (janela.isVisible()) janela.unload();
        Clock::release();
    }
    void abre() {
        janela.showModeless();
        // A failed ASSERT returns from this helper alone; the calling test goes on and is marked
        // as failed.
        ASSERT_TRUE(typing::showActive(janela));
    }
    QStringList lista() const {
        QStringList linhas;
        for (int i = 0; i < janela.LstDescricao->count(); ++i) linhas << janela.LstDescricao->item(i)->text();
        return linhas;
    }
    // Reads the stored note straight from the table, not through the form. No row for the day
    // gives nullopt, while a row with an empty note gives an empty string, so tests can tell the
    // two apart.
    std::optional<QString> nota(const QDate& dia) {
        db::Recordset rs = teste.banco().openTable("FechamentoCaixa");
        rs.setIndex("FechamentoCaixa1");
        rs.seek({dia});
        if (rs.noMatch()) return std::nullopt;
        return rs["Observacao"].toString();
    }
    // The note editor as the user leaves it: the text typed, then OK or Cancel.
    void editor(const QString& texto, bool confirma, QString* mostrado = nullptr) {
        mesa.onModal(QStringLiteral("FrmObservacaoFechamento"), [=](ui::Form& janelaDoEditor) {
            auto& e = static_cast<FrmObservacaoFechamento&>(janelaDoEditor);
            if (mostrado) *mostrado = e.TxtObservacao->toPlainText();
            e.TxtObservacao->setPlainText(texto);
            (confirma ? e.CmdOk : e.CmdCancelar)->click();
        });
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
    FrmFechaCaixa janela;
};

}  // namespace

TEST_F(FechaCaixa, ListsTheDayAndItsTotals) {
    umDia(teste.banco());
    abre();
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("Fechamento do Caixa"));
    EXPECT_EQ(janela.TxtData->text(), QStringLiteral("10/03/2026"));
    // The lines shown add up to 100 + 40 + 30 + 20 + 50 + 4 = 244, and the change adds 7 less 5,
    // giving the 246,00 of credits; less the 12,00 debit, the balance is 234,00. Receipts are 80
    // in cash (30 + 50), 70 deposited and 14 in others (10 + 4), or 164. Cash in the drawer is 80
    // + 140 - 12 - 5 + 20 = 223.
    const QStringList esperado = {
        // 97 columns: 6 for the number, 52 for the history, 18 for each amount.
        QStringLiteral("     1 Venda à vista T000001 de Loja") + QString(24, u' ') + QStringLiteral("            100,00") +
            QString(19, u' '),
        movimento(2, QStringLiteral("Venda à vista P45 de Loja"), QStringLiteral("40,00"), {}),
        movimento(3, QStringLiteral("Recebimento  de Loja"), QStringLiteral("30,00"), {}),
        movimento(4, QStringLiteral("Receita"), QStringLiteral("20,00"), {}),
        // 5 and 6 were change, counted but not listed.
        movimento(7, QStringLiteral("Despesa"), {}, QStringLiteral("12,00")),
        movimento(8, QStringLiteral("Recebimento de cheque devolvido"), QStringLiteral("50,00"), {}),
        movimento(9, QStringLiteral("Recebimento de cheque devolvido"), QStringLiteral("4,00"), {}),
        Tracos,
        QString(53, u' ') + QStringLiteral("Totais:") + QStringLiteral("246,00").rightJustified(18) + u' ' +
            QStringLiteral("12,00").rightJustified(18),
        Tracos,
        QString(46, u' ') + QStringLiteral("VENDAS"),
        Tracos,
        total("Total de Vendas à Vista...............: ", "140,00"),
        total("Total de Vendas a Prazo...............: ", "110,00"),
        total("Total de Vendas.......................: ", "250,00"),
        Tracos,
        QString(42, u' ') + QStringLiteral("RECEBIMENTOS"),
        Tracos,
        total("Total de Recebimentos em Dinheiro.....: ", "80,00"),
        total("Total de Recebimentos em Cheque.......: ", "0,00"),
        total("Total de Recebimentos em Cartão.......: ", "0,00"),
        total("Total de Recebimentos em Depósito.....: ", "70,00"),
        total("Total de Recebimentos em Carteira.....: ", "0,00"),
        total("Total de Recebimentos em Outros.......: ", "14,00"),
        // One history from each table: the union keeps both.
        total("  Total em Pgto em Dinheiro         : ", "4,00"),
        total("  Total em Pgto em Dinheiro         : ", "10,00"),
        total("Total Geral de Recebimentos...........: ", "164,00"),
        Tracos,
        // Cash received, cash sales, less debits and change, plus history 026.
        total("Total em Dinheiro no Caixa............: ", "223,00"),
        Tracos,
        total("Total Creditado no Caixa..............: ", "246,00"),
        total("Total Debitado no Caixa...............: ", "12,00"),
        Tracos,
        total("Saldo Atual do Dia....................: ", "234,00"),
        Tracos,
    };
    const QStringList composto = lista();
    // Runs to the longer of the two lists. value() yields an empty string past the end where an
    // index would be out of range, so a missing line is reported with its position and does not
    // stop the test.
    for (qsizetype i = 0; i < std::max(composto.size(), esperado.size()); ++i)
        EXPECT_EQ(composto.value(i), esperado.value(i)) << "line " << i + 1;
    // The seven movement lines come first, and each must fill the full width or the printed
    // columns would not line up.
    for (const QString& linha : composto.mid(0, 7)) EXPECT_EQ(linha.size(), 97);
    // The list ends with a rule, so the selected row, the last but one, is the day's balance.
    EXPECT_EQ(janela.LstDescricao->currentRow(), composto.size() - 2);
    EXPECT_FALSE(janela.LblAlerta->isVisible());
}

// Amounts stored past the cent are listed to the cent, and the closing's
// totals add what the lines show: three receipts of 0,3350 show 0,34 each.
TEST_F(FechaCaixa, TheTotalsAddTheCentsTheLinesShow) {
    // Summing the stored values first would give 1,005, which cannot round to 1,02. The expected
    // total comes only from rounding each 0,335 to 0,34 before adding: 3 x 0,34 = 1,02.
    grava(teste.banco(), "Historico", {{"Codigo", "026"}, {"Descricao", "Receita"}, {"Tipo", "C"}});
    for (const char* codigo : {"000001", "000002", "000003"})
        grava(teste.banco(), "LancCaixa",
              {{"Codigo", codigo}, {"Historico", "026"}, {"Processamento", Dia}, {"DataLancamento", Dia},
               {"Valor", reais("0,335")}});
    abre();
    const QStringList linhas = lista();
    EXPECT_EQ(linhas.value(0), movimento(1, QStringLiteral("Receita"), QStringLiteral("0,34"), {}));
    EXPECT_TRUE(linhas.contains(QString(53, u' ') + QStringLiteral("Totais:") + QStringLiteral("1,02").rightJustified(18) +
                                u' ' + QStringLiteral("0,00").rightJustified(18)));
    for (const char* rotulo : {"Total em Dinheiro no Caixa............: ", "Total Creditado no Caixa..............: ",
                               "Saldo Atual do Dia....................: "})
        EXPECT_TRUE(linhas.contains(total(rotulo, "1,02"))) << rotulo;
}

TEST_F(FechaCaixa, AHistoryWrapsEvery52Characters) {
    abre();
    const struct {
        int tamanho;
        int linhas;
    } casos[] = {{0, 1}, {52, 1}, {53, 2}, {104, 2}, {105, 3}};
    // The lengths sit on both sides of each break: 52 characters still fit one line and 53 need a
    // second, 104 fit two and 105 need a third. An empty history still takes one line, because the
    // number and the amount need it.
    for (const auto& caso : casos) {
        // Drops what opening the form or the previous case left in the list, so the count below
        // covers this one movement.
        janela.LstDescricao->clear();
        QString historico;
        for (int i = 0; i < caso.tamanho; ++i) historico += QChar(u'a' + i % 26);
        janela.AdicionaLinhaMovimento(12, historico, Currency::fromUnits(1), std::nullopt);
        const QStringList linhas = lista();
        ASSERT_EQ(linhas.size(), caso.linhas) << caso.tamanho;
        EXPECT_EQ(linhas[0], movimento(12, historico.left(52), QStringLiteral("1,00"), {}));
        // Number and amount appear on the first line alone. A continuation is indented by 7
        // columns, the number's 6 and its separator, so the text stays under the history column.
        for (int i = 1; i < caso.linhas; ++i)
            EXPECT_EQ(linhas[i], QString(7, u' ') + historico.mid(52 * i, 52).leftJustified(52));
    }
    // An amount wider than its column is shown whole.
    janela.LstDescricao->clear();
    // The formatted amount has 20 characters against a column of 18. The blank expected in front
    // of it is the separator between columns, which must survive even when the amount overflows.
    janela.AdicionaLinhaMovimento(1, {}, std::nullopt, Currency::fromUnits(1234567890123LL));
    EXPECT_TRUE(lista().front().endsWith(QStringLiteral(" 1.234.567.890.123,00")));
}

TEST_F(FechaCaixa, ADayWithoutMovementsShowsTheTotalsAlone) {
    abre();
    const QStringList composto = lista();
    EXPECT_EQ(composto.first(), Tracos);
    // With no movements, the rule above the totals comes first. The 26 lines are 10 rules, 2
    // headings, the Totais line and 13 labelled totals; the breakdown by history adds nothing when
    // there are no receipts of that kind.
    EXPECT_EQ(composto.size(), 26);
    EXPECT_TRUE(composto.contains(total("Saldo Atual do Dia....................: ", "0,00")));
}

TEST_F(FechaCaixa, ADateConfirmedInTheBoxComposesItsDay) {
    umDia(teste.banco());
    // Moves today to 11 March before the form opens, so the day typed later differs from the one
    // the form starts with.
    Clock::fix(QDateTime(Dia.addDays(1), QTime(9, 0)));
    abre();
    EXPECT_EQ(lista().first(), movimento(1, QStringLiteral("Recebimento de cheque devolvido"), QStringLiteral("9,00"), {}));
    // The box has to hold the focus first, because it is leaving it that confirms the date. The
    // two-digit year is then completed to 2026 and the list recomposed.
    janela.TxtData->setFocus();
    janela.TxtData->setText(QStringLiteral("10/03/26"));
    janela.LstDescricao->setFocus();
    EXPECT_EQ(janela.TxtData->text(), QStringLiteral("10/03/2026"));
    EXPECT_EQ(janela.DiaDaLista, Dia);
    EXPECT_TRUE(lista().first().startsWith(QStringLiteral("     1 Venda à vista T000001")));

    // A bad date is said and emptied; the list keeps its day.
    janela.TxtData->setFocus();
    janela.TxtData->setText(QStringLiteral("32/13/2026"));
    janela.LstDescricao->setFocus();
    EXPECT_EQ(mesa.messageTexts(), QStringList{QStringLiteral("Data inválida. Digite a data no formato 'dd/mm/aaaa'.")});
    // An emptied box still shows its mask, so it is compared with the box's own empty text and not
    // with an empty string.
    EXPECT_EQ(janela.TxtData->text(), janela.TxtData->emptyText());
    EXPECT_EQ(janela.DiaDaLista, Dia);

    // Enter on the empty box takes today.
    typing::press(Qt::Key_Return);
    EXPECT_EQ(janela.TxtData->text(), QStringLiteral("11/03/2026"));
    EXPECT_EQ(janela.DiaDaLista, Dia.addDays(1));
}

TEST_F(FechaCaixa, PrintsTheListUnderItsHeaderPageByPage) {
    grava(teste.banco(), "Historico", {{"Codigo", "026"}, {"Descricao", "Receita"}, {"Tipo", "C"}});
    // 120 movements and the 26 lines of totals make 146 lines, enough to run past one page.
    for (int i = 1; i <= 120; ++i)
        grava(teste.banco(), "LancCaixa", {{"Codigo", QString::number(i).rightJustified(6, u'0')}, {"Historico", "026"},
                                           {"Processamento", Dia}, {"DataLancamento", Dia}, {"Valor", reais("1")}});
    abre();
    // Has to exist before the click, so the document is captured here and does not go to a
    // printer.
    print::PrinterDiversion impressora;
    janela.CmdImpressora->click();
    ASSERT_EQ(impressora.printed().size(), 1u);
    const print::Document& impresso = impressora.printed().front();
    ASSERT_GE(impresso.pageCount(), 2);
    const QStringList primeira = impresso.texts(0);
    EXPECT_TRUE(primeira.contains(Sessao().MsgTitulo));
    for (const char* texto : {"Movimento de Caixa.                    14:05:06", "Do Dia 10/03/2026.",
                              "Data: 10/03/2026", "Folha:  1", "Nº DOC", "Histórico", "Entrada", "Saida"})
        EXPECT_TRUE(primeira.contains(QString::fromUtf8(texto))) << texto;
    EXPECT_TRUE(primeira.contains(movimento(1, QStringLiteral("Receita"), QStringLiteral("1,00"), {})));
    // A page that is followed by another ends in 94 dashes and three arrows, 97 columns in all;
    // the final page ends with the list's own closing rule.
    EXPECT_EQ(primeira.last(), QString(94, u'-') + QStringLiteral(">>>"));
    const QStringList segunda = impresso.texts(1);
    EXPECT_TRUE(segunda.contains(QStringLiteral("Folha:  2")));
    EXPECT_EQ(impresso.texts(impresso.pageCount() - 1).last(), Tracos);
    // Every line of the list is printed once, in order.
    QStringList impressas;
    // Width and leading blank pick out the movement lines and the Totais line (53 + 7 + 18 + 1 +
    // 18 = 97), leaving out rules, page marks and the shorter totals. The same filter is applied
    // to the list below, so the two sequences can be compared directly, and a line lost or
    // repeated at a page break would show.
    for (int pagina = 0; pagina < impresso.pageCount(); ++pagina)
        for (const QString& texto : impresso.texts(pagina))
            if (texto.size() == 97 && texto.startsWith(u' ')) impressas << texto;
    QStringList esperadas;
    for (const QString& linha : lista())
        if (linha.startsWith(u' ') && linha.size() == 97) esperadas << linha;
    EXPECT_EQ(impressas, esperadas);
    EXPECT_TRUE(mesa.messageTexts().isEmpty());

    // Set only after the successful print was checked to give no message, so the one expected next
    // can come from the failure alone.
    impressora.failPrinting(true);
    janela.CmdImpressora->click();
    EXPECT_EQ(mesa.messageTexts(), QStringList{QStringLiteral("Não foi possível imprimir o fechamento do caixa.")});
}

TEST_F(FechaCaixa, PrintsARealPdf) {
    umDia(teste.banco());
    abre();
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("fechamento.pdf"));
    // With no printer available, printing goes to a file whose name the form asks for; the name
    // queued below answers that question and must be queued before the click.
    print::PrinterDiversion semImpressora(print::PrinterDiversion::Printers::None);
    mesa.queueFileName(arquivo);
    janela.CmdImpressora->click();
    const QStringList paginas = TextoDoPdf(arquivo);
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Movimento de Caixa.")));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Venda à vista P45 de Loja")));
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("Saldo Atual do Dia....................:")));
}

TEST_F(FechaCaixa, KeepsANoteForEachDay) {
    abre();
    // A day without a note: the editor opens empty and OK adds the day's row.
    QString mostrado = QStringLiteral("?");
    editor(QStringLiteral("Conferido por Ana"), true, &mostrado);
    janela.CmdObservacao->click();
    EXPECT_EQ(mostrado, QString());
    EXPECT_EQ(nota(Dia), QStringLiteral("Conferido por Ana"));

    // The stored note is shown and its edit saved over it.
    editor(QStringLiteral("Conferido por Ana\nfalta 2,00"), true, &mostrado);
    janela.CmdObservacao->click();
    EXPECT_EQ(mostrado, QStringLiteral("Conferido por Ana"));
    EXPECT_EQ(nota(Dia), QStringLiteral("Conferido por Ana\nfalta 2,00"));

    // Cancel writes nothing, on a day with a note or without.
    editor(QStringLiteral("outro"), false);
    janela.CmdObservacao->click();
    EXPECT_EQ(nota(Dia), QStringLiteral("Conferido por Ana\nfalta 2,00"));
    janela.TxtData->setFocus();
    janela.TxtData->setText(QStringLiteral("09/03/2026"));
    editor(QStringLiteral("outro"), false);
    janela.CmdObservacao->click();
    // nullopt, not an empty note: cancelling on a day without one must not leave a blank row
    // behind.
    EXPECT_EQ(nota(Dia.addDays(-1)), std::nullopt);
    EXPECT_EQ(QApplication::focusWidget(), janela.LstDescricao);
    EXPECT_TRUE(mesa.messageTexts().isEmpty());
}

// A note another desk saved while this one was editing is not overwritten.
TEST_F(FechaCaixa, RefusesToOverwriteANoteSavedElsewhere) {
    abre();
    mesa.onModal(QStringLiteral("FrmObservacaoFechamento"), [&](ui::Form& janelaDoEditor) {
        // Writes the row from a second station after the editor has opened and before OK is
        // clicked. The day had no note when the editor opened, so both desks are adding the first
        // one, and the row already stored must win.
        grava(teste.outraEstacao(), "FechamentoCaixa", {{"Data", Dia}, {"Observacao", "da outra mesa"}});
        auto& e = static_cast<FrmObservacaoFechamento&>(janelaDoEditor);
        e.TxtObservacao->setPlainText(QStringLiteral("desta mesa"));
        e.CmdOk->click();
    });
    janela.CmdObservacao->click();
    EXPECT_EQ(nota(Dia), QStringLiteral("da outra mesa"));
    ASSERT_EQ(mesa.messageTexts().size(), 1);
    // Checks just the part of the message that names the cause, so the rest of its wording is free
    // to change.
    EXPECT_TRUE(mesa.messageTexts()[0].contains(QStringLiteral("outra estação")));
}
