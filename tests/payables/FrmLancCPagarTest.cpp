/*
 * Drives the payables entry window through its own boxes and buttons and checks the text, state,
 * focus and stored rows that come out. The tests share one fixture, which supplies the window, a
 * test database and a desktop that takes scripted answers and dialog handlers and collects
 * messages. A title must be in the database before its number is read, either by mostra or by
 * typing it and leaving the box. The state from estadoCPagar then decides which commands and boxes
 * are open. Where one test reads several titles, LimpaCamposFoco comes between them so nothing
 * carries over.
 */
#include "ArquivoPresoAposGravar.h"
#include "Janela.h"

#include "platform/ui/CommandButton.h"
#include "platform/ui/Desktop.h"
#include "platform/value/Clock.h"

#include <QTest>

namespace {

using Titulos = JanelaCPagar;

// Titles 1 to 11 but 7, which was deleted.
void onzeTitulos(const db::Database& banco) {
    // Numbers are padded to five digits, 1 becoming "00001". The highest is "00011", so the next
    // free one is "00012" and the gap at "00007" is not reused.
    for (int i = 1; i <= 11; ++i)
        if (i != 7) pagar::titulo(banco, QStringLiteral("%1").arg(i, 5, 10, QChar(u'0')));
}

}  // namespace

// With no titles stored the first number offered is "00001". It must come up selected, so that the
// first key typed replaces it instead of adding to it.
TEST_F(Titulos, OpensCompactWithTheNextNumberTodayAndOneInstalment) {
    abre();
    EXPECT_EQ(focado(), "TxtControle");
    EXPECT_EQ(janela.Cabecalho->TxtControle->text(), "00001");
    EXPECT_EQ(janela.Cabecalho->TxtControle->selectedText(), "00001");
    EXPECT_EQ(janela.Cabecalho->TxtData->text(), Clock::today().toString("dd/MM/yyyy"));
    EXPECT_EQ(janela.Cabecalho->TxtParcela->text(), "01");
    EXPECT_FALSE(janela.Baixa->TxtPagamento->isVisible());
    EXPECT_TRUE(janela.CmdMudarGrupo->isEnabled());
    EXPECT_EQ(janela.estadoCPagar(), EstadoCPagar::Carregada);
}

// A number below the next free one stays as typed, padded, whether or not a title has it: 3 shows
// its title, 7 and 0 show nothing. 99999 lies past the end and falls back to "00012", as an empty
// box does.
TEST_F(Titulos, TheNumberLeftInItsBoxShowsATitleOrStaysWithinTheNextFree) {
    onzeTitulos(teste.banco());
    struct Caso {
        const char* digitado;
        const char* fica;
        bool mostra;
    };
    abre();
    for (const Caso& c : {Caso{"3", "00003", true}, Caso{"7", "00007", false}, Caso{"99999", "00012", false},
                          Caso{"0", "00000", false}, Caso{"", "00012", false}}) {
        SCOPED_TRACE(c.digitado);
        janela.LimpaCamposFoco();
        janela.Cabecalho->TxtControle->clear();
        typing::type(QString::fromLatin1(c.digitado));
        // Leaving the box is what pads the number, limits it and looks the title up; before this
        // the box holds just the keys typed.
        janela.Cabecalho->TxtEmpresa->setFocus();
        EXPECT_EQ(janela.Cabecalho->TxtControle->text(), c.fica);
        // This "00012" is the supplier of the stored titles, not the next free number, though the
        // digits are the same.
        EXPECT_EQ(janela.Cabecalho->TxtFornecedor->text(), c.mostra ? "00012" : "");
        EXPECT_EQ(janela.estadoCPagar(), c.mostra ? EstadoCPagar::TituloAberto : EstadoCPagar::Vazia);
    }
    // The gap, the number past the end and the empty box are all settled silently.
    EXPECT_TRUE(mesa.messages().empty());
}

