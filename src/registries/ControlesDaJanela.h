#pragma once

#include <QString>

class QWidget;

namespace ui {
class CommandButton;
class CompletingTextBox;
class Form;
class Label;
class MaskEdBox;
class TextBox;
}  // namespace ui

// Controls of a window placed in twips, one box-line high, and the key and
// focus rules of its value boxes. Each window says only where the focus goes
// and what it guards.

// Digits only, or digits with one decimal comma ("." types it too); a text
// that is no number is emptied as it is typed.
void AceitaNumeros(ui::TextBox& caixa, bool decimal);
// The box takes the focus only when `anterior` holds text; otherwise the
// focus goes to `destino` (by default `anterior`).
void ExigeAnterior(ui::TextBox& caixa, QWidget* anterior, QWidget* destino = nullptr);
// Enter moves to `destino`; with `soComTexto`, only from a box holding text.
void EnterVaiPara(ui::TextBox& caixa, QWidget* destino, bool soComTexto);

// Leaving a value box: its amount written back with `casas` decimals; a text
// that is no amount empties the box. Whether the box holds an amount.
bool ReescreveValor(ui::TextBox& caixa, int casas);

// "Fechar" closes the window on the left mouse button released over it; from
// the keyboard it only says how to close, on the window's hint line.
void LigaFechar(ui::Form& janela, ui::CommandButton& fechar, ui::Label& mensagem);

// A date box: Enter on the empty mask writes today's date and moves to
// `proxima`; leaving it completes and checks the date, an invalid one is
// said and emptied; F2 opens the calendar (see EscolheDataEVaiPara).
void LigaData(ui::MaskEdBox& data, QWidget* proxima);
// The calendar for the date box; a day picked moves the focus to `proxima`.
bool EscolheDataEVaiPara(ui::MaskEdBox& data, QWidget* proxima);
// The odometer: digits only, shown with six digits when left; Enter moves on.
void LigaKilometragem(ui::TextBox& kilometragem, QWidget* proxima);

ui::Label* RotuloEm(QWidget* pai, const QString& texto, int x, int y, int largura, const char* nome = nullptr);
ui::TextBox* CaixaEm(QWidget* pai, const char* nome, int maximo, int x, int y, int largura, const QString& dica = {});
ui::CompletingTextBox* CaixaQueCompletaEm(QWidget* pai, const char* nome, int maximo, const QString& tabela,
                                          const QString& campo, int x, int y, int largura);
// The window's date box, "TxtData".
ui::MaskEdBox* DataEm(QWidget* pai, int x, int y);
// A button Enter does not press from elsewhere; one line high without a
// caption (a lookup button beside a box), a command's height with one.
ui::CommandButton* BotaoEm(QWidget* pai, const char* nome, const QString& texto, int x, int y, int largura,
                           const QString& dica = {});
// The hint line at the foot of the window, with the window's own hint.
ui::Label* MensagemEm(QWidget* janela, int y, const QString& dicaJanela);
