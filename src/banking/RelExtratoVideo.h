#pragma once

#include "banking/ExtratoBancario.h"
#include "shell/SaidaRelatorio.h"

namespace ui {
class Label;
}  // namespace ui

// A bank statement on screen, for the account and period its selection
// window handed over; it prints the same statement again. One window serves
// the three statements.
class RelExtratoVideo : public SaidaRelatorio {
    Q_OBJECT
public:
    RelExtratoVideo(TipoExtrato tipo, SelecaoExtrato selecao, QWidget* parent = nullptr);
    ~RelExtratoVideo() override;

    ui::Label* LblBanco;
    ui::Label* LblAgencia;
    ui::Label* LblConta;
    ui::ListBox* LstDescricao;
    ui::CommandButton* CmdImpressora;
    ui::CommandButton* CmdFechar;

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
