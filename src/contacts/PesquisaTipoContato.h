#pragma once

#include "registries/PesquisaBase.h"

// The pick list of contact kinds, in description order; hands back the
// three-digit code.
class PesquisaTipoContato : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaTipoContato(QWidget* parent = nullptr);
    ~PesquisaTipoContato() override;
};
