#include "payables/Janelas.h"

#include "payables/ExtornoBaixa.h"
#include "payables/FrmLancCPagar.h"
#include "platform/ui/FormRegistry.h"

void RegistraJanelasPagar() {
    ui::registerForm("FrmLancCPagar", [] { return std::make_unique<FrmLancCPagar>(); });
    DefineExtornoDasBaixasPorNota();
}
