#include "BancoDeTeste.h"
#include "Lancamentos.h"

#include "fleet/BalancoVeiculo.h"

#include <gtest/gtest.h>

namespace {

// A ledger row under a history of that type ("" for a history not registered).
LancamentoBalanco linha(const char* historico, const char* descricao, const char* tipo, QDate data, const char* valor) {
    return {QString::fromLatin1(historico), QString::fromUtf8(descricao), QString::fromLatin1(tipo), data,
            Currency::parse(QString::fromLatin1(valor)).value_or(Currency())};
}

QStringList telaDe(const std::vector<LancamentoBalanco>& l) { return LinhasBalancoPeriodo(l, 40); }

QString historicoNaTela(const char* codigo, const char* descricao, const char* valor) {
    return QString::fromLatin1(codigo) + " - " + QString::fromUtf8(descricao).leftJustified(40) + "  " +
           QString::fromLatin1(valor).rightJustified(13);
}

QString totalNaTela(const char* rotulo, const char* valor) {
    return QString::fromLatin1(rotulo).leftJustified(48) + QString::fromLatin1(valor).rightJustified(13);
}

const QString Receitas = QString(26, '>') + " Receitas " + QString(25, '<');
const QString Despesas = QString(26, '>') + " Despesas " + QString(25, '<');
const QString Tracos = QString(61, '-');

}  // namespace

// The slot of a date counts months back from today's by month number alone.
TEST(BalancoSemestral, MesesAtrasAcrossAYearEnd) {
    struct Caso {
        QDate data, hoje;
        int meses;
    };
    const Caso casos[] = {
        {{2025, 12, 15}, {2026, 2, 10}, 2}, {{2025, 9, 1}, {2026, 2, 28}, 5},  {{2026, 2, 28}, {2026, 2, 1}, 0},
        {{2026, 1, 31}, {2026, 3, 31}, 2},  {{2025, 11, 30}, {2026, 1, 31}, 2}, {{2026, 6, 30}, {2026, 6, 30}, 0},
    };
    for (const Caso& c : casos) EXPECT_EQ(MesesAtras(c.data, c.hoje), c.meses) << c.data.toString().toStdString();
}

// Six consecutive months from the first of the month, also on the 31st.
TEST(BalancoSemestral, MesAnoAnteriorNamesSixConsecutiveMonths) {
    struct Caso {
        QDate hoje;
        int n;
        const char* mes;
    };
    const Caso casos[] = {
        {{2026, 3, 31}, 0, "Março/2026"},     {{2026, 3, 31}, 1, "Fevereiro/2026"}, {{2026, 3, 31}, 3, "Dezembro/2025"},
        {{2026, 3, 31}, 5, "Outubro/2025"},   {{2026, 1, 15}, 1, "Dezembro/2025"},  {{2026, 8, 31}, 2, "Junho/2026"},
    };
    for (const Caso& c : casos) EXPECT_EQ(MesAnoAnterior(c.n, c.hoje), QString::fromUtf8(c.mes)) << c.n;
}

// Credit and debit histories, a row under a history that is missing (listed
// among the expenses, counted in neither total), a history that appears on
// two lines when its description is shared.
TEST(BalancoPeriodo, SumsEachHistoryRunIntoItsSection) {
    const QDate d(2026, 5, 10);
    const std::vector<LancamentoBalanco> l = {
        linha("051", "Frete", "C", d, "1.000,00"),
        linha("051", "Frete", "C", d.addDays(1), "500,5"),
        linha("099", "", "", d, "20"),
        linha("052", "Comissao Frete", "D", d, "100,00"),
        linha("052", "Comissao Frete", "D", d, ""),
    };
    const QStringList esperadas = {
        Receitas,
        historicoNaTela("051", "Frete", "1.500,50"),
        QString(),
        totalNaTela("Total Receitas >>", "1.500,50"),
        Tracos,
        Despesas,
        historicoNaTela("099", "", "20,00"),
        historicoNaTela("052", "Comissao Frete", "100,00"),
        QString(),
        totalNaTela("Total Despesas >>", "100,00"),
        Tracos,
        totalNaTela("Receitas........:", "1.500,50"),
        totalNaTela("Despesas........:", "100,00"),
        totalNaTela("Saldo...........:", "1.400,50"),
        Tracos,
    };
    EXPECT_EQ(telaDe(l), esperadas);
}

