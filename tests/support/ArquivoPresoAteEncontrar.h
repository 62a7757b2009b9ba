#pragma once

#include "BancoDeTeste.h"

#include <QString>

#include <limits>
#include <memory>
#include <vector>

// Another desk holds the file for itself until one statement of this desk
// meets it: that statement fails as on a held file, at once, and from the
// next one on the file is free, as when the other desk's own save ends a
// moment later. With `aPartirDe` above zero the other desk takes the file
// only as this desk's statement of that number (counted from now, the
// first being 1) begins outside a write of this desk: the file held between
// two steps of a command. `passos` lists the statements that began outside a
// write of this desk, so that a free run tells where a command's steps begin.
class ArquivoPresoAteEncontrar {
public:
    explicit ArquivoPresoAteEncontrar(const BancoDeTeste& teste, int aPartirDe = 0);
    ~ArquivoPresoAteEncontrar();
    ArquivoPresoAteEncontrar(const ArquivoPresoAteEncontrar&) = delete;
    ArquivoPresoAteEncontrar& operator=(const ArquivoPresoAteEncontrar&) = delete;

    // True once a statement of this desk met the held file.
    bool encontrou() const;
    // A statement of this desk that began outside a write of this desk: its
    // number, counted since the object was made, whether it begins a write,
    // and whether it is the first since a write was committed.
    struct Passo {
        int numero = 0;
        bool comecaEscrita = false;
        bool aposGravar = false;
    };
    const std::vector<Passo>& passos() const;

    struct Estado;

private:
    std::unique_ptr<Estado> estado_;
};

// The step of a free run, which only lists the steps.
inline constexpr int NuncaPreso = std::numeric_limits<int>::max();

// The two ways this desk is told that another desk holds the file.
inline bool DizArquivoPreso(const QString& texto) {
    return texto == QStringLiteral("Atenção!!! Outro usuário está com esta tabela aberta, tente entrar novamente.") ||
           texto == QStringLiteral("Atenção!!! Este registro está bloqueado por outro usuário, tente executar esta "
                                   "operação novamente.");
}
