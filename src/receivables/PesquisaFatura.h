#pragma once

#include "registries/PesquisaBase.h"

// The pick list of closed invoices, three lines to an invoice: date, number
// and due date; customer code and name; a separator. Any line of an invoice
// hands back its number in CodigoSelecionadoFatura.
class PesquisaFatura : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaFatura(QWidget* parent = nullptr);
    ~PesquisaFatura() override;

protected:
    QStringList linhasDoRegistro(const db::Recordset& rs) const override;
    QString valorDigitado(const QString& texto) const override;
};
