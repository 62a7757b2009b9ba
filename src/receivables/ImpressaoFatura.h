#pragma once

class QString;

namespace db {
class Database;
}
namespace print {
class Printer;
}

// Prints a closed invoice on its pre-printed form: the header with the
// customer block, one line per item (a new page with the header again after
// 26 items), the items' totals and the invoice total. The customer's billing
// address when `enderecoCobranca`, else the first one. False when the number
// has no invoice.
bool ImprimeFatura(const db::Database& banco, print::Printer& impressora, const QString& numero, bool enderecoCobranca);
