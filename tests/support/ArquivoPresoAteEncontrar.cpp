#include "ArquivoPresoAteEncontrar.h"

#include "core/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"

#include <sqlite3.h>

namespace {

constexpr int EsperaDoBanco = 2000;  // what the session's connection waits normally

}  // namespace

struct ArquivoPresoAteEncontrar::Estado {
    db::Database outra;
    sqlite3* desta = nullptr;
    int aPartirDe = 0;
    int comandos = 0;
    bool preso = false;
    bool encontrou = false;

    // A statement of this desk still reading holds the file too: the other
    // desk then takes it at the next one.
    void prende() {
        try {
            outra.execute(QStringLiteral("BEGIN EXCLUSIVE"));
            preso = true;
        } catch (const db::Error&) {
        }
    }
    void solta() {
        if (preso) outra.execute(QStringLiteral("ROLLBACK"));
        preso = false;
    }
};

ArquivoPresoAteEncontrar::ArquivoPresoAteEncontrar(const BancoDeTeste& teste, int aPartirDe)
    : estado_(std::make_unique<Estado>()) {
    Estado& e = *estado_;
    e.outra = teste.outraEstacao();
    sqlite3_busy_timeout(e.outra.connection()->handle(), 0);
    e.desta = Sessao().BancoDados.connection()->handle();
    e.aPartirDe = aPartirDe;
    if (aPartirDe <= 0) e.prende();
    sqlite3_busy_handler(
        e.desta,
        [](void* dados, int) {
            auto* estado = static_cast<Estado*>(dados);
            estado->encontrou = true;
            estado->solta();
            return 0;
        },
        &e);
    sqlite3_trace_v2(
        e.desta, SQLITE_TRACE_STMT,
        [](unsigned, void* dados, void*, void*) {
            auto* estado = static_cast<Estado*>(dados);
            ++estado->comandos;
            if (!estado->encontrou && !estado->preso && estado->aPartirDe > 0 &&
                estado->comandos >= estado->aPartirDe && sqlite3_get_autocommit(estado->desta))
                estado->prende();
            return 0;
        },
        &e);
}

ArquivoPresoAteEncontrar::~ArquivoPresoAteEncontrar() {
    sqlite3_trace_v2(estado_->desta, 0, nullptr, nullptr);
    sqlite3_busy_timeout(estado_->desta, EsperaDoBanco);
    estado_->solta();
}

bool ArquivoPresoAteEncontrar::encontrou() const { return estado_->encontrou; }

int ArquivoPresoAteEncontrar::comandos() const { return estado_->comandos; }
