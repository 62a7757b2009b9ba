#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

// Stored values to display text and typed text to stored values, always with
// the Brazilian conventions (decimal comma, thousands point, day/month/year).

// The value as text; with a format (digit placeholders 0 and #, thousands and
// decimal separators, date and time parts, "&" and "@" for text), a Null or
// blank value is formatted as 0, so an empty amount shows "0,00".
QString FormataCampo(const QVariant& valor, const QString& formato = QString());

// An amount typed in a box, laid out by the pattern as an amount (never
// through a double); empty when the text is no amount.
std::optional<QString> ValorNoFormato(const QString& texto, const QString& formato = QStringLiteral("##,##0.00"));
// The same, text that is no amount as typed: "1234,5" shows "1.234,50".
QString EmFormaDeValor(const QString& texto, const QString& formato = QStringLiteral("##,##0.00"));

// Kinds of AplicaMascara: 0 CNPJ, 1 CPF, 2 phone, 4 short phone, 5 postal
// code, 6 date, 8 time (the digits laid into the mask); 7 free text (the
// value as it is); anything else gives the empty text.
QString AplicaMascara(const QVariant& valor, int tipo);

// Splits the text at the last blank at or before `posicao` (the blank stays
// in the first part), so that each part fits a printed line.
void QuebraTexto(const QString& texto, QString& parte1, QString& parte2, int posicao);

// A date field's value: the typed date, or Null when the text is no date.
QVariant DataOuNulo(const QString& texto);

QDate PrimeiroDiaMes(const QDate& data);
QDate UltimoDiaMes(const QDate& data);
// How many months the date lies before today's month, from the month numbers
// only (0 to 11): meaningful for a date of the last twelve months.
int MesesAtras(const QDate& data, const QDate& hoje);
// The first day of the month n months before today's.
QDate MesAnterior(int n, const QDate& hoje);
