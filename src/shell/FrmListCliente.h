#pragma once

#include "shell/ListagemCadastro.h"

// The customers' listing, or one customer's sheet; the code is confirmed
// also when its box is left, and after each report the window is back on
// the whole registry.
class FrmListCliente : public ListagemCadastro {
    Q_OBJECT
public:
    explicit FrmListCliente(QWidget* parent = nullptr);
    ~FrmListCliente() override;
};
