#include "gestao/PosicaoFinanceira.h"

#include "banking/ConsultasDeCaixa.h"
#include "banking/SomasDeCaixa.h"
#include "platform/value/Currency.h"

using namespace ConsultasDeCaixa;

namespace {

// Unguarded: a cheque's amount that holds no number is an error of the database.
const QString ValorDoCheque = QStringLiteral("CCur(Valor)");

}  // namespace

namespace PosicaoFinanceira {

Currency ChequesEmCaixaAte(const QDate& dia) {
    return ChequesEmMaos(ValorDoCheque, QStringLiteral("Processamento"), dia);
}

Currency ChequesParaDepositoAte(const QDate& dia) {
    return ChequesEmMaos(ValorDoCheque, QStringLiteral("Vencimento"), dia);
}

Currency ChequesDevolvidosAte(const QDate& dia) {
    Currency saldo = Soma(NumeroDeTexto("Valor"), "Devolvido", "Recadastramento <= ?", {dia});
    saldo -= Soma(Numero("ValorLiquidar") + " - " + Numero("Acrescimo"), "DevolvidoBaixa",
                  "DataPagamento <= ?", {dia});
    return saldo;
}

Currency PagamentosPrevistosAte(const QDate& dia) { return ExtratoDoDia::ContasAPagarAte(dia); }

Currency RecebimentosPrevistosAte(const QDate& dia) { return ExtratoDoDia::ContasAReceberAte(dia); }

Currency SaldoCaixaAte(const QDate& dia) {
    Currency saldo = Soma("Valor1", "Venda", "Data <= ? AND Dinheiro1 <> 0", {dia});
    saldo += Soma(Numero("Dinheiro"), "NotaBaixa", "Processamento <= ?", {dia});
    saldo += Soma(Numero("Dinheiro"), "DevolvidoBaixa", "DataPagamento <= ?", {dia});
    saldo -= Soma(Numero("EmDinheiro"), "ContaPagarBaixa", "Data <= ?", {dia});
    saldo += HistoricosDoCaixaAte(QStringLiteral("Valor"), dia);
    return saldo;
}

}  // namespace PosicaoFinanceira
