#pragma once

#include "platform/db/Recordset.h"
#include "shell/SelecaoRelatorio.h"

namespace ui {
class Label;
}

// The selection of the cancelled documents report: a period.
class RelEmbarqueE : public SelecaoRelatorio {
    Q_OBJECT
public:
    explicit RelEmbarqueE(QWidget* parent = nullptr);
    ~RelEmbarqueE() override;

    ui::Label* Label2;
    ui::Label* LblDataInicial;
    ui::MaskEdBox* TxtDataInicial;
    ui::CommandButton* CmdCalen;
    ui::Label* LblDataFinal;
    ui::MaskEdBox* TxtDataFinal;
    ui::CommandButton* CmdCalen2;

protected:
    void Form_Load() override;
    bool existe(const Periodo& periodo) override;
    Aviso semRegistros() const override;
    void mostra(const Periodo& periodo) override;
    void aposRetorno() override;

private:
    db::Recordset CartaFrete;
    db::Recordset Conhecimento;
};
