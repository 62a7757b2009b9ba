#pragma once

#include <QDate>

class Currency;

// The money positions of a day, read afresh from the shared database on every
// call: the cash on hand, the balance before the day, the received cheques
// still held and some totals of the day. Amount fields that are Null or hold
// no number count as 0, and a sum over no rows is 0. A database error reaches
// the caller.
//
// Every row of the day's money (a bank or cash-book entry, a note's or a
// payable's settlement, a received cheque) counts on the day it was made,
// whatever dates it carries, so that the statement and the closing of one
// day agree and a past day's figures stay what they were at its end.
//
// The day statement and the cash closing each count the balance before a day
// in their own way, so each has its own set.

// The day statement's sums.
namespace ExtratoDoDia {

// The balance before the day of what the statement lists, each row by the
// day it was made (whatever dates it carries): settled notes net
// of deposits and discounts, the cash-book and bank entries the statement
// counts (signed by their history's type; entries of a missing history fall
// out) and the payables paid in cash, cheque or otherwise.
Currency SaldoCaixaAntesDe(const QDate& dia);
// Received cheques made by the day and still held at its end (open, or
// settled on a later day).
Currency ChequesEmCarteiraAte(const QDate& dia);
// Those of them already due by the day.
Currency ChequesParaDepositoAte(const QDate& dia);
// The cheques held at the end of the day that are dated after their entry.
Currency ChequesPreDatadosAte(const QDate& dia);
// Returned cheques registered by the day, less what was paid on them by the
// day, net of the surcharge. The management windows show the same figure.
Currency ChequesDevolvidosAte(const QDate& dia);
// The cash on hand at the end of the day: cash received for notes, less cash
// paid for payables, and the cash-book histories of the till, each with its
// fixed sign whatever its type says; an entry whose amount holds no number
// counts 0. The management position's cash on hand counts more than this
// (see PosicaoFinanceira::SaldoCaixaAte).
Currency SaldoCaixaAte(const QDate& dia);
// Open payables due by the day.
Currency ContasAPagarAte(const QDate& dia);
// What is still owed on the open notes due by the day, interest included.
Currency ContasAReceberAte(const QDate& dia);
// Receipts (cash sales and settled notes) less payments of payables up to the day.
Currency SaldoMovimentoAte(const QDate& dia);

}  // namespace ExtratoDoDia

// The cash closing's sums.
namespace FechamentoDoCaixa {

// The balance before the day of the till: cash sales, everything received
// for notes, the cash-book entries the closing counts (signed by their
// history's type) less payables paid in cash or cheque.
Currency SaldoCaixaAntesDe(const QDate& dia);
// Cash and cheques paid out for payables on the day.
Currency ContasPagasNoDia(const QDate& dia);
// The day's cash-book entries under the history that the closing adds into
// the till, each to the cent its line shows.
Currency TotalHistorico026NoDia(const QDate& dia);

}  // namespace FechamentoDoCaixa
