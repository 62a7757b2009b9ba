/*
 * Drives the invoice window from picking documents to the closed, updated and printed invoice, and
 * compares what the screen shows with what the tables hold. Documents enter through the period
 * pick or one by one by number, are kept as rows of FaturaParametros, and become a row of Fatura
 * when CmdFecharFatura_Click runs. Much of it guards one rule: every total is the sum of cents
 * already rounded line by line. Answers for message boxes and scripts for modal windows must be
 * queued before the click that raises them.
 */
#include "FaturaTeste.h"
#include "Impressao.h"

#include "platform/db/Error.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/ui/FormRegistry.h"
#include "receivables/FrmObservacao.h"
#include "receivables/ImpressaoFatura.h"
#include "receivables/ItensFatura.h"
#include "core/Extenso.h"
#include "platform/value/Currency.h"

#include <QPlainTextEdit>

// ---- the period pick -----------------------------------------------------------------------

namespace {

// One period pick and its outcome: conhecimentos and cobrados run in parallel, in the order of
// itens(), and hold freight-letter numbers as well as waybill numbers.
struct Periodo {
    const char* inicial;
    const char* final;
    bool origem;
    const char* percentual;
    std::vector<const char*> conhecimentos;
    std::vector<const char*> cobrados;
    bool semDocumentos = false;  // no freight letter and no waybill stored at all
};

}  // namespace

// The first case has documents on both of its end dates, 00012 on the 5th and 00013 on the 10th,
// so both limits count as inside. A percentage of 150 charges no more than the full 1.249,07, and
// 99,99 % of 1.500,00 gives 1.499,85. With origem false the customer is sought as the destination,
// which finds 00014 and 000022 instead. An empty period or empty tables pick nothing and say
// nothing.
TEST_F(FaturaTeste, ThePeriodPickTakesTheCustomersDocumentsWithinBothDates) {
    const Periodo casos[] = {
        // Freight letters without a rate or a weight are worth nothing and still picked.
        {"05/03/2026", "10/03/2026", true, "", {"00012", "00013", "000021", "000023", "000024"},
         {"0,00", "0,00", "0,00", "0,00", "0,00"}},
        {"05/03/2026", "05/03/2026", true, "150", {"00012"}, {"1.249,07"}},
        {"06/03/2026", "31/03/2026", true, "99,99", {"00013", "000021", "000023", "000024"},
         {"0,20", "1.499,85", "0,00", "0,00"}},
        {"01/03/2026", "31/03/2026", false, "100", {"00014", "000022"}, {"500,00", "200,00"}},
        {"01/01/2027", "31/01/2027", true, "100", {}, {}},
        {"01/03/2026", "31/03/2026", true, "100", {}, {}, true},
    };
    for (const Periodo& c : casos) {
        // The deletion lasts for the rest of the test, so the case that asks for it has to stay
        // last.
        if (c.semDocumentos) {
            teste.banco().execute("DELETE FROM CartaFrete");
            teste.banco().execute("DELETE FROM Conhecimento");
        }
        abre();
        cabecalho(c.origem);
        // Counted anew for each case, since clearing the window at the end of the previous one
        // puts up a question.
        const size_t mensagens = mesa.messages().size();
        janela->grade->OptPeriodo->click();
        janela->grade->TxtDataInicial->setText(QString::fromUtf8(c.inicial));
        janela->grade->TxtDataFinal->setText(QString::fromUtf8(c.final));
        janela->grade->TxtPAdiantamento->setText(QString::fromUtf8(c.percentual));
        janela->grade->CmdGravar_Click();
        const auto linhas = itens();
        ASSERT_EQ(linhas.size(), c.conhecimentos.size()) << c.inicial << c.final;
        for (size_t i = 0; i < linhas.size(); ++i) {
            EXPECT_EQ(linhas[i].conhecimento, c.conhecimentos[i]);
            EXPECT_EQ(linhas[i].cobrado, c.cobrados[i]) << c.inicial << " " << c.percentual;
        }
        EXPECT_EQ(janela->grade->LstDados->count(), int(linhas.size()));
        EXPECT_EQ(mesa.messages().size(), mensagens) << mesa.messageTexts().join('|').toStdString();
        // The Yes lets the clearing go through. The next case compares the whole item table, so
        // rows left behind would break its count.
        mesa.queueAnswer(ui::vbYes);
        janela->CmdLimpar_Click();
        janela->unload();
    }
}

