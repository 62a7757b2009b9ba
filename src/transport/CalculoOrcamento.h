#pragma once

#include "platform/value/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

// The arithmetic of a freight quote, apart from its window: the suggested
// price worked out from the company freight, and the item lines with the
// totals they give.

// What the suggested price leaves behind: the base and the net value as the
// window shows them, and the suggestion before it is rounded for its box.
struct ValoresDaSugestao {
    QString BaseCalculo;   // freight less toll, "##,###,##0.00"
    QString SaldoLiquido;  // base less the ICMS amount, "##,###,##0.00"
    double SugestaoCalculada = 0;
    QString Sugestao;      // the suggestion for its box, "###,##0.00"
};

// The suggestion from the texts of the company freight, toll, ICMS rate and
// margin boxes; an empty or unreadable operand counts as 0. The margin is
// taken off the net value.
ValoresDaSugestao CalculaSugestao(const QString& freteEmpresa, const QString& pedagio, const QString& icms,
                                  const QString& margem);
// The margin that turns the kept net value into the typed suggestion, for the
// margin box ("##0.00"); empty when the net value is 0 or unreadable, so the
// margin box keeps what it had.
std::optional<QString> CalculaMargem(const QString& saldoLiquido, const QString& sugestao);
// The suggestion as the leaving message shows it: plain digits, decimal comma.
QString TextoDaSugestao(double sugestao);

// One line of the quote's item list: the code in 3 columns, a blank, the
// description cut to 60, a blank and the quantity right-aligned in 14 (a
// wider quantity runs on rather than losing digits).
QString LinhaDoItem(const QString& codigo, const QString& descricao, const QString& quantidade);
QString CodigoDaLinha(const QString& linha);
QString QuantidadeDaLinha(const QString& linha);
// The index of the first line with that code, -1 when none has it.
int ProcuraItem(const QStringList& linhas, const QString& codigo);

// The subtotal of the lines at that company freight (quantity times freight
// per line, each rounded to the currency's four places, halves to even); an
// empty or unreadable freight counts as 0. Empty when the list is empty.
std::optional<Currency> SubTotalDosItens(const QStringList& linhas, const QString& freteEmpresa);
// The subtotal and total as the worksheet shows and stores them, to the cent,
// so that what is stored is what the person saw; both empty for an empty
// list, and an adjustment that is no number adds nothing.
struct TotaisDoOrcamento {
    std::optional<Currency> subTotal;
    std::optional<Currency> total;
    bool operator==(const TotaisDoOrcamento&) const = default;
};
TotaisDoOrcamento TotaisDosItens(const QStringList& linhas, const QString& freteEmpresa, const QString& ajuste);
// "Nenhum item incluído.", "1 item incluído.", "3 itens incluídos."
QString TextoDosItens(int quantidade);

// A stored quote in the list of prepared quotes: number, date, customer code
// in six places, name cut to 40 and the total right-aligned in 15.
QString LinhaDoOrcamento(const QString& codigo, const QDate& data, const QString& cliente, const QString& nome,
                         const std::optional<Currency>& total);
// An item of a listed quote: code, description cut to 60, value right-aligned in 15.
QString LinhaDoItemListado(const QString& codigo, const QString& descricao, const std::optional<Currency>& valor);
