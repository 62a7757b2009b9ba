#include "payables/Janelas.h"

#include "payables/ExtornoBaixa.h"
#include "payables/FrmLancCPagar.h"
#include "payables/PesquisaDocumentoCP.h"
#include "platform/ui/FormRegistry.h"

void RegistraJanelasPagar() {
    ui::registerForm("FrmLancCPagar", [] { return std::make_unique<FrmLancCPagar>(); });
    ui::registerForm("PesquisaDocumentoCP", [] { return std::make_unique<PesquisaDocumentoCP>(); });
    DefineExtornoDasBaixasPorNota();
}
