#pragma once

#include "registries/PesquisaBase.h"

// The pick list of waybills, four lines to a waybill in number order: the
// number with its settled flag and date, the sender, the recipient and a
// separator. The options show the open waybills, all that are not
// cancelled, or the settled ones; any line of a waybill hands back its number.
class PesquisaConhecimento : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaConhecimento(QWidget* parent = nullptr);
    ~PesquisaConhecimento() override;

    ui::OptionButton* const OptNConciliado;
    ui::OptionButton* const OptGeral;
    ui::OptionButton* const OptConciliado;

protected:
    bool listaLinha(const db::Recordset& rs) const override;
    QStringList linhasDoRegistro(const db::Recordset& rs) const override;
    QString valorDigitado(const QString& texto) const override;
};
