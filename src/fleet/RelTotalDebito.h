#pragma once

#include "shell/SelecaoRelatorio.h"

namespace ui {
class Label;
}  // namespace ui

// The balances of every vehicle: the window asks for a period, but the list
// always covers every ledger row up to today, so both dates may stay empty.
class RelTotalDebito : public SelecaoRelatorio {
    Q_OBJECT
public:
    explicit RelTotalDebito(QWidget* parent = nullptr);
    ~RelTotalDebito() override;

    ui::Label* Label1;
    ui::Label* LblDataInicial;
    ui::MaskEdBox* TxtDataInicial;
    ui::CommandButton* CmdDataInicial;
    ui::Label* LblDataFinal;
    ui::MaskEdBox* TxtDataFinal;
    ui::CommandButton* CmdDataFinal;

protected:
    void Form_Load() override;
    bool existe(const Periodo& periodo) override;
    Aviso semRegistros() const override;
    void mostra(const Periodo& periodo) override;
};
