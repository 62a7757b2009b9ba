#pragma once

#include "transport/PesquisaDocumento.h"

// The pick list of loading orders that are not cancelled, four lines to an
// order in number order: the number with its settled flag and date, the
// origin, the destination and a separator. A line hands back its own first
// six characters, which name an order only on an order's first line.
class PesquisaOC : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaOC(QWidget* parent = nullptr);
    ~PesquisaOC() override;

protected:
    bool listaLinha(const db::Recordset& rs) const override;
    QStringList linhasDoRegistro(const db::Recordset& rs) const override;

private:
    DocumentoDaPesquisa documento_;
};
