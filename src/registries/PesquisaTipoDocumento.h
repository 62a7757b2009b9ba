#pragma once

#include "registries/PesquisaBase.h"

// The pick list of document types, in description order; hands back the three-digit code.
class PesquisaTipoDocumento : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaTipoDocumento(QWidget* parent = nullptr);
    ~PesquisaTipoDocumento() override;
};
