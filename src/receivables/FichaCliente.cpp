#include "receivables/FichaCliente.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {

const QString DoCliente = QStringLiteral(
    " FROM LancCliente L LEFT JOIN Historico H ON H.Codigo = L.Historico WHERE L.Cliente = ?");

}  // namespace

FichaDoCliente LeFichaDoCliente(const db::Database& banco, const QString& cliente, const QDate& inicio,
                                const QDate& fim) {
    FichaDoCliente ficha;
    db::Recordset antes = banco.openRecordset(
        QStringLiteral("SELECT COUNT(*) AS Registros, "
                       "SUM(CASE WHEN H.Tipo = 'C' THEN L.Valor ELSE 0 END) AS TotalC, "
                       "SUM(CASE WHEN H.Tipo = 'C' THEN 0 ELSE L.Valor END) AS TotalD") +
            DoCliente + QStringLiteral(" AND L.Processamento < ?"),
        {cliente, inicio});
    ficha.anteriores = antes["Registros"].value().toInt();
    auto soma = [&](const char* campo) {
        return antes[campo].isNull() ? Currency() : antes[campo].toCurrency();
    };
    ficha.totalCredito = soma("TotalC");
    ficha.totalDebito = soma("TotalD");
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
        l.valor = rs["Valor"].isNull() ? Currency() : rs["Valor"].toCurrency();
        l.credito = rs["Tipo"].toString().compare(QStringLiteral("C"), Qt::CaseInsensitive) == 0;
        l.observacoes = rs["Observacoes"].toString();
        if (l.credito) {
            saldo += l.valor;
            ficha.totalCredito += l.valor;
        } else {
            saldo -= l.valor;
            ficha.totalDebito += l.valor;
        }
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
    return rs["n"].value().toInt();
}
