#include "fleet/Janelas.h"

#include "fleet/FrmTipoVeiculo.h"
#include "fleet/FrmVeiculoT.h"
#include "fleet/PesquisaModeloChassi.h"
#include "fleet/PesquisaTipoVeiculo.h"
#include "platform/ui/FormRegistry.h"

void RegistraJanelasFrota() {
    ui::registerForm("FrmVeiculoT", [] { return std::make_unique<FrmVeiculoT>(); });
    ui::registerForm("FrmTipoVeiculo", [] { return std::make_unique<FrmTipoVeiculo>(); });
    ui::registerForm("PesquisaTipoVeiculo", [] { return std::make_unique<PesquisaTipoVeiculo>(); });
    ui::registerForm("PesquisaModeloChassi", [] { return std::make_unique<PesquisaModeloChassi>(); });
}
