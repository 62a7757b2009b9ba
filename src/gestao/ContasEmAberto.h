#pragma once

#include "platform/value/Currency.h"

#include <QDate>
#include <QString>

#include <vector>

namespace db {
class Database;
}

// The open receivables and payables that the daily summary and the financial
// programme list, each read for a day with the day bound as a parameter.

// Open notes due by the day, without and with their interest, less what was
// already paid on them: per state of the customer (ContasReceberEstado) or
// per state and customer (ContasReceberCliente), in code order. A note whose
// customer is not registered falls under an empty state.
struct ContaReceber {
    QString uf;
    QString cliente;  // per customer only
    Currency total;       // without interest
    Currency totalJuros;  // with interest
};
std::vector<ContaReceber> ContasReceberEstado(const db::Database& banco, const QDate& dia);
std::vector<ContaReceber> ContasReceberCliente(const db::Database& banco, const QDate& dia);

// Open payable titles due by the day, one row per title, by due date and
// supplier (ContasPagarTitulo).
struct ContaPagarTitulo {
    QString fornecedor, descFornecedor;
    QDate vencimento;
    Currency total;
    QString observacao;
};
std::vector<ContaPagarTitulo> ContasPagarTitulo(const db::Database& banco, const QDate& dia);

// Open payable titles per supplier, in supplier order: due by the day
// (ContasPagarFornecedor) or due on the day (ContasPagarFornecedor2). The
// observation is that of the title when the row holds only one.
struct ContaPagarFornecedor {
    QString fornecedor, descFornecedor;
    Currency total;
    int duplicatas = 0;
    QString observacao;
};
std::vector<ContaPagarFornecedor> ContasPagarFornecedor(const db::Database& banco, const QDate& dia);
std::vector<ContaPagarFornecedor> ContasPagarFornecedor2(const db::Database& banco, const QDate& dia);
