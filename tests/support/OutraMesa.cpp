#include "OutraMesa.h"

#include "core/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"

#include <stdexcept>

namespace {

// The other desk's write, committed at the first meeting with it.
struct EscritaAberta {
    db::Database outra;
    bool aberta = true;

    // False when this desk holds the file itself (a read of its own still
    // open): the other desk cannot end its write before this desk's does.
    bool termina() {
        if (!aberta) return true;
        try {
            outra.commitTrans();
            aberta = false;
        } catch (const db::Error&) {
        }
        return !aberta;
    }
};

}  // namespace

void enquantoOutraMesaEscreve(db::Database outra, const std::function<void(const db::Database&)>& escreve,
                              const std::function<void()>& acao) {
    if (!Sessao().BancoDados.isOpen()) throw std::logic_error("this desk's database is not open yet");
    db::Connection* desta = Sessao().BancoDados.connection();
    EscritaAberta escrita{std::move(outra)};
    escrita.outra.beginTrans();
    escreve(escrita.outra);
    escrita.outra.connection()->setBusyTimeout(0);
    // The meeting commits the other desk's write and tries the statement
    // again; any later meeting is no write of the other desk's and is left
    // to this desk's own wait.
    desta->setBusyWait([&escrita](int) { return escrita.aberta && escrita.termina(); });
    // The other desk commits even when `acao` throws, so that a failure here
    // is reported as the test's own.
    struct Termina {
        db::Connection* desta;
        EscritaAberta& escrita;
        ~Termina() {
            desta->restoreBusyWait();
            escrita.outra.connection()->restoreBusyWait();
            escrita.termina();
        }
    } termina{desta, escrita};
    acao();
}
