#include "receivables/Janelas.h"

#include "platform/ui/FormRegistry.h"
#include "receivables/FrmFatura.h"
#include "receivables/FrmObservacao.h"
#include "receivables/PesquisaFatura.h"

void RegistraJanelasReceber() {
    ui::registerForm("FrmFatura", [] { return std::make_unique<FrmFatura>(); });
    ui::registerForm("PesquisaFatura", [] { return std::make_unique<PesquisaFatura>(); });
    ui::registerForm("FrmObservacao", [] { return std::make_unique<FrmObservacao>(); });
}
