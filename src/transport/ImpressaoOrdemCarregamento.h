#pragma once

#include <QString>

namespace db {
class Database;
}
namespace print {
class Printer;
}

// The stored loading order of that number on one page of 22.5 x 16 cm: its
// thirty-four items in upper case, each in its box in millimetres on the
// office's form. Reads the order, its two customers, its driver and its
// vehicle; a missing one throws db::Error 50000 naming it, before anything
// is drawn.
void ImprimeOrdemCarregamento(const db::Database& banco, print::Printer& impressora, const QString& numero,
                              const QString& usuario);
