#pragma once

#include <QDate>

class Currency;

// The firm's financial position at the end of a day, as the daily summary and
// the financial programme show it, read afresh from the shared database on
// every call. "By the day" is on or before it. A sum over no rows is 0. An
// amount kept as text that the sum converts without a guard (a received
// cheque's, a cash-book entry's) and that holds no number is an error of the
// database, which reaches the caller; the guarded ones count 0.
//
// The day statement of the cash book counts some of these figures in its own
// way (ExtratoDoDia); those that agree are taken from there.
namespace PosicaoFinanceira {

// Received cheques made by the day and still held at its end: open, or
// settled on a later day.
Currency ChequesEmCaixaAte(const QDate& dia);
// Those of them due by the day.
Currency ChequesParaDepositoAte(const QDate& dia);
// Returned cheques registered by the day, less what was paid on them by the
// day, net of the surcharge.
Currency ChequesDevolvidosAte(const QDate& dia);
// Open payables due by the day, at their current amount.
Currency PagamentosPrevistosAte(const QDate& dia);
// What is still owed on the open notes due by the day, interest included.
Currency RecebimentosPrevistosAte(const QDate& dia);
// The cash on hand at the end of the day: cash sales, cash received for
// notes and for returned cheques, less cash paid for payables, and the
// cash-book histories of the till, each with its fixed sign.
Currency SaldoCaixaAte(const QDate& dia);

}  // namespace PosicaoFinanceira
