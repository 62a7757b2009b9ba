#pragma once

#include "registries/RegistroPadrao.h"

// The places where loads are picked up and delivered, by a four-digit code.
// The documents know a place by its name, so the window hands back the name,
// and its lookup answers with one.
class FrmLocalEC : public RegistroPadrao {
    Q_OBJECT
public:
    explicit FrmLocalEC(QWidget* parent = nullptr);
    ~FrmLocalEC() override;

    ui::TextBox* TxtCodigo;
    ui::CommandButton* cmdPesquisa;
};
