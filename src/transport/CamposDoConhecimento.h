#pragma once

#include "transport/FrmConhecimento.h"

// The amount boxes of the waybill window, shared by the file that builds the
// window and the one that edits its boxes.

// An amount, weight or percentage box.
struct FrmConhecimento::CaixaValor {
    ui::TextBox* caixa = nullptr;
    bool inteiro = false;  // a weight, in whole numbers
};
