/*
 * Checks the customer's statement: LeFichaDoCliente reads the entries of one customer for a
 * period, and LinhasDaFicha lays them out as text lines. Entries before the period are condensed
 * into an opening balance, which starts the running balance and also counts in the debit and
 * credit totals. Every test posts its own entries through lanca() before it reads.
 */
#include "CarteiraDeTeste.h"
#include "Linhas.h"

#include "platform/db/Recordset.h"
#include "receivables/FichaCliente.h"

namespace {

class FichaCliente : public CarteiraDeTeste {
protected:
    void SetUp() override {
        // The base must run first, as it prepares the database that the insert below writes to.
        // History 004 is a credit and 003 a debit; the balances expected by the tests rest on
        // these two types.
        CarteiraDeTeste::SetUp();
        banco().execute("INSERT INTO Historico (Codigo, Descricao, Tipo) VALUES "
                        "('004', 'Pgto em Dinheiro', 'C'), ('003', 'OS', 'D')");
    }
    void lanca(const char* codigo, const char* codigo2, const QDate& data, const char* historico, const char* valor,
               const QVariant& observacoes = QVariant(), const char* cliente = Cliente) {
        QVariantMap linha{{"Cliente", cliente},
                          {"Processamento", data},
                          {"Historico", historico},
                          {"Valor", QVariant::fromValue(*Currency::parse(valor))},
                          {"Observacoes", observacoes}};
        // An entry carries its number in Codigo or in Codigo2; the one passed as "" is left out of
        // the row altogether.
        if (*codigo) linha.insert("Codigo", codigo);
        if (*codigo2) linha.insert("Codigo2", codigo2);
        grava(banco(), "LancCliente", linha);
    }
};

TEST_F(FichaCliente, OpeningBalanceRunningBalanceAndTotals) {
    const QDate inicio(2026, 5, 1), fim(2026, 5, 31);
    // The two April entries give the opening 100,00 - 40,00 = 60,00. May then runs 59,00, 34,00
    // and 39,00, by date and not in the order posted. The totals include April: debits 40 + 25 + 1
    // = 66,00, credits 100 + 5 = 105,00. The June entry and the one of customer 0002 count
    // nowhere.
    lanca("000001", "", QDate(2026, 4, 2), "004", "100,00");
    lanca("000002", "", QDate(2026, 4, 3), "003", "40,00");
    lanca("000003", "", QDate(2026, 5, 10), "003", "25,00", "Peças");
    lanca("", "500001", QDate(2026, 5, 10), "004", "5,00", "");
    lanca("000004", "", QDate(2026, 5, 2), "999", "1,00");  // a history that is gone counts as a debit
    lanca("000005", "", QDate(2026, 6, 1), "004", "999,00");
    lanca("000006", "", QDate(2026, 5, 3), "004", "7,00", QVariant(), "0002");

    const FichaDoCliente ficha = LeFichaDoCliente(banco(), Cliente, inicio, fim);
    EXPECT_EQ(ContaLancamentosDoCliente(banco(), Cliente, inicio, fim), 3);
    const QStringList esperado = {
        "           |        - SALDO ACUMULADO                |             |             |      60,00",
        "",
        "02/05/2026 | 000004 -                                |       1,00- |             |      59,00",
        "",
        "10/05/2026 | 000003 - OS                             |      25,00- |             |      34,00",
        "Peças",
        "",
        "10/05/2026 | 500001 - Pgto em Dinheiro               |             |       5,00+ |      39,00",
        "",
        QString(93, u'-'),
        "Total Débito...:      66,00      Total Crédito..:     105,00      Saldo Total....:      39,00",
        QString(93, u'-'),
    };
    EXPECT_EQ(LinhasDaFicha(ficha), esperado);
    for (const QString& linha : LinhasDaFicha(ficha)) EXPECT_LE(linha.size(), 93) << linha.toStdString();
}

// Entries stored past the cent count as their lines show them: the opening
// balance, each running balance and the totals are sums of those cents.
TEST_F(FichaCliente, BalancesAndTotalsAddTheCentsTheLinesShow) {
    // Each 0,3350 counts as 0,34, so three make an opening 1,02 where the exact sum is 1,005. Two
    // more lead to 1,36 and 1,70, against an exact 1,675.
    for (const char* codigo : {"000001", "000002", "000003"}) lanca(codigo, "", QDate(2026, 4, 2), "004", "0,3350");
    for (const char* codigo : {"000004", "000005"}) lanca(codigo, "", QDate(2026, 5, 2), "004", "0,3350");
    const FichaDoCliente ficha = LeFichaDoCliente(banco(), Cliente, QDate(2026, 5, 1), QDate(2026, 5, 31));
    QStringList linhas;
    for (const LancamentoDaFicha& l : ficha.lancamentos) linhas << l.valor.toString(4) + " " + l.saldo.toString(4);
    EXPECT_EQ(ficha.saldoAnterior.toString(4), "1,0200");
    EXPECT_EQ(linhas, (QStringList{"0,3400 1,3600", "0,3400 1,7000"}));
    EXPECT_EQ(ficha.totalCredito.toString(4) + " " + ficha.saldo.toString(4), "1,7000 1,7000");
}

TEST_F(FichaCliente, APeriodWithoutEntriesShowsOnlyTheTotalsAndWideAmountsRunOn) {
    // One entry read for two periods. Seen from May it lies before the period and shows only in
    // the totals, without an opening line; seen from April it is the first line. Its amount is
    // wider than the column, which pushes the line out instead of cutting the figure.
    lanca("000001", "", QDate(2026, 4, 2), "003", "1.234.567,89");
    const FichaDoCliente vazia = LeFichaDoCliente(banco(), Cliente, QDate(2026, 5, 1), QDate(2026, 5, 31));
    EXPECT_EQ(LinhasDaFicha(vazia),
              (QStringList{QString(93, u'-'),
                           "Total Débito...: 1.234.567,89      Total Crédito..:       0,00      Saldo Total....: "
                           "-1.234.567,89",
                           QString(93, u'-')}));
    const FichaDoCliente nova = LeFichaDoCliente(banco(), Cliente, QDate(2026, 4, 1), QDate(2026, 4, 30));
    EXPECT_EQ(LinhasDaFicha(nova)[0],
              "02/04/2026 | 000001 - OS                             | 1.234.567,89- |             | -1.234.567,89")
        << "no opening line without earlier entries; the amount shown whole";
}

}  // namespace
