#pragma once

#include "registries/PesquisaBase.h"

// One customer's contacts not yet done, for reading: the scheduled day and
// the person to speak to where a next contact is set, otherwise the
// contact's own day and person. It hands nothing back.
class PesquisaAgendamento : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaAgendamento(QWidget* parent = nullptr);
    ~PesquisaAgendamento() override;

    ui::LongListBox* LstDados;

protected:
    QVariantList parametrosDaConsulta() const override;
    QString textoDaLinha(const db::Recordset& rs) const override;
    QString valorDaLinha(const db::Recordset& rs) const override;
};
