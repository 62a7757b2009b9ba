#include "core/GuardaDeErros.h"

#include "core/Mensagens.h"
#include "core/Session.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/ui/Guard.h"

namespace {

// The person reads about the error with nothing of the write held: a write
// the error cut short, whose own code did not undo it, is undone here.
void ContaOEscapado(const db::Error& erro) {
    const db::Database& banco = Sessao().BancoDados;
    while (banco.transactionDepth() > 0) banco.rollback();
    ContaErro(erro);
}

// A table left to open when used is the file held by another desk: told
// once for the opening, unless the opening said something already (the held
// file, or a question to try again).
bool CarregaJanela(const std::function<void()>& carrega) {
    const quint64 adiadas = Sessao().BancoDados.deferredOpenings();
    const quint64 ditas = MensagensMostradas();
    try {
        carrega();
    } catch (const db::Error& erro) {
        ContaOEscapado(erro);
        return false;
    }
    if (Sessao().BancoDados.deferredOpenings() != adiadas && MensagensMostradas() == ditas)
        TrataErro(db::Error(db::ErrTableInUse, QStringLiteral("A tabela está em uso por outro usuário.")));
    return true;
}

void TrataEvento(const std::function<void()>& trata) {
    try {
        trata();
    } catch (const db::Error& erro) {
        ContaOEscapado(erro);
    }
}

}  // namespace

void InstalaGuardaDeErros() { ui::installGuard({.load = CarregaJanela, .dispatch = TrataEvento}); }
