#include "parties/Janelas.h"

#include "parties/FrmCliente.h"
#include "platform/ui/FormRegistry.h"

void RegistraJanelasPessoas() {
    ui::registerForm("FrmCliente", [] { return std::make_unique<FrmCliente>(); });
}
