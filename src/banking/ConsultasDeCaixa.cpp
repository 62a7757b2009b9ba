/*
 * Builds SQL fragments and runs the sums behind the cash figures as they stood at the end of a
 * day. Soma wraps an expression in an aggregate query that Total reads, and the cheque and cash
 * functions call it with fixed tables and conditions. Expressions, tables and conditions are
 * joined into the SQL text, while days and history codes go as parameters, whose order must follow
 * the question marks.
 */
#include "banking/ConsultasDeCaixa.h"

#include "core/Consultas.h"
#include "core/Formatacao.h"
#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/value/BrazilianText.h"
#include "platform/value/Currency.h"
#include "registries/HistoricosFixos.h"

namespace ConsultasDeCaixa {

QString Numero(const QString& campo) {
    return QStringLiteral("CASE WHEN IsNumeric(%1) THEN %1 ELSE 0 END").arg(campo);
}

QString NumeroDeTexto(const QString& campo) {
    return QStringLiteral("CASE WHEN IsNumeric(%1) THEN CCur(%1) ELSE 0 END").arg(campo);
}

QString Sinal(const QString& tipo) { return QStringLiteral("CASE WHEN %1 = 'C' THEN 1 ELSE -1 END").arg(tipo); }

QString Formatado(const QString& codigo, const QString& formato) {
    return br::isNumeric(codigo) ? FormataCampo(codigo, formato) : codigo;
}

QString Nome(const QString& campo, const QString& tabela, const QString& codigo) {
    const QVariant valor = BuscaCampo(campo, tabela, QStringLiteral("Codigo"), codigo, QVariant());
    return valor.isNull() ? QString() : valor.toString();
}

Currency Total(const QString& sql, const QVariantList& parametros) {
    db::Recordset rs = Sessao().BancoDados.openRecordset(sql, parametros);
    // SUM over no rows still returns one row, holding Null, so testing for the end of the
    // recordset is not enough.
    if (rs.eof() || rs["Total"].isNull()) return Currency();
    return rs["Total"].toCurrency();
}

Currency Soma(const QString& expressao, const QString& origem, const QString& condicao, const QVariantList& parametros) {
    return Total(QStringLiteral("SELECT SUM(%1) AS Total FROM %2 WHERE %3").arg(expressao, origem, condicao), parametros);
}

Currency SomaEmCentavos(const QString& expressao, const QString& origem, const QString& condicao,
                        const QVariantList& parametros) {
    db::Recordset rs = Sessao().BancoDados.openRecordset(
        QStringLiteral("SELECT %1 AS Valor FROM %2 WHERE %3").arg(expressao, origem, condicao), parametros);
    Currency soma;
    // Rows are added here and not by SUM because each is rounded first: two rows of 1,004 give
    // 2,00, while their sum rounded once would be 2,01.
    for (; !rs.eof(); rs.moveNext()) soma += rs["Valor"].toCurrency().rounded(2);
    return soma;
}

namespace {

// Takes the day twice. A cheque entered on the 5th and settled on the 10th is held on the 9th but
// no longer on the 10th. The parentheses around the OR make a condition appended with AND apply to
// open and settled cheques alike.
const QString EmMaos = QStringLiteral("DataLancamento <= ? AND (Baixado = 'N' OR (Baixado = 'S' AND DataBaixa > ?))");

}  // namespace

Currency ChequesEmMaos(const QString& valor, const QDate& dia) {
    return Soma(valor, QStringLiteral("ChequeC"), EmMaos, {dia, dia});
}

Currency ChequesDevidosEmMaos(const QString& valor, const QDate& dia) {
    // The third day belongs to the appended Vencimento test and so comes last.
    return Soma(valor, QStringLiteral("ChequeC"), EmMaos + QStringLiteral(" AND Vencimento <= ?"), {dia, dia, dia});
}

Currency ChequesPreDatadosEmMaos(const QString& valor, const QDate& dia) {
    return Soma(valor, QStringLiteral("ChequeC"), EmMaos + QStringLiteral(" AND Processamento < Vencimento"), {dia, dia});
}

// The history's code decides the sign here, not its type.
Currency HistoricosDoCaixaAte(const QString& valor, const QDate& dia) {
    Currency saldo;
    for (const HistoricosFixos::ParcelaDoCaixa& parcela : HistoricosFixos::CaixaEmMaos) {
        const Currency soma = Soma(valor, QStringLiteral("LancCaixa"),
                                   QStringLiteral("DataLancamento <= ? AND Historico = ?"), {dia, parcela.Codigo.toString()});
        // The sign belongs to the code and multiplies its whole sum, which is why each code has
        // its own query.
        saldo += soma * parcela.Sinal;
    }
    return saldo;
}

Currency DinheiroMovimentadoAte(const QString& valorDoHistorico, const QDate& dia) {
    // With 500,00 received, 120,00 paid and histories netting -30,00, the result is 350,00. The
    // two cash columns are guarded here by Numero; the history expression is used just as the
    // caller wrote it.
    Currency saldo = Soma(Numero(QStringLiteral("Dinheiro")), QStringLiteral("NotaBaixa"),
                          QStringLiteral("DataLancamento <= ?"), {dia});
    saldo -= Soma(Numero(QStringLiteral("EmDinheiro")), QStringLiteral("ContaPagarBaixa"), QStringLiteral("DataLancamento <= ?"),
                  {dia});
    return saldo + HistoricosDoCaixaAte(valorDoHistorico, dia);
}

}  // namespace ConsultasDeCaixa
