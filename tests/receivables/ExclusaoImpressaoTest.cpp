/*
 * Drives the invoice window, the print routine, the lookups and the observation editor against a
 * small test database, then checks the rows left, the messages shown or the items printed. Most
 * prints go to a recorded document whose texts and positions can be compared, and one goes to a
 * PDF file. Modal forms and questions are answered by a scripted desktop, so handlers and answers
 * must be queued before the call that opens them.
 */
#include "FaturaTeste.h"
#include "Impressao.h"

#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/print/PreviewPane.h"
#include "platform/ui/LongListBox.h"
#include "receivables/FrmObservacao.h"
#include "receivables/ImpressaoFatura.h"
#include "receivables/PesquisaDocumentoFatura.h"
#include "receivables/PesquisaFatura.h"
#include "shell/VisRelatorio.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Two closed invoices with one item each on top of the base fixture. Invoice 000010 has no due
// date and owns a ledger entry with notes; 000011 has a due date and gets no receivables here. The
// counts in the tests below rest on these rows.
class Fechada : public FaturaTeste {
protected:
    void SetUp() override {
        FaturaTeste::SetUp();
        db::Database& banco = teste.banco();
        // The total equals the item's freight plus its charge: 27,350 x 45,67 = 1249,07, and 100
        // more make 1349,07.
        grava(banco, "Fatura",
              {{"Numero", "000010"}, {"Data", QDate(2026, 3, 31)}, {"Cliente", "0001"}, {"DescCliente", "Ana Souza"},
               {"ClienteP", "0002"}, {"DescClienteP", "Bom Grão"}, {"OptOrigem", true}, {"TotalFatura", "1349,07"}});
        grava(banco, "Fatura",
              {{"Numero", "000011"}, {"Data", QDate(2026, 4, 2)}, {"Vencimento", QDate(2026, 5, 2)},
               {"Cliente", "0002"}, {"DescCliente", QStringLiteral("Cerealista Bom Grão")}, {"ClienteP", "0002"},
               {"OptOrigem", false}, {"TotalFatura", "50"}});
        item("000010", "00012", "27350", "45,67");
        item("000011", "00014", "10000", "5");
        // The ledger entry of invoice 10 and its notes; a quote's row and
        // note that carry the same number.
        grava(banco, "LancCliente", {{"Codigo", "000003"}, {"Cliente", "0002"}, {"CodigoVenda", "000010"}});
        // This row has its number in Codigo2, not Codigo, but the same CodigoVenda. A delete that
        // matched on CodigoVenda alone would take it and note 000003 too.
        grava(banco, "LancCliente", {{"Codigo2", "500001"}, {"Cliente", "0002"}, {"CodigoVenda", "000010"}});
        grava(banco, "Nota",
              {{"Codigo", "000001"}, {"CodigoL", "000003"}, {"CodigoVenda", "000010"}, {"Baixado", "S"}});
        grava(banco, "Nota",
              {{"Codigo", "000002"}, {"CodigoL", "000003"}, {"CodigoVenda", "000010"}, {"Baixado", "N"}});
        grava(banco, "Nota", {{"Codigo", "000003"}, {"CodigoL", "500001"}, {"CodigoVenda", "000010"}});
    }

    void item(const char* fatura, const char* conhecimento, const char* peso, const char* frete) {
        grava(teste.banco(), "FaturaParametros",
              {{"Codigo", fatura}, {"Conhecimento", conhecimento}, {"CFrete", ""}, {"Data", QDate(2026, 3, 5)},
               {"NotaFiscal", "123"}, {"PesoSaida", peso}, {"PesoChegada", peso}, {"Frete", frete},
               {"Icms", "10"}, {"ValorCobrado", "100"}});
    }

    // Enters the number as a clerk does: focus goes in, the text is set and focus moves on to
    // another box. The window then shows the invoice with its number padded, 10 becoming 000010.
    void mostra(const char* numero) {
        janela->cabecalho->TxtFatura->setFocus();
        janela->cabecalho->TxtFatura->setText(QString::fromUtf8(numero));
        janela->cabecalho->TxtClienteP->setFocus();
    }

