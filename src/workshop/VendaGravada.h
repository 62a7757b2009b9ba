#pragma once

#include "platform/value/Currency.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace db {
class Database;
}

// A closed sale as it was stored, to be looked at: its row, its items with
// their names, its instalments and the service order it closed.

struct ItemVendido {
    QString codigo;
    QString nome;  // the product's, kit's or service's name; empty when it is gone
    Currency quantidade;
    Currency valorUnitario;
    Currency valorTotal;
};

struct ParcelaDaVenda {
    QDate vencimento;
    Currency valor;
};

struct VendaGravada {
    QString codigo;
    QDate data;
    QString hora;
    QString cliente, nomeCliente;
    QString vendedor, nomeVendedor;
    QString formaDePagamento;
    Currency subTotal, acrescimos, descontos, total;
    QString observacao;
    QString ordemDeServico;  // the order closed into it; empty when none names it
    QString veiculo;
    std::vector<ItemVendido> itens;
    std::vector<ParcelaDaVenda> parcelas;
};

// The sale stored under the number, or nothing when there is none.
std::optional<VendaGravada> LeVenda(const db::Database& banco, const QString& codigo);
