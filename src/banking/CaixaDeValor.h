#pragma once

#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>

class QObject;
class QWidget;

namespace ui {
class MaskEdBox;
class TextBox;
}  // namespace ui

// The amount and date boxes the bank and cash entries share.

// No amount: the empty box, or the zero the box writes itself.
bool SemValor(const QString& texto);

// Enter in a value box: "0,00" into the empty box, the amount laid out
// otherwise; true when the box holds an amount the entry may go on with.
bool ConfirmaValor(ui::TextBox& caixa);

// How Enter on the empty value box ends.
enum class ValorVazio {
    Fica,   // "0,00" is written and the box keeps the focus
    Segue,  // "0,00" is written and the entry goes on
};
// What a window's value box does besides its figure.
struct AjustesDoValor {
    ValorVazio vazio = ValorVazio::Fica;
};
// The value box made an amount box, whose text that is no number empties it
// as it is typed and whose point is its decimal comma; Enter lays the amount
// out and, when the entry may go on, calls `segue`. The value takes no sign:
// an entry's credit or debit is its history's (a cheque's is its own kind),
// so the minus key is refused as a key that leaves no number is, and a minus
// typed first leaves the box empty.
void LigaCaixaDeValor(QObject& janela, ui::TextBox& caixa, std::function<void()> segue, AjustesDoValor ajustes = {});

// A box an entry cannot be saved without, and what is said when it is empty.
struct CaixaObrigatoria {
    ui::TextBox* caixa;
    const char* texto;
};
// The first box left empty: a date box showing only its mask, the value box
// holding no amount, any other box with no text.
std::optional<CaixaObrigatoria> PrimeiraVazia(std::initializer_list<CaixaObrigatoria> caixas,
                                              const ui::TextBox* valor);

// A box given the focus in the colours of a box being typed in, its text selected.
void FocaComCores(QWidget* caixa);

// What an entry's date box says of a text that is no date.
QString DataInvalidaDoLancamento();

// How Enter in an entry's date box ended.
enum class DataConfirmada {
    Hoje,       // the empty box took today's date
    Completada, // a year typed short was completed and is shown for a second Enter
    Aceita,     // a whole date
    Recusada,   // no date: said so, the box is left as typed
};
// Enter in an entry's date box: today into the empty box; a year typed short
// completed in this century; anything else checked as a date.
DataConfirmada ConfirmaData(ui::MaskEdBox& caixa);
