#pragma once

#include "registries/RegistroPadrao.h"

// The products that maintenance and fuelling notes name in their items, by an
// eight-digit code that a new product always takes from the next free one.
class FrmProdutoM : public RegistroPadrao {
    Q_OBJECT
public:
    explicit FrmProdutoM(QWidget* parent = nullptr);
    ~FrmProdutoM() override;

    ui::TextBox* TxtCodigo;
    ui::CommandButton* cmdPesquisa;

    // The second half of saving, which a failed write repeats on the same code.
    void GravaDados();
};
