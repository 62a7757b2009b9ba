#pragma once

#include "core/SoPorNome.h"
#include "registries/CaixaDeNome.h"
#include "registries/CaixaDeRegistro.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ui {
class CommandButton;
class CompletingTextBox;
class TextBox;
}  // namespace ui

// A registry-code box wired at once, between the box before it and where it goes on to.
std::unique_ptr<CaixaDeRegistro> CaixaLigada(CaixaDeRegistro::Controles controles, ConfiguracaoCaixa configuracao,
                                             QWidget* anterior, std::vector<QWidget*> proximas);

// The code and name halves of one registry entry typed into a window: the
// code box and the name box beside it.
struct EntradaDeRegistro {
    SoPorNome porNome{};
    ConfiguracaoCaixa codigo;
    ConfiguracaoNome nome;
};

// The vehicle by its plate, with its name beside it.
EntradaDeRegistro EntradaDoVeiculo();

// The code and name boxes a window ties, kept alive while it is loaded.
struct CaixasLigadas {
    std::vector<std::unique_ptr<CaixaDeRegistro>> codigos;
    std::vector<std::unique_ptr<CaixaDeNome>> nomes;

    // Ties a code box, its name box and its button: Enter in the empty code
    // box goes to the name box, and a name found writes its key beside.
    std::pair<CaixaDeRegistro*, CaixaDeNome*> liga(ui::TextBox* codigo, ui::CompletingTextBox* nome,
                                                   ui::CommandButton* botao, EntradaDeRegistro entrada);
    // Opens every box's table, a table the file held by another desk keeps
    // from opening left to open when used; throws db::Error when one cannot.
    void abre();
    // The database and every box's table opened as the window loads; a table
    // that cannot be opened is said, and its boxes open it again on their
    // first search.
    void abreNaCarga();

private:
    std::vector<std::function<void()>> aberturas();
};
