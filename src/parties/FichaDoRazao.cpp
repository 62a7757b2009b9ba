/*
 * Builds a party's sheet in one ordered pass over its ledger, carrying a running balance from the
 * first movement to the last. RazaoDaFicha supplies the table and column names put into the SQL
 * text, while the party and the dates are bound as parameters.
 */
#include "parties/FichaDoRazao.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {

// The history's type is compared here, letter case included: only "D" is a debit.
bool credito(const db::Recordset& rs) {
    // Achado is the joined history's own key, so it is Null when the LEFT JOIN found no history.
    return !rs["Achado"].isNull() && rs["Tipo"].toString() != QStringLiteral("D");
}

}  // namespace

FichaDeLancamentos LeFichaDoRazao(const db::Database& banco, const RazaoDaFicha& razao, const QString& parte,
                                  const QDate& inicio, const QDate& fim, Currency* saldoDoRazao) {
    FichaDeLancamentos ficha;
    ficha.saldoSoComLancamentos = true;
    const QString sql =
        QStringLiteral("SELECT L.Processamento, L.%1 AS CodigoFicha, L.DescHistorico, L.Valor, L.Observacoes, "
                       "H.Codigo AS Achado, H.Tipo FROM %2 L LEFT JOIN Historico H ON H.Codigo = L.Historico "
                       "WHERE L.%3 = ? ORDER BY L.Processamento, CodigoFicha")
            .arg(QString::fromLatin1(razao.campoCodigo), QString::fromLatin1(razao.tabela),
                 QString::fromLatin1(razao.campoParte));
    Currency saldo;
    Currency saldoDoPeriodo;
    for (db::Recordset rs = banco.openRecordset(sql, {parte}); !rs.eof(); rs.moveNext()) {
        // To the cent the line shows: the balances and totals add up on it.
        const Currency valor = rs["Valor"].toCurrency().rounded(2);
        const bool entra = credito(rs);
        saldo += entra ? valor : -valor;
        const QDate data = rs["Processamento"].toDate();
        // Skips rather than stops: saldo must run to the end of the ledger for saldoDoRazao.
        if (data > fim) continue;
        saldoDoPeriodo = saldo;
        // With a credit of 100 before the period, a debit of 30 in it and a credit of 50 after it,
        // saldoAnterior is 100, ficha.saldo 70 and saldoDoRazao 120.
        if (data < inicio) {
            ++ficha.anteriores;
            ficha.saldoAnterior = saldo;
            continue;
        }
        (entra ? ficha.totalCredito : ficha.totalDebito) += valor;
        ficha.lancamentos.push_back({data, rs["CodigoFicha"].toString(), rs["DescHistorico"].toString(), valor, entra,
                                     rs["Observacoes"].toString(), saldo});
    }
    ficha.saldo = saldoDoPeriodo;
    if (saldoDoRazao) *saldoDoRazao = saldo;
    return ficha;
}

bool TemLancamentoNoPeriodo(const db::Database& banco, const RazaoDaFicha& razao, const QString& parte,
                            const QDate& inicio, const QDate& fim) {
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ? AND Processamento >= ? AND Processamento <= ?")
                            .arg(QString::fromLatin1(razao.campoParte), QString::fromLatin1(razao.tabela));
    // One row is enough, so nothing is read beyond the first end-of-file test.
    return !banco.openRecordset(sql, {parte, inicio, fim}).eof();
}
