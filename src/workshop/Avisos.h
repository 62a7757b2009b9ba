#pragma once

#include <QString>

namespace db {
class Error;
}

// The message convention of the workshop windows that are no registry: the
// style and the text into the session, a beep, the box, the answer back.
int Avisa(const QString& texto, int estilo);
// An engine error: TrataErro's message, or the engine's own text when it has none.
void AvisaFalha(const db::Error& erro);
