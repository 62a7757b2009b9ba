#pragma once

#include "platform/value/Currency.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// Splitting an amount into instalments, shared by the windows that turn a
// total into receivable notes.

// One row of an instalment grid: an amount when the box holds a number.
using ValorParcela = std::optional<Currency>;

// A row of the grid as it is finished: its amount and due date.
struct ParcelaGravada {
    Currency valor;
    QDate vencimento;
};

enum class Distribuicao {
    Feita,
    Inalterada,       // the row is no number, or its sum still makes the total
    TotalAtingido,    // the rows up to the edited one already reach the total
    ParcelaInvalida,  // less than a cent is left for each row after it
};

// Spreads what the rows 1..a leave of the total over the rows after a, in
// whole cents, the odd cents going one each to the last rows. a = 0 spreads
// the whole total. Rows after a are rewritten only when the result is Feita.
Distribuicao DistribuiValores(Currency total, std::vector<ValorParcela>& valores, int a);
// Why the amount of row a cannot stand, for the two refusals; empty when the
// spread was done or left the rows as they were.
QString MensagemDaDistribuicao(Distribuicao resultado, int a);
// The sum of the rows p..q (1-based) that hold a number; 0 for an empty range.
Currency SomaParcelas(const std::vector<ValorParcela>& valores, int p, int q);
// Due dates of n rows: the first, then each one `dias` after the row above.
std::vector<QDate> CalculaVencimentos(const QDate& primeiro, int dias, int n);
// A total the grid can split into n rows of at least one cent.
bool TotalDivisivel(Currency total, int n);
