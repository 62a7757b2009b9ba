/*
 * Both classes lock the file from a second connection and replace this desk's busy handler with
 * one that gives up at once; the first counts the refusals, the second unlocks at the first.
 */
#include "ArquivoPresoContado.h"

#include "core/Session.h"
#include "platform/db/Connection.h"

ArquivoPresoContado::ArquivoPresoContado(const BancoDeTeste& teste) : outra_(teste.outraEstacao()) {
    outra_.execute(QStringLiteral("BEGIN EXCLUSIVE"));
    Sessao().BancoDados.connection()->setBusyWait([this](int) {
        ++encontros_;
        return false;
    });
}

ArquivoPresoContado::~ArquivoPresoContado() { solta(); }

void ArquivoPresoContado::solta() {
    if (!outra_.isOpen()) return;
    outra_ = db::Database();
    Sessao().BancoDados.connection()->restoreBusyWait();
}

ArquivoPresoUmEncontro::ArquivoPresoUmEncontro(const BancoDeTeste& teste) : outra_(teste.outraEstacao()) {
    outra_.execute(QStringLiteral("BEGIN EXCLUSIVE"));
    Sessao().BancoDados.connection()->setBusyWait([this](int) {
        if (!encontrado_) {
            encontrado_ = true;
            outra_.execute(QStringLiteral("ROLLBACK"));
        }
        return false;
    });
}

ArquivoPresoUmEncontro::~ArquivoPresoUmEncontro() {
    // After a meeting the transaction is already rolled back, and a second ROLLBACK would fail
    // with none open.
    if (!encontrado_) outra_.execute(QStringLiteral("ROLLBACK"));
    Sessao().BancoDados.connection()->restoreBusyWait();
}
