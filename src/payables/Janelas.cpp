#include "payables/Janelas.h"

#include "payables/ExtornoBaixa.h"
#include "payables/FrmLancCPDireto.h"
#include "payables/FrmLancCPagar.h"
#include "payables/FrmLancCPagarS.h"
#include "payables/PesquisaDocumentoCP.h"
#include "platform/ui/FormRegistry.h"

void RegistraJanelasPagar() {
    ui::registerForm("FrmLancCPDireto", [] { return std::make_unique<FrmLancCPDireto>(); });
    ui::registerForm("FrmLancCPagar", [] { return std::make_unique<FrmLancCPagar>(); });
    ui::registerForm("FrmLancCPagarS", [] { return std::make_unique<FrmLancCPagarS>(); });
    ui::registerForm("PesquisaDocumentoCP", [] { return std::make_unique<PesquisaDocumentoCP>(); });
    DefineExtornoDasBaixasPorNota();
}
