#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace db {
class Database;
}

// The maintenance reports' rows and lines, the same on screen and on paper:
// the checks that something lies in what the user asked for, and the lines
// of each report with its totals. Totals add each figure as its line shows it.
namespace manutencao {

struct Periodo {
    QDate inicio;
    QDate fim;
};

// A line of a report; the line of an item or a note also names its note, so
// that the note's view can be opened from it.
struct Linha {
    QString texto;
    QString fornecedor;
    QString documento;

    bool nomeiaNota() const { return !fornecedor.isEmpty() || !documento.isEmpty(); }
};
using Linhas = std::vector<Linha>;

// Whether a note of the supplier, or of the vehicle, lies in the period.
bool HaNotaDoFornecedor(const db::Database& banco, const QString& fornecedor, const Periodo& periodo);
bool HaNotaDoVeiculo(const db::Database& banco, const QString& placa, const Periodo& periodo);
// Whether an item of a note of the period lies there; an empty plate or
// product stands for all.
bool HaItem(const db::Database& banco, const QString& placa, const QString& produto, const Periodo& periodo);
// Whether any note, of any vehicle and date, holds the product.
bool HaItemDoProduto(const db::Database& banco, const QString& produto);

// The notes of a supplier in a period, by vehicle name, date and document.
Linhas NotasDoFornecedor(const db::Database& banco, const QString& fornecedor, const Periodo& periodo);
// Each product bought for the vehicle in the period, with the kilometres the
// vehicle ran between the lowest and highest reading of the notes that hold
// it, and the kilometres a unit.
QStringList MediasDeConsumo(const db::Database& banco, const QString& placa, const Periodo& periodo);
// The items of the period grouped by vehicle and product, each group with
// its subtotal and, over all vehicles, the grand total.
Linhas ItensPorVeiculoEProduto(const db::Database& banco, const QString& placa, const QString& produto,
                               const Periodo& periodo);
// The notes of the vehicle that hold the product, by supplier, date and document.
Linhas NotasDoProduto(const db::Database& banco, const QString& placa, const QString& produto);

}  // namespace manutencao
