#pragma once

#include "registries/PesquisaBase.h"

// The dates of one customer's contacts of one kind, in date order; the
// caller hands the customer and the kind over in their selected codes and
// takes back the date.
class PesquisaPOcorencia : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaPOcorencia(QWidget* parent = nullptr);
    ~PesquisaPOcorencia() override;

protected:
    QVariantList parametrosDaConsulta() const override;
    QString textoDaLinha(const db::Recordset& rs) const override;
    QString valorDaLinha(const db::Recordset& rs) const override;
};
