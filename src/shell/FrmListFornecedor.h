#pragma once

#include "shell/ListagemCadastro.h"

// The suppliers' listing, or one supplier's sheet under its trade name.
class FrmListFornecedor : public ListagemCadastro {
    Q_OBJECT
public:
    explicit FrmListFornecedor(QWidget* parent = nullptr);
    ~FrmListFornecedor() override;
};
