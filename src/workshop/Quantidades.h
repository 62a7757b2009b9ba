#pragma once

#include <QString>

class Currency;

// Units on hand and units moved as the stock windows show them: thousands
// grouped, and the decimals a fractional quantity (litres of fuel, say)
// carries, without trailing zeros: "1.250", "3,5".
QString QuantidadeMostrada(const Currency& quantidade);
