#pragma once

#include "registries/PesquisaBase.h"

// The pick list of customers, sorted by name or by farm (for a person) and
// corporate name (for a company) as the user chooses; hands back the
// four-digit code in either order. It leaves the function keys alone.
class PesquisaCliente : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaCliente(QWidget* parent = nullptr);
    ~PesquisaCliente() override;

    ui::OptionButton* const OptFantasia;
    ui::OptionButton* const OptRazao;

protected:
    bool listaLinha(const db::Recordset& rs) const override;
    QString textoDaLinha(const db::Recordset& rs) const override;
};
