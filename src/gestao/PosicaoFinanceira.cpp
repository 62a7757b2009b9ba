#include "gestao/PosicaoFinanceira.h"

#include "banking/ConsultasDeCaixa.h"
#include "banking/SomasDeCaixa.h"
#include "platform/value/Currency.h"
#include "registries/HistoricosFixos.h"

using namespace ConsultasDeCaixa;

namespace {

// A cheque is held at the end of the day while it is open, or when it was settled after the day.
Currency ChequesEmMaos(const QString& dataDoCheque, const QDate& dia) {
    return Soma(QStringLiteral("CCur(Valor)"), QStringLiteral("ChequeC"),
                dataDoCheque + QStringLiteral(" <= ? AND (Baixado = 'N' OR (Baixado = 'S' AND Pagamento > ?))"),
                {dia, dia});
}

}  // namespace

namespace PosicaoFinanceira {

Currency ChequesEmCaixaAte(const QDate& dia) { return ChequesEmMaos(QStringLiteral("Processamento"), dia); }

Currency ChequesParaDepositoAte(const QDate& dia) { return ChequesEmMaos(QStringLiteral("Vencimento"), dia); }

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
    // The history's code decides the sign here, not its type.
    for (const HistoricosFixos::ParcelaDoCaixa& parcela : HistoricosFixos::CaixaEmMaos) {
        const Currency valor = Soma("Valor", "LancCaixa", "Processamento <= ? AND Historico = ?",
                                    {dia, parcela.Codigo.toString()});
        saldo += valor * parcela.Sinal;
    }
    return saldo;
}

}  // namespace PosicaoFinanceira
