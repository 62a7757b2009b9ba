#pragma once

#include "registries/PesquisaBase.h"

// The service order's pick list of vehicles: every vehicle, by plate or by
// name as the user chooses; hands back the plate without blanks around it.
class PesquisaVeiculo : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaVeiculo(QWidget* parent = nullptr);
    ~PesquisaVeiculo() override;

    ui::OptionButton* const OptPlaca;
    ui::OptionButton* const OptProprietario;

protected:
    QString textoDaLinha(const db::Recordset& rs) const override;
    QString valorDaLinha(const db::Recordset& rs) const override;
    QString valorDigitado(const QString& texto) const override;
};
