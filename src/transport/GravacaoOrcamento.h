#pragma once

#include "platform/db/Error.h"
#include "platform/value/Currency.h"
#include "registries/ColunasDoRegistro.h"
#include "registries/LinhaMostrada.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace db {
class Database;
}

// The stored freight quote: reading its items, closing it (the quote row and
// its items) and approving it into receivable notes. The writes run inside
// the caller's transaction and throw db::Error when a write fails.

// A stored item of a quote with its freight product, whose code and
// description are empty when the product is no longer registered.
struct ItemDoOrcamento {
    QString servico;
    QString produto;
    QString descricao;
    std::optional<Currency> valor;
};
// The stored items of the quote, in the order the database gives them.
std::vector<ItemDoOrcamento> ItensDoOrcamento(const db::Database& banco, const QString& codigo);
// What a desk saw of the quote's item rows, to tell at saving time whether
// another desk changed them since.
QString RetratoDosItens(const db::Database& banco, const QString& codigo);

// A failed write of one step of a save, so that the user is told which part
// could not be written: the items of a closing, or the approval mark of a quote.
class ErroNosItens : public db::Error {
public:
    explicit ErroNosItens(const db::Error& e) : db::Error(e) {}
};
class ErroNaMarcaDeAprovacao : public db::Error {
public:
    explicit ErroNaMarcaDeAprovacao(const db::Error& e) : db::Error(e) {}
};

// Shown when a quote has become receivables and can no longer change.
QString MensagemOrcamentoAprovado();

// The quote as the worksheet and the closing window hold it.
struct OrcamentoParaGravar {
    QString codigo;
    bool novo = true;  // the worksheet showed no stored quote
    LinhaMostrada mostrado;  // the stored quote as the worksheet showed it
    // Its item rows as the worksheet showed them (RetratoDosItens); none
    // when a held file kept them unread.
    std::optional<QString> itensMostrados;
    // The worksheet's columns as its field table reads them from its boxes.
    ValoresDaLinha campos;
    // The company freight and the adjustment as their boxes show them: the
    // totals are checked against them.
    QString freteEmpresa, ajuste;
    // The box shows a stored margin as a whole number: rewriting it from the
    // box would lose its decimals when the person left it as it was.
    bool mantemMargem = false;
    QStringList itens;  // the worksheet's item lines
    QString subTotal, total;
    QString formaPagamento, observacao, banco, agencia, conta;
};

// The columns of the quote row the closing writes beside the worksheet's
// columns: the totals and what the closing window holds.
extern const QStringList ColunasDoFechamento;

enum class ResultadoFechamento { Gravado, Aprovado, TotalDiferente };

// Shown when the totals on screen are not what the items give: nothing is stored.
QString MensagemTotalDiferente();

// The next quote number: the highest stored one plus one.
qint64 ProximoOrcamento(const db::Database& banco);

// Stores the quote row and its item rows and removes the stored items no
// longer listed. A new quote whose number another desk stored meanwhile takes
// the next free number (left in o.codigo); a quote approved meanwhile is not
// touched. The subtotal and total are worked out again from the items and
// must be those the worksheet shows, or nothing is written. A quote deleted
// meanwhile is refused (RecusaDoPrograma), and one changed at another desk
// since the worksheet showed it, its items included (RegistroAlterado).
ResultadoFechamento GravaFechamento(const db::Database& banco, OrcamentoParaGravar& o);

enum class ResultadoExclusao { Excluido, Aprovado, Ausente, Alterado };

// Deletes the quote shown and its items unless it was approved meanwhile;
// one another desk deleted meanwhile is reported absent, one it changed since
// it was shown, or whose items it changed since (`itensMostrados`, none when
// they were never read), is not deleted (Alterado).
ResultadoExclusao ExcluiOrcamento(const db::Database& banco, const LinhaMostrada& mostrado,
                                  const std::optional<QString>& itensMostrados);
// Said when a delete found the quote already gone.
QString MensagemOrcamentoExcluido();

struct ParcelaAprovada {
    Currency valor;
    QDate vencimento;
};

struct AprovacaoParaGravar {
    QString codigo;         // the quote
    QString cliente;
    QString dataOrcamento;  // "dd/mm/yyyy", the notes' processing date
    QString dataAprovacao;
    LinhaMostrada mostrado;  // the stored quote as the worksheet showed it
    bool primeiraEmDinheiro = false;
    std::vector<ParcelaAprovada> parcelas;
};

enum class ResultadoAprovacao { Aprovado, JaAprovado };

// One note per instalment (the first one left out when it is paid in cash),
// numbered after the highest note, and the quote marked approved. A quote
// approved meanwhile writes nothing; one deleted meanwhile (RecusaDoPrograma)
// or changed at another desk since the worksheet showed it (RegistroAlterado)
// is refused before any note is written: the notes would bill a customer or
// a total the stored quote no longer has.
ResultadoAprovacao GravaAprovacao(const db::Database& banco, const AprovacaoParaGravar& a);
