#pragma once

#include "registries/PesquisaBase.h"

// The pick list of the products that have units on hand (or a shortfall):
// name and code in fixed columns, led by the name or by the code as the user
// chooses; hands back the eight-digit code.
class PesquisaProdutoEstoque : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaProdutoEstoque(QWidget* parent = nullptr);
    ~PesquisaProdutoEstoque() override;

    ui::OptionButton* OptProduto;
    ui::OptionButton* Optcodigo;

protected:
    bool listaLinha(const db::Recordset& rs) const override;
    QString textoDaLinha(const db::Recordset& rs) const override;
    QString valorDaLinha(const db::Recordset& rs) const override;
    QString valorDigitado(const QString& texto) const override;
};
