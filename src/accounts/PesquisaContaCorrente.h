#pragma once

#include "registries/PesquisaBase.h"

// The pick list of the bank accounts that take part in the company's final
// balance: each line shows the bank, agency, account and holder, and hands
// back the bank, agency and account in their three variables.
class PesquisaContaCorrente : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaContaCorrente(QWidget* parent = nullptr);
    ~PesquisaContaCorrente() override;

protected:
    bool listaLinha(const db::Recordset& rs) const override;
    QString textoDaLinha(const db::Recordset& rs) const override;
};
