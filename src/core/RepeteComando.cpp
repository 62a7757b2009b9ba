/*
 * Turns a nested request into another loop pass; the scope guard clears emCurso_ even when comando
 * throws.
 */
#include "core/RepeteComando.h"

#include <QScopeGuard>

void RepeteComando::executa(const std::function<void()>& comando) {
    if (emCurso_) {
        outraVez_ = true;
        return;
    }
    emCurso_ = true;
    const auto fim = qScopeGuard([this] { emCurso_ = false; });
    do {
        outraVez_ = false;
        comando();
    } while (outraVez_);
}
