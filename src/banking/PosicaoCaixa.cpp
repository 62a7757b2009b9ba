/*
 * Works out each money position by running one SUM query per term through termo and adding or
 * subtracting the results. Days travel as query parameters, while column names, sign expressions
 * and lists of history codes are written into the SQL text. The balances before a day compare with
 * <, the positions up to a day with <=, and the day totals with =, so a caller must pick the
 * function by whether the day itself counts.
 */
#include "banking/PosicaoCaixa.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "registries/HistoricosFixos.h"

#include <QDate>
#include <QStringList>

namespace {

// One aggregate over the day; no row, or a sum over no rows, is zero.
Currency termo(const db::Database& banco, const QString& sql, const QVariantList& parametros) {
    // The figure is read by position, from the first column, so the alias Total in the queries
    // plays no part here.
    db::Recordset rs = banco.openRecordset(sql, parametros);
    // Being at both ends at once means that the recordset is empty, and this must be known before
    // the field is read. SUM gives null when no row matches or when every amount is null.
    if ((rs.bof() && rs.eof()) || rs.field(0).isNull()) return Currency();
    return rs.field(0).toCurrency();
}

// The codes as a list for IN ( ... ); they are the program's own constants.
template <size_t N>
QString lista(const std::array<QStringView, N>& codigos) {
    // A placeholder stands for a single value, so the list has to be written into the SQL: codes A
    // and B give 'A','B'. Quotes inside a code are not doubled.
    QStringList itens;
    for (QStringView codigo : codigos) itens << QLatin1Char('\'') + codigo.toString() + QLatin1Char('\'');
    return itens.join(QLatin1Char(','));
}

// A received cheque's amount is kept as text; one that is no number counts nothing.
const QString ValorDoCheque = QStringLiteral("CASE WHEN IsNumeric(Valor) <> 0 THEN CCur(Valor) ELSE 0 END");
// A credit history adds, any other type, or none, subtracts.
const QString Sinal = QStringLiteral("CASE WHEN H.Tipo = 'C' THEN 1 ELSE -1 END");

// Rebuilds what was held on a past day: a cheque settled on the 12th still counts for the 10th,
// but no longer for the 12th, since Pagamento must be later than the day. campoData is a column
// name that goes into the SQL text, and the day is bound twice, once for each placeholder.
Currency chequesEmCarteira(const db::Database& banco, const QDate& dia, const QString& campoData) {
    return termo(banco,
                 QStringLiteral("SELECT SUM(%1) AS Total FROM ChequeC WHERE %2 <= ? AND "
                                "(Baixado = 'N' OR (Baixado = 'S' AND Pagamento > ?))")
                     .arg(ValorDoCheque, campoData),
                 {dia, dia});
}

// Gives the plain sum, whatever the history's type; the caller applies the sign.
Currency caixaPorHistorico(const db::Database& banco, const QDate& dia, QStringView historico) {
    return termo(banco, QStringLiteral("SELECT SUM(Valor) AS Total FROM LancCaixa WHERE Processamento <= ? AND Historico = ?"),
                 {dia, historico.toString()});
}

}  // namespace

