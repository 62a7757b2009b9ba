#pragma once

#include "registries/ColunasDoRegistro.h"

#include <QWidget>

namespace ui {
class TextBox;
}

// The invoice's totals as the user sees them under the item list: the value
// of the items, what they charge, the other additions with their amount, and
// the observation kept with them.
class TotaisDaFatura : public QWidget {
public:
    explicit TotaisDaFatura(QWidget* janela);

    ui::TextBox* TxtValorFatura;
    ui::TextBox* TxtValorAdiantado;
    ui::TextBox* TxtOutros;
    ui::TextBox* TxtValorO;
    ui::TextBox* TxtObs;

    // The additions wait for the paying customer; Enter in their amount goes
    // on to `aposValor`.
    ColunasDoRegistro colunas(QWidget* pagador, QWidget* aposValor) const;
    // The observation, written with the invoice and entered from its button.
    ColunasDoRegistro colunasDaObservacao() const;
};
