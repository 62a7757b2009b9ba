#pragma once

#include "platform/db/Recordset.h"
#include "shell/SelecaoRelatorio.h"

#include <memory>

class CaixaDeRegistro;
namespace ui {
class Label;
class OptionButton;
class TextBox;
}  // namespace ui

// The selection of the transport report by product: all products, or one
// product typed or looked up, and a period. A run leaves the choice as it
// was, ready to be shown again.
class RelEmbarquePR : public SelecaoRelatorio {
    Q_OBJECT
public:
    explicit RelEmbarquePR(QWidget* parent = nullptr);
    ~RelEmbarquePR() override;

    ui::Label* Label2;
    ui::OptionButton* OptTudo;
    ui::OptionButton* OptSel;
    ui::Label* LblProduto;
    ui::TextBox* TxtProduto;
    ui::CommandButton* CmdProduto;
    ui::Label* LblDescProduto;
    ui::Label* lblPeriodo;
    ui::MaskEdBox* txtInicial;
    ui::CommandButton* CmdInicial;
    ui::Label* lbla;
    ui::MaskEdBox* txtFinal;
    ui::CommandButton* CmdFinal;

    void LimpaCampos() override;

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    QWidget* criterioPendente() const override;
    bool criteriosAceitos() override;
    bool existe(const Periodo& periodo) override;
    Aviso semRegistros() const override;
    void mostra(const Periodo& periodo) override;

private:
    void mostraProduto(bool visivel);

    std::unique_ptr<CaixaDeRegistro> produto_;
    db::Recordset CartaFrete;
    db::Recordset Conhecimento;
};
