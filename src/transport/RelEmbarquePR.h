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
// was, ready to be shown again. The report of one customer's transports by
// product asks for the customer first, and starts again from it after a run.
class RelEmbarquePR : public SelecaoRelatorio {
    Q_OBJECT
public:
    enum class Relatorio { Produto, ClienteEProduto };

    explicit RelEmbarquePR(Relatorio relatorio = Relatorio::Produto, QWidget* parent = nullptr);
    ~RelEmbarquePR() override;

    // The window's name, as the menus open it.
    static QString nome(Relatorio relatorio);

    ui::Label* Label2;
    // The customer's row, in the customer's report only.
    ui::Label* lblOrigem = nullptr;
    ui::TextBox* TxtCliente = nullptr;
    ui::CommandButton* CmdCliente = nullptr;
    ui::Label* LblDescCliente = nullptr;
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
    bool existe(const Periodo& periodo) override;
    Aviso semRegistros() const override;
    void mostra(const Periodo& periodo) override;
    void aposRetorno() override;

private:
    void mostraProduto(bool visivel);
    void criaCliente();
    void recomecaDoCliente();

    std::unique_ptr<CaixaDeRegistro> cliente_;
    std::unique_ptr<CaixaDeRegistro> produto_;
    db::Recordset CartaFrete;
    db::Recordset Conhecimento;
};
