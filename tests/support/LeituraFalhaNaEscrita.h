#pragma once

#include <QString>

#include <memory>

// This desk's first read of `tabela` inside a write of its own fails, as an
// engine error, the one time: what a write meets when a table it checks
// cannot be read. Reads outside a write, and every read after that one, go
// through. The end of the object lets reads through again.
class LeituraFalhaNaEscrita {
public:
    explicit LeituraFalhaNaEscrita(const QString& tabela);
    ~LeituraFalhaNaEscrita();
    LeituraFalhaNaEscrita(const LeituraFalhaNaEscrita&) = delete;
    LeituraFalhaNaEscrita& operator=(const LeituraFalhaNaEscrita&) = delete;

    // True once the read failed.
    bool falhou() const;

    struct Estado;

private:
    std::unique_ptr<Estado> estado_;
};
