#pragma once

#include <QString>

namespace ui {
class MaskEdBox;
}

// How a date box completes a year the user did not type in full.
enum class AnoDigitado {
    // A two-digit year by the usual pivot; a missing year, or a missing month
    // and year, taken from today.
    CompletaPeloDia,
    // A year not typed in full takes the first two year digits typed, in the
    // current century; nothing is taken from today's date.
    SeculoAtual,
    // The four digits of the year must be typed.
    Integral,
    // Two or four digits; two completed by the pivot given (as
    // br::completeYear), nothing taken from today's date.
    PeloPivo,
};

// Completes and checks the date typed into a "##/##/####" box: the box then
// shows "dd/mm/yyyy" and true is returned. An invalid date is reported with
// the message given (the usual one when empty), the box left as it is, and
// false returned (the caller empties the box). The pivot serves PeloPivo;
// some windows refuse a date without a beep.
bool ValidaData(ui::MaskEdBox& caixa, AnoDigitado ano = AnoDigitado::CompletaPeloDia,
                const QString& mensagem = QString(), int pivo = 30, bool bipa = true);
