#pragma once

#include <QString>
#include <QVariant>
#include <initializer_list>

class Currency;

// The cells of a report line, on screen and on paper alike: each cell is
// filled to its width so that the columns stand under their headings in a
// fixed-pitch font.
namespace relatorio {

// A text left-aligned in its width, padded with blanks and cut after it.
QString CelulaTexto(const QString& texto, int largura);
// A text right-aligned in its width, cut after it.
QString CelulaDireita(const QString& texto, int largura);
// A number formatted with the pattern and right-aligned in its width. A number
// wider than its cell is shown whole (the line runs on): a report never shows
// a figure with its digits cut off. Null is formatted as 0.
QString CelulaNumero(const QVariant& valor, const QString& padrao, int largura);
QString CelulaNumero(Currency valor, const QString& padrao, int largura);
// An amount with two decimals, as CelulaNumero.
QString CelulaValor(Currency valor, int largura);
// The cells joined by the separator.
QString Linha(std::initializer_list<QString> celulas, const QString& separador = QStringLiteral(" | "));

// The figure as its cell shows it (rounded to the decimals shown, halves away
// from zero): totals are added from what the reader sees, so that the column
// adds up on paper.
double ComoMostrado(double valor, int casas);
// A document's whole kilograms times its rate per ton: freight kept in
// thousandths, so that the sums of many documents stay exact.
Currency QuilosVezesTaxa(double quilos, Currency taxa);
// Such a freight total in reais, to the cent its cell shows.
Currency PorTonelada(Currency quilosVezesTaxa);

}  // namespace relatorio
