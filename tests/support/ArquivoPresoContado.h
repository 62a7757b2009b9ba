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

// Another desk holds the file (a write transaction it keeps open) until this
// desk's first statement meets it: that statement gives up at once, as on a
// file held longer than it waits, and the other desk lets go at that very
// moment, as when its own save ends, so that every later statement of the
// same key or click finds the file free.
class ArquivoPresoUmEncontro {
public:
    explicit ArquivoPresoUmEncontro(const BancoDeTeste& teste);
    ~ArquivoPresoUmEncontro();
    ArquivoPresoUmEncontro(const ArquivoPresoUmEncontro&) = delete;
    ArquivoPresoUmEncontro& operator=(const ArquivoPresoUmEncontro&) = delete;

    // Whether a statement of this desk met the file.
    bool encontrado() const { return encontrado_; }

private:
    db::Database outra_;
    bool encontrado_ = false;
};
