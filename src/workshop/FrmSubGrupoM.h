#pragma once

#include "registries/RegistroDeSubgrupo.h"

// The subgroups of the product groups, with a three-digit code that the
// window gives and a name unique within the group. Opened by the product
// registry with the product's group handed over.
class FrmSubGrupoM : public RegistroDeSubgrupo {
    Q_OBJECT
public:
    explicit FrmSubGrupoM(QWidget* parent = nullptr);
    ~FrmSubGrupoM() override;

    ui::Label* lblGrupo2;
    ui::CommandButton* cmdPesquisa;
    ui::Label* lblGrupo;
    ui::Label* lblCodSubGrupo;
};
