#include "core/Session.h"

#include <QCoreApplication>

namespace {
Session& instance() {
    static Session session = [] {
        // The session's database must close while the application and Qt's
        // registry of connections still exist, not among the program's
        // last static destructors, where that registry is already gone.
        qAddPostRoutine(ReiniciaSessao);
        return Session();
    }();
    return session;
}
}  // namespace

Session& Sessao() { return instance(); }

void ReiniciaSessao() { instance() = Session(); }
