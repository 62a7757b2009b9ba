#pragma once

#include <QString>

namespace db {
class Database;
}
namespace print {
class Printer;
}

// The stored waybill of that number, filled into the office's pre-printed
// form: one page of 22.5 x 32.5 cm, every field at its place in millimetres.
// Reads the waybill, its sender and recipient, its driver and its vehicle;
// a missing one throws db::Error 50000 naming it, before anything is drawn.
void ImprimeConhecimento(const db::Database& banco, print::Printer& impressora, const QString& numero,
                         const QString& usuario);
