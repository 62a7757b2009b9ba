#pragma once

#include <QString>

namespace db { class Schema; }

// LancContaCorrente.Controle of an entry a cheque made.
inline const QString ControleDeCheque = QStringLiteral("99999");

// The tables of the bank-account entries.
void DeclaraTabelasBancarias(db::Schema& schema);
