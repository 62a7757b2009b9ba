/*
 * Fills the form registry with the fleet's sixteen windows, pairing each name with a factory that
 * builds the class of the same name.
 */
#include "fleet/Janelas.h"

#include "fleet/FrmAbastecimento.h"
#include "fleet/FrmFichaVeiculo.h"
#include "fleet/FrmLancMotorista.h"
#include "fleet/FrmLancVeiculo.h"
#include "fleet/FrmManutencao.h"
#include "fleet/FrmTipoVeiculo.h"
#include "fleet/FrmVeiculoT.h"
#include "fleet/PesquisaModeloChassi.h"
#include "fleet/PesquisaTipoVeiculo.h"
#include "fleet/RelBalancoVeicP.h"
#include "fleet/RelCManutP.h"
#include "fleet/RelManutF.h"
#include "fleet/RelManutMedia.h"
#include "fleet/RelManutVP.h"
#include "fleet/RelBalancoVeicS.h"
#include "fleet/RelTotalDebito.h"
#include "platform/ui/FormRegistry.h"

// No window is built here: a lambda runs its make_unique only when the registry calls it, and each
// call yields a new object that the caller owns. The name is a plain string that the compiler does
// not check against the class, so renaming a class leaves its key as it was, and code that opens
// the window by name depends on that key. A further window needs its header included above and a
// line of its own here.
void RegistraJanelasFrota() {
    ui::registerForm("FrmVeiculoT", [] { return std::make_unique<FrmVeiculoT>(); });
    ui::registerForm("FrmTipoVeiculo", [] { return std::make_unique<FrmTipoVeiculo>(); });
    ui::registerForm("PesquisaTipoVeiculo", [] { return std::make_unique<PesquisaTipoVeiculo>(); });
    ui::registerForm("PesquisaModeloChassi", [] { return std::make_unique<PesquisaModeloChassi>(); });
    ui::registerForm("FrmLancVeiculo", [] { return std::make_unique<FrmLancVeiculo>(); });
    ui::registerForm("FrmLancMotorista", [] { return std::make_unique<FrmLancMotorista>(); });
    ui::registerForm("RelBalancoVeicP", [] { return std::make_unique<RelBalancoVeicP>(); });
    ui::registerForm("FrmManutencao", [] { return std::make_unique<FrmManutencao>(); });
    ui::registerForm("FrmAbastecimento", [] { return std::make_unique<FrmAbastecimento>(); });
    ui::registerForm("RelBalancoVeicS", [] { return std::make_unique<RelBalancoVeicS>(); });
    ui::registerForm("RelTotalDebito", [] { return std::make_unique<RelTotalDebito>(); });
    ui::registerForm("RelManutF", [] { return std::make_unique<RelManutF>(); });
    ui::registerForm("RelManutMedia", [] { return std::make_unique<RelManutMedia>(); });
    ui::registerForm("RelManutVP", [] { return std::make_unique<RelManutVP>(); });
    ui::registerForm("RelCManutP", [] { return std::make_unique<RelCManutP>(); });
    ui::registerForm("FrmFichaVeiculo", [] { return std::make_unique<FrmFichaVeiculo>(); });
}