// Two ways in, two results: typed keys are filtered one by one, so "1a2" leaves "12", while a text
// set whole with a letter in it is refused whole and leaves the box empty.
TEST_F(Titulos, LettersNeverStayInTheNumberBox) {
    abre();
    janela.Cabecalho->TxtControle->clear();
    typing::type("1a2");
    EXPECT_EQ(janela.Cabecalho->TxtControle->text(), "12");
    janela.Cabecalho->TxtControle->setText("12x");
    EXPECT_TRUE(janela.Cabecalho->TxtControle->text().isEmpty());
}

TEST_F(Titulos, ATitleIsShownInTheScreenOfWhatWasPaid) {
    struct Caso {
        const char* nome;
        pagar::Campos campos;
        EstadoCPagar estado;
        const char* foco;
    };
    // The state follows what is stored, not the size of the sum: an absent ValorPago is an open
    // title, but a stored "0,00" already counts as part paid. Baixado "S" makes it settled.
    const Caso casos[] = {
        {"unpaid", {}, EstadoCPagar::TituloAberto, "TxtEmpresa"},
        {"paid nothing yet but zero", {{"ValorPago", "0,00"}}, EstadoCPagar::TituloParcial, "CmdBaixar"},
        {"part paid",
         {{"ValorPago", "500,00"}, {"Juros", "10,00"}, {"ValorAtual", "1.010,00"}, {"DataPagamento", "12/02/2026"}},
         EstadoCPagar::TituloParcial,
         "CmdBaixar"},
        {"settled",
         {{"Baixado", "S"}, {"ValorPago", "1.500,00"}, {"ValorAtual", QVariant()}, {"DataPagamento", "12/02/2026"}},
         EstadoCPagar::TituloBaixado,
         "CmdLimpar"},
    };
    abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case reuses number 00004, so both the title and its settlement row have to go
        // first; a row left over would make the unpaid case look paid.
        teste.banco().execute("DELETE FROM ContaPagar");
        teste.banco().execute("DELETE FROM ContaPagarBaixa");
        pagar::titulo(teste.banco(), "00004", "0101", "1.500,00", c.campos);
        const bool pago = c.estado != EstadoCPagar::TituloAberto;
        // What this window paid it keeps a settlement row of.
        if (pago) pagar::grava(teste.banco(), "ContaPagarBaixa", {{"Codigo", "000001"}, {"Controle", "00004"}});
        janela.LimpaCamposFoco();
        mostra("00004");
        EXPECT_EQ(janela.estadoCPagar(), c.estado);
        EXPECT_EQ(focado(), c.foco);
        EXPECT_EQ(janela.Baixa->TxtPagamento->isVisible(), pago);
        // Demands a locked payment date just for paid titles; for an open one the box is hidden
        // and its enabled flag is left unchecked.
        EXPECT_FALSE(janela.Baixa->TxtPagamento->isEnabled() && pago);
        EXPECT_EQ(janela.Cabecalho->TxtEmpresa->isEnabled(), !pago);
        EXPECT_FALSE(janela.CmdGravar->isVisible());
        EXPECT_EQ(janela.CmdAlterar->isVisible(), !pago);
        EXPECT_EQ(janela.CmdExcluir->isEnabled(), !pago);
        EXPECT_EQ(janela.CmdExtornar->isEnabled(), pago);
        EXPECT_EQ(janela.CmdMudarGrupo->isEnabled(), pago);
        // A part-paid title can still take another payment, so settling is closed only once the
        // title is settled.
        EXPECT_EQ(janela.CmdBaixar->isEnabled(), c.estado != EstadoCPagar::TituloBaixado);
        EXPECT_FALSE(janela.Cabecalho->TxtParcela->isEnabled());
        if (pago) {
            EXPECT_EQ(janela.Baixa->LblValorPago->text(), "Valor Pago....:");
        }
    }
    // The part-paid title: what remains and the total with its interest.
    teste.banco().execute("DELETE FROM ContaPagar");
    // Only the title was deleted above, so the settlement row written by the last case still
    // belongs to 00004 and goes with this one.
    pagar::titulo(
        teste.banco(), "00004", "0101", "1.500,00",
        {{"ValorPago", "500,00"}, {"Juros", "10,00"}, {"ValorAtual", "1.010,00"}, {"DataPagamento", "12/02/2026"}});
    janela.LimpaCamposFoco();
    mostra("00004");
    // 1.500,00 less the 500,00 paid plus 10,00 interest leaves 1.010,00; the total is 1.500,00
    // plus 10,00, whatever has been paid.
    EXPECT_EQ(janela.Baixa->TxtValorRestante->text(), "1.010,00");
    EXPECT_EQ(janela.Baixa->TxtValorTotal->text(), "1.510,00");
    EXPECT_EQ(janela.Baixa->TxtPagamento->text(), "12/02/2026");
    // What it owes comes from its sums, not from the copy a payment stores:
    // a title an earlier build left without it, or with another figure there,
    // shows the same.
    for (const char* copia : {"NULL", "'1.500,00'"}) {
        // Each value goes into the SQL as it stands, which is why the amount carries its own
        // quotes and NULL has none.
        SCOPED_TRACE(copia);
        teste.banco().execute(QStringLiteral("UPDATE ContaPagar SET ValorAtual = %1").arg(copia));
        janela.LimpaCamposFoco();
        mostra("00004");
        EXPECT_EQ(janela.Baixa->TxtValorAtual->text().toStdString(), "1.010,00");
    }
}

