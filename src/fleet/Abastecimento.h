#pragma once

#include "core/RecusaDoPrograma.h"
#include "fleet/NotaDeManutencao.h"

#include <QString>

#include <optional>

namespace db {
class Database;
}

// A fuelling note: one fuel product taken from stock for one vehicle. It is
// stored in the maintenance notes' tables under kind "A", with one row on the
// vehicle ledger, and the stock it takes goes in the same transaction.

struct Abastecimento {
    CabecalhoDaNota cabecalho;  // its totals are the fuel's total
    QString produto;            // the stock product's eight-digit code
    std::optional<Currency> quantidade;
    std::optional<Currency> valorUnitario;
    std::optional<Currency> valorTotal;
};

// The stock row the fuel would leave was not there.
class SemEstoque : public RecusaDoPrograma {
public:
    SemEstoque();
};
// The note under the key is a maintenance note, which this window leaves alone.
class NotaDeManutencaoNaoExclui : public RecusaDoPrograma {
public:
    NotaDeManutencaoNaoExclui();
};

// Stores the note and lowers the product's stock by its quantity, all or
// nothing. A stored supplier and document is refused (duplicate key).
void GravaAbastecimento(const db::Database& banco, const Abastecimento& nota, const QString& usuario);

// What the deletion gave back to stock.
struct Devolucao {
    QString produto;
    Currency quantidade;
};
// Deletes the fuelling note of the key with its item and ledger rows and
// gives the stored quantity back to the stored product, all or nothing; a
// product without a stock row any more gets nothing back (an empty
// Devolucao). Nothing stored under the key: nothing happens (empty result).
// The note must still be as `retrato` shows it (RetratoDaNota, read when the
// window showed it): RegistroAlterado when another desk changed it since,
// RegistroExcluido when it went, and nothing is deleted.
std::optional<Devolucao> ExcluiAbastecimento(const db::Database& banco, const QString& fornecedor,
                                             const QString& documento, const QString& retrato);

// Moves a product's stock by `quantidade` (negative takes it out), from the
// value stored now, and dates the movement; throws SemEstoque without a row.
void MovimentaEstoque(const db::Database& banco, const QString& produto, Currency quantidade);
