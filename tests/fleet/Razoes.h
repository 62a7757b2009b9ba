#pragma once

#include "Lancamentos.h"

#include "fleet/FrmLancMotorista.h"
#include "fleet/FrmLancVeiculo.h"
#include "platform/ui/Label.h"
#include "platform/ui/MaskEdBox.h"
#include "platform/ui/TextBox.h"

// The driver and vehicle ledgers with the rows their tests start from, and
// filled as a whole entry from those rows.
namespace razoes {

// Driver 0012, authoriser 001 and the driver's commission history 053.
inline void cadastrosDoMotorista(const db::Database& banco) {
    lancamentos::codigoENome(banco, "Motorista", "0012", "Rui Lopes");
    lancamentos::codigoENome(banco, "Autorizacao", "001", "Ana Souza");
    lancamentos::historico(banco, "053", "Comissao Frete Motorista", "C");
}

// Vehicle ABC1234 (fleet number F07), authoriser 001 and the tyres history 060.
inline void cadastrosDoVeiculo(const db::Database& banco) {
    lancamentos::veiculo(banco, "ABC1234", "Scania 113", "F07");
    lancamentos::codigoENome(banco, "Autorizacao", "001", "Ana Souza");
    lancamentos::historico(banco, "060", "Pneus", "D");
}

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
