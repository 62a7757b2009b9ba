#pragma once

#include "registries/RegistroDeSubgrupo.h"

// The account subgroups, each filed under a stored account group, with a
// four-digit code that the window gives and a name unique within its group.
class FrmSubGrupoFA : public RegistroDeSubgrupo {
    Q_OBJECT
public:
    explicit FrmSubGrupoFA(QWidget* parent = nullptr);
    ~FrmSubGrupoFA() override;
};