TEST(BalancoPeriodo, OnlyDebitsAndOnlyCreditsKeepBothSections) {
    const QDate d(2026, 5, 10);
    const QStringList soDespesas = telaDe({linha("052", "Comissao", "D", d, "10")});
    EXPECT_EQ(soDespesas.mid(0, 4), (QStringList{Receitas, QString(), totalNaTela("Total Receitas >>", "0,00"), Tracos}));
    EXPECT_EQ(soDespesas.last(2).first(), totalNaTela("Saldo...........:", "-10,00"));

    const QStringList soReceitas = telaDe({linha("051", "Frete", "C", d, "10")});
    EXPECT_EQ(soReceitas.mid(4, 5), (QStringList{Tracos, Despesas, QString(), totalNaTela("Total Despesas >>", "0,00"), Tracos}));
}

// Descriptions are cut to their width; an amount wider than its cell is
// shown whole and the line runs on.
TEST(BalancoPeriodo, WideAmountsRunOnAndLongDescriptionsAreCut) {
    const QString longa(50, 'x');
    const QStringList linhas =
        LinhasBalancoPeriodo({linha("051", longa.toUtf8().constData(), "C", QDate(2026, 1, 1), "123.456.789.012,00")}, 40);
    EXPECT_EQ(linhas[1], "051 - " + QString(40, 'x') + "  123.456.789.012,00");
    EXPECT_EQ(LinhasBalancoPeriodo({linha("051", longa.toUtf8().constData(), "C", {}, "1")}, 75)[1].size(), 96);
}

// Rows outside the six months count nowhere; credits come first by code,
// expenses by code, then the balance; every total line is marked.
TEST(BalancoSemestral, GridOfSixMonths) {
    const QDate hoje(2026, 2, 10);
    const std::vector<LancamentoBalanco> l = {
        linha("051", "Frete", "C", {2025, 12, 5}, "1.000,00"),
        linha("051", "Frete", "C", {2026, 2, 28}, "200"),
        linha("051", "Frete", "C", {2025, 2, 5}, "999"),   // a year earlier
        linha("051", "Frete", "C", {2026, 3, 1}, "999"),   // after this month
        linha("090", "Aaa", "D", {2025, 9, 1}, "50"),
        linha("052", "Comissao", "D", {2026, 1, 3}, "abc"),
        linha("052", "Comissao", "D", {2026, 1, 4}, "10"),
    };
    const BalancoSemestral balanco = CarregaLancamentos(l, hoje);
    auto grade = [](const QString& inicio, const QString& descricao, std::array<const char*, 6> valores) {
        QString s = inicio + descricao.leftJustified(30) + "   ";
        for (int i = 0; i < 6; ++i) s += QString::fromLatin1(valores[i]).rightJustified(13) + (i < 5 ? "   " : "");
        return s;
    };
    const QString separador(132, '=');
    const std::vector<std::pair<QString, bool>> esperadas = {
        {separador, false},
        {grade(">>>   ", "RECEITAS", {"0,00", "0,00", "0,00", "1.000,00", "0,00", "200,00"}), true},
        {grade("051 - ", "FRETE", {"0,00", "0,00", "0,00", "1.000,00", "0,00", "200,00"}), false},
        {separador, false},
        {grade(">>>   ", "DESPESAS", {"50,00", "0,00", "0,00", "0,00", "10,00", "0,00"}), true},
        {grade("052 - ", "COMISSAO", {"0,00", "0,00", "0,00", "0,00", "10,00", "0,00"}), false},
        {grade("090 - ", "AAA", {"50,00", "0,00", "0,00", "0,00", "0,00", "0,00"}), false},
        {separador, false},
        {grade(">>>   ", "SALDO", {"-50,00", "0,00", "0,00", "1.000,00", "-10,00", "200,00"}), true},
        {separador, false},
    };
    const std::vector<LinhaGrade> linhas = LinhasBalancete(balanco);
    ASSERT_EQ(linhas.size(), esperadas.size());
    for (size_t i = 0; i < linhas.size(); ++i) {
        EXPECT_EQ(linhas[i].texto, esperadas[i].first) << i;
        EXPECT_EQ(linhas[i].total, esperadas[i].second) << i;
        EXPECT_EQ(linhas[i].texto.size(), 132) << i;
    }
    EXPECT_TRUE(LinhasBalancete(CarregaLancamentos({l[2], l[3]}, hoje)).empty());
}