TEST_F(Titulos, TheLastSettlementIsShownWithItsDescriptions) {
    pagar::grava(teste.banco(), "Banco", {{"codigo", "001"}, {"nome", "Banco Do Brasil"}, {"abreviacao", "BB"}});
    pagar::grava(teste.banco(), "Historico", {{"Codigo", "001"}, {"Descricao", "Cheque"}, {"Tipo", "D"}});
    pagar::titulo(teste.banco(), "00004", "0101", "1.500,00",
                  {{"ValorPago", "700,00"}, {"ValorAtual", "800,00"}, {"DataPagamento", "20/02/2026"}});
    // Joins the fields every settlement of this title needs with the parts that differ between
    // them.
    auto baixa = [this](const char* codigo, const char* data, pagar::Campos partes) {
        grava(teste.banco(), "ContaPagarBaixa", {{"Codigo", codigo}, {"Controle", "00004"}, {"Data", data}}, partes);
    };
    // The later settlement is written first, so a window that simply took the last row inserted
    // would show 000001 and fail.
    baixa("000002", "20/02/2026",
          {{"EmBanco", "200,00"},
           {"Banco", "001"},
           {"Historico", "001"},
           {"Documento", "55"},
           {"EmNota", "0,00"},
           {"Autoriza", "001"}});
    baixa("000001", "12/02/2026", {{"EmDinheiro", "500,00"}});
    abre();
    mostra("00004");
    EXPECT_EQ(janela.CodigoUltimaBaixa, "000002");
    EXPECT_EQ(janela.Baixa->TxtEmBanco->text(), "200,00");
    // The 500,00 in cash belongs to settlement 000001. The part boxes show the last settlement
    // alone, not the sum of both, while the title's 700,00 covers the two.
    EXPECT_TRUE(janela.Baixa->TxtEmDinheiro->text().isEmpty());
    EXPECT_EQ(janela.Baixa->TxtBanco->text(), "001");
    // The bank label takes the abbreviation, not the full name.
    EXPECT_EQ(janela.Baixa->LblDescBanco->text(), "BB");
    EXPECT_EQ(janela.Baixa->LblDescHistorico->text(), "Cheque");
    EXPECT_EQ(janela.Baixa->LblDescAutorizaP->text(), "Carlos");
    EXPECT_EQ(janela.Baixa->TxtDocumentoP->text(), "55");
    // A zero paid through receivables is a value: its line is shown.
    EXPECT_TRUE(janela.Baixa->TxtEmNota->isVisible());
    EXPECT_EQ(janela.Baixa->TxtEmNota->text(), "0,00");
}

