#pragma once

#include "platform/ui/AmountBox.h"
#include "transport/FrmOrdemCarregamento.h"

#include <QString>

// The amount boxes of the loading-order window, shared by the file that
// builds the window and the one that edits its boxes.

// An amount, a weight or the tolerance: typed with the decimal comma and
// written in its pattern on Enter and when left.
struct FrmOrdemCarregamento::Numero {
    ui::TextBox* caixa = nullptr;
    ui::NumberLayout formato;  // as the box lays its figure out when left
    QString vazio;             // what an empty box becomes
    QWidget* proximo = nullptr;
    std::vector<QWidget*> portoes;  // the first of these that is empty takes the focus instead
    bool peso = false;              // an emptied weight resets the advance
};
