#include "transport/Janelas.h"

#include "platform/ui/FormRegistry.h"
#include "transport/FrmConhecimento.h"

void RegistraJanelasTransporte() {
    ui::registerForm("FrmConhecimento", [] { return std::make_unique<FrmConhecimento>(); });
}