    // Prints into a recording and returns it after endDoc() has ended the job. A failed print is
    // reported with EXPECT, since the fatal ASSERT macros cannot be used in a function that
    // returns a value.
    print::Document imprime(const char* numero, bool cobranca = false) {
        print::Document documento;
        print::Printer impressora(print::toRecording(documento));
        EXPECT_TRUE(ImprimeFatura(teste.banco(), impressora, QString::fromUtf8(numero), cobranca));
        impressora.endDoc();
        return documento;
    }

    // Finds the first item whose text matches exactly, or null. The pointer refers into d, so keep
    // the document in a variable while using it.
    static const print::Item* texto(const print::Document& d, int pagina, const QString& t) {
        for (const print::Item& i : d.pages.at(size_t(pagina)).items)
            if (i.text == t) return &i;
        return nullptr;
    }
    static double mm(double twips) { return twips / print::TwipsPerMm; }
};

}  // namespace

// ---- deleting ------------------------------------------------------------------------------------

TEST_F(Fechada, DeletingTakesTheInvoiceItsItemsAndItsOwnReceivables) {
    abre();
    mostra("10");
    mesa.queueAnswer(ui::vbYes);
    janela->CmdExcluirFatura_Click();
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM Fatura WHERE Numero = '000010'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM FaturaParametros WHERE Codigo = '000010'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM FaturaParametros"), 1);
    // The entry and the note that stay are the quote's, which only share the invoice's number.
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM LancCliente"), 1);
    db::Recordset notas = teste.banco().openRecordset("SELECT Codigo FROM Nota");
    ASSERT_FALSE(notas.eof());
    EXPECT_EQ(notas["Codigo"].toString(), "000003");
    EXPECT_EQ(janela->cabecalho->TxtCliente->text(), "");
}

// A note of the invoice paid or moved at another desk once the invoice is
// shown here, or its ledger entry changed, is not deleted with it: the clerk
// is told, nothing is deleted and the other desk's work stays; the interest
// another desk's settlement recomputes is no reason to refuse.
TEST_F(Fechada, ReceivablesChangedElsewhereSinceShownAreNotDeletedUnseen) {
    struct Caso {
        const char* caso;
        const char* outraMesa;
        bool recusa;
    };
    // The changes add up, since a refusal leaves them stored. The accepted case has to be last
    // because it deletes the invoice the others need.
    const Caso casos[] = {
        {"a note paid", "UPDATE Nota SET Baixado = 'S', ValorPago = 1000000 WHERE Codigo = '000002'", true},
        {"a note's due date moved", "UPDATE Nota SET Vencimento = '2026-05-20' WHERE Codigo = '000001'", true},
        {"the entry's remarks", "UPDATE LancCliente SET Observacoes = 'Outra mesa' WHERE Codigo = '000003'", true},
        {"the interest recomputed", "UPDATE Nota SET Juros = 50000 WHERE Codigo = '000002'", false},
    };
    abre();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Showing the invoice again takes the current rows as the new point of comparison. Without
        // it the last case would still be refused for the three changes before it.
        mostra("10");
        teste.outraEstacao().execute(caso.outraMesa);
        // The refusal text is the same in each refused case, so a higher count is what proves that
        // this click raised a new one. It also keeps last() from being called on an empty list.
        const qsizetype antes = mesa.messages().size();
        mesa.queueAnswer(ui::vbYes);
        janela->CmdExcluirFatura_Click();
        if (!caso.recusa) {
            EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM Fatura WHERE Numero = '000010'"), 0);
            EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM Nota"), 1);
            break;
        }
        ASSERT_GT(mesa.messages().size(), antes);
        EXPECT_EQ(mesa.messageTexts().last().toStdString(),
                  "Atenção!!! As contas a receber da fatura 000010 foram alteradas depois de exibida a fatura nesta "
                  "tela. Nada foi excluído. Verifique!!!");
        EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM Fatura"), 2);
        EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM Nota"), 3);
        EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM LancCliente"), 2);
        EXPECT_EQ(janela->cabecalho->TxtFatura->text(), "000010") << "the invoice stays shown";
    }
}

