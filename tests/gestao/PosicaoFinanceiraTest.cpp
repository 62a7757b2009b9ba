/*
 * Checks the sums of PosicaoFinanceira against one hand-built set of rows, all dated in March
 * 2024. The rows go straight into the tables of the test database, then each sum is called with a
 * day and compared with an amount worked out from them. The sums are handed a day and no
 * connection, so the fixture's database must stand before one is called. A second test covers a
 * cheque amount that cannot be read.
 */
#include "BancoDeTeste.h"
#include "Impressao.h"
#include "Linhas.h"

#include "gestao/PosicaoFinanceira.h"
#include "platform/db/Error.h"
#include "platform/value/Currency.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

QDate marco(int dia) { return QDate(2024, 3, dia); }

class Posicao : public ::testing::Test {
protected:
    BancoDeTeste teste;
};

// The entry day fills both Processamento and DataLancamento, and the payment day both Pagamento
// and DataBaixa, so these tests cannot tell which column of a pair a sum reads. A pagamento of {}
// is an invalid QVariant: no settlement date.
void cheque(const db::Database& banco, const char* numero, int entrada, int vencimento, const char* baixado,
            QVariant pagamento, const char* valor) {
    grava(banco, "ChequeC",
          {{"Cheque", numero}, {"Processamento", marco(entrada)}, {"DataLancamento", marco(entrada)},
           {"Vencimento", marco(vencimento)}, {"Baixado", baixado}, {"Pagamento", pagamento}, {"DataBaixa", pagamento},
           {"Valor", valor}});
}

}  // namespace

