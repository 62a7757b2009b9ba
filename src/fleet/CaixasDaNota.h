#pragma once

#include "registries/CaixaDeNome.h"
#include "registries/CaixaDeRegistro.h"
#include "registries/ColunasDoRegistro.h"

#include <QString>

#include <memory>
#include <vector>

class QWidget;
struct CabecalhoDaNota;

namespace ui {
class CommandButton;
class Form;
class CompletingTextBox;
class Label;
class MaskEdBox;
class TextBox;
}  // namespace ui

// The boxes the maintenance and fuelling note windows share: the header's
// supplier, vehicle and history each as a code box, a name box and a lookup
// button; the value boxes' key and focus rules; and the controls' layout.
// Each window says only where the focus goes and what it guards.

// The header of a note, the same in both windows: the supplier, the
// document and its date, the vehicle and its odometer, the history.
struct CabecalhoDaJanela {
    ui::TextBox* TxtFornecedor;
    ui::CompletingTextBox* TxtDescFornecedor;
    ui::CommandButton* CmdFornecedor;
    ui::TextBox* TxtDocumento;
    ui::MaskEdBox* TxtData;
    ui::CommandButton* CmdData;
    ui::Label* MovData;
    ui::TextBox* TxtVeiculo;
    ui::CompletingTextBox* TxtDescVeiculo;
    ui::CommandButton* CmdVeiculo;
    ui::TextBox* TxtKilometragem;
    ui::TextBox* TxtHistorico;
    ui::CompletingTextBox* TxtDescHistorico;
    ui::CommandButton* CmdHistorico;

    struct Caixas {
        CaixaDeRegistro* fornecedor;
        CaixaDeNome* nomeFornecedor;
        CaixaDeRegistro* veiculo;
        CaixaDeNome* nomeVeiculo;
        CaixaDeRegistro* historico;
        CaixaDeNome* nomeHistorico;
    };
    // Ties the header's boxes in the order they are typed, from the supplier
    // to the history, which leads to `aposHistorico`. A change of supplier
    // empties the document: a note is its supplier and document together.
    Caixas ligaCabecalho(struct CaixasDaNota& caixas, QWidget* aposHistorico);
    // The header as typed, for the note to be written.
    CabecalhoDaNota cabecalhoDigitado() const;
    // The header's boxes as the first rows of the window's field table, in
    // the order they are typed: the note's key (the supplier and the
    // document), then the rest. A note is read and written whole, with its
    // items and ledger rows, by the note's own functions, so the rows keep no
    // column: they order Tab and clear the screen. The name boxes are emptied
    // by their code boxes, and the lookup buttons stand in no row.
    ColunasDoRegistro chaveDaNota() const;
    ColunasDoRegistro restoDoCabecalho() const;
    // The window's tab order; the header's buttons are reached by the mouse only.
    void ordenaTabulacao(const std::vector<QWidget*>& ordem);
};

// The code and name halves of one registry entry of a note's header.
struct EntradaDaNota {
    ConfiguracaoCaixa codigo;
    ConfiguracaoNome nome;
};
EntradaDaNota FornecedorDaNota();
EntradaDaNota VeiculoDaNota();
EntradaDaNota HistoricoDaNota();

// The boxes a window keeps alive while it is loaded.
struct CaixasDaNota {
    std::vector<std::unique_ptr<CaixaDeRegistro>> codigos;
    std::vector<std::unique_ptr<CaixaDeNome>> nomes;

    // Ties a code box, its name box and its button: Enter in the empty code
    // box goes to the name box, and a name found writes its key beside.
    std::pair<CaixaDeRegistro*, CaixaDeNome*> liga(ui::TextBox* codigo, ui::CompletingTextBox* nome,
                                                   ui::CommandButton* botao, EntradaDaNota entrada);
    // Opens every box's table; throws db::Error when one cannot.
    void abre();
    // The database and every box's table opened as the window loads; a table
    // that cannot be opened is said, and its boxes open it again on their
    // first search.
    void abreNaCarga();
};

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

// The note's date: Enter on the empty mask writes today's date and moves to
// `proxima`; leaving it completes and checks the date, an invalid one is
// said and emptied; F2 opens the calendar (see EscolheDataDaNota).
void LigaDataDaNota(ui::MaskEdBox& data, QWidget* proxima);
// The calendar for the date box; a day picked moves the focus to `proxima`.
bool EscolheDataDaNota(ui::MaskEdBox& data, QWidget* proxima);
// The odometer: digits only, shown with six digits when left; Enter moves on.
void LigaKilometragem(ui::TextBox& kilometragem, QWidget* proxima);

// Controls of the note windows, placed in twips.
ui::Label* RotuloDaNota(QWidget* pai, const QString& texto, int x, int y, int largura, const char* nome = nullptr);
ui::TextBox* CaixaDaNota(QWidget* pai, const char* nome, int maximo, int x, int y, int largura,
                         const QString& dica = {});
ui::CompletingTextBox* NomeDaNota(QWidget* pai, const char* nome, int maximo, const QString& tabela,
                                  const QString& campo, int x, int y, int largura);
ui::MaskEdBox* DataDaNota(QWidget* pai, int x, int y);
ui::CommandButton* BotaoDaNota(QWidget* pai, const char* nome, const QString& texto, int x, int y, int largura,
                               const QString& dica = {});
// The hint line at the foot of the window, with the window's own hint.
ui::Label* MensagemDaNota(QWidget* janela, int y, const QString& dicaJanela);
