#include "accounts/Janelas.h"

#include "accounts/FrmPlanoConta.h"
#include "accounts/RelGrupo.h"
#include "platform/ui/FormRegistry.h"

void RegistraJanelasContas() {
    ui::registerForm("FrmPlanoConta", [] { return std::make_unique<FrmPlanoConta>(); });
    ui::registerForm("RelGrupo", [] { return std::make_unique<RelGrupo>(); });
}