Currency SaldoCaixaAntesDe(const db::Database& banco, const QDate& dia) {
    using namespace HistoricosFixos;
    // Each column is made zero on its own, because one null would make the whole row's expression
    // null and SUM would skip it. With Valor 100, no Deposito and Desconto 5, the row counts 95.
    Currency saldo = termo(banco,
                           QStringLiteral("SELECT SUM(COALESCE(Valor, 0) - COALESCE(Deposito, 0) - COALESCE(Desconto, 0)) "
                                          "AS Total FROM NotaBaixa WHERE Processamento < ?"),
                           {dia});
    // The sign comes from the joined Historico row, so an entry whose history is not registered
    // drops out of the sum. Only the listed histories count.
    saldo += termo(banco,
                   QStringLiteral("SELECT SUM(%1 * L.Valor) AS Total FROM LancCaixa AS L "
                                  "INNER JOIN Historico AS H ON L.Historico = H.Codigo "
                                  "WHERE L.Processamento < ? AND L.Historico IN (%2)")
                       .arg(Sinal, lista(CaixaDoExtratoDia)),
                   {dia});
    saldo -= termo(banco,
                   QStringLiteral("SELECT SUM(COALESCE(EmDinheiro, 0) + COALESCE(EmOutros, 0) + COALESCE(EmCheque, 0)) "
                                  "AS Total FROM ContaPagarBaixa WHERE Data < ?"),
                   {dia});
    // Bank entries are placed by Data, whereas the cash book above goes by Processamento. Here the
    // list excludes, so a newly registered history counts until it is added to the list.
    saldo += termo(banco,
                   QStringLiteral("SELECT SUM(%1 * L.Valor) AS Total FROM LancContaCorrente AS L "
                                  "INNER JOIN Historico AS H ON L.Historico = H.Codigo "
                                  "WHERE L.Data < ? AND L.Historico NOT IN (%2)")
                       .arg(Sinal, lista(ForaDoSaldoAnteriorBanco)),
                   {dia});
    return saldo;
}

// Differs from SaldoCaixaAntesDe in more than its lists: it starts from sales, adds Deposito
// instead of taking it off, ignores the bank entries and leaves EmOutros out of the payables.
Currency SaldoCaixaAntesDoFechamento(const db::Database& banco, const QDate& dia) {
    using namespace HistoricosFixos;
    // Dinheiro1 only decides whether the sale counts; the amount comes from Valor1. A sale with a
    // null Dinheiro1 is left out, as the comparison is not true for it.
    Currency saldo = termo(
        banco, QStringLiteral("SELECT SUM(Valor1) AS Total FROM Venda WHERE Data < ? AND Dinheiro1 <> 0"), {dia});
    saldo += termo(banco,
                   QStringLiteral("SELECT SUM(COALESCE(Dinheiro, 0) + COALESCE(Cheque, 0) + COALESCE(Cartao, 0) + "
                                  "COALESCE(Deposito, 0) + COALESCE(Outros, 0)) AS Total FROM NotaBaixa "
                                  "WHERE Processamento < ?"),
                   {dia});
    // The list names the histories to leave out, the reverse of the cash-book term in
    // SaldoCaixaAntesDe, so an unlisted history enters this balance by itself.
    saldo += termo(banco,
                   QStringLiteral("SELECT SUM(%1 * L.Valor) AS Total FROM LancCaixa AS L "
                                  "INNER JOIN Historico AS H ON L.Historico = H.Codigo "
                                  "WHERE L.Processamento < ? AND L.Historico NOT IN (%2)")
                       .arg(Sinal, lista(ForaDoFechamentoCaixa)),
                   {dia});
    saldo -= termo(banco,
                   QStringLiteral("SELECT SUM(COALESCE(EmDinheiro, 0) + COALESCE(EmCheque, 0)) AS Total "
                                  "FROM ContaPagarBaixa WHERE Data < ?"),
                   {dia});
    return saldo;
}

Currency ChequesEmCarteiraAte(const db::Database& banco, const QDate& dia) {
    return chequesEmCarteira(banco, dia, QStringLiteral("Processamento"));
}

// A cheque entered on the 1st and due on the 20th is missing here for the 10th, though
// ChequesEmCarteiraAte already counts it.
Currency ChequesParaDepositoAte(const db::Database& banco, const QDate& dia) {
    return chequesEmCarteira(banco, dia, QStringLiteral("Vencimento"));
}

// Goes by the present Baixado mark alone, without the look at Pagamento that chequesEmCarteira
// takes. The due date is compared with the entry date and not with the day asked for.
Currency ChequesPreDatadosAte(const db::Database& banco, const QDate& dia) {
    return termo(banco,
                 QStringLiteral("SELECT SUM(%1) AS Total FROM ChequeC WHERE Processamento <= ? AND Baixado = 'N' "
                                "AND Processamento < Vencimento")
                     .arg(ValorDoCheque),
                 {dia});
}

