#pragma once

#include "BancoDeTeste.h"

#include <memory>

// How long this desk waits for a file another desk holds, in milliseconds.
inline constexpr int EsperaCurtaPeloArquivo = 50;

// Another desk takes the file for itself (a write transaction it holds open)
// the moment this desk's next write has been committed (or, `commit` above
// one, that write counted from now), before this desk's following statement
// runs: the window meets a file held by another desk right after its save,
// whatever it reads then. While it is held this desk waits only briefly for
// it. Letting go (or the end of the object) frees the file again.
class ArquivoPresoAposGravar {
public:
    explicit ArquivoPresoAposGravar(const BancoDeTeste& teste, int commit = 1);
    ~ArquivoPresoAposGravar();
    ArquivoPresoAposGravar(const ArquivoPresoAposGravar&) = delete;
    ArquivoPresoAposGravar& operator=(const ArquivoPresoAposGravar&) = delete;

    // True once the file was taken after a commit.
    bool preso() const;
    void solta();

    struct Estado;

private:
    std::unique_ptr<Estado> estado_;
};

// Another desk holds the file for itself (a write transaction it keeps open)
// from now until the object ends or lets go; meanwhile this desk waits only
// briefly for it (`esperaMs`: a sweep over every window waits less).
class ArquivoPreso {
public:
    explicit ArquivoPreso(const BancoDeTeste& teste, int esperaMs = EsperaCurtaPeloArquivo);
    ~ArquivoPreso();
    ArquivoPreso(const ArquivoPreso&) = delete;
    ArquivoPreso& operator=(const ArquivoPreso&) = delete;

    void solta();

private:
    db::Database outra_;
};
