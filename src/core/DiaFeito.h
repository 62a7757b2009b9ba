#pragma once

namespace db {
class Recordset;
}

// Dates a new row of the day's money (a bank entry, a cash-book entry, a
// note's or a payable's settlement, a received cheque) as made today, the
// desk's date, in its DataLancamento, whatever dates the row itself carries;
// called in the insert that stores the row, never after it, so that no write
// touches a row another desk shows. A past day's page reads its rows by that
// day, so that a row made later never enters it, and a row made today with
// an earlier date is on today's.
void DataComoFeitoHoje(db::Recordset& linha);
