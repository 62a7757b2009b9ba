#pragma once

#include "platform/db/Error.h"
#include "platform/value/Currency.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace db {
class Database;
}

// What a waybill posts into the vehicle and driver ledgers: the trip's
// freight (history 051) for a company vehicle, and the driver's commission
// into both ledgers (052 and 053). Every row carries the waybill's number in
// Viagem, by which the postings are found again and removed.
struct Viagem {
    QString numero;
    QVariant data;  // the waybill's date, or Null
    QString placa;
    QString descVeiculo;
    QString motorista;
    QString descMotorista;
    QString observacoes;                // pickup place / delivery place
    std::optional<Currency> frete;      // posted for a company vehicle
    std::optional<Currency> comissao;   // posted when the driver earns one
};

// A posting that did not reach the ledger: the line that says which, and why.
struct FalhaNoLancamento : std::runtime_error {
    FalhaNoLancamento(const QString& linha, const db::Error& erro)
        : std::runtime_error(erro.what()), linha(linha), erro(erro) {}
    QString linha;
    db::Error erro;
};

// Writes the trip's rows, in the order freight, vehicle commission, driver
// commission. A code another desk took meanwhile is replaced by the next one,
// a bounded number of times; any other failure throws FalhaNoLancamento and
// leaves the caller's transaction to undo what was written.
void LancaViagem(const db::Database& banco, const Viagem& viagem);
// Removes every row of the trip from both ledgers.
void RemoveLancamentosDaViagem(const db::Database& banco, const QString& numero);
// Every row of the trip in both ledgers as one text (RetratoDasLinhas): what
// a window read of them, for the write that replaces or removes them to
// compare.
QString RetratoDosLancamentosDaViagem(const db::Database& banco, const QString& numero);

// "Observacoes" of the rows: the two places without their outer blanks.
QString ObservacoesDaViagem(const QString& coleta, const QString& entrega);
