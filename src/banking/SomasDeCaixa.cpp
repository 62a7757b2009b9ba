/*
 * Works out each money position as one or more SQL sums, combined in Currency. The helpers put
 * together the text of amounts and conditions, and the query functions of ConsultasDeCaixa receive
 * it with the day as a bound value. A balance before a day compares with "<", a position up to a
 * day with "<=", so the day itself counts only in the second.
 */
#include "banking/SomasDeCaixa.h"

#include "banking/ConsultasDeCaixa.h"
#include "core/DevidoDaNota.h"
#include "core/DevidoDoTitulo.h"
#include "platform/value/Currency.h"
#include "registries/HistoricosFixos.h"

#include <QStringList>

using namespace ConsultasDeCaixa;

namespace {

// The sum of several amount columns, each counted as 0 when it holds no number.
QString Parcelas(std::initializer_list<const char*> campos) {
    // Each column is converted before the addition because in SQL one Null term makes the whole
    // sum Null: a row with 50 in cash and a Null cheque would otherwise lose its 50.
    QStringList termos;
    for (const char* campo : campos) termos << Numero(QString::fromLatin1(campo));
    return termos.join(QStringLiteral(" + "));
}

const QString CaixaComHistorico =
    QStringLiteral("LancCaixa AS L INNER JOIN Historico AS H ON L.Historico = H.Codigo");
const QString BancoComHistorico =
    QStringLiteral("LancContaCorrente AS L INNER JOIN Historico AS H ON L.Historico = H.Codigo");

QString ValorComSinal() { return Numero(QStringLiteral("L.Valor")) + QStringLiteral(" * ") + Sinal(QStringLiteral("H.Tipo")); }

// The comparison goes in as text: "<" gives "Data < ? AND Dinheiro1 <> 0". Dinheiro1 only selects
// the sales, Null leaving the row out as 0 does; the amount added is Valor1.
Currency VendasAVista(const QString& condicaoDeData, const QDate& dia) {
    return Soma(QStringLiteral("Valor1"), QStringLiteral("Venda"),
                QStringLiteral("Data %1 ? AND Dinheiro1 <> 0").arg(condicaoDeData), {dia});
}

}  // namespace

namespace ExtratoDoDia {

Currency SaldoCaixaAntesDe(const QDate& dia) {
    Currency saldo;
    saldo += Soma(Numero("Valor") + " - " + Numero("Deposito") + " - " + Numero("Desconto"), "NotaBaixa",
                  "DataLancamento < ?", {dia});
    // The day is first in the list because its mark comes first in the condition. EmCodigos works
    // on the same list, so it gets its own statement: C++ does not fix the order in which the
    // arguments of the Soma call are evaluated.
    QVariantList caixa{dia};
    const QString doCaixa = EmCodigos("H.Codigo", HistoricosFixos::CaixaDoExtratoDia, caixa);
    saldo += Soma(ValorComSinal(), CaixaComHistorico, "L.DataLancamento < ? AND " + doCaixa, caixa);
    saldo -= Soma(Parcelas({"EmDinheiro", "EmOutros", "EmCheque"}), "ContaPagarBaixa", "DataLancamento < ?", {dia});
    QVariantList banco{dia};
    // The bank part leaves out the listed histories, while the cash-book part above takes in only
    // the listed ones. A new history therefore counts here at once, but there only when added to
    // its list.
    const QString foraDoBanco = EmCodigos("H.Codigo", HistoricosFixos::ForaDoSaldoAnteriorBanco, banco);
    saldo += Soma(ValorComSinal(), BancoComHistorico, "L.DataLancamento < ? AND NOT " + foraDoBanco, banco);
    return saldo;
}

Currency ChequesEmCarteiraAte(const QDate& dia) {
    return ChequesEmMaos(NumeroDeTexto(QStringLiteral("Valor")), dia);
}

Currency ChequesParaDepositoAte(const QDate& dia) {
    return ChequesDevidosEmMaos(NumeroDeTexto(QStringLiteral("Valor")), dia);
}

Currency ChequesPreDatadosAte(const QDate& dia) {
    return ChequesPreDatadosEmMaos(NumeroDeTexto(QStringLiteral("Valor")), dia);
}

Currency ChequesDevolvidosAte(const QDate& dia) {
    Currency saldo = Soma(NumeroDeTexto("Valor"), "Devolvido", "Recadastramento <= ?", {dia});
    // The surcharge does not reduce the debt: on a returned cheque of 500, a payment of 220 with
    // 20 of surcharge takes off 200 and leaves 300.
    saldo -= Soma(Numero("ValorLiquidar") + " - " + Numero("Acrescimo"), "DevolvidoBaixa", "DataPagamento <= ?", {dia});
    return saldo;
}

Currency SaldoCaixaAte(const QDate& dia) { return DinheiroMovimentadoAte(Numero("Valor"), dia); }

Currency ContasAPagarAte(const QDate& dia) {
    return Soma(DevidoNaConsulta, "ContaPagar", "Data <= ? AND Baixado = 'N'", {dia});
}

Currency ContasAReceberAte(const QDate& dia) {
    return Soma(DevidoDaNotaNaConsulta(QStringLiteral("Nota")), "Nota", "Vencimento <= ? AND Baixado = 'N'", {dia});
}

Currency SaldoMovimentoAte(const QDate& dia) {
    Currency saldo = VendasAVista(QStringLiteral("<="), dia);
    saldo += Soma(Parcelas({"Dinheiro", "Cheque", "Cartao", "Deposito", "Carteira", "Outros"}), "NotaBaixa",
                  "DataLancamento <= ?", {dia});
    saldo -= Soma(Parcelas({"EmDinheiro", "EmCheque", "EmNota", "EmOutros"}), "ContaPagarBaixa", "DataLancamento <= ?",
                  {dia});
    return saldo;
}

}  // namespace ExtratoDoDia

namespace FechamentoDoCaixa {

Currency SaldoCaixaAntesDe(const QDate& dia) {
    Currency saldo = VendasAVista(QStringLiteral("<"), dia);
    saldo += Soma(Parcelas({"Dinheiro", "Cheque", "Cartao", "Deposito", "Outros"}), "NotaBaixa", "DataLancamento < ?",
                  {dia});
    QVariantList caixa{dia};
    const QString foraDoCaixa = EmCodigos("H.Codigo", HistoricosFixos::ForaDoFechamentoCaixa, caixa);
    saldo += Soma(ValorComSinal(), CaixaComHistorico, "L.DataLancamento < ? AND NOT " + foraDoCaixa, caixa);
    // These are the same two parts that ContasPagasNoDia sums, so 80 paid on one day lowers the
    // next day's opening balance by 80; a change to one belongs in the other.
    saldo -= Soma(Parcelas({"EmDinheiro", "EmCheque"}), "ContaPagarBaixa", "DataLancamento < ?", {dia});
    return saldo;
}

Currency ContasPagasNoDia(const QDate& dia) {
    return Soma(Parcelas({"EmDinheiro", "EmCheque"}), "ContaPagarBaixa", "DataLancamento = ?", {dia});
}

Currency TotalHistorico026NoDia(const QDate& dia) {
    // Rounding comes before adding: three entries of 1.004 give 3.00, where rounding their total
    // of 3.012 would give 3.01.
    return SomaEmCentavos(Numero("Valor"), "LancCaixa", "DataLancamento = ? AND Historico = ?",
                          {dia, HistoricosFixos::SomadoAoCaixaNoFechamento.toString()});
}

}  // namespace FechamentoDoCaixa