// An item of the invoice changed, added or removed at another desk once the
// list is shown here is not deleted unseen either: the clerk is told,
// nothing is deleted and the other desk's items stay.
TEST_F(Fechada, ItemsChangedElsewhereSinceListedAreNotDeletedUnseen) {
    struct Caso {
        const char* caso;
        const char* outraMesa;
        int itens;
    };
    // These changes pile up too: the first leaves one item, the insert makes two, and the delete
    // takes both, leaving none.
    const Caso casos[] = {
        {"an item's charge", "UPDATE FaturaParametros SET ValorCobrado = 150 WHERE Codigo = '000010'", 1},
        {"an item added",
         "INSERT INTO FaturaParametros (Codigo, Conhecimento, CFrete, ValorCobrado) VALUES ('000010', '00013', '', 10)",
         2},
        {"an item removed", "DELETE FROM FaturaParametros WHERE Codigo = '000010'", 0},
    };
    abre();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caso);
        mostra("10");
        teste.outraEstacao().execute(caso.outraMesa);
        mesa.queueAnswer(ui::vbYes);
        janela->CmdExcluirFatura_Click();
        EXPECT_EQ(mesa.messageTexts().last().toStdString(),
                  "Atenção!!! Os itens da fatura 000010 foram alterados depois de exibida a fatura nesta tela. Nada "
                  "foi excluído. Verifique!!!");
        EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM Fatura"), 2);
        EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM FaturaParametros WHERE Codigo = '000010'"), caso.itens);
        EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM Nota"), 3);
        EXPECT_EQ(janela->cabecalho->TxtFatura->text(), "000010") << "the invoice stays shown";
        // The row count alone would not show whether the new charge of 150 survived.
        if (caso.itens == 1) {
            EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM FaturaParametros WHERE ValorCobrado = 150"), 1);
        }
        janela->CmdLimpar_Click();
    }
}

// Covers two ways a delete can stop: the clerk says no, or the database cannot be written. The
// rows stay in both, but the window differs: a no clears the header, so the invoice is shown again
// for the second half, while a failure keeps it on screen.
TEST_F(Fechada, ANoOrAFailureDeletesNothing) {
    abre();
    mostra("10");
    mesa.queueAnswer(ui::vbNo);
    janela->CmdExcluirFatura_Click();
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM Fatura"), 2);
    EXPECT_TRUE(janela->cabecalho->TxtCliente->text().isEmpty());

    mostra("10");
    // Another desk holds the database for writing: nothing of the delete stays.
    db::Database outra = teste.outraEstacao();
    outra.beginTrans();
    // Sets each name to itself: no data changes, but the open transaction now has a pending write
    // that blocks the delete.
    outra.execute("UPDATE Clientes SET Nome = Nome");
    mesa.queueAnswer(ui::vbYes);
    janela->CmdExcluirFatura_Click();
    outra.rollback();
    EXPECT_FALSE(mesa.messageTexts().isEmpty());
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM Fatura"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM Nota"), 3);
    EXPECT_EQ(conta("SELECT COUNT(*) AS n FROM LancCliente"), 2);
    EXPECT_EQ(janela->cabecalho->TxtFatura->text(), "000010");
}

// ---- printing ------------------------------------------------------------------------------------

