#pragma once

#include "core/DivisaoParcelas.h"
#include "platform/db/Error.h"
#include "workshop/OrdemServico.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace db {
class Database;
}

// Closing a service order into a sale: the order saved, the sale and its
// items written, the stock lowered (a kit through its parts), the sale posted
// into the vehicle's ledger, one receivable note per instalment, the order
// marked finished and the customer's credit release withdrawn. All of it in
// one transaction, or nothing.

// What the closing window gathered.
struct DadosDoFechamento {
    QString formaPagamento;  // the payment form's code
    QString descPagamento;
    QDate dataFinalizacao;
    QString observacao;
    std::vector<ParcelaGravada> parcelas;  // one to twelve, in order
    QString usuario;
};

// An item the stock cannot supply: its place in the order and why.
struct FaltaDeEstoque {
    int indice = -1;
    QString mensagem;
};

// The items in order, each taking its stock as the ones before it left it;
// the first one short of stock, if any. Reads only.
std::optional<FaltaDeEstoque> ConfereEstoque(const db::Database& banco, const std::vector<ItemDaOrdem>& itens);

// An item found short of stock inside the closing: another desk took it
// since it was checked.
class EstoqueInsuficiente : public RecusaDoPrograma {
public:
    explicit EstoqueInsuficiente(FaltaDeEstoque falta);
    FaltaDeEstoque falta;
};

// Instalments whose sum is not the sale's total: the closing writes nothing.
class ParcelasForaDoTotal : public RecusaDoPrograma {
public:
    ParcelasForaDoTotal(Currency soma, Currency total);
};

// The step of the closing that failed, with the engine's own error.
enum class EtapaDoFechamento { Ordem, Itens, Venda, Estoque, Lancamento, Duplicatas, Finalizacao };
class FalhaNoFechamento : public db::Error {
public:
    FalhaNoFechamento(EtapaDoFechamento etapa, const db::Error& erro);
    EtapaDoFechamento etapa;
};

// The sale's items and the stock they take, inside the caller's transaction.
// Throws EstoqueInsuficiente when an item is short by now.
void BaixaEstoqueVenda(const db::Database& banco, const QString& venda, const std::vector<ItemDaOrdem>& itens);

// The vehicle-ledger row of the sale and its receivable notes, inside the
// caller's transaction.
void GravaLancamentos(const db::Database& banco, const QString& venda, const OrdemDeServico& ordem,
                      const std::vector<ParcelaGravada>& parcelas);

// The whole closing in its own transaction; the sale's number. A new order is
// stored under a free number, written back into `ordem.codigo`. Throws
// OrdemIndisponivel (the order was finished, deleted or changed elsewhere),
// ParcelasForaDoTotal, EstoqueInsuficiente or FalhaNoFechamento; nothing is
// then stored.
QString FinalizaOS(const db::Database& banco, OrdemDeServico& ordem, bool novo, const DadosDoFechamento& dados);
