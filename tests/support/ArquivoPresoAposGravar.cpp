/*
 * Takes the database file from a second connection once this desk's chosen commit is done, using
 * two SQLite callbacks on the session's connection. The commit hook only marks the commit, since
 * the transaction is still ending there; the statement trace does the locking when the next
 * statement starts. ArquivoPreso is the plain form that locks in its constructor.
 */
#include "ArquivoPresoAposGravar.h"

#include "core/Session.h"
#include "platform/db/Connection.h"

#include <sqlite3.h>

struct ArquivoPresoAposGravar::Estado {
    db::Database outra;
    sqlite3* desta = nullptr;
    int commitsAte = 1;  // the commits still to come before the file is taken
    bool gravou = false;
    bool preso = false;

    void prende() {
        preso = true;
        outra.execute(QStringLiteral("BEGIN EXCLUSIVE"));
        Sessao().BancoDados.connection()->setBusyTimeout(EsperaCurtaPeloArquivo);
    }
};

ArquivoPresoAposGravar::ArquivoPresoAposGravar(const BancoDeTeste& teste, int commit)
    : estado_(std::make_unique<Estado>()) {
    estado_->outra = teste.outraEstacao();
    estado_->commitsAte = commit;
    estado_->desta = Sessao().BancoDados.connection()->handle();
    sqlite3_commit_hook(
        estado_->desta,
        [](void* dados) {
            auto* estado = static_cast<Estado*>(dados);
            // Counts down to the chosen commit: with 2, the first leaves 1 and the second reaches
            // 0 and sets gravou. Returning nonzero from this hook would turn the commit into a
            // rollback.
            estado->gravou = --estado->commitsAte <= 0;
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
    // A null desta marks the release as done, so the destructor after an explicit call does
    // nothing. The callbacks go first because they point into estado_.
    if (!estado_->desta) return;
    sqlite3_commit_hook(estado_->desta, nullptr, nullptr);
    sqlite3_trace_v2(estado_->desta, 0, nullptr, nullptr);
    Sessao().BancoDados.connection()->restoreBusyWait();
    estado_->desta = nullptr;
    estado_->outra = db::Database();
}

ArquivoPreso::ArquivoPreso(const BancoDeTeste& teste, int esperaMs) : outra_(teste.outraEstacao()) {
    outra_.execute(QStringLiteral("BEGIN EXCLUSIVE"));
    Sessao().BancoDados.connection()->setBusyTimeout(esperaMs);
}

ArquivoPreso::~ArquivoPreso() { solta(); }

void ArquivoPreso::solta() {
    if (!outra_.isOpen()) return;
    outra_ = db::Database();
    Sessao().BancoDados.connection()->restoreBusyWait();
}
