#pragma once

#include "platform/value/Currency.h"

class QDate;

namespace db {
class Database;
}

// The office's money positions as of a day, read afresh from the ledgers on
// every call: the cash on hand, the balance before a day, the received
// cheques still held and the day totals the daily statement and the cash
// closing show. An amount that is empty counts as zero; a received cheque
// whose amount text is no number counts as zero too, so that one mistyped
// cheque does not keep the whole statement from showing. Each throws db::Error.

// The daily statement's balance of its listed movements before the day:
// settlements less deposits and discounts, the cash-book histories it lists
// and the bank entries it counts, each with its history's sign, less the
// payables paid in cash, cheque or otherwise.
Currency SaldoCaixaAntesDe(const db::Database& banco, const QDate& dia);
// The cash closing's balance before the day: cash sales, everything received
// in settlements, the cash book by its histories' signs outside the ones the
// closing leaves out, less payables paid in cash or cheque.
Currency SaldoCaixaAntesDoFechamento(const db::Database& banco, const QDate& dia);

// Received cheques entered by the end of the day and not settled by then.
Currency ChequesEmCarteiraAte(const db::Database& banco, const QDate& dia);
// The same cheques counted by their due day: those that may be deposited.
Currency ChequesParaDepositoAte(const db::Database& banco, const QDate& dia);
// Open cheques entered by the day and due after the day they were entered.
Currency ChequesPreDatadosAte(const db::Database& banco, const QDate& dia);
// Returned cheques: the statement keeps their line, with nothing kept to show in it.
Currency ChequesDevolvidosAte(const db::Database& banco, const QDate& dia);

// Open payables due by the day.
Currency ContasAPagarAte(const db::Database& banco, const QDate& dia);
// Open receivable notes due by the day, with their interest, less what was paid.
Currency ContasAReceberAte(const db::Database& banco, const QDate& dia);
// Payables paid on the day in cash or by received cheque.
Currency ContasPagasNoDia(const db::Database& banco, const QDate& dia);

// The cash on hand at the end of the day: cash received in settlements, less
// payables paid in cash, and the cash-book histories of the till, each with
// the sign the till gives it whatever its type.
Currency SaldoCaixaAte(const db::Database& banco, const QDate& dia);
// Everything received, less everything paid, up to the day.
Currency SaldoMovimentoAte(const db::Database& banco, const QDate& dia);
// The day's cash-book entries that the closing adds into the till.
Currency TotalSomadoAoCaixaNoDia(const db::Database& banco, const QDate& dia);
