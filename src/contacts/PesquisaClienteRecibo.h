#pragma once

#include "registries/PesquisaBase.h"

// The payer and receiver names met on the receipts, each once whatever its
// letter case, in the case it was first met. Whenever it closes it hands
// back what its edit line holds, a name picked or typed, in
// CodigoSelecionadoCliente, which the receipt window reads as a name.
class PesquisaClienteRecibo : public PesquisaBase {
    Q_OBJECT
public:
    explicit PesquisaClienteRecibo(QWidget* parent = nullptr);
    ~PesquisaClienteRecibo() override;

    ui::LongListBox* lstRecibo;

protected:
    void Form_Unload(bool& cancel) override;
};
