#pragma once

#include <QString>

// Whether the check digits of a CPF (up to 11 digits) or a CNPJ (12 to 14
// digits) agree. The number comes as digits only, without points, slash or
// dash; any other character counts as 0.
bool ValidaCpfCnpj(const QString& numero);
