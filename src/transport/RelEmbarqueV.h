/*
 * Declares the form that picks a vehicle and a period, and the steps of a report selection that it
 * fills in.
 */
#pragma once

#include "platform/db/Recordset.h"
#include "shell/SelecaoRelatorio.h"

#include <memory>

class CaixaDeRegistro;
namespace ui {
class Label;
class TextBox;
}  // namespace ui

// The selection of the transport report by vehicle: the plate, with its
// owner and lookup, and a period.
class RelEmbarqueV : public SelecaoRelatorio {
    Q_OBJECT
public:
    explicit RelEmbarqueV(QWidget* parent = nullptr);
    ~RelEmbarqueV() override;

    ui::Label* Label2;
    ui::Label* LblVeiculo;
    ui::TextBox* TxtVeiculo;
    // Belongs to the plate box: it is the vehicle lookup's button, whatever its name suggests.
    ui::CommandButton* CmdCliente;
    ui::Label* LblDescVeiculo;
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
    void mostra(const Periodo& periodo) override;
    void aposRetorno() override;

private:
    // The type is only declared here, so the destructor has to be defined in the source file,
    // where it is complete.
    std::unique_ptr<CaixaDeRegistro> veiculo_;
    // Opened with Conhecimento in Form_Load and searched by existe.
    db::Recordset CartaFrete;
    db::Recordset Conhecimento;
};
