#pragma once

#include "platform/db/Recordset.h"
#include "platform/ui/Form.h"

namespace ui {
class CommandButton;
class Label;
class TextBox;
}  // namespace ui

// The selection windows of the vehicle balances: a title, the plate with the
// vehicle's name and its lookup button, and the buttons "&Vídeo", "&Limpa" and
// "Fecha". The output window opened by "&Vídeo" reads the plate and the name
// here, so this window stays as it is while that one is open.
class SelecaoVeiculo : public ui::Form {
    Q_OBJECT
public:
    ~SelecaoVeiculo() override;

    ui::Label* Descricao;
    ui::Label* LblVeiculo;
    ui::TextBox* TxtVeiculo;
    ui::CommandButton* CmdVeiculo;
    ui::Label* LblDescVeiculo;
    ui::CommandButton* CmdVideo;
    ui::CommandButton* CmdLimpar;
    ui::CommandButton* CmdFechar;

    virtual void LimpaCampos();
    virtual void CmdVideo_Click() = 0;
    void CmdVeiculo_Click();
    void TxtVeiculo_KeyPress(int& keyAscii);
    void TxtVeiculo_LostFocus();

protected:
    SelecaoVeiculo(const QString& nome, const QString& titulo, int altura, QWidget* parent);

    // Where the focus goes once the vehicle is known.
    virtual QWidget* aposVeiculo() const = 0;
    // Entering the plate, or choosing another vehicle, starts the report over.
    virtual void recomeca() {}

    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;
    // The message convention of these windows: style 16, no beep.
    void aviso(const QString& texto);
    // Opens the output window and clears the fields when it closes.
    void mostraRelatorio(ui::Form& relatorio);

    int topoBotoes() const { return topoBotoes_; }

private:
    bool procuraVeiculo(const QString& placa);
    void escolheVeiculo();

    db::Recordset TabelaVeiculo;
    int topoBotoes_;
};
