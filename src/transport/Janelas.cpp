#include "transport/Janelas.h"

#include "platform/ui/FormRegistry.h"
#include "transport/FrmConhecimento.h"
#include "transport/PesquisaConhecimento.h"

void RegistraJanelasTransporte() {
    ui::registerForm("FrmConhecimento", [] { return std::make_unique<FrmConhecimento>(); });
    ui::registerForm("PesquisaConhecimento", [] { return std::make_unique<PesquisaConhecimento>(); });
}
