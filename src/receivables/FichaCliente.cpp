#include "receivables/FichaCliente.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "shell/LinhaDeRelatorio.h"

namespace {

constexpr int LarguraDaLinha = 93;

const QString DoCliente = QStringLiteral(
    " FROM LancCliente L LEFT JOIN Historico H ON H.Codigo = L.Historico WHERE L.Cliente = ?");

QString esquerda(const QString& texto, int largura) { return texto.left(largura).leftJustified(largura, u' '); }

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

QString LinhaDeTotaisDaFicha(const FichaDoCliente& ficha) {
    return QStringLiteral("Total Débito...: ") + relatorio::CelulaValor(ficha.totalDebito, 10) + QString(6, u' ') +
           QStringLiteral("Total Crédito..: ") + relatorio::CelulaValor(ficha.totalCredito, 10) + QString(6, u' ') +
           QStringLiteral("Saldo Total....: ") + relatorio::CelulaValor(ficha.saldo, 10);
}

QStringList LinhasDaFicha(const FichaDoCliente& ficha) {
    QStringList linhas;
    const QString vazio(11, u' ');
    if (ficha.anteriores > 0 && !ficha.lancamentos.empty()) {
        linhas << QString(10, u' ') + QStringLiteral(" |        - ") + esquerda(QStringLiteral("SALDO ACUMULADO"), 31) +
                      QStringLiteral("| ") + vazio + QStringLiteral(" | ") + vazio + QStringLiteral(" | ") +
                      relatorio::CelulaValor(ficha.saldoAnterior, 10);
        linhas << QString();
    }
    for (const LancamentoDaFicha& l : ficha.lancamentos) {
        const QString inicio = esquerda(l.data.toString(QStringLiteral("dd/MM/yyyy")), 10) + QStringLiteral(" | ") +
                               esquerda(l.codigo, 6) + QStringLiteral(" - ") + esquerda(l.historico, 31) +
                               QStringLiteral("| ");
        if (l.credito)
            linhas << inicio + vazio + QStringLiteral(" | ") + relatorio::CelulaValor(l.valor, 10) + QStringLiteral("+ | ") +
                          relatorio::CelulaValor(l.saldo, 10);
        else
            linhas << inicio + relatorio::CelulaValor(l.valor, 10) + QStringLiteral("- | ") + vazio + QStringLiteral(" | ") +
                          relatorio::CelulaValor(l.saldo, 10);
        if (!l.observacoes.isEmpty()) linhas << l.observacoes;
        linhas << QString();
    }
    const QString regua(LarguraDaLinha, u'-');
    linhas << regua << LinhaDeTotaisDaFicha(ficha) << regua;
    return linhas;
}
