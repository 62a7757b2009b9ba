#pragma once

#include "BancoDeTeste.h"

#include <functional>

// Another desk in the middle of a write: `escreve` runs inside that desk's
// open transaction, `acao` runs meanwhile here, and the other desk commits
// the moment a statement of this desk meets its write, which then goes on
// against the rows just stored: this desk's own write has to wait for it,
// however slowly either desk runs. A desk that never meets it finds it
// committed once `acao` is over.
void enquantoOutraMesaEscreve(db::Database outra, const std::function<void(const db::Database&)>& escreve,
                              const std::function<void()>& acao);

// This desk's database is opened first, if it is not yet.
inline void enquantoOutraMesaEscreve(BancoDeTeste& teste, const std::function<void(const db::Database&)>& escreve,
                                     const std::function<void()>& acao) {
    teste.banco();
    enquantoOutraMesaEscreve(teste.outraEstacao(), escreve, acao);
}

// Another desk's write committed before `acao`, or, `enquantoEspera`, while
// this desk's write in `acao` waits for it.
inline void outraMesaEscreve(BancoDeTeste& teste, bool enquantoEspera,
                             const std::function<void(const db::Database&)>& escreve,
                             const std::function<void()>& acao) {
    if (enquantoEspera) {
        enquantoOutraMesaEscreve(teste, escreve, acao);
        return;
    }
    escreve(teste.outraEstacao());
    acao();
}
