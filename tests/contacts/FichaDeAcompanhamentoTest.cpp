/*
 * Checks a customer's contact sheet from the cutting of its text to its printed pages, and the
 * choice window that opens it. The sheet is tested in two ways: abreFicha fills its properties and
 * loads it directly, while the last tests go through the choice window, which checks the input and
 * shows the sheet as a modal form. Contacts are written to a test database before a window reads
 * them, and messages are read back from the scripted desktop. The customer code also lives in the
 * shared session, so the fixture clears it first.
 */
#include "AberturaContada.h"
#include "BancoDeTeste.h"
#include "Impressao.h"
#include "Linhas.h"
#include "TextoDoPdf.h"
#include "Typing.h"

#include "contacts/FrmFichaAFuncionario.h"
#include "contacts/FrmFichaAFuncionarioV.h"
#include "contacts/Janelas.h"
#include "core/Session.h"
#include "platform/print/Document.h"
#include "platform/print/Output.h"
#include "platform/print/Printer.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/CompletingTextBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"

#include <QDate>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each contact belongs to customer 0007, the one SetUp stores. The parameter ocorrencia is the
// code looked up in TipoContato, and parecer is the text the sheet prints under the contact.
void contato(const db::Database& banco, const QDate& data, const QString& ocorrencia, const QString& parecer) {
    grava(banco, "MovOcorrencia",
          {{"cliente", "0007"}, {"ocorrencia", ocorrencia}, {"data", data}, {"parecersuperior", parecer}});
}

QStringList linhasDa(const ui::ListBox& lista) {
    QStringList linhas;
    for (int i = 0; i < lista.count(); ++i) linhas << lista.item(i)->text();
    return linhas;
}

// Builds the expected heading line of a contact: 10 characters of date, a blank, 104 dashes, a
// blank and the description filled to 100, so 216 in all. An empty description still leaves its
// 100 blanks.
QString linhaDeContato(const QString& dia, const QString& descricao) {
    return dia + u' ' + QString(104, u'-') + u' ' + descricao.leftJustified(100, u' ');
}

