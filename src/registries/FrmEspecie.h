#pragma once

#include "registries/RegistroPadrao.h"

// The species of packing of a cargo, by a three-digit code that the window
// proposes. A typed code is taken only by Enter; the description box puts a
// new entry back on the next free code.
class FrmEspecie : public RegistroPadrao {
    Q_OBJECT
public:
    explicit FrmEspecie(QWidget* parent = nullptr);
    ~FrmEspecie() override;

    ui::TextBox* TxtCodigo;

protected:
    void confirmaChave() override;
};
