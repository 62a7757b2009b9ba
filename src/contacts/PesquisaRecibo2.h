#pragma once

#include "registries/PesquisaBase.h"

// Names to pick at the user's choice: the customers, the suppliers, or the
// payer and receiver names of the receipts. A customer or a supplier hands
// back its code, a receipt name the name itself, each in its own variable,
// the other two emptied.
class PesquisaRecibo2 : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaRecibo2(QWidget* parent = nullptr);
    ~PesquisaRecibo2() override;

    ui::LongListBox* lstRecibo;
    ui::OptionButton* OptCliente;
    ui::OptionButton* OptFornecedor;
    ui::OptionButton* OptOutro;

protected:
    void Form_Load() override;
    QVariantList parametrosDaConsulta() const override;
    QString textoDaLinha(const db::Recordset& rs) const override;
    QString valorDaLinha(const db::Recordset& rs) const override;
    QString valorDigitado(const QString& texto) const override;
    void entrega(const QString& valor) override;
};
