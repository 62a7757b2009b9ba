#pragma once

#include <QString>

// A settlement of receivable notes in words, as the day statement and the
// cash closing show it: which orders, sales or notes it paid, each marked "T"
// when it paid the note in full and "P" when in part, and by which customer
// ("Recebimento pedido T45, nota P000124 de Loja"). Takes the settlement's
// code as six digits; notes, sales or a customer that are missing give no
// text. A database error reaches the caller.
QString HistoricoBaixa(const QString& codigo);
