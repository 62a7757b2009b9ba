#pragma once

#include "platform/ui/Form.h"

namespace ui {
class ListBox;
}

// The received cheques of one customer (CodigoSelecionadoCliente), on
// screen only: grouped by due date with counts and amounts, and at the end
// the general total with what is still open and what was settled.
class RelChequeFichaC : public ui::Form {
    Q_OBJECT
public:
    explicit RelChequeFichaC(QWidget* parent = nullptr);
    ~RelChequeFichaC() override;

    ui::ListBox* LstDescricao;

protected:
    void Form_Load() override;
    void Form_KeyDown(int& keyCode, Qt::KeyboardModifiers shift) override;

private:
    // The customer's cheques listed; a file another desk held lists them when
    // the clerk comes back to the window.
    void listaCheques(const QString& cliente);
};
