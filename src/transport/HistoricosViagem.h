#pragma once

#include <QString>

// The fixed histories a waybill posts under, with the description it writes
// beside each.
namespace historico {
inline const QString Frete = QStringLiteral("051");
inline const QString ComissaoFrete = QStringLiteral("052");
inline const QString ComissaoFreteMotorista = QStringLiteral("053");
}  // namespace historico