Currency ChequesDevolvidosAte(const db::Database&, const QDate&) { return Currency(); }

Currency ContasAPagarAte(const db::Database& banco, const QDate& dia) {
    return termo(banco, QStringLiteral("SELECT SUM(ValorAtual) AS Total FROM ContaPagar WHERE Data <= ? AND Baixado = 'N'"),
                 {dia});
}

// A note of 200 with no interest recorded and 50 paid counts 150.
Currency ContasAReceberAte(const db::Database& banco, const QDate& dia) {
    return termo(banco,
                 QStringLiteral("SELECT SUM(Valor + COALESCE(Juros, 0) - COALESCE(ValorPago, 0)) AS Total FROM Nota "
                                "WHERE Vencimento <= ? AND Baixado = 'N'"),
                 {dia});
}

// Takes the same two ways of paying as SaldoCaixaAntesDoFechamento; EmNota and EmOutros stay out.
Currency ContasPagasNoDia(const db::Database& banco, const QDate& dia) {
    return termo(banco,
                 QStringLiteral("SELECT SUM(COALESCE(EmDinheiro, 0) + COALESCE(EmCheque, 0)) AS Total "
                                "FROM ContaPagarBaixa WHERE Data = ?"),
                 {dia});
}

Currency SaldoCaixaAte(const db::Database& banco, const QDate& dia) {
    // A single column needs no COALESCE: SUM passes over nulls, and termo turns a sum of nothing
    // but nulls into zero.
    Currency saldo = termo(
        banco, QStringLiteral("SELECT SUM(Dinheiro) AS Total FROM NotaBaixa WHERE Processamento <= ?"), {dia});
    saldo -= termo(banco, QStringLiteral("SELECT SUM(EmDinheiro) AS Total FROM ContaPagarBaixa WHERE Data <= ?"), {dia});
    // Runs one query per listed history. Entries of 80 under a history listed with sign -1 lower
    // the balance by 80, even if the history's own type would add them.
    for (const HistoricosFixos::ParcelaDoCaixa& parcela : HistoricosFixos::CaixaEmMaos)
        saldo += caixaPorHistorico(banco, dia, parcela.Codigo) * parcela.Sinal;
    return saldo;
}

// Wider than the closing's balance on both sides, with Carteira among the receipts and EmNota and
// EmOutros among the payments, but it reads neither the cash book nor the bank entries.
Currency SaldoMovimentoAte(const db::Database& banco, const QDate& dia) {
    Currency saldo = termo(
        banco, QStringLiteral("SELECT SUM(Valor1) AS Total FROM Venda WHERE Data <= ? AND Dinheiro1 <> 0"), {dia});
    saldo += termo(banco,
                   QStringLiteral("SELECT SUM(COALESCE(Dinheiro, 0) + COALESCE(Cheque, 0) + COALESCE(Cartao, 0) + "
                                  "COALESCE(Deposito, 0) + COALESCE(Carteira, 0) + COALESCE(Outros, 0)) AS Total "
                                  "FROM NotaBaixa WHERE Processamento <= ?"),
                   {dia});
    saldo -= termo(banco,
                   QStringLiteral("SELECT SUM(COALESCE(EmDinheiro, 0) + COALESCE(EmCheque, 0) + COALESCE(EmNota, 0) + "
                                  "COALESCE(EmOutros, 0)) AS Total FROM ContaPagarBaixa WHERE Data <= ?"),
                   {dia});
    return saldo;
}

Currency TotalSomadoAoCaixaNoDia(const db::Database& banco, const QDate& dia) {
    return termo(banco, QStringLiteral("SELECT SUM(Valor) AS Total FROM LancCaixa WHERE Processamento = ? AND Historico = ?"),
                 {dia, HistoricosFixos::SomadoAoCaixaNoFechamento.toString()});
}
