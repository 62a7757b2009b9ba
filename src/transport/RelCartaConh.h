#pragma once

#include "platform/db/Recordset.h"
#include "shell/SelecaoRelatorio.h"

class QFrame;
namespace ui {
class Label;
}

// The selection of the numbering report of freight letters and waybills:
// a period with at least one live document.
class RelCartaConh : public SelecaoRelatorio {
    Q_OBJECT
public:
    explicit RelCartaConh(QWidget* parent = nullptr);
    ~RelCartaConh() override;

    QFrame* Shp1;
    ui::Label* Label2;
    ui::Label* lblPeriodo;
    ui::MaskEdBox* TxtDataInicial;
    ui::CommandButton* CmdInicial;
    ui::Label* lbla;
    ui::MaskEdBox* TxtDataFinal;
    ui::CommandButton* CmdFinal;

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
