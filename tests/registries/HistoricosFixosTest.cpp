/*
 * Checks the fixed posting histories from three sides: a database made by the external tool, one
 * that already holds a history of its own, and the vehicle balance that takes its signs from them.
 * The first two tests read the Historico table back through one helper into a map by code and
 * compare it with HistoricosFixos::Gravados. The last one posts two vehicle entries and checks
 * only the resulting balance.
 */
#include "BancoDeTeste.h"
#include "Linhas.h"

#include "core/Consultas.h"
#include "platform/db/Recordset.h"
#include "platform/value/Currency.h"
#include "registries/HistoricosFixos.h"

#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Historico {
    QString descricao;
    QString tipo;
};

// Keyed by code, so two rows with one code would count once, the later read replacing the earlier.
QMap<QString, Historico> historicos(const db::Database& banco) {
    QMap<QString, Historico> todos;
    for (db::Recordset rs = banco.openTable("Historico"); !rs.eof(); rs.moveNext())
        todos.insert(rs["Codigo"].toString(), {rs["Descricao"].toString(), rs["Tipo"].toString()});
    return todos;
}

// Every posting goes to the one plate the balance test asks for; valor is text with a decimal
// comma, as in "1.000,00".
void lancaVeiculo(const db::Database& banco, const QString& codigo, const QString& historico, const QString& valor) {
    grava(banco, "LancVeiculo",
          {{"Codigo", codigo}, {"Codigo2", codigo}, {"Placa", "ABC1234"}, {"Historico", historico}, {"Valor", valor}});
}

}  // namespace

// The tool as the office runs it: answers on its standard input.
TEST(HistoricosFixos, ANewDatabaseHoldsTheHistoriesTheProgramWritesWithTheirTypes) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath("Novo.mdb");
    QProcess ferramenta;
    ferramenta.start(QStringLiteral(NOVOBANCO), {caminho});
    ASSERT_TRUE(ferramenta.waitForStarted());
    ferramenta.write("Transportes Teste\nADMIN\nabc\nabc\n");
    // Closing the input gives the tool an end of file after the four answers, so a further
    // question cannot leave it waiting until the timeout.
    ferramenta.closeWriteChannel();
    ASSERT_TRUE(ferramenta.waitForFinished(60000));
    ASSERT_EQ(ferramenta.exitCode(), 0) << ferramenta.readAllStandardError().toStdString();

    const QMap<QString, Historico> gravados = historicos(db::Database::open(caminho));
    const struct {
        const char* codigo;
        const char* descricao;
        const char* tipo;
    } esperados[] = {
        {"001", "CHEQUE", "D"},
        {"002", "Deposito", "C"},
        {"003", "OS", "D"},
        {"004", "Pgto em Dinheiro", "C"},
        {"005", "Deposito Cliente", "C"},
        {"020", "Saldo a Receber", "C"},
        {"021", "Pagamento Fornecedor", "D"},
        {"051", "Frete", "C"},
        {"052", "Comissao Frete", "D"},
        {"053", "Comissao Frete Motorista", "C"},
        {"071", "Reajuste de Débitos Vencidos", "D"},
        {"072", "Baixa de Notas", "C"},
        {"073", "Crédito de Pagamento", "C"},
        {"074", "Desconto", "C"},
        {"075", "Juros", "D"},
    };
    for (const auto& e : esperados) {
        SCOPED_TRACE(e.codigo);
        // Checked before the lookups below, since operator[] on a const QMap gives an empty
        // Historico for an absent code.
        ASSERT_TRUE(gravados.contains(e.codigo));
        EXPECT_EQ(gravados[e.codigo].descricao, QString::fromUtf8(e.descricao));
        EXPECT_EQ(gravados[e.codigo].tipo, e.tipo);
    }
    // Only the presence of 019 is required; its description and type are not compared.
    EXPECT_TRUE(gravados.contains("019"));
    EXPECT_EQ(gravados.size(), int(HistoricosFixos::Gravados.size()));
    // Ledger sheets find a row's sign by its description: no two may share one.
    QSet<QString> descricoes;
    // Lower case makes names differing only in case collide: "Frete" and "FRETE" would leave the
    // set one smaller than the map.
    for (const Historico& h : gravados) descricoes.insert(h.descricao.toLower());
    EXPECT_EQ(descricoes.size(), gravados.size());
}

TEST(HistoricosFixos, AnInstallationsOwnHistoryIsKeptAndTheMissingOnesAdded) {
    BancoDeTeste teste;
    db::Database& banco = teste.banco();
    grava(banco, "Historico", {{"Codigo", "051"}, {"Descricao", QStringLiteral("Frete Próprio")}, {"Tipo", "C"}});

    GravaHistoricosFixos(banco);
    // The second run meets a table already filled and must change nothing.
    GravaHistoricosFixos(banco);

    const QMap<QString, Historico> gravados = historicos(banco);
    EXPECT_EQ(gravados.size(), int(HistoricosFixos::Gravados.size()));
    EXPECT_EQ(gravados["051"].descricao, QStringLiteral("Frete Próprio"));
    EXPECT_EQ(gravados["052"].tipo, "D");
}

// A waybill's first postings already count with their sign.
TEST(HistoricosFixos, TheVehicleBalanceSignsTheWaybillPostings) {
    BancoDeTeste teste;
    db::Database& banco = teste.banco();
    GravaHistoricosFixos(banco);
    lancaVeiculo(banco, "500001", HistoricosFixos::Frete.Codigo.toString(), "1.000,00");
    lancaVeiculo(banco, "500002", HistoricosFixos::ComissaoFrete.Codigo.toString(), "120,00");
    // Frete counts as credit and ComissaoFrete as debit: 1000 - 120 = 880. Unsigned, the sum would
    // be 1120.
    EXPECT_EQ(SaldoVeiculo("ABC1234"), Currency::fromUnits(880));
}
