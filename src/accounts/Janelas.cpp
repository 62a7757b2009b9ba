#include "accounts/Janelas.h"

#include "accounts/FrmGrupoFA.h"
#include "accounts/FrmPlanoConta.h"
#include "accounts/RelGrupo.h"
#include "platform/ui/FormRegistry.h"

void RegistraJanelasContas() {
    ui::registerForm("FrmGrupoFA", [] { return std::make_unique<FrmGrupoFA>(); });
    ui::registerForm("FrmPlanoConta", [] { return std::make_unique<FrmPlanoConta>(); });
    ui::registerForm("RelGrupo", [] { return std::make_unique<RelGrupo>(); });
}
