#pragma once

#include "core/SoPorNome.h"
#include "registries/CaixaLigada.h"
#include "registries/ColunasDoRegistro.h"

#include <vector>

class QWidget;
struct CabecalhoDaNota;

namespace ui {
class CommandButton;
class CompletingTextBox;
class Label;
class MaskEdBox;
class TextBox;
}  // namespace ui

// The header of a note, the same in the maintenance and fuelling windows:
// the supplier, the document and its date, the vehicle and its odometer, the
// history; the supplier, vehicle and history each as a code box, a name box
// and a lookup button.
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
    // Where the windows' headers differ.
    struct Ajustes {
        SoPorNome porNome{};
        // Where a history typed or registered leads (a history chosen in the
        // lookup leads back to the date).
        QWidget* aposHistorico = nullptr;
        // The box the history's name box and lookup button wait for while it
        // is empty; none: the plate.
        ui::TextBox* historicoEsperaPor = nullptr;
    };
    // Ties the header's boxes in the order they are typed, from the supplier
    // to the history. A change of supplier empties the document: a note is
    // its supplier and document together.
    Caixas ligaCabecalho(CaixasLigadas& caixas, const Ajustes& ajustes);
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

// The supplier and the history of a note's header (the vehicle is the
// registries' own, EntradaDoVeiculo).
EntradaDeRegistro FornecedorDaNota();
EntradaDeRegistro HistoricoDaNota();
