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
    return ChequesEmMaos(ValorDoCheque, dia);
}

Currency ChequesParaDepositoAte(const QDate& dia) {
    return ChequesDevidosEmMaos(ValorDoCheque, dia);
}

Currency ChequesDevolvidosAte(const QDate& dia) { return ExtratoDoDia::ChequesDevolvidosAte(dia); }

Currency PagamentosPrevistosAte(const QDate& dia) { return ExtratoDoDia::ContasAPagarAte(dia); }

Currency RecebimentosPrevistosAte(const QDate& dia) { return ExtratoDoDia::ContasAReceberAte(dia); }

// The daily statement counts only the cash the notes, the payables and the
// till's cash book move; the management position also counts the cash sales
// and the cash received for returned cheques, and a till entry whose amount
// holds no number is an error here, not a 0.
Currency SaldoCaixaAte(const QDate& dia) {
    Currency saldo = Soma("Valor1", "Venda", "Data <= ? AND Dinheiro1 <> 0", {dia});
    saldo += Soma(Numero("Dinheiro"), "DevolvidoBaixa", "DataPagamento <= ?", {dia});
    return saldo + DinheiroMovimentadoAte(QStringLiteral("Valor"), dia);
}

}  // namespace PosicaoFinanceira
