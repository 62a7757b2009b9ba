#pragma once

#include "registries/RegistroPadrao.h"

// The product groups: a three-digit code that a new group always takes from
// the next free one, and a description no other group carries.
class FrmGrupoM : public RegistroPadrao {
    Q_OBJECT
public:
    explicit FrmGrupoM(QWidget* parent = nullptr);
    ~FrmGrupoM() override;

    ui::TextBox* TxtCodigo;
};
