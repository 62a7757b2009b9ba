#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace db { class Database; }

// The payables side of reversing note settlements. A payable may have been
// paid through a note settlement; reversing that note settlement must reverse
// the payable's settlement too. The payables subsystem fills this in once at
// start-up; while it is empty nothing is reversed on the payables side.
struct ExtornoContasPagar {
    // Before the transaction starts: asks whatever reversing the payable
    // settlements paid through these note settlements needs to know from the
    // user, so that no question waits inside the transaction. False: the user
    // gave up and the reversal does not start. May be left empty.
    std::function<bool(const db::Database& banco, const QStringList& notasBaixa)> prepara;
    // Inside the caller's open transaction: reverses the payable settlements
    // paid through one note settlement (ContaPagarBaixa.NotaBaixa). False,
    // after its own message, refuses: the caller rolls the whole reversal
    // back. An engine error or a RecusaDoPrograma may be thrown; the caller
    // rolls back and reports it.
    std::function<bool(const db::Database& banco, const QString& notaBaixa)> extorna;
};

void DefineExtornoContasPagar(ExtornoContasPagar extorno);
const ExtornoContasPagar& ExtornoContasPagarDefinido();