TEST_F(FaturaTeste, APeriodPickedTwiceGivesEveryDocumentTwoRows) {
    abre();
    cabecalho();
    // The paying customer's lookup leaves another code in the session: the
    // pick still takes the documents of the invoice's customer.
    Sessao().CodigoSelecionadoCliente = "0002";
    janela->grade->OptPeriodo->click();
    // One pass stores five rows worth 1.249,07, 0,20, 1.500,00 and twice 0,00, together 2.749,27.
    // Doubled this is 5.498,54, where the exact values would give 5.498,549 and round to 5.498,55.
    for (int vez = 0; vez < 2; ++vez) {
        janela->grade->TxtDataInicial->setText("01/03/2026");
        janela->grade->TxtDataFinal->setText("31/03/2026");
        janela->grade->TxtPAdiantamento->setText("100");
        janela->grade->CmdGravar_Click();
    }
    EXPECT_EQ(itens().size(), 10u);
    EXPECT_EQ(janela->grade->LstDados->count(), 10);
    // The sum of the lines: waybill 12 shows 1.249,07 twice, for 1.249,0745.
    EXPECT_EQ(janela->totais->TxtValorFatura->text(), "5.498,54");
}

TEST_F(FaturaTeste, ThePeriodMustBeWholeAndInOrder) {
    abre();
    cabecalho();
    // Three saves, each stopped by a different check: no first date, no last date, last date
    // before the first. Only the last refusal is expected to empty a box, the final date.
    janela->grade->OptPeriodo->click();
    janela->grade->CmdGravar_Click();
    janela->grade->TxtDataInicial->setText("10/03/2026");
    janela->grade->CmdGravar_Click();
    janela->grade->TxtDataFinal->setText("09/03/2026");
    janela->grade->CmdGravar_Click();
    EXPECT_EQ(mesa.messageTexts(),
              (QStringList{"Por favor, preencha o campo referente a data inicial do período a pesquisar.",
                           "Por favor, preencha o campo referente a data final do período a pesquisar.",
                           "A data final não deve ser menor que a data inicial."}));
    EXPECT_EQ(janela->grade->TxtDataFinal->text(), "__/__/____");
    EXPECT_TRUE(itens().empty());
}

