#pragma once

#include "platform/db/Recordset.h"
#include "shell/SelecaoRelatorio.h"

namespace ui {
class Label;
class TextBox;
}  // namespace ui

// The selection windows of the vehicle reports: a title, the plate with the
// vehicle's name and its lookup button, then each report's own entries. The
// plate is the leading criterion: nothing after it is typed without it.
class SelecaoVeiculo : public SelecaoRelatorio {
    Q_OBJECT
public:
    ~SelecaoVeiculo() override;

    ui::Label* Descricao;
    ui::Label* LblVeiculo;
    ui::TextBox* TxtVeiculo;
    ui::CommandButton* CmdVeiculo;
    ui::Label* LblDescVeiculo;

    void LimpaCampos() override;
    void CmdVeiculo_Click();
    void TxtVeiculo_KeyPress(int& keyAscii);
    void TxtVeiculo_LostFocus();

protected:
    SelecaoVeiculo(const QString& nome, const QString& titulo, int altura, QWidget* parent);

    // Where the focus goes once the vehicle is known.
    virtual QWidget* aposVeiculo() const = 0;

    void Form_Load() override;
    QWidget* criterioPendente() const override;
    bool criteriosAceitos() override;
    void aposRetorno() override;

    int topoBotoes() const { return topoBotoes_; }

private:
    // Entering the plate, or choosing another vehicle, starts the report over.
    void recomeca();
    bool procuraVeiculo(const QString& placa);
    void escolheVeiculo();

    db::Recordset TabelaVeiculo;
    int topoBotoes_;
};
