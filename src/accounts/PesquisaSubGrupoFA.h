#pragma once

#include "registries/PesquisaBase.h"

// The pick list of the subgroups of the group the caller left in
// CodigoSelecionadoGrupoFA; hands back the four-digit code.
class PesquisaSubGrupoFA : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaSubGrupoFA(QWidget* parent = nullptr);
    ~PesquisaSubGrupoFA() override;

protected:
    bool listaLinha(const db::Recordset& rs) const override;
};
