#pragma once

#include "registries/RegistroPadrao.h"

// The freight products carried on waybills, freight letters and loading
// orders, by a three-digit code that the window numbers at save time.
class FrmProdutoT : public RegistroPadrao {
    Q_OBJECT
public:
    explicit FrmProdutoT(QWidget* parent = nullptr);
    ~FrmProdutoT() override;

    ui::TextBox* TxtCodigo;
    ui::CommandButton* cmdPesquisa;

    // Inserts the product on screen under the code in the code box, or the
    // next one when another desk has just taken it.
    void GravaDados();
};
