#pragma once

#include <QString>

#include <functional>

namespace db {
class Error;
}
namespace print {
class Printer;
}

// A report's refusal or failure: a message of style 16.
void AvisaNoRelatorio(const QString& texto);
// An engine error in its own message, or the engine's text when it has none.
void RelataErroDoRelatorio(const db::Error& erro);

// One print run of a report on the system printer under the busy pointer:
// the pages drawn, the document handed on. A database or printer error ends
// the document, restores the pointer and is reported (`falha` for the printer).
void ImprimeNaImpressora(const QString& trabalho, const QString& falha,
                         const std::function<void(print::Printer&)>& desenha);