// What a document charges is stored to the cent that the list, the totals and
// the printout show, picked by period or by number, whatever the percentage
// leaves past the cent.
TEST_F(FaturaTeste, TheChargeIsStoredToTheCentByPeriodAndByNumber) {
    // 12.345 kg at 50,71 a tonne is worth 626,01495.
    cartaFrete("000031", QDate(2026, 3, 12), "0001", "0002", "12345", "50,71");
    struct Caso {
        const char* percentual;
        bool porPeriodo;
        const char* cobrado;
    };
    // 33,33 % of 626,01495 is 208,6508 and is stored as 208,6500; 10 % is 62,6015 and is stored as
    // 62,6000. At 150 % the charge stays at the full worth.
    const Caso casos[] = {
        {"100", true, "626,0100"}, {"150", true, "626,0100"},   {"33,33", true, "208,6500"},
        {"10", true, "62,6000"},   {"100", false, "626,0100"},  {"33,33", false, "208,6500"},
        {"10", false, "62,6000"},
    };
    for (const Caso& c : casos) {
        abre();
        cabecalho();
        if (c.porPeriodo) {
            janela->grade->OptPeriodo->click();
            janela->grade->TxtDataInicial->setText("12/03/2026");
            janela->grade->TxtDataFinal->setText("12/03/2026");
            janela->grade->TxtPAdiantamento->setText(QString::fromUtf8(c.percentual));
            janela->grade->CmdGravar_Click();
        } else {
            pegaDocumento(janela->grade->TxtCartaFrete, "31", c.percentual);
        }
        // Read directly at four places, because itens() rounds to two and would pass a charge
        // stored as 626,0150.
        db::Recordset rs = teste.banco().openRecordset("SELECT ValorCobrado FROM FaturaParametros");
        ASSERT_FALSE(rs.eof()) << c.percentual << c.porPeriodo;
        EXPECT_EQ(rs["ValorCobrado"].toCurrency().toString(4), c.cobrado) << c.percentual << c.porPeriodo;
        // The box shows two decimals; the added "00" brings it to the four of the expected text.
        EXPECT_EQ(janela->totais->TxtValorAdiantado->text() + "00", c.cobrado) << c.percentual << c.porPeriodo;
        // The rows are deleted by hand since this loop closes the window without clearing it, and
        // the next case reads the first row it finds.
        teste.banco().execute("DELETE FROM FaturaParametros");
        janela->unload();
    }
}

// Three documents picked by period at 100 %, each worth a little past the
// cent its line shows: the total on screen, the charge, the stored total, its
// words and the printed invoice are all the sum of the lines, 968,93, where
// the exact values would come to 968,94.
TEST_F(FaturaTeste, APeriodInvoiceTotalsTheCentsItsLinesShow) {
    cartaFrete("000031", QDate(2026, 3, 12), "0001", "0002", "12345", "50,71");  // 626,01495
    cartaFrete("000032", QDate(2026, 3, 12), "0001", "0002", "10001", "33,33");  // 333,33333
    cartaFrete("000033", QDate(2026, 3, 12), "0001", "0002", "1000", "9,59");
    abre();
    cabecalho();
    janela->grade->OptPeriodo->click();
    janela->grade->TxtDataInicial->setText("12/03/2026");
    janela->grade->TxtDataFinal->setText("12/03/2026");
    janela->grade->TxtPAdiantamento->setText("100");
    janela->grade->CmdGravar_Click();
    QStringList linhas;
    // The charged amount is the part of a list line from position 81 on; a change in the line's
    // layout has to be followed here.
    for (int i = 0; i < janela->grade->LstDados->count(); ++i)
        linhas << janela->grade->LstDados->item(i)->text().mid(81).trimmed();
    EXPECT_EQ(linhas, (QStringList{"626,01", "333,33", "9,59"}));
    EXPECT_EQ(janela->totais->TxtValorFatura->text(), "968,93");
    EXPECT_EQ(janela->totais->TxtValorAdiantado->text(), "968,93");

    // The No answers the question whether to add an observation.
    mesa.queueAnswer(ui::vbNo);
    janela->CmdFecharFatura_Click();
    const db::Recordset f = teste.banco().openTable("Fatura");
    ASSERT_EQ(f.recordCount(), 1);
    const Currency soma = *Currency::parse("968,93");
    EXPECT_EQ(f["TotalFatura"].toCurrency(), soma);
    EXPECT_EQ(f["TotalAdiantamento"].toCurrency(), soma);
    // The words are worked out again from the summed lines, so they fail to match if the closing
    // spelled an unrounded total.
    const auto [linha1, linha2] = ExtensoDaFatura(soma);
    EXPECT_EQ(f["Extenso1"].toString(), linha1);
    EXPECT_EQ(f["Extenso2"].toString(), linha2);

    print::Document documento;
    // The pages are recorded in documento, where each printed text can be counted.
    print::Printer impressora(print::toRecording(documento));
    ASSERT_TRUE(ImprimeFatura(teste.banco(), impressora, "000001", false));
    impressora.endDoc();
    QStringList impressos;
    for (const print::Item& i : documento.pages.at(0).items) impressos << i.text;
    // Twice in the header, under the items and at the foot.
    EXPECT_EQ(impressos.count("968,93"), 4) << impressos.join(" | ").toStdString();
    EXPECT_FALSE(impressos.contains("968,94"));
    EXPECT_TRUE(impressos.contains(linha1));
}

