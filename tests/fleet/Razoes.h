#pragma once

#include "fleet/FrmLancMotorista.h"
#include "fleet/FrmLancVeiculo.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"

// The driver and vehicle ledgers filled as a whole entry, each box with the
// rows the ledger tests store (driver 0012, vehicle ABC1234, authoriser 001
// and the history of each ledger).
namespace razoes {

inline void preenche(FrmLancMotorista& janela) {
    janela.TxtMotorista->setText("0012");
    janela.LblDescMotorista->setText("Rui Lopes");
    janela.TxtAutoriza->setText("001");
    janela.LblDescAutoriza->setText("Ana Souza");
    janela.TxtHistorico->setText("053");
    janela.LblDescHistorico->setText("Comissao Frete Motorista");
    janela.TxtValor->setText("1.234,50");
    janela.TxtData->setText("05/03/2026");
}

inline void preenche(FrmLancVeiculo& janela) {
    janela.TxtVeiculo->setText("ABC1234");
    janela.LblDescVeiculo->setText("Scania 113");
    janela.TxtAutoriza->setText("001");
    janela.LblDescAutoriza->setText("Ana Souza");
    janela.TxtHistorico->setText("060");
    janela.LblDescHistorico->setText("Pneus");
    janela.TxtValor->setText("1.234,50");
    janela.TxtData->setText("05/03/2026");
    janela.TxtObservacao->setText("Pneu Dianteiro");
}

}  // namespace razoes
