#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <string_view>

// Numbers and dates as a Brazilian office reads and writes them: decimal
// comma, thousands point, day/month/year. The one place these rules live.
namespace br {

// "1.234,56", "1234,56", "-0,5", "12", "1,5E3". A point groups exactly three
// digits ("955.86", "4.9" and ".5" are no numbers), and only the digits 0-9
// count. Empty when the text is no number.
std::optional<double> parseNumber(const QString& text);
bool isNumeric(const QString& text);
bool isNumericUtf8(std::string_view text);  // the same test on UTF-8 bytes
// A figure typed where the point key is also the decimal comma, as the
// Brazilian text it stands for: a point followed by exactly three digits and
// then a comma, a point or the end groups them ("12.500", "1.234,56"), any
// other point is the decimal comma ("12.5" is "12,5", "955.86" is "955,86").
// A lone leading zero groups nothing ("0.500" is "0,500"). The text is then
// read as any other: "1.2.3" or a second comma is still no number.
QString pointsAsTyped(const QString& typed);

// Fixed decimals, halves rounded away from zero, optional thousands points.
QString formatNumber(double value, int decimals, bool grouping = true);
// The general number form: up to 15 significant digits, no thousands points.
QString formatGeneral(double value);

// A two-digit year below the pivot lies in the current century, the others
// in the century before: with the usual pivot 30, 00-29 is 20xx and 30-99
// 19xx; a pivot of 100 keeps every year in the current century.
int completeYear(int twoDigitYear, int pivot = 30);
// "5/3/2009", "05/03/09", "05-03-2009", "5.3.9"; a date with day and month
// only takes the current year. Empty when it is no real date or its year has
// three digits.
std::optional<QDate> parseDate(const QString& text);
QString formatDate(const QDate& date);  // "dd/MM/yyyy"
// "Domingo" to "Sábado" and "Janeiro" to "Dezembro", capitalised as the office writes them.
QString weekdayName(const QDate& date);
QString monthName(int month);

}  // namespace br
