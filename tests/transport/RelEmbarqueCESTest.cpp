/*
 * Checks the report of one customer's exits and entries, on screen and on paper. Documents where
 * the customer is the origin count as exits, those where it is the destination as entries, and
 * each section is grouped by product with its own totals. Some tests go through the selection
 * window, which hands customer and period to the report through the session; others fill the
 * session themselves and print the report directly. As the report opens modally, its handler and
 * the PrinterDiversion must be in place before the click.
 */
#include "BancoDeTeste.h"
#include "Impressao.h"
#include "Linhas.h"
#include "Typing.h"

#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/print/Output.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"
#include "transport/RelEmbarqueCES.h"
#include "transport/RelEmbarqueCESV.h"

#include <gtest/gtest.h>

namespace {

// Two registered customers and a few documents around March 2009. Code 0099 is left unregistered
// on purpose of the tests that print an unknown customer.
class EntradasESaidas : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::fix(QDateTime(QDate(2009, 4, 2), QTime(8, 0, 0)));
        Sessao().UsuarioAtual = QStringLiteral("ANA");
        grava(teste.banco(), "Clientes",
              {{"Codigo", "0012"}, {"Nome", "Fazenda Sol"}, {"Fisica", false}, {"Razao", "Sol Agro Ltda"},
               {"Cgc", "11222333000181"}, {"Endereco", "Rod. BR 163"}, {"Cidade", "Sorriso"}});
        // No "Fisica" value is given here, yet the card is expected in the form for a person, with
        // CPF and farm.
        grava(teste.banco(), "Clientes",
              {{"Codigo", "0013"}, {"Nome", "Cerealista Lua"}, {"Cpf", "52998224725"}, {"Fazenda", "Santa Rita"},
               {"Endereco", "Avenida das Industrias Reunidas, 1234 fundos"}});
        carta("000201", QDate(2009, 3, 5), "0012", "0013", "001", "Soja", 27000, 45,
              {{"Veiculo", "MXP8214"}, {"NotaFiscal", "4567"}, {"Icms", 10}, {"DescLocalColeta", "Fazenda"},
               {"DescLocalEntrega", "Porto"}});
        // From the customer to itself: in both sections.
        carta("000202", QDate(2009, 3, 6), "0012", "0012", "002", "Milho", 27499.6, 10, {{"Veiculo", "ABC1234"}});
        // Same customer and period as the others but cancelled: listing it would raise the exits
        // to four.
        carta("000203", QDate(2009, 3, 7), "0012", "0013", "001", "Soja", 500, 1, {{"Cancelada", true}});
        grava(teste.banco(), "Conhecimento",
              {{"Conhecimento", "00050"}, {"Data", QDate(2009, 3, 7)}, {"Cancelada", false}, {"Remetente", "0012"},
               {"Destinatario", "0013"}, {"Produto", "001"}, {"DescProduto", "Soja"}, {"Veiculo", "ABC1234"},
               {"NotaFiscal", "9"}, {"Quantidade", 1000}, {"FreteEmpresa", 20}, {"LocalColeta", "Moinho"},
               {"LocalEntrega", "Silo"}});
        // One day past the end of March, so it must stay out of a period ending on 31/03/2009.
        grava(teste.banco(), "Conhecimento",
              {{"Conhecimento", "00051"}, {"Data", QDate(2009, 4, 1)}, {"Cancelada", false}, {"Remetente", "0012"},
               {"Quantidade", 1}});
    }
    void TearDown() override { Clock::release(); }

    void carta(const char* numero, QDate data, const char* origem, const char* destino, const char* produto,
               const char* descricao, double peso, double frete, QVariantMap outros) {
        QVariantMap campos{{"CartaFrete", numero}, {"Data", data}, {"Cancelada", false}, {"Origem", origem},
                           {"Destino", destino}, {"Produto", produto}, {"DescProduto", descricao},
                           {"PesoSaida", peso}, {"FreteC", frete}};
        // Comes after the defaults because inserting a map replaces the values of keys already
        // there. That is how letter 000203 turns "Cancelada" from false to true.
        campos.insert(outros);
        grava(teste.banco(), "CartaFrete", campos);
    }
    static void enter(ui::TextBox& caixa) {
        int tecla = ui::vbKeyReturn;
        emit caixa.keyPress(tecla);
    }
    // Enter has to follow the customer's code: it looks the customer up and turns a short "12"
    // into the registered 0012, as the name label and the session show later.
    void periodo(RelEmbarqueCES& janela, const char* cliente, const char* inicio, const char* fim) {
        janela.TxtCliente->setText(QString::fromLatin1(cliente));
        enter(*janela.TxtCliente);
        janela.TxtDataInicial->setText(QString::fromLatin1(inicio));
        janela.TxtDataFinal->setText(QString::fromLatin1(fim));
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

// Builds a total line of the screen report. The four labels in use are all 18 characters long,
// which keeps the figures in line; fromUtf8 matters here, since the "í" of "Saídas" must count as
// one character.
QString total(const char* rotulo, const QString& registros, const char* peso, const char* valor) {
    return QString::fromUtf8(rotulo) + "     Registros: " + registros.rightJustified(10) + QString(9, ' ') + "Peso: " +
           QString(peso).rightJustified(12) + " Kgs" + QString(10, ' ') + "Valor: " + QString(valor).rightJustified(15);
}

}  // namespace

