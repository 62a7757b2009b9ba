#pragma once

#include "platform/db/Recordset.h"
#include "platform/ui/Form.h"

namespace ui {
class TextBox;
}

// The stock record of a product just registered: its minimum and maximum,
// with nothing on hand yet. The product registry opens it with the product's
// code and name as the values "Codigo" and "Produto"; Enter in the maximum
// asks to save and closes the window whatever the answer.
class FrmEstoqueRapido : public ui::Form {
    Q_OBJECT
public:
    explicit FrmEstoqueRapido(QWidget* parent = nullptr);
    ~FrmEstoqueRapido() override;

    ui::TextBox* TxtMinimo;
    ui::TextBox* TxtMaximo;

    Q_SLOT void TxtMinimo_KeyPress(int& keyAscii);
    Q_SLOT void TxtMinimo_LostFocus();
    Q_SLOT void TxtMaximo_KeyPress(int& keyAscii);
    Q_SLOT void TxtMaximo_LostFocus();

protected:
    void Form_Load() override;
    void onEscape() override {}
    void onFunctionKey(int, Qt::KeyboardModifiers) override {}

private:
    void grava();

    db::Recordset TabelaEstoque;
};
