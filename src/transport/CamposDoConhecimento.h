#pragma once

#include "transport/FrmConhecimento.h"

#include <QString>

// The amount boxes of the waybill window, shared by the file that builds the
// window and the one that edits its boxes.

// An amount, weight or percentage box.
struct FrmConhecimento::CaixaValor {
    ui::TextBox* caixa = nullptr;
    bool inteiro = false;        // whole numbers only
    bool virgulaSozinha = true;  // a lone comma may stay while typing
    QString formato;             // written when left; empty: left as typed
};