TEST_F(Fechada, ThePrintFillsTheFormWithTheHeaderTheLinesAndTheTotals) {
    const print::Document d = imprime("000010");
    ASSERT_EQ(d.pageCount(), 1);
    EXPECT_NEAR(d.pages[0].setup.paper.width(), 12474, 1);
    struct Esperado {
        const char* texto;
        double x;
        double y;
    };
    // The freight column is weight in tonnes times rate: 27,350 x 45,67 = 1249,0745, printed as
    // 1.249,07. The total line sits one row of 5 and a gap of 10 below the item: 140.5 + 15 =
    // 155.5. Without a due date the invoice prints C/ Apresentação, while 000011 prints
    // 02/05/2026.
    const Esperado esperados[] = {
        {"31", 148 - 3, 43.5 - 9.5},          {"000010", 17 - 3, 57.5 - 9.5},
        {"1.349,07", 52 - 3, 57.5 - 9.5},     {"C/ Apresentação", 121 - 3, 57.5 - 9.5},
        {"Ana Souza", 45 - 3, 82.5 - 9.5},    {"A mesma", 51.5 - 3, 100 - 9.5},
        {"05/03/26", 2 - 3, 140.5 - 9.5},     {"00012", 12 - 3, 140.5 - 9.5},
        {"27.350", 55.2 - 3, 140.5 - 9.5},    {"45,67", 105 - 3, 140.5 - 9.5},
        {"1.249,07", 165 - 3, 140.5 - 9.5},   {"Total....:", 35 - 3, 155.5 - 9.5},
        {"VALOR TOTAL DESTA FATURA.............: ", 10 - 3, 285 - 9.5},
    };
    for (const Esperado& e : esperados) {
        const print::Item* i = texto(d, 0, QString::fromUtf8(e.texto));
        ASSERT_NE(i, nullptr) << e.texto;
        EXPECT_NEAR(mm(i->rect.left()), e.x, 0.1) << e.texto;
        EXPECT_NEAR(mm(i->rect.top()), e.y, 0.1) << e.texto;
    }
    EXPECT_EQ(d.texts(0).filter(QStringLiteral("MIL")).size(), 1);
    EXPECT_TRUE(d.texts(0).filter(QStringLiteral("___")).isEmpty());
    // A field wider than its box is cut at the box's edges on paper.
    for (const print::Item& i : d.pages[0].items) {
        if (i.text.isEmpty()) continue;
        EXPECT_LE(QFontMetricsF(i.font.qfont()).horizontalAdvance(i.text), i.rect.width()) << i.text.toStdString();
    }
}

// With the item from SetUp there are 27. The first 26 fit on page one, and the last moves on with
// the header and the totals.
TEST_F(Fechada, TheTwentySeventhItemGoesToASecondPageUnderTheHeaderAgain) {
    for (int i = 0; i < 26; ++i) item("000011", "00015", "1000", "1");
    const print::Document d = imprime("000011", true);
    ASSERT_EQ(d.pageCount(), 2);
    EXPECT_EQ(mesa.messageTexts(),
              QStringList{QStringLiteral(
                  "Esta Fatura ultrapassou o limite de 24 itens, sendo necessário uma outra página de impressão")});
    EXPECT_NE(texto(d, 1, "02/05/2026"), nullptr);
    EXPECT_NE(texto(d, 1, "000011"), nullptr);
    const print::Item* total = texto(d, 1, "Total....:");
    ASSERT_NE(total, nullptr);
    // The same height as on a page with a single item, which shows that one row was carried over.
    EXPECT_NEAR(mm(total->rect.top()), 140.5 + 5 + 10 - 9.5, 0.1);
    // The total weight covers both pages: 10000 + 26 x 1000 = 36000.
    EXPECT_NE(texto(d, 1, "36.000"), nullptr);
}

// A CPF or CNPJ box saved empty stores its mask; the form leaves the field blank.
TEST_F(Fechada, ADocumentNumberLeftAsItsEmptyMaskPrintsNothing) {
    teste.banco().execute("UPDATE Clientes SET Cpf = '___.___.___-__', Cgc = '__.___.___/____-__'");
    for (const char* numero : {"000010", "000011"}) {
        const print::Document d = imprime(numero);
        EXPECT_TRUE(d.texts(0).filter(QStringLiteral("_")).isEmpty()) << numero;
    }
}

TEST_F(Fechada, AnInvoiceWithoutItemsPrintsOnlyItsTotals) {
    teste.banco().execute("DELETE FROM FaturaParametros");
    const print::Document d = imprime("000010");
    const print::Item* total = texto(d, 0, "Total....:");
    ASSERT_NE(total, nullptr);
    EXPECT_NEAR(mm(total->rect.top()), 150.5 + 7.0, 0.1);
    // With no items the header is left out as well, so the invoice number does not appear as a
    // text of its own.
    EXPECT_EQ(texto(d, 0, "000010"), nullptr);
}