// The total on screen is the one the next update stores: an emptied additions
// box keeps the stored amount in both, a typed one replaces it in both.
TEST_F(FaturaTeste, TheTotalShownIsTheTotalAnUpdateStores) {
    grava(teste.banco(), "Fatura",
          {{"Numero", "000007"}, {"Data", QDate(2026, 3, 1)}, {"Cliente", "0001"}, {"DescCliente", "Ana Souza"},
           {"ClienteP", "0002"}, {"DescClienteP", "Bom Grão"}, {"OptOrigem", true},
           {"outrosvalores", "Frete De Retorno"}, {"valoro", "100"}});
    mostraAFatura7ComOConhecimento15();
    // The cases build on one another. The first finds the 100,00 stored above: 30,00 + 100,00 =
    // 130,00. The second replaces it with 50 and stores that, so the empty box of the third keeps
    // 50,00 and the total stays at 80,00.
    const std::pair<const char*, const char*> casos[] = {{"", "130,00"}, {"50", "80,00"}, {"", "80,00"}};
    for (const auto& [digitado, total] : casos) {
        janela->totais->TxtValorO->setFocus();
        janela->totais->TxtValorO->setText(QString::fromUtf8(digitado));
        janela->totais->TxtOutros->setFocus();
        EXPECT_EQ(janela->totais->TxtValorFatura->text(), total) << digitado;
        // Listing the items again computes the total by another path, which must agree with the
        // one taken on leaving the box.
        janela->ListaDados();
        EXPECT_EQ(janela->totais->TxtValorFatura->text(), total) << digitado;
        mesa.queueAnswer(ui::vbNo);
        janela->CmdFecharFatura_Click();
        const db::Recordset f = teste.banco().openTable("Fatura");
        EXPECT_EQ(f["TotalFatura"].toCurrency().toString(2), total) << digitado;
        // Calls the invoice up again for the next case; the button's caption proves that the
        // window is back in update mode, without which the next click would close a new invoice.
        janela->cabecalho->TxtFatura->setText("7");
        janela->cabecalho->TxtClienteP->setFocus();
        ASSERT_EQ(janela->CmdFecharFatura->text(), "Atualizar Fa&tura");
    }
    // A new invoice has neither the items nor the additions of the one shown before.
    janela->CmdLimpar_Click();
    janela->totais->TxtValorO_LostFocus();
    EXPECT_EQ(janela->totais->TxtValorFatura->text(), "0,00");
}

// ---- items: by number, selected, removed ---------------------------------------------------------

