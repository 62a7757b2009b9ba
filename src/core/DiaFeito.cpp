/*
 * Takes today from the clock, overwriting a DataLancamento the row already holds.
 */
#include "core/DiaFeito.h"

#include "platform/db/Recordset.h"
#include "platform/value/Clock.h"

void DataComoFeitoHoje(db::Recordset& linha) { linha[QStringLiteral("DataLancamento")] = Clock::today(); }
