#pragma once

#include "registries/PesquisaBase.h"

// The pick list of the workshop products, kits left out, in name order: name,
// code, application, brand and storage place in fixed columns; hands back the
// eight-digit code.
class PesquisaProduto : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaProduto(QWidget* parent = nullptr);
    ~PesquisaProduto() override;

protected:
    bool listaLinha(const db::Recordset& rs) const override;
    QString textoDaLinha(const db::Recordset& rs) const override;
};