TEST_F(FaturaTeste, SavingAWaybillAgainRewritesItsRowAndRemovingTakesTheSelectedLine) {
    abre();
    cabecalho();
    // The second save of waybill 12 replaces its 50 % charge instead of adding a row. Waybill 15
    // is saved by number with an empty percentage and is charged whole, 30,00, while the period
    // pick charges 0,00 for an empty one.
    pegaConhecimento("12", "50");
    pegaConhecimento("12", "100");
    pegaConhecimento("15", "");
    auto linhas = itens();
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[0].cobrado, "1.249,07");
    EXPECT_EQ(linhas[1].cobrado, "30,00");
    EXPECT_EQ(janela->totais->TxtValorFatura->text(), "1.279,07");
    // Once items exist, the customer and the way of picking are locked, so that one invoice cannot
    // mix them.
    EXPECT_FALSE(janela->cabecalho->TxtCliente->isEnabled());
    EXPECT_FALSE(janela->grade->OptDigitacao->isEnabled());

    janela->grade->LstDados->setCurrentRow(0);
    janela->grade->LstDados_Click();
    EXPECT_EQ(janela->grade->TxtConhecimento->text(), "00012");
    EXPECT_EQ(janela->grade->TxtPAdiantamento->text(), "100,00");
    // A No keeps both rows. The line is then selected again before the second attempt, which a Yes
    // carries out.
    mesa.queueAnswer(ui::vbNo);
    janela->grade->CmdExcluir_Click();
    EXPECT_EQ(itens().size(), 2u);
    janela->grade->LstDados->setCurrentRow(0);
    janela->grade->LstDados_Click();
    mesa.queueAnswer(ui::vbYes);
    janela->grade->CmdExcluir_Click();
    linhas = itens();
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(linhas[0].conhecimento, "00015");
    // The removal leaves no line selected, so a further click is refused although waybill 15 is
    // still in the list.
    janela->grade->CmdExcluir_Click();
    EXPECT_EQ(mesa.messageTexts().last(), QStringLiteral("ATENÇÃO!!! Por favor, selecione um documento."));
}

TEST_F(FaturaTeste, ASaveWithoutADocumentIsRefused) {
    abre();
    cabecalho();
    janela->grade->CmdGravar_Click();
    EXPECT_EQ(mesa.messageTexts(),
              QStringList{QStringLiteral("ATENÇÃO!!! Você deve selecionar uma carta frete ou um conhecimento.")});
    EXPECT_TRUE(itens().empty());
}

// ---- closing ---------------------------------------------------------------------------------------

TEST_F(FaturaTeste, ClosingWritesTheInvoiceAndAnUpdateKeepsWhatIsLeftEmpty) {
    abre();
    cabecalho();
    pegaConhecimento("12", "50");
    janela->cabecalho->TxtVencimento->setText("30/04/2026");
    janela->totais->TxtOutros->setText("Frete De Retorno");
    janela->totais->TxtValorO->setFocus();
    janela->totais->TxtValorO->setText("100");
    // Leaving the amount box adds it to the total: 1.249,07 + 100,00 = 1.349,07. The total takes
    // the waybill's whole worth even though only 50 % of it is charged.
    janela->totais->TxtOutros->setFocus();
    EXPECT_EQ(janela->totais->TxtValorFatura->text(), "1.349,07");
    mesa.queueAnswer(ui::vbYes);
    // The Yes above opens the observation window, and this script fills it in the user's place.
    mesa.onModal("FrmObservacao", [](ui::Form& f) {
        static_cast<FrmObservacao&>(f).TxtObservacao->setPlainText("Primeira linha\nSegunda linha");
    });
    janela->CmdFecharFatura_Click();
    EXPECT_EQ(mesa.messageTexts(), QStringList{QStringLiteral("Deseja acrescentar Obervação a Fatura?")});

    db::Recordset f = teste.banco().openTable("Fatura");
    ASSERT_EQ(f.recordCount(), 1);
    EXPECT_EQ(f["Numero"].toString(), "000001");
    EXPECT_EQ(f["Data"].toDate(), QDate(2026, 3, 31));
    EXPECT_EQ(f["Vencimento"].toDate(), QDate(2026, 4, 30));
    EXPECT_TRUE(f["OptOrigem"].toBool());
    EXPECT_FALSE(f["OptDestino"].toBool());
    // A new invoice leaves the picking mode null; the update further down is what writes OptNumero
    // and OptPeriodo.
    EXPECT_TRUE(f["OptNumero"].isNull());
    EXPECT_EQ(f["Cliente"].toString(), "0001");
    EXPECT_EQ(f["DescClienteP"].toString(), QStringLiteral("Cerealista Bom Grão"));
    EXPECT_EQ(f["Observacao"].toString(), "Primeira linha\nSegunda linha");
    EXPECT_EQ(f["TotalFatura"].toCurrency().toString(2), "1.349,07");
    // Half of 1.249,0745 is 624,53725, stored as 624,54.
    EXPECT_EQ(f["TotalAdiantamento"].toCurrency().toString(2), "624,54");
    EXPECT_EQ(f["outrosvalores"].toString(), "Frete De Retorno");
    EXPECT_EQ(f["valoro"].toCurrency().toString(2), "100,00");
    EXPECT_EQ(f["Extenso1"].toString().size(), 70);
    EXPECT_EQ(janela->cabecalho->TxtFatura->text(), "000002");

    // The stored invoice comes back; an update with empty boxes keeps them.
    janela->cabecalho->TxtFatura->setText("1");
    janela->cabecalho->TxtClienteP->setFocus();
    EXPECT_EQ(janela->CmdFecharFatura->text(), "Atualizar Fa&tura");
    EXPECT_EQ(janela->totais->TxtObs->text(), "Primeira linha\nSegunda linha");
    // Both boxes are emptied on purpose to be overlooked by the update: the due date and the
    // 100,00 must still be in the row afterwards, and in the total too.
    janela->cabecalho->TxtVencimento->setText("__/__/____");
    janela->totais->TxtValorO->clear();
    mesa.queueAnswer(ui::vbNo);
    janela->CmdFecharFatura_Click();
    EXPECT_EQ(mesa.messageTexts().last(), QStringLiteral("Deseja gerar o contas a receber da Fatura?"));
    f = teste.banco().openTable("Fatura");
    EXPECT_EQ(f["Vencimento"].toDate(), QDate(2026, 4, 30));
    EXPECT_EQ(f["valoro"].toCurrency().toString(2), "100,00");
    EXPECT_EQ(f["TotalFatura"].toCurrency().toString(2), "1.349,07");
    EXPECT_TRUE(f["OptNumero"].toBool());
    EXPECT_FALSE(f["OptPeriodo"].toBool());
}

