/*
 * Reads what is still open on customer notes and supplier titles: each query takes the rows not
 * yet settled up to, or on, a given day and copies them into plain structs. Two private queries do
 * the grouped work, one behind both receivable functions and one behind both payable ones; the
 * public functions differ only in the flag or comparison they pass. The list of single titles has
 * a query of its own. No state is kept between calls, and a day with nothing open gives an empty
 * vector.
 */
#include "gestao/ContasEmAberto.h"

#include "core/DevidoDaNota.h"
#include "core/DevidoDoTitulo.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {

std::vector<ContaReceber> contasReceber(const db::Database& banco, const QDate& dia, bool porCliente) {
    const QString chave = porCliente ? QStringLiteral("C.Uf, N.Cliente") : QStringLiteral("C.Uf");
    // The four texts go into one arg() call, which fills the markers in a single pass; chained
    // calls could take a percent sign inside inserted SQL for a marker. %4 stands twice so that
    // grouping and order share the same key.
    db::Recordset rs = banco.openRecordset(
        QStringLiteral("SELECT C.Uf AS Uf, %1 AS Cliente, SUM(%2) AS Total2, SUM(%3) AS Total "
                       "FROM Nota AS N LEFT JOIN Clientes AS C ON C.Codigo = N.Cliente "
                       "WHERE N.Baixado = 'N' AND N.Vencimento <= ? GROUP BY %4 ORDER BY %4")
            .arg(porCliente ? QStringLiteral("N.Cliente") : QStringLiteral("''"),
                 AbertoDaNotaNaConsulta(QStringLiteral("N")), DevidoDaNotaNaConsulta(QStringLiteral("N")), chave),
        {dia});
    std::vector<ContaReceber> contas;
    // The struct is filled by position: the column Total2, without interest, lands in total, and
    // Total, with interest, in totalJuros. Changing the order of the fields would swap the amounts
    // with no compile error.
    for (; !rs.eof(); rs.moveNext())
        contas.push_back({rs["Uf"].toString(), rs["Cliente"].toString(), rs["Total2"].toCurrency(),
                          rs["Total"].toCurrency()});
    return contas;
}

// `dataDoTitulo` is the comparison placed between the due date and the bound day, "<=" or "=". It
// becomes part of the SQL text, so it must stay a literal of this code.
std::vector<ContaPagarFornecedor> porFornecedor(const db::Database& banco, const QString& dataDoTitulo,
                                                const QDate& dia) {
    // Rows are grouped by supplier code alone, so MAX reduces the descriptions and observations to
    // one each. With Duplicatas above 1, the observation is just the greatest text among the
    // titles.
    db::Recordset rs = banco.openRecordset(
        QStringLiteral("SELECT Fornecedor, MAX(DescFornecedor) AS DescFornecedor, SUM(%1) AS Total, "
                       "COUNT(*) AS Duplicatas, MAX(Observacao) AS Observacao FROM ContaPagar "
                       "WHERE Baixado = 'N' AND Data %2 ? GROUP BY Fornecedor ORDER BY Fornecedor")
            .arg(QString::fromLatin1(DevidoNaConsulta), dataDoTitulo),
        {dia});
    std::vector<ContaPagarFornecedor> contas;
    for (; !rs.eof(); rs.moveNext())
        contas.push_back({rs["Fornecedor"].toString(), rs["DescFornecedor"].toString(), rs["Total"].toCurrency(),
                          rs["Duplicatas"].toInt(), rs["Observacao"].toString()});
    return contas;
}

}  // namespace

std::vector<ContaReceber> ContasReceberEstado(const db::Database& banco, const QDate& dia) {
    return contasReceber(banco, dia, false);
}

std::vector<ContaReceber> ContasReceberCliente(const db::Database& banco, const QDate& dia) {
    return contasReceber(banco, dia, true);
}

std::vector<ContaPagarTitulo> ContasPagarTitulo(const db::Database& banco, const QDate& dia) {
    // Controle is not returned; it only settles the order of titles of one supplier due on the
    // same day.
    db::Recordset rs = banco.openRecordset(
        QStringLiteral("SELECT Fornecedor, DescFornecedor, Data, %1 AS Devido, Observacao FROM ContaPagar "
                       "WHERE Baixado = 'N' AND Data <= ? ORDER BY Data, Fornecedor, Controle")
            .arg(QString::fromLatin1(DevidoNaConsulta)),
        {dia});
    std::vector<ContaPagarTitulo> contas;
    for (; !rs.eof(); rs.moveNext())
        contas.push_back({rs["Fornecedor"].toString(), rs["DescFornecedor"].toString(), rs["Data"].toDate(),
                          rs["Devido"].toCurrency(), rs["Observacao"].toString()});
    return contas;
}

std::vector<ContaPagarFornecedor> ContasPagarFornecedor(const db::Database& banco, const QDate& dia) {
    return porFornecedor(banco, QStringLiteral("<="), dia);
}

std::vector<ContaPagarFornecedor> ContasPagarFornecedor2(const db::Database& banco, const QDate& dia) {
    return porFornecedor(banco, QStringLiteral("="), dia);
}
