#pragma once

#include "platform/db/Recordset.h"
#include "platform/ui/Form.h"

namespace ui {
class CommandButton;
class CompletingTextBox;
class Label;
class MaskEdBox;
class TextBox;
}  // namespace ui

// The choice of a customer and a period for the customer financial sheet:
// the customer first, then the initial and the final date; the sheet opens
// only when the customer has entries in the period.
class FrmFichaCliente : public ui::Form {
    Q_OBJECT
public:
    explicit FrmFichaCliente(QWidget* parent = nullptr);
    ~FrmFichaCliente() override;

    ui::Label* LblTitulo;
    ui::Label* LblCodigo;
    ui::TextBox* TxtCliente;
    ui::CommandButton* CmdCliente;
    ui::CompletingTextBox* TxtDescCliente;
    ui::Label* LblDataInicial;
    ui::MaskEdBox* TxtDataInicial;
    ui::CommandButton* CmdDataInicial;
    ui::Label* LblDataFinal;
    ui::MaskEdBox* TxtDataFinal;
    ui::CommandButton* CmdDataFinal;
    ui::CommandButton* CmdVideo;
    ui::CommandButton* CmdLimpar;
    ui::CommandButton* CmdFechar;

    void LimpaCampos();
    Q_SLOT void CmdVideo_Click();
    Q_SLOT void CmdCliente_Click();
    Q_SLOT void CmdDataInicial_Click();
    Q_SLOT void CmdDataFinal_Click();
    Q_SLOT void TxtCliente_KeyPress(int& keyAscii);
    Q_SLOT void TxtCliente_LostFocus();
    Q_SLOT void TxtDescCliente_KeyPress(int& keyAscii);
    Q_SLOT void TxtDescCliente_LostFocus();

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    void criaControles();
    void ligaData(ui::MaskEdBox* caixa, QWidget* seguinte);
    bool vazia(const ui::MaskEdBox* caixa) const;
    QWidget* faltaAntes(const ui::MaskEdBox* caixa) const;
    void saiData(ui::MaskEdBox* caixa);
    void calendario(ui::MaskEdBox* caixa, QWidget* seguinte);
    void reiniciaDatas();
    bool escolheNaPesquisa();
    void limpaCliente();
    bool recusa(const QString& texto, QWidget* foco);
    bool AbreTabela();

    db::Recordset TabelaClientes;
};
