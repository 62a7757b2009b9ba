#pragma once

#include <QString>

#include <functional>

namespace print {
class Printer;
}

// One print run of a report on the system printer under the busy pointer:
// the pages drawn, the document handed on. A database or printer error ends
// the document, restores the pointer and is reported (`falha` for the printer).
void ImprimeNaImpressora(const QString& trabalho, const QString& falha,
                         const std::function<void(print::Printer&)>& desenha);
