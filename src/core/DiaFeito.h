#pragma once

namespace db {
class Recordset;
}

// Dates a new row of the day's money (a cash-book entry, a note's or a
// payable's settlement, a received cheque) as made today, the desk's date,
// in its DataLancamento, whatever dates the row itself carries: a past day's page
// reads its rows by that day, so that a row made later never enters it, and
// a row made today with an earlier date is on today's.
void DataComoFeitoHoje(db::Recordset& linha);
