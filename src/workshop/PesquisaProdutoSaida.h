#pragma once

#include "registries/PesquisaBase.h"

// The products a service order may sell: those with a price and not a kit,
// by name; hands back the code with thirteen digits.
class PesquisaProdutoSaida : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaProdutoSaida(QWidget* parent = nullptr);
    ~PesquisaProdutoSaida() override;

protected:
    QVariantList parametrosDaConsulta() const override;
    QString textoDaLinha(const db::Recordset& rs) const override;
};
