#pragma once

#include "core/RecusaDoPrograma.h"
#include "platform/db/Error.h"
#include "platform/value/Currency.h"
#include "platform/value/Quantity.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace db {
class Database;
}

// A supplier's bill for parts or work on one vehicle (maintenance notes) or
// for fuel taken from stock (fuelling notes): the values the note windows
// keep while it is typed, the arithmetic of its items and totals, and the
// rows it is stored in. The writes run inside the caller's transaction and
// throw db::Error when a row cannot be written.

// One item of a note: a product with its brand, packaging and values. The
// windows keep these beside the display lines, so that a value is never
// read back from a line cut to its columns.
struct ItemDaNota {
    QString produto;    // eight digits
    QString descricao;  // the product's description, shown only
    QString marca;      // three digits; empty when the item has no brand
    QString nomeMarca;  // shown only
    QString embalagem;
    Currency valorUnitario;
    Currency quantidade;
    bool descontoReal = false;  // the discount is an amount, not a percentage
    Currency desconto;
    Currency valorTotal;
};

// The fixed-column line of the item list: code, description, brand,
// packaging, unit price, quantity, discount with its sign, total, brand code.
// A number wider than its column runs the line on rather than lose digits.
QString LinhaDoItem(const ItemDaNota& item);

// The quantity as the note shows it: whole numbers without decimals.
QString FormataQuantidade(Quantity quantidade);

// A percentage of an amount, kept to four decimals with halves to even.
Currency Percentual(Currency base, Quantity percentual);
// Quantity times unit price, kept to four decimals with halves to even.
Currency ValorBruto(Quantity quantidade, Currency valorUnitario);
// The item's total: gross less its discount, an amount or a percentage of
// the gross; shown to the cent. Nothing bounds it below zero.
Currency ValorDoItem(Quantity quantidade, Currency valorUnitario, Currency desconto, bool descontoReal);

struct TotaisDaNota {
    Currency subTotal;   // the item totals as shown
    Currency descontos;  // the note discount in reais, to the cent as shown
    Currency total;
};
TotaisDaNota CalculaTotais(const std::vector<ItemDaNota>& itens, Currency desconto, bool descontoReal);

// Which window wrote a note: both kinds share the tables and the key.
enum class TipoDeNota { Manutencao, Abastecimento };
QString CodigoDoTipo(TipoDeNota tipo);

// The header of a note as its window holds it.
struct CabecalhoDaNota {
    QString fornecedor;
    QString descFornecedor;
    QString documento;
    QDate data;  // invalid: none
    QString veiculo;
    QString descVeiculo;
    std::optional<qint64> kilometragem;
    QString historico;
    QString descHistorico;
    std::optional<Currency> subTotal;
    bool descontoReal = false;
    Currency desconto;
    std::optional<Currency> descontos;
    std::optional<Currency> total;
    QString observacao;
};

struct NotaGravada {
    CabecalhoDaNota cabecalho;
    std::vector<ItemDaNota> itens;  // in the order the database gives them
    QString tipo;                   // "M", "A"; empty for rows of older versions
};

// The stored note of the supplier and document, with its items' descriptions
// and brand names looked up (blank when no longer registered).
std::optional<NotaGravada> LeNota(const db::Database& banco, const QString& fornecedor, const QString& documento);

// What a desk saw of a stored note (header, items and ledger rows), to tell
// at saving time whether another desk changed it since; empty when none.
QString RetratoDaNota(const db::Database& banco, const QString& fornecedor, const QString& documento);

// What a desk saw of the payable titles made of the note's bill: each
// title's amounts and those of its row on the supplier's ledger, what a
// closing with another total writes over; empty when the bill has none.
QString RetratoDosTitulosDaNota(const db::Database& banco, const QString& fornecedor, const QString& documento);

// The note's total as stored; none when the note is gone or has no total.
std::optional<Currency> TotalDaNota(const db::Database& banco, const QString& fornecedor, const QString& documento);

// One instalment row of the vehicle ledger: its value and due date.
struct ParcelaDaNota {
    std::optional<Currency> valor;
    QDate vencimento;
};
// The stored instalments of a note by their number, 1 to 12.
std::vector<std::pair<int, ParcelaDaNota>> ParcelasGravadas(const db::Database& banco, const QString& fornecedor,
                                                            const QString& documento);

// The writes of a save, each in the caller's transaction. A failed header or
// ledger row throws the step's own error, so that the user is told which part
// could not be written.
class ErroNoCabecalho : public db::Error {
public:
    explicit ErroNoCabecalho(const db::Error& e) : db::Error(e) {}
};
class ErroNoLancamento : public db::Error {
public:
    explicit ErroNoLancamento(const db::Error& e) : db::Error(e) {}
};
// What a closing refuses to write, with the words the user is told.
class RecusaDoFechamento : public RecusaDoPrograma {
public:
    using RecusaDoPrograma::RecusaDoPrograma;
};
// The note changed or went on another desk since it was shown.
class NotaAlteradaEmOutraMesa : public RecusaDoFechamento {
public:
    NotaAlteradaEmOutraMesa();
};
// A note of the supplier and document is stored, and this window never
// showed it (it could not be read, or another desk stored it since).
class NotaJaExistente : public RecusaDoFechamento {
public:
    NotaJaExistente();
};

// Edits the stored header of the key, or adds it; a fuelling note is always
// added, so that a stored key is refused as a duplicate.
void GravaCabecalho(const db::Database& banco, const CabecalhoDaNota& nota, TipoDeNota tipo, const QString& usuario);
// Writes the item rows and removes the stored items no longer listed.
void GravaItens(const db::Database& banco, const QString& fornecedor, const QString& documento,
                const std::vector<ItemDaNota>& itens);
// Writes the ledger row of one instalment (parcela 0: a note without
// instalments, as the fuelling notes post) under a new code of the closings'
// series, or over the instalment's stored row.
void LancaParcela(const db::Database& banco, const CabecalhoDaNota& nota, int parcela, const ParcelaDaNota& valor);

// Closes a maintenance note: header, items, one ledger row per instalment and
// the removal of stored instalments beyond them, all in one transaction.
// `retrato` is what the window saw of the note when it was shown; a note
// changed since is refused, and so is a stored note the window never showed
// (an empty `retrato`). A note closed again with another total takes the
// payable title of its bill along, while nothing of that title is paid: the
// title's number is returned then. A bill that was paid in part or in full,
// or split in instalments, cannot follow: the closing is refused, saying why
// (RecusaDoFechamento); so is one whose title changed since the window
// showed the note (`titulos`, RetratoDosTitulosDaNota read then), naming it.
std::optional<QString> FechaNota(const db::Database& banco, const CabecalhoDaNota& nota, const std::vector<ItemDaNota>& itens,
               const std::vector<ParcelaDaNota>& parcelas, const QString& retrato, const QString& titulos,
               const QString& usuario);

// Removes the note's ledger rows, items and header, all or none, when the
// note is still as `retrato` shows it (RetratoDaNota, read when the window
// showed it): RegistroAlterado when another desk changed it since, and
// RegistroExcluido when it went, removing nothing. False when no header was
// there to remove.
bool ExcluiNota(const db::Database& banco, const QString& fornecedor, const QString& documento, const QString& retrato);

// The selection of one note for its printed form, the values quoted.
QString SelecaoDaNota(const QString& fornecedor, const QString& documento);
