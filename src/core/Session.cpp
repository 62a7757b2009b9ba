#include "core/Session.h"

namespace {
Session& instance() {
    static Session session;
    return session;
}
}  // namespace

Session& Sessao() { return instance(); }

void ReiniciaSessao() { instance() = Session(); }
