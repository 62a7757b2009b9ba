#include "banking/Janelas.h"

#include "banking/FrmLancCCorrente.h"
#include "banking/PesquisaDocumentoBancario.h"
#include "platform/ui/FormRegistry.h"

void RegistraJanelasBancarias() {
    ui::registerForm("FrmLancCCorrente", [] { return std::make_unique<FrmLancCCorrente>(); });
    ui::registerForm("PesquisaDocumento", [] { return std::make_unique<PesquisaDocumentoBancario>(); });
}
