/*
 * Builds a customer's ledger sheet in two reads of LancCliente. Entries before the period are only
 * summed, into the opening balance; entries within it are listed, each with the balance after it.
 * Both reads add to the same credit and debit totals, so the closing balance equals totalCredito
 * less totalDebito.
 */
#include "receivables/FichaCliente.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {

// Shared by both reads, so that they join the history alike. An inner join would drop an entry
// whose history is not stored, and its amount would vanish from the balances.
const QString DoCliente = QStringLiteral(
    " FROM LancCliente L LEFT JOIN Historico H ON H.Codigo = L.Historico WHERE L.Cliente = ?");

}  // namespace

FichaDoCliente LeFichaDoCliente(const db::Database& banco, const QString& cliente, const QDate& inicio,
                                const QDate& fim) {
    FichaDoCliente ficha;
    // Every amount counts to the cent its line shows, earlier ones too, so
    // that the balances and totals add up on the lines.
    db::Recordset antes = banco.openRecordset(
        QStringLiteral("SELECT L.Valor, H.Tipo") + DoCliente + QStringLiteral(" AND L.Processamento < ?"),
        {cliente, inicio});
    for (; !antes.eof(); antes.moveNext()) {
        ++ficha.anteriores;
        (antes["Tipo"].toString() == QStringLiteral("C") ? ficha.totalCredito : ficha.totalDebito) +=
            antes["Valor"].toCurrency().rounded(2);
    }
    // With earlier credits of 500,00 and debits of 120,00 the sheet opens at 380,00; a first debit
    // of 80,00 in the period then shows 300,00 on its line.
    ficha.saldoAnterior = ficha.totalCredito - ficha.totalDebito;
    Currency saldo = ficha.saldoAnterior;

    // Entries of one day come in the order of their code.
    db::Recordset rs = banco.openRecordset(
        QStringLiteral("SELECT L.Processamento, L.Valor, L.Observacoes, "
                       "CASE WHEN L.Codigo IS NULL OR L.Codigo = '' THEN L.Codigo2 ELSE L.Codigo END AS CodigoFicha, "
                       "H.Tipo, H.Descricao") +
            DoCliente +
            QStringLiteral(" AND L.Processamento >= ? AND L.Processamento <= ? ORDER BY L.Processamento, CodigoFicha"),
        {cliente, inicio, fim});
    for (; !rs.eof(); rs.moveNext()) {
        LancamentoDaFicha l;
        l.data = rs["Processamento"].toDate();
        l.codigo = rs["CodigoFicha"].toString();
        l.historico = rs["Descricao"].toString();
        l.valor = rs["Valor"].toCurrency().rounded(2);
        l.credito = rs["Tipo"].toString().compare(QStringLiteral("C"), Qt::CaseInsensitive) == 0;
        l.observacoes = rs["Observacoes"].toString();
        if (l.credito) {
            saldo += l.valor;
            ficha.totalCredito += l.valor;
        } else {
            saldo -= l.valor;
            ficha.totalDebito += l.valor;
        }
        // Set after the entry is counted, so the line shows the balance it leaves behind.
        l.saldo = saldo;
        ficha.lancamentos.push_back(l);
    }
    ficha.saldo = saldo;
    return ficha;
}

int ContaLancamentosDoCliente(const db::Database& banco, const QString& cliente, const QDate& inicio,
                              const QDate& fim) {
    db::Recordset rs = banco.openRecordset(
        QStringLiteral("SELECT COUNT(*) AS n FROM LancCliente WHERE Cliente = ? AND Processamento >= ? AND "
                       "Processamento <= ?"),
        {cliente, inicio, fim});
    // COUNT without grouping gives one row even when nothing matches, so the row is read without
    // testing eof.
    return rs["n"].value().toInt();
}
