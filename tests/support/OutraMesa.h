#pragma once

#include "BancoDeTeste.h"

#include <chrono>
#include <functional>
#include <thread>

// Another desk in the middle of a write: `escreve` runs inside that desk's
// open transaction, `acao` runs meanwhile here, and the other desk commits
// 300 ms later, so that this desk's own write has to wait for it.
inline void enquantoOutraMesaEscreve(const BancoDeTeste& teste, const std::function<void(const db::Database&)>& escreve,
                                     const std::function<void()>& acao) {
    db::Database outra = teste.outraEstacao();
    outra.beginTrans();
    escreve(outra);
    std::thread termina([&outra] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        outra.commitTrans();
    });
    // The other desk commits even when `acao` throws, so that a failure here
    // is reported as the test's own instead of ending the test program.
    struct Junta {
        std::thread& desk;
        ~Junta() { desk.join(); }
    } junta{termina};
    acao();
}

// Another desk's write committed before `acao`, or, `enquantoEspera`, while
// this desk's write in `acao` waits for it.
inline void outraMesaEscreve(const BancoDeTeste& teste, bool enquantoEspera,
                             const std::function<void(const db::Database&)>& escreve,
                             const std::function<void()>& acao) {
    if (enquantoEspera) {
        enquantoOutraMesaEscreve(teste, escreve, acao);
        return;
    }
    escreve(teste.outraEstacao());
    acao();
}