TEST_F(Fechada, TheWindowPrintsOnlyAClosedInvoiceAndPreviewsTheOneShown) {
    abre();
    cabecalho();
    janela->cabecalho->TxtFatura->setText("000012");
    janela->cmdImprimir_Click();
    EXPECT_EQ(mesa.messageTexts(), QStringList{QStringLiteral("ATENÇÃO!!! Esta fatura ainda não foi efetuada.")});

    mostra("11");
    QStringList textos;
    print::Document tela;
    // Runs while the preview is open. The document is copied out because the checks below come
    // after the form has closed.
    mesa.onModal("VisRelatorio", [&](ui::Form& f) {
        tela = static_cast<VisRelatorio&>(f).CR->document();
        textos = tela.texts(0);
    });
    janela->CmdVisualiza_Click();
    // The last heading shows whole, clear of the one before it.
    const print::Item* valor = texto(tela, 0, "Valor Cobrado");
    const print::Item* icms = texto(tela, 0, "Icms");
    ASSERT_TRUE(valor && icms);
    const double largura = QFontMetricsF(valor->font.qfont()).horizontalAdvance(valor->text);
    EXPECT_LE(largura, valor->rect.width());
    // The heading is right-aligned, so its text starts at the right edge less its width. The Icms
    // box must end before that point.
    EXPECT_LT(icms->rect.right(), valor->rect.right() - largura);
    EXPECT_TRUE(textos.contains(QStringLiteral("Cerealista Bom Grão")));
    EXPECT_FALSE(textos.contains(QStringLiteral("Ana Souza")));
    EXPECT_TRUE(textos.contains(QStringLiteral("00014")));
}

TEST_F(Fechada, TheInvoicePrintsToARealPdf) {
    QTemporaryDir pasta;
    // Set FATURA_PDF to a path to keep the file for viewing; otherwise it goes with the temporary
    // folder when the test ends.
    const QString arquivo =
        qEnvironmentVariableIsSet("FATURA_PDF") ? qEnvironmentVariable("FATURA_PDF") : pasta.filePath("fatura.pdf");
    print::Printer impressora(print::toPdf(arquivo));
    ASSERT_TRUE(ImprimeFatura(teste.banco(), impressora, "000010", false));
    ASSERT_TRUE(impressora.endDoc());
    QFile pdf(arquivo);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
}

// ---- lookups and the observation ---------------------------------------------------------------

TEST_F(Fechada, TheInvoiceLookupListsThreeLinesAnInvoice) {
    PesquisaFatura pesquisa;
    pesquisa.showModeless();
    // Two invoices of three lines: date and number, customer, and a ruled line.
    ASSERT_EQ(pesquisa.Lista->count(), 6);
    // The line is 47 characters wide. This invoice has no due date, so the last ten stay blank,
    // where the next one shows 02/05/2026.
    EXPECT_EQ(pesquisa.Lista->text(0), "31/03/2026          000010                     ");
    EXPECT_EQ(pesquisa.Lista->text(1), QStringLiteral("0001 - Ana Souza").leftJustified(47));
    EXPECT_EQ(pesquisa.Lista->text(2), QString(47, QChar(0x00AF)));
    EXPECT_EQ(pesquisa.Lista->text(3).right(10), "02/05/2026");
    // Row 4 is the middle line of the second invoice (rows 3 to 5), so choosing a line other than
    // the first must still select 000011.
    pesquisa.Lista->setCurrentRow(4);
    EXPECT_EQ(Sessao().CodigoSelecionadoFatura, "000011");
    pesquisa.unload();
}

TEST_F(Fechada, TheWaybillLookupListsTheCustomersWaybillsByParty) {
    {
        // True looks for the customer as the origin party, false as the destination.
        PesquisaConhecimentoFatura pesquisa(true, "0001");
        pesquisa.showModeless();
        QStringList numeros;
        // A waybill takes four lines and its number opens the first, so steps of 4 collect the
        // numbers.
        for (int i = 0; i < pesquisa.Lista->count(); i += 4) numeros << pesquisa.Lista->text(i).left(5);
        EXPECT_EQ(numeros, (QStringList{"00012", "00013", "00015"}));
        EXPECT_TRUE(pesquisa.Lista->text(0).endsWith("27.350"));
        EXPECT_EQ(pesquisa.Lista->text(1), "Origem..: Remetente 0001");
        // 6 / 4 = 1 counting from 0, so this row belongs to the second waybill.
        pesquisa.Lista->setCurrentRow(6);
        EXPECT_EQ(Sessao().CodigoSelecionadoConhecimento, "00013");
        pesquisa.unload();
    }
    PesquisaConhecimentoFatura destino(false, "0001");
    destino.showModeless();
    EXPECT_EQ(destino.Lista->count(), 4);
    destino.unload();
}

