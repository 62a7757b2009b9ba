#pragma once

#include "banking/ExtratoBancario.h"
#include "banking/SaidaDeConta.h"

// A bank statement on screen, for the account and period its selection
// window handed over; it prints the same statement again. One window serves
// the three statements.
class RelExtratoVideo : public SaidaDeConta {
    Q_OBJECT
public:
    RelExtratoVideo(TipoExtrato tipo, SelecaoExtrato selecao, QWidget* parent = nullptr);
    ~RelExtratoVideo() override;

protected:
    void preparaJanela() override;
    QStringList linhasDaLista() override;
    void imprimeRelatorio(print::Printer& impressora) override;

private:
    void criaCabecalho();

    TipoExtrato tipo_;
    // The period is the window's own copy, taken as it opened.
    SelecaoExtrato selecao_;
};