TEST_F(EntradasESaidas, RefusesAnEmptyCustomerAndAPeriodWithoutDocuments) {
    RelEmbarqueCES janela;
    janela.showModeless();
    // Nothing has been typed yet, so the missing customer is what gets reported, ahead of the
    // blank dates.
    janela.CmdVideo_Click();
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("O campo referente a origem não deve ficar vazio."));
    EXPECT_EQ(mesa.messages().back().style, 64);
    // Only a cancelled letter and nothing else in this day.
    periodo(janela, "12", "08/03/2009", "08/03/2009");
    EXPECT_EQ(janela.LblDescCliente->text(), "Fazenda Sol");
    janela.CmdVideo_Click();
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("Nenhum registro foi encontrado."));
    EXPECT_EQ(mesa.messages().back().style, 64);
    // An empty search clears the customer along with the dates, so a new try starts from the code
    // again.
    EXPECT_TRUE(janela.TxtCliente->text().isEmpty());
    EXPECT_EQ(janela.TxtDataInicial->text(), "__/__/____");
    janela.unload();
}

TEST_F(EntradasESaidas, ListsExitsThenEntriesByProductAndPrintsUnderTheCard) {
    RelEmbarqueCES janela;
    ASSERT_TRUE(janela.load());
    ASSERT_TRUE(typing::showActive(janela));
    periodo(janela, "12", "01/03/2009", "31/03/2009");
    QStringList tela;
    QString titulo, cliente, sessao;
    print::PrinterDiversion impressora;
    mesa.onModal("RelEmbarqueCESV", [&](ui::Form& form) {
        auto& relatorio = dynamic_cast<RelEmbarqueCESV&>(form);
        for (int i = 0; i < relatorio.LstDescricao->count(); ++i) tela << relatorio.LstDescricao->item(i)->text();
        titulo = relatorio.windowTitle();
        cliente = relatorio.LblCliente->text();
        // The session is read while the report is open, which shows what the window handed over,
        // with the code already in its four-digit form.
        sessao = Sessao().CodigoSelecionadoCliente + ' ' + Sessao().DataInicialRelatorio + ' ' +
                 Sessao().DataFinalRelatorio;
        relatorio.imprime();
    });
    janela.CmdVideo_Click();
    EXPECT_EQ(titulo, QStringLiteral("Reletório de Transportes por Cliente. Período de 01/03/2009 a 31/03/2009."));
    EXPECT_EQ(cliente, " 0012 - Fazenda Sol");
    EXPECT_EQ(sessao, "0012 01/03/2009 31/03/2009");
    const QString regra(108, '-');
    const QString vazio20(20, ' ');
    // 27.000 x 45,00 and 27.500 (27.499,6 as shown) x 10,00 over 1000; the
    // waybill of the first letter's product opens a group of its own.
    const QStringList esperadas = {
        regra,
        QString(51, ' ') + QStringLiteral("SAÍDAS"),
        regra,
        "     Produto >>> 001 - Soja",
        "05/03 | MXP8214 |       4567 | CF-000201 | 27.000 |      45,00 | Fazenda              | Porto               ",
        "",
        total(" Total Produto >>>", "1", "27.000", "1.215,00"),
        regra,
        "     Produto >>> 002 - Milho",
        "06/03 | ABC1234 |            | CF-000202 | 27.500 |      10,00 | " + vazio20 + " | " + vazio20,
        "",
        total(" Total Produto >>>", "1", "27.500", "275,00"),
        regra,
        "     Produto >>> 001 - Soja",
        "07/03 | ABC1234 |          9 | CON-00050 |  1.000 |      20,00 | Moinho               | Silo                ",
        "",
        total(" Total Produto >>>", "1", "1.000", "20,00"),
        regra,
        total(" Total Saídas >>>>", "3", "55.500", "1.510,00"),
        regra,
        QString(50, ' ') + "ENTRADAS",
        regra,
        "     Produto >>> 002 - Milho",
        "06/03 | ABC1234 |            | CF-000202 | 27.500 |      10,00 | " + vazio20 + " | " + vazio20,
        "",
        total(" Total Produto >>>", "1", "27.500", "275,00"),
        regra,
        total(" Total Entradas >>", "1", "27.500", "275,00"),
        regra,
        " Total Geral >>>>>     Registros: " + QString("4").rightJustified(10),
        regra,
    };
    EXPECT_EQ(tela.join('\n'), esperadas.join('\n'));
    EXPECT_TRUE(janela.TxtCliente->text().isEmpty());

    ASSERT_EQ(impressora.printed().size(), 1u);
    const auto& papel = impressora.printed()[0];
    EXPECT_EQ(papel.pages[0].setup.orientation, print::Orientation::Landscape);
    const QStringList textos = papel.texts(0);
    for (const char* item : {"Relatório de Transportes por Cliente - Entradas/Saídas.", "Usuario: ANA",
                             "Cliente.: 0012 - Fazenda Sol", "CNPJ.....: 11222333000181", "Local Entrega"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(item))) << item;
    EXPECT_TRUE(textos.contains(QString(64, ' ') + QStringLiteral("SAÍDAS")));
    // The paper row adds the ICMS column and has wider places, 25 and 24 characters against 20 on
    // screen.
    EXPECT_TRUE(textos.contains("05/03 | MXP8214 |       4567 | CF-000201 | 27.000 |      45,00 |  10,00 | " +
                                QString("Fazenda").leftJustified(25) + " | " + QString("Porto").leftJustified(24)));
    // Builds a printed total line: every part is padded to a fixed width, so the next one starts
    // in the same column whatever the label or figure.
    const auto impresso = [](const char* rotulo, const char* registros, const char* peso, const char* valor,
                             const char* icms) {
        return (QString::fromUtf8(rotulo) + " Registros: " + QString(registros).rightJustified(7)).leftJustified(40) +
               ("Peso: " + QString(peso).rightJustified(12)).leftJustified(29) +
               ("Valor: " + QString(valor).rightJustified(15)).leftJustified(35) + "ICMS.: " +
               QString(icms).rightJustified(6);
    };
    // ICMS is added up as stored, not worked out as a rate: the 10 of letter 000201 stays 10,00 in
    // the product total and in that of the exits, whose other documents have none.
    EXPECT_TRUE(textos.contains(impresso("Total Produto >>>", "1", "27.000", "1.215,00", "10,00")));
    EXPECT_TRUE(textos.contains(impresso("Total Saídas >>>>", "3", "55.500", "1.510,00", "10,00")));
    // Compared as the very end of the page, so nothing may be printed after the closing rule.
    const QStringList fim = {impresso("Total Entradas >>", "1", "27.500", "275,00", "0,00"), QString(135, '-'),
                             "Total Geral >>>>> Registros:       4", QString(135, '-')};
    EXPECT_EQ(textos.mid(textos.size() - fim.size()).join('\n'), fim.join('\n'));
    janela.unload();
}

