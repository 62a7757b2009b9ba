#pragma once

#include "registries/PesquisaBase.h"

// The pick list of vehicles, sorted by plate or by owner as the user
// chooses; hands back the plate without blanks around it.
class PesquisaVeiculoT : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaVeiculoT(QWidget* parent = nullptr);
    ~PesquisaVeiculoT() override;

    ui::OptionButton* const OptPlaca;
    ui::OptionButton* const OptProprietario;

protected:
    QString textoDaLinha(const db::Recordset& rs) const override;
    QString valorDaLinha(const db::Recordset& rs) const override;
    QString valorDigitado(const QString& texto) const override;
};
