#pragma once

#include "banking/ExtratoBancario.h"
#include "banking/SelecaoDeConta.h"

// The selection of a bank statement: a bank account by its bank, agency and
// account, and a period; the statement goes to the printer or the screen.
// One window serves the three statements, each registered by its own name.
class RelExtrato : public SelecaoDeConta {
    Q_OBJECT
public:
    explicit RelExtrato(TipoExtrato tipo, QWidget* parent = nullptr);
    ~RelExtrato() override;

    ui::Label* Label2;

    // The statement on the printer, for the selection on screen; whether it printed.
    bool Imprimir();

protected:
    void Form_Load() override;
    bool existe(const Periodo& periodo) override;
    void mostra(const Periodo& periodo) override;
    bool imprime(const Periodo& periodo) override;

private:
    SelecaoExtrato selecao() const;

    TipoExtrato tipo_;
};

// The statement's title, which names its print job too.
QString TituloDoExtrato(TipoExtrato tipo);