// A person's card takes four lines, the address whole; a code not registered
// is said so on the card.
TEST_F(EntradasESaidas, PrintsAPersonsCardAndAnUnknownCode) {
    struct Caso {
        const char* cliente;
        QStringList linhas;
    };
    const Caso casos[] = {
        {"0013",
         {"Cliente.: 0013 - Cerealista Lua", "CPF......: 52998224725", "Fazenda.: Santa Rita",
          QStringLiteral("Endereço: Avenida das Industrias Reunidas, 1234 fundos")}},
        {"0099", {"Cliente.: 0099 - Cliente inexistente"}},
    };
    for (const Caso& c : casos) {
        // The session is filled before the report is built, as no selection window does it here.
        // Customer 0099 has no documents in this test, and one printing with its card is still
        // expected.
        Sessao().CodigoSelecionadoCliente = c.cliente;
        Sessao().DataInicialRelatorio = "01/03/2009";
        Sessao().DataFinalRelatorio = "31/03/2009";
        RelEmbarqueCESV relatorio;
        print::PrinterDiversion impressora;
        relatorio.imprime();
        ASSERT_EQ(impressora.printed().size(), 1u);
        const QStringList textos = impressora.printed()[0].texts(0);
        for (const QString& linha : c.linhas) EXPECT_TRUE(textos.contains(linha)) << linha.toStdString();
    }
}

