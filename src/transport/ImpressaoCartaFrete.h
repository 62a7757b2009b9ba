#pragma once

#include <QString>

namespace db {
class Database;
}
namespace print {
class Printer;
}

// The stored freight letter of that number, filled into the office's
// pre-printed form: one page of 22.5 x 16 cm, every text in capitals at its
// place in millimetres. Reads the letter, its two customers, its driver and
// its vehicle; a missing one throws db::Error 50000 naming it, before
// anything is drawn.
void ImprimeCartaFrete(const db::Database& banco, print::Printer& impressora, const QString& numero,
                       const QString& usuario);
