#pragma once

#include "registries/PesquisaBase.h"

// The pick list of suppliers, sorted by trade name or by corporate name as
// the user chooses; hands back the five-digit code in either order.
class PesquisaFornecedor : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaFornecedor(QWidget* parent = nullptr);
    ~PesquisaFornecedor() override;

    ui::OptionButton* const OptFantasia;
    ui::OptionButton* const OptRazao;

protected:
    QString textoDaLinha(const db::Recordset& rs) const override;
};