// Each sum over rows on both sides of its boundary days, amounts kept as
// text that hold no number counted 0 where the sum guards them.
TEST_F(Posicao, EachSumCountsWhatStandsByTheDay) {
    const db::Database& banco = teste.banco();
    cheque(banco, "1", 20, 25, "N", {}, "100,00");
    cheque(banco, "2", 25, 30, "S", marco(25), "200,00");  // settled on the day: no longer held
    cheque(banco, "3", 24, 20, "S", marco(26), "300,00");  // settled the next day: still held
    cheque(banco, "4", 26, 25, "N", {}, "400,00");         // made later, due by the day: not held at its end
    cheque(banco, "5", 1, 1, "S", {}, "500,00");           // settled without a date
    cheque(banco, "6", 1, 1, "X", {}, "600,00");
    // On the 25th the returned cheques give 1.000,00 - 100,00 - (300,00 - 20,00) = 620,00, so
    // Acrescimo lowers what a settlement takes off. On the 24th only "abc", counted 0, and the
    // settlement of 100,00 are in, hence -100,00.
    grava(banco, "Devolvido", {{"Valor", "1.000,00"}, {"Recadastramento", marco(25)}});
    grava(banco, "Devolvido", {{"Valor", "abc"}, {"Recadastramento", marco(20)}});
    grava(banco, "Devolvido", {{"Valor", "50,00"}, {"Recadastramento", marco(26)}});
    grava(banco, "DevolvidoBaixa", {{"DataPagamento", marco(25)}, {"ValorLiquidar", "300,00"}, {"Acrescimo", "20,00"},
                                    {"Dinheiro", "5,00"}});
    grava(banco, "DevolvidoBaixa", {{"DataPagamento", marco(24)}, {"ValorLiquidar", "100,00"}});
    grava(banco, "DevolvidoBaixa", {{"DataPagamento", marco(26)}, {"ValorLiquidar", "500,00"}});
    grava(banco, "ContaPagar", {{"Controle", "00001"}, {"Data", marco(25)}, {"Baixado", "N"}, {"Valor", "150,00"}, {"ValorAtual", "150,00"}});
    grava(banco, "ContaPagar", {{"Controle", "00002"}, {"Data", marco(26)}, {"Baixado", "N"}, {"Valor", "999,00"}, {"ValorAtual", "999,00"}});
    grava(banco, "ContaPagar", {{"Controle", "00003"}, {"Data", marco(20)}, {"Baixado", "S"}, {"Valor", "77,00"}, {"ValorAtual", "77,00"}});
    // Valor plus Juros less ValorPago leaves 80,00 here, and note 000002 brings the expected sum
    // to 130,00. Note 000003 has no Valor and adds nothing; 000004 falls due a day too late.
    grava(banco, "Nota", {{"Codigo", "000001"}, {"Vencimento", marco(25)}, {"Baixado", "N"}, {"Valor", "100,00"},
                          {"Juros", "10,00"}, {"ValorPago", "30,00"}});
    grava(banco, "Nota", {{"Codigo", "000002"}, {"Vencimento", marco(1)}, {"Baixado", "N"}, {"Valor", "50,00"}});
    grava(banco, "Nota", {{"Codigo", "000003"}, {"Vencimento", marco(2)}, {"Baixado", "N"}});
    grava(banco, "Nota", {{"Codigo", "000004"}, {"Vencimento", marco(26)}, {"Baixado", "N"}, {"Valor", "999,00"}});
    grava(banco, "Venda", {{"Data", marco(25)}, {"Dinheiro1", true}, {"Valor1", "40,00"}});
    grava(banco, "Venda", {{"Data", marco(25)}, {"Dinheiro1", false}, {"Valor1", "1.000,00"}});
    grava(banco, "NotaBaixa", {{"Processamento", marco(25)}, {"DataLancamento", marco(25)}, {"Dinheiro", "60,00"}});
    grava(banco, "ContaPagarBaixa", {{"Data", marco(25)}, {"DataLancamento", marco(25)}, {"EmDinheiro", "25,00"}});
    // SaldoCaixaAte expects 178,00. Sales, note receipts, returned cheques and bills paid make 40
    // + 60 + 5 - 25 = 80, and the other 98 is what 100 + 10 - 7 - 3 - 2 gives, with the 999,00 of
    // 017 left out.
    const std::pair<const char*, const char*> caixa[] = {{"013", "100,00"}, {"016", "10,00"}, {"006", "7,00"},
                                                         {"014", "3,00"},   {"015", "2,00"},  {"017", "999,00"}};
    int codigo = 0;
    for (const auto& [historico, valor] : caixa)
        grava(banco, "LancCaixa", {{"Codigo", QString::number(++codigo).rightJustified(6, u'0')},
                                   {"Processamento", marco(25)}, {"DataLancamento", marco(25)},
                                   {"Historico", historico}, {"Valor", valor}});

    using namespace PosicaoFinanceira;
    struct Caso {
        const char* soma;
        std::function<Currency(const QDate&)> funcao;
        QDate dia;
        const char* esperado;
    };
    // The deposit rows follow three days in turn. On the 24th only cheque 3 is due, 300,00; on the
    // 25th cheque 1 joins it, 400,00; on the 26th cheque 3 is settled and cheque 4 has come in,
    // 100,00 + 400,00.
    const Caso casos[] = {
        {"ChequesEmCaixaAte", ChequesEmCaixaAte, marco(25), "400,00"},
        {"ChequesEmCaixaAte", ChequesEmCaixaAte, marco(19), "0,00"},
        {"ChequesParaDepositoAte", ChequesParaDepositoAte, marco(25), "400,00"},
        {"ChequesParaDepositoAte", ChequesParaDepositoAte, marco(26), "500,00"},
        {"ChequesParaDepositoAte", ChequesParaDepositoAte, marco(24), "300,00"},
        {"ChequesDevolvidosAte", ChequesDevolvidosAte, marco(24), "-100,00"},
        {"ChequesDevolvidosAte", ChequesDevolvidosAte, marco(25), "620,00"},
        {"PagamentosPrevistosAte", PagamentosPrevistosAte, marco(25), "150,00"},
        {"RecebimentosPrevistosAte", RecebimentosPrevistosAte, marco(25), "130,00"},
        {"RecebimentosPrevistosAte", RecebimentosPrevistosAte, marco(1), "50,00"},
        {"SaldoCaixaAte", SaldoCaixaAte, marco(25), "178,00"},
        {"SaldoCaixaAte", SaldoCaixaAte, marco(24), "0,00"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(c.funcao(c.dia), *Currency::parse(QString::fromLatin1(c.esperado)))
            << c.soma << " " << c.dia.toString(Qt::ISODate).toStdString();
}

// A received cheque whose amount holds no number is an error of the sum, not a zero.
TEST_F(Posicao, AChequeAmountThatIsNoNumberIsReported) {
    cheque(teste.banco(), "1", 20, 20, "N", {}, "cem reais");
    EXPECT_THROW(PosicaoFinanceira::ChequesEmCaixaAte(marco(25)), db::Error);
    // On the 19th the cheque has not come in yet, so its unreadable amount does not disturb the
    // sum.
    EXPECT_EQ(PosicaoFinanceira::ChequesEmCaixaAte(marco(19)), Currency());
}