TEST_F(Titulos, ClearingEmptiesTheScreenAndGoesBackToTheCompactLayout) {
    pagar::titulo(teste.banco(), "00004", "0101", "1.500,00",
                  {{"Baixado", "S"}, {"ValorPago", "1.500,00"}, {"DataPagamento", "12/02/2026"}});
    abre();
    // Measured before any title is shown, to be compared again after clearing.
    const int compacta = janela.height();
    mostra("00004");
    EXPECT_GT(janela.height(), compacta);
    const QPoint onde = janela.pos();
    // The settlement part is already open here; asking for it again must not shift the window.
    janela.ExibeBaixa(true);
    EXPECT_EQ(janela.pos(), onde);
    janela.CmdLimpar->click();
    EXPECT_EQ(janela.height(), compacta);
    EXPECT_EQ(janela.estadoCPagar(), EstadoCPagar::Vazia);
    for (ui::TextBox* caixa :
         {janela.Cabecalho->TxtEmpresa, janela.Cabecalho->TxtDocumento, janela.Cabecalho->TxtFornecedor,
          janela.Cabecalho->TxtValor, janela.Baixa->TxtValorPago, janela.Baixa->TxtJuros})
        EXPECT_TRUE(caixa->text().isEmpty()) << caixa->objectName().toStdString();
    for (ui::Label* rotulo : {janela.Cabecalho->LblDescEmpresa, janela.Cabecalho->LblDescFornecedor,
                              janela.Cabecalho->LblDescGrupo, janela.Cabecalho->LblDescAutoriza})
        EXPECT_TRUE(rotulo->text().isEmpty()) << rotulo->objectName().toStdString();
    EXPECT_EQ(janela.Cabecalho->TxtEmissao->text(), "__/__/____");
    EXPECT_EQ(janela.Baixa->TxtConciliar->text(), "N");
    EXPECT_EQ(janela.Cabecalho->TxtParcela->text(), "01");
    EXPECT_TRUE(janela.Cabecalho->TxtParcela->isEnabled());
    EXPECT_TRUE(janela.Cabecalho->TxtEmpresa->isEnabled());
    EXPECT_FALSE(janela.Baixa->TxtPagamento->isVisible());
    // Differs from a freshly opened window, where this command is enabled.
    EXPECT_FALSE(janela.CmdMudarGrupo->isEnabled());
    EXPECT_EQ(focado(), "TxtControle");
    // The number is worked out again on clearing: 00004 is the highest stored, so 00005 is offered
    // rather than the number just shown.
    EXPECT_EQ(janela.Cabecalho->TxtControle->text(), "00005");
}

