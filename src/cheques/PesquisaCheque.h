#pragma once

#include "registries/PesquisaBase.h"

// The cheques issued on one account (CodigoSelecionadoBanco,
// CodigoSelecionadoAgencia, CodigoSelecionadoContaCorrente), with their dates
// and values and their total under them. The chosen cheque's number, padded
// with blanks to ten characters, goes into CodigoSelecionadoCheque.
class PesquisaCheque : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaCheque(QWidget* parent = nullptr);
    ~PesquisaCheque() override;

protected:
    QVariantList parametrosDaConsulta() const override;
    QString textoDaLinha(const db::Recordset& rs) const override;
    QString valorDaLinha(const db::Recordset& rs) const override;
    QStringList linhasFinais() const override;
};
