#pragma once

#include "platform/value/Currency.h"
#include "registries/ColunasDoRegistro.h"

#include <QWidget>

namespace ui {
class TextBox;
}

// The invoice's totals as the user sees them under the item list: the value
// of the items, what they charge, the other additions with their amount, and
// the observation kept with them.
class TotaisDaFatura : public QWidget {
    Q_OBJECT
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

    // The handlers, bound once.
    void liga();

    // The invoice total is the items' values plus the other additions: those
    // given, or else those the next write stores (see `guardaOutros`).
    void mostra(Currency valores, Currency cobrado, Currency outros);
    void mostra(Currency valores, Currency cobrado);
    // The additions stored with the invoice shown: an update with their box
    // empty keeps them, so the total counts them while the box is empty. A
    // new invoice has none.
    void guardaOutros(Currency guardados) { outrosGuardados_ = guardados; }
    Currency total() const;
    Currency adiantado() const;

    // The amount of the other additions was typed: the total takes it in.
    Q_SIGNAL void outrosMudaram();

    Q_SLOT void TxtValorO_LostFocus();

private:
    Currency outrosGuardados_;
};