TEST_F(Titulos, EscClosesFromAnyFieldAndTheCloseButtonOnlyByTheMouse) {
    abre();
    janela.CmdFechar->setFocus();
    // Space presses a focused button from the keyboard. The window must stay open and say how to
    // close it, which also leaves it there for the Esc check below.
    typing::press(Qt::Key_Space);
    EXPECT_TRUE(janela.isVisible());
    EXPECT_EQ(janela.Mensagem->text(), "Por favor clique com o mouse ou Pressione <Esc>.");
    janela.Cabecalho->TxtObservacao->setFocus();
    // Shift is held to show that a modifier does not stop Esc from closing.
    typing::press(Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_FALSE(janela.isVisible());
}

TEST_F(Titulos, TheLookupShowsTheChosenTitle) {
    pagar::titulo(teste.banco(), "00004");
    abre();
    // The handler plays the user in the lookup: it leaves the chosen number in the session, where
    // the window picks it up once the dialog ends.
    mesa.onModal("PesquisaDocumentoCP", [](ui::Form&) { Sessao().CodigoSelecionadoDocumento = "00004"; });
    janela.CmdControle->click();
    EXPECT_EQ(janela.Cabecalho->TxtFornecedor->text(), "00012");
    EXPECT_EQ(focado(), "TxtEmpresa");
    // This time nothing is chosen, and the title picked before must not come back. Focus still
    // moves on to the company box.
    mesa.onModal("PesquisaDocumentoCP", [](ui::Form&) {});
    janela.LimpaCamposFoco();
    janela.CmdControle->click();
    EXPECT_TRUE(janela.Cabecalho->TxtFornecedor->text().isEmpty());
    EXPECT_EQ(focado(), "TxtEmpresa");
}

// The title, what it owes and its supplier row store the amount its box
// shows, even while the box was not left: "10,555" is 10,56 in all three.
TEST_F(Titulos, TheAmountStoredIsTheOneItsBoxShows) {
    abre();
    janela.LimpaCamposFoco();
    preenche();
    janela.Cabecalho->TxtValor->setText("10,555");
    // The save asks a question, so its answer has to be waiting before the handler runs.
    mesa.queueAnswer(ui::vbNo);
    // Calling the handler directly moves no focus, unlike a real click, so the amount is saved
    // without its box being left.
    janela.CmdGravar_Click();
    db::Recordset t = teste.banco().openRecordset("SELECT Valor, ValorAtual FROM ContaPagar");
    ASSERT_FALSE(t.eof()) << mesa.messageTexts().join('|').toStdString();
    // Raw currency counts ten-thousandths: 10,56 is 105600.
    EXPECT_EQ(t["Valor"].toCurrency(), Currency::fromRaw(105600));
    EXPECT_EQ(t["ValorAtual"].toCurrency(), Currency::fromRaw(105600));
    db::Recordset ficha = teste.banco().openRecordset("SELECT Valor FROM LancFornecedor WHERE Historico = '020'");
    ASSERT_FALSE(ficha.eof());
    EXPECT_EQ(ficha["Valor"].toCurrency(), Currency::fromRaw(105600));
}

// An amount typed key by key the Brazilian way, its point grouping the
// thousands, is the amount stored, to the cent.
TEST_F(Titulos, AnAmountTypedWithPointsIsTheOneStored) {
    abre();
    janela.LimpaCamposFoco();
    preenche();
    ui::TextBox* valor = janela.Cabecalho->TxtValor;
    valor->clear();
    valor->setFocus();
    // Keys go to whichever box has the focus; without it the typing below would prove nothing.
    ASSERT_TRUE(valor->hasFocus());
    typing::type("1.234,56");
    EXPECT_EQ(valor->text(), "1.234,56");
    // Leaving the box formats the amount again, and the point must still be read as grouping, not
    // as a decimal mark.
    janela.CmdGravar->setFocus();
    EXPECT_EQ(valor->text(), "1.234,56");
    mesa.queueAnswer(ui::vbNo);
    janela.CmdGravar_Click();
    db::Recordset t = teste.banco().openRecordset("SELECT Valor FROM ContaPagar");
    ASSERT_FALSE(t.eof()) << mesa.messageTexts().join('|').toStdString();
    EXPECT_EQ(t["Valor"].toCurrency(), Currency::fromRaw(12345600));
}

// A stored title's number typed while another desk holds the file stays
// unread, and the commands as they were; a title typed once the file is free
// is never stored as a new one under another number: the save says the
// number is a title's. Read again, the number shows its title.
TEST_F(Titulos, ANumberTypedOnAHeldFileIsNoNewTitleUntilItIsRead) {
    pagar::titulo(teste.banco(), "00005");
    abre();
    {
        // The file is held only within this block; it is free again at the closing brace, before
        // the form is filled.
        const ArquivoPreso preso(teste);
        mostra("00005");
    }
    EXPECT_EQ(janela.Cabecalho->TxtControle->text(), "00005");
    preenche();
    // Reading the held file may have left messages of its own, so only those added after this
    // count are compared.
    const qsizetype ditas = mesa.messageTexts().size();
    janela.CmdGravar_Click();
    EXPECT_EQ(pagar::linhas(teste.banco(), "ContaPagar"), 1);
    EXPECT_EQ(mesa.messageTexts().mid(ditas), QStringList{"Atenção!!! Já existe um título com este número."});
    mostra("00005");
    EXPECT_EQ(janela.estadoCPagar(), EstadoCPagar::TituloAberto);
    EXPECT_EQ(janela.Cabecalho->TxtDocumento->text(), "NF00005");
}
