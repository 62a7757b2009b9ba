#pragma once

#include "transport/PesquisaDocumento.h"

// The pick list of waybills, by number: sender and recipient under each.
class PesquisaConhecimento : public PesquisaDocumento {
    Q_OBJECT
public:
    explicit PesquisaConhecimento(QWidget* parent = nullptr);
    ~PesquisaConhecimento() override;
};
