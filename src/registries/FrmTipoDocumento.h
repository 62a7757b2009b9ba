#pragma once

#include "registries/RegistroPadrao.h"

// The kinds of document that payable titles refer to, by a three-digit code
// that a new entry always takes from the next free one.
class FrmTipoDocumento : public RegistroPadrao {
    Q_OBJECT
public:
    explicit FrmTipoDocumento(QWidget* parent = nullptr);
    ~FrmTipoDocumento() override;

    ui::TextBox* TxtCodigo;
    ui::CommandButton* cmdPesquisa;
};
