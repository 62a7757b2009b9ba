#pragma once

#include <QString>

namespace print {

// A masked box left empty keeps its mask with the prompts in it, and that is
// what gets stored: "(__)____-____" for a phone, "__.___.___/____-__" for a
// CNPJ, "0__.___-___" for a postal code. On paper such a field has no value
// and prints nothing.
bool isEmptyMask(const QString& text);
// The text as a field prints it: nothing for an empty mask.
QString printable(const QString& text);

}  // namespace print
