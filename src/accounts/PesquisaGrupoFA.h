#pragma once

#include "registries/PesquisaBase.h"

// The pick list of the account groups, in description order; hands back the
// four-digit code.
class PesquisaGrupoFA : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaGrupoFA(QWidget* parent = nullptr);
    ~PesquisaGrupoFA() override;
};