// Only expenses: a revenue block of zeros first; only revenues: an expense
// block of zeros before the balance.
TEST(BalancoSemestral, OneSidedGridsKeepBothBlocks) {
    const QDate hoje(2026, 2, 10);
    const auto despesas = LinhasBalancete(CarregaLancamentos({linha("052", "C", "D", hoje, "1")}, hoje));
    ASSERT_EQ(despesas.size(), 8u);
    EXPECT_TRUE(despesas[1].texto.startsWith(">>>   RECEITAS"));
    EXPECT_TRUE(despesas[3].texto.startsWith(">>>   DESPESAS"));
    const auto receitas = LinhasBalancete(CarregaLancamentos({linha("051", "F", "C", hoje, "1")}, hoje));
    ASSERT_EQ(receitas.size(), 8u);
    EXPECT_TRUE(receitas[4].texto.startsWith(">>>   DESPESAS"));
    EXPECT_TRUE(receitas[6].texto.startsWith(">>>   SALDO"));
}

// The query: the vehicle's rows in the period, credits first whatever
// their description, a missing history among the expenses.
TEST(BalancoPeriodo, ReadsTheVehicleRowsOfThePeriod) {
    BancoDeTeste teste;
    db::Database& banco = teste.banco();
    lancamentos::historico(banco, "051", "Zeta", "C");
    lancamentos::historico(banco, "052", "Alfa", "D");
    const QDate d(2026, 5, 10);
    lancamentos::doVeiculo(banco, "00001", "ABC1234", "052", "10,00", d);
    lancamentos::doVeiculo(banco, "00002", "ABC1234", "051", "1.234,56", d);
    lancamentos::doVeiculo(banco, "00003", "ABC1234", "077", "3", d.addDays(1));
    lancamentos::doVeiculo(banco, "00004", "ABC1234", "051", "5", d.addDays(2));
    lancamentos::doVeiculo(banco, "00005", "XYZ9999", "051", "7", d);
    const auto l = LancamentosDoVeiculo(banco, "ABC1234", Periodo{d, d.addDays(1)});
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].historico, "051");
    EXPECT_TRUE(l[0].credito());
    EXPECT_EQ(l[0].valor, Currency::parse("1234,56").value());
    EXPECT_FALSE(l[1].credito());
    EXPECT_FALSE(l[2].credito());
    EXPECT_TRUE(ExisteLancamento(banco, "ABC1234", Periodo{d.addDays(2), d.addDays(2)}));
    EXPECT_FALSE(ExisteLancamento(banco, "ABC1234", Periodo{d.addDays(3), d.addDays(9)}));
    EXPECT_EQ(LancamentosDoVeiculo(banco, "ABC1234").size(), 4u);
}

// Rows stored past the cent count as the vehicle's sheet shows them: the
// balances by period and by month total those cents.
TEST(BalancoPeriodo, RowsCountToTheCentTheirLinesShow) {
    BancoDeTeste teste;
    db::Database& banco = teste.banco();
    lancamentos::historico(banco, "051", "Frete", "C");
    const QDate d(2026, 5, 10);
    for (const char* codigo : {"00001", "00002", "00003"}) lancamentos::doVeiculo(banco, codigo, "ABC1234", "051", "0,3350", d);
    const auto l = LancamentosDoVeiculo(banco, "ABC1234", Periodo{d, d});
    const QStringList tela = telaDe(l);
    EXPECT_TRUE(tela.contains(historicoNaTela("051", "Frete", "1,02"))) << tela.join('\n').toStdString();
    EXPECT_TRUE(tela.contains(totalNaTela("Receitas........:", "1,02")));
    const BalancoSemestral balanco = CarregaLancamentos(l, d);
    EXPECT_EQ(balanco.receitas[0].toString(2), "1,02");
}
