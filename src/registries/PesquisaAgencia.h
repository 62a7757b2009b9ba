#pragma once

#include "registries/PesquisaBase.h"

// The pick list of the agencies of the caller's bank (its code in
// CodigoSelecionadoBanco, compared as text); hands back the agency's number.
class PesquisaAgencia : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaAgencia(QWidget* parent = nullptr);
    ~PesquisaAgencia() override;

protected:
    bool listaLinha(const db::Recordset& rs) const override;
};
