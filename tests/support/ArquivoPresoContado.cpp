#include "ArquivoPresoContado.h"

#include "core/Session.h"
#include "platform/db/Connection.h"

#include <sqlite3.h>

namespace {

constexpr int EsperaDoBanco = 2000;  // what the session's connection waits normally

}  // namespace

ArquivoPresoContado::ArquivoPresoContado(const BancoDeTeste& teste) : outra_(teste.outraEstacao()) {
    outra_.execute(QStringLiteral("BEGIN EXCLUSIVE"));
    sqlite3_busy_handler(
        Sessao().BancoDados.connection()->handle(),
        [](void* contados, int) {
            ++*static_cast<int*>(contados);
            return 0;
        },
        &encontros_);
}

ArquivoPresoContado::~ArquivoPresoContado() { solta(); }

void ArquivoPresoContado::solta() {
    if (!outra_.isOpen()) return;
    outra_ = db::Database();
    sqlite3_busy_timeout(Sessao().BancoDados.connection()->handle(), EsperaDoBanco);
}

ArquivoPresoUmEncontro::ArquivoPresoUmEncontro(const BancoDeTeste& teste) : outra_(teste.outraEstacao()) {
    outra_.execute(QStringLiteral("BEGIN EXCLUSIVE"));
    sqlite3_busy_handler(
        Sessao().BancoDados.connection()->handle(),
        [](void* dados, int) {
            auto* preso = static_cast<ArquivoPresoUmEncontro*>(dados);
            if (!preso->encontrado_) {
                preso->encontrado_ = true;
                preso->outra_.execute(QStringLiteral("ROLLBACK"));
            }
            return 0;
        },
        this);
}

ArquivoPresoUmEncontro::~ArquivoPresoUmEncontro() {
    if (!encontrado_) outra_.execute(QStringLiteral("ROLLBACK"));
    sqlite3_busy_timeout(Sessao().BancoDados.connection()->handle(), EsperaDoBanco);
}
