#pragma once

#include "registries/PesquisaBase.h"

// The pick list of the accounts held at the caller's bank and agency
// (CodigoSelecionadoBanco and CodigoSelecionadoAgencia, which it leaves as
// they are); hands back the account number alone.
class PesquisaConta : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaConta(QWidget* parent = nullptr);
    ~PesquisaConta() override;

protected:
    bool listaLinha(const db::Recordset& rs) const override;
};
