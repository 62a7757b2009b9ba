#pragma once

#include <QString>
#include <ostream>

// Texts as the reader wrote them in the failure messages of the tests.
inline void PrintTo(const QString& texto, std::ostream* os) { *os << '"' << texto.toStdString() << '"'; }
