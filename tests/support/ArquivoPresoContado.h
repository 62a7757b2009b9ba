#pragma once

#include "BancoDeTeste.h"

// Another desk holds the file for itself (a write transaction it keeps open)
// from now until the object ends or lets go, and this desk gives up at once
// each time one of its statements meets it, counting the times: a key whose
// handling read the file is told apart from one that read nothing of it, and
// no key waits for a file that stays held.
class ArquivoPresoContado {
public:
    explicit ArquivoPresoContado(const BancoDeTeste& teste);
    ~ArquivoPresoContado();
    ArquivoPresoContado(const ArquivoPresoContado&) = delete;
    ArquivoPresoContado& operator=(const ArquivoPresoContado&) = delete;

    // How many times this desk met the held file so far.
    int encontros() const { return encontros_; }
    void solta();

private:
    db::Database outra_;
    int encontros_ = 0;
};
