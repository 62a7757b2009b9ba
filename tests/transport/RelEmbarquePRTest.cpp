/*
 * Runs the shipment report by product from its selection window through to its list and its
 * printout, and compares both with text laid out by hand. The fixture fixes the clock and the user
 * and stores letters and waybills of January 2026. mostra() then types the period, clicks the
 * button and, while the report window is open, copies its list and has it print into a diversion.
 * One test covers all products in groups, the other a single product chosen by code.
 */
#include "BancoDeTeste.h"
#include "Impressao.h"
#include "Linhas.h"

#include "core/Session.h"
#include "platform/db/Recordset.h"
#include "platform/print/Output.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/OptionButton.h"
#include "platform/ui/ScriptedDesktop.h"
#include "platform/ui/TextBox.h"
#include "platform/value/Clock.h"
#include "transport/RelEmbarquePR.h"
#include "transport/RelEmbarquePRV.h"

#include <gtest/gtest.h>

namespace {

// The list is ruled at 108 characters; the rules on paper are wider and are written out where they
// are expected.
const QString Tracos(108, '-');
const QString Iguais(108, '=');

class RelatorioPorProduto : public ::testing::Test {
protected:
    void SetUp() override {
        Clock::fix(QDateTime(QDate(2026, 2, 10), QTime(9, 30, 15)));
        Sessao().UsuarioAtual = QStringLiteral("ANA");
        grava(teste.banco(), "Produtot", {{"Codigo", "001"}, {"Descricao", "Soja"}});
        // Code 003 gets no row here, yet its group is expected under the name Trigo, which
        // therefore has to come from the document's own DescProduto.
        grava(teste.banco(), "Produtot", {{"Codigo", "002"}, {"Descricao", "Milho"}});
        // Half a kilogram shows, and counts, as a whole one more.
        carta("000302", QDate(2026, 1, 5), false, "001", "Soja", "DEF5678", "11", 1000.5, 10, 1.5);
        // Dated before 000302, yet its group is expected after Soja's: the groups do not follow
        // the dates.
        carta("000301", QDate(2026, 1, 1), false, "002", "Milho", "ABC1234", "10", 27000, 45.5, 12.5);
        // Cancelled, but inside the period and of a product that is listed: if it counted, Soja's
        // weight would be 6.001 instead of 1.001.
        carta("000303", QDate(2026, 1, 6), true, "001", "Soja", "DEF5678", "14", 5000, 1, 0);
        // Milho's waybill runs on in the group of Milho's letter.
        conhecimento("00011", QDate(2026, 1, 10), "002", "Milho", "ABC1234", "12", 10000, 80, QVariant());
        conhecimento("00012", QDate(2026, 1, 20), "003", "Trigo", "XYZ9999", "13", 500, 2, 1);
    }
    // Lets go of the fixed time, so that it does not carry over into later tests.
    void TearDown() override { Clock::release(); }

    void carta(const char* numero, QDate data, bool cancelada, const char* produto, const char* descricao,
               const char* placa, const char* nota, double peso, double frete, const QVariant& icms) {
        grava(teste.banco(), "CartaFrete",
              {{"CartaFrete", numero}, {"Data", data}, {"Cancelada", cancelada}, {"Produto", produto},
               {"DescProduto", descricao}, {"Veiculo", placa}, {"NotaFiscal", nota}, {"PesoSaida", peso},
               {"FreteC", frete}, {"Icms", icms}, {"DescLocalColeta", "Fazenda"}, {"DescLocalEntrega", "Porto"}});
    }
    // A waybill keeps its weight in Quantidade and its freight in FreteEmpresa, where a letter has
    // PesoSaida and FreteC. The report has to bring both pairs into the same columns and totals.
    void conhecimento(const char* numero, QDate data, const char* produto, const char* descricao, const char* placa,
                      const char* nota, double peso, double frete, const QVariant& icms) {
        grava(teste.banco(), "Conhecimento",
              {{"Conhecimento", numero}, {"Data", data}, {"Cancelada", false}, {"Produto", produto},
               {"DescProduto", descricao}, {"Veiculo", placa}, {"NotaFiscal", nota}, {"Quantidade", peso},
               {"FreteEmpresa", frete}, {"Icms", icms}, {"LocalColeta", "Armazem"}, {"LocalEntrega", "Moinho"}});
    }