class Ficha : public ::testing::Test {
protected:
    // Only kind 001 is stored. A contact under another code, such as 002, therefore has no
    // description to find, which one of the tests relies on.
    void SetUp() override {
        RegistraJanelasContatos();
        grava(teste.banco(), "Clientes", {{"Codigo", "0007"}, {"Nome", "Transportes Norte"}});
        grava(teste.banco(), "TipoContato", {{"Codigo", "001"}, {"Descricao", "Visita"}});
        Sessao().CodigoSelecionadoCliente.clear();
    }
    // The properties must be set before load(), which builds the list from them; set later, they
    // would come too late for the lines the tests read. The form is loaded without being shown,
    // and the caller owns it.
    std::unique_ptr<FrmFichaAFuncionarioV> abreFicha(const QString& inicio, const QString& fim) {
        auto ficha = std::make_unique<FrmFichaAFuncionarioV>();
        ficha->Funcionario = "0007";
        ficha->DataInicial = inicio;
        ficha->DataFinal = fim;
        ficha->NomeDoCliente = "Transportes Norte";
        ficha->load();
        return ficha;
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

}  // namespace

// The conversation is cut into lines of 88 characters after five blanks: at
// the last blank that fits, at line breaks, and a run without a blank at 88.
TEST(IncluiTexto, CutsTheConversationIntoIndentedLines) {
    const QString margem(5, u' ');
    const QString a88(88, u'a');
    const QString comBranco = QString(49, u'b') + u' ' + QString(39, u'c');  // 89, the blank at 50
    // An empty text gives no line at all, not a blank one. "\r\n" counts as one break, like "\n".
    // In the last case the blank is character 89, just past the limit: the first line keeps its 88
    // characters, and the blank is dropped instead of opening the next line.
    struct Caso {
        const char* nome;
        QString texto;
        QStringList linhas;
    } casos[] = {
        {"vazio", "", {}},
        {"88 exatos", a88, {margem + a88}},
        {"89 com um branco", comBranco, {margem + QString(49, u'b'), margem + QString(39, u'c')}},
        {"quebras de linha", "primeira\r\nsegunda\nterceira", {margem + "primeira", margem + "segunda", margem + "terceira"}},
        {"sem branco", a88 + "aaaa", {margem + a88, margem + "aaaa"}},
        {"branco na 89", a88 + " fim", {margem + a88, margem + "fim"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The margin is not counted in the 88, so a full line is 93 characters long.
        EXPECT_EQ(FrmFichaAFuncionarioV::IncluiTexto(caso.texto, 5, 88), caso.linhas);
    }
}

// Each contact in date order: its day and kind, what was said, a blank line;
// the last blank line is the closing line.
TEST_F(Ficha, TheSheetListsTheContactsOfThePeriodInDateOrder) {
    // Stored out of order on purpose: 3 December before 1 December, and 30 November one day before
    // the period begins. The first day of the period itself counts as inside.
    contato(teste.banco(), QDate(2026, 12, 3), "001", "Pediu cotação");
    contato(teste.banco(), QDate(2026, 12, 1), "002", "");
    contato(teste.banco(), QDate(2026, 11, 30), "001", "Fora do período");
    auto ficha = abreFicha("01/12/2026", "31/12/2026");
    // Five lines: the contact of 1 December has no text, so it takes its heading and a blank line;
    // that of 3 December takes heading, text and the closing dashes in place of its blank line.
    EXPECT_EQ(linhasDa(*ficha->LstLanc), QStringList({linhaDeContato("01/12/2026", ""), QString(),
                                                      linhaDeContato("03/12/2026", "Visita"), "     Pediu cotação",
                                                      QString(98, u'-')}));
    EXPECT_EQ(ficha->LblCliente->text(), "0007 - Transportes Norte");
    EXPECT_EQ(ficha->windowTitle(),
              "Ficha de Acompanhamento de contato com Cliente no período de 01/12/2026 a 31/12/2026.");
    EXPECT_FALSE(ficha->CmdBaixa->isEnabled());
}

// A sheet longer than a page ends it with the arrow line and starts the next
// one with the header and the next page number.
TEST_F(Ficha, APrintedSheetBreaksItsPagesWithTheHeaderAgain) {
    // 28 contacts of three lines each make 84 lines, enough to run past one page. The text carries
    // the day, so the last contact can be looked for in the output.
    for (int dia = 1; dia <= 28; ++dia)
        contato(teste.banco(), QDate(2026, 2, dia), "001", QStringLiteral("Conversa do dia %1").arg(dia));
    auto ficha = abreFicha("01/02/2026", "28/02/2026");
    // The recording is declared before the printer that writes into it, so it outlives the
    // printer; its pages are read only after endDoc() has succeeded.
    print::Document documento;
    print::Printer impressora(print::toRecording(documento));
    ficha->imprimeRelatorio(impressora);
    ASSERT_TRUE(impressora.endDoc());
    ASSERT_GE(documento.pageCount(), 2);
    const QStringList primeira = documento.texts(0);
    EXPECT_TRUE(primeira.contains("Ficha de Acompanhamento de Funcionário."));
    EXPECT_TRUE(primeira.contains("Folha:  1"));
    EXPECT_EQ(primeira.last(), QString(89, u'-') + ">>>");
    EXPECT_TRUE(documento.texts(1).contains("Folha:  2"));
    EXPECT_TRUE(documento.texts(1).contains("Funcionário.: 0007 - Transportes Norte"));

    // The same loaded sheet is printed a second time, now to a file, so printing must not use up
    // its contents. Finding day 28 shows that the last contact was not lost at a page break.
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("ficha.pdf");
    print::Printer papel(print::toPdf(pdf));
    ficha->imprimeRelatorio(papel);
    ASSERT_TRUE(papel.endDoc());
    const QString texto = TextoDoPdf(pdf).join(u'\n');
    EXPECT_TRUE(texto.contains("Conversa do dia 28"));
    EXPECT_TRUE(texto.contains("Período de 01/02/2026 a 28/02/2026."));
}

// The choice checks customer and period, says when the period holds no
// contact, and empties itself after either road.
TEST_F(Ficha, TheChoiceChecksThePeriodAndOpensTheSheet) {
    contato(teste.banco(), QDate(2026, 12, 3), "001", "Pediu cotação");
    FrmFichaAFuncionario janela;
    janela.showModeless();
    ASSERT_TRUE(typing::showActive(janela));
    janela.CmdVideo->click();
    EXPECT_EQ(mesa.messageTexts().last(), "O campo referente ao cliente não deve ficar vazio.");

    janela.TxtFuncionario->setFocus();
    typing::type("7");
    // Moving the focus away is what completes the code to 0007 and looks up the name; typing alone
    // is not enough for the checks below.
    janela.TxtDataInicial->setFocus();
    EXPECT_EQ(janela.TxtFuncionario->text(), "0007");
    EXPECT_EQ(janela.TxtDescFuncionario->text(), "Transportes Norte");
    // Ctrl+Enter: this month's first day, then the last day of that month.
    typing::press(Qt::Key_Return, Qt::ControlModifier);
    typing::press(Qt::Key_Return, Qt::ControlModifier);
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(janela.TxtDataInicial->text(), QDate(hoje.year(), hoje.month(), 1).toString("dd/MM/yyyy"));
    EXPECT_EQ(janela.TxtDataFinal->text(), QDate(hoje.year(), hoje.month(), hoje.daysInMonth()).toString("dd/MM/yyyy"));
    EXPECT_TRUE(janela.CmdVideo->hasFocus());
    // The end before the start empties only the end date. The customer stays, which is why the
    // next attempt sets just the two dates.
    janela.TxtDataInicial->setText("10/12/2026");
    janela.TxtDataFinal->setText("01/12/2026");
    janela.CmdVideo->click();
    EXPECT_EQ(mesa.messageTexts().last(), "A data final não deve ser menor que a data inicial.");
    EXPECT_EQ(janela.TxtDataFinal->text(), "__/__/____");

    // The only contact is on 3 December, so a period of 1 to 2 December finds none, and this time
    // the customer box is emptied too.
    janela.TxtDataInicial->setText("01/12/2026");
    janela.TxtDataFinal->setText("02/12/2026");
    janela.CmdVideo->click();
    EXPECT_EQ(mesa.messageTexts().last(), "Nenhum registro foi encontrado.");
    EXPECT_EQ(janela.TxtFuncionario->text(), "");

    QStringList linhas;
    // The handler is set before the click because the sheet is modal: its lines have to be copied
    // while it is open, not after the click returns.
    mesa.onModal("FrmFichaAFuncionarioV",
                 [&](ui::Form& f) { linhas = linhasDa(*static_cast<FrmFichaAFuncionarioV&>(f).LstLanc); });
    janela.TxtFuncionario->setText("0007");
    janela.TxtDataInicial->setText("01/12/2026");
    janela.TxtDataFinal->setText("31/12/2026");
    janela.CmdVideo->click();
    // One contact with text: heading, text and closing line.
    EXPECT_EQ(linhas.size(), 3);
    EXPECT_EQ(janela.TxtFuncionario->text(), "");
    EXPECT_FALSE(Sessao().BaixaOcorrencia);
    janela.unload();
}

// Opened while another desk holds the file, the selection waits for it once,
// says so once and stays; once the file is free its boxes find the customer.
TEST_F(Ficha, OpenedOnAHeldFileItWaitsOnceAndFindsTheCustomerOnceFree) {
    FrmFichaAFuncionario janela;
    const AberturaContada aberta = abreNoArquivoPreso(janela, teste, mesa);
    EXPECT_EQ(aberta.encontros, 1);
    EXPECT_EQ(aberta.ditas, QStringList{ArquivoOcupadoDito});
    ASSERT_TRUE(janela.isLoaded());
    ASSERT_TRUE(typing::showActive(janela));
    // The same window is used, not a new one, so the lookup must work after an opening that met
    // the held file.
    janela.TxtFuncionario->setFocus();
    typing::type("7");
    janela.TxtDataInicial->setFocus();
    EXPECT_EQ(janela.TxtFuncionario->text(), "0007");
    EXPECT_EQ(janela.TxtDescFuncionario->text(), "Transportes Norte");
    // Still a single message in total: the lookup that succeeded added none.
    EXPECT_EQ(mesa.messageTexts(), QStringList{ArquivoOcupadoDito});
}
