#pragma once

#include "registries/RegistroPadrao.h"

// The makes of trucks, trailers, workshop products and note items, by a
// three-digit code that a new brand always takes from the next free one.
class FrmMarca : public RegistroPadrao {
    Q_OBJECT
public:
    explicit FrmMarca(QWidget* parent = nullptr);
    ~FrmMarca() override;

    ui::TextBox* TxtCodigo;
    ui::CommandButton* cmdPesquisa;

    // The second half of saving: the checks against the table and the write.
    void GravaDados();

protected:
    // The lookup from the description box leaves the boxes alone until a
    // stored brand is picked, and keeps no answer for the opener.
    void pesquisaPelaDescricao() override;
};
