#pragma once

#include "transport/FrmConhecimento.h"

// The amount boxes of the waybill window, shared by the file that builds the
// window and the one that edits its boxes.

// An amount, weight or percentage box.
struct FrmConhecimento::CaixaValor {
    ui::TextBox* caixa = nullptr;
    bool inteiro = false;        // whole numbers only
    bool virgulaSozinha = true;  // a lone comma may stay while typing
    bool reescreve = true;       // written in its pattern when left; false: left as typed
};
