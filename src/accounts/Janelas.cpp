#include "accounts/Janelas.h"

#include "accounts/RelGrupo.h"
#include "platform/ui/FormRegistry.h"

void RegistraJanelasContas() {
    ui::registerForm("RelGrupo", [] { return std::make_unique<RelGrupo>(); });
}
