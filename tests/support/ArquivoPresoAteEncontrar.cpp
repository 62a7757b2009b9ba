/*
 * Counts this desk's statements through SQLite's trace, logs those starting outside a transaction,
 * and lets a second connection hold the file until one statement collides with it. The trace
 * callback decides when to lock, the commit hook marks writes for the next logged step, and the
 * busy handler records the collision and unlocks. All three share one Estado on the heap, whose
 * address stays valid until the destructor has detached them.
 */
#include "ArquivoPresoAteEncontrar.h"

#include "core/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"

#include <QByteArray>

#include <sqlite3.h>

#include <utility>

struct ArquivoPresoAteEncontrar::Estado {
    using Passo = ArquivoPresoAteEncontrar::Passo;
    db::Database outra;
    sqlite3* desta = nullptr;
    int aPartirDe = 0;
    int comandos = 0;
    std::vector<Passo> passos;
    bool gravou = false;
    bool preso = false;
    bool encontrou = false;

    // Whether a statement of this desk other than `atual` is still reading:
    // this desk then holds the file itself, and the other desk takes it at
    // the next step.
    bool lendo(sqlite3_stmt* atual) const {
        for (sqlite3_stmt* s = sqlite3_next_stmt(desta, nullptr); s; s = sqlite3_next_stmt(desta, s))
            if (s != atual && sqlite3_stmt_busy(s)) return true;
        return false;
    }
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
    // No waiting here: the lock can be tried from inside this desk's own statement, which cannot
    // finish meanwhile. A refused try leaves preso false, and the next eligible step tries again.
    e.outra.connection()->setBusyTimeout(0);
    e.desta = Sessao().BancoDados.connection()->handle();
    e.aPartirDe = aPartirDe;
    if (aPartirDe <= 0) e.prende();
    Sessao().BancoDados.connection()->setBusyWait([&e](int) {
        e.encontrou = true;
        e.solta();
        // False makes the blocked statement fail even though the file has just been freed.
        return false;
    });
    sqlite3_commit_hook(
        e.desta,
        [](void* dados) {
            static_cast<Estado*>(dados)->gravou = true;
            return 0;
        },
        &e);
    sqlite3_trace_v2(
        e.desta, SQLITE_TRACE_STMT,
        [](unsigned, void* dados, void* comando, void* texto) {
            auto* estado = static_cast<Estado*>(dados);
            ++estado->comandos;
            // For BEGIN, INSERT, COMMIT, SELECT the steps are 1 and 4: BEGIN still sees autocommit
            // on, the next two are counted but not logged, and SELECT takes the commit mark and
            // clears it.
            if (!sqlite3_get_autocommit(estado->desta)) return 0;
            const bool comeca = QByteArray(static_cast<const char*>(texto)).trimmed().toUpper().startsWith("BEGIN");
            estado->passos.push_back({estado->comandos, comeca, std::exchange(estado->gravou, false)});
            if (!estado->encontrou && !estado->preso && estado->aPartirDe > 0 &&
                estado->comandos >= estado->aPartirDe && !estado->lendo(static_cast<sqlite3_stmt*>(comando)))
                estado->prende();
            return 0;
        },
        &e);
}

ArquivoPresoAteEncontrar::~ArquivoPresoAteEncontrar() {
    sqlite3_trace_v2(estado_->desta, 0, nullptr, nullptr);
    sqlite3_commit_hook(estado_->desta, nullptr, nullptr);
    Sessao().BancoDados.connection()->restoreBusyWait();
    estado_->solta();
}

bool ArquivoPresoAteEncontrar::encontrou() const { return estado_->encontrou; }

const std::vector<ArquivoPresoAteEncontrar::Passo>& ArquivoPresoAteEncontrar::passos() const { return estado_->passos; }