TEST_F(FaturaTeste, ClosingAsksForThePayingCustomerFirst) {
    abre();
    // With nothing in the header, the paying customer is the first thing missed; the focus goes to
    // its box and no row is written.
    janela->CmdFecharFatura_Click();
    EXPECT_EQ(mesa.messageTexts(),
              QStringList{QStringLiteral("ATENÇÃO!!! O campo referente ao cliente pagador não deve ficar vazio.")});
    EXPECT_TRUE(janela->cabecalho->TxtClienteP->hasFocus());
    EXPECT_EQ(teste.banco().openTable("Fatura").recordCount(), 0);
}

TEST_F(FaturaTeste, AnUpdateHandsTheInvoiceToTheCustomerLedgerEntry) {
    grava(teste.banco(), "Fatura",
          {{"Numero", "000007"}, {"Data", QDate(2026, 3, 1)}, {"Cliente", "0001"},
           {"DescCliente", "Ana Souza"}, {"ClienteP", "0002"}, {"DescClienteP", "Bom Grão"},
           {"OptOrigem", true}});
    mostraAFatura7ComOConhecimento15();
    mesa.queueAnswer(ui::vbYes);
    janela->CmdFecharFatura_Click();
    EXPECT_EQ(mesa.modalWindows(), QStringList{"FrmLancCliente"});
    const Session& s = Sessao();
    EXPECT_EQ(s.OrigemChamada, "Fatura");
    EXPECT_EQ(s.FaturaEntregue.Numero, "000007");
    EXPECT_EQ(s.FaturaEntregue.ClienteP, "0002");
    // The stored invoice says "Bom Grão", but the name handed over is the one in the customer
    // table, as code 0002 is registered there.
    EXPECT_EQ(s.FaturaEntregue.DescClienteP, QStringLiteral("Cerealista Bom Grão"));
    EXPECT_EQ(s.FaturaEntregue.TotalFatura.toString(2), "30,00");
}

