#pragma once

#include "platform/value/Currency.h"

#include <QDate>
#include <QString>

#include <vector>

namespace db {
class Database;
}

// One movement of a vehicle's ledger inside the period of its sheet.
struct LancamentoDoVeiculo {
    QDate data;
    QString codigo;   // the hand entry's or waybill's code; empty on closings' rows
    QString codigo2;  // the closings' series
    QString historico;
    Currency valor;
    bool credito = false;
    QString observacoes;
    // The maintenance note behind a closing's row: its supplier (digits),
    // the supplier's trade name and the note's document. Empty on other rows.
    QString fornecedor;
    QString fantasia;
    QString documento;
    Currency saldoGeral;    // every movement of the vehicle up to this one
    Currency saldoPeriodo;  // the movements of the period up to this one

    // The code the sheet shows: the row's own, or the closings' one.
    QString codigoMostrado() const { return codigo.isEmpty() ? codigo2 : codigo; }
    bool deNota() const { return !fornecedor.isEmpty(); }
};

// A vehicle's ledger sheet over a period: the rows before the period summed
// into the opening balance, the rows of the period by date and code, the
// period's totals and the totals of every row of the vehicle, those after
// the period included.
struct FichaDoVeiculo {
    bool comAnteriores = false;  // a row of the vehicle lies before the period
    Currency saldoAnterior;
    std::vector<LancamentoDoVeiculo> lancamentos;
    Currency debitoPeriodo;
    Currency creditoPeriodo;
    Currency saldoPeriodo;
    Currency debitoGeral;
    Currency creditoGeral;
    Currency saldoGeral;
};

// Reads the sheet. A row is a credit unless the history of its description
// is missing or of type exactly "D"; of two histories with one description
// the one of the lower code decides. Throws db::Error when the ledger cannot
// be read.
FichaDoVeiculo LeFichaDoVeiculo(const db::Database& banco, const QString& placa, const QDate& inicio,
                                const QDate& fim);

// A line of the sheet on screen and the movement it belongs to (its
// movement line and the document line under it), or none.
struct LinhaDoVeiculo {
    QString texto;
    const LancamentoDoVeiculo* lancamento = nullptr;
};

// The list: the opening balance when rows lie before the period, each
// movement with the general balance after it and its observation or note,
// then the period's and the general totals between rules. Amounts too wide
// for their column run on.
std::vector<LinhaDoVeiculo> LinhasDaFichaDoVeiculo(const FichaDoVeiculo& ficha);
