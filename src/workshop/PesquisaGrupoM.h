#pragma once

#include "registries/PesquisaBase.h"

// The pick list of the product groups, in description order; hands back the
// three-digit code.
class PesquisaGrupoM : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaGrupoM(QWidget* parent = nullptr);
    ~PesquisaGrupoM() override;
};