// The handler plays the clerk while edita() waits: it clears the old text and enters a new one.
// Whatever the box holds at closing is the result.
TEST(FrmObservacao, TheEditorGivesBackWhatItClosesWith) {
    ui::ScriptedDesktop mesa;
    mesa.onModal("FrmObservacao", [](ui::Form& f) {
        auto& editor = static_cast<FrmObservacao&>(f);
        EXPECT_EQ(editor.TxtObservacao->toPlainText(), "um\ndois\ntres");
        editor.CmdLimpar_Click();
        editor.TxtObservacao->insertPlainText("novo");
    });
    FrmObservacao editor;
    EXPECT_EQ(editor.edita("um\ndois\ntres"), "novo");
}

TEST(FrmObservacao, ALockedTextIsOnlyReadUnderTheCaptionItsOpenerGives) {
    ui::ScriptedDesktop mesa;
    mesa.onModal("FrmObservacao", [](ui::Form& f) {
        auto& editor = static_cast<FrmObservacao&>(f);
        EXPECT_EQ(editor.windowTitle(), "Acessórios");
        // The test does not disable the button itself; that follows from the box being read-only
        // when edita() opens the form.
        EXPECT_FALSE(editor.CmdLimpar->isEnabled());
        // A direct call gets past the disabled button, so the handler itself must leave a locked
        // text alone.
        editor.CmdLimpar_Click();
        editor.TxtObservacao->setFocus();
        QTest::keyClicks(editor.TxtObservacao, "x");
        QTest::keyClick(editor.TxtObservacao, Qt::Key_Backspace);
        EXPECT_EQ(editor.TxtObservacao->toPlainText(), "estepe\nmacaco");
    });
    FrmObservacao editor;
    editor.setWindowTitle("Acessórios");
    editor.TxtObservacao->setReadOnly(true);
    EXPECT_EQ(editor.edita("estepe\nmacaco"), "estepe\nmacaco");
}

TEST_F(Fechada, TheFreightLetterLookupListsByPartyAndThePrintShowsTheLettersNumber) {
    PesquisaCartaFreteFatura pesquisa(false, "0001");
    pesquisa.showModeless();
    ASSERT_EQ(pesquisa.Lista->count(), 4);
    EXPECT_TRUE(pesquisa.Lista->text(0).startsWith("000022"));
    EXPECT_TRUE(pesquisa.Lista->text(0).endsWith("20.000"));
    pesquisa.unload();

    grava(teste.banco(), "FaturaParametros",
          {{"Codigo", "000010"}, {"CFrete", "000021"}, {"Conhecimento", ""}, {"Data", QDate(2026, 3, 6)},
           {"PesoSaida", "30000"}, {"Frete", "50"}});
    const print::Document d = imprime("000010");
    // Freight of both items: 1.249,07 + 30,000 x 50 = 2.749,07. The charge of 100 is not part of
    // this sum.
    EXPECT_NE(texto(d, 0, "2.749,07"), nullptr);
    // Six digits keep a blank after the date's column and stay short of the
    // invoice's; the waybill's five stay where they were.
    const auto inicio = [](const print::Item& i) {
        // The numbers are right-aligned, so the first digit starts at the box's right edge less
        // the text's width.
        return mm(i.rect.right() - QFontMetricsF(i.font.qfont()).horizontalAdvance(i.text));
    };
    const print::Item* carta = texto(d, 0, "000021");
    const print::Item* data = texto(d, 0, "06/03/26");
    ASSERT_TRUE(carta && data);
    const double espaco = mm(QFontMetricsF(carta->font.qfont()).horizontalAdvance(u' '));
    EXPECT_GE(inicio(*carta) - mm(data->rect.right()), espaco * 0.7);
    // The letter's box may end as far right as 30.2 mm, 1.2 mm past the waybill's 29, which leaves
    // room for the sixth digit.
    EXPECT_LE(mm(carta->rect.right()), 33.2 - 3 + 0.01);
    EXPECT_NEAR(mm(texto(d, 0, "00012")->rect.right()), 32 - 3, 0.01);
}