// A report longer than a page: the full page ends with the foot rule, and
// the next page names the customer in one line, without the user.
TEST_F(EntradasESaidas, LaterPagesNameTheCustomerInOneLine) {
    // A hundred letters from 0099 to 0012, numbered 000300 to 000399, make both reports pass one
    // page: they are entries for 0012 and exits for 0099.
    for (int i = 0; i < 100; ++i)
        carta(qPrintable(QString::number(300 + i).rightJustified(6, '0')), QDate(2009, 3, 10), "0099", "0012", "001",
              "Soja", 1000, 1, {});
    struct Caso {
        const char *cliente, *linha;
    };
    // The match is exact to the letter: the line of later pages has "Inexistente" with a capital,
    // the card of the first page "inexistente".
    const Caso casos[] = {{"0012", "Cliente.: 0012 - Fazenda Sol"}, {"0099", "Cliente.: 0099 - Cliente Inexistente"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cliente);
        Sessao().CodigoSelecionadoCliente = c.cliente;
        Sessao().DataInicialRelatorio = "01/03/2009";
        Sessao().DataFinalRelatorio = "31/03/2009";
        RelEmbarqueCESV relatorio;
        print::PrinterDiversion impressora;
        relatorio.imprime();
        ASSERT_EQ(impressora.printed().size(), 1u);
        const auto& papel = impressora.printed()[0];
        ASSERT_GE(papel.pageCount(), 2);
        // The closing ">>>" tells this foot rule, printed when the page is full, from the plain
        // rules between groups.
        EXPECT_EQ(papel.texts(0).last(), QString(132, '-') + ">>>");
        const QStringList segunda = papel.texts(1);
        EXPECT_TRUE(segunda.contains(QString::fromUtf8(c.linha)));
        EXPECT_TRUE(segunda.contains(QStringLiteral("Página.: 2")));
        EXPECT_FALSE(segunda.contains("Usuario: ANA"));
    }
}
