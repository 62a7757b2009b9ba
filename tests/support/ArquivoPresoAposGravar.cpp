#include "ArquivoPresoAposGravar.h"

#include "core/Session.h"
#include "platform/db/Connection.h"

#include <sqlite3.h>

namespace {

constexpr int EsperaDoBanco = 2000;  // what the session's connection waits normally

}  // namespace

struct ArquivoPresoAposGravar::Estado {
    db::Database outra;
    sqlite3* desta = nullptr;
    bool gravou = false;
    bool preso = false;

    void prende() {
        preso = true;
        outra.execute(QStringLiteral("BEGIN EXCLUSIVE"));
        sqlite3_busy_timeout(desta, EsperaCurtaPeloArquivo);
    }
};

ArquivoPresoAposGravar::ArquivoPresoAposGravar(const BancoDeTeste& teste) : estado_(std::make_unique<Estado>()) {
    estado_->outra = teste.outraEstacao();
    estado_->desta = Sessao().BancoDados.connection()->handle();
    sqlite3_commit_hook(
        estado_->desta,
        [](void* dados) {
            static_cast<Estado*>(dados)->gravou = true;
            return 0;
        },
        estado_.get());
    // A statement that begins after the commit, outside any write of this
    // desk, finds the file taken: this desk holds no lock between the two.
    sqlite3_trace_v2(
        estado_->desta, SQLITE_TRACE_STMT,
        [](unsigned, void* dados, void*, void*) {
            auto* estado = static_cast<Estado*>(dados);
            if (estado->gravou && !estado->preso && sqlite3_get_autocommit(estado->desta)) estado->prende();
            return 0;
        },
        estado_.get());
}

ArquivoPresoAposGravar::~ArquivoPresoAposGravar() { solta(); }

bool ArquivoPresoAposGravar::preso() const { return estado_->preso; }

void ArquivoPresoAposGravar::solta() {
    if (!estado_->desta) return;
    sqlite3_commit_hook(estado_->desta, nullptr, nullptr);
    sqlite3_trace_v2(estado_->desta, 0, nullptr, nullptr);
    sqlite3_busy_timeout(estado_->desta, EsperaDoBanco);
    estado_->desta = nullptr;
    estado_->outra = db::Database();
}

ArquivoPreso::ArquivoPreso(const BancoDeTeste& teste, int esperaMs) : outra_(teste.outraEstacao()) {
    outra_.execute(QStringLiteral("BEGIN EXCLUSIVE"));
    sqlite3_busy_timeout(Sessao().BancoDados.connection()->handle(), esperaMs);
}

ArquivoPreso::~ArquivoPreso() { solta(); }

void ArquivoPreso::solta() {
    if (!outra_.isOpen()) return;
    outra_ = db::Database();
    sqlite3_busy_timeout(Sessao().BancoDados.connection()->handle(), EsperaDoBanco);
}
