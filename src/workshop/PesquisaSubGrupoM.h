#pragma once

#include "registries/PesquisaBase.h"

// The pick list of the subgroups of the product group the caller left in
// CodigoSelecionadoGrupoM; hands back the three-digit code.
class PesquisaSubGrupoM : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaSubGrupoM(QWidget* parent = nullptr);
    ~PesquisaSubGrupoM() override;

protected:
    bool listaLinha(const db::Recordset& rs) const override;
};
