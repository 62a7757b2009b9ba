#include "LeituraFalhaNaEscrita.h"

#include "core/Session.h"
#include "platform/db/Connection.h"

#include <sqlite3.h>

struct LeituraFalhaNaEscrita::Estado {
    sqlite3* desta = nullptr;
    QString tabela;
    bool falhou = false;
};

// The engine asks before it reads a table: setting the question makes every
// statement be prepared again, so that a statement kept from before asks too.
LeituraFalhaNaEscrita::LeituraFalhaNaEscrita(const QString& tabela) : estado_(std::make_unique<Estado>()) {
    estado_->desta = Sessao().BancoDados.connection()->handle();
    estado_->tabela = tabela;
    sqlite3_set_authorizer(
        estado_->desta,
        [](void* dados, int acao, const char* tabelaLida, const char*, const char*, const char*) {
            auto* estado = static_cast<Estado*>(dados);
            const bool naEscrita = !sqlite3_get_autocommit(estado->desta);
            if (acao != SQLITE_READ || !naEscrita || estado->falhou ||
                QString::fromUtf8(tabelaLida).compare(estado->tabela, Qt::CaseInsensitive) != 0)
                return SQLITE_OK;
            estado->falhou = true;
            return SQLITE_DENY;
        },
        estado_.get());
}

LeituraFalhaNaEscrita::~LeituraFalhaNaEscrita() { sqlite3_set_authorizer(estado_->desta, nullptr, nullptr); }

bool LeituraFalhaNaEscrita::falhou() const { return estado_->falhou; }
