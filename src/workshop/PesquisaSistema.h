#pragma once

#include "registries/PesquisaBase.h"

// The pick list of the kits, in name order: name and code as stored; hands
// back the code in CodigoSelecionadoSistema.
class PesquisaSistema : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaSistema(QWidget* parent = nullptr);
    ~PesquisaSistema() override;

protected:
    bool listaLinha(const db::Recordset& rs) const override;
};
