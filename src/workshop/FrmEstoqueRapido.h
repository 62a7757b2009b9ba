#pragma once

#include "platform/db/Recordset.h"
#include "platform/ui/Form.h"
#include "registries/ColunasDoRegistro.h"

#include <optional>

namespace ui {
class TextBox;
}

// The stock record of a product just registered: its minimum and maximum,
// with nothing on hand yet. The product registry opens it with the product's
// code and name as the values "Codigo" and "Produto"; Enter in the maximum
// asks to save and closes the window whatever the answer. Opened for a
// product the registry has yet to store (`comOProduto`), Yes keeps the
// limits for the registry's write, which stores them with the product, its
// quantity and its price, or none of them; "Minimo" and "Maximo" handed in
// are the limits typed before, shown again.
class FrmEstoqueRapido : public ui::Form {
    Q_OBJECT
public:
    explicit FrmEstoqueRapido(QWidget* parent = nullptr);
    ~FrmEstoqueRapido() override;

    bool comOProduto = false;
    // What Yes confirmed, as the stock row stores it; none after No.
    const std::optional<ValoresDaLinha>& limites() const { return limites_; }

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
    std::optional<ValoresDaLinha> limites_;
};

// The new stock record of a product, into the row being added: its code and
// name, the limits confirmed, nothing on hand.
void PreencheEstoqueRapido(db::Recordset& estoque, const QString& codigo, const QString& produto,
                           const ValoresDaLinha& limites);