    // The report as the selection shows it: its list, and its printout.
    struct Relatorio {
        QStringList tela;
        // Empty when the product label is hidden.
        QString produto;
        // Stays empty when nothing was printed.
        QStringList papel;
    };
    // Dates are typed here, but the choice of product is left as the caller set it, so the same
    // helper serves both tests.
    Relatorio mostra(RelEmbarquePR& janela) {
        Relatorio r;
        print::PrinterDiversion impressora;
        // Registered before the click, because the report window opens during it. The handler
        // writes into the local result by reference, so it must have run before this function
        // returns; it also prints while the diversion is still alive.
        mesa.onModal("RelEmbarquePRV", [&](ui::Form& form) {
            auto& relatorio = dynamic_cast<RelEmbarquePRV&>(form);
            for (int i = 0; i < relatorio.LstEmb->count(); ++i) r.tela << relatorio.LstEmb->item(i)->text();
            r.produto = relatorio.LblProduto->isHidden() ? QString() : relatorio.LblProduto->text();
            relatorio.imprime();
        });
        janela.txtInicial->setText("01/01/2026");
        janela.txtFinal->setText("31/01/2026");
        janela.CmdVideo_Click();
        if (!impressora.printed().empty()) r.papel = impressora.printed()[0].texts(0);
        return r;
    }

    // Raises the key signal directly, without focus or a real key event. The signal takes the key
    // by reference, hence the variable.
    static void enter(ui::TextBox& caixa) {
        int tecla = ui::vbKeyReturn;
        emit caixa.keyPress(tecla);
    }

    BancoDeTeste teste;
    ui::ScriptedDesktop mesa;
};

// The closing line of a group on paper. The width applies to both money columns, while the weight
// keeps 15; the tests expect 13 for grouped products and 15 for a single one.
QString total(const char* peso, const char* valor, const char* icms, int largura) {
    return "Total de Peso..: " + QString(peso).rightJustified(15) + " Kgs" + QString(18, ' ') + "Valor Total..: " +
           QString(valor).rightJustified(largura) + QString(18, ' ') + "Total de ICMS..: " +
           QString(icms).rightJustified(largura);
}

}  // namespace

TEST_F(RelatorioPorProduto, AllProductsFormGroupsThatRunOnFromLettersToWaybills) {
    RelEmbarquePR janela;
    janela.showModeless();
    const Relatorio r = mostra(janela);
    // The subtotal in the list has no ICMS and a wider gap than the one on paper, so total()
    // cannot stand in for it.
    const auto subtotal = [](const char* peso, const char* valor) {
        return "Total de Peso..: " + QString(peso).rightJustified(15) + " Kgs" + QString(25, ' ') +
               "Valor Total..: " + QString(valor).rightJustified(15);
    };
    // Values come from the rounded weight times the rate per 1,000 kg. Soja: 1000.5 kg becomes
    // 1.001, and 1001 x 10 / 1000 = 10,01. Milho adds a letter and a waybill: 27000 x 45,50 / 1000
    // = 1.228,50 plus 10000 x 80 / 1000 = 800,00 gives 2.028,50.
    const QStringList esperadas = {
        "Produto..: Soja",
        Tracos,
        "05/01 | DEF5678 |         11 | CF-000302 |  1.001 |      10,00 | Fazenda              | Porto               ",
        "",
        subtotal("1.001", "10,01"),
        Iguais,
        "Produto..: Milho",
        Tracos,
        "01/01 | ABC1234 |         10 | CF-000301 | 27.000 |      45,50 | Fazenda              | Porto               ",
        "10/01 | ABC1234 |         12 | CON-00011 | 10.000 |      80,00 | Armazem              | Moinho              ",
        "",
        subtotal("37.000", "2.028,50"),
        Iguais,
        "Produto..: Trigo",
        Tracos,
        "20/01 | XYZ9999 |         13 | CON-00012 |    500 |       2,00 | Armazem              | Moinho              ",
        "",
        subtotal("500", "1,00"),
        Iguais,
        // The sum of the subtotals above.
        "Totais Gerais..: " + QString(5, ' ') + "Registros..: " + QString("4").rightJustified(10) + QString(5, ' ') +
            "Peso...: " + QString("38.501").rightJustified(15) + " Kgs" + QString(5, ' ') + "Valor..: " +
            QString("2.039,51").rightJustified(15),
        Iguais,
    };
    // Joined into one text, so a missing or extra row fails as surely as a changed one.
    EXPECT_EQ(r.tela.join('\n'), esperadas.join('\n'));

    // On paper a group that starts with a letter is closed by "=" and its
    // name followed by an empty line (which leaves no text); one that starts
    // with a waybill by "-".
    const qsizetype inicio = r.papel.indexOf("Produto..: Soja");
    // The text before the first group is left out of the comparison; without a group there would
    // be no valid start to cut from.
    ASSERT_GE(inicio, 0);
    // The waybill stored with a null ICMS prints 0,00 and adds nothing, so Milho stays at 12,50
    // and the grand total is 1,50 + 12,50 + 0,00 + 1,00 = 15,00.
    const QStringList impressas = {
        "Produto..: Soja",
        "05/01 | DEF5678 |         11 | CF-000302 |   1.001 |      10,00 |   1,50 | Fazenda                    | Porto                     ",
        total("1.001", "10,01", "1,50", 13),
        QString(132, '='),
        "Produto..: Milho",
        "01/01 | ABC1234 |         10 | CF-000301 |  27.000 |      45,50 |  12,50 | Fazenda                    | Porto                     ",
        "10/01 | ABC1234 |         12 | CON-00011 |  10.000 |      80,00 |   0,00 | Armazem                    | Moinho                    ",
        total("37.000", "2.028,50", "12,50", 13),
        QString(132, '-'),
        "Produto..: Trigo",
        QString(132, '-'),
        "20/01 | XYZ9999 |         13 | CON-00012 |     500 |       2,00 |   1,00 | Armazem                    | Moinho                    ",
        total("500", "1,00", "1,00", 13),
        QString(135, '-'),
        total("38.501", "2.039,51", "15,00", 13),
        QString(132, '-'),
    };
    EXPECT_EQ(r.papel.mid(inicio).join('\n'), impressas.join('\n'));
    EXPECT_TRUE(r.papel.contains("Usuario: ANA"));
    // Nothing is reset: the same report runs again without retyping.
    EXPECT_EQ(janela.txtInicial->text(), "01/01/2026");
    janela.unload();
}

