#pragma once

#include "platform/db/Recordset.h"
#include "shell/SelecaoRelatorio.h"

#include <memory>

class CaixaDeRegistro;
class QFrame;
namespace ui {
class Label;
class TextBox;
}  // namespace ui

// The selection of one customer's transports, what it sent and what it
// received, over a period: the customer, then the period. The report is
// shown on screen and printed from there.
class RelEmbarqueCES : public SelecaoRelatorio {
    Q_OBJECT
public:
    explicit RelEmbarqueCES(QWidget* parent = nullptr);
    ~RelEmbarqueCES() override;

    QFrame* Shp1;
    ui::Label* Label2;
    ui::Label* LblCliente;
    ui::TextBox* TxtCliente;
    ui::CommandButton* CmdCliente;
    ui::Label* LblDescCliente;
    ui::Label* lblPeriodo;
    ui::MaskEdBox* TxtDataInicial;
    ui::CommandButton* CmdInicial;
    ui::Label* lbla;
    ui::MaskEdBox* TxtDataFinal;
    ui::CommandButton* CmdFinal;

    void LimpaCampos() override;

protected:
    void Form_Load() override;
    bool existe(const Periodo& periodo) override;
    Aviso semRegistros() const override;
    void aposSemRegistros() override;
    void mostra(const Periodo& periodo) override;
    void aposRetorno() override;

private:
    void recomecaDoCliente();

    std::unique_ptr<CaixaDeRegistro> cliente_;
    db::Recordset CartaFrete;
    db::Recordset Conhecimento;
};
