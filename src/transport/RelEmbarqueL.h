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

// The selection of the transport report by pickup or delivery place: a
// customer, whether the place is where the goods were loaded or unloaded,
// the place and a period. The output window reads the choice, the customer
// and the place here, so this window stays as it is while that one is open.
class RelEmbarqueL : public SelecaoRelatorio {
    Q_OBJECT
public:
    explicit RelEmbarqueL(QWidget* parent = nullptr);
    ~RelEmbarqueL() override;

    ui::Label* Label2;
    ui::Label* lblOrigem;
    ui::TextBox* TxtCliente;
    ui::CommandButton* CmdCliente;
    ui::Label* LblDescCliente;
    ui::OptionButton* OptColeta;
    ui::OptionButton* OptEntrega;
    ui::Label* LblProduto;
    ui::TextBox* TxtLocal;
    ui::CommandButton* CmdLocal;
    ui::Label* lblDescLocal;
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
    bool existe(const Periodo& periodo) override;
    Aviso semRegistros() const override;
    void mostra(const Periodo& periodo) override;
    void aposRetorno() override;

private:
    void esvaziaLocal();

    std::unique_ptr<CaixaDeRegistro> cliente_;
    std::unique_ptr<CaixaDeRegistro> local_;
    db::Recordset CartaFrete;
    db::Recordset Conhecimento;
};