TEST(ExtensoDaFatura, TheWordsFillTwoLinesOfSeventy) {
    // One line: filled to 70; the second all "X".
    auto [um, dois] = ExtensoDaFatura(Currency::fromUnits(100));
    EXPECT_EQ(um, "CEM REAIS " + QString(60, u'X'));
    EXPECT_EQ(dois, QString(69, u'X'));
    // Two lines: the first ends at a word, the second is filled. Among
    // these totals one has a word ending exactly at the 70th character.
    bool setenta = false;
    // Raw currency counts ten-thousandths, hence cents times 100. The loop runs from 1.234.567,89
    // up to just under ten million in steps of 77.777,77, which yields 113 totals.
    for (qint64 centavos = 123456789; centavos < 999999999; centavos += 7777777) {
        const Currency total = Currency::fromRaw(centavos * 100);
        const QString palavras = ValorPorExtenso(QVariant(total.toString(2)), true).toUpper();
        if (palavras.size() <= 70) continue;
        std::tie(um, dois) = ExtensoDaFatura(total);
        // The search goes backwards from index 70, the character just after a full line. A blank
        // found right there means that the word before it ends exactly at the 70th character and
        // still fits, so the first line takes all 70.
        const qsizetype corte = palavras.lastIndexOf(u' ', 70);
        EXPECT_EQ(um, palavras.left(corte)) << palavras.toStdString();
        EXPECT_EQ(dois.size(), 70);
        EXPECT_TRUE(dois.startsWith(palavras.mid(corte + 1) + u' ')) << dois.toStdString();
        // Remembers whether that exact fit ever came up; without the check after the loop, the
        // test could pass with the edge never tried.
        setenta = setenta || corte == 70;
    }
    EXPECT_TRUE(setenta);
    // Nothing in words: a blank and 69 "X", then 69 "X".
    std::tie(um, dois) = ExtensoDaFatura(Currency());
    EXPECT_EQ(um, u' ' + QString(69, u'X'));
    EXPECT_EQ(dois, QString(69, u'X'));
}

// Both customers of the header are checked by the closing's write: a code a
// box kept unread while another desk held the file, or a customer another desk
// deleted before the closing, closes nothing, and the box keeps its code.
TEST_F(FaturaTeste, AClosingNamingACustomerNotRegisteredStoresNothing) {
    struct Caso {
        const char* caixa;
        const char* codigo;
        const char* excluidoPorOutra;  // the customer another desk deletes, or null
    };
    // The deletion of customer 0002 is not undone, so its case comes last. In the first two cases
    // both real customers are registered and only the code 0099 is unknown.
    const Caso casos[] = {
        {"TxtClienteP", "0099", nullptr},
        {"TxtCliente", "0099", nullptr},
        {"TxtClienteP", "0002", "0002"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caixa);
        abre();
        cabecalho();
        auto* caixa = janela->cabecalho->findChild<ui::TextBox*>(c.caixa);
        ASSERT_NE(caixa, nullptr);
        caixa->setText(c.codigo);
        if (c.excluidoPorOutra)
            teste.outraEstacao().execute("DELETE FROM Clientes WHERE Codigo = ?", {c.excluidoPorOutra});
        mesa.queueAnswer(ui::vbNo);
        const qsizetype ditas = mesa.messageTexts().size();
        janela->CmdFecharFatura_Click();
        // Only messages that mention "Cliente" are compared, which leaves out other questions the
        // closing may ask on its way.
        EXPECT_EQ(mesa.messageTexts().mid(ditas).filter("Cliente"), QStringList{"Cliente não cadastrado. Verifique!!!"});
        EXPECT_EQ(teste.banco().openTable("Fatura").recordCount(), 0);
        EXPECT_EQ(caixa->text(), c.codigo);
    }
}
