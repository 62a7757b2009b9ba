#pragma once

#include "banking/RelatorioContaCorrente.h"
#include "banking/SaidaDeConta.h"

// The report by group or by history on screen, for the account, choice and
// period its selection window handed over; it prints the same report again.
class RelContaCorrenteVideo : public SaidaDeConta {
    Q_OBJECT
public:
    RelContaCorrenteVideo(TipoRelatorioCC tipo, SelecaoContaCorrente selecao, QWidget* parent = nullptr);
    ~RelContaCorrenteVideo() override;

protected:
    void preparaJanela() override;
    QStringList linhasDaLista() override;
    void imprimeRelatorio(print::Printer& impressora) override;

private:
    void criaCabecalho();

    TipoRelatorioCC tipo_;
    // The criteria are the window's own copy, taken as it opened.
    SelecaoContaCorrente selecao_;
};

// The report's title, which names its print job too.
QString TituloDoRelatorioCC(TipoRelatorioCC tipo);