TEST_F(RelatorioPorProduto, OneProductIsCheckedTypedAndTotalledTwiceOnPaper) {
    RelEmbarquePR janela;
    janela.showModeless();
    janela.OptSel->setChecked(true);
    EXPECT_FALSE(janela.TxtProduto->isHidden());
    // The dates are still blank too, but the message expected is the one about the product.
    janela.CmdVideo_Click();
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("O campo referente ao produto não deve ficar vazio."));
    EXPECT_EQ(mesa.messages().back().style, 64);

    struct Caso {
        const char* digitado;
        const char* caixa;
        const char* descricao;
    };
    // The order matters: the unknown code must empty the box and its description, and the valid
    // one, completed from 2 to 002, stays selected for the rest of the test.
    for (const Caso& c : {Caso{"9", "", ""}, Caso{"2", "002", "Milho"}}) {
        janela.TxtProduto->setText(QString::fromLatin1(c.digitado));
        enter(*janela.TxtProduto);
        EXPECT_EQ(janela.TxtProduto->text(), QString::fromLatin1(c.caixa));
        EXPECT_EQ(janela.LblDescProduto->text(), QString::fromLatin1(c.descricao));
    }
    // Still the message raised by code 9, since the valid code that followed raised none.
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("Código de produto inexistente."));

    // Milho's documents are all from January, so February finds nothing. This refusal blanks the
    // dates, unlike a report that was shown.
    janela.txtInicial->setText("01/02/2026");
    janela.txtFinal->setText("28/02/2026");
    janela.CmdVideo_Click();
    EXPECT_EQ(mesa.messages().back().text, QStringLiteral("Não existe registros para este produto neste período."));
    EXPECT_EQ(janela.txtInicial->text(), "__/__/____");

    // Only the dates are typed again; the product survived the refusal.
    const Relatorio r = mostra(janela);
    EXPECT_EQ(Sessao().CodigoSelecionadoProduto, "002");
    EXPECT_EQ(r.produto, " Milho");
    // Two documents, a row not compared here, the totals and a rule: with one product there is no
    // group heading.
    ASSERT_EQ(r.tela.size(), 5);
    EXPECT_TRUE(r.tela[0].contains("CF-000301"));
    EXPECT_TRUE(r.tela[1].contains("CON-00011"));
    EXPECT_EQ(r.tela[3], " Totais Gerais..: " + QString(3, ' ') + "Registros..: " + QString("2").rightJustified(10) +
                             QString(5, ' ') + "Peso...: " + QString("37.000").rightJustified(15) + " Kgs" +
                             QString(5, ' ') + " Valor..: " + QString("2.028,50").rightJustified(15));
    EXPECT_EQ(r.tela[4], Tracos);
    EXPECT_TRUE(r.papel.contains("Produto.: 002 - Milho"));
    // With a single product the group total and the grand total are the same figures, so the line
    // appears twice, with a rule after each.
    const QStringList fim = r.papel.mid(r.papel.size() - 4);
    EXPECT_EQ(fim, QStringList({total("37.000", "2.028,50", "12,50", 15), QString(135, '-'),
                                total("37.000", "2.028,50", "12,50", 15), QString(132, '-')}));
    janela.unload();
}
