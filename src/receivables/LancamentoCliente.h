#pragma once

#include "platform/value/Currency.h"

#include <QString>
#include <QVariant>

namespace db {
class Database;
}

// A row the program itself posts into the customer ledger (settlements,
// interest readjustment). Codigo, Parcelas and Descricao stay unset: those
// belong to the rows typed in the entry windows; CodigoVenda is set only
// for the settlement of a sale's notes.
struct LinhaCliente {
    QString cliente;
    QString descCliente;
    QString cidade;
    Currency valor;
    QVariant processamento;  // a date, or Null
    QString responsavel;
    QString descResponsavel;
    QString historico;
    QString descHistorico;
    QVariant observacoes;  // Null for the rows that carry none
    QString codigoVenda;   // the sale the row settles, empty for none
};

// Adds the row under the next Codigo2 of the ledger (500001 in an empty
// one) and returns that code. A code another desk stored meanwhile gives way
// to the next one, a bounded number of times; any other failure throws
// db::Error and leaves the caller's transaction to undo the rest.
QString LancaNoCliente(const db::Database& banco, const LinhaCliente& linha);

// The customer's Nome and Cidade, empty when the customer is not stored.
struct DadosDoCliente {
    QString nome;
    QString cidade;
};
DadosDoCliente BuscaDadosDoCliente(const db::Database& banco, const QString& cliente);
